// The copy of the attached garage into the house's component tables, so that
// the house routines can calculate the garage as if it were the house.
#include "rt/std_common.h"

#include <algorithm>

#include "qor/blocks.h"
#include "qor/blocks/all.h"
#include "qor/check/garage.h"

namespace qor {

// Overwrites the house's tables in two passes: component types 1 to 4 entry by entry, then window
// groups 1 to 8, whose areas and resistances sit under types 18 to 25. It trusts the garage's
// entry counts, so the garage lists must already be dense and calculated. The house's previous
// values are not saved here.
void PUSH_GARAGE() {
    const auto& G = GARAGEDAT;
    const auto& GC = GARAGEDATC;
    auto& R = RAWDAT;
    auto& C = RAWCHR;
    // Counts beyond the tables' 64 entries are held to 64.
    auto count = [&](int t) { return std::clamp<int>(G.IGNTRIES(t), 0, 64); };

    for (int k = 1; k <= 4; ++k) {
        const int n_entries = count(k);
        for (int n = 1; n <= n_entries; ++n) {
            CALDAT.ELAREA(k, n) = G.RGELAREA(k, n);
            CALDAT.ELRVAL(k, n) = G.RGELRVAL(k, n);
            C.WCFCOD(k, n) = GC.CGWCFCOD(k, n).str();
            for (int j = 1; j <= 2; ++j) {
                R.SECTAD(k, j, n) = G.RGSECTAD(k, j, n);
                R.WCFREL(k, j, n) = G.RGWCFREL(k, j, n);
                C.AGNAME(k, j, n) = GC.CGAGNAME(k, j, n).str();
            }
            for (int j = 1; j <= 3; ++j) R.WCFINT(k, j, n) = rt::int16(G.IGWCFINT(k, j, n));
            if (k == 1) {
                // One array holds two slopes per entry, the second 64 places on: entry 3 uses
                // elements 3 and 67.
                R.ROOFSL(n) = G.RGROOFSL(n);
                R.ROOFSL(n + 64) = G.RGROOFSL(n + 64);
            }
            if (k == 2) C.LTLCOD(1, n) = GC.CGLTLCOD(n).str();
            if (k == 3) C.CMPLOC(9, n) = GC.CGCMPLOC(9, n);
        }
        R.NTRIES(k) = rt::int16(n_entries);
        // Clears what a longer earlier list left behind, so sums over all 64 places stay right.
        // Codes and names past the count keep their old text; NTRIES bounds the valid entries.
        for (int n = n_entries + 1; n <= 64; ++n) {
            CALDAT.ELAREA(k, n) = CALDAT.ELRVAL(k, n) = 0;
            for (int j = 1; j <= 2; ++j) R.SECTAD(k, j, n) = R.WCFREL(k, j, n) = 0;
            for (int j = 1; j <= 3; ++j) R.WCFINT(k, j, n) = 0;
            if (k == 1) R.ROOFSL(n) = R.ROOFSL(n + 64) = 0;
        }
    }
    for (int t = 1; t <= 8; ++t) {
        // Group 1 is type 18, group 8 type 25.
        const int T = t + 17;
        const int n_entries = count(T);
        R.NTRIES(T) = rt::int16(n_entries);
        for (int n = 1; n <= n_entries; ++n) {
            C.CMPLOC(t, n) = GC.CGCMPLOC(t, n);
            C.WINCDE(t, n) = GC.CGWINCDE(t, n).str();
            R.NUMWIN(t, n) = rt::int16(G.IGNUMWIN(t, n));
            for (int j = 1; j <= 2; ++j) C.WINDOWNAME(t, j, n) = GC.CGWINDOWNAME(t, j, n).str();
            for (int l = 1; l <= 8; ++l) R.WINDOW(t, l, n) = G.RGWINDOW(t, l, n);
            CALDAT.ELAREA(T, n) = G.RGELAREA(T, n);
            CALDAT.ELRVAL(T, n) = G.RGELRVAL(T, n);
        }
        for (int n = n_entries + 1; n <= 64; ++n) {
            R.NUMWIN(t, n) = 0;
            for (int l = 1; l <= 8; ++l) R.WINDOW(t, l, n) = 0;
        }
    }
    // Foundations are not copied; marking all 24 absent keeps the house's own out of the garage
    // calculation.
    for (int i = 1; i <= 24; ++i) BSMT96.IFNDATN(i, 1) = 1;
}

}  // namespace qor
