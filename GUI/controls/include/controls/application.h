// What the areas below the shell use of the application: the user's
// settings it holds (kept in its profile), its folders and document types,
// and the few calls they make of it (profile values, the core's boot,
// resource lists, open documents, the main window).  The application
// object derives from it and is the one in force while it lives; the areas
// below the shell include this header, never the application's own.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "docview/app.h"

namespace dv {
class CMDIFrameWnd;
class CView;
}  // namespace dv

namespace app {

class CApplication : public dv::CWinApp {
public:
    CApplication();
    ~CApplication() override;

    // ---- calls the application answers
    // True when the marker file "menuopt.esp" opens in the program folder.
    virtual bool HasMenuOptions() const = 0;
    // Whether any open document has exactly this path.
    virtual bool IsDocumentOpen(const std::string& path) = 0;
    // Opens a file by its extension (the application's rules).
    virtual dv::CDocument* OpenDocumentFile(const std::string& path) = 0;
    // Boots the core once and sets its program-mode words for a mode 0-6.
    virtual void BootCore(int mode) = 0;
    // Profile values in "RUVOVAR.INI".
    virtual int GetProfileInt(const std::string& section, const std::string& key, int def) const = 0;
    virtual bool WriteProfileInt(const std::string& section, const std::string& key, int value) = 0;
    // The display text of a resource list whose key part equals `key`.
    virtual std::string GetListText(unsigned textsId, unsigned keysId, int key) const = 0;
    // The main frame (null before it is made).
    virtual dv::CMDIFrameWnd* MainWindow() const = 0;
    // The main frame's client height less its toolbar and status bar (0
    // without a main frame).
    virtual long FreeClientHeight() const = 0;
    // Splits at ';' from the left; a trailing ';' adds no empty part.
    static std::vector<std::string> SplitList(const std::string& s);

    // Document types (owned by the document manager).
    dv::CDocTemplate *m_pHouseDocTemplate = nullptr, *m_pCodeLibDocTemplate = nullptr,
                     *m_pHtmlReportDocTemplate = nullptr, *m_pReportTextDocTemplate = nullptr,
                     *m_pFuelCostDocTemplate = nullptr, *m_pWeatherDocTemplate = nullptr,
                     *m_pWeatherDirDocTemplate = nullptr, *m_pEconomicsDocTemplate = nullptr,
                     *m_pRichReportDocTemplate = nullptr, *m_pHouseTemplateDocTemplate = nullptr;

    // ---- folders
    // The bundled data (read only) and the user's data folder; both are
    // held with a trailing separator.
    const std::string& ProgramFolder() const { return m_strProgramFolder; }
    const std::string& DataFolder() const { return m_strDataFolder; }

    // ---- settings
    std::string m_strEconomicFile, m_strWeatherFile, m_strFuelCostFile, m_strCodeLibFile;
    int m_bReportTextFlag = 0;
    float m_fMarginLeft = 0, m_fMarginTop = 0, m_fMarginRight = 0, m_fMarginBottom = 0;
    int m_bSaveDoc = 0, m_bCalcDoc = 0, m_bMaxWinds = 0, m_bShowCodes = 0, m_bMaxApp = 0, m_bUseWizard = 0;
    int m_nLanguage = 0;
    std::string m_strReportTextFile;
    int m_nUnits = 0;
    int m_nReportUnits = 0;
    std::int16_t m_nComparisonReport[11] = {};
    int m_nOpenSaveDirectory = 0;
    std::string m_strDefDirectory;
    int m_nAstWarningFlag = 0;
    int m_nDefRegion = 0, m_nDefCity = 0;

    int m_nSepSummary = 0, m_nSepHierarchyWidth = 0, m_nSepHierarchyHeight = 0;
    // Window kinds, in the order of kWindowKinds.
    static constexpr int kWindowKindCount = 9;
    static const char* const kWindowKinds[kWindowKindCount];
    int m_nWinX[kWindowKindCount] = {}, m_nWinY[kWindowKindCount] = {};
    int m_nWinWidth[kWindowKindCount] = {}, m_nWinHeight[kWindowKindCount] = {};
    int m_nAppX = 0, m_nAppY = 0, m_nAppWidth = 0, m_nAppHeight = 0;
    int m_nExportDelimiter = 0;

    struct Wizard {
        int region = 0, city = 0, orientation = 0, yearBuilt = 0, appMode = 0;
        std::string cityName, projectName;
        int houseType = 0, planShape = 0, glassAlloc = 0, units = 0, dimensionType = 0;
        float width = 0, depth = 0, perimeter = 0, area = 0;
        int garageType = 0, garageLocation = 0, garageAttachment = 0;
        float garageWidth = 0, garageDepth = 0, attachWidth = 0, attachDepth = 0;
        int occupants = 0, houseAttachment = 0, foundation = 0, hasPonyWalls = 0, ceiling = 0, rules = 0;
        int heatingFuel = 0, heatType = 0, dhwFuel = 0, dhwType = 0, coolingType = 0, ventilationType = 0;
        // The name of the house the wizard makes: its project's, else "WizHouse".
        std::string HouseName() const { return projectName.empty() ? std::string("WizHouse") : projectName; }
    } m_wizard;

    int m_bShowEnUpgrades = 0, m_nEnUpgradePaneHeight = 0;
    std::int16_t m_nHouseReportSection[17] = {};
    // NAME, COMPANY, ADDRESS, PROVINCE, PHONE, FILEID, CITY, PC, EMAIL.
    static constexpr int kUserInfoCount = 9;
    std::string m_strUserInfo[kUserInfoCount];

protected:
    std::string m_strProgramFolder, m_strDataFolder;
};

// The application in force (nullptr when none).
CApplication* application();

// The house window's panes as the views in them see them.
class CHousePanes {
public:
    virtual ~CHousePanes() = default;
    // Replaces the view of pane (1, 1) by a new view of the class.
    virtual int ShowInBottomPane(const std::string& className) = 0;
    virtual dv::CView* GetBottomView() const = 0;
};

}  // namespace app
