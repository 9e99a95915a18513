// The block fillers the rating reports share.
#include "rt/std_common.h"

#include "reports/rating_blocks.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "bridge/result_set.h"
#include "model/house_data.h"
#include "model/house_object.h"
#include "model/house_object_list.h"
#include "model/model_context.h"
#include "model/room_data.h"

#include "docview/resources.h"
#include "qor/blocks/unit_facts.h"
#include "reports/tech_reports.h"
#include "zudovedad/HTMLReport.h"
#include "zudovedad/HTMLReportChart.h"

namespace reports::rating {

// Turns export values, result-set figures, end uses and heat losses into the keys, table cells and
// chart images that several reports place on their pages. For a result set the path is FiguresOf,
// which gives each raw array slot a name, then MurbFuels or HeatLossGJ for the units, then
// FuelCells, FuelSavings, the pies or HeatLossPair for the page. Fuel columns and key tables share
// one index order: electricity, gas, oil, propane, wood. The functions keep no state between
// calls; those that write do so through the report passed in, into a block the caller has already
// opened.
std::string HouseTypeText(const std::string& exported, int language) {
    const std::string type = TrimRight(exported);
    // Outside language 1 the trimmed export text is returned as it is, without the leading space
    // that the two returns below put before the name.
    if (language != 1) return type;
    // A detached house by any of its names is a "maison individuelle";
    // any other type keeps the name the export gives it (the core's list
    // of house types, in the core's language), never a guessed row house.
    const std::string detached = reports::CoreListItem(62, 1);
    // The accented name is compared in two byte forms, UTF-8 (C3 A9) and single-byte Latin-1 (E9),
    // because the comparison is byte by byte and the export text may hold either one.
    if (type == "D\xC3\xA9tach\xC3\xA9" || type == "D\xE9tach\xE9" || type == "Single detached" ||
        type == "Maison individuelle" || type == detached)
        return " Maison individuelle";
    // An empty type stays empty, so a missing value does not turn into a lone space.
    return type.empty() ? type : " " + type;
}

// The values go over from the export map unchanged except three: the house type and the date are
// worded for the report's language, and the year passes through EnteredValue first.
void ClientKeys(CReportBase& r, const ExportFileMap& a, long b) {
    r.Text("ClientName", a.Get("ClientN"), b);
    r.Text("ClientAddress", a.Get("Addr1"), b);
    r.Text("CityName", a.Get("LocName"), b);
    r.Text("ProvName", a.Get("RegionName"), b);
    r.Text("PostalCode", a.Get("PostalCode"), b);
    r.Text("FileID", a.Get("AuditID"), b);
    r.Text("HouseType", HouseTypeText(a.Get("HouseType"), r.Language()), b);
    r.Text("YearBuilt", EnteredValue(a.Get("YearBuilt")), b);
    r.Text("DateOfEval", ReportDate(a.Get("AuditDate"), r.Language()), b);
}

namespace {
struct FuelKeys {
    const char* qty;
    const char* cost;
};
// The row number is the fuel index of FuelColumn, so a row moved here must move in MurbFuels too.
// Callers add a suffix to form the full key: "ElCst" with "I" gives "ElCstI".
const FuelKeys kFuelKeys[5] = {{"ElectricEn", "ElCst"},
                               {"NatGasEnCubicMeters", "NgCst"},
                               {"OilEnLitres", "OilCst"},
                               {"PropaneEnLitres", "ProCst"},
                               {"WoodEnCords", "WdCst"}};
const char* const kNb = "&nbsp;";
// Returns a temporary; its c_str() holds until the end of the call it is written in, so a pointer
// to it must not be kept for a later statement.
std::string k(const char* key, const char* suffix) { return std::string(key) + suffix; }
// Index 4 is wood, whose quantities are small enough for a decimal to matter, so its column brings
// its own pattern; the other four are shown as whole numbers.
const char* pattern_of(const FuelColumn& f, int i) { return i == 4 ? f.woodPattern : "%.0f"; }
}  // namespace

void FuelUnitKeys(CHouseReportBase& r, long b, unsigned sentence) {
    r.Text("ConsumptionSentence", dv::load_string(sentence), b);
    r.Data("kWh", "kWh", b);
    r.Data("GasUnit", r.m_gasUnit, b);
    r.Data("OilUnit", r.m_oilUnit, b);
    r.Data("PropaneUnit", r.m_propaneUnit, b);
    r.Data("WoodUnit", r.m_woodUnit, b);
}

// The suffix keeps several columns apart on one page: "" for the base case, "I" for the upgraded
// one. With costs false no cost key is written at all, not even a blank one.
void FuelCells(CReportBase& r, const FuelColumn& f, const char* sfx, long b, bool costs) {
    r.Data(k("TotalEn", sfx).c_str(), Format("%.0f", f.totalEnergy), b);
    if (costs) r.Data(k("TotCst", sfx).c_str(), Format("%.0f", f.totalCost), b);
    for (int i = 0; i < 5; ++i) {
        // Electricity is shown even when it is 0; another fuel that is not used gets a
        // non-breaking space, so its cell stays blank instead of reading 0.
        const bool used = i == 0 || f.used[i];
        r.Data(k(kFuelKeys[i].qty, sfx).c_str(), used ? Format(pattern_of(f, i), f.qty[i]) : kNb, b);
        if (costs) r.Data(k(kFuelKeys[i].cost, sfx).c_str(), used ? Format("%.0f", f.cost[i]) : kNb, b);
    }
}

// Positive means less use after the upgrade: 200 to 150 gives (200 - 150) * 100 / 200 = "25%", and
// 100 to 120 gives "-20%". The test on base also keeps the division away from zero.
std::string SavingPercent(float base, float upgraded) {
    return base > 0 ? Format("%.0f%%", (base - upgraded) * 100 / base) : std::string("n/a");
}

// Differences are base minus upgraded, so a saving is positive. Keys take the suffix "S", and the
// percentages "SPer", as in "NatGasEnCubicMetersSPer".
void FuelSavings(CReportBase& r, const FuelColumn& bs, const FuelColumn& up, long b, bool percents) {
    r.Data("TotalEnS", Format("%.0f", bs.totalEnergy - up.totalEnergy), b);
    r.Data("TotCstS", Format("%.0f", bs.totalCost - up.totalCost), b);
    if (percents) {
        r.Data("TotalEnSPer", SavingPercent(bs.totalEnergy, up.totalEnergy), b);
        r.Data("TotCstSPer", SavingPercent(bs.totalCost, up.totalCost), b);
    }
    for (int i = 0; i < 5; ++i) {
        // A fuel counts when either case uses it, so a change of fuel shows on both rows. With gas
        // going from 2000 to 0 and wood from 0 to 3, gas reads 2000 and 100%, wood reads -3 and
        // "n/a".
        const bool either = i == 0 || bs.nonzero[i] || up.nonzero[i];
        const std::string qk = k(kFuelKeys[i].qty, "S"), ck = k(kFuelKeys[i].cost, "S");
        r.Data(qk.c_str(), either ? Format(pattern_of(bs, i), bs.qty[i] - up.qty[i]) : kNb, b);
        r.Data(ck.c_str(), either ? Format("%.0f", bs.cost[i] - up.cost[i]) : kNb, b);
        if (percents) {
            r.Data((qk + "Per").c_str(), either ? SavingPercent(bs.qty[i], up.qty[i]) : kNb, b);
            r.Data((ck + "Per").c_str(), either ? SavingPercent(bs.cost[i], up.cost[i]) : kNb, b);
        }
    }
}

// The loaded text becomes part of a Format pattern, which is why it goes through AsPattern before
// the share is added. The share is already a percentage: 42.3 ends the label with "(42%)".
std::string ShareLabel(unsigned id, double share) {
    const std::string pattern = AsPattern(dv::load_string(id)) + " (%.0f%%)";
    return Format(pattern.c_str(), share);
}

// The shares are measured against the whole passed in, not against the sum of these three.
// UpgradePies relies on that to measure the upgraded case against the base. Heat 60 of a whole of
// 100 is labelled 60%, while the slice itself keeps the energy value.
std::vector<std::pair<std::string, double>> Slices(const EndUses& e, double whole) {
    const std::pair<double, unsigned> s[3] = {{e.heat, 7601}, {e.hotWater, 7600}, {e.rest, 7602}};
    std::vector<std::pair<std::string, double>> out;
    for (const auto& x : s) out.emplace_back(ShareLabel(x.second, x.first / whole * 100), x.first);
    return out;
}

namespace {
// Indexed by slice position, in step with the three entries of Slices; a fourth slice there would
// need a fourth colour here.
const std::uint32_t kSliceColours[3] = {0x0000FF, 0x999999, 0x00FFFF};

// Shared by EnergyPie and UpgradePies so that their pies look alike; just the image height and the
// left edge of the legend differ between callers.
void pie_setup(CHTMLReportChart& chart, int height, int legendLeft) {
    chart.ChartSetup(1250, height, 0xFFFFFF);
    chart.DefineGraph(7, dv::CRect(0, 0, 70, 100), "Arial", 16, 1, 0, 0, 0);
    chart.AddLegend(dv::CRect(legendLeft, 20, 100, 80), "Arial", 16, 0, 0, 0, 0);
    chart.NameDataGroup(0, "Current");
}
}  // namespace

// The shares refer to the case's own whole. The return value is what GenerateChart gives for the
// file, and the murb report writes it under EnImagePath. Without coloured, no colours are passed
// and the chart picks its own.
std::string EnergyPie(const CHouseReportBase&, const EndUses& e, const char* file, int height, int legendLeft,
                      bool coloured) {
    CHTMLReportChart chart;
    pie_setup(chart, height, legendLeft);
    long n = 0;
    for (const auto& s : Slices(e, e.Whole())) {
        if (coloured)
            chart.AddData(0, n, s.second, s.first.c_str(), kSliceColours[n], false, false);
        else
            chart.AddData(0, n, s.second, s.first.c_str());
        ++n;
    }
    return chart.GenerateChart(ChartFile(file).c_str());
}

void UpgradePies(CHouseReportBase& r, const EndUses& base, const EndUses& up, long b) {
    const double Tb = base.Whole(), Tu = up.Whole();
    // The saving as a percentage of the base: 200 down to 150 gives 25. It is negative when the
    // upgraded case uses more.
    const double P = (Tb - Tu) / Tb * 100;
    auto pie = [&](const EndUses& e, const char* file, bool saving) {
        CHTMLReportChart chart;
        pie_setup(chart, 458, 60);
        long n = 0;
        // Both pies divide by the base whole Tb, so their labels can be compared. With Tb 200, an
        // upgraded heating of 80 reads 40%, and the saving slice fills the pie up to the base
        // total.
        for (const auto& s : Slices(e, Tb)) {
            chart.AddData(0, n, s.second, s.first.c_str(), kSliceColours[n], false, false);
            ++n;
        }
        // The saving takes index 3, right after the three end uses. At 0.1% or less, or with a
        // higher use, the slice is left out, while PercentSavings below is still written.
        if (saving && P > 0.1) chart.AddData(0, 3, Tb - Tu, ShareLabel(7603, P).c_str(), 0x00FF00, false, false);
        return chart.GenerateChart(ChartFile(file).c_str());
    };
    r.Data("EnImagePath", pie(base, "AnnualEnergyConsumptionB.jpg", false), b);
    r.Data("EnUImagePath", pie(up, "AnnualEnergyConsumptionU.jpg", true), b);
    r.Data("PercentSavings", Format("%.0f", P), b);
}

// Label i names heat-loss value i in the order FiguresOf pushes them, so the two lists must be
// changed together. The array is static, so the returned pointer stays valid.
const unsigned* HeatLossLabels() {
    static const unsigned labels[7] = {7607, 7610, 7609, 7608, 7606, 7605, 7604};
    return labels;
}

// Gives exactly seven bars whatever the length of the input: missing entries count as 0, and
// values at or below the threshold are set to 0 as well.
std::vector<double> HeatLossBarsOf(const HeatLoss& gj) {
    std::vector<double> out;
    for (std::size_t i = 0; i < 7; ++i) {
        const double v = i < gj.size() ? gj[i] : 0.0;
        // Exposed floors (2) and windows (3) need more than 0.1 GJ to show, the others more than
        // 0.01. A value of 0.05 is therefore kept for ceilings but dropped for windows.
        out.push_back(v > ((i == 2 || i == 3) ? 0.1 : 0.01) ? v : 0.0);
    }
    return out;
}

// Base losses go into data group 1 and upgraded losses into group 0. Both inputs must already be
// in GJ, since the axis is labelled so and nothing is converted here.
void HeatLossPair(CHouseReportBase& r, const HeatLoss& base, const HeatLoss& up, long b) {
    CHTMLReportChart chart;
    chart.ChartSetup(1145, 625, 0xFFFFFF);
    chart.DefineGraph(3, dv::CRect(0, 0, 75, 95), "Arial", 16, 0, 0, 0, 0);
    chart.LabelXAxis("GJ");
    chart.AddLegend(dv::CRect(75, 40, 100, 60), "Arial", 16, 0, 0, 0, 0);
    chart.NameDataGroup(1, dv::load_string(7612).c_str());
    chart.NameDataGroup(0, dv::load_string(7611).c_str());
    const auto bb = HeatLossBarsOf(base), ub = HeatLossBarsOf(up);
    for (long i = 0; i < 7; ++i)
        chart.AddData(1, i, bb[std::size_t(i)], dv::load_string(HeatLossLabels()[i]).c_str(), 0x0000FF, false, false);
    for (long i = 0; i < 7; ++i) {
        // An upgraded bar of zero takes the base colour instead of its own.
        const double v = ub[std::size_t(i)];
        chart.AddData(0, i, v, dv::load_string(HeatLossLabels()[i]).c_str(), v > 0 ? 0x00FF00 : 0x0000FF, false,
                      false);
    }
    r.Data("HeatImagePath", chart.GenerateChart(ChartFile("AnnualHeatLoss.jpg").c_str()), b);
}

// Searches from the end, so with several house objects the last one in the list is used. The
// result is null without a document or a house object, and callers test for it.
CHouseData* HouseRecord(IHouseDocument* doc) {
    if (!doc) return nullptr;
    CHouseObjectList& list = doc->GetObjectList();
    for (int i = list.GetSize() - 1; i >= 0; --i) {
        CHouseObject* c = list.GetAt(i);
        if (c && c->m_type == kTypeHouse) return c->GetDataAs<CHouseData>();
    }
    return nullptr;
}

// Keeps the order of the object list. The reports use a room's position in this vector as its unit
// number in the result set's per-unit arrays, so the filter and the order both matter. The vector
// holds plain pointers and does not keep the rooms alive.
std::vector<CRoomData*> LiveRooms(IHouseDocument& doc) {
    std::vector<CRoomData*> out;
    CHouseObjectList& list = doc.GetObjectList();
    for (int i = 0; i < list.GetSize(); ++i) {
        CHouseObject* c = list.GetAt(i);
        if (!c || c->IsDeleted() || c->m_type != kTypeRoom) continue;
        if (CRoomData* r = c->GetDataAs<CRoomData>()) out.push_back(r);
    }
    return out;
}

std::string TrimBoth(const std::string& s) {
    const auto a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return std::string();
    // A first non-blank character exists at this point, so the search for the last one also
    // succeeds. For "  ab " the two are 2 and 3, which gives a length of 2.
    return s.substr(a, s.find_last_not_of(" \t\r\n") - a + 1);
}

SetFigures FiguresOf(const CResultSet& s, IHouseDocument* doc) {
    SetFigures f;
    // Fuel energies electricity, oil, natural gas, propane, wood; costs
    // electricity, natural gas, propane, oil, wood.
    f.electricity = s.m_fuelEnergy[0], f.oil = s.m_fuelEnergy[1], f.gas = s.m_fuelEnergy[2];
    f.propane = s.m_fuelEnergy[3], f.wood = s.m_fuelEnergy[4];
    // The cost array has a different fuel order from the energy array: slot 1 is oil there and
    // natural gas here. The named fields keep later code from mixing the two.
    f.costElectricity = s.m_annualCost[0], f.costGas = s.m_annualCost[1], f.costPropane = s.m_annualCost[2];
    f.costOil = s.m_annualCost[3], f.costWood = s.m_annualCost[4];
    f.pvCredit = s.m_baseloadCredits[0], f.windCredit = s.m_baseloadCredits[1];
    // Space heating: the main system and its back-up; hot water: the two
    // systems; cooling: the air conditioner.
    f.uses.heat = double(s.m_endUse[0]) + s.m_endUse[1];
    f.uses.hotWater = double(s.m_endUse[2]) + s.m_endUse[3];
    f.uses.cooling = s.m_endUse[8];
    // The four base loads as CollectBaseloads left them: annual MJ of the
    // standard's defaults in program modes 1, 2, 4 and 5, else the daily
    // kWh of the house and its units (x 365 x 3.6).
    const int mode = doc ? doc->GetProgramMode() : 0;
    double base = 0;
    // The two branches read different arrays in different units, and both end in annual MJ. In the
    // daily branch 10 kWh a day gives 10 * 365 * 3.6 = 13140 MJ.
    if (mode == 1 || mode == 2 || mode == 4 || mode == 5)
        for (int i = 11; i <= 14; ++i) base += s.m_endUse[i];
    else
        for (int i = 5; i <= 8; ++i)
            base += double(s.m_baseloads[i]) * (365.0 * qor::unit_facts::kMJPerKWh<double>);
    f.uses.rest = base;
    // Ceilings, main walls, exposed floors, windows, doors, the
    // foundation, air leakage and ventilation.
    for (int i : {4, 3, 7, 6, 5, 2, 0}) f.heatLoss.push_back(s.m_heatLoss[i]);
    return f;
}

// Brings the annual MJ of each fuel into the unit it is shown in. Wood has no MetricFuelQuantity
// call: it goes to kWh first and then through the report's wood factor, so 3600 MJ is 1000 kWh
// times that factor.
FuelColumn MurbFuels(const CHouseReportBase& r, const SetFigures& f, const char* woodPattern) {
    FuelColumn c;
    c.woodPattern = woodPattern;
    const float q[5] = {CResultSet::MetricFuelQuantity(0, f.electricity), CResultSet::MetricFuelQuantity(1, f.gas),
                        CResultSet::MetricFuelQuantity(2, f.oil), CResultSet::MetricFuelQuantity(3, f.propane),
                        qor::unit_facts::kwh_of_mj(f.wood) * r.WoodFactor()};
    // Costs are listed again in the column's order, with oil before propane, to match the
    // quantities.
    const float cost[5] = {f.costElectricity, f.costGas, f.costOil, f.costPropane, f.costWood};
    for (int i = 0; i < 5; ++i) {
        c.Set(i, q[i], cost[i], q[i]);
        // The total adds up the five fuel costs; the generation credits in SetFigures enter
        // neither this total nor the energy total.
        c.totalCost += cost[i];
    }
    // MJ in GJ, wood's as every other fuel's.
    c.totalEnergy = (f.electricity + f.gas + f.oil + f.propane + f.wood) * qor::unit_facts::kMilli<float>;
    return c;
}

HeatLoss HeatLossGJ(const SetFigures& f, int unitSystem) {
    // MJ or million Btu in GJ.
    const double k = unitSystem == 0 ? qor::unit_facts::kMilli<double>
                                     : qor::unit_facts::to_metric(6) * qor::unit_facts::kMilli<double>;
    HeatLoss out;
    // The order of the losses is kept, as HeatLossLabels needs it. In metric, 50000 MJ becomes 50
    // GJ; a million Btu is about 1.055 GJ.
    for (double v : f.heatLoss) out.push_back(v * k);
    return out;
}

// Maps a rating onto a scale drawn in five pieces of unequal stretch: find the piece that holds R,
// then interpolate in a straight line within it.
float ScalePosition(const ScaleSegment (&seg)[5], float R) {
    // A rating that no segment holds is placed on the line of the first segment. Each segment
    // includes its start but not its end, so a rating on a boundary belongs to the upper one.
    int s = 0;
    for (int i = 0; i < 5; ++i)
        if (seg[i].start <= R && R < seg[i].start + seg[i].width) {
            s = i;
            break;
        }
    return (R - seg[s].start) / seg[s].width * seg[s].length + seg[s].pos;
}

}  // namespace reports::rating
