// The new-format rating report.  A single house is read from its export
// file, a multi-unit house from its house record and the base result set;
// the dates, the file and the builder always come from the house record
// when a house document is open.
#include "rt/std_common.h"

#include <memory>
#include <string>

#include "bridge/result_set.h"
#include "docview/resources.h"
#include "model/house_data.h"
#include "model/model_context.h"
#include "qor/blocks/all.h"
#include "qor/blocks/rating_figure.h"
#include "qor/blocks/unit_facts.h"
#include "reports/rating_blocks.h"
#include "reports/rating_reports.h"
#include "zudovedad/HTMLReport.h"
#include "zudovedad/HTMLReportChart.h"

using namespace reports;

namespace {
std::string str(const CString& s) { return std::string(s.c_str()); }
}  // namespace

// Each row reads as rating start, rating width, pixel start, pixel width. The rows chain: 70 + 5
// gives the next row's 75, and 124 + 122 gives its 246. Changing one row therefore means changing
// the next, or the marker jumps at the boundary. The first row has zero pixel width, so ratings
// from 0 to 65 share pixel 2.
float CRatingNewReport::ScalePosition(float R) {
    // Each band begins where the one before it ends (the 75-81 band runs on
    // to 360 px, where 81 begins), so the scale has no gap a rating never
    // reaches.
    static const rating::ScaleSegment seg[5] = {{0, 65, 0, 2}, {65, 5, 2, 122}, {70, 5, 124, 122}, {75, 6, 246, 114}, {81, 20, 360, 121}};
    return rating::ScalePosition(seg, R);
}


// Two wordings, chosen by the sign of g68 - g. A positive difference is itself the printed figure:
// 9500 against 7000 puts "2.5" between strings 5488 and 5490. With no reduction the figure is g
// alone, not the difference: 7000 against 7000 puts "7.0" between 5489 and 5491.
std::string CRatingNewReport::GreenhouseSentence(float g68, float g) {
    if (g68 - g > 0)
        return dv::load_string(5488) + " " + Format("%.1f", (g68 - g) / 1000) + " " + dv::load_string(5490);
    return dv::load_string(5489) + " " + Format("%.1f", g / 1000) + " " + dv::load_string(5491);
}

// An empty street becomes a single space with no comma, and an empty city is dropped along with
// its comma. The result is thus never empty, so the blank fallback in Generate matters only when
// there is no house record.
std::string CRatingNewReport::FullAddress(const CHouseData& h) const {
    const std::string street = str(h.m_clientAddress), city = str(h.m_city);
    std::string out = street.empty() ? std::string(" ") : street + ", ";
    if (!city.empty()) out += city + ", ";
    return out + GetProvinceText(str(h.m_province));
}

// The limit is strict, so -5 itself is false and -7 is true. The values -999 and -888 lie below
// the limit too and have to be excluded by name.
bool CRatingNewReport::Spillage(double d) { return d < -5 && d != -999 && d != -888; }

// A multi-unit house succeeds here without reading a file and leaves m_pExportMap as it was,
// because Generate takes its figures from the record and the result set. With no document open, or
// a single house, the export file is required, and a failed load makes the caller give up before
// Generate.
bool CRatingNewReport::LoadExportFiles(const std::string& path) {
    IHouseDocument* doc = ActiveHouseDocument();
    if (doc && doc->IsMURB()) return true;
    m_pExportMap = LoadExportFile(RatingExportPath(path));
    return m_pExportMap != nullptr;
}

// Two separate tests pick the sources. murb decides where the figures and the Page1 client fields
// come from, while house, when not null, decides the date, the file number, the builder on Page6
// and the full address. A single house with an open document therefore mixes both sources.
void CRatingNewReport::Generate() {
    IHouseDocument* doc = ActiveHouseDocument();
    const bool murb = doc && doc->IsMURB();
    CHouseData* house = rating::HouseRecord(doc);
    const ExportFileMap empty;
    // The empty map stands in when no file was loaded, as for a multi-unit house, so the lookups
    // below need no null check. It is declared in this scope because a may refer to it until the
    // end of the method.
    const ExportFileMap& a = m_pExportMap ? *m_pExportMap : empty;
    // The result set is read on a copy: the emissions step of the set may
    // change its figures.
    std::unique_ptr<CResultSet> set = murb && m_pBaseResults ? std::make_unique<CResultSet>(*m_pBaseResults) : nullptr;
    // Taken before the emissions calls further down, since those may change the figures in the
    // copy. Without a set, f stays value-initialised.
    const rating::SetFigures f = set ? rating::FiguresOf(*set, doc) : rating::SetFigures{};
    const std::string evaluated = ReportDate(house ? str(house->m_evaluationDate) : a.Get("AuditDate"), m_language);
    m_pReport->AddHeader("Header");
    m_pReport->AddPage();

    // b names the block that the following Text and Data calls fill. It has to be reassigned at
    // each new block, or the values go to the previous one.
    long b = Block("Page1");
    Data("ImagePath", ImageFolder(), b);
    float R = 0;
    if (murb) {
        Text("ClientName", house ? str(house->m_clientName) : std::string(), b);
        Text("ClientAddress", house ? str(house->m_clientAddress) : std::string(), b);
        Text("CityName", house ? str(house->m_city) : std::string(), b);
        Text("ProvName", house ? str(house->m_province) : std::string(), b);
        Text("PostalCode", house ? str(house->m_postalCode) : std::string(), b);
        Text("FileID", house ? str(house->m_fileId) : std::string(), b);
        // A year of zero or less is written as blank text instead of a number.
        Data("YearBuilt", house && house->m_yearBuilt > 0 ? FormatInt("%d", house->m_yearBuilt) : "", b);
        Text("BuilderName", house ? str(house->m_builderName) : std::string(), b);
        R = set ? set->GetRatingOfActiveHouse() : 0.0f;
    } else {
        Text("ClientName", a.Get("ClientN"), b);
        Text("ClientAddress", a.Get("Addr1"), b);
        Text("CityName", a.Get("LocName"), b);
        Text("ProvName", a.Get("RegionName"), b);
        Text("PostalCode", a.Get("PostalCode"), b);
        Text("FileID", a.Get("AuditID"), b);
        Text("YearBuilt", EnteredValue(a.Get("YearBuilt")), b);
        Text("BuilderName", a.Get("BuilderName"), b);
        R = float(a.Number("CheersRate"));
    }
    Text("DateOfEval", evaluated, b);
    Data("CheersRate", Format("%.0f", qor::rating_figure::shown(R)), b);
    // The position is worked out from R itself, not from the shown figure written just above.
    const float S = ScalePosition(R);
    Data("DavevorozPos", Format("%.0f", S), b);
    // The second position lies 24 to the left of the first but is held at zero near the left end:
    // S = 100 gives 76, S = 2 gives 0.
    Data("DavevorozTPos", Format("%.0f", S >= 24 ? S - 24 : 0.0f), b);

    // Energy by fuel in kWh (a multi-unit house's MJ by 3.6, its wood's as
    // every other fuel's).
    b = Block("Page2");
    // The order is electricity, gas, oil, propane, wood. Both branches must keep it, because the
    // cells below pick fuels by index. As an example of the conversion, 36000 MJ becomes 10000
    // kWh.
    float e[5];
    if (murb) {
        using qor::unit_facts::kwh_of_mj;
        e[0] = kwh_of_mj(f.electricity), e[1] = kwh_of_mj(f.gas), e[2] = kwh_of_mj(f.oil), e[3] = kwh_of_mj(f.propane);
        e[4] = kwh_of_mj(f.wood);
    } else {
        static const char* const keys[5] = {"ElectricEn", "NatGasEn", "OilEn", "PropaneEn", "WoodEn"};
        for (int i = 0; i < 5; ++i) e[i] = float(a.Number(keys[i]));
    }
    // The sum is taken in kWh, before the per-fuel factors, because cubic metres and litres cannot
    // be added together. Wood counts in the total although it has no cell of its own in this
    // block.
    Data("TotalEn", Format("%.0f", float((e[0] + e[1] + e[2] + e[3] + e[4]) * m_totalFactor)), b);
    Data("TotalUnit", m_totalUnit, b);
    Data("kWh", "kWh", b);
    Data("GasUnit", m_gasUnit, b);
    Data("OilUnit", m_oilUnit, b);
    Data("PropaneUnit", m_propaneUnit, b);
    Data("ElectricEn", Format("%.0f", e[0]), b);
    Data("NatGasEnCubicMeters", Format("%.0f", float(e[1] * m_gasFactor)), b);
    Data("OilEnLitres", Format("%.0f", float(e[2] * m_oilFactor)), b);
    Data("PropaneEnLitres", Format("%.0f", float(e[3] * m_propaneFactor)), b);
    float g68 = 0, g = 0;
    if (set) {
        g68 = set->GetGreenhouseGasEmissions(68.0f);
        g = set->GetGreenhouseGasEmissions(-999.0f);
    } else {
        g68 = float(a.Number("GreenHouseGas68"));
        g = float(a.Number("GreenHouseGas"));
    }
    Text("GHGSentence", GreenhouseSentence(g68, g), b);

    // The energy-use pie and the heat-loss bars.
    b = Block("Page3");
    // Both sources are brought to the same EndUses shape, so one pie call serves either kind of
    // house.
    const rating::EndUses uses = murb ? f.uses : CRatingReport::EndUsesOf(a);
    Data("EnImagePath", rating::EnergyPie(*this, uses, "AnnualEnergyConsumption.jpg", 416, 60, false), b);
    {
        // The axis title and bars are in GJ whatever the source, so m_totalFactor has to convert
        // to GJ here. The multi-unit path passes the document's unit system instead, or 0 without
        // a document.
        const rating::HeatLoss gj = murb ? rating::HeatLossGJ(f, doc ? doc->GetUnitSystem() : 0)
                                         : CRatingReport::HeatLossOf(a, m_totalFactor);
        const auto bars = rating::HeatLossBarsOf(gj);
        CHTMLReportChart chart;
        chart.ChartSetup(1041, 458, 0xFFFFFF);
        chart.DefineGraph(3, dv::CRect(0, 0, 100, 80), "Arial", 16, 0, 0, 0, 0);
        chart.LabelXAxis(m_language != 0 ? "Perte de chaleur (GJ)" : "Heat loss (GJ)");
        chart.NameDataGroup(0, dv::load_string(7612).c_str());
        // i selects both the bar and its label, and zero bars are kept, so the components stay in
        // fixed places. CRatingReport drops its zero bars instead.
        for (long i = 0; i < 7; ++i)
            chart.AddData(0, i, bars[std::size_t(i)], dv::load_string(rating::HeatLossLabels()[i]).c_str(), 0x0000FF,
                          false, false);
        Data("HeatImagePath", chart.GenerateChart(ChartFile("AnnualHeatLoss.jpg").c_str()), b);
    }

    Block("Page4");
    // A multi-unit house passes 0.0, which Spillage rejects, so the block is never added for it.
    if (Spillage(murb ? 0.0 : a.Number("DepressExhaust"))) Block("Spillage");
    Block("ENERGYSTAR");

    // The advisor, the house and the program.
    const std::string address = AdvisorInfo("ADDRESS"), city = AdvisorInfo("CITY"), prov = AdvisorInfo("PROVINCE");
    std::string advisorAddress;
    // Parts that are empty or only spaces are skipped together with their comma: a blank street,
    // "Ottawa" and "ON" give "Ottawa, ON".
    for (const std::string& part : {address, city, prov})
        if (part.find_first_not_of(' ') != std::string::npos) advisorAddress += (advisorAddress.empty() ? "" : ", ") + part;
    // The house's address from its record, else from the export file.
    std::string full = house ? FullAddress(*house) : std::string();
    if (!house)
        for (const char* k : {"Addr1", "LocName", "RegionName"}) {
            // Besides blanks, the not-applicable text is skipped, so a key without a value does
            // not end up inside the address.
            const std::string part = a.Get(k);
            if (part.find_first_not_of(' ') == std::string::npos || part == reports::NotApplicable()) continue;
            full += (full.empty() ? "" : ", ") + part;
        }
    // Reached when all three export parts were skipped; a space is written so that the field is
    // not empty.
    if (full.empty()) full = " ";
    const std::string fileId = house ? str(house->m_fileId) : a.Get("AuditID");
    b = Block("Page5");
    Text("HomeAdvisorCompany", AdvisorInfo("COMPANY"), b);
    Text("HomeAdvisorAddress", advisorAddress, b);
    Text("HomeAdvisorPhone", AdvisorInfo("PHONE"), b);
    Text("DateOfEval", evaluated, b);
    Text("ClientFullAddress", full, b);
    Text("FileID", fileId, b);
    AddComments();
    Data("RUVOVARVER", VersionMarkup(), b);

    // The advisor's own block only when an advisor is named (the house's
    // address, file and date are in the block above).
    const std::string advisor[4] = {AdvisorInfo("NAME"), AdvisorInfo("COMPANY"), advisorAddress, AdvisorInfo("PHONE")};
    // One non-blank entry among the four is enough, so a company or a phone number without a name
    // still brings the block in.
    bool anyAdvisor = false;
    for (const std::string& t : advisor) anyAdvisor |= t.find_first_not_of(' ') != std::string::npos;
    if (!anyAdvisor) {
        // This early return skips the last line of the method, so the footer has to be added here
        // as well.
        AddFooter();
        return;
    }
    b = Block("Page6");
    Text("HomeAdvisorName", AdvisorInfo("NAME"), b);
    Text("HomeAdvisorCompany", AdvisorInfo("COMPANY"), b);
    Text("HomeAdvisorAddress", advisorAddress, b);
    Text("HomeAdvisorPhone", AdvisorInfo("PHONE"), b);
    Text("HouseAddress", full, b);
    Text("FileID", fileId, b);
    Text("EvaluationDate", evaluated, b);
    Text("BuilderName", house ? str(house->m_builderName) : a.Get("BuilderName"), b);
    AddFooter();
}

namespace reports {
// The order matters: the template is selected first, the data is loaded next, and Generate fills
// the report before WriteReport produces the file. A failed template or load returns an empty
// string before anything is generated. The template ending in "f" is used when IODFLT(6) is 1.
std::string RunRatingNewReport(const std::string& house, CEnergyUpgradeData* upgrades) {
    CHTMLReport report;
    if (!SelectReportTemplate(report, qor::DEVICE.IODFLT(6) == 1 ? "T-DavevorozNewf.htm" : "T-DavevorozNew.htm"))
        return {};
    CRatingNewReport r(&report);
    if (!r.LoadExportFiles(house)) return {};
    r.SetUpgradeList(upgrades, false);
    r.Generate();
    return WriteReport(report, "HouseReport.htm");
}
}  // namespace reports
