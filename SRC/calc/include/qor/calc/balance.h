// The monthly energy balance of the house: the annual set-up, the month
// driver and its sub-models (gain utilisation, ventilation and heat
// recovery, hot water, below-grade ground-wave coefficients).  The bins and
// the air-infiltration model the balance uses live below it (qor/bins.h,
// qor/aim2.h), where the foundation and equipment models reach them too.
#pragma once
#include "qor/aim2.h"
#include "qor/bins.h"
#include "rt/types.h"

namespace qor {

// The annual calculation: set-up, twelve months of the balance, summary.
// Success: GENDES(13) = GENDES(61) = 1; any failure leaves GENDES(13) 0.
void ANNCAL();

// The garage-mode form of the annual calculation, for a house whose keyword
// text INFO5 begins with "Garage": the same steps as ANNCAL, with the
// ceiling worked out month by month by the attic zone model.  The same
// outcome words as ANNCAL.
void ANNCAL2();

// Attic zone balance of month 1..12: the attic coefficients ATTICC(1..4)
// and solar part ATTIC1(m) (with an attic), the attic temperature
// OTHMON(1,m) and the ceiling's loss Q(m,1).  Nothing is written when the
// house has no ceiling component.
void ATTIC(rt::int32& month);

// Set-up of one annual run.  status 0 complete; 1234 a month's STDTMP is
// below 0.2 (box shown, set-up stopped at that month); 110 the flow
// exponent is outside 0.5..1 (alert shown, set-up complete).
void ANNINI(rt::int32& status);
// The solar absorptance that item n (2..11) of colour list 88 carries in
// its characters 15-20 (0.4 when they read as no number).
rt::real4 colour_absorptance(rt::int32 n);
// The item of colour list 88 a wall's colour selector stands for in the
// calculation: 1 (the typed absorptance) while the typed value lies in
// 0..1, the selector itself for 2..11, else item 10.
rt::int32 colour_item(rt::int32 selector, rt::real4 typed);
// The same for a roof's selector, which the attic check gives item 4 (light
// grey) when it is below 1.
rt::int32 roof_colour_item(rt::int32 selector, rt::real4 typed);

// Monthly below-grade ground-wave terms FHLMON of every foundation.
void FOUNDATION_BG_HLCOEFF();

// Utilised part of a gain against a load.  kind 1: gain and load in one
// unit; other kinds: gain in MJ/day, load and result in W, storage the
// zone's heat-storage term.
void ISGAIN(const rt::int32& kind, const rt::real4& gain, const rt::real4& load, const rt::real4& storage,
            rt::real4& utilised);
// The utilisation family: utilised gain as a fraction of the load for the
// gain-to-load ratio x, storage ratio y (hours) and mass level 1..3.
void GAINUT(const rt::real4& x, const rt::real4& y, const rt::int32& level, rt::real4& fraction);

// Heat-recovery ventilator of the month (month 1 or negative initialises,
// a negative month is negated in place); fan power out, W.
void HRVMON(rt::int32& month, const rt::real4& spread, rt::real4& fan_power);
// Ventilation fans without heat recovery; the same arguments.
void FANOHR(rt::int32& month, const rt::real4& spread, rt::real4& fan_power);
// Duct d (1 supply, 2 exhaust) of the ventilator in month m: the heat the
// air gains, W, and its outlet temperature; other modes initialise.
rt::real4 DUCTHL(const rt::int32& mode, const rt::int32& month, const rt::real4& inlet, rt::real4& outlet,
                 const rt::int32& diag);

// Hot-water energy: month < 1 set-up, 1..12 the month, > 12 the year.
void DHWCAL(const rt::int32& month);
// One month of one hot-water system (the single system or a solar backup).
void MONDHW(const rt::int32& month, const rt::int32& system, const rt::int32& code, const rt::int32& tank,
            const rt::real4& solar_year, const rt::real4& height);
// One month of two systems sharing the load 75 % / 25 %.
void TWODHW(const rt::int32& month, const rt::int32& s1, const rt::int32& s2, const rt::int32& tank1,
            const rt::int32& tank2, const rt::real4& height);

// Forgets every value the balance and its sub-models keep between calls
// (the first-run flag of the bins, the ventilation and hot-water set-ups,
// the infiltration record).
void reset_balance();

}  // namespace qor
