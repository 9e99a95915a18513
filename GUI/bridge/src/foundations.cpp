// Foundations into the core's foundation arrays (BSMT96, BSMT96C) and
// their pony walls into element kind 15, with the codes of their parts
// resolved into the texts the core reads; back on an import; and the
// core's configuration numbers and descriptions.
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
bool carries(const FoundationSlotBinding& b, int kind) {
    return b.kinds == kAnyKind || (kind >= 1 && kind <= 4 && (b.kinds & kindBit(kind)) != 0);
}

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
// the data file name and the description (CFNDID 1 and 2) and the labels
// of the interior wall, the slab and the floor above (FNDLABEL 2 to 4).
// The way back trims them, but for the floor above's label, whose leading
// blanks the report prints where they stand.
struct FoundationTextBinding {
    bool label;  // FNDLABEL, else CFNDID
    int index;
    CString CFoundationValues::*member;
    bool keepLeading;
};
const FoundationTextBinding kFoundationTexts[] = {
    {false, 1, &CFoundationValues::fileName, false},       {false, 2, &CFoundationValues::description, false},
    {true, 2, &CFoundationValues::interiorWallLabel, false}, {true, 3, &CFoundationValues::slabLabel, false},
    {true, 4, &CFoundationValues::floorAboveLabel, true},
};

}  // namespace

// A favourite's code text: the application's favourites, then the house's
// code list; empty when neither knows it.
CString CCoreBridge::favouriteName(const CString& code, int codeType) {
    CString name = Host().GetFavouriteCodeName(code, codeType);
    if (name.empty() && m_house) name = m_house->GetCodeNameFromRef(code, codeType);
    return name;
}

std::int16_t CCoreBridge::FindCoreConfigIndex(const CString& name) {
    for (int k = 1; k <= 145; ++k) {
        std::string s = PARMCH.BSMNAM(k).trimmed();
        const std::size_t b = s.find_first_not_of(' ');
        s = b == std::string::npos ? std::string() : s.substr(b);
        if (s == std::string(name)) return static_cast<std::int16_t>(k);
    }
    return 0;
}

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
    for (const FoundationTextBinding& b : kFoundationTexts) {
        const std::string_view text(r.*b.member);
        if (b.label)
            BSMT96C.FNDLABEL(n, b.index) = text;
        else
            BSMT96C.CFNDID(n, b.index) = text;
    }
}

void FoundationTextsFromCore(CFoundationData& r, int n) {
    for (const FoundationTextBinding& b : kFoundationTexts) {
        std::string text = b.label ? BSMT96C.FNDLABEL(n, b.index).str() : BSMT96C.CFNDID(n, b.index).str();
        text.erase(text.find_last_not_of(' ') + 1);
        if (!b.keepLeading) text.erase(0, text.find_first_not_of(' '));
        r.*b.member = CString(text);
    }
}

void CCoreBridge::TransferFoundations(IBridgeDocument& doc) {
    CHouseObjectList& list = doc.GetObjectList();
    const std::vector<CHouseObject*> fnds = liveFoundations(list);
    const int count = static_cast<int>(fnds.size());
    // The presence marks of the foundation kinds (crawl space, slab,
    // basement or walkout) and the basement flag the core derives from them
    // when it reads a house data file.
    for (int k = 1; k <= 3; ++k) RAWCHR.BSMINS(k).blank();
    for (CHouseObject* own : fnds) {
        const CFoundationData* r = own->GetDataAs<CFoundationData>();
        if (!r) continue;
        if (r->foundationKind == 2) RAWCHR.BSMINS(1) = "I";
        if (r->foundationKind == 3) RAWCHR.BSMINS(2) = "I";
        if (r->foundationKind == 1 || r->foundationKind == 4) RAWCHR.BSMINS(3) = "I";
    }
    CALDAT.HtdBsm = !RAWCHR.BSMINS(3).is_blank() || !RAWCHR.BSMINS(4).is_blank() ? 1 : 0;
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
        // 1
        if (const int type = CoreFoundationType(r->foundationKind, r->crawlSpaceKind)) BSMT96.IFNDATN(n, 1) = type;
        // 2, 3
        char cfg[64];
        std::snprintf(cfg, sizeof cfg, "%s_%d", std::string(r->configCode).substr(0, 40).c_str(),
                      int(r->configSubtype));
        BSMT96.IFNDATN(n, 11) = FindCoreConfigIndex(CString(cfg));
        numbersToCore(*r, n);
        // 4, 5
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
        if (kind == 4)
            R.IFNDATN(n, 4) = r->walkoutOption && r->hasPonyWall ? 3 : r->walkoutOption ? 1 : r->hasPonyWall ? 4 : 2;
        // 6
        FoundationTextsToCore(*r, n);
        BSMT96C.CFND2(n, 1) = std::string_view(r->description).substr(0, 2);
        const char ext = static_cast<char>(r->exteriorWallType);
        if (r->exteriorWallType == 0)
            BSMT96C.CFND2(n, 2) = std::string_view("00");
        else
            BSMT96C.CFND2(n, 2) = std::string(1, ext) + "0";
        // 7: lintel
        {
            const CString& code = r->lintelCode;
            if (isFavourite(code)) {
                const CString name = favouriteName(code, 13);
                if (name.empty())
                    ShowText(bridgeutil::fill("INTERNAL ERROR: Can't find foundation lintel code (%s)", {code}));
                BSMT96C.CFND3(n) = std::string_view(name);
                BSMT96C.FNDLABEL(n, 5) = "L" + std::string(r->lintelLabel);
            } else if (isUserCode(code)) {
                CString name = AddLintelCode(code);
                if (name == "Not Found") name = "N/A";
                BSMT96C.CFND3(n) = std::string_view(name);
                BSMT96C.FNDLABEL(n, 5) = std::string_view(name);
            } else {
                BSMT96C.CFND3(n) = std::string_view(code);
                BSMT96C.FNDLABEL(n, 5) = std::string_view(r->lintelLabel);
            }
        }
        // slab (a user code is a plain code here)
        {
            const CString& code = r->slabCode;
            CString text;
            if (isFavourite(code)) {
                text = favouriteName(code, 18);
                if (text.empty())
                    ShowText(bridgeutil::fill("INTERNAL ERROR: Can't find foundation slab code (%s)", {code}));
            } else if (code.size() != 1) {
                text = code;
            } else if (code == "1") {
                text = "00000";
            } else {
                text = "00" + std::string(code) + "00";
            }
            BSMT96C.CFND5(n) = std::string_view(text);
        }
        // interior wall and floor above
        auto structure = [&](const CString& code, int type, const char* what) {
            if (isFavourite(code)) {
                const CString name = favouriteName(code, type);
                if (name.empty())
                    ShowText(bridgeutil::fill(
                        CString(std::string("INTERNAL ERROR: Can't find foundation ") + what + " code (%s)"), {code}));
                return name;
            }
            if (isUserCode(code)) {
                const CString name = AddStructureCode(code, type);
                return name == "Not Found" ? CString(kNoCode) : name;
            }
            if (code == "1" || code == "0") return CString(kNoCode);
            return code;
        };
        const int wallType = kind == 1 || kind == 4 ? 15 : 17;
        const CString interior = structure(r->interiorWallCode, wallType, "interior wall");
        BSMT96C.CFND7(n) = std::string_view(interior).substr(0, 7);
        BSMT96C.CFND10(n, 1) = std::string_view(interior);
        BSMT96C.CFND10(n, 2) = std::string_view(structure(r->floorAboveCode, 16, "floor above"));
        // 8: pony wall
        if (r->hasPonyWall) {
            CString text;
            const CString& code = r->ponyWallCode;
            if (isFavourite(code)) {
                text = favouriteName(code, 17);
                if (text.empty()) {
                    if (r->ponyWallRsi > 0) {
                        // Carried by its own RSI from now on.
                        r->ponyWallCode = "1";
                        doc.MarkModified();
                        text = kNoCode;
                    } else {
                        ShowText(bridgeutil::fill("INTERNAL ERROR: Can't find foundation pony wall code (%s:%s)",
                                                  {code, r->ponyWallLabel}));
                    }
                }
            } else if (isUserCode(code)) {
                text = AddStructureCode(code, 17);
                if (text == "Not Found") text = kNoCode;
            } else {
                text = code == "1" ? CString(kNoCode) : code;
            }
            RAWCHR.WCFCOD(15, n) = std::string_view(text);
            float h = 0, p = 0;
            switch (kind) {
                case 1:
                    h = r->ponyWallHeight;
                    p = r->floorByPerimeter ? r->floorLength : 2 * (r->floorLength + r->floorWidth);
                    // The wall below the pony wall.
                    R.RFNDATN(n, 1) = r->totalWallHeight - h;
                    break;
                case 2:
                case 3: R.RFNDATN(n, 2) = 0; break;
                case 4: p = 2 * (r->walkoutLength1 + r->walkoutLength2); break;
                default: ShowText("INTERNAL ERROR - invalid foundation case for PW evaluation."); break;
            }
            RAWDAT.WCFINT(15, 1, n) = 1;
            RAWDAT.WCFINT(15, 2, n) = r->cornerCount;
            RAWDAT.WCFINT(15, 3, n) = 2;
            RAWDAT.WCFREL(15, 1, n) = h;
            RAWDAT.WCFREL(15, 2, n) = p;
            CALDAT.ELAREA(15, n) = h * p;
            CALDAT.ELRVAL(15, n) = r->ponyWallRsi;
            RAWDAT.LOCPONY(n) = static_cast<std::int16_t>(n);
            // The pony wall's own name, numbered by its foundation as the
            // core's builder names it (the record keeps no name of it).
            {
                char name[16];
                std::snprintf(name, sizeof name, "PonyWall-%02d", n);
                RAWCHR.AGNAME(6, 1, n) = std::string_view(name);
            }
            RAWCHR.AGNAME(6, 2, n) = std::string_view(r->ponyWallLabel);
            RAWDAT.NTRIES(15) = static_cast<std::int16_t>(n);
        }
        // 9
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
        const FoundationConfig cfg = FindFoundationConfig(R.IFNDATN(n, 11));
        r->configCode = cfg.code;
        r->configSubtype = static_cast<std::int16_t>(cfg.subtype);
        for (const FoundationSlotBinding& b : kFoundationSlots)
            if (carries(b, r->foundationKind)) r->*b.member = R.RFNDATN(n, b.slot);
        switch (r->foundationKind) {
            case 1:
                r->ponyWallHeight = RAWDAT.WCFREL(15, 1, n);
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
            case 4:
                switch (R.IFNDATN(n, 4)) {
                    case 1: r->walkoutOption = 1, r->hasPonyWall = 0; break;
                    case 2: r->walkoutOption = 0, r->hasPonyWall = 0; break;
                    case 3: r->walkoutOption = 1, r->hasPonyWall = 1; break;
                    case 4: r->walkoutOption = 0, r->hasPonyWall = 1; break;
                    default: break;
                }
                break;
            default: break;
        }
        {
            float a = r->openingArea;
            if (doc.GetUnitSystem() != 0) a = a * UnitFactor(4, 2);
            r->openingChoice = a == 1.56f ? 1 : a == 0.0f ? 2 : a == 8.64f ? 3 : 4;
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
        const int groups[3][2] = {{198, 202}, {206, 210}, {190, 194}};
        for (int g = 0; g < 3; ++g) {
            for (int k = 0; k < 3; ++k) r->quickEntryInts[g][k] = static_cast<std::int32_t>(QEM001.QEMREL(groups[g][0] + k));
            for (int k = 0; k < 4; ++k) r->quickEntryRsi[g][k] = QEM001.QEMREL(groups[g][1] + k);
        }
        r->ponyWallRsi = CALDAT.ELRVAL(15, n);
    }
}
