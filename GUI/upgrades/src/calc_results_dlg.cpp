/*
 * Fills the result dialogs with annual energy, fuel quantities, costs and rating figures for a
 * house, alone or beside its upgraded state. The figures come from one of three sources: the
 * calculation core's global blocks, a kept summary of a run, or the result set of a multi-unit
 * building. Each source has its own reader, and all of them produce the same ResultValues in
 * display units, so the dialogs only choose a source and format. The core blocks are shared state,
 * so values read from them are those in place at the moment the dialog opens. Control numbers are
 * reused with different meanings from one dialog to another.
 */
#include "rt/std_common.h"

#include "upgrades/calc_results_dlg.h"
#include "docview/format.h"

#include <cstdio>
#include <cstring>

#include "bridge/core_bridge.h"
#include "bridge/result_set.h"
#include "doc/house_doc.h"
#include "qor/blocks/fuel.h"
#include "qor/blocks/rating_figure.h"
#include "qor/blocks/rawdat.h"
#include "qor/blocks/summr1.h"
#include "qor/blocks/texts.h"

namespace upgrades {

namespace {
// Indexed by fuel in the order electricity, natural gas, oil, propane, wood. The numbers do not
// simply rise: oil is 1596 and propane 1594, and the cost controls below follow the same pattern.
constexpr unsigned kQuantityIds[5] = {1590, 1592, 1596, 1594, 1598};
constexpr unsigned kCostIds[5] = {1591, 1593, 1597, 1595, 1599};
}  // namespace

// A nonzero unitFlag means imperial. Only the three heating energies take the factor k;
// quantities, costs and ratings are passed on as the core holds them.
ResultValues ValuesFromCore(int unitFlag) {
    ResultValues v;
    const float k = unitFlag ? kEnergyFactor : 1.0f;
    v.target = qor::SUMMR1.ASTTAR * k;
    v.spaceWater = qor::SUMMR1.ASDHEC * k;
    v.space = qor::SUMMR1.SPCON * k;
    v.fuelUse = qor::SUMMR1.FULCON(1, 2);
    // GENDAT(72) to GENDAT(76) are the five fuels, directly followed by the total in GENDAT(77).
    for (int i = 0; i < 5; ++i) v.quantity[i] = qor::RAWDAT.GENDAT(72 + i);
    // The core holds gigajoules in a metric house.
    v.totalEnergy = unitFlag ? qor::RAWDAT.GENDAT(77) : qor::RAWDAT.GENDAT(77) * 1000.0f;
    for (int i = 0; i < 5; ++i) v.cost[i] = qor::FUELC01.FCOSTA(1 + i);
    v.totalCost = qor::FUELC01.FCOSTA(6);
    v.rating = qor::RAWDAT.GENDAT(78);
    v.ratingFigure[0] = qor::RAWDAT.GENDAT(79);
    v.ratingFigure[1] = qor::RAWDAT.GENDAT(62);
    v.ratingFigure[2] = qor::RAWDAT.GENDAT(94);
    v.ratingFigure[3] = qor::RAWDAT.GENDAT(95);
    return v;
}

// Must give the same units as ValuesFromCore, because a dialog may show one beside the other and
// subtract them. RowFromAnalysisResult reads slots 3 to 5 of the same type as fuel cost, rating
// and failure flag, so a result has to go to the reader that matches how it was filled.
ResultValues ValuesFromSummary(const EnergyAnalysisResult& s, int unitFlag) {
    // The kept summary: SPCON, FULCON(1,2), GENDAT(72..77), FCOSTA(1..6),
    // GENDAT(78), (79), (62), (94), (95), ASTTAR, ASDHEC in slots 3 to 23.
    ResultValues v;
    const float k = unitFlag ? kEnergyFactor : 1.0f;
    v.space = s.values[3] * k;
    v.fuelUse = s.values[4];
    for (int i = 0; i < 5; ++i) v.quantity[i] = s.values[5 + static_cast<std::size_t>(i)];
    // The same scaling as for the core: a metric 85.5 becomes 85500.
    v.totalEnergy = unitFlag ? s.values[10] : s.values[10] * 1000.0f;
    for (int i = 0; i < 5; ++i) v.cost[i] = s.values[11 + static_cast<std::size_t>(i)];
    v.totalCost = s.values[16];
    v.rating = s.values[17];
    for (int i = 0; i < 4; ++i) v.ratingFigure[i] = s.values[18 + static_cast<std::size_t>(i)];
    v.target = s.values[22] * k;
    v.spaceWater = s.values[23] * k;
    return v;
}

// Works for a combined building. It changes the set: the fuel quantities and costs are computed
// anew on every call, before they are read below.
ResultValues ValuesFromResultSet(CResultSet& set, CHouseDoc* doc, int unitFlag) {
    set.ComputeFuelQuantities(doc);
    set.ComputeFuelCosts(doc);
    ResultValues v;
    const float k = unitFlag ? kEnergyFactor : 1.0f;
    v.target = set.GetWeightedAnnualEnergy(doc) * k;
    // Space heating alone is kept apart because it is shown by itself and also forms part of the
    // space and water figure.
    const float space = set.m_spaceHeatingElectric + set.m_spaceHeatingFossil;
    v.spaceWater = (space + set.m_hotWaterElectric + set.m_hotWaterFossil) * k;
    v.space = space * k;
    v.fuelUse = set.m_endUse[8] / 3.6f;
    // The rows are electricity, natural gas, oil, propane, wood: the order
    // of the set's priced quantities and of their annual costs (its
    // energies, in another order, only add up to the total).
    float energy = 0, cost = 0;
    for (int i = 0; i < 5; ++i) {
        v.quantity[i] = set.m_fuelQuantity[i];
        energy += set.m_fuelEnergy[i];
        v.cost[i] = set.m_annualCost[i];
        cost += set.m_annualCost[i];
    }
    // The sum takes the same factor as the heating energies, without the 1000 that the core's
    // total needs in a metric house.
    v.totalEnergy = energy * k;
    v.totalCost = cost;
    // The rating is calculated by the set for this document, not read from a stored field.
    v.rating = set.GetRating(doc);
    // The combined house's figures: the ventilation still missing, the
    // target air change it is measured against (what the rating keeps as
    // its target air change for a single house) and the two heating-season
    // minimum air changes.
    v.ratingFigure[0] = set.m_ventShortfall[0];
    v.ratingFigure[1] = set.m_requiredAirChange[0];
    v.ratingFigure[2] = set.m_seasonMinAirChangeA[0];
    v.ratingFigure[3] = set.m_seasonMinAirChangeB[0];
    return v;
}

// Cuts one 8-character label out of the core's text block by byte offset, so it depends on that
// block's exact layout. An unknown control gives an empty string.
std::string FuelUnitLabel(unsigned control, int q) {
    // Each base lies one label before the fuel's first, since q counts from 1. Control 1200 has
    // its labels at 236 + 8 = 244 and 236 + 16 = 252.
    int base = 0;
    switch (control) {
        case 1199: base = 220; break;
        case 1200: base = 236; break;
        case 1201: base = 268; break;
        case 1202: base = 252; break;
        case 1237: base = 284; break;
        default: return std::string();
    }
    const char* block = reinterpret_cast<const char*>(&qor::REPTCHC);
    // The length is given explicitly because the labels stand side by side with no terminator
    // between them.
    return std::string(block + base + 8 * q, 8);
}

bool CCalcResultsDlg::IsMurb() const { return m_pDoc && m_pDoc->IsMURB(); }

void CCalcResultsDlg::Put(unsigned id, const char* format, double v) { SetDlgItemText(id, dv::number_text(format, v)); }

void CCalcResultsDlg::SetCaptions(bool alt, bool altUpgrade) {
    // Without a document there is no unit system to ask, and the captions stay as they are.
    if (!m_pDoc) return;
    // The unit texts of the house's unit system; reading them leaves the
    // house as it was.
    for (unsigned id : {1195u, 1238u, 1198u, 1196u}) SetDlgItemText(id, std::string(m_pDoc->GetUnitString(2901)));
    SetDlgItemText(1197, std::string(m_pDoc->GetUnitString(2902)));
    if (alt) SetDlgItemText(1203, std::string(m_pDoc->GetUnitString(10443)));
    if (altUpgrade) SetDlgItemText(1239, std::string(m_pDoc->GetUnitString(2901)));
}

void CCalcResultsDlg::ShowUnitLabels() {
    const int q = m_nUnits ? 2 : 1;
    for (unsigned id : {1199u, 1200u, 1201u, 1202u, 1237u}) {
        std::string label = FuelUnitLabel(id, q);
        // An imperial house's natural gas comes in thousands of cubic feet
        // (the core's label names cubic feet).
        if (id == 1200 && q == 2) {
            // Drops the label's trailing blanks; a label of blanks only leaves just "1000 ".
            const std::size_t end = label.find_last_not_of(' ');
            label = "1000 " + (end == std::string::npos ? std::string() : label.substr(0, end + 1));
        }
        SetDlgItemText(id, label);
    }
}

// The result set is used only for a multi-unit building that has one; every other case reads the
// core.
ResultValues CCalcResultsDlg::Base() {
    if (IsMurb() && m_pResults) return ValuesFromResultSet(*m_pResults, m_pDoc, m_nUnits);
    return ValuesFromCore(m_nUnits);
}

// Tries the upgraded set, then the kept summary, then the core. The summary lets the upgraded
// figures differ from the base while the core blocks hold a single run.
ResultValues CCalcResultsDlg::Upgraded() {
    if (IsMurb() && m_pUpgraded) return ValuesFromResultSet(*m_pUpgraded, m_pDoc, m_nUnits);
    if (m_pSummary) return ValuesFromSummary(*m_pSummary, m_nUnits);
    return ValuesFromCore(m_nUnits);
}

bool CCalcResultsDlg::OnInitDialog() {
    dv::CDialog::OnInitDialog();
    SetCaptions(false, false);
    const ResultValues b = Base();
    Put(1588, "%.0f", b.target);
    Put(1589, "%.0f", b.spaceWater);
    Put(1612, "%.0f", b.space);
    Put(1613, "%.0f", b.fuelUse);
    // Electricity is shown in whole units, the other fuels with one decimal.
    for (int i = 0; i < 5; ++i) Put(kQuantityIds[i], i == 0 ? "%.0f" : "%.1f", b.quantity[i]);
    Put(1605, "%.1f", b.totalEnergy);
    for (int i = 0; i < 5; ++i) Put(kCostIds[i], "%.2f", b.cost[i]);
    Put(1607, "%.2f", b.totalCost);
    ShowUnitLabels();
    return true;
}

bool CCalcResultsUpgradeDlg::OnInitDialog() {
    dv::CDialog::OnInitDialog();
    SetCaptions(false, false);
    const bool murb = IsMurb();
    // Both are read before any control is filled, so the differences below come from the unrounded
    // values and not from the displayed texts.
    const ResultValues b = Base(), u = Upgraded();
    Put(1588, "%.0f", b.target), Put(1618, "%.0f", u.target);
    Put(1589, "%.0f", b.spaceWater), Put(1619, "%.0f", u.spaceWater);
    Put(1612, "%.0f", b.space), Put(1614, "%.0f", u.space);
    // The comma joins both calls into one statement, so the condition covers the two fields; a
    // multi-unit building leaves them untouched.
    if (!murb) Put(1613, "%.0f", b.fuelUse), Put(1615, "%.0f", u.fuelUse);
    static const unsigned up[5] = {1600, 1601, 1602, 1603, 1604};
    for (int i = 0; i < 5; ++i) {
        Put(kQuantityIds[i], i == 0 ? "%.0f" : "%.1f", b.quantity[i]);
        Put(up[i], i == 0 ? "%.0f" : "%.1f", u.quantity[i]);
    }
    Put(1605, "%.1f", b.totalEnergy), Put(1606, "%.1f", u.totalEnergy);
    // Base minus upgraded, so a saving is positive: 85500 - 70250 shows as 15250.000.
    Put(1624, "%.3f", b.totalEnergy - u.totalEnergy);
    static const unsigned uc[5] = {1608, 1609, 1610, 1611, 1616};
    for (int i = 0; i < 5; ++i) Put(kCostIds[i], "%.2f", b.cost[i]), Put(uc[i], "%.2f", u.cost[i]);
    Put(1607, "%.2f", b.totalCost), Put(1617, "%.2f", u.totalCost);
    Put(1625, "%.2f", b.totalCost - u.totalCost);
    ShowUnitLabels();
    return true;
}

bool CCalcResultsAltDlg::OnInitDialog() {
    dv::CDialog::OnInitDialog();
    SetCaptions(true, false);
    const ResultValues b = Base();
    for (int i = 0; i < 5; ++i) Put(kQuantityIds[i], i == 0 ? "%.0f" : "%.1f", b.quantity[i]);
    Put(1605, "%.1f", b.totalEnergy);
    for (int i = 0; i < 5; ++i) Put(kCostIds[i], "%.2f", b.cost[i]);
    Put(1607, "%.2f", b.totalCost);
    // The rating passes through rating_figure::stored before it is formatted. Controls 1600 to
    // 1604 hold rating figures here but upgraded fuel quantities in the dialog above.
    Put(1600, "%.0f", qor::rating_figure::stored(b.rating));
    Put(1601, "%.1f", b.ratingFigure[0]);
    Put(1602, "%.3f", b.ratingFigure[1]);
    Put(1603, "%.3f", b.ratingFigure[2]);
    Put(1604, "%.3f", b.ratingFigure[3]);
    ShowUnitLabels();
    return true;
}

bool CCalcResultsAltUpgradeDlg::OnInitDialog() {
    dv::CDialog::OnInitDialog();
    SetCaptions(true, true);
    const bool murb = IsMurb();
    const ResultValues b = Base(), u = Upgraded();
    // Applies to the upgraded oil, propane, wood and total and to the energy difference; the base
    // column keeps one decimal in both cases.
    const char* wide = murb ? "%.1f" : "%.3f";
    // In this dialog 1612 to 1616 are the upgraded quantities, not the space heating and fuel use
    // they show elsewhere.
    Put(1590, "%.0f", b.quantity[0]), Put(1612, "%.0f", u.quantity[0]);
    Put(1592, "%.1f", b.quantity[1]), Put(1613, "%.1f", u.quantity[1]);
    Put(1596, "%.1f", b.quantity[2]), Put(1614, wide, u.quantity[2]);
    Put(1594, "%.1f", b.quantity[3]), Put(1615, wide, u.quantity[3]);
    Put(1598, "%.1f", b.quantity[4]), Put(1616, wide, u.quantity[4]);
    Put(1605, "%.1f", b.totalEnergy), Put(1617, wide, u.totalEnergy);
    Put(1624, wide, b.totalEnergy - u.totalEnergy);
    static const unsigned uc[5] = {1618, 1619, 1620, 1621, 1622};
    for (int i = 0; i < 5; ++i) Put(kCostIds[i], "%.2f", b.cost[i]), Put(uc[i], "%.2f", u.cost[i]);
    Put(1607, "%.2f", b.totalCost), Put(1623, "%.2f", u.totalCost);
    Put(1625, "%.2f", b.totalCost - u.totalCost);
    Put(1600, "%.0f", qor::rating_figure::stored(b.rating)), Put(1606, "%.0f", qor::rating_figure::stored(u.rating));
    Put(1601, "%.1f", b.ratingFigure[0]), Put(1608, "%.1f", u.ratingFigure[0]);
    static const unsigned bf[3] = {1602, 1603, 1604}, uf[3] = {1609, 1610, 1611};
    // Figure 0 was written above with one decimal; the loop takes figures 1 to 3, hence the i + 1.
    for (int i = 0; i < 3; ++i) Put(bf[i], "%.3f", b.ratingFigure[i + 1]), Put(uf[i], "%.3f", u.ratingFigure[i + 1]);
    ShowUnitLabels();
    return true;
}

}  // namespace upgrades
