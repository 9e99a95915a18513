/*
 * Reads and changes the code library file and passes its user-defined codes to the calculation
 * core. Each operation loads the file afresh into a local CCodeEditDoc and, if it changes
 * something, writes the whole document back; between calls only the hooks in settings() remain.
 * Records are addressed by keys, "F<n>" for favourites and "D<n>" for user-defined codes. The
 * transfer functions look up a "D" key, copy its record into the core's first slot and return the
 * text under which the core holds it. Copying a house's codes into the library gives them new
 * numbers, so the references in the house are changed along with them.
 */
#include "rt/std_common.h"

#include "libraries/code_services.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "controls/doc_manager.h"
#include "controls/application.h"
#include "bridge/core_bridge.h"
#include "docview/app.h"
#include "docview/resources.h"
#include "records/code_doc.h"
#include "records/code_records.h"
#include "model/envelope_data.h"
#include "model/foundation_data.h"
#include "model/house_object.h"
#include "model/house_object_list.h"
#include "model/opening_data.h"
#include "qor/blocks/all.h"
#include "rt/files.h"
#include "rt/host.h"
#include "rt/paths.h"
#include "records/upgrade_data.h"

using namespace qor;

namespace codelib {
namespace {

// The default hooks ask for the application object at each call and not when they are made, so
// they may be set up before it exists. Without one, the path is empty and nothing counts as open.
CodeLibrarySettings app_settings() {
    CodeLibrarySettings s;
    s.libraryPath = [] {
        app::CApplication* a = app::application();
        // The native name of the stored preference: the open-window checks
        // compare it with the documents' own names.
        return a ? rt::resolve_path(a->m_strCodeLibFile) : std::string();
    };
    s.setLibraryPath = [](const std::string& p) {
        if (app::CApplication* a = app::application()) a->m_strCodeLibFile = p;
    };
    s.isOpenInEditor = [](const std::string& p) {
        app::CApplication* a = app::application();
        if (!a || !a->m_pCodeLibDocTemplate) return false;
        for (auto& d : a->m_pCodeLibDocTemplate->GetDocuments())
            if (!p.empty() && d->GetPathName() == p) return true;
        return false;
    };
    s.isAnyDocumentOpen = [](const std::string& p) {
        app::CApplication* a = app::application();
        return a && !p.empty() && a->IsDocumentOpen(p);
    };
    return s;
}

CodeLibrarySettings& settings() {
    static CodeLibrarySettings s = app_settings();
    return s;
}

void message(unsigned id) { host::message_box(CodeLibText(id), "Ruvovar", host::Buttons::Ok, host::Icon::Warning); }

// The library file read into a windowless document, metric, live records
// only.  False (message 2868) when it cannot be read.
bool read_library(CCodeEditDoc& doc, const std::string& path) {
    std::string bytes, why;
    if (!rt::read_regular_file(rt::resolve_path(path), 64u << 20, bytes, &why)) {
        message(2868);
        return false;
    }
    std::string error;
    if (!doc.LoadBytes(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), &error)) {
        host::message_box(CodeLibText(2868) + "\n" + error, "Ruvovar", host::Buttons::Ok, host::Icon::Warning);
        return false;
    }
    return true;
}

// Writes the document over the library file through a temporary file.
bool write_library(CCodeEditDoc& doc, const std::string& path) {
    // The library in force, changed on purpose: its own write.
    const rt::OwnWrite own(rt::resolve_path(path));
    // The document is turned into bytes before the file is touched, and own stays in scope until
    // the write has ended.
    const std::vector<std::uint8_t> bytes = doc.StoreBytes();
    if (!rt::write_file_atomic(rt::resolve_path(path),
                               std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()))) {
        message(2868);
        return false;
    }
    return true;
}

// Serves the three list functions, which differ only in kind and format. No library path gives an
// empty list, and so does an unreadable file, after the message from read_library. The type must
// match exactly: records of type 14 do not appear under type 1.
template <class F>
std::vector<CString> list_of(int codeType, int kind, F format) {
    std::vector<CString> out;
    const std::string path = CodeLibraryPath();
    if (path.empty()) return out;
    CCodeEditDoc doc;
    if (!read_library(doc, path)) return out;
    for (int i = 0; i < doc.m_codes.GetSize(); ++i) {
        const CCodeEditData& c = *doc.m_codes.GetAt(i);
        if (c.m_deleted || c.m_codeType != codeType || c.m_kind != kind) continue;
        out.push_back(CString(format(c)));
    }
    return out;
}

std::string fmt_int(const char* f, int n) {
    char b[32];
    std::snprintf(b, sizeof b, f, n);
    return b;
}

// "D<n>" with a decimal number only; -1 otherwise.
int key_number(const CString& key, char letter) {
    if (key.size() < 2 || key[0] != letter) return -1;
    for (std::size_t i = 1; i < key.size(); ++i)
        if (key[i] < '0' || key[i] > '9') return -1;
    // At most six digits follow the letter, which atoi can hold in an int. With letter F, "F12"
    // gives 12, while "F", "F1x" and "D12" give -1.
    if (key.size() > 7) return -1;
    return std::atoi(key.c_str() + 1);
}

std::int16_t i16(int v) { return static_cast<std::int16_t>(v); }

// The record's layers into the core's first slots; the code text back.
CString send_record(const CCodeEditData& rec, int codeType) {
    // The core knows the code by prefix and name together: a type 2 record named "Code7" gives
    // "11Code7".
    const CString text = CodePrefix(codeType) + rec.m_name;
    if (codeType == 3) {
        // A record without layers sends nothing to the core, but its text is still returned. The
        // same holds for type 13 below.
        if (rec.m_layers.GetSize() == 0) return text;
        const CCodeLayer& l = *rec.m_layers.GetAt(0);
        // Each transfer uses slot 1 and sets the count to 1, so it replaces the code of this kind
        // that was sent before.
        CALDAT.NUMUSRWCD = 1;
        CALDATC.USRWCD(1) = std::string_view(text);
        RAWCHR.UWCDES(1) = std::string_view(rec.m_description);
        CALDAT.UWCINT(1) = l.m_windowChoice;
        CALDAT.UWCVAL(1, 1) = l.m_res1;
        CALDAT.UWCVAL(2, 1) = l.m_res2;
        CALDAT.UWCVAL(3, 1) = l.m_res3;
        CALDAT.UWCVAL(4, 1) = l.m_len5;
        CALDAT.UWCVAL(5, 1) = l.m_plain;
        return text;
    }
    if (codeType == 13) {
        if (rec.m_layers.GetSize() == 0) return text;
        const CCodeLayer& l = *rec.m_layers.GetAt(0);
        CODAT1.LNTCNT = 1;
        // The first (at most) eight characters only; the rest of the field
        // keeps what it held.
        auto& id = CODAT2.LCODID(1, 1);
        const std::string t8 = text.substr(0, 8);
        std::string cur(id.view());
        cur.replace(0, t8.size(), t8);
        id = std::string_view(cur);
        CODAT2.LINTELNAME(1) = std::string_view(text).substr(0, 3);
        CODAT2.LCODID(2, 1) = std::string_view(l.m_key1);
        CODAT2.LCODID(3, 1) = std::string_view(l.m_key2);
        CODAT2.LCODSTR(1) = std::string_view(rec.m_description);
        CODAT1.LNTTYP(1, 1) = i16(std::atoi(l.m_cat1.c_str()));
        CODAT1.LNTTYP(2, 1) = i16(std::atoi(l.m_cat2.c_str()));
        CODAT1.LCODREL(1, 1) = l.m_res1;
        CODAT1.LCODREL(2, 1) = l.m_thickness;
        CODAT1.LCODREL(3, 1) = l.m_res2;
        return text;
    }
    // The core holds ten layers a code.
    const int layers = std::min(rec.m_layers.GetSize(), 10);
    // Layers after the tenth are not sent, and the count given to the core is the reduced one.
    CODAT1.NUMLAY(1) = i16(layers);
    CODAT2.USTRCD(1) = std::string_view(text);
    CODAT2.UCODSTR(1) = std::string_view(rec.m_description);
    CODAT2.CODENAME(1) = std::string_view(rec.m_description);
    for (int j = 1; j <= layers; ++j) {
        const CCodeLayer& l = *rec.m_layers.GetAt(j - 1);
        CODAT1.UCODINT(1, j, 1) = i16(l.GetCoreLayerType());
        CODAT1.UCODINT(1, j, 2) = l.m_choice3;
        // The third value has two sources: layer type 3 supplies m_choice6, the others m_choice4.
        CODAT1.UCODINT(1, j, 3) = l.m_layerType == 3 ? l.m_choice6 : l.m_choice4;
        CODAT1.UCODINT(1, j, 4) = l.m_choice2;
        // The three list choices are raised by one on their way to the core: a stored 0 is passed
        // as 1.
        CODAT1.UCODINT(1, j, 5) = i16(l.m_list1 + 1);
        CODAT1.UCODINT(1, j, 6) = i16(l.m_list3 + 1);
        CODAT1.UCODINT(1, j, 7) = i16(l.m_list2 + 1);
        CODAT1.UCODINT(1, j, 8) = l.m_option == 0 ? 2 : 1;
        // The order in this array decides which value reaches which place in the core: m_res1 goes
        // to index 1, m_thickness to 2 and m_len7 to 9. Moving an entry would silently swap
        // quantities.
        const float r[9] = {l.m_res1, l.m_thickness, l.m_len1, l.m_len2, l.m_res2, l.m_len3, l.m_len4, l.m_len6,
                            l.m_len7};
        for (int k = 1; k <= 9; ++k) CODAT1.UCODREL(1, j, k) = r[k - 1];
        CODAT2.UCODID(1, j, 1) = std::string_view(l.GetMaterialCode());
        CODAT2.UCODID(1, j, 2) = std::string_view(l.GetSecondMaterialCode());
    }
    CODAT1.UCODCNT = 1;
    return text;
}

// Compares the key as text, so "D07" does not find record 7. Favourites and deleted records are
// passed over. The result points into codes and must not be used after that array is gone.
const CCodeEditData* find_user_code(const CCodeEditDataArray& codes, const CString& key, int codeType) {
    for (int i = 0; i < codes.GetSize(); ++i) {
        const CCodeEditData& c = *codes.GetAt(i);
        if (c.m_deleted || c.m_codeType != codeType || c.m_kind != CCodeEditData::kUserDefined) continue;
        if (CString(fmt_int("D%d", c.m_codeNumber)) == key) return &c;
    }
    return nullptr;
}

}  // namespace

// Hooks left empty are filled with the defaults, so a caller may replace just one of them and the
// others still work on the application.
void set_code_library_settings(CodeLibrarySettings s) {
    CodeLibrarySettings d = app_settings();
    if (!s.libraryPath) s.libraryPath = d.libraryPath;
    if (!s.setLibraryPath) s.setLibraryPath = d.setLibraryPath;
    if (!s.isOpenInEditor) s.isOpenInEditor = d.isOpenInEditor;
    if (!s.isAnyDocumentOpen) s.isAnyDocumentOpen = d.isAnyDocumentOpen;
    settings() = std::move(s);
}
void reset_code_library_settings() { settings() = app_settings(); }
std::string CodeLibraryPath() { return settings().libraryPath ? settings().libraryPath() : std::string(); }

// The string resources are asked first; LibString answers only for an id that they do not have.
CString CodeLibText(unsigned id) {
    bool found = false;
    std::string t = dv::load_string(id, &found);
    if (found) return CString(t);
    return LibString(id);
}

// For the types with a prefix in the selector, the first character here is that same prefix,
// followed by a 1: type 5 has "3" there and "31" here. Types without a case, such as 18, get an
// empty prefix, so their text is the bare name.
CString CodePrefix(int codeType) {
    switch (codeType) {
        case 1: case 14: return "21";
        case 2: case 15: case 17: case 19: return "11";
        case 3: return "0";
        case 5: return "31";
        case 13: return "L";
        case 16: return "41";
        default: return CString();
    }
}

std::vector<CString> GetFavouriteCodes(int codeType) {
    return list_of(codeType, CCodeEditData::kFavourite,
                   [](const CCodeEditData& c) { return c.m_name + fmt_int(";F%d", c.m_codeNumber); });
}

std::vector<CString> GetLibraryCodes(int codeType) {
    return list_of(codeType, CCodeEditData::kUserDefined,
                   [](const CCodeEditData& c) { return c.m_name + fmt_int(";D%d", c.m_codeNumber); });
}

// Here the key comes first, as in "F3;1203000000", unlike in the two lists above, so that
// GetFavouriteCodeName can split at the first semicolon.
std::vector<CString> GetFavouriteKeyList(int codeType) {
    return list_of(codeType, CCodeEditData::kFavourite,
                   [](const CCodeEditData& c) { return fmt_int("F%d;", c.m_codeNumber) + c.m_standardCode; });
}

// Returns the standard code that the favourite stands for, not the name it was given. The result
// is empty when no favourite of this type has the key.
CString GetFavouriteCodeName(int codeType, const CString& key) {
    CString result;
    for (const CString& e : GetFavouriteKeyList(codeType)) {
        const std::size_t semi = e.find(';');
        if (semi != std::string::npos && e.substr(0, semi) == key) result = CString(e.substr(semi + 1));
    }
    return result;
}

// An empty key adds a new favourite; an "F<n>" key replaces the standard code of that record and
// leaves its name and type alone, whatever is passed for them. The key of the stored record comes
// back, and an empty string tells the caller that nothing was saved.
CString AppendCodeToLibrary(const CString& name, const CString& standardCode, int codeType, const CString& key) {
    const std::string path = CodeLibraryPath();
    if (path.empty()) return CString();
    // A library window holds the file: its save would undo this change, and
    // this change would be lost on its save.
    if (settings().isOpenInEditor && settings().isOpenInEditor(path)) {
        message(106);
        return CString();
    }
    CCodeEditDoc doc;
    if (!read_library(doc, path)) return CString();
    if (key.empty()) {
        // Names must be unique in the library, so a name already taken is refused with a message
        // before a number is used up.
        if (!doc.m_codes.IsNameUnique(name, 0)) {
            message(2793);
            return CString();
        }
        auto* rec = new CCodeEditData(doc.m_nextCode);
        doc.m_nextCode = i16(doc.m_nextCode + 1);
        rec->m_kind = CCodeEditData::kFavourite;
        rec->m_codeType = codeType;
        rec->m_name = name;
        rec->m_description = "Your comment here";
        rec->m_standardCode = standardCode;
        const CString newKey = rec->GetKey();
        doc.m_codes.Add(rec);
        // The new record exists only in the local document until the write succeeds, so a failed
        // write must not hand out its key.
        return write_library(doc, path) ? newKey : CString();
    }
    const int number = key_number(key, 'F');
    if (number < 0) return CString();
    for (int i = 0; i < doc.m_codes.GetSize(); ++i) {
        CCodeEditData& c = *doc.m_codes.GetAt(i);
        // Favourites and copied user-defined codes draw their numbers from the one counter
        // m_nextCode, so the number is compared without the kind.
        if (c.m_codeNumber != number) continue;
        c.m_standardCode = standardCode;
        return write_library(doc, path) ? key : CString();
    }
    return CString();
}

// A key that matches no live user-defined code of this type comes back unchanged, so a caller may
// also pass in a standard code.
CString TransferCodeListToCore(const CCodeEditDataArray& codes, const CString& key, int codeType) {
    const CCodeEditData* rec = find_user_code(codes, key, codeType);
    return rec ? send_record(*rec, codeType) : key;
}

CString TransferLibraryCodeToCore(const CString& key, int codeType) {
    const std::string path = CodeLibraryPath();
    if (path.empty()) return key;
    CCodeEditDoc doc;
    if (!read_library(doc, path)) return key;
    return TransferCodeListToCore(doc.m_codes, key, codeType);
}

CString TransferHouseCodeToCore(IBridgeDocument& house, const CString& key, int codeType) {
    CCodeEditDataArray* codes = house.GetCodeList();
    return codes ? TransferCodeListToCore(*codes, key, codeType) : key;
}

// The library is asked before the house: if both have a "D5" of this type, the library's record
// goes to the core. An unreadable library shows its message and the search goes on in the house.
// Since an unknown key is returned as it came, found is what tells the two outcomes apart.
CString ResolveUserCode(IBridgeDocument* house, const CString& key, int codeType, bool* found) {
    if (found) *found = false;
    const std::string path = CodeLibraryPath();
    if (!path.empty()) {
        CCodeEditDoc doc;
        if (read_library(doc, path) && find_user_code(doc.m_codes, key, codeType)) {
            if (found) *found = true;
            return TransferCodeListToCore(doc.m_codes, key, codeType);
        }
    }
    if (house && house->GetCodeList() && find_user_code(*house->GetCodeList(), key, codeType)) {
        if (found) *found = true;
        return TransferHouseCodeToCore(*house, key, codeType);
    }
    return key;
}

namespace {

// A key does not say which type it belongs to, so the type of the field is compared too: a type 2
// record that was "D3" must not change a window field that also holds "D3".
void fix_code(CString& field, int fieldType, const CCodeEditData& rec, const CString& oldKey, const CString& newKey) {
    if (rec.m_codeType == fieldType && field == oldKey) field = newKey;
}

void fix_object(CHouseObject& ob, const CCodeEditData& rec, const CString& oldKey, const CString& newKey) {
    const int type = ob.m_type;
    CStoredData* d = ob.GetData();
    switch (type) {
        case 1: case 14:
            // The object's own type is passed on, so a record of type 1 leaves an object of type
            // 14 alone although both share this case.
            if (auto* c = dynamic_cast<CCeilingData*>(d)) fix_code(c->m_code, type, rec, oldKey, newKey);
            return;
        case 2:
            if (auto* w = dynamic_cast<CWallData*>(d)) {
                fix_code(w->m_code, 2, rec, oldKey, newKey);
                fix_code(w->m_lintelCode, 13, rec, oldKey, newKey);
            }
            return;
        case 19:
            if (auto* h = dynamic_cast<CFloorHdrData*>(d)) fix_code(h->m_code, 19, rec, oldKey, newKey);
            return;
        case 3:
            if (auto* w = dynamic_cast<CWindowData*>(d)) fix_code(w->m_code, 3, rec, oldKey, newKey);
            return;
        case 5:
            if (auto* f = dynamic_cast<CFloorData*>(d)) fix_code(f->m_code, 5, rec, oldKey, newKey);
            return;
        case 6: {
            auto* f = dynamic_cast<CFoundationData*>(d);
            if (!f) return;
            fix_code(f->floorAboveCode, 16, rec, oldKey, newKey);
            fix_code(f->slabCode, 18, rec, oldKey, newKey);
            // The kind of foundation decides which type of code a field holds: interiorWallCode is
            // of type 15 for kinds 1 and 4, but of type 17 for kind 2. Kind 3 has no more
            // references than the two handled above.
            switch (f->foundationKind) {
                case 1: case 4:
                    fix_code(f->interiorWallCode, 15, rec, oldKey, newKey);
                    fix_code(f->lintelCode, 13, rec, oldKey, newKey);
                    fix_code(f->ponyWallCode, 17, rec, oldKey, newKey);
                    break;
                case 2:
                    fix_code(f->interiorWallCode, 17, rec, oldKey, newKey);
                    fix_code(f->lintelCode, 13, rec, oldKey, newKey);
                    break;
                case 3: break;
                default:
                    host::message_box("INTERNAL ERROR: Improper foundation type set (FixReferenceToCopiedCode).",
                                      "Ruvovar", host::Buttons::Ok, host::Icon::Error);
            }
            return;
        }
        case 13: case 15: case 16: case 17: case 18:
            break;
        default:
            // Other types up to 24 pass in silence, as no reference is handled for them. The five
            // types listed just above and numbers over 24 are not expected as house objects and go
            // on to the error message.
            if (type <= 24) return;
    }
    char b[96];
    std::snprintf(b, sizeof b, "INTERNAL ERROR: Unmatched house object (%d) in FixReferenceToCopiedCode.", type);
    host::message_box(b, "Ruvovar", host::Buttons::Ok, host::Icon::Error);
}

}  // namespace

void FixReferenceToCopiedCode(IBridgeDocument& house, const CCodeEditData& record, int oldNumber,
                              const CString& newKey) {
    // The old key takes its letter from the new one, since the kind of the record stays the same:
    // "D12" with old number 3 gives "D3".
    const CString oldKey = newKey.substr(0, 1) + std::to_string(oldNumber);
    CHouseObjectList& list = house.GetObjectList();
    for (int i = 0; i < list.GetSize(); ++i)
        if (CHouseObject* ob = list.GetAt(i)) fix_object(*ob, record, oldKey, newKey);
    // The upgrade list has house objects of its own, whose references need the same change;
    // entries that are not house objects are skipped by the cast.
    if (CEnergyUpgradeList* up = house.GetUpgradeList()) {
        for (POSITION p = up->GetHeadPosition(); p;)
            if (auto* ob = dynamic_cast<CHouseObject*>(up->GetNext(p))) fix_object(*ob, record, oldKey, newKey);
    }
}

// Gives the house's records new library numbers in place, puts copies into the library and changes
// the references in the house to match. True means that the library was written, even if the user
// declined some of the codes; false leaves the house with its old numbers, names and keys.
bool CopyHouseCodesToLibrary(IBridgeDocument& house, const std::function<void()>& markModified) {
    CCodeEditDataArray* codes = house.GetCodeList();
    const std::string path = CodeLibraryPath();
    if (!codes || path.empty()) return false;
    if (settings().isOpenInEditor && settings().isOpenInEditor(path)) {
        message(106);
        return false;
    }
    CCodeEditDoc lib;
    if (!read_library(lib, path)) return false;

    // Holds what is needed to take a record back if the library cannot be written. The pointers
    // stay good because the house's list itself is not altered meanwhile.
    struct Undo {
        CCodeEditData* rec;
        int oldNumber;
        CString oldName, newKey;
    };
    std::vector<Undo> done;
    for (int i = 0; i < codes->GetSize(); ++i) {
        CCodeEditData& rec = *codes->GetAt(i);
        const int oldNumber = rec.m_codeNumber;
        const CString oldName = rec.m_name;
        rec.m_codeNumber = lib.m_nextCode;
        lib.m_nextCode = i16(lib.m_nextCode + 1);
        // The letter follows the kind of the record: new number 12 gives "F12" for a favourite and
        // "D12" otherwise.
        const CString newKey = CString(fmt_int(rec.m_kind == CCodeEditData::kFavourite ? "F%d" : "D%d", rec.m_codeNumber));
        if (!lib.m_codes.IsNameUnique(rec.m_name, 0)) {
            // The first "Code<n>" free in the library and in the house, from
            // the new number on.
            int n = rec.m_codeNumber;
            CString name;
            // Starting from new number 12, "Code12" is tried first, then "Code13" and so on. The
            // record itself and deleted house records do not block a name.
            for (;; ++n) {
                name = CString(fmt_int("Code%d", n));
                bool freeInHouse = true;
                for (int j = 0; j < codes->GetSize(); ++j)
                    if (j != i && !codes->GetAt(j)->m_deleted && codes->GetAt(j)->m_name == name) freeInHouse = false;
                if (lib.m_codes.IsNameUnique(name, 0) && freeInHouse) break;
            }
            rec.m_name = name;
            const std::string q = FillTexts(CodeLibText(2791), {std::string(oldName), std::string(name)});
            if (host::message_box(q, "Ruvovar", host::Buttons::YesNo, host::Icon::Question) != host::IDYES) {
                // On a No the record keeps its old name and number, does not reach the library,
                // and its references stay as they were. The number drawn from lib.m_nextCode is
                // not given back, so the numbering has a gap.
                rec.m_name = oldName;
                rec.m_codeNumber = i16(oldNumber);
                continue;
            }
        }
        // The library gets a copy of its own, made after number and name are final; the house goes
        // on holding its record.
        lib.m_codes.Add(new CCodeEditData(rec));
        FixReferenceToCopiedCode(house, rec, oldNumber, newKey);
        done.push_back({&rec, oldNumber, oldName, newKey});
    }
    if (!write_library(lib, path)) {
        // Nothing reached the library: the house keeps its old keys.
        for (auto it = done.rbegin(); it != done.rend(); ++it) {
            // The same function undoes the change with the roles swapped: called with new number
            // 12 and key "D3", it turns "D12" back into "D3". The copy is taken before the record
            // is reset.
            CCodeEditData moved(*it->rec);
            const int newNumber = it->rec->m_codeNumber;
            it->rec->m_codeNumber = i16(it->oldNumber);
            it->rec->m_name = it->oldName;
            const CString oldKey = it->newKey.substr(0, 1) + std::to_string(it->oldNumber);
            FixReferenceToCopiedCode(house, moved, newNumber, oldKey);
        }
        return false;
    }
    // If nothing was copied, the house is unchanged and is not marked. Otherwise the caller's
    // function marks it or, without one, the house's own document flag is set.
    if (!done.empty()) {
        if (markModified)
            markModified();
        else if (auto* d = dynamic_cast<dv::CDocument*>(&house))
            d->SetModifiedFlag(true);
    }
    return true;
}

namespace {
// Closes a document's frames and drops it from its template.
void close_document(dv::CDocTemplate& t, dv::CDocument* doc) {
    app::CApplication* a = app::application();
    if (dv::CMDIFrameWnd* main = a ? a->MainWindow() : nullptr) {
        // The frames are collected first, because closing one changes the list of child frames
        // that the loop above runs over.
        std::vector<dv::CMDIChildWnd*> frames;
        for (auto& f : main->GetChildFrames())
            if (f->GetActiveDocument() == doc) frames.push_back(f.get());
        for (dv::CMDIChildWnd* f : frames) {
            // Cleared before the frame closes, so that the document counts as having nothing left
            // to save.
            doc->SetModifiedFlag(false);
            main->CloseChild(f);
        }
    }
    // Closing the frames may already have removed the document, so it is used again only if the
    // template still lists it.
    for (auto& d : t.GetDocuments())
        if (d.get() == doc) {
            doc->OnCloseDocument();
            // The loop must be left right after this, since the removal changes the list it runs
            // over.
            t.RemoveDocument(doc);
            return;
        }
}
}  // namespace

// Creates an empty library beside a chosen house file, makes it the library in force, then opens
// the house and copies its codes into the new file. It stops early if the current library or the
// chosen house is already open.
void OnCreateCodeLibraryFromHouse() {
    app::CApplication* a = app::application();
    if (!a) return;
    const std::string current = CodeLibraryPath();
    if (settings().isAnyDocumentOpen && settings().isAnyDocumentOpen(current)) {
        message(2920);
        return;
    }
    app::CCustomFileDialog dlg(true, "hse", "*.hse", 4, "House Files (*.hse) | *.hse ||");
    if (dlg.DoModal() != host::IDOK) return;
    const std::string housePath = dlg.GetPathName();
    if (settings().isAnyDocumentOpen && settings().isAnyDocumentOpen(housePath)) {
        message(3006);
        return;
    }
    const std::size_t dot = housePath.rfind('.');
    // The library takes the house's path with another extension: "home.hse" gives "home.cod".
    const std::string libPath = (dot == std::string::npos ? housePath : housePath.substr(0, dot)) + ".cod";
    if (settings().setLibraryPath) settings().setLibraryPath(libPath);
    if (!a->m_pCodeLibDocTemplate) return;
    dv::CDocument* created = a->m_pCodeLibDocTemplate->OpenDocumentFile("", a->MainWindow());
    auto* lib = dynamic_cast<CCodeEditDoc*>(created);
    if (!lib) return;
    if (rt::file_exists(libPath) &&
        host::message_box(CodeLibText(2921), "Ruvovar", host::Buttons::YesNo, host::Icon::Question) != host::IDYES) {
        close_document(*a->m_pCodeLibDocTemplate, lib);
        return;
    }
    if (lib->OnSaveDocument(libPath)) {
        // The new library must be closed before the copy below, because CopyHouseCodesToLibrary
        // refuses to work while the file is open in an editor; it reads the saved file again from
        // disk.
        close_document(*a->m_pCodeLibDocTemplate, lib);
    } else {
        host::message_box("Problem saving new Code Library file.", "Ruvovar", host::Buttons::Ok, host::Icon::Warning);
    }
    dv::CDocument* opened = a->OpenDocumentFile(housePath);
    auto* house = dynamic_cast<IBridgeDocument*>(opened);
    if (!house) return;
    // No marking function is passed, so the house document's own modified flag is set. The house
    // stays open with its new keys and is not saved here.
    CopyHouseCodesToLibrary(*house);
}

}  // namespace codelib
