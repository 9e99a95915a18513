// The air-leakage model's flue terms: the blower-door correction of a house
// tested with its flues open, and the burner's exhaust while it runs.
#include "test_common.h"

#include <cmath>

#include "qor/aim2.h"
#include "qor/blocks/all.h"
#include "support.h"

namespace {
using namespace qor;

class AirLeakage : public wintest::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        reset_aim2();
    }
    void TearDown() override {
        reset_aim2();
        WindowTest::TearDown();
    }
    // A house of 634 m3 tested with its flues open (the as-operated
    // variant), electric heating, `ach50` air changes at 50 Pa with the
    // exponent 0.65, and fireplace flues of d1 and d2 mm.
    static double tested_house(double ach50, float d1, float d2) {
        RAWDAT.GENDES(103) = 1;
        RAWCHR.CHSW(9) = "#";
        RAWDAT.SPDWSQ(1) = 1;
        RAWDAT.SPDWSQ(2) = 0;
        RAWDAT.AIM2R(7) = 0.0f;
        RAWDAT.AIM2R(8) = d1;
        RAWDAT.GENDAT(23) = d2;
        CALDAT.VolHse = 634.0f;
        CALDAT.FLOEXN = 0.65f;
        const double c = ach50 * 634.0 / 3600.0 / std::pow(50.0, 0.65);
        CALDAT.FLOCOF = float(c);
        return c;
    }
};

// A house tested with its flues open: the measured law C x P^0.65 is the
// flow of envelope and flues together, kept whole (n stays 0.65), and the
// flues' share of it is their own flow at 4 Pa.  By hand for 3 ACH50 and one
// flue of 225 mm: C = 3 x 634 / 3600 / 50^0.65 = 0.041551 m3/s at 1 Pa; the
// flue's own law 0.775 x 2.5e-7 x pi x 225^2 = 0.030815 x P^0.54 gives
// 0.065143 at 4 Pa against 0.102310 measured, a share of 0.63673, so the
// flue's coefficient in the law of exponent 0.65 is 0.030815 x 4^(0.54 -
// 0.65) = 0.026456 and the envelope's 0.015094.  Envelope plus flue give the
// test back at 1, 4, 10 and 50 Pa: 0.041551, 0.102310, 0.185600 and
// 0.528333 m3/s (3.00 ACH50).
TEST_F(AirLeakage, OpenFluesTakenOutOfTheTestGiveTheMeasuredFlowBack) {
    const double c = tested_house(3.0, 225.0f, 0.0f);
    ASSERT_TRUE(aim2_as_operated());
    rt::real4 d = 0.0f, cf = -1.0f, cenv = 0.0f, np1 = 0.0f;
    rt::int32 flue = 0, st = -1;
    // The correction of the house as it stands, on a record with the
    // measured exponent.
    auto correct = [&](Aim2Record& r) {
        r.n = CALDAT.FLOEXN;
        d = 0.0f;
        cenv = CALDAT.FLOCOF;
        AS_OP_BLOWERDOOR(2, d, cf, cenv, 0.0f, flue, r, np1, st);
        return st;
    };
    Aim2Record rec;
    ASSERT_EQ(correct(rec), 0);
    EXPECT_EQ(flue, 1);
    EXPECT_FLOAT_EQ(d, 225.0f * 225.0f);
    EXPECT_FLOAT_EQ(rec.n, 0.65f);
    EXPECT_FLOAT_EQ(np1, 1.65f);
    EXPECT_NEAR(c, 0.041551, 1e-6);
    EXPECT_NEAR(cf, 0.026456, 2e-6);
    EXPECT_NEAR(cenv, 0.015094, 2e-6);
    EXPECT_NEAR(cf * std::pow(4.0, 0.65), 0.065143, 5e-6);  // the flue's own flow at 4 Pa
    const struct {
        double pa, flow;
    } test[] = {{1, 0.041551}, {4, 0.102310}, {10, 0.185600}, {50, 0.528333}};
    for (const auto& t : test) {
        SCOPED_TRACE(t.pa);
        EXPECT_NEAR((cenv + cf) * std::pow(t.pa, rec.n), t.flow, 5e-6);
    }
    EXPECT_NEAR((cenv + cf) * std::pow(50.0, rec.n) * 3600.0 / 634.0, 3.0, 1e-4);

    // Leakier houses and two flues: the flues' share at 4 Pa by hand, the
    // whole flow as measured.
    struct Case {
        double ach50;
        float d1, d2;
        double share;
    } cases[] = {{10.0, 225.0f, 0.0f, 0.19102}, {10.0, 225.0f, 150.0f, 0.27591}, {5.0, 150.0f, 100.0f, 0.24526}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.ach50 * 1000 + k.d2);
        const double ck = tested_house(k.ach50, k.d1, k.d2);
        Aim2Record r;
        ASSERT_EQ(correct(r), 0);
        EXPECT_NEAR(cf / ck, k.share, 2e-5);
        EXPECT_NEAR(cenv + cf, ck, 1e-6);
        EXPECT_FLOAT_EQ(r.n, 0.65f);
    }

    // A fireplace the house says is counted at 0.258 of its area (GENDES
    // 117 for the first, 169 for the second): 10 ACH50, flues of 225 and
    // 150 mm.  The first alone: S = 0.258 x 225^2 + 150^2 = 35561.25 mm2, a
    // share of 0.775 x 2.5e-7 x pi x S x 4^(0.54 - 0.65) / C = 0.13418;
    // both: S = 0.258 x (225^2 + 150^2) = 18866.25, a share of 0.071186.
    const struct {
        int first, second;
        float sum;
        double share;
    } reduced[] = {{1, 0, 35561.25f, 0.13418}, {1, 1, 18866.25f, 0.071186}, {0, 1, 56430.0f, 0.21292}};
    for (const auto& k : reduced) {
        SCOPED_TRACE(k.first * 10 + k.second);
        const double ck = tested_house(10.0, 225.0f, 150.0f);
        RAWDAT.GENDES(117) = rt::int16(k.first);
        RAWDAT.GENDES(169) = rt::int16(k.second);
        Aim2Record r;
        ASSERT_EQ(correct(r), 0);
        EXPECT_FLOAT_EQ(d, k.sum);
        EXPECT_NEAR(cf / ck, k.share, 2e-5);
    }
    RAWDAT.GENDES(117) = RAWDAT.GENDES(169) = 0;

    // Flues of more than nine tenths of the measured flow take nine tenths:
    // at 1 ACH50, C = 0.013850, the 225 mm flue's 0.026456 is held at
    // 0.012465 and the envelope keeps 0.001385.
    tested_house(1.0, 225.0f, 0.0f);
    Aim2Record r;
    EXPECT_EQ(correct(r), 0);
    EXPECT_EQ(flue, 1);
    EXPECT_NEAR(CALDAT.FLOCOF, 0.013850, 1e-6);
    EXPECT_NEAR(cf, 0.012465, 1e-6);
    EXPECT_NEAR(cenv, 0.001385, 1e-6);
    EXPECT_FLOAT_EQ(r.n, 0.65f);
}

// A house tested with its flues open, over flue sizes from none to far
// more than its whole test, calm and windy: the flues' share of the test,
// 0.775 x 2.5e-7 x pi x d^2 x 4^(0.54 - 0.65) / C, reaches nine tenths at
// 189 mm for 1.5 ACH50 (267 mm at 3, 378 mm at 6).  From there on the
// infiltration at design conditions stays at its value at nine tenths,
// which no smaller flue exceeds; and no flue 5 mm larger than another
// changes it by a step (a flue that dropped out of the model took 40 % off
// at once).  (Below nine tenths the model's flue terms share a fixed test
// between flue and envelope: between about a fifth and a half the
// infiltration dips by up to 6 % before it rises.)
TEST_F(AirLeakage, ALargerFlueNeverLowersTheInfiltrationByAStep) {
    for (const double ach50 : {1.5, 3.0, 6.0}) {
        for (const float wind : {0.0f, 20.0f}) {
            SCOPED_TRACE(ach50 * 100 + wind);
            double previous = 0.0, highest = 0.0, capped = -1.0;
            int capped_sizes = 0;
            for (float d = 0.0f; d <= 500.0f; d += 5.0f) {
                const double c = tested_house(ach50, d, 0.0f);
                RAWDAT.AIM2R(1) = 10.0f;  // anemometer
                RAWDAT.AIM2R(2) = 6.0f;   // building
                RAWDAT.AIM2R(3) = 8.0f;   // flue top
                RAWDAT.AIM2R(4) = 0.3f;   // ceiling and floor shares of the leakage
                RAWDAT.AIM2R(6) = 0.1f;
                for (int k = 1; k <= 4; ++k) RAWDAT.AIM2DES(k) = 3;
                PARM.WIND(1) = wind;
                Aim2Record r;
                r.t_out = -10.0f;
                r.t_in = 21.0f;
                rt::int32 setup = 1, st = 0;
                AIM2CALC(1, setup, r, st);
                ASSERT_EQ(st, 0) << d;
                const double share = 0.775 * 2.5e-7 * M_PI * d * d * std::pow(4.0, 0.54 - 0.65) / c;
                if (share >= 0.9) {
                    if (capped < 0) {
                        capped = r.natural;
                        EXPECT_GE(capped, highest * (1 - 1e-5)) << "flue of " << d << " mm";
                    }
                    EXPECT_NEAR(r.natural, capped, 1e-5 * capped) << "flue of " << d << " mm";
                    ++capped_sizes;
                }
                if (d > 0) EXPECT_GT(r.natural, previous * 0.98) << "flue of " << d << " mm";
                highest = std::max(highest, double(r.natural));
                previous = r.natural;
            }
            EXPECT_GT(capped_sizes, 20);
        }
    }
}

// The burner's exhaust (record byte 132) is an air change while the burner
// runs: it adds to the unbalanced flow of the burner-on state, whose weight
// is the furnace load fraction.  Calm air, stack only, n = 0.65, building
// 5 m, -10 degC out, 21 in: Qs = 0.08 x (9.8 x 5 / 294.15)^0.65 x
// (352.981 / 263.15 x 31)^0.65 = 0.281474.  At a load fraction of 0.4 and
// an exhaust of 0.3 /h the burner-on flow is (Qs^(1/n) + 0.15^(1/n))^n +
// 0.15 = 0.496979 and the total 0.6 x 0.281474 + 0.4 x 0.496979 = 0.367676
// (an exhaust weighted twice, 0.12 /h, would give 0.312155).
TEST_F(AirLeakage, BurnerExhaustCountsInFullWhileTheBurnerRuns) {
    PARM.WIND(1) = 0.0f;
    Aim2Record r;
    r.n = 0.65f;
    r.inv_n = 1.0f / 0.65f;
    r.half_inv_n = 0.5f / 0.65f;
    r.height = 5.0f;
    for (int i = 1; i <= 2; ++i) {
        r.A2COEF(i, 1) = 0.08f;
        r.A2COEF(i, 2) = 0.06f;
    }
    r.fan_tlo = -999.0f;
    r.fan_thi = 999.0f;
    r.t_out = -10.0f;
    r.t_in = 21.0f;
    r.furn_exhaust = 0.3f;
    struct Case {
        float load_fraction;
        double total;
    } cases[] = {{0.4f, 0.367676}, {0.0f, 0.281474}, {1.0f, 0.496979}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.load_fraction);
        r.furn_lf = k.load_fraction;
        rt::int32 setup = 0, st = 0;
        AIM2CALC(1, setup, r, st);
        ASSERT_EQ(st, 0);
        EXPECT_NEAR(r.total, k.total, 2e-5);
    }
}

}  // namespace
