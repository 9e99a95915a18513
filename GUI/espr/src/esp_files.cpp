#include "espr/esp_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <mutex>

#include "espr/esp_export.h"
#include "espr/esp_names.h"
#include "rt/files.h"

namespace espr {

namespace fs = std::filesystem;

namespace {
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
bool sync_and_close(std::FILE* f) {
    bool ok = std::fflush(f) == 0;
    ok = ::fsync(::fileno(f)) == 0 && ok;
    return std::fclose(f) == 0 && ok;
}
void sync_folder(const std::string& target) {
    const std::string dir = fs::path(target).parent_path().string();
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
// Closes a handle of EspOpenForWrite and removes its temporary.
void discard(std::FILE* f) {
    std::string temp;
    {
        std::lock_guard<std::mutex> g(lock());
        auto it = pending().find(f);
        if (it != pending().end()) {
            temp = it->second.temp;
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
        say("Not written: " + problem, why);
        return nullptr;
    }
    const std::string temp = rt::make_temporary_beside(path);
    if (temp.empty()) {
        say("Not written: no temporary file can be made beside " + path, why);
        return nullptr;
    }
    std::FILE* f = std::fopen(temp.c_str(), "w");
    if (!f) {
        std::error_code ec;
        fs::remove(temp, ec);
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
    const bool written = !std::ferror(f) && sync_and_close(f);
    std::error_code ec;
    if (!written) {
        fs::remove(p.temp, ec);
        say("Not written: " + p.target + " could not be written whole", nullptr);
        return false;
    }
    std::string error;
    if (!rt::replace_file(p.temp, p.target, &error)) {
        say("Not written: " + p.target + ": " + error, nullptr);
        return false;
    }
    sync_folder(p.target);
    return true;
}

bool EspCopyFile(const std::string& from, const std::string& to, std::string* why) {
    std::error_code ec;
    if (!fs::is_regular_file(from, ec)) {
        say("Not copied: " + from + " is not a regular file", why);
        return false;
    }
    std::FILE* out = EspOpenForWrite(to, why);
    if (!out) return false;
    std::FILE* in = std::fopen(from.c_str(), "rb");
    bool ok = in != nullptr;
    char buf[1 << 16];
    while (ok) {
        const std::size_t n = std::fread(buf, 1, sizeof buf, in);
        if (n == 0) {
            ok = !std::ferror(in);
            break;
        }
        ok = std::fwrite(buf, 1, n, out) == n;
    }
    if (in) std::fclose(in);
    if (!ok) {
        // A failed copy leaves no temporary and no part file behind.
        discard(out);
        say("Not copied: " + from, why);
        return false;
    }
    return EspCloseWritten(out);
}

int EspOpenWrites() {
    std::lock_guard<std::mutex> g(lock());
    return static_cast<int>(pending().size());
}

}  // namespace espr
