// Multi-line lists and small containers: a list box whose items wrap over
// as many lines as their text needs, each with its own background colour;
// a report list that highlights whole rows; the key that orders texts
// (records/natural_order.h); a stored array of unsigned integers.
#pragma once
#include <functional>
#include <string>

#include "classlib/collections.h"
#include "classlib/object.h"
#include "docview/controls.h"
#include "records/natural_order.h"

namespace app {

// Text measurement of the font in force: the height of a text laid out
// with word breaks in a width, and the width of a single line.  The
// default measures a fixed-pitch font of 6 x 13 pixels; the desktop host
// installs the real font's.
struct TextMetrics {
    std::function<int(const std::string&, int width)> wrapped_height;
    std::function<int(const std::string&)> line_width;
};
TextMetrics& text_metrics();
void reset_text_metrics();

class CMultiLineListBox : public dv::CListBox {
public:
    CMultiLineListBox() { SetVariableHeight(true); }
    // Inserts at index (-1: at the end) with the item's background colour.
    int AddItem(const std::string& text, dv::COLORREF colour, int index = -1);
    int MeasureItem(int index) override;
    void DrawItem(dv::DrawItemStruct& d) override;
};

class CMultiLineListCtrl : public dv::CListCtrl {
public:
    // Stores a mode of 0-2 and redraws; returns the previous mode.
    int SetSelectionMode(int mode);
    int GetSelectionMode() const { return m_nSelectionMode; }
    int GetNextSelected() const;
    // Whether a row is drawn highlighted: drop-highlighted, or selected
    // while the control has the focus or keeps its selection shown.
    bool IsHighlighted(int item) const;
    // The item's rectangles in client coordinates: the whole row, the
    // label (column 0 after the icon) and the part highlighted in the mode.
    dv::CRect ItemBounds(int item) const;
    dv::CRect LabelRect(int item) const;
    dv::CRect HighlightRect(int item) const;
    void DrawItem(dv::DrawItemStruct& d) override;
    static constexpr int kRowHeight = 17, kIconWidth = 16;
    bool m_bHasImages = false;

private:
    int m_nSelectionMode = 0;
};

class CUIntArraySerial : public CObject, public CUIntArray {
    RUVO_DECLARE_SERIAL(CUIntArraySerial)
public:
    CUIntArraySerial() = default;
    CUIntArraySerial(const CUIntArraySerial& o);
    CUIntArraySerial operator=(const CUIntArraySerial& o);
    void Serialize(CArchive& ar) override { CUIntArray::Serialize(ar); }
};

}  // namespace app
