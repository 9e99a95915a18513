// The pre-calculation check: its result, the dialog, and the findings the
// core's limits and the house's contradictions give.
#include "bridge/bridge_dialogs.h"
#include "bridge_test.h"
#include "model/baseload_data.h"
#include "model/heatcool_data.h"
#include "model/room_data.h"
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
