// The files of the desktop's report runs: the house document's report
// command of each kind, on the bundled reference house with the real core,
// leaves nothing in the user's data folder but the report, its charts and
// the pictures it shows, each linked by its name beside the page.  Only the
// print-option dialogs are answered by the test.
#include <algorithm>
#include <regex>

#include "app/child_frame.h"
#include "app/frame_commands.h"
#include "app/program_parts.h"
#include "app/report_parts.h"
#include "bridge/core_bridge.h"
#include "core_test.h"
#include "doc/doc_env.h"
#include "doc/house_commands.h"
#include "doc/house_core_transfer.h"
#include "doc/house_doc.h"
#include "docview/host.h"
#include "docview/resources.h"
#include "model/model_context.h"
#include "qor/core.h"

namespace {

namespace fs = std::filesystem;
using coretest::read_file;

class DesktopReportFiles : public coretest::CoreTest {
protected:
    dv::ScopedHost dvhost;
    fs::path home;  // the user's data folder
    CHouseDoc doc;
    std::vector<std::string> opened;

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
        st.ratingPrintDialog = [](int, int& form, int& second) {
            form = 0, second = 0;
            return true;
        };
        st.openReport = [this](const std::string& path, const std::string&, const float*, const std::string&,
                               const std::string&) { opened.push_back(path); };
        fs::copy_file(fs::path(RUVOVAR_TEST_DATA) / "Reference.hse", home / "Reference.hse");
        ModelContext c;
        c.activeDocument = &doc;
        SetModelContext(c);
        ASSERT_TRUE(doc.LoadHouseFile((home / "Reference.hse").string()));
        doc.SetPathName((home / "Reference.hse").string());
        doc.SetTitle("Reference.hse");
        doc.m_programMode = 2;
    }
    void TearDown() override {
        ResetModelContext();
        reset_house_command_steps();
        app::reset_frame_command_steps();
        app::reset_report_steps();
        reset_doc_settings();
        qor::reset_core_steps();
        app::program_bridge_host().SetCoreBooted(false);
        reset_doc_steps();
        dv::reset_resources();
        CoreTest::TearDown();
    }
    // The user's data folder's entries but the reports folder and the
    // settings and text report the core keeps there.
    std::vector<std::string> entries() const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(home)) {
            const std::string n = e.path().filename().string();
            if (n != "Reports" && n != "CONFIG.QOR" && n != "Browse.Rpt") out.push_back(n);
        }
        std::sort(out.begin(), out.end());
        return out;
    }
};

// Each report kind, the heating upgrade run of the rating upgrade report
// among them: the home report files, SCHEMA.INI and the pass file of its
// run stay in the run's working folder, which goes with them; the page's
// pictures lie beside it under the names it links them by.
TEST_F(DesktopReportFiles, AReportRunLeavesOnlyTheReportAndWhatItShows) {
    const std::vector<std::string> before = entries();
    ASSERT_EQ(before, std::vector<std::string>{"Reference.hse"});
    doc.m_upgradeData.SetUpgradeSelected(8, 1);  // the rating upgrade report's heating run
    for (int kind = 1; kind <= 6; ++kind) {
        SCOPED_TRACE(kind);
        opened.clear();
        doc.DoReport(kind);
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(entries(), before);
        const std::string page = read_file(opened[0]);
        static const std::regex src("src=\"([^\"]*)\"");
        int links = 0;
        for (auto it = std::sregex_iterator(page.begin(), page.end(), src); it != std::sregex_iterator(); ++it) {
            const std::string link = (*it)[1].str();
            ++links;
            EXPECT_EQ(link.find('/'), std::string::npos) << link;
            EXPECT_TRUE(fs::is_regular_file(fs::path(opened[0]).parent_path() / link)) << link;
        }
        EXPECT_GT(links, 0);
    }
}

}  // namespace
