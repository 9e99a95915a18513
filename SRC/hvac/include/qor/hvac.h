// Space heating and cooling equipment by outdoor-temperature bins: the
// month's heating load per bin, furnaces, boilers, electric heat, heat
// pumps, dual-energy systems, the psychrometric routines, the
// air-conditioner bin models, the monthly cooling model with its rating
// set-up, and the electrical base loads.
//
// Every routine takes its arguments by reference, works on the global
// blocks of the one house in memory and reports through its arguments,
// the result blocks and status words; none ends the process.
#pragma once
#include <string>
#include "rt/types.h"

namespace qor {

// ---------------------------------------------------------------------------
// Space heating
// ---------------------------------------------------------------------------

// Heating load of month m in every bin: HLR (W), SCTCH6 (basement share),
// OTHMON(9,m) (balance-point temperature).  uam: the month's heat-loss
// coefficient (W/K); nb out: the coldest bin with weight; qbin out: the
// bin-weighted mean load (W).
void SHSINI(const rt::int32& month, const rt::real4& uam, rt::int32& nb, rt::real4& qbin);

// The heating system of month m: the dual-energy model when GENDES(163) > 0,
// else the furnace, boiler, electric or heat-pump model.  Leaves ESPHR(m),
// HPMPEN(m), FURNEN(m), MONFLG(m), TODXCD(m), BINVAR(12..14, 19), the bin
// loads HLR and modes OPMODE, and SUPCAL(16+m), SUPCAL(40+m).  heat_pump: 1
// when the house has one; hours: the month's hours; uam: the month's
// heat-loss coefficient, W/K.
void SPACEHT(const rt::int32& month, const rt::int32& heat_pump, const rt::real4& hours, const rt::real4& uam);
// The furnace, boiler, electric and heat-pump model (same arguments).
void OSPACEHT(const rt::int32& month, const rt::int32& heat_pump, const rt::real4& hours, const rt::real4& uam);
// The dual-energy model: electric above the cut-off temperature GENDAT(143),
// fuel-fired at and below it (same arguments; heat_pump is not used).
void BI_ENERGY(const rt::int32& month, const rt::int32& heat_pump, const rt::real4& hours, const rt::real4& uam);
// The dual-energy system run through the heat-pump bin logic, its electric
// side taking the heat pump's place (same arguments; no caller in the core).
void OBI_ENERGY(const rt::int32& month, const rt::int32& heat_pump, const rt::real4& hours, const rt::real4& uam);

// ---------------------------------------------------------------------------
// Psychrometrics (degC, Pa, kg/kg, relative humidity as a fraction)
// ---------------------------------------------------------------------------

rt::real4 SATUPT(const rt::real4& t);       // saturation pressure at t
rt::real4 SATUTP(const rt::real4& p);       // saturation temperature at p
rt::real4 PSYWTR(const rt::real4& tdb, const rt::real4& rh, const rt::real4& pb);
rt::real4 PSYWDP(const rt::real4& tdp, const rt::real4& pb);
rt::real4 PSYDPW(const rt::real4& w, const rt::real4& pb);
// Humidity ratio from dry and wet bulb; a wet bulb above the dry bulb is
// replaced by tdb - 0.1 (in the argument).
rt::real4 PSYWTP(const rt::real4& tdb, rt::real4& twb, const rt::real4& pb);
// Wet bulb from dry bulb and humidity ratio (w raised to 0.00001 at least,
// in the argument).
rt::real4 PSYTWD(const rt::real4& tdb, rt::real4& w, const rt::real4& pb);
void EST_WET_BULB(const rt::int32& diag, const rt::real4& tdb, const rt::real4& pb, rt::real4& w, rt::real4& twb,
                  rt::real4& tdp);
void EST_WET_BULB1(const rt::int32& diag, const rt::real4& tdb, const rt::real4& pb, rt::real4& w, rt::real4& twb,
                   rt::real4& tdp);

// ---------------------------------------------------------------------------
// Air-conditioner coil and moist-air functions
// ---------------------------------------------------------------------------

rt::real4 ENTH_MOIST_AIR(const rt::real4& t, const rt::real4& w);
rt::real4 SPEC_HEAT_AIR(const rt::real4& w);
rt::real4 ATM_PRESSURE(const rt::real4& z);
rt::real4 PAR_PRES_AIR(const rt::real4& w, const rt::real4& p);
rt::real4 DENSITY_AIR(const rt::real4& t, const rt::real4& w, const rt::real4& z);
rt::real4 PART_LOAD_RATIO(const rt::real4& load, const rt::real4& cap, const rt::real4& fan, const rt::int32& loc);
rt::real4 ASHP_PLF(const rt::int32& row, const rt::real4& x);
rt::real4 ACHP_CAP(const rt::real4& cap0, const rt::real4& twb, const rt::real4& tdb, const rt::real4& flow,
                   const rt::real4& rated_flow);
// Sensible heat ratio of the coil; w2 out: the leaving humidity ratio.
rt::real4 SENS_HEAT_RATIO(const rt::real4& cap, const rt::real4& flow, const rt::real4& t1, const rt::real4& w1,
                          const rt::real4& rho, const rt::real4& bf, rt::real4& w2);
// Coil bypass factor at rating conditions; status 0, or 214 with a box.
void BYPASS_FACTOR_R(const rt::real4& rated_flow, const rt::real4& cap, const rt::real4& shr, rt::real4& bf,
                     rt::int32& status);

// The air conditioner in one bin (arguments in the order of the cooling
// model's call): bin, diagnostics switch, indoor temperature, a value set
// to 0, bin temperature, indoor humidity ratio out, sensible load, latent
// gain, fan heat in the coil stream, heat-pump kind, outdoor humidity
// ratio, latent heat, outdoor-air exchange (kg/s), latent removed out,
// capacity out, running fraction out (-234 after a failed rating), COP out.
void CONVENTIONAL_AC(const rt::int32& bin, const rt::int32& diag, const rt::real4& tin, rt::real4& zero,
                     const rt::real4& tb, rt::real4& w, const rt::real4& qs, const rt::real4& glat,
                     const rt::real4& fanc, const rt::int32& hpk, const rt::real4& wout, const rt::real4& hfg,
                     const rt::real4& mx, rt::real4& ql, rt::real4& cap, rt::real4& run, rt::real4& cop);
// The critical indoor humidity ratio below which the coil stays dry.
void CRITHUM(const rt::real4& t, const rt::real4& tb, rt::real4& wc, const rt::real4& dh);
// The older closed-form model of one bin (21 arguments).
void OLD_CONVENTIONAL_AC(const rt::int32& bin, const rt::int32& diag, const rt::real4& t, rt::real4& zero,
                         const rt::real4& tb, rt::real4& wc, rt::real4& w, rt::real4& shr, rt::real4& shr_copy,
                         const rt::real4& qs, const rt::real4& glat, const rt::real4& fanc, const rt::int32& hpk,
                         const rt::real4& wout, const rt::real4& hfg, const rt::real4& mx, const rt::real4& w0,
                         rt::real4& ql, rt::real4& cap, rt::real4& run, rt::real4& cop);

// ---------------------------------------------------------------------------
// Cooling
// ---------------------------------------------------------------------------

// The cooling of month m; status 0 success, anything else stops the
// balance.  mode: 1 when the run-mode word differs from 1.
void COOLOD(const rt::int32& mode, const rt::int32& month, rt::int32& status);
// The monthly cooling model (status 0, or 234 after a failed rating).
void COOLM(const rt::int32& mode, const rt::int32& month, rt::int32& status);
// Coil state at rating conditions (status 0, or 10520 when the sensible
// heat ratio at the operating flow is below 0.4).
void APPDEW(const rt::real4& frat, const rt::real4& rflow, const rt::real4& rcap, const rt::real4& rshr,
            rt::real4& aflow, const rt::real4& fanw, rt::real4& capf, rt::real4& shrf, rt::real4& bf,
            rt::real4& dhf, rt::real4& dhad, rt::real4& mdot, const rt::int32& fanloc, rt::int32& status);
// Enthalpy of water vapour at t, kJ/kg.
rt::real4 HVAPOR(const rt::real4& t);
// Humidity ratio at wet bulb twb and dry bulb tdb (wet bulb first).
rt::real4 HUMRATIO(const rt::real4& twb, const rt::real4& tdb);
// x (positive) rounded to n significant digits.
rt::real4 DROUND(const rt::real4& x, const rt::int32& n);

// ---------------------------------------------------------------------------
// Base loads
// ---------------------------------------------------------------------------

// Daily electrical base loads (kWh/day) from the occupants, less what the
// fuel-fired appliance and a fuel-fired dryer serve.  dryer: venting code
// 1 outdoors, 3 indoors, 5 no dryer (an illegal code becomes 1, with a box).
void BASELOADS(const rt::int32& occupants, const rt::int32& fuel1, const rt::int32& fuel2, rt::int32& dryer,
               rt::real4& total, rt::real4& lights, rt::real4& appliances, rt::real4& other, rt::real4& exterior,
               rt::real4& energy1, rt::real4& energy2);

// Heat the space-heating system could not supply in month m, 1..12 (kWh:
// the bins' loads above its capacity, as its last call for the month left
// them), or over the year for m = 13.  A run clears them at its start.
rt::real4 heating_shortfall(int m);
void clear_heating_shortfall();
// The months with heat not supplied, by the first three letters of their
// names in the loaded language (numbered list 38), separated by blanks.
std::string heating_shortfall_month_names();

// Forgets what the models keep between calls (tests, a new process).
void reset_hvac();

}  // namespace qor
