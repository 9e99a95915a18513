// The HTML report generators joined to the program: the house document's
// report command and the main frame's comparison, full-house and
// multi-unit technical reports build their pages through the generators,
// and the generators read the active house document (multi-unit flag,
// house type, the multi-unit report's records), the main frame's size and
// the report-text library the settings name.
#pragma once
#include <memory>
#include <string>

class CResultSet;
class IHouseReport;

namespace app {

class IComparisonReport;

// Installs every step above; install_program_parts calls it last.
void install_report_parts();

// The house report of a report kind whose template is `templatePath`
// (read from there, or by its name from the bundled templates): the
// generator the kind and template name choose, with the template loaded;
// null, with a message, when the kind has no generator for that template
// or the template cannot be read.
std::unique_ptr<IHouseReport> MakeHouseReport(const std::string& templatePath, int kind);
// The comparison report's generator with its template loaded; null, with
// a message, when the template cannot be read.
std::unique_ptr<IComparisonReport> MakeComparisonReport(const std::string& templatePath);

// The full-house and multi-unit technical reports as the main frame shows
// them: written into the reports folder, then opened in the HTML report
// window; the written path, "" when no report was made.
std::string ShowFullHouseReport();
std::string ShowMurbTechReport(CResultSet& results);

}  // namespace app
