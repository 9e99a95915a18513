#pragma once
// The geometry wizard: the sheet CGeometryWizard in wizard mode and its
// five pages (location and project, house shape, garage, systems, summary)
// with the details dialog of the summary page.  The pages work on the
// application's wizard answers and on the core's WIZARD block only; the
// systems page's Next and the summary page's Finish run the same core path
// as `ruvovar --wizard` (geom_wiz_core.h).
#include <functional>
#include <memory>
#include <string>

#include "controls/edit_controls.h"
#include "controls/popup_list.h"
#include "controls/prop_sheet_view.h"
#include "controls/application.h"
#include "docview/dialog.h"

class CWeatherDoc;

namespace editors::geomwiz {

// What the pages take from the application: its wizard answers (kept
// between runs), the weather file of page 1, the structure default library
// of the systems page, the language and the program's unit system.
struct WizardContext {
    app::CApplication::Wizard* settings = nullptr;
    std::string weatherFile;
    std::string library;  // the program folder's "Dat\Vovad.ero"
    std::string dataFolder;  // the user's data folder: Finish's scratch house ("" the temporary folder)
    bool french = false;
    int appUnits = 0;  // 0 metric, 1 imperial, 2 US
};

}  // namespace editors::geomwiz

class CGeometryWizard : public dv::CPropertySheet {
public:
    CGeometryWizard(unsigned captionId, dv::CWnd* parent = nullptr, unsigned selectPage = 0);
    CGeometryWizard(const std::string& caption, dv::CWnd* parent = nullptr, unsigned selectPage = 0);
};

// What the wizard pages share: the answers, the wizard buttons and an
// empty help table.
class CGeomWizPage : public app::CEditorPage {
public:
    CGeomWizPage(unsigned idd, editors::geomwiz::WizardContext& ctx) : app::CEditorPage(idd, 0), m_ctx(ctx) {}
    const unsigned* GetHelpIds() const override;
    // Finish belongs to the summary page alone (the others keep it off).
    bool OnWizardFinish() override { return false; }
    // Enables the sheet's Back, Next and Finish buttons.
    void SetButtons(bool back, bool next, bool finish);
    // The answers of this page and the pages before it judged as `ruvovar
    // --wizard` judges its answers (PageAnswersRefusal): true, the refusal
    // shown and its field given the focus when it is on this page, when
    // they cannot be built.
    bool AnswersRefused();
    app::CApplication::Wizard& W() { return *m_ctx.settings; }

protected:
    editors::geomwiz::WizardContext& m_ctx;
    bool m_bInit = false;  // the controls are filled
};

// Page 1: weather region and station, orientation, year, program mode and
// project name.
class CGeomWiz1 : public CGeomWizPage {
public:
    enum : unsigned {
        IDD = 475, IDC_REGION = 1110, IDC_STATION = 1014, IDC_ORIENT = 1033, IDC_ORIENT_PIC = 1030, IDC_YEAR = 1035,
        IDC_NOTE = 1346, IDC_MODE = 1105, IDC_PROJECT = 1538
    };
    explicit CGeomWiz1(editors::geomwiz::WizardContext& ctx);
    ~CGeomWiz1() override;
    bool OnInitDialog() override;
    bool OnSetActive() override;
    long OnWizardNext() override;
    void DoDataExchange(dv::CDataExchange* dx) override;
    void OnChildNotify(dv::CWnd* child, unsigned code) override;
    void InitControls();
    void LoadStationDirectory();
    void FillRegions();
    void FillStations();
    // Back off, Finish off, Next while a project name and a station are chosen.
    void UpdateButtons();
    // The program-mode code of IWIZARD(26) for a button index.
    static int ModeCode(int button);

    app::CPopupList m_region, m_station, m_orientation;
    app::CNumericEdit m_yearEdit;
    int m_nYear = 2002, m_nMode = -1;
    std::string m_strProject;
    bool m_bDirectory = false;
    std::unique_ptr<CWeatherDoc> m_pWeather;
};

// Page 2: unit system, plan dimensions and the coded choices of the house.
class CGeomWiz2 : public CGeomWizPage {
public:
    enum : unsigned {
        IDD = 476, IDC_METRIC = 1169, IDC_IMPERIAL = 1171, IDC_US = 1173, IDC_BY_SIDES = 1486, IDC_BY_AREA = 1487,
        IDC_WIDTH = 1074, IDC_DEPTH = 1174, IDC_AREA = 1063, IDC_PERIMETER = 1062, IDC_HOUSETYPE = 1027,
        IDC_PLANSHAPE = 1029, IDC_GLAZING = 1028, IDC_ATTACH = 1116, IDC_FOUNDATION = 1112, IDC_PONY = 1008,
        IDC_CEILING = 1115, IDC_OCCUPANTS = 1113
    };
    explicit CGeomWiz2(editors::geomwiz::WizardContext& ctx);
    bool OnInitDialog() override;
    bool OnSetActive() override;
    long OnWizardNext() override;
    void DoDataExchange(dv::CDataExchange* dx) override;
    void OnChildNotify(dv::CWnd* child, unsigned code) override;
    void InitControls();
    void UpdateDimensionControls();
    void UpdatePonyWallCheck();

    app::CPopupList m_houseType, m_planShape, m_glazing, m_attachment, m_foundation, m_ceiling, m_occupants;
    app::CNumericEdit m_widthEdit, m_depthEdit, m_areaEdit, m_perimeterEdit;
    int m_nUnits = 0, m_nDimKind = 0, m_nPony = 0;
    int m_nShownUnits = 0;  // the unit system the dimensions are shown in
    float m_fWidth = 0, m_fDepth = 0, m_fArea = 0, m_fPerimeter = 0;
};

// Page 3: the garage, its side and its attachment to the house.
class CGeomWiz3 : public CGeomWizPage {
public:
    enum : unsigned {
        IDD = 477, IDC_TYPE = 1453, IDC_LOCATION = 1072, IDC_ATTACH = 1116, IDC_ATTACH_PIC = 1454, IDC_WIDTH = 1074,
        IDC_DEPTH = 1174, IDC_ATT_WIDTH = 1042, IDC_ATT_DEPTH = 1175
    };
    explicit CGeomWiz3(editors::geomwiz::WizardContext& ctx);
    bool OnInitDialog() override;
    bool OnSetActive() override;
    long OnWizardNext() override;
    void DoDataExchange(dv::CDataExchange* dx) override;
    void OnChildNotify(dv::CWnd* child, unsigned code) override;
    void InitControls();
    void ApplyGarageTypePreset();
    void ApplyAttachmentPreset();

    app::CPopupList m_type, m_location, m_attachment;
    app::CNumericEdit m_widthEdit, m_depthEdit, m_attWidthEdit, m_attDepthEdit;
    float m_fWidth = 3.0f, m_fDepth = 6.1f, m_fAttWidth = 0, m_fAttDepth = 0;
};

// Page 5: heating, hot water, cooling and ventilation; its Next generates
// the house model.
class CGeomWiz5 : public CGeomWizPage {
public:
    enum : unsigned {
        IDD = 626, IDC_HEATFUEL = 1118, IDC_HEATTYPE = 1119, IDC_DHWFUEL = 1120, IDC_DHWTYPE = 1121,
        IDC_COOLING = 1123, IDC_VENT = 1125
    };
    explicit CGeomWiz5(editors::geomwiz::WizardContext& ctx);
    bool OnInitDialog() override;
    bool OnSetActive() override;
    long OnWizardNext() override;
    void DoDataExchange(dv::CDataExchange* dx) override;
    void OnChildNotify(dv::CWnd* child, unsigned code) override;
    void InitControls();
    void FillHeatingTypes();
    void FillHotWaterTypes();

    app::CPopupList m_heatFuel, m_heatType, m_dhwFuel, m_dhwType, m_cooling, m_vent;
};

// Page 6: the summary the core derived, the facade names and the details
// dialog; Finish builds the house, or refuses it as `ruvovar --wizard`
// does (CheckFinishedHouse) and stays.
class CGeomWiz6 : public CGeomWizPage {
public:
    enum : unsigned { IDD = 627, IDC_DETAILS = 1494, IDC_GARAGE_NOTE = 1495 };
    static const unsigned kEdits[15];
    static const unsigned kFacades[4];  // orientation o, o-2, o-4, o-6
    explicit CGeomWiz6(editors::geomwiz::WizardContext& ctx);
    bool OnInitDialog() override;
    bool OnSetActive() override;
    bool OnWizardFinish() override;
    void OnChildNotify(dv::CWnd* child, unsigned code) override;
    void ShowSummary();
    void ShowUnitLabels();
    void OnEditDetails();
    // The name of orientation n (taken round the circle of eight).
    static std::string OrientationName(int n);

    app::CNumericEdit m_edits[15];
};

// The details dialog of page 6: the detail values of the generated model.
class CGeomWiz7 : public dv::CDialog {
public:
    enum : unsigned { IDD = 632 };
    struct Value {
        unsigned control;
        int element;  // RWIZARD element
        int rule;     // enabling rule (geom_wiz6.cpp)
        bool written;
    };
    static const Value kValues[36];
    explicit CGeomWiz7(dv::CWnd* parent = nullptr);
    bool OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(dv::CDataExchange* dx) override;
    void InitValues();
    // Whether a value's control is enabled for the answers.
    static bool Enabled(int rule, int foundation, int houseType, int pony);

    app::CNumericEdit m_edits[36];
    float m_values[36];
};

namespace editors::geomwiz {

// The sheet with its five pages for one run, in wizard mode (caption 2842,
// no parent, first page 0).
struct WizardSheet {
    explicit WizardSheet(WizardContext& ctx);
    ~WizardSheet();  // the pages leave the sheet before they go
    WizardSheet(const WizardSheet&) = delete;
    WizardSheet& operator=(const WizardSheet&) = delete;
    CGeometryWizard sheet;
    CGeomWiz1 p1;
    CGeomWiz2 p2;
    CGeomWiz3 p3;
    CGeomWiz5 p5;
    CGeomWiz6 p6;
};

// Runs the wizard modally; ID_WIZFINISH when the core holds the built
// house, IDCANCEL otherwise.
int RunGeometryWizard(WizardContext& ctx);
// The application's answers and files (the settings of `app`).
WizardContext ContextOf(app::CApplication& app);
// The main frame's geometry-wizard command (11005): the wizard with the
// application's answers and files; IDCANCEL without an application.
std::function<int()> GeometryWizardCommand();

}  // namespace editors::geomwiz
