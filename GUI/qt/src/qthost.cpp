#include "rt/std_common.h"

#include "qthost/qthost.h"
#include "icons.h"
#include "multiline.h"
#include "panes.h"
#include "docview/minimize.h"

#include <QAbstractItemView>
#include <algorithm>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QDropEvent>
#include <QFocusEvent>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLibraryInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QListWidget>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QResizeEvent>
#include <QContextMenuEvent>
#include <QDir>
#include <QCompleter>
#include <QKeySequence>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QSvgRenderer>
#include <QTabBar>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QTranslator>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QUrl>
#include <QVBoxLayout>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <string_view>

#include "docview/controls.h"
#include "docview/dialog.h"
#include "docview/resources.h"

namespace qthost {
namespace {

std::set<WindowWidget*>& live() {
    static std::set<WindowWidget*> s;
    return s;
}

std::map<const dv::CWnd*, MainWindow*>& main_windows() {
    static std::map<const dv::CWnd*, MainWindow*> m;
    return m;
}

QColor color(dv::COLORREF c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

QString qs(const std::string& s) { return QString::fromUtf8(s.c_str(), static_cast<int>(s.size())); }

QPixmap picture(unsigned id, QSize size) {
    std::string file = dv::find_picture(id);
    if (file.empty()) file = dv::find_icon(id);
    QPixmap pm(size);
    if (file.empty()) return QPixmap();
    QSvgRenderer r(qs(file));
    if (!r.isValid()) return QPixmap();
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    r.render(&p);
    return pm;
}

}  // namespace

QPixmap picture_pixmap(unsigned id, QSize size) { return picture(id, size); }

namespace {

// Paints owned-drawn items the way the framework control says.
class OwnerDrawDelegate : public QStyledItemDelegate {
public:
    OwnerDrawDelegate(dv::CComboBox* combo, QObject* parent) : QStyledItemDelegate(parent), combo_(combo) {}
    void paint(QPainter* p, const QStyleOptionViewItem& opt, const QModelIndex& index) const override {
        dv::DrawItemStruct d = combo_->PaintItem(index.row(), (opt.state & QStyle::State_Selected) != 0);
        p->fillRect(opt.rect, color(d.back_color));
        p->setPen(color(d.text_color));
        p->drawText(opt.rect.adjusted(2, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, qs(d.text));
    }

private:
    dv::CComboBox* combo_;
};

// The key of a Qt key event as the framework's virtual key and character.
void framework_key(QKeyEvent* k, int& vk, unsigned& ch) {
    vk = 0;
    ch = 0;
    switch (k->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab: vk = dv::VK_TAB, ch = '\t'; break;
        case Qt::Key_Backspace: vk = dv::VK_BACK, ch = 8; break;
        case Qt::Key_Escape: vk = dv::VK_ESCAPE, ch = 27; break;
        case Qt::Key_Return:
        case Qt::Key_Enter: vk = dv::VK_RETURN, ch = 13; break;
        default: {
            QString t = k->text();
            if (t.size() == 1 && t[0].unicode() >= 32 && t[0].unicode() < 256) ch = t[0].unicode();
        }
    }
}

// Characters of a UTF-8 text (the framework's edits hold bytes).
int utf8_offset(const QString& s, int chars) { return s.left(chars).toUtf8().size(); }

// The framework's Shift and Control key states follow the real keys: each
// key press and release (of the modifier itself too, and of a key a
// shortcut takes) and each mouse button event says which are held.  (A
// state set on presses only would keep Control down after Ctrl+S.)
class KeyStates : public QObject {
public:
    static void follow() {
        static KeyStates* installed = [] {
            auto* k = new KeyStates;
            qApp->installEventFilter(k);
            return k;
        }();
        (void)installed;
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        switch (e->type()) {
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::ShortcutOverride: {
                auto* k = static_cast<QKeyEvent*>(e);
                const bool press = e->type() != QEvent::KeyRelease;
                bool shift = k->modifiers().testFlag(Qt::ShiftModifier);
                bool control = k->modifiers().testFlag(Qt::ControlModifier);
                if (k->key() == Qt::Key_Shift) shift = press;
                if (k->key() == Qt::Key_Control) control = press;
                if (k->key() == Qt::Key_Backtab && press) shift = true;
                dv::set_key_down(dv::VK_SHIFT, shift);
                dv::set_key_down(dv::VK_CONTROL, control);
                break;
            }
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick: {
                auto* m = static_cast<QMouseEvent*>(e);
                dv::set_key_down(dv::VK_SHIFT, m->modifiers().testFlag(Qt::ShiftModifier));
                dv::set_key_down(dv::VK_CONTROL, m->modifiers().testFlag(Qt::ControlModifier));
                break;
            }
            default: break;
        }
        return false;
    }
};

}  // namespace

// A one-line text longer than its control draws condensed (the narrower
// faces of the font), so that it reads whole; the whole text is also its
// tip.  `room` is what the control gives its text.
static void fit_text(QWidget* w, const QString& text, int room) {
    QString plain = text;
    plain.remove(QLatin1Char('&'));
    const QFont base = w->parentWidget() ? w->parentWidget()->font() : QApplication::font();
    QFont use = base;
    if (QFontMetrics(base).horizontalAdvance(plain) > room)
        for (int stretch : {QFont::SemiCondensed, QFont::Condensed}) {
            use.setStretch(stretch);
            if (QFontMetrics(use).horizontalAdvance(plain) <= room) break;
        }
    const bool condensed = use.stretch() != base.stretch();
    if (condensed && w->font() != use) w->setFont(use);
    if (!condensed && w->font().stretch() != base.stretch()) w->setFont(QFont());
    const QString tip = condensed ? plain : QString();
    if (w->toolTip() != tip) w->setToolTip(tip);
}

// A widget not in a document window, or in the one in front.
static bool in_front(const QWidget* w) {
    for (const QWidget* p = w; p; p = p->parentWidget())
        if (auto* sub = qobject_cast<const QMdiSubWindow*>(p)) return !sub->mdiArea() || sub->mdiArea()->activeSubWindow() == sub;
    return true;
}

QRect qt_rect(const dv::CWnd* c) {
    const dv::CRect r = c->GetRect();
    long h = r.Height();
    // A drop-down list's template height includes its open list; closed,
    // it is one row high.
    if (auto* k = dynamic_cast<const dv::CControl*>(c); k && k->GetKind() == dv::ControlKind::Combo)
        h = std::min<long>(h, QFontMetrics(QApplication::font()).height() + 10);
    return QRect(r.left, r.top, r.Width(), h);
}

void init_units(const QFont& font) {
    QFontMetrics fm(font);
    // The average width of the 52 letters, as the platform's dialog units.
    int w = fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    dv::CDialog::Units().base_x = std::max(4, (w / 26 + 1) / 2);
    dv::CDialog::Units().base_y = std::max(8, fm.height());
}

namespace {

// Qt's French texts, with those its translation file lacks: the kinds of
// entry a file dialog's list names (Qt asks for them under a name the file
// does not hold, so "Folder" would stay English).
class QtFrench : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override {
        QString t = QTranslator::translate(context, source, disambiguation, n);
        if (!t.isEmpty() || !context || !source || std::string_view(context) != "QAbstractFileIconProvider") return t;
        static const std::map<std::string_view, const char*> kinds = {
            {"Folder", "Dossier"}, {"File", "Fichier"}, {"Drive", "Lecteur"}, {"Unknown", "Inconnu"}, {"%1 File", "Fichier %1"}};
        const auto it = kinds.find(source);
        return it == kinds.end() ? QString() : QString::fromUtf8(it->second);
    }
};

}  // namespace

bool follow_language() {
    // Qt's own dialogs (print, page setup, file dialogs, message boxes'
    // buttons) speak the framework's language through Qt's translations;
    // without the translation file they stay in English.
    static QTranslator* installed = nullptr;
    static int shown = -1;
    const int lang = dv::language();
    if (lang == shown || !QCoreApplication::instance()) return installed != nullptr;
    shown = lang;
    // Dates, times and numbers Qt writes (the printed reports' headers)
    // follow the language too.
    QLocale::setDefault(lang == dv::French ? QLocale(QLocale::French, QLocale::Canada)
                                           : QLocale(QLocale::English, QLocale::UnitedStates));
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
        installed = nullptr;
    }
    if (lang != dv::French) return false;
    auto* t = new QtFrench;
    if (!t->load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete t;
        return false;
    }
    QCoreApplication::installTranslator(t);
    installed = t;
    return true;
}

void refresh_all() {
    follow_language();
    // A refresh that leads to another (a focus moved while widgets are
    // brought up to date, and a field that refuses to lose it) runs the
    // second once the first is over, never inside it.
    static bool running = false, again = false;
    if (running) {
        if (!again) QTimer::singleShot(0, [] { refresh_all(); });
        again = true;
        return;
    }
    running = true;
    again = false;
    struct Done {
        ~Done() { running = false; }
    } done;
    // The document windows follow the framework's first (a closed frame's
    // widgets are dropped before anything reads them), then the menus'
    // states.
    for (auto& [f, m] : std::map<const dv::CWnd*, MainWindow*>(main_windows())) m->syncChildren();
    // Windows inside another framework window are refreshed by it (a view
    // the framework has replaced is dropped there before it is read).
    auto nested = [](const QWidget* w) {
        for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
            if (dynamic_cast<const WindowWidget*>(p)) return true;
        return false;
    };
    for (WindowWidget* w : std::set<WindowWidget*>(live()))
        if (live().count(w) && !nested(w)) {
            // A frame widget takes its frame's size before its windows are
            // placed in it.
            auto* fw = dynamic_cast<FrameWidget*>(w);
            if (fw) fw->fit();
            w->refresh();
            if (fw) {
                fw->refreshBar();
            } else if (w->isWindow()) {
                // A window of its own follows the size its framework window took.
                const dv::CRect r = w->window()->GetRect();
                if (r.Width() > 0 && r.Height() > 0 && w->size() != QSize(r.Width(), r.Height()))
                    w->setFixedSize(r.Width(), r.Height());
            }
        }
    for (auto& [f, m] : std::map<const dv::CWnd*, MainWindow*>(main_windows())) m->refresh();
}

// ---- windows ----

WindowWidget::WindowWidget(dv::CWnd* wnd, QWidget* parent) : QWidget(parent), wnd_(wnd) {
    static const bool hooked = [] {
        dv::set_window_destroyed_hook([](dv::CWnd* w) { WindowWidget::forget(w); });
        KeyStates::follow();
        return true;
    }();
    (void)hooked;
    live().insert(this);
    build();
    refresh();
}

WindowWidget::~WindowWidget() { live().erase(this); }

void WindowWidget::forget(dv::CWnd* gone) {
    for (WindowWidget* w : std::set<WindowWidget*>(live())) {
        if (!live().count(w)) continue;
        if (w->wnd_ == gone) {
            w->detach();
            continue;
        }
        auto it = w->widgets_.find(gone);
        if (it == w->widgets_.end()) continue;
        QWidget* q = it->second;
        w->widgets_.erase(it);
        if (auto* inner = inner_window(q)) inner->detach();
        // Deleted once the event being handled is over (a signal of the
        // widget itself may be running).  Its control is being destroyed:
        // what hiding it sends (a tree's current item moving) reaches no
        // control any more.
        // Every object under it too: a tree's item delegate, not a widget,
        // reports an open label editor closing as the tree hides.
        q->blockSignals(true);
        for (QObject* child : q->findChildren<QObject*>()) child->blockSignals(true);
        q->hide();
        q->deleteLater();
    }
}

dv::CWnd* WindowWidget::controlOf(const QWidget* q) {
    for (WindowWidget* w : live())
        for (auto& [c, widget] : w->widgets_)
            if (widget == q) return c;
    return nullptr;
}

void WindowWidget::detach() {
    // (The widgets have no meta-object of their own: found by their type.)
    for (QWidget* q : findChildren<QWidget*>())
        if (auto* w = dynamic_cast<WindowWidget*>(q)) {
            live().erase(w);
            w->refreshing_ = true;
        }
    live().erase(this);
    refreshing_ = true;
}

QWidget* WindowWidget::widgetFor(unsigned id) const {
    for (auto& [w, q] : widgets_)
        if (w->GetDlgCtrlID() == id && !dynamic_cast<dv::CDialog*>(w)) return q;
    return nullptr;
}

void WindowWidget::build() {
    const dv::CRect r = wnd_->GetRect();
    setFixedSize(std::max(1L, r.Width()), std::max(1L, r.Height()));
    setWindowTitle(qs(wnd_->GetWindowText()));
    // A dialog's controls draw in the font its template names.
    if (auto* d = dynamic_cast<dv::CDialog*>(wnd_))
        if (const dv::DialogTemplate* t = d->GetTemplate(); t && !t->font.empty() && t->point_size > 0) {
            QFont f(qs(t->font));
            f.setPointSize(t->point_size);
            setFont(f);
        }
    if (auto* sheet = dynamic_cast<dv::CPropertySheet*>(wnd_); sheet && !sheet->IsWizardMode()) {
        tabs_ = new QTabBar(this);
        for (int i = 0; i < sheet->GetPageCount(); ++i) tabs_->addTab(qs(sheet->GetPage(i)->GetCaption()));
        tabs_->setGeometry(dv::CPropertySheet::kMargin, dv::CPropertySheet::kMargin,
                           r.Width() - 2 * dv::CPropertySheet::kMargin, dv::CPropertySheet::kTabHeight);
        tabs_->setCurrentIndex(sheet->GetActiveIndex());
        QObject::connect(tabs_, &QTabBar::currentChanged, this, [this, sheet](int i) {
            if (refreshing_) return;
            sheet->SetActivePage(i);
            refresh_all();
        });
    }
}

namespace {
QWidget* (*g_view_maker)(dv::CWnd*, QWidget*) = nullptr;

// A framework tree's Qt tree: it tells when a label's editor hands its
// text over (which may happen while a refresh runs).
class HostTree : public QTreeWidget {
public:
    using QTreeWidget::QTreeWidget;
    bool committing = false;
    // Opens the item's label editor; false when the view could not open it
    // now (another editor still open, the view busy with the mouse).
    bool beginEdit(QTreeWidgetItem* it) { return it && edit(indexFromItem(it), AllEditTriggers, nullptr); }

protected:
    void commitData(QWidget* editor) override {
        committing = true;
        QTreeWidget::commitData(editor);
        committing = false;
    }
};
}
void set_view_widget_maker(QWidget* (*maker)(dv::CWnd*, QWidget*)) { g_view_maker = maker; }

QWidget* WindowWidget::make(dv::CWnd* child) {
    if (g_view_maker)
        if (QWidget* w = g_view_maker(child, this)) return w;
    // Pages, dialogs and sheets inside a window (a sheet embedded in a
    // view) are windows of their own, in a scroll area for when they hold
    // more than their place shows.
    if (dynamic_cast<dv::CDialog*>(child) || dynamic_cast<dv::CPropertySheet*>(child)) {
        auto* h = new ScrollHolder(new WindowWidget(child, this), this);
        h->place(child->GetRect());
        return h;
    }
    auto* c = dynamic_cast<dv::CControl*>(child);
    if (!c) {
        // A plain window that holds others (a splitter, a view with its
        // controls) is drawn as a window of its own; an empty view shows
        // the light grey of a blank pane.
        if (!dynamic_cast<dv::CView*>(child) && !dynamic_cast<dv::CSplitterWnd*>(child)) return nullptr;
        auto* w = new WindowWidget(child, this);
        if (dynamic_cast<dv::CView*>(child) && child->GetChildren().empty()) {
            w->setAutoFillBackground(true);
            QPalette pal = w->palette();
            pal.setColor(QPalette::Window, QColor(192, 192, 192));
            w->setPalette(pal);
        }
        if (dynamic_cast<dv::CView*>(child)) {
            // A view scrolls what it holds beyond its pane.
            auto* h = new ScrollHolder(w, this);
            h->place(child->GetRect());
            return h;
        }
        w->move(child->GetRect().left, child->GetRect().top);
        return w;
    }
    QWidget* w = nullptr;
    using K = dv::ControlKind;
    switch (c->GetKind()) {
        case K::Static: {
            auto* l = new QLabel(this);
            // A text control of several lines' height wraps its text.
            if (c->GetRect().Height() >= 2 * l->fontMetrics().height()) {
                l->setWordWrap(true);
                l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            }
            w = l;
            break;
        }
        case K::Group: w = new QGroupBox(this); break;
        case K::Picture: {
            auto* l = new QLabel(this);
            l->setAlignment(Qt::AlignCenter);
            w = l;
            break;
        }
        case K::Edit: {
            if (static_cast<dv::CEdit*>(c)->IsMultiLine()) {
                w = make_multiline_edit(this);
                break;
            }
            auto* e = new QLineEdit(this);
            w = e;
            break;
        }
        case K::Button:
        case K::DefButton: {
            auto* b = new QPushButton(this);
            b->setDefault(c->GetKind() == K::DefButton);
            b->setAutoDefault(false);
            auto* btn = static_cast<dv::CButton*>(c);
            QObject::connect(b, &QPushButton::clicked, this, [btn] {
                btn->Click();
                refresh_all();
            });
            w = b;
            break;
        }
        case K::Check:
        case K::Check3: {
            auto* b = new QCheckBox(this);
            b->setTristate(c->GetKind() == K::Check3);
            auto* btn = static_cast<dv::CButton*>(c);
            QObject::connect(b, &QCheckBox::clicked, this, [btn] {
                btn->Click();
                refresh_all();
            });
            w = b;
            break;
        }
        case K::Radio: {
            auto* b = new QRadioButton(this);
            b->setAutoExclusive(false);
            auto* btn = static_cast<dv::CButton*>(c);
            QObject::connect(b, &QRadioButton::clicked, this, [btn] {
                btn->Click();
                refresh_all();
            });
            w = b;
            break;
        }
        case K::Combo: {
            auto* cb = new QComboBox(this);
            auto* combo = static_cast<dv::CComboBox*>(c);
            cb->setItemDelegate(new OwnerDrawDelegate(combo, cb));
            QObject::connect(cb, QOverload<int>::of(&QComboBox::activated), this, [this, combo](int i) {
                if (refreshing_) return;
                combo->SelectFromUser(i);
                refresh_all();
            });
            if (combo->IsEditable()) {
                // A box the user may type in: Qt edits the text, the
                // framework keeps it (the items stay the framework's).
                cb->setEditable(true);
                cb->setInsertPolicy(QComboBox::NoInsert);
                cb->setCompleter(nullptr);
                QObject::connect(cb->lineEdit(), &QLineEdit::textEdited, this, [this, combo](const QString& t) {
                    if (refreshing_) return;
                    combo->TypeFromUser(t.toStdString());
                    refresh_all();
                });
            }
            w = cb;
            break;
        }
        case K::List: {
            auto* lw = new QListWidget(this);
            lw->setWordWrap(true);
            auto* list = static_cast<dv::CListBox*>(c);
            QObject::connect(lw, &QListWidget::currentRowChanged, this, [this, list](int i) {
                if (refreshing_) return;
                list->SelectFromUser(i);
                refresh_all();
            });
            w = lw;
            break;
        }
        case K::ListCtrl: {
            auto* tw = new QTreeWidget(this);
            tw->setRootIsDecorated(false);
            tw->setAllColumnsShowFocus(true);
            auto* list = static_cast<dv::CListCtrl*>(c);
            QObject::connect(tw, &QTreeWidget::itemClicked, this, [this, tw, list](QTreeWidgetItem* it, int) {
                if (refreshing_) return;
                list->ClickItem(tw->indexOfTopLevelItem(it));
                refresh_all();
            });
            // The arrow, Home, End and page keys move the row as a click does.
            QObject::connect(tw, &QTreeWidget::currentItemChanged, this, [this, tw, list](QTreeWidgetItem* it, QTreeWidgetItem* before) {
                const int row = it ? tw->indexOfTopLevelItem(it) : -1;
                // (Not the row the view makes current when it gets the focus.)
                if (refreshing_ || !before || row < 0 || list->GetItemState(row, dv::CListCtrl::LVIS_SELECTED)) return;
                list->ClickItem(row);
                refresh_all();
            });
            QObject::connect(tw->header(), &QHeaderView::sectionClicked, this, [list](int col) {
                list->ClickColumn(col);
                refresh_all();
            });
            w = tw;
            break;
        }
        case K::Tree: {
            auto* tw = new HostTree(this);
            tw->setHeaderHidden(true);
            // Labels are shown whole: a narrow pane scrolls sideways.
            tw->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
            tw->header()->setStretchLastSection(false);
            // Items are dragged inside the tree; the framework tree decides
            // what a drop does.
            tw->setDragEnabled(true);
            tw->setAcceptDrops(true);
            tw->setDragDropMode(QAbstractItemView::InternalMove);
            // A label is renamed with F2 or a click on the chosen item; a
            // double-click opens or closes the item, as the arrow does.
            tw->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
            auto* tree = static_cast<dv::CTreeCtrl*>(c);
            // The framework tree holds what is open: a closed item's
            // children are shown once it is opened (arrow, Right, double-click).
            for (bool open : {true, false})
                QObject::connect(tw, open ? &QTreeWidget::itemExpanded : &QTreeWidget::itemCollapsed, this,
                                 [this, tree, open](QTreeWidgetItem* it) {
                                     if (refreshing_ || !it) return;
                                     tree->Expand(it->data(0, Qt::UserRole).toInt(), open);
                                     // The tree is rebuilt once the view is done with the item.
                                     QTimer::singleShot(0, this, [] { refresh_all(); });
                                 });
            // The context menu is the framework tree's.
            tw->setContextMenuPolicy(Qt::CustomContextMenu);
            QObject::connect(tw, &QWidget::customContextMenuRequested, this, [this, tw, tree](const QPoint& at) {
                if (refreshing_) return;
                const QPoint g = tw->viewport()->mapToGlobal(at);
                tree->OnContextMenu(dv::CPoint{g.x(), g.y()});
                refresh_all();
            });
            QObject::connect(tw, &QTreeWidget::itemChanged, this, [this, tw, tree](QTreeWidgetItem* it, int) {
                // A refresh's own changes are no edit; a label's editor may
                // hand its text over while a refresh runs.
                if (refreshing_ && !tw->committing) return;
                auto h = it->data(0, Qt::UserRole).toInt();
                // A label edited in place: the tree's edit begins and ends
                // with the new text (the control may refuse or cut it).
                if (tree->EditLabel(h)) tree->EndEditLabel(it->text(0).toStdString(), false);
                if (refreshing_)
                    QTimer::singleShot(0, this, [] { refresh_all(); });
                else
                    refresh_all();
            });
            // An editor closed without a text handed over (Escape) ends the
            // framework's edit as cancelled.
            dv::CWnd* const control = tree;
            QObject::connect(tw->itemDelegate(), &QAbstractItemDelegate::closeEditor, this, [tw, tree, control](QWidget*) {
                tw->setProperty("editorOf", 0);
                // A tree whose control is gone has no edit to end.
                if (WindowWidget::controlOf(tw) != control) return;
                if (tree->GetEditItem()) tree->EndEditLabel(std::string(), true);
            });
            QObject::connect(tw, &QTreeWidget::currentItemChanged, this, [this, tree](QTreeWidgetItem* it, QTreeWidgetItem*) {
                if (refreshing_ || !it) return;
                tree->SelectItem(it->data(0, Qt::UserRole).toInt());
                refresh_all();
            });
            w = tw;
            break;
        }
        case K::Progress: {
            auto* p = new QProgressBar(this);
            p->setTextVisible(false);
            w = p;
            break;
        }
        case K::Spin: {
            auto* box = new QWidget(this);
            auto* lay = new QVBoxLayout(box);
            lay->setContentsMargins(0, 0, 0, 0);
            lay->setSpacing(0);
            auto* spin = static_cast<dv::CSpinButtonCtrl*>(c);
            for (int d : {1, -1}) {
                auto* b = new QToolButton(box);
                b->setArrowType(d > 0 ? Qt::UpArrow : Qt::DownArrow);
                b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
                QObject::connect(b, &QToolButton::clicked, this, [spin, d] {
                    spin->Step(d);
                    refresh_all();
                });
                lay->addWidget(b);
            }
            w = box;
            break;
        }
        case K::DateTime: {
            auto* de = new QDateEdit(this);
            de->setCalendarPopup(true);
            // The date as the language resources write it.
            de->setDisplayFormat(QString::fromStdString(dv::load_string(7638)));
            auto* dt = static_cast<dv::CDateTimeCtrl*>(c);
            QObject::connect(de, &QDateEdit::dateChanged, this, [this, dt](const QDate& d) {
                if (refreshing_) return;
                dt->ChangeFromUser(d.year(), d.month(), d.day());
                refresh_all();
            });
            w = de;
            break;
        }
    }
    if (!w) return nullptr;
    w->setObjectName(QStringLiteral("ctrl%1").arg(c->GetDlgCtrlID()));
    w->installEventFilter(this);
    for (QObject* o : w->children())
        if (auto* cw = qobject_cast<QWidget*>(o)) cw->installEventFilter(this);
    if (auto* sa = qobject_cast<QAbstractScrollArea*>(w)) sa->viewport()->installEventFilter(this);
    w->setGeometry(qt_rect(c));
    return w;
}

void WindowWidget::refresh() {
    if (refreshing_) return;
    refreshing_ = true;
    // Children appear when the framework creates them (pages shown for the
    // first time) and go when it removes them.
    std::set<dv::CWnd*> now(wnd_->GetChildren().begin(), wnd_->GetChildren().end());
    for (auto it = widgets_.begin(); it != widgets_.end();) {
        if (!now.count(it->first)) {
            delete it->second;
            it = widgets_.erase(it);
        } else {
            ++it;
        }
    }
    for (dv::CWnd* child : wnd_->GetChildren())
        if (!widgets_.count(child))
            if (QWidget* w = make(child)) widgets_[child] = w;
    setWindowTitle(qs(wnd_->GetWindowText()));
    if (tabs_)
        if (auto* sheet = dynamic_cast<dv::CPropertySheet*>(wnd_)) {
            // Sheets whose pages follow their record add and remove pages.
            while (tabs_->count() > sheet->GetPageCount()) tabs_->removeTab(tabs_->count() - 1);
            while (tabs_->count() < sheet->GetPageCount()) tabs_->addTab(QString());
            for (int i = 0; i < sheet->GetPageCount(); ++i) {
                const QString caption = qs(sheet->GetPage(i)->GetCaption());
                if (tabs_->tabText(i) != caption) tabs_->setTabText(i, caption);
            }
            tabs_->setCurrentIndex(sheet->GetActiveIndex());
            // The tabs span the sheet, which its view may have widened.
            const int across = std::min(static_cast<int>(wnd_->GetRect().Width()), width()) - 2 * dv::CPropertySheet::kMargin;
            if (across > 0 && tabs_->width() != across) tabs_->setFixedWidth(across);
        }
    QWidget* focus_widget = nullptr;
    for (auto& [child, w] : widgets_) {
        w->setVisible(child->IsWindowVisible());
        w->setEnabled(child->IsWindowEnabled());
        const dv::CRect r = child->GetRect();
        if (auto* ww = inner_window(w)) {
            // A window takes its place before its own windows take theirs
            // in it.
            if (r.Width() <= 0 || r.Height() <= 0) w->setVisible(false);
            if (auto* h = dynamic_cast<ScrollHolder*>(w)) {
                h->place(r);
                ww->refresh();
                h->follow();
                continue;
            }
            if (ww->pos() != QPoint(r.left, r.top)) ww->move(r.left, r.top);
            if (ww->size() != QSize(r.Width(), r.Height()) && r.Width() > 0 && r.Height() > 0)
                ww->setFixedSize(r.Width(), r.Height());
            ww->refresh();
            continue;
        }
        if (w->geometry() != qt_rect(child)) w->setGeometry(qt_rect(child));
        // A control with a font of its own (the report text) draws in it.
        if (auto* ctl = dynamic_cast<dv::CControl*>(child); ctl && !ctl->GetFont().face.empty()) {
            const QFont f = qt_font(ctl->GetFont());
            if (w->font() != f) w->setFont(f);
        }
        if (dv::CWnd::GetFocus() == child) focus_widget = w;
        QString text = qs(child->GetWindowText());
        auto* own = dynamic_cast<dv::CControl*>(child);
        const bool fits = !own || own->GetFont().face.empty();  // texts in a font of their own keep it
        if (auto* l = qobject_cast<QLabel*>(w)) {
            auto* s = dynamic_cast<dv::CStatic*>(child);
            if (s && s->GetKind() == dv::ControlKind::Picture) {
                l->setPixmap(picture(s->GetPicture(), w->size()));
            } else {
                l->setText(text);
                if (fits && !l->wordWrap()) fit_text(l, text, l->width() - 2);
                // A control may draw its text in its own colour (links).
                if (s && (s->TextColor() != dv::kWindowText || s->Underlined())) {
                    const QColor c = color(s->TextColor());
                    const QString css = QStringLiteral("color: %1;%2").arg(c.name(), s->Underlined() ? QStringLiteral(" text-decoration: underline;") : QString());
                    if (l->styleSheet() != css) l->setStyleSheet(css);
                }
            }
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            g->setTitle(text);
        } else if (show_multiline_edit(w, child)) {
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            auto* edit = static_cast<dv::CEdit*>(child);
            if (e->text() != text) {
                e->setText(text);
                // A value longer than its box shows its start, unless typed in.
                if (dv::CWnd::GetFocus() != child) e->setCursorPosition(0);
            }
            // A field the user cannot type in looks it: the window's colour
            // behind its text, as the platform draws a read-only edit.
            if (e->isReadOnly() != edit->IsReadOnly() || !e->property("roShown").isValid()) {
                e->setReadOnly(edit->IsReadOnly());
                e->setProperty("roShown", true);
                QPalette pal = e->palette();
                const QPalette app = QApplication::palette(e);
                pal.setColor(QPalette::Base, e->isReadOnly() ? app.color(QPalette::Window) : app.color(QPalette::Base));
                e->setPalette(pal);
            }
        } else if (auto* cb = qobject_cast<QCheckBox*>(w)) {
            cb->setText(text);
            if (fits) fit_text(cb, text, cb->width() - cb->style()->pixelMetric(QStyle::PM_IndicatorWidth) - 8);
            int s = static_cast<dv::CButton*>(child)->GetCheck();
            cb->setCheckState(s == 2 ? Qt::PartiallyChecked : s ? Qt::Checked : Qt::Unchecked);
        } else if (auto* rb = qobject_cast<QRadioButton*>(w)) {
            rb->setText(text);
            if (fits) fit_text(rb, text, rb->width() - rb->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) - 8);
            rb->setChecked(static_cast<dv::CButton*>(child)->GetCheck() != 0);
        } else if (auto* pb = qobject_cast<QPushButton*>(w)) {
            pb->setText(text);
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            auto* c = static_cast<dv::CComboBox*>(child);
            if (combo->count() != c->GetCount()) {
                combo->clear();
                for (int i = 0; i < c->GetCount(); ++i) combo->addItem(qs(c->GetLBText(i)));
            }
            for (int i = 0; i < c->GetCount(); ++i) {
                combo->setItemText(i, qs(c->GetLBText(i)));
                dv::DrawItemStruct d = c->PaintItem(i, false);
                combo->setItemData(i, color(d.text_color), Qt::ForegroundRole);
            }
            combo->setCurrentIndex(c->GetCurSel());
            // A box the user may type in shows the framework's text, an
            // item or not.
            if (QLineEdit* line = combo->lineEdit(); line && line->text() != text) {
                line->setText(text);
                if (dv::CWnd::GetFocus() != child) line->setCursorPosition(0);
            }
            // The closed box shows the selected item in its colour.
            if (c->GetCurSel() >= 0) {
                QPalette pal = combo->palette();
                pal.setColor(QPalette::ButtonText, color(c->PaintItem(c->GetCurSel(), false).text_color));
                pal.setColor(QPalette::Text, color(c->PaintItem(c->GetCurSel(), false).text_color));
                combo->setPalette(pal);
            }
        } else if (auto* lw = qobject_cast<QListWidget*>(w)) {
            // Items are updated in place while their number holds: a
            // selection signal may be running on one of them.
            auto* l = static_cast<dv::CListBox*>(child);
            if (lw->count() != l->GetCount()) {
                lw->clear();
                for (int i = 0; i < l->GetCount(); ++i) new QListWidgetItem(lw);
            }
            for (int i = 0; i < l->GetCount(); ++i) {
                dv::DrawItemStruct d = l->PaintItem(i);
                QListWidgetItem* it = lw->item(i);
                it->setText(qs(d.text));
                it->setBackground(color(d.back_color));
                it->setForeground(color(d.text_color));
                it->setSizeHint(QSize(r.Width() - 4, l->GetItemHeight(i)));
            }
            lw->setCurrentRow(l->GetCurSel());
        } else if (auto* tw = qobject_cast<QTreeWidget*>(w)) {
            if (auto* list = dynamic_cast<dv::CListCtrl*>(child)) {
                int cols = std::max(1, list->GetColumnCount());
                const bool rebuilt = tw->topLevelItemCount() != list->GetItemCount() || tw->columnCount() != cols;
                if (rebuilt) {
                    tw->clear();
                    tw->setColumnCount(cols);
                    QStringList heads;
                    for (int c = 0; c < list->GetColumnCount(); ++c) {
                        heads << qs(list->GetColumnHeading(c));
                        tw->setColumnWidth(c, list->GetColumnWidth(c));
                    }
                    tw->setHeaderLabels(heads);
                    for (int c = 0; c < list->GetColumnCount(); ++c) {
                        if (unsigned pic = list->GetHeaderBitmap(c))
                            tw->headerItem()->setIcon(c, QIcon(picture(pic, QSize(16, 16))));
                        if (list->GetColumnFormat(c) == dv::CListCtrl::LVCFMT_RIGHT)
                            tw->headerItem()->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
                    }
                    for (int i = 0; i < list->GetItemCount(); ++i) new QTreeWidgetItem(tw);
                }
                for (int i = 0; i < list->GetItemCount(); ++i) {
                    QTreeWidgetItem* it = tw->topLevelItem(i);
                    for (int c = 0; c < cols; ++c) {
                        it->setText(c, qs(list->GetItemText(i, c)));
                        if (list->GetColumnFormat(c) == dv::CListCtrl::LVCFMT_RIGHT)
                            it->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
                    }
                    it->setSelected(list->GetItemState(i, dv::CListCtrl::LVIS_SELECTED) != 0);
                    if (it->isSelected() && tw->currentItem() != it)
                        tw->setCurrentItem(it, 0, QItemSelectionModel::NoUpdate);
                }
                // A heading is never cut, nor a cell's text: a new table's
                // columns widen to their heading (and its picture) and rows.
                // Columns wider than they need give up room while the table
                // is wider than its box, so that its last headings show too
                // (again when the box's width changes).
                if (rebuilt || tw->property("fittedTo").toInt() != r.Width()) {
                    tw->setProperty("fittedTo", static_cast<int>(r.Width()));
                    std::vector<int> need(static_cast<std::size_t>(cols));
                    int total = 0;
                    for (int c = 0; c < cols; ++c) {
                        const int was = tw->columnWidth(c);
                        // (The width of the rows and of the header's section.)
                        tw->resizeColumnToContents(c);
                        need[c] = tw->columnWidth(c);
                        tw->setColumnWidth(c, std::max(was, need[c]));
                        total += tw->columnWidth(c);
                    }
                    const int bar = tw->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, tw);
                    const int room = r.Width() - 2 * tw->frameWidth() - bar;
                    for (int c = cols - 1; c >= 0 && total > room; --c) {
                        const int give = std::min(total - room, tw->columnWidth(c) - need[c]);
                        if (give <= 0) continue;
                        tw->setColumnWidth(c, tw->columnWidth(c) - give);
                        total -= give;
                    }
                }
            } else if (auto* tree = dynamic_cast<dv::CTreeCtrl*>(child)) {
                std::vector<int> shown = tree->VisibleItems();
                std::vector<QTreeWidgetItem*> items;
                for (QTreeWidgetItemIterator it(tw); *it; ++it) items.push_back(*it);
                bool same = items.size() == shown.size();
                for (std::size_t i = 0; same && i < items.size(); ++i)
                    same = items[i]->data(0, Qt::UserRole).toInt() == shown[i];
                std::map<int, QTreeWidgetItem*> made;
                if (!same) {
                    tw->clear();
                    for (int h : shown) {
                        int parent = tree->GetParentItem(h);
                        auto* it = parent && made.count(parent) ? new QTreeWidgetItem(made[parent]) : new QTreeWidgetItem(tw);
                        it->setData(0, Qt::UserRole, h);
                        it->setFlags(it->flags() | Qt::ItemIsEditable);
                        made[h] = it;
                    }
                    tw->expandAll();
                } else {
                    for (std::size_t i = 0; i < items.size(); ++i) made[shown[i]] = items[i];
                }
                for (auto& [h, it] : made) {
                    // A closed item with children shows its arrow.
                    const auto indicator = tree->GetChildItem(h) ? QTreeWidgetItem::ShowIndicator
                                                                 : QTreeWidgetItem::DontShowIndicatorWhenChildless;
                    if (it->childIndicatorPolicy() != indicator) it->setChildIndicatorPolicy(indicator);
                    if (!tree->IsExpanded(h) && it->isExpanded()) it->setExpanded(false);
                    if (it->text(0) != qs(tree->GetItemText(h))) it->setText(0, qs(tree->GetItemText(h)));
                    show_tree_picture(it, *tree, h);
                }
                if (made.count(tree->GetSelectedItem())) tw->setCurrentItem(made[tree->GetSelectedItem()]);
                // A label edit the framework began (a menu's Rename) opens
                // the item's editor.
                const int editing = tree->GetEditItem();
                if (editing && made.count(editing) && tw->property("editorOf").toInt() != editing) {
                    // An editor the view could not open yet is opened on a
                    // later pass: the edit stays begun until then.
                    auto* host = dynamic_cast<HostTree*>(tw);
                    if (host ? host->beginEdit(made[editing]) : (tw->editItem(made[editing], 0), true)) {
                        tw->setProperty("editorOf", editing);
                        // The label's editor has the keyboard: the
                        // framework's focus is its tree (a field that had
                        // it would take the keyboard back and close the
                        // editor).
                        if (dv::CWnd::GetFocus() != tree) tree->SetFocus();
                    } else
                        QTimer::singleShot(50, this, [] { refresh_all(); });
                }
            }
        } else if (auto* pr = qobject_cast<QProgressBar*>(w)) {
            auto* p = static_cast<dv::CProgressCtrl*>(child);
            int lo, hi;
            p->GetRange(lo, hi);
            pr->setRange(lo, hi);
            pr->setValue(p->GetPos());
        } else if (auto* de = qobject_cast<QDateEdit*>(w)) {
            int y, m, d;
            static_cast<dv::CDateTimeCtrl*>(child)->GetTime(y, m, d);
            const QString format = QString::fromStdString(dv::load_string(7638));
            if (de->displayFormat() != format) de->setDisplayFormat(format);
            de->setDate(QDate(y, m, d));
        }
    }
    // The framework's focus is shown, unless it lies in a document window
    // behind the one in front (the window brought forward keeps the
    // keyboard; the focus would bring the other back).
    // A widget inside the control (a tree's open label editor) keeps the
    // keyboard its control has.
    if (auto it = widgets_.find(dv::CWnd::GetFocus()); it != widgets_.end()) focus_widget = it->second;
    QWidget* within = focus_widget ? focus_widget->window()->focusWidget() : nullptr;
    const bool inside = within && within != focus_widget && focus_widget->isAncestorOf(within);
    if (focus_widget && focus_widget->isVisible() && !focus_widget->hasFocus() && !inside && in_front(focus_widget))
        focus_widget->setFocus();
    refreshing_ = false;
    // A splitter's borders can be dragged; its first show may widen a
    // column of trees, which lays the panes out again.
    if (auto* sp = dynamic_cast<dv::CSplitterWnd*>(wnd_))
        if (place_split_handles(this, sp, fitted_, grown_)) refresh();
}

void WindowWidget::closeEvent(QCloseEvent* ev) {
    // Closing the window is the dialog's (or sheet's) Cancel.
    if (auto* d = dynamic_cast<dv::CDialog*>(wnd_); d && !d->ModalEnded())
        d->OnCancel();
    else if (auto* s = dynamic_cast<dv::CPropertySheet*>(wnd_); s && !s->IsEnded())
        s->PressButton(dv::CPropertySheet::PSBTN_CANCEL);
    ev->accept();
}

namespace {

// The pane a widget stands in: the nearest view (a scrolling holder) above
// it, else its window.
const QWidget* pane_of(const QWidget* w) {
    for (const QWidget* p = w; p; p = p->parentWidget())
        if (dynamic_cast<const ScrollHolder*>(p) || p->isWindow() || qobject_cast<const QMdiSubWindow*>(p)) return p;
    return nullptr;
}

// The keyboard moved from `from` to the next (or previous) widget that
// takes it in the same document window or dialog, in another pane when
// `otherPane`; false when there is none.
bool move_focus(QWidget* from, bool forward, bool otherPane) {
    const QWidget* top = from;
    while (top->parentWidget() && !top->isWindow() && !qobject_cast<const QMdiSubWindow*>(top)) top = top->parentWidget();
    const QWidget* pane = pane_of(from);
    QWidget* w = from;
    for (int guard = 0; guard < 5000; ++guard) {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == from) return false;
        if (!top->isAncestorOf(w) || from->isAncestorOf(w)) continue;
        if (!w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus)) continue;
        if (otherPane && pane_of(w) == pane) continue;
        // Only a framework control takes the keyboard (the framework's focus
        // follows it; a sheet's tab row is reached through its page).
        if (!WindowWidget::controlOf(w)) continue;
        w->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    return false;
}

}  // namespace

bool WindowWidget::eventFilter(QObject* obj, QEvent* ev) {
    QWidget* w = qobject_cast<QWidget*>(obj);
    dv::CWnd* ctrl = nullptr;
    for (auto& [c, q] : widgets_)
        if (q == w || (w && q->isAncestorOf(w))) ctrl = c;
    if (!ctrl || refreshing_) return QWidget::eventFilter(obj, ev);
    // A static text control hears the mouse as a window would (links).
    if (auto* st = dynamic_cast<dv::CStatic*>(ctrl); st && st->GetKind() == dv::ControlKind::Static) {
        unsigned msg = 0;
        switch (ev->type()) {
            case QEvent::Enter: msg = 0x0200; break;             // mouse move onto it
            case QEvent::Leave: msg = 0x02A3; break;             // mouse leaves
            case QEvent::MouseButtonPress: msg = 0x0201; break;  // left button down
            case QEvent::MouseButtonRelease: msg = 0x0202; break;
            default: break;
        }
        if (msg) {
            st->SendMessage(msg);
            refresh_all();
            return false;
        }
    }
    if (ev->type() == QEvent::FocusIn) {
        if (dv::CWnd::GetFocus() != ctrl) {
            ctrl->SetFocus();
            refresh_all();
        }
        return false;
    }
    if (ev->type() == QEvent::Drop) {
        auto* tree = dynamic_cast<dv::CTreeCtrl*>(ctrl);
        auto* tw = qobject_cast<QTreeWidget*>(widgets_[ctrl]);
        if (tree && tw) {
            auto* drop = static_cast<QDropEvent*>(ev);
            QTreeWidgetItem* src = tw->currentItem();
            QTreeWidgetItem* dst = tw->itemAt(drop->position().toPoint());
            if (src && dst) {
                // The target's row in the framework tree's own layout.
                std::vector<int> shown = tree->VisibleItems();
                int h = dst->data(0, Qt::UserRole).toInt();
                long row = static_cast<long>(std::find(shown.begin(), shown.end(), h) - shown.begin());
                tree->BeginDrag(src->data(0, Qt::UserRole).toInt());
                tree->Drop(dv::CPoint{1, row * dv::CTreeCtrl::kRowHeight + 1});
            }
            drop->setDropAction(Qt::IgnoreAction);
            drop->accept();
            refresh_all();
            return true;  // the framework moved (or kept) the items
        }
    }
    if (ev->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(ev);
        // (The Shift and Control states were taken from this event by
        // KeyStates.)
        int vk;
        unsigned ch;
        framework_key(k, vk, ch);
        // A tree's own keys (Delete, the arrows that expand and collapse)
        // go to the framework tree first.
        if (auto* tree = dynamic_cast<dv::CTreeCtrl*>(ctrl); tree && !tree->GetEditItem()) {
            int tvk = 0;
            switch (k->key()) {
                case Qt::Key_Delete: tvk = 0x2E; break;
                case Qt::Key_Left: tvk = 0x25; break;
                case Qt::Key_Right: tvk = 0x27; break;
                default: break;
            }
            if (tvk && tree->OnKeyDown(tvk)) {
                refresh_all();
                return true;
            }
            // Tab, Shift+Tab and Return lead from the tree to the editor
            // beside it (and back); the framework tree keeps none of them.
            const bool tab = k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab;
            const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
            if ((tab || enter) && !(k->modifiers() & Qt::ControlModifier)) {
                const bool back = k->key() == Qt::Key_Backtab || (k->modifiers() & Qt::ShiftModifier);
                if (w && move_focus(w, !back, true)) {
                    refresh_all();
                    return true;
                }
            }
        }
        // F6 and Shift+F6 move the keyboard to the next (previous) pane of
        // the window: the tree, the editor.
        if (k->key() == Qt::Key_F6 && !(k->modifiers() & Qt::ControlModifier)) {
            if (w && move_focus(w, !(k->modifiers() & Qt::ShiftModifier), true)) refresh_all();
            return true;
        }
        // A box the user may type in edits its text in Qt (textEdited
        // passes it on); Tab, Escape and Return are the framework's.
        if (auto* box = dynamic_cast<dv::CComboBox*>(ctrl);
            box && box->IsEditable() && vk != dv::VK_TAB && vk != dv::VK_ESCAPE && vk != dv::VK_RETURN)
            return false;
        auto* line = qobject_cast<QLineEdit*>(w);
        // Keys other than characters and Tab/Escape are the widget's own
        // (arrows in lists, editing keys of a tree's label editor).
        if (!vk && !ch) return false;
        auto* edit = dynamic_cast<dv::CEdit*>(ctrl);
        const bool multiline = edit && edit->IsMultiLine();
        if (!line && !multiline && vk != dv::VK_TAB && vk != dv::VK_ESCAPE && vk != dv::VK_RETURN) return false;
        if (dv::CWnd::GetFocus() != ctrl) ctrl->SetFocus();
        if (multiline) take_multiline_selection(w, *edit);
        if (line)
            if (auto* edit = dynamic_cast<dv::CEdit*>(ctrl)) {
                QString t = line->text();
                int a = line->hasSelectedText() ? line->selectionStart() : line->cursorPosition();
                int b = line->hasSelectedText() ? a + static_cast<int>(line->selectedText().size()) : a;
                edit->SetSel(utf8_offset(t, a), utf8_offset(t, b));
            }
        dv::dispatch_key(dv::CWnd::GetFocus(), vk, ch);
        refresh_all();
        return true;
    }
    return QWidget::eventFilter(obj, ev);
}

// ---- main frame ----

namespace {

// The menus compared without their check marks (those are set on the
// actions): only a change of items makes the menu bar again.
bool same_items(const std::vector<dv::MenuItem>& a, const std::vector<dv::MenuItem>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].id != b[i].id || a[i].text != b[i].text || a[i].separator != b[i].separator ||
            !same_items(a[i].items, b[i].items))
            return false;
    return true;
}

// The document window's area in its sub-window: its size is the
// framework frame's client size, so a sub-window sized by the user sizes
// the frame.
class FrameHolder : public QWidget {
public:
    FrameHolder(dv::CFrameWnd* frame, FrameWidget* w, const bool& syncing)
        : frame_(frame), widget_(w), syncing_(syncing) {
        w->setParent(this);
        w->move(0, 0);
    }
    void forget() { frame_ = nullptr; }
    // The frame's size (the sub-window is made to fit it).
    QSize sizeHint() const override {
        if (!frame_) return QWidget::sizeHint();
        const dv::CRect r = frame_->GetRect();
        return QSize(std::max(1L, r.Width()), std::max(1L, r.Height()));
    }

protected:
    void resizeEvent(QResizeEvent* ev) override {
        QWidget::resizeEvent(ev);
        if (!frame_ || width() <= 0 || height() <= 0) return;
        const dv::CRect r = frame_->GetRect();
        if (r.Width() == width() && r.Height() == height()) return;
        auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
        frame_->m_bMaximized = sub && sub->isMaximized();
        frame_->OnSize(frame_->m_bMaximized ? 2 : 0, width(), height());
        widget_->fit();
        if (!syncing_) refresh_all();
    }

private:
    dv::CFrameWnd* frame_;
    FrameWidget* widget_;
    const bool& syncing_;
};

// A document window's sub-window: its close is the framework frame's.
class SubFrame : public QMdiSubWindow {
public:
    explicit SubFrame(MainWindow* main) : main_(main) {}
    bool gone = false;

protected:
    void closeEvent(QCloseEvent* ev) override {
        if (gone || main_->closeChild(this))
            ev->accept();
        else
            ev->ignore();
    }

private:
    MainWindow* main_;
};

}  // namespace

MainWindow* MainWindow::of(const dv::CWnd* frame) {
    auto it = main_windows().find(frame);
    return it == main_windows().end() ? nullptr : it->second;
}

MainWindow::MainWindow(dv::CFrameWnd* frame) : frame_(frame), mdiFrame_(dynamic_cast<dv::CMDIFrameWnd*>(frame)) {
    main_windows()[frame] = this;
    setWindowTitle(qs(frame->GetWindowText()));
    rebuildMenus();
    for (int i = 0; i < dv::CFrameWnd::kStatusPanes; ++i) {
        panes_[i] = new QLabel(this);
        if (i == 0)
            statusBar()->addWidget(panes_[i], 1);
        else
            statusBar()->addPermanentWidget(panes_[i]);
    }
    // The document windows' area keeps the desktop's workspace colour.
    mdi_ = new QMdiArea(this);
    mdi_->setObjectName(QStringLiteral("documents"));
    // A maximised window's state passes to the window that comes forward
    // once the activation is over (below): done inside the activation,
    // two maximised windows can hand the state back and forth without end
    // (the area's own handling of Ctrl+Tab recursed until the stack ran
    // out).
    mdi_->setOption(QMdiArea::DontMaximizeSubWindowOnActivation, true);
    setCentralWidget(mdi_);
    // Ctrl+F4 and Ctrl+W close the document window in front, as its close
    // button does.
    auto* closeFront = new QAction(this);
    closeFront->setObjectName(QStringLiteral("closeWindow"));
    closeFront->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_F4), QKeySequence(Qt::CTRL | Qt::Key_W)});
    closeFront->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(closeFront, &QAction::triggered, this, [this] {
        if (QMdiSubWindow* front = mdi_->activeSubWindow()) front->close();
        refresh_all();
    });
    addAction(closeFront);
    // Ctrl+Tab and Ctrl+F6 bring the next document window forward,
    // Ctrl+Shift+Tab and Ctrl+Shift+F6 the one before, wherever the
    // keyboard is in the main window (the area's own Ctrl+Tab works only
    // while the focus is in a document window).
    for (bool back : {false, true}) {
        auto* next = new QAction(this);
        next->setObjectName(back ? QStringLiteral("previousWindow") : QStringLiteral("nextWindow"));
        if (back)
            next->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F6), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
                                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab)});
        else
            next->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_F6), QKeySequence(Qt::CTRL | Qt::Key_Tab)});
        next->setShortcutContext(Qt::WindowShortcut);
        QObject::connect(next, &QAction::triggered, this, [this, back] {
            if (back)
                mdi_->activatePreviousSubWindow();
            else
                mdi_->activateNextSubWindow();
            refresh_all();
        });
        addAction(next);
    }
    // The user's activations only (a click, a key): focus given back to a
    // window after a dialog closes is not a choice of the user's, and the
    // framework's active window stays in front.
    struct InputClock : QObject {
        // Counts of the user's presses and of the windows a closing dialog
        // gave back: an activation follows a press made since.
        unsigned long presses = 0, unblocked = 0, pressAtUnblock = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::KeyPress) ++presses;
            if (e->type() == QEvent::WindowUnblocked) pressAtUnblock = presses;
            return false;
        }
        bool userChose() const { return presses > pressAtUnblock; }
    };
    static InputClock* clock = [] {
        auto* c = new InputClock;
        qApp->installEventFilter(c);
        return c;
    }();
    QObject::connect(mdi_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
        QPointer<QMdiSubWindow> before = frontSub_, now = sub;
        frontSub_ = sub;
        if (sub && before && before != sub && before->isMaximized())
            QTimer::singleShot(0, this, [this, before, now] {
                // (Not when the windows were arranged since.)
                if (!now || !before || !before->isMaximized() || mdi_->activeSubWindow() != now) return;
                if (!now->isMaximized()) now->showMaximized();
                before->showNormal();
                // (Put back, a window may take the front again.)
                if (mdi_->activeSubWindow() != now) mdi_->setActiveSubWindow(now);
            });
        if (syncing_ || !sub || !mdiFrame_) return;
        if (!clock->userChose() || QApplication::activeModalWidget()) {
            QTimer::singleShot(0, this, [] { refresh_all(); });
            return;
        }
        dv::CMDIChildWnd* child = childOf(sub);
        if (!child || child == mdiFrame_->MDIGetActive()) return;
        mdiFrame_->MDIActivate(child);
        refresh_all();
    });
    const dv::CRect r = frame->GetRect();
    if (r.Width() > 0 && r.Height() > 0)
        setGeometry(r.left, r.top, r.Width(), r.Height());
    else
        resize(800, 560);
    syncChildren();
    refresh();
}

MainWindow::~MainWindow() {
    main_windows().erase(frame_);
    QObject::disconnect(mdi_, nullptr, this, nullptr);
    for (auto& [c, ch] : children_) {
        if (ch.widget) ch.widget->detach();
        if (auto* s = dynamic_cast<SubFrame*>(ch.sub)) s->gone = true;
    }
}

dv::CMDIChildWnd* MainWindow::childOf(QMdiSubWindow* sub) const {
    for (auto& [c, ch] : children_)
        if (ch.sub == sub) return c;
    return nullptr;
}

QMdiSubWindow* MainWindow::subWindowOf(const dv::CWnd* child) const {
    for (auto& [c, ch] : children_)
        if (c == child) return ch.sub;
    return nullptr;
}

FrameWidget* MainWindow::frameWidgetOf(const dv::CWnd* child) const {
    for (auto& [c, ch] : children_)
        if (c == child) return ch.widget;
    return nullptr;
}

void MainWindow::syncChildren() {
    if (!mdiFrame_ || syncing_) return;
    syncing_ = true;
    // Windows the framework closed (a frame's address may be taken again by
    // a new frame: the serial tells them apart).
    std::map<dv::CMDIChildWnd*, std::uint64_t> live;
    if (frame_->IsWindow())
        for (const auto& c : mdiFrame_->GetChildFrames()) live[c.get()] = c->Serial();
    for (auto it = children_.begin(); it != children_.end();) {
        auto found = live.find(it->first);
        if (found != live.end() && found->second == it->second.serial) {
            ++it;
            continue;
        }
        it->second.widget->detach();
        if (auto* holder = dynamic_cast<FrameHolder*>(it->second.widget->parentWidget())) holder->forget();
        if (auto* s = dynamic_cast<SubFrame*>(it->second.sub)) s->gone = true;
        mdi_->removeSubWindow(it->second.sub);
        it->second.sub->hide();
        it->second.sub->deleteLater();
        it = children_.erase(it);
    }
    // New windows: shown as the framework placed them (maximised when the
    // frame says so).
    if (frame_->IsWindow())
        for (const auto& c : mdiFrame_->GetChildFrames()) {
            if (children_.count(c.get())) continue;
            auto* fw = new FrameWidget(c.get());
            auto* sub = new SubFrame(this);
            sub->setAttribute(Qt::WA_DeleteOnClose, false);
            // The main window's Ctrl+F4 and Ctrl+W close the window in front
            // (the sub-window's own would make the keys ambiguous).
            if (QMenu* system = sub->systemMenu())
                for (QAction* a : system->actions()) {
                    QList<QKeySequence> keys = a->shortcuts();
                    keys.removeAll(QKeySequence(Qt::CTRL | Qt::Key_F4));
                    keys.removeAll(QKeySequence(Qt::CTRL | Qt::Key_W));
                    a->setShortcuts(keys);
                }
            sub->setWidget(new FrameHolder(c.get(), fw, syncing_));
            sub->setWindowTitle(qs(c->GetWindowText()));
            if (QPixmap pm = picture(128, QSize(16, 16)); !pm.isNull()) sub->setWindowIcon(QIcon(pm));
            mdi_->addSubWindow(sub);
            const dv::CRect r = c->GetRect();
            children_[c.get()] = Child{c->Serial(), sub, fw, r};
            sub->widget()->resize(std::max(1L, r.Width()), std::max(1L, r.Height()));
            sub->adjustSize();
            sub->move(std::max(0L, r.left), std::max(0L, r.top));
            if (c->m_bMaximized)
                sub->showMaximized();
            else
                sub->show();
        }
    for (auto& [c, ch] : children_) {
        const QString title = qs(c->GetWindowText());
        if (ch.sub->windowTitle() != title) ch.sub->setWindowTitle(title);
        // A window the framework sized itself (opened wider for its panes).
        const dv::CRect r = c->GetRect();
        const bool resized = r.Width() != ch.size.Width() || r.Height() != ch.size.Height();
        ch.size = r;
        if (resized && !ch.sub->isMaximized() && !ch.sub->isMinimized() && r.Width() > 0 && r.Height() > 0 &&
            ch.sub->widget()->size() != QSize(r.Width(), r.Height())) {
            ch.sub->widget()->resize(r.Width(), r.Height());
            ch.sub->adjustSize();
        }
    }
    syncDialogs();
    // The framework's active window in front.  A newly active window has
    // the focus, as activation gives it (the house window puts the core in
    // its house's mode).
    dv::CMDIChildWnd* active = mdiFrame_->MDIGetActive();
    if (active && children_.count(active) && mdi_->activeSubWindow() != children_[active].sub) {
        // The keyboard focus goes with it (the area would otherwise give the
        // window holding the focus back its place in front).
        mdi_->setActiveSubWindow(children_[active].sub);
        children_[active].sub->setFocus(Qt::OtherFocusReason);
    }
    // Windows put aside as icons.  (A maximised window stays: the window in
    // front covers it, and the area would give it its state back.)
    for (auto& [c, ch] : children_)
        if (dv::take_minimize(*c) && c != active && !ch.sub->isMaximized()) ch.sub->showMinimized();
    const bool changed = active && (active != lastActive_ || active->Serial() != lastActiveSerial_);
    lastActive_ = active;
    lastActiveSerial_ = active ? active->Serial() : 0;
    syncing_ = false;
    if (changed) active->OnSetFocus(nullptr);
}

void MainWindow::syncDialogs() {
    // A dialog the framework closed, hid or destroyed (its widget was then
    // detached): its window goes.
    for (auto it = dialogs_.begin(); it != dialogs_.end();) {
        const auto& kids = frame_->GetChildren();
        const bool child = std::find(kids.begin(), kids.end(), it->first) != kids.end();
        if (live().count(it->second) && child && it->first->IsWindowVisible()) {
            ++it;
            continue;
        }
        if (live().count(it->second)) it->second->detach();
        it->second->hide();
        it->second->deleteLater();
        it = dialogs_.erase(it);
    }
    // A modeless dialog shown over the frame (the pre-check list, a long
    // command's progress) is a window of its own, placed and titled as the
    // framework has it.  A modal one has its own window from its modal run.
    if (frame_->IsWindow())
        for (dv::CWnd* c : std::vector<dv::CWnd*>(frame_->GetChildren())) {
            auto* d = dynamic_cast<dv::CDialog*>(c);
            if (!d || d->IsModal() || !d->IsWindowVisible() || dialogs_.count(c)) continue;
            auto* w = new WindowWidget(c, this);
            // It stands beside the window the user works in and leaves it
            // the keyboard.
            w->setWindowFlags(Qt::Tool);
            w->setAttribute(Qt::WA_ShowWithoutActivating, true);
            w->setAttribute(Qt::WA_DeleteOnClose, false);
            const dv::CRect r = c->GetRect();
            if (r.Width() > 0 && r.Height() > 0) w->setFixedSize(r.Width(), r.Height());
            w->move(std::max(0L, r.left), std::max(0L, r.top));
            dialogs_[c] = w;
            w->show();
        }
    for (auto& [c, w] : dialogs_) {
        const QString title = qs(c->GetWindowText());
        if (w->windowTitle() != title) w->setWindowTitle(title);
    }
}

bool MainWindow::closeChild(QMdiSubWindow* sub) {
    dv::CMDIChildWnd* child = childOf(sub);
    if (!child) return true;
    const std::uint64_t serial = child->Serial();
    child->OnClose();
    bool still = false;
    if (mdiFrame_)
        for (const auto& c : mdiFrame_->GetChildFrames()) still = still || (c.get() == child && c->Serial() == serial);
    if (still) {
        refresh_all();
        return false;
    }
    // Closed: the rest follows at the next refresh (after this event).  The
    // window is taken off the list before its widgets go: their going moves
    // the focus, and a refresh that runs then must not find it again.
    auto it = children_.find(child);
    if (it != children_.end()) {
        const Child ch = it->second;
        children_.erase(it);
        ch.widget->detach();
        if (auto* holder = dynamic_cast<FrameHolder*>(ch.widget->parentWidget())) holder->forget();
        if (auto* s = dynamic_cast<SubFrame*>(ch.sub)) s->gone = true;
        mdi_->removeSubWindow(ch.sub);
        ch.sub->deleteLater();
    }
    QTimer::singleShot(0, this, [] { refresh_all(); });
    return true;
}

void MainWindow::arrange(unsigned how) {
    // The framework's windows leave their maximised state first.
    for (auto& [c, ch] : children_)
        if (ch.sub->isMaximized()) ch.sub->showNormal();
    if (how == dv::ID_WINDOW_CASCADE)
        mdi_->cascadeSubWindows();
    else if (how == dv::ID_WINDOW_TILE_HORZ) {
        // Each window keeps its tile: a window whose pages hold more than
        // the tile (a library window) is not opened wider again for them.
        for (auto& [c, ch] : children_)
            for (QWidget* w : ch.sub->findChildren<QWidget*>())
                if (auto* ww = dynamic_cast<WindowWidget*>(w)) ww->keepSize();
        mdi_->tileSubWindows();
    } else
        for (auto& [c, ch] : children_)
            if (ch.sub->isMinimized()) ch.sub->showMinimized();
}

void MainWindow::fillWindowMenu(QMenu* menu) {
    for (QAction* a : windowList_) {
        menu->removeAction(a);
        delete a;
    }
    windowList_.clear();
    if (!mdiFrame_) return;
    const std::vector<dv::MenuItem> items = mdiFrame_->WindowListItems();
    if (items.empty()) return;
    windowList_.push_back(menu->addSeparator());
    for (const dv::MenuItem& it : items) {
        QAction* a = menu->addAction(qs(it.text));
        a->setCheckable(true);
        a->setChecked(it.checked);
        const unsigned id = it.id;
        QObject::connect(a, &QAction::triggered, this, [this, id] {
            frame_->SendCommand(id);
            refresh_all();
        });
        windowList_.push_back(a);
    }
}

void MainWindow::rebuildMenus() {
    // The menu bar opening: the frame may trim its menu first.
    frame_->OnInitMenu();
    menuBar()->clear();
    actions_.clear();
    windowList_.clear();
    if (toolbar_) {
        removeToolBar(toolbar_);
        delete toolbar_;
        toolbar_ = nullptr;
    }
    std::function<void(QMenu*, const std::vector<dv::MenuItem>&)> fill = [&](QMenu* m, const std::vector<dv::MenuItem>& items) {
        for (const dv::MenuItem& it : items) {
            if (it.separator) {
                m->addSeparator();
            } else if (!it.items.empty() || it.id == 0) {
                fill(m->addMenu(qs(it.text)), it.items);
            } else {
                QAction* a = m->addAction(qs(it.text));
                // Toolbar buttons show the text without its key or mnemonic.
                a->setIconText(qs(it.text.substr(0, it.text.find('\t'))).remove(QLatin1Char('&')));
                unsigned id = it.id;
                QObject::connect(a, &QAction::triggered, this, [this, id] {
                    frame_->SendCommand(id);
                    refresh_all();
                });
                actions_[id] = a;
            }
        }
    };
    const int windowMenu = mdiFrame_ ? mdiFrame_->GetWindowMenuPopup() : -1;
    for (std::size_t i = 0; i < frame_->m_menu.size(); ++i) {
        const dv::MenuItem& top = frame_->m_menu[i];
        QMenu* m = menuBar()->addMenu(qs(top.text));
        fill(m, top.items);
        const bool windows = static_cast<int>(i) == windowMenu;
        QObject::connect(m, &QMenu::aboutToShow, this, [this, m, windows] {
            // Trimming runs on each opening; an opened menu is never made
            // again under the mouse (a changed menu is made again once it
            // has closed).
            frame_->OnInitMenu();
            if (windows) fillWindowMenu(m);
            refresh();
        });
    }
    built_menu_ = frame_->m_menu;
    // The frame's keys (Ctrl+S ...) are its commands' shortcuts.
    if (const auto* keys = dv::find_accelerators(128))
        for (const dv::Accelerator& k : *keys)
            if (QAction* a = action(k.command)) {
                a->setShortcut(QKeySequence(qs(k.keys)));
                a->setShortcutContext(Qt::WindowShortcut);
            }
    if (!frame_->m_toolbar.empty()) {
        toolbar_ = addToolBar(QStringLiteral("main"));
        toolbar_->setObjectName(QStringLiteral("maintoolbar"));
        // Pictures alone (their names as tips): the main bar's buttons fit the window.
        toolbar_->setToolButtonStyle(Qt::ToolButtonIconOnly);
        for (unsigned id : frame_->m_toolbar) {
            if (!id) {
                toolbar_->addSeparator();
            } else if (actions_.count(id)) {
                set_tool_icon(actions_[id], id);
                toolbar_->addAction(actions_[id]);
            }
        }
    }
}

void MainWindow::refresh() {
    if (!frame_->IsWindow()) {
        // The frame closed itself (Exit): the window follows.
        QTimer::singleShot(0, this, [this] { close(); });
        return;
    }
    if (!same_items(frame_->m_menu, built_menu_) && !QApplication::activePopupWidget()) rebuildMenus();
    // Check marks set on the menu items themselves.
    std::map<unsigned, bool> marked;
    std::function<void(const std::vector<dv::MenuItem>&)> walk = [&](const std::vector<dv::MenuItem>& items) {
        for (const dv::MenuItem& it : items) {
            if (it.checked) marked[it.id] = true;
            walk(it.items);
        }
    };
    walk(frame_->m_menu);
    for (auto& [id, a] : actions_) {
        dv::CCmdUI ui = frame_->QueryCommand(id);
        const bool checked = ui.checked || marked.count(id);
        if (a->isEnabled() != ui.enabled) a->setEnabled(ui.enabled);
        if (a->isCheckable() != checked) a->setCheckable(checked);
        if (a->isChecked() != checked) a->setChecked(checked);
        if (ui.text) a->setText(qs(*ui.text));
    }
    for (int i = 0; i < dv::CFrameWnd::kStatusPanes; ++i) panes_[i]->setText(qs(frame_->m_status[i]));
    setWindowTitle(qs(frame_->GetWindowText()));
}

void MainWindow::closeEvent(QCloseEvent* ev) {
    if (!frame_->IsWindow()) {
        ev->accept();
        return;
    }
    const QRect n = isMaximized() ? normalGeometry() : geometry();
    frame_->m_rectNormal = dv::CRect(n.left(), n.top(), n.left() + n.width(), n.top() + n.height());
    frame_->m_bMaximized = isMaximized();
    frame_->OnClose();
    if (frame_->IsWindow()) {
        ev->ignore();
        refresh_all();
    } else {
        syncChildren();
        ev->accept();
    }
}

// ---- report window ----

ReportWindow::ReportWindow(const std::string& path) {
    browser_ = new QTextBrowser(this);
    browser_->setOpenLinks(false);
    setCentralWidget(browser_);
    QToolBar* tb = addToolBar(QStringLiteral("report"));
    QObject::connect(tb->addAction(QString::fromStdString(dv::load_string(7632))), &QAction::triggered, this, [this] {
        // The print dialog offers the printers and printing to a PDF file.
        QPrinter printer(QPrinter::HighResolution);
        QPrintDialog dlg(&printer, this);
        if (dlg.exec() == QDialog::Accepted) browser_->document()->print(&printer);
    });
    QObject::connect(tb->addAction(QString::fromStdString(dv::load_string(7633))), &QAction::triggered, this, [this] { openInBrowser(); });
    resize(900, 700);
    load(path);
}

bool ReportWindow::load(const std::string& path) {
    path_ = path;
    QFileInfo fi(qs(path));
    if (!fi.isReadable()) return false;
    browser_->setSearchPaths({fi.absolutePath()});
    browser_->setSource(QUrl::fromLocalFile(fi.absoluteFilePath()));
    setWindowTitle(fi.fileName());
    return true;
}

bool ReportWindow::printPdf(const std::string& pdf) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(qs(pdf));
    browser_->document()->print(&printer);
    QFileInfo fi(qs(pdf));
    return fi.exists() && fi.size() > 0;
}

bool ReportWindow::openInBrowser() { return dv::app_host().open_with_desktop(path_); }

// ---- host ----

int QtHost::message_box(const host::Message& m) {
    follow_language();
    if (unattended) {
        // Nobody can answer: the default answer, said where it can be read.
        const int a = host::default_answer(m.buttons);
        const char* names[] = {"", "OK", "Cancel", "Abort", "Retry", "Ignore", "Yes", "No"};
        std::fprintf(stderr, "ruvovar-gui: message \"%s\" answered %s\n", m.text.c_str(),
                     a >= 1 && a <= 7 ? names[a] : "?");
        return a;
    }
    // Over the window in front, modal for the whole program.
    QMessageBox box(QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    box.setText(qs(m.text));
    box.setWindowTitle(qs(m.caption.empty() ? dv::load_string(dv::IDS_APP_TITLE) : m.caption));
    using B = host::Buttons;
    QMessageBox::StandardButtons bs;
    switch (m.buttons) {
        case B::Ok: bs = QMessageBox::Ok; break;
        case B::OkCancel: bs = QMessageBox::Ok | QMessageBox::Cancel; break;
        case B::YesNo: bs = QMessageBox::Yes | QMessageBox::No; break;
        case B::YesNoCancel: bs = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel; break;
        case B::RetryCancel: bs = QMessageBox::Retry | QMessageBox::Cancel; break;
        case B::AbortRetryIgnore: bs = QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore; break;
    }
    box.setStandardButtons(bs);
    switch (host::default_answer(m.buttons)) {
        case host::IDYES: box.setDefaultButton(QMessageBox::Yes); break;
        case host::IDRETRY: box.setDefaultButton(QMessageBox::Retry); break;
        case host::IDABORT: box.setDefaultButton(QMessageBox::Abort); break;
        default: box.setDefaultButton(QMessageBox::Ok); break;
    }
    switch (m.icon) {
        case host::Icon::Information: box.setIcon(QMessageBox::Information); break;
        case host::Icon::Warning:
        case host::Icon::Exclamation: box.setIcon(QMessageBox::Warning); break;
        case host::Icon::Error: box.setIcon(QMessageBox::Critical); break;
        case host::Icon::Question: box.setIcon(QMessageBox::Question); break;
        case host::Icon::None: break;
    }
    switch (box.exec()) {
        case QMessageBox::Ok: return host::IDOK;
        case QMessageBox::Yes: return host::IDYES;
        case QMessageBox::No: return host::IDNO;
        case QMessageBox::Retry: return host::IDRETRY;
        case QMessageBox::Abort: return host::IDABORT;
        case QMessageBox::Ignore: return host::IDIGNORE;
        default: return host::IDCANCEL;
    }
}

unsigned QtHost::track_popup_menu(const std::vector<dv::MenuItem>& items, long x, long y) {
    QMenu menu(QApplication::activeWindow());
    menu.setObjectName(QStringLiteral("popup"));
    std::map<QAction*, unsigned> ids;
    std::function<void(QMenu*, const std::vector<dv::MenuItem>&)> fill = [&](QMenu* m, const std::vector<dv::MenuItem>& list) {
        for (const dv::MenuItem& it : list) {
            if (it.separator) {
                m->addSeparator();
            } else if (!it.items.empty()) {
                fill(m->addMenu(qs(it.text)), it.items);
            } else {
                QAction* a = m->addAction(qs(it.text));
                a->setEnabled(!it.grayed);
                if (it.checked) a->setCheckable(true), a->setChecked(true);
                ids[a] = it.id;
            }
        }
    };
    fill(&menu, items);
    QAction* chosen = menu.exec(QPoint(static_cast<int>(x), static_cast<int>(y)));
    return chosen && ids.count(chosen) ? ids[chosen] : 0;
}

void QtHost::arrange_windows(dv::CMDIFrameWnd& frame, unsigned how) {
    if (MainWindow* m = MainWindow::of(&frame)) m->arrange(how);
}

void QtHost::beep() { QApplication::beep(); }

int QtHost::run_modal(dv::CDialog& dlg) {
    if (no_dialogs) {
        // Taking a picture: a dialog nobody would see is cancelled.
        std::fprintf(stderr, "ruvovar-gui: dialog \"%s\" cancelled\n", dlg.GetWindowText().c_str());
        dlg.EndDialog(dv::IDCANCEL);
        return dv::IDCANCEL;
    }
    QDialog q(QApplication::activeWindow());
    q.setWindowTitle(qs(dlg.GetWindowText()));
    auto* lay = new QVBoxLayout(&q);
    lay->setContentsMargins(0, 0, 0, 0);
    auto* w = new WindowWidget(dlg.ModalContent(), &q);
    lay->addWidget(w);
    // The run ends when the framework dialog ends; closing the window is
    // its Cancel.
    QObject::connect(&q, &QDialog::rejected, &q, [&dlg] {
        if (!dlg.ModalEnded()) dlg.OnCancel();
    });
    struct Watch : QObject {
        dv::CDialog* d;
        QDialog* q;
        bool eventFilter(QObject*, QEvent* e) override {
            if (d->ModalEnded() && q->isVisible() && e->type() != QEvent::Paint) q->done(d->GetResult());
            return false;
        }
    } watch;
    watch.d = &dlg;
    watch.q = &q;
    qApp->installEventFilter(&watch);
    q.exec();
    qApp->removeEventFilter(&watch);
    if (!dlg.ModalEnded()) dlg.EndDialog(dv::IDCANCEL);
    return dlg.GetResult();
}

QString qt_filter(const std::string& filter) {
    QStringList parts;
    for (const dv::FileFilter& f : dv::parse_filter(filter)) {
        QStringList pats;
        for (auto& p : f.patterns) pats << qs(p);
        parts << qs(f.name).split(QLatin1Char('(')).first().trimmed() + QStringLiteral(" (") + pats.join(QLatin1Char(' ')) +
                     QLatin1Char(')');
    }
    return parts.join(QStringLiteral(";;"));
}

namespace {

// A whole path typed in a file dialog's name field and taken with Return
// is the file chosen: the dialog moves to its folder with the name alone
// in the field, then accepts it as its own button does (the field's
// completion list, open over the field while the path is typed, would
// otherwise take the Return and leave the dialog in the folder with the
// name cleared).  A folder typed is left to the dialog, which opens it.
class TypedPath : public QObject {
public:
    TypedPath(QFileDialog& dlg, bool open) : dlg_(dlg), open_(open) {}
    void follow(QLineEdit* edit) {
        QObject::connect(edit, &QLineEdit::textEdited, this, [this](const QString& t) { typed_ = t; });
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) return false;
        auto* edit = dlg_.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!edit) return false;
        // (The dialog may have put the name alone in the field, on finding
        // the file in its list: the path the user typed counts.)
        QString t = edit->text().trimmed();
        const QString typed = typed_.trimmed();
        if (QDir::isAbsolutePath(typed) && (typed == t || QFileInfo(typed).fileName() == t)) t = typed;
        if (t.startsWith(QStringLiteral("~/"))) t = QDir::homePath() + t.mid(1);
        if (!QDir::isAbsolutePath(t)) return false;
        const QFileInfo fi(t);
        if (fi.isDir() || (open_ && !fi.isFile()) || (!open_ && !fi.absoluteDir().exists())) return false;
        if (QCompleter* c = edit->completer(); c && c->popup()) c->popup()->hide();
        // A file saved over is replaced only when the user says so, as the
        // dialog asks it.
        if (!open_ && fi.exists() &&
            QMessageBox::warning(&dlg_, dlg_.windowTitle(),
                                 QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?")
                                     .arg(fi.fileName()),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
            return true;
        chosen = fi.absoluteFilePath();
        static_cast<QDialog&>(dlg_).done(QDialog::Accepted);
        return true;
    }

public:
    QString chosen;  // the path typed and taken, when one was

private:
    QFileDialog& dlg_;
    bool open_;
    QString typed_;  // the field's text as the user last typed it
};

}  // namespace

std::vector<std::string> QtHost::file_dialog(const dv::FileDialogRequest& req) {
    follow_language();
    if (no_dialogs) {
        // Taking a picture: a file dialog nobody would see is cancelled.
        std::fprintf(stderr, "ruvovar-gui: file dialog \"%s\" cancelled\n", req.title.c_str());
        return {};
    }
    for (;;) {
        QStringList names;
        {
            const std::string start = req.open || req.initial_folder.empty() ? (req.open ? req.initial_folder : req.initial_name)
                                                                             : req.initial_folder + "/" + req.initial_name;
            QFileDialog dlg(nullptr, qs(req.title), qs(start), qt_filter(req.filter));
            dlg.setAcceptMode(req.open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
            dlg.setFileMode(!req.open ? QFileDialog::AnyFile : req.multiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
            // An open dialog's file name of wildcards ("*.dir;*.wea") is
            // the filter it opens with, as the name field filters the list:
            // the filter of those patterns is chosen when there is one.
            if (req.open && req.initial_name.find('*') != std::string::npos) {
                const std::vector<dv::FileFilter> named = dv::parse_filter("x|" + req.initial_name + "||");
                const std::vector<std::string> want = named.empty() ? std::vector<std::string>() : named.front().patterns;
                const QStringList shown = dlg.nameFilters();
                int at = 0;
                for (const dv::FileFilter& f : dv::parse_filter(req.filter)) {
                    if (f.patterns == want && at < shown.size()) {
                        dlg.selectNameFilter(shown[at]);
                        break;
                    }
                    ++at;
                }
            }
            TypedPath typed(dlg, req.open);
            if (auto* edit = dlg.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
                edit->installEventFilter(&typed);
                typed.follow(edit);
                if (QCompleter* c = edit->completer(); c && c->popup()) c->popup()->installEventFilter(&typed);
            }
            if (dlg.exec() == QDialog::Accepted) names = typed.chosen.isEmpty() ? dlg.selectedFiles() : QStringList{typed.chosen};
        }
        names.removeAll(QString());
        if (names.isEmpty()) return {};
        std::vector<std::string> out;
        bool ok = true;
        for (const QString& n : names) {
            std::string s = n.toStdString();
            if (!req.open && !req.default_ext.empty() && QFileInfo(n).suffix().isEmpty()) s += "." + req.default_ext;
            if (req.accept && !req.accept(s)) ok = false;
            out.push_back(s);
        }
        if (ok) return out;
    }
}

QFont fixed_pitch_font(const QFont& wanted) {
    // The family each asked-for family comes to (the answer does not change
    // while the program runs, and the report text asks at every refresh).
    static std::map<QString, QString> resolved;
    auto with_family = [&wanted](const QString& family) {
        QFont f = wanted;
        f.setFamily(family);
        f.setStyleHint(QFont::TypeWriter);
        f.setFixedPitch(true);
        return f;
    };
    auto known = resolved.find(wanted.family());
    if (known == resolved.end()) {
        // The face asked for, the system's fixed font, then the usual
        // monospaced families: the first that Qt confirms fixed pitch.  (A
        // face that the font configuration gives no spacing, as some
        // monospaced families have, is not fixed pitch to Qt, and the
        // columns of a report would not line up in it.)
        QStringList candidates{wanted.family(), QFontDatabase::systemFont(QFontDatabase::FixedFont).family()};
        candidates << QStringLiteral("DejaVu Sans Mono") << QStringLiteral("Liberation Mono")
                   << QStringLiteral("Noto Mono") << QStringLiteral("Cousine") << QStringLiteral("Nimbus Mono PS")
                   << QStringLiteral("FreeMono") << QStringLiteral("Courier New") << QStringLiteral("Courier")
                   << QStringLiteral("monospace");
        QString chosen = wanted.family();
        for (const QString& family : candidates) {
            if (family.isEmpty()) continue;
            const QFontInfo info(with_family(family));
            if (info.fixedPitch()) {
                chosen = info.family();
                break;
            }
        }
        known = resolved.emplace(wanted.family(), chosen).first;
    }
    return with_family(known->second);
}

QFont qt_font(const dv::FontDescription& d) {
    QFont f(qs(d.face));
    if (d.height > 0) f.setPixelSize(d.height);
    f.setWeight(d.weight >= 600 ? QFont::Bold : QFont::Normal);
    f.setItalic(d.italic);
    // A fixed-pitch face that is missing, or that Qt does not take for
    // fixed pitch, gives way to a monospaced one Qt does, never to the
    // proportional default.
    if (d.fixed_pitch) return fixed_pitch_font(f);
    return f;
}

bool QtHost::font_dialog(const dv::FontDialogRequest& req, dv::FontDescription& chosen) {
    QFontDialog::FontDialogOptions options;
    if (req.flags & dv::CF_FIXEDPITCHONLY) options |= QFontDialog::MonospacedFonts;
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, qt_font(req.initial), nullptr, QString(), options);
    if (!ok) return false;
    const QFontInfo info(f);
    chosen.face = info.family().toStdString();
    chosen.height = f.pixelSize() > 0 ? f.pixelSize() : info.pixelSize();
    chosen.weight = info.bold() ? 700 : 400;
    chosen.italic = info.italic();
    chosen.fixed_pitch = info.fixedPitch() || (req.flags & dv::CF_FIXEDPITCHONLY);
    return true;
}

std::string QtHost::choose_folder(const std::string& title, const std::string& initial) {
    return QFileDialog::getExistingDirectory(nullptr, qs(title), qs(initial)).toStdString();
}

bool QtHost::print_to_file(const std::string& content, const std::string& path) {
    QTextDocument doc;
    doc.setHtml(qs(content));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(qs(path));
    doc.print(&printer);
    QFileInfo fi(qs(path));
    return fi.exists() && fi.size() > 0;
}

// ---- document windows ----

FrameWidget::FrameWidget(dv::CFrameWnd* frame) : WindowWidget(frame), frame_(frame) {
    bar_ = new QToolBar(this);
    bar_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    for (unsigned id : frame->m_toolbar) {
        if (!id) {
            bar_->addSeparator();
            continue;
        }
        // The command's text, else its item in the menu of the frame above
        // (without its key and mnemonic).
        // The frame's own menu names its commands first (a command number
        // may also be the number of an unrelated text).
        std::string text;
        std::function<void(const std::vector<dv::MenuItem>&)> look = [&](const std::vector<dv::MenuItem>& items) {
            for (const dv::MenuItem& it : items) {
                if (text.empty() && it.id == id && !it.separator) text = it.text.substr(0, it.text.find('\t'));
                look(it.items);
            }
        };
        look(frame->m_menu);
        if (text.empty()) text = dv::load_string(id);
        for (dv::CWnd* p = frame->GetParent(); p && text.empty(); p = p->GetParent())
            if (auto* f = dynamic_cast<dv::CFrameWnd*>(p)) look(f->m_menu);
        text.erase(std::remove(text.begin(), text.end(), '&'), text.end());
        if (text.empty()) text = "#" + std::to_string(id);
        QAction* a = bar_->addAction(qs(text));
        set_tool_icon(a, id);
        QObject::connect(a, &QAction::triggered, this, [this, id] {
            frame_->SendCommand(id);
            refresh_all();
            refreshBar();
        });
        actions_[id] = a;
    }
    bar_->setGeometry(0, 0, std::max(1L, frame->GetRect().Width()), 30);
    bar_->setVisible(!frame->m_toolbar.empty());
    // Names beside the pictures while they fit; the pictures alone (names as
    // tips) when the bar would be cut.
    if (bar_->sizeHint().width() > bar_->width()) bar_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    refreshBar();
}

void FrameWidget::fit() {
    const dv::CRect r = frame_->GetRect();
    if (r.Width() > 0 && r.Height() > 0 && size() != QSize(r.Width(), r.Height())) setFixedSize(r.Width(), r.Height());
    bar_->setGeometry(0, 0, std::max(1L, r.Width()), 30);
}

void FrameWidget::refreshBar() {
    for (auto& [id, a] : actions_) {
        dv::CCmdUI ui = frame_->QueryCommand(id);
        a->setEnabled(ui.enabled);
        a->setCheckable(ui.checked);
        a->setChecked(ui.checked);
    }
    setWindowTitle(qs(frame_->GetWindowText()));
}

}  // namespace qthost
