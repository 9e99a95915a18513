// The fit, the mending into calendar months and the comparison.
#include "test_common.h"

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

// The fit's points: x the mean daily temperature over the days of each
// reading interval, y its mean daily consumption.  Days at -10 degC in
// January, -5 in February, 0 in March, 5 in April; readings on 31
// December, 20 January, 15 February, 10 March and 30 April:
//   days 1-20: x = -10;  days 21-46: (11 x -10 + 15 x -5) / 26 = -7.115385;
//   days 47-69: (13 x -5 + 10 x 0) / 23 = -2.826087;
//   days 70-120: (21 x 0 + 30 x 5) / 51 = 2.941176.
// The readings follow y = 20 - 1.5 x exactly (700, 797.5, 557.5 and 795 a
// interval), so the line is intercept 20, slope -1.5, r2 1.
TEST_F(MendingTest, FitPointsAreTheMeanTemperaturesOfTheIntervals) {
    boot_core();
    year_2001();
    auto& W = qor::MCP001;
    W.ANFLAG(12) = 4;
    real4 sum = 0;
    for (int k = 1; k <= 365; ++k) {
        sum += k <= 31 ? -10.0f : k <= 59 ? -5.0f : k <= 90 ? 0.0f : k <= 120 ? 5.0f : 10.0f;
        W.CTEMP(k) = sum;
    }
    readings(1, {{jd(2000, 12, 31), 0}, {jd(2001, 1, 20), 700}, {jd(2001, 2, 15), 1497.5f},
                 {jd(2001, 3, 10), 2055}, {jd(2001, 4, 30), 2850}});
    qor::FITMET(1, 0);
    ASSERT_EQ(W.FITOK(1), 1) << last_box();
    const real4 x[] = {-10.0f, -7.115385f, -2.826087f, 2.941176f};
    const real4 y[] = {35.0f, 30.673077f, 24.239130f, 15.588235f};
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(W.FITTMP(1, i), x[i - 1], 1e-4f);
        EXPECT_NEAR(W.FITDTA(1, i), y[i - 1], 1e-4f);
    }
    EXPECT_NEAR(W.FITDAT(1, 1), 20.0f, 1e-3f);
    EXPECT_NEAR(W.FITDAT(1, 2), -1.5f, 1e-4f);
    EXPECT_NEAR(W.FITDAT(1, 4), 1.0f, 1e-5f);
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
    EXPECT_EQ(last_box(), " Meter 2: only  2 intervals between readings lie in the weather years (2001-01-01 to "
                          "2001-12-31); the fit needs at least 3: give readings on at least 4 different days of those "
                          "years");
    // Readings of another year than the weather's: which they are, and
    // the years they miss.
    readings(3, {{jd(2002, 1, 5), 0}, {jd(2002, 2, 5), 10}, {jd(2002, 3, 5), 20}, {jd(2002, 4, 5), 30}});
    qor::FITMET(3, 0);
    EXPECT_EQ(qor::MCP001.FITOK(3), 0);
    EXPECT_NE(last_box().find(" Meter 3: its readings run from 2002-01-05 to 2002-04-05, outside the weather years "
                              "(2001-01-01 to 2001-12-31): give the weather files of the years of the readings"),
              std::string::npos)
        << last_box();
    EXPECT_EQ(last_box().find("CTEMP"), std::string::npos) << last_box();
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
    // Gas in unit 2: 0.000947 per MJ, 31000 x 0.000947 / 31 = 0.947 and
    // 56000 x 0.000947 / 28 = 1.894 a day.
    two_months(2);
    qor::COMPIT(1, 2, 0);
    EXPECT_EQ(W.RESINT(5), 2);
    EXPECT_NEAR(W.QOR(1), 0.947f, 1e-5f);
    EXPECT_NEAR(W.QOR(2), 1.894f, 1e-5f);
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
