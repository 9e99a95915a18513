// --upgrade-measures run as the program: a house without an upgrade case
// and a bad costs file are refused with their messages.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core_test.h"
#include "qor/blocks/all.h"
#include "qor/core.h"
#include "qor/house.h"
#include "qor/runs.h"
#include "rt/paths.h"

#ifdef RUVOVAR_BIN
namespace {
namespace fs = std::filesystem;
using namespace qor;

int run(const std::string& args, std::string& out, const fs::path& file) {
    const std::string cmd = std::string("\"") + RUVOVAR_BIN + "\" --data \"" + RUVOVAR_TEST_DATA + "\" " + args +
                            " > \"" + file.string() + "\" 2>&1";
    const int rc = std::system(cmd.c_str());
    out = coretest::read_file(file);
    return rc;
}

class UpgradeCommand : public coretest::CoreTest {};

TEST_F(UpgradeCommand, RefusesAHouseWithoutUpgradeCaseAndBadCosts) {
    coretest::TempDir dir;
    const std::string user = " --user-data \"" + dir.path.string() + "\"";
    const fs::path house = dir.path / "bungalow.hdf";
    std::string out;
    const std::string answers = std::string(RUVOVAR_SOURCE_DIR) + "/data/wizard/bungalow_basement.txt";
    ASSERT_EQ(run("--wizard \"" + answers + "\" --save \"" + house.string() + "\"" + user, out, dir.path / "w.txt"), 0)
        << out;
    // Without an upgrade case: refused.
    EXPECT_NE(run("--upgrade-measures \"" + house.string() + "\"" + user, out, dir.path / "r.txt"), 0);
    EXPECT_NE(out.find("carries no upgrade case"), std::string::npos) << out;
    // A bad costs file is refused before anything runs.
    coretest::write_file(dir.path / "bad.txt", "18 10\n");
    EXPECT_NE(run("--upgrade-measures \"" + house.string() + "\" --costs \"" + (dir.path / "bad.txt").string() +
                      "\"" + user,
                  out, dir.path / "b.txt"),
              0);
    EXPECT_NE(out.find("line 1"), std::string::npos) << out;
}

// The bundled quick-entry house with its upgrade case, end to end: a line
// per case, the measures' costs from the house file or from a costs file.
TEST_F(UpgradeCommand, EvaluatesTheBundledQuickEntryHouse) {
    coretest::TempDir dir;
    const std::string user = " --user-data \"" + dir.path.string() + "\"";
    const std::string house = std::string(RUVOVAR_TEST_DATA) + "/QuickUpgrade.hdf";
    const auto written = std::filesystem::last_write_time(house);
    std::string out;
    ASSERT_EQ(run("--upgrade-measures \"" + house + "\"" + user, out, dir.path / "m.txt"), 0) << out;
    auto line_of = [&](const std::string& head) {
        const auto p = out.find("\n" + head + " ");
        return p == std::string::npos ? std::string() : out.substr(p + 1, out.find('\n', p + 1) - p - 1);
    };
    EXPECT_NE(line_of("base"), "") << out;
    EXPECT_NE(line_of("11").find(" 900.00 "), std::string::npos) << out;
    EXPECT_NE(line_of("13").find(" 6500.00 "), std::string::npos) << out;
    EXPECT_NE(line_of("all").find(" 7400.00 "), std::string::npos) << out;
    // A costs file replaces the house's cost of measure 13 only.
    coretest::write_file(dir.path / "costs.txt", "# furnace\n13 5000\n");
    ASSERT_EQ(run("--upgrade-measures \"" + house + "\" --costs \"" + (dir.path / "costs.txt").string() + "\"" + user,
                  out, dir.path / "c.txt"),
              0)
        << out;
    EXPECT_NE(line_of("13").find(" 5000.00 "), std::string::npos) << out;
    EXPECT_NE(line_of("all").find(" 5900.00 "), std::string::npos) << out;
    // The runs work on a copy in the user's folder: the bundled file is not
    // written and no temporary house file is left.
    EXPECT_EQ(std::filesystem::last_write_time(house), written);
    EXPECT_FALSE(std::filesystem::exists(dir.path / "LocalTmp.HDF"));
}

}  // namespace
#endif
