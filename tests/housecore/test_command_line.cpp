// The command line's house file commands: the bundled Reference.hse is
// checked, calculated and written back as a house data file.
#include "test_common.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

namespace {
namespace fs = std::filesystem;

struct RunResult {
    int status;
    std::string out;
};

RunResult run(const std::string& command) {
    RunResult r{0, {}};
    std::FILE* p = ::popen((command + " 2>&1").c_str(), "r");
    if (!p) return {-1, {}};
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) r.out.append(buf, n);
    const int s = ::pclose(p);
    r.status = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
    return r;
}

// The lines of the summary from the annual hot water on.
std::string energyLines(const std::string& out) {
    const std::size_t a = out.find("Annual hot water:");
    const std::size_t b = out.find("Greenhouse gases:");
    if (a == std::string::npos || b == std::string::npos) return out;
    return out.substr(a, out.find('\n', b) - a);
}

class HouseCommands : public ::testing::Test {
protected:
    fs::path user;
    void SetUp() override {
        user = fs::temp_directory_path() / ("ruvovar_hc_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(user);
        fs::create_directories(user);
    }
    void TearDown() override { fs::remove_all(user); }
    std::string ruvovar(const std::string& args) const {
        return "'" + std::string(RUVOVAR_BINARY) + "' --data '" RUVOVAR_TEST_DATA "' --user-data '" + user.string() +
               "' " + args;
    }
};

}  // namespace

TEST_F(HouseCommands, TheReferenceHouseFileChecksCalculatesAndConverts) {
    const std::string hse = std::string(RUVOVAR_TEST_DATA) + "/Reference.hse";
    ASSERT_TRUE(fs::exists(hse));
    const RunResult check = run(ruvovar("--check '" + hse + "'"));
    EXPECT_EQ(check.status, 0) << check.out;
    EXPECT_NE(check.out.find("No findings."), std::string::npos) << check.out;

    const RunResult own = run(ruvovar("--calculate '" RUVOVAR_TEST_DATA "/Reference.hdf'"));
    ASSERT_EQ(own.status, 0) << own.out;
    const RunResult viaHse = run(ruvovar("--calculate '" + hse + "'"));
    ASSERT_EQ(viaHse.status, 0) << viaHse.out;
    // The house file's reader takes each wall's and door's area from its
    // sizes: the gas cost moves by a cent, nothing else of these lines.
    std::string a = energyLines(own.out), b = energyLines(viaHse.out);
    EXPECT_EQ(a.substr(0, a.find("Natural gas")), b.substr(0, b.find("Natural gas")));
    EXPECT_EQ(a.substr(a.find("Total energy")), b.substr(b.find("Total energy")));

    const std::string hdf = (user / "Back.hdf").string();
    const RunResult back = run(ruvovar("--to-hdf '" + hse + "' --save '" + hdf + "'"));
    ASSERT_EQ(back.status, 0) << back.out;
    const RunResult again = run(ruvovar("--calculate '" + hdf + "'"));
    ASSERT_EQ(again.status, 0) << again.out;
    EXPECT_EQ(energyLines(again.out), energyLines(viaHse.out));
}

TEST_F(HouseCommands, AHouseWithAnErrorIsRefused) {
    // A house file of a new house: its default ceiling has no insulation
    // value and no code.
    const std::string hse = (user / "New.hse").string();
    ASSERT_EQ(run(ruvovar("--new-house --save '" + hse + "'")).status, 0);
    const RunResult check = run(ruvovar("--check '" + hse + "'"));
    EXPECT_EQ(check.status, 1) << check.out;
    EXPECT_NE(check.out.find("insulation value"), std::string::npos) << check.out;
    EXPECT_EQ(run(ruvovar("--calculate '" + hse + "'")).status, 1);
}

// The house document's runs on the command line: the results record after
// the core's summary, the analysis rows and the room loads.
TEST_F(HouseCommands, HouseFileRunsPrintTheResultsRecordAndTheAnalysis) {
    const std::string hse = std::string(RUVOVAR_TEST_DATA) + "/Reference.hse";
    const RunResult calc = run(ruvovar("--calculate '" + hse + "'"));
    ASSERT_EQ(calc.status, 0) << calc.out;
    double core = 0, record = 0, rating = 0, analysed = 0, analysedRating = 0, all = 0;
    ASSERT_EQ(std::sscanf(calc.out.c_str() + calc.out.find("Total energy:"), "Total energy: %lf", &core), 1);
    const std::size_t rec = calc.out.find("Results record of the house file's own run");
    ASSERT_NE(rec, std::string::npos) << calc.out;
    ASSERT_EQ(std::sscanf(calc.out.c_str() + calc.out.find("Total", rec), "Total %lf", &record), 1);
    EXPECT_NEAR(record, core, 0.051);  // GJ, one decimal against two
    ASSERT_EQ(std::sscanf(calc.out.c_str() + calc.out.find("Rating:"), "Rating: %lf", &rating), 1);

    // Without selected upgrades: the base house and "all upgrades" alike,
    // each with the calculation's energy and rating and no cost.
    const RunResult an = run(ruvovar("--analysis '" + hse + "'"));
    ASSERT_EQ(an.status, 0) << an.out;
    const std::size_t base = an.out.find("Base house");
    ASSERT_NE(base, std::string::npos) << an.out;
    double cost = -1, annual = 0;
    ASSERT_EQ(std::sscanf(an.out.c_str() + base, "Base house %lf %lf %lf %lf", &cost, &analysed, &annual,
                          &analysedRating), 4);
    EXPECT_EQ(cost, 0.0);
    EXPECT_NEAR(analysed, core, 0.005);
    EXPECT_NEAR(analysedRating, rating, 0.05);
    const std::size_t last = an.out.find("All selected upgrades");
    ASSERT_NE(last, std::string::npos) << an.out;
    ASSERT_EQ(std::sscanf(an.out.c_str() + last, "All selected upgrades %lf %lf", &cost, &all), 2);
    EXPECT_EQ(all, analysed);

    // The reference house describes no rooms: no file, and the reason.
    const RunResult rooms = run(ruvovar("--room-loads '" + hse + "'"));
    EXPECT_EQ(rooms.status, 1);
    EXPECT_NE(rooms.out.find("no rooms"), std::string::npos) << rooms.out;
    EXPECT_FALSE(fs::exists(user / "QORRoomLoads.txt"));
}
