// Pieces of the construction-code routines that they share among
// themselves and that the tests reach directly: the code alphabet, the
// fixed-column number reads, message helpers, and the framing, heel and
// lintel steps of the resistance calculations.  Not for other callers.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

#include "rt/fmtio.h"
#include "rt/types.h"

namespace qor::codes_detail {

// Digit value of a code character: "0".."9" 0..9, "A".."V" 10..31, any
// other character -1.
int digit_value(char c);
// Position of a character in the code alphabet: 1..32, 0 when absent.
inline int alphabet_position(char c) { return digit_value(c) + 1; }
// Character i (1-based) of a text, a blank beyond its end.
inline char char_at(std::string_view s, std::size_t i) { return i >= 1 && i <= s.size() ? s[i - 1] : ' '; }
// The first 32 characters of a code, blank-padded.
std::string code32(std::string_view code);


// Numbered text n used as the run-time format of one line written into
// ASTRING; the used part of ASTRING comes back.
std::string numbered_line(rt::int32 n, std::initializer_list<rt::OutItem> items);
// printf-style line for the diagnostics log.
std::string line(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// Diagnostics log line (dropped by WINMSG when the log is closed).
void log(std::string_view text);
// The text into REQSTR (as ALERT appends it), cut to 640 characters.
void set_reqstr(std::string_view text);

// "MLA3" followed by v written in a one-character integer field ("*" when
// v does not fit).
std::string air_material(int v);

// ---------------------------------------------------------------------------
// Window lintels (walls with openings)
// ---------------------------------------------------------------------------

// Running sums over the framed layers of an assembly: the values of the
// first framed layer that counts (used by the lintel correction) and, for
// steel framing, the sums of the parallel-path correction.
struct FramedLayerSums {
    bool first_taken = false;
    double Reff1 = 0.001, rho1 = 0, d1 = 0;
    double sRf = 0, sReff = 0, sRc = 0, sf = 0;
    int m = 0;

    // One framed layer: `counts_first` when it may be the first framed
    // layer; rho and d its cavity resistivity and depth.
    void add(bool counts_first, double Reff, double rho, double d, bool steel, double Rf, double Rc, double f) {
        if (!first_taken && counts_first) {
            first_taken = true;
            Reff1 = Reff;
            rho1 = rho;
            d1 = d;
        }
        if (steel) {
            sRf += Rf;
            sReff += Reff;
            sRc += Rc;
            sf += f;
            ++m;
        }
    }
    // The steel parallel paths of an assembly of total R: mean framing
    // fraction, the resistance through the studs (Ra), through the cavities
    // (Rb), and the two in parallel (Rp).
    struct Steel {
        double fbar, Ra, Rb, Rp;
    };
    Steel steel_paths(double R) const {
        Steel p;
        p.fbar = sf / (m > 1 ? m : 1);
        p.Ra = R - sReff + sRf > 0.000001 ? R - sReff + sRf : 0.000001;
        p.Rb = R - sReff + sRc > 0.000001 ? R - sReff + sRc : 0.000001;
        const double rp = 1 / (p.fbar / p.Ra + (1 - p.fbar) / p.Rb);
        p.Rp = rp > 0.000001 ? rp : 0.000001;
        return p;
    }
};

struct LintelInput {
    double R = 0;        // the wall's resistance so far
    double Reff1 = 0.001;  // first framed layer: effective resistance
    double rho1 = 0;     // ... RSI per mm of its fill
    double d1 = 0;       // ... member depth, mm
    double T = 0;        // total thickness of the layers, mm
    double An = 0;       // net wall area, m2
    int n = 0;           // openings (widths in SCTCH1)
    std::string_view code;  // lintel code (3 significant characters)
    std::string_view name;  // lintel entry / text, 32 characters
    double steel_rsi = 0.000021;  // RSI per mm of a steel lintel member
    bool blank_whole_name = false;  // blank only when all 32 characters are
    bool diag = false;   // diagnostic lines
};
struct LintelResult {
    enum Failure { None, Blank, NoLibraryType } failure = None;
    bool steel = false;
    int members = 0;
    double thickness = 0, rho_m = 0, rho_i = 0, ti = 0;
    int entry = 0;        // digit-table entry of the insulation, 0 none
    std::string material; // its material code
    double R0 = 0, ti_used = 0, Rl = 0, Rlp = 0, Al = 0, U = 0;
    double result = 0;
};
// Height (m) of the lintel over an opening of width w mm.
double lintel_height(double w, bool steel);
LintelResult lintel_correction(const LintelInput& in);

// ---------------------------------------------------------------------------
// Attic ceilings: the heel and the insulation compressed at the eaves
// ---------------------------------------------------------------------------

struct HeelResult {
    double Hh0 = 0, Hh = 0, Hr = 0, Tc = 0, Rs = 0, Rh = 0;
    bool eaves = true;
};
// Stacks the insulation of slot s against the heel height (m), with the
// code's heel thickness h5 (mm).
HeelResult heel_analysis(int s, double heel_m, double h5, bool diag);
// Eaves correction of a ceiling of resistance R2.
double eaves_correction(const HeelResult& h, double R2, double slope, int ceiling_type, double L1_m,
                        double An_m2, bool diag);

// ---------------------------------------------------------------------------
// Framing fractions of above-grade assemblies
// ---------------------------------------------------------------------------

struct Geometry {
    int k = 2;            // assembly kind: 1 ceiling, 2 wall, 3 exposed floor
    int t18 = 2, c = 1;   // component type (at most 18) and number
    int ceiling_type = 0; // INTVAL(5)
    int mode = 0;         // INTVAL(6) of ceilings and floors
    double H = 0, P = 0;  // wall height and perimeter, mm (at least 10)
    double H_entered = 0; // 1000 * REALVAL(4), without the 10 mm floor
    double Nc = 0, Ni = 0;
    double Ag = 0, An = 0, Aw = 0;  // m2, m2, mm2
    double L1 = 0, L2 = 0;          // section values
    int n = 0;            // openings
    double W = 0;         // sum of the opening widths when lintels apply
    bool lintels = false;
    std::string_view code;  // 32 characters
    int slot = 32;
    bool diag = false;
    // The caller's INTVAL(1..7) and REALVAL(1..8), shown when a ceiling or
    // floor has no section length (formatted only then).
    int call_ints[7] = {};
    double call_reals[8] = {};
};
// Framing fraction of framed layer j of slot s (member width w, spacing s4;
// r8, r9 the ceiling-edge values).  Not limited to 0..1.
double framed_fraction(const Geometry& g, int j, double w, double s4, double r8, double r9);
// Fraction of a strapping layer (member width r3, spacing s4).
double strapping_fraction(const Geometry& g, double r3, double s4);

}  // namespace qor::codes_detail
