// The application's start-up and end, its core boot in a program mode, the
// ten document types, opening files by kind, the library open commands and
// the application's commands.
#include "rt/std_common.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>

#include "controls/doc_manager.h"
#include "app/main_frame.h"
#include "app/ruvovar_app.h"
#include "app/shell_ids.h"
#include "app/shell_windows.h"
#include "docview/dialog.h"
#include "docview/host.h"
#include "docview/printing.h"
#include "docview/resources.h"
#include "records/code_doc.h"
#include "records/fuel_doc.h"
#include "records/report_text_doc.h"
#include "records/weather_doc.h"
#include "qor/blocks/device.h"
#include "qor/blocks/filnam.h"
#include "qor/blocks/rawdat.h"
#include "qor/calc/balance.h"
#include "qor/core.h"
#include "qor/quickentry.h"
#include "qor/services.h"
#include "qor/weather.h"
#include "rt/files.h"
#include "rt/host.h"
#include "rt/paths.h"
#include "zudovedad/ControlSite.h"

namespace app {

namespace {

std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Why a file named on the command line is not opened.
void start_message(const std::string& text) {
    host::message_box(text, dv::load_string(dv::IDS_APP_TITLE), host::Buttons::Ok, host::Icon::Exclamation);
}

HouseDataFileStep default_house_data_file_step() {
    return [](CRuvovarApp& a, const std::string& path) {
        start_message(a.m_nLanguage == 1 ? path + " : ce programme n'ouvre pas les fichiers de données de maison."
                                         : path + ": this program does not open house data files.");
        return false;
    };
}

HouseDataFileStep& house_data_file_step() {
    static HouseDataFileStep s = default_house_data_file_step();
    return s;
}

bool ends_with(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// A stored folder without its final separator.
std::string without_separator(std::string s) {
    while (s.size() > 1 && (s.back() == '/' || s.back() == '\\')) s.pop_back();
    return s;
}

template <class Doc>
dv::CDocTemplate::DocFactory make() {
    return [] { return std::make_unique<Doc>(); };
}

}  // namespace

int BootCoreDefault(const std::string& programFolder, const std::string& dataFolder) {
    qor::FILNAM.HOMEDIR = rt::to_stored_path(without_separator(programFolder));
    std::string data = rt::to_stored_path(dataFolder);
    if (!data.empty() && data.back() != '\\') data += '\\';
    qor::FILNAM.HFILES(7) = data;
    qor::install_core_steps();
    rt::int32 status = 0;
    qor::BOOTIT(status);
    return status;
}

CMainFrame* CRuvovarApp::GetMainFrame() const { return m_mainFrame.get(); }
dv::CMDIFrameWnd* CRuvovarApp::MainWindow() const { return GetMainFrame(); }
long CRuvovarApp::FreeClientHeight() const {
    CMainFrame* m = GetMainFrame();
    if (!m) return 0;
    return m->GetClientRect().Height() - m->GetToolBarHeight() - m->GetStatusBarHeight();
}

void CRuvovarApp::CreateDocumentTypes() {
    struct Entry {
        unsigned id;
        dv::CDocTemplate** member;
        dv::CDocTemplate::DocFactory doc;
    };
    // Library documents show in a plain window with a blank view until
    // their own windows come; the types of later parts have stand-ins.
    const Entry entries[] = {
        {IDR_HOUSETYPE, &m_pHouseDocTemplate, make<CStandInHouseDoc>()},
        {IDR_WEATHERTYPE, &m_pWeatherDocTemplate, make<CWeatherDoc>()},
        {IDR_FUELCOSTTYPE, &m_pFuelCostDocTemplate, make<CFuelCostDoc>()},
        {IDR_RICHREPORTTYPE, &m_pRichReportDocTemplate, make<CStandInDoc>()},
        {IDR_WEATHERDIRTYPE, &m_pWeatherDirDocTemplate, make<CWeatherDoc>()},
        {IDR_ECONOMICSTYPE, &m_pEconomicsDocTemplate, make<CStandInDoc>()},
        {IDR_CODELIBTYPE, &m_pCodeLibDocTemplate, make<CCodeEditDoc>()},
        {IDR_HOUSETEMPLATETYPE, &m_pHouseTemplateDocTemplate, make<CStandInDoc>()},
        {IDR_HTMLREPORTTYPE, &m_pHtmlReportDocTemplate, make<CStandInDoc>()},
        {IDR_REPORTTEXTTYPE, &m_pReportTextDocTemplate, make<CReportTextDoc>()},
    };
    for (const Entry& e : entries) {
        dv::CDocTemplate::DocFactory doc = e.doc;
        dv::CDocTemplate::FrameFactory frame = [] { return std::make_unique<dv::CMDIChildWnd>(); };
        dv::CDocTemplate::ViewFactory view = [] { return std::make_unique<CBlankView>(); };
        if (const DocumentType* t = find_document_type(e.id)) {
            if (t->doc) doc = t->doc;
            if (t->frame) frame = t->frame;
            if (t->view) view = t->view;
        }
        auto tmpl = std::make_unique<dv::CDocTemplate>(e.id, doc, frame, view);
        *e.member = tmpl.get();
        AddDocTemplate(std::move(tmpl));
    }
}

bool CRuvovarApp::InitInstance() {
    // Folders: set by the caller (the bundled data and the user's data
    // folder, whatever "UserProfiles.qor" says); the profile lives in the
    // data folder.
    // The report views' browsers get their site from the first window on.
    if (!m_occManager) m_occManager = std::make_unique<CCustomOccManager>();
    EnableControlContainer(m_occManager.get());
    CSplashWnd::EnableSplashScreen(m_startOptions.splash);
    LoadSettings();
    if (m_startOptions.language == 0 || m_startOptions.language == 1) {
        if (m_nSettingsLanguage != kNoSavedLanguage) m_nSettingsLanguage = m_nLanguage;
        m_nLanguage = m_startOptions.language;
    }
    LoadLanguageDll();
    SetDocManager(std::make_unique<CCustomDocManager>());
    // No save writes over the settings files of the data folder, nor over
    // a file open in a window or a library the houses use (a document saved
    // over its own file is its own write).
    rt::set_settings_folder(DataFolder());
    rt::set_files_in_use_step([this] { return FilesInUse(); });
    CreateDocumentTypes();
    RegisterCommands();

    m_mainFrame = std::make_unique<CMainFrame>(*this);
    if (!m_mainFrame->LoadFrame(IDR_MAINFRAME)) {
        m_mainFrame.reset();
        return false;
    }
    m_pMainWnd = m_mainFrame.get();
    GetDocManager()->m_pMainFrame = m_mainFrame.get();
    if (HasMenuOptions()) m_mainFrame->SetFrameTitle("ZEPHYRINE");

    // Only files named on the command line are opened: no empty house.  A
    // name that names no file is said in one message once the others are
    // open; when none of the names names a file the message says so and the
    // program ends.  A file there that does not open (a damaged house, a
    // file of no kind the program opens) says why and the window stays.
    std::vector<std::string> houseDataFiles, missing;
    for (const std::string& f : m_startOptions.files) {
        std::error_code ec;
        if (!std::filesystem::exists(f, ec)) missing.push_back(f);
    }
    auto say_missing = [&] {
        std::string text;
        for (const std::string& f : missing)
            text += (text.empty() ? "" : "\n") + (m_nLanguage == 1 ? f + " : aucun fichier de ce nom." : f + ": no such file.");
        if (!text.empty()) start_message(text);
    };
    if (!missing.empty() && missing.size() == m_startOptions.files.size()) {
        say_missing();
        return false;
    }
    for (const std::string& f : m_startOptions.files) {
        if (std::find(missing.begin(), missing.end(), f) != missing.end()) continue;
        if (ends_with(upper(f), ".HDF")) {
            houseDataFiles.push_back(f);
            continue;
        }
        // A file that does not open has said why (its message box); the
        // window stays open for the user's next step, as after an import
        // that fails.
        OpenDocumentFile(f);
    }

    m_mainFrame->ShowWindow(true);
    UpdateReportUnitsMenu();
    qor::FILNAM.HFILES(7) = [&] {
        std::string d = rt::to_stored_path(DataFolder());
        if (!d.empty() && d.back() != '\\') d += '\\';
        return d;
    }();
    BootCore(0);
    qor::FILNAM.PRGVER = "9.34c";
    TransferWeatherDirectoryToCore();
    // House data files go through their step, which needs the core booted.
    for (const std::string& f : houseDataFiles)
        if (!house_data_file_step()(*this, f)) return false;
    // The main window shown, its active document window has the focus: the
    // core carries the mode of the house opened from the command line, not
    // the start-up's general mode.
    if (dv::CMDIChildWnd* active = m_mainFrame->MDIGetActive()) active->OnSetFocus(nullptr);
    m_mainFrame->SetStatusText("");
    say_missing();
    return true;
}

int CRuvovarApp::ExitInstance() {
    if (!SaveSettings())
        host::message_box(m_strSettingsError, dv::load_string(dv::IDS_APP_TITLE), host::Buttons::Ok,
                          host::Icon::Exclamation);
    return 0;
}

bool CRuvovarApp::PreTranslateMessage(dv::MSG* msg) {
    CSplashWnd::PreTranslateAppMessage(msg);
    return false;
}

unsigned CRuvovarApp::ModeNameId(int mode) {
    switch (mode) {
        case 0: return IDS_MODE_GENERAL;
        case 1: return IDS_MODE_STANDARD;
        case 2: return IDS_MODE_RATING;
        case 3: return IDS_MODE_4;
        case 4: return IDS_MODE_6;
        case 5: return IDS_MODE_NEW_RATING;
        case 6: return IDS_MODE_GENERAL;
        default: return 0;
    }
}

void CRuvovarApp::BootCore(int mode) {
    CMainFrame* frame = GetMainFrame();
    if (frame) frame->SetStatusMessage(IDS_BOOTING);
    const std::string programPath = ProgramFolder() + "ruvovar";
    qor::RAWDAT.GENDES(87) = 1;
    qor::DEVICE.IODFLT(23) = 2000;
    qor::FILNAM.APPNAME = "RUVOVAR";
    switch (mode) {
        case 0: qor::RAWDAT.GENDES(87) = 1; break;
        case 1: qor::RAWDAT.GENDES(87) = 3; break;
        case 2:
            qor::RAWDAT.GENDES(87) = 2;
            qor::RAWDAT.GENDES(166) = 2;
            break;
        case 3: qor::RAWDAT.GENDES(87) = 4; break;
        case 4: qor::RAWDAT.GENDES(87) = 6; break;
        case 5:
            qor::RAWDAT.GENDES(87) = 2;
            qor::RAWDAT.GENDES(166) = 1;
            break;
        case 6:
            qor::RAWDAT.GENDES(87) = 7;
            qor::RAWDAT.GENDAT(145) = 0.0f;
            break;
        default: qor::RAWDAT.GENDES(87) = 1; break;
    }
    const unsigned name = ModeNameId(mode);
    if (frame) frame->SetModeName(name);
    if (!m_bCoreBooted) {
        // What the core keeps between calls outside its blocks starts afresh
        // with them (an earlier application of the same process may have
        // left it, its blocks since cleared): the balance builds its standard
        // temperature bins into the blocks at its first run only, and the
        // quick-entry wizard keeps values of the house it last built.
        qor::reset_balance();
        qor::reset_quickentry();
        // The boot rewrites the blocks; the mode words are set again after it.
        const std::int16_t m87 = qor::RAWDAT.GENDES(87), m166 = qor::RAWDAT.GENDES(166);
        const float g145 = qor::RAWDAT.GENDAT(145);
        const int status = m_bootStep ? m_bootStep(programPath) : 0;
        if (status == 0) {
            host::message_box(dv::load_string(IDS_BOOT_FAILED), dv::load_string(dv::IDS_APP_TITLE), host::Buttons::Ok,
                              host::Icon::Exclamation);
        } else {
            m_bCoreBooted = 1;
            qor::RAWDAT.GENDES(87) = m87;
            qor::RAWDAT.GENDES(166) = m166;
            if (mode == 6) qor::RAWDAT.GENDAT(145) = g145;
        }
    }
    if (frame) frame->SetStatusMessage(IDS_READY);
}

bool CRuvovarApp::HasMenuOptions() const {
    std::ifstream in(ProgramFolder() + "menuopt.esp");
    return static_cast<bool>(in);
}

std::vector<std::string> CRuvovarApp::FilesInUse() {
    std::vector<std::string> files;
    // The houses and libraries open in windows; a report shown is written
    // again by its next run.
    if (dv::CDocManager* manager = GetDocManager())
        for (auto& t : manager->GetTemplates()) {
            if (t.get() == m_pHtmlReportDocTemplate || t.get() == m_pRichReportDocTemplate) continue;
            for (auto& d : t->GetDocuments())
                if (!d->GetPathName().empty()) files.push_back(d->GetPathName());
        }
    for (const std::string* library : {&m_strCodeLibFile, &m_strFuelCostFile, &m_strWeatherFile, &m_strEconomicFile})
        if (!library->empty()) files.push_back(*library);
    return files;
}

bool CRuvovarApp::IsDocumentOpen(const std::string& path) {
    for (auto& t : GetDocManager()->GetTemplates())
        for (auto& d : t->GetDocuments())
            if (d->GetPathName() == path) return true;
    return false;
}

bool CRuvovarApp::AddToRecentFileList(const std::string& path) {
    if (!ends_with(path, ".HSE") && !ends_with(path, ".hse")) return false;
    m_recentFiles.erase(std::remove(m_recentFiles.begin(), m_recentFiles.end(), path), m_recentFiles.end());
    m_recentFiles.insert(m_recentFiles.begin(), path);
    if (m_recentFiles.size() > 10) m_recentFiles.resize(10);
    return true;
}

dv::CDocument* CRuvovarApp::OpenDocumentFile(const std::string& path) {
    const std::string up = upper(path);
    if (ends_with(up, "DIR")) return OpenWeatherDirectory(path);
    dv::CDocument* doc = GetDocManager()->OpenDocumentFile(path);
    if (doc) AddToRecentFileList(path);
    if (doc && ends_with(up, "HSE")) {
        HouseDocumentLink& h = house_link();
        if (h.is_house(doc)) {
            if (h.was_converted(doc)) doc->SetModifiedFlag(true);
            BootCore(h.get_mode(doc));
            h.load_weather(doc, 1);
        }
    }
    return doc;
}

dv::CDocument* CRuvovarApp::OpenWeatherDirectory(const std::string& path) {
    // A weather library made from the directory's stations: Save and Save
    // As write it whole as a weather library file, which opens again.
    if (!m_pWeatherDocTemplate) return nullptr;
    dv::CDocument* doc = m_pWeatherDocTemplate->OpenDocumentFile("", nullptr);
    if (!doc) return nullptr;
    const std::size_t slash = path.find_last_of("/\\");
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.find('.');
    doc->SetTitle(dot == std::string::npos ? std::string() : name.substr(0, dot));
    if (auto* w = dynamic_cast<CWeatherDoc*>(doc)) w->m_directory = 1;
    // The core reads the directory file.
    const std::string stored = rt::to_stored_path(rt::resolve_path(path));
    qor::FILNAM.HFILE1 = stored;
    qor::FILNAM.HFILES(6) = stored;
    qor::FILNAM.WTHDIR = name;
    if (m_weatherDirectoryStep) m_weatherDirectoryStep();
    // The stations of the directory become the library's cities.
    if (auto* w = dynamic_cast<CWeatherDoc*>(doc)) w->ImportDirectory(path);
    if (CMainFrame* f = GetMainFrame()) m_pWeatherDocTemplate->CreateNewFrame(doc, f);
    return doc;
}

void CRuvovarApp::TransferWeatherDirectoryToCore() {
    if (m_strWeatherFile.size() < 3 || upper(m_strWeatherFile.substr(m_strWeatherFile.size() - 3)) != "DIR") return;
    // A directory file that is not there is not handed on: the core keeps
    // the directory its boot loaded (and asks nothing at start-up).
    if (!rt::file_exists(m_strWeatherFile)) return;
    // The core reads the file it is to open next: the stored form of the
    // path (longer texts cut to the field).
    const std::string stored = rt::to_stored_path(rt::resolve_path(m_strWeatherFile));
    const std::size_t slash = stored.find_last_of('\\');
    qor::FILNAM.HFILE1 = stored;
    qor::FILNAM.HFILES(6) = stored;
    qor::FILNAM.WTHDIR = slash == std::string::npos ? stored : stored.substr(slash + 1);
    if (m_weatherDirectoryStep) m_weatherDirectoryStep();
}

void CRuvovarApp::UpdateReportUnitsMenu() {
    CMainFrame* f = GetMainFrame();
    if (!f) return;
    dv::MenuItem* reports = f->ReportsMenu();
    if (!reports) return;
    const int c = HasMenuOptions() ? 0 : 1;
    auto submenu = [&](int pos) -> dv::MenuItem* {
        if (pos < 0 || pos >= static_cast<int>(reports->items.size())) return nullptr;
        dv::MenuItem& it = reports->items[static_cast<std::size_t>(pos)];
        return it.items.empty() ? nullptr : &it;
    };
    dv::MenuItem* units = submenu(17 - c);
    if (!units) units = submenu(18 - c);
    if (!units) return;
    for (std::size_t i = 0; i < units->items.size() && i < 4; ++i)
        units->items[i].checked = static_cast<int>(i) == m_nReportUnits;
    f->Invalidate();
}

void CRuvovarApp::FindFiles(const std::string& folder, const std::string& pattern, std::vector<std::string>& out) const {
    // Walked by its path: the current folder is never changed.
    std::string base = folder;
    if (!base.empty() && base.back() != '/') base += '/';
    DIR* d = ::opendir(folder.c_str());
    if (!d) return;
    std::vector<std::string> files, subs;
    while (dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        if (name == "." || name == "..") continue;
        struct stat st {};
        if (::stat((base + name).c_str(), &st) != 0) continue;
        if (S_ISDIR(st.st_mode))
            subs.push_back(name);
        else if (dv::match_pattern(name, pattern))
            files.push_back(name);
    }
    ::closedir(d);
    std::sort(files.begin(), files.end());
    std::sort(subs.begin(), subs.end());
    for (const std::string& f : files) out.push_back(base + f);
    for (const std::string& s : subs) FindFiles(base + s, pattern, out);
}

void CRuvovarApp::OpenLibrary(unsigned command) {
    struct Row {
        unsigned command, type, message;
        const char *ext, *name, *filter;
    };
    static const Row rows[] = {
        {ID_OPEN_ECONOMICS, IDR_ECONOMICSTYPE, IDS_ASK_ECONOMICS_FILE, "eda", "*.eda", "Economic Data Files (*.eda) | *.eda ||"},
        {ID_OPEN_CODELIB, IDR_CODELIBTYPE, IDS_ASK_CODE_FILE, "cod", "*.cod", "Code Files (*.cod) | *.cod ||"},
        {ID_OPEN_REPORTTEXT, IDR_REPORTTEXTTYPE, IDS_ASK_LIBRARY_FILE, "rpl", "*.rpl", "Report Text Files (*.rpl) | *.rpl ||"},
        {ID_OPEN_FUELCOST, IDR_FUELCOSTTYPE, IDS_ASK_LIBRARY_FILE, "flc", "*.flc", "Fuel Cost Files (*.flc) | *.flc ||"},
        {ID_OPEN_WEATHER, IDR_WEATHERTYPE, IDS_ASK_WEATHER_FILE, "wea", "*.wea", "Weather Files (*.wea) | *.wea ||"},
    };
    const Row* row = nullptr;
    for (const Row& r : rows)
        if (r.command == command) row = &r;
    if (!row) return;
    std::string* configured = command == ID_OPEN_ECONOMICS   ? &m_strEconomicFile
                              : command == ID_OPEN_CODELIB   ? &m_strCodeLibFile
                              : command == ID_OPEN_REPORTTEXT ? &m_strReportTextFile
                              : command == ID_OPEN_FUELCOST  ? &m_strFuelCostFile
                                                             : &m_strWeatherFile;
    CMainFrame* frame = GetMainFrame();
    // The document holds the native form of the stored name.
    if (IsDocumentOpen(*configured) || IsDocumentOpen(rt::resolve_path(*configured))) {
        if (frame) frame->MDINext();
        return;
    }
    // The fuel-cost and weather commands use the active house's own file.
    dv::CDocument* house = nullptr;
    if ((command == ID_OPEN_FUELCOST || command == ID_OPEN_WEATHER) && frame) {
        dv::CDocument* d = frame->GetActiveDocument();
        if (d && house_link().is_house(d)) house = d;
    }
    std::string path = *configured;
    if (house) path = command == ID_OPEN_FUELCOST ? house_link().get_fuel_file(house) : house_link().get_weather_file(house);
    auto store = [&](const std::string& p) {
        if (!house)
            *configured = p;
        else if (command == ID_OPEN_FUELCOST)
            house_link().set_fuel_file(house, p);
        else
            house_link().set_weather_file(house, p);
    };
    dv::CDocTemplate* tmpl = nullptr;
    for (auto& t : GetDocManager()->GetTemplates())
        if (t->GetResourceID() == row->type) tmpl = t.get();
    if (!tmpl) return;
    auto open = [&](const std::string& p) -> dv::CDocument* {
        if (command == ID_OPEN_WEATHER && p.size() >= 3 && upper(p.substr(p.size() - 3)) == "DIR")
            return OpenWeatherDirectory(p);
        const std::string native = rt::resolve_path(p);
        // A failure here is asked about below, not reported twice.
        host::ScopedScript quiet;
        quiet.h.answers.push_back(host::IDOK);
        return tmpl->OpenDocumentFile(native, frame);
    };
    if (open(path)) return;
    if (host::message_box(dv::load_string(row->message), dv::load_string(dv::IDS_APP_TITLE), host::Buttons::YesNo,
                          host::Icon::Question) != host::IDYES)
        return;
    CCustomFileDialog dlg(true, row->ext, row->name, 0, row->filter);
    if (dlg.DoModal() != dv::IDOK) return;
    store(dlg.GetPathName());
    open(dlg.GetPathName());
}

void CRuvovarApp::OnAppAbout() {
    CAboutDlg dlg(HasMenuOptions());
    dlg.DoModal();
}

void CRuvovarApp::OnHelpTip() {
    CTipDlg dlg(*this, GetMainFrame());
    dlg.DoModal();
}

void CRuvovarApp::RegisterCommands() {
    auto new_doc = [this](dv::CDocTemplate** t) {
        return [this, t] {
            if (*t) GetDocManager()->OnFileNew(*t);
        };
    };
    OnCommandHandler(ID_FILE_NEW_HOUSE, new_doc(&m_pHouseDocTemplate));
    OnCommandHandler(dv::ID_FILE_NEW, new_doc(&m_pHouseDocTemplate));
    OnCommandHandler(ID_FILE_NEW_HOUSE_OR_WIZARD, [this] {
        if (m_bUseWizard && GetMainFrame())
            GetMainFrame()->SendCommand(ID_GEOMETRY_WIZARD);
        else if (m_pHouseDocTemplate)
            GetDocManager()->OnFileNew(m_pHouseDocTemplate);
    });
    OnCommandHandler(ID_FILE_NEW_WEATHER, new_doc(&m_pWeatherDocTemplate));
    OnCommandHandler(ID_FILE_NEW_FUELCOST, new_doc(&m_pFuelCostDocTemplate));
    OnCommandHandler(ID_FILE_NEW_ECONOMICS, new_doc(&m_pEconomicsDocTemplate));
    OnCommandHandler(ID_FILE_NEW_CODELIB, new_doc(&m_pCodeLibDocTemplate));
    OnCommandHandler(ID_FILE_NEW_REPORTTEXT, new_doc(&m_pReportTextDocTemplate));
    OnCommandHandler(ID_FILE_NEW_HOUSETEMPLATE, new_doc(&m_pHouseTemplateDocTemplate));
    OnCommandHandler(dv::ID_FILE_OPEN, [this] { GetDocManager()->OnFileOpen(); });
    for (unsigned id : {ID_OPEN_ECONOMICS, ID_OPEN_CODELIB, ID_OPEN_REPORTTEXT, ID_OPEN_FUELCOST, ID_OPEN_WEATHER})
        OnCommandHandler(id, [this, id] { OpenLibrary(id); });
    for (unsigned id : {ID_OPEN_WEATHER, ID_OPEN_FUELCOST, ID_OPEN_REPORTTEXT, ID_LIBRARY_TOOL})
        OnUpdateHandler(id, [this](dv::CCmdUI& ui) { ui.Enable(!HasMenuOptions()); });
    const unsigned units[] = {ID_REPORT_UNITS_METRIC, ID_REPORT_UNITS_IMPERIAL, ID_REPORT_UNITS_US, ID_REPORT_UNITS_HOUSE};
    for (int k = 0; k < 4; ++k)
        OnCommandHandler(units[k], [this, k] {
            m_nReportUnits = k;
            qor::DEVICE.IODFLT(4) = k + 1;
            UpdateReportUnitsMenu();
        });
    // Page setup: the desktop's dialog on the page margins (hundredths of a
    // millimetre, the unit the text reports print with); confirmed
    // margins are kept for the next print.
    OnCommandHandler(dv::ID_FILE_PAGE_SETUP, [this] {
        dv::PageMargins m{m_rectPageMargins[0], m_rectPageMargins[1], m_rectPageMargins[2], m_rectPageMargins[3]};
        if (!dv::print_host().page_setup(m)) return;
        m_rectPageMargins[0] = m.left, m_rectPageMargins[1] = m.top;
        m_rectPageMargins[2] = m.right, m_rectPageMargins[3] = m.bottom;
    });
    OnCommandHandler(dv::ID_APP_ABOUT, [this] { OnAppAbout(); });
    OnCommandHandler(ID_HELP_TIP, [this] { OnHelpTip(); });
    OnCommandHandler(dv::ID_APP_EXIT, [this] {
        if (CMainFrame* f = GetMainFrame()) f->OnClose();
    });
}

void set_house_data_file_step(HouseDataFileStep step) {
    house_data_file_step() = step ? std::move(step) : default_house_data_file_step();
}
void reset_house_data_file_step() { house_data_file_step() = default_house_data_file_step(); }

}  // namespace app
