// Natural air infiltration with the AIM-2 model: the set-up of its stack and
// wind coefficients from the blower-door result and the flues, the
// blower-door adjustment to as-operated conditions, and the air change by
// month (temperature bin by bin) and at design conditions.
#pragma once
#include <cstddef>

#include "rt/farray.h"
#include "rt/types.h"

namespace qor {

#pragma pack(push, 1)
// The AIM-2 record: 34 consecutive 4-byte words.  State 1 is the main
// heating appliance's flue with the burner off, state 2 with it on.
struct Aim2Record {
    rt::int32 sched = 0;        // 1: one-sided fans follow the monthly schedule
    rt::real4 t_out = 0;        // outdoor temperature, degC (design calculation)
    rt::real4 t_in = 0;         // indoor temperature, degC (design calculation)
    rt::real4 output = 0;       // heating appliance output, kW
    rt::real4 furn_lf = 0;      // furnace load fraction (design calculation)
    rt::real4 vent_frac = 0;    // ventilation fan operating fraction (design)
    rt::real4 balanced = 0;     // balanced mechanical air change, ACH
    rt::real4 unbalanced = 0;   // unbalanced mechanical air change, ACH
    rt::real4 natural = 0;      // natural infiltration part, ACH
    rt::real4 total = 0;        // total air change, ACH
    rt::real4 natural_fan = 0;  // infiltration plus the larger one-sided fan flow
    rt::real4 t_month = 0;      // outdoor temperature of the month
    rt::real4 t_main = 0;       // main-floor heating set point
    rt::real4 n = 0;            // flow exponent
    rt::real4 half_inv_n = 0;   // 0.5 / n
    rt::real4 inv_n = 0;        // 1 / n
    rt::real4 height = 0;       // building height, m
    // (state, 1) stack coefficient, (state, 2) wind coefficient, (state, 3)
    // times the stack pressure factor, (state, 4) times the wind pressure
    // factor.
    rt::FArray<rt::real4, 2, 4> A2COEF{};
    rt::real4 bal_supply = 0;   // balanced ventilation supply air change
    rt::real4 bal_exhaust = 0;  // balanced ventilation exhaust air change
    rt::real4 exh_fan = 0;      // exhaust-only fan air change
    rt::real4 sup_fan = 0;      // supply-only fan air change
    rt::real4 fan_frac = 0;     // one-sided fan operating fraction
    rt::real4 fan_tlo = 0;      // one-sided fans run strictly above this
    rt::real4 fan_thi = 0;      // ... and strictly below this outdoor temperature
    rt::real4 wind_factor = 0;  // wind speed factor (terrain and shielding)
    rt::real4 furn_exhaust = 0; // furnace exhaust air change while the burner runs
};
#pragma pack(pop)
static_assert(sizeof(Aim2Record) == 136);
static_assert(offsetof(Aim2Record, n) == 52);
static_assert(offsetof(Aim2Record, height) == 64);
static_assert(offsetof(Aim2Record, A2COEF) == 68);
static_assert(offsetof(Aim2Record, bal_supply) == 100);
static_assert(offsetof(Aim2Record, wind_factor) == 128);

// Coefficients of the record for a month (clamped to 1..12); status 0, or
// 1014 from the as-operated blower-door correction.
void AIM2INIT(const rt::int32& month, Aim2Record& rec, rt::int32& status);

// The flue coefficient of the as-operated variant (state 1 or 2): the
// measured law (C, n) is the flow of envelope and flues together, the flues'
// share taken at 4 Pa and at most nine tenths of the test.  diameter in:
// the state's flue diameter, out: the sum of squared flue diameters; cflue
// out: the flues' coefficient in the law of exponent n; cenv in/out: the
// envelope coefficient, C less the flues'.
// status 0, or 1014 when the measured n lies outside 0.5 to 1.
void AS_OP_BLOWERDOOR(const rt::int32& state, rt::real4& diameter, rt::real4& cflue, rt::real4& cenv,
                      const rt::real4& furnace_diameter, rt::int32& flue, Aim2Record& rec, rt::real4& n_plus_1,
                      rt::int32& status);

// The input check's run of the as-operated set-up: status 0, or 1014 (shown
// to the user) when the measured exponent lies outside 0.5 to 1.  The flues
// stay as entered: their share never moves the exponent.
void ADJUST_AS_OP_BLOWERDOOR(rt::int32& status);

// Natural infiltration of month |month| (a negative month asks for a fresh
// set-up: the cooling design month), bin by bin; result in air changes per
// hour; status 0 or the set-up's status.
void AIM2MN(rt::int32& month, const rt::real4& spread, rt::real4& result, rt::int32& status);

// Air change at the design conditions the caller put in rec (bytes 4..20);
// with setup non-zero the set-up runs first and setup is cleared.  status
// in -234 asks for the diagnostic lines; out 0 or the set-up's status.
void AIM2CALC(const rt::int32& month, rt::int32& setup, Aim2Record& rec, rt::int32& status);

// True when the house takes the as-operated variant of the set-up.
bool aim2_as_operated();

// Forgets AIM2MN's record.
void reset_aim2();

}  // namespace qor
