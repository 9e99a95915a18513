// The Qt desktop host of the window framework: draws any framework window
// (dialogs and pages from their templates, sheets, the main frame), passes
// the user's input to the framework objects and shows their state back;
// answers the framework's host requests with real dialogs, printing and
// the desktop's opener.  It holds no program logic of its own.
#pragma once
#include <QFont>
#include <QMainWindow>
#include <QWidget>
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

namespace qthost {

// Sets the framework's dialog units from the font (average character
// width and height).
void init_units(const QFont& font);
// Where a control shows in Qt: its framework rectangle (a drop-down list
// closed to one row).
QRect qt_rect(const dv::CWnd* c);
// A numbered picture (or icon) drawn at that size; null when none.
QPixmap picture_pixmap(unsigned id, QSize size);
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
    bool eventFilter(QObject* obj, QEvent* ev) override;

protected:
    void closeEvent(QCloseEvent* ev) override;

private:
    void build();
    QWidget* make(dv::CWnd* child);
    dv::CWnd* wnd_;
    std::map<dv::CWnd*, QWidget*> widgets_;
    QTabBar* tabs_ = nullptr;
    bool refreshing_ = false;
};

// A document window: its toolbar (the frame's buttons, labelled with the
// texts of their commands) over the windows it holds.
class FrameWidget : public WindowWidget {
public:
    explicit FrameWidget(dv::CFrameWnd* frame);
    // The buttons' enabled and checked states from the frame's commands.
    void refreshBar();

private:
    dv::CFrameWnd* frame_;
    QToolBar* bar_ = nullptr;
    std::map<unsigned, QAction*> actions_;
};

// The main frame: menus, toolbar and status bar of a framework frame.
class MainWindow : public QMainWindow {
public:
    explicit MainWindow(dv::CFrameWnd* frame);
    void refresh();
    // The menu bar made again from the frame's menu.
    void rebuildMenus();
    QAction* action(unsigned id) const {
        auto it = actions_.find(id);
        return it == actions_.end() ? nullptr : it->second;
    }
    QLabel* pane(int i) const { return panes_[i]; }

protected:
    // The window's restored rectangle goes to the frame, which then closes
    // (or stays open when a document refuses).
    void closeEvent(QCloseEvent* ev) override;

private:
    dv::CFrameWnd* frame_;
    std::vector<dv::MenuItem> built_menu_;
    QToolBar* toolbar_ = nullptr;
    std::map<unsigned, QAction*> actions_;
    QLabel* panes_[dv::CFrameWnd::kStatusPanes] = {};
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
    int message_box(const host::Message& m) override;
    void beep() override;
    bool open_document(const std::string& f) override { return open_with_desktop(f); }
    int run_modal(dv::CDialog& dlg) override;
    std::vector<std::string> file_dialog(const dv::FileDialogRequest& req) override;
    std::string choose_folder(const std::string& title, const std::string& initial) override;
    bool print_to_file(const std::string& content, const std::string& path) override;
    bool font_dialog(const dv::FontDialogRequest& req, dv::FontDescription& chosen) override;
};

// The Qt font of a framework font (a fixed-pitch one falls back to a
// monospaced face when its own is missing).
QFont qt_font(const dv::FontDescription& d);

// Text of a filter in the framework's form ("Name|*.a;*.b||") in Qt's
// ("Name (*.a *.b);;...").
QString qt_filter(const std::string& filter);

}  // namespace qthost
