// The envelope checks: the foundation check (two passes around the
// above-grade check), the above-grade check of walls, ceilings, floors,
// windows and doors, the user-defined code check and the wall-thickness
// estimates they use.
#pragma once
#include <string_view>

#include "rt/farray.h"
#include "rt/types.h"

namespace qor {

// Foundation check: pass 1 or 2; units 1 metric, 2 imperial, 3 US (as the
// house check clamps it); status 0 when the foundations pass.  Pass 1 starts
// a new house: everything the check keeps for pass 2 is rebuilt there.  A
// pass other than 1 or 2 shows "ill bbobobo" and returns BAD_FNDCHK_PASS.
void FNDCHK(const rt::int32& pass, const rt::int32& units, rt::int32& status);
constexpr rt::int32 BAD_FNDCHK_PASS = 999;

// Above-grade check; trace non-zero writes a summary line per host kind;
// status 0 when it passes.
void ABVCHK(const rt::int32& trace, rt::int32& status);

// User-defined construction code check: status 0 when every code passed,
// else the last failure (3000 + code, 1000 x code + bad layers, 491, 475,
// 498 or 443).
void CHKUDF(rt::int32& status);

// Insulation class (1..4) of configurations 1..NPARM from their flags 6, 7
// and 8.
void SETINFLAG(rt::FArray<rt::int32, 256>& table);

// Thickness (m) of a wall from its 32-character construction code (0.6 when
// no layer list is found), and of the wall of foundation i (1..24) from its
// basement wall code or resistance plus a structural allowance.
void MWALLTHICK(std::string_view code, rt::real4& thickness);
void FWALLTHICK(const rt::int32& i, rt::real4& thickness);

// The simplified foundation model the second pass calls (BASESIMP unless
// replaced).  nullptr restores BASESIMP; the previous step comes back.
using FoundationModel = void (*)(rt::int32& i, rt::int32& config, rt::real4& H, rt::real4& D, rt::real4& L,
                                 rt::real4& W, rt::real4& O, rt::real4& R, rt::real4& soil_k,
                                 rt::real4& water_table);
FoundationModel set_foundation_model(FoundationModel model);

// Forget what the foundation check keeps between calls: its first-call
// set-up runs again at the next call, its pass tables are cleared.
void reset_fndchk();

}  // namespace qor
