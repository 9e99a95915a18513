// Stand-in for the humidity ratio of the HVAC calculations, which the
// design loads need before that area provides it: the same psychrometric
// relation, kept here until the HVAC area's own HUMRATIO replaces this file
// (its declaration then moves to that area's header).
#include <algorithm>
#include <cmath>

#include "qor/rooms.h"

namespace qor {

// Saturation humidity at the wet-bulb temperature (Magnus form of the
// saturation pressure, Alduchov and Eskridge 1996) and the psychrometric
// relation of the ASHRAE Handbook of Fundamentals (chapter 1, equation 33),
// at the standard pressure 101.325 kPa.
rt::real4 HUMRATIO(const rt::real4& wet_bulb, const rt::real4& dry_bulb) {
    const double twb = wet_bulb, tdb = dry_bulb;
    const double pws = 610.94 * std::exp(17.625 * twb / (twb + 243.04));
    const double ws = 0.621945 * pws / (101325.0 - pws);
    const double w = ((2501.0 - 2.326 * twb) * ws - 1.006 * (tdb - twb)) / (2501.0 + 1.86 * tdb - 4.186 * twb);
    return rt::real4(std::max(w, 0.0));
}

}  // namespace qor
