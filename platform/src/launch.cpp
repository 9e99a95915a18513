#include "rt/launch.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

namespace rt {

std::string program_problem(const std::string& path) {
    if (path.empty()) return "no program is set";
    if (path[0] != '/') return path + " is not an absolute path";
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return path + ": " + std::strerror(errno);
    if (!S_ISREG(st.st_mode)) return path + " is not a file";
    if (::access(path.c_str(), X_OK) != 0) return path + " cannot be executed";
    return {};
}

namespace {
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
    const int out = ::open(req.output_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (out < 0) {
        res.error = req.output_path + ": " + std::strerror(errno);
        return res;
    }
    const int err = ::open(req.error_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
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
    while (!(ended = reap(pid, status, false)) && clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (!ended) {
        // The whole group: the program and whatever it started.
        ::kill(-pid, SIGTERM);
        const auto grace = clock::now() + std::chrono::milliseconds(500);
        while (!(ended = reap(pid, status, false)) && clock::now() < grace)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ::kill(-pid, SIGKILL);
        if (!ended) reap(pid, status, true);
        res.status = LaunchStatus::timed_out;
        res.error = "stopped after " + std::to_string(static_cast<long>(req.time_limit_seconds)) + " s";
        return res;
    }
    // Whatever the program left running in its group ends with it.
    ::kill(-pid, SIGKILL);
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
