// The economics HTML report: the inputs and results the core left in its
// economics blocks after its calculation, filled into "T-EconReport.htm".
#include <string>
#include <vector>

#include "libraries/library_core.h"
#include "qor/blocks/all.h"
#include "reports/report_base.h"
#include "zudovedad/HTMLReport.h"

namespace {

using reports::Format;
using reports::FormatInt;

class CEconomicsReport : public CReportBase {
public:
    void Generate() {
        using namespace qor;
        const auto& E = ECODAT;
        m_pReport->AddHeader("Header");
        m_pReport->AddPage();
        const long b = Block("Main");
        Text("USEECO", FixedText(FILNAM.HFILE1.view()), b);
        Data("FuelEsc", Format("%.2f", E.CONDS(1)), b);
        Data("AnnInflation", Format("%.2f", E.CONDS(2)), b);
        Data("AnnMortgage", Format("%.2f", E.CONDS(3)), b);
        Data("AnnSavRate", Format("%.2f", E.CONDS(4)), b);
        Data("TaxRate", Format("%.2f", E.CONDS(5)), b);
        Data("MortAmort", FormatInt("%d", E.ECOYRS(1)), b);
        Data("MortTerm", FormatInt("%d", E.ECOYRS(2)), b);
        Text("HouseName1", FixedText(ECODATC.HSENM(1).view()), b);
        Text("HouseName2", FixedText(ECODATC.HSENM(2).view()), b);
        // The houses' amounts: EC(k)h for k = 1, 2, 5, 6, 7.
        const int kinds[5] = {1, 2, 5, 6, 7};
        for (int h = 1; h <= 2; ++h)
            for (int k = 0; k < 5; ++k)
                Data(key(kinds[k], h).c_str(), Format("%.2f", E.HSEPRM(h, k + 1)), b);
        // The items: EC(3), EC(4), EC(5) of columns 3-6 (house 1 items 1
        // and 2, then house 2 items 1 and 2).
        for (int h = 1; h <= 2; ++h)
            for (int n = 1; n <= 2; ++n) {
                const int column = 2 + 2 * (h - 1) + n;
                Data(key(3, column).c_str(), Format("%.2f", E.CAPINV(h, n, 1)), b);
                Data(key(4, column).c_str(), FormatInt("%d", E.CAPYRS(h, n)), b);
                Data(key(5, column).c_str(), Format("%.2f", E.CAPINV(h, n, 2)), b);
            }
        Data("IPBYR", FormatInt("%d", E.IPBYR), b);
        Data("SPAY", Format("%.1f", E.SPAY), b);
        Data("DSPAY", Format("%.1f", E.DSPAY), b);
        Data("ANVRET", Format("%.2f", E.ANVRET), b);
        Data("PVE", Format("%.2f", E.PVE), b);
        const int years = E.ECOYRS(1) < 0 ? 0 : (E.ECOYRS(1) > 50 ? 50 : E.ECOYRS(1));
        for (int y = 1; y <= years; ++y) {
            const std::vector<std::string> row = {
                y % 2 ? "#FFFFFF" : "#EEEEEE",    FormatInt("%d", y),
                Format("%.2f", E.PIC(1, y)),      Format("%.2f", E.PIC(2, y)),
                Format("%.2f", E.MONTXI(1, y)),   Format("%.2f", E.MONTXI(2, y)),
                Format("%.2f", E.ECOSTE(1, y)),   Format("%.2f", E.ECOSTE(2, y)),
                Format("%.2f", E.MONMNT(1, y)),   Format("%.2f", E.MONMNT(2, y)),
                Format("%.2f", E.PITEM(1, y)),    Format("%.2f", E.PITEM(2, y))};
            m_pReport->AddTableRow("ForecastTable", "Body", &row, b, 0);
        }
        for (int i = 1; i <= 4; ++i)
            Data(("MAXINP" + std::to_string(i)).c_str(), Format("%.2f", E.MAXINP(i)), b);
        Data("PRNCA1", Format("%.2f", E.PRNCA(1)), b);
        Data("PRNCA2", Format("%.2f", E.PRNCA(2)), b);
        AddFooter();
    }

private:
    static std::string key(int kind, int column) {
        return "EC(" + std::to_string(kind) + ")" + std::to_string(column);
    }
};

}  // namespace

namespace libcore {

std::string RunEconomicsReport() {
    CHTMLReport report;
    if (!reports::SelectReportTemplate(report, "T-EconReport.htm")) return {};
    CEconomicsReport r;
    r.Init(&report);
    r.Generate();
    return reports::WriteReport(report, "EconReport.htm");
}

}  // namespace libcore
