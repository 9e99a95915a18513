// The house's fuel rates: rate numbers (FUELRT) and fuel codes (FUELID)
// turned into each other against the loaded library (FRLOAD), and the
// library and rate numbers prepared for quick-entry runs (SETFUELRATE).
#include "rt/std_common.h"

#include <string>

#include "internal.h"
#include "qor/blocks/all.h"
#include "qor/econ.h"
#include "qor/services.h"
#include "rt/paths.h"

namespace qor {
namespace {

// Common exit for a failed conversion: months of 0 tells the caller, and clearing FCFLdd lets a
// later SETFUELRATE load a library again, since it loads only while that flag is 0.
void fail(rt::int32& months) {
    FUELC01.FCFLdd = 0;
    FUELC01.FRSet = 0;
    months = 0;
}

// Bounds the count for the loops without changing NUMFUEL itself. A NMAXFUEL outside 0..80 counts
// as 80, so NUMFUEL 95 with NMAXFUEL 200 gives 80, and a negative NUMFUEL gives 0.
int library_count() {
    const int cap = FUELC01.NMAXFUEL >= 0 && FUELC01.NMAXFUEL <= 80 ? FUELC01.NMAXFUEL : 80;
    return FUELC01.NUMFUEL < 0 ? 0 : (FUELC01.NUMFUEL > cap ? cap : FUELC01.NUMFUEL);
}

}  // namespace

// Mode 1 turns rate numbers into fuel codes and sets months; any other mode goes from codes to
// numbers and reads months. A rate number is a position among the entries of one fuel type, not a
// library index.
void FRLOAD(const rt::int32& mode, rt::int32& months) {
    auto& R = RAWDAT;
    auto& X = RAWCHR;
    const int n = library_count();
    if (mode == 1) {
        bool vary = false;
        for (int t = 1; t <= 5 && !vary; ++t) {
            const int r = R.FUELRT(t, 1);
            // Only a positive number that differs from January's makes the rates monthly; zeros in
            // later months don't.
            for (int m = 2; m <= 12; ++m)
                if (R.FUELRT(t, m) > 0 && R.FUELRT(t, m) != r) {
                    vary = true;
                    break;
                }
        }
        months = vary ? 12 : 1;
        for (int t = 1; t <= 5; ++t) {
            int fptr[16];
            int len = 0;
            // With entries 2, 5 and 7 of type t, fptr holds {2, 5, 7}, so rate number 2 picks
            // entry 5.
            for (int i = 1; i <= n && len < 16; ++i)
                if (FUELC01.FUELTYP(i) == t) fptr[len++] = i;
            if (len == 0) {
                if (econ::diag())
                    WINMSG(rt::fwrite("(A,A,2I5,A)", {" FRLOAD error: No data for", " fuel type=", t, n, " <--NUMFUEL"}));
                fail(months);
                return;
            }
            for (int m = 1; m <= months; ++m) {
                const int k = R.FUELRT(t, m);
                int entry = 1;
                if (k >= 1 && k <= len) {
                    entry = fptr[k - 1];
                } else if (econ::diag()) {
                    WINMSG(rt::fwrite("(A,A,4I5)", {" FRLOAD error: ", " fuel type=", t, n, k, 0}));
                }
                X.FUELID(t, m) = FUELC02.FUELNAM(entry).view();
            }
        }
        return;
    }
    const int nm = months >= 12 ? 12 : 1;
    for (int t = 1; t <= 5; ++t) {
        for (int m = 1; m <= nm; ++m) {
            int k = 0;
            int count = 0;
            // The reverse count: a code matching entry 7 of 2, 5 and 7 gives k = 3. The first
            // match wins when a name occurs twice within a type.
            for (int i = 1; i <= n; ++i) {
                if (FUELC01.FUELTYP(i) != t) continue;
                ++count;
                if (FUELC02.FUELNAM(i) == X.FUELID(t, m)) {
                    k = count;
                    break;
                }
            }
            if (k == 0) {
                if (econ::diag())
                    WINMSG(rt::fwrite("(A,A,A,2I5)", {" FRLOAD error:", "FuelId ?? = ", X.FUELID(t, m).view(), t, 0}));
                // Types and months already converted keep their new numbers.
                fail(months);
                return;
            }
            R.FUELRT(t, m) = rt::int16(k);
            // A single code stands for the whole year, so its number is copied to the other
            // months.
            if (nm < 12)
                for (int mm = 2; mm <= 12; ++mm) R.FUELRT(t, mm) = rt::int16(k);
        }
    }
}

rt::int32 load_fuel_file_or_library(rt::TextRef name) {
    rt::int32 st = 0;
    // No file named (the wizard's runs before the user chose one): the
    // bundled library, without looking for a file of no name first.
    if (name.used() > 0) FUELLD(name, 0, st);
    // Also reached with an empty name, because st is still 0 then.
    if (st == 0) {
        rt::FText<256> fallback;
        fallback = FILNAM.FUELLIB.view();
        FUELLD(fallback, 0, st);
    }
    FUELC01.FCFLdd = st != 0 ? 1 : 0;
    if (st != 0) {
        // FUELLD sets HFILE1 when it succeeds, so this records whichever of the two files was
        // loaded.
        UPPER(FILNAM.HFILE1);
        FUELC02.FCFILN = FILNAM.HFILE1.view();
        FILNAM.HFILES(4) = FILNAM.HFILE1.view();
    } else {
        FUELC02.FCFILN.blank();
    }
    return FUELC01.FCFLdd;
}

void SETFUELRATE() {
    auto& F = FUELC01;
    bool wish = DEVICE.IODFLT(23) == 2001 ? true : (F.FRSet != 0 && F.FCCalc != 0);
    if (DEVICE.IODFLT(24) == 234) {
        if (econ::diag())
            WINMSG(rt::fwrite("(A,L4,A)", {"Fuel Rates BuildQ", F.FCFLdd != 0, "  File Load suppressed for Wizard"}));
        wish = false;
    }
    if (!wish) return;

    rt::FText<256> file;
    file.blank();
    bool have = false;
    if (!FILNAM.HFILES(4).is_blank() && rt::file_exists(FILNAM.HFILES(4).trimmed())) {
        file = FILNAM.HFILES(4).view();
        have = true;
    } else if (!FUELC02.FCFILN.is_blank() && rt::file_exists(FUELC02.FCFILN.trimmed())) {
        file = FUELC02.FCFILN.view();
        have = true;
    }
    // A library already marked loaded is kept, even if the file named now is another.
    if (F.FCFLdd == 0 && have) load_fuel_file_or_library(file);
    if (F.FCFLdd != 0) {
        bool any = false;
        for (int t = 1; t <= 5; ++t)
            if (QEM001.QEMOPT(102 + t) > 0) any = true;
        if (any) {
            for (int t = 1; t <= 5; ++t) {
                // One positive option is enough to set all five types: options 0, 3, 0, 0, 0
                // become rates 1, 3, 1, 1, 1 in every month. With none positive, FUELRT is left
                // alone.
                const int r = QEM001.QEMOPT(102 + t) < 1 ? 1 : QEM001.QEMOPT(102 + t);
                for (int m = 1; m <= 12; ++m) RAWDAT.FUELRT(t, m) = rt::int16(r);
            }
            F.FRSet = 1;
            F.FCCalc = 1;
            RAWDAT.GENDES(21) = 1;
        } else {
            RAWDAT.GENDES(21) = 0;
        }
    }
}

}  // namespace qor
