// The program's parts joined: after install_program_parts the shell makes
// and opens real house documents, their new-house and weather steps reach
// the bridge, and the exporter asks the application for its folders.
#include "test_common.h"

#include "app/program_parts.h"
#include "bridge/core_bridge.h"
#include "doc/doc_env.h"
#include "doc/house_doc.h"
#include "editors/editors_env.h"
#include "controls/precheck_dlg.h"
#include "espr/esp_export.h"
#include "espr/esp_message_log.h"
#include "records/code_doc.h"
#include "model/house_data.h"
#include "libraries/code_services.h"
#include "records/fuel_doc.h"
#include "upgrades/upgrade_sheet.h"
#include "shell_fixture.h"

namespace {

using shelltest::ShellApp;
namespace fs = std::filesystem;

class ProgramParts : public ShellApp {
protected:
    int newhse = 0, calls = 0;
    void SetUp() override {
        ShellApp::SetUp();
        app::install_program_parts();
        reset_bridge_core_calls();
        BridgeCoreCalls& c = bridge_core_calls();
        c.bootit = [this](rt::int32& st) { ++calls, st = 1; };
        c.newhse = [this] { ++newhse; };
        c.calzer = [this] { ++calls; };
        c.calrpt = [this](rt::int32&) { ++calls, qor::RAWDAT.GENDES(13) = 1; };
        c.wthand = [this](rt::int32, rt::int32&) { ++calls; };
        c.lodwth = [this](rt::int32, rt::int32& st) { ++calls, st = 0; };
        c.fuelhand = [this](rt::int32, rt::int32& st) { ++calls, st = 0; };
    }
    void TearDown() override {
        reset_bridge_core_calls();
        reset_doc_steps();
        espr::set_shell({});
        espr::set_precheck_dialog(nullptr);
        ShellApp::TearDown();
    }
    dv::ScriptedHost& scripted() { return static_cast<dv::ScriptedHost&>(dv::app_host()); }
};

TEST_F(ProgramParts, NewHouseThroughTheFrameworkIsAHouseDocumentResetByTheBridge) {
    start();
    // The new-house dialog confirmed with three walls and no hot water.
    scripted().modal_scripts.push_back([](dv::CDialog& d) {
        auto& n = dynamic_cast<app::CNewHseDialog&>(d);
        n.m_nWalls = 3;
        n.m_bDhw = 0;
        n.EndDialog(dv::IDOK);
        return dv::IDOK;
    });
    NewHouseOptions o;
    ASSERT_TRUE(RunNewHouseDialog(o));
    EXPECT_EQ(o.walls, 3);
    EXPECT_FALSE(o.hotWater);

    const int before = newhse;
    // The settings' default weather (the preferences set them): Ottawa.
    a->m_nDefRegion = 5;
    a->m_nDefCity = 13;
    scripted().modal_scripts.push_back([](dv::CDialog&) { return dv::IDOK; });
    dv::CDocument* d = a->m_pHouseDocTemplate->OpenDocumentFile("", nullptr);
    ASSERT_NE(d, nullptr);
    auto* house = dynamic_cast<CHouseDoc*>(d);
    ASSERT_NE(house, nullptr);
    EXPECT_GT(newhse, before);
    ASSERT_NE(house->GetHouseData(), nullptr);
    EXPECT_EQ(house->GetHouseData()->m_defaultRegion, 5);
    EXPECT_EQ(house->GetHouseData()->m_defaultCity, 13);
    EXPECT_EQ(qor::FILNAM.HFILES(1).trimmed(), "temp.hdf");
    EXPECT_TRUE(app::house_link().is_house(d));

    // A cancelled dialog makes no document.
    scripted().modal_scripts.push_back([](dv::CDialog&) { return dv::IDCANCEL; });
    EXPECT_EQ(a->m_pHouseDocTemplate->OpenDocumentFile("", nullptr), nullptr);

    // The bridge transfers the house document itself.
    EXPECT_EQ(app::program_bridge().Calculate(*house, 1, 1), 1);
}

TEST_F(ProgramParts, OpenedHouseFileIsAHouseDocumentWithItsModeAndFiles) {
    start();
    const std::string path = user.path.string() + "/a.hse";
    {
        CHouseDoc h;
        ASSERT_TRUE(h.BuildNewHouse(NewHouseOptions{}));
        h.m_programMode = 2;
        ASSERT_TRUE(h.OnSaveDocument(path));
    }
    const int coreCalls = calls;
    dv::CDocument* d = a->OpenDocumentFile(path);
    // The shell's weather load after the open goes through the bridge.
    EXPECT_GT(calls, coreCalls);
    ASSERT_NE(d, nullptr);
    ASSERT_NE(dynamic_cast<CHouseDoc*>(d), nullptr);
    app::HouseDocumentLink& l = app::house_link();
    EXPECT_EQ(l.get_mode(d), 2);
    EXPECT_EQ(l.get_weather_file(d), std::string(dynamic_cast<CHouseDoc*>(d)->GetWeatherPath()));
    EXPECT_FALSE(l.was_converted(d));
    l.set_mode(d, 4);
    l.set_fuel_file(d, "g.fue");
    l.set_weather_file(d, "w.dir");
    EXPECT_EQ(dynamic_cast<CHouseDoc*>(d)->m_programMode, 4);
    EXPECT_EQ(std::string(dynamic_cast<CHouseDoc*>(d)->GetFuelCostPath()), "g.fue");
    EXPECT_EQ(std::string(dynamic_cast<CHouseDoc*>(d)->GetWeatherPath()), "w.dir");
    EXPECT_EQ(std::string(dynamic_cast<CHouseDoc*>(d)->GetTitle()), "a.hse");
}

// The exporter's findings are listed in the program's shared pre-check
// dialog, marked as the exporter's once.
TEST_F(ProgramParts, ExportFindingsAreListedInThePrecheckDialog) {
    start();
    app::CPrecheckDlg::Reset();
    espr::EspMessageLog::Post("Warning: Window \"N\" on \"Wall\" belongs to another zone or side. It was left out.");
    espr::EspMessageLog::Show();
    espr::EspMessageLog::Show();
    espr::EspMessageLog::Clear();
    app::CPrecheckDlg* dlg = app::CPrecheckDlg::Current();
    ASSERT_NE(dlg, nullptr);
    const std::vector<std::string> m = dlg->Messages();
    ASSERT_EQ(m.size(), 2u);
    EXPECT_NE(m[0].find("It was left out."), std::string::npos) << m[0];
    const std::string caption = dlg->GetWindowText();
    EXPECT_EQ(caption.rfind("ESP-R: ", 0), 0u) << caption;
    EXPECT_EQ(caption.find("ESP-R: ", 1), std::string::npos) << caption;
    app::CPrecheckDlg::Reset();
}

TEST_F(ProgramParts, ExporterAndBridgeAskTheApplication) {
    const std::string before = espr::DataFolder();
    start();
    EXPECT_EQ(espr::ProgramFolder(), program.path.string() + "/");
    EXPECT_EQ(espr::DataFolder(), user.path.string() + "/");
    a->m_strCodeLibFile = "codes.cod";
    a->m_nReportUnits = 2;
    IBridgeHost& h = app::program_bridge_host();
    EXPECT_EQ(h.GetCodeLibraryPath(), "codes.cod");
    EXPECT_EQ(h.GetReportUnits(), 2);
    h.SetCoreBooted(true);
    EXPECT_EQ(a->m_bCoreBooted, 1);
    // The house file's version key is the core's program version.
    qor::FILNAM.PRGVER = "9.50a";
    EXPECT_EQ(ProgramVersionText(), "9.50a");
    qor::FILNAM.PRGVER = "";
    EXPECT_EQ(ProgramVersionText(), "9.34c");
    // Without an application the exporter keeps its own default.
    a.reset();
    EXPECT_EQ(espr::DataFolder(), before);
    // ... and a core no application has booted is not reset for a new house.
    const int resets = newhse;
    RunNewHouseStep();
    EXPECT_EQ(newhse, resets);
}

// The preferences name the libraries under the program folder
// ("StdLibs/codeLib.cod", the bundled file may differ in case); every reader of the
// code library, and the upgrade sheet's report-text library, gets the
// native name, so the bundled library is found and no file named with a
// backslash is ever made.
TEST_F(ProgramParts, TheLibrariesOfThePreferencesAreReadUnderTheirNativeNames) {
    fs::create_directories(program.path / "StdLibs");
    CCodeEditDoc made;
    made.AddUserCode(2, "Lib");
    const std::vector<std::uint8_t> bytes = made.StoreBytes();
    write(program.path / "StdLibs" / "codeLib.cod", std::string(bytes.begin(), bytes.end()));
    start();
    reset_doc_settings();
    reset_editor_env();
    codelib::reset_code_library_settings();
    EXPECT_EQ(a->m_strCodeLibFile, program.path.string() + "/StdLibs/codeLib.cod") << "one form of the name";
    const std::string native = (program.path / "StdLibs" / "codeLib.cod").string();
    EXPECT_EQ(app::program_bridge_host().GetCodeLibraryPath(), native);
    EXPECT_EQ(editor_env().codeLibraryPath(), native);
    EXPECT_EQ(codelib::CodeLibraryPath(), native);
    EXPECT_EQ(upgrades::report_text_library_steps().libraryPath(),
              (program.path / "StdLibs" / "ReportText.rpl").string());
    CCodeEditDoc lib;
    EXPECT_TRUE(code_library_steps().load(lib, editor_env().codeLibraryPath())) << lib.GetLastError();
    EXPECT_EQ(lib.m_codes.GetSize(), 1);
    // The fuel-cost library of the preferences ("StdLibs/fuelLib.flc", the
    // bundled file being "FuelLib.flc") is read as well.
    fs::copy_file(fs::path(RUVOVAR_TEST_DATA) / "StdLibs" / "FuelLib.flc", program.path / "StdLibs" / "FuelLib.flc");
    EXPECT_EQ(a->m_strFuelCostFile, program.path.string() + "/StdLibs/fuelLib.flc");
    CFuelCostDoc fuel;
    EXPECT_TRUE(fuel.LoadFromFile(a->m_strFuelCostFile));
    EXPECT_EQ(fuel.rates.GetSize(), 70);
    // A name the user chose elsewhere is kept as it is.
    a->m_strCodeLibFile = (user.path / "mine.cod").string();
    EXPECT_EQ(editor_env().codeLibraryPath(), (user.path / "mine.cod").string());
}

}  // namespace
