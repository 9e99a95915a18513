// The private working folder of one command run: the copies of the houses a
// run calculates and the files the core writes beside them live there, never
// under a name of the user's; the finished outputs are renamed from there
// over their stable names in the user's data folder, so a reader always
// finds a whole file (the last run's), and the folder goes with everything
// in it when the run ends.  Folders of runs that were stopped (killed) are
// removed by the next run that makes one (the house document's working
// folders, the same kind).
#include "rt/std_common.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <sstream>
#include <map>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "doc/house_commands.h"
#include "qor/blocks/all.h"
#include "qor/house.h"
#include "qor/runs.h"
#include "qor/services.h"
#include "rt/paths.h"
#include "rt/files.h"
#include "rt/units.h"

namespace cli {
namespace {
namespace fs = std::filesystem;

// The run's working copies of the user's houses (copy_house), by the
// copy's path: what a message about a copy names.
std::map<std::string, std::string>& house_copies() {
    static std::map<std::string, std::string> copies;
    return copies;
}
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

WorkFolder::WorkFolder(const Context& ctx) : ctx_(&ctx), user_(ctx.user_data) {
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

std::string user_file_of(const std::string& file) {
    const auto it = house_copies().find(file);
    return it == house_copies().end() ? file : it->second;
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
        // (Said as every command says it.)
        house_data_file_named(house, given, ctx_);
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
    qor::name_house_copy(target.filename().string(), fs::path(house).filename().string());
    house_copies()[target.string()] = house;
    // Every reader of a house reads it through its copy: one the core
    // cannot read is said so here, naming the user's file and the reason
    // (empty, cut short, of another kind, a real no house has, a disk
    // error), before any run that would only say it failed, or name
    // another house of the run.  The check leaves nothing of the house to
    // the run's own loads (its fuel blocks, names and quick-entry model
    // put back).
    rt::take_unit_read_failure();
    qor::FILNAM.HFILE1 = rt::to_stored_path(target.string());
    rt::int32 st = 0;
    qor::check_house_file(st);
    if (st != 1) say(unreadable_house(house, qor::house_file_state().load_status));
    if (st != 1 || read_failed()) {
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

namespace {
const char* const kJournal = ".ruvovar-outputs.journal";
const char* const kStaged = ".ruvovar-outputs.staged";

// The data folder's output lock (a lock on the folder itself: no file of
// its own), waited for; -1 (errno set) when it cannot be taken.  Released
// when the descriptor is closed (or the run ends, however it ends).
int lock_outputs(const std::string& user) {
    const int fd = ::open(user.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return -1;
    int r;
    do r = ::flock(fd, LOCK_EX);
    while (r != 0 && errno == EINTR);
    if (r != 0) {
        const int err = errno;
        ::close(fd);
        errno = err;
        return -1;
    }
    return fd;
}

std::string parent_of(const std::string& path) {
    const std::string p = fs::path(path).parent_path().string();
    return p.empty() ? std::string("/") : p;
}

// The journal's lines: "<staged file>\t<target>" for each file of the set,
// in order.
std::vector<std::pair<std::string, std::string>> read_journal(const std::string& path) {
    std::vector<std::pair<std::string, std::string>> out;
    std::string text;
    if (!rt::read_regular_file(path, std::size_t(1) << 20, text)) return out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        const std::size_t tab = line.find('\t');
        if (tab != std::string::npos) out.emplace_back(line.substr(0, tab), line.substr(tab + 1));
    }
    return out;
}

// With the lock held: a journal left by a killed run is carried out (the
// files it staged that are still there renamed over their targets), then
// whatever a killed run staged without a journal is removed.
void finish_locked(const std::string& user) {
    const std::string journal = (fs::path(user) / kJournal).string();
    std::error_code ec;
    if (fs::exists(journal, ec)) {
        std::set<std::string> folders;
        for (const auto& [staged, target] : read_journal(journal)) {
            if (::access(staged.c_str(), F_OK) != 0) continue;  // already in place
            if (::rename(staged.c_str(), target.c_str()) == 0) folders.insert(parent_of(target));
        }
        for (const std::string& f : folders) rt::sync_file(f, true);
        ::unlink(journal.c_str());
        rt::sync_file(user, true);
    }
    fs::remove_all(fs::path(user) / kStaged, ec);
    // Temporaries beside targets outside the data folder (another disk)
    // are the clean-up's of killed runs' temporaries.
}
}  // namespace

OutputLock::OutputLock(const Context& ctx) : fd_(lock_outputs(ctx.user_data)) {
    if (fd_ >= 0) finish_locked(ctx.user_data);
}

OutputLock::~OutputLock() {
    if (fd_ >= 0) ::close(fd_);
}

bool WorkFolder::fits_core() const {
    // The longest name the core writes there ("ECRefrnc.Rpt", "Browse.Txt",
    // a listing) with room to spare, after the folder and its separator.
    return !path_.empty() && rt::to_stored_path(path_).size() + 1 + 16 <= 255;
}

void finish_interrupted_delivery(const std::string& user) {
    std::error_code ec;
    if (!fs::exists(fs::path(user) / kJournal, ec) && !fs::exists(fs::path(user) / kStaged, ec)) return;
    const int fd = lock_outputs(user);
    if (fd < 0) return;
    finish_locked(user);
    ::close(fd);
}

bool OutputSet::deliver() {
    if (files_.empty()) return true;
    std::error_code ec;
    for (const File& f : files_) {
        if (!fs::is_regular_file(f.made, ec)) {
            say(text(40605, {fs::path(f.target).filename().string()}));
            return false;
        }
        // A folder under the target's name: said as the write it stops.
        if (fs::is_directory(f.target, ec)) {
            say(text(40606, {f.target, rt::reason_text(EISDIR)}));
            return false;
        }
        const std::string why = rt::save_target_problem(f.target, rt::protected_folder());
        if (!why.empty()) {
            say(text(40596, {why}));
            return false;
        }
    }
    const int lock = lock_outputs(user_);
    if (lock < 0) {
        say(text(40606, {user_, rt::reason_text(errno)}));
        return false;
    }
    struct Unlock {
        int fd;
        ~Unlock() { ::close(fd); }
    } unlock{lock};
    finish_locked(user_);
    const fs::path staged = fs::path(user_) / kStaged;
    const std::string journal = (fs::path(user_) / kJournal).string();
    std::vector<std::string> stage(files_.size()), kept(files_.size());
    // What failed told; what this run staged removed (in the staged folder
    // and beside targets on another disk).
    auto fail = [&](const std::string& file, int err) {
        say(text(40606, {file, rt::reason_text(err != 0 ? err : EIO)}));
        for (const std::vector<std::string>* names : {&stage, &kept})
            for (const std::string& n : *names)
                if (!n.empty() && n.compare(0, staged.string().size(), staged.string()) != 0) ::unlink(n.c_str());
        std::error_code e;
        fs::remove_all(staged, e);
        return false;
    };
    struct stat user_state {};
    if (::stat(user_.c_str(), &user_state) != 0) return fail(user_, errno);
    if (::mkdir(staged.c_str(), 0700) != 0) return fail(staged.string(), errno);
    // Each file staged (renamed there from the working folder, or copied
    // when it lies on another disk), flushed, with the permissions of the
    // file it replaces; the old file kept beside it (a link) until the set
    // is in place.  A target on another disk than the data folder is
    // staged beside itself.
    for (std::size_t i = 0; i < files_.size(); ++i) {
        const File& f = files_[i];
        struct stat folder {};
        const bool here = ::stat(parent_of(f.target).c_str(), &folder) == 0 && folder.st_dev == user_state.st_dev;
        if (here) {
            stage[i] = (staged / std::to_string(i)).string();
        } else {
            stage[i] = rt::make_temporary_beside(f.target);
            if (stage[i].empty()) return fail(f.target, errno);
        }
        errno = 0;
        if (::rename(f.made.c_str(), stage[i].c_str()) != 0) {
            const int err = errno;
            if (err != EXDEV) return fail(f.target, err);
            if (const std::error_code c = rt::copy_file_whole(f.made, stage[i])) return fail(f.target, c.value());
        }
        struct stat old {}, made {};
        if (::stat(f.target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
            if (::stat(stage[i].c_str(), &made) == 0 && (old.st_mode & 07777) != (made.st_mode & 07777) &&
                ::chmod(stage[i].c_str(), old.st_mode & 07777) != 0)
                return fail(f.target, errno);
            if (here) {
                kept[i] = (staged / ("old-" + std::to_string(i))).string();
            } else {
                kept[i] = rt::make_temporary_beside(f.target);
                if (kept[i].empty() || ::unlink(kept[i].c_str()) != 0) return fail(f.target, errno);
            }
            if (::link(f.target.c_str(), kept[i].c_str()) != 0) {
                const int err = errno;
                kept[i].clear();
                return fail(f.target, err);
            }
        }
        errno = 0;
        if (!rt::sync_file(stage[i], false)) return fail(f.target, errno);
    }
    errno = 0;
    if (!rt::sync_file(staged.string(), true)) return fail(staged.string(), errno);
    std::string lines;
    for (std::size_t i = 0; i < files_.size(); ++i) lines += stage[i] + "\t" + files_[i].target + "\n";
    errno = 0;
    if (!rt::write_file_atomic(journal, lines)) return fail(journal, errno);
    // From here the set goes in whole: the next run finishes it if this
    // one is stopped.  A rename that fails puts back what went before it.
    std::set<std::string> folders;
    for (std::size_t i = 0; i < files_.size(); ++i) {
        if (::rename(stage[i].c_str(), files_[i].target.c_str()) == 0) {
            folders.insert(parent_of(files_[i].target));
            continue;
        }
        const int err = errno;
        for (std::size_t j = 0; j < i; ++j) {
            if (!kept[j].empty()) ::rename(kept[j].c_str(), files_[j].target.c_str());
            else ::unlink(files_[j].target.c_str());
        }
        ::unlink(journal.c_str());
        return fail(files_[i].target, err);
    }
    for (const std::string& f : folders) rt::sync_file(f, true);
    ::unlink(journal.c_str());
    // The old files go by their names, and then the staged folder, which
    // needs no listing of it (a folder that does not list is removed all
    // the same; what is left is the next run's to remove).
    for (const std::string& k : kept)
        if (!k.empty()) ::unlink(k.c_str());
    if (::rmdir(staged.c_str()) != 0) fs::remove_all(staged, ec);
    files_.clear();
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
    // A report run's files stay in its working folder and go with it, and
    // so do the core's own (its temporary house file).
    const std::string folder = into.empty() ? work.path() : into;
    set_home_report_folder(rt::to_stored_path(folder));
    rt::int32 status = 0;
    rt::take_unit_read_failure();
    {
        const auto user = FILNAM.HFILES(7);
        if (into.empty() && work.fits_core()) {
            FILNAM.HFILES(7) = rt::to_stored_path(work.path());
            FIXPATH(FILNAM.HFILES(7));
        }
        HOMRPT(rt::int32(mode), status);
        FILNAM.HFILES(7) = user;
    }
    set_home_report_folder("");
    // A house that stopped reading is a failed run, with the file and why.
    if (read_failed()) return {};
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
