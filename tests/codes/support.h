// Helpers of the construction-code tests: a core booted on the bundled data
// folder (or on a copy of it with the diagnostics log on), scripted message
// boxes, and short accessors of the layer-list slots.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "qor/blocks.h"
#include "qor/blocks/all.h"
#include "qor/codes.h"
#include "qor/codes/detail.h"
#include "qor/services.h"
#include "rt/host.h"
#include "rt/paths.h"
#include "rt/units.h"

namespace codetest {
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

struct TempDir {
    fs::path path;
    TempDir() {
        std::string tmpl = (fs::temp_directory_path() / "ruvovar-codes-XXXXXX").string();
        path = ::mkdtemp(tmpl.data());
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
};

// One layer of a slot, as the tests look at it.
struct Layer {
    int s, j;
    int kind() const { return qor::CODAT1.UCODINT(s, j, 1); }
    int i(int k) const { return qor::CODAT1.UCODINT(s, j, k); }
    float r(int k) const { return qor::CODAT1.UCODREL(s, j, k); }
    std::string id(int k) const { return qor::CODAT2.UCODID(s, j, k).str(); }
};

// Each test starts from the blocks, services and code routines as at load,
// with the core booted on the bundled data folder and scripted boxes.
class CodesTest : public ::testing::Test {
protected:
    host::ScopedScript script;
    TempDir* logdir = nullptr;

    void SetUp() override {
        rt::unit_close_all();
        qor::reset_all_blocks();
        qor::reset_services();
        qor::reset_codes();
    }
    void TearDown() override {
        qor::reset_services();
        rt::unit_close_all();
        delete logdir;
    }
    static fs::path bundled() { return fs::path(RUVOVAR_TEST_DATA); }
    rt::int32 boot(const fs::path& home) {
        qor::FILNAM.HFILES(7) = rt::to_stored_path(home.string());
        rt::int32 st = -1;
        qor::BOOTIT(st);
        return st;
    }
    void boot_bundled() { ASSERT_NE(boot(bundled()), 0) << qor::boot_info().message; }
    // Boots on a copy of the bundled folder with the diagnostics log on.
    void boot_with_log() {
        qor::reset_winmsg();
        logdir = new TempDir;
        fs::copy(bundled(), logdir->path, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        write_file(logdir->path / "ROutStr.Qor", "\n");
        ASSERT_NE(boot(logdir->path), 0) << qor::boot_info().message;
        ASSERT_EQ(qor::DEVICE.LSWTCH(10), 1);
    }
    // The diagnostics log written so far (the log is closed to read it).
    std::string log_text() {
        qor::reset_winmsg();
        return logdir ? read_file(logdir->path / "ROutStr.Txt") : std::string();
    }
    int boxes() const { return int(script.h.shown.size()); }
    std::string box(int k) const { return script.h.shown.at(std::size_t(k)).text; }
    std::string last_box() const { return script.h.shown.empty() ? "" : script.h.shown.back().text; }
    static int numlay(int s) { return qor::CODAT1.NUMLAY(s); }
};

// A code as the routines receive it: blank-padded to 32 characters.
inline std::string code32(const std::string& c) { return qor::codes_detail::code32(c); }

}  // namespace codetest
