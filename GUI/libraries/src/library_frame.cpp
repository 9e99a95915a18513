/*
 * Runs the child windows of the library editors: a splitter, below a toolbar where the kind has
 * one, with a tree on the left and a blank view or a property sheet on the right. A hidden client
 * view starts the work, since its first update calls OnCreateClient, which places the window and
 * fills both panes. After that, tree selections and the units command change the right pane
 * through ShowInRightPane, which applies the outgoing sheet before it goes. Sizes and positions
 * pass through replaceable settings hooks, read at creation and written on resize and close. The
 * derived frames add nothing but the data that describes their kind.
 */
#include "rt/std_common.h"

#include "libraries/library_frame.h"
#include <algorithm>

#include <cstring>

#include "controls/prop_sheet_view.h"
#include "controls/application.h"
#include "controls/small_windows.h"
#include "docview/resources.h"
#include "libraries/code_edit_pages.h"
#include "libraries/code_edit_tree_view.h"
#include "libraries/code_services.h"
#include "libraries/library_editors.h"
#include "rt/host.h"

namespace {

CLibraryFrame::Settings app_settings() {
    CLibraryFrame::Settings s;
    // Returns the address of the stored number, so the same hook serves reading and writing. The
    // kind's entry name is matched against kWindowKinds; an unknown name, like a missing
    // application, gives null. The value asked for is 0 width, 1 height, 2 left, anything else
    // top.
    s.geometry = [](const char* entry, int what) -> int* {
        app::CApplication* a = app::application();
        if (!a) return nullptr;
        for (int k = 0; k < app::CApplication::kWindowKindCount; ++k)
            if (std::strcmp(app::CApplication::kWindowKinds[k], entry) == 0) {
                switch (what) {
                    case 0: return &a->m_nWinWidth[k];
                    case 1: return &a->m_nWinHeight[k];
                    case 2: return &a->m_nWinX[k];
                    default: return &a->m_nWinY[k];
                }
            }
        return nullptr;
    };
    s.maximise = [] {
        app::CApplication* a = app::application();
        return a && a->m_bMaxWinds != 0;
    };
    s.freeClientHeight = []() -> long {
        app::CApplication* a = app::application();
        return a ? a->FreeClientHeight() : 0;
    };
    s.sizingBorderX = [] { return 4; };
    s.sizingBorderY = [] { return 4; };
    s.captionHeight = [] { return 23; };
    return s;
}

// The fallback is used only when there is nowhere to read from. A stored 0 counts as a value and
// is returned.
int geometry(const CLibraryFrame::Kind& k, int what, int fallback) {
    int* v = CLibraryFrame::settings().geometry ? CLibraryFrame::settings().geometry(k.entry, what) : nullptr;
    return v ? *v : fallback;
}
// The value is dropped without notice when the hook is empty or does not know the kind.
void set_geometry(const CLibraryFrame::Kind& k, int what, int value) {
    if (int* v = CLibraryFrame::settings().geometry ? CLibraryFrame::settings().geometry(k.entry, what) : nullptr)
        *v = value;
}

std::unique_ptr<dv::CView> blank() { return std::make_unique<app::CBlankView>(); }

}  // namespace

// Made on first use and returned by reference, so a caller can replace single hooks;
// reset_settings puts the application's hooks back. Any hook may be empty, which is why each use
// tests it first.
CLibraryFrame::Settings& CLibraryFrame::settings() {
    static Settings s = app_settings();
    return s;
}
void CLibraryFrame::reset_settings() { settings() = app_settings(); }

CLibraryFrame::CLibraryFrame(Kind kind) : m_kind(std::move(kind)) {
    OnCommandHandler(ID_LIBRARY_UNITS, [this] { OnLibraryUnits(); });
}

CLibraryFrame::~CLibraryFrame() = default;

void CLibraryFrame::PreCreateWindow(CreateStruct& cs) {
    cs.cx = geometry(m_kind, 0, 750);
    cs.cy = geometry(m_kind, 1, 510);
    cs.x = geometry(m_kind, 2, 5);
    cs.y = geometry(m_kind, 3, 25);
    // Never taller than the main window's free client area.
    const long free = settings().freeClientHeight ? settings().freeClientHeight() : 0;
    // With 700 free, a stored height of 900 becomes 700. A free height of 0, which is also the
    // answer without an application, sets no limit.
    if (free > 0 && cs.cy > free) cs.cy = free;
}

bool CLibraryFrame::OnCreateClient(dv::CDocument* doc) {
    // A second call finds the splitter in place and leaves the panes as they are.
    if (m_wndSplitter.IsWindow()) return true;
    CreateStruct cs;
    PreCreateWindow(cs);
    MoveWindow(dv::CRect(cs.x, cs.y, cs.x + cs.cx, cs.y + cs.cy));
    if (m_kind.toolbar) {
        if (const std::vector<unsigned>* tb = dv::find_toolbar(m_kind.toolbar)) m_toolbar = *tb;
        // The window's own names of its toolbar's commands (the legacy
        // import and export are not the main window's commands of the
        // same numbers).
        if (const auto* m = dv::find_menu(m_kind.toolbar)) m_menu = *m;
    }
    // The toolbar takes the top 31 units. OnSize later reads this offset back from the splitter's
    // rectangle, so the splitter must be placed here even though its size will change.
    const long top = m_kind.toolbar ? 31 : 0;
    if (!m_wndSplitter.CreateStatic(this, 1, 2)) return false;
    m_wndSplitter.MoveWindow(dv::CRect(0, top, cs.cx, cs.cy));
    std::unique_ptr<dv::CView> tree = m_kind.tree ? m_kind.tree() : blank();
    // Kept because ownership moves into the splitter on the next line, while SetActiveView still
    // needs the view.
    dv::CView* treeView = tree.get();
    if (!m_wndSplitter.CreateView(0, 0, std::move(tree), {200, 600}, doc)) return false;
    if (!m_wndSplitter.CreateView(0, 1, blank(), {550, 560}, doc)) return false;
    SetActiveView(treeView);
    return true;
}

bool CLibraryFrame::ShowInRightPane(const ViewFactory& make) {
    dv::CView* old = m_wndSplitter.GetPane(0, 1);
    dv::CDocument* doc = old ? old->GetDocument() : nullptr;
    // If the right pane has no document to pass on, the tree's document is used, so the new view
    // still gets the library being edited.
    if (!doc) {
        if (dv::CView* left = m_wndSplitter.GetPane(0, 0)) doc = left->GetDocument();
    }
    // Focus follows the new view only if the old one had it or no view had it. Someone moving
    // through the tree with the keyboard therefore stays in the tree.
    const bool activate = GetActiveView() == old || GetActiveView() == nullptr;
    // Keeps the document from deleting itself should it lose a view during the exchange; the flag
    // is set again once the new view is in place.
    if (doc) doc->m_bAutoDelete = false;
    if (auto* sheet = dynamic_cast<app::CPropSheetView*>(old)) {
        // Pending input reaches its record before the page goes.  A field
        // that does not hold a number cannot be kept: the user is told
        // which one, and the page's other fields are not saved either.
        auto* page = dynamic_cast<CCodeEditPageBase*>(sheet->GetActivePage());
        const std::string bad = page ? page->InvalidNumberField() : std::string();
        if (!bad.empty()) {
            host::message_box(FillTexts(codelib::CodeLibText(10442), {bad}), "Ruvovar", host::Buttons::Ok,
                              host::Icon::Warning);
        } else {
            sheet->Apply();
        }
    }
    std::unique_ptr<dv::CView> view = make ? make() : blank();
    dv::CView* v = view.get();
    // The document first, so the sheet's pages find it when they open.
    v->SetDocument(doc);
    // The pane's size; the splitter places the view.
    const dv::CRect r = old ? old->GetRect() : dv::CRect();
    v->Create(nullptr, "", dv::WS_CHILD | dv::WS_VISIBLE, dv::CRect(0, 0, r.Width(), r.Height()), &m_wndSplitter,
              dv::AFX_IDW_PANE_FIRST + 1, nullptr);
    m_wndSplitter.ReplaceView(0, 1, std::move(view), doc);
    if (doc) doc->m_bAutoDelete = true;
    m_wndSplitter.RecalcLayout();
    if (activate) SetActiveView(v);
    v->SendMessage(15, 0, 0);
    return true;
}

int CLibraryFrame::ActivateFrame(int showCommand) {
    // Only the unspecified command -1 is turned into maximised, and only if the setting asks for
    // it. An explicit show command passes through unchanged.
    if (showCommand == -1 && settings().maximise && settings().maximise()) {
        m_bMaximized = true;
        return 3;
    }
    return showCommand;
}

void CLibraryFrame::OnSize(int sizeType, long cx, long cy) {
    // The frame and its panes take the new size (under the toolbar).
    dv::CMDIChildWnd::OnSize(sizeType, cx, cy);
    if (m_wndSplitter.IsWindow()) {
        const long top = m_wndSplitter.GetRect().top;
        // The bottom never goes above the top: with a toolbar offset of 31 and a height of 20 the
        // splitter gets height 0, not -11.
        m_wndSplitter.MoveWindow(dv::CRect(0, top, cx, std::max(top, cy)));
        m_wndSplitter.RecalcLayout();
    }
    // Only the size of a restored window is remembered, so maximising or minimising does not
    // overwrite it.
    if (sizeType != 0) return;
    const int bx = settings().sizingBorderX ? settings().sizingBorderX() : 0;
    const int by = settings().sizingBorderY ? settings().sizingBorderY() : 0;
    const int cap = settings().captionHeight ? settings().captionHeight() : 0;
    // The stored size is the outer one, which PreCreateWindow reads back, so borders and caption
    // are added to the client size. With borders of 4 and a caption of 23, a client area of 742 by
    // 479 is stored as 750 by 510. Storing the client size would shrink the window at each
    // opening.
    set_geometry(m_kind, 0, int(cx) + 2 * bx);
    set_geometry(m_kind, 1, int(cy) + 2 * by + cap);
}

void CLibraryFrame::OnClose() {
    // A rectangle that is all zero means no normal position was recorded, and the stored one is
    // kept. The size is not written here because OnSize has already done so.
    if (m_rectNormal.Width() > 0 || m_rectNormal.Height() > 0 || m_rectNormal.left || m_rectNormal.top) {
        set_geometry(m_kind, 2, int(m_rectNormal.left));
        set_geometry(m_kind, 3, int(m_rectNormal.top));
    }
    dv::CMDIChildWnd::OnClose();
}

void CLibraryFrame::OnLibraryUnits() {
    // ShowInRightPane shows a blank view for an empty factory, so without this test the command
    // would clear the right pane of a kind that has no units sheet.
    if (!m_kind.units) return;
    if (auto* tree = dynamic_cast<CCodeEditTreeView*>(m_wndSplitter.GetPane(0, 0))) {
        dv::CTreeCtrl& t = tree->GetTreeCtrl();
        if (auto* d = tree->GetDocument()) d->m_selectedKey = 0;
        if (t.GetRootItem()) {
            // Selecting the root shows the blank view first; the units
            // sheet then replaces it.
            t.SelectItem(t.GetRootItem());
        }
    } else if (auto* lib = dynamic_cast<CLibraryTreeView*>(m_wndSplitter.GetPane(0, 0))) {
        dv::CTreeCtrl& t = lib->GetTreeCtrl();
        if (t.GetRootItem()) t.SelectItem(t.GetRootItem());
    }
    ShowInRightPane(m_kind.units);
}

bool CLibraryFrame::OnCommand(unsigned id) {
    if (id == ID_LIBRARY_UNITS && m_kind.units) {
        OnLibraryUnits();
        return true;
    }
    // False leaves the command to others; the frame claims only the units command, and only when
    // its kind has a units sheet.
    return false;
}

bool CLibraryFrame::IsCommandEnabled(unsigned id) const {
    if (id == ID_LIBRARY_UNITS) return bool(m_kind.units);
    return true;
}

// The entry name must be one of kWindowKinds. Otherwise the window opens at the fallback size and
// its geometry is not remembered.
CCodeEditFrame::CCodeEditFrame()
    : CLibraryFrame({"CODE", 254, 180, [] { return std::unique_ptr<dv::CView>(new CCodeEditTreeView); },
                     [] { return std::unique_ptr<dv::CView>(new CCodeEditSheet9); }}) {}
CWeatherFrame::CWeatherFrame()
    : CLibraryFrame({"WEATHER", 180, 180, [] { return std::unique_ptr<dv::CView>(new CWeatherTreeView); },
                     [] { return std::unique_ptr<dv::CView>(new CWeatherSheet2); }}) {}
// The empty last entry means there is no units sheet, which disables the units command for this
// frame.
CFuelCostFrame::CFuelCostFrame()
    : CLibraryFrame({"FUEL", 181, 180, [] { return std::unique_ptr<dv::CView>(new CFuelCostTreeView); }, {}}) {}
CReportTextFrame::CReportTextFrame()
    : CLibraryFrame(
          {"TEXTREPLIB", 702, 702, [] { return std::unique_ptr<dv::CView>(new CReportTextTreeView); }, {}}) {}
// Both numbers are 0, so no toolbar is looked up and the splitter starts at the top edge.
CEconDataFrame::CEconDataFrame()
    : CLibraryFrame({"ECON", 0, 0, [] { return std::unique_ptr<dv::CView>(new CEconDataTreeView); }, {}}) {}

void CLibraryFrameClient::OnInitialUpdate() {
    ShowWindow(false);
    // The document reaches the frame through this view, which was created with it; the frame gives
    // it to both panes.
    if (auto* f = dynamic_cast<CLibraryFrame*>(GetParentFrame())) f->OnCreateClient(GetDocument());
    dv::CView::OnInitialUpdate();
}

std::unique_ptr<dv::CMDIChildWnd> MakeCodeEditFrame() { return std::make_unique<CCodeEditFrame>(); }
std::unique_ptr<dv::CView> MakeLibraryFrameClient() { return std::make_unique<CLibraryFrameClient>(); }
