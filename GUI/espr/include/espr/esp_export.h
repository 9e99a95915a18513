// The exporter's entry: the house document's two operations (export and
// simulate; export and view), the model check, and the services of the
// application, the house document and the house translation it uses, each
// behind a small interface or registered step with a safe default.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "espr/esp_house_translator.h"
#include "espr/esp_project.h"

namespace espr {

// Command numbers of the house window and document.
enum EsprCommand : unsigned {
    ID_CALCULATE = 29791,
    ID_FULL_HOUSE_REPORT = 29792,
    ID_FUEL_CELL_REPORT = 32935,
    ID_ESPR_EXPORT_VIEW = 32937,
};

// Texts of the model check.
enum EsprText : unsigned {
    IDS_ESP_CAPACITY = 33000,
    IDS_ESP_PERIMETER = 33001,
    IDS_ESP_THREE_WALLS = 33003,
    IDS_ESP_LOCATION = 33005,
    IDS_ESP_CEILING_LENGTH = 33007,
    IDS_ESP_CEILING_WIDTH = 33008,
    IDS_ESP_CEILING_VALUE = 33009,
    IDS_ESP_FLOOR_RSI = 33012,
    IDS_ESP_PLAN_LAYOUT = 33100,
    IDS_ESP_SHAPE8_LAYOUT = 33105,
};
// A text of the language in force; a built-in English text when the
// resources are not loaded.
std::string EsprText(unsigned id);

// A message box of the exporter (OK button).
void ShowExportMessage(const std::string& text);

// What the exporter uses of the house document.
class IEspHouseDoc {
public:
    virtual ~IEspHouseDoc() = default;
    // The title shown in the window ("house.hse").
    virtual std::string GetTitle() const = 0;
    // Every view writes its pending input into the records
    // (UpdateAllViews with no sender, HINT_COMMIT_EDITS).
    virtual void CommitEdits() {}
    // The 16-bit switch of the heating and cooling record that the fuel-cell
    // report tests; -1 when the house has no such record.
    virtual int FuelCellSwitch() const { return -1; }
    // Shows a text file or an HTML report of the cfg folder.
    virtual void ShowTextFile(const std::string& /*path*/, const std::string& /*title*/) {}
    virtual void ShowHtmlFile(const std::string& /*path*/) {}
    // The application setting that shows the HTML results in place of the
    // text results.
    virtual bool PreferHtmlResults() const { return false; }
    // The house in the object model, for the translation; none for a
    // document that only names a house (the translation then adds nothing).
    virtual IEspHouseModel* Model() { return nullptr; }
};



// Services of the application shell.
struct EsprShell {
    // True when the detailed-simulation marker "menuopt.esp" lies in the
    // program folder (CRuvovarApp::HasMenuOptions).
    std::function<bool()> HasMenuOptions;
    // The program folder (bundled, read-only data).
    std::function<std::string()> ProgramFolder;
    // The user's data folder (or the folder the user chose for exports).
    std::function<std::string()> DataFolder;
};
// Installs the shell's services; a member left empty keeps its default:
// the marker looked for in the program folder, the program folder empty
// (nothing bundled found), the data folder $XDG_DATA_HOME/ruvovar or
// ~/.local/share/ruvovar.
void set_shell(EsprShell shell);
bool HasMenuOptions();
std::string ProgramFolder();
std::string DataFolder();

// Settings of the exporter (settings key "Software\Ruvovar\ESP-r"):
// "Simulator" (absolute path of bps), "Viewer" (absolute path of the
// results viewer), "Installation" (an ESP-r installation folder),
// "TimeLimit" (seconds, default 3600).
inline constexpr const char* kSettingsKey = "Software\\Ruvovar\\ESP-r";
struct EsprSettings {
    std::string simulator, viewer, installation;
    double time_limit = 3600;
};
// The settings; with no installation set, the installation the simulator
// belongs to (InstallationOfSimulator).
EsprSettings LoadSettings();
// The ESP-r installation a simulator lives in (<installation>/bin/bps, the
// installation holding a databases folder), or "" when it is in none.
std::string InstallationOfSimulator(const std::string& simulator);
// An installation's simulator: <installation>/bin/bps.
std::string SimulatorOfInstallation(const std::string& installation);
// What keeps a folder from being an installation the exporter can use (no
// such folder, no simulator bin/bps, no databases folder), as a sentence
// of the language in force; "" when it is one.
std::string InstallationFault(const std::string& folder);
// Stores a checked installation with its simulator in the settings (the
// "Installation" and "Simulator" entries); "" when stored, else why not.
std::string SaveInstallation(const std::string& folder);
// "--bps PATH" of the command line: used in place of the setting.
void set_simulator_override(const std::string& path);
// The same after checking that PATH is an absolute path to a program file;
// false, with the reason, otherwise (the override then stays unchanged).
bool UseSimulatorOption(const std::string& path, std::string* why);

// "--time-limit SECONDS" of the command line: used in place of the
// setting; false, with the reason, for a value that is not a number of
// seconds above 0 and at most a week.
bool UseTimeLimitOption(const std::string& text, std::string* why);

// Exports the house as the two operations do, without running anything:
// the model, "input.xml" and "runEspr.bat" are written; true with the cfg
// folder when the model was written.
bool EspExportModel(IEspHouseDoc& doc, std::string* cfgFolder);

// The record of the last simulation run, filled by every
// EspRunSimulation: whether the simulator ran and saved its results, its
// exit status, where it ran and its results file, or what went wrong.
struct EspRunRecord {
    bool ran = false;         // the simulator was started and ended or was stopped
    bool ok = false;          // status 0 with its results saved
    int status = -1;          // exit status; -1 when it did not end by itself
    std::string cfgFolder;    // the folder it ran in
    std::string resultsFile;  // the results file it saved (full path); "" when none
    std::string message;      // what went wrong; "" when ok
    bool shown = false;       // the user has seen the message (a box or the pre-check dialog)
};
const EspRunRecord& LastRunRecord();
void reset_run_record();

// The operations of the house document.
bool EspRunSimulation(IEspHouseDoc& doc);
void EspExportAndView(IEspHouseDoc& doc);

// Update and command handlers of the house window and document.  The
// update handlers answer whether the command is enabled; OnCalculate and
// OnFullHouseReport answer whether the exporter took the command (false:
// the caller takes its ordinary road).
bool EspOnUpdateExportAndView();
bool EspOnUpdateFuelCellReport(const IEspHouseDoc& doc);
bool EspOnCalculate(IEspHouseDoc& doc);
bool EspOnFullHouseReport(IEspHouseDoc& doc);
void EspOnFuelCellReport(IEspHouseDoc& doc);
void EspOnExportAndView(IEspHouseDoc& doc);

// Forgets every registered step and override (tests).
void reset_export_services();

}  // namespace espr
