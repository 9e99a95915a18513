// The common ground of the weather, fuel-cost, report-text and economics
// windows: the tree view's control, commands and item helpers, and the
// pages' load, save and modified marks.
#include "rt/std_common.h"

#include "controls/application.h"
#include "controls/small_windows.h"
#include "libraries/library_editors.h"
#include "docview/user_input.h"

namespace {
// How many handlings of a field the program filled are under way.
int g_filled = 0;
}  // namespace

// Adds m_on to the shared count as 0 or 1, and the destructor takes the same amount off, so scopes
// may nest. With two active scopes the count is 2; when the inner one ends it is 1 and Active()
// still holds. An object made with false changes nothing.
CProgramFill::CProgramFill(bool on) : m_on(on) { g_filled += m_on; }
CProgramFill::~CProgramFill() { g_filled -= m_on; }
bool CProgramFill::Active() { return g_filled != 0; }

CLibraryTreeView::CLibraryTreeView() {
    AddCommand(ID_EXPAND_ALL, [this] { ExpandAll(true); });
    AddCommand(ID_COLLAPSE_ALL, [this] { ExpandAll(false); });
}

void CLibraryTreeView::AddCommand(unsigned id, std::function<void()> run) {
    // A command runs only while its rule enables it (a command sent
    // directly must not bypass the rule).
    OnCommandHandler(id, [this, id, run = std::move(run)] {
        // The rule is asked when the command arrives, not when it is registered, so it sees the
        // selection of that moment.
        if (IsEnabled(id)) run();
    });
    OnUpdateHandler(id, [this, id](dv::CCmdUI& ui) { ui.Enable(IsEnabled(id)); });
}

bool CLibraryTreeView::IsCommandEnabled(unsigned id) const { return IsEnabled(id); }

bool CLibraryTreeView::Create(const char* cls, const char* name, unsigned long style, const dv::CRect& rect,
                              dv::CWnd* parent, unsigned id, void* ctx) {
    // The view's own window has to exist first, because the tree is created as its child. The
    // tree's rectangle is relative to the view: a rect of (10, 20, 210, 620) gives the tree (0, 0,
    // 200, 600).
    if (!dv::CView::Create(cls, name, style, rect, parent, id, ctx)) return false;
    m_tree.CreateWindow("", dv::WS_CHILD | dv::WS_VISIBLE | dv::WS_TABSTOP, this, 1);
    m_tree.MoveWindow(dv::CRect(0, 0, rect.Width(), rect.Height()));
    return true;
}

void CLibraryTreeView::OnSize(long cx, long cy) { m_tree.MoveWindow(dv::CRect(0, 0, cx, cy)); }

void CLibraryTreeView::OnChildNotify(dv::CWnd* child, unsigned code) {
    if (child == &m_tree && code == dv::NM_TREE_SELCHANGED) OnSelChanged();
}

// Gathers the direct children only, in sibling order; item 0 stands for the top level. Callers
// loop over this copy, not over the live sibling chain.
std::vector<CLibraryTreeView::HTREEITEM> CLibraryTreeView::Children(HTREEITEM item) const {
    std::vector<HTREEITEM> out;
    for (HTREEITEM c = m_tree.GetChildItem(item); c; c = m_tree.GetNextSiblingItem(c)) out.push_back(c);
    return out;
}

int CLibraryTreeView::Image(HTREEITEM item) const {
    int image = -1, sel = -1;
    m_tree.GetItemImage(item, image, sel);
    return image;
}

// Works on the top-level items alone; items deeper down keep their own state.
void CLibraryTreeView::ExpandAll(bool expand) {
    for (HTREEITEM h : Children(0)) m_tree.Expand(h, expand);
}

void CLibraryTreeView::ShowBlank() { ShowInRightPane<app::CBlankView>(); }

// Text 2417 serves as the probe for the whole table: if it is there, nothing is loaded again. With
// no application object the table stays as it is.
void CLibraryTreeView::EnsureTexts() {
    if (LibraryStrings().Has(2417)) return;
    if (app::CApplication* a = app::application()) LoadLibraryStrings(a->ProgramFolder(), a->m_nLanguage == 1);
}

// ---------------------------------------------------------------- pages

const unsigned* CLibraryPage::GetHelpIds() const {
    static const unsigned none[] = {0, 0};
    return none;
}

// While m_bLoading is set, OnChildNotify ignores the notifications that filling the controls
// sends, so opening a page does not mark the document modified. Load must come before
// UpdateData(false), which copies the members it filled into the controls.
bool CLibraryPage::OnInitDialog() {
    m_bLoading = true;
    app::CEditorPage::OnInitDialog();
    Load();
    UpdateData(false);
    m_bLoading = false;
    return true;
}

// True only when the page sits in a CPropSheetView, looked up as its parent's parent, and is not
// that sheet's last page.
bool CLibraryPage::OnApply() {
    Save();
    SetModified(false);
    auto* view = GetParent() ? dynamic_cast<app::CPropSheetView*>(GetParent()->GetParent()) : nullptr;
    return view ? !view->IsLastPage(this) : false;
}

void CLibraryPage::OnOK() {
    Save();
    app::CEditorPage::OnOK();
}

// Writes the members' last values back over whatever was typed; nothing reaches the document.
void CLibraryPage::OnCancel() {
    UpdateData(false);
    app::CEditorPage::OnCancel();
}

void CLibraryPage::OnChildNotify(dv::CWnd* child, unsigned code) {
    // A field the page fills (an item shown) is no change of the user's.
    CProgramFill filled(code == dv::EN_CHANGE && !dv::had_user_input(child));
    // During loading both OnFieldChanged and OnControl are skipped, but the base class still gets
    // the notification. For a change the program made, OnControl still runs and only
    // OnFieldChanged stays quiet.
    if (!m_bLoading && (code == dv::EN_CHANGE || code == dv::CBN_SELENDOK || code == dv::BN_CLICKED)) {
        // A button click reaches OnControl without marking the page or the document modified.
        if (code != dv::BN_CLICKED) OnFieldChanged();
        OnControl(child->GetDlgCtrlID(), code);
    }
    app::CEditorPage::OnChildNotify(child, code);
}

void CLibraryPage::OnFieldChanged() {
    if (CProgramFill::Active()) return;
    SetModified(true);
    if (CLibraryDocument* d = LibDoc()) d->SetModifiedFlag(true);
}

void CLibraryPage::UpdateOtherViews() {
    auto* view = GetParent() ? dynamic_cast<dv::CView*>(GetParent()->GetParent()) : nullptr;
    if (dv::CDocument* d = GetDocument()) d->UpdateAllViews(view, 0, nullptr);
}

// A page without a control of this number is passed over and v keeps its value, so one exchange
// routine can serve layouts that lack some fields.
void CLibraryPage::Bind(dv::CDataExchange* dx, unsigned id, app::CNumericEdit& e, float& v) {
    if (GetDlgItem(id) == nullptr) return;
    dv::DDX_Control(dx, id, e);
    dv::DDX_Text(dx, id, v);
}
