// The house window through the desktop host, offscreen: a wall renamed in
// the Qt tree and the walls' height changed through the grid's column
// header reach the house, and hold after a save and a reopen.
#include "qt_test_common.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <unistd.h>

#include "app/child_frame.h"
#include "app/hse_tree_view.h"
#include "controls/prop_sheet_view.h"
#include "editors/window_page.h"
#include "model/house_object.h"
#include "controls/doc_manager.h"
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

QTreeWidgetItem* find_tree_item(QTreeWidget* tw, const QString& text) {
    for (QTreeWidgetItemIterator it(tw); *it; ++it)
        if ((*it)->text(0) == text) return *it;
    return nullptr;
}

// The program's resources and the house texts in English, the core's
// blocks cleared.
void load_house_resources() {
    qor::reset_all_blocks();
    qt_test::LoadDesktopResources(qt_test::Strings::Document);
}

// What the house window tests installed goes; their folder too.
void reset_house_steps(const fs::path& root) {
    app::reset_house_window_steps();
    reset_bridge_core_calls();
    reset_doc_steps();
    app::reset_document_types();
    dv::reset_resources();
    std::error_code ec;
    fs::remove_all(root, ec);
}

// The house window on a house made by the new-house dialog, with the core
// calls that a new house makes answered without a core.
class HouseWindowFakeCore : public ::testing::Test {
protected:
    void SetUp() override {
        load_house_resources();
        if (HasFatalFailure()) return;
        root = fs::temp_directory_path() / ("ruvovar_qt_house_" + std::to_string(::getpid()));
        fs::create_directories(root / "program");
        fs::create_directories(root / "user");
        app::reset_document_types();
        app::install_program_parts();
        reset_bridge_core_calls();
        BridgeCoreCalls& c = bridge_core_calls();
        c.bootit = [](rt::int32& st) { st = 1; };
        c.newhse = [] {};
        c.wthand = [](rt::int32, rt::int32&) {};
        c.lodwth = [](rt::int32, rt::int32& st) { st = 0; };
    }
    void TearDown() override {
        if (a) a->ExitInstance();
        a.reset();
        reset_house_steps(root);
    }
    // The program started and a new house of that many walls (and windows,
    // else the dialog's number) opened in its window, in hierarchy mode.
    void OpenNewHouse(int walls, int windows = -1) {
        set_new_house_dialog_step([walls, windows](NewHouseOptions& o) {
            o.walls = walls;
            if (windows >= 0) o.windows = windows;
            return true;
        });
        a = std::make_unique<app::CRuvovarApp>();
        a->SetFolders((root / "program").string() + "/", (root / "user").string() + "/");
        a->m_bootStep = [](const std::string&) { return 1; };
        a->m_startOptions.splash = false;
        a->m_weatherDirectoryStep = [] {};
        a->m_preferStep = [] {};
        a->m_configStep = [](int) {};
        ASSERT_TRUE(a->InitInstance());
        doc = dynamic_cast<CHouseDoc*>(a->m_pHouseDocTemplate->OpenDocumentFile("", a->GetMainFrame()));
        ASSERT_NE(doc, nullptr);
        child = dynamic_cast<app::CChildFrame*>(a->GetMainFrame()->MDIGetActive());
        ASSERT_NE(child, nullptr);
        child->SendCommand(app::ID_HIERARCHY_MODE);
    }
    dv::ScopedHost host;
    fs::path root;
    std::unique_ptr<app::CRuvovarApp> a;
    CHouseDoc* doc = nullptr;
    app::CChildFrame* child = nullptr;
};

TEST_F(HouseWindowFakeCore, RenamedWallAndBulkHeightHoldAfterSaveAndReopen) {
    OpenNewHouse(3);
    if (HasFatalFailure()) return;
    qthost::FrameWidget fw(child);
    qthost::refresh_all();

    // The tree: the first wall renamed in place.
    QTreeWidget* houseTree = nullptr;
    for (QTreeWidget* tw : fw.findChildren<QTreeWidget*>())
        if (tw->isHeaderHidden()) houseTree = tw;
    ASSERT_NE(houseTree, nullptr);
    QTreeWidgetItem* wall = find_tree_item(houseTree, QString::fromStdString(std::string(DocString(2853)) + " - 1"));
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
    kinds->setCurrentItem(find_tree_item(kinds, QString::fromStdString(std::string(DocString(2880)))));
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
}

// A house window too low for its window editor: the editor's view scrolls
// (the framework's scroll position follows the bar) down to its Cancel,
// which a click reaches (the number typed is dropped); the tree pane opens
// wide enough for its longest label, and its border is dragged.
TEST_F(HouseWindowFakeCore, EditorScrollsToItsCancelAndTheTreePaneFitsAndDrags) {
    OpenNewHouse(1, 1);
    if (HasFatalFailure()) return;
    child->MoveWindow(dv::CRect(0, 0, 900, 400));
    child->OnSize(0, 900, 400);
    auto* tree = dynamic_cast<app::CHseTreeView*>(child->GetTreeView());
    ASSERT_NE(tree, nullptr);
    for (int i = 0; i < doc->m_objectList.GetSize(); ++i)
        if (doc->m_objectList.GetAt(i)->m_type == kTypeWindow)
            tree->m_tree.SelectItem(tree->FindItemById(tree->m_tree.GetRootItem(), doc->m_objectList.GetAt(i)->m_id));
    const long treeWidth = child->GetTreeView()->GetRect().Width();
    qthost::FrameWidget fw(child);
    fw.show();
    qthost::refresh_all();
    QApplication::processEvents();

    // The tree pane widened at its first show: no label needs the
    // sideways bar.
    QTreeWidget* houseTree = nullptr;
    for (QTreeWidget* tw : fw.findChildren<QTreeWidget*>())
        if (tw->isHeaderHidden()) houseTree = tw;
    ASSERT_NE(houseTree, nullptr);
    EXPECT_GT(child->GetTreeView()->GetRect().Width(), treeWidth);
    EXPECT_EQ(houseTree->horizontalScrollBar()->maximum(), 0);
    for (QTreeWidgetItemIterator it(houseTree); *it; ++it)
        EXPECT_LE(houseTree->visualItemRect(*it).left() + houseTree->fontMetrics().horizontalAdvance((*it)->text(0)),
                  houseTree->viewport()->width())
            << (*it)->text(0).toStdString();

    // The editor: its Cancel is below the view's bottom until the bar
    // is dragged down.
    auto* view = dynamic_cast<app::CPropSheetView*>(child->GetSheetView());
    ASSERT_NE(view, nullptr);
    auto* page = dynamic_cast<CWindowPage*>(view->GetActivePage());
    ASSERT_NE(page, nullptr);
    QPushButton* cancel = nullptr;
    QLineEdit* count = nullptr;
    for (QWidget* w : fw.findChildren<QWidget*>()) {
        dv::CWnd* ctl = qthost::WindowWidget::controlOf(w);
        if (ctl && ctl->GetDlgCtrlID() == dv::IDCANCEL && ctl->GetParent() == &view->m_sheet)
            cancel = dynamic_cast<QPushButton*>(w);
        if (ctl && ctl->GetDlgCtrlID() == CWindowPage::IDC_COUNT && ctl->GetParent() == page) count = dynamic_cast<QLineEdit*>(w);
    }
    ASSERT_TRUE(cancel && count);
    // The view's scroll area: the outermost one around the button.
    QScrollArea* area = nullptr;
    for (QWidget* p = cancel->parentWidget(); p; p = p->parentWidget())
        if (auto* sa = dynamic_cast<QScrollArea*>(p)) area = sa;
    ASSERT_NE(area, nullptr);
    ASSERT_TRUE(area->verticalScrollBar()->isVisible());
    auto inSight = [&] {
        const QPoint mid = cancel->mapTo(area->viewport(), cancel->rect().center());
        return area->viewport()->rect().contains(mid);
    };
    EXPECT_FALSE(inSight());
    const std::string was = page->GetDlgItem(CWindowPage::IDC_COUNT)->GetWindowText();
    count->setFocus();
    count->end(false);
    QTest::keyClicks(count, "7");
    qthost::refresh_all();
    ASSERT_EQ(page->GetDlgItem(CWindowPage::IDC_COUNT)->GetWindowText(), was + "7");
    area->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
    QApplication::processEvents();
    EXPECT_GT(view->GetScrollPosition().y, 0);  // the framework's view follows the bar
    ASSERT_TRUE(inSight());
    QTest::mouseClick(cancel, Qt::LeftButton);
    qthost::refresh_all();
    EXPECT_EQ(page->GetDlgItem(CWindowPage::IDC_COUNT)->GetWindowText(), was);
    EXPECT_EQ(count->text().toStdString(), was);

    // The tree pane's border dragged 60 pixels to the right.
    auto* handle = fw.findChild<QWidget*>(QStringLiteral("colsplit0"));
    ASSERT_NE(handle, nullptr);
    const long before = child->GetTreeView()->GetRect().Width();
    // (The handle follows the border: each point is taken from where
    // the press was.)
    const QPoint from = handle->mapToGlobal(handle->rect().center());
    QTest::mousePress(handle, Qt::LeftButton, {}, handle->mapFromGlobal(from));
    QTest::mouseMove(handle, handle->mapFromGlobal(from + QPoint(30, 0)));
    QTest::mouseMove(handle, handle->mapFromGlobal(from + QPoint(60, 0)));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, handle->mapFromGlobal(from + QPoint(60, 0)));
    qthost::refresh_all();
    EXPECT_EQ(child->GetTreeView()->GetRect().Width(), before + 60);
    EXPECT_EQ(child->GetSheetView()->GetRect().left, before + 60);

    // A pane lower than the sheet's least size but tall enough for the
    // editor's last control (its Cancel) shows no vertical bar.
    const int lowest = cancel->mapTo(area->widget(), cancel->rect().bottomLeft()).y();
    const long fits = lowest + 12 + (child->GetRect().Height() - view->GetRect().Height());
    ASSERT_LT(view->GetRect().Height() - child->GetRect().Height() + fits, 560);
    child->MoveWindow(dv::CRect(0, 0, 900, fits));
    child->OnSize(0, 900, fits);
    qthost::refresh_all();
    QApplication::processEvents();
    EXPECT_LT(view->GetRect().Height(), 560);
    EXPECT_FALSE(area->verticalScrollBar()->isVisible());
    EXPECT_TRUE(inSight());
}

// The bundled reference house opened in the desktop with the real core:
// its upgrade report command (no print-option dialog) writes the report
// through the report generator into the user's reports folder, and the
// report window shows it (the screenshot is looked at by a person).
TEST(HouseWindowDesktop, ReferenceHouseUpgradeReportCommandWritesAndShowsTheReport) {
    dv::ScopedHost host;
    load_house_resources();
    if (HasFatalFailure()) return;
    const fs::path root = fs::temp_directory_path() / ("ruvovar_qt_report_" + std::to_string(::getpid()));
    fs::create_directories(root / "user");
    app::reset_document_types();
    app::install_program_parts();
    reset_bridge_core_calls();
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
    reset_house_steps(root);
}

}  // namespace
