/*
 * Connects the upgrade dialogs, report windows and calculator to the rest of the program by
 * filling shared tables of callbacks. install_upgrade_parts stores the functions and registers the
 * view and document factories; nothing is shown until another part calls one of them. The
 * callbacks fetch the application object when they run rather than holding it, and each that needs
 * it has a fallback for a null one. Dialog callbacks copy choices back to the caller only after
 * OK.
 */
#include "rt/std_common.h"

#include "app/upgrade_parts.h"

#include <memory>

#include "app/child_frame.h"
#include "controls/doc_manager.h"
#include "app/frame_commands.h"
#include "app/main_frame.h"
#include "app/ruvovar_app.h"
#include "app/shell_ids.h"
#include "doc/house_commands.h"
#include "doc/house_doc.h"
#include "records/calculator_command.h"
#include "upgrades/analysis_dlg.h"
#include "upgrades/calc_results_dlg.h"
#include "upgrades/calculator_dlg.h"
#include "upgrades/print_device.h"
#include "upgrades/report_dialogs.h"
#include "upgrades/report_window.h"
#include "upgrades/upgrade_sheet.h"
#include "upgrades/upgrade_tree.h"
#include "rt/paths.h"

namespace upgrades {

namespace {

constexpr unsigned ID_CUSTOM_POPUPS = 29842;

// Gives an empty string when there is no application object. The same function is handed out below
// as the data folder step and as the print folder source, so both follow the application's current
// folder.
std::string data_folder() {
    app::CRuvovarApp* a = app::theApp();
    return a ? a->DataFolder() : std::string();
}

// Picks the dialog class by kind, then fills it through the common base type. All the members must
// be set before DoModal, which returns only once the dialog is closed.
void show_results(CalcResultsKind k, CHouseDoc& doc, CResultSet* base, CResultSet* upgraded) {
    std::unique_ptr<CCalcResultsDlg> dlg;
    switch (k) {
        case CalcResultsKind::Plain: dlg = std::make_unique<CCalcResultsDlg>(321); break;
        case CalcResultsKind::Upgrade: dlg = std::make_unique<CCalcResultsUpgradeDlg>(); break;
        case CalcResultsKind::Alt: dlg = std::make_unique<CCalcResultsAltDlg>(); break;
        case CalcResultsKind::AltUpgrade: dlg = std::make_unique<CCalcResultsAltUpgradeDlg>(); break;
    }
    dlg->m_nUnits = doc.m_unitSystem;
    dlg->m_pDoc = &doc;
    // A single house passes its one set twice.
    dlg->SetResults(base, upgraded ? upgraded : base);
    // This is the address of the shared bridge's own summary, not a copy, so the dialog reads
    // whatever the bridge holds while it is open.
    dlg->m_pSummary = &house_command_steps().bridge().m_summary;
    dlg->DoModal();
}

void show_analysis(CHouseDoc& doc, const std::vector<EnergyAnalysisResult>& rows) {
    CEnUpAnalysisDlg dlg(nullptr);
    dlg.m_unitSystem = doc.m_unitSystem;
    for (const EnergyAnalysisResult& r : rows) dlg.AddResult(r);
    dlg.DoModal();
}

}  // namespace

void OnCalculator() { RunCalculator(); }

void OnCustomPopups() {
    CCustomPopupsDlg dlg(nullptr);
    dlg.m_folder = data_folder();
    dlg.DoModal();
}

// Meant to run once: the command installer at the end wraps the previous one, so a second call
// would register the pop-up command twice on each frame.
void install_upgrade_parts() {
    HouseCommandSteps& hs = house_command_steps();
    hs.showResults = show_results;
    hs.showAnalysis = show_analysis;
    hs.ratingPrintDialog = [](int optionFlag, int altTitle, int& form, int& second) {
        CRatingPrintDlg dlg(nullptr);
        dlg.SetOptionFlag(optionFlag);
        dlg.SetAltTitleFlag(altTitle);
        // A cancel returns before the two assignments, so form and second keep the caller's
        // values.
        if (dlg.DoModal() != dv::IDOK) return false;
        form = dlg.m_first;
        second = dlg.m_second;
        return true;
    };

    // The return type is spelled out because the branches yield different pointer types, which a
    // lambda cannot deduce. An unknown class name gives null.
    app::set_upgrade_view_factory([](const std::string& cls) -> std::unique_ptr<dv::CView> {
        if (cls == "CEnUpgrTreeView") return std::make_unique<CEnUpgrTreeView>();
        if (cls == "CEnUpgrSheet") return std::make_unique<CEnUpgrSheet>();
        return nullptr;
    });
    ReportTextLibrarySteps& rt = report_text_library_steps();
    // The path is resolved on each call, so a changed setting takes effect without installing
    // again.
    rt.libraryPath = [] {
        app::CRuvovarApp* a = app::theApp();
        return a ? rt::resolve_path(a->m_strReportTextFile) : std::string();
    };
    rt.isOpenInWindow = [](const std::string& path) {
        app::CRuvovarApp* a = app::theApp();
        if (!a || !a->m_pReportTextDocTemplate) return false;
        for (const auto& d : a->m_pReportTextDocTemplate->GetDocuments())
            if (d->GetPathName() == path) return true;
        return false;
    };

    // The remembered report sections: SECTION_0..16 of the settings, and
    // the eighteenth choice under SECTION_17 of the same section.
    ReportSectionChoices choices;
    // Index 16 reads the last array slot used here, while 17 goes to the profile. A missing
    // application or profile entry counts as 1. The cast to int makes all three returns agree on
    // one type.
    choices.get = [](int j) {
        app::CRuvovarApp* a = app::theApp();
        if (!a) return 1;
        if (j < 17) return static_cast<int>(a->m_nHouseReportSection[j]);
        return a->GetProfileInt("SELHOUSEREPORT", "SECTION_17", 1);
    };
    choices.set = [](int j, int v) {
        app::CRuvovarApp* a = app::theApp();
        if (!a) return;
        if (j < 17)
            a->m_nHouseReportSection[j] = static_cast<std::int16_t>(v);
        else
            a->WriteProfileInt("SELHOUSEREPORT", "SECTION_17", v);
    };
    set_report_section_choices(choices);
    app::HouseWindowReportSteps& rs = app::report_steps();
    rs.selectPartialReport = [](CHouseDoc& doc, int& upgraded) {
        CSelHseRepDlg dlg(nullptr);
        dlg.m_pDoc = &doc;
        if (dlg.DoModal() != dv::IDOK) return false;
        upgraded = dlg.m_upgraded;
        return true;
    };
    rs.showReport = [](const std::string& path) { ShowReport(path); };

    app::FrameCommandSteps& fs = app::frame_command_steps();
    fs.showImportLog = [](const std::string& path) { ShowReport(path); };
    fs.coreDebugTool = [] { OpenCoreDebugTool(); };
    fs.comparisonDialog = [](std::vector<app::ComparedHouse>& houses, int& units) {
        CCmpHseRepDlg dlg(nullptr);
        app::CRuvovarApp* a = app::theApp();
        if (a) dlg.m_appSections = a->m_nComparisonReport;
        // The dialog works on the caller's variable through this address, so a unit it changes
        // there is what gets saved to the application after OK.
        dlg.m_appReportUnits = &units;
        dlg.m_openHouses = OpenHouseDocuments();
        if (dlg.DoModal() != dv::IDOK) return false;
        // Cleared only after OK, so cancelling leaves the caller's list as it was.
        houses.clear();
        // The dialog keeps parallel arrays whose first m_count entries belong together by index;
        // its integer flags become booleans here.
        for (int i = 0; i < dlg.m_count; ++i)
            houses.push_back({dlg.m_paths[i], dlg.m_names[i], dlg.m_open[i] != 0, dlg.m_upgrade[i] != 0});
        if (a) a->m_nReportUnits = units;
        return true;
    };

    ShowReportSteps& ss = show_report_steps();
    // The text report window's geometry is the application's "TEXTREP"
    // window kind.
    constexpr int kTextReport = 2;
    // The window kind is a compile-time constant, so these lambdas can use it without capturing
    // it. With no application the default geometry is returned.
    ss.getGeometry = [] {
        ReportFrameGeometry g;
        if (app::CRuvovarApp* a = app::theApp())
            g.x = a->m_nWinX[kTextReport], g.y = a->m_nWinY[kTextReport], g.width = a->m_nWinWidth[kTextReport],
            g.height = a->m_nWinHeight[kTextReport];
        return g;
    };
    ss.setGeometry = [](const ReportFrameGeometry& g) {
        if (app::CRuvovarApp* a = app::theApp())
            a->m_nWinX[kTextReport] = g.x, a->m_nWinY[kTextReport] = g.y, a->m_nWinWidth[kTextReport] = g.width,
            a->m_nWinHeight[kTextReport] = g.height;
    };
    ss.freeClientHeight = [] {
        app::CRuvovarApp* a = app::theApp();
        app::CMainFrame* f = a ? a->GetMainFrame() : nullptr;
        // With no main frame, a height too large to limit anything. The L suffix matches the type
        // of the other return, as a deduced return type requires.
        if (!f) return 100000L;
        // For example, a client height of 800 with a tool bar of 30 and a status bar of 20 leaves
        // 750.
        return f->GetClientRect().Height() - f->GetToolBarHeight() - f->GetStatusBarHeight();
    };
    ss.dataFolder = data_folder;
    // Looks the step up when called instead of copying it now, so one installed or replaced later
    // is the one that runs.
    ss.fullHouseReport = [] { app::frame_command_steps().fullHouseReport(); };
    ss.open = [](const std::string& path) {
        app::CRuvovarApp* a = app::theApp();
        if (!a || !a->m_pRichReportDocTemplate) return false;
        return a->m_pRichReportDocTemplate->OpenDocumentFile(path, a->GetMainFrame()) != nullptr;
    };
    ss.pageMargins = [](int m[4]) {
        app::CRuvovarApp* a = app::theApp();
        // Without an application the four margins become 1000, 1500, 1000, 1500, as odd indexes
        // take the larger value.
        for (int i = 0; i < 4; ++i) m[i] = a ? a->m_rectPageMargins[i] : (i % 2 ? 1500 : 1000);
    };
    set_print_folder(data_folder);

    app::DocumentType report;
    report.doc = [] { return std::make_unique<CReportRichDoc>(); };
    report.frame = [] { return std::make_unique<CReportFrame>(); };
    report.view = [] { return std::make_unique<CReportRichView>(); };
    app::set_document_type(app::IDR_RICHREPORTTYPE, report);

    // The calculator of the house and code library documents' command.
    set_calculator_command([] { OnCalculator(); });
    // The pop-up list settings on every main frame, beside its other
    // commands.
    auto previous = app::CMainFrame::CommandInstaller();
    // The earlier installer is captured by value. Captured by reference to the slot, it would be
    // this very lambda and call itself without end. Running it first keeps the commands installed
    // before.
    app::CMainFrame::CommandInstaller() = [previous](app::CMainFrame& f) {
        if (previous) previous(f);
        f.OnCommandHandler(ID_CUSTOM_POPUPS, [] { OnCustomPopups(); });
    };
}

}  // namespace upgrades
