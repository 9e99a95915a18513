// Window properties, the windows of a house, window shading and the small
// equipment calculations the editors ask the core for.
//
// Window codes are six characters read from a 32-character field; each
// character is a position of the code alphabet "0-9A-V" (see
// data/windows/README.md for what every position means).  A code whose
// first character is "0" names one of the house's user-defined windows.
//
// Every routine takes its arguments by reference.  Lengths are metres (or
// millimetres, feet, inches where stated), resistances RSI (m2 K/W) unless
// an imperial flag asks for R (RSI x 5.678263).
#pragma once
#include <string>
#include <string_view>

#include "rt/farray.h"
#include "rt/ftext.h"
#include "rt/types.h"

namespace qor {

// ---------------------------------------------------------------------------
// Window code properties
// ---------------------------------------------------------------------------

// Split a window of `type` (1-7) with dimensions d1 x d2 and frame height
// `frame` (all mm) into frame, centre-of-glass and edge-of-glass fractions
// of its area.  Types 3, 4, 5 and 7 have two openings side by side along
// the longer dimension and may exchange d1 and d2 so that d1 is the longer.
// A window of (near) zero area shows message 1064 and is taken as 0.001 mm2.
void AREAFR(const rt::int32& type, rt::real4& d1, rt::real4& d2, const rt::real4& frame,
            rt::real4& ffr, rt::real4& fcg, rt::real4& feg);

// Overall RSI and SHGC of a standard window code for a window of the given
// height and width (m); `horizontal` non-zero takes the horizontal
// centre-of-glass values.  An invalid code gives RSI -1 and SHGC 0.7.
void WINPAR(std::string_view code, const rt::real4& height, const rt::real4& width,
            const rt::int32& horizontal, rt::real4& rsi, rt::real4& shgc);

// WINPAR with dimensions in millimetres (metric != 0) or inches, returning
// RSI or imperial R.  The caller's dimensions are not changed.
void WINPARM(std::string_view code, const rt::int32& metric, const rt::real4& height,
             const rt::real4& width, const rt::int32& horizontal, rt::real4& resistance,
             rt::real4& shgc);

// ---------------------------------------------------------------------------
// User-defined window codes
// ---------------------------------------------------------------------------

// Resistance (RSI, or R when metric == 0 with dimensions in feet), SHGC and
// window type of the user-defined code `code` for a window of the given
// height and width.  A code not in the house's table gives resistance -1,
// type 1 and leaves `shgc` as it was.  NUL characters in positions 1-6 of
// the code are replaced by blanks in the caller's text and reported.
void DEFUWD(const rt::int32& metric, rt::TextRef code, const rt::real4& height,
            const rt::real4& width, rt::real4& resistance, rt::real4& shgc, rt::int32& type);

// ---------------------------------------------------------------------------
// Window values for the editors and the standard's checks
// ---------------------------------------------------------------------------

// Resistance at the window's size and tilt, SHGC at its size and the energy
// rating at the standard size of its type.  Height and width in mm (metric
// != 0) or inches; a tilt outside 0-90 (message 1092) becomes 90 and an air
// leakage outside 0.01-99 (message 1093) becomes 2.79, in the caller's
// variables.
void WINDOWCALC(rt::TextRef code, const rt::int32& metric, const rt::real4& height,
                const rt::real4& width, rt::real4& tilt, rt::real4& leakage, rt::real4& resistance,
                rt::real4& shgc, rt::real4& rating);

// ---------------------------------------------------------------------------
// Windows of the house
// ---------------------------------------------------------------------------

// Prepares the windows of `orientation` (1-8): area, tilt, resistance and
// SHGC of each, windows without area dropped and the rest moved up, and the
// orientation's totals.  `metric` non-zero: dimensions in metres and RSI;
// zero: feet and R.  `check` non-zero: tilt correction, validity check with
// alert 145 and the conductance of windows held by doors and other hosts.
// On return `orientation` is -w when window w was rejected.  When the user
// cancels at the alert nothing of the house is changed.
void WNDCAL(rt::int32& orientation, const rt::int32& metric, const rt::int32& check);

// ---------------------------------------------------------------------------
// Window shading and transmission factors
// ---------------------------------------------------------------------------

// Monthly factor SHADE(o,k,m) of every window entry: the day's transmitted
// over incident radiation on the window (angle of incidence, overhang).
void SOLAR_SHADING(const rt::FArray<rt::int16, 26>& ntries,
                   const rt::FArray<rt::real4, 26, 64>& elarea,
                   const rt::FArray<rt::int32, 8, 64>& tilted,
                   const rt::FArray<rt::real4, 8, 64>& tltang,
                   const rt::FArray<rt::real4, 8, 8, 64>& window,
                   rt::FArray<rt::real4, 8, 64, 12>& shade);

// ---------------------------------------------------------------------------
// Equipment efficiency service and the earlier base-load estimate
// ---------------------------------------------------------------------------

// Function 1 hot-water rules, 2 natural-air inputs, 3 steady-state
// efficiency and AFUE, 4 heat-pump rating and COP, 5 cooling rating and
// COP, 6 combination-system energy factor; other numbers do nothing.
//
// Function 2 stores the natural-air inputs in the house and runs the
// air-leakage check of the input checks (CALCHK, check 10), which
// recomputes the air change at 50 Pa and the leakage area in place; the
// check's alert code comes back in INTVAL(6) (0 passed).  The input checks
// build on this library, so their check is installed here from above with
// set_air_leakage_check.  While none is installed, function 2 still stores
// the inputs, returns the air change and leakage area as given and sets
// INTVAL(6) to kNoAirLeakageCheck.
void SPCE03(const rt::int32& function, rt::FArray<rt::int32, 16>& intval,
            rt::FArray<rt::real4, 16>& realval);

// The air-leakage check (check number, status out: 1 passed, 0 failed;
// alert code in/out: 0 on entry, 1075 or 1 when it failed).
using AirLeakageCheck = void (*)(const rt::int32& check, rt::int32& status, rt::int32& alert);

// Installs the air-leakage check that SPCE03 function 2 runs; nullptr takes
// it out again.
void set_air_leakage_check(AirLeakageCheck check);

// INTVAL(6) of SPCE03 function 2 while no air-leakage check is installed.
inline constexpr rt::int32 kNoAirLeakageCheck = -1;

// Daily electrical base loads (kWh/day) from the number of occupants, with
// the gas cooking and gas dryer reductions.
void OBASELOADS(const rt::int32& occupants, const rt::int32& gas_cooking, const rt::int32& gas_dryer,
                rt::real4& total, rt::real4& load1, rt::real4& load2, rt::real4& load3,
                rt::real4& dryer, rt::real4& cooking_transfer, rt::real4& dryer_transfer);

// ---------------------------------------------------------------------------
// The window property tables
// ---------------------------------------------------------------------------

// Reads the six window property tables from their readable source
// (data/windows/window_tables.txt) into PARM.  Every cell of every table
// must be given exactly once with a finite value; on any fault nothing in
// PARM changes and `error` tells what and where.  True when loaded.
bool load_window_tables(const std::string& path, std::string& error);

}  // namespace qor
