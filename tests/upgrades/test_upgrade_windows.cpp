// The upgrade tree and sheet in the house window, and the results dialogs,
// headless through the house window of a started application.
#include "test_common.h"

#include <cstdlib>
#include <cstring>

#include "housewin_fixture.h"
#include "doc/house_commands.h"
#include "model/envelope_data.h"
#include "model/house_data.h"
#include "model/opening_data.h"
#include "qor/blocks/fuel.h"
#include "qor/blocks/rawdat.h"
#include "qor/blocks/summr1.h"
#include "qor/blocks/texts.h"
#include "records/fuel_doc.h"
#include "upgrades/calc_results_dlg.h"
#include "app/upgrade_parts.h"
#include "upgrades/upgrade_sheet.h"
#include "upgrades/upgrade_tree.h"

using namespace hwtest;
using namespace upgrades;

namespace {

class Upgrades : public HouseWindow {
protected:
    void SetUp() override {
        HouseWindow::SetUp();
        // The fixture resets the house window's steps: the upgrade views
        // are joined again.
        install_upgrade_parts();
        options.windows = 3;
        reset_report_text_library_steps();
    }
    void TearDown() override {
        reset_report_text_library_steps();
        HouseWindow::TearDown();
    }
    CEnUpgrTreeView& upTree() { return dynamic_cast<CEnUpgrTreeView&>(*window().GetUpgradeTreeView()); }
    // Makes the component the current one and gives the create-upgrade
    // command.
    void createUpgrade(CHouseDoc& d, CHouseObject* ob) {
        d.m_pCurrentObject = ob;
        d.OnAddToUpgrades();
    }
    // The windows of the house, with orientations.
    std::vector<CHouseObject*> windows(CHouseDoc& d) {
        std::vector<CHouseObject*> w;
        for (int i = 0; i < d.m_objectList.GetSize(); ++i)
            if (d.m_objectList.GetAt(i)->m_type == kTypeWindow && !d.m_objectList.GetAt(i)->IsDeleted())
                w.push_back(d.m_objectList.GetAt(i));
        return w;
    }
    CEnUpgrSheet& showSheet() {
        auto& t = upTree().m_tree;
        t.SelectItem(0);
        t.SelectItem(t.GetRootItem());
        auto* sheet = dynamic_cast<CEnUpgrSheet*>(window().GetBottomView());
        EXPECT_NE(sheet, nullptr);
        return *sheet;
    }
    CEnUpgrOptionsPage& options_() {
        CEnUpgrSheet& s = showSheet();
        s.SetActivePage(0);
        return *s.m_options;
    }
    bool enabled(dv::CDialog& p, unsigned id) { return p.GetDlgItem(id)->IsWindowEnabled(); }
};

}  // namespace

TEST_F(Upgrades, TreeHasNoRootUntilActiveThenAddsTheCopyAndSelectsIt) {
    CHouseDoc& d = open();
    auto& t = upTree().m_tree;
    EXPECT_EQ(t.GetRootItem(), 0);
    // A list with copies but the flag clear shows nothing.
    d.m_upgrades.AddTail(new CHouseObject(*first(d, kTypeWall)));
    d.UpdateAllViews(nullptr, 0);
    EXPECT_EQ(t.GetRootItem(), 0);
    d.m_upgrades.DeleteAll();

    CHouseObject* wall = first(d, kTypeWall);
    createUpgrade(d, wall);
    const int root = t.GetRootItem();
    ASSERT_NE(root, 0);
    EXPECT_EQ(t.GetItemText(root), "Energy Upgrades");
    const int child = t.GetChildItem(root);
    ASSERT_NE(child, 0);
    EXPECT_EQ(t.GetItemData(child), static_cast<std::uintptr_t>(wall->m_id));
    EXPECT_EQ(t.GetItemText(child), std::string(wall->GetDisplayName()));
    EXPECT_EQ(t.GetSelectedItem(), child);
    EXPECT_EQ(upTree().m_lastPane, "CWallSheet");
    EXPECT_TRUE(d.m_upgradeData.IsUpgradeSelected(2));
    // The create command is off while this view is active.
    EXPECT_FALSE(upTree().IsCommandEnabled(CEnUpgrTreeView::ID_CREATE_UPGRADE));
}

TEST_F(Upgrades, SelectingAWindowCopyEditsTheCopyAndSelectsTheWindowInTheHouseTree) {
    CHouseDoc& d = open();
    CHouseObject* w = windows(d).front();
    createUpgrade(d, w);
    auto& t = upTree().m_tree;
    t.SelectItem(t.GetRootItem());
    EXPECT_EQ(upTree().m_lastPane, "CEnUpgrSheet");
    t.SelectItem(upTree().FindItemById(w->m_id));
    EXPECT_EQ(upTree().m_lastPane, "CWindowSheet");
    CHouseObject* copy = d.m_upgrades.FindUpgradeFor(w->m_id);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(d.m_pSelectedData, copy->GetData()) << "the window sheet edits the copy's record";
    EXPECT_NE(d.m_pSelectedData, w->GetData());
    EXPECT_EQ(tree().GetSelectedObject(), w) << "the house tree selects the replaced window";
}

TEST_F(Upgrades, DeletingCopiesClearsTheKindsTheyGovern) {
    CHouseDoc& d = open();
    std::vector<CHouseObject*> w = windows(d);
    ASSERT_GE(w.size(), 2u);
    w[0]->GetDataAs<CWindowData>()->m_facing = 3;
    w[1]->GetDataAs<CWindowData>()->m_facing = 6;
    createUpgrade(d, w[0]);
    createUpgrade(d, w[1]);
    createUpgrade(d, first(d, kTypeHeatCool));
    d.m_upgradeData.SetUpgradeSelected(11, 1);
    d.m_upgradeData.SetUpgradeCost(8, 900);
    EXPECT_TRUE(d.m_upgradeData.IsUpgradeSelected(15));
    EXPECT_TRUE(d.m_upgradeData.IsUpgradeSelected(18));
    auto del = [&](CHouseObject* ob, int answer) {
        upTree().m_tree.SelectItem(upTree().FindItemById(ob->m_id));
        this->answer(answer);
        upTree().OnDeleteUpgrade();
    };
    // No leaves everything.
    del(w[0], host::IDNO);
    EXPECT_TRUE(d.m_upgrades.HasUpgradeFor(w[0]->m_id));
    EXPECT_TRUE(d.m_upgradeData.IsUpgradeSelected(15));
    // The type-3 window: kind 15 goes, kind 5 stays while 18 is selected.
    del(w[0], host::IDYES);
    EXPECT_FALSE(d.m_upgradeData.IsUpgradeSelected(15));
    EXPECT_TRUE(d.m_upgradeData.IsUpgradeSelected(5));
    EXPECT_EQ(upTree().FindItemById(w[0]->m_id), 0);
    EXPECT_EQ(upTree().m_tree.GetSelectedItem(), upTree().m_tree.GetRootItem());
    del(w[1], host::IDYES);
    EXPECT_FALSE(d.m_upgradeData.IsUpgradeSelected(18));
    EXPECT_FALSE(d.m_upgradeData.IsUpgradeSelected(5));
    // Heating: 8 and 11 with their costs.
    EXPECT_EQ(d.m_upgradeData.m_upgradesActive, 1);
    del(first(d, kTypeHeatCool), host::IDYES);
    EXPECT_FALSE(d.m_upgradeData.IsUpgradeSelected(8));
    EXPECT_FALSE(d.m_upgradeData.IsUpgradeSelected(11));
    EXPECT_EQ(d.m_upgradeData.GetUpgradeCost(8), 0.0);
    // The last copy gone: upgrades inactive, the root stays.
    EXPECT_TRUE(d.m_upgrades.IsEmpty());
    EXPECT_EQ(d.m_upgradeData.m_upgradesActive, 0);
    EXPECT_NE(upTree().m_tree.GetRootItem(), 0);
    EXPECT_TRUE(d.IsModified());
}

TEST_F(Upgrades, OptionsPageEnablesWindowKindsOfTheCopiesAndSumsTheirCosts) {
    CHouseDoc& d = open();
    std::vector<CHouseObject*> w = windows(d);
    w[0]->GetDataAs<CWindowData>()->m_facing = 2;
    w[1]->GetDataAs<CWindowData>()->m_facing = 5;
    createUpgrade(d, w[0]);
    createUpgrade(d, w[1]);
    d.m_upgradeData.ClearSelections();
    CEnUpgrOptionsPage& p = options_();
    const auto* ck = CEnUpgrOptionsPage::kCheckIds;
    EXPECT_TRUE(enabled(p, ck[5]));
    for (int k = 0; k <= 22; ++k)
        if (k != 5) {
            EXPECT_FALSE(enabled(p, ck[k])) << k;
        }
    EXPECT_TRUE(enabled(p, CEnUpgrOptionsPage::IDC_INDIVIDUALLY));
    EXPECT_FALSE(p.m_cost[5].IsWindowEnabled()) << "the windows' cost follows its unchecked box";
    // Kind 5 checked: only the window types 2 and 5 (kinds 14 and 17).
    p.CheckDlgButton(ck[5], 1);
    p.OnButton(ck[5]);
    EXPECT_TRUE(p.m_cost[5].IsWindowEnabled());
    for (int k = 13; k <= 20; ++k) EXPECT_EQ(enabled(p, ck[k]), k == 14 || k == 17) << k;
    // Kinds 13 and 14 with costs 100 and 50: the window cost is 150.00.
    d.m_upgrades.AddTail(new CHouseObject(*w[2]));
    w[2]->GetDataAs<CWindowData>()->m_facing = 1;
    d.m_upgrades.FindUpgradeFor(w[2]->m_id)->GetDataAs<CWindowData>()->m_facing = 1;
    p.UpdateControlStates();
    EXPECT_TRUE(enabled(p, ck[13]));
    p.CheckDlgButton(ck[13], 1), p.OnButton(ck[13]);
    p.CheckDlgButton(ck[14], 1), p.OnButton(ck[14]);
    p.m_cost[13].SetWindowText("100");
    p.OnChildNotify(&p.m_cost[13], dv::EN_KILLFOCUS);
    p.m_cost[14].SetWindowText("50");
    p.OnChildNotify(&p.m_cost[14], dv::EN_KILLFOCUS);
    EXPECT_EQ(p.m_cost[5].GetWindowText(), "150.00");
    EXPECT_DOUBLE_EQ(d.m_upgradeData.GetUpgradeCost(5), 150.0);
    EXPECT_DOUBLE_EQ(d.m_upgradeData.GetSelectedCost(), 150.0) << "kind 5 is not counted twice";
    // A cost typed into the window cost is replaced at the next sum.
    p.m_cost[5].SetWindowText("999");
    p.OnChildNotify(&p.m_cost[5], dv::EN_KILLFOCUS);
    p.OnChildNotify(&p.m_cost[14], dv::EN_KILLFOCUS);
    EXPECT_EQ(p.m_cost[5].GetWindowText(), "150.00");
    // Unchecking 5 clears 13-20 and the window cost.
    p.CheckDlgButton(ck[5], 0);
    p.OnButton(ck[5]);
    for (int k = 13; k <= 20; ++k) {
        EXPECT_FALSE(p.IsDlgButtonChecked(ck[k])) << k;
        EXPECT_FALSE(enabled(p, ck[k])) << k;
        EXPECT_FALSE(d.m_upgradeData.IsUpgradeSelected(k)) << k;
    }
    EXPECT_DOUBLE_EQ(d.m_upgradeData.GetUpgradeCost(5), 0.0);
}

TEST_F(Upgrades, AnalysisButtonSavesThePageFirst) {
    CHouseDoc& d = open();
    createUpgrade(d, first(d, kTypeWall));
    std::vector<std::vector<EnergyAnalysisResult>> runs;
    house_command_steps().showAnalysis = [&runs](CHouseDoc&, const std::vector<EnergyAnalysisResult>& r) { runs.push_back(r); };
    CEnUpgrOptionsPage& p = options_();
    p.CheckDlgButton(CEnUpgrOptionsPage::IDC_INDIVIDUALLY, 1);
    p.OnButton(CEnUpgrOptionsPage::IDC_ANALYSE);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(d.m_upgradeData.m_analyseIndividually, 1);
    // Base, walls by themselves, all upgrades.
    ASSERT_EQ(runs[0].size(), 3u);
    EXPECT_EQ(std::string(runs[0][1].label), dv::load_string(2395));
}

TEST_F(Upgrades, ReportTextRowsAndExtraItems) {
    CHouseDoc& d = open();
    createUpgrade(d, first(d, kTypeWall));
    d.m_upgradeData.SetUpgradeSelected(0, 1);
    d.m_upgradeData.SetUpgradeSelected(1, 1);
    d.m_upgradeData.GetUpgrade(1)->m_useStandardText = 0;
    d.m_upgradeData.GetUpgrade(1)->m_title = "Attic R-60";
    CEnUpgrSheet& s = showSheet();
    ASSERT_TRUE(s.SetActivePage(1));
    CEnUpgRptTextPage& p = *s.m_texts;
    // Kinds 0 and 1: one ceiling row, of the kind-1 item; then the walls.
    ASSERT_EQ(p.m_list.GetItemCount(), 2);
    EXPECT_EQ(p.m_list.GetItemData(0), 1u);
    EXPECT_EQ(p.m_list.GetItemText(0, 0), dv::load_string(3112));
    EXPECT_EQ(p.m_list.GetItemText(0, 2), "Attic R-60");
    EXPECT_EQ(p.m_list.GetItemData(1), 2u);
    for (int i = 0; i < 3; ++i) p.OnButton(CEnUpgRptTextPage::IDC_ADD);
    ASSERT_EQ(p.m_list.GetItemCount(), 5);
    EXPECT_EQ(p.m_list.GetItemText(2, 1), dv::load_string(3110));
    d.m_upgradeData.GetExtraUpgrade(2)->m_title = "Third";
    p.m_list.ClickItem(3);
    EXPECT_FALSE(enabled(p, CEnUpgRptTextPage::IDC_STANDARD));
    EXPECT_TRUE(enabled(p, CEnUpgRptTextPage::IDC_DELETE));
    EXPECT_TRUE(enabled(p, CEnUpgRptTextPage::IDC_ADD_TO_LIBRARY));
    p.OnButton(CEnUpgRptTextPage::IDC_DELETE);
    ASSERT_EQ(d.m_upgradeData.GetExtraUpgradeCount(), 2);
    ASSERT_EQ(p.m_list.GetItemCount(), 4);
    EXPECT_EQ(p.m_list.GetItemData(3), 1001u);
    EXPECT_EQ(p.m_list.GetItemText(3, 2), "Third");
    // A library open in its window: replace and add only say so.
    report_text_library_steps().libraryPath = [] { return std::string("/nowhere/ReportText.rpl"); };
    report_text_library_steps().isOpenInWindow = [](const std::string&) { return true; };
    p.m_list.ClickItem(3);
    const std::size_t before = boxes().size();
    p.OnButton(CEnUpgRptTextPage::IDC_ADD_TO_LIBRARY);
    ASSERT_EQ(boxes().size(), before + 1);
    EXPECT_EQ(boxes().back().text, dv::load_string(106));
}

// ---- results dialogs

namespace {
void set_label(int byte, const char* eight) { std::memcpy(reinterpret_cast<char*>(&qor::REPTCHC) + byte, eight, 8); }
}  // namespace

TEST_F(Upgrades, ResultsOfASingleHouseInBothUnitSystems) {
    CHouseDoc& d = open();
    qor::RAWDAT.GENDAT(77) = 123.4567f;
    for (int i = 0; i < 5; ++i) qor::RAWDAT.GENDAT(72 + i) = 10.0f * (i + 1) + 0.25f;
    qor::SUMMR1.ASTTAR = 100000.0f, qor::SUMMR1.ASDHEC = 80000.0f, qor::SUMMR1.SPCON = 60000.0f;
    qor::SUMMR1.FULCON(1, 2) = 5000.0f;
    for (int i = 1; i <= 5; ++i) qor::FUELC01.FCOSTA(i) = 100.0f * i + 0.5f;
    qor::FUELC01.FCOSTA(6) = 1502.5f;
    // Labels: each the 8 characters at 220 + 8q, 236 + 8q, 268 + 8q, 252 + 8q, 284 + 8q.
    set_label(228, "kWh     "), set_label(236, "kWh-imp ");
    set_label(244, "m3      "), set_label(252, "ft3     ");
    set_label(260, "L oil   "), set_label(268, "gal oil ");
    set_label(276, "L prop  "), set_label(284, "gal prop");
    set_label(292, "cords   "), set_label(300, "cordsImp");

    d.SetModifiedFlag(false);
    CCalcResultsDlg metric(321);
    metric.m_pDoc = &d;
    metric.m_nUnits = 0;
    ASSERT_TRUE(metric.Create(321, nullptr));
    EXPECT_EQ(metric.GetDlgItemText(1605), "123456.7");
    EXPECT_EQ(metric.GetDlgItemText(1588), "100000");
    EXPECT_EQ(metric.GetDlgItemText(1613), "5000");
    EXPECT_EQ(metric.GetDlgItemText(1590), "10");
    EXPECT_EQ(metric.GetDlgItemText(1592), "20.2");
    EXPECT_EQ(metric.GetDlgItemText(1591), "100.50");
    EXPECT_EQ(metric.GetDlgItemText(1607), "1502.50");
    EXPECT_EQ(metric.GetDlgItemText(1199), "kWh     ");
    EXPECT_EQ(metric.GetDlgItemText(1200), "m3      ");
    EXPECT_EQ(metric.GetDlgItemText(1201), "L prop  ") << "1201 reads 268 + 8q";
    EXPECT_EQ(metric.GetDlgItemText(1202), "L oil   ");
    EXPECT_EQ(metric.GetDlgItemText(1237), "cords   ");
    EXPECT_FALSE(d.IsModified()) << "the results dialog does not mark the house";

    CCalcResultsDlg imperial(321);
    imperial.m_pDoc = &d;
    imperial.m_nUnits = 1;
    ASSERT_TRUE(imperial.Create(321, nullptr));
    EXPECT_EQ(imperial.GetDlgItemText(1605), "123.5");
    EXPECT_EQ(imperial.GetDlgItemText(1588), "95") << "100000 MJ x 0.000947817";
    EXPECT_EQ(imperial.GetDlgItemText(1589), "76");
    EXPECT_EQ(imperial.GetDlgItemText(1612), "57");
    EXPECT_EQ(imperial.GetDlgItemText(1613), "5000") << "the fuel-use figure is never converted";
    EXPECT_EQ(imperial.GetDlgItemText(1199), "kWh-imp ");
    EXPECT_EQ(imperial.GetDlgItemText(1200), "1000 ft3") << "the core gives natural gas in thousands of ft3";
    EXPECT_EQ(imperial.GetDlgItemText(1201), "gal prop");
    EXPECT_EQ(imperial.GetDlgItemText(1237), "cordsImp");
}

TEST_F(Upgrades, UpgradeResultsTakeTheKeptSummaryAndShowTheDifferences) {
    CHouseDoc& d = open();
    qor::RAWDAT.GENDAT(77) = 100.0f;
    qor::FUELC01.FCOSTA(6) = 2000.0f;
    EnergyAnalysisResult same;
    same.values[10] = 100.0f, same.values[16] = 2000.0f;
    CCalcResultsUpgradeDlg eq;
    eq.m_pDoc = &d;
    eq.m_pSummary = &same;
    ASSERT_TRUE(eq.Create(636, nullptr));
    EXPECT_EQ(eq.GetDlgItemText(1624), "0.000");
    EXPECT_EQ(eq.GetDlgItemText(1625), "0.00");
    EnergyAnalysisResult better = same;
    better.values[10] = 90.5f, better.values[16] = 1800.25f, better.values[17] = 81.0f;
    CCalcResultsUpgradeDlg up;
    up.m_pDoc = &d;
    up.m_pSummary = &better;
    ASSERT_TRUE(up.Create(636, nullptr));
    EXPECT_EQ(up.GetDlgItemText(1605), "100000.0");
    EXPECT_EQ(up.GetDlgItemText(1606), "90500.0");
    EXPECT_EQ(up.GetDlgItemText(1624), "9500.000");
    EXPECT_EQ(up.GetDlgItemText(1625), "199.75");
    CCalcResultsAltUpgradeDlg alt;
    alt.m_pDoc = &d;
    alt.m_pSummary = &better;
    qor::RAWDAT.GENDAT(78) = 72.4f;
    ASSERT_TRUE(alt.Create(637, nullptr));
    EXPECT_EQ(alt.GetDlgItemText(1600), "72");
    EXPECT_EQ(alt.GetDlgItemText(1606), "81");
    EXPECT_EQ(alt.GetDlgItemText(1617), "90500.000");
}

// A multi-unit house's fuels in the dialog's rows: electricity, natural
// gas, oil, propane, wood, quantities and costs alike, though the result
// set holds its energies in another order.  Gas of 3000 MJ a month at the
// bundled default rate (m3, 25 $ a month and 0.45 $/m3): 3000 x 0.0268392
// = 80.5176 m3 a month, 966.2 m3 and 12 x (25 + 0.45 x 80.5176) = 734.80 $
// a year; oil of 1500 MJ a month (L, 1.85 $/L): 1500 x 0.0259578 x 12 =
// 467.2 L and 864.40 $.
TEST_F(Upgrades, MultiUnitFuelsInTheirRows) {
    CHouseDoc& d = open();
    d.GetHouseData()->m_multiUnit = 1;
    ASSERT_TRUE(d.IsMURB());
    const std::string library = std::string(RUVOVAR_TEST_DATA) + "/StdLibs/FuelLib.flc";
    CFuelCostDoc rates;
    ASSERT_TRUE(rates.LoadFromFile(library));
    d.m_fuelCostPath = library;
    CHouseData* h = d.GetHouseData();
    h->m_monthlyRates = 0;
    for (int f = 0; f < 5; ++f) h->m_rateIds.SetAt(f, rates.defaultRateIds.GetAt(f));
    CResultSet set;
    for (int m = 0; m < 12; ++m) {
        set.m_monthlyFuelEnergy[1][m] = 3000.0f;  // natural gas, MJ
        set.m_monthlyFuelEnergy[2][m] = 1500.0f;  // oil
    }
    set.m_fuelEnergy[2] = 36000.0f;  // the same, in the set's energy order
    set.m_fuelEnergy[1] = 18000.0f;
    CCalcResultsDlg dlg(321);
    dlg.m_pDoc = &d;
    dlg.SetResults(&set);
    ASSERT_TRUE(dlg.Create(321, nullptr));
    auto value = [&](unsigned id) { return std::atof(dlg.GetDlgItemText(id).c_str()); };
    EXPECT_EQ(dlg.GetDlgItemText(1592), "966.2");  // natural gas
    EXPECT_EQ(dlg.GetDlgItemText(1596), "467.2");  // oil
    EXPECT_EQ(dlg.GetDlgItemText(1594), "0.0");    // propane
    EXPECT_NEAR(value(1593), 734.80, 0.011);
    EXPECT_NEAR(value(1597), 864.40, 0.011);
    EXPECT_EQ(dlg.GetDlgItemText(1595), "0.00");
    EXPECT_NEAR(value(1607), 734.80 + 864.40, 0.02);
    EXPECT_EQ(dlg.GetDlgItemText(1605), "54000.0");
}

// A multi-unit house whose gas is bought by the therm (the bundled
// Florida rate 67: 12 $ a month and 2.40 $ a therm): 3000 MJ a month is
// 3000 x 0.00947817 = 28.43451 therms (a therm a tenth of a million Btu),
// 12 + 2.4 x 28.43451 = 80.2428 $ a month, 962.91 $ a year.
TEST_F(Upgrades, MultiUnitGasInThermsCostsWhatItsThermsCost) {
    CHouseDoc& d = open();
    d.GetHouseData()->m_multiUnit = 1;
    ASSERT_TRUE(d.IsMURB());
    d.m_fuelCostPath = std::string(RUVOVAR_TEST_DATA) + "/StdLibs/FuelLib.flc";
    CHouseData* h = d.GetHouseData();
    h->m_monthlyRates = 0;
    h->m_rateIds.SetAt(1, 67);
    CResultSet set;
    for (int m = 0; m < 12; ++m) set.m_monthlyFuelEnergy[1][m] = 3000.0f;
    set.m_fuelEnergy[2] = 36000.0f;
    CCalcResultsDlg dlg(321);
    dlg.m_pDoc = &d;
    dlg.SetResults(&set);
    ASSERT_TRUE(dlg.Create(321, nullptr));
    EXPECT_NEAR(std::atof(dlg.GetDlgItemText(1593).c_str()), 962.91, 0.011);
}

// The rating the results dialog shows of a single house is the whole
// number of the stored rating, halves away from zero: 72.5 is 73 (a plain
// "%.0f" gives 72), -2.6 is -3, -0.4 is 0 (not "-0").
TEST_F(Upgrades, ResultsShowTheStoredRatingAsItsWholeNumber) {
    CHouseDoc& d = open();
    for (const auto& [rating, shown] : {std::pair{72.5f, "73"}, std::pair{-2.6f, "-3"}, std::pair{-0.4f, "0"}}) {
        qor::RAWDAT.GENDAT(78) = rating;
        CCalcResultsAltDlg alt;
        alt.m_pDoc = &d;
        ASSERT_TRUE(alt.Create(629, nullptr));
        EXPECT_EQ(alt.GetDlgItemText(1600), shown) << rating;
    }
}

TEST_F(Upgrades, MultiUnitRatingFiguresComeFromTheCombinedResults) {
    CHouseDoc& d = open();
    d.GetHouseData()->m_multiUnit = 1;
    ASSERT_TRUE(d.IsMURB());
    // The combined house's figures: the ventilation still missing, its
    // target air change (54 / 120 m3 = 0.45 per hour, above the 0.3 floor),
    // and the two heating-season minimum air changes.
    CResultSet base, upgraded;
    base.m_ventShortfall[0] = 12.5f;
    base.m_requiredAirChange[0] = 54.0f / 120.0f;
    base.m_seasonMinAirChangeA[0] = 0.125f;
    base.m_seasonMinAirChangeB[0] = 0.25f;
    upgraded.m_requiredAirChange[0] = 0.3f;
    CCalcResultsAltDlg alt;
    alt.m_pDoc = &d;
    alt.SetResults(&base, &upgraded);
    ASSERT_TRUE(alt.Create(629, nullptr));
    EXPECT_EQ(alt.GetDlgItemText(1601), "12.5");
    EXPECT_EQ(alt.GetDlgItemText(1602), "0.450");
    EXPECT_EQ(alt.GetDlgItemText(1603), "0.125");
    EXPECT_EQ(alt.GetDlgItemText(1604), "0.250");
    CCalcResultsAltUpgradeDlg both;
    both.m_pDoc = &d;
    both.SetResults(&base, &upgraded);
    ASSERT_TRUE(both.Create(637, nullptr));
    EXPECT_EQ(both.GetDlgItemText(1602), "0.450");
    EXPECT_EQ(both.GetDlgItemText(1609), "0.300");
}
