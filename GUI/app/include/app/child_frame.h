// The house window: a document window with its own toolbar (149) and a
// static 2 x 2 splitter: the house tree (or the component-kind list in
// summary mode) upper left, the energy-upgrade tree lower left, the sheet
// of the selected component (or the summary grid) upper right, the
// upgrade sheet lower right.  Views are named by their class names; the
// views of parts built elsewhere (component sheets, the upgrade tree and
// its sheets) come through factory steps, a blank view until installed.
// The report commands reach the main frame, the bridge and the outside
// simulator through steps that record their calls until installed.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "controls/application.h"
#include "docview/windows.h"

class CHouseDoc;
class CResultSet;

namespace app {

class CHseTreeView;

// Resource and command numbers of the house window.
enum HouseWindowId : unsigned {
    IDR_HOUSEFRAME = 149,        // toolbar
    IDR_TREE_CONTEXT = 662,      // context menu of the tree
    ID_SHOW_MODE_PAGE = 10028, ID_SHOW_MODE_PAGE2 = 32906,
    ID_PRINT_FULL_REPORT = 29792,
    ID_PRINT_PARTIAL_REPORT = 29793,
    ID_HIERARCHY_MODE = 10042, ID_HIERARCHY_MODE2 = 32923,
    ID_SUMMARY_MODE = 10041, ID_SUMMARY_MODE2 = 32922,
    ID_ROTATE_HOUSE = 10038, ID_ROTATE_HOUSE2 = 32907,
    ID_BEFORE_AFTER = 10039, ID_BEFORE_AFTER2 = 32908,
    ID_TOGGLE_UPGRADES = 32893,
    ID_PRINT_FUELCELL_REPORT = 32935,
    IDS_CALCULATING = 186, IDS_WRITING_REPORT = 187, IDS_REPORT_DONE = 188,
};

// ---- steps of other parts (each with a safe default)

// The view of a run-time class name ("CWallSheet", "CEnUpgrTreeView" ...)
// that another part builds; null leaves the class to the frame (its own
// classes) or a blank view.
using ViewFactory = std::function<std::unique_ptr<dv::CView>(const std::string& className)>;
// The component sheets (the editors): "CHouseSheet" ... "CZoneSheet".
void set_component_sheet_factory(ViewFactory f);
// The energy-upgrade tree of pane (1, 0) and the sheets it shows below.
void set_upgrade_view_factory(ViewFactory f);

// What the report commands call of the main frame, the application, the
// bridge and the outside simulator.  Each default records the call in
// ReportCalls() and answers success (the bridge steps call the program's
// bridge when it is installed: see install_house_window).
struct HouseWindowReportSteps {
    std::function<int(CHouseDoc&, CResultSet&, int upgrade, int option)> printMurbReport;
    std::function<void(CResultSet&)> showMurbReport;
    std::function<int(CHouseDoc&)> printFullReport;
    std::function<void(const std::string&)> showReport;
    // The partial-report dialog: OK (true) with its upgraded-house choice.
    std::function<bool(CHouseDoc&, int& upgraded)> selectPartialReport;
    std::function<bool(CHouseDoc&)> espRunSimulation;
    // The folder the last simulation run ran in (its results, the fuel-cell
    // report's out.xml among them); "" when none ran.
    std::function<std::string()> espLastRunFolder;
    std::function<int(CHouseDoc&, int transferOnly, int skipCheck)> calculate;
    std::function<int(CHouseDoc&, int transferOnly)> calculateSummary;
    // The core's text report of the house in the blocks (CALRPT mode 2 with
    // the report controls set).
    std::function<void(const std::string& title)> writeCoreReport;
    // Opens a file in the HTML report document type with its title, print
    // header and footer; false when it cannot be opened.
    std::function<bool(const std::string& path, const std::string& title, const std::string& header,
                       const std::string& footer)>
        openHtmlReport;
    // The rotate-house and before/after dialogs (front orientation, document).
    std::function<void(int, CHouseDoc&)> rotateHouse, beforeAfterList;
};
HouseWindowReportSteps& report_steps();
void reset_report_steps();
// Calls the defaults recorded ("printFullReport", "showReport HTML" ...).
std::vector<std::string>& ReportCalls();

// The document's upgrades are active: it has upgrade components or a
// selected upgrade.
bool UpgradesActive(CHouseDoc& doc);

// Installs the house window as the frame of the house document type (the
// program's start-up calls it once).
void install_house_window();
// Makes the house the object model's active house document (the window
// the user works in).
void MakeActiveHouse(CHouseDoc* doc);
// What Escape on an editor page does besides: in summary mode the house
// window puts the summary grid back in its upper right pane (for the
// application's services, AppServices::AfterEditorEscape).
void HouseWindowAfterEditorEscape(dv::CWnd* page);
// Resets every step of the house window to its default (tests).
void reset_house_window_steps();

// The toolbar of the frame: its buttons, the check-box buttons and their
// pressed state.
struct HouseToolBar {
    std::vector<unsigned> buttons;
    std::set<unsigned> checkStyle;
    std::set<unsigned> pressed;
    int buttonSize = 25, imageSize = 18;
    void SetPressed(unsigned id, bool on) { on ? (void)pressed.insert(id) : (void)pressed.erase(id); }
    bool IsPressed(unsigned id) const { return pressed.count(id) != 0; }
};

class CChildFrame : public dv::CMDIChildWnd, public CHousePanes {
public:
    CChildFrame();
    ~CChildFrame() override;

    HouseToolBar m_wndToolBar;
    int m_nPaneMode = -1;
    dv::CSplitterWnd m_wndSplitter;

    // Creation size and place from the settings, the height cut to the
    // main frame's client area less its bars.
    void PreCreateWindow();
    // The toolbar, the splitter and its four views on the document.
    bool OnCreateClient(dv::CDocument* doc);
    // Show command -1 becomes maximised with MAX_WINDS; the upgrade row
    // follows SHOW_ENUPGR and the document's upgrades.
    void ActivateFrame(int show = -1);
    bool m_bMaximized2 = false;
    // The title "document - mode name" (":n" for a second window), then the
    // core booted in the document's mode.
    void OnUpdateFrameTitle(bool addToTitle = true);
    // Titles set from outside go through OnUpdateFrameTitle, so the mode
    // name always shows.
    void SetWindowText(const std::string& t) override;

    // Replaces the view of pane (0, 1) or (1, 1) by a new view of the class;
    // the old sheet is applied first.  Always 1.
    int ShowInTopPane(const std::string& className);
    int ShowInBottomPane(const std::string& className) override;
    void ShowSheetPage(int index);
    dv::CView* GetTreeView() const { return m_wndSplitter.GetPane(0, 0); }
    dv::CView* GetUpgradeTreeView() const { return m_wndSplitter.GetPane(1, 0); }
    dv::CView* GetSheetView() const { return m_wndSplitter.GetPane(0, 1); }
    dv::CView* GetBottomView() const override { return m_wndSplitter.GetPane(1, 1); }
    CHouseDoc* GetHouseDoc() const;
    // The active view's document, else the house of the panes.
    dv::CDocument* GetActiveDocument() const override;
    void SizeUpgradePane();
    void HideUpgradePane();

    // Commands.
    void OnHierarchyMode();
    void OnSummaryMode();
    void OnShowHouseModePage();
    void OnToggleUpgradePane();
    void OnPrintFullReport();
    void OnPrintPartialReport();
    void OnPrintFuelCellReport();
    void OnRotateHouse();
    void OnBeforeAfterList();
    // Messages.
    void OnSize(int type, long cx, long cy) override;
    void OnSetFocus(dv::CWnd* old) override;
    void OnClose() override;

    // The simulator paths of the full and fuel-cell reports.
    static std::string SimulatorName(const std::string& title);
    static std::string FuelCellReportPath(const std::string& programFolder, const std::string& title);
    static std::string PrintHeader(const std::string& lead);

    // Window metrics of the sizing frame and caption used by OnSize.
    static constexpr long kFrameBorder = 4, kCaptionHeight = 23;
    // The lowest upgrade row that shows an upgrade (pixels).
    static constexpr long kMinUpgradeRow = 60;

private:
    int ShowInPane(int row, const std::string& className);
    // The editor last shown in the top pane: its kind and record (a view
    // made again for the same record opens on the page it showed).
    std::string m_sheetClass;
    const void* m_sheetRecord = nullptr;
    std::unique_ptr<dv::CView> MakeView(const std::string& className);
    void RegisterCommands();
    void SwitchMode(int mode);
    bool settingTitle_ = false;
};

// The view the document type creates first: it asks its frame to build
// the splitter, then stays hidden.
class CHouseWindowSeed : public dv::CView {
public:
    void OnInitialUpdate() override;
};

// A results page of a simulation run's annual summary ("out.summary" in
// the run's folder: one line a result, its value and unit as the
// simulator writes them), written beside it as "summary_report.html"; its
// path, or "" when the folder holds no summary (or it could not be written).
std::string SimulationSummaryPage(const std::string& folder, const std::string& house);

}  // namespace app
