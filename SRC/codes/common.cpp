// Shared pieces of the construction-code routines: the code alphabet,
// fixed-column number reads and message helpers.
#include "rt/std_common.h"

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "qor/blocks/texts.h"
#include "qor/codes/detail.h"
#include "qor/services.h"

namespace qor::codes_detail {

namespace {
// The digit alphabet of construction and material codes (the constant text
// of CTLCHR's code alphabet).
constexpr std::string_view kAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUV";
}  // namespace

int digit_value(char c) {
    const auto p = kAlphabet.find(c);
    return p == std::string_view::npos ? -1 : int(p);
}

std::string code32(std::string_view code) {
    std::string s(code.substr(0, 32));
    s.resize(32, ' ');
    return s;
}

std::string numbered_line(rt::int32 n, std::initializer_list<rt::OutItem> items) {
    GETSTR(n);
    const std::string fmt = reqstr();
    rt::TextRef out(REPTCHC.ASTRING);
    out = "";
    if (rt::fwrite_into(out, fmt, items) != 0) {
        // A format the items do not fit: keep the text itself readable.
        out = fmt;
    }
    return REPTCHC.ASTRING.trimmed();
}

std::string line(const char* fmt, ...) {
    char buf[1024];
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    return buf;
}

void log(std::string_view text) { WINMSG(text); }

void set_reqstr(std::string_view text) { REPTCHC.REQSTR = text; }

std::string air_material(int v) {
    std::string s = "MLA3";
    s.push_back(v >= 0 && v <= 9 ? char('0' + v) : '*');
    return s;
}

}  // namespace qor::codes_detail
