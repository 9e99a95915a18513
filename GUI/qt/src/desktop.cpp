#include "rt/std_common.h"

#include "qthost/desktop.h"
#include "qthost/report_window.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QScreen>

#include "app/main_frame.h"
#include "controls/multiline.h"
#include "app/program_parts.h"
#include "app/ruvovar_app.h"
#include "app/shell_windows.h"
#include "docview/resources.h"
#include "docview/timers.h"
#include "rt/files.h"

namespace qthost {
namespace {

std::string with_slash(std::string s) {
    if (!s.empty() && s.back() != '/') s += '/';
    return s;
}

// Key and mouse presses go to the application's pre-translation first
// (the splash hides); they reach their windows all the same.
class InputWatch : public QObject {
public:
    explicit InputWatch(app::CRuvovarApp& a) : app_(a) {}
    bool eventFilter(QObject* o, QEvent* ev) override {
        unsigned msg = 0;
        switch (ev->type()) {
            case QEvent::KeyPress: msg = dv::WM_KEYDOWN; break;
            case QEvent::MouseButtonPress: msg = app::WM_LBUTTONDOWN; break;
            default: break;
        }
        if (msg) {
            dv::MSG m;
            m.message = msg;
            app_.PreTranslateMessage(&m);
        }
        return QObject::eventFilter(o, ev);
    }

private:
    app::CRuvovarApp& app_;
};

}  // namespace

Desktop::Desktop() = default;

Desktop::~Desktop() {
    pump_.stop();
    if (watch_) qApp->removeEventFilter(watch_.get());
    main_.reset();
    if (app_ && started_) app_->ExitInstance();
    app_.reset();
    app::CSplashWnd::Reset();
    if (&dv::app_host() == &host_) dv::set_host(nullptr);
    if (&host::handler() == &host_) host::set_handler(nullptr);
    if (settings_ && &dv::settings() == settings_.get()) dv::set_settings(previousSettings_);
}

app::CMainFrame* Desktop::Frame() const { return app_ ? app_->GetMainFrame() : nullptr; }

bool Desktop::Start(const DesktopOptions& o, std::string* error) {
    std::string err;
    if (!dv::load_program_resources(o.data + "/resources", &err)) {
        if (error)
            *error = dv::fill_values(
                dv::load_string_or(7679, "the resource files of data folder %1 cannot be read: %2"), {o.data, err});
        return false;
    }
    const QFont font = QApplication::font();
    init_units(font);
    // Multi-line lists and links measure their texts with the real font.
    QFontMetrics fm(font);
    app::text_metrics().wrapped_height = [fm](const std::string& s, int width) {
        return fm.boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap, QString::fromStdString(s)).height();
    };
    app::text_metrics().line_width = [fm](const std::string& s) { return fm.horizontalAdvance(QString::fromStdString(s)); };
    host_.unattended = o.unattended;
    dv::set_host(&host_);
    qthost::install_report_printing();
    host::set_handler(&host_);
    if (QScreen* s = QApplication::primaryScreen())
        app::CMainFrame::s_screen = {s->availableGeometry().width(), s->availableGeometry().height()};

    // The program folder is read only; everything written goes to the
    // user's folder.
    rt::set_protected_folder(o.data);
    rt::set_settings_folder(o.user);
    settings_ = std::make_unique<dv::ProfileFileSettings>(rt::settings_file_path(rt::SettingsFile::desktop, o.user));
    previousSettings_ = dv::set_settings(settings_.get());
    app::install_program_parts();
    // This run's lock in the user's folder before anything is written there
    // (the settings, the core's configuration, a house imported at the
    // start): another run's clean-up, started beside this one, never takes
    // this run's temporaries for those of a stopped run.
    rt::hold_run_lock(o.user);
    app_ = std::make_unique<app::CRuvovarApp>();
    app_->SetFolders(with_slash(o.data), with_slash(o.user));
    app_->m_startOptions.files = o.files;
    app_->m_startOptions.splash = o.splash;
    app_->m_startOptions.language = o.language;
    if (!app_->InitInstance()) {
        if (error) *error = dv::load_string_or(7671, "the program could not start");
        return false;
    }
    started_ = true;
    Frame()->m_measure = [fm](const std::string& s) { return static_cast<long>(fm.horizontalAdvance(QString::fromStdString(s))); };
    watch_ = std::make_unique<InputWatch>(*app_);
    qApp->installEventFilter(watch_.get());
    // The framework's timers run on the real clock.
    last_ = std::chrono::steady_clock::now();
    QObject::connect(&pump_, &QTimer::timeout, [this] {
        const auto now = std::chrono::steady_clock::now();
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now - last_).count();
        last_ = now;
        dv::ui_timers().advance(static_cast<std::uint64_t>(ms));
    });
    pump_.start(50);
    return true;
}

MainWindow* Desktop::ShowMainWindow() {
    if (!main_ && Frame()) {
        main_ = std::make_unique<MainWindow>(Frame());
        if (Frame()->m_bMaximized)
            main_->showMaximized();
        else
            main_->show();
        refresh_all();
    }
    return main_.get();
}

}  // namespace qthost
