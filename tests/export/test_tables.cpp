// The export tables: interning of the format codes and the selections.
#include "test_common.h"

#include "export_support.h"
#include <set>

#include "qor/services.h"

namespace {
using namespace exporttest;

// Tests how INISTR turns the variables' format codes into a table of distinct formats, and how
// GET_EXPORT_VARS (from a text) and INISEL (from a stored list) turn names into the variable
// numbers of IWANT. These calls share global tables, so names and codes are put in place and
// INISTR is run before a selection is read. Tests with made-up variables mostly fill them through
// four(); those on the bundled data call boot_core().
class Tables : public ExportTest {
protected:
    // A table of four variables A, B, C, D with the given codes.
    void four(const char* a, const char* b, const char* c, const char* d) {
        // Fills only the names and codes; the caller must run INISTR afterwards to build the
        // formats from them.
        auto& M = qor::MCP002;
        M.NumVar = 4;
        const char* names[] = {"A", "B", "C", "D"};
        const char* codes[] = {a, b, c, d};
        for (int i = 1; i <= 4; ++i) {
            qor::AUDECM.VARLIST(i) = names[i - 1];
            M.FMTS(i) = codes[i - 1];
        }
    }
    // Copies the first nSelect entries of the 1-based IWANT, so that a comparison shows both order
    // and repeats.
    std::vector<int> selected() const {
        std::vector<int> v;
        for (int i = 1; i <= qor::MCP002.nSelect; ++i) v.push_back(qor::MCP002.IWANT(i));
        return v;
    }
};

TEST_F(Tables, InternsEachDistinctCodeOnceInOrderOfFirstUse) {
    four("F8.2", "I5", "F8.2", "A16");
    ASSERT_TRUE(qor::INISTR());
    auto& M = qor::MCP002;
    EXPECT_EQ(M.NumFmp, 3);
    EXPECT_EQ(M.FMTSPC(1).trimmed(), "(F8.2)");
    EXPECT_EQ(M.FMTSPC(2).trimmed(), "(I5)");
    EXPECT_EQ(M.FMTSPC(3).trimmed(), "(A16,a1)");
    // The third variable repeats F8.2 and points back to format 1; A16 is the third distinct code
    // and gets format 3.
    EXPECT_EQ(std::vector<int>({M.FMTPTR(1), M.FMTPTR(2), M.FMTPTR(3), M.FMTPTR(4)}), std::vector<int>({1, 2, 1, 3}));
    // Type 1 is text, 2 real and 3 integer.
    EXPECT_EQ(std::vector<int>({M.VTYPES(1), M.VTYPES(2), M.VTYPES(3)}), std::vector<int>({2, 3, 1}));
}

TEST_F(Tables, WidthsFollowTheLetterRules) {
    // A100 gives 10, so no more than two digits count as the width; the decimals of an F code are
    // not part of it.
    const struct {
        const char* code;
        int width, type;
    } cases[] = {{"F8.2", 8, 2}, {"F10.3", 10, 2}, {"I5", 5, 3}, {"A100", 10, 1}, {"A1", 1, 1}, {"F12.3", 12, 2}};
    for (const auto& c : cases) {
        four(c.code, c.code, c.code, c.code);
        ASSERT_TRUE(qor::INISTR());
        EXPECT_EQ(qor::MCP002.FMTWID(1), c.width) << c.code;
        EXPECT_EQ(qor::MCP002.VTYPES(1), c.type) << c.code;
    }
}

TEST_F(Tables, MoreThanThirtyTwoFormatsAreRefusedWithAMessage) {
    auto& M = qor::MCP002;
    M.NumVar = 33;
    // F6.1 to F38.1 are 33 different codes, one more than the table takes. Repeated codes would
    // share an entry and not reach the limit.
    for (int i = 1; i <= 33; ++i) M.FMTS(i) = "F" + std::to_string(i + 5) + ".1";
    EXPECT_FALSE(qor::INISTR());
    EXPECT_FALSE(qor::export_tables_ready());
    EXPECT_EQ(boxes(), 1);
    EXPECT_NE(last_box().find("32"), std::string::npos);
}

TEST_F(Tables, SelectionLinesFollowTheSelectionTextRules) {
    four("F8.2", "F8.2", "F8.2", "F8.2");
    ASSERT_TRUE(qor::INISTR());
    rt::int32 err = -1;
    // Blank items are skipped and a repeated name is selected twice. ENDSELECTS ends the list just
    // as ENDSELECT does. With error 99 the names read before the fault stay selected.
    const struct {
        const char* text;
        std::vector<int> want;
        int err;
    } cases[] = {
        {"A, ,B,,C\nENDSELECT\n", {1, 2, 3}, 0},
        {",A\nENDSELECT\n", {1}, 0},
        {"A,ENDSELECT,B\n", {1}, 0},
        {"A,ENDSELECTS,B\n", {1}, 0},
        {"A,B,A\nENDSELECT", {1, 2, 1}, 0},
        {"A,ABCDEFGHIJKLMNOP,B\nENDSELECT\n", {1}, 99},  // 16 characters end it
        {"A,b\nENDSELECT\n", {1}, 99},                    // lower case is no name
        {"A,B\n", {1, 2}, 99},                            // no ENDSELECT
    };
    for (const auto& c : cases) {
        // The cases share one error variable and one selection, so each call must start both
        // afresh.
        qor::GET_EXPORT_VARS(c.text, err);
        EXPECT_EQ(selected(), c.want) << c.text;
        EXPECT_EQ(err, c.err) << c.text;
    }
}

TEST_F(Tables, MoreThan512NamesAreRefusedWithAMessage) {
    four("F8.2", "F8.2", "F8.2", "F8.2");
    ASSERT_TRUE(qor::INISTR());
    std::string text;
    // 600 valid names are 88 too many: the first 512 stay selected and the call still reports 99.
    for (int i = 0; i < 600; ++i) text += "A,\n";
    text += "ENDSELECT\n";
    rt::int32 err = 0;
    qor::GET_EXPORT_VARS(text, err);
    EXPECT_EQ(err, 99);
    EXPECT_EQ(qor::MCP002.nSelect, 512);
    bool said = false;
    for (int k = 0; k < boxes(); ++k) said = said || box(k).find("Unable to create EXPORT list") != std::string::npos;
    EXPECT_TRUE(said);
}

TEST_F(Tables, ListSelectionsReadTheStoreAndStopAtTheListsEnd) {
    boot_core();
    // The standard's list ends at ENDSELECT.
    EXPECT_EQ(qor::INISEL(1078), 0);
    EXPECT_GT(qor::MCP002.nSelect, 30);
    EXPECT_EQ(qor::MCP002.IWANT(1), number("FileID"));
    const int before = boxes();
    // A list without ENDSELECT is read once, not again from its first item.
    rt::FText<64> lines[2];
    // One list item may hold several names, separated by commas.
    lines[0] = "FileID,HouseVolume";
    lines[1] = "ClientName";
    rt::int32 list = -1;
    qor::SETQUE(list, 2, lines);
    ASSERT_GT(list, 0);
    EXPECT_EQ(qor::INISEL(list), 99);
    EXPECT_EQ(selected(), std::vector<int>({number("FileID"), number("HouseVolume"), number("ClientName")}));
    EXPECT_GT(boxes(), before);
    // A name in lower case is not in the list.
    lines[0] = "FileID,houseVolume";
    // With -1 SETQUE hands out a new list number; the count of 1 leaves lines[1] out of this list.
    list = -1;
    qor::SETQUE(list, 1, lines);
    EXPECT_EQ(qor::INISEL(list), 99);
    bool said = false;
    for (int k = before; k < boxes(); ++k) said = said || box(k).find(" IniSel-Selection not in list houseVolume") == 0;
    EXPECT_TRUE(said);
}

TEST_F(Tables, TheBundledVariablesHaveUniqueShortNamesAndTextFormatEight) {
    boot_core();
    auto& M = qor::MCP002;
    ASSERT_EQ(M.NumVar, 470);
    std::set<std::string> names;
    for (int v = 1; v <= M.NumVar; ++v) {
        const std::string n = qor::AUDECM.VARLIST(v).trimmed();
        // 15 is the longest usable name, since a selection item of 16 characters ends the reading
        // with an error.
        EXPECT_TRUE(n.size() >= 1 && n.size() <= 15) << v;
        EXPECT_TRUE(names.insert(n).second) << n;
    }
    EXPECT_EQ(M.VTYPES(8), 1);
    // Format 8 must be text and at least 16 wide, which leaves room for the longest name of 15
    // characters.
    EXPECT_GE(M.FMTWID(8), 16);
}

}  // namespace
