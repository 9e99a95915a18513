// The private working folder of one command run: the copies of the houses a
// run calculates and the files the core writes beside them live there, never
// under a name of the user's; the finished outputs are renamed from there
// over their stable names in the user's data folder, so a reader always
// finds a whole file (the last run's), and the folder goes with everything
// in it when the run ends.  Folders of runs that were stopped (killed) are
// removed by the next run that makes one (the house document's working
// folders, the same kind).
#include <sys/stat.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "doc/house_commands.h"
#include "qor/blocks/all.h"
#include "qor/runs.h"
#include "qor/services.h"
#include "rt/paths.h"
#include "rt/files.h"

namespace cli {
namespace {
namespace fs = std::filesystem;
}  // namespace

SettingsKept::SettingsKept(const Context&) : held_(qor::settings_file_held()) {
    // The core saves its settings as it goes (a weather directory selected
    // on each house load): held here, the user's settings file is never
    // written with what this run set for itself, so nothing has to be put
    // back (a run killed meanwhile, or a full disk at the end, changes
    // nothing).
    qor::hold_settings_file(true);
}

SettingsKept::~SettingsKept() { qor::hold_settings_file(held_); }

WorkFolder::WorkFolder(const Context& ctx) : user_(ctx.user_data) {
    path_ = MakePrivateWorkFolder(user_, "work");
    if (path_.empty())
        say(text(40603, {user_, rt::reason_text(errno)}));
    else
        path_.pop_back();  // the separator
}

WorkFolder::~WorkFolder() {
    if (path_.empty()) return;
    std::error_code ec;
    fs::remove_all(path_, ec);
}

std::string WorkFolder::slot(int n) const {
    if (path_.empty()) return {};
    const fs::path p = fs::path(path_) / std::to_string(n);
    std::error_code ec;
    errno = 0;
    if (::mkdir(p.c_str(), 0777) != 0 && errno != EEXIST) {
        // Said with the reason: the run stops here.
        say(text(40603, {path_, rt::reason_text(errno)}));
        return {};
    }
    if (!fs::is_directory(p, ec)) {
        say(text(40603, {path_, rt::reason_text(ENOTDIR)}));
        return {};
    }
    return p.string();
}

std::string WorkFolder::copy_house(const std::string& given, int n, const std::string& stem) const {
    std::error_code ec;
    const std::string house = fs::absolute(given, ec).lexically_normal().string();
    if (!fs::is_regular_file(house, ec)) {
        say(text(40512, {house}));
        return {};
    }
    std::string ext = fs::path(house).extension().string();
    for (char& c : ext) c = char(std::tolower(static_cast<unsigned char>(c)));
    if (ext == ".hse") {
        say(text(40597, {house, given}));
        return {};
    }
    const std::string dir = slot(n);
    if (dir.empty()) return {};
    std::string name = stem.empty() ? fs::path(house).stem().string() : stem;
    if (stem.empty()) {
        // The core takes file names of at most 255 letters (in their stored
        // form): a long house name is cut for its copy, at a whole letter
        // (what the run writes is named after the house given).
        const std::size_t stored = rt::to_stored_path((fs::path(dir) / (name + ".hdf")).string()).size();
        if (stored > 255 && stored - 255 < name.size()) {
            name.resize(name.size() - (stored - 255));
            while (!name.empty() && (static_cast<unsigned char>(name.back()) & 0xC0) == 0x80) name.pop_back();
            if (!name.empty() && static_cast<unsigned char>(name.back()) >= 0xC0) name.pop_back();
        }
    }
    const fs::path target = fs::path(dir) / (name + ".hdf");
    ec = rt::copy_file_whole(house, target.string());  // never a cut copy
    if (ec) {
        say(text(40604, {house, ec.message()}));
        fs::remove(target, ec);
        return {};
    }
    return target.string();
}

bool WorkFolder::deliver(const std::string& made, const std::string& target) const {
    std::error_code ec;
    if (!fs::is_regular_file(made, ec)) {
        say(text(40605, {fs::path(target).filename().string()}));
        return false;
    }
    const std::string why = rt::save_target_problem(target, rt::protected_folder());
    if (!why.empty()) {
        say(text(40596, {why}));
        return false;
    }
    // Renamed over the target with its bytes flushed before and the
    // folder's entry after, as every file the program saves.
    if (!rt::replace_file(made, target)) {
        say(text(40606, {target, rt::reason_text(errno)}));
        return false;
    }
    return true;
}

std::vector<std::string> home_report_files(const Context& ctx, const WorkFolder& work, int mode,
                                           const std::string& house, const std::string& upgraded,
                                           const std::string& into) {
    using namespace qor;
    install_runs_steps();
    PFILE1.FILELIST(1).blank();
    PFILE1.FILELIST(2).blank();
    const std::string given[2] = {house, upgraded};
    std::string stems[2];
    const int n = upgraded.empty() ? 1 : 2;
    for (int d = 0; d < n; ++d) {
        const std::string copy = work.copy_house(given[d], d + 1);
        if (copy.empty()) return {};
        PFILE1.FILELIST(d + 1) = rt::to_stored_path(copy);
        stems[d] = fs::path(copy).stem().string();
    }
    // A report run's files stay in its working folder and go with it.
    const std::string folder = into.empty() ? work.path() : into;
    set_home_report_folder(rt::to_stored_path(folder));
    rt::int32 status = 0;
    HOMRPT(rt::int32(mode), status);
    set_home_report_folder("");
    if (status != 1) {
        say(text(40607, {house}));
        return {};
    }
    std::vector<std::string> written;
    const bool same = n == 2 && stems[0] == stems[1];
    for (int d = 0; d < n; ++d)
        written.push_back(
            (fs::path(folder) / (stems[d] + (same ? (d == 0 ? "-B.Txt" : "-U.Txt") : ".Txt"))).string());
    return written;
}

std::string home_report_of(const Context& ctx, const WorkFolder& work) {
    std::string house = ctx.value("--report-of");
    if (house.empty()) house = (fs::path(ctx.data) / "Reference.hdf").string();
    const std::vector<std::string> files = home_report_files(ctx, work, 1, house);
    return files.empty() ? std::string() : files[0];
}

}  // namespace cli
