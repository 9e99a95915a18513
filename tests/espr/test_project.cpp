// The export project: root names and their reduction, the folder tree in
// the data folder, the log, the date stamp, "ESPRC" and the batch files.
#include "test_common.h"

#include <filesystem>

#include "espr/esp_project.h"
#include "espr_fixture.h"

namespace {

namespace fs = std::filesystem;
using espr::EspProject;
using espr::names;
using espr_test::read_file;

// The tests here lean on state that outlives any one EspProject: names() and the open log.
// CreateProject fills them, FinishProject moves them to the final folder, and the project's end
// closes the log, so the order of the calls matters in each test.
class ProjectTest : public espr_test::EsprTest {};

// Names that are a folder's as they stand are kept; any other is made of
// safe letters (at most 64) and ends in a mark of the name it came from,
// so that distinct houses get distinct model folders.
TEST_F(ProjectTest, TitlesGiveSafeRootNames) {
    struct Case {
        const char* title;
        const char* root;  // the name, or the start of a marked name
        bool marked;
    };
    // An unmarked row gives the whole expected name, a marked row only its start. The ending
    // ".hse" goes, yet ".hse" alone is kept as a name, and an empty title becomes "house" with a
    // mark.
    const Case cases[] = {
        {"house.hse", "house", false},         {"a.b.hse", "a.b", false},    {".hse", ".hse", false},
        {"house, copy", "house", false},       {"house", "house", false},    {"x & rm -rf ~.hse", "x___rm_-rf__", true},
        {"..x", "_", true},                    {"...", "__", true},          {"", "house", true},
        {"a/../../b.hse", "a_.._.._b", true},  {"Maison été.hse", "Maison_", true},
        // The folders every model shares, and a name another house's folder has.
        {"climate.hse", "climate", true},      {"Databases.hse", "Databases", true},
        {"Elec_Loads.hse", "Elec_Loads", true}, {"house_1-ce2202b0.hse", "house_1-ce2202b0", true},
        {"house-1234567.hse", "house-1234567", false},
    };
    const std::string safe = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_.-";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // The two steps run in the order an export needs: RootFromTitle first takes the ending off
        // the title, then SafeRootName replaces letters and adds the mark, so the mark is made
        // from the name without ".hse".
        const std::string got = EspProject::SafeRootName(EspProject::RootFromTitle(c.title));
        EXPECT_EQ(got.find_first_not_of(safe), std::string::npos) << got;
        if (!c.marked) {
            EXPECT_EQ(got, c.root);
            continue;
        }
        EXPECT_EQ(got.rfind(c.root, 0), 0u) << got;
        // The mark is nine characters, a hyphen and eight hex digits: "climate" (7) gives 16. The
        // accented title adds 5 because replacement works on bytes: each é is two bytes in UTF-8
        // and the t between them is one, all missing from the start given in the table.
        EXPECT_EQ(got.size(), std::string(c.root).size() + (std::string(c.title) == "Maison été.hse" ? 5 : 0) + 9) << got;
    }
    // The mark is FNV-1a of the name it was made from: "house 1" worked by hand.
    EXPECT_EQ(EspProject::SafeRootName("house 1"), "house_1-ce2202b0");
    EXPECT_EQ(EspProject::SafeRootName("climate"), "climate-db436ed4");
    EXPECT_EQ(EspProject::SafeRootName(std::string(64, 'a')), std::string(64, 'a'));
    // The limit counts the mark too: 100 letters come out as 64 characters in all, not as 64
    // followed by a mark of nine.
    EXPECT_EQ(EspProject::SafeRootName(std::string(100, 'a')).size(), 64u);
    // Names that one reduction would make one folder's stay apart.
    const std::pair<std::string, std::string> apart[] = {
        {"house 1", "house_1"}, {"Pré", "Prè"}, {std::string(64, 'a') + "1", std::string(64, 'a') + "2"},
        {"référence n°1", "r__f__rence_n__1"}, {"a b", "a+b"},
        {"house 1", "house_1-ce2202b0"}};
    // The last pair is the hardest: its second name is exactly what "house 1" turns into. It has
    // only allowed letters, yet it must get a mark of its own, or both houses would share one
    // folder.
    for (const auto& [x, y] : apart) EXPECT_NE(EspProject::SafeRootName(x), EspProject::SafeRootName(y)) << x << " / " << y;
}

TEST_F(ProjectTest, DateStampNamesWeekdayAndMonth) {
    // EspDate takes year, month and day, with months counted from 1. The rows include a leap day,
    // a January date and the day after a 28-day February, where weekday arithmetic slips most
    // easily. Day and time are written without leading zeros.
    const std::pair<espr::EspDate, const char*> cases[] = {
        {{2026, 12, 11}, "Friday, 11 of December 2026 0:0:0"},
        {{2026, 12, 13}, "Sunday, 13 of December 2026 0:0:0"},
        {{2024, 2, 29}, "Thursday, 29 of February 2024 0:0:0"},
        {{2000, 1, 1}, "Saturday, 1 of January 2000 0:0:0"},
        {{2027, 3, 1}, "Monday, 1 of March 2027 0:0:0"},
    };
    for (auto [d, text] : cases) EXPECT_EQ(EspProject::MakeDateStamp(d), text);
    EspProject p(espr_folder());
    // The constructor already stamps the model, before CreateProject. The expected text is fixed,
    // so the project's date must not follow the day the test runs on.
    EXPECT_EQ(p.model.DateStamp, "Friday, 11 of December 2026 0:0:0");
}

TEST_F(ProjectTest, ProjectTreeInTheDataFolder) {
    EspProject p(espr_folder());
    ASSERT_TRUE(p.CreateProject("house.hse"));
    const std::string project = espr_folder() + "user/house/";
    EXPECT_EQ(names().RootName, "house");
    // The model is written aside and takes the project folder's place whole
    // when finished (which closes the log).
    EXPECT_FALSE(fs::exists(espr_folder() + "user/house"));
    // ProjectFolder ends in a slash, so the first parent_path only drops that slash and the second
    // steps up to user/. The folder written aside is thus a neighbour of the final one.
    EXPECT_EQ(fs::path(names().ProjectFolder).parent_path().parent_path(), fs::path(espr_folder() + "user"));
    ASSERT_TRUE(p.LogOpen());
    ASSERT_TRUE(p.FinishProject());
    EXPECT_EQ(names().LogFile, nullptr);
    // FinishProject changes the stored paths as well as the folder. A ProjectFolder or log path
    // copied before this call names a place that the finished model has left.
    EXPECT_EQ(names().ProjectFolder, project);
    EXPECT_EQ(p.CfgFolder(), project + "cfg/");
    for (const char* sub : {"cfg", "aim", "ctl", "bsm", "rad", "hvac", "mvnt", "zones", "nets"})
        EXPECT_TRUE(fs::is_directory(project + sub)) << sub;
    // The shared folders, with a note while no installation fills them.
    for (const char* shared : {"databases", "climate", "Elec_Loads"})
        EXPECT_TRUE(fs::is_regular_file(espr_folder() + "user/" + shared + "/README.txt")) << shared;
    EXPECT_EQ(p.model.CfgFilePath, project + "cfg/house.cfg");
    EXPECT_EQ(names().LogFilePath, project + "cfg/house.log");
    const std::string log = read_file(project + "cfg/house.log");
    EXPECT_NE(log.find("Friday, 11 of December 2026 0:0:0\n"), std::string::npos);
    EXPECT_NE(log.find("All Directorys for project house created\n"), std::string::npos);
}

TEST_F(ProjectTest, HostileTitleStaysInsideTheProjectFolder) {
    for (const char* title : {"..x", "x & rm -rf ~.hse", "../../escape.hse", "/etc/passwd"}) {
        // Each title starts with cleared names, so a folder left over from the title before cannot
        // make this one pass.
        espr::reset_names();
        EspProject p(espr_folder());
        ASSERT_TRUE(p.CreateProject(title)) << title;
        // Resolving both paths first removes any ".." and links, so the comparison is between real
        // places and not between spellings.
        const fs::path project = fs::weakly_canonical(names().ProjectFolder);
        const fs::path user = fs::weakly_canonical(espr_folder() + "user");
        EXPECT_EQ(project.parent_path(), user) << title;
    }
    // From user/ the title's two steps up would reach the data folder and one step the exporter's
    // folder; neither may hold anything called escape.
    EXPECT_FALSE(fs::exists(root + "/data/escape"));
    EXPECT_FALSE(fs::exists(espr_folder() + "escape"));
}

TEST_F(ProjectTest, InstallationFillsSharedFolders) {
    const std::string install = root + "/esp-r";
    fs::create_directories(install + "/databases");
    std::ofstream(install + "/databases/constr.db1") << "materials";
    // The second argument is the installation. Shared folders are filled one by one: databases
    // gets the installation's file and no note, while climate, which the installation lacks, still
    // gets its README.txt.
    EspProject p(espr_folder(), install);
    ASSERT_TRUE(p.CreateProject("house.hse"));
    EXPECT_EQ(read_file(espr_folder() + "user/databases/constr.db1"), "materials");
    EXPECT_FALSE(fs::exists(espr_folder() + "user/databases/README.txt"));
    EXPECT_TRUE(fs::exists(espr_folder() + "user/climate/README.txt"));
}

TEST_F(ProjectTest, ExportingAgainReusesFoldersAndReplacesLog) {
    {
        // This first project goes out of scope without FinishProject, so its end alone has to
        // close the log before the second export opens one for the same house.
        EspProject p(espr_folder());
        ASSERT_TRUE(p.CreateProject("house.hse"));
        espr::EspLog("first export\n");
    }
    EXPECT_EQ(names().LogFile, nullptr);  // closed with the project
    EspProject p(espr_folder());
    ASSERT_TRUE(p.CreateProject("house.hse"));
    p.WriteRunScript();
    ASSERT_TRUE(p.FinishProject());
    const std::string log = read_file(espr_folder() + "user/house/cfg/house.log");
    EXPECT_NE(log.find("All Directorys for project house created\n"), std::string::npos);
    EXPECT_EQ(log.find("first export"), std::string::npos);
}

TEST_F(ProjectTest, FolderThatCannotBeMadeFailsWithText) {
    // A plain file now sits at the path of the exporter's folder, so no folder can be made below
    // it. CreateProject must then return false with a text and leave no log open.
    std::ofstream(root + "/data/espr") << "a file where the folder should be";
    EspProject p(espr_folder());
    EXPECT_FALSE(p.CreateProject("house.hse"));
    EXPECT_FALSE(p.ErrorText().empty());
    EXPECT_LE(p.ErrorText().size(), 107u);
    EXPECT_FALSE(p.LogOpen());
    EXPECT_EQ(names().LogFile, nullptr);
}

TEST_F(ProjectTest, BatchFilesAndEsprcByteForByte) {
    EspProject p(espr_folder());
    ASSERT_TRUE(p.CreateProject("house.hse"));
    // WriteViewerScript closes the log as it goes, and WriteRunScript must still succeed
    // afterwards. Both write before FinishProject, so their files are read from the final folder.
    ASSERT_TRUE(p.WriteViewerScript());
    EXPECT_EQ(names().LogFile, nullptr);
    ASSERT_TRUE(p.WriteRunScript());  // finds no log open
    ASSERT_TRUE(p.FinishProject());
    const std::string cfg = espr_folder() + "user/house/cfg/";
    EXPECT_EQ(read_file(cfg + "runEspr.bat"), "cls\n..\\..\\..\\bps.exe -mode text -file house.cfg -p def silent");
    EXPECT_EQ(read_file(cfg + "runViewer.bat"),
              "cls\ncd ..\\\ncd ..\\\ncd ..\\\nZphViewer house\ncd user\ncd SolarDHW\ncd cfg\n");
    // WriteModel works on a finished project too: ESPRC goes into the exporter's folder, above
    // user/, and house.cfg into the project's own cfg folder.
    p.WriteModel();
    const std::string esprc = read_file(espr_folder() + "ESPRC");
    EXPECT_EQ(esprc.substr(0, 7), "*ESPRC\n");
    EXPECT_NE(esprc.find("#*tutorial_app\tTutorial\tnetscape  /usr/esru/www\training/esp-r_tutorial/Intro.html &\n"),
              std::string::npos);
    EXPECT_NE(esprc.find("*db_climates,climate list,../../climate/climatelist\n*end\n"), std::string::npos);
    EXPECT_EQ(std::count(esprc.begin(), esprc.end(), '\n'), 32);
    EXPECT_TRUE(fs::is_regular_file(cfg + "house.cfg"));
}

TEST_F(ProjectTest, ResetZoneIndicesClosesAnOpenLog) {
    EspProject p(espr_folder());
    ASSERT_TRUE(p.CreateProject("house.hse"));
    // Both indices are set to 0 first, so the 1 and 3 read below can only come from
    // ResetZoneIndices, which also closes the log that CreateProject opened.
    espr::MainZoneIndex() = 0;
    espr::AtticZoneIndex() = 0;
    espr::EspComponent::ResetZoneIndices();
    EXPECT_EQ(espr::MainZoneIndex(), 1);
    EXPECT_EQ(espr::iAtticZone(), 3);
    EXPECT_EQ(espr::iMainZoneTable()[4], 999);
    EXPECT_EQ(espr::EspLogFile(), nullptr);
}

}  // namespace
