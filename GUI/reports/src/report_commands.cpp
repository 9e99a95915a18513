// The report roads: template, generator, written page.
#include "rt/std_common.h"

#include "reports/report_commands.h"

#include "qor/blocks/all.h"
#include "reports/house_reports.h"
#include "reports/library_reports.h"
#include "reports/tech_reports.h"
#include "zudovedad/HTMLReport.h"

namespace reports {
namespace {
// Read at each call, so a change of language applies from the next report on.
bool french() { return qor::DEVICE.IODFLT(6) == 1; }
}  // namespace

// Returns the path of the page, or an empty text when the template or the writing failed. The
// template is selected first because the generator fills its blocks.
std::string RunFullHouseReport(const std::string& houseFile) {
    CHTMLReport report;
    if (!SelectReportTemplate(report, french() ? "T-QORFHReport-f.htm" : "T-QORFHReport.htm")) return {};
    std::string path;
    {
        // The inner scope ends the generator before WriteReport asks for the page; in the
        // functions below the generator lives until after the writing.
        CFullHouseReport r(&report);
        r.SetHouseFile(houseFile);
        r.Generate();
    }
    return WriteReport(report, "FullReport.htm");
}

std::string RunMurbTechReport(CResultSet* results) {
    CHTMLReport report;
    if (!SelectReportTemplate(report, french() ? "T-QORTechMURBReport-f.htm" : "T-QORTechMURBReport.htm"))
        return {};
    CMurbTechReport r(&report);
    // The results are handed over before Generate, which runs only once here.
    r.SetOption(results);
    r.Generate();
    return WriteReport(report, "MURBFullReport.htm");
}

std::string RunUpgradeReport(const std::string& house, const std::string& upgraded, CEnergyUpgradeData* upgrades,
                             bool upgradeRun) {
    CHTMLReport report;
    if (!SelectReportTemplate(report, french() ? "T-Upgradef.htm" : "T-Upgrade.htm")) return {};
    CUpgradeReport r(&report);
    r.SetHeatingUpgradeRun(false);
    // A pair that cannot be loaded ends the report before anything is generated or written, and
    // the caller gets an empty path.
    if (!r.LoadExportFilePair(house, upgraded)) return {};
    r.SetUpgradeList(upgrades, upgradeRun);
    r.Generate();
    return WriteReport(report, "UpgradeReport.htm");
}

std::string RunSharesReport(const std::string& house, const std::string& upgraded, CEnergyUpgradeData* upgrades,
                            bool upgradeRun) {
    CHTMLReport report;
    // One template serves both languages here, unlike the upgrade report above, which otherwise
    // takes the same steps.
    if (!SelectReportTemplate(report, "T-GCA.htm")) return {};
    CGcaReport r(&report);
    r.SetHeatingUpgradeRun(0);
    if (!r.LoadExportFilePair(house, upgraded)) return {};
    r.SetUpgradeList(upgrades, upgradeRun);
    r.Generate();
    return WriteReport(report, "SharesReport.htm");
}

std::string RunFuelCostReport() {
    CHTMLReport report;
    if (!SelectReportTemplate(report, "T-FuelCostReport.htm")) return {};
    CFuelCostReport r;
    // This generator receives the report through Init and not through its constructor, so Init has
    // to come before Generate.
    r.Init(&report);
    r.Generate();
    return WriteReport(report, "FuelCostReport.htm");
}

std::string RunWeatherReport() {
    CHTMLReport report;
    if (!SelectReportTemplate(report, "T-WeatherReport.htm")) return {};
    CWeatherReport r;
    // As with the fuel costs, Init must hand over the report before Generate fills it.
    r.Init(&report);
    r.Generate();
    return WriteReport(report, "WeatherReport.htm");
}

}  // namespace reports
