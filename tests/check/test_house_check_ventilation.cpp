// The attic check and the ventilation checks of the air-tightness check.
#include "test_common.h"

#include <cmath>

#include "house_check_fixture.h"

namespace {
using namespace hctest;

// The tests set fields in the shared data blocks, start one check by number through run() and read
// the results back from the same blocks. Because a check overwrites its own inputs and state
// carries over between runs in a test, many steps depend on what the step before left behind.
// Metric units are set after the base set-up, and a test that needs imperial units switches them
// itself.
class Checks : public HouseCheck {
protected:
    void SetUp() override {
        HouseCheck::SetUp();
        METSET(1, 'M');
    }
    rt::int32 status = -1, alert = 0;
    rt::int32 run(rt::int32 check) {
        // The tests expect a status of 0 or 1, so -1 shows up a check that never wrote its status,
        // and clearing both values keeps an earlier run's result from passing as a new one.
        status = -1;
        alert = 0;
        CALCHK(check, status, alert);
        return status;
    }
};

// ----------------------------------------------------------------- attic

TEST_F(Checks, GableCeilingGivesTheAtticGeometryAndLayers) {
    RAWDAT.NTRIES(1) = 1;
    RAWDAT.WCFINT(1, 1, 1) = 2;
    CALDAT.ELAREA(1, 1) = 100;
    RAWDAT.ROOFSL(1) = 0.5f;
    RAWDAT.ATTREL(4) = 99;  // reset: the attic follows the ceilings
    EXPECT_EQ(run(8), 1);
    EXPECT_EQ(RAWDAT.ATTINT(1), 1);
    EXPECT_EQ(RAWDAT.ATTINT(2), 0);
    // The expected numbers fit a plan 1.5 times as long as wide: 1.5 W2 = 100 gives W = 8.165 m.
    // At slope 0.5 the ridge stands W / 4 = 2.041 m up, so two gable triangles make W2 / 4 =
    // 16.667 m2.
    EXPECT_NEAR(RAWDAT.ATTREL(1), 16.667, 1e-3);
    // 100 m2 of plan along the slope: 100 x sqrt(1 + 0.5 x 0.5) = 111.803.
    EXPECT_NEAR(RAWDAT.ATTREL(4), 111.803, 1e-3);
    // One gable triangle of 8.333 m2 times the length 1.5 W = 12.247 m gives 102.06 m3.
    EXPECT_NEAR(RAWDAT.ATTREL(8), 102.062, 1e-3);
    EXPECT_FLOAT_EQ(RAWDAT.ATTREL(2), 0.0826f);
    EXPECT_FLOAT_EQ(RAWDAT.ATTREL(3), 0.11f);
    EXPECT_FLOAT_EQ(RAWDAT.ATTREL(5), 0.1105f);
    EXPECT_FLOAT_EQ(RAWDAT.ATTREL(6), 0.078f);
    const rt::int16 choices[4] = {5, 3, 6, 2};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(RAWDAT.ATTINT(3 + k), choices[k]) << k;
    EXPECT_EQ(RAWDAT.ATTINT(8), 1);
    EXPECT_FLOAT_EQ(RAWDAT.ATTREL(9), 0.5f);
    EXPECT_EQ(RAWDAT.ATTINT(7), 4);
    EXPECT_FLOAT_EQ(RAWDAT.ATTREL(7), 0.84f);

    // The same ceiling as type 3 has no gable end.
    RAWDAT.WCFINT(1, 1, 1) = 3;
    run(8);
    EXPECT_FLOAT_EQ(RAWDAT.ATTREL(1), 0.0f);
    EXPECT_NEAR(RAWDAT.ATTREL(4), 111.803, 1e-3);

    // Type 6: the roof over a half slope.
    RAWDAT.WCFINT(1, 1, 1) = 6;
    run(8);
    // The ceiling itself rises at half the roof's slope, 0.25, so its 100 m2 are measured along
    // that slope and dividing by q = 1.0308 brings them back to plan area.
    const double q = std::sqrt(1 + 0.25 * 0.25);
    EXPECT_NEAR(RAWDAT.ATTREL(4), 100 * std::sqrt(1.25) / q, 1e-3);
    // Only the wedge between roof (0.5) and ceiling (0.25) is attic, half the rise of the flat
    // case, hence the factor 0.5 on 0.1875 W3, with W taken from the smaller plan area.
    EXPECT_NEAR(RAWDAT.ATTREL(8), 0.1875 * 0.5 * std::pow(std::sqrt(100 / (1.5 * q)), 3), 1e-3);
}

TEST_F(Checks, LayerChoicesAndUserValues) {
    RAWDAT.NTRIES(1) = 1;
    RAWDAT.WCFINT(1, 1, 1) = 2;
    CALDAT.ELAREA(1, 1) = 100;
    RAWDAT.ATTINT(8) = 2;       // keep the user's attic inputs
    RAWDAT.ATTREL(1) = 20;      // gable area kept
    // Choice 1 stands for the user's own value, so choice n is table entry n - 1.
    RAWDAT.ATTINT(3) = 3;       // layer 1: table entry 2
    RAWDAT.ATTINT(4) = 1;       // layer 2: the user's own value ...
    RAWDAT.ATTREL(3) = 0.5f;    // ... kept
    RAWDAT.ATTINT(5) = 1;       // layer 3: own value missing
    RAWDAT.ATTINT(6) = 20;      // layer 4: past the table's end
    RAWDAT.ATTINT(7) = 2;
    run(8);
    EXPECT_FLOAT_EQ(RAWDAT.ATTREL(1), 20.0f);
    EXPECT_FLOAT_EQ(RAWDAT.ATTREL(2), 0.1221f);
    EXPECT_EQ(RAWDAT.ATTINT(3), 3);
    EXPECT_FLOAT_EQ(RAWDAT.ATTREL(3), 0.5f);
    EXPECT_EQ(RAWDAT.ATTINT(4), 1);
    EXPECT_FLOAT_EQ(RAWDAT.ATTREL(5), 0.1105f);
    // A choice that can't be used is itself rewritten, not just its value: the empty own value
    // goes back to choice 6, and the 20 of layer 4 to choice 2, the same defaults as in the test
    // above.
    EXPECT_EQ(RAWDAT.ATTINT(5), 6);
    EXPECT_FLOAT_EQ(RAWDAT.ATTREL(6), 0.078f);
    EXPECT_EQ(RAWDAT.ATTINT(6), 2);
    EXPECT_EQ(RAWDAT.ATTINT(7), 2);
    EXPECT_FLOAT_EQ(RAWDAT.ATTREL(7), 0.84f);
    // Imperial units: R-values.
    METSET(0, 'I');
    // Going back to 1 drops the kept choice 3, so the default 0.0826 is expected here and not
    // 0.1221; it is stored converted, as 0.469.
    RAWDAT.ATTINT(8) = 1;
    run(8);
    EXPECT_NEAR(RAWDAT.ATTREL(2), 0.0826 * 5.678263, 1e-5);
}

TEST_F(Checks, FlatCeilingsAndNone) {
    RAWDAT.NTRIES(1) = 2;
    RAWDAT.WCFINT(1, 1, 1) = 4;
    RAWDAT.WCFINT(1, 1, 2) = 1;  // neither kind
    RAWDAT.ATTINT(8) = 2;
    // These two values must be cleared although ATTINT(8) = 2 keeps user inputs: without a gable
    // ceiling the first two layers and the gable area have no use.
    RAWDAT.ATTREL(1) = 5;
    RAWDAT.ATTREL(2) = 5;
    run(8);
    EXPECT_EQ(RAWDAT.ATTINT(1), 0);
    EXPECT_EQ(RAWDAT.ATTINT(2), 1);
    EXPECT_FLOAT_EQ(RAWDAT.ATTREL(1), 0.0f);
    EXPECT_FLOAT_EQ(RAWDAT.ATTREL(2), 0.0f);
    EXPECT_EQ(RAWDAT.ATTINT(3), 1);
    EXPECT_EQ(RAWDAT.ATTINT(4), 1);
    EXPECT_FLOAT_EQ(RAWDAT.ATTREL(5), 0.1105f);
    EXPECT_FLOAT_EQ(RAWDAT.ATTREL(6), 0.078f);
    // With no ceilings left, the 0.1105 of the run before has to be overwritten with 0 and not
    // linger.
    RAWDAT.NTRIES(1) = 0;
    RAWDAT.ATTINT(8) = 1;
    DEVICE.IODFLT(23) = 2002;
    run(8);
    EXPECT_EQ(RAWDAT.ATTINT(1), 0);
    EXPECT_FLOAT_EQ(RAWDAT.ATTREL(5), 0.0f);
    EXPECT_EQ(RAWDAT.ATTINT(7), 1);
    EXPECT_FLOAT_EQ(RAWDAT.ATTREL(7), 0.00002f);
}

TEST_F(Checks, CeilingSumsUseTheAtticLayers) {
    RAWDAT.NTRIES(1) = 2;
    RAWDAT.WCFINT(1, 1, 1) = 2;
    CALDAT.ELAREA(1, 1) = 100;
    CALDAT.ELRVAL(1, 1) = 5;
    // Four skylights of 1.25 m x 2 m in it leave 90 m2 of net ceiling.
    RAWDAT.NTRIES(18) = 1;
    RAWDAT.NUMWIN(1, 1) = 4;
    RAWDAT.WINDOW(1, 1, 1) = 183.1f;
    RAWDAT.WINDOW(1, 2, 1) = 1;
    RAWDAT.WINDOW(1, 3, 1) = 1.25f;
    RAWDAT.WINDOW(1, 6, 1) = 2;
    RAWCHR.WINCDE(1, 1) = "200004";
    RAWCHR.CMPLOC(1, 1) = "C1";
    RAWDAT.WCFINT(1, 1, 2) = 5;
    CALDAT.ELAREA(1, 2) = 20;
    CALDAT.ELANET(1, 2) = 20;
    CALDAT.ELRVAL(1, 2) = 0.05f;  // counts as 0.1
    EXPECT_EQ(check(), 0);
    EXPECT_FLOAT_EQ(RAWDAT.GENDAT(4), 90.0f);
    // The mean resistance is the area over the sum of area / resistance, here 90 / 18 = 5; the
    // tiny term only keeps the divisor from being zero.
    EXPECT_NEAR(RAWDAT.GENDAT(5), 90 / (90 / 5.0 + 1e-10), 1e-4);
    EXPECT_NEAR(RAWDAT.GENDAT(6), 0.0826 + 0.11 + 0.157, 1e-6);
    const double c0 = 0.1105 + 0.078 + 0.147;
    EXPECT_NEAR(RAWDAT.GENDAT(7), c0, 1e-6);
    // The resistance of 0.05 is raised to 0.1 before the layers are added: 0.1 + 0.3355 = 0.4355,
    // and 20 / 0.4355 = 45.92.
    EXPECT_NEAR(RAWDAT.ATTICC(5), 20 / (0.1 + c0), 1e-4);
    EXPECT_NEAR(RAWDAT.ATTICC(6), 0.1 + c0, 1e-5);
    EXPECT_NEAR(CALDAT.Sarea, CALDAT.AREA(1), 1e-6);
}

// ----------------------------------------------------------- ventilation

TEST_F(Checks, RequiredVentilationFromTheRoomCounts) {
    RAWDAT.HSEVOL = 300;
    RAWDAT.ROOMS(1) = 1;
    CALDAT.HtdBsm = 1;
    EXPECT_EQ(run(2), 1);
    const rt::int16 counts[6] = {3, 0, 1, 1, 0, 3};
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(RAWDAT.ROOMS(k), counts[k - 1]) << k;
    // The total covers the first five counts, 3 + 0 + 1 + 1 + 0; the sixth stays out of it but
    // enters the flow: 5 L/s x (5 + 3) = 40.
    EXPECT_EQ(RAWDAT.ROOMS(8), 5);
    EXPECT_FLOAT_EQ(CALDAT.VNTRQ1, 40.0f);
    EXPECT_FLOAT_EQ(CALDAT.VNTRQ2, 40.0f);
    // The factor 3.6 turns L/s into m3/h: 144 m3/h in 300 m3 is 0.48 air changes per hour.
    EXPECT_NEAR(CALDAT.ACHRQ1, 40 * 3.6 / 300, 1e-6);
    EXPECT_FLOAT_EQ(CALDAT.ACHRQ2, CALDAT.ACHRQ1);
    EXPECT_FLOAT_EQ(CALDAT.ACHRQ3, CALDAT.ACHRQ1);
    CALDAT.HtdBsm = 0;
    run(2);
    // The sixth count is worked out again from the basement flag on each of these runs, falling
    // from 3 to 1 and the flow with it to 5 x (5 + 1) = 30.
    EXPECT_EQ(RAWDAT.ROOMS(6), 1);
    EXPECT_FLOAT_EQ(CALDAT.VNTRQ1, 30.0f);
    // No rooms and no standard test: only the total is written.
    for (int k = 1; k <= 6; ++k) RAWDAT.ROOMS(k) = 0;
    run(2);
    EXPECT_EQ(RAWDAT.ROOMS(8), 0);
    // This 30 is left over from the run before, as the requirement isn't computed again without
    // rooms.
    EXPECT_FLOAT_EQ(CALDAT.VNTRQ1, 30.0f);
    EXPECT_EQ(RAWDAT.ROOMS(1), 0);
}

TEST_F(Checks, VentilationStandardTest) {
    // At 360 m3 each L/s is 0.01 air changes, which makes the rates below easy to read.
    RAWDAT.HSEVOL = 360;
    RAWDAT.ROOMS(1) = 3;
    HRVDAT.F326SW = 1;
    run(2);  // 5 x (5 + 1) = 30 L/s = 0.3 air changes
    HRVDAT.VNTSUP = 25;
    HRVDAT.VNTEXH = 20;
    RAWDAT.VNTFLO = 25;
    // Neither outcome of the test writes 7, so finding it unchanged proves that the test was
    // skipped.
    HRVDAT.F326OK = 7;
    // Outside the standard's pass the test does not run.
    EXPECT_EQ(run(4), 1);
    EXPECT_EQ(HRVDAT.F326OK, 7);
    EXPECT_NEAR(RAWDAT.VNTACH, 0.25, 1e-6);
    EXPECT_NEAR(HRVDAT.HRVTST(1, 4), 0.25, 1e-6);
    EXPECT_NEAR(HRVDAT.HRVTST(2, 4), 0.2, 1e-6);
    DEVICE.LSWTCH(15) = 1;
    // A shortfall of 5 L/s (0.05 air changes) is more than 0.2 L/s.
    EXPECT_EQ(run(4), 0);
    EXPECT_EQ(alert, 30);
    EXPECT_EQ(HRVDAT.F326OK, 0);
    EXPECT_EQ(boxes_with(" Supply    25.0, exhaust    20.0, other fans     0.0 and     0.0; required    30.0"), 1)
        << all_boxes();
    // Other fans close the gap to less than 0.2 L/s.
    RAWDAT.GENDAT(63) = 4.85f;
    EXPECT_EQ(run(4), 1);
    EXPECT_EQ(HRVDAT.F326OK, 1);
    RAWDAT.GENDAT(63) = 4.7f;
    EXPECT_EQ(run(4), 0);
    // Imperial houses see the flows in cfm.
    RAWDAT.GENDES(126) = 2;
    run(4);
    EXPECT_NE(last_box().find(" Supply    53.0, exhaust    42.4"), std::string::npos) << last_box();
}

TEST_F(Checks, HeatRecoveryFanPowersAndPreheater) {
    // The preheated supply air: (w2 - w1) / (50 L/s x 1.177 x 1.005) - 10 C.
    HRVDAT.VNTSUP = 50;
    HRVDAT.HRVTST(1, 2) = -10;
    // A null box means that no message is expected. A message alone doesn't mean failure: the case
    // at 4.4 C shows one and still has status 1.
    struct Case {
        rt::real4 w1, w2, p;
        rt::int32 status;
        const char* box1;
        const char* box2;
    } cases[] = {
        {50, 200, 0, 1, nullptr, nullptr},                       // at most four times the first power
        {50, 201, 0, 0, "Ventilator fan power", nullptr},        // 193
        {50, 100, 1000, 0, "Ventilator fan power", nullptr},     // below 15 % of the preheater: 195
        {50, 250, 1000, 1, nullptr, nullptr},                    // air at -6.6 C
        {50, 900, 1000, 1, "close to freezing", nullptr},        // air at 4.4 C: a warning only
        {50, 1100, 1000, 0, "Ventilator fan power", "lies outside -20 C to 5 C"},  // 194, air at 7.8 C
    };
    for (const auto& c : cases) {
        HRVDAT.HRVPW1 = c.w1;
        HRVDAT.HRVPW2 = c.w2;
        HRVDAT.HRVPRE = c.p;
        // Messages pile up over the cases, so each case looks only at those added after this
        // count.
        const int before = boxes();
        run(5);
        EXPECT_EQ(status, c.status) << c.w2 << " " << c.p;
        EXPECT_EQ(alert, c.status == 0 ? 1 : 0) << c.w2;
        const int shown = (c.box1 ? 1 : 0) + (c.box2 ? 1 : 0);
        // An ASSERT, because the lines below index the new messages and must not run when one is
        // missing.
        ASSERT_EQ(boxes() - before, shown) << c.w2 << " " << all_boxes();
        if (c.box1) {
            EXPECT_NE(box(before).find(c.box1), std::string::npos) << box(before);
        }
        if (c.box2) {
            EXPECT_NE(box(before + 1).find(c.box2), std::string::npos) << box(before + 1);
        }
    }
    // The first case shows nothing, so box 0 belongs to the second case.
    EXPECT_NE(box(0).find("Ventilator fan power    50.0 W at test point 1 and   201.0 W at test point 2"),
              std::string::npos)
        << box(0);
}

TEST_F(Checks, ColdWeatherEstimate) {
    RAWDAT.HSEVOL = 300;
    CALDAT.ACHRQ2 = 0.3f;
    HRVDAT.HRVCLD = 0;
    // A stale factor, which the run must clear when there is no cold-weather input.
    HRVDAT.HRVFAC = 5;
    EXPECT_EQ(run(6), 1);
    EXPECT_FLOAT_EQ(HRVDAT.HRVFAC, 0.0f);
    EXPECT_FLOAT_EQ(HRVDAT.HRVACH, 0.3f);
    // January -10 C with a spread of 3 K, an input of 150 (lowest -20 C).
    PARM.TEMP(1) = -10;
    PARM.STDTMP(1) = 3;
    HRVDAT.HRVCLD = 150;
    HRVDAT.HRVTST(1, 1) = 0;
    HRVDAT.HRVTST(1, 2) = -25;
    EXPECT_EQ(run(6), 1);
    EXPECT_NEAR(HRVDAT.HRVFAC, 0.389681, 1e-4);
    // The factor is the share added to the required rate: 0.3 x (1 + 0.389681) = 0.416904. The
    // added flow is that difference in L/s, about 9.74.
    EXPECT_NEAR(HRVDAT.HRVACH, 0.416904, 1e-4);
    EXPECT_NEAR(CALDAT.VNTADD, (0.416904 - 0.3) * 300 / 3.6, 1e-2);
    // No weather (no January spread): the estimate adds nothing.
    PARM.STDTMP(1) = 0;
    // Another stale value, to prove that the added flow is written as 0 and not just left alone.
    CALDAT.VNTADD = 5;
    EXPECT_EQ(run(6), 1);
    EXPECT_FLOAT_EQ(HRVDAT.HRVFAC, 0.0f);
    EXPECT_FLOAT_EQ(HRVDAT.HRVACH, 0.3f);
    EXPECT_FLOAT_EQ(CALDAT.VNTADD, 0.0f);
    PARM.STDTMP(1) = 3;
    // The first test point must be the warmer one.
    HRVDAT.HRVTST(1, 1) = -25;
    EXPECT_EQ(run(6), 0);
    EXPECT_EQ(alert, 1);
    EXPECT_EQ(boxes(), 0);
}

TEST_F(Checks, VentilationTypeSetUp) {
    HRVDAT.VNTSUP = 20;
    HRVDAT.VNTEXH = 25;
    HRVDAT.HRVPW1 = 40;
    HRVDAT.HRVPW2 = 90;
    HRVDAT.HRVPRE = 500;
    RAWDAT.VNTTYP = 2;
    run(7);
    // Supply 20 and exhaust 25 are unequal on purpose: flow and supply both end at 25, the larger.
    EXPECT_FLOAT_EQ(RAWDAT.VNTFLO, 25.0f);
    EXPECT_FLOAT_EQ(HRVDAT.VNTSUP, 25.0f);
    EXPECT_FLOAT_EQ(HRVDAT.HRVCEF, 25.0f);
    EXPECT_TRUE(RAWCHR.SWCH04() == "Y");
    EXPECT_FLOAT_EQ(HRVDAT.HRVPRE, 500.0f);
    // Type 4 starts from what type 2 left: the preheater's 500 is cleared, the second fan power
    // drops from 90 to the first one's 40, and the flow stays.
    RAWDAT.VNTTYP = 4;
    run(7);
    EXPECT_TRUE(RAWCHR.SWCH04() == "N");
    EXPECT_FLOAT_EQ(HRVDAT.HRVPRE, 0.0f);
    EXPECT_FLOAT_EQ(HRVDAT.HRVCEF, 0.0f);
    EXPECT_FLOAT_EQ(HRVDAT.HRVPW2, 40.0f);
    EXPECT_FLOAT_EQ(RAWDAT.VNTFLO, 25.0f);
    RAWDAT.VNTTYP = 1;
    run(7);
    EXPECT_FLOAT_EQ(RAWDAT.VNTFLO, 0.0f);
    EXPECT_FLOAT_EQ(HRVDAT.VNTSUP, 0.0f);
    EXPECT_FLOAT_EQ(HRVDAT.HRVPW1, 0.0f);
    EXPECT_TRUE(RAWCHR.SWCH08() == "N");
}

}  // namespace
