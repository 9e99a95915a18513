// The fit, the mending into calendar months and the comparison.
#include <cmath>
#include <cstring>

#include "reconcile_fixture.h"

namespace {
using qor::int32;
using qor::real4;

class MendingTest : public rectest::ReconcileTest {
protected:
    // One generated year of temperatures (2001), monthly means -10 .. 12.
    void year_2001() {
        auto& W = qor::MCP001;
        for (int m = 1; m <= 12; ++m) qor::PARM.TEMP(m) = real4(-10 + 2 * (m - 1));
        W.AHIND(1, 1) = 2001;
        int32 st = 1;
        qor::GENTMP(1, 2001, "x", st, 0);
        ASSERT_EQ(st, 0);
        W.ANFLAG(9) = W.ANFLAG(13) = W.ANFLAG(11) = 2001;
        W.ANFLAG(10) = W.ANFLAG(14) = 1;
        W.ANFLAG(12) = 12;
    }
    static void readings(int s, std::initializer_list<std::pair<int32, real4>> r) {
        auto& W = qor::MCP001;
        int k = 0;
        for (const auto& [d, v] : r) {
            ++k;
            W.ANLDTE(s, k) = d;
            W.ANLRDG(s, k) = v;
        }
        W.ANLINT(s) = k;
        W.RAWINT(s, 3) = 2;
        W.RAWINT(s, 4) = 5;
    }
};

TEST_F(MendingTest, MonthsBetweenTwoReadingsAddUpToTheirDifference) {
    boot_core();
    year_2001();
    auto& W = qor::MCP001;
    W.ANFLAG(12) = 4;  // the fit window ends on 30 April, on the last reading
    readings(1, {{jd(2000, 12, 31), 0}, {jd(2001, 1, 20), 300}, {jd(2001, 2, 15), 650},
                 {jd(2001, 3, 10), 900}, {jd(2001, 4, 30), 1300}});
    qor::FITMET(1, 0);
    ASSERT_EQ(W.FITOK(1), 1) << last_box();
    EXPECT_EQ(W.GOODIN(1), 5);
    int32 st = -1;
    qor::MENDIT(st, 0);
    ASSERT_EQ(st, 0);
    EXPECT_EQ(W.ANDATE(3), jd(2001, 1, 1));
    EXPECT_EQ(W.ANFLAG(15), 2001);
    EXPECT_EQ(W.ANFLAG(16), 4);
    const int nd[] = {31, 28, 31, 30};
    real4 sum = 0;
    for (int j = 1; j <= 4; ++j) sum += W.GOODRT(1, j) * real4(nd[j - 1]);
    EXPECT_NEAR(sum, 1300.0f, 1300.0f * 1e-5f);
    // January up to the second reading is exactly its metering: the days
    // 1-20 carry the first interval's factor.
    EXPECT_GT(W.GOODRT(1, 1), 0.0f);
}

// A fit point is the mean daily temperature and the mean daily use of one
// reading interval: (CTEMP(D - D0) - CTEMP(P - D0)) / (D - P) and
// (reading - previous) / (D - P).  Days 1-20 at -5 C and 21-40 at +3 C:
// the first two points are (-5, 100 / 20) and (3, 50 / 20).
TEST_F(MendingTest, FitPointsAreMeansOfTheirReadingIntervals) {
    boot_core();
    year_2001();
    auto& W = qor::MCP001;
    const real4 old40 = W.CTEMP(40);
    real4 sum = 0;
    for (int k = 1; k <= 40; ++k) W.CTEMP(k) = (sum += k <= 20 ? -5.0f : 3.0f);
    for (int k = 41; k <= 365; ++k) W.CTEMP(k) += sum - old40;
    W.ANFLAG(12) = 4;
    readings(1, {{jd(2000, 12, 31), 0}, {jd(2001, 1, 20), 100}, {jd(2001, 2, 9), 150},
                 {jd(2001, 3, 10), 300}, {jd(2001, 4, 30), 400}});
    qor::FITMET(1, 0);
    ASSERT_EQ(W.FITOK(1), 1) << last_box();
    EXPECT_FLOAT_EQ(W.FITTMP(1, 1), -5.0f);
    EXPECT_FLOAT_EQ(W.FITDTA(1, 1), 5.0f);
    EXPECT_FLOAT_EQ(W.FITTMP(1, 2), 3.0f);
    EXPECT_FLOAT_EQ(W.FITDTA(1, 2), 2.5f);
    EXPECT_EQ(W.FITDTE(1, 2), jd(2001, 2, 9));
}

TEST_F(MendingTest, WindowEndsBeforeTheMonthOfTheEarliestLastReading) {
    boot_core();
    year_2001();
    auto& W = qor::MCP001;
    W.ANFLAG(12) = 6;
    W.ANDATE(1) = jd(2000, 12, 31);
    W.ANDATE(2) = jd(2001, 6, 30);
    for (int s = 1; s <= 2; ++s) {
        W.GOODIN(s) = 3;
        W.GOODDT(s, 1) = jd(2000, 12, 31);
        W.GOODDT(s, 2) = jd(2001, 2, 1);
        W.GOODDT(s, 3) = s == 1 ? jd(2001, 3, 15) : jd(2001, 4, 20);
        for (int j = 1; j <= 3; ++j) {
            W.GOODMR(s, j) = real4(100 * j);
            W.METCOR(s, j) = 1;
        }
        W.FITDAT(s, 1) = 5;
        W.FITDAT(s, 2) = -0.2f;
        W.FITDAT(s, 6) = 0.5f;
    }
    int32 st = -1;
    qor::MENDIT(st, 0);
    ASSERT_EQ(st, 0);
    EXPECT_EQ(W.ANFLAG(15), 2001);
    EXPECT_EQ(W.ANFLAG(16), 2);  // the last day of February
    W.GOODDT(1, 3) = jd(2001, 3, 31);
    qor::MENDIT(st, 0);
    EXPECT_EQ(W.ANFLAG(16), 2);
    // A first good reading on 3 January starts the window on 1 February.
    W.GOODDT(1, 1) = jd(2001, 1, 3);
    qor::MENDIT(st, 0);
    EXPECT_EQ(W.ANDATE(3), jd(2001, 2, 1));
}

TEST_F(MendingTest, ReadingsThatLeaveNoIntervalAreRefused) {
    boot_core();
    year_2001();
    readings(1, {{jd(2001, 1, 5), 0}, {jd(2001, 2, 5), 10}, {jd(2001, 2, 5), 12}, {jd(2001, 3, 5), 20},
                 {jd(2001, 4, 5), 30}});
    qor::FITMET(1, 0);
    EXPECT_EQ(qor::MCP001.FITOK(1), 0);
    EXPECT_TRUE(shown("2001-02-05")) << last_box();
    // Too few points for a fit.
    readings(2, {{jd(2001, 1, 5), 0}, {jd(2001, 2, 5), 10}, {jd(2001, 3, 5), 20}});
    qor::FITMET(2, 0);
    EXPECT_EQ(qor::MCP001.FITOK(2), 0);
    EXPECT_EQ(last_box(), " Not Enough Data to Fit");
}

class CompareTest : public rectest::ReconcileTest {
protected:
    // Two months (January, February 2001) metered by meter 1 in unit u.
    void two_months(int u) {
        auto& W = qor::MCP001;
        W.ANDATE(3) = jd(2001, 1, 1);
        W.ANFLAG(15) = 2001;
        W.ANFLAG(16) = 2;
        W.GOODIN(1) = 3;
        W.GOODRT(1, 1) = 0.8f;
        W.GOODRT(1, 2) = 2.5f;
        W.RAWINT(1, 4) = u;
        W.AHIND(1, 1) = 2001;
        W.AHDATA(1, 2, 1) = 31000;  // MJ: 1.0 GJ a day
        W.AHDATA(1, 2, 2) = 56000;  // 2.0 GJ a day
    }
};

TEST_F(CompareTest, MeanBiasAndRootMeanSquare) {
    boot_core();
    two_months(4);
    qor::COMPIT(1, 2, 0);
    auto& W = qor::MCP001;
    EXPECT_EQ(W.RESINT(3), 2);
    EXPECT_EQ(W.RESINT(5), 4);
    EXPECT_FLOAT_EQ(W.QOR(1), 1.0f);
    EXPECT_FLOAT_EQ(W.QOR(2), 2.0f);
    EXPECT_FLOAT_EQ(W.RESREL(1), 1.65f);
    EXPECT_FLOAT_EQ(W.RESREL(2), 1.5f);
    EXPECT_NEAR(W.RESREL(3), -9.090909f, 1e-4f);
    EXPECT_NEAR(W.RESREL(4), 0.538516f, 1e-5f);  // sqrt((0.2^2 + 0.5^2) / (2 - 1))
    // Gas in m3: 0.0268392 per MJ.
    two_months(5);
    qor::COMPIT(1, 2, 0);
    EXPECT_NEAR(W.QOR(1), 26.8392f, 1e-3f);
}

TEST_F(CompareTest, ComparisonsWithoutAMeaningAreRefused) {
    boot_core();
    auto& W = qor::MCP001;
    struct Case {
        const char* what;
        void (*change)();
        const char* message;
    };
    const Case cases[] = {
        {"gas read in kWh", [] { qor::MCP001.RAWINT(1, 4) = 1; }, "cannot be converted"},
        {"meters of two units",
         [] {
             qor::MCP001.GOODIN(2) = 2;
             qor::MCP001.RAWINT(2, 4) = 5;
         },
         "different units"},
        {"a metered month without its calculated month", [] { qor::MCP001.ANFLAG(16) = 3; qor::MCP001.AHIND(1, 1) = 2001; qor::MCP001.ANFLAG(15) = 2002; }, "calculated months for"},
        {"one month", [] { qor::MCP001.ANFLAG(16) = 1; }, "at least 2"},
        {"nothing metered",
         [] {
             qor::MCP001.GOODRT(1, 1) = 0;
             qor::MCP001.GOODRT(1, 2) = 0;
         },
         "is 0"},
    };
    for (const Case& c : cases) {
        std::memset(static_cast<void*>(&qor::MCP001), 0, sizeof qor::MCP001);
        W.RESINT(3) = 77;
        W.RESREL(1) = 5;
        two_months(4);
        c.change();
        qor::COMPIT(1, 2, 0);
        EXPECT_TRUE(shown(c.message)) << c.what << ": " << last_box();
        EXPECT_EQ(W.RESINT(3), 77) << c.what;
        EXPECT_EQ(W.RESREL(1), 5) << c.what;
    }
}
}  // namespace
