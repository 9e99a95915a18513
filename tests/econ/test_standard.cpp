// The new-house standard: window and hot-water pass tests, the rating
// summary and the default checks in the text report.
#include "test_common.h"

#include "econ_support.h"

namespace econ_test {
namespace {

using StandardTests = EconTest;
using RatingSummary = EconTest;

rt::int32 window(const std::string& code, float rating, float& limit, rt::int32& status) {
    rt::FText<32> c;
    c = code;
    return ASTERPASS(c, 32, rating, limit, status);
}

TEST_F(StandardTests, WindowRatingAgainstClassAndZone) {
    CALDAT.NUMUSRWCD = 1;
    CALDATC.USRWCD(1) = "0USER1";
    CALDAT.UWCINT(1) = 6;  // a class-2 type
    struct Case {
        float hdd;
        const char* code;
        float rating;
        int pass;
        float limit;
        int status;
    } cases[] = {
        {3000, "20000x", -10.0f, 1, -10, 1},   // fifth character "0": class 2, zone 1
        {3000, "20001x", -18.0f, 1, -18, 1},   // "1": class 1
        {3000, "20003x", -18.9f, 1, -18, 1},   // -18.9 is used as -17
        {5000, "20002x", -12.6f, 1, -13, 1},   // used as -11: class 1 passes
        {5000, "20005x", -12.6f, 0, -3, 0},    // class 2 fails; type 6 out of range
        {3500, "20003x", -12.6f, 1, -18, 1},   // 3500 is still zone 1
        {3500, "20004x", -12.6f, 0, -10, 0},   // "4" is type 5: out of range, class 2
        {3501, "20000x", -3.0f, 1, -3, 1},     // 3501 is zone 2
        {6800, "20000x", -3.0f, 1, -3, 1},     // 6800 is still zone 2
        {6800, "20001x", -13.9f, 1, -13, 1},   // zone 2, class 1: -13.9 used as -12
        {6801, "20000x", -3.0f, 0, 0, 1},      // 6801 is zone 3
        {6801, "20000x", -0.5f, 1, 0, 1},      // zone 3, -0.5 used as 0
        {6801, "20000x", -1.0f, 1, 0, 1},      // -1.0 used as 0
        {6801, "20000x", -1.1f, 1, 0, 1},      // -1.1 is cut to -1, raised to 0
        {6801, "20000x", -2.0f, 0, 0, 1},      // used as -1
        {5000, "0OTHER", -12.6f, 1, -13, 1},   // unknown user code: class 1
        {5000, "0USER1", -12.6f, 0, -3, 0},    // user code of type 6: class 2, out of range
        {5000, "2000Ax", 0.0f, 1, -3, 0},      // a letter: out of range
    };
    for (const auto& c : cases) {
        PARM.DEGDAY = c.hdd;
        float limit = 99;
        rt::int32 status = -1;
        EXPECT_EQ(window(c.code, c.rating, limit, status), c.pass) << c.code << " " << c.rating;
        EXPECT_EQ(limit, c.limit) << c.code << " " << c.rating;
        EXPECT_EQ(status, c.status) << c.code;
    }
}

TEST_F(StandardTests, HotWaterStandbyLossAndEnergyFactor) {
    struct Case {
        int fuel, type;
        float ef, volume, insulation;
        int units;
        int pass;
        float loss, allowed;
    } cases[] = {
        {1, 1, 0.90f, 180, 0, 1, 1, 63.05f, 65.79f},
        {1, 1, 0.88f, 180, 0, 1, 0, 77.38f, 65.79f},
        {1, 1, 0.90f, 180, 1.76f, 1, 1, 33.85f, 65.79f},
        {1, 4, 0.50f, 180, 0, 1, 1, 0, 0},
        {1, 5, 0.50f, 180, 0, 1, 1, 0, 0},
        {1, 1, 0.50f, 0.1f, 0, 1, 1, 0, 0},
        {2, 1, 0.58f, 0, 0, 1, 1, 0, 0},
        {2, 1, 0.575f, 0, 0, 1, 0, 0, 0},
        {3, 1, 0.575f, 0, 0, 1, 1, 0, 0},
        {4, 1, 0.58f, 0, 0, 1, 1, 0, 0},
        {5, 1, 0.99f, 0, 0, 1, 0, 0, 0},
        {6, 1, 0.99f, 0, 0, 1, 0, 0, 0},
    };
    for (const auto& c : cases) {
        float loss = -1, allowed = -1;
        EXPECT_EQ(DHWCOMPLY(c.fuel, c.type, c.ef, c.volume, c.insulation, c.units, loss, allowed), c.pass)
            << c.fuel << " " << c.ef << " " << c.insulation;
        EXPECT_NEAR(loss, c.loss, 0.01) << c.fuel << " " << c.ef << " " << c.insulation;
        EXPECT_NEAR(allowed, c.allowed, 0.01) << c.fuel << " " << c.ef;
    }
    // 40 US gallons are tested as about 151.4 L, the losses in Btu/h.
    float loss = 0, allowed = 0;
    DHWCOMPLY(1, 1, 0.9f, 40, 0, 3, loss, allowed);
    const float litres = 40 * 4.54609f / 1.20095f;
    EXPECT_NEAR(litres, 151.4f, 0.05f);
    EXPECT_NEAR(allowed, (0.157895f * litres + 37.368f) * 3.412141f, 0.01f);
    EXPECT_NEAR(loss, (1 / 0.9f - 1) * 15.2543f * 37.2f * 3.412141f, 0.01f);
    // Out-of-range arguments are reported in a box and still tested.
    EXPECT_EQ(DHWCOMPLY(9, 1, 0.9f, 0, 0, 1, loss, allowed), 0);
    EXPECT_NE(last_box().find("ill Arguments"), std::string::npos);
}

// Writes one summary into the report file and returns its lines.
std::vector<std::string> summary(EconTest& t, int mode, int metric = 1) {
    RAWDAT.GENDES(87) = rt::int16(mode);
    rt::int32 st = 0;
    FILNAM.HFILE1 = t.stored("house.hdf");
    RPTDRV(1, FILNAM.HFILE1, st);
    EXPECT_EQ(st, 1);
    rt::FText<1> cc;
    cc = "s";
    ECSUM(cc, 1, metric);
    RPTDRV(2, FILNAM.HFILE1, st);
    return EconTest::report_lines_public();
}

TEST_F(RatingSummary, RatingModeRoundsAndNoRoundShowsDecimals) {
    boot_copy();
    RAWDAT.GENDAT(78) = 67.46f;
    RAWDAT.GENDAT(123) = 67.46f;
    auto lines = summary(*this, 2);
    EXPECT_TRUE(has_line(lines, "Energy rating")) ;
    bool found = false;
    for (const auto& l : lines)
        if (l.find("Energy rating") != std::string::npos && l.find("   67") != std::string::npos) found = true;
    EXPECT_TRUE(found);
    EXPECT_FALSE(has_line(lines, "not rounded"));

    // With "NoRound.Qor" in the data folder at the first call.
    reset_econ();
    install_econ_steps();
    write_file(home->path / "NoRound.Qor", "\n");
    ASSERT_NE(boot(home->path), 0);
    RAWDAT.GENDAT(78) = 67.46f;
    RAWDAT.GENDAT(123) = 67.46f;
    lines = summary(*this, 2);
    EXPECT_TRUE(has_line(lines, " Davevoroz Rating (not rounded) =   67.4600"));
}

// Mode 5 is the calculation's value of the standard's mode: its summary is
// the standard's, line for line, and no line shows the added ventilation
// flow of the rating reruns (GENDAT(79)) as a score.  The emission line
// says how much less the house emits than a house rated 68.
TEST_F(RatingSummary, ModeFiveSummaryIsTheStandards) {
    boot_copy();
    RAWDAT.GENDAT(79) = 26.0f;     // added ventilation flow of the reruns
    RAWDAT.GENDAT(103) = 2020.0f;  // this house, kg
    RAWDAT.GENDAT(122) = 5000.0f;  // a house rated 68, kg
    const auto five = summary(*this, 5);
    EXPECT_EQ(five, summary(*this, 3));
    for (const auto& l : five) {
        EXPECT_EQ(l.find("HERS"), std::string::npos) << l;
        EXPECT_EQ(l.find("26.0"), std::string::npos) << l;
    }
    EXPECT_TRUE(has_line(five, " Emissions below a house rated 68           =      2.98 t/year"));
    RAWDAT.GENDAT(103) = 6000.0f;
    EXPECT_TRUE(has_line(summary(*this, 5), " Emissions below a house rated 68           =     -1.00 t/year"));
}

TEST_F(RatingSummary, StandardModeRunsTheDefaultChecks) {
    boot_copy();
    // Hot water: system 1 an electric tank that fails, system 2 fuel 6.
    RAWDAT.SPDWSQ(2) = 2;
    RAWDAT.NDHWTYP(1) = 1;
    RAWDAT.NDHWTYP(3) = 1;
    RAWDAT.DHWDAT(9) = 180;
    RAWDAT.DHWDAT(11) = 0.88f;
    RAWDAT.NDHWTYP(2) = 1;
    RAWDAT.NDHWTYP(4) = 6;
    DEVICE.IODFLT(4) = 1;
    // The air conditioner: a ratio of 11 (COP 2.693).
    RAWCHR.CHSW(6) = "Y";
    COOLCM.ACRCOP = 11 * 0.115f + 1.428f;
    RAWDAT.GENDES(101) = 0;
    HRVDAT.F326OK = 0;
    auto lines = summary(*this, 3);
    EXPECT_TRUE(has_line(lines, "Hot-water system 1 fails: stand-by loss    77.4 above the allowed    65.8"));
    EXPECT_TRUE(has_line(lines, "Hot-water system 2 fails: its energy factor"));
    EXPECT_NEAR(RAWDAT.GENDAT(104), 77.38f, 0.01f);
    EXPECT_TRUE(has_line(lines, "The air conditioner fails"));
    EXPECT_TRUE(has_line(lines, "fails to pass F326"));
    EXPECT_FALSE(has_line(lines, "Windows below"));  // no window fails

    // As the heat pump's air conditioning (limit 10.5) the ratio of 11 passes.
    RAWDAT.GENDES(101) = 1;
    lines = summary(*this, 3);
    EXPECT_FALSE(has_line(lines, "The air conditioner fails"));
    // Outside the standard's mode no check runs.
    lines = summary(*this, 1);
    EXPECT_FALSE(has_line(lines, "fails"));
}

}  // namespace
}  // namespace econ_test

namespace econ_test {
namespace {

// Windows below the minimum give the heading once and one line each, in
// orientation order; a window of an unknown type is not counted as failed.
TEST_F(RatingSummary, FailingWindowsAreListedOnce) {
    boot_copy();
    PARM.DEGDAY = 7000;  // zone 3: class 2 needs a rating of 0
    RAWDAT.NTRIES(18) = 3;
    const char* codes[3] = {"200000", "210000", "2000A0"};
    for (int w = 1; w <= 3; ++w) {
        RAWCHR.WINCDE(1, w) = codes[w - 1];
        RAWCHR.WINDOWNAME(1, 1, w) = "Window " + std::to_string(w);
        RAWDAT.WINDOW(1, 1, w) = 90;
        RAWDAT.WINDOW(1, 3, w) = 1.2f;
        RAWDAT.WINDOW(1, 6, w) = 1.5f;
    }
    RAWDAT.NTRIES(19) = 1;
    RAWCHR.WINCDE(2, 1) = "200000";
    RAWDAT.WINDOW(2, 1, 1) = 90;
    RAWDAT.WINDOW(2, 3, 1) = 1.2f;
    RAWDAT.WINDOW(2, 6, 1) = 1.5f;
    RAWDAT.GENDAT(24) = 2.79f;
    const auto lines = summary(*this, 3);
    int heading = 0, listed = 0;
    for (const auto& l : lines) {
        if (l.find("Windows below") != std::string::npos) ++heading;
        if (l.find(" #  ") != std::string::npos) ++listed;
    }
    EXPECT_EQ(heading, 1);
    EXPECT_EQ(listed, 3);  // two of orientation 1 (not "2000A0"), one of orientation 2
    EXPECT_TRUE(has_line(lines, " #  2  Window 2          210000"));
}

}  // namespace
}  // namespace econ_test
