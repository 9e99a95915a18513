// Hand-worked cases of the room-by-room design loads on the bundled
// reference house: the second column of the cooling temperature
// differences (a daily range above 14 K), the design air-change floor of a
// tight house and the sensible and latent air loads.
#include "test_common.h"

#include <cmath>
#include <cstring>
#include <string>

#include "core_test.h"
#include "qor/aim2.h"
#include "qor/calc.h"
#include "qor/house.h"
#include "qor/report.h"
#include "qor/rooms.h"
#include "qor/weather.h"

namespace {
using namespace qor;
namespace fs = std::filesystem;

class RoomPins : public coretest::CoreTest {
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
        ASSERT_NE(boot(home.path), 0) << boot_info().message;
        install_calc_steps();
        FILNAM.PRGVER = "9.34c";
        DEVICE.IODFLT(23) = 2000;
        FILNAM.HFILE1 = rt::to_stored_path((home.path / "Reference.hdf").string());
        rt::int32 st = 0;
        HSEHND(2, st);
        ASSERT_EQ(st, 1);
        FILNAM.HFILES(1) = FILNAM.HFILE1;
        rt::int32 mode = 3;
        CALRPT(mode);
        ASSERT_EQ(RAWDAT.GENDES(13), 1) << last_box();
    }
    void TearDown() override {
        reset_calc_steps();
        set_new_house_reset(nullptr);
        set_after_house_load(nullptr);
        set_before_house_save(nullptr);
        CoreTest::TearDown();
    }
    // The room-by-room step on its own; the air-leakage record it used.
    Aim2Record room_by_room() {
        DesignLoadRecord1 aim2{};
        DesignLoadRecord2 bsminp{};
        rt::int32 status = -1;
        ROOM_BY_ROOM(aim2, bsminp, status);
        EXPECT_EQ(status, 0);
        Aim2Record rec;
        std::memcpy(static_cast<void*>(&rec), aim2.data(), sizeof rec);
        return rec;
    }
};

TEST_F(RoomPins, DailyRangeAbove14KelvinUsesTheSecondColumn) {
    const int month = RAWDAT.GENDES(12) >= 1 && RAWDAT.GENDES(12) <= 12 ? RAWDAT.GENDES(12) : 7;
    const float dtc = PARM.DCDBT - RAWDAT.GENDAT(11);
    // Per range: the ceiling offset (non-attic), the wall correction of
    // orientation row 9 stands for the default; every wall row checked.
    struct Case {
        float range;
        float floor_offset, cathedral_offset;
        float walls[9];
    } cases[] = {
        {14.0f, -3.3f, 15.0f, {-2.2f, 0.6f, 1.7f, -0.6f, -3.8f, -0.6f, 1.7f, 0.6f, -0.3f}},
        {14.1f, -6.1f, 12.2f, {-5.5f, -2.2f, -1.1f, -3.3f, -6.7f, -3.3f, -1.1f, -2.2f, -3.1f}},
    };
    // The reference house's ceilings are attic ceilings; taken again as
    // cathedral ceilings (type 4) they take the cathedral offset.
    for (const bool cathedral : {false, true})
    for (const auto& c : cases) {
        SCOPED_TRACE(c.range + (cathedral ? 100 : 0));
        PARM.TMPAMP(month) = c.range;
        if (cathedral)
            for (int k = 1; k <= RAWDAT.NTRIES(1); ++k) RAWDAT.WCFINT(1, 1, k) = 4;
        room_by_room();
        int walls = 0, ceilings = 0, cathedrals = 0;
        for (int k = 1; k <= ROOMDAT.INTRIES(1, 1); ++k) {
            const float a = ROOMDAT.RELANET(1, 1, k), r = ROOMDAT.RELRVAL(1, 1, k);
            if (a <= 0.001f) continue;
            const int t = ROOMDAT.IWCFINT(1, 1, 1, k);
            const float cltd = dtc + ((t == 4 || t == 5) ? c.cathedral_offset : c.floor_offset);
            EXPECT_NEAR(ROOMDAT.RAGHTR(1, 2, 1, k), cltd * a / r, 1e-3f * std::fabs(cltd * a / r) + 1e-4f);
            ++ceilings;
            cathedrals += t == 4;
        }
        EXPECT_EQ(cathedrals > 0, cathedral);
        for (int k = 1; k <= ROOMDAT.INTRIES(1, 2); ++k) {
            const float a = ROOMDAT.RELANET(1, 2, k), r = ROOMDAT.RELRVAL(1, 2, k);
            if (a <= 0.001f) continue;
            const int o = ROOMDAT.IWCFINT(1, 2, 1, k);
            const float cltd = dtc + c.walls[(o >= 1 && o <= 8 ? o : 9) - 1];
            EXPECT_NEAR(ROOMDAT.RAGHTR(1, 2, 2, k), cltd * a / r, 1e-3f * std::fabs(cltd * a / r) + 1e-4f);
            ++walls;
        }
        EXPECT_GE(ceilings, 1);
        EXPECT_GE(walls, 1);
    }
}

TEST_F(RoomPins, TightHouseGetsExactlyTheAirChangeFloor) {
    // A house ten thousand times tighter than the reference, without its
    // ventilation: its design air change falls below 0.3 /h, which is
    // used instead.
    CALDAT.FLOCOF *= 0.0001f;
    HRVDAT.HRVTST(1, 4) = HRVDAT.HRVTST(2, 4) = 0.0f;
    HRVDAT.VNTOEX = 0.0f;
    RAWDAT.GENDAT(63) = 0.0f;
    const Aim2Record rec = room_by_room();
    ASSERT_LT(rec.total, 0.3f);
    EXPECT_EQ(RAWDAT.GENDAT(120), 0.3f);
    const float dth = RAWDAT.GENDAT(10) - PARM.DHDBT;
    EXPECT_NEAR(ROOMDAT.RVNTHTR(1), dth * CONDAT.AIRCAP * CALDAT.VolHse * 0.3f, 1e-4f * ROOMDAT.RVNTHTR(1));
}

TEST_F(RoomPins, SensibleAndLatentAirLoadsByHand) {
    // Design cooling conditions 30 degC dry bulb, 20 degC wet bulb: the
    // humidity ratio 10.9596 g/kg is 1.6596 g/kg above 9.3.
    PARM.DCDBT = 30.0f;
    PARM.DCWBT = 20.0f;
    const Aim2Record rec = room_by_room();
    const float v = CALDAT.VolHse, dtc = 30.0f - RAWDAT.GENDAT(11);
    const float nn = std::max(rec.total - (rec.balanced + rec.unbalanced), 0.001f);
    const float nv = rec.unbalanced + (1.0f - HRVDAT.HRVTST(2, 1) * 0.01f) * rec.balanced;
    const int occupants = RAWDAT.NUMOCC(1) + RAWDAT.NUMOCC(2) + RAWDAT.NUMOCC(3);
    ASSERT_GT(occupants, 0);
    ASSERT_GT(rec.total, 0.01f);
    const float d = 1.6596f;
    const float latent = d * (v * nn / 3.6f) * 2.9f + nv * d * (v / 3.6f) * 2.9f + 67.0f * float(occupants);
    EXPECT_NEAR(RAWDAT.GENDAT(114), latent, 2e-3f * latent);
    const float g = v * dtc * CONDAT.CPAIR * CONDAT.RHOAIR / 3600.0f;
    EXPECT_NEAR(RAWDAT.GENDAT(113), g * (nn + nv), 1e-3f * g * (nn + nv));
    // A dry design day leaves only the occupants' 67 W each.
    PARM.DCWBT = 10.0f;
    room_by_room();
    EXPECT_NEAR(RAWDAT.GENDAT(114), 67.0f * float(occupants), 1e-3f);
}

TEST_F(RoomPins, OccupantsGiveSeventyWattsEachOfSensibleGain) {
    room_by_room();
    const int occupants = RAWDAT.NUMOCC(1) + RAWDAT.NUMOCC(2) + RAWDAT.NUMOCC(3);
    ASSERT_GT(occupants, 0);
    // Wherever the gain is placed (the rooms or a basement living space),
    // it adds up to 70 W an occupant.
    float placed = 0.0f;
    for (int r = 1; r <= 32; ++r) placed += ROOMDAT.ROOMSUMMARY(r, 8);
    for (int f = 1; f <= 24; ++f) placed += BSMT96.RFNDATN(f, 49);
    EXPECT_NEAR(placed, 70.0f * float(occupants), 1e-3f);
}

}  // namespace
