#include "rt/std_common.h"

#include "model/report_units.h"

#include "model/units.h"
#include "qor/blocks/texts.h"

namespace units {
namespace {

// What the unit table of model/units.h knows of each quantity: its code
// there, the scale of the metric unit to the code's metric unit (MJ are
// thousandths of the GJ the energy code converts) and the index of its
// label among the core's unit labels (0 for a label of its own).
struct Entry {
    int code;
    double scale;
    int label;
};

constexpr int kNone = -1, kTemperatureCode = 13;

Entry entry(Quantity q) {
    switch (q) {
        case Quantity::Length: return {3, 1, 1};
        case Quantity::Area: return {4, 1, 2};
        case Quantity::Volume: return {5, 1, 3};
        case Quantity::Thickness: return {1, 1, 4};
        case Quantity::Insulation: return {0, 1, 5};
        case Quantity::Power: return {7, 1, 6};
        case Quantity::PowerKW: return {8, 1, 18};
        case Quantity::Energy: return {15, 0.001, 7};
        case Quantity::EnergyGJ: return {15, 1, 0};
        case Quantity::EnergyKWh: return {14, 1, 0};
        case Quantity::DailyEnergy: return {15, 1, 23};
        case Quantity::Temperature: return {kTemperatureCode, 1, 11};
        case Quantity::TemperatureDifference: return {kTemperatureCode, 1, 11};
        case Quantity::Liquid: return {11, 1, 12};
        case Quantity::Flow: return {12, 1, 20};
        case Quantity::SmallArea: return {6, 1, 19};
        case Quantity::Radiation: return {10, 1, 26};
        case Quantity::Percent: return {kNone, 1, 0};
    }
    return {kNone, 1, 0};
}

}  // namespace

double convert_figure(Quantity q, double value, int from, int to) {
    const int direction = GetConversionDirection(from, to);
    const Entry e = entry(q);
    if (direction == kNoDirection || e.code == kNone) return value;
    if (q == Quantity::Temperature) return double(ConvertUnit(kTemperatureCode, std::int16_t(direction), float(value)));
    // A difference of temperatures has the factor without the offset.
    double factor = double(UnitFactor(e.code, direction));
    // The metric unit is a multiple of the code's: MJ to million Btu is the
    // GJ factor over a thousand, and back.
    if (e.scale != 1) factor = from == kMetric ? factor * e.scale : to == kMetric ? factor / e.scale : factor;
    return value * factor;
}

std::string figure_label(Quantity q, int units) {
    const bool metric = units == kMetric;
    switch (q) {
        case Quantity::EnergyGJ: return metric ? "GJ" : "MBtu";
        case Quantity::EnergyKWh: return metric ? "kWh" : "MBtu";
        case Quantity::Percent: return "%";
        case Quantity::Temperature:
        case Quantity::TemperatureDifference: return metric ? "\xC2\xB0" "C" : "\xC2\xB0" "F";
        default: break;
    }
    const int k = entry(q).label;
    if (k <= 0) return {};
    std::string s(qor::REPTCHC.MIH(metric ? 1 : 2, k).view());
    while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.pop_back();
    // The core's gallon label is that of the gallons in force: a US report
    // names US gallons, an imperial one gallons, whichever is in force.
    if (q == Quantity::Liquid && !metric) {
        const std::size_t us = s.find("US");
        if (units == kUsCustomary && us == std::string::npos) s = "US gal";
        if (units == kImperial && us != std::string::npos) s = "gal";
    }
    return s;
}

Figure report_figure(Quantity q, double value, int from, int to) {
    return {convert_figure(q, value, from, to), figure_label(q, to)};
}

}  // namespace units
