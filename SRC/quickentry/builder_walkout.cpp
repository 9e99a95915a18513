// The walkout basement of a quick-entry house (WALKFND): its type and
// dimensions, the checked geometry and areas, the foundation entry with its
// exposed walls, floor header and pony wall, insulation and configuration,
// the generated basement windows and the basement volume.
#include "rt/std_common.h"

#include <algorithm>
#include <cmath>

#include "builder_internal.h"
#include "qor/house/walkout.h"
#include "qor/services.h"

namespace qor::qembuild {
namespace {
// Builds a walkout basement in one pass: QEMOPT(81) and QEMOPT(82) select type 1 to 4, the entered
// lengths are reduced by the wall thickness, and TESTWALKOUT and WALKAREA must both return zero
// before the main foundation tables are filled. The areas in A then feed walkout_exposed, which
// works out what stays exposed when the house is attached. Results go to shared tables and the
// builder state, so the order of the writes matters. Types 3 and 4 add a pony wall; types 2 and 4
// have an open end.
constexpr rt::int32 BTYPE[10] = {4, 3, 5, 6, 7, 8, 1, 1, 1, 2};
}

// The open result is a length, the other three are areas. A detached house takes the areas from A;
// an attached one rebuilds them from lengths and heights. For types 1 and 3 the attached areas add
// up to (2 * L2 + k * L1) * H, a useful check after changing a term.
ExposedWalls walkout_exposed(int type, bool attached, bool both_sides, float L1, float L2, float L3, float L4,
                             float d1, float d2, float d3, float d4, float d5, float H,
                             const rt::FArray<rt::real4, 5>& A) {
    ExposedWalls e;
    const bool open_end = type == 2 || type == 4;
    if (!attached) {
        e.open = open_end ? 2 * L4 + L2 : 0.0f;
        e.above = A(1), e.below = A(2), e.pony = A(3);
        // H * e.open is the wall area of the open end; it comes out of the above part for type 2
        // and out of the pony part for type 4.
        if (type == 2) e.above = A(1) - H * e.open;
        if (type == 4) e.pony = A(3) - H * e.open;
        return e;
    }
    // X is the stretch of long wall left after L3, and after L4 too when the end is open. The
    // terms below treat it as a trapezoid, half the length times the sum of its two end heights.
    const float X = open_end ? L1 - L3 - L4 : L1 - L3;
    // A zero k drops the long wall terms, leaving just the L2 walls when both sides are attached.
    const float k = both_sides ? 0.0f : 1.0f;
    switch (type) {
        case 1:
            // With H = 2.4, d1 = 2.0 and d4 = 1.0 the first term is 0.5 * L2 * 1.8 = 0.9 * L2. The
            // 0.5f after k averages the two long walls, because one of them counts as exposed.
            e.above = 0.5f * L2 * (2 * H - d1 - d4) + 0.5f * L2 * (2 * H - d2 - d3) +
                      k * 0.5f * (L3 * (H - d1) + 0.5f * X * (2 * H - d1 - d2) + L3 * (H - d4) + 0.5f * X * (2 * H - d3 - d4));
            e.below = 0.5f * L2 * (d1 + d4) + 0.5f * L2 * (d2 + d3) +
                      k * 0.5f * (L3 * d1 + 0.5f * X * (d1 + d2) + L3 * d4 + 0.5f * X * (d3 + d4));
            break;
        case 2:
            e.above = 0.5f * L2 * (2 * H - d1 - d4) +
                      k * 0.5f * (L3 * (H - d1) + 0.5f * X * (2 * H - d1) + L3 * (H - d4) + 0.5f * X * (2 * H - d4));
            e.below = 0.5f * L2 * (d1 + d4) + k * (0.5f * (0.5f * X * d1 + 0.5f * X * d4) + d1 * L3);
            break;
        case 3:
            e.above = 2 * L2 * d5 + k * L1 * d5;
            e.below = L2 * (d1 + d2) + k * (d1 * L3 + 0.5f * X * (d1 + d2));
            e.pony = L2 * (H - d1 - d5) + L2 * (H - d2 - d5) +
                     k * (L3 * (H - d1 - d5) + 0.5f * X * (2 * H - 2 * d5 - d1 - d2));
            break;
        // Type 4 counts one L2 wall, and its long wall stops L4 short, so the three areas add up
        // to (L2 + k * (L1 - L4)) * H.
        default:
            e.above = L2 * d5 + k * (L1 - L4) * d5;
            e.below = L2 * d1 + k * (d1 * L3 + 0.5f * X * d1);
            e.pony = L2 * (H - d1 - d5) + k * (L3 * (H - d1 - d5) + 0.5f * X * (2 * H - 2 * d5 - d1));
            break;
    }
    // Each attached side takes one L4 off the detached length 2 * L4 + L2.
    if (open_end) e.open = both_sides ? L2 : L4 + L2;
    return e;
}

// Both result flags are cleared first, so an early return reports failure and leaves heated_area
// unchanged, although QEMOPT(7), QEMOPT(83) and IFNDATN(1, 4) may already have been written.
void WALKFND(const rt::int32& mode, int corners, float& heated_area, rt::int32& walkout, rt::int32& success) {
    auto& b = builder();
    auto& O = QEM001.QEMOPT;
    auto& R = QEM001.QEMREL;
    success = 0;
    walkout = 0;
    if (O(7) < 1 || O(7) > 10) O(7) = 1;
    const int kind = BTYPE[O(7) - 1];
    const std::string lintel(QEM002.QEMCHR(16).view().substr(0, 3));
    const float t = QEM001.DFLTD01(2, 3);
    auto pos = [](float v) { return v > 0 ? v : 0.0f; };
    // L1 and L2 lose the thickness at both ends, L3 and L4 at one: with t = 0.2, an entry of 10
    // gives L1 = 9.6 and an entry of 3 gives L3 = 2.8. Negative results become zero.
    float L1 = pos(R(98) - 2 * t), L2 = pos(R(97) - 2 * t), L3 = pos(R(232) - t), L4 = pos(R(233) - t);
    float d1 = R(235), d2 = R(236), d3 = R(237), d4 = R(238), d5 = R(239), H = R(234);
    O(83) = 0;
    int type = 0;
    // walkout_check derives the same type numbers with a formula, so a change to this mapping must
    // be made there too.
    if (O(82) == 1 && O(81) == 1) type = 1;
    else if (O(82) == 1 && O(81) == 2) type = 3;
    else if (O(82) == 2 && O(81) == 1) type = 2;
    else if (O(82) == 2 && O(81) == 2) type = 4;
    BSMT96.IFNDATN(1, 4) = type;
    if (type == 0) {
        rt::int32 answer = 0;
        ALERT(1077, 10007, answer);
        return;
    }
    WINMSG("Walkout type =" + rt::fwrite("(I3)", {type}));
    rt::int32 st = 0;
    TESTWALKOUT(type, L1, L2, L3, L4, d1, d2, d3, d4, d5, H, st);
    if (st != 0) return;
    rt::FArray<rt::real4, 5> A{};
    WALKAREA(type, L1, L2, L3, L4, d1, d2, d3, d4, d5, H, A, st);
    if (st != 0) return;
    if (DEVICE.DIAGON() != 0)
        WINMSG(" test #" + rt::fwrite("(2I4,5F9.3)", {type, st, A(1), A(2), A(3), A(4), A(5)}));
    walkout = 1;
    // QEMOPT(7) values 3, 4 and 5 become kinds 5, 6 and 7 and so sides 3, 2 and 1; the rest give
    // side 4. A zero BFLRR makes S zero in the window loop, so that side gets no generated
    // windows.
    const int side = kind == 5 ? 3 : kind == 6 ? 2 : kind == 7 ? 1 : 4;
    b.BFLRR[side - 1] = 0;
    float PH = 0;
    if (type >= 3) {
        PH = H - d1 - d5;
        if (PH < 0.01f) PH = 0.6f, R(96) = 0.6f;
    }
    const float FA = L1 * L2, P = 2 * (L1 + L2);
    if (mode == 1) WINMSG(" Width, Depth, Thick FlrAr" + rt::fwrite("(4F9.3)", {L2, L1, t, FA}));
    auto& F = BSMT96;
    F.IFNDATN(1, 1) = 7, F.IFNDATN(1, 2) = 1, F.IFNDATN(1, 3) = corners;
    F.RFNDATN(1, 1) = H, F.RFNDATN(1, 2) = d1, F.RFNDATN(1, 3) = d2, F.RFNDATN(1, 4) = d3, F.RFNDATN(1, 5) = d4;
    F.RFNDATN(1, 9) = d5, F.RFNDATN(1, 18) = L1, F.RFNDATN(1, 28) = L2, F.RFNDATN(1, 29) = L3, F.RFNDATN(1, 30) = L4;
    F.ISPECEXPOSED(1) = 1;
    F.IATTACHTO(1, 1) = 0;
    const ExposedWalls e = walkout_exposed(type, O(4) != 1, O(4) >= 4, L1, L2, L3, L4, d1, d2, d3, d4, d5, H, A);
    F.RSPECEXPOSED(1, 1) = e.open, F.RSPECEXPOSED(1, 2) = e.above, F.RSPECEXPOSED(1, 3) = e.below;
    F.RSPECEXPOSED(1, 4) = e.pony;
    WINMSG("Walkout Exposed" + rt::fwrite("(I3,4F10.3)", {1, e.open, e.above, e.below, e.pony}));
    const bool open_end = type == 2 || type == 4;
    b.RQEMREL(51) = open_end ? L2 + 2 * (L1 - L4) : 2 * (L1 + L2);
    b.RQEMREL(53) = open_end ? 2 * L4 + L2 : 0.0f;
    b.RQEMREL(45) = A(4);
    b.RQEMREL(47) = A(5);
    b.RQEMREL(27) = b.RQEMREL(39) = A(1) + A(3);
    b.RQEMREL(28) = b.RQEMREL(44) = A(2);
    // With H = 2.4, d1 = 1.2 and d5 = 0.3, PH is 0.9 and this stores 1.2, which is H - d1. Types 1
    // and 2 have PH = 0 and store d5 alone.
    R(176) = d5 + PH;
    // Exposed perimeter for the floor header: with L1 = 10 and L2 = 8 it is 36 detached, 26 with
    // one side attached and 16 with both.
    const float E = O(4) == 1 ? P : O(4) >= 4 ? 2 * L2 : L1 + 2 * L2;
    RAWDAT.WCFINT(14, 1, 1) = 1, RAWDAT.WCFINT(14, 2, 1) = rt::int16(corners), RAWDAT.WCFINT(14, 3, 1) = 4;
    RAWDAT.WCFREL(14, 1, 1) = R(130);
    RAWDAT.WCFREL(14, 2, 1) = E;
    CALDAT.ELAREA(14, 1) = CALDAT.AREA(14) = R(130) * E;
    RAWDAT.NTRIES(14) = 1;
    RAWDAT.LOCBSMHEADER(1) = 1;
    R(177) = H;
    R(96) = PH;
    if (type >= 3) {
        const float a = std::max(A(3), 1.0f);
        R(91) = a;
        std::string code;
        // Option 3 reuses the code in QEMCHR(3), and takes R(90) from R(106) if that code is zero.
        // Otherwise a set flag 90 means R(90) was given directly, so a zero code is used and
        // QEMFUN is skipped.
        if (O(75) == 3) {
            code = QEM002.QEMCHR(3).trimmed();
            if (qem::is_zero(code)) R(90) = R(106);
            QEM002.QEMCHR(11) = code;
            QEM001.QEMRFLG(90) = 0;
        } else {
            code = QEM001.QEMRFLG(90) != 0 ? std::string(qem::kZero10) : QEM002.QEMCHR(11).trimmed();
        }
        if (!qem::is_zero(code)) QEMFUN(39, st);
        RAWCHR.WCFCOD(15, 1) = code;
        // Mean pony wall height, so that height times perimeter gives the area back: 12 / 36 =
        // 0.333. P is zero when both lengths were cut to zero, hence the test.
        RAWDAT.WCFREL(15, 1, 1) = P > 0 ? a / P : 0.0f;
        RAWDAT.WCFREL(15, 2, 1) = P;
        RAWDAT.WCFINT(15, 1, 1) = 1, RAWDAT.WCFINT(15, 2, 1) = rt::int16(corners), RAWDAT.WCFINT(15, 3, 1) = 2;
        CALDAT.ELAREA(15, 1) = CALDAT.AREA(15) = a;
        CALDAT.ELRVAL(15, 1) = R(90);
        RAWDAT.LOCPONY(1) = 1;
        RAWCHR.LTLCOD(3, 1) = lintel;
        RAWCHR.AGNAME(6, 1, 1) = numbered_name("PonyWall-", 1);
        RAWCHR.AGNAME(6, 2, 1) = code;
        if (a > 0.1f) RAWDAT.NTRIES(15) = 1;
    }
    rt::int32 insulated = 0;
    SETFNDINS(insulated);
    float overlap = F.RFNDATN(1, 2);
    rt::int32 cfg = 0;
    PICKFND(1, cfg, overlap);
    F.RFNDATN(1, 17) = overlap;
    F.IFNDATN(1, 11) = cfg;
    BSMT96C.FNDLABEL(1, 2) = foundation_label();
    BSMT96C.FNDLABEL(1, 4) = "Added to Slab";
    BSMT96C.CFND3(1) = lintel;
    BSMT96C.FNDDETCH(1, 1) = "Bsmnt Lintel";
    BSMT96C.FNDLABEL(1, 1) = QEM002.QEMCHR(15);
    BSMT96C.FNDLABEL(1, 5) = QEM002.QEMCHR(15);
    // Added only after the geometry checks have passed, on top of what the caller has already
    // summed.
    heated_area += FA;
    if (QEM001.QEMIFLG(1) == 0) {
        auto& D = QEM001.DFLTD01;
        const float dh = D(1, 12), dw = D(2, 12), da = dh * dw;
        const char* loc = type <= 2 ? "B1 " : "P1 ";
        for (int s = 1; s <= 4; ++s) {
            const int o = side_orientation(s), tt = o + 17;
            const float S = b.BFLRR[s - 1] * FA;
            int n = RAWDAT.NTRIES(tt);
            float sum = 0;
            // Both tests also protect the divisions by da and S below.
            if (S > 0.1f && da > 0) {
                float Fr = 0.4f;
                for (int g = 1; g <= 2; ++g) {
                    // The first code gets up to 40 percent of S in whole windows, the second fills
                    // what is left. With S = 10 and da = 1.5: int(4 / 1.5) = 2 windows, 3.0 used,
                    // Fr = 0.7, then int(7 / 1.5) = 4 more.
                    const int c = int(Fr * S / da);
                    const float a = float(c) * da;
                    if (c >= 1 && n < 10) {
                        ++n;
                        rt::FText<32> c32;
                        QEMCDE(g, 0, c32);
                        const std::string code(c32.view().substr(0, 6));
                        RAWCHR.CMPLOC(o, n) = loc;
                        RAWDAT.WINDOW(o, 3, n) = dw;
                        RAWDAT.WINDOW(o, 6, n) = dh;
                        RAWDAT.NUMWIN(o, n) = rt::int16(std::min(c, 10));
                        CALDAT.ELAREA(tt, n) = a;
                        RAWDAT.WINDOW(o, 4, n) = 0;
                        RAWDAT.WINDOW(o, 7, n) = D(3, 11);
                        RAWDAT.WINDOW(o, 8, n) = D(3, 12) + b.OVERADD[4];
                        RAWDAT.WINDOW(o, 2, n) = 1.0f;
                        RAWCHR.WINCDE(o, n) = code;
                        RAWCHR.WINDOWNAME(o, 2, n) = code;
                        RAWCHR.WINDOWNAME(o, 1, n) = REPTCHC.COMPNM(tt).trimmed() + rt::fwrite("(I4.4)", {n});
                        sum += a;
                        if (mode == 1) WINMSG(" Walkout window" + rt::fwrite("(3I4,F9.3)", {s, n, c, a}));
                    }
                    Fr = (S - a) / S;
                }
            }
            RAWDAT.NTRIES(tt) = rt::int16(n);
            // Totals are kept by side number s, whereas the window entries are filed by
            // orientation o.
            b.RQEMREL(28 + s) += sum;
        }
    }
    // This volume includes the floor header space, RQEMREL(34) does not: FA = 80, R(130) = 0.25
    // and H = 2.4 give 212 here and 192 there.
    RAWDAT.GENDAT(2) = FA * R(130) + H * FA;
    b.RQEMREL(34) = H * FA;
    WINMSG("Walkout vol=" + rt::fwrite("(F10.2)", {RAWDAT.GENDAT(2)}));
    b.basement = true;
    CALDAT.HtdBsm = 1;
    success = 1;
}

}  // namespace qor::qembuild
