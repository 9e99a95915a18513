// The cooling entry of the month: in month 1 the cooling inputs are
// checked, the season marked, the air conditioner sized from the design
// cooling loads and its coil state at rating conditions worked out; every
// month then runs the monthly cooling model.  Also the moist-air helpers
// of the entry.
#include "rt/std_common.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "internal.h"
#include "qor/blocks/all.h"
#include "qor/hvac.h"
#include "qor/services.h"
#include "rt/fmtio.h"

namespace qor {
namespace {

// Saturation humidity ratio of the coil calculations.
rt::real4 ws_fit(rt::real4 t) { return 0.000021539f * t * t + 0.00010776f * t + 0.0042065f; }

}  // namespace

rt::real4 HVAPOR(const rt::real4& t) { return 2501.0f + 1.805f * t; }

// The exponential fits the humidity ratio of saturated air at the wet bulb, and the second line
// corrects it for the drop from dry to wet bulb. With tdb equal to twb the numerator and the
// denominator share the factor 2501 - 2.381 twb, so the saturated ratio comes back unchanged.
rt::real4 HUMRATIO(const rt::real4& twb, const rt::real4& tdb) {
    const rt::real4 ws = std::exp(0.079145f * twb - 5.6197f - 0.00038797f * twb * twb);
    return ((2501.0f - 2.381f * twb) * ws - tdb + twb) / (HVAPOR(tdb) - 4.186f * twb);
}

rt::real4 DROUND(const rt::real4& x, const rt::int32& n) {
    // Defined for positive values only; anything else comes back as is.
    if (!(x > 0.0f)) return x;
    // k is the decimal exponent of x and c scales x to n digits before the point. For x = 1234 and
    // n = 2, k is 3, c is 0.01, 12.34 + 0.5 truncates to 12 and the result is 1200.
    rt::real4 l = std::log10(x);
    // The cast to int truncates toward zero, so a negative logarithm is first lowered by one. For
    // 0.05 the logarithm -1.30 becomes -2.30 and k is -2.
    if (l < 0.0f) l -= 1.0f;
    const int k = int(l);
    const rt::real4 c = std::pow(10.0f, rt::real4(n - k - 1));
    const double v = double(x) * double(c) + 0.5;
    // A scaled value beyond the 32-bit range can't be cast, so x is returned unrounded. With n up
    // to 9 the limit isn't reached.
    if (v >= double(std::numeric_limits<std::int32_t>::max())) return x;
    return rt::real4(std::int32_t(v)) / c;
}

// Draws a line on the temperature and humidity plane from fixed entering air (t1, w1) through the
// air leaving the coil, and extends it to the saturation curve. The crossing is the apparatus dew
// point, from which dhad and the bypass factor bf follow. Enthalpies are in J/kg here, hence the
// factors of 1000 around HVAPOR.
void APPDEW(const rt::real4& frat, const rt::real4& rflow, const rt::real4& rcap, const rt::real4& rshr,
            rt::real4& aflow, const rt::real4& fanw, rt::real4& capf, rt::real4& shrf, rt::real4& bf,
            rt::real4& dhf, rt::real4& dhad, rt::real4& mdot, const rt::int32& fanloc, rt::int32& status) {
    constexpr rt::real4 t1 = 26.67f, w1 = 0.01159f;
    const rt::real4 r = std::max(frat, 0.0f);
    aflow = rflow * r;
    // At a flow ratio of 0.8 the capacity falls to 0.98 of its rated value and the sensible heat
    // ratio to 0.91 of its own. A ratio of zero makes both zero and ends in status 10520.
    capf = rcap * std::pow(r, 0.08755f);
    shrf = std::min(1.0f, rshr * std::pow(r, 0.401f));
    // On this exit aflow, capf and shrf are already set, while mdot, dhf, dhad and bf keep their
    // values from before the call.
    if (shrf < 0.4f) {
        status = 10520;
        return;
    }
    mdot = std::max(1e-5f, CONDAT.RHOAIR * 0.001f * aflow);
    dhf = fanloc == 1 ? fanw / mdot : 0.0f;
    const rt::real4 h1 = 1000.0f * (t1 + w1 * HVAPOR(t1));
    const rt::real4 h2 = h1 - capf / mdot;
    // With fanloc 1 the fan warms the air after the coil, so the coil itself must cool it further,
    // to h3, for the stream to end at h2.
    const rt::real4 h3 = h2 - dhf;
    // hx is the enthalpy at the entering temperature and the leaving humidity: the sensible share
    // of the drop lies between h2 and hx, the latent share between hx and h1. Solving it for
    // humidity gives wx. A sensible heat ratio of 1 gives wx = w1 and a level line.
    const rt::real4 hx = h2 + shrf * (h1 - h2);
    const rt::real4 wx = (0.001f * hx - t1) / HVAPOR(t1);
    const rt::real4 t2 = (0.001f * h3 - 2501.0f * wx) / (1.0f + 1.805f * wx);
    const rt::real4 s = (w1 - wx) / std::max(1e-7f, t1 - t2);
    const rt::real4 c = w1 - s * t1;
    // These are the coefficients of the line minus ws_fit, so they must change together with that
    // fit.
    const rt::real4 a = -0.000021539f, b = s - 0.00010776f, k = c - 0.0042065f;
    // If the line misses the saturation curve, d is held at zero and tadp becomes the temperature
    // where the two come closest.
    const rt::real4 d = std::max(0.0f, b * b - 4.0f * a * k);
    // Since a is negative, this root is the warmer of the two crossings.
    const rt::real4 tadp = (-b - std::sqrt(d)) / (2.0f * a);
    const rt::real4 wadp = ws_fit(tadp);
    const rt::real4 hadp = 1000.0f * (tadp + wadp * HVAPOR(tadp));
    dhad = h1 - hadp;
    bf = (h3 - hadp) / std::max(1e-7f, h1 - hadp);
    status = 0;
}

// Month 1 must run first, because it fills the COOLCM values that the sizing, the rating and the
// season flags leave for the later months, which go straight to COOLM. Except for the input check,
// which returns at once, failures reach the alert step at the end.
void COOLOD(const rt::int32& mode, const rt::int32& month, rt::int32& status) {
    auto& C = COOLCM;
    auto& R = RAWDAT;
    status = 0;
    rt::int32 alert = 0;
    const bool diag = hvac::diag_on();
    if (month == 1) {
        const int start = R.GENDES(10), end = R.GENDES(11), design = R.GENDES(12);
        const bool months_ok = start >= 1 && start <= 12 && end >= 1 && end <= 12 && design >= 1 && design <= 12;
        const bool wrong = !months_ok || R.TMAIN > C.COOLTS;
        const std::string line = rt::fwrite("(A,A,A,3I5,F8.1,F8.3)", {" CoolTS inputs ", wrong ? "ERROR" : " ",
                                                                      " Start/End, Design Months, CoolTS", start, end,
                                                                      design, C.COOLTS, C.ACRSHR});
        if (wrong) {
            WINMSG(line);
            WINMB(line);
            status = 2452;
            return;
        }
        if (diag) WINMSG(line);
        for (int i = 1; i <= 12; ++i) {
            // Months 5 to 9 mark May to September. A start of 11 and an end of 3 wraps over the
            // new year and marks 11, 12, 1, 2 and 3. Equal months take the second test and mark
            // the whole year.
            const bool in = start < end ? (i >= start && i <= end) : (i >= start || i <= end);
            C.ACOPMN(i) = in ? 1 : 0;
        }
        C.VNTFAN = C.ACTYPE == 2 ? 0.2f * C.VNTFLW : 0.0f;
        C.ACFRAT = 1.0f;
        // Sizing from the design loads of the rooms.
        C.ACDSEN = ROOMDAT.ROOMTOTALS(5);
        C.ACDLAT = R.GENDAT(114);
        C.ACDCAP = 1.3f * C.ACDSEN;
        C.ACNCAP = C.ACDCAP * R.GENDAT(118);
        C.ACCAP = C.ACNCAP;
        C.ACRFLW = ROOMDAT.ROOMTOTALS(9);
        C.ACFAND = 0.775f * C.ACRFLW;
        C.ACSHR = C.ACRSHR;
        // A negative ACFANX asks for the fan power derived from the rated flow, such as 387.5 for
        // a flow of 500; otherwise ACFANW stays as it was.
        if (C.ACFANX < 0) C.ACFANW = C.ACFAND;
        if (diag) WINMSG(hvac::values(" F280 cooling loads", {C.ACDSEN, C.ACDLAT, C.ACDCAP}));
        // One rating pass; a bypass factor outside 0 to 1 fails with
        // status `fail` and alert 113 (above 1) or 114 (below 0).
        auto rate = [&](rt::int32 fail) {
            const rt::int32 loc = C.ACFANL;
            rt::int32 st = 0;
            APPDEW(C.ACFRAT, C.ACRFLW, C.ACCAP, C.ACSHR, C.ACAFLW, C.ACFANW, C.ACCAPF, C.ACSHRF, C.ACBF, C.ACDHF,
                   C.ACDHAD, C.ACMDOT, loc, st);
            const bool bad = C.ACBF > 1.0f || C.ACBF < 0.0f;
            // In the first pass a status from APPDEW takes precedence over the bypass test. In the
            // second pass, called with 7002, a bad bypass factor replaces that status.
            if (bad && (st == 0 || fail == 7002)) {
                alert = C.ACBF > 1.0f ? 113 : 114;
                st = fail;
            }
            return st;
        };
        status = rate(7001);
        C.ACDTOT = ROOMDAT.ROOMTOTALS(8);
        C.ACSRAT = C.ACDSEN / std::max(C.ACDCAP, 0.1f);
        // ACDCAP is 1.3 times ACDSEN, so the ratio is normally 0.77; the fallback serves a design
        // load near zero.
        if (C.ACSRAT < 0.2f || C.ACSRAT > 1.0f) C.ACSRAT = 0.76f;
        if (status != 0) {
            GETSTR(2003);
            WINMSG(rt::fwrite(reqstr(), {status, C.ACFAND, C.ACRFLW, C.ACBF}));
        } else {
            if (R.GENDES(105) != 1) {
                C.ACFLOW = C.ACAFLW;
                C.ACFANW = C.ACFAND;
            }
            // A rated capacity below 1 counts as not given, and the sized one is adopted. A given
            // capacity replaces the sized one, which makes the first rating stale, so the coil is
            // rated again.
            if (C.ACRCAP < 1.0f) {
                C.ACRCAP = C.ACCAP;
                C.ACRSHR = C.ACSHR;
            } else {
                C.ACCAP = C.ACRCAP;
                C.ACSHR = C.ACRSHR;
                // An operating flow of 400 against a rated 500 gives the ratio 0.8 for the second
                // rating. Without a usable flow the ratio stays 1 and the flow of the first pass
                // is taken.
                if (C.ACFLOW > 0.1f && C.ACRFLW > 0.0f) C.ACFRAT = C.ACFLOW / C.ACRFLW;
                else C.ACFLOW = C.ACAFLW;
                status = rate(7002);
            }
            if (status == 0) COOLM(mode, month, status);
        }
    } else {
        COOLM(mode, month, status);
    }
    if (status != 0) {
        // Status 10520 from APPDEW maps to alert 115. The bypass failures set their alert inside
        // rate, and other statuses below 10520 raise no box.
        if (status > 10519) alert = status - 10405;
        if (alert > 0) {
            rt::int32 answer = 0;
            ALERT(alert, 10007, answer);
        }
    }
}

}  // namespace qor
