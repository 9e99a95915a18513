// The hourly solar model of an inclined plane and the photovoltaic output.
#include "test_common.h"

#include <cmath>

#include "support.h"

using namespace qor;
using namespace wtest;

namespace {

class Solar : public CoreTest {
protected:
    // A station at 45 N with Ottawa's monthly global radiation and
    // temperatures.
    void station(rt::real4 latitude = 45.0f) {
        const rt::real4 g[12] = {5.63f, 9.41f, 13.27f, 18.36f, 20.71f, 21.35f,
                                 21.50f, 18.76f, 14.03f, 8.91f, 5.27f, 3.96f};
        const rt::real4 t[12] = {-10.5f, -8.4f, -0.5f, 6.4f, 14.3f, 19.3f, 20.7f, 20.2f, 14.8f, 8.5f, 1.7f, -4.5f};
        for (int m = 1; m <= 12; ++m) {
            PARM.GLOBAL(m) = g[m - 1];
            PARM.TEMP(m) = t[m - 1];
        }
        PARM.CTYLAT = latitude;
        rt::real4 lat = 0;
        SETWLA(lat, 1);
    }
    void array(int module) {
        ORBDAT.PV_Module = module;
        ORBDAT.PV_Slope = 45;
        ORBDAT.PV_Azimuth = 0;
        ORBDAT.PV_Area = 20;
        ORBDAT.PV_LossF1 = 5;
        ORBDAT.PV_LossF2 = 3;
        ORBDAT.PV_InverterEff = 90;
        ORBDAT.PV_GridAbsRate = 100;
        ORBDAT.PV_Efficiency = 16;
        ORBDAT.PV_NOCT = 48;
        ORBDAT.PV_TempCoeff = 0.3f;
    }
};

}  // namespace

TEST_F(Solar, ArcCosine) {
    const struct {
        float x, expected;
    } cases[] = {{1.0f, 0.0f}, {0.9999996f, 0.0f}, {-1.0f, 3.1415927f}, {0.0f, 1.570796f}, {0.5f, 1.0471976f},
                 {-0.5f, 2.0943951f}};
    for (const auto& c : cases) EXPECT_NEAR(ARCCOSINE(c.x), c.expected, 2e-6f) << c.x;
}

// A horizontal plane receives the month's global radiation as the hours
// of the average day spread it (within the accuracy of that spread).
TEST_F(Solar, HorizontalPlaneGetsAboutTheGlobalRadiation) {
    station();
    rt::FArray<rt::real4, 12> solar, kt;
    ORB_SOLAR_CALC(0.0f, 0.0f, solar, kt);
    for (int m = 1; m <= 12; ++m) {
        EXPECT_NEAR(solar(m), PARM.GLOBAL(m), 0.03f * PARM.GLOBAL(m)) << "month " << m;
        EXPECT_GE(kt(m), 0.3f);
        EXPECT_LE(kt(m), 0.8f);
    }
    // A south plane tilted at the latitude gets more in winter, less in summer.
    rt::FArray<rt::real4, 12> tilted, kt2;
    ORB_SOLAR_CALC(45.0f, 0.0f, tilted, kt2);
    EXPECT_GT(tilted(1), 1.3f * solar(1));
    EXPECT_LT(tilted(6), solar(6));
    EXPECT_EQ(kt2(3), kt(3));
}

TEST_F(Solar, MonthsWithoutSunGiveNothing) {
    station(89.0f);  // December: polar night; April: no sunset
    PARM.GLOBAL(6) = 0.05f;
    PARM.GLOBAL(4) = 60.0f;  // more than the sky can give: clearness 0.8
    rt::FArray<rt::real4, 12> solar, kt;
    ORB_SOLAR_CALC(30.0f, 0.0f, solar, kt);
    EXPECT_EQ(solar(12), 0.0f);
    EXPECT_EQ(solar(6), 0.0f);
    EXPECT_EQ(kt(4), 0.8f);
    EXPECT_GT(solar(7), 0.0f);
}

TEST_F(Solar, WestPlaneIsLitInTheAfternoon) {
    station();
    rt::real4 r = 0, kt = 0, morning = 0, afternoon = 0;
    const rt::real4 ws = PARM.H1(7);
    HOURLY_SOLAR(1, 7, -ws + 0.00001f, 90.0f, 90.0f, 0, r, kt);
    HOURLY_SOLAR(2, 7, -0.8f, 90.0f, 90.0f, 0, morning, kt);
    HOURLY_SOLAR(3, 7, 0.8f, 90.0f, 90.0f, 0, afternoon, kt);
    EXPECT_GT(afternoon, 2.0f * morning);
    // The sun's azimuth at noon points south (pi/2 in the model's frame).
    rt::real4 zenith = 0, psi = 0;
    CALCSUNPOSITIONHOURANGLE(7, 0.0f, zenith, psi);
    EXPECT_NEAR(psi, 1.5707963f, 1e-5f);
    EXPECT_NEAR(zenith, (45.0f - 21.2f) * 3.1415927f / 180.0f, 1e-4f);
}

TEST_F(Solar, ModuleTypesSetTheirCharacteristics) {
    station();
    array(1);
    PV_CALC();
    EXPECT_EQ(ORBDAT.PV_Efficiency, 13.0f);
    EXPECT_EQ(ORBDAT.PV_NOCT, 45.0f);
    EXPECT_EQ(ORBDAT.PV_TempCoeff, 0.40f);
    array(7);  // user-defined module: as entered
    PV_CALC();
    EXPECT_EQ(ORBDAT.PV_Efficiency, 16.0f);
    EXPECT_EQ(ORBDAT.PV_NOCT, 48.0f);
    EXPECT_EQ(ORBDAT.PV_TempCoeff, 0.3f);
}

TEST_F(Solar, AnnualFiguresSumTheMonths) {
    station();
    PARM.GLOBAL(12) = 0.05f;  // a month without sun
    array(2);
    PV_CALC();
    EXPECT_EQ(ORBDAT.PV_SOLAR(12), 0.0f);
    EXPECT_EQ(ORBDAT.PV_MONTHLY(1, 12), 0.0f);
    EXPECT_EQ(ORBDAT.PV_MONTHLY(2, 12), 0.0f);
    double energy = 0, power = 0, global = 0;
    for (int m = 1; m <= 12; ++m) {
        energy += ORBDAT.PV_MONTHLY(2, m);
        power += ORBDAT.PV_MONTHLY(1, m) * CONDAT.DAYMON(m);
        global += PARM.GLOBAL(m) * CONDAT.DAYMON(m);
        EXPECT_EQ(ORBDAT.PV_SOLAR(m) > 0, m != 12);
        // Energy: mean power over the month's hours, through the inverter.
        EXPECT_NEAR(ORBDAT.PV_MONTHLY(2, m), ORBDAT.PV_MONTHLY(1, m) / 1000 * CONDAT.DAYMON(m) * 24 * 0.9f,
                    1e-3f * (1 + ORBDAT.PV_MONTHLY(2, m)));
    }
    EXPECT_NEAR(ORBDAT.PV_SUMMARY(5), energy, 1e-4 * energy);
    EXPECT_NEAR(ORBDAT.PV_SUMMARY(4), power / 365, 1e-4 * power / 365);
    EXPECT_NEAR(ORBDAT.PV_SUMMARY(1), global / 365, 1e-4 * global / 365);
    EXPECT_GT(ORBDAT.PV_SUMMARY(5), 1000.0f);  // 20 m2 of 11 % modules at 45 N: a few MWh a year
    EXPECT_LT(ORBDAT.PV_SUMMARY(5), 5000.0f);

    ORBDAT.PV_Module = 0;  // no array: nothing computed
    ORBDAT.PV_SUMMARY(5) = -1;
    PV_CALC();
    EXPECT_EQ(ORBDAT.PV_SUMMARY(5), -1.0f);
}

// The tilt correction 1 - 0.000117 x^2 of latitude - declination - slope:
// 0.8947 for x = 30 degrees; not applied for x = 0.
TEST_F(Solar, TiltCorrection) {
    const struct {
        int month;
        float slope, factor;
    } cases[] = {{12, 38.0f, 0.8947f}, {4, 35.6f, 1.0f}};  // 45 + 23 - 38 = 30; 45 - 9.4 - 35.6 = 0
    for (const auto& c : cases) {
        station();
        array(1);
        ORBDAT.PV_Slope = c.slope;
        PV_CALC();
        const int m = c.month;
        const float tc = (219 + 832 * ORBDAT.PV_CLEARNESS(m)) * (45 - 20) / 800.0f + PARM.TEMP(m);
        const float eta = 0.13f * (1 - 0.004f * (tc - 25));
        const float uncorrected = 20 * eta * ORBDAT.PV_SOLAR(m) / 0.0864f * 0.95f * 0.97f;
        EXPECT_NEAR(ORBDAT.PV_MONTHLY(1, m) / uncorrected, c.factor, 1e-4f) << "month " << m;
    }
}

// The hourly model pinned month by month: every value worked out from the
// model's formulas (ground reflectance by temperature, the coefficients a
// and b, the extraterrestrial radiation, the clearness index with its
// limits 0.3 and 0.8, the two diffuse-fraction polynomials, the sun
// position and incidence, Simpson's rule over 16, 32 or 48 steps) for two
// planes at 45 and 66 degrees north.  June's radiation is raised to clip
// the clearness index at 0.8, November's lowered to clip it at 0.3.
TEST_F(Solar, PinnedMonthsOfTheHourlyModel) {
    struct Case {
        float lat, slope, azimuth;
        int month;
        double solar;
    };
    const Case cases[] = {
        {45, 45.0, 0, 1, 11.058214},
        {45, 45.0, 0, 2, 15.847121},
        {45, 45.0, 0, 3, 16.770374},
        {45, 45.0, 0, 4, 19.318566},
        {45, 45.0, 0, 5, 19.174683},
        {45, 45.0, 0, 6, 34.630857},
        {45, 45.0, 0, 7, 19.322186},
        {45, 45.0, 0, 8, 18.572669},
        {45, 45.0, 0, 9, 16.158626},
        {45, 45.0, 0, 10, 12.511843},
        {45, 45.0, 0, 11, 1.417759},
        {45, 45.0, 0, 12, 7.358159},
        {45, 30.0, 90, 1, 5.691078},
        {45, 30.0, 90, 2, 9.362942},
        {45, 30.0, 90, 3, 12.546829},
        {45, 30.0, 90, 4, 17.225155},
        {45, 30.0, 90, 5, 19.418174},
        {45, 30.0, 90, 6, 37.624950},
        {45, 30.0, 90, 7, 20.170482},
        {45, 30.0, 90, 8, 17.580461},
        {45, 30.0, 90, 9, 13.174804},
        {45, 30.0, 90, 10, 8.452987},
        {45, 30.0, 90, 11, 0.946926},
        {45, 30.0, 90, 12, 3.964800},
        {66, 45.0, 0, 1, 96.518835},
        {66, 45.0, 0, 2, 45.186825},
        {66, 45.0, 0, 3, 30.849806},
        {66, 45.0, 0, 4, 26.653264},
        {66, 45.0, 0, 5, 22.806835},
        {66, 45.0, 0, 6, 40.843029},
        {66, 45.0, 0, 7, 22.416181},
        {66, 45.0, 0, 8, 23.622927},
        {66, 45.0, 0, 9, 26.694927},
        {66, 45.0, 0, 10, 31.978479},
        {66, 45.0, 0, 11, 8.892581},
        {66, 45.0, 0, 12, 212.555720},
        {66, 30.0, 90, 1, 11.239826},
        {66, 30.0, 90, 2, 12.569926},
        {66, 30.0, 90, 3, 14.576871},
        {66, 30.0, 90, 4, 18.875312},
        {66, 30.0, 90, 5, 20.588096},
        {66, 30.0, 90, 6, 38.989983},
        {66, 30.0, 90, 7, 21.106100},
        {66, 30.0, 90, 8, 18.936249},
        {66, 30.0, 90, 9, 14.945582},
        {66, 30.0, 90, 10, 10.771434},
        {66, 30.0, 90, 11, 1.556146},
        {66, 30.0, 90, 12, 12.266662},
    };
    float lat = -1, slope = -1, azimuth = -1;
    rt::FArray<rt::real4, 12> solar, clearness;
    for (const Case& c : cases) {
        if (c.lat != lat) {
            station(c.lat);
            PARM.GLOBAL(6) = 40.0f;
            PARM.GLOBAL(11) = 1.0f;
            lat = c.lat;
            slope = -1;
        }
        if (c.slope != slope || c.azimuth != azimuth) {
            slope = c.slope;
            azimuth = c.azimuth;
            ORB_SOLAR_CALC(slope, azimuth, solar, clearness);
        }
        EXPECT_NEAR(solar(c.month), c.solar, 1e-5 * c.solar) << c.lat << " " << c.slope << " " << c.azimuth << " month " << c.month;
    }
    EXPECT_FLOAT_EQ(clearness(6), 0.8f);
    ORB_SOLAR_CALC(45.0f, 0.0f, solar, clearness);
    station(45.0f);
    PARM.GLOBAL(11) = 1.0f;
    ORB_SOLAR_CALC(45.0f, 0.0f, solar, clearness);
    EXPECT_FLOAT_EQ(clearness(11), 0.3f);
}
