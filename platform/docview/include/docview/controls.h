// Dialog controls as state objects: what a control shows (text, selection,
// items, check state, images) and the notifications it sends its parent.
// A desktop host draws them and reports the user's input through the same
// calls a test makes (OnChar, Click, SelectFromUser, EndLabelEdit, ...).
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "docview/font.h"
#include "docview/resources.h"
#include "docview/windows.h"

namespace dv {

using COLORREF = std::uint32_t;
constexpr COLORREF RGB(int r, int g, int b) {
    return static_cast<COLORREF>(r) | (static_cast<COLORREF>(g) << 8) | (static_cast<COLORREF>(b) << 16);
}
// System colours the framework draws with.
constexpr COLORREF kWindowColor = RGB(255, 255, 255), kWindowText = RGB(0, 0, 0),
                   kHighlight = RGB(0, 120, 215), kHighlightText = RGB(255, 255, 255), kGrayText = RGB(109, 109, 109);

// Notification codes (to the parent's OnChildNotify).
enum Notify : unsigned {
    BN_CLICKED = 0,
    EN_SETFOCUS = 0x100,
    EN_KILLFOCUS = 0x200,
    EN_CHANGE = 0x300,
    CBN_SELCHANGE = 1,
    CBN_EDITCHANGE = 5,
    CBN_SELENDOK = 9,
    LBN_SELCHANGE = 1,
    NM_TREE_SELCHANGED = 0x1000,
    NM_TREE_ENDLABELEDIT = 0x1001,
    NM_TREE_DROP = 0x1002,
    NM_LIST_ITEMCHANGED = 0x1100,
    NM_LIST_COLUMNCLICK = 0x1101,
    NM_SPIN_DELTA = 0x1200,
    NM_DATETIME_CHANGE = 0x1300,
};
// Button ids of dialogs and sheets.
enum ButtonId : unsigned {
    IDOK = 1, IDCANCEL = 2, IDHELP = 9, ID_APPLY_NOW = 12321, ID_WIZBACK = 12323, ID_WIZNEXT = 12324,
    ID_WIZFINISH = 12325
};

// What an owner-drawn item looks like: filled by the control's DrawItem.
struct DrawItemStruct {
    int item = -1;
    bool selected = false;
    bool focus = false;
    bool disabled = false;
    CRect rect;
    std::string text;
    COLORREF text_color = kWindowText;
    COLORREF back_color = kWindowColor;
    bool focus_rect = false;
};

class CControl : public CWnd {
public:
    explicit CControl(ControlKind k) : kind_(k) {}
    ControlKind GetKind() const { return kind_; }
    // Takes the place of the control of that id in the parent (created
    // from the template): same position, style, text and tab order.  False
    // when the parent has no such control.
    bool SubclassDlgItem(unsigned id, CWnd* parent);
    // Sets the state from a template control (creation).
    virtual void FromTemplate(const ControlTemplate& t) { SetWindowText(t.text); }
    void OnSetFocus(CWnd* old) override { Notify(EN_SETFOCUS); }
    void OnKillFocus(CWnd* next) override { Notify(EN_KILLFOCUS); }
    // The font the host draws the control's text with (an empty face: the
    // dialog's font); redrawn at once when asked.
    void SetFont(const FontDescription& f, bool redraw = true) {
        font_ = f;
        if (redraw) Invalidate();
    }
    const FontDescription& GetFont() const { return font_; }

protected:
    void Notify(unsigned code) {
        if (GetParent()) GetParent()->OnChildNotify(this, code);
    }
    ControlKind kind_;
    FontDescription font_;
};

class CStatic : public CControl {
public:
    CStatic() : CControl(ControlKind::Static) {}
    // A picture control's numbered picture (0: none).
    void SetPicture(unsigned id) { picture_ = id, Invalidate(); }
    unsigned GetPicture() const { return picture_; }
    void FromTemplate(const ControlTemplate& t) override;
    // How a host draws the text: its colour and whether it is underlined
    // (plain window text unless a control says otherwise).
    virtual COLORREF TextColor() const { return kWindowText; }
    virtual bool Underlined() const { return false; }

private:
    unsigned picture_ = 0;
};

class CEdit : public CControl {
public:
    CEdit() : CControl(ControlKind::Edit) {}
    void SetWindowText(const std::string& t) override;
    void SetSel(int start, int end);
    void GetSel(int& start, int& end) const { start = sel_start_, end = sel_end_; }
    void ReplaceSel(const std::string& t);
    void SetLimitText(int n) { limit_ = n; }
    int GetLimitText() const { return limit_; }
    void SetReadOnly(bool ro = true) { read_only_ = ro, Invalidate(); }
    bool IsReadOnly() const { return read_only_; }
    // A multi-line edit (template style "multiline") holds lines ended by
    // "\r\n"; Return types a line break.
    bool IsMultiLine() const { return multi_line_; }
    // A typed character (the host's key press); the default inserts it at
    // the selection (backspace deletes).  Subclasses filter.
    void OnChar(unsigned ch, unsigned repeat = 1, unsigned flags = 0) override;
    void FromTemplate(const ControlTemplate& t) override;

private:
    int sel_start_ = 0, sel_end_ = 0;
    int limit_ = 0;  // 0: none
    bool read_only_ = false;
    bool multi_line_ = false;
};

class CButton : public CControl {
public:
    enum { BST_UNCHECKED = 0, BST_CHECKED = 1, BST_INDETERMINATE = 2 };
    CButton() : CControl(ControlKind::Button) {}
    explicit CButton(ControlKind k) : CControl(k) {}
    void SetCheck(int c) { check_ = c, Invalidate(); }
    int GetCheck() const { return check_; }
    // The user's click: a check box cycles (two or three states), a radio
    // button becomes checked and clears its group; then OnClicked (the
    // reflected notification) and the parent's BN_CLICKED.
    void Click();
    virtual void OnClicked() {}
    void SetKind(ControlKind k) { kind_ = k; }

private:
    int check_ = 0;
};

class CComboBox : public CControl {
public:
    CComboBox() : CControl(ControlKind::Combo) {}
    int AddString(const std::string& s);
    int InsertString(int index, const std::string& s);
    int DeleteString(int index);
    void ResetContent();
    int GetCount() const { return static_cast<int>(items_.size()); }
    int SetCurSel(int index);
    int GetCurSel() const { return sel_; }
    std::string GetLBText(int index) const;
    bool SetItemData(int index, std::uintptr_t data);
    std::uintptr_t GetItemData(int index) const;
    int FindStringExact(const std::string& s) const;
    void SetItemHeight(int h) { item_height_ = h; }
    int GetItemHeight() const { return item_height_; }
    bool IsOwnerDraw() const { return owner_draw_; }
    void SetOwnerDraw(bool on) { owner_draw_ = on; }
    // The user's choice: selects (a box the user may type in takes the
    // item's text), then OnSelEndOk and, unless it took the choice back,
    // CBN_SELENDOK.
    void SelectFromUser(int index);
    // A box the user may type in (template style "dropdown"): its text is
    // the window text, which need not be one of the items.
    bool IsEditable() const { return editable_; }
    void SetEditable(bool on) { editable_ = on; }
    // The user typed: the box's text, then CBN_EDITCHANGE.
    void TypeFromUser(const std::string& text);
    // A list's own handling of the user's choice; false when it took the
    // choice back (the item selected before is selected again and nothing
    // changed), so that the parent hears nothing.
    virtual bool OnSelEndOk() { return true; }
    // The item selected before the user's latest choice (-1: none).
    int GetSelBeforeChoice() const { return before_choice_; }
    // How an item is drawn; owner-drawn lists override.
    virtual void DrawItem(DrawItemStruct& d);
    DrawItemStruct PaintItem(int index, bool selected);
    void FromTemplate(const ControlTemplate& t) override;

private:
    struct Item {
        std::string text;
        std::uintptr_t data = 0;
    };
    std::vector<Item> items_;
    int sel_ = -1;
    int before_choice_ = -1;
    int item_height_ = 16;
    bool owner_draw_ = false;
    bool editable_ = false;
};

class CListBox : public CControl {
public:
    CListBox() : CControl(ControlKind::List) {}
    int AddString(const std::string& s) { return InsertString(-1, s); }
    int InsertString(int index, const std::string& s);
    int DeleteString(int index);
    void ResetContent() { items_.clear(), sel_ = -1, Invalidate(); }
    int GetCount() const { return static_cast<int>(items_.size()); }
    std::string GetText(int index) const;
    bool SetItemData(int index, std::uintptr_t data);
    std::uintptr_t GetItemData(int index) const;
    int SetCurSel(int index);
    int GetCurSel() const { return sel_; }
    int GetItemHeight(int index) const;
    bool IsVariableHeight() const { return variable_; }
    void SetVariableHeight(bool on) { variable_ = on; }
    // Owner-drawn lists measure and draw their items.
    virtual int MeasureItem(int index) { return 16; }
    virtual void DrawItem(DrawItemStruct& d);
    DrawItemStruct PaintItem(int index);
    void SelectFromUser(int index);

private:
    struct Item {
        std::string text;
        std::uintptr_t data = 0;
        int height = 16;
    };
    std::vector<Item> items_;
    int sel_ = -1;
    bool variable_ = false;
};

class CListCtrl : public CControl {
public:
    enum State : unsigned { LVIS_FOCUSED = 1, LVIS_SELECTED = 2, LVIS_DROPHILITED = 8 };
    enum Format { LVCFMT_LEFT = 0, LVCFMT_RIGHT = 1, LVCFMT_CENTER = 2 };
    CListCtrl() : CControl(ControlKind::ListCtrl) {}
    int InsertColumn(int index, const std::string& heading, int format = LVCFMT_LEFT, int width = 80);
    int GetColumnCount() const { return static_cast<int>(columns_.size()); }
    int GetColumnWidth(int col) const;
    int GetColumnFormat(int col) const;
    std::string GetColumnHeading(int col) const;
    // A numbered picture in the column's header (0: none).
    void SetHeaderBitmap(int col, unsigned picture);
    unsigned GetHeaderBitmap(int col) const;
    int InsertItem(int index, const std::string& text, int image = -1);
    bool DeleteItem(int index);
    void DeleteAllItems() { rows_.clear(), Invalidate(); }
    int GetItemCount() const { return static_cast<int>(rows_.size()); }
    bool SetItemText(int item, int sub, const std::string& text);
    std::string GetItemText(int item, int sub) const;
    bool SetItemData(int item, std::uintptr_t data);
    std::uintptr_t GetItemData(int item) const;
    bool SetItemState(int item, unsigned state, unsigned mask);
    unsigned GetItemState(int item, unsigned mask) const;
    int GetImage(int item) const;
    // Sorts the rows by a comparison of their data words.
    using CompareFunc = int (*)(std::uintptr_t, std::uintptr_t, std::uintptr_t);
    bool SortItems(CompareFunc fn, std::uintptr_t param);
    // Whether the selection is shown while the control lacks the focus.
    bool m_bShowSelAlways = false;
    // The user's click on a row (selects it alone) and on a header.
    void ClickItem(int item);
    void ClickColumn(int col) { last_column_click_ = col, Notify(NM_LIST_COLUMNCLICK); }
    int LastColumnClick() const { return last_column_click_; }
    // One cell's look for the host: the row's highlight rectangle per mode
    // is the subclass's business.
    virtual void DrawItem(DrawItemStruct& d) {}

private:
    struct Column {
        std::string heading;
        int format = LVCFMT_LEFT;
        int width = 80;
        unsigned bitmap = 0;
    };
    struct Row {
        std::vector<std::string> texts;
        std::uintptr_t data = 0;
        unsigned state = 0;
        int image = -1;
    };
    std::vector<Column> columns_;
    std::vector<Row> rows_;
    int last_column_click_ = -1;
};

class CTreeCtrl : public CControl {
public:
    using HTREEITEM = int;  // 0: none; TVI_ROOT for the root
    static constexpr HTREEITEM TVI_ROOT = 0;
    static constexpr int kRowHeight = 16;
    CTreeCtrl() : CControl(ControlKind::Tree) {}
    HTREEITEM InsertItem(const std::string& text, int image, int selected_image, HTREEITEM parent = TVI_ROOT);
    bool DeleteItem(HTREEITEM item);
    void DeleteAllItems();
    std::string GetItemText(HTREEITEM item) const;
    bool SetItemText(HTREEITEM item, const std::string& text);
    bool SetItemData(HTREEITEM item, std::uintptr_t data);
    std::uintptr_t GetItemData(HTREEITEM item) const;
    bool GetItemImage(HTREEITEM item, int& image, int& selected) const;
    bool SetItemImage(HTREEITEM item, int image, int selected);
    // The image list: the picture number of each image index.
    void SetImageList(std::vector<unsigned> pictures) { image_list_ = std::move(pictures); }
    // The picture an item shows (its selected image while selected); 0 when
    // the item or its image has none.
    unsigned GetItemPicture(HTREEITEM item) const;
    HTREEITEM GetParentItem(HTREEITEM item) const;
    HTREEITEM GetChildItem(HTREEITEM item) const;
    HTREEITEM GetNextSiblingItem(HTREEITEM item) const;
    HTREEITEM GetRootItem() const { return GetChildItem(TVI_ROOT); }
    bool Expand(HTREEITEM item, bool expand = true);
    bool IsExpanded(HTREEITEM item) const;
    bool SelectItem(HTREEITEM item);
    HTREEITEM GetSelectedItem() const { return selected_; }
    int GetCount() const { return static_cast<int>(items_.size()); }
    // Items in the order shown (the children of collapsed items left out).
    std::vector<HTREEITEM> VisibleItems() const;
    // The item at a point of the client area (rows of kRowHeight).
    HTREEITEM HitTest(CPoint p) const;

    // Label editing: begins with the label's limit; ends with the new text
    // or a cancel.  The parent's handler (or OnEndLabelEdit) accepts.
    bool EditLabel(HTREEITEM item);
    HTREEITEM GetEditItem() const { return editing_; }
    void SetLabelLimit(int n) { label_limit_ = n; }
    int GetLabelLimit() const { return label_limit_; }
    // Returns whether the new label was taken.
    bool EndEditLabel(const std::string& text, bool cancel);
    virtual bool OnEndLabelEdit(HTREEITEM item, const std::string& text) { return true; }
    std::string LastEditText() const { return edit_text_; }

    // Drag and drop: the dragged item and the drop target; OnDrop decides.
    bool BeginDrag(HTREEITEM item);
    HTREEITEM GetDragItem() const { return dragging_; }
    void DragOver(CPoint p) { drop_target_ = dragging_ ? HitTest(p) : 0, Invalidate(); }
    HTREEITEM GetDropHilightItem() const { return drop_target_; }
    // Ends the drag at a point; true when a target took it.
    bool Drop(CPoint p);
    virtual bool OnDrop(HTREEITEM item, HTREEITEM target) { return false; }
    // A key the tree does not take as typing (arrows, Delete: virtual key
    // codes); true when its owner handled it.
    virtual bool OnKeyDown(int vk) { return false; }
    // The context menu asked for at a screen point; true when shown.
    virtual bool OnContextMenu(CPoint screen) { return false; }
    std::pair<HTREEITEM, HTREEITEM> LastDrop() const { return last_drop_; }

private:
    struct Item {
        std::string text;
        int image = -1, selected_image = -1;
        std::uintptr_t data = 0;
        HTREEITEM parent = 0;
        bool expanded = true;
    };
    std::vector<std::pair<HTREEITEM, Item>> items_;  // in insertion order
    std::vector<unsigned> image_list_;
    const Item* Find(HTREEITEM h) const;
    Item* Find(HTREEITEM h);
    void Visible(HTREEITEM parent, std::vector<HTREEITEM>& out) const;
    HTREEITEM next_ = 1;
    HTREEITEM selected_ = 0, editing_ = 0, dragging_ = 0, drop_target_ = 0;
    int label_limit_ = 0;
    std::string edit_text_;
    std::pair<HTREEITEM, HTREEITEM> last_drop_{0, 0};
};

class CProgressCtrl : public CControl {
public:
    CProgressCtrl() : CControl(ControlKind::Progress) {}
    void SetRange(int lo, int hi) { lo_ = lo, hi_ = hi, SetPos(pos_); }
    void GetRange(int& lo, int& hi) const { lo = lo_, hi = hi_; }
    int SetPos(int p);
    int GetPos() const { return pos_; }
    void SetStep(int s) { step_ = s; }
    int StepIt() { return SetPos(pos_ + step_ > hi_ ? lo_ : pos_ + step_); }

private:
    int lo_ = 0, hi_ = 100, pos_ = 0, step_ = 10;
};

class CSpinButtonCtrl : public CControl {
public:
    CSpinButtonCtrl() : CControl(ControlKind::Spin) {}
    void SetRange(int lo, int hi) { lo_ = lo, hi_ = hi, SetPos(pos_); }
    void GetRange(int& lo, int& hi) const { lo = lo_, hi = hi_; }
    int SetPos(int p);
    int GetPos() const { return pos_; }
    // The edit whose text follows the position (0: none).
    void SetBuddy(unsigned id) { buddy_ = id; }
    // An arrow click: moves by delta within the range.
    void Step(int delta);

private:
    int lo_ = 0, hi_ = 100, pos_ = 0;
    unsigned buddy_ = 0;
};

class CDateTimeCtrl : public CControl {
public:
    CDateTimeCtrl() : CControl(ControlKind::DateTime) {}
    // False (nothing changed) for an impossible date.
    bool SetTime(int year, int month, int day);
    void GetTime(int& year, int& month, int& day) const { year = y_, month = m_, day = d_; }
    // The user's choice.
    bool ChangeFromUser(int year, int month, int day);

private:
    int y_ = 2000, m_ = 1, d_ = 1;
};

// A new control object for a template control's kind.
std::unique_ptr<CControl> make_control(ControlKind k);

}  // namespace dv
