// Helpers of the window tests: a clean core booted on the bundled data
// folder (for the numbered texts), the window tables from their readable
// source, scripted message boxes, and small house set-ups.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "qor/blocks.h"
#include "qor/services.h"
#include "qor/windows.h"
#include "rt/host.h"
#include "rt/paths.h"
#include "rt/units.h"

namespace wintest {
namespace fs = std::filesystem;

inline void write_file(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary | std::ios::trunc) << text;
}

// A scratch folder removed at the end of the test.
struct TempDir {
    fs::path path;
    TempDir() {
        std::string tmpl = (fs::temp_directory_path() / "ruvovar-win-XXXXXX").string();
        path = ::mkdtemp(tmpl.data());
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
};

class WindowTest : public ::testing::Test {
protected:
    host::ScopedScript script;
    rt::int32 boot_status = 0;

    void SetUp() override {
        rt::unit_close_all();
        qor::reset_all_blocks();
        qor::reset_services();
        qor::FILNAM.HFILES(7) = rt::to_stored_path(RUVOVAR_TEST_DATA);
        qor::BOOTIT(boot_status);
        std::string error;
        ASSERT_TRUE(qor::load_window_tables(RUVOVAR_WINDOW_TABLES, error)) << error;
        qor::METSET(1, 'M');
        script.h.shown.clear();
    }
    void TearDown() override {
        qor::reset_services();
        rt::unit_close_all();
    }
    int boxes() const { return int(script.h.shown.size()); }
    std::string box(int i) const { return script.h.shown.at(std::size_t(i)).text; }
    std::string last_box() const { return script.h.shown.empty() ? "" : script.h.shown.back().text; }
};

// Relative closeness for the table-driven results.
inline ::testing::AssertionResult near_rel(double a, double b, double rel) {
    if (std::abs(a - b) <= rel * std::abs(b)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a << " is not within " << rel * 100 << " % of " << b;
}

}  // namespace wintest
