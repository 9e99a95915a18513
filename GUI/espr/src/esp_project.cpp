#include "rt/std_common.h"

#include "espr/esp_project.h"

#include "espr/esp_export.h"
#include "rt/files.h"
#include "espr/esp_files.h"
#include "espr/esp_message_log.h"

#include <sys/stat.h>

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>

namespace espr {

namespace fs = std::filesystem;

namespace {
std::function<EspDate()>& today_slot() {
    static std::function<EspDate()> f;
    return f;
}
// Day of the week, 0 Monday to 6 Sunday (Gregorian calendar).
int weekday(int y, int m, int d) {
    static const int t[12] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    if (m < 3) y -= 1;
    const int sunday0 = (y + y / 4 - y / 100 + y / 400 + t[(m - 1) % 12] + d) % 7;  // 0 Sunday
    return (sunday0 + 6) % 7;
}
}  // namespace

void set_today(std::function<EspDate()> f) { today_slot() = std::move(f); }

EspDate today() {
    if (today_slot()) return today_slot()();
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
}

std::string EspProject::MakeDateStamp(const EspDate& d) {
    static const char* kDays[7] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
    static const char* kMonths[12] = {"January", "February", "March",     "April",   "May",      "June",
                                      "July",    "August",   "September", "October", "November", "December"};
    const int m = d.month >= 1 && d.month <= 12 ? d.month : 1;
    char buf[96];
    std::snprintf(buf, sizeof buf, "%s, %d of %s %d %d:%d:%d", kDays[weekday(d.year, m, d.day)], d.day,
                  kMonths[m - 1], d.year, 0, 0, 0);
    return buf;
}

EspProject::EspProject(std::string esprFolder, std::string installation)
    : esprFolder_(std::move(esprFolder)), installation_(std::move(installation)) {
    EspComponent::ResetZoneIndices();
    // The writes of this export alone decide whether it succeeded.
    EspResetWriteFailures();
    if (!esprFolder_.empty() && esprFolder_.back() != '/') esprFolder_ += '/';
    names().TraceFlag = true;
    model.DateStamp = MakeDateStamp(today());
}

EspProject::~EspProject() {
    // The log never outlives the export, whichever way it ended; a model
    // that was not finished goes.
    EspCloseLog();
    if (!stage_.empty()) {
        EspSetStage("");
        std::error_code ec;
        fs::remove_all(stage_, ec);
    }
}

std::string EspProject::RootFromTitle(const std::string& title) {
    const std::size_t dot = title.rfind('.');
    if (dot != std::string::npos && dot > 0) return title.substr(0, dot);
    const std::size_t comma = title.rfind(',');
    if (comma != std::string::npos && comma > 0) return title.substr(0, comma);
    return title;
}

std::string EspProject::SafeRootName(const std::string& root) {
    std::string s;
    for (unsigned char c : root) {
        const bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
                          c == '.' || c == '-';
        s += keep ? static_cast<char>(c) : '_';
    }
    if (s.find_first_not_of('.') == std::string::npos) {
        // Empty, "." or "..": no folder of that name may be made.
        for (char& c : s) c = '_';
        if (s.empty()) s = "house";
    }
    // A name kept as it is may be neither a folder every model shares
    // (beside the models in the user folder, in any case: some systems
    // take "Climate" for "climate") nor a name that looks marked as below
    // ("house_1-ce2202b0" is the folder of "house 1").
    auto lower = [](std::string t) {
        for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return t;
    };
    auto looks_marked = [](const std::string& t) {
        if (t.size() < 9 || t[t.size() - 9] != '-') return false;
        for (std::size_t i = t.size() - 8; i < t.size(); ++i)
            if (!std::isxdigit(static_cast<unsigned char>(t[i]))) return false;
        return true;
    };
    const std::string low = lower(s);
    const bool shared = low == "databases" || low == "climate" || low == lower(kElecLoadsFolderName);
    if (s == root && s.size() <= 64 && !shared && !looks_marked(s)) return s;
    // A name changed to be a folder's ("house 1", "Pré", a long one cut)
    // ends in a mark of the name it was made from, so that distinct houses
    // never share one model folder ("house 1" against "house_1"), nor a
    // model a shared folder.
    std::uint32_t h = 2166136261u;  // FNV-1a
    for (unsigned char c : root) h = (h ^ c) * 16777619u;
    char mark[10];
    std::snprintf(mark, sizeof mark, "-%08x", static_cast<unsigned>(h));
    if (s.size() > 64 - 9) s.resize(64 - 9);
    return s + mark;
}

void EspProject::SetError(const std::string& text) {
    // At most 107 bytes: a longer text keeps its start (what failed) and
    // its end (the reason), cut between whole letters.
    if (text.size() <= 107) {
        error_ = text;
        return;
    }
    std::size_t head = 50, tail = text.size() - 54;
    while (head > 0 && (static_cast<unsigned char>(text[head]) & 0xC0) == 0x80) --head;
    while (tail < text.size() && (static_cast<unsigned char>(text[tail]) & 0xC0) == 0x80) ++tail;
    error_ = text.substr(0, head) + "..." + text.substr(tail);
}

void EspProject::SetHouseName(const std::string& title) {
    EspNames& n = names();
    n.RootName = SafeRootName(RootFromTitle(title));
    n.ProjectFolderName = n.RootName + "/";
    n.BaseFolderName = std::string(kUserFolderName) + "/";
}

bool EspProject::CreateProject(const std::string& title) {
    if (esprFolder_.empty()) {
        SetError(EsprText(33275, {}));
        return false;
    }
    SetHouseName(title);
    return SetupPaths();
}

bool EspProject::SetupPaths() {
    EspNames& n = names();
    n.BaseFolder = esprFolder_ + n.BaseFolderName;
    n.ProjectFolder = n.BaseFolder + n.ProjectFolderName;
    model.SetRootName(n.RootName);
    model.SetBuildingDescription(n.RootName);
    cfgFolder_ = n.ProjectFolder + kCfgFolderName;
    model.SetPaths();
    return CreateFolders();
}

bool EspProject::CreateFolder(const std::string& path) {
    std::error_code ec;
    if (!fs::exists(path, ec)) fs::create_directory(path, ec);
    return fs::is_directory(path, ec);
}

bool EspProject::EnsureUserFolder() {
    // A models folder that is a link into the system's trees is not written.
    if (rt::output_folder_refused(names().BaseFolder)) {
        SetError(EsprText(33276, {names().BaseFolder}) + ": " + rt::resolved_path(names().BaseFolder) +
                 " is a folder of the system's");
        return false;
    }
    std::error_code ec;
    fs::create_directories(names().BaseFolder, ec);
    if (!fs::is_directory(names().BaseFolder, ec)) {
        SetError(EsprText(33276, {names().BaseFolder}) + (ec ? ": " + ec.message() : std::string()));
        return false;
    }
    return true;
}

bool EspProject::EnsureProjectFolder() {
    // The project folder is made only when the model is finished; what is
    // there under its name must be a folder the finished model can replace.
    const std::string p = names().ProjectFolder.substr(0, names().ProjectFolder.size() - 1);
    std::error_code ec;
    const fs::file_status st = fs::symlink_status(p, ec);
    if (fs::exists(st) && !fs::is_directory(st)) {
        SetError(EsprText(33276, {p}) + (ec ? ": " + rt::reason_text(ec.value()) : std::string()));
        return false;
    }
    return true;
}

bool EspProject::EnsureSharedFolders() {
    // The configuration names the shared databases and climate files two
    // levels above the cfg folder, and the electrical loads beside them: a
    // model whose shared folder cannot be made names a folder that is not
    // there, and is not written (the folder and the reason told).
    for (const char* name : {"databases", "climate", kElecLoadsFolderName}) {
        const std::string folder = names().BaseFolder + name;
        std::error_code ec;
        errno = 0;
        if (::mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST) {
            SetError(EsprText(33276, {folder}) + ": " + rt::reason_text(errno));
            return false;
        }
        if (!fs::is_directory(folder, ec)) {
            SetError(EsprText(33276, {folder}) + ": " + rt::reason_text(ENOTDIR));
            return false;
        }
        const fs::path source = installation_.empty() ? fs::path() : fs::path(installation_) / name;
        bool filled = false;
        if (!source.empty() && fs::is_directory(source, ec)) {
            for (const auto& e : fs::directory_iterator(source, ec)) {
                if (!e.is_regular_file(ec)) continue;
                const fs::path target = fs::path(folder) / e.path().filename();
                // A name already there (a link among them) is kept as it is.
                if (!fs::exists(fs::symlink_status(target, ec))) EspCopyFile(e.path().string(), target.string());
                filled = true;
            }
        }
        if (!filled) {
            const std::string note = folder + "/README.txt";
            if (!fs::exists(fs::symlink_status(note, ec))) {
                if (std::FILE* f = EspOpenForWrite(note)) {
                    std::fprintf(f,
                                 "This folder holds the ESP-r %s files the exported models name.\n"
                                 "Copy them from an ESP-r installation, or set the installation in the\n"
                                 "program's ESP-r settings so that the next export copies them here.\n",
                                 name);
                    EspCloseWritten(f);
                }
            }
        }
    }
    return true;
}

bool EspProject::CreateFolders() {
    EspNames& n = names();
    // A link on the way (the project folder, the user folder) never takes
    // the model into the program folder.
    for (const std::string& protectedFolder : {ProgramFolder(), rt::protected_folder()}) {
        if (protectedFolder.empty()) continue;
        for (const std::string& folder : {n.BaseFolder, n.ProjectFolder}) {
            if (!rt::path_inside(folder, protectedFolder)) continue;
            SetError(EsprText(33262, {folder}));
            logOpen_ = false;
            n.TraceFlag = false;
            return false;
        }
    }
    if (!EnsureUserFolder() || !EnsureProjectFolder()) {
        logOpen_ = false;
        n.TraceFlag = false;
        return false;
    }
    // The model is written into a folder of its own beside the project
    // folder and takes the project folder's place whole when finished
    // (FinishProject): an export stopped half-way leaves the previous model
    // as it was, never some files of each.
    finalFolder_ = n.ProjectFolder;
    stage_ = rt::make_temporary_folder_beside(finalFolder_.substr(0, finalFolder_.size() - 1));
    if (stage_.empty()) {
        SetError(EsprText(33276, {finalFolder_}) + ": " + rt::reason_text(errno));
        logOpen_ = false;
        n.TraceFlag = false;
        return false;
    }
    EspSetStage(stage_, finalFolder_);
    n.ProjectFolder = stage_ + "/";
    cfgFolder_ = n.ProjectFolder + kCfgFolderName;
    model.SetPaths();
    if (!EnsureSharedFolders()) {
        logOpen_ = false;
        n.TraceFlag = false;
        return false;
    }
    // Every folder of the model is made, or the export stops here with the
    // folder and the reason (the model there before is kept).
    for (const char* sub : {kCfgFolderName, "aim/", "ctl/", "bsm/", "rad/", "hvac/", "mvnt/", kZonesFolderName,
                            "nets/"}) {
        const std::string folder = n.ProjectFolder + sub;
        if (::mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST) {
            SetError(EsprText(33276, {folder}) + ": " + rt::reason_text(errno));
            logOpen_ = false;
            n.TraceFlag = false;
            return false;
        }
    }
    EspCloseLog();
    errno = 0;
    n.LogFile = EspOpenForWrite(n.LogFilePath);
    if (!n.LogFile) {
        const int err = errno != 0 ? errno : EIO;
        logOpen_ = false;
        SetError(EsprText(33278, {n.LogFilePath}) + ": " + rt::reason_text(err));
        return false;
    }
    logOpen_ = true;
    EspLog("Current Directory:%s\n", esprFolder_.c_str());
    EspLog("%s\n", model.DateStamp.c_str());
    EspLog("All Directorys for project %s created\n", n.RootName.c_str());
    return true;
}

bool EspProject::FinishProject() {
    if (stage_.empty()) return true;
    // The log is in the model's cfg folder: it is complete before the
    // model takes its place.
    EspCloseLog();
    const std::string target = finalFolder_.substr(0, finalFolder_.size() - 1);
    std::string why;
    // The files name where they were written (their headings, the log):
    // they name the project folder the model is put in.
    std::error_code ec;
    // The folder entered last: the one whose listing failed, when one does.
    std::string listed = stage_;
    for (fs::recursive_directory_iterator it(stage_, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) {
            if (it->is_directory(ec)) listed = it->path().string();
            continue;
        }
        std::string text;
        if (!rt::read_regular_file(it->path().string(), std::size_t(64) << 20, text, &why)) break;
        bool named = false;
        for (std::size_t at = text.find(stage_); at != std::string::npos; at = text.find(stage_, at + target.size())) {
            text.replace(at, stage_.size(), target);
            named = true;
        }
        if (!named) continue;
        // (A failure names the file where the model goes.)
        std::FILE* out = std::fopen(it->path().c_str(), "wbe");
        const bool written = out && std::fwrite(text.data(), 1, text.size(), out) == text.size();
        int err = written ? 0 : errno;
        if (out && std::fclose(out) != 0 && err == 0) err = errno;
        if (!written || err != 0) {
            why = "cannot write " + target + it->path().string().substr(stage_.size()) + ": " +
                  std::strerror(err != 0 ? err : EIO);
            break;
        }
    }
    // (A file is named where the model goes.)
    auto shown = [&](std::string text) {
        for (std::size_t at = text.find(stage_); at != std::string::npos; at = text.find(stage_, at + target.size()))
            text.replace(at, stage_.size(), target);
        return text;
    };
    if (!why.empty() || ec) {
        // (Whole: it names the file, or the folder that could not be listed.)
        error_ = why.empty() ? shown("cannot read the folder " + listed + ": " + rt::reason_text(ec.value())) : shown(why);
        return false;
    }
    // Every file of the model and its folders on the disk once, then the
    // model in place and the folder that holds it.
    // (The reason is kept whole: it names the file.)
    if (!EspFlushStage(stage_, &why) || !rt::replace_folder(stage_, target, &why)) {
        error_ = shown(why);
        return false;
    }
    EspSetStage("");
    stage_.clear();
    // The model is in place: the folder's new entry goes to the disk as
    // far as it can (a failure here leaves the new model, not the old).
    rt::sync_file(fs::path(target).parent_path().string(), true);
    EspNames& n = names();
    n.ProjectFolder = finalFolder_;
    cfgFolder_ = n.ProjectFolder + kCfgFolderName;
    model.SetPaths();
    return true;
}

void EspProject::WriteModel() {
    model.WriteCfg(names().TraceFlag);
    WriteEsprc(esprFolder_);
}

void EspProject::WriteEsprc(const std::string& folder) {
    std::FILE* f = EspOpenForWrite((folder + "ESPRC"));
    if (!f) return;
    static const char* kLines[] = {
        "*ESPRC\n",
        "# Local definitions for ESP-r system.\n",
        "#\n",
        "# Graphic print to device lw1: tag, label(<=20 char), command\n",
        "*gprn,Image dump,xgrabsc -W >/tmp/gprn.xwd\n",
        "# Text print: tag, label(<=20 char), file\n",
        "*tprn,Text dump,/tmp/tx_dump \n",
        "# Graphic dump window: tag, label(<=20 char), command\n",
        "*gxwd,Window dump,xwd -out /tmp/gxwd.xwd\n",
        "# Active CAD packages: tag, label(<=20 char), executable(<=20 char)\n",
        "*cad,CAD package,xzip,ZIP\n",
        "# Image display: tag, image type(<=4 char), executable(<=20 char)\n",
        "*image_display,TIF,xv\n",
        "*image_display,XBMP,xv\n",
        "*image_display,GIF,xv\n",
        "*image_display,XWD,xwud -in \n",
        "# tutorial application\n",
        "#*tutorial_app\tTutorial\tnetscape  /usr/esru/www\training/esp-r_tutorial/Intro.html &\n",
        "*tutorial_app,Tutorial,c:/Program Files/Netscape/Communicator/Program/netscape.exe\n",
        "# User actions journal: <ON|OFF>\n",
        "#*journal\tOFF\n",
        "# Text editor: tag, label(<=20 char), executable(<=20 char)\n",
        "*editor,RAL editor,c:/WINNT/SYSTEM32/notepad.exe\n",
        "# Report generation tool: tag, label(<=20 char), executable(<=20 char)\n",
        "*report_gen,Reporting tool,xfs\n",
        "# Location of examplars: tag, label(<=20 char), file name(<=72 char)\n",
        "*exemplars,Exemplars,c:/usr/esru/esp-r/training/exemplars\n",
        "# Location of default databases: tag, label(<=20 char), file name(<=72 char)\n",
        "*db_defaults,Defaults,../default\n",
        "# Location of climate database list.\n",
        "*db_climates,climate list,../../climate/climatelist\n",
        "*end\n",
    };
    for (const char* line : kLines) std::fputs(line, f);
    EspCloseWritten(f);
}

bool EspProject::WriteRunScript() {
    const std::string path = cfgFolder_ + "runEspr.bat";
    std::FILE* f = EspOpenForWrite(path);
    if (!f) return false;
    std::fprintf(f, "cls\n..\\..\\..\\bps.exe -mode text -file %s.cfg -p def silent", names().RootName.c_str());
    EspCloseWritten(f);
    EspCloseLog();
    return true;
}

bool EspProject::WriteViewerScript() {
    const std::string path = cfgFolder_ + "runViewer.bat";
    std::FILE* f = EspOpenForWrite(path);
    if (!f) return false;
    std::fprintf(f, "cls\n");
    for (int i = 0; i < 3; ++i) std::fprintf(f, "cd ..\\\n");
    std::fprintf(f, "ZphViewer %s\n", names().RootName.c_str());
    std::fprintf(f, "cd user\ncd SolarDHW\ncd cfg\n");
    EspCloseWritten(f);
    EspCloseLog();
    return true;
}

}  // namespace espr
