// The room-by-room routines on blocks filled by hand: foundation loads and
// their sharing among rooms, room and house totals, gain distribution, the
// generated room, the room check, the glass load factor and the crawl-space,
// slab and basement design loads.
#include "test_common.h"

#include <algorithm>
#include <cmath>

#include "core_test.h"
#include "qor/foundation.h"
#include "qor/rooms.h"
#include "qor/windows.h"

namespace {
using namespace qor;

class RoomLoads : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        CONDAT.RADDEG = 57.29578f;
        CONDAT.CPAIR = 1005.0f;
        CONDAT.RHOAIR = 1.177f;
        CONDAT.AIRCAP = 1005.0f * 1.177f / 3600.0f;
        JUSTIFYDLG.RSIMIN = 0.1f;
        RAWDAT.GENDAT(10) = 21.0f;
        RAWDAT.GENDAT(11) = 24.0f;
        PARM.DHDBT = -25.0f;
        PARM.DCDBT = 30.0f;
        PARM.DGT = 6.0f;
        RAWDAT.GENDES(96) = 1;
        RAWDAT.GENDES(12) = 7;
    }
    FoundationLoads loads{};
    // Basement 1 of 100 m2 under a floor of RSI 2: 20 m2 above grade of
    // which `exposed` m2 exposed, the model's `model` W/K, walls of RSI 7.
    static void basement_above_grade(float model, float exposed) {
        BSMT96.IFNDATN(1, 1) = 2;
        BSMT96.RFNDATN(1, 5) = 100.0f;
        BSMT96.RFNDATN(1, 16) = 2.0f;
        BSMT96.RFNDATN(1, 10) = model;
        BSMT96.RFNDATN(1, 33) = 20.0f;
        BSMT96.RFNDATN(1, 54) = exposed;
        BSMT96.RFNDATN(1, 24) = 1.0f;
        BSMT96.RFNDATN(1, 15) = 7.0f;
    }
};

// ---------------------------------------------------------------------------
// Foundation loads shared among the rooms
// ---------------------------------------------------------------------------

TEST_F(RoomLoads, SlabLoadsAreSharedByFloorArea) {
    BSMT96.IFNDATN(1, 1) = 3;
    ROOMDAT.NROOMS = 3;
    ROOMDAT.ROOMSUMMARY(1, 1) = 30.0f;
    ROOMDAT.ROOMSUMMARY(2, 1) = 10.0f;
    ROOMDAT.ROOMSUMMARY(3, 1) = 50.0f;   // on no foundation
    ROOMDAT.IROOMFLAGS(1, 3) = 1;
    ROOMDAT.IROOMFLAGS(2, 3) = 1;
    ROOMDAT.ROOMSUMMARY(1, 2) = 100.0f;
    loads(1, 1) = 2000.0f;
    loads(1, 2) = 400.0f;
    rt::int32 status = 0;
    ASSIGN_FOUNDATION_LOADS(loads, 0, status);
    EXPECT_EQ(status, 0);
    EXPECT_FLOAT_EQ(ROOMDAT.ROOMSUMMARY(1, 12), 1500.0f);
    EXPECT_FLOAT_EQ(ROOMDAT.ROOMSUMMARY(2, 12), 500.0f);
    EXPECT_FLOAT_EQ(ROOMDAT.ROOMSUMMARY(1, 2), 1600.0f);
    EXPECT_FLOAT_EQ(ROOMDAT.ROOMSUMMARY(1, 13), 300.0f);
    EXPECT_FLOAT_EQ(ROOMDAT.ROOMSUMMARY(2, 3), 100.0f);
    EXPECT_FLOAT_EQ(ROOMDAT.ROOMSUMMARY(3, 12), 0.0f);
    EXPECT_EQ(boxes(), 0);
}

TEST_F(RoomLoads, BasementGivesItsRoomsTheExchangeWithTheSpaceAbove) {
    BSMT96.IFNDATN(2, 1) = 7;
    ROOMDAT.NROOMS = 1;
    ROOMDAT.ROOMSUMMARY(1, 1) = 20.0f;
    ROOMDAT.IROOMFLAGS(1, 3) = 2;
    loads(2, 1) = 3000.0f;
    loads(2, 2) = 100.0f;
    loads(2, 3) = 250.0f;
    rt::int32 status = 0;
    ASSIGN_FOUNDATION_LOADS(loads, 0, status);
    EXPECT_EQ(status, 0);
    EXPECT_FLOAT_EQ(ROOMDAT.ROOMSUMMARY(1, 12), 250.0f);
    EXPECT_FLOAT_EQ(ROOMDAT.ROOMSUMMARY(1, 2), 250.0f);
    EXPECT_FLOAT_EQ(ROOMDAT.ROOMSUMMARY(1, 13), 0.0f);
}

TEST_F(RoomLoads, FoundationsWithoutRoomsFailTheSharing) {
    boot_bundled();
    BSMT96.IFNDATN(1, 1) = 2;
    BSMT96.RFNDATN(1, 5) = 80.0f;
    ROOMDAT.NROOMS = 1;
    ROOMDAT.ROOMSUMMARY(1, 1) = 20.0f;
    loads(1, 3) = 0.05f;
    rt::int32 status = 0;
    ASSIGN_FOUNDATION_LOADS(loads, 0, status);
    EXPECT_EQ(status, 0) << "an exchange of 0.05 W needs no room";
    EXPECT_EQ(boxes(), 0);

    loads(1, 3) = 0.2f;
    ASSIGN_FOUNDATION_LOADS(loads, 0, status);
    EXPECT_EQ(status, 1);
    ASSERT_EQ(boxes(), 1);
    EXPECT_NE(box(0).find("Basement  1"), std::string::npos) << box(0);
    EXPECT_NE(box(0).find("80.00"), std::string::npos) << box(0);

    // A slab and a crawl space without rooms each count; nobody gets a share.
    BSMT96.IFNDATN(2, 1) = 3;
    BSMT96.IFNDATN(3, 1) = 5;
    BSMT96.IFNDATN(4, 1) = 3;
    ROOMDAT.IROOMFLAGS(1, 3) = 4;
    loads(4, 1) = 1000.0f;
    status = 0;
    ASSIGN_FOUNDATION_LOADS(loads, 0, status);
    EXPECT_EQ(status, 3);
    EXPECT_EQ(boxes(), 4);
    EXPECT_FLOAT_EQ(ROOMDAT.ROOMSUMMARY(1, 12), 0.0f);

    // The generated room takes every foundation's load, unchecked.
    status = 0;
    ROOMDAT.ROOMSUMMARY(1, 2) = 10.0f;
    loads(2, 1) = 100.0f;
    loads(3, 1) = 50.0f;
    loads(3, 2) = 7.0f;
    ASSIGN_FOUNDATION_LOADS(loads, 1, status);
    EXPECT_EQ(status, 0);
    EXPECT_FLOAT_EQ(ROOMDAT.ROOMSUMMARY(1, 12), 0.2f + 100.0f + 50.0f + 1000.0f);
    EXPECT_FLOAT_EQ(ROOMDAT.ROOMSUMMARY(1, 2), 10.0f + 1150.2f);
    EXPECT_FLOAT_EQ(ROOMDAT.ROOMSUMMARY(1, 13), 7.0f);
    ASSIGN_FOUNDATION_LOADS(loads, 1, status);
    EXPECT_FLOAT_EQ(ROOMDAT.ROOMSUMMARY(1, 12), 1150.2f) << "a second run starts the shares afresh";
}

TEST_F(RoomLoads, FoundationDispatchSumsByKind) {
    BSMT96.IFNDATN(1, 1) = 3;   // slab
    BSMT96.IFNDATN(3, 1) = 6;   // open crawl space (slot 2 empty)
    BSMT96.IFNDATN(4, 1) = 4;   // enclosed crawl space
    BSMT96.RFNDATN(1, 3) = 40.0f;
    BSMT96.RFNDATN(1, 10) = 20.0f;
    BSMT96.RFNDATN(3, 5) = 100.0f;
    BSMT96.RFNDATN(3, 16) = 1.5f;
    BSMT96.RFNDATN(4, 5) = 100.0f;
    BSMT96.RFNDATN(4, 16) = 1.5f;
    loads(2, 1) = 99.0f;
    RAWDAT.GENDAT(109) = 5.0f;
    FND_DESIGN_HEAT_LOSS_GAIN(loads);
    EXPECT_FLOAT_EQ(loads(1, 1), 920.0f);
    EXPECT_FLOAT_EQ(loads(2, 1), 0.0f);
    EXPECT_FLOAT_EQ(loads(3, 1), 2300.0f);
    EXPECT_FLOAT_EQ(RAWDAT.GENDAT(108), 920.0f);
    EXPECT_FLOAT_EQ(RAWDAT.GENDAT(107), loads(3, 1) + loads(4, 1));
    EXPECT_FLOAT_EQ(RAWDAT.GENDAT(111), loads(3, 2) + loads(4, 2));
    EXPECT_FLOAT_EQ(RAWDAT.GENDAT(112), loads(1, 2));
    EXPECT_FLOAT_EQ(RAWDAT.GENDAT(106), 0.0f);
    EXPECT_FLOAT_EQ(RAWDAT.GENDAT(109), 5.0f);
}

// ---------------------------------------------------------------------------
// Room and house totals
// ---------------------------------------------------------------------------

TEST_F(RoomLoads, AirLeakageIsSharedByEnvelopeLoss) {
    ROOMDAT.NROOMS = 2;
    ROOMDAT.ROOMSUMMARY(1, 2) = 3000.0f;
    ROOMDAT.ROOMSUMMARY(2, 2) = 1000.0f;
    ROOMDAT.ROOMSUMMARY(1, 3) = 500.0f;
    ROOMDAT.ROOMSUMMARY(2, 3) = -100.0f;
    ROOMDAT.ROOMSUMMARY(2, 8) = 140.0f;
    ROOMDAT.ROOMSUMMARY(1, 9) = 60.0f;
    ROOMDAT.RVNTHTR(1) = 2000.0f;
    ROOMDAT.RVNTHTR(2) = 400.0f;
    CALDAT.VolHse = 400.0f;
    RAWDAT.GENDAT(2) = 100.0f;
    BSMT96.IFNDATN(1, 1) = 2;
    BSMT96.RFNDATN(1, 51) = 800.0f;
    BSMT96.RFNDATN(1, 52) = 10.0f;
    BSMT96.RFNDATN(1, 49) = 5.0f;
    BSMT96.RFNDATN(1, 50) = 15.0f;
    BSMT96.IFNDATN(2, 1) = 3;
    BSMT96.RFNDATN(2, 43) = 7.0f;
    BSMT96.RFNDATN(2, 44) = 3.0f;
    RAWDAT.GENDAT(114) = 0.0f;
    ROOMSUM(0);
    auto& S = ROOMDAT.ROOMSUMMARY;
    EXPECT_FLOAT_EQ(S(1, 10), 1125.0f);
    EXPECT_FLOAT_EQ(S(2, 10), 375.0f);
    EXPECT_FLOAT_EQ(S(1, 4), 4125.0f);
    EXPECT_FLOAT_EQ(S(2, 4), 1375.0f);
    // fc = 0.75 * 400 / 500; the negative gain gets no share.
    EXPECT_FLOAT_EQ(S(1, 11), 300.0f);
    EXPECT_FLOAT_EQ(S(2, 11), 0.0f);
    EXPECT_FLOAT_EQ(S(1, 5), 860.0f);
    EXPECT_FLOAT_EQ(S(2, 5), 40.0f);
    auto& T = ROOMDAT.ROOMTOTALS;
    EXPECT_FLOAT_EQ(T(10), 807.0f);
    EXPECT_FLOAT_EQ(T(11), 10.0f + 20.0f + 3.0f);
    EXPECT_FLOAT_EQ(T(4), 5500.0f + 807.0f);
    EXPECT_FLOAT_EQ(T(5), 900.0f + 33.0f);
    EXPECT_FLOAT_EQ(T(6), 0.0253f * T(4));
    EXPECT_FLOAT_EQ(T(7), T(5) / (9.5f * 1.2f)) << "no latent load: 9.5 K";
    EXPECT_FLOAT_EQ(T(9), T(7));
    EXPECT_FLOAT_EQ(S(1, 6), 4125.0f * 0.0253f);
    EXPECT_FLOAT_EQ(BSMT96.RFNDATN(1, 41), 800.0f * 0.0253f);
}

TEST_F(RoomLoads, SupplyTemperatureDifferenceFollowsTheSensibleRatio) {
    ROOMDAT.NROOMS = 1;
    CALDAT.VolHse = 400.0f;
    ROOMDAT.ROOMSUMMARY(1, 9) = 800.0f;
    struct Case {
        float latent, dts;
    };
    for (const Case c : {Case{200.0f, 10.5f}, Case{100.0f, 9.5f}, Case{400.0f, 11.5f}}) {
        RAWDAT.GENDAT(114) = c.latent;
        ROOMSUM(0);
        EXPECT_FLOAT_EQ(ROOMDAT.ROOMTOTALS(7), 800.0f / (c.dts * 1.2f)) << c.latent;
        EXPECT_FLOAT_EQ(ROOMDAT.ROOMTOTALS(8), 800.0f + c.latent);
    }
    // A basement as large as the house leaves 1 % of the air loss.
    RAWDAT.GENDAT(2) = 400.0f;
    ROOMDAT.ROOMSUMMARY(1, 2) = 1000.0f;
    ROOMDAT.RVNTHTR(1) = 2000.0f;
    ROOMSUM(0);
    EXPECT_FLOAT_EQ(ROOMDAT.ROOMSUMMARY(1, 10), 20.0f);
}

// ---------------------------------------------------------------------------
// Gains, the generated room, the room check
// ---------------------------------------------------------------------------

TEST_F(RoomLoads, GainsGoToKitchensLivingRoomsAndTheLaundry) {
    // Item 2 of the flags is the room's type, item 1 its level: levels
    // 1, 2, 1, 2 would put the kitchen gain in rooms 1 and 3 and the
    // occupants in rooms 2 and 4 if the level were read as the type.
    ROOMDAT.NROOMS = 4;
    const int level[4] = {1, 2, 1, 2}, type[4] = {1, 1, 3, 0};
    for (int r = 1; r <= 4; ++r) {
        ROOMDAT.IROOMFLAGS(r, 1) = level[r - 1];
        ROOMDAT.IROOMFLAGS(r, 2) = type[r - 1];
    }
    ROOMDAT.ROOMSUMMARY(4, 8) = 99.0f;
    BSMT96.IFNDATN(1, 1) = 2;
    BSMT96.IFNDATN(1, 5) = 1;
    BSMT96.IFNDATN(2, 1) = 1;   // not a basement: not counted
    BSMT96.IFNDATN(2, 5) = 1;
    BSMT96.IFNDATN(3, 1) = 7;
    BSMT96.IFNDATN(3, 5) = 3;
    RAWDAT.GENDES(128) = 1;
    RAWDAT.GENDES(129) = 2;
    DISTRIBUTE_COOLING_GAINS(0, 280.0f, 470.0f, 350.0f);
    EXPECT_FLOAT_EQ(ROOMDAT.ROOMSUMMARY(1, 9), 470.0f / 3);
    EXPECT_FLOAT_EQ(ROOMDAT.ROOMSUMMARY(2, 9), 470.0f / 3 + 350.0f);
    EXPECT_FLOAT_EQ(BSMT96.RFNDATN(1, 50), 470.0f / 3);
    EXPECT_FLOAT_EQ(BSMT96.RFNDATN(2, 50), 0.0f);
    EXPECT_FLOAT_EQ(ROOMDAT.ROOMSUMMARY(3, 8), 140.0f);
    EXPECT_FLOAT_EQ(BSMT96.RFNDATN(3, 49), 140.0f);
    EXPECT_FLOAT_EQ(ROOMDAT.ROOMSUMMARY(4, 8), 0.0f);

    // Only ordinary rooms: room 1 takes both; the laundry goes to basement 2.
    for (int r = 1; r <= 3; ++r) ROOMDAT.IROOMFLAGS(r, 2) = 0;
    BSMT96.IFNDATN(1, 5) = BSMT96.IFNDATN(3, 5) = 0;
    RAWDAT.GENDES(128) = 2;
    DISTRIBUTE_COOLING_GAINS(0, 280.0f, 470.0f, 350.0f);
    EXPECT_FLOAT_EQ(ROOMDAT.ROOMSUMMARY(1, 9), 470.0f);
    EXPECT_FLOAT_EQ(ROOMDAT.ROOMSUMMARY(1, 8), 280.0f);
    EXPECT_FLOAT_EQ(BSMT96.RFNDATN(2, 50), 350.0f);
}

TEST_F(RoomLoads, GeneratedRoomCopiesTheHouse) {
    RAWDAT.NTRIES(1) = 3;
    RAWDAT.NTRIES(2) = 5;
    RAWDAT.NTRIES(3) = 1;
    RAWDAT.NTRIES(18) = 1;
    for (int e = 1; e <= 3; ++e) RAWDAT.ROOFSL(e) = 0.25f * e;
    CALDAT.ELAREA(2, 4) = 12.0f;
    CALDAT.ELRVAL(2, 4) = 2.5f;
    // Left over from an earlier run, which counted 3 entries of type 4:
    // entries past every count a run set hold zeros already.
    ROOMDAT.INTRIES(1, 4) = 3;
    ROOMDAT.RELAREA(1, 4, 3) = 9.0f;
    RAWCHR.CMPLOC(1, 1) = "M2";
    RAWCHR.WINCDE(1, 1) = "200004";
    RAWDAT.WINDOW(1, 3, 1) = 1.5f;
    RAWDAT.NUMWIN(1, 1) = 2;
    PUSH_ROOM();
    EXPECT_EQ(ROOMDAT.NROOMS, 1);
    EXPECT_EQ(ROOMDATC.ROOMNAME(1).str(), "Room generated internally TEMP  ");
    EXPECT_EQ(ROOMDAT.INTRIES(1, 1), 3);
    EXPECT_EQ(ROOMDAT.INTRIES(1, 2), 5);
    EXPECT_EQ(ROOMDAT.INTRIES(1, 3), 1);
    EXPECT_EQ(ROOMDAT.INTRIES(1, 4), 0);
    EXPECT_EQ(ROOMDAT.INTRIES(1, 18), 1);
    EXPECT_FLOAT_EQ(ROOMDAT.RROOFSL(1, 3), 0.75f);
    EXPECT_FLOAT_EQ(ROOMDAT.RELAREA(1, 2, 4), 12.0f);
    EXPECT_FLOAT_EQ(ROOMDAT.RELRVAL(1, 2, 4), 2.5f);
    EXPECT_FLOAT_EQ(ROOMDAT.RELAREA(1, 4, 3), 0.0f);
    EXPECT_EQ(ROOMDATC.CCMPLOC(1, 1, 1).trimmed(), "M2");
    EXPECT_EQ(ROOMDAT.INUMWIN(1, 1, 1), 2);
    EXPECT_FLOAT_EQ(ROOMDAT.RWINDOW(1, 1, 3, 1), 1.5f);
}

TEST_F(RoomLoads, RoomCheckPacksAndNetsTheWalls) {
    boot_bundled();
    JUSTIFYDLG.RSIMIN = 0.1f;
    const int r = 2;
    ROOMDAT.INTRIES(r, 2) = 3;
    ROOMDAT.RELAREA(r, 2, 1) = 0.0f;   // an empty entry before the live one
    ROOMDAT.RELAREA(r, 2, 2) = 10.0f;
    ROOMDAT.RELRVAL(r, 2, 2) = 0.05f;
    ROOMDATC.CLTLCOD(r, 2) = "000";
    ROOMDAT.INTRIES(r, 3) = 1;
    ROOMDAT.RELAREA(r, 3, 1) = 1.6f;
    ROOMDAT.RELRVAL(r, 3, 1) = 0.05f;
    ROOMDAT.RWCFREL(r, 3, 1, 1) = 2.0f;
    ROOMDAT.RWCFREL(r, 3, 2, 1) = 0.8f;
    ROOMDATC.CCMPLOC(r, 9, 1) = "M1";
    // Two identical 1 m2 windows at position 2 of orientation 3.
    ROOMDAT.INTRIES(r, 20) = 2;
    ROOMDAT.RWINDOW(r, 3, 3, 2) = 1.0f;
    ROOMDAT.RWINDOW(r, 3, 6, 2) = 1.0f;
    ROOMDAT.RWINDOW(r, 3, 1, 2) = 181.1f;
    ROOMDAT.INUMWIN(r, 3, 2) = 2;
    ROOMDATC.CWINCDE(r, 3, 2) = "200004";
    ROOMDATC.CCMPLOC(r, 3, 2) = "M1";
    ROOMDATC.CCMPLOC(r, 3, 1) = "M1";
    PARM.NUMLTL(1, 1) = 2;
    PARM.WALLLT(1, 1) = 7.0f;
    SUMMR1.CMPPTR(3, 1, 1) = 4;
    rt::int32 status = -9;
    ROOMCHK(r, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(ROOMDAT.INTRIES(r, 2), 1);
    EXPECT_FLOAT_EQ(ROOMDAT.RELAREA(r, 2, 1), 10.0f);
    EXPECT_FLOAT_EQ(ROOMDAT.RELAREA(r, 2, 2), 0.0f);
    EXPECT_FLOAT_EQ(ROOMDAT.RELANET(r, 2, 1), 6.4f);
    EXPECT_FLOAT_EQ(ROOMDAT.RELRVAL(r, 2, 1), 0.1f) << "no code: the entered RSI, at least 0.1";
    EXPECT_FLOAT_EQ(ROOMDAT.RELRVAL(r, 3, 1), 0.05f) << "doors keep their RSI";
    EXPECT_EQ(ROOMDAT.INTRIES(r, 20), 1);
    EXPECT_FLOAT_EQ(ROOMDAT.RELAREA(r, 20, 1), 2.0f);
    EXPECT_FLOAT_EQ(ROOMDAT.RWINDOW(r, 3, 1, 1), 181.1f) << "the tilt moves with its window";
    EXPECT_EQ(ROOMDATC.CWINCDE(r, 3, 1).trimmed(), "200004");
    EXPECT_GT(ROOMDAT.RELRVAL(r, 20, 1), 0.1f);
    EXPECT_GT(ROOMDAT.RWINDOW(r, 3, 5, 1), 0.0f);
    // The borrowed house-level lists are as they were.
    EXPECT_EQ(PARM.NUMLTL(1, 1), 2);
    EXPECT_FLOAT_EQ(PARM.WALLLT(1, 1), 7.0f);
    EXPECT_EQ(SUMMR1.CMPPTR(3, 1, 1), 4);
    EXPECT_EQ(boxes(), 0);

    // Windows larger than their wall: alert 76 and status 2.
    ROOMDAT.INUMWIN(r, 3, 1) = 11;
    ROOMCHK(r, status);
    EXPECT_EQ(status, 2);
    EXPECT_EQ(boxes(), 1);
    // A window in a wall the room does not have: alert 75.
    ROOMDAT.INUMWIN(r, 3, 1) = 1;
    ROOMDATC.CCMPLOC(r, 3, 1) = "M3";
    ROOMCHK(r, status);
    EXPECT_EQ(status, 75);
    // An unreadable code: alert 142.
    ROOMDATC.CCMPLOC(r, 3, 1) = "??";
    ROOMCHK(r, status);
    EXPECT_EQ(status, 142);
    EXPECT_EQ(boxes(), 3);
}

// ---------------------------------------------------------------------------
// Glass load factor
// ---------------------------------------------------------------------------

TEST_F(RoomLoads, GlassLoadFactorFromTheTable) {
    PARM.DCDBT = 30.5f;
    PARM.TMPAMP(7) = 13.0f;   // dT = 30.5 - 6.5 - 24 = 0
    PARM.CTYLAT = 40.0f;
    struct Case {
        const char* code;
        int orientation;
        float tilt, shgc, latitude, expected;
    };
    const Case cases[] = {
        {"100000", 1, 90.0f, 0.87f, 40.0f, 170.0f},                  // halfway between 167 and 173
        {"100000", 1, 90.0f, 0.87f, 48.0f, 170.0f * 1.3f},          // latitude factor at its top
        {"100000", 2, 90.0f, 0.87f, 32.0f, 252.0f * 0.7f},          // and at its bottom
        {"100000", 5, 90.0f, 0.87f, 48.0f, 110.5f},                  // no latitude factor
        {"100000", 6, 90.0f, 0.87f, 40.0f, 202.0f},                  // column 4
        {"100000", 7, 90.0f, 0.87f, 40.0f, 281.0f},                  // column 3
        {"100000", 3, 0.0f, 0.87f, 40.0f, 492.0f},                   // horizontal
        {"000000", 1, 90.0f, 0.87f * 0.88f, 40.0f, 146.5f},          // user code: glass type 2
        {"X00000", 1, 90.4f, 0.87f * 0.88f, 40.0f, 146.5f},          // a letter too; 90.4 is vertical
        {"600000", 4, 90.0f, 0.87f * 0.58f, 40.0f, 115.5f},          // glass type 3
        {"300000", 4, 90.0f, 0.87f * 0.8f, 40.0f, 158.0f},           // glass type 4
    };
    for (const Case& c : cases) {
        PARM.CTYLAT = c.latitude;
        rt::real4 rsi = 0.4f;
        EXPECT_NEAR(WINDOW_GLF(c.code, c.orientation, c.tilt, rsi, c.shgc), c.expected, 1e-3f)
            << c.code << " " << c.orientation << " " << c.tilt;
    }
    // A tilted window blends in the horizontal value by the cosine of its
    // tilt.
    PARM.CTYLAT = 40.0f;
    rt::real4 rsi = 0.4f;
    const float v = 110.5f;
    EXPECT_NEAR(WINDOW_GLF("100000", 5, 45.0f, rsi, 0.87f), v + std::cos(45.0f / 57.29578f) * (492.0f - v), 1e-2f);
    // Conduction: dT = 35 - 3 - 24 = 8 with RSI 0.02 raised to 0.05; glass
    // type 1 at 35 degrees, orientation 5, SHGC 0.87.
    PARM.DCDBT = 35.0f;
    PARM.TMPAMP(7) = 6.0f;
    rsi = 0.02f;
    EXPECT_NEAR(WINDOW_GLF("100000", 5, 90.0f, rsi, 0.87f), (129.0f - 5.91f * 8.0f) + 8.0f / 0.05f, 1e-3f);
    EXPECT_FLOAT_EQ(rsi, 0.05f);
    // Beyond the table: the last row of the glass type.
    PARM.DCDBT = 50.0f;
    PARM.TMPAMP(7) = 52.0f;   // dT = 0
    EXPECT_NEAR(WINDOW_GLF("300000", 1, 90.0f, rsi, 0.87f * 0.8f), 142.0f, 1e-3f);
    EXPECT_NEAR(WINDOW_GLF("100000", 1, 90.0f, rsi, 0.87f), 227.0f, 1e-3f);
}

// ---------------------------------------------------------------------------
// Crawl spaces, slabs, basements
// ---------------------------------------------------------------------------

TEST_F(RoomLoads, CrawlSpaceBalance) {
    const int i = 2;
    BSMT96.IFNDATN(i, 1) = 4;
    BSMT96.IFNDATN(i, 10) = 1;
    BSMT96.RFNDATN(i, 1) = 1.0f;
    BSMT96.RFNDATN(i, 3) = 40.0f;
    BSMT96.RFNDATN(i, 5) = 100.0f;
    BSMT96.RFNDATN(i, 11) = 10.0f;
    BSMT96.RFNDATN(i, 16) = 2.0f;
    CALDAT.ELAREA(5, 1) = 40.0f;
    CALDAT.ELRVAL(5, 1) = 2.0f;
    CRAWL_DESIGN_HEAT_LOSS_GAIN(i, loads, 0);
    EXPECT_NEAR(loads(i, 1), 733.106f, 0.01f);
    EXPECT_FLOAT_EQ(BSMT96.RFNDATN(i, 39), 0.0f);
    EXPECT_NEAR(loads(i, 2), -24.185f, 0.01f);
    EXPECT_FLOAT_EQ(BSMT96.RFNDATN(i, 44), loads(i, 2));

    RAWCHR.CSBSMT(1) = "H";
    CRAWL_DESIGN_HEAT_LOSS_GAIN(i, loads, 0);
    EXPECT_NEAR(BSMT96.RFNDATN(i, 39), 721.432f, 0.01f);
    EXPECT_NEAR(BSMT96.RFNDATN(i, 43), 300.0f, 0.001f);
    EXPECT_NEAR(loads(i, 1), 1021.432f, 0.01f);

    // Open: the floor alone, its RSI raised by 0.5.
    BSMT96.IFNDATN(i, 1) = 6;
    BSMT96.RFNDATN(i, 16) = 0.0f;   // taken as 0.1
    CRAWL_DESIGN_HEAT_LOSS_GAIN(i, loads, 0);
    EXPECT_NEAR(loads(i, 1), 100.0f / 0.6f * 46.0f, 0.05f);
    EXPECT_FLOAT_EQ(BSMT96.RFNDATN(i, 39), 0.0f);
    EXPECT_NEAR(loads(i, 2), 100.0f / 0.6f * 6.0f, 0.01f);
}

TEST_F(RoomLoads, SlabEdgeAndGround) {
    boot_bundled();
    const int i = 1;
    BSMT96.IFNDATN(i, 1) = 3;
    BSMT96.RFNDATN(i, 3) = 40.0f;
    BSMT96.RFNDATN(i, 10) = 20.0f;
    BSMT96.RFNDATN(i, 11) = 5.0f;
    PARM.FHLMON(1, i, 1) = 100.0f;
    PARM.FHLMON(1, i, 7) = -50.0f;
    SLAB_DESIGN_HEAT_LOSS_GAIN(i, loads, 0);
    EXPECT_FLOAT_EQ(loads(i, 1), 920.0f + 75.0f + 100.0f);
    EXPECT_FLOAT_EQ(loads(i, 2), -(20.0f * -6.0f) - (5.0f * 18.0f - 50.0f));
    BSMT96.ISPECEXPOSED(i) = 1;
    BSMT96.RSPECEXPOSED(i, 1) = 20.0f;
    SLAB_DESIGN_HEAT_LOSS_GAIN(i, loads, 0);
    EXPECT_FLOAT_EQ(loads(i, 1), 547.5f);
    EXPECT_EQ(boxes(), 0);
    BSMT96.ISPECEXPOSED(i) = 2;
    BSMT96.IATTACHTO(i, 2) = 1;
    BSMT96.RATTACHTO(i, 2, 3) = 45.0f;
    SLAB_DESIGN_HEAT_LOSS_GAIN(i, loads, 0);
    EXPECT_FLOAT_EQ(loads(i, 1), 0.0f);
    EXPECT_FLOAT_EQ(loads(i, 2), 0.0f);
    EXPECT_EQ(boxes(), 1);
}

TEST_F(RoomLoads, PlainBasementHasTheThreeFixedEntries) {
    const int i = 1;
    BSMT96.IFNDATN(i, 1) = 2;
    BSMT96.RFNDATN(i, 5) = 100.0f;
    BSMT96.RFNDATN(i, 16) = 0.005f;   // taken as 0.1
    BSMT96.RFNDATN(i, 10) = 10.0f;
    BSMT96.RFNDATN(i, 33) = 20.0f;
    BSMT96.RFNDATN(i, 54) = 20.0f;
    BSMT96.RFNDATN(i, 24) = 1.0f;
    FND_DESIGN_HEAT_LOSS_GAIN(loads);
    EXPECT_EQ(BSMT96.IFNDDET(i), 0);
    EXPECT_EQ(BSMT96C.FNDDETCH(i, 1).trimmed(), "Floor above");
    EXPECT_EQ(BSMT96C.FNDDETCH(i, 2).trimmed(), "Above Grade");
    EXPECT_EQ(BSMT96C.FNDDETCH(i, 3).trimmed(), "Below Grade");
    EXPECT_FLOAT_EQ(BSMT96.RFNDDET(i, 1, 1), 0.1f);
    EXPECT_FLOAT_EQ(BSMT96.RFNDDET(i, 3, 1), 100.0f);
    EXPECT_FLOAT_EQ(BSMT96.RFNDDET(i, 4, 2), 460.0f);
    EXPECT_FLOAT_EQ(loads(i, 1), 460.0f);
    EXPECT_FLOAT_EQ(loads(i, 3), 0.0f) << "no radiant floor above: no exchange";
    EXPECT_FLOAT_EQ(loads(i, 2), -(10.0f * -6.0f));
    EXPECT_FLOAT_EQ(RAWDAT.GENDAT(106), 460.0f);
    EXPECT_FLOAT_EQ(BSMT96.RFNDATN(i, 51), 460.0f);
}

// The design loss of a basement's wall above grade takes the conductance
// the annual balance takes: 20 m2 insulated to RSI 7 lose at most
// 20 / (7 + 0.15) = 2.7972 W/K, as the same wall in the outdoor air, not
// the model's 10 W/K: 2.7972 x 46 K = 128.67 W.  Both calculations see the
// one figure, with a window in the wall as without.
TEST_F(RoomLoads, BasementWallAboveGradeHasTheAnnualBalancesConductance) {
    const int i = 1;
    basement_above_grade(10.0f, 20.0f);
    FND_DESIGN_HEAT_LOSS_GAIN(loads);
    const float wall = 20.0f / 7.15f;
    EXPECT_NEAR(BSMT96.RFNDDET(i, 4, 2), wall * 46.0f, 1e-3f);
    rt::int32 f = i, dg = 0;
    rt::real4 above = 0, main = 0, bgwall = 0, bgfloor = 0;
    BASEMENTU_VALUES(f, above, main, bgwall, bgfloor, dg);
    EXPECT_NEAR(above, wall, 1e-5f);
    // A 2 m2 window at RSI 0.5 in it: 18 m2 of wall, 18 / 7.15 W/K in both.
    RAWDAT.NTRIES(20) = 1;
    CALDAT.ELAREA(20, 1) = 2.0f;
    CALDAT.ELRVAL(20, 1) = 0.5f;
    RAWDAT.WINDOW(3, 1, 1) = 181.1f;
    RAWCHR.WINCDE(3, 1) = "200004";
    SUMMR1.CMPPTR(3, 1, 1) = 10;
    SUMMR1.CMPPTR(3, 1, 2) = 1;
    SUMMR1.CMPPTR(3, 1, 3) = 2;
    FND_DESIGN_HEAT_LOSS_GAIN(loads);
    EXPECT_NEAR(BSMT96.RFNDDET(i, 4, 3), 18.0f / 7.15f * 46.0f, 1e-3f);
    BASEMENTU_VALUES(f, above, main, bgwall, bgfloor, dg);
    EXPECT_NEAR(above, 2.0f / 0.5f + 18.0f / 7.15f, 1e-4f);
    EXPECT_NEAR(basement_above_grade_wall(i, 2.0f, false), 18.0f / 7.15f, 1e-5f);
}

// Beside a pony wall the band's exposed fraction is above grade in both
// calculations: 10 m2 of the 20 m2 above grade exposed, the model's 2 W/K,
// RSI 7: min(1 x 2, 10 / 7.15) = 1.3986 W/K (without the pony wall the
// band's share, 10 / 20 x 2 = 1 W/K, would bind), 64.34 W at 46 K; a pony
// wall of 5 m2 at RSI 2 beside it.
TEST_F(RoomLoads, APonyWallBasementsWallAboveGradeHasTheAnnualBalancesConductance) {
    const int i = 1;
    basement_above_grade(2.0f, 10.0f);
    BSMT96.RFNDATN(i, 56) = 5.0f;
    RAWDAT.NTRIES(15) = 1;
    RAWDAT.LOCPONY(1) = i;
    CALDAT.ELAREA(15, 1) = 5.0f;
    CALDAT.ELANET(6, 1) = 5.0f;
    CALDAT.ELRVAL(15, 1) = 2.0f;
    FND_DESIGN_HEAT_LOSS_GAIN(loads);
    const float wall = std::min(2.0f, 10.0f / 7.15f);
    ASSERT_EQ(BSMT96.IFNDDET(i), 1);  // the pony wall's line, then the fixed lines
    EXPECT_NEAR(BSMT96.RFNDDET(i, 4, 3), wall * 46.0f, 1e-3f);
    rt::int32 f = i, dg = 0;
    rt::real4 above = 0, main = 0, bgwall = 0, bgfloor = 0;
    // The year's figure above grade: the wall and the pony wall, 5 / 2.
    BASEMENTU_VALUES(f, above, main, bgwall, bgfloor, dg);
    EXPECT_NEAR(above, wall + 2.5f, 1e-5f);
}

// The above-grade parts of a basement as a report holding the house in
// imperial units takes them: each area in ft2 and resistance in R is taken
// back to m2 and RSI, so the parts are the metric house's W/K.  By hand
// (20 m2 above grade, 15 m2 of it exposed, RSI 7 + 0.15 of air films):
// - a 2 m2 door: the wall is the 20 - 2 - 5 = 13 m2 left, 13 / 7.15 W/K;
// - a pony wall of 5 m2 gross with a 1 m2 opening, RSI 2, 5 m2 beside the
//   wall: the pony wall's 5 - 1 = 4 m2 lose 4 / 2 = 2 W/K, the wall the
//   exposed 15 m2, 15 / 7.15 W/K.
TEST_F(RoomLoads, BasementPartsAboveGradeAreTheSameInImperialUnits) {
    constexpr float kM2PerFt2 = 0.09290304f, kRsiPerR = 0.1761102f;
    CONDAT.CVRT(1, 2) = kM2PerFt2;
    CONDAT.CVRT(1, 4) = kRsiPerR;
    struct Case {
        const char* what;
        bool door, pony;
        float wall, ponyUA;
    };
    const Case cases[] = {{"a door", true, false, 13.0f / 7.15f, 0.0f},
                          {"a pony wall with an opening", false, true, 15.0f / 7.15f, 2.0f}};
    for (const Case& c : cases) {
        for (bool imperial : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (imperial ? " in imperial units" : " in metric units"));
            const float a = imperial ? 1.0f / kM2PerFt2 : 1.0f, r = imperial ? 1.0f / kRsiPerR : 1.0f;
            JUSTIFYDLG.IU = imperial ? 2 : 1;
            const int i = 1;
            BSMT96.IFNDATN(i, 1) = 2;
            BSMT96.RFNDATN(i, 10) = 10.0f;  // W/K in every unit system
            BSMT96.RFNDATN(i, 33) = 20.0f * a;
            BSMT96.RFNDATN(i, 54) = 15.0f * a;
            BSMT96.RFNDATN(i, 24) = 1.0f;
            BSMT96.RFNDATN(i, 15) = 7.0f * r;
            BSMT96.RFNDATN(i, 56) = 5.0f * a;
            RAWDAT.NTRIES(3) = c.door ? 1 : 0;
            SUMMR1.CMPPTR(9, 1, 1) = 10;
            SUMMR1.CMPPTR(9, 1, 2) = i;
            CALDAT.ELANET(3, 1) = 2.0f * a;
            CALDAT.ELRVAL(3, 1) = 0.5f * r;
            RAWDAT.NTRIES(15) = c.pony ? 1 : 0;
            RAWDAT.LOCPONY(1) = i;
            CALDAT.ELAREA(15, 1) = 5.0f * a;
            CALDAT.ELANET(6, 1) = 4.0f * a;
            CALDAT.ELRVAL(15, 1) = 2.0f * r;
            rt::real4 wall = 0, header = 0, pony = 0;
            basement_above_grade_parts(wall, header, pony);
            EXPECT_NEAR(wall, c.wall, 1e-4f);
            EXPECT_NEAR(pony, c.ponyUA, 1e-4f);
            EXPECT_EQ(header, 0.0f);
        }
    }
    JUSTIFYDLG.IU = 1;
}

TEST_F(RoomLoads, BasementWindowAndTwoBasements) {
    BSMT96.IFNDATN(1, 1) = 2;
    BSMT96.IFNDATN(2, 1) = 7;
    for (int i = 1; i <= 2; ++i) {
        BSMT96.RFNDATN(i, 33) = 20.0f;
        BSMT96.RFNDATN(i, 54) = 20.0f;
        BSMT96.RFNDATN(i, 24) = 1.0f;
        BSMT96.RFNDATN(i, 10) = (i == 1 ? 300.0f : 500.0f) / 46.0f;
    }
    // A 2 m2 window at RSI 0.5 in basement 1's above-grade wall, facing 3.
    RAWDAT.NTRIES(20) = 1;
    CALDAT.ELAREA(20, 1) = 2.0f;
    CALDAT.ELRVAL(20, 1) = 0.5f;
    RAWDAT.WINDOW(3, 1, 1) = 181.1f;
    RAWDAT.WINDOW(3, 5, 1) = 0.5f;
    RAWCHR.WINCDE(3, 1) = "200004";
    RAWCHR.WINDOWNAME(3, 1, 1) = "Basement window";
    SUMMR1.CMPPTR(3, 1, 1) = 10;
    SUMMR1.CMPPTR(3, 1, 2) = 1;
    SUMMR1.CMPPTR(3, 1, 3) = 2;
    LIBREC1.F280_LOADS.fill(0.0f);
    FND_DESIGN_HEAT_LOSS_GAIN(loads);
    EXPECT_EQ(BSMT96.IFNDDET(1), 1);
    EXPECT_EQ(BSMT96C.FNDDETCH(1, 1).trimmed(), "Basement window");
    EXPECT_FLOAT_EQ(BSMT96.RFNDDET(1, 4, 1), 184.0f);
    EXPECT_FLOAT_EQ(LIBREC1.F280_LOADS(1, 20), 184.0f);
    EXPECT_GT(BSMT96.RFNDDET(1, 5, 1), 0.0f);
    EXPECT_FLOAT_EQ(LIBREC1.F280_LOADS(2, 20), BSMT96.RFNDDET(1, 5, 1));
    EXPECT_EQ(BSMT96.IFNDDET(2), 0);
    // The window's opening leaves 18 of 20 m2 of the above-grade wall.
    EXPECT_FLOAT_EQ(BSMT96.RFNDDET(1, 4, 3), 300.0f * 0.9f);
    EXPECT_FLOAT_EQ(loads(1, 1), 300.0f * 0.9f + 184.0f);
    // Rows 29 and 30 hold the last basement's values.
    EXPECT_FLOAT_EQ(LIBREC1.F280_LOADS(1, 29), 500.0f);
    // The window's solar gain is subtracted from the cooling total.
    EXPECT_FLOAT_EQ(loads(1, 2), -(300.0f * 0.9f / 46.0f * -6.0f) + BSMT96.RFNDDET(1, 5, 1));
}

// A basement holds 266 detail entries: 263 components and the three fixed
// entries.  Windows of 0.05 m2 at RSI 0.5 fill its above-grade wall of
// 20 m2 (10 W/K): each window loses 0.1 W/K x 46 K = 4.6 W.
TEST_F(RoomLoads, BasementDetailListHolds266Entries) {
    const struct {
        int windows, listed, boxes;
    } cases[] = {{263, 263, 0}, {264, 263, 1}, {300, 263, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.windows);
        RoomLoads::SetUp();  // blocks as at load
        loads = FoundationLoads{};
        const int before = boxes();
        const int i = 1;
        BSMT96.IFNDATN(i, 1) = 2;
        BSMT96.RFNDATN(i, 33) = 20.0f;
        BSMT96.RFNDATN(i, 54) = 20.0f;
        BSMT96.RFNDATN(i, 24) = 1.0f;
        BSMT96.RFNDATN(i, 10) = 10.0f;
        for (int w = 0; w < c.windows; ++w) {
            const int o = 1 + w / 64, e = 1 + w % 64;
            RAWDAT.NTRIES(17 + o) = rt::int16(e);
            CALDAT.ELAREA(17 + o, e) = 0.05f;
            CALDAT.ELRVAL(17 + o, e) = 0.5f;
            RAWDAT.WINDOW(o, 1, e) = 181.1f;
            RAWDAT.WINDOW(o, 5, e) = 0.5f;
            RAWCHR.WINCDE(o, e) = "200004";
            RAWCHR.WINDOWNAME(o, 1, e) = "Small window";
            SUMMR1.CMPPTR(o, e, 1) = 10;
            SUMMR1.CMPPTR(o, e, 2) = i;
            SUMMR1.CMPPTR(o, e, 3) = 2;
        }
        FND_DESIGN_HEAT_LOSS_GAIN(loads);
        EXPECT_EQ(BSMT96.IFNDDET(i), c.listed);
        EXPECT_EQ(boxes() - before, c.boxes) << last_box();
        if (c.boxes > 0) {
            EXPECT_NE(last_box().find("266"), std::string::npos) << last_box();
        }
        EXPECT_NEAR(BSMT96.RFNDDET(i, 4, 1), 4.6f, 1e-4f);
        EXPECT_NEAR(BSMT96.RFNDDET(i, 4, 263), 4.6f, 1e-4f);
        EXPECT_EQ(BSMT96C.FNDDETCH(i, 263).trimmed(), "Small window");
        EXPECT_EQ(BSMT96C.FNDDETCH(i, 264).trimmed(), "Floor above");
        EXPECT_EQ(BSMT96C.FNDDETCH(i, 265).trimmed(), "Above Grade");
        EXPECT_EQ(BSMT96C.FNDDETCH(i, 266).trimmed(), "Below Grade");
        // Every window counts in the loss, listed or not; the wall keeps
        // what the openings leave of its 20 m2.
        const float openings = 0.05f * float(c.windows);
        EXPECT_NEAR(loads(i, 1), 4.6f * float(c.windows) + 460.0f * (20.0f - openings) / 20.0f, 0.01f);
    }
}

}  // namespace

namespace {

TEST(HumidityRatio, MatchesThePsychrometricChart) {
    // The equipment area's correlation, worked by hand: saturation ratio
    // exp(0.079145 t - 5.6197 - 0.00038797 t^2) at the wet bulb, then the
    // wet-bulb energy balance.  Within 5 % of the chart (10.5 g/kg at 30 degC
    // dry bulb, 20 degC wet bulb; 14.7 g/kg saturated at 20 degC).
    EXPECT_NEAR(qor::HUMRATIO(20.0f, 30.0f), 0.0109596f, 2e-6f);
    EXPECT_NEAR(qor::HUMRATIO(20.0f, 20.0f), 0.0151162f, 2e-6f);
    EXPECT_NEAR(qor::HUMRATIO(20.0f, 30.0f), 0.0105f, 0.05f * 0.0105f);
    EXPECT_NEAR(qor::HUMRATIO(20.0f, 20.0f), 0.01473f, 0.05f * 0.01473f);
}

}  // namespace

namespace {

class RoomWindows : public coretest::CoreTest {};

TEST_F(RoomWindows, TiltBlendsTheVerticalAndHorizontalResistance) {
    boot_bundled();
    qor::JUSTIFYDLG.RSIMIN = 0.1f;
    qor::CONDAT.RADDEG = 57.29578f;
    using qor::ROOMDAT;
    using qor::ROOMDATC;
    rt::real4 rv = 0, rh = 0, shgc = 0;
    qor::WINPAR("200004", 1.0f, 1.5f, 0, rv, shgc);
    qor::WINPAR("200004", 1.0f, 1.5f, 1, rh, shgc);
    ASSERT_GT(rv, 0.1f);
    ASSERT_NE(rv, rh);
    struct Case {
        float tilt;
        const char* location;
        float expected;
    };
    ROOMDAT.RROOFSL(1, 2) = 1.0f;
    const Case cases[] = {
        {45.0f, "M1", (rv + rh) / 2},  {89.5f, "M1", rv}, {0.5f, "M1", rh},  {179.5f, "M1", rh},
        {181.1f, "M1", rv},            {184.0f, "M1", rv}, {182.1f, "M1", rh}, {183.1f, "C2", (rv + rh) / 2},
        {183.1f, "M1", rh},
    };
    for (const Case& c : cases) {
        ROOMDAT.RWINDOW(1, 4, 1, 1) = c.tilt;
        ROOMDAT.RWINDOW(1, 4, 3, 1) = 1.5f;
        ROOMDAT.RWINDOW(1, 4, 6, 1) = 1.0f;
        ROOMDAT.INUMWIN(1, 4, 1) = 3;
        ROOMDATC.CWINCDE(1, 4, 1) = "200004";
        ROOMDATC.CCMPLOC(1, 4, 1) = c.location;
        rt::int32 o = 4;
        qor::ROOMWNDCAL(1, o, 1, 1);
        EXPECT_EQ(o, 4);
        EXPECT_EQ(ROOMDAT.INTRIES(1, 21), 1);
        EXPECT_FLOAT_EQ(ROOMDAT.RELAREA(1, 21, 1), 4.5f);
        EXPECT_NEAR(ROOMDAT.RELRVAL(1, 21, 1), std::max(c.expected, 0.1f), 1e-4f) << c.tilt << " " << c.location;
        EXPECT_FLOAT_EQ(ROOMDAT.RWINDOW(1, 4, 5, 1), shgc);
    }
    // An invalid code is rejected: minus its position.
    ROOMDATC.CWINCDE(1, 4, 1) = "9ZZZZZ";
    rt::int32 o = 4;
    qor::ROOMWNDCAL(1, o, 1, 1);
    EXPECT_EQ(o, -1);
    EXPECT_EQ(boxes(), 1);
}

}  // namespace
