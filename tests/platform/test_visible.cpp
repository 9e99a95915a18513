// Names shown on a terminal or a page: every control character of them,
// those of UTF-8's second set (U+0080 to U+009F) too, shown as an escape;
// letters of other languages as they are.
#include "test_common.h"

#include <gtest/gtest.h>

#include <string>

#include "rt/visible.h"

namespace {

TEST(VisibleText, ControlCharactersShowAsEscapesAndLettersAsThemselves) {
    struct Row {
        const char* text;
        const char* shown;
        const char* kept_lines;
    };
    const Row rows[] = {
        {"plain", "plain", "plain"},
        {"a\nb\tc", "a\\nb\\tc", "a\nb\tc"},
        {"cr\r", "cr\\r", "cr\\r"},
        {"\x01\x1f\x7f", "\\x01\\x1f\\x7f", "\\x01\\x1f\\x7f"},
        {" ~", " ~", " ~"},
        // The second set's first and last, and the letters about them.
        {"\xc2\x80", "\\u0080", "\\u0080"},
        {"\xc2\x9f", "\\u009f", "\\u009f"},
        {"\xc2\x9b" "31m", "\\u009b31m", "\\u009b31m"},
        {"\xc2\xa0\xc3\xa9", "\xc2\xa0\xc3\xa9", "\xc2\xa0\xc3\xa9"},
        // A lead byte at the end is no character of the set.
        {"x\xc2", "x\xc2", "x\xc2"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(rt::visible_text(r.text), r.shown) << r.text;
        EXPECT_EQ(rt::visible_keeping_lines(r.text), r.kept_lines) << r.text;
    }
}

}  // namespace
