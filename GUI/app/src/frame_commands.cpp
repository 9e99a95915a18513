#include "rt/std_common.h"

#include "app/frame_commands.h"

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "controls/doc_manager.h"
#include "app/main_frame.h"
#include "app/preferences.h"
#include "app/rotate_dlg.h"
#include "app/ruvovar_app.h"
#include "app/shell_ids.h"
#include "bridge/core_bridge.h"
#include "doc/doc_env.h"
#include "doc/house_commands.h"
#include "doc/house_core_transfer.h"
#include "doc/house_doc.h"
#include "docview/app.h"
#include "docview/minimize.h"
#include "docview/printing.h"
#include "docview/resources.h"
#include "qor/blocks/all.h"
#include "qor/house.h"
#include "qor/legacy_batch.h"
#include "qor/runs.h"
#include "rt/fmtio.h"
#include "rt/host.h"
#include "rt/paths.h"

namespace fs = std::filesystem;

namespace app {

namespace {

constexpr unsigned ID_PREFERENCES = 29788, ID_FILE_NEW_HOUSE = 57600, ID_IMPORT_OLD = 29809, ID_COMPARISON = 29794,
                   ID_GEOMETRY_WIZARD = 11005, ID_CORE_DEBUG = 2843, ID_ROTATE_1 = 10038, ID_ROTATE_2 = 32907;
constexpr unsigned IDS_NOT_AVAILABLE = 10441, IDS_VERSION_1 = 5465, IDP_FAILED_TO_CREATE = 61700;
// A file to be read that is a folder, a named pipe or a device; a file of
// no version the import reads (the command line's words for both).
constexpr unsigned IDS_NOT_A_FILE = 40881, IDS_NOT_IMPORTED_VERSION = 40547;
// The import's failures: the message around the reason, the house read but
// not carried over into its window, a house of the file not built.
constexpr unsigned IDS_IMPORT_FAILED = 7680, IDS_IMPORT_NOT_CARRIED = 7681, IDS_IMPORT_NOT_BUILT = 7682;

void message(const std::string& t) { host::message_box(t, "Ruvovar", host::Buttons::Ok); }

// "Import Failed!" with why, a sentence that names the file.
void import_failed(const std::string& why) { message(dv::fill_values(dv::load_string(IDS_IMPORT_FAILED), {why})); }

// Where the core's import wrote its log (its stored name in ASTRING).
std::string import_log_path() { return rt::resolve_path(std::string(qor::REPTCHC.ASTRING.trimmed())); }

std::function<CCoreBridge&()>& bridge_step() {
    static std::function<CCoreBridge&()> b;
    return b;
}

// The stand-in comparison report: one column per house with its rating,
// energy and cost.
class StandInComparison : public IComparisonReport {
public:
    void WriteSummary() override { html_ = "<html><body><h1>Comparison Report</h1><table border=\"1\">"; }
    void AddHouseColumn(CHouseDoc& doc, CResultSet& set, const std::string& name) override {
        float e = 0;
        for (float v : set.m_fuelEnergy) e += v;
        html_ += "<tr><td>" + name + "</td><td>" + std::to_string(set.GetRating(&doc)) + "</td><td>" +
                 std::to_string(e / 1000.0f) + " GJ</td><td>" + std::to_string(set.m_totalCost) + "</td></tr>";
    }
    void WriteTable() override { html_ += "</table></body></html>\n"; }
    std::string GenerateReport(const std::string& path) override {
        std::ofstream out(path, std::ios::trunc);
        out << html_;
        out.close();
        return out ? path : std::string();
    }

private:
    std::string html_;
};

FrameCommandSteps standins() {
    FrameCommandSteps s;
    s.comparisonDialog = [](std::vector<ComparedHouse>&, int&) {
        message(dv::load_string(IDS_NOT_AVAILABLE));
        return false;
    };
    s.makeComparisonReport = [](const std::string&) { return std::unique_ptr<IComparisonReport>(new StandInComparison); };
    s.geometryWizard = [] {
        message(dv::load_string(IDS_NOT_AVAILABLE));
        return static_cast<int>(dv::IDCANCEL);
    };
    s.importHouseFromCore = [](CHouseDoc& doc, int full) {
        if (bridge_step()) bridge_step()().TransferHouseBack(doc, full);
    };
    s.whatVersion = [](const std::string& path) {
        // The stored form, as every core file name: the import and its log
        // read the file's folder from it.
        qor::FILNAM.HFILE1 = rt::to_stored_path(path);
        rt::int32 v = 0;
        qor::WHATVER(v);
        return static_cast<int>(v);
    };
    s.vr8Import = [](int f) {
        rt::int32 st = 0;
        qor::VR8IMPORT(f, st);
        return static_cast<int>(st);
    };
    auto houseFile = [](int function, const std::string& path) {
        qor::FILNAM.HFILE1 = rt::to_stored_path(path);
        rt::int32 status = 0;
        qor::HSEHND(function, status);
        return status == 1;
    };
    s.writeCoreHouse = [houseFile](const std::string& path) {
        std::error_code ec;
        return houseFile(3, path) && fs::is_regular_file(path, ec);
    };
    s.readCoreHouse = [houseFile](const std::string& path) { return houseFile(2, path); };
    s.importDhf = [] {
        rt::log4 st = 0;
        qor::IMPORTDHF(st);
        return st ? 1 : 0;
    };
    s.writeImportLog = [] {
        rt::log4 st = 0;
        qor::WRITE_IMPORT_LOG(st);
        return st ? import_log_path() : std::string();
    };
    s.fullHouseReport = [] { message(dv::load_string(IDS_NOT_AVAILABLE)); };
    s.murbReport = [](CResultSet&) { message(dv::load_string(IDS_NOT_AVAILABLE)); };
    s.coreDebugTool = [] { message(dv::load_string(IDS_NOT_AVAILABLE)); };
    s.printFullReport = [](CHouseDoc&) {
        message(dv::load_string(IDS_NOT_AVAILABLE));
        return 0;
    };
    s.printMurbReport = [](CHouseDoc&, CResultSet&, int, int) {
        message(dv::load_string(IDS_NOT_AVAILABLE));
        return 0;
    };
    return s;
}

FrameCommandSteps& storage() {
    static FrameCommandSteps s = standins();
    return s;
}

CHouseDoc* active_house(CRuvovarApp& a) {
    CMainFrame* f = a.GetMainFrame();
    return f ? dynamic_cast<CHouseDoc*>(f->GetActiveDocument()) : nullptr;
}

CHouseDoc* open_house_titled(CRuvovarApp& a, const std::string& title) {
    if (!a.m_pHouseDocTemplate) return nullptr;
    for (const auto& d : a.m_pHouseDocTemplate->GetDocuments())
        if (auto* h = dynamic_cast<CHouseDoc*>(d.get()); h && h->GetTitle() == title) return h;
    return nullptr;
}

// A private temporary folder for the core files of one command.
// A private working folder inside the user's data folder (the temporary
// folder of the system when no data folder is set).
std::string private_temp_folder(const std::string& dataFolder) {
    std::error_code ec;
    fs::path base = dataFolder.empty() ? fs::temp_directory_path(ec) : fs::path(dataFolder);
    for (int i = 0; i < 1000; ++i) {
        fs::path p = base / ("ruvovar-" + std::to_string(::getpid()) + "-" + std::to_string(i));
        if (fs::create_directory(p, ec)) {
            fs::permissions(p, fs::perms::owner_all, ec);
            return p.string() + "/";
        }
    }
    return std::string();
}

void install_frame(CMainFrame& f) {
    auto app = [] { return theApp(); };
    auto bind = [&f, app](unsigned id, void (*fn)(CRuvovarApp&)) {
        f.OnCommandHandler(id, [app, fn] {
            if (CRuvovarApp* a = app()) fn(*a);
        });
    };
    bind(ID_PREFERENCES, &OnPreferences);
    bind(ID_IMPORT_OLD, &OnImportOldHouse);
    bind(ID_COMPARISON, &OnComparisonReport);
    bind(ID_GEOMETRY_WIZARD, &OnGeometryWizard);
    bind(ID_ROTATE_1, &OnRotateHouse);
    bind(ID_ROTATE_2, &OnRotateHouse);
    f.OnCommandHandler(ID_FILE_NEW_HOUSE, [app] {
        if (CRuvovarApp* a = app(); a && a->m_pHouseDocTemplate)
            a->m_pHouseDocTemplate->OpenDocumentFile("", a->GetMainFrame());
    });
    f.OnCommandHandler(ID_CORE_DEBUG, [] { storage().coreDebugTool(); });
    auto noMenuOptions = [app](dv::CCmdUI& ui) {
        CRuvovarApp* a = app();
        ui.Enable(!(a && a->HasMenuOptions()));
    };
    f.OnUpdateHandler(ID_IMPORT_OLD, noMenuOptions);
    f.OnUpdateHandler(ID_COMPARISON, noMenuOptions);
    f.OnUpdateHandler(ID_GEOMETRY_WIZARD, [](dv::CCmdUI& ui) { ui.Enable(true); });
    auto houseActive = [app](dv::CCmdUI& ui) {
        CRuvovarApp* a = app();
        ui.Enable(a && active_house(*a));
    };
    f.OnUpdateHandler(ID_ROTATE_1, houseActive);
    f.OnUpdateHandler(ID_ROTATE_2, houseActive);
}

}  // namespace

FrameCommandSteps& frame_command_steps() { return storage(); }
void reset_frame_command_steps() { storage() = standins(); }

void install_command_parts(std::function<CCoreBridge&()> bridge) {
    bridge_step() = bridge;
    HouseCommandSteps s;
    s.bridge = bridge;
    s.hasMenuOptions = [] {
        CRuvovarApp* a = theApp();
        return a && a->HasMenuOptions();
    };
    s.settings = [] {
        CommandSettings c;
        if (CRuvovarApp* a = theApp()) {
            c.saveDoc = a->m_bSaveDoc != 0;
            c.calcDoc = a->m_bCalcDoc != 0;
            c.exportDelimiter = a->m_nExportDelimiter;
            c.language = a->m_nLanguage;
            c.margins[0] = a->m_fMarginLeft, c.margins[1] = a->m_fMarginRight;
            c.margins[2] = a->m_fMarginTop, c.margins[3] = a->m_fMarginBottom;
            c.programFolder = a->ProgramFolder();
            c.dataFolder = a->DataFolder();
        } else {
            const DocSettings d = CurrentDocSettings();
            c.programFolder = c.dataFolder = d.programFolder;
        }
        return c;
    };
    s.openReport = [](const std::string& path, const std::string& title, const float*, const std::string&,
                      const std::string&) {
        CRuvovarApp* a = theApp();
        if (!a || !a->m_pHtmlReportDocTemplate) return;
        if (dv::CDocument* d = a->m_pHtmlReportDocTemplate->OpenDocumentFile(path, a->GetMainFrame())) d->SetTitle(title);
    };
    s.exportHouseFile = [bridge](CHouseDoc& doc) -> std::string {
        // Beside the house file: "<name>.hdf", or "<name>-<i>.hdf" when taken.
        std::string stem = doc.GetPathName();
        if (stem.empty()) {
            CRuvovarApp* a = theApp();
            stem = (a ? a->DataFolder() : std::string()) + doc.GetTitle();
        }
        const std::size_t dot = stem.find_last_of('.');
        const std::size_t slash = stem.find_last_of("/\\");
        if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) stem.resize(dot);
        std::string name = stem + ".hdf";
        std::error_code ec;
        for (int i = 1; fs::exists(name, ec) && i < 10000; ++i) name = stem + "-" + std::to_string(i) + ".hdf";
        CCoreBridge& b = bridge();
        if (!b.Calculate(doc, 1, 1)) return std::string();
        qor::FILNAM.HFILE1 = std::string_view(name);
        rt::int32 st = 1;
        qor::HSEHND(3, st);
        return st != 0 && fs::exists(name, ec) ? name : std::string();
    };
    set_house_command_steps(s);
    set_active_house_step([]() -> IBridgeDocument* {
        CRuvovarApp* a = theApp();
        return a ? active_house(*a) : nullptr;
    });
    CMainFrame::CommandInstaller() = install_frame;
    // A house data file named on the command line: an older one imported
    // as the menu's import does; one of the current layout is not imported
    // there, and the message says how to make a house file of it.
    set_house_data_file_step([](CRuvovarApp& a, const std::string& path) {
        const int version = storage().whatVersion(path);
        if (version == 8 || version == 9) {
            const std::string hse = fs::path(path).stem().string() + ".hse";
            message(a.m_nLanguage == 1
                        ? path + " est un fichier de données de maison de la version actuelle, que l'importation "
                                 "des anciens fichiers ne prend pas ; le programme ouvre les fichiers de maison "
                                 "(.hse) : « ruvovar --to-hse " + path + " --save " + hse + " » en écrit un."
                        : path + " is a house data file of the current layout, which the import of older house "
                                 "files does not take; the program opens house files (.hse): `ruvovar --to-hse " +
                              path + " --save " + hse + "` writes one.");
            return false;
        }
        ImportHouseFile(a, path);
        return true;
    });
    // The full house reports: the core's text report of a house, the
    // results record of a multi-unit building.
    FrameCommandSteps& f = storage();
    f.printFullReport = [](CHouseDoc& doc) { return PrintFullHouseReport(bridge_step()(), doc); };
    f.printMurbReport = [](CHouseDoc& doc, CResultSet& set, int choiceGiven, int choice) {
        return PrintFullHouseReportMurb(bridge_step()(), doc, set, choiceGiven, choice);
    };
}

// ---------------------------------------------------------------------------

void OnPreferences(CRuvovarApp& a) { RunPreferences(a); }

void OnRotateHouse(CRuvovarApp& a) {
    if (CHouseDoc* doc = active_house(a)) RotateHouse(*doc);
}

CHouseDoc* NewHouseDocument(CRuvovarApp& a) {
    if (!a.m_pHouseDocTemplate) {
        message(dv::load_string(IDP_FAILED_TO_CREATE));
        return nullptr;
    }
    // The new document takes the defaults without the new-house dialog; its
    // window comes once it is filled (ShowHouseWindow).
    auto dialog = new_house_dialog_step();
    set_new_house_dialog_step([](NewHouseOptions&) { return true; });
    dv::CDocument* d = a.m_pHouseDocTemplate->OpenDocumentFile("", nullptr);
    set_new_house_dialog_step(dialog);
    auto* h = dynamic_cast<CHouseDoc*>(d);
    if (!h) message(dv::load_string(IDP_FAILED_TO_CREATE));
    return h;
}

void ShowHouseWindow(CRuvovarApp& a, CHouseDoc& doc) {
    if (CMainFrame* f = a.GetMainFrame()) a.m_pHouseDocTemplate->CreateNewFrame(&doc, f);
}

namespace {

// The house the core holds, written to a house data file of a private
// folder (the folder's path; empty when it could not be written).
std::string keep_core_house(CRuvovarApp& a) {
    const std::string folder = private_temp_folder(a.DataFolder());
    if (folder.empty()) return std::string();
    if (storage().writeCoreHouse(folder + "Kept.hdf")) return folder;
    std::error_code ec;
    fs::remove_all(folder, ec);
    return std::string();
}

// A new house document made while the core's house is kept aside (making
// a document resets the core), the kept house read back into the core for
// the document's copy; the folder is removed.  Null when the document
// cannot be made; `readBack` false when the house did not come back.
CHouseDoc* new_house_keeping_core_house(CRuvovarApp& a, const std::string& folder, bool& readBack) {
    CHouseDoc* doc = NewHouseDocument(a);
    readBack = doc && !folder.empty() && storage().readCoreHouse(folder + "Kept.hdf");
    std::error_code ec;
    if (!folder.empty()) fs::remove_all(folder, ec);
    return doc;
}

// The house imported from `path` that the core holds, in a new house
// document titled `title`, modified, in its window; null (with the import's
// failure, naming the file) when it cannot be carried over whole.
CHouseDoc* open_imported_house(CRuvovarApp& a, const std::string& path, const std::string& title) {
    const std::string not_carried = dv::fill_values(dv::load_string(IDS_IMPORT_NOT_CARRIED), {path, a.DataFolder()});
    const std::string folder = keep_core_house(a);
    if (folder.empty()) {
        import_failed(not_carried);
        return nullptr;
    }
    bool readBack = false;
    CHouseDoc* doc = new_house_keeping_core_house(a, folder, readBack);
    if (!doc) return nullptr;
    if (!readBack) {
        import_failed(not_carried);
        a.m_pHouseDocTemplate->RemoveDocument(doc);
        return nullptr;
    }
    doc->SetTitle(title);
    // The house's fuel rates come with it (as the wizard's house takes
    // them): without them the imported house would have no costs.
    storage().importHouseFromCore(*doc, 0);
    doc->SetModifiedFlag(true);
    ShowHouseWindow(a, *doc);
    return doc;
}

}  // namespace

void OnImportOldHouse(CRuvovarApp& a) {
    CCustomFileDialog dlg(true, "hdf", "*.hdf", 0, "House Files (*.hdf)|*.hdf||");
    if (dlg.DoModal() != dv::IDOK) return;
    ImportHouseFile(a, dlg.GetPathName());
}

void ImportHouseFile(CRuvovarApp& a, const std::string& path) {
    FrameCommandSteps& st = storage();
    if (path.size() > 259) {
        message("INTERNAL ERROR: File path specification longer than 256 characters!");
        return;
    }
    const fs::path p(path);
    const std::string name = p.stem().string();
    // The open windows are put aside: the imported houses come in front.
    if (CMainFrame* f = a.GetMainFrame())
        for (const auto& child : f->GetChildFrames()) dv::request_minimize(*child);
    const int version = st.whatVersion(path);
    int status = 0;
    switch (version) {
        case 1: message(dv::load_string(IDS_VERSION_1)); return;
        case 2:
        case 3: status = st.vr8Import(1); break;
        case 7: status = st.importDhf(); break;
        case 8:
        case 9: message("Import of v8 or v9 hdf file."); return;
        default: {
            // Which file and why, as the command line's import says it: a
            // folder or a device is no file to import; an empty file or one
            // of another kind is told by the reader's reasons.
            std::error_code ec;
            const auto size = fs::file_size(path, ec);
            if (fs::exists(path, ec) && !fs::is_regular_file(path, ec))
                import_failed(dv::fill_values(dv::load_string(IDS_NOT_A_FILE), {path}));
            else if (version < 0 || (size == 0 && !ec))
                import_failed(UnreadableHouseDataText(path, version < 0 ? rt::IOSTAT_BAD_OPEN : 0));
            else
                import_failed(dv::fill_values(dv::load_string(IDS_NOT_IMPORTED_VERSION), {path}));
            return;
        }
    }
    if (status == 0) {
        // Why the core could not read it, as the command line says it: a
        // file of version 7 has no reader; another, what its reader met.
        import_failed(UnreadableHouseDataText(path, version == 7 ? kNoReaderForVersion : qor::house_file_state().load_status));
        return;
    }
    // The import's log, as the command line's import writes it: the file
    // the core wrote it to (beside the house file, or in the user's folder),
    // shown once the houses are open, behind the house in front.
    const std::string log = version == 7 ? import_log_path() : st.writeImportLog ? st.writeImportLog() : std::string();
    CMainFrame* f = a.GetMainFrame();
    auto show_log_behind = [&st, &log, f](CHouseDoc* front) {
        std::error_code ec;
        if (!log.empty() && fs::is_regular_file(log, ec) && st.showImportLog) st.showImportLog(log);
        if (f)
            for (const auto& child : f->GetChildFrames())
                if (child->GetActiveDocument() == front) f->MDIActivate(child.get());
    };
    if (version == 7) {
        if (CHouseDoc* doc = open_imported_house(a, path, name)) show_log_behind(doc);
        return;
    }
    std::vector<CHouseDoc*> imported;
    for (int i = 2; i <= status + 1; ++i) {
        const std::string title = i == 2 ? name : name + "u";
        if (st.vr8Import(i + 2) != 0) {
            import_failed(dv::fill_values(dv::load_string(IDS_IMPORT_NOT_BUILT), {path, title}));
            continue;
        }
        if (CHouseDoc* doc = open_imported_house(a, path, title)) imported.push_back(doc);
    }
    // The next window behind the last house comes in front: the house
    // imported before it (one house stays in front; the windows put aside
    // stay aside).
    if (!imported.empty()) show_log_behind(imported[imported.size() >= 2 ? imported.size() - 2 : 0]);
}

void OnGeometryWizard(CRuvovarApp& a) {
    FrameCommandSteps& st = storage();
    if (st.geometryWizard() != static_cast<int>(dv::ID_WIZFINISH)) return;
    // The house the wizard built in the core, carried over a new document's
    // reset of the core.
    bool readBack = false;
    CHouseDoc* doc = new_house_keeping_core_house(a, keep_core_house(a), readBack);
    if (!doc) return;
    if (!readBack) message("INTERNAL ERROR: Problem generating house data");
    doc->SetTitle(a.m_wizard.HouseName());
    qor::FUELC02.FCFILN = std::string_view(a.m_strFuelCostFile);
    qor::FUELC01.FCFLdd = 1;
    st.importHouseFromCore(*doc, 0);
    doc->SetModifiedFlag(true);
    doc->m_programMode = static_cast<std::int16_t>(a.m_wizard.appMode);
    ShowHouseWindow(a, *doc);
}

void OnComparisonReport(CRuvovarApp& a) {
    FrameCommandSteps& st = storage();
    HouseCommandSteps& hs = house_command_steps();
    const int savedUnits = a.m_nReportUnits;
    // The dialog writes the core's report-units word too: put back after.
    const rt::int32 savedUnitsWord = qor::DEVICE.IODFLT(4);
    std::vector<ComparedHouse> houses;
    int units = a.m_nReportUnits;
    if (!st.comparisonDialog(houses, units) || houses.empty()) return;
    houses.resize(std::min<std::size_t>(houses.size(), 4));
    a.m_nReportUnits = units;
    qor::CMPDAT.NUMCASE = static_cast<rt::int32>(houses.size());
    std::unique_ptr<IHouseProgress> progress = hs.progress();
    const int n = static_cast<int>(houses.size());
    progress->SetRange(0, 2 * n + 2);
    progress->SetPos(0);
    progress->SetStatusText(dv::load_string(7643));
    const std::string templ = a.ProgramFolder() + (a.m_nLanguage == 1 ? "T-CompReport-f.htm" : "T-CompReport.htm");
    std::unique_ptr<IComparisonReport> report = st.makeComparisonReport(templ);
    if (!report) {  // the template could not be read (the generator said so)
        progress->Destroy();
        a.m_nReportUnits = savedUnits;
        qor::DEVICE.IODFLT(4) = savedUnitsWord;
        return;
    }
    report->WriteSummary();
    const std::string temp = private_temp_folder(a.DataFolder());
    std::vector<std::string> coreFiles;
    std::string failed;
    CResultSet** runs = CHouseDoc::CreateResultSets(32);
    int pos = 0;
    std::vector<std::string> compared;  // the houses' names, in the report's name
    for (int i = 0; i < n; ++i) {
        progress->SetPos(++pos);
        ComparedHouse& h = houses[static_cast<std::size_t>(i)];
        std::unique_ptr<CHouseDoc> loaded;
        CHouseDoc* doc = nullptr;
        std::string path = h.path;
        if (!h.open) {
            loaded = std::make_unique<CHouseDoc>();
            if (loaded->LoadHouseFile(path)) doc = loaded.get();
        } else {
            doc = open_house_titled(a, h.title);
        }
        if (path.empty()) path = h.title + ".hse";
        std::string file = fs::path(path).stem().string();
        compared.push_back(file + (h.upgrade ? "-U" : ""));
        CResultSet set;
        std::string core = temp + file + (h.upgrade ? "-U.hdf" : ".hdf");
        bool ok = false;
        if (doc && !temp.empty()) {
            int calc = 0;
            if (doc->IsMURB()) {
                std::unique_ptr<CHouseDoc> copy;
                CHouseDoc* target = doc;
                if (h.upgrade) {
                    copy = std::make_unique<CHouseDoc>(*doc);
                    hs.applySelectedUpgrades(*copy);
                    target = copy.get();
                }
                calc = hs.calculateMurb(*target, runs);
                if (calc) CHouseDoc::BuildResultSet(target, runs, &set);
            } else {
                calc = h.upgrade ? hs.bridge().CalculateSummary(*doc, 0) : hs.bridge().Calculate(*doc, 0, 0);
                if (calc) doc->CaptureResults(set);
            }
            qor::FILNAM.HFILE1 = std::string_view(core);
            rt::int32 status = 1;
            if (calc && !doc->IsMURB()) qor::HSEHND(3, status);
            ok = calc != 0 && status != 0;
            const std::string caseName = file + (h.upgrade ? "-U" : "");
            qor::CMPDA2.CASNAM(i + 1) = std::string_view(caseName.substr(0, 8));
            report->AddHouseColumn(*doc, set, caseName);
        }
        coreFiles.push_back(doc ? core : file);
        if (loaded) loaded->OnCloseDocument();
        if (!ok && failed.empty()) failed = h.title.empty() ? path : h.title;
        qor::CMPDA2.HSELST(i + 1) = std::string_view(core);
    }
    progress->SetPos(++pos);
    progress->SetStatusText(dv::load_string(7644));
    for (const std::string& f : coreFiles) {
        progress->SetPos(++pos);
        std::error_code ec;
        fs::remove(f, ec);
    }
    if (!temp.empty()) {
        std::error_code ec;
        fs::remove_all(temp, ec);
    }
    progress->Destroy();
    if (failed.empty()) {
        report->WriteTable();
        const std::string out = report->GenerateReport(a.DataFolder() + ComparisonReportFileName(compared));
        if (out.empty())
            message("The comparison report could not be written.");
        else if (hs.openReport) {
            const float margins[4] = {1, 1, 1, 1};
            hs.openReport(out, dv::load_string_or(7649, "Comparison Report"), margins,
                          "Ruvovar Version " + std::string(qor::FILNAM.PRGVER.view()) + "&b" +
                              std::string(qor::FILNAM.CALHFN.view()) + "&b&d - &t",
                          dv::page_footer());
        }
    } else {
        // The comparison names the house that could not be calculated.
        message("The comparison report was not made: the house \"" + failed + "\" could not be calculated.");
    }
    a.m_nReportUnits = savedUnits;
    qor::DEVICE.IODFLT(4) = savedUnitsWord;
    CHouseDoc::DeleteResultSets(runs, 32);
}

int PrintFullReport(CRuvovarApp& a, CHouseDoc& doc) {
    if (a.m_bRangeWarning) return 0;
    return storage().printFullReport(doc);
}

int PrintMurbReport(CRuvovarApp& a, CHouseDoc& doc, CResultSet& set, int upgrade, int option) {
    if (a.m_bRangeWarning) return 0;
    return storage().printMurbReport(doc, set, upgrade, option);
}

}  // namespace app
