// A house written as a core house data file, a house rebuilt from the
// house the core holds, and the export command of one or several houses.
#include "rt/std_common.h"

#include "doc/house_core_transfer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "controls/doc_manager.h"
#include "controls/application.h"
#include "bridge/bridge_dialogs.h"
#include "bridge/core_bridge.h"
#include "doc/doc_env.h"
#include "doc/house_doc.h"
#include "docview/resources.h"
#include "records/code_records.h"
#include "records/fuel_doc.h"
#include "model/baseload_data.h"
#include "model/envelope_data.h"
#include "model/foundation_data.h"
#include "model/heatcool_data.h"
#include "model/model_context.h"
#include "model/house_data.h"
#include "model/opening_data.h"
#include "model/system_data.h"
#include "model/units.h"
#include "model/vent_data.h"
#include "qor/blocks/all.h"
#include "qor/calc/control.h"
#include "qor/export.h"
#include "qor/house.h"
#include "rt/files.h"
#include "rt/fmtio.h"
#include "rt/host.h"
#include "rt/paths.h"

using namespace qor;
namespace fs = std::filesystem;

namespace {
CCoreBridge* g_bridge = nullptr;
std::function<std::string()> g_dataFolder;

CCoreBridge& ownBridge() {
    static CCoreBridge bridge;
    static bool installed = false;
    if (!installed) {
        installed = true;
        if (!bridge_steps().checkHouse) install_bridge_transfers();
    }
    return bridge;
}

std::string trimmed(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    std::size_t b = 0;
    while (b < s.size() && s[b] == ' ') ++b;
    return s.substr(b);
}

// The core's text of a foundation component without insulation.
constexpr const char* kEmptyFoundationCode = "0000000000";

// A code text of the core made only of zeros means no code.
// The second size of a component whose area the core's file holds
// rounded (1.847 m2 for a door of 2.03 m x 0.91 m): the one that gives,
// with the first, that area exactly in single precision, so that a house
// file, which works an area out of the sizes, calculates with the file's
// area.  An area further than half a per cent from the sizes' product is
// not a rounding: the sizes stay.
void sizeToArea(float first, float& second, float area) {
    if (!(first > 0.0f) || !(area > 0.0f) || !(std::fabs(first * second - area) <= 0.005f * area)) return;
    float s = area / first;
    for (int k = 0; k < 8 && first * s != area; ++k) s = std::nextafter(s, first * s < area ? 2.0f * s : 0.0f);
    if (first * s == area) second = s;
}

bool noCode(const std::string& code) {
    if (code.empty()) return true;
    return code.find_first_not_of('0') == std::string::npos;
}

// True when `path` lies in the program folder, which is never written: the
// folder the writers protect, or the running program's own folder.
bool inProgramFolder(const std::string& path) {
    if (path.empty()) return false;
    const std::string& guarded = rt::protected_folder();
    if (!guarded.empty() && rt::path_inside(path, guarded)) return true;
    auto* a = dynamic_cast<app::CApplication*>(dv::AfxGetApp());
    return a && !a->ProgramFolder().empty() && rt::path_inside(path, a->ProgramFolder());
}
}  // namespace

void install_house_core_transfer(CCoreBridge& bridge, std::function<std::string()> dataFolder) {
    g_bridge = &bridge;
    g_dataFolder = std::move(dataFolder);
    install_bridge_transfers();
}

CCoreBridge& house_core_bridge() { return g_bridge ? *g_bridge : ownBridge(); }
void set_house_data_folder(std::function<std::string()> dataFolder) { g_dataFolder = std::move(dataFolder); }
std::string house_data_folder() { return g_dataFolder ? g_dataFolder() : std::string(); }

// ------------------------------------------------------------ export
int CHouseDoc::ExportHouse(const CString& path, CHouseDoc* house, int skipCheck) {
    if (!house) return 0;
    CCoreBridge& bridge = house_core_bridge();
    BridgeCoreCalls& core = bridge_core_calls();
    if (core.calzer) core.calzer();
    if (core.newhse) core.newhse();
    bridge.Host().BootCore(house->GetProgramMode(), bridge);
    rt::int32 status = bridge.TransferHouse(*house, skipCheck);
    // The library first: the rates' fuel codes are written against it.
    bridge.LoadFuelLibrary(house->GetFuelCostPath());
    bridge.TransferFuelCosts(*house);
    bridge.LoadWeather(*house, 1);
    if (status == 0) return 0;
    FILNAM.HFILE1 = rt::to_stored_path(std::string(path));
    HSEHND(3, status);
    return status;
}

int CHouseDoc::ExportHouse(const CString& path) { return ExportHouse(path, this, 0); }

CString CHouseDoc::ExportHouseFile(CHouseDoc* house) {
    if (!house) return CString();
    std::string pathName = house->GetPathName();
    if (pathName.empty()) {
        // A house never saved goes to the user's data folder under its title.
        std::string title = std::string(house->GetTitle());
        if (title.empty()) title = "House.hse";
        if (title.find('.') == std::string::npos) title += ".hse";
        const std::string folder = house_data_folder();
        pathName = folder.empty() ? title : (fs::path(folder) / title).string();
    }
    if (pathName.size() < 4) pathName += ".hse";
    std::string name = pathName.substr(0, pathName.size() - 3) + "hdf";
    std::error_code ec;
    for (int i = 1; fs::exists(name, ec); ++i)
        name = pathName.substr(0, pathName.size() - 4) + "-" + std::to_string(i) + ".hdf";
    return ExportHouse(CString(name), house, 0) != 0 ? CString(name) : CString();
}

CString CHouseDoc::ExportHouseFile() { return ExportHouseFile(this); }

bool CHouseDoc::ExportRudadFile(const CString& path) {
    CCoreBridge& bridge = house_core_bridge();
    if (!bridge.Calculate(*this, 0, 0)) {
        bridge.ShowText("Calculations failed.");
        return false;
    }
    FILNAM.HFILE1 = rt::to_stored_path(std::string(path));
    rt::int32 status = 0;
    FILEXP(status);
    return status == 0;
}

int CHouseDoc::ExportHouseFiles(const std::vector<std::string>& houses) {
    int exported = 0;
    for (const std::string& file : houses) {
        CHouseDoc scratch;
        if (!scratch.LoadHouseFile(file)) continue;
        if (file.size() < 4) continue;
        if (ExportHouse(CString(file.substr(0, file.size() - 4) + ".hdf"), &scratch, 0) != 0) ++exported;
    }
    return exported;
}

int CHouseDoc::ExportHouseFolder(const std::string& folder) {
    std::vector<std::string> files;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec)) {
        if (!e.is_regular_file(ec)) continue;
        std::string ext = e.path().extension().string();
        for (char& ch : ext) ch = char(std::toupper(static_cast<unsigned char>(ch)));
        if (ext == ".HSE") files.push_back(e.path().string());
    }
    return ExportHouseFiles(files);
}

void CHouseDoc::OnExportMultipleFiles(const std::vector<std::string>& chosen) {
    if (chosen.empty()) return;
    std::string ext = chosen.size() == 1 ? fs::path(chosen[0]).extension().string() : std::string();
    for (char& ch : ext) ch = char(std::toupper(static_cast<unsigned char>(ch)));
    if (!ext.empty() && ext[0] == '.') ext.erase(0, 1);
    // The files this export writes: the chosen file, or the house data file
    // beside each chosen house.  None may lie in the program folder.
    std::vector<std::string> targets;
    if (ext == "TXT" || ext == "HDF") {
        targets.push_back(chosen[0]);
    } else if (ext == "ALL") {
        targets.push_back(fs::path(chosen[0]).parent_path().string() + "/");
    } else {
        for (const std::string& f : chosen) targets.push_back(fs::path(f).replace_extension(".hdf").string());
    }
    for (const std::string& t : targets)
        if (inProgramFolder(t)) {
            host::message_box(t + " lies in the program folder, which is never written: nothing was exported. "
                                  "Choose a folder of your own.",
                              "Ruvovar", host::Buttons::Ok, host::Icon::Warning);
            return;
        }
    std::unique_ptr<IProgressDialog> progress = bridge_progress_dialog();
    progress->SetRange(0, 3);
    progress->SetPos(0);
    progress->SetStatus(DocString(3222));
    progress->SetPos(1);
    int result = 1;
    CCoreBridge& bridge = house_core_bridge();
    if (ext == "TXT") {
        result = ExportRudadFile(CString(chosen[0]));
    } else if (ext == "HDF") {
        result = ExportHouse(CString(chosen[0]));
    } else if (ext == "ALL" || ext == "HSE" || ext.empty()) {
        const int n = ext == "ALL" ? ExportHouseFolder(fs::path(chosen[0]).parent_path().string())
                                   : ExportHouseFiles(chosen);
        result = n;
        bridge.ShowText(CString("Exported " + std::to_string(n) + " HDF files."));
    }
    progress->SetPos(2);
    if (result == 0) bridge.ShowText("Export failed.");
}

void CHouseDoc::OnExportMultipleFiles() {
    std::string title = GetTitle();
    if (const std::size_t dot = title.find('.'); dot != std::string::npos) title.erase(dot);
    std::error_code ec;
    const std::string folder = CurrentDocSettings().programFolder;
    const bool special = !folder.empty() && fs::exists(fs::path(folder) / "ExportSpecial.dat", ec);
    // With the marker file several house files are chosen to be written as
    // house data files; otherwise this house is saved as one, or as the
    // standard's export.
    std::unique_ptr<app::CCustomFileDialog> dlg;
    if (special) {
        dlg = std::make_unique<app::CCustomFileDialog>(
            true, "hse", "", 0, "RUVOVAR House Files (*.hse)|*.hse|Legacy House Files (*.hdf)|*.hdf||");
        dlg->m_ofn.multiple = true;
        dlg->m_ofn.title = "Export Multiple HDF Files";
    } else {
        dlg = std::make_unique<app::CCustomFileDialog>(false, "hdf", title, 0,
                                                       "Legacy House Files (*.hdf)|*.hdf|Rudad Export (*.txt)|*.txt||");
    }
    // A house of the program folder (a bundled house) offers the user's
    // data folder, where its export may be written.
    if (inProgramFolder(GetPathName()) && !house_data_folder().empty()) dlg->m_ofn.initial_folder = house_data_folder();
    if (dlg->DoModal() != host::IDOK) return;
    const std::vector<std::string> chosen = dlg->GetPathNames();
    dlg.reset();
    OnExportMultipleFiles(chosen);
}

std::string UnreadableHouseDataText(const std::string& file, int status) {
    std::error_code ec;
    std::size_t k = 4;
    if (fs::file_size(file, ec) == 0 && !ec) k = 0;
    else if (status == rt::IOSTAT_END || status == rt::IOSTAT_EOR || status == rt::IOSTAT_BAD_RECORD) k = 1;
    else if (status == kNoReaderForVersion) k = 2;
    else if (status == rt::IOSTAT_BAD_OPEN) k = 3;
    else if (status == qor::HDF_BAD_VALUE) {
        // The real that is no house's, with its record.
        const qor::StoredRealProblem& p = qor::house_file_state().bad_real;
        return dv::fill_values(dv::load_string(40701),
                               {file, dv::fill_values(dv::load_string(40984),
                                                      {p.field, p.value, p.range, std::to_string(p.record)})});
    }
    // The reasons, one text separated by ";", in the order of k.
    const std::string reasons = dv::load_string(40702);
    std::size_t from = 0;
    for (std::size_t i = 0; i < k && from != std::string::npos; ++i) {
        from = reasons.find(';', from);
        if (from != std::string::npos) ++from;
    }
    const std::string why =
        from == std::string::npos ? std::string() : reasons.substr(from, reasons.find(';', from) - from);
    return dv::fill_values(dv::load_string(40701), {file, why});
}

int HouseDataFileKind(const std::string& path) {
    const std::string named = FILNAM.HFILE1.str(), said = REPTCHC.ASTRING.str();
    const rt::int32 version = DEVICE.IODFLT(26);
    FILNAM.HFILE1 = rt::to_stored_path(path);
    rt::int32 kind = 0;
    WHATVER(kind);
    FILNAM.HFILE1 = named;
    REPTCHC.ASTRING = said;
    DEVICE.IODFLT(26) = version;
    return static_cast<int>(kind);
}

std::string ImportCoreHouseFile(const std::string& path, CHouseDoc& doc) {
    FILNAM.HFILE1 = rt::to_stored_path(path);
    rt::int32 st = 0;
    HSEHND(2, st);
    if (st != 1) return path + " could not be read as a house data file";
    // The rooms of a house described room by room go to the core, and are
    // not built back: a house file made of it would lose them.
    if (ROOMDAT.NROOMS > 0)
        return path + " describes its house room by room (" + std::to_string(int(ROOMDAT.NROOMS)) +
               " rooms), and a house file is not rebuilt with its rooms";
    // A foundation record holds the wall along a garage beside it.
    if (const int walls = CCoreBridge::CoreGarageWallsWithoutFoundation(); walls > 0)
        return path + " has " + std::to_string(walls) +
               " more walls along a garage than foundations, which hold one each in a house file";
    doc.ImportHouseFromCore(0);
    return std::string();
}

std::string HouseDataFileLoss(CHouseDoc& doc) {
    if (!doc.IsMURB()) return std::string();
    return "it is a multi-unit building, calculated unit by unit with the units' own records, and a house data "
           "file holds one house without them";
}

namespace {
// The findings of the bridge's last pre-calculation check, one a line.
std::string lastFindings() {
    std::string text;
    for (const CString& m : house_core_bridge().m_lastFindings)
        text += (text.empty() ? "" : "\n") + trimmed(std::string(m));
    return text;
}
}  // namespace

std::string HouseConversionProblem(CHouseDoc& doc) {
    if (house_core_bridge().CheckHouseBeforeCalculation(doc) != 0) return std::string();
    const std::string why = lastFindings();
    return why.empty() ? std::string("the house fails its pre-calculation check") : why;
}

namespace {
// The document as the model's active one for the lifetime of the object.
struct ActiveDocument {
    explicit ActiveDocument(CHouseDoc& doc) {
        ModelContext c;
        c.activeDocument = &doc;
        SetModelContext(c);
    }
    ~ActiveDocument() { ResetModelContext(); }
};
}  // namespace

std::string WriteHouseFileFromCore(const std::string& hdf, const std::string& hse) {
    CHouseDoc doc;
    ActiveDocument active(doc);
    doc.SetTitle(fs::path(hdf).stem().string() + ".hse");
    std::string why = ImportCoreHouseFile(hdf, doc);
    // A house file that its own check refuses would not calculate: the
    // conversion did not keep the house.
    if (why.empty()) {
        why = HouseConversionProblem(doc);
        if (!why.empty()) why = "the house file made of it would be refused by its pre-calculation check:\n" + why;
    }
    if (why.empty() && !doc.OnSaveDocument(hse)) why = "cannot write " + hse + ": " + doc.GetLastError();
    return why;
}

std::string HouseDataFileCheck(const std::string& hdf, const std::string& house) {
    // The check's notes (what it set in the scratch house file) are not the
    // user's: the findings it returns are.
    host::ScopedScript quiet;
    CHouseDoc doc;
    ActiveDocument active(doc);
    doc.SetTitle(house.empty() ? fs::path(hdf).stem().string() + ".hse" : house);
    if (!ImportCoreHouseFile(hdf, doc).empty()) return std::string();
    return HouseConversionProblem(doc);
}

std::string WriteCoreFileFromHouse(CHouseDoc& doc, const std::string& hdf) {
    ActiveDocument active(doc);
    std::string why = HouseDataFileLoss(doc);
    if (why.empty() && CHouseDoc::ExportHouse(CString(hdf), &doc, 0) == 0) {
        why = lastFindings();
        if (why.empty()) why = hdf + " could not be written";
    }
    return why;
}

// ------------------------------------------------------------ import
CString CHouseDoc::ImportUserCode(const CString& name, int kind) {
    for (int i = 0; i < m_codes.GetSize(); ++i) {
        const CCodeEditData* c = m_codes.GetAt(i);
        if (c && c->m_name == name) return CString("D" + std::to_string(c->m_codeNumber));
    }
    CString last;
    const int count = std::min<int>(CODAT1.UCODCNT, kCoreUserCodes);
    for (int n = 1; n <= count; ++n) {
        if (trimmed(CODAT2.USTRCD(n).str()) != std::string(name)) continue;
        auto* c = new CCodeEditData(m_nextUserCode++);
        c->m_kind = CCodeEditData::kUserDefined;
        c->m_codeType = kind;
        c->m_name = std::string(name).size() > 2 ? CString(std::string(name).substr(2)) : CString();
        c->m_description = trimmed(CODAT2.UCODSTR(n).str());
        const int layers = std::min<int>(CODAT1.NUMLAY(n), kCoreCodeLayers);
        for (int j = 1; j <= layers; ++j) {
            static const int kinds[7] = {0, 0, 2, 3, 4, 0, 1};
            const int coreType = CODAT1.UCODINT(n, j, 1);
            auto* l = new CCodeLayer(coreType >= 2 && coreType <= 6 ? kinds[coreType] : 0);
            l->m_choice3 = CODAT1.UCODINT(n, j, 2);
            if (l->m_layerType == 3)
                l->m_choice6 = CODAT1.UCODINT(n, j, 3);
            else
                l->m_choice4 = CODAT1.UCODINT(n, j, 3);
            l->m_choice2 = CODAT1.UCODINT(n, j, 4);
            l->m_list1 = static_cast<std::int16_t>(CODAT1.UCODINT(n, j, 5) - 1);
            l->m_list3 = static_cast<std::int16_t>(CODAT1.UCODINT(n, j, 6) - 1);
            l->m_list2 = static_cast<std::int16_t>(CODAT1.UCODINT(n, j, 7) - 1);
            l->m_option = CODAT1.UCODINT(n, j, 8) == 2 ? 0 : 1;
            float* r[9] = {&l->m_res1, &l->m_thickness, &l->m_len1, &l->m_len2, &l->m_res2,
                           &l->m_len3, &l->m_len4,      &l->m_len6, &l->m_len7};
            for (int k = 1; k <= 9; ++k) *r[k - 1] = CODAT1.UCODREL(n, j, k);
            l->SetMaterialCode(CString(trimmed(CODAT2.UCODID(n, j, 1).str())));
            l->SetSecondMaterialCode(CString(trimmed(CODAT2.UCODID(n, j, 2).str())));
            c->m_layers.Add(l);
        }
        m_codes.Add(c);
        last = CString("D" + std::to_string(c->m_codeNumber));
    }
    return last;
}

namespace {
// A component's code from the core's text: no code, a user-defined code of
// the document, or the standard code itself.
CString importCode(CHouseDoc& doc, const std::string& coreText, int kind, const char* none) {
    const std::string t = trimmed(coreText);
    if (noCode(t)) return CString(none);
    if (t.size() > 2 && t[1] == '1' && t[0] >= '1' && t[0] <= '4') {
        const CString ref = doc.ImportUserCode(CString(t), kind);
        if (!ref.empty()) return ref;
    }
    return CString(t);
}

// A window's code from the core's text.  A user-defined window code is
// "0" followed by the code's name, its values in the core's table of user
// window codes: it becomes a window code of the document (one per name)
// and the window refers to it; a standard code stays as its text.
CString importWindowCode(CHouseDoc& doc, const std::string& coreText) {
    const std::string t = trimmed(coreText);
    if (t.size() < 2 || t[0] != '0' || noCode(t)) return CString(t);
    const std::string name = t.substr(1);
    for (int i = 0; i < doc.m_codes.GetSize(); ++i) {
        const CCodeEditData* c = doc.m_codes.GetAt(i);
        if (c && c->m_codeType == 3 && std::string(c->m_name) == name)
            return CString("D" + std::to_string(c->m_codeNumber));
    }
    const int count = std::min<int>(CALDAT.NUMUSRWCD, kCoreWindowCodes);
    for (int n = 1; n <= count; ++n) {
        if (trimmed(CALDATC.USRWCD(n).str()) != t) continue;
        auto* c = new CCodeEditData(doc.m_nextUserCode++);
        c->m_kind = CCodeEditData::kUserDefined;
        c->m_codeType = 3;
        c->m_name = name;
        c->m_description = trimmed(RAWCHR.UWCDES(n).str());
        auto* l = new CCodeLayer(6);
        l->m_windowChoice = CALDAT.UWCINT(n);
        l->m_res1 = CALDAT.UWCVAL(1, n);
        l->m_res2 = CALDAT.UWCVAL(2, n);
        l->m_res3 = CALDAT.UWCVAL(3, n);
        l->m_len5 = CALDAT.UWCVAL(4, n);
        l->m_plain = CALDAT.UWCVAL(5, n);
        c->m_layers.Add(l);
        doc.m_codes.Add(c);
        return CString("D" + std::to_string(c->m_codeNumber));
    }
    // Not in the table: the text stays, as the core has it.
    return CString(t);
}
}  // namespace

void NameUnnamedCoreParts() {
    std::vector<std::string> kinds;  // basement, crawl space, slab, walkout
    const std::string names = dv::load_string(6617);
    for (std::size_t at = 0; at <= names.size();) {
        const std::size_t end = std::min(names.find(';', at), names.size());
        kinds.push_back(names.substr(at, end - at));
        at = end + 1;
    }
    for (int n = 1; n <= kCoreFoundations; ++n) {
        const rt::int32 type = BSMT96.IFNDATN(n, 1);
        const std::size_t kind = type == 2 ? 0 : type >= 4 && type <= 6 ? 1 : type == 3 ? 2 : type == 7 ? 3 : 9;
        if (kind >= kinds.size() || kinds[kind].empty()) continue;
        // The quick-entry builder labels its foundation with a code of it
        // (that of its lintels or of its walls, kept in its other labels).
        const std::string label = trimmed(BSMT96C.FNDLABEL(n, 1).str());
        bool code = label.empty() || label == trimmed(BSMT96C.CFND3(n).str());
        for (int k = 2; k <= 5; ++k) code = code || label == trimmed(BSMT96C.FNDLABEL(n, k).str());
        if (code) BSMT96C.FNDLABEL(n, 1) = kinds[kind];
    }
    for (int t = 1; t <= std::clamp<int>(RAWDAT.NTRIES(14), 0, kCoreElements); ++t)
        if (RAWCHR.AGNAME(5, 1, t).is_blank()) {
            char name[24];
            std::snprintf(name, sizeof name, "FloorHeader-%02d", t);
            RAWCHR.AGNAME(5, 1, t) = name;
        }
}

void CHouseDoc::ImportHouseFromCore(int fuelFlag) {
    CCoreBridge& bridge = house_core_bridge();
    NameUnnamedCoreParts();
    // The core's house takes the place of the components the document held
    // (a new document's defaults): one house record, ids from 0.
    m_objectList.DeleteAll();
    m_pCurrentObject = m_pSelectedObject = nullptr;
    m_pSelectedData = m_pSelectedParentData = nullptr;
    const DocSettings settings = CurrentDocSettings();
    m_weatherPath = settings.weatherFile;
    m_economicsPath = settings.economicFile;
    // The core keeps the file under its stored form; the document keeps the
    // file's own path.
    const std::string fuelFile = trimmed(FUELC02.FCFILN.str());
    m_fuelCostPath = fuelFile.empty() ? std::string() : rt::resolve_path(fuelFile);
    const std::string unit = RAWCHR.IMUCHR().str();
    if (unit == "I") m_unitSystem = 1;
    if (unit == "M") m_unitSystem = 0;
    if (unit == "U") m_unitSystem = 2;
    // The house's program mode from the core's mode word, the way back of
    // the mode words the bridge sets for each mode.  The word 5 is the
    // run of the new-house standard that a house of word 3 calculates
    // with (the calculation and the reports take 5 as 3): such a house is
    // one of the standard's mode.
    switch (RAWDAT.GENDES(87)) {
        case 1: m_programMode = 0; break;
        case 2: m_programMode = RAWDAT.GENDES(166) == 2 ? 2 : 5; break;
        case 3:
        case 5: m_programMode = 1; break;
        case 4: m_programMode = 3; break;
        case 6: m_programMode = 4; break;
        case 7: m_programMode = 6; break;
        default: break;
    }
    int id = 0;
    auto add = [&](int type, int link, const CString& name) {
        auto* c = new CHouseObject(id++, link, name, type);
        m_objectList.Add(c);
        return c;
    };
    CHouseObject* house = add(kTypeHouse, 0, DocString(2904));
    if (auto* h = house->GetDataAs<CHouseData>()) {
        h->m_defaultRegion = RAWDAT.WTHREG;
        h->m_defaultCity = RAWDAT.WTHRF;
        // The house's rates: the core's rate numbers as the library's ids.
        CFuelCostDoc lib;
        if (fuelFlag == 0 && FUELC01.FCFLdd == 1 && lib.LoadFromFile(std::string(m_fuelCostPath))) {
            h->m_monthlyRates = 1;
            for (int f = 1; f <= 5; ++f)
                for (int m = 1; m <= 12; ++m)
                    h->m_rateIds.SetAt((f - 1) + 5 * (m - 1),
                                       static_cast<std::uint32_t>(lib.GetRateIdByNumber(f - 1, RAWDAT.FUELRT(f, m))));
        }
    }

    // Foundations: every foundation the core describes.
    std::vector<int> foundations;
    for (int n = 1; n <= kCoreFoundations; ++n) {
        const int t = BSMT96.IFNDATN(n, 1);
        if (t < 2 || t > 7) break;
        CHouseObject* c = add(kTypeFoundation, 0, CString(trimmed(BSMT96C.FNDLABEL(n, 1).str())));
        c->m_number = n;
        auto* f = c->GetDataAs<CFoundationData>();
        const FoundationKindBinding* kind = FoundationKindOfCore(t);
        f->foundationKind = static_cast<decltype(f->foundationKind)>(kind ? kind->kind : 2);
        // Its measures and whole numbers come with the transfer back below.
        // Its texts, exterior type and codes by the bridge's bindings.
        FoundationTextsFromCore(*f, n);
        FoundationExteriorTypeFromCore(*f, n);
        FoundationCodesFromCore(*f, n, [this](const std::string& text, int codeType) {
            return importCode(*this, text, codeType, "1");
        });
        foundations.push_back(c->m_id);
    }
    // Walls and the floor headers among them; a door's or a window's
    // location "M<n>" names the core's wall slot n, headers included.
    int wallNumber = 0, headerNumber = 0;
    std::vector<int> wallSlots;
    for (int i = 1; i <= std::min<int>(RAWDAT.NTRIES(2), kCoreElements); ++i) {
        const std::string code = trimmed(RAWCHR.WCFCOD(2, i).str());
        const CString name = trimmed(RAWCHR.AGNAME(2, 1, i).str());
        if (code.substr(0, 2) == "18") {
            CHouseObject* c = add(kTypeFloorHeader, 0, name);
            c->m_number = ++headerNumber;
            auto* h = c->GetDataAs<CFloorHdrData>();
            h->m_code = importCode(*this, code, 19, "1");
            h->m_codeName = trimmed(RAWCHR.AGNAME(2, 2, i).str());
            wallSlots.push_back(c->m_id);
        } else {
            CHouseObject* c = add(kTypeWall, 0, name);
            c->m_number = ++wallNumber;
            auto* w = c->GetDataAs<CWallData>();
            w->m_code = importCode(*this, code, 2, "1");
            w->m_codeName = trimmed(RAWCHR.AGNAME(2, 2, i).str());
            const std::string lintel = trimmed(RAWCHR.LTLCOD(1, i).str());
            w->m_lintelCode = lintel.empty() ? CString("N/A") : CString(lintel);
            wallSlots.push_back(c->m_id);
        }
    }
    // The component a location of the core names.
    auto holderOf = [&](const std::string& location) {
        const std::string loc = trimmed(location);
        if (loc.size() >= 2 && loc[0] == 'M') {
            const int slot = std::atoi(loc.c_str() + 1);
            return slot >= 1 && slot <= int(wallSlots.size()) ? wallSlots[std::size_t(slot - 1)] : -1;
        }
        return m_objectList.GetIdByReference(CString(loc));
    };
    // Floor headers of the foundations.
    for (int t = 1; t <= std::min<int>(RAWDAT.NTRIES(14), kCoreElements); ++t) {
        const int f = RAWDAT.LOCBSMHEADER(t);
        const int link = f >= 1 && f <= int(foundations.size()) ? foundations[std::size_t(f - 1)] : 0;
        CHouseObject* c = add(kTypeFloorHeader, link, CString(trimmed(RAWCHR.AGNAME(5, 1, t).str())));
        c->m_number = ++headerNumber;
        auto* h = c->GetDataAs<CFloorHdrData>();
        h->m_code = importCode(*this, RAWCHR.WCFCOD(14, t).str(), 19, "1");
        h->m_codeName = trimmed(RAWCHR.AGNAME(5, 2, t).str());
    }
    // Ceilings.
    for (int s = 1; s <= std::min<int>(RAWDAT.NTRIES(1), kCoreElements); ++s) {
        const int kind = RAWDAT.WCFINT(1, 1, s);
        const int type = kind == 4 || kind == 5 ? kTypeCeilingKind45 : kTypeCeiling;
        CHouseObject* c = add(type, 0, CString(trimmed(RAWCHR.AGNAME(1, 1, s).str())));
        c->m_number = s;
        auto* d = c->GetDataAs<CCeilingData>();
        d->m_code = importCode(*this, RAWCHR.WCFCOD(1, s).str(), 1, "1");
        d->m_codeName = trimmed(RAWCHR.AGNAME(1, 2, s).str());
    }
    // Doors, placed in their holders.
    for (int s = 1; s <= std::min<int>(RAWDAT.NTRIES(3), kCoreElements); ++s) {
        CHouseObject* c = add(kTypeDoor, 0, CString(trimmed(RAWCHR.AGNAME(3, 1, s).str())));
        c->m_number = s;
        const int host = holderOf(RAWCHR.CMPLOC(9, s).str());
        if (host >= 0) {
            c->m_linkId = host;
            c->GetDataAs<CDoorData>()->m_parentId = static_cast<std::int16_t>(host);
        }
    }
    // Windows by facing direction.
    int windowNumber = 0;
    for (int o = 1; o <= 8; ++o)
        for (int s = 1; s <= std::min<int>(RAWDAT.NTRIES(17 + o), kCoreElements); ++s) {
            CHouseObject* c = add(kTypeWindow, 0, CString(trimmed(RAWCHR.WINDOWNAME(o, 1, s).str())));
            c->m_number = ++windowNumber;
            auto* w = c->GetDataAs<CWindowData>();
            const int host = holderOf(RAWCHR.CMPLOC(o, s).str());
            if (host >= 0) {
                c->m_linkId = host;
                w->m_parentId = static_cast<std::int16_t>(host);
            }
            w->m_facing = static_cast<std::int16_t>(o);
            const std::string code = trimmed(RAWCHR.WINCDE(o, s).str());
            if (!code.empty() && code != "000000") w->m_code = importWindowCode(*this, code);
            // The code's name as the core has it, empty when it has none.
            w->m_codeName = trimmed(RAWCHR.WINDOWNAME(o, 2, s).str());
        }
    // Exposed floors.
    for (int s = 1; s <= std::min<int>(RAWDAT.NTRIES(4), kCoreElements); ++s) {
        CHouseObject* c = add(kTypeExposedFloor, 0, CString(trimmed(RAWCHR.AGNAME(4, 1, s).str())));
        c->m_number = s;
        auto* d = c->GetDataAs<CFloorData>();
        d->m_code = importCode(*this, RAWCHR.WCFCOD(4, s).str(), 5, "1");
        d->m_codeName = trimmed(RAWCHR.AGNAME(4, 2, s).str());
    }
    // The single components.
    add(kTypeNaturalAir, 0, DocString(2416));
    if (RAWDAT.VNTTYP != 1 || HRVDAT.HRVPW1 != 0 || RAWDAT.GENDES(27) == 1 || RAWDAT.GENDES(27) == 3)
        add(kTypeVentilation, 0, DocString(2413));
    if (RAWDAT.NDHWTYP(3) == 6) {
        RAWDAT.NDHWTYP(2) = 2;
        RAWDAT.NDHWTYP(4) = 1;
        RAWDAT.NDHWTYP(6) = 2;
        RAWDAT.DHWDAT(2) = 113.6f;
        RAWDAT.DHWDAT(4) = 0.845f;
        RAWDAT.GENDES(57) = 0;
        RAWDAT.CSIA = 10000.0f;
    }
    if (RAWDAT.NDHWTYP(3) != 7) add(kTypeHotWater, 0, DocString(2414));
    CHouseObject* heating = add(kTypeHeatCool, 0, DocString(2415));
    if (auto* hc = heating->GetDataAs<CHeatCoolData>()) {
        // The system kind from the core's fuel, equipment and arrangement.
        if (RAWDAT.SPDWSQ(1) == 1 && RAWDAT.RDI2 != 2)
            hc->systemKind = 1;
        else if (RAWDAT.GENDES(132) == 1 || RAWDAT.GENDES(132) == 2)
            hc->systemKind = 4;
        else
            hc->systemKind = RAWDAT.GENDES(111) == 2 ? 3 : 2;
    }
    add(kTypeTemperatures, 0, DocString(2421));
    add(kTypeBaseLoads, 0, DocString(2422));
    add(kTypeGeneration, 0, DocString(2500));

    // The records are made with their metric defaults.  In a house of
    // another unit system they take its units before the core's values come
    // in: what the core does not send back (the cooling temperatures a
    // program mode keeps, a ventilator's controls that are off, a system
    // the house does not have yet) then stands in the house's units, as in
    // a house whose units the user switched.
    if (m_unitSystem != units::kMetric) {
        const int direction = GetConversionDirection(units::kMetric, m_unitSystem);
        if (direction != units::kNoDirection) m_objectList.ConvertUnits(direction);
    }
    IBridgeDocument* previous = bridge.m_house;
    bridge.TransferHouseBack(*this, 1);
    bridge.DecipherWindowCode(*this);
    // A ceiling without a length is given the one the core's own check
    // gives it (the square root of its area), so that the house passes the
    // pre-calculation check with the figures of its file.
    for (int i = 0; i < m_objectList.GetSize(); ++i) {
        CHouseObject* c = m_objectList.GetAt(i);
        if (c->m_type != kTypeCeiling && c->m_type != kTypeCeilingKind45) continue;
        auto* d = c->GetDataAs<CCeilingData>();
        if (d && d->m_length < 0.1f) d->m_length = std::max(std::sqrt(std::max(d->m_area, 0.0f)), 0.1f);
    }
    // The areas a load works out from the sizes, so that the house file
    // is stored as it loads (a wall's area is its height times its
    // perimeter, a door's its height times its width); an area the core's
    // file holds rounded gives its wall a perimeter, its door a width, of
    // which the load works out that area.
    for (int i = 0; i < m_objectList.GetSize(); ++i) {
        CHouseObject* c = m_objectList.GetAt(i);
        if (auto* w = c->GetDataAs<CWallData>()) sizeToArea(w->m_height, w->m_perimeter, w->m_area);
        if (auto* d = c->GetDataAs<CDoorData>()) sizeToArea(d->m_height, d->m_width, d->m_area);
    }
    UpdateComponentAreas();
    // An open crawl space keeps no interior wall code, as a house file's
    // load gives it.
    for (int i = 0; i < m_objectList.GetSize(); ++i) {
        auto* f = m_objectList.GetAt(i)->GetDataAs<CFoundationData>();
        if (f && f->foundationKind == CFoundationData::kCrawlSpace && f->crawlSpaceKind == 2) {
            f->interiorWallCode = "0";
            f->interiorWallLabel = " ";
        }
    }
    // A component the foundation's configuration has but the core holds
    // with neither a code nor an RSI is one the core calculates with its
    // least resistance: the record keeps the core's empty code, which it
    // sends back as it came, so that the house is not refused for a
    // missing entry that its house data file calculates with.
    for (int i = 0; i < m_objectList.GetSize(); ++i) {
        CHouseObject* c = m_objectList.GetAt(i);
        if (c->m_type != kTypeFoundation || c->m_number < 1 || c->m_number > kCoreFoundations) continue;
        auto* f = c->GetDataAs<CFoundationData>();
        if (!f || f->IsModeTwo()) continue;
        const int n = c->m_number;
        if (f->ConfigHasComponent1() && !f->HasComponent1Entry() && noCode(trimmed(BSMT96C.CFND10(n, 1).str())))
            f->interiorWallCode = CString(kEmptyFoundationCode);
        if (f->ConfigHasComponent3() && !f->HasComponent3Entry() && noCode(trimmed(BSMT96C.CFND5(n).str())))
            f->slabCode = CString(kEmptyFoundationCode);
        if (f->ConfigHasComponent4() && !f->HasComponent4Entry() && noCode(trimmed(BSMT96C.CFND10(n, 2).str())))
            f->floorAboveCode = CString(kEmptyFoundationCode);
    }
    // A core house whose foundations name no insulation configuration is
    // of the form older than 9.1: its foundations take their wall areas
    // as their exposed areas, as an older house file does when read.
    bool configured = false;
    for (int n = 1; n <= kCoreFoundations; ++n) {
        const int t = BSMT96.IFNDATN(n, 1);
        if (t < 2 || t > 7) break;
        if (BSMT96.IFNDATN(n, 11) > 0) configured = true;
    }
    if (!configured) ConvertFoundationWallAreas();
    bridge.m_house = previous;
}

// The parameter of the last house record, deleted or not; 0 without one.
float CHouseDoc::GetWindowCalcParameter() {
    float value = 0;
    for (int i = 0; i < m_objectList.GetSize(); ++i) {
        CHouseObject* ob = m_objectList.GetAt(i);
        if (ob->m_type != kTypeHouse) continue;
        if (auto* h = ob->GetDataAs<CHouseData>()) value = h->m_value62;
    }
    return value;
}
