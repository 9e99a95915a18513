// Shared pieces of the house document tests: texts and dialogs loaded from
// the build's data folder, the host scripted, a private folder standing for
// the program folder, settings fixed.
#pragma once
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "doc/doc_env.h"
#include "doc/house_doc.h"
#include "docview/host.h"
#include "docview/resources.h"
#include "model/model_context.h"

namespace doctest {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

inline std::string data_folder() { return RUVOVAR_TEST_DATA; }

// A file that is missing or cannot be opened gives an empty vector, the same as an empty file.
inline Bytes read_file(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}
// Replaces what the file held. The parent folder must already exist, since ofstream creates none,
// and a failed open is not reported here.
inline void write_file(const fs::path& p, const Bytes& b) {
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}
// An empty `s` is found in any `b` that holds at least one byte, but not in an empty `b`.
inline bool contains(const Bytes& b, const std::string& s) {
    return std::search(b.begin(), b.end(), s.begin(), s.end()) != b.end();
}

class DocTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        // A failed assertion here ends SetUp and skips the test body, but TearDown still runs.
        ASSERT_TRUE(LoadDocStrings(data_folder(), false, &why)) << why;
        ASSERT_TRUE(dv::load_program_resources(data_folder() + "/resources", &why)) << why;
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and test name keep parallel runs apart, for example
        // ruvovar_doc_4711/CommandLine_DamagedTemplatesMakeNoHouse under the temp folder.
        dir = fs::temp_directory_path() / ("ruvovar_doc_" + std::to_string(::getpid())) /
              (std::string(info->test_suite_name()) + "_" + info->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "program" / "Dat");
        // The house's weather library exists, so opening asks nothing.
        weather = (dir / "program" / "Dat" / "wth860.dir").string();
        write_file(weather, Bytes{'x'});
        fuel = (dir / "program" / "Dat" / "default.flc").string();
        write_file(fuel, Bytes{'x'});
        settings.programFolder = (dir / "program").string() + "/";
        settings.weatherFile = weather;
        settings.fuelCostFile = fuel;
        set_doc_settings(settings);
        ResetModelContext();
    }
    void TearDown() override {
        reset_doc_settings();
        reset_doc_steps();
        ResetModelContext();
        std::error_code ec;
        // Gives the owner access to the folder again, in case a test took it away, as removal
        // would then fail. Errors go to `ec`, so cleanup neither throws nor fails the test.
        fs::permissions(dir, fs::perms::owner_all, ec);
        fs::remove_all(dir, ec);
    }
    // Changing `settings` in a test has no effect on the document code until this passes them on
    // again.
    void useSettings() { set_doc_settings(settings); }
    std::vector<std::string> shown() const {
        std::vector<std::string> t;
        for (const auto& m : host.boxes.h.shown) t.push_back(m.text);
        return t;
    }
    // As a member it exists before SetUp and outlives TearDown, and each test gets a new one.
    dv::ScopedHost host;
    DocSettings settings;
    fs::path dir;
    std::string weather, fuel;
};

// A new house with the dialog's defaults (or the options given).
inline void new_house(CHouseDoc& doc, const NewHouseOptions& o = {}) { ASSERT_TRUE(doc.BuildNewHouse(o)); }

}  // namespace doctest
