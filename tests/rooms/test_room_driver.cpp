// The room-by-room driver on the bundled reference house, which has no rooms
// of its own, through the whole calculation with the real monthly balance.
#include "test_common.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core_test.h"
#include "qor/calc.h"
#include "qor/house.h"
#include "qor/report.h"
#include "qor/rooms.h"
#include "qor/weather.h"
#include "rt/paths.h"

namespace {
using namespace qor;
namespace fs = std::filesystem;

template <class B>
std::vector<unsigned char> bytes_of(const B& b) {
    std::vector<unsigned char> v(sizeof(B));
    std::memcpy(v.data(), &b, sizeof(B));
    return v;
}

class ReferenceRooms : public coretest::CoreTest {
protected:
    coretest::TempDir home;
    void SetUp() override {
        CoreTest::SetUp();
        reset_winmsg();
        reset_house_file_state();
        reset_weather();
        reset_calc_steps();
        reset_annual_summary();
        reset_report_driver();
        copy_bundled(home.path);
        if (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()).find("Diagnostics") !=
            std::string::npos)
            coretest::write_file(home.path / "ROutStr.Qor", "\n");
        ASSERT_NE(boot(home.path), 0) << boot_info().message;
        install_calc_steps();
        FILNAM.PRGVER = "9.34c";
        DEVICE.IODFLT(23) = 2000;
    }
    void TearDown() override {
        reset_calc_steps();
        set_new_house_reset(nullptr);
        set_after_house_load(nullptr);
        set_before_house_save(nullptr);
        CoreTest::TearDown();
    }
    void calculate() {
        const fs::path file = home.path / "Reference.hdf";
        ASSERT_TRUE(fs::exists(file));
        FILNAM.HFILE1 = rt::to_stored_path(file.string());
        rt::int32 st = 0;
        HSEHND(2, st);
        ASSERT_EQ(st, 1) << house_file_state().load_status;
        FILNAM.HFILES(1) = FILNAM.HFILE1;
        rt::int32 mode = 3;
        CALRPT(mode);
        ASSERT_EQ(mode, 3);
        ASSERT_EQ(RAWDAT.GENDES(13), 1) << last_box();
    }
    // The room-by-room step on its own; its status.
    static rt::int32 room_by_room() {
        DesignLoadRecord1 aim2{};
        DesignLoadRecord2 bsminp{};
        rt::int32 status = -1;
        ROOM_BY_ROOM(aim2, bsminp, status);
        return status;
    }
};

TEST_F(ReferenceRooms, RoomLoadsAddUpToTheHouseDesignLoss) {
    calculate();
    EXPECT_EQ(ROOMDAT.NROOMS, 0) << "the generated room is given back";
    EXPECT_EQ(ROOMDATC.ROOMNAME(1).trimmed(), "Room generated internally TEMP");
    const auto& S = ROOMDAT.ROOMSUMMARY;
    const auto& T = ROOMDAT.ROOMTOTALS;
    EXPECT_GT(S(1, 2), 1000.0f) << "the envelope of the whole house";
    EXPECT_GT(ROOMDAT.RVNTHTR(1), 100.0f);
    EXPECT_GT(RAWDAT.GENDAT(106), 100.0f) << "the basement's design loss";
    EXPECT_NEAR(S(1, 4) + T(10), T(4), 0.5f);
    EXPECT_FLOAT_EQ(CALDAT.DSGNHL, T(4));
    // The house's design loss is its envelope, its basement and the air
    // leakage above the basement.
    const float fv = std::max(0.01f, (CALDAT.VolHse - RAWDAT.GENDAT(2)) / CALDAT.VolHse);
    EXPECT_NEAR(T(4), S(1, 2) + fv * ROOMDAT.RVNTHTR(1) + BSMT96.RFNDATN(1, 51), 0.5f);
    // A generated room over a basement: 350 W more cooling load.
    EXPECT_NEAR(T(8), RAWDAT.GENDAT(114) + T(5) + 350.0f, 0.5f);
    EXPECT_NEAR(LIBREC1.F280_LOADS(2, 7), RAWDAT.GENDAT(110) + 350.0f, 0.01f);
    EXPECT_GT(T(8), 0.0f);
    // The component rows of the design loads add up to the rooms' envelope.
    float rows = 0.0f;
    for (int row : {1, 2, 3, 4, 8, 9, 10, 11, 12, 13, 14, 15}) rows += LIBREC1.F280_LOADS(1, row);
    EXPECT_NEAR(rows, S(1, 2) - S(1, 12), 0.5f);
    EXPECT_FLOAT_EQ(LIBREC1.F280_LOADS(1, 7), RAWDAT.GENDAT(106));
    EXPECT_FLOAT_EQ(LIBREC1.F280_LOADS(2, 26), RAWDAT.GENDAT(114));
    for (float v : T.v) EXPECT_TRUE(std::isfinite(v));
}

TEST_F(ReferenceRooms, EntryLoadsFollowTheDesignTemperatures) {
    calculate();
    const float dth = RAWDAT.GENDAT(10) - PARM.DHDBT;
    const float dtc = PARM.DCDBT - RAWDAT.GENDAT(11);
    const bool wide = PARM.TMPAMP(RAWDAT.GENDES(12)) > 14.0f;
    // Wall and door corrections by orientation (9: unknown).
    const float walls[2][9] = {{-2.2f, 0.6f, 1.7f, -0.6f, -3.8f, -0.6f, 1.7f, 0.6f, -0.3f},
                               {-5.5f, -2.2f, -1.1f, -3.3f, -6.7f, -3.3f, -1.1f, -2.2f, -3.1f}};
    int checked = 0;
    for (int c = 1; c <= 4; ++c)
        for (int k = 1; k <= ROOMDAT.INTRIES(1, c); ++k) {
            const float a = ROOMDAT.RELANET(1, c, k), r = ROOMDAT.RELRVAL(1, c, k);
            if (a <= 0.001f) continue;
            EXPECT_NEAR(ROOMDAT.RAGHTR(1, 1, c, k), dth * a / r, 1e-3f * dth * a / r) << c << " " << k;
            float cltd = dtc;
            if (c == 1) {
                const int t = ROOMDAT.IWCFINT(1, 1, 1, k);
                cltd += (t == 4 || t == 5) ? (wide ? 12.2f : 15.0f) : (wide ? -6.1f : -3.3f);
            } else if (c == 2) {
                const int o = ROOMDAT.IWCFINT(1, 2, 1, k);
                cltd += walls[wide ? 1 : 0][(o >= 1 && o <= 8 ? o : 9) - 1];
            } else if (c == 4) {
                cltd += wide ? -6.1f : -3.3f;
            } else {
                continue;
            }
            EXPECT_NEAR(ROOMDAT.RAGHTR(1, 2, c, k), cltd * a / r, 1e-3f * std::fabs(cltd * a / r) + 1e-4f)
                << c << " " << k;
            ++checked;
        }
    EXPECT_GE(checked, 2);
    // Windows: the heat loss by their own resistance.
    for (int j = 1; j <= 8; ++j)
        for (int k = 1; k <= ROOMDAT.INTRIES(1, 17 + j); ++k) {
            const float a = ROOMDAT.RELAREA(1, 17 + j, k), r = ROOMDAT.RELRVAL(1, 17 + j, k);
            EXPECT_NEAR(ROOMDAT.RWNDHTR(1, 1, j, k), dth * a / r, 1e-3f * dth * a / r);
            EXPECT_GT(ROOMDAT.RWNDHTR(1, 2, j, k), 0.0f);
        }
    // The air leakage loss at the design air change.
    EXPECT_GE(RAWDAT.GENDAT(120), 0.3f);
    EXPECT_NEAR(ROOMDAT.RVNTHTR(1), dth * CONDAT.AIRCAP * CALDAT.VolHse * RAWDAT.GENDAT(120),
                1e-3f * ROOMDAT.RVNTHTR(1));
    // Latent load: at least the occupants' 67 W each.
    const int n = RAWDAT.NUMOCC(1) + RAWDAT.NUMOCC(2) + RAWDAT.NUMOCC(3);
    EXPECT_GE(RAWDAT.GENDAT(114), 67.0f * float(n) - 0.01f);
}

TEST_F(ReferenceRooms, DiagnosticsLinesChangeNoResult) {
    ASSERT_EQ(DEVICE.DIAGON(), 1);
    calculate();
    const float loss = ROOMDAT.ROOMTOTALS(4), gain = ROOMDAT.ROOMTOTALS(8);
    reset_winmsg();
    const std::string text = coretest::read_file(home.path / "ROutStr.Txt");
    for (const char* line : {" Room_By_Room  # of rooms=", " Heat Room#=", " Cool Room#=", " Room HLR",
                             " *** FND_Design_Heat_Loss 2004 ***", " Bsm1 F_D ", " BASEMENT2_Design_Heat_Loss_Gain",
                             " Latent", " RoomSummary(i,5", " F280 heating/cooling loads"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    // The same house without the log.
    DEVICE.DIAGON() = 0;
    calculate();
    EXPECT_FLOAT_EQ(ROOMDAT.ROOMTOTALS(4), loss);
    EXPECT_FLOAT_EQ(ROOMDAT.ROOMTOTALS(8), gain);
}

// Room `from`'s slice of a room array (the room is its first index) copied
// to room `to`.
template <class A>
void copy_room(A& a, int from, int to) {
    std::copy_n(a.group_data(from), A::group, a.group_data(to));
}
// The house as `n` rooms, each a copy of the whole house that the
// calculation left as room 1.
void copies_of_room_one(int n) {
    auto& R = ROOMDAT;
    auto& C = ROOMDATC;
    for (int r = 2; r <= n; ++r) {
        copy_room(R.INTRIES, 1, r);
        copy_room(R.INUMWIN, 1, r);
        copy_room(R.IWCFINT, 1, r);
        copy_room(R.RSECTAD, 1, r);
        copy_room(R.RROOFSL, 1, r);
        copy_room(R.RWCFREL, 1, r);
        copy_room(R.RWINDOW, 1, r);
        copy_room(R.RAREA, 1, r);
        copy_room(R.RARNET, 1, r);
        copy_room(R.RELAREA, 1, r);
        copy_room(R.RELRVAL, 1, r);
        copy_room(R.RELANET, 1, r);
        copy_room(R.ROOMSUMMARY, 1, r);
        copy_room(R.IROOMFLAGS, 1, r);
        copy_room(R.RROOMDIM, 1, r);
        copy_room(C.CCMPLOC, 1, r);
        copy_room(C.CWINCDE, 1, r);
        copy_room(C.CWCFCOD, 1, r);
        copy_room(C.CLTLCOD, 1, r);
        copy_room(C.CAGNAME, 1, r);
        copy_room(C.CWINDOWNAME, 1, r);
        C.ROOMNAME(r) = "Room " + std::to_string(r);
    }
    R.NROOMS = n;
}

// A house of several equal rooms: every room gets the same envelope and
// air-leakage loads, and the house's design totals are the sums over its rooms plus the basement.
TEST_F(ReferenceRooms, SeveralRoomsAddUpToTheHouseTotals) {
    calculate();
    const int before = boxes();
    for (const int n : {3, 32}) {
        SCOPED_TRACE(n);
        copies_of_room_one(n);
        ASSERT_EQ(room_by_room(), 0) << last_box();
        EXPECT_EQ(ROOMDAT.NROOMS, n);
        EXPECT_EQ(boxes(), before) << last_box();
        const auto& S = ROOMDAT.ROOMSUMMARY;
        const auto& T = ROOMDAT.ROOMTOTALS;
        ASSERT_GT(S(1, 2), 1000.0f);
        float area = 0, envelope = 0, loss = 0, gain = 0, leakage = 0;
        for (int r = 1; r <= n; ++r) {
            for (int c : {2, 3, 4, 10, 11})
                EXPECT_NEAR(S(r, c), S(1, c), 1e-5f * std::max(1.0f, std::fabs(S(1, c)))) << r << " " << c;
            // The occupant and appliance gains go to the rooms that take
            // them (room 1 here, the house naming no kitchen or living room).
            EXPECT_NEAR(S(r, 5), S(r, 3) + S(r, 8) + S(r, 9) + S(r, 11), 1e-5f * S(r, 5)) << r;
            if (r > 1) {
                EXPECT_EQ(S(r, 8) + S(r, 9), 0.0f) << r;
            }
            area += S(r, 1);
            envelope += S(r, 2);
            loss += S(r, 4);
            gain += S(r, 5);
            leakage += S(r, 10);
        }
        const float fv = std::max(0.01f, (CALDAT.VolHse - RAWDAT.GENDAT(2)) / CALDAT.VolHse);
        const float tol = 1e-5f * T(4);
        // The air leakage above the basement is shared out over the rooms.
        EXPECT_NEAR(leakage, fv * ROOMDAT.RVNTHTR(1), tol);
        EXPECT_NEAR(T(1), RAWDAT.GENDAT(119) + area, 1e-3f);
        EXPECT_NEAR(T(4), loss + T(10), tol);
        EXPECT_NEAR(T(4), envelope + fv * ROOMDAT.RVNTHTR(1) + BSMT96.RFNDATN(1, 51), tol);
        EXPECT_NEAR(T(10), BSMT96.RFNDATN(1, 51), 1e-3f);
        EXPECT_NEAR(T(5), gain + T(11), 1e-5f * T(5));
        // Real rooms over a basement: no 350 W of a generated room.
        EXPECT_NEAR(T(8), RAWDAT.GENDAT(114) + T(5), 1e-5f * T(8));
        EXPECT_NEAR(T(6), 0.0253f * T(4), 1e-5f * T(6));
    }
}

// The reference house as three rooms of its own, calculated through the
// whole run (a rating, whose reruns read the house back from its temporary
// copy): a kitchen and a living room on the ground floor (41.6 m2 each)
// and one room of 83.2 m2 upstairs.  The rooms keep their floor areas, the
// house's floor area is theirs plus the basement's 83.2 m2, 249.6 m2; the
// kitchen takes the 470 W of cooking, the living room the four occupants'
// 4 x 70 = 280 W, the upstairs room neither.
TEST_F(ReferenceRooms, ThreeRoomsKeepTheirFloorAreasAndTheirGains) {
    calculate();
    copies_of_room_one(3);
    const float area[3] = {41.6f, 41.6f, 83.2f};
    const int level[3] = {1, 1, 2}, type[3] = {1, 2, 0};
    for (int r = 1; r <= 3; ++r) {
        ROOMDAT.ROOMSUMMARY(r, 1) = area[r - 1];
        ROOMDAT.IROOMFLAGS(r, 1) = level[r - 1];
        ROOMDAT.IROOMFLAGS(r, 2) = type[r - 1];
    }
    // Every room a copy of the whole house's envelope: three times its
    // design loss, for a furnace large enough not to be resized.
    RAWDAT.SHCAP = 40.0f;
    rt::int32 mode = 3;
    CALRPT(mode);
    ASSERT_EQ(RAWDAT.GENDES(13), 1) << last_box();
    EXPECT_EQ(ROOMDAT.NROOMS, 3);
    const auto& S = ROOMDAT.ROOMSUMMARY;
    for (int r = 1; r <= 3; ++r) EXPECT_FLOAT_EQ(S(r, 1), area[r - 1]) << r;
    ASSERT_FLOAT_EQ(RAWDAT.GENDAT(119), 83.2f) << "the basement's floor";
    EXPECT_NEAR(ROOMDAT.ROOMTOTALS(1), 249.6f, 1e-3f);
    ASSERT_EQ(RAWDAT.NUMOCC(1) + RAWDAT.NUMOCC(2) + RAWDAT.NUMOCC(3), 4);
    const float kitchen[3] = {470.0f, 0.0f, 0.0f}, people[3] = {0.0f, 280.0f, 0.0f};
    for (int r = 1; r <= 3; ++r) {
        EXPECT_FLOAT_EQ(S(r, 9), kitchen[r - 1]) << r;
        EXPECT_FLOAT_EQ(S(r, 8), people[r - 1]) << r;
        EXPECT_NEAR(S(r, 5), S(r, 3) + S(r, 8) + S(r, 9) + S(r, 11), 1e-5f * S(r, 5)) << r;
    }
}

// A slab house of the wizard's samples, with the whole house as one room
// of 80 m2 over the slab: the slab's design loss and gain go to that room.
TEST_F(ReferenceRooms, ARoomOverASlabTakesTheSlabsLoads) {
    const fs::path house = home.path / "slab.hdf";
    const std::string answers = std::string(RUVOVAR_SOURCE_DATA) + "/wizard/two_storey_slab.txt";
    const std::string cmd = std::string("\"") + RUVOVAR_BIN + "\" --data \"" + RUVOVAR_TEST_DATA + "\" --wizard \"" +
                            answers + "\" --save \"" + house.string() + "\" --user-data \"" + home.path.string() +
                            "\" > /dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    FILNAM.HFILE1 = rt::to_stored_path(house.string());
    rt::int32 st = 0;
    HSEHND(2, st);
    ASSERT_EQ(st, 1) << house_file_state().load_status;
    FILNAM.HFILES(1) = FILNAM.HFILE1;
    ASSERT_EQ(BSMT96.IFNDATN(1, 1), 3) << "a slab";
    // The wizard builds from a new house: its terrain and shielding classes.
    const int classes[4] = {3, 7, 3, 2};
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(RAWDAT.AIM2DES(k), classes[k - 1]) << k;
    rt::int32 mode = 3;
    CALRPT(mode);
    ASSERT_EQ(RAWDAT.GENDES(13), 1) << last_box();
    ASSERT_EQ(ROOMDAT.NROOMS, 0);
    // The generated room becomes the house's one room, on foundation 1.
    ROOMDAT.NROOMS = 1;
    ROOMDATC.ROOMNAME(1) = "Whole house";
    ROOMDAT.ROOMSUMMARY(1, 1) = 80.0f;
    ROOMDAT.IROOMFLAGS(1, 1) = 1;
    ROOMDAT.IROOMFLAGS(1, 2) = 2;
    ROOMDAT.IROOMFLAGS(1, 3) = 1;
    const int before = boxes();
    mode = 3;
    CALRPT(mode);
    ASSERT_EQ(RAWDAT.GENDES(13), 1) << last_box();
    for (int b = before; b < boxes(); ++b) EXPECT_EQ(box(b).find("Slab"), std::string::npos) << box(b);
    EXPECT_EQ(ROOMDAT.NROOMS, 1);
    const auto& S = ROOMDAT.ROOMSUMMARY;
    EXPECT_FLOAT_EQ(S(1, 1), 80.0f);
    ASSERT_GT(RAWDAT.GENDAT(108), 100.0f) << "the slab's design loss";
    EXPECT_NEAR(S(1, 12), RAWDAT.GENDAT(108), 1e-3f * RAWDAT.GENDAT(108));
    EXPECT_NEAR(S(1, 13), RAWDAT.GENDAT(112), 1e-3f * std::fabs(RAWDAT.GENDAT(112)) + 1e-3f);
    EXPECT_NEAR(ROOMDAT.ROOMTOTALS(1), 80.0f + RAWDAT.GENDAT(119), 1e-3f);
}

TEST_F(ReferenceRooms, MoreRoomsThanTheBlockHoldsAreRefused) {
    calculate();
    const float loss = ROOMDAT.ROOMSUMMARY(1, 4);
    const int before = boxes();
    ROOMDAT.NROOMS = 33;
    EXPECT_EQ(room_by_room(), 32);
    EXPECT_EQ(ROOMDAT.NROOMS, 33);
    EXPECT_FLOAT_EQ(ROOMDAT.ROOMSUMMARY(1, 4), loss) << "no room is computed";
    ASSERT_EQ(boxes(), before + 1);
    EXPECT_NE(last_box().find("32"), std::string::npos) << last_box();
    EXPECT_NE(last_box().find("33"), std::string::npos) << last_box();
}

TEST_F(ReferenceRooms, AFailedRoomCheckIsReportedAsAFailure) {
    calculate();
    // The whole house as room 1 (left in the tables by the calculation),
    // and a room 2 whose window is larger than its only wall.
    ROOMDAT.NROOMS = 2;
    ROOMDAT.ROOMSUMMARY(2, 1) = 10.0f;
    ROOMDAT.INTRIES(2, 2) = 1;
    ROOMDAT.RELAREA(2, 2, 1) = 1.0f;
    ROOMDAT.RELRVAL(2, 2, 1) = 2.0f;
    ROOMDAT.INTRIES(2, 18) = 1;
    ROOMDAT.RWINDOW(2, 1, 1, 1) = 181.1f;
    ROOMDAT.RWINDOW(2, 1, 3, 1) = 2.0f;
    ROOMDAT.RWINDOW(2, 1, 6, 1) = 2.0f;
    ROOMDAT.INUMWIN(2, 1, 1) = 1;
    ROOMDATC.CWINCDE(2, 1, 1) = "200004";
    ROOMDATC.CCMPLOC(2, 1, 1) = "M1";
    ROOMDAT.RWNDHTR(2, 1, 1, 1) = -7.0f;   // not reached by the heating pass
    const int before = boxes();
    EXPECT_EQ(room_by_room(), 2);
    EXPECT_EQ(ROOMDAT.NROOMS, 2);
    EXPECT_GT(ROOMDAT.ROOMSUMMARY(1, 2), 1000.0f) << "room 1 has its heating loads";
    EXPECT_FLOAT_EQ(ROOMDAT.RWNDHTR(2, 1, 1, 1), -7.0f);
    EXPECT_GT(ROOMDAT.RWNDHTR(2, 2, 1, 1), 0.0f) << "the cooling pass covers every room";
    ASSERT_EQ(boxes(), before + 1) << "the room check's alert only";
    EXPECT_EQ(last_box().find("Failed Room Check"), std::string::npos) << last_box();
    // In diagnostics mode the driver names the room and its status too.
    DEVICE.DIAGON() = 1;
    const int diag_before = boxes();
    EXPECT_EQ(room_by_room(), 2);
    DEVICE.DIAGON() = 0;
    ASSERT_EQ(boxes(), diag_before + 2) << "the room check's alert and the failure";
    EXPECT_NE(last_box().find("Failed Room Check, status = 2"), std::string::npos) << last_box();
}

TEST_F(ReferenceRooms, UnreadableWindowLocationStopsTheDriver) {
    calculate();
    // A window whose location cannot be read: the room check's alert, then
    // status 172; the house's component tables are as they were.
    int o = 0;
    for (int k = 1; k <= 8 && o == 0; ++k)
        if (RAWDAT.NTRIES(17 + k) > 0) o = k;
    ASSERT_GT(o, 0);
    RAWCHR.CMPLOC(o, 1) = "??";
    for (int k = 1; k <= 18; ++k) SUMMR1.BLDASS(1, k, 1) = 1.5f * rt::real4(k);
    const auto bldass = bytes_of(SUMMR1.BLDASS);
    const auto cmploc = bytes_of(RAWCHR.CMPLOC);
    EXPECT_EQ(room_by_room(), 172);
    EXPECT_EQ(ROOMDAT.NROOMS, 0);
    EXPECT_EQ(bytes_of(SUMMR1.BLDASS), bldass);
    EXPECT_EQ(bytes_of(RAWCHR.CMPLOC), cmploc);
    EXPECT_NE(last_box().find("Bad Error"), std::string::npos) << last_box();
}

}  // namespace
