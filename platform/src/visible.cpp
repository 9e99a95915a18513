/*
 * Rewrites control characters in text as visible backslash escapes in one pass over the bytes,
 * with a flag that decides whether newline and tab stay raw.
 */
#include "rt/std_common.h"

#include "rt/visible.h"

namespace rt {

namespace {

std::string escaped(std::string_view text, bool keep_lines) {
    static const char hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Unsigned, because a negative char would pass the c < 0x20 test and index hex out of
        // bounds.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\n' || c == '\t') {
            if (keep_lines) out += char(c);
            else out += c == '\n' ? "\\n" : "\\t";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c < 0x20 || c == 0x7F) {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
            const unsigned char d = static_cast<unsigned char>(text[++i]);
            out += "\\u00";
            out += hex[d >> 4];
            out += hex[d & 15];
        } else {
            out += char(c);
        }
    }
    return out;
}

}  // namespace

std::string visible_text(std::string_view text) { return escaped(text, false); }

// Carriage returns are still escaped here, so CR LF becomes a literal \r followed by a real line
// break.
std::string visible_keeping_lines(std::string_view text) { return escaped(text, true); }

}  // namespace rt
