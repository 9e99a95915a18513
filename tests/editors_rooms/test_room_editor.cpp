// The room, garage, basement-room and zone sheets and the dwelling-unit
// pages, headless.
#include "test_common.h"

#include <cmath>

#include "editors/room_pages.h"
#include "model/baseload_data.h"
#include "model/foundation_data.h"
#include "model/house_data.h"
#include "model/room_data.h"
#include "model/vent_data.h"
#include "rooms_test.h"

using namespace edtest;
using namespace rooms_test;

namespace {

// Opens the room, garage, basement-room and zone sheets on components built in memory, then
// compares what the pages show with what they write back. A case usually adds a component, which
// also selects it, opens a sheet and acts on its controls through choose, type and Click. The test
// keeps the record pointer, so a change can be read directly, in places even before Apply.
// Components pile up in the document during a test, so later sheets also see the earlier units and
// foundations.
class RoomEditor : public RoomsTest {
protected:
    // A new component of the type, selected in the house tree.
    template <class T>
    T* add(int type, const char* name, bool select = true, int linkId = 0) {
        const int id = doc.GetNextObjectId();
        auto* ob = new CHouseObject(id, linkId, name, type);
        doc.m_objectList.Add(ob);
        auto* r = ob->GetDataAs<T>();
        // Only records derived from CRoomBase have a number and a name of their own; for others,
        // such as a foundation, the cast gives null and the step is skipped.
        if (auto* room = dynamic_cast<CRoomBase*>(ob->GetData())) {
            room->m_roomNumber = id;
            room->m_name = name;
        }
        // The selected object, its data and the current object change together, so a sheet opened
        // next finds one and the same component in them.
        if (select) {
            doc.m_pSelectedObject = ob;
            doc.m_pSelectedData = ob->GetData();
            doc.m_pCurrentObject = ob;
        }
        return r;
    }
    // Meant to be called right after add, since the next add changes the answer. The list must not
    // be empty, or the index would be -1.
    int lastId() { return doc.m_objectList.GetAt(doc.m_objectList.GetSize() - 1)->m_id; }
    // Call it before opening a sheet: the optional pages and the storey and foundation lists are
    // checked on a sheet opened after the flag is set.
    void murb() { doc.GetHouseData()->m_multiUnit = 1; }
    // Gives the template ids in tab order, so a comparison catches a page in the wrong place as
    // well as a missing one.
    std::vector<unsigned> tabs() {
        std::vector<unsigned> t;
        for (int i = 0; i < view->GetPageCount(); ++i) t.push_back(view->m_sheet.GetPage(i)->GetTemplateID());
        return t;
    }
    // Keeps the order of the list. A key that is not a number would come out as 0, the same as the
    // "none" item.
    std::vector<int> keysOf(const app::CPopupList& l) {
        std::vector<int> k;
        for (const std::string& s : l.Keys()) k.push_back(std::atoi(s.c_str()));
        return k;
    }
    // The reference is to page 0 of the sheet just opened and is good only while that sheet is
    // open.
    CRoomPage& openRoom(app::CPropSheetView* v) {
        openSheet(v);
        return page<CRoomPage>(0);
    }
    // A unit of 300 m3 (10 x 10 x 3) with its own heating, hot water and
    // ventilation, selected.
    CRoomData* unit300() {
        // The volume of 300 is the base of the flow figures in the ventilation cases, so changing
        // a dimension here changes the numbers expected there.
        auto* r = add<CRoomData>(kTypeRoom, "Unit 1");
        r->m_height = 3, r->m_lengthOrPerimeter = 10, r->m_widthOrArea = 10;
        r->m_ownHeating = r->m_ownHotWater = r->m_ownVentilation = 1;
        return r;
    }
};

}  // namespace

// ---- main page and sheets

TEST_F(RoomEditor, GarageDefaultsBySizeAndKind) {
    // Size 1 is 3.00 by 6.10 and size 2 is 6.10 by 6.10; the kind decides how much of that lies
    // along the house. The last row repeats the first in feet: 6.10 / 0.3048 = 20.01 and 3.00 /
    // 0.3048 = 9.84.
    struct Case {
        int units, size, kind;
        const char *length, *width, *alongWidth, *alongLength;
    } cases[] = {
        {0, 2, 6, "6.10", "6.10", "6.10", "3.00"},
        {0, 1, 6, "3.00", "6.10", "6.10", "1.50"},
        {0, 1, 2, "3.00", "6.10", "3.00", "0.00"},
        {0, 2, 3, "6.10", "6.10", "0.00", "6.10"},
        {1, 2, 6, "20.01", "20.01", "20.01", "9.84"},  // feet
    };
    for (const Case& c : cases) {
        doc.m_unitSystem = static_cast<std::int16_t>(c.units);
        auto* g = add<CRoomData>(kTypeGarage, "Garage");
        // For a garage, m_roomType holds the size and m_spare the kind, whatever the field names
        // suggest.
        g->m_roomType = c.size;
        g->m_spare = c.kind;
        auto& p = openRoom(new CGarageSheet());
        EXPECT_EQ(textOf(p, CRoomPage::IDC_LENGTH), c.length) << c.size << "/" << c.kind;
        EXPECT_EQ(textOf(p, CRoomPage::IDC_WIDTH), c.width);
        EXPECT_EQ(textOf(p, CRoomPage::IDC_GARAGE_WIDTH), c.alongWidth);
        EXPECT_EQ(textOf(p, CRoomPage::IDC_GARAGE_LENGTH), c.alongLength);
        // The length follows from the chosen size, so it cannot be typed.
        EXPECT_FALSE(p.m_lengthEdit.IsWindowEnabled());
        EXPECT_EQ(keysOf(p.m_level), (std::vector<int>{0, 1})) << "a garage is on level 0 or 1";
        EXPECT_TRUE(p.Item<dv::CEdit>(CRoomPage::IDC_NAME)->IsReadOnly());
        EXPECT_EQ(view->GetPageCount(), 1);
        view.reset();
    }
}

TEST_F(RoomEditor, GarageKindPictureAndLevelValue) {
    auto* g = add<CRoomData>(kTypeGarage, "Garage");
    g->m_level = 0;
    g->m_roomType = 1;
    auto& p = openRoom(new CGarageSheet());
    EXPECT_EQ(p.m_garageKind.GetSelectedKeyInt(), 1) << "a new garage takes the first kind";
    auto* picture = p.Item<dv::CStatic>(CRoomPage::IDC_GARAGE_PICTURE);
    ASSERT_NE(picture, nullptr);
    // The picture number is 7400 plus the kind: 7401 for kind 1 here, 7407 for kind 7 below.
    EXPECT_EQ(picture->GetPicture(), 7401u);
    ASSERT_TRUE(choose(p.m_garageKind, 7));
    EXPECT_EQ(picture->GetPicture(), 7407u);
    EXPECT_TRUE(p.m_garageLengthEdit.IsWindowEnabled()) << "the user-specified kind unlocks the garage lengths";
    // A value other than zero is typed while the garage is still on level 0; only then does the
    // 0.00 after the move to level 1 prove that the move clears it.
    type(p, CRoomPage::IDC_GARAGE_LEVEL, "1.25");
    ASSERT_TRUE(choose(p.m_level, 1));
    EXPECT_EQ(textOf(p, CRoomPage::IDC_GARAGE_LEVEL), "0.00");
    EXPECT_FALSE(p.m_garageLevelEdit.IsWindowEnabled());
    view->Apply();
    EXPECT_FLOAT_EQ(g->m_valueC, 0.0f);
    // The chosen kind is stored in m_spare, the field that the garage defaults are also read from.
    EXPECT_EQ(g->m_spare, 7);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(RoomEditor, UnitPagesFollowTheOwnSystemChoices) {
    murb();
    auto* r = unit300();
    openRoom(new CRoomSheet());
    EXPECT_EQ(tabs(), (std::vector<unsigned>{728, 761, 760, 759, 758})) << "main page, 5, 3, 2, 4";
    auto& p = page<CRoomPage>(0);
    EXPECT_EQ(p.GetCaption(), std::string(DocString(7101)));
    p.Item<dv::CButton>(CRoomPage::IDC_HEATING_NO)->Click();
    // Refusing own heating takes away two pages, 760 for heating and 758 for ventilation, because
    // a unit's own ventilation depends on its own heating.
    EXPECT_EQ(tabs(), (std::vector<unsigned>{728, 761, 759}));
    EXPECT_EQ(r->m_ownHeating, 0);
    EXPECT_EQ(r->m_ownVentilation, 0);
    EXPECT_FALSE(p.GetDlgItem(CRoomPage::IDC_VENT_YES)->IsWindowEnabled());
    p.Item<dv::CButton>(CRoomPage::IDC_HEATING_YES)->Click();
    // Going back to own heating returns only page 760. Ventilation was set to no along the way and
    // has to be chosen again.
    EXPECT_EQ(tabs(), (std::vector<unsigned>{728, 761, 760, 759}));
    p.Item<dv::CButton>(CRoomPage::IDC_VENT_YES)->Click();
    EXPECT_EQ(tabs(), (std::vector<unsigned>{728, 761, 760, 759, 758}));
    EXPECT_EQ(r->m_ownVentilation, 1);
    // Every page of the sheet opens on the unit's record.
    for (int i = 1; i < view->GetPageCount(); ++i) EXPECT_TRUE(view->SetActivePage(i)) << i;
    view->SetActivePage(0);
    EXPECT_EQ(view->GetPageCount(), 5);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(RoomEditor, OnlyRoomsOfAMultiUnitHouseGetUnitPages) {
    // Mended: the optional-page step did not tell the sheet kinds apart.
    murb();
    // The own-heating flag would call for a heating page on a unit's sheet; it is set so that the
    // count of 1 shows the garage sheet ignoring it.
    add<CRoomData>(kTypeGarage, "Garage")->m_ownHeating = 1;
    openRoom(new CGarageSheet());
    EXPECT_EQ(view->GetPageCount(), 1);
    add<CRoomData>(kTypeBasementRoom, "Basement")->m_ownHotWater = 1;
    openRoom(new CBsmtRoomSheet());
    EXPECT_EQ(view->GetPageCount(), 1);
    doc.GetHouseData()->m_multiUnit = 0;
    // The three own-system flags are set in this unit, yet the house is no longer multi-unit, so
    // they add no page and the plain caption 7100 is used instead of 7101.
    unit300();
    auto& p = openRoom(new CRoomSheet());
    EXPECT_EQ(view->GetPageCount(), 1);
    EXPECT_EQ(p.GetCaption(), std::string(DocString(7100)));
    EXPECT_FALSE(p.GetDlgItem(CRoomPage::IDC_HEATING_NO)->IsWindowVisible());
    EXPECT_FALSE(p.GetDlgItem(CRoomPage::IDC_STOREYS)->IsWindowVisible());
}

TEST_F(RoomEditor, LevelsStoreysAndFoundationLists) {
    add<CFoundationData>(kTypeFoundation, "Basement", false);
    // Taken at once, while the foundation is still the last object in the list.
    const int basement = lastId();
    // A single house: no level 0; the foundation list on level 1 only, with
    // the "none" item.
    auto* room = add<CRoomData>(kTypeRoom, "Kitchen");
    {
        auto& p = openRoom(new CRoomSheet());
        EXPECT_FALSE(offers(p.m_level, 0));
        EXPECT_TRUE(p.m_foundation.IsWindowVisible());
        ASSERT_GE(p.m_foundation.GetCount(), 2);
        EXPECT_TRUE(offers(p.m_foundation, basement));
        EXPECT_EQ(p.m_foundation.Keys().back(), "0") << "the last item is the none item";
        EXPECT_EQ(p.m_foundation.GetSelectedKeyInt(), 0);
        ASSERT_TRUE(choose(p.m_level, 2));
        EXPECT_FALSE(p.m_foundation.IsWindowVisible());
    }
    // Level 2 was chosen on the page just before, so the kitchen's record is put back on level 1.
    room->m_level = 1;
    add<CRoomData>(kTypeBasementRoom, "Rec room");
    EXPECT_FALSE(offers(openRoom(new CBsmtRoomSheet()).m_level, 0));

    // A multi-unit house: storeys by level; a foundation taken by another
    // unit on level 0 is not offered.
    murb();
    // The storeys offered run from 1 to 4 minus the level: four on level 0, one on level 3.
    struct Case {
        int level;
        std::vector<int> storeys;
    } cases[] = {{0, {1, 2, 3, 4}}, {1, {1, 2, 3}}, {2, {1, 2}}, {3, {1}}};
    for (const Case& c : cases) {
        auto* u = add<CRoomData>(kTypeRoom, "Unit");
        u->m_level = c.level;
        auto& p = openRoom(new CRoomSheet());
        EXPECT_EQ(keysOf(p.m_storeys), c.storeys) << c.level;
        // In a multi-unit house the foundation list belongs to level 0, whereas in a single house
        // it appeared on level 1.
        EXPECT_EQ(p.m_foundation.IsWindowVisible(), c.level == 0) << c.level;
        view.reset();
    }
    // This unit is added without being selected, and takes the basement before the next sheet
    // opens and fills its foundation list.
    auto* other = add<CRoomData>(kTypeRoom, "Unit 9", false);
    other->m_level = 0;
    other->m_foundationId = basement;
    auto* u = add<CRoomData>(kTypeRoom, "Unit 10");
    u->m_level = 0;
    auto& p = openRoom(new CRoomSheet());
    EXPECT_FALSE(offers(p.m_foundation, basement));
    // Unlike the list of a single house, this one has no "none" item.
    EXPECT_FALSE(offers(p.m_foundation, 0));
    EXPECT_GE(p.m_foundation.GetCount(), 1) << "the house's own foundation is free";
}

TEST_F(RoomEditor, AUnitOnItsFoundationTakesTheFoundationsSize) {
    murb();
    auto* f = add<CFoundationData>(kTypeFoundation, "Crawl", false);
    f->foundationKind = 2;
    // Length, width and height all differ, so a mix-up between the fields would show in the texts
    // below.
    f->floorLength = 8, f->floorWidth = 10, f->totalWallHeight = 2.4f;
    const int id = lastId();
    auto* u = add<CRoomData>(kTypeRoom, "Unit 1");
    u->m_level = 0;
    u->m_foundationId = id;
    auto& p = openRoom(new CRoomSheet());
    EXPECT_EQ(textOf(p, CRoomPage::IDC_LENGTH), "8.00");
    EXPECT_EQ(textOf(p, CRoomPage::IDC_WIDTH), "10.00");
    EXPECT_EQ(textOf(p, CRoomPage::IDC_HEIGHT), "2.40");
    EXPECT_FALSE(p.m_widthEdit.IsWindowEnabled());
    EXPECT_FALSE(p.m_lengthEdit.IsWindowEnabled());
    EXPECT_FALSE(p.m_heightEdit.IsWindowEnabled()) << "one storey on a crawl space";
    // With a second storey the foundation's wall height no longer gives the height of the whole
    // unit, so the edit is unlocked.
    ASSERT_TRUE(choose(p.m_storeys, 2));
    EXPECT_TRUE(p.m_heightEdit.IsWindowEnabled());
    EXPECT_FLOAT_EQ(u->m_lengthOrPerimeter, 8.0f);
    // The kind is changed in the record while the page is open. Going back to one storey makes the
    // page decide again, and since one storey on kind 2 had locked the height, the kind alone
    // makes the difference.
    f->foundationKind = 3;
    ASSERT_TRUE(choose(p.m_storeys, 1));
    EXPECT_TRUE(p.m_heightEdit.IsWindowEnabled()) << "a slab leaves the height to the unit";
}

TEST_F(RoomEditor, WriteBackClearsTheWallLinkAndTheGarageFieldsOfARoom) {
    auto* r = add<CRoomData>(kTypeRoom, "Den");
    // Values a plain room has no use for are planted here, so that their clearing can be seen. The
    // zeros in the entered flags mark the dimensions as derived.
    r->m_exportValue = 5;
    r->m_spare = 3;
    r->m_valueC = 1.5f;
    r->m_heightEntered = r->m_lengthEntered = r->m_widthEntered = 0;
    auto& p = openRoom(new CRoomSheet());
    // Apply without a user's change must leave the record alone, so the planted 5 is still there.
    view->Apply();
    EXPECT_EQ(r->m_exportValue, 5) << "shown, the page changed the room";
    // Only the mark of a user's input is set, no value is altered; the second Apply then writes
    // the page back and clears the planted fields.
    changedByTheUser(p);
    view->Apply();
    EXPECT_EQ(r->m_exportValue, 0);
    EXPECT_EQ(r->m_spare, 0);
    EXPECT_FLOAT_EQ(r->m_valueC, 0.0f);
    EXPECT_EQ(r->m_lengthEntered, 1) << "derived values are held as entered from then on";
    EXPECT_FALSE(doc.IsModified()) << "showing a room is no change";
    // Floor-area mode: the width edit holds the area, the length edit the perimeter.
    p.Item<dv::CButton>(CRoomPage::IDC_AREA_YES)->Click();
    // The limit is checked because the edit's meaning has changed: it must now admit an area, not
    // just a width.
    EXPECT_EQ(p.m_widthEdit.GetMax(), 9999);
    // The two numbers go together: a square of 85 has a perimeter of about 36.9, just under 37.
    // Both must come back as typed, with no length times width in between.
    type(p, CRoomPage::IDC_WIDTH, "85.00");
    type(p, CRoomPage::IDC_LENGTH, "37.00");
    EXPECT_EQ(r->m_areaMode, 1);
    EXPECT_FLOAT_EQ(r->GetFloorArea(), 85.0f);
    EXPECT_FLOAT_EQ(r->GetPerimeter(), 37.0f);
    EXPECT_EQ(textOf(p, CRoomPage::IDC_FLOOR_AREA), "85.00");
}

TEST_F(RoomEditor, ANewNameRenamesTheComponent) {
    add<CRoomData>(kTypeRoom, "Den");
    auto& p = openRoom(new CRoomSheet());
    type(p, CRoomPage::IDC_NAME, "Study");
    EXPECT_EQ(std::string(doc.m_pSelectedObject->m_name), "Study");
    EXPECT_TRUE(doc.IsModified());
    // An empty name is refused and the edit shows the last accepted one again.
    type(p, CRoomPage::IDC_NAME, "");
    EXPECT_EQ(textOf(p, CRoomPage::IDC_NAME), "Study");
}

// ---- zones

TEST_F(RoomEditor, ZoneFoundationsLevelsAndFloorAreaMode) {
    add<CFoundationData>(kTypeFoundation, "Basement", false);
    // Must be read before the second foundation is added, as lastId would then give that one.
    const int used = lastId();
    add<CFoundationData>(kTypeFoundation, "Slab", false);
    auto* room = add<CRoomData>(kTypeRoom, "Room", false);
    // The room stands on the first foundation and leaves the second free, so the zone's list can
    // tell the two apart.
    room->m_level = 0;
    room->m_foundationId = used;
    auto* z = add<CZoneData>(kTypeZone, "Zone 1");
    z->m_level = 2;
    openSheet(new CZoneSheet());
    auto& p = page<CZonePage>(0);
    EXPECT_FALSE(p.m_foundation.IsWindowVisible());
    EXPECT_TRUE(offers(p.m_level, 0)) << "the zone's level list keeps all its items";
    ASSERT_TRUE(choose(p.m_level, 1));
    EXPECT_TRUE(p.m_foundation.IsWindowVisible());
    // The zone is offered the foundation the room is on, without the second one or a "none" item.
    // A unit's list works the other way round and leaves out a foundation that is taken.
    EXPECT_EQ(keysOf(p.m_foundation), (std::vector<int>{used}));
    p.Item<dv::CButton>(CZonePage::IDC_AREA_YES)->Click();
    EXPECT_EQ(textOf(p, 1966), std::string(DocString(7200)));
    type(p, CZonePage::IDC_WIDTH, "85.00");
    type(p, CZonePage::IDC_LENGTH, "37.00");
    view->Apply();
    EXPECT_EQ(z->m_areaMode, 1);
    EXPECT_FLOAT_EQ(z->m_widthOrArea, 85.0f);
    EXPECT_FLOAT_EQ(z->m_lengthOrPerimeter, 37.0f);
    EXPECT_FLOAT_EQ(z->GetFloorArea(), 85.0f);
    EXPECT_FLOAT_EQ(z->GetPerimeter(), 37.0f);
    EXPECT_EQ(z->m_foundationId, 0) << "nothing chosen";
    // The multi-unit flag adds pages to a room's sheet only; the zone sheet is opened again to
    // show that it keeps its single page.
    murb();
    openSheet(new CZoneSheet());
    EXPECT_EQ(view->GetPageCount(), 1);
}

// ---- unit pages

TEST_F(RoomEditor, UnitHeatingDefaultsListsAndCapacityUnit) {
    murb();
    struct Case {
        // The same defaults in two unit systems: the efficiency is unchanged, and the flue goes
        // from 152.40 mm to 152.40 / 25.4 = 6.00 inches.
        int units;
        const char *efficiency, *pilot, *flue;
    } cases[] = {{0, "78.00", "25.30", "152.40"}, {1, "78.00", "999.16", "6.00"}};
    for (const Case& c : cases) {
        doc.m_unitSystem = static_cast<std::int16_t>(c.units);
        unit300();
        openSheet(new CRoomSheet());
        auto& h = page<CRoomPage3>(2);
        EXPECT_FALSE(offers(h.m_systemType, 4));
        // The second button is pressed first, otherwise finding 1761 checked at the end would not
        // prove that the choices reset it.
        h.Item<dv::CButton>(1762)->Click();
        // System type, source and equipment are chosen in this order because each choice can
        // change what the next list offers; the defaults are read after the last.
        ASSERT_TRUE(choose(h.m_systemType, 2));
        ASSERT_TRUE(choose(h.m_source, 2));
        ASSERT_TRUE(choose(h.m_equipment, 1));
        EXPECT_EQ(textOf(h, 1171), c.efficiency) << c.units;
        EXPECT_EQ(textOf(h, 1317), c.pilot) << c.units;
        EXPECT_EQ(textOf(h, 1760), c.flue) << c.units;
        EXPECT_EQ(h.IsDlgButtonChecked(1761), 1) << "the efficiency kind goes back to its first button";
        view.reset();
    }
    doc.m_unitSystem = 0;
    unit300();
    openSheet(new CRoomSheet());
    auto& h = page<CRoomPage3>(2);
    ASSERT_TRUE(choose(h.m_systemType, 5));
    EXPECT_FALSE(offers(h.m_source, 4));
    EXPECT_FALSE(offers(h.m_source, 5));
    // The button is both the switch and the unit label. One click turns 10.0 kW into 10 x 3412 =
    // 34120.0 btu/hr, and a second must give exactly 10.0 again.
    h.SetDlgItemText(1170, "10.0");
    h.Item<dv::CButton>(1177)->Click();
    EXPECT_EQ(textOf(h, 1170), "34120.0");
    EXPECT_EQ(textOf(h, 1177), "btu/hr");
    h.Item<dv::CButton>(1177)->Click();
    EXPECT_EQ(textOf(h, 1170), "10.0");
    EXPECT_EQ(textOf(h, 1177), "kW");
}

TEST_F(RoomEditor, UnitHotWaterLists) {
    murb();
    unit300();
    openSheet(new CRoomSheet());
    auto& w = page<CRoomPage2>(3);
    EXPECT_FALSE(offers(w.m_source[1], 6));
    EXPECT_EQ(w.m_tank[0].Keys().size(), app::SplitResourceList(DocString(6542)).size())
        << "a new unit's electric tank types";
    EXPECT_FALSE(w.GetDlgItem(1215)->IsWindowEnabled()) << "the source-6 value is for source 6 only";
    // Each row holds the two arguments and the expected key. With a first argument of 0, keys 8
    // and 10 both become 5 and 7 stays; with 1, keys 8 and 10 stay as they are.
    const int cases[][3] = {{0, 7, 7}, {0, 8, 5}, {0, 10, 5}, {1, 8, 8}, {1, 10, 10}};
    for (const auto& c : cases) EXPECT_EQ(CRoomPage2::CoreSourceKey(c[0], c[1]), c[2]) << c[0] << "/" << c[1];
}

TEST_F(RoomEditor, UnitVentilationFlows) {
    murb();
    auto* r = unit300();
    r->m_applianceCPresent = 0;
    r->m_ventWord1 = 2;
    r->m_ventFlow5 = 30;
    openSheet(new CRoomSheet());
    auto& v = page<CRoomPage4>(4);
    EXPECT_EQ(v.m_deviceKind.GetSelectedKeyInt(), 5);
    EXPECT_FALSE(v.m_deviceKind.IsWindowEnabled());
    EXPECT_EQ(textOf(v, 1061), "0.00");
    // In mode 2 the air change rate is typed and the flows follow from it; mode 3 below turns this
    // round and works the rate out from the flow.
    ASSERT_TRUE(choose(v.m_flowMode, 2));
    type(v, 1052, "0.30");
    EXPECT_EQ(textOf(v, 1053), "25.00");  // 300 x 0.3 / 3.6
    EXPECT_EQ(textOf(v, 1054), "25.00");
    ASSERT_TRUE(choose(v.m_flowMode, 3));
    type(v, 1053, "50.00");
    EXPECT_EQ(textOf(v, 1052), "0.60");  // 50 / 300 x 3.6
    view->SetActivePage(0);
    view.reset();

    // Mended: a unit without volume divided by 0; it keeps its rate.
    auto* empty = add<CRoomData>(kTypeRoom, "Unit 0");
    // A height of 0 makes the volume 0, the divisor when a flow is turned into a rate.
    empty->m_height = 0;
    empty->m_ownHeating = empty->m_ownVentilation = 1;
    empty->m_ventMode = 3;
    empty->m_airChangeRate = 0.4f;
    openSheet(new CRoomSheet());
    // This unit has no hot water of its own, so that page is missing and ventilation is at index 3
    // instead of 4.
    auto& v0 = page<CRoomPage4>(3);
    type(v0, 1053, "50.00");
    // The typed flow is accepted but the stored rate of 0.4 stays, as no rate can be worked out
    // from a volume of 0.
    EXPECT_EQ(textOf(v0, 1052), "0.40");
    EXPECT_TRUE(std::isfinite(empty->m_airChangeRate));
}

TEST_F(RoomEditor, UnitVentilationInTheStandardsModes) {
    murb();
    for (int units : {0, 1}) {
        // With this mode on, the flow choice is locked and the flows come from the unit's room
        // type.
        doc.m_programMode = 1;
        doc.m_unitSystem = static_cast<std::int16_t>(units);
        auto* r = unit300();
        r->m_roomType = 3;
        r->m_ventKind = 2;
        // (A unit with a dryer: the pages shown before change nothing of it.)
        r->m_applianceCPresent = 1;
        openSheet(new CRoomSheet());
        auto& v = page<CRoomPage4>(4);
        EXPECT_FALSE(v.m_flowMode.IsWindowEnabled());
        EXPECT_EQ(textOf(v, 1056), textOf(v, 1053));
        EXPECT_EQ(textOf(v, 1057), textOf(v, 1054));
        // In the second round the same flow is in cubic feet per minute: 22.5 x 2.1189 = 47.67.
        // The 1.20 below becomes 2.54 in the same way.
        EXPECT_EQ(textOf(v, 1053), units == 0 ? "22.50" : "47.67") << "room type 3: 22.5 L/s";
        EXPECT_EQ(textOf(v, 1061), units == 0 ? "1.20" : "2.54");
        EXPECT_EQ(v.m_deviceKind.GetSelectedKeyInt(), 1);
        view.reset();
    }
}

TEST_F(RoomEditor, UnitBaseLoads) {
    murb();
    // The first argument is the number of units, the second the unit system. One unit gives 225
    // litres, or 225 / 4.546 = 49.49 imperial gallons; zero units give 0.
    EXPECT_FLOAT_EQ(CRoomPage5::DefaultHotWaterUse(1, 0), 225.0f);
    EXPECT_NEAR(CRoomPage5::DefaultHotWaterUse(1, 1), 49.49, 0.005);
    EXPECT_FLOAT_EQ(CRoomPage5::DefaultHotWaterUse(2, 0), 140.0f);
    EXPECT_NEAR(CRoomPage5::DefaultHotWaterUse(3, 0), 141.7, 1e-4);
    EXPECT_FLOAT_EQ(CRoomPage5::DefaultHotWaterUse(7, 0), 140.0f);
    EXPECT_FLOAT_EQ(CRoomPage5::DefaultHotWaterUse(0, 0), 0.0f);

    // Added so that the house has two units: it gives the default of 140 below and shows whether a
    // choice made in one unit reaches the other.
    auto* other = add<CRoomData>(kTypeRoom, "Unit 2", false);
    auto* r = unit300();
    r->m_waterTemperature = 55.7f;
    r->m_loadsLocked = 1;
    r->m_level = 2;
    r->m_gainFactor = 0.5f;
    openSheet(new CRoomSheet());
    auto& b = page<CRoomPage5>(1);
    // The temperature is cut to a whole number, not rounded: 55.7 shows as 55. After the click and
    // Apply, the record holds 55 as well.
    EXPECT_EQ(textOf(b, 1208), "55");
    EXPECT_FALSE(b.GetDlgItem(1264)->IsWindowVisible());
    b.Item<dv::CButton>(1096)->Click();
    EXPECT_EQ(textOf(b, 1259), "140.00") << "two units";
    view->Apply();
    EXPECT_FLOAT_EQ(r->m_waterTemperature, 55.0f);
    EXPECT_FLOAT_EQ(r->m_gainFactor, 0.0f);

    b.Item<dv::CButton>(1271)->Click();
    ASSERT_TRUE(choose(b.m_appliance1Key, 2));
    ASSERT_FALSE(shown().empty());
    EXPECT_EQ(shown().back(), std::string(DocString(7134)));
    // The appliance choice is not the unit's own: a message announces it, and the other unit, this
    // one and the house's base loads then hold the same value.
    EXPECT_EQ(other->m_applianceACount, 2);
    EXPECT_EQ(r->m_applianceACount, 2);
    EXPECT_EQ(doc.GetBaseloadData()->applianceCount1, 2);
    EXPECT_TRUE(doc.IsModified());

    // Default entry: the loads are read-only and hold the defaults.
    ASSERT_TRUE(choose(b.m_entry, 0));
    EXPECT_TRUE(b.Item<dv::CEdit>(1414)->IsReadOnly());
    // The case started with 1 in this field, so the 0 comes from choosing default entry.
    EXPECT_EQ(r->m_loadsLocked, 0);
    EXPECT_EQ(textOf(b, 1414), "2");
}
