// Bounded reads of regular files, unique temporaries renamed over their
// targets, and the checks of every file the program writes.
#include "rt/std_common.h"

#include "rt/files.h"
#include "rt/paths.h"
#include "rt/units.h"

#include <iterator>
#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <signal.h>
#include <sys/file.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace rt {
namespace {

namespace fs = std::filesystem;

std::string& protected_slot() {
    static std::string folder;
    return folder;
}

bool& synced_slot() {
    static bool on = true;
    return on;
}

std::vector<std::string>& scratch_slot() {
    static std::vector<std::string> folders;
    return folders;
}

// The permissions a new file gets: the old target's, else those the
// user's file-creation mask leaves of read and write for all (a link is
// replaced by a new file: the file it points to lends it nothing).
mode_t mode_for(const std::string& target) {
    struct stat st {};
    if (::lstat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return st.st_mode & 07777;
    // The mask as the process table gives it; setting it to read it back
    // (the other way) would change it for a moment for every thread.
    mode_t mask = 0;
    bool known = false;
    if (const int fd = ::open("/proc/self/status", O_RDONLY | O_CLOEXEC); fd >= 0) {
        char buf[4096];
        const ssize_t n = ::read(fd, buf, sizeof buf - 1);
        ::close(fd);
        if (n > 0) {
            buf[n] = '\0';
            unsigned value = 0;
            if (const char* at = std::strstr(buf, "\nUmask:")) known = std::sscanf(at + 7, "%o", &value) == 1;
            mask = mode_t(value & 0777);
        }
    }
    if (!known) {
        mask = ::umask(0);
        ::umask(mask);
    }
    return 0666 & ~mask;
}

// fsync of a file or folder while synced writes are on.
bool flush(const std::string& path, bool folder) {
    if (!synced_slot()) return true;
    flush_unit_writes();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | (folder ? O_DIRECTORY : O_NOFOLLOW));
    if (fd < 0) return false;
    int r;
    do r = ::fsync(fd);
    while (r != 0 && errno == EINTR);
    const int err = errno;
    ::close(fd);
    errno = err;
    return r == 0;
}

std::string folder_of(const std::string& path) {
    const std::string::size_type cut = path.find_last_of('/');
    return cut == std::string::npos ? "." : cut == 0 ? "/" : path.substr(0, cut);
}

bool all_digits(std::string_view s) {
    if (s.empty() || s.size() > 9) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// The seconds since the epoch at which process `pid` started, or -1 when
// they cannot be told (the system's process table gives the start in clock
// ticks since boot).
long long process_start(long pid) {
    auto read_small = [](const std::string& path, std::string& out) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return false;
        char buf[4096];
        const ssize_t n = ::read(fd, buf, sizeof buf - 1);
        ::close(fd);
        if (n <= 0) return false;
        out.assign(buf, std::size_t(n));
        return true;
    };
    std::string stat, sys;
    if (!read_small("/proc/" + std::to_string(pid) + "/stat", stat) || !read_small("/proc/stat", sys)) return -1;
    // Field 22 of the process's line, counted after its name in brackets.
    const auto close = stat.rfind(')');
    if (close == std::string::npos) return -1;
    const char* p = stat.c_str() + close + 1;
    for (int field = 3; field < 22 && *p; ++field) {
        while (*p == ' ') ++p;
        while (*p && *p != ' ') ++p;
    }
    char* end = nullptr;
    const long long ticks = std::strtoll(p, &end, 10);
    const auto bt = sys.find("\nbtime ");
    const long hz = ::sysconf(_SC_CLK_TCK);
    if (end == p || bt == std::string::npos || hz <= 0) return -1;
    return std::strtoll(sys.c_str() + bt + 7, nullptr, 10) + ticks / hz;
}

constexpr std::string_view kTempMark = ".ruvovar-", kTempEnd = ".tmp~", kRunLock = ".ruvovar-run.";

// The characters mkstemp puts in place of "XXXXXX".
bool temp_letters(std::string_view s) {
    if (s.size() != 6) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    return true;
}

// The run locks this process holds, by folder: the lock file and its
// descriptor, kept open (and the lock with it) until the process ends.
std::map<std::string, std::pair<std::string, int>>& held_locks() {
    static std::map<std::string, std::pair<std::string, int>> m;
    return m;
}

// The process number of a run lock's name (".ruvovar-run.<pid>-XXXXXX"),
// or "".
std::string_view run_lock_owner(std::string_view name) {
    if (name.size() < kRunLock.size() + 8 || name.substr(0, kRunLock.size()) != kRunLock) return {};
    const std::string_view rest = name.substr(kRunLock.size());
    const std::string_view digits = rest.substr(0, rest.size() - 7);
    if (rest[rest.size() - 7] != '-' || !temp_letters(rest.substr(rest.size() - 6)) || !all_digits(digits)) return {};
    return digits;
}

std::string in_folder(const std::string& folder, std::string_view name) {
    return folder + (folder.empty() || folder.back() == '/' ? "" : "/") + std::string(name);
}

// What the run locks of a folder tell of the runs that left things in it:
// the process numbers whose lock a live run holds, and those whose every
// lock could be taken (the run is over, wherever it ran).  A lock taken is
// removed while held; one made a moment ago is left alone (its run may be
// about to lock it).
struct RunLocks {
    std::set<std::string> live, over;
};
RunLocks read_run_locks(const std::string& folder) {
    RunLocks r;
    DIR* d = ::opendir(folder.c_str());
    if (!d) return r;
    std::vector<std::string> names;
    while (const dirent* e = ::readdir(d))
        if (!run_lock_owner(e->d_name).empty()) names.emplace_back(e->d_name);
    ::closedir(d);
    const std::time_t now = std::time(nullptr);
    for (const std::string& name : names) {
        const std::string pid(run_lock_owner(name)), path = in_folder(folder, name);
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0) continue;
        struct stat st {};
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            if (errno == EWOULDBLOCK) r.live.insert(pid);
        } else if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_mtime + 5 < now) {
            r.over.insert(pid);
            ::unlink(path.c_str());
        }
        ::close(fd);
    }
    for (const std::string& pid : r.live) r.over.erase(pid);
    return r;
}

// True when the run that made a temporary last changed at `changed` is
// over.  A run that holds its lock in the folder cleaned is live, one whose
// locks could all be taken is over, whatever its process number means here
// (another process-number space, another machine).  A run without a lock
// (a program that takes none) is over when no process of that number runs,
// or the one that does started after the file was last changed (the number
// was given again to another process).
bool run_over(std::string_view digits, std::time_t changed, const RunLocks& locks) {
    const long pid = std::strtol(std::string(digits).c_str(), nullptr, 10);
    if (pid <= 0) return false;
    if (pid == static_cast<long>(::getpid())) return false;
    const std::string key(digits);
    if (locks.live.count(key)) return false;
    if (locks.over.count(key)) return true;
    if (::kill(static_cast<pid_t>(pid), 0) != 0) return errno == ESRCH;
    const long long started = process_start(pid);
    return started >= 0 && started > static_cast<long long>(changed) + 1;
}

// The process number a temporary of this program's patterns carries, or ""
// when the name is of none of them.
std::string_view owner_of(std::string_view name) {
    constexpr std::string_view ide = "TMideTmp-", hdf = ".HDF";
    if (name.size() > kTempEnd.size() && name.substr(name.size() - kTempEnd.size()) == kTempEnd) {
        // "<target>.ruvovar-<pid>-XXXXXX.tmp~"
        std::string_view stem = name.substr(0, name.size() - kTempEnd.size());
        if (stem.size() > 7 && stem[stem.size() - 7] == '-') {
            std::string_view head = stem.substr(0, stem.size() - 7);
            const auto mark = head.rfind(kTempMark);
            if (mark != std::string_view::npos && temp_letters(stem.substr(stem.size() - 6)) &&
                all_digits(head.substr(mark + kTempMark.size())))
                return head.substr(mark + kTempMark.size());
        }
        return {};
    }
    // "TMideTmp-<pid>.HDF", the calculation's temporary house file.
    if (name.size() > ide.size() + hdf.size() && name.substr(0, ide.size()) == ide &&
        name.substr(name.size() - hdf.size()) == hdf) {
        const std::string_view digits = name.substr(ide.size(), name.size() - ide.size() - hdf.size());
        if (all_digits(digits)) return digits;
    }
    return {};
}

}  // namespace

namespace {
bool& french_reasons() {
    static bool french = false;
    return french;
}
}  // namespace

void set_reason_language(bool french) { french_reasons() = french; }

const char* phrase(Phrase p) {
    // In the order of Phrase; each with its blanks.
    static const char* const en[] = {"cannot open ",      "cannot read ",       "cannot write ",
                                     " is not a regular file", " is too large (more than ", " bytes)",
                                     "no program is set", " is not an absolute path", " is not a file",
                                     " cannot be executed", " is the settings file ", " is the file in use ",
                                     ", which the program keeps"};
    static const char* const fr[] = {"impossible d'ouvrir ", "impossible de lire ", "impossible d'écrire ",
                                     " n'est pas un fichier ordinaire", " est trop gros (plus de ", " octets)",
                                     "aucun programme n'est indiqué", " n'est pas un chemin absolu",
                                     " n'est pas un fichier", " ne peut pas être exécuté",
                                     " est le fichier de réglages ", " est le fichier en usage ",
                                     ", que le programme garde"};
    static_assert(std::size(en) == std::size(fr));
    const auto k = static_cast<std::size_t>(p);
    return k < std::size(en) ? (french_reasons() ? fr : en)[k] : "";
}

namespace {
using LostStep = void (*)(const std::string&, int);
LostStep& lost_step() {
    static LostStep step = nullptr;
    return step;
}
}  // namespace

void set_program_file_lost_step(void (*step)(const std::string& path, int err)) { lost_step() = step; }

void note_program_file_lost(const std::string& path, int err) {
    // A file missing from the folder is for the caller to say (looked-for
    // files that are not there are no fault); one that is there and does
    // not read is lost.
    if (!lost_step() || protected_folder().empty() || err == ENOENT || err == ENOTDIR) return;
    if (!path_inside(path, protected_folder())) return;
    lost_step()(path, err);
}

std::string reason_text(int err) {
    if (french_reasons()) {
        // The reasons a file operation meets most, in the French the
        // system itself uses; any other as the system gives it.
        static const std::pair<int, const char*> fr[] = {
            {ENOSPC, "Aucun espace disponible sur le périphérique"},
            {EIO, "Erreur d'entrée/sortie"},
            {EDQUOT, "Quota de disque dépassé"},
            {EACCES, "Permission non accordée"},
            {EPERM, "Opération non permise"},
            {ENOENT, "Aucun fichier ou dossier de ce nom"},
            {EISDIR, "Est un dossier"},
            {ENOTDIR, "N'est pas un dossier"},
            {EEXIST, "Le fichier existe"},
            {EROFS, "Système de fichiers accessible en lecture seulement"},
            {EFBIG, "Fichier trop gros"},
            {EMFILE, "Trop de fichiers ouverts"},
            {ENFILE, "Trop de fichiers ouverts dans le système"},
            {ENAMETOOLONG, "Nom de fichier trop long"},
            {ENOTEMPTY, "Le dossier n'est pas vide"},
            {EXDEV, "Lien croisé de périphérique invalide"},
            {ELOOP, "Trop de niveaux de liens symboliques"},
            {ENXIO, "Aucun périphérique ou adresse"},
            {EBUSY, "Périphérique ou ressource occupé"},
        };
        for (const auto& [n, text] : fr)
            if (n == err) return text;
    }
    return std::strerror(err);
}

std::vector<std::string> text_lines(const std::string& bytes) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < bytes.size();) {
        std::size_t end = bytes.find('\n', at);
        if (end == std::string::npos) end = bytes.size();
        std::string line = bytes.substr(at, end - at);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        at = end + 1;
    }
    return lines;
}

bool read_regular_file(const std::string& path, std::size_t limit, std::string& out, std::string* error) {
    // errno holds the reason when it returns false, whatever the steps
    // after the failed call did to it.
    auto fail = [&](const std::string& why, int err) {
        if (error) *error = why;
        errno = err;
        return false;
    };
    // A file a unit is writing is read with every byte written.
    flush_unit_writes();
    // Without blocking: opening a pipe with no writer must not hang.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        const int err = errno;
        note_program_file_lost(path, err);
        return fail(phrase(Phrase::cannot_open) + path + ": " + reason_text(err), err);
    }
    struct stat st {};
    if (const bool statted = ::fstat(fd, &st) == 0; !statted || !S_ISREG(st.st_mode)) {
        const int err = statted ? EINVAL : errno;
        ::close(fd);
        return fail(path + phrase(Phrase::not_regular), err);
    }
    note_file_read(st, path);
    if (static_cast<unsigned long long>(st.st_size) > limit) {
        ::close(fd);
        return fail(path + phrase(Phrase::too_large) + std::to_string(limit) + phrase(Phrase::bytes), EFBIG);
    }
    if (const int fl = ::fcntl(fd, F_GETFL); fl >= 0) ::fcntl(fd, F_SETFL, fl & ~O_NONBLOCK);
    // Read straight into the bytes kept, as many as the file holds; what a
    // file that grows meanwhile adds comes through a small buffer.  (Read
    // through a large buffer and copied, every page of both was the
    // process's to take, a good share of a short command's start.)
    std::string bytes(static_cast<std::size_t>(st.st_size), '\0');
    std::size_t got = 0;
    char more[4096];
    for (;;) {
        const bool inside = got < bytes.size();
        char* to = inside ? bytes.data() + got : more;
        const std::size_t room = inside ? bytes.size() - got : sizeof more;
        const ssize_t r = ::read(fd, to, room);
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) {
            const int err = errno;
            ::close(fd);
            note_program_file_lost(path, err);
            return fail(phrase(Phrase::cannot_read) + path + ": " + reason_text(err), err);
        }
        if (r == 0) break;
        if (!inside) {
            // A file that grows while it is read is held to the same limit.
            if (bytes.size() + static_cast<std::size_t>(r) > limit) {
                ::close(fd);
                return fail(path + phrase(Phrase::too_large) + std::to_string(limit) + phrase(Phrase::bytes), EFBIG);
            }
            bytes.append(more, static_cast<std::size_t>(r));
        }
        got += static_cast<std::size_t>(r);
    }
    ::close(fd);
    bytes.resize(got);  // a file that shrank while it was read
    out = std::move(bytes);
    return true;
}

namespace {

// Kept files by path.  Bounded: a file of more than kKeptFileLimit bytes is
// never kept, and past kKeptTotalLimit bytes in all the cache starts again.
constexpr std::size_t kKeptFileLimit = std::size_t(4) << 20;
constexpr std::size_t kKeptTotalLimit = std::size_t(32) << 20;

struct CachedFile {
    struct stat st {};
    std::shared_ptr<const std::string> bytes;
};
// A file changed less than this long ago is not kept: the system's clock
// for file times moves in steps (milliseconds), so a file rewritten within
// one step with the same size would show the same times.  Files the program
// reads again and again (installed data) are far older.
constexpr long kDefaultSettleMs = 1000;
struct KeptListing {
    struct stat st {};
    std::shared_ptr<const std::vector<std::string>> names;
};
// Listings kept at most: past this many the kept listings start again.
constexpr std::size_t kKeptListingLimit = 256;
struct FileCache {
    std::map<std::string, CachedFile> files;
    std::map<std::string, KeptListing> listings;
    std::size_t total = 0;
    FileCacheCounts counts;
    long settle_ms = kDefaultSettleMs;
};
FileCache& file_cache() {
    static FileCache c;
    return c;
}

bool same_file_state(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec &&
           a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

// True when both file times lie at least the settling time in the past; a
// settling time of 0 keeps every file (a change within the clock's current
// millisecond would otherwise count as unsettled).
bool settled(const struct stat& st, long settle_ms) {
    if (settle_ms <= 0) return true;
    struct timespec now {};
    if (::clock_gettime(CLOCK_REALTIME, &now) != 0) return false;
    auto ms = [](const struct timespec& t) { return (long long)t.tv_sec * 1000 + t.tv_nsec / 1000000; };
    const long long limit = ms(now) - settle_ms;
    return ms(st.st_mtim) < limit && ms(st.st_ctim) < limit;
}

}  // namespace

bool read_regular_file_cached(const std::string& path, std::size_t limit, std::shared_ptr<const std::string>& out,
                              std::string* error, const struct stat* state) {
    flush_unit_writes();
    auto& c = file_cache();
    struct stat before {};
    if (state)
        before = *state;
    const bool known = (state || ::stat(path.c_str(), &before) == 0) && S_ISREG(before.st_mode);
    if (known) {
        const auto it = c.files.find(path);
        if (it != c.files.end() && same_file_state(it->second.st, before) &&
            it->second.bytes->size() <= limit) {
            ++c.counts.hits;
            out = it->second.bytes;
            return true;
        }
    }
    std::string bytes;
    if (!read_regular_file(path, limit, bytes, error)) return false;
    ++c.counts.reads;
    auto kept = std::make_shared<const std::string>(std::move(bytes));
    // Kept only when the file was the same before and after the reading:
    // bytes of a file changing meanwhile are given out once, never kept.
    struct stat after {};
    if (known && ::stat(path.c_str(), &after) == 0 && same_file_state(before, after) &&
        static_cast<std::size_t>(after.st_size) == kept->size() && kept->size() <= kKeptFileLimit &&
        settled(after, c.settle_ms)) {
        if (auto old = c.files.find(path); old != c.files.end()) {
            c.total -= old->second.bytes->size();
            c.files.erase(old);
        }
        if (c.total + kept->size() > kKeptTotalLimit) {
            c.files.clear();
            c.total = 0;
        }
        c.files[path] = CachedFile{after, kept};
        c.total += kept->size();
    }
    out = std::move(kept);
    return true;
}

bool list_folder_cached(const std::string& dir, std::shared_ptr<const std::vector<std::string>>& names,
                        const struct stat* known) {
    auto& c = file_cache();
    struct stat before {};
    if (known)
        before = *known;
    else if (::stat(dir.c_str(), &before) != 0)
        return false;
    if (!S_ISDIR(before.st_mode)) return false;
    if (const auto it = c.listings.find(dir); it != c.listings.end() && same_file_state(it->second.st, before)) {
        ++c.counts.listing_hits;
        names = it->second.names;
        return true;
    }
    // A folder of the program's that is there and does not list (a disk
    // error) is lost as a file that does not read is: its files are not
    // said to be missing.
    DIR* d = ::opendir(dir.c_str());
    if (!d) {
        const int err = errno;
        note_program_file_lost(dir, err);
        errno = err;
        return false;
    }
    auto listed = std::make_shared<std::vector<std::string>>();
    for (;;) {
        errno = 0;
        const dirent* e = ::readdir(d);
        if (!e) break;
        listed->emplace_back(e->d_name);
    }
    if (const int err = errno; err != 0) {
        ::closedir(d);
        note_program_file_lost(dir, err);
        errno = err;  // the reason, for a caller that tells it
        return false;
    }
    ::closedir(d);
    ++c.counts.listings;
    // Kept only when the folder was the same before and after the listing
    // and its times have settled, as kept files are.
    struct stat after {};
    if (::stat(dir.c_str(), &after) == 0 && same_file_state(before, after) && settled(after, c.settle_ms)) {
        if (c.listings.size() >= kKeptListingLimit) c.listings.clear();
        c.listings[dir] = KeptListing{after, listed};
    }
    names = std::move(listed);
    return true;
}

std::shared_ptr<const std::vector<std::string>> kept_listing(const std::string& dir) {
    const auto& c = file_cache();
    const auto it = c.listings.find(dir);
    return it == c.listings.end() ? nullptr : it->second.names;
}

FileCacheCounts file_cache_counts() { return file_cache().counts; }

void reset_file_cache() { file_cache() = FileCache{}; }

void set_file_cache_settling(long milliseconds) { file_cache().settle_ms = milliseconds < 0 ? 0 : milliseconds; }

std::string resolved_path(const std::string& path) {
    std::error_code ec;
    fs::path p = fs::absolute(path, ec);
    if (ec) p = path;
    fs::path r = fs::weakly_canonical(p, ec);
    if (ec) r = p.lexically_normal();
    std::string s = r.string();
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

namespace {

// Whether resolved path `p` is resolved folder `f` or lies inside it.
bool resolved_inside(const fs::path& p, const fs::path& f) {
    auto it = p.begin();
    for (const auto& part : f) {
        if (part.empty()) continue;
        if (it == p.end() || *it != part) return false;
        ++it;
    }
    return true;
}

// `folder` resolved, for a path `f` that already is (the checks below
// compare one resolved folder with many trees: each is resolved once).
bool inside(const std::string& f, const std::string& folder) {
    return !f.empty() && !folder.empty() && resolved_inside(fs::path(f), fs::path(resolved_path(folder)));
}

}  // namespace

bool path_inside(const std::string& path, const std::string& folder) {
    if (path.empty() || folder.empty()) return false;
    return resolved_inside(fs::path(resolved_path(path)), fs::path(resolved_path(folder)));
}

namespace {

// The system's own trees: programs, libraries, settings and state, the
// devices and processes, and the trees of installed add-ons and served data.
bool in_system_tree(const std::string& f) {
    static const char* const trees[] = {"/bin", "/boot", "/dev",  "/etc", "/lib", "/lib32", "/lib64", "/libx32",
                                        "/opt", "/proc", "/run", "/sbin", "/srv", "/sys",  "/usr",  "/var"};
    for (const char* t : trees)
        if (inside(f, t)) return true;
    return false;
}

// The home folder of the running user as the password file names it, else
// $HOME; "" with neither.  The file is read directly rather than through
// the system's user database: the command-line program is linked
// statically, where that database would need the shared libraries of the
// very system it was linked on.
std::string home_of_user() {
    const std::string uid = std::to_string(::getuid());
    if (std::FILE* in = std::fopen("/etc/passwd", "r")) {
        char line[4096];
        std::string found;
        while (found.empty() && std::fgets(line, sizeof line, in)) {
            // name:password:uid:gid:comment:home:shell
            std::string fields[7];
            std::size_t n = 0;
            for (const char* c = line; *c && *c != '\n' && n < 7; ++c) {
                if (*c == ':') ++n;
                else if (n < 7) fields[n] += *c;
            }
            if (n >= 5 && fields[2] == uid) found = fields[5];
        }
        std::fclose(in);
        if (!found.empty()) return found;
    }
    const char* home = std::getenv("HOME");
    return home ? home : "";
}

// Folders of the user's inside those trees: one below /var/tmp (as one
// below /tmp), the user's own folder of the running system
// (/run/user/<uid>/...) and one inside the user's home folder (which some
// systems keep under /var); with `itself`, those two folders too (a file
// may go there, a data folder is made inside).  `f` is resolved.
bool users_own_inside(const std::string& f, bool itself) {
    if ((itself || f != "/var/tmp") && inside(f, "/var/tmp")) return true;
    const std::string runtime = "/run/user/" + std::to_string(::getuid());
    if ((itself || f != runtime) && inside(f, runtime)) return true;
    if (const std::string dir = home_of_user(); dir.size() > 1 && dir[0] == '/') {
        const std::string home = resolved_path(dir);
        if ((itself || f != home) && resolved_inside(fs::path(f), fs::path(home))) return true;
    }
    return false;
}

}  // namespace

bool system_folder(const std::string& folder) {
    // Folders that are the system's while what users make inside them is
    // theirs.
    static const char* const own[] = {"/", "/home", "/media", "/mnt", "/root", "/tmp", "/var/tmp"};
    const std::string f = resolved_path(folder);
    for (const char* o : own)
        if (f == o) return true;
    if (users_own_inside(f, false)) return false;
    if (in_system_tree(f)) return true;
    // A folder at the root ("/x"), or one whose making would make a folder
    // there (a home or data folder set to "/" names "/.local/share/..."),
    // is the system's.
    const std::string::size_type second = f.find('/', 1);
    if (second == std::string::npos) return true;
    struct stat st {};
    return ::lstat(f.substr(0, second).c_str(), &st) != 0 || !S_ISDIR(st.st_mode);
}

bool output_folder_refused(const std::string& folder) {
    const std::string f = resolved_path(folder);
    return f == "/" || (!users_own_inside(f, true) && in_system_tree(f));
}

// Why a write over `target` is refused for a kept file, in the user's
// language ("" when it is not).
static std::string kept_file_problem(const std::string& target) {
    const KeptFile kept = kept_file(target);
    if (kept.kind == KeptFile::none) return {};
    return target + phrase(kept.kind == KeptFile::settings ? Phrase::kept_settings : Phrase::kept_in_use) + kept.file +
           phrase(Phrase::kept_end);
}

SaveProblem save_target_kind(const std::string& target, const std::string& program_folder) {
    if (target.empty()) return SaveProblem::unnamed;
    if (target.back() == '/') return SaveProblem::names_folder;
    if (!program_folder.empty() && path_inside(target, program_folder)) return SaveProblem::in_program_folder;
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
        return S_ISDIR(st.st_mode) ? SaveProblem::is_folder : SaveProblem::not_regular;
    // The folder it goes into as it resolves (an output folder may be a
    // link into the system's trees).
    std::error_code ec;
    if (output_folder_refused(folder_of(fs::absolute(target, ec).string()))) return SaveProblem::in_system_folder;
    // A file made write-protected is kept, whichever writer would replace
    // it (a rename needs only its folder's permission); a link is replaced
    // by the new file, whatever it points to.
    if (::lstat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(target.c_str(), W_OK) != 0 &&
        (errno == EACCES || errno == EPERM))
        return SaveProblem::write_protected;
    return SaveProblem::none;
}

std::string save_target_problem(const std::string& target, const std::string& program_folder) {
    switch (save_target_kind(target, program_folder)) {
    case SaveProblem::none: return kept_file_problem(target);
    case SaveProblem::unnamed: return "no file named";
    case SaveProblem::names_folder: return target + " names a folder, not a file";
    case SaveProblem::in_program_folder: return target + " lies in the program folder, which is never written";
    case SaveProblem::is_folder: return target + " is a folder";
    case SaveProblem::not_regular: return target + " exists and is not a regular file";
    case SaveProblem::in_system_folder: return target + " lies in a folder of the system's, which is never written";
    case SaveProblem::write_protected: return target + " is write-protected: " + reason_text(EACCES);
    }
    return {};
}

void set_protected_folder(const std::string& folder) {
    protected_slot() = folder.empty() ? std::string() : resolved_path(folder);
}
const std::string& protected_folder() { return protected_slot(); }

bool own_temporary(const std::string& path) {
    const std::string_view name = std::string_view(path).substr(path.rfind('/') + 1);
    const std::string mine = std::string(kTempMark) + std::to_string(::getpid()) + "-";
    const auto mark = name.rfind(mine);
    return mark != std::string_view::npos && mark > 0 && name.size() > kTempEnd.size() &&
           name.substr(name.size() - kTempEnd.size()) == kTempEnd;
}

namespace {
// Removes the temporaries of `target` ("<target>.ruvovar-<pid>-XXXXXX.tmp~")
// that runs now over left beside it: a save outside the user's data folder
// (which each run cleans at its start) killed before its rename would
// otherwise leave its temporary there for ever.
void remove_stale_temporaries_of(const std::string& target) {
    const std::string folder = folder_of(target);
    const std::string prefix = target.substr(target.find_last_of('/') + 1) + std::string(kTempMark);
    DIR* d = ::opendir(folder.c_str());
    if (!d) return;
    std::vector<std::string> names;
    while (const dirent* e = ::readdir(d))
        if (std::string_view(e->d_name).substr(0, prefix.size()) == prefix && !owner_of(e->d_name).empty())
            names.emplace_back(e->d_name);
    ::closedir(d);
    if (names.empty()) return;
    const RunLocks locks = read_run_locks(folder);
    for (const std::string& name : names) {
        const std::string path = in_folder(folder, name);
        struct stat st {};
        // Its own name's owner only: "<target>.ruvovar-<pid>-XXXXXX.tmp~".
        const std::string_view pid = owner_of(name);
        if (name.size() != prefix.size() + pid.size() + 7 + kTempEnd.size()) continue;
        if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && run_over(pid, st.st_mtime, locks))
            ::unlink(path.c_str());
    }
}
}  // namespace

std::string make_temporary_beside(const std::string& target) {
    if (target.empty() || target.back() == '/') {
        errno = EINVAL;
        return {};
    }
    remove_stale_temporaries_of(target);
    std::error_code ec;
    if (output_folder_refused(folder_of(fs::absolute(target, ec).string()))) {
        errno = EACCES;
        return {};
    }
    std::string name = target + std::string(kTempMark) + std::to_string(::getpid()) + "-XXXXXX.tmp~";
    const int fd = ::mkostemps(name.data(), 5, O_CLOEXEC);
    if (fd < 0) return {};
    // mkostemps makes the file private; the file it becomes is not.
    const bool moded = ::fchmod(fd, mode_for(target)) == 0;
    const int err = errno;
    ::close(fd);
    if (!moded) {
        ::unlink(name.c_str());
        errno = err;
        return {};
    }
    return name;
}

std::string make_temporary_folder_beside(const std::string& target) {
    if (target.empty() || target.back() == '/') {
        errno = EINVAL;
        return {};
    }
    std::error_code ec;
    if (output_folder_refused(folder_of(fs::absolute(target, ec).string()))) {
        errno = EACCES;
        return {};
    }
    // The six letters mkdtemp would put in, on a name that ends as every
    // temporary's does.
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    unsigned long seed = static_cast<unsigned long>(std::time(nullptr)) ^ (static_cast<unsigned long>(::getpid()) << 16);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string tail;
        for (int i = 0; i < 6; ++i) {
            seed = seed * 6364136223846793005ul + 1442695040888963407ul + static_cast<unsigned long>(attempt);
            tail += letters[(seed >> 33) % (sizeof letters - 1)];
        }
        const std::string name = target + std::string(kTempMark) + std::to_string(::getpid()) + "-" + tail +
                                 std::string(kTempEnd);
        if (::mkdir(name.c_str(), 0777) == 0) return name;
        if (errno != EEXIST) return {};
    }
    errno = EEXIST;
    return {};
}

namespace {
// Gives every entry of `made` the permissions of the entry of the same
// name in `old` (files for files, folders for folders), a few levels down,
// never through a link.
void keep_modes(const std::string& old, const std::string& made, int depth = 6) {
    DIR* d = ::opendir(made.c_str());
    if (!d) return;
    std::vector<std::string> names;
    while (const dirent* e = ::readdir(d)) {
        const std::string_view n(e->d_name);
        if (n != "." && n != "..") names.emplace_back(n);
    }
    ::closedir(d);
    struct stat was {}, is {};
    if (::lstat(old.c_str(), &was) == 0 && ::lstat(made.c_str(), &is) == 0 && S_ISDIR(was.st_mode) &&
        S_ISDIR(is.st_mode) && (was.st_mode & 07777) != (is.st_mode & 07777))
        ::chmod(made.c_str(), was.st_mode & 07777);
    for (const std::string& name : names) {
        const std::string from = in_folder(old, name), to = in_folder(made, name);
        if (::lstat(from.c_str(), &was) != 0 || ::lstat(to.c_str(), &is) != 0) continue;
        if (S_ISREG(was.st_mode) && S_ISREG(is.st_mode)) {
            if ((was.st_mode & 07777) != (is.st_mode & 07777)) ::chmod(to.c_str(), was.st_mode & 07777);
        } else if (S_ISDIR(was.st_mode) && S_ISDIR(is.st_mode) && depth > 0) {
            keep_modes(from, to, depth - 1);
        }
    }
}
}  // namespace

bool replace_folder(const std::string& temp, const std::string& target, std::string* error) {
    auto fail = [&](const std::string& what) {
        if (error) *error = what + ": " + std::strerror(errno);
        return false;
    };
    struct stat st {};
    std::error_code ec;
    if (::lstat(target.c_str(), &st) != 0) {
        if (errno != ENOENT) return fail("cannot replace " + target);
        if (::rename(temp.c_str(), target.c_str()) != 0) return fail("cannot replace " + target);
        return true;
    }
    if (!S_ISDIR(st.st_mode)) {
        errno = ENOTDIR;
        return fail("cannot replace " + target);
    }
    // Each file (and folder) that takes the place of one of the old
    // folder's keeps the old one's permissions: a private file stays so.
    keep_modes(target, temp);
    // The two folders change places in one step: the target is the old
    // folder or the new one at every moment.  The old one, now under the
    // temporary's name, goes after.
    if (::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) == 0) {
        fs::remove_all(temp, ec);
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS) return fail("cannot replace " + target);
    // A file system that cannot exchange: the old folder is moved aside
    // (under a temporary's name, which a later run removes if this one is
    // stopped) and the new one put in its place.
    const std::string aside = make_temporary_folder_beside(target);
    if (aside.empty() || ::rmdir(aside.c_str()) != 0 || ::rename(target.c_str(), aside.c_str()) != 0)
        return fail("cannot replace " + target);
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        const int err = errno;
        ::rename(aside.c_str(), target.c_str());
        errno = err;
        return fail("cannot replace " + target);
    }
    fs::remove_all(aside, ec);
    return true;
}

std::error_code copy_file_whole(const std::string& from, const std::string& to, std::size_t limit) {
    std::string bytes;
    errno = 0;
    if (!read_regular_file(from, limit, bytes))
        return std::make_error_code(errno != 0 ? std::errc(errno) : std::errc::invalid_argument);
    errno = 0;
    if (!write_file_atomic(to, bytes)) return std::make_error_code(errno != 0 ? std::errc(errno) : std::errc::io_error);
    return {};
}

void set_synced_writes(bool on) { synced_slot() = on; }
bool synced_writes() { return synced_slot(); }

bool sync_file(const std::string& path, bool folder) { return in_scratch_folder(path) || flush(path, folder); }

void add_scratch_folder(const std::string& folder) {
    if (folder.empty()) return;
    auto& all = scratch_slot();
    // Folders removed meanwhile are dropped, so the list stays short.
    std::erase_if(all, [](const std::string& f) {
        struct stat st {};
        return ::stat(f.c_str(), &st) != 0;
    });
    all.push_back(resolved_path(folder));
}

void reset_scratch_folders() { scratch_slot().clear(); }

bool in_scratch_folder(const std::string& path) {
    for (const std::string& f : scratch_slot())
        if (path_inside(path, f)) return true;
    return false;
}

bool folder_writable(const std::string& folder, std::string* error) {
    // A block of data: a full file system refuses it where it may still
    // take an empty file.
    const std::string probe = write_temporary_beside(
        (folder.empty() || folder.back() == '/' ? folder : folder + "/") + "write-test", std::string(8192, '\0'));
    if (probe.empty()) {
        if (error) *error = reason_text(errno);
        return false;
    }
    ::unlink(probe.c_str());
    return true;
}


// ---- Files no write replaces

namespace {
struct KeptState {
    std::string folder;
    std::vector<std::string> noted;
    std::function<std::vector<std::string>()> in_use;
};
KeptState& kept_state() {
    static KeptState state;
    return state;
}
thread_local std::vector<std::string> own_writes;

bool same_identity(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// `target` names `settings` itself: the same file when both are there, or
// the same name (letter case aside, as the program finds its files) in the
// same folder, there yet or not.
bool names_settings_file(const std::string& target, const struct stat* there, const std::string& settings) {
    struct stat st {};
    if (there && ::stat(settings.c_str(), &st) == 0 && same_identity(*there, st)) return true;
    std::error_code ec;
    const fs::path t = fs::absolute(target, ec), s = fs::absolute(settings, ec);
    if (::strcasecmp(t.filename().c_str(), s.filename().c_str()) != 0) return false;
    struct stat a {}, b {};
    return ::stat(t.parent_path().c_str(), &a) == 0 && ::stat(s.parent_path().c_str(), &b) == 0 && same_identity(a, b);
}

bool own_write(const struct stat* there, const std::string& target) {
    for (const std::string& own : own_writes) {
        if (own.empty()) continue;  // a document of no file yet
        struct stat st {};
        // Its own name, or another name of the same file.  (By the name
        // too: another run may put a new file under that name meanwhile.)
        const std::string mine = resolve_path(own);
        if (resolved_path(mine) == resolved_path(target) ||
            (there && ::stat(mine.c_str(), &st) == 0 && same_identity(*there, st)))
            return true;
    }
    return false;
}
}  // namespace

const char* settings_file_name(SettingsFile file) {
    switch (file) {
        case SettingsFile::config: return "CONFIG.QOR";
        case SettingsFile::language: return "LANGUAGE.QOR";
        case SettingsFile::profile: return "RUVOVAR.INI";
        case SettingsFile::desktop: return "SETTINGS.INI";
        case SettingsFile::user_profiles: return "UserProfiles.qor";
    }
    return "";
}

const std::vector<std::string>& settings_file_names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (SettingsFile f : {SettingsFile::config, SettingsFile::language, SettingsFile::profile, SettingsFile::desktop,
                               SettingsFile::user_profiles})
            all.push_back(settings_file_name(f));
        return all;
    }();
    return names;
}

void set_settings_folder(const std::string& folder) { kept_state().folder = folder; }
const std::string& settings_folder() { return kept_state().folder; }

std::string settings_file_path(SettingsFile file, const std::string& folder) {
    const std::string& in = folder.empty() ? settings_folder() : folder;
    return in.empty() ? std::string(settings_file_name(file)) : in_folder(in, settings_file_name(file));
}

void note_settings_file(const std::string& path) {
    std::vector<std::string>& noted = kept_state().noted;
    if (!path.empty() && std::find(noted.begin(), noted.end(), path) == noted.end()) noted.push_back(path);
}

void set_files_in_use_step(std::function<std::vector<std::string>()> step) { kept_state().in_use = std::move(step); }

KeptFile kept_file(const std::string& target) {
    if (target.empty()) return {};
    struct stat st {};
    const bool there = ::stat(target.c_str(), &st) == 0;
    if (own_write(there ? &st : nullptr, target)) return {};
    const KeptState& state = kept_state();
    if (!state.folder.empty())
        for (const std::string& name : settings_file_names())
            if (const std::string f = in_folder(state.folder, name); names_settings_file(target, there ? &st : nullptr, f))
                return {KeptFile::settings, f};
    for (const std::string& f : state.noted)
        if (names_settings_file(target, there ? &st : nullptr, f)) return {KeptFile::settings, f};
    if (there && state.in_use)
        for (const std::string& f : state.in_use()) {
            struct stat used {};
            if (!f.empty() && ::stat(resolve_path(f).c_str(), &used) == 0 && same_identity(st, used))
                return {KeptFile::in_use, f};
        }
    return {};
}

OwnWrite::OwnWrite(std::string path) { own_writes.push_back(std::move(path)); }
OwnWrite::~OwnWrite() { own_writes.pop_back(); }

void reset_kept_files() { kept_state() = KeptState{}; }


bool replace_file(const std::string& temp, const std::string& target, std::string* error) {
    // The reason of a refusal left in errno as the system would give it.
    std::string why;
    if (const SaveProblem p = save_target_kind(target, protected_folder()); p != SaveProblem::none) {
        why = save_target_problem(target, protected_folder());
        errno = save_problem_error(p);
    } else if (why = kept_file_problem(target); !why.empty()) {
        errno = EPERM;
    }
    // The temporary's bytes reach the disk before its name replaces the
    // target's, and the folder's new entry after: a power loss leaves the
    // old file or the new one, never an empty one.  A file of a scratch
    // folder is not flushed (it goes when its run ends); one moved from
    // there to a name outside is.
    flush_unit_writes();
    const bool durable = !in_scratch_folder(target);
    // The file replaced keeps its permissions (one made private stays so),
    // whichever way the temporary was made.
    struct stat old {}, made {};
    if (why.empty() && ::lstat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode) && ::stat(temp.c_str(), &made) == 0 &&
        (old.st_mode & 07777) != (made.st_mode & 07777) && ::chmod(temp.c_str(), old.st_mode & 07777) != 0)
        why = phrase(Phrase::cannot_write) + temp + ": " + reason_text(errno);
    if (why.empty() && durable && !flush(temp, false)) why = phrase(Phrase::cannot_write) + temp + ": " + reason_text(errno);
    if (why.empty() && ::rename(temp.c_str(), target.c_str()) != 0)
        why = "cannot replace " + target + ": " + std::strerror(errno);
    if (why.empty()) {
        if (durable) flush(folder_of(target), true);
        return true;
    }
    const int err = errno;
    ::unlink(temp.c_str());
    errno = err;
    if (error) *error = why;
    return false;
}

int save_problem_error(SaveProblem problem) {
    switch (problem) {
        case SaveProblem::none: return 0;
        case SaveProblem::is_folder:
        case SaveProblem::names_folder: return EISDIR;
        case SaveProblem::not_regular: return EEXIST;
        case SaveProblem::unnamed: return ENOENT;
        default: return EACCES;
    }
}

bool update_file(const std::string& target, std::size_t limit, const std::function<bool(std::string& bytes)>& change) {
    if (const SaveProblem p = save_target_kind(target, protected_folder()); p != SaveProblem::none) {
        errno = save_problem_error(p);
        return false;
    }
    if (kept_file(target).kind != KeptFile::none) {
        errno = EPERM;
        return false;
    }
    // The lock is one on the file itself, so nothing but the file is ever
    // left in its folder.  A writer renames a new file over the one locked:
    // whoever waited on the old one finds another file under the name and
    // takes the lock of that one.
    for (;;) {
        bool made = false;
        int fd = ::open(target.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
        if (fd < 0 && errno == ENOENT) {
            // No file yet: an empty one is made to hold the lock, so that
            // two programs making the file take their turns as well.
            fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
            // Made meanwhile by another program: its turn first.  (A link
            // to nothing is neither opened nor made: no file to change.)
            if (fd < 0 && errno == EEXIST) {
                struct stat link {};
                if (::lstat(target.c_str(), &link) == 0 && S_ISLNK(link.st_mode) && ::stat(target.c_str(), &link) != 0) {
                    errno = ENOENT;
                    return false;
                }
                continue;
            }
            made = fd >= 0;
        }
        if (fd < 0) return false;
        auto give_up = [&](int err) {
            if (made) ::unlink(target.c_str());
            ::close(fd);
            errno = err;
            return false;
        };
        struct stat held {};
        if (::fstat(fd, &held) != 0) return give_up(errno);
        // A pipe or a device is never locked, read or written over.
        if (!S_ISREG(held.st_mode)) return give_up(EINVAL);
        int r;
        do r = ::flock(fd, LOCK_EX);
        while (r != 0 && errno == EINTR);
        // A file system that keeps no locks: the file is still changed as
        // it is now, only without the turn.
        if (r != 0 && errno != ENOLCK && errno != EOPNOTSUPP) return give_up(errno);
        struct stat now {};
        if (::stat(target.c_str(), &now) != 0 || now.st_dev != held.st_dev || now.st_ino != held.st_ino) {
            ::close(fd);  // replaced (or removed) while waited for
            continue;
        }
        std::string bytes;
        if (!read_regular_file(target, limit, bytes)) return give_up(errno);
        if (!change(bytes)) return give_up(EINVAL);
        // Nothing to hold: no empty file is left where there was none.
        if (made && bytes.empty()) {
            give_up(0);
            return true;
        }
        if (!write_file_if_changed(target, bytes)) return give_up(errno != 0 ? errno : EIO);
        ::close(fd);
        return true;
    }
}

bool hold_run_lock(const std::string& folder) {
    if (folder.empty()) return false;
    if (held_locks().count(folder)) return true;
    std::string name = in_folder(folder, std::string(kRunLock) + std::to_string(::getpid()) + "-XXXXXX");
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return false;
    // Waited for: another run's clean-up may hold the new file's lock for a
    // moment to see whether it is a stopped run's.
    int r;
    do r = ::flock(fd, LOCK_EX);
    while (r != 0 && errno == EINTR);
    if (r != 0) {
        ::unlink(name.c_str());
        ::close(fd);
        return false;
    }
    held_locks()[folder] = {name, fd};
    // A run that ends as it should takes its lock away with it (one that is
    // stopped leaves it for the next run's clean-up).
    static const pid_t owner = ::getpid();
    static const bool registered = std::atexit([] {
        if (::getpid() != owner) return;
        for (const auto& [f, lock] : held_locks()) {
            (void)f;
            ::unlink(lock.first.c_str());
            ::close(lock.second);
        }
        held_locks().clear();
    }) == 0;
    (void)registered;
    return true;
}

bool run_is_over(const std::string& lock_folder, std::string_view pid, std::time_t changed) {
    return all_digits(pid) && run_over(pid, changed, read_run_locks(lock_folder));
}

namespace {

// The temporaries of runs that are over in `folder` and, to `depth` levels,
// in its folders (never through a link), removed; what a run left as a
// folder ("<name>.ruvovar-<pid>-XXXXXX.tmp~", a model being written) goes
// with its contents.
int remove_stale_below(const std::string& folder, const RunLocks& locks, int depth) {
    DIR* d = ::opendir(folder.c_str());
    if (!d) return 0;
    std::vector<std::string> names;
    while (const dirent* e = ::readdir(d)) {
        const std::string_view n(e->d_name);
        if (n != "." && n != "..") names.emplace_back(n);
    }
    ::closedir(d);
    int removed = 0;
    for (const std::string& name : names) {
        const std::string path = in_folder(folder, name);
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0) continue;
        const std::string_view pid = owner_of(name);
        if (!pid.empty() && (S_ISREG(st.st_mode) || S_ISDIR(st.st_mode)) && run_over(pid, st.st_mtime, locks)) {
            std::error_code ec;
            if (S_ISREG(st.st_mode) ? ::unlink(path.c_str()) == 0 : fs::remove_all(path, ec) > 0 && !ec) ++removed;
            continue;
        }
        // A live run's working folder holds only its own files.
        if (S_ISDIR(st.st_mode) && depth > 0 && name.compare(0, kTempMark.size(), kTempMark) != 0)
            removed += remove_stale_below(path, locks, depth - 1);
    }
    return removed;
}

}  // namespace

int remove_stale_temporaries(const std::string& folder) {
    const RunLocks locks = read_run_locks(folder);
    int removed = remove_stale_below(folder, locks, 6);
    // The quick-entry runs' house copy ("LocalTmp.HDF", of no run's number)
    // is a stopped run's when no other run holds its lock in the folder.
    const std::string own = std::to_string(::getpid());
    if (std::all_of(locks.live.begin(), locks.live.end(), [&](const std::string& p) { return p == own; })) {
        const std::string copy = in_folder(folder, "LocalTmp.HDF");
        struct stat st {};
        if (::lstat(copy.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::unlink(copy.c_str()) == 0) ++removed;
    }
    return removed;
}

int remove_stale_temporaries_in(const std::string& folder) {
    return remove_stale_below(folder, read_run_locks(folder), 0);
}

namespace {
struct ReadFile {
    dev_t dev;
    ino_t ino;
    bool operator<(const ReadFile& o) const { return dev != o.dev ? dev < o.dev : ino < o.ino; }
};
std::map<ReadFile, std::string>& files_read() {
    static std::map<ReadFile, std::string> all;
    return all;
}
}  // namespace

void note_file_read(const struct stat& st, const std::string& path) {
    files_read().emplace(ReadFile{st.st_dev, st.st_ino}, path);
}

std::string file_read_as(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return {};
    const auto it = files_read().find(ReadFile{st.st_dev, st.st_ino});
    return it == files_read().end() ? std::string() : it->second;
}

void reset_files_read() { files_read().clear(); }

}  // namespace rt
