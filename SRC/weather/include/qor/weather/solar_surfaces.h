// Monthly mean daily solar radiation on building surfaces.
//
// A station gives monthly mean daily global (and usually diffuse) radiation
// on the horizontal.  These routines turn it into monthly mean daily
// radiation on vertical walls of the eight orientations (VRTSOL) and on a
// tilted plane of any orientation and slope (TLTSOL), estimate a missing
// diffuse fraction (HAYDIF) and the station's hot-water index (ESTNDX).
//
// They work on plain arguments, not on the core's blocks: the caller hands
// in the station's monthly arrays and the latitude values that the station
// set-up derives (StationSky), and receives the results in its own arrays.
// Radiation is in MJ/m2 per day (metric), angles inside are radians.
//
// Orientation index 1 faces south, each following index turns 45 degrees,
// 5 faces north; 6, 7 and 8 are the mirror images of 4, 3 and 2.
#pragma once
#include <rt/farray.h>
#include <rt/types.h>

namespace qor::solar {

using rt::real4;
using Monthly = rt::FArray<real4, 12>;
// Radiation on the eight vertical orientations, orientation index first:
// element (i, m) is orientation i in month m.
using Surfaces = rt::FArray<real4, 8, 12>;

// The sun's monthly tables, as the core's start-up sets them.
struct SunTables {
    Monthly sindec, cosdec, tandec;  // sine, cosine, tangent of the monthly declination
    Monthly solcon;                  // daily extraterrestrial radiation per radian of hour angle
    rt::FArray<real4, 6> haycof;     // diffuse-fraction polynomial
};
// The standard tables: declinations -20.9 ... -23.0 degrees, SOLCON 38.45 ...
// 38.26, the six diffuse-fraction coefficients.
const SunTables& standard_sun_tables();

// The latitude-dependent values of a station.
struct StationSky {
    real4 sinlat = 0, coslat = 0, tanlat = 0;  // of the latitude limited to 1..89 degrees
    Monthly h1{};      // sunset hour angle on the horizontal (pi: no sunset; 0.00001: no sunrise)
    Monthly albedo{};  // ground reflectance
};

// The station set-up's derivation: latitude `ctylat` (degrees, limited to
// 1..89), monthly mean temperatures `temp` (deg C when `metric`, deg F
// otherwise) and the alternative reflectance rule of the "Ecode.Alb" marker
// file.  Returns the limited latitude in radians.
real4 derive_sky(real4 ctylat, const Monthly& temp, bool metric, bool albedo_marker,
                 const SunTables& sun, StationSky& sky);

// Beam-ratio integral over one sunlit piece [w1, w2] of the day of a
// vertical surface of azimuth cos(gamma) = cosg (REVFEM's argument list).
void REVFEM(real4 w1, real4 w2, real4 ws, real4 tandec, real4 cosg, real4 cosphi, real4 tanphi,
            real4 g, real4& result);
// The same for a tilted surface whose equivalent latitude is `phip`
// (radians); `sinphi` is the sine of the station latitude.  The tangent of
// the declination is passed instead of T = -tan(phip) tan(decl), so that a
// surface whose equivalent latitude is 0 (a south slope equal to the
// latitude) keeps a finite result.
void TEVFEM(real4 w1, real4 w2, real4 ws, real4 tandec, real4 phip, real4 g, real4 sinphi,
            real4& result);

// Estimated monthly diffuse fraction from the clearness index and the
// ground reflectance (not limited).
real4 HAYDIF(real4 kt, real4 rho, const SunTables& sun = standard_sun_tables());

// Radiation on the eight vertical orientations for the twelve months.
// `difuse` is estimated (and overwritten in every month with sun) when its
// twelve values add up to less than 0.5; the result is then 1, else 0.
int VRTSOL(const StationSky& sky, const Monthly& global, Monthly& difuse, Surfaces& soldat,
           const SunTables& sun = standard_sun_tables());

// Radiation on a plane of orientation 1..8 tilted `slope` degrees from the
// horizontal, in month 1..12.  An orientation or month outside its range
// gives 0.
real4 TLTSOL(int month, int orientation, real4 slope, const StationSky& sky,
             const Monthly& global, const Monthly& difuse,
             const SunTables& sun = standard_sun_tables());

// Estimated station index of the hot-water calculation from the monthly
// global radiation (MJ/m2 per day) and temperatures (deg C).
void ESTNDX(const Monthly& global, const Monthly& temp, real4& index);

}  // namespace qor::solar
