// Basement insulation configurations: the component lists read from the
// language files, the descriptions, their limits, the rebuild on a change
// of language and the failure of an unreadable list entry.
#include "test_common.h"

#include <regex>

#include "support.h"

using namespace qor;
using namespace codetest;

namespace {

class Configs : public CodesTest {
protected:
    void SetUp() override {
        CodesTest::SetUp();
        boot_bundled();
    }
    std::vector<int> list_of(int config, rt::int32* status_out = nullptr) {
        ConfigList j;
        rt::int32 n = -1, status = -1;
        BSMCFGL(config, n, j, status);
        if (status_out) *status_out = status;
        std::vector<int> v;
        for (int k = 1; k <= n; ++k) v.push_back(j(k));
        for (int k = n + 1; k <= 8; ++k) EXPECT_EQ(j(k), 0);
        return v;
    }
};

TEST_F(Configs, ListsAndDescribesAConfiguration) {
    ASSERT_EQ(DIRWTH.NPARM, 145);
    EXPECT_EQ(list_of(1), (std::vector<int>{7, 5, 1, 8, 30}));  // BCIN_1
    EXPECT_EQ(list_of(145), (std::vector<int>{4, 5, 2, 3, 11, 20, 27}));  // BBEA_2

    // A set of eight components: eight listed, nine lines described.
    EXPECT_EQ(list_of(11).size(), 8u);
    ConfigLines lines;
    rt::int32 n = 0, status = -1;
    BSMCFG(11, n, lines, status);
    EXPECT_EQ(status, 0);
    ASSERT_EQ(n, 9);
    EXPECT_EQ(lines(1).trimmed(), "Configuration BCCN_1");
    EXPECT_EQ(lines(2).trimmed(), "Concrete foundation walls");
    EXPECT_EQ(lines(9).trimmed(), "Brick veneer resting on the foundation wall");

    // Every parameter set of the bundled file has a description, and the
    // insulation flags of its parameter set stand among its components.
    for (int c = 1; c <= DIRWTH.NPARM; ++c) {
        BSMCFG(c, n, lines, status);
        EXPECT_EQ(status, 0) << c;
        EXPECT_GE(n, 4) << c;
        const std::vector<int> v = list_of(c);
        const auto has = [&](int x) { return std::find(v.begin(), v.end(), x) != v.end(); };
        EXPECT_EQ(has(1), PARM.IFNDFLAG(c, 6) == 1) << c;
        EXPECT_EQ(has(2), PARM.IFNDFLAG(c, 7) == 1) << c;
        EXPECT_EQ(has(3), PARM.IFNDFLAG(c, 8) == 1) << c;
    }
    EXPECT_EQ(boxes(), 0);
}

TEST_F(Configs, NumbersOutsideTheParameterSets) {
    for (int c : {0, 146}) {
        rt::int32 status = -1;
        EXPECT_TRUE(list_of(c, &status).empty()) << c;
        EXPECT_EQ(status, 0);
        ConfigLines lines;
        rt::int32 n = 0;
        BSMCFG(c, n, lines, status);
        EXPECT_EQ(status, 0);
        ASSERT_EQ(n, 2) << c;
        EXPECT_EQ(lines(1).trimmed(), "ERROR in call to BSMCFG");
        EXPECT_EQ(lines(2).trimmed(), " Nparm, iBsm  145" + rt::fwrite("(I5)", {c}) + " <--Bad iBsm");
    }
}

TEST_F(Configs, SetWithoutComponentsGivesStatus234) {
    // The last list entry covers sets 145 to 148; with 148 sets loaded
    // before the first call, set 146 exists but lists nothing.
    DIRWTH.NPARM = 148;
    rt::int32 status = -1;
    EXPECT_TRUE(list_of(146, &status).empty());
    EXPECT_EQ(status, 0);
    ConfigLines lines;
    rt::int32 n = -1;
    BSMCFG(146, n, lines, status);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(status, 234);
}

// French language files whose list 1060 gives set 1 the components 47 and
// 1, and whose list 1061 starts with a field that is not a number (the
// entry of sets 57 to 60).
class ConfigLanguage : public Configs {
protected:
    TempDir dir;
    void SetUp() override {
        CodesTest::SetUp();
        fs::copy(bundled(), dir.path, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        const fs::path src = dir.path / "fr-sources";
        fs::create_directories(src);
        // The report lists that name a page's codes are written from the
        // program's resources beside the texts.
        std::string cmd = std::string("\"") + RUVOVAR_TEXTGEN + "\" \"" + dir.path.string() + "\" --resources \"" +
                          (fs::path(RUVOVAR_TEXT_SOURCES).parent_path() / "resources").string() + "\" --lang F";
        for (const auto& e : fs::directory_iterator(RUVOVAR_TEXT_SOURCES)) {
            const std::string name = e.path().filename().string();
            if (name.size() < 7 || name.substr(name.size() - 7) != ".fr.txt") continue;
            std::string text = read_file(e.path());
            if (name == "codes.fr.txt") {
                text = std::regex_replace(text, std::regex("(@list 1060[^\n]*\n)\\|[^\n]*"),
                                          "$1|47 1             7 5 1 930       7 5 1101227     7 5 1101229");
                text = std::regex_replace(text, std::regex("(@list 1061[^\n]*\n)\\|[^\n]*"), "$1|xx");
            }
            write_file(src / name, text);
            cmd += " \"" + (src / name).string() + "\"";
        }
        ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
        ASSERT_NE(boot(dir.path), 0) << boot_info().message;
    }
};

TEST_F(ConfigLanguage, ALanguageChangeRereadsTheListsAndStopsAtABadEntry) {
    EXPECT_EQ(list_of(1), (std::vector<int>{7, 5, 1, 8, 30}));
    EXPECT_EQ(list_of(61), (std::vector<int>{34, 5, 3, 20, 28}));  // SCA_18

    DEVICE.IODFLT(6) = 1;
    PREFER();
    ASSERT_EQ(boot_info().language, 1);

    // The call that rebuilds reports the bad entry and lists nothing.
    rt::int32 status = 0;
    EXPECT_TRUE(list_of(1, &status).empty());
    EXPECT_EQ(status, rt::IOSTAT_BAD_FIELD);

    // Later calls use the table as far as it was read: list 1060 in full,
    // the sets of the bad entry as they were, and list 1062 from the set
    // after the bad entry on.
    EXPECT_EQ(list_of(1, &status), (std::vector<int>{47, 1}));
    EXPECT_EQ(status, 0);
    EXPECT_EQ(list_of(2), (std::vector<int>{7, 5, 1, 9, 30}));
    EXPECT_EQ(list_of(57), (std::vector<int>{34, 5, 3, 15, 23, 24, 28}));  // SCB_34, unchanged
    EXPECT_EQ(list_of(61), (std::vector<int>{4, 5, 1, 3, 8, 15, 30}));  // set 113's entry

    ConfigLines lines;
    rt::int32 n = 0;
    BSMCFG(1, n, lines, status);
    ASSERT_EQ(n, 3);
    EXPECT_EQ(lines(2).trimmed(), "Isolation périmétrique le long des semelles");
    EXPECT_EQ(boxes(), 0);
}

}  // namespace
