// The two-house comparison of the economics worked out by hand: payments,
// the year the dearer house becomes the cheaper to own, simple and
// discounted payback, annual return and present value.
#include "test_common.h"

#include <cmath>

#include "econ_support.h"

namespace econ_test {
namespace {

using EconomicsPins = EconTest;

TEST_F(EconomicsPins, TwoHousesComparedByHand) {
    boot_bundled();
    rt::int32 st = -5;
    // 10 % fuel escalation, no inflation, 8.75 % mortgage, 20 years; no
    // tax and no maintenance.  House 1: 100000 and 2400 a year of energy;
    // house 2: 130000 and 1200 a year.
    two_houses(10, 8.75f);
    ECOHND(4, st);
    ASSERT_EQ(ECODAT.ECORES(1), 1);
    // MRF = 1.04375^0.1666666 - 1; 240 payments of 873.8217 and 1135.9682.
    EXPECT_NEAR(ECODAT.PRNINT(1), 873.8217f, 0.01f);
    EXPECT_NEAR(ECODAT.PRNINT(2), 1135.9682f, 0.01f);
    // Year 11: 873.82 + 200 x 1.1^10 = 1392.57 is still below 1135.97 +
    // 100 x 1.1^10 = 1395.34; year 12: 1444.45 against 1421.28.
    EXPECT_NEAR(ECODAT.PITEM(1, 12), 1444.445f, 0.02f);
    EXPECT_NEAR(ECODAT.PITEM(2, 12), 1421.280f, 0.02f);
    EXPECT_EQ(ECODAT.IPBYR, 12);
    // 30000 extra over 1200 a year saved.
    EXPECT_FLOAT_EQ(ECODAT.SPAY, 25.0f);
    // log10(1 / (1 + 0.0125 x 25)) / log10(1.0875 / 1.1) = 23.7939 years.
    EXPECT_NEAR(ECODAT.DSPAY, 23.7939f, 1e-3f);
    // Energy saved 100 x (1.1^20 - 1) / 0.1 = 5727.50 over the extra
    // payments 20 x 262.1465 = 5242.93: (1.092424 - 1) x 100 / 20.
    EXPECT_NEAR(ECODAT.ANVRET, 0.46212f, 1e-4f);
    // (5727.50 - 5242.93) x 12, no inflation to discount.
    EXPECT_NEAR(ECODAT.PVE, 5814.84f, 0.5f);

    // 4 % inflation discounts the present value by 1.04^20 (tax and
    // maintenance are nil, so nothing else moves).
    ECODAT.CONDS(2) = 4;
    ECOHND(4, st);
    EXPECT_NEAR(ECODAT.PVE, 5814.84f / 2.1911231f, 0.3f);
    EXPECT_EQ(ECODAT.IPBYR, 12);

    // The dearer house entered first: the roles swap, the figures stay.
    ECODAT.CONDS(2) = 0;
    std::swap(ECODAT.HSEPRM(1, 1), ECODAT.HSEPRM(2, 1));
    std::swap(ECODAT.HSEPRM(1, 3), ECODAT.HSEPRM(2, 3));
    ECOHND(4, st);
    EXPECT_EQ(ECODAT.IPBYR, 12);
    EXPECT_NEAR(ECODAT.DSPAY, 23.7939f, 1e-3f);
    EXPECT_NEAR(ECODAT.PVE, 5814.84f, 0.5f);
}

// The year the dearer house becomes the cheaper to own counts a tie: no
// escalation, inflation or mortgage rate, 5 years.  House 1: 60000 and 2400
// a year of energy, 60000 / 60 + 200 = 1200 a month; house 2: 66000 and
// 1200, 66000 / 60 + 100 = 1200 a month too, from year 1.  A cent a month
// more of energy for house 2 and it never does: years + 1.
TEST_F(EconomicsPins, PaybackYearOnAnExactTie) {
    boot_bundled();
    rt::int32 st = -5;
    two_houses(0, 0, 5, 60000, 2400, 66000, 1200);
    ECOHND(4, st);
    ASSERT_EQ(ECODAT.PITEM(1, 1), 1200.0f);
    ASSERT_EQ(ECODAT.PITEM(2, 1), 1200.0f);
    EXPECT_EQ(ECODAT.IPBYR, 1);
    ECODAT.HSEPRM(2, 3) = 1200.12f;
    ECOHND(4, st);
    EXPECT_GT(ECODAT.PITEM(2, 5), ECODAT.PITEM(1, 5));
    EXPECT_EQ(ECODAT.IPBYR, 6);
}

// The standard's summary lines give the house's energy and the target in
// MJ and, divided by 3.6, in kWh.
TEST_F(EconomicsPins, TargetOfTheStandardInKilowattHours) {
    boot_copy();
    SUMMR1.ASDHEC = 36000;
    SUMMR1.ASTTAR = 72000;
    RAWDAT.GENDES(87) = 6;
    rt::int32 st = 0;
    FILNAM.HFILE1 = stored("house.hdf");
    RPTDRV(1, FILNAM.HFILE1, st);
    ASSERT_EQ(st, 1);
    rt::FText<1> cc;
    cc = "s";
    ECSUM(cc, 1, 1);
    RPTDRV(2, FILNAM.HFILE1, st);
    const auto lines = report_lines();
    EXPECT_TRUE(has_line(lines, "      36000. MJ      10000. kWh"));
    EXPECT_TRUE(has_line(lines, "      72000. MJ      20000. kWh"));
}

}  // namespace
}  // namespace econ_test
