// Shared pieces of the construction-code routines: the code alphabet,
// fixed-column number reads and message helpers.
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

// Strips the blanks of a fixed field; false when the field is not a
// number.  An all-blank field gives an empty text.
static bool squeeze_field(std::string_view text, int first, int last, std::string& out) {
    out.clear();
    for (int col = first; col <= last; ++col) {
        const char c = char_at(text, std::size_t(col));
        if (c == ' ') continue;
        out.push_back(c);
    }
    return true;
}

bool read_fixed_real(std::string_view text, int first, int last, float& value) {
    std::string s;
    squeeze_field(text, first, last, s);
    if (s.empty()) {
        value = 0;
        return true;
    }
    std::size_t i = 0;
    if (s[i] == '+' || s[i] == '-') ++i;
    bool digits = false;
    while (i < s.size() && std::isdigit((unsigned char)s[i])) ++i, digits = true;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && std::isdigit((unsigned char)s[i])) ++i, digits = true;
    }
    if (!digits) return false;
    std::string norm = s.substr(0, i);
    if (i < s.size()) {
        // Exponent: E or D with an optional sign, or a bare sign.
        std::size_t j = i;
        if (s[j] == 'E' || s[j] == 'e' || s[j] == 'D' || s[j] == 'd') ++j;
        std::size_t k = j;
        if (k < s.size() && (s[k] == '+' || s[k] == '-')) ++k;
        if (j == i && k == j) return false;  // neither a letter nor a sign
        std::size_t m = k;
        while (m < s.size() && std::isdigit((unsigned char)s[m])) ++m;
        if (m == k || m != s.size()) return false;
        norm += 'E';
        norm += s.substr(j, m - j);
    }
    value = std::strtof(norm.c_str(), nullptr);
    return true;
}

bool read_fixed_int(std::string_view text, int first, int last, int& value) {
    std::string s;
    squeeze_field(text, first, last, s);
    if (s.empty()) {
        value = 0;
        return true;
    }
    std::size_t i = 0;
    if (s[i] == '+' || s[i] == '-') ++i;
    if (i == s.size()) return false;
    long v = 0;
    for (std::size_t k = i; k < s.size(); ++k) {
        if (!std::isdigit((unsigned char)s[k])) return false;
        v = v * 10 + (s[k] - '0');
        if (v > 1000000000L) return false;
    }
    value = int(s[0] == '-' ? -v : v);
    return true;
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
