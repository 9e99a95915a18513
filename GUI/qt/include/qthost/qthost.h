// The Qt desktop host of the window framework: draws any framework window
// (dialogs and pages from their templates, sheets, the main frame), passes
// the user's input to the framework objects and shows their state back;
// answers the framework's host requests with real dialogs, printing and
// the desktop's opener.  It holds no program logic of its own.
#pragma once
#include <QFont>
#include <QMainWindow>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <map>
#include <vector>
#include <string>

#include "docview/host.h"
#include "docview/windows.h"

class QTextBrowser;
class QTabBar;
class QAction;
class QLabel;
class QToolBar;
class QMdiArea;
class QMdiSubWindow;
class QMenu;

namespace qthost {

// Sets the framework's dialog units from the font (average character
// width and height).
void init_units(const QFont& font);
// Where a control shows in Qt: its framework rectangle (a drop-down list
// closed to one row).
QRect qt_rect(const dv::CWnd* c);
// A numbered picture (or icon) drawn at that size; null when none.
QPixmap picture_pixmap(unsigned id, QSize size);
// Qt's own translations follow the framework's language (loaded when it is
// French, removed when it is not); true while Qt's French is in force.
// refresh_all() calls it.
bool follow_language();
// Brings every shown framework window up to date (after any input).
void refresh_all();
// The maker of widgets for views that draw themselves (a report view's
// browser): a widget, or nullptr to draw the view as a plain window.
void set_view_widget_maker(QWidget* (*maker)(dv::CWnd* view, QWidget* parent));

// A framework window with its controls (a dialog, a page, a sheet).
class WindowWidget : public QWidget {
public:
    explicit WindowWidget(dv::CWnd* wnd, QWidget* parent = nullptr);
    ~WindowWidget() override;
    dv::CWnd* window() const { return wnd_; }
    // The Qt widget that shows the control of that id (nullptr: none).
    QWidget* widgetFor(unsigned id) const;
    // Framework state to the widgets.
    void refresh();
    // The window's size is the user's (its windows arranged): its panes no
    // longer open it wider for what they hold.
    void keepSize() { grown_ = true; }
    bool eventFilter(QObject* obj, QEvent* ev) override;
    // The framework window is going away: this widget and those inside it
    // are no longer refreshed and pass no more input.
    void detach();
    // A framework window was destroyed: the widgets that showed it go.
    static void forget(dv::CWnd* gone);
    // The framework control a widget shows (nullptr: none).
    static dv::CWnd* controlOf(const QWidget* w);

protected:
    void closeEvent(QCloseEvent* ev) override;

private:
    void build();
    QWidget* make(dv::CWnd* child);
    dv::CWnd* wnd_;
    std::map<dv::CWnd*, QWidget*> widgets_;
    QTabBar* tabs_ = nullptr;
    bool refreshing_ = false;
    // A splitter's tree columns were fitted; its frame opened wider.
    bool fitted_ = false, grown_ = false;
};

// A document window: its toolbar (the frame's buttons, labelled with the
// texts of their commands) over the windows it holds.
class FrameWidget : public WindowWidget {
public:
    explicit FrameWidget(dv::CFrameWnd* frame);
    // The buttons' enabled and checked states from the frame's commands.
    void refreshBar();
    // The widget takes the frame's size again (after the frame was sized).
    void fit();
    dv::CFrameWnd* frame() const { return frame_; }
    // The toolbar's button of a command (nullptr: none).
    QAction* action(unsigned id) const {
        auto it = actions_.find(id);
        return it == actions_.end() ? nullptr : it->second;
    }

private:
    dv::CFrameWnd* frame_;
    QToolBar* bar_ = nullptr;
    std::map<unsigned, QAction*> actions_;
};

// The main frame: menus, toolbar and status bar of a framework frame, and
// the framework's document windows as sub-windows of its centre.  Which
// window is active and which windows exist is the framework's: the host
// follows it, and passes the user's activations, sizes and closes back.
class MainWindow : public QMainWindow {
public:
    explicit MainWindow(dv::CFrameWnd* frame);
    ~MainWindow() override;
    void refresh();
    // The menu bar made again from the frame's menu.
    void rebuildMenus();
    QAction* action(unsigned id) const {
        auto it = actions_.find(id);
        return it == actions_.end() ? nullptr : it->second;
    }
    QLabel* pane(int i) const { return panes_[i]; }
    QMdiArea* mdiArea() const { return mdi_; }
    // The sub-window of a document window (nullptr: none).
    QMdiSubWindow* subWindowOf(const dv::CWnd* child) const;
    FrameWidget* frameWidgetOf(const dv::CWnd* child) const;
    // Sub-windows for the framework's document windows: new ones shown,
    // closed ones removed, the active one brought forward.
    void syncChildren();
    // Cascade, tile or arrange (the framework's Window commands).
    void arrange(unsigned how);
    // The main window of a framework frame (nullptr: not shown).
    static MainWindow* of(const dv::CWnd* frame);
    // A sub-window's close: the framework's document window closes (or
    // stays, when its document refuses).
    bool closeChild(QMdiSubWindow* sub);

protected:
    // The window's restored rectangle goes to the frame, which then closes
    // (or stays open when a document refuses).
    void closeEvent(QCloseEvent* ev) override;

private:
    struct Child {
        std::uint64_t serial = 0;
        QMdiSubWindow* sub = nullptr;
        FrameWidget* widget = nullptr;
        dv::CRect size;  // the frame's rectangle when last seen
    };
    void fillWindowMenu(QMenu* menu);
    // Windows of their own for the modeless dialogs the framework shows
    // over the frame; closed ones removed.
    void syncDialogs();
    dv::CMDIChildWnd* childOf(QMdiSubWindow* sub) const;
    dv::CFrameWnd* frame_;
    dv::CMDIFrameWnd* mdiFrame_ = nullptr;
    std::vector<dv::MenuItem> built_menu_;
    QToolBar* toolbar_ = nullptr;
    std::map<unsigned, QAction*> actions_;
    std::vector<QAction*> windowList_;
    QLabel* panes_[dv::CFrameWnd::kStatusPanes] = {};
    QMdiArea* mdi_ = nullptr;
    std::map<dv::CMDIChildWnd*, Child> children_;
    std::map<dv::CWnd*, WindowWidget*> dialogs_;
    dv::CMDIChildWnd* lastActive_ = nullptr;
    // The document window last in front (its maximised state passes on).
    QPointer<QMdiSubWindow> frontSub_;
    std::uint64_t lastActiveSerial_ = 0;
    bool syncing_ = false;
};

// The report window of the HTML report document type: shows a report with
// its chart images, prints it, opens it in the desktop browser.
class ReportWindow : public QMainWindow {
public:
    explicit ReportWindow(const std::string& path);
    bool load(const std::string& path);
    // Prints to a PDF file; false when nothing was written.
    bool printPdf(const std::string& pdf);
    bool openInBrowser();
    QTextBrowser* browser() const { return browser_; }

private:
    QTextBrowser* browser_;
    std::string path_;
};

// The host requests answered with Qt: message boxes, modal runs, file and
// folder dialogs, printing, the beep.
class QtHost : public dv::Host, public host::MessageHandler {
public:
    // With nobody to see the windows (offscreen, or taking a picture) a
    // message box is not shown: it is answered with its default, and the
    // text and answer are written to standard error.
    bool unattended = false;
    // Taking a picture: modal dialogs are not run (cancelled, and said).
    bool no_dialogs = false;
    int message_box(const host::Message& m) override;
    unsigned track_popup_menu(const std::vector<dv::MenuItem>& items, long x, long y) override;
    void arrange_windows(dv::CMDIFrameWnd& frame, unsigned how) override;
    void beep() override;
    bool open_document(const std::string& f) override { return open_with_desktop(f); }
    int run_modal(dv::CDialog& dlg) override;
    std::vector<std::string> file_dialog(const dv::FileDialogRequest& req) override;
    std::string choose_folder(const std::string& title, const std::string& initial) override;
    bool print_to_file(const std::string& content, const std::string& path) override;
    bool font_dialog(const dv::FontDialogRequest& req, dv::FontDescription& chosen) override;
};

// The Qt font of a framework font (a fixed-pitch one falls back to a
// monospaced face when its own is missing or not fixed pitch).
QFont qt_font(const dv::FontDescription& d);
// `wanted` in a face Qt confirms fixed pitch: its own, else the system's
// fixed font, else the first of the usual monospaced families.
QFont fixed_pitch_font(const QFont& wanted);

// Text of a filter in the framework's form ("Name|*.a;*.b||") in Qt's
// ("Name (*.a *.b);;...").
QString qt_filter(const std::string& filter);

}  // namespace qthost
