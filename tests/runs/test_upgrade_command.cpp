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

}  // namespace
#endif
