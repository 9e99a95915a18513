// The air conditioner (or a heat pump cooling) in one outdoor-temperature
// bin: capacity, running fraction, COP, latent heat removed and the indoor
// humidity at which the moisture balance closes; the coil and moist-air
// functions behind it, and the older closed-form model.
#include "rt/std_common.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "internal.h"
#include "qor/blocks/all.h"
#include "qor/hvac.h"
#include "qor/services.h"

namespace qor {
namespace {
using hvac::values;

constexpr rt::real4 kPatm = 101325.0f;
// Latent heat of the indoor air's water when the caller gives none, J/kg.
constexpr rt::real4 kHfgDefault = 2.256e6f;
// Part-load curves (rows 1 to 3): R = A + B x + C x^2 + D x^3.
constexpr rt::real4 kAHP[3] = {0.0101858f, 0.00988125f, 0.0300924f};
constexpr rt::real4 kBHP[3] = {1.18131f, 1.08033f, 1.20211f};
constexpr rt::real4 kCHP[3] = {-0.246748f, -0.105267f, -0.311465f};
constexpr rt::real4 kDHP[3] = {0.0555745f, 0.0151403f, 0.0798283f};

// Capacity curve against the entering wet bulb a and the outdoor dry bulb
// b, both in degF.
rt::real4 capacity_curve(rt::real4 a, rt::real4 b) {
    return 0.6003404f + 0.0022873f * a - 0.0000128f * a * a + 0.0013898f * b - 0.0000806f * b * b +
           0.0001412f * a * b;
}
// COP factor of the unit: fixed for a heat pump of kind 1 or 2, else the
// curve against the indoor wet bulb a and outdoor dry bulb b (degF).
rt::real4 cop_factor(int hpk, rt::real4 a, rt::real4 b) {
    if (hpk == 1) return 1.17355f;
    if (hpk == 2) return 1.55746f;
    const rt::real4 d =
        0.0481775f * a - 0.9617787f - 0.0002311f * a * a + 0.0032439f * b + 0.0001488f * b * b - 0.0002952f * a * b;
    return d > 1e-6f ? 1.0f / d : 1.0f;
}

}  // namespace

rt::real4 ENTH_MOIST_AIR(const rt::real4& t, const rt::real4& w) { return 1006.0f * t + w * (1805.0f * t + 2501000.0f); }
rt::real4 SPEC_HEAT_AIR(const rt::real4& w) { return 1006.0f + 1805.0f * w; }
rt::real4 ATM_PRESSURE(const rt::real4& z) { return 101325.0f * std::pow(1.0f - 0.0000225577f * z, 5.2559f); }
rt::real4 PAR_PRES_AIR(const rt::real4& w, const rt::real4& p) { return p * 0.6219f / (w + 0.6219f); }
rt::real4 DENSITY_AIR(const rt::real4& t, const rt::real4& w, const rt::real4& z) {
    return PAR_PRES_AIR(w, ATM_PRESSURE(z)) / ((t + 273.15f) * 287.0f);
}
rt::real4 PART_LOAD_RATIO(const rt::real4& load, const rt::real4& cap, const rt::real4& fan, const rt::int32& loc) {
    const rt::real4 d = loc == 1 ? cap + fan : cap;
    // A unit without capacity runs the whole bin.
    return d > 0.0f ? load / d : 1.0f;
}
rt::real4 ASHP_PLF(const rt::int32& row, const rt::real4& x) {
    const int i = std::clamp<int>(row, 1, 3) - 1;
    return x / (kAHP[i] + kBHP[i] * x + kCHP[i] * x * x + kDHP[i] * x * x * x);
}
rt::real4 ACHP_CAP(const rt::real4& cap0, const rt::real4& twb, const rt::real4& tdb, const rt::real4& flow,
                   const rt::real4& rated_flow) {
    const rt::real4 a = 1.8f * twb + 32.0f, b = 1.8f * tdb + 32.0f;
    const rt::real4 ratio = rated_flow > 0.0f ? flow / rated_flow : 1.0f;
    return cap0 * capacity_curve(a, b) * (0.8f + 0.2f * ratio);
}

rt::real4 SENS_HEAT_RATIO(const rt::real4& cap, const rt::real4& flow, const rt::real4& t1, const rt::real4& w1,
                          const rt::real4& rho, const rt::real4& bf, rt::real4& w2) {
    const rt::real4 h1 = ENTH_MOIST_AIR(t1, w1);
    const rt::real4 mass = rho * flow;
    // No capacity, no flow, or a coil that bypasses all its air: dry.
    if (cap <= 0.0f || mass <= 0.0f || bf >= 0.9999f) {
        w2 = w1;
        return 1.0f;
    }
    const rt::real4 h2 = h1 - cap / mass;
    const rt::real4 hadp = h1 - (h1 - h2) / (1.0f - bf);
    const rt::real4 x = hadp / 1000.0f;
    const rt::real4 tadp = -5.80119f + 0.664782f * x - 0.00501455f * x * x + 0.0000249725f * x * x * x -
                           5.50151e-8f * x * x * x * x;
    const rt::real4 wadp = (hadp - 1006.0f * tadp) / (1805.0f * tadp + 2501000.0f);
    w2 = wadp + bf * (w1 - wadp);
    const rt::real4 hx = 1006.0f * t1 + w2 * (1805.0f * t1 + 2501000.0f);
    return (hx - h2) / (h1 - h2);
}

void BYPASS_FACTOR_R(const rt::real4& rated_flow, const rt::real4& cap, const rt::real4& shr, rt::real4& bf,
                     rt::int32& status) {
    status = 0;
    auto& st = hvac::cooling_state();
    bf = st.last_bf;
    const rt::real4 v = rated_flow;
    const rt::real4 rho = 1.1565f, cp = 1015.0f;
    if (v <= 0.0f) {
        const char* text = "BYPASS_FACTOR_R : Sensible Heat Factor too high or too low";
        WINMSG(text);
        WINMB(text);
        status = 214;
        return;
    }
    const rt::real4 t1 = 26.7f + 773.0f * v / (rho * v * cp);
    const rt::real4 w1 = 0.0112f;
    const rt::real4 h1 = 1006.0f * t1 + w1 * (1805.0f * t1 + 2501000.0f);
    const rt::real4 h2 = h1 - cap / (rho * v);
    const rt::real4 t2 = t1 - shr * cap / (rho * v * cp);
    const rt::real4 w2 = (h2 - 1006.0f * t2) / (1805.0f * t2 + 2501000.0f);
    const rt::real4 dt = t1 - t2;
    const rt::real4 s = dt != 0.0f ? (w1 - w2) / dt : 0.0f;
    const rt::real4 c = w1 - s * t1;
    const rt::real4 bq = 0.00010776f - s, k = 0.0042065f - c;
    const rt::real4 d = bq * bq - 4.0f * 0.000021539f * k;
    if (d < 0.0f || dt == 0.0f) {
        const char* text = "BYPASS_FACTOR_R : Sensible Heat Factor too high or too low";
        WINMSG(text);
        WINMB(text);
        status = 214;
        return;
    }
    const rt::real4 tadp = (std::sqrt(d) - bq) / (2.0f * 0.000021539f);
    bf = (t2 - tadp) / (t1 - tadp);
    st.last_bf = bf;
    if (bf < 0.0f) {
        char num[16];
        std::snprintf(num, sizeof num, "%10.3f", double(bf));
        const std::string text = std::string("The Air Conditioner BYPASS ") + "FACTOR at rating conditions is too low (" +
                                 num + " )." + "  Try reducing the Sensible heat ratio, or the indoor fan " +
                                 "flow rate.";
        WINMSG(text);
        WINMB(text);
        status = 214;
    }
}

void CONVENTIONAL_AC(const rt::int32& bin, const rt::int32& diag, const rt::real4& tin, rt::real4& zero,
                     const rt::real4& tb, rt::real4& w, const rt::real4& qs, const rt::real4& glat,
                     const rt::real4& fanc, const rt::int32& hpk, const rt::real4& wout, const rt::real4& hfg,
                     const rt::real4& mx, rt::real4& ql, rt::real4& cap, rt::real4& run, rt::real4& cop) {
    const auto& C = COOLCM;
    zero = 0.0f;
    const rt::real4 v = C.ACFLOW / 1000.0f, vr = C.ACRFLW / 1000.0f;
    w = PSYWTR(tin, 0.5f, kPatm);
    ql = 0.0f;
    cap = 0.0f;
    cop = 0.0f;
    if (v <= 0.0f) {
        // An air conditioner without air flow cannot be rated.
        run = -234.0f;
        return;
    }
    rt::real4 rho = 1.2f, w2 = w;
    int n = 0;
    // Humidity ratios known to lie below the balance (the moisture gained
    // exceeds what the coil removes) and above it.  The proportional step
    // alone can overshoot the balance and swing between two states for
    // ever in a lightly loaded bin; once the balance is bracketed the
    // bracket is halved instead, until it is narrower than kWTolerance.
    constexpr rt::real4 kWTolerance = 1e-6f;
    // One latent heat for the water of the balance and for the latent load
    // charged with removing it: the internal gain's water is glat / L, and
    // the coil that removes it is charged glat again.
    const rt::real4 L = hfg > 0.0f ? hfg : kHfgDefault;
    rt::real4 below = 0.0f, above = 0.0f;
    bool have_below = false, have_above = false;
    bool dry = false;
    while (true) {
        ++n;
        const rt::real4 cp = SPEC_HEAT_AIR(w);
        rho = DENSITY_AIR(tin, w, 0.0f);
        const rt::real4 w1 = w;
        const rt::real4 t1 = tin + C.ACFANW / (rho * v * cp);
        rt::real4 wt = w1, twb = 0.0f, tdp = 0.0f;
        EST_WET_BULB(0, t1, kPatm, wt, twb, tdp);
        rt::real4 bfr = 0.0f;
        rt::int32 status = 0;
        BYPASS_FACTOR_R(vr, C.ACCAPF, C.ACSHR, bfr, status);
        if (status != 0) {
            run = -234.0f;
            return;
        }
        if (hpk == 1) cap = 1.06396f * C.ACCAPF;
        else if (hpk == 2) cap = 1.20963f * C.ACCAPF;
        else cap = ACHP_CAP(C.ACCAPF, twb, tb, v, vr);
        const rt::real4 bf = std::exp(vr * std::log(bfr) / v);
        const rt::real4 shr = SENS_HEAT_RATIO(cap, v, t1, w1, rho, bf, w2);
        // Moisture balance of the indoor air (kg/s).
        const rt::real4 gain = std::max(0.0f, glat / L + (wout - w) * mx);
        rt::real4 removal = 0.0f;
        if (shr >= 1.0f) {
            // A dry coil removes nothing.
            w2 = w1;
            ql = 0.0f;
            if (gain <= 0.0f) {
                // Nor does the house gain moisture: the indoor air dries
                // out to the balance of the outdoor air and the internal
                // gains alone, where the coil, dry here, is dry too.
                const rt::real4 w0 = mx > 0.0f ? wout + glat / L / mx : w;
                if (diag != 0) WINMSG(values(" AC dry", {double(bin), double(n), w, w0}));
                if (w - w0 < kWTolerance || n > 80) {
                    dry = true;
                    break;
                }
                above = w;
                have_above = true;
                w = w0;
                continue;
            }
            // Below the balance: the moisture gained raises the humidity.
        } else {
            ql = std::max(0.0f, mx * (wout - w) * L + glat);
            const rt::real4 x = std::min(1.0f, PART_LOAD_RATIO(qs + ql, cap, -fanc, C.ACFANL));
            run = x / std::max(0.001f, ASHP_PLF(1, x));
            removal = std::max(0.0f, run * (w - w2) * rho * v);
        }
        if (removal > gain) {
            above = w;
            have_above = true;
        } else {
            below = w;
            have_below = true;
        }
        bool done = false;
        if (have_below && have_above) {
            w = 0.5f * (below + above);
            done = above - below < kWTolerance;
        } else {
            const rt::real4 e = std::fabs(gain - removal) / std::max(1e-7f, gain + removal);
            rt::real4 step = 0.001f * e;
            if (removal > gain) step = -step;
            // Near the balance the step is held at 0.00001, so that it
            // crosses the balance rather than creeping up to it.
            if (std::fabs(step) < 0.00001f) step = step < 0.0f ? -0.00001f : 0.00001f;
            w += step;
            // A balance not reached in 31 passes.
            done = n > 30;
        }
        if (diag != 0) WINMSG(values(" AC iter", {double(bin), double(n), w, w2, gain, removal, run}));
        // (A bracket halves to the tolerance in at most 30 further passes.)
        if (done || n > 80) break;
    }
    // The latent load at the humidity the iteration ended with (none when
    // it ended at the balance of a dry coil).
    if (!dry) ql = std::max(0.0f, mx * (wout - w) * L + glat);
    const rt::real4 x = std::min(1.0f, PART_LOAD_RATIO(qs + ql, cap, -fanc, C.ACFANL));
    run = x / std::max(0.001f, ASHP_PLF(1, x));
    rt::real4 wt = w, twr = 0.0f, tdp = 0.0f;
    EST_WET_BULB(0, tin, kPatm, wt, twr, tdp);
    cop = C.ACRCOP * cop_factor(hpk, 1.8f * twr + 32.0f, 1.8f * tb + 32.0f);
    if (diag != 0) WINMSG(values(" CONVENTIONAL_AC", {double(bin), tb, qs, ql, cap, run, cop, w}));
}

void CRITHUM(const rt::real4& t, const rt::real4& tb, rt::real4& wc, const rt::real4& dh) {
    rt::real4 a = 1000.0f * t - dh * (1.1208f - 0.00927f * tb) - dh * 1.40772e-7f * 1000.0f * t;
    a = 2.3983e-7f * a + 0.00071075f;
    wc = a / (1.0f + 2.3983e-7f * 1000.0f * HVAPOR(t) * (1.40772e-7f * dh - 1.0f));
}

void OLD_CONVENTIONAL_AC(const rt::int32& bin, const rt::int32& diag, const rt::real4& t, rt::real4& zero,
                         const rt::real4& tb, rt::real4& wc, rt::real4& w, rt::real4& shr, rt::real4& shr_copy,
                         const rt::real4& qs, const rt::real4& glat, const rt::real4& fanc, const rt::int32& hpk,
                         const rt::real4& wout, const rt::real4& hfg, const rt::real4& mx, const rt::real4& w0,
                         rt::real4& ql, rt::real4& cap, rt::real4& run, rt::real4& cop) {
    const auto& C = COOLCM;
    zero = 0.0f;
    CRITHUM(t, tb, wc, C.ACDHAD);
    if (w0 < wc) {
        w = w0;
        shr = 1.0f;
    } else {
        const rt::real4 f = 1.0f - C.ACBF, d = C.ACDHAD;
        const rt::real4 hg = 1000.0f * (2501.0f + 1.805f * t);
        const rt::real4 k = 1.1208f - 0.00927f * tb + 0.000140772f * t;
        const rt::real4 x = 1000.0f * t - d * k;
        const rt::real4 a = hg * f * (2.3983e-7f * hg * (1.0f - 1.40772e-7f * d) - 1.0f + 1.40772e-7f * d);
        const rt::real4 b = f * (d * k + hg * (2.3983e-7f * x + 0.00071075f)) - C.ACDHF;
        const rt::real4 cc = d * f * hg * 1.40772e-7f;
        const rt::real4 dc = d * f * k - C.ACDHF;
        const rt::real4 e = hfg * mx;
        const rt::real4 ff = qs + glat + e * wout;
        const rt::real4 q2 = -a * e, q1 = a * ff - b * e - qs * cc, q0 = b * ff - dc * qs;
        if (std::fabs(q2) > 1e-12f) {
            // The larger root of the quadratic (a negative discriminant
            // taken as zero), unless it lies above saturation at the indoor
            // temperature: air that cannot exist, whose balance gives a
            // negative sensible heat ratio; the smaller root then.
            const rt::real4 r1 = (-q1 + std::sqrt(std::max(0.0f, q1 * q1 - 4.0f * q2 * q0))) / (2.0f * q2);
            const rt::real4 r2 = -q1 / q2 - r1;
            w = std::max(r1, r2);
            if (w > PSYWTR(t, 1.0f, kPatm)) w = std::min(r1, r2);
        } else {
            w = q1 != 0.0f ? -q0 / q1 : w0;
        }
        const rt::real4 den = cc * w + dc;
        shr = den != 0.0f ? (a * w + b) / den : 1.0f;
    }
    shr_copy = shr;
    rt::real4 wt = w, twb = 0.0f, tdp = 0.0f;
    EST_WET_BULB(0, t, kPatm, wt, twb, tdp);
    const rt::real4 a = 1.8f * twb + 32.0f, b = 1.8f * tb + 32.0f;
    rt::real4 ratio = capacity_curve(a, b);
    if (hpk == 1) ratio = 1.06396f;
    else if (hpk == 2) ratio = 1.20963f;
    cap = ratio * C.ACCAPF;
    const rt::real4 h = 1000.0f * (t + w * HVAPOR(t));
    const rt::real4 h2 = C.ACMDOT > 0.0f ? h - cap / C.ACMDOT : h;
    const rt::real4 hx = h2 + shr * (h - h2);
    const rt::real4 h2n = h2 - C.ACDHF;
    const rt::real4 den = C.ACMDOT * (hx - h2n) - fanc;
    const rt::real4 x = std::min(1.0f, den > 0.0f ? qs / den : 1.0f);
    ql = mx * (wout - w) * hfg + glat;
    run = std::min(1.0f, 0.0101858f + 1.18131f * x - 0.246748f * x * x + 0.0555745f * x * x * x);
    cop = C.ACRCOP * cop_factor(hpk, a, b);
    if (diag != 0) WINMSG(values(" OLD_CONVENTIONAL_AC", {double(bin), tb, wc, w, shr, qs, ql, cap, run, cop}));
}

}  // namespace qor
