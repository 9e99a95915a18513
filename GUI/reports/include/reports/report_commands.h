// The roads of the HTML reports, from template to written file, as the
// report commands of the house document, the main frame and the library
// documents take them (and the command line).  Each selects its template
// (French form when the core's language word is French), fills it, writes
// the page into the reports folder of the user's data folder and returns
// its path; "" with a message when the template cannot be read or the page
// cannot be written.  The core is left as it was.
#pragma once
#include <string>

class CEnergyUpgradeData;
class CResultSet;

namespace reports {

// houseFile: the file the report names (the user's own, when the core holds
// a working copy of it); empty names the core's house file.
std::string RunFullHouseReport(const std::string& houseFile = {});
std::string RunMurbTechReport(CResultSet* results);
// The house's and the upgraded house's export files (the core's home
// report files, named as the house data files with ".Txt").
std::string RunUpgradeReport(const std::string& house, const std::string& upgraded, CEnergyUpgradeData* upgrades,
                             bool upgradeRun);
std::string RunSharesReport(const std::string& house, const std::string& upgraded, CEnergyUpgradeData* upgrades,
                            bool upgradeRun);
// The fuel-cost library and the weather station loaded in the core.
std::string RunFuelCostReport();
std::string RunWeatherReport();

}  // namespace reports
