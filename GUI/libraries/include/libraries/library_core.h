// The weather, fuel-cost and economics libraries and the core: the legacy
// files the core reads and writes, the weather directory made into a
// library, the library reports, and the document types of the four library
// windows.
#pragma once
#include <functional>
#include <string>

#include "libraries/econ_doc.h"
#include "records/fuel_doc.h"
#include "records/report_text_doc.h"
#include "records/weather_doc.h"

// The step every library document runs before it saves: the pages of its
// open sheets write their input (defined with the library documents).
std::function<void(dv::CDocument&)>& library_apply_views_step();

namespace libcore {

// The core's file-name fields hold 256 characters: a longer path is
// refused with a message (true when it fits).
bool PathFitsCore(const std::string& path);

// ---- weather
// A record to and from the core's weather variables of the current station.
void WeatherToCore(const CWeatherData& r);
void WeatherFromCore(CWeatherData& r);
// Imports a legacy weather file (".wth") as a city; false when the core
// could not load it (string 10050) or the user kept the existing city.
bool ImportLegacyWeather(CWeatherDoc& doc, const std::string& path);
// Writes the current city as a legacy weather file; false ("Export
// failed!") when the core could not.
bool ExportLegacyWeather(CWeatherDoc& doc, const std::string& path);
// Fills a (new) library from a core weather directory file: one city per
// station that the core loads; a station that does not load is reported
// and left out.  Returns the number of cities added.
int ImportWeatherDirectory(CWeatherDoc& doc, const std::string& path);
// The weather report of the current city: the core's text report, then
// the HTML report in the user's data folder.  Returns the HTML path, ""
// when no report was made.
std::string WeatherReport(CWeatherDoc& doc);

// ---- fuel costs
// The core's status of FUELHAND operation 2 is non-zero when it loaded the
// file.  At most the core's 80 fuels are taken.  False ("Something messed
// up!") when the core did not load it.
bool ImportLegacyFuelCosts(CFuelCostDoc& doc, const std::string& path);
// The live rates to the core and the core's legacy file; false with a
// message when more than 80 rates are live or the path does not fit.
bool ExportLegacyFuelCosts(CFuelCostDoc& doc, const std::string& path);
// The fuel-cost report of the library: HTML path or "".
std::string FuelCostReport(CFuelCostDoc& doc);
// A rate into fuel i (1-based) of the core, texts cut to the core's fields.
void RateToCore(int i, const CFuelCostData& r);

// ---- economics: the HTML report of the core's economics blocks after its
// calculation ("EconReport.htm" in the user's data folder); "" when none.
std::string RunEconomicsReport();

// ---- what the report commands need of the application: whether the
// text-report setting is on, showing the core's text report, showing an
// HTML report with its title.  The defaults: off, nothing shown.
struct ReportHost {
    std::function<bool()> textReports;
    // The save-before-calculation setting (the economics report saves a
    // named document first).
    std::function<bool()> saveFirst;
    std::function<void(const std::string& file)> showTextReport;
    std::function<void(const std::string& path, const std::string& title)> showHtml;
};
ReportHost& report_host();
void reset_report_host();

// The commands of the documents (import, export, report, checks) attached
// to a document made by its document type.
void AttachWeatherCommands(CWeatherDoc& doc);
void AttachFuelCostCommands(CFuelCostDoc& doc);
void AttachReportTextCommands(CReportTextDoc& doc);
void AttachEconomicsCommands(CEconDataDoc& doc);

// The document types 180 and 183 (weather), 181 (fuel costs), 702 (report
// texts) and 250 (economics) with their frames and trees.
void install_library_editor_parts();

}  // namespace libcore
