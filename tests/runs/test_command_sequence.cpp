// Commands run one after another in one data folder, as a reader runs the
// README's examples: no run leaves a setting or a file that changes what a
// later run prints.
#include "test_common.h"

#include <gtest/gtest.h>

#include <cctype>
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
// The settings file as the core reads it: a weather directory's name is
// looked up whatever its letter case (the house loaded last spells it).
std::string settings_of(const fs::path& user) {
    std::string t = coretest::read_file(user / "CONFIG.QOR");
    for (char& c : t) c = char(std::tolower(static_cast<unsigned char>(c)));
    return t;
}
std::string data(const std::string& name) { return "\"" + std::string(RUVOVAR_TEST_DATA) + "/" + name + "\""; }

TEST(CommandSequence, NoRunChangesWhatALaterRunPrints) {
    coretest::TempDir dir;
    const fs::path user = dir.path / "data";
    std::string first, out;
    ASSERT_EQ(run(user, "--calculate " + data("Reference.hdf"), &first), 0) << first;
    ASSERT_EQ(run(user, "--report label", &out), 0) << out;
    const std::string settings = settings_of(user);
    const std::string report = coretest::read_file(user / "Browse.Rpt");
    ASSERT_FALSE(settings.empty());

    // The upgrade evaluation runs its cases as quick-entry houses.
    ASSERT_EQ(run(user, "--upgrade-measures " + data("QuickUpgrade.hdf"), &out), 0) << out;
    EXPECT_EQ(settings_of(user), settings);
    EXPECT_EQ(coretest::read_file(user / "Browse.Rpt"), report);
    EXPECT_FALSE(fs::exists(user / "Browse.Txt"));
    EXPECT_FALSE(fs::exists(user / "Upgrade.Rpt"));

    // The commands that failed after it before.
    for (const std::string& args :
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
    EXPECT_EQ(settings_of(user), settings);
    // And the calculation prints what it printed first (the report line
    // aside, which names the same file).
    ASSERT_EQ(run(user, "--calculate " + data("Reference.hdf"), &out), 0) << out;
    EXPECT_EQ(out, first);
    ASSERT_EQ(run(user, "--report full", &out), 0) << out;
    const std::string full = coretest::read_file(user / "Reports" / "Reference-full.htm");
    EXPECT_NE(full.find("Ontario"), std::string::npos);
    EXPECT_EQ(full.find("Northwest Territory"), std::string::npos);
}

// A report's intermediate files (the home report files, SCHEMA.INI, the
// pass file) stay in the run's working folder; what the report shows is
// beside it: its charts and its pictures.
TEST(CommandSequence, ReportsLeaveOnlyTheirPagesAndWhatTheyShow) {
    coretest::TempDir dir;
    const fs::path user = dir.path / "data";
    std::string out;
    ASSERT_EQ(run(user, "--home-report " + data("House1.Hdf"), &out), 0) << out;
    const std::string schema = coretest::read_file(user / "SCHEMA.INI");
    for (const std::string& args : {std::string("--report label"), std::string("--report rating"),
                                   "--report upgrade --report-of " + data("Reference.hdf") + " --upgraded " +
                                       data("ReferenceUpgraded.hdf")})
        ASSERT_EQ(run(user, args, &out), 0) << args << ": " << out;
    EXPECT_FALSE(fs::exists(user / "Reference.Txt"));
    EXPECT_FALSE(fs::exists(user / "ReferenceUpgraded.Txt"));
    EXPECT_EQ(coretest::read_file(user / "SCHEMA.INI"), schema) << "the home report's SCHEMA.INI was rewritten";
    const std::string page = coretest::read_file(user / "Reports" / "Reference-label.htm");
    EXPECT_NE(page.find("src=\"logo.svg"), std::string::npos) << page.substr(0, 2000);
    EXPECT_TRUE(fs::exists(user / "Reports" / "logo.svg"));
    EXPECT_EQ(page.find(RUVOVAR_TEST_DATA), std::string::npos) << "a picture taken from the program folder";
}

}  // namespace
#endif
