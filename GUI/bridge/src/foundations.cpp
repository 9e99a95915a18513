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
        BSMT96.IFNDATN(n, 2) = r->entryMode;
        BSMT96.IFNDATN(n, 3) = r->cornerCount;
        BSMT96.IFNDATN(n, 8) = r->foundationOption;
        BSMT96.IFNDATN(n, 12) = r->floorByPerimeter + 1;
        BSMT96.IFNDATN(n, 5) = r->spaceType;
        // 4
        if (r->floorByPerimeter == 0) {
            BSMT96.RFNDATN(n, 4) = r->floorLength;
            BSMT96.RFNDATN(n, 18) = r->floorWidth;
            // The core reads the floor's perimeter and area in both modes:
            // a rectangle sends them too (a walkout's slots 3 and 5 are
            // overwritten by its heights below).
            BSMT96.RFNDATN(n, 3) = 2.0f * (r->floorLength + r->floorWidth);
            BSMT96.RFNDATN(n, 5) = r->floorLength * r->floorWidth;
        } else {
            BSMT96.RFNDATN(n, 3) = r->floorLength;
            BSMT96.RFNDATN(n, 5) = r->floorWidth;
        }
        // 5
        const int kind = r->foundationKind;
        auto& R = BSMT96;
        if (kind >= 1 && kind <= 4) {
            R.RFNDATN(n, 1) = r->totalWallHeight;
            R.RFNDATN(n, 6) = r->openingArea;
            R.RFNDATN(n, 7) = r->thermalBreakRsi;
            R.RFNDATN(n, 14) = r->slabRsi;
            R.RFNDATN(n, 19) = r->exteriorWallRsi;
            if (kind != 4) R.RFNDATN(n, 8) = r->lengthL1, R.RFNDATN(n, 9) = r->skirtRsi;
            if (kind != 3) R.RFNDATN(n, 15) = r->interiorWallRsi, R.RFNDATN(n, 16) = r->floorAboveRsi;
            if (kind == 1) R.RFNDATN(n, 2) = r->depthBelowGrade, R.RFNDATN(n, 17) = r->partialHeight;
            if (kind == 4) {
                R.RFNDATN(n, 2) = r->walkoutHeight1;
                R.RFNDATN(n, 3) = r->walkoutHeight2;
                R.RFNDATN(n, 4) = r->walkoutHeight3;
                R.RFNDATN(n, 5) = r->walkoutHeight4;
                R.RFNDATN(n, 9) = r->walkoutPonyHeight;
                R.RFNDATN(n, 17) = r->partialHeight;
                R.RFNDATN(n, 18) = r->walkoutLength1;
                R.RFNDATN(n, 28) = r->walkoutLength2;
                R.RFNDATN(n, 29) = r->walkoutLength3;
                R.RFNDATN(n, 30) = r->walkoutLength4;
                R.IFNDATN(n, 4) = r->walkoutOption && r->hasPonyWall ? 3 : r->walkoutOption ? 1 : r->hasPonyWall ? 4 : 2;
            }
        }
        R.RFNDATN(n, 10) = r->groundParam1;
        R.RFNDATN(n, 11) = r->groundParam2;
        R.RFNDATN(n, 12) = r->groundParam3;
        R.RFNDATN(n, 13) = r->groundParam4;
        // 6
        BSMT96C.CFNDID(n, 1) = std::string_view(r->fileName);
        BSMT96C.CFNDID(n, 2) = std::string_view(r->description);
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
                    R.RFNDATN(n, 1) = r->totalWallHeight - h;
                    R.RFNDATN(n, 2) = r->depthBelowGrade;
                    break;
                case 2:
                case 3: R.RFNDATN(n, 2) = 0; break;
                case 4:
                    p = 2 * (r->walkoutLength1 + r->walkoutLength2);
                    R.RFNDATN(n, 1) = r->totalWallHeight;
                    R.RFNDATN(n, 2) = r->walkoutHeight1;
                    break;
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
        BSMT96C.FNDLABEL(n, 2) = std::string_view(r->interiorWallLabel);
        BSMT96C.FNDLABEL(n, 3) = std::string_view(r->slabLabel);
        BSMT96C.FNDLABEL(n, 4) = std::string_view(r->floorAboveLabel);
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
            if (kind == 4) {
                R.RSPECEXPOSED(n, 1) = r->exposedWalkoutPart;
                R.RSPECEXPOSED(n, 2) = r->exposedAboveGradeArea;
                R.RSPECEXPOSED(n, 3) = r->exposedBelowGradeArea;
                R.RSPECEXPOSED(n, 4) = r->exposedPonyArea;
            } else {
                R.RSPECEXPOSED(n, 1) = r->exposedPerimeter;
            }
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
        r->floorByPerimeter = static_cast<std::int16_t>(R.IFNDATN(n, 12) - 1);
        if (const FoundationKindBinding* b = FoundationKindOfCore(R.IFNDATN(n, 1))) {
            r->foundationKind = static_cast<decltype(r->foundationKind)>(b->kind);
            if (b->crawlKind != 0) r->crawlSpaceKind = static_cast<decltype(r->crawlSpaceKind)>(b->crawlKind);
        }
        if (r->floorByPerimeter == 0)
            r->floorLength = R.RFNDATN(n, 4), r->floorWidth = R.RFNDATN(n, 18);
        else
            r->floorLength = R.RFNDATN(n, 3), r->floorWidth = R.RFNDATN(n, 5);
        r->cornerCount = static_cast<std::int16_t>(R.IFNDATN(n, 3));
        r->foundationOption = static_cast<std::int16_t>(R.IFNDATN(n, 8));
        const FoundationConfig cfg = FindFoundationConfig(R.IFNDATN(n, 11));
        r->configCode = cfg.code;
        r->configSubtype = static_cast<std::int16_t>(cfg.subtype);
        switch (r->foundationKind) {
            case 1:
                r->depthBelowGrade = R.RFNDATN(n, 2);
                r->openingArea = R.RFNDATN(n, 6);
                r->thermalBreakRsi = R.RFNDATN(n, 7);
                r->lengthL1 = R.RFNDATN(n, 8);
                r->skirtRsi = R.RFNDATN(n, 9);
                r->partialHeight = R.RFNDATN(n, 17);
                r->ponyWallHeight = RAWDAT.WCFREL(15, 1, n);
                r->hasPonyWall = r->ponyWallHeight > 0.01f ? 1 : 0;
                // The core holds the wall below the pony wall: the pony wall
                // goes back on top (the transfer sent the total less it).
                r->totalWallHeight = R.RFNDATN(n, 1) + (r->hasPonyWall ? r->ponyWallHeight : 0.0f);
                break;
            case 2:
            case 3:
                r->openingArea = R.RFNDATN(n, 6);
                r->thermalBreakRsi = R.RFNDATN(n, 7);
                r->lengthL1 = R.RFNDATN(n, 8);
                r->skirtRsi = R.RFNDATN(n, 9);
                r->hasPonyWall = 0;
                r->ponyWallHeight = 0;
                r->totalWallHeight = R.RFNDATN(n, 1);
                break;
            case 4:
                r->totalWallHeight = R.RFNDATN(n, 1);
                r->walkoutHeight1 = R.RFNDATN(n, 2);
                r->walkoutHeight2 = R.RFNDATN(n, 3);
                r->walkoutHeight3 = R.RFNDATN(n, 4);
                r->walkoutHeight4 = R.RFNDATN(n, 5);
                r->openingArea = R.RFNDATN(n, 6);
                r->thermalBreakRsi = R.RFNDATN(n, 7);
                r->walkoutPonyHeight = R.RFNDATN(n, 9);
                r->partialHeight = R.RFNDATN(n, 17);
                r->walkoutLength1 = R.RFNDATN(n, 18);
                r->walkoutLength2 = R.RFNDATN(n, 28);
                r->walkoutLength3 = R.RFNDATN(n, 29);
                r->walkoutLength4 = R.RFNDATN(n, 30);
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
        r->groundParam1 = R.RFNDATN(n, 10);
        r->groundParam2 = R.RFNDATN(n, 11);
        r->groundParam3 = R.RFNDATN(n, 12);
        r->groundParam4 = R.RFNDATN(n, 13);
        if (R.ISPECEXPOSED(n) == 1) {
            r->exposureSpecified = 1;
            if (r->foundationKind == 4) {
                r->walkoutExposureByParts = 0;
                r->exposedWalkoutPart = R.RSPECEXPOSED(n, 1);
                r->exposedAboveGradeArea = R.RSPECEXPOSED(n, 2);
                r->exposedBelowGradeArea = R.RSPECEXPOSED(n, 3);
                r->exposedPonyArea = R.RSPECEXPOSED(n, 4);
            } else {
                r->exposedPerimeter = R.RSPECEXPOSED(n, 1);
            }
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
        r->interiorWallRsi = R.RFNDATN(n, 15);
        r->exteriorWallRsi = R.RFNDATN(n, 19);
        r->floorAboveRsi = R.RFNDATN(n, 16);
        r->slabRsi = R.RFNDATN(n, 14);
    }
}
