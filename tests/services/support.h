// Helpers of the services tests: a clean core per test, scratch folders,
// copies of the bundled data folder and fixture language files.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "qor/blocks.h"
#include "qor/blocks/all.h"
#include "qor/services.h"
#include "rt/host.h"
#include "rt/paths.h"
#include "rt/units.h"

namespace svctest {
namespace fs = std::filesystem;

inline std::string read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}
inline void write_file(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary | std::ios::trunc) << text;
}

// A scratch folder removed at the end of the test.
struct TempDir {
    fs::path path;
    TempDir() {
        std::string tmpl = (fs::temp_directory_path() / "ruvovar-svc-XXXXXX").string();
        path = ::mkdtemp(tmpl.data());
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
};

// Each test starts from blocks and services as at load, with scripted
// message boxes.
class CoreTest : public ::testing::Test {
protected:
    host::ScopedScript script;
    void SetUp() override {
        rt::unit_close_all();
        qor::reset_all_blocks();
        qor::reset_services();
    }
    void TearDown() override {
        qor::reset_services();
        rt::unit_close_all();
    }
    static fs::path bundled() { return fs::path(RUVOVAR_TEST_DATA); }
    // Copy of the bundled data folder in a scratch folder.
    static void copy_bundled(const fs::path& to) {
        fs::copy(bundled(), to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    rt::int32 boot(const fs::path& home) {
        qor::FILNAM.HFILES(7) = rt::to_stored_path(home.string());
        rt::int32 st = -1;
        qor::BOOTIT(st);
        return st;
    }
    // Replace the English language files of `dir` by ones built from `source`.
    static void make_texts(const fs::path& dir, const std::string& source) {
        write_file(dir / "fixture.en.txt", source);
        const std::string cmd = std::string("\"") + RUVOVAR_TEXTGEN + "\" \"" + dir.string() + "\" --lang E \"" +
                                (dir / "fixture.en.txt").string() + "\"";
        ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    }
    int boxes() const { return int(script.h.shown.size()); }
    std::string last_box() const { return script.h.shown.empty() ? "" : script.h.shown.back().text; }
};

}  // namespace svctest
