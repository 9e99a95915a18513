// The rating report of one house, filled from its export file.
#include "rt/std_common.h"

#include "reports/rating_reports.h"

#include <string_view>

#include "docview/resources.h"
#include "qor/blocks/all.h"
#include "qor/blocks/rating_figure.h"
#include "records/report_text_doc.h"
#include "zudovedad/HTMLReport.h"
#include "zudovedad/HTMLReportChart.h"
#include "reports/rating_blocks.h"

using namespace reports;

namespace reports {
// Brings a house name or an export name to the same path. ".hdf" is cut before ".Txt" is tested,
// so "Home.hdf" gives "Home.Txt", not "Home.hdf.Txt", and "Home.Txt" passes unchanged.
// CRatingNewReport uses it too.
std::string RatingExportPath(const std::string& given) {
    std::string path = TrimRight(given);
    if (EndsWith(path, ".hdf")) path.resize(path.size() - 4);
    if (!EndsWith(path, ".Txt")) path += ".Txt";
    return path;
}
}  // namespace reports

// A straight scale of 500 for 100 points, so 72 lands at 360. The new-format report uses uneven
// bands instead, and positions from the two are not interchangeable.
std::string CRatingReport::ScalePos(float rating) { return Format("%.0f", float(rating * 500 / 100)); }
// The same scale shifted 5 to the left: 72 gives 355.
std::string CRatingReport::ScaleTextPos(float rating) { return Format("%.0f", float(rating * 500 / 100 - 5)); }

// Four export keys fold into rest: lighting, other, appliance and exterior figures of 800, 2400,
// 2000 and 200 become 5400. The other two rating reports call this as well, so a change here
// alters their pies too.
rating::EndUses CRatingReport::EndUsesOf(const ExportFileMap& a) {
    rating::EndUses e;
    e.heat = a.Number("AnHeatEn");
    e.hotWater = a.Number("AnDHWEn");
    e.rest = a.Number("AnLiteEn") + a.Number("AnOtherEn") + a.Number("AnApplEn") + a.Number("AnExteriorEn");
    e.cooling = a.Number("AnCoolEn");
    return e;
}

// The three arrays share one index, with wood at 4, which the callers test as used[4]. Each fuel
// is stored with its converted amount, its cost and its unconverted energy. The total adds the
// unconverted energies and applies m_totalFactor once: 5000 of electricity and 15000 of gas sum to
// 20000 first. The wood factor is worked out from the map, so each house needs its own call.
rating::FuelColumn CRatingReport::FuelsOf(const CHouseReportBase& r, const ExportFileMap& a) {
    static const char* const en[5] = {"ElectricEn", "NatGasEn", "OilEn", "PropaneEn", "WoodEn"};
    static const char* const cost[5] = {"ElectricCst", "NatGasCst", "OilCst", "PropaneCst", "WoodCst"};
    const float factor[5] = {1.0f, r.m_gasFactor, r.m_oilFactor, r.m_propaneFactor, r.WoodFactor(a)};
    rating::FuelColumn f;
    float energy = 0;
    for (int i = 0; i < 5; ++i) {
        const float e = float(a.Number(en[i])), c = float(a.Number(cost[i]));
        f.Set(i, float(e * factor[i]), c, e);
        energy += e;
        f.totalCost += c;
    }
    f.totalEnergy = float(energy * r.m_totalFactor);
    return f;
}

// The slices are measured against this house's own whole.
std::vector<std::pair<std::string, double>> CRatingReport::EnergySlices(const ExportFileMap& a) {
    const rating::EndUses e = EndUsesOf(a);
    return rating::Slices(e, e.Whole());
}

// The values carry no names and are known only by position, so the keys cannot be reordered
// without also changing the labels that HeatLossItems and the charts pair with them.
rating::HeatLoss CRatingReport::HeatLossOf(const ExportFileMap& a, double toGJ) {
    static const char* const keys[7] = {"CeilHL", "MainWallHL", "FloorsHL", "WindowHL",
                                        "DoorHL", "BasementHL", "AirVentHL"};
    rating::HeatLoss gj;
    for (const char* k : keys) gj.push_back(a.Number(k) * toGJ);
    return gj;
}

// The label is fetched by the original index before the gap closes, so a house with no basement
// loss drops that entry and the air entry after it keeps its own name.
std::vector<std::pair<std::string, double>> CRatingReport::HeatLossItems(const ExportFileMap& a, double toGJ) {
    const auto bars = rating::HeatLossBarsOf(HeatLossOf(a, toGJ));
    std::vector<std::pair<std::string, double>> out;
    for (std::size_t i = 0; i < 7; ++i)
        if (bars[i] > 0) out.emplace_back(dv::load_string(rating::HeatLossLabels()[i]), bars[i]);
    return out;
}

// The second map is cleared because this report covers one house; a repeated load must not leave
// an older one behind.
bool CRatingReport::LoadExportFiles(const std::string& path) {
    m_pExportMap = LoadExportFile(RatingExportPath(path));
    m_pExportMap2.reset();
    return m_pExportMap != nullptr;
}

void CRatingReport::Generate() {
    const ExportFileMap empty;
    const ExportFileMap& a = m_pExportMap ? *m_pExportMap : empty;
    m_pReport->AddHeader("Header");
    m_pReport->AddPage();

    // Client, file and rating.  A key the file lacks shows "N/A" (never the
    // value of the key read before it).
    long b = Block("Page1");
    Data("ImagePath", ImageFolder(), b);
    rating::ClientKeys(*this, a, b);
    // The unrounded rating feeds both scale positions, while the printed figure goes through
    // rating_figure::shown.
    const float rating = float(a.Number("CheersRate"));
    Data("CheersRate", Format("%.0f", qor::rating_figure::shown(rating)), b);
    Data("DavevorozPos", ScalePos(rating), b);
    Data("DavevorozTPos", ScaleTextPos(rating), b);

    // Energy use and cost by fuel.
    b = Block("Page2");
    const rating::FuelColumn fuels = FuelsOf(*this, a);
    rating::FuelCells(*this, fuels, "", b, true);
    Data("TotalUnit", m_totalUnit, b);
    rating::FuelUnitKeys(*this, b);
    Text("Table1Note", dv::load_string(5528), b);
    // The second note appears only if the wood entry of the fuel column is marked as used.
    if (fuels.used[4]) Text("Table1Note2", dv::load_string(5533), b);

    // The two charts, written beside the report.
    b = Block("Page3");
    Data("EnImagePath", rating::EnergyPie(*this, EndUsesOf(a), "AnnualEnergyConsumption.jpg", 416, 60, false), b);
    {
        CHTMLReportChart chart;
        chart.ChartSetup(1041, 458, 0xFFFFFF);
        chart.DefineGraph(3, dv::CRect(0, 0, 100, 80), "Arial", 16, 0, 0, 0, 0);
        chart.LabelXAxis(m_language != 0 ? "Perte de chaleur (GJ)" : "Heat loss (GJ)");
        chart.NameDataGroup(0, "Current");
        // n counts only the components that were kept, so the bars stand side by side without
        // gaps.
        long n = 0;
        for (const auto& item : HeatLossItems(a, m_totalFactor)) chart.AddData(0, n++, item.second, item.first.c_str());
        Data("HeatImagePath", chart.GenerateChart(ChartPath("AnnualHeatLoss.jpg").c_str()), b);
    }

    // The advisor's recommendations under their title, or a sentence that
    // there are none (never an empty title).
    Block("RecommendationsTitle");
    // A null library and an empty list are treated alike, and both lead to the sentence below.
    if (m_pReportLibrary && m_pReportLibrary->recommendations.GetSize() > 0)
        AddRecommendations();
    else
        Block("NoRecommendations");
    // Exactly one of the two blocks is added, decided by an exact match on the AudCompany text.
    Block(a.Get("AudCompany") == "Vermiculite" ? "VermiculiteWarning" : "VermiculiteRenovations");
    AddAdvisorNotice(a.Get("PrefName"), a.Get("PrefComp"), a.Get("PrefTele"));
    AddComments();
    AddFooter();
}

namespace reports {
// The export file must load before Generate, which would otherwise fill the page from an empty
// map. A missing template or file returns an empty string, and WriteReport is not reached.
std::string RunRatingReport(const std::string& house, CEnergyUpgradeData* upgrades) {
    CHTMLReport report;
    if (!SelectReportTemplate(report, qor::DEVICE.IODFLT(6) == 1 ? "T-Davevorozf.htm" : "T-Davevoroz.htm"))
        return {};
    CRatingReport r(&report);
    if (!r.LoadExportFiles(house)) return {};
    r.SetUpgradeList(upgrades, false);
    r.Generate();
    return WriteReport(report, "HouseReport.htm");
}
}  // namespace reports
