// Scrolling and splitting for the host's nested windows: a page or view
// larger than the place its parent gives it shows in a scroll area (a
// scrolling view's position follows the bars and the bars follow it), and
// a splitter's panes are parted by handles the user drags.
#pragma once
#include <QScrollArea>
#include <QWidget>

#include "docview/windows.h"

namespace qthost {

class WindowWidget;

// The scroll area of a nested window: as large as the framework gives the
// window; the window inside as large as what it holds.
class ScrollHolder : public QScrollArea {
public:
    ScrollHolder(WindowWidget* inner, QWidget* parent);
    WindowWidget* inner() const;
    // The area at the framework rectangle; the window inside sized to its
    // contents, never smaller than what the area shows.
    void place(const dv::CRect& r);
    // A scrolling view's position (the framework may move it, to keep the
    // focused control in sight) shown by the bars.
    void follow();

private:
    void scrolled();
    dv::CScrollView* view_ = nullptr;
    dv::CPoint seen_{-1, -1};
    bool following_ = false;
};

// The window widget inside a widget made for a nested window (the widget
// itself, or the one its scroll area holds); nullptr for controls.
WindowWidget* inner_window(QWidget* w);

// The handle between two columns (or rows) of a splitter: dragging it
// sizes the column (row) before it.
class SplitHandle : public QWidget {
public:
    static constexpr int kWidth = 6;
    SplitHandle(dv::CSplitterWnd* splitter, bool column, int index, QWidget* parent);
    // Over the border after the column (row), across the splitter.
    void place();

protected:
    void mousePressEvent(QMouseEvent* ev) override;
    void mouseMoveEvent(QMouseEvent* ev) override;
    void mouseReleaseEvent(QMouseEvent* ev) override;

private:
    long size() const;
    dv::CSplitterWnd* splitter_;
    bool column_;
    int index_;
    bool dragging_ = false;
    int from_ = 0;
    long start_ = 0;
};

// Handles for a splitter widget's borders (made once, kept in place and on
// top).  On its first show with a tree in a pane, the tree's column fits
// its longest label (`fitted`); when its last column first holds more than
// its width, its frame opens wider as far as there is room (`grown`).  True
// when the panes were laid out again.
bool place_split_handles(QWidget* splitterWidget, dv::CSplitterWnd* splitter, bool& fitted, bool& grown);

}  // namespace qthost
