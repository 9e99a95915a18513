// --upgrade-measures end to end: a wizard house given an upgrade case (a
// better first ceiling) is evaluated by the program, with the measure's
// cost from a costs file.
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

TEST_F(UpgradeCommand, EvaluatesTheMeasuresOfAWizardHouse) {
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
    // The upgrade case: the first ceiling's insulation value raised.
    boot(dir.path, bundled());
    install_core_steps();
    install_runs_steps();
    FILNAM.HFILE1 = rt::to_stored_path(house.string());
    rt::int32 st = 0;
    HSEHND(2, st);
    ASSERT_EQ(st, 1);
    VRFUN(28, st);
    QEM001.QEMREL(104) += 3.0f;
    QEM001.QEMRFLG(104) = 1;
    QEM001.QEMOPT(66) = 1;
    QEM001.QEMOPT(67) = 1;
    MEMTRAN(2, st);
    MEMTRAN(3, st);
    FILNAM.HFILES(1) = FILNAM.HFILE1;
    HSEHND(3, st);
    coretest::write_file(dir.path / "costs.txt", "# measure cost\n2 1500\n");
    ASSERT_EQ(run("--upgrade-measures \"" + house.string() + "\" --costs \"" + (dir.path / "costs.txt").string() +
                      "\"" + user,
                  out, dir.path / "m.txt"),
              0)
        << out;
    EXPECT_NE(out.find("\nbase "), std::string::npos) << out;
    EXPECT_NE(out.find("\n2 "), std::string::npos) << out;
    EXPECT_NE(out.find("\nall "), std::string::npos) << out;
    EXPECT_NE(out.find("1500.00"), std::string::npos) << out;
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
