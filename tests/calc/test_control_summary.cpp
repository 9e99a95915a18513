// The annual summary: targets and credits, the rated consumption, the fuel
// consumption, the fuel costs and the emissions, each pinned with a case
// worked out by hand.
#include "test_common.h"

#include <cmath>

#include "control_support.h"

namespace {
using namespace calctest;
using qor::FUELC01;
using qor::FUELC02;
using qor::RAWDAT;
using qor::SUMMR1;

class Summary : public ControlTest {
protected:
    qor::SummaryWork w;
    // A library of one fuel per source: fixed charge, included quantity,
    // and one rate block to the end.
    void library(int gas_unit = 1) {
        auto& F = FUELC01;
        F.NUMFUEL = 5;
        F.NMAXFUEL = 80;
        for (int e = 1; e <= 5; ++e) {
            F.FUELTYP(e) = e;
            F.FUELUNT(e) = e == 2 ? gas_unit : 1;
            for (int j = 1; j <= 10; ++j) F.FUELDAT(e, j) = 0;
            F.FUELDAT(e, 3) = 99999;
            F.FUELDAT(e, 4) = 1;
            FUELC02.FUELNAM(e) = "LIB" + std::to_string(e);
        }
        F.FCFLdd = F.FRSet = F.FCCalc = 1;
        F.NUMDEV = 7;
        for (int d = 5; d <= 7; ++d) F.DEVFT(d) = 1;
    }
};

TEST_F(Summary, HeatingTargetFromDegreeDaysAndVolume) {
    qor::PARM.DEGDAY = 4000;
    qor::PARM.DGT = 10;
    RAWDAT.HSEVOL = 500;
    RAWDAT.SPDWSQ(1) = 2;
    qor::summary_targets(w);
    // 49 x 4000/6000 x (40 + 500/2.5) = 7840 kWh; gas 4.5 MJ per kWh.
    EXPECT_NEAR(w.httgt, 7840.0f, 0.01f);
    EXPECT_NEAR(SUMMR1.SPCTGT, 35280.0f, 0.1f);
    EXPECT_NEAR(w.tgtheat, 28224.0f, 0.1f);
    EXPECT_NEAR(w.tgtdhw, 19405.152f * 45.0f / 45.5f, 0.1f);

    struct Case {
        int fuel;
        float furnace, heatpump, fuelf;
    } cases[] = {{1, 0, 0, 3.6f}, {3, 0, 0, 4.5f}, {4, 0, 0, 4.5f}, {5, 0, 0, 4.8f}, {2, 100, 200, 3.6f}};
    for (auto c : cases) {
        RAWDAT.SPDWSQ(1) = rt::int16(c.fuel);
        qor::HEATPM.FURNEN(13) = c.furnace;
        qor::HEATPM.HPMPEN(13) = c.heatpump;
        qor::summary_targets(w);
        EXPECT_FLOAT_EQ(w.fuelf, c.fuelf) << "fuel " << c.fuel;
    }
    // Multi-unit: envelope / volume 0.5 gives 0.775, 0.95 gives 1.
    RAWDAT.GENDES(1) = 3;
    qor::CALDAT.Sarea = 250;
    qor::summary_targets(w);
    EXPECT_NEAR(w.rmulti, 0.775f, 1e-6f);
    qor::CALDAT.Sarea = 475;
    qor::summary_targets(w);
    EXPECT_FLOAT_EQ(w.rmulti, 1.0f);
    // The revised formula of mode 6.
    RAWDAT.GENDES(87) = 6;
    qor::summary_targets(w);
    EXPECT_NEAR(w.httgt, 57.0f * 4000 / 6000 * (30 + 200), 0.01f);
}

TEST_F(Summary, NewTargetFlagFileIsReadOnceAndChangesTheFuelFactor) {
    write_file(home.path / "NewTarget.Qor", "\n");
    RAWDAT.SPDWSQ(1) = 3;
    qor::summary_targets(w);
    EXPECT_NEAR(w.fuelf, 4.3373494f, 1e-6f);
    EXPECT_EQ(boxes(), 1);
    RAWDAT.SPDWSQ(1) = 2;
    fs::remove(home.path / "NewTarget.Qor");
    qor::summary_targets(w);
    EXPECT_FLOAT_EQ(w.fuelf, 4.0f) << "the flag stays for the process";
    EXPECT_EQ(boxes(), 1);
}

TEST_F(Summary, LightingAndOtherCredits) {
    auto& G = RAWDAT.GENDES;
    G(49) = 1;
    G(50) = 1;
    G(54) = 1;
    qor::summary_credits(w);
    EXPECT_NEAR(RAWDAT.GENDAT(48), 457.2f, 1e-3f);
    EXPECT_NEAR(RAWDAT.GENDAT(135), 457.2f, 1e-3f);

    G(49) = 0;
    G(142) = 1;  // credit 3
    G(147) = 1;  // in MMBtu
    RAWDAT.GENDAT(130) = 10;
    qor::summary_credits(w);
    EXPECT_NEAR(RAWDAT.GENDAT(135), 2930.711f * 3.6f, 0.01f);
    for (int u : {0, 4, 2}) {
        G(147) = rt::int16(u);
        qor::summary_credits(w);
        EXPECT_NEAR(RAWDAT.GENDAT(135), 36.0f, 1e-4f) << "unit code " << u << " reads as kWh";
    }
    G(142) = 0;
    G(140) = 1;  // one per cent of the space heating
    SUMMR1.SPCON = 36000;
    qor::summary_credits(w);
    EXPECT_NEAR(RAWDAT.GENDAT(128), 100.0f, 1e-3f);
    EXPECT_NEAR(RAWDAT.GENDAT(135), 360.0f, 1e-3f);
}

TEST_F(Summary, RatedAndReferenceConsumption) {
    w.tgtheat = 10000;
    w.tgtdhw = 5000;
    RAWDAT.GENDAT(135) = 0;
    w.qhtelec = 46536;
    qor::summary_rated(w);
    EXPECT_FLOAT_EQ(RAWDAT.GENDAT(70), 46536.0f);
    EXPECT_FLOAT_EQ(RAWDAT.GENDAT(69), RAWDAT.GENDAT(70)) << "rated = reference: rating 80";

    w = {};
    w.tgtheat = 10000;
    w.tgtdhw = 5000;
    w.qhtfoss = 1000;
    w.qdhwelec = 1000;
    w.qdhwfoss = 1000;
    SUMMR1.FULSUM(1) = 100;
    RAWDAT.GENDAT(135) = 500;
    qor::summary_rated(w);
    EXPECT_NEAR(RAWDAT.GENDAT(69), 800.0f + 999.68f + 647.52f + 100.0f, 0.01f);
    EXPECT_NEAR(RAWDAT.GENDAT(70), 10500.0f + 5000.0f + 31536.0f, 0.01f);
}

TEST_F(Summary, ConsumptionByFuelInItsOwnUnit) {
    for (int i = 1; i <= 32; ++i) SUMMR1.FULSUM(i) = 0;
    SUMMR1.FULSUM(2) = 10000;  // main heating, wood of kind 2
    SUMMR1.JFUEL(2) = 5;
    RAWDAT.GENDES(157) = 2;
    SUMMR1.FULSUM(1) = 3600;  // base loads, electricity
    rt::int32 st = 0;
    qor::summary_consumption(st);
    EXPECT_EQ(st, 0);
    EXPECT_NEAR(SUMMR1.FULCON(5, 1), 10000 * 7.16538e-05f * 1.29787f, 1e-5f);
    EXPECT_NEAR(SUMMR1.FULCON(1, 4), 1000.0f, 0.01f);
    EXPECT_NEAR(SUMMR1.FULCON(1, 5), 1000.0f, 0.01f);

    // An end use with energy and no valid fuel.
    SUMMR1.JFUEL(8) = 0;
    SUMMR1.FULSUM(8) = 5;
    qor::summary_consumption(st);
    EXPECT_EQ(st, 234);
    EXPECT_EQ(boxes(), 1);
}

TEST_F(Summary, RateBlocksPriceTheMonthlyQuantity) {
    library();
    auto& F = FUELC01;
    // Gas in GJ: 5 GJ included in a fixed charge of 10, 2 $/GJ to 20 GJ,
    // 1.5 $/GJ beyond.
    F.FUELDAT(2, 1) = 5;
    F.FUELDAT(2, 2) = 10;
    F.FUELDAT(2, 3) = 20;
    F.FUELDAT(2, 4) = 2;
    F.FUELDAT(2, 5) = 99999;
    F.FUELDAT(2, 6) = 1.5f;
    F.DEVFT(1) = 2;
    F.ECONMN(1, 1) = 30000;  // MJ: 30 GJ
    F.ECONMN(1, 2) = 3000;   // below the included quantity
    qor::summary_costs();
    EXPECT_NEAR(F.FCOSTM(2, 1), 10 + 2 * 15 + 1.5f * 10, 1e-3f);
    EXPECT_NEAR(F.FCOSTM(2, 2), 10.0f, 1e-4f);
    EXPECT_NEAR(F.FCOSTA(2), 55 + 11 * 10.0f, 1e-3f);
    EXPECT_NEAR(F.FCOSTA(6), F.FCOSTA(1) + F.FCOSTA(2), 1e-3f);
    EXPECT_EQ(F.FCDONE, 1);
}

// Rates whose quantity runs past the last block, and rates whose included
// quantity reaches past the first block's limit.
TEST_F(Summary, QuantitiesPastTheLastBlockAndInsideTheMinimum) {
    struct Case {
        const char* what;
        float fuel[10];  // minimum quantity, minimum charge, four (limit, price)
        float kwh;       // electricity of the month, kWh
        float cost;      // worked out by hand
    };
    const Case cases[] = {
        // 10 + 300 x 0.10 + 400 x 0.08 + 300 x 0.07 + 500 x 0.06 = 123, then
        // the 2,264 kWh above the fourth block at its 0.06.
        {"above the fourth block", {0, 10, 300, 0.10f, 700, 0.08f, 1000, 0.07f, 1500, 0.06f}, 3764, 123 + 2264 * 0.06f},
        {"at the fourth block's limit", {0, 10, 300, 0.10f, 700, 0.08f, 1000, 0.07f, 1500, 0.06f}, 1500, 123},
        // 800 kWh included in a charge of 30; the first block (to 500)
        // lies inside it; 3 cents from 800 to 2000.
        {"minimum past the first block", {800, 30, 500, 0.04f, 99999, 0.03f, 0, 0, 0, 0}, 2000, 30 + 1200 * 0.03f},
        {"inside the minimum", {800, 30, 500, 0.04f, 99999, 0.03f, 0, 0, 0, 0}, 600, 30},
        // One block, taken to 99999 kWh (the next block is unused): the
        // kWh above it at that block's 0.05, not at the unused block's 0.
        {"above the one block in use", {0, 0, 500, 0.05f, 0, 0, 0, 0, 0, 0}, 100000, 100000 * 0.05f},
        // A negative price never takes a month below its minimum charge.
        {"credit block", {0, 30, 99999, -0.05f, 0, 0, 0, 0, 0, 0}, 1000, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        library();
        auto& F = FUELC01;
        for (int j = 1; j <= 10; ++j) F.FUELDAT(1, j) = c.fuel[j - 1];
        F.FCOSTM.fill(0);
        F.ECONMN(5, 2) = c.kwh;
        qor::summary_costs();
        EXPECT_NEAR(F.FCOSTM(1, 2), c.cost, 0.02f);
    }
}

TEST_F(Summary, HundredGigajoulesOfGasInUnitCode4) {
    library(4);
    FUELC01.DEVFT(1) = 2;
    FUELC01.ECONMN(1, 3) = 100000;
    qor::summary_costs();
    EXPECT_NEAR(FUELC01.FCOSTM(2, 3), 2683.92f, 0.01f);
}

TEST_F(Summary, CostFailures) {
    // A rate number beyond the fuels of its source.
    library();
    RAWDAT.FUELRT(2, 5) = 2;
    FUELC01.DEVFT(1) = 2;
    FUELC01.ECONMN(1, 1) = 1000;
    qor::summary_costs();
    EXPECT_EQ(FUELC01.FCFLdd, 0);
    EXPECT_EQ(FUELC01.FRSet, 0);
    EXPECT_EQ(FUELC01.FCOSTA(6), 0);
    EXPECT_EQ(boxes(), 1);

    // Electricity in unit code 3: reported once, only the fixed charge.
    library();
    RAWDAT.FUELRT(2, 5) = 0;
    FUELC01.FUELUNT(1) = 3;
    FUELC01.FUELDAT(1, 2) = 12;
    FUELC01.ECONMN(5, 1) = 1000;
    qor::summary_costs();
    EXPECT_EQ(boxes(), 2);
    EXPECT_NEAR(FUELC01.FCOSTM(1, 1), 12.0f, 1e-4f);
    EXPECT_EQ(FUELC01.FCDONE, 0);

    // A flag off: no costs at all.
    library();
    FUELC01.FCOSTM.fill(0);  // as the summary leaves them before the costs
    FUELC01.FCCalc = 0;
    FUELC01.ECONMN(5, 1) = 1000;
    qor::summary_costs();
    EXPECT_EQ(FUELC01.FCOSTM(1, 1), 0);
}

TEST_F(Summary, DefaultRatesFillMissingSourcesOnce) {
    auto& F = FUELC01;
    F.NMAXFUEL = 80;
    F.NUMFUEL = 2;
    F.FUELTYP(1) = 1;
    F.FUELTYP(2) = 2;
    rt::FArray<rt::int32, 5> added;
    rt::int32 st = 0;
    qor::PHONEYRATES(added, st);
    EXPECT_EQ(st, 1);
    EXPECT_EQ(F.NUMFUEL, 5);
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(added(k), k >= 3 ? k : 0);
    EXPECT_EQ(F.FUELTYP(4), 4);
    EXPECT_EQ(F.FUELDAT(5, 4), 50.0f);
    EXPECT_EQ(F.FUELDAT(5, 3), 99999.0f);
    EXPECT_EQ(FUELC02.FUELDOC(3).trimmed(), "Default rate $50/GJ !!!!!!!!!!");
    EXPECT_EQ(FUELC02.FUELNAM(3).trimmed(), std::string(1, qor::CTLCHR.EGOPW[2]) + "3");
    qor::PHONEYRATES(added, st);
    EXPECT_EQ(F.NUMFUEL, 5);

    // Full blocks.
    F.NUMFUEL = 3;
    F.NMAXFUEL = 3;
    F.FUELTYP(3) = 3;
    qor::PHONEYRATES(added, st);
    EXPECT_EQ(st, 0);
    EXPECT_EQ(F.NUMFUEL, 3);
}

TEST_F(Summary, DefaultRateCostsAreNotShownAsAnnualCosts) {
    library();
    FUELC01.NUMFUEL = 1;  // electricity only: the others get default rates
    FUELC01.DEVFT(1) = 2;
    FUELC01.ECONMN(1, 1) = 2000;  // 2 GJ of gas at 50 $/GJ
    qor::summary_costs();
    EXPECT_NEAR(FUELC01.FCOSTM(2, 1), 100.0f, 1e-3f);
    EXPECT_EQ(FUELC01.FCOSTA(2), 0);
    EXPECT_EQ(FUELC01.FCOSTA(6), 0);
}

TEST_F(Summary, EmissionsByRegionAndOfTheHouseRated68) {
    using qor::DIRWTH;
    SUMMR1.FULCON(1, 5) = 2777.777f;  // 10 GJ of electricity
    for (int f = 2; f <= 5; ++f) SUMMR1.FULCON(f, 5) = 0;
    SUMMR1.FULCON(3, 5) = 0.0259578f * 1000 * 20;  // 20 GJ of oil
    RAWDAT.GENDAT(135) = 0;
    RAWDAT.GENDAT(70) = 100000;
    RAWDAT.GENDAT(69) = 160000;  // rated exactly 68
    DIRWTH.NREGON = 12;
    RAWDAT.WTHREG = 11;
    qor::GREENHOUSE_GAS(3);
    EXPECT_NEAR(RAWDAT.GENDAT(98), 1506.0f, 0.05f);
    EXPECT_NEAR(RAWDAT.GENDAT(100), 20 * 73.37052f, 0.01f);
    EXPECT_NEAR(RAWDAT.GENDAT(103), RAWDAT.GENDAT(98) + RAWDAT.GENDAT(100), 0.01f);
    EXPECT_NEAR(RAWDAT.GENDAT(122), RAWDAT.GENDAT(103), 0.01f);

    DIRWTH.NREGON = 13;
    qor::GREENHOUSE_GAS(3);
    EXPECT_NEAR(RAWDAT.GENDAT(98), 2525.0f, 0.05f);

    // Oil heating of a house rated below 68: x / 0.8 GJ of oil more.
    RAWDAT.GENDAT(69) = 150000;
    qor::GREENHOUSE_GAS(3);
    EXPECT_NEAR(RAWDAT.GENDAT(122) - RAWDAT.GENDAT(103), 10.0f / 0.8f * 73.37052f, 0.05f);
    // Credits beyond the electricity leave its emissions at 0.
    RAWDAT.GENDAT(135) = 20000;
    qor::GREENHOUSE_GAS(1);
    EXPECT_EQ(RAWDAT.GENDAT(98), 0);
}

TEST_F(Summary, WholeSummaryOfAGasFurnaceHouse) {
    using qor::HEATPM;
    qor::PARM.DEGDAY = 4000;
    qor::PARM.DGT = 10;
    RAWDAT.HSEVOL = 500;
    RAWDAT.SPDWSQ(1) = 2;
    RAWDAT.BASTOT = 24;
    HEATPM.FURNEN(13) = 10000;
    qor::CALDAT.RVALUE(3) = 0.1f;
    qor::CALDAT.RVALUE(20) = 0.1f;
    RAWDAT.IFOSEQP(1, 1) = 5;
    RAWDAT.RFOSEQP(1, 1) = 2;  // wood equipment, 2 MJ a day
    rt::int32 st = -1;
    qor::ANNSUM(st);
    EXPECT_EQ(st, 0);
    EXPECT_FLOAT_EQ(SUMMR1.SPCON, 36000.0f);
    EXPECT_EQ(FUELC01.DEVFT(1), 2);
    EXPECT_EQ(FUELC01.NUMDEV, 13);
    EXPECT_EQ(FUELC01.DEVFT(10), 0);
    EXPECT_NEAR(SUMMR1.FULSUM(20), 730.0f, 1e-3f);
    EXPECT_NEAR(SUMMR1.BASELE, 24 * 1314.0f, 0.1f);
    EXPECT_NEAR(FUELC01.ECONAN(5), 24 * 365.0f, 0.1f);
    EXPECT_EQ(qor::CALDAT.RVALUE(3), 0);
    EXPECT_EQ(qor::CALDAT.RVALUE(20), 0.1f);
    EXPECT_NEAR(SUMMR1.FULCON(2, 1), 36000 * 0.0268391f, 0.01f);
    EXPECT_NEAR(RAWDAT.GENDAT(147), 36000.0f, 0.01f);
    // Rated: gas heating x 0.8 plus base loads.
    EXPECT_NEAR(RAWDAT.GENDAT(69), 36000 * 0.8f + 24 * 1314.0f, 0.5f);
}

}  // namespace

namespace {
TEST_F(Summary, HeatPumpBackUpCountsByItsFuel) {
    using qor::HEATPM;
    struct Case {
        int backup;
        float rated;
    } cases[] = {{1, 3600.0f + 1800.0f}, {2, 3600.0f + 1800.0f * 0.8f}};
    for (auto c : cases) {
        qor::CALZER();
        RAWDAT.BASTOT = 0;
        RAWDAT.SPDWSQ(1) = 2;
        HEATPM.HPcap = 5;
        HEATPM.HPMPEN(13) = 1000;
        HEATPM.FURNEN(13) = 500;
        HEATPM.HPBACKUP = rt::int16(c.backup);
        rt::int32 st = 0;
        qor::ANNSUM(st);
        EXPECT_FLOAT_EQ(SUMMR1.FULSUM(7), 3600.0f);
        EXPECT_FLOAT_EQ(SUMMR1.FULSUM(8), 1800.0f);
        EXPECT_FLOAT_EQ(SUMMR1.SPCON, 5400.0f);
        EXPECT_EQ(FUELC01.DEVFT(1), 1);
        EXPECT_EQ(FUELC01.DEVFT(2), c.backup);
        EXPECT_EQ(SUMMR1.JFUEL(8), c.backup);
        EXPECT_NEAR(RAWDAT.GENDAT(69), c.rated, 0.01f) << "back-up fuel " << c.backup;
    }
}
}  // namespace

namespace {
TEST_F(Summary, SupplementaryHeaterWithoutEfficiencyCountsOnePerCent) {
    ASSERT_FLOAT_EQ(qor::CONDAT.HOURS(1), 744.0f);
    RAWDAT.GENDES(24) = 1;
    RAWDAT.SUPINT(1, 1) = 5;
    RAWDAT.SUPREL(1, 3) = 0;
    RAWDAT.SUPREL(1, 4) = 2.4f;  // pilot, MJ a day
    for (int m = 1; m <= 12; ++m) qor::PARM.SUPCAL(16 + m) = 100;  // W
    rt::int32 st = 0;
    qor::ANNSUM(st);
    EXPECT_EQ(FUELC01.NUMDEV, 8);
    EXPECT_EQ(FUELC01.DEVFT(8), 5);
    EXPECT_EQ(SUMMR1.JFUEL(21), 5);
    EXPECT_NEAR(FUELC01.ECONMN(8, 1), 0.1f * 744 + 100 / 0.01f * 744 * 0.0036f, 0.1f);
    EXPECT_NEAR(SUMMR1.FULSUM(21), FUELC01.ECONAN(8), 0.5f);
    EXPECT_NEAR(SUMMR1.SPCON, FUELC01.ECONAN(8), 0.5f) << "the heater's energy is space heating";
}
}  // namespace
