#include "rt/std_common.h"

#include "panes.h"

#include <QMdiArea>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTreeWidget>
#include <algorithm>
#include <vector>

#include "docview/controls.h"
#include "docview/dialog.h"
#include "qthost/qthost.h"

namespace qthost {

namespace {

QSize content_extent(const dv::CWnd* wnd);

// A dialog or sheet that reaches its parent's right (or bottom) edge has
// nothing of its parent beyond it: it grows there to hold all it holds,
// and its parent scrolls it.  Elsewhere it keeps its rectangle (and
// scrolls inside it).  Views always scroll what they hold.
bool grows(const dv::CWnd* c) {
    return c->GetParent() && !dynamic_cast<const dv::CView*>(c) &&
           (dynamic_cast<const dv::CDialog*>(c) || dynamic_cast<const dv::CPropertySheet*>(c));
}

QSize shown_size(const dv::CWnd* c) {
    const QRect q = qt_rect(c);
    QSize s = q.size();
    if (!grows(c)) return s;
    // Past that edge it asks for what it holds, never for a size it was
    // given beyond it (a sheet kept at a least size): the parent scrolls
    // only to the last control.
    const dv::CRect p = c->GetParent()->GetRect();
    const QSize ext = content_extent(c);
    if (q.left() + q.width() >= p.Width())
        s.setWidth(std::max(std::min<int>(s.width(), std::max<long>(0, p.Width() - q.left())), ext.width()));
    if (q.top() + q.height() >= p.Height())
        s.setHeight(std::max(std::min<int>(s.height(), std::max<long>(0, p.Height() - q.top())), ext.height()));
    return s;
}

// What a window holds: the rectangles of its shown children, or for a
// scrolling view that holds none the total size it draws.  (A view that
// holds windows scrolls to their last control, not to a least size it
// declares.)  A child that reaches the window's own right (or bottom) edge
// and no further stretches with the window, so it asks for no more than
// the area shows.
QSize content_extent(const dv::CWnd* wnd) {
    const dv::CRect own = wnd->GetRect();
    long w = 0, h = 0;
    const bool holds = std::any_of(wnd->GetChildren().begin(), wnd->GetChildren().end(),
                                   [](const dv::CWnd* c) { return c->IsWindowVisible(); });
    if (auto* v = dynamic_cast<const dv::CScrollView*>(wnd); v && !holds)
        w = v->GetTotalSize().cx, h = v->GetTotalSize().cy;
    for (const dv::CWnd* c : wnd->GetChildren()) {
        if (!c->IsWindowVisible()) continue;
        const QRect q = qt_rect(c);
        const QSize s = shown_size(c);
        if (s.width() <= 0 || s.height() <= 0) continue;
        const long right = q.left() + s.width(), bottom = q.top() + s.height();
        if (right != own.Width()) w = std::max(w, right);
        if (bottom != own.Height()) h = std::max(h, bottom);
    }
    return QSize(static_cast<int>(w), static_cast<int>(h));
}

}  // namespace

ScrollHolder::ScrollHolder(WindowWidget* inner, QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    // The framework moves the keyboard focus; the area never takes it.
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    view_ = dynamic_cast<dv::CScrollView*>(inner->window());
    const bool filled = inner->autoFillBackground();
    setWidget(inner);
    // The window keeps its own background (a blank pane's grey); others
    // show their parent's.
    inner->setAutoFillBackground(filled);
    viewport()->setAutoFillBackground(false);
    for (QScrollBar* b : {horizontalScrollBar(), verticalScrollBar()})
        QObject::connect(b, &QScrollBar::valueChanged, this, [this] { scrolled(); });
}

WindowWidget* ScrollHolder::inner() const { return static_cast<WindowWidget*>(widget()); }

void ScrollHolder::place(const dv::CRect& r) {
    if (pos() != QPoint(r.left, r.top)) move(r.left, r.top);
    if (r.Width() <= 0 || r.Height() <= 0) return;
    QSize area = shown_size(inner()->window());
    // A window that spans its parent and no more spans what the parent
    // shows of it (less the parent's scroll bar).
    if (const dv::CWnd* p = inner()->window()->GetParent(); p && parentWidget()) {
        const dv::CRect pr = p->GetRect();
        if (r.right == pr.Width() && area.width() == r.Width() && parentWidget()->width() < pr.Width())
            area.setWidth(std::max(1, parentWidget()->width() - static_cast<int>(r.left)));
        if (r.bottom == pr.Height() && area.height() == r.Height() && parentWidget()->height() < pr.Height())
            area.setHeight(std::max(1, parentWidget()->height() - static_cast<int>(r.top)));
    }
    if (size() != area) setFixedSize(area);
    const QSize ext = content_extent(inner()->window());
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // A bar takes room from the other side: it may bring the other bar.
    bool vbar = ext.height() > area.height();
    const bool hbar = ext.width() > area.width() - (vbar ? bar : 0);
    if (hbar && !vbar) vbar = ext.height() > area.height() - bar;
    const QSize shown(area.width() - (vbar ? bar : 0), area.height() - (hbar ? bar : 0));
    const QSize inside(std::max(ext.width(), shown.width()), std::max(ext.height(), shown.height()));
    if (inner()->size() != inside) inner()->setFixedSize(inside);
}

void ScrollHolder::follow() {
    if (!view_) return;
    const dv::CPoint p = view_->GetScrollPosition();
    if (p == seen_) return;
    seen_ = p;
    following_ = true;
    horizontalScrollBar()->setValue(static_cast<int>(p.x));
    verticalScrollBar()->setValue(static_cast<int>(p.y));
    following_ = false;
}

void ScrollHolder::scrolled() {
    if (following_ || !view_) return;
    view_->ScrollToPosition(dv::CPoint{horizontalScrollBar()->value(), verticalScrollBar()->value()});
    seen_ = view_->GetScrollPosition();
}

WindowWidget* inner_window(QWidget* w) {
    if (auto* h = dynamic_cast<ScrollHolder*>(w)) return h->inner();
    return dynamic_cast<WindowWidget*>(w);
}

// ---- splitter ----

SplitHandle::SplitHandle(dv::CSplitterWnd* splitter, bool column, int index, QWidget* parent)
    : QWidget(parent), splitter_(splitter), column_(column), index_(index) {
    setObjectName(QStringLiteral("%1split%2").arg(column ? QStringLiteral("col") : QStringLiteral("row")).arg(index));
    setCursor(column ? Qt::SplitHCursor : Qt::SplitVCursor);
}

long SplitHandle::size() const {
    const dv::CView* v = column_ ? splitter_->GetPane(0, index_) : splitter_->GetPane(index_, 0);
    if (!v) return 0;
    const dv::CRect r = v->GetRect();
    const dv::CRect s = splitter_->GetClientRect();
    return column_ ? std::min(r.right, s.right) - r.left : std::max(0L, std::min(r.bottom, s.bottom) - r.top);
}

void SplitHandle::place() {
    const dv::CView* v = column_ ? splitter_->GetPane(0, index_) : splitter_->GetPane(index_, 0);
    const dv::CRect s = splitter_->GetClientRect();
    const dv::CRect r = v ? v->GetRect() : dv::CRect();
    // No border to drag when the pane fills the splitter (a hidden row).
    if (!v || size() <= 0 || (column_ ? r.left + size() >= s.Width() : r.top + size() >= s.Height())) {
        hide();
        return;
    }
    const QRect g = column_ ? QRect(static_cast<int>(r.left + size()) - kWidth / 2, 0, kWidth, static_cast<int>(s.Height()))
                            : QRect(0, static_cast<int>(r.top + size()) - kWidth / 2, static_cast<int>(s.Width()), kWidth);
    if (geometry() != g) setGeometry(g);
    show();
    raise();
}

void SplitHandle::mousePressEvent(QMouseEvent* ev) {
    if (ev->button() != Qt::LeftButton) return;
    dragging_ = true;
    from_ = column_ ? ev->globalPosition().toPoint().x() : ev->globalPosition().toPoint().y();
    start_ = size();
}

void SplitHandle::mouseMoveEvent(QMouseEvent* ev) {
    if (!dragging_) return;
    const int at = column_ ? ev->globalPosition().toPoint().x() : ev->globalPosition().toPoint().y();
    long cur = 0, min = 0;
    if (column_)
        splitter_->GetColumnInfo(index_, cur, min);
    else
        splitter_->GetRowInfo(index_, cur, min);
    // Within the splitter: the pane keeps its least size and the panes
    // after it keep a handle's room.
    const long most = (column_ ? splitter_->GetRect().Width() : splitter_->GetRect().Height()) - kWidth;
    const long n = std::clamp(start_ + (at - from_), std::max(min, long{kWidth}), std::max(most, long{kWidth}));
    if (n == size()) return;
    if (column_)
        splitter_->SetColumnInfo(index_, n, min);
    else
        splitter_->SetRowInfo(index_, n, min);
    splitter_->RecalcLayout();
    refresh_all();
}

void SplitHandle::mouseReleaseEvent(QMouseEvent*) { dragging_ = false; }

namespace {

// The width the pane of a tree needs to show its longest label whole; 0
// when the pane holds no tree with labels.
long tree_need(QWidget* splitterWidget, const dv::CView* pane) {
    for (QTreeWidget* tw : splitterWidget->findChildren<QTreeWidget*>()) {
        auto* tree = dynamic_cast<dv::CTreeCtrl*>(WindowWidget::controlOf(tw));
        if (!tree || tree->GetParent() != pane || tw->topLevelItemCount() == 0) continue;
        const int labels = static_cast<QAbstractItemView*>(tw)->sizeHintForColumn(0);
        if (labels <= 0) continue;
        const int bar = tw->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, tw);
        const long margin = pane->GetRect().Width() - tree->GetRect().Width();
        return labels + 2 * tw->frameWidth() + bar + std::max(0L, margin);
    }
    return 0;
}

// How much wider than their panes the views of the last column hold (with
// the room of a vertical bar where they are taller than their panes too).
long last_column_over(const dv::CSplitterWnd* splitter, int bar) {
    long over = 0;
    for (int r = 0; r < splitter->GetRowCount(); ++r)
        if (const dv::CView* v = splitter->GetPane(r, splitter->GetColumnCount() - 1)) {
            const QSize ext = content_extent(v);
            const long tall = ext.height() > v->GetRect().Height() ? bar : 0;
            over = std::max(over, ext.width() + tall - v->GetRect().Width());
        }
    return over;
}

}  // namespace

bool place_split_handles(QWidget* splitterWidget, dv::CSplitterWnd* splitter, bool& fitted, bool& grown) {
    bool relaid = false;
    const int bar = splitterWidget->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, splitterWidget);
    if (!fitted) {
        // First show: a column of trees widens to its longest label, as
        // far as half the splitter, or narrows to it for the last column.
        bool trees = false;
        for (int c = 0; c + 1 < splitter->GetColumnCount(); ++c) {
            long need = 0;
            for (int r = 0; r < splitter->GetRowCount(); ++r)
                if (const dv::CView* v = splitter->GetPane(r, c)) need = std::max(need, tree_need(splitterWidget, v));
            if (need <= 0) continue;
            trees = true;
            long cur = 0, min = 0;
            splitter->GetColumnInfo(c, cur, min);
            const dv::CView* first = splitter->GetPane(0, c);
            const long now = first ? first->GetRect().Width() : cur;
            const long most = splitter->GetRect().Width() / 2;
            // The last column's views may hold more than their width: a
            // tree column wider than its labels gives them its room.
            const long over = last_column_over(splitter, bar);
            long want = now;
            if (need > now && now < most)
                want = std::min(need, most);
            else if (need < now && over > 0)
                want = std::max({need, now - over, min});
            if (want != now) {
                splitter->SetColumnInfo(c, want, min);
                splitter->RecalcLayout();
                relaid = true;
            }
        }
        fitted = trees;
    }
    if (!grown) {
        // What the last column cannot show when it first holds more than
        // its width: its window opens wider, as the user would make it, as
        // far as the room around it allows (once: the user's size stands).
        const long over = last_column_over(splitter, bar);
        auto* frame = dynamic_cast<dv::CFrameWnd*>(splitter->GetParent());
        if (over > 0 && frame && splitter->GetRect().right == frame->GetRect().Width()) {
            grown = true;
            int room = 0;
            for (QWidget* p = splitterWidget; p && !room; p = p->parentWidget())
                if (auto* area = qobject_cast<QMdiArea*>(p)) room = area->viewport()->width() - 16;
            if (!room)
                if (QScreen* screen = splitterWidget->screen()) room = screen->availableGeometry().width() - 16;
            const dv::CRect f = frame->GetRect();
            const long wide = std::min<long>(f.Width() + over, room);
            if (wide > f.Width()) {
                frame->OnSize(0, wide, f.Height());
                relaid = true;
            }
        }
    }
    // (The handles have no meta-object of their own: found by their type.)
    std::vector<SplitHandle*> have;
    for (QObject* o : splitterWidget->children())
        if (auto* h = dynamic_cast<SplitHandle*>(o)) have.push_back(h);
    if (have.empty()) {
        for (int c = 0; c + 1 < splitter->GetColumnCount(); ++c) have.push_back(new SplitHandle(splitter, true, c, splitterWidget));
        for (int r = 0; r + 1 < splitter->GetRowCount(); ++r) have.push_back(new SplitHandle(splitter, false, r, splitterWidget));
    }
    for (SplitHandle* h : have) h->place();
    return relaid;
}

}  // namespace qthost
