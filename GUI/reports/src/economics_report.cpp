// The economics report, and the roads of the basic and economics reports
// from template to written page.
#include "rt/std_common.h"

#include <cstdio>
#include <string>
#include <vector>

#include "docview/printing.h"
#include "qor/blocks/all.h"
#include "reports/basic_report.h"
#include "rt/paths.h"
#include "zudovedad/HTMLReport.h"

using namespace reports;

namespace {
std::string int_text(const char* pattern, int value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, pattern, value);
    return buf;
}
}  // namespace

void CEconomicsReport::Generate() {
    const auto& E = qor::ECODAT;
    // House 2 left out of the analysis: the page shows house 1 alone and
    // says so (the core calculated no figure of house 2).
    const bool both = E.NUMBRH >= 2;
    m_pReport->AddHeader("Header");
    m_pReport->AddPage();
    Block(both ? "Title2" : "Title1");
    long b = Block("Main");
    auto f2 = [&](const char* key, float v) { Data(key, Format("%.2f", v), b); };
    auto fi = [&](const char* key, int v) { Data(key, int_text("%i", v), b); };
    // The economics file the run came from: the command puts its path (or
    // the document's title) into the core's file-name field.
    Text("USEECO", rt::resolve_path(FixedText(qor::FILNAM.HFILE1.str())), b);  // the native path
    f2("FuelEsc", E.CONDS(1));
    f2("AnnInflation", E.CONDS(2));
    f2("AnnMortgage", E.CONDS(3));
    f2("AnnSavRate", E.CONDS(4));
    f2("TaxRate", E.CONDS(5));
    fi("MortAmort", E.ECOYRS(1));
    fi("MortTerm", E.ECOYRS(2));
    b = Block(both ? "Houses2" : "House1");
    const int houses = both ? 2 : 1;
    Text("HouseName1", FixedText(qor::ECODATC.HSENM(1).str()), b);
    if (both) Text("HouseName2", FixedText(qor::ECODATC.HSENM(2).str()), b);
    // Per house: price, down payment, principal, monthly payment, annual
    // energy cost, maintenance, property tax.
    for (int h = 1; h <= houses; ++h) {
        const std::string s = std::to_string(h);
        f2(("EC(1)" + s).c_str(), E.HSEPRM(h, 1));
        f2(("EC(2)" + s).c_str(), E.HSEPRM(h, 2));
        f2(("EC(3)" + s).c_str(), E.PRNCPL(h));
        f2(("EC(4)" + s).c_str(), E.PRNINT(h));
        f2(("EC(5)" + s).c_str(), E.HSEPRM(h, 3));
        f2(("EC(6)" + s).c_str(), E.HSEPRM(h, 4));
        f2(("EC(7)" + s).c_str(), E.HSEPRM(h, 5));
    }
    // Later investments: 3 and 4 house 1's first and second, 5 and 6
    // house 2's: cost, year, annual saving.
    struct Inv {
        const char* n;
        int ih, j;
    };
    for (const Inv& v : {Inv{"3", 1, 1}, Inv{"4", 1, 2}, Inv{"5", 2, 1}, Inv{"6", 2, 2}}) {
        if (v.ih > houses) continue;
        f2((std::string("EC(3)") + v.n).c_str(), E.CAPINV(v.ih, v.j, 1));
        fi((std::string("EC(4)") + v.n).c_str(), E.CAPYRS(v.ih, v.j));
        f2((std::string("EC(5)") + v.n).c_str(), E.CAPINV(v.ih, v.j, 2));
    }
    // The comparison only when one was calculated (a one-house analysis
    // has none, and shows none as zeros).
    b = Block("Results");
    if (both && E.ECORES(1) != 0) {
        Data("IPBYR", int_text("%.i", E.IPBYR), b);
        f2("SPAY", E.SPAY);
        f2("DSPAY", E.DSPAY);
        f2("ANVRET", E.ANVRET);
        f2("PVE", E.PVE);
    } else {
        for (const char* key : {"IPBYR", "SPAY", "DSPAY", "ANVRET", "PVE"}) Data(key, "-", b);
    }

    // One row a year: for each monthly series, the figure of that year of
    // each house in the analysis.
    b = Block(both ? "Forecast2" : "Forecast1");
    const char* const table = both ? "ForecastTable" : "ForecastTable1";
    m_pReport->AddTableRow(table, "Header", b, 0);
    const int years = E.ECOYRS(1) < 50 ? int(E.ECOYRS(1)) : 50;
    for (int i = 0; i < years; ++i) {
        std::vector<std::string> cells;
        cells.push_back(i % 2 == 1 ? "#EEEEEE" : "#FFFFFF");
        cells.push_back(int_text("%i", i + 1));
        for (const auto* series : {&E.PIC, &E.MONTXI, &E.ECOSTE, &E.MONMNT, &E.PITEM})
            for (int h = 1; h <= houses; ++h) cells.push_back(Format("%.2f", (*series)(h, i + 1)));
        m_pReport->AddTableRow(table, "Body", &cells, b, 0);
    }
    b = Block("Single");
    f2("MAXINP1", E.MAXINP(1));
    Data("MAXINP2", Format("%.0f", E.MAXINP(2)), b);
    f2("PRNCA1", E.PRNCA(1));
    f2("MAXINP3", E.MAXINP(3));
    Data("MAXINP4", Format("%.0f", E.MAXINP(4)), b);
    f2("PRNCA2", E.PRNCA(2));
    AddFooter();
}

namespace reports {
namespace {
bool french() { return qor::DEVICE.IODFLT(6) == 1; }
}  // namespace

std::string RunBasicReport(const std::string& exportFile) {
    CHTMLReport report;
    if (!SelectReportTemplate(report, french() ? "T-Basicf.htm" : "T-Basic.htm")) return {};
    CBasicReport r(&report);
    if (!r.LoadExportFiles(exportFile)) return {};
    r.Generate();
    return WriteReport(report, "HouseReport.htm");
}

std::string RunEconomicsReport() {
    CHTMLReport report;
    if (!SelectReportTemplate(report, french() ? "T-EconReportf.htm" : "T-EconReport.htm")) return {};
    CEconomicsReport r;
    r.Init(&report);
    r.Generate();
    return WriteReport(report, "EconReport.htm");
}

PrintSettings EconomicsPrintSettings() {
    const std::string version = qor::FILNAM.PRGVER.str();
    return {0.75, "Ruvovar Version " + version + "&b&b&d - &t", dv::page_footer()};
}
}  // namespace reports
