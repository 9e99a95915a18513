// Results capture into the results record.
#include "test_common.h"

#include "bridge_test.h"

using namespace bridgetest;
using namespace qor;

// Fills the core's global blocks with recognisable numbers by hand, lets GetResults copy them into
// a CResultSet, and checks where each one arrives. No calculation is run, so what is tested is the
// mapping alone: 1-based core indexes to 0-based record indexes, mostly with the order of
// dimensions reversed, plus the sums and unit conversions made on the way.
class ResultsTest : public BridgeTest {};

TEST_F(ResultsTest, TheDesignValueIsScaledOnlyOutsideMetric) {
    CALDAT.DSGNHL = 1000.0f;
    // The factor applies to units 1 and 2: 1000 becomes 3412.141, while units 0 keeps 1000.
    CONDAT.CVRT(2, 7) = 3.412141f;
    for (int units : {0, 1, 2}) {
        doc.units = units;
        CResultSet rs;
        bridge->GetResults(doc, rs);
        EXPECT_EQ(rs.m_systemValues[10], units == 0 ? 1000.0f : 1000.0f * 3.412141f) << units;
    }
}

TEST_F(ResultsTest, RoomArraysTakeAllRoomsAndTheLiveSummaryOnlyTheLiveOnes) {
    // Three rooms are live, but the data below is filled for all 32, so the two room tables can be
    // told apart by what they take.
    ROOMDAT.NROOMS = 3;
    // Each value names its source: 3210 comes from room 32, column 10.
    for (int r = 1; r <= 32; ++r)
        for (int k = 1; k <= 16; ++k) ROOMDAT.ROOMSUMMARY(r, k) = 100.0f * r + k;
    ROOMDAT.INTRIES(32, 26) = 7;
    ROOMDAT.INTRIES(2, 1) = 5;
    CResultSet rs;
    // If room 4 were copied as well, this would become 404.
    rs.m_unitRoomSummary[0][3] = -1.0f;  // a room the core does not hold keeps its value
    bridge->GetResults(doc, rs);
    EXPECT_EQ(rs.m_roomValues[25][31], 7);
    EXPECT_EQ(rs.m_roomValues[0][1], 5);
    // Columns in the order 12, 13, 10, 11, 8, 9, 4, 5, 6, 7.
    const int columns[10] = {12, 13, 10, 11, 8, 9, 4, 5, 6, 7};
    // The record puts the column first and the room second: a = 0 reads column 12 of room 32,
    // which is 3212.
    for (int a = 0; a < 10; ++a) EXPECT_EQ(rs.m_roomSummary[a][31], 3200.0f + columns[a]) << a;
    EXPECT_EQ(rs.m_unitRoomSummary[0][2], 304.0f);
    EXPECT_EQ(rs.m_unitRoomSummary[3][0], 107.0f);
    EXPECT_EQ(rs.m_unitRoomSummary[0][3], -1.0f);
}

TEST_F(ResultsTest, AFailedRunIsCapturedWithItsStatus) {
    // GetResults is expected to copy the figures whatever the status says, so the caller must look
    // at m_runStatus before using them.
    RAWDAT.GENDES(13) = -522;
    RAWDAT.GENDAT(78) = 71.0f;
    CResultSet rs;
    bridge->GetResults(doc, rs);
    EXPECT_EQ(rs.m_runStatus, -522);
    EXPECT_EQ(rs.m_statusValues[1], 71.0f);
}

TEST_F(ResultsTest, SumsAndElectricalEndUsesAreWorkedOut) {
    // Each component's loss equals its number, so a sum shows which components went into it.
    for (int c = 1; c <= 27; ++c) CALDAT.QCOMP(c) = float(c);
    for (int k = 1; k <= 9; ++k) FUELC01.ECONAN(k) = 10.0f * k;
    // End use before the point, month after it: 6.02 is end use 6 in February.
    for (int k = 1; k <= 9; ++k)
        for (int m = 1; m <= 12; ++m) FUELC01.ECONMN(k, m) = float(k) + m / 100.0f;
    SUMMR1.FULSUM(7) = 1.5f, SUMMR1.FULSUM(8) = 2.25f;
    RAWDAT.SPDWEF(1) = 0.92f;
    RAWCHR.BSMINS(2) = "I";
    REPTCHC.COMPNM(1) = "Ceilings";
    // A blank component name is expected as a single space, not as an empty string.
    REPTCHC.COMPNM(2).blank();
    SUMMR1.ZONSUM(2, 3, 1) = 5.0f;
    SUMMR1.FULCON(3, 2) = 8.0f;
    RAWDAT.SCHEDULE(4, 11) = 60.0f;
    HRVDAT.EXHFLO(2, 5) = 12.0f;
    CALDAT.AACHR(2, 13) = 0.35f;
    CResultSet rs;
    bridge->GetResults(doc, rs);
    EXPECT_EQ(rs.m_heatLoss[0], 27.0f);
    EXPECT_EQ(rs.m_heatLoss[1], 21.0f);                  // 10 + 11
    // Components 10 and 11 are counted here again, besides having their own sum above.
    EXPECT_EQ(rs.m_heatLoss[2], 143.0f);                 // 5 + ... + 17
    EXPECT_EQ(rs.m_heatLoss[6], 172.0f);                 // 18 + ... + 25
    EXPECT_EQ(rs.m_heatLoss[7], 4.0f);
    EXPECT_EQ(rs.m_endUse[3], 40.0f);                    // end use 4 as it is
    // One kWh is 3.6 MJ, so 50 becomes 180; end uses 4, 8 and 9 are taken unscaled.
    EXPECT_EQ(rs.m_endUse[6], 50.0f * 3.6f);             // end use 5, kWh to MJ
    EXPECT_EQ(rs.m_endUse[8], 70.0f * 3.6f);
    EXPECT_EQ(rs.m_endUse[9], 80.0f);
    EXPECT_EQ(rs.m_endUse[10], 90.0f);
    EXPECT_EQ(rs.m_endUseMonthly[5][1], 6.02f * 3.6f);   // row of end use 6, February
    EXPECT_EQ(rs.m_endUseMonthly[7][11], 8.12f);
    EXPECT_EQ(rs.m_fuelSum78, 3.75f);
    // The core holds a fraction and the record a percentage: 0.92 becomes 92.
    EXPECT_EQ(rs.m_systemValues[7], 0.92f * 100.0f);
    EXPECT_EQ(rs.m_codeLetters[1], 'I');
    EXPECT_EQ(rs.m_codeLetters[0], ' ');
    EXPECT_EQ(rs.m_componentNames[0], "Ceilings");
    EXPECT_EQ(rs.m_componentNames[1], " ");
    // All three dimensions are reversed: ZONSUM(2, 3, 1) arrives at [0][2][1].
    EXPECT_EQ(rs.m_zoneSummary[0][2][1], 5.0f);
    EXPECT_EQ(rs.m_fuelConsumption[1][2], 8.0f);
    EXPECT_EQ(rs.m_endUse[23], 0.0f);
    EXPECT_EQ(rs.m_schedule[10][3], 60.0f);
    EXPECT_EQ(rs.m_exhaustFlow[4][1], 12.0f);
    EXPECT_EQ(rs.m_airChange[12][1], 0.35f);
    EXPECT_EQ(rs.m_houseVolume, 400.0f);
}

TEST_F(ResultsTest, TheRecordOutlivesTheNextRun) {
    SUMMR1.SPCON = 1.0f;
    CALDAT.QCOMP(1) = 2.0f;
    CResultSet rs;
    bridge->GetResults(doc, rs);
    qor::reset_all_blocks();
    // The copy is made after the blocks have been reset, so its values can come only from the
    // record itself. QCOMP(1) appears in both places checked.
    CResultSet copy = rs;
    EXPECT_EQ(copy.m_heatLoss[4], 2.0f);
    EXPECT_EQ(copy.m_componentHeatLoss[0], 2.0f);
}
