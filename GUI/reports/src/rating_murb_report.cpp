// The rating reports of a multi-unit building: every value from the
// active house document (its house record and dwelling units) and the
// result sets of the multi-unit run, which the reports read on copies of
// their own.
#include "rt/std_common.h"

#include <memory>
#include <string>
#include <vector>

#include "bridge/core_bridge.h"
#include "bridge/result_set.h"
#include "docview/resources.h"
#include "model/house_data.h"
#include "model/model_context.h"
#include "model/report_units.h"
#include "model/units.h"
#include "model/room_data.h"
#include "qor/blocks/all.h"
#include "qor/blocks/rating_figure.h"
#include "qor/blocks/unit_facts.h"
#include "qor/report/page1.h"
#include "reports/rating_blocks.h"
#include "reports/rating_reports.h"
#include "rt/host.h"
#include "zudovedad/HTMLReport.h"
#include "zudovedad/HTMLReportChart.h"

using namespace reports;

namespace {
// Fills the multi-unit rating pages, with or without an upgraded case, from the active document
// and one or two result sets. RunRatingMurbReport picks the class and template, hands over the
// sets, calls Generate and writes the page unless the report was refused. Generate works on
// copies: it collects the base loads, derives the figures with FiguresOf, and fills the blocks
// page by page, with UnitGroups adding one group per dwelling unit. A unit's position among the
// live rooms is its index in the per-unit result arrays, with a limit of kMaxUnits.
std::string str(const CString& s) { return std::string(s.c_str()); }
// The units the result set's per-unit arrays hold.
constexpr int kMaxUnits = 32;
}  // namespace

// Counts live rooms, so deleted units do not use up places: 32 pass, 33 bring up the message and
// return false. A building over the limit is refused as a whole, not cut to its first 32 units.
bool CRatingMurbReport::UnitsFit(IHouseDocument& doc) {
    const std::size_t n = rating::LiveRooms(doc).size();
    if (n <= std::size_t(kMaxUnits)) return true;
    host::message_box("The building has " + std::to_string(n) + " dwelling units; the rating report holds at most " +
                          std::to_string(kMaxUnits) + ". No report was made.",
                      "Ruvovar");
    return false;
}

void CRatingMurbReport::HouseKeys(IHouseDocument& doc, long b) {
    const CHouseData* h = rating::HouseRecord(&doc);
    // A default record stands in when the document has no house object, so every key is still
    // written and no null test is needed below.
    const CHouseData none;
    const CHouseData& house = h ? *h : none;
    Data("ImagePath", ImageFolder(), b);
    Text("ClientName", str(house.m_clientName), b);
    Text("ClientAddress", str(house.m_clientAddress), b);
    Text("CityName", str(house.m_city), b);
    // The province by its name, as the house's rating report gives it
    // ("Ontario", never "ON").
    {
        // The name is looked up in the report's language. If the lookup finds nothing, the text as
        // entered is shown, and an empty province stays empty.
        const std::string given = str(house.m_province);
        const std::string name = given.empty() ? std::string() : GetProvinceName(given, m_language != 0);
        Text("ProvName", name.empty() ? given : name, b);
    }
    Text("PostalCode", str(house.m_postalCode), b);
    Text("FileID", str(house.m_fileId), b);
    Text("HouseType", GetListTextByCode(7156, 7157, unsigned(house.m_houseType)), b);
    // The year-built period, or the year the house gives (the technical
    // reports' rule), or nothing.
    const qor::page1::YearBuilt kind = qor::page1::year_built_kind(house.m_yearBuiltCategory, house.m_yearBuilt);
    const std::string year = kind == qor::page1::kYearPeriod
                                 ? GetListTextByCode(6457, 6458, unsigned(house.m_yearBuiltCategory))
                             : kind == qor::page1::kYearGiven ? FormatInt("%d", house.m_yearBuilt)
                                                              : std::string();
    Text("YearBuilt", year, b);
    Text("DateOfEval", ReportDate(str(house.m_evaluationDate), m_language), b);
}

CRatingMurbReport::UnitFigures CRatingMurbReport::UnitFiguresOf(const CResultSet& set, const CRoomData& room, int unit,
                                                                int unitSystem, IHouseDocument* house) {
    // The report is metric: the house's figures from its unit system.
    using units::Quantity;
    UnitFigures u;
    // The set comes in as const, and the design load is asked from this copy, so the caller's set
    // is left alone.
    CResultSet copy = set;
    // The unit's design load with the foundation it sits on, shown in kW:
    // the calculation's room and foundation loads are in W whatever the
    // house's units.
    const double load = copy.GetUnitValue(unit + 1, dynamic_cast<IBridgeDocument*>(house));
    // Watts to kilowatts with two decimals: 8500 becomes "8.50". No unit-system conversion is
    // applied to this figure.
    u.heatLoad = Format("%.2f", load / qor::unit_facts::kThousand<double>);
    u.hotWaterLoad =
        Format("%.0f", units::convert_figure(Quantity::Liquid, room.m_hotWaterUse, unitSystem, units::kMetric));
    // The unit counts from 0, while this array keeps its units from slot 1, so unit 0 reads slot
    // 1. A unit outside the range gets 0 and does not read past the array.
    const float added = unit >= 0 && unit < kMaxUnits ? set.m_ventShortfall[1 + unit] : 0.0f;
    u.addedVentilation = Format("%.2f", units::convert_figure(Quantity::Flow, added, unitSystem, units::kMetric));
    return u;
}

std::vector<double> CRatingMurbReport::HeatLossChartItems(const CResultSet& set, int unitSystem) {
    // A null document is enough here, because it affects just the base loads in FiguresOf, and the
    // heat losses do not depend on them.
    return rating::HeatLossBarsOf(rating::HeatLossGJ(rating::FiguresOf(set, nullptr), unitSystem));
}

// Writes one run of blocks per unit: page, heating, hot water, ventilation and base loads. Each
// system has an independent and a central form, and the template block is chosen by the unit's own
// flags.
void CRatingMurbReport::UnitGroups(IHouseDocument& doc, CResultSet& set) {
    const int units = doc.GetUnitSystem();
    const std::vector<CRoomData*> rooms = rating::LiveRooms(doc);
    for (std::size_t n = 0; n < rooms.size() && n < std::size_t(kMaxUnits); ++n) {
        const CRoomData& r = *rooms[n];
        // The index among live rooms, not in the object list. It is used as it is for the
        // consumption arrays and with 1 added for the air-change arrays.
        const int u = int(n);
        // b is set anew by each Block call below, so every key goes to the block opened last;
        // moving a line past the next Block call would send it elsewhere.
        long b = Block("IndividualUnitPage");
        Text("UnitID", str(r.m_name), b);
        const UnitFigures f = UnitFiguresOf(set, r, u, units, &doc);
        // A unit with its own heating also shows the system, the fuel and its consumption. On
        // central heating just the load is given, next to the text that says so.
        if (r.m_ownHeating != 0) {
            b = Block("IndependantUnitHeating");
            Data("UnitHeatLoad", f.heatLoad, b);
            Text("HeatSysDep", dv::load_string(7140), b);
            Text("HeatSysType", GetListTextByCode(7120, 7121, unsigned(r.m_heatingWords1to3[0])), b);
            // The unit's heating fuel as its page lists it (6598: 5 to 8 the
            // kinds of wood).
            Text("HeatSysFuel", GetListTextByCode(6598, 6599, unsigned(r.m_heatingWords1to3[1])), b);
            Data("HeatSysCons", Format("%.0f", set.m_unitSpaceHeating[u]), b);
        } else {
            b = Block("CentralUnitHeating");
            Data("UnitHeatLoad", f.heatLoad, b);
            Text("HeatSysDep", dv::load_string(7139), b);
        }
        // Decided separately from heating, so a unit can have its own hot water and central
        // heating, or the reverse. The unit's own system lists a primary and a secondary fuel,
        // each with its consumption.
        if (r.m_ownHotWater != 0) {
            b = Block("IndependantUnitDHW");
            Data("UnitDHWLoad", f.hotWaterLoad, b);
            Text("DHWSysDep", dv::load_string(7142), b);
            Text("DHWPriSysFuel", GetListTextByCode(6540, 6541, unsigned(r.m_waterKindA[0])), b);
            Data("DHWPriSysCons", Format("%.0f", set.m_unitHotWaterPrimary[u]), b);
            Text("DHWSecSysFuel", GetListTextByCode(6540, 6541, unsigned(r.m_waterKindA[1])), b);
            Data("DHWSecSysCons", Format("%.0f", set.m_unitHotWaterSecondary[u]), b);
        } else {
            b = Block("CentralUnitDHW");
            Data("UnitDHWLoad", f.hotWaterLoad, b);
            Text("DHWSysDep", dv::load_string(7141), b);
        }
        b = Block("UnitVent");
        Text("VentSysDep", dv::load_string(r.m_ownVentilation != 0 ? 7159 : 7158), b);
        Data("VentAddedTMHMecVent", f.addedVentilation, b);
        // Slot 0 of both air-change arrays is passed over; unit 0 is in slot 1, as with the
        // ventilation shortfall.
        Data("VentNatACH", Format("%.2f", set.m_seasonMinAirChangeA[1 + u]), b);
        Data("VentTotACH", Format("%.2f", set.m_seasonMinAirChangeB[1 + u]), b);
        b = Block("UnitBaseloads");
        Data("UnitElBase", Format("%.0f", set.m_unitBaseloadElectric[u]), b);
        Data("UnitNGBase", Format("%.0f", set.m_unitBaseloadGas[u]), b);
        Data("UnitPropBase", Format("%.0f", set.m_unitBaseloadOther[u]), b);
    }
}

void CRatingMurbReport::Generate() {
    IHouseDocument* doc = ActiveHouseDocument();
    // The order of the tests matters: UnitsFit needs a document, and its message box should appear
    // only when a report could otherwise be made. The result is kept for the caller, which asks
    // Refused() after the run.
    m_refused = !doc || !m_pBaseResults || !UnitsFit(*doc);
    if (m_refused) return;
    CResultSet set = *m_pBaseResults;
    // Must come before FiguresOf, which takes the remaining end uses from the base loads this call
    // leaves in the set. Without it the pie would be drawn from whatever the set held before.
    set.CollectBaseloads(dynamic_cast<IBridgeDocument*>(doc));
    const rating::SetFigures f = rating::FiguresOf(set, doc);
    m_pReport->AddHeader("Header");
    m_pReport->AddPage();

    long b = Block("Page1");
    HouseKeys(*doc, b);
    const float R = set.GetRatingOfActiveHouse();
    Data("CheersRate", Format("%.0f", qor::rating_figure::shown(R)), b);
    Data("DavevorozPos", ScalePos(R), b);
    Data("DavevorozTPos", ScaleTextPos(R), b);

    b = Block("Page2");
    // The table gives quantities only: its sentence and note speak of no
    // costs.
    rating::FuelUnitKeys(*this, b, 5529);
    Data("TotalUnit", m_totalUnit, b);
    // The last argument leaves out the cost cells, in keeping with the quantity-only sentence
    // above, and the empty suffix gives the plain key names.
    rating::FuelCells(*this, rating::MurbFuels(*this, f, "%.0f"), "", b, false);
    Text("Table1Note", dv::load_string(5530), b);

    b = Block("Page3");
    Data("EnImagePath", rating::EnergyPie(*this, f.uses, "AnnualEnergyConsumption.jpg", 416, 70, true), b);
    {
        CHTMLReportChart chart;
        chart.ChartSetup(1041, 458, 0xFFFFFF);
        chart.DefineGraph(3, dv::CRect(0, 0, 100, 80), "Arial", 16, 0, 0, 0, 0);
        chart.LabelXAxis("GJ");
        chart.NameDataGroup(0, dv::load_string(7612).c_str());
        // The seven values come back in GJ in label order, with tiny losses already set to 0, so
        // value i and label i can be paired without a check.
        const auto items = HeatLossChartItems(set, doc->GetUnitSystem());
        for (long i = 0; i < 7; ++i)
            chart.AddData(0, i, items[std::size_t(i)], dv::load_string(rating::HeatLossLabels()[i]).c_str(),
                          0x0000FF, false, false);
        Data("HeatImagePath", chart.GenerateChart(ChartFile("AnnualHeatLoss.jpg").c_str()), b);
    }

    // No empty "Recommendations" title: this report lists none.
    AddAdvisorNotice(AdvisorInfo("NAME"), AdvisorInfo("COMPANY"), AdvisorInfo("PHONE"));
    AddComments();
    // Runs on the same copy as the pages above, so the units and the building are read from one
    // state of the results.
    UnitGroups(*doc, set);
    AddFooter();
}

// ------------------------------------------------------------ with upgrades

double CRatingUpgradeMurbReport::UnitChartValue(float mj) {
    const double gj = double(mj) * qor::unit_facts::kMilli<double>;
    // Cuts off at 10 MJ: 5 MJ is 0.005 GJ and becomes 0, while 12 MJ is kept as 0.012. Negative
    // values become 0 too.
    return gj > 0.01 ? gj : 0.0;
}

void CRatingUpgradeMurbReport::Generate() {
    IHouseDocument* doc = ActiveHouseDocument();
    m_refused = !doc || !m_pBaseResults || !UnitsFit(*doc);
    if (m_refused) return;
    // Copies of both cases: the given sets stay as they are, also when one
    // set stands for both cases.
    CResultSet base = *m_pBaseResults;
    // Without an upgraded set the base is copied a second time, so both cases are equal and the
    // differences come out as zero.
    CResultSet up = m_pUpgradeResults ? *m_pUpgradeResults : *m_pBaseResults;
    IBridgeDocument* bdoc = dynamic_cast<IBridgeDocument*>(doc);
    const int unitSystem = doc->GetUnitSystem();
    m_pReport->AddHeader("Header");
    m_pReport->AddPage();

    long b = Block("Page1");
    HouseKeys(*doc, b);
    Data("NumUnits", FormatInt("%d", doc->GetRoomCountExcludingKind6()), b);
    const float rb = base.GetRatingOfActiveHouse(), ru = up.GetRatingOfActiveHouse();
    Data("CheersRate", Format("%.0f", qor::rating_figure::shown(rb)), b);
    // This scale has 5 units per rating point: a rating of 80 puts the mark at 400 and its text at
    // 395. The unrounded rating is used, not the printed one.
    Data("DavevorozBasePos", Format("%.0f", float(rb * 500 / 100)), b);
    Data("DavevorozBaseTPos", Format("%.0f", float(rb * 500 / 100 - 5)), b);
    Data("UpgCheersRate", Format("%.0f", qor::rating_figure::shown(ru)), b);
    Data("DavevorozUpgPos", Format("%.0f", float(ru * 500 / 100)), b);
    Data("DavevorozUpgTPos", Format("%.0f", float(ru * 500 / 100 - 5)), b);

    const float gb = base.GetGreenhouseGasEmissions(-999.0f) / 1000, gu = up.GetGreenhouseGasEmissions(-999.0f) / 1000;
    // A real reduction is shown as the difference: 6.2 down to 5.0 gives 1.2. With no change or an
    // increase the other box is used, and its figure is the upgraded case's emissions themselves:
    // 5.0 up to 5.5 shows 5.5.
    if (gb - gu > 0) {
        b = Block("GHGBox");
        Data("GHG", Format("%.1f", gb - gu), b);
    } else {
        b = Block("NegativeGHGBox");
        Data("GHG", Format("%.1f", gu), b);
    }

    // Both copies need their base loads before FiguresOf reads them just below; collecting them
    // for one case alone would distort the comparison of the remaining uses.
    base.CollectBaseloads(bdoc);
    up.CollectBaseloads(bdoc);
    const rating::SetFigures fb = rating::FiguresOf(base, doc), fu = rating::FiguresOf(up, doc);
    b = Block("Page2");
    rating::FuelUnitKeys(*this, b);
    Data("TotalUnit", m_totalUnit, b);
    const rating::FuelColumn cb = rating::MurbFuels(*this, fb, "%.1f"), cu = rating::MurbFuels(*this, fu, "%.1f");
    // The same keys are written to one block several times, kept apart by suffix: none for the
    // base, "I" for the upgraded case, and "S" for the savings between them.
    rating::FuelCells(*this, cb, "", b, true);
    rating::FuelCells(*this, cu, "I", b, true);
    rating::FuelSavings(*this, cb, cu, b, true);
    Text("Table1Note", dv::load_string(5528), b);
    // The second note is added when either case uses wood, so it also appears when wood is new or
    // has been given up.
    if (cb.qty[4] > 0 || cu.qty[4] > 0) Text("Table1Note2", dv::load_string(5533), b);

    // Each unit's heating energy in both cases.
    b = Block("Page3");
    {
        CHTMLReportChart chart;
        chart.ChartSetup(1145, 625, 0xFFFFFF);
        chart.DefineGraph(4, dv::CRect(0, 0, 75, 95), "Arial", 16, 0, 0, 0, 0);
        chart.LabelYAxis("GJ");
        chart.AddLegend(dv::CRect(75, 40, 100, 60), "Arial", 16, 0, 0, 0, 0);
        chart.NameDataGroup(0, dv::load_string(7612).c_str());
        chart.NameDataGroup(1, dv::load_string(7611).c_str());
        const std::vector<CRoomData*> rooms = rating::LiveRooms(*doc);
        // The loop is bounded by the array size as well as by the number of rooms, even though
        // UnitsFit has already refused larger buildings.
        for (std::size_t n = 0; n < rooms.size() && n < std::size_t(kMaxUnits); ++n) {
            const std::string name = str(rooms[n]->m_name);
            // Both cases are read at the same index, since the rooms come from the one active
            // document and a unit has the same position in either set.
            const double vb = UnitChartValue(base.m_unitSpaceHeating[n]), vu = UnitChartValue(up.m_unitSpaceHeating[n]);
            chart.AddData(0, long(n), vb, name.c_str(), 0x0000FF, false, false);
            chart.AddData(1, long(n), vu, name.c_str(), vu > 0 ? 0x00FF00 : 0x0000FF, false, false);
        }
        Data("UnitHeatImagePath", chart.GenerateChart(ChartFile("UnitHeatLoss.jpg").c_str()), b);
    }

    b = Block("Page4");
    rating::UpgradePies(*this, fb.uses, fu.uses, b);
    b = Block("Page5");
    // Both cases are converted with the document's unit system, because the chart's axis is in GJ.
    rating::HeatLossPair(*this, rating::HeatLossGJ(fb, unitSystem), rating::HeatLossGJ(fu, unitSystem), b);
    Block("StartOfPage6");
    // The ranked upgrades compare the two cases as the report reads them.
    CResultSet* givenBase = m_pBaseResults;
    CResultSet* givenUp = m_pUpgradeResults;
    // AddUpgradeList takes no result sets, so the members are pointed at the local copies for the
    // length of the call. They have to be set back before this function ends, or they would point
    // at copies that no longer exist.
    m_pBaseResults = &base;
    m_pUpgradeResults = &up;
    AddUpgradeList(0.001);
    m_pBaseResults = givenBase;
    m_pUpgradeResults = givenUp;
    AddRecommendations();
    AddComments();
    AddFooter();
    // The unit pages describe the base case; the upgraded case of a unit appears just in the Page3
    // chart.
    UnitGroups(*doc, base);
}

namespace reports {
// Kinds 3 and 4 share the label class for forms 1 and 2, and murb changes the class in form 0 of
// those two kinds alone, since the label classes ask the document themselves. Any other
// combination, such as kind 6 with form 2, gives null, so the caller must test the result.
std::unique_ptr<CHouseReportBase> MakeRatingReport(CHTMLReport* report, int kind, int form, bool murb) {
    if ((kind == 3 || kind == 4) && (form == 1 || form == 2)) return std::make_unique<CRatingLabelReport>(report);
    if (kind == 3 && form == 0)
        return murb ? std::unique_ptr<CHouseReportBase>(std::make_unique<CRatingMurbReport>(report))
                    : std::make_unique<CRatingReport>(report);
    if (kind == 4 && form == 0)
        return murb ? std::unique_ptr<CHouseReportBase>(std::make_unique<CRatingUpgradeMurbReport>(report))
                    : std::make_unique<CRatingUpgradeReport>(report);
    if (kind == 6 && form == 0) return std::make_unique<CRatingNewReport>(report);
    if (kind == 6 && form == 1) return std::make_unique<CRatingLabelNewReport>(report);
    return nullptr;
}

// The pointer to the upgraded set decides both the template and the class, so the two stay in
// step. Null means a report of the base case alone.
std::string RunRatingMurbReport(CResultSet& base, CResultSet* upgraded, CEnergyUpgradeData* upgrades) {
    const bool french = qor::DEVICE.IODFLT(6) == 1;
    CHTMLReport report;
    const char* templ = upgraded ? (french ? "T-DavevorozUpgMURBf.htm" : "T-DavevorozUpgMURB.htm")
                                 : (french ? "T-DavevorozMURBf.htm" : "T-DavevorozMURB.htm");
    if (!SelectReportTemplate(report, templ)) return {};
    std::unique_ptr<CRatingMurbReport> r = upgraded ? std::make_unique<CRatingUpgradeMurbReport>(&report)
                                                    : std::make_unique<CRatingMurbReport>(&report);
    // Passes addresses, so both sets have to outlive the report object; Generate makes its own
    // copies from them.
    r->SetResultSets(&base, upgraded);
    r->SetUpgradeList(upgrades, false);
    r->Generate();
    // A refused report has opened no pages, so the function returns before anything is written,
    // and the caller sees an empty string.
    if (r->Refused()) return {};
    return WriteReport(report, "HouseReport.htm");
}
}  // namespace reports
