// The export operations end to end with the project's stand-in simulator:
// every status of the run, the model check and its dialog, the commands,
// and the launcher itself.
#include "test_common.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "doc/house_commands.h"
#include "doc/house_doc.h"
#include "espr/esp_files.h"
#include "espr/esp_project.h"
#include "espr/esp_house_doc.h"
#include "espr/esp_location_database.h"
#include "espr_fixture.h"
#include "rt/launch.h"

namespace {

namespace fs = std::filesystem;
using espr::EspProject;
using espr_test::read_file;

// The document the export reads, kept in memory. It counts CommitEdits calls and records each file
// it is asked to show instead of opening it, so a test can compare what was shown and in which
// order.
struct Doc : espr::IEspHouseDoc {
    std::string title = "house.hse";
    int commits = 0;
    // The fuel-cell report command is enabled for 1 and disabled for 0, as CommandsNeedTheMarker
    // checks through FuelCellSwitch.
    int fuelCell = -1;
    bool html = false;
    std::vector<std::string> shown;
    std::string GetTitle() const override { return title; }
    void CommitEdits() override { ++commits; }
    int FuelCellSwitch() const override { return fuelCell; }
    // Entries are written title first and path second, joined by "|"; an HTML file has "html"
    // where the title would be.
    void ShowTextFile(const std::string& path, const std::string& t) override { shown.push_back(t + "|" + path); }
    void ShowHtmlFile(const std::string& path) override { shown.push_back("html|" + path); }
    bool PreferHtmlResults() const override { return html; }
};

// A translation that places the house in a city and builds the standard
// three zones; `setup` changes the model before the check.
struct Translator : espr::EspHouseTranslator {
    std::string city = "Toronto", region = "Ontario";
    bool ok = true;
    int soil = 5;
    // Two hooks at different moments: setup runs at the end of the translation, when the model can
    // still be changed before the check, and assembled runs after the zone list is built, when
    // derived values can be read.
    std::function<void(espr::EspModel&)> setup, assembled;
    // The hook comes last so that a test can override anything set before it. The model is filled
    // even when ok is false; only the return value tells the export that the translation failed.
    bool TranslateHouse(espr::IEspHouseDoc&, EspProject& p) override {
        CityName = city;
        RegionName = region;
        p.model.SetLocation(city, region);
        // The soil class lives in a database shared by the whole process, so it is set on every
        // translation; otherwise an export would work with the class of the one before. It is set
        // after SetLocation, an order SoilConductivityOfThisExportsClass depends on.
        espr::EspLocationDatabase::Instance().soilClass = soil;
        p.model.Basement.Defined = true;
        if (setup) setup(p.model);
        return ok;
    }
    int AssembleZones(EspProject& p) override {
        p.model.Geometry.FoundationKind = 1;
        p.model.BuildZoneList(false);
        if (assembled) assembled(p.model);
        return 0;
    }
};

// Every test runs the whole export with FAKE_BPS as the simulator. The members below are the
// knobs: a test changes city, region, translates or setup and then calls the export, which builds
// a new Translator from their values at that moment.
class RunTest : public espr_test::EsprTest {
protected:
    // The base class is set up first because the lines after it use its root, settings and shell.
    // The location database is process-wide, so its selection is reset before the locations are
    // loaded again.
    void SetUp() override {
        EsprTest::SetUp();
        espr::EspLocationDatabase::Instance().ResetSelection();
        espr_test::load_locations();
        settings.set(espr::kSettingsKey, "Simulator", FAKE_BPS);
        settings.set(espr::kSettingsKey, "TimeLimit", "20");
        // An installation whose databases the export copies beside the
        // models.
        fs::create_directories(root + "/esp-r-set/databases");
        for (const char* db : {"material.db", "multicon.db", "optics.db"})
            std::ofstream(root + "/esp-r-set/databases/" + db) << "database\n";
        settings.set(espr::kSettingsKey, "Installation", root + "/esp-r-set");
        // The factory captures this and reads the members when an export asks for a translator,
        // not now. It passes on neither soil nor assembled; a test that needs those installs its
        // own factory.
        espr::set_translator_factory([this] {
            auto t = std::make_unique<Translator>();
            t->city = city;
            t->region = region;
            t->ok = translates;
            t->setup = setup;
            return t;
        });
        // FAKE_BPS takes its behaviour from this environment variable, which a launched program
        // inherits. It is cleared before and after each test so that a "hang" or "crash" cannot
        // reach the next one.
        unsetenv("FAKE_BPS_MODE");
    }
    void TearDown() override {
        unsetenv("FAKE_BPS_MODE");
        EsprTest::TearDown();
    }
    // The folder of the finished model for the title "house.hse". A test that changes doc.title
    // has to build its own path, as HostileTitleRunsNoShell does.
    std::string cfg() const { return espr_folder() + "user/house/cfg/"; }
    // A fresh copy of the texts of the message boxes so far. Boxes pile up within a test, so loops
    // clear host.boxes.h.shown before they count again.
    std::vector<std::string> boxes() const {
        std::vector<std::string> t;
        for (const auto& m : host.boxes.h.shown) t.push_back(m.text);
        return t;
    }
    std::string city = "Toronto", region = "Ontario";
    bool translates = true;
    std::function<void(espr::EspModel&)> setup;
    Doc doc;
};

TEST_F(RunTest, SimulatorThatSavesItsResultsIsSuccess) {
    fs::create_directories(cfg());
    for (const char* old : {"out.xml", "output.xml", "test_output.html"}) std::ofstream(cfg() + old) << "old";
    // The simulator runs in the model's cfg folder, but the program's own current folder has to be
    // the same after the run as before it.
    const std::string before = fs::current_path().string();
    EXPECT_TRUE(espr::EspRunSimulation(doc));
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(fs::current_path().string(), before);
    EXPECT_GE(doc.commits, 1);
    const std::string args = read_file(cfg() + "fake_bps.args");
    // FAKE_BPS writes its arguments on one line and its working folder on the next. The folder is
    // compared in canonical form because a process sees its current folder with links resolved.
    EXPECT_EQ(args, "-mode text -file house.cfg -p def silent\n" + fs::canonical(cfg()).string() + "\n");
    // The simulator's own words, capital S: the run check takes them.
    EXPECT_NE(read_file(cfg() + "bps.out").find("Saved building result-set 1"), std::string::npos);
    EXPECT_FALSE(read_file(cfg() + "house_def.res").empty());
    EXPECT_EQ(read_file(cfg() + "input.xml"), read_file(std::string(RUVOVAR_SOURCE_DATA_DIR) + "/espr/input.xml"));
    EXPECT_TRUE(fs::exists(cfg() + "runEspr.bat"));
    EXPECT_EQ(espr::names().LogFile, nullptr);
    const std::string model = read_file(cfg() + "house.cfg");
    EXPECT_NE(model.find("43.670  -4.630    # Latitude"), std::string::npos);
    // Toronto's weather under the name ESP-r 13 ships it.
    EXPECT_NE(model.find("*clm  ../../climate/CAN_ON_Toronto_CWEC\n"), std::string::npos);
    EXPECT_NE(model.find("*zon   3  # reference for attic\n"), std::string::npos);
    // The run's record: where it ran, its status and its results file.
    const espr::EspRunRecord& r = espr::LastRunRecord();
    // The record keeps apart whether the simulator was started (ran) and whether the run succeeded
    // (ok). A run that starts and then fails has ok false and an empty resultsFile.
    EXPECT_TRUE(r.ran);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.cfgFolder, cfg());
    EXPECT_EQ(r.resultsFile, cfg() + "house_def.res");
    EXPECT_TRUE(r.message.empty());
}

TEST_F(RunTest, RunsThatFailSayWhy) {
    struct Case {
        const char* mode;
        const char* message;
    };
    // Each mode fails in another way: no results saved, an exit code other than 0, and death by a
    // signal. Ending on its own is not enough for success; the run also has to save its results.
    const Case cases[] = {
        {"nosave", "ended without saving its results"},
        {"exit3", " ended with code 3 in path "},
        {"crash", "stopped by signal 9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        host.boxes.h.shown.clear();
        setenv("FAKE_BPS_MODE", c.mode, 1);
        EXPECT_FALSE(espr::EspRunSimulation(doc));
        ASSERT_EQ(boxes().size(), 1u);
        EXPECT_NE(boxes()[0].find(c.message), std::string::npos) << boxes()[0];
        // The message also names the cfg folder, so the user can find the model and the
        // simulator's output.
        EXPECT_NE(boxes()[0].find(cfg()), std::string::npos) << boxes()[0];
        EXPECT_FALSE(fs::exists(cfg() + "house_def.res"));
        const espr::EspRunRecord& r = espr::LastRunRecord();
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.resultsFile.empty());
        // The record holds the very text of the box, and shown tells a caller that the user has
        // seen it, so it need not be shown a second time.
        EXPECT_EQ(r.message, boxes()[0]);
        EXPECT_TRUE(r.shown);
    }
}

// Without the databases nothing runs, and the message names the missing one.
TEST_F(RunTest, MissingDatabasesStopTheRunWithTheirName) {
    // The file is taken out of the installation, but the message names the folder in the user's
    // data where the copy should have been, since that is the folder the model reads.
    fs::remove(root + "/esp-r-set/databases/multicon.db");
    EXPECT_FALSE(espr::EspRunSimulation(doc));
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_NE(boxes()[0].find("databases are missing: " + espr_folder() + "user/databases/ has no multicon.db"),
              std::string::npos)
        << boxes()[0];
    EXPECT_FALSE(espr::LastRunRecord().ran);
    // FAKE_BPS writes this file whenever it runs, so its absence shows that the simulator was
    // never started, whatever the record says.
    EXPECT_FALSE(fs::exists(cfg() + "fake_bps.args"));
}

// The installation is the simulator's when none is set: <installation>/bin/bps
// (or a link to it) with a databases folder; a simulator elsewhere has none.
TEST_F(RunTest, InstallationFoundFromTheSimulatorsFolder) {
    const fs::path inst = fs::path(root) / "esp-r";
    fs::create_directories(inst / "bin");
    fs::create_directories(inst / "databases");
    // The layout is the one a real installation has: the program in bin and databases beside bin.
    // The link lies outside the installation, so it has to be resolved before its parent folders
    // mean anything.
    fs::copy_file(FAKE_BPS, inst / "bin/bps");
    fs::create_symlink(inst / "bin/bps", fs::path(root) / "bps-link");
    EXPECT_EQ(espr::InstallationOfSimulator((inst / "bin/bps").string()), inst.string());
    EXPECT_EQ(espr::InstallationOfSimulator(root + "/bps-link"), inst.string());
    EXPECT_EQ(espr::InstallationOfSimulator(FAKE_BPS), "");
    EXPECT_EQ(espr::InstallationOfSimulator(""), "");
    // The same path that gave an installation a moment ago gives none once databases is gone: the
    // folder must exist, the program's place alone is not enough.
    fs::remove_all(inst / "databases");
    EXPECT_EQ(espr::InstallationOfSimulator((inst / "bin/bps").string()), "");
    fs::create_directories(inst / "databases");
    // An empty Installation setting makes LoadSettings derive it from the Simulator path; a
    // setting that is not empty is taken as it stands, even where the folder does not exist.
    settings.set(espr::kSettingsKey, "Installation", "");
    settings.set(espr::kSettingsKey, "Simulator", (inst / "bin/bps").string());
    EXPECT_EQ(espr::LoadSettings().installation, inst.string());
    // A set installation stands.
    settings.set(espr::kSettingsKey, "Installation", "/elsewhere");
    EXPECT_EQ(espr::LoadSettings().installation, "/elsewhere");
}

TEST_F(RunTest, SimulatorOutlivingTheLimitIsStopped) {
    settings.set(espr::kSettingsKey, "TimeLimit", "1");
    setenv("FAKE_BPS_MODE", "hang", 1);
    // The steady clock is used because it cannot be set back or forward during the run. The 15
    // seconds are a loose bound: the limit is 1, and the rest is room for a slow machine.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(espr::EspRunSimulation(doc));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(15));
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_NE(boxes()[0].find("was stopped"), std::string::npos);
}

// A simulator whose child makes a session of its own: the time limit ends
// the child too, not only the simulator's process group.
TEST_F(RunTest, SimulatorChildInItsOwnSessionIsStoppedWithIt) {
    settings.set(espr::kSettingsKey, "TimeLimit", "1");
    setenv("FAKE_BPS_MODE", "session", 1);
    EXPECT_FALSE(espr::EspRunSimulation(doc));
    const int child = std::atoi(read_file(cfg() + "fake_bps.child").c_str());
    // A file that cannot be read as a number gives 0, and kill with pid 0 would signal the test's
    // own process group. Stopping here keeps 0 and 1 away from the kill below.
    ASSERT_GT(child, 1);
    // Gone, or a zombie waiting for its new parent to collect it.
    auto alive = [child] {
        // In /proc/<pid>/stat the state letter follows the command name, which stands in brackets
        // and may itself hold spaces or brackets, hence the search for the last one. In "812 (bps)
        // S 1" the letter S is two places after it. With no text there is no bracket, and the
        // process counts as gone.
        const std::string stat = read_file("/proc/" + std::to_string(child) + "/stat");
        const std::size_t close = stat.rfind(')');
        return close != std::string::npos && close + 2 < stat.size() && stat[close + 2] != 'Z';
    };
    for (int i = 0; i < 2000 && alive(); ++i) usleep(10000);  // (at most 20 seconds)
    EXPECT_FALSE(alive());
    // If the child is still there the test has already failed; this only keeps it from running on
    // after the test.
    if (alive()) ::kill(child, SIGKILL);
}

TEST_F(RunTest, SimulatorThatCannotStartFails) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "no program is set"},
        {"bps", "not an absolute path"},
        {"/no/such/bps", "No such file"},
    };
    // Three different obstacles share the opening "could not be started", and the second check
    // requires the particular reason, so a general message would not pass.
    for (auto [path, why] : cases) {
        host.boxes.h.shown.clear();
        settings.set(espr::kSettingsKey, "Simulator", path);
        EXPECT_FALSE(espr::EspRunSimulation(doc)) << path;
        ASSERT_EQ(boxes().size(), 1u);
        EXPECT_NE(boxes()[0].find("could not be started"), std::string::npos);
        EXPECT_NE(boxes()[0].find(why), std::string::npos) << boxes()[0];
    }
    // The command line's --bps stands in for the setting, once checked.
    host.boxes.h.shown.clear();
    std::string why;
    EXPECT_FALSE(espr::UseSimulatorOption("/no/such/bps", &why));
    EXPECT_NE(why.find("No such file"), std::string::npos) << why;
    EXPECT_FALSE(espr::EspRunSimulation(doc));
    // The setting still holds "/no/such/bps" from the loop's last turn, so the successful run
    // after this proves that the option is used in its place. The refused option before it changed
    // nothing: the run still failed.
    ASSERT_TRUE(espr::UseSimulatorOption(FAKE_BPS, &why));
    EXPECT_TRUE(espr::EspRunSimulation(doc));
    // A relative path is taken from the current folder, as the command's
    // other paths: the simulator's name in its own folder, "./" or "../"
    // before it; a name the current folder does not hold is not found.
    const fs::path here = fs::current_path(), bin = fs::path(FAKE_BPS).parent_path();
    const std::string name = fs::path(FAKE_BPS).filename().string();
    for (const std::string& relative : {name, "./" + name, "../" + bin.filename().string() + "/" + name}) {
        SCOPED_TRACE(relative);
        // The current folder is set before UseSimulatorOption because that is where a relative
        // path is resolved. The run then starts the simulator in another folder, so the path must
        // have been made absolute by then.
        fs::current_path(bin);
        host.boxes.h.shown.clear();
        ASSERT_TRUE(espr::UseSimulatorOption(relative, &why)) << why;
        EXPECT_TRUE(espr::EspRunSimulation(doc));
    }
    fs::current_path(bin);
    EXPECT_FALSE(espr::UseSimulatorOption("no_such_bps", &why));
    // The test's own starting folder comes back, since the current folder belongs to the whole
    // process and later tests use relative paths.
    fs::current_path(here);
}

TEST_F(RunTest, ProjectFolderFailureFailsWithMessage) {
    // A plain file where the exporter's folder belongs makes CreateProject fail, and the run has
    // to pass that failure on as a box beginning with "Error: ".
    std::ofstream(root + "/data/espr") << "a file";
    EXPECT_FALSE(espr::EspRunSimulation(doc));
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].rfind("Error: ", 0), 0u);
}

TEST_F(RunTest, DataFolderInsideTheProgramFolderIsRefused) {
    espr::EsprShell shell;
    // The program folder is root and the data folder root/data, so the data lies inside the
    // program folder. The export must refuse before it makes its own folder there.
    shell.ProgramFolder = [this] { return root; };
    shell.DataFolder = [this] { return root + "/data"; };
    espr::set_shell(shell);
    fs::create_directories(root + "/espr");
    // The program folder gets the input.xml an export copies, so the refusal cannot be put down to
    // that file not being found.
    fs::copy(std::string(RUVOVAR_SOURCE_DATA_DIR) + "/espr/input.xml", root + "/espr/input.xml");
    EXPECT_FALSE(espr::EspRunSimulation(doc));
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_NE(boxes()[0].find("program folder"), std::string::npos);
    EXPECT_FALSE(fs::exists(espr_folder()));
}

TEST_F(RunTest, TranslationFailureStopsWithLogClosed) {
    translates = false;
    EXPECT_FALSE(espr::EspRunSimulation(doc));
    // The run that did not happen is said, not left silent.
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_NE(boxes()[0].find("Ruvovar data error"), std::string::npos);
    host.boxes.h.shown.clear();
    EXPECT_EQ(espr::names().LogFile, nullptr);
    EXPECT_FALSE(fs::exists(cfg() + "fake_bps.args"));
    // The viewer's road says so.
    espr::EspExportAndView(doc);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0], "Ruvovar data error");
}

TEST_F(RunTest, PerimeterCheckToTheWholeMetre) {
    struct Case {
        float perimeter;
        bool runs;
    };
    // 2 x (10 + 8) = 36: a difference below 1 m passes.
    const Case cases[] = {{36.f, true}, {35.5f, true}, {36.9f, true}, {35.f, false}, {37.f, false}};
    // Traced with the plan's 36 m: 36.9 differs by 0.9 and passes, while 35 and 37 differ by
    // exactly 1 and stop the run, so the bound itself counts as a mismatch.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.perimeter);
        // The dialog and the simulator's args file outlive a case. Both are removed first, or a
        // case that runs could find the dialog of an earlier one, and a case that stops could find
        // its args file.
        espr::reset_precheck_stand_in();
        fs::remove(cfg() + "fake_bps.args");
        setup = [&](espr::EspModel& m) {
            m.Constructions.PlanShape = 1;
            m.Constructions.ExteriorWallCount = 1;
            m.Geometry.FoundationLength = 10;
            m.Geometry.FoundationWidth = 8;
            m.Geometry.FoundationPerimeter = c.perimeter;
        };
        EXPECT_EQ(espr::EspRunSimulation(doc), c.runs);
        EXPECT_EQ(fs::exists(cfg() + "fake_bps.args"), c.runs);
        // A null pointer means that no dialog was ever asked for, which is what a check without
        // findings must leave behind.
        espr::PrecheckStandIn* dlg = espr::precheck_stand_in();
        if (c.runs) {
            EXPECT_EQ(dlg, nullptr);
        } else {
            ASSERT_NE(dlg, nullptr);
            ASSERT_EQ(dlg->lines.size(), 1u);
            EXPECT_EQ(dlg->lines[0], espr::EsprText(33001));
        }
    }
}

TEST_F(RunTest, CheckFindingsByTable) {
    struct Case {
        const char* what;
        std::function<void(espr::EspModel&)> setup;
        std::vector<unsigned> texts;
        bool runs;
    };
    // Returns a setup that adds one ceiling. The inner lambda copies the three numbers because it
    // is called during the export, long after this call has returned. The node is made with new
    // and handed to AppendNode; the test does not delete it.
    auto ceiling = [](float length, float width, float extra) {
        return [=](espr::EspModel& m) {
            auto* n = new espr::EspSurfaceNode;
            n->kind = 1;
            n->length = length;
            n->width = width;
            n->extraValue = extra;
            m.Constructions.AppendNode(m.Constructions.Ceilings, n);
        };
    };
    // In this table the texts numbered 33000 to 33012 are errors and stop the run, and those from
    // 33100 are warnings that let it go on. Near-zero values count as absent: a capacity of 0.5 or
    // an RSI of 0.005 is a finding, while a capacity of 1.0 passes.
    const Case cases[] = {
        {"furnace without capacity", [](espr::EspModel& m) { m.Hvac.PrimarySystemType = 1; m.Hvac.HeatingCapacity = 0.5f; },
         {33000}, false},
        {"type 12 with capacity", [](espr::EspModel& m) { m.Hvac.PrimarySystemType = 12; m.Hvac.HeatingCapacity = 1.0f; },
         {}, true},
        {"baseboards without capacity",
         [](espr::EspModel& m) { m.Hvac.PrimarySystemType = 3; m.Hvac.HeatingCapacity = 5000; m.Hvac.BaseboardCapacity = 0; },
         {33000}, false},
        {"three walls", [](espr::EspModel& m) { m.Constructions.PlanShape = 1; m.Constructions.ExteriorWallCount = 3; },
         {33003}, false},
        {"rectangle, other layout",
         [](espr::EspModel& m) { m.Constructions.PlanShape = 1; m.Geometry.PlanLayout = 2; }, {33100}, true},
        {"shape 8, other layout", [](espr::EspModel& m) { m.Constructions.PlanShape = 8; m.Geometry.PlanLayout = 3; },
         {33105}, true},
        {"shape 9, four walls", [](espr::EspModel& m) { m.Constructions.PlanShape = 9; m.Constructions.ExteriorWallCount = 4; },
         {33005}, false},
        {"thin ceiling", ceiling(0.005f, 1, 0.005f), {33007, 33009}, false},
        {"narrow ceiling", ceiling(1, 0.0f, 1), {33008}, false},
        {"floor without RSI",
         [](espr::EspModel& m) {
             auto* n = new espr::EspSurfaceNode;
             n->kind = 5;
             n->rsi = 0.005f;
             m.Constructions.AppendNode(m.Constructions.Floors, n);
         },
         {33012}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        espr::reset_precheck_stand_in();
        setup = c.setup;
        EXPECT_EQ(espr::EspRunSimulation(doc), c.runs);
        espr::PrecheckStandIn* dlg = espr::precheck_stand_in();
        if (c.texts.empty()) {
            EXPECT_EQ(dlg, nullptr);
            continue;
        }
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(dlg->caption, "ESP-R: Pre-check");
        std::vector<std::string> want;
        for (unsigned id : c.texts) want.push_back(espr::EsprText(id));
        // The whole list is compared, so order and number count: the thin ceiling has to give
        // 33007 and then 33009, with nothing between or after.
        EXPECT_EQ(dlg->lines, want);
        // Showing the findings must also empty the message log, or this case's lines would appear
        // again in the next check's dialog.
        EXPECT_TRUE(espr::EspMessageLog::Instance().messages.empty());
    }
}

TEST_F(RunTest, UnknownCityIsAnError) {
    // Only the capital letter differs from a city the database knows, so the test requires an
    // exact match of the name, and a city without a match stops the run.
    city = "toronto";
    EXPECT_FALSE(espr::EspRunSimulation(doc));
    ASSERT_NE(espr::precheck_stand_in(), nullptr);
    EXPECT_EQ(espr::precheck_stand_in()->lines, std::vector<std::string>{espr::EsprText(33005)});
}

TEST_F(RunTest, MessageLogShowsInTheDialog) {
    espr::EspMessageLog::Show();
    EXPECT_EQ(espr::precheck_stand_in(), nullptr);  // empty: no dialog made
    espr::EspMessageLog::Post("Error: \"Door 1\" Door width set too small");
    // Show is called twice on purpose. The dialog gets the line again each time, which makes two,
    // but its caption gets the prefix once, and the log still holds its single message because
    // Show does not clear it.
    espr::EspMessageLog::Show();
    espr::EspMessageLog::Show();
    ASSERT_NE(espr::precheck_stand_in(), nullptr);
    EXPECT_EQ(espr::precheck_stand_in()->caption, "ESP-R: Pre-check");  // marked once
    EXPECT_EQ(espr::precheck_stand_in()->lines.size(), 2u);
    EXPECT_EQ(espr::EspMessageLog::Instance().messages.size(), 1u);
    // The application's dialog, when installed, gets the messages.
    espr::PrecheckStandIn app;
    app.caption = "Check";
    // The installed function hands out the address of a local object, so it has to be taken out
    // again before the test ends and app is destroyed.
    espr::set_precheck_dialog([&] { return &app; });
    espr::EspMessageLog::Show();
    espr::set_precheck_dialog(nullptr);
    EXPECT_EQ(app.caption, "ESP-R: Check");
    EXPECT_EQ(app.lines, std::vector<std::string>{"Error: \"Door 1\" Door width set too small"});
}

TEST_F(RunTest, TranslationMessagesShowOnlyWithFindings) {
    // A message of the translation without a finding of the check: cleared
    // unseen.
    setup = [](espr::EspModel&) { espr::EspMessageLog::Post("Error: \"Door 1\" Door width set too small"); };
    EXPECT_TRUE(espr::EspRunSimulation(doc));
    EXPECT_EQ(espr::precheck_stand_in(), nullptr);
    EXPECT_TRUE(espr::EspMessageLog::Instance().messages.empty());
    // With a warning of the check both are shown, the translation's first.
    setup = [](espr::EspModel& m) {
        espr::EspMessageLog::Post("Error: \"Door 1\" Door width set too small");
        m.Constructions.PlanShape = 8;
    };
    EXPECT_TRUE(espr::EspRunSimulation(doc));
    ASSERT_NE(espr::precheck_stand_in(), nullptr);
    const std::vector<std::string> lines = {"Error: \"Door 1\" Door width set too small", espr::EsprText(33105)};
    EXPECT_EQ(espr::precheck_stand_in()->lines, lines);
}

TEST_F(RunTest, NorthernExportLeavesNothingForTheNext) {
    // Runs Toronto and returns the model's text with the two location values that could carry
    // over. It sets only the city; the region has to be Ontario already, which is why it is put
    // back before the second call.
    auto toronto_alone = [&] {
        city = "Toronto";
        EXPECT_TRUE(espr::EspRunSimulation(doc));
        auto& db = espr::EspLocationDatabase::Instance();
        return std::make_tuple(read_file(cfg() + "house.cfg"), db.northFlag, db.soilClass);
    };
    const auto alone = toronto_alone();
    city = "Yellowknife";
    region = "North West Territories";
    EXPECT_TRUE(espr::EspRunSimulation(doc));
    EXPECT_TRUE(espr::EspLocationDatabase::Instance().northFlag);
    region = "Ontario";
    // The same export is made before and after a northern one. Equal results show that the north
    // flag and the soil class, both kept in the process-wide database, are set anew for each
    // export.
    EXPECT_EQ(toronto_alone(), alone);
    EXPECT_FALSE(std::get<1>(alone));
}

TEST_F(RunTest, SoilConductivityOfThisExportsClass) {
    // Ontario, soil class 7: the basement gets 1.275 although the site step
    // ran before the house step set the class (class 0 would give 0.85).
    float k = 0;
    // The fixture's factory passes on neither soil nor assembled, so this test installs its own.
    // The translator's default city and region, Toronto and Ontario, are what give region index 2
    // below.
    espr::set_translator_factory([&] {
        auto t = std::make_unique<Translator>();
        t->soil = 7;
        // The value is read once the zone list is built, since the basement's conductivity has to
        // come from the class set during this translation.
        t->assembled = [&](espr::EspModel& m) { k = m.Basement.SoilConductivity; };
        return t;
    });
    EXPECT_TRUE(espr::EspRunSimulation(doc));
    EXPECT_EQ(espr::EspLocationDatabase::Instance().regionIndex, 2);
    EXPECT_FLOAT_EQ(k, 1.275f);
}

TEST_F(RunTest, HostileTitleRunsNoShell) {
    doc.title = "x & touch pwned; rm -rf ~.hse";
    EXPECT_TRUE(espr::EspRunSimulation(doc));
    // The folder and the model are named with safe letters (and a mark of
    // the title they were made from).
    const std::string root = espr::EspProject::SafeRootName("x & touch pwned; rm -rf ~");
    // This root is the model's name and hides the fixture's folder of the same name. Each letter
    // that is not allowed becomes one underscore, so " & " turns into three, and the hyphen at the
    // end of the expected start is the first character of the mark.
    ASSERT_EQ(root.rfind("x___touch_pwned__rm_-rf__-", 0), 0u) << root;
    const std::string cfgFolder = espr_folder() + "user/" + root + "/cfg/";
    const std::string args = "-mode text -file " + root + ".cfg -p def ";
    EXPECT_EQ(read_file(cfgFolder + "fake_bps.args").substr(0, args.size()), args);
    // Had a shell read the title, touch would have left this file in the folder where the command
    // ran: the test's current folder or the model's cfg folder, so both are checked.
    EXPECT_FALSE(fs::exists("pwned"));
    EXPECT_FALSE(fs::exists(cfgFolder + "pwned"));
}

TEST_F(RunTest, ExportAndViewLeavesScriptsAndNoResults) {
    // FAKE_BPS serves as the viewer here. It writes its args file into its working folder, so
    // finding that file in the exporter's folder shows both where the viewer ran and what it was
    // given.
    settings.set(espr::kSettingsKey, "Viewer", FAKE_BPS);
    espr::EspExportAndView(doc);
    EXPECT_TRUE(boxes().empty());
    EXPECT_TRUE(fs::exists(cfg() + "runViewer.bat"));
    EXPECT_TRUE(fs::exists(cfg() + "runEspr.bat"));
    EXPECT_TRUE(fs::exists(cfg() + "input.xml"));
    // The model and both scripts are written, but no simulation takes place, so there must be no
    // results file.
    EXPECT_FALSE(fs::exists(cfg() + "house_def.res"));
    // The viewer ran with the root name from the exporter's folder.
    EXPECT_EQ(read_file(espr_folder() + "fake_bps.args").substr(0, 6), "house\n");
    EXPECT_EQ(espr::names().LogFile, nullptr);
    // Without a viewer the user is told.
    settings.set(espr::kSettingsKey, "Viewer", "");
    espr::EspExportAndView(doc);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_NE(boxes()[0].find("viewer could not be started"), std::string::npos);
}

TEST_F(RunTest, CommandsNeedTheMarker) {
    espr::EsprShell shell;
    bool marker = false;
    // The lambda reads the local marker at every call, so changing the variable switches the
    // commands on without installing the shell again. The new shell replaces the fixture's, so it
    // has to name the data and program folders itself.
    shell.HasMenuOptions = [&] { return marker; };
    shell.DataFolder = [this] { return root + "/data"; };
    shell.ProgramFolder = [] { return std::string(RUVOVAR_SOURCE_DATA_DIR); };
    espr::set_shell(shell);
    doc.fuelCell = 1;
    EXPECT_FALSE(espr::EspOnUpdateExportAndView());
    EXPECT_FALSE(espr::EspOnUpdateFuelCellReport(doc));
    EXPECT_FALSE(espr::EspOnCalculate(doc));
    EXPECT_FALSE(espr::EspOnFullHouseReport(doc));
    espr::EspOnExportAndView(doc);
    // The last command returns nothing to check, so the absence of the model's folder is the proof
    // that none of the commands above exported anything.
    EXPECT_FALSE(fs::exists(cfg()));
    marker = true;
    EXPECT_TRUE(espr::EspOnUpdateExportAndView());
    EXPECT_TRUE(espr::EspOnUpdateFuelCellReport(doc));
    doc.fuelCell = 0;
    EXPECT_FALSE(espr::EspOnUpdateFuelCellReport(doc));
    EXPECT_TRUE(espr::EspOnCalculate(doc));
    EXPECT_TRUE(fs::exists(cfg() + "house_def.res"));
    EXPECT_TRUE(espr::EspOnFullHouseReport(doc));
    // PreferHtmlResults decides which file the same report command opens. The text file is shown
    // under its bare name, the HTML file through the other method, and the list below checks both
    // in order.
    doc.html = true;
    EXPECT_TRUE(espr::EspOnFullHouseReport(doc));
    const std::vector<std::string> shown = {"house.cfg.zph|" + cfg() + "house.cfg.zph",
                                            "html|" + cfg() + "test_output.html"};
    EXPECT_EQ(doc.shown, shown);
    // The fuel-cell report shows out.xml only when the run left one.
    doc.shown.clear();
    doc.fuelCell = 2;
    espr::EspOnFuelCellReport(doc);
    EXPECT_TRUE(doc.shown.empty());
}

TEST_F(RunTest, FailedRunIsRecordedAndShownOnce) {
    // The translation fails: the export shows its message once and the
    // record keeps it, marked as seen, so the calculation command adds none.
    translates = false;
    // This goes through the program's own document class instead of Doc, yet the fixture's
    // translator factory is still in force, so translates = false makes it fail all the same.
    CHouseDoc house;
    house.SetTitle("house.hse");
    EXPECT_FALSE(espr::EspRunSimulationReported(house, {}));
    const espr::EspRunRecord& r = espr::LastRunRecord();
    EXPECT_FALSE(r.ran);
    EXPECT_FALSE(r.message.empty());
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_TRUE(r.shown);
}

TEST_F(RunTest, ExportAndViewIsTheDocumentsCommand32937) {
    HouseCommandSteps st;
    bool marker = false;
    int calls = 0;
    st.hasMenuOptions = [&] { return marker; };
    st.espExportAndView = [&](CHouseDoc&) { ++calls; };
    set_house_command_steps(st);
    CHouseDoc house;
    // The document answers that it has handled the command even though nothing is exported; the
    // marker decides only whether the export step is called.
    EXPECT_TRUE(house.OnCmdMsg(espr::ID_ESPR_EXPORT_VIEW, nullptr));
    EXPECT_EQ(calls, 0);  // no marker, no export
    marker = true;
    house.OnCmdMsg(espr::ID_ESPR_EXPORT_VIEW, nullptr);
    EXPECT_EQ(calls, 1);
    // The exporter's install puts its export and view there.
    reset_house_command_steps();
    espr::install_house_export({});
    EXPECT_TRUE(static_cast<bool>(house_command_steps().espExportAndView));
    reset_house_command_steps();
}

TEST_F(RunTest, MarkerFileInTheProgramFolder) {
    espr::reset_export_services();
    espr::EsprShell shell;
    // Only the program folder is given, with no HasMenuOptions function, so the answer has to come
    // from looking for the marker file there.
    shell.ProgramFolder = [this] { return root; };
    espr::set_shell(shell);
    EXPECT_FALSE(espr::HasMenuOptions());
    // The marker is written empty: its presence alone switches the commands on.
    std::ofstream(root + "/menuopt.esp") << "";
    EXPECT_TRUE(espr::HasMenuOptions());
    espr::reset_export_services();
    EXPECT_FALSE(espr::HasMenuOptions());  // no program folder known
}

// Links in the user's espr/ folder never lead a write out of it into the
// program folder: not a link where a model file goes, not a project folder
// that is a link.
TEST_F(RunTest, WritesNeverFollowLinksIntoTheProgramFolder) {
    const std::string program = root + "/program/";
    fs::create_directories(program + "espr");
    fs::copy_file(std::string(RUVOVAR_SOURCE_DATA_DIR) + "/espr/input.xml", program + "espr/input.xml");
    std::ofstream(program + "CONFIG.QOR") << "the program's settings\n";
    espr::EsprShell shell;
    shell.DataFolder = [this] { return root + "/data"; };
    shell.ProgramFolder = [program] { return program; };
    shell.HasMenuOptions = [] { return true; };
    espr::set_shell(shell);
    // Lists every path below the program folder, sorted because a directory is walked in no fixed
    // order. It compares names only, so the content of CONFIG.QOR is checked separately.
    auto listing = [&] {
        std::vector<std::string> names;
        for (const auto& e : fs::recursive_directory_iterator(program)) names.push_back(e.path().string());
        std::sort(names.begin(), names.end());
        return names;
    };
    const std::vector<std::string> before = listing();

    fs::create_directories(cfg());
    // The link sits exactly where the model file will be written. Opening that path in the
    // ordinary way would follow it and overwrite the program's settings.
    fs::create_symlink(program + "CONFIG.QOR", cfg() + "house.cfg");
    // The result is left unchecked on purpose of the comparison below: whether the export succeeds
    // or refuses, the program folder has to stay as it was.
    espr::EspRunSimulation(doc);
    EXPECT_EQ(read_file(program + "CONFIG.QOR"), "the program's settings\n");
    EXPECT_EQ(listing(), before);

    // remove_all deletes a link itself and not what it points to, so this clearing step cannot
    // touch the program folder either.
    fs::remove_all(espr_folder() + "user/house");
    fs::create_symlink(program, espr_folder() + "user/house");
    EXPECT_FALSE(espr::EspRunSimulation(doc));
    EXPECT_EQ(read_file(program + "CONFIG.QOR"), "the program's settings\n");
    EXPECT_EQ(listing(), before);
    // Refused or abandoned exports must not leave a file opened for writing behind them.
    EXPECT_EQ(espr::EspOpenWrites(), 0);
}

// A writer killed part way (kill -9 between its writes) leaves the file it
// replaces whole: the new text goes to a temporary beside it.
TEST_F(RunTest, WriterKilledMidWriteLeavesTheOldFileWhole) {
    const std::string target = root + "/data/Reference.cfg";
    std::ofstream(target) << "* CONFIGURATION3.0\nthe whole old model\n";
    // A separate process is needed because SIGKILL cannot be caught: no destructor or exit handler
    // runs, so nothing gets a chance to tidy up the half-made file.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::FILE* f = espr::EspOpenForWrite(target);
        if (f) {
            std::fputs("* CONFIGURATION3.0\n", f);
            // Flushing hands the first line to the system before the kill; without it the text
            // would die in the process's buffer and no half-written file would be tested.
            std::fflush(f);
        }
        ::kill(::getpid(), SIGKILL);
        ::_exit(3);
    }
    int st = 0;
    ::waitpid(child, &st, 0);
    // Confirms that the child died by the signal. Had the kill failed, the child would have left
    // with code 3 and this check would fail.
    EXPECT_TRUE(WIFSIGNALED(st));
    EXPECT_EQ(read_file(target), "* CONFIGURATION3.0\nthe whole old model\n");
    // A complete write replaces it.
    std::FILE* f = espr::EspOpenForWrite(target);
    ASSERT_NE(f, nullptr);
    std::fputs("new\n", f);
    // The new text takes the target's place through EspCloseWritten, whose result says whether
    // that worked, so a writer has to check it before relying on the file.
    EXPECT_TRUE(espr::EspCloseWritten(f));
    EXPECT_EQ(read_file(target), "new\n");
    // A folder is never written over.
    std::string why;
    EXPECT_EQ(espr::EspOpenForWrite(root + "/data", &why), nullptr);
    EXPECT_FALSE(why.empty());
}

TEST(Launcher, ProgramProblems) {
    // An empty text means that nothing stands in the way of starting the program; every other case
    // has to name its own obstacle.
    EXPECT_EQ(rt::program_problem(FAKE_BPS), "");
    EXPECT_NE(rt::program_problem("").find("no program"), std::string::npos);
    EXPECT_NE(rt::program_problem("fake_bps").find("absolute"), std::string::npos);
    EXPECT_NE(rt::program_problem("/").find("not a file"), std::string::npos);
    // A script without the execute bit, in a folder of the test's own (not
    // the folder the test happens to be started from).
    const fs::path folder = fs::temp_directory_path() / ("ruvovar-launcher-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const std::string plain = (folder / "plain.txt").string();
    std::ofstream(plain) << "#!/bin/sh\n";
    // The call replaces all permissions, so only the owner's read and write remain. The path is
    // absolute and names a real file, which leaves the execute bit as the only obstacle.
    fs::permissions(plain, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_NE(rt::program_problem(plain).find("cannot be executed"), std::string::npos);
    fs::remove_all(folder);
}

TEST(Launcher, MissingWorkingFolderDoesNotStart) {
    rt::LaunchRequest req;
    // The program itself can be started, so the working folder is the only reason to refuse. The
    // result has to be not_started with a text that names the folder, not the exit of a program
    // run somewhere else.
    req.program = FAKE_BPS;
    req.working_folder = "/no/such/folder";
    req.output_path = "o.txt";
    req.error_path = "e.txt";
    const rt::LaunchResult r = rt::run_program(req);
    EXPECT_EQ(r.status, rt::LaunchStatus::not_started);
    EXPECT_NE(r.error.find("working folder"), std::string::npos);
}

}  // namespace
