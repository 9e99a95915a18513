// Slab-on-grade heat loss (SLAB_ON_GRADE): the exposed perimeter fraction
// of the slabs and crawl spaces, then the monthly loss of the slabs from the
// simplified foundation model's conductances; attached slabs computed as
// one combined slab (ATT_SLAB_ON_GRADE).
#include "rt/std_common.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "internal.h"
#include "qor/blocks/all.h"
#include "qor/foundation.h"
#include "qor/services.h"

namespace qor {

namespace {

constexpr rt::real4 kFNDRSI[4] = {0.346f, 0.173f, 0.006f, 0.012f};
constexpr rt::real4 kSOILCN[3] = {0.85f, 1.275f, 1.9f};

// Slab temperature of month m: the main-floor (or basement) set point,
// raised towards the radiant temperature for the hours the heating runs.
rt::real4 slab_temperature(int m) {
    const rt::real4 tin = RAWDAT.GENDES(80) == 2 ? RAWDAT.TBSM() : RAWDAT.TIN();
    const rt::real4 f = RAWDAT.RADREL(1, 2, 4) * 0.01f;
    if (RAWDAT.GENDES(62) != 2 || !(f > 0.0001f)) return tin;
    rt::real4 tr = RAWDAT.RADREL(1, 1, 4);
    if (tr < 21.0f) tr = 33.0f;
    return tin + f * PARM.NHRBTM(m) * (tr - tin);
}

}  // namespace

void SLAB_ON_GRADE() {
    rt::FArray<rt::int32, 24> attached{};
    auto& F = BSMT96;

    // A. Exposed perimeter of every foundation.
    for (int i = 1; i <= 24; ++i) {
        attached(i) = 0;
        const int t = F.IFNDATN(i, 1);
        if (t < 2 || t > 7) continue;
        // A basement's or walkout's exposed fraction is the one its exposed
        // areas gave it (BASEMENT_AREAS: the walkout perimeter, its typed
        // exposure, its attachments); the basement zone reads that one
        // whether or not the house also has a slab.
        if (t == 2 || t == 7) continue;
        const rt::real4 P = std::max(F.RFNDATN(i, 3), 1.0f);
        rt::real4 A = 0.0f, E = P;
        int count = 0;
        if (F.ISPECEXPOSED(i) == 1) {
            E = F.RSPECEXPOSED(i, 1);
            A = P - E;
        } else if (F.ISPECEXPOSED(i) == 2) {
            for (int j = 1; j <= 24; ++j) {
                if (F.IATTACHTO(i, j) <= 0) continue;
                A += F.RATTACHTO(i, j, 3);
                ++count;
                fnd::diag(" Slab Attach", {double(i), double(j), double(count), F.RATTACHTO(i, j, 3)});
            }
            E = P - A;
        }
        if (E < 0.0f) {
            fnd::warn(fnd::numbered(1559, {i, A, P}));
            E = 0.0f;
            fnd::diag("B Slab Attachments", {double(i), double(count), P, A, 0.0});
        } else {
            fnd::diag(" Slab Attachments", {double(i), double(count), P, A, E / P});
        }
        F.RFNDATN(i, 25) = E / P;
    }

    // C. Monthly loss of the unattached slabs.
    const rt::real4 tg = PARM.DGT;
    rt::real4 total = 0.0f;
    for (int m = 1; m <= 12; ++m) {
        const rt::real4 ts = slab_temperature(m);
        rt::real4 q1 = 0, q2 = 0, q3 = 0;
        for (int j = 1; j <= 24; ++j) {
            if (F.IFNDATN(j, 1) != 3 || attached(j) != 0) continue;
            const rt::real4 h = F.RFNDATN(j, 25) * CONDAT.D(m);
            q1 += F.RFNDATN(j, 10) * (ts - PARM.TMEAN(m)) * h;
            q2 += F.RFNDATN(j, 11) * (ts - tg) * h;
            q3 += PARM.FHLMON(1, j, m) * h;
        }
        const rt::real4 qm = q1 + q2 + q3;
        fnd::diag(" Slab month", {double(m), q1, q2, q3, qm});
        CALDAT.Q(m, 8) = CONDAT.D(m) > 0.0f ? qm / CONDAT.D(m) : 0.0f;
        total += qm;
    }
    CALDAT.QCOMP(8) = total;
    PARM.DBGDAT(6) = CALDAT.Q(1, 8);
    PARM.DBGDAT(7) = CALDAT.Q(1, 8);
    PARM.DBGDAT(8) = 0.0f;
    fnd::diag(" Slab-on-Grade (not Att)", {CALDAT.QCOMP(8), CALDAT.Q(1, 8)});

    bool any = false;
    for (int j = 1; j <= 24; ++j) any = any || attached(j) != 0;
    if (any) ATT_SLAB_ON_GRADE(attached);
}

void ATT_SLAB_ON_GRADE(rt::FArray<rt::int32, 24>& ISATTACHED) {
    auto& F = BSMT96;
    rt::FArray<rt::real4, 24, 5> FNDPAR{};
    rt::FArray<rt::real4, 24, 12> FHLMN{};
    rt::real4 S = 0.0f, G = 0.0f;
    const double omega = 2.0 * std::numbers::pi / 365.0;
    int flagged = 0;

    // 1. Each slab's own coefficients, periodic flows and weight.
    for (int i = 1; i <= 24; ++i) {
        if (ISATTACHED(i) == 0) continue;
        ++flagged;
        S += F.RFNDATN(i, 5);
        for (int k = 1; k <= 4; ++k) FNDPAR(i, k) = F.RFNDATN(i, 9 + k);
        const double amp = F.RFNDATN(i, 12) * RAWDAT.GENDAT(16) / omega;
        const double phi = F.RFNDATN(i, 13) - std::numbers::pi / 2.0 - RAWDAT.GENDAT(65);
        double t0 = 0.0;
        for (int m = 1; m <= 12; ++m) {
            const double t1 = t0 + CONDAT.DAYMON(m);
            FHLMN(i, m) = CONDAT.DAYMON(m) > 0.0f
                              ? rt::real4(amp * (std::cos(phi + omega * t0) - std::cos(phi + omega * t1)) /
                                          CONDAT.DAYMON(m))
                              : 0.0f;
            t0 = t1;
        }
        const int c = F.IFNDATN(i, 11);
        const int q = c >= 1 && c <= 256 && PARM.IFNDFLAG(c, 4) == 1 ? 1 : 0;
        FNDPAR(i, 5) = F.RFNDATN(i, 5) / (F.RFNDATN(i, 14) + kFNDRSI[2 * q]);
        G += FNDPAR(i, 5);
    }

    // 2. The combined square slab through the simplified model.
    const int soil = std::clamp<int>(RAWDAT.GENDES(5), 1, 3);
    for (rt::int32 i = 1; i <= 24; ++i) {
        if (ISATTACHED(i) == 0) continue;
        rt::int32 c = F.IFNDATN(i, 11);
        rt::real4 R = std::max(F.RFNDATN(i, 14), JUSTIFYDLG.RSIMIN);
        if (c == 28 || c == 29) R = 0.0f;
        if (c == 30 || c == 31) R = F.RFNDATN(i, 7);
        if (c == 32 || c == 33) R = F.RFNDATN(i, 9);
        rt::real4 H = 0.0f, D = 0.05f, L = 2.0f * RAWDAT.GENDAT(125) + std::sqrt(std::max(S, 0.0f)), W = L;
        rt::real4 OL = 0.0f, k = kSOILCN[soil - 1], wt = RAWDAT.GENDAT(66);
        rt::int32 u = c >= 1 && c <= 256 ? PARM.IUNINSUL(c) : 0;
        if (R < 0.01f || R > 1.5f || u < 1 || u > DIRWTH.NPARM) {
            BASESIMP(i, c, H, D, L, W, OL, R, k, wt);
        } else {
            rt::real4 r15 = 1.5f, r0 = 0.0f;
            rt::FArray<rt::real4, 3, 4> RSI015{};
            BASESIMP(i, c, H, D, L, W, OL, r15, k, wt);
            for (int j = 1; j <= 4; ++j) RSI015(1, j) = F.RFNDATN(i, 9 + j);
            BASESIMP(i, u, H, D, L, W, OL, r0, k, wt);
            for (int j = 1; j <= 4; ++j) RSI015(2, j) = F.RFNDATN(i, 9 + j);
            const rt::real4 bexp = PARMCH.BSMNAM(c)[0] == 'B' ? 2.29f : 1.77f;
            const rt::real4 e = std::exp(bexp * R);
            for (int j = 1; j <= 4; ++j) F.RFNDATN(i, 9 + j) = RSI015(1, j) + (RSI015(2, j) - RSI015(1, j)) / e;
        }
    }

    // 4. Monthly loss shared out by weight.
    const rt::real4 tg = PARM.DGT;
    rt::real4 total = 0.0f;
    for (int m = 1; m <= 12; ++m) {
        const rt::real4 ts = slab_temperature(m);
        rt::real4 qm = 0.0f;
        if (G > 0.0f) {
            for (int i = 1; i <= 24; ++i) {
                if (ISATTACHED(i) == 0) continue;
                const rt::real4 q = (F.RFNDATN(i, 10) * (ts - PARM.TMEAN(m)) + F.RFNDATN(i, 11) * (ts - tg) +
                                     FHLMN(i, m)) * CONDAT.D(m);
                qm += q * FNDPAR(i, 5) / G;
            }
        }
        if (CONDAT.D(m) > 0.0f) CALDAT.Q(m, 8) += qm / CONDAT.D(m);
        total += qm;
    }
    CALDAT.QCOMP(8) += total;
    PARM.DBGDAT(6) = PARM.DBGDAT(7) = CALDAT.Q(1, 8);
    PARM.DBGDAT(8) = 0.0f;
    fnd::diag(" Slab-on-Grade (Att)", {double(flagged), CALDAT.QCOMP(8), CALDAT.Q(1, 8)});

    // 6. Each slab's own coefficients back.
    for (int i = 1; i <= 24; ++i)
        if (ISATTACHED(i) != 0)
            for (int k = 1; k <= 4; ++k) F.RFNDATN(i, 9 + k) = FNDPAR(i, k);
}

}  // namespace qor
