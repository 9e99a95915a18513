// Names of the user's (a house's stored name, a file's name) shown on a
// terminal or in a report: a control character in them would act (an
// escape sequence sets the terminal's title or clears its screen, a line
// end splits a line) instead of showing.
#pragma once
#include <string>
#include <string_view>

namespace rt {

// `text` with every control character written as a visible escape: "\n",
// "\r" and "\t" for line end, return and tab, "\xHH" for the other
// one-byte controls (ESC is "\x1b", DEL "\x7f"), "\uHHHH" for the two-byte
// UTF-8 controls U+0080 to U+009F; every other byte as it is.
std::string visible_text(std::string_view text);

// `text` with its control characters made visible as visible_text does,
// but for line ends and tabs, which are kept: a message of several lines
// that may hold a name.
std::string visible_keeping_lines(std::string_view text);

}  // namespace rt
