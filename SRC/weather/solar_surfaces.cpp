// Monthly mean daily radiation on vertical and tilted surfaces.
//
// The beam part rests on the equivalent-surface idea: a plane of slope beta
// and azimuth gamma at latitude phi receives beam radiation like a
// horizontal plane at latitude phi' whose hour angles are shifted by G.
// The beam ratio of a month is an integral over the sunlit pieces of the
// day; diffuse and ground-reflected parts are added with the month's
// diffuse fraction and ground reflectance.  Intermediate arithmetic is
// carried in double precision; results are stored as 4-byte reals.
#include "rt/std_common.h"

#include "qor/weather/solar_surfaces.h"

#include <algorithm>
#include <cmath>

namespace qor::solar {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kHalfPi = kPi / 2;
constexpr double kRadDeg = 180.0 / kPi;
constexpr real4 kPiF = 3.1415927f;

// Monthly solar declinations (degrees), January to December.
constexpr double kDeclination[12] = {-20.9, -13.0, -2.4, 9.4,  18.8,  23.1,
                                     21.2,  13.5,  2.2,  -9.6, -18.9, -23.0};
// Daily extraterrestrial radiation per radian of hour angle (MJ/m2).
constexpr real4 kSolcon[12] = {38.45f, 38.12f, 37.60f, 36.97f, 36.41f, 36.09f,
                               36.02f, 36.29f, 36.79f, 37.42f, 38.02f, 38.26f};
constexpr real4 kHaycof[6] = {0.9702f, 1.6688f, -21.303f, 51.288f, -50.081f, 17.551f};
// Surface azimuths of the tilted-plane routine in units of 45 degrees:
// 1.99 and 3.95 keep the east and north planes off the singular values.
constexpr double kTiltAzimuth[5] = {0.0, 1.0, 1.99, 3.0, 3.95};

SunTables make_standard_tables() {
    SunTables t{};
    const real4 raddeg = real4(kRadDeg);
    for (int m = 1; m <= 12; ++m) {
        const double d = double(real4(kDeclination[m - 1]) / raddeg);
        t.sindec(m) = real4(std::sin(d));
        t.cosdec(m) = real4(std::cos(d));
        t.tandec(m) = real4(std::tan(d));
        t.solcon(m) = kSolcon[m - 1];
    }
    for (int k = 1; k <= 6; ++k) t.haycof(k) = kHaycof[k - 1];
    return t;
}

double clamp1(double x) { return std::max(-1.0, std::min(1.0, x)); }

// The equivalent horizontal surface of a plane.
struct Equivalent {
    double sinphip = 0;  // sine of the equivalent latitude
    double phip = 0;     // equivalent latitude
    double g = 0;        // hour-angle shift
};

// Hour-angle shift and equivalent latitude of a plane of slope beta and
// azimuth gamma, given as sines and cosines.  `facing_away` applies the
// extra sign test of planes turned more than 90 degrees from south.
Equivalent equivalent_surface(double sb, double cb, double sg, double cg, double tg, double sinphi,
                              double cosphi, bool facing_away) {
    Equivalent e;
    e.sinphip = clamp1(cb * sinphi - sb * cg * cosphi);
    e.phip = std::asin(e.sinphip);
    const double cosphip = std::cos(e.phip);
    const double sdl = cosphip > 0 ? clamp1(sb * sg / cosphip) : 0.0;
    const double dl = std::asin(sdl);
    double t = 0;
    if (kHalfPi > dl) t = tg / sinphi;
    if (facing_away) {
        const double c = -(e.sinphip / std::sqrt(std::max(1e-300, 1 - e.sinphip * e.sinphip))) *
                         (-sb * sinphi - cb * cg * cosphi);
        const double den = cosphip * cosphip * std::sqrt(std::max(0.0, 1 - sdl * sdl));
        const double num = cosphip * sg * cb - sb * sg * c;
        const double u = den > 0 ? num / den : num;
        if (u >= 0) t = -t;
    }
    const double s = sdl;
    if (t > 0 && s < 0)
        e.g = -kPi - dl;
    else if (t < 0 && s > 0)
        e.g = kPi - dl;
    else if (std::fabs(s) < 0.0001 && cg < -0.9999)
        e.g = kPi;
    else
        e.g = dl;
    return e;
}

// The beam-ratio integral over one piece [w1, w2] of the sunlit day.
// k = sin(phi') / sin(phi); k_over_t = k / T with T = -tan(phi') tan(decl),
// taken in its closed form -cos(phi') / (sin(phi) tan(decl)) so that it
// stays finite where phi' is 0.
double beam_piece(double w1, double w2, double ws, double g, double k, double k_over_t) {
    const double a = (w2 - w1) / 2;
    if (w2 < w1 || std::fabs(a) < 0.0001) return 0.0;
    const double w = kHalfPi / ws;
    const double p = std::tan(a);
    const double q = std::fabs(std::fabs(w * a) - 1.57079) < 1e-6 ? 1e10 : std::tan(w * a);
    const double f = (w1 + w2) / 2;
    const double inner = std::cos(f - g) * (1 / q - w / p) -
                         std::sin(f - g) * std::tan(w * f) * (1 / p - w / q);
    return std::cos(w * f) * std::sin(w * a) * (k * (1 - w * w) - w * std::sin(a) * k_over_t * inner);
}

double safe_tandec(double tandec) {
    if (std::fabs(tandec) >= 1e-6) return tandec;
    return tandec < 0 ? -1e-6 : 1e-6;
}

double k_over_t(double cosphip, double sinphi, double tandec) {
    return -cosphip / (sinphi * safe_tandec(tandec));
}

// Sum of the integral over the sunlit pieces of a day whose horizontal
// sunset hour angle is ws and whose surface sunset is wsp.
double beam_ratio(double ws, double wsp, double g, double k, double kt) {
    double set, rise;
    if (kPi > wsp) {
        set = g + wsp;
        if (set > kPi) set -= 2 * kPi;
        rise = g - wsp;
        if (rise < -kPi) rise += 2 * kPi;
    } else {
        set = kPi;
        rise = -kPi;
    }
    if (rise > set) {
        if (ws > set && rise > -ws)
            return beam_piece(-ws, set, ws, g, k, kt) + beam_piece(rise, ws, ws, g, k, kt);
        return beam_piece(-ws, ws, ws, g, k, kt);
    }
    const double w1 = rise > -ws ? rise : -ws;
    const double w2 = ws > set ? set : ws;
    return beam_piece(w1, w2, ws, g, k, kt);
}

// Extraterrestrial radiation of month m, raised to the measured global
// radiation when that is higher.
double extraterrestrial(int m, const StationSky& sky, real4 global, const SunTables& sun) {
    double h0 = double(sun.solcon(m)) * (double(sky.coslat) * sun.cosdec(m) * std::sin(double(sky.h1(m))) +
                                         double(sky.h1(m)) * sky.sinlat * sun.sindec(m)) +
                1e-9;
    if (double(global) > h0) h0 = global;
    return h0;
}

}  // namespace

const SunTables& standard_sun_tables() {
    static const SunTables tables = make_standard_tables();
    return tables;
}

real4 derive_sky(real4 ctylat, const Monthly& temp, bool metric, bool albedo_marker,
                 const SunTables& sun, StationSky& sky) {
    const real4 lat = std::max(1.0f, std::min(89.0f, ctylat));
    const real4 latrad = real4(double(lat) / kRadDeg);
    sky.sinlat = real4(std::sin(double(latrad)));
    sky.coslat = real4(std::cos(double(latrad)));
    sky.tanlat = real4(std::tan(double(latrad)));
    for (int m = 1; m <= 12; ++m) {
        const double d = -double(sky.tanlat) * sun.tandec(m);
        if (d < -1)
            sky.h1(m) = kPiF;
        else if (d > 1)
            sky.h1(m) = 0.00001f;
        else
            sky.h1(m) = real4(std::acos(d));
        real4 t = temp(m);
        if (!metric) t = (t - 32) / 1.8f;
        if (albedo_marker)
            sky.albedo(m) = t < 3 ? 0.7f : 0.3f;
        else
            sky.albedo(m) = t < 3 ? std::min(0.6f, 0.2f + (6 - t) * 0.044444446f) : 0.2f;
    }
    return latrad;
}

void REVFEM(real4 w1, real4 w2, real4 ws, real4 tandec, real4 cosg, real4 cosphi, real4 tanphi,
            real4 g, real4& result) {
    const double sinphip = clamp1(-double(cosg) * cosphi);
    const double cosphip = std::sqrt(std::max(0.0, 1 - sinphip * sinphip));
    const double sinphi = double(tanphi) * cosphi;
    const double k = -double(cosg) / tanphi;
    result = real4(beam_piece(w1, w2, ws, g, k, k_over_t(cosphip, sinphi, tandec)));
}

void TEVFEM(real4 w1, real4 w2, real4 ws, real4 tandec, real4 phip, real4 g, real4 sinphi,
            real4& result) {
    const double k = std::sin(double(phip)) / sinphi;
    result = real4(beam_piece(w1, w2, ws, g, k, k_over_t(std::cos(double(phip)), sinphi, tandec)));
}

real4 HAYDIF(real4 kt, real4 rho, const SunTables& sun) {
    const double c = (double(kt) * (1 - 0.6 * rho) - 0.1572) / (0.5566 - 0.35 * rho * kt);
    const double d = 0.1572 + 0.5566 * c;
    double p = sun.haycof(6);
    for (int k = 5; k >= 1; --k) p = d * p + sun.haycof(k);
    return real4(d * p / kt + rho * (0.25 * c + 0.6 * (1 - c)));
}

int VRTSOL(const StationSky& sky, const Monthly& global, Monthly& difuse, Surfaces& soldat,
           const SunTables& sun) {
    double dsum = 0;
    for (int m = 1; m <= 12; ++m) dsum += difuse(m);
    const bool estimate = dsum < 0.5;

    const double sinphi = sky.sinlat, cosphi = sky.coslat;
    Equivalent eq[5];
    double cosg[5];
    for (int i = 0; i < 5; ++i) {
        const double gamma = i * kPi / 4;
        cosg[i] = std::cos(gamma);
        // A vertical plane: sin(beta) = 1, cos(beta) = 0.
        eq[i] = equivalent_surface(1.0, 0.0, std::sin(gamma), cosg[i], std::tan(gamma), sinphi, cosphi,
                                   false);
    }

    for (int m = 1; m <= 12; ++m) {
        for (int i = 1; i <= 8; ++i) soldat(i, m) = 0;
        if (global(m) < 0.01f) continue;
        const double h0 = extraterrestrial(m, sky, global(m), sun);
        if (h0 <= 0.05) continue;
        const double kt = global(m) / h0;
        double f;
        if (estimate) {
            f = HAYDIF(real4(kt), sky.albedo(m), sun);
            difuse(m) = real4(f * global(m));
        } else {
            f = double(difuse(m)) / global(m);
        }
        const double ws = sky.h1(m);
        for (int i = 1; i <= 5; ++i) {
            const Equivalent& e = eq[i - 1];
            double x = -double(sun.tandec(m)) * std::tan(e.phip);
            if (std::fabs(x) > 1) x = x / std::fabs(x);
            const double wsp = std::acos(x);
            const double cosphip = std::cos(e.phip);
            const double k = -cosg[i - 1] * cosphi / sinphi;
            const double rb = beam_ratio(ws, wsp, e.g, k, k_over_t(cosphip, sinphi, sun.tandec(m)));
            const double r = (1 - f + kt * f * f) * rb + 0.5 * f * (1 - kt * f) + 0.5 * sky.albedo(m);
            soldat(i, m) = real4(r * global(m));
        }
        soldat(6, m) = soldat(4, m);
        soldat(7, m) = soldat(3, m);
        soldat(8, m) = soldat(2, m);
    }
    return estimate ? 1 : 0;
}

real4 TLTSOL(int month, int orientation, real4 slope, const StationSky& sky, const Monthly& global,
             const Monthly& difuse, const SunTables& sun) {
    if (month < 1 || month > 12 || orientation < 1 || orientation > 8) return 0;
    const int m = month;
    if (global(m) < 0.01f) return 0;
    const double beta = double(slope) / kRadDeg;
    const int i = orientation > 5 ? 10 - orientation : orientation;
    const double gamma = kTiltAzimuth[i - 1] * kPi / 4;
    const double sinphi = sky.sinlat, cosphi = sky.coslat;
    const Equivalent e =
        equivalent_surface(std::sin(beta), std::cos(beta), std::sin(gamma), std::cos(gamma),
                           std::tan(gamma), sinphi, cosphi, kTiltAzimuth[i - 1] > 2);
    const double h0 = extraterrestrial(m, sky, global(m), sun);
    if (h0 <= 0.05) return 0;
    const double kt = global(m) / h0;
    const double f = double(difuse(m)) / global(m);

    double x = -double(sun.tandec(m)) * std::tan(e.phip);
    if (std::fabs(x) > 1) x = x / std::fabs(x);
    double wsp = std::acos(x);
    if (std::fabs(kPi - wsp) < 0.00001) wsp = kPi;
    const double k = e.sinphip / sinphi;
    const double rb =
        beam_ratio(sky.h1(m), wsp, e.g, k, k_over_t(std::cos(e.phip), sinphi, sun.tandec(m)));

    const double a = kt * (1 - f);
    const double cb = std::cos(beta);
    const double r = (1 - f + a * f) * rb + (1 - a) * f * (1 + cb) / 2 + sky.albedo(m) * (1 - cb) / 2;
    return real4(r * global(m));
}

void ESTNDX(const Monthly& global, const Monthly& temp, real4& index) {
    double sg = 0, st = 0;
    for (int m = 1; m <= 12; ++m) {
        sg += global(m);
        st += temp(m);
    }
    index = real4(0.0062362 * sg + 0.00020309 * st + 0.080968);
}

}  // namespace qor::solar
