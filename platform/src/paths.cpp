// Stored Windows names mapped onto this system's folders, with each
// existing component found whatever the case of its name.
#include "rt/std_common.h"

#include "rt/paths.h"

#include "rt/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <vector>

namespace rt {
namespace {

std::array<std::optional<std::string>, 26>& drive_roots() {
    static std::array<std::optional<std::string>, 26> roots;
    return roots;
}

bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool same_ignoring_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t k = 0; k < a.size(); ++k)
        if (upper(a[k]) != upper(b[k])) return false;
    return true;
}

std::string strip_trailing_slashes(std::string s) {
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

// The folder a drive maps to, if it is mapped (set here or through the
// environment).
std::optional<std::string> mapped_root(char drive) {
    int k = upper(drive) - 'A';
    if (k < 0 || k >= 26) return std::nullopt;
    if (const auto& r = drive_roots()[static_cast<std::size_t>(k)]) return r;
    std::string var = "RUVOVAR_DRIVE_";
    var += upper(drive);
    const char* env = std::getenv(var.c_str());
    if (env && *env) return strip_trailing_slashes(env);
    return std::nullopt;
}

// The stored name as the program holds it: a NUL ends it, trailing blanks
// are padding, and both slashes separate components.
std::string clean_stored(std::string_view stored) {
    auto nul = stored.find('\0');
    if (nul != std::string_view::npos) stored = stored.substr(0, nul);
    while (!stored.empty() && stored.back() == ' ') stored.remove_suffix(1);
    std::string s(stored);
    std::replace(s.begin(), s.end(), '\\', '/');
    return s;
}

std::string join(const std::string& base, std::string_view comp) {
    if (base.empty()) return std::string(comp);
    std::string out = base;
    if (out.back() != '/') out += '/';
    out += comp;
    return out;
}

// The real name of `comp` in folder `dir` when no entry has that exact
// name: the first case variant in sorted order.  The folder's listing is
// kept while the folder is unchanged (`dir_state`, when given, is its state
// just taken), so a name looked up again and again (a flag file that is
// not there) costs no new listing.
// `listed`, when given, tells whether the folder could be listed at all.
std::optional<std::string> find_case_variant(const std::string& dir, std::string_view comp,
                                             const struct stat* dir_state = nullptr, bool* listed = nullptr) {
    std::shared_ptr<const std::vector<std::string>> names;
    if (listed) *listed = false;
    if (!list_folder_cached(dir, names, dir_state)) return std::nullopt;
    if (listed) *listed = true;
    const std::string* best = nullptr;
    for (const std::string& name : *names)
        if (same_ignoring_case(name, comp) && (!best || name < *best)) best = &name;
    if (!best) return std::nullopt;
    return *best;
}

// The real name of `comp` in folder `dir`: the exact name when it exists,
// else the first case variant in sorted order.
// `listed` as for find_case_variant (true when no listing was needed).
std::optional<std::string> find_entry(const std::string& dir, std::string_view comp, bool* listed = nullptr) {
    std::string exact = join(dir == "." ? std::string() : dir, comp);
    struct stat st {};
    if (listed) *listed = true;
    if (::lstat(exact.c_str(), &st) == 0) return std::string(comp);
    return find_case_variant(dir, comp, nullptr, listed);
}

// A folder on the way to a file of the program folder (`stored`, in any
// case) that is there and did not list (`err`, a disk error): the file is
// lost as one that does not read is, never taken for one that is missing
// (which a caller may stand in for, and save settings from).
void lost_on_the_way(const std::string& stored, int err) {
    const std::string& folder = protected_folder();
    if (folder.empty() || err == 0 || err == ENOENT || err == ENOTDIR) return;
    if (stored.size() > folder.size() && stored[folder.size()] == '/' &&
        same_ignoring_case(std::string_view(stored).substr(0, folder.size()), folder))
        note_program_file_lost(folder + stored.substr(folder.size()), err);
}

}  // namespace

void set_drive_root(char drive, const std::string& native_folder) {
    int k = upper(drive) - 'A';
    if (k < 0 || k >= 26) return;
    auto& slot = drive_roots()[static_cast<std::size_t>(k)];
    if (native_folder.empty())
        slot.reset();
    else
        slot = strip_trailing_slashes(native_folder);
}

void clear_drive_roots() {
    for (auto& r : drive_roots()) r.reset();
}

namespace {

// What a look-up learnt of the name it gave back, so that asking whether
// it exists takes no second system call: `exists` with its state (the name
// exists as given and is not a link, so lstat and stat agree), `missing`
// (its folder's listing, taken just now, holds no case variant of it), or
// `unknown`.
enum class Found { unknown, exists, missing };

std::string resolve_path_state(std::string_view stored, struct stat* state, Found* found) {
    if (found) *found = Found::unknown;
    std::string s = clean_stored(stored);
    if (s.empty()) return s;
    std::string base;
    std::string_view rest(s);
    if (s.size() >= 2 && is_letter(s[0]) && s[1] == ':') {
        // Unmapped drives stand for the root folder, as Z: does.
        base = mapped_root(s[0]).value_or("/");
        rest.remove_prefix(2);
    } else if (s[0] == '/') {
        base = "/";
        rest.remove_prefix(1);
    }
    // The name as given, when it exists exactly, is what the search below
    // would find: every folder on the way exists, so each component is
    // found under its own name.  One look-up instead of one per component.
    {
        std::string exact = base;
        std::string_view left = rest;
        while (!left.empty()) {
            auto cut = left.find('/');
            std::string_view comp = left.substr(0, cut);
            left = cut == std::string_view::npos ? std::string_view() : left.substr(cut + 1);
            if (!comp.empty()) exact = join(exact, comp);
        }
        // The folder holding the last component and that component; a
        // single relative component lies in the working folder.
        const auto slash = exact.rfind('/');
        const bool single = slash == std::string::npos && base.empty();
        const bool split = single || (slash != std::string::npos && slash + 1 < exact.size());
        const std::string folder =
            !split ? std::string() : single ? std::string(".") : (slash == 0 ? std::string("/") : exact.substr(0, slash));
        const std::string_view last =
            !split ? std::string_view() : single ? std::string_view(exact) : std::string_view(exact).substr(slash + 1);
        const bool searchable = split && last != "." && last != ".." && folder.size() >= base.size();
        // A name the folder's kept listing does not hold under any case (a
        // flag file looked for at every run) is first looked for there: one
        // look-up of the folder tells whether that listing still holds.
        bool listed_absent = false;
        if (searchable)
            if (const auto names = kept_listing(folder))
                listed_absent = std::none_of(names->begin(), names->end(),
                                             [&](const std::string& n) { return same_ignoring_case(n, last); });
        struct stat st {};
        if (!listed_absent && !exact.empty() && ::lstat(exact.c_str(), &st) == 0) {
            if (found && state && !S_ISLNK(st.st_mode)) {
                *state = st;
                *found = Found::exists;
            }
            return exact;
        }
        // Else, when the folder holding the last component exists as
        // given (a folder, not a link), every component before it is found
        // under its own name, as above: only the last one is searched.
        if (searchable) {
            if (::lstat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
                bool listed = false;
                const auto real = find_case_variant(folder, last, &st, &listed);
                if (!real && listed && found) *found = Found::missing;
                const std::string_view name = real ? std::string_view(*real) : last;
                return single ? std::string(name) : join(folder, name);
            }
        }
    }
    // The whole name as the system would take it (a drive letter mapped),
    // for the program folder's files lost on the way.
    std::string whole(rest.substr(std::min(rest.find_first_not_of('/'), rest.size())));
    whole = base.empty() ? whole : join(base, whole);
    bool searching = true;
    while (!rest.empty()) {
        auto cut = rest.find('/');
        std::string_view comp = rest.substr(0, cut);
        rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);
        if (comp.empty()) continue;
        if (comp == "." || comp == ".." || !searching) {
            base = join(base, comp);
            continue;
        }
        bool listed = true;
        errno = 0;
        auto real = find_entry(base.empty() ? std::string(".") : base, comp, &listed);
        if (!real && !listed) lost_on_the_way(whole, errno);
        // Past a component that does not exist nothing more can be found.
        if (!real) searching = false;
        base = join(base, real ? std::string_view(*real) : comp);
    }
    return base;
}

}  // namespace

std::string resolve_path(std::string_view stored) { return resolve_path_state(stored, nullptr, nullptr); }

std::string resolve_path(std::string_view stored, struct stat& state, bool& known) {
    Found found = Found::unknown;
    std::string p = resolve_path_state(stored, &state, &found);
    known = found == Found::exists;
    return p;
}

namespace {

bool stat_stored(std::string_view stored, struct stat& st) {
    struct stat known {};
    Found found = Found::unknown;
    const std::string p = resolve_path_state(stored, &known, &found);
    if (p.empty() || found == Found::missing) return false;
    if (found == Found::exists) {
        st = known;
        return true;
    }
    return ::stat(p.c_str(), &st) == 0;
}

}  // namespace

bool file_exists(std::string_view stored) {
    struct stat st {};
    return stat_stored(stored, st) && !S_ISDIR(st.st_mode);
}

bool folder_exists(std::string_view stored) {
    struct stat st {};
    return stat_stored(stored, st) && S_ISDIR(st.st_mode);
}

std::string native_separators(std::string_view path) {
    std::string native(path);
    if (!native.empty() && native[0] == '/') std::replace(native.begin(), native.end(), '\\', '/');
    return native;
}

std::string to_stored_path(std::string_view native) {
    std::string path(native);
    auto under = [&](const std::string& root) {
        if (root == "/") return !path.empty() && path[0] == '/';
        return path.compare(0, root.size(), root) == 0 &&
               (path.size() == root.size() || path[root.size()] == '/');
    };
    // The longest mapped root holding the path wins; among equal roots
    // the first drive letter.
    char best = 0;
    std::string best_root;
    for (char d = 'A'; d <= 'Z'; ++d) {
        auto root = mapped_root(d);
        if (root && under(*root) && (best == 0 || root->size() > best_root.size())) {
            best = d;
            best_root = *root;
        }
    }
    std::string rest;
    std::string out;
    if (best) {
        rest = best_root == "/" ? path : path.substr(best_root.size());
        out = std::string(1, best) + ":";
        if (rest.empty() || rest[0] != '/') rest.insert(rest.begin(), '/');
    } else if (!path.empty() && path[0] == '/') {
        rest = path;
        out = "Z:";
    } else {
        rest = path;  // a relative name stays relative
    }
    std::replace(rest.begin(), rest.end(), '/', '\\');
    return out + rest;
}

std::string write_temporary_beside(const std::string& target, std::string_view content) {
    const std::string tmp = make_temporary_beside(target);
    if (tmp.empty()) return {};
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        ::unlink(tmp.c_str());
        errno = err;
        return {};
    }
    // The temporary already has the target's permissions; replace_file
    // flushes it before the rename (a full disk may only say so then, and
    // the old file stays).
    bool ok = true;
    int err = 0;
    std::size_t done = 0;
    while (ok && done < content.size()) {
        ssize_t r = ::write(fd, content.data() + done, content.size() - done);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) {
            ok = false;
            err = r < 0 ? errno : ENOSPC;
        } else {
            done += static_cast<std::size_t>(r);
        }
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        ::unlink(tmp.c_str());
        errno = err;  // the write's reason, kept for the caller
        return {};
    }
    return tmp;
}

bool write_file_atomic(const std::string& target, std::string_view content) {
    if (const SaveProblem p = save_target_kind(target, protected_folder()); p != SaveProblem::none) {
        // The reason as the system would give it, for callers that say it.
        errno = save_problem_error(p);
        return false;
    }
    // A settings file or a file in use is kept (EPERM): nothing is made beside it.
    if (kept_file(target).kind != KeptFile::none) {
        errno = EPERM;
        return false;
    }
    const std::string tmp = write_temporary_beside(target, content);
    return !tmp.empty() && replace_file(tmp, target);
}

bool write_file_if_changed(const std::string& target, std::string_view content) {
    std::string now;
    if (read_regular_file(target, content.size(), now) && now == content) return true;
    return write_file_atomic(target, content);
}

std::string program_folder_beside(std::string_view beside, const std::string& fallback) {
    if (beside.empty()) return fallback;
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec && self.is_absolute()) {
        const std::filesystem::path there = (self.parent_path() / std::string(beside)).lexically_normal();
        if (std::filesystem::is_directory(there, ec)) return there.string();
    }
    return fallback;
}

}  // namespace rt
