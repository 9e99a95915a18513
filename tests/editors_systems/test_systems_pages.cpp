// The systems pages one by one: the equipment tables, presets and module
// values they carry, their value limits and the dialogs they open.
#include "test_common.h"

#include <cmath>

#include "docview/user_input.h"
#include "editors/systems_dialogs.h"
#include "model/heatcool_data.h"
#include "systems_test.h"

using namespace systest;

namespace {
// The fixtures in this group are empty: each gives its tests a suite name to be listed and
// filtered by, and takes the document, view and helper calls from SystemsTest. gtest builds a new
// fixture object for each test, so fixture members set in one test do not reach the next.
class Furnace : public SystemsTest {};
class HeatCoolPages : public SystemsTest {};
class HotWaterPages : public SystemsTest {};
class PhotovoltaicPage : public SystemsTest {};
class Dialogs : public SystemsTest {};

// Finds the page for the heating system the sheet was opened with by trying the furnace, boiler
// and combination pointers in that order. One of them must be set, so callers give the record
// systemKind 2, 3 or 4 before opening. The cast relies on the three being the same page class,
// CHeatCoolPage3.
CHeatCoolPage3& furnacePage(CHeatCoolSheet& s) {
    dv::CPropertyPage* p = s.m_pFurnace ? s.m_pFurnace : s.m_pBoiler ? s.m_pBoiler : s.m_pCombination;
    // The page must be active before it is returned: the result is read back through GetActivePage
    // and not from p, so the cast is right only once this activation has gone through.
    s.SetActivePage(s.GetPageIndex(p));
    return *static_cast<CHeatCoolPage3*>(s.GetActivePage());
}
}  // namespace

TEST(EquipmentTables, FurnaceBoilerAndCombinationDefaults) {
    // The first three fields are the arguments of EquipmentDefaults and the last three the values
    // it must return. Flue and pilot are metric here, in mm and MJ/day, as the imperial test below
    // shows by converting the same 152.4 and 25.3.
    struct Case {
        int fuel, equipment, variant, efficiency;
        float flue, pilot;
    };
    // The variant can change the efficiency alone: fuel 2 with equipment 2 gives 78 for variant 0
    // and 80 for variant 2, both with a flue of 127. A zero flue or pilot is an expected result
    // like the others, not a check left out.
    const Case cases[] = {
        {1, 3, 0, 100, 0, 0},       {2, 1, 0, 78, 152.4f, 25.3f}, {2, 1, 2, 78, 152.4f, 25.3f},
        {2, 2, 0, 78, 127, 0},      {2, 2, 2, 80, 127, 0},        {2, 3, 2, 82, 101.6f, 0},
        {2, 4, 1, 80, 0, 0},        {2, 4, 2, 84, 0, 0},          {2, 5, 0, 90, 0, 0},
        {2, 6, 0, 100, 0, 0},       {3, 1, 0, 71, 152.4f, 0},     {3, 1, 2, 72, 152.4f, 0},
        {3, 2, 2, 82, 127, 0},      {3, 3, 1, 83, 127, 0},        {3, 3, 2, 85, 127, 0},
        {3, 4, 0, 85, 0, 0},        {3, 4, 2, 87, 0, 0},          {3, 5, 0, 93, 0, 0},
        {3, 5, 2, 90, 0, 0},        {3, 6, 0, 87, 0, 0},          {4, 1, 0, 80, 152.4f, 25.3f},
        {4, 1, 2, 78, 127, 0},      {4, 2, 2, 82, 127, 0},        {4, 3, 0, 80, 101.6f, 0},
        {4, 4, 2, 84, 0, 0},        {4, 5, 0, 91, 0, 0},          {4, 5, 2, 90, 0, 0},
        {4, 6, 0, 100, 0, 0},       {5, 1, 0, 70, 127, 0},        {6, 2, 1, 75, 101.6f, 0},
        {7, 3, 0, 50, 203.2f, 0},   {8, 4, 1, 50, 203.2f, 0},     {5, 5, 0, 60, 127, 0},
        {5, 6, 0, 75, 127, 0},      {5, 7, 0, 70, 127, 0},        {5, 8, 0, 35, 127, 0},
        {5, 9, 0, 70, 127, 0},      {5, 10, 0, 70, 127, 0},       {5, 11, 0, 100, 0, 0},
        {2, 7, 0, 100, 0, 0},       {9, 1, 0, 100, 0, 0},
    };
    for (const Case& c : cases) {
        // The three keys are streamed into each check so that a failure names its row, such as
        // 2/1/0. EXPECT rather than ASSERT lets the loop go on, so one run reports all the wrong
        // rows.
        const auto d = CHeatCoolPage3::EquipmentDefaults(c.fuel, c.equipment, c.variant);
        EXPECT_EQ(d.efficiency, c.efficiency) << c.fuel << "/" << c.equipment << "/" << c.variant;
        EXPECT_FLOAT_EQ(d.flue, c.flue) << c.fuel << "/" << c.equipment << "/" << c.variant;
        EXPECT_FLOAT_EQ(d.pilot, c.pilot) << c.fuel << "/" << c.equipment << "/" << c.variant;
    }
}

TEST(EquipmentTables, TankVolumePresets) {
    // Rows are the preset keys 2 to 6, columns the unit argument: 0 for litres, 1 for imperial
    // gallons, 2 for US gallons. The first row is one tank written three ways, 113.6 L = 25.0 =
    // 30.0.
    const float expect[5][3] = {{113.6f, 25.0f, 30.0f}, {151.4f, 33.3f, 40.0f}, {189.3f, 41.6f, 50.0f},
                                {246.1f, 54.1f, 65.0f}, {302.8f, 66.6f, 80.0f}};
    for (int key = 2; key <= 6; ++key)
        for (int u = 0; u < 3; ++u) EXPECT_FLOAT_EQ(CHeatCoolPage3::PresetVolume(key, u), expect[key - 2][u]);
    // Keys just outside 2 to 6 must give a negative number, which cannot be taken for a tank size.
    // The test fixes the sign and leaves the exact value open.
    EXPECT_LT(CHeatCoolPage3::PresetVolume(1, 0), 0);
    EXPECT_LT(CHeatCoolPage3::PresetVolume(7, 0), 0);
}

TEST(EquipmentTables, PhotovoltaicModulesAndSolarDefaults) {
    const float eff[5] = {13.0f, 11.0f, 5.0f, 7.0f, 7.5f};
    // Each pair is one temperature in Celsius and Fahrenheit: 46 x 1.8 + 32 = 114.8.
    const float temp[5][2] = {{45, 113}, {45, 113}, {50, 122}, {46, 114.8f}, {47, 116.6f}};
    // These are per-degree values, so the second column is the first divided by 1.8 without the
    // offset of 32: 0.40 / 1.8 = 0.2222. Converting them like the temperatures above would be
    // wrong.
    const float coeff[5][2] = {{0.40f, 0.2222f}, {0.40f, 0.2222f}, {0.11f, 0.0611f}, {0.24f, 0.1333f}, {0.46f, 0.2556f}};
    // The table counts from 0 while the page's list keys count from 1: picking key 3 on the
    // photovoltaic page shows row 2 here, with 5.0, 50 and 0.11.
    for (int k = 0; k < 5; ++k) {
        EXPECT_FLOAT_EQ(CPVPage::kModules[k].efficiency, eff[k]);
        for (int u = 0; u < 2; ++u) {
            EXPECT_FLOAT_EQ(CPVPage::kModules[k].temperature[u], temp[k][u]);
            EXPECT_FLOAT_EQ(CPVPage::kModules[k].coefficient[u], coeff[k][u]);
        }
    }
    // The order matters as much as the values, because the solar page's edits use the same index:
    // m_edit[0] shows 2.86 and m_edit[16] shows 10.
    const float solar[17] = {2.86f, 0.705f, 3.724f, 0.2f, 0.2f, 0, 0.2f, 45, 180, 50, 0.02f, 70, 0, 0, 0, 5, 10};
    for (int i = 0; i < 17; ++i) EXPECT_FLOAT_EQ(CHotWaterSDHWPage::kDefaults[i], solar[i]) << i;
    // January comes first, so the zeros cover May to August, with 0.2 in April and September on
    // either side.
    const float monthly[12] = {0.5f, 0.5f, 0.5f, 0.2f, 0, 0, 0, 0, 0.2f, 0.5f, 0.5f, 0.5f};
    for (int m = 0; m < 12; ++m) EXPECT_FLOAT_EQ(CHeatCoolPage11::kDefaultMonthly[m], monthly[m]);
    // The first three arguments are occupant counts and the last the unit system. Four occupants
    // give 4 x 35 + 85 = 225 litres, which is 49.49 imperial or 59.44 US gallons. The tolerance of
    // 0.005 allows for the two decimals written here.
    EXPECT_FLOAT_EQ(CBaseloadPage::DefaultHotWaterLoad(2, 2, 0, 0), 225.0f);
    EXPECT_NEAR(CBaseloadPage::DefaultHotWaterLoad(2, 2, 0, 1), 49.49, 0.005);
    EXPECT_NEAR(CBaseloadPage::DefaultHotWaterLoad(2, 2, 0, 2), 59.44, 0.005);
}

// ---- the furnace, boiler and combination page

TEST_F(Furnace, GasFurnaceWithPilotFillsItsTypicalValues) {
    auto* hc = record<CHeatCoolData>(11);
    hc->systemKind = 2;
    // The record starts with another fuel, so the 2 found after Apply can come only from the pick.
    hc->fuel = 1;
    auto& s = open<CHeatCoolSheet>(hc);
    auto& p = furnacePage(s);
    // The fuel has to be picked before the equipment, because a new fuel selects its own default
    // equipment, here 4. The pick of key 1 that follows then brings the values of the table row
    // 2/1/0: 78, 152.4 and 25.3.
    pick(p.m_fuel, "2");
    EXPECT_EQ(p.m_equipment.GetSelectedKeyInt(), 4) << "the default equipment of gas";
    pick(p.m_equipment, "1");
    EXPECT_FLOAT_EQ(p.m_effEdit.GetValue(), 78.0f);
    EXPECT_FLOAT_EQ(p.m_flueEdit.GetValue(), 152.4f);
    EXPECT_FLOAT_EQ(p.m_pilotEdit.GetValue(), 25.3f);
    EXPECT_EQ(p.IsDlgButtonChecked(CHeatCoolPage3::IDC_STEADY), 1);
    EXPECT_EQ(p.IsDlgButtonChecked(CHeatCoolPage3::IDC_AFUE), 0);
    const auto& keys = p.m_equipment.Keys();
    // The defaults table does answer for fuel 2 with equipment 6, giving 100 %, but that does not
    // put the key in a furnace's list. What is offered and what has defaults are separate matters.
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "6"), 0) << "gas furnaces offer no key 6";
    view->Apply();
    EXPECT_EQ(hc->fuel, 2);
    EXPECT_EQ(hc->equipmentType, 1);
    EXPECT_FLOAT_EQ(hc->efficiency, 78.0f);
    EXPECT_EQ(hc->efficiencyKind, 0);
}

TEST_F(Furnace, ImperialHouseShowsTheFlueAndPilotConverted) {
    // The unit system is set before the sheet opens, so the page is built and filled under it. The
    // defaults remain the metric ones and are converted for display: 152.4 / 25.4 = 6.0 inches,
    // and 25.3 x 39.4924 = 999.16.
    doc.m_unitSystem = 1;
    auto* hc = record<CHeatCoolData>(11);
    hc->systemKind = 2;
    auto& s = open<CHeatCoolSheet>(hc);
    auto& p = furnacePage(s);
    pick(p.m_fuel, "2");
    pick(p.m_equipment, "1");
    EXPECT_NEAR(p.m_flueEdit.GetValue(), 6.0, 0.05) << "152.4 mm";
    EXPECT_NEAR(p.m_pilotEdit.GetValue(), 999.2, 0.1) << "25.3 MJ/day x 39.4924";
}

TEST_F(Furnace, WoodBoilerOffersOnlyKeyFour) {
    auto* hc = record<CHeatCoolData>(11);
    // Kind 3 creates the boiler page in place of the furnace page, so furnacePage falls through to
    // m_pBoiler.
    hc->systemKind = 3;
    auto& s = open<CHeatCoolSheet>(hc);
    auto& p = furnacePage(s);
    pick(p.m_fuel, "7");
    // Comparing the whole key list proves that nothing else is offered. The one remaining key must
    // then be selected without a pick and bring its efficiency of 50 along.
    EXPECT_EQ(p.m_equipment.Keys(), (std::vector<std::string>{"4"}));
    EXPECT_EQ(p.m_equipment.GetSelectedKeyInt(), 4);
    EXPECT_FLOAT_EQ(p.m_effEdit.GetValue(), 50.0f);
}

TEST_F(Furnace, CapacityUnitButtonUsesFactor3412BothWays) {
    auto* hc = record<CHeatCoolData>(11);
    hc->systemKind = 2;
    hc->capacity = 10;
    hc->capacityInKw = 1;
    auto& s = open<CHeatCoolSheet>(hc);
    auto& p = furnacePage(s);
    // The button's caption names the unit now in use, not the one a click would lead to. After the
    // first click 10 kW reads 10 x 3412 = 34120 btu/hr, and the second click divides by the same
    // factor, so the value comes back as 10 and the record stays in kW.
    EXPECT_EQ(text(p, CHeatCoolPage3::IDC_UNIT), "kW");
    click(p, CHeatCoolPage3::IDC_UNIT);
    EXPECT_FLOAT_EQ(p.m_capEdit.GetValue(), 34120.0f);
    EXPECT_EQ(text(p, CHeatCoolPage3::IDC_UNIT), "btu/hr");
    click(p, CHeatCoolPage3::IDC_UNIT);
    EXPECT_FLOAT_EQ(p.m_capEdit.GetValue(), 10.0f);
    view->Apply();
    EXPECT_EQ(hc->capacityInKw, 1);
}

TEST_F(Furnace, CombinationKeepsHotWaterAndBaseLoadsInStep) {
    // Unit system 2 shows volumes in US gallons, so preset 3 fills in 40.0 where litres would give
    // 151.4.
    doc.m_unitSystem = 2;
    auto* hc = record<CHeatCoolData>(11);
    hc->systemKind = 4;
    hc->fuel = 3;
    hc->comboTankTemperature = 140;
    hc->comboSetting3 = 1;
    auto* hw = record<CHotWaterData>(12);
    // The hot water code of a combination is its fuel plus 11. With fuel 3 that is 14, so the two
    // records agree before the page does anything.
    hw->energySource[0] = 14;
    auto* bl = record<CBaseloadData>(8);
    std::vector<int> functions;
    // This callback takes the place of the step that works out equipment defaults. It notes the
    // function code of each request and answers through rv(2), which the page shows as the 0.61 in
    // m_efEdit. It captures the local vector by reference, so it must not be called once the test
    // has returned.
    editors::set_equipment_defaults_step([&](int f, rt::FArray<rt::int32, 16>& iv, rt::FArray<rt::real4, 16>& rv) {
        functions.push_back(f);
        EXPECT_EQ(iv(9), 3) << "US gallons";
        rv(2) = 0.61f;
    });
    auto& s = open<CHeatCoolSheet>(hc);
    auto& p = furnacePage(s);
    EXPECT_EQ(p.m_fuel.Keys(), (std::vector<std::string>{"2", "3", "4"}));
    // Requests made while the page was opening are dropped, so front() below belongs to the preset
    // pick.
    functions.clear();
    pick(p.m_volPreset, "3");
    EXPECT_FLOAT_EQ(p.m_volEdit.GetValue(), 40.0f);
    // This has to be an ASSERT: calling front() on an empty vector is undefined.
    ASSERT_FALSE(functions.empty());
    EXPECT_EQ(functions.front(), 6);
    EXPECT_FLOAT_EQ(p.m_efEdit.GetValue(), 0.61f);
    view->Apply();
    // Applying the combination page also writes the first hot water system and the base loads,
    // which the user has not opened. The code stays 3 + 11, the tank takes the 40 gallons just
    // picked, and the base-load temperature takes the 140 set on the combination above.
    EXPECT_EQ(hw->energySource[0], 3 + 11);
    EXPECT_EQ(hw->tankType[0], 2);
    EXPECT_FLOAT_EQ(hw->tankVolume[0], 40.0f);
    EXPECT_FLOAT_EQ(hw->flueDiameter[0], 0);
    EXPECT_EQ(hw->systemFlag[0], 1);
    EXPECT_FLOAT_EQ(bl->hotWaterTemperature, 140.0f);
}

TEST_F(Furnace, EfficiencyKindRadiosKeepTheCapacityUnitAndAreSavedAsAChange) {
    // Furnace AFUE, air conditioner and heat pump cooling efficiency kinds,
    // each page in BTU/h: the click keeps the unit's caption and limit.
    struct Case {
        // heating goes into systemKind and cooling into heatPumpKind, radio is the control to
        // click, and caption and max are what the capacity field must still show afterwards.
        int heating, cooling;
        unsigned radio;
        const char* caption;
        float max;
    };
    // The first and last limits equal 100 x 3412 BTU/h. The air conditioner has its own limit of
    // 99999, so the pages cannot share one constant.
    const Case cases[] = {{2, 0, CHeatCoolPage3::IDC_AFUE, "btu/hr", 341200},
                          {1, 4, 1303, "btu/hr", 99999},
                          {1, 1, 1098, "btu/hr", 341200}};
    for (const Case& c : cases) {
        auto* hc = record<CHeatCoolData>(11);
        *hc = CHeatCoolData();
        hc->systemKind = static_cast<std::int16_t>(c.heating);
        hc->heatPumpKind = static_cast<std::int16_t>(c.cooling);
        // Each page reads its own unit flag. Clearing the three together starts whichever page is
        // tested in BTU/h, the state the click must not disturb.
        hc->capacityInKw = hc->coolingCapacityInKw = hc->heatPumpCapacityInKw = 0;
        // A 1 here would stand for a heat pump that only heats.
        hc->heatPumpCooling = 2;
        auto& s = open<CHeatCoolSheet>(hc);
        // The casts give the branches one common type, which the conditional operator needs for
        // pointers to different page classes. Cooling kind 4 leads to the air conditioner, 1 to
        // the air-source heat pump and 0 to the furnace.
        dv::CPropertyPage* p = c.cooling == 4 ? static_cast<dv::CPropertyPage*>(s.m_pAirConditioner)
                               : c.cooling == 1 ? static_cast<dv::CPropertyPage*>(s.m_pAirSource)
                                                : static_cast<dv::CPropertyPage*>(s.m_pFurnace);
        ASSERT_NE(p, nullptr) << c.radio;
        s.SetActivePage(s.GetPageIndex(p));
        // Opening and activating the page must leave the document unmodified, or the check after
        // the click would prove nothing.
        EXPECT_FALSE(doc.IsModified());
        click(*p, c.radio);
        EXPECT_TRUE(doc.IsModified()) << c.radio << ": a new kind is a change to save";
        // The control ids differ from page to page: the unit button is 1177 on the furnace and air
        // conditioner pages, and the capacity field is 1313 on the furnace and heat pump pages.
        const unsigned unit = c.cooling == 1 ? unsigned(CHeatCoolPage4::IDC_UNIT) : 1177u;
        const unsigned capacity = c.cooling == 4 ? unsigned(CHeatCoolPage5::IDC_CAPACITY) : 1313u;
        EXPECT_EQ(text(*p, unit), c.caption) << c.radio;
        EXPECT_FLOAT_EQ(static_cast<app::CNumericEdit*>(p->GetDlgItem(capacity))->GetMax(), c.max) << c.radio;
        view->Apply();
        const int kind = c.cooling == 4   ? hc->coolingEfficiencyKind
                         : c.cooling == 1 ? hc->heatPumpCoolingEfficiencyKind
                                          : hc->efficiencyKind;
        EXPECT_EQ(kind, 1) << c.radio;
        // The view is closed before the next row resets the record and opens another sheet. s and
        // p refer into it and must not be used after this.
        view.reset();
    }
}

// ---- the other heating and cooling pages

TEST_F(HeatCoolPages, SeasonsRadiantFireplacesAndSupplementaryHeater) {
    auto* hc = record<CHeatCoolData>(11);
    *hc = CHeatCoolData();
    // These flags bring the radiant, fireplace and first supplementary pages when the sheet opens.
    // Without them the page pointers used below would not be set.
    hc->radiantHeating = hc->extraFlues = hc->supplementary1Present = 1;
    hc->supplementaryType[0] = 2;
    auto& s = open<CHeatCoolSheet>(hc);
    auto& seasons = page<CHeatCoolPage7>(1);
    // The list keys are month numbers counted from 1, so the second entry, 12, must read December.
    const int expect[6] = {1, 12, 1, 5, 10, 7};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(seasons.m_month[i].GetSelectedKeyInt(), expect[i]);
    EXPECT_EQ(seasons.m_month[1].GetLBText(seasons.m_month[1].GetCurSel()), "December");

    s.SetActivePage(s.GetPageIndex(s.m_pRadiant));
    auto& radiant = *s.m_pRadiant;
    const float temps[6] = {31, 31, 33, 33, 33, 33};
    for (int i = 0; i < 6; ++i) {
        EXPECT_FLOAT_EQ(radiant.m_percentEdit[i].GetValue(), 0);
        EXPECT_FLOAT_EQ(radiant.m_tempEdit[i].GetValue(), temps[i]);
        EXPECT_FLOAT_EQ(radiant.m_tempEdit[i].GetMin(), 25);
        EXPECT_FLOAT_EQ(radiant.m_tempEdit[i].GetMax(), 90);
    }

    s.SetActivePage(s.GetPageIndex(s.m_pFireplaces));
    auto& fire = *s.m_pFireplaces;
    pick(fire.m_kind[0], "2");
    // 600 is over the limit. The field then takes the suggested 200, not the earlier text, and a
    // message is shown. The 50 typed next is within the limits and stays.
    type(fire, CHeatCoolPage6::IDC_DIAM1, "600");
    EXPECT_FLOAT_EQ(fire.m_diamEdit[0].GetValue(), 200.0f) << "refused: the suggested limit comes back";
    ASSERT_FALSE(shown().empty());
    type(fire, CHeatCoolPage6::IDC_DIAM1, "50");
    EXPECT_FLOAT_EQ(fire.m_diamEdit[0].GetValue(), 50.0f);
    // Kind 1 locks the diameter and option of its own fireplace. The first one, still of kind 2,
    // must keep its option enabled.
    pick(fire.m_kind[1], "1");
    EXPECT_FALSE(enabled(fire, CHeatCoolPage6::IDC_DIAM2));
    EXPECT_FALSE(enabled(fire, CHeatCoolPage6::IDC_OPT2));
    EXPECT_TRUE(enabled(fire, CHeatCoolPage6::IDC_OPT1));

    s.SetActivePage(s.GetPageIndex(s.m_pSupplementary1));
    auto& sup = *s.m_pSupplementary1;
    pick(sup.m_fuel, "3");
    EXPECT_FLOAT_EQ(sup.m_flueEdit.GetValue(), 101.6f);
    EXPECT_FALSE(enabled(sup, CHeatCoolPage11::IDC_PILOT));
    view->Apply();
    // Going back to the page and leaving it makes it load and store once more after Apply. The
    // store must go to slot 0: the picked 3 stays there, and slot 1 keeps the 2 it got from the
    // freshly constructed record.
    s.SetActivePage(s.GetPageIndex(s.m_pSupplementary1));
    s.SetActivePage(0);
    EXPECT_EQ(hc->supplementaryType[0], 3);
    EXPECT_EQ(hc->supplementaryType[1], 2) << "the second system is untouched";
}

TEST_F(HeatCoolPages, ImperialRadiantLimitsAndSupplementaryUnits) {
    doc.m_unitSystem = 1;
    auto* hc = record<CHeatCoolData>(11);
    hc->radiantHeating = hc->supplementary2Present = 1;
    // Index 1 belongs to the second supplementary system, whose page is m_pSupplementary2.
    hc->supplementaryType[1] = 3;
    hc->supplementaryValue2[1] = 2.0f;
    hc->supplementaryCode6[1] = 1;
    auto& s = open<CHeatCoolSheet>(hc);
    s.SetActivePage(s.GetPageIndex(s.m_pRadiant));
    // The metric limits of 25 and 90 become 25 x 1.8 + 32 = 77 and 90 x 1.8 + 32 = 194.
    EXPECT_NEAR(s.m_pRadiant->m_tempEdit[0].GetMin(), 77, 1e-3);
    EXPECT_NEAR(s.m_pRadiant->m_tempEdit[0].GetMax(), 194, 1e-3);
    s.SetActivePage(s.GetPageIndex(s.m_pSupplementary2));
    auto& sup = *s.m_pSupplementary2;
    EXPECT_EQ(sup.GetCaption(), std::string(dv::load_string(32859)));
    EXPECT_FLOAT_EQ(sup.m_flueEdit.GetValue(), hc->supplementaryFlueDiameter[1]) << "the stored flue stays";
    click(sup, CHeatCoolPage11::IDC_UNIT);
    // This page converts with 3412.141, not with the 3412 of the furnace page. The tolerance tells
    // them apart: 2 x 3412 = 6824.0 would miss 6824.3 by 0.3. The caption is spelled BTU/hr here
    // and btu/hr there.
    EXPECT_NEAR(sup.m_capEdit.GetValue(), 6824.3, 0.1) << "2 kW x 3412.141";
    EXPECT_EQ(text(sup, CHeatCoolPage11::IDC_UNIT), "BTU/hr");
    click(sup, CHeatCoolPage11::IDC_UNIT);
    EXPECT_NEAR(sup.m_capEdit.GetValue(), 2.0, 1e-3);
}

TEST_F(HeatCoolPages, ModeOneGasHeaterFixesTheUsageAndMakesTheMonthsReadOnly) {
    doc.m_programMode = 1;
    auto* hc = record<CHeatCoolData>(11);
    hc->supplementary1Present = 1;
    hc->supplementaryType[0] = 2;
    hc->supplementaryCode2[0] = 6;
    hc->supplementaryScheduleKind[0] = 3;
    auto& s = open<CHeatCoolSheet>(hc);
    s.SetActivePage(s.GetPageIndex(s.m_pSupplementary1));
    auto& sup = *s.m_pSupplementary1;
    // Program mode 1 selects usage 8 and locks the list. The monthly button stays enabled, so the
    // values can still be looked at.
    EXPECT_EQ(sup.m_usage.GetSelectedKeyInt(), 8);
    EXPECT_FALSE(enabled(sup, CHeatCoolPage11::IDC_USAGE));
    EXPECT_TRUE(enabled(sup, CHeatCoolPage11::IDC_MONTHLY));
    bool readOnly = false;
    // The script must be queued before the click, because the dialog is modal and the click
    // returns only after it has closed. readOnly starts false, so a dialog that did not open would
    // also fail the check.
    host.h.modal_scripts.push_back([&](dv::CDialog& d) {
        readOnly = !d.GetDlgItem(1331)->IsWindowEnabled();
        return int(dv::IDCANCEL);
    });
    click(sup, CHeatCoolPage11::IDC_MONTHLY);
    EXPECT_TRUE(readOnly);
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(enabled(page<CHeatCoolPage7>(1), 1067 + i));
}

TEST_F(HeatCoolPages, DuctSectionsAreNamedByTheirIds) {
    auto* hc = record<CHeatCoolData>(11);
    auto& s = open<CHeatCoolSheet>(hc);
    auto& p1 = page<CHeatCoolPage1>(0);
    click(p1, CHeatCoolPage1::IDC_DUCTS);
    ASSERT_NE(s.m_pDucts, nullptr);
    s.SetActivePage(s.GetPageIndex(s.m_pDucts));
    auto& d = *s.m_pDucts;
    auto* list = d.Item<dv::CListCtrl>(CHeatCoolPage10::IDC_LIST);
    EXPECT_FALSE(enabled(d, CHeatCoolPage10::IDC_NAME)) << "nothing selected";
    for (int i = 0; i < 3; ++i) click(d, CHeatCoolPage10::IDC_ADD);
    ASSERT_EQ(list->GetItemCount(), 3);
    // Item 1 is the second row, so Section 2 goes. The next one added is Section 4: a number taken
    // from the row count would be 2 + 1 = 3 and would double a name that is still in the list.
    list->ClickItem(1);
    click(d, CHeatCoolPage10::IDC_REMOVE);
    click(d, CHeatCoolPage10::IDC_ADD);
    std::vector<std::string> names;
    for (int i = 0; i < list->GetItemCount(); ++i) names.push_back(list->GetItemText(i, 0));
    EXPECT_EQ(names, (std::vector<std::string>{"Section 1", "Section 3", "Section 4"}));
    d.OnApply();
    // The second call checks that applying replaces the stored sections and does not append to
    // them, which would leave 6 instead of 3.
    d.OnApply();
    EXPECT_EQ(hc->ductSections.GetCount(), 3);
    EXPECT_EQ(hc->ductChoice, 5);
}

TEST_F(HeatCoolPages, FuelCellKeepsTheCoefficientsAndTheCompositionMustTotal100) {
    menu = true;
    auto* hc = record<CHeatCoolData>(11);
    hc->systemKind = 5;
    // The fuel cell page shows none of these three values. They are set to something other than
    // zero so that a page clearing them on Apply is noticed.
    hc->detailedCoefficients1[0] = 0.5f;
    hc->detailedSpare[1] = 0.25f;
    hc->detailedCode1 = 1;
    auto& s = open<CHeatCoolSheet>(hc);
    ASSERT_NE(s.m_pFuelCell, nullptr);
    s.SetActivePage(s.GetPageIndex(s.m_pFuelCell));
    auto& fc = *s.m_pFuelCell;
    // These are the five tank sizes of PresetVolume in litres, but the keys here run from 1 to 5
    // and not from 2 to 6.
    const float presets[5] = {113.6f, 151.4f, 189.3f, 246.1f, 302.8f};
    for (int k = 1; k <= 5; ++k) {
        pick(fc.m_preset, std::to_string(k));
        EXPECT_FLOAT_EQ(fc.m_volEdit.GetValue(), presets[k - 1]) << k;
        EXPECT_FALSE(enabled(fc, CFuelCellPage::IDC_VOLUME));
    }
    // Key 7 unlocks the volume for typing and starts from the last preset, so the field keeps
    // 302.8.
    pick(fc.m_preset, "7");
    EXPECT_TRUE(enabled(fc, CFuelCellPage::IDC_VOLUME));
    EXPECT_FLOAT_EQ(fc.m_volEdit.GetValue(), 302.8f) << "kept";
    struct Case {
        const char* last;
        bool accepted;
    };
    // Four fields hold 20, so the last one decides the total: 99.995 and 100.005 pass, 99.98 and
    // 100.02 are refused. The tolerance therefore lies between 0.005 and 0.02.
    for (const Case& c : {Case{"19.995", true}, Case{"20.005", true}, Case{"19.98", false}, Case{"20.02", false}}) {
        host.boxes.h.shown.clear();
        bool stayed = false;
        host.h.modal_scripts.push_back([&](dv::CDialog& d) {
            const char* v[5] = {"20", "20", "20", "20", c.last};
            for (int i = 0; i < 5; ++i) {
                dv::note_user_input(d.GetDlgItem(1712 + i));  // typed by the user
                d.GetDlgItem(1712 + i)->SetWindowText(v[i]);
            }
            d.OnOK();
            // A refused OK leaves the dialog open. That state is noted first, because the OnCancel
            // that follows ends the dialog and would hide it.
            stayed = !d.IsEnded();
            if (stayed) d.OnCancel();
            return d.GetResult();
        });
        click(fc, CFuelCellPage::IDC_COMPOSITION);
        EXPECT_EQ(stayed, !c.accepted) << c.last;
        EXPECT_EQ(shown().size(), c.accepted ? 0u : 1u) << c.last;
        if (!c.accepted) {
            EXPECT_EQ(shown()[0], "The components of composition 1 must add up to 100 %.");
        }
    }
    view->Apply();
    // Percentages are stored as fractions. The last accepted entry, 20.005, becomes 0.20005, and
    // the two refused ones after it leave no trace: 19.98 would have given 0.1998.
    EXPECT_NEAR(hc->detailedCoefficients2[5], 0.20005, 1e-6);
    EXPECT_FLOAT_EQ(hc->detailedCoefficients2[2], 0) << "the third fraction is not edited";
    EXPECT_FLOAT_EQ(hc->detailedCoefficients1[0], 0.5f) << "the coefficients are kept";
    EXPECT_FLOAT_EQ(hc->detailedSpare[1], 0.25f);
    EXPECT_EQ(hc->detailedCode1, 1);
}

// ---- hot water pages

TEST_F(HotWaterPages, SolarPageShowsAndSavesItsDefaults) {
    menu = true;
    auto* hw = record<CHotWaterData>(12);
    hw->energySource[0] = 6;
    auto& s = open<CHotWaterSheet>(hw);
    ASSERT_NE(s.m_pSolar, nullptr);
    s.SetActivePage(s.GetPageIndex(s.m_pSolar));
    auto& p = *s.m_pSolar;
    EXPECT_FLOAT_EQ(p.m_edit[0].GetValue(), 2.86f);
    EXPECT_FLOAT_EQ(p.m_edit[16].GetValue(), 10.0f);
    // The page has so far merely shown its defaults. Marking it as changed by the user makes Apply
    // write them to the record.
    changedByTheUser(p);
    view->Apply();
    EXPECT_FLOAT_EQ(hw->auxArea, 2.86f);
    // auxValues1 starts at the second edit, so its index is one behind: auxValues1[5] holds the
    // 0.2 of m_edit[6]. The later edits go to single fields, up to auxLength for m_edit[16].
    EXPECT_FLOAT_EQ(hw->auxValues1[0], 0.705f);
    EXPECT_FLOAT_EQ(hw->auxValues1[1], 3.724f);
    EXPECT_FLOAT_EQ(hw->auxValues1[5], 0.2f);
    EXPECT_FLOAT_EQ(hw->auxValue1, 45);
    EXPECT_FLOAT_EQ(hw->auxValue2, 180);
    EXPECT_FLOAT_EQ(hw->auxPower1, 50);
    EXPECT_FLOAT_EQ(hw->auxFlow1, 0.02f);
    EXPECT_FLOAT_EQ(hw->auxValue3, 70);
    EXPECT_FLOAT_EQ(hw->auxCapacity, 5);
    EXPECT_FLOAT_EQ(hw->auxLength, 10);
    // The auxiliary value is in kW: its upper limit converts as kW.
    EXPECT_FLOAT_EQ(p.m_edit[15].GetMax(), 100.0f);
}

TEST_F(HotWaterPages, SolarSecondLoopOnlyForTypeTwoWithTheSecondOption) {
    menu = true;
    auto* hw = record<CHotWaterData>(12);
    hw->energySource[0] = 6;
    hw->auxCode2 = 1;
    hw->auxCode3 = 0;
    auto& s = open<CHotWaterSheet>(hw);
    s.SetActivePage(s.GetPageIndex(s.m_pSolar));
    auto& p = *s.m_pSolar;
    EXPECT_FALSE(enabled(p, 1027));
    EXPECT_EQ(text(p, 1853), CHotWaterSDHWPage::Description(1, false));
    pick(p.m_type, "2");
    EXPECT_TRUE(enabled(p, 1027));
    // Control 1000 is the first model option. It turns the second loop off again although type 2
    // is still picked, so both conditions must hold for control 1027 to be enabled.
    click(p, 1000);
    EXPECT_FALSE(enabled(p, 1027));
    EXPECT_FALSE(enabled(p, 1003));
    EXPECT_EQ(hw->auxCode3, 1) << "the option reaches the record at once";
}

// ---- photovoltaics

TEST_F(PhotovoltaicPage, ModuleKeysFillTheirValuesInEachUnitSystem) {
    struct Case {
        int units;
        float eff, temp, coeff;
    };
    for (const Case& c : {Case{0, 5.0f, 50.0f, 0.11f}, Case{1, 5.0f, 122.0f, 0.0611f}}) {
        doc.m_unitSystem = static_cast<std::int16_t>(c.units);
        auto* gen = record<CGenerationData>(23);
        // The house may have no generation record. On the second round the one added here is found
        // again.
        if (!gen) gen = add<CGenerationData>(23);
        gen->generationPresent = 1;
        auto& s = open<CGenerationSheet>(gen);
        ASSERT_NE(s.m_pPV, nullptr);
        s.SetActivePage(s.GetPageIndex(s.m_pPV));
        auto& p = *s.m_pPV;
        pick(p.m_module, "3");
        EXPECT_EQ(text(p, 1786), FormatFixedText(c.eff, 1));
        EXPECT_EQ(text(p, 1787), FormatFixedText(c.temp, 1));
        // The coefficient is shown with four decimals and the other values with one, so 0.0611 is
        // not cut down to 0.1.
        EXPECT_EQ(text(p, 1788), FormatFixedText(c.coeff, 4));
        EXPECT_TRUE(p.Item<dv::CEdit>(1786)->IsReadOnly()) << "preset values are locked";
        pick(p.m_module, "6");
        EXPECT_FALSE(p.Item<dv::CEdit>(1786)->IsReadOnly());
        EXPECT_EQ(text(p, 1787), FormatFixedText(c.temp, 1)) << "the user item keeps the values";
        // A slope over the limit is replaced by the limit itself, 90.0.
        type(p, CPVPage::IDC_SLOPE, "100");
        EXPECT_EQ(text(p, CPVPage::IDC_SLOPE), "90.0");
        view.reset();
    }
}

// ---- dialogs

TEST_F(Dialogs, HeatPumpTemperaturesLimitsAndCancel) {
    auto* hc = record<CHeatCoolData>(11);
    const float before = hc->groundTemperatures[0];
    CHPTempDlg dlg(nullptr);
    // The dialog gets its record and document through these members, so they are set before
    // DoModal.
    dlg.m_pData = hc;
    dlg.m_pDoc = &doc;
    host.h.modal_scripts.push_back([&](dv::CDialog& d) {
        auto& e = *static_cast<app::CNumericEdit*>(d.GetDlgItem(1331));
        e.SetWindowText("-70");
        // The limit is applied when the field loses focus. Setting the text alone does not do
        // that, so the script calls the handler itself. -70 becomes -60.00, and Cancel must then
        // keep even the corrected value out of the record.
        e.OnKillFocus(nullptr);
        EXPECT_EQ(e.GetWindowText(), "-60.00");
        return int(dv::IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), dv::IDCANCEL);
    EXPECT_FLOAT_EQ(hc->groundTemperatures[0], before);

    host.h.modal_scripts.push_back([&](dv::CDialog& d) {
        // The twelve fields run from 1331 to 1342 in the order of groundTemperatures, so 1342 is
        // index 11.
        d.GetDlgItem(1342)->SetWindowText("3.5");
        d.OnOK();
        return d.GetResult();
    });
    CHPTempDlg ok(nullptr);
    ok.m_pData = hc;
    ok.m_pDoc = &doc;
    EXPECT_EQ(ok.DoModal(), dv::IDOK);
    EXPECT_FLOAT_EQ(hc->groundTemperatures[11], 3.5f);

    doc.m_unitSystem = 1;
    host.h.modal_scripts.push_back([&](dv::CDialog& d) {
        auto& e = *static_cast<app::CNumericEdit*>(d.GetDlgItem(1331));
        // The limits of -60 and 80 degrees Celsius become -76 and 176 in Fahrenheit.
        EXPECT_NEAR(e.GetMin(), -76, 1e-3);
        EXPECT_NEAR(e.GetMax(), 176, 1e-3);
        return int(dv::IDCANCEL);
    });
    CHPTempDlg imp(nullptr);
    imp.m_pData = hc;
    imp.m_pDoc = &doc;
    imp.DoModal();
}

TEST_F(Dialogs, SupplementaryMonthlyValuesInPercentOrHours) {
    struct Case {
        int percent;
        const char* typed;
        const char* back;
        unsigned label;
    };
    // The same field takes percent up to 100 or hours up to 24. 120 comes back as 100.0 and 30 as
    // 24.0, and label 1358 has to name the matching unit.
    for (const Case& c : {Case{1, "120", "100.0", 32860}, Case{0, "30", "24.0", 32865}}) {
        CSupplMonthlyDlg dlg(nullptr);
        dlg.m_percent = c.percent;
        for (float& v : dlg.m_value) v = 0.5f;
        host.h.modal_scripts.push_back([&](dv::CDialog& d) {
            EXPECT_EQ(d.GetDlgItem(1358)->GetWindowText(), std::string(dv::load_string(c.label)));
            // Field 1335 is the fifth month, 1331 + 4, which is why m_value[4] is the one checked
            // after Cancel.
            auto& e = *static_cast<app::CNumericEdit*>(d.GetDlgItem(1335));
            e.SetWindowText(c.typed);
            e.OnKillFocus(nullptr);
            EXPECT_EQ(e.GetWindowText(), c.back);
            return int(dv::IDCANCEL);
        });
        EXPECT_EQ(dlg.DoModal(), dv::IDCANCEL);
        EXPECT_FLOAT_EQ(dlg.m_value[4], 0.5f) << "Cancel leaves the values";
    }
}
