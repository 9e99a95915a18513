// The basic house report (the short report of one house: identification,
// shares of energy and heat loss, space heating and hot water against the
// new-house target, the chosen comments) and the economics report (the
// life-cycle comparison of two houses that the economics document runs).
#pragma once
#include <string>

#include "reports/house_reports.h"
#include "reports/report_base.h"

class CBasicReport : public CHouseReportBase {
public:
    explicit CBasicReport(CHTMLReport* report) : CHouseReportBase(report) {}
    // Reads the house's export file only (the second map stays empty).
    bool LoadExportFiles(const std::string& path) override;
    void Generate() override;
};

class CEconomicsReport : public CReportBase {
public:
    CEconomicsReport() = default;
    // Fills the report from the core's economics blocks as the last
    // economics run left them.
    void Generate();
};

namespace reports {
// The basic report of the house whose export file is `exportFile` (the
// core's home report file, or the house data file it belongs to).
std::string RunBasicReport(const std::string& exportFile);
// The economics report of the economics run the core holds.
std::string RunEconomicsReport();
// The page settings of the economics report's view: margins on all four
// sides, header and footer.
struct PrintSettings {
    double margin;
    std::string header, footer;
};
PrintSettings EconomicsPrintSettings();
}  // namespace reports
