// Monthly mean daily radiation on an inclined plane from the hours of an
// average day: the month's global and diffuse radiation are spread over
// the day, the beam, sky and ground-reflected parts are summed on the plane
// at each hour angle, and the day is integrated with Simpson's rule.
// Arithmetic in 4-byte reals.
#include "rt/std_common.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "internal.h"
#include "qor/blocks/all.h"
#include "qor/services.h"
#include "qor/weather.h"

namespace qor {
namespace {

using rt::real4;

constexpr real4 kPi = 3.1415927f;
// Day of the year of each month's average day.
constexpr int kAverageDay[12] = {17, 47, 75, 105, 135, 162, 198, 228, 258, 288, 318, 344};

void log_line(const std::string& s) { WINMSG(s); }

}  // namespace

// The cutoffs near 1 and -1 keep the square root in the divisor away from zero. In between, the
// angle comes from an arctangent: 0.5 gives atan(-0.5774) + 1.5708 = 1.0472.
real4 ARCCOSINE(const real4& x) {
    if (x > 0.9999995f) return 0.0f;
    if (x < -0.9999995f) return kPi;
    return std::atan(-x / std::sqrt(1.0f - x * x)) + 1.570796f;
}

// Latitude and declination sines and cosines are read from PARM and CONDAT as they stand, so they
// must be set beforehand. The azimuth is counted from west towards south: at noon omega is 0 and a
// sun south of the zenith gives pi/2.
void CALCSUNPOSITIONHOURANGLE(const rt::int32& month, const real4& omega, real4& zenith, real4& azimuth) {
    const real4 sinphi = PARM.SINLAT, cosphi = PARM.COSLAT;
    const real4 sd = CONDAT.SINDEC(month), cd = CONDAT.COSDEC(month);
    real4 cz = cosphi * cd * std::cos(omega) + sinphi * sd;
    // Rounding can carry the sum slightly past 1, where the arccosine has no value.
    cz = std::max(-1.0f, std::min(1.0f, cz));
    zenith = ARCCOSINE(cz);
    azimuth = std::atan2(cd * std::cos(omega) * sinphi - sd * cosphi, cd * std::sin(omega));
}

real4 GETCOSINCIDENCEANGLE(const real4& zenith, const real4& psi, const real4& beta, const real4& gammap) {
    const real4 c = std::cos(zenith) * std::cos(beta) + std::cos(psi - gammap) * std::sin(zenith) * std::sin(beta);
    return std::max(-1.0f, std::min(1.0f, c));
}

// Point k = 1 fills the shared day state from the month, slope and azimuth; later points take the
// plane from that state and ignore their own slope and azimuth. Points of two planes or months
// therefore must not be interleaved.
void HOURLY_SOLAR(const rt::int32& k, const rt::int32& month, const real4& omega, const real4& slope,
                  const real4& azimuth, const rt::int32& diagnostics, real4& radiation, real4& clearness) {
    wth::HourlyDay& d = wth::state().day;
    const PARM_t& P = PARM;
    const int m = month;
    const real4 global = P.GLOBAL(m);
    if (k == 1) {
        const real4 t = P.TEMP(m);
        d.rho = 0.2f;
        // Ground reflectance rises as the month gets colder, without a jump at either limit: -3
        // gives 0.2 + 0.3 = 0.5, and -5 gives 0.7.
        if (t < -5.0f)
            d.rho = 0.7f;
        else if (t < 0.0f)
            d.rho = 0.2f - 0.1f * t;
        const real4 raddeg = 180.0f / kPi;
        d.beta = slope / raddeg;
        // Turns an azimuth counted from south, positive west, into the sun azimuth's convention:
        // south becomes pi/2 and west 0.
        d.gammap = (90.0f - azimuth) / raddeg;
        const real4 ws = P.H1(m);
        const real4 c = std::sin(ws - kPi / 3.0f);
        d.a = 0.409f + 0.5016f * c;
        d.b = 0.6609f - 0.4767f * c;
        d.sdsp = CONDAT.SINDEC(m) * P.SINLAT;
        d.cdcp = CONDAT.COSDEC(m) * P.COSLAT;
        d.h0 = (118.1088f / kPi) * (1.0f + 0.033f * std::cos(2.0f * kPi * real4(kAverageDay[m - 1]) / 365.0f)) *
               (d.cdcp * std::sin(ws) + ws * d.sdsp);
        if (d.h0 > 0) {
            // The ratio is held within 0.3 to 0.8 before it enters the cubics below: 10 over 40
            // gives 0.25, used as 0.3.
            d.kt = global / d.h0;
            if (d.kt >= 0.8f) d.kt = 0.8f;
            if (d.kt <= 0.3f) d.kt = 0.3f;
        } else {
            d.kt = 0.8f;
        }
        const real4 kt = d.kt;
        if (ws >= 1.4207f)
            d.fraction = 1.311f - 3.022f * kt + 3.427f * kt * kt - 1.821f * kt * kt * kt;
        else
            d.fraction = 1.391f - 3.569f * kt + 4.189f * kt * kt - 2.137f * kt * kt * kt;
        // The daily diffuse part is always derived from the clearness index; PARM's DIFUSE is only
        // logged. With ws 1.5 and kt 0.5 the fraction is about 0.429.
        d.hd = global * d.fraction;
        d.cosws = std::cos(ws);
        d.denom = std::sin(ws) - ws * d.cosws;
        // A horizontal plane sees only sky (1 and 0), a vertical one half sky and half ground.
        d.sky = (1.0f + std::cos(d.beta)) / 2.0f;
        d.ground = (1.0f - std::cos(d.beta)) / 2.0f;
        if (diagnostics != 0) {
            log_line(rt::fwrite("(' Asb,ACon...',5F10.4)", {d.a, d.b, d.cosws, d.denom, d.rho}));
            log_line(rt::fwrite("(' Month=',I3,2F10.4)", {m, d.sky, d.ground}));
            log_line(rt::fwrite("('Solar calc',I3,7F10.4)",
                                {m, global, P.DIFUSE(m), d.h0, c, d.kt, d.fraction, d.hd}));
        }
    }
    clearness = d.kt;

    real4 rd = 0;
    // Share of the day's diffuse radiation falling in one hour at this angle. It drops to zero at
    // sunrise and sunset, where cos(omega) equals cosws.
    if (d.denom > 0) rd = (kPi / 24.0f) * (std::cos(omega) - d.cosws) / d.denom;
    if (rd <= 0) rd = 0;
    real4 id = rd * d.hd;
    real4 ig = (d.a + d.b * std::cos(omega)) * rd * global;
    real4 ib = ig - id;
    if (id <= 0) id = 0;
    if (ig <= 0) ig = 0;
    if (ib <= 0) ib = 0;

    real4 zenith = 0, psi = 0;
    CALCSUNPOSITIONHOURANGLE(month, omega, zenith, psi);
    const real4 cz = std::cos(zenith);
    real4 costh = 0, rb = 0;
    // Close to the horizon the division by cz would blow up, so the untilted global value is used
    // instead.
    if (cz > 0.0001f) {
        costh = GETCOSINCIDENCEANGLE(zenith, psi, d.beta, d.gammap);
        rb = costh / cz;
        // A negative rb means the sun is behind the plane: the beam is dropped while sky and
        // ground parts still count.
        radiation = (rb >= 0 ? ib * rb : 0.0f) + id * d.sky + ig * d.rho * d.ground;
    } else {
        radiation = ig;
    }
    if (radiation <= 0) radiation = 0;
    if (diagnostics != 0)
        log_line(rt::fwrite("(I4,8F9.4)", {int(k), omega, cz, costh, rb, ib, id, ig, radiation}));
}

void ORB_SOLAR_CALC(const real4& slope, const real4& azimuth, rt::FArray<real4, 12>& solar,
                    rt::FArray<real4, 12>& clearness) {
    const PARM_t& P = PARM;
    for (int m = 1; m <= 12; ++m) {
        const rt::int32 flag = (m == 1 && wth::diag()) || m == 7 ? 1 : 0;
        const real4 ws = P.H1(m);
        // Day length in hours from the sunset hour angle: pi/2 gives 12.
        const real4 day = ws * 24.0f / kPi;
        if (day < 0.1f || P.GLOBAL(m) < 0.1f) {
            solar(m) = 0;
            clearness(m) = 0;  // no sun: no clearness computed
            if (flag) log_line(rt::fwrite("(' No Sol, Month=',I3)", {m}));
            continue;
        }
        // Simpson's rule needs an even number of intervals, which all three choices are.
        const int n = day < 5.0f ? 16 : day < 12.0f ? 32 : 48;
        const real4 h = 2.0f * ws / real4(n);
        real4 kt = 0, f = 0;
        // Must come first, since it sets up the month's daily values. Both end points are moved
        // slightly inside the day.
        HOURLY_SOLAR(1, m, -ws + 0.00001f, slope, azimuth, flag, f, kt);
        real4 sum = f;
        for (int i = 1; i <= n - 1; ++i) {
            HOURLY_SOLAR(i + 1, m, -ws + real4(i) * h, slope, azimuth, flag, f, kt);
            sum += (i % 2 == 1 ? 4.0f : 2.0f) * f;
        }
        HOURLY_SOLAR(n + 1, m, ws - 0.00001f, slope, azimuth, flag, f, kt);
        sum += f;
        // One step is day / n hours. For a constant f of 1 and n = 16 the weights sum to 48, so
        // the result is the day length itself.
        solar(m) = day / (3.0f * real4(n)) * sum;
        clearness(m) = kt;
        if (flag) log_line(rt::fwrite("(' TotalRad=',2F10.3)", {solar(m), solar(m) / 3.6f}));
    }
}

}  // namespace qor
