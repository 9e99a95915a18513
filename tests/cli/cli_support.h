// The ruvovar program run as a user runs it, on a copy of the bundled data
// folder (the program folder) and a data folder of the user's, both under a
// temporary folder of the case; shared by the command-line test files.
#pragma once
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "file_bytes.h"
#include "program_run.h"

namespace cli_test {
namespace fs = std::filesystem;

using program_test::Outcome;

// Runs the program with `args` (already quoted), under a time limit.
inline Outcome run(const std::string& args) { return program_test::run_program(RUVOVAR_BIN, args); }

// The runs of `args`, eight at a time (each a program of its own), their
// outcomes in the order given.
inline std::vector<Outcome> run_all(const std::vector<std::string>& args) {
    std::vector<Outcome> out(args.size());
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> pool;
    for (int t = 0; t < 8; ++t)
        pool.emplace_back([&] {
            for (std::size_t k; (k = next++) < args.size();) out[k] = run(args[k]);
        });
    for (std::thread& t : pool) t.join();
    return out;
}

inline std::string q(const fs::path& p) {
    std::string s(1, '"');
    s.append(p.string()).push_back('"');
    return s;
}

inline std::string read(const fs::path& p) { return testfiles::read_bytes(p); }

// Every file of a folder with its bytes (and every folder), to show that
// nothing in it changed.
inline std::map<std::string, std::string> snapshot(const fs::path& folder) {
    std::map<std::string, std::string> m;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        m[fs::relative(e.path(), folder).string()] = e.is_regular_file() ? read(e.path()) : "<folder>";
    return m;
}

// True when `left` is `whole` but for the digits of the time it was made.
inline bool same_but_time(const std::string& left, const std::string& whole) {
    if (left.size() != whole.size()) return false;
    for (std::size_t i = 0; i < left.size(); ++i)
        if (left[i] != whole[i] && !(std::isdigit((unsigned char)left[i]) && std::isdigit((unsigned char)whole[i])))
            return false;
    return true;
}

// `bytes` as the whole of the file `p`.
inline void write(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary);
    out << bytes;
}

// Whether strace can trace a program here.
inline bool strace_works() {
    static const bool ok = std::system("strace -qq -o /dev/null true >/dev/null 2>&1") == 0;
    return ok;
}

// strace as the traced runs start it with `options`, following every
// process: with the kernel's filter where this strace has it, so that the
// calls not traced do not stop the program at all (the same calls are
// seen, numbered and failed with an error; the runs take a fraction of the
// time).  A run to be killed at a call (an injected signal, which strace
// does not deliver under the filter) is traced without it.
inline std::string strace_command(const std::string& options) {
    static const bool filter = std::system("strace -f -qq --seccomp-bpf -o /dev/null true >/dev/null 2>&1") == 0;
    const bool kills = options.find(":signal=") != std::string::npos;
    return std::string(filter && !kills ? "strace -f -qq --seccomp-bpf " : "strace -f -qq ") + options;
}

// One call of a traced run: the file it is of (the working folder's and
// temporary names' random letters taken out, so that the calls of two runs
// compare) and whether strace failed it.
struct TracedCall {
    std::string file;
    bool injected = false;
};

inline std::string without_random_letters(std::string path) {
    for (const std::string mark : {".ruvovar-work.", ".ruvovar-"}) {
        for (std::size_t at = path.find(mark); at != std::string::npos; at = path.find(mark, at + 1)) {
            std::size_t end = at + mark.size();
            while (end < path.size() && (std::isalnum(static_cast<unsigned char>(path[end])) || path[end] == '-')) ++end;
            path.replace(at + mark.size(), end - at - mark.size(), "*");
        }
    }
    return path;
}

// The calls `name` of the first thread in strace log `log`, in the order
// strace's "when=" counts them, each with the file it is of: an open's
// file, a call on a descriptor (read, pread64, write, fsync, close...)
// the file that descriptor was opened on ("?" for one the log did not see
// opened: a pipe, the standard streams), a call on names (rename, mkdir,
// unlink...) its first name.  The log holds the openat and close calls
// too when the descriptors are to be known.  A call another thread's
// line cut in two ("<unfinished ...>", then "<... resumed>") is one call,
// failed when its second half says so.
inline std::vector<TracedCall> traced_calls(const fs::path& log, const std::string& name) {
    std::vector<TracedCall> out;
    std::map<std::string, std::string> files;  // descriptor -> file
    std::string first;
    long cut = -1;        // the call of `out` whose line was cut
    bool cut_open = false;  // and whether it was an open (its descriptor to come)
    std::string cut_file;
    std::ifstream in(log);
    auto descriptor = [](const std::string& line, std::size_t eq) {
        return line.substr(eq + 4, line.find(' ', eq + 4) - eq - 4);
    };
    for (std::string line; std::getline(in, line);) {
        const std::string pid = line.substr(0, line.find(' '));
        if (first.empty()) first = pid;
        if (pid != first) continue;
        const bool injected = line.find("(INJECTED)") != std::string::npos;
        const std::size_t eq = line.rfind(") = ");
        const bool ok = eq != std::string::npos && line.size() > eq + 4 && line[eq + 4] != '-' && line[eq + 4] != '?';
        const std::size_t at = line.find_first_not_of("0123456789 ");
        if (at == std::string::npos) continue;
        if (line.compare(at, 5, "<... ") == 0) {
            // The second half of a cut line.
            if (line.find(" resumed>") != std::string::npos) {
                if (cut >= 0 && injected) out[std::size_t(cut)].injected = true;
                if (cut_open && ok) files[descriptor(line, eq)] = cut_file;
            }
            cut = -1, cut_open = false;
            continue;
        }
        const std::size_t paren = line.find('(', at);
        if (paren == std::string::npos) continue;
        const std::string call = line.substr(at, paren - at);
        const bool unfinished = line.find("<unfinished ...>") != std::string::npos;
        cut = -1, cut_open = false;
        std::string file = "?";
        const std::size_t args = paren + 1;
        const std::size_t q1 = line.find('"', args);
        const bool named = q1 != std::string::npos &&
                           (q1 == args || line.compare(args, 10, "AT_FDCWD, ") == 0 || call == "openat");
        if (named) {
            const std::size_t q2 = line.find('"', q1 + 1);
            if (q2 != std::string::npos) file = without_random_letters(line.substr(q1 + 1, q2 - q1 - 1));
        } else if (call != "openat") {
            const auto f = files.find(line.substr(args, line.find_first_of(",)", args) - args));
            if (f != files.end()) file = f->second;
        }
        if (call == name) {
            if (unfinished) cut = long(out.size());
            out.push_back({file, injected});
        }
        if (call == "openat") {
            if (ok && !unfinished) files[descriptor(line, eq)] = file;
            if (unfinished) cut_open = true, cut_file = file;
        } else if (call == "close") {
            files.erase(line.substr(args, line.find(')', args) - args));
        }
    }
    return out;
}

// Which call of its file call `k` of `calls` is (0 for the first).
inline int rank_in_file(const std::vector<TracedCall>& calls, std::size_t k) {
    int rank = 0;
    for (std::size_t i = 0; i < k; ++i) rank += calls[i].file == calls[k].file;
    return rank;
}

// Where the call of `file` of rank `rank` (as rank_in_file counts) stands
// among the first `upto` of `calls`; -1 when it is not among them.
inline long place_of(const std::vector<TracedCall>& calls, const std::string& file, int rank,
                     std::size_t upto = std::size_t(-1)) {
    for (std::size_t i = 0, m = 0; i < std::min(upto, calls.size()); ++i)
        if (calls[i].file == file && int(m++) == rank) return long(i);
    return -1;
}

// A run killed at call `n` of `name` (`kill_at(n)` makes it, its trace in
// `log`, and gives its status) that met another call than the counted
// run's call `at` of `seen` (another file, or another of that file's
// calls) is made again at that call's number in the run just made, three
// runs at the most.  The number the counted call was killed at, or 0 when
// no run reached it; `status` the last run's.  A call the counted run's
// first thread did not make (`at` past `seen`) is not followed.
template <class KillAt>
int kill_at_counted_call(const std::vector<TracedCall>& seen, std::size_t at, int n, const fs::path& log,
                         const std::string& name, KillAt&& kill_at, int& status) {
    const int rank = at < seen.size() ? rank_in_file(seen, at) : 0;
    for (int attempt = 0; attempt < 3 && n > 0; ++attempt) {
        status = kill_at(n);
        if (at >= seen.size()) return n;
        const std::vector<TracedCall> now = traced_calls(log, name);
        if (std::size_t(n) <= now.size() && now[std::size_t(n - 1)].file == seen[at].file &&
            rank_in_file(now, std::size_t(n - 1)) == rank)
            return n;
        const int moved = int(place_of(now, seen[at].file, rank) + 1);
        if (moved == n) return 0;
        n = moved;
    }
    return 0;
}

// Fails calls of runs until the one failed is call `target` of a first
// run's `seen` (the same file, the same one of that file's calls):
// `attempt(n)` runs the program failing its call n (as strace's "when="
// counts) and gives that run's calls.  The calls before the target vary
// from run to run (the sanitizers' own, files read again or kept as their
// times settle, which a busy machine moves), so each try is aimed by the
// calls of the run before it: where that run made the target before the
// call it failed, the next fails the target's number in that run; where
// the failed call came first, the next moves on by as far as the target
// stood from that call in the last run that made both.  True when it got
// there; `tried` says which calls were failed.
template <class Attempt>
bool fail_the_call(const std::vector<TracedCall>& seen, std::size_t target, Attempt&& attempt, std::string& tried) {
    const std::string file = seen[target].file;
    const int rank = rank_in_file(seen, target);
    std::vector<TracedCall> shown = seen;  // the last run that made the target
    long at = long(target);                // and where
    long n = at + 1;
    for (int round = 0; round < 12; ++round) {
        const std::vector<TracedCall> now = attempt(int(n));
        std::size_t k = 0;
        while (k < now.size() && !now[k].injected) ++k;
        tried += " " + std::to_string(n) + (k == now.size() ? " (none)" : " (" + now[k].file + ")");
        if (k < now.size() && now[k].file == file && rank_in_file(now, k) == rank) return true;
        if (const long i = place_of(now, file, rank, k); i >= 0) {
            // The target came before the call failed (or the run failed none).
            shown = now;
            at = i;
            n = i + 1;
            continue;
        }
        if (k == now.size()) {
            // Neither the target nor a failed call: a run shorter than counted.
            n = n > 1 ? n - 1 : n + 1;
            continue;
        }
        const long then = place_of(shown, now[k].file, rank_in_file(now, k));
        n += then >= 0 && then < at ? at - then : 1;
    }
    return false;
}

class Command : public ::testing::Test {
protected:
    fs::path root, program, user;
    std::map<std::string, std::string> before;
    void SetUp() override {
        std::string t = (fs::temp_directory_path() / "ruvovar-cli-XXXXXX").string();
        root = ::mkdtemp(t.data());
        program = root / "P";
        user = root / "U";
        fs::copy(RUVOVAR_TEST_DATA, program, fs::copy_options::recursive);
        // Only the files the program reads (the build's own files aside).
        for (const char* junk : {"CMakeFiles", "CTestTestfile.cmake", "cmake_install.cmake"})
            fs::remove_all(program / junk);
        fs::create_directories(user);
        before = snapshot(program);
    }
    void TearDown() override {
        EXPECT_TRUE(snapshot(program) == before) << "the program folder changed";
        std::error_code ec;
        fs::permissions(root, fs::perms::owner_all, ec);
        fs::remove_all(root, ec);
    }
    std::string data() const { return "--data " + q(program) + " "; }
    // The options of a run in language `lang` with the data folder `u`.
    std::string in(const std::string& lang, const fs::path& u) const {
        return data() + "--user-data " + q(u) + " --language " + lang + " ";
    }
    // A file of the program folder, quoted for the shell.
    std::string bundled(const char* name) const { return q(program / name); }
    static std::string answers() { return std::string(RUVOVAR_SOURCE_DATA) + "/wizard/row_house_crawl.txt"; }
};

}  // namespace cli_test
