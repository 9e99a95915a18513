// The systems sheets: which pages they carry and when, what they write into
// the house's records and the records they keep in step, and that opening
// and leaving them changes nothing.
#include "test_common.h"

#include <cmath>

#include "docview/resources.h"
#include "editors/rudad_credits.h"
#include "model/heatcool_data.h"
#include "systems_test.h"

using namespace systest;

namespace {
// These fixtures carry the sheets' names without the leading C: HeatCoolSheet is the test suite,
// CHeatCoolSheet the sheet it opens.
class HeatCoolSheet : public SystemsTest {};
class HotWaterSheet : public SystemsTest {};
class BaseloadSheet : public SystemsTest {};
class GenerationSheet : public SystemsTest {};

// Lists the dialog template of each page in tab order, so one comparison checks which pages there
// are and how they are ordered. Furnace and boiler share template 236, so telling them apart takes
// the page pointers or the caption.
std::vector<unsigned> templates(app::CPropSheetView& v) {
    std::vector<unsigned> t;
    for (int i = 0; i < v.GetPageCount(); ++i) t.push_back(v.m_sheet.GetPage(i)->GetTemplateID());
    return t;
}
}  // namespace

// ---- heating and cooling

TEST_F(HeatCoolSheet, FurnaceOpensWithItsPagesAndTheChoicesRebuildThem) {
    auto* hc = record<CHeatCoolData>(11);
    ASSERT_NE(hc, nullptr);
    hc->systemKind = 2;
    hc->heatPumpKind = 0;
    auto& s = open<CHeatCoolSheet>(hc);
    // Templates 234, 240 and 427 stand in front in each list of this test. The page of the heating
    // system, here 236, comes after them.
    EXPECT_EQ(templates(s), (std::vector<unsigned>{234, 240, 427, 236}));
    EXPECT_EQ(s.m_sheet.GetPage(3), s.m_pFurnace);
    auto& p1 = page<CHeatCoolPage1>(0);
    EXPECT_FALSE(p1.GetDlgItem(CHeatCoolPage1::IDC_FUELCELL)->IsWindowVisible()) << "no fuel cell without menu options";

    // Choosing another system replaces its page at once, without Apply. p1 stays usable throughout
    // because the first page is not rebuilt.
    click(p1, 1290);  // boiler
    EXPECT_EQ(s.m_pFurnace, nullptr);
    ASSERT_NE(s.m_pBoiler, nullptr);
    EXPECT_EQ(templates(s), (std::vector<unsigned>{234, 240, 427, 236}));
    EXPECT_EQ(s.m_sheet.GetPage(3)->GetCaption(), std::string(dv::load_string(2827)));
    EXPECT_TRUE(doc.IsModified());

    click(p1, CHeatCoolPage1::IDC_FIREPLACES);
    click(p1, CHeatCoolPage1::IDC_DUCTS);
    click(p1, CHeatCoolPage1::IDC_RADIANT);
    // Pages added while the sheet is open go to the end in the order of the clicks: 239 for
    // fireplaces, 630 for ducts, 276 for radiant heating.
    EXPECT_EQ(templates(s), (std::vector<unsigned>{234, 240, 427, 236, 239, 630, 276}));
    click(p1, 1288);  // baseboards: the boiler page goes, the baseboard page comes last
    EXPECT_EQ(templates(s), (std::vector<unsigned>{234, 240, 427, 239, 630, 276, 235}));

    view->Apply();
    EXPECT_EQ(hc->systemKind, 1);
    EXPECT_EQ(hc->extraFlues, 1);
    EXPECT_EQ(hc->radiantHeating, 1);
    EXPECT_EQ(hc->reservedFlag, 0) << "the duct-sections flag is always stored clear";
    view.reset();
    auto& again = open<CHeatCoolSheet>(hc);
    EXPECT_EQ(page<CHeatCoolPage1>(0).IsDlgButtonChecked(CHeatCoolPage1::IDC_DUCTS), 0);
    EXPECT_EQ(again.m_pDucts, nullptr);
    // On reopening, the pages are built from the record, and the heating page 235 stands before
    // the optional ones again, not last as it did after the click. The duct page 630 is missing
    // because its flag was stored clear.
    EXPECT_EQ(templates(again), (std::vector<unsigned>{234, 240, 427, 235, 239, 276}));
}

TEST_F(HeatCoolSheet, OpeningEveryPageAndLeavingChangesNothing) {
    auto* hc = record<CHeatCoolData>(11);
    hc->systemKind = 4;
    hc->heatPumpKind = 2;
    // Three fixed pages, the combination, the heat pump and the four options set here make the 9
    // pages expected below.
    hc->radiantHeating = hc->extraFlues = hc->supplementary1Present = hc->supplementary2Present = 1;
    // A copy is needed: hc points at the live record, so comparing it with itself would not show a
    // change.
    const CHeatCoolData before = *hc;
    auto* hw = record<CHotWaterData>(12);
    hw->energySource[0] = 13;
    auto& s = open<CHeatCoolSheet>(hc);
    ASSERT_EQ(s.GetPageCount(), 9);
    for (int i = 0; i < s.GetPageCount(); ++i) ASSERT_TRUE(s.SetActivePage(i)) << i;
    // Going back to the first page makes the last one be left as well, so whatever a page writes
    // on leaving has happened before the checks.
    s.SetActivePage(0);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(host.boxes.h.shown.empty());
    EXPECT_EQ(hc->efficiency, before.efficiency);
    EXPECT_EQ(hc->heatPumpEfficiency, before.heatPumpEfficiency);
}

TEST_F(HeatCoolSheet, CombinationNeedsHotWaterAndMovesItsFuelCode) {
    auto* hc = record<CHeatCoolData>(11);
    hc->systemKind = 2;
    auto* hw = record<CHotWaterData>(12);
    ASSERT_NE(hw, nullptr);
    hw->energySource[0] = 2;
    // Without a hot water component the choice is refused with 6802.
    for (int i = 0; i < doc.GetObjectList().GetSize(); ++i)
        if (doc.GetObjectList().GetAt(i)->m_type == 12) doc.GetObjectList().GetAt(i)->MarkDeleted();
    auto& s = open<CHeatCoolSheet>(hc);
    auto& p1 = page<CHeatCoolPage1>(0);
    // The answer is queued before the click because the message box is answered while the click is
    // still running.
    host.boxes.h.answers = {host::IDOK};
    click(p1, CHeatCoolPage1::IDC_COMBO);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0], std::string(dv::load_string(6802)));
    EXPECT_EQ(p1.IsDlgButtonChecked(1289), 1) << "the furnace stays chosen";
    EXPECT_EQ(s.m_pCombination, nullptr);
    EXPECT_NE(s.m_pFurnace, nullptr);
    view.reset();

    // MarkDeleted only flagged the object and left it in the list, so clearing the flag brings the
    // hot water record back and hw still points to it.
    for (int i = 0; i < doc.GetObjectList().GetSize(); ++i) doc.GetObjectList().GetAt(i)->m_deleted = 0;
    auto& s2 = open<CHeatCoolSheet>(hc);
    auto& q1 = page<CHeatCoolPage1>(0);
    // With a hot water record present the choice becomes a question. No leaves the code and the
    // pages alone, Yes changes both.
    host.boxes.h.answers = {host::IDNO};
    click(q1, CHeatCoolPage1::IDC_COMBO);
    EXPECT_EQ(hw->energySource[0], 2) << "declined: nothing changes";
    EXPECT_EQ(s2.m_pCombination, nullptr);
    host.boxes.h.answers = {host::IDYES};
    click(q1, CHeatCoolPage1::IDC_COMBO);
    EXPECT_EQ(hw->energySource[0], 12) << "raised by 10";
    ASSERT_NE(s2.m_pCombination, nullptr);
    EXPECT_EQ(s2.m_pCombination->GetCaption(), std::string(dv::load_string(2914)));
    // The two moves do not undo each other: 2 was raised by 10 to 12 and is now lowered by 11 to
    // 1. A test of the round trip must not expect the first code back.
    click(q1, 1289);  // back to the furnace: lowered by 11
    EXPECT_EQ(hw->energySource[0], 1);
}

TEST_F(HeatCoolSheet, CoolingChoicesSetTheMechanicalCoolingFlagAndWarnOfTheDefaultCapacity) {
    auto* hc = record<CHeatCoolData>(11);
    hc->heatPumpKind = 0;
    // With 1 the heat pump only heats, which is what makes the mechanical cooling flag drop to 0
    // further down.
    hc->heatPumpCooling = 1;
    hc->heatPumpCapacity = 7.0f;
    auto& s = open<CHeatCoolSheet>(hc);
    auto& p1 = page<CHeatCoolPage1>(0);
    // 1104 is the air conditioner, which sets the cooling flag and shows no message. 1101 is the
    // air-source heat pump.
    click(p1, 1104);
    EXPECT_EQ(s.m_mechanicalCooling, 1);
    EXPECT_NE(s.m_pAirConditioner, nullptr);
    EXPECT_TRUE(shown().empty());
    click(p1, 1101);
    EXPECT_EQ(s.m_mechanicalCooling, 0) << "a heat pump that only heats";
    EXPECT_EQ(s.m_coolingTypeChanged, 1);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0], std::string(dv::load_string(6803)));
    // The heat pump page resets its heating efficiency after a new choice.
    hc->heatPumpEfficiency = 2.7f;
    s.SetActivePage(s.GetPageIndex(s.m_pAirSource));
    EXPECT_FLOAT_EQ(s.m_pAirSource->m_hspf, 2.0f);
    EXPECT_EQ(s.m_coolingTypeChanged, 0);
    // The fan page's cooling controls follow the flag.
    s.SetActivePage(2);
    // The fan page is the third page, index 2. Its cooling control is locked because the heat pump
    // chosen last only heats and the flag is 0.
    EXPECT_FALSE(enabled(*s.m_sheet.GetPage(2), CHeatCoolPage9::IDC_COOLMODE));
}

TEST_F(HeatCoolSheet, FuelCellComesWithTheMenuOptionsOnly) {
    auto* hc = record<CHeatCoolData>(11);
    // Kind 5 is stored from the start, yet the page is missing until menu is set. The setting is
    // read when the sheet opens, so the view is closed and opened anew.
    hc->systemKind = 5;
    auto& s = open<CHeatCoolSheet>(hc);
    EXPECT_EQ(s.m_pFuelCell, nullptr);
    view.reset();
    menu = true;
    auto& s2 = open<CHeatCoolSheet>(hc);
    ASSERT_NE(s2.m_pFuelCell, nullptr);
    EXPECT_TRUE(page<CHeatCoolPage1>(0).GetDlgItem(CHeatCoolPage1::IDC_FUELCELL)->IsWindowVisible());
}

TEST_F(HeatCoolSheet, ModeOneCreditsFollowTheHeatingChoice) {
    doc.m_programMode = 1;
    auto* hc = record<CHeatCoolData>(11);
    hc->systemKind = 1;
    auto* bl = record<CBaseloadData>(8);
    ASSERT_NE(bl, nullptr);
    // Credit 0 with its 300 was given for the earlier heating system. Choosing the furnace, 1289,
    // must clear both the flag and the amount, and the record shows it before Apply.
    bl->creditFlags[0] = 1;
    bl->creditValues[0] = 300;
    open<CHeatCoolSheet>(hc);
    auto& p1 = page<CHeatCoolPage1>(0);
    // Two answers are queued, enough for a second box. The test checks the text of the first
    // message and not how many appear.
    host.boxes.h.answers = {host::IDOK, host::IDOK};
    click(p1, 1289);
    EXPECT_EQ(bl->creditFlags[0], 0);
    EXPECT_EQ(bl->creditValues[0], 0);
    ASSERT_FALSE(shown().empty());
    EXPECT_EQ(shown()[0], std::string(dv::load_string(3221)));
}

// ---- hot water

TEST_F(HotWaterSheet, TwoPagesSolarPageWithMenuOptionsAndNoChangeOnOpening) {
    auto* hw = record<CHotWaterData>(12);
    hw->energySource[0] = 2;
    auto& s = open<CHotWaterSheet>(hw);
    ASSERT_EQ(s.GetPageCount(), 2);
    EXPECT_EQ(s.m_sheet.GetPage(1)->GetCaption(), std::string(dv::load_string(2808)));
    s.SetActivePage(1);
    s.SetActivePage(0);
    EXPECT_FALSE(doc.IsModified());
    auto& second = *static_cast<CHotWaterPage*>(s.m_sheet.GetPage(1));
    // This refers to the live key list inside the page, so it must not be used after view.reset().
    const auto& keys = second.m_fuel.Keys();
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "6"), 0) << "the secondary system is never solar";
    // Without the menu options there is no solar page for the solar inputs
    // the calculation needs: the primary system does not offer solar.
    const auto& first = page<CHotWaterPage>(0).m_fuel.Keys();
    EXPECT_EQ(std::count(first.begin(), first.end(), "6"), 0) << "solar offered without its page";
    EXPECT_EQ(std::count(first.begin(), first.end(), "1"), 1);
    view.reset();
    // A house stored with a solar system shows it as it is.
    hw->energySource[0] = 6;
    open<CHotWaterSheet>(hw);
    // Key 6 is left out for a new choice but must be shown when the house already stores it.
    // Otherwise the list would fall back to another fuel, and Apply would write that over the 6.
    EXPECT_EQ(page<CHotWaterPage>(0).m_fuel.GetSelectedKeyInt(), 6);
    view->Apply();
    EXPECT_EQ(hw->energySource[0], 6);
    view.reset();
    hw->energySource[0] = 2;

    menu = true;
    auto& m = open<CHotWaterSheet>(hw);
    auto& p = page<CHotWaterPage>(0);
    pick(p.m_fuel, "6");
    ASSERT_NE(m.m_pSolar, nullptr);
    EXPECT_EQ(m.GetPageCount(), 3);
    // Picking the same fuel again runs the handler again, which must find the solar page there and
    // not add a fourth page.
    pick(p.m_fuel, "6");
    EXPECT_EQ(m.GetPageCount(), 3) << "added once";
    EXPECT_EQ(m.m_sheet.GetPage(0)->GetCaption(), std::string(dv::load_string(2610)));
    // Leaving solar takes the page away and clears its pointer, so m_pSolar can be tested for null
    // to see whether the page exists.
    pick(p.m_fuel, "1");
    EXPECT_EQ(m.m_pSolar, nullptr);
    EXPECT_EQ(m.GetPageCount(), 2);
}

TEST_F(HotWaterSheet, CombinationShowsItsFuelKeepsItsCodeAndIsDisabled) {
    auto* hw = record<CHotWaterData>(12);
    hw->energySource[0] = 13;
    open<CHotWaterSheet>(hw);
    auto& p = page<CHotWaterPage>(0);
    // Code 13 belongs to a combination and is not a key of this list, so the page shows key 5 and
    // locks it. Apply must leave the 13 in the record and not write the 5 that is shown.
    EXPECT_EQ(p.m_fuel.GetSelectedKeyInt(), 5);
    EXPECT_FALSE(enabled(p, CHotWaterPage::IDC_FUEL));
    EXPECT_FALSE(enabled(p, CHotWaterPage::IDC_VOLUME));
    EXPECT_TRUE(p.GetDlgItem(1595)->IsWindowVisible());
    view->Apply();
    EXPECT_EQ(hw->energySource[0], 13);
}

TEST_F(HotWaterSheet, DefaultsRequestsSendWoodVariantsAsFiveAndDoNotNest) {
    auto* hw = record<CHotWaterData>(12);
    hw->energySource[0] = 2;
    hw->tankType[0] = 2;
    std::vector<std::pair<int, int>> calls;  // (code, fuel sent)
    // The pointer stays null until the sheet is open, so the nested request below is first tried
    // during the pick.
    CHotWaterPage* pp = nullptr;
    editors::set_equipment_defaults_step([&](int f, rt::FArray<rt::int32, 16>& iv, rt::FArray<rt::real4, 16>& rv) {
        EXPECT_EQ(f, 1);
        calls.emplace_back(iv(1), iv(2));
        // A nested request (through a selection the request makes) returns at once.
        if (pp) pp->RequestEquipmentDefaults(3);
        // Code 9 asks for pilot and flue. Fuel 5 is answered with no pilot and a flue of 127,
        // another fuel with 17.7 and 76.2, so the page's fields reveal which fuel was sent.
        if (iv(1) == 9) rv(3) = iv(2) == 5 ? 0.0f : 17.7f, rv(4) = iv(2) == 5 ? 127.0f : 76.2f;
        // The answer to the fuel request changes the tank type and volume. The page has to select
        // these itself, and those selections must not send requests of their own.
        if (iv(1) == 2) iv(3) = 3, rv(1) = 151.4f;
    });
    open<CHotWaterSheet>(hw);
    auto& p = page<CHotWaterPage>(0);
    pp = &p;
    pick(p.m_fuel, "9");
    // calls is not cleared after opening, so the count of two also shows that opening the sheet
    // sent no request.
    ASSERT_EQ(calls.size(), 2u) << "the fuel request and the pilot and flue request, nothing nested";
    EXPECT_EQ(calls[0], std::make_pair(2, 5));
    EXPECT_EQ(calls[1], std::make_pair(9, 5));
    EXPECT_EQ(p.m_fuel.GetSelectedKeyInt(), 9) << "the variant is shown again";
    EXPECT_FALSE(enabled(p, CHotWaterPage::IDC_PILOT)) << "a zero pilot default";
    EXPECT_FLOAT_EQ(p.m_flueEdit.GetValue(), 127.0f);
    calls.clear();
    // Keys 8 and 9 are both sent as 5. The fuel sent has not changed, so the fuel request, code 2,
    // is left out this time.
    pick(p.m_fuel, "8");
    ASSERT_EQ(calls.size(), 1u) << "the same fuel as sent before: only the pilot and flue request";
    EXPECT_EQ(calls[0].first, 9);
}

TEST_F(HotWaterSheet, FuelCellBoxWorksWithoutAHeatingRecordAndBringsItsPage) {
    menu = true;
    auto* hw = record<CHotWaterData>(12);
    hw->energySource[0] = 2;
    // Type 11 is the heating record. With it marked deleted, the box has nowhere to store its
    // choice, and the page must cope with finding no record.
    for (int i = 0; i < doc.GetObjectList().GetSize(); ++i)
        if (doc.GetObjectList().GetAt(i)->m_type == 11) doc.GetObjectList().GetAt(i)->MarkDeleted();
    auto& s = open<CHotWaterSheet>(hw);
    auto& p = page<CHotWaterPage>(0);
    click(p, CHotWaterPage::IDC_FUELCELL);
    view->Apply();
    EXPECT_EQ(s.m_pFuelCell, nullptr) << "no heating record: no fuel-cell page, and no crash";
    view.reset();
    for (int i = 0; i < doc.GetObjectList().GetSize(); ++i) doc.GetObjectList().GetAt(i)->m_deleted = 0;
    auto* hc = record<CHeatCoolData>(11);
    hc->detailedPlantModel = 0;
    auto& s2 = open<CHotWaterSheet>(hw);
    auto& q = page<CHotWaterPage>(0);
    click(q, CHotWaterPage::IDC_FUELCELL);
    // The box writes the heating record at once: ticking stores 2 and unticking 0, and the
    // fuel-cell page comes and goes with it.
    EXPECT_EQ(hc->detailedPlantModel, 2);
    ASSERT_NE(s2.m_pFuelCell, nullptr);
    click(q, CHotWaterPage::IDC_FUELCELL);
    EXPECT_EQ(hc->detailedPlantModel, 0);
    EXPECT_EQ(s2.m_pFuelCell, nullptr);
}

TEST_F(HotWaterSheet, SolarModelOptionDecidesWhatTheSystemPagesOffer) {
    menu = true;
    auto* hw = record<CHotWaterData>(12);
    // The values stored here are chosen to clash with what a solar house offers: volume preset 7
    // for the first system and oil, 3, for the second. The page has to show a replacement without
    // writing it to the record.
    hw->energySource[0] = 6;
    hw->tankType[0] = 2;
    hw->systemCode3[0] = 7;
    hw->pilotEnergy[0] = 17.7f;
    hw->flueDiameter[0] = 76.2f;
    hw->energySource[1] = 3;
    hw->tankType[1] = 2;
    hw->auxCode3 = 1;
    std::vector<std::pair<int, int>> requests;  // (code, fuel sent)
    // This callback notes the requests and answers none of them, so the values come back as they
    // were sent.
    editors::set_equipment_defaults_step([&](int, rt::FArray<rt::int32, 16>& iv, rt::FArray<rt::real4, 16>&) {
        requests.emplace_back(iv(1), iv(2));
    });
    auto visible = [](dv::CWnd& p, unsigned id) { return p.GetDlgItem(id)->IsWindowVisible(); };
    // The controls a solar system's primary page hides in both model options.
    const unsigned hiddenWithSolar[] = {1086, 1169, 1908, 1087, 1907, 1210, 1910, 1909,
                                        1209, 1211, 1358, 1200, 1008, 1199, 1196};
    using Keys = std::vector<std::string>;

    auto& s = open<CHotWaterSheet>(hw);
    ASSERT_NE(s.m_pSolar, nullptr);
    auto& primary = page<CHotWaterPage>(0);
    // First option: the collector model decides the tank; only fuel and tank type are asked.
    for (unsigned id : hiddenWithSolar) EXPECT_FALSE(visible(primary, id)) << id;
    EXPECT_TRUE(enabled(primary, CHotWaterPage::IDC_FUEL));
    EXPECT_TRUE(enabled(primary, CHotWaterPage::IDC_TANK));
    for (unsigned id : {1085u, 1206u, 1207u, 1011u}) EXPECT_FALSE(enabled(primary, id)) << id;
    // A reference, not a copy: it follows the list as it is rebuilt. The same name is therefore
    // read again near the end, when key 7 must be back.
    const Keys& volumes = primary.m_volPreset.Keys();
    EXPECT_EQ(std::count(volumes.begin(), volumes.end(), "7"), 0);
    auto& secondary = page<CHotWaterPage>(1);
    EXPECT_EQ(secondary.m_fuel.Keys(), (Keys{"1", "2"})) << "the back-up burns electricity or gas";
    EXPECT_EQ(secondary.m_fuel.GetSelectedKeyInt(), 1) << "oil is not offered: electricity instead";
    for (unsigned id : {1084u, 1086u, 1085u, 1087u, 1169u, 1207u, 1209u}) EXPECT_FALSE(enabled(secondary, id)) << id;
    EXPECT_TRUE(enabled(secondary, CHotWaterPage::IDC_FLUE)) << "fuel key 1";
    EXPECT_FALSE(doc.IsModified()) << "opening and looking changes nothing";

    // Second option: the page sizes an electric back-up tank.
    s.SetActivePage(s.GetPageIndex(s.m_pSolar));
    // Control 1001 is the second option and stores 0 in auxCode3 at once, while the first option
    // stores 1.
    click(*s.m_pSolar, 1001);
    EXPECT_EQ(hw->auxCode3, 0);
    // Cleared so that the first entry is the request made when the primary page is shown again.
    requests.clear();
    // page() also makes the page active. The option was changed on the solar page, and the system
    // pages take it up when they are shown.
    page<CHotWaterPage>(0);
    for (unsigned id : hiddenWithSolar) EXPECT_FALSE(visible(primary, id)) << id;
    EXPECT_EQ(primary.m_tank.Keys(), (Keys{"2"}));
    EXPECT_EQ(primary.m_tank.GetSelectedKeyInt(), 2);
    EXPECT_EQ(primary.m_volPreset.GetSelectedKeyInt(), 1) << "the stored 7 is not a solar volume";
    for (unsigned id : {1085u, 1206u, 1207u}) EXPECT_TRUE(enabled(primary, id)) << id;
    EXPECT_FALSE(enabled(primary, CHotWaterPage::IDC_FUELCELL));
    EXPECT_EQ(primary.m_fuel.GetSelectedKeyInt(), 6) << "the request's electric tank is not kept";
    ASSERT_FALSE(requests.empty());
    // The request carries fuel 1 because the back-up tank is electric, while the page and its list
    // stay on fuel 6. Code 4 marks a volume preset request.
    EXPECT_EQ(requests.front(), std::make_pair(4, 1)) << "the volume preset asked for an electric tank";
    page<CHotWaterPage>(1);
    EXPECT_EQ(secondary.m_tank.Keys(), (Keys{"2"}));
    for (unsigned id : {1084u, 1085u, 1086u, 1169u, 1207u}) EXPECT_TRUE(enabled(secondary, id)) << id;
    EXPECT_TRUE(visible(secondary, CHotWaterPage::IDC_OPTION3));
    // The flue goes the other way from the fields above: enabled with the first option, locked
    // with the second, with the same fuel key 1 both times.
    EXPECT_FALSE(enabled(secondary, CHotWaterPage::IDC_FLUE)) << "fuel key 1";
    EXPECT_FALSE(enabled(secondary, CHotWaterPage::IDC_PILOT));

    // No solar system: everything comes back.
    page<CHotWaterPage>(0);
    // Gas ends the solar system: the solar page goes, and the fields it had hidden or locked must
    // return without the sheet being reopened.
    pick(primary.m_fuel, "2");
    EXPECT_EQ(s.m_pSolar, nullptr);
    for (unsigned id : {1086u, 1169u, 1908u, 1087u, 1907u, 1210u, 1910u, 1909u, 1209u, 1008u, 1199u, 1196u})
        EXPECT_TRUE(visible(primary, id)) << id;
    EXPECT_TRUE(enabled(primary, CHotWaterPage::IDC_BLANKET));
    EXPECT_TRUE(enabled(primary, CHotWaterPage::IDC_FUELCELL));
    EXPECT_EQ(std::count(volumes.begin(), volumes.end(), "7"), 1);
    EXPECT_EQ(primary.m_volPreset.GetSelectedKeyInt(), 1) << "the preset shown is kept";
    page<CHotWaterPage>(1);
    // The full list is back, still without 6. The selection stays on electricity, which had
    // replaced oil; the earlier 3 is not brought back.
    EXPECT_EQ(secondary.m_fuel.Keys(), (Keys{"1", "2", "3", "4", "5", "7", "8", "9", "10"}));
    EXPECT_EQ(secondary.m_fuel.GetSelectedKeyInt(), 1);
    page<CHotWaterPage>(0);
    // Key 7 means no system. The secondary page must take it over when it is next shown, whatever
    // was selected there.
    pick(primary.m_fuel, "7");
    view->Apply();
    page<CHotWaterPage>(1);
    EXPECT_EQ(secondary.m_fuel.GetSelectedKeyInt(), 7) << "no primary system: no secondary one";
}

TEST_F(HotWaterSheet, FuelCellBoxStaysDisabledWhereLoadingDisabledIt) {
    menu = true;
    auto* hc = record<CHeatCoolData>(11);
    hc->detailedPlantModel = 1;
    auto* hw = record<CHotWaterData>(12);
    hw->energySource[0] = 2;
    open<CHotWaterSheet>(hw);
    // Visiting the other page and coming back runs the primary page's activation again, and this
    // must not enable the box that loading had locked.
    page<CHotWaterPage>(1);
    auto& p = page<CHotWaterPage>(0);
    EXPECT_TRUE(p.GetDlgItem(CHotWaterPage::IDC_FUELCELL)->IsWindowVisible());
    EXPECT_FALSE(enabled(p, CHotWaterPage::IDC_FUELCELL)) << "fuel-cell mode 1";
}

// ---- base loads

TEST_F(BaseloadSheet, CreditsPageIsOwnedAndDeletedOnceWithTheView) {
    doc.m_programMode = 2;
    auto* bl = record<CBaseloadData>(8);
    auto& s = open<CBaseloadSheet>(bl);
    ASSERT_NE(s.m_pCredits, nullptr);
    EXPECT_EQ(s.GetPageCount(), 2);
    // Exactly one entry is needed: the view deletes the pages in this list, so a second entry
    // would delete the credits page twice and a missing one would leak it.
    EXPECT_EQ(std::count(s.m_ownedPages.begin(), s.m_ownedPages.end(), static_cast<dv::CPropertyPage*>(s.m_pCredits)), 1);
    s.SetActivePage(1);
    s.SetActivePage(0);
    view.reset();  // the sanitizer build catches a double delete or a leak here
    // Outside mode 2 there is no credits page, so its pointer must be null and not left over from
    // the view just closed.
    doc.m_programMode = 0;
    auto& plain = open<CBaseloadSheet>(bl);
    EXPECT_EQ(plain.m_pCredits, nullptr);
    EXPECT_EQ(plain.GetPageCount(), 1);
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(BaseloadSheet, LaundryLocationSetsTheDryerVenting) {
    auto* vent = record<CVentData>(10);
    if (!vent) vent = add<CVentData>(10);
    ASSERT_NE(vent, nullptr);
    vent->laundryExhaustSetting = 1;
    auto* bl = record<CBaseloadData>(8);
    bl->laundryLocation = 1;
    bl->worksheetWords[9] = 1;
    open<CBaseloadSheet>(bl);
    auto& p = page<CBaseloadPage>(0);
    EXPECT_TRUE(enabled(p, CBaseloadPage::IDC_DRYER));
    const auto& keys = p.m_laundry.Keys();
    ASSERT_FALSE(keys.empty());
    EXPECT_EQ(keys.back(), "0");
    EXPECT_EQ(p.m_laundry.GetLBText(static_cast<int>(keys.size()) - 1), "No Laundry Equipment");
    // The no-laundry item reaches the ventilation record without Apply: the exhaust setting
    // becomes 5 and its flow 0. The dryer box is cleared as well as locked, so it cannot be saved
    // as ticked.
    pick(p.m_laundry, "0");
    EXPECT_EQ(vent->laundryExhaustSetting, 5);
    EXPECT_EQ(vent->laundryExhaustFlow, 0);
    EXPECT_FALSE(enabled(p, CBaseloadPage::IDC_DRYER));
    EXPECT_EQ(p.IsDlgButtonChecked(CBaseloadPage::IDC_DRYER), 0);
    // Choosing a location again restores setting 1 and gives the flow its value of 1.2, which the
    // zero stored a moment ago could not supply.
    pick(p.m_laundry, keys.front());
    EXPECT_EQ(vent->laundryExhaustSetting, 1);
    EXPECT_FLOAT_EQ(vent->laundryExhaustFlow, 1.2f);
}

// Shown in the modes whose house check resets the base loads (and the
// ventilation's laundry exhaust), the page shows the reset's values but
// leaves the ventilation record as it was: a house without laundry keeps
// its exhaust off.
TEST_F(BaseloadSheet, ShownInAResettingModeThePageLeavesTheVentilationAsItWas) {
    auto* vent = record<CVentData>(10);
    if (!vent) vent = add<CVentData>(10);
    ASSERT_NE(vent, nullptr);
    for (int mode : {1, 4}) {
        SCOPED_TRACE(mode);
        doc.m_programMode = static_cast<std::int16_t>(mode);
        // Set anew for each mode, so the second round does not depend on what the first one left.
        vent->laundryExhaustSetting = 5;
        auto* bl = record<CBaseloadData>(8);
        bl->laundryLocation = 0;
        open<CBaseloadSheet>(bl);
        page<CBaseloadPage>(0);
        // The sheet is closed without Apply, so a change found afterwards could come only from
        // showing the page.
        view.reset();
        EXPECT_EQ(vent->laundryExhaustSetting, 5);
        EXPECT_FALSE(doc.IsModified());
    }
}

TEST_F(BaseloadSheet, StandardModesHaveNoNoLaundryItemAndFrenchTexts) {
    for (int mode : {1, 4}) {
        doc.m_programMode = static_cast<std::int16_t>(mode);
        auto* bl = record<CBaseloadData>(8);
        // Location 0 is not among the items of these modes. The page shows the first location
        // instead, but the record keeps its 0 until the user changes something and applies.
        bl->laundryLocation = 0;
        open<CBaseloadSheet>(bl);
        auto& p = page<CBaseloadPage>(0);
        const auto& keys = p.m_laundry.Keys();
        EXPECT_EQ(std::count(keys.begin(), keys.end(), "0"), 0) << mode;
        EXPECT_EQ(p.m_laundry.GetCurSel(), 0) << "none left selected: the first location";
        EXPECT_EQ(bl->laundryLocation, 0) << "shown, the page changed the base loads";
        changedByTheUser(p);
        view->Apply();
        // The keys are strings and the record holds a number. The value expected is that of the
        // first item, the one that was merely shown before.
        EXPECT_EQ(bl->laundryLocation, std::stoi(keys.front())) << mode;
        EXPECT_FALSE(enabled(p, CBaseloadPage::IDC_OCC1)) << mode;
        view.reset();
    }
    doc.m_programMode = 0;
    french = true;
    // The list's own texts come from the language resources in force.
    dv::set_language(dv::French);
    open<CBaseloadSheet>(record<CBaseloadData>(8));
    auto& p = page<CBaseloadPage>(0);
    const int n = p.m_laundry.GetCount();
    // Both texts are copied while French is in force, and English is restored before they are
    // compared, so a failed check does not leave French on. The last item is the no-laundry entry,
    // the one before it the main floor.
    const std::string none = p.m_laundry.GetLBText(n - 1), main = p.m_laundry.GetLBText(n - 2);
    dv::set_language(dv::English);
    EXPECT_EQ(none, "Aucun équipement de buanderie");
    EXPECT_EQ(main, "Plancher Principal");
}

TEST_F(BaseloadSheet, HotWaterTemperatureIsAWholeNumberAndTheDefaultLoadFollowsTheOccupants) {
    auto* bl = record<CBaseloadData>(8);
    // The fraction is cut off, not rounded: 55.7 is shown and stored as 55, where rounding would
    // give 56.
    bl->hotWaterTemperature = 55.7f;
    // With the lock off, the load follows the occupants. A new count in the first field
    // recalculates it at once, without leaving the field.
    bl->hotWaterLoadLocked = 0;
    open<CBaseloadSheet>(bl);
    auto& p = page<CBaseloadPage>(0);
    EXPECT_EQ(text(p, CBaseloadPage::IDC_HWTEMP).substr(0, 2), "55");
    p.m_occEdit[0].SetWindowText("3");
    EXPECT_FLOAT_EQ(p.m_hwLoadEdit.GetValue(), 260.0f) << "3 + 2 + 0 occupants: 5 x 35 + 85";
    view->Apply();
    EXPECT_FLOAT_EQ(bl->hotWaterTemperature, 55.0f);
    EXPECT_FLOAT_EQ(bl->hotWaterLoad, 260.0f);
}

// ---- on-site generation

TEST_F(GenerationSheet, PhotovoltaicsAskBeforeReplacingTheCreditAndComeAndGo) {
    doc.m_programMode = 1;
    auto* bl = record<CBaseloadData>(8);
    bl->creditFlags[0] = 1;
    bl->creditValues[0] = 500;
    auto* gen = record<CGenerationData>(23);
    if (!gen) gen = add<CGenerationData>(23);
    auto& s = open<CGenerationSheet>(gen);
    auto& p = page<CGenerationPage1>(0);
    // Cancel must put everything back: the box is unticked again, no page is added and the credit
    // of 500 remains.
    host.boxes.h.answers = {host::IDCANCEL};
    click(p, CGenerationPage1::IDC_PV);
    EXPECT_EQ(s.m_pPV, nullptr);
    EXPECT_EQ(p.IsDlgButtonChecked(CGenerationPage1::IDC_PV), 0);
    EXPECT_EQ(bl->creditFlags[0], 1);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0], std::string(dv::load_string(5534)));
    host.boxes.h.answers = {host::IDOK};
    click(p, CGenerationPage1::IDC_PV);
    ASSERT_NE(s.m_pPV, nullptr);
    EXPECT_EQ(bl->creditFlags[0], 0);
    EXPECT_EQ(bl->creditValues[0], 0);
    // Unticking takes the page away again and leaves the one page the sheet started with.
    click(p, CGenerationPage1::IDC_PV);
    EXPECT_EQ(s.m_pPV, nullptr);
    EXPECT_EQ(s.GetPageCount(), 1);
}

TEST_F(GenerationSheet, MenuOptionsKeepTheStoredPhotovoltaicFlag) {
    menu = true;
    auto* gen = record<CGenerationData>(23);
    if (!gen) gen = add<CGenerationData>(23);
    // The house has photovoltaics stored, but with the menu options the box is shown unticked and
    // locked. Apply must not take the empty box for a choice and write 0 over the stored 1.
    gen->generationPresent = 1;
    auto& s = open<CGenerationSheet>(gen);
    auto& p = page<CGenerationPage1>(0);
    EXPECT_EQ(p.IsDlgButtonChecked(CGenerationPage1::IDC_PV), 0);
    EXPECT_FALSE(enabled(p, CGenerationPage1::IDC_PV));
    EXPECT_EQ(s.m_pPV, nullptr);
    view->Apply();
    EXPECT_EQ(gen->generationPresent, 1);
    EXPECT_FALSE(doc.IsModified());
}
