#include "rt/std_common.h"

#include "app/ruvovar_app.h"
#include "controls/services.h"
#include "app/shell_windows.h"
#include "app/main_frame.h"
#include "rt/files.h"
#include "rt/host.h"
#include "rt/paths.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "docview/resources.h"
#include "model/model_context.h"
#include "model/units.h"
#include "qor/blocks/device.h"
#include "qor/run_outcome.h"
#include "qor/services.h"
#include "qor/weather.h"
#include "zudovedad/ControlSite.h"

namespace app {

namespace {

std::string with_separator(std::string s) {
    if (!s.empty() && s.back() != '/' && s.back() != '\\') s += '/';
    return s;
}

std::string lower(std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// A profile file of "[SECTION]" headers and "KEY=value" lines.  Sections
// and keys compare without regard to case; sections and keys this program
// does not know (the recent-file list) are kept as they stand.
class Profile {
public:
    // At most this many bytes are read; a larger file is no profile.
    static constexpr std::size_t kMaxBytes = std::size_t(1) << 20;
    // Reads a regular file of at most kMaxBytes; a missing file is an empty
    // profile.  One that is there but cannot be read so (a pipe, a device,
    // too large) leaves the profile empty and marked, and is never written
    // over.
    void load(const std::string& path) {
        std::string text;
        std::error_code ec;
        if (!rt::read_regular_file(path, kMaxBytes, text))
            unreadable_ = std::filesystem::symlink_status(path, ec).type() != std::filesystem::file_type::not_found;
        parse(text);
    }
    void parse(const std::string& text) {
        std::istringstream in(text);
        std::string line;
        Section* cur = nullptr;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            std::size_t b = line.find_first_not_of(" \t");
            if (b == std::string::npos || line[b] == ';') continue;
            if (line[b] == '[') {
                const std::size_t e = line.find(']', b);
                cur = &section(line.substr(b + 1, (e == std::string::npos ? line.size() : e) - b - 1));
                continue;
            }
            const std::size_t eq = line.find('=');
            if (!cur || eq == std::string::npos) continue;
            std::string key = line.substr(b, eq - b);
            while (!key.empty() && (key.back() == ' ' || key.back() == '\t')) key.pop_back();
            put(*cur, key, line.substr(eq + 1));
        }
    }
    const std::string* find(const std::string& sec, const std::string& key) const {
        for (const Section& s : sections_)
            if (lower(s.name) == lower(sec))
                for (const auto& kv : s.entries)
                    if (lower(kv.first) == lower(key)) return &kv.second;
        return nullptr;
    }
    bool unreadable() const { return unreadable_; }
    // A section or key the file's lines could not hold as it is (a line
    // end, "]" in a section, "=" in a key) is refused.
    bool set(const std::string& sec, const std::string& key, const std::string& value) {
        if (sec.empty() || key.empty() || sec.find_first_of("]\r\n") != std::string::npos ||
            key.find_first_of("=[\r\n") != std::string::npos || key[0] == ';' ||
            value.find_first_of("\r\n") != std::string::npos)
            return false;
        put(section(sec), key, value);
        return true;
    }
    std::string text() const {
        std::ostringstream o;
        for (const Section& s : sections_) {
            o << '[' << s.name << "]\n";
            for (const auto& kv : s.entries) o << kv.first << '=' << kv.second << '\n';
            o << '\n';
        }
        return o.str();
    }

private:
    struct Section {
        std::string name;
        std::vector<std::pair<std::string, std::string>> entries;
    };
    Section& section(const std::string& name) {
        for (Section& s : sections_)
            if (lower(s.name) == lower(name)) return s;
        sections_.push_back({name, {}});
        return sections_.back();
    }
    static void put(Section& s, const std::string& key, const std::string& value) {
        for (auto& kv : s.entries)
            if (lower(kv.first) == lower(key)) {
                kv.second = value;
                return;
            }
        s.entries.emplace_back(key, value);
    }
    std::vector<Section> sections_;
    bool unreadable_ = false;
};

// Changes the profile as the file holds it now, with the file locked
// against other programs' changes, and writes it whole through a unique
// temporary beside it: the old file is replaced only when the new one is
// complete, and a file that could not be read is not replaced at all.
bool change_profile(const std::string& path, const std::function<bool(Profile&)>& change) {
    // The profile's own write: no other writer replaces it.
    rt::note_settings_file(path);
    const rt::OwnWrite own(path);
    return rt::update_file(path, Profile::kMaxBytes, [&](std::string& bytes) {
        Profile p;
        p.parse(bytes);
        if (!change(p)) return false;
        bytes = p.text();
        return true;
    });
}

std::pair<std::string, std::string> setting_name(const std::string& section, const std::string& key) {
    return {lower(section), lower(key)};
}

// Reading with the rules of the platform's profile functions.
struct Reader {
    const Profile& p;
    std::string str(const char* sec, const char* key, const std::string& def) const {
        const std::string* v = p.find(sec, key);
        return v ? *v : def;
    }
    // A file or folder name: older settings mix "\\" into native paths
    // ("/opt/r/StdLibs\\econLib.eda"); either form is read, and kept in
    // the one form the settings are written in.
    std::string path(const char* sec, const char* key, const std::string& def) const {
        return rt::native_separators(str(sec, key, def));
    }
    // The leading integer of the text (0 when it has none); the default
    // when the key is missing.
    int integer(const char* sec, const char* key, int def) const {
        const std::string* v = p.find(sec, key);
        if (!v) return def;
        return static_cast<int>(std::strtol(v->c_str(), nullptr, 10));
    }
    // Y/N keys: 1 on "Y"; any other text leaves `member` unchanged when
    // `keep` is set, else gives 0.
    void yes_no(const char* sec, const char* key, const char* def, int& member, bool keep) const {
        if (str(sec, key, def) == "Y")
            member = 1;
        else if (!keep)
            member = 0;
    }
    // Reals stored as integers: the integer taken as unsigned.
    float real(const char* sec, const char* key, int def) const {
        return static_cast<float>(static_cast<unsigned>(integer(sec, key, def)));
    }
};

std::string yn(int v) { return v ? "Y" : "N"; }
std::string num(long v) { return std::to_string(v); }
std::string trunc_real(float v) {
    return std::isfinite(v) && std::fabs(v) < 2147483647.0f ? num(static_cast<long>(v)) : num(0);
}

const char* const kUserInfoKeys[CRuvovarApp::kUserInfoCount] = {"NAME",   "COMPANY", "ADDRESS", "PROVINCE", "PHONE",
                                                                 "FILEID", "CITY",    "PC",      "EMAIL"};

}  // namespace

// The core's boot on the two folders (app_startup.cpp).
int BootCoreDefault(const std::string& programFolder, const std::string& dataFolder);

namespace {
CRuvovarApp*& current_app() {
    static CRuvovarApp* a = nullptr;
    return a;
}
}  // namespace

CRuvovarApp* theApp() { return current_app(); }

CRuvovarApp::CRuvovarApp() {
    current_app() = this;
    m_bootStep = [this](const std::string&) {
        qor::set_boot_language(m_nLanguage == 1 ? 'F' : m_nLanguage == 0 ? 'E' : ' ');
        const int status = BootCoreDefault(ProgramFolder(), DataFolder());
        // The boot takes the language its language file names; the core's
        // texts (the reports, their lists) follow the program's language.
        if (status != 0 && (m_nLanguage == 0 || m_nLanguage == 1) && qor::DEVICE.IODFLT(6) != m_nLanguage) {
            std::string why;
            if (!qor::use_language(m_nLanguage == 1 ? 'F' : 'E', why)) qor::WINMSG(" boot: " + why);
        }
        return status;
    };
    m_weatherDirectoryStep = [] {
        rt::int32 status = 0;
        qor::WTHAND(11, status);  // its status is not examined
    };
    // A new house record takes the default weather region and location of
    // the settings in force.
    set_default_weather_step([this] { return DefaultWeather{m_nDefRegion, m_nDefCity}; });
    m_preferStep = [] { qor::PREFER(); };
    m_configStep = [](int op) {
        rt::int32 status = 0;
        qor::CONFIG(op, status);  // its status is not examined
    };
}
CRuvovarApp::~CRuvovarApp() {
    rt::set_files_in_use_step(nullptr);
    CSplashWnd::Reset();
    // The documents go before the frames that show them.
    GetDocManager()->CloseAllDocuments();
    m_pMainWnd = nullptr;
    m_mainFrame.reset();
    if (m_occManager && ControlContainer() == m_occManager.get()) EnableControlContainer(nullptr);
    if (current_app() == this) {
        current_app() = nullptr;
        reset_default_weather_step();
    }
}

void CRuvovarApp::SetFolders(const std::string& programFolder, const std::string& dataFolder) {
    m_strProgramFolder = with_separator(programFolder);
    m_strDataFolder = with_separator(dataFolder);
}

std::string CRuvovarApp::ProfilePath() const { return m_strDataFolder + rt::settings_file_name(rt::SettingsFile::profile); }

// ------------------------------------------------------------ unit conversion
// The model holds the one factor table; it answers 255 for "no direction",
// the application -1.
int CRuvovarApp::GetConversionDirection(int from, int to) const { return app::GetConversionDirection(from, to); }

double CRuvovarApp::UnitFactor(std::int16_t quantity, std::int16_t direction) const {
    return app::UnitFactor(quantity, direction);
}

float CRuvovarApp::ConvertUnit(std::int16_t quantity, std::int16_t direction, float value) const {
    return app::ConvertUnit(quantity, direction, value);
}

int CRuvovarApp::ConvertUnitInt(std::int16_t quantity, std::int16_t direction, int value) const {
    return app::ConvertUnitInt(quantity, direction, value);
}

// ------------------------------------------------------------ resource lists
std::string CRuvovarApp::GetListTextByKey(unsigned textsId, unsigned keysId, const std::string& key) const {
    const std::vector<std::string> texts = SplitList(dv::load_string(textsId));
    const std::vector<std::string> keys = SplitList(dv::load_string(keysId));
    std::size_t at = 0;
    for (std::size_t k = 0; k < keys.size(); ++k)
        if (keys[k] == key) at = k;
    return at < texts.size() ? texts[at] : std::string();
}

std::string CRuvovarApp::GetListText(unsigned textsId, unsigned keysId, int key) const {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d", key);
    return GetListTextByKey(textsId, keysId, buf);
}

std::string CRuvovarApp::GetStringPart(unsigned id, int index) const {
    const std::vector<std::string> parts = SplitList(dv::load_string(id));
    return index >= 0 && std::size_t(index) < parts.size() ? parts[std::size_t(index)] : std::string();
}

// ------------------------------------------------------------ language
const char* CRuvovarApp::LanguageLibraryName(int language) {
    return language == 0 ? "QORENG.DLL" : language == 1 ? "QORFRN.DLL" : "";
}

void CRuvovarApp::CloseDocumentsForLanguage() {
    dv::CDocManager* m = GetDocManager();
    m->SaveAllModified();
    m->CloseAllDocuments();
}

void CRuvovarApp::LoadLanguageDll() {
    if (m_nLanguage != 0 && m_nLanguage != 1) return;
    const std::string name = LanguageLibraryName(m_nLanguage);
    m_strHelpFilePath = m_strProgramFolder + (m_nLanguage == 0 ? "RUVOVAR.hlp" : "RUVOVARf.hlp");
    qor::DEVICE.IODFLT(6) = m_nLanguage;
    if (m_bCoreBooted) {
        if (m_preferStep) m_preferStep();
        if (m_configStep) m_configStep(1);
    }
    if (name != m_strLanguageDll) {
        CloseDocumentsForLanguage();
        // The resource bundles of the languages stand for the two language
        // libraries: the bundle of this language becomes the one in force.
        const dv::Language lang = m_nLanguage == 1 ? dv::French : dv::English;
        if (dv::has_language_resources(lang)) {
            dv::set_language(lang);
            m_strLanguageDll = name;
            if (CMainFrame* f = GetMainFrame()) {
                if (const auto* m = dv::find_menu(128)) f->m_menu = *m;
                f->ShowLanguageTexts();
                f->Invalidate();
            }
        } else {
            // The message in the language still in force; its English
            // when no resources are loaded at all.
            host::message_box(dv::load_string_or(7645, "Couldn't load the language DLL."),
                              dv::load_string(dv::IDS_APP_TITLE), host::Buttons::Ok, host::Icon::Exclamation);
            m_strLanguageDll.clear();
        }
    }
    // Context-sensitive help set-up, with the help file path.
    ++m_nHelpSetups;
    m_strHelpSetupPath = m_strHelpFilePath;
}

// ------------------------------------------------------------ settings
void CRuvovarApp::LoadSettings() {
    Profile p;
    p.load(ProfilePath());
    const Reader r{p};
    const std::string& pf = m_strProgramFolder;
    const char* R = "RUVOVAR";

    m_strEconomicFile = r.path(R, "ECONOMIC_FILE", pf + "StdLibs\\econLib.eda");
    // The weather directory in the program's "Dat" folder, or the one the
    // program folder bundles beside its station files when "Dat" has none
    // (a default naming no file would fail every new house's weather).
    const std::string datWeather = pf + "Dat\\Wth910.dir";
    m_strWeatherFile = r.path(R, "WEATHER_FILE",
                             rt::file_exists(datWeather) || !rt::file_exists(pf + "WTH910.Dir") ? datWeather
                                                                                              : pf + "WTH910.Dir");
    m_strFuelCostFile = r.path(R, "FUELCOST_FILE", pf + "StdLibs\\fuelLib.flc");
    m_strCodeLibFile = r.path(R, "CODELIB_FILE", pf + "StdLibs\\codeLib.cod");
    r.yes_no(R, "REPTEXT_FLAG", "N", m_bReportTextFlag, false);
    m_fMarginLeft = r.integer(R, "MARGIN_L", 25) / 100.0f;
    m_fMarginTop = r.integer(R, "MARGIN_T", 30) / 100.0f;
    m_fMarginRight = r.integer(R, "MARGIN_R", 25) / 100.0f;
    m_fMarginBottom = r.integer(R, "MARGIN_B", 30) / 100.0f;
    r.yes_no(R, "SAVE_DOC", "N", m_bSaveDoc, true);
    r.yes_no(R, "CALC_DOC", "Y", m_bCalcDoc, true);
    r.yes_no(R, "MAX_WINDS", "Y", m_bMaxWinds, true);
    r.yes_no(R, "SHOW_CODES", "Y", m_bShowCodes, true);
    r.yes_no(R, "MAX_APP", "Y", m_bMaxApp, true);
    r.yes_no(R, "USE_WIZARD", "N", m_bUseWizard, true);
    // Without a language saved the windows take the environment's (as the
    // command line does), and none is saved until the user picks one.
    const std::string lang = r.str(R, "LANGUAGE", "");
    if (lang == "E") m_nLanguage = 0;
    if (lang == "F") m_nLanguage = 1;
    if (lang.empty()) {
        const int env = dv::environment_language();
        m_nLanguage = env == dv::French ? 1 : 0;
        m_nSettingsLanguage = kNoSavedLanguage;
    } else if (m_nSettingsLanguage == kNoSavedLanguage) {
        m_nSettingsLanguage = -1;
    }
    // Read after the language: its default follows the language just read.
    m_strReportTextFile =
        r.path(R, "REPTEXT_FILE", pf + (m_nLanguage == 1 ? "StdLibs\\RapportTexte.rpl" : "StdLibs\\ReportText.rpl"));
    const std::string units = r.str(R, "UNITS", "M");
    if (units == "M") m_nUnits = 0;
    if (units == "I") m_nUnits = 1;
    if (units == "U") m_nUnits = 2;
    const std::string rep = r.str(R, "REP_UNITS", "M");
    if (rep == "M") m_nReportUnits = 0;
    if (rep == "I") m_nReportUnits = 1;
    if (rep == "U") m_nReportUnits = 2;
    if (rep == "S") m_nReportUnits = 3;
    for (int k = 0; k < 11; ++k)
        m_nComparisonReport[k] =
            static_cast<std::int16_t>(r.integer(R, ("COMPARISON_REPORT_" + num(k)).c_str(), 1));
    m_nOpenSaveDirectory = r.str(R, "OPENSAVE_DIRECTORY", "LASTUSED") == "LASTUSED" ? 0 : 1;
    // Houses are opened from and saved to the user's data folder at first:
    // the program folder is read-only.
    m_strDefDirectory = r.path(R, "DEF_DIRECTORY", m_strDataFolder);
    m_nAstWarningFlag = r.integer(R, "ASTWARNINGFLAG", 1);
    // The core's report units follow the setting.
    qor::DEVICE.IODFLT(4) = m_nReportUnits + 1;

    m_nSepSummary = r.integer("SEPARATORS", "SUMMARY", 110);
    m_nSepHierarchyWidth = r.integer("SEPARATORS", "HIERARCHY_WIDTH", 160);
    m_nSepHierarchyHeight = r.integer("SEPARATORS", "HIERARCHY_HEIGHT", 600);
    for (int k = 0; k < kWindowKindCount; ++k) {
        m_nWinX[k] = r.integer("WIN_XPOS", kWindowKinds[k], 5);
        m_nWinY[k] = r.integer("WIN_YPOS", kWindowKinds[k], 25);
        m_nWinWidth[k] = r.integer("WIN_WIDTH", kWindowKinds[k], k == 0 ? 730 : 750);
        m_nWinHeight[k] = r.integer("WIN_HEIGHT", kWindowKinds[k], k == 0 ? 420 : 510);
    }
    m_nAppX = r.integer("APPWINDOW", "X_POS", 15);
    m_nAppY = r.integer("APPWINDOW", "Y_POS", 20);
    m_nAppWidth = r.integer("APPWINDOW", "WIDTH", 750);
    m_nAppHeight = r.integer("APPWINDOW", "HEIGHT", 530);
    m_nExportDelimiter = r.integer("EXP_DELIM", "EXPORT", 0);

    Wizard& w = m_wizard;
    w.region = r.integer("WIZARD1", "REGION", 1);
    w.city = r.integer("WIZARD1", "CITY", 1);
    w.cityName = r.str("WIZARD1", "CITYNAME", "Toronto");
    w.orientation = r.integer("WIZARD1", "ORIENTATION", 1);
    w.yearBuilt = r.integer("WIZARD1", "YEARBUILT", 2001);
    w.projectName = r.str("WIZARD1", "PROJECTNAME", "WizHouse");
    w.appMode = r.integer("WIZARD1", "APPMODE", 1);
    w.houseType = r.integer("WIZARD2", "HOUSETYPE", 1);
    w.planShape = r.integer("WIZARD2", "PLANSHAPE", 1);
    w.glassAlloc = r.integer("WIZARD2", "GLASSALLOC", 1);
    w.units = r.integer("WIZARD2", "UNITS", 0);
    w.dimensionType = r.integer("WIZARD2", "DIMENSIONTYPE", 0);
    w.width = r.real("WIZARD2", "WIDTH", 10);
    w.depth = r.real("WIZARD2", "DEPTH", 10);
    w.perimeter = r.real("WIZARD2", "PERIMETER", 0);
    w.area = r.real("WIZARD2", "AREA", 0);
    w.garageType = r.integer("WIZARD3", "GARAGETYPE", 0);
    w.garageLocation = r.integer("WIZARD3", "GARAGELOCATION", 1);
    w.garageAttachment = r.integer("WIZARD3", "GARAGEATTACHMENT", 1);
    w.garageWidth = r.real("WIZARD3", "GARAGEWIDTH", 0);
    w.garageDepth = r.real("WIZARD3", "GARAGEDEPTH", 0);
    w.attachWidth = r.real("WIZARD3", "ATTACHWIDTH", 0);
    w.attachDepth = r.real("WIZARD3", "ATTACHDEPTH", 0);
    w.occupants = r.integer("WIZARD4", "OCCUPANTS", 4);
    w.houseAttachment = r.integer("WIZARD4", "HOUSEATTACHMENT", 1);
    w.foundation = r.integer("WIZARD4", "FOUNDATION", 1);
    w.hasPonyWalls = r.integer("WIZARD4", "HASPONYWALLS", 0);
    w.ceiling = r.integer("WIZARD4", "CEILING", 1);
    w.rules = r.integer("WIZARD4", "RULES", 1);
    w.heatingFuel = r.integer("WIZARD5", "HEATINGFUEL", 2);
    w.heatType = r.integer("WIZARD5", "HEATTYPE", 3);
    w.dhwFuel = r.integer("WIZARD5", "DHWFUEL", 2);
    w.dhwType = r.integer("WIZARD5", "DHWTYPE", 1);
    w.coolingType = r.integer("WIZARD5", "COOLINGTYPE", 4);
    w.ventilationType = r.integer("WIZARD5", "VENTILATIONTYPE", 2);

    r.yes_no("ENUPGRADES", "SHOW_ENUPGR", "N", m_bShowEnUpgrades, false);
    m_nEnUpgradePaneHeight = r.integer("ENUPGRADES", "PANE_HEIGHT", 150);
    for (int k = 0; k < 17; ++k)
        m_nHouseReportSection[k] =
            static_cast<std::int16_t>(r.integer("SELHOUSEREPORT", ("SECTION_" + num(k)).c_str(), 1));
    m_nDefRegion = r.integer(R, "DEF_REGION", 1);
    m_nDefCity = r.integer(R, "DEF_CITY", 1);
    for (int k = 0; k < kUserInfoCount; ++k) m_strUserInfo[k] = r.str("USER_INFO", kUserInfoKeys[k], "");

    // What each key held: a later save writes only the keys changed since.
    m_settingsAsRead.clear();
    PutSettings([&](const std::string& section, const std::string& key, const std::string& value) {
        const std::string* there = p.find(section, key);
        m_settingsAsRead[setting_name(section, key)] = there ? *there : value;
    });
}

void CRuvovarApp::PutSettings(
    const std::function<void(const std::string&, const std::string&, const std::string&)>& put) const {
    const char* R = "RUVOVAR";
    // File names in one form: a native path takes "/" only.
    put(R, "ECONOMIC_FILE", rt::native_separators(m_strEconomicFile));
    put(R, "WEATHER_FILE", rt::native_separators(m_strWeatherFile));
    put(R, "FUELCOST_FILE", rt::native_separators(m_strFuelCostFile));
    put(R, "CODELIB_FILE", rt::native_separators(m_strCodeLibFile));
    put(R, "REPTEXT_FLAG", yn(m_bReportTextFlag));
    put(R, "MARGIN_L", trunc_real(m_fMarginLeft * 100.0f));
    put(R, "MARGIN_T", trunc_real(m_fMarginTop * 100.0f));
    put(R, "MARGIN_R", trunc_real(m_fMarginRight * 100.0f));
    put(R, "MARGIN_B", trunc_real(m_fMarginBottom * 100.0f));
    put(R, "SAVE_DOC", yn(m_bSaveDoc));
    put(R, "CALC_DOC", yn(m_bCalcDoc));
    put(R, "MAX_WINDS", yn(m_bMaxWinds));
    put(R, "SHOW_CODES", yn(m_bShowCodes));
    put(R, "MAX_APP", yn(m_bMaxApp));
    put(R, "USE_WIZARD", yn(m_bUseWizard));
    // A language the start chose for its run is not saved as the setting.
    const int language = m_nSettingsLanguage >= 0 ? m_nSettingsLanguage : m_nLanguage;
    if (m_nSettingsLanguage != kNoSavedLanguage && (language == 0 || language == 1))
        put(R, "LANGUAGE", language == 0 ? "E" : "F");
    put(R, "REPTEXT_FILE", rt::native_separators(m_strReportTextFile));
    if (m_nUnits >= 0 && m_nUnits <= 2) put(R, "UNITS", std::string(1, "MIU"[m_nUnits]));
    if (m_nReportUnits >= 0 && m_nReportUnits <= 3) put(R, "REP_UNITS", std::string(1, "MIUS"[m_nReportUnits]));
    for (int k = 0; k < 11; ++k) put(R, "COMPARISON_REPORT_" + num(k), num(m_nComparisonReport[k]));
    put(R, "OPENSAVE_DIRECTORY", m_nOpenSaveDirectory == 0 ? "LASTUSED" : "SPECIFIED");
    put(R, "DEF_DIRECTORY", rt::native_separators(m_strDefDirectory));
    put(R, "ASTWARNINGFLAG", num(m_nAstWarningFlag));
    put(R, "DEF_REGION", num(m_nDefRegion));
    put(R, "DEF_CITY", num(m_nDefCity));

    put("SEPARATORS", "SUMMARY", num(m_nSepSummary));
    put("SEPARATORS", "HIERARCHY_WIDTH", num(m_nSepHierarchyWidth));
    put("SEPARATORS", "HIERARCHY_HEIGHT", num(m_nSepHierarchyHeight));
    for (int k = 0; k < kWindowKindCount; ++k) {
        put("WIN_XPOS", kWindowKinds[k], num(m_nWinX[k]));
        put("WIN_YPOS", kWindowKinds[k], num(m_nWinY[k]));
        put("WIN_WIDTH", kWindowKinds[k], num(m_nWinWidth[k]));
        put("WIN_HEIGHT", kWindowKinds[k], num(m_nWinHeight[k]));
    }
    put("APPWINDOW", "X_POS", num(m_nAppX));
    put("APPWINDOW", "Y_POS", num(m_nAppY));
    put("APPWINDOW", "WIDTH", num(m_nAppWidth));
    put("APPWINDOW", "HEIGHT", num(m_nAppHeight));
    put("EXP_DELIM", "EXPORT", num(m_nExportDelimiter));

    const Wizard& w = m_wizard;
    put("WIZARD1", "REGION", num(w.region));
    put("WIZARD1", "CITY", num(w.city));
    put("WIZARD1", "CITYNAME", w.cityName);
    put("WIZARD1", "ORIENTATION", num(w.orientation));
    put("WIZARD1", "YEARBUILT", num(w.yearBuilt));
    put("WIZARD1", "PROJECTNAME", w.projectName);
    put("WIZARD1", "APPMODE", num(w.appMode));
    put("WIZARD2", "HOUSETYPE", num(w.houseType));
    put("WIZARD2", "PLANSHAPE", num(w.planShape));
    put("WIZARD2", "GLASSALLOC", num(w.glassAlloc));
    put("WIZARD2", "UNITS", num(w.units));
    put("WIZARD2", "DIMENSIONTYPE", num(w.dimensionType));
    put("WIZARD2", "WIDTH", trunc_real(w.width));
    put("WIZARD2", "DEPTH", trunc_real(w.depth));
    put("WIZARD2", "PERIMETER", trunc_real(w.perimeter));
    put("WIZARD2", "AREA", trunc_real(w.area));
    put("WIZARD3", "GARAGETYPE", num(w.garageType));
    put("WIZARD3", "GARAGELOCATION", num(w.garageLocation));
    put("WIZARD3", "GARAGEATTACHMENT", num(w.garageAttachment));
    put("WIZARD3", "GARAGEWIDTH", trunc_real(w.garageWidth));
    put("WIZARD3", "GARAGEDEPTH", trunc_real(w.garageDepth));
    put("WIZARD3", "ATTACHWIDTH", trunc_real(w.attachWidth));
    put("WIZARD3", "ATTACHDEPTH", trunc_real(w.attachDepth));
    put("WIZARD4", "OCCUPANTS", num(w.occupants));
    put("WIZARD4", "HOUSEATTACHMENT", num(w.houseAttachment));
    put("WIZARD4", "FOUNDATION", num(w.foundation));
    put("WIZARD4", "HASPONYWALLS", num(w.hasPonyWalls));
    put("WIZARD4", "CEILING", num(w.ceiling));
    put("WIZARD4", "RULES", num(w.rules));
    put("WIZARD5", "HEATINGFUEL", num(w.heatingFuel));
    put("WIZARD5", "HEATTYPE", num(w.heatType));
    put("WIZARD5", "DHWFUEL", num(w.dhwFuel));
    put("WIZARD5", "DHWTYPE", num(w.dhwType));
    put("WIZARD5", "COOLINGTYPE", num(w.coolingType));
    put("WIZARD5", "VENTILATIONTYPE", num(w.ventilationType));

    put("ENUPGRADES", "SHOW_ENUPGR", yn(m_bShowEnUpgrades));
    put("ENUPGRADES", "PANE_HEIGHT", num(m_nEnUpgradePaneHeight));
    for (int k = 0; k < 17; ++k) put("SELHOUSEREPORT", "SECTION_" + num(k), num(m_nHouseReportSection[k]));
    for (int k = 0; k < kUserInfoCount; ++k) put("USER_INFO", kUserInfoKeys[k], m_strUserInfo[k]);
}

bool CRuvovarApp::SaveSettings() {
    m_strSettingsError.clear();
    const std::string path = ProfilePath();
    std::vector<std::array<std::string, 3>> mine;
    PutSettings([&](const std::string& section, const std::string& key, const std::string& value) {
        mine.push_back({section, key, value});
    });
    // Into the file as it is now: a key this program did not change keeps
    // what another program saved meanwhile; keys this program does not
    // write (the recent-file list) are kept.
    const bool ok = change_profile(path, [&](Profile& p) {
        for (const auto& [section, key, value] : mine) {
            const auto read = m_settingsAsRead.find(setting_name(section, key));
            if (!p.find(section, key) || read == m_settingsAsRead.end() || read->second != value)
                p.set(section, key, value);
        }
        return true;
    });
    if (!ok) {
        m_strSettingsError = "The settings could not be written to " + path + ".";
        return false;
    }
    for (const auto& [section, key, value] : mine) m_settingsAsRead[setting_name(section, key)] = value;
    return true;
}

}  // namespace app

namespace app {

std::string CRuvovarApp::GetProfileString(const std::string& section, const std::string& key,
                                          const std::string& def) const {
    Profile p;
    p.load(ProfilePath());
    const std::string* v = p.find(section, key);
    return v ? *v : def;
}

int CRuvovarApp::GetProfileInt(const std::string& section, const std::string& key, int def) const {
    Profile p;
    p.load(ProfilePath());
    const std::string* v = p.find(section, key);
    return v ? static_cast<int>(std::strtol(v->c_str(), nullptr, 10)) : def;
}

bool CRuvovarApp::WriteProfileString(const std::string& section, const std::string& key, const std::string& value) {
    return change_profile(ProfilePath(), [&](Profile& p) { return p.set(section, key, value); });
}

bool CRuvovarApp::WriteProfileInt(const std::string& section, const std::string& key, int value) {
    return WriteProfileString(section, key, std::to_string(value));
}

}  // namespace app
