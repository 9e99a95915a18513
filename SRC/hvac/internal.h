// Working storage of the heating and cooling models and small helpers
// shared by their source files.
#pragma once
#include <cstdio>
#include <initializer_list>
#include <string>

#include "qor/services.h"
#include "rt/farray.h"
#include "rt/types.h"

namespace qor::hvac {

// What the cooling model keeps from its month-1 call for months 2 to 12,
// and the air conditioner's last rating bypass factor.
struct CoolingState {
    // Annual sums (Wh, humidity-hours, hours).
    double eac = 0, sens = 0, lats = 0, rhh = 0, hrun = 0;
    rt::real4 eta_min = 0.05f, mgar_min = 0.025f, qs_mult = 4.3f;
    bool closed_form = false;
    rt::real4 glat = 0, hfg = 0, fanc = 0, fanh = 0, uahrv = 0, c1 = 0, c2 = 0;
    rt::int32 hpk = 0;
    // The test-case marker file: looked for once per process.
    bool marker_checked = false, marker = false;
    rt::real4 last_bf = 0;
};
CoolingState& cooling_state();

// Heat not supplied by month (kWh), index 1..12.
rt::real4 (&heating_shortfall_months())[13];

// The number of times the older wet-bulb search has failed in this process.
int& wet_bulb1_failures();

// Degree-hours above temperature tb over the month's bins (bins of width u,
// warmest first, `hrs` hours in the month), the bin that straddles tb
// counted in part; n (when given) the hours of the bins wholly above tb.
void degree_hours(rt::real4 tb, rt::real4 hrs, rt::real4 u, int nb, rt::real4& dh, rt::real4* n);

// True while the diagnostics log is open.
bool diag_on();

// " label  v1  v2 ..." for the diagnostics log.
inline std::string values(const char* label, std::initializer_list<double> v) { return log_values(label, v); }

// A polynomial c0 + c1 x + c2 x^2 ... by Horner's rule in single precision.
template <std::size_t N>
rt::real4 poly(const rt::real4 (&c)[N], rt::real4 x) {
    rt::real4 r = c[N - 1];
    for (std::size_t k = N - 1; k-- > 0;) r = r * x + c[k];
    return r;
}

}  // namespace qor::hvac
