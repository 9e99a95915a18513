// The roof of a quick-entry house (BUILDC): one or two ceilings with the
// cathedral gable, or the half-storey model with its knee walls, gable
// ends, flat and sloped ceilings; the ceiling code check and the attic data.
#include "rt/std_common.h"

#include <algorithm>
#include <cmath>

#include "builder_internal.h"
#include "qor/services.h"

namespace qor::qembuild {
namespace {

// Characters accepted in the fifth place of a ceiling code: BUILDC uses kSetA for types below 4
// and type 6, kSetB for the others.
constexpr std::string_view kSetA = "012345678BCDGHIJKL";
constexpr std::string_view kSetB = "0123459AEGHIJKLMNOPQRST";
constexpr std::string_view FSTCHAR = "0123456789ABCDEFGHIJKLMNOPQRSTUV";
// Positions in CONDAT.ROOFR, to which BUILDC adds an offset; the attic data stores the position
// plus 1 as the material number.
constexpr rt::int32 IATTMTL[4] = {4, 2, 5, 1};

// Types 1 to 3 have a heel, and a missing value becomes 0.13; higher types get 0.
float heel_of(rt::int32 t, float v) { return t <= 3 ? (v > 0.001f ? v : 0.13f) : 0.0f; }
// Type 5 is flat. For the others a missing slope becomes 0.25, which also keeps a zero slope out
// of the area formulas.
float slope_of(rt::int32 t, float v) { return t == 5 ? 0.0f : (v > 0.001f ? v : 0.25f); }

// Ceiling entry c of type t with area a (its square root in the section
// table), heel, slope and code.
void put_ceiling(int c, rt::int32 t, float a, float heel, float slope, int code_slot, int flag, int rsi_slot) {
    RAWDAT.SECTAD(1, 2, c) = 0;
    RAWDAT.WCFINT(1, 1, c) = rt::int16(t);
    RAWDAT.WCFINT(1, 2, c) = 2;
    RAWDAT.WCFINT(1, 3, c) = 1;
    CALDAT.ELAREA(1, c) = a;
    // The section is entered as a square of the same area, so an area of 100 is stored as 10.
    RAWDAT.SECTAD(1, 1, c) = std::sqrt(std::max(0.0f, a));
    RAWDAT.WCFREL(1, 1, c) = heel;
    RAWDAT.ROOFSL(c) = slope;
    const std::string code =
        QEM001.QEMRFLG(flag) != 0 ? std::string(qem::kZero10) : QEM002.QEMCHR(code_slot).trimmed();
    RAWCHR.WCFCOD(1, c) = code;
    RAWCHR.AGNAME(1, 2, c) = code;
    RAWCHR.AGNAME(1, 1, c) = numbered_name("Ceiling", c);
    // The all-zero code means that the thermal value was typed in, so it is taken from QEMREL.
    // With a real construction code the entry is 0.
    CALDAT.ELRVAL(1, c) = qem::is_zero(code) ? QEM001.QEMREL(rsi_slot) : 0.0f;
}

// Roof wall entry w (cathedral gable or knee wall).
void put_roof_wall(int w, float h, float len, float area, std::string_view stem, bool fallback) {
    auto& Q = QEM001;
    RAWCHR.LTLCOD(1, w) = QEM002.QEMCHR(13).view().substr(0, 3);
    RAWDAT.WCFREL(2, 1, w) = h;
    RAWDAT.WCFREL(2, 2, w) = len;
    RAWDAT.WCFINT(2, 1, w) = 1, RAWDAT.WCFINT(2, 2, w) = 2, RAWDAT.WCFINT(2, 3, w) = 0;
    CALDAT.ELAREA(2, w) = area;
    // Adds to the running wall total, so a second call for the same wall would count its area
    // twice.
    CALDAT.AREA(2) += area;
    std::string code;
    // With option 48 at 1 the roof wall is built like the main wall, from code 3 or the typed
    // value 106. Otherwise code 25 is used, and just the caller that passes fallback gets the main
    // wall when that code is zero or blank.
    if (Q.QEMOPT(48) == 1 || !fallback) {
        if (Q.QEMOPT(48) == 1) {
            code = Q.QEMRFLG(106) != 0 ? std::string(qem::kZero10) : QEM002.QEMCHR(3).trimmed();
            if (qem::is_zero(code)) CALDAT.ELRVAL(2, w) = Q.QEMREL(106);
        } else {
            code = QEM002.QEMCHR(25).trimmed();
        }
    } else {
        // A cathedral gable without a roof-wall code of its own takes the
        // main wall's construction.
        code = QEM002.QEMCHR(25).trimmed();
        if (qem::zero_or_blank(code)) {
            code = QEM002.QEMCHR(3).trimmed();
            if (qem::is_zero(code)) CALDAT.ELRVAL(2, w) = Q.QEMREL(106);
        }
    }
    RAWCHR.WCFCOD(2, w) = code;
    RAWCHR.AGNAME(2, 2, w) = code;
    RAWCHR.AGNAME(2, 1, w) = numbered_name(stem, w);
}

// The half-storey model; false: the roof is too low (message shown).
bool half_storey(const rt::int32& metric, rt::int32& walls, float& area) {
    auto& b = builder();
    auto& O = QEM001.QEMOPT;
    auto& R = QEM001.QEMREL;
    float Wi = b.RQEMREL(1), De = b.RQEMREL(2);
    // Takes the shorter side as the span, so the roof rises across it and the ridge runs along the
    // longer side De.
    if (Wi > De) std::swap(Wi, De);
    const float kw = O(136) == 2 ? R(62) : 0.0f;
    const float A = R(63), sg = R(64);
    const int N = walls;
    // e is the ridge height, wk the width between the knee walls and wc the width at ceiling
    // height. With Wi = 8, slope 1, knee wall 1 and ceiling height 2.5 they are 4, 6 and 8 * 1.5 /
    // 4 = 3.
    const float e = sg * Wi / 2;
    const float wk = sg > 0 ? Wi - 2 * kw / sg : Wi;
    const float wc = e > 0 ? Wi * (e - A) / e : 0.0f;
    const float u = metric == 1 ? 1.0f : CONDAT.CVRT(2, 1);
    // The ceiling must lie at least 0.01 below the ridge. A zero slope gives e = 0 and stops here
    // too for a ceiling height of zero or more, before the divisions by sg further down. The two
    // heights are kept in the builder in display units.
    if (e - A < 0.01f) {
        WINMB(qem::numbered_line(1116, {e * u, A * u}));
        b.low_ridge = e * u;
        b.low_ceiling = A * u;
        return false;
    }
    // The knee wall has to end at least 0.01 below the ceiling, or no sloped strip would be left
    // between them.
    if (kw - A > -0.01f) {
        WINMB(qem::numbered_line(1126, {kw * u, A * u}));
        return false;
    }
    area = 0;
    float Ak = 0, Vk = 0;
    if (kw > 0.1f) {
        const int w = 2 * N;
        walls = w;
        // The height includes the strip of floor behind the wall, kw / sg wide, so wall and strip
        // form one entry. A wall of 1 at slope 1 counts as 2, and the length 2 * De covers both
        // sides.
        const float h = kw + kw / sg;
        put_roof_wall(w, h, 2 * De, std::max(2 * De * h, 0.1f), "KneeWall", false);
        Ak = wk * kw;
        Vk = Ak * De;
    }
    // Uses N, the count on entry, because walls may just have been doubled for the knee wall. The
    // gable ends therefore take the entry before it.
    const int w = 2 * N - 1;
    // The gable above the knee wall is a trapezoid: (6 + 3) / 2 * 1.5 = 6.75 in the example. With
    // the rectangle of 6 below it, both ends together make 25.5.
    const float At = (wk + wc) / 2 * (A - kw);
    const float Ag = std::max(2 * Ak + 2 * At, 0.1f);
    b.RQEMREL(3) = At * De + Vk;
    RAWCHR.LTLCOD(1, w) = QEM002.QEMCHR(13).view().substr(0, 3);
    RAWDAT.WCFREL(2, 1, w) = A;
    // The length is derived from the area, so height times length gives the gable's true area
    // although it is not a rectangle.
    RAWDAT.WCFREL(2, 2, w) = Ag / A;
    CALDAT.ELAREA(2, w) = Ag;
    int n = 0;
    float a1 = 0;
    // Right under the ridge the flat ceiling would be a sliver, so it is left out and the sloped
    // one becomes entry 1.
    if (e - A > 0.1f) {
        n = 1;
        // Wi - 2 * A / sg is the width left at ceiling height, 3 in the example, so a depth of 10
        // gives 30.
        a1 = std::max((Wi - 2 * A / sg) * De, 0.1f);
        b.RQEMREL(57) = a1;
        O(15) = 2;
        put_ceiling(1, 2, a1, R(121) > 0.001f ? R(121) : 0.13f, sg > 0.001f ? sg : 0.25f, 1, 104, 104);
    }
    ++n;
    // Both slopes together: the height between knee wall and ceiling times the slope length per
    // unit of height. The example gives 2 * 10 * 1.5 * 1.414, about 42.4.
    const float a2 = std::max(2 * De * (A - kw) * std::sqrt(1 + 1 / (sg * sg)), 0.1f);
    b.RQEMREL(58) = a2;
    O(39) = 4;
    put_ceiling(n, 4, a2, 0, sg > 0.001f ? sg : 0.25f, 2, 105, 105);
    // The sloped strips: the square root of their area, as every other
    // ceiling entry holds.
    RAWDAT.NTRIES(1) = rt::int16(n);
    CALDAT.AREA(1) = a1 + a2;
    area = a1 + a2;
    b.RQEMREL(4) = wk * De;
    // The two areas were computed here, so their marks as typed values are removed.
    QEM001.QEMRFLG(57) = QEM001.QEMRFLG(58) = 0;
    return true;
}

// Option 27 holds the split between the ceilings: 1 to 11 divide the given area in steps of ten
// percent, 12 takes the typed areas R(57) and R(58). Without typed areas 12 falls back to 1, one
// ceiling over everything.
void ordinary(rt::int32& walls, const float& area) {
    auto& b = builder();
    auto& O = QEM001.QEMOPT;
    auto& R = QEM001.QEMREL;
    rt::int32 s = O(27);
    if (s >= 12) {
        s = R(57) + R(58) < 0.2f ? 1 : 12;
        O(27) = s;
    }
    float a1, a2;
    bool one, two;
    if (s <= 11) {
        // Split 1 gives the first ceiling 100 percent, 4 gives it 70 and 11 gives it 0, so at 11
        // just the second ceiling exists.
        a1 = area * float(110 - 10 * s) / 100;
        a2 = area - a1;
        one = s < 11;
        two = s > 1;
        QEM001.QEMRFLG(57) = QEM001.QEMRFLG(58) = 0;
    } else {
        a1 = R(57);
        a2 = R(58);
        one = a1 > 0.1f;
        two = a2 > 0.1f;
        QEM001.QEMRFLG(57) = one;
        QEM001.QEMRFLG(58) = two;
    }
    int c = 0;
    if (one) {
        c = 1;
        const rt::int32 t = O(15);
        b.RQEMREL(57) = a1;
        put_ceiling(1, t, a1, heel_of(t, R(121)), slope_of(t, R(120)), 1, 104, 104);
    }
    if (two) {
        ++c;
        const rt::int32 t = O(39);
        const float sg = slope_of(t, R(122));
        float Ap, As;
        // A typed area is measured along the slope, a share of the house area on the plan. At
        // slope 0.75 the factor is 1.25, so a plan area of 50 becomes 62.5.
        if (QEM001.QEMRFLG(58) == 1) {
            As = a2;
            Ap = As / std::sqrt(sg * sg + 1);
        } else {
            Ap = a2;
            As = Ap * std::sqrt(sg * sg + 1);
        }
        b.RQEMREL(58) = As;
        put_ceiling(c, t, As, heel_of(t, R(123)), sg, 2, 105, 105);
        const float Wi = b.RQEMREL(1), De = b.RQEMREL(2);
        if (De > 0) {
            // x is the span of a rectangle of area Ap with the proportions of the house. The space
            // under the roof is half the rise sg * x / 2 times Ap, and it is added to the house
            // volume.
            const float x = std::sqrt(Ap * Wi / De);
            RAWDAT.HSEVOL += sg * Ap * x / 4;
        }
        const int w = 2 * walls;
        walls = w;
        const float h = sg * Wi / 2;
        // Wi * h is the area of both gable triangles, each half of span times rise.
        put_roof_wall(w, h, Wi, std::max(Wi * h, 0.1f), "CathGable", true);
    }
    RAWDAT.NTRIES(1) = rt::int16(c);
}

}  // namespace

// Status 1 means built, 0 refused. A half-storey roof that is too low returns before the code
// check and the attic data, while a bad ceiling code is reported and the rest still filled.
void BUILDC(const rt::int32& metric, const rt::int32& half, rt::int32& walls, float& area, rt::int32& status) {
    auto& O = QEM001.QEMOPT;
    auto& R = QEM001.QEMREL;
    status = 1;
    builder().low_ridge = builder().low_ceiling = 0;
    RAWDAT.ATTINT(8) = 2;
    const std::string_view info3 = QEM002.INFO3.view();
    // A text such as "HH=0.5" replaces both heel heights, read from characters 4 to 8. When option
    // 6 is above 1 the number is in feet, here 0.1524 m. It has to run before ordinary() and
    // half_storey(), which read the heels.
    if (info3.substr(0, 3) == "HH=") {
        rt::real4 v = 0;
        if (read_fixed_number(info3, 4, 8, v)) {
            if (O(6) > 1) v *= 0.3048f;
            R(121) = R(123) = v;
        } else {
            WINMB(" Error reading HH=, input =" + std::string(info3.substr(0, 8)));
        }
    }
    if (half != 0) {
        if (!half_storey(metric, walls, area)) {
            status = 0;
            return;
        }
    } else {
        ordinary(walls, area);
    }
    // Code check.
    bool refused = false;
    float total = 0;
    for (int c = 1; c <= RAWDAT.NTRIES(1); ++c) {
        const float a = CALDAT.ELAREA(1, c);
        total += a;
        const rt::int32 t = c == 1 ? O(15) : O(39);
        // Very small ceilings and those of type 1 or less are not checked, but their area is
        // already in the total.
        if (!(a > 0.19f && t > 1)) continue;
        const std::string code(RAWCHR.WCFCOD(1, c).view().substr(0, 10));
        const bool setA = t < 4 || t == 6;
        int e = 0, p = 5;
        char ch = code[4];
        if ((setA ? kSetA : kSetB).find(ch) == std::string_view::npos && ch != ' ') e = 494;
        // With '4' in second place, the third character must not stand for more than 1 in kSetA
        // types and must stand for at least 2 in the others. This test comes second, so its
        // message replaces that for the fifth character.
        if (code[1] == '4') {
            const auto pos = FSTCHAR.find(code[2]);
            const int v = pos == std::string_view::npos ? -1 : int(pos);
            if ((setA && v > 1) || (!setA && v < 2)) e = 493, p = 3, ch = code[2];
        }
        if (e != 0) {
            const std::string msg = qem::numbered_line(2030, {c, code, p, std::string(1, ch)});
            REPTCHC.REQSTR = msg;
            rt::int32 answer = 0;
            ALERT(e, -1, answer);
            // The loop goes on, so a bad second ceiling is reported as well.
            refused = true;
        }
    }
    CALDAT.AREA(1) = total;
    // Attic data.
    for (int i = 1; i <= 9; ++i) RAWDAT.ATTREL(i) = 0;
    // Clears what an earlier model left; the branches below don't fill the same entries.
    for (int i = 3; i <= 7; ++i) RAWDAT.ATTINT(i) = 0;
    // The lower limit keeps the division a / De finite for a house without a depth.
    const float De = std::max(builder().RQEMREL(2), 0.01f);
    int nA = 0, nC = 0;
    float Rf = 0, Gb = 0, V = 0;
    for (int c = 1; c <= RAWDAT.NTRIES(1); ++c) {
        const int t = RAWDAT.WCFINT(1, 1, c);
        const float a = CALDAT.ELAREA(1, c), d = a / De, sg = RAWDAT.ROOFSL(c);
        if (t == 2 || t == 3) {
            ++nA;
            // The attic ceiling lies on the plan, so the roof above it is larger by the slope
            // factor. For an area of 80, depth 10 and slope 0.5 the span is 8, g is 8 * 8 * 0.5 /
            // 4 = 8 and the volume 80. Type 2 adds two gable ends, here 16, type 3 none.
            Rf += a * std::sqrt(sg * sg + 1);
            const float g = d * d * sg / 4;
            if (t == 2) Gb += 2 * g;
            V += g * De;
        } else if (t == 6) {
            // The ceiling itself rises at half the roof slope. Its area is first brought back to
            // the plan and then up to the roof, and the attic between the two holds half the
            // volume of the formula above.
            ++nA;
            Rf += a * std::sqrt(sg * sg + 1) / std::sqrt((sg / 2) * (sg / 2) + 1);
            V += d * d * sg / 8 * De;
        } else if (t > 3) {
            ++nC;
        }
    }
    RAWDAT.ATTINT(1) = rt::int16(nA);
    RAWDAT.ATTINT(2) = rt::int16(nC);
    if (nA > 0) {
        RAWDAT.ATTREL(1) = Gb;
        RAWDAT.ATTREL(4) = Rf;
        RAWDAT.ATTREL(8) = V;
        static constexpr int slot[4] = {2, 3, 5, 6}, offset[4] = {0, 11, 0, 17};
        for (int k = 0; k < 4; ++k) {
            // For k = 1 the position is 2 + 11 = 13 and the stored material number 3.
            RAWDAT.ATTREL(slot[k]) = CONDAT.ROOFR(IATTMTL[k] + offset[k]);
            RAWDAT.ATTINT(k + 3) = rt::int16(IATTMTL[k] + 1);
        }
    } else if (nC > 0) {
        // With cathedral ceilings alone, ATTREL(2) and ATTREL(3) keep the zeros set above, and
        // their material numbers are 1.
        RAWDAT.ATTINT(3) = 1;
        RAWDAT.ATTINT(4) = 1;
        RAWDAT.ATTREL(5) = CONDAT.ROOFR(IATTMTL[2]);
        RAWDAT.ATTINT(5) = rt::int16(IATTMTL[2] + 1);
        RAWDAT.ATTREL(6) = CONDAT.ROOFR(IATTMTL[3] + 17);
        RAWDAT.ATTINT(6) = rt::int16(IATTMTL[3] + 1);
    }
    RAWDAT.ATTREL(9) = 0.5f;
    RAWDAT.ATTINT(7) = 4;
    RAWDAT.ATTREL(7) = 0.84f;
    // Set at the end so that a refused house still has complete attic data.
    if (refused) status = 0;
}

}  // namespace qor::qembuild
