// The house document's exports: the standard's batch export, the rating
// export (with the two records of a multi-unit building), the room-loads
// text file; a component added to the upgrades; and the exchange of the
// house's own construction codes with the core.
//
// Record fields read by role: hot water: system type energySource[0], count
// value tankType[0], energy value energyFactor[0], second value
// tankVolume[0]; heating: system kind systemKind, class word heatPumpKind,
// equipment type equipmentType, equipment value efficiency; ventilation:
// type word ventKind; natural air: its value airChangeAt50Pa.
#include "rt/std_common.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "doc/doc_dialogs.h"
#include "doc/doc_env.h"
#include "doc/house_commands.h"
#include "doc/house_doc.h"
#include "docview/host.h"
#include "docview/resources.h"
#include "records/library_doc.h"
#include "rt/files.h"
#include "rt/host.h"
#include "rt/paths.h"
#include "model/baseload_data.h"
#include "model/foundation_data.h"
#include "model/heatcool_data.h"
#include "model/house_data.h"
#include "model/opening_data.h"
#include "model/room_data.h"
#include "model/system_data.h"
#include "model/vent_data.h"
#include "qor/blocks/all.h"
#include "qor/export.h"
#include "qor/runs.h"

namespace fs = std::filesystem;

namespace {

constexpr unsigned IDS_CALCULATING = 186, IDS_BASEMENT = 191, IDS_ROOMS_WRITTEN = 3204, IDS_NO_ROOMS = 3205,
                   IDS_CANNOT_DELETE = 3206, IDS_CANNOT_OPEN = 3207, IDS_ROOMS_HEADINGS = 3225, IDS_ROOM_LEVELS = 3226,
                   IDS_EXPORTING = 3222, IDS_LIST_CHOICE = 7520;
// The house window's first page and the label of its program list.
constexpr unsigned kHousePage1 = 153, kProgramLabel = 1736;

void message(const std::string& text) { host::message_box(text, "Ruvovar", host::Buttons::Ok); }

// A numbered text with its one "%s" filled (never used as a format).
std::string with_name(unsigned id, const std::string& name) {
    std::string t = DocString(id);
    const std::size_t at = t.find("%s");
    if (at != std::string::npos) t.replace(at, 2, name);
    return t;
}

std::string trimmed(std::string_view field) {
    CString s;
    CHouseDoc::StringFromCore(s, field.data(), static_cast<int>(field.size()));
    return std::string(s);
}

// The name with its last three characters replaced by "TSV".
std::string tsv_name(const std::string& path) {
    return path.size() >= 3 ? path.substr(0, path.size() - 3) + "TSV" : path + "TSV";
}

void remove_quietly(const std::string& p) {
    std::error_code ec;
    fs::remove(p, ec);
}

// The export file of the house: "<HOUSE>.TSV" for the standard's export,
// "<HOUSE>-rating.TSV" for the rating export (the command line's names),
// beside the house.  The program folder is never written: the export of a
// house there (a bundled house), or of one never saved, goes to the user's
// data folder under that file name.
std::string export_target(CHouseDoc& doc, const CommandSettings& set, bool rating) {
    const std::string path = doc.GetPathName();
    const std::string house = path.empty() ? std::string(doc.GetTitle()) : path;
    const std::string name = rating ? RatingExportFileName(house) : StandardExportFileName(house);
    auto inside = [&path](const std::string& folder) { return !folder.empty() && rt::path_inside(path, folder); };
    if (!path.empty() && !inside(set.programFolder) && !inside(rt::protected_folder()))
        return (fs::path(path).parent_path() / name).string();
    return set.dataFolder + name;
}

// A private working folder for one export run, removed with everything in
// it (the house data files and whatever the core left) on every path.
struct WorkFolder {
    std::string path;
    explicit WorkFolder(const CommandSettings& set) : path(MakePrivateWorkFolder(set.dataFolder, "export-run")) {
        if (path.empty()) message("The export's working folder cannot be made in " + set.dataFolder + "; nothing was exported.");
    }
    ~WorkFolder() {
        std::error_code ec;
        if (!path.empty()) fs::remove_all(path, ec);
    }
};

// The core's output (the house data file's name with "TSV" for its last
// three characters) becomes the export file: moved there, or copied whole
// when the two lie on different file systems; a file already there is
// replaced only by a complete one.  "" when done, else why not.
std::string deliver_output(const std::string& hdf, const std::string& target) {
    // The core names its output as the system it was written for does,
    // whatever the case of the extension ("Tsv"): the file of that name.
    const std::string out = rt::resolve_path(tsv_name(hdf));
    if (std::string why = rt::save_target_problem(target, rt::protected_folder()); !why.empty()) return why;
    std::error_code ec;
    fs::rename(out, target, ec);
    if (!ec) return {};
    std::string bytes, why;
    if (!rt::read_regular_file(out, std::size_t(1) << 30, bytes, &why)) return why;
    if (!rt::write_file_atomic(target, bytes)) return "cannot write " + target;
    return {};
}

// The closing message of an export: the file made, or why none was.
void report_export(int status, const std::string& hdf, const std::string& target) {
    const std::string why = status != 0 && !hdf.empty() ? deliver_output(hdf, target) : std::string("-");
    if (why.empty())
        message("File created: " + target);
    else
        message(why == "-" ? std::string("Export failed.") : "Export failed.\n" + why);
}

}  // namespace

int UpgradeKindOfComponent(const CHouseObject& ob) {
    switch (ob.m_type) {
        case 14: return 0;
        case 1: return 1;
        case 2: return 2;
        case 6: return 3;
        case 5: return 4;
        case 3: {
            const auto* w = ob.GetDataAs<CWindowData>();
            const int o = w ? w->m_facing : 0;
            return o >= 1 && o <= 8 ? 12 + o : 5;
        }
        case 9: return 6;
        case 4: return 7;
        case 11: return 8;
        case 12: return 9;
        case 10: return 10;
        case 7: return 12;
        case 20: return 21;
        case 23: return 22;
        default: return -1;
    }
}

void CHouseDoc::OnAddToUpgrades() {
    m_upgradeData.m_upgradesActive = 1;
    // The user sees the upgrade come: the house window's upgrade row opens.
    if (house_command_steps().showUpgradeRow) house_command_steps().showUpgradeRow();
    if (m_pCurrentObject) {
        auto* copy = new CHouseObject(*m_pCurrentObject);
        m_upgrades.AddTail(copy);
        UpdateAllViews(nullptr, HINT_UPGRADE_ADDED, m_pCurrentObject);
        const int kind = UpgradeKindOfComponent(*m_pCurrentObject);
        if (kind >= 13 && kind <= 20) {
            m_upgradeData.SetUpgradeSelected(kind, 1);
            m_upgradeData.SetUpgradeSelected(5, 1);
        } else if (kind >= 0) {
            m_upgradeData.SetUpgradeSelected(kind, 1);
        }
    }
    SetModifiedFlag(true);
}

int CHouseDoc::GetRoomCountExcludingKind6() {
    int n = 0;
    for (int i = 1; i <= GetRoomCount(); ++i)
        if (CRoomData* r = GetRoomData(i); r && r->m_roomType != 6) ++n;
    return n;
}


CString CHouseDoc::GetUnitNameList() {
    std::string s;
    for (int i = 1; i <= GetRoomCount(); ++i)
        if (CRoomData* r = GetRoomData(i)) s += std::string(r->m_name) + ";";
    if (!s.empty()) s.pop_back();
    // The core's field holds 512 characters.
    if (s.size() > 512) s.resize(512);
    return CString(s);
}

// ---------------------------------------------------------------------------
// Room loads

void CHouseDoc::OnRoomLoadsExport() {
    HouseCommandSteps& st = house_command_steps();
    std::unique_ptr<IHouseProgress> progress = st.progress();
    progress->SetRange(0, 4);
    progress->SetPos(0);
    progress->SetStatusText(DocString(IDS_CALCULATING));
    UpdateAllViews(nullptr, HINT_COMMIT_EDITS);
    progress->SetPos(1);
    // A multi-unit building is calculated as its reports calculate it, unit
    // by unit; the building's own run comes last, so the core then holds
    // the building's room loads (those of its technical report).  As one
    // plain house it would be calculated without the building's settings
    // and give other loads for the same rooms.
    bool calculated = false;
    if (IsMURB()) {
        const int n = GetMurbIterationCount(*this);
        CResultSet** runs = CreateResultSets(n);
        calculated = CalculateMurb(st.bridge(), *this, runs) != 0;
        DeleteResultSets(runs, n);
    } else {
        calculated = st.bridge().Calculate(*this, 0, 0) != 0;
    }
    if (!calculated) {
        progress->Destroy();
        return;
    }
    progress->SetPos(2);
    const std::string name = st.settings().dataFolder + "QORRoomLoads.txt";
    m_lastCommandFile = name;
    std::FILE* f = std::fopen(name.c_str(), "w");
    if (!f) {
        message(with_name(IDS_CANNOT_OPEN, name));
        progress->Destroy();
        return;
    }
    const int rooms = qor::ROOMDAT.NROOMS;
    if (rooms < 1) {
        message(with_name(IDS_NO_ROOMS, name));
        std::fclose(f);
        std::error_code ec;
        if (!fs::remove(name, ec)) message(with_name(IDS_CANNOT_DELETE, name));
        progress->Destroy();
        return;
    }
    // A line of column headings, then one line per foundation and room.
    std::string headings(DocString(IDS_ROOMS_HEADINGS));
    for (char& c : headings)
        if (c == ';') c = '\t';
    std::fprintf(f, "%s\n", headings.c_str());
    // The fifth foundation mark is the storage of the crawl space's heated
    // mark that follows the four presence marks.
    const bool heatedSlab = qor::RAWCHR.CSBSMT(1).view() == "H";
    const std::string basement = DocString(IDS_BASEMENT);
    for (int fnd = 1; fnd <= 24; ++fnd) {
        const int type = qor::BSMT96.IFNDATN(fnd, 1);
        const bool listed = type == 2 || type > 6 || ((type == 4 || type == 5) && heatedSlab);
        if (!listed) continue;
        std::fprintf(f, "%s\t%s\t%.0f\t%.0f\n", basement.c_str(), trimmed(qor::BSMT96C.FNDLABEL(fnd, 1).view()).c_str(),
                     static_cast<double>(qor::BSMT96.RFNDATN(fnd, 51)), static_cast<double>(qor::BSMT96.RFNDATN(fnd, 52)));
    }
    progress->SetPos(3);
    // The levels' names: ground, second and third storey, none.
    std::vector<std::string> levels;
    std::stringstream names{std::string(DocString(IDS_ROOM_LEVELS))};
    for (std::string l; std::getline(names, l, ';');) levels.push_back(l);
    levels.resize(4);
    for (int r = 1; r <= std::min(rooms, 32); ++r) {
        const int lv = qor::ROOMDAT.IROOMFLAGS(r, 1);
        std::fprintf(f, "%s\t%s\t%.0f\t%.0f\n", levels[lv >= 1 && lv <= 3 ? lv - 1 : 3].c_str(), trimmed(qor::ROOMDATC.ROOMNAME(r).view()).c_str(),
                     static_cast<double>(qor::ROOMDAT.ROOMSUMMARY(r, 4)),
                     static_cast<double>(qor::ROOMDAT.ROOMSUMMARY(r, 5)));
    }
    const bool ok = std::fclose(f) == 0;
    message(ok ? with_name(IDS_ROOMS_WRITTEN, name) : with_name(IDS_CANNOT_OPEN, name));
    progress->Destroy();
}

// ---------------------------------------------------------------------------
// Codes between the house and the core

CString CHouseDoc::TransferCodeToCore(const CString& reference, int codeType) {
    std::string prefix;
    switch (codeType) {
        case 1: case 14: prefix = "21"; break;
        case 2: case 15: case 17: case 19: prefix = "11"; break;
        case 3: prefix = "0"; break;
        case 5: case 16: case 18: prefix = "31"; break;
        case 13: prefix = "L"; break;
        default:
            prefix = "?";
            message("INTERNAL ERROR: Illegal code type!");
            break;
    }
    const int wanted = codeType == 14 ? 1 : codeType;
    CString result = reference;
    for (int i = 0; i < m_codes.GetSize(); ++i) {
        CCodeEditData* c = m_codes.GetAt(i);
        if (!c || c->m_deleted || (c->m_codeType != codeType && c->m_codeType != wanted)) continue;
        if (std::string(reference) != "D" + std::to_string(c->m_codeNumber)) continue;
        result = CString(prefix + std::string(c->m_name));
        const CCodeLayer* l0 = c->m_layers.GetSize() > 0 ? c->m_layers.GetAt(0) : nullptr;
        if (codeType == 3) {
            // The user window codes: the code text and its window type.
            const int p = std::clamp<int>(qor::CALDAT.NUMUSRWCD + 1, 1, 32);
            qor::CALDATC.USRWCD(p) = std::string_view(result);
            if (l0) qor::CALDAT.UWCINT(p) = static_cast<std::int16_t>(l0->m_windowChoice);
            qor::CALDAT.NUMUSRWCD = static_cast<std::int16_t>(p);
        } else if (codeType == 13) {
            qor::CODAT1.LNTCNT = 1;
            qor::CODAT2.LCODID(1, 1) = std::string_view(std::string(result).substr(0, 8));
            qor::CODAT2.LINTELNAME(1) = std::string_view(std::string(result).substr(0, 3));
            qor::CODAT2.LCODSTR(1) = std::string_view(c->m_description);
            if (l0) {
                qor::CODAT2.LCODID(1, 2) = std::string_view(std::string(l0->m_cat1).substr(0, 8));
                qor::CODAT2.LCODID(1, 3) = std::string_view(std::string(l0->m_cat2).substr(0, 8));
                qor::CODAT1.LCODREL(1, 1) = l0->m_res1;
                qor::CODAT1.LCODREL(1, 2) = l0->m_thickness;
                qor::CODAT1.LCODREL(1, 3) = l0->m_res2;
            }
        } else {
            const int s = std::clamp<int>(qor::CODAT1.UCODCNT + 1, 1, 31);
            const int layers = std::min(c->m_layers.GetSize(), 10);
            qor::CODAT1.NUMLAY(s) = static_cast<std::int16_t>(layers);
            qor::CODAT2.USTRCD(s) = std::string_view(result);
            qor::CODAT2.UCODSTR(s) = std::string_view(c->m_description);
            for (int j = 1; j <= layers; ++j) {
                const CCodeLayer& l = *c->m_layers.GetAt(j - 1);
                qor::CODAT1.UCODINT(s, j, 1) = static_cast<std::int16_t>(l.GetCoreLayerType());
                qor::CODAT1.UCODINT(s, j, 2) = static_cast<std::int16_t>(l.m_layerType);
                qor::CODAT1.UCODINT(s, j, 3) = l.m_choice1;
                qor::CODAT1.UCODINT(s, j, 4) = l.m_choice2;
                qor::CODAT1.UCODINT(s, j, 5) = static_cast<std::int16_t>(l.m_choice3 + 1);
                qor::CODAT1.UCODINT(s, j, 6) = static_cast<std::int16_t>(l.m_choice4 + 1);
                qor::CODAT1.UCODINT(s, j, 7) = static_cast<std::int16_t>(l.m_choice5 + 1);
                qor::CODAT1.UCODINT(s, j, 8) = static_cast<std::int16_t>(l.m_option ? 1 : 2);
                const float reals[9] = {l.m_res1, l.m_thickness, l.m_len1, l.m_len2, l.m_res2,
                                        l.m_len3, l.m_len4, l.m_len5, l.m_len6};
                for (int k = 1; k <= 9; ++k) qor::CODAT1.UCODREL(s, j, k) = reals[k - 1];
                qor::CODAT2.UCODID(s, j, 1) = std::string_view(std::string(l.GetMaterialCode()).substr(0, 8));
                qor::CODAT2.UCODID(s, j, 2) = std::string_view(std::string(l.GetSecondMaterialCode()).substr(0, 8));
            }
            qor::CODAT1.UCODCNT = s;
        }
        break;
    }
    return result;
}

CString CHouseDoc::GetCodeReference(const CString& name) {
    for (int i = 0; i < m_codes.GetSize(); ++i) {
        CCodeEditData* c = m_codes.GetAt(i);
        if (c && std::string(c->m_name) == std::string(name)) return CString("D" + std::to_string(c->m_codeNumber));
    }
    const int count = std::clamp<int>(qor::CODAT1.UCODCNT, 0, 32);
    for (int s = 1; s <= count; ++s) {
        if (trimmed(qor::CODAT2.USTRCD(s).view()) != std::string(name)) continue;
        auto code = std::make_unique<CCodeEditData>();
        code->m_codeNumber = m_nextUserCode++;
        code->m_codeType = 13;
        std::string n = name;
        if (!n.empty()) n.pop_back();
        code->m_name = n;
        code->m_description = trimmed(qor::CODAT2.UCODSTR(s).view());
        auto layer = std::make_unique<CCodeLayer>(5);
        layer->m_cat1 = trimmed(qor::CODAT2.UCODID(s, 1, 1).view());
        layer->m_cat2 = trimmed(qor::CODAT2.UCODID(s, 1, 2).view());
        layer->m_res1 = qor::CODAT1.UCODREL(s, 1, 1);
        layer->m_thickness = qor::CODAT1.UCODREL(s, 1, 2);
        layer->m_res2 = qor::CODAT1.UCODREL(s, 1, 5);
        code->m_layers.Add(layer.release());
        const int number = code->m_codeNumber;
        m_codes.Add(code.release());
        return CString("D" + std::to_string(number));
    }
    // Nothing of that name: no reference.
    return CString();
}

// ---------------------------------------------------------------------------
// The rating records of a multi-unit building

void CHouseDoc::FillRatingRecordA(CHouseDoc* up, CHouseDoc* base, float A[128], CResultSet* B, CResultSet* U) {
    std::fill(A, A + 128, 0.0f);
    if (!up || !base || !B || !U) return;
    A[0] = U->m_statusValues[3];
    A[1] = U->m_systemValues[9];
    if (CHotWaterData* w = up->GetHotWaterData()) {
        int t = w->energySource[0];
        if (t < 1 || t == 7) t = 1;
        const int c = w->tankType[0];
        if (c < 1 || (t >= 1 && t <= 6 && c > U->m_hotWaterCounts[t - 1])) t = 1;
        if (t > 1 || c < 5)
            A[2] = w->energyFactor[0], A[3] = 0;
        else
            A[2] = 0, A[3] = w->energyFactor[0];
        A[4] = w->tankVolume[0];
    }
    A[5] = U->m_componentRsi[0];
    float num = 0, den = 0;
    for (int k : {5, 10, 11, 14, 15}) num += U->m_componentValues[k - 1] * U->m_componentRsi[k - 1], den += U->m_componentValues[k - 1];
    A[6] = num / (0.001f + den);
    A[7] = U->m_componentRsi[1];
    auto five = [](CResultSet* s, float* out) {
        out[0] = s->m_fuelEnergy[0] / 3.6f;
        out[1] = s->m_fuelEnergy[2] * 0.0268392f;
        out[2] = s->m_fuelEnergy[1] * 0.0259578f;
        out[3] = s->m_fuelEnergy[3] * 0.0390625f;
        out[4] = s->m_fuelEnergy[0] + s->m_fuelEnergy[2] + s->m_fuelEnergy[1] + s->m_fuelEnergy[3] + s->m_fuelEnergy[4];
    };
    five(B, A + 8);
    A[13] = B->m_endUse[0] + B->m_endUse[1] + 3.6f * B->m_endUse[22];
    five(U, A + 14);
    auto costs = [](CResultSet* s, float* out) {
        out[0] = s->m_annualCostC[0], out[1] = s->m_annualCostC[1], out[2] = s->m_annualCostC[3],
        out[3] = s->m_annualCostC[2];
        out[4] = s->m_annualCostC[0] + s->m_annualCostC[1] + s->m_annualCostC[2] + s->m_annualCostC[3] + s->m_annualCostC[4];
    };
    costs(B, A + 19);
    costs(U, A + 24);
    if (CNatAirData* n = up->GetNatAirData()) A[29] = n->airChangeAt50Pa;
    A[30] = B->m_seasonMinAirChangeA[0], A[31] = B->m_seasonMinAirChangeB[0];
    auto losses = [](CResultSet* s, float* out) {
        out[0] = s->m_heatLoss[0], out[1] = s->m_heatLoss[2], out[2] = s->m_heatLoss[4], out[3] = s->m_heatLoss[3];
        out[4] = s->m_heatLoss[6] + s->m_heatLoss[5];
    };
    losses(B, A + 32);
    losses(U, A + 37);
    A[42] = base->IsMURB() ? B->GetRating(base) : B->m_statusValues[1];
    A[43] = up->IsMURB() ? U->GetRating(up) : U->m_statusValues[1];
    auto heat = [](CHouseDoc* d, CResultSet* s, float& a, float& b) {
        CHeatCoolData* h = d->GetHeatCoolData();
        const int w = h ? h->heatPumpKind : 0;
        if (w >= 1 && w <= 3)
            a = s->m_fuelSum78, b = s->m_heatpmValues[12];
        else
            a = s->m_fuelSum2, b = s->m_systemValues[7];
    };
    heat(base, B, A[44], A[47]);
    heat(up, U, A[45], A[48]);
    A[46] = U->m_systemValues[10];
    A[49] = B->m_systemValues[10];
    A[50] = U->m_seasonMinAirChangeA[0], A[51] = U->m_seasonMinAirChangeB[0];
    A[52] = B->m_heatLoss[7], A[53] = U->m_heatLoss[7];
    A[54] = B->m_componentArea[3] > 0.1f ? B->m_componentRsi[3] : 0.0f;
    A[55] = U->m_componentArea[3] > 0.1f ? U->m_componentRsi[3] : 0.0f;
    A[56] = B->m_fuelEnergy[4], A[57] = B->m_annualCostC[4];
    A[58] = U->m_fuelEnergy[4], A[59] = U->m_annualCostC[4];
    A[60] = B->GetReferenceBaseload(base);
    A[61] = U->m_largestUnitHeating[0], A[62] = B->m_largestUnitHeating[0];
    A[63] = GetFoundationAreaByKind(base, 1), A[64] = GetFoundationAreaByKind(base, 4);
    A[65] = GetFoundationAreaByKind(base, 2), A[66] = GetFoundationAreaByKind(base, 3);
    A[67] = GetVentFlowTotalA(base), A[68] = GetVentFlowTotalB(base);
    A[69] = GetVentFlowTotalA(up), A[70] = GetVentFlowTotalB(up);
    if (CBaseloadData* b = base->GetBaseloadData()) A[71] = b->creditValues[0], A[72] = b->creditValues[1];
    if (CBaseloadData* b = up->GetBaseloadData()) A[73] = b->creditValues[0], A[74] = b->creditValues[1];
    for (int i = 0; i < 5; ++i) A[75 + i] = U->m_fuelValues[i], A[80 + i] = B->m_fuelValues[i];
}

void CHouseDoc::FillRatingRecordB(CHouseDoc* up, CHouseDoc* base, std::int32_t R[32], CResultSet* B, CResultSet* U) {
    std::fill(R, R + 32, 0);
    if (!up || !base || !B || !U) return;
    if (CHeatCoolData* h = up->GetHeatCoolData()) {
        R[0] = static_cast<std::int32_t>(h->efficiency);
        const int s = h->systemKind;
        R[1] = s == 1 ? 1 : s > 4 ? 5 : h->equipmentType;
        R[2] = R[6] = h->heatPumpKind - 1;
        R[5] = h->heatPumpKind >= 1 && h->heatPumpKind <= 3 ? 1 : 2;
        switch (h->equipmentType) {
            case 5: R[8] = 3; break;
            case 6: R[8] = 1; break;
            case 7: R[8] = 2; break;
            case 8: R[8] = 4; break;
            default: R[8] = 0; break;
        }
        R[10] = s == 2 ? 1 : s == 3 ? 2 : 0;
    }
    if (CHotWaterData* w = up->GetHotWaterData()) {
        R[3] = static_cast<std::int32_t>(w->energyFactor[0]);
        const int t = w->energySource[0];
        R[4] = t <= 10 ? t : t - 10;
        R[9] = t == 8 ? 1 : t == 9 ? 2 : t == 10 ? 4 : 0;
    }
    if (CVentData* v = up->GetVentData()) R[7] = v->ventKind;
    R[11] = up->GetRoomCountExcludingKind6();
    if (CHouseData* h = base->GetHouseData()) R[12] = h->m_houseType;
    R[13] = GetUnitHeatingArrangement(base);
    R[14] = static_cast<std::int32_t>(B->m_largestUnitHeating[1]);
    R[15] = std::min(static_cast<std::int32_t>(B->m_largestUnitHeating[2]), 5);
    R[16] = GetUnitHeatingArrangement(up);
    R[17] = static_cast<std::int32_t>(U->m_largestUnitHeating[1]);
    R[18] = std::min(static_cast<std::int32_t>(U->m_largestUnitHeating[2]), 5);
    for (int i = 0; i < base->m_objectList.GetSize(); ++i) {
        CHouseObject* ob = base->m_objectList.GetAt(i);
        if (ob->IsDeleted() || ob->m_type != kTypeFoundation) continue;
        if (auto* f = ob->GetDataAs<CFoundationData>(); f && f->ConfigHasComponent7()) R[19] = 1;
    }
    R[20] = 2;
    R[21] = qor::RAWDAT.GENDES(166);
    R[22] = qor::RAWDAT.GENDES(132);
}

// ---------------------------------------------------------------------------
// The standard's batch export

void CHouseDoc::OnRudadExport() {
    HouseCommandSteps& st = house_command_steps();
    UpdateAllViews(nullptr, HINT_COMMIT_EDITS);
    if (IsModified()) SaveModified();
    if (IsModified()) {
        message("Export cancelled.");
        return;
    }
    const CommandSettings set = st.settings();
    const std::string exportName = export_target(*this, set, false);
    // The house data file and the core's output are working files.
    const WorkFolder work(set);
    if (work.path.empty()) return;
    std::unique_ptr<IHouseProgress> progress = st.progress();
    progress->SetRange(0, 3);
    progress->SetPos(0);
    const std::string hdf = st.exportHouseFileTo(*this, work.path);
    qor::DEVICE.LSWTCH(13) = set.exportDelimiter;
    qor::PFILE1.FILELIST(1) = rt::to_stored_path(hdf);
    progress->SetStatusText(DocString(IDS_EXPORTING));
    progress->SetPos(1);
    rt::int32 status = 0;
    if (!hdf.empty()) qor::ASTEXPORT(status);
    if (!hdf.empty()) remove_quietly(hdf);
    progress->SetPos(2);
    progress->Destroy();
    report_export(status, hdf, exportName);
}

// ---------------------------------------------------------------------------
// The rating export (single-run houses; a multi-unit building goes through
// its two records)

void CHouseDoc::OnDavevorozExport() {
    HouseCommandSteps& st = house_command_steps();
    UpdateAllViews(nullptr, HINT_COMMIT_EDITS);
    const CommandSettings set = st.settings();
    qor::DEVICE.LSWTCH(13) = set.exportDelimiter;
    if (m_programMode == 2) {
        const int c = GetHouseListChoice();
        if (c < 1 || c > 3) {
            // The field and its page named as the house window shows them.
            const dv::DialogTemplate* page = dv::find_dialog(kHousePage1);
            const dv::ControlTemplate* label = page ? page->Find(kProgramLabel) : nullptr;
            std::string field = label ? label->text : std::string();
            while (!field.empty() && (field.back() == ':' || field.back() == ' ')) field.pop_back();
            message(FillTexts(DocString(IDS_LIST_CHOICE), {field, page ? page->caption : std::string()}));
            return;
        }
    }
    // The options: this house with its own upgrades, or two open houses
    // the user chooses (the base, then the upgraded one).
    CHouseDoc* baseDoc = this;
    CHouseDoc* upDoc = this;
    bool chosen = false;
    int form = 0, second = 0;
    if (st.ratingPrintDialog && !st.ratingPrintDialog(1, 1, form, second)) return;
    if (second) {
        CUpgradeSelectDlg sel(nullptr);
        if (sel.DoModal() != host::IDOK || !sel.m_pFirstDoc || !sel.m_pSecondDoc) return;
        baseDoc = sel.m_pFirstDoc;
        upDoc = sel.m_pSecondDoc;
        chosen = true;
        if (baseDoc != this) baseDoc->UpdateAllViews(nullptr, HINT_COMMIT_EDITS);
        if (upDoc != this && upDoc != baseDoc) upDoc->UpdateAllViews(nullptr, HINT_COMMIT_EDITS);
    }
    const std::string exportName = export_target(*baseDoc, set, true);
    // The house data files and the core's output are working files.
    const WorkFolder work(set);
    if (work.path.empty()) return;
    CCoreBridge& bridge = st.bridge();
    std::unique_ptr<IHouseProgress> progress = st.progress();
    progress->SetRange(0, 3);
    progress->SetPos(0);
    progress->SetStatusText(DocString(IDS_EXPORTING));
    rt::int32 status = 0;
    std::string baseHdf, upHdf;
    if (baseDoc->IsMURB() || upDoc->IsMURB()) {
        const int n = st.murbIterationCount(*baseDoc);
        CResultSet** runs = CreateResultSets(n);
        CResultSet base, upgraded;
        // Without chosen houses the upgraded house is a copy of this one
        // with its selected upgrades in place.
        std::unique_ptr<CHouseDoc> copy;
        if (!chosen) {
            copy = std::make_unique<CHouseDoc>(*this);
            st.applySelectedUpgrades(*copy);
            upDoc = copy.get();
        }
        upHdf = st.exportHouseFileTo(*upDoc, work.path);
        if (!upHdf.empty() && st.calculateMurb(*upDoc, runs)) BuildResultSet(upDoc, runs, &upgraded);
        progress->SetPos(1);
        baseHdf = st.exportHouseFileTo(*baseDoc, work.path);
        if (!baseHdf.empty() && st.calculateMurb(*baseDoc, runs)) BuildResultSet(baseDoc, runs, &base);
        progress->SetPos(2);
        qor::IExtra ie{};
        qor::RExtra re{};
        float A[128];
        std::int32_t B[32];
        FillRatingRecordA(upDoc, baseDoc, A, &base, &upgraded);
        FillRatingRecordB(upDoc, baseDoc, B, &base, &upgraded);
        for (int i = 1; i <= 128; ++i) re(i) = A[i - 1];
        for (int i = 1; i <= 32; ++i) ie(i) = B[i - 1];
        qor::PFILE1.FILELIST(1) = rt::to_stored_path(baseHdf);
        baseDoc->WriteHeatingShareText();
        const std::string window = qor::FAVORITEWINDOW();
        const std::string units = baseDoc->GetUnitNameList();
        if (!baseHdf.empty()) qor::UPGRPT_MURB(ie, re, units, window, status);
        DeleteResultSets(runs, n);
    } else {
        baseHdf = st.exportHouseFileTo(*baseDoc, work.path);
        if (baseHdf.empty()) {
            progress->Destroy();
            message("INTERNAL ERROR: OnDavevorozExport - upgrade ExportHouse failed!");
            return;
        }
        if (!bridge.CalculateSummary(*baseDoc, 0)) {
            remove_quietly(baseHdf);
            progress->Destroy();
            return;
        }
        // This house's upgraded file: its selected upgrades in place of
        // its components; a chosen upgraded house is written as it is.
        if (!chosen) bridge.SetNoWriteBack(1);
        upHdf = st.exportHouseFileTo(*upDoc, work.path);
        if (!chosen) bridge.SetNoWriteBack(0);
        if (upHdf.empty()) {
            message("INTERNAL ERROR: OnDavevorozExport - upgrade ExportHouse failed!");
            remove_quietly(baseHdf);
            progress->Destroy();
            return;
        }
        qor::PFILE1.FILELIST(1) = rt::to_stored_path(baseHdf);
        qor::PFILE1.FILELIST(2) = rt::to_stored_path(upHdf);
        progress->SetPos(1);
        progress->SetPos(2);
        qor::UPGRPT(status);
    }
    if (!baseHdf.empty()) remove_quietly(baseHdf);
    if (!upHdf.empty()) remove_quietly(upHdf);
    progress->Destroy();
    report_export(status, baseHdf, exportName);
}

void CHouseDoc::WriteHeatingShareText() {
    float T = 0, S = 0;
    auto kw = [](float v, int inKw) { return inKw ? v : v * 0.00029308323f; };
    if (CHeatCoolData* h = GetHeatCoolData()) {
        const float c = kw(h->systemKind == 1 ? h->baseboardCapacity : h->capacity,
                           h->systemKind == 1 ? 1 : h->capacityInKw);
        if (h->systemKind == 1) {
            T += c, S += c;
        } else if (h->systemKind >= 2 && h->systemKind <= 4) {
            T += c;
            if (h->fuel == 1) S += c;
        }
        if (h->heatPumpKind >= 1 && h->heatPumpKind <= 3) {
            const float hp = kw(h->heatPumpCapacity, h->heatPumpCapacityInKw);
            T += hp, S += hp;
        }
    }
    std::string list;
    std::string code;
    if (CHouseData* hd = GetHouseData()) {
        const std::string t = hd->m_text22;
        std::size_t k = 0;
        while (k < t.size() && t[k] >= '0' && t[k] <= '9') ++k;
        code = t.substr(0, k);
    }
    for (int i = 1; i <= GetRoomCount(); ++i) {
        CRoomData* r = GetRoomData(i);
        if (!r || r->m_roomType == 6) continue;
        const std::string name = r->m_name;
        if (code.empty() || name.find(code) == std::string::npos) list += (list.empty() ? "" : ",") + name;
        if (r->m_ownHeating) {
            const float c = kw(r->m_heatingCapacity, r->m_capacityInKw);
            T += c;
            if (r->m_heatingWords1to3[1] == 1) S += c + (r->m_heatingWord9 ? r->m_heatingValue4 : 0.0f);
        }
    }
    char share[32];
    // A house without heating capacity has no electric share.
    std::snprintf(share, sizeof share, "%.1f%%", T > 0 ? static_cast<double>(100.0f * S / T) : 0.0);
    const std::string old = trimmed(qor::QEM002.INFO4.view());
    std::string text = (old.empty() || old == " " ? std::string() : old + ",") + share + ",(" + list + ")";
    if (text.size() > 255) text.resize(255);
    qor::QEM002.INFO4 = std::string_view(text);
}
