/*
 * Builds and runs the window of one house: a two-by-two splitter with the house tree or summary on
 * the left, the editor of the selected record at top right, and the upgrade row below. The
 * document template makes a seed view, whose first update creates the splitter and activates the
 * frame. Tree selections and mode switches then swap views in the panes, while sizes and positions
 * go back to the application's settings. Gaining focus or refreshing the title makes the core
 * carry this house's program mode. Report commands commit pending edits first, then go through a
 * replaceable set of steps whose results decide what is shown.
 */
#include "rt/std_common.h"

#include "app/child_frame.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "controls/doc_manager.h"
#include "app/hse_tree_view.h"
#include "app/main_frame.h"
#include "controls/precheck_dlg.h"
#include "controls/prop_sheet_view.h"
#include "app/ruvovar_app.h"
#include "app/shell_ids.h"
#include "app/shell_windows.h"
#include "app/summary_view.h"
#include "bridge/result_set.h"
#include "doc/house_doc.h"
#include "doc/house_template_doc.h"
#include "controls/services.h"
#include "docview/printing.h"
#include "docview/resources.h"
#include "model/heatcool_data.h"
#include "model/model_context.h"
#include "qor/blocks/device.h"
#include "qor/blocks/filnam.h"
#include "qor/blocks/rawdat.h"
#include "qor/calc/control.h"
#include "rt/files.h"
#include "rt/host.h"
#include "rt/paths.h"
#include "zudovedad/HTMLReport.h"

namespace app {
namespace {

// Holds the factory in a function-local static, so it exists from the first call on. It stays
// empty until one is set, which is why MakeView tests it before calling it.
ViewFactory& sheet_factory() {
    static ViewFactory f;
    return f;
}
ViewFactory& upgrade_factory() {
    static ViewFactory f;
    return f;
}

// The toolbar strip above the splitter, in pixels.
constexpr long kToolBarPixels = 31;
// The index of the house window among the window kinds of the settings.
constexpr int kHouseWindowKind = 0;

CRuvovarApp* app_() { return theApp(); }

// Most of these steps only log their name and arguments in ReportCalls and return a fixed result,
// and that result steers the print commands. With calculate returning 1 a partial report would go
// on to be written, while espRunSimulation returning false stops a full report before a page is
// looked for.
HouseWindowReportSteps default_report_steps() {
    HouseWindowReportSteps s;
    // The recorder is copied into each step because the steps outlive this function.
    auto rec = [](const std::string& c) { ReportCalls().push_back(c); };
    s.printMurbReport = [rec](CHouseDoc&, CResultSet&, int upgrade, int option) {
        rec("printMurbReport " + std::to_string(upgrade) + " " + std::to_string(option));
        return 1;
    };
    s.showMurbReport = [rec](CResultSet&) { rec("showMurbReport"); };
    s.printFullReport = [rec](CHouseDoc& d) {
        rec("printFullReport " + d.GetTitle());
        return 1;
    };
    s.showReport = [rec](const std::string& name) { rec("showReport " + name); };
    // Returning false ends OnPrintPartialReport before it saves, calculates or opens a progress
    // window.
    s.selectPartialReport = [rec](CHouseDoc&, int& upgraded) {
        rec("selectPartialReport");
        upgraded = 0;
        return false;
    };
    s.espRunSimulation = [rec](CHouseDoc&) {
        rec("espRunSimulation");
        return false;
    };
    s.calculate = [rec](CHouseDoc&, int transferOnly, int skipCheck) {
        rec("calculate " + std::to_string(transferOnly) + " " + std::to_string(skipCheck));
        return 1;
    };
    s.calculateSummary = [rec](CHouseDoc&, int transferOnly) {
        rec("calculateSummary " + std::to_string(transferOnly));
        return 1;
    };
    // The core's text report of the house in its blocks: the report
    // controls, the title as the file name, then CALRPT with mode 2.
    s.writeCoreReport = [](const std::string& title) {
        // The core takes its report settings from these shared blocks, so they must be filled
        // before CALRPT runs. HFILE1 also carries the weather directory path at other times; after
        // this step it holds the title.
        qor::DEVICE.IFDESC = 1;
        qor::RAWDAT.RPTKND = 5;
        qor::DEVICE.LISTUN = 3;
        qor::DEVICE.IODFLT(5) = 6;
        qor::FILNAM.HFILE1 = title;
        rt::int32 mode = 2;
        qor::CALRPT(mode);
    };
    s.openHtmlReport = [rec](const std::string& path, const std::string& title, const std::string&,
                             const std::string&) {
        rec("openHtmlReport " + title + " " + path);
        return false;
    };
    s.rotateHouse = [rec](int front, CHouseDoc&) { rec("rotateHouse " + std::to_string(front)); };
    s.beforeAfterList = [rec](int front, CHouseDoc&) { rec("beforeAfterList " + std::to_string(front)); };
    return s;
}

// The height a row shows: its pane cut to the splitter (an ideal height
// larger than the window shows only what fits).
long pane_height(const dv::CSplitterWnd& s, int row) {
    dv::CView* v = s.GetPane(row, 0);
    if (!v) return 0;
    const dv::CRect r = v->GetRect();
    // With a splitter 500 high, a pane from 300 to 900 counts as min(900, 500) - 300 = 200. A pane
    // that starts at 600 would give -100 and is returned as 0, which the callers read as a hidden
    // row.
    return std::max(0L, std::min(r.bottom, s.GetRect().Height()) - r.top);
}
// The width is read from the top row, which stands for the whole column, and is not cut to the
// splitter as heights are. A column without a view counts as 0.
long pane_width(const dv::CSplitterWnd& s, int col) {
    dv::CView* v = s.GetPane(0, col);
    return v ? v->GetRect().Width() : 0;
}

}  // namespace

void set_component_sheet_factory(ViewFactory f) { sheet_factory() = std::move(f); }
void set_upgrade_view_factory(ViewFactory f) { upgrade_factory() = std::move(f); }

// Returned by reference, so one step can be replaced in place while the others keep their
// defaults. The defaults are filled in at the first call.
HouseWindowReportSteps& report_steps() {
    static HouseWindowReportSteps s = default_report_steps();
    return s;
}
void reset_report_steps() {
    report_steps() = default_report_steps();
    ReportCalls().clear();
}
std::vector<std::string>& ReportCalls() {
    static std::vector<std::string> calls;
    return calls;
}

// Either source is enough: a non-empty upgrade list or an upgrade selected in the upgrade data.
// ActivateFrame uses this to decide whether the lower row opens.
bool UpgradesActive(CHouseDoc& doc) { return !doc.m_upgrades.IsEmpty() || doc.m_upgradeData.HasSelectedUpgrades(); }

void reset_house_window_steps() {
    sheet_factory() = nullptr;
    upgrade_factory() = nullptr;
    reset_report_steps();
    reset_summary_steps();
    CPrecheckDlg::Reset();
}

// Must run before CreateDocumentTypes, which copies the registered factories into the templates it
// builds; a later registration does not reach templates already made.
void install_house_window() {
    DocumentType t;
    // Starts from the entry already registered, so a document factory set earlier survives and
    // only the frame and view are replaced.
    if (const DocumentType* had = find_document_type(IDR_HOUSETYPE)) t = *had;
    if (!t.doc) t.doc = [] { return CreateHouseDocument(); };
    t.frame = [] { return std::make_unique<CChildFrame>(); };
    t.view = [] { return std::make_unique<CHouseWindowSeed>(); };
    set_document_type(IDR_HOUSETYPE, std::move(t));
    // The editor pages' record: the one the house tree or the template's
    // tree selected; their units, the document's.
    set_selection_reader("house", [](dv::CDocument& d, SelectedRecord& s) {
        // A house is tried first, then a house template. A house without a selected object gives
        // key -1; a template leaves parent and key as the caller passed them. For other documents
        // the answer is false and the record is untouched.
        if (auto* h = dynamic_cast<CHouseDoc*>(&d)) {
            s.data = h->m_pSelectedData;
            s.parent = h->m_pSelectedParentData;
            s.key = h->m_pSelectedObject ? h->m_pSelectedObject->m_id : -1;
            s.units = h->m_unitSystem;
            return true;
        }
        if (auto* t = dynamic_cast<CHouseTemplateDoc*>(&d)) {
            s.data = t->m_pSelectedData;
            s.units = t->m_unitSystem;
            return true;
        }
        return false;
    });
    // The components' fixed labels (temperatures, base loads ...) are texts
    // of the program's resources in the language in force.
    if (!GetModelContext().loadString)
        GetModelContext().loadString = [](unsigned id) {
            const std::string s = dv::load_string(id);
            // An id without resource text falls back to the model's own string table.
            return s.empty() ? ModelStrings().Get(id) : CString(s);
        };
}

// Acts only in summary mode (pane mode 1), where leaving an editor brings the summary view back to
// the top pane. In hierarchy mode, or for a page outside a house window, nothing happens.
void HouseWindowAfterEditorEscape(dv::CWnd* page) {
    auto* frame = page ? dynamic_cast<CChildFrame*>(page->GetParentFrame()) : nullptr;
    if (frame && frame->m_nPaneMode == 1) frame->ShowInTopPane("CSummaryView");
}

// A null document leaves the previous house active, so a frame that has no house yet does not
// clear it.
void MakeActiveHouse(CHouseDoc* doc) {
    if (doc) GetModelContext().activeDocument = doc;
}

// ---------------------------------------------------------------- the seed

void CHouseWindowSeed::OnInitialUpdate() {
    // The seed only serves to start the frame, so it is hidden and shrunk to an empty rectangle
    // and covers none of the splitter.
    ShowWindow(false);
    MoveWindow(dv::CRect());
    auto* frame = dynamic_cast<CChildFrame*>(GetParent());
    // An existing sheet view means the splitter is already built; going on would create the panes
    // a second time.
    if (!frame || frame->GetSheetView()) return;
    // The order matters: the frame gets its size first because OnCreateClient lays the splitter
    // out from the client rectangle, and activation comes last because it reads the pane heights
    // and the sheet's document. The -1 lets the saved maximize setting apply.
    frame->PreCreateWindow();
    frame->OnCreateClient(GetDocument());
    frame->ActivateFrame(-1);
}

// ---------------------------------------------------------------- frame

CChildFrame::CChildFrame() { RegisterCommands(); }
CChildFrame::~CChildFrame() = default;

// Looks through the four panes first and falls back to the frame's own view list, which serves
// while the splitter has no views yet. Returns null when no view belongs to a house, and callers
// must test for that.
CHouseDoc* CChildFrame::GetHouseDoc() const {
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c)
            if (dv::CView* v = m_wndSplitter.GetPane(r, c))
                if (auto* d = dynamic_cast<CHouseDoc*>(v->GetDocument())) return d;
    for (const auto& v : views_)
        if (auto* d = dynamic_cast<CHouseDoc*>(v->GetDocument())) return d;
    return nullptr;
}

dv::CDocument* CChildFrame::GetActiveDocument() const {
    // The base class answers first; the house is the fallback, so commands still find their
    // document when the active view gives none.
    if (dv::CDocument* d = dv::CMDIChildWnd::GetActiveDocument()) return d;
    return GetHouseDoc();
}

void CChildFrame::RegisterCommands() {
    // Binds one action to a command and its twin id. A second id of 0 means there is no twin.
    auto both = [this](unsigned a, unsigned b, std::function<void()> fn) {
        OnCommandHandler(a, fn);
        if (b) OnCommandHandler(b, fn);
    };
    both(ID_SHOW_MODE_PAGE, ID_SHOW_MODE_PAGE2, [this] { OnShowHouseModePage(); });
    both(ID_PRINT_FULL_REPORT, 0, [this] { OnPrintFullReport(); });
    both(ID_PRINT_PARTIAL_REPORT, 0, [this] { OnPrintPartialReport(); });
    OnUpdateHandler(ID_PRINT_PARTIAL_REPORT, [](dv::CCmdUI& ui) {
        CRuvovarApp* a = app_();
        ui.Enable(!(a && a->HasMenuOptions()));
    });
    both(ID_HIERARCHY_MODE, ID_HIERARCHY_MODE2, [this] { OnHierarchyMode(); });
    both(ID_SUMMARY_MODE, ID_SUMMARY_MODE2, [this] { OnSummaryMode(); });
    for (unsigned id : {ID_HIERARCHY_MODE, ID_HIERARCHY_MODE2})
        OnUpdateHandler(id, [this](dv::CCmdUI& ui) {
            // The check mark follows the toolbar button rather than m_nPaneMode; SwitchMode sets
            // the button even when the mode does not change, so menu and toolbar agree.
            ui.Enable(true);
            ui.SetCheck(m_wndToolBar.IsPressed(ID_HIERARCHY_MODE));
        });
    for (unsigned id : {ID_SUMMARY_MODE, ID_SUMMARY_MODE2})
        OnUpdateHandler(id, [this](dv::CCmdUI& ui) {
            ui.Enable(true);
            ui.SetCheck(m_wndToolBar.IsPressed(ID_SUMMARY_MODE));
        });
    both(ID_ROTATE_HOUSE, ID_ROTATE_HOUSE2, [this] { OnRotateHouse(); });
    both(ID_BEFORE_AFTER, ID_BEFORE_AFTER2, [this] { OnBeforeAfterList(); });
    both(ID_TOGGLE_UPGRADES, 0, [this] { OnToggleUpgradePane(); });
    OnUpdateHandler(ID_TOGGLE_UPGRADES, [](dv::CCmdUI& ui) {
        // HasMenuOptions tries to open its file on each call, so the state of this item follows
        // the presence of that file.
        CRuvovarApp* a = app_();
        if (a && a->HasMenuOptions()) {
            ui.Enable(false);
            return;
        }
        ui.Enable(true);
        ui.SetCheck(a && a->m_bShowEnUpgrades);
    });
    both(ID_PRINT_FUELCELL_REPORT, 0, [this] { OnPrintFuelCellReport(); });
    OnUpdateHandler(ID_PRINT_FUELCELL_REPORT, [this](dv::CCmdUI& ui) {
        CRuvovarApp* a = app_();
        CHouseDoc* d = GetHouseDoc();
        CHeatCoolData* hc = d ? d->GetHeatCoolData() : nullptr;
        // Needs all of these: an application, the menu options file, a house with heating and
        // cooling data, and a detailed plant model above 0.
        ui.Enable(a && a->HasMenuOptions() && hc && hc->detailedPlantModel > 0);
    });
}

void CChildFrame::PreCreateWindow() {
    CRuvovarApp* a = app_();
    // These numbers serve only when there is no application object; otherwise the saved place and
    // size replace all four.
    long x = 5, y = 25, w = 730, h = 420;
    if (a) {
        x = a->m_nWinX[kHouseWindowKind], y = a->m_nWinY[kHouseWindowKind];
        w = a->m_nWinWidth[kHouseWindowKind], h = a->m_nWinHeight[kHouseWindowKind];
        // A main frame that has no height yet sets no limit. Otherwise the height is cut to what
        // its bars leave: with a frame 800 high and bars of 30 and 20, a saved height of 900
        // becomes 750. Position and width are taken as saved.
        if (CMainFrame* m = a->GetMainFrame(); m && m->GetRect().Height() > 0) {
            const long room = m->GetRect().Height() - m->GetToolBarHeight() - m->GetStatusBarHeight();
            if (h > room) h = room;
        }
    }
    MoveWindow(dv::CRect(x, y, x + w, y + h));
}

bool CChildFrame::OnCreateClient(dv::CDocument* doc) {
    CRuvovarApp* a = app_();
    m_wndToolBar = HouseToolBar{};
    if (const auto* tb = dv::find_toolbar(IDR_HOUSEFRAME)) m_wndToolBar.buttons = *tb;
    m_toolbar = m_wndToolBar.buttons;
    // The first two buttons stay down when pressed, as they stand for the two modes. A zero entry
    // is not a command and is skipped.
    for (std::size_t i = 0; i < m_wndToolBar.buttons.size() && i < 2; ++i)
        if (m_wndToolBar.buttons[i]) m_wndToolBar.checkStyle.insert(m_wndToolBar.buttons[i]);
    m_wndToolBar.SetPressed(ID_HIERARCHY_MODE, true);

    if (!m_wndSplitter.CreateStatic(this, 2, 2, dv::AFX_IDW_PANE_FIRST)) return false;
    const dv::CRect c = GetClientRect();
    // The lower bound keeps the rectangle from turning inside out: a client height of 20 gives a
    // splitter from 31 to 31, with height 0.
    m_wndSplitter.MoveWindow(dv::CRect(0, kToolBarPixels, c.Width(), std::max(kToolBarPixels, c.Height())));
    const long hw = a ? a->m_nSepHierarchyWidth : 160, hh = a ? a->m_nSepHierarchyHeight : 600;
    bool ok = m_wndSplitter.CreateView(0, 0, MakeView("CHseTreeView"), dv::CSize{hw, hh}, doc);
    // The call stands before "&& ok" so that this pane is created even if an earlier one failed;
    // the other order would skip it.
    ok = m_wndSplitter.CreateView(1, 0, MakeView("CEnUpgrTreeView"), dv::CSize{hw, 0}, doc) && ok;
    ok = m_wndSplitter.CreateView(0, 1, MakeView("CBlankView"), dv::CSize{550, 0}, doc) && ok;
    ok = m_wndSplitter.CreateView(1, 1, MakeView("CBlankView"), dv::CSize{550, 0}, doc) && ok;
    m_wndSplitter.SetColumnInfo(0, hw, 80);
    m_wndSplitter.RecalcLayout();
    m_wndSplitter.SetActivePane(0, 0);
    return ok;
}

void CChildFrame::ActivateFrame(int show) {
    CRuvovarApp* a = app_();
    // Only the default show value of -1 lets the setting maximize the window.
    if (show == -1 && a && a->m_bMaxWinds) m_bMaximized = true;
    ShowWindow(true);
    dv::CView* sheet = GetSheetView();
    auto* doc = sheet ? dynamic_cast<CHouseDoc*>(sheet->GetDocument()) : nullptr;
    MakeActiveHouse(doc);
    if (doc) {
        // The setting alone is not enough: a house without upgrades opens with the row hidden, and
        // the setting keeps its value for the next house.
        if (a && a->m_bShowEnUpgrades && UpgradesActive(*doc))
            SizeUpgradePane();
        else
            HideUpgradePane();
    }
    OnUpdateFrameTitle(true);
}

void CChildFrame::SetWindowText(const std::string& t) {
    // With a house in the frame the given text is ignored and the title is rebuilt from the
    // document. The flag lets the text through while OnUpdateFrameTitle is setting it, so the two
    // cannot call each other without end.
    if (settingTitle_ || !GetHouseDoc()) {
        dv::CMDIChildWnd::SetWindowText(t);
        return;
    }
    OnUpdateFrameTitle(true);
}

void CChildFrame::OnUpdateFrameTitle(bool addToTitle) {
    if (!addToTitle) return;
    CHouseDoc* doc = GetHouseDoc();
    std::string text;
    if (doc) {
        text = doc->GetTitle() + " - " + std::string(doc->GetAppModeName());
        // The window number: the frame's place among the frames of its
        // document, when there is more than one.
        int number = 0, count = 0;
        // Frames are counted in the main window's order. With three windows on one house the
        // second gets ":2"; a single window gets no number.
        if (auto* main = dynamic_cast<dv::CMDIFrameWnd*>(GetParent()))
            for (const auto& f : main->GetChildFrames()) {
                auto* cf = dynamic_cast<CChildFrame*>(f.get());
                if (cf && cf->GetHouseDoc() == doc) {
                    ++count;
                    if (cf == this) number = count;
                }
            }
        if (count > 1 && number > 0) text += ":" + std::to_string(number);
    } else {
        text = GetWindowText();
    }
    settingTitle_ = true;
    dv::CMDIChildWnd::SetWindowText(text);
    settingTitle_ = false;
    if (doc)
        if (CRuvovarApp* a = app_()) a->BootCore(doc->m_programMode);
}

// The core and the model context are shared by all house windows, so both must be switched to the
// house of the window that gains the focus; otherwise calculations would run with another house's
// mode.
void CChildFrame::OnSetFocus(dv::CWnd*) {
    dv::CView* sheet = GetSheetView();
    auto* doc = sheet ? dynamic_cast<CHouseDoc*>(sheet->GetDocument()) : nullptr;
    MakeActiveHouse(doc);
    if (doc)
        if (CRuvovarApp* a = app_()) a->BootCore(doc->m_programMode);
}

std::unique_ptr<dv::CView> CChildFrame::MakeView(const std::string& cls) {
    if (cls == "CHseTreeView") return std::make_unique<CHseTreeView>();
    if (cls == "CHseSummaryView") return std::make_unique<CHseSummaryView>();
    if (cls == "CSummaryView") return std::make_unique<CSummaryView>();
    // Other class names go to the sheet factory, then to the upgrade factory; a null answer passes
    // the name on. A name nobody knows ends as a blank view, so the result is not null.
    if (cls != "CBlankView") {
        if (sheet_factory())
            if (auto v = sheet_factory()(cls)) return v;
        if (upgrade_factory())
            if (auto v = upgrade_factory()(cls)) return v;
    }
    return std::make_unique<CBlankView>();
}

int CChildFrame::ShowInPane(int row, const std::string& className) {
    dv::CView* old = m_wndSplitter.GetPane(row, 1);
    // Decided before the swap, because afterwards the old view is gone and can no longer be
    // compared with the active one.
    const bool activate = !GetActiveView() || GetActiveView() == old;
    dv::CDocument* doc = old ? old->GetDocument() : GetHouseDoc();
    const long height = old ? old->GetRect().Height() : 0;
    // The visible page writes its controls back into the record; the swap
    // goes on whatever the apply says.
    int page = -1;
    if (auto* sheet = dynamic_cast<CPropSheetView*>(old)) {
        // Must come before ReplaceView: the old editor's controls still hold the typed values, and
        // they go with it.
        sheet->Apply(1);
        if (sheet->GetActivePage()) page = sheet->GetPageIndex(sheet->GetActivePage());
    }
    // Between removing the old view and attaching the new one the document may have no view; with
    // automatic deletion on, it could be destroyed in the middle of the swap. The flag is put back
    // after the replacement.
    if (doc) doc->m_bAutoDelete = false;
    std::unique_ptr<dv::CView> view = MakeView(className);
    dv::CView* v = view.get();
    // The editor of the record it showed, made again (after a
    // calculation), opens on the page the user was on.
    const auto* house = dynamic_cast<CHouseDoc*>(doc);
    const void* record = house ? house->m_pSelectedData : nullptr;
    // Compares class and record with the last ones shown, so it must run before the next line
    // stores the new values. Only the top row counts, and an empty selection does not match.
    const bool same = row == 0 && className == m_sheetClass && record && record == m_sheetRecord;
    if (row == 0) m_sheetClass = className, m_sheetRecord = record;
    // Pins the top row to the height it had, so the new view's own size does not move the divider.
    if (height > 0 && row == 0) m_wndSplitter.SetRowInfo(0, height, 0);
    m_wndSplitter.ReplaceView(row, 1, std::move(view), doc);
    if (doc) doc->m_bAutoDelete = true;
    if (activate && m_wndSplitter.GetPane(row, 1) == v) SetActiveView(v);
    // The new editor may have fewer pages than the old one, so the remembered index is checked
    // against its count. An index of -1 means the old view gave no page.
    if (auto* sheet = dynamic_cast<CPropSheetView*>(v); sheet && same && page > 0 && page < sheet->GetPageCount())
        sheet->SetActivePage(page);
    m_wndSplitter.RecalcLayout();
    return 1;
}

int CChildFrame::ShowInTopPane(const std::string& className) { return ShowInPane(0, className); }
int CChildFrame::ShowInBottomPane(const std::string& className) { return ShowInPane(1, className); }

void CChildFrame::ShowSheetPage(int index) {
    // Does nothing when the top pane holds something other than a property sheet, such as the
    // summary or a blank view.
    if (auto* sheet = dynamic_cast<CPropSheetView*>(GetSheetView())) sheet->SetActivePage(index);
}

void CChildFrame::SizeUpgradePane() {
    CRuvovarApp* a = app_();
    const long total = pane_height(m_wndSplitter, 0) + pane_height(m_wndSplitter, 1);
    long up = a ? a->m_nEnUpgradePaneHeight : 150;
    // A remembered row too low to show an upgrade opens at its usual height.
    if (up < kMinUpgradeRow) up = 150;
    // Comes after the minimum so that a small window wins. With 600 in total and 200 remembered
    // the rows become 400 and 200; with 120 in total and 150 wanted they become 60 and 60.
    if (up > total) up = total / 2;
    m_wndSplitter.SetRowInfo(0, std::max(0L, total - up), 0);
    m_wndSplitter.SetRowInfo(1, std::max(0L, up), 0);
    m_wndSplitter.RecalcLayout();
}

void CChildFrame::HideUpgradePane() {
    CRuvovarApp* a = app_();
    const long h1 = pane_height(m_wndSplitter, 1), h0 = pane_height(m_wndSplitter, 0);
    long cur = 0, min0 = 0;
    m_wndSplitter.GetRowInfo(0, cur, min0);
    // The height is remembered only while both rows show. Hiding a row that is already hidden
    // would otherwise store 0 and lose the user's height.
    if (h1 > 0 && h0 != 0 && a) a->m_nEnUpgradePaneHeight = static_cast<int>(h1);
    // The upper row takes over the whole height: 400 and 200 become 600 and 0.
    m_wndSplitter.SetRowInfo(0, h0 + h1, min0);
    m_wndSplitter.SetRowInfo(1, 0, 0);
    m_wndSplitter.RecalcLayout();
}

void CChildFrame::SwitchMode(int mode) {
    // Set before the early return, so that a click on the button of the current mode leaves it
    // pressed.
    m_wndToolBar.SetPressed(ID_HIERARCHY_MODE, mode == 0);
    m_wndToolBar.SetPressed(ID_SUMMARY_MODE, mode == 1);
    if (m_nPaneMode == mode) return;
    CRuvovarApp* a = app_();
    // Swapping in a blank view makes the open editor apply its values before the left pane, which
    // chose its record, is replaced.
    ShowInTopPane("CBlankView");
    const long width = pane_width(m_wndSplitter, 0), height = pane_height(m_wndSplitter, 0);
    if (a) {
        // "mode" is the mode being entered, so the width measured now belongs to the other one:
        // entering the summary stores the hierarchy's column width, and entering the hierarchy
        // stores the summary's.
        if (mode == 0) {
            a->m_nSepSummary = static_cast<int>(width);
            a->m_nSepHierarchyHeight = static_cast<int>(height);
        } else {
            a->m_nSepHierarchyWidth = static_cast<int>(width);
        }
    }
    dv::CDocument* doc = GetHouseDoc();
    // Keeps the document alive while the left view is exchanged, as in ShowInPane.
    if (doc) doc->m_bAutoDelete = false;
    long minw = 0, cur = 0;
    m_wndSplitter.GetColumnInfo(0, cur, minw);
    if (mode == 0) {
        m_wndSplitter.SetColumnInfo(0, a ? a->m_nSepHierarchyWidth : width, minw);
        m_wndSplitter.SetRowInfo(0, a ? a->m_nSepHierarchyHeight : height, 0);
    } else {
        m_wndSplitter.SetColumnInfo(0, a ? a->m_nSepSummary : width, minw);
        m_wndSplitter.SetRowInfo(0, height, 0);
    }
    // Moves the active view to the right-hand pane first, since the left view is about to be
    // destroyed and must not stay active.
    SetActiveView(GetSheetView());
    m_wndSplitter.ReplaceView(0, 0, MakeView(mode == 0 ? "CHseTreeView" : "CHseSummaryView"), doc);
    if (doc) doc->m_bAutoDelete = true;
    if (dv::CView* v = GetTreeView()) SetActiveView(v);
    m_wndSplitter.RecalcLayout();
    if (mode == 0)
        if (auto* tree = dynamic_cast<CHseTreeView*>(GetTreeView()))
            tree->m_tree.SelectItem(tree->m_tree.GetRootItem());
    // Set last: code that runs during the swap, including the selection of the root above, still
    // sees the previous mode.
    m_nPaneMode = mode;
}

void CChildFrame::OnHierarchyMode() { SwitchMode(0); }
void CChildFrame::OnSummaryMode() { SwitchMode(1); }

void CChildFrame::OnShowHouseModePage() {
    // The root is selected first because ShowSheetPage works on whatever editor the top pane holds
    // at that moment. In summary mode the left pane is no house tree, so only the page change is
    // tried.
    if (auto* tree = dynamic_cast<CHseTreeView*>(GetTreeView())) {
        m_wndSplitter.SetActivePane(0, 0);
        tree->m_tree.SelectItem(tree->m_tree.GetRootItem());
    }
    ShowSheetPage(4);
}

void CChildFrame::OnToggleUpgradePane() {
    CRuvovarApp* a = app_();
    if (!a) return;
    const bool was = a->m_bShowEnUpgrades != 0;
    // The flag is shared by the whole application, so the choice also applies to house windows
    // activated later. Unlike ActivateFrame, this opens the row even for a house without upgrades.
    a->m_bShowEnUpgrades = was ? 0 : 1;
    if (was)
        HideUpgradePane();
    else
        SizeUpgradePane();
}

void CChildFrame::OnSize(int type, long cx, long cy) {
    // Type 0 is a normal, restored size; a maximized or minimized size is not remembered. The
    // borders and caption are added because cx and cy are client sizes and the settings keep the
    // outer size.
    if (type == 0)
        if (CRuvovarApp* a = app_()) {
            a->m_nWinWidth[kHouseWindowKind] = static_cast<int>(cx + 2 * kFrameBorder);
            a->m_nWinHeight[kHouseWindowKind] = static_cast<int>(cy + 2 * kFrameBorder + kCaptionHeight);
        }
    const dv::CRect r = GetRect();
    MoveWindow(dv::CRect(r.left, r.top, r.left + cx, r.top + cy));
    if (m_wndSplitter.IsWindow()) {
        // A hidden upgrade row stays hidden: the upper row takes the height.
        const bool hidden = pane_height(m_wndSplitter, 1) == 0;
        m_wndSplitter.MoveWindow(dv::CRect(0, kToolBarPixels, cx, std::max(kToolBarPixels, cy)));
        if (hidden) {
            long cur = 0, min0 = 0;
            m_wndSplitter.GetRowInfo(0, cur, min0);
            m_wndSplitter.SetRowInfo(0, m_wndSplitter.GetRect().Height(), min0);
        }
        m_wndSplitter.RecalcLayout();
    }
}

void CChildFrame::OnClose() {
    if (CRuvovarApp* a = app_()) {
        // The sizes are read before the base class closes the window, while the panes still exist.
        a->m_nSepHierarchyHeight = static_cast<int>(pane_height(m_wndSplitter, 0));
        // A hidden row has height 0 and leaves the remembered height alone.
        if (const long h1 = pane_height(m_wndSplitter, 1)) a->m_nEnUpgradePaneHeight = static_cast<int>(h1);
        // For a window with a stored normal rectangle, that place is saved instead of the current
        // one, so a maximized window comes back where it was before.
        const dv::CRect n = m_rectNormal.Width() > 0 ? m_rectNormal : GetRect();
        if (n.Width() > 0) {
            a->m_nWinX[kHouseWindowKind] = static_cast<int>(n.left);
            a->m_nWinY[kHouseWindowKind] = static_cast<int>(n.top);
        }
    }
    dv::CMDIChildWnd::OnClose();
}

// ---------------------------------------------------------------- reports

std::string CChildFrame::SimulatorName(const std::string& title) {
    // Cuts at the first dot: "cabin.v2.hse" gives "cabin". A title without a dot gives an empty
    // name.
    const std::size_t dot = title.find('.');
    return dot == std::string::npos ? std::string() : title.substr(0, dot);
}

std::string CChildFrame::FuelCellReportPath(const std::string& programFolder, const std::string& title) {
    // Only the title's extension is dropped: a "." elsewhere in the path
    // (a folder name) does not cut four characters of the title.
    std::string name = title;
    // Searches from the end, so "cabin.v2.hse" gives "cabin.v2". A dot in first place is not taken
    // as an extension, and ".hse" stays whole. The program folder must end with its separator,
    // since "User" is appended directly.
    const std::size_t dot = name.rfind('.');
    if (dot != std::string::npos && dot > 0) name = name.substr(0, dot);
    return programFolder + "User\\" + name + "\\cfg\\out.xml";
}

std::string CChildFrame::PrintHeader(const std::string& lead) {
    // The browser's print header codes: &b splits the line into parts, &d prints the date and &t
    // the time.
    return lead + std::string(qor::FILNAM.PRGVER.view()) + "&b" + std::string(qor::FILNAM.CALHFN.view()) +
           "&b&d - &t";
}

// Returns the path of the page written, or an empty string when the summary cannot be opened, has
// no usable line or the page cannot be written. The caller takes an empty string as no results.
std::string SimulationSummaryPage(const std::string& folder, const std::string& house) {
    const std::filesystem::path dir(rt::resolve_path(folder));
    std::ifstream in(dir / "out.summary");
    if (!in) return std::string();
    // Each line: the result's path, "::", its statistic, its value and its
    // unit in brackets, as the simulator writes them.
    std::string rows, line;
    while (std::getline(in, line)) {
        // Files with Windows line ends leave a carriage return here, which would hide the closing
        // bracket of the unit.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream l(line);
        std::string what, value, unit;
        // A line needs at least a name and a value; blank lines and single words are passed over.
        if (!(l >> what >> value)) continue;
        std::getline(l >> std::ws, unit);
        // "plant/heating::total 12.5 (GJ)" becomes the cells "plant/heating", "total", "12.5" and
        // "GJ". The unit is the rest of the line, so it may contain spaces, and it is empty when
        // absent.
        if (unit.size() >= 2 && unit.front() == '(' && unit.back() == ')') unit = unit.substr(1, unit.size() - 2);
        const std::size_t cut = what.find("::");
        const std::string result = cut == std::string::npos ? what : what.substr(0, cut);
        const std::string statistic = cut == std::string::npos ? std::string() : what.substr(cut + 2);
        // The names come from a file, so characters such as < and & are escaped to keep them from
        // being read as markup.
        rows += "<tr><td>" + HTMLEscape(result) + "</td><td>" + HTMLEscape(statistic) + "</td><td align=\"right\">" +
                HTMLEscape(value) + "</td><td>" + HTMLEscape(unit) + "</td></tr>\n";
    }
    if (rows.empty()) return std::string();
    const std::string page = (dir / "summary_report.html").string();
    const std::string html = "<html><head><title>Simulation results</title></head><body>\n<h1>Simulation results of " +
                             HTMLEscape(house) + "</h1>\n<p>The simulator's annual summary (out.summary).</p>\n" +
                             "<table border=\"1\" cellpadding=\"3\">\n<tr><th>Result</th><th>Statistic</th>"
                             "<th>Value</th><th>Unit</th></tr>\n" +
                             rows + "</table>\n</body></html>\n";
    return rt::write_file_atomic(page, html) ? page : std::string();
}

void CChildFrame::OnPrintFullReport() {
    CHouseDoc* doc = GetHouseDoc();
    if (!doc) return;
    CRuvovarApp* a = app_();
    HouseWindowReportSteps& s = report_steps();
    // Asks the open views to write their controls back first; otherwise the report would miss what
    // the user has just typed.
    doc->UpdateAllViews(nullptr, HINT_COMMIT_EDITS);
    const bool menu = a && a->HasMenuOptions();
    bool espOk = false;
    // There are three ways from here: with the menu options file the simulator runs, a MURB house
    // prints and shows its own report, and other houses go to printFullReport below.
    if (menu) {
        CProgressDlg progress;
        progress.SetRange(0, 4);
        progress.SetPos(0);
        progress.SetStatusText(dv::load_string(7640));
        progress.SetPos(1);
        espOk = s.espRunSimulation(*doc);
        progress.SetPos(4);
    } else if (doc->IsMURB()) {
        // The full report has every section, whatever a partial report
        // chose before it.
        for (int k = 1; k <= 32; ++k) qor::DEVICE.RPTFLAG(k) = 1;
        CResultSet results;
        if (s.printMurbReport(*doc, results, 0, 0)) s.showMurbReport(results);
    }
    doc->UpdateAllViews(nullptr, HINT_COMMIT_EDITS);
    // The MURB report has been shown above, or its step has failed; either way there is nothing
    // more to do.
    if (!menu && doc->IsMURB()) return;
    const bool text = a && a->m_bReportTextFlag;
    const std::string program = a ? rt::to_stored_path(a->ProgramFolder()) : std::string();
    const std::string name = SimulatorName(doc->GetTitle());
    // The run writes its results where it ran, in the user's data folder.
    const std::string ran = s.espLastRunFolder ? s.espLastRunFolder() : std::string();
    // The run's own folder comes first, with the program's user folder as fallback. File names are
    // appended directly, so the folder must end with a separator.
    const std::string folder = !ran.empty() ? ran : program + "user\\" + name + "\\cfg\\";
    if (!menu) {
        if (s.printFullReport(*doc)) s.showReport(text ? "BROWSE.RPT" : "HTML");
    } else if (espOk) {
        if (text) {
            s.showReport(folder + name + ".cfg.zph");
            return;
        }
        // The simulator's own results page when it wrote one, else a page
        // of its annual summary; without either the run gave nothing to
        // show, and the message says so.
        std::string page = folder + "test_output.html";
        if (!rt::file_exists(page)) page = SimulationSummaryPage(folder, doc->GetTitle());
        if (page.empty()) {
            host::message_box("The simulation of " + doc->GetTitle() + " ended without results to show: " +
                                  rt::resolve_path(folder) + " holds neither its results page (test_output.html) nor " +
                                  "its annual summary (out.summary).",
                              "Ruvovar", host::Buttons::Ok, host::Icon::Warning);
            return;
        }
        s.openHtmlReport(page, "Zephyrine Report", PrintHeader("Zephyrine Version "), dv::page_footer());
    }
}

void CChildFrame::OnPrintPartialReport() {
    CHouseDoc* doc = GetHouseDoc();
    if (!doc) return;
    CRuvovarApp* a = app_();
    HouseWindowReportSteps& s = report_steps();
    // Declared outside the progress block because the MURB report is shown from it after that
    // window has closed.
    CResultSet results;
    doc->UpdateAllViews(nullptr, HINT_COMMIT_EDITS);
    int upgraded = 0;
    // The selection also sets "upgraded", which picks the summary calculation further down. A
    // refusal leaves before the document is saved or anything is calculated.
    if (!s.selectPartialReport(*doc, upgraded)) return;
    int success = 1;
    const bool murb = doc->IsMURB();
    {
        CProgressDlg progress;
        progress.SetRange(0, 4);
        progress.SetPos(0);
        progress.SetStatusText(dv::load_string(7641));
        if (a && a->m_bSaveDoc) {
            progress.SetPos(1);
            success = doc->OnSaveDocument(doc->GetPathName()) ? 1 : 0;
        }
        if (murb) {
            success = s.printMurbReport(*doc, results, 1, upgraded);
        } else if (a && a->m_bCalcDoc) {
            progress.SetPos(2);
            progress.SetStatusText(dv::load_string(IDS_CALCULATING));
            success = upgraded ? s.calculateSummary(*doc, 0) : s.calculate(*doc, 0, 0);
        } else {
            // With calculation switched off, the 1 asks the step for a transfer of the house only.
            // An upgraded report still runs the full summary calculation.
            success = upgraded ? s.calculateSummary(*doc, 0) : s.calculate(*doc, 1, 0);
        }
        doc->UpdateAllViews(nullptr, HINT_COMMIT_EDITS);
        // The core's report reads the house from the core's blocks, so it is written only after
        // the step above has filled them. A MURB house already has its report in the result set.
        if (!murb && success) {
            progress.SetPos(3);
            progress.SetStatusText(dv::load_string(IDS_WRITING_REPORT));
            s.writeCoreReport(doc->GetTitle());
            success = 1;
            progress.SetPos(4);
            progress.SetStatusText(dv::load_string(IDS_REPORT_DONE));
        }
    }  // the progress window closes here on every path
    if (!success) return;
    if (murb)
        s.showMurbReport(results);
    else
        s.showReport(a && a->m_bReportTextFlag ? "BROWSE.RPT" : "HTML");
}

void CChildFrame::OnPrintFuelCellReport() {
    CHouseDoc* doc = GetHouseDoc();
    if (!doc) return;
    CRuvovarApp* a = app_();
    HouseWindowReportSteps& s = report_steps();
    doc->UpdateAllViews(nullptr, HINT_COMMIT_EDITS);
    {
        CProgressDlg progress;
        progress.SetRange(0, 4);
        progress.SetPos(0);
        progress.SetStatusText(dv::load_string(7642));
        progress.SetPos(1);
        // The step's return value is not used; whether a report is shown depends on out.xml being
        // there.
        s.espRunSimulation(*doc);
        progress.SetPos(4);
    }
    // The run writes its report where it ran, in the user's data folder.
    const std::string ran = s.espLastRunFolder ? s.espLastRunFolder() : std::string();
    // The run's folder must end with its separator, since the file name is appended directly.
    // Without such a folder the path is built from the program folder and the title.
    const std::string path = !ran.empty() ? ran + "out.xml"
                                          : FuelCellReportPath(a ? rt::to_stored_path(a->ProgramFolder()) : std::string(),
                                                               doc->GetTitle());
    if (!rt::file_exists(path)) return;
    s.openHtmlReport(path, dv::load_string_or(7648, "Fuel Cell Report"), PrintHeader("Ruvovar Version "), dv::page_footer());
}

void CChildFrame::OnRotateHouse() {
    // The orientation is read when the command runs, so the step gets the current front. Without a
    // house the command does nothing.
    if (CHouseDoc* doc = GetHouseDoc()) report_steps().rotateHouse(doc->GetFrontOrientation(), *doc);
}
void CChildFrame::OnBeforeAfterList() {
    if (CHouseDoc* doc = GetHouseDoc()) report_steps().beforeAfterList(doc->GetFrontOrientation(), *doc);
}

}  // namespace app
