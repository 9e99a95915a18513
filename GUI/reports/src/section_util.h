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
}  // namespace reports
