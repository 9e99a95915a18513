// The basic house report.
#include "rt/std_common.h"

#include "reports/basic_report.h"

#include <vector>

#include "reports/report_base.h"
#include "zudovedad/HTMLReport.h"
#include "zudovedad/HTMLReportChart.h"

using namespace reports;

namespace {

// A pie of seven shares of one whole with "Name (NN%)" labels.
std::string pie(const ExportFileMap& m, const char* const keys[7], const char* const labels[7], int bold,
                const std::string& path) {
    // Keys, values and labels are paired by index alone, so both arrays must list the seven parts
    // in the same order.
    CHTMLReportChart chart;
    chart.ChartSetup(833, 458, 0xFFFFFF);
    // The plot takes 0 to 70 across and the legend 70 to 100, so the two meet without overlapping;
    // widen one only by narrowing the other.
    chart.DefineGraph(7, dv::CRect(0, 0, 70, 100), "Arial", 16, bold, 0, 0, 0);
    chart.AddLegend(dv::CRect(70, 20, 100, 80), "Arial", 16, 0, 0, 0, 0);
    chart.NameDataGroup(0, "Current");
    std::vector<double> v;
    // All seven values are gathered before any label is made, because a label's percentage depends
    // on the whole set.
    for (int i = 0; i < 7; ++i) v.push_back(m.Number(keys[i]));
    const auto text = ShareLabels(v, std::vector<const char*>(labels, labels + 7));
    for (int i = 0; i < 7; ++i) chart.AddData(0, i, v[std::size_t(i)], text[std::size_t(i)].c_str());
    return chart.GenerateChart(path.c_str());
}
}  // namespace

// Turns a house file name into its export file's name: "Brick.hdf" loses its ending and becomes
// "Brick.Txt", while "Brick.Txt" stays as it is. The result is false when no map was loaded.
bool CBasicReport::LoadExportFiles(const std::string& given) {
    std::string path = TrimRight(given);
    if (EndsWith(path, ".hdf")) path.resize(path.size() - 4);
    if (!EndsWith(path, ".Txt")) path += ".Txt";
    m_pExportMap = LoadExportFile(path);
    return m_pExportMap != nullptr;
}

void CBasicReport::Generate() {
    // Stands in when no export was loaded, so the page is still built, with every key missing. It
    // must live as long as the reference below.
    const ExportFileMap empty;
    const ExportFileMap& a = m_pExportMap ? *m_pExportMap : empty;
    m_pReport->AddHeader("Header");
    m_pReport->AddPage();
    const long b = Block("Main");
    Data("ImagePath", ImageFolder(), b);
    // A key the export file lacks shows "N/A" (never the previous key's
    // value).
    const char* ids[][2] = {{"ClientName", "ClientN"}, {"ClientAddress", "Addr1"}, {"CityName", "LocName"},
                            {"ProvName", "RegionName"}, {"PostalCode", "PostalCode"}, {"PhoneNum", "Phone"},
                            {"FileID", "AuditID"},     {"HouseType", "HouseType"}, {"YearBuilt", "YearBuilt"}};
    // The first name of each pair is the template's key, the second the export file's.
    // HomeFileName gets the export key, since its treatment depends on which value it is given.
    for (auto& k : ids)
        Text(k[0], HomeFileName(k[1], a.Get(k[1])), b);
    Text("AuditDate", ReportDate(a.Get("AuditDate"), m_language), b);
    OptionalText("Auditor", a.Get("DataInBy"), b);  // no advisor named: no row
    Text("OrigSp+DHW", a.Get("OrigSp+DHW"), b);

    const ChartLabels& labels = ChartLabelsOf(m_language);
    const char* const* enLabels = labels.endUses;
    Data("EnImagePath", pie(a, kEndUseKeys, enLabels, 1, ChartPath("AnnualEnergyConsumption.jpg")), b);
    // Same order as the heat loss labels, which the pie matches to these keys by position.
    static const char* const hlKeys[7] = {"CeilHL", "MainWallHL", "FloorsHL", "WindowHL",
                                          "DoorHL", "BasementHL", "AirVentHL"};
    const char* const* hlLabels = labels.heatLoss;
    Data("HeatImagePath", pie(a, hlKeys, hlLabels, 0, ChartPath("HeatChart.jpg")), b);
    {
        CHTMLReportChart chart;
        chart.ChartSetup(1145, 416, 0xFFFFFF);
        chart.DefineGraph(3, dv::CRect(0, 0, 100, 80), "Comic Sans MS", 16, 0, 0, 0, 0);
        chart.LabelXAxis(labels.axis);
        chart.NameDataGroup(0, " ");
        // Both bars belong to group 0, at positions 0 and 1, so they share one energy axis. The
        // first is the figure already written as text under "OrigSp+DHW".
        chart.AddData(0, 0, a.Number("OrigSp+DHW"), labels.existing, 0xFF, false, false);
        chart.AddData(0, 1, a.Number("AstTarget"), "Rudad", 0xFF00, false, false);
        Data("EnCompImagePath", chart.GenerateChart(ChartPath("CompChart.jpg").c_str()), b);
    }
    AddComments();
    AddFooter();
}
