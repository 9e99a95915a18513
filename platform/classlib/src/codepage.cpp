#include "rt/std_common.h"

#include "classlib/codepage.h"

#include <cstdint>
#include <cstdio>

namespace codepage {
namespace {

// Code points of bytes 0x80-0x9F; the unassigned bytes map to themselves.
constexpr char32_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t decode_byte(unsigned char b) { return (b >= 0x80 && b < 0xA0) ? kHigh[b - 0x80] : char32_t(b); }

void append_utf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool encode_char(char32_t c, unsigned char& b) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        b = static_cast<unsigned char>(c);
        return true;
    }
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == c) {
            b = static_cast<unsigned char>(0x80 + i);
            return true;
        }
    return false;
}

bool fail(std::string* error, const std::string& text) {
    if (error) *error = text;
    return false;
}

}  // namespace

std::string cp1252_to_utf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (unsigned char b : bytes) append_utf8(out, decode_byte(b));
    return out;
}

bool utf8_to_cp1252(std::string_view s, std::string& out, std::string* error) {
    out.clear();
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        const std::size_t at = i;
        const auto lead = static_cast<unsigned char>(s[i++]);
        char32_t c;
        int more;
        if (lead < 0x80) {
            c = lead;
            more = 0;
        } else if ((lead & 0xE0) == 0xC0) {
            c = lead & 0x1F;
            more = 1;
        } else if ((lead & 0xF0) == 0xE0) {
            c = lead & 0x0F;
            more = 2;
        } else if ((lead & 0xF8) == 0xF0) {
            c = lead & 0x07;
            more = 3;
        } else {
            return fail(error, "the text is not valid UTF-8 (byte " + std::to_string(at) + ")");
        }
        for (int k = 0; k < more; ++k) {
            if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80)
                return fail(error, "the text is not valid UTF-8 (byte " + std::to_string(at) + ")");
            c = (c << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
        }
        static constexpr char32_t kMin[4] = {0, 0x80, 0x800, 0x10000};
        if (c < kMin[more] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return fail(error, "the text is not valid UTF-8 (byte " + std::to_string(at) + ")");
        unsigned char b;
        if (!encode_char(c, b)) {
            char code[16];
            std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
            return fail(error, "the character \"" + std::string(s.substr(at, i - at)) + "\" (" + code +
                                   ") at byte " + std::to_string(at) +
                                   " cannot be stored: the file's code page is Windows-1252");
        }
        out += static_cast<char>(b);
    }
    return true;
}

}  // namespace codepage
