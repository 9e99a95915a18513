// The HTML reports made by the program's commands on the bundled reference
// house with the real core: the house document's report command of each
// kind, the rating upgrade report's heating run, the main frame's full
// house, multi-unit technical and comparison reports, and the command
// line's multi-unit technical report.  The program's parts are joined as at
// start-up; only the print-option dialogs are answered by the test.
#include "test_common.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <regex>

#include "app/child_frame.h"
#include "app/frame_commands.h"
#include "app/program_parts.h"
#include "app/report_parts.h"
#include "bridge/core_bridge.h"
#include "bridge/result_set.h"
#include "core_test.h"
#include "doc/doc_env.h"
#include "doc/house_commands.h"
#include "doc/house_core_transfer.h"
#include "doc/house_doc.h"
#include "docview/host.h"
#include "docview/resources.h"
#include "espr/esp_export.h"
#include "model/house_data.h"
#include "model/house_object.h"
#include "model/model_context.h"
#include "model/room_data.h"
#include "model/vent_data.h"
#include "model/envelope_data.h"
#include "qor/core.h"
#include "reports/house_reports.h"
#include "reports/report_windows.h"
#include "reports/tech_reports.h"

namespace {

namespace fs = std::filesystem;
using coretest::read_file;

class DesktopReports : public coretest::CoreTest {
protected:
    dv::ScopedHost dvhost;
    fs::path home;  // the user's data folder: the house and everything written
    CHouseDoc doc;
    struct Opened {
        std::string path, title, header, footer;
        float margins[4];
    };
    std::vector<Opened> opened;

    void SetUp() override {
        CoreTest::SetUp();
        std::string err;
        ASSERT_TRUE(dv::load_program_resources(RUVOVAR_TEST_DATA "/resources", &err)) << err;
        dv::set_language(dv::English);
        ASSERT_TRUE(LoadDocStrings(RUVOVAR_TEST_DATA, false, &err)) << err;
        app::install_program_parts();
        qor::install_core_steps();
        boot_bundled();
        home = userdir->path;
        app::program_bridge_host().SetCoreBooted(true);
        DocSettings s;
        s.programFolder = std::string(RUVOVAR_TEST_DATA) + "/";
        s.weatherFile = std::string(RUVOVAR_TEST_DATA) + "/WTH910.Dir";
        set_doc_settings(s);
        set_house_data_folder([this] { return home.string(); });

        HouseCommandSteps& st = house_command_steps();
        st.settings = [this] {
            CommandSettings c;
            c.programFolder = std::string(RUVOVAR_TEST_DATA) + "/";
            c.dataFolder = home.string() + "/";
            return c;
        };
        st.htmlPrintDialog = [](int& upgradeRun) {
            upgradeRun = 0;
            return true;
        };
        st.ratingPrintDialog = [](int, int, int& form, int& second) {
            form = 0, second = 0;
            return true;
        };
        st.openReport = [this](const std::string& path, const std::string& title, const float m[4],
                               const std::string& header, const std::string& footer) {
            opened.push_back({path, title, header, footer, {m[0], m[1], m[2], m[3]}});
        };

        fs::copy_file(fs::path(RUVOVAR_TEST_DATA) / "Reference.hse", home / "Reference.hse");
        ModelContext c;
        c.activeDocument = &doc;
        SetModelContext(c);
        ASSERT_TRUE(doc.LoadHouseFile((home / "Reference.hse").string()));
        doc.SetPathName((home / "Reference.hse").string());
        doc.SetTitle("Reference.hse");
        doc.m_programMode = 2;
        before = entries();
    }
    void TearDown() override {
        ResetModelContext();
        reset_house_command_steps();
        app::reset_frame_command_steps();
        app::reset_report_steps();
        set_murb_house_info_step(nullptr);
        set_report_house_is_murb_step(nullptr);
        set_report_house_type_step(nullptr);
        set_main_frame_metrics_step(nullptr);
        set_report_text_file("");
        reset_doc_settings();
        qor::reset_core_steps();
        espr::set_shell({});
        // Without an application the program's bridge host keeps the
        // booted flag itself, and the document steps stay installed: both
        // as before the test.
        app::program_bridge_host().SetCoreBooted(false);
        reset_doc_steps();
        dv::reset_resources();
        CoreTest::TearDown();
    }
    // The messages shown (the core's own boxes among them).
    std::vector<std::string> shown() const {
        std::vector<std::string> t;
        for (const auto& m : dvhost.boxes.h.shown) t.push_back(m.text);
        return t;
    }
    // The user's data folder's entries but the reports folder.
    std::vector<std::string> entries() const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(home))
            if (e.path().filename() != "Reports") out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }
    std::vector<std::string> before;  // entries() once the house is open
    // The house data files, the core's text files and the working folders
    // report runs left in the user's data folder (the core keeps its own
    // files there as well).
    std::vector<std::string> leftBehind() const {
        std::vector<std::string> out, now = entries(), kept;
        std::set_difference(now.begin(), now.end(), before.begin(), before.end(), std::back_inserter(out));
        for (const std::string& n : out) {
            const std::string ext = fs::path(n).extension().string();
            if (ext == ".hdf" || ext == ".Txt" || n.rfind(".ruvovar-", 0) == 0) kept.push_back(n);
        }
        return kept;
    }
    // Two dwelling units over the reference house's basement: the house
    // becomes a multi-unit building with a central ventilation.
    void makeMultiUnit(CHouseDoc& d) {
        d.GetHouseData()->m_multiUnit = 1;
        d.GetHouseData()->m_houseType = 9;  // a detached duplex
        for (int level : {1, 2}) {
            auto* ob = new CHouseObject(d.GetNextObjectId(), 0, level == 1 ? "Unit A" : "Unit B", kTypeRoom, nullptr);
            auto* r = ob->GetDataAs<CRoomData>();
            r->m_name = level == 1 ? "Unit A" : "Unit B";
            r->m_level = level;
            r->m_lengthOrPerimeter = 10.0f, r->m_widthOrArea = 8.0f, r->m_lengthB = 8.0f, r->m_height = 2.4f;
            d.m_objectList.Add(ob);
        }
        // The units have no ventilation of their own: the building's
        // central ventilation serves them.
        auto* vent = new CHouseObject(d.GetNextObjectId(), 0, "Ventilation", kTypeVentilation, nullptr);
        auto* v = vent->GetDataAs<CVentData>();
        v->ventKind = 3;  // exhaust fans
        v->flowB1 = 30.0f;
        v->ventValue1 = 40.0f;
        d.m_objectList.Add(vent);
    }
};

// Each report kind of the house document's command fills its own template
// into "<HOUSE>-<kind>.htm" in the reports folder (the command line's
// names: every kind keeps its own file) and opens it; the house data files
// and the core's text files of the run lived in a private folder, which is
// gone.
TEST_F(DesktopReports, EachHouseReportKindWritesItsPageAndRemovesItsHouseFiles) {
    struct Case {
        int kind;
        const char* mark;  // a text only that report's page holds
        bool versionHeader;
        const char* file;
    };
    const Case cases[] = {
        {1, "<title>Basic house report</title>", true, "Reference-basic.htm"},
        {2, "<title>Energy upgrade report</title>", true, "Reference-upgrade.htm"},
        {3, "<title>Home energy rating</title>", false, "Reference-rating.htm"},
        {4, "<title>Home energy rating with upgrades</title>", false, "Reference-rating-upgrade.htm"},
        {5, "<title>Before and after evaluation</title>", false, "Reference-shares.htm"},
        {6, "<title>Home energy evaluation</title>", false, "Reference-rating-new.htm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        opened.clear();
        doc.DoReport(c.kind);
        EXPECT_EQ(shown(), std::vector<std::string>{});
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].path, (home / "Reports" / c.file).string());
        EXPECT_EQ(opened[0].title, "House Report");
        EXPECT_EQ(!opened[0].header.empty(), c.versionHeader);
        const std::string page = read_file(opened[0].path);
        EXPECT_NE(page.find(c.mark), std::string::npos) << c.mark;
        EXPECT_NE(page.find("</html>"), std::string::npos);
        EXPECT_EQ(leftBehind(), std::vector<std::string>{});
        // The house's file is named, never the run's private folder.
        EXPECT_EQ(page.find("report-run"), std::string::npos) << c.file;
        if (c.kind == 1) EXPECT_NE(page.find("<td>File</td><td>Reference"), std::string::npos);
        // Kind 5's extra margins are a half inch on every side.
        if (c.kind == 5) {
            EXPECT_EQ(opened[0].margins[2], 0.5f);
        }
    }
    // Every kind's page is still there, whole: none replaced another.
    for (const Case& c : cases) {
        const std::string page = read_file(home / "Reports" / c.file);
        EXPECT_NE(page.find(c.mark), std::string::npos) << c.file;
        EXPECT_NE(page.find("</html>"), std::string::npos) << c.file;
    }
}

// The chart pictures a report page shows (its <img> sources, beside the
// page in the reports folder).
std::vector<std::string> charts_of(const std::string& page) {
    std::vector<std::string> out;
    for (std::size_t at = page.find(".jpg"); at != std::string::npos; at = page.find(".jpg", at + 4)) {
        const std::size_t start = page.find_last_of("\"'=", at);
        if (start != std::string::npos) out.push_back(page.substr(start + 1, at + 4 - start - 1));
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

// Two houses' basic reports open at once: each keeps its own page and its
// own chart pictures; the second report replaces neither.
TEST_F(DesktopReports, ReportsOfTwoHousesKeepTheirOwnFilesAndCharts) {
    doc.DoReport(1);
    ASSERT_EQ(opened.size(), 1u);
    const std::string first = read_file(opened[0].path);
    const std::vector<std::string> firstCharts = charts_of(first);
    ASSERT_GE(firstCharts.size(), 2u) << first.substr(0, 400);
    std::vector<std::string> firstBytes;
    const fs::path reports = home / "Reports";
    for (const std::string& c : firstCharts) {
        EXPECT_EQ(fs::path(c).parent_path(), fs::path()) << c;  // linked by its name alone
        EXPECT_EQ(fs::path(c).filename().string().rfind("Reference-basic-", 0), 0u) << c;
        firstBytes.push_back(read_file(reports / c));
        EXPECT_FALSE(firstBytes.back().empty()) << c;
    }

    // A second house, another file: its own report beside the first.
    fs::copy_file(home / "Reference.hse", home / "Other.hse");
    CHouseDoc other;
    ASSERT_TRUE(other.LoadHouseFile((home / "Other.hse").string()));
    other.SetPathName((home / "Other.hse").string());
    other.SetTitle("Other.hse");
    other.m_programMode = 2;
    // A bigger house: other figures, other charts.
    for (int i = 0; i < other.m_objectList.GetSize(); ++i)
        if (CWallData* w = other.m_objectList.GetAt(i)->GetDataAs<CWallData>()) w->m_height *= 2.0f;
    {
        ModelContext c;
        c.activeDocument = &other;
        SetModelContext(c);
        other.DoReport(1);
    }
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1].path, (home / "Reports" / "Other-basic.htm").string());
    const std::string second = read_file(opened[1].path);
    const std::vector<std::string> secondCharts = charts_of(second);
    ASSERT_EQ(secondCharts.size(), firstCharts.size());
    for (const std::string& c : secondCharts)
        EXPECT_EQ(fs::path(c).filename().string().rfind("Other-basic-", 0), 0u) << c;
    // The first page and its pictures are as they were.
    EXPECT_EQ(read_file(home / "Reports" / "Reference-basic.htm"), first);
    for (std::size_t i = 0; i < firstCharts.size(); ++i)
        EXPECT_EQ(read_file(reports / firstCharts[i]), firstBytes[i]) << firstCharts[i];
    EXPECT_NE(read_file(reports / secondCharts[0]), firstBytes[0]) << "the other house's chart is its own";
}

// The standard's and the rating exports write the house's export file
// (HOUSE.TSV and HOUSE-rating.TSV, the command line's names) beside the
// house, but never into the program folder: a bundled house has its export
// in the user's data folder under the same name.  The house data files and the
// core's output are working files of a private folder, gone afterwards.
TEST_F(DesktopReports, ExportsOfABundledHouseGoToTheDataFolderAndLeaveNoWorkingFiles) {
    coretest::TempDir program;
    fs::copy_file(home / "Reference.hse", program.path / "Reference.hse");
    fs::create_directory(home / "houses");
    fs::copy_file(home / "Reference.hse", home / "houses" / "Reference.hse");
    before = entries();
    std::string dataFolder = home.string() + "/";
    house_command_steps().settings = [&] {
        CommandSettings c;
        c.programFolder = program.path.string() + "/";
        c.dataFolder = dataFolder;
        return c;
    };
    auto names = [](const fs::path& folder) {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(folder)) out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    };
    // What the exports left in the data folder (the core keeps its own
    // configuration file there as well).
    auto added = [&] {
        std::vector<std::string> out, now = entries(), kept;
        std::set_difference(now.begin(), now.end(), before.begin(), before.end(), std::back_inserter(out));
        for (const std::string& n : out)
            if (n != "CONFIG.QOR") kept.push_back(n);
        return kept;
    };
    struct Case {
        const char* name;
        int mode;
        void (CHouseDoc::*command)();
        const char* file;
    };
    const Case cases[] = {Case{"standard", 1, &CHouseDoc::OnRudadExport, "Reference.TSV"},
                          Case{"rating", 5, &CHouseDoc::OnDavevorozExport, "Reference-rating.TSV"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doc.m_programMode = static_cast<std::int16_t>(c.mode);
        doc.SetPathName((program.path / "Reference.hse").string());
        dvhost.boxes.h.shown.clear();
        (doc.*c.command)();
        const fs::path inData = home / c.file;
        // The core's own findings on the house come first.
        ASSERT_FALSE(shown().empty());
        EXPECT_EQ(shown().back(), "File created: " + inData.string());
        ASSERT_TRUE(fs::is_regular_file(inData));
        EXPECT_GT(fs::file_size(inData), 0u);
        EXPECT_EQ(names(program.path), std::vector<std::string>{"Reference.hse"});
        EXPECT_EQ(added(), std::vector<std::string>{c.file});
        fs::remove(inData);

        // A house of the user's own: beside it.
        doc.SetPathName((home / "houses" / "Reference.hse").string());
        dvhost.boxes.h.shown.clear();
        (doc.*c.command)();
        const fs::path beside = home / "houses" / c.file;
        ASSERT_FALSE(shown().empty());
        EXPECT_EQ(shown().back(), "File created: " + beside.string());
        EXPECT_TRUE(fs::is_regular_file(beside));
        EXPECT_EQ(names(home / "houses"), (std::vector<std::string>{c.file, "Reference.hse"}));
        EXPECT_EQ(added(), std::vector<std::string>{});
        fs::remove(beside);
    }
    // The standard's export, then the rating export: both files stay, each
    // whole.
    doc.SetPathName((home / "houses" / "Reference.hse").string());
    for (const Case& c : cases) {
        doc.m_programMode = static_cast<std::int16_t>(c.mode);
        (doc.*c.command)();
    }
    EXPECT_EQ(names(home / "houses"),
              (std::vector<std::string>{"Reference-rating.TSV", "Reference.TSV", "Reference.hse"}));
    const std::string standard = read_file(home / "houses" / "Reference.TSV");
    const std::string rating = read_file(home / "houses" / "Reference-rating.TSV");
    EXPECT_FALSE(standard.empty());
    EXPECT_FALSE(rating.empty());
    EXPECT_NE(standard, rating);
    EXPECT_EQ(standard.back(), '\n');
    EXPECT_EQ(rating.back(), '\n');
    fs::remove(home / "houses" / "Reference.TSV");
    fs::remove(home / "houses" / "Reference-rating.TSV");
    // No working folder can be made: nothing is exported, and the message
    // says why.
    dataFolder = (home / "missing").string() + "/";
    doc.m_programMode = 1;
    doc.SetPathName((program.path / "Reference.hse").string());
    dvhost.boxes.h.shown.clear();
    doc.OnRudadExport();
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_NE(shown()[0].find("working folder"), std::string::npos) << shown()[0];
    EXPECT_EQ(names(program.path), std::vector<std::string>{"Reference.hse"});
    EXPECT_EQ(added(), std::vector<std::string>{});
}

// The rating upgrade report with the heating upgrade selected runs the
// house with every other upgrade first (exported with kind 8 off) and
// reads that run's "<stem>h.Txt" beside the pair; the heating upgrade is
// selected again afterwards.
TEST_F(DesktopReports, HeatingUpgradeRunFeedsTheReportAndReselectsTheUpgrade) {
    doc.m_upgradeData.SetUpgradeSelected(8, 1);
    HouseCommandSteps& st = house_command_steps();
    std::vector<std::pair<std::string, int>> exports;  // file name, kind 8 selected while exported
    auto real = st.exportHouseFileTo;
    st.exportHouseFileTo = [&exports, real](CHouseDoc& d, const std::string& folder) {
        const std::string name = real(d, folder);
        exports.emplace_back(fs::path(name).filename().string(), d.m_upgradeData.IsUpgradeSelected(8));
        return name;
    };
    doc.DoReport(4);
    EXPECT_EQ(shown(), std::vector<std::string>{});
    ASSERT_EQ(opened.size(), 1u);  // the report read the heating run's file
    // The heating run's file was removed before the base house took its name.
    EXPECT_EQ(exports, (std::vector<std::pair<std::string, int>>{
                           {"Reference.hdf", 0}, {"Reference.hdf", 1}, {"Reference-1.hdf", 1}}));
    EXPECT_EQ(leftBehind(), std::vector<std::string>{});
    EXPECT_EQ(doc.m_upgradeData.IsUpgradeSelected(8), 1);

    // A heating run whose export fails says so, makes no report and still
    // gives the upgrade back.
    opened.clear();
    st.exportHouseFileTo = [](CHouseDoc&, const std::string&) { return std::string(); };
    doc.DoReport(4);
    EXPECT_EQ(shown(), std::vector<std::string>{"INTERNAL ERROR: DoReport - ExportHouse failed during heating upgrade run!"});
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(leftBehind(), std::vector<std::string>{});
    EXPECT_EQ(doc.m_upgradeData.IsUpgradeSelected(8), 1);
}

// A kind whose template has no generator in this program, and a template
// that cannot be read, each give a message and no report.
TEST_F(DesktopReports, UnknownTemplateOrUnreadableTemplateMakesNoReport) {
    EXPECT_EQ(app::MakeHouseReport(std::string(RUVOVAR_TEST_DATA) + "/Reports/T-Nothing.htm", 3), nullptr);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_NE(shown()[0].find("T-Nothing.htm"), std::string::npos);
    // The rating template asked for as a basic report is not a basic report.
    EXPECT_EQ(app::MakeHouseReport(std::string(RUVOVAR_TEST_DATA) + "/Reports/T-Davevoroz.htm", 1), nullptr);
    EXPECT_EQ(shown().size(), 2u);
    // A template missing from the folder given is read from the bundled
    // ones; missing from both, it is said and nothing is made.
    const fs::path nowhere = home / "nowhere";
    EXPECT_NE(app::MakeHouseReport((nowhere / "T-Basic.htm").string(), 1), nullptr);
    EXPECT_NE(app::MakeComparisonReport((nowhere / "T-CompReport.htm").string()), nullptr);
    EXPECT_EQ(shown().size(), 2u);
    const auto program = qor::FILNAM.HOMEDIR;
    qor::FILNAM.HOMEDIR = rt::to_stored_path(nowhere.string());
    EXPECT_EQ(app::MakeHouseReport((nowhere / "T-Basic.htm").string(), 1), nullptr);
    EXPECT_EQ(app::MakeComparisonReport((nowhere / "T-CompReport.htm").string()), nullptr);
    qor::FILNAM.HOMEDIR = program;
    ASSERT_EQ(shown().size(), 4u);
    EXPECT_NE(shown()[2].find("T-Basic.htm cannot be read"), std::string::npos) << shown()[2];
}

// The main frame's full house report (after the core's full text report)
// and its comparison report through the generators.
TEST_F(DesktopReports, FullHouseAndComparisonReportsOfTheCalculatedHouse) {
    house_command_steps().settings = [this] {
        CommandSettings c;
        c.calcDoc = true;
        c.dataFolder = home.string() + "/";
        return c;
    };
    ASSERT_EQ(PrintFullHouseReport(app::program_bridge(), doc), 1);
    app::frame_command_steps().fullHouseReport();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].path, (home / "Reports" / "Reference-full.htm").string());
    EXPECT_EQ(opened[0].title, "Full House Report");
    EXPECT_EQ(opened[0].margins[0], 0.75f);
    // No header or footer of its own: the report view's own.
    EXPECT_EQ(opened[0].header, "&w&b&d");
    const std::string full = read_file(opened[0].path);
    EXPECT_NE(full.find("Reference"), std::string::npos);

    // Two columns, the house and itself as upgraded, through the frame's
    // generator (the stand-in wrote a bare table).
    std::unique_ptr<app::IComparisonReport> cmp =
        app::frame_command_steps().makeComparisonReport(std::string(RUVOVAR_TEST_DATA) + "/T-CompReport.htm");
    ASSERT_NE(cmp, nullptr);
    cmp->WriteSummary();
    CResultSet set;
    ASSERT_EQ(app::program_bridge().Calculate(doc, 0, 0), 1);
    doc.CaptureResults(set);
    cmp->AddHouseColumn(doc, set, "Reference");
    cmp->AddHouseColumn(doc, set, "Reference-U");
    cmp->WriteTable();
    const std::string out = cmp->GenerateReport(home.string() + "/QORCReport.htm");
    EXPECT_EQ(out, (home / "Reports" / "QORCReport.htm").string());
    const std::string page = read_file(out);
    EXPECT_NE(page.find("Reference-U"), std::string::npos);
    EXPECT_NE(page.find("charset"), std::string::npos);
}

// The report steps read the active house document.
TEST_F(DesktopReports, ReportStepsReadTheActiveHouseDocument) {
    const MurbHouseInfo i = CurrentMurbHouseInfo();
    EXPECT_EQ(i.doc, &doc);
    EXPECT_EQ(i.house, doc.GetHouseData());
    EXPECT_EQ(i.modeWord, 2);
    EXPECT_FALSE(i.isMurb);
    EXPECT_EQ(i.pathName, (home / "Reference.hse").string());
    makeMultiUnit(doc);
    EXPECT_TRUE(CurrentMurbHouseInfo().isMurb);
    // Without a house document the record is empty.
    ResetModelContext();
    EXPECT_EQ(CurrentMurbHouseInfo().doc, nullptr);
    EXPECT_EQ(report_text_file(0), std::string(RUVOVAR_TEST_DATA) + "/StdLibs/ReportText.rpl");
}

// The multi-unit building calculated unit by unit through the house
// window's command, then its technical report through the main frame.
TEST_F(DesktopReports, MultiUnitTechnicalReportOfATwoUnitBuilding) {
    makeMultiUnit(doc);
    CResultSet results;
    ASSERT_EQ(PrintFullHouseReportMurb(app::program_bridge(), doc, results, 1, 0), 1);
    app::report_steps().showMurbReport(results);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].path, (home / "Reports" / "Reference-murb-technical.htm").string());
    EXPECT_EQ(opened[0].title, "MURB Technical Report");
    EXPECT_EQ(opened[0].footer, "&bPage &p of &P");
    EXPECT_EQ(opened[0].header.rfind("Ruvovar Version ", 0), 0u);
    const std::string page = read_file(opened[0].path);
    EXPECT_NE(page.find("Unit A"), std::string::npos);
    EXPECT_NE(page.find("Unit B"), std::string::npos);
    EXPECT_NE(page.find((home / "Reference.hse").string()), std::string::npos);
}

// The bundled two-unit building is priced with the bundled library's
// Ontario rates.  Natural gas (Enbridge, a customer charge of $25.00 a
// month and $0.450 a cubic metre, 0.0268392 m3 a MJ) is bought by the
// building (its central water heater) and by unit A (its own furnace):
// 2 x 12 x 25.00 plus 0.450 a cubic metre of all the gas.
TEST_F(DesktopReports, TheBundledTwoUnitBuildingHasItsFuelCosts) {
    CHouseDoc two;
    ModelContext c;
    c.activeDocument = &two;
    SetModelContext(c);
    ASSERT_TRUE(two.LoadHouseFile(RUVOVAR_TEST_DATA "/TwoUnit.hse")) << two.GetLastError();
    two.SetPathName(RUVOVAR_TEST_DATA "/TwoUnit.hse");
    ASSERT_TRUE(two.IsMURB());
    const int n = GetMurbIterationCount(two);
    CResultSet** runs = CHouseDoc::CreateResultSets(n);
    CResultSet set;
    const int ok = CalculateMurb(app::program_bridge(), two, runs);
    if (ok) CHouseDoc::BuildResultSet(&two, runs, &set);
    CHouseDoc::DeleteResultSets(runs, n);
    ASSERT_EQ(ok, 1);
    EXPECT_EQ(shown(), std::vector<std::string>{});
    const float gasMJ = set.m_fuelEnergy[2];
    ASSERT_GT(gasMJ, 1000.0f);
    EXPECT_GT(set.m_fuelEnergy[0], 1000.0f) << "electricity";
    EXPECT_GT(set.m_annualCostC[0], 12 * 38.00f) << "electricity: at least the customer charge";
    const float gas = 2 * 12 * 25.00f + 0.450f * 0.0268392f * gasMJ;
    EXPECT_NEAR(set.m_annualCostC[1], gas, 0.05f) << gasMJ;
    // The building's water heater burns gas: its energy is no electricity.
    EXPECT_GT(set.m_hotWaterFossil, 1000.0f);
    EXPECT_EQ(set.m_hotWaterElectric, 0.0f);
    // The building's own account is that water heater's gas alone (unit A
    // pays for its furnace's).
    EXPECT_NEAR(set.m_houseAnnualCost[1], 12 * 25.00f + 0.450f * 0.0268392f * set.m_hotWaterFossil, 0.05f);
    EXPECT_EQ(set.m_annualCostC[2], 0.0f) << "no propane";
    EXPECT_EQ(set.m_annualCostC[3], 0.0f) << "no oil";
}

// The command line's multi-unit technical report of a house file.
TEST_F(DesktopReports, CommandLineMultiUnitTechnicalReport) {
    makeMultiUnit(doc);
    const std::string murb = (home / "TwoUnits.hse").string();
    ASSERT_TRUE(doc.OnSaveDocument(murb));
    const fs::path out = home / "cli";
    fs::create_directories(out);
    // Standard output only; the messages are written after it.
    auto run = [&](const std::string& house, std::string& text) {
        const std::string cmd = "'" + std::string(RUVOVAR_BINARY) + "' --data '" RUVOVAR_TEST_DATA "' --user-data '" +
                                out.string() + "' --report murb-technical --report-of '" + house + "' 2>'" +
                                (out / "messages.txt").string() + "'";
        std::FILE* p = ::popen(cmd.c_str(), "r");
        char buf[4096];
        text.clear();
        for (std::size_t n; p && (n = std::fread(buf, 1, sizeof buf, p)) > 0;) text.append(buf, n);
        const int s = p ? ::pclose(p) : -1;
        return WIFEXITED(s) ? WEXITSTATUS(s) : -1;
    };
    std::string text;
    ASSERT_EQ(run(murb, text), 0) << text;
    // The report is named after its house and kind.
    const fs::path written = out / "Reports" / (fs::path(murb).stem().string() + "-murb-technical.htm");
    EXPECT_EQ(text, written.string() + "\n");
    const std::string page = read_file(written);
    EXPECT_NE(page.find("Unit B"), std::string::npos);
    // A house of one unit has no multi-unit report.
    EXPECT_EQ(run((home / "Reference.hse").string(), text), 1);
    EXPECT_EQ(text, "");
    const std::string why = read_file(out / "messages.txt");
    EXPECT_NE(why.find("not a multi-unit house"), std::string::npos) << why;
}

// Each report kind, the heating upgrade run of the rating upgrade report
// among them: the home report files, SCHEMA.INI and the pass file of its
// run stay in the run's working folder, which goes with them; the page's
// pictures lie beside it under the names it links them by.
TEST_F(DesktopReports, AReportRunLeavesOnlyTheReportAndWhatItShows) {
    // The core's settings and text report, which it keeps in the data
    // folder, aside.
    const auto files = [this] {
        std::vector<std::string> out;
        for (const std::string& e : entries())
            if (e != "CONFIG.QOR" && e != "Browse.Rpt") out.push_back(e);
        return out;
    };
    ASSERT_EQ(files(), std::vector<std::string>{"Reference.hse"});
    doc.m_upgradeData.SetUpgradeSelected(8, 1);  // the rating upgrade report's heating run
    for (int kind = 1; kind <= 6; ++kind) {
        SCOPED_TRACE(kind);
        opened.clear();
        doc.DoReport(kind);
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(files(), std::vector<std::string>{"Reference.hse"});
        const std::string page = read_file(opened[0].path);
        static const std::regex src("src=\"([^\"]*)\"");
        int links = 0;
        for (auto it = std::sregex_iterator(page.begin(), page.end(), src); it != std::sregex_iterator(); ++it) {
            const std::string link = (*it)[1].str();
            ++links;
            EXPECT_EQ(link.find('/'), std::string::npos) << link;
            EXPECT_TRUE(fs::is_regular_file(fs::path(opened[0].path).parent_path() / link)) << link;
        }
        EXPECT_GT(links, 0);
    }
}

// The page of a simulation's annual summary: one row a result (its path,
// statistic, value and unit as the simulator wrote them), the house's name
// written as text; a folder without a summary gives none.
TEST(SimulationSummary, PageRowsAreTheSummaryLines) {
    const fs::path dir = fs::temp_directory_path() / ("ruvovar_summary_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    EXPECT_EQ(app::SimulationSummaryPage(dir.string() + "/", "House"), "");
    std::ofstream(dir / "out.summary") << "building/all_zones/supplied_energy/cooling::AnnualTotal 0.000000 (GJ)\r\n"
                                       << "building/all_zones/supplied_energy/heating::AnnualTotal 62.650000 (GJ)\n"
                                       << "\n";
    const std::string page = app::SimulationSummaryPage(dir.string() + "/", "A<B");
    ASSERT_EQ(page, (dir / "summary_report.html").string());
    std::ifstream in(page);
    const std::string html((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(html.find("<h1>Simulation results of A&lt;B</h1>"), std::string::npos) << html;
    for (const char* row : {"<tr><td>building/all_zones/supplied_energy/cooling</td><td>AnnualTotal</td>"
                            "<td align=\"right\">0.000000</td><td>GJ</td></tr>",
                            "<tr><td>building/all_zones/supplied_energy/heating</td><td>AnnualTotal</td>"
                            "<td align=\"right\">62.650000</td><td>GJ</td></tr>"})
        EXPECT_NE(html.find(row), std::string::npos) << row << "\n" << html;
    fs::remove_all(dir);
}

}  // namespace
