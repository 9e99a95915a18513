// The garage-mode balance against the house balance, and its attic zone
// model worked by hand.
#include "test_common.h"

#include <cmath>

#include "balance_fixture.h"
#include "qor/calc/balance.h"
#include "qor/calc/control.h"
#include "qor/core.h"

namespace {
using namespace qor;
using baltest::BalanceTest;

using baltest::kOttawa;

class GarageBalance : public BalanceTest {
protected:
    void SetUp() override {
        BalanceTest::SetUp();
        boot_with_weather();
        fill_house();
        ASSERT_EQ(load_station(kOttawa), 0);
    }
    static void give_attic() {
        RAWDAT.GENDAT(4) = 100.0f;
        RAWDAT.GENDAT(5) = 1.0f;
        RAWDAT.ATTREL(4) = 120.0f;
        RAWDAT.GENDAT(7) = 2.0f;
        RAWDAT.ATTREL(1) = 10.0f;
        RAWDAT.GENDAT(6) = 1.0f;
        RAWDAT.ATTREL(7) = 0.9f;
        RAWDAT.ATTREL(8) = 60.0f;
        RAWDAT.ATTREL(9) = 0.5f;
    }
};

// The results both balances leave, in one list.
std::vector<float> results() {
    std::vector<float> v;
    auto add = [&](const auto& a) { v.insert(v.end(), std::begin(a.v), std::end(a.v)); };
    add(CALDAT.Q);
    add(CALDAT.QCOMP);
    add(CALDAT.THRMLD);
    add(CALDAT.INTGN);
    add(CALDAT.SOLGN);
    add(CALDAT.AUXHT);
    add(CALDAT.YUCON);
    add(CALDAT.AACHR);
    add(SUMMR1.OTHMON);
    add(SUMMR1.FANSUM);
    add(SUMMR1.ZONSUM);
    add(HEATPM.FURNEN);
    add(HEATPM.ESPHR);
    add(HEATPM.FANEN);
    add(HEATPM.PILOTE);
    add(HEATPM.COPMON);
    add(FUELC01.ECONMN);
    add(RAWDAT.ATTICC);
    add(RAWDAT.ATTIC1);
    add(SUMMR1.FULSUM);
    v.push_back(CALDAT.GHLANN);
    v.push_back(CALDAT.IGNANN);
    v.push_back(CALDAT.SGNANN);
    v.push_back(RAWDAT.SPDWEF(1));
    v.push_back(RAWDAT.GENDAT(56));
    v.push_back(HRVDAT.HVR8);
    return v;
}

TEST_F(GarageBalance, SameResultsAsTheHouseBalanceWithoutHeatSourcesOrSupplementaryHeaters) {
    for (bool attic : {false, true}) {
        SCOPED_TRACE(attic ? "attic" : "no attic");
        fill_house();
        if (attic) give_attic();
        run();
        ASSERT_EQ(RAWDAT.GENDES(13), 1);
        const auto house = results();
        const auto house_itr = bal::g_run.numitr;
        clear_results();
        RAWDAT.GENDES(61) = 0;
        ANNCAL2();
        ASSERT_EQ(RAWDAT.GENDES(13), 1);
        EXPECT_EQ(RAWDAT.GENDES(61), 1);
        const auto garage = results();
        ASSERT_EQ(house.size(), garage.size());
        for (std::size_t i = 0; i < house.size(); ++i) ASSERT_EQ(house[i], garage[i]) << "value " << i;
        for (int m = 1; m <= 12; ++m) EXPECT_EQ(bal::g_run.numitr(m), house_itr(m));
        // What only the garage form writes: the conductances of 1..4.
        EXPECT_FLOAT_EQ(PARM.SCTCH1(13), RAWDAT.ATTICC(5));
        EXPECT_FLOAT_EQ(PARM.SCTCH1(14), 150.0f / 3.0f);
        EXPECT_FLOAT_EQ(PARM.SCTCH1(15), 4.0f);
        if (attic) {
            EXPECT_GT(SUMMR1.OTHMON(1, 1), PARM.TEMP(1));
        }
    }
}

TEST_F(GarageBalance, TheRunDriverTakesTheGarageFormForAGarageKeyword) {
    // Only the garage form writes the walls' conductance to SCTCH1(14).
    qor::install_core_steps();
    QEM005.INFO5 = "Garage";
    ANNUAL_CALCULATIONS();
    EXPECT_EQ(RAWDAT.GENDES(13), 1);
    EXPECT_FLOAT_EQ(PARM.SCTCH1(14), 50.0f);
    QEM005.INFO5 = "";
    ANNUAL_CALCULATIONS();
    EXPECT_EQ(RAWDAT.GENDES(13), 1);
    EXPECT_FLOAT_EQ(PARM.SCTCH1(14), 0.0f);
    reset_calc_steps();
}

TEST_F(GarageBalance, CapacityIsTheNextHalfKilowattAboveTheScaledLoad) {
    EXPECT_FLOAT_EQ(bal::design_capacity(1.0f, 1000.0f), 1.5f);
    EXPECT_FLOAT_EQ(bal::design_capacity(2.0f, 500.0f), 1.5f);
    EXPECT_FLOAT_EQ(bal::design_capacity(1.0f, 999.9f), 1.0f);
    EXPECT_FLOAT_EQ(bal::design_capacity(1.0f, 1000.1f), 1.5f);
    ANNCAL2();
    ASSERT_EQ(RAWDAT.GENDES(13), 1);
    EXPECT_FLOAT_EQ(RAWDAT.GENDAT(56), bal::design_capacity(1.0f, CALDAT.DSGNHL));
    EXPECT_FLOAT_EQ(PARM.DBGDAT(46), RAWDAT.GENDAT(56) * 1000.0f);
}

// The garage zone's natural air change of a leaky house (10 air changes
// at 50 Pa, no fans): the infiltration of each bin weighed with that bin's
// hours.  The bins hold December after the run.
TEST_F(GarageBalance, NaturalAirChangeWeighsEachBinWithItsOwnHours) {
    CALDAT.FLOCOF = (10.0f * 400.0f / 3600.0f) / std::pow(50.0f, 0.65f);
    ANNCAL2();
    ASSERT_EQ(RAWDAT.GENDES(13), 1);
    double own = 0, next_bins = 0;
    for (int b = 1; b <= AUDECM.NBINS; ++b) {
        if (AUDECM.BINHRS(b) <= 0.001f) continue;
        own += PARM.TOTACH(b) * AUDECM.BINHRS(b);
        const double before = b == 1 ? 1.0 : AUDECM.CUMHRS(b), after = b < AUDECM.NBINS ? AUDECM.CUMHRS(b + 1) : 0.0;
        next_bins += PARM.TOTACH(b) * (before - after);
    }
    EXPECT_NEAR(CALDAT.AACHR(1, 12), own, 1e-5 * own);
    // The hours of the next bin would make the month visibly tighter.
    EXPECT_GT(own - next_bins, 0.01 * own);
    EXPECT_GT(own, 0.3);
}

// One month of the attic zone with hand-set weather:
// Cc = 100/1 = 100, Cr = 50/1 = 50, Cw = 20/2 = 10, Cx = 0, Ct = 160;
// roof factor 0.339615, Sr = 3.39615; ATTIC1 = (50 Sr + 10 x 2) / 160 =
// 1.1862969; Ta = 0.625 T1 + ATTIC1 + 0.375 x (-5); Q = 100 (T1 - Ta) + 10 x 21.
TEST_F(GarageBalance, AtticZoneWorkedByHand) {
    auto& R = RAWDAT;
    R.TMAIN = 21.0f;
    R.GENDAT(4) = 100.0f;
    R.GENDAT(5) = 1.0f;
    R.ATTREL(4) = 50.0f;
    R.GENDAT(7) = 1.0f;
    R.ATTREL(1) = 20.0f;
    R.GENDAT(6) = 2.0f;
    R.ATTREL(7) = 1.0f;
    R.ATTREL(8) = 0.0f;
    CALDAT.ARNET(1) = 100.0f;
    R.ATTICC(5) = 10.0f;
    PARM.TMEAN(1) = 0.0f;
    PARM.TEMP(1) = -5.0f;
    PARM.GLOBAL(1) = 10.0f;
    CALDAT.TSOLAR(1) = 2.0f;
    PARM.NHRBTM(1) = 0.5f;
    R.GENDES(62) = 2;
    R.RADREL(1, 2, 1) = 50.0f;  // source 1: half of the hours below the set point
    struct Case {
        float source_t, t1;
    };
    // 20 is taken as 31: T1 = 21 + 0.5 x 0.5 x 10 = 23.5; 21 stays 21.
    for (const Case c : {Case{20.0f, 23.5f}, Case{21.0f, 21.0f}}) {
        SCOPED_TRACE(c.source_t);
        R.RADREL(1, 1, 1) = c.source_t;
        rt::int32 m = 1;
        ATTIC(m);
        const float ta = 0.625f * c.t1 + 1.1862969f - 1.875f;
        EXPECT_NEAR(SUMMR1.OTHMON(1, 1), ta, 1e-4);
        EXPECT_NEAR(CALDAT.Q(1, 1), 100.0f * (c.t1 - ta) + 210.0f, 1e-3);
        EXPECT_FLOAT_EQ(R.ATTICC(1), 100.0f);
        EXPECT_FLOAT_EQ(R.ATTICC(2), 0.625f);
        EXPECT_FLOAT_EQ(R.ATTICC(3), 0.375f);
        EXPECT_FLOAT_EQ(R.ATTICC(4), 160.0f);
        EXPECT_NEAR(R.ATTIC1(1), 1.1862969f, 1e-5);
    }
    EXPECT_NEAR(SUMMR1.OTHMON(1, 1), 12.436297f, 1e-4);
    EXPECT_NEAR(CALDAT.Q(1, 1), 1066.3703f, 1e-2);

    // Source 2 (25, 20 %) adds 0.2 x 0.5 x 4 = 0.4 K to the ceiling's term.
    R.RADREL(1, 1, 2) = 25.0f;
    R.RADREL(1, 2, 2) = 20.0f;
    rt::int32 m = 1;
    ATTIC(m);
    EXPECT_NEAR(CALDAT.Q(1, 1), 1066.3703f + 4.0f, 1e-2);
    // Without the switch, neither source counts.
    R.GENDES(62) = 1;
    ATTIC(m);
    EXPECT_NEAR(CALDAT.Q(1, 1), 1066.3703f, 1e-2);

    // No attic: Q = Uc (dT - Sr) and the roof's solar term is kept; the
    // coefficients and the attic temperature are not written.
    R.GENDAT(4) = 0.0f;
    SUMMR1.OTHMON(1, 1) = -77.0f;
    ATTIC(m);
    EXPECT_NEAR(CALDAT.Q(1, 1), 10.0f * (21.0f - 3.39615f), 1e-3);
    EXPECT_NEAR(PARM.SCTCH1(19), 33.9615f, 1e-3);
    EXPECT_FLOAT_EQ(SUMMR1.OTHMON(1, 1), -77.0f);
    EXPECT_FLOAT_EQ(R.ATTICC(4), 160.0f);

    // No ceiling: nothing written.
    CALDAT.ARNET(1) = 0.0f;
    CALDAT.Q(1, 1) = 5.0f;
    ATTIC(m);
    EXPECT_FLOAT_EQ(CALDAT.Q(1, 1), 5.0f);
}

}  // namespace
