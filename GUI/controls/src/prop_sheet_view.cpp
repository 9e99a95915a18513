/*
 * Embeds a property sheet in a scrolling view, so that editor pages can be shown and applied
 * inside a frame window. The view passes focus, size changes and reload hints on to the sheet or
 * its pages, and scrolls to keep the focused control visible. Apply validates the active page
 * first and then lets the pages write, stopping at the first refusal. Selection queries go to
 * whichever service object is in force, and a page reaches its document by climbing through the
 * sheet to the view.
 */
#include "rt/std_common.h"

#include "controls/prop_sheet_view.h"

#include "docview/user_input.h"

#include <algorithm>

#include "controls/services.h"
#include "docview/host.h"
#include "docview/resources.h"
#include "docview/trace.h"

namespace app {

int GetSystemMetrics(int which) {
    switch (which) {
        case SM_CXVSCROLL:
        case SM_CYHSCROLL: return 17;
        case SM_CXEDGE:
        case SM_CYEDGE: return 2;
        default: return 0;
    }
}

// ---- embedded sheet ----

bool CMPropertySheet::OnInitDialog() {
    m_bModeless = true;
    bool r = dv::CPropertySheet::OnInitDialog();
    dv::CWnd* help = GetDlgItem(dv::IDHELP);
    dv::CWnd* cancel = GetDlgItem(dv::IDCANCEL);
    // Cancel takes over the place of Help, which is hidden just below, and stays visible with its
    // own caption.
    if (help && cancel) cancel->MoveWindow(help->GetRect());
    for (unsigned id : {unsigned(dv::IDOK), unsigned(dv::IDHELP), unsigned(dv::ID_APPLY_NOW)})
        if (dv::CWnd* b = GetDlgItem(id)) b->ShowWindow(false);
    ModifyStyleEx(0, dv::WS_EX_CONTEXTHELP);
    if (cancel) cancel->SetWindowText(dv::load_string(IDS_SHEET_CANCEL));
    m_bModeless = true;
    return r;
}

bool CMPropertySheet::PreTranslateMessage(dv::MSG* msg) {
    if (msg->message == dv::WM_CHAR && msg->wParam == dv::VK_TAB) {
        dv::CPropertyPage* page = GetActivePage();
        // Falls back to the page at the active index when the sheet reports no active page.
        if (!page) page = GetPage(GetActiveIndex());
        if (page) {
            page->NextDlgCtrl(dv::GetAsyncKeyState(dv::VK_SHIFT) != 0);
            // The view keeps the newly focused control in sight.
            if (auto* v = dynamic_cast<CPropSheetView*>(GetParent())) v->OnCtlColor(dv::CWnd::GetFocus());
        }
        // Tab is consumed even when there is no page, so the base class does not see it.
        return true;
    }
    return dv::CPropertySheet::PreTranslateMessage(msg);
}

// ---- view ----

CPropSheetView::~CPropSheetView() {
    for (auto it = m_ownedPages.rbegin(); it != m_ownedPages.rend(); ++it) {
        dv::CPropertyPage* p = *it;
        // Only a page still in the sheet is deleted. It is removed first, so the sheet never holds
        // a pointer to a freed page. Whoever takes an owned page out earlier must see to its
        // lifetime.
        if (m_sheet.GetPageIndex(p) >= 0) {
            m_sheet.RemovePage(p);
            delete p;
        }
    }
    m_ownedPages.clear();
    m_sheet.DestroyWindow();
}

bool CPropSheetView::Create(const char* cls, const char* name, unsigned long style, const dv::CRect& rect,
                            dv::CWnd* parent, unsigned id, void* ctx) {
    if (!dv::CScrollView::Create(cls, name, style | dv::WS_CLIPCHILDREN, rect, parent, id, ctx)) return false;
    // The view's own window has to exist by now, because the sheet is created as its child.
    if (!m_sheet.Create(this, dv::WS_CHILD | dv::WS_VISIBLE, 0)) return false;
    m_sheet.MoveWindow(rect);
    SetScrollSizes(MM_TEXT, {kSheetWidth, kSheetHeight}, {25, 25}, {5, 5});
    return true;
}

dv::CPropertyPage* CPropSheetView::AddPage(dv::CPropertyPage* page) {
    m_sheet.AddPage(page);
    return page;
}

// Hands the page to the view, which deletes it in its destructor. Pages added through AddPage
// alone stay with the caller and are not reached by RefreshPages.
dv::CPropertyPage* CPropSheetView::AddOwnedPage(dv::CPropertyPage* page) {
    AddPage(page);
    m_ownedPages.push_back(page);
    return page;
}

int CPropSheetView::Apply(int) {
    if (!m_sheet.IsWindow()) return 0;
    // An editor page that writes only user changes and has had no input is skipped for both
    // validation and writing.
    auto passed = [](dv::CPropertyPage* p) {
        auto* e = dynamic_cast<CEditorPage*>(p);
        return e && e->WritesOnlyUserChanges() && !dv::had_user_input(p);
    };
    dv::CPropertyPage* cur = m_sheet.GetActivePage();
    // Runs before any page writes, so a refusal by the active page leaves everything unapplied.
    if (cur && !passed(cur) && !cur->OnKillActive()) return 0;
    for (int i = 0; i < m_sheet.GetPageCount(); ++i) {
        dv::CPropertyPage* p = m_sheet.GetPage(i);
        // Pages without a window are skipped. A refusal here returns 0, but the pages before it
        // have already been applied.
        if (p->IsWindow() && !passed(p) && !p->OnApply()) return 0;
    }
    m_sheet.UpdateApply();
    return 1;
}

void* CPropSheetView::GetSelectedData() const { return services().GetSelectedData(); }
void* CPropSheetView::GetSelectedParentData() const { return services().GetSelectedParentData(); }
int CPropSheetView::GetSelectedObjectKey() const { return services().GetSelectedObjectKey(); }

void CPropSheetView::OnUpdate(dv::CView*, long hint, void*) {
    if (hint == HINT_RELOAD) RefreshPages();
}

void CPropSheetView::RefreshPages() {
    for (dv::CPropertyPage* p : m_ownedPages)
        if (auto* e = dynamic_cast<CEditorPage*>(p)) e->Refresh();
}

void CPropSheetView::OnSize(long cx, long cy) {
    if (m_sheet.IsWindow()) {
        // The sheet grows with the view but never shrinks below its fixed size; a smaller view
        // scrolls instead.
        long w = cx > kSheetWidth ? cx : kSheetWidth;
        long h = cy > kSheetHeight ? cy : kSheetHeight;
        m_sheet.SetWindowPos(0, 0, w, h, false, true);
        ScrollToPosition({0, 0});
    }
    dv::CScrollView::OnSize(cx, cy);
}

void CPropSheetView::OnSetFocus(dv::CWnd*) {
    if (m_sheet.IsWindow()) m_sheet.SetFocus();
}

void CPropSheetView::OnCtlColor(dv::CWnd* ctrl) {
    // Calls for a control without the focus are ignored, so the view does not scroll towards it.
    if (!ctrl || ctrl != dv::CWnd::GetFocus()) return;
    dv::CRect c = ctrl->GetWindowRect();
    dv::CRect v = GetWindowRect();
    dv::CSize total = GetTotalSize();
    if (total.cx > v.Width()) {
        v.bottom -= GetSystemMetrics(SM_CYHSCROLL);
        if (total.cy > v.Height()) v.right -= GetSystemMetrics(SM_CXVSCROLL);
    }
    // Nothing moves when the control lies wholly inside the visible area.
    if (dv::CRect::Intersect(c, v) == c) return;
    dv::CPoint p = GetScrollPosition();
    if (c.top < v.top) {
        dv::trace("control is above the client area\n");
        p.y -= v.top - c.top + GetSystemMetrics(SM_CXEDGE);
    } else if (c.bottom > v.bottom) {
        dv::trace("control is below the client area\n");
        // The first term caps the scroll so that the control's top stays in view. For a control
        // from 480 to 520 in a view from 100 to 500 the choice is between 380 and 20 + 17 + 2 =
        // 39, so it scrolls by 39.
        p.y += std::min(c.top - v.top, c.bottom - v.bottom + GetSystemMetrics(SM_CYHSCROLL) + GetSystemMetrics(SM_CXEDGE));
    }
    if (c.left < v.left) {
        dv::trace("control is left of the client area\n");
        p.x -= v.left - c.left + GetSystemMetrics(SM_CYEDGE);
    } else if (c.right > v.right) {
        dv::trace("control is right of the client area\n");
        p.x += std::min(c.left - v.left, c.right - v.right + GetSystemMetrics(SM_CXVSCROLL) + GetSystemMetrics(SM_CYEDGE));
    }
    ScrollToPosition(p);
}

// ---- editor page ----

dv::CDocument* CEditorPage::GetDocument() const {
    // Yields null when the page has no sheet or the sheet's parent is not a view.
    dv::CWnd* sheet = GetParent();
    auto* view = sheet ? dynamic_cast<dv::CView*>(sheet->GetParent()) : nullptr;
    return view ? view->GetDocument() : nullptr;
}

bool CEditorPage::OnInitDialog() {
    dv::CPropertyPage::OnInitDialog();
    ModifyStyleEx(0, dv::WS_EX_CONTEXTHELP);
    return true;
}

bool CEditorPage::PreTranslateMessage(dv::MSG* msg) {
    if (msg->message == dv::WM_KEYDOWN && msg->wParam == dv::VK_ESCAPE) {
        OnEscape();
        return true;
    }
    // Other keys are reported as unhandled without asking the base class.
    return false;
}

void CEditorPage::OnEscape() {
    dv::CFrameWnd* frame = GetParentFrame();
    dv::CSplitterWnd* splitter = nullptr;
    if (frame)
        for (dv::CWnd* c : frame->GetChildren())
            if ((splitter = dynamic_cast<dv::CSplitterWnd*>(c))) break;
    // A visible splitter gets its first pane activated and a hidden one causes a beep. Without a
    // splitter neither happens, but the service is told of the escape in every case.
    if (splitter && splitter->IsWindow()) {
        if (splitter->IsWindowVisible())
            splitter->SetActivePane(0, 0);
        else
            dv::app_host().beep();
    }
    services().AfterEditorEscape(this);
}

}  // namespace app
