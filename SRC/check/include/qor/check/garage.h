// The attached garage: its step between passes of the calculation, its
// check of the garage tables (GARAGEDAT, GARAGEDATC), its window phase and
// the copy of the garage into the house's component tables.
#pragma once
#include "rt/types.h"

namespace qor {

// Garage step: step 0 only sets status 0; any other value runs the check
// and returns its status.
void GARAGEMAN(const rt::int32& step, rt::int32& status);

// Garage check.  status 0 passed; 142, 683, 75 or 638 the last location
// alert; -j window j of a group failed (alert 145); 492 more than 180
// lintels on one wall; 2 a negative net area or a component type whose
// entries total less than 0.01 m2.  CMPPTR, NUMLTL(1,.), the used WALLLT
// elements and SCTCH1 of the house are given back as they were.
void GARAGE_CHECK(rt::int32& status);

// Window phase of group `kind` (1..8): metric != 0 dimensions in metres;
// check != 0 tests every window and uses the tilted-position resistance.
// kind comes back as -j when window j raised alert 145.
void GARAGEWNDCAL(rt::int32& kind, const rt::int32& metric, const rt::int32& check);

// Copies the garage's components into the house's component tables and
// marks every foundation absent.
void PUSH_GARAGE();

}  // namespace qor
