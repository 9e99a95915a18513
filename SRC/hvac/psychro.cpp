// Psychrometric routines: saturation pressure and temperature, humidity
// ratio from relative humidity, dew point or wet bulb, dew point and wet
// bulb from the humidity ratio.
#include "rt/std_common.h"

#include <algorithm>
#include <cmath>

#include "internal.h"
#include "qor/hvac.h"
#include "qor/services.h"

namespace qor {
namespace {
using hvac::poly;
using hvac::values;

constexpr rt::real4 kEps = 0.62198f;  // molar mass of water over that of dry air

// Saturation pressure in Pa by powers of the temperature in degC, constant term first as poly
// expects. The tables run from the coldest range to the warmest, and the limits that go with them
// stand in SATUPT.
constexpr rt::real4 kP1[] = {497.52f, 35.3452f, 1.04398f, 0.015962f, 0.00012578f, 4.0683e-7f};
constexpr rt::real4 kP2[] = {569.275f, 42.5035f, 1.29301f, 0.0188391f, 0.00010961f};
constexpr rt::real4 kP3[] = {610.86f, 50.1255f, 1.83622f, 0.0367769f, 0.000341421f};
constexpr rt::real4 kP4[] = {610.775f, 44.4502f, 1.38578f, 0.033106f};
constexpr rt::real4 kP5[] = {590.88f, 49.8847f, 0.874643f, 0.0497621f};
constexpr rt::real4 kP6[] = {405.663f, 76.8637f, -0.447857f, 0.0715905f};
constexpr rt::real4 kP7[] = {-358.332f, 152.167f, -2.93294f, 0.0990514f};
constexpr rt::real4 kP8[] = {730.208f, 32.987f, 1.84658f, 0.0195497f, 0.000333617f, 2.59343e-6f};
constexpr rt::real4 kP9[] = {691.607f, 10.703f, 3.01092f, -0.00257247f, 0.000519714f, 2.00552e-6f};

// The inverse tables: temperature by powers of the pressure in Pa, constant term first, with their
// limits in SATUTP.
constexpr rt::real4 kT1[] = {-67.8912f, 9.21677f, -1.90385f, 0.235588f, -0.0148075f, 0.000364517f};
constexpr rt::real4 kT2[] = {-53.5428f,   1.59311f,     -0.0570202f,  0.00144012f,
                             -2.30578e-5f, 2.22628e-7f, -1.17867e-9f, 2.62131e-12f};
constexpr rt::real4 kT3[] = {-35.9131f,  0.231311f,    -0.00100453f, 2.99919e-6f,
                             -5.38184e-9f, 5.22567e-12f, -2.10354e-15f};
constexpr rt::real4 kT4[] = {-19.7816f, 0.0446963f, -2.36037e-5f, 5.67281e-9f};
constexpr rt::real4 kT5[] = {-11.7426f, 0.024662f, -6.66598e-6f, 8.24255e-10f};
constexpr rt::real4 kT6[] = {-3.78423f, 0.0142713f, -2.07467e-6f, 1.38642e-10f};
constexpr rt::real4 kT7[] = {4.09671f, 0.00861614f, -7.04051e-7f, 2.65621e-11f};
constexpr rt::real4 kT8[] = {8.65676f, 0.00686019f, -5.07998e-7f, 2.57958e-11f, -7.28305e-16f, 8.62156e-21f};
constexpr rt::real4 kT9[] = {26.6453f,    0.00254217f,  -6.00185e-8f, 1.01356e-12f,
                             -1.04474e-17f, 5.88844e-23f, -1.38705e-28f};
constexpr rt::real4 kT10[] = {56.9919f, 0.000637817f, -2.85187e-9f, 8.77453e-15f, -1.48739e-20f, 1.04699e-26f};

// Polynomials of very small coefficients in p lose everything in single
// precision; they are evaluated in double and rounded once.
template <std::size_t N>
rt::real4 poly_d(const rt::real4 (&c)[N], rt::real4 x) {
    double r = c[N - 1];
    for (std::size_t k = N - 1; k-- > 0;) r = r * double(x) + double(c[k]);
    return rt::real4(r);
}

}  // namespace

rt::real4 SATUPT(const rt::real4& t) {
    // Below -60 degC the result stays at the value for -60, about 1.1 Pa, so the coldest
    // polynomial isn't used outside its range and the pressure stays positive.
    const rt::real4 x = std::max(t, -60.0f);
    if (x <= -40.0f) return poly(kP1, x);
    if (x <= -20.0f) return poly(kP2, x);
    // The pieces meet with tiny steps: 0 degC belongs to this one and gives 610.86 Pa, while just
    // above it kP4 starts from 610.775.
    if (x <= 0.0f) return poly(kP3, x);
    if (x <= 10.0f) return poly(kP4, x);
    if (x <= 20.0f) return poly(kP5, x);
    if (x < 30.0f) return poly(kP6, x);
    if (x < 40.0f) return poly(kP7, x);
    if (x < 80.0f) return poly(kP8, x);
    return poly(kP9, x);
}

// The first seven limits are the pressures SATUPT gives at -40, -20, 0, 10, 20, 30 and 40 degC, so
// the two routines change tables together there. SATUPT(20) is about 2336.5 Pa, and this routine
// turns that back into 20.0. A change to one set of tables calls for a matching change to the
// other.
rt::real4 SATUTP(const rt::real4& p) {
    if (p <= 12.842f) return poly_d(kT1, p);
    if (p <= 103.25f) return poly_d(kT2, p);
    if (p <= 610.8f) return poly_d(kT3, p);
    if (p <= 1227.0f) return poly_d(kT4, p);
    if (p <= 2336.6f) return poly_d(kT5, p);
    if (p < 4241.5f) return poly_d(kT6, p);
    if (p < 7375.0f) return poly_d(kT7, p);
    if (p < 19920.0f) return poly_d(kT8, p);
    if (p < 101330.0f) return poly_d(kT9, p);
    return poly_d(kT10, p);
}

rt::real4 PSYWTR(const rt::real4& tdb, const rt::real4& rh, const rt::real4& pb) {
    const rt::real4 pv = rh * SATUPT(tdb);
    // At 20 degC, relative humidity 0.5 and 101325 Pa, pv is about 1168 Pa and w about 0.00726.
    const rt::real4 w = kEps * pv / (pb - pv);
    // The ratio turns negative when the vapour pressure exceeds pb or rh is below zero; a tiny
    // positive humidity is returned instead.
    return w < 0.0f ? 0.00001f : w;
}

rt::real4 PSYWDP(const rt::real4& tdp, const rt::real4& pb) {
    const rt::real4 ps = SATUPT(tdp);
    return kEps * ps / (pb - ps);
}

rt::real4 PSYDPW(const rt::real4& w, const rt::real4& pb) {
    // Solves the mixing formula of PSYWDP for the vapour pressure. The 0.00726 of a room at 20
    // degC and half saturation gives back 1168 Pa, a dew point of about 9.3 degC.
    const rt::real4 pv = pb * w / (w + kEps);
    return SATUTP(pv);
}

rt::real4 PSYWTP(const rt::real4& tdb, rt::real4& twb, const rt::real4& pb) {
    if (twb > tdb) {
        // Excesses up to 0.01 degree, as rounding or a search step can produce, are corrected
        // without a log entry. The correction itself is written to the caller's variable in either
        // case.
        const bool log = twb - tdb > 0.01f;
        if (log) WINMSG(values(" ERROR - Function PSYWTP(TDB,TWB,PB)", {tdb, twb, pb}));
        twb = tdb - 0.1f;
        if (log) WINMSG(values(" After ERROR -    PSYWTP(TDB,TWB,PB)", {tdb, twb, pb}));
    }
    const rt::real4 ps = SATUPT(twb);
    const rt::real4 ws = kEps * ps / (pb - ps);
    // With equal bulbs the temperature term vanishes and the result is ws exactly. A wet bulb far
    // below the dry bulb gives a negative ratio, about -0.004 for 20 and 0 degC at sea-level
    // pressure. It isn't clamped, so the searches below work on a function that keeps falling.
    return ((1075.208f - 1.0008f * twb) * ws - 0.432f * (tdb - twb)) / (1075.208f + 0.7992f * tdb - 1.8f * twb);
}

// Secant search for the wet bulb at which PSYWTP returns w. It starts from saturated air at the
// dry bulb and uses the relative error in w as its test, which is why w must be above zero.
rt::real4 PSYTWD(const rt::real4& tdb, rt::real4& w, const rt::real4& pb) {
    if (w <= 0.00001f) w = 0.00001f;
    rt::real4 twb0 = tdb;
    rt::real4 t = tdb;
    rt::real4 d0 = PSYWTP(tdb, t, pb) - w;
    if (std::fabs(d0 / w) <= 0.0001f) return tdb;
    const rt::real4 tdp = PSYDPW(w, pb);
    // The second starting point is the dew point, but no more than one degree below the dry bulb.
    rt::real4 twb1 = tdp < tdb - 1.0f ? tdb - 1.0f : tdp;
    for (int i = 1;; ++i) {
        // PSYWTP may pull twb1 back to 0.1 below the dry bulb. Because twb1 itself is passed, the
        // next step uses the temperature that d1 really belongs to.
        const rt::real4 d1 = PSYWTP(tdb, twb1, pb) - w;
        if (std::fabs(d1 / w) <= 0.00001f) return twb1;
        // Equal errors would make the secant step divide by zero.
        if (d1 == d0) break;
        // For 20 degC, w 0.00726 and 101325 Pa the error is 0.00743 at 20 and 0.00610 at 19, so
        // the next try is about 14.4.
        const rt::real4 twb2 = twb1 - d1 / (d1 - d0) * (twb1 - twb0);
        if (i > 50) break;
        twb0 = twb1;
        twb1 = twb2;
        d0 = d1;
    }
    WINMSG(" ERROR - Function PSYTWD(TDB,W,PB)");
    WINMSG(values(" PSYTWD Convergence Failure", {tdb, w, pb}) + values(" TDP ", {tdp}));
    // Without convergence the midpoint of dry bulb and dew point serves as the estimate.
    return (tdb + tdp) / 2.0f;
}

void EST_WET_BULB(const rt::int32& diag, const rt::real4& tdb, const rt::real4& pb, rt::real4& w, rt::real4& twb,
                  rt::real4& tdp) {
    tdp = PSYDPW(w, pb);
    twb = PSYTWD(tdb, w, pb);
    // The fourth value logged is the relative humidity, as the saturation pressure at the dew
    // point over that at the dry bulb.
    if (diag != 0) WINMSG(values(" EST_WET_BULB", {tdb, w, pb, SATUPT(tdp) / SATUPT(tdb), tdp, twb}));
}

void EST_WET_BULB1(const rt::int32& diag, const rt::real4& tdb, const rt::real4& pb, rt::real4& w, rt::real4& twb,
                   rt::real4& tdp) {
    tdp = PSYDPW(w, pb);
    // A dew point above the dry bulb means more vapour than the air can hold. The caller's w is
    // cut by a tenth at a time, to about 12 percent of its value after 20 cuts.
    for (int k = 0; k < 20 && tdp > tdb; ++k) {
        w *= 0.9f;
        tdp = PSYDPW(w, pb);
    }
    const rt::real4 wt = std::max(w, 1e-7f);
    // Secant search on the wet bulb.
    rt::real4 t0 = (tdb + tdp) / 2.0f, t0c = t0;
    rt::real4 d0 = PSYWTP(tdb, t0c, pb) - wt;
    rt::real4 t1 = t0 - 0.5f;
    bool ok = std::fabs(d0 / wt) <= 0.00001f;
    rt::real4 found = t0;
    for (int i = 1; !ok && i <= 50; ++i) {
        // PSYWTP may change its argument, so it gets a copy and the search keeps its own t1. The
        // accepted answer is the copy, the temperature the error was computed for.
        rt::real4 t1c = t1;
        const rt::real4 d1 = PSYWTP(tdb, t1c, pb) - wt;
        if (std::fabs(d1 / wt) <= 0.00001f) {
            ok = true;
            found = t1c;
            break;
        }
        if (d1 == d0) break;
        const rt::real4 t2 = t1 - d1 / (d1 - d0) * (t1 - t0);
        t0 = t1;
        t1 = t2;
        d0 = d1;
    }
    if (ok) {
        twb = found;
        rt::real4 tc = twb;
        // The dew point is derived again from the wet bulb found, so that the two agree; w is left
        // alone.
        tdp = PSYDPW(PSYWTP(tdb, tc, pb), pb);
    } else {
        // The counter lasts across calls and limits the log to ten failures. PSYTWD works on a
        // copy here because it may raise its humidity argument.
        if (++hvac::wet_bulb1_failures() <= 10) {
            rt::real4 wc = w;
            WINMSG(values(" TEST using PSYTWD", {PSYTWD(tdb, wc, pb)}));
            WINMSG(values("EST_WET_BULB Convergence Failure TDB,W,PB, TDP", {tdb, w, pb, tdp}));
        }
        twb = (tdb + tdp) / 2.0f;
        // The midpoint reaches the dry bulb when the dew point is still at or above it; the wet
        // bulb is then set half a degree lower.
        if (twb >= tdb) twb = tdb - 0.5f;
    }
    if (diag != 0) WINMSG(values(" EST_WET_BULB1", {tdb, w, pb, tdp, twb}));
}

}  // namespace qor
