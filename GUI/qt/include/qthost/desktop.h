// The desktop program put together: the bundled data and the user's data
// folder, the program's resources, the Qt host of the framework, the
// application object started on them, its main window and the framework's
// clock.  ruvovar-gui runs one; the desktop tests run one in their own
// process and drive its widgets.
#pragma once
#include <QObject>
#include <QTimer>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "docview/settings.h"
#include "qthost/qthost.h"

namespace app {
class CRuvovarApp;
class CMainFrame;
}  // namespace app

namespace qthost {

struct DesktopOptions {
    std::string data;   // the bundled data (program folder), read only
    std::string user;   // the user's data folder (settings, everything written)
    int language = -1;  // 0 English, 1 French, -1 the settings'
    bool splash = true;
    std::vector<std::string> files;  // opened at the start
    // Message boxes answered with their defaults (nobody to see them).
    bool unattended = false;
};

class Desktop {
public:
    Desktop();
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;
    // Loads the resources, installs the host and starts the application
    // (its settings, main frame and the files named); false with the
    // reason when it cannot.
    bool Start(const DesktopOptions& o, std::string* error);
    app::CRuvovarApp& App() { return *app_; }
    app::CMainFrame* Frame() const;
    QtHost& Host() { return host_; }
    // The main window (made on first call) with the document windows.
    MainWindow* ShowMainWindow();
    MainWindow* Main() const { return main_.get(); }

private:
    QtHost host_;
    std::unique_ptr<app::CRuvovarApp> app_;
    std::unique_ptr<MainWindow> main_;
    std::unique_ptr<QObject> watch_;
    QTimer pump_;
    std::chrono::steady_clock::time_point last_;
    bool started_ = false;
    // The settings store of the program's parts that keep settings of their
    // own (the exporter's ESP-r installation and simulator): a file in the
    // user's folder, in force while the program runs.
    std::unique_ptr<dv::ProfileFileSettings> settings_;
    dv::SettingsStore* previousSettings_ = nullptr;
};

}  // namespace qthost
