// Foundation page 3's effective resistances: the codes chosen for the
// foundation's insulation components handed to the core's layer routines,
// with the foundation's dimensions; each result goes into the component's
// RSI edit and the page's value (the record takes it at the next save).
#include "rt/std_common.h"

#include <cmath>
#include <optional>

#include "doc/house_doc.h"
#include "editor_util.h"
#include "editors/foundation_env.h"
#include "editors/foundation_pages.h"

using namespace editors;

namespace {

// The core's component numbers by position in the standard exterior list.
constexpr int kPositionTable[11] = {1, 2, 10, 3, 4, 5, 6, 7, 8, 9, 11};

int position_number(int pos) { return pos >= 0 && pos < 11 ? kPositionTable[pos] : 0; }

// A code for a core text field: a user code ("D" and a number) becomes the
// name the core knows it by, in a field filled with blanks; any other code
// goes into a field filled with "0".  Empty when a user code is known to
// neither the code library nor the house: the component keeps its RSI.
std::optional<std::string> field(CHouseDoc* doc, const std::string& key, int codeType, std::size_t width) {
    std::string text = key;
    char fill = '0';
    if (!key.empty() && key[0] == 'D') {
        bool found = false;
        const CString name = foundation_core_steps().userCode(doc, CString(key), codeType, found);
        if (!found) return std::nullopt;
        text = name;
        fill = ' ';
    }
    std::string f(width, fill);
    for (std::size_t i = 0; i < text.size() && i < width; ++i) f[i] = text[i];
    return f;
}

void put(qor::BasementCodes& c, int n, const std::string& text) { c(n) = std::string_view(text); }

}  // namespace

void CFoundationPage3::ComputeComponentRsi() {
    if (!m_pFnd || !m_interior.IsWindow()) return;
    const CFoundationData& f = *m_pFnd;
    CHouseDoc* doc = AsHouseDoc(GetDocument());
    FoundationCoreSteps& core = foundation_core_steps();

    // 1. Keys, favourites resolved.
    auto resolved = [&](app::CPopupList& l, int type) {
        std::string k = l.GetSelectedKeyString(1);
        if (k.empty() && doc) k = std::string(doc->GetCodeNameFromRef(CString(l.GetSelectedKeyString(0)), type));
        return k;
    };
    const std::string interiorKey = resolved(m_interior, f.foundationKind == CFoundationData::kCrawlSpace ? 17 : 15);
    const std::string slabKey = resolved(m_slab, 18), aboveKey = resolved(m_above, 16),
                      ponyKey = resolved(m_ponyList, 17), lintelKey = resolved(m_lintel, 13);
    const std::string extKey = m_exterior.GetSelectedKeyString(0);

    // 2. Active components.
    auto on = [](const app::CPopupList& l) { return l.IsWindow() && l.IsWindowEnabled(); };
    // A code of zeros is the no-code text a converted house holds: nothing
    // to work out (the calculation would refuse it as a code).
    auto coded = [](const std::string& k) { return k.find_first_not_of('0') != std::string::npos; };
    const bool aboveOn = on(m_above) && aboveKey.size() >= 2 && coded(aboveKey);
    const bool interiorOn = on(m_interior) && interiorKey.size() >= 2 && coded(interiorKey);
    const bool ponyOn = on(m_ponyList) && ponyKey.size() >= 2 && coded(ponyKey);
    const bool slabOn = on(m_slab) && !slabKey.empty() && coded(slabKey) && m_slab.GetCount() > 0;
    const bool extOn = on(m_exterior) && !extKey.empty();

    const int kind = f.foundationKind;
    const bool walkout = kind == CFoundationData::kWalkout;
    int coreType = 2;
    if (kind == CFoundationData::kCrawlSpace) coreType = f.crawlSpaceKind == 1 ? 5 : f.crawlSpaceKind == 2 ? 6 : 4;
    if (kind == CFoundationData::kSlab) coreType = 3;
    if (walkout) coreType = 7;
    const int unit = Units() == 0 ? 1 : 2;
    const int corners = static_cast<int>(m_cornerEdit.GetValue());
    const float P = f.floorByPerimeter == 1 ? f.floorLength : 2 * (f.floorLength + f.floorWidth);
    const float floorArea = f.floorByPerimeter == 1 ? f.floorWidth : f.floorLength * f.floorWidth;
    const float L = f.walkoutLength1, W = f.walkoutLength2;
    auto walkarea = [&](int type, float areas[5]) {
        const float dims[10] = {L, W, f.walkoutLength3, f.walkoutLength4, f.walkoutHeight1, f.walkoutHeight2,
                                f.walkoutHeight3, f.walkoutHeight4, f.walkoutPonyHeight, f.totalWallHeight};
        int status = 0;
        for (int k = 0; k < 5; ++k) areas[k] = 0;
        core.walkoutAreas(type, dims, areas, status);
        return status;
    };
    const int walkoutType = f.walkoutOption == 1 ? (f.hasPonyWall ? 3 : 1) : (f.hasPonyWall ? 4 : 2);

    // 4. The common start of the basement routine: every element the steps
    // do not set is 0.
    qor::CodeInts I;
    qor::CodeReals R;
    qor::BasementCodes C;
    I.fill(0);
    R.fill(0);
    for (int n = 1; n <= 4; ++n) put(C, n, std::string(10, '0'));
    I(1) = coreType, I(2) = 0, I(3) = corners, I(5) = 1, I(7) = 0, I(8) = unit, I(9) = 0;
    R(4) = R(6) = R(7) = 0;
    auto basement = [&](float& value, app::CNumericEdit& edit) {
        core.basementRsi(I, R, C);
        value = R(10);
        QuietScope quiet(m_quiet);
        edit.SetValue(value);
    };

    // 5. Slab.
    if (slabOn) {
        I(4) = 3, I(6) = 9, R(1) = 0;
        float A;
        if (walkout) {
            A = L * W, R(2) = f.walkoutHeight2, R(4) = L, R(5) = W;
        } else {
            A = floorArea, R(2) = P, R(5) = f.skirtRsi;
        }
        if (A > 0) {
            R(3) = std::sqrt(A);
        } else {
            R(3) = 0.01f, A = 0.01f;
        }
        R(8) = R(9) = A;
        std::string key = slabKey;
        if (f.ConfigHasComponent(5)) {
            I(10) = 0;
        } else {
            I(10) = position_number(m_slab.GetCurSel());
            key = "00" + key + "00";
        }
        if (auto c3 = field(doc, key, 18, 10)) {
            put(C, 3, *c3);
            if (A > 0 && I(10) != 11 && key.size() > 1) basement(m_slabRsi, m_slabEdit);
        }
    }
    // 6. Exterior wall type.
    if (extOn) {
        I(10) = position_number(m_exterior.GetCurSel());
        for (int n = 1; n <= 3; ++n) put(C, n, std::string(10, '0'));
        if (I(10) > 0 && I(10) < 11) basement(m_exteriorRsi, m_exteriorEdit);
    }
    // 7. Interior wall of a basement.
    if (interiorOn && kind != CFoundationData::kCrawlSpace && !walkout) {
        I(4) = 2, I(6) = 11, I(10) = 0;
        const float H = f.totalWallHeight - (f.hasPonyWall ? f.ponyWallHeight : 0.0f);
        R(1) = H, R(2) = P, R(3) = 0, R(5) = f.skirtRsi, R(8) = R(9) = H * P;
        if (auto c1 = field(doc, interiorKey, 15, 10)) {
            put(C, 1, *c1);
            if (H != 0 && P != 0 && H * P != 0 && interiorKey.size() > 1) basement(m_interiorRsi, m_interiorEdit);
        }
    }
    // 8. Interior wall of a walkout.
    if (interiorOn && walkout) {
        I(4) = 2, I(6) = 11, I(10) = 0;
        float areas[5];
        const float A = walkarea(walkoutType, areas) != 0 ? 0.0f : areas[0] + areas[1];
        const float Pw = 2 * (L + W);
        const float H = Pw > 0 ? A / Pw : 0.0f;
        R(1) = H, R(2) = Pw, R(3) = 0, R(4) = L, R(5) = W, R(8) = R(9) = A;
        if (auto c1 = field(doc, interiorKey, 15, 10)) {
            put(C, 1, *c1);
            put(C, 2, std::string(10, '0'));
            put(C, 3, std::string(10, '0'));
            if (H != 0 && Pw != 0 && interiorKey.size() > 1) basement(m_interiorRsi, m_interiorEdit);
        }
    }

    // The above-grade routine.
    const std::string blanks(32, ' ');
    auto assembly = [&](std::initializer_list<int> j, std::initializer_list<float> s, const std::string& k1,
                        const std::string& k2, float& value, app::CNumericEdit& edit) {
        qor::CodeInts J;
        qor::CodeReals S;
        J.fill(0);
        S.fill(0);
        int n = 1;
        for (int v : j) J(n++) = v;
        n = 1;
        for (float v : s) S(n++) = v;
        core.assemblyRsi(J, S, k1, k2, blanks);
        value = S(3);
        QuietScope quiet(m_quiet);
        edit.SetValue(value);
    };
    const std::optional<std::string> lintel = field(doc, lintelKey, 13, 32);
    // 9. Interior wall of a crawl space.
    if (interiorOn && kind == CFoundationData::kCrawlSpace) {
        const float H = f.totalWallHeight, A = H * P;
        const auto k1 = field(doc, interiorKey, 17, 32);
        if (k1 && lintel && A != 0 && H != 0 && P != 0 && interiorKey.size() > 1)
            assembly({5, 1, 2, 0, 0, corners, 2, unit}, {A, A, 0, H, P, 0, 0, 0}, *k1, *lintel, m_interiorRsi,
                     m_interiorEdit);
    }
    // 10. Pony wall.
    if (ponyOn) {
        float H, Pw, A;
        if (walkout) {
            float areas[5];
            A = walkarea(f.walkoutOption == 1 ? 3 : 4, areas) != 0 ? 0.0f : areas[2];
            Pw = 2 * (L + W);
            H = Pw > 0 ? A / Pw : 0.0f;
        } else {
            H = f.ponyWallHeight, Pw = P, A = H * P;
        }
        const auto k1 = field(doc, ponyKey, 17, 32);
        if (k1 && lintel && A != 0 && H != 0 && Pw != 0 && ponyKey.size() > 1)
            assembly({15, 1, 2, 0, 1, corners, 2, unit}, {A, A, 0, H, Pw, 0, 0, 0}, *k1, *lintel, m_ponyRsi,
                     m_ponyEdit);
    }
    // 11. Floor above.
    if (aboveOn) {
        float Pw, A, Lm;
        if (walkout) {
            Pw = 2 * (L + W), A = L * W, Lm = std::sqrt(A);
        } else if (f.floorByPerimeter == 1) {
            Pw = f.floorLength, A = f.floorWidth, Lm = std::sqrt(A);
        } else {
            Pw = P, A = floorArea, Lm = (f.floorLength + f.floorWidth) / 2;
        }
        const auto k1 = field(doc, aboveKey, 16, 32);
        if (k1 && A != 0 && Lm != 0 && aboveKey.size() > 1)
            assembly({26, 1, 3, 0, walkout ? 1 : 0, 0, 0, unit}, {A, A, 0, 0, Pw, Lm, 0, 0}, *k1,
                     std::string(32, '0'), m_floorAboveRsi, m_aboveEdit);
    }
}
