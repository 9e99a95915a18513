#include "rt/std_common.h"

#include "docview/controls.h"

#include <unordered_set>

#include "docview/user_input.h"

#include <algorithm>
#include <vector>

namespace dv {

// The marks a push button's click gave, while its handler runs.
std::vector<const CWnd*>*& click_marks();

namespace {

// The selected index of a string list after an item was inserted or
// deleted at `index` (-1: nothing selected; a deleted selection is gone).
int selection_after_insert(int sel, int index) { return sel >= index ? sel + 1 : sel; }
int selection_after_delete(int sel, int index) {
    if (sel == index) return -1;
    return sel > index ? sel - 1 : sel;
}

}  // namespace

bool CControl::SubclassDlgItem(unsigned id, CWnd* parent) {
    if (!parent) return false;
    CWnd* old = parent->GetDlgItem(id);
    if (!old || old == this) return old == this;
    CreateWindow(old->GetWindowText(), old->GetStyle(), nullptr, id);
    ModifyStyleEx(~0UL, old->GetExStyle());
    MoveWindow(old->GetRect());
    ShowWindow(old->IsWindowVisible());
    EnableWindow(old->IsWindowEnabled());
    if (auto* c = dynamic_cast<CControl*>(old)) {
        if (auto* b = dynamic_cast<CButton*>(this); b && c->GetKind() != ControlKind::Button)
            b->SetKind(c->GetKind());
        if (auto* ob = dynamic_cast<CButton*>(old))
            if (auto* b = dynamic_cast<CButton*>(this)) b->SetCheck(ob->GetCheck());
        if (auto* oe = dynamic_cast<CEdit*>(old))
            if (auto* e = dynamic_cast<CEdit*>(this)) {
                e->SetReadOnly(oe->IsReadOnly());
                e->SetLimitText(oe->GetLimitText());
            }
        if (auto* oc = dynamic_cast<CComboBox*>(old))
            if (auto* cb = dynamic_cast<CComboBox*>(this)) cb->SetOwnerDraw(cb->IsOwnerDraw() || oc->IsOwnerDraw());
        if (auto* ol = dynamic_cast<CListBox*>(old))
            if (auto* lb = dynamic_cast<CListBox*>(this)) lb->SetVariableHeight(lb->IsVariableHeight() || ol->IsVariableHeight());
    }
    bool had_focus = CWnd::GetFocus() == old;
    parent->ReplaceChild(old, this);
    if (had_focus) SetFocus();
    // The template's control object is released by its owner dialog.
    parent->SendMessage(WM_USER + 0x7F00, reinterpret_cast<std::uintptr_t>(old), 0);
    return true;
}

void CStatic::FromTemplate(const ControlTemplate& t) {
    if (kind_ == ControlKind::Picture) {
        try {
            picture_ = static_cast<unsigned>(std::stoul(t.text));
        } catch (...) {
            picture_ = 0;
        }
    } else {
        SetWindowText(t.text);
    }
}

// ---- edit ----

void CEdit::FromTemplate(const ControlTemplate& t) {
    SetWindowText(t.text);
    read_only_ = t.HasStyle("readonly");
    multi_line_ = t.HasStyle("multiline");
}

void CEdit::SetWindowText(const std::string& t) {
    CWnd::SetWindowText(t);
    int n = static_cast<int>(t.size());
    sel_start_ = sel_end_ = n;
    Invalidate();
    Notify(EN_CHANGE);
}

void CEdit::SetSel(int start, int end) {
    int n = static_cast<int>(GetWindowText().size());
    if (start < 0) start = 0;
    if (end < 0 || end > n) end = n;
    if (start > n) start = n;
    if (start > end) std::swap(start, end);
    sel_start_ = start, sel_end_ = end;
}

void CEdit::ReplaceSel(const std::string& t) {
    std::string s = GetWindowText();
    SetSel(sel_start_, sel_end_);  // within the text
    std::string ins = t;
    if (limit_ > 0) {
        int room = limit_ - static_cast<int>(s.size()) + (sel_end_ - sel_start_);
        if (room < static_cast<int>(ins.size())) ins = ins.substr(0, static_cast<std::size_t>(std::max(0, room)));
    }
    s.replace(static_cast<std::size_t>(sel_start_), static_cast<std::size_t>(sel_end_ - sel_start_), ins);
    int caret = sel_start_ + static_cast<int>(ins.size());
    CWnd::SetWindowText(s);
    sel_start_ = sel_end_ = caret;
    Invalidate();
    Notify(EN_CHANGE);
}

void CEdit::OnChar(unsigned ch, unsigned, unsigned) {
    if (read_only_) return;
    if (ch == VK_BACK || (ch == '\r' && multi_line_) || (ch >= 32 && ch <= 255)) note_user_input(this);
    if (ch == VK_BACK) {
        if (sel_start_ == sel_end_ && sel_start_ > 0) --sel_start_;
        ReplaceSel("");
        return;
    }
    if (ch == '\r' && multi_line_) {
        ReplaceSel("\r\n");
        return;
    }
    if (ch < 32 || ch > 255) return;
    ReplaceSel(std::string(1, static_cast<char>(ch)));
}

// ---- buttons ----

void CButton::Click() {
    if (!IsWindowEnabled()) return;
    // A dialog's OK or Cancel ends it: it changes none of its values.
    const bool push = kind_ == ControlKind::Button || kind_ == ControlKind::DefButton;
    const bool ends = push && (GetDlgCtrlID() == IDOK || GetDlgCtrlID() == IDCANCEL);
    // The windows a push button's click marks that had no mark before it,
    // for its handler to take back when it changed nothing (a dialog it
    // opened cancelled).
    std::vector<const CWnd*> fresh;
    if (push && !ends)
        for (const CWnd* w = this; w; w = w->GetParent())
            if (!had_user_input(w)) fresh.push_back(w);
    if (!ends) note_user_input(this);
    if (kind_ == ControlKind::Check)
        check_ = check_ == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
    else if (kind_ == ControlKind::Check3)
        check_ = (check_ + 1) % 3;
    else if (kind_ == ControlKind::Radio && GetParent()) {
        // The group: from the nearest group-start at or before this button
        // up to the next group-start.
        const auto& ch = GetParent()->GetChildren();
        auto me = std::find(ch.begin(), ch.end(), this);
        auto first = me;
        while (first != ch.begin() && !((*first)->GetStyle() & WS_GROUP)) --first;
        for (auto it = first; it != ch.end(); ++it) {
            if (it != first && ((*it)->GetStyle() & WS_GROUP)) break;
            if (auto* b = dynamic_cast<CButton*>(*it); b && b->GetKind() == ControlKind::Radio) b->SetCheck(0);
        }
        check_ = BST_CHECKED;
    }
    Invalidate();
    std::vector<const CWnd*>* const outer = click_marks();
    click_marks() = push ? &fresh : nullptr;
    OnClicked();
    Notify(BN_CLICKED);
    click_marks() = outer;
}

// ---- combo box ----

void CComboBox::FromTemplate(const ControlTemplate& t) {
    owner_draw_ = t.HasStyle("ownerdraw");
    editable_ = t.HasStyle("dropdown");
    // Items given in the template: "a;b;c".
    if (!t.text.empty()) {
        std::string cur;
        for (char c : t.text + ";") {
            if (c == ';') {
                if (!cur.empty()) AddString(cur);
                cur.clear();
            } else {
                cur += c;
            }
        }
    }
}

int CComboBox::AddString(const std::string& s) { return InsertString(-1, s); }

int CComboBox::InsertString(int index, const std::string& s) {
    if (index < 0 || index > GetCount()) index = GetCount();
    items_.insert(items_.begin() + index, Item{s, 0});
    sel_ = selection_after_insert(sel_, index);
    Invalidate();
    return index;
}

int CComboBox::DeleteString(int index) {
    if (index < 0 || index >= GetCount()) return -1;
    items_.erase(items_.begin() + index);
    sel_ = selection_after_delete(sel_, index);
    Invalidate();
    return GetCount();
}

void CComboBox::ResetContent() {
    items_.clear();
    sel_ = -1;
    Invalidate();
}

int CComboBox::SetCurSel(int index) {
    sel_ = (index >= 0 && index < GetCount()) ? index : -1;
    Invalidate();
    return sel_;
}

std::string CComboBox::GetLBText(int index) const {
    return (index >= 0 && index < GetCount()) ? items_[static_cast<std::size_t>(index)].text : std::string();
}

bool CComboBox::SetItemData(int index, std::uintptr_t data) {
    if (index < 0 || index >= GetCount()) return false;
    items_[static_cast<std::size_t>(index)].data = data;
    return true;
}

std::uintptr_t CComboBox::GetItemData(int index) const {
    return (index >= 0 && index < GetCount()) ? items_[static_cast<std::size_t>(index)].data : 0;
}

int CComboBox::FindStringExact(const std::string& s) const {
    for (int i = 0; i < GetCount(); ++i)
        if (items_[static_cast<std::size_t>(i)].text == s) return i;
    return -1;
}

void CComboBox::SelectFromUser(int index) {
    // A choice taken back (the code selector it opened cancelled) is no
    // input: the marks it gave the windows holding the list are taken back
    // with it.
    std::vector<const CWnd*> unmarked;
    for (const CWnd* w = this; w; w = w->GetParent())
        if (!had_user_input(w)) unmarked.push_back(w);
    note_user_input(this);
    before_choice_ = sel_;
    SetCurSel(index);
    if (editable_ && sel_ >= 0) SetWindowText(GetLBText(sel_));
    if (OnSelEndOk()) {
        Notify(CBN_SELENDOK);
        return;
    }
    for (const CWnd* w : unmarked) forget_user_input(w);
}

void CComboBox::TypeFromUser(const std::string& text) {
    note_user_input(this);
    SetWindowText(text);
    Notify(CBN_EDITCHANGE);
}

void CComboBox::DrawItem(DrawItemStruct& d) {
    d.text = GetLBText(d.item);
    d.back_color = d.selected ? kHighlight : kWindowColor;
    d.text_color = d.selected ? kHighlightText : kWindowText;
    if (d.disabled) d.text_color = kGrayText;
}

DrawItemStruct CComboBox::PaintItem(int index, bool selected) {
    DrawItemStruct d;
    d.item = index;
    d.selected = selected;
    d.disabled = !IsWindowEnabled();
    d.rect = CRect(0, 0, GetRect().Width(), item_height_);
    DrawItem(d);
    return d;
}

// ---- list box ----

int CListBox::InsertString(int index, const std::string& s) {
    if (index < 0 || index > GetCount()) index = GetCount();
    items_.insert(items_.begin() + index, Item{s, 0, 16});
    sel_ = selection_after_insert(sel_, index);
    if (variable_) items_[static_cast<std::size_t>(index)].height = MeasureItem(index);
    Invalidate();
    return index;
}

int CListBox::DeleteString(int index) {
    if (index < 0 || index >= GetCount()) return -1;
    items_.erase(items_.begin() + index);
    sel_ = selection_after_delete(sel_, index);
    Invalidate();
    return GetCount();
}

std::string CListBox::GetText(int index) const {
    return (index >= 0 && index < GetCount()) ? items_[static_cast<std::size_t>(index)].text : std::string();
}

bool CListBox::SetItemData(int index, std::uintptr_t data) {
    if (index < 0 || index >= GetCount()) return false;
    items_[static_cast<std::size_t>(index)].data = data;
    Invalidate();
    return true;
}

std::uintptr_t CListBox::GetItemData(int index) const {
    return (index >= 0 && index < GetCount()) ? items_[static_cast<std::size_t>(index)].data : 0;
}

int CListBox::SetCurSel(int index) {
    sel_ = (index >= 0 && index < GetCount()) ? index : -1;
    Invalidate();
    return sel_;
}

int CListBox::GetItemHeight(int index) const {
    return (index >= 0 && index < GetCount()) ? items_[static_cast<std::size_t>(index)].height : 0;
}

void CListBox::DrawItem(DrawItemStruct& d) {
    d.text = GetText(d.item);
    d.back_color = d.selected ? kHighlight : kWindowColor;
    d.text_color = d.selected ? kHighlightText : kWindowText;
}

DrawItemStruct CListBox::PaintItem(int index) {
    DrawItemStruct d;
    d.item = index;
    d.selected = index == sel_;
    d.rect = CRect(0, 0, GetRect().Width(), GetItemHeight(index));
    DrawItem(d);
    return d;
}

void CListBox::SelectFromUser(int index) {
    SetCurSel(index);
    note_user_input(this);
    Notify(LBN_SELCHANGE);
}

// ---- list control ----

int CListCtrl::InsertColumn(int index, const std::string& heading, int format, int width) {
    if (index < 0 || index > GetColumnCount()) index = GetColumnCount();
    columns_.insert(columns_.begin() + index, Column{heading, format, width, 0});
    for (auto& r : rows_)
        if (static_cast<int>(r.texts.size()) > index) r.texts.insert(r.texts.begin() + index, std::string());
    Invalidate();
    return index;
}

int CListCtrl::GetColumnWidth(int c) const {
    return (c >= 0 && c < GetColumnCount()) ? columns_[static_cast<std::size_t>(c)].width : 0;
}
int CListCtrl::GetColumnFormat(int c) const {
    return (c >= 0 && c < GetColumnCount()) ? columns_[static_cast<std::size_t>(c)].format : 0;
}
std::string CListCtrl::GetColumnHeading(int c) const {
    return (c >= 0 && c < GetColumnCount()) ? columns_[static_cast<std::size_t>(c)].heading : std::string();
}
void CListCtrl::SetHeaderBitmap(int c, unsigned picture) {
    if (c >= 0 && c < GetColumnCount()) columns_[static_cast<std::size_t>(c)].bitmap = picture, Invalidate();
}
unsigned CListCtrl::GetHeaderBitmap(int c) const {
    return (c >= 0 && c < GetColumnCount()) ? columns_[static_cast<std::size_t>(c)].bitmap : 0;
}

int CListCtrl::InsertItem(int index, const std::string& text, int image) {
    if (index < 0 || index > GetItemCount()) index = GetItemCount();
    Row r;
    r.texts.assign(static_cast<std::size_t>(std::max(1, GetColumnCount())), std::string());
    r.texts[0] = text;
    r.image = image;
    rows_.insert(rows_.begin() + index, r);
    Invalidate();
    return index;
}

bool CListCtrl::DeleteItem(int i) {
    if (i < 0 || i >= GetItemCount()) return false;
    rows_.erase(rows_.begin() + i);
    Invalidate();
    return true;
}

bool CListCtrl::SetItemText(int i, int sub, const std::string& text) {
    if (i < 0 || i >= GetItemCount() || sub < 0 || sub >= std::max(1, GetColumnCount())) return false;
    auto& t = rows_[static_cast<std::size_t>(i)].texts;
    if (static_cast<int>(t.size()) <= sub) t.resize(static_cast<std::size_t>(sub + 1));
    t[static_cast<std::size_t>(sub)] = text;
    Invalidate();
    return true;
}

std::string CListCtrl::GetItemText(int i, int sub) const {
    if (i < 0 || i >= GetItemCount() || sub < 0) return {};
    auto& t = rows_[static_cast<std::size_t>(i)].texts;
    return sub < static_cast<int>(t.size()) ? t[static_cast<std::size_t>(sub)] : std::string();
}

bool CListCtrl::SetItemData(int i, std::uintptr_t data) {
    if (i < 0 || i >= GetItemCount()) return false;
    rows_[static_cast<std::size_t>(i)].data = data;
    return true;
}
std::uintptr_t CListCtrl::GetItemData(int i) const {
    return (i >= 0 && i < GetItemCount()) ? rows_[static_cast<std::size_t>(i)].data : 0;
}

bool CListCtrl::SetItemState(int i, unsigned state, unsigned mask) {
    if (i < 0 || i >= GetItemCount()) return false;
    auto& s = rows_[static_cast<std::size_t>(i)].state;
    s = (s & ~mask) | (state & mask);
    Invalidate();
    return true;
}
unsigned CListCtrl::GetItemState(int i, unsigned mask) const {
    return (i >= 0 && i < GetItemCount()) ? rows_[static_cast<std::size_t>(i)].state & mask : 0;
}
int CListCtrl::GetImage(int i) const {
    return (i >= 0 && i < GetItemCount()) ? rows_[static_cast<std::size_t>(i)].image : -1;
}

bool CListCtrl::SortItems(CompareFunc fn, std::uintptr_t param) {
    if (!fn) return false;
    std::stable_sort(rows_.begin(), rows_.end(), [&](const Row& a, const Row& b) { return fn(a.data, b.data, param) < 0; });
    Invalidate();
    return true;
}

void CListCtrl::ClickItem(int item) {
    note_user_input(this);
    for (int i = 0; i < GetItemCount(); ++i)
        SetItemState(i, i == item ? (LVIS_SELECTED | LVIS_FOCUSED) : 0, LVIS_SELECTED | LVIS_FOCUSED);
    Notify(NM_LIST_ITEMCHANGED);
}

// ---- tree ----

const CTreeCtrl::Item* CTreeCtrl::Find(HTREEITEM h) const {
    for (auto& [k, it] : items_)
        if (k == h) return &it;
    return nullptr;
}
CTreeCtrl::Item* CTreeCtrl::Find(HTREEITEM h) {
    for (auto& [k, it] : items_)
        if (k == h) return &it;
    return nullptr;
}

CTreeCtrl::HTREEITEM CTreeCtrl::InsertItem(const std::string& text, int image, int selected_image, HTREEITEM parent) {
    if (parent != TVI_ROOT && !Find(parent)) return 0;
    Item it;
    it.text = text;
    it.image = image;
    it.selected_image = selected_image;
    it.parent = parent;
    HTREEITEM h = next_++;
    items_.emplace_back(h, it);
    Invalidate();
    return h;
}

bool CTreeCtrl::DeleteItem(HTREEITEM item) {
    if (!Find(item)) return false;
    std::vector<HTREEITEM> gone{item};
    for (std::size_t i = 0; i < gone.size(); ++i)
        for (auto& [k, it] : items_)
            if (it.parent == gone[i]) gone.push_back(k);
    items_.erase(std::remove_if(items_.begin(), items_.end(),
                                [&](auto& p) { return std::find(gone.begin(), gone.end(), p.first) != gone.end(); }),
                 items_.end());
    for (HTREEITEM* h : {&selected_, &editing_, &dragging_, &drop_target_})
        if (std::find(gone.begin(), gone.end(), *h) != gone.end()) *h = 0;
    Invalidate();
    return true;
}

void CTreeCtrl::DeleteAllItems() {
    items_.clear();
    selected_ = editing_ = dragging_ = drop_target_ = 0;
    Invalidate();
}

std::string CTreeCtrl::GetItemText(HTREEITEM h) const {
    const Item* it = Find(h);
    return it ? it->text : std::string();
}
bool CTreeCtrl::SetItemText(HTREEITEM h, const std::string& text) {
    Item* it = Find(h);
    if (!it) return false;
    it->text = text;
    Invalidate();
    return true;
}
bool CTreeCtrl::SetItemData(HTREEITEM h, std::uintptr_t data) {
    Item* it = Find(h);
    if (!it) return false;
    it->data = data;
    return true;
}
std::uintptr_t CTreeCtrl::GetItemData(HTREEITEM h) const {
    const Item* it = Find(h);
    return it ? it->data : 0;
}
bool CTreeCtrl::GetItemImage(HTREEITEM h, int& image, int& selected) const {
    const Item* it = Find(h);
    if (!it) return false;
    image = it->image, selected = it->selected_image;
    return true;
}
bool CTreeCtrl::SetItemImage(HTREEITEM h, int image, int selected) {
    Item* it = Find(h);
    if (!it) return false;
    it->image = image, it->selected_image = selected;
    Invalidate();
    return true;
}
unsigned CTreeCtrl::GetItemPicture(HTREEITEM h) const {
    const Item* it = Find(h);
    if (!it) return 0;
    const int image = h == selected_ ? it->selected_image : it->image;
    return image >= 0 && static_cast<std::size_t>(image) < image_list_.size() ? image_list_[static_cast<std::size_t>(image)]
                                                                              : 0;
}
CTreeCtrl::HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM h) const {
    const Item* it = Find(h);
    return it ? it->parent : 0;
}
CTreeCtrl::HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM h) const {
    for (auto& [k, it] : items_)
        if (it.parent == h) return k;
    return 0;
}
CTreeCtrl::HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM h) const {
    const Item* me = Find(h);
    if (!me) return 0;
    bool after = false;
    for (auto& [k, it] : items_) {
        if (k == h)
            after = true;
        else if (after && it.parent == me->parent)
            return k;
    }
    return 0;
}
bool CTreeCtrl::Expand(HTREEITEM h, bool expand) {
    Item* it = Find(h);
    if (!it) return false;
    it->expanded = expand;
    Invalidate();
    return true;
}
bool CTreeCtrl::IsExpanded(HTREEITEM h) const {
    const Item* it = Find(h);
    return it && it->expanded;
}
bool CTreeCtrl::SelectItem(HTREEITEM h) {
    if (h && !Find(h)) return false;
    selected_ = h;
    Invalidate();
    Notify(NM_TREE_SELCHANGED);
    return true;
}

void CTreeCtrl::Visible(HTREEITEM parent, std::vector<HTREEITEM>& out) const {
    for (auto& [k, it] : items_)
        if (it.parent == parent) {
            out.push_back(k);
            if (it.expanded) Visible(k, out);
        }
}

std::vector<CTreeCtrl::HTREEITEM> CTreeCtrl::VisibleItems() const {
    std::vector<HTREEITEM> out;
    Visible(TVI_ROOT, out);
    return out;
}

CTreeCtrl::HTREEITEM CTreeCtrl::HitTest(CPoint p) const {
    if (p.y < 0 || p.x < 0 || p.x >= std::max(1L, GetRect().Width())) return 0;
    auto v = VisibleItems();
    std::size_t row = static_cast<std::size_t>(p.y / kRowHeight);
    return row < v.size() ? v[row] : 0;
}

bool CTreeCtrl::EditLabel(HTREEITEM h) {
    if (!Find(h)) return false;
    editing_ = h;
    return true;
}

bool CTreeCtrl::EndEditLabel(const std::string& text, bool cancel) {
    HTREEITEM h = editing_;
    editing_ = 0;
    if (!h || cancel) return false;
    std::string t = text;
    if (label_limit_ > 0 && static_cast<int>(t.size()) > label_limit_) t = t.substr(0, static_cast<std::size_t>(label_limit_));
    edit_text_ = t;
    if (!OnEndLabelEdit(h, t)) return false;
    SetItemText(h, t);
    Notify(NM_TREE_ENDLABELEDIT);
    return true;
}

bool CTreeCtrl::BeginDrag(HTREEITEM h) {
    if (!Find(h)) return false;
    dragging_ = h;
    return true;
}

bool CTreeCtrl::Drop(CPoint p) {
    HTREEITEM from = dragging_;
    HTREEITEM target = from ? HitTest(p) : 0;
    dragging_ = drop_target_ = 0;
    Invalidate();
    if (!from || !target || target == from) return false;
    last_drop_ = {from, target};
    bool took = OnDrop(from, target);
    Notify(NM_TREE_DROP);
    return took;
}

// ---- progress, spin, date ----

int CProgressCtrl::SetPos(int p) {
    int old = pos_;
    pos_ = std::clamp(p, std::min(lo_, hi_), std::max(lo_, hi_));
    Invalidate();
    return old;
}

int CSpinButtonCtrl::SetPos(int p) {
    int old = pos_;
    pos_ = std::clamp(p, std::min(lo_, hi_), std::max(lo_, hi_));
    if (buddy_ && GetParent())
        if (CWnd* b = GetParent()->GetDlgItem(buddy_)) {
            if (auto* e = dynamic_cast<CEdit*>(b))
                e->SetWindowText(std::to_string(pos_));
            else
                b->SetWindowText(std::to_string(pos_));
        }
    Invalidate();
    return old;
}

void CSpinButtonCtrl::Step(int delta) {
    note_user_input(this);
    SetPos(pos_ + delta);
    Notify(NM_SPIN_DELTA);
}

bool CDateTimeCtrl::SetTime(int y, int m, int d) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (y < 1601 || y > 9999 || m < 1 || m > 12 || d < 1) return false;
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    if (d > days[m - 1] + (m == 2 && leap ? 1 : 0)) return false;
    y_ = y, m_ = m, d_ = d;
    Invalidate();
    return true;
}

bool CDateTimeCtrl::ChangeFromUser(int y, int m, int d) {
    if (!SetTime(y, m, d)) return false;
    note_user_input(this);
    Notify(NM_DATETIME_CHANGE);
    return true;
}

std::unique_ptr<CControl> make_control(ControlKind k) {
    switch (k) {
        case ControlKind::Static:
        case ControlKind::Group: {
            auto s = std::make_unique<CStatic>();
            return s;
        }
        case ControlKind::Picture: {
            struct Picture : CStatic {
                Picture() { kind_ = ControlKind::Picture; }
            };
            return std::make_unique<Picture>();
        }
        case ControlKind::Edit: return std::make_unique<CEdit>();
        case ControlKind::Button:
        case ControlKind::DefButton:
        case ControlKind::Check:
        case ControlKind::Check3:
        case ControlKind::Radio: return std::make_unique<CButton>(k);
        case ControlKind::Combo: return std::make_unique<CComboBox>();
        case ControlKind::List: return std::make_unique<CListBox>();
        case ControlKind::ListCtrl: return std::make_unique<CListCtrl>();
        case ControlKind::Tree: return std::make_unique<CTreeCtrl>();
        case ControlKind::Progress: return std::make_unique<CProgressCtrl>();
        case ControlKind::Spin: return std::make_unique<CSpinButtonCtrl>();
        case ControlKind::DateTime: return std::make_unique<CDateTimeCtrl>();
    }
    return std::make_unique<CStatic>();
}

namespace {
std::unordered_set<const CWnd*>& user_input_windows() {
    static std::unordered_set<const CWnd*> windows;
    return windows;
}
}  // namespace

std::vector<const CWnd*>*& click_marks() {
    static std::vector<const CWnd*>* marks = nullptr;
    return marks;
}

void forget_click_input() {
    if (!click_marks()) return;
    for (const CWnd* w : *click_marks()) forget_user_input(w);
}

void note_user_input(const CWnd* control) {
    for (const CWnd* w = control; w; w = w->GetParent()) user_input_windows().insert(w);
}
bool had_user_input(const CWnd* window) { return user_input_windows().count(window) != 0; }
void forget_user_input(const CWnd* window) { user_input_windows().erase(window); }

}  // namespace dv
