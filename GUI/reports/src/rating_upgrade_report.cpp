// The rating upgrade report of one house and its upgraded copy.
#include <cstdint>
#include <memory>
#include <string_view>
#include <tuple>
#include <vector>

#include "docview/resources.h"
#include "libraries/report_text_doc.h"
#include "qor/blocks/all.h"
#include "reports/rating_reports.h"
#include "zudovedad/HTMLReport.h"
#include "zudovedad/HTMLReportChart.h"

using namespace reports;

namespace {
std::string share_label(unsigned id, double share) {
    const std::string pattern = AsPattern(dv::load_string(id)) + " (%.0f%%)";
    return Format(pattern.c_str(), share);
}
}  // namespace

CRatingUpgradeReport::~CRatingUpgradeReport() = default;

std::string CRatingUpgradeReport::RoundedScalePos(float rating, int offset) {
    // The rating as shown ("%.0f") read back, then scaled.
    const double shown = ToNumber(Format("%.0f", rating));
    return Format("%.0f", shown * 500 / 100 + offset);
}

std::string CRatingUpgradeReport::HeatingSaving(float base, float other) {
    return base > 0 ? Format("%.0f", float((base - other) * 100 / base)) : std::string("0");
}

std::vector<double> CRatingUpgradeReport::HeatLossColumn(const ExportFileMap& m, double toGJ) {
    static const char* const keys[7] = {"CeilHL", "MainWallHL", "FloorsHL", "WindowHL",
                                        "DoorHL", "BasementHL", "AirVentHL"};
    std::vector<double> out;
    for (int i = 0; i < 7; ++i) {
        const double gj = m.Number(keys[i]) * toGJ;
        out.push_back(gj > ((i == 2 || i == 3) ? 0.1 : 0.01) ? gj : 0.0);
    }
    return out;
}

bool CRatingUpgradeReport::LoadHeatingFile(const std::string& path) {
    m_pHeatingMap = LoadExportFile(path);
    return m_pHeatingMap != nullptr;
}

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
    const ExportFileMap& u = m_pExportMap2 ? *m_pExportMap2 : empty;
    m_pReport->AddHeader("Header");
    m_pReport->AddPage();

    long b = Block("Page1");
    Data("ImagePath", ImageFolder(), b);
    Data("yOffset", "200", b);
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
    const float R = float(a.Number("CheersRate")), RU = float(u.Number("CheersRate"));
    Data("CheersRate", Format("%.0f", R), b);
    Data("DavevorozBasePos", RoundedScalePos(R, 0), b);
    Data("DavevorozBaseTPos", RoundedScalePos(R, -5), b);
    Data("UpgCheersRate", Format("%.0f", RU), b);
    Data("DavevorozUpgPos", RoundedScalePos(RU, 0), b);
    Data("DavevorozUpgTPos", RoundedScalePos(RU, -5), b);

    // Greenhouse gas, in tonnes.
    const float Gb = float(a.Number("GreenHouseGas")) / 1000, Gu = float(u.Number("GreenHouseGas")) / 1000;
    if (Gb - Gu > 0) {
        b = Block("GHGBox");
        Data("GHG", Format("%.1f", Gb - Gu), b);
    } else {
        b = Block("NegativeGHGBox");
        Data("GHG", Format("%.1f", Gu), b);
    }

    // Consumption and cost by fuel, both houses and the savings.
    b = Block("Page2");
    Text("ConsumptionSentence", dv::load_string(5526), b);
    Data("kWh", "kWh", b);
    Data("GasUnit", m_gasUnit, b);
    Data("OilUnit", m_oilUnit, b);
    Data("PropaneUnit", m_propaneUnit, b);
    Data("WoodUnit", m_woodUnit, b);
    Data("TotalUnit", m_totalUnit, b);
    struct Fuel {
        const char* en;
        const char* cost;
        const char* qtyKey;
        const char* costKey;
        float factor;
        const char* pattern;
    };
    const Fuel fuels[5] = {{"ElectricEn", "ElectricCst", "ElectricEn", "ElCst", 1.0f, "%.0f"},
                           {"NatGasEn", "NatGasCst", "NatGasEnCubicMeters", "NgCst", m_gasFactor, "%.0f"},
                           {"OilEn", "OilCst", "OilEnLitres", "OilCst", m_oilFactor, "%.0f"},
                           {"PropaneEn", "PropaneCst", "PropaneEnLitres", "ProCst", m_propaneFactor, "%.0f"},
                           {"WoodEn", "WoodCst", "WoodEnCords", "WdCst", m_woodFactor, "%.1f"}};
    float be[5], bc[5], ue[5], uc[5];
    float bTotE = 0, bTotC = 0, uTotE = 0, uTotC = 0;
    for (int i = 0; i < 5; ++i) {
        be[i] = float(a.Number(fuels[i].en));
        bc[i] = float(a.Number(fuels[i].cost));
        ue[i] = float(u.Number(fuels[i].en));
        uc[i] = float(u.Number(fuels[i].cost));
        bTotE += be[i];
        bTotC += bc[i];
        uTotE += ue[i];
        uTotC += uc[i];
    }
    auto key = [](const char* k, const char* sfx) { return std::string(k) + sfx; };
    Data("TotalEn", Format("%.0f", float(bTotE * m_totalFactor)), b);
    Data("TotalEnI", Format("%.0f", float(uTotE * m_totalFactor)), b);
    Data("TotalEnS", Format("%.0f", float((bTotE - uTotE) * m_totalFactor)), b);
    Data("TotCst", Format("%.0f", bTotC), b);
    Data("TotCstI", Format("%.0f", uTotC), b);
    Data("TotCstS", Format("%.0f", bTotC - uTotC), b);
    for (int i = 0; i < 5; ++i) {
        const Fuel& f = fuels[i];
        const bool always = i == 0;
        const std::string nb = "&nbsp;";
        const bool bUsed = always || be[i] > 0, uUsed = always || ue[i] > 0;
        const bool either = always || be[i] != 0 || ue[i] != 0;
        Data(f.qtyKey, bUsed ? Format(f.pattern, float(be[i] * f.factor)) : nb, b);
        Data(f.costKey, bUsed ? Format("%.0f", bc[i]) : nb, b);
        Data(key(f.qtyKey, "I").c_str(), uUsed ? Format(f.pattern, float(ue[i] * f.factor)) : nb, b);
        Data(key(f.costKey, "I").c_str(), uUsed ? Format("%.0f", uc[i]) : nb, b);
        Data(key(f.qtyKey, "S").c_str(), either ? Format(f.pattern, float((be[i] - ue[i]) * f.factor)) : nb, b);
        Data(key(f.costKey, "S").c_str(), either ? Format("%.0f", bc[i] - uc[i]) : nb, b);
    }
    Text("Table1Note", dv::load_string(5528), b);
    if (be[4] > 0 || ue[4] > 0) Text("Table1Note2", dv::load_string(5533), b);

    // The energy-use pies: shares of both against the base house's whole.
    b = Block("Page3");
    {
        auto uses = [](const ExportFileMap& m, double& total) {
            const double heat = m.Number("AnHeatEn"), dhw = m.Number("AnDHWEn"),
                         rest = m.Number("AnLiteEn") + m.Number("AnOtherEn") + m.Number("AnApplEn") +
                                m.Number("AnExteriorEn");
            total = heat + dhw + rest + m.Number("AnCoolEn");
            if (total == 0) total = 0.001;
            return std::vector<double>{heat, dhw, rest};
        };
        double Tb = 0, Tu = 0;
        const auto vb = uses(a, Tb), vu = uses(u, Tu);
        static const unsigned ids[3] = {7601, 7600, 7602};
        static const std::uint32_t colours[3] = {0x0000FF, 0x999999, 0x00FFFF};
        auto pie = [&](const std::vector<double>& v, const char* file, bool saving) {
            CHTMLReportChart chart;
            chart.ChartSetup(1250, 458, 0xFFFFFF);
            chart.DefineGraph(7, dv::CRect(0, 0, 70, 100), "Arial", 16, 1, 0, 0, 0);
            chart.AddLegend(dv::CRect(60, 20, 100, 80), "Arial", 16, 0, 0, 0, 0);
            chart.NameDataGroup(0, "Current");
            for (int i = 0; i < 3; ++i)
                chart.AddData(0, i, v[std::size_t(i)], share_label(ids[i], v[std::size_t(i)] / Tb * 100).c_str(),
                              colours[i], false, false);
            const double P = (Tb - Tu) / Tb * 100;
            if (saving && P > 0.1) chart.AddData(0, 3, Tb - Tu, share_label(7603, P).c_str(), 0x00FF00, false, false);
            return chart.GenerateChart(ChartPath(file).c_str());
        };
        Data("EnImagePath", pie(vb, "AnnualEnergyConsumptionB.jpg", false), b);
        Data("EnUImagePath", pie(vu, "AnnualEnergyConsumptionU.jpg", true), b);
        Data("PercentSavings", Format("%.0f", (Tb - Tu) / Tb * 100), b);
    }

    // Heat loss of both houses: every component keeps its place.
    b = Block("Page4");
    {
        CHTMLReportChart chart;
        chart.ChartSetup(1145, 625, 0xFFFFFF);
        chart.DefineGraph(3, dv::CRect(0, 0, 75, 95), "Arial", 16, 0, 0, 0, 0);
        chart.LabelXAxis("GJ");
        chart.AddLegend(dv::CRect(75, 40, 100, 60), "Arial", 16, 0, 0, 0, 0);
        chart.NameDataGroup(1, dv::load_string(7612).c_str());
        chart.NameDataGroup(0, dv::load_string(7611).c_str());
        for (const auto& [m, group, colour] : {std::tuple<const ExportFileMap*, long, std::uint32_t>{&a, 1, 0x0000FF},
                                               {&u, 0, 0x00FF00}}) {
            static const unsigned labels[7] = {7607, 7610, 7609, 7608, 7606, 7605, 7604};
            const auto bars = HeatLossColumn(*m, m_totalFactor);
            for (long i = 0; i < 7; ++i)
                chart.AddData(group, i, bars[std::size_t(i)], dv::load_string(labels[i]).c_str(), colour, false,
                              false);
        }
        Data("HeatImagePath", chart.GenerateChart(ChartPath("AnnualHeatLoss.jpg").c_str()), b);
    }
    const float B = float(a.Number("AnHeatEn")), U = float(u.Number("AnHeatEn"));
    const float H = m_bHeatingUpgradeRun && m_pHeatingMap ? float(m_pHeatingMap->Number("AnHeatEn")) : U;
    Data("HSysSave1", HeatingSaving(B, H), b);
    Data("HSysSave2", HeatingSaving(B, U), b);
    {
        CHTMLReportChart chart;
        chart.ChartSetup(1250, 343, 0xFFFFFF);
        chart.DefineGraph(3, dv::CRect(0, 0, 100, 80), "Arial", 16, 0, 0, 0, 0);
        chart.LabelXAxis("GJ");
        chart.NameDataGroup(0, " ");
        chart.AddData(0, 0, U * m_totalFactor, dv::load_string(7613).c_str(), 0x0000FF, false, false);
        chart.AddData(0, 1, H * m_totalFactor, dv::load_string(7614).c_str(), 0x00FF00, false, false);
        chart.AddData(0, 2, B * m_totalFactor, dv::load_string(7615).c_str(), 0xFF0000, false, false);
        Data("HeatSystemImagePath", chart.GenerateChart(ChartPath("HeatSystem.jpg").c_str()), b);
    }

    Block("StartOfPage5");
    AddUpgradeList(0.001);
    AddRecommendations();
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
