// The house sheets and house pages 1 to 7, headless.
#include "test_common.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "doc/house_template_doc.h"
#include "editors/house_page1.h"
#include "editors/house_page2.h"
#include "editors/house_page3.h"
#include "editors/house_page4.h"
#include "editors/house_page5.h"
#include "editors/house_page6.h"
#include "editors/house_page7.h"
#include "editors/house_sheet.h"
#include "editors/house_sheet2.h"
#include "editors/justify_diag.h"
#include "editors_test.h"
#include "records/code_doc.h"
#include "records/fuel_doc.h"
#include "records/weather_doc.h"
#include "model/foundation_data.h"
#include "model/system_data.h"
#include "qor/blocks/dirwth.h"
#include "qor/blocks/all.h"
#include "qor/blocks/rawdat.h"
#include "qor/services.h"
#include "rt/paths.h"

using namespace edtest;

namespace {
// Opens the house and template sheets and works their pages as a user would, then checks what
// reached the record, the document's mark and the calculation's own data. Most tests set the
// record first, open the sheet, act on a control and call Apply. Some choices reach the record at
// once and others wait for Apply, and a page that is merely shown must leave the record alone.
// Program mode, unit system and library paths have to be set before the sheet is opened, as the
// pages read them while loading.
class Sheet : public EditorTest {};
// The page classes add nothing to the fixture; their names group the tests and go into the name of
// a test's folder.
class Page1 : public EditorTest {};
class Page2 : public EditorTest {};
class Page3 : public EditorTest {};
class Page4 : public EditorTest {};
class Page5 : public EditorTest {};
class Page6 : public EditorTest {};
class Page7 : public EditorTest {};

// Fills the calculation's weather directory in memory, so no real directory file is needed. Its
// arrays count from 1, hence the r - 1 and s - 1 for the C arrays. CTYPTR ties a station to its
// region by number: stations 2, 4 and 5 belong to region 3, Ontario. Both blocks are global and
// are emptied first, so nothing of an earlier test remains.
void fillDirectory() {
    qor::DIRWTH = {};
    qor::DIRWTHC = {};
    qor::DIRWTH.NREGON = 3;
    const char* regions[] = {"BRITISH COLUMBIA", "ALBERTA", "ONTARIO"};
    for (int r = 1; r <= 3; ++r) qor::DIRWTHC.REGONS(r) = regions[r - 1], qor::DIRWTHC.FREGONS(r) = regions[r - 1];
    qor::DIRWTH.NSTATN = 5;
    const char* stations[] = {"VANCOUVER", "OTTAWA INTL.", "CALGARY", "TORONTO", "SAULT STE. MARIE"};
    const int region[] = {1, 3, 2, 3, 3};
    for (int s = 1; s <= 5; ++s) qor::DIRWTHC.NAMCTY(s) = stations[s - 1], qor::DIRWTH.CTYPTR(s) = region[s - 1];
}
}  // namespace

// ---- the sheets

TEST_F(Sheet, HouseHasSevenTabsTemplateThreeAndNothingChangesWithoutAnEdit) {
    openSheet(CreateHouseSheetFor(&doc));
    ASSERT_EQ(view->GetPageCount(), 7);
    // A copy of the record, since the pages work on the house itself.
    const CHouseData before = *house;
    for (int i = 0; i < 7; ++i) view->SetActivePage(i);
    // Going back to the first page also makes the seventh be left, so that leaving is tried on
    // each page.
    view->SetActivePage(0);
    EXPECT_FALSE(doc.IsModified()) << "opening every page and leaving must not mark the house";
    EXPECT_EQ(house->m_clientName, before.m_clientName);
    EXPECT_EQ(house->m_storeys, before.m_storeys);

    CHouseTemplateDoc t;
    t.m_pSelectedData = &t.m_house;
    // This view is not handed to openSheet, so the test owns it. Declared after the template, it
    // is destroyed before it.
    std::unique_ptr<dv::CView> tv(CreateHouseSheetFor(&t));
    ASSERT_NE(dynamic_cast<CHouseSheet2*>(tv.get()), nullptr);
    EXPECT_EQ(static_cast<app::CPropSheetView*>(tv.get())->GetPageCount(), 3);
    dv::CDocument other;
    // A document that is neither a house nor a template gets no sheet.
    EXPECT_EQ(CreateHouseSheetFor(&other), nullptr);
}

TEST_F(Sheet, ValuesTypedBeforeLeavingAreInTheRecordAndAPageNeverShownWritesNothing) {
    openSheet(CreateHouseSheetFor(&doc));
    // These two belong to the rate page and to page 6, which this test never shows. Were such a
    // page saved with its empty controls, the values would be lost.
    house->m_rateIds.SetAt(7, 4242);
    house->m_value62 = 3.3f;
    auto& p1 = page<CHousePage1>(0);
    p1.SetDlgItemText(CHousePage1::IDC_CITY, "Moncton");
    // The city is in the record as soon as it is typed, before Apply.
    EXPECT_EQ(house->m_city, "Moncton");
    EXPECT_TRUE(doc.IsModified());
    view->Apply();
    // A new sheet (the house selected again) shows what was typed.
    openSheet(CreateHouseSheetFor(&doc));
    EXPECT_EQ(page<CHousePage1>(0).GetDlgItemText(CHousePage1::IDC_CITY), "Moncton");
    EXPECT_EQ(house->GetRateId(7), 4242u);
    EXPECT_FLOAT_EQ(house->m_value62, 3.3f);
}

// ---- page 1

TEST_F(Page1, ImpossibleDatesAreSwappedOrReplacedWithAMessage) {
    // There is no month 13, but with month and day exchanged the date is 13 May 2009, so the page
    // shows that one and says so.
    house->m_evaluationDate = "2009/13/05";
    openSheet(CreateHouseSheetFor(&doc));
    int y, m, d;
    page<CHousePage1>(0).Item<dv::CDateTimeCtrl>(CHousePage1::IDC_DATE)->GetTime(y, m, d);
    EXPECT_EQ(y * 10000 + m * 100 + d, 20090513);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_NE(shown()[0].find("2009/13/5"), std::string::npos) << shown()[0];
    EXPECT_NE(shown()[0].find("2009/5/13"), std::string::npos) << shown()[0];
    EXPECT_EQ(house->m_evaluationDate, "2009/13/05") << "loading changes nothing";

    // A text without any date reads as 0/0/0, which no exchange can mend.
    house->m_evaluationDate = "none";
    openSheet(CreateHouseSheetFor(&doc));
    page<CHousePage1>(0);
    ASSERT_EQ(shown().size(), 2u);
    // The 5 is the length of "date ", so the unusable date must stand straight after that word and
    // not merely somewhere in the message.
    EXPECT_EQ(shown()[1].find("0/0/0"), shown()[1].find("date ") + 5) << shown()[1];
}

TEST_F(Page1, ClientNameIsSplitAndSavedLastNameFirst) {
    // A comma puts the last name first; without one the last word is the last name. A single word
    // counts as a first name, and the last name stays empty.
    struct Case {
        const char* stored;
        const char* last;
        const char* first;
    } cases[] = {{"Smith, John", "Smith", "John"}, {"John Smith", "Smith", "John"}, {"Madonna", "", "Madonna"}};
    for (const Case& c : cases) {
        std::string last, first;
        CHousePage1::SplitClientName(c.stored, last, first);
        EXPECT_EQ(last, c.last) << c.stored;
        EXPECT_EQ(first, c.first) << c.stored;
    }
    // A name whose fields the user leaves alone stays as it is stored; one
    // typed in is stored last name first.
    house->m_clientName = "John Smith";
    openSheet(CreateHouseSheetFor(&doc));
    page<CHousePage1>(0);
    view->Apply();
    EXPECT_EQ(house->m_clientName, "John Smith");
    auto& p = page<CHousePage1>(0);
    p.SetDlgItemText(CHousePage1::IDC_FIRSTNAME, "Jon");
    view->Apply();
    // The page had split "John Smith" into its two fields, so changing the first name alone still
    // gives the whole name, now in the stored order.
    EXPECT_EQ(house->m_clientName, "Smith, Jon");
    p.SetDlgItemText(CHousePage1::IDC_LASTNAME, "Abcdefghijklmnopqrst");  // 20
    p.SetDlgItemText(CHousePage1::IDC_FIRSTNAME, "Bartholomewx");         // 12
    // 20 letters, a comma, a space and 12 letters would make 34, more than the 24 a stored name
    // can have. The first name is cut to its initial: 20 + 2 + 2 is exactly 24, and the field
    // shows the cut as well.
    EXPECT_EQ(house->m_clientName, "Abcdefghijklmnopqrst, B.");
    EXPECT_EQ(house->m_clientName.size(), 24u);
    EXPECT_EQ(p.GetDlgItemText(CHousePage1::IDC_FIRSTNAME), "B.");
}

TEST_F(Page1, CanadianPostalCodesAreNormalisedAndChecked) {
    fillDirectory();
    // For a Canadian region, named in full or by its two letters in either case, the code is put
    // in capitals with a space after the third character and then checked. "k1a0b1" becomes "K1A
    // 0B1" and passes; "K1A-0B1" becomes "K1A -0B1" and fails on the hyphen. The text is changed
    // in place even when the check fails. For other regions it is neither changed nor checked.
    struct Case {
        const char* region;
        const char* code;
        const char* after;
        bool ok;
    } cases[] = {{"Ontario", "k1a0b1", "K1A 0B1", true},   {"Ontario", "K1A-0B1", "K1A -0B1", false},
                 {"ON", "k1a0b1", "K1A 0B1", true},        {"on", "K1A 0B", "K1A 0B", false},
                 {"Other", "k1a-0b1", "k1a-0b1", true},    {"Bavaria", "80331", "80331", true},
                 {"ONTARIO", "1A1 0B1", "1A1 0B1", false}, {"qc", "h2x1y4", "H2X 1Y4", true}};
    for (const Case& c : cases) {
        std::string code = c.code;
        EXPECT_EQ(CHousePage1::CheckPostalCode(code, c.region), c.ok) << c.region << " " << c.code;
        EXPECT_EQ(code, c.after) << c.region << " " << c.code;
    }
    openSheet(CreateHouseSheetFor(&doc));
    auto& p = page<CHousePage1>(0);
    auto* region = p.Item<dv::CComboBox>(CHousePage1::IDC_REGION);
    // The regions come from the directory filled above, with its capitals turned into ordinary
    // spelling.
    ASSERT_EQ(region->GetCount(), 3);
    EXPECT_EQ(region->GetLBText(0), "British Columbia");
    region->SetWindowText("Ontario");
    p.SetDlgItemText(CHousePage1::IDC_POSTAL, "K1A-0B1");
    // The check runs when the field is left, so the focus goes in and then out again. A refused
    // code is still stored in its changed form, with a message.
    p.GetDlgItem(CHousePage1::IDC_POSTAL)->SetFocus();
    p.GetDlgItem(CHousePage1::IDC_PHONE)->SetFocus();
    EXPECT_EQ(house->m_postalCode, "K1A -0B1");
    ASSERT_FALSE(shown().empty());
    EXPECT_EQ(shown().back(), std::string(DocString(3166)));
}

TEST_F(Page1, ModeTwoLimitsTheFileIdAndShowsItsList) {
    doc.m_programMode = 2;
    house->m_value86 = 2;
    openSheet(CreateHouseSheetFor(&doc));
    auto& p = page<CHousePage1>(0);
    EXPECT_EQ(p.Item<dv::CEdit>(CHousePage1::IDC_FILEID)->GetLimitText(), 10);
    EXPECT_TRUE(p.m_list1179.IsWindowVisible());
    // The list shows the value that was stored in the record before the sheet was opened.
    EXPECT_EQ(p.m_list1179.GetSelectedKeyInt(), 2);
    doc.m_programMode = 0;
    openSheet(CreateHouseSheetFor(&doc));
    auto& q = page<CHousePage1>(0);
    EXPECT_EQ(q.Item<dv::CEdit>(CHousePage1::IDC_FILEID)->GetLimitText(), 32);
    EXPECT_FALSE(q.m_list1179.IsWindowVisible());
    // Saved with the user's change of the page, the hidden list's choice is 0.
    q.Item<dv::CEdit>(CHousePage1::IDC_PHONE)->OnChar('5');
    view->Apply();
    EXPECT_EQ(house->m_value86, 0);
}

// ---- the justification dialog

namespace {
// Runs the dialog on the house: sets the checks and texts, then OK.
std::string justify(dv::ScopedHost& host, CHouseDoc& doc, CHouseData& house, std::vector<unsigned> checks,
                    std::vector<std::pair<unsigned, std::string>> texts = {}) {
    // The script runs inside DoModal below. A click turns a box over, so a reason already ticked
    // in the record is unticked by naming it again.
    host.h.modal_scripts.push_back([=](dv::CDialog& d) {
        for (unsigned c : checks) static_cast<dv::CButton*>(d.GetDlgItem(c))->Click();
        for (const auto& [id, t] : texts) d.SetDlgItemText(id, t);
        d.OnOK();
        return d.GetResult();
    });
    CJustifyDiag dlg;
    dlg.m_pData = &house;
    dlg.m_pDoc = &doc;
    EXPECT_EQ(dlg.DoModal(), dv::IDOK);
    return house.m_note2;
}
}  // namespace

TEST_F(Page1, JustificationStringFollowsTheReasonsInTheirOrder) {
    // The boxes are clicked in another order than the string has: its order is fixed by the dialog
    // and not by the user.
    EXPECT_EQ(justify(host, doc, *house, {1834, 1819, 1818}), "NPlate;Eff.Test;CorrACH;");
    *house = CHouseData();
    // A reason that takes a text keeps its dash even when the text is empty.
    EXPECT_EQ(justify(host, doc, *house, {1824}), "CorrWall-;");
    *house = CHouseData();
    // This box has no part in the string and is stored as a switch of its own.
    EXPECT_EQ(justify(host, doc, *house, {1817}), "");
    EXPECT_EQ(house->m_switch67, 1);
    *house = CHouseData();
    EXPECT_EQ(justify(host, doc, *house, {1818, 1830}, {{1832, "ESTAR"}}), "NPlate;Other-ESTAR");
    // The house is not emptied before this run, so its ticks are still there: the click on 1818
    // takes NPlate away, 1821 adds the dated reason, and Other stays with its text.
    EXPECT_EQ(justify(host, doc, *house, {1818, 1821}, {{1814, "2010"}}), "PDate-2010;Other-ESTAR");
    EXPECT_EQ(house->m_justificationFlag, 0) << "outside modes 1, 4 and 5 the list stores 0";
}

TEST_F(Page1, JustificationListOnlyInTheStandardsModesAndTextsKeptWhenUnticked) {
    house->m_justificationFlag = 3;
    // Ticks the reason of box 1824, whose text field is 1825, so the field starts enabled.
    house->m_triples[1].i = 1;
    house->m_texts87to90[2] = "north wall";
    for (int mode : {0, 1, 2, 3, 4, 5}) {
        doc.m_programMode = static_cast<std::int16_t>(mode);
        // Each mode gets a new dialog that is never closed with OK, so the record is the same for
        // all six and the click below always unticks.
        CJustifyDiag dlg;
        dlg.m_pData = house;
        dlg.m_pDoc = &doc;
        ASSERT_TRUE(dlg.Create());
        const bool on = mode == 1 || mode == 4 || mode == 5;
        EXPECT_EQ(dlg.m_popup.IsWindowEnabled(), on) << mode;
        EXPECT_EQ(dlg.m_popup.GetCount() > 0, on) << mode;
        if (on) { EXPECT_EQ(dlg.m_popup.GetSelectedKeyInt(), 3); }
        EXPECT_TRUE(dlg.GetDlgItem(1825)->IsWindowEnabled());
        static_cast<dv::CButton*>(dlg.GetDlgItem(1824))->Click();
        EXPECT_FALSE(dlg.GetDlgItem(1825)->IsWindowEnabled());
        // Unticking locks the field but leaves its text, so ticking the box again would not cost
        // the user the words.
        EXPECT_EQ(dlg.GetDlgItemText(1825), "north wall");
    }
}

TEST_F(Page1, LeavingTheOtherTextStoresTextAndFlagOnly) {
    CHouseTemplateDoc t;
    // The dialog is given a template's house and document here, so it must not count on a house
    // document.
    CJustifyDiag dlg;
    dlg.m_pData = &t.m_house;
    dlg.m_pDoc = &t;
    ASSERT_TRUE(dlg.Create());
    static_cast<dv::CButton*>(dlg.GetDlgItem(1830))->Click();
    dlg.SetDlgItemText(1832, "heat pump");
    // Leaving the field is sent as a notice by hand; it stores the text and the flag without
    // waiting for OK.
    dlg.OnChildNotify(dlg.GetDlgItem(1832), dv::EN_KILLFOCUS);
    EXPECT_EQ(t.m_house.m_note1, "heat pump");
    EXPECT_EQ(t.m_house.m_noteSplitFlag, 1);
    EXPECT_EQ(t.m_house.m_note2, "") << "the string is composed only by OK";
    EXPECT_FALSE(t.IsModified());
}

// ---- page 2

TEST_F(Page2, StoreysSetEveryNaturalAirHeight) {
    // A storey adds 1.25 m to the 3 m of the first: key 3 gives 3 + 2 x 1.25 = 5.5. Key 6 has the
    // height of key 2. In feet the height is multiplied by 3.281, so 5.5 becomes 18.0455.
    struct Case {
        int key;
        int units;
        float height;
    } cases[] = {{1, 0, 3.0f}, {2, 0, 4.25f}, {3, 0, 5.5f}, {4, 0, 6.75f}, {5, 0, 8.0f}, {6, 0, 4.25f}, {3, 1, 18.0455f}};
    for (const Case& c : cases)
        EXPECT_NEAR(CHousePage2::StoreysHeight(c.key, c.units == 0), c.height, 1e-4) << c.key << " " << c.units;
    doc.m_unitSystem = 1;
    openSheet(CreateHouseSheetFor(&doc));
    auto& p = page<CHousePage2>(1);
    p.m_storeys.SelectFromUser(2);  // key 3
    EXPECT_EQ(house->m_storeys, 3);
    // The natural air data is a component of its own, yet the choice on this page sets its height
    // at once, in the document's unit.
    EXPECT_NEAR(doc.GetNatAirHeight(), 18.0455f, 1e-3);
    EXPECT_TRUE(doc.IsModified());
}

// The standard's modes show the year of the year-built category; the
// record takes the year (category 1) with the user's first change.
TEST_F(Page2, StandardModeTurnsTheYearCategoryIntoAYearWithTheUsersChange) {
    house->m_yearBuiltCategory = 5;
    house->m_yearBuilt = 0;
    doc.m_programMode = 1;
    openSheet(CreateHouseSheetFor(&doc));
    auto& p = page<CHousePage2>(1);
    // In this mode the page shows category 5 as the year 1944 and locks the category list.
    EXPECT_EQ(p.m_yearEdit.GetValue(), 1944.0f);
    EXPECT_FALSE(p.m_yearCat.IsWindowEnabled());
    EXPECT_EQ(house->m_yearBuiltCategory, 5) << "shown, the page changed the record";
    EXPECT_FALSE(doc.IsModified());
    // Any box of the page will do; the click is there to count as the user's change, so that Apply
    // saves the year too.
    static_cast<dv::CButton*>(p.GetDlgItem(CHousePage2::IDC_FOOTFLAG))->Click();
    view->Apply();
    EXPECT_EQ(house->m_yearBuiltCategory, 1);
    EXPECT_EQ(house->m_yearBuilt, 1944);
    EXPECT_TRUE(doc.IsModified());

    // In mode 0 the category stays as it is and can be chosen.
    house->m_yearBuiltCategory = 5;
    doc.m_programMode = 0;
    doc.SetModifiedFlag(false);
    openSheet(CreateHouseSheetFor(&doc));
    auto& q = page<CHousePage2>(1);
    EXPECT_TRUE(q.m_yearCat.IsWindowEnabled());
    EXPECT_EQ(q.m_yearCat.GetSelectedKeyInt(), 5);
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(Page2, ASingleFoundationHouseTypeDropsOnlyTheAttachmentsKeyed999) {
    house->m_houseType = 11;
    CFoundationData* f = nullptr;
    for (int i = 0; i < doc.GetObjectList().GetSize(); ++i)
        if (auto* d = doc.GetObjectList().GetAt(i)->GetDataAs<CFoundationData>()) f = d;
    ASSERT_NE(f, nullptr);
    // Two sections with key 999 stand around one with key 5, so removing during the walk must
    // neither skip the last nor take the middle one.
    for (int key : {999, 5, 999}) {
        auto* s = new CFndAttSection;
        s->m_key = key;
        f->attachedSections.AddTail(s);
    }
    openSheet(CreateHouseSheetFor(&doc));
    auto& p = page<CHousePage2>(1);
    // The type changes from 11 to 1, and this change is what drops the sections.
    p.m_type.SelectFromUser(0);  // single detached
    EXPECT_EQ(house->m_houseType, 1);
    ASSERT_EQ(f->attachedSections.GetCount(), 1);
    EXPECT_EQ(f->attachedSections.FindByKey(5)->m_key, 5);
}

TEST_F(Page2, ColourPresetFillsTheLockedAbsorptivityWhichIsSaved) {
    // The colours are the calculation's own list: its texts loaded, as the
    // program boots the calculation at its start.
    qor::FILNAM.HOMEDIR = rt::to_stored_path(RUVOVAR_TEST_DATA);
    // The calculation's seventh path leads to the test's own folder, so what it writes there goes
    // away with the test.
    qor::FILNAM.HFILES(7) = rt::to_stored_path(dir.string());
    rt::int32 st = -1;
    qor::BOOTIT(st);
    ASSERT_NE(st, 0);
    openSheet(CreateHouseSheetFor(&doc));
    auto& p = page<CHousePage2>(1);
    // The expected value is taken from the list itself, so the test holds whatever the
    // calculation's colour table contains.
    const float preset = p.m_wallCol.GetValue(1);
    ASSERT_GT(preset, 0.0f);
    p.m_wallCol.SelectFromUser(1);
    EXPECT_FALSE(p.m_wallAbsEdit.IsWindowEnabled());
    EXPECT_NEAR(p.m_wallAbsEdit.GetValue(), preset, 1e-6);
    view->Apply();
    // The record keeps the key of the chosen colour and not its position in the list.
    EXPECT_EQ(std::to_string(house->m_wallColour), p.m_wallCol.Keys()[1]);
    // Despite its name, this field holds the wall's absorptivity.
    EXPECT_NEAR(house->m_insulationA, preset, 1e-6);
    // The first item is the one for a value of the user's own, so it unlocks the edit.
    p.m_wallCol.SelectFromUser(0);
    EXPECT_TRUE(p.m_wallAbsEdit.IsWindowEnabled());
    // Booting changed the calculation's global services; they are put back so that later tests
    // start without them.
    qor::reset_services();
}

TEST_F(Page2, MenuOptionsShowTheSingleHouseButKeepTheStoredFlag) {
    house->m_multiUnit = 1;
    // The page looks for this file in the program folder; a single letter is enough as content.
    std::ofstream((dir / "program" / "menuopt.esp").string()) << "x";
    openSheet(CreateHouseSheetFor(&doc));
    auto& p = page<CHousePage2>(1);
    EXPECT_EQ(p.m_multi, 0);
    EXPECT_FALSE(p.GetDlgItem(CHousePage2::IDC_MULTI)->IsWindowEnabled());
    view->Apply();
    EXPECT_EQ(house->m_multiUnit, 1) << "a flag the page does not let the user edit stays";
}

TEST_F(Page2, MultiUnitSwitchRelabelsTheHouseAndPicksTheFirstMultiUnitType) {
    // With this file in the program folder the multi-unit box can be used.
    std::ofstream((dir / "program" / "murbs.beta").string()) << "x";
    openSheet(CreateHouseSheetFor(&doc));
    auto& p = page<CHousePage2>(1);
    ASSERT_TRUE(p.GetDlgItem(CHousePage2::IDC_MULTI)->IsWindowEnabled());
    static_cast<dv::CButton*>(p.GetDlgItem(CHousePage2::IDC_MULTI))->Click();
    EXPECT_EQ(house->m_multiUnit, 1);
    // The switch changes the type list as well: its first item is now type 9, which the record
    // takes at once, and the first object is renamed to match.
    EXPECT_EQ(house->m_houseType, 9);
    EXPECT_EQ(p.m_type.GetCurSel(), 0);
    EXPECT_EQ(doc.GetObjectList().GetAt(0)->m_name, std::string(DocString(7114)));
}

// ---- page 3

TEST_F(Page3, ADirectoryPathIsReadByTheCoreAndListsItsStations) {
    fillDirectory();
    // (The file only has to be there: the core reading it is the recorder.)
    std::ofstream((dir / "WTH910.Dir").string()) << "x";
    doc.m_weatherPath = (dir / "WTH910.Dir").string();
    house->m_defaultRegion = 3;
    // Station 4 is Toronto, in region 3 set above.
    house->m_defaultCity = 4;
    openSheet(CreateHouseSheetFor(&doc));
    auto& p = page<CHousePage3>(2);
    ASSERT_FALSE(directories.empty());
    // The core is given the stored form of the file's name.
    EXPECT_EQ(directories.back(), rt::to_stored_path((dir / "WTH910.Dir").string()));
    EXPECT_EQ(p.m_region.GetCount(), 3);
    EXPECT_EQ(p.m_region.GetSelectedKeyInt(), 3);
    ASSERT_EQ(p.m_location.GetCount(), 3);
    EXPECT_EQ(p.m_location.GetLBText(0), "Ottawa Intl.");
    EXPECT_EQ(p.m_location.GetLBText(2), "Sault Ste. Marie");
    // The keys are the stations' numbers in the whole directory and not positions in this shorter
    // list: position 2 is station 5, which is what the record gets below.
    EXPECT_EQ(p.m_location.Keys(), (std::vector<std::string>{"2", "4", "5"}));
    p.m_location.SelectFromUser(2);
    EXPECT_EQ(house->m_defaultCity, 5);
    EXPECT_EQ(house->m_defaultRegion, 3);
}

// A library or a directory file that cannot be read: nothing listed (the
// core's directory of another file neither), the stored choices kept after
// Apply, the message shown once, and a missing directory never handed to
// the core.
TEST_F(Page3, AnUnreadableSourceKeepsTheStoredChoices) {
    for (const char* name : {"missing.wea", "missing.Dir"}) {
        SCOPED_TRACE(name);
        // The memory holds a good directory, so a page that listed it in spite of the unreadable
        // file would show three regions instead of none.
        fillDirectory();
        directories.clear();
        const std::size_t before = shown().size();
        doc.m_weatherPath = (dir / name).string();
        house->m_defaultRegion = 7;
        house->m_defaultCity = 12;
        openSheet(CreateHouseSheetFor(&doc));
        auto& p = page<CHousePage3>(2);
        EXPECT_EQ(p.m_region.GetCount(), 0);
        EXPECT_EQ(p.m_location.GetCount(), 0);
        view->Apply();
        // A second Apply, to show that the empty lists do not overwrite the choices later either
        // and that the message is not repeated.
        view->Apply();
        EXPECT_EQ(house->m_defaultRegion, 7);
        EXPECT_EQ(house->m_defaultCity, 12);
        EXPECT_TRUE(directories.empty());
        // Counts the messages that begin with this text, since the rest of a message may differ
        // with the file.
        int said = 0;
        for (std::size_t i = before; i < shown().size(); ++i)
            said += shown()[i].rfind(std::string(DocString(2869)), 0) == 0;
        EXPECT_EQ(said, 1);
    }
}

TEST_F(Page3, ALibraryListsItsRegionsAndTheLocationsByPosition) {
    CWeatherDoc w;
    const int on = w.FindOrAddRegion("Ontario"), qc = w.FindOrAddRegion("Quebec");
    w.AddCity("Ottawa", w.m_regionIds.GetAt(on));
    w.AddCity("Montreal", w.m_regionIds.GetAt(qc));
    w.AddCity("Toronto", w.m_regionIds.GetAt(on));
    const std::string path = (dir / "lib.wea").string();
    ASSERT_TRUE(w.OnSaveDocument(path));
    doc.m_weatherPath = path;
    // In a library the region is stored by its id, while the location is stored by its position
    // among all cities.
    house->m_defaultRegion = static_cast<int>(w.m_regionIds.GetAt(on));
    house->m_defaultCity = 2;
    openSheet(CreateHouseSheetFor(&doc));
    auto& p = page<CHousePage3>(2);
    // Ottawa, Montreal and Toronto are at 0, 1 and 2; with Montreal belonging to Quebec, Ontario
    // lists 0 and 2.
    EXPECT_EQ(p.m_location.Keys(), (std::vector<std::string>{"0", "2"}));
    EXPECT_EQ(p.m_location.GetSelectedText(), "Toronto");
}

// ---- page 4

TEST_F(Page4, RatesAreListedNewestFirstAndYearlyModeSavesAllSixty) {
    CFuelCostDoc lib;
    lib.OnNewDocument();
    // A new document may bring rates and defaults of its own; both are emptied so the lists hold
    // just the four rates added here.
    lib.rates.RemoveAll();
    lib.defaultRateIds.SetSize(0);
    lib.AddRate("A", 0, 11);
    lib.AddRate("B", 0, 12);
    lib.AddRate("G", 1, 21);
    lib.AddRate("C", 0, 13);
    const std::string path = (dir / "rates.flc").string();
    ASSERT_TRUE(lib.OnSaveDocument(path));
    doc.m_fuelCostPath = path;
    house->m_monthlyRates = 1;
    // The 60 ids are twelve months of five fuels, so index 5 is the second month's first fuel.
    house->m_rateIds.SetAt(5, 12);  // February electricity: B
    openSheet(CreateHouseSheetFor(&doc));
    auto& p = page<CHousePage4>(3);
    for (int m = 0; m < 12; ++m)
        EXPECT_EQ(p.m_rates[5 * m].Keys(), (std::vector<std::string>{"13", "12", "11"})) << m;
    EXPECT_EQ(p.m_rates[5].GetSelectedText(), "B");
    // In yearly mode the first month's lists serve the whole year, and the lists of the other
    // months are hidden.
    static_cast<dv::CButton*>(p.GetDlgItem(CHousePage4::IDC_YEARLY))->Click();
    EXPECT_FALSE(p.m_rates[5].IsWindowVisible());
    EXPECT_TRUE(p.m_rates[0].IsWindowVisible());
    EXPECT_EQ(p.GetDlgItemText(CHousePage4::IDC_FIRST_LABEL), "Yearly");
    p.m_rates[0].SelectFromUser(2);  // A
    EXPECT_EQ(house->m_monthlyRates, 0);
    EXPECT_EQ(house->GetRateId(0), 11u);
    EXPECT_EQ(house->GetRateId(5), 12u) << "hidden lists are saved too";
    EXPECT_EQ(house->GetRateId(6), 0u) << "no stored rate and no library default: no selection";
}

TEST_F(Page4, AnUnreadableLibraryKeepsEverySavedRate) {
    doc.m_fuelCostPath = (dir / "missing.flc").string();
    // The ids are all different, so one that is lost or moved to another place would show.
    for (int i = 0; i < 60; ++i) house->m_rateIds.SetAt(i, static_cast<std::uint32_t>(100 + i));
    openSheet(CreateHouseSheetFor(&doc));
    auto& p = page<CHousePage4>(3);
    // A change by the user, so that Apply has a reason to save the page whose lists could not be
    // filled.
    static_cast<dv::CButton*>(p.GetDlgItem(CHousePage4::IDC_OPTION))->Click();
    view->Apply();
    for (int i = 0; i < 60; ++i) EXPECT_EQ(house->GetRateId(i), static_cast<std::uint32_t>(100 + i)) << i;
    EXPECT_EQ(house->m_fuelCostSelector, 0);
}

// ---- page 5

TEST_F(Page5, ModesWriteTheCoreWordsAndASaveReadsThemBack) {
    struct Case {
        unsigned button;
        int word, sub, mode;
    } cases[] = {{CHousePage5::IDC_MODE5, 2, 1, 5}, {CHousePage5::IDC_MODE2, 2, 2, 2}, {CHousePage5::IDC_MODE3, 4, 2, 3},
                 {CHousePage5::IDC_MODE0, 1, 2, 0}};
    // Keeps the standard's warning away, so no dialog interrupts the clicks.
    editor_env().getWarningFlag = [] { return 0; };
    openSheet(CreateHouseSheetFor(&doc));
    auto& p = page<CHousePage5>(4);
    for (const Case& c : cases) {
        static_cast<dv::CButton*>(p.GetDlgItem(c.button))->Click();
        // A click writes two words into the calculation's data before Apply. Modes 5 and 2 have
        // the same first word, 2, and differ by the second, 1 or 2, so both are needed to tell a
        // mode.
        EXPECT_EQ(qor::RAWDAT.GENDES(87), c.word) << c.mode;
        EXPECT_EQ(qor::RAWDAT.GENDES(166), c.sub) << c.mode;
        view->Apply();
        EXPECT_EQ(doc.m_programMode, c.mode);
        // The core is booted again with the mode just saved.
        EXPECT_EQ(booted.back(), c.mode);
    }
}

TEST_F(Page5, TheStandardsWarningAsksOnceAndItsBoxStopsIt) {
    int flag = 1;
    // The flag is held by reference, so the test sees what the dialog writes and can set it again
    // for the second part.
    editor_env().getWarningFlag = [&] { return flag; };
    editor_env().setWarningFlag = [&](int v) { flag = v; };
    openSheet(CreateHouseSheetFor(&doc));
    auto& p = page<CHousePage5>(4);
    host.h.modal_scripts.push_back([](dv::CDialog& d) {
        EXPECT_EQ(d.GetTemplateID(), 674u);
        // Ticks the box that stops the warning; the OK that follows sets the flag to 0.
        static_cast<dv::CButton*>(d.GetDlgItem(1008))->Click();
        d.OnOK();
        return d.GetResult();
    });
    static_cast<dv::CButton*>(p.GetDlgItem(CHousePage5::IDC_MODE1))->Click();
    EXPECT_EQ(host.h.modal_runs, 1);
    EXPECT_EQ(host.boxes.h.beeps, 1);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(doc.m_programMode, 1);
    static_cast<dv::CButton*>(p.GetDlgItem(CHousePage5::IDC_MODE4))->Click();
    // Still one run: with the flag at 0 the second of the standard's modes asks nothing.
    EXPECT_EQ(host.h.modal_runs, 1);
    // Cancelled: the mode goes back.
    flag = 1;
    // Gives the cancelled change a known mode to go back to, one that asks no question itself.
    static_cast<dv::CButton*>(p.GetDlgItem(CHousePage5::IDC_MODE0))->Click();
    host.h.modal_scripts.push_back([](dv::CDialog&) { return int(dv::IDCANCEL); });
    static_cast<dv::CButton*>(p.GetDlgItem(CHousePage5::IDC_MODE4))->Click();
    EXPECT_EQ(doc.m_programMode, 0);
    EXPECT_EQ(p.IsDlgButtonChecked(CHousePage5::IDC_MODE0), 1);
}

TEST_F(Page5, UnitSwitchConvertsEveryComponentOnce) {
    CNatAirData* nat = doc.GetNatAirData();
    ASSERT_NE(nat, nullptr);
    house->m_length64 = 10.0f;
    house->m_insulationA = 0.26f;  // the wall's solar absorptivity
    openSheet(CreateHouseSheetFor(&doc));
    auto& p = page<CHousePage5>(4);
    auto click = [&](unsigned id) { static_cast<dv::CButton*>(p.GetDlgItem(id))->Click(); };
    click(CHousePage5::IDC_IMPERIAL);
    EXPECT_EQ(doc.m_unitSystem, 1);
    EXPECT_NEAR(house->m_length64, 32.808f, 0.01f);
    EXPECT_FLOAT_EQ(house->m_insulationA, 0.26f) << "an absorptivity has no unit";
    // The button is already selected. Were the record converted again, 32.808 would become about
    // 107.6.
    click(CHousePage5::IDC_IMPERIAL);
    EXPECT_NEAR(house->m_length64, 32.808f, 0.01f) << "the selected button converts nothing";
    click(CHousePage5::IDC_METRIC);
    EXPECT_NEAR(house->m_length64, 10.0f, 0.01f);
    EXPECT_EQ(doc.m_unitSystem, 0);
}

// ---- page 6

TEST_F(Page6, APresetFillsTheLockedEditAndApplyStoresValueAndKey) {
    house->m_code61 = 42;  // not in the list: the first item
    openSheet(CreateHouseSheetFor(&doc));
    auto& p = page<CHousePage6>(5);
    EXPECT_EQ(p.m_preset.GetCurSel(), 0);
    // Class 3 fills the rate the calculation takes for it.
    p.m_preset.SelectFromUser(2);
    EXPECT_FALSE(p.m_edit.IsWindowEnabled());
    EXPECT_NEAR(p.m_edit.GetValue(), 0.55f, 1e-6);
    EXPECT_EQ(house->m_code61, 3);
    view->Apply();
    EXPECT_NEAR(house->m_value62, 0.55f, 1e-6);
    // Position 4 is class 5, where the user types the rate, so the edit is unlocked.
    p.m_preset.SelectFromUser(4);
    EXPECT_TRUE(p.m_edit.IsWindowEnabled());
    p.m_edit.SetWindowText("2.5");
    EXPECT_NEAR(house->m_value62, 0.55f, 1e-6) << "typing alone does not reach the record";
    // Apply moves the typed rate into the record, where until now the 0.55 of the earlier class
    // stood.
    view->Apply();
    EXPECT_NEAR(house->m_value62, 2.5f, 1e-6);
    EXPECT_EQ(house->m_code61, 5);
}

// ---- a house template's sheet

TEST_F(Sheet, TemplatePagesEditTheTemplateAndConvertItsRecords) {
    CHouseTemplateDoc t;
    t.m_pSelectedData = &t.m_house;
    t.m_house.m_length64 = 10.0f;
    t.m_wall.m_height = 2.5f;
    // The sheet is put on the template instead of the fixture's house document.
    openSheet(CreateHouseSheetFor(&t), &t);
    auto& p2 = page<CHousePage2>(1);
    p2.m_storeys.SelectFromUser(2);
    EXPECT_EQ(t.m_house.m_storeys, 3);
    EXPECT_TRUE(t.IsModified());
    // A template's sheet has three tabs, so house page 5 is at index 2 here and not at 4.
    auto& p5 = page<CHousePage5>(2);
    // A template has no program mode to choose, so no mode is selected.
    EXPECT_EQ(p5.m_mode, -1);
    static_cast<dv::CButton*>(p5.GetDlgItem(CHousePage5::IDC_IMPERIAL))->Click();
    EXPECT_EQ(t.m_unitSystem, 1);
    EXPECT_NEAR(t.m_house.m_length64, 32.808f, 0.01f);
    // The switch converts the template's other records along with its house: 2.5 m becomes 8.2021
    // ft.
    EXPECT_NEAR(t.m_wall.m_height, 8.2021f, 0.01f);
    view.reset();  // the sheet goes before its template
}

// A duplex (type 3) shows the storeys it can have (3 for a stored 1); the
// record takes them, and the house is marked, once the user changes the page.
TEST_F(Page2, ForcedStoreysOfARowHouseAreSavedWithTheUsersChange) {
    house->m_houseType = 3;
    house->m_storeys = 1;
    openSheet(CreateHouseSheetFor(&doc));
    auto& p = page<CHousePage2>(1);
    EXPECT_EQ(p.m_storeys.GetSelectedKeyInt(), 3);
    for (const char* gone : {"1", "2", "5"})
        EXPECT_EQ(std::count(p.m_storeys.Keys().begin(), p.m_storeys.Keys().end(), gone), 0) << gone;
    // Nothing was changed by the user yet, so this Apply must leave the stored 1.
    view->Apply();
    EXPECT_EQ(house->m_storeys, 1);
    EXPECT_FALSE(doc.IsModified());
    // A change elsewhere on the page is enough to save the storeys that are shown.
    static_cast<dv::CButton*>(p.GetDlgItem(CHousePage2::IDC_ROOFFLAG))->Click();
    view->Apply();
    EXPECT_EQ(house->m_storeys, 3);
    EXPECT_TRUE(doc.IsModified());
}

// The house type list names each code as the calculation takes it: a stored
// row house end unit (6, as the wizard stores it) shows as one, and the
// user's "Row house, middle unit" and "Duplex" store 8 and 3.
TEST_F(Page2, TheHouseTypeListNamesTheCalculationsCodes) {
    house->m_houseType = 6;
    openSheet(CreateHouseSheetFor(&doc));
    auto& p = page<CHousePage2>(1);
    ASSERT_GE(p.m_type.GetCurSel(), 0);
    EXPECT_EQ(p.m_type.GetLBText(p.m_type.GetCurSel()), "Row house, end unit");
    const struct {
        const char* name;
        int code;
    } picks[] = {{"Row house, middle unit", 8}, {"Mobile home", 7}, {"Duplex", 3}, {"Row house, end unit", 6}};
    for (const auto& c : picks) {
        // The item is found by its name, so the test ties name to code without resting on the
        // order of the list.
        const int at = p.m_type.FindStringExact(c.name);
        ASSERT_GE(at, 0) << c.name;
        p.m_type.SelectFromUser(at);
        EXPECT_EQ(house->m_houseType, c.code) << c.name;
    }
}
