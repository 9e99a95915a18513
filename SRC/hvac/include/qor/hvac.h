// Space heating and cooling equipment of the monthly balance.
#pragma once
#include "rt/types.h"

namespace qor {

// The heating system of month m against the month's auxiliary heat: leaves
// ESPHR(m), HPMPEN(m), FURNEN(m), the bin loads HLR and modes OPMODE,
// BINVAR(12..14), MONFLG(m) and TODXCD(m).  heat_pump: 1 when the house has
// one; yucon: the month's heat-loss coefficient, W/K.
void SPACEHT(const rt::int32& month, const rt::int32& heat_pump, const rt::real4& hours, const rt::real4& yucon);

// The cooling of month m; status 0 success, anything else stops the
// balance.  mode: 1 when the run-mode word differs from 1.
void COOLOD(const rt::int32& mode, const rt::int32& month, rt::int32& status);

}  // namespace qor
