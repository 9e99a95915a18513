/*
 * Lists whose rows depend on measured text, and an unsigned array that can be copied. Measurements
 * go through one shared TextMetrics object, which starts with fixed character cells and can be
 * replaced or reset. The list box uses it for the height of wrapped items, the list control for
 * the width of its highlight. A change of metrics does not by itself measure existing items again.
 */
#include "rt/std_common.h"

#include "controls/multiline.h"

#include <algorithm>

namespace app {

RUVO_IMPLEMENT_SERIAL(CUIntArraySerial, CObject, 0)

namespace {

constexpr int kCharWidth = 6, kLineHeight = 13;

int fixed_wrapped_height(const std::string& text, int width) {
    // Word breaks: words go on a line while they fit; a word longer than
    // the line takes lines of its own.
    int per_line = std::max(1, width / kCharWidth);
    // Counting starts at one, so an empty text still has the height of a line.
    int lines = 1, col = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '\n') {
            ++lines, col = 0, ++i;
            continue;
        }
        std::size_t j = i;
        while (j < text.size() && text[j] != ' ' && text[j] != '\n') ++j;
        int w = static_cast<int>(j - i);
        // A word at the start of a line causes no break before it, however long it is. The extra 1
        // is the space that joins two words; a run of spaces counts as one.
        if (col > 0 && col + 1 + w > per_line) ++lines, col = 0;
        col += (col > 0 ? 1 : 0) + w;
        while (col > per_line) ++lines, col -= per_line;
        i = j;
        while (i < text.size() && text[i] == ' ') ++i;
    }
    return lines * kLineHeight;
}


}  // namespace

static TextMetrics fixed_metrics() {
    return TextMetrics{fixed_wrapped_height, [](const std::string& s) { return static_cast<int>(s.size()) * kCharWidth; }};
}

// Returns a reference to the shared object, so an assignment through it changes the measurements
// for all users.
TextMetrics& text_metrics() {
    static TextMetrics m = fixed_metrics();
    return m;
}

void reset_text_metrics() { text_metrics() = fixed_metrics(); }

int CMultiLineListBox::AddItem(const std::string& text, dv::COLORREF colour, int index) {
    // The colour is set before the item is measured and drawn.
    int i = InsertString(index, text);
    SetItemData(i, colour);
    return i;
}

int CMultiLineListBox::MeasureItem(int index) {
    // A box without width yet is measured as one pixel wide rather than zero.
    return text_metrics().wrapped_height(GetText(index), std::max(1L, GetRect().Width()));
}

void CMultiLineListBox::DrawItem(dv::DrawItemStruct& d) {
    d.text = GetText(d.item);
    if (d.selected) {
        d.back_color = dv::kHighlight;
        d.text_color = dv::kHighlightText;
    } else {
        d.back_color = static_cast<dv::COLORREF>(GetItemData(d.item));
        d.text_color = dv::kWindowText;
    }
    d.rect.bottom = d.rect.top + GetItemHeight(d.item);
}

// Modes above 2 are ignored; the previous mode is returned in either case.
int CMultiLineListCtrl::SetSelectionMode(int mode) {
    int old = m_nSelectionMode;
    if (mode <= 2) {
        m_nSelectionMode = mode;
        Invalidate();
    }
    return old;
}

// Searches from the first row on each call, so it gives the first selected row, or -1.
int CMultiLineListCtrl::GetNextSelected() const {
    for (int i = 0; i < GetItemCount(); ++i)
        if (GetItemState(i, LVIS_SELECTED)) return i;
    return -1;
}

bool CMultiLineListCtrl::IsHighlighted(int item) const {
    // A drop target is lit regardless of focus and of m_bShowSelAlways.
    if (GetItemState(item, LVIS_DROPHILITED)) return true;
    return GetItemState(item, LVIS_SELECTED) && (dv::CWnd::GetFocus() == this || m_bShowSelAlways);
}

dv::CRect CMultiLineListCtrl::ItemBounds(int item) const {
    long w = 0;
    for (int c = 0; c < GetColumnCount(); ++c) w += GetColumnWidth(c);
    long top = static_cast<long>(item) * kRowHeight;
    return dv::CRect(0, top, w, top + kRowHeight);
}

dv::CRect CMultiLineListCtrl::LabelRect(int item) const {
    dv::CRect b = ItemBounds(item);
    long left = m_bHasImages ? kIconWidth : 0;
    return dv::CRect(left, b.top, GetColumnWidth(0), b.bottom);
}

dv::CRect CMultiLineListCtrl::HighlightRect(int item) const {
    dv::CRect label = LabelRect(item), bounds = ItemBounds(item);
    int offset = 2 * text_metrics().line_width(" ");
    switch (m_nSelectionMode) {
        case 0: {
            // The text plus the width of two spaces, cut at the column edge. With the fixed
            // metrics name10 takes 36 + 12 = 48 pixels.
            long want = label.left + text_metrics().line_width(GetItemText(item, 0)) + offset;
            if (want < label.right) label.right = want;
            return label;
        }
        case 1: return dv::CRect(label.left, bounds.top, bounds.right, bounds.bottom);
        // Reaches the control's edge, or the end of the columns if they are wider.
        case 2: return dv::CRect(label.left, bounds.top, std::max(bounds.right, GetRect().Width()), bounds.bottom);
        default: return label;
    }
}

void CMultiLineListCtrl::DrawItem(dv::DrawItemStruct& d) {
    bool hl = IsHighlighted(d.item);
    d.rect = HighlightRect(d.item);
    d.text = GetItemText(d.item, 0);
    d.back_color = hl ? dv::kHighlight : dv::kWindowColor;
    d.text_color = hl ? dv::kHighlightText : dv::kWindowText;
    d.focus_rect = GetItemState(d.item, LVIS_FOCUSED) && dv::CWnd::GetFocus() == this;
}

CUIntArraySerial::CUIntArraySerial(const CUIntArraySerial& o) : CObject(), CUIntArray() {
    for (int i = 0; i < o.GetSize(); ++i) Add(o.GetAt(i));
}

CUIntArraySerial CUIntArraySerial::operator=(const CUIntArraySerial& o) {
    // Without this test, assigning an array to itself would empty it before the copy.
    if (this != &o) {
        RemoveAll();
        for (int i = 0; i < o.GetSize(); ++i) Add(o.GetAt(i));
    }
    return *this;
}

}  // namespace app
