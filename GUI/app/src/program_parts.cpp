#include "rt/std_common.h"

#include "app/program_parts.h"

#include <memory>
#include <string>

#include "app/child_frame.h"
#include "controls/precheck_dlg.h"
#include "app/rotate_dlg.h"
#include "app/summary_view.h"
#include "controls/doc_manager.h"
#include "app/frame_commands.h"
#include "app/main_frame.h"
#include "app/report_parts.h"
#include "app/ruvovar_app.h"
#include "app/shell_ids.h"
#include "app/shell_windows.h"
#include "bridge/bridge_dialogs.h"
#include "bridge/core_bridge.h"
#include "doc/doc_env.h"
#include "doc/house_commands.h"
#include "doc/house_core_transfer.h"
#include "doc/house_doc.h"
#include "doc/house_template_doc.h"
#include "editors/editors_env.h"
#include "editors/global_change_dlg.h"
#include "editors/component_sheets.h"
#include "editors/envelope_core.h"
#include "editors/justify_diag.h"
#include "espr/esp_house_doc.h"
#include "editors/foundation_env.h"
#include "editors/geom_wiz_pages.h"
#include "espr/esp_export.h"
#include "espr/esp_message_log.h"
#include "libraries/code_services.h"
#include "libraries/library_core.h"
#include "qor/blocks/filnam.h"
#include "rt/paths.h"
#include "app/upgrade_parts.h"

namespace app {
namespace {

// The application object answers the bridge; each call asks for the
// application in force, so a host outlives any one application.
class AppBridgeHost : public IBridgeHost {
public:
    void* GetMainWindow() override {
        CRuvovarApp* a = theApp();
        return a ? static_cast<dv::CWnd*>(a->GetMainFrame()) : nullptr;
    }
    std::string GetModulePath() override {
        CRuvovarApp* a = theApp();
        return a ? a->ProgramFolder() + "ruvovar" : IBridgeHost::GetModulePath();
    }
    bool IsCoreBooted() override {
        CRuvovarApp* a = theApp();
        return a ? a->m_bCoreBooted != 0 : IBridgeHost::IsCoreBooted();
    }
    void SetCoreBooted(bool booted) override {
        if (CRuvovarApp* a = theApp())
            a->m_bCoreBooted = booted ? 1 : 0;
        else
            IBridgeHost::SetCoreBooted(booted);
    }
    void BootCore(int programMode, CCoreBridge& bridge) override {
        if (CRuvovarApp* a = theApp())
            a->BootCore(programMode);
        else
            IBridgeHost::BootCore(programMode, bridge);
    }
    int GetReportUnits() override {
        CRuvovarApp* a = theApp();
        return a ? a->m_nReportUnits : IBridgeHost::GetReportUnits();
    }
    std::string GetCodeLibraryPath() override {
        CRuvovarApp* a = theApp();
        return a ? rt::resolve_path(a->m_strCodeLibFile) : IBridgeHost::GetCodeLibraryPath();
    }
    std::string GetUserInfo(const std::string& key) override {
        CRuvovarApp* a = theApp();
        return a ? a->GetProfileString("USER_INFO", key, "") : IBridgeHost::GetUserInfo(key);
    }
    CString GetFavouriteCodeName(const CString& ref, int codeType) override {
        return codelib::GetFavouriteCodeName(codeType, ref);
    }
};

// The house window's dialogs as the bridge sees them.
class PrecheckAdapter : public IPrecheckDialog {
public:
    // The title the findings' heading is added to: the open dialog's, or
    // the template's caption of the one made for them.
    CString GetTitle() const override {
        CPrecheckDlg* d = CPrecheckDlg::GetInstance();
        return d ? CString(d->GetWindowText()) : CString();
    }
    void SetTitle(const CString& title) override {
        if (CPrecheckDlg* d = CPrecheckDlg::GetInstance()) d->SetWindowText(std::string(title));
    }
    void AddMessage(const CString& text, int upgrade) override {
        if (CPrecheckDlg* d = CPrecheckDlg::GetInstance()) d->AddMessage(std::string(text), upgrade);
    }
};
class ProgressAdapter : public IProgressDialog {
public:
    explicit ProgressAdapter(dv::CWnd* parent) : dlg_(parent) {}
    void SetRange(int low, int high) override { dlg_.SetRange(low, high); }
    void SetPos(int pos) override { dlg_.SetPos(pos); }
    void SetStatus(const CString& text) override { dlg_.SetStatusText(std::string(text)); }

private:
    CProgressDlg dlg_;
};

// The house window's progress dialog as the house document's commands see it.
class HouseProgressAdapter : public IHouseProgress {
public:
    explicit HouseProgressAdapter(dv::CWnd* parent) : dlg_(std::make_unique<CProgressDlg>(parent)) {}
    void SetRange(int low, int high) override {
        if (dlg_) dlg_->SetRange(static_cast<short>(low), static_cast<short>(high));
    }
    void SetPos(int pos) override {
        if (dlg_) dlg_->SetPos(pos);
    }
    void SetStatusText(const std::string& text) override {
        if (dlg_) dlg_->SetStatusText(text);
    }
    void Destroy() override { dlg_.reset(); }

private:
    std::unique_ptr<CProgressDlg> dlg_;
};

// The parts that are joined only here, above all of them: the house
// window's dialogs for the bridge, the component sheets, the global change
// dialog and the code library's services for the house window and the
// house sheet, the house document's ENERGY STAR note for the justification.
void join_window_parts() {
    BridgeDialogs dialogs;
    dialogs.precheck = []() -> IPrecheckDialog& {
        static PrecheckAdapter adapter;
        return adapter;
    };
    dialogs.progress = []() -> std::unique_ptr<IProgressDialog> {
        CRuvovarApp* a = theApp();
        return std::make_unique<ProgressAdapter>(a ? static_cast<dv::CWnd*>(a->GetMainFrame()) : nullptr);
    };
    set_bridge_dialogs(std::move(dialogs));
    set_component_sheet_factory(editors::CreateComponentSheet);
    set_global_change_step([](const GlobalChangeRequest& r, float& value) {
        value = RunGlobalChange(r.min, r.max, r.resetLow, r.resetHigh);
        return value != -1.0f;  // cancelled
    });
    set_window_calc_parameter_step([](CHouseDoc& d) { return d.GetWindowCalcParameter(); });
    set_library_code_to_core_step([](const std::string& ref, int type) {
        return std::string(codelib::TransferLibraryCodeToCore(CString(ref), type));
    });
    set_document_code_to_core_step([](CHouseDoc& d, const std::string& ref, int type) {
        return std::string(codelib::TransferHouseCodeToCore(d, CString(ref), type));
    });
    CodeLibrarySteps codes;
    codes.fixReference = [](CHouseDoc& d, CCodeEditData& code, int oldNumber, const CString& newRef) {
        codelib::FixReferenceToCopiedCode(d, code, oldNumber, newRef);
    };
    set_code_library_steps(codes);
    set_energy_star_note_step([](CHouseDoc& d) { d.UpdateEnergyStarNote(); });
    // The house commands' progress, house data file and import from the
    // core are the house window's and the house transfer's own.
    HouseCommandSteps& hs = house_command_steps();
    hs.progress = []() -> std::unique_ptr<IHouseProgress> {
        CRuvovarApp* a = theApp();
        return std::make_unique<HouseProgressAdapter>(a ? static_cast<dv::CWnd*>(a->GetMainFrame()) : nullptr);
    };
    hs.exportHouseFile = [](CHouseDoc& d) { return std::string(CHouseDoc::ExportHouseFile(&d)); };
    frame_command_steps().importHouseFromCore = [](CHouseDoc& d, int fullImport) { d.ImportHouseFromCore(fullImport); };
    // The house window's report commands run through the frame's commands
    // and the program's bridge; its rotate dialog is the frame's.
    HouseWindowReportSteps& rs = report_steps();
    rs.printFullReport = [](CHouseDoc& d) {
        CRuvovarApp* a = theApp();
        return a ? PrintFullReport(*a, d) : 0;
    };
    rs.printMurbReport = [](CHouseDoc& d, CResultSet& set, int choiceGiven, int choice) {
        CRuvovarApp* a = theApp();
        return a ? PrintMurbReport(*a, d, set, choiceGiven, choice) : 0;
    };
    rs.calculate = [](CHouseDoc& d, int transferOnly, int skipCheck) {
        return program_bridge().Calculate(d, transferOnly, skipCheck);
    };
    rs.calculateSummary = [](CHouseDoc& d, int transferOnly) { return program_bridge().CalculateSummary(d, transferOnly); };
    rs.rotateHouse = [](int, CHouseDoc& d) { RotateHouse(d); };
    rs.beforeAfterList = [](int front, CHouseDoc& d) { TurnWindowOrientations(front, d); };
    house_command_steps().showUpgradeRow = [] {
        CRuvovarApp* a = theApp();
        CMainFrame* f = a ? a->GetMainFrame() : nullptr;
        if (!f) return;
        a->m_bShowEnUpgrades = 1;
        if (auto* w = dynamic_cast<CChildFrame*>(f->MDIGetActive())) w->SizeUpgradePane();
    };
    // The upgrade windows, the results and analysis dialogs, the report
    // dialogs, the text report window and the small tools.
    upgrades::install_upgrade_parts();
    // The envelope editors' user codes: the code library, then the house.
    set_user_code_step([](CHouseDoc* d, const std::string& key, int type, bool& found) {
        return std::string(codelib::ResolveUserCode(d, CString(key), type, &found));
    });
    // The foundation pages' user codes: the code library, then the house's.
    foundation_core_steps().userCode = [](CHouseDoc* d, const CString& key, int type, bool& found) {
        return codelib::ResolveUserCode(d, key, type, &found);
    };
}

CHouseDoc* as_house(dv::CDocument* d) { return dynamic_cast<CHouseDoc*>(d); }

HouseDocumentLink house_document_link() {
    HouseDocumentLink l;
    l.is_house = [](dv::CDocument* d) { return as_house(d) != nullptr; };
    l.get_mode = [](dv::CDocument* d) {
        CHouseDoc* h = as_house(d);
        return h ? static_cast<int>(h->m_programMode) : 0;
    };
    l.set_mode = [](dv::CDocument* d, int mode) {
        if (CHouseDoc* h = as_house(d)) h->m_programMode = static_cast<std::int16_t>(mode);
    };
    l.was_converted = [](dv::CDocument* d) {
        CHouseDoc* h = as_house(d);
        return h && h->m_converted != 0;
    };
    l.get_fuel_file = [](dv::CDocument* d) {
        CHouseDoc* h = as_house(d);
        return h ? std::string(h->m_fuelCostPath) : std::string();
    };
    l.get_weather_file = [](dv::CDocument* d) {
        CHouseDoc* h = as_house(d);
        return h ? std::string(h->m_weatherPath) : std::string();
    };
    l.set_fuel_file = [](dv::CDocument* d, const std::string& p) {
        if (CHouseDoc* h = as_house(d)) h->m_fuelCostPath = p;
    };
    l.set_weather_file = [](dv::CDocument* d, const std::string& p) {
        if (CHouseDoc* h = as_house(d)) h->m_weatherPath = p;
    };
    l.load_weather = [](dv::CDocument* d, int mode) {
        if (CHouseDoc* h = as_house(d)) program_bridge().LoadWeather(*h, mode);
    };
    return l;
}

bool run_new_house_dialog(NewHouseOptions& o) {
    CRuvovarApp* a = theApp();
    CNewHseDialog dlg(a ? a->GetMainFrame() : nullptr);
    if (dlg.DoModal() != dv::IDOK) return false;
    o.ceilings = dlg.m_nCeilings;
    o.walls = dlg.m_nWalls;
    o.foundations = dlg.m_nFoundations;
    o.floors = dlg.m_nFloors;
    o.doors = dlg.m_nDoors;
    o.windows = dlg.m_nWindows;
    o.hotWater = dlg.m_bDhw != 0;
    o.ventilation = dlg.m_bVentilation != 0;
    o.templatePath = dlg.m_bUseTemplate ? dlg.m_strTemplate : std::string();
    return true;
}

// The ESP-r exporter's findings go to the program's shared pre-check
// dialog, as the calculation's do.
class ExportFindings : public espr::IPrecheckDialog {
public:
    std::string GetCaption() const override { return CPrecheckDlg::GetInstance()->GetWindowText(); }
    void SetCaption(const std::string& caption) override { CPrecheckDlg::GetInstance()->SetWindowText(caption); }
    void AddMessage(const std::string& text, bool upgrade) override {
        CPrecheckDlg::GetInstance()->AddMessage(text, upgrade ? 1 : 0);
    }
};

}  // namespace

IBridgeHost& program_bridge_host() {
    static AppBridgeHost host;
    return host;
}

CCoreBridge& program_bridge() {
    static CCoreBridge bridge(&program_bridge_host());
    return bridge;
}

void install_program_parts() {
    set_document_type(IDR_HOUSETYPE, {[] { return CreateHouseDocument(); }, {}, {}});
    set_document_type(IDR_HOUSETEMPLATETYPE, {[] { return CreateHouseTemplateDocument(); }, {}, {}});
    house_link() = house_document_link();

    set_new_house_dialog_step(run_new_house_dialog);
    // The core is reset and given the house's weather only once it has been
    // booted (the application boots it at start); a program without an
    // application (the command line) keeps its house documents to themselves.
    set_new_house_step([] {
        if (program_bridge_host().IsCoreBooted()) program_bridge().NewHouse(nullptr);
    });
    set_load_weather_step([](CHouseDoc& doc, int mode) {
        if (program_bridge_host().IsCoreBooted()) program_bridge().LoadWeather(doc, mode);
    });
    set_program_version_step([] {
        std::string v = qor::FILNAM.PRGVER.trimmed();
        return v.empty() ? std::string("9.34c") : v;
    });

    // Without an application object (the command line) the exporter keeps
    // the answers of its own defaults, taken here once.
    espr::set_shell({});
    const bool menuOptions = espr::HasMenuOptions();
    const std::string programFolder = espr::ProgramFolder(), dataFolder = espr::DataFolder();
    espr::EsprShell shell;
    shell.HasMenuOptions = [menuOptions] {
        CRuvovarApp* a = theApp();
        return a ? a->HasMenuOptions() : menuOptions;
    };
    shell.ProgramFolder = [programFolder] {
        CRuvovarApp* a = theApp();
        return a ? a->ProgramFolder() : programFolder;
    };
    shell.DataFolder = [dataFolder] {
        CRuvovarApp* a = theApp();
        return a ? a->DataFolder() : dataFolder;
    };
    espr::set_shell(std::move(shell));
    // Houses open in the house window.
    install_house_window();

    // The house documents' transfer with the core, through the program's
    // bridge, whose transfers and pre-calculation check this installs.
    install_house_core_transfer(program_bridge(), [dataFolder] {
        CRuvovarApp* a = theApp();
        return a ? a->DataFolder() : dataFolder;
    });

    install_command_parts([]() -> CCoreBridge& { return program_bridge(); });

    codelib::install_code_library_parts();
    // The code library's own frame command (a library made from a house's
    // codes) joins the frame commands installed above, which set the
    // installer afresh on every call.
    CMainFrame::CommandInstaller() = [frame = CMainFrame::CommandInstaller()](CMainFrame& f) {
        if (frame) frame(f);
        codelib::RegisterCodeLibraryCommands(f);
    };
    join_window_parts();
    espr::set_precheck_dialog([] {
        static ExportFindings findings;
        return static_cast<espr::IPrecheckDialog*>(&findings);
    });
    espr::install_house_export([]() -> CCoreBridge& { return program_bridge(); },
                               [](std::function<bool(CHouseDoc&)> run) { report_steps().espRunSimulation = run; });
    report_steps().espLastRunFolder = [] { return espr::LastRunRecord().cfgFolder; };
    libcore::install_library_editor_parts();
    set_template_sheet_factory(editors::CreateComponentSheet);
    install_report_parts();
    frame_command_steps().geometryWizard = editors::geomwiz::GeometryWizardCommand();
}

}  // namespace app
