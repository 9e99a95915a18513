// NBSMLAY and BSMLAY: the effective resistance of a basement wall or floor
// from its short codes: the 10-character layer code is built and expanded
// by GENBM1/GENBM2 into slot 32, and the layers are combined in series and
// as parallel framing/cavity paths, with steel averaging and the window
// lintel correction.  NBSMLAYX is the foundation pages' entry.
#include "rt/std_common.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "qor/blocks/bsmt96.h"
#include "qor/blocks/codat.h"
#include "qor/blocks/condat.h"
#include "qor/blocks/device.h"
#include "qor/blocks/parm.h"
#include "qor/blocks/rawdat.h"
#include "qor/blocks/texts.h"
#include "qor/codes.h"
#include "qor/codes/detail.h"
#include "qor/services.h"

namespace qor {

namespace {
using namespace codes_detail;

// Indexed by the kind of assembly, 2 for a wall and 3 for a floor, so a wall's air gap counts as
// 0.17 and a floor's as 0.18. Index 0 is a filler that adds nothing.
constexpr double kCavAir[4] = {0, 0.15, 0.17, 0.18};

// Standard exterior layers of the foundation pages' list.
constexpr rt::real4 kExteriorLayers[11] = {0,      1.285f,  1.0526f, 2.1052f, 0.6593f, 1.3186f,
                                           2.2208f, 0.7625f, 0.7771f, 1.5f,    1.4035f};

// One input form serves both entries: NBSMLAY fills it from its argument arrays and BSMLAY from
// the foundation blocks. A wall needs H, P and Nc, a floor needs S. Films left unset count as
// zero, and label, blank_line and bsmlay change only the logged text.
struct BasementInput {
    int kind = 2;            // 2 wall, 3 floor
    std::string wall7;       // wall code, 7 characters
    char ext = '0';          // first character of the exterior insulation code
    std::string floor5;      // floor code, 5 characters
    int comp = 0, fnd = 0;   // component and foundation numbers (messages, lintels)
    double H = 0, P = 0, Nc = 0, S = 0;  // mm, mm, -, mm
    double Ri = 0, Ro = 0;
    double Ag = 0, An = 0;
    int n = 0;
    // When lintels is true, PARM.SCTCH1 and PARM.SCTCH2 must already hold the values of openings 1
    // to n, because the calculation reads them from that shared block.
    bool lintels = false;
    std::string lintel_code, lintel_name;
    const char* label = " nBsmLay Code = ";
    const char* blank_line = "LCD was BLANK 526 NBSMLAY";
    bool bsmlay = false;
};

// R covers the generated layers and the films. The resistances entered in place of a code are
// added afterwards by the caller, and an empty R becomes its result of -1.
struct BasementOutput {
    std::optional<double> R;      // empty after a lintel failure
    bool ext_written = false;     // the exterior code asked for a board
    double ext_rsi = 0;           // resistance of the first generated layer
    std::string laycode;
};

// NaN passes through std::min and std::max unpredictably, so it is caught first and becomes 1. The
// layer then counts as framing alone, since 1 / (1 / Rf + 0) is Rf. Otherwise 1.4 becomes 1 and
// -0.2 becomes 0.
double limit_fraction(double f) {
    if (std::isnan(f)) return 1;
    return std::max(std::min(f, 1.0), 0.0);
}

// Layers are added in series, and within a framed or strapped layer the framing and cavity act as
// parallel paths. Films, steel averaging and the lintel correction then follow in that order, each
// working on the total before it. Slot 32 of CODAT1 is overwritten by each call, so its former
// contents are lost.
BasementOutput basement_resistance(const BasementInput& in) {
    BasementOutput out;
    const bool diag = DEVICE.IODFLT(7) != 0;
    // Maps '0' to '0', '1' to '6' to '2', and '7' upwards, letters included, to '3'. The unsigned
    // cast keeps characters above 127 in the last group on platforms where char is signed.
    const auto type_char = [](char c1) { return (unsigned char)c1 >= '7' ? '3' : c1 == '0' ? '0' : '2'; };

    std::string code;
    if (in.kind == 2) {
        const std::string& c = in.wall7;
        // The wall characters are reordered: the third moves to the end, behind the exterior code,
        // and the seventh is not used. With wall7 "2134567" and ext '0' the result is
        // "1221456003".
        code = std::string("1") + type_char(c[0]) + c[0] + c[1] + c[3] + c[4] + c[5] + '0' + in.ext + c[2];
        GENBM1(32, code32(code));
        if (in.ext != '0') {
            out.ext_written = true;
            // Resistance per mm times thickness of the first layer. It has to be read after GENBM1
            // has filled the slot. The layer is also part of the sum below, so callers store this
            // value but add it separately only when the exterior code is "00".
            out.ext_rsi = double(CODAT1.UCODREL(32, 1, 2)) * double(CODAT1.UCODREL(32, 1, 1));
        }
    } else {
        const std::string& c = in.floor5;
        // A floor code takes all five characters, with a fixed '0' before the last two: "21345"
        // becomes "3221304500".
        code = std::string("3") + type_char(c[0]) + c[0] + c[1] + c[2] + '0' + c[3] + c[4] + "00";
        GENBM2(32, code32(code));
    }
    out.laycode = code;
    const int nl = std::clamp<int>(CODAT1.NUMLAY(32), 0, 10);
    if (diag) log(line("%s%s%3d%3d%3d", in.label, code.c_str(), 32, nl, in.comp));

    const bool wall = in.kind == 2;
    const double Rcav = in.kind >= 1 && in.kind <= 3 ? kCavAir[in.kind] : 0;
    // Gross less net area gives the area of the openings, turned from square metres into square
    // millimetres to match the layer dimensions.
    const double Aw = (in.Ag - in.An) * 1e6;
    const int n = std::clamp(in.n, 0, 180);
    double W = 0;
    if (in.lintels) {
        for (int j = 1; j <= n; ++j) W += PARM.SCTCH1(j);
        if (diag) log(line(" Lintel=%.3s%4d%10.1f", in.lintel_code.c_str(), n, W));
    }

    double R = 0, T = 0;
    bool steel = false;
    codes_detail::FramedLayerSums sums;

    // Insulation counts only up to the depth of the cavity, and a gap of more than 12 mm also
    // earns the air resistance. With depth 140, insulation 89 and 0.024 per mm in a wall, Rc is
    // 2.136 + 0.17 = 2.306. The floor of 0.0001 protects the later division by Rc.
    const auto cavity = [&](double r2, double r5, double r6) {
        double Rc = r6 >= r2 ? r2 * r5 : r6 * r5 + (r2 - r6 > 12 ? Rcav : 0);
        return std::max(Rc, 0.0001);
    };

    for (int L = 1; L <= nl; ++L) {
        const int k = CODAT1.UCODINT(32, L, 1);
        double r[8];
        for (int q = 1; q <= 7; ++q) r[q] = CODAT1.UCODREL(32, L, q);
        double Rf = std::max(r[1] * r[2], 0.000001);
        // T adds up the thickness of every layer, including those of kind 1 or less that have
        // almost no resistance, because the lintel correction takes the total.
        T += r[2];
        double Reff = 0.0001;

        if (k <= 1) {
            Reff = 0.0001;
        } else if (k >= 5) {
            Reff = Rf;
            if (diag) log(line("%-15s%3d%10.4f%10.4f%10.4f%10.4f", " Solid,Ins", L, 0.0, 0.0, Rf, Reff));
        } else if (k == 4) {
            double f, E = 0;
            if (wall) {
                // Adjusts the strapping length for openings. Aw / W acts as their mean height:
                // with Aw = 1200000, W = 1000 and spacing 600, two rows are lost and two gained,
                // leaving the 2400 of the sides, so E is 2400. The test on W avoids dividing by
                // zero when no lintels apply.
                if (W > 0.01) E = (2 - Aw / (W * r[4])) * W + 2 * Aw / W;
                const double rows = in.H / r[4] + 1;
                f = r[3] * (rows * in.P + 2 * in.Nc * (in.H - rows * r[3]) + E) / (in.An * 1e6);
            } else {
                // For a floor the fraction is simply width over spacing, so 38 at 406 gives about
                // 0.094. The limits cover a zero spacing and a width larger than the spacing.
                f = std::min(r[3] / std::max(r[4], 0.000001), 1.0);
            }
            const double Rc = cavity(r[2], r[5], r[6]);
            Reff = 1 / (f / Rf + (1 - f) / Rc);
            if (diag) {
                log(line("%-15s%3d%10.4f%10.4f%10.5f", " Str Cav", L, r[2], r[6], r[5]));
                log(line("%-15s%3d%10.4f%10.4f%10.4f%10.4f%10.4f", " Strapping", L, f, Rc, Rf, Reff, E));
            }
        } else {  // k = 2 or 3: framed layers
            if (k == 3) {
                // Spreads steel of thickness r[7] over the full framing width r[3], so the area
                // fraction below can use r[3] for steel and wood alike. A width of 41 and
                // thickness of 0.5 give 0.001722 per mm. Once set, the steel flag also applies to
                // the framed layers that follow.
                r[1] = 0.000021 * r[3] / r[7];
                steel = true;
            } else {
                const int c3 = CODAT1.UCODINT(32, L, 3);
                if (c3 == 2) {
                    const int c4 = CODAT1.UCODINT(32, L, 4);
                    if (c4 < 4)
                        r[1] = 0.01;
                    else if (c4 == 4)
                        r[1] = 0.00714;
                    else
                        r[1] = (code[2] == 'A' || code[2] == 'B' || code[2] == 'C') ? 0.00714 : 0.0125;
                } else if (c3 == 3) {
                    r[1] = 0.01304;
                }
            }
            // Rf must be worked out again here, because the branches above may have replaced r[1]
            // after its first calculation.
            Rf = std::max(r[1] * r[2], 0.000001);
            double f;
            if (wall) {
                const double Np = 3;
                const double s = CODAT1.UCODINT(32, L, 5) - 1;
                const double K = CODAT1.UCODINT(32, L, 8) == 2 ? 0 : 1;
                double Lw = 0;
                if (in.lintels) {
                    // Adds framing around openings: 1.5 studs per opening, a further stud piece
                    // unless K is 0, and short studs at the normal spacing. Their number is
                    // rounded, so a width of 900 at spacing 400 gives 2 and a width of 1000 gives
                    // 3.
                    Lw = n * 1.5 * (in.H - Np * r[3]);
                    for (int j = 1; j <= n; ++j) {
                        const double Jj = std::trunc(PARM.SCTCH1(j) / r[4] + 0.5);
                        Lw += K * (in.H - (Np - 1) * r[3] - PARM.SCTCH2(j)) + Jj * PARM.SCTCH2(j);
                    }
                    Lw += W;
                    if (diag) log(line("%-15s%3d%12.2f", " WinFrame", L, Lw));
                }
                // Framing length times width over the wall area without openings. With H 2400, P
                // 40000, spacing 400, width 38, Nc 4, s 3 and no openings, there are 109 studs of
                // 2286 plus 120000 of plates, so f is about 0.146.
                f = r[3] * ((in.P / r[4] + 1 + in.Nc * (s - 1)) * (in.H - Np * r[3]) + Np * in.P + Lw) /
                    (in.P * in.H - Aw);
                if (diag)
                    log(line("%-15s%3d%5.0f%5.0f%5.0f%5d%5.0f%10.1f%10.1f%8.1f%8.2f", " Wall data", L, in.Nc, s, 0.0,
                             int(CODAT1.UCODINT(32, L, 7)) - 1, Np, in.H, in.P, r[4], r[3]));
            } else {
                const double La = in.Ag * 1e6 / in.S;
                // Counts joists between the two edges, with 89 mm taken off each dimension. S =
                // 8000, spacing 400 and width 38 give 19 * 38 / 7911, about 0.091. If La is
                // exactly 89 the quotient is 0 / 0, which limit_fraction turns into 1.
                f = (in.S / r[4] - 1) * (La - 89) * r[3] / ((in.S - 89) * (La - 89));
                if (diag) log(line("%-15s%3d%12.1f%12.1f%10.1f%8.1f%8.2f", " Floor data", L, La, La - 89, in.S, r[4], r[3]));
            }
            const double Rc = cavity(r[2], r[5], r[6]);
            if (diag) log(line("%-15s%3d%10.4f%10.4f%10.5f%10.4f%10.4f", " Frame Cav", L, r[2], r[6], r[5], 0.0, f));
            f = limit_fraction(f);
            Reff = 1 / (f / Rf + (1 - f) / Rc);
            if (diag) log(line("%-15s%3d%10.4f%10.4f%10.4f%10.4f", " Framing", L, f, Rc, Rf, Reff));
            sums.add(!wall || CODAT1.UCODINT(32, L, 2) == 1, Reff, r[5], r[2], steel, Rf, Rc, f);
        }
        R += Reff;
    }

    // The films go in before the steel averaging, because steel_paths starts from the total
    // including them.
    R += in.Ri + in.Ro;
    if (diag) log(line("%-15s%10.4f%10.4f%10.4f", " Riso", in.Ri, in.Ro, R));
    if (steel) {
        const auto p = sums.steel_paths(R);
        if (diag) {
            log(line("%-15s%4d%10.4f%10.4f%10.4f%10.4f", " SteelStuds 1", sums.m, p.fbar, sums.sRf, sums.sRc, sums.sReff));
            log(line("%-15s%10.4f%10.4f%10.4f", " SteelStuds 2", p.Ra, p.Rb, p.Rp));
        }
        // The series total weighs twice as much as the other steel path result: R = 3.0 and Rp =
        // 2.4 give 2.8.
        R = (2 * R + p.Rp) / 3;
    }

    if (in.lintels) {
        LintelInput li;
        // The correction starts from the total already averaged for steel, and uses the same steel
        // resistance per mm as the framed layers above.
        li.R = R;
        li.Reff1 = sums.Reff1;
        li.rho1 = sums.rho1;
        li.d1 = sums.d1;
        li.T = T;
        li.An = in.An;
        li.n = n;
        li.code = in.lintel_code;
        li.name = in.lintel_name;
        li.steel_rsi = 0.000021;
        li.diag = diag;
        const LintelResult lr = lintel_correction(li);
        if (lr.failure != LintelResult::None) {
            if (lr.failure == LintelResult::Blank) {
                std::string b = in.blank_line;
                if (in.bsmlay) b += line("%4d%4d", in.comp, in.fnd);
                log(b);
            }
            if (in.comp >= 1 && in.comp <= 25)
                REPTCHC.DUM64C = REPTCHC.COMPNM(in.comp).view();
            else
                REPTCHC.DUM64C.blank();
            const std::string label = in.fnd >= 1 && in.fnd <= 24 ? BSMT96C.FNDLABEL(in.fnd, 1).trimmed() : "";
            const std::string msg = numbered_line(2055, {std::string_view(REPTCHC.DUM64C.trimmed()), in.fnd,
                                                         std::string_view(label), std::string_view(in.lintel_name)});
            set_reqstr(msg);
            rt::int32 button = 0;
            ALERT(526, -10007, button);
            return out;  // no result: the caller returns -1
        }
        R = lr.result;
    }
    out.R = R;
    return out;
}

std::string text_of(const rt::FText<10>& t, std::size_t n) {
    std::string s(t.view().substr(0, n));
    return s;
}
}  // namespace

// Leaves the result in REALVAL(10), or -1 after a lintel failure. REALVAL(7) is also overwritten
// when the exterior code asks for a board, even if the lintel step then fails.
void NBSMLAY(CodeInts& INTVAL, CodeReals& REALVAL, const BasementCodes& CHRVAR, const rt::log4& floor_film) {
    BasementInput in;
    in.kind = INTVAL(4);
    in.wall7 = text_of(CHRVAR(1), 7);
    in.ext = CHRVAR(2)[0];
    in.floor5 = text_of(CHRVAR(3), 5);
    in.comp = INTVAL(6);
    in.fnd = INTVAL(5);
    in.Ag = REALVAL(8);
    in.An = REALVAL(9);
    in.n = INTVAL(7);
    const bool walkout = INTVAL(1) == 7;
    if (in.kind == 2) {
        in.H = 1000.0 * REALVAL(1);
        // For a walkout the perimeter is twice the sum of the two sides, in mm: 10 and 8 give
        // 36000. The floor branch uses their mean instead, here 9000.
        in.P = walkout ? 2000.0 * (double(REALVAL(4)) + REALVAL(5)) : 1000.0 * REALVAL(2);
        in.Nc = INTVAL(3);
        if (in.comp == 10 && in.fnd >= 1 && in.fnd <= 24) {
            const rt::FText<32>& entry = BSMT96C.FNDLABEL(in.fnd, 5);
            in.lintel_name = entry.str();
            in.lintel_code = std::string(entry.sub(1, 3));
            const double Aw = (in.Ag - in.An) * 1e6;
            // Besides a lintel code, this needs at least one opening and more than 100 square mm
            // of opening area, so the divisions by W and Aw are not reached for a wall without
            // windows.
            in.lintels = in.lintel_code != "N/A" && Aw > 100 && in.n > 0;
        }
        if (in.comp < 8) in.Ri = INTVAL(2) == 1 ? 0.12 : 0.0785;
    } else {
        in.S = walkout ? 500.0 * (double(REALVAL(4)) + REALVAL(5)) : 1000.0 * REALVAL(3);
        if (floor_film != 0) in.Ro = 0.037;
    }

    const BasementOutput out = basement_resistance(in);
    if (out.ext_written) REALVAL(7) = rt::real4(out.ext_rsi);
    if (!out.R) {
        REALVAL(10) = -1;
        return;
    }
    // The entered resistance counts only where the code is all zeros, so it is not added on top of
    // layers generated from a code. The same holds for X7, whose value was not overwritten above
    // because "00" starts with '0'.
    const double X6 = CHRVAR(1).view().substr(0, 8) == "0000000 " ? REALVAL(6) : 0;
    const double X7 = CHRVAR(2).view().substr(0, 2) == "00" ? REALVAL(7) : 0;
    REALVAL(10) = rt::real4(*out.R + X6 + X7);
    if (DEVICE.IODFLT(7) != 0)
        log(line(" nBsmLay Code = %s%3d%3d%10.4f%10.4f%10.4f", out.laycode.c_str(), 32, int(CODAT1.NUMLAY(32)), X6, X7,
                 double(REALVAL(10))));
}

void BSMLAY(const rt::int32& comp, const rt::int32& i, const rt::int32& kind, const rt::int32& n,
            const rt::real4& Ag, const rt::real4& An, rt::real4& rsi) {
    // The number indexes every foundation table below, so it is checked before the first access.
    if (i < 1 || i > 24) {
        log(line(" BSMLAY: foundation number %d is outside 1..24", int(i)));
        rsi = -1;
        return;
    }
    BasementInput in;
    in.kind = kind;
    in.wall7 = BSMT96C.CFND7(i).str();
    // The exterior insulation code of a foundation is its second short code.
    in.ext = BSMT96C.CFND2(i, 2)[0];
    in.floor5 = BSMT96C.CFND5(i).str();
    in.comp = comp;
    in.fnd = i;
    in.Ag = Ag;
    in.An = An;
    in.n = n;
    in.label = " BsmLay Code = ";
    in.blank_line = "LCD was BLANK 526 BSMLAY";
    in.bsmlay = true;
    const bool walkout = BSMT96.IFNDATN(i, 1) == 7;
    if (kind == 2) {
        in.H = 1000.0 * BSMT96.RFNDATN(i, 1);
        if (!walkout) {
            in.P = 1000.0 * BSMT96.RFNDATN(i, 3);
        } else {
            in.P = 2000.0 * (double(BSMT96.RFNDATN(i, 18)) + BSMT96.RFNDATN(i, 28));
            // Takes the pony wall's height off the walkout wall: 2.4 and 1.2 leave 1200 mm. An
            // index outside 1 to 64 takes off nothing, and the lower limit of 0.5 keeps H positive
            // for the divisions by wall area.
            if (BSMT96.IFNDATN(i, 4) > 2 && comp == 11) {
                const int pony = RAWDAT.LOCPONY(i);
                const double hp = pony >= 1 && pony <= 64 ? RAWDAT.WCFREL(15, 1, pony) : 0;
                in.H = std::max(in.H - 1000.0 * hp, 0.5);
            }
        }
        in.Nc = BSMT96.IFNDATN(i, 3);
        if (comp == 10) {
            in.lintel_code = std::string(BSMT96C.CFND3(i).sub(1, 3));
            in.lintel_name = BSMT96C.FNDLABEL(i, 5).str();
            in.lintels = in.lintel_code != "N/A" && (double(Ag) - An) * 1e6 > 100 && n > 0;
        }
        in.Ro = comp > 10 ? 0 : 0.0037;
        if (comp < 8) in.Ri = RAWCHR.CSBSMT(2) == std::string_view("C") ? 0.12 : 0.0785;
    } else {
        in.S = walkout ? 500.0 * (double(BSMT96.RFNDATN(i, 18)) + BSMT96.RFNDATN(i, 28)) : 1000.0 * BSMT96.RFNDATN(i, 4);
        if ((comp == 6 || comp == 7) && RAWCHR.CSBSMT(2) == std::string_view("O") &&
            RAWCHR.CSBSMT(3) == std::string_view("F"))
            in.Ro = 0.037;
    }

    const BasementOutput out = basement_resistance(in);
    if (out.ext_written) BSMT96.RFNDATN(i, 19) = rt::real4(out.ext_rsi);
    if (!out.R) {
        rsi = -1;
        return;
    }
    const double X6 = BSMT96C.CFND7(i) == std::string_view("0000000") ? BSMT96.RFNDATN(i, 15) : 0;
    const double X7 = BSMT96C.CFND2(i, 2) == std::string_view("00") ? BSMT96.RFNDATN(i, 19) : 0;
    rsi = rt::real4(*out.R + X6 + X7);
    if (DEVICE.IODFLT(7) != 0)
        log(line(" BsmLay Code = %s%3d%3d%10.4f%10.4f%10.4f", out.laycode.c_str(), 32, int(CODAT1.NUMLAY(32)), X6, X7,
                 double(rsi)));
}

void NBSMLAYX(CodeInts& INTVAL, CodeReals& REALVALX, const BasementCodes& CHRVAR) {
    const bool imperial = INTVAL(8) == 2 || INTVAL(8) == 3;
    CodeReals REALVAL;
    REALVAL.fill(0);
    if (imperial) {
        const rt::real4 ft = CONDAT.CVRT(1, 1), ft2 = CONDAT.CVRT(1, 2);
        for (int q = 1; q <= 5; ++q) REALVAL(q) = REALVALX(q) * ft;
        REALVAL(6) = REALVALX(6);
        REALVAL(7) = REALVALX(7);
        REALVAL(8) = REALVALX(8) * ft2;
        REALVAL(9) = REALVALX(9) * ft2;
    } else {
        for (int q = 1; q <= 10; ++q) REALVAL(q) = REALVALX(q);
    }

    const rt::log4 film = INTVAL(1) == 6;
    // This overwrites the caller's INTVAL(2), which NBSMLAY then reads to choose the inside film
    // of a wall.
    INTVAL(2) = film ? 1 : 0;

    const rt::int32 choice = INTVAL(10);
    if (choice <= 0) {
        // Tracing is switched on for this one calculation and the former setting is put back
        // afterwards, so later calls are not affected.
        const rt::int32 saved = DEVICE.IODFLT(7);
        DEVICE.IODFLT(7) = 7;
        NBSMLAY(INTVAL, REALVAL, CHRVAR, film);
        DEVICE.IODFLT(7) = saved;
    } else if (choice <= 10) {
        // A choice of 1 to 10 skips the calculation and takes the listed resistance. Entry 0 is
        // not reached, since choices of 0 or less go to NBSMLAY.
        REALVAL(10) = kExteriorLayers[choice];
    } else {
        const std::string m = line("NBSMLAYX - IntVal(10) is out of range%9d", int(choice));
        REPTCHC.ASTRING = m;
        WINMB(m);
        REALVAL(10) = 0;
    }

    if (imperial) {
        // The conversion applies to whatever NBSMLAY returned, so the -1 of a failure is
        // multiplied by the factor as well.
        REALVALX(10) = REALVAL(10) * CONDAT.CVRT(2, 4);
        log(line(" Imperial slab%10.5f%10.4f%10.4f", double(CONDAT.CVRT(2, 4)), double(REALVAL(10)),
                 double(REALVALX(10))));
    } else {
        REALVALX(10) = REALVAL(10);
    }

    if (DEVICE.LSWTCH(10) != 0) {
        std::string m = "NBSMLAYX";
        for (int q = 1; q <= 10; ++q) m += line("%3d", int(INTVAL(q)));
        for (int q = 1; q <= 9; ++q) m += line("%8.1f", double(REALVALX(q)));
        m += line("%10.3f ", double(REALVALX(10)));
        for (int q = 1; q <= 3; ++q) m += std::string(CHRVAR(q).view()) + " ";
        log(m);
    }
}

}  // namespace qor
