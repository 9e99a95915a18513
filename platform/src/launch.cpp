#include "rt/std_common.h"

#include "rt/launch.h"

#include "rt/files.h"

#include "rt/units.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <dirent.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <thread>

namespace rt {

std::string program_problem(const std::string& path) {
    if (path.empty()) return phrase(Phrase::no_program);
    if (path[0] != '/') return path + phrase(Phrase::not_absolute);
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return path + ": " + std::strerror(errno);
    if (!S_ISREG(st.st_mode)) return path + phrase(Phrase::not_a_file);
    if (::access(path.c_str(), X_OK) != 0) return path + phrase(Phrase::cannot_execute);
    return {};
}

namespace {
// The process groups and sessions of a started program's descendants: a
// child that makes a session of its own (setsid) leaves the program's group,
// so the group's kill misses it and it outlives the time limit.
struct Descendants {
    std::set<pid_t> groups, sessions;
};
struct ProcStat {
    pid_t ppid = 0, pgrp = 0, sid = 0;
};
bool read_stat(pid_t pid, ProcStat& st) {
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/stat", static_cast<int>(pid));
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    char buf[512];
    const ssize_t n = ::read(fd, buf, sizeof buf - 1);
    ::close(fd);
    if (n <= 0) return false;
    buf[n] = '\0';
    // "pid (comm) state ppid pgrp session ...": the name may hold blanks
    // and parentheses, so the fields are read after its last ')'.
    const char* close = std::strrchr(buf, ')');
    if (!close) return false;
    char state = 0;
    int ppid = 0, pgrp = 0, sid = 0;
    if (std::sscanf(close + 1, " %c %d %d %d", &state, &ppid, &pgrp, &sid) != 4) return false;
    st = {ppid, pgrp, sid};
    return true;
}
std::map<pid_t, ProcStat> all_processes() {
    std::map<pid_t, ProcStat> out;
    DIR* d = ::opendir("/proc");
    if (!d) return out;
    while (const dirent* e = ::readdir(d)) {
        char* end = nullptr;
        const long pid = std::strtol(e->d_name, &end, 10);
        if (!end || *end != '\0' || pid <= 0) continue;
        ProcStat st;
        if (read_stat(static_cast<pid_t>(pid), st)) out[static_cast<pid_t>(pid)] = st;
    }
    ::closedir(d);
    return out;
}
// Adds the groups and sessions of `root`'s descendants (not this program's
// own) to `d`.
void note_descendants(pid_t root, Descendants& d) {
    const std::map<pid_t, ProcStat> procs = all_processes();
    const pid_t ownGroup = ::getpgrp(), ownSession = ::getsid(0);
    std::set<pid_t> family{root};
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& [pid, st] : procs)
            if (!family.count(pid) && family.count(st.ppid)) grew = family.insert(pid).second || grew;
    }
    for (pid_t pid : family) {
        const auto it = procs.find(pid);
        if (it == procs.end()) continue;
        if (it->second.pgrp > 1 && it->second.pgrp != ownGroup) d.groups.insert(it->second.pgrp);
        if (it->second.sid > 1 && it->second.sid != ownSession) d.sessions.insert(it->second.sid);
    }
}
// Signals every group noted and every process of the sessions noted.
void signal_descendants(const Descendants& d, int sig) {
    for (pid_t g : d.groups) ::kill(-g, sig);
    if (d.sessions.empty()) return;
    for (const auto& [pid, st] : all_processes())
        if (d.sessions.count(st.sid) && pid != ::getpid()) ::kill(pid, sig);
}

// Waits for the child; true when it ended (status filled).
bool reap(pid_t pid, int& status, bool block) {
    for (;;) {
        const pid_t r = ::waitpid(pid, &status, block ? 0 : WNOHANG);
        if (r == pid) return true;
        if (r == 0) return false;
        if (errno != EINTR) return true;  // already gone
    }
}
}  // namespace

LaunchResult run_program(const LaunchRequest& req) {
    LaunchResult res;
    if (std::string why = program_problem(req.program); !why.empty()) {
        res.error = why;
        return res;
    }
    struct stat st {};
    if (req.working_folder.empty() || ::stat(req.working_folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        res.error = "the working folder " + req.working_folder + " does not exist";
        return res;
    }
    // The output files are never opened through a link.
    const int out = ::open(req.output_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (out < 0) {
        res.error = req.output_path + ": " + std::strerror(errno);
        return res;
    }
    const int err = ::open(req.error_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (err < 0) {
        res.error = req.error_path + ": " + std::strerror(errno);
        ::close(out);
        return res;
    }
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) {
        res.error = std::string("pipe: ") + std::strerror(errno);
        ::close(out);
        ::close(err);
        return res;
    }
    // Everything the child needs is made before the fork.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(req.program.c_str()));
    for (const std::string& a : req.args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const char* folder = req.working_folder.c_str();

    flush_unit_writes();  // the program started reads what the units wrote
    const pid_t pid = ::fork();
    if (pid < 0) {
        res.error = std::string("fork: ") + std::strerror(errno);
        ::close(out);
        ::close(err);
        ::close(report[0]);
        ::close(report[1]);
        return res;
    }
    if (pid == 0) {
        ::setpgid(0, 0);
        int e = 0;
        const int devnull = ::open("/dev/null", O_RDONLY);
        if (::chdir(folder) != 0 || devnull < 0 || ::dup2(devnull, 0) < 0 || ::dup2(out, 1) < 0 ||
            ::dup2(err, 2) < 0) {
            e = errno;
        } else {
            ::execv(argv[0], argv.data());
            e = errno;
        }
        ssize_t w = ::write(report[1], &e, sizeof e);
        (void)w;
        ::_exit(127);
    }
    ::setpgid(pid, pid);  // also here, so the group exists before any kill
    ::close(out);
    ::close(err);
    ::close(report[1]);
    int childErrno = 0;
    ssize_t got;
    do {
        got = ::read(report[0], &childErrno, sizeof childErrno);
    } while (got < 0 && errno == EINTR);
    ::close(report[0]);
    int status = 0;
    if (got == static_cast<ssize_t>(sizeof childErrno)) {
        reap(pid, status, true);
        res.status = LaunchStatus::not_started;
        res.error = req.program + ": " + std::strerror(childErrno);
        return res;
    }

    using clock = std::chrono::steady_clock;
    const auto deadline = clock::now() + std::chrono::duration<double>(req.time_limit_seconds);
    bool ended = false;
    // The program's descendants are looked at now and then while it runs:
    // one that left its group for a session of its own is still known when
    // the run ends.
    Descendants family;
    family.groups.insert(pid);
    auto nextLook = clock::now() + std::chrono::milliseconds(50);
    while (!(ended = reap(pid, status, false)) && clock::now() < deadline) {
        if (clock::now() >= nextLook) {
            note_descendants(pid, family);
            nextLook = clock::now() + std::chrono::milliseconds(200);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (!ended) {
        // The whole group and every session its descendants made: the
        // program and whatever it started.
        note_descendants(pid, family);
        signal_descendants(family, SIGTERM);
        const auto grace = clock::now() + std::chrono::milliseconds(500);
        while (!(ended = reap(pid, status, false)) && clock::now() < grace)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        signal_descendants(family, SIGKILL);
        if (!ended) reap(pid, status, true);
        res.status = LaunchStatus::timed_out;
        res.error = "stopped after " + std::to_string(static_cast<long>(req.time_limit_seconds)) + " s";
        return res;
    }
    // Whatever the program left running in its group, or in a session of
    // its own, ends with it.
    signal_descendants(family, SIGKILL);
    if (WIFEXITED(status)) {
        res.status = LaunchStatus::exited;
        res.exit_code = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        res.status = LaunchStatus::signalled;
        res.signal = WTERMSIG(status);
    }
    return res;
}

}  // namespace rt
