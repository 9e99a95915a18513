// Construction codes for the core: the code library of one house transfer,
// the resolution of a component's code reference and the copy of
// user-defined structure, lintel and window codes into the core's code
// blocks.
#include "rt/std_common.h"

#include <algorithm>

#include "bridge/core_bridge.h"
#include "bridge_util.h"
#include "records/code_doc.h"
#include "records/code_records.h"
#include "qor/blocks/all.h"

using namespace qor;
using bridgeutil::fill;
using bridgeutil::startsWith;

namespace {
// Both the Add methods' failure result and the value ResolveCode tests for, so the two must keep
// using this one text.
const char* const kNotFound = "Not Found";

// An empty result marks a type with no prefix, which AddStructureCode reports. Types 1 and 14
// share "21", while 2, 15, 17 and 19 share "11".
std::string prefixOf(int codeType) {
    switch (codeType) {
        case 1: case 14: return "21";
        case 2: case 19: case 15: case 17: return "11";
        case 5: return "31";
        case 16: return "41";
        default: return std::string();
    }
}

// An exact comparison over a short list: each list stops growing at its core limit.
bool contains(const std::vector<CString>& list, const CString& s) {
    for (const CString& t : list)
        if (t == s) return true;
    return false;
}

std::int16_t i16(int v) { return static_cast<std::int16_t>(v); }
}  // namespace

// Starts a transfer with empty lists and zero counts, so the first code of each kind goes into
// core entry 1. The three text lists and their counts must be reset together, because the lists
// decide whether a code already has an entry.
void CCoreBridge::OpenCodeLibrary() {
    m_structureCodes.clear();
    m_windowCodes.clear();
    m_lintelCodes.clear();
    m_structureCodeCount = m_windowCodeCount = m_lintelCodeCount = 0;
    m_convertedCodes.clear();
    delete m_codeLibrary;
    // A fresh document is made even without a library path; findUserCode then finds nothing in it
    // and falls back to the house's own codes.
    m_codeLibrary = new CCodeEditDoc();
    const std::string path = Host().GetCodeLibraryPath();
    if (!path.empty()) m_codeLibrary->LoadFromFile(path);
}

void CCoreBridge::CloseCodeLibrary() {
    // The list holds pointers to codes of the library deleted next, so it must not outlive it.
    m_convertedCodes.clear();
    delete m_codeLibrary;
    m_codeLibrary = nullptr;
}

// Looks in the library first and in the house's list only when the library has no such number and
// type. The result is a pointer into one of them, not a copy, and is null when neither has it.
CCodeEditData* CCoreBridge::findUserCode(const CString& codeRef, int codeType) {
    // "D" and a decimal number; anything else is not found.
    if (!startsWith(codeRef, 'D')) return nullptr;
    const std::string_view digits = std::string_view(codeRef).substr(1);
    // leadingInt gives 0 for a text without digits, so this check keeps a reference such as "Dx"
    // from being looked up as code 0.
    const std::size_t at = digits.find_first_not_of(" +-");
    if (at == std::string_view::npos || digits[at] < '0' || digits[at] > '9') return nullptr;
    const int number = bridgeutil::leadingInt(digits);
    CCodeEditData* code = m_codeLibrary ? m_codeLibrary->FindCode(number, codeType) : nullptr;
    if (code) {
        // A library held in imperial units: its layers to metric first (in
        // the transfer's copy of the library only).
        if (m_codeLibrary->m_units &&
            std::find(m_convertedCodes.begin(), m_convertedCodes.end(), code) == m_convertedCodes.end()) {
            // Converted once per code and transfer: several components may refer to the same code,
            // and a second conversion would scale its layers again.
            code->ConvertUnits(2);
            m_convertedCodes.push_back(code);
        }
        return code;
    }
    CCodeEditDataArray* houseCodes = m_house ? m_house->GetCodeList() : nullptr;
    return houseCodes ? houseCodes->FindCode(number, codeType) : nullptr;
}

// Returns the text by which the core knows the code, prefix plus name: a code "Wall1" of type 2
// gives "11Wall1". A text already in the list is returned at once and takes no second entry.
CString CCoreBridge::AddStructureCode(const CString& codeRef, int codeType) {
    CCodeEditData* code = findUserCode(codeRef, codeType);
    if (!code) return CString(kNotFound);
    std::string prefix = prefixOf(codeType);
    // An unknown type is reported but not refused: the code still goes to the core, under a "?"
    // prefix.
    if (prefix.empty()) {
        prefix = "?";
        ShowMessage(bridgemsg::kIllegalStructureCase);
    }
    const CString text = prefix + code->m_name;
    if (contains(m_structureCodes, text)) return text;
    // The core holds 32 user codes of at most 10 layers: a further code is
    // refused with a message and nothing is written beyond the arrays.
    if (m_structureCodeCount >= kCoreUserCodes) {
        ShowText(fill(Host().LoadString(bridgemsg::kTooManyUserCodes), {std::string_view(text)}));
        return CString(kNotFound);
    }
    // Listed only after the limit check, so a refused code is never later taken for one the core
    // holds.
    m_structureCodes.push_back(text);
    const int n = m_structureCodeCount + 1;
    int layers = code->m_layers.GetSize();
    // Unlike a code too many, a code with too many layers is still sent: of 12 layers the first 10
    // go, and NUMLAY says 10.
    if (layers > kCoreCodeLayers) {
        ShowText(fill(Host().LoadString(bridgemsg::kTooManyLayers), {std::string_view(text)}));
        layers = kCoreCodeLayers;
    }
    CODAT1.NUMLAY(n) = i16(layers);
    CODAT2.USTRCD(n) = std::string_view(text);
    CODAT2.UCODSTR(n) = std::string_view(code->m_description);
    CODAT2.CODENAME(n) = std::string_view(code->m_description);
    for (int j = 1; j <= layers; ++j) {
        const CCodeLayer& l = *code->m_layers.GetAt(j - 1);
        CODAT1.UCODINT(n, j, 1) = i16(l.GetCoreLayerType());
        CODAT1.UCODINT(n, j, 2) = l.m_choice3;
        // The third integer depends on the kind of layer: type 3 takes its own choice field, the
        // others share another.
        CODAT1.UCODINT(n, j, 3) = l.m_layerType == 3 ? l.m_choice6 : l.m_choice4;
        CODAT1.UCODINT(n, j, 4) = l.m_choice2;
        // The list positions count from 0 in the record and from 1 in the core, so 0 is sent as 1.
        CODAT1.UCODINT(n, j, 5) = i16(l.m_list1 + 1);
        CODAT1.UCODINT(n, j, 6) = i16(l.m_list3 + 1);
        CODAT1.UCODINT(n, j, 7) = i16(l.m_list2 + 1);
        // The core's yes or no: 0 is sent as 2, any other value as 1.
        CODAT1.UCODINT(n, j, 8) = l.m_option == 0 ? 2 : 1;
        // The order here is the core's third subscript, 1 to 9; moving an entry puts a value in
        // another's slot.
        const float r[9] = {l.m_res1, l.m_thickness, l.m_len1, l.m_len2, l.m_res2, l.m_len3, l.m_len4, l.m_len6,
                            l.m_len7};
        for (int k = 1; k <= 9; ++k) CODAT1.UCODREL(n, j, k) = r[k - 1];
        CODAT2.UCODID(n, j, 1) = std::string_view(l.GetMaterialCode());
        CODAT2.UCODID(n, j, 2) = std::string_view(l.GetSecondMaterialCode());
    }
    m_structureCodeCount = i16(n);
    CODAT1.UCODCNT = n;
    return text;
}

// Works as AddStructureCode does, but with a fixed type 13, an "L" before the name and the first
// layer only.
CString CCoreBridge::AddLintelCode(const CString& codeRef) {
    CCodeEditData* code = findUserCode(codeRef, 13);
    if (!code) return CString(kNotFound);
    const CString text = "L" + code->m_name;
    if (contains(m_lintelCodes, text)) return text;
    if (m_lintelCodeCount >= kCoreLintelCodes) {
        ShowText(fill(Host().LoadString(bridgemsg::kTooManyLintels), {std::string_view(text)}));
        return CString(kNotFound);
    }
    // A lintel code without layers has nothing to describe it: not found.
    if (code->m_layers.GetSize() == 0) return CString(kNotFound);
    m_lintelCodes.push_back(text);
    const int n = m_lintelCodeCount + 1;
    CODAT1.LNTCNT = n;
    const CCodeLayer& l = *code->m_layers.GetAt(0);
    CODAT2.LCODID(n, 1) = std::string_view(text);
    CODAT2.LCODID(n, 2) = std::string_view(l.m_key1);
    CODAT2.LCODID(n, 3) = std::string_view(l.m_key2);
    // The short name is the "L" and the first two characters of the code's name, so "LAB12" gives
    // "LAB".
    CODAT2.LINTELNAME(n) = std::string_view(text).substr(0, 3);
    CODAT2.LCODSTR(n) = std::string_view(code->m_description);
    // The categories are texts; their leading number is sent, 0 when there is none.
    CODAT1.LNTTYP(n, 1) = i16(bridgeutil::leadingInt(l.m_cat1));
    CODAT1.LNTTYP(n, 2) = i16(bridgeutil::leadingInt(l.m_cat2));
    CODAT1.LCODREL(n, 1) = l.m_res1;
    CODAT1.LCODREL(n, 2) = l.m_thickness;
    CODAT1.LCODREL(n, 3) = l.m_res2;
    m_lintelCodeCount = i16(n);
    return text;
}

CString CCoreBridge::AddWindowCode(const CString& codeRef, float& solarFactor, float& resistance) {
    CCodeEditData* code = findUserCode(codeRef, 3);
    // A window code without layers has no values for the core: not found.
    if (!code || code->m_layers.GetSize() == 0) return CString(kNotFound);
    const CCodeLayer& l = *code->m_layers.GetAt(0);
    // Set before the duplicate check, so that every window using a code gets its values, not just
    // the first. A code that isn't found leaves both arguments untouched.
    solarFactor = l.m_plain;
    resistance = l.m_res1;
    const CString text = "0" + code->m_name;
    if (contains(m_windowCodes, text)) return text;
    if (m_windowCodeCount >= kCoreWindowCodes) {
        ShowText(fill(Host().LoadString(bridgemsg::kTooManyWindowCodes), {std::string_view(text)}));
        return CString(kNotFound);
    }
    m_windowCodes.push_back(text);
    const int n = m_windowCodeCount + 1;
    CALDAT.NUMUSRWCD = i16(n);
    CALDATC.USRWCD(n) = std::string_view(text);
    RAWCHR.UWCDES(n) = std::string_view(code->m_description);
    CALDAT.UWCINT(n) = l.m_windowChoice;
    // The code number is the second subscript here, unlike the lintel and structure blocks, where
    // it comes first.
    CALDAT.UWCVAL(1, n) = l.m_res1;
    CALDAT.UWCVAL(2, n) = l.m_res2;
    CALDAT.UWCVAL(3, n) = l.m_res3;
    CALDAT.UWCVAL(4, n) = l.m_len5;
    CALDAT.UWCVAL(5, n) = l.m_plain;
    m_windowCodeCount = i16(n);
    return text;
}

// The first letter of the reference decides: "F" is a favourite, "D" a user-defined code that is
// copied into the core, and anything else is passed on as a code text.
CString CCoreBridge::ResolveCode(const CString& ref, const CString& codeName, int codeType, CodeOwner owner) {
    using namespace bridgemsg;
    unsigned favMsg = 0, userMsg = 0;
    bool withName = false;
    // What a component gets when its code can't be resolved: ten zeros, or three for a lintel.
    CString noCode = "0000000000";
    switch (owner) {
        case CodeOwner::Ceiling: favMsg = kCeilingCode; userMsg = kCeilingUserCode; break;
        case CodeOwner::Wall: favMsg = kWallCode; userMsg = kWallUserCode; withName = true; break;
        case CodeOwner::Lintel: favMsg = kLintelCode; userMsg = kLintelUserCode; noCode = "000"; break;
        case CodeOwner::FloorHeader: favMsg = kFloorHeaderCode; userMsg = kFloorHeaderUserCode; break;
        case CodeOwner::FoundationFloorHeader:
            favMsg = kFoundationHeaderCode;
            userMsg = kFoundationHeaderUserCode;
            break;
        case CodeOwner::Floor: favMsg = kFloorCode; userMsg = kFloorUserCode; break;
    }
    auto message = [&](unsigned id) {
        const CString f = Host().LoadString(id);
        ShowText(withName ? fill(f, {std::string_view(ref), std::string_view(codeName)})
                          : fill(f, {std::string_view(ref)}));
    };
    if (startsWith(ref, 'F')) {
        CString text = Host().GetFavouriteCodeName(ref, codeType);
        // The house is asked only when the host has no name for the favourite.
        if (text.empty() && m_house) text = m_house->GetCodeNameFromRef(ref, codeType);
        if (text.empty()) {
            message(favMsg);
            return noCode;
        }
        return text;
    }
    if (startsWith(ref, 'D')) {
        const CString text = owner == CodeOwner::Lintel ? AddLintelCode(ref) : AddStructureCode(ref, codeType);
        // An unresolved user code never reaches the core as "Not Found":
        // after its message the component's no-code text goes instead.
        if (text == kNotFound) {
            message(userMsg);
            return noCode;
        }
        return text;
    }
    // A plain "1" also stands for no code, except for a lintel, where it goes through unchanged.
    if (ref == "1" && owner != CodeOwner::Lintel) return CString("0000000000");
    return ref;
}
