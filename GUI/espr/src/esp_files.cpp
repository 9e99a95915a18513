#include "rt/std_common.h"

#include "espr/esp_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <vector>

#include "espr/esp_export.h"
#include "espr/esp_names.h"
#include "rt/files.h"

namespace espr {

namespace fs = std::filesystem;

namespace {
// A handle's temporary (empty for a file of the stage, written in place)
// and the file it becomes.
struct Pending {
    std::string temp, target;
};
std::mutex& lock() {
    static std::mutex m;
    return m;
}
std::map<std::FILE*, Pending>& pending() {
    static std::map<std::FILE*, Pending> p;
    return p;
}
// The model folder being written ("" none) and the first write that
// failed since the last reset.
std::string& stage() {
    static std::string s;
    return s;
}
std::string& stage_target() {  // the folder the stage becomes
    static std::string s;
    return s;
}
std::string& first_failure() {
    static std::string f;
    return f;
}
bool in_stage(const std::string& path) {
    const std::string& s = stage();
    return !s.empty() && path.size() > s.size() + 1 && path.compare(0, s.size(), s) == 0 && path[s.size()] == '/';
}
std::string shown_path(const std::string& file) {
    return in_stage(file) && !stage_target().empty() ? stage_target() + file.substr(stage().size()) : file;
}
// Notes that `file` was not written, for `reason`; the first such note
// is the one the export fails with.
void failed(const std::string& file, const std::string& reason) {
    // A file of the model is named where the model goes.
    const std::string named = shown_path(file);
    std::lock_guard<std::mutex> g(lock());
    if (first_failure().empty()) first_failure() = named + ": " + reason;
}
std::string reason_of(int err) { return std::strerror(err != 0 ? err : EIO); }
// Why `path` may not be written: the program's own check against the
// exporter's program folder and the protected folder the program set.
std::string problem_of(const std::string& path) {
    std::string p = rt::save_target_problem(path, ProgramFolder());
    if (p.empty() && !rt::protected_folder().empty()) p = rt::save_target_problem(path, rt::protected_folder());
    return p;
}
void say(const std::string& text, std::string* why) {
    if (why) *why = text;
    // The log itself is written through here: nothing to log into then.
    if (names().LogFile) EspLog("%s\n", text.c_str());
}
// Flushes and closes `f` (putting it on the disk is for whoever puts it in
// place); false with errno when any of it failed.
bool finish_and_close(std::FILE* f) {
    int err = 0;
    if (std::ferror(f)) err = errno != 0 ? errno : EIO;
    if (std::fflush(f) != 0 && err == 0) err = errno;
    if (std::fclose(f) != 0 && err == 0) err = errno;
    errno = err;
    return err == 0;
}
// Closes a handle of EspOpenForWrite and removes its temporary.
void discard(std::FILE* f) {
    std::string temp;
    {
        std::lock_guard<std::mutex> g(lock());
        auto it = pending().find(f);
        if (it != pending().end()) {
            temp = it->second.temp.empty() ? it->second.target : it->second.temp;
            pending().erase(it);
        }
    }
    std::fclose(f);
    std::error_code ec;
    if (!temp.empty()) fs::remove(temp, ec);
}
}  // namespace

std::FILE* EspOpenForWrite(const std::string& path, std::string* why) {
    const std::string problem = problem_of(path);
    if (!problem.empty()) {
        failed(path, problem);
        say("Not written: " + problem, why);
        return nullptr;
    }
    if (in_stage(path)) {
        // The model folder is a temporary as a whole: its files are written
        // in place, and flushed once with the folder before it is put in
        // place (EspFlushStage).
        std::FILE* f = std::fopen(path.c_str(), "we");
        if (!f) {
            const int err = errno;
            failed(path, reason_of(err));
            say("Not written: " + path + ": " + reason_of(err), why);
            return nullptr;
        }
        std::lock_guard<std::mutex> g(lock());
        pending()[f] = {std::string(), path};
        return f;
    }
    const std::string temp = rt::make_temporary_beside(path);
    if (temp.empty()) {
        const int err = errno;
        failed(path, "no temporary file can be made beside it: " + reason_of(err));
        say("Not written: no temporary file can be made beside " + path, why);
        return nullptr;
    }
    std::FILE* f = std::fopen(temp.c_str(), "we");
    if (!f) {
        const int err = errno;
        std::error_code ec;
        fs::remove(temp, ec);
        failed(path, "its temporary cannot be opened: " + reason_of(err));
        say("Not written: the temporary beside " + path + " cannot be opened", why);
        return nullptr;
    }
    std::lock_guard<std::mutex> g(lock());
    pending()[f] = {temp, path};
    return f;
}

bool EspCloseWritten(std::FILE* f) {
    if (!f) return false;
    Pending p;
    {
        std::lock_guard<std::mutex> g(lock());
        auto it = pending().find(f);
        if (it == pending().end()) return std::fclose(f) == 0;
        p = it->second;
        pending().erase(it);
    }
    const bool staged = p.temp.empty();
    const bool written = finish_and_close(f);
    const int err = errno;
    std::error_code ec;
    if (!written) {
        // A file cut short is not left for the model to name.
        fs::remove(staged ? p.target : p.temp, ec);
        failed(p.target, "could not be written whole: " + reason_of(err));
        say("Not written: " + p.target + " could not be written whole: " + reason_of(err), nullptr);
        return false;
    }
    if (staged) return true;
    std::string error;
    // (replace_file flushes the temporary before the rename, the folder after.)
    if (!rt::replace_file(p.temp, p.target, &error)) {
        failed(p.target, error);
        say("Not written: " + p.target + ": " + error, nullptr);
        return false;
    }
    return true;
}

bool EspCopyFile(const std::string& from, const std::string& to, std::string* why) {
    std::error_code ec;
    if (!fs::is_regular_file(from, ec)) {
        failed(to, "not copied: " + from + " is not a regular file");
        say("Not copied: " + from + " is not a regular file", why);
        return false;
    }
    std::FILE* out = EspOpenForWrite(to, why);
    if (!out) return false;
    std::FILE* in = std::fopen(from.c_str(), "rb");
    bool ok = in != nullptr;
    int err = ok ? 0 : errno;
    char buf[1 << 16];
    while (ok) {
        const std::size_t n = std::fread(buf, 1, sizeof buf, in);
        if (n == 0) {
            ok = !std::ferror(in);
            if (!ok) err = errno;
            break;
        }
        ok = std::fwrite(buf, 1, n, out) == n;
        if (!ok) err = errno;
    }
    if (in) std::fclose(in);
    if (!ok) {
        // A failed copy leaves no temporary and no part file behind.
        discard(out);
        failed(to, "not copied from " + from + ": " + reason_of(err));
        say("Not copied: " + from, why);
        return false;
    }
    return EspCloseWritten(out);
}

void EspSetStage(const std::string& folder, const std::string& target) {
    std::lock_guard<std::mutex> g(lock());
    stage() = folder;
    stage_target() = target;
    for (std::string* s : {&stage(), &stage_target()})
        while (s->size() > 1 && s->back() == '/') s->pop_back();
}

bool EspFlushStage(const std::string& folder, std::string* why) {
    // Every file once, then every folder (the deepest first), so that the
    // folder put in place holds its files whole on the disk.
    std::vector<std::string> folders{folder};
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string path = it->path().string();
        if (it->is_directory(ec) && !it->is_symlink(ec)) {
            folders.push_back(path);
        } else if (it->is_regular_file(ec) && !rt::sync_file(path, false)) {
            if (why) *why = "cannot write " + path + ": " + reason_of(errno);
            return false;
        }
    }
    if (ec) {
        if (why) *why = "cannot list " + folder + ": " + ec.message();
        return false;
    }
    for (auto f = folders.rbegin(); f != folders.rend(); ++f)
        if (!rt::sync_file(*f, true)) {
            if (why) *why = "cannot write " + *f + ": " + reason_of(errno);
            return false;
        }
    return true;
}

std::string EspModelPath(const std::string& path) {
    std::lock_guard<std::mutex> g(lock());
    return shown_path(path);
}

std::string EspFirstFailedWrite() {
    std::lock_guard<std::mutex> g(lock());
    return first_failure();
}

void EspResetWriteFailures() {
    std::lock_guard<std::mutex> g(lock());
    first_failure().clear();
}

int EspOpenWrites() {
    std::lock_guard<std::mutex> g(lock());
    return static_cast<int>(pending().size());
}

}  // namespace espr
