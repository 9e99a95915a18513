// Shared pieces of the library tests: the library texts loaded from the
// build's data folder, message boxes scripted, bytes assembled by hand and
// a private folder for files.
#pragma once
#include <gtest/gtest.h>

#include "le_bytes.h"

#include <bit>
#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "records/library_doc.h"
#include "rt/host.h"

namespace libtest {

namespace fs = std::filesystem;
using testbytes::Bytes;

inline std::string data_folder() { return RUVOVAR_TEST_DATA; }

using testbytes::B;

inline Bytes read_file(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}
inline void write_file(const fs::path& p, const Bytes& b) {
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}
// The output of a shell command; "FAILED: " before it when the command
// did not succeed.
inline std::string run_command(const std::string& command) {
    std::string out;
    std::FILE* p = ::popen(command.c_str(), "r");
    if (!p) return out;
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    if (::pclose(p) != 0) out = "FAILED: " + out;
    return out;
}
inline std::string read_text(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// Library texts loaded, message boxes scripted, a private folder.
class LibTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        ASSERT_TRUE(LoadLibraryStrings(data_folder(), false, &why)) << why;
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() / ("ruvovar_lib_" + std::to_string(::getpid())) /
              (std::string(info->test_suite_name()) + "_" + info->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        std::error_code ec;
        fs::permissions(dir, fs::perms::owner_all, ec);
        fs::remove_all(dir, ec);
    }
    // The texts of every message box shown so far.
    std::vector<std::string> shown() const {
        std::vector<std::string> t;
        for (const auto& m : script.h.shown) t.push_back(m.text);
        return t;
    }
    host::ScopedScript script;
    fs::path dir;
};

}  // namespace libtest
