// The month's space-heating load in every outdoor-temperature bin,
// reconciled with the month's auxiliary heat of the balance, with the
// basement's supplementary heat added and the balance-point temperature
// recorded.
#include "rt/std_common.h"

#include <algorithm>

#include "internal.h"
#include "qor/blocks/all.h"
#include "qor/hvac.h"
#include "qor/services.h"

namespace qor {

// Builds a load line over the bins, fits it to the month's auxiliary heat by scaling or shifting,
// adds the basement heat and reads the balance point from the result. The steps share PARM.HLR and
// must keep this order, since the balance point depends on the final loads.
void SHSINI(const rt::int32& month, const rt::real4& uam, rt::int32& nb, rt::real4& qbin) {
    using hvac::values;
    const int m = std::clamp<int>(month, 1, 12);
    const int nbin = std::clamp<int>(AUDECM.NBINS, 1, 32);
    const bool diag = hvac::diag_on();
    // The raw load line, kept for the reconciliation (working storage).
    rt::FArray<rt::real4, 50> hlr0;
    hlr0.fill(0.0f);

    qbin = 0.0f;
    rt::real4 qb = 0.0f;
    int jbp = 0;
    const rt::real4 gains = CALDAT.INTGN(m) + CALDAT.SOLGN(m);
    const rt::real4 l0 = CALDAT.F2WG(m) - gains;
    for (int i = 1; i <= nbin; ++i) {
        // Bin temperatures fall from BINVAR(4) in steps of BINVAR(1): with 30 and 3, bin 4 lies at
        // 21.
        const rt::real4 t = PARM.BINVAR(4) - rt::real4(i - 1) * PARM.BINVAR(1);
        rt::real4 load = 0.0f, bsm = 0.0f;
        if (AUDECM.BINHRS(i) > 0.0001f) {
            load = l0 + PARM.HLAIR(i) + PARM.TSFB(i) + PARM.CSHTR(i) - uam * t;
            bsm = PARM.BSMQHEAT(i);
        }
        if (load <= 0.1f) {
            PARM.HLR(i) = 0.0f;
            // jbp ends as the last bin without load. Bins without hours count too, so it can start
            // beyond nb; the search below then walks back from there.
            jbp = i;
        } else {
            PARM.HLR(i) = load;
            qbin += AUDECM.BINHRS(i) * load;
        }
        // The raw value is kept even when negative, because shifting the line needs the part that
        // HLR cuts off at zero.
        hlr0(i) = load;
        if (bsm <= 0.1f) PARM.BSMQHEAT(i) = 0.0f;
        else qb += AUDECM.BINHRS(i) * bsm;
    }
    nb = nbin;
    // Finds the coldest bin of noticeable weight; nb stays at nbin if there is none. The later
    // loops stop at nb, so bins beyond it keep the loads set above.
    for (int k = nbin; k >= 1; --k)
        if (AUDECM.BINHRS(k) > 0.0013f) {
            nb = k;
            break;
        }
    if (diag) WINMSG(values(" SpaceHTini", {double(m), uam, double(nb), qbin, CALDAT.AUXHT(m), double(jbp), qb}));

    // Reconciliation with the month's auxiliary heat.
    if (qbin <= 0.1f) {
        qbin = 0.0f;
    } else {
        const rt::real4 aux = CALDAT.AUXHT(m);
        const rt::real4 r = aux / qbin;
        bool found = false;
        // Up to a ratio of 1.5 the loads are simply multiplied: 1200 of auxiliary heat over a bin
        // sum of 1000 scales them by 1.2. Beyond that the line is moved instead, which also gives
        // load to warmer bins.
        if (r > 1.5f && jbp > 0) {
            // The line shifted so that bin j carries no load; its bin sum.
            auto shift = [&](int j) {
                rt::real4 s = 0.0f;
                for (int i = j; i <= nb; ++i) {
                    // Raw loads of -300, 100 and 500 shifted to the first bin become 0, 400 and
                    // 800.
                    PARM.HLR(i) = hlr0(i) - hlr0(j);
                    s += AUDECM.BINHRS(i) * PARM.HLR(i);
                }
                return s;
            };
            while (true) {
                rt::real4 s = shift(jbp);
                if (diag) WINMSG(values(" Search", {double(jbp), s, aux}));
                // Stepping to a warmer bin raises the line and its sum. Once the sum covers the
                // auxiliary heat, the wanted line lies between this bin and the next colder one.
                if (aux <= s) {
                    jbp += 1;
                    s = shift(jbp);
                    const rt::real4 colder = std::max(AUDECM.CUMHRS(jbp - 1), 1e-6f);
                    // Starting from the line with no load in bin jbp, the missing heat is spread
                    // evenly over the weight read from CUMHRS. With 1000 wanted, a sum of 700 and
                    // a weight of 0.6, the loads rise by 500.
                    const rt::real4 d = (aux - s) / colder - hlr0(jbp);
                    s = 0.0f;
                    for (int i = jbp; i <= nb; ++i) {
                        PARM.HLR(i) = hlr0(i) + d;
                        s += AUDECM.BINHRS(i) * PARM.HLR(i);
                    }
                    if (diag) WINMSG(values(" ReDone", {double(jbp), d, s, aux}));
                    found = true;
                    break;
                }
                jbp -= 1;
                if (jbp < 1) break;
            }
            if (!found && diag) {
                const std::string line = values(" Ran out of jBP in month", {double(m)}) +
                                         values(" j = ", {double(found ? 1 : 0)}) + values("  UAG =", {r});
                WINMSG(line);
                WINMB(line);
            }
        }
        if (!found)
            for (int i = 1; i <= nb; ++i) PARM.HLR(i) *= r;
        if (diag) WINMSG(values(" Done  ", {double(found ? 1 : 0), r, qbin}));
    }

    // Basement supplementary heat.
    if (qb > 0.1f) {
        qbin = 0.0f;
        // With GENDES(22) at 1 the basement heat is added in all bins up to nb. Otherwise it goes
        // just to bins that already have a load, and qb is summed again to count those alone. Both
        // ways rebuild qbin from the final loads.
        if (RAWDAT.GENDES(22) == 1) {
            for (int i = 1; i <= nb; ++i) {
                PARM.HLR(i) += PARM.BSMQHEAT(i);
                PARM.SCTCH6(i) = PARM.BSMQHEAT(i);
                qbin += AUDECM.BINHRS(i) * PARM.HLR(i);
            }
        } else {
            qb = 0.0f;
            for (int i = 1; i <= nb; ++i) {
                if (PARM.HLR(i) <= 0.1f) continue;
                PARM.HLR(i) += PARM.BSMQHEAT(i);
                PARM.SCTCH6(i) = PARM.BSMQHEAT(i);
                qbin += AUDECM.BINHRS(i) * PARM.HLR(i);
                qb += AUDECM.BINHRS(i) * PARM.BSMQHEAT(i);
            }
        }
        if (diag) WINMSG(values(" Space01", {qb, qbin}));
    }

    // Balance-point temperature: where the line through the first loaded
    // bin and bin nb reaches zero.
    if (qbin > 0.1f) {
        int k = 0;
        for (int i = 1; i <= nb; ++i)
            if (PARM.HLR(i) > 0.1f) {
                k = i;
                break;
            }
        // Loads of 500 at 10 degrees and 6500 at -20 put the zero of the line at 12.5. The two
        // loads must differ by more than 0.1, which keeps the divisor away from zero; otherwise
        // OTHMON keeps its earlier value.
        if (k > 0 && PARM.HLR(nb) - PARM.HLR(k) > 0.1f)
            SUMMR1.OTHMON(9, m) = PARM.TOD(k) - (PARM.TOD(nb) - PARM.TOD(k)) * PARM.HLR(k) / (PARM.HLR(nb) - PARM.HLR(k));
    }
    if (diag) WINMSG(values(" SpaceHT", {double(m), qbin, SUMMR1.OTHMON(9, m)}));
}

}  // namespace qor
