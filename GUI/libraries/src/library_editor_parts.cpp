// The weather, fuel-cost, report-text and economics libraries joined to the
// program: their document types with frames and trees, the documents'
// commands, and what the report commands need of the application.
#include "rt/std_common.h"

#include "controls/doc_manager.h"
#include "controls/prop_sheet_view.h"
#include "controls/application.h"
#include "docview/printing.h"
#include "libraries/econ_doc.h"
#include "libraries/library_core.h"
#include "libraries/library_editors.h"
#include "libraries/library_frame.h"
#include "qor/blocks/all.h"
#include "rt/paths.h"
#include "reports/report_base.h"
#include "zudovedad/HTMLReportView.h"

namespace libcore {
namespace {

constexpr unsigned ID_IMPORT = 29809, ID_EXPORT = 29810, ID_WEATHER_REPORT = 29795, ID_FUEL_REPORT = 29797;

// An empty result means the user cancelled, and callers test for that before they touch a file.
// The name is what the dialog starts with: a pattern such as *.wth for opening, a proposed file
// name for saving.
std::string choose(bool open, const std::string& ext, const std::string& name, const std::string& filter) {
    app::CCustomFileDialog dlg(open, ext, name, 4, filter);
    if (dlg.DoModal() != dv::IDOK) return {};
    return dlg.GetPathName();
}

const char* kWeatherFilter = "Legacy Weather Files (*.wth)|*.wth||";
const char* kFuelFilter = "Legacy Fuel Cost Files (*.cst)|*.cst||";

// Each step looks the application up when it is called, not when the host is built, so the host
// can be installed before there is an application. Without one, the yes/no steps answer false and
// the showing steps do nothing.
ReportHost app_report_host() {
    ReportHost h;
    h.textReports = [] {
        app::CApplication* a = app::application();
        return a && a->m_bReportTextFlag != 0;
    };
    h.saveFirst = [] {
        app::CApplication* a = app::application();
        return a && a->m_bSaveDoc != 0;
    };
    h.showTextReport = [](const std::string& file) {
        app::CApplication* a = app::application();
        // The folder and the file name are joined as they are, with no separator put between them.
        if (a && a->m_pRichReportDocTemplate)
            a->m_pRichReportDocTemplate->OpenDocumentFile(reports::UserFolder() + file, a->MainWindow());
    };
    h.showHtml = [](const std::string& path, const std::string& title) {
        app::CApplication* a = app::application();
        // A missing application, template or document ends the step quietly; the caller gets no
        // result to test.
        if (!a || !a->m_pHtmlReportDocTemplate) return;
        dv::CDocument* d = a->m_pHtmlReportDocTemplate->OpenDocumentFile(path, a->MainWindow());
        if (!d) return;
        d->SetTitle(title);
        // The print set-up of the library reports on the report's view.
        for (dv::CView* v : d->GetViews())
            if (auto* view = dynamic_cast<CHTMLReportView*>(v)) {
                view->PromptForPrint(1);
                view->SetPrintMargins(0.75, 0.75, 0.75, 0.75);
                // In the browser's print codes &b divides the header into left, centre and right
                // parts, and &d and &t are the date and time. The version therefore stands on the
                // left, the centre is empty, and date and time are on the right.
                view->SetHTMLHeader(("Ruvovar Version " + qor::FILNAM.PRGVER.str() + "&b&b&d - &t").c_str());
                view->SetHTMLFooter(dv::page_footer().c_str());
                view->NavigateTo(path.c_str());
                // One report view is set up and loaded; further views of the document are left
                // alone.
                break;
            }
    };
    return h;
}

// Turns a frame class into a plain function without arguments that returns the base pointer, the
// form in which the document type entries below take their frames.
template <class D>
std::unique_ptr<dv::CMDIChildWnd> frame() {
    return std::make_unique<D>();
}

}  // namespace

// The handlers capture a bare pointer to the document they are registered on, so they must not be
// handed to anything that outlives it.
void AttachWeatherCommands(CWeatherDoc& doc) {
    CWeatherDoc* d = &doc;
    d->OnCommandHandler(ID_IMPORT, [d] {
        const std::string p = choose(true, "wth", "*.wth", kWeatherFilter);
        if (!p.empty()) ImportLegacyWeather(*d, p);
    });
    d->OnCommandHandler(ID_EXPORT, [d] {
        // Tested before the dialog, so the user is not asked for a file name when there is no city
        // to export. With no cities at all, every index fails the test.
        if (d->m_currentCity < 0 || d->m_currentCity >= d->GetCityCount()) return;
        const std::string p = choose(false, "wth", "export.wth", kWeatherFilter);
        if (!p.empty()) ExportLegacyWeather(*d, p);
    });
    d->OnCommandHandler(ID_WEATHER_REPORT, [d] { WeatherReport(*d); });
}

void AttachFuelCostCommands(CFuelCostDoc& doc) {
    CFuelCostDoc* d = &doc;
    // Deleted rates stay in the list with their flag set, so a list that is not empty can still
    // have nothing to export. The items have to be looked at one by one.
    auto live = [d] {
        for (const auto& r : d->rates.items)
            if (!r->deleted) return true;
        return false;
    };
    d->OnCommandHandler(ID_IMPORT, [d] {
        // The handler tests for itself as well as the enabling rule below, so a command that
        // arrives without that rule being asked still cannot import into a read-only library.
        if (d->readOnly) return;
        const std::string p = choose(true, "cst", "*.cst", kFuelFilter);
        if (!p.empty()) ImportLegacyFuelCosts(*d, p);
    });
    d->OnUpdateHandler(ID_IMPORT, [d](dv::CCmdUI& ui) {
        if (!d->readOnly) ui.Enable(true);
    });
    d->OnCommandHandler(ID_EXPORT, [d, live] {
        if (!live()) return;
        const std::string p = choose(false, "cst", "export.cst", kFuelFilter);
        if (!p.empty()) ExportLegacyFuelCosts(*d, p);
    });
    // The list is searched at each update, so the command goes off once the last remaining rate is
    // deleted and comes back when one is added.
    d->OnUpdateHandler(ID_EXPORT, [live](dv::CCmdUI& ui) { ui.Enable(live()); });
    d->OnCommandHandler(ID_FUEL_REPORT, [d] { FuelCostReport(*d); });
}

void AttachReportTextCommands(CReportTextDoc& doc) {
    CReportTextDoc* d = &doc;
    d->OnCommandHandler(ID_IMPORT, [] {});
    d->OnUpdateHandler(ID_IMPORT, [d](dv::CCmdUI& ui) { ui.Enable(d->IsImportEnabled()); });
    d->OnCommandHandler(ID_EXPORT, [] {});
    d->OnUpdateHandler(ID_EXPORT, [d](dv::CCmdUI& ui) { ui.Enable(d->IsExportEnabled()); });
}

void AttachEconomicsCommands(CEconDataDoc& doc) {
    CEconDataDoc* d = &doc;
    d->OnCommandHandler(CEconDataDoc::ID_CHECK_INPUTS, [d] { d->OnCheckInputs(); });
    d->OnCommandHandler(CEconDataDoc::ID_ECONOMICS_REPORT, [d] { d->OnEconomicsReport(); });
}

// May be called more than once. The steps are set on the first call only, so a step replaced
// afterwards survives a later call; the document types are registered again each time.
void install_library_editor_parts() {
    static bool hostSet = false;
    if (!hostSet) {
        hostSet = true;
        report_host() = app_report_host();
        // Applies every property sheet open on the document, which brings fields still being
        // edited into its records.
        library_apply_views_step() = [](dv::CDocument& doc) {
            for (dv::CView* v : doc.GetViews())
                if (auto* s = dynamic_cast<app::CPropSheetView*>(v)) s->Apply();
        };
        // Without an application the folder is an empty string.
        library_user_folder_step() = [] {
            app::CApplication* a = app::application();
            return a ? a->DataFolder() : std::string();
        };
        // The bundled library of a menu command saved as the user's copy:
        // the command opens the copy from then on.
        library_copy_saved_step() = [](const std::string& bundled, const std::string& copy) {
            app::CApplication* a = app::application();
            if (!a) return;
            // A setting may hold a path that still has to be resolved, so it is resolved before it
            // is compared with the bundled path. The loop does not stop at a match: if two
            // settings name the same bundled file, both move to the copy. Empty settings are left
            // empty.
            for (std::string* configured : {&a->m_strEconomicFile, &a->m_strWeatherFile, &a->m_strFuelCostFile,
                                             &a->m_strCodeLibFile, &a->m_strReportTextFile})
                if (!configured->empty() && rt::resolve_path(*configured) == bundled) *configured = copy;
        };
        CWeatherDoc::DirectoryImportStep() = [](CWeatherDoc& doc, const std::string& path) {
            ImportWeatherDirectory(doc, path);
        };
    }
    // Commands are attached to each new document before it is handed over, because afterwards it
    // is known only by its base type.
    auto weatherDoc = [] {
        auto d = std::make_unique<CWeatherDoc>();
        AttachWeatherCommands(*d);
        return std::unique_ptr<dv::CDocument>(std::move(d));
    };
    // Types 180 and 183 share the same document and frame. The view made here is only a starter:
    // on its first update it hides itself and has the frame build the tree and the right pane.
    app::set_document_type(180, {weatherDoc, frame<CWeatherFrame>, MakeLibraryFrameClient});
    app::set_document_type(183, {weatherDoc, frame<CWeatherFrame>, MakeLibraryFrameClient});
    app::set_document_type(181, {[] {
                                     auto d = std::make_unique<CFuelCostDoc>();
                                     AttachFuelCostCommands(*d);
                                     return std::unique_ptr<dv::CDocument>(std::move(d));
                                 },
                                 frame<CFuelCostFrame>, MakeLibraryFrameClient});
    app::set_document_type(702, {[] {
                                     auto d = std::make_unique<CReportTextDoc>();
                                     AttachReportTextCommands(*d);
                                     return std::unique_ptr<dv::CDocument>(std::move(d));
                                 },
                                 frame<CReportTextFrame>, MakeLibraryFrameClient});
    app::set_document_type(250, {[] {
                                     auto d = std::make_unique<CEconDataDoc>();
                                     AttachEconomicsCommands(*d);
                                     return std::unique_ptr<dv::CDocument>(std::move(d));
                                 },
                                 frame<CEconDataFrame>, MakeLibraryFrameClient});
}

}  // namespace libcore
