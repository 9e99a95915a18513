// Hand-worked cases of the moist-air functions, the air-conditioner
// capacity curve and the heat pump's capacity and COP curves: every value
// below was worked out from the curve coefficients by hand, so a changed
// coefficient, range limit or operator fails a case.
#include "test_common.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core_test.h"
#include "qor/hvac.h"

namespace {
using namespace qor;

class HvacPins : public coretest::CoreTest {};

TEST_F(HvacPins, SaturationPressureOfEveryRange) {
    // One temperature inside each range of the piecewise fit, its
    // polynomial summed by hand.
    struct Case {
        float t, pa;
    } cases[] = {
        {-50.0f, 3.950625f},    // T <= -40
        {-30.0f, 38.0074f},     // -40 < T <= -20
        {-10.0f, 259.86431f},   // -20 < T <= 0
        {5.0f, 871.80875f},     // 0 < T <= 10: 610.775 + 222.251 + 34.6445 + 4.13825
        {15.0f, 1703.89226f},   // 10 < T <= 20
        {25.0f, 3165.94644f},   // 20 < T < 30
        {35.0f, 5621.49028f},   // 30 <= T < 40
        {60.0f, 19920.1787f},   // 40 <= T < 80
        {90.0f, 70108.829f},    // T >= 80
    };
    for (const auto& c : cases) EXPECT_NEAR(SATUPT(c.t), c.pa, 2e-6f * c.pa + 1e-3f) << c.t;
}

TEST_F(HvacPins, AirPressureAndDensityAboveSeaLevel) {
    // 1000 m: 101325 x (1 - 0.0225577)^5.2559 = 89874.52 Pa.
    EXPECT_NEAR(ATM_PRESSURE(1000.0f), 89874.52f, 0.5f);
    EXPECT_FLOAT_EQ(ATM_PRESSURE(0.0f), 101325.0f);
    // Dry-air share of that pressure at W = 0.01, over 287 x 293.15 K.
    EXPECT_NEAR(DENSITY_AIR(20.0f, 0.01f, 1000.0f), 1.051325f, 2e-5f);
}

TEST_F(HvacPins, HumidityRatioFromDryAndWetBulb) {
    // 30 degC dry bulb, 20 degC wet bulb at sea level: Ps(20) = 2336.528 Pa
    // (the 10..20 range), Ws = 0.62198 Ps / (101325 - Ps), then
    // ((1075.208 - 1.0008 x 20) Ws - 0.432 x 10) / (1075.208 + 0.7992 x 30 - 1.8 x 20).
    rt::real4 twb = 20.0f;
    EXPECT_NEAR(PSYWTP(30.0f, twb, 101325.0f), 0.0105076f, 2e-7f);
    EXPECT_EQ(twb, 20.0f);
}

TEST_F(HvacPins, AirConditionerCapacityCurve) {
    // Entering wet bulb 19.4 degC (66.92 F), outdoor 35 degC (95 F): the
    // curve gives 0.998365; the flow at 1.25 times the rated flow adds
    // 0.8 + 0.2 x 1.25 = 1.05.
    EXPECT_NEAR(ACHP_CAP(10000.0f, 19.4f, 35.0f, 0.5f, 0.4f), 10482.836f, 0.05f);
    EXPECT_NEAR(ACHP_CAP(10000.0f, 19.4f, 35.0f, 0.4f, 0.4f), 9983.653f, 0.05f);
}

TEST_F(HvacPins, AirConditionerCopCurve) {
    // 5 kW at 250 L/s (rated and operating), COP 3 at rating; 25 degC
    // inside, 32 degC outside.
    COOLCM.ACCAPF = 5000.0f;
    COOLCM.ACSHR = 0.76f;
    COOLCM.ACFLOW = COOLCM.ACRFLW = 250.0f;
    COOLCM.ACFANW = 200.0f;
    COOLCM.ACFANL = 1;
    COOLCM.ACRCOP = 3.0f;
    const rt::real4 tin = 25.0f, tb = 32.0f, pb = 101325.0f;
    rt::real4 twb_out = 23.0f;
    const rt::real4 wout = PSYWTP(tb, twb_out, pb);
    rt::real4 zero = 9, w = 0, ql = 0, cap = 0, run = 0, cop = 0;
    CONVENTIONAL_AC(1, 0, tin, zero, tb, w, 2000.0f, 120.0f, 200.0f, 0, wout, 2.44e6f, 0.05f, ql, cap, run, cop);
    ASSERT_GT(run, 0.0f);
    // COP = 3 / (0.0481775 a - 0.9617787 - 0.0002311 a^2 + 0.0032439 b +
    // 0.0001488 b^2 - 0.0002952 a b), a the indoor wet bulb and b the
    // outdoor dry bulb in degF.
    rt::real4 twr = 0, tdp = 0, wi = w;
    EST_WET_BULB(0, tin, pb, wi, twr, tdp);
    const double a = 1.8 * twr + 32, b = 1.8 * 32.0 + 32;
    const double d = 0.0481775 * a - 0.9617787 - 0.0002311 * a * a + 0.0032439 * b + 0.0001488 * b * b - 0.0002952 * a * b;
    EXPECT_NEAR(cop, 3.0 / d, 1e-4);
}

// A heat pump on a ground source at the month's soil temperature: one bin
// carries the whole month with a load of 1000 W, below the capacity.
class HeatPumpCurves : public coretest::CoreTest {
protected:
    rt::real4 energy(rt::real4 soil) {
        AUDECM.NBINS = 4;
        PARM.BINVAR(1) = 5.0f;
        PARM.BINVAR(4) = 10.0f;
        for (int i = 1; i <= 4; ++i) {
            AUDECM.BINHRS(i) = i == 1 ? 1.0f : 0.0f;
            AUDECM.CUMHRS(i) = 0.25f * rt::real4(4 - i);
            PARM.TOD(i) = 10.0f - rt::real4(i - 1) * 5.0f;
        }
        CALDAT.F2WG(1) = 1000.0f;
        CALDAT.AUXHT(1) = 1000.0f;
        RAWDAT.SPDWSQ(1) = 1;
        RAWDAT.RDI2 = 1;
        RAWDAT.SPDWEF(4) = 100.0f;
        HEATPM.FURNP = 5.0f;
        HEATPM.HPBACKUP = 1;
        HEATPM.HPMODEL = 1;
        HEATPM.HPSOURCE = 1;
        HEATPM.SOILT(1) = soil;
        HEATPM.HPcap = 4.0f;
        HEATPM.Cop = 3.0f;
        HEATPM.HPOFFW = 0.0f;
        HEATPM.HPCUTTYPE = 3;
        SPACEHT(1, 1, 720.0f, 0.0f);
        return HEATPM.HPMPEN(1);
    }
};

TEST_F(HeatPumpCurves, CapacityAndCopFollowTheSourceTemperature) {
    // Capacity ratio c1 + c2 T + ... + c5 T^4 and COP ratio likewise:
    //   10 degC: 1.05033104 and 1.01884532; -10 degC: 0.52990704 and 0.66079711.
    // Energy = plr x cap / (3 x COP ratio) / (1 - 0.17 (1 - plr)) x 0.72 kWh,
    // plr = 1000 / cap.
    struct Case {
        float soil, kwh;
    } cases[] = {{10.0f, 270.61537f}, {-10.0f, 399.02946f}};
    for (const auto& c : cases) EXPECT_NEAR(energy(c.soil), c.kwh, 2e-3f) << c.soil;
}

}  // namespace
