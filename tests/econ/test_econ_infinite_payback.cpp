// A discounted payback whose years are infinite: the payback factor
// 1 / (1 - (mortgage - escalation) x simple payback) divides by nothing
// when the simple payback is the reciprocal of the rates' difference.
#include "test_common.h"

#include "econ_support.h"

namespace econ_test {
namespace {

using EconomicsInfinitePayback = EconTest;

TEST_F(EconomicsInfinitePayback, RefusedWithTheConditions) {
    boot_bundled();
    // 5 % escalation, 15 % mortgage; house 2 costs 12000 more and saves
    // 1200 a year: a simple payback of 10 years, and 1 - 0.10 x 10 = 0.
    two_houses(5, 15, 20, 100000, 2400, 112000, 1200);
    ECODAT.ECORES(1) = ECODAT.ECORES(2) = ECODAT.ECORES(3) = 1;  // an earlier run's results
    const int before = boxes();
    rt::int32 st = -5;
    ECOHND(4, st);
    EXPECT_EQ(st, 0);
    ASSERT_GT(boxes(), before);
    EXPECT_NE(last_box().find("no finite result"), std::string::npos) << last_box();
    EXPECT_NE(last_box().find("5.00"), std::string::npos) << last_box();
    EXPECT_NE(last_box().find("15.00"), std::string::npos) << last_box();
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(ECODAT.ECORES(k), 0);

    // A saving of 1199 a year (a simple payback of 10.0083 years) makes
    // the factor negative: no payback either.
    two_houses(5, 15, 20, 100000, 2400, 112000, 1201);
    ECOHND(4, st);
    EXPECT_EQ(st, 0);
    // A saving of 1300 a year: 12000 / 1300 = 9.2308 years; the factor
    // 1 / (1 - 0.1 x 9.2308) = 13.0 and log10(13) / log10(1.15 / 1.05)
    // = 1.11394 / 0.039509 = 28.195 years.
    two_houses(5, 15, 20, 100000, 2400, 112000, 1100);
    ECOHND(4, st);
    ASSERT_EQ(st, 1);
    EXPECT_NEAR(ECODAT.SPAY, 9.23077f, 1e-4f);
    EXPECT_NEAR(ECODAT.DSPAY, 28.195f, 2e-3f);
}

}  // namespace
}  // namespace econ_test
