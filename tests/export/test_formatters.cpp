// The value formatters and the heading rows.
#include "test_common.h"

#include "export_support.h"

namespace {
using namespace exporttest;

// Feeds single values to the row formatters and compares the row text they build up. SetUp fills a
// table of three variables, one each of text, real and integer format, without booting the bundled
// data. INISTR must come after the table, since it derives the types that put() looks up.
// Formatters append to one shared row, so a test calls start_row before it begins another.
class Formatters : public ExportTest {
protected:
    void SetUp() override {
        ExportTest::SetUp();
        auto& M = qor::MCP002;
        M.NumVar = 3;
        qor::AUDECM.VARLIST(1) = "Wall";
        qor::AUDECM.VARLIST(2) = "Area";
        qor::AUDECM.VARLIST(3) = "Count";
        M.FMTS(1) = "A16";
        M.FMTS(2) = "F8.2";
        M.FMTS(3) = "I5";
        ASSERT_TRUE(qor::INISTR());
        qor::start_row();
    }
    // One value of variable v through formatter f.
    static void put(qor::ValueFormatter f, int v, std::string_view text, float r, int i) {
        auto& M = qor::MCP002;
        M.CurVar = v;
        const rt::int32 fm = M.FMTPTR(v), ty = M.VTYPES(fm), iv = i;
        const rt::real4 rv = r;
        // Texts are padded to 512 characters, so one passed in must not be longer or the
        // subtraction would wrap.
        f(ty, std::string(text) + std::string(512 - text.size(), ' '), rv, iv, fm);
    }
};

TEST_F(Formatters, TabSeparatedValuesAreRightJustifiedAndTrimmed) {
    qor::DEVICE.LSWTCH(13) = 1;
    put(&qor::TSVAL2, 2, "", 12.5f, 0);
    EXPECT_EQ(row(), "   12.50");
    put(&qor::TSVAL2, 1, "Brick", 0, 0);
    put(&qor::TSVAL2, 1, "", 0, 0);
    put(&qor::TSVAL2, 2, "", 123456.0f, 0);
    // An empty text becomes one blank. 123456.00 needs nine characters and F8.2 has eight, so the
    // field is filled with asterisks.
    EXPECT_EQ(row(), "   12.50\tBrick\t \t********");
    // The bar separator, and a separator inside a value made a blank.
    qor::DEVICE.LSWTCH(13) = 0;
    qor::start_row();
    put(&qor::TSVAL2, 1, "a|b\tc", 0, 0);
    put(&qor::TSVAL2, 3, "", 0, 42);
    // Both the bar and the tab inside the value become blanks, though only the bar is the
    // separator in use.
    EXPECT_EQ(row(), "a b c|   42");
}

TEST_F(Formatters, CommaSeparatedTextsArePaddedInsideTheirQuotes) {
    put(&qor::CSVAL3, 2, "", 1.0f, 0);
    put(&qor::CSVAL3, 1, "Brick", 0, 0);
    EXPECT_EQ(row(), "    1.00,\"Brick           \"");
    // Inner quotes are doubled, so the field reads back whole.
    qor::start_row();
    put(&qor::CSVAL3, 1, "a\"b,c", 0, 0);
    std::vector<std::string> fields;
    ASSERT_TRUE(rfc4180_fields(row(), fields)) << row();
    ASSERT_EQ(fields.size(), 1u);
    // The text counts 5 characters towards A16, leaving 11 blanks; the doubling of the quote takes
    // nothing from the width.
    EXPECT_EQ(fields[0], "a\"b,c" + std::string(11, ' '));
}

TEST_F(Formatters, TheFileExportTrimsTextsAndLeavesZeroIntegersBlank) {
    put(&qor::CSVAL2, 3, "", 0, 7);
    put(&qor::CSVAL2, 1, "Brick", 0, 0);
    put(&qor::CSVAL2, 1, "", 0, 0);
    put(&qor::CSVAL2, 3, "", 0, 0);
    EXPECT_EQ(row(), "    7,\"Brick\",\"\", ");
    std::vector<std::string> fields;
    EXPECT_TRUE(rfc4180_fields(row(), fields));
    EXPECT_EQ(fields.size(), 4u);
}

TEST_F(Formatters, TheHeadingPassLaysOutTheValueRow) {
    put(&qor::CSVAL0, 1, "Brick", 0, 0);
    put(&qor::CSVAL0, 2, "", 12.5f, 0);
    const auto& M = qor::MCP002;
    ASSERT_EQ(M.nLoc, 6);
    // Three numbers per variable: first column, last column, variable. The text fills 2 to 17
    // inside its quotes, then come the closing quote at 18 and the comma at 19, and the real takes
    // 20 to 27.
    EXPECT_EQ(std::vector<int>({M.LOCLCS(1), M.LOCLCS(2), M.LOCLCS(3), M.LOCLCS(4), M.LOCLCS(5), M.LOCLCS(6)}),
              std::vector<int>({2, 17, 1, 20, 27, 2}));
    EXPECT_EQ(std::string(qor::AUDECM.CSVALS.view().substr(0, 13)), "\"Wall\",\"Area\"");
    // The value row has the columns the locators name.
    const int len = M.CsvLen;
    qor::start_row();
    put(&qor::CSVAL3, 1, "Brick", 0, 0);
    put(&qor::CSVAL3, 2, "", 12.5f, 0);
    EXPECT_EQ(M.CsvLen, len);
    // Locators count from 1 and substr from 0, so columns 2 and 20 are read at 1 and 19.
    EXPECT_EQ(row().substr(1, 16), "Brick           ");
    EXPECT_EQ(row().substr(19, 8), "   12.50");
}

TEST_F(Formatters, TheHeadingRowNamesEachVariableOnce) {
    qor::DEVICE.LSWTCH(13) = 1;
    select({2, 3});
    qor::start_row();
    qor::EXPNAM2();
    EXPECT_EQ(row(), "Area\tCount");
    select({});
    qor::start_row();
    qor::EXPNAM2();
    EXPECT_EQ(row(), " ");
}

TEST_F(Formatters, AnOverlongRowIsAbandonedWithOneMessage) {
    // 3000 fields of 8 characters with their separators would need 26999, well past the limit
    // checked below.
    for (int k = 0; k < 3000; ++k) put(&qor::TSVAL2, 2, "", 1.0f, 0);
    EXPECT_TRUE(qor::row_failed());
    EXPECT_LE(qor::MCP002.CsvLen, 16374);
    EXPECT_EQ(boxes(), 1);
    EXPECT_NE(last_box().find("String length exceeded"), std::string::npos);
}

TEST_F(Formatters, AnUnknownValueTypeFailsTheRowAndGoesOn) {
    const rt::int32 bad = 4, fm = 1, iv = 0;
    const rt::real4 rv = 0;
    // Called directly because put() takes the type from the format table and could not pass a 4.
    qor::CSVAL3(bad, "x", rv, iv, fm);
    EXPECT_TRUE(qor::row_failed());
    EXPECT_GE(boxes(), 1);
}

}  // namespace
