// The envelope editors headless: walls, ceilings, doors, exposed floors,
// floor headers, windows, natural air infiltration and temperatures.
#include "test_common.h"

#include <cmath>

#include "doc/house_template_doc.h"
#include "editors/ceiling_page.h"
#include "editors/component_sheets.h"
#include "editors/door_page.h"
#include "editors/floor_hdr_page.h"
#include "editors/floor_page.h"
#include "editors/nat_air_pages.h"
#include "editors/temp_page.h"
#include "editors/wall_page.h"
#include "editors/window_page.h"
#include "envelope_test.h"
#include "model/envelope_data.h"
#include "model/foundation_data.h"
#include "model/opening_data.h"
#include "model/system_data.h"

using namespace edtest;

namespace {
// These empty classes give each editor its own suite name, so that its cases can be filtered. The
// state is EnvelopeTest's, built anew for each test but shared by the cases looped over inside one
// test.
class Sheets : public EnvelopeTest {};
class Ceiling : public EnvelopeTest {};
class Wall : public EnvelopeTest {};
class Door : public EnvelopeTest {};
class Floor : public EnvelopeTest {};
class FloorHeader : public EnvelopeTest {};
class Window : public EnvelopeTest {};
class NatAir : public EnvelopeTest {};
class Temp : public EnvelopeTest {};

std::string blanks(std::size_t n) { return std::string(n, ' '); }
// Puts the code at the left of a 32-character field and fills the rest: padded("N/A", '0') is N/A
// and 29 zeros. A code longer than 32 characters would come back unpadded at its own length.
std::string padded(const std::string& code, char fill) {
    std::string f(32, fill);
    f.replace(0, code.size(), code);
    return f;
}
}  // namespace

// ---- every sheet

TEST_F(Sheets, EachClassNameGivesItsSheetAndOpeningAndApplyingChangesNothing) {
    struct Case {
        const char* cls;
        int type;
    } cases[] = {{"CCeilingSheet", kTypeCeiling}, {"CWallSheet", kTypeWall},        {"CWindowSheet", kTypeWindow},
                 {"CDoorSheet", kTypeDoor},       {"CFloorSheet", kTypeExposedFloor}, {"CNatAirSheet", kTypeNaturalAir},
                 {"CTempSheet", kTypeTemperatures}};
    for (const Case& c : cases) {
        // The selection comes before the sheet is opened, since the pages take their record from
        // the document's selected data.
        CHouseObject* ob = select(c.type);
        ASSERT_NE(ob, nullptr) << c.cls;
        auto sheet = editors::CreateComponentSheet(c.cls);
        ASSERT_NE(sheet, nullptr) << c.cls;
        openSheet(sheet.release());
        // Going through the pages makes each one active and then leaves it, so a page that wrote
        // on being left would show up in the modified flag.
        for (int i = 0; i < view->GetPageCount(); ++i) view->SetActivePage(i);
        view->Apply();
        EXPECT_FALSE(doc.IsModified()) << c.cls << ": opening and applying without a change";
        // The hints are not cleared between the cases, so a zero here also covers the sheets
        // opened before this one.
        EXPECT_EQ(hints.count(HINT_OBJECT_OWNER_CHANGED), 0) << c.cls;
    }
    // For the floor header the test stops at creating the sheet. A foundation's class name gets
    // null from the envelope factory.
    EXPECT_NE(editors::CreateComponentSheet("CFloorHdrSheet"), nullptr);
    EXPECT_EQ(editors::CreateEnvelopeSheets("CFoundationSheet"), nullptr);
}

TEST_F(Sheets, PageCreatedBeforeItsViewHadADocumentLoadsOnceItHasOne) {
    // The house window creates a pane's view first and attaches the
    // document afterwards.
    auto* d = select(kTypeWall)->GetDataAs<CWallData>();
    // 2.75 is put in the record before the view exists; the height field can show it only by
    // reading the record later.
    d->m_height = 2.75f;
    // Done by hand instead of through openSheet, so that the view is created while it still has no
    // document.
    view.reset(new CWallSheet());
    ASSERT_TRUE(view->Create(nullptr, "", dv::WS_CHILD | dv::WS_VISIBLE, dv::CRect(0, 0, 600, 600), &frame, 1, nullptr));
    auto& p = page<CWallPage>(0);
    // Without a document the page holds no record, and creating it must get by without one.
    EXPECT_EQ(p.m_pRecord, nullptr);
    view->SetDocument(&doc);
    view->OnInitialUpdate();
    EXPECT_EQ(p.m_pRecord, d);
    EXPECT_EQ(text(p, CWallPage::IDC_HEIGHT), "2.75");
    EXPECT_EQ(text(p, CWallPage::IDC_LABEL), std::string(doc.m_pSelectedObject->m_name));
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(Sheets, TemplatePagesShowTheTemplatesLabelsAndTouchNoHouseObject) {
    // The house document keeps its own selected wall while the template is open, so a page that
    // wrote to the wrong document would rename that wall and fail the checks after the loop.
    CHouseTemplateDoc t;
    struct Case {
        const char* cls;
        CStoredData* record;
        unsigned label;
        unsigned text;
    } cases[] = {{"CCeilingSheet", &t.m_ceiling, CCeilingPage::IDC_LABEL, 2851},
                 {"CWallSheet", &t.m_wall, CWallPage::IDC_LABEL, 2853},
                 {"CWindowSheet", &t.m_window, CWindowPage::IDC_LABEL, 2852},
                 {"CDoorSheet", &t.m_door, CDoorPage::IDC_LABEL, 2849},
                 {"CFloorSheet", &t.m_floor, CFloorPage::IDC_LABEL, 2850},
                 {"CFloorHdrSheet", &t.m_floorHeader, CFloorHdrPage::IDC_LABEL, 2853}};
    // A copy of the name, taken before the pages type "Renamed" into their labels.
    const CString wallName = select(kTypeWall)->m_name;
    for (const Case& c : cases) {
        t.m_pSelectedData = c.record;
        openSheet(editors::CreateComponentSheet(c.cls).release(), &t);
        auto* p = view->GetActivePage();
        EXPECT_EQ(p->GetDlgItemText(c.label), std::string(DocString(c.text))) << c.cls;
        // The label is committed by moving the focus into the edit, changing the text and moving
        // the focus back to the page, the same path as type() but without noting user input.
        p->GetDlgItem(c.label)->SetFocus();
        p->SetDlgItemText(c.label, "Renamed");
        p->SetFocus();
        view->Apply();
        // The template document is a local and view belongs to the fixture, so without this the
        // last sheet would outlive its document.
        view.reset();
    }
    EXPECT_EQ(select(kTypeWall)->m_name, wallName);
    EXPECT_FALSE(doc.IsModified());
    // A template's wall stores no garage.
    EXPECT_EQ(t.m_wall.m_v1Int, 0);
    EXPECT_EQ(t.m_door.m_v2Int, 0);
}

TEST_F(Sheets, LabelRenamesItsObjectEmptyRestoresAndOtherObjectsHintsAreIgnored) {
    CHouseObject* wall = select(kTypeWall);
    const CString name = wall->m_name;
    auto& p = open<CWallPage>(new CWallSheet());
    // An empty label is refused: the old name comes back into the edit and the house stays
    // unmodified.
    type(p, CWallPage::IDC_LABEL, "");
    EXPECT_EQ(text(p, CWallPage::IDC_LABEL), std::string(name));
    EXPECT_FALSE(doc.IsModified());
    type(p, CWallPage::IDC_LABEL, "North wall");
    EXPECT_EQ(wall->m_name, "North wall");
    // One hint in all: the real rename sent it, and the refused empty label sent none.
    EXPECT_EQ(hints.count(HINT_REFRESH_LABEL), 1);
    EXPECT_TRUE(doc.IsModified());
    // A hint about another component leaves this page's label alone.
    CHouseObject* other = add(kTypeWall, 0, "Other wall");
    doc.UpdateAllViews(nullptr, HINT_REFRESH_LABEL, other);
    EXPECT_EQ(text(p, CWallPage::IDC_LABEL), "North wall");
    // The object is renamed behind the page's back; the edit follows once the hint names the
    // page's own wall.
    wall->SetName("Renamed in the tree");
    doc.UpdateAllViews(nullptr, HINT_REFRESH_LABEL, wall);
    EXPECT_EQ(text(p, CWallPage::IDC_LABEL), "Renamed in the tree");
}

// ---- ceiling

TEST_F(Ceiling, NewCeilingComputesNothingAndSavesTheHeelHeight) {
    struct Case {
        int units;
        // The heel height is 0.13 m, kept in feet for an imperial house: 0.13 * 3.28084 is about
        // 0.427.
        float heel;
    } cases[] = {{0, 0.13f}, {1, 0.13f * 3.28084f}};
    for (const Case& c : cases) {
        doc.m_unitSystem = static_cast<std::int16_t>(c.units);
        auto* d = select(kTypeCeiling)->GetDataAs<CCeilingData>();
        // Each case starts again from a height of zero, because the case before has saved its heel
        // height into the same ceiling.
        d->m_code = "1", d->m_ceilingKind = 2, d->m_height = 0;
        calls.clear();
        auto& p = open<CCeilingPage>(new CCeilingSheet());
        EXPECT_TRUE(calls.empty()) << "a code of one character is no code";
        view->Apply();
        EXPECT_FLOAT_EQ(d->m_height, 0) << "shown, the page changed the ceiling";
        // Nothing is typed. Noting user input is enough to let the next Apply write the values the
        // page shows, here the default heel height.
        changedByTheUser(p);
        view->Apply();
        EXPECT_FLOAT_EQ(d->m_height, c.heel) << c.units;
    }
}

TEST_F(Ceiling, FlatTypeLocksTheSlopeAndAnotherTypeFreesItAtZero) {
    select(kTypeCeiling);
    auto& p = open<CCeilingPage>(new CCeilingSheet());
    // Type 5 is flat: the slope list is locked on its second item, the slope reads zero and the
    // codes offered change to type 14.
    choose(p.m_type, "5");
    EXPECT_FALSE(enabled(p, CCeilingPage::IDC_SLOPE_LIST));
    EXPECT_EQ(p.m_slopeList.GetCurSel(), 1);
    EXPECT_EQ(text(p, CCeilingPage::IDC_SLOPE), "0.0000");
    EXPECT_EQ(p.m_codeType, 14) << "types 4 and 5 take codes of type 14";
    // Leaving the flat type frees the list but does not bring back an earlier slope; the number
    // stays at zero until the user picks one.
    choose(p.m_type, "2");
    EXPECT_TRUE(enabled(p, CCeilingPage::IDC_SLOPE_LIST));
    EXPECT_EQ(text(p, CCeilingPage::IDC_SLOPE), "0.0000");
    EXPECT_EQ(p.m_codeType, 1);
    EXPECT_TRUE(doc.IsModified());
    view->Apply();
    // The object's own type follows the last choice. After 5 and then 2 it is an ordinary ceiling
    // and not kTypeCeilingKind45.
    EXPECT_EQ(doc.m_pCurrentObject->m_type, kTypeCeiling);
}

TEST_F(Ceiling, CoreGetsTheCeilingsArgumentsAndItsAnswerIsShown) {
    auto* d = select(kTypeCeiling)->GetDataAs<CCeilingData>();
    // The values differ from one another where they can, so that two arguments swapped on the way
    // to the core would be noticed.
    d->m_code = "2140600100", d->m_codeName = "R-40 attic", d->m_ceilingKind = 3, d->m_area = 50, d->m_length = 10;
    d->m_height = 0.2f, d->m_ceilingCode2 = 0, d->m_slope = 0.4f;
    auto& p = open<CCeilingPage>(new CCeilingSheet());
    ASSERT_EQ(calls.size(), 1u);
    const CoreCall& c = calls[0];
    // The ceiling's kind, 3, travels in the fifth integer. The first integer differs by component:
    // 1 here, 2 for a wall and 4 for an exposed floor.
    EXPECT_EQ(c.ints, (std::array<int, 8>{1, 1, 1, 0, 3, 0, 0, 1}));
    // The area goes in twice, then the heel height at index 3, the length at 5 and the slope at 7.
    // Index 2 is where the answer comes back; it is still 0 because the fixture records the
    // arguments before it answers.
    EXPECT_EQ(c.reals, (std::array<float, 8>{50, 50, 0, 0.2f, 0, 10, 0, 0.4f}));
    EXPECT_EQ(c.code, padded("2140600100", '0'));
    EXPECT_EQ(c.second, std::string(32, '0'));
    EXPECT_EQ(c.third, blanks(32));
    EXPECT_EQ(p.m_code.GetSelectedKind(), app::CPopupList::kChosenCode);
    EXPECT_EQ(p.m_code.GetSelectedText(), "R-40 attic");
    EXPECT_EQ(text(p, CCeilingPage::IDC_RSI), "3.21");
    changedByTheUser(p);
    view->Apply();
    // 3.21 is the fixture's rsiAnswer. It reaches the record because the user's change was noted
    // before Apply.
    EXPECT_FLOAT_EQ(d->m_insulation, 3.21f);
    EXPECT_EQ(d->m_code, "2140600100");
}

TEST_F(Ceiling, FailedStepShowsNotAvailableAndKeepsTheStoredValues) {
    auto* d = select(kTypeCeiling)->GetDataAs<CCeilingData>();
    d->m_code = "2140600100", d->m_insulation = 6.5f;
    // A negative answer stands for a failed step. It has to be set before the page opens, since
    // opening already calls the core.
    rsiAnswer = -2.34f;
    auto& p = open<CCeilingPage>(new CCeilingSheet());
    EXPECT_EQ(text(p, CCeilingPage::IDC_RSI), "n/a");
    view->Apply();
    EXPECT_FLOAT_EQ(d->m_insulation, 6.5f);

    // A library code that neither the code library nor the house knows:
    // no core call, the code and value stay.
    d->m_code = "D42", d->m_codeName = "Gone";
    calls.clear();
    auto& q = open<CCeilingPage>(new CCeilingSheet());
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(text(q, CCeilingPage::IDC_RSI), "n/a");
    view->Apply();
    EXPECT_EQ(d->m_code, "D42");
    EXPECT_FLOAT_EQ(d->m_insulation, 6.5f);
}

// ---- wall

TEST_F(Wall, HeightAndPerimeterGiveTheAreaAndTheCoreTheWallsArguments) {
    auto* d = select(kTypeWall)->GetDataAs<CWallData>();
    d->m_code = "1211A00600", d->m_codeName = "2x6 wall", d->m_wallCode2 = 4, d->m_wallCode3 = 2;
    auto& p = open<CWallPage>(new CWallSheet());
    // Opening the sheet makes one call by itself; the typed dimensions below add theirs.
    ASSERT_EQ(calls.size(), 1u);
    type(p, CWallPage::IDC_HEIGHT, "3.0");
    type(p, CWallPage::IDC_PERIMETER, "12.0");
    EXPECT_EQ(text(p, CWallPage::IDC_AREA), "36.00");
    // Taken after the last typed field, because a further call would append to the vector and
    // could leave this reference dangling.
    const CoreCall& c = calls.back();
    EXPECT_EQ(c.ints, (std::array<int, 8>{2, 1, 2, 0, 1, 4, 2, 1}));
    // 3 times 12 gives the area of 36, sent twice; the height follows at index 3 and the perimeter
    // at 4.
    EXPECT_EQ(c.reals, (std::array<float, 8>{36, 36, 0, 3, 12, 0, 0, 0}));
    EXPECT_EQ(c.code, padded("1211A00600", '0'));
    // The wall's second string is N/A filled up with zeros. A ceiling and a floor header send 32
    // zeros and an exposed floor sends blanks, so the fillers must not be unified.
    EXPECT_EQ(c.second, padded("N/A", '0'));
    EXPECT_EQ(c.third, blanks(32));
    // The labels' unit texts mark nothing, so the typed dimensions must:
    // a house closed after them would otherwise lose them unasked.
    EXPECT_TRUE(doc.IsModified()) << "a typed height or perimeter is a change of the house";
    view->Apply();
    EXPECT_FLOAT_EQ(d->m_area, 36);
    EXPECT_FLOAT_EQ(d->m_insulation, 3.21f);
}

// A change of another field saves the wall, and the code and lintel the
// lists show as read stay as read: a code without a name (its list item
// shows the code itself), no lintel (the list shows its first item).  A
// code the user picks is taken with its text.
TEST_F(Wall, CodeAndLintelShownAsReadStayAsReadWhenAnotherFieldChanges) {
    auto* d = select(kTypeWall)->GetDataAs<CWallData>();
    d->m_code = "1211A00600", d->m_codeName = "", d->m_lintelCode = "", d->m_lintelName = "";
    auto& p = open<CWallPage>(new CWallSheet());
    // With no name stored the list falls back to showing the code. Saving that text as the name
    // would alter the record, which the checks below rule out.
    ASSERT_EQ(p.m_code.GetSelectedText(), "1211A00600");
    type(p, CWallPage::IDC_HEIGHT, "3.0");
    view->Apply();
    EXPECT_FLOAT_EQ(d->m_height, 3.0f);
    EXPECT_EQ(d->m_code, "1211A00600");
    EXPECT_EQ(d->m_codeName, "");
    EXPECT_EQ(d->m_lintelCode, "");
    EXPECT_EQ(d->m_lintelName, "");
    // Key 1 is the list's user item. As a real choice it replaces both the code and its name,
    // unlike the values that were merely shown.
    choose(p.m_code, "1");
    view->Apply();
    EXPECT_EQ(d->m_code, "1");
    EXPECT_EQ(d->m_codeName, p.m_code.GetSelectedText());
}

TEST_F(Wall, FacingFollowsTheWindowsInTheWall) {
    struct Case {
        int first, second, facing;
    } cases[] = {{3, 3, 4}, {3, 5, 1}};
    for (const Case& c : cases) {
        // A new wall for each case, so the windows linked to the wall before do not count.
        CHouseObject* wall = add(kTypeWall, 0, "W");
        auto* d = wall->GetDataAs<CWallData>();
        d->m_facingEntry = 0;
        add(kTypeWindow, wall->m_id, "a")->GetDataAs<CWindowData>()->m_facing = static_cast<std::int16_t>(c.first);
        add(kTypeWindow, wall->m_id, "b")->GetDataAs<CWindowData>()->m_facing = static_cast<std::int16_t>(c.second);
        // The wall is selected once its windows are in the list, since the page works out the
        // facing as it opens.
        select(wall);
        auto& p = open<CWallPage>(new CWallSheet());
        EXPECT_EQ(p.m_facing.GetSelectedKeyInt(), c.facing);
        EXPECT_EQ(d->m_facingEntry, 0) << "shown, the page changed the wall";
        changedByTheUser(p);
        view->Apply();
        EXPECT_EQ(d->m_facingEntry, c.facing);
    }
}

TEST_F(Wall, UserItemUnlocksTheValueAndNoCoreStepChangesIt) {
    auto* d = select(kTypeWall)->GetDataAs<CWallData>();
    d->m_code = "1211A00600";
    auto& p = open<CWallPage>(new CWallSheet());
    auto* rsi = p.Item<dv::CEdit>(CWallPage::IDC_RSI);
    EXPECT_TRUE(rsi->IsReadOnly());
    // Counted after opening, which has made its own core call for the stored code.
    const std::size_t before = calls.size();
    choose(p.m_code, "1");
    EXPECT_FALSE(rsi->IsReadOnly());
    type(p, CWallPage::IDC_RSI, "2.75");
    // A height normally brings a new core call, as the test of height and perimeter shows. With
    // the user item chosen it must not, or the typed 2.75 would be overwritten.
    type(p, CWallPage::IDC_HEIGHT, "2.6");
    EXPECT_EQ(calls.size(), before);
    view->Apply();
    EXPECT_FLOAT_EQ(d->m_insulation, 2.75f);
    EXPECT_EQ(d->m_code, "1");
}

TEST_F(Wall, GarageControlsHiddenForAGaragesWallAndAreaAboveTheWallWarns) {
    CHouseObject* garage = add(kTypeGarage, 0, "Garage");
    // The link to the garage is what makes this a garage's wall, and the page then hides both
    // garage controls.
    select(add(kTypeWall, garage->m_id, "Garage wall"));
    auto& g = open<CWallPage>(new CWallSheet());
    EXPECT_FALSE(g.GetDlgItem(CWallPage::IDC_GARAGE)->IsWindowVisible());
    EXPECT_FALSE(g.GetDlgItem(CWallPage::IDC_GARAGE_AREA)->IsWindowVisible());

    auto* d = select(kTypeWall)->GetDataAs<CWallData>();
    auto& p = open<CWallPage>(new CWallSheet());
    // One garage in the house gives two items: the garage first and the none item after it.
    ASSERT_EQ(p.m_garage.GetCount(), 2);
    EXPECT_EQ(p.m_garage.GetLBText(1), std::string(DocString(185)));
    EXPECT_FALSE(enabled(p, CWallPage::IDC_GARAGE_AREA));
    p.m_garage.SelectFromUser(0);
    EXPECT_TRUE(enabled(p, CWallPage::IDC_GARAGE_AREA));
    // 99 is more than the wall's own area. The page warns once but does not correct the entry, and
    // Apply below stores both the garage's id and the 99.
    type(p, CWallPage::IDC_GARAGE_AREA, "99.0");
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0], std::string(DocString(3200)));
    view->Apply();
    EXPECT_EQ(d->m_v1Int, garage->m_id);
    EXPECT_FLOAT_EQ(d->m_v1Value, 99);
}

// ---- door

TEST_F(Door, NewDoorShowsMillimetresAndItsAreaAndTheGarageAreaIsChecked) {
    add(kTypeGarage, 0, "Garage");
    auto* d = select(kTypeDoor)->GetDataAs<CDoorData>();
    auto& p = open<CDoorPage>(new CDoorSheet());
    // The record holds metres and the page shows millimetres: 2.07 reads 2070.00 and 0.81 reads
    // 810.00.
    EXPECT_EQ(text(p, CDoorPage::IDC_HEIGHT), "2070.00");
    EXPECT_EQ(text(p, CDoorPage::IDC_WIDTH), "810.00");
    // Typing the same height again is enough to have the area worked out: 2.07 * 0.81 = 1.6767,
    // shown as 1.68.
    type(p, CDoorPage::IDC_HEIGHT, "2070.00");
    EXPECT_EQ(text(p, CDoorPage::IDC_AREA), "1.68");
    p.m_garage.SelectFromUser(0);
    type(p, CDoorPage::IDC_GARAGE_AREA, "3.0");
    ASSERT_FALSE(shown().empty());
    EXPECT_EQ(shown().back(), std::string(DocString(3200)));
    // type() moves the focus to the page when it is done, so finding it in the garage area means
    // the page put it back after the warning.
    EXPECT_EQ(dv::CWnd::GetFocus(), p.GetDlgItem(CDoorPage::IDC_GARAGE_AREA));
    view->Apply();
    // The 3.0 is saved although it exceeds the door's 1.68; the warning leaves the decision to the
    // user.
    EXPECT_FLOAT_EQ(d->m_v2Value, 3.0f);
    EXPECT_NEAR(d->m_area, 2.07f * 0.81f, 1e-5);
    // The none item locks the area.
    p.m_garage.SelectFromUser(1);
    EXPECT_FALSE(enabled(p, CDoorPage::IDC_GARAGE_AREA));
}

TEST_F(Door, ImperialDoorShowsInchesAndTypePresetsTheRsi) {
    doc.m_unitSystem = 1;
    auto* d = select(kTypeDoor)->GetDataAs<CDoorData>();
    d->m_height = 6.75f, d->m_width = 3;
    auto& p = open<CDoorPage>(new CDoorSheet());
    // An imperial record holds feet and the page shows inches: 6.75 * 12 = 81 and 3 * 12 = 36.
    // After Apply the record must be back at 6.75 and not at 81.
    EXPECT_EQ(text(p, CDoorPage::IDC_HEIGHT), "81.00");
    EXPECT_EQ(text(p, CDoorPage::IDC_WIDTH), "36.00");
    // Type 4 brings its own RSI and locks the field, while type 8 further down unlocks it for the
    // user's value.
    choose(p.m_type, "4");
    EXPECT_EQ(text(p, CDoorPage::IDC_RSI), "5.560");
    EXPECT_TRUE(p.Item<dv::CEdit>(CDoorPage::IDC_RSI)->IsReadOnly());
    choose(p.m_type, "8");
    EXPECT_FALSE(p.Item<dv::CEdit>(CDoorPage::IDC_RSI)->IsReadOnly());
    view->Apply();
    EXPECT_FLOAT_EQ(d->m_height, 6.75f);
    EXPECT_EQ(d->m_doorType, 8);
}

TEST_F(Door, ChoosingAWallMovesTheDoorOnceWithHintSeven) {
    // The second wall is added before the page opens, so that the location list can offer it. The
    // list's key is the wall's object id.
    CHouseObject* wall2 = add(kTypeWall, 0, "Second wall");
    CHouseObject* door = select(kTypeDoor);
    auto& p = open<CDoorPage>(new CDoorSheet());
    choose(p.m_location, std::to_string(wall2->m_id));
    view->Apply();
    EXPECT_EQ(door->m_linkId, wall2->m_id);
    EXPECT_EQ(hints.count(HINT_OBJECT_OWNER_CHANGED), 1);
    // A second Apply finds the door already on that wall and must not send the hint again.
    view->Apply();
    EXPECT_EQ(hints.count(HINT_OBJECT_OWNER_CHANGED), 1);
}

// ---- exposed floor

TEST_F(Floor, StoredDefaultCodeIsNoTypedCodeAndTheCoreGetsTheFloorsArguments) {
    auto* d = select(kTypeExposedFloor)->GetDataAs<CFloorData>();
    d->m_code = "3000000000", d->m_codeName = "None", d->m_length = 4, d->m_area = 12;
    auto& p = open<CFloorPage>(new CFloorSheet());
    EXPECT_EQ(p.m_code.GetSelectedKeyString(0), "3000000000");
    // A ten-character code is stored, yet it counts as an ordinary list item and not as a chosen
    // code. The core is still called for it.
    EXPECT_EQ(p.m_code.GetSelectedKind(), app::CPopupList::kOrdinary);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].ints, (std::array<int, 8>{4, 1, 3, 0, 0, 0, 0, 1}));
    // The area of 12 goes in twice and the length of 4 at index 5, the same places as for a
    // ceiling.
    EXPECT_EQ(calls[0].reals, (std::array<float, 8>{12, 12, 0, 0, 0, 4, 0, 0}));
    EXPECT_EQ(calls[0].second, blanks(32));
    EXPECT_EQ(calls[0].third, blanks(32));
}

// ---- floor header

TEST_F(FloorHeader, OwnerDecidesTheKindAndDimensionsRecomputeAndMark) {
    CHouseObject* wall = select(kTypeWall);
    struct Case {
        int link;
        // A header linked to a wall is sent to the core as kind 2, and one with no owner as kind
        // 14.
        int kind;
    } cases[] = {{wall->m_id, 2}, {0, 14}};
    for (const Case& c : cases) {
        CHouseObject* h = add(kTypeFloorHeader, c.link, "Header");
        auto* d = h->GetDataAs<CFloorHdrData>();
        d->m_code = "1200000000", d->m_codeName = "Header";
        select(h);
        // The case before typed a height and left the flag set, which would spoil the check that
        // opening changes nothing.
        doc.SetModifiedFlag(false);
        calls.clear();
        auto& p = open<CFloorHdrPage>(new CFloorHdrSheet());
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].ints, (std::array<int, 8>{c.kind, 1, 2, 0, 1, 4, 4, 1}));
        EXPECT_EQ(calls[0].second, std::string(32, '0'));
        EXPECT_FALSE(doc.IsModified());
        type(p, CFloorHdrPage::IDC_HEIGHT, "0.3");
        // 0.3 high gives 3.00, so the new header's other dimension is 10.
        EXPECT_EQ(text(p, CFloorHdrPage::IDC_AREA), "3.00");
        ASSERT_EQ(calls.size(), 2u) << "the RSI is recomputed";
        EXPECT_FLOAT_EQ(calls[1].reals[0], 3.0f);
        EXPECT_TRUE(doc.IsModified()) << "a new height is a change of the house";
    }
}

// ---- window

TEST_F(Window, AreaIsWidthTimesHeightTimesCount) {
    struct Case {
        int units;
        const char *w, *h, *n, *area;
        // The shown area covers the whole count and the record holds one window: 1.2 m by 1 m
        // twice shows 2.40 and stores 1.2. In imperial units 48 by 40 inches over 144 is 13.33
        // square feet.
        float one;
    } cases[] = {{0, "1200", "1000", "2", "2.40", 1.2f}, {1, "48", "40", "1", "13.33", 48.0f * 40 / 144}};
    for (const Case& c : cases) {
        doc.m_unitSystem = static_cast<std::int16_t>(c.units);
        auto* d = select(kTypeWindow)->GetDataAs<CWindowData>();
        auto& p = open<CWindowPage>(new CWindowSheet());
        p.SetDlgItemText(CWindowPage::IDC_COUNT, c.n);
        p.SetDlgItemText(CWindowPage::IDC_HEIGHT, c.h);
        // The width goes last and through type(), so that leaving the field finds the count and
        // the height already in place.
        type(p, CWindowPage::IDC_WIDTH, c.w);
        EXPECT_EQ(text(p, CWindowPage::IDC_AREA), c.area) << c.units;
        // The core is told 1 for a metric house and 0 for an imperial one, the reverse of
        // m_unitSystem.
        EXPECT_EQ(windowCalls.back().ints[0], c.units == 0 ? 1 : 0);
        view->Apply();
        EXPECT_NEAR(d->m_area, c.one, 1e-4) << "the record holds one window's area";
    }
}

TEST_F(Window, CeilingSlopeGivesTheTiltWhileTheCoreGetsZero) {
    CHouseObject* ceiling = select(kTypeCeiling);
    ceiling->GetDataAs<CCeilingData>()->m_ceilingCode2 = 6;
    auto* d = select(kTypeWindow)->GetDataAs<CWindowData>();
    // The window finds its ceiling through m_parentId, and the tilt list's key 3 then takes the
    // angle from that ceiling's slope.
    d->m_parentId = static_cast<std::int16_t>(ceiling->m_id);
    auto& p = open<CWindowPage>(new CWindowSheet());
    choose(p.m_tiltList, "3");
    EXPECT_EQ(text(p, CWindowPage::IDC_TILT), "45.00");
    // Index 2 of a recorded window call is the tilt. The page shows 45.00 while the calculation
    // receives 0.
    EXPECT_FLOAT_EQ(windowCalls.back().reals[2], 0.0f);
    EXPECT_EQ(windowCalls.back().code, padded("100000", ' '));
}

TEST_F(Window, RatingIsShownRoundedAndSmallNegativesAsZero) {
    struct Case {
        // -0.4 would round to a minus zero and must show as a plain 0; 17.6 becomes 18 and -3.2
        // becomes -3.
        float rating;
        const char* shown;
    } cases[] = {{-0.4f, "0"}, {17.6f, "18"}, {-3.2f, "-3"}};
    for (const Case& c : cases) {
        // Set before the page opens, because the rating is already calculated on opening.
        ratingAnswer = c.rating;
        select(kTypeWindow);
        auto& p = open<CWindowPage>(new CWindowSheet());
        EXPECT_EQ(text(p, CWindowPage::IDC_RATING), c.shown) << c.rating;
        EXPECT_EQ(text(p, CWindowPage::IDC_RSI), "0.55");
        EXPECT_EQ(text(p, CWindowPage::IDC_SHGC), "0.4567");
    }
}

TEST_F(Window, KeyXKeepsTheCodeAndAZeroWidthCallsNoCore) {
    auto* d = select(kTypeWindow)->GetDataAs<CWindowData>();
    d->m_code = "231004", d->m_codeName = "Low-e", d->m_calcInsulation = 0.6f;
    auto& p = open<CWindowPage>(new CWindowSheet());
    // X is selected by the program and is not stored as a code: Apply leaves 231004 and its name
    // as they were.
    p.m_code.SelectKey("X");
    view->Apply();
    EXPECT_EQ(d->m_code, "231004");
    EXPECT_EQ(d->m_codeName, "Low-e");
    const std::size_t before = windowCalls.size();
    // A width of zero leaves nothing to calculate, so no call is made and the RSI and the pass
    // mark both read n/a instead of keeping the last results.
    type(p, CWindowPage::IDC_WIDTH, "0");
    EXPECT_EQ(windowCalls.size(), before);
    EXPECT_EQ(text(p, CWindowPage::IDC_RSI), "n/a");
    EXPECT_EQ(p.m_pass, "n/a");
}

TEST_F(Window, CoreGetsTheHousesParameterOrItsDefaultForOneItWouldRefuse) {
    struct Case {
        float house, sent;
    } cases[] = {{3.5f, 3.5f}, {0.0f, 2.79f}, {150.0f, 2.79f}};
    for (const Case& c : cases) {
        house->m_value62 = c.house;
        select(kTypeWindow);
        open<CWindowPage>(new CWindowSheet());
        ASSERT_FALSE(windowCalls.empty());
        // The calls pile up over the cases, so the last one is the one that belongs to this
        // opening.
        EXPECT_FLOAT_EQ(windowCalls.back().reals[3], c.sent) << c.house;
    }
}

TEST_F(Window, UpgradeCopyCannotChangeCountFacingOrOwner) {
    CHouseObject* window = select(kTypeWindow);
    CWindowData copy = *window->GetDataAs<CWindowData>();
    doc.m_pSelectedData = &copy;
    // select() has just cleared the parent data. Setting it, with the copy as the selected data,
    // is what makes the page treat the window as an upgrade's copy.
    doc.m_pSelectedParentData = &copy;
    auto& p = open<CWindowPage>(new CWindowSheet());
    // The ids are cast so that the braced list has one element type, which the range loop needs to
    // deduce it.
    for (unsigned id : {unsigned(CWindowPage::IDC_COUNT), unsigned(CWindowPage::IDC_FACING), unsigned(CWindowPage::IDC_OWNER)})
        EXPECT_FALSE(enabled(p, id)) << id;
    EXPECT_TRUE(p.Item<dv::CEdit>(CWindowPage::IDC_LABEL)->IsReadOnly());
    EXPECT_EQ(text(p, CWindowPage::IDC_LABEL), std::string(window->GetDisplayName()));
    const int link = window->m_linkId;
    view->Apply();
    EXPECT_EQ(window->m_linkId, link);
}

// ---- natural air

TEST_F(NatAir, TypePresetThenTheCoresResultsReadOnly) {
    auto* d = select(kTypeNaturalAir)->GetDataAs<CNatAirData>();
    d->houseVolume = 450;
    auto& p = open<CNatAirPage1>(new CNatAirSheet());
    // Opening has called the core already; clearing both records leaves just the call made by
    // choosing the type.
    spceCalls.clear();
    spceReals.clear();
    choose(p.m_type, "B");
    ASSERT_EQ(spceCalls.size(), 1u);
    const auto& i = spceCalls[0];
    EXPECT_EQ(i[0], 2);
    EXPECT_EQ(i[1], 2);
    EXPECT_EQ(i[2], 2);
    EXPECT_EQ(i[3], 1);
    // The type's letter is passed to the core as its character code.
    EXPECT_EQ(i[4], 'B');
    EXPECT_EQ(i[8], 1);
    EXPECT_FLOAT_EQ(spceReals[0][0], 450);
    // The preset is 4.55 on the way in. The fixture answers 4.9 and 812.5, so the fields below
    // show the core's results and not the preset.
    EXPECT_FLOAT_EQ(spceReals[0][1], 4.55f) << "the preset reaches the core";
    EXPECT_EQ(text(p, CNatAirPage1::IDC_ACH), "4.90");
    EXPECT_EQ(text(p, CNatAirPage1::IDC_LEAKAGE), "812.5");
    EXPECT_TRUE(p.Item<dv::CEdit>(CNatAirPage1::IDC_ACH)->IsReadOnly());
    EXPECT_TRUE(p.Item<dv::CEdit>(CNatAirPage1::IDC_LEAKAGE)->IsReadOnly());
    view->Apply();
    EXPECT_EQ(d->airTightnessType, "B");
    EXPECT_FLOAT_EQ(d->airChangeAt50Pa, 4.9f);
}

TEST_F(NatAir, FailedCoreStepShowsNotAvailableAndKeepsTheRecord) {
    auto* d = select(kTypeNaturalAir)->GetDataAs<CNatAirData>();
    d->airChangeAt50Pa = 2.5f, d->leakageArea = 600;
    // The fixture returns this in the sixth integer, where a number other than zero makes the page
    // treat the step as failed. The results that come with it, 4.9 and 812.5, must then be
    // ignored.
    spceAlert = 1075;
    auto& p = open<CNatAirPage1>(new CNatAirSheet());
    EXPECT_EQ(text(p, CNatAirPage1::IDC_ACH), "n/a");
    EXPECT_EQ(text(p, CNatAirPage1::IDC_LEAKAGE), "n/a");
    EXPECT_FALSE(doc.IsModified()) << "opening the page changes nothing";
    view->Apply();
    EXPECT_FLOAT_EQ(d->airChangeAt50Pa, 2.5f);
    EXPECT_FLOAT_EQ(d->leakageArea, 600);
}

TEST_F(NatAir, CrawlSpaceBoxNeedsACrawlSpace) {
    auto* d = select(kTypeNaturalAir)->GetDataAs<CNatAirData>();
    // The record claims a crawl space the house does not have. The box is greyed, and the flag
    // drops to 0 with the first save after a user's change.
    d->natAirFlag2 = 1;
    auto& p = open<CNatAirPage1>(new CNatAirSheet());
    EXPECT_FALSE(enabled(p, CNatAirPage1::IDC_CRAWL));
    changedByTheUser(p);
    view->Apply();
    EXPECT_EQ(d->natAirFlag2, 0);

    // A foundation of kind 2 counts as a crawl space. With it in the house the box is enabled and
    // shows the stored flag.
    add(kTypeFoundation, 0, "Crawl")->GetDataAs<CFoundationData>()->foundationKind = 2;
    d->natAirFlag2 = 1;
    auto& q = open<CNatAirPage1>(new CNatAirSheet());
    EXPECT_TRUE(enabled(q, CNatAirPage1::IDC_CRAWL));
    EXPECT_EQ(q.m_crawlCheck.GetCheck(), 1);
}

TEST_F(NatAir, StandardModeForcesTheStationSite) {
    struct Case {
        int units;
        const char* height;
        float stored;
    } cases[] = {{0, "10.0", 10.0f}, {1, "32.8", 32.8f}};
    for (const Case& c : cases) {
        doc.m_programMode = 1;
        doc.m_unitSystem = static_cast<std::int16_t>(c.units);
        auto* d = select(kTypeNaturalAir)->GetDataAs<CNatAirData>();
        // Values other than the standard's, set again for each case, so that the check sees them
        // replaced.
        d->anemometerHeight = 15, d->stationTerrain = 6;
        openSheet(new CNatAirSheet());
        auto& p2 = page<CNatAirPage2>(1);
        EXPECT_EQ(text(p2, CNatAirPage2::IDC_HEIGHT), c.height);
        EXPECT_FALSE(enabled(p2, CNatAirPage2::IDC_HEIGHT));
        EXPECT_FALSE(enabled(p2, CNatAirPage2::IDC_TERRAIN));
        changedByTheUser(p2);
        view->Apply();
        // In this mode the standard's height and terrain are written into the record once the user
        // changes something. The run modes tested next must keep the house's own values instead.
        EXPECT_FLOAT_EQ(d->anemometerHeight, c.stored);
        EXPECT_EQ(d->stationTerrain, 3);
    }
}

// The rating modes and the energy audit replace the site for the run
// only: the site's terrain (7) and the anemometer's height (10 m, 32.808
// ft) in every one, the audit also the station's terrain (3) and the
// shielding of the walls and of the flue (3, 2); shown greyed, the record
// keeping its own through a change the user makes on the page.
TEST_F(NatAir, RunModesShowTheRunsSiteGreyedAndKeepTheHousesOwn) {
    struct Case {
        int mode, units;
        const char* height;
        bool audit;
    } cases[] = {{2, 0, "10.0", false}, {5, 1, "32.8", false}, {3, 0, "10.0", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        doc.m_programMode = static_cast<std::int16_t>(c.mode);
        doc.m_unitSystem = static_cast<std::int16_t>(c.units);
        auto* d = select(kTypeNaturalAir)->GetDataAs<CNatAirData>();
        // None of these equals the value the run puts in its place, so a shown value that slipped
        // into the record would be caught.
        d->anemometerHeight = 15, d->stationTerrain = 6, d->siteTerrain = 5, d->wallShielding = 1, d->flueShielding = 4;
        openSheet(new CNatAirSheet());
        auto& p1 = page<CNatAirPage1>(0);
        EXPECT_EQ(p1.m_terrain.GetSelectedKeyInt(), 7);
        EXPECT_FALSE(enabled(p1, CNatAirPage1::IDC_TERRAIN));
        EXPECT_EQ(p1.m_shieldWalls.GetSelectedKeyInt(), c.audit ? 3 : 1);
        EXPECT_EQ(p1.m_shieldFlue.GetSelectedKeyInt(), c.audit ? 2 : 4);
        EXPECT_EQ(enabled(p1, CNatAirPage1::IDC_SHIELD_WALLS), !c.audit);
        // Both pages are marked as changed, so Apply really saves each of them; without that the
        // record would be kept for the wrong reason.
        changedByTheUser(p1);
        auto& p2 = page<CNatAirPage2>(1);
        EXPECT_EQ(text(p2, CNatAirPage2::IDC_HEIGHT), c.height);
        EXPECT_FALSE(enabled(p2, CNatAirPage2::IDC_HEIGHT));
        // Just the audit replaces the station's terrain, by 3. In the rating modes the list shows
        // the house's own 6 and stays enabled.
        EXPECT_EQ(p2.m_terrain.GetSelectedKeyInt(), c.audit ? 3 : 6);
        EXPECT_EQ(enabled(p2, CNatAirPage2::IDC_TERRAIN), !c.audit);
        changedByTheUser(p2);
        view->Apply();
        EXPECT_FLOAT_EQ(d->anemometerHeight, 15);
        EXPECT_EQ(d->stationTerrain, 6);
        EXPECT_EQ(d->siteTerrain, 5);
        EXPECT_EQ(d->wallShielding, 1);
        EXPECT_EQ(d->flueShielding, 4);
    }
}

// ---- temperatures

TEST_F(Temp, StandardModesShowFixedValuesLockedAndWriteThem) {
    struct Case {
        int mode, units;
        float main, cool, basement, heat, design, crawl;
    } cases[] = {{1, 1, 70, 77, 66, 72, 75, 59}, {4, 1, 70, 77, 68, 72, 75, 59}, {4, 0, 21, 25, 20, 22, 24, 15}};
    for (const Case& c : cases) {
        doc.m_programMode = static_cast<std::int16_t>(c.mode);
        doc.m_unitSystem = static_cast<std::int16_t>(c.units);
        auto* d = select(kTypeTemperatures)->GetDataAs<CTempData>();
        auto& p = open<CTempPage>(new CTempSheet());
        EXPECT_FALSE(enabled(p, CTempPage::IDC_MAIN_HEATING));
        EXPECT_FALSE(enabled(p, CTempPage::IDC_BSMT_HEATED));
        // The fields are all locked, but Apply still writes nothing until a user's change is
        // noted.
        changedByTheUser(p);
        view->Apply();
        const float got[] = {d->mainHeatingTemp, d->coolingSetPoint, d->basementHeatingTemp, d->designHeatingTemp,
                             d->designCoolingTemp, d->crawlSpaceHeatingTemp};
        // Same order as the array above; the loop compares the two by position.
        const float want[] = {c.main, c.cool, c.basement, c.heat, c.design, c.crawl};
        for (int k = 0; k < 6; ++k) EXPECT_FLOAT_EQ(got[k], want[k]) << c.mode << " " << c.units << " " << k;
        EXPECT_EQ(d->basementHeated, 1);
    }
}

// The rating modes and the energy audit replace the temperatures for the
// run only: the page shows the run's (21 C main floors, 19 C basement in
// the rating modes and 20 C in the audit, 22 and 24 C design, 15 C crawl
// space; in feet 69.8, 66.2 or 68, 71.6, 75.2 and 59 F), greyed, leaves
// the cooling set point the user's, and a change the user makes keeps the
// house's own temperatures in the record.
TEST_F(Temp, RunModesShowTheRunsTemperaturesGreyedAndKeepTheHousesOwn) {
    struct Case {
        int mode, units;
        float main, basement, heat, cool, crawl;
    } cases[] = {{2, 0, 21, 19, 22, 24, 15}, {5, 0, 21, 19, 22, 24, 15}, {3, 0, 21, 20, 22, 24, 15},
                 {3, 1, 69.8f, 68, 71.6f, 75.2f, 59}, {2, 1, 69.8f, 66.2f, 71.6f, 75.2f, 59}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + " " + std::to_string(c.units));
        doc.m_programMode = static_cast<std::int16_t>(c.mode);
        doc.m_unitSystem = static_cast<std::int16_t>(c.units);
        auto* d = select(kTypeTemperatures)->GetDataAs<CTempData>();
        // Halves that match none of the run's temperatures, so any of them written back would
        // show.
        d->mainHeatingTemp = 17.5f, d->basementHeatingTemp = 16.5f, d->designHeatingTemp = 18.5f;
        d->designCoolingTemp = 27.5f, d->crawlSpaceHeatingTemp = 12.5f, d->coolingSetPoint = 26;
        auto& p = open<CTempPage>(new CTempSheet());
        const std::pair<unsigned, float> shown[] = {{CTempPage::IDC_MAIN_HEATING, c.main},
                                                    {CTempPage::IDC_BSMT_TEMP, c.basement},
                                                    {CTempPage::IDC_HEAT, c.heat},
                                                    {CTempPage::IDC_COOL, c.cool},
                                                    {CTempPage::IDC_CRAWL_TEMP, c.crawl}};
        for (const auto& [id, v] : shown) {
            // The field shows rounded text, so the number read back is compared within half of the
            // last of two decimals.
            EXPECT_NEAR(std::stod(text(p, id)), v, 0.005) << id;
            EXPECT_FALSE(enabled(p, id)) << id;
        }
        EXPECT_TRUE(enabled(p, CTempPage::IDC_MAIN_COOLING));
        // The one field left open. Typing here is also the user's change that makes the page save,
        // which puts the other five to the test.
        type(p, CTempPage::IDC_MAIN_COOLING, c.units == 0 ? "25" : "77");
        view->Apply();
        EXPECT_FLOAT_EQ(d->coolingSetPoint, c.units == 0 ? 25 : 77);
        const float kept[] = {d->mainHeatingTemp, d->basementHeatingTemp, d->designHeatingTemp, d->designCoolingTemp,
                              d->crawlSpaceHeatingTemp};
        const float own[] = {17.5f, 16.5f, 18.5f, 27.5f, 12.5f};
        for (int k = 0; k < 5; ++k) EXPECT_FLOAT_EQ(kept[k], own[k]) << k;
    }
}

// A page only looked at writes nothing, though it shows other values than
// its record holds (the standard's fixed temperatures): neither when it is
// left nor on OK, nor on the sheet's Apply.
TEST_F(Temp, AStandardModePageOnlyLookedAtWritesNothing) {
    doc.m_programMode = 1;
    auto* d = select(kTypeTemperatures)->GetDataAs<CTempData>();
    // The record is off the standard on purpose: the page shows 21.00 while the record holds 20.5.
    d->mainHeatingTemp = 20.5f, d->coolingSetPoint = 26.5f, d->crawlSpaceHeatingTemp = 16.5f;
    doc.SetModifiedFlag(false);
    auto& p = open<CTempPage>(new CTempSheet());
    EXPECT_EQ(text(p, CTempPage::IDC_MAIN_HEATING), "21.00");
    // Leaving the page, OK and the sheet's Apply are tried in turn, as each is an occasion to
    // save.
    EXPECT_TRUE(p.OnKillActive());
    p.OnOK();
    view->Apply();
    EXPECT_FLOAT_EQ(d->mainHeatingTemp, 20.5f);
    EXPECT_FLOAT_EQ(d->coolingSetPoint, 26.5f);
    EXPECT_FLOAT_EQ(d->crawlSpaceHeatingTemp, 16.5f);
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(Temp, OutOfRangeEntryIsReplacedAndNoBasementWritesUnheated) {
    // The new house has a basement: take it away.
    CHouseObjectList& list = doc.GetObjectList();
    // Kind 3 counts as no basement here, so the heated box is greyed and unchecked.
    for (int i = 0; i < list.GetSize(); ++i)
        if (list.GetAt(i)->m_type == kTypeFoundation) list.GetAt(i)->GetDataAs<CFoundationData>()->foundationKind = 3;
    auto* d = select(kTypeTemperatures)->GetDataAs<CTempData>();
    auto& p = open<CTempPage>(new CTempSheet());
    EXPECT_FALSE(enabled(p, CTempPage::IDC_BSMT_HEATED));
    EXPECT_EQ(p.m_bsmtHeatedCheck.GetCheck(), 0);
    type(p, CTempPage::IDC_MAIN_HEATING, "45");
    ASSERT_FALSE(shown().empty());
    EXPECT_NE(shown().back().find("out of range"), std::string::npos);
    // The entry of 45 does not stay in the field after the message. 22.00 takes its place, and
    // that is what Apply stores.
    EXPECT_EQ(text(p, CTempPage::IDC_MAIN_HEATING), "22.00");
    view->Apply();
    EXPECT_EQ(d->basementHeated, 0);
    EXPECT_FLOAT_EQ(d->mainHeatingTemp, 22);
}
