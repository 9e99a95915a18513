// The rating upgrade report of one house and its upgraded copy.
#include "rt/std_common.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <tuple>
#include <vector>

#include "docview/resources.h"
#include "qor/blocks/rating_figure.h"
#include "records/report_text_doc.h"
#include "qor/blocks/all.h"
#include "reports/rating_reports.h"
#include "zudovedad/HTMLReport.h"
#include "zudovedad/HTMLReportChart.h"
#include "reports/rating_blocks.h"

using namespace reports;


CRatingUpgradeReport::~CRatingUpgradeReport() = default;

// Rounding before scaling makes the position move in steps of five and agree with a whole-number
// rating: 72.6 becomes 73 and then 365, where scaling it directly would give 363. An offset of -5
// turns 365 into 360.
std::string CRatingUpgradeReport::RoundedScalePos(float rating, int offset) {
    // The rating as shown ("%.0f") read back, then scaled.
    const double shown = ToNumber(Format("%.0f", rating));
    return Format("%.0f", shown * 500 / 100 + offset);
}

// The percentage is relative to base: 20000 against 15000 gives 25, and a rise to 22000 gives -10.
// A base of zero or less returns "0", which avoids dividing by zero.
std::string CRatingUpgradeReport::HeatingSaving(float base, float other) {
    return base > 0 ? Format("%.0f", float((base - other) * 100 / base)) : std::string("0");
}

// Nothing is filtered out, unlike in HeatLossItems, so two houses can be compared entry by entry.
std::vector<double> CRatingUpgradeReport::HeatLossColumn(const ExportFileMap& m, double toGJ) {
    return rating::HeatLossBarsOf(CRatingReport::HeatLossOf(m, toGJ));
}

// The old map is replaced even when the load fails, so m_pHeatingMap is then null.
bool CRatingUpgradeReport::LoadHeatingFile(const std::string& path) {
    m_pHeatingMap = LoadExportFile(path);
    return m_pHeatingMap != nullptr;
}

// The base path ends in ".Txt" after the first steps, which lets the heating name be built by
// cutting four characters: "Home.Txt" gives "Homeh.Txt". The heating file is read only if
// m_bHeatingUpgradeRun is already set, so the flag must come before this call. If that file is
// wanted and fails, the result is false whatever the other two did; otherwise both maps must be
// present.
bool CRatingUpgradeReport::LoadExportFilePair(const std::string& given, const std::string& upgradedGiven) {
    std::string path = TrimRight(given);
    if (EndsWith(path, ".hdf")) path.resize(path.size() - 4);
    if (!EndsWith(path, ".Txt")) path += ".Txt";
    m_pExportMap = LoadExportFile(path);
    std::string up = upgradedGiven;
    if (EndsWith(up, ".Txt") || EndsWith(up, ".txt") || EndsWith(up, ".hdf")) up.resize(up.size() - 4);
    up += ".Txt";
    m_pExportMap2 = LoadExportFile(up);
    if (m_bHeatingUpgradeRun && !LoadHeatingFile(path.substr(0, path.size() - 4) + "h.Txt")) return false;
    return m_pExportMap && m_pExportMap2;
}

// With a single path, the upgraded house is a deep copy of the base, so the two columns match and
// the savings between them come out as zero. A failed heating load turns the result false but
// leaves the house maps in place.
bool CRatingUpgradeReport::LoadExportFiles(const std::string& given) {
    std::string path = TrimRight(given);
    if (EndsWith(path, ".hdf")) path.resize(path.size() - 4);
    if (!EndsWith(path, ".Txt")) path += ".Txt";
    m_pExportMap = LoadExportFile(path);
    m_pExportMap2 = m_pExportMap ? std::make_unique<ExportFileMap>(*m_pExportMap) : nullptr;
    bool ok = m_pExportMap != nullptr;
    if (m_bHeatingUpgradeRun) {
        std::string h = TrimRight(given);
        if (EndsWith(h, ".hdf")) h.resize(h.size() - 4);
        if (!EndsWith(h, "h.Txt")) h += "h.Txt";
        if (!LoadHeatingFile(h)) ok = false;
    }
    return ok;
}

void CRatingUpgradeReport::Generate() {
    const ExportFileMap empty;
    const ExportFileMap& a = m_pExportMap ? *m_pExportMap : empty;
    // Like a, this falls back to the empty map, so the two houses can be read without null checks.
    const ExportFileMap& u = m_pExportMap2 ? *m_pExportMap2 : empty;
    m_pReport->AddHeader("Header");
    m_pReport->AddPage();

    long b = Block("Page1");
    Data("ImagePath", ImageFolder(), b);
    Data("yOffset", "200", b);
    rating::ClientKeys(*this, a, b);
    const float R = float(a.Number("CheersRate")), RU = float(u.Number("CheersRate"));
    Data("CheersRate", Format("%.0f", qor::rating_figure::shown(R)), b);
    Data("DavevorozBasePos", RoundedScalePos(R, 0), b);
    Data("DavevorozBaseTPos", RoundedScalePos(R, -5), b);
    Data("UpgCheersRate", Format("%.0f", qor::rating_figure::shown(RU)), b);
    Data("DavevorozUpgPos", RoundedScalePos(RU, 0), b);
    Data("DavevorozUpgTPos", RoundedScalePos(RU, -5), b);

    // Greenhouse gas, in tonnes.
    const float Gb = float(a.Number("GreenHouseGas")) / 1000, Gu = float(u.Number("GreenHouseGas")) / 1000;
    // Only a real reduction uses the first box and prints the difference: 9.5 against 7.0 gives
    // "2.5". No change or a rise uses the other box and prints the upgraded house's own emissions:
    // 7.0 against 8.2 gives "8.2".
    if (Gb - Gu > 0) {
        b = Block("GHGBox");
        Data("GHG", Format("%.1f", Gb - Gu), b);
    } else {
        b = Block("NegativeGHGBox");
        Data("GHG", Format("%.1f", Gu), b);
    }

    // Consumption and cost by fuel, both houses and the savings.
    b = Block("Page2");
    rating::FuelUnitKeys(*this, b);
    Data("TotalUnit", m_totalUnit, b);
    // Each column is built from its own map because the wood factor depends on it.
    const rating::FuelColumn fb = CRatingReport::FuelsOf(*this, a), fu = CRatingReport::FuelsOf(*this, u);
    rating::FuelCells(*this, fb, "", b, true);
    // The "I" keeps the upgraded house's cells apart from the base cells, which go into the same
    // block with an empty string.
    rating::FuelCells(*this, fu, "I", b, true);
    rating::FuelSavings(*this, fb, fu, b, false);
    Text("Table1Note", dv::load_string(5528), b);
    // Wood in either house is enough for the note, since both columns share the table.
    if (fb.used[4] || fu.used[4]) Text("Table1Note2", dv::load_string(5533), b);

    // The energy-use pies: shares of both against the base house's whole.
    b = Block("Page3");
    rating::UpgradePies(*this, CRatingReport::EndUsesOf(a), CRatingReport::EndUsesOf(u), b);

    // Heat loss of both houses: every component keeps its place.
    b = Block("Page4");
    rating::HeatLossPair(*this, CRatingReport::HeatLossOf(a, m_totalFactor), CRatingReport::HeatLossOf(u, m_totalFactor), b);
    const float B = float(a.Number("AnHeatEn")), U = float(u.Number("AnHeatEn"));
    // H is the heating energy from the separate heating run. Without that run or its map it equals
    // U, so the two savings below agree and the first two bars have the same height. With B =
    // 20000, H = 15000 and U = 12000 the savings are 25 and 40.
    const float H = m_bHeatingUpgradeRun && m_pHeatingMap ? float(m_pHeatingMap->Number("AnHeatEn")) : U;
    Data("HSysSave1", HeatingSaving(B, H), b);
    Data("HSysSave2", HeatingSaving(B, U), b);
    {
        CHTMLReportChart chart;
        chart.ChartSetup(1250, 343, 0xFFFFFF);
        chart.DefineGraph(3, dv::CRect(0, 0, 100, 80), "Arial", 16, 0, 0, 0, 0);
        chart.LabelXAxis("GJ");
        chart.NameDataGroup(0, " ");
        // The bars run from the upgraded house through the heating run to the base, and strings
        // 7613 to 7615 follow that order. Swapping a value means swapping its label and colour
        // too.
        chart.AddData(0, 0, U * m_totalFactor, dv::load_string(7613).c_str(), 0x0000FF, false, false);
        chart.AddData(0, 1, H * m_totalFactor, dv::load_string(7614).c_str(), 0x00FF00, false, false);
        chart.AddData(0, 2, B * m_totalFactor, dv::load_string(7615).c_str(), 0xFF0000, false, false);
        Data("HeatSystemImagePath", chart.GenerateChart(ChartPath("HeatSystem.jpg").c_str()), b);
    }

    Block("StartOfPage5");
    AddUpgradeList(0.001);
    AddRecommendations();
    // AddRecommendations has already run unconditionally, so this line only adds the sentence for
    // a null library or an empty list.
    if (!m_pReportLibrary || m_pReportLibrary->recommendations.GetSize() == 0) Block("NoRecommendations");
    Block(a.Get("AudCompany") == "Vermiculite" ? "VermiculiteWarning" : "VermiculiteRenovations");
    AddAdvisorNotice(a.Get("PrefName"), a.Get("PrefComp"), a.Get("PrefTele"));
    AddComments();
    AddFooter();
}

namespace reports {
// SetHeatingUpgradeRun has to come before LoadExportFilePair, which reads the flag to decide
// whether the heating file is needed. upgradeRun plays no part in loading and is only handed on
// with the upgrade list. A failed template or load returns an empty string before Generate runs.
std::string RunRatingUpgradeReport(const std::string& house, const std::string& upgraded,
                                   CEnergyUpgradeData* upgrades, bool upgradeRun, bool heatingRun) {
    CHTMLReport report;
    if (!SelectReportTemplate(report, qor::DEVICE.IODFLT(6) == 1 ? "T-DavevorozUpgf.htm" : "T-DavevorozUpg.htm"))
        return {};
    CRatingUpgradeReport r(&report);
    r.SetHeatingUpgradeRun(heatingRun);
    if (!r.LoadExportFilePair(house, upgraded)) return {};
    r.SetUpgradeList(upgrades, upgradeRun);
    r.Generate();
    return WriteReport(report, "HouseReport.htm");
}
}  // namespace reports
