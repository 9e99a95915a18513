// BASEMENT_AREAS: how much of a basement's above-grade wall, below-grade
// wall, pony wall and walkout perimeter stays exposed once its typed
// exposure or its attachments to other foundations are taken off.
#include "rt/std_common.h"

#include <algorithm>

#include "internal.h"
#include "qor/blocks/all.h"
#include "qor/foundation.h"
#include "qor/services.h"

namespace qor {

namespace {

// Sum over the pony walls of foundation i of their height times `length`.
rt::real4 pony_share(int i, rt::real4 length) {
    rt::real4 s = 0.0f;
    const int n = std::clamp<int>(RAWDAT.NTRIES(15), 0, 64);
    for (int j = 1; j <= n; ++j)
        if (RAWDAT.LOCPONY(j) == i) s += RAWDAT.WCFREL(13, 2, j) * length;
    return s;
}

}  // namespace

void BASEMENT_AREAS(rt::int32& IFND, rt::int32& DIAG) {
    if (IFND < 1 || IFND > 24) return;
    const int i = IFND;
    const bool dg = DIAG != 0 && fnd::diag_on();
    auto& F = BSMT96;
    rt::real4 AAG = 0.0f, APO = 0.0f, ABG = 0.0f, APE = 0.0f;
    const int mode = F.ISPECEXPOSED(i);

    // 1. Typed exposed perimeter and the pony walls along it.
    const rt::real4 L = mode == 1 ? std::max(F.RSPECEXPOSED(i, 1), 0.1f) : 0.0f;
    const rt::real4 E = pony_share(i, L);

    if (mode == 1) {
        // 2. Typed exposure.
        if (F.IFNDATN(i, 4) < 1) {
            AAG = F.RFNDATN(i, 33) - (F.RFNDATN(i, 1) - F.RFNDATN(i, 2)) * L;
            ABG = F.RFNDATN(i, 34) - F.RFNDATN(i, 2) * L;
            APE = F.RFNDATN(i, 3) - L;
            APO = F.RFNDATN(i, 35) - E;
        } else {
            AAG = F.RFNDATN(i, 33) - F.RSPECEXPOSED(i, 2);
            ABG = F.RFNDATN(i, 34) - F.RSPECEXPOSED(i, 3);
            APO = F.RFNDATN(i, 35) - F.RSPECEXPOSED(i, 4);
            rt::real4 P = F.RFNDATN(i, 28) + 2.0f * F.RFNDATN(i, 30);
            if (RAWDAT.GENDES(1) == 6)
                P = F.RFNDATN(i, 28) + F.RFNDATN(i, 30);
            else if (RAWDAT.GENDES(1) == 8)
                P = F.RFNDATN(i, 28);
            APE = P - F.RSPECEXPOSED(i, 1);
            const rt::real4 V = F.RFNDATN(i, 1) * F.RSPECEXPOSED(i, 1);
            if (F.IFNDATN(i, 4) == 2) AAG -= V;
            if (F.IFNDATN(i, 4) == 4) APO -= V;
        }
        if (dg) fnd::diag(" BsmHLF rSpecExposed", {double(i), L, E, AAG, ABG, APE, APO});
    } else if (mode == 2) {
        // 3. Attachments.
        const rt::real4 s = F.RFNDATN(i, 33) / std::max(F.RFNDATN(i, 33) + F.RFNDATN(i, 35), 0.1f);
        const int t = F.IFNDATN(i, 1);
        for (int j = 1; j <= 24; ++j) {
            if (F.IATTACHTO(i, j) <= 0) continue;
            const int u = F.IFNDATN(j, 1);
            if (t == 2 && (u == 3 || u == 4 || u == 5)) {
                AAG += (F.RFNDATN(i, 1) - F.RFNDATN(i, 2)) * F.RATTACHTO(i, j, 3);
                APO += pony_share(i, F.RATTACHTO(i, j, 3));
            } else if (t == 2 && u == 6) {
                // An open crawl space leaves the shared length exposed.
            } else {
                AAG += s * F.RATTACHTO(i, j, 1);
                APO += (1.0f - s) * F.RATTACHTO(i, j, 1);
                ABG += F.RATTACHTO(i, j, 2);
                if (t == 7) APE += F.RATTACHTO(i, j, 3);
            }
            if (dg) fnd::diag(" Bsm Attach", {double(i), double(j), double(u), AAG, APO, ABG, APE});
        }
    }

    // An exposed area typed larger than its wall (negative attachments) is
    // the whole wall: no wall loses more than its own area.
    APO = std::max(APO, 0.0f);
    AAG = std::max(AAG, 0.0f);
    ABG = std::max(ABG, 0.0f);

    // 5. Pony wall.
    F.RFNDATN(i, 56) = F.RFNDATN(i, 35) - APO;

    // 6. Above-grade wall.
    rt::real4 X = F.RFNDATN(i, 33) - AAG;
    F.RFNDATN(i, 54) = X;
    if (X < 0.0f) {
        fnd::warn(fnd::numbered(1548, {i, AAG, F.RFNDATN(i, 33)}));
        X = 0.0f;
    }
    // The share of the wall that stays exposed: of a wall of any area, the
    // whole when nothing is attached (a wall of under 1 m2, a basement
    // standing a few centimetres out of the ground or buried to a few
    // centimetres of its top, is no less exposed than a larger one).
    auto share = [](rt::real4 exposed, rt::real4 area) { return area > 0.0f ? exposed / area : 0.0f; };
    const rt::real4 F1 = share(X, F.RFNDATN(i, 33));

    // 7. Below-grade wall.
    rt::real4 Y = F.RFNDATN(i, 34) - ABG;
    F.RFNDATN(i, 55) = Y;
    if (Y < 0.0f) {
        fnd::warn(fnd::numbered(1549, {i, ABG, F.RFNDATN(i, 34)}));
        Y = 0.0f;
    }
    const rt::real4 F3 = share(Y, F.RFNDATN(i, 34));

    // 8. Walkout perimeter.
    rt::real4 F2 = 0.0f;
    if (F.IFNDATN(i, 4) == 2 || F.IFNDATN(i, 4) == 4) {
        const rt::real4 Pw = F.RFNDATN(i, 28) + 2.0f * F.RFNDATN(i, 30);
        if (Pw < APE) {
            fnd::warn(fnd::numbered(1550, {i, APE, Pw}));
            APE = Pw;
        }
        F2 = (Pw - APE) / std::max(Pw, 1.0f);
    }

    // 9. Fractions.
    auto clamp01 = [](rt::real4 x) { return std::clamp(x, 0.0f, 1.0f); };
    F.RFNDATN(i, 24) = clamp01(F1);
    F.RFNDATN(i, 25) = clamp01(F2);
    F.RFNDATN(i, 31) = clamp01(F3);
    if (dg)
        fnd::diag(" BASEMENT_AREAS (exposed)", {double(i), F.RFNDATN(i, 54), F.RFNDATN(i, 55), F.RFNDATN(i, 56),
                                               F.RFNDATN(i, 24), F.RFNDATN(i, 25), F.RFNDATN(i, 31)});
}

}  // namespace qor
