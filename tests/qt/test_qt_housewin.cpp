// The house window through the desktop host, offscreen: a wall renamed in
// the Qt tree and the walls' height changed through the grid's column
// header reach the house, and hold after a save and a reopen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <unistd.h>

#include "app/child_frame.h"
#include "app/doc_manager.h"
#include "docview/dialog.h"
#include "app/main_frame.h"
#include "app/program_parts.h"
#include "app/ruvovar_app.h"
#include "app/summary_view.h"
#include "bridge/core_bridge.h"
#include "doc/doc_env.h"
#include "doc/house_doc.h"
#include "docview/host.h"
#include "docview/resources.h"
#include "model/envelope_data.h"
#include "qor/blocks.h"
#include "qor/blocks/rawdat.h"
#include "qthost/qthost.h"
#include "qor/blocks/all.h"
#include "qt_fixture.h"

namespace {

namespace fs = std::filesystem;

QTreeWidgetItem* find_item(QTreeWidget* tw, const QString& text) {
    for (QTreeWidgetItemIterator it(tw); *it; ++it)
        if ((*it)->text(0) == text) return *it;
    return nullptr;
}

TEST(HouseWindowDesktop, RenamedWallAndBulkHeightHoldAfterSaveAndReopen) {
    dv::ScopedHost host;
    qor::reset_all_blocks();
    ASSERT_NO_FATAL_FAILURE(qt_test::LoadDesktopResources(qt_test::Strings::Document));
    const fs::path root = fs::temp_directory_path() / ("ruvovar_qt_house_" + std::to_string(::getpid()));
    fs::create_directories(root / "program");
    fs::create_directories(root / "user");
    qt_test::ProgramParts parts;
    BridgeCoreCalls& c = bridge_core_calls();
    c.bootit = [](rt::int32& st) { st = 1; };
    c.newhse = [] {};
    c.wthand = [](rt::int32, rt::int32&) {};
    c.lodwth = [](rt::int32, rt::int32& st) { st = 0; };
    set_new_house_dialog_step([](NewHouseOptions& o) {
        o.walls = 3;
        return true;
    });
    {
        app::CRuvovarApp a;
        a.SetFolders((root / "program").string() + "/", (root / "user").string() + "/");
        a.m_bootStep = [](const std::string&) { return 1; };
        a.m_startOptions.splash = false;
        a.m_weatherDirectoryStep = [] {};
        a.m_preferStep = [] {};
        a.m_configStep = [](int) {};
        ASSERT_TRUE(a.InitInstance());
        auto* doc = dynamic_cast<CHouseDoc*>(a.m_pHouseDocTemplate->OpenDocumentFile("", a.GetMainFrame()));
        ASSERT_NE(doc, nullptr);
        auto* child = dynamic_cast<app::CChildFrame*>(a.GetMainFrame()->MDIGetActive());
        ASSERT_NE(child, nullptr);
        child->SendCommand(app::ID_HIERARCHY_MODE);
        qthost::FrameWidget fw(child);
        qthost::refresh_all();

        // The tree: the first wall renamed in place.
        QTreeWidget* houseTree = nullptr;
        for (QTreeWidget* tw : fw.findChildren<QTreeWidget*>())
            if (tw->isHeaderHidden()) houseTree = tw;
        ASSERT_NE(houseTree, nullptr);
        QTreeWidgetItem* wall = find_item(houseTree, QString::fromStdString(std::string(DocString(2853)) + " - 1"));
        ASSERT_NE(wall, nullptr);
        // Each component kind shows its picture.
        for (QTreeWidgetItemIterator it(houseTree); *it; ++it) EXPECT_FALSE((*it)->icon(0).isNull()) << (*it)->text(0).toStdString();
        wall->setText(0, "North wall");
        qthost::refresh_all();
        const std::string path = (root / "user" / "house.hse").string();
        ASSERT_TRUE(doc->OnSaveDocument(path));
        {
            CHouseDoc again;
            ASSERT_TRUE(again.LoadHouseFile(path));
            int named = 0;
            for (int i = 0; i < again.m_objectList.GetSize(); ++i)
                named += again.m_objectList.GetAt(i)->m_name == "North wall";
            EXPECT_EQ(named, 1);
        }

        // Summary mode: the walls chosen in the kind list, the height
        // column's header clicked, 2.6 entered.
        child->SendCommand(app::ID_SUMMARY_MODE);
        qthost::refresh_all();
        QTreeWidget* kinds = nullptr;
        for (QTreeWidget* tw : fw.findChildren<QTreeWidget*>())
            if (tw->isHeaderHidden() && tw->topLevelItemCount() == 9) kinds = tw;
        ASSERT_NE(kinds, nullptr);
        kinds->setCurrentItem(find_item(kinds, QString::fromStdString(std::string(DocString(2880)))));
        qthost::refresh_all();
        QTreeWidget* grid = nullptr;
        for (QTreeWidget* tw : fw.findChildren<QTreeWidget*>())
            if (!tw->isHeaderHidden() && tw->columnCount() == 7 && tw->isVisibleTo(&fw)) grid = tw;
        ASSERT_NE(grid, nullptr);
        ASSERT_EQ(grid->topLevelItemCount(), 3 + 3);
        host.h.modal_scripts.push_back([](dv::CDialog& d) {
            d.SetDlgItemText(app::IDC_GLOBAL_CHANGE_EDIT, "2.6");
            d.OnOK();
            return dv::IDOK;
        });
        const int runs = host.h.modal_runs;
        emit grid->header()->sectionClicked(3);
        qthost::refresh_all();
        EXPECT_EQ(host.h.modal_runs, runs + 1);  // the global change dialog, once
        ASSERT_TRUE(doc->OnSaveDocument(path));
        CHouseDoc again;
        ASSERT_TRUE(again.LoadHouseFile(path));
        int walls = 0;
        for (int i = 0; i < again.m_objectList.GetSize(); ++i)
            if (auto* w = again.m_objectList.GetAt(i)->GetDataAs<CWallData>();
                w && !again.m_objectList.GetAt(i)->IsDeleted()) {
                ++walls;
                EXPECT_FLOAT_EQ(w->m_height, 2.6f);
                EXPECT_FLOAT_EQ(w->m_area, 2.6f * w->m_perimeter);
            }
        EXPECT_EQ(walls, 3);
        a.ExitInstance();
    }
    std::error_code ec;
    fs::remove_all(root, ec);
}

// The bundled reference house opened in the desktop with the real core:
// its upgrade report command (no print-option dialog) writes the report
// through the report generator into the user's reports folder, and the
// report window shows it (the screenshot is looked at by a person).
TEST(HouseWindowDesktop, ReferenceHouseUpgradeReportCommandWritesAndShowsTheReport) {
    dv::ScopedHost host;
    qor::reset_all_blocks();
    ASSERT_NO_FATAL_FAILURE(qt_test::LoadDesktopResources(qt_test::Strings::Document));
    const fs::path root = fs::temp_directory_path() / ("ruvovar_qt_report_" + std::to_string(::getpid()));
    fs::create_directories(root / "user");
    qt_test::ProgramParts parts;
    const fs::path shots = fs::current_path() / "screens";
    fs::create_directories(shots);
    {
        app::CRuvovarApp a;
        a.SetFolders(std::string(RUVOVAR_DATA) + "/", (root / "user").string() + "/");
        a.m_startOptions.splash = false;
        a.m_preferStep = [] {};
        ASSERT_TRUE(a.InitInstance());
        ASSERT_EQ(a.m_bCoreBooted, 1);
        auto* doc = dynamic_cast<CHouseDoc*>(
            a.m_pHouseDocTemplate->OpenDocumentFile(std::string(RUVOVAR_DATA) + "/Reference.hse", a.GetMainFrame()));
        ASSERT_NE(doc, nullptr);
        auto* child = dynamic_cast<app::CChildFrame*>(a.GetMainFrame()->MDIGetActive());
        ASSERT_NE(child, nullptr);
        qthost::FrameWidget fw(child);
        qthost::refresh_all();
        host.boxes.h.shown.clear();
        ASSERT_TRUE(child->SendCommand(11003));
        // No message of the report run (the code library's and the core's
        // missing wall list are not the report's).
        for (const auto& m : host.boxes.h.shown)
            EXPECT_TRUE(m.text.find("Report") == std::string::npos && m.text.find("INTERNAL ERROR") == std::string::npos)
                << m.text;
        const fs::path written = root / "user" / "Reports" / "Reference-upgrade.htm";
        ASSERT_EQ(doc->m_lastCommandFile, written.string());
        std::ifstream in(written);
        std::stringstream page;
        page << in.rdbuf();
        EXPECT_NE(page.str().find("<title>Energy upgrade report</title>"), std::string::npos);
        // Nothing of the command's house data files is left beside the house.
        for (const auto& e : fs::directory_iterator(root / "user")) EXPECT_NE(e.path().extension(), ".hdf");

        qthost::ReportWindow win(written.string());
        win.resize(900, 1000);
        win.show();
        QApplication::processEvents();
        const QImage img = win.grab().toImage();
        ASSERT_TRUE(img.save(QString::fromStdString((shots / "housereport.en.png").string()), "PNG"));
        std::set<QRgb> colours;
        for (int y = 0; y < img.height(); y += 3)
            for (int x = 0; x < img.width(); x += 3) colours.insert(img.pixel(x, y));
        EXPECT_GT(colours.size(), 8u);
        a.ExitInstance();
    }
    std::error_code ec;
    fs::remove_all(root, ec);
}

}  // namespace
