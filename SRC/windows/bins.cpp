// Temperature bins of a month (logistic distribution of the hourly outdoor
// temperature around the month's mean).
#include "rt/std_common.h"

#include <cmath>

#include "qor/bins.h"
#include "qor/blocks/all.h"

namespace qor {
namespace {
// Cut-off shift set by the initialisation; lives for the process.
rt::int32 g_shift = 0;
}  // namespace

// Clears only the shift: NBINS and the standard tables stay, so a later month call still works,
// just without a shift.
void reset_bins() { g_shift = 0; }

// A call with month <= 0 has to come first, because the month branch copies or rescales the
// standard shares it leaves in CONDAT. Each month call overwrites CUMHRS and BINHRS, which CUMTMP
// reads.
void NORBIN(const rt::int32& month, const rt::real4& spread) {
    if (month <= 0) {
        g_shift = -month;
        AUDECM.NBINS = 31;
        AUDECM.BINWID = 0.1f;
        const rt::real4 z0 = -(3.396f * 31.0f * 0.1f * 0.5f);
        const rt::real4 e = std::exp(z0);
        const rt::real4 f0 = 1.0f / (1.0f + e);
        // The curve is cut at z = -5.26 and +5.26, where about 0.5 % is left on either side;
        // dividing by norm makes the 31 shares add up to 1.
        const rt::real4 norm = (1.0f - e) / (1.0f + e);
        AUDECM.BINSTEP = 3.396f * 0.1f;
        rt::real4 cum = 1.0f, z = z0, prev = f0;
        for (int i = 1; i <= 31; ++i) {
            z += AUDECM.BINSTEP;
            AUDECM.BINSTP(i) = z;
            const rt::real4 f = 1.0f / (1.0f + std::exp(z));
            CONDAT.BINHRX(i) = (prev - f) / norm;
            prev = f;
            cum -= CONDAT.BINHRX(i);
            CONDAT.CUMHRX(i) = cum;
        }
        return;
    }
    const int m = month > 12 ? 12 : month;
    const int nb = AUDECM.NBINS;
    if (nb < 1) return;  // not initialised: nothing to build on
    const rt::real4 a = spread * AUDECM.BINWID;
    const rt::real4 b = a * 0.5f;
    PARM.BINVAR(1) = a;
    PARM.BINVAR(2) = b;
    // With spread 10 and mean 0, a is 1, the top edge 15.5, and the midpoints in TOD run from 15
    // down to -15.
    const rt::real4 top = rt::real4(nb) * b + PARM.TEMP(m);
    rt::real4 t = top - b;
    PARM.BINVAR(4) = t;
    int k = 0;
    const rt::real4 limit = PARM.DHDBT - b;
    for (int i = 1; i <= nb; ++i) {
        PARM.TOD(i) = t;
        if (k == 0 && t < limit) k = i;
        t -= a;
    }
    bool cut = false;
    int j = 0;
    if (k != 0 && k < nb) {
        // Bins k to nb are emptied and equally many at the warm end. With shift 0, a first cold
        // bin 27 gives k = 28 and j = 4, so bins 5 to 27 remain.
        k = k + g_shift + 1;
        if (k <= nb) {
            j = nb - k + 1;
            cut = j < k;
        }
    }
    if (!cut) {
        for (int i = 1; i <= nb; ++i) {
            AUDECM.CUMHRS(i) = CONDAT.CUMHRX(i);
            AUDECM.BINHRS(i) = CONDAT.BINHRX(i);
        }
        return;
    }
    // Scales the remaining shares so that they again add up to 1.
    const rt::real4 r = 1.0f / (CONDAT.CUMHRX(j) - CONDAT.CUMHRX(k - 1));
    rt::real4 c = 1.0f;
    for (int i = 1; i <= nb; ++i) {
        if (i <= j) {
            AUDECM.CUMHRS(i) = 1.0f;
            AUDECM.BINHRS(i) = 0.0f;
        } else if (i < k) {
            AUDECM.BINHRS(i) = CONDAT.BINHRX(i) * r;
            c -= AUDECM.BINHRS(i);
            AUDECM.CUMHRS(i) = c;
        } else {
            AUDECM.CUMHRS(i) = 0.0f;
            AUDECM.BINHRS(i) = 0.0f;
        }
    }
}

rt::real4 CUMTMP(const rt::real4& temperature, const rt::real4& scale, const rt::real4& mean) {
    const int nb = AUDECM.NBINS;
    if (nb < 2 || AUDECM.BINSTEP <= 0.0f) return 0.0f;
    // The scale is negative, so x grows as the temperature falls, in step with BINSTP.
    const rt::real4 x = scale * (temperature - mean);
    int j = nb;
    for (int i = 1; i <= nb; ++i) {
        if (x <= AUDECM.BINSTP(i)) {
            j = i;
            break;
        }
    }
    // Interpolation needs a bin before j; beyond either end the line is extended and then limited
    // to 0..1.
    if (j < 2) j = 2;
    rt::real4 c = AUDECM.CUMHRS(j - 1) +
                  (x - AUDECM.BINSTP(j - 1)) * (AUDECM.CUMHRS(j) - AUDECM.CUMHRS(j - 1)) / AUDECM.BINSTEP;
    if (c > 1.0f) c = 1.0f;
    if (c <= 0.0f) c = 0.0f;
    return c;
}

}  // namespace qor
