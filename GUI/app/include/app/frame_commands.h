// The main frame's commands that reach above the shell (preferences, a new
// house, the import of older house data files, the comparison report, the
// geometry wizard, the core debug tool, the rotate-house command) and the
// joining of the house document's command steps to the application.
// Parts of other areas (the comparison report generator, the geometry
// wizard, the house import from the core, the full-house and multi-unit
// reports) are reached through steps with stand-ins.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bridge/result_set.h"

class CCoreBridge;
class CHouseDoc;

namespace app {

class CMainFrame;
class CRuvovarApp;

// The comparison report's generator (CComparisonReport).
class IComparisonReport {
public:
    virtual ~IComparisonReport() = default;
    virtual void WriteSummary() = 0;
    virtual void AddHouseColumn(CHouseDoc& doc, CResultSet& set, const std::string& caseName) = 0;
    virtual void WriteTable() = 0;
    // The written file, "" when it cannot be written.
    virtual std::string GenerateReport(const std::string& path) = 0;
};

// One house of the comparison dialog (CCmpHseRepDlg).
struct ComparedHouse {
    std::string path, title;
    bool open = false, upgrade = false;
};

struct FrameCommandSteps {
    // The comparison dialog: false when not closed with OK.
    std::function<bool(std::vector<ComparedHouse>& houses, int& reportUnits)> comparisonDialog;
    std::function<std::unique_ptr<IComparisonReport>(const std::string& templatePath)> makeComparisonReport;
    // The geometry wizard: 12325 (Finish) when it built a house in the core.
    std::function<int()> geometryWizard;
    // The house that the core holds, copied into a document (the house
    // transfer's ImportHouseFromCore).
    std::function<void(CHouseDoc&, int fullImport)> importHouseFromCore;
    // The core's routines of the import (tests replace them).
    std::function<int(const std::string& path)> whatVersion;
    std::function<int(int function)> vr8Import;
    std::function<int()> importDhf;
    // The import's log of the file just loaded, as the core's import
    // writes it: its path, empty when it could not be written.
    std::function<std::string()> writeImportLog;
    // The core's house written to a house data file and read back from it
    // (true on success): the import and the wizard keep the house they
    // brought into the core over a new document's reset of the core.
    std::function<bool(const std::string& path)> writeCoreHouse, readCoreHouse;
    // The full-house and multi-unit HTML reports, the core debug tool, the
    // core's text reports.
    std::function<void()> fullHouseReport;
    // The import's log shown in the text report window (none by default).
    std::function<void(const std::string& path)> showImportLog;
    std::function<void(CResultSet&)> murbReport;
    std::function<void()> coreDebugTool;
    std::function<int(CHouseDoc&)> printFullReport;
    std::function<int(CHouseDoc&, CResultSet&, int upgrade, int option)> printMurbReport;
};
FrameCommandSteps& frame_command_steps();
void reset_frame_command_steps();

// Joins the commands to the program: the house document's steps over the
// application, the bridge and the active house; the main frame's commands
// on every new main frame.
void install_command_parts(std::function<CCoreBridge&()> bridge);

// The commands themselves (the main frame's handlers call them).
void OnPreferences(CRuvovarApp& app);
void OnImportOldHouse(CRuvovarApp& app);
void ImportHouseFile(CRuvovarApp& app, const std::string& path);
void OnComparisonReport(CRuvovarApp& app);
void OnGeometryWizard(CRuvovarApp& app);
void OnRotateHouse(CRuvovarApp& app);
int PrintFullReport(CRuvovarApp& app, CHouseDoc& doc);
int PrintMurbReport(CRuvovarApp& app, CHouseDoc& doc, CResultSet& set, int upgrade, int option);
// A new house document without the new-house dialog and without a window
// yet; null (message 61700) when it cannot be made.
CHouseDoc* NewHouseDocument(CRuvovarApp& app);
// The window of a house document filled after it was made.
void ShowHouseWindow(CRuvovarApp& app, CHouseDoc& doc);

}  // namespace app
