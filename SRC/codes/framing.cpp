// Framing fractions of above-grade assemblies, and the heel and eaves
// steps of attic ceilings.
#include "rt/std_common.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "qor/blocks/codat.h"
#include "qor/blocks/condat.h"
#include "qor/blocks/parm.h"
#include "qor/blocks/rawdat.h"
#include "qor/codes/detail.h"
#include "qor/services.h"

namespace qor::codes_detail {

namespace {
// Returns 0 for a type without a section; the caller checks the range before it uses the result as
// an index.
int section_of(int t18) {
    if (t18 >= 1 && t18 <= 17) return CONDAT.LOCSEC(t18);
    return t18 == 18 ? 11 : 0;
}
}  // namespace

// Returns the framing area as a share of the net area, working in millimetres. For walls, the
// window widths and heights must already be in PARM.SCTCH1 and SCTCH2 when g.lintels is set.
double framed_fraction(const Geometry& g, int j, double w, double s4, double r8, double r9) {
    const int s = g.slot;
    if (g.k == 2) {
        double Np = CODAT1.UCODINT(s, j, 6) - 1;
        double d5 = CODAT1.UCODINT(s, j, 5) - 1;
        const double d7 = CODAT1.UCODINT(s, j, 7) - 1;
        if (s == 32) Np = 3;
        // With d5 at 1 and Np at 0, the g.Nc term and all the Np terms drop out of the wall
        // formula.
        if (char_at(g.code, 2) == '8') {
            d5 = 1;
            Np = 0;
        }
        const double K = CODAT1.UCODINT(s, j, 8) == 2 ? 0 : 1;

        double Lw = 0;
        if (g.lintels) {
            const double Hx = g.H_entered;
            Lw = g.n * 1.5 * (Hx - Np * w);
            if (g.diag)
                log(line(" WinFrameBeg%12.2f%10.1f%5.0f%5.1f%3.0f%8.2f%8.1f", Lw, Hx, Np, 1.5, K, w, s4));
            const int n = std::clamp(g.n, 0, 180);
            for (int q = 1; q <= n; ++q) {
                const double width = PARM.SCTCH1(q), height = PARM.SCTCH2(q);
                // Rounds to the nearest whole number of spacings: 900 / 400 = 2.25 gives 2, and
                // 1200 / 400 gives 3.
                const double Jj = std::trunc(width / s4 + 0.5);
                Lw += K * (Hx - (Np - 1) * w - height) + Jj * height;
            }
            Lw += g.W;
            if (g.diag) log(line(" WinFrame%3d%12.2f", j, Lw));
        }

        double A = g.P * g.H - g.Aw;
        if (A < 0.1) {
            const std::string m = line(
                "Program ERROR\n WallP * WallH - Awind is zero, resulting in a zero divide\n"
                " P=%.2f H=%.2f Aw=%.2f Ag=%.4f An=%.4f\n"
                "   Work-around: click the Wall/Foundation tab of all Crawl\n"
                " Space foundations, then save the file.",
                g.P, g.H, g.Aw, g.Ag, g.An);
            WINMB(m);
            log(m);
            // Keeps the division below finite after the message, as the calculation carries on.
            A = 0.9;
        }
        if (g.diag)
            log(line(" Wall data%3d%5.0f%5.0f%5.0f%5.0f%5.0f%10.1f%10.1f%8.1f%8.2f", j, g.Nc, d5, g.Ni, d7, Np,
                     g.H, g.P, s4, w));
        // Member lengths times width w, over the net area. With P = 10000, H = 2400, s4 = 400, w =
        // 38, Np = 3 and no openings or extras, 26 members of 2286 plus 30000 make 89436, and
        // 89436 * 38 / 24000000 is about 0.142.
        return w * ((g.P / s4 + 1 + g.Nc * (d5 - 1) + g.Ni * d7) * (g.H - Np * w) + Np * g.P + Lw) / A;
    }

    // Ceilings and exposed floors.
    const int q = section_of(g.t18);
    if (g.mode == 1) {
        // In this mode L1 is a percentage, not a length: 12 gives 0.12.
        const double f = g.L1 * 0.01;
        if (g.diag) log(line(" Ceil Floor%3d%3d%3d%3d%10.4f", g.mode, q, g.t18, g.c, f));
        return f;
    }
    double S;
    if (g.mode == 3) {
        // The mean of two lengths in metres, converted to millimetres: 1000 * (L1 + L2) / 2.
        S = 500 * (g.L1 + g.L2);
    } else {
        S = 1000 * g.L1;
        if (S < 1) {
            const double sect = q >= 1 && q <= 11 && g.c >= 1 && g.c <= 64 ? RAWDAT.SECTAD(q, 1, g.c) : 0;
            WINMB(line("Zero SectAD(j,1,iC)=%3d%3d%10.4f", q, g.c, sect));
            std::string call_values;
            for (int v : g.call_ints) call_values += line("%6d", v);
            for (double v : g.call_reals) call_values += line("%10.3f", v);
            WINMB(line(" NCALLAY - Calculate effective RSI for LayCode=%s", std::string(g.code).c_str()) + call_values);
            // A missing length is replaced by the side of a square of the same area: 49 square
            // metres gives 7000.
            S = 1000 * std::sqrt(std::max(g.Ag, 0.0));
        }
    }
    const double La = g.Ag * 1e6 / S;
    if (g.k == 3) {
        if (g.diag) log(line(" Floor data%3d%12.1f%12.1f%10.1f%8.1f%8.2f", j, La, La - 89, S, s4, w));
        // With S and La both 10000, s4 = 400, w = 38 and no opening, this is 24 * 38 / 9911, about
        // 0.092.
        return (S / s4 - 1) * (La - 89) * w / ((S - 89) * (La - 89) - g.Aw);
    }
    if (g.ceiling_type == 4 || g.ceiling_type == 5) {
        if (g.slot == 32 && r8 < 0.1) r8 = g.ceiling_type == 4 ? 50.8 : 38;
        const double e = g.ceiling_type == 4 ? r8 * 0.5 + r9 : 2 * r8;
        if (g.diag)
            log(line("%s%3d%8.2f%8.2f%12.1f%10.1f%8.1f%8.2f", g.ceiling_type == 4 ? " Cathedral" : " Flat", j, r8,
                     r9, La, S, s4, w));
        // A strip e wide along S counts as solid framing, so the members crossing it are shortened
        // by e to avoid counting that area twice.
        return ((S / s4 + 1) * (La - e) * w + e * S) / (S * La - g.Aw);
    }
    return (S / s4 + 1) * La * w / (S * La - g.Aw);
}

double strapping_fraction(const Geometry& g, double r3, double s4) {
    if (g.k == 2) {
        double E = 0;
        // Aw / W is the mean opening height. The horizontal edges lose the rows the opening
        // interrupts, and two vertical sides are added: Aw = 2400000, W = 2000 and s4 = 600 give
        // (2 - 2) * 2000 + 2400. The test on W avoids a division by zero.
        if (g.W > 0.01) E = (2 - g.Aw / (g.W * s4)) * g.W + 2 * g.Aw / g.W;
        const double rows = g.H / s4 + 1;
        return r3 * (rows * g.P + 2 * (g.Nc + g.Ni) * (g.H - rows * r3) + E) / (g.An * 1e6);
    }
    return std::min(r3 / std::max(s4, 0.000001), 1.0);
}

// Walks the layers from last to first, stacking insulation thickness in Tc and finding where it
// passes the usable heel height Hr.
HeelResult heel_analysis(int s, double heel_m, double h5, bool diag) {
    HeelResult h;
    const int nl = std::clamp<int>(CODAT1.NUMLAY(s), 0, 10);
    h.Hh0 = h.Hh = 1000 * heel_m;

    double hmin = 85;
    for (int j = nl; j >= 1; --j) {
        const int kind = CODAT1.UCODINT(s, j, 1);
        if ((kind == 2 || kind == 3) && CODAT1.UCODREL(s, j, 2) > 85) {
            hmin = CODAT1.UCODREL(s, j, 2);
            break;
        }
    }
    // A low heel is raised to the depth of the last framing layer deeper than 85, or else to 85,
    // which leaves Hr at 10 or more.
    if (h.Hh < hmin) {
        h.Hh = hmin;
        if (diag) log(line(" Zero Heel%10.2f%10.2f", h.Hh0, h.Hh));
    }
    h.Hr = h.Hh - 75;

    bool crossed = false;
    for (int j = nl; j >= 1; --j) {
        const int kind = CODAT1.UCODINT(s, j, 1);
        double ti = 0, rho = 0;
        const char c4 = CODAT2.UCODID(s, j, 1).at1(4);
        if (kind == 6 && (c4 == '1' || c4 == '2' || c4 == '4')) {
            rho = CODAT1.UCODREL(s, j, 1);
            ti = CODAT1.UCODREL(s, j, 2);
        } else if (kind == 2 || kind == 3) {
            rho = CODAT1.UCODREL(s, j, 5);
            ti = std::max<double>(CODAT1.UCODREL(s, j, 6), h5);
        }
        if (ti <= 0.1) continue;
        h.Tc += ti;
        double Rl;
        if (h.Tc <= h.Hr) {
            Rl = ti * rho;
            if (diag) log(line(" under Heel%3d%10.2f%10.5f%10.4f", j, ti, rho, Rl));
        } else if (!crossed) {
            const double x = h.Tc - h.Hr;
            // Rs must be read here before this layer's share is added. For a single layer of 300
            // at 0.02 per mm and Hr = 125, x is 175, Rh becomes 2.5 and Rs then 3.5.
            h.Rh = (ti - x) * rho + h.Rs;
            Rl = x * rho;
            crossed = true;
            if (diag) log(line(" at    Heel%3d%10.2f%10.5f%10.4f", j, x, rho, Rl));
        } else {
            Rl = ti * rho;
            if (diag) log(line(" over  Heel%3d%10.2f%10.5f%10.4f", j, ti, rho, Rl));
        }
        h.Rs += Rl;
    }
    if (h.Hr >= h.Tc || h.Rh < 0.1) h.eaves = false;
    if (diag) log(line(" CompressEaves%10.2f%10.4f%10.4f%10.2f", h.Tc, h.Rs, h.Rh, h.Hr));
    return h;
}

double eaves_correction(const HeelResult& h, double R2, double slope, int ceiling_type, double L1_m,
                        double An_m2, bool diag) {
    // The logarithmic mean of Rh and Rh + Rs: 2.5 and 6 give about 4.0.
    const double Rlm = h.Rs / std::log(1 + h.Rs / h.Rh);
    double sigma = slope;
    if (ceiling_type == 6) sigma *= 0.5;
    const double L = 1000 * L1_m;
    if (sigma > 0.001 && L > 1) {
        // The strip reaches in until the slope has gained the missing height: 175 at slope 0.5 is
        // 350 mm. Halving the slope for type 6 doubles that width.
        const double Ae = L * (h.Tc - h.Hr) / sigma;
        const double Ar = std::max(An_m2 * 1e6 - Ae, 0.1);
        if (diag) log(line(" CompressEaves%10.4f%10.4f%10.1f%14.1f%14.1f", Rlm, sigma, L, Ae, Ar));
        return (Ae + Ar) / (Ae / Rlm + Ar / R2);
    }
    return R2;
}

}  // namespace qor::codes_detail
