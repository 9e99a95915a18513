// The program run as a user runs it, for the command-line tests: a copy of
// the bundled data folder as the program folder, an empty user folder, the
// program started under a time limit, and a check at the end that nothing
// in the program folder changed.
#pragma once
#include <sys/wait.h>

#include <cstdlib>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <gtest/gtest.h>

namespace cli_test {
namespace fs = std::filesystem;

struct Outcome {
    int rc = -1;
    std::string out;  // standard output and error together
};

// Runs the program with `args` (already quoted), under a time limit so a
// run that would block for ever ends the case instead of the test program.
inline Outcome run(const std::string& args) {
    const std::string cmd = std::string("timeout 60 \"") + RUVOVAR_BIN + "\" " + args + " 2>&1";
    Outcome r;
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    while (std::size_t n = std::fread(buf, 1, sizeof buf, p)) r.out.append(buf, n);
    const int st = ::pclose(p);
    r.rc = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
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
    static std::string answers() { return std::string(RUVOVAR_SOURCE_DATA) + "/wizard/row_house_crawl.txt"; }
};

}  // namespace cli_test
