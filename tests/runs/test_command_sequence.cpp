// Commands run one after another in one data folder, as a reader runs the
// README's examples: no run leaves a setting or a file that changes what a
// later run prints.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core_test.h"

#ifdef RUVOVAR_BIN
namespace {
namespace fs = std::filesystem;

int run(const fs::path& user, const std::string& args, std::string* out = nullptr) {
    const fs::path log = user.parent_path() / "run.log";
    const std::string cmd = std::string("\"") + RUVOVAR_BIN + "\" --data \"" + RUVOVAR_TEST_DATA +
                            "\" --user-data \"" + user.string() + "\" " + args + " > \"" + log.string() + "\" 2>&1";
    const int rc = std::system(cmd.c_str());
    if (out) *out = coretest::read_file(log);
    return rc;
}
std::string data(const std::string& name) { return "\"" + std::string(RUVOVAR_TEST_DATA) + "/" + name + "\""; }

TEST(CommandSequence, NoRunChangesWhatALaterRunPrints) {
    coretest::TempDir dir;
    const fs::path user = dir.path / "data";
    std::string first, out;
    ASSERT_EQ(run(user, "--calculate " + data("Reference.hdf"), &first), 0) << first;
    ASSERT_EQ(run(user, "--report label", &out), 0) << out;
    const std::string settings = coretest::read_file(user / "CONFIG.QOR");
    const std::string report = coretest::read_file(user / "Browse.Rpt");
    ASSERT_FALSE(settings.empty());

    // The upgrade evaluation runs its cases as quick-entry houses.
    ASSERT_EQ(run(user, "--upgrade-measures " + data("QuickUpgrade.hdf"), &out), 0) << out;
    EXPECT_EQ(coretest::read_file(user / "CONFIG.QOR"), settings);
    EXPECT_EQ(coretest::read_file(user / "Browse.Rpt"), report);
    EXPECT_FALSE(fs::exists(user / "Browse.Txt"));
    EXPECT_FALSE(fs::exists(user / "Upgrade.Rpt"));

    // The commands that failed after it before.
    for (const std::string args :
         {std::string("--report label"), std::string("--report rating"), std::string("--report basic"),
          std::string("--report label-new"),
          "--report upgrade --report-of " + data("Reference.hdf") + " --upgraded " + data("ReferenceUpgraded.hdf"),
          "--home-report " + data("House1.Hdf"),
          "--rating-export " + data("Reference.hdf") + " --upgraded " + data("ReferenceUpgraded.hdf"),
          "--compare " + data("House1.Hdf") + " --house2 " + data("OldBrick.Hdf") + " --units imperial"}) {
        EXPECT_EQ(run(user, args, &out), 0) << args << ": " << out;
        EXPECT_EQ(out.find("Northwest Territory"), std::string::npos) << args << ": " << out;
        EXPECT_EQ(out.find("out of range"), std::string::npos) << args << ": " << out;
    }
    // The comparison leaves the calculation's report as it was.
    EXPECT_EQ(coretest::read_file(user / "Browse.Rpt"), report);
    EXPECT_EQ(coretest::read_file(user / "CONFIG.QOR"), settings);
    // And the calculation prints what it printed first (the report line
    // aside, which names the same file).
    ASSERT_EQ(run(user, "--calculate " + data("Reference.hdf"), &out), 0) << out;
    EXPECT_EQ(out, first);
    ASSERT_EQ(run(user, "--report full", &out), 0) << out;
    const std::string full = coretest::read_file(user / "Reports" / "Reference-full.htm");
    EXPECT_NE(full.find("Ontario"), std::string::npos);
    EXPECT_EQ(full.find("Northwest Territory"), std::string::npos);
}

}  // namespace
#endif
