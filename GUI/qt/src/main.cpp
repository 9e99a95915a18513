// ruvovar-gui: the desktop program.  Starts the application and its main
// frame (File and Help menus) on the bundled resources, in English or
// French; can show the control gallery (a dialog and a sheet) and a report
// window, and write a screenshot of what it shows.
//     ruvovar-gui [--data FOLDER] [--lang en|fr] [--show main|gallery|sheet]
//                 [--report FILE.htm] [--screenshot FILE.png]
#include <QApplication>
#include <QFontMetrics>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "app/gallery.h"
#include "docview/app.h"
#include "docview/resources.h"
#include "qthost/qthost.h"

extern "C" const char* __asan_default_options() {
    // The desktop libraries keep their caches until the process ends.
    return "detect_leaks=0";
}

namespace {

class GuiApp : public dv::CWinApp {
public:
    explicit GuiApp(dv::CMDIFrameWnd* frame) {
        m_pMainWnd = frame;
        OnCommandHandler(app::ID_GALLERY_DIALOG, [] {
            app::GalleryDialog g;
            g.DoModal();
        });
        OnCommandHandler(app::ID_GALLERY_SHEET, [] {
            app::GallerySheet s;
            s.DoModal();
        });
        OnCommandHandler(dv::ID_APP_ABOUT, [] {
            host::message_box(dv::load_string(dv::IDS_APP_TITLE) + " 0.1", dv::load_string(dv::IDS_APP_TITLE),
                              host::Buttons::Ok, host::Icon::Information);
        });
        OnCommandHandler(dv::ID_APP_EXIT, [this] {
            if (OnAppExit()) QApplication::quit();
        });
    }
};

}  // namespace

int main(int argc, char** argv) {
    std::string data = RUVOVAR_DEFAULT_DATA, lang = "en", show = "main", shot, report;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto next = [&](std::string& v) {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "ruvovar-gui: %s needs a value\n", a.c_str());
                std::exit(2);
            }
            v = argv[++i];
        };
        if (a == "--data")
            next(data);
        else if (a == "--lang")
            next(lang);
        else if (a == "--show")
            next(show);
        else if (a == "--screenshot")
            next(shot);
        else if (a == "--report")
            next(report);
        else if (a == "--help") {
            std::printf("ruvovar-gui [--data FOLDER] [--lang en|fr] [--show main|gallery|sheet] [--report FILE.htm] "
                        "[--screenshot FILE.png]\n");
            return 0;
        } else if (a.rfind("-", 0) == 0 && a != "-platform") {
            std::fprintf(stderr, "ruvovar-gui: unknown option %s\n", a.c_str());
            return 2;
        }
    }
    QApplication qapp(argc, argv);
    std::string err;
    if (!dv::load_program_resources(data + "/resources", &err)) {
        std::fprintf(stderr, "ruvovar-gui: %s\n", err.c_str());
        return 1;
    }
    dv::set_language(lang == "fr" ? dv::French : dv::English);
    qthost::init_units(qapp.font());
    // Multi-line lists measure their items with the real font.
    QFontMetrics fm(qapp.font());
    app::text_metrics().wrapped_height = [fm](const std::string& s, int width) {
        return fm.boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap, QString::fromStdString(s)).height();
    };
    app::text_metrics().line_width = [fm](const std::string& s) { return fm.horizontalAdvance(QString::fromStdString(s)); };
    qthost::QtHost qt_host;
    dv::set_host(&qt_host);
    host::set_handler(&qt_host);

    dv::CMDIFrameWnd frame;
    frame.CreateWindow(dv::load_string(dv::IDS_APP_TITLE), dv::WS_VISIBLE, nullptr, 0);
    if (auto* m = dv::find_menu(128)) frame.m_menu = *m;
    if (auto* t = dv::find_toolbar(128)) frame.m_toolbar = *t;
    frame.SetMessageText(dv::load_string(57345));
    frame.m_status[1] = "CAP";
    frame.m_status[2] = "NUM";
    GuiApp app(&frame);

    QWidget* shown = nullptr;
    std::unique_ptr<qthost::MainWindow> main_window;
    std::unique_ptr<app::GalleryDialog> gallery;
    std::unique_ptr<app::GallerySheet> sheet;
    std::unique_ptr<qthost::WindowWidget> window;
    std::unique_ptr<qthost::ReportWindow> report_window;
    if (!report.empty()) {
        report_window = std::make_unique<qthost::ReportWindow>(report);
        shown = report_window.get();
    } else if (show == "gallery") {
        gallery = std::make_unique<app::GalleryDialog>();
        if (!gallery->Create()) return 1;
        window = std::make_unique<qthost::WindowWidget>(gallery.get());
        shown = window.get();
    } else if (show == "sheet") {
        sheet = std::make_unique<app::GallerySheet>();
        if (!sheet->Create(nullptr, dv::WS_VISIBLE)) return 1;
        window = std::make_unique<qthost::WindowWidget>(sheet.get());
        shown = window.get();
    } else if (show == "main") {
        main_window = std::make_unique<qthost::MainWindow>(&frame);
        shown = main_window.get();
    } else {
        std::fprintf(stderr, "ruvovar-gui: --show takes main, gallery or sheet\n");
        return 2;
    }
    shown->show();
    if (!shot.empty()) {
        QTimer::singleShot(200, [&] {
            qthost::refresh_all();
            QPixmap pm = shown->grab();
            int rc = pm.save(QString::fromStdString(shot), "PNG") ? 0 : 1;
            if (rc) std::fprintf(stderr, "ruvovar-gui: cannot write %s\n", shot.c_str());
            QApplication::exit(rc);
        });
    }
    int rc = qapp.exec();
    dv::set_host(nullptr);
    host::set_handler(nullptr);
    return rc;
}
