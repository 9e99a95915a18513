// The figures the reports and commands print.  Each figure names its
// quantity once; one function gives both its value and its label in the
// report's unit system, from the unit table of `model/units.h` (factors) and
// the core's unit labels (in the program's language).
//
// A figure's source is held in one unit system: the calculation's results
// are metric whatever the house's units, a house document holds its own
// units, and a core block the reports' set-up has already converted holds
// the report's units (then `from` equals `to` and the value passes as it is).
#pragma once
#include <string>

namespace units {

// The quantities a report prints, with their metric and other units.
enum class Quantity {
    Length,                 // m, ft
    Area,                   // m2, ft2
    Volume,                 // m3, ft3
    Thickness,              // mm, in
    Insulation,             // RSI, R
    Power,                  // W, Btu/h
    PowerKW,                // kW, Btu/h
    Energy,                 // MJ, million Btu
    EnergyGJ,               // GJ, million Btu
    EnergyKWh,              // kWh, million Btu
    DailyEnergy,            // MJ/d, thousand Btu/d
    Temperature,            // degrees C, degrees F
    TemperatureDifference,  // degrees C, degrees F of a difference
    Liquid,                 // L, imperial or US gallons
    Flow,                   // L/s, cfm
    SmallArea,              // cm2, in2
    Radiation,              // MJ/m2 a day, Btu/ft2 an hour
    Percent,                // the same in every unit system
};

struct Figure {
    double value = 0;
    std::string label;
};

// `value` of quantity q held in unit system `from` (kMetric, kImperial,
// kUsCustomary) in unit system `to`.
double convert_figure(Quantity q, double value, int from, int to);
// The label of quantity q in unit system `units` (plain text; the core's
// label in the program's language where it has one).
std::string figure_label(Quantity q, int units);
// Both at once.
Figure report_figure(Quantity q, double value, int from, int to);

}  // namespace units
