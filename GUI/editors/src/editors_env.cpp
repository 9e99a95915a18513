/*
 * Supplies the replaceable functions through which the editors reach the application, the weather
 * core and the code library, each with a working default. editor_env() and code_library_steps()
 * build their table on first use and return a reference to it, so a replacement holds for every
 * later caller until the matching reset. The default reference fixing walks the components and
 * upgrades of a house when a code gets a new number. The upgrade sheet step starts empty, and
 * CreateHouseSheetFor picks the sheet for a document.
 */
#include "rt/std_common.h"

#include "editors/editors_env.h"

#include <fstream>

#include "controls/application.h"
#include "controls/services.h"
#include "doc/doc_env.h"
#include "docview/resources.h"
#include "doc/house_doc.h"
#include "doc/house_template_doc.h"
#include "editors/house_sheet.h"
#include "editors/house_sheet2.h"
#include "records/code_doc.h"
#include "model/envelope_data.h"
#include "model/foundation_data.h"
#include "model/model_context.h"
#include "model/opening_data.h"
#include "qor/blocks/filnam.h"
#include "qor/weather.h"
#include "rt/paths.h"

namespace {

EditorEnv default_env() {
    EditorEnv e;
    // With no application object, the options count as present when their file in the program
    // folder can be opened.
    e.hasMenuOptions = [] {
        app::CApplication* a = app::application();
        if (a) return a->HasMenuOptions();
        std::ifstream in(CurrentDocSettings().programFolder + "menuopt.esp");
        return static_cast<bool>(in);
    };
    e.programFolder = [] {
        app::CApplication* a = app::application();
        return a ? a->ProgramFolder() : CurrentDocSettings().programFolder;
    };
    // The language the run's windows are in.
    e.french = [] { return dv::language() == dv::French; };
    // The flag is 1 until a value has been stored, and also when there is no application to ask.
    e.getWarningFlag = [] {
        app::CApplication* a = app::application();
        return a ? a->GetProfileInt("RUVOVAR", "ASTWARNINGFLAG", 1) : 1;
    };
    e.setWarningFlag = [](int v) {
        if (app::CApplication* a = app::application()) a->WriteProfileInt("RUVOVAR", "ASTWARNINGFLAG", v);
    };
    e.conversionDirection = [](int from, int to) { return app::GetConversionDirection(from, to); };
    e.bootCore = [](int mode) {
        if (app::CApplication* a = app::application()) a->BootCore(mode);
    };
    // The preference may hold a stored form ("C:\\Lib\\codeLib.cod"); the
    // library is read, written and compared with open windows under the
    // native name it stands for.
    e.codeLibraryPath = [] { return rt::resolve_path(CurrentDocSettings().codeLibFile); };
    e.isDocumentOpen = [](const std::string& path) {
        app::CApplication* a = app::application();
        return a ? a->IsDocumentOpen(path) : false;
    };
    // The core reads the directory from shared FILNAM fields, so they are filled before WTHAND is
    // called. WTHDIR takes the bare file name: "Dat\\a.dir" and "Dat/a.dir" both give "a.dir", and
    // a path without a separator is used whole.
    e.selectWeatherDirectory = [](const std::string& path) {
        qor::FILNAM.HFILE1 = path;
        qor::FILNAM.HFILES(6) = path;
        const std::size_t slash = path.find_last_of("\\/");
        qor::FILNAM.WTHDIR = slash == std::string::npos ? path : path.substr(slash + 1);
        rt::int32 status = 0;
        qor::WTHAND(11, status);
    };
    return e;
}

// Rewrites the code references of one component of a code type: each
// reference equal to the former one takes the new text.
void fix_component(CHouseObject& ob, int codeType, const CString& former, const CString& now) {
    auto fix = [&](CString& ref) {
        if (ref == former) ref = now;
    };
    switch (ob.m_type) {
        case kTypeWall:
            if (auto* w = ob.GetDataAs<CWallData>()) {
                if (codeType == 2) fix(w->m_code);
                if (codeType == 13) fix(w->m_lintelCode);
            }
            break;
        case kTypeFloorHeader:
            if (auto* h = ob.GetDataAs<CFloorHdrData>(); h && codeType == 19) fix(h->m_code);
            break;
        case kTypeWindow:
            if (auto* w = ob.GetDataAs<CWindowData>(); w && codeType == 3) fix(w->m_code);
            break;
        case kTypeExposedFloor:
            if (auto* f = ob.GetDataAs<CFloorData>(); f && codeType == 5) fix(f->m_code);
            break;
        case kTypeCeiling:
        case kTypeCeilingKind45:
            // A ceiling's component type doubles as its code type. CCeilingPage::SaveToRecord
            // keeps the two in step by retyping the component when its kind changes.
            if (auto* c = ob.GetDataAs<CCeilingData>(); c && codeType == ob.m_type) fix(c->m_code);
            break;
        case kTypeFoundation:
            if (auto* f = ob.GetDataAs<CFoundationData>()) {
                // The interior wall of a basement or walkout is of type 15,
                // that of a crawl space or slab of type 17 (with the pony wall).
                const bool basement = f->foundationKind == 1 || f->foundationKind == 4;
                if (codeType == 16) fix(f->floorAboveCode);
                if (codeType == 18) fix(f->slabCode);
                // A code of type 17 can sit in two fields of one record: for a foundation kind
                // other than 1 and 4, both this wall and the pony wall below are checked.
                if (codeType == (basement ? 15 : 17)) fix(f->interiorWallCode);
                if (codeType == 13) fix(f->lintelCode);
                if (codeType == 17) fix(f->ponyWallCode);
            }
            break;
        default: break;
    }
}

// Until the code library installs its own: every component and upgrade
// item of the house referring to the code's former number refers to the
// new one.
void fix_references(CHouseDoc& doc, CCodeEditData& code, int oldNumber, const CString& newRef) {
    // The first character is read next, so an empty reference has to end here.
    if (newRef.IsEmpty()) return;
    CString former;
    // The former reference is rebuilt from the new one's leading letter and the old number: "A12"
    // with an old number of 7 gives "A7".
    former.Format("%c%d", newRef[0], oldNumber);
    CHouseObjectList& list = doc.GetObjectList();
    for (int i = 0; i < list.GetSize(); ++i) fix_component(*list.GetAt(i), code.m_codeType, former, newRef);
    // Upgrades are counted up until GetByIndex returns null, while the component list is bounded
    // by its size.
    for (int i = 0; CHouseObject* up = doc.m_upgrades.GetByIndex(i); ++i) fix_component(*up, code.m_codeType, former, newRef);
}

CodeLibrarySteps default_code_steps() {
    CodeLibrarySteps s;
    // Success is judged by the library's last error being empty after the load; an empty path
    // fails without trying.
    s.load = [](CCodeEditDoc& lib, const std::string& path) {
        if (path.empty()) return false;
        lib.LoadFromFile(path);
        return lib.GetLastError().empty();
    };
    s.save = [](CCodeEditDoc& lib, const std::string& path) { return lib.OnSaveDocument(path); };
    s.fixReference = fix_references;
    return s;
}

// A static inside a function exists from its first use, so the step can be set during the start-up
// of other modules.
std::function<void(CHouseDoc&)>& upgrade_sheet_step() {
    static std::function<void(CHouseDoc&)> step;
    return step;
}

}  // namespace

EditorEnv& editor_env() {
    static EditorEnv env = default_env();
    return env;
}

void reset_editor_env() { editor_env() = default_env(); }

CodeLibrarySteps& code_library_steps() {
    static CodeLibrarySteps steps = default_code_steps();
    return steps;
}

// A step left empty gets its default, so callers can run all three without testing them. Setting
// only save, for example, puts load and fixReference back to their defaults, even if they had been
// replaced earlier.
void set_code_library_steps(const CodeLibrarySteps& steps) {
    CodeLibrarySteps& s = code_library_steps();
    const CodeLibrarySteps d = default_code_steps();
    s.load = steps.load ? steps.load : d.load;
    s.save = steps.save ? steps.save : d.save;
    s.fixReference = steps.fixReference ? steps.fixReference : d.fixReference;
}

void reset_code_library_steps() { code_library_steps() = default_code_steps(); }

void set_show_upgrade_sheet_step(std::function<void(CHouseDoc&)> step) { upgrade_sheet_step() = std::move(step); }

void RunShowUpgradeSheetStep(CHouseDoc& doc) {
    // With no step set, the request does nothing.
    if (upgrade_sheet_step()) upgrade_sheet_step()(doc);
}

// A house gets CHouseSheet and a template CHouseSheet2; another kind of document, or null, gives
// null.
dv::CView* CreateHouseSheetFor(dv::CDocument* doc) {
    if (dynamic_cast<CHouseDoc*>(doc)) return new CHouseSheet();
    if (dynamic_cast<CHouseTemplateDoc*>(doc)) return new CHouseSheet2();
    return nullptr;
}
