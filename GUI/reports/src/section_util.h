// Small helpers the sections of the two technical reports share: number
// texts, row colours, keys made from a pattern, the core's own unit labels
// and table rows of page 0.
#pragma once
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "docview/format.h"
#include "model/report_units.h"
#include "model/units.h"
#include "qor/blocks/all.h"
#include "reports/report_base.h"
#include "zudovedad/HTMLReport.h"

namespace reports {

// Records the name of a section operation for the tests (no-op otherwise).
void trace_section(const char* name);
// Item `item` of the core's numbered list `list`; a blank for a list that
// is not there.
std::string CoreEquipmentName(int list, int item);

namespace sect {

inline std::string F(const char* fmt, double v) { return Format(fmt, v); }
// A figure of a row whose texts come from the language's lists (a code's
// description, a leakage type): written with the language's decimal sign,
// as those texts write theirs, so that one row never shows two signs.
inline std::string FText(const char* fmt, double v) {
    std::string s = Format(fmt, v);
    for (char& c : s)
        if (c == '.') c = dv::decimal_sign();
    return s;
}
inline std::string I(long v) { return FormatInt("%i", v); }
// "#EEEEEE" for an odd number, "#FFFFFF" for an even one.
inline const char* stripe(long i) { return i % 2 != 0 ? "#EEEEEE" : "#FFFFFF"; }
inline std::string key(const char* pattern, int a) {
    char k[64];
    std::snprintf(k, sizeof k, pattern, a);
    return k;
}
inline std::string key(const char* pattern, int a, int b) {
    char k[64];
    std::snprintf(k, sizeof k, pattern, a, b);
    return k;
}
// A core text as a cell: trailing blanks cut, " " when empty, escaped.
inline std::string cell(std::string_view field) { return HTMLEscape(CReportBase::FixedText(field)); }
inline std::string esc(const std::string& s) { return HTMLEscape(s); }

// The core's own label of quantity q (its unit-label table read directly):
// the metric column for metric reports, the imperial one otherwise.
inline std::string core_unit(const CReportBase& r, int q) {
    if (q < 0 || q > 31) return " ";
    return CReportBase::FixedText(qor::REPTCHC.MIH(r.Units() == 0 ? 1 : 2, q + 1).view());
}

// The factor from a figure of quantity q held in unit system `from` (the
// calculation's results are metric whatever the house's units; a house
// document holds its own) to the report's units, from the one conversion
// of model/report_units.h.  Not for temperatures (see to_report).
inline double report_factor(const CReportBase& r, units::Quantity q, int from = units::kMetric) {
    return units::convert_figure(q, 1.0, from, r.Units());
}
// A figure of quantity q held in unit system `from` in the report's units.
inline double to_report(const CReportBase& r, units::Quantity q, double v, int from = units::kMetric) {
    return units::convert_figure(q, v, from, r.Units());
}
// The label of quantity q in the report's units.
inline std::string report_label(const CReportBase& r, units::Quantity q) { return units::figure_label(q, r.Units()); }
// Degrees Celsius of the calculation in the report's units.
inline double temperature_to_report(const CReportBase& r, double c) {
    return to_report(r, units::Quantity::Temperature, c);
}
// Litres of the calculation in the report's liquid unit (imperial or US
// gallons).
inline double litres_to_report(const CReportBase& r, double litres) {
    return to_report(r, units::Quantity::Liquid, litres);
}

// One table of one block on page 0.
struct Table {
    CHTMLReport& rep;
    long block;
    const char* name;
    long header() { return rep.AddTableRow(name, "Header", block, 0); }
    void header_key(long row, const char* k, const std::string& v) {
        rep.AddTableData(name, row, k, v.c_str(), block, 0);
    }
    void row(const std::vector<std::string>& cells, const char* kind = "Body") {
        rep.AddTableRow(name, kind, &cells, block, 0);
    }
    void empty_row(const char* kind) { rep.AddTableRow(name, kind, block, 0); }
};

}  // namespace sect

// The unit a report gives the quantity of fuel source f (1 electricity,
// 2 natural gas, 3 oil, 4 propane, 5 wood) and the factor from the
// calculation's metric quantity (kWh, m3, L, L, cords): cubic feet of gas,
// imperial gallons of oil and propane, or US gallons in US units.
struct FuelUnit {
    std::string label;
    double factor = 1;
};
inline FuelUnit ReportFuelUnit(const CReportBase& r, int f) {
    FuelUnit u;
    if (f < 1 || f > 5) return u;
    const bool liquid = f == 3 || f == 4;
    if (liquid) {
        u.label = sect::report_label(r, units::Quantity::Liquid);
        u.factor = sect::report_factor(r, units::Quantity::Liquid);
        return u;
    }
    u.label = CReportBase::FixedText(qor::REPTCHC.MIH(r.Units() == 0 ? 1 : 2, 12 + f).view());
    if (f == 2) u.factor = sect::report_factor(r, units::Quantity::Volume);
    return u;
}

}  // namespace reports
