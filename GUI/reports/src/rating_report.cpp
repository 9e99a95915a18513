// The rating report of one house, filled from its export file.
#include "reports/rating_reports.h"

#include <string_view>

#include "docview/resources.h"
#include "qor/blocks/all.h"
#include "libraries/report_text_doc.h"
#include "zudovedad/HTMLReport.h"
#include "zudovedad/HTMLReportChart.h"

using namespace reports;

namespace reports {
std::string RatingExportPath(const std::string& given) {
    std::string path = TrimRight(given);
    if (EndsWith(path, ".hdf")) path.resize(path.size() - 4);
    if (!EndsWith(path, ".Txt")) path += ".Txt";
    return path;
}
}  // namespace reports

std::string CRatingReport::ScalePos(float rating) { return Format("%.0f", float(rating * 500 / 100)); }
std::string CRatingReport::ScaleTextPos(float rating) { return Format("%.0f", float(rating * 500 / 100 - 5)); }

std::vector<std::pair<std::string, double>> CRatingReport::EnergySlices(const ExportFileMap& a) {
    const double heat = a.Number("AnHeatEn"), cool = a.Number("AnCoolEn"), dhw = a.Number("AnDHWEn"),
                 lite = a.Number("AnLiteEn"), other = a.Number("AnOtherEn"), appl = a.Number("AnApplEn"),
                 ext = a.Number("AnExteriorEn");
    double total = heat + cool + dhw + lite + other + appl + ext;
    if (total == 0) total = 0.001;
    // Cooling has no slice of its own but counts in the whole.
    const std::pair<double, unsigned> slices[3] = {{heat, 7601}, {dhw, 7600}, {lite + other + appl + ext, 7602}};
    std::vector<std::pair<std::string, double>> out;
    for (const auto& s : slices) {
        const std::string pattern = AsPattern(dv::load_string(s.second)) + " (%.0f%%)";
        out.emplace_back(Format(pattern.c_str(), s.first / total * 100), s.first);
    }
    return out;
}

std::vector<std::pair<std::string, double>> CRatingReport::HeatLossItems(const ExportFileMap& a, double toGJ) {
    static const std::pair<const char*, unsigned> parts[7] = {
        {"CeilHL", 7607}, {"MainWallHL", 7610}, {"FloorsHL", 7609}, {"WindowHL", 7608},
        {"DoorHL", 7606}, {"BasementHL", 7605}, {"AirVentHL", 7604}};
    std::vector<std::pair<std::string, double>> out;
    for (int i = 0; i < 7; ++i) {
        const double gj = a.Number(parts[i].first) * toGJ;
        const double limit = (i == 2 || i == 3) ? 0.1 : 0.01;
        if (gj > limit) out.emplace_back(dv::load_string(parts[i].second), gj);
    }
    return out;
}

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
    Text("ClientName", a.Get("ClientN"), b);
    Text("ClientAddress", a.Get("Addr1"), b);
    Text("CityName", a.Get("LocName"), b);
    Text("ProvName", a.Get("RegionName"), b);
    Text("PostalCode", a.Get("PostalCode"), b);
    Text("FileID", a.Get("AuditID"), b);
    std::string type = TrimRight(a.Get("HouseType"));
    if (m_language == 1)
        type = (type == "D\xC3\xA9tach\xC3\xA9" || type == "D\xE9tach\xE9") ? " Maison individuelle"
                                                                           : " Maison en rang\xC3\xA9" "e";
    Text("HouseType", type, b);
    Text("YearBuilt", a.Get("YearBuilt"), b);
    Text("DateOfEval", ReportDate(a.Get("AuditDate"), m_language), b);
    const float rating = float(a.Number("CheersRate"));
    Data("CheersRate", Format("%.0f", rating), b);
    Data("DavevorozPos", ScalePos(rating), b);
    Data("DavevorozTPos", ScaleTextPos(rating), b);

    // Energy use and cost by fuel.
    b = Block("Page2");
    const float eE = float(a.Number("ElectricEn")), eC = float(a.Number("ElectricCst"));
    const float gE = float(a.Number("NatGasEn")), gC = float(a.Number("NatGasCst"));
    const float oE = float(a.Number("OilEn")), oC = float(a.Number("OilCst"));
    const float pE = float(a.Number("PropaneEn")), pC = float(a.Number("PropaneCst"));
    const float wE = float(a.Number("WoodEn")), wC = float(a.Number("WoodCst"));
    Data("TotalEn", Format("%.0f", float((eE + gE + oE + pE + wE) * m_totalFactor)), b);
    Data("TotCst", Format("%.0f", eC + gC + oC + pC + wC), b);
    Data("TotalUnit", m_totalUnit, b);
    Text("ConsumptionSentence", dv::load_string(5526), b);
    Data("kWh", "kWh", b);
    Data("GasUnit", m_gasUnit, b);
    Data("OilUnit", m_oilUnit, b);
    Data("PropaneUnit", m_propaneUnit, b);
    Data("WoodUnit", m_woodUnit, b);
    Data("ElectricEn", Format("%.0f", eE), b);
    Data("ElCst", Format("%.0f", eC), b);
    auto fuel = [&](const char* qtyKey, const char* costKey, float energy, float cost, float factor,
                    const char* pattern) {
        const bool used = energy > 0;
        Data(qtyKey, used ? Format(pattern, float(energy * factor)) : "&nbsp;", b);
        Data(costKey, used ? Format("%.0f", cost) : "&nbsp;", b);
    };
    fuel("NatGasEnCubicMeters", "NgCst", gE, gC, m_gasFactor, "%.0f");
    fuel("OilEnLitres", "OilCst", oE, oC, m_oilFactor, "%.0f");
    fuel("PropaneEnLitres", "ProCst", pE, pC, m_propaneFactor, "%.0f");
    fuel("WoodEnCords", "WdCst", wE, wC, m_woodFactor, "%.1f");
    Text("Table1Note", dv::load_string(5528), b);
    if (wE > 0) Text("Table1Note2", dv::load_string(5533), b);

    // The two charts, written beside the report.
    b = Block("Page3");
    {
        CHTMLReportChart chart;
        chart.ChartSetup(1250, 416, 0xFFFFFF);
        chart.DefineGraph(7, dv::CRect(0, 0, 70, 100), "Arial", 16, 1, 0, 0, 0);
        chart.AddLegend(dv::CRect(60, 20, 100, 80), "Arial", 16, 0, 0, 0, 0);
        chart.NameDataGroup(0, "Current");
        long n = 0;
        for (const auto& slice : EnergySlices(a)) chart.AddData(0, n++, slice.second, slice.first.c_str());
        Data("EnImagePath", chart.GenerateChart(ChartPath("AnnualEnergyConsumption.jpg").c_str()), b);
    }
    {
        CHTMLReportChart chart;
        chart.ChartSetup(1041, 458, 0xFFFFFF);
        chart.DefineGraph(3, dv::CRect(0, 0, 100, 80), "Arial", 16, 0, 0, 0, 0);
        chart.LabelXAxis("Heat Loss (GJ)");
        chart.NameDataGroup(0, "Current");
        long n = 0;
        for (const auto& item : HeatLossItems(a, m_totalFactor)) chart.AddData(0, n++, item.second, item.first.c_str());
        Data("HeatImagePath", chart.GenerateChart(ChartPath("AnnualHeatLoss.jpg").c_str()), b);
    }

    Block("Recommendations");
    if (m_pReportLibrary && m_pReportLibrary->recommendations.GetSize() == 0) Block("RecommendationsHeader");
    Block(a.Get("AudCompany") == "Vermiculite" ? "VermiculiteWarning" : "VermiculiteRenovations");
    b = Block("NoticeBlock");
    Text("AdvisorName", a.Get("PrefName"), b);
    Text("AdvisorComp", a.Get("PrefComp"), b);
    Text("AdvisorTel", a.Get("PrefTele"), b);
    AddComments();
    AddFooter();
}

namespace reports {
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
