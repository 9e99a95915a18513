// The quick-entry house builder BUILDQ: preparation, plan and footprint,
// storey heights and floor areas, windows, storey walls and floor headers,
// doors, the foundation hand-off, house volume, air tightness and height.
// The systems of a full build and the closing steps are in
// builder_systems.cpp, the roof in builder_ceilings.cpp, the foundation in
// builder_foundation.cpp.
#include "rt/std_common.h"

#include <algorithm>
#include <cmath>

#include "builder_internal.h"
#include "qor/check/house_check.h"
#include "qor/services.h"
#include "qor/windows.h"

namespace qor {
namespace qembuild {

namespace {
// Storeys for each house code, indexed by code - 1. prepare() turns a code outside 1 to 7 into 1,
// so the last entry is not reached.
constexpr rt::int32 NUMSTO[8] = {1, 2, 2, 3, 3, 1, 1, 0};
// RSI by door type, indexed by type - 1. Type 8 carries its own RSI, so door_type() does not read
// the eighth entry.
constexpr float DOORR[8] = {0.37f, 0.39f, 0.29f, 0.98f, 1.14f, 0.85f, 0.98f, 0.0f};
// Two-character location codes packed end to end. Location L starts at offset 2L - 2, so L = 4
// reads offset 6, which is B1.
constexpr std::string_view LOCWIND = "M1M3M5B1V1C1C2P1";
// Indexed by tightness level - 2 in air_tightness(). Results 0 and 1 select a fixed air change
// figure, while 2 to 5 select a letter at offset result - 2.
constexpr rt::int32 PAIRT[6] = {2, 0, 3, 1, 4, 5};
}  // namespace

// The one working state that the build steps share. Results left here by one step (slots, q and r,
// largest area, heated area) are inputs to later ones, so the order of calls in BUILDQ matters.
Builder& builder() {
    static Builder b;
    return b;
}
// Assigns a fresh value to the same object, so references already taken from builder() stay valid
// but see cleared contents.
void reset_builder() { builder() = Builder{}; }

// I2.2 pads the number to two digits: "Door-" with 3 gives "Door-03".
std::string numbered_name(std::string_view stem, int n) {
    return std::string(stem) + rt::fwrite("(I2.2)", {n});
}

// Shapes below 3 have 4 corners, 3 and 4 have 6 and 8, and from 5 on the count starts again at 6:
// shape 5 gives 6, shape 7 gives 10.
int plan_corners(rt::int32 shape) { return shape < 3 ? 4 : shape <= 4 ? 2 * shape : 2 * shape - 4; }
// Maps 4, 6, 8, 10 and 12 corners to the first five FLRBOX entries. The clamp keeps any other
// count inside that range.
float plan_factor(int corners) {
    int k = (corners - 2) / 2;
    k = std::clamp(k, 1, 5);
    return qem::FLRBOX[k - 1];
}

// Gives the two sides of the equivalent rectangle, from area and perimeter or from entered
// dimensions. On failure status is 2193 and q, r and area are left unset, so the caller must test
// status before using them.
void FOOTPRINT(const float& factor, float& q, float& r, float& area, rt::int32& status) {
    status = 0;
    auto& R = QEM001.QEMREL;
    const float A = R(92), P = R(93);
    if (QEM001.QEMOPT(80) == 1) {
        const float D = float(qem::plan_discriminant(P, A));
        if (D < 0) {
            status = 2193;
            WINMB(qem::numbered_line(2193, {P, A}));
            return;
        }
        // The sides are the two roots of the rectangle with this perimeter, so they add up to P /
        // 2. With P = 40 and D = 64, r is 12 and q is 8. A negative D means no rectangle has this
        // pair of area and perimeter.
        r = (P + std::sqrt(D)) * 0.25f;
        q = (P - std::sqrt(D)) * 0.25f;
    } else {
        // The factor applies to the area, so each side takes its square root and q * r comes out
        // as the entered product times the factor.
        const float s = std::sqrt(factor);
        if (QEM001.QEMOPT(81) == 0) {
            q = R(1) * s;
            r = R(2) * s;
        } else {
            q = R(231) * s;
            r = R(230) * s;
        }
    }
    area = q * r;
    R(97) = q;
    R(98) = r;
}

namespace {

// Steps of preparation; false: leave with status 0.
bool prepare(const rt::int32& mode) {
    auto& b = builder();
    auto& O = QEM001.QEMOPT;
    auto& R = QEM001.QEMREL;
    auto& D = QEM001.DFLTD01;
    auto& G = RAWDAT.GENDES;
    G(86) = 4;
    G(166) = (QEM005.INFO6.view().substr(0, 4) == "TMNH" || O(162) == 1) ? 1 : 2;
    b.not_rating = G(166) != 1;
    WINMSG("BuildQ Yr Mo Da =" + rt::fwrite("(3I6)", {O(95), O(96), O(97)}));
    // Only mode 3 is a full build. BUILDQ calls build_systems() on the strength of this flag.
    b.full = mode == 3;
    rt::int32 st = 0;
    QEMCHK(3, st);
    if (st == 0) QEMCHK(10, st);
    // An attached house is accepted only with a four-corner plan, since shapes from 3 up have more
    // corners. The user is alerted and the build ends.
    if (O(4) >= 2 && O(5) >= 3) {
        rt::int32 answer = 0;
        ALERT(950, 10007, answer);
        return false;
    }
    if (st == 0) QEMCHK(15, st);
    if (st != 0) return false;
    QEMCHK(13, st);
    QEMCHK(14, st);
    O(50) = O(77);
    QEMFUN(12, st);
    if (O(7) >= 7 && O(7) <= 9) {
        QEMFUN(19, st);
    } else if (O(7) < 7) {
        O(50) = O(54);
        QEMFUN(11, st);
    }
    if (st != 0) return false;

    b.metric = true;
    METSET(1, 'M');
    if (O(6) >= 2) {
        b.metric = false;
        QEMCHK(9, st);
    }
    if (DEVICE.DIAGON() != 0) {
        for (int row = 0; row < 7; ++row) {
            std::string s = " QemOpt";
            for (int i = 1; i <= 15; ++i) s += rt::fwrite("(I5)", {O(row * 15 + i)});
            WINMSG(s);
        }
        for (int row = 0; row < 2; ++row) {
            std::string s = " QemRel";
            for (int i = 1; i <= 6; ++i) s += rt::fwrite("(G12.5)", {R(row * 6 + i)});
            WINMSG(s);
        }
    }
    // A height left near zero falls back to the value seven places on, so 176 takes 183. This has
    // to precede the copies into DFLTD01 below, which the later steps use as storey and foundation
    // heights.
    for (int i = 176; i <= 182; ++i)
        if (R(i) < 0.01f) R(i) = R(i + 7);
    WINMSG("QemRel 176,177,96" + rt::fwrite("(3G12.5)", {R(176), R(177), R(96)}));
    // The foundation type decides which height slots are filled. For types 1 to 6 one slot gets
    // the difference between R(177) and R(176), and another gets R(176), reduced by R(96) for type
    // 1 when O(83) is 2.
    const rt::int32 f = O(7);
    if (f == 2) {
        D(1, 9) = R(176);
        D(1, 2) = R(177) - R(176);
    } else if (f == 1 || (f >= 3 && f <= 6)) {
        D(1, 3) = R(177) - R(176);
        D(1, 10) = R(176) - ((f == 1 && O(83) == 2) ? R(96) : 0.0f);
    } else if (f >= 7 && f <= 9) {
        D(1, 1) = R(178);
    }
    D(1, 4) = R(180);
    // Slots 4, 5 and 6 hold full storeys; 7 and 8 hold the top storey of codes 2 and 4.
    // height_stack() picks the same slots, so the two must change together.
    switch (O(3)) {
        case 2: D(1, 7) = R(181); break;
        case 3: D(1, 5) = R(181); break;
        case 4: D(1, 5) = R(181), D(1, 8) = R(182); break;
        case 5: D(1, 5) = R(181), D(1, 6) = R(182); break;
        default: break;
    }
    // The window areas per side are added up in this range during the build, so it must start from
    // zero. Entries 1 to 12 are kept.
    for (int i = 13; i <= 256; ++i) b.RQEMREL(i) = 0;
    // A figure without its flag was not set by the user. It is zeroed so that override() does not
    // take it for an entered value.
    for (int i = 45; i <= 56; ++i)
        if (QEM001.QEMRFLG(i) == 0) R(i) = 0;
    if (QEM001.QEMRFLG(59) == 0) R(59) = 0;
    rt::int32 y = O(95), m = O(96), d = O(97);
    // The product falls below 1 as soon as one part of the date is zero, and the current date is
    // then used.
    if (!(y * m * d >= 1)) GET_DATE(y, m, d);
    G(65) = rt::int16(y), G(66) = rt::int16(m), G(67) = rt::int16(d);
    // An unknown code counts as 1, which keeps the NUMSTO index in range. height_stack() reads the
    // stored copy in G(2).
    rt::int32 code = O(3);
    if (code < 1 || code > 7) code = 1;
    G(2) = rt::int16(code);
    b.storeys = NUMSTO[code - 1];
    if (O(8) != 1) O(8) = 2;
    if (O(8) == 1) {
        b.garage_area = R(15) * R(16);
        b.living_over_garage = O(34) == 2;
    } else {
        b.garage_area = 0;
        b.living_over_garage = false;
        if (QEM001.QEMRFLG(59) == 0) R(59) = 0;
    }
    // With O(29) at 2, house_height() leaves R(178) out of the height for this foundation type.
    if (O(7) == 7) O(29) = 2;
    const rt::int32 ct = O(135);
    b.half_storey = ct == 2 || ct == 3 || ct == 5 || ct == 6;
    return true;
}

// Sets the window area wanted on each side as a fraction of floor area. Choices 1 to 3 share out
// 15 percent and 4 to 6 share out 10 percent; choice 7 uses entered ratios, with one figure for
// sides 2 and 4. Choice 2 gives 0.4 * 0.15 = 0.06 on sides 1 and 3, and 0.015 on the others.
void window_fractions() {
    auto& b = builder();
    auto& R = QEM001.QEMREL;
    rt::int32 d = QEM001.QEMOPT(37);
    if (d < 1 || d > 7) d = 1;
    float w[4];
    if (d == 1 || d == 4) w[0] = w[1] = w[2] = w[3] = 0.25f;
    else if (d == 2 || d == 5) w[0] = 0.4f, w[1] = 0.1f, w[2] = 0.4f, w[3] = 0.1f;
    else if (d == 3 || d == 6) w[0] = 0.5f, w[1] = 0, w[2] = 0.5f, w[3] = 0;
    if (d == 7) {
        b.WFLRR = {R(124), R(126), R(125), R(126)};
        b.BFLRR = {R(127), R(129), R(128), R(129)};
    } else {
        const float k = d <= 3 ? 0.15f : 0.10f;
        for (int s = 0; s < 4; ++s) b.WFLRR[s] = b.BFLRR[s] = w[s] * k;
    }
    const rt::int32 a = QEM001.QEMOPT(4);
    // Attached sides get no windows, and their share is not moved to the remaining sides, so the
    // total falls.
    if (a == 2 || a == 4) b.WFLRR[1] = b.BFLRR[1] = 0;
    if (a == 3 || a == 4) b.WFLRR[3] = b.BFLRR[3] = 0;
}

// Assigns each storey its DFLTD01 slot and works out how much height lies above it, going from the
// top down. With two storeys of 2.4, OVERADD[1] is 2.4, OVERADD[2] is 0 and OVERADD[4], the whole
// stack, is 4.8. It needs the storey heights that prepare() stores.
void height_stack() {
    auto& b = builder();
    auto& R = QEM001.QEMREL;
    auto& D = QEM001.DFLTD01;
    const int N = b.storeys;
    for (int k = 1; k <= 4; ++k) b.IEH[k] = 0, b.OVERADD[k] = 0;
    for (int k = 1; k <= N; ++k) b.IEH[k] = k + 3;
    const int code = RAWDAT.GENDES(2);
    // The top storey of codes 2 and 4 has its own slot: 2 / 2 + 6 = 7 and 4 / 2 + 6 = 8.
    if (code == 2 || code == 4) b.IEH[N] = code / 2 + 6;
    float sum = 0;
    R(82 + N) = D(3, 12);
    for (int k = N - 1; k >= 1; --k) {
        sum += D(1, b.IEH[k + 1]);
        b.OVERADD[k] = sum;
        R(82 + k) = sum + D(3, 12);
    }
    sum += D(1, b.IEH[1]);
    b.OVERADD[4] = sum;
    R(86) = sum + D(3, 12);
    R(87) = D(3, 11);
    // storey_walls() and BUILDQ add to the volume, so it is cleared once here.
    RAWDAT.HSEVOL = 0;
}

// Window entry n of orientation o.
void put_window(int o, int n, std::string_view loc, float w, float h, rt::int32 count, float f7, float f8,
                std::string_view code) {
    // Orientations 1 to 8 are components 18 to 25 in the area and name tables.
    const int t = o + 17;
    RAWCHR.CMPLOC(o, n) = loc;
    RAWDAT.WINDOW(o, 3, n) = w;
    RAWDAT.WINDOW(o, 6, n) = h;
    RAWDAT.NUMWIN(o, n) = rt::int16(count);
    CALDAT.ELAREA(t, n) = w * h * float(count);
    RAWDAT.WINDOW(o, 4, n) = 0;
    RAWDAT.WINDOW(o, 7, n) = f7;
    RAWDAT.WINDOW(o, 8, n) = f8;
    RAWDAT.WINDOW(o, 2, n) = 1.0f;
    RAWCHR.WINCDE(o, n) = code;
    RAWCHR.WINDOWNAME(o, 2, n) = code;
    RAWCHR.WINDOWNAME(o, 1, n) = REPTCHC.COMPNM(t).trimmed() + rt::fwrite("(I4.4)", {n});
}

}  // namespace

// Attachment 1 counts all four sides, values above 3 count only the two X sides, and the rest
// count one Y side as well. With X = 10, Y = 8 and T = 0.2 the results are 36, 19.2 and 26.8.
float storey_perimeter(rt::int32 attachment, float X, float Y, float T) {
    return attachment == 1 ? 2 * (X + Y) : attachment > 3 ? 2 * X - 4 * T : 2 * X + Y - 6 * T;
}

// Each side is two orientation steps on from the one before, wrapping after 8. With O(9) = 7 the
// sides face 7, 1, 3 and 5. The clamp covers a starting value below 1.
int side_orientation(int s) {
    int o = QEM001.QEMOPT(9) + 2 * (s - 1);
    while (o > 8) o -= 8;
    return std::clamp(o, 1, 8);
}

namespace {

// Loads the user's window table, up to ten rows a side, into the model. Unusable rows are squeezed
// out of the table on the way, so its row numbers match the model's entry numbers afterwards.
void table_windows() {
    auto& b = builder();
    auto& WI = QEM001.QEMWINT;
    auto& WR = QEM001.QEMWREL;
    auto& WC = QEM002.QEMWCHR;
    for (int s = 1; s <= 4; ++s) {
        const int o = side_orientation(s), t = o + 17;
        int n = 0;
        float sum = 0;
        for (int r = 1; r <= 10; ++r) {
            const rt::int32 c = WI(s, 2, r);
            // Table sizes are in thousandths: 1200 by 1000 with a count of 2 gives 1.2 * 1.0 * 2 =
            // 2.4 of area.
            const float w = WR(s, 1, r) * 0.001f, h = WR(s, 2, r) * 0.001f;
            const float a = w * h * float(c);
            if (!(c >= 1 && a > 0.01f)) continue;
            ++n;
            rt::int32 L = WI(s, 1, r);
            // A bad location is logged and moved to the nearest valid one, so the window itself is
            // kept. Without the clamp the substr offset would be wrong.
            if (L < 1 || L > 8) {
                WINMSG(" BuildQ window location out of range =" + rt::fwrite("(I6)", {L}));
                L = std::clamp(L, 1, 8);
            }
            put_window(o, n, LOCWIND.substr(std::size_t(2 * L - 2), 2), w, h, c, WR(s, 3, r), WR(s, 4, r),
                       WC(s, r).view());
            sum += a;
            // Row n was already read, because n is below r, so overwriting it loses nothing.
            if (n < r) {
                for (int k = 1; k <= 4; ++k) WR(s, k, n) = WR(s, k, r), WI(s, k, n) = WI(s, k, r);
                WC(s, n) = WC(s, r);
            }
        }
        RAWDAT.NTRIES(t) = rt::int16(n);
        CALDAT.AREA(t) = sum;
        b.RQEMREL(28 + s) += sum;
        // Clears the rows past the last kept one, including the old copies of rows that were moved
        // up.
        for (int r = n + 1; r <= 10; ++r) {
            for (int k = 1; k <= 4; ++k) WR(s, k, r) = 0, WI(s, k, r) = 0;
            WC(s, r) = qem::kZero6;
        }
    }
}

// Settles the code used for windows that are not in the table. Choice 1 keeps the code in C(5)
// unless it equals kZero6, which switches to choice 2 with V = 6. Other choices get their code
// from QEMCDE.
void default_window_code() {
    auto& O = QEM001.QEMOPT;
    auto& C = QEM002.QEMCHR;
    rt::int32 L = O(19), V = O(20);
    if (L < 1) L = 2;
    if (L == 1) {
        if (C(5).view().substr(0, 6) == qem::kZero6) L = 2, V = 6;
        else V = 1;
    } else if (V < 2) {
        V = 6;
    }
    if (L != 1) {
        rt::FText<32> code;
        QEMCDE(2, 19, code);
        C(5) = code.view().substr(0, 6);
    }
    O(19) = L;
    O(20) = V;
    float rsi = 0, shgc = 0;
    const rt::FText<32> code = rt::FText<32>::of(C(5).view().substr(0, 6));
    // The window is rated at the default height and width, the same size generated_windows()
    // places.
    WINPAR(code.view(), QEM001.DFLTD01(1, 12), QEM001.DFLTD01(2, 12), 0, rsi, shgc);
    QEM001.QEMREL(101) = rsi;
}

}  // namespace

// Places default-size windows for storey k until each side comes close to its ratio times base.
// New entries go after those already on that orientation, so successive storeys append, up to ten
// entries.
void generated_windows(int k, int m, float base, const rt::int32& mode) {
    auto& b = builder();
    auto& D = QEM001.DFLTD01;
    const float dh = D(1, 12), dw = D(2, 12), da = dh * dw;
    const float f7 = D(3, 11), f8 = b.OVERADD[k] + D(3, 12);
    for (int s = 1; s <= 4; ++s) {
        if (b.half_storey && (s == 2 || s == 4)) continue;
        const int o = side_orientation(s), t = o + 17;
        float sum = 0;
        const float S = b.WFLRR[s - 1] * base;
        int n = RAWDAT.NTRIES(t);
        if (S > 0.1f && da > 0) {
            // The first group aims at 40 percent of the wanted area S and the second at what is
            // left. Counts are cut to whole windows, at most ten a group, so S is not exceeded.
            // With S = 5.5 and windows of 1.0, the first group gets int(2.2) = 2 and the second
            // int(3.5) = 3.
            float F = 0.4f;
            for (int g = 1; g <= 2; ++g) {
                const int c = std::min(10, int(F * S / da));
                const float a = float(c) * da;
                if (c >= 1 && n < 10) {
                    ++n;
                    std::string code;
                    // One code serves all windows when O(19) is below 2. Otherwise each group and
                    // storey gets its own, and C(5) is left holding the latest.
                    if (QEM001.QEMOPT(19) < 2) {
                        code = std::string(QEM002.QEMCHR(5).view().substr(0, 6));
                    } else {
                        rt::FText<32> c32;
                        QEMCDE(g, k, c32);
                        code = std::string(c32.view().substr(0, 6));
                        QEM002.QEMCHR(5) = code;
                    }
                    put_window(o, n, std::string("M").append(std::to_string(m % 10)), dw, dh, c, f7, f8, code);
                    QEM002.QEMWCHR(s, n) = code;
                    sum += a;
                    if (mode == 1)
                        WINMSG(" BuildQ window" + rt::fwrite("(4I4,2F8.3)", {k, s, n, c, a, S}));
                }
                F = (S - a) / S;
            }
        }
        RAWDAT.NTRIES(t) = rt::int16(n);
        b.RQEMREL(28 + s) += sum;
    }
}

namespace {

// X, Y and floor area of storey k from its slot.
void storey_size(int k, float& X, float& Y, float& A, float& T) {
    auto& b = builder();
    const int c = b.IEH[k];
    T = QEM001.DFLTD01(2, c);
    // Row 3 of the slot is the storey's share of the footprint area, so each side scales by its
    // root. With q = 10, a share of 0.81 and T = 0.2, X is 9 - 0.4 = 8.6, measured inside the
    // walls.
    const float s = std::sqrt(std::max(0.0f, QEM001.DFLTD01(3, c)));
    X = b.q * s - 2 * T;
    Y = b.r * s - 2 * T;
    A = X * Y;
}

// User override with the 0.05 tolerance: the value used.
float override(int k, float computed) {
    auto& R = QEM001.QEMREL;
    // Values up to 0.05 count as not entered. An entry close to the computed figure is dropped in
    // its favour: 100.03 against 100 gives 100 with the flag off, while 100.10 is kept with the
    // flag on.
    if (R(k) > 0.05f && std::fabs(R(k) - computed) > 0.05f) {
        QEM001.QEMRFLG(k) = 1;
        return R(k);
    }
    QEM001.QEMRFLG(k) = 0;
    return computed;
}

// Works out the storey areas ahead of the walls because BUILDC needs the largest one.
// storey_walls() repeats the calculation, so a change to the area rules belongs in both.
void storey_areas() {
    auto& b = builder();
    auto& R = QEM001.QEMREL;
    // With a garage, entered areas and perimeters are discarded so that the computed ones apply.
    if (QEM001.QEMIFLG(3) == 0 || b.garage_area > 0) {
        for (int i = 45; i <= 56; ++i) {
            QEM001.QEMRFLG(i) = 0;
            if (b.garage_area > 0) R(i) = 0;
        }
        QEM001.QEMIFLG(3) = 0;
    }
    float largest = 0, LX = 0, LY = 0;
    for (int k = 1; k <= b.storeys; ++k) {
        float X, Y, A, T;
        storey_size(k, X, Y, A, T);
        if (k == 1 && b.living_over_garage) A -= b.garage_area;
        if (!(k == b.storeys && b.half_storey)) A = override(47 + k, A);
        b.RQEMREL(47 + k) = A;
        // The comparison is strict, so among equal storeys the lowest one supplies the dimensions.
        if (A > largest) largest = A, LX = X, LY = Y;
    }
    b.RQEMREL(1) = LX;
    b.RQEMREL(2) = LY;
    b.largest = largest;
}

// Effective RSI of wall entry e through the code calculator.
float wall_rsi(int e, float area, float height, float perimeter, std::string_view code, std::string_view lintel,
               std::string_view name) {
    CodeInts iv{};
    CodeReals rv{};
    iv(1) = 2, iv(2) = e, iv(3) = 2, iv(4) = 0;
    // These are read back from the wall entry itself, so the caller must fill WCFINT for e before
    // calling.
    iv(5) = RAWDAT.WCFINT(2, 1, e), iv(6) = RAWDAT.WCFINT(2, 2, e), iv(7) = RAWDAT.WCFINT(2, 3, e);
    rv(1) = area, rv(2) = area, rv(3) = 0, rv(4) = height, rv(5) = perimeter;
    // rv(3) goes in as zero and comes back as the RSI.
    NCALLAY(iv, rv, 0, code, lintel, name);
    return rv(3);
}

// Fills component 2 with a wall entry per storey and, below each storey but the top one, a floor
// header entry. It also adds up house volume and floor area. Two storeys give wall 1, header 2 and
// wall 3, so walls take the odd numbers.
void storey_walls(const rt::int32& mode, int first_count) {
    auto& b = builder();
    auto& R = QEM001.QEMREL;
    auto& C = QEM002.QEMCHR;
    const int N = b.storeys;
    QEM001.QEMOPT(70) = 0;
    const std::string lintel(C(13).view().substr(0, 3));
    int m = 0;
    // Starts from the wall count handed on after BUILDC and only grows, so entries counted there
    // are not lost.
    int count = std::max(first_count, N);
    float total = 0;
    for (int k = 1; k <= N; ++k) {
        ++m;
        const std::string loc = std::string("M").append(std::to_string(m % 10));
        float X, Y, A, T;
        storey_size(k, X, Y, A, T);
        float H = QEM001.DFLTD01(1, b.IEH[k]);
        if (k == 1 && b.living_over_garage) A -= b.garage_area;
        // The floor above a garage is an exposed floor. R(59) replaces the garage area under the
        // same 0.05 rule as override(), but the figure used is also written back.
        if (N > 1 && k == 1 && b.garage_area > 0.1f) {
            float Gr = b.garage_area;
            if (R(59) > 0.05f && std::fabs(R(59) - Gr) > 0.05f) {
                Gr = R(59);
                QEM001.QEMRFLG(59) = 1;
            } else {
                QEM001.QEMRFLG(59) = 0;
                R(59) = Gr;
            }
            exposed_floor(Gr, "EXPfloor");
        } else if (k == 1 && N == 1 && b.living_over_garage) {
            // Clearing the entry makes override() below keep the computed area, which already has
            // the garage taken off.
            R(48) = 0;
        }
        float P;
        const bool top_half = k == N && b.half_storey;
        if (!top_half) {
            // Entries 48 to 50 hold storey areas and 54 to 56 hold perimeters, so both offsets are
            // tied to k starting at 1.
            A = override(47 + k, A);
            P = storey_perimeter(QEM001.QEMOPT(4), X, Y, T);
            P = override(53 + k, P);
        } else {
            QEM001.QEMRFLG(47 + k) = 0;
            QEM001.QEMRFLG(53 + k) = 0;
            // A top half storey is not computed here. Its area, wall height, perimeter and volume
            // must already be in place, which is why BUILDC runs first.
            A = b.RQEMREL(4);
            H = RAWDAT.WCFREL(2, 1, m);
            P = RAWDAT.WCFREL(2, 2, m);
        }
        RAWCHR.LTLCOD(1, m) = lintel;
        RAWDAT.WCFREL(2, 1, m) = H;
        RAWDAT.WCFREL(2, 2, m) = P;
        RAWDAT.WCFINT(2, 1, m) = 1, RAWDAT.WCFINT(2, 2, m) = rt::int16(b.corners), RAWDAT.WCFINT(2, 3, m) = 4;
        const float a = P * H;
        CALDAT.ELAREA(2, m) = a;
        CALDAT.AREA(2) += a;
        // With flag 106 set the wall is described by the RSI in R(106), and the layer calculator
        // is not called.
        const std::string code = QEM001.QEMRFLG(106) != 0 ? std::string(qem::kZero10) : C(3).trimmed();
        const std::string name = numbered_name("MainWall-", m);
        RAWCHR.AGNAME(2, 1, m) = name;
        RAWCHR.AGNAME(2, 2, m) = code;
        const float rsi = qem::is_zero(code) ? R(106) : wall_rsi(m, a, H, P, code, lintel, name);
        CALDAT.ELRVAL(2, m) = rsi;
        RAWCHR.WCFCOD(2, m) = code;
        WINMSG(" Floor" + rt::fwrite("(2I3,5G12.5)", {k, m, H, P, T, a, rsi}) + " " + code);
        // The header repeats the wall's perimeter with height R(131). It is written to m + 1
        // without advancing m, because the windows below still need the wall's own number.
        if (k < N) {
            const int e = m + 1;
            RAWCHR.LTLCOD(1, e) = "N/A";
            const float h = R(131);
            RAWDAT.WCFREL(2, 1, e) = h;
            RAWDAT.WCFREL(2, 2, e) = P;
            RAWDAT.WCFINT(2, 1, e) = 1, RAWDAT.WCFINT(2, 2, e) = rt::int16(b.corners), RAWDAT.WCFINT(2, 3, e) = 4;
            const float ah = P * h;
            CALDAT.ELAREA(2, e) = ah;
            CALDAT.AREA(2) += ah;
            const std::string hcode = C(18).trimmed();
            const std::string hname = numbered_name("MWhdr-", e);
            RAWCHR.AGNAME(2, 1, e) = hname;
            RAWCHR.AGNAME(2, 2, e) = hcode;
            RAWCHR.WCFCOD(2, e) = hcode;
            CALDAT.ELRVAL(2, e) = wall_rsi(e, ah, h, P, hcode, "N/A", hname);
        }
        // For a top half storey the window ratio applies to the wall area instead of the floor
        // area.
        if (QEM001.QEMIFLG(1) == 0) generated_windows(k, m, top_half ? CALDAT.ELAREA(2, m) : A, mode);
        float V, Vh = 0;
        if (top_half) {
            V = b.RQEMREL(3);
        } else {
            V = A * H;
            // The floor header adds its own slice of volume. An area of 100 with H = 2.4 and
            // R(131) = 0.25 gives 240 + 25. Only now does m move past the header entry.
            if (k < N) {
                ++m;
                Vh = A * R(131);
            }
        }
        count = std::max(count, m);
        RAWDAT.HSEVOL += V + Vh;
        total += A;
        b.RQEMREL(47 + k) = A;
        b.RQEMREL(35 + k) = V;
        if (mode == 1)
            WINMSG(" Floor Area, Ht, Volumes" + rt::fwrite("(I3,5G12.5)", {k, A, H, V, Vh, V + Vh}));
    }
    RAWDAT.NTRIES(2) = rt::int16(count);
    int n70 = 0;
    // Counts the wall and header codes whose ninth character is 4 or 7.
    for (int i = 1; i <= count; ++i) {
        const char c9 = RAWCHR.WCFCOD(2, i).view()[8];
        if (c9 == '4' || c9 == '7') ++n70;
    }
    QEM001.QEMOPT(70) = n70;
    b.RQEMREL(26) = total;
    b.heated_area = total;
}

// Door type and RSI rule.
void door_type(rt::int32& t, float& r) {
    // Type 8 keeps the RSI given with it, but falls back to type 2 when that is under 0.01; types
    // below 1 also become 2. Type 9 with 1.2 becomes 8 and keeps 1.2, while type 9 with 0 becomes
    // 2 and gets 0.39.
    if (t == 8 && r < 0.01f) t = 2;
    else if (t < 1) t = 2;
    if (t > 8) {
        WINMSG(" BuildQ door type out of range =" + rt::fwrite("(I6)", {t}));
        t = 8;
        if (r < 0.01f) t = 2;
    }
    if (t != 8) r = DOORR[t - 1];
}

void put_door(int k, float h, float w, rt::int32 t, float r, std::string_view loc) {
    RAWDAT.WCFREL(3, 1, k) = h;
    RAWDAT.WCFREL(3, 2, k) = w;
    CALDAT.ELAREA(3, k) = h * w;
    CALDAT.ELRVAL(3, k) = r;
    RAWDAT.WCFINT(3, 1, k) = rt::int16(t);
    // Row 9 of the location table belongs to doors, after the eight window orientations.
    RAWCHR.CMPLOC(9, k) = loc;
}

}  // namespace

// Without a user table it places two doors, or three with a garage. With one it expands up to
// three groups into single entries. It returns false when a group or the running total reaches 10,
// which ends the build.
bool build_doors() {
    auto& O = QEM001.QEMOPT;
    auto& R = QEM001.QEMREL;
    auto& D = QEM001.DFLTD01;
    int count = 0;
    float total = 0;
    if (QEM001.QEMIFLG(2) == 0) {
        const int n = O(8) == 1 ? 3 : 2;
        const float h = D(1, 11), w = D(2, 11);
        rt::int32 t = O(41);
        float r = R(116);
        door_type(t, r);
        for (int k = 1; k <= n; ++k) {
            put_door(k, h, w, t, r, "M1 ");
            RAWCHR.AGNAME(3, 1, k) = numbered_name("Door-", k);
            total += h * w;
        }
        // Writes the defaults back as group 1, in the same places the user branch reads for g = 1.
        O(89) = t, O(92) = n, R(74) = h, R(75) = w;
        count = n;
    } else {
        int running = 0;
        // All counts are checked before the first door is placed, so a refused table leaves no
        // partial door entries or totals.
        for (int g = 1; g <= 3; ++g) {
            RAWCHR.AGNAME(3, 1, g) = numbered_name("Door-", g);
            const rt::int32 c = O(91 + g);
            if (c < 1) continue;
            if (c >= 10) {
                WINMB(qem::numbered_line(3025, {g, c}));
                return false;
            }
            running += c;
            if (running >= 10) {
                WINMB(qem::numbered_line(3026, {running}));
                return false;
            }
        }
        for (int g = 1; g <= 3; ++g) {
            const rt::int32 c = O(91 + g);
            if (c < 1) continue;
            float h = R(72 + 2 * g), w = R(73 + 2 * g);
            if (h < 0.1f) h = D(1, 11);
            if (w < 0.1f) w = D(2, 11);
            rt::int32 t = O(88 + g);
            float r = R(116 + g);
            door_type(t, r);
            const char* loc = g < 3 ? "M1 " : (O(81) == 2 || O(83) == 2) ? "P1 " : "B1 ";
            for (int i = 0; i < c; ++i) {
                ++count;
                put_door(count, h, w, t, r, loc);
                total += h * w;
            }
        }
    }
    // With hardly any door area the count is zeroed as well, so the entries already written are
    // not counted.
    if (total < 0.1f) total = 0, count = 0;
    CALDAT.AREA(3) = total;
    RAWDAT.NTRIES(3) = rt::int16(count);
    return true;
}

// Writes the single exposed floor entry. It assigns areas and count instead of adding, so a second
// call replaces the first. The floor is entered as a square with side sqrt(a).
void exposed_floor(float a, std::string_view stem) {
    RAWDAT.WCFINT(4, 2, 1) = 2;
    const int s = CONDAT.LOCSEC(4);
    if (s >= 1 && s <= 11) RAWDAT.SECTAD(s, 1, 1) = std::sqrt(std::max(0.0f, a));
    CALDAT.ELAREA(4, 1) = a;
    RAWCHR.WCFCOD(4, 1) = QEM002.QEMCHR(28);
    RAWCHR.AGNAME(4, 2, 1) = QEM002.QEMCHR(28);
    RAWCHR.AGNAME(4, 1, 1) = numbered_name(stem, 1);
    CALDAT.ELRVAL(4, 1) = QEM001.QEMREL(73);
    CALDAT.AREA(4) = a;
    RAWDAT.NTRIES(4) = 1;
}

// Sets either a preset tightness level or the user's test figures. It must follow the volume sum,
// because it compares the entered volume with HSEVOL and may replace it.
void air_tightness(const rt::int32& mode) {
    auto& O = QEM001.QEMOPT;
    auto& R = QEM001.QEMREL;
    auto& G = RAWDAT.GENDES;
    const float c = RAWDAT.HSEVOL;
    if (O(23) >= 2) {
        // Level 3 maps to 0 and gives 7.0 air changes, and level 5 maps to 1 and gives 4.0. The
        // other levels take a letter from ABCD, level 2 the first.
        const int lvl = std::clamp(O(23), 2, 7);
        const rt::int32 t = PAIRT[lvl - 2];
        G(58) = 1;
        if (t <= 1) {
            RAWDAT.AIR50P = t == 1 ? 4.0f : 7.0f;
            RAWDAT.LEAKAR = 0;
            RAWCHR.HSETYP() = "x";
        } else {
            RAWCHR.HSETYP() = CTLCHR.ABCD.view().substr(std::size_t(t - 2), 1);
        }
        R(4) = 0;
    } else {
        G(58) = O(28) == 2 ? 2 : 1;
        RAWDAT.AIR50P = R(5);
        RAWDAT.LEAKAR = R(6);
        RAWCHR.HSETYP() = "x";
        const float V = R(4);
        // Difference as a percentage of the entered volume, with a floor of 10 on the divisor so
        // an empty entry cannot divide by zero. Entered 400 against 500 computed gives 25, which
        // raises the alert in a full build; the build goes on either way.
        float d = 100 * std::fabs(V - c) / std::max(V, 10.0f);
        if (V < 0.1f) d = 0;
        if (mode == 3 && d > 15) {
            rt::int32 answer = 0;
            ALERT(625, 10007, answer);
        }
        if (V > 10) RAWDAT.HSEVOL = V;
        float p1 = 0, p2 = 0;
        rt::int32 s = 1, m;
        if (O(65) == 2) {
            if (O(57) == 1) p1 = R(81);
            if (O(58) == 1) p2 = R(82);
            m = 1;
        } else {
            O(65) = 1;
            m = 2;
        }
        if (O(56) == 1) {
            G(8) = 2;
            RAWDAT.AIM2R(8) = R(80);
            s = O(138);
        }
        G(103) = rt::int16(m);
        G(117) = rt::int16(s);
        G(169) = 2;
        RAWDAT.GENDAT(64) = p2;
        RAWDAT.GENDAT(96) = p1;
    }
}

// Adds storey heights, headers and the foundation part above grade. X follows along for AIM2R(3):
// the header height, the exposed foundation height, or the total plus 1.5 when the user's height
// is used.
void house_height() {
    auto& b = builder();
    auto& O = QEM001.QEMOPT;
    auto& R = QEM001.QEMREL;
    float H = R(180) + R(181) + R(182);
    float X = RAWDAT.AIM2R(3);
    const rt::int32 f = O(7);
    if (f < 7) {
        // The floor header's height, in the build's units as every height
        // here (feet while an imperial house is built; the model keeps it
        // in metres between builds, which the ceiling check converts).
        X = R(130);
        H += X;
        if (f < 3) {
            H += R(176);
        } else if (O(82) == 2) {
            H += R(234);
        } else if (O(81) == 1) {
            // The smallest of the four depths leaves the most wall exposed: 2.4 less a minimum of
            // 1.5 adds 0.9.
            X = R(234) - std::min({R(235), R(236), R(237), R(238)});
            H += X;
        } else {
            X = R(234) - std::min(R(235), R(236));
            H += X;
        }
    } else if (f < 10 && O(29) == 1) {
        H += R(178);
    }
    // There is one floor header between each pair of storeys, so a single storey adds none.
    H += float(b.storeys - 1) * R(131);
    if (std::fabs(H - R(241)) > 0.05f && R(241) > 0.05f) {
        QEM001.QEMRFLG(241) = 1;
        H = R(241);
        X = H + 1.5f;
    } else {
        QEM001.QEMRFLG(241) = 0;
    }
    R(241) = H;
    RAWDAT.AIM2R(3) = X;
    RAWDAT.AIM2R(2) = H;
}

}  // namespace qembuild

// Runs the build steps in order, each only if the ones before it succeeded. status becomes 1 only
// at the end of a complete run. closing() runs after success and failure alike, except when
// prepare() refuses the build.
void BUILDQ(const rt::int32& mode, rt::int32& status) {
    using namespace qembuild;
    auto& b = builder();
    auto& O = QEM001.QEMOPT;
    status = 0;
    if (!prepare(mode)) return;
    bool ok = true;

    // Plan and footprint.
    const rt::int32 S = O(5);
    b.corners = plan_corners(S);
    const float f = plan_factor(b.corners);
    RAWDAT.GENDES(68) = rt::int16(std::clamp(S - 1, 1, 8));
    if (mode == 1)
        WINMSG(" NumFlr, Cnr, Shape" + rt::fwrite("(3I4,F8.3)", {b.storeys, b.corners, S, f}));
    rt::int32 fst = 0;
    // Zero means success here, whereas BUILDC, BUILDFND and CALCHK below report success with a
    // nonzero value.
    FOOTPRINT(f, b.q, b.r, b.footprint, fst);
    if (fst != 0) ok = false;
    if (ok) {
        WINMSG(" BuildQ FootPrint" + rt::fwrite("(I3,3G12.5,2I4)", {mode, b.q, b.r, b.footprint, O(51), O(52)}));
        window_fractions();
        height_stack();
        if (QEM001.QEMIFLG(1) != 0) table_windows();
        else default_window_code();
        storey_areas();
        rt::int32 walls = b.storeys;
        rt::int32 cst = 0;
        float area = b.largest;
        BUILDC(b.metric ? 1 : 0, b.half_storey ? 1 : 0, walls, area, cst);
        ok = cst != 0;
        if (ok) {
            // With a single ceiling entry, table windows placed at C2 are moved to C1. This waits
            // for BUILDC because the ceiling count is tested.
            if (QEM001.QEMIFLG(1) != 0 && RAWDAT.NTRIES(1) == 1) {
                for (int s = 1; s <= 4; ++s) {
                    const int o = side_orientation(s);
                    for (int j = 1; j <= RAWDAT.NTRIES(o + 17); ++j)
                        if (RAWCHR.CMPLOC(o, j) == "C2") RAWCHR.CMPLOC(o, j) = "C1 ";
                }
            }
            storey_walls(mode, walls);
            ok = build_doors();
        }
    }
    if (ok) {
        // The foundation is built with the unit choice set to 1. The user's choice is put back
        // before success is tested, so a failure restores it too.
        const rt::int32 units = O(6);
        O(6) = 1;
        rt::int32 success = 0, walkout = 0;
        BUILDFND(mode, b.q, b.r, b.corners, b.garage_area, O(8) == 1 ? 1 : 0, b.heated_area, walkout, success);
        O(6) = units;
        ok = success != 0;
    }
    if (ok) {
        RAWDAT.HSEVOL += RAWDAT.GENDAT(2);
        if (RAWCHR.CSBSMT(1) == "H") {
            RAWDAT.HSEVOL += RAWDAT.GENDAT(1);
            RAWDAT.GENDES(127) = 1;
        } else {
            RAWDAT.GENDES(127) = 2;
        }
        // Keeps the computed volume before air_tightness() can replace HSEVOL with the entered
        // one.
        QEM001.QEMREL(114) = RAWDAT.HSEVOL;
        RAWDAT.GENDES(8) = 1;
        RAWDAT.GENDES(9) = 1;
        air_tightness(mode);
        rt::int32 cok = 0, alert = 1;
        CALCHK(1, cok, alert);
        ok = cok != 0;
    }
    if (ok) {
        auto& R = QEM001.QEMREL;
        // Without a garage an exposed floor comes only from the area entered in R(59). The garage
        // case was handled in storey_walls().
        if (O(8) != 1) {
            const float a = R(59);
            if (a > 0.1f) {
                QEM001.QEMRFLG(59) = 1;
                exposed_floor(a, "EXPFloor-");
            } else {
                R(59) = 0;
                QEM001.QEMRFLG(59) = 0;
            }
        }
        int any = 0;
        // Sums up whether any area or perimeter was overridden. If none was, or there is a garage,
        // the figures are cleared so the next build computes them afresh.
        for (int i = 45; i <= 56; ++i) any |= QEM001.QEMRFLG(i) != 0;
        QEM001.QEMIFLG(3) = any;
        if (QEM001.QEMIFLG(3) == 0 || O(8) == 1) {
            for (int i = 45; i <= 56; ++i) QEM001.QEMRFLG(i) = 0, R(i) = 0;
            QEM001.QEMIFLG(3) = 0;
        }
        house_height();
        // The systems come after the height and air tightness are set, and a failure there leaves
        // status at 0.
        if (b.full) ok = build_systems();
        if (ok) {
            complete(mode);
            status = 1;
        }
    }
    closing();
}

}  // namespace qor
