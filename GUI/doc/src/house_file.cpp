// The house file ".hse": the values the document writes, the version rules,
// the conversions of older files and the codes embedded before each save.
#include "rt/std_common.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

#include "doc/doc_env.h"
#include "doc/house_core_transfer.h"
#include "docview/resources.h"
#include "doc/house_doc.h"
#include "records/code_doc.h"
#include "records/library_doc.h"
#include "model/baseload_data.h"
#include "model/envelope_data.h"
#include "model/foundation_data.h"
#include "model/house_data.h"
#include "model/opening_data.h"
#include "model/room_data.h"
#include "model/system_data.h"
#include "rt/host.h"
#include "rt/paths.h"
#include "rt/files.h"

namespace {

// The in-place layout of the upgrade selection that files up to version
// 9.06 hold: the active switch, 21 selected flags, 21 costs, the
// individual-runs option.
void write_old_upgrade_selection(CArchive& ar, const CEnergyUpgradeData& u) {
    // The order here has to match what m_upgradeData.Serialize reads back in the loading branch of
    // CHouseDoc::Serialize. The fields carry no tags, so one value more or less would shift
    // everything after it.
    ar << u.m_upgradesActive;
    // The flags form one run and the costs a second one, not pairs. The cast fixes each flag at
    // four bytes, whatever type IsUpgradeSelected returns.
    for (int k = 0; k < 21; ++k) ar << static_cast<std::int32_t>(u.IsUpgradeSelected(k));
    for (int k = 0; k < 21; ++k) ar << u.GetUpgradeCost(k);
    ar << u.m_analyseIndividually;
}

// True when the file's first bytes name a house file's version (1.0 and
// up, as the reader takes them).
bool names_house_file_version(const std::vector<std::uint8_t>& bytes) {
    // Fewer than four bytes cannot hold the version, and the copy below would read past the end of
    // the buffer. An empty file ends here too.
    if (bytes.size() < sizeof(float)) return false;
    float v = 0;
    std::memcpy(&v, bytes.data(), sizeof v);
    // The limits are those of CHouseDoc::Serialize: 1.0 passes, 0.99 and 100.0 do not, nor do
    // infinity and NaN. Keep the two tests alike, since readHouseFile uses this one to choose its
    // message.
    return std::isfinite(v) && v >= 1.0f && v < 100.0f;
}

// A library file of the program folder under its file name alone, as the
// bundled houses name theirs: the house then reads the library of the
// program that opens it (a copy of the program folder reads its own).  A
// library anywhere else keeps its path.
CString stored_library_name(const CString& path) {
    namespace fs = std::filesystem;
    const std::string folder = CurrentDocSettings().programFolder;
    if (folder.empty() || path.empty()) return path;
    // The error_code overloads report a failure instead of throwing, so a path that cannot be
    // resolved is stored as it came and does not stop the save.
    std::error_code ec;
    const fs::path file = fs::weakly_canonical(fs::path(rt::resolve_path(path)), ec);
    if (ec) return path;
    const fs::path root = fs::weakly_canonical(fs::path(rt::resolve_path(folder)), ec);
    if (ec || root.empty()) return path;
    // Both sides were made canonical first, because lexically_relative compares names only and
    // does not look through links or "..".
    const fs::path rel = file.lexically_relative(root);
    // With the root /prog, the file /prog/a.dat gives "a.dat" and is stored as that, while
    // /other/a.dat gives "../other/a.dat" and keeps its path. An empty result means no relative
    // path exists, as between two drives, and "." is the folder itself.
    if (rel.empty() || rel == "." || *rel.begin() == ".." || rel.is_absolute()) return path;
    return CString(file.filename().string());
}

// The file name is appended without a separator, so the folder setting has to end in one. When the
// file is there, Serialize converts an older house without showing its message.
bool marker_file_present(const std::string& programFolder) {
    if (programFolder.empty()) return false;
    return rt::file_exists(programFolder + "ExportSpecial.dat");
}

}  // namespace

// Storing and loading are two halves of one untagged layout: each field and each version test in
// one half needs its partner at the same place in the other. Storing also changes the document,
// since it purges deleted components and refreshes the embedded codes. A refused file leaves
// through ar.Fail, and the code after those calls relies on it not returning.
void CHouseDoc::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        // Deleted components are purged, then the codes refreshed.
        for (int i = 0; i < m_objectList.GetSize();) {
            // Removal moves the next component into slot i, so the index advances only when
            // nothing was removed.
            if (m_objectList.GetAt(i)->IsDeleted())
                m_objectList.RemoveAndDelete(i);
            else
                ++i;
        }
        // This follows the purge so that a deleted component does not keep its codes in the file,
        // and it comes before m_codes is written below.
        EmbedCodes();
        // The version tests below follow this value, which StoreBytes sets to the current version
        // and StoreBytesAs to the one asked for.
        const float v = m_fileVersion;
        ar << v;
        ar << static_cast<std::uint16_t>(m_unitSystem);
        m_objectList.Serialize(ar);
        ar << stored_library_name(m_weatherPath) << stored_library_name(m_fuelCostPath)
           << stored_library_name(m_economicsPath);
        ar << m_nextWindow << m_nextWall << m_nextDoor << m_nextCeiling << m_nextFoundation << m_nextFloor;
        if (v > 1.0f) ar << m_nextFloorHeader << m_programMode;
        if (v > 1.7f) ar << m_spareCounter;
        m_codes.Serialize(ar);
        // There are three layouts: a whole object above 9.06, the flat selection above 1.7 up to
        // and including 9.06, and nothing for older versions. The limits are float literals
        // because the version is a float; against the double 9.06, a stored 9.06f need not compare
        // equal.
        if (v > 9.06f)
            ar.WriteObject(&m_upgradeData);
        else if (v > 1.7f)
            write_old_upgrade_selection(ar, m_upgradeData);
        if (v > 1.7f) {
            m_upgrades.Serialize(ar);
            ar << m_nextRoom;
        }
        if (v > 9.13f) ar << CString("RUVOVARVER=" + ProgramVersionText());
        return;
    }

    float v = 0;
    ar >> v;
    m_fileVersion = v;
    // A house file names its version first (1.0 and up); a file whose first
    // bytes name none is not a house file, and is refused before anything
    // else is asked or read.  The one box that says why is the opener's.
    if (!std::isfinite(v) || v < 1.0f || v >= 100.0f)
        ar.Fail(CArchiveException::badIndex, std::string(DocString(41044)));
    // A file from a newer version is refused before any field is read, as its layout is unknown
    // here. The message names the version with two decimals.
    if (!(v <= kFileVersion)) {
        char version[16];
        std::snprintf(version, sizeof version, "%.2f", double(v));
        ar.Fail(CArchiveException::badIndex, std::string(FillTexts(DocString(41043), {version})));
    }
    bool converted = false;
    if (v < kFileVersion) {
        // The marker file is tested first, so with it present no box appears. Any answer but OK
        // gives up the load before the components are read.
        if (!marker_file_present(CurrentDocSettings().programFolder) &&
            host::message_box(FormatWithVersion(DocString(6742), v), "Ruvovar", host::Buttons::Ok, host::Icon::Information) != host::IDOK)
            ar.Fail(CArchiveException::badIndex, "conversion of an older house file refused");
        // These are starting values for counters that old files lack, so they must be set before
        // the reads below. A 1.0 file keeps all three, while a 1.6 file has its own
        // m_nextFloorHeader and keeps the other two.
        if (v < 1.5f) m_nextFloorHeader = 1;
        m_spareCounter = 1;
        m_nextRoom = 1;
        converted = true;
    }
    std::uint16_t units = 0;
    ar >> units;
    m_unitSystem = static_cast<std::int16_t>(units);
    m_objectList.Serialize(ar);
    ar >> m_weatherPath >> m_fuelCostPath >> m_economicsPath;
    ar >> m_nextWindow >> m_nextWall >> m_nextDoor >> m_nextCeiling >> m_nextFoundation >> m_nextFloor;
    if (v > 1.0f) ar >> m_nextFloorHeader >> m_programMode;
    if (v > 1.7f) ar >> m_spareCounter;
    m_codes.Serialize(ar);
    if (v > 9.06f) {
        // The archive creates a separate object, whose values are assigned to the member; the
        // unique_ptr then frees it. The cast relies on the class asked for here.
        std::unique_ptr<CObject> ob(ar.ReadNewObject(RUNTIME_CLASS(CEnergyUpgradeData)));
        m_upgradeData = *static_cast<CEnergyUpgradeData*>(ob.get());
    } else if (v > 1.7f) {
        m_upgradeData.Serialize(ar);
    }
    if (v > 1.7f) {
        m_upgrades.Serialize(ar);
        ar >> m_nextRoom;
    }
    if (v > 9.13f) {
        // The text is read only to move the archive past it; its value is not used.
        CString key;
        ar >> key;
    }
    ResolveLibraryPaths();
    // The conversions test v, the version read, and add up: an 8.5 file takes every step from here
    // on, a 9.6 file just the ceiling split, the house code and, for a MURB, the room sizes. They
    // run after the last read because they work on the complete document.
    if (v < 9.05f) {
        NormalizeFoundationAttachments();
        BuildFoundationSections();
        ConvertHouseAgeCode();
        if (v < 9.0f) ConvertBasementDepth();
    }
    if (v < 9.1f) {
        ClearSectionedFoundationOption();
        ConvertFoundationWallAreas();
    }
    if (v < 9.0f) {
        CBaseloadData* b = GetBaseloadData();
        if (b && b->blFlag1 == 0) {
            // Location 1 is the default, and a foundation stands as its id plus one, so a
            // foundation with id 3 gives location 4. The first live foundation of kind 1 or 4 in
            // list order wins, and the user is told which place was chosen.
            int location = 1;
            std::string place = dv::load_string(7635);  // the main floor
            for (int i = 0; i < m_objectList.GetSize(); ++i) {
                CHouseObject* ob = m_objectList.GetAt(i);
                if (ob->IsDeleted() || ob->m_type != kTypeFoundation) continue;
                auto* f = ob->GetDataAs<CFoundationData>();
                if (f && (f->foundationKind == 1 || f->foundationKind == 4)) {
                    location = ob->m_id + 1;
                    place = std::string(ob->m_name);
                    break;
                }
            }
            b->laundryLocation = location;
            host::message_box(dv::fill_values(std::string(DocString(10059)), {place}), "Ruvovar", host::Buttons::Ok,
                              host::Icon::Information);
        }
    }
    if (v < 9.57f) m_objectList.Add(new CHouseObject(GetNextObjectId() + 1, 0, DocString(2500), kTypeGeneration));
    if (v < 9.64f) SplitCeilingTypes();
    if (v < 9.65f) RenumberHouseCode();
    if (v < 9.66f && IsMURB()) CopyFoundationSizesToRooms();
    // The version is raised after the last conversion, so a later store writes the current layout
    // and the steps above do not run again on that file.
    if (converted) {
        m_fileVersion = kFileVersion;
        m_converted = 1;
    } else {
        m_converted = 0;
    }
    UpdateComponentAreas();
}

// The document keeps the current version afterwards, unlike with StoreBytesAs, which puts the
// earlier one back.
std::vector<std::uint8_t> CHouseDoc::StoreBytes() {
    m_fileVersion = kFileVersion;
    CArchive ar;
    Serialize(ar);
    return ar.GetBuffer();
}

// Only the version is restored. The purge of deleted components and the refreshed codes that
// Serialize brings about stay in the document, whichever version is written.
std::vector<std::uint8_t> CHouseDoc::StoreBytesAs(float version) {
    const float keep = m_fileVersion;
    m_fileVersion = version;
    CArchive ar;
    // A failed store must not leave the document carrying the borrowed version, so it is put back
    // before the exception goes on to the caller.
    try {
        Serialize(ar);
    } catch (...) {
        m_fileVersion = keep;
        throw;
    }
    m_fileVersion = keep;
    return ar.GetBuffer();
}

bool CHouseDoc::LoadBytes(const std::vector<std::uint8_t>& bytes, std::string* error) {
    return LoadDocumentBytes(*this, bytes, m_lastError, error);
}

bool CHouseDoc::readHouseFile(const std::string& path) {
    // The flag is cleared before reading, so that a change made during the load can set it again
    // and OnOpenDocument can see it.
    SetModifiedFlag(false);
    std::vector<std::uint8_t> bytes;
    std::string why;
    bool ok = CArchive::LoadBytesFromFile(rt::resolve_path(path), bytes, &why);
    // Reading an empty file can succeed, so it is turned into a failure with its own text here,
    // before the archive is asked for a version.
    if (ok && bytes.empty()) {
        ok = false;
        why = CArchive::EmptyFileText();
    }
    if (ok) ok = LoadBytes(bytes, &why);
    // A house data file under a house file's name is no damaged house
    // file: the message says what it is and how it opens.
    if (!ok && !bytes.empty() && !names_house_file_version(bytes)) {
        const int kind = HouseDataFileKind(rt::resolve_path(path));
        if (kind == 1 || kind == 2 || kind == 3 || kind == 7) why = DocString(41045);
    }
    if (!ok) {
        // A load can fail halfway, with some components already in the list, so the partial
        // contents are dropped before the message is shown.
        DeleteContents();
        m_lastError = why;
        host::message_box(FailedToOpenText(path) + "\n" + why, "Ruvovar", host::Buttons::Ok, host::Icon::Warning);
        SetLoadErrorShown();
        return false;
    }
    return true;
}

// Unlike OnOpenDocument, this clears the modified flag even when reading set it, and it leaves out
// the base class's open step.
bool CHouseDoc::LoadHouseFile(const std::string& path) {
    if (!readHouseFile(path)) return false;
    SetModifiedFlag(false);
    return true;
}

bool CHouseDoc::OnOpenDocument(const std::string& path) {
    // The flag is taken before the base class call and put back after it, so what that call does
    // to the flag has no effect.
    if (!readHouseFile(path)) return false;
    // Opened unmodified, unless a library path was replaced while reading.
    const bool modified = IsModified();
    dv::CDocument::OnOpenDocument(path);
    SetModifiedFlag(modified);
    return true;
}

bool CHouseDoc::OnSaveDocument(const std::string& path) {
    // Its own file is its to replace, though it is in use.
    const rt::OwnWrite own(GetPathName());
    // Input still pending in the editors has to reach the document before StoreBytes takes its
    // contents.
    ApplyEditorViews();
    if (path.empty()) return false;
    std::vector<std::uint8_t> bytes;
    std::string why;
    try {
        bytes = StoreBytes();
    } catch (const CArchiveException& e) {
        why = e.what();
    }
    // Nothing is written when storing failed. The fallback text matters because the next test
    // recognises a failure by a non-empty reason alone.
    if (why.empty() && !CArchive::SaveBytesToFile(path, bytes, &why) && why.empty()) why = "cannot write the file";
    if (!why.empty()) {
        m_lastError = why;
        host::message_box("Ruvovar: " + path + "\n" + why, "Ruvovar", host::Buttons::Ok, host::Icon::Error);
        return false;
    }
    // The base class is told of the save only once the bytes are written, so a failed save returns
    // without reaching it.
    return dv::CDocument::OnSaveDocument(path);
}

// ---------------------------------------------------------------------------
// Codes embedded before each save

void CHouseDoc::EmbedCodes() {
    // This works by mark and sweep: every embedded code is marked deleted, EmbedCode clears the
    // mark or puts in a fresh copy for each code in use, and the last loop removes what is still
    // marked. If the library file is missing, the library stays empty and codes in use keep the
    // copies the house already has.
    auto library = std::make_unique<CCodeEditDoc>();
    const std::string libPath = CurrentDocSettings().codeLibFile;
    if (!libPath.empty() && rt::file_exists(libPath)) library->LoadFromFile(rt::resolve_path(libPath));
    for (CCodeEditData* c : m_codes.m_codes) c->m_deleted = 1;
    CCodeEditDoc* lib = library.get();
    const bool upgradesOn = m_upgradeData.m_upgradesActive != 0;
    for (int i = 0; i < m_objectList.GetSize(); ++i) {
        CHouseObject* ob = m_objectList.GetAt(i);
        CHouseObject* up = (upgradesOn && ob->m_id != 0) ? m_upgrades.FindUpgradeFor(ob->m_id) : nullptr;
        auto embed = [&](CHouseObject* o) {
            switch (o->m_type) {
                case kTypeWall:
                    if (auto* w = o->GetDataAs<CWallData>()) {
                        EmbedCode(w->m_code, lib, 2);
                        EmbedCode(w->m_lintelCode, lib, 13);
                    }
                    break;
                case kTypeFloorHeader:
                    if (auto* h = o->GetDataAs<CFloorHdrData>()) EmbedCode(h->m_code, lib, 19);
                    break;
                case kTypeWindow:
                    if (auto* w = o->GetDataAs<CWindowData>()) EmbedCode(w->m_code, lib, 3);
                    break;
                case kTypeExposedFloor:
                    if (auto* f = o->GetDataAs<CFloorData>()) EmbedCode(f->m_code, lib, 5);
                    break;
                case kTypeCeiling:
                case kTypeCeilingKind45:
                    // The component's own type serves as the code kind, so a ceiling and its code
                    // must agree on it. SplitCeilingTypes retypes both for that reason.
                    if (auto* c = o->GetDataAs<CCeilingData>()) EmbedCode(c->m_code, lib, o->m_type);
                    break;
                case kTypeFoundation:
                    if (auto* f = o->GetDataAs<CFoundationData>()) {
                        EmbedCode(f->slabCode, lib, 16);
                        EmbedCode(f->floorAboveCode, lib, 18);
                        // The slab and floor-above codes apply to every kind; the wall and lintel
                        // codes depend on it. Kind 3 adds none, and an unknown kind is reported
                        // while the save goes on.
                        switch (f->foundationKind) {
                            case 1:
                            case 4:
                                EmbedCode(f->interiorWallCode, lib, 15);
                                EmbedCode(f->lintelCode, lib, 13);
                                EmbedCode(f->ponyWallCode, lib, 17);
                                break;
                            case 2:
                                EmbedCode(f->ponyWallCode, lib, 17);
                                EmbedCode(f->lintelCode, lib, 13);
                                break;
                            case 3:
                                break;
                            default:
                                host::message_box("INTERNAL ERROR: Improper foundation type set (EmbedCodes).",
                                                  "Ruvovar", host::Buttons::Ok, host::Icon::Error);
                        }
                    }
                    break;
                // These types have no codes to embed and are listed so that the default branch
                // reports only types this switch does not know. A new component type needs a case
                // here.
                case 0: case 4: case 7: case 8: case 9: case 10: case 11: case 12:
                case 20: case 21: case 22: case 23: case 24:
                    break;
                default: {
                    CString t;
                    t.Format("INTERNAL ERROR: Unmatched house object (%d) in EmbedCodes.", o->m_type);
                    host::message_box(t, "Ruvovar", host::Buttons::Ok, host::Icon::Error);
                }
            }
        };
        embed(ob);
        if (!up) continue;
        const int windowType = ob->m_type == kTypeWindow ? -1 : 0;
        // An upgrade's codes are embedded next to those of the original component, and only when
        // an upgrade of that type is found; otherwise they stay marked unless something else uses
        // them.
        if (m_upgrades.HasUpgradeOfType(ob->m_type, windowType)) embed(up);
    }
    // Running backwards keeps the indexes still to be visited valid after an erase. The vector
    // holds plain pointers, so each code is deleted before its slot goes.
    for (int i = m_codes.GetSize() - 1; i >= 0; --i) {
        if (!m_codes.m_codes[static_cast<std::size_t>(i)]->m_deleted) continue;
        delete m_codes.m_codes[static_cast<std::size_t>(i)];
        m_codes.m_codes.erase(m_codes.m_codes.begin() + i);
    }
}

void CHouseDoc::EmbedCode(const CString& code, CCodeEditDoc* library, int codeKind) {
    // A reference is a letter and a number: "F12" looks up number 12 of the given kind. Empty text
    // or another first letter refers to no stored code.
    if (code.IsEmpty() || (code[0] != 'D' && code[0] != 'F')) return;
    const int number = std::atoi(code.c_str() + 1);
    CCodeEditData* inLibrary = library ? library->FindCode(number, codeKind) : nullptr;
    const int index = m_codes.FindCodeIndex(number, codeKind);
    if (inLibrary) {
        // A copy is converted, so a library code two components use is
        // converted once for each, never twice.
        auto* copy = new CCodeEditData(*inLibrary);
        if (library->m_units != 0) copy->ConvertUnits(2);
        copy->m_deleted = 0;
        // The library's version wins over the copy in the house and takes over its slot. A code
        // missing from the library keeps the house's copy by losing its mark, and one found in
        // neither place adds nothing.
        if (index >= 0) {
            delete m_codes.m_codes[static_cast<std::size_t>(index)];
            m_codes.m_codes[static_cast<std::size_t>(index)] = copy;
        } else {
            m_codes.Add(copy);
        }
    } else if (index >= 0) {
        m_codes.m_codes[static_cast<std::size_t>(index)]->m_deleted = 0;
    }
}

// ---------------------------------------------------------------------------
// Conversion steps of older files

void CHouseDoc::SplitCeilingTypes() {
    // The components are retyped first, because the last pass hands their new type on to the codes
    // they use.
    for (int i = 0; i < m_objectList.GetSize(); ++i) {
        CHouseObject* ob = m_objectList.GetAt(i);
        if (ob->m_type != kTypeCeiling && ob->m_type != kTypeCeilingKind45) continue;
        if (auto* c = ob->GetDataAs<CCeilingData>())
            ob->m_type = (c->m_ceilingKind == 4 || c->m_ceilingKind == 5) ? kTypeCeilingKind45 : kTypeCeiling;
    }
    for (POSITION p = m_upgrades.GetHeadPosition(); p;) {
        auto* ob = static_cast<CHouseObject*>(m_upgrades.GetNext(p));
        if (ob->m_type != kTypeCeiling) continue;
        auto* c = ob->GetDataAs<CCeilingData>();
        if (!c) continue;
        // Kind 4 clears selection 1 and sets selection 0, and kind 5 just sets 0; both retype the
        // upgrade. Kinds 2 and 3 clear 0 and set 1, and any other kind just sets 1.
        const int t = c->m_ceilingKind;
        if (t == 2 || t == 3) m_upgradeData.SetUpgradeSelected(0, 0);
        if (t == 4) m_upgradeData.SetUpgradeSelected(1, 0);
        if (t == 4 || t == 5) {
            m_upgradeData.SetUpgradeSelected(0, 1);
            ob->m_type = kTypeCeilingKind45;
        } else {
            m_upgradeData.SetUpgradeSelected(1, 1);
        }
    }
    for (int i = 0; i < m_objectList.GetSize(); ++i) {
        CHouseObject* ob = m_objectList.GetAt(i);
        if (ob->m_type != kTypeCeiling && ob->m_type != kTypeCeilingKind45) continue;
        auto* c = ob->GetDataAs<CCeilingData>();
        if (!c || c->m_code.IsEmpty() || (c->m_code[0] != 'F' && c->m_code[0] != 'D')) continue;
        // The code's reference is rebuilt as text, such as "F12", and compared with the
        // component's. Without the new type, EmbedCode would look for the code under a kind it
        // does not have.
        for (CCodeEditData* code : m_codes.m_codes) {
            if (code->m_codeType != kTypeCeiling && code->m_codeType != kTypeCeilingKind45) continue;
            CString ref;
            ref.Format("%s%d", code->m_kind == CCodeEditData::kFavourite ? "F" : "D",
                       static_cast<int>(code->m_codeNumber));
            if (ref != c->m_code) continue;
            code->m_codeType = ob->m_type;
            break;
        }
    }
}

// The mapping must be applied once only: an old 3 becomes 8, and a second pass would turn that 8
// into 6. The version test in Serialize sees to that. Negative values and those above 15 become 0.
int CHouseDoc::RenumberedHouseCode(int old) {
    if (old >= 0 && old <= 2) return old;
    switch (old) {
        case 3: return 8;
        case 4: return 7;
        case 5: return 3;
        case 12: return 9;
        case 13: return 0;
        case 14:
        case 15: return 6;
        default: return (old >= 6 && old <= 11) ? 6 : 0;
    }
}

void CHouseDoc::RenumberHouseCode() {
    if (CHouseData* h = GetHouseData()) h->m_code23 = static_cast<std::int16_t>(RenumberedHouseCode(h->m_code23));
}

void CHouseDoc::CopyFoundationSizesToRooms() {
    for (int i = 0; i < m_objectList.GetSize(); ++i) {
        CHouseObject* ob = m_objectList.GetAt(i);
        if (ob->IsDeleted() || ob->m_type != kTypeRoom) continue;
        auto* r = ob->GetDataAs<CRoomData>();
        // Rooms with their own entered length keep it, and a room without a live foundation is
        // left as it is.
        if (!r || r->m_lengthEntered != 0) continue;
        CFoundationData* f = liveFoundation(r->m_foundationId);
        if (!f) continue;
        // Kind 4 takes its two sizes from the walkout lengths, the other kinds from the floor's
        // length and width.
        if (f->foundationKind == 4) {
            r->m_lengthOrPerimeter = f->walkoutLength1;
            r->m_widthOrArea = f->walkoutLength2;
        } else {
            r->m_lengthOrPerimeter = f->floorLength;
            r->m_widthOrArea = f->floorWidth;
        }
    }
}
