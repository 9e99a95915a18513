// Monthly shading and transmission factors of the window entries.
#include "test_common.h"

#include <cmath>
#include <memory>

#include "qor/windows_detail.h"
#include "support.h"

namespace {
using namespace wintest;
using qor::CONDAT;
using qor::PARM;
namespace wd = qor::windows_detail;

TEST(ShadingParts, TimeStepsOfTheDay) {
    EXPECT_EQ(wd::shading_steps(4.9), 8);
    EXPECT_EQ(wd::shading_steps(5.0), 16);
    EXPECT_EQ(wd::shading_steps(11.99), 16);
    EXPECT_EQ(wd::shading_steps(12.0), 24);
}

TEST(ShadingParts, OverhangViewFactors) {
    const struct {
        double r, p, fk, fd;
    } cases[] = {
        {0.5, 0.5, std::sqrt(2.5) - std::sqrt(0.5), 1},                      // about 0.874
        {-0.5, 0.3, std::sqrt(0.25 + 0.09) - 0.3, 1 - std::sqrt(0.25 + 0.09) + 0.3},
        {0.0, 0.4, std::sqrt(1.16) - 0.4, 1.0},
        {-1.5, 0.5, 0.0, 1 - std::sqrt(2.5) + std::sqrt(0.5)},
    };
    for (const auto& c : cases) {
        double fk, fd;
        wd::overhang_view_factors(c.r, c.p, fk, fd);
        EXPECT_NEAR(fk, c.fk, 1e-12) << c.r << " " << c.p;
        EXPECT_NEAR(fd, c.fd, 1e-12) << c.r << " " << c.p;
    }
    double fk, fd;
    wd::overhang_view_factors(0.5, 0.5, fk, fd);
    EXPECT_NEAR(fk, 0.874, 0.0005);
}

// A house at 45 degrees north with the monthly weather of a cold, sunny
// climate.
class Shading : public WindowTest {
protected:
    std::unique_ptr<rt::FArray<rt::real4, 26, 64>> elarea = std::make_unique<rt::FArray<rt::real4, 26, 64>>();
    std::unique_ptr<rt::FArray<rt::real4, 8, 8, 64>> window = std::make_unique<rt::FArray<rt::real4, 8, 8, 64>>();
    std::unique_ptr<rt::FArray<rt::real4, 8, 64, 12>> shade = std::make_unique<rt::FArray<rt::real4, 8, 64, 12>>();
    rt::FArray<rt::int16, 26> ntries{};
    rt::FArray<rt::int32, 8, 64> tilted{};
    rt::FArray<rt::real4, 8, 64> tltang{};

    void SetUp() override {
        WindowTest::SetUp();
        const double pi = 3.14159265358979, lat = 45 * pi / 180;
        const double global[12] = {5.5, 9.0, 13.0, 16.5, 19.5, 21.5, 21.5, 18.5, 13.5, 8.5, 5.0, 4.2};
        PARM.SINLAT = rt::real4(std::sin(lat));
        PARM.COSLAT = rt::real4(std::cos(lat));
        PARM.TANLAT = rt::real4(std::tan(lat));
        for (int m = 1; m <= 12; ++m) {
            const double dec = CONDAT.DECLIN(m) * pi / 180;
            ASSERT_NE(CONDAT.SINDEC(m), 0) << "declinations set at start-up";
            PARM.H1(m) = rt::real4(std::acos(-std::tan(lat) * std::tan(dec)));
            PARM.GLOBAL(m) = rt::real4(global[m - 1]);
            PARM.DIFUSE(m) = rt::real4(0.4 * global[m - 1]);
            PARM.ALBEDO(m) = m <= 3 || m >= 12 ? 0.6f : 0.2f;
        }
        shade->fill(-5);
    }
    // Entry k of orientation o: a 1.2 m high window of 1.5 m2.
    void entry(int o, int k, bool is_tilted = false, float tilt = 90, float projection = 0, float gap = 0) {
        ntries(17 + o) = std::max<rt::int16>(ntries(17 + o), rt::int16(k));
        (*elarea)(17 + o, k) = 1.5f;
        tilted(o, k) = is_tilted ? 1 : 0;
        tltang(o, k) = tilt;
        (*window)(o, 6, k) = 1.2f;
        (*window)(o, 7, k) = projection;
        (*window)(o, 8, k) = gap;
    }
    void run() { qor::SOLAR_SHADING(ntries, *elarea, tilted, tltang, *window, *shade); }
    float at(int o, int k, int m) const { return (*shade)(o, k, m); }
};

TEST_F(Shading, VerticalWindowsTransmitLessThanTheyReceive) {
    for (int o = 1; o <= 8; ++o) entry(o, 1);
    run();
    for (int o = 1; o <= 8; ++o)
        for (int m = 1; m <= 12; ++m) {
            EXPECT_GT(at(o, 1, m), 0.6f) << o << " " << m;
            EXPECT_LT(at(o, 1, m), 0.95f) << o << " " << m;
        }
    // East and west see the same day.
    for (int m = 1; m <= 12; ++m) EXPECT_NEAR(at(3, 1, m), at(7, 1, m), 1e-5);
    EXPECT_EQ(at(1, 2, 1), -5) << "entries beyond the count are not touched";
}

TEST_F(Shading, MonthWithoutRadiationGetsFactorOne) {
    entry(1, 1);
    entry(1, 2);
    (*elarea)(18, 2) = 0.001f;  // negligible area
    PARM.GLOBAL(6) = 0.05f;
    run();
    EXPECT_EQ(at(1, 1, 6), 1);
    EXPECT_EQ(at(1, 2, 6), 1);
    EXPECT_LT(at(1, 1, 7), 1);
    EXPECT_EQ(at(1, 2, 7), 0) << "negligible area in a month with radiation";
}

TEST_F(Shading, OverhangOnlyForVerticalWindowsWithAProjection) {
    entry(1, 1);                         // no overhang
    entry(1, 2, false, 90, 0, 0.6f);     // overhang height but no projection
    entry(1, 3, false, 90, 0.6f, 0.6f);  // overhang half a window height up, as deep
    entry(1, 4, true, 30);               // tilted
    entry(1, 5, true, 30, 0.6f, 0.6f);   // tilted, overhang fields ignored
    run();
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(at(1, 2, m), at(1, 1, m)) << m;
        EXPECT_EQ(at(1, 5, m), at(1, 4, m)) << m;
        EXPECT_LT(at(1, 3, m), at(1, 1, m)) << m;
        EXPECT_GT(at(1, 3, m), 0) << m;
    }
    // The high summer sun is cut more than the low winter sun.
    EXPECT_LT(at(1, 3, 6) / at(1, 1, 6), at(1, 3, 12) / at(1, 1, 12));
}

TEST_F(Shading, TiltedWindowsAndOverhangsBelowTheTop) {
    entry(5, 1, true, 0);                  // horizontal
    entry(5, 2, true, 45);
    entry(1, 1, false, 90, 0.5f, -0.5f);   // projection starting inside the window height
    entry(1, 2, false, 90, 0.5f, -1.5f);
    run();
    for (int m = 1; m <= 12; ++m)
        for (auto [o, k] : {std::pair{5, 1}, {5, 2}, {1, 1}, {1, 2}}) {
            EXPECT_TRUE(std::isfinite(at(o, k, m)));
            EXPECT_GE(at(o, k, m), 0);
            EXPECT_LT(at(o, k, m), 1);
        }
}

TEST_F(Shading, AllDiffuseMonthStillHasAFactor) {
    entry(1, 1);
    entry(1, 2, true, 20);
    PARM.DIFUSE(1) = PARM.GLOBAL(1);
    run();
    for (int k = 1; k <= 2; ++k) {
        EXPECT_TRUE(std::isfinite(at(1, k, 1)));
        EXPECT_GT(at(1, k, 1), 0.5f);
        EXPECT_LT(at(1, k, 1), 1);
    }
}

}  // namespace

// Each formula pinned: one month worked out step by step from the model's
// own formulas and constants (clear-sky profile scaled to the month's
// totals, the incidence-angle modifier 1 - 0.153 (1/c - 1), the effective
// sky and ground angles of tilted windows, 0.85 for diffuse light, the
// overhang's view factors and sunlit fraction, Simpson's weights 4 and 2)
// for a day of 9.15 hours at 45 degrees north, declination -20 degrees,
// extinction 0.142, global 8 and diffuse 3 MJ/m2, ground reflectance 0.5.
TEST_F(Shading, PinnedMonthOfEveryVariant) {
    const double pi = 3.14159265358979, lat = 45 * pi / 180, dec = -20 * pi / 180;
    CONDAT.PI = 3.1415927f;
    CONDAT.RADDEG = 57.29578f;
    CONDAT.COSDEC(1) = rt::real4(std::cos(dec));
    CONDAT.SINDEC(1) = rt::real4(std::sin(dec));
    CONDAT.TANDEC(1) = rt::real4(std::tan(dec));
    CONDAT.ASHRAB(1) = 0.142f;
    const double az[8] = {0, -45, -90, -135, 180, 135, 90, 45};
    for (int o = 1; o <= 8; ++o) {
        CONDAT.SINWA(o) = rt::real4(std::sin(az[o - 1] * pi / 180));
        CONDAT.COSWA(o) = rt::real4(std::cos(az[o - 1] * pi / 180));
    }
    PARM.SINLAT = rt::real4(std::sin(lat));
    PARM.COSLAT = rt::real4(std::cos(lat));
    PARM.TANLAT = rt::real4(std::tan(lat));
    PARM.H1(1) = rt::real4(std::acos(-std::tan(lat) * std::tan(dec)));
    PARM.GLOBAL(1) = 8;
    PARM.DIFUSE(1) = 3;
    PARM.ALBEDO(1) = 0.5f;
    entry(1, 1);                         // south, vertical
    entry(7, 1);                         // west, vertical
    entry(1, 2, true, 30);               // south, tilted 30 degrees
    entry(3, 1, true, 60);               // east, tilted 60 degrees
    entry(1, 3, false, 90, 0.6f, 0.24f); // south, overhang P = 0.5, R = 0.2
    run();
    EXPECT_NEAR(at(1, 1, 1), 0.9410118, 2e-6);
    EXPECT_NEAR(at(7, 1, 1), 0.8259338, 2e-6);
    EXPECT_NEAR(at(1, 2, 1), 0.9118310, 2e-6);
    EXPECT_NEAR(at(3, 1, 1), 0.8331160, 2e-6);
    EXPECT_NEAR(at(1, 3, 1), 0.9060782, 2e-6);
}
