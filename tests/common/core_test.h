// Shared helpers of the core's tests: scratch folders, whole-file reads and
// writes, and a fixture that starts every test from the blocks and services
// as at load, with scripted message boxes, and boots the core on the build's
// data folder (RUVOVAR_TEST_DATA) or a copy of it.
#pragma once
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "qor/blocks.h"
#include "qor/blocks/all.h"
#include "qor/services.h"
#include "rt/host.h"
#include "rt/paths.h"
#include "rt/units.h"
#if __has_include("qor/weather.h")
#include "qor/weather.h"
#endif
#if __has_include("qor/calc/balance.h")
#include "qor/calc/balance.h"
#endif

namespace coretest {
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
// While it lives, no file of this process grows past `bytes` (a write
// beyond fails with EFBIG, as on a full disk; the signal is ignored).
struct FileSizeLimit {
    rlimit old{};
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &old);
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit now{bytes, old.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &now);
    }
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &old); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
};

struct TempDir {
    fs::path path;
    TempDir() {
        std::string tmpl = (fs::temp_directory_path() / "ruvovar-test-XXXXXX").string();
        path = ::mkdtemp(tmpl.data());
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
};

class CoreTest : public ::testing::Test {
protected:
    host::ScopedScript script;
    std::unique_ptr<TempDir> logdir;

    void SetUp() override {
        rt::unit_close_all();
        qor::reset_all_blocks();
        qor::reset_services();
#if __has_include("qor/calc/balance.h")
        // The balance builds the standard temperature bins into the blocks
        // at its first run only: with the blocks cleared, it must run as
        // the first one again.
        qor::reset_balance();
#endif
    }
    void TearDown() override {
        qor::reset_services();
        rt::unit_close_all();
    }
#ifdef RUVOVAR_TEST_DATA
    static fs::path bundled() { return fs::path(RUVOVAR_TEST_DATA); }
    // Copy of the bundled data folder in a scratch folder.
    static void copy_bundled(const fs::path& to) {
        fs::copy(bundled(), to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    // Boots on the bundled data folder as the program folder, with a scratch
    // folder as the user's data folder: nothing a test writes lands in the
    // bundled folder that the other tests read at the same time.
    std::unique_ptr<TempDir> userdir;
    void boot_bundled() {
        userdir = std::make_unique<TempDir>();
        ASSERT_NE(boot(userdir->path, bundled()), 0) << qor::boot_info().message;
    }
    // Boots on a copy of the bundled folder with the diagnostics log on.
    void boot_with_log() {
        qor::reset_winmsg();
        logdir = std::make_unique<TempDir>();
        copy_bundled(logdir->path);
        write_file(logdir->path / "ROutStr.Qor", "\n");
        ASSERT_NE(boot(logdir->path), 0) << qor::boot_info().message;
        ASSERT_EQ(qor::DEVICE.LSWTCH(10), 1);
    }
    // The diagnostics log written so far (the log is closed to read it).
    std::string log_text() {
        qor::reset_winmsg();
        return logdir ? read_file(logdir->path / "ROutStr.Txt") : std::string();
    }
#endif
    // Boots with `home` as the user's data folder and, when given, `program`
    // as the program folder (else the program folder set before, or `home`).
    rt::int32 boot(const fs::path& home, const fs::path& program = {}) {
        if (!program.empty()) qor::FILNAM.HOMEDIR = rt::to_stored_path(program.string());
#if __has_include("qor/weather.h")
        // Tests that link the weather area boot with the configured weather
        // directory loaded, as the program does.
        qor::install_weather_steps();
#endif
        qor::FILNAM.HFILES(7) = rt::to_stored_path(home.string());
        rt::int32 st = -1;
        qor::BOOTIT(st);
        return st;
    }
    int boxes() const { return int(script.h.shown.size()); }
    std::string box(int k) const { return script.h.shown.at(std::size_t(k)).text; }
    std::string last_box() const { return script.h.shown.empty() ? "" : script.h.shown.back().text; }
};

}  // namespace coretest
