// Gain utilisation: how much of a free gain reduces a zone's load.
#include "rt/std_common.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "qor/blocks/all.h"
#include "qor/calc/balance.h"
#include "qor/services.h"

namespace qor {
namespace {
// Storage-ratio thresholds, hours (descending).
constexpr rt::real4 kThresh[5] = {10.6f, 7.2f, 2.6f, 1.0f, 0.0f};
// Curve coefficients (a, b, c, d): rows 1-5 mass level 1, 6-10 level 2,
// 11-15 level 3; within a level the storage ratios 0, 1, 2.6, 7.2, 10.6.
constexpr rt::real4 kGuprm[15][4] = {
    {-8.75f, 15.0f, 0.25f, 0.0001f},  {-4.0f, 10.0f, 0.4f, 0.0001f},  {-1.135f, 4.9f, 0.4f, 0.1985f},
    {0.173f, 2.7f, 0.4f, 0.707f},     {0.75f, 1.1f, 0.4f, 1.135f},    {-11.935f, 20.0f, 0.25f, 0.01f},
    {-0.633f, 3.5f, 0.4f, 0.1f},      {0.469f, 1.4f, 0.4f, 0.4f},     {0.825f, 0.7f, 0.4f, 1.0f},
    {0.888f, 0.45f, 0.4f, 1.0f},      {-8.75f, 15.0f, 0.25f, 0.0001f}, {-10.546f, 35.0f, 0.4f, 0.6f},
    {0.692f, 0.92f, 0.4f, 0.58f},     {0.877f, 0.53f, 0.4f, 1.11f},   {0.927f, 0.41f, 0.4f, 1.49f},
};
// row counts from 1 to 15. x plus the third coefficient must be positive because it is raised to a
// fractional power; GAINUT ensures this by returning early for x below 0.1.
rt::real4 curve(int row, rt::real4 x) {
    const rt::real4* g = kGuprm[row - 1];
    const rt::real4 p = std::pow(x + g[2], g[3]);
    return (g[0] + g[1] * p) / (1.0f + g[1] * p * (x + g[2]));
}
}  // namespace

// Takes the gain-to-load ratio x and the storage ratio y in hours, and returns the part of the
// load that the gain covers. It interpolates an efficiency between two curves of the mass level
// and multiplies it by x. level must be 1 to 3, or the rows leave the table.
void GAINUT(const rt::real4& x, const rt::real4& y, const rt::int32& level, rt::real4& fraction) {
    if (x < 0.1f) {
        fraction = x;
        return;
    }
    // First row of the level's block of five: 1, 6 or 11.
    const int c = 5 * level - 4;
    int k = 0;
    // The thresholds descend, so the first one below y marks the interval. For level 2 and y = 5
    // that is 2.6: k = 3, rows 8 and 9, and a weight of (5 - 2.6) / 4.6 = 0.52 on the upper row. A
    // y equal to a threshold falls into the interval beneath it.
    for (int i = 0; i < 5; ++i)
        if (kThresh[i] < y) {
            k = i + 1;
            break;
        }
    if (k == 0) {
        fraction = x;
        return;
    }
    // k = 1 or 2: rows of 7.2 and 10.6; 3: 2.6 and 7.2; 4: 1.0 and 2.6; 5: 0 and 1.0.
    int lower;
    rt::real4 ta, tb;
    switch (k) {
    case 1:
    // Above 10.6 hours the line through the last two rows is simply extended; the limits below
    // keep the result in bounds.
    case 2: lower = c + 3; ta = 7.2f; tb = 10.6f; break;
    case 3: lower = c + 2; ta = 2.6f; tb = 7.2f; break;
    case 4: lower = c + 1; ta = 1.0f; tb = 2.6f; break;
    default: lower = c; ta = 0.0f; tb = 1.0f; break;
    }
    const rt::real4 e1 = curve(lower, x);
    const rt::real4 e2 = curve(lower + 1, x);
    rt::real4 eta = e1 + (e2 - e1) * (y - ta) / (tb - ta);
    // The two limits hold x * eta to 1 and eta to 1, so the gain used exceeds neither the load nor
    // the gain itself.
    eta = std::min(eta, 1.0f / x);
    fraction = x * std::min(eta, 1.0f);
}

// Kind 1 uses one fixed curve of gain over load; other kinds go through GAINUT with the house's
// mass level. load must not be zero, and for the other kinds gain must not be zero either, as both
// are divisors.
void ISGAIN(const rt::int32& kind, const rt::real4& gain, const rt::real4& load, const rt::real4& storage,
            rt::real4& utilised) {
    if (kind == 1) {
        // With gain 4 and load 10, r is 0.4 and 3.8 is used. With gain 2 and load 1 the middle
        // formula gives about 0.473, so 0.95 of the load is met. From r = 5 on, 1 / r makes the
        // used gain equal to the load.
        const rt::real4 r = gain / load;
        rt::real4 eta;
        if (r <= 0.5f)
            eta = 0.95f;
        else if (r >= 5.0f)
            eta = 1.0f / r;
        else
            eta = (0.1999966f + 2.674634f * std::pow(r, 0.9047617f)) / (1.0f + 2.674634f * std::pow(r, 1.9047617f));
        utilised = std::min(load, gain * eta);
        return;
    }
    const int g = RAWDAT.GENDES(15);
    const rt::int32 level = g < 2 ? 1 : (g == 2 ? 2 : 3);
    const rt::real4 x = gain * 11.5741f / load;
    const rt::real4 y = 24.0f * storage / gain;
    rt::real4 u = 0.0f;
    GAINUT(x, y, level, u);
    utilised = load * u;
}

// Fills FHLMON with each month's mean of a yearly sine wave. The mean is exact, because the
// integral of the sine over a month is the difference of the cosines at its two ends, divided by
// w.
void FOUNDATION_BG_HLCOEFF() {
    const rt::real4 pi = CONDAT.PI;
    const rt::real4 w = 2.0f * pi / 365.0f;
    const bool diag = DEVICE.LSWTCH(10) != 0;
    auto row = [&](int r, int f, rt::real4 factor, rt::real4 phase) {
        const rt::real4 k = factor * RAWDAT.GENDAT(16) / w;
        const rt::real4 p = phase - CONDAT.PI2 - RAWDAT.GENDAT(65);
        rt::real4 c0 = std::cos(p);
        if (diag) {
            char b[128];
            std::snprintf(b, sizeof b, "%s%4d%4d%14.5E%14.5E%14.5E", r == 1 ? " Foundation" : " WalkT2Slab", f,
                          BSMT96.IFNDATN(f, 1), k, p, c0);
            WINMSG(b);
        }
        rt::real4 s = 0.0f;
        for (int m = 1; m <= 12; ++m) {
            s += CONDAT.DAYMON(m);
            const rt::real4 c = std::cos(w * s + p);
            PARM.FHLMON(r, f, m) = k * (c0 - c) / CONDAT.DAYMON(m);
            // The end of one month is the start of the next. If the month lengths add up to 365,
            // the differences cancel and the day-weighted sum over the year is zero.
            c0 = c;
        }
        if (diag) {
            for (int q = 0; q < 3; ++q) {
                char b[128];
                std::snprintf(b, sizeof b, " FHLmon%14.5E%14.5E%14.5E%14.5E", PARM.FHLMON(r, f, 4 * q + 1),
                              PARM.FHLMON(r, f, 4 * q + 2), PARM.FHLMON(r, f, 4 * q + 3), PARM.FHLMON(r, f, 4 * q + 4));
                WINMSG(b);
            }
        }
    };
    for (int f = 1; f <= 24; ++f) {
        const int t = BSMT96.IFNDATN(f, 1);
        // Entries of other types are skipped, and their FHLMON values stay as they were.
        if (t < 2 || t > 7) continue;
        row(1, f, BSMT96.RFNDATN(f, 12), BSMT96.RFNDATN(f, 13));
        if (t == 7 && (BSMT96.IFNDATN(f, 4) == 2 || BSMT96.IFNDATN(f, 4) == 4))
            row(2, f, BSMT96.RFNDATN(f, 22), BSMT96.RFNDATN(f, 23));
    }
}

}  // namespace qor
