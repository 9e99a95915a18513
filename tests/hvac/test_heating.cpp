// The month's heating load by bins and the heating equipment: furnaces,
// boilers, electric heat, heat pumps and dual-energy systems.
#include "test_common.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core_test.h"
#include "heat_pump_set_up.h"
#include "qor/hvac.h"

namespace {
using namespace qor;

class Heating : public coretest::CoreTest {
protected:
    // Four bins of equal weight at `t1`, t1 - step, ...; a month of 720 h
    // whose load is f2wg - uam * T in every bin and whose auxiliary heat is
    // `aux` (by default the bin sum, so the loads stand as they are).
    void bins(rt::real4 t1, rt::real4 step, rt::real4 f2wg, rt::real4 uam, rt::real4 aux = -1) {
        AUDECM.NBINS = 4;
        PARM.BINVAR(1) = step;
        PARM.BINVAR(4) = t1;
        for (int i = 1; i <= 4; ++i) {
            AUDECM.BINHRS(i) = 0.25f;
            AUDECM.CUMHRS(i) = 0.25f * rt::real4(4 - i);
            PARM.TOD(i) = t1 - rt::real4(i - 1) * step;
        }
        CALDAT.F2WG(1) = f2wg;
        uam_ = uam;
        rt::real4 q = 0;
        for (int i = 1; i <= 4; ++i) q += 0.25f * std::max(0.0f, f2wg - uam * PARM.TOD(i));
        CALDAT.AUXHT(1) = aux < 0 ? q : aux;
    }
    void furnace(int type, int sub, rt::real4 kw, rt::real4 eff, int backup) {
        RAWDAT.SPDWSQ(1) = rt::int16(type);
        RAWDAT.RDI2 = rt::int16(sub);
        RAWDAT.SPDWEF(4) = eff;
        HEATPM.FURNP = kw;
        HEATPM.HPBACKUP = rt::int16(backup);
    }
    void heat(int hp = 0) { SPACEHT(1, hp, 720.0f, uam_); }
    rt::real4 uam_ = 0;
};

TEST_F(Heating, BinLoadsOfExactly01WattCountAsNone) {
    bins(10, 5, 0.1f, 0.0f);
    PARM.BSMQHEAT(2) = 0.1f;
    rt::int32 nb = 0;
    rt::real4 q = -1;
    SHSINI(1, uam_, nb, q);
    EXPECT_EQ(nb, 4);
    EXPECT_EQ(q, 0.0f);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(PARM.HLR(i), 0.0f);
    EXPECT_EQ(PARM.BSMQHEAT(2), 0.0f);
}

TEST_F(Heating, BinLoadsAreScaledOrShiftedToTheMonthsAuxiliaryHeat) {
    rt::int32 nb = 0;
    rt::real4 q = 0;
    // Ratio 1.2: every bin scaled; the balance point where the line through
    // the first loaded bin and bin 4 reaches zero (20 degC).
    bins(10, 5, 2000, 100, 2100);
    SUMMR1.OTHMON(9, 1) = -5;
    SHSINI(1, uam_, nb, q);
    EXPECT_FLOAT_EQ(q, 1750.0f);  // the sum before the reconciliation
    const rt::real4 scaled[] = {1200, 1800, 2400, 3000};
    for (int i = 1; i <= 4; ++i) EXPECT_NEAR(PARM.HLR(i), scaled[i - 1], 0.05f);
    EXPECT_NEAR(SUMMR1.OTHMON(9, 1), 20.0f, 1e-3f);

    // Ratio 1.6 with two bins without load: the zero of the line moves to
    // a warmer bin, and the rest is spread over the colder hours.
    bins(30, 10, 1500, 100, 800);
    SHSINI(1, uam_, nb, q);
    EXPECT_FLOAT_EQ(q, 500.0f);
    const rt::real4 shifted[] = {0, 66.667f, 1066.667f, 2066.667f};
    for (int i = 1; i <= 4; ++i) EXPECT_NEAR(PARM.HLR(i), shifted[i - 1], 0.05f);

    // A search that runs out of bins scales the line shifted to zero at
    // bin 1 (ratio 2000 / 1125).
    bins(20, 10, 1500, 100, 2000);
    SHSINI(1, uam_, nb, q);
    const rt::real4 r = 2000.0f / 1125.0f;
    const rt::real4 fallback[] = {0, 1000 * r, 2000 * r, 3000 * r};
    for (int i = 1; i <= 4; ++i) EXPECT_NEAR(PARM.HLR(i), fallback[i - 1], 0.1f);
}

TEST_F(Heating, BasementHeatIsAddedInEveryBinOrOnlyWhereTheHouseNeedsHeat) {
    for (int rule : {1, 2}) {
        SCOPED_TRACE(rule);
        bins(30, 10, 1500, 100);
        RAWDAT.GENDES(22) = rt::int16(rule);
        for (int i = 1; i <= 4; ++i) PARM.BSMQHEAT(i) = 200;
        PARM.SCTCH6.fill(0);
        rt::int32 nb = 0;
        rt::real4 q = 0;
        SHSINI(1, uam_, nb, q);
        EXPECT_FLOAT_EQ(PARM.HLR(1), rule == 1 ? 200.0f : 0.0f);
        EXPECT_FLOAT_EQ(PARM.SCTCH6(1), rule == 1 ? 200.0f : 0.0f);
        EXPECT_FLOAT_EQ(PARM.HLR(4), 1700.0f);
        EXPECT_FLOAT_EQ(q, rule == 1 ? 0.25f * (200 + 200 + 700 + 1700) : 0.25f * (700 + 1700));
    }
}

TEST_F(Heating, FurnaceAndElectricHeatByBins) {
    // Gas furnace of 3 kW at 80 %, loads 1000..2500 W: the part-load pair
    // (1.008, 0.0166) of type 2 below subtype 4.
    bins(10, 5, 2000, 100);
    furnace(2, 1, 3.0f, 80.0f, 2);
    heat();
    EXPECT_NEAR(HEATPM.FURNEN(1), 1606.96f, 0.05f);
    EXPECT_NEAR(HEATPM.ESPHR(1), 1750.0f * 0.72f, 0.01f);
    EXPECT_FLOAT_EQ(PARM.BINVAR(13), 0.0f);
    EXPECT_NEAR(PARM.FURNLF(4), 2500.0f / 3000.0f, 1e-5f);
    EXPECT_EQ(HEATPM.MONFLG(1), 0);
    EXPECT_FLOAT_EQ(HEATPM.TODXCD(1), -99.9f);
    EXPECT_EQ(PARM.OPMODE(1), 1);

    // Subtype 4: no part-load loss.
    RAWDAT.RDI2 = 4;
    heat();
    EXPECT_NEAR(HEATPM.FURNEN(1), 1750.0f / 0.8f * 0.72f, 0.05f);

    // Electric heat: every served bin counts as running; no part-load loss.
    furnace(1, 1, 3.0f, 100.0f, 1);
    heat();
    EXPECT_NEAR(HEATPM.FURNEN(1), 1750.0f * 0.72f, 0.01f);
    EXPECT_FLOAT_EQ(PARM.BINVAR(13), 1.0f);

    // A capacity below the loads of bins 3 and 4: flagged from bin 3, and
    // only what the system delivers is counted.
    furnace(1, 1, 1.8f, 100.0f, 1);
    heat();
    EXPECT_EQ(HEATPM.MONFLG(1), 3);
    EXPECT_FLOAT_EQ(HEATPM.TODXCD(1), 0.0f);
    EXPECT_NEAR(HEATPM.FURNEN(1), 0.25f * (1000 + 1500 + 1800 + 1800) * 0.72f, 0.01f);
    // What it cannot deliver: 200 and 700 W over a quarter of 720 h each,
    // 162 kWh, the load less the energy delivered.
    EXPECT_NEAR(heating_shortfall(1), 0.25f * (200 + 700) * 0.72f, 0.01f);
    EXPECT_NEAR(heating_shortfall(13), 162.0f, 0.01f);
    EXPECT_NEAR(HEATPM.ESPHR(1) - HEATPM.FURNEN(1), heating_shortfall(1), 0.01f);
    EXPECT_EQ(heating_shortfall(2), 0.0f);

    // Unmet only in bin NB: no flag, but 300 W short over 180 h, 54 kWh.
    furnace(1, 1, 2.2f, 100.0f, 1);
    heat();
    EXPECT_EQ(HEATPM.MONFLG(1), 0);
    EXPECT_FLOAT_EQ(HEATPM.TODXCD(1), -99.9f);
    EXPECT_NEAR(heating_shortfall(1), 54.0f, 0.01f);

    // A gas furnace of 2 kW: bin 4 is 500 W short, 90 kWh; a run that
    // starts clears the months.
    furnace(2, 1, 2.0f, 80.0f, 2);
    heat();
    EXPECT_NEAR(heating_shortfall(1), 90.0f, 0.01f);
    clear_heating_shortfall();
    EXPECT_EQ(heating_shortfall(13), 0.0f);
    // A system that meets the load leaves nothing short.
    furnace(2, 1, 3.0f, 80.0f, 2);
    heat();
    EXPECT_EQ(heating_shortfall(1), 0.0f);
}

// The furnace fan's heat, when it is in the air stream (fan modes 1 and
// 3), is part of what the system supplies.  Loads 1000..2500 W, a 2 kW
// furnace and a 200 W fan: bin 4 is 2500 - 2200 = 300 W short over 180 h,
// 54 kWh, for the fuel-fired and the electric furnace alike; a fan whose
// heat is not in the stream (mode 2) leaves 500 W short, 90 kWh.
TEST_F(Heating, TheFurnaceFansHeatCountsInWhatIsSupplied) {
    const struct {
        int type, backup, fan_mode;
        float eff, kwh;
    } cases[] = {{2, 2, 1, 80, 54}, {1, 1, 1, 100, 54}, {2, 2, 3, 80, 54}, {2, 2, 2, 80, 90}, {1, 1, 2, 100, 90}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.type * 10 + k.fan_mode);
        bins(10, 5, 2000, 100);
        furnace(k.type, 1, 2.0f, k.eff, k.backup);
        HEATPM.FANMODE = rt::int16(k.fan_mode);
        HEATPM.QFFAN = 200.0f;
        RAWDAT.GENDAT(121) = 0.0f;
        clear_heating_shortfall();
        heat();
        EXPECT_NEAR(heating_shortfall(1), k.kwh, 0.01f);
    }
}

TEST_F(Heating, FuelFiredLoadFactorAbove09999UsesTheFullInput) {
    bins(10, 5, 3000, 0);  // 3000 W in every bin
    furnace(2, 1, 3.0f, 100.0f, 2);
    heat();
    // y = 3000 / 3000.00001 > 0.9999: the full input, not (B + y) / A.
    EXPECT_NEAR(HEATPM.FURNEN(1), 3000.0f * 0.72f, 0.01f);
}

TEST_F(Heating, SupplementaryHeatersNeverTakeTheBasementShare) {
    bins(10, 5, 2000, 100);
    furnace(1, 1, 5.0f, 100.0f, 1);
    PARM.SUPCAL(1) = 400;
    RAWDAT.SCHEDULE(4, 1) = 50;  // 200 W this month
    PARM.SCTCH6.fill(0);
    PARM.SCTCH6(1) = 1000;  // bin 1 all basement heat
    heat();
    EXPECT_NEAR(PARM.SUPCAL(17), 0.25f * 3 * 200, 1e-3f);
    EXPECT_NEAR(HEATPM.FURNEN(1), (1750.0f - 150.0f) * 0.72f, 0.01f);
}

// A heat pump on a ground source at 0 degC: its capacity and COP are the
// curves' constant terms in every bin.
class HeatPump : public Heating {
protected:
    void SetUp() override {
        Heating::SetUp();
        hvactest::ground_heat_pump_at_zero();
        cap = 4000.0f * 0.766836f;
        pwr = cap / (3.0f * 0.846394f);
    }
    rt::real4 cap = 0, pwr = 0;
};

TEST_F(HeatPump, PartLoadRatioOfExactlyOneIsTheBalancePoint) {
    // One bin carrying the whole month, its load exactly the capacity.
    bins(10, 5, cap, 0.0f);
    for (int i = 2; i <= 4; ++i) AUDECM.BINHRS(i) = 0.0f;
    AUDECM.BINHRS(1) = 1.0f;
    CALDAT.AUXHT(1) = cap;
    furnace(1, 1, 5.0f, 100.0f, 1);
    HEATPM.HPCUTTYPE = 3;  // no cut-off
    heat(1);
    ASSERT_EQ(PARM.HLR(1), cap);
    EXPECT_EQ(HEATPM.MONFLG(1), 2);
    EXPECT_FLOAT_EQ(HEATPM.TODXCD(1), 10.0f);
    EXPECT_EQ(HEATPM.HPMPEN(1), 0.0f);  // the heat pump served no bin
}

TEST_F(HeatPump, WithoutBackUpTheBinsAfterTheCutOffGetNoHeat) {
    // Loads 2900 W (below capacity) in bin 1, then 3200, 3500, 3800 W; the
    // cut-off at 0 degC is bin 3.
    bins(10, 5, 3500, 60.0f);
    furnace(1, 1, 5.0f, 100.0f, 0);
    HEATPM.HPCUTTYPE = 2;
    HEATPM.HPCUTT = 0.0f;
    heat(1);
    const rt::real4 plr = 2900.0f / (cap + 0.00001f);
    const rt::real4 plf = 1.0f - 0.17f * (1.0f - plr);
    const rt::real4 expect = 0.25f * (plr * pwr / plf + pwr + pwr) * 0.72f;
    EXPECT_NEAR(HEATPM.HPMPEN(1), expect, 0.01f);
    EXPECT_EQ(HEATPM.FURNEN(1), 0.0f);
    EXPECT_FLOAT_EQ(PARM.SHSLF(2), 1.0f);
    EXPECT_FLOAT_EQ(PARM.SHSLF(3), 1.0f);
    EXPECT_FLOAT_EQ(PARM.SHSLF(4), 0.0f);
    EXPECT_EQ(HEATPM.MONFLG(1), 3);  // flagged from the balance bin
    EXPECT_FLOAT_EQ(HEATPM.TODXCD(1), 5.0f);
    EXPECT_NEAR(PARM.BINVAR(13), 0.75f, 1e-6f);
}

TEST_F(HeatPump, DiagnosticsLogShowsThePassesOfMonth1) {
    boot_with_log();
    bins(10, 5, 3500, 60.0f);
    furnace(1, 1, 5.0f, 100.0f, 1);
    HEATPM.HPCUTTYPE = 2;
    HEATPM.HPCUTT = 0.0f;
    heat(1);
    const rt::real4 with_log = HEATPM.HPMPEN(1);
    const std::string log = log_text();
    for (const char* label : {" SpaceHTini", " HP", " CUT-OFF POINT SET AT", " FALLS THU OPS ABOVE BAL PT. i=",
                              " ELECTRIC BACK-UP HEATING.. BAL,CUT", " ELECTRIC HEAT BELOW CUT-OFF.. CUT,NBINS= "})
        EXPECT_NE(log.find(label), std::string::npos) << label;
    DEVICE.LSWTCH(10) = 0;
    heat(1);
    EXPECT_EQ(HEATPM.HPMPEN(1), with_log);
}

TEST_F(HeatPump, GasAssistedOutdoorUnitTakesOverWhenTheHeatPumpHasNoCapacity) {
    bins(10, 5, 5000, 0.0f);  // 5000 W in every bin
    furnace(2, 1, 5.0f, 90.0f, 2);
    HEATPM.HPMODEL = 2;
    HEATPM.HPcap = 0.0f;  // no heat-pump stage: even without a cut-off the gas stage runs
    HEATPM.HPCUTTYPE = 3;
    HEATPM.GAUCAP = 10.0f;
    HEATPM.GAUEFF = 0.9f;
    HEATPM.GAUELEC = 0.5f;
    heat(1);
    // Source at 0 degC: the unit's capacity 0.995 of 10 kW, its input at
    // full output that over 0.9 x 0.9962.
    const rt::real4 capg = 10000.0f * 0.995f, plr = 5000.0f / capg;
    const rt::real4 plf = std::sqrt(plr + 1.1261f) * 0.3831f + 0.40653f;
    const rt::real4 e = plr * capg / (0.9f * 0.9962f) / plf;  // W over the month
    const rt::real4 esh = 0.5f * 0.9f / 10.0f;
    EXPECT_NEAR(HEATPM.HPMPEN(1), esh * e * 0.72f, 0.05f);
    EXPECT_NEAR(HEATPM.FURNEN(1), (1.0f - esh) * e * 0.72f, 0.5f);
    EXPECT_NEAR(PARM.SHSLF(4), plr, 1e-5f);
    EXPECT_NEAR(PARM.BINVAR(13), 1.0f, 1e-6f);
}

TEST_F(HeatPump, ElectricBackUpFromTheBalancePointWithCutOffAtIt) {
    bins(10, 5, 3500, 60.0f);  // 2900, 3200, 3500, 3800 W
    furnace(1, 1, 5.0f, 100.0f, 1);
    HEATPM.HPCUTTYPE = 1;
    HEATPM.HPOFFW = 20.0f;
    heat(1);
    // The heat pump in bin 1 only; electric heat for bins 2 to 4.
    EXPECT_NEAR(HEATPM.FURNEN(1), 0.25f * (3200 + 3500 + 3800) * 0.72f, 0.02f);
    EXPECT_EQ(HEATPM.MONFLG(1), 2);
    EXPECT_FLOAT_EQ(HEATPM.TODXCD(1), 5.0f);
    EXPECT_NEAR(PARM.BINVAR(13), 1.0f, 1e-6f);
    // The compressor runs 2900 / 3067.344 = 0.945444 of bin 1 and none of
    // bins 2 to 4 (electric heat): off 1 - 0.25 x 0.945444 = 0.763639 of
    // the month, 20 W x 0.72 x 0.763639 = 10.9964 kWh.
    EXPECT_NEAR(PARM.BINVAR(14), 10.9964f, 2e-3f);
}

// The off-cycle (crankcase) power is drawn whenever the compressor is off,
// also between its cycles at part load.  Loads 100, 400, 700 and 1000 W in
// four bins of a quarter of the month each, all met by the heat pump of
// 3067.344 W (no cut-off): it runs 0.25 x (100 + 400 + 700 + 1000) /
// 3067.344 = 0.179309 of the month, and 60 W off-cycle power over the other
// 0.820691 of 720 h is 35.4538 kWh.
TEST_F(HeatPump, OffCyclePowerIsDrawnWhileTheCompressorIsOff) {
    bins(15, 5, 1000, 60.0f);
    furnace(1, 1, 5.0f, 100.0f, 1);
    HEATPM.HPCUTTYPE = 3;
    HEATPM.HPOFFW = 60.0f;
    heat(1);
    for (int i = 1; i <= 4; ++i) ASSERT_NEAR(PARM.HLR(i), 100.0f + 300.0f * rt::real4(i - 1), 1e-3f) << i;
    EXPECT_EQ(HEATPM.FURNEN(1), 0.0f);
    EXPECT_NEAR(PARM.BINVAR(13), 1.0f, 1e-6f) << "the bins the heat pump served";
    EXPECT_NEAR(PARM.BINVAR(14), 35.4538f, 2e-3f);
    // Loads above its capacity in every bin and no back-up: it runs at
    // full output all month, with no off-cycle time.
    bins(0, 1, 4 * cap, 0.0f);
    HEATPM.HPBACKUP = 0;
    heat(1);
    EXPECT_NEAR(PARM.BINVAR(14), 0.0f, 1e-4f);
}

TEST_F(HeatPump, FuelBackUpSharesTheHourBetweenTheBalancePointAndTheCutOff) {
    bins(10, 5, 3500, 60.0f);
    furnace(2, 4, 10.0f, 100.0f, 2);  // no part-load loss: A = 1, B = 0
    HEATPM.HPCUTTYPE = 2;
    HEATPM.HPCUTT = -20.0f;  // below every bin: the cut-off is bin 4
    heat(1);
    // Bin 2: the heat pump's run fraction x from the quadratic.
    const rt::real4 l = 3200.0f, a = 0.83f * cap / l, b = 10000.0f / l;
    const rt::real4 qa = 0.17f * b, qb = a - 1.17f * b + 0.17f, qc = b - 1.0f;
    const rt::real4 x = (-qb - std::sqrt(qb * qb - 4 * qa * qc)) / (2 * qa);
    EXPECT_NEAR(PARM.SHSLF(2), x, 1e-4f);
    EXPECT_NEAR(PARM.FURNLF(2), 1.0f - x, 1e-4f);
    // The delivered heat adds up to the load.
    const rt::real4 plf = 0.83f / (1.0f - 0.17f * x);
    EXPECT_NEAR(x * plf * cap + (1.0f - x) * 10000.0f, l, 0.5f);
    EXPECT_EQ(HEATPM.MONFLG(1), 2);
}

// A heat pump (3067.3 W in every bin) with a fuel-fired back-up of 100 W
// and a 200 W fan in the air stream, no cut-off; loads 2900, 3200, 3500,
// 3800 W.  The heat pump and the fan meet bins 1 and 2; bin 3 is past the
// balance point, where the hour's split between the heat pump and the
// back-up leaves the heat pump no share: the back-up (and the fan) heat
// alone from there, and each bin is short once of what they supply: 3500
// - 300 and 3800 - 300 W over 180 h, 1206 kWh.  (Counted once more against
// both stages together, bin 3 would add 3300 - 3167.3 W, 23.9 kWh.)
TEST_F(HeatPump, WhatTheHeatPumpAndItsBackUpCannotSupplyIsCountedOnce) {
    bins(10, 5, 3500, 60.0f);
    furnace(2, 4, 0.1f, 100.0f, 2);
    HEATPM.FANMODE = 1;
    HEATPM.QFFAN = 200.0f;
    RAWDAT.GENDAT(121) = 0.0f;
    HEATPM.HPCUTTYPE = 3;
    clear_heating_shortfall();
    heat(1);
    EXPECT_FLOAT_EQ(PARM.SHSLF(3), 1.0f);
    EXPECT_NEAR(heating_shortfall(1), 0.18f * (3200 + 3500), 0.01f);
    // A back-up of 10 kW supplies it all.
    furnace(2, 4, 10.0f, 100.0f, 2);
    clear_heating_shortfall();
    heat(1);
    EXPECT_EQ(heating_shortfall(1), 0.0f);
}

TEST_F(Heating, DualEnergyElectricAboveTheCutOffAndFuelBelow) {
    // The system of 10 kW, fan 300 W counted as heat: a load of 5150 W
    // gives y = 0.5, the electric side draws 5000 W and the fan 150 W.
    bins(10, 5, 5150, 0.0f);
    furnace(2, 1, 10.0f, 80.0f, 2);
    HEATPM.QFFAN = 300.0f;
    HEATPM.FANMODE = 1;
    RAWDAT.GENDAT(121) = 50.0f;  // not part of the dual-energy system's fan
    RAWDAT.GENDES(163) = 1;
    RAWDAT.GENDAT(143) = -2.0f;  // cut-off: bin 4 (-5 degC)
    heat(1);
    EXPECT_EQ(HEATPM.HPCUTTYPE, 2);
    EXPECT_FLOAT_EQ(HEATPM.HPCUTT, -2.0f);
    EXPECT_NEAR(PARM.SHSLF(1), 0.5f, 1e-6f);
    EXPECT_NEAR(HEATPM.HPMPEN(1), 0.75f * 5000.0f * 0.72f, 0.01f);
    EXPECT_NEAR(PARM.BINVAR(12), 150.0f * 0.72f, 1e-3f);
    // Bin 4 on fuel: (B + y) / A of the input.
    EXPECT_NEAR(HEATPM.FURNEN(1), 0.25f * (0.0166f + 0.5f) * 12500.0f / 1.008f * 0.72f, 0.01f);
    EXPECT_FLOAT_EQ(PARM.BINVAR(13), 0.0f);

    // A cut-off above every bin: the whole month on fuel.
    RAWDAT.GENDAT(143) = 20.0f;
    heat(1);
    EXPECT_EQ(HEATPM.HPMPEN(1), 0.0f);
}

TEST_F(Heating, SecondDualEnergyModelRunsTheElectricSideAsAHeatPump) {
    bins(10, 5, 5150, 0.0f);
    furnace(2, 4, 10.0f, 80.0f, 2);
    HEATPM.HPcap = 3.0f;
    RAWDAT.GENDAT(143) = -2.0f;
    OBI_ENERGY(1, 0, 720.0f, uam_);
    EXPECT_FLOAT_EQ(HEATPM.HPcap, HEATPM.FURNP);
    // No balance point (5150 < 10000): electric at part load above the
    // cut-off, COP 1 and no degradation; the fuel side from bin 4.
    EXPECT_NEAR(HEATPM.HPMPEN(1), 0.75f * 5150.0f * 0.72f, 0.05f);
    EXPECT_NEAR(HEATPM.FURNEN(1), 0.25f * 5150.0f / 0.8f * 0.72f, 0.05f);
    EXPECT_NEAR(PARM.BINVAR(13), 0.75f, 1e-6f);
}

}  // namespace
