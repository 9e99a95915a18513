// The house window's frame: the pane modes, the sheet pane swap, the
// upgrade row and the sizes kept in the settings, the title and the core's
// mode, the report commands; and the check and progress dialogs.
#include "test_common.h"

#include "controls/prop_sheet_view.h"
#include "controls/services.h"
#include "editors/component_sheets.h"
#include "editors/house_page1.h"
#include "model/house_data.h"
#include "housewin_fixture.h"
#include "rt/paths.h"
#include "docview/printing.h"

namespace {

using hwtest::HouseWindow;
using app::CChildFrame;

// A sheet view whose one page counts the applies.
class CountingPage : public app::CEditorPage {
public:
    explicit CountingPage(int& n) : app::CEditorPage(app::IDD_PROGRESS, 0), n_(n) {}
    bool OnApply() override {
        ++n_;
        return false;  // refused: the swap goes on all the same
    }
    const unsigned* GetHelpIds() const override {
        static const unsigned ids[] = {0, 0};
        return ids;
    }

private:
    int& n_;
};

TEST_F(HouseWindow, FirstHierarchyCommandRebuildsTheTreeLaterOnesOnlySetTheButtons) {
    CHouseDoc& d = open();
    CChildFrame& w = window();
    EXPECT_EQ(w.m_nPaneMode, -1);
    EXPECT_TRUE(w.m_wndToolBar.IsPressed(app::ID_HIERARCHY_MODE));
    EXPECT_EQ(w.m_wndToolBar.checkStyle.size(), 2u);
    sheets.clear();
    ASSERT_TRUE(w.SendCommand(app::ID_HIERARCHY_MODE));
    EXPECT_EQ(w.m_nPaneMode, 0);
    // Rebuilt: the root selected, the house sheet shown.
    ASSERT_FALSE(sheets.empty());
    EXPECT_EQ(sheets.back(), "CHouseSheet");
    const std::size_t shown = sheets.size();
    w.SendCommand(app::ID_HIERARCHY_MODE2);
    EXPECT_EQ(sheets.size(), shown);
    EXPECT_TRUE(w.QueryCommand(app::ID_HIERARCHY_MODE).checked);
    EXPECT_FALSE(w.QueryCommand(app::ID_SUMMARY_MODE).checked);
    (void)d;
}

TEST_F(HouseWindow, ReplacingTheSheetAppliesTheOldOneAndAlwaysReturnsOne) {
    CHouseDoc& d = open();
    int applies = 0;
    app::set_component_sheet_factory([&](const std::string& cls) -> std::unique_ptr<dv::CView> {
        if (cls != "CWallSheet") return nullptr;
        auto v = std::make_unique<app::CPropSheetView>();
        v->AddOwnedPage(new CountingPage(applies));
        return v;
    });
    CChildFrame& w = window();
    EXPECT_EQ(w.ShowInTopPane("CWallSheet"), 1);
    auto* sheet = dynamic_cast<app::CPropSheetView*>(w.GetSheetView());
    ASSERT_NE(sheet, nullptr);
    sheet->GetActivePage()->SetModified(true);
    EXPECT_EQ(w.ShowInTopPane("CBlankView"), 1);
    EXPECT_EQ(applies, 1);
    EXPECT_EQ(dynamic_cast<app::CPropSheetView*>(w.GetSheetView()), nullptr);
    EXPECT_EQ(w.GetSheetView()->GetDocument(), &d);
    EXPECT_TRUE(d.m_bAutoDelete);
}

TEST_F(HouseWindow, UpgradeRowSizesAndTheSizesTheNextWindowOpensWith) {
    open();
    CChildFrame& w = window();
    const long total = w.m_wndSplitter.GetRect().Height();
    ASSERT_GT(total, 100);
    // PANE_HEIGHT larger than both rows: the upgrade row gets half.
    a->m_nEnUpgradePaneHeight = 5000;
    w.SizeUpgradePane();
    EXPECT_EQ(w.GetUpgradeTreeView()->GetRect().Height(), total / 2);
    // Lower than 60 (a row sized while the window was small): the usual 150,
    // at most half.
    a->m_nEnUpgradePaneHeight = 25;
    w.SizeUpgradePane();
    EXPECT_EQ(w.GetUpgradeTreeView()->GetRect().Height(), std::min(150L, total / 2));
    a->m_nEnUpgradePaneHeight = 60;
    w.SizeUpgradePane();
    EXPECT_EQ(w.GetUpgradeTreeView()->GetRect().Height(), 60);
    // Hiding remembers the row's height; closing while hidden keeps it.
    w.HideUpgradePane();
    EXPECT_EQ(a->m_nEnUpgradePaneHeight, 60);
    EXPECT_EQ(w.GetUpgradeTreeView()->GetRect().Height(), 0);
    // Toggle: shown, then hidden again.
    a->m_bShowEnUpgrades = 0;
    w.SendCommand(app::ID_TOGGLE_UPGRADES);
    EXPECT_EQ(a->m_bShowEnUpgrades, 1);
    EXPECT_EQ(w.GetUpgradeTreeView()->GetRect().Height(), 60);
    w.SendCommand(app::ID_TOGGLE_UPGRADES);
    EXPECT_EQ(w.GetUpgradeTreeView()->GetRect().Height(), 0);
    // Summary mode stores the hierarchy width; a resize the window size.
    w.m_wndSplitter.SetColumnInfo(0, 210, 80);
    w.m_wndSplitter.RecalcLayout();
    w.OnSummaryMode();
    EXPECT_EQ(a->m_nSepHierarchyWidth, 210);
    w.OnSize(0, 700, 380);
    EXPECT_EQ(a->m_nWinWidth[0], 700 + 2 * CChildFrame::kFrameBorder);
    EXPECT_EQ(a->m_nWinHeight[0], 380 + 2 * CChildFrame::kFrameBorder + CChildFrame::kCaptionHeight);
    w.m_rectNormal = dv::CRect(40, 50, 740, 430);
    const long rowHeight = w.m_wndSplitter.GetRect().Height();  // the upgrade row hidden
    w.OnClose();
    EXPECT_EQ(a->m_nEnUpgradePaneHeight, 60);
    EXPECT_EQ(a->m_nSepHierarchyHeight, rowHeight);
    EXPECT_EQ(a->m_nWinX[0], 40);
    EXPECT_EQ(a->m_nWinY[0], 50);
    // The next house window opens with what was stored.
    open();
    CChildFrame& next = window();
    EXPECT_EQ(next.GetRect().left, 40);
    EXPECT_EQ(next.GetRect().Width(), a->m_nWinWidth[0]);
    EXPECT_EQ(next.GetTreeView()->GetRect().Width(), 210);
}

TEST_F(HouseWindow, TitleCarriesTheModeNameAndWindowNumberFocusBootsTheCoreInTheHousesMode) {
    CHouseDoc& d = open();
    CChildFrame& w = window();
    EXPECT_EQ(w.GetWindowText(), d.GetTitle() + " - " + std::string(d.GetAppModeName()));
    // A second window on the same house.
    a->m_pHouseDocTemplate->CreateNewFrame(&d, &frame());
    EXPECT_EQ(window(1).GetWindowText(), d.GetTitle() + " - " + std::string(d.GetAppModeName()) + ":2");
    d.m_programMode = 2;
    qor::RAWDAT.GENDES(87) = 1;
    window(0).OnSetFocus(nullptr);
    EXPECT_EQ(qor::RAWDAT.GENDES(87), 2);
    EXPECT_EQ(qor::RAWDAT.GENDES(166), 2);
    window(0).OnUpdateFrameTitle(true);
    EXPECT_EQ(window(0).GetWindowText(), d.GetTitle() + " - " + std::string(DocString(10047)) + ":1");
}

TEST_F(HouseWindow, ReportCommandsCommitEditsCallTheMainFrameAndCloseTheirProgress) {
    CHouseDoc& d = open();
    CChildFrame& w = window();
    auto& calls = app::ReportCalls();
    // Full report: hint 1000 twice, then the main frame's print and the HTML.
    w.SendCommand(app::ID_PRINT_FULL_REPORT);
    EXPECT_EQ(log.count(HINT_COMMIT_EDITS), 2);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0], "printFullReport " + d.GetTitle());
    EXPECT_EQ(calls[1], "showReport HTML");
    a->m_bReportTextFlag = 1;
    calls.clear();
    app::report_steps().printFullReport = [&](CHouseDoc&) {
        calls.push_back("print");
        return 0;  // failed: nothing shown
    };
    w.OnPrintFullReport();
    EXPECT_EQ(calls, std::vector<std::string>{"print"});
    a->m_bCalcDoc = 0;

    // Partial report: the dialog cancelled, then each bridge result.
    int maxLive = 0;
    calls.clear();
    log.hints.clear();
    w.OnPrintPartialReport();
    EXPECT_EQ(calls, std::vector<std::string>{"selectPartialReport"});
    EXPECT_EQ(log.count(HINT_COMMIT_EDITS), 1);
    app::report_steps().selectPartialReport = [](CHouseDoc&, int& up) {
        up = 0;
        return true;
    };
    std::vector<std::string> reports;
    app::report_steps().writeCoreReport = [&](const std::string& title) {
        maxLive = std::max(maxLive, app::CProgressDlg::LiveCount());
        reports.push_back(title);
    };
    for (int result : {1, 0}) {
        calls.clear();
        reports.clear();
        app::report_steps().calculate = [&, result](CHouseDoc& doc, int transferOnly, int) {
            EXPECT_EQ(&doc, &d);
            EXPECT_EQ(transferOnly, 1);  // CALC_DOC clear: transfer only
            maxLive = std::max(maxLive, app::CProgressDlg::LiveCount());
            return result;
        };
        w.OnPrintPartialReport();
        EXPECT_EQ(app::CProgressDlg::LiveCount(), 0);
        EXPECT_EQ(reports.size(), result ? 1u : 0u);
        EXPECT_EQ(calls.size(), result ? 1u : 0u);
        if (result) {
            EXPECT_EQ(reports[0], d.GetTitle());
            EXPECT_EQ(calls[0], "showReport BROWSE.RPT");
        }
    }
    EXPECT_EQ(maxLive, 1);
}

TEST_F(HouseWindow, FuelCellReportDropsOnlyTheTitlesExtension) {
    // Table: program folder, title -> the results file.
    struct Case {
        const char* folder;
        const char* title;
        const char* path;
    } cases[] = {
        {"C:\\Ruvo.9\\", "House.hse", "C:\\Ruvo.9\\User\\House\\cfg\\out.xml"},
        {"C:\\Ruvo.9\\", "House", "C:\\Ruvo.9\\User\\House\\cfg\\out.xml"},
        {"C:\\Ruvo\\", "My.House.hse", "C:\\Ruvo\\User\\My.House\\cfg\\out.xml"},
    };
    for (const Case& c : cases) EXPECT_EQ(CChildFrame::FuelCellReportPath(c.folder, c.title), c.path) << c.title;
    EXPECT_EQ(CChildFrame::SimulatorName("House.hse"), "House");
    EXPECT_EQ(CChildFrame::SimulatorName("House"), "");
}

// ---------------------------------------------------------------- dialogs

TEST_F(HouseWindow, CheckFindingsStackNewestFirstWithBothTitlesInTheCaption) {
    start();
    using app::CPrecheckDlg;
    EXPECT_FALSE(CPrecheckDlg::ShowFindings({}, "A.hse", false));
    EXPECT_EQ(CPrecheckDlg::Current(), nullptr);  // no findings, no dialog
    const std::string caption = dv::find_dialog(app::IDD_PRECHECK)->caption;
    EXPECT_FALSE(CPrecheckDlg::ShowFindings({{"wall 1 too short", false}}, "A.hse", false));
    EXPECT_TRUE(CPrecheckDlg::ShowFindings({{"no heating", true}, {"door 2 too wide", false}}, "B.hse", true));
    CPrecheckDlg* dlg = CPrecheckDlg::Current();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->GetWindowText(), caption + " - A.hse - B.hse (Upgrades)");
    EXPECT_EQ(dlg->Messages(), (std::vector<std::string>{"door 2 too wide (Upgrade)", "no heating (Upgrade)",
                                                          "wall 1 too short"}));
    // OK closes it; the next check starts afresh.
    dlg->OnOK();
    EXPECT_EQ(CPrecheckDlg::Current(), nullptr);
    CPrecheckDlg::GetInstance()->AddMessage("x", 0);
    EXPECT_EQ(CPrecheckDlg::Current()->GetWindowText(), caption);
}

TEST_F(HouseWindow, CheckDialogButtonsKeepTheirHeightsWhenShorterAndMoveInProportionWhenTaller) {
    start();
    auto* dlg = app::CPrecheckDlg::GetInstance();
    const dv::CRect c0 = dlg->m_rectInitialClient, ok0 = dlg->m_rectInitialOK, list0 = dlg->m_list.GetRect();
    ASSERT_GT(c0.Height(), 0);
    dlg->OnSize(0, c0.Width() + 20, c0.Height() - 30);
    EXPECT_EQ(dlg->GetDlgItem(dv::IDOK)->GetRect().top, ok0.top);
    EXPECT_EQ(dlg->GetDlgItem(dv::IDOK)->GetRect().left, ok0.left + 20);
    EXPECT_EQ(dlg->m_list.GetRect().right, list0.right + 20);
    EXPECT_EQ(dlg->m_list.GetRect().bottom, list0.bottom - 30);
    dlg->OnSize(0, c0.Width() + 20, c0.Height() * 2);
    EXPECT_EQ(dlg->GetDlgItem(dv::IDOK)->GetRect().top, static_cast<long>(ok0.top * 2.0));
    EXPECT_EQ(dlg->GetDlgItem(app::IDC_PRECHECK_PRINT)->GetRect().top,
              static_cast<long>(dlg->m_rectInitialPrint.top * 2.0));
    // Minimised: nothing moves.
    dlg->OnSize(1, 10, 10);
    EXPECT_EQ(dlg->m_lastHeight, c0.Height() * 2);
}

TEST_F(HouseWindow, PrintedFindingsRunOnToFurtherPages) {
    start();
    // 3300-dot page: lines from 200 to 3100; caption, two lines' gap, then
    // each item 1.25 lines plus its height (here one line of 41).
    std::vector<std::string> items(40, "finding");
    items[3] = "";
    auto pages = app::CPrecheckDlg::LayOutPages("Check", items, 3300, 41, [](const std::string&) { return 41L; });
    ASSERT_EQ(pages.size(), 41u);
    EXPECT_EQ(pages[0].top, 200);
    EXPECT_EQ(pages[1].top, 282);
    EXPECT_EQ(pages[2].top, 282 + 92);  // 1.25 x 41 + 41 = 92.25, truncated
    // Items fill the page to 3100, then start again at the top.
    int lastOnFirst = 0;
    for (std::size_t i = 1; i < pages.size(); ++i)
        if (pages[i].page == 1) lastOnFirst = static_cast<int>(i);
    EXPECT_EQ(lastOnFirst, 31);  // 282 + 30 x 92 = 3042; the next would end below 3100
    EXPECT_EQ(pages[32].page, 2);
    EXPECT_EQ(pages[32].top, 200);
    // The print goes through the host's print interface.
    auto* dlg = app::CPrecheckDlg::GetInstance();
    for (auto& s : items) dlg->AddMessage(s, 0);
    app::CPrecheckDlg::PrintPath() = user.path.string() + "/check.pdf";
    dlg->OnButton(app::IDC_PRECHECK_PRINT);
    ASSERT_EQ(host.h.printed.size(), 1u);
    EXPECT_EQ(host.h.printed[0].second, user.path.string() + "/check.pdf");
    EXPECT_NE(host.h.printed[0].first.find('\f'), std::string::npos);
    app::CPrecheckDlg::PrintPath().clear();
}

// Through the desktop's print dialog the findings print as lines of text
// in a 10-point font, each wrapped within the page, on as many pages as
// they need; a cancelled dialog prints nothing.
TEST_F(HouseWindow, PrintedFindingsGoThroughThePrintDialogWrappedOnPages) {
    start();
    dv::ScriptedPrintHost printer;
    dv::PrintHost* prev = dv::set_print_host(&printer);
    auto* dlg = app::CPrecheckDlg::GetInstance();
    dlg->AddMessage(std::string(300, 'x').replace(100, 1, " "), 0);
    for (int i = 0; i < 60; ++i) dlg->AddMessage("finding " + std::to_string(i), 0);
    EXPECT_FALSE(dlg->PrintList()) << "cancelled";
    printer.print_answers_ok = 1;
    EXPECT_TRUE(dlg->PrintList());
    dv::set_print_host(prev);
    EXPECT_TRUE(host.h.printed.empty());
    ASSERT_EQ(printer.jobs.size(), 1u);
    const auto& pages = printer.jobs[0].pages;
    ASSERT_GE(pages.size(), 2u);
    // 10 points at 600 pixels to the inch: 83 pixels; lines 83 + 10 apart.
    EXPECT_EQ(pages[0][0].fontHeight, -83);
    EXPECT_EQ(pages[0][0].x, 250);
    EXPECT_EQ(pages[0][0].y, 200);
    EXPECT_EQ(pages[0][0].text, dlg->GetWindowText());
    // The long finding (added first, so listed last) is wrapped at its
    // blank and within the 4300 pixels between the page's edges.
    const auto& last = pages.back();
    ASSERT_GE(last.size(), 2u);
    for (const auto& r : last) EXPECT_LE(long(r.text.size()) * 49, 4800 - 500) << r.text;
    EXPECT_EQ(last[last.size() - 1].y - last[last.size() - 2].y, 93);
    app::CPrecheckDlg::Reset();
}

TEST_F(HouseWindow, ProgressDialogPassesThroughAndCloses) {
    start();
    {
        app::CProgressDlg p;
        EXPECT_EQ(app::CProgressDlg::LiveCount(), 1);
        p.SetRange(0, 4);
        p.SetPos(2);
        p.StepIt();
        EXPECT_EQ(p.GetPos(), 3);
        auto cb = p.Callback();
        cb(4, "Done");
        EXPECT_EQ(p.GetPos(), 4);
        EXPECT_EQ(p.GetStatusText(), "Done");
        EXPECT_TRUE(p.IsWindow());
    }
    EXPECT_EQ(app::CProgressDlg::LiveCount(), 0);
}

}  // namespace

namespace {
// The house sheet of the program in the house window: its first page is
// built while the sheet view is created.
TEST_F(HouseWindow, TheHouseSheetsPagesStartWithTheHouseAndShowNoMessage) {
    app::set_component_sheet_factory(editors::CreateComponentSheet);
    CHouseDoc& d = open();
    d.m_programMode = 2;  // the rating's file identifier holds 10 characters
    const std::size_t before = boxes().size();
    CChildFrame& w = window();
    // The tree's selection of the house shows the house sheet.
    tree().m_tree.SelectItem(itemOf(d, kTypeWall));
    tree().m_tree.SelectItem(tree().m_tree.GetRootItem());
    ASSERT_EQ(static_cast<void*>(d.m_pSelectedData), static_cast<void*>(d.GetHouseData()));
    auto* sheet = dynamic_cast<app::CPropSheetView*>(w.GetSheetView());
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->GetDocument(), &d);
    auto* page = dynamic_cast<CHousePage1*>(sheet->GetActivePage());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetDocument(), &d);
    auto* id = page->Item<dv::CEdit>(CHousePage1::IDC_FILEID);
    ASSERT_NE(id, nullptr);
    EXPECT_EQ(id->GetLimitText(), 10);
    EXPECT_EQ(boxes().size(), before) << texts().back();
}

// The pages' record is the one the house tree selected in the active
// house window.
TEST_F(HouseWindow, EditorPagesFindTheRecordTheTreeSelected) {
    EXPECT_EQ(app::services().GetSelectedData(), nullptr);
    EXPECT_EQ(app::services().GetSelectedObjectKey(), -1);
    CHouseDoc& d = open();
    app::CHseTreeView& v = tree();
    v.m_tree.SelectItem(itemOf(d, kTypeWindow));
    CHouseObject* win = first(d, kTypeWindow);
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(app::services().GetSelectedData(), static_cast<void*>(win->GetDataAs<CWindowData>()));
    EXPECT_EQ(app::services().GetSelectedParentData(), static_cast<void*>(d.m_pSelectedParentData));
    EXPECT_EQ(app::services().GetSelectedObjectKey(), win->m_id);
}
}  // namespace
