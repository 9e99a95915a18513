// Psychrometrics, the air-conditioner bin models, the cooling entry with
// its season, sizing and rating, and the small moist-air helpers.
#include "test_common.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core_test.h"
#include "qor/hvac.h"

namespace {
using namespace qor;

class Cooling : public coretest::CoreTest {};

TEST_F(Cooling, SaturationPressureAndItsInverse) {
    EXPECT_NEAR(SATUPT(25.0f), 3165.9f, 0.1f);
    EXPECT_NEAR(SATUTP(SATUPT(25.0f)), 25.0f, 0.01f);
    EXPECT_EQ(SATUPT(-70.0f), SATUPT(-60.0f));
    // Every branch gives back its temperature within 0.1 K.
    for (rt::real4 t : {-50.0f, -30.0f, -10.0f, 5.0f, 15.0f, 35.0f, 60.0f, 90.0f}) {
        SCOPED_TRACE(t);
        EXPECT_NEAR(SATUTP(SATUPT(t)), t, 0.1f);
    }
    // 0.2 % of the published 2.339 kPa at 20 degC and 0.6112 kPa at 0.
    EXPECT_NEAR(SATUPT(20.0f), 2339.0f, 5.0f);
    EXPECT_NEAR(SATUPT(0.0f), 611.2f, 1.5f);
}

TEST_F(Cooling, HumidityRatiosAndWetBulb) {
    const rt::real4 pb = 101325.0f;
    EXPECT_EQ(PSYWTR(25.0f, 0.0f, pb), 0.0f);
    EXPECT_FLOAT_EQ(PSYWTR(25.0f, 1.0f, 3000.0f), 0.00001f);  // vapour pressure above the total
    // 50 % at 25 degC: 0.62198 pv / (pb - pv), pv half the saturation pressure.
    const rt::real4 pv = 0.5f * SATUPT(25.0f);
    EXPECT_NEAR(PSYWTR(25.0f, 0.5f, pb), 0.62198f * pv / (pb - pv), 1e-7f);
    EXPECT_NEAR(PSYDPW(PSYWDP(12.0f, pb), pb), 12.0f, 0.02f);
    // Wet bulb round trip, and saturation returns the dry bulb itself.
    rt::real4 twb = 18.0f;
    rt::real4 w = PSYWTP(25.0f, twb, pb);
    EXPECT_NEAR(PSYTWD(25.0f, w, pb), 18.0f, 0.02f);
    rt::real4 t = 25.0f;
    rt::real4 ws = PSYWTP(25.0f, t, pb);
    EXPECT_EQ(PSYTWD(25.0f, ws, pb), 25.0f);
    rt::real4 out_twb = 0, out_tdp = 0;
    EST_WET_BULB(0, 25.0f, pb, w, out_twb, out_tdp);
    EXPECT_NEAR(out_twb, 18.0f, 0.02f);
    EXPECT_LT(out_tdp, out_twb);
    rt::real4 w1 = w, twb1 = 0, tdp1 = 0;
    EST_WET_BULB1(0, 25.0f, pb, w1, twb1, tdp1);
    EXPECT_NEAR(twb1, 18.0f, 0.05f);
    // A wet bulb above the dry bulb is taken as 0.1 K below it.
    for (rt::real4 over : {0.005f, 0.05f}) {
        rt::real4 tw = 25.0f + over;
        PSYWTP(25.0f, tw, pb);
        EXPECT_FLOAT_EQ(tw, 24.9f);
    }
}

TEST_F(Cooling, PartLoadCurveAndSmallHelpers) {
    EXPECT_NEAR(1.0f / ASHP_PLF(1, 1.0f), 1.0003f, 1e-4f);
    EXPECT_NEAR(0.5f / ASHP_PLF(1, 0.5f), 0.5461f, 1e-4f);
    EXPECT_FLOAT_EQ(DROUND(1234.5f, 2), 1200.0f);
    EXPECT_FLOAT_EQ(DROUND(0.012345f, 3), 0.0123f);
    EXPECT_FLOAT_EQ(HVAPOR(10.0f), 2519.05f);
    EXPECT_NEAR(HUMRATIO(20.0f, 25.0f), 0.0130303f, 2e-6f);
    EXPECT_FLOAT_EQ(PART_LOAD_RATIO(1000, 4000, 1000, 1), 0.2f);
    EXPECT_FLOAT_EQ(PART_LOAD_RATIO(1000, 4000, 1000, 0), 0.25f);
}

// A cooled house's cooling inputs as the house checks leave them.
class CoolingEntry : public Cooling {
protected:
    void SetUp() override {
        Cooling::SetUp();
        boot_bundled();
        auto& C = COOLCM;
        RAWDAT.GENDES(10) = 5;
        RAWDAT.GENDES(11) = 10;
        RAWDAT.GENDES(12) = 7;
        RAWDAT.TMAIN = 21.0f;
        RAWDAT.GENDAT(118) = 1.0f;
        RAWDAT.GENDAT(114) = 600.0f;
        C.COOLTS = 25.0f;
        C.ACRSHR = 0.76f;
        C.ACRCOP = 3.0f;
        C.ACRCAP = 0.0f;
        C.ACFANX = -1;
        C.ACFANL = 1;
        ROOMDAT.ROOMTOTALS(5) = 4000.0f;
        ROOMDAT.ROOMTOTALS(8) = 4600.0f;
        ROOMDAT.ROOMTOTALS(9) = 300.0f;
        AUDECM.NBINS = 31;
    }
    rt::int32 month1() {
        rt::int32 st = -1;
        COOLOD(0, 1, st);
        return st;
    }
};

TEST_F(CoolingEntry, SeasonMonthsAndSizingFromTheDesignLoads) {
    struct Season {
        int start, end;
        const char* months;  // '1' in the season
    } seasons[] = {{5, 10, "000011111100"}, {11, 3, "111000000011"}, {7, 7, "111111111111"}};
    for (const auto& s : seasons) {
        SCOPED_TRACE(s.start);
        RAWDAT.GENDES(10) = rt::int16(s.start);
        RAWDAT.GENDES(11) = rt::int16(s.end);
        COOLCM.ACRCAP = 0.0f;
        ASSERT_EQ(month1(), 0);
        for (int i = 1; i <= 12; ++i) EXPECT_EQ(COOLCM.ACOPMN(i), s.months[i - 1] - '0') << i;
    }
    const auto& C = COOLCM;
    EXPECT_FLOAT_EQ(C.ACDCAP, 5200.0f);
    EXPECT_FLOAT_EQ(C.ACCAP, 5200.0f);
    EXPECT_FLOAT_EQ(C.ACRCAP, 5200.0f);  // written back for display
    EXPECT_NEAR(C.ACSRAT, 1.0f / 1.3f, 1e-6f);
    EXPECT_FLOAT_EQ(C.ACFAND, 0.775f * 300.0f);
    EXPECT_FLOAT_EQ(C.ACFANW, 0.775f * 300.0f);
    EXPECT_FLOAT_EQ(C.ACFLOW, 300.0f);
    EXPECT_GT(C.ACBF, 0.0f);
    EXPECT_LT(C.ACBF, 1.0f);
    EXPECT_FLOAT_EQ(C.ACDTOT, 4600.0f);
    EXPECT_EQ(boxes(), 0);
}

TEST_F(CoolingEntry, ZeroDesignLoadGivesTheDefaultRatio) {
    ROOMDAT.ROOMTOTALS(5) = 0.0f;
    month1();
    EXPECT_FLOAT_EQ(COOLCM.ACSRAT, 0.76f);
}

TEST_F(CoolingEntry, WrongSeasonOrSetPointsStopWithStatus2452) {
    struct Bad {
        int start, end, design;
        rt::real4 heat;
    } bad[] = {{0, 10, 7, 21}, {5, 13, 7, 21}, {5, 10, 13, 21}, {5, 10, 7, 26}};
    for (const auto& b : bad) {
        SCOPED_TRACE(b.start * 100 + b.end);
        RAWDAT.GENDES(10) = rt::int16(b.start);
        RAWDAT.GENDES(11) = rt::int16(b.end);
        RAWDAT.GENDES(12) = rt::int16(b.design);
        RAWDAT.TMAIN = b.heat;
        COOLCM.ACOPMN.fill(9);
        const int before = boxes();
        EXPECT_EQ(month1(), 2452);
        ASSERT_EQ(boxes(), before + 1);
        EXPECT_EQ(last_box().rfind(" CoolTS inputs ERROR Start/End, Design Months, CoolTS", 0), 0u) << last_box();
        EXPECT_EQ(COOLCM.ACOPMN(1), 9);  // nothing of the year was set up
    }
    EXPECT_NE(last_box().find("   25.0   0.760"), std::string::npos) << last_box();
}

TEST_F(CoolingEntry, LowSensibleHeatRatioAtTheOperatingFlowRaisesAlert115) {
    RAWDAT.GENDES(105) = 1;  // the entered flow stays
    COOLCM.ACRCAP = 5000.0f;
    COOLCM.ACFLOW = 30.0f;  // a tenth of the rated flow: 0.76 x 0.1^0.401 < 0.4
    EXPECT_EQ(month1(), 10520);
    ASSERT_EQ(boxes(), 1);
}

TEST_F(CoolingEntry, EnteredCapacityAndTinyFlowKeepTheOperatingFlow) {
    RAWDAT.GENDES(105) = 1;
    COOLCM.ACRCAP = 5000.0f;
    COOLCM.ACFLOW = 0.05f;
    EXPECT_EQ(month1(), 0);
    EXPECT_FLOAT_EQ(COOLCM.ACFRAT, 1.0f);
    EXPECT_FLOAT_EQ(COOLCM.ACFLOW, 300.0f);
    EXPECT_FLOAT_EQ(COOLCM.ACCAP, 5000.0f);
}

TEST_F(CoolingEntry, AirConditionerInOneBin) {
    ASSERT_EQ(month1(), 0);
    const rt::real4 tin = 25.0f, tb = 32.0f, pb = 101325.0f;
    rt::real4 twb = 23.0f;
    const rt::real4 wout = PSYWTP(tb, twb, pb);
    rt::real4 zero = 9, w = 0, ql = 0, cap = 0, run = 0, cop = 0;
    CONVENTIONAL_AC(1, 0, tin, zero, tb, w, 2000.0f, 120.0f, COOLCM.ACFANW, 0, wout, 1000.0f * HVAPOR(tin), 0.05f,
                    ql, cap, run, cop);
    EXPECT_EQ(zero, 0.0f);
    EXPECT_GT(cap, 3000.0f);
    EXPECT_LT(cap, 7000.0f);
    EXPECT_GT(run, 0.2f);
    EXPECT_LT(run, 1.01f);
    EXPECT_GT(cop, 1.5f);
    EXPECT_LT(cop, 4.5f);
    EXPECT_GT(ql, 0.0f);
    // Indoor relative humidity between 30 and 80 %.
    const rt::real4 rh = w / PSYWTR(tin, 1.0f, pb);
    EXPECT_GT(rh, 0.3f);
    EXPECT_LT(rh, 0.8f);
    // A heat pump of kind 1 has fixed capacity and COP factors.
    CONVENTIONAL_AC(1, 0, tin, zero, tb, w, 2000.0f, 120.0f, COOLCM.ACFANW, 1, wout, 1000.0f * HVAPOR(tin), 0.05f,
                    ql, cap, run, cop);
    EXPECT_FLOAT_EQ(cap, 1.06396f * COOLCM.ACCAPF);
    EXPECT_FLOAT_EQ(cop, 1.17355f * 3.0f);
    // No air flow: the unit cannot be rated.
    COOLCM.ACFLOW = 0.0f;
    CONVENTIONAL_AC(1, 0, tin, zero, tb, w, 2000.0f, 120.0f, 0.0f, 0, wout, 1000.0f * HVAPOR(tin), 0.05f, ql, cap,
                    run, cop);
    EXPECT_LT(run, -233.0f);
}

TEST_F(CoolingEntry, AHouseWithoutVolumeOrSpreadStillGivesFiniteResults) {
    ASSERT_EQ(month1(), 0);
    // July of a house whose volume, air change and temperature spread are
    // all zero: every division of the month's balance has a defined result.
    for (int k = 1; k <= 31; ++k) AUDECM.BINHRS(k) = 1.0f / 31.0f;
    CALDAT.VolHse = 0.0f;
    CONDAT.SQDS(7) = 0.0f;
    PARM.TEMP(7) = 28.0f;
    PARM.WBTEMP(7) = 20.0f;
    CALDAT.HGRINT(1, 7) = 800.0f;
    rt::int32 st = -1;
    COOLOD(0, 7, st);
    EXPECT_EQ(st, 0);
    for (const auto* a : {&COOLCM.ACSCL, &COOLCM.ACLCL, &COOLCM.ACACE, &COOLCM.ACRH})
        EXPECT_TRUE(std::isfinite((*a)(7)));
    for (int k : {15, 16, 20}) EXPECT_TRUE(std::isfinite(PARM.BINVAR(k))) << k;
}

// The unit of the bins below: a heat pump of kind 1 (capacity 1.06396 x
// 7000 W, fixed), rated and operating flow 350 L/s, rated SHR 0.75, fan
// 300 W in the coil stream, rated COP 3.
void heat_pump_of_7kw() {
    auto& C = COOLCM;
    C.ACCAPF = 7000.0f;
    C.ACSHR = 0.75f;
    C.ACFLOW = 350.0f;
    C.ACRFLW = 350.0f;
    C.ACFANW = 300.0f;
    C.ACFANL = 1;
    C.ACRCOP = 3.0f;
}

// The indoor humidity of a bin is the root of the moisture balance: gain
// Glat / HFG + (Wout - W) MX against the coil's removal R (W - W2) rho V,
// with the one latent heat HFG (2.45e6 here) of the latent load QL = MX
// (Wout - W) HFG + Glat, which is then HFG times the water removed.
// Worked by hand (double precision) for a heat pump of kind 1 (capacity
// 1.06396 x 7000 W, fixed), rated and operating flow 350 L/s, rated SHR
// 0.75 (bypass factor 0.099154), fan 300 W in the coil stream, indoors
// 24 degC, outdoor humidity 0.0095.
//  - A light bin: QS 800 W, Glat 2 W, MX 0.001 kg/s.  The proportional step
//    overshoots and swings wider every pass (0.005433, 0.006211, 0.005542
//    at passes 29 to 31); the balance lies at W = 0.0055868, where
//    QL = 0.001 x (0.0095 - W) x 2.45e6 + 2 = 11.587 W and the running
//    fraction R = 0.14122.
//  - A busier bin: QS 500 W, Glat 100 W, MX 0.05 kg/s, Wout 0.012.  The
//    steps converge but stop on their third minimum step; the balance is
//    at W = 0.0104262, QL = 292.80 W, R = 0.13825.  (The internal gain's
//    water taken at 2.256e6 J/kg put it at 0.0104903 with QL 284.93 W, 3 %
//    below the 2.45e6 x 1.1981e-4 = 293.53 W the coil removed there.)
TEST_F(Cooling, MoistureBalanceOfABinIsItsRoot) {
    heat_pump_of_7kw();
    const struct {
        rt::real4 qs, glat, wout, mx;
        double w, ql, run;
    } bins[] = {{800.0f, 2.0f, 0.0095f, 0.001f, 0.0055868, 11.587, 0.14122},
                {500.0f, 100.0f, 0.012f, 0.05f, 0.0104262, 292.80, 0.13825}};
    for (const auto& b : bins) {
        SCOPED_TRACE(b.qs);
        rt::real4 zero = 9, w = 0, ql = 0, cap = 0, run = 0, cop = 0;
        CONVENTIONAL_AC(1, 0, 24.0f, zero, 26.0f, w, b.qs, b.glat, 300.0f, 1, b.wout, 2.45e6f, b.mx, ql, cap, run,
                        cop);
        EXPECT_NEAR(w, b.w, 2e-6);
        EXPECT_NEAR(ql, b.ql, 0.05);
        EXPECT_NEAR(run, b.run, 1e-4);
        EXPECT_FLOAT_EQ(cap, 1.06396f * 7000.0f);
    }
}

// A dry climate: outdoor air of 0.003 with MX 0.05 kg/s and Glat 100 W
// balance at W0 = 0.003 + 100 / 2.45e6 / 0.05 = 0.0038163 with no coil
// removal.  The unit of the bins above has a dry coil below W = 0.005409,
// so that is where the indoor air ends: the steps down from 50 % (0.00929)
// reach a dry pass at 0.00529, which is still above the balance (it gains
// no moisture); the latent load is then 0 and the running fraction that of
// the sensible load alone: x = 800 / (7447.72 - 300) = 0.111924, R =
// 0.139389.
TEST_F(Cooling, ADryCoilEndsAtTheBalanceOfTheOutdoorAirAndTheGains) {
    heat_pump_of_7kw();
    rt::real4 zero = 9, w = 0, ql = -1, cap = 0, run = 0, cop = 0;
    CONVENTIONAL_AC(1, 0, 24.0f, zero, 26.0f, w, 800.0f, 100.0f, 300.0f, 1, 0.003f, 2.45e6f, 0.05f, ql, cap, run,
                    cop);
    EXPECT_NEAR(w, 0.0038163, 2e-6);
    EXPECT_EQ(ql, 0.0f);
    EXPECT_NEAR(run, 0.139389, 1e-5);
    EXPECT_FLOAT_EQ(cop, 1.17355f * 3.0f);
}

TEST_F(Cooling, OlderModelWetCoilBalancesTheMoistureBelowSaturation) {
    auto& C = COOLCM;
    C.ACBF = 0.00117119f;
    C.ACDHAD = 16456.3f;
    C.ACDHF = 658.454f;
    C.ACMDOT = 0.191145f;
    C.ACCAPF = 3016.0f;
    C.ACRCOP = 3.5f;
    rt::real4 zero = 9, wc = 0, w = 0, shr = 0, shr2 = 0, ql = 0, cap = 0, run = 0, cop = 0;
    OLD_CONVENTIONAL_AC(1, 0, 25.0f, zero, 30.0f, wc, w, shr, shr2, 1500.0f, 149.4375f, 125.9f, 0, 0.012f,
                        1000.0f * HVAPOR(25.0f), 0.05f, 0.014f, ql, cap, run, cop);
    EXPECT_NEAR(wc, 0.0086154f, 1e-6f);
    // The roots of the balance are 0.0363 (above saturation at 25 degC)
    // and 0.01083; the sensible heat ratio at the latter 0.834.
    EXPECT_NEAR(w, 0.010835f, 5e-5f);
    EXPECT_NEAR(shr, 0.834f, 0.01f);
    EXPECT_EQ(shr2, shr);
    EXPECT_NEAR(ql, 0.05f * (0.012f - w) * 1000.0f * HVAPOR(25.0f) + 149.4375f, 0.01f);
    EXPECT_GT(run, 0.0f);
    EXPECT_LE(run, 1.0f);
}

TEST_F(CoolingEntry, OlderModelDryCoilKeepsTheIndoorHumidity) {
    ASSERT_EQ(month1(), 0);
    rt::real4 zero = 9, wc = 0, w = 0, shr = 0, shr2 = 0, ql = 0, cap = 0, run = 0, cop = 0;
    OLD_CONVENTIONAL_AC(1, 0, 25.0f, zero, 30.0f, wc, w, shr, shr2, 1500.0f, 0.0f, 0.0f, 0, 0.002f, 2.5e6f, 0.05f,
                        0.002f, ql, cap, run, cop);
    EXPECT_GT(wc, 0.002f);
    EXPECT_FLOAT_EQ(w, 0.002f);
    EXPECT_FLOAT_EQ(shr, 1.0f);
    EXPECT_FLOAT_EQ(shr2, 1.0f);
    EXPECT_LE(run, 1.0f);
    EXPECT_NEAR(ql, 0.0f, 1e-3f);  // outdoor air as dry as inside, no latent gain
}

}  // namespace
