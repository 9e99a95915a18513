// The ventilation sheet, its main page, its system pages and the room-inputs
// dialog, headless.
#include "test_common.h"

#include <cmath>
#include <memory>

#include "doc/house_template_doc.h"
#include "editors/vent_pages.h"
#include "model/baseload_data.h"
#include "model/house_data.h"
#include "model/room_data.h"
#include "model/system_data.h"
#include "model/vent_data.h"
#include "rooms_test.h"

using namespace edtest;
using namespace rooms_test;

namespace {

// Fixture for the ventilation sheet without a window system. A test prepares the record through
// vent, opens the sheet, acts on its pages as a user would, and checks the record after Apply. The
// sheet reads the record and the house as it opens, so values a case depends on are set before
// open().
class VentEditor : public RoomsTest {
protected:
    void SetUp() override {
        RoomsTest::SetUp();
        // A new house has no ventilation component: the tree adds one.
        if (!doc.GetVentData()) doc.m_objectList.Add(new CHouseObject(doc.GetNextObjectId(), 0, "Ventilation", kTypeVentilation));
        // The record belongs to the house object in the document's list; the fixture only points
        // to it.
        vent = doc.GetVentData();
        ASSERT_NE(vent, nullptr);
        doc.m_pSelectedData = vent;
        // Adding the component must not count as a change, since several cases check IsModified
        // after opening or cancelling.
        doc.SetModifiedFlag(false);
    }
    // The returned page belongs to the sheet in view, so the reference ends with view.reset().
    CVentPage1& open() {
        openSheet(new CVentSheet());
        return page<CVentPage1>(0);
    }
    // The cast is unchecked and holds only while view contains a ventilation sheet.
    CVentSheet& sheet() { return static_cast<CVentSheet&>(*view); }
    // The template ids of the sheet's pages in tab order.
    std::vector<unsigned> tabs() {
        std::vector<unsigned> t;
        for (int i = 0; i < view->GetPageCount(); ++i) t.push_back(view->m_sheet.GetPage(i)->GetTemplateID());
        return t;
    }
    // A positive volumeSide gives height, length and width that same value; 0 keeps the new
    // record's own dimensions.
    void addRoom(int roomType, int level = 1, float volumeSide = 0) {
        const int id = doc.GetNextObjectId();
        auto* ob = new CHouseObject(id, 0, "Unit", kTypeRoom);
        auto* r = ob->GetDataAs<CRoomData>();
        r->m_roomNumber = id;
        r->m_roomType = roomType;
        r->m_level = level;
        if (volumeSide > 0) r->m_height = r->m_lengthOrPerimeter = r->m_widthOrArea = volumeSide;
        doc.m_objectList.Add(ob);
    }
    void makeMurb() { doc.GetHouseData()->m_multiUnit = 1; }
    CVentData* vent = nullptr;
};

}  // namespace

// The template ids are 230 for the main page, 231 for fans, 233 for ducts, 232 for heat recovery
// and 277 for the secondary system. Kind 2 brings ducts and heat recovery, kind 3 the fans, and
// kind 1 no system page.
TEST_F(VentEditor, SystemKindAddsAndRemovesTheSystemPagesInChoiceOrder) {
    vent->ventKind = 2;
    auto& p = open();
    EXPECT_EQ(tabs(), (std::vector<unsigned>{230, 233, 232})) << "duct page before the heat-recovery page";
    ASSERT_TRUE(choose(p.m_systemKind, 3));
    EXPECT_EQ(tabs(), (std::vector<unsigned>{230, 231}));
    // The sheet's pointers to removed pages must become null, or later code would reach pages that
    // are gone.
    EXPECT_EQ(sheet().m_pPage3, nullptr);
    EXPECT_EQ(sheet().m_pPage4, nullptr);
    ASSERT_TRUE(choose(p.m_secondaryKind, 1));
    EXPECT_EQ(tabs(), (std::vector<unsigned>{230, 231, 277}));
    // Leaving kind 3 removes page 231, so the secondary page moves up to second place before the
    // two new pages are appended behind it.
    ASSERT_TRUE(choose(p.m_systemKind, 2));
    EXPECT_EQ(tabs(), (std::vector<unsigned>{230, 277, 233, 232})) << "new pages go to the end";
    // Dropping the main system leaves the secondary page alone, as each of the two lists governs
    // its own pages.
    ASSERT_TRUE(choose(p.m_systemKind, 1));
    EXPECT_EQ(tabs(), (std::vector<unsigned>{230, 277}));
    EXPECT_FALSE(p.m_recovery.IsWindowEnabled());
    ASSERT_TRUE(choose(p.m_secondaryKind, 0));
    EXPECT_EQ(tabs(), (std::vector<unsigned>{230}));
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(VentEditor, OpeningMarksTheHouseOnlyWhenTheUserChangesIt) {
    // Mended: opening used to mark every house modified.
    open();
    // Showing a page for the first time fills its controls, and that must not pass for an edit.
    view->SetActivePage(1);
    view->SetActivePage(2);
    EXPECT_FALSE(doc.IsModified());
    view.reset();
    // Program mode 1 shows the standard's defaults; the record takes them
    // with the user's first change, and is then found as it is.
    doc.m_programMode = 1;
    vent->ventMode = 3;
    auto& p = open();
    // Apply with no user change must not write the displayed mode 1 over the stored 3.
    view->Apply();
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(vent->ventMode, 3);
    // Notes a user's change without altering a value, so the mode stored next comes from what the
    // page already shows.
    changedByTheUser(p);
    view->Apply();
    EXPECT_EQ(vent->ventMode, 1);
    view.reset();
    doc.SetModifiedFlag(false);
    open();
    EXPECT_FALSE(doc.IsModified());
}

// Flows are in litres per second and volumes in cubic metres, hence the factor 3600 / 1000 = 3.6.
// In mode 2 the typed rate gives both targets: 0.30 x 400 / 3.6 = 33.3. In mode 3 the typed supply
// target gives the rate: 40 x 3.6 / 480 = 0.30.
TEST_F(VentEditor, TargetsFollowTheAirChangeRateAndTheRateFollowsTheSupplyTarget) {
    struct Case {
        int mode;
        float volume;
        unsigned typed;
        const char* value;
        const char* supply;
        const char* exhaust;
        const char* ach;
    } cases[] = {
        // 0.3 x 400 / 3.6
        {2, 400, CVentPage1::IDC_ACH, "0.30", "33.3", "33.3", "0.30"},
        // 40 x 3.6 / 480
        {3, 480, CVentPage1::IDC_SUPPLY_TARGET, "40.0", "40.0", nullptr, "0.30"},
        // 60 x 3.6 / 360
        {3, 360, CVentPage1::IDC_SUPPLY_TARGET, "60.0", "60.0", nullptr, "0.60"},
    };
    for (const Case& c : cases) {
        // The volume has to be in the house before the sheet opens and computes with it.
        doc.SetHouseVolume(c.volume);
        auto& p = open();
        ASSERT_TRUE(choose(p.m_flowMode, c.mode));
        type(p, c.typed, c.value);
        EXPECT_EQ(textOf(p, CVentPage1::IDC_SUPPLY_TARGET), c.supply) << c.mode;
        // A null exhaust text means that the case makes no statement about that field.
        if (c.exhaust) {
            EXPECT_EQ(textOf(p, CVentPage1::IDC_EXHAUST_TARGET), c.exhaust) << c.mode;
        }
        EXPECT_EQ(textOf(p, CVentPage1::IDC_ACH), c.ach) << c.mode;
        view->Apply();
        // The field shows one decimal while the record may hold more, as with 33.333 for "33.3";
        // half a unit of the last digit covers the rounding.
        EXPECT_NEAR(vent->supplyFlow, std::atof(c.supply), 0.05);
        view.reset();
    }
}

// In mode 3 the rate would be 50 x 3.6 / 0, so the old 0.45 has to stay. In mode 2 the volume is a
// factor, and 0.50 x 0 / 3.6 gives a plain 0.0.
TEST_F(VentEditor, AVolumeOfZeroLeavesTheAirChangeRate) {
    doc.SetHouseVolume(0);
    vent->airChangeRate = 0.45f;
    vent->ventMode = 3;
    auto& p = open();
    type(p, CVentPage1::IDC_SUPPLY_TARGET, "50.0");
    EXPECT_EQ(textOf(p, CVentPage1::IDC_ACH), "0.45");
    ASSERT_TRUE(choose(p.m_flowMode, 2));
    type(p, CVentPage1::IDC_ACH, "0.50");
    EXPECT_EQ(textOf(p, CVentPage1::IDC_SUPPLY_TARGET), "0.0") << "air-change based flows are 0";
}

TEST_F(VentEditor, HeatRecoveryFlowsThatDifferAreBothStoredAsTheLarger) {
    vent->ventKind = 2;
    auto& p = open();
    type(p, CVentPage1::IDC_MAIN_SUPPLY, "60.0");
    type(p, CVentPage1::IDC_MAIN_EXHAUST, "55.0");
    view->Apply();
    // One message is expected, and this must be fatal because the next line reads the first entry.
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0], std::string(DocString(2886)));
    EXPECT_FLOAT_EQ(vent->flowA1, 60.0f);
    EXPECT_FLOAT_EQ(vent->flowB1, 60.0f);
    // The page has to show the corrected flow too, not just the record.
    EXPECT_EQ(textOf(p, CVentPage1::IDC_MAIN_EXHAUST), "60.0");
    // Fans may differ.
    ASSERT_TRUE(choose(p.m_systemKind, 3));
    type(p, CVentPage1::IDC_MAIN_EXHAUST, "45.0");
    view->Apply();
    // The list of messages keeps growing through the test, so a count still at 1 means that the
    // second Apply was silent.
    EXPECT_EQ(shown().size(), 1u);
    EXPECT_FLOAT_EQ(vent->flowB1, 45.0f);
}

// Key 5 is the "none" item. The total exhaust is the main exhaust plus the device flow: 10 + 25 =
// 35 with devices, and 10 + 0 = 10 without.
TEST_F(VentEditor, WithoutExhaustDevicesTheDeviceListIsLockedOnNone) {
    CBaseloadData* bl = doc.GetBaseloadData();
    ASSERT_NE(bl, nullptr);
    vent->laundryExhaustSetting = 1;
    vent->laundryExhaustFlow = 25.0f;
    vent->flowB1 = 10.0f;
    // With devices: the list has no "none" item and shows the device flow.
    bl->laundryLocation = 6;
    {
        auto& p = open();
        EXPECT_FALSE(offers(p.m_deviceKind, 5));
        EXPECT_TRUE(p.m_deviceKind.IsWindowEnabled());
        EXPECT_EQ(textOf(p, CVentPage1::IDC_TOTAL_EXHAUST), "35.0");
        // A kind chosen writes its preset flow (6679) and the total follows.
        ASSERT_TRUE(choose(p.m_deviceKind, 2));
        EXPECT_EQ(textOf(p, CVentPage1::IDC_DEVICE_FLOW), "50.0");
        EXPECT_EQ(textOf(p, CVentPage1::IDC_TOTAL_EXHAUST), "60.0");
        // Key 3 has a preset of 0.0 and locks the flow field, so the user cannot type a flow for
        // it.
        ASSERT_TRUE(choose(p.m_deviceKind, 3));
        EXPECT_EQ(textOf(p, CVentPage1::IDC_DEVICE_FLOW), "0.0");
        EXPECT_FALSE(p.Item<dv::CEdit>(CVentPage1::IDC_DEVICE_FLOW)->IsWindowEnabled());
        ASSERT_TRUE(choose(p.m_deviceKind, 1));
        view.reset();
    }
    bl->laundryLocation = 0;
    // Set again so that the 0.0 shown below comes from the missing devices and not from a choice
    // made in the block above.
    vent->laundryExhaustFlow = 25.0f;
    auto& p = open();
    EXPECT_EQ(p.m_deviceKind.GetSelectedKeyInt(), 5);
    EXPECT_FALSE(p.m_deviceKind.IsWindowEnabled());
    EXPECT_EQ(textOf(p, CVentPage1::IDC_DEVICE_FLOW), "0.0");
    EXPECT_EQ(textOf(p, CVentPage1::IDC_TOTAL_EXHAUST), "10.0");
    // The forced "none" is at first only displayed; it reaches the record through a user's change
    // followed by Apply.
    changedByTheUser(p);
    view->Apply();
    EXPECT_EQ(vent->laundryExhaustSetting, 5);
    EXPECT_FLOAT_EQ(vent->laundryExhaustFlow, 0.0f);
}

TEST_F(VentEditor, PresetFlowsAgreeBetweenUnitSystems) {
    const auto ls = app::SplitResourceList(DocString(6679));
    const auto cfm = app::SplitResourceList(DocString(6686));
    ASSERT_EQ(ls.size(), cfm.size());
    ASSERT_EQ(ls.size(), app::SplitResourceList(DocString(6566)).size());
    for (std::size_t i = 0; i < ls.size(); ++i) EXPECT_NEAR(std::atof(ls[i].c_str()) * 2.11888, std::atof(cfm[i].c_str()), 0.01) << i;
}

TEST_F(VentEditor, StandardModeForcesTheRoomRequirementAndLocksTheFlows) {
    doc.m_programMode = 1;
    doc.SetHouseVolume(360);
    // A mode other than 1, so that the 1 shown below must come from the program mode.
    vent->ventMode = 2;
    vent->ventKind = 3;
    auto& p = open();
    EXPECT_EQ(p.m_flowMode.GetSelectedKeyInt(), 1);
    EXPECT_FALSE(p.m_flowMode.IsWindowEnabled());
    // Counts 3, 2, 1, 1, 0 and choice 3 of a new record: 5 x 5 + 15 + 10.
    EXPECT_EQ(textOf(p, CVentPage1::IDC_SUPPLY_TARGET), "50.0");
    EXPECT_EQ(textOf(p, CVentPage1::IDC_MAIN_SUPPLY), "50.0");
    // The main flow takes over the required 50.0 and can be read but not typed over.
    EXPECT_TRUE(p.Item<dv::CEdit>(CVentPage1::IDC_MAIN_SUPPLY)->IsReadOnly());
    EXPECT_EQ(textOf(p, CVentPage1::IDC_ACH), "0.50");  // 50 x 3.6 / 360
}

// Each field has a hard range and a narrower suggested one: a diameter may be 0 to 19, with 2 to 7
// suggested.
TEST_F(VentEditor, SystemPagesLimitsAndDefaults) {
    doc.m_unitSystem = 1;
    vent->ventKind = 2;
    open();
    // The index follows the tab order for kind 2: the duct page is second and the heat-recovery
    // page third.
    auto& ducts = page<CVentPage4>(1);
    const auto& diameter = *ducts.Item<app::CNumericEdit>(CVentPage4::IDC_DIAMETER1);
    EXPECT_EQ(diameter.GetMin(), 0);
    EXPECT_EQ(diameter.GetMax(), 19);
    EXPECT_EQ(diameter.GetSuggestedMin(), 2);
    EXPECT_EQ(diameter.GetSuggestedMax(), 7);
    const auto& length = *ducts.Item<app::CNumericEdit>(CVentPage4::IDC_LENGTH2);
    EXPECT_EQ(length.GetMax(), 328);
    EXPECT_EQ(length.GetSuggestedMin(), 3);
    EXPECT_EQ(length.GetSuggestedMax(), 98);
    auto& hrv = page<CVentPage3>(2);
    const std::pair<unsigned, const char*> shownValues[] = {
        {CVentPage3::IDC_TEMP1, "0.0"}, {CVentPage3::IDC_TEMP2, "-25.0"}, {CVentPage3::IDC_POWER1, "125.0"},
        {CVentPage3::IDC_POWER2, "125.0"}, {CVentPage3::IDC_EFF1, "55.0"}, {CVentPage3::IDC_EFF2, "45.0"}};
    for (const auto& [id, text] : shownValues) EXPECT_EQ(textOf(hrv, id), text) << id;
}

// The fans page stores its first control group, zeroes the second and clears the heat-recovery
// controls; the heat-recovery page in turn clears those of the fans. Only the system in use thus
// keeps a temperature control.
TEST_F(VentEditor, EachSystemPageClearsTheOtherSystemsTemperatureControl) {
    vent->ventKind = 3;
    // Leftovers of the other system, there for the fans page to clear.
    vent->controlKind3 = vent->controlKind4 = 1;
    auto& p = open();
    auto& fans = page<CVentPage2>(1);
    fans.Item<dv::CButton>(CVentPage2::IDC_CONTROL1)->Click();
    fans.Item<dv::CButton>(CVentPage2::IDC_CONTROL2)->Click();
    // Ticking the second group opens its fields, so 5 and 18 can be entered although Apply drops
    // them.
    EXPECT_TRUE(fans.Item<dv::CEdit>(CVentPage2::IDC_LOW2)->IsWindowEnabled());
    fans.SetDlgItemText(CVentPage2::IDC_LOW2, "5");
    fans.SetDlgItemText(CVentPage2::IDC_HIGH2, "18");
    fans.SetDlgItemText(CVentPage2::IDC_HIGH1, "17");
    view->Apply();
    EXPECT_EQ(vent->controlKind1, 1);
    EXPECT_FLOAT_EQ(vent->controlTemp1b, 17.0f);
    EXPECT_EQ(vent->controlKind2, 0) << "the second group is never stored";
    EXPECT_FLOAT_EQ(vent->controlTemp2a, 0.0f);
    EXPECT_FLOAT_EQ(vent->controlTemp2b, 0.0f);
    EXPECT_EQ(vent->controlKind3, 0);
    EXPECT_EQ(vent->controlKind4, 0);

    view->SetActivePage(0);
    // This removes the fans page, so the reference fans must not be used from here on.
    ASSERT_TRUE(choose(p.m_systemKind, 2));
    auto& hrv = page<CVentPage3>(2);
    hrv.Item<dv::CButton>(CVentPage3::IDC_CONTROL1)->Click();
    view->Apply();
    EXPECT_EQ(vent->controlKind3, 1);
    // It was 1 after the first Apply, so this shows the clearing in the other direction.
    EXPECT_EQ(vent->controlKind1, 0);
    EXPECT_EQ(vent->controlKind2, 0);
}

TEST_F(VentEditor, ValuesTypedOnAPageThatIsThenRemovedAreKept) {
    // Mended: a removed page was deleted without writing what was typed.
    vent->ventKind = 2;
    vent->ventCode2 = 1;
    auto& p = open();
    auto& ducts = page<CVentPage4>(1);
    type(ducts, CVentPage4::IDC_LENGTH1, "7.5");
    // The secondary page is fourth here, behind the main, duct and heat-recovery pages.
    auto& secondary = page<CVentPage5>(3);
    type(secondary, CVentPage5::IDC_POWER, "42.00");
    view->SetActivePage(0);
    ASSERT_TRUE(choose(p.m_systemKind, 1));
    ASSERT_TRUE(choose(p.m_secondaryKind, 0));
    EXPECT_EQ(view->GetPageCount(), 1);
    // Apply is never called in this test, so the values can only have been written when the pages
    // were removed. The references to those pages are no longer valid here.
    EXPECT_FLOAT_EQ(vent->duct1Length, 7.5f);
    EXPECT_FLOAT_EQ(vent->ventValue3, 42.0f);
}

// The record starts with controls switched on and a limit of 5. The pages show them as off and 0
// without touching the record, which is cleared at Apply.
TEST_F(VentEditor, StandardModeClearsAndLocksTheTemperatureControls) {
    doc.m_programMode = 4;
    vent->ventKind = 3;
    vent->ventCode2 = 1;
    vent->controlKind1 = 1;
    vent->controlTemp1a = 5;
    vent->controlKind6 = 1;
    open();
    auto& fans = page<CVentPage2>(1);
    EXPECT_EQ(fans.IsDlgButtonChecked(CVentPage2::IDC_CONTROL1), 0);
    EXPECT_FALSE(fans.GetDlgItem(CVentPage2::IDC_CONTROL1)->IsWindowEnabled());
    EXPECT_EQ(textOf(fans, CVentPage2::IDC_LOW1), "0");
    auto& secondary = page<CVentPage5>(2);
    EXPECT_EQ(secondary.IsDlgButtonChecked(CVentPage5::IDC_CONTROL1), 0);
    // Each page saves only after a change of its own, so both have to be marked.
    changedByTheUser(fans);
    changedByTheUser(secondary);
    view->Apply();
    EXPECT_EQ(vent->controlKind1, 0);
    EXPECT_EQ(vent->controlKind6, 0);
}

// ---- room inputs

namespace {
// Runs the dialog from the main page's button with a script.
template <class F>
void roomInputs(dv::ScopedHost& host, CVentPage1& p, F script) {
    host.h.modal_scripts.push_back([script](dv::CDialog& d) {
        // The cast to a reference throws if some other dialog opens, so the script never works on
        // the wrong one.
        auto& dlg = dynamic_cast<CRoomInputsDlg&>(d);
        return script(dlg);
    });
    p.OnChildNotify(p.GetDlgItem(CVentPage1::IDC_ROOM_INPUTS), dv::BN_CLICKED);
}
}  // namespace

// A single house with two rooms of the second kind needs 10 + 5 x (2 - 1) = 15. In a multi-unit
// house one of each count gives 15 + 22.5 + 30 + 37.5 + 15, and the extra 5 brings it to 125.
TEST_F(VentEditor, RoomInputsComputeTheRequiredFlowByHouseKind) {
    struct Case {
        bool murb;
        int counts[5];
        int choice;
        const char* flow;
    } cases[] = {
        {false, {0, 2, 0, 0, 0}, 1, "15.0"},  // 10 + 5 x (2 - 1)
        {false, {2, 0, 1, 1, 1}, 2, "30.0"},  // 5 x 5 + 5
        {true, {1, 1, 1, 1, 1}, 2, "125.0"},  // 15 + 22.5 + 30 + 37.5 + 15 + 5
    };
    for (const Case& c : cases) {
        doc.GetHouseData()->m_multiUnit = c.murb ? 1 : 0;
        auto& p = open();
        std::string shownFlow;
        roomInputs(host, p, [&](CRoomInputsDlg& dlg) {
            choose(dlg.m_roomChoice, c.choice);
            // The five count fields are reached by adding to the first id, so their ids must stay
            // consecutive and in the order of the counts.
            for (unsigned i = 0; i < 5; ++i) dlg.SetDlgItemText(CRoomInputsDlg::IDC_COUNT1 + i, std::to_string(c.counts[i]));
            // Read before OnOK, while the dialog still has its controls; the comparison follows
            // after it has closed.
            shownFlow = dlg.GetDlgItemText(CRoomInputsDlg::IDC_REQUIRED);
            dlg.OnOK();
            return dv::IDOK;
        });
        EXPECT_EQ(shownFlow, c.flow);
        EXPECT_FLOAT_EQ(vent->requiredFlow, static_cast<float>(std::atof(c.flow)));
        EXPECT_EQ(vent->roomCount2, c.counts[1]);
        // The room choice is stored by key in the sixth count field, next to the five counts.
        EXPECT_EQ(vent->roomCount6, c.choice);
        view.reset();
    }
}

TEST_F(VentEditor, RoomInputsPresetsStaticsAndCancel) {
    auto& p = open();
    // Kept from before the dialog opens, because the dialog writes to the record while it is still
    // open.
    const std::int16_t count1 = vent->roomCount1;
    const float required = vent->requiredFlow;
    roomInputs(host, p, [&](CRoomInputsDlg& dlg) {
        EXPECT_FALSE(dlg.GetDlgItem(CRoomInputsDlg::IDC_SHOWN123)->IsWindowVisible()) << "a house without rooms";
        EXPECT_FALSE(dlg.GetDlgItem(CRoomInputsDlg::IDC_SHOWN_LABEL)->IsWindowVisible());
        // The extra flow is locked while a preset applies: key 2 fills in 10.0, and key 4 opens
        // the field for typing.
        EXPECT_FALSE(dlg.m_extra.IsWindowEnabled());
        choose(dlg.m_extraChoice, 2);
        EXPECT_EQ(dlg.GetDlgItemText(CRoomInputsDlg::IDC_EXTRA), "10.0");
        choose(dlg.m_extraChoice, 4);
        EXPECT_TRUE(dlg.m_extra.IsWindowEnabled());
        dlg.SetDlgItemText(CRoomInputsDlg::IDC_COUNT1, "9");
        EXPECT_EQ(vent->roomCount1, 9) << "each change is written at once";
        dlg.OnCancel();
        return dv::IDCANCEL;
    });
    // Mended: Cancel used to keep the counts the change steps had written.
    EXPECT_EQ(vent->roomCount1, count1);
    EXPECT_FLOAT_EQ(vent->requiredFlow, required);
    EXPECT_FALSE(doc.IsModified());
    // The sheet is closed before the rooms are added, so the next one opens on the changed house.
    view.reset();

    addRoom(1, 1);
    addRoom(1, 2);
    auto& p2 = open();
    roomInputs(host, p2, [&](CRoomInputsDlg& dlg) {
        EXPECT_TRUE(dlg.GetDlgItem(CRoomInputsDlg::IDC_SHOWN123)->IsWindowVisible());
        // Two rooms and the basement on the first three levels.
        EXPECT_EQ(dlg.GetDlgItemText(CRoomInputsDlg::IDC_SHOWN123), "3");
        dlg.OnCancel();
        return dv::IDCANCEL;
    });
}

// Closed with OK and nothing changed, the dialog leaves the record as it
// found it: an extra flow of 0 stays 0 though its preset item shows 5.0.
TEST_F(VentEditor, RoomInputsClosedWithOkUnchangedKeepTheRecord) {
    vent->ventCode6 = 1;
    vent->ventValue2 = 0;
    // An arbitrary stored flow: if OK recomputed the requirement without a change by the user,
    // this value would be overwritten.
    vent->requiredFlow = 12.5f;
    auto& p = open();
    roomInputs(host, p, [&](CRoomInputsDlg& dlg) {
        EXPECT_EQ(dlg.GetDlgItemText(CRoomInputsDlg::IDC_EXTRA), "5.0");
        dlg.OnOK();
        return dv::IDOK;
    });
    EXPECT_FLOAT_EQ(vent->ventValue2, 0);
    EXPECT_EQ(vent->ventCode6, 1);
    EXPECT_FLOAT_EQ(vent->requiredFlow, 12.5f);
}

TEST_F(VentEditor, ATemplateIsEditedAsASingleHouse) {
    CHouseTemplateDoc t;
    // A template holds its ventilation record as a member, so it is selected directly, with no
    // house object to look up.
    t.m_pSelectedData = &t.m_vent;
    t.m_vent.ventKind = 2;
    openSheet(new CVentSheet(), &t);
    auto& p = page<CVentPage1>(0);
    EXPECT_EQ(view->GetPageCount(), 3);
    EXPECT_FALSE(p.GetDlgItem(CVentPage1::IDC_NET_VOLUME)->IsWindowVisible());
    EXPECT_EQ(p.GetDlgItemText(CVentPage1::IDC_ROOM_INPUTS), std::string(DocString(7160)));
    EXPECT_EQ(p.m_deviceKind.GetSelectedKeyInt(), 5) << "a template has no base loads, hence no devices";
    // The sheet works on the local template, so it has to go before t is destroyed at the end of
    // the test.
    view.reset();
}
