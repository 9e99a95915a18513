// The house queries: foundation areas, the default base-load credit, the
// multi-unit ventilation requirement, unit arrangements and mode names.
#include "test_common.h"

#include "doc_test.h"
#include "model/foundation_data.h"
#include "model/heatcool_data.h"
#include "model/house_data.h"
#include "model/room_data.h"
#include "model/system_data.h"
#include "model/vent_data.h"

using namespace doctest;

namespace {

class Queries : public DocTest {
protected:
    void SetUp() override {
        DocTest::SetUp();
        new_house(doc);
    }
    CFoundationData* foundation() { return doc.m_objectList.GetAt(5)->GetDataAs<CFoundationData>(); }
    CHouseObject* addRoom(int kind, bool ownVent = false, bool ownHeat = false) {
        auto* ob = new CHouseObject(doc.GetNextObjectId(), 0, "Unit", kTypeRoom);
        ob->GetDataAs<CRoomData>()->m_roomType = kind;
        ob->GetDataAs<CRoomData>()->m_ownVentilation = ownVent;
        ob->GetDataAs<CRoomData>()->m_ownHeating = ownHeat;
        doc.m_objectList.Add(ob);
        return ob;
    }
    CHouseDoc doc;
};

}  // namespace

TEST_F(Queries, FoundationPerimeterAndAreas) {
    EXPECT_FLOAT_EQ(doc.GetFoundationPerimeter(999, 0, false), 9999.0f);
    EXPECT_FLOAT_EQ(doc.GetFoundationPerimeter(999, 0, true), 0.0f);
    EXPECT_FLOAT_EQ(doc.GetFoundationBelowGradeArea(999, 0, false), 9999.0f);
    // Basement 10 x 8 m, 2.5 m high, 1.9 m below grade: P = 36 m,
    // wall = 36 x 0.6 = 21.6 m2, below grade = 36 x 1.9 = 68.4 m2.
    CFoundationData* f = foundation();
    f->floorLength = 10, f->floorWidth = 8;
    EXPECT_FLOAT_EQ(doc.GetFoundationPerimeter(5, 0, false), 36.0f);
    EXPECT_NEAR(doc.GetFoundationWallArea(5, 0, false), 21.6f, 1e-4);
    EXPECT_NEAR(doc.GetFoundationBelowGradeArea(5, 0, false), 68.4f, 1e-4);
    // A crawl space: the whole height counts (36 x 2.5 = 90).
    f->foundationKind = 2;
    EXPECT_FLOAT_EQ(doc.GetFoundationWallArea(5, 0, false), 90.0f);
    // Entered by perimeter: the perimeter given.
    f->floorByPerimeter = 1, f->floorLength = 30;
    EXPECT_FLOAT_EQ(doc.GetFoundationPerimeter(5, 0, false), 30.0f);
    // Sums over the sections whose key differs from the one given.
    auto* a = new CFndAttSection;
    a->m_key = 3, a->m_area1 = 1, a->m_area2 = 2, a->m_area3 = 4;
    auto* b = new CFndAttSection;
    b->m_key = 4, b->m_area1 = 10, b->m_area2 = 20, b->m_area3 = 40;
    f->attachedSections.AddTail(a);
    f->attachedSections.AddTail(b);
    EXPECT_FLOAT_EQ(doc.GetFoundationWallArea(5, 3, true), 10.0f);
    EXPECT_FLOAT_EQ(doc.GetFoundationBelowGradeArea(5, 0, true), 22.0f);
    EXPECT_FLOAT_EQ(doc.GetFoundationPerimeter(5, 4, true), 4.0f);
    // A deleted foundation is not found.
    doc.m_objectList.GetAt(5)->MarkDeleted();
    EXPECT_FLOAT_EQ(doc.GetFoundationPerimeter(5, 0, false), 0.0f);
}

TEST_F(Queries, DefaultBaseloadCreditByVentilationAndHeatingClass) {
    CHeatCoolData* hc = doc.GetHeatCoolData();
    hc->heatPumpCooling = 1, hc->coolingOperation = 1;
    auto* ventOb = new CHouseObject(doc.GetNextObjectId(), 0, "Vent", kTypeVentilation);
    doc.m_objectList.Add(ventOb);
    CVentData* vent = ventOb->GetDataAs<CVentData>();
    struct Case {
        int ventKind;  // 0: no ventilation record
        int type, fuel;
        float efficiency;
        bool switches;
        float value;
        int flag;
    } cases[] = {
        {2, 2, 2, 80, true, 495, 1},   // v 1, class 3
        {3, 2, 2, 80, true, 454, 1},   // v 2, class 3
        {2, 2, 2, 85, true, 581, 1},   // exactly 85: upper class 5
        {2, 2, 2, 84.9f, true, 495, 1},
        {2, 2, 2, 78, true, 495, 1},   // exactly 78: lower class 3
        {2, 2, 2, 77.9f, true, 0, 0},  // no class
        {2, 3, 3, 90, true, 560, 1},   // class 6
        {2, 4, 4, 80, true, 454, 1},   // class 7
        {3, 4, 2, 85, true, 560, 1},   // class 8
        {2, 1, 1, 100, true, 667, 1},  // class 0
        {0, 2, 1, 100, true, 467, 1},  // class 1, no ventilation record
        {0, 2, 2, 80, true, 347, 1},   // class 3
        {0, 2, 2, 90, true, 407, 1},   // class 5
        {0, 3, 1, 100, true, 0, 0},    // class 2
        {0, 2, 1, 100, false, 0, 0},   // switches not both set
        {5, 2, 2, 80, true, 0, 1},     // another ventilation kind
        {2, 2, 1, 100, true, 667, 1},  // v 1: class 1
        {2, 3, 1, 100, true, 667, 1},  // class 2
        {2, 3, 2, 80, true, 454, 1},   // class 4
        {2, 4, 2, 90, true, 560, 1},   // class 8
        {3, 1, 1, 100, true, 667, 1},  // v 2: class 0
        {3, 3, 2, 80, true, 454, 1},   // class 4
        {3, 2, 2, 90, true, 560, 1},   // class 5
        {3, 3, 2, 90, true, 560, 1},   // class 6
        {3, 4, 2, 80, true, 454, 1},   // class 7
        {0, 3, 2, 80, true, 0, 0},     // no ventilation: class 4 gives nothing
    };
    for (const Case& c : cases) {
        if (c.ventKind == 0)
            ventOb->MarkDeleted();
        else
            ventOb->m_deleted = 0, vent->ventKind = static_cast<std::int16_t>(c.ventKind);
        hc->systemKind = static_cast<std::int16_t>(c.type);
        hc->fuel = static_cast<std::int16_t>(c.fuel);
        hc->efficiency = c.efficiency;
        hc->coolingOperation = c.switches ? 1 : 0;
        float value = -1;
        int f1 = -1, f2 = -1;
        doc.GetDefaultBaseloadCredit(value, f1, f2);
        EXPECT_FLOAT_EQ(value, c.value) << c.ventKind << " " << c.type << " " << c.fuel << " " << c.efficiency;
        EXPECT_EQ(f1, c.flag);
        EXPECT_EQ(f2, c.flag);
    }
}

TEST_F(Queries, MultiUnitVentilationRequirementByUnitKind) {
    auto* ventOb = new CHouseObject(doc.GetNextObjectId(), 0, "Vent", kTypeVentilation);
    doc.m_objectList.Add(ventOb);
    for (int kind : {1, 2, 3, 4, 5, 6, 7}) addRoom(kind);
    addRoom(3, true);                       // its own ventilation: not counted
    addRoom(4)->MarkDeleted();              // deleted: not counted
    CVentData* vent = doc.UpdateMurbVentRequirement();
    ASSERT_EQ(vent, ventOb->GetDataAs<CVentData>());
    // 20 + 20 + 25 + 30 + 35 + 15 = 145 L/s.
    EXPECT_FLOAT_EQ(vent->requiredFlow, 145.0f);
    EXPECT_EQ(vent->roomCount1, 2);
    EXPECT_EQ(vent->roomCount2, 1);
    EXPECT_EQ(vent->roomCount3, 1);
    EXPECT_EQ(vent->roomCount4, 1);
    EXPECT_EQ(vent->roomCount5, 1);
    ventOb->MarkDeleted();
    EXPECT_EQ(doc.UpdateMurbVentRequirement(), nullptr);
}

TEST_F(Queries, UnitHeatingArrangement) {
    doc.GetHouseData()->m_multiUnit = 1;
    EXPECT_EQ(CHouseDoc::GetUnitHeatingArrangement(&doc), 3);  // no rooms
    CHouseObject* a = addRoom(1);
    CHouseObject* b = addRoom(2);
    EXPECT_EQ(CHouseDoc::GetUnitHeatingArrangement(&doc), 1);
    a->GetDataAs<CRoomData>()->m_ownHeating = 1;
    EXPECT_EQ(CHouseDoc::GetUnitHeatingArrangement(&doc), 3);
    b->GetDataAs<CRoomData>()->m_ownHeating = 1;
    EXPECT_EQ(CHouseDoc::GetUnitHeatingArrangement(&doc), 2);
    EXPECT_EQ(doc.GetRoomCount(), 2);
    EXPECT_EQ(doc.GetRoomIndex(b->m_id), 2);
    EXPECT_EQ(doc.GetRoomIdAt(1), a->m_id);
}

TEST_F(Queries, ModeNamesAndRecordLookups) {
    const unsigned ids[] = {10045, 10046, 10047, 10048, 10049, 7700};
    for (int mode = 0; mode <= 5; ++mode) {
        doc.m_programMode = static_cast<std::int16_t>(mode);
        EXPECT_EQ(doc.GetAppModeName(), DocString(ids[mode]));
        EXPECT_FALSE(doc.GetAppModeName().IsEmpty());
    }
    doc.m_programMode = 6;
    EXPECT_EQ(std::string(doc.GetAppModeName()), "AppModeError");
    // Natural air: the last live record; the house volume reads the first
    // one, deleted or not.
    auto* second = new CHouseObject(doc.GetNextObjectId(), 0, "Air 2", kTypeNaturalAir);
    second->GetDataAs<CNatAirData>()->houseVolume = 50;
    doc.m_objectList.Add(second);
    doc.m_objectList.GetAt(7)->GetDataAs<CNatAirData>()->houseVolume = 20;
    EXPECT_EQ(doc.GetNatAirData(), second->GetDataAs<CNatAirData>());
    EXPECT_FLOAT_EQ(doc.GetHouseVolume(false), 20.0f);
    doc.m_objectList.GetAt(7)->MarkDeleted();
    EXPECT_FLOAT_EQ(doc.GetHouseVolume(false), 20.0f);
    CString s;
    CHouseDoc::StringFromCore(s, "ABC     ", 8);
    EXPECT_EQ(std::string(s), "ABC");
    CHouseDoc::StringFromCore(s, "        ", 8);
    EXPECT_EQ(std::string(s), " ");
}

// The option is the exposed-perimeter option of each live foundation (the
// record's exposure word), not its attachment code.
TEST_F(Queries, FoundationOptionForAllAndTheLargestOwnHeatingUnit) {
    auto* second = new CHouseObject(doc.GetNextObjectId(), 0, "F2", kTypeFoundation);
    doc.m_objectList.Add(second);
    host.boxes.h.answers = {host::IDOK, host::IDCANCEL, host::IDCANCEL};
    doc.SetFoundationOptionAll(3);
    EXPECT_EQ(doc.GetFoundationOption(), 3);
    EXPECT_EQ(second->GetDataAs<CFoundationData>()->exposureSpecified, 3);
    doc.SetFoundationOptionAll(0);  // Cancel: |0 - 1| = 1
    EXPECT_EQ(doc.GetFoundationOption(), 1);
    doc.SetFoundationOptionAll(3);  // Cancel: |3 - 1| = 2
    EXPECT_EQ(second->GetDataAs<CFoundationData>()->exposureSpecified, 2);
    ASSERT_EQ(shown().size(), 3u);
    EXPECT_EQ(shown()[0], std::string(DocString(3160)));

    int position = -1;
    EXPECT_EQ(CHouseDoc::GetLargestOwnHeatingUnit(&doc, position), nullptr);
    EXPECT_EQ(position, 0);
    addRoom(1);
    CHouseObject* a = addRoom(1, false, true);
    CHouseObject* b = addRoom(2, false, true);
    a->GetDataAs<CRoomData>()->m_heatingCapacity = 5;
    b->GetDataAs<CRoomData>()->m_heatingCapacity = 5;
    EXPECT_EQ(CHouseDoc::GetLargestOwnHeatingUnit(&doc, position), a->GetDataAs<CRoomData>());
    EXPECT_EQ(position, 2);
    b->GetDataAs<CRoomData>()->m_heatingCapacity = 6;
    EXPECT_EQ(CHouseDoc::GetLargestOwnHeatingUnit(&doc, position), b->GetDataAs<CRoomData>());
    EXPECT_EQ(position, 3);
}

// The justification's "Other-" note follows the heating system's ENERGY STAR
// mark: note N (m_note1), its flag o (m_noteSplitFlag) and the reasons
// string M (m_note2).
TEST_F(Queries, EnergyStarNoteFollowsTheHeatingSystem) {
    CHouseData* h = doc.GetHouseData();
    CHeatCoolData* hc = doc.GetHeatCoolData();
    ASSERT_TRUE(h && hc);
    struct Case {
        int marked, flag;
        const char *note, *reasons;
        const char *wantNote, *wantReasons;
        int wantFlag;
    };
    const Case cases[] = {
        // Marked, reason not given yet: the reason becomes "ESTAR".
        {1, 0, "old text", "NPlate;", "ESTAR", "NPlate;Other-ESTAR", 1},
        // Marked, reason given: "ESTAR " at the head exactly once, in both.
        {1, 1, "ESTAR  new ESTAR boiler", "NPlate;Other-ESTAR  new", "ESTAR new  boiler", "NPlate;Other-ESTAR new", 1},
        // Not marked: every "ESTAR" goes, the text around it joined.
        {0, 1, "ESTAR new boiler", "2bd;Other-ESTAR new boiler", "new boiler", "2bd;Other-new boiler", 1},
        // Not marked and no "Other-" part: the reasons stay as they are.
        {0, 1, " ESTAR ", "NPlate;", "", "NPlate;", 1},
        {0, 0, "kept", "NPlate;Other-ESTAR", "kept", "NPlate;Other-ESTAR", 0},
    };
    for (const Case& c : cases) {
        hc->schema8Option = c.marked;
        h->m_noteSplitFlag = c.flag;
        h->m_note1 = c.note;
        h->m_note2 = c.reasons;
        doc.UpdateEnergyStarNote();
        EXPECT_EQ(std::string(h->m_note1), c.wantNote) << c.note;
        EXPECT_EQ(std::string(h->m_note2), c.wantReasons) << c.reasons;
        EXPECT_EQ(h->m_noteSplitFlag, c.wantFlag) << c.note;
    }
}

// The window parameter of the last house record, deleted or not, and the
// mode-2 list choice of the first live one.
TEST_F(Queries, WindowParameterAndListChoiceOfTheHouseRecord) {
    CHouseData* h = doc.GetHouseData();
    ASSERT_TRUE(h);
    h->m_value62 = 3.5f;
    h->m_value86 = 2;
    EXPECT_FLOAT_EQ(doc.GetWindowCalcParameter(), 3.5f);
    EXPECT_EQ(doc.GetHouseListChoice(), 2);
    auto* second = new CHouseObject(doc.GetNextObjectId(), 0, "House", kTypeHouse);
    second->GetDataAs<CHouseData>()->m_value62 = 1.25f;
    second->GetDataAs<CHouseData>()->m_value86 = 3;
    second->MarkDeleted();
    doc.m_objectList.Add(second);
    EXPECT_FLOAT_EQ(doc.GetWindowCalcParameter(), 1.25f);
    EXPECT_EQ(doc.GetHouseListChoice(), 2);
    CHouseDoc empty;
    EXPECT_FLOAT_EQ(empty.GetWindowCalcParameter(), 0.0f);
    EXPECT_EQ(empty.GetHouseListChoice(), 0);
}

TEST_F(Queries, MainWoodFuelKindIsTheFuelOfTheLargestWoodSupply) {
    CHeatCoolData* h = doc.GetHeatCoolData();
    CHotWaterData* w = doc.GetHotWaterData();
    ASSERT_NE(h, nullptr);
    ASSERT_NE(w, nullptr);
    auto noWood = [&] {
        h->fuel = 2, h->capacity = 12;
        h->supplementary1Present = h->supplementary2Present = 0;
        w->energySource[0] = 1, w->energySource[1] = 7;
        w->tankVolume[0] = w->tankVolume[1] = 0;
        doc.m_unitSystem = 0;
    };
    noWood();
    EXPECT_EQ(doc.GetMainWoodFuelKind(), 0);
    // Fuel codes 5 to 8 are the kinds of wood; the first found wins even at
    // a capacity of 0.
    h->fuel = 7, h->capacity = 0;
    EXPECT_EQ(doc.GetMainWoodFuelKind(), 7);
    h->fuel = 6, h->capacity = 12;
    EXPECT_EQ(doc.GetMainWoodFuelKind(), 6);
    // A supplementary system counts only when present; its capacity is its
    // second value; an equal capacity does not win.
    h->supplementaryType[0] = 5, h->supplementaryValue2[0] = 15;
    EXPECT_EQ(doc.GetMainWoodFuelKind(), 6);
    h->supplementary1Present = 1;
    EXPECT_EQ(doc.GetMainWoodFuelKind(), 5);
    h->supplementary2Present = 1, h->supplementaryType[1] = 8, h->supplementaryValue2[1] = 15;
    EXPECT_EQ(doc.GetMainWoodFuelKind(), 5);

    // Water heaters: capacity = tank volume x 0.0406 (metric), 629.8
    // (imperial), 524.4 (third unit system); sources 8 to 10 are the
    // heating codes 6 to 8.  Against 15 kW: 370 L gives 15.022, 369 L 14.981.
    w->energySource[1] = 9;
    w->tankVolume[1] = 369;
    EXPECT_EQ(doc.GetMainWoodFuelKind(), 5);
    w->tankVolume[1] = 370;
    EXPECT_EQ(doc.GetMainWoodFuelKind(), 7);
    w->energySource[1] = 6;  // not wood
    EXPECT_EQ(doc.GetMainWoodFuelKind(), 5);
    struct Case {
        int units;
        float volume;
        int kind;
    };
    // Against a 20000 Btu/h wood furnace (code 6), a wood water heater
    // (source 5): 31.8 x 629.8 = 20027.6, 31.7 x 629.8 = 19964.7;
    // 38.2 x 524.4 = 20032.1, 38.1 x 524.4 = 19979.6.
    for (const Case& c : {Case{1, 31.8f, 5}, Case{1, 31.7f, 6}, Case{2, 38.2f, 5}, Case{2, 38.1f, 6}}) {
        noWood();
        doc.m_unitSystem = static_cast<std::int16_t>(c.units);
        h->fuel = 6, h->capacity = 20000;
        w->energySource[0] = 5, w->tankVolume[0] = c.volume;
        EXPECT_EQ(doc.GetMainWoodFuelKind(), c.kind) << c.units << " " << c.volume;
    }

    // The units: their own heating and their own water heaters.
    noWood();
    h->fuel = 6, h->capacity = 12;
    CHouseObject* a = addRoom(1, false, false);
    CRoomData* ra = a->GetDataAs<CRoomData>();
    ra->m_heatingWords1to3[1] = 7, ra->m_heatingCapacity = 99;
    EXPECT_EQ(doc.GetMainWoodFuelKind(), 6) << "the unit has no heating of its own";
    ra->m_ownHeating = 1;
    EXPECT_EQ(doc.GetMainWoodFuelKind(), 7);
    CRoomData* rb = addRoom(2)->GetDataAs<CRoomData>();
    rb->m_waterKindA[1] = 10, rb->m_tankVolume[1] = 2500;  // 101.5 kW
    EXPECT_EQ(doc.GetMainWoodFuelKind(), 7) << "without its own hot water";
    rb->m_ownHotWater = 1;
    EXPECT_EQ(doc.GetMainWoodFuelKind(), 8) << "source 10 is wood code 8";
    rb->m_waterKindA[1] = 8;
    EXPECT_EQ(doc.GetMainWoodFuelKind(), 6);
    a->MarkDeleted();
    rb->m_ownHotWater = 0;
    EXPECT_EQ(doc.GetMainWoodFuelKind(), 6);

    // A unit's supplementary heater means wood (5) when nothing else does.
    h->fuel = 2;
    EXPECT_EQ(doc.GetMainWoodFuelKind(), 0);
    rb->m_heatingWord5 = 1;
    EXPECT_EQ(doc.GetMainWoodFuelKind(), 5);
    h->fuel = 7;
    EXPECT_EQ(doc.GetMainWoodFuelKind(), 7);
}
