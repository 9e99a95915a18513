// The ruvovar program run as a user runs it, on a copy of the bundled data
// folder (the program folder) and a data folder of the user's, both under a
// temporary folder of the case; shared by the command-line test files.
#pragma once
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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

inline std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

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
