// The value formatters of the export rows and the heading row of the tab-
// or bar-separated exports.  Each formats one value by its run-time format
// and appends it, with its separator, to the row CSVALS.
#include "rt/std_common.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "qor/blocks/all.h"
#include "qor/export.h"
#include "qor/services.h"
#include "rt/fmtio.h"
#include "state.h"

namespace qor {
namespace {
using exportst::st;

std::string rtrim1(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.pop_back();
    if (s.empty()) s = " ";
    return s;
}

// Appends to the row; false (and the row failed, said once) when the row
// would pass its limit.
bool append(std::string_view s, const char* who) {
    auto& M = MCP002;
    if (st().row_failed) return false;
    if (M.CsvLen + long(s.size()) > exportst::kRowLimit) {
        st().row_failed = true;
        if (!st().overflow_said) {
            st().overflow_said = true;
            WINMB(std::string(who) + " String length exceeded" + rt::fwrite("(I6)", {exportst::kRowLimit}) +
                  ": the export is abandoned");
        }
        return false;
    }
    std::memcpy(AUDECM.CSVALS.c + M.CsvLen, s.data(), s.size());
    M.CsvLen += rt::int32(s.size());
    return true;
}

void bad_type(const char* who) {
    st().row_failed = true;
    WINMB(std::string(" ill call to ") + who);
    BYEQOR(0);
}

std::string fmt_of(const rt::int32& ifmt) {
    if (ifmt < 1 || ifmt > 32) return "(A16,a1)";
    return MCP002.FMTSPC(ifmt).trimmed();
}

// A value by its run-time format (a text without its closing field).
std::string format_value(const rt::int32& itype, std::string_view cval, const rt::real4& rval,
                         const rt::int32& ival, const rt::int32& ifmt) {
    const std::string f = fmt_of(ifmt);
    if (itype == 1) return rt::fwrite(f, {cval});
    if (itype == 2) return rt::fwrite(f, {rval});
    return rt::fwrite(f, {ival});
}

// A tab, CR, LF or the separator inside a value of the tab- or bar-separated
// exports becomes a blank, so that a value never splits a row or a column.
std::string tsv_clean(std::string s, char sep) {
    for (char& c : s)
        if (c == '\t' || c == '\r' || c == '\n' || c == sep) c = ' ';
    return s;
}

// A text inside double quotes with its own quotes doubled (RFC 4180); a CR
// or LF becomes a blank, so that every record of the file is one line.
std::string quoted_inner(std::string_view s) {
    std::string r;
    for (char c : s) {
        if (c == '\r' || c == '\n') c = ' ';
        r += c;
        if (c == '"') r += '"';
    }
    return r;
}

char separator() { return DEVICE.LSWTCH(13) != 0 ? '\t' : '|'; }

}  // namespace

void start_row() {
    auto& M = MCP002;
    M.CsvLen = 0;
    M.nLoc = 0;
    AUDECM.CSVALS = "?";
    st().row_failed = false;
    st().overflow_said = false;
    st().heading_pos = 0;
}

std::string row_text() {
    const int n = MCP002.CsvLen;
    if (n <= 0) return "";
    return std::string(AUDECM.CSVALS.c, std::size_t(std::min(n, 16384)));
}

bool row_failed() { return st().row_failed; }

void TSVAL2(const rt::int32& itype, std::string_view cval, const rt::real4& rval, const rt::int32& ival,
            const rt::int32& ifmt) {
    if (itype < 1 || itype > 3) return bad_type("TSval2");
    const char sep = separator();
    std::string v = rtrim1(format_value(itype, cval, rval, ival, ifmt));
    v = tsv_clean(v, sep);
    // A double quote may stand only inside a quoted field: such a value is
    // quoted, its quotes doubled, as readers of quoted fields take it back.
    if (v.find('"') != std::string::npos) v = "\"" + quoted_inner(v) + "\"";
    if (MCP002.CsvLen > 0) v = std::string(1, sep) + v;
    append(v, " TSval2");
}

void CSVAL3(const rt::int32& itype, std::string_view cval, const rt::real4& rval, const rt::int32& ival,
            const rt::int32& ifmt) {
    if (itype < 1 || itype > 3) return bad_type("CSval1");
    std::string out = MCP002.CsvLen > 0 ? "," : "";
    if (itype == 1) {
        // The text blank-padded to its width inside the quotes.
        const std::string t = format_value(itype, cval, rval, ival, ifmt);
        out += "\"" + quoted_inner(t) + "\"";
    } else {
        out += rtrim1(format_value(itype, cval, rval, ival, ifmt));
    }
    append(out, "CSval3");
}

void CSVAL2(const rt::int32& itype, std::string_view cval, const rt::real4& rval, const rt::int32& ival,
            const rt::int32& ifmt) {
    if (itype < 1 || itype > 3) return bad_type("CSval2");
    std::string out = MCP002.CsvLen > 0 ? "," : "";
    if (itype == 1) {
        std::string t(cval.substr(0, std::min<std::size_t>(cval.size(), 127)));
        while (!t.empty() && (t.back() == ' ' || t.back() == '\0')) t.pop_back();
        out += "\"" + quoted_inner(t) + "\"";
    } else if (itype == 3 && ival == 0) {
        out += " ";
    } else {
        out += rtrim1(format_value(itype, cval, rval, ival, ifmt));
    }
    append(out, "CSval2");
}

void CSVAL0(const rt::int32& itype, std::string_view cval, const rt::real4& rval, const rt::int32& ival,
            const rt::int32& ifmt) {
    auto& M = MCP002;
    if (itype < 1 || itype > 3) return bad_type("CSval0");
    if (st().row_failed) return;
    if (M.nLoc <= 0) st().heading_pos = 0;
    const int var = M.CurVar >= 1 && M.CurVar <= 512 ? M.CurVar : 1;
    std::string field = "\"" + quoted_inner(AUDECM.VARLIST(var).trimmed()) + "\"";
    if (st().heading_pos >= 1) field = "," + field;
    if (st().heading_pos + long(field.size()) > exportst::kRowLimit || M.nLoc + 3 > 3840) {
        st().row_failed = true;
        WINMB("CSval0 String length exceeded" + rt::fwrite("(I6)", {exportst::kRowLimit}) +
              ": the export is abandoned");
        return;
    }
    std::memcpy(AUDECM.CSVALS.c + st().heading_pos, field.data(), field.size());
    st().heading_pos += int(field.size());
    // The value row's columns: what CSVAL3 will append for this value.
    if (itype == 1) M.CsvLen += M.CsvLen == 0 ? 1 : 2;
    else if (M.CsvLen > 0) M.CsvLen += 1;
    std::string v = format_value(itype, cval, rval, ival, ifmt);
    if (itype == 1) v = quoted_inner(v) + "\"";
    const int n = int(rtrim1(v).size());
    M.LOCLCS(M.nLoc + 1) = M.CsvLen + 1;
    M.LOCLCS(M.nLoc + 2) = itype == 1 ? M.CsvLen + n - 1 : M.CsvLen + n;
    M.LOCLCS(M.nLoc + 3) = itype;
    M.nLoc += 3;
    M.CsvLen += n;
}

void EXPNAM2() {
    auto& M = MCP002;
    const char sep = separator();
    std::string row;
    for (int i = 1; i <= M.nSelect; ++i) {
        const int v = M.IWANT(i);
        std::string name = rtrim1(AUDECM.VARLIST(v).trimmed());
        name = tsv_clean(name, sep);
        const int times = v >= 210 && v <= 213 ? 2 : 1;
        for (int k = 0; k < times; ++k) row += name + sep;
    }
    if (row.empty()) row = " ";
    else row.pop_back();
    M.CsvLen = 0;
    append(row, " ExpNam2");
}

}  // namespace qor
