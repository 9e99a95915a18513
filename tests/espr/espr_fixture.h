// Shared set-up of the exporter's tests: a fresh data folder per test, the
// exporter's global names, location selection, message log and services
// back to their start, and a fixed date.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "docview/host.h"
#include "docview/settings.h"
#include "espr/esp_export.h"
#include "espr/esp_location_database.h"
#include "espr/esp_message_log.h"

namespace espr_test {

// Gives each test a known start: helpers read files and resource texts from disk, and the fixture
// wipes a folder named after the running test, resets the exporter's shared state, and installs a
// fixed date, in-memory settings and a shell whose data folder is the test's own. Tear-down puts
// back the previous settings store and resets the names, services and date.
inline std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    // A file that can't be opened gives an empty string, the same as an empty file.
    s << in.rdbuf();
    return s.str();
}

// The numbered texts of a resource source of data/resources (number ->
// text; the notes left out).
inline std::map<unsigned, std::string> resource_texts(const std::string& file) {
    std::istringstream in(read_file(std::string(RUVOVAR_SOURCE_DATA_DIR) + "/resources/" + file));
    std::map<unsigned, std::string> out;
    unsigned id = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("@text ", 0) == 0) id = static_cast<unsigned>(std::stoul(line.substr(6)));
        else if (!line.empty() && line[0] == '|') out[id] = line.substr(1);
    }
    return out;
}

inline void load_locations() {
    std::string error;
    // A failed assertion here leaves just this helper; the calling test runs on unless it checks
    // for the failure.
    ASSERT_TRUE(espr::EspLocationDatabase::Instance().Load(std::string(RUVOVAR_SOURCE_DATA_DIR) +
                                                               "/espr/locations.txt",
                                                           &error))
        << error;
}

class EsprTest : public ::testing::Test {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root = fs::absolute(fs::path("espr_work") / (std::string(info->test_suite_name()) + "." + info->name()))
                   .string();
        // Clears what an earlier run left, since tear-down doesn't delete the folder.
        fs::remove_all(root);
        fs::create_directories(root + "/data");
        espr::reset_names();
        espr::reset_writer_calls();
        espr::reset_zone_array();
        espr::reset_export_services();
        espr::reset_precheck_stand_in();
        espr::EspMessageLog::Clear();
        espr::EspLocationDatabase::Instance().ResetSelection();
        espr::set_today([] { return espr::EspDate{2026, 12, 11}; });
        // The new store is a member and dies with the fixture, so the old pointer is kept for
        // tear-down to put back.
        prev_settings = dv::set_settings(&settings);
        espr::EsprShell shell;
        shell.DataFolder = [this] { return root + "/data"; };
        shell.ProgramFolder = [] { return std::string(RUVOVAR_SOURCE_DATA_DIR); };
        shell.HasMenuOptions = [] { return true; };
        espr::set_shell(shell);
    }
    void TearDown() override {
        espr::reset_names();
        espr::reset_export_services();
        espr::set_today(nullptr);
        dv::set_settings(prev_settings);
    }
    std::string espr_folder() const { return root + "/data/espr/"; }
    std::string root;
    dv::MemorySettings settings;
    dv::SettingsStore* prev_settings = nullptr;
    dv::ScopedHost host;
};

}  // namespace espr_test
