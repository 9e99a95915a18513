// Small helpers the sections of the two technical reports share: number
// texts, row colours, keys made from a pattern, the core's own unit labels
// and table rows of page 0.
#pragma once
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "qor/blocks/all.h"
#include "reports/report_base.h"
#include "zudovedad/HTMLReport.h"

namespace reports {

// Records the name of a section operation for the tests (no-op otherwise).
void trace_section(const char* name);

namespace sect {

inline std::string F(const char* fmt, double v) { return Format(fmt, v); }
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

// The factor from a metric figure of the calculation (which the core keeps
// in metric units whatever the house's units) to the report's units: 1 in
// a metric report, else the core's factor of unit quantity q (2 area, 3
// volume, 6 MJ to million Btu, 12 L/s to cfm, 17 cm2 to in2, ...).
inline double metric_to_report(const CReportBase& r, int q) {
    return r.Units() == 0 || q < 1 || q > 18 ? 1.0 : double(qor::CONDAT.CVRT(2, q));
}

// The factor from a figure of a house document kept in its own units
// (`docUnits` 0 metric, else imperial) to the report's units.
inline double doc_to_report(const CReportBase& r, int docUnits, int q) {
    if (docUnits == 0) return metric_to_report(r, q);
    if (r.Units() != 0 || q < 1 || q > 18) return 1.0;
    return double(qor::CONDAT.CVRT(1, q));
}
// Degrees Celsius of the calculation in the report's units.
inline double temperature_to_report(const CReportBase& r, double c) { return r.Units() == 0 ? c : c * 1.8 + 32; }
// Litres of the calculation in the report's liquid unit (imperial or US
// gallons).
inline double litres_to_report(const CReportBase& r, double litres) {
    if (r.Units() == 0) return litres;
    const double gallons = litres * double(qor::CONDAT.CVRT(2, 9));
    return r.Units() == 2 ? gallons * 1.20095 : gallons;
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
    if (r.Units() == 2 && liquid) {
        u.label = CReportBase::FixedText(qor::REPTCHC.MIH(2, 12).view());  // "US gal"
        u.factor = double(qor::CONDAT.CVRT(2, 9)) * 1.20095;
        return u;
    }
    u.label = CReportBase::FixedText(qor::REPTCHC.MIH(r.Units() == 0 ? 1 : 2, 12 + f).view());
    if (r.Units() != 0 && f == 2) u.factor = qor::CONDAT.CVRT(2, 3);
    if (r.Units() != 0 && liquid) u.factor = qor::CONDAT.CVRT(2, 9);
    return u;
}

}  // namespace reports
