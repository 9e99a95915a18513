// The pre-calculation check: its result, the dialog, and the findings the
// core's limits and the house's contradictions give.
#include "test_common.h"

#include "bridge/bridge_dialogs.h"
#include "bridge_test.h"
#include "model/baseload_data.h"
#include "model/heatcool_data.h"
#include "model/room_data.h"
#include "model/system_data.h"
#include "model/vent_data.h"

using namespace bridgetest;
using namespace qor;

namespace {

class PrecheckTest : public BridgeTest {
protected:
    CHouseData* house = nullptr;
    void SetUp() override {
        BridgeTest::SetUp();
        reset_bridge_dialogs();
        house = doc.add<CHouseData>(kTypeHouse, 0);
    }
    void TearDown() override {
        reset_bridge_dialogs();
        BridgeTest::TearDown();
    }
    int check() { return bridge->CheckHouseBeforeCalculation(doc); }
    std::vector<std::string> findings() const {
        std::vector<std::string> out;
        for (const CString& m : bridge->m_lastFindings) out.push_back(std::string(m));
        return out;
    }
    bool found(const std::string& text) const {
        for (const std::string& f : findings())
            if (f == text) return true;
        return false;
    }
    CWallData* wall(int id, float area) {
        auto* w = doc.add<CWallData>(kTypeWall, id, 0, "Main");
        w->m_area = area;
        w->m_insulation = 2;
        return w;
    }
    CWindowData* window(int id, int parent, float area, int count = 1, int facing = 1) {
        auto* w = doc.add<CWindowData>(kTypeWindow, id, parent, "Win");
        w->m_parentId = static_cast<std::int16_t>(parent);
        w->m_area = area;
        w->m_count = static_cast<std::int16_t>(count);
        w->m_facing = static_cast<std::int16_t>(facing);
        return w;
    }
};

}  // namespace

TEST_F(PrecheckTest, ResultAndDialog) {
    // Nothing to find: accepted, no dialog.
    EXPECT_EQ(check(), 1);
    EXPECT_TRUE(recorded_precheck().m_messages.empty());
    EXPECT_EQ(std::string(recorded_precheck().m_title), "Pre-calculation check");
    // A warning only: accepted, listed.
    auto* h = doc.add<CHeatCoolData>(kTypeHeatCool, 5, 0, "Heating");
    h->heatPumpKind = 1, h->heatPumpCapacity = 0, h->fanMode = 1;
    EXPECT_EQ(check(), 1);
    ASSERT_EQ(recorded_precheck().m_messages.size(), 1u);
    EXPECT_EQ(std::string(recorded_precheck().m_messages[0]), text(3177));
    EXPECT_EQ(std::string(recorded_precheck().m_title), "Pre-calculation check - House.hse");
    // An error refuses the house; the upgrade run marks its title.
    h->fanMode = 0;
    bridge->m_useUpgrades = 1;
    EXPECT_EQ(check(), 0);
    bridge->m_useUpgrades = 0;
    EXPECT_TRUE(found(text(5443)));
    EXPECT_NE(std::string(recorded_precheck().m_title).find(" (Upgrades)"), std::string::npos);
    EXPECT_EQ(std::string(recorded_precheck().m_messages.back()), text(3177) + " (Upgrade)");
}

// A heating capacity of 0 the house gives refuses the house with one
// finding: the entered kind (1) or a new record's 0, which the page shows
// as entered and the calculation takes so; not a calculated capacity (2),
// nor a system without a capacity of its own.
TEST_F(PrecheckTest, AnEnteredHeatingCapacityOfZeroIsOneFinding) {
    auto* h = doc.add<CHeatCoolData>(kTypeHeatCool, 5, 0, "Heating");
    const struct {
        int system, mode;
        float capacity;
        bool found;
    } cases[] = {{2, 0, 0, true},  {2, 1, 0, true},   {3, 0, 0, true},  {4, 1, 0, true}, {2, 2, 0, false},
                 {2, 0, 11, false}, {1, 0, 0, true},  {1, 2, 0, false}, {1, 1, 4, false}, {0, 0, 0, false},
                 {5, 0, 0, false},  {0, 1, 0, true}};
    for (const auto& c : cases) {
        h->systemKind = static_cast<std::int16_t>(c.system), h->fanMode = 1;
        h->capacityMode = h->baseboardCapacityMode = static_cast<std::int16_t>(c.mode);
        h->capacity = h->baseboardCapacity = c.capacity;
        const int accepted = check();
        EXPECT_EQ(found(text(3176)), c.found) << c.system << " " << c.mode << " " << c.capacity;
        if (c.found) EXPECT_EQ(accepted, 0) << c.system << " " << c.mode;
    }
}

TEST_F(PrecheckTest, OpeningsLargerThanTheirWall) {
    wall(1, 10);
    window(2, 1, 6);
    window(3, 1, 6);
    EXPECT_EQ(check(), 0);
    EXPECT_TRUE(found("Wall \"Main\": its area (10.00) is smaller than the area of its doors and windows (12.00)."));
    // One window counted twice is the same opening.
    doc.at(3)->MarkDeleted();
    doc.at(2)->GetDataAs<CWindowData>()->m_count = 2;
    EXPECT_EQ(check(), 0);
    EXPECT_TRUE(found("Wall \"Main\": its area (10.00) is smaller than the area of its doors and windows (12.00)."));
    EXPECT_EQ(bridge->GetOpeningArea(doc, 1), 12.0f);
}

TEST_F(PrecheckTest, FindingsOfComponents) {
    // A partial height above the wall.
    auto* f = doc.add<CFoundationData>(kTypeFoundation, 1, 0, "Bsmt");
    f->configCode = "BCCN", f->partialHeight = 2.6f, f->totalWallHeight = 2.5f, f->entryMode = 2;
    f->floorLength = 10, f->floorWidth = 8;
    // A window tilted as its ceiling but placed in a wall.
    wall(2, 100);
    window(3, 2, 1)->m_tiltKind = 3;
    // A heat-recovery unit whose second test point draws more than four times the first.
    auto* v = doc.add<CVentData>(kTypeVentilation, 4, 0, "Vent");
    v->ventKind = 2, v->hrvTestPower1 = 125, v->hrvTestPower2 = 600, v->preheaterCapacity = 0, v->flowB1 = 10;
    v->ventMode = 4;
    EXPECT_EQ(check(), 0);
    EXPECT_TRUE(found("Foundation \"Bsmt\": the partial insulation height (2.60) is greater than the total wall "
                      "height (2.50)."));
    EXPECT_TRUE(found("Window \"Win\" is tilted as its holding ceiling but is not placed in a ceiling."));
    EXPECT_TRUE(found(text(5453)));
    // In French the values are written as the pages write them.
    dv::set_language(dv::French);
    check();
    dv::set_language(dv::English);
    EXPECT_TRUE(found("Fondation « Bsmt » : la hauteur d'isolation partielle (2,60) dépasse la hauteur totale du mur "
                      "(2,50)."));
}

TEST_F(PrecheckTest, CoolingEfficiencyAndLaundryExhaust) {
    // (3.0 - 1.428) / 0.115 = 13.67, above the 12.0 of the standard.
    EXPECT_NEAR(CCoreBridge::ConvertCoolingEfficiency(3.0f), 13.6696f, 1e-3f);
    EXPECT_FLOAT_EQ(CCoreBridge::ConvertCoolingEfficiency(0.1f), 0.3f);
    doc.mode = 1;
    auto* h = doc.add<CHeatCoolData>(kTypeHeatCool, 5, 0, "Heating");
    h->heatPumpKind = 4, h->coolingEfficiency = 3.0f, h->coolingEfficiencyKind = 0, h->fanMode = 1;
    auto* b = doc.add<CBaseloadData>(kTypeBaseLoads, 6, 0, "Loads");
    auto* v = doc.add<CVentData>(kTypeVentilation, 7, 0, "Vent");
    v->ventKind = 1;
    b->laundryLocation = 0;
    check();
    EXPECT_FALSE(found(text(32864)));
    // No laundry: no laundry exhaust, even without a finding of its own.
    EXPECT_EQ(v->laundryExhaustSetting, 5);
    EXPECT_EQ(v->laundryExhaustFlow, 0.0f);
    h->coolingEfficiency = 2.5f;  // 9.3
    check();
    EXPECT_TRUE(found(text(32864)));
}

TEST_F(PrecheckTest, WindowsFacingOneDirection) {
    wall(1, 100000);
    for (int i = 0; i < 65; ++i) window(100 + i, 1, 1);
    EXPECT_EQ(check(), 0);
    EXPECT_TRUE(found("65 windows face South; the calculation engine holds at most 64 per direction."));
    for (int i = 65; i < 513; ++i) window(100 + i, 1, 1);
    EXPECT_EQ(check(), 0);
    EXPECT_TRUE(found("513 windows face South; at most 512 windows may face one direction."));
    dv::set_language(dv::French);
    check();
    dv::set_language(dv::English);
    bool sud = false;
    for (const std::string& f : findings()) sud = sud || (f.find("513") == 0 && f.find("Sud") != std::string::npos);
    EXPECT_TRUE(sud);
}

TEST_F(PrecheckTest, RoomsAboveTheHouseAndFoundationsUnderRooms) {
    house->m_storeys = 1;
    auto* slab = doc.add<CFoundationData>(kTypeFoundation, 1, 0, "Slab");
    slab->foundationKind = 3, slab->floorLength = 10, slab->floorWidth = 10, slab->entryMode = 2;
    auto* r = doc.add<CRoomData>(kTypeRoom, 2, 0, "Upstairs");
    r->m_level = 2, r->m_roomType = 1;
    r->m_foundationId = 1, r->m_lengthOrPerimeter = 8, r->m_widthOrArea = 5;  // 40 of 100
    check();
    EXPECT_TRUE(found("Room \"Upstairs\" is on level 2, above the highest storey of the house (1)."));
    EXPECT_TRUE(found("Less than half of slab \"Slab\" is covered by rooms."));
    r->m_foundationId = 0;
    EXPECT_EQ(check(), 0);
    EXPECT_TRUE(found("No room is placed on slab \"Slab\"."));
    // A storeys code outside 1-7 has no bound: no level test.
    house->m_storeys = 9;
    check();
    for (const std::string& f : findings()) EXPECT_EQ(f.find("above the highest storey"), std::string::npos);
}

// Placement, the units of a multi-unit house and the estimated height.  The
// height of the fixture: a basement 2.5 high, 2.0 below grade (0.5 above);
// a one-storey room on level 1 2.5 high with a wall 2.25 high (storey 1:
// the smaller, 2.25); a two-storey room on level 2 5.0 high (2.5 to storeys
// 2 and 3).  0.5 + 2.25 + 2.5 + 2.5 = 7.75.
TEST_F(PrecheckTest, PlacementUnitsAndHeight) {
    struct Case {
        const char* what;
        bool murb;
        int heating, hotWater, vent;  // own-system flags of the two units (bit 0: first unit)
        bool hotWaterRecord, ventRecord, wallLinked;
        int units;
        float buildingHeight;
        std::vector<unsigned> present, absent;
    };
    const std::string height = "The estimated height of the house (7.75) is more than the building height of the "
                               "infiltration (6.50).";
    const Case cases[] = {
        {"house: exactly the allowance", false, 0, 0, 0, true, true, true, 0, 6.75f, {}, {2912, 2926}},
        {"house: unlinked wall, too low", false, 0, 0, 0, true, true, false, 0, 6.5f, {2912, 2926}, {}},
        {"imperial allowance 3.28", false, 0, 0, 0, true, true, true, 1, 6.5f, {}, {2926}},
        {"units sharing every system", true, 1, 2, 0, true, true, true, 0, 10, {}, {7181, 7182, 10061, 10062}},
        {"every unit heats itself", true, 3, 0, 0, true, true, true, 0, 10, {7181}, {7182, 10062}},
        {"every unit has its hot water", true, 0, 3, 0, true, true, true, 0, 10, {7182}, {7181, 10062}},
        {"a unit needs the central ventilation", true, 0, 0, 1, true, false, true, 0, 10, {10062}, {10061}},
        {"every unit ventilates itself", true, 0, 0, 3, true, false, true, 0, 10, {}, {10062}},
        {"no central ventilation and no hot water", true, 0, 0, 0, false, false, true, 0, 10, {10061, 10062}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        doc.list.DeleteAll();
        house = doc.add<CHouseData>(kTypeHouse, 0);
        house->m_multiUnit = c.murb ? 1 : 0;
        doc.units = c.units;
        auto* b = doc.add<CFoundationData>(kTypeFoundation, 1, 0, "Bsmt");
        b->foundationKind = 1, b->totalWallHeight = 2.5f, b->depthBelowGrade = 2.0f;
        auto* r1 = doc.add<CRoomData>(kTypeRoom, 2, 0, "Unit 1");
        r1->m_level = 1, r1->m_storeys = 1, r1->m_height = 2.5f;
        auto* r2 = doc.add<CRoomData>(kTypeRoom, 3, 0, "Unit 2");
        r2->m_level = 2, r2->m_storeys = 2, r2->m_height = 5.0f;
        CRoomData* rooms[2] = {r1, r2};
        for (int k = 0; k < 2; ++k) {
            rooms[k]->m_ownHeating = (c.heating >> k) & 1;
            rooms[k]->m_ownHotWater = (c.hotWater >> k) & 1;
            rooms[k]->m_ownVentilation = (c.vent >> k) & 1;
        }
        doc.add<CWallData>(kTypeWall, 4, c.wallLinked ? 2 : 0, "Wall")->m_height = 2.25f;
        doc.add<CNatAirData>(kTypeNaturalAir, 5, 0, "Air")->buildingHeight = c.buildingHeight;
        if (c.hotWaterRecord) doc.add<CHotWaterData>(kTypeHotWater, 6, 0, "DHW");
        if (c.ventRecord) doc.add<CVentData>(kTypeVentilation, 7, 0, "Vent")->ventMode = 4;
        EXPECT_FLOAT_EQ(bridge->EstimateHouseHeight(doc), 7.75f);
        check();
        for (unsigned id : c.present) {
            if (id == 2926)
                EXPECT_TRUE(found(height));
            else
                EXPECT_TRUE(found(text(id))) << id;
        }
        for (unsigned id : c.absent) {
            if (id == 2926) {
                for (const std::string& m : findings()) EXPECT_EQ(m.find("estimated height"), std::string::npos);
            } else {
                EXPECT_FALSE(found(text(id))) << id;
            }
        }
    }
}

// The storeys the rooms and walls offer: each storey keeps its smallest
// height; the foundation part is the highest above grade.
TEST_F(PrecheckTest, EstimatedHeightOfFoundationsRoomsAndWalls) {
    // A walkout 3.0 high with both lower heights set: without pony wall and
    // with its option, 3.0 - min(1.0, 0.5) = 2.5.
    auto* w = doc.add<CFoundationData>(kTypeFoundation, 1, 0, "Walkout");
    w->foundationKind = 4, w->totalWallHeight = 3.0f, w->walkoutOption = 1, w->hasPonyWall = 0;
    w->walkoutHeight2 = 1.0f, w->walkoutHeight3 = 0.5f;
    EXPECT_FLOAT_EQ(bridge->EstimateHouseHeight(doc), 2.5f);
    w->hasPonyWall = 1;  // 3.0 - 1.0
    EXPECT_FLOAT_EQ(bridge->EstimateHouseHeight(doc), 2.0f);
    w->walkoutOption = 0;  // the whole wall
    EXPECT_FLOAT_EQ(bridge->EstimateHouseHeight(doc), 3.0f);
    // A crawl space counts only heated and with the infiltration's crawl-space setting.
    auto* cs = doc.add<CFoundationData>(kTypeFoundation, 2, 0, "Crawl");
    cs->foundationKind = 2, cs->totalWallHeight = 4.0f;
    auto* air = doc.add<CNatAirData>(kTypeNaturalAir, 3, 0, "Air");
    auto* t = doc.add<CTempData>(kTypeTemperatures, 4, 0, "Temp");
    air->natAirFlag2 = 1;
    EXPECT_FLOAT_EQ(bridge->EstimateHouseHeight(doc), 3.0f);
    t->crawlSpaceHeated = 1;
    EXPECT_FLOAT_EQ(bridge->EstimateHouseHeight(doc), 4.0f);
    // A level-0 room of 4 storeys, 9.0 high: 3.0 to each storey; a wall of
    // that room, 2.0 high, to storey 1.
    auto* r = doc.add<CRoomData>(kTypeRoom, 5, 0, "Tall");
    r->m_level = 0, r->m_storeys = 4, r->m_height = 9.0f;
    EXPECT_FLOAT_EQ(bridge->EstimateHouseHeight(doc), 4.0f + 9.0f);
    doc.add<CWallData>(kTypeWall, 6, 5, "Low")->m_height = 2.0f;  // 4 + 2 + 3 + 3
    EXPECT_FLOAT_EQ(bridge->EstimateHouseHeight(doc), 12.0f);
    r->m_storeys = 3;  // 4.5 to storeys 1 and 2; the wall to both: 4 + 2 + 2
    EXPECT_FLOAT_EQ(bridge->EstimateHouseHeight(doc), 8.0f);
}
