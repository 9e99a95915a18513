// The standard's range checks: the range file, the single-value check and
// the checks of one house.
#include "test_common.h"

#include "export_support.h"
#include "qor/services.h"
#include "range_check.h"
#include "state.h"

namespace {
using namespace exporttest;
using qor::exportst::range_tables;

// Tests the range checks from the file up: GET_TSV_CHECK_DATA parses a text built by file() into
// the shared range_tables(), RANGE_CHECK judges one value through check(), and TSV_CHECK judges a
// house through run(). HouseChecks derives from this fixture and so gets its SetUp and helpers.
// The tables and the house records are globals, so tests about particular limits call all_wide()
// first and then narrow just those limits. In the other order all_wide() would overwrite them.
class Range : public ExportTest {
protected:
    void SetUp() override {
        ExportTest::SetUp();
        boot_core();
    }
    // A range file of the 24 efficiency lines, the years and `records`.
    static std::string file(const std::string& records, const std::string& eff = "    78.0") {
        std::string t = "title\n";
        for (int b = 0; b < 4; ++b) {
            if (b) t += "title\n";
            for (int f = 1; f <= 5; ++f) {
                for (int k = 0; k < 10; ++k) t += eff;
                t += "\n";
            }
        }
        return t + " 1950 1960 1970\n" + records;
    }
    // Uses the real-number form of RANGE_CHECK (first argument 2), so the integer bounds and value
    // stay 0. Returns 1 when the value fails and 0 when it passes; a failure's text comes back in
    // `msg`.
    static int check(float value, float lo, float hi, int unit, std::string& msg, int var = 247) {
        return qor::exportst::RANGE_CHECK(2, var, 0, 0, lo, hi, 0, value, unit, msg);
    }
};

TEST_F(Range, TheRangeFileFillsItsTables) {
    auto& t = range_tables();
    // Record 247 holds the low and high bounds of sets 1, 2 and 3 in turn, then a name. Number 600
    // lies beyond the 512 variables that all_wide() fills, and the load must still return 1.
    ASSERT_EQ(qor::exportst::GET_TSV_CHECK_DATA(
                  file("  247      50.0     500.0      60.0     400.0      50.0     500.0 FloorArea\n  600"
                       "       1.0       2.0       3.0       4.0       5.0       6.0\n    0\n")),
              1);
    EXPECT_EQ(t.TSV_RANGE(1, 1, 247), 50.0f);
    EXPECT_EQ(t.TSV_RANGE(1, 2, 247), 500.0f);
    EXPECT_EQ(t.TSV_RANGE(2, 1, 247), 60.0f);
    EXPECT_EQ(t.TSV_RANGE(2, 2, 247), 400.0f);
    EXPECT_EQ(t.TSV_RANGE(3, 1, 247), 50.0f);
    EXPECT_EQ(t.TSV_RANGE(3, 2, 247), 500.0f);
    EXPECT_EQ(t.IYEARS(2), 1960);
    EXPECT_EQ(t.HS_MINEFF(2, 5, 10), 78.0f);
    // Efficiency fields without a decimal point are tenths.
    ASSERT_EQ(qor::exportst::GET_TSV_CHECK_DATA(file("", "      78")), 1);
    EXPECT_FLOAT_EQ(t.DHW_MINEF(1, 3, 4), 7.8f);
    // An empty file loads and leaves the tables as they were.
    EXPECT_EQ(qor::exportst::GET_TSV_CHECK_DATA(""), 1);
}

TEST_F(Range, AReadErrorNamesItsLine) {
    std::string recs;
    for (int k = 26; k < 30; ++k) recs += "  100       1.0       2.0       3.0       4.0       5.0       6.0\n";
    recs += "  247       1.0       X.0       3.0       4.0       5.0       6.0\n";
    EXPECT_EQ(qor::exportst::GET_TSV_CHECK_DATA(file(recs)), 0);
    EXPECT_EQ(last_box().substr(0, 54), " File: EFTRange.Dat @ position  30  Read Error # 5006 ");
}

TEST_F(Range, TheToleranceFollowsTheValuesSize) {
    std::string msg;
    // Against 50 the tolerance is 0.001, so 50.0005 passes and 50.002 fails; against 150 it is
    // 0.1, so 150.05 passes and 150.2 fails.
    const struct {
        float value, hi;
        int fails;
    } cases[] = {{50.0005f, 50.0f, 0}, {50.002f, 50.0f, 1}, {150.05f, 150.0f, 0}, {150.2f, 150.0f, 1}, {99.0f, 98.5f, 1}};
    for (const auto& c : cases) EXPECT_EQ(check(c.value, 0.0f, c.hi, 0, msg), c.fails) << c.value;
    // The integer form (first argument 1) reads the integer bounds and value; 1950, equal to its
    // lower bound, passes.
    int imsg = qor::exportst::RANGE_CHECK(1, 244, 1950, 2030, 0, 0, 1950, 0, 0, msg);
    EXPECT_EQ(imsg, 0);
}

TEST_F(Range, AFailedValueIsShownInTheHousesUnits) {
    std::string msg;
    qor::DEVICE.IODFLT(27) = 2;
    // The value fails as given, 20 being below 21, but is shown in Fahrenheit: 20 x 1.8 + 32 = 68.
    ASSERT_EQ(check(20.0f, 21.0f, 25.0f, -16, msg, 4), 1);
    EXPECT_NE(msg.find("      68.000"), std::string::npos) << msg;
    // Below 100 the one-decimal fields show three decimals (metric).
    qor::DEVICE.IODFLT(27) = 1;
    ASSERT_EQ(check(2.0f, 2.5f, 9.0f, 4, msg, 249), 1);
    EXPECT_NE(msg.find("2.000"), std::string::npos) << msg;
    EXPECT_NE(msg.find("9.000"), std::string::npos) << msg;
    // A negative number labels the name "Ast".
    ASSERT_EQ(check(9.0f, 0.0f, 5.0f, 0, msg, -271), 1);
    // Only the first three characters of the name give way to "Ast"; the rest must appear
    // unchanged.
    const std::string name = qor::AUDECM.VARLIST(271).trimmed();
    EXPECT_NE(msg.find("Ast" + name.substr(3)), std::string::npos) << msg;
}

class HouseChecks : public Range {
protected:
    qor::IExtra ix{};
    qor::RExtra rx{};
    // Sets the low and high bounds of variable v for check sets 1, 2 and 3, in that order.
    void ranges_for(int v, float lo1, float hi1, float lo2, float hi2, float lo3, float hi3) {
        auto& t = range_tables();
        t.TSV_RANGE(1, 1, v) = lo1, t.TSV_RANGE(1, 2, v) = hi1;
        t.TSV_RANGE(2, 1, v) = lo2, t.TSV_RANGE(2, 2, v) = hi2;
        t.TSV_RANGE(3, 1, v) = lo3, t.TSV_RANGE(3, 2, v) = hi3;
    }
    // Wide bounds for every variable the house checks read.
    void all_wide() {
        // A failed ASSERT in a helper leaves only the helper, so the calling test would still go
        // on.
        ASSERT_EQ(qor::exportst::GET_TSV_CHECK_DATA(file("")), 1);
        // Marks the tables as loaded, because the tests fill them by hand from here on.
        qor::exportst::st().range_loaded = 1;
        for (int v = 1; v <= 512; ++v) ranges_for(v, -1e9f, 1e9f, -1e9f, 1e9f, -1e9f, 1e9f);
        auto& t = range_tables();
        // The file just loaded set these minimum efficiencies to 78.0; zero lifts them, so that
        // only a limit set by the test itself can fail.
        for (int m = 1; m <= 2; ++m)
            for (int f = 1; f <= 5; ++f)
                for (int k = 1; k <= 10; ++k) t.HS_MINEFF(m, f, k) = 0, t.DHW_MINEF(m, f, k) = 0;
        t.IYEARS(1) = 1900, t.IYEARS(2) = 1900, t.IYEARS(3) = 1900;
        auto& R = qor::RAWDAT;
        R.GENDES(7) = 2000, R.GENDES(2) = 1, R.GENDES(32) = 1;
        qor::RAWCHR.FileID = "0000A";
    }
    // TSV_CHECK uses its first argument both ways: the flag goes in, and 1 for a pass or 0 for a
    // failure comes back.
    rt::int32 run(int flag) {
        rt::int32 st = flag;
        qor::TSV_CHECK(st, ix, rx);
        return st;
    }
};

TEST_F(HouseChecks, TheCheckSetPicksItsColumnAndYear) {
    all_wide();
    // The value checked is the volume over 2.5, here 250 / 2.5 = 100: above the 50 of set 1,
    // within the 150 and 250 of sets 2 and 3.
    qor::RAWDAT.HSEVOL = 250.0f;  // 247 checks 100
    ranges_for(247, 0, 50, 0, 150, 0, 250);
    auto& t = range_tables();
    t.IYEARS(1) = 1990, t.IYEARS(2) = 2010, t.IYEARS(3) = 2001;
    qor::RAWDAT.GENDES(7) = 2005;
    // Set 1 (flag 0): 247 fails, 2005 passes 1990; set 3 (flag 1): 247
    // passes, 2005 passes 2001; set 2 (IEXTRA(22) = 1): 247 passes, 2005
    // fails 2010.
    EXPECT_EQ(run(0), 0);
    EXPECT_EQ(qor::exportst::last_check_failures().size(), 1u);
    EXPECT_NE(qor::exportst::last_check_failures()[0].find(qor::AUDECM.VARLIST(247).trimmed()), std::string::npos);
    EXPECT_EQ(run(1), 1);
    ix(22) = 1;
    EXPECT_EQ(run(0), 0);
    EXPECT_NE(qor::exportst::last_check_failures().at(0).find("2005"), std::string::npos);
}

TEST_F(HouseChecks, TheRatingsLowerBoundIs40ForNewHousesOfSet1) {
    all_wide();
    ranges_for(307, 60, 100, 0, 100, 0, 100);
    // 50 lies between 40 and the table's 60, so the result tells which lower bound was used: 40
    // for the house of 1981, 60 for the one of 1980.
    rx(43) = rx(44) = 50.0f;
    qor::RAWDAT.GENDES(6) = 1;
    qor::RAWDAT.GENDES(7) = 1981;
    EXPECT_EQ(run(0), 1) << (qor::exportst::last_check_failures().empty() ? "" : qor::exportst::last_check_failures()[0]);
    qor::RAWDAT.GENDES(7) = 1980;
    EXPECT_EQ(run(0), 0);
}

TEST_F(HouseChecks, TwoFailuresGiveOneMessageWithTheirCount) {
    all_wide();
    qor::RAWCHR.FileID = "0000a";  // a lower-case kind counts as A
    ix(1) = 1, ix(2) = 2;
    // Fuel ix(2) = 2 and type ix(1) = 1 pick this entry, so the 80 below falls short of 90.
    range_tables().HS_MINEFF(1, 2, 1) = 90.0f;
    rx(1) = 80.0f;                   // 278 fails (kind A only)
    ranges_for(22, 0, 1, 0, 1, 0, 1);
    qor::RAWDAT.AIR50P = 3.0f;       // 22 fails
    const int before = boxes();
    EXPECT_EQ(run(0), 0);
    EXPECT_EQ(boxes(), before + 1);
    // Searching backwards from position 0 is a prefix test: the box must open with text 1635
    // filled with the count 2.
    EXPECT_EQ(last_box().rfind(qor::fill_numbered(1635, {2}), 0), 0u) << last_box();
}

// The house's heating efficiency is checked in per cent (SPDWEF(4)), at and
// just past each limit: the lowest of its fuel and equipment type (95, the
// tolerance 0.001 below 100) and 100 (tolerance 0.1 from 100 on).  The
// calculation's seasonal fraction SPDWEF(1) plays no part.
TEST_F(HouseChecks, TheHeatingEfficiencyIsCheckedInPerCentAtItsLimits) {
    all_wide();
    auto& R = qor::RAWDAT;
    R.SPDWSQ(1) = 2;
    R.RDI2 = 5;
    range_tables().HS_MINEFF(1, 2, 5) = 95.0f;
    // Read as 92 per cent this would fall below 95 and fail the cases that are expected to pass.
    R.SPDWEF(1) = 0.92f;
    const struct {
        float percent;
        int fails;
    } cases[] = {{95.0f, 0}, {94.9995f, 0}, {94.998f, 1}, {92.0f, 1}, {100.0f, 0}, {100.09f, 0}, {100.2f, 1}};
    for (const auto& c : cases) {
        R.SPDWEF(4) = c.percent;
        // run() gives 1 for a pass, the reverse of `fails`.
        EXPECT_EQ(run(0), c.fails ? 0 : 1) << c.percent;
        EXPECT_EQ(qor::exportst::last_check_failures().size(), std::size_t(c.fails)) << c.percent;
    }
    // The run's efficiency (REXTRA(1)) below the house's, same fuel: 1609.
    R.SPDWEF(4) = 96.0f;
    ix(2) = 2;
    rx(1) = 96.0f;
    EXPECT_EQ(run(0), 1);
    // 95.99 is still above the minimum of 95, so the single failure can only come from the
    // comparison with the house's 96.
    rx(1) = 95.99f;
    EXPECT_EQ(run(0), 0);
    ASSERT_EQ(qor::exportst::last_check_failures().size(), 1u);
    EXPECT_EQ(qor::exportst::last_check_failures()[0], qor::fill_numbered(1609, {std::string_view("Natural gas"), 95.99f, 96.0f}))
        << "fuel name of list 96";
}

TEST_F(HouseChecks, AMissingRangeFileIsSaidOnceAndSkipped) {
    // This test puts no range file in the user directory it names as home. The house then passes
    // unchecked, and the second run must not repeat the message.
    qor::FILNAM.HOMEDIR = rt::to_stored_path(userdir->path.string());
    const int before = boxes();
    EXPECT_EQ(run(0), 1);
    EXPECT_EQ(run(0), 1);
    EXPECT_EQ(boxes(), before + 1);
}

}  // namespace
