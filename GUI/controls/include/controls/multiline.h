// Multi-line lists and small containers: a list box whose items wrap over
// as many lines as their text needs, each with its own background colour;
// a report list that highlights whole rows; a key that orders texts with
// runs of digits compared as numbers; a stored array of unsigned integers.
#pragma once
#include <functional>
#include <string>

#include "classlib/collections.h"
#include "classlib/object.h"
#include "docview/controls.h"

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

class NaturalOrderKey {
public:
    explicit NaturalOrderKey(std::string text) : text_(std::move(text)) {}
    virtual ~NaturalOrderKey() = default;
    bool operator<(const NaturalOrderKey& o) const { return Compare(text_, o.text_) < 0; }
    const std::string& Text() const { return text_; }
    // -1, 0 or 1: digit runs compare by value, letters without case.
    static int Compare(const char* a, const char* b);
    static int Compare(const std::string& a, const std::string& b) { return Compare(a.c_str(), b.c_str()); }

private:
    std::string text_;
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
