// Hand-worked cases of the balance's formulas that the other tests reach
// only loosely or not at all: the utilisation curves of every mass level,
// the exposed floor and the night shutters of the heat loss, the zones'
// heat-storage capacity, the balance temperature and available gains, the
// emission factors, the rating and the yearly energy of fuel-burning
// equipment.
#include "test_common.h"

#include <cmath>
#include <string>
#include <utility>

#include "balance_fixture.h"
#include "qor/calc.h"

namespace {
using namespace qor;
using baltest::BalanceTest;

TEST(UtilisationPins, EveryRowOfEveryMassLevel) {
    // X = 0.8 at a storage ratio inside each of the four intervals, so that
    // each of the fifteen rows is used; the curves summed by hand from
    // f(X) = (a + b (X + c)^d) / (1 + b (X + c)^(d + 1)).
    struct Case {
        int level;
        float y, fraction;
    } cases[] = {
        {1, 0.5f, 0.333873f}, {1, 1.8f, 0.407008f}, {1, 4.8f, 0.496981f}, {1, 8.0f, 0.574475f},
        {2, 0.5f, 0.368936f}, {2, 1.8f, 0.503607f}, {2, 4.8f, 0.610906f}, {2, 8.0f, 0.670372f},
        {3, 0.5f, 0.387473f}, {3, 1.8f, 0.546168f}, {3, 4.8f, 0.649572f}, {3, 8.0f, 0.692400f},
    };
    for (const auto& c : cases) {
        float f = -1;
        GAINUT(0.8f, c.y, c.level, f);
        EXPECT_NEAR(f, c.fraction, 2e-5f) << "level " << c.level << " y " << c.y;
    }
    // Level 1 at X = 1.5: 0.397043 with little storage, 0.759631 with much.
    float f = 0;
    GAINUT(1.5f, 0.5f, 1, f);
    EXPECT_NEAR(f, 0.397043f, 2e-5f);
    GAINUT(1.5f, 8.0f, 1, f);
    EXPECT_NEAR(f, 0.759631f, 2e-5f);
}

using baltest::kOttawa;

class BalancePins : public BalanceTest {
protected:
    void SetUp() override {
        BalanceTest::SetUp();
        boot_with_weather();
        fill_house();
        ASSERT_EQ(load_station(kOttawa), 0);
    }
};

TEST_F(BalancePins, ExposedFloorGetsHalfAnRsiMore) {
    // 20 m2 at RSI 2.0: U = 20 / (2.0 + 0.5) = 8 W/K.
    CALDAT.ARNET(4) = CALDAT.AREA(4) = 20.0f;
    CALDAT.RVALUE(4) = 2.0f;
    run();
    ASSERT_EQ(RAWDAT.GENDES(13), 1);
    for (int m : {1, 4, 7}) {
        SCOPED_TRACE(m);
        EXPECT_NEAR(CALDAT.Q(m, 4), 8.0f * (RAWDAT.TMAIN - PARM.TMEAN(m)), 1e-3f);
    }
    float total = 0;
    for (int m = 1; m <= 12; ++m) total += CALDAT.Q(m, 4) * CONDAT.D(m);
    EXPECT_NEAR(CALDAT.QCOMP(4), total, 1e-3f * std::fabs(total));
}

TEST_F(BalancePins, NightShuttersAddTheirResistanceOutsideDaylight) {
    // The south window: 10 m2 at RSI 0.5, shutters of RSI 1.0 closed for
    // the part (pi - H1) / pi of the day.
    CALDAT.SHUTR(1) = 1.0f;
    run();
    ASSERT_EQ(RAWDAT.GENDES(13), 1);
    const float pi = 3.14159265f;
    for (int m : {1, 6, 12}) {
        SCOPED_TRACE(m);
        const float h1 = PARM.H1(m);
        ASSERT_GT(h1, 0.5f);
        ASSERT_LT(h1, pi - 0.5f);
        const float u = 10.0f * (h1 / 0.5f + (pi - h1) / 1.5f) / pi;
        EXPECT_NEAR(CALDAT.Q(m, 18), u * (RAWDAT.TMAIN - PARM.TMEAN(m)), 2e-3f);
    }
    // January at Ottawa: short days, so the shutters save much.
    const float h1 = PARM.H1(1);
    EXPECT_LT(CALDAT.Q(1, 18), 20.0f * (RAWDAT.TMAIN - PARM.TMEAN(1)) * (h1 / pi + 0.5f));
}

TEST_F(BalancePins, CeilingWithoutAtticTakesTheRoofsSolarInput) {
    // No attic: the ceiling's 100 / 7 W/K lose to the month less the sun
    // on the roof, absorptance x 0.339615 x the month's radiation.
    run();
    ASSERT_EQ(RAWDAT.GENDES(13), 1);
    const float u = 100.0f / 7.0f, a = RAWDAT.ATTREL(7);
    ASSERT_GT(a, 0.1f);
    for (int m : {1, 4, 7}) {
        SCOPED_TRACE(m);
        const float sun = a * 0.339615f * PARM.GLOBAL(m) * u;
        ASSERT_GT(sun, 1.0f);
        EXPECT_NEAR(CALDAT.Q(m, 1), u * (21.0f - PARM.TMEAN(m)) - sun, 1e-3f * u * 30.0f);
        EXPECT_NEAR(PARM.SCTCH1(18 + m), sun, 1e-4f * sun);
    }
    EXPECT_NEAR(PARM.DBGDAT(31), u * (22.0f - PARM.DHDBT), 1e-3f);
}

TEST_F(BalancePins, HeatStorageCapacityOfTheMainZoneAndTheBasement) {
    // Mass factor 60000 at 0.5 effective: c = 30000; 100 m3 of the 400 m3
    // are basement: main 30000 x 300 / 2.5 = 3.6e6, basement 1.2e6.
    CONDAT.C8AR(2) = 60000.0f;
    RAWDAT.GENDAT(2) = 60.0f;
    RAWDAT.GENDAT(3) = 40.0f;
    run();
    EXPECT_FLOAT_EQ(CALDAT.C8VAL, 60000.0f);
    EXPECT_NEAR(bal::g_run.cmain, 3.6e6f, 1.0f);
    EXPECT_NEAR(bal::g_run.cbsm, 1.2e6f, 1.0f);
}

TEST_F(BalancePins, BalanceTemperatureAndAvailableGains) {
    run();
    ASSERT_EQ(RAWDAT.GENDES(13), 1);
    int solar_months = 0, mild_months = 0;
    for (int m = 1; m <= 12; ++m) {
        SCOPED_TRACE(m);
        // The solar gain counts in the available gains only in a month
        // whose load the internal gains do not cover.
        const bool solar = CALDAT.THRMLD(m) > 0.0f && CALDAT.INTGN(m) < CALDAT.THRMLD(m) && CALDAT.TOTSG(m) > 0.0f;
        const float agr = 0.95f * CALDAT.HGRINT(1, m) + (solar ? CALDAT.TOTSG(m) * 11.5741f : 0.0f);
        EXPECT_NEAR(CALDAT.AGR(m), agr, 1e-3f * agr);
        EXPECT_NEAR(CALDAT.YUCON(1, m), CALDAT.F2WG(m) - CALDAT.AGR(m), 1e-3f * std::fabs(CALDAT.F2WG(m)) + 1e-3f);
        ASSERT_GT(CALDAT.YUCON(2, m), 0.001f);
        // A month without heating keeps the balance temperature of the
        // gains and losses; the heating model replaces it by the bins'.
        if (CALDAT.AUXHT(m) <= 0.1f) {
            EXPECT_NEAR(SUMMR1.OTHMON(9, m), CALDAT.YUCON(1, m) / CALDAT.YUCON(2, m), 1e-4f);
            ++mild_months;
        }
        if (solar) ++solar_months;
    }
    EXPECT_GE(solar_months, 5);
    EXPECT_GE(mild_months, 1);
    // December: where the line through the first loaded bin and the
    // coldest bin reaches no load.
    const int nb = AUDECM.NBINS;
    int k = 1;
    while (k < nb && PARM.HLR(k) <= 0.1f) ++k;
    ASSERT_GT(PARM.HLR(nb) - PARM.HLR(k), 0.1f);
    const float t = PARM.TOD(k) - (PARM.TOD(nb) - PARM.TOD(k)) * PARM.HLR(k) / (PARM.HLR(nb) - PARM.HLR(k));
    EXPECT_NEAR(SUMMR1.OTHMON(9, 12), t, 1e-3f);
}

// The summary's sums of emissions, rating and fuel-burning equipment.
class SummaryPins : public BalanceTest {};

TEST_F(SummaryPins, EmissionFactorsOfTheFossilFuels) {
    DIRWTH.NREGON = 12;
    RAWDAT.WTHREG = 1;
    RAWDAT.GENDAT(135) = 0;
    for (int f = 1; f <= 5; ++f) SUMMR1.FCVRT(f) = 1.0f;
    struct Case {
        int fuel;
        float gj, kg;
    } cases[] = {
        {2, 10.0f, 503.239f},   // natural gas, 50.3239 kg/GJ
        {3, 10.0f, 733.7052f},  // oil
        {4, 10.0f, 605.9478f},  // propane
        {5, 10.0f, 877.632f},   // wood
    };
    for (const auto& c : cases) {
        for (int f = 1; f <= 5; ++f) SUMMR1.FULCON(f, 5) = 0;
        SUMMR1.FULCON(c.fuel, 5) = c.gj * 1000.0f;
        GREENHOUSE_GAS(1);
        EXPECT_NEAR(RAWDAT.GENDAT(97 + c.fuel), c.kg, 0.01f) << c.fuel;
        EXPECT_NEAR(RAWDAT.GENDAT(103), c.kg, 0.01f) << c.fuel;
    }
}

TEST_F(SummaryPins, RatedHalfTheReferenceGivesNinety) {
    boot_with_log();
    // Reference 10000 + 5000 + 31536 = 46536 MJ; rated 23268 MJ of
    // electric heating: 100 - 20 x 0.5 = 90.
    SummaryWork w;
    w.tgtheat = 10000;
    w.tgtdhw = 5000;
    w.qhtelec = 23268;
    RAWDAT.GENDAT(135) = 0;
    summary_rated(w);
    EXPECT_FLOAT_EQ(RAWDAT.GENDAT(69), 23268.0f);
    EXPECT_FLOAT_EQ(RAWDAT.GENDAT(70), 46536.0f);
    EXPECT_NE(log_text().find(" RATING =   90.00  %"), std::string::npos);
}

// Ventilator ducts outside the heated space: the supply duct of 5 m at
// 150 mm, sealing class 1, type 1, insulation 1.0; the exhaust duct of
// 8 m at 200 mm, class 3, type 2, insulation 0.5; 50 L/s supplied.
using VentilatorDucts = BalanceTest;

TEST_F(VentilatorDucts, DuctLossAndOutletTemperatureByHand) {
    HRVDAT.VNTSUP = 50.0f;
    HRVDAT.REALDD(1, 1) = 5.0f;
    HRVDAT.REALDD(1, 2) = 150.0f;
    HRVDAT.REALDD(1, 3) = 1.0f;
    HRVDAT.INTDD(1, 2) = 1;
    HRVDAT.INTDD(1, 3) = 1;
    HRVDAT.REALDD(2, 1) = 8.0f;
    HRVDAT.REALDD(2, 2) = 200.0f;
    HRVDAT.REALDD(2, 3) = 0.5f;
    HRVDAT.INTDD(2, 2) = 2;
    HRVDAT.INTDD(2, 3) = 3;
    PARM.SCTCH5(1) = 5.0f;    // around the supply duct in January
    PARM.SCTCH5(13) = -5.0f;  // around the exhaust duct
    rt::real4 out = 0;
    // Exhaust duct: leakage 30 x 0.0000554815 x 200 x 8 = 2.663112 L/s,
    // velocity 47.336888 x 1273.24 / 200^2 = 1.506787 m/s, surface
    // coefficient 0.09 V + 1 / (1.222 x 0.5 + 0.237) = 1.314856.
    EXPECT_NEAR(DUCTHL(0, 1, 0.0f, out, 0), 1.314856f, 2e-6f);
    // Supply duct: leakage 0.124833 L/s, flow number 65.595755, UA
    // 1.840056 W/K: -20 degC air leaves at -19.18866 degC, having gained
    // 1.21002 x 0.124833 x (5 + 19.18866) + 1.840056 x (5 + 19.59433).
    EXPECT_NEAR(DUCTHL(1, 1, -20.0f, out, 0), 48.96435f, 2e-3f);
    EXPECT_NEAR(out, -19.18866f, 2e-4f);
    // Exhaust duct: flow number 17.333031, UA 6.609180 W/K; 21 degC air
    // leaves at 18.16359 degC; the leakage counts from the inlet.
    EXPECT_NEAR(DUCTHL(2, 1, 21.0f, out, 0), -246.24837f, 5e-3f);
    EXPECT_NEAR(out, 18.16359f, 2e-4f);
}

// The exhaust air change of the main heating appliance's burner, by
// heating kind h and equipment type t: 20 kW, 80 % efficient, 400 m3,
// flue 150 mm, so F = 20000 x (0.908 - 0.8) / 400 = 5.4.
using FurnaceExhaust = BalanceTest;

// The air-leakage model initialised for that house, with heating kind h,
// equipment type t and a flue of the given diameter (mm).
Aim2Record burner_house(int h, int t, float flue, rt::int32& st) {
    RAWDAT.SPDWSQ(1) = rt::int16(h);
    RAWDAT.RDI2 = rt::int16(t);
    RAWDAT.SPDWEF(4) = 80.0f;
    RAWDAT.AIM2R(7) = flue;
    RAWDAT.AIM2R(1) = 10.0f;
    RAWDAT.AIM2R(2) = 5.0f;
    RAWDAT.AIM2R(3) = 6.0f;
    RAWDAT.AIM2R(4) = 0.3f;
    RAWDAT.AIM2R(6) = 0.2f;
    for (int k = 1; k <= 4; ++k) RAWDAT.AIM2DES(k) = 3;
    CALDAT.VolHse = 400.0f;
    CALDAT.FLOEXN = 0.65f;
    CALDAT.FLOCOF = 0.02f;
    Aim2Record r;
    r.output = 20.0f;
    AIM2INIT(1, r, st);
    return r;
}

TEST_F(FurnaceExhaust, TermOfEachFurnaceKind) {
    struct Case {
        int h, t;
        float exhaust;
    } cases[] = {
        {1, 1, 0.0f},               // electric
        {2, 6, 0.0f},               // equipment type 6
        {2, 1, 0.0436321f},         // 1.61457e-6 F 150^1.7
        {4, 3, 0.0436321f},
        {2, 4, 6.40945e-8f},        // 1.28189e-6 x 20 / 400, no flue
        {3, 1, 0.0446554f},         // 2.72731e-6 F 150^1.6
        {3, 5, 5.7627e-8f},         // 1.15254e-6 x 20 / 400
        {5, 1, 0.1279825f},         // 7.81647e-6 F 150^1.6
    };
    for (const auto& c : cases) {
        rt::int32 st = -1;
        const Aim2Record r = burner_house(c.h, c.t, 150.0f, st);
        ASSERT_EQ(st, 0);
        EXPECT_NEAR(r.furn_exhaust, c.exhaust, 1e-5f * c.exhaust + 1e-12f) << c.h << " " << c.t;
    }
}

// A flue damper (kind 2 or 4 with type 3, kind 3 with a type above 1)
// narrows the flue while the burner is off: state 1 then has the
// coefficients of an open flue of 0.5 resp. 0.74162 of the diameter.
TEST_F(FurnaceExhaust, DamperNarrowsTheFlueWithTheBurnerOff) {
    auto coefficients = [](int h, int t, float flue, int state) {
        rt::int32 st = -1;
        const Aim2Record r = burner_house(h, t, flue, st);
        EXPECT_EQ(st, 0);
        return std::pair<float, float>(r.A2COEF(state, 1), r.A2COEF(state, 2));
    };
    struct Case {
        int h, t;
        float narrowed;
    } cases[] = {{2, 3, 75.0f}, {4, 3, 75.0f}, {3, 2, 111.243f}, {3, 3, 111.243f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.h) + " " + std::to_string(c.t));
        const auto off = coefficients(c.h, c.t, 150.0f, 1);
        const auto on = coefficients(c.h, c.t, 150.0f, 2);
        const auto open = coefficients(c.h, 1, c.narrowed, 2);
        const auto full = coefficients(c.h, 1, 150.0f, 2);
        EXPECT_NEAR(off.first, open.first, 1e-6f);
        EXPECT_NEAR(off.second, open.second, 1e-6f);
        EXPECT_NEAR(on.first, full.first, 1e-6f);
        EXPECT_GT(on.first, off.first);
    }
    // Without a damper both states see the whole flue.
    const auto a = coefficients(2, 2, 150.0f, 1), b = coefficients(2, 2, 150.0f, 2);
    EXPECT_FLOAT_EQ(a.first, b.first);
}

// A wood-fired tank: its flue loss is the net load's share (1 - EF) / EF;
// the flue factor 0.22 / EF of this kind only reaches the diagnostics.
using HotWaterPins = BalanceTest;

TEST_F(HotWaterPins, WoodFiredTankFlueLossFollowsItsEfficiency) {
    for (int m = 1; m <= 12; ++m) {
        RAWDAT.DHWMDAT(1, m) = 8.0f;
        RAWDAT.DHWMDAT(3, m) = 600.0f + 10.0f * float(m);
        RAWDAT.DHWMDAT(4, m) = 20.0f;
    }
    RAWDAT.DHWDAT(1) = 3.5f;
    RAWDAT.DHWDAT(2) = 55.0f;
    RAWDAT.NDHWTYP(1) = 2;
    RAWDAT.NDHWTYP(3) = 5;
    RAWDAT.DHWDAT(9) = 151.0f;
    RAWDAT.DHWDAT(11) = 0.6f;
    DHWCAL(-1);
    DHWCAL(1);
    // Standby 0.4 x 15.2543 / 0.6 = 10.16953 W/K over 31 days at
    // 0.93 x 55 - 20 K: 848.4661 MJ; flue 610 x 0.4 / 0.6 = 406.6667 MJ.
    EXPECT_NEAR(FUELC01.ECONMN(4, 1), 610.0f + 848.4661f + 406.6667f, 0.05f);
}

// The cold tail of a month is cut from the first bin lying wholly below
// the design temperature: mean 0, spread 10 (bins of 1 K from 15 down to
// -15); a bin whose middle is exactly half a bin below the design
// temperature is not yet below it.
using BinPins = BalanceTest;

TEST_F(BinPins, FirstBinWhollyBelowTheDesignTemperature) {
    NORBIN(-1, 0.0f);
    PARM.TEMP(1) = 0.0f;
    struct Case {
        float design;
        int first_cut;  // the first bin of the cold tail left out
    } cases[] = {
        {-9.5f, 29},   // -10 is not below -9.5 - 0.5: the first is -11 (bin 27)
        {-9.49f, 28},  // -10 is below -9.99 (bin 26)
        {-10.0f, 29},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.design);
        PARM.DHDBT = c.design;
        NORBIN(1, 10.0f);
        EXPECT_GT(AUDECM.BINHRS(c.first_cut - 1), 0.0f);
        EXPECT_EQ(AUDECM.BINHRS(c.first_cut), 0.0f);
        // As many warm bins are left out as cold ones.
        EXPECT_EQ(AUDECM.BINHRS(31 - c.first_cut + 1), 0.0f);
        EXPECT_GT(AUDECM.BINHRS(31 - c.first_cut + 2), 0.0f);
    }
}

}  // namespace
