// The calculation entry, the run with its garage iteration, the rating
// reruns, the standard conditions and the batch copies.
#include "test_common.h"

#include <cstring>

#include "control_support.h"
#include "qor/blocks/rating_figure.h"

namespace {
using namespace calctest;
using qor::DEVICE;
using qor::HRVDAT;
using qor::RAWCHR;
using qor::RAWDAT;
using qor::SUMMR1;

// The report levels do not follow the option by a fixed step: 4 stays 4 while 5 drops to 3, so the
// table pins each pair.
TEST(RunPieces, ReportLevelElapsedTimeAndRating) {
    const int levels[][2] = {{0, -1}, {1, 0}, {2, 1}, {3, 2}, {4, 4}, {5, 3}, {6, 6}, {9, 9}};
    for (auto& l : levels) EXPECT_EQ(qor::report_level(l[0]), l[1]) << "option " << l[0];
    // A finish smaller than the start means the clock passed midnight: 86400 - 86390 + 5 = 15 s.
    EXPECT_FLOAT_EQ(qor::elapsed_run_time(86390.0f, 5.0f), 15.0f);
    EXPECT_FLOAT_EQ(qor::elapsed_run_time(100.0f, 102.5f), 2.5f);
}

// The rating's figures: stored (half away from zero), on the 0-100 scale
// (nothing below 0) and shown (the scale's figure as a whole number).
TEST(RunPieces, RatingFigures) {
    namespace rf = qor::rating_figure;
    struct Row { float r, stored, scale, shown; };
    // The negative rows separate the three figures: -0.5 is stored as -1, since halves round away
    // from zero, but is 0 on the scale and 0 when shown. 72.5 keeps its fraction on the scale and
    // shows as 73.
    const Row rows[] = {{72.5f, 73, 72.5f, 73},  {72.4f, 72, 72.4f, 72}, {-0.5f, -1, 0, 0},
                        {-2.6f, -3, 0, 0},       {-2.4f, -2, 0, 0},      {-0.4f, 0, 0, 0},
                        {0.5f, 1, 0.5f, 1},      {99.6f, 100, 99.6f, 100}};
    for (const Row& w : rows) {
        EXPECT_EQ(rf::stored(w.r), w.stored) << w.r;
        EXPECT_EQ(rf::on_scale(w.r), w.scale) << w.r;
        EXPECT_EQ(rf::shown(w.r), w.shown) << w.r;
        // Never a negative zero: "%.0f" would print "-0".
        EXPECT_FALSE(std::signbit(rf::stored(w.r)) && rf::stored(w.r) == 0) << w.r;
    }
    // With the second argument true the figure is stored as it is, neither rounded nor held at 0.
    EXPECT_EQ(rf::stored(72.5f, true), 72.5f);
    EXPECT_EQ(rf::stored(-2.6f, true), -2.6f);
}

// The flow is target x volume / 3.6 L/s, held between 25 and 100, and the target is worked back
// from the flow when a limit applies. For 200 m3, 0.3 x 200 / 3.6 = 16.7 is raised to 25, which
// makes the target 25 x 3.6 / 200 = 0.45.
TEST(RunPieces, TargetFlowFanPowerAndSeason) {
    float target = 0.3f, flow = 0;
    qor::rerun_target(target, 200.0f, flow);
    EXPECT_FLOAT_EQ(flow, 25.0f);
    EXPECT_NEAR(target, 0.45f, 1e-6f);
    target = 0.3f;
    // Here the upper limit applies: 0.3 x 1500 / 3.6 = 125 L/s is cut to 100, and the target falls
    // to 100 x 3.6 / 1500 = 0.24.
    qor::rerun_target(target, 1500.0f, flow);
    EXPECT_FLOAT_EQ(flow, 100.0f);
    EXPECT_NEAR(target, 0.24f, 1e-6f);
    target = 0.3f;
    qor::rerun_target(target, 400.0f, flow);
    EXPECT_NEAR(flow, 33.333f, 1e-3f);
    EXPECT_FLOAT_EQ(target, 0.3f);
    // Types 1 and 3 fit flow + 15 W with a floor of 40 W, so 20 L/s gives 35, raised to 40, and 30
    // L/s gives 45. Type 2 takes 2 W for each L/s.
    EXPECT_FLOAT_EQ(qor::rerun_fan_power(3, 20.0f), 40.0f);
    EXPECT_FLOAT_EQ(qor::rerun_fan_power(1, 30.0f), 45.0f);
    EXPECT_FLOAT_EQ(qor::rerun_fan_power(2, 30.0f), 60.0f);
    int months[7];
    // The season changes at exactly 3500 degree days: below it five months from November, from it
    // on seven months from October to April. The array must have room for the longer one.
    EXPECT_EQ(qor::heating_season(3499.9f, months), 5);
    EXPECT_EQ(months[0], 11);
    EXPECT_EQ(qor::heating_season(3500.0f, months), 7);
    EXPECT_EQ(months[0], 10);
    EXPECT_EQ(months[6], 4);
}

TEST(RunPieces, PlainFileNames) {
    // Folders are dropped at either kind of slash, so a name cannot lead out of its folder. Two
    // dots, the apostrophe and the ampersand each turn into an underscore, and a blank name falls
    // back to "House".
    const char* cases[][2] = {{"Smith", "Smith"},
                              {"../../etc/passwd", "passwd"},
                              {"C:\\Users\\x\\House1", "House1"},
                              {"a..b", "a_b"},
                              {"..", "_"},
                              {"   ", "House"},
                              {"O'Brien & Sons", "O_Brien _ Sons"}};
    for (auto& c : cases) EXPECT_EQ(qor::plain_file_name(c[0]), c[1]) << c[0];
}

TEST_F(ControlTest, RatedEqualToReferenceRatesEightyInAGeneralRun) {
    station_house();
    // The hook puts in the rated and reference consumption, so the rating depends on these two
    // numbers alone: 100 - 20 x 50000 / 50000 = 80.
    fixed().after = [] {
        RAWDAT.GENDAT(69) = 50000;
        RAWDAT.GENDAT(70) = 50000;
    };
    rt::int32 mode = 3;
    qor::CALRPT(mode);
    EXPECT_EQ(RAWDAT.GENDES(13), 1);
    EXPECT_FLOAT_EQ(RAWDAT.GENDAT(71), 80.0f);
    EXPECT_FLOAT_EQ(RAWDAT.GENDAT(78), 80.0f);
    EXPECT_EQ(fixed().calls, 1) << "no garage: one balance";
    EXPECT_NEAR(RAWDAT.GENDAT(73), SUMMR1.FULCON(2, 5), 1e-3f);
    float total = 0;
    for (int i = 1; i <= 22; ++i) total += SUMMR1.FULSUM(i);
    // FULSUM is in MJ, so the factor 0.001 gives the total of the 22 end uses in GJ.
    EXPECT_NEAR(RAWDAT.GENDAT(77), total * 0.001f, 1e-3f);
}

// The summary's quantities of a house in feet (imperial, then US): gas in
// hundreds of cubic feet (x 0.1 x 0.35314661), oil and propane in
// gallons (x 0.2199692, US x 1.20095 more), electricity in kWh and the
// wood in cords as the calculation counted them (a cord is no tonne).
TEST_F(ControlTest, SummaryQuantitiesOfAHouseInFeetKeepTheCords) {
    const struct {
        const char* letter;
        float gallon;
    } cases[] = {{"I", 0.2199692f}, {"U", 0.2199692f * 1.20095f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.letter);
        station_house();
        RAWCHR.CHSW(1) = c.letter;
        fixed().after = [] {
            // The five quantities are in fuel order: electricity, gas, oil, propane, wood. Oil
            // gives 500 x 0.2199692 = 109.98 imperial gallons or 132.09 US gallons, so a missing
            // or doubled US factor fails the test.
            const float q[5] = {100, 1000, 500, 400, 7.3f};
            for (int f = 1; f <= 5; ++f) SUMMR1.FULCON(f, 5) = q[f - 1];
        };
        rt::int32 mode = 3;
        qor::CALRPT(mode);
        ASSERT_EQ(RAWDAT.GENDES(13), 1);
        EXPECT_FLOAT_EQ(RAWDAT.GENDAT(72), 100.0f);
        EXPECT_NEAR(RAWDAT.GENDAT(73), 1000 * 0.1f * 0.35314661f, 1e-3f);
        EXPECT_NEAR(RAWDAT.GENDAT(74), 500 * c.gallon, 1e-3f);
        EXPECT_NEAR(RAWDAT.GENDAT(75), 400 * c.gallon, 1e-3f);
        // The wood must pass through with no factor at all, like the electricity, in both unit
        // systems.
        EXPECT_FLOAT_EQ(RAWDAT.GENDAT(76), 7.3f);
    }
}

// Most settings must return to what the caller had, but two end at a fixed value whatever they
// held before: IODFLT(10) goes from 0 to 1 and LSWTCH(15) from 5 to 0. Starting them at other
// values shows that the run really sets them.
TEST_F(ControlTest, RunControlSettingsComeBackOnEveryPath) {
    station_house();
    for (int app : {1, 2, 4, 5, 6, 7}) {
        for (int call : {3, 2}) {
            RAWDAT.GENDES(87) = rt::int16(app);
            DEVICE.IODFLT(7) = 3;
            DEVICE.IODFLT(10) = 0;
            qor::CONDAT.RUNSTATE() = 17;
            DEVICE.LSWTCH(15) = 5;
            HRVDAT.F326SW = 1;
            rt::int32 mode = call;
            qor::CALRPT(mode);
            EXPECT_EQ(DEVICE.IODFLT(7), 3) << app << "/" << call;
            EXPECT_EQ(DEVICE.IODFLT(10), 1);
            EXPECT_EQ(qor::CONDAT.RUNSTATE(), 17);
            EXPECT_EQ(DEVICE.LSWTCH(15), 0);
            EXPECT_EQ(RAWDAT.GENDES(100), 0);
            EXPECT_EQ(files_named("TMideTmp"), 0);
            // The house is built afresh after each pass, so that no result of one run mode reaches
            // the next.
            station_house();
        }
    }
}

TEST_F(ControlTest, GenVRKeywordSetsTheTargetAirChange) {
    // Only the first case changes a target already set. The bare keyword and the entry with 1.5
    // both leave 0.35 alone, and a target of 0 becomes 0.3.
    struct Case {
        const char* key;
        float before, after;
    } cases[] = {{"GenVR 0.45", 0.3f, 0.45f}, {"GenVR", 0.35f, 0.35f}, {"GenVR  1.5", 0.35f, 0.35f},
                 {"GenVR", 0.0f, 0.3f}};
    for (auto& c : cases) {
        station_house();
        qor::QEM005.INFO6 = c.key;
        RAWDAT.GENDAT(145) = c.before;
        rt::int32 mode = 3;
        qor::CALRPT(mode);
        EXPECT_NEAR(RAWDAT.GENDAT(145), c.after, 1e-6f) << c.key;
        // The keyword selects run mode 7 even when its number is missing or not taken.
        EXPECT_EQ(RAWDAT.GENDES(87), 7);
    }
}

TEST_F(ControlTest, RudadTargetLiftsFromRoundedRatingOf79Point5) {
    // The two ratings lie on either side of the rounding step: 79.5 rounds to 80 and lifts the
    // target, 79.4 rounds to 79 and does not. The test is therefore on the rounded figure.
    for (float rating : {79.5f, 79.4f}) {
        station_house();
        RAWDAT.GENDES(87) = 3;
        fixed().after = [rating] {
            RAWDAT.GENDAT(70) = 100000;
            // This is the rating formula turned round: for 79.5 the rated consumption is 20.5 / 20
            // x 100000 = 102500, and 100 - 20 x 1.025 gives 79.5 again.
            RAWDAT.GENDAT(69) = (100.0f - rating) / 20.0f * 100000;
            SUMMR1.ASTTAR = 1000;
            SUMMR1.ASDHEC = 2500;
        };
        fixed().ach_none = 0.5f;  // no added ventilation case
        RAWDAT.GENDAT(135) = 0;
        rt::int32 mode = 3;
        qor::CALRPT(mode);
        ASSERT_EQ(RAWDAT.GENDES(13), 1);
        EXPECT_EQ(RAWDAT.GENDES(87), 3) << "mode 3 runs as 5 and stays 3";
        if (rating >= 79.5f) {
            EXPECT_FLOAT_EQ(SUMMR1.ASTTAR, 2500.0f);
            // The lift itself is recorded as well: 2500 - 1000 = 1500.
            EXPECT_FLOAT_EQ(RAWDAT.GENDAT(127), 1500.0f);
        } else {
            EXPECT_FLOAT_EQ(SUMMR1.ASTTAR, 1000.0f);
        }
    }
}

// Fixture for calling the reruns directly, without CALRPT around them. A test prepares a house
// with hrv_house(), adjusts it and then calls run(), which keeps the file name in name1 so that
// the test can check that it was put back.
class Reruns : public ControlTest {
protected:
    rt::FText<256> name1, name2, part;
    rt::int32 run() {
        name1 = qor::FILNAM.HFILES(1);
        name2 = name1;
        part = "house.hdf";
        // Starts at neither 0 nor 1, so a routine that never sets the result cannot pass for a
        // failure or a success.
        rt::int32 success = -1;
        qor::DAVEVOROZ(name1, 7, 8, name2, part, "L/s", success);
        return success;
    }
    // A 400 m3 house with a target of 0.3 air changes, a type 2 ventilator and other exhaust
    // devices. The 4500 degree days give the seven-month season, October to April. The tests
    // compare against these exact values to see what was replaced and what came back.
    void hrv_house() {
        station_house();
        RAWDAT.VNTTYP = 2;
        RAWDAT.GENDAT(145) = 0.3f;
        HRVDAT.EXHFLO(1, 2) = 12;
        HRVDAT.VNTOEX = 5;
        HRVDAT.HRVPW1 = 70;
        HRVDAT.HRVPW2 = 80;
        HRVDAT.VNTSUP = 40;
        HRVDAT.HRVPRE = 0;
        RAWDAT.GENDES(91) = 2;
        qor::PARM.DEGDAY = 4500;
    }
};

TEST_F(Reruns, AddedHeatRecoveryCaseMakesUpTheTargetAirChange) {
    hrv_house();
    ASSERT_EQ(run(), 1);
    EXPECT_EQ(fixed().calls, 2);
    EXPECT_EQ(files_named("TMideTmp"), 0);
    // Lowest season month: January, 0.2 total and 0.1 natural air change.
    EXPECT_FLOAT_EQ(RAWDAT.GENDAT(94), 0.1f);
    EXPECT_FLOAT_EQ(RAWDAT.GENDAT(95), 0.2f);
    EXPECT_FLOAT_EQ(RAWDAT.GENDAT(62), 0.3f);
    const float added = 0.1f * 400 / 3.6f;
    EXPECT_NEAR(RAWDAT.GENDAT(79), added, 1e-3f);
    EXPECT_EQ(RAWDAT.GENDES(88), 1);
    EXPECT_EQ(RAWDAT.VNTTYP, 2);
    EXPECT_NEAR(HRVDAT.VNTSUP, added, 1e-3f);
    // HRVPRE is 0 here, so the power follows the flow at 2 W for each L/s, about 22.2 W, and not
    // the 70 W entered.
    EXPECT_NEAR(HRVDAT.HRVPW1, 2 * added, 1e-3f);
    // The schedule is in per cent of the added flow. January, which sets the flow, gets 100,
    // November needs 90, and June lies outside the season and gets 0.
    EXPECT_NEAR(RAWDAT.SCHEDULE(1, 1), 100.0f, 1e-3f);
    EXPECT_NEAR(RAWDAT.SCHEDULE(1, 11), 90.0f, 1e-3f);
    EXPECT_EQ(RAWDAT.SCHEDULE(1, 6), 0.0f);
    EXPECT_EQ(RAWDAT.GENDES(42), 2);
    // The other exhaust devices and the switch come back.
    EXPECT_EQ(HRVDAT.EXHFLO(1, 2), 12.0f);
    EXPECT_EQ(HRVDAT.VNTOEX, 5.0f);
    EXPECT_EQ(RAWDAT.GENDES(91), 2);
    // The names and file-handling words come back.
    EXPECT_EQ(qor::FILNAM.HFILES(1), name1);
    // These are the 7 and 8 that run() passed in.
    EXPECT_EQ(DEVICE.RUNST2, 7);
    EXPECT_EQ(DEVICE.RUNST1, 8);
    EXPECT_EQ(qor::FILNAM.HFILN.trimmed(), "house.hdf");
    EXPECT_EQ(RAWDAT.GENDAT(87), RAWDAT.GENDAT(77));
}

TEST_F(Reruns, ScaledFanPowerWhenTheVentilatorHasTestData) {
    hrv_house();
    HRVDAT.HRVPRE = 2;
    ASSERT_EQ(run(), 1);
    // The powers are scaled by the new flow over the ventilator's own 40 L/s: 11.1 / 40 = 0.278,
    // so 70 W becomes 19.4 W and 80 W becomes 22.2 W.
    const float r = (0.1f * 400 / 3.6f) / 40.0f;
    EXPECT_NEAR(HRVDAT.HRVPW1, 70 * r, 1e-3f);
    EXPECT_NEAR(HRVDAT.HRVPW2, 80 * r, 1e-3f);
}

// The shortfall is the same 11.1 L/s, but a house of type 1 is rerun as type 3, which has its own
// power rule.
TEST_F(Reruns, ExhaustFansWithoutCentralSystem) {
    hrv_house();
    RAWDAT.VNTTYP = 1;
    ASSERT_EQ(run(), 1);
    EXPECT_EQ(RAWDAT.VNTTYP, 3);
    EXPECT_FLOAT_EQ(HRVDAT.HRVPW1, 40.0f) << "F + 15 = 26.1 W raised to 40 W";
}

// A base case at 0.29 counts as meeting the target of 0.3. The run then stops after one balance,
// marks the case with 2 in GENDES(88) where an added system gives 1, and leaves the type at 1.
TEST_F(Reruns, BaseCaseAtTheTargetNeedsNoAddedVentilation) {
    hrv_house();
    fixed().ach_none = 0.29f;  // January 0.29, the other months 0.30
    fixed().after = [] {
        for (int m = 1; m <= 12; ++m) qor::CALDAT.AACHR(2, m) = 0.3f;
    };
    ASSERT_EQ(run(), 1);
    EXPECT_EQ(fixed().calls, 1);
    EXPECT_EQ(RAWDAT.GENDES(88), 2);
    EXPECT_EQ(RAWDAT.GENDAT(79), 0.0f);
    EXPECT_EQ(RAWDAT.VNTTYP, 1);
    EXPECT_EQ(files_named("TMideTmp"), 0);
}

TEST_F(Reruns, FailedRunLeavesTheHouseAsItWasAndNoTemporaryFile) {
    for (int failing : {1, 2}) {
        hrv_house();
        // The call counter and the hooks outlast a pass of the loop, so they are reset before the
        // failing call is chosen.
        fixed() = FixedBalance{};
        fixed().fail_from_call = failing;
        const int before = boxes();
        EXPECT_EQ(run(), 0);
        EXPECT_EQ(files_named("TMideTmp"), 0);
        EXPECT_EQ(RAWDAT.VNTTYP, 2) << "call " << failing;
        EXPECT_EQ(HRVDAT.VNTSUP, 40.0f);
        EXPECT_EQ(HRVDAT.HRVPW1, 70.0f);
        EXPECT_EQ(HRVDAT.EXHFLO(1, 2), 12.0f);
        EXPECT_EQ(RAWDAT.GENDES(91), 2);
        EXPECT_EQ(RAWDAT.HSEVOL, 400.0f);
        EXPECT_EQ(qor::FILNAM.HFILES(1), name1);
        ASSERT_GT(boxes(), before);
        // The message tells which balance failed: the base run or the rerun with added
        // ventilation.
        EXPECT_NE(last_box().find(failing == 1 ? "TMH calculations failed" : "TMH calculations 2.2 failed"),
                  std::string::npos)
            << last_box();
    }
}

TEST_F(ControlTest, GarageIterationEndsOnConvergenceOrAfterElevenBalances) {
    station_house();
    qor::GARAGEDAT.IGARAGEFLAGS(1) = 1;
    // The counters and totals are static so that the lambdas can reach them without a capture.
    // They keep their values, so each part of the test sets them again.
    static int checks;
    checks = 0;
    qor::set_garage_check([](const rt::int32&, rt::int32& st) {
        ++checks;
        st = 0;
    });
    static float totals[12];
    // Each total is 100 above the one before, so the iteration never converges and the limit of
    // eleven balances ends it. The check runs between balances, hence ten checks.
    for (int k = 0; k < 12; ++k) totals[k] = 1000.0f + 100.0f * float(k);
    qor::set_annual_balance([] {
        static int n;
        n = fixed().calls++;
        qor::CALZER();
        SUMMR1.FULSUM(1) = totals[std::min(n, 11)];
        RAWDAT.GENDES(13) = 1;
    });
    fixed().calls = 0;
    qor::ANNUAL_CALCULATIONS();
    EXPECT_EQ(fixed().calls, 11);
    EXPECT_EQ(checks, 10);

    // The first two totals differ by only 0.5 in 1000, which counts as converged: two balances
    // with one check between them.
    totals[0] = 1000.5f;
    totals[1] = 1000.0f;
    fixed().calls = 0;
    checks = 0;
    qor::ANNUAL_CALCULATIONS();
    EXPECT_EQ(fixed().calls, 2);
    EXPECT_EQ(checks, 1);
}

TEST_F(ControlTest, PendixFileHasThirteenRecordsOnlyWhenAskedFor) {
    station_house();
    rt::int32 mode = 3;
    qor::CALRPT(mode);
    EXPECT_FALSE(fs::exists(home.path / "Pendix.DAT"));
    // The presence of this file in the home folder is what asks for Pendix.DAT; it holds nothing
    // but a line end.
    write_file(home.path / "Pendix.QOR", "\n");
    mode = 3;
    qor::CALRPT(mode);
    const std::string text = read_file(home.path / "Pendix.DAT");
    int lines = 0;
    for (char c : text) lines += c == '\n';
    EXPECT_EQ(lines, 13);
}

TEST_F(ControlTest, ReportPassNeverRunsTheBalance) {
    station_house();
    RAWDAT.GENDAT(68) = 1.5f;
    // Marker values: a report pass that recalculated or cleared the results would change them.
    RAWDAT.GENDAT(71) = 42;
    rt::int32 mode = 2;
    qor::CALRPT(mode);
    EXPECT_EQ(fixed().calls, 0);
    EXPECT_EQ(RAWDAT.GENDAT(68), 1.5f);
    EXPECT_EQ(RAWDAT.GENDAT(71), 42.0f);
}

TEST_F(ControlTest, EquipmentChangeMarksTheRun) {
    station_house();
    RAWDAT.SHCAP = 10;
    // The capacity changes from 10 to 12 during the balance. The run must then end with -522 in
    // GENDES(13) in place of the 1 of a good run.
    fixed().after = [] { RAWDAT.SHCAP = 12; };
    rt::int32 mode = 3;
    qor::CALRPT(mode);
    EXPECT_EQ(RAWDAT.GENDES(13), -522);
    EXPECT_GE(boxes(), 2);
}

TEST_F(ControlTest, StandardConditions) {
    qor::NEWHSE();
    qor::RAWCHR.CHSW(1) = "U";
    qor::SETSTDIN(4);
    // With US units the 112.5 litres are stored as 29.72 US gallons and 21 C as 69.8 F, while
    // BASTOT stays at 12 because it is in kWh.
    EXPECT_NEAR(RAWDAT.HOTWAT, 112.5f * 0.2199692f * 1.20095f, 1e-3f);
    EXPECT_NEAR(RAWDAT.HOTWAT, 29.72f, 0.01f);
    EXPECT_FLOAT_EQ(RAWDAT.TMAIN, 69.8f);
    EXPECT_EQ(RAWDAT.BASTOT, 12.0f);

    qor::NEWHSE();
    RAWDAT.GENDES(132) = 1;
    RAWDAT.DHWDAT(2) = 60;
    RAWDAT.GENDES(26) = 3;
    qor::SETSTDIN(2);
    // With GENDES(132) at 1 the 60 entered before the call is kept, while the hot water use is
    // still set to the standard 225 litres.
    EXPECT_EQ(RAWDAT.DHWDAT(2), 60.0f);
    EXPECT_EQ(RAWDAT.HOTWAT, 225.0f);
    EXPECT_EQ(RAWDAT.TBSMNT, 19.0f);
    EXPECT_EQ(RAWDAT.GENDES(26), 0);
    EXPECT_EQ(qor::RAWCHR.CHSW(6).trimmed(), "N");

    // Modes 1 and 7 change nothing but GENDES(26).
    for (int mode : {1, 7}) {
        qor::NEWHSE();
        RAWDAT.GENDES(26) = 3;
        const qor::RAWDAT_t before = RAWDAT;
        qor::SETSTDIN(mode);
        qor::RAWDAT_t after = RAWDAT;
        // Putting the one permitted change back lets the whole block be compared byte for byte, so
        // a change to any other field fails.
        after.GENDES(26) = 3;
        EXPECT_EQ(std::memcmp(&before, &after, sizeof(qor::RAWDAT_t)), 0);
    }
}

TEST_F(ControlTest, BatchCopiesGoToTheDataFolderUnderAPlainName) {
    station_house();
    qor::RAWCHR.HSEID2(3) = "SAVEAS";
    // Only the last part of the client's name may be used: the copy is Client.Hdf in the home
    // folder, and the house in use keeps its own file name.
    qor::RAWCHR.HSEID0(1) = "../../Evil/Client";
    qor::QEM005.INFO5 = "BatchV80";
    qor::LEGACYFILE();
    EXPECT_TRUE(fs::exists(home.path / "Client.Hdf"));
    EXPECT_EQ(boxes(), 1);
    EXPECT_EQ(qor::FILNAM.HFILES(1).trimmed(), rt::to_stored_path((home.path / "house.hdf").string()));

    // Older layouts: both files written by the registered writers.
    qor::RAWCHR.HSEID2(3) = " ";
    qor::QEM005.INFO6 = "House1";
    qor::set_older_writers([](const rt::int32& u, rt::int32& st) { st = rt::unit_write_bin(u, {rt::int32(71)}); },
                           [](const rt::int32& u, rt::int32& st) { st = rt::unit_write_bin(u, {rt::int32(80)}); });
    qor::LEGACYFILE();
    EXPECT_EQ(boxes(), 2);
    EXPECT_NE(last_box().find("status     1"), std::string::npos) << last_box();
    EXPECT_TRUE(fs::exists(home.path / "House1.V71"));
    EXPECT_TRUE(fs::exists(home.path / "House1.V80"));
    // Without the writers of the older layouts nothing is written.
    qor::set_older_writers(nullptr, nullptr);
    // Removed first, because the file of the previous call would otherwise look like a new one.
    fs::remove(home.path / "House1.V71");
    qor::LEGACYFILE();
    EXPECT_NE(last_box().find("status     0"), std::string::npos) << last_box();
    EXPECT_FALSE(fs::exists(home.path / "House1.V71"));
}

}  // namespace

namespace {
using namespace calctest;

TEST_F(ControlTest, RatingAirChangeAddsTheMechanicalFlows) {
    station_house();
    auto& R = qor::RAWDAT;
    auto& V = qor::HRVDAT;
    R.GENDES(87) = 2;
    R.VNTTYP = 2;
    V.VNTSUP = 40;
    V.VNTEXH = 30;
    R.GENDES(91) = 2;
    R.GENDAT(63) = 3;
    V.VNTOEX = 4;
    V.EXHFLO(1, 1) = 5;
    // The house volume of the infiltration model, as the checks of each run
    // derive it.
    fixed().after = [] { qor::CALDAT.VolHse = 490; };
    // The air change must use the volume of 490, not the house's 400: 0.1 + 0.36 = 0.46, where 400
    // would give 0.541. The 30 of VNTEXH is not part of the sum.
    qor::JUSTIFYDLG.VCON = 1;
    qor::JUSTIFYDLG.LS2CFM = 1;
    rt::int32 mode = 3;
    qor::CALRPT(mode);
    ASSERT_EQ(R.GENDES(13), 1);
    // Natural air change of the lowest month 0.1, plus (40 + 4 + 5) L/s x
    // 3.6 / 490 m3.
    EXPECT_NEAR(R.GENDAT(95), 0.1f + 49 * 3.6f / 490, 1e-5f);
}

}  // namespace
