// Texts of the report file as UTF-8.
#include "rt/std_common.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "qor/report.h"

namespace qor {
// Returns the byte count of the sequence starting at `i`, or 0 for a wrong lead byte, a cut-off
// end or a bad continuation byte. `i` must be below `s.size()`, because `s[i]` is read before any
// test.
std::size_t utf8_sequence(std::string_view s, std::size_t i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits give the length: 0xE2 >> 4 is 14, so three bytes, while a stray
    // 0x82 matches no case and gives 0.
    const std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2) return 0;
    return n;
}

bool valid_utf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t n = utf8_sequence(s, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

std::size_t utf8_length(std::string_view s) {
    std::size_t chars = 0;
    // A malformed byte counts as one character; without the max, a return of 0 would loop forever.
    for (std::size_t i = 0; i < s.size(); ++chars) i += std::max<std::size_t>(1, utf8_sequence(s, i));
    return chars;
}

// Gives exactly `n` characters without splitting a sequence: longer text is cut, shorter text is
// padded with blanks, so "abc" with n = 5 gets two.
std::string cut_utf8(std::string_view s, std::size_t n) {
    std::size_t i = 0, chars = 0;
    while (i < s.size() && chars < n) {
        i += std::max<std::size_t>(1, utf8_sequence(s, i));
        ++chars;
    }
    std::string r(s.substr(0, std::min(i, s.size())));
    r.append(n - chars, ' ');
    return r;
}

std::string report_utf8(std::string_view s) {
    // One malformed sequence is enough to have the whole string read as single bytes.
    if (valid_utf8(s)) return std::string(s);
    // Windows-1252: 0x80-0x9F hold the letters and signs below, the rest
    // is Latin-1.
    static const char16_t high[32] = {0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x8D,   0x017D, 0x8F,
                                      0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};
    std::string out;
    for (char ch : s) {
        const unsigned char c = static_cast<unsigned char>(ch);
        const unsigned u = c < 0x80 ? c : c < 0xA0 ? unsigned(high[c - 0x80]) : c;
        if (u < 0x80) {
            out += char(u);
        } else if (u < 0x800) {
            // Byte 0xE9 becomes 0xC3 0xA9 here.
            out += char(0xC0 | (u >> 6));
            out += char(0x80 | (u & 0x3F));
        } else {
            // The three-byte form is for table entries such as 0x20AC, which becomes 0xE2 0x82
            // 0xAC.
            out += char(0xE0 | (u >> 12));
            out += char(0x80 | ((u >> 6) & 0x3F));
            out += char(0x80 | (u & 0x3F));
        }
    }
    return out;
}

}  // namespace qor
