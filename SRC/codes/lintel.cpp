// The window-lintel correction of a wall's resistance: lintel strips over
// the openings through a lintel-path resistance, the rest of the net wall
// area through the wall's own resistance.
#include "rt/std_common.h"

#include <algorithm>

#include "layers.h"
#include "qor/blocks/codat.h"
#include "qor/blocks/condat.h"
#include "qor/blocks/parm.h"
#include "qor/codes.h"
#include "qor/codes/detail.h"

namespace qor::codes_detail {

// Steel lintels have one fixed height. Otherwise the last table column whose width lies strictly
// below `w` decides, which relies on widths rising from column to column; an opening wider than
// none of them keeps 0.089.
double lintel_height(double w, bool steel) {
    if (steel) return 0.2032;
    double h = 0.089;
    for (int k = 1; k <= 4; ++k)
        if (CONDAT.T92312A(1, k) < w) h = CONDAT.T92312A(2, k);
    return h;
}

// Resolves the lintel's members and insulation, builds the resistance of the path through it, then
// combines that path with the rest of the wall by area. On a failure it returns early with
// `result` still 0, so callers must check `failure` first.
LintelResult lintel_correction(const LintelInput& in) {
    LintelResult r;
    const char c1 = char_at(in.code, 1), c2 = char_at(in.code, 2), c3 = char_at(in.code, 3);
    bool from_table = false;

    const bool blank = in.blank_whole_name ? rt::len_trim(in.name) == 0 && rt::len_trim(in.code) == 0
                                           : c1 == ' ' && c2 == ' ' && c3 == ' ';
    if (c1 == 'L') {
        // The clamp keeps a bad count from running the search past the eight names; the first
        // match wins.
        const int count = std::clamp<int>(CODAT1.LNTCNT, 0, 8);
        int k = 0;
        for (int q = 1; q <= count && k == 0; ++q)
            if (rt::fields_equal(CODAT2.LINTELNAME(q).view(), code32(in.name))) k = q;
        if (k == 0) {
            r.failure = LintelResult::NoLibraryType;
            return r;
        }
        r.members = CODAT1.LNTTYP(k, 1);
        r.thickness = CODAT1.LCODREL(k, 2);
        if (CODAT1.LNTTYP(k, 2) == 2) {
            r.steel = true;
            r.rho_m = in.steel_rsi;
        } else {
            r.rho_m = CODAT1.LCODREL(k, 1);
            if (r.thickness < 0.01) r.thickness = 38;
        }
        r.rho_i = CODAT1.LCODREL(k, 3);
    } else if (blank) {
        r.failure = LintelResult::Blank;
        return r;
    } else {
        // Positions are one above the digit: "102" means two members, not steel, with insulation
        // from entry LAYPTR(3)+2.
        r.members = alphabet_position(c1);
        if (alphabet_position(c2) == 2) {
            r.steel = true;
            r.rho_m = in.steel_rsi;
            r.thickness = 30;
        } else {
            r.rho_m = 0.0085;
            r.thickness = 38;
        }
        const int p3 = alphabet_position(c3);
        if (p3 == 2) {
            r.rho_i = in.rho1;
        } else if (p3 >= 3 && p3 <= 9) {
            r.entry = CONDAT.LAYPTR(3) + (p3 - 1);
            r.material = table_material(r.entry);
            // Starts from the table thickness, which MLVAL replaces only for materials with a
            // standard one.
            rt::real4 ti = CONDAT.LAYTHK(r.entry), rho = 0;
            MLVAL(r.material, rho, ti);
            r.ti = ti;
            r.rho_i = rho;
            from_table = true;
        } else {
            r.rho_i = 0.000001;
        }
    }

    // Depth beside the lintel: the first framed layer's, or all layers'.
    double T = in.T;
    if (in.d1 > 10) T = in.d1;
    // Space left beside the members: 140 mm less two of 38 leaves 64. Members thicker than the
    // wall leave 0, not a negative depth.
    r.R0 = std::max(T - r.thickness * r.members, 0.0);
    if (r.steel) {
        r.ti_used = 0;
        r.Rl = r.members * r.thickness * r.rho_m;
    } else {
        // Insulation from the table fills at most its own thickness; other fills take the whole
        // space.
        r.ti_used = from_table ? std::min(r.R0, r.ti) : r.R0;
        r.Rl = r.members * r.thickness * r.rho_m + r.rho_i * r.ti_used;
    }
    // Swaps the first framed layer's resistance for the lintel's; the lower limit keeps the
    // division below finite.
    r.Rlp = std::max(in.R - in.Reff1 + r.Rl, 0.001);

    // Starts just above zero so that An / U stays defined without openings.
    r.U = 1e-10;
    const int n = std::clamp(in.n, 0, 180);
    for (int j = 1; j <= n; ++j) {
        const double w = PARM.SCTCH1(j);
        // Width in mm times height in m, scaled to m2: a steel lintel over 1000 mm covers 0.2032.
        const double a = w * lintel_height(w, r.steel) * 0.001;
        r.Al += a;
        r.U += a / r.Rlp;
    }
    // When the lintels cover the whole net area, no wall path remains and only theirs counts.
    r.result = in.An - r.Al > 0 ? in.An / ((in.An - r.Al) / in.R + r.U) : in.An / r.U;

    if (in.diag) {
        log(line("%-15s%10.4f%10.4f%10.4f", " Lintel R0", T, r.R0, r.rho_i));
        log(line("%-15s%10.4f%10.4f%10.4f", " Lintel R1", r.ti_used, r.rho_m, r.Rl));
        log(line("%-15s%10.4f%10.4f%10.4f%10.4f", " Lintel Area", r.Al, in.An, r.Rlp, r.U));
    }
    return r;
}

}  // namespace qor::codes_detail
