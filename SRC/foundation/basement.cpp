// The basement zone: the conductances of each basement (BASEMENTU_VALUES),
// the set-up of the balance record at the start of a run
// (INIT_BASEMENTHL), the steady balance of one temperature bin
// (BASEMENTHB) and the monthly driver over the bins (BASEMENTHL).
#include "rt/std_common.h"

#include <algorithm>
#include <cmath>

#include "internal.h"
#include "qor/blocks/all.h"
#include "qor/foundation.h"
#include "qor/services.h"

namespace qor {

namespace {

namespace B = bsmbal;

// Surface resistances of foundation walls and floors, m2K/W.
constexpr rt::real4 kFNDRSI[4] = {0.346f, 0.173f, 0.006f, 0.012f};
constexpr rt::real4 kRhoC = 1.177f * 1005.0f;   // J/(m3 K)

bool flag(const BasementBalance& b, int k) { return b(k) != 0.0f; }
void set_flag(BasementBalance& b, int k, bool v) { b(k) = v ? 1.0f : 0.0f; }

rt::real4 surface_rsi(int c, int column) {
    int q = c >= 1 && c <= 256 ? PARM.IFNDFLAG(c, column) : 0;
    q = q == 1 ? 1 : 0;
    return kFNDRSI[2 * q];
}

// The surface resistances of a wall standing in the outdoor air, inside
// (still air) and outside (m2K/W).
constexpr rt::real4 kAirFilms = 0.12f + 0.03f;

rt::real4 ua(rt::real4 area, rt::real4 rsi) { return rsi > 0.0f ? area / rsi : 0.0f; }

int entries(int type) { return std::clamp<int>(RAWDAT.NTRIES(type), 0, 64); }

// The area label of the house's unit system and the factor on areas.
std::string area_unit(rt::real4& factor) {
    if (RAWCHR.IUNITS() == "M") {
        factor = 1.0f;
        return std::string(REPTCHC.MIH(1, 2).view().substr(0, 2));
    }
    factor = 10.76391f;
    return std::string(REPTCHC.MIH(2, 2).view().substr(0, 3));
}

std::string f113(rt::real4 x) { return rt::fwrite("(F11.3)", {x}); }
std::string i3(int x) { return rt::fwrite("(I3)", {x}); }

// Residual of the basement balance at temperature X: what the basement
// loses less what it receives.
rt::real4 residual(const BasementBalance& b, rt::real4 X, rt::real4 To, rt::real4 Tm) {
    const rt::real4 Tg = PARM.DGT;
    return (b(B::UABOVE) + b(B::UAIRBSM)) * (X - To) + b(B::QBGPER) + b(B::UBGWALL) * (X - Tg) +
           b(B::UBGFLOOR) * (X + b(B::DTRADFLR) - Tg) -
           (b(B::UMAIN) * (Tm - X) + b(B::QSOLBSM) + b(B::QINTBSM));
}

}  // namespace

// ---------------------------------------------------------------------------
namespace {

// The above-grade parts of basement i (W/K): windows, windows in doors,
// doors, floor headers (rim joists), pony walls and the wall itself.  The
// warnings are shown only when `warn` is set.  A report may hold the house
// in imperial units: fa and fr then take its areas (ft2) and resistances
// (R) to m2 and RSI, so that every part is the calculation's W/K (the
// foundation's conductances are W/K in every unit system).
struct AboveGrade {
    rt::real4 UAWIN = 0, UADOORWIN = 0, UADOOR = 0, UAHDR = 0, UAPONY = 0, UAWALL = 0;
};

AboveGrade above_grade(int i, bool dg, bool warn, rt::real4 fa = 1.0f, rt::real4 fr = 1.0f) {
    auto& F = BSMT96;
    auto& P = SUMMR1.CMPPTR;
    AboveGrade g;
    rt::real4& UAWIN = g.UAWIN;
    rt::real4& UADOORWIN = g.UADOORWIN;
    rt::real4& UADOOR = g.UADOOR;
    rt::real4& UAHDR = g.UAHDR;
    rt::real4& UAPONY = g.UAPONY;
    rt::real4& UAWALL = g.UAWALL;
    // 1. Walkout wall.
    const rt::real4 AWO =
        F.IFNDATN(i, 4) == 2 ? F.RFNDATN(i, 1) * (F.RFNDATN(i, 28) + 2.0f * F.RFNDATN(i, 30)) * fa : 0.0f;
    const auto ua = [&](rt::real4 area, rt::real4 r) { return qor::ua(area * fa, r * fr); };
    auto door_here = [&](int h) {
        return h >= 1 && h <= 64 && (P(9, h, 1) == 10 || P(9, h, 1) == 15) && P(9, h, 2) == i;
    };

    // 2. Windows.
    rt::real4 OPEN = 0.0f;
    for (int k = 1; k <= 8; ++k) {
        for (int j = 1; j <= entries(17 + k); ++j) {
            if (P(k, j, 3) < 2) continue;
            const int t = P(k, j, 1), h = P(k, j, 2);
            const rt::real4 a = CALDAT.ELAREA(17 + k, j), r = CALDAT.ELRVAL(17 + k, j), am = a * fa;
            if (t == 10 && h == i) {
                UAWIN += ua(a, r);
                OPEN += am;
                if (dg) fnd::diag(" Window in BWAG", {double(k), double(j), a, r});
            } else if (t == 15 && h == i) {
                UAWIN += ua(a, r);
                if (dg) fnd::diag(" Window in Pony", {double(k), double(j), a, r});
            } else if (t == 3 && door_here(h)) {
                UADOORWIN += ua(a, r);
                OPEN += am;
                if (dg) fnd::diag(" xWindow in Door", {double(k), double(j), a, r});
            }
        }
    }

    // 3. Doors.
    for (int j = 1; j <= entries(3); ++j) {
        if (!door_here(j)) continue;
        UADOOR += ua(CALDAT.ELANET(3, j), CALDAT.ELRVAL(3, j));
        OPEN += CALDAT.ELANET(3, j) * fa;
    }

    // 4. Floor headers.
    for (int j = 1; j <= entries(14); ++j)
        if (RAWDAT.LOCBSMHEADER(j) == i) {
            UAHDR += ua(CALDAT.ELAREA(14, j), CALDAT.ELRVAL(14, j));
            if (dg) fnd::diag(" Basement floor header", {double(j), CALDAT.ELAREA(14, j), CALDAT.ELRVAL(14, j)});
        }

    rt::real4 factor = 1.0f;
    // 5. Pony walls.
    for (int j = 1; j <= entries(15); ++j) {
        if (RAWDAT.LOCPONY(j) != i) continue;
        const rt::real4 openings = (CALDAT.ELAREA(15, j) - CALDAT.ELANET(6, j)) * fa;
        rt::real4 n = F.RFNDATN(i, 56) * fa - openings;
        if (n < 0.0f && warn) {
            const std::string U = area_unit(factor);
            fnd::warn("Warning: Pony wall #" + i3(j) + " in foundation #" + i3(i) +
                      " does not have sufficient area to account   \nfor all the attachments.  Please edit the data. "
                      "\n\nGross Pony wall area=" + f113(F.RFNDATN(i, 35) * factor) + " " + U +
                      "\nArea of Windows, Doors in Pony wall=" + f113(openings * factor) + " " + U +
                      "\nAttached area above grade=" + f113((F.RFNDATN(i, 35) - F.RFNDATN(i, 56)) * factor) + " " +
                      U + "     BasementU_Values");
        }
        if (n < 0.0f) n = 0.0f;
        UAPONY += qor::ua(n, CALDAT.ELRVAL(15, j) * fr);
        if (dg) fnd::diag(" Pony wall", {double(j), n, CALDAT.ELRVAL(15, j), UAPONY});
    }

    // 6. Above-grade wall (its conductance: basement_above_grade_wall).
    const rt::real4 A = F.RFNDATN(i, 33) * fa;
    const rt::real4 ATT = A - F.RFNDATN(i, 54) * fa;
    if (UAPONY <= 0.01f && A - OPEN - ATT < 0.0f && warn) {
        const std::string U = area_unit(factor);
        fnd::warn("Warning: Foundation #" + i3(i) +
                  " does not have sufficient area to account   \nfor all the attachments.  Please edit the data."
                  "\n\nGross A/G wall area=" + f113(A * factor) + " " + U +
                  "\nAreaNon of Windows, Doors=" + f113(OPEN * factor) + " " + U +
                  "\nAttached area above grade=" + f113(ATT * factor) + " " + U + "     BasementU_Values");
    }
    UAWALL = F.RFNDATN(i, 20) + basement_above_grade_wall(i, OPEN, UAPONY > 0.01f, fa, fr);
    if (dg) {
        fnd::diag(" Bsm1 uWin, uDoor, uDoorWin", {UAWIN, UADOOR, UADOORWIN});
        fnd::diag(" Bsm1 uWall", {UAWALL, A, OPEN, ATT, AWO});
    }

    return g;
}

}  // namespace

// The model's Sag is the conductance of the concrete band above grade,
// A - AWO (a type-2 walkout's open side stands in the air from its slab
// up).  The net wall N lies on the band and the open side in proportion to
// their areas: the band's part takes its share of Sag by the band's own
// area (however small: a floor of 1 m2 would cut the loss by the area's
// ratio the moment the band passes it), the open side's part loses as a
// wall in the outdoor air.  Neither loses more than the same wall in the
// outdoor air at its own insulation: a shallow band would otherwise lose
// more per square metre than the bare wall in the air, and the open side,
// counted on the band, more the deeper the walkout is buried.
rt::real4 basement_above_grade_wall(int i, rt::real4 open, bool pony, rt::real4 fa, rt::real4 fr) {
    if (i < 1 || i > 24) return 0.0f;
    auto& F = BSMT96;
    const rt::real4 AWO =
        F.IFNDATN(i, 4) == 2 ? F.RFNDATN(i, 1) * (F.RFNDATN(i, 28) + 2.0f * F.RFNDATN(i, 30)) * fa : 0.0f;
    const rt::real4 A = F.RFNDATN(i, 33) * fa;
    const rt::real4 ATT = A - F.RFNDATN(i, 54) * fa;
    // The wall's own resistance: the one the check gives its entry, else
    // its interior and exterior parts.
    rt::real4 Rwall = CALDAT.ELRVAL(10, std::clamp<int>(F.IFNDATN(i, 10), 1, 64)) * fr;
    if (!(Rwall > 0.0f)) Rwall = (F.RFNDATN(i, 15) + F.RFNDATN(i, 19)) * fr;
    const rt::real4 Rair = std::max(Rwall, 0.0f) + kAirFilms;
    const auto in_air = [&](rt::real4 net, rt::real4 share) { return std::min(share, net / Rair); };
    // Beside a pony wall the exposed fraction of the band is above grade.
    if (pony) return in_air(std::max(F.RFNDATN(i, 54) * fa, 0.0f), F.RFNDATN(i, 24) * F.RFNDATN(i, 10));
    const rt::real4 N = A - open - ATT;
    if (N < 0.0f) return 0.0f;
    const rt::real4 band = std::max(A - AWO, 0.0f);
    const rt::real4 on_band = A > 0.0f ? N * band / A : 0.0f;
    return (on_band > 0.0f ? in_air(on_band, on_band / band * F.RFNDATN(i, 10)) : 0.0f) + (N - on_band) / Rair;
}

void basement_above_grade_parts(rt::real4& wall, rt::real4& header, rt::real4& pony) {
    wall = header = pony = 0.0f;
    // A report may hold the house in imperial units (ft2 and R): every part
    // is taken in the calculation's W/K, the wall's own conductance being
    // W/K in every unit system.
    const bool imperial = JUSTIFYDLG.IU == 2;
    const rt::real4 fa = imperial ? CONDAT.CVRT(1, 2) : 1.0f, fr = imperial ? CONDAT.CVRT(1, 4) : 1.0f;
    for (int i = 1; i <= 24; ++i) {
        const int t = BSMT96.IFNDATN(i, 1);
        if (t != 2 && t != 7) continue;
        const AboveGrade g = above_grade(i, false, false, fa, fr);
        wall += g.UAWALL;
        header += g.UAHDR;
        pony += g.UAPONY;
    }
}

void basement_wall_loss_shares(float q10, const float arnet[3], const float rsi[3], const float ua[3],
                               float out[3]) {
    float u[3];
    for (int k = 0; k < 3; ++k) u[k] = arnet[k] / rsi[k];
    if (u[0] < 0.01f) u[0] = 0.01f;
    if (ua[0] + ua[1] + ua[2] > 0)
        for (int k = 0; k < 3; ++k) u[k] = ua[k];
    float A = arnet[0] + arnet[1] + arnet[2];
    float R = A / (u[0] + u[1] + u[2]);
    if (R < 0.01f) R = 0.01f;
    if (A < 0.01f) A = 0.01f;
    for (int k = 0; k < 3; ++k) out[k] = q10 / (A / R) * u[k];
}

// ---------------------------------------------------------------------------
void BASEMENTU_VALUES(rt::int32& IFND, rt::real4& UABOVE, rt::real4& UMAIN, rt::real4& UBGWALL,
                      rt::real4& UBGFLOOR, rt::int32& DIAG) {
    UABOVE = UMAIN = UBGWALL = UBGFLOOR = 0.0f;
    if (IFND < 1 || IFND > 24) return;
    const int i = IFND;
    const bool dg = DIAG != 0 && fnd::diag_on();
    auto& F = BSMT96;

    const AboveGrade g = above_grade(i, dg, true);
    const rt::real4 UAWIN = g.UAWIN, UADOORWIN = g.UADOORWIN, UADOOR = g.UADOOR, UAHDR = g.UAHDR, UAPONY = g.UAPONY,
                    UAWALL = g.UAWALL;

    // 7. Floor between the main zone and the basement.
    rt::real4 R = F.RFNDATN(i, 16);
    if (!(R >= 0.01f)) R = 0.1f;
    const rt::real4 area = F.IFNDATN(i, 4) < 1 ? F.RFNDATN(i, 5) : F.RFNDATN(i, 28) * F.RFNDATN(i, 18);
    UMAIN = area / R;

    // 8. Below grade.
    UBGWALL = F.RFNDATN(i, 25) * F.RFNDATN(i, 21) + F.RFNDATN(i, 31) * F.RFNDATN(i, 11);
    UBGFLOOR = 0.0f;

    // 9. Radiant basement floor: the below-grade conductance split between
    // the walls and the heated floor.
    if (RAWDAT.GENDES(62) == 2 && RAWDAT.RADREL(1, 2, 6) > 0.1f) {
        const int c = F.IFNDATN(i, 11);
        const rt::real4 RW = F.RFNDATN(i, 34) / (surface_rsi(c, 4) + F.RFNDATN(i, 19) + F.RFNDATN(i, 15));
        const rt::real4 RF = F.RFNDATN(i, 36) / (surface_rsi(c, 5) + F.RFNDATN(i, 14));
        const rt::real4 e = std::max(RW + RF, 0.1f);
        // The walkout's slab part is counted once, with the walls as
        // without radiant heating.
        const rt::real4 slab = F.RFNDATN(i, 25) * F.RFNDATN(i, 21);
        UBGWALL = slab + RW * F.RFNDATN(i, 31) * F.RFNDATN(i, 11) / e;
        UBGFLOOR = RF * F.RFNDATN(i, 11) / e;
        if (dg) fnd::diag("RadFSs-Totals", {RW, RF, e, F.RFNDATN(i, 11), UBGWALL, UBGFLOOR});
    }

    // 10. Above-grade envelope.
    UABOVE = UAHDR + UAPONY + UADOORWIN + UADOOR + UAWIN + UAWALL;
    if (dg) fnd::diag(" Bsm3 uAll", {double(i), UABOVE, UMAIN, UBGWALL, UBGFLOOR});
}

// ---------------------------------------------------------------------------
void INIT_BASEMENTHL(rt::FArray<rt::real4, 32>& REALXFR, BasementBalance& BAL) {
    auto& b = BAL;
    // 1. Modes of the zone.
    set_flag(b, B::BSMCOOLED, RAWCHR.AIRCON() == "Y" && RAWDAT.GENDES(19) == 1);
    set_flag(b, B::BSMHEATED, RAWDAT.GENDES(18) == 1);
    set_flag(b, B::MAINSHARE, RAWDAT.GENDES(22) == 2 && flag(b, B::BSMHEATED));
    b(B::TBSMPREV) = b(B::TBSMSET);

    // 2. Radiant heating in the basement floor and in the floor above.
    auto radiant = [&](int on, int frac, int temp, int k) {
        set_flag(b, on, RAWDAT.GENDES(62) == 2);
        if (!flag(b, on)) return;
        b(frac) = RAWDAT.RADREL(1, 2, k) * 0.01f;
        if (b(frac) > 0.0001f) {
            b(temp) = RAWDAT.RADREL(1, 1, k);
            if (b(temp) < 21.0f) b(temp) = 33.0f;
        } else {
            set_flag(b, on, false);
        }
    };
    radiant(B::RADFLOOR, B::RADFFRAC, B::RADFTEMP, 6);
    radiant(B::RADABOVE, B::RADAFRAC, B::RADATEMP, 5);
    if (fnd::diag_on())
        fnd::diag("INIT_BASEMENTHL RadF", {b(B::RADFLOOR), b(B::RADFFRAC), b(B::RADFTEMP), b(B::RADABOVE),
                                           b(B::RADAFRAC), b(B::RADATEMP)});

    // 3. Conductances of all basements.
    b(B::UABOVE) = b(B::UMAINBASE) = b(B::UBGWALL) = b(B::UBGFLOOR) = 0.0f;
    for (rt::int32 i = 1; i <= 24; ++i) {
        const int t = BSMT96.IFNDATN(i, 1);
        if (t != 2 && t != 7) continue;
        rt::real4 u1 = 0, u2 = 0, u3 = 0, u4 = 0;
        rt::int32 dg = fnd::diag_on() ? 1 : 0;
        BASEMENTU_VALUES(i, u1, u2, u3, u4, dg);
        b(B::UABOVE) += u1;
        b(B::UMAINBASE) += u2;
        b(B::UBGWALL) += u3;
        b(B::UBGFLOOR) += u4;
    }

    // 4. Main zone to basement.
    b(B::UMAINBASE) += 50.0f * RAWDAT.GENDAT(38) + 0.25f * REALXFR(5);
    b(B::UMAIN) = b(B::UMAINBASE);
    REALXFR(18) = b(B::UABOVE);

    // 5. The basement's share of the house's air leakage.
    const rt::real4 A = CALDAT.AREA(10) + CALDAT.AREA(14) + CALDAT.AREA(15);
    const rt::real4 s = RAWDAT.AIM2R(5) * A / std::max(A + CALDAT.AREA(2), 1.0f);
    b(B::DTRADFLR) = 0.0f;
    b(B::FMAINLEAK) = 1.0f - s;
    b(B::RHOCPMAIN) = kRhoC * b(B::FMAINLEAK);
    b(B::RHOCPBSM) = kRhoC * s;
    const rt::real4 g = std::max(CALDAT.AREA(26) * RAWDAT.AIM2R(6), 0.00001f);
    b(B::RHOCPXCH) = kRhoC * s * g / (A * RAWDAT.AIM2R(5) + g);

    // 6.
    PARM.BINVAR(21) = b(B::UMAINBASE);
    REALXFR(9) = b(B::UABOVE);
    if (fnd::diag_on())
        fnd::diag("INIT_BASEMENTHL ", {b(B::UABOVE), b(B::UMAINBASE), b(B::UBGWALL), b(B::UBGFLOOR), s,
                                       b(B::RHOCPXCH)});
}

// ---------------------------------------------------------------------------
void BASEMENTHB(rt::int32& DIAG, BinConditions& BIN, BasementBalance& BAL) {
    (void)DIAG;
    auto& b = BAL;
    const rt::real4 To = BIN(2), Tin = BIN(3), Tg = PARM.DGT;

    // 1. Main-side temperature, with radiant heat in the floor above.
    rt::real4 Tm = Tin;
    if (flag(b, B::RADABOVE)) Tm = Tin + b(B::RADAFRAC) * b(B::SHSLFBIN) * (b(B::RADATEMP) - Tin);
    // 2. Rise of the basement floor surface from radiant heat.
    if (flag(b, B::RADFLOOR)) b(B::DTRADFLR) = b(B::RADFFRAC) * b(B::SHSLFBIN) * (b(B::RADFTEMP) - b(B::TBSMPREV));
    // 3.
    b(B::QBSMNEED) = b(B::QBSMCOOL) = b(B::QMAINFLOW) = 0.0f;
    // 4. Gains, with the basement's share of the main system.
    rt::real4 G = b(B::QINTBSM);
    if (flag(b, B::MAINSHARE) && b(B::HLRBIN) > 0.1f) G += std::max(b(B::DESRATIO) * b(B::HLRBIN), 0.0f);
    // 5. Free-floating temperature.
    const rt::real4 uo = b(B::UABOVE) + b(B::UAIRBSM);
    const rt::real4 den = uo + b(B::UBGWALL) + b(B::UBGFLOOR) + b(B::UMAIN);
    rt::real4 T = To;
    if (den > 0.0f)
        T = (b(B::UMAIN) * Tm + b(B::QSOLBSM) + G -
             (b(B::QBGPER) - (b(B::UBGWALL) + b(B::UBGFLOOR)) * Tg + b(B::UBGFLOOR) * b(B::DTRADFLR)) + uo * To) /
            den;
    // 6. A heated basement is held at its set point.
    if (flag(b, B::BSMHEATED)) {
        const bool cooled = flag(b, B::BSMCOOLED);
        if (flag(b, B::MAINSHARE)) {
            if (b(B::HLRBIN) > 0.1f) {
                b(B::QBSMNEED) = residual(b, T, To, Tm);
            } else if (cooled && T > b(B::TBSMMAX)) {
                T = b(B::TBSMMAX);
                b(B::QBSMCOOL) = -residual(b, T, To, Tm);
            }
        } else if (T - b(B::TBSMSET) > -0.06f) {
            if (cooled && T > b(B::TBSMMAX)) {
                T = b(B::TBSMMAX);
                b(B::QBSMCOOL) = -residual(b, T, To, Tm);
            }
        } else {
            T = b(B::TBSMSET);
            b(B::QBSMNEED) = residual(b, T, To, Tm);
        }
    }
    // 7.
    b(B::TBSMPREV) = T;
    b(B::QMAINFLOW) = b(B::UMAIN) * (Tm - T);
    b(B::TBSM) = T;
}

// ---------------------------------------------------------------------------
void BASEMENTHL(const rt::int32& IMONTH, const rt::int32& ITER, rt::int32& IDES, rt::int32& IFIRST,
                rt::FArray<rt::real4, 32>& REALXFR, BinConditions& BIN, BasementBalance& BAL) {
    auto& b = BAL;
    auto& x = REALXFR;
    IDES = 0;
    if (IMONTH < 1 || IMONTH > 12) return;
    const int m = IMONTH;
    const bool dg = fnd::diag_on() && (m == 1 || (m == 7 && flag(b, B::BSMCOOLED)));
    const rt::real4 vol = CALDAT.VolHse;
    const rt::real4 Fv = vol * 1005.0f * 1.177f / 3600.0f;
    const rt::real4 Tg = PARM.DGT;

    if (IFIRST != 0) {
        WINMSG(" *** new BASEMENTHL 2002 ***");
        b(B::TBSMSET) = RAWDAT.TBSM();
        INIT_BASEMENTHL(x, b);
        IFIRST = 0;
    }

    // 1. Inputs of the month.
    b(B::TBSMMAX) = x(1);
    b(B::QSOLBSM) = x(2);
    b(B::QINTBSM) = x(3);

    // 2. Circulation by the furnace fan.
    if ((m > 1 || ITER > 1) && HEATPM.FANMODE == 1 && CONDAT.HOURS(m) > 0.0f)
        b(B::UMAIN) = PARM.BINVAR(12) * 250.0f / CONDAT.HOURS(m) + b(B::UMAINBASE);

    // 3. Design ratio, found in January.
    if (m == 1 && ITER > 1) {
        const int kd = std::clamp(int(x(15)), 1, 50);
        b(B::UAIRBSM) = x(12);
        rt::real4 D = x(16);
        if (D < 1.0f) D = 1e9f;
        BIN(3) = PARM.TINDR(kd);
        BIN(2) = PARM.TOD(kd);
        b(B::UBGWALL) = x(14);
        b(B::QBSMNEED) = residual(b, b(B::TBSMSET), PARM.TOD(kd), PARM.TINDR(kd));
        b(B::DESRATIO) = b(B::QBSMNEED) / D;
        x(4) = b(B::DESRATIO);
        if (dg) fnd::diag(" CofQbin1", {double(kd), b(B::QBSMNEED), D, b(B::DESRATIO)});
    } else {
        b(B::DESRATIO) = x(4);
    }

    // 4. Supplementary heaters serving the basement.
    b(B::QSUP1CAP) = PARM.SUPCAL(2) * RAWDAT.SCHEDULE(4, m) * 0.01f;
    b(B::QSUP2CAP) = PARM.SUPCAL(10) * RAWDAT.SCHEDULE(5, m) * 0.01f;

    // 5. Periodic below-grade loss of the month.
    b(B::QBGPER) = 0.0f;
    for (int i = 1; i <= 24; ++i) {
        const int t = BSMT96.IFNDATN(i, 1);
        if (t != 2 && t != 7) continue;
        b(B::QBGPER) += PARM.FHLMON(1, i, m) * BSMT96.RFNDATN(i, 24) + PARM.FHLMON(2, i, m) * BSMT96.RFNDATN(i, 25);
    }

    // 6. Design threshold and sums.
    const int nbin = std::clamp<int>(AUDECM.NBINS, 0, 32);
    const rt::real4 Td = PARM.DHDBT - PARM.BINVAR(2);
    int kd = nbin;
    rt::real4 sN = 0, sS1 = 0, sS2 = 0, sCool = 0, sTb = 0, sFlow = 0, sLb = 0, sLt = 0, sInt = 0, sSol = 0;
    rt::real4 sTin = 0, sAch = 0, sLm = 0, sAir = 0, r8 = 0;
    for (int k = 10; k <= 17; ++k) CALDAT.Q(m, k) = 0.0f;
    b(B::DTRADFLR) = 0.0f;
    b(B::UAIRBSM) = 0.0f;
    rt::int32 bdiag = dg ? 1 : 0;

    // 7. The bins.
    for (int k = 1; k <= nbin; ++k) {
        const rt::real4 w = AUDECM.BINHRS(k);
        if (!(w > 0.001f)) continue;
        const rt::real4 To = PARM.TOD(k), Tin = PARM.TINDR(k);
        BIN(2) = To;
        BIN(3) = Tin;
        BIN(11) = PARM.SCTCH4(k);
        const rt::real4 a = PARM.SCTCH4(k) * vol / 3600.0f;
        b(B::UAIRBSM) = b(B::RHOCPBSM) * a;
        b(B::HLRBIN) = PARM.HLR(k);
        b(B::SHSLFBIN) = PARM.SHSLF(k);
        if (kd == nbin && Td > To) {
            kd = k;
            IDES = 1;
        }
        sTin += Tin * w;
        BASEMENTHB(bdiag, BIN, b);

        // Supplementary heat, the first system first.
        const rt::real4 N0 = b(B::QBSMNEED);
        rt::real4 S1 = 0, S2 = 0, N = N0;
        if (N0 > 0.1f) {
            S1 = std::min(b(B::QSUP1CAP), N0);
            N = N0 - S1;
            S2 = std::min(b(B::QSUP2CAP), N);
            N -= S2;
        }
        b(B::QBSMNEED) = N;

        const rt::real4 Tb = b(B::TBSM);
        sN += N * w;
        sS1 += S1 * w;
        sS2 += S2 * w;
        sCool += b(B::QBSMCOOL) * w;
        sTb += Tb * w;
        PARM.TSFB(k) = b(B::QMAINFLOW);
        if (IDES == 1) r8 = b(B::QMAINFLOW) + N0;
        sFlow += b(B::QMAINFLOW) * w;

        const rt::real4 Lb = b(B::UAIRBSM) * (Tb - To);
        sLb += Lb * w;
        const rt::real4 Lc = b(B::UABOVE) * (Tb - To);
        CALDAT.Q(m, 10) += Lc * w;

        const rt::real4 Lt = Lb + Lc - b(B::QMAINFLOW) + b(B::QBGPER) +
                             (b(B::UBGWALL) + b(B::UBGFLOOR)) * (Tb - Tg) + b(B::UBGFLOOR) * b(B::DTRADFLR);
        // The component table's below-grade loss: walls, the radiant floor
        // (with its surface rise) and the periodic part, as in the load.
        CALDAT.Q(m, 11) += w * (b(B::UBGWALL) * (Tb - Tg) + b(B::UBGFLOOR) * (Tb + b(B::DTRADFLR) - Tg) +
                                b(B::QBGPER));
        sLt += Lt * w;
        sInt += b(B::QINTBSM) * w;
        sSol += b(B::QSOLBSM) * w;

        PARM.BSMQHEAT(k) = N;

        const rt::real4 Lm = Fv * PARM.TOTACH(k) * b(B::FMAINLEAK) * (Tin - To);
        sAch += PARM.TOTACH(k) * w;
        sLm += Lm * w;

        PARM.HLAIR(k) = a * (b(B::RHOCPMAIN) * (Tin - To) + b(B::RHOCPXCH) * (Tin - Tb));
        if (RAWDAT.VNTTYP != 1) PARM.HLAIR(k) += PARM.HLCVS(k);
        sAir += PARM.HLAIR(k) * w;
        if (dg) fnd::diag(" kofQb", {double(k), To, Tin, Tb, N0, N, b(B::QMAINFLOW), Lt});
    }

    // 8. Monthly results.
    PARM.SCTCH5(32) = sLt;
    PARM.SCTCH5(33) = sInt;
    PARM.SCTCH5(34) = sSol;
    PARM.TBMEAN(m) = PARM.SCTCH5(26) = sTb;
    PARM.SCTCH5(25) = sTin;
    CALDAT.AACHR(2, m) = sAch;
    PARM.SUPCAL(28 + m) = sS1;
    PARM.SUPCAL(52 + m) = sS2;
    CALDAT.ABHTR(2, m) = sCool;
    x(6) = sN;
    x(7) = sFlow;
    x(8) = r8;
    x(10) = sLm;
    x(11) = sLb;
    x(12) = b(B::UAIRBSM);
    x(13) = sAir;
    x(14) = b(B::UBGWALL);
    x(15) = rt::real4(kd) + 0.1f;
    x(17) = b(B::UMAIN);
    if (dg) {
        fnd::diag(" Month", {double(m), double(ITER), double(IDES), sTb, sN, sFlow, sLt});
        fnd::diag(" Supplementary", {sS1, sS2, b(B::QSUP1CAP), b(B::QSUP2CAP)});
        fnd::diag(" BsmStl, BsmSig, BsmSsg", {sLt, sInt, sSol});
    }
}

}  // namespace qor
