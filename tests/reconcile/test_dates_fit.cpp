// Dates for the host and the least-squares line fit.
#include "test_common.h"

#include <cmath>
#include <cstring>

#include "reconcile_fixture.h"

namespace {
using rectest::ReconcileTest;
using qor::int32;
using qor::real4;

TEST_F(ReconcileTest, DateTextsAreCheckedDayMonthYear) {
    boot_core();
    struct Case {
        const char* text;
        int32 status;
    };
    // 1900 divides by 100 but not by 400, so it has no 29 February, while 2000 does. 12/13/2001 is
    // refused because the second number is the month. A three-digit day or an absent year gives
    // 234, not the 609 of an impossible date.
    const Case cases[] = {{"1/2/2001", 0},    {"01/02/2001", 0}, {"29/02/1900", 609}, {"29/02/2000", 0},
                          {"12/13/2001", 609}, {"123/1/2001", 234}, {"5/6/20011", 0},   {"5/6/", 234},
                          {"ab/6/2001", -1}};
    for (const Case& c : cases) {
        // Ten blanks and a NUL; the copy stops at ten characters, so shorter texts stay
        // blank-padded and the NUL survives.
        char text[11] = "          ";
        std::memcpy(text, c.text, std::min<std::size_t>(10, std::strlen(c.text)));
        // No case expects -7, so a call that leaves the status unset fails.
        int32 st = -7;
        qor::CHECK_DATE_STRING(text, st);
        if (c.status < 0) EXPECT_GT(st, 0) << c.text;  // the run-time library's read error
        else EXPECT_EQ(st, c.status) << c.text;
    }
    int32 d = 0, m = 0, y = 0, st = 0;
    // The year is taken from four digits: 20011 reads as 2001.
    qor::REDATE("5/6/20011", d, m, y, st);
    EXPECT_EQ(st, 0);
    EXPECT_EQ(d, 5);
    EXPECT_EQ(m, 6);
    EXPECT_EQ(y, 2001);
}

TEST_F(ReconcileTest, StoredDateHandedOutWithANul) {
    boot_core();
    char stored[11] = "03/04/2002";
    int32 st = -1;
    qor::EDATESTR(2, st, stored);
    ASSERT_EQ(st, 0);
    char out[1024];
    qor::EDATESTR(1, st, out);
    EXPECT_EQ(st, 0);
    EXPECT_EQ(std::string(out, 10), "03/04/2002");
    // The buffer starts uninitialised, so both the NUL and the blank after it must come from the
    // call, which therefore writes beyond the date's ten characters.
    EXPECT_EQ(out[10], '\0');
    EXPECT_EQ(out[11], ' ');
    // A bad date is refused and the stored date stays.
    char bad[11] = "31/04/2002";
    qor::EDATESTR(2, st, bad);
    EXPECT_EQ(st, 609);
    qor::EDATESTR(1, st, out);
    EXPECT_EQ(std::string(out, 10), "03/04/2002");
}

TEST_F(ReconcileTest, JulianDaysBothWaysAndWithinAMonth) {
    int32 jd = 0, y = 2000, m = 1, d = 1;
    qor::JGDATE(1, jd, y, m, d);
    EXPECT_EQ(jd, 2451545);
    int32 y2 = 0, m2 = 0, d2 = 0;
    qor::JGDATE(2, jd, y2, m2, d2);
    EXPECT_EQ(y2, 2000);
    EXPECT_EQ(m2, 1);
    EXPECT_EQ(d2, 1);
    // 2451545 + 19 days = 2451564.
    d = 20;
    qor::JGDATE(1, jd, y, m, d);  // same month: the last result plus the days
    EXPECT_EQ(jd, 2451564);
    int32 y3 = 2000, m3 = 3, d3 = 1;
    qor::JGDATE(1, jd, y3, m3, d3);
    EXPECT_EQ(jd, 2451605);  // 1 January + 31 + 29 (leap year)
    EXPECT_EQ(qor::NDOM(1900, 2), 28);
    EXPECT_EQ(qor::NDOM(2000, 2), 29);
    EXPECT_EQ(qor::NDOM(2004, 2), 29);
    EXPECT_EQ(qor::NDOM(2001, 4), 30);
}

TEST_F(ReconcileTest, LeastSquaresSumsAndStatistics) {
    const real4 x[] = {1, 2, 3, 4}, y[] = {2, 4, 5, 8};
    real4 r[16];
    // The first ten results are the sums of x, y, x², y² and xy, the two means, then the variances
    // and covariance divided by n: 30/4 - 2.5² = 1.25 and 57/4 - 2.5 x 4.75 = 2.375.
    qor::LSQFT(4, x, y, r);
    const real4 sums[] = {10, 19, 30, 109, 57, 2.5f, 4.75f, 1.25f, 4.6875f, 2.375f};
    for (int k = 0; k < 10; ++k) EXPECT_FLOAT_EQ(r[k], sums[k]) << "element " << k + 1;
    // 2.375² / (1.25 x 4.6875) = 0.962667.
    EXPECT_NEAR(r[10], 0.962667f, 1e-6f);
    // The squared residuals sum to 0.7 and are divided by n - 2: sqrt(0.7 / 2) = 0.591608.
    EXPECT_NEAR(r[11], 0.591608f, 1e-6f);
    // Slope 2.375 / 1.25 = 1.9, hence intercept 4.75 - 1.9 x 2.5 = 0.
    EXPECT_NEAR(r[12], 1.9f, 1e-6f);
    EXPECT_NEAR(r[13], 0.0f, 1e-6f);
    // Standard errors: 0.591608 * sqrt((2.5^2/1.25 + 1)/4) and
    // 0.591608 * sqrt(1/(4 * 1.25)).
    EXPECT_NEAR(r[14], 0.724569f, 1e-5f);
    EXPECT_NEAR(r[15], 0.264575f, 1e-5f);

    // The points lie on y = 2x + 1, so no residual is left.
    const real4 xe[] = {1, 2, 3}, ye[] = {3, 5, 7};
    qor::LSQFT(3, xe, ye, r);
    EXPECT_FLOAT_EQ(r[12], 2.0f);
    EXPECT_FLOAT_EQ(r[13], 1.0f);
    EXPECT_EQ(r[11], 0.0f);  // exactly, in single precision
}
}  // namespace
