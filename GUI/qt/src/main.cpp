// ruvovar-gui: the desktop program.  Starts the application object on the
// bundled data (program folder) and the user's data folder, which boots
// the core and opens the main frame with its menus, toolbar and status bar
// in the language of the settings; files named on the command line are
// opened.  For the screenshots it can show one of the shell's windows and
// write a picture of it.
//     ruvovar-gui [--data FOLDER] [--user-data FOLDER] [--language en|fr] [--no-splash]
//                 [--show main|splash|about|tip|newhouse|gallery|sheet|house|summary|precheck|progress|
//                         prefs1|prefs2|prefs3|prefs5|prefs6|rotate|rules|codelib|selector|
//                         weatherlib|fuellib|reptextlib|econlib|upgrades|analysis|textreport|
//                         calculator|results]
//                 [--show wizard|wizard:N]  (the geometry wizard's page N, 6 its details dialog)
//                 [--report FILE.htm] [--screenshot FILE.png] [FILE...]
#include "rt/std_common.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "app/child_frame.h"
#include "app/hse_tree_view.h"
#include "controls/precheck_dlg.h"
#include "app/program_parts.h"
#include "app/summary_view.h"
#include "upgrades/analysis_dlg.h"
#include "upgrades/calc_results_dlg.h"
#include "upgrades/calculator_dlg.h"
#include "upgrades/report_window.h"
#include "upgrades/upgrade_tree.h"
#include "doc/doc_env.h"
#include "doc/house_doc.h"
#include "controls/gallery.h"
#include "app/preferences.h"
#include "app/rotate_dlg.h"
#include "app/rules_editor.h"
#include "model/house_object.h"
#include "model/opening_data.h"
#include "libraries/code_edit_tree_view.h"
#include "libraries/library_editors.h"
#include "libraries/code_selector.h"
#include "libraries/library_frame.h"
#include "app/main_frame.h"
#include "app/ruvovar_app.h"
#include "app/shell_windows.h"
#include "docview/app.h"
#include "docview/resources.h"
#include "docview/settings.h"
#include "docview/timers.h"
#include "qthost/desktop.h"
#include "qthost/qthost.h"
#include "qthost/report_window.h"
#include <QDialog>
#include "rt/files.h"
#include "rt/paths.h"
#include "editors/geom_wiz_pages.h"

extern "C" const char* __asan_default_options() {
    // The desktop libraries keep their caches until the process ends.
    return "detect_leaks=0";
}

namespace {

namespace fs = std::filesystem;

constexpr const char* kVersion = "0.1";

std::string default_user_data() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg == '/') return (fs::path(xdg) / "ruvovar").string();
    const char* home = std::getenv("HOME");
    if (home && *home) return (fs::path(home) / ".local" / "share" / "ruvovar").string();
    return {};
}

// The program folder when --data names none (the build's data folder, the
// one beside the program first).
std::string default_data_folder() { return rt::program_folder_beside(RUVOVAR_DATA_BESIDE, RUVOVAR_DEFAULT_DATA); }

// The language of the windows last chosen: the LANGUAGE setting ("E" or
// "F") of the profile in the user's data folder `user`; empty without one.
std::string saved_language(const std::string& user) {
    std::error_code ec;
    const fs::path profile = rt::settings_file_path(rt::SettingsFile::profile, user);
    if (user.empty() || !fs::is_regular_file(profile, ec)) return {};
    const dv::ProfileFileSettings settings(profile.string());
    const auto v = settings.get("RUVOVAR", "LANGUAGE");
    return v && *v == "F" ? "fr" : v && *v == "E" ? "en" : "";
}

// What the start prints comes from the language resources, read before the
// options are: those of the program folder named with --data (else the
// default one), in the language the windows will have (that of --language,
// else the one last chosen in the user's data folder), else in that of the
// environment.  Without them these texts are English.
void load_start_texts(int argc, char** argv) {
    std::string data = default_data_folder(), lang, user = default_user_data();
    for (int i = 1; i + 1 < argc; ++i) {
        if (!std::strcmp(argv[i], "--data")) data = argv[i + 1];
        if (!std::strcmp(argv[i], "--user-data")) user = argv[i + 1];
        if (!std::strcmp(argv[i], "--language") || !std::strcmp(argv[i], "--lang")) lang = argv[i + 1];
    }
    // A language the program has not (refused later) is no language of its
    // texts: the refusal is in the language the start would have without it.
    if (lang != "en" && lang != "fr") lang.clear();
    if (lang.empty()) lang = saved_language(user);
    if (lang.empty()) {
        const int env = dv::environment_language();
        if (env >= 0) lang = env == dv::French ? "fr" : "en";
    }
    std::error_code ec;
    for (const std::string& folder : {data, default_data_folder()}) {
        const fs::path res = fs::path(folder) / "resources";
        std::string why;
        if (fs::is_directory(res, ec) && dv::load_program_resources(res.string(), &why)) {
            dv::set_language(lang == "fr" ? dv::French : dv::English);
            return;
        }
    }
}

// Start text `id` with "%1" replaced by `value`; `english` without resources.
std::string start_text(unsigned id, const char* english, const std::string& value = {}) {
    std::string t = dv::load_string_or(id, english);
    for (std::size_t at = t.find("%1"); at != std::string::npos; at = t.find("%1", at + value.size()))
        t.replace(at, 2, value);
    return t;
}

// The program folder named must hold the bundled data: the core's English
// language index, which every start reads first, and the windows'
// resources.  False, with the message, when it does not.
bool check_program_folder(const std::string& folder) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        std::fprintf(stderr, "%s\n", start_text(7677, "ruvovar-gui: data folder %1 not found", folder).c_str());
        return false;
    }
    const char* lacks = nullptr;
    if (!fs::is_regular_file(fs::path(folder) / "EQORNDX8.DAT", ec) &&
        !fs::is_regular_file(fs::path(folder) / "FQORNDX8.DAT", ec))
        lacks = "EQORNDX8.DAT";
    else if (!fs::is_directory(fs::path(folder) / "resources", ec))
        lacks = "resources/";
    if (!lacks) return true;
    std::string t = start_text(7678, "ruvovar-gui: %1 is not a Ruvovar data folder (it has no %2)", folder);
    if (const std::size_t at = t.find("%2"); at != std::string::npos) t.replace(at, 2, lacks);
    std::fprintf(stderr, "%s\n", t.c_str());
    return false;
}

// The windows --show pictures: one list for the option, its refusal and
// the help ("house:TYPE" and "wizard:N" are read apart).
const char* const kShows[] = {"main", "splash", "about", "tip", "newhouse", "gallery", "sheet", "house", "summary",
                              "precheck", "progress", "prefs1", "prefs2", "prefs3", "prefs5", "prefs6", "rotate",
                              "rules", "codelib", "selector", "weatherlib", "fuellib", "reptextlib", "econlib",
                              "upgrades", "analysis", "textreport", "calculator", "results", "reportwin",
                              "printpreview", "pagesetup"};

// The list joined with `separator`, "house:TYPE" after "house".
std::string show_list(const char* separator) {
    std::string out;
    for (const char* s : kShows) {
        if (!out.empty()) out += separator;
        out += s;
        if (!std::strcmp(s, "house")) out += std::string(separator) + "house:TYPE";
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    std::string data = default_data_folder(), user, lang, show = "main", shot, report;
    bool splash = true;
    std::vector<std::string> files;
    std::vector<unsigned> commands;
    load_start_texts(argc, argv);
    // The options of one value, each taken once (--lang is --language).
    std::set<std::string> given;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto next = [&](std::string& v) {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "%s\n", start_text(7662, "ruvovar-gui: %1 needs a value", a).c_str());
                std::exit(2);
            }
            if (a != "--command" && !given.insert(a == "--lang" ? "--language" : a).second) {
                std::fprintf(stderr, "%s\n", start_text(7675, "ruvovar-gui: %1 is given twice", a).c_str());
                std::exit(2);
            }
            v = argv[++i];
        };
        if (a == "--data")
            next(data);
        else if (a == "--user-data")
            next(user);
        else if (a == "--language" || a == "--lang")
            next(lang);
        else if (a == "--show")
            next(show);
        else if (a == "--screenshot")
            next(shot);
        else if (a == "--command") {
            std::string id;
            next(id);
            char* end = nullptr;
            const unsigned long n = std::strtoul(id.c_str(), &end, 10);
            if (id.empty() || *end || n == 0 || n > 65535) {
                std::fprintf(stderr, "%s\n", start_text(7663, "ruvovar-gui: --command takes a command number").c_str());
                return 2;
            }
            commands.push_back(static_cast<unsigned>(n));
        }
        else if (a == "--report")
            next(report);
        else if (a == "--no-splash")
            splash = false;
        else if (a == "-platform")
            ++i;
        else if (a == "--version") {
            std::printf("ruvovar-gui %s (core 9.34c)\n", kVersion);
            return 0;
        } else if (a == "--help" || a == "-h") {
            // The usage, line by line from the resources.
            const std::pair<unsigned, const char*> help[] = {
                {7650, "ruvovar-gui: the Ruvovar desktop program."},
                {7651, "ruvovar-gui [--data FOLDER] [--user-data FOLDER] [--language en|fr] [--no-splash] [FILE...]"},
                {7652, "  --data FOLDER       the bundled data, only read (default: the data folder beside the program; "
                       "else the build's data folder)"},
                {7653, "  --user-data FOLDER  settings and everything the program writes (default: the XDG data folder)"},
                {7654, "  --language en|fr    the language of the windows (--lang is the same)"},
                {7655, "  --no-splash         no splash window at the start"},
                {7656, "  FILE...             houses and libraries to open"},
                {7657, "  --version           the program's version"},
                {7672, "  -h, --help          this help"},
                {7658, "Pictures of single windows (scripts/screenshots.sh):"},
                {0, nullptr},
                {7659, "            [--show wizard|wizard:N]   (geometry wizard page N 1-5, 6 its details)"},
                {7683, "            [--report FILE.htm]"},
                {7660, "            [--command N]...   (the main window's command N run after the start, as if chosen)"},
                {7661, "            [--screenshot FILE.png]   (with the main window and FILEs: the window with them open)"},
            };
            for (const auto& [id, english] : help) {
                if (english) {
                    std::printf("%s\n", id ? start_text(id, english).c_str() : english);
                    continue;
                }
                // The windows of --show, from the list the option reads,
                // in lines of at most 100 characters.
                std::string line = "            [--show ";
                const std::string all = show_list("|") + "]";
                std::size_t from = 0;
                while (from < all.size()) {
                    std::size_t to = all.find('|', from);
                    to = to == std::string::npos ? all.size() : to + 1;
                    if (line.size() + (to - from) > 100) std::printf("%s\n", line.c_str()), line = std::string(20, ' ');
                    line += all.substr(from, to - from);
                    from = to;
                }
                std::printf("%s\n", line.c_str());
            }
            return 0;
        } else if (a.rfind("-", 0) == 0) {
            std::fprintf(stderr, "%s\n", start_text(7664, "ruvovar-gui: unknown option %1", a).c_str());
            return 2;
        } else {
            files.push_back(a);
        }
    }
    const std::string show_asked = show;
    // Only the main window opens the files named; another window's picture
    // would show none of them.
    if (!files.empty() && show != "main" && show != "splash") {
        std::fprintf(stderr, "%s\n", start_text(7669, "ruvovar-gui: --show %1 opens no file", show).c_str());
        return 2;
    }
    // "house:N" shows the bundled reference house with its first component
    // of type N selected, so its sheet fills the right pane.
    int show_type = -1;
    std::error_code ec0;
    if (show.rfind("house:", 0) == 0 && show.size() > 6 &&
        std::all_of(show.begin() + 6, show.end(), [](char c) { return c >= '0' && c <= '9'; }) && show.size() < 9) {
        show_type = std::stoi(show.substr(6));
        show = "house";
    }
    // "wizard" or "wizard:N" shows the geometry wizard on its page N (1-5;
    // 6 the details dialog of the summary page).
    int wizard_page = 0;
    if (show == "wizard") wizard_page = 1;
    if (show.size() == 8 && show.rfind("wizard:", 0) == 0 && show[7] >= '1' && show[7] <= '6') wizard_page = show[7] - '0';
    if (wizard_page > 0) show = "sheet";
    // The print preview and the page-setup dialog are pictured over the
    // text report window.
    std::string print_dialog;
    if (show == "printpreview" || show == "pagesetup") print_dialog = show, show = "textreport";
    if (std::none_of(std::begin(kShows), std::end(kShows), [&](const char* s) { return show == s; })) {
        std::fprintf(stderr, "%s\n",
                     start_text(7673, "ruvovar-gui: --show takes %1", show_list(", ") + ", wizard, wizard:N").c_str());
        return 2;
    }
    // A report to picture must be there: a picture of an empty window is
    // no picture of it.
    if (!report.empty() && !fs::is_regular_file(report, ec0)) {
        std::fprintf(stderr, "%s\n", start_text(7674, "ruvovar-gui: --report: no file %1", report).c_str());
        return 2;
    }
    // A report is pictured in the report window only (the window --report
    // shows without --show): another window would show none of it.
    if (!report.empty() && given.count("--show") && show != "reportwin") {
        std::fprintf(stderr, "%s\n",
                     start_text(7687, "ruvovar-gui: --report goes with --show reportwin only (not --show %1)", show_asked).c_str());
        return 2;
    }
    if (!lang.empty() && lang != "en" && lang != "fr") {
        std::fprintf(stderr, "%s\n", start_text(7666, "ruvovar-gui: --language takes en or fr").c_str());
        return 2;
    }
    if (user.empty()) user = default_user_data();
    std::error_code ec;
    data = fs::absolute(data, ec).lexically_normal().string();
    user = user.empty() ? user : fs::absolute(user, ec).lexically_normal().string();
    if (user.empty() || rt::path_inside(user, data)) {
        std::fprintf(stderr, "%s\n",
                     start_text(7667, "ruvovar-gui: give a data folder of your own with --user-data (not inside %1)", data)
                         .c_str());
        return 2;
    }
    // The root and the system's folders (links resolved) are never a
    // data folder of the user's, as for the command line.
    if (rt::system_folder(user)) {
        std::fprintf(stderr, "%s\n",
                     start_text(7670, "ruvovar-gui: %1 is the root or a system folder, not a data folder of yours: give "
                                      "another --user-data", user)
                         .c_str());
        return 2;
    }
    if (!check_program_folder(data)) return 1;
    fs::create_directories(user, ec);
    if (ec) {
        std::fprintf(stderr, "%s\n", start_text(7668, "ruvovar-gui: cannot make the folder %1", user).c_str());
        return 1;
    }

    QApplication qapp(argc, argv);
    // Qt takes the environment's locale; files and the core read and write
    // numbers with a point, so numbers keep the C locale's form.
    std::setlocale(LC_NUMERIC, "C");
    // The program, its resources and its host.  With nobody to see the
    // windows (offscreen, or taking a picture) message boxes are answered
    // with their defaults and written to standard error.
    qthost::Desktop desk;
    qthost::DesktopOptions opts;
    opts.data = data;
    opts.user = user;
    opts.language = lang.empty() ? -1 : lang == "fr" ? 1 : 0;
    opts.splash = splash && (show == "main" || show == "splash");
    opts.files = files;
    opts.unattended = !shot.empty() || QGuiApplication::platformName() == QLatin1String("offscreen");
    std::string err;
    if (!desk.Start(opts, &err)) {
        std::fprintf(stderr, "ruvovar-gui: %s\n", err.c_str());
        return 1;
    }
    app::CRuvovarApp& theApp = desk.App();
    app::CMainFrame* frame = desk.Frame();
    qthost::QtHost& qt_host = desk.Host();
    qt_host.no_dialogs = !shot.empty();

    QWidget* shown = nullptr;
    std::unique_ptr<dv::CDialog> dialog;
    std::unique_ptr<app::GallerySheet> sheet;
    std::unique_ptr<app::CPreferencesSheet> prefs;
    editors::geomwiz::WizardContext wizard_ctx;
    std::unique_ptr<editors::geomwiz::WizardSheet> wizard;
    std::unique_ptr<CHouseDoc> house;
    std::unique_ptr<qthost::WindowWidget> window;
    std::unique_ptr<qthost::ReportWindow> report_window;
    std::unique_ptr<QLabel> splash_label;
    if (!report.empty()) {
        report_window = std::make_unique<qthost::ReportWindow>(report);
        shown = report_window.get();
    } else if (show == "main" || show == "splash") {
        shown = desk.ShowMainWindow();
        for (unsigned id : commands) {
            // A number no one answers is refused, as an unknown option is;
            // nothing is saved.
            if (!frame->SendCommand(id)) {
                std::fprintf(stderr, "%s\n",
                             start_text(7676, "ruvovar-gui: --command %1: the main window has no command %1",
                                        std::to_string(id))
                                 .c_str());
                theApp.GetDocManager()->CloseAllDocuments();
                if (desk.Main()) desk.Main()->close();
                return 2;
            }
            qthost::refresh_all();
        }
    } else if (show == "upgrades") {
        // The reference house with an upgrade of its attic ceiling, the
        // upgrade tree's root selected: the options in the lower pane.
        frame->MoveWindow(dv::CRect(0, 0, 1000, 760));
        host::set_handler(nullptr);
        dv::CDocument* doc = theApp.m_pHouseDocTemplate->OpenDocumentFile(data + "/Reference.hse", frame);
        host::set_handler(&qt_host);
        auto* child = doc ? dynamic_cast<app::CChildFrame*>(frame->MDIGetActive()) : nullptr;
        auto* house = dynamic_cast<CHouseDoc*>(doc);
        if (!child || !house) return 1;
        child->MoveWindow(dv::CRect(0, 0, 960, 720));
        child->OnSize(0, 960, 720);
        for (int i = 0; i < house->m_objectList.GetSize(); ++i)
            if (house->m_objectList.GetAt(i)->m_type == kTypeCeiling) {
                house->m_pCurrentObject = house->m_objectList.GetAt(i);
                break;
            }
        house->OnAddToUpgrades();
        house->m_upgradeData.SetUpgradeCost(1, 1500.0);
        theApp.m_nEnUpgradePaneHeight = 470;
        child->SizeUpgradePane();
        if (auto* up = dynamic_cast<upgrades::CEnUpgrTreeView*>(child->GetUpgradeTreeView())) {
            up->m_tree.SelectItem(0);
            up->m_tree.SelectItem(up->m_tree.GetRootItem());
        }
        window = std::make_unique<qthost::FrameWidget>(child);
        shown = window.get();
    } else if (show == "textreport") {
        // A short core report in the text report window.
        const std::string rpt = (std::filesystem::path(theApp.DataFolder()) / "Sample.Rpt").string();
        // Replaced whole: a picture run beside this one reads the old
        // report or this one, never half of it.
        // (The preview's report has no file name in its first line: its
        // printed pages carry the page header.)
        // In the language of the windows: the sample's lines are one text,
        // separated by ";".
        std::string sample = start_text(7684, "s HOUSE DESCRIPTION;  House: Reference, Ottawa");
        std::replace(sample.begin(), sample.end(), ';', '\n');
        rt::write_file_atomic(rpt, (print_dialog.empty() ? start_text(7685, "RUVOVAR report: %1", "Sample.RPT")
                                                          : start_text(7686, "Sample report")) +
                                       "\n" + sample + "\n");
        upgrades::ShowReport("Sample.Rpt");
        auto* child = dynamic_cast<dv::CFrameWnd*>(frame->MDIGetActive());
        if (!child) return 1;
        child->MoveWindow(dv::CRect(0, 0, 760, 480));
        if (auto* report = dynamic_cast<upgrades::CReportFrame*>(child)) report->OnSize(0, 760, 480);
        window = std::make_unique<qthost::FrameWidget>(child);
        shown = window.get();
    } else if (show == "reportwin") {
        // The reference house's full house report in its report window.
        frame->MoveWindow(dv::CRect(0, 0, 1000, 760));
        host::set_handler(nullptr);
        dv::CDocument* doc = theApp.m_pHouseDocTemplate->OpenDocumentFile(data + "/Reference.hse", frame);
        auto* child = doc ? dynamic_cast<dv::CFrameWnd*>(frame->MDIGetActive()) : nullptr;
        if (child) child->SendCommand(29792);
        host::set_handler(&qt_host);
        auto* report = dynamic_cast<dv::CFrameWnd*>(frame->MDIGetActive());
        if (!report || report == child || !report->GetActiveView()) return 1;
        report->MoveWindow(dv::CRect(0, 0, 900, 700));
        report->GetActiveView()->MoveWindow(dv::CRect(0, 0, 900, 700));
        window = std::make_unique<qthost::FrameWidget>(report);
        shown = window.get();
    } else if (show == "house" || show == "summary") {
        // A new house of three walls and three windows in its house window,
        // in hierarchy mode with a wall selected, or in summary mode on
        // the walls.
        set_new_house_dialog_step([](NewHouseOptions& o) {
            o.walls = 3, o.windows = 3;
            return true;
        });
        frame->MoveWindow(dv::CRect(0, 0, 1000, 700));
        // A picture is taken without a person: messages of the opening go
        // to standard error with their default answers.
        host::set_handler(nullptr);
        const std::string path = show_type >= 0 ? data + "/Reference.hse" : std::string();
        dv::CDocument* doc = theApp.m_pHouseDocTemplate->OpenDocumentFile(path.c_str(), frame);
        host::set_handler(&qt_host);
        auto* child = doc ? dynamic_cast<app::CChildFrame*>(frame->MDIGetActive()) : nullptr;
        if (!child) return 1;
        child->MoveWindow(dv::CRect(0, 0, 900, 520));
        child->OnSize(0, 900, 520);
        child->SendCommand(app::ID_HIERARCHY_MODE);
        if (show == "house") {
            auto* tree = dynamic_cast<app::CHseTreeView*>(child->GetTreeView());
            auto* house = dynamic_cast<CHouseDoc*>(doc);
            for (int i = 0; tree && house && i < house->m_objectList.GetSize(); ++i)
                if (house->m_objectList.GetAt(i)->m_type == (show_type >= 0 ? show_type : kTypeWall)) {
                    tree->m_tree.SelectItem(tree->FindItemById(tree->m_tree.GetRootItem(), house->m_objectList.GetAt(i)->m_id));
                    break;
                }
        } else {
            child->SendCommand(app::ID_SUMMARY_MODE);
            if (auto* kinds = dynamic_cast<app::CHseSummaryView*>(child->GetTreeView())) {
                int h = kinds->m_tree.GetRootItem();
                for (int i = 0; i < 2 && h; ++i) h = kinds->m_tree.GetNextSiblingItem(h);
                if (h) kinds->m_tree.SelectItem(h);
            }
        }
        window = std::make_unique<qthost::FrameWidget>(child);
        shown = window.get();
    } else if (show == "precheck") {
        const bool fr = theApp.m_nLanguage == 1;
        app::CPrecheckDlg::ShowFindings(
            {{fr ? "Mur 1 : la hauteur de 0,5 m est sous le minimum de 1,0 m." : "Wall 1: the height of 0.5 m is below the minimum of 1.0 m.", false},
             {fr ? "Fenêtre 3 : la fenêtre est plus grande que le mur qui la porte." : "Window 3: the window is larger than the wall it is in.", false},
             {fr ? "Chauffage : aucune capacité n'est donnée pour le système principal." : "Heating: no capacity is given for the main system.", true}},
            "House1", false);
        app::CPrecheckDlg::ShowFindings({{fr ? "Plafond 1 : la pente dépasse 50." : "Ceiling 1: the slope is above 50.", false}}, "House1", true);
        window = std::make_unique<qthost::WindowWidget>(app::CPrecheckDlg::Current());
        shown = window.get();
    } else if (show == "progress") {
        auto* p = new app::CProgressDlg(frame);
        p->SetRange(0, 4);
        p->SetPos(2);
        p->SetStatusText(dv::load_string(app::IDS_CALCULATING));
        dialog.reset(p);
        window = std::make_unique<qthost::WindowWidget>(p);
        shown = window.get();
    } else if (show == "codelib") {
        // The code library window on the library named (default the
        // bundled one), with the first layer of its first user wall code
        // selected.
        const std::string path = files.empty() ? data + "/StdLibs/codeLib.cod" : files.front();
        if (files.empty() && !theApp.OpenDocumentFile(path)) return 1;
        CLibraryFrame* lib = nullptr;
        for (auto& f : frame->GetChildFrames())
            if (auto* l = dynamic_cast<CLibraryFrame*>(f.get())) lib = l;
        if (!lib) return 1;
        if (auto* tree = dynamic_cast<CCodeEditTreeView*>(lib->m_wndSplitter.GetPane(0, 0))) {
            for (auto code : tree->Children(tree->FindRoot(2))) {
                auto layers = tree->Children(code);
                if (layers.empty()) continue;
                tree->GetTreeCtrl().Expand(tree->FindRoot(2), true);
                tree->GetTreeCtrl().Expand(code, true);
                tree->GetTreeCtrl().SelectItem(layers.front());
                break;
            }
        }
        window = std::make_unique<qthost::WindowWidget>(lib);
        shown = window.get();
    } else if (show == "weatherlib" || show == "fuellib" || show == "reptextlib" || show == "econlib") {
        // A bundled library in its window with its first record selected.
        const char* file = show == "weatherlib" ? "SampleWeather.wea"
                           : show == "fuellib"  ? "FuelLib.flc"
                           : show == "reptextlib" ? "ReportText.rpl"
                                                  : "econLib.eda";
        const std::string path = files.empty() ? data + "/StdLibs/" + file : files.front();
        if (files.empty() && !theApp.OpenDocumentFile(path)) return 1;
        CLibraryFrame* lib = nullptr;
        for (auto& f : frame->GetChildFrames())
            if (auto* l = dynamic_cast<CLibraryFrame*>(f.get())) lib = l;
        if (!lib) return 1;
        if (auto* tree = dynamic_cast<CLibraryTreeView*>(lib->m_wndSplitter.GetPane(0, 0))) {
            dv::CTreeCtrl& t = tree->GetTreeCtrl();
            const int root = t.GetRootItem();
            const int first = root ? t.GetChildItem(root) : 0;
            if (root) t.Expand(root, true);
            t.SelectItem(first ? first : root);
        }
        window = std::make_unique<qthost::WindowWidget>(lib);
        shown = window.get();
    } else if (wizard_page > 0) {
        wizard_ctx = editors::geomwiz::ContextOf(theApp);
        wizard = std::make_unique<editors::geomwiz::WizardSheet>(wizard_ctx);
        if (!wizard->sheet.Create(nullptr, dv::WS_VISIBLE)) return 1;
        for (int p = 1; p < wizard_page && p < 5; ++p) wizard->sheet.PressButton(dv::CPropertySheet::PSBTN_NEXT);
        if (wizard_page == 6) {
            dialog = std::make_unique<CGeomWiz7>(frame);
            if (!dialog->Create()) return 1;
            window = std::make_unique<qthost::WindowWidget>(dialog.get());
        } else {
            window = std::make_unique<qthost::WindowWidget>(&wizard->sheet);
        }
        shown = window.get();
    } else if (show == "sheet") {
        sheet = std::make_unique<app::GallerySheet>();
        if (!sheet->Create(nullptr, dv::WS_VISIBLE)) return 1;
        window = std::make_unique<qthost::WindowWidget>(sheet.get());
        shown = window.get();
    } else if (show.rfind("prefs", 0) == 0) {
        prefs = std::make_unique<app::CPreferencesSheet>(theApp);
        if (!prefs->Create(nullptr, dv::WS_VISIBLE)) return 1;
        const int page = show.back() - '1';
        prefs->SetActivePage(page > 3 ? page - 1 : page);
        window = std::make_unique<qthost::WindowWidget>(prefs.get());
        shown = window.get();
    } else {
        if (show == "gallery")
            dialog = std::make_unique<app::GalleryDialog>();
        else if (show == "selector") {
            auto sel = std::make_unique<CCodeSelector>(frame);
            sel->SetObjectType(2);
            sel->m_strCode = "1010H01220";
            dialog = std::move(sel);
        }
        else if (show == "about")
            dialog = std::make_unique<app::CAboutDlg>(theApp.HasMenuOptions());
        else if (show == "rules")
            dialog = std::make_unique<app::CRulesEditor>(frame);
        else if (show == "calculator")
            dialog = std::make_unique<upgrades::CCalculatorDlg>(frame);
        else if (show == "results") {
            auto r = std::make_unique<upgrades::CCalcResultsDlg>(321, frame);
            house = std::make_unique<CHouseDoc>();
            r->m_pDoc = house.get();
            dialog = std::move(r);
        } else if (show == "analysis") {
            // The table of a house with two priced upgrades.
            auto a = std::make_unique<upgrades::CEnUpAnalysisDlg>(frame);
            const bool fr = theApp.m_nLanguage == 1;
            auto add = [&a](const std::string& label, double cost, float energy, float fuel, float rating) {
                upgrades::AnalysisRow r;
                r.label = label, r.cost = cost, r.energy = energy, r.fuelCost = fuel, r.rating = rating;
                a->AddRow(r);
            };
            add(dv::load_string(3100), 0, 128.4f, 2412.35f, 71.0f);
            add(dv::load_string(3103), 1500, 121.9f, 2301.10f, 72.5f);
            add(dv::load_string(3106), 4200, 117.2f, 2213.80f, 73.4f);
            add(dv::load_string(3101), 5700, 111.0f, 2110.45f, 75.1f);
            (void)fr;
            dialog = std::move(a);
        }
        else if (show == "rotate") {
            // A house with windows on most sides.
            house = std::make_unique<CHouseDoc>();
            house->m_objectList.Add(new CHouseObject(0, 0, "House", kTypeHouse, nullptr));
            for (int o = 1; o <= 8; ++o) {
                auto* w = new CHouseObject(o, 0, "Window", kTypeWindow, nullptr);
                if (auto* d = w->GetDataAs<CWindowData>())
                    d->m_facing = static_cast<std::int16_t>(o), d->m_count = static_cast<std::int16_t>(o % 3 + 1),
                    d->m_area = 0.5f * static_cast<float>(o % 4 + 1);
                house->m_objectList.Add(w);
            }
            auto rotate = std::make_unique<app::CRotateDlg>(frame);
            rotate->m_pDoc = house.get();
            rotate->m_nFrontOrientation = static_cast<std::int16_t>(house->GetFrontOrientation());
            dialog = std::move(rotate);
        } else if (show == "tip")
            dialog = std::make_unique<app::CTipDlg>(theApp, frame);
        else
            dialog = std::make_unique<app::CNewHseDialog>(frame);
        if (!dialog->Create()) return 1;
        window = std::make_unique<qthost::WindowWidget>(dialog.get());
        shown = window.get();
    }
    shown->show();

    // The splash window over the main frame, while the framework's splash
    // lives.
    auto sync_splash = [&] {
        app::CSplashWnd* s = app::CSplashWnd::Current();
        if (!s) {
            if (splash_label) splash_label->hide();
            if (desk.Main()) desk.Main()->refresh();
            return;
        }
        if (!splash_label) {
            splash_label = std::make_unique<QLabel>(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint);
            const dv::CSize size = app::picture_size(s->GetPictureId());
            splash_label->setPixmap(qthost::picture_pixmap(s->GetPictureId(), QSize(size.cx, size.cy)));
            splash_label->resize(size.cx, size.cy);
            const QRect g = shown->geometry();
            splash_label->move(g.x() + (g.width() - size.cx) / 2, g.y() + (g.height() - size.cy) / 2);
            splash_label->show();
        }
    };
    sync_splash();
    QTimer pump;
    QObject::connect(&pump, &QTimer::timeout, [&] { sync_splash(); });
    pump.start(50);

    // The picture is taken as soon as the window is on the screen (exposed)
    // and whatever else it waits for is up (`ready`), the events then
    // waiting handled and the pages of its text views laid out to their end
    // as a reader scrolling them sees them; after two seconds at the latest.
    auto when_drawn = [](QWidget* w, std::function<bool()> ready, std::function<void()> take) {
        struct Poll : QObject {
            QWidget* window = nullptr;
            std::function<bool()> ready;
            std::function<void()> take;
            QElapsedTimer since;
            void attempt() {
                const bool up = window->windowHandle() && window->windowHandle()->isExposed() && ready();
                if (!up && since.elapsed() < 2000) {
                    QTimer::singleShot(5, this, [this] { attempt(); });
                    return;
                }
                QCoreApplication::processEvents();
                const QList<QTextEdit*> texts = window->findChildren<QTextEdit*>();
                for (QTextEdit* e : texts) e->document()->pageCount();
                if (!texts.isEmpty()) QCoreApplication::processEvents();  // their scroll bars follow
                take();
            }
        };
        auto* p = new Poll;
        p->setParent(w);
        p->window = w->window();
        p->ready = std::move(ready);
        p->take = std::move(take);
        p->since.start();
        QTimer::singleShot(0, p, [p] { p->attempt(); });
    };
    if (!shot.empty() && !print_dialog.empty()) {
        // The dialog pictured as soon as it shows, then closed.
        qthost::set_print_dialog_hook([&](QDialog* d) {
            d->resize(760, 820);
            QTimer::singleShot(300, d, [d, &shot] {
                const int rc = d->grab().save(QString::fromStdString(shot), "PNG") ? 0 : 1;
                d->reject();
                QApplication::exit(rc);
            });
        });
        QTimer::singleShot(200, [&] {
            qthost::refresh_all();
            auto* report = window ? dynamic_cast<dv::CFrameWnd*>(window->window()) : nullptr;
            if (print_dialog == "printpreview" && report) report->SendCommand(57609);
            else frame->SendCommand(dv::ID_FILE_PAGE_SETUP);
        });
    } else if (!shot.empty()) {
        when_drawn(shown, [&] { return show != "splash" || (splash_label && splash_label->isVisible()); }, [&] {
            qthost::refresh_all();
            if (desk.Main()) desk.Main()->refresh();
            QPixmap pm = shown->grab();
            if (show == "splash" && splash_label && splash_label->isVisible()) {
                // The splash is a window of its own: drawn over the frame's picture.
                QPainter p(&pm);
                const QPoint at = splash_label->pos() - shown->pos();
                p.drawPixmap(at, splash_label->grab());
            }
            // The picture written whole or not at all, a failure with the
            // system's reason.
            QByteArray png;
            QBuffer buffer(&png);
            int rc = 1;
            std::string why = start_text(7689, "the picture could not be made");
            if (buffer.open(QIODevice::WriteOnly) && pm.save(&buffer, "PNG")) {
                errno = 0;
                if (rt::write_file_atomic(shot, std::string_view(png.constData(), std::size_t(png.size()))))
                    rc = 0;
                else
                    why = std::strerror(errno ? errno : EIO);
            }
            if (rc) {
                std::string t = start_text(7688, "ruvovar-gui: cannot write %1: %2", shot);
                if (const std::size_t at = t.find("%2"); at != std::string::npos) t.replace(at, 2, why);
                std::fprintf(stderr, "%s\n", t.c_str());
            }
            QApplication::exit(rc);
        });
    }
    int rc = qapp.exec();
    pump.stop();
    splash_label.reset();
    // A picture run saves nothing: its documents close without a question
    // (nobody would answer one, nor a Save As window after it).
    if (!shot.empty()) theApp.GetDocManager()->CloseAllDocuments();
    if (desk.Main() && desk.Main()->isVisible()) desk.Main()->close();
    window.reset();
    app::CPrecheckDlg::Reset();
    dialog.reset();
    sheet.reset();
    app::CSplashWnd::Reset();
    return rc;
}
