// The readable source of the window property tables and its reader.
#include "test_common.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "support.h"

namespace {
using namespace wintest;
using qor::PARM;

// Tests the reader of the window property tables, which turns a text source into the arrays of the
// shared PARM block. A generated source with every value 1 serves as the good case, and single
// edits of it give the faulty ones. Each text goes through a file in a temporary directory,
// because the reader takes a path. The remaining tests read the bundled source, check its values
// for plausible ranges and compare it with what start-up puts into the same block. As each load
// overwrites PARM, values to be compared must be copied first.
class TableSource : public ::testing::Test {
protected:
    TempDir dir;
    // Resetting the blocks keeps values left by an earlier test from passing as freshly loaded
    // ones.
    void SetUp() override { qor::reset_all_blocks(); }
    // A complete source with every value 1, with `change` applied to its
    // lines (a function of the text).
    std::string complete() const {
        std::string s = "# test tables\n";
        struct T {
            const char* name;
            std::vector<int> dims;
        } tables[] = {{"CGUVAL", {14, 8, 12}}, {"EGUVAL", {4, 3}}, {"GCAWID", {7, 8}},
                      {"FRAMEU", {4, 7, 7}},   {"FRAMEH", {2, 7, 7}}, {"CGSHGC", {8, 12}}};
        for (const auto& t : tables) {
            s += std::string("table ") + t.name;
            for (int d : t.dims) s.append(1, ' ').append(std::to_string(d));
            s += "\n";
            std::string vals = " :";
            // A line holds as many values as the last dimension has, so an EGUVAL line reads "3 :
            // 1 1 1".
            for (int k = 0; k < t.dims.back(); ++k) vals += " 1";
            if (t.dims.size() == 2) {
                for (int i = 1; i <= t.dims[0]; ++i) s += std::to_string(i) + vals + "\n";
            } else {
                // Three-dimensional tables put two indices before the colon, the first running
                // fastest. CGUVAL thus takes 14 * 8 = 112 lines of 12 values.
                for (int j = 1; j <= t.dims[1]; ++j)
                    for (int i = 1; i <= t.dims[0]; ++i)
                        s += std::to_string(i) + " " + std::to_string(j) + vals + "\n";
            }
        }
        return s;
    }
    bool load(const std::string& text, std::string& error) {
        write_file(dir.path / "t.txt", text);
        return qor::load_window_tables((dir.path / "t.txt").string(), error);
    }
};

TEST_F(TableSource, CompleteSourceFillsEveryTable) {
    std::string error;
    ASSERT_TRUE(load(complete(), error)) << error;
    for (float v : PARM.CGUVAL) ASSERT_EQ(v, 1);
    for (float v : PARM.FRAMEH) ASSERT_EQ(v, 1);
    for (float v : PARM.CGSHGC) ASSERT_EQ(v, 1);
}

TEST_F(TableSource, FaultySourcesChangeNothing) {
    const std::string good = complete();
    auto replace = [&](const std::string& from, const std::string& to) {
        std::string s = good;
        // Only the first occurrence is replaced. The newline in the pattern matters: CGUVAL lines
        // also contain "3 : 1 1 1" but go on with more values, so the first full match is row 3 of
        // EGUVAL. Text that is not found makes replace throw.
        s.replace(s.find(from), from.size(), to);
        return s;
    };
    const std::pair<std::string, std::string> faulty[] = {
        {"missing line", replace("3 : 1 1 1\n", "")},
        {"duplicate line", replace("3 : 1 1 1\n", "2 : 1 1 1\n")},
        {"short line", replace("3 : 1 1 1\n", "3 : 1 1\n")},
        {"not a number", replace("3 : 1 1 1\n", "3 : 1 x 1\n")},
        {"infinite value", replace("3 : 1 1 1\n", "3 : 1 inf 1\n")},
        {"index out of range", replace("3 : 1 1 1\n", "5 : 1 1 1\n")},
        {"wrong dimensions", replace("table GCAWID 7 8", "table GCAWID 8 7")},
        {"unknown table", replace("table GCAWID 7 8", "table GCAWIDE 7 8")},
        {"no colon", replace("3 : 1 1 1\n", "3 1 1 1\n")},
    };
    for (const auto& [what, text] : faulty) {
        // The marks are set again for each source. CGUVAL stands complete before every fault, so
        // an intact 123 shows that the reader stores nothing until the whole source has passed.
        PARM.CGUVAL(1, 1, 1) = 123;
        PARM.EGUVAL(3, 1) = 456;
        std::string error;
        EXPECT_FALSE(load(text, error)) << what;
        EXPECT_FALSE(error.empty()) << what;
        EXPECT_EQ(PARM.CGUVAL(1, 1, 1), 123) << what;
        EXPECT_EQ(PARM.EGUVAL(3, 1), 456) << what;
    }
    std::string error;
    EXPECT_FALSE(qor::load_window_tables((dir.path / "none.txt").string(), error));
    // The error has to name the file that could not be read.
    EXPECT_NE(error.find("none.txt"), std::string::npos);
}

TEST_F(TableSource, BundledTablesArePhysical) {
    std::string error;
    ASSERT_TRUE(qor::load_window_tables(RUVOVAR_WINDOW_TABLES, error)) << error;
    for (int r = 1; r <= 7; ++r)
        for (int g = 1; g <= 8; ++g)
            for (int c = 1; c <= 12; ++c) {
                EXPECT_GT(PARM.CGUVAL(r, g, c), 0.3f);
                EXPECT_LT(PARM.CGUVAL(r, g, c), 6.0f);
                // Rows 8 to 14 repeat rows 1 to 7 for horizontal glazing, which must conduct more
                // heat than the same glazing set vertically.
                EXPECT_GT(PARM.CGUVAL(r + 7, g, c), PARM.CGUVAL(r, g, c)) << r << " " << g << " " << c;
            }
    for (float v : PARM.CGSHGC) {
        EXPECT_GT(v, 0.2f);
        EXPECT_LT(v, 0.9f);
    }
    for (float v : PARM.FRAMEH) EXPECT_GT(v, 30.0f);
}

// Start-up loads the same tables from the program resource file.
TEST_F(TableSource, StartUpLoadsTheSameTables) {
    host::ScopedScript script;
    qor::reset_services();
    // Start-up finds its data through this entry, so it must be set before BOOTIT.
    qor::FILNAM.HFILES(7) = rt::to_stored_path(RUVOVAR_TEST_DATA);
    rt::int32 status = 0;
    qor::BOOTIT(status);
    // A status other than 0 means success here.
    ASSERT_NE(status, 0) << qor::boot_info().message;
    // The next load writes into PARM itself. Without this copy the comparisons below would check
    // the block against itself.
    const auto saved = std::make_unique<qor::PARM_t>(PARM);
    const auto& booted = *saved;
    std::string error;
    ASSERT_TRUE(qor::load_window_tables(RUVOVAR_WINDOW_TABLES, error)) << error;
    // The values are compared exactly, with no tolerance, so both routes must yield identical
    // floats.
    EXPECT_TRUE(std::equal(PARM.CGUVAL.begin(), PARM.CGUVAL.end(), booted.CGUVAL.begin()));
    EXPECT_TRUE(std::equal(PARM.EGUVAL.begin(), PARM.EGUVAL.end(), booted.EGUVAL.begin()));
    EXPECT_TRUE(std::equal(PARM.GCAWID.begin(), PARM.GCAWID.end(), booted.GCAWID.begin()));
    EXPECT_TRUE(std::equal(PARM.FRAMEU.begin(), PARM.FRAMEU.end(), booted.FRAMEU.begin()));
    EXPECT_TRUE(std::equal(PARM.FRAMEH.begin(), PARM.FRAMEH.end(), booted.FRAMEH.begin()));
    EXPECT_TRUE(std::equal(PARM.CGSHGC.begin(), PARM.CGSHGC.end(), booted.CGSHGC.begin()));
    qor::reset_services();
}

}  // namespace
