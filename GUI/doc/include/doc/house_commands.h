// What the house document's calculation, analysis, report and export
// commands take from the program around them.  Each piece belongs to a
// part built elsewhere (the progress dialog, the results and analysis
// dialogs, the multi-unit runs of the bridge, the exporter's simulation,
// the report generators); each is a step with a stand-in until its owner
// installs it.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bridge/core_bridge.h"
#include "bridge/result_set.h"
#include "classlib/cstring.h"

class CHouseDoc;
class CHouseObject;

// The modeless progress dialog of a long command: range, position, status.
class IHouseProgress {
public:
    virtual ~IHouseProgress() = default;
    virtual void SetRange(int low, int high) = 0;
    virtual void SetPos(int pos) = 0;
    virtual void SetStatusText(const std::string& text) = 0;
    // Takes the window off the screen (the object stays until deleted).
    virtual void Destroy() = 0;
};

// The results dialogs of a calculation, chosen by the house document.
enum class CalcResultsKind { Plain, Upgrade, Alt, AltUpgrade };

// The settings the commands read beyond DocSettings.
struct CommandSettings {
    bool saveDoc = false;        // SAVE_DOC
    int exportDelimiter = 0;     // EXP_DELIM
    int language = 0;            // LANGUAGE: 0 English, 1 French
    float margins[4] = {0, 0, 0, 0};  // MARGIN_L, MARGIN_R, MARGIN_T, MARGIN_B in inches
    std::string programFolder;   // bundled data (templates), trailing separator
    std::string dataFolder;      // where every file the commands write goes
    bool calcDoc = false;        // CALC_DOC: calculate before a report
};

// The HTML report of one report kind (the report generators' classes).
class IHouseReport {
public:
    virtual ~IHouseReport() = default;
    virtual bool LoadExportFiles(const std::string& stem) = 0;
    virtual bool LoadExportFilePair(const std::string& base, const std::string& upgraded) = 0;
    virtual void SetHeatingUpgradeRun(int flag) = 0;
    virtual void SetResultSets(CResultSet* base, CResultSet* upgraded) = 0;
    virtual void SetUpgradeList(CEnergyUpgradeData* data, int housesChosen) = 0;
    // The file name the report and its charts are written under (set
    // before Generate).
    virtual void SetFileName(const std::string&) {}
    virtual void Generate() = 0;
    // Writes the report; the written file's path, empty when it could not
    // be written.
    virtual std::string GenerateReport(const std::string& path) = 0;
};

struct HouseCommandSteps {
    std::function<CCoreBridge&()> bridge;
    std::function<std::unique_ptr<IHouseProgress>()> progress;
    std::function<bool()> hasMenuOptions;
    std::function<CommandSettings()> settings;
    // The results dialog: a stand-in that lists energy, costs and rating.
    std::function<void(CalcResultsKind, CHouseDoc&, CResultSet* base, CResultSet* upgraded)> showResults;
    // The upgrade analysis dialog (template 663) with its rows.
    std::function<void(CHouseDoc&, const std::vector<EnergyAnalysisResult>&)> showAnalysis;
    // The multi-unit runs of the bridge.
    std::function<int(CHouseDoc&)> murbIterationCount;
    std::function<int(CHouseDoc&, CResultSet** runs)> calculateMurb;
    std::function<void(CHouseDoc&)> applySelectedUpgrades;
    // The house written as a core house data file beside its own file
    // ("<name>.hdf", or "<name>-<i>.hdf" when taken); "" on failure.  The
    // house transfer's ExportHouseFile; the stand-in transfers the house
    // and lets the core write it.
    std::function<std::string(CHouseDoc&)> exportHouseFile;
    // The exporter's simulation run; its result is not used.
    std::function<bool(CHouseDoc&)> espRunSimulation;
    // The report class of a template (report kind, form), null when none.
    std::function<std::unique_ptr<IHouseReport>(const std::string& templatePath, int kind, int form)> makeReport;
    // Opens a written HTML report in the report view with its title, print
    // margins (left, right, top, bottom), header and footer.
    std::function<void(const std::string& path, const std::string& title, const float margins[4],
                       const std::string& header, const std::string& footer)>
        openReport;
    // The print-option dialogs of the report command: the HTML print
    // choice (dialog 677) and the rating print options (template 158,
    // with the choice of two houses when `optionFlag` is set and the
    // export's title and no report form when `altTitle` is set): false
    // when not closed with OK; form and option out.
    std::function<bool(int& upgradeRun)> htmlPrintDialog;
    // The upgrade row of the active house window shown (Add to Upgrades);
    // none by default.
    std::function<void()> showUpgradeRow;
    std::function<bool(int optionFlag, int altTitle, int& form, int& second)> ratingPrintDialog;
    // The exporter's export and view (command 32937); the stand-in does
    // nothing.
    std::function<void(CHouseDoc&)> espExportAndView;
    // The house written as a core house data file into `folder` (the
    // private working folder of a report run, ending with a separator):
    // "<title>.hdf", or "<title>-<i>.hdf" when taken; "" on failure.
    std::function<std::string(CHouseDoc&, const std::string& folder)> exportHouseFileTo;
};
HouseCommandSteps& house_command_steps();
// A private working folder ".ruvovar-<prefix>.<pid>-XXXXXX/" (a new,
// unique name) for the core's files of one command run, made in the user's
// data folder (the temporary folder when none is given) and readable by
// its owner only; "" when none can be made.  The caller removes it with
// everything in it; the folders of runs that were stopped before they
// could are removed first.
std::string MakePrivateWorkFolder(const std::string& dataFolder, const std::string& prefix);
// The stable names of a house's output files, one routine for the command
// line and the desktop, so that each house and kind keeps its own file,
// replaced whole by the next run.  `house` is the house's file name (or the
// document's title; its folder and extension are dropped):
//   report       "<HOUSE>-<kind>.htm" (kinds "full", "rating", "label" ...)
//   comparison   "<A>-<B>[-<C>-<D>]-comparison.htm"
//   standard     "<HOUSE>.TSV" (the standard's export)
//   rating       "<HOUSE>-rating.TSV" (the rating export)
//   weather      "weather-<N>.htm" for station N of the program's weather
//                library, "<LIBRARY>-weather-<N>.htm" of another library
//   fuel costs   "<LIBRARY>-fuel-cost.htm" (the report of kind "fuel-cost")
std::string HouseFileStem(const std::string& house);
std::string WeatherReportFileName(const std::string& library, int station);
std::string HouseReportFileName(const std::string& house, const std::string& kind);
std::string ComparisonReportFileName(const std::vector<std::string>& houses);
std::string StandardExportFileName(const std::string& house);
std::string RatingExportFileName(const std::string& house);
// The command-line name of the desktop's report kind 1-6 (basic, upgrade,
// rating, rating upgrade, shares, new-format rating) in its form (0 the
// report, 1 the label, 2 the full label) for a house or a multi-unit
// building.
std::string HouseReportKindName(int kind, int form, bool murb);
// Removes from `dataFolder` the program's working folders (its own names
// only) whose run is over: no run holds its lock in `dataFolder` (see
// rt::hold_run_lock), or, for a run that took none, its process is gone;
// how many went.
int RemoveStaleWorkFolders(const std::string& dataFolder);
void set_house_command_steps(HouseCommandSteps steps);
// Back to the stand-ins.
void reset_house_command_steps();

// The stand-ins' record of what they were asked (tests and the command
// line read it).
struct CommandTranscript {
    std::vector<std::string> progress;  // "range a b", "pos n", "text t", "destroy"
    std::vector<std::pair<CalcResultsKind, CResultSet>> results;
    std::vector<std::vector<EnergyAnalysisResult>> analyses;
};
CommandTranscript& command_transcript();

// The lines the results stand-in shows for a set of a house: energy by
// fuel, costs by fuel and in total, rating (when the set has one:
// CResultSet::HasRating), emissions.
std::vector<std::string> ResultsSummaryLines(CHouseDoc& doc, CResultSet& set);

// The standard upgrade kind a component of this type (and, for a window,
// orientation) belongs to; -1 for none.  A window of orientation 1-8 is of
// sub-kind 12 + orientation (its kind 5 is selected with it).
int UpgradeKindOfComponent(const CHouseObject& ob);

// The template file of a house report (kind 1-6, form 0 report, 1 label,
// 2 full label), English or French; and its extra print margins (left,
// right, top, bottom) with the version-header and footer switches.
std::string ReportTemplateName(int kind, int form, bool murb, bool french);
void ReportLayout(int kind, int form, float margins[4], bool& versionHeader, bool& footer);

// The multi-unit run: the building, its part served by the central heating,
// its part served by the central hot water and each unit alone, each a copy
// of the house calculated in turn into its own results record (3 + the live
// rooms: GetMurbIterationCount).  1 when every copy was calculated; 0 when
// the building failed its check or a copy's calculation failed (the records
// calculated before keep their results).  The calculated heating
// capacities go back into the house's heating record and units.
int GetMurbIterationCount(CHouseDoc& doc);
int CalculateMurb(CCoreBridge& bridge, CHouseDoc& doc, CResultSet** results);

// The core's full text report of the house (every section), written by
// the core after a calculation ("CALC_DOC") or a transfer of the house; the
// house with its selected upgrades when the print-option dialog asks for
// it.  1 when the report was written, 0 when cancelled or failed.
int PrintFullHouseReport(CCoreBridge& bridge, CHouseDoc& doc);
// The same preparation for a multi-unit house, whose results record the
// multi-unit run fills (the upgraded house when the choice, given or asked,
// is not 0).  1 when the record was built.
int PrintFullHouseReportMurb(CCoreBridge& bridge, CHouseDoc& doc, CResultSet& results, int choiceGiven, int choice);
