// The result reset and the layout of the result blocks.
#include "test_common.h"

#include <cstddef>
#include <cstring>
#include <vector>

#include "control_support.h"

namespace {
using namespace calctest;

// Fills every result and a few inputs with non-zero values.
void dirty_results() {
    using namespace qor;
    // All twelve months are filled, so a reset loop that skips January or stops short of December
    // is caught.
    for (int m = 1; m <= 12; ++m) {
        CALDAT.THRMLD(m) = 1;
        CALDAT.UWINDO(m) = 7;  // not a result the reset clears
        FUELC01.ECONMN(16, m) = 2;
        SUMMR1.OTHMON(15, m) = 3;
        FUELC01.FCOSTM(6, m) = 4;
        PARM.FHLMON(8, 24, m) = 5;
        COOLCM.ACOPMN(m) = 1;
    }
    ORBDAT.PV_SUMMARY(5) = 6;
    // Each layer p of ZONSUM holds its own number, so the checks can tell the layers apart: the
    // reset clears layer 3 and leaves 1 and 2 as they were.
    for (int z = 1; z <= 3; ++z)
        for (int g = 1; g <= 9; ++g)
            for (int p = 1; p <= 3; ++p) SUMMR1.ZONSUM(z, g, p) = float(p);
    SUMMR1.FULSUM(32) = 1;
    SUMMR1.FULCON(5, 5) = 9;  // rebuilt by its writer, not reset
    SUMMR1.JFUEL(2) = 3;
    SUMMR1.ASTTAR = SUMMR1.ASDHEC = SUMMR1.BASELE = 1;
    SUMMR1.BLSIGN(4, 3) = 1;
    RAWDAT.GENDES(13) = 1;
    RAWDAT.GENDES(61) = 1;
    ROOMDAT.ROOMSUMMARY(32, 16) = 1;
    ROOMDAT.ROOMSUMMARY(32, 2) = 1;
    ROOMDAT.ROOMSUMMARY(1, 1) = 41.6f;  // floor areas: input
    ROOMDAT.ROOMSUMMARY(32, 1) = 83.2f;
    // The room loads of a run reach entry 64 only in a room that counts 64
    // entries.
    ROOMDAT.INTRIES(32, 4) = 64;
    ROOMDAT.RAGHTR(32, 2, 4, 64) = 1;
    ROOMDAT.RWNDHTR(32, 2, 8, 64) = 1;
    HRVDAT.FANHTD = 1;
    CALDAT.RESET4641 = 1;
    HEATPM.FURNEN(13) = 1;
    CALDAT.AACHR(2, 13) = 1;
}

// Filled blocks go through CALZER twice. The byte snapshots after the first pass catch a second
// pass that still changes something in those three blocks; the single checks catch a reset that
// does nothing, which the snapshots alone would let through.
TEST_F(ControlTest, ResetClearsResultsOnlyAndTwiceEqualsOnce) {
    dirty_results();
    qor::CALZER();
    const auto caldat = bytes_of(qor::CALDAT);
    const auto summr1 = bytes_of(qor::SUMMR1);
    const auto fuel = bytes_of(qor::FUELC01);
    qor::CALZER();
    EXPECT_EQ(bytes_of(qor::CALDAT), caldat);
    EXPECT_EQ(bytes_of(qor::SUMMR1), summr1);
    EXPECT_EQ(bytes_of(qor::FUELC01), fuel);

    using namespace qor;
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(CALDAT.THRMLD(m), 0);
        EXPECT_EQ(CALDAT.UWINDO(m), 7) << "not a result of the reset";
        EXPECT_EQ(FUELC01.ECONMN(16, m), 0);
        EXPECT_EQ(SUMMR1.OTHMON(15, m), 0);
        EXPECT_EQ(FUELC01.FCOSTM(6, m), 0);
        EXPECT_EQ(PARM.FHLMON(8, 24, m), 0);
        EXPECT_EQ(COOLCM.ACOPMN(m), 0);
    }
    EXPECT_EQ(ORBDAT.PV_SUMMARY(5), 0);
    for (int z = 1; z <= 3; ++z)
        for (int g = 1; g <= 9; ++g) {
            EXPECT_EQ(SUMMR1.ZONSUM(z, g, 1), 1);
            EXPECT_EQ(SUMMR1.ZONSUM(z, g, 2), 2);
            EXPECT_EQ(SUMMR1.ZONSUM(z, g, 3), 0);
        }
    EXPECT_EQ(SUMMR1.FULSUM(32), 0);
    EXPECT_EQ(SUMMR1.FULCON(5, 5), 9);
    EXPECT_EQ(SUMMR1.JFUEL(2), 3) << "the last calculation's fuel stays";
    // Each of the four fields was set to 1, so one left uncleared lifts the sum above zero.
    EXPECT_EQ(SUMMR1.ASTTAR + SUMMR1.ASDHEC + SUMMR1.BASELE + SUMMR1.BLSIGN(4, 3), 0);
    // The tests that run CALRPT take GENDES(13) = 1 as the sign of a finished calculation, so a 1
    // left over from an earlier run would make a run that stopped early look complete.
    EXPECT_EQ(RAWDAT.GENDES(13), 0);
    EXPECT_EQ(RAWDAT.GENDES(61), 0);
    EXPECT_EQ(ROOMDAT.ROOMSUMMARY(32, 16), 0);
    EXPECT_EQ(ROOMDAT.ROOMSUMMARY(32, 2), 0);
    EXPECT_EQ(ROOMDAT.ROOMSUMMARY(1, 1), 41.6f) << "a room's floor area is an input";
    EXPECT_EQ(ROOMDAT.ROOMSUMMARY(32, 1), 83.2f);
    EXPECT_EQ(ROOMDAT.RAGHTR(32, 2, 4, 64), 0);
    EXPECT_EQ(ROOMDAT.RWNDHTR(32, 2, 8, 64), 0);
    EXPECT_EQ(HRVDAT.FANHTD, 0);
    EXPECT_EQ(CALDAT.RESET4641, 0);
    EXPECT_EQ(HEATPM.FURNEN(13), 0);
    EXPECT_EQ(CALDAT.AACHR(2, 13), 0);
}

// Offsets count bytes from the start of each block, so a field inserted, resized or moved ahead of
// a listed one shifts it and fails here.
TEST(ResultLayout, KeyFieldsSitAtTheirExchangedOffsets) {
    using namespace qor;
    EXPECT_EQ(offsetof(SUMMR1_t, FULCON), 3712u);
    EXPECT_EQ(offsetof(SUMMR1_t, FULSUM), 3812u);
    EXPECT_EQ(offsetof(SUMMR1_t, SPCON), 14272u);
    EXPECT_EQ(offsetof(SUMMR1_t, ASTTAR), 14280u);
    EXPECT_EQ(offsetof(SUMMR1_t, ASDHEC), 14284u);
    EXPECT_EQ(offsetof(SUMMR1_t, FANSUM), 14292u);
    EXPECT_EQ(sizeof(SUMMR1_t), 14516u);
    EXPECT_EQ(offsetof(FUELC01_t, DEVFT), 3840u);
    EXPECT_EQ(offsetof(FUELC01_t, FCOSTA), 4928u);
    EXPECT_EQ(offsetof(FUELC01_t, NUMDEV), 5016u);
    EXPECT_EQ(offsetof(CALDAT_t, Q), 13656u);
    EXPECT_EQ(offsetof(CALDAT_t, AACHR), 18368u);
    EXPECT_EQ(offsetof(HEATPM_t, ESPHR), 260u);
    EXPECT_EQ(offsetof(COOLCM_t, ACSCL), 252u);
    EXPECT_EQ(offsetof(HRVDAT_t, FANHTD), 332u);
    // Indices start at 1 and a GENDES entry takes 2 bytes: entry 13 lies 12 x 2 = 24 bytes in, so
    // the array starts at 47448 - 24 = 47424. Entry 145 of the 4-byte GENDAT lies 576 bytes in, so
    // that array starts at 35176.
    EXPECT_EQ(offsetof(RAWDAT_t, GENDES) + 2 * (13 - 1), 47448u);
    EXPECT_EQ(offsetof(RAWDAT_t, GENDAT) + 4 * (145 - 1), 35752u);
    EXPECT_EQ(offsetof(ROOMDAT_t, ROOMTOTALS), 1956132u);
}

TEST_F(ControlTest, NewHouseClearsTheResultsOfTheLastCalculation) {
    dirty_results();
    qor::NEWHSE();
    EXPECT_EQ(qor::CALDAT.THRMLD(1), 0);
    EXPECT_EQ(qor::ROOMDAT.ROOMSUMMARY(32, 16), 0);
    EXPECT_EQ(qor::PARM.FHLMON(8, 24, 12), 0);
    EXPECT_EQ(qor::SUMMR1.ZONSUM(1, 1, 3), 0);
}

TEST_F(ControlTest, NewHouseAfterAnotherGivesTheResultsOfAFreshStart) {
    station_house();
    rt::int32 mode = 3;
    qor::CALRPT(mode);
    // Without a finished first run, the byte comparisons at the end could match two empty results.
    ASSERT_EQ(qor::RAWDAT.GENDES(13), 1);
    const auto first = bytes_of(qor::SUMMR1);
    const auto fuel = bytes_of(qor::FUELC01);
    const float rating = qor::RAWDAT.GENDAT(71);

    // A different house, then the same house again.
    qor::NEWHSE();
    // Volume and furnace energy both change, so that figures left behind by this house can show up
    // as differences in the last run.
    qor::RAWDAT.HSEVOL = 900;
    fixed().furnace_kwh = 55000;
    mode = 3;
    qor::CALRPT(mode);
    // The 55000 must be undone before the last run; the comparison holds only if 20000 is also
    // what the first run used.
    fixed().furnace_kwh = 20000;
    station_house();
    mode = 3;
    qor::CALRPT(mode);
    // The bytes are compared without tolerance, so one stale field anywhere in either block fails
    // the test.
    EXPECT_EQ(bytes_of(qor::SUMMR1), first);
    EXPECT_EQ(bytes_of(qor::FUELC01), fuel);
    EXPECT_EQ(qor::RAWDAT.GENDAT(71), rating);
}

}  // namespace
