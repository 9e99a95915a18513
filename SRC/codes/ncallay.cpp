// NCALLAY: the effective thermal resistance of an above-grade assembly
// (ceiling, wall, exposed floor) from its construction code's layer list
// and the component's geometry; NCALLAYX, the editors' entry with unit
// conversion; CALLAY, the front end that takes a house component's values
// from the house description.
#include "rt/std_common.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "qor/blocks/bsmt96.h"
#include "qor/blocks/codat.h"
#include "qor/blocks/condat.h"
#include "qor/blocks/device.h"
#include "qor/blocks/parm.h"
#include "qor/blocks/rawdat.h"
#include "qor/blocks/summr1.h"
#include "qor/blocks/texts.h"
#include "qor/codes.h"
#include "qor/codes/detail.h"
#include "qor/services.h"

namespace qor {

namespace {
using namespace codes_detail;

// Resistance of an air gap left in a cavity, by assembly kind.
constexpr double kCavAir[4] = {0, 0.15, 0.17, 0.18};

// The NaN test must come before the comparisons, which would not catch it. Treating NaN as 1 makes
// the layer all framing, and the limits keep 1 - f from going negative in the parallel formula.
double limit_fraction(double f) {
    if (std::isnan(f)) return 1;
    return std::max(std::min(f, 1.0), 0.0);
}

// The component-type name of the messages (COMPNM of the type) into DUM64C.
void component_name_into_dum64c(int t18) {
    // COMPNM is read only for types 1 to 25. Other types blank the shared buffer, so a name left
    // by an earlier message cannot appear in this one.
    if (t18 >= 1 && t18 <= 25)
        REPTCHC.DUM64C = REPTCHC.COMPNM(t18).view();
    else
        REPTCHC.DUM64C.blank();
}

// The text has to be stored before ALERT is called, since ALERT receives only the number. The
// button it returns is ignored.
void alert_with_astring(rt::int32 number, const std::string& text) {
    set_reqstr(text);
    rt::int32 button = 0;
    ALERT(number, -10007, button);
}
}  // namespace

// Finds or generates the layers, adds them in series, then applies films, steel averaging, and the
// lintel or eaves correction. The result goes into REALVAL(3), where failures leave a negative
// value: -2.34 for a first character outside '1' to '4', and -1 for the others.
void NCALLAY(CodeInts& INTVAL, CodeReals& REALVAL, const rt::int32& floor_film, std::string_view LAYCODE_in,
             std::string_view lintel_in, std::string_view name_in) {
    const std::string code = code32(LAYCODE_in), lintel = code32(lintel_in), name = code32(name_in);
    const bool diag = DEVICE.LSWTCH(10) != 0;

    int t = INTVAL(1);
    if (t == 25) t = 26;
    // Every type above 17 shares index 18, while t keeps the larger number for the choice of films
    // below.
    const int t18 = std::min(t, 18);
    const int c = INTVAL(2), k = INTVAL(3);
    const int n = std::clamp<int>(INTVAL(4), 0, 180);
    const int ctype = INTVAL(5);

    // Applies only to ceilings of types 2, 3 and 6. The heel analysis may switch eaves off again,
    // but first_layer keeps its value until the first framed layer has been handled.
    bool eaves = k == 1 && (ctype == 2 || ctype == 3 || ctype == 6);
    bool first_layer = eaves;
    double h5 = 0;

    const std::string zetitle = t18 < 5 ? std::string(name, 0, std::size_t(rt::len_trim(name))) : "~";

    // Failure A: not a wall, ceiling or floor code.
    if (code[0] < '1' || code[0] > '4') {
        const std::string m = numbered_line(1633, {std::string_view(code)});
        log(m);
        WINMB(m);
        REALVAL(3) = -2.34f;
        return;
    }

    int s = 0;
    if (code[1] == '1') {
        // The search stops at the first match, so the earlier of two equal codes wins. Entries
        // without layers are passed over and end as not found.
        const int count = std::clamp<int>(CODAT1.UCODCNT, 0, MAX_USER_CODES);
        for (int q = 1; q <= count && s == 0; ++q)
            if (CODAT1.NUMLAY(q) >= 1 && CODAT2.USTRCD(q) == std::string_view(code)) s = q;
        if (s == 0) {
            // Failure B: no user-defined code of that string.
            std::string m;
            if (t18 == 18) {
                REPTCHC.DUM64C = " ";
                m = numbered_line(2056, {std::string_view(" "), c, std::string_view(zetitle), std::string_view(code)});
            } else {
                component_name_into_dum64c(t18);
                m = numbered_line(2055, {std::string_view(REPTCHC.DUM64C.trimmed()), c, std::string_view(zetitle),
                                         std::string_view(code)});
            }
            alert_with_astring(525, m);
            REALVAL(3) = -1;
            if (diag) {
                std::string u = line(" NCALLAY user codes%4d %s", int(CODAT1.UCODCNT), code.c_str());
                for (int q = 1; q <= std::clamp<int>(CODAT1.UCODCNT, 0, 32); ++q)
                    u += "\n " + CODAT2.USTRCD(q).trimmed();
                log(u);
                WINMB(u);
            }
            return;
        }
        if (diag)
            log(line("Callay User NumCds%4d%4d%4d%4d%4d %s%3d", int(CODAT1.UCODCNT), s, t, t18,
                     int(CODAT1.NUMLAY(s)), code.c_str(), int(DEVICE.LSWTCH(10))));
    } else {
        // Slot 32 is a work area that each generated code overwrites, so its layers must be used
        // before the next generation. The log wall test below also uses the number 32 to tell
        // generated codes from user-defined ones.
        s = 32;
        GENLAY(s, code);
        if (first_layer) {
            const int d = digit_value(code[4]);
            // The fifth character selects the thickness of the insulation. The digit counts from
            // 1, and without one h5 stays 0.
            if (d >= 1) h5 = CONDAT.LAYTHK(CONDAT.LAYPTR(4) + d);
        } else if (k == 3) {
            int dig[11];
            for (int j = 1; j <= 10; ++j) dig[j] = digit_value(code[std::size_t(j - 1)]);
            // The limit of 0.02 treats a tiny stored thickness as none, which avoids an exact
            // comparison of a float with zero.
            if (dig[2] < 6 && dig[10] >= 1 && dig[5] >= 1 && CONDAT.LAYTHK(CONDAT.LAYPTR(4) + dig[5]) < 0.02f) {
                // Failure C: continuous position-5 insulation without a thickness.
                if (t18 == 18) {
                    rt::int32 list = 521, item = 15;
                    GETTGL(list, item, rt::TextRef(REPTCHC.DUM64C));
                } else {
                    component_name_into_dum64c(t18);
                }
                const std::string m =
                    numbered_line(2136, {std::string_view(REPTCHC.DUM64C.trimmed()), c, std::string_view(code)});
                alert_with_astring(219, m);
                REALVAL(3) = -1;
                return;
            }
        }
    }
    const int nl = std::clamp<int>(CODAT1.NUMLAY(s), 0, 10);
    if (diag) log(line(" CalLay Code = %s%3d%3d%3d%3d%3d", code.c_str(), s, nl, t, t18, k));

    HeelResult heel;
    if (eaves) {
        // Needs the layers already in slot s and the depth h5, so it cannot move above the code
        // lookup. Its result is kept until the final correction at the end.
        heel = heel_analysis(s, REALVAL(4), h5, diag);
        eaves = heel.eaves;
    }

    // Set-up.
    double Rcav = k >= 1 && k <= 3 ? kCavAir[k] : 0;
    double Ro = 0, Ri = 0;
    if (k == 1) {
        Ro = 0.11;
        Ri = 0.11;
    } else if (k == 2) {
        // The outside film is dropped for walls of type 11 and above, except types 14 and 15: type
        // 12 gets 0, type 14 gets 0.037.
        Ro = t >= 11 && t != 14 && t != 15 ? 0 : 0.037;
        Ri = 0.12;
    } else if (k == 3) {
        Ro = 0.11;
        if (t == 4 || ((t == 6 || t == 7) && floor_film != 0)) Ro = 0.037;
        if (t >= 8 && t <= 17) Ro = 0;
        Ri = 0.16;
    }
    double R = 0, N = 0, T = 0;

    Geometry g;
    g.k = k;
    g.t18 = t18;
    g.c = c;
    g.ceiling_type = ctype;
    g.mode = INTVAL(6);
    g.Ag = REALVAL(1);
    g.An = REALVAL(2);
    g.Aw = (g.Ag - g.An) * 1e6;
    g.L1 = REALVAL(6);
    g.L2 = REALVAL(7);
    g.n = n;
    g.code = code;
    g.slot = s;
    g.diag = diag;
    for (int q = 1; q <= 7; ++q) g.call_ints[q - 1] = int(INTVAL(q));
    for (int q = 1; q <= 8; ++q) g.call_reals[q - 1] = double(REALVAL(q));
    g.H_entered = 1000.0 * REALVAL(4);
    if (k == 2) {
        g.H = 1000.0 * REALVAL(4);
        g.P = 1000.0 * REALVAL(5);
        // H and P serve as dimensions in the framing fractions, so zero or tiny values are raised
        // to 10 mm and logged, and the calculation goes on.
        if (g.H < 10 || g.P < 10) {
            g.H = std::max(g.H, 10.0);
            g.P = std::max(g.P, 10.0);
            std::string m = line(" nCalLay Wall H or P zero %s", code.c_str());
            for (int q = 1; q <= 7; ++q) m += line("%6d", int(INTVAL(q)));
            for (int q = 1; q <= 6; ++q) m += line("%10.3f", double(REALVAL(q)));
            log(m);
        }
        g.Nc = INTVAL(6);
        g.Ni = INTVAL(7);
    }
    // Lintels count only for walls of types 2, 10 and 15, the ones for which CALLAY looks up a
    // lintel text. There must also be at least one opening and more than 100 square mm of opening
    // area.
    g.lintels = k == 2 && (t == 2 || t == 10 || t == 15) && lintel.compare(0, 3, "N/A") != 0 && g.Aw > 100 &&
                n >= 1;
    if (g.lintels)
        for (int j = 1; j <= n; ++j) g.W += PARM.SCTCH1(j);
    if (g.lintels && diag) log(line(" Lintel=%.3s%4d%10.1f", lintel.c_str(), n, g.W));

    bool steel = false, insulation = false, logwall = false, steel_spacing = true;
    double steel_s4 = 0;  // spacing of the last steel-framed layer (trace line)
    codes_detail::FramedLayerSums sums;
    // First framed layer (the lintel step replaces it by the lintel).

    for (int j = 1; j <= nl; ++j) {
        const int kj = CODAT1.UCODINT(s, j, 1);
        double r[10];
        for (int q = 1; q <= 9; ++q) r[q] = CODAT1.UCODREL(s, j, q);
        if (kj == 3) {
            // Each steel layer overwrites this, so the last one decides the weights used below: a
            // spacing of 406 gives true and 610 gives false.
            steel_spacing = r[4] < 500;
            steel_s4 = r[4];
        }

        double w = r[3];
        if (kj == 3) {
            // Steel keeps its own resistance per mm here, and its thickness r[7] replaces the
            // framing width, so the framing fraction becomes small instead.
            r[1] = 0.0000161;
            w = r[7];
            steel = true;
        } else if (kj == 2) {
            int c3 = CODAT1.UCODINT(s, j, 3);
            // Ceilings other than types 4 and 5 are forced to 1, which skips both replacements
            // below and keeps the resistance already stored in the layer.
            if (k == 1 && (ctype < 4 || ctype == 6)) c3 = 1;
            if (c3 == 2) {
                const int c4 = CODAT1.UCODINT(s, j, 4);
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

        double Rf = std::max(r[1] * r[2], 0.000001);
        T += r[2];
        double Reff = 0.0001;

        if (kj == 4) {
            const double f = strapping_fraction(g, r[3], r[4]);
            // Rc0 is the insulation alone and is what N collects. Rc also includes air for a gap
            // of more than 12 mm. An empty 38 mm wall space therefore adds nothing to N but has an
            // Rc of 0.17.
            const double Rc0 = r[6] >= r[2] ? r[2] * r[5] : r[6] * r[5];
            double Rc = Rc0 + (r[2] - r[6] > 12 ? Rcav : 0);
            Rc = std::max(Rc, 0.0001);
            Reff = 1 / (f / Rf + (1 - f) / Rc);
            N += Rc0;
            if (diag) {
                log(line(" Str Cav%3d%10.2f%10.2f%10.5f", j, r[2], r[6], r[5]));
                log(line(" Strapping%3d%10.4f%10.4f%10.4f%10.4f%10.4f", j, f, Rc, Rf, Reff, Rc0));
            }
        } else if (kj >= 5) {
            Reff = Rf;
            // Only kind 6 counts as insulation: it adds to N and also changes the steel weights
            // after the loop.
            if (kj == 6) {
                N += Rf;
                insulation = true;
            }
            const auto& id1 = CODAT2.UCODID(s, j, 1);
            if (kj == 5 && id1.sub(1, 4) == std::string_view("MLA5")) {
                // For a user-defined code the deciding character is the fifth of the layer's own
                // identifier. For a generated one it is the third of the construction code, where
                // more letters are accepted.
                const char ch = s != 32 ? id1[4] : code[2];
                const bool pass = s != 32 ? (ch == '9' || ch == 'A')
                                          : (ch == '9' || ch == 'A' || ch == 'B' || ch == 'C' || ch == 'E');
                logwall = pass;
                if (pass) {
                    const double factor = ch == 'A' ? 0.97 : ch == 'E' ? 0.98 : 0.77;
                    // The factor applies to the log together with both films, so the films must
                    // not be added again after the loop, which is what logwall prevents. With Rf
                    // 1.2, films of 0.037 and 0.12, and 'A', Reff is 1.357 * 0.97, about 1.316.
                    Reff = (Rf + Ro + Ri) * factor;
                    if (diag)
                        log(line(" Logs     %3d%4d %.5s%8.3f", j, int(CODAT1.UCODINT(s, j, 3)),
                                 std::string(id1.view()).c_str(), factor));
                }
            }
            if (diag) log(line(" Solid,Ins%3d%10.5f%10.2f%10.4f%10.4f", j, r[1], r[2], Rf, Reff));
        } else if (kj == 2 || kj == 3) {
            double f = framed_fraction(g, j, w, r[4], r[8], r[9]);
            // These two ceiling types take a smaller outside film and no credit for air in the
            // cavity. Both changes last beyond this layer, and Ro enters the total only after the
            // loop.
            if (k == 1 && (ctype == 4 || ctype == 5)) {
                Ro = 0.037;
                Rcav = 0;
            }
            if (first_layer) r[6] = std::max(r[6], h5);
            double e = 0, Rc0, Rc;
            if (r[6] >= r[2]) {
                Rc0 = r[2] * r[5];
                // Insulation deeper than the framing is split: the part between the members goes
                // into the parallel paths, and the rest covers both and is added in series. Depth
                // 89, insulation 200 and 0.024 per mm give Rc = 2.136 and e = 2.664.
                if (first_layer) e = std::max((r[6] - r[2]) * r[5], 0.0);
                Rc = Rc0;
            } else {
                Rc0 = r[6] * r[5];
                Rc = Rc0 + (r[2] - r[6] > 12 && !first_layer ? Rcav : 0);
                // In a ceiling with insulation shallower than the framing, the members count only
                // for the insulated depth.
                if (k == 1) Rf = std::max(r[1] * r[6], 0.000001);
            }
            Rc = std::max(Rc, 0.0001);
            // Cleared once the first framed layer has used it, so later layers get the ordinary
            // air gap rule and no extra insulation on top.
            first_layer = false;
            if (diag) log(line(" Frame Cav%3d%10.2f%10.2f%10.5f%10.4f%10.4f", j, r[2], r[6], r[5], e, f));
            f = limit_fraction(f);
            Reff = 1 / (f / Rf + (1 - f) / Rc) + e;
            N += Rc0 + e;
            if (diag) log(line(" Framing%3d%10.4f%10.4f%10.4f%10.4f", j, f, Rc, Rf, Reff));
            sums.add(k != 2 || CODAT1.UCODINT(s, j, 2) == 1, Reff, r[5], r[2], steel, Rf, Rc, f);
        }
        R += Reff;
    }

    if (!logwall) R += Ro + Ri;
    if (diag) log(line(" Riso%10.4f%10.4f%10.4f", Ri, Ro, R));

    double R1 = R;
    if (steel) {
        const auto p = sums.steel_paths(R);
        // Weights for the series total and for the steel path result. With R = 4 and Rp = 3 the
        // wide spacing gives 3.5, the narrow one with an insulation layer 3.6, and the narrow one
        // without it about 3.67.
        double a, b;
        if (!steel_spacing) {
            a = 0.5;
            b = 0.5;
        } else if (insulation) {
            a = 0.6;
            b = 0.4;
        } else {
            a = 2.0 / 3.0;
            b = 1.0 / 3.0;
        }
        R1 = a * R + b * p.Rp;
        if (diag) {
            log(line(" SteelStuds 1%4d%10.4f%10.4f%10.4f%10.4f", sums.m, p.fbar, sums.sRf, sums.sRc, sums.sReff));
            log(line(" SteelStuds 2%10.4f%10.4f%10.4f", p.Ra, p.Rb, p.Rp));
            log(line(" SteelStuds 3%10.1f%10.4f%10.4f%10.4f%10.4f%10.4f", steel_s4, b, a, R, p.Rp, R1));
        }
    }

    if (t18 >= 1 && c >= 1 && c <= 64) {
        // The summary is stored before the lintel and eaves steps, so it holds the insulation sum
        // and the steel-averaged resistance without those corrections, even when the lintel step
        // then fails.
        SUMMR1.BLDASS(1, t18, c) = rt::real4(N);
        SUMMR1.BLDASS(2, t18, c) = rt::real4(R1);
        if (diag)
            log(line(" CalLay BldAss = %3d%3d%10.4f%10.4f", t18, c, double(SUMMR1.BLDASS(1, t18, c)),
                     double(SUMMR1.BLDASS(2, t18, c))));
    }

    double R2 = R1;
    if (g.lintels) {
        // The correction builds on the steel-averaged value and on the figures collected from the
        // framed layers, so it has to follow the loop and the averaging.
        LintelInput in;
        in.R = R1;
        in.Reff1 = sums.Reff1;
        in.rho1 = sums.rho1;
        in.d1 = sums.d1;
        in.T = T;
        in.An = g.An;
        in.n = n;
        in.code = std::string_view(lintel).substr(0, 3);
        in.name = lintel;
        in.steel_rsi = 0.0000161;
        in.blank_whole_name = true;
        in.diag = diag;
        const LintelResult lr = lintel_correction(in);
        if (lr.failure != LintelResult::None) {
            // Failure D: a lintel text that names nothing.
            if (lr.failure == LintelResult::Blank) log(line("LCD was BLANK 526%4d", t18));
            component_name_into_dum64c(t18);
            const std::string msg = numbered_line(
                2055, {std::string_view(REPTCHC.DUM64C.trimmed()), c, std::string_view(zetitle), std::string_view(lintel)});
            alert_with_astring(526, msg);
            REALVAL(3) = -1;
            return;
        }
        if (diag)
            log(line(" PreDefLintel =%3d%12.7f%8.2f%12.7f%8.2f%4d %s", lr.members, lr.rho_m, lr.thickness, lr.rho_i,
                     lr.ti, lr.entry, lr.material.c_str()));
        R2 = lr.result;
    }

    double result = R2;
    // Lintels need a wall and eaves need a ceiling, so at most one of the two corrections changes
    // the result.
    if (eaves) result = eaves_correction(heel, R2, REALVAL(8), ctype, REALVAL(6), g.An, diag);
    REALVAL(3) = rt::real4(result);
    if (diag) log(line(" CalLay Code = %s%3d%3d%10.4f", code.c_str(), s, nl, result));
}

// Checks the code, converts the inputs into a local array and writes only REALVALX(3) back, so the
// caller's other values stay as entered.
void NCALLAYX(CodeInts& INTVAL, CodeReals& REALVALX, const rt::int32& floor_film, std::string_view LAYCODE,
              std::string_view lintel, std::string_view name) {
    const std::string code = code32(LAYCODE);
    const std::size_t blank = code.find(' ');
    const int p = blank == std::string::npos ? 0 : int(blank) + 1;
    // A code containing a blank passes only in the user-defined form: first character '1' to '4',
    // second '1', and the blank no earlier than position 4. "11A " passes, while "11 " is refused
    // with a message and a result of 0.
    if (p > 0 && !(code[0] >= '1' && code[0] <= '4' && code[1] == '1' && p >= 4)) {
        std::string m = "NCALLAYX - ignoring User LayCode=" + code +
                        line("<----==== There is a blank character at position%3d", p) +
                        "  or the code is not properly defined.";
        for (int q = 1; q <= 8; ++q) m += line("%6d", int(INTVAL(q)));
        for (int q = 1; q <= 8; ++q) m += line("%10.3f", double(REALVALX(q)));
        REPTCHC.ASTRING = m;
        WINMB(m);
        REALVALX(3) = 0;
        return;
    }

    const bool imperial = INTVAL(8) == 2 || INTVAL(8) == 3;
    CodeReals REALVAL;
    REALVAL.fill(0);
    if (imperial) {
        const rt::real4 ft2 = CONDAT.CVRT(1, 2), ft = CONDAT.CVRT(1, 1);
        REALVAL(1) = REALVALX(1) * ft2;
        REALVAL(2) = REALVALX(2) * ft2;
        for (int q = 4; q <= 6; ++q) REALVAL(q) = REALVALX(q) * ft;
        REALVAL(7) = REALVALX(7);
        REALVAL(8) = REALVALX(8);
    } else {
        for (int q = 1; q <= 8; ++q) REALVAL(q) = REALVALX(q);
    }

    const rt::int32 saved = DEVICE.IODFLT(7);
    // Switches on the trace setting for this call, which must be restored afterwards because
    // DEVICE is shared with all other calculations.
    DEVICE.IODFLT(7) = 7;
    NCALLAY(INTVAL, REALVAL, floor_film, code, lintel, name);
    DEVICE.IODFLT(7) = saved;

    // A negative failure value goes through the same conversion, so in imperial units it is not
    // the plain -1 or -2.34.
    REALVALX(3) = imperial ? REALVAL(3) * CONDAT.CVRT(2, 4) : REALVAL(3);

    if (DEVICE.LSWTCH(10) != 0) {
        std::string m = "NCALLAYX";
        for (int q = 1; q <= 8; ++q) m += line("%5d", int(INTVAL(q)));
        for (int q = 1; q <= 8; ++q) m += line("%10.4f", double(REALVAL(q)));
        m += "  LayCode==->" + code + "<-==";
        log(m);
    }
}

void CALLAY(const rt::int32& t, const rt::int32& c, std::string_view code, const rt::int32& k, const rt::int32& n,
            const rt::real4& Ag, const rt::real4& An, rt::real4& result) {
    const int t18 = std::min<int>(t, 18);
    CodeInts INTVAL;
    CodeReals REALVAL;
    INTVAL.fill(0);
    REALVAL.fill(0);
    INTVAL(1) = t;
    INTVAL(2) = c;
    INTVAL(3) = k;
    INTVAL(4) = n;
    // Guards the house tables, which are indexed by type and component. Outside these limits the
    // entries stay at the zeros filled in above, and the calculation still runs.
    const bool entry_ok = t18 >= 1 && c >= 1 && c <= 64;
    if (entry_ok)
        for (int q = 1; q <= 3; ++q) INTVAL(4 + q) = RAWDAT.WCFINT(t18, q, c);

    // Types outside 1 to 17 use section 11. The looked-up number is checked again before SECTAD is
    // read.
    const int sect = t18 >= 1 && t18 <= 17 ? CONDAT.LOCSEC(t18) : 11;
    REALVAL(1) = Ag;
    REALVAL(2) = An;
    if (entry_ok) {
        REALVAL(4) = RAWDAT.WCFREL(t18, 1, c);
        REALVAL(5) = RAWDAT.WCFREL(t18, 2, c);
        if (sect >= 1 && sect <= 11) {
            REALVAL(6) = RAWDAT.SECTAD(sect, 1, c);
            REALVAL(7) = RAWDAT.SECTAD(sect, 2, c);
        }
        REALVAL(8) = RAWDAT.ROOFSL(c);
    }

    const rt::int32 film = RAWCHR.CSBSMT(2) == std::string_view("O") && RAWCHR.CSBSMT(3) == std::string_view("F");

    // The lintel text: "000" unless the type carries lintels; an entry that
    // names no lintel row gives "N/A" (no lintels).
    std::string lintel = "000";
    if (t == 2 && c >= 1 && c <= 64) {
        lintel = RAWCHR.LTLCOD(1, c).str();
    } else if (t == 10) {
        lintel = c >= 1 && c <= 24 ? BSMT96C.CFND3(c).str() : "N/A";
    } else if (t == 15) {
        // LOCPONY leads from this component to its pony wall, whose own lintel text is used. A
        // link outside 1 to 64 leaves no lintels.
        const int pony = c >= 1 && c <= 64 ? RAWDAT.LOCPONY(c) : 0;
        lintel = pony >= 1 && pony <= 64 ? RAWCHR.LTLCOD(3, pony).str() : "N/A";
    }
    // Only types 1 to 4 carry a name, matching NCALLAY, which puts "~" in its messages for the
    // others above them.
    const std::string name = t < 5 && t >= 1 && c >= 1 && c <= 64 ? RAWCHR.AGNAME(t, 1, c).str() : std::string();

    NCALLAY(INTVAL, REALVAL, film, code32(code), code32(lintel), code32(name));
    // Failure values pass through unchanged, so callers must check for a negative result before
    // using it as a resistance.
    result = REALVAL(3);
}

}  // namespace qor
