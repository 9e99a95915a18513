// Radiation on vertical and tilted surfaces, diffuse estimate, station
// index, and the latitude values of the station set-up.
#include "test_common.h"

#include <gtest/gtest.h>

#include <cmath>

#include "qor/weather/solar_surfaces.h"

using namespace qor::solar;

namespace {

// A station at 45.32 N (Ottawa's monthly figures).
struct Station {
    Monthly global, difuse, temp;
    StationSky sky;
    Station(float lat = 45.32f) {
        const float g[12] = {5.63f, 9.41f, 13.27f, 18.36f, 20.71f, 21.35f,
                             21.50f, 18.76f, 14.03f, 8.91f, 5.27f, 3.96f};
        const float d[12] = {2.94f, 4.30f, 6.85f, 8.17f, 8.92f, 8.91f,
                             7.77f, 7.36f, 5.54f, 4.09f, 2.71f, 2.40f};
        const float t[12] = {-10.5f, -8.4f, -0.5f, 6.4f, 14.3f, 19.3f,
                             20.7f, 20.2f, 14.8f, 8.5f, 1.7f, -4.5f};
        for (int m = 1; m <= 12; ++m) {
            global(m) = g[m - 1];
            difuse(m) = d[m - 1];
            temp(m) = t[m - 1];
        }
        derive_sky(lat, temp, true, false, standard_sun_tables(), sky);
    }
};

}  // namespace

// North wall in December at 45 N: the sun rises and sets south of east and
// west, so the wall gets no beam; checked by hand:
// H0 = 38.26 (cos phi cos d sin ws + ws sin phi sin d) = 10.383, KT = 0.3814,
// F = 2.40 / 3.96, R = 0.5 F (1 - KT F) + 0.5 * 0.6 -> 3.96 R = 2.1107.
TEST(VerticalSolar, NorthWallInWinterGetsOnlyDiffuseAndGround) {
    Station s;
    Surfaces sol;
    EXPECT_EQ(VRTSOL(s.sky, s.global, s.difuse, sol), 0);
    EXPECT_NEAR(sol(5, 12), 2.1107f, 0.0005f);
}

// Values from a separate implementation of the same equations (written
// independently of this code, double precision throughout).
TEST(VerticalSolar, MatchesIndependentCalculation) {
    Station s;
    Surfaces sol;
    VRTSOL(s.sky, s.global, s.difuse, sol);
    const struct {
        int orientation, month;
        float expected;
    } cases[] = {{1, 1, 11.6502f}, {1, 6, 9.7157f}, {2, 3, 13.0952f}, {3, 1, 4.7639f},
                 {3, 7, 11.1720f}, {4, 6, 8.7666f}, {5, 6, 6.4926f}, {5, 12, 2.1107f}};
    for (const auto& c : cases)
        EXPECT_NEAR(sol(c.orientation, c.month), c.expected, 0.0005f)
            << "orientation " << c.orientation << " month " << c.month;
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(sol(6, m), sol(4, m));
        EXPECT_EQ(sol(7, m), sol(3, m));
        EXPECT_EQ(sol(8, m), sol(2, m));
    }
}

TEST(VerticalSolar, MissingDiffuseIsEstimatedOnlyForMonthsWithSun) {
    Station s;
    s.global(1) = 0.005f;  // no usable sun
    for (int m = 1; m <= 12; ++m) s.difuse(m) = 0.04f;  // sum 0.48 < 0.5: missing
    Surfaces sol;
    EXPECT_EQ(VRTSOL(s.sky, s.global, s.difuse, sol), 1);
    EXPECT_EQ(s.difuse(1), 0.04f);  // a dark month keeps its old value
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(sol(i, 1), 0.0f);
    // July: KT from the extraterrestrial radiation, diffuse = HAYDIF * global.
    const double h0 = 36.02 * (double(s.sky.coslat) * standard_sun_tables().cosdec(7) *
                                   std::sin(double(s.sky.h1(7))) +
                               double(s.sky.h1(7)) * s.sky.sinlat * standard_sun_tables().sindec(7));
    const float kt = float(21.50 / h0);
    EXPECT_NEAR(s.difuse(7), HAYDIF(kt, 0.2f) * 21.50f, 1e-4f);
}

TEST(VerticalSolar, DiffuseGivenWithOneZeroMonthIsNotEstimated) {
    Station s, t;
    s.difuse(6) = 0;  // this month: all beam
    Surfaces a, b;
    EXPECT_EQ(VRTSOL(s.sky, s.global, s.difuse, a), 0);
    EXPECT_EQ(s.difuse(6), 0.0f);
    VRTSOL(t.sky, t.global, t.difuse, b);
    EXPECT_GT(a(1, 6), 0.0f);
    EXPECT_NE(a(1, 6), b(1, 6));
    EXPECT_EQ(a(1, 5), b(1, 5));
}

TEST(TiltedSolar, HorizontalPlaneReceivesTheGlobalRadiation) {
    Station s;
    for (int m = 1; m <= 12; ++m)
        for (int o = 1; o <= 8; ++o) EXPECT_NEAR(TLTSOL(m, o, 0, s.sky, s.global, s.difuse), s.global(m), 1e-4f);
}

TEST(TiltedSolar, MatchesIndependentCalculation) {
    Station s;
    const struct {
        int month, orientation;
        float slope, expected;
    } cases[] = {{1, 1, 30, 9.6019f},  {7, 1, 30, 21.5836f}, {1, 2, 30, 8.3326f},
                 {7, 4, 60, 11.8426f}, {6, 5, 45, 14.2365f}, {12, 5, 45, 2.0888f}};
    for (const auto& c : cases)
        EXPECT_NEAR(TLTSOL(c.month, c.orientation, c.slope, s.sky, s.global, s.difuse), c.expected, 0.0005f)
            << "month " << c.month << " orientation " << c.orientation;
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(TLTSOL(m, 7, 35, s.sky, s.global, s.difuse), TLTSOL(m, 3, 35, s.sky, s.global, s.difuse));
        EXPECT_EQ(TLTSOL(m, 6, 35, s.sky, s.global, s.difuse), TLTSOL(m, 4, 35, s.sky, s.global, s.difuse));
    }
}

// A south plane tilted at the latitude has an equivalent latitude of 0;
// the result stays finite and continuous with its neighbours.
TEST(TiltedSolar, SouthSlopeEqualToLatitudeStaysFinite) {
    Station s;
    for (int m = 1; m <= 12; ++m) {
        const float below = TLTSOL(m, 1, 45.30f, s.sky, s.global, s.difuse);
        const float at = TLTSOL(m, 1, 45.32f, s.sky, s.global, s.difuse);
        const float above = TLTSOL(m, 1, 45.34f, s.sky, s.global, s.difuse);
        ASSERT_TRUE(std::isfinite(at)) << "month " << m;
        EXPECT_LE(at, std::max(below, above) + 1e-4f);
        EXPECT_GE(at, std::min(below, above) - 1e-4f);
    }
}

TEST(TiltedSolar, NoSunOrBadArgumentsGiveZero) {
    Station s;
    s.global(2) = 0.005f;
    EXPECT_EQ(TLTSOL(2, 1, 30, s.sky, s.global, s.difuse), 0.0f);
    EXPECT_EQ(TLTSOL(0, 1, 30, s.sky, s.global, s.difuse), 0.0f);
    EXPECT_EQ(TLTSOL(13, 1, 30, s.sky, s.global, s.difuse), 0.0f);
    EXPECT_EQ(TLTSOL(1, 9, 30, s.sky, s.global, s.difuse), 0.0f);
    EXPECT_EQ(TLTSOL(1, 0, 30, s.sky, s.global, s.difuse), 0.0f);
}

TEST(VerticalSolar, BeamPieceShorterThanTheLimitContributesNothing) {
    float r = -1;
    REVFEM(0.1f, 0.10019f, 1.2f, 0.3f, 1.0f, 0.7f, 1.0f, 0.0f, r);
    EXPECT_EQ(r, 0.0f);
    TEVFEM(0.5f, 0.4f, 1.2f, 0.3f, 0.2f, 0.0f, 0.7f, r);  // reversed piece
    EXPECT_EQ(r, 0.0f);
}

// Hand-evaluated diffuse fractions and station index.
TEST(SolarAids, HandValues) {
    EXPECT_NEAR(HAYDIF(0.5f, 0.2f), 0.396355f, 2e-6f);
    EXPECT_NEAR(HAYDIF(0.65f, 0.6f), 0.467744f, 2e-6f);
    Monthly g, t;
    g.fill(10);
    t.fill(5);
    float index = 0;
    ESTNDX(g, t, index);
    EXPECT_NEAR(index, 0.0062362f * 120 + 0.00020309f * 60 + 0.080968f, 1e-6f);
}

TEST(StationSky, LatitudeIsLimitedAndSunsetFollowsIt) {
    Monthly temp;
    temp.fill(10);
    const auto& sun = standard_sun_tables();
    StationSky a, b;
    EXPECT_EQ(derive_sky(0, temp, true, false, sun, a), derive_sky(1, temp, true, false, sun, b));
    EXPECT_EQ(a.sinlat, b.sinlat);
    EXPECT_EQ(a.h1(6), b.h1(6));
    derive_sky(95, temp, true, false, sun, a);
    derive_sky(89, temp, true, false, sun, b);
    EXPECT_EQ(a.tanlat, b.tanlat);
    // At 89 N the June sun never sets and the December sun never rises.
    EXPECT_EQ(b.h1(6), 3.1415927f);
    EXPECT_EQ(b.h1(12), 0.00001f);
    // At 45 N in March (declination -2.4): ws = acos(tan 45 tan 2.4).
    derive_sky(45, temp, true, false, sun, a);
    EXPECT_NEAR(a.h1(3), std::acos(std::tan(45 * M_PI / 180) * std::tan(2.4 * M_PI / 180)), 1e-5);
}

TEST(StationSky, GroundReflectanceRules) {
    const auto& sun = standard_sun_tables();
    const struct {
        float t;
        bool metric, marker;
        float albedo;
    } cases[] = {
        {3.0f, true, false, 0.2f},
        {2.9f, true, false, 0.2f + 3.1f * 0.044444446f},
        {-3.0f, true, false, 0.6f},  // 0.2 + 9 * 0.0444 capped
        {20.0f, true, false, 0.2f},
        {41.0f, false, false, 0.2f},  // 5 C in Fahrenheit
        {32.0f, false, false, 0.2f + 6 * 0.044444446f},
        {3.0f, true, true, 0.3f},
        {2.9f, true, true, 0.7f},
    };
    for (const auto& c : cases) {
        Monthly temp;
        temp.fill(c.t);
        StationSky sky;
        derive_sky(45, temp, c.metric, c.marker, sun, sky);
        EXPECT_NEAR(sky.albedo(1), c.albedo, 1e-6f) << "t=" << c.t << " metric=" << c.metric;
    }
}
