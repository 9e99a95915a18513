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
// strace's "when=" counts them: "openat", the file each opens; "read", the
// file each reads, and the same for "pread64" (the log holds the openat
// and close calls too).
inline std::vector<TracedCall> traced_calls(const fs::path& log, const std::string& name) {
    std::vector<TracedCall> out;
    std::map<std::string, std::string> files;  // descriptor -> file
    std::string first;
    std::ifstream in(log);
    for (std::string line; std::getline(in, line);) {
        const std::string pid = line.substr(0, line.find(' '));
        if (first.empty()) first = pid;
        if (pid != first) continue;
        const bool injected = line.find("(INJECTED)") != std::string::npos;
        const std::size_t eq = line.rfind(") = "), open = line.find('(');
        if (line.find(" openat(") != std::string::npos) {
            const std::size_t q1 = line.find('"'), q2 = line.find("\", ");
            if (q1 == std::string::npos || q2 == std::string::npos) continue;
            const std::string file = without_random_letters(line.substr(q1 + 1, q2 - q1 - 1));
            if (name == "openat") out.push_back({file, injected});
            else if (eq != std::string::npos && line[eq + 4] != '-')
                files[line.substr(eq + 4, line.find(' ', eq + 4) - eq - 4)] = file;
        } else if ((name == "read" || name == "pread64") && line.find(" " + name + "(") != std::string::npos) {
            const auto f = files.find(line.substr(open + 1, line.find(',', open) - open - 1));
            out.push_back({f == files.end() ? "?" : f->second, injected});
        } else if (line.find(" close(") != std::string::npos) {
            files.erase(line.substr(open + 1, line.find(')', open) - open - 1));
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

// Fails calls of runs until the one failed is call `target` of a first
// run's `seen`: `attempt(n)` runs the program failing its call n (as
// strace's "when=" counts) and gives that run's calls.  The calls before
// the target vary a little from run to run (the sanitizers' own among
// them), so each next try moves by as many calls as the one failed stood
// away from its place in the first run.  True when it got there; `tried`
// says which calls were failed.
template <class Attempt>
bool fail_the_call(const std::vector<TracedCall>& seen, std::size_t target, Attempt&& attempt, std::string& tried) {
    const int rank = rank_in_file(seen, target);
    long n = long(target) + 1;
    for (int round = 0; round < 8; ++round) {
        const std::vector<TracedCall> now = attempt(int(n));
        std::size_t k = 0;
        while (k < now.size() && !now[k].injected) ++k;
        if (k == now.size()) {
            tried += " " + std::to_string(n) + " (none)";
            n = n > 1 ? n - 1 : n + 1;
            continue;
        }
        tried += " " + std::to_string(n) + " (" + now[k].file + ")";
        const int r = rank_in_file(now, k);
        if (now[k].file == seen[target].file && r == rank) return true;
        // Where the call failed stood in the first run.
        long then = -1;
        for (std::size_t i = 0, m = 0; i < seen.size() && then < 0; ++i)
            if (seen[i].file == now[k].file && int(m++) == r) then = long(i);
        const long moved = then < 0 ? (k < target ? 1 : -1) : long(target) - then;
        n = std::max(1L, n + (moved == 0 ? 1 : moved));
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
