// Foundations into the core's foundation arrays (BSMT96, BSMT96C) and
// their pony walls into element kind 15, with the codes of their parts
// resolved into the texts the core reads; back on an import; and the
// core's configuration numbers and descriptions.
#include "rt/std_common.h"

#include <cstdio>

#include "bridge/core_bridge.h"
#include "bridge_util.h"
#include "model/foundation_data.h"
#include "model/sections.h"
#include "model/units.h"
#include "qor/blocks/all.h"
#include "qor/codes.h"

using namespace qor;
using bridgeutil::live;
using bridgeutil::startsWith;

namespace {

const char* const kNoCode = "0000000000";

bool isFavourite(const CString& code) { return code.size() > 1 && code[0] == 'F'; }
bool isUserCode(const CString& code) { return code.size() > 1 && code[0] == 'D'; }

// The live foundations in list order (their core numbers are positions + 1).
std::vector<CHouseObject*> liveFoundations(CHouseObjectList& list) {
    std::vector<CHouseObject*> out;
    for (int i = 0; i < list.GetSize(); ++i) {
        CHouseObject* c = list.GetAt(i);
        if (live(c) && c->m_type == kTypeFoundation) out.push_back(c);
    }
    return out;
}

// The foundation's measures and resistances in the core's real slots, one
// binding each, read by the transfer to the core and the way back: the slot
// of RFNDATN, the record's member and the foundation kinds (1 basement, 2
// crawl space, 3 slab on grade, 4 walkout) that carry it; kAnyKind for a
// slot every foundation carries. A basement's wall height in slot 1 is the
// wall below its pony wall (both directions adjust it after the binding),
// and the floor's slots follow its entry mode (floorSlots below).
constexpr unsigned kindBit(int kind) { return 1u << kind; }
constexpr unsigned kAnyKind = ~0u;
constexpr unsigned kWalls = kindBit(1) | kindBit(2) | kindBit(3) | kindBit(4);
struct FoundationSlotBinding {
    int slot;
    float CFoundationValues::*member;
    unsigned kinds;
};
constexpr FoundationSlotBinding kFoundationSlots[] = {
    {1, &CFoundationValues::totalWallHeight, kWalls},
    {2, &CFoundationValues::depthBelowGrade, kindBit(1)},
    {2, &CFoundationValues::walkoutHeight1, kindBit(4)},
    {3, &CFoundationValues::walkoutHeight2, kindBit(4)},
    {4, &CFoundationValues::walkoutHeight3, kindBit(4)},
    {5, &CFoundationValues::walkoutHeight4, kindBit(4)},
    {6, &CFoundationValues::openingArea, kWalls},
    {7, &CFoundationValues::thermalBreakRsi, kWalls},
    {8, &CFoundationValues::lengthL1, kindBit(1) | kindBit(2) | kindBit(3)},
    {9, &CFoundationValues::skirtRsi, kindBit(1) | kindBit(2) | kindBit(3)},
    {9, &CFoundationValues::walkoutPonyHeight, kindBit(4)},
    {10, &CFoundationValues::groundParam1, kAnyKind},
    {11, &CFoundationValues::groundParam2, kAnyKind},
    {12, &CFoundationValues::groundParam3, kAnyKind},
    {13, &CFoundationValues::groundParam4, kAnyKind},
    {14, &CFoundationValues::slabRsi, kWalls},
    {15, &CFoundationValues::interiorWallRsi, kindBit(1) | kindBit(2) | kindBit(4)},
    {16, &CFoundationValues::floorAboveRsi, kindBit(1) | kindBit(2) | kindBit(4)},
    {17, &CFoundationValues::partialHeight, kindBit(1) | kindBit(4)},
    {18, &CFoundationValues::walkoutLength1, kindBit(4)},
    {19, &CFoundationValues::exteriorWallRsi, kWalls},
    {28, &CFoundationValues::walkoutLength2, kindBit(4)},
    {29, &CFoundationValues::walkoutLength3, kindBit(4)},
    {30, &CFoundationValues::walkoutLength4, kindBit(4)},
};
bool carries(unsigned kinds, int kind) {
    return kinds == kAnyKind || (kind >= 1 && kind <= 4 && (kinds & kindBit(kind)) != 0);
}
bool carries(const FoundationSlotBinding& b, int kind) { return carries(b.kinds, kind); }

// The foundation's whole numbers in the core's IFNDATN slots, one binding
// each, read by the transfer to the core and the way back: the slot, the
// record's member and what the core adds to it (the plan form is 1 for a
// rectangle, 2 by perimeter and area, where the record keeps 0 and 1).
struct FoundationNumberBinding {
    int slot;
    std::int16_t CFoundationValues::*member;
    std::int32_t CFoundationValues::*wideMember;
    int offset;
};
constexpr FoundationNumberBinding kFoundationNumbers[] = {
    {2, &CFoundationValues::entryMode, nullptr, 0},
    {3, &CFoundationValues::cornerCount, nullptr, 0},
    {5, nullptr, &CFoundationValues::spaceType, 0},
    {8, &CFoundationValues::foundationOption, nullptr, 0},
    {12, &CFoundationValues::floorByPerimeter, nullptr, 1},
};
void numbersToCore(const CFoundationData& r, int n) {
    for (const FoundationNumberBinding& b : kFoundationNumbers)
        BSMT96.IFNDATN(n, b.slot) = (b.member ? r.*b.member : r.*b.wideMember) + b.offset;
}
void numbersFromCore(CFoundationData& r, int n) {
    for (const FoundationNumberBinding& b : kFoundationNumbers) {
        const std::int32_t v = BSMT96.IFNDATN(n, b.slot) - b.offset;
        if (b.member)
            r.*b.member = static_cast<std::int16_t>(v);
        else
            r.*b.wideMember = v;
    }
}

// The exposure given by hand in the core's RSPECEXPOSED slots, one binding
// each as above: a walkout's exposed part and areas, another foundation's
// exposed perimeter.
constexpr FoundationSlotBinding kFoundationExposure[] = {
    {1, &CFoundationValues::exposedWalkoutPart, kindBit(4)},
    {2, &CFoundationValues::exposedAboveGradeArea, kindBit(4)},
    {3, &CFoundationValues::exposedBelowGradeArea, kindBit(4)},
    {4, &CFoundationValues::exposedPonyArea, kindBit(4)},
    {1, &CFoundationValues::exposedPerimeter, kindBit(1) | kindBit(2) | kindBit(3)},
};

// The floor's slots of a foundation other than a walkout: its length and
// width in slots 4 and 18, or its perimeter and area in slots 3 and 5. A
// walkout's floor is its lengths (slots 3 to 5 and 18 carry its heights
// and first length), so a walkout has no floor slots.
struct FloorSlots {
    int length, width;
};
bool floorSlots(const CFoundationData& r, FloorSlots& out) {
    if (r.foundationKind == 4) return false;
    out = r.floorByPerimeter == 0 ? FloorSlots{4, 18} : FloorSlots{3, 5};
    return true;
}

// The foundation's texts the core holds as they stand, one binding each:
// the core's field, the record's member, whether the way back keeps the
// leading blanks (the floor above's label, whose leading blanks the report
// prints where they stand; the others are trimmed) and whether the text
// goes with a pony wall only (the pony wall's label, in the core's element
// of it).
struct FoundationTextBinding {
    rt::TextRef (*field)(int n);
    CString CFoundationValues::*member;
    bool keepLeading;
    bool withPonyWall;
};
const FoundationTextBinding kFoundationTexts[] = {
    {[](int n) { return rt::TextRef(BSMT96C.CFNDID(n, 1)); }, &CFoundationValues::fileName, false, false},
    {[](int n) { return rt::TextRef(BSMT96C.CFNDID(n, 2)); }, &CFoundationValues::description, false, false},
    {[](int n) { return rt::TextRef(BSMT96C.FNDLABEL(n, 2)); }, &CFoundationValues::interiorWallLabel, false, false},
    {[](int n) { return rt::TextRef(BSMT96C.FNDLABEL(n, 3)); }, &CFoundationValues::slabLabel, false, false},
    {[](int n) { return rt::TextRef(BSMT96C.FNDLABEL(n, 4)); }, &CFoundationValues::floorAboveLabel, true, false},
    {[](int n) { return rt::TextRef(RAWCHR.AGNAME(6, 2, n)); }, &CFoundationValues::ponyWallLabel, false, true},
};

// The number of the core's foundation configuration of that name; 0 for
// none.
std::int16_t coreConfigIndex(const CString& name) {
    for (int k = 1; k <= 145; ++k) {
        std::string s = PARMCH.BSMNAM(k).trimmed();
        const std::size_t b = s.find_first_not_of(' ');
        s = b == std::string::npos ? std::string() : s.substr(b);
        if (s == std::string(name)) return static_cast<std::int16_t>(k);
    }
    return 0;
}

// The walkout's option and its pony wall, which the core holds as one
// value (IFNDATN slot 4): one binding each of the core's value and the
// pair it stands for.
struct WalkoutShapeBinding {
    int coreValue;
    std::int16_t option, ponyWall;
};
constexpr WalkoutShapeBinding kWalkoutShapes[] = {{1, 1, 0}, {2, 0, 0}, {3, 1, 1}, {4, 0, 1}};
constexpr int kWalkoutShapeSlot = 4;

// The foundation's fields the core holds in a coding of its own, one
// binding each: what the record's value becomes in the core and what the
// core's value gives back (nullptr: a value the core works out of other
// fields, or one the way back works out of them; the binding says which).
struct FoundationCodedBinding {
    const char* field;
    void (*toCore)(const CFoundationData& r, int n);
    void (*fromCore)(CFoundationData& r, int n, int units);
};
// The core's text of the exterior wall's type: the type's character and
// "0", or "00" for none (a record's 0); back, "00" or blanks are 0.
void exteriorTypeToCore(const CFoundationData& r, int n) {
    if (r.exteriorWallType == 0)
        BSMT96C.CFND2(n, 2) = std::string_view("00");
    else
        BSMT96C.CFND2(n, 2) = std::string(1, static_cast<char>(r.exteriorWallType)) + "0";
}
void exteriorTypeFromCore(CFoundationData& r, int n, int) {
    const std::string ext = BSMT96C.CFND2(n, 2).str();
    r.exteriorWallType = static_cast<std::int16_t>(ext == "00" || ext == "  " ? 0 : ext[0]);
}
// The quick-entry values of the three insulation groups (three whole
// numbers, then four resistances) in the core's quick-entry slots; the
// core's own quick-entry builder writes them, the transfer to the core
// sends none.
struct QuickEntryGroup {
    int ints, rsi;
};
constexpr QuickEntryGroup kQuickEntryGroups[3] = {{198, 202}, {206, 210}, {190, 194}};
void quickEntryFromCore(CFoundationData& r, int, int) {
    for (int g = 0; g < 3; ++g) {
        for (int k = 0; k < 3; ++k)
            r.quickEntryInts[g][k] = static_cast<std::int32_t>(QEM001.QEMREL(kQuickEntryGroups[g].ints + k));
        for (int k = 0; k < 4; ++k) r.quickEntryRsi[g][k] = QEM001.QEMREL(kQuickEntryGroups[g].rsi + k);
    }
}
// The opening choice is the core's opening area (slot 6, bound above) read
// as one of the editor's standard openings, in square metres; any other
// area is choice 4, an area of its own.
struct OpeningChoiceBinding {
    std::int16_t choice;
    float metricArea;
};
constexpr OpeningChoiceBinding kOpeningChoices[] = {{1, 1.56f}, {2, 0.0f}, {3, 8.64f}};
constexpr std::int16_t kOpeningOfItsOwn = 4;
void openingChoiceFromCore(CFoundationData& r, int, int units) {
    float a = r.openingArea;
    if (units != 0) a = a * UnitFactor(4, 2);
    r.openingChoice = kOpeningOfItsOwn;
    for (const OpeningChoiceBinding& b : kOpeningChoices)
        if (a == b.metricArea) {
            r.openingChoice = b.choice;
            break;
        }
}
const FoundationCodedBinding kFoundationCoded[] = {
    // The configuration: the core's number (IFNDATN slot 11) of the
    // configuration named "CODE_SUBTYPE" (0 for a name the core lacks);
    // back, the code and subtype of that number's name.
    {"configuration",
     [](const CFoundationData& r, int n) {
         char cfg[64];
         std::snprintf(cfg, sizeof cfg, "%s_%d", std::string(r.configCode).substr(0, 40).c_str(),
                       int(r.configSubtype));
         BSMT96.IFNDATN(n, 11) = coreConfigIndex(CString(cfg));
     },
     [](CFoundationData& r, int n, int) {
         const FoundationConfig cfg = FindFoundationConfig(BSMT96.IFNDATN(n, 11));
         r.configCode = cfg.code;
         r.configSubtype = static_cast<std::int16_t>(cfg.subtype);
     }},
    // A walkout's option and pony wall (a foundation of another kind
    // leaves the slot as it is, and its option as it is on the way back).
    {"walkout option and pony wall",
     [](const CFoundationData& r, int n) {
         if (r.foundationKind != 4) return;
         const std::int16_t option = r.walkoutOption ? 1 : 0, pony = r.hasPonyWall ? 1 : 0;
         for (const WalkoutShapeBinding& b : kWalkoutShapes)
             if (b.option == option && b.ponyWall == pony) BSMT96.IFNDATN(n, kWalkoutShapeSlot) = b.coreValue;
     },
     [](CFoundationData& r, int n, int) {
         if (r.foundationKind != 4) return;
         for (const WalkoutShapeBinding& b : kWalkoutShapes)
             if (b.coreValue == BSMT96.IFNDATN(n, kWalkoutShapeSlot)) r.walkoutOption = b.option, r.hasPonyWall = b.ponyWall;
     }},
    {"exterior wall type", exteriorTypeToCore, exteriorTypeFromCore},
    // The description's first two letters, which the core reads as its
    // short form; the way back keeps the whole description (a text above).
    {"short description",
     [](const CFoundationData& r, int n) { BSMT96C.CFND2(n, 1) = std::string_view(r.description).substr(0, 2); },
     nullptr},
    {"quick-entry values", nullptr, quickEntryFromCore},
    {"opening choice", nullptr, openingChoiceFromCore},
};

// The presence marks of the foundation kinds the core keeps (RAWCHR
// BSMINS): a crawl space marks 1, a slab on grade 2, a basement or a
// walkout 3.  The core derives them again when it reads a house data file.
struct PresenceMarkBinding {
    int kind, mark;
};
constexpr PresenceMarkBinding kPresenceMarks[] = {{2, 1}, {3, 2}, {1, 3}, {4, 3}};

// The pony wall in the core's element of kind 15 (numbered by its
// foundation): its height and resistance, one binding each with the
// foundation kinds whose record carries it. A pony wall of another kind
// sends a height of 0 (a walkout's pony wall is its slot 9 above, a crawl
// space or slab has none of its own).
struct PonyWallBinding {
    float CFoundationValues::*member;
    float& (*slot)(int n);
    unsigned kinds;
};
const PonyWallBinding kPonyWallSlots[] = {
    {&CFoundationValues::ponyWallHeight, [](int n) -> float& { return RAWDAT.WCFREL(15, 1, n); }, kindBit(1)},
    {&CFoundationValues::ponyWallRsi, [](int n) -> float& { return CALDAT.ELRVAL(15, n); }, kAnyKind},
};

// How a part's code reference becomes the core's text, one policy each
// (the way back, which turns the core's text into a code of the house's
// list, is the document's import).  Every policy gives a favourite (F...)
// the code text of the application's favourites or the house's code list,
// and reports one neither knows.
enum class CodePolicy {
    // The lintel: a user code (D...) is the core's lintel code of it, "N/A"
    // when the library lacks it; the label goes with it, marked "L" for a
    // favourite and the code's own text for a user code.
    kLintel,
    // The slab: a user code is sent as it stands; "1" is no insulation
    // ("00000") and another single digit d the slab code "00d00".
    kSlab,
    // The interior wall and the floor above: a user code is the core's
    // structure code of it; "0", "1" and a user code the library lacks
    // are no insulation.
    kStructure,
    // The pony wall: as a structure, but a favourite neither knows whose
    // pony wall has a resistance of its own is carried by that resistance
    // from now on (its code becomes "1").
    kPonyWall,
};
struct FoundationCodeBinding {
    const char* part;  // for the message of a favourite neither knows
    CString CFoundationValues::*code;
    int codeType;      // of the favourites and user codes; 0: the interior wall's, by kind
    CodePolicy policy;
    void (*store)(int n, std::string_view text);
    std::string (*load)(int n);  // the core's text back
};
const FoundationCodeBinding kFoundationCodes[] = {
    {"lintel", &CFoundationValues::lintelCode, 13, CodePolicy::kLintel,
     [](int n, std::string_view text) { BSMT96C.CFND3(n) = text; }, [](int n) { return BSMT96C.CFND3(n).str(); }},
    {"slab", &CFoundationValues::slabCode, 18, CodePolicy::kSlab,
     [](int n, std::string_view text) { BSMT96C.CFND5(n) = text; }, [](int n) { return BSMT96C.CFND5(n).str(); }},
    // The interior wall goes in its long form and, cut to seven letters,
    // its short form; back, the long form, or the short form without it.
    {"interior wall", &CFoundationValues::interiorWallCode, 0, CodePolicy::kStructure,
     [](int n, std::string_view text) {
         BSMT96C.CFND7(n) = text.substr(0, 7);
         BSMT96C.CFND10(n, 1) = text;
     },
     [](int n) { return BSMT96C.CFND10(n, 1).is_blank() ? BSMT96C.CFND7(n).str() : BSMT96C.CFND10(n, 1).str(); }},
    {"floor above", &CFoundationValues::floorAboveCode, 16, CodePolicy::kStructure,
     [](int n, std::string_view text) { BSMT96C.CFND10(n, 2) = text; }, [](int n) { return BSMT96C.CFND10(n, 2).str(); }},
    {"pony wall", &CFoundationValues::ponyWallCode, 17, CodePolicy::kPonyWall,
     [](int n, std::string_view text) { RAWCHR.WCFCOD(15, n) = text; }, [](int n) { return RAWCHR.WCFCOD(15, n).str(); }},
};
// A code's type of the favourites and user codes for the record's kind.
int codeTypeOf(const FoundationCodeBinding& b, int foundationKind) {
    return b.codeType != 0 ? b.codeType : foundationKind == 1 || foundationKind == 4 ? 15 : 17;
}
std::string withoutBlanks(std::string s) {
    s.erase(s.find_last_not_of(' ') + 1);
    s.erase(0, s.find_first_not_of(' '));
    return s;
}
bool onlyZeros(const std::string& s) { return s.find_first_not_of('0') == std::string::npos; }

}  // namespace

// A favourite's code text: the application's favourites, then the house's
// code list; empty when neither knows it.
CString CCoreBridge::favouriteName(const CString& code, int codeType) {
    CString name = Host().GetFavouriteCodeName(code, codeType);
    if (name.empty() && m_house) name = m_house->GetCodeNameFromRef(code, codeType);
    return name;
}

std::int16_t CCoreBridge::FindCoreConfigIndex(const CString& name) { return coreConfigIndex(name); }

CString CCoreBridge::DescribeFoundationConfig(const CString& name) {
    const rt::int32 n = FindCoreConfigIndex(name);
    rt::int32 count = 0, status = 0;
    ConfigLines lines;
    for (int i = 1; i <= 9; ++i) lines(i).blank();
    BSMCFG(n, count, lines, status);
    std::string out;
    for (int i = 2; i <= count && i <= 9; ++i) {
        out += lines(i).str();
        out += "\r\n";
    }
    return CString(out);
}

void FoundationTextsToCore(const CFoundationData& r, int n) {
    for (const FoundationTextBinding& b : kFoundationTexts)
        if (!b.withPonyWall || r.hasPonyWall) b.field(n) = std::string_view(r.*b.member);
}

void FoundationTextsFromCore(CFoundationData& r, int n) {
    for (const FoundationTextBinding& b : kFoundationTexts) {
        std::string text(b.field(n).view());
        text.erase(text.find_last_not_of(' ') + 1);
        if (!b.keepLeading) text.erase(0, text.find_first_not_of(' '));
        r.*b.member = CString(text);
    }
}

void FoundationExteriorTypeFromCore(CFoundationData& r, int n) { exteriorTypeFromCore(r, n, 0); }

void FoundationCodesFromCore(CFoundationData& r, int n,
                             const std::function<CString(const std::string& text, int codeType)>& structureCode) {
    for (const FoundationCodeBinding& b : kFoundationCodes) {
        const std::string text = withoutBlanks(b.load(n));
        CString& code = r.*b.code;
        switch (b.policy) {
            case CodePolicy::kLintel: code = text.empty() ? CString("N/A") : CString(text); break;
            case CodePolicy::kSlab: code = onlyZeros(text) ? CString("1") : CString(text); break;
            case CodePolicy::kStructure:
            case CodePolicy::kPonyWall: code = structureCode(text, codeTypeOf(b, r.foundationKind)); break;
        }
    }
    r.lintelLabel = CString(withoutBlanks(BSMT96C.FNDLABEL(n, 5).str()));
}

void CCoreBridge::TransferFoundations(IBridgeDocument& doc) {
    CHouseObjectList& list = doc.GetObjectList();
    const std::vector<CHouseObject*> fnds = liveFoundations(list);
    const int count = static_cast<int>(fnds.size());
    // The presence marks of the foundation kinds and the basement flag the
    // core derives from them when it reads a house data file.
    for (int k = 1; k <= 3; ++k) RAWCHR.BSMINS(k).blank();
    for (CHouseObject* own : fnds) {
        const CFoundationData* r = own->GetDataAs<CFoundationData>();
        if (!r) continue;
        for (const PresenceMarkBinding& b : kPresenceMarks)
            if (b.kind == r->foundationKind) RAWCHR.BSMINS(b.mark) = "I";
    }
    CALDAT.HtdBsm = !RAWCHR.BSMINS(3).is_blank() || !RAWCHR.BSMINS(4).is_blank() ? 1 : 0;
    // A part's code reference as the core's text by its binding's policy,
    // and the lintel's label that goes with it.
    auto resolve = [&](const FoundationCodeBinding& b, CFoundationData& r, CString& lintelLabel) -> CString {
        const CString& code = r.*b.code;
        const int type = codeTypeOf(b, r.foundationKind);
        if (isFavourite(code)) {
            const CString name = favouriteName(code, type);
            if (b.policy == CodePolicy::kLintel) lintelLabel = "L" + std::string(r.lintelLabel);
            if (!name.empty()) return name;
            if (b.policy == CodePolicy::kPonyWall && r.ponyWallRsi > 0) {
                // Carried by its own RSI from now on.
                r.ponyWallCode = "1";
                doc.MarkModified();
                return CString(kNoCode);
            }
            if (b.policy == CodePolicy::kPonyWall)
                ShowText(bridgeutil::fill("INTERNAL ERROR: Can't find foundation pony wall code (%s:%s)",
                                          {code, r.ponyWallLabel}));
            else
                ShowText(bridgeutil::fill(
                    CString(std::string("INTERNAL ERROR: Can't find foundation ") + b.part + " code (%s)"), {code}));
            return name;
        }
        switch (b.policy) {
            case CodePolicy::kLintel:
                if (isUserCode(code)) {
                    CString name = AddLintelCode(code);
                    if (name == "Not Found") name = "N/A";
                    lintelLabel = name;
                    return name;
                }
                lintelLabel = r.lintelLabel;
                return code;
            case CodePolicy::kSlab:
                if (code.size() != 1) return code;
                return code == "1" ? CString("00000") : CString("00" + std::string(code) + "00");
            case CodePolicy::kStructure:
            case CodePolicy::kPonyWall:
                if (isUserCode(code)) {
                    const CString name = AddStructureCode(code, type);
                    return name == "Not Found" ? CString(kNoCode) : name;
                }
                if (code == "1" || (b.policy == CodePolicy::kStructure && code == "0")) return CString(kNoCode);
                return code;
        }
        return code;
    };
    for (int idx = 0; idx < count; ++idx) {
        const int n = idx + 1;
        if (n > kCoreFoundations) {
            // The check refuses more; a transfer without the check stops.
            limitReached(idx, kCoreFoundations, bridgemsg::kTooManyFoundations);
            break;
        }
        CHouseObject* own = fnds[std::size_t(idx)];
        CHouseObject* c = substitute(doc, own, {3}, {kTypeFoundation});
        CFoundationData* r = c->GetDataAs<CFoundationData>();
        if (!r) continue;
        if (const int type = CoreFoundationType(r->foundationKind, r->crawlSpaceKind)) BSMT96.IFNDATN(n, 1) = type;
        numbersToCore(*r, n);
        const int kind = r->foundationKind;
        auto& R = BSMT96;
        if (FloorSlots floor; floorSlots(*r, floor)) {
            R.RFNDATN(n, floor.length) = r->floorLength;
            R.RFNDATN(n, floor.width) = r->floorWidth;
            // The core reads the floor's perimeter and area in both modes: a
            // rectangle sends them too.
            if (r->floorByPerimeter == 0) {
                R.RFNDATN(n, 3) = 2.0f * (r->floorLength + r->floorWidth);
                R.RFNDATN(n, 5) = r->floorLength * r->floorWidth;
            }
        }
        for (const FoundationSlotBinding& b : kFoundationSlots)
            if (carries(b, kind)) R.RFNDATN(n, b.slot) = r->*b.member;
        for (const FoundationCodedBinding& b : kFoundationCoded)
            if (b.toCore) b.toCore(*r, n);
        FoundationTextsToCore(*r, n);
        // The codes of the parts; the pony wall's with its pony wall.
        {
            CString lintelLabel;
            for (const FoundationCodeBinding& b : kFoundationCodes) {
                if (b.policy == CodePolicy::kPonyWall && !r->hasPonyWall) continue;
                b.store(n, std::string_view(resolve(b, *r, lintelLabel)));
            }
            BSMT96C.FNDLABEL(n, 5) = std::string_view(lintelLabel);
        }
        // The pony wall, an element of the core's kind 15 numbered by its
        // foundation, around the foundation's perimeter (a walkout's: its
        // two lengths twice).
        if (r->hasPonyWall) {
            float p = 0;
            switch (kind) {
                case 1:
                    p = r->floorByPerimeter ? r->floorLength : 2 * (r->floorLength + r->floorWidth);
                    // The wall below the pony wall.
                    R.RFNDATN(n, 1) = r->totalWallHeight - r->ponyWallHeight;
                    break;
                case 2:
                case 3: R.RFNDATN(n, 2) = 0; break;
                case 4: p = 2 * (r->walkoutLength1 + r->walkoutLength2); break;
                default: ShowText("INTERNAL ERROR - invalid foundation case for PW evaluation."); break;
            }
            for (const PonyWallBinding& b : kPonyWallSlots)
                b.slot(n) = carries(b.kinds, kind) ? r->*b.member : 0;
            const float h = RAWDAT.WCFREL(15, 1, n);
            RAWDAT.WCFINT(15, 1, n) = 1;
            RAWDAT.WCFINT(15, 2, n) = r->cornerCount;
            RAWDAT.WCFINT(15, 3, n) = 2;
            RAWDAT.WCFREL(15, 2, n) = p;
            CALDAT.ELAREA(15, n) = h * p;
            RAWDAT.LOCPONY(n) = static_cast<std::int16_t>(n);
            // The pony wall's own name, numbered by its foundation as the
            // core's builder names it (the record keeps no name of it).
            {
                char name[16];
                std::snprintf(name, sizeof name, "PonyWall-%02d", n);
                RAWCHR.AGNAME(6, 1, n) = std::string_view(name);
            }
            RAWDAT.NTRIES(15) = static_cast<std::int16_t>(n);
        }
        // The foundation's name.
        BSMT96C.FNDLABEL(n, 1) = std::string_view(c->m_name);
        // 10: attachments and exposure
        for (int m = 1; m <= kCoreFoundations; ++m) R.IATTACHTO(n, m) = 0;
        R.ISPECEXPOSED(n) = 0;
        for (int k = 1; k <= 3; ++k) R.RSPECEXPOSED(n, k) = 0;
        if (r->exposureSpecified == 0) {
            R.ISPECEXPOSED(n) = 2;
            std::vector<std::int32_t> orphans;
            for (POSITION pos = r->attachedSections.GetHeadPosition(); pos;) {
                auto* s = static_cast<CFndAttSection*>(r->attachedSections.GetNext(pos));
                if (!s) continue;
                int m = 0;
                if (s->m_key == 999) {
                    m = n;
                } else {
                    for (int j = 0; j < count; ++j)
                        if (fnds[std::size_t(j)]->m_id == s->m_key) m = j + 1;
                }
                if (m >= 1 && m <= kCoreFoundations) {
                    R.IATTACHTO(n, m) = 1;
                    R.RATTACHTO(n, m, 1) = s->m_area1;
                    R.RATTACHTO(n, m, 2) = s->m_area2;
                    R.RATTACHTO(n, m, 3) = s->m_area3;
                    R.RATTACHTO(n, m, 4) = 0;
                } else {
                    orphans.push_back(s->m_key);
                }
            }
            for (std::int32_t key : orphans) r->attachedSections.RemoveByKey(key);
            if (!orphans.empty()) doc.MarkModified();
        } else {
            R.ISPECEXPOSED(n) = 1;
            for (const FoundationSlotBinding& b : kFoundationExposure)
                if (carries(b, kind)) R.RSPECEXPOSED(n, b.slot) = r->*b.member;
        }
    }
}

void CCoreBridge::TransferFoundationsBack(IBridgeDocument& doc, int fullImport) {
    if (!fullImport) return;
    CHouseObjectList& list = doc.GetObjectList();
    const std::vector<CHouseObject*> fnds = liveFoundations(list);
    auto& R = BSMT96;
    for (std::size_t idx = 0; idx < fnds.size() && idx < std::size_t(kCoreFoundations); ++idx) {
        const int n = int(idx) + 1;
        CFoundationData* r = fnds[idx]->GetDataAs<CFoundationData>();
        if (!r) continue;
        numbersFromCore(*r, n);
        if (const FoundationKindBinding* b = FoundationKindOfCore(R.IFNDATN(n, 1))) {
            r->foundationKind = static_cast<decltype(r->foundationKind)>(b->kind);
            if (b->crawlKind != 0) r->crawlSpaceKind = static_cast<decltype(r->crawlSpaceKind)>(b->crawlKind);
        }
        if (FloorSlots floor; floorSlots(*r, floor))
            r->floorLength = R.RFNDATN(n, floor.length), r->floorWidth = R.RFNDATN(n, floor.width);
        for (const FoundationSlotBinding& b : kFoundationSlots)
            if (carries(b, r->foundationKind)) r->*b.member = R.RFNDATN(n, b.slot);
        for (const FoundationCodedBinding& b : kFoundationCoded)
            if (b.fromCore) b.fromCore(*r, n, doc.GetUnitSystem());
        for (const PonyWallBinding& b : kPonyWallSlots)
            if (carries(b.kinds, r->foundationKind)) r->*b.member = b.slot(n);
        switch (r->foundationKind) {
            case 1:
                r->hasPonyWall = r->ponyWallHeight > 0.01f ? 1 : 0;
                // The core holds the wall below the pony wall: the pony wall
                // goes back on top (the transfer sent the total less it).
                if (r->hasPonyWall) r->totalWallHeight += r->ponyWallHeight;
                break;
            case 2:
            case 3:
                r->hasPonyWall = 0;
                r->ponyWallHeight = 0;
                break;
            default: break;
        }
        if (R.ISPECEXPOSED(n) == 1) {
            r->exposureSpecified = 1;
            // A walkout's exposure comes back as its areas, not its parts.
            if (r->foundationKind == 4) r->walkoutExposureByParts = 0;
            for (const FoundationSlotBinding& b : kFoundationExposure)
                if (carries(b, r->foundationKind)) r->*b.member = R.RSPECEXPOSED(n, b.slot);
        } else if (R.ISPECEXPOSED(n) == 2) {
            r->exposureSpecified = 0;
            if (fnds.size() > 1) ShowMessage(2924);
        } else if (R.ISPECEXPOSED(n) == 0) {
            // No exposure given: the whole foundation is exposed, as a
            // foundation attached to nothing.
            r->exposureSpecified = 0;
        }
    }
}
