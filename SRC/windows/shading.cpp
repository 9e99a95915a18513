// Monthly shading and transmission factor of every window entry: the
// month's average day is rebuilt from the clear-sky model scaled to the
// measured daily global and diffuse radiation, and the transmitted and
// incident radiation on each window are integrated over the day with
// Simpson's rule.
#include "rt/std_common.h"

#include <algorithm>
#include <cmath>

#include "qor/blocks.h"
#include "qor/windows.h"
#include "qor/windows_detail.h"

namespace qor {

namespace windows_detail {

// Every result is even, as Simpson's rule requires, and its half is a whole number, so that noon
// falls exactly on a point.
int shading_steps(double hours) {
    if (hours < 5) return 8;
    if (hours < 12) return 16;
    return 24;
}

void overhang_view_factors(double r, double p, double& fk, double& fd) {
    const double s1 = std::sqrt(r * r + p * p);
    const double s2 = std::sqrt(std::max((r + 1) * (r + 1) + p * p, 0.0));
    if (r > 0) {
        fk = s2 - s1;
        fd = 1;
    } else if (r > -1) {
        fd = 1 - s1 + p;
        fk = s2 - p;
    } else {
        fd = 1 - s1 + s2;
        fk = 0;
    }
}

// Gives 1 at normal incidence and 0.847 at c = 0.5, and turns negative below c of about 0.133, so
// the beam terms limit it to 0. c must not be zero.
double incidence_modifier(double c) { return 1 - 0.153 * (1 / c - 1); }

}  // namespace windows_detail

namespace {
using windows_detail::incidence_modifier;

// Azimuth of orientations 1-8 in degrees from south, west positive.
constexpr double kAzimuth[8] = {0, -45, -90, -135, 180, 135, 90, 45};

// Profile of one month's average day. The arrays are indexed from 1, so 24 steps use elements 1 to
// 25 of the 26.
struct Day {
    int n = 0;           // time steps; points 1..n+1
    double delta = 0;    // Simpson weight
    // fac2 is the clear-sky transmission and fac1 the same times solcos, its horizontal part.
    // dscosw first holds the sine of the hour angle and only later the westward direction cosine.
    double coshr[26], dscosw[26], dscoss[26], solcos[26], fac1[26], fac2[26];
    double beam[26];     // beam normal irradiance at each point
    double diffuse[26];  // diffuse horizontal irradiance at each point
    double rho_h = 0;    // half the ground reflectance

    // Weights 1, 4, 2, ..., 4, 1. A 12-hour day has n = 24 and delta = 1/6; a constant 1 then sums
    // to 72 and integrates to 12 hours.
    double simpson(const double* g) const {
        double s = g[1] + g[n + 1];
        for (int t = 2; t <= n; ++t) s += (t % 2 == 0 ? 4 : 2) * g[t];
        return delta * s;
    }
};

}  // namespace

// For each month the sun's positions and the scaled radiation are built once, then every window
// entry integrates its own incident and transmitted radiation over these points.
void SOLAR_SHADING(const rt::FArray<rt::int16, 26>& ntries,
                   const rt::FArray<rt::real4, 26, 64>& elarea,
                   const rt::FArray<rt::int32, 8, 64>& tilted,
                   const rt::FArray<rt::real4, 8, 64>& tltang,
                   const rt::FArray<rt::real4, 8, 8, 64>& window,
                   rt::FArray<rt::real4, 8, 64, 12>& shade) {
    const double pi = CONDAT.PI > 0 ? double(CONDAT.PI) : 3.1415927;
    const double raddeg = CONDAT.RADDEG > 0 ? double(CONDAT.RADDEG) : 180 / pi;
    const double sinphi = PARM.SINLAT, cosphi = PARM.COSLAT, tanphi = PARM.TANLAT;
    // The counts of orientations 1-8 stand in elements 18 to 25; the limit of 64 is the extent of
    // the window arrays.
    int entries[9];
    for (int o = 1; o <= 8; ++o) entries[o] = std::clamp<int>(ntries(17 + o), 0, 64);

    // One working day is shared by all calls, so calls must not overlap. Each month rewrites the
    // points it uses.
    static Day d;
    double g[26], tr[26];
    for (int m = 1; m <= 12; ++m) {
        const double ws = PARM.H1(m);
        const double hours = 24 * ws / pi;
        // Catches a day length near zero before it reaches the divisions by delta; such a month
        // gets the neutral factor 1.
        if (hours < 0.1 || PARM.GLOBAL(m) < 0.1) {
            for (int o = 1; o <= 8; ++o)
                for (int k = 1; k <= entries[o]; ++k) shade(o, k, m) = 1;
            continue;
        }
        const int n = windows_detail::shading_steps(hours);
        const int half = n / 2;
        d.n = n;
        d.delta = hours / (3.0 * n);

        // Sun positions: the morning and noon, then the afternoon mirrored.
        const double b = CONDAT.ASHRAB(m);
        for (int t = 2; t <= half + 1; ++t) {
            // Point 1 is sunrise at -ws and point half + 1 is noon at 0; with n = 16 noon is point
            // 9.
            const double omega = -ws + (t - 1) * ws / half;
            d.coshr[t] = std::cos(omega);
            // Negative because the morning sun stands in the east and west counts as positive.
            d.dscosw[t] = -std::sqrt(std::max(1 - d.coshr[t] * d.coshr[t], 0.0));
            d.solcos[t] = CONDAT.COSDEC(m) * cosphi * d.coshr[t] + CONDAT.SINDEC(m) * sinphi;
            // Near the horizon a small fixed value replaces the exponential, so solcos at or below
            // zero is not used as a divisor.
            const double tau = d.solcos[t] > 0.01 ? std::exp(-b / d.solcos[t]) : 0.0001;
            d.fac2[t] = tau;
            d.fac1[t] = tau * d.solcos[t];
        }
        for (int t = half + 2; t <= n; ++t) {
            // With n = 16, point 10 mirrors point 8 and point 16 mirrors point 2; only the
            // east-west component changes sign.
            const int j = n + 2 - t;
            d.coshr[t] = d.coshr[j];
            d.solcos[t] = d.solcos[j];
            d.fac1[t] = d.fac1[j];
            d.fac2[t] = d.fac2[j];
            d.dscosw[t] = -d.dscosw[j];
        }
        const double cws = std::cos(ws);
        const double sws = std::sqrt(std::max(1 - cws * cws, 0.0));
        d.coshr[1] = d.coshr[n + 1] = cws;
        d.dscosw[1] = -sws;
        d.dscosw[n + 1] = sws;
        // At sunrise and sunset the profile is zero, which lets the sums below leave out both end
        // points.
        for (int t : {1, n + 1}) d.solcos[t] = d.fac1[t] = d.fac2[t] = 0;

        // Scale the clear-sky profile to the month's daily totals.  The
        // diffuse level is kept as A x C, so a month whose radiation is all
        // diffuse (A = 0), or whose sun never clears the horizon in the
        // profile, still has its diffuse part.
        double sb = 0, sd = 0;
        for (int t = 2; t <= n; ++t) {
            const double wgt = t % 2 == 0 ? 4 : 2;
            sb += wgt * d.fac1[t];
            sd += wgt * d.fac2[t];
        }
        // After this scaling the horizontal beam integrates to GLOBAL less DIFUSE and the diffuse
        // profile to DIFUSE. A sum of zero gives scale 0 instead of a division by zero.
        const double beam_scale = sb > 0 ? (PARM.GLOBAL(m) - PARM.DIFUSE(m)) / (d.delta * sb) : 0.0;
        const double diffuse_scale = sd > 0 ? PARM.DIFUSE(m) / (d.delta * sd) : 0.0;  // A x C
        for (int t = 1; t <= n + 1; ++t) {
            d.beam[t] = beam_scale * d.fac2[t];
            d.diffuse[t] = diffuse_scale * d.fac2[t];
        }
        d.rho_h = PARM.ALBEDO(m) / 2.0;
        const double r0 = CONDAT.TANDEC(m) / tanphi;

        // Direction cosines of the sun: westward and southward.
        for (int t = 1; t <= n + 1; ++t) {
            // Turns the sine of the hour angle into a direction cosine. It has to precede the next
            // line, which finds the southward part from the squares of the three cosines adding up
            // to 1.
            d.dscosw[t] *= CONDAT.COSDEC(m);
            const double s = std::sqrt(std::max(1 - d.dscosw[t] * d.dscosw[t] - d.solcos[t] * d.solcos[t], 0.0));
            // The root loses the sign, so it is restored here: the sun crosses the east-west line
            // where the cosine of the hour angle equals r0. At latitude 45 and declination 23.45,
            // r0 is 0.434, so the sun is in the north when more than about 4.3 hours from noon.
            const bool north = (sinphi >= 0 && r0 >= d.coshr[t]) || (sinphi < 0 && r0 < d.coshr[t]);
            d.dscoss[t] = north ? -s : s;
        }

        for (int o = 1; o <= 8; ++o) {
            const double sinwa = CONDAT.SINWA(o), coswa = CONDAT.COSWA(o);
            const double az = kAzimuth[o - 1] / raddeg;
            for (int k = 1; k <= entries[o]; ++k) {
                if (elarea(17 + o, k) < 0.01f) {
                    shade(o, k, m) = 0;
                    continue;
                }
                double p = 0, r = 0;
                if (tilted(o, k) == 0) {
                    // Projection and overhang height are taken relative to the window height; the
                    // floor avoids dividing by zero.
                    const double h = std::max(double(window(o, 6, k)), 0.00001);
                    p = window(o, 7, k) / h;
                    r = window(o, 8, k) / h;
                    for (int t = 1; t <= n + 1; ++t) {
                        const double c = sinwa * d.dscosw[t] + coswa * d.dscoss[t];
                        // In the diffuse term a vertical window sees half the sky, 0.5, and half
                        // the ground, rho_h.
                        const double dif = d.beam[t] * d.fac1[t] * d.rho_h + d.diffuse[t] * (0.5 + d.rho_h);
                        g[t] = dif;
                        tr[t] = 0.85 * dif;
                        if (c > 0) {
                            g[t] += c * d.beam[t];
                            tr[t] += c * std::max(incidence_modifier(c), 0.0) * d.beam[t];
                        }
                    }
                } else {
                    const double beta = tltang(o, k);
                    const double cb = std::cos(beta / raddeg), sbeta = std::sin(beta / raddeg);
                    // Effective angles of incidence for sky and ground radiation. At a tilt of 90
                    // both are near 59.5 degrees and give modifiers of about 0.85, the constant
                    // used for vertical windows.
                    const double theta_s = 59.68 - 0.1388 * beta + 0.001497 * beta * beta;
                    const double theta_g = 90 - 0.5788 * beta + 0.002693 * beta * beta;
                    const double ks = incidence_modifier(std::cos(theta_s / raddeg));
                    const double kg = theta_g > 14.1 ? incidence_modifier(std::cos(theta_g / raddeg)) : 0.0;
                    const double fg = d.rho_h * (1 - cb);
                    // West and south components of the plane's normal; the upward one is cb.
                    const double nw = std::sin(az) * sbeta, ns = std::cos(az) * sbeta;
                    for (int t = 1; t <= n + 1; ++t) {
                        const double c = cb * d.solcos[t] + nw * d.dscosw[t] + ns * d.dscoss[t];
                        const double fs = d.diffuse[t] * (1 + cb) / 2;
                        const double gr = fg * (d.diffuse[t] + d.fac1[t] * d.beam[t]);
                        g[t] = fs + gr;
                        tr[t] = ks * fs + kg * gr;
                        if (c > 0) {
                            g[t] += c * d.beam[t];
                            tr[t] += c * std::max(incidence_modifier(c), 0.0) * d.beam[t];
                        }
                    }
                }
                const double incident = d.simpson(g);
                const double transmitted = d.simpson(tr);
                // No radiation reaches the plane: the factor has nothing
                // to weigh and stays neutral.
                if (!(incident > 0)) {
                    shade(o, k, m) = 1;
                    continue;
                }
                // Tilted windows keep p = 0 and so end here too, as does a vertical one with a
                // negligible overhang.
                if (p < 0.01) {
                    shade(o, k, m) = rt::real4(transmitted / incident);
                    continue;
                }

                // Vertical window under an overhang.
                double fk, fd;
                windows_detail::overhang_view_factors(r, p, fk, fd);
                for (int t = 1; t <= n + 1; ++t) {
                    const double c = sinwa * d.dscosw[t] + coswa * d.dscoss[t];
                    const double dif = d.diffuse[t] * (0.5 + d.rho_h) * fk + d.beam[t] * d.fac1[t] * d.rho_h * fd;
                    g[t] = dif;
                    tr[t] = 0.85 * dif;
                    if (c > 0) {
                        const double sinz = std::max(std::sqrt(std::max(1 - d.solcos[t] * d.solcos[t], 0.0)), 0.00001);
                        // Sunlit share of the window height: the shadow edge lies p times the
                        // tangent of the solar altitude below the overhang. With r = 0.2, p = 0.5
                        // and the sun at 45 degrees, 1.2 - 0.5 leaves 0.7 lit.
                        const double f = std::min(std::max(r + 1 - p * d.solcos[t] / sinz, 0.0), 1.0);
                        g[t] += f * c * d.beam[t];
                        tr[t] += f * c * std::max(incidence_modifier(c), 0.0) * d.beam[t];
                    }
                }
                const double is = d.simpson(g), ts = d.simpson(tr);
                double factor = 0;  // nothing reaches the glass under the overhang
                // The shaded window's own ratio ts / is, times the part of the unshaded
                // transmission that remains, ts / transmitted. With 8 of 10 transmitted unshaded
                // and 4 of 5 shaded, this is 0.8 x 0.5 = 0.4.
                if (transmitted > 0 && is > 0) factor = ts * ts / (transmitted * is);
                // If the quotient is not a finite number, the ratio without the overhang is used.
                if (!std::isfinite(factor)) factor = transmitted / incident;
                shade(o, k, m) = rt::real4(factor);
            }
        }
    }
}

}  // namespace qor
