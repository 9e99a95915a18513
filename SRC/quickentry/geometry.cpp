// Plan-shape dimensions, the house height check, the foundation wall
// thickness with the floor-header detail check, and the default electric
// base load.
#include "rt/std_common.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "internal.h"
#include "qor/services.h"

namespace qor {

namespace {

// Storeys per storey code 1..8.
constexpr rt::int32 NUMSTO[8] = {1, 2, 2, 3, 3, 1, 1, 0};
// Foundation kind of the foundation choices 1..10.
constexpr rt::int32 BTYPE[10] = {4, 3, 5, 6, 7, 8, 1, 1, 1, 2};

}  // namespace

// Odd functions up to 7 fill A and P from L and W, even ones up to 8 do the reverse, and 9 only
// tests. The side check at the end runs after each of them, so L and W must hold values on entry
// even when they are results.
void DIMENSIONSF(const rt::int32& function, rt::real4& L, rt::real4& W, rt::real4& A, rt::real4& P,
                 rt::int32& status) {
    auto& Q = QEM001;
    status = 0;
    const rt::int32 fnd = Q.QEMOPT(7);
    if (fnd >= 3 && fnd <= 6) {
        if (function < 5)
            WINMSG(rt::fwrite("(A,4I5,4F10.3)", {"DIMENSIONSF - ILL call: Walkout and iFun < 5.", int(function),
                                                 int(Q.QEMOPT(5)), int(Q.QEMOPT(6)), int(status), P, A, L, W}));
        // For foundations 3 to 6 these functions return with status 0 and all four dimensions
        // untouched; only 5 to 8 carry on.
        if (function < 5 || function == 9) return;
    }
    const rt::real4 dmin = Q.QEMOPT(6) == 1 ? 1.0f : 3.2808f;
    const bool show = function == 1 || function == 2 || function == 5 || function == 6;
    rt::int32 s = Q.QEMOPT(5);
    if (s < 1 || s > 8) {
        const std::string line = " Plan Shape is out of range (1..8), Value =" + rt::fwrite("(I10)", {int(s)}) +
                                 "  Re-set to 1.";
        WINMSG(line);
        WINMB(line);
        // The correction is written to the model as well, so later calls see shape 1.
        Q.QEMOPT(5) = s = 1;
    }
    const rt::real4 F = qem::plan_side_factor(s);
    auto tell = [&](const std::string& text) {
        if (show) WINMB(text);
    };
    switch (function) {
        case 1:
        case 3:
        case 5:
        case 7:
            // The shape's factor stretches both sides: with F = 1, 10 by 8 gives area 80 and
            // perimeter 36.
            A = L * W * F * F;
            P = 2 * (L + W) * F;
            break;
        case 2:
        case 4:
        case 6:
        case 8: {
            // With a negative discriminant no sides fit, so L and W keep their earlier values and
            // status takes the function number.
            if (qem::plan_discriminant(P, A) >= 0) {
                qem::plan_sides(P, A, F, L, W);
            } else {
                tell(qem::numbered_line(2193, {P, A}));
                status = function;
            }
            break;
        }
        case 9: {
            // A rectangle exists only when P squared is at least 16 A; the added 0.1 absorbs
            // rounding. For P = 36, area 81 gives D = 5.6 and passes, while 82 gives -10.4 and
            // fails.
            const rt::real4 D = (P + 0.1f) * (P + 0.1f) - 16 * (A + 0.1f);
            if (D < 0) {
                // The lower limit of 0.1 keeps the ratio below from dividing by 0.
                rt::real4 l = std::max(Q.QEMREL(1), 0.1f), w = std::max(Q.QEMREL(2), 0.1f);
                if (Q.QEMOPT(6) > 1) {
                    l *= CONDAT.CVRT(2, 1);
                    w *= CONDAT.CVRT(2, 1);
                }
                const rt::real4 r = l / w;
                const rt::real4 t = 0.5f * P / (r + 1);
                // Area with the stored plan's proportions at this perimeter, less 1 as a margin.
                // Sides 10 and 8 with P = 36 give r = 1.25, t = 8 and 80, so 79 is suggested.
                const rt::int32 amax = rt::int32(r * t * t) - 1;
                rt::FText<64> name;
                rt::int32 item = fnd;
                GETTGL(545, item, name);
                std::string msg = qem::numbered_line(
                    2207, {name.trimmed(), "\n", "\n", P, "\n", A, "\n\n\n\n\n\n", int(amax)});
                if (msg.size() > 1024) msg.resize(1024);
                WINMB(msg);
                WINMSG(msg);
                status = 9;
            }
            break;
        }
        default:
            WINMB(" ILL DIMENSIONSF call #" + rt::fwrite("(I3)", {int(function)}));
            break;
    }
    if (L < dmin || W < dmin) {
        if (function == 2)
            tell(qem::numbered_line(2206, {P, A, L, W}));
        else
            tell(qem::numbered_line(2205, {L, W}));
        status = function;
    }
}

void CHECK_CEILING_HT(const rt::int32& mode, const rt::real4& stored, rt::real4& height, rt::int32& status) {
    auto& Q = QEM001;
    auto& R = Q.QEMREL;
    status = 1;
    rt::int32 k = Q.QEMOPT(3);
    // Keeps the NUMSTO index within its first seven entries.
    if (k < 1 || k > 7) k = 1;
    const rt::int32 n = NUMSTO[k - 1];
    const bool imperial = Q.QEMOPT(6) > 1;
    // Elements 130 and 131 are scaled to feet for an imperial house; the other heights are added
    // as they stand.
    const rt::real4 m = imperial ? 1 / 0.3048f : 1.0f;
    rt::real4 H = R(180) + R(181) + R(182);
    const rt::int32 f = Q.QEMOPT(7);
    if (f <= 6) {
        H += R(130) * m;
        if (f <= 2) {
            H += R(176);
        } else if (Q.QEMOPT(82) == 2) {
            H += R(234);
        } else if (Q.QEMOPT(81) == 1) {
            H += R(234) - std::min({R(235), R(236), R(237), R(238)});
        } else {
            H += R(234) - std::min(R(235), R(236));
        }
    } else if (f <= 9) {
        if (Q.QEMOPT(29) == 1) H += R(178);
    }
    // One R(131) between each pair of storeys: three storeys add it twice.
    H += rt::real4(n - 1) * R(131) * m;
    // Set before the test, so the caller gets the height even when the stored one is accepted.
    height = H;
    const rt::real4 tol = imperial ? 1 / 0.3048f : 1.0f;
    // Only a stored height that is too low fails. In metric, 5.0 against 5.8 passes, and 5.0
    // against 6.2 gives status 0.
    if (H - stored <= tol) return;
    status = 0;
    if (mode == 0) return;
    const std::string unit = REPTCHC.MIH(imperial ? 2 : 1, 1).str().substr(0, 3);
    GETSTR(10005);
    std::string caption = reqstr();
    if (caption.size() > 96) caption.resize(96);
    std::string msg = qem::numbered_line(1579, {stored, unit, H, unit});
    if (msg.size() > 256) msg.resize(256);
    WINMB2S(caption, msg);
    WINMSG(msg);
    // Written after the message is built, because `stored` is a reference and could refer to this
    // very element. Status stays 0 although the height is now corrected.
    R(241) = H;
    LIBREC1.QEMRELA(1, 241) = H;
    LIBREC1.QEMRELA(2, 241) = H;
    DEVICE.RUNST2 = 1;
}

rt::real4 ARCBAS(const rt::int32& n, const rt::int32& first, const rt::int32& second) {
    rt::real4 x = rt::real4(n - 1);
    rt::real4 b = 11;
    // Guarded because a fractional power of a negative number is not defined; one occupant or
    // fewer gives 11.
    if (x > 0.1f) b = 11 + 8.5f * std::pow(x, 0.333333f);
    x = x + 1;
    if (first == 1) b = b - 0.4838f * x;
    if (second == 1) b = b - 0.925f * (0.485518f * x + 0.501907f);
    // Rounds to one decimal. Four occupants give 11 + 8.5 * 1.442 = 23.26, returned as 23.3; with
    // both deductions 19.06 becomes 19.1.
    return 0.1f * rt::real4(std::round(10 * b + 0.05f));
}

void FOUNDATION_WALL_THICKNESS(const rt::int32& choice, rt::real4& thickness) {
    const rt::int32 c = choice < 1 || choice > 10 ? 1 : choice;
    const rt::int32 kind = BTYPE[c - 1];
    // Kinds 1 and 2 use columns 1 and 4, kinds 3 and 4 use 2 and 3, and higher kinds keep 3.
    // Choice 2, for example, is kind 3 and reads column 2.
    rt::int32 col = 3;
    if (kind == 1)
        col = 1;
    else if (kind == 2)
        col = 4;
    else if (kind <= 4)
        col = kind - 1;
    thickness = QEM001.DFLTD01(2, col);
}

void CHECKFOUNDATIONDETAILS(const rt::int32& choice) {
    const rt::int32 c = choice < 1 || choice > 10 ? 1 : choice;
    const rt::int32 kind = BTYPE[c - 1];
    if (kind == 1) {
        WINMB("CheckFoundationDetails- Not checking Crawl Space YET");
        return;
    }
    if (kind == 2) {
        WINMB("CheckFoundationDetails- Not checking SlabOnGrade YET");
        return;
    }
    auto& Q = QEM001;
    // The details are examined only when the floor header has a directly entered value.
    if (Q.QEMRFLG(72) == 0) return;
    // Elements 214 to 217 say whether a detail is in use, and 218 to 221 hold its value. Each
    // failing detail gets its own message, and nothing is changed.
    for (int i = 1; i <= 4; ++i)
        if (Q.QEMREL(213 + i) > 0.1f && Q.QEMREL(217 + i) < 0.48f)
            WINMB(rt::fwrite("(A,I3,F8.3,A)", {"Basement floor header details", i, Q.QEMREL(217 + i),
                                              " RSI/R value of entry is too small, Fix it."}));
}

}  // namespace qor
