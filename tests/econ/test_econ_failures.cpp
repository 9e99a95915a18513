// An economic analysis that gives no result says so (status 0, the reason
// shown, no result kept), and one that gives results gives numbers: equal
// mortgage and escalation rates, and no interest at all, worked out by hand.
#include "test_common.h"

#include <cmath>

#include "econ_support.h"

namespace econ_test {
namespace {

using EconomicsFailures = EconTest;

// The two houses of econ_support.h with both single-saving analyses: 1000
// a year over 2 years, 500 a year reached in year 5.
void with_savings(float escalation, float mortgage) {
    two_houses(escalation, mortgage);
    ECODAT.ECOGOT(2) = ECODAT.ECOGOT(3) = 1;
    ECODAT.MAXINP(1) = 1000;
    ECODAT.MAXINP(2) = 2;
    ECODAT.MAXINP(3) = 500;
    ECODAT.MAXINP(4) = 5;
}

bool all_finite() {
    const auto& E = ECODAT;
    for (float v : {E.SPAY, E.DSPAY, E.ANVRET, E.PVE, E.PRNCA(1), E.PRNCA(2)})
        if (!std::isfinite(v)) return false;
    for (int ih = 1; ih <= 2; ++ih)
        for (int y = 1; y <= 20; ++y)
            if (!std::isfinite(E.PITEM(ih, y)) || !std::isfinite(E.PIC(ih, y))) return false;
    return true;
}

TEST_F(EconomicsFailures, EveryFailureGivesStatusZeroAndNoResult) {
    boot_bundled();
    struct Case {
        const char* what;
        void (*set)();
        const char* shown;  // a part of the reason shown
    };
    const Case cases[] = {
        // (0.0875 - 0) x 25 > 1: the discounted payback has no value.
        {"no escalation", [] { with_savings(0, 8.75f); }, "No payback"},
        // (0.30 - 0.10) x 25 > 1.
        {"a 30 % mortgage", [] { with_savings(10, 30); }, "No payback"},
        {"equal energy costs", [] { with_savings(10, 8.75f), ECODAT.HSEPRM(2, 3) = 2400; }, "No payback"},
        {"a down payment equal to the price", [] { with_savings(10, 8.75f), ECODAT.HSEPRM(2, 2) = 130000; },
         "House 2"},
        {"an investment after the period",
         [] { with_savings(10, 8.75f), ECODAT.CAPINV(1, 1, 1) = 5000, ECODAT.CAPYRS(1, 1) = 21; }, "period  20"},
        {"a single saving over less than a year", [] { with_savings(10, 8.75f), ECODAT.MAXINP(2) = 0.5f; },
         "at least one year"},
        // One house and a mortgage rate below -200 %: the monthly rate is
        // no number.
        {"a rate that gives no number", [] { with_savings(10, -300), ECODAT.HSEFLG(2) = 0; }, "no finite result"},
        // No house in the analysis, no period, an investment before the
        // first year: nothing to calculate, and why.
        {"both houses left out", [] { with_savings(10, 8.75f), ECODAT.HSEFLG(1) = ECODAT.HSEFLG(2) = 0; },
         "Both houses are left out"},
        {"house 1 left out", [] { with_savings(10, 8.75f), ECODAT.HSEFLG(1) = 0; }, "House 1 is left out"},
        {"a period of 0 years", [] { with_savings(10, 8.75f), ECODAT.ECOYRS(1) = 0; }, "period is 0 years"},
        {"an investment in year 0",
         [] { with_savings(10, 8.75f), ECODAT.CAPINV(2, 2, 1) = 5000, ECODAT.CAPYRS(2, 2) = 0; },
         "House 2, investment 2 is made in year 0"},
    };
    for (const Case& c : cases) {
        c.set();
        ECODAT.ECORES(1) = ECODAT.ECORES(2) = ECODAT.ECORES(3) = 1;  // an earlier run's results
        const int before = boxes();
        rt::int32 st = -5;
        ECOHND(4, st);
        EXPECT_EQ(st, 0) << c.what;
        EXPECT_GT(boxes(), before) << c.what;
        EXPECT_NE(last_box().find(c.shown), std::string::npos) << c.what << ": " << last_box();
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(ECODAT.ECORES(k), 0) << c.what;
    }
}

TEST_F(EconomicsFailures, EqualRatesAndNoInterestGiveNumbers) {
    boot_bundled();
    rt::int32 st = -5;
    // Escalation and mortgage both 5 %: the payback quotient is 0/0, its
    // limit the simple payback grown by a year's escalation, 25 x 1.05.
    with_savings(5, 5);
    ECOHND(4, st);
    ASSERT_EQ(st, 1);
    EXPECT_FLOAT_EQ(ECODAT.SPAY, 25.0f);
    EXPECT_NEAR(ECODAT.DSPAY, 26.25f, 1e-4f);
    EXPECT_TRUE(all_finite());

    // Every rate 0: payback 25 years both ways; 240 equal payments of
    // 100000 / 240 = 416.67 and 130000 / 240 = 541.67; the single saving
    // of 500 a year pays for 500 x 20 = 10000.
    with_savings(0, 0);
    for (int k = 1; k <= 5; ++k) ECODAT.CONDS(k) = 0;
    ECOHND(4, st);
    ASSERT_EQ(st, 1);
    EXPECT_FLOAT_EQ(ECODAT.DSPAY, 25.0f);
    EXPECT_NEAR(ECODAT.PRNINT(1), 416.6667f, 1e-3f);
    EXPECT_NEAR(ECODAT.PRNINT(2), 541.6667f, 1e-3f);
    EXPECT_NEAR(ECODAT.PRNCA(2), 10000.0f, 0.01f);
    // 2 years of 1000 saved, nothing earned on it: a principal of 2000.
    EXPECT_NEAR(ECODAT.PRNCA(1), 2000.0f, 0.01f);
    EXPECT_TRUE(all_finite());

    // A later investment with no interest is paid off evenly over the
    // months left: 1000 in year 3, 4 % inflation for 2 years (simple),
    // over 12 x (20 - 3) = 204 months.
    ECODAT.CONDS(2) = 4;
    ECODAT.CAPINV(1, 1, 1) = 1000;
    ECODAT.CAPYRS(1, 1) = 3;
    ECOHND(4, st);
    ASSERT_EQ(st, 1);
    EXPECT_NEAR(ECODAT.PIC(1, 3) - ECODAT.PRNINT(1), 1000.0 * 1.08 / 204.0, 1e-3);
    EXPECT_NEAR(ECODAT.PIC(1, 2), ECODAT.PRNINT(1), 1e-3);
    EXPECT_TRUE(all_finite());
}

// A one-house analysis gives that house's yearly costs and no comparison:
// the results of an earlier comparison are not kept as if they were its.
TEST_F(EconomicsFailures, OneHouseAnalysisKeepsNoComparison) {
    boot_bundled();
    rt::int32 st = -5;
    with_savings(10, 8.75f);
    ECOHND(4, st);
    ASSERT_EQ(st, 1);
    ASSERT_EQ(ECODAT.ECORES(1), 1);
    EXPECT_NEAR(ECODAT.SPAY, 25.0f, 1e-4f);
    const float payment = ECODAT.PRNINT(1);
    ECODAT.HSEFLG(2) = 0;
    ECOHND(4, st);
    ASSERT_EQ(st, 1);
    EXPECT_EQ(ECODAT.ECORES(1), 0);
    EXPECT_EQ(ECODAT.SPAY, 0.0f);
    EXPECT_EQ(ECODAT.DSPAY, 0.0f);
    EXPECT_EQ(ECODAT.PRNINT(1), payment);
}

}  // namespace
}  // namespace econ_test
