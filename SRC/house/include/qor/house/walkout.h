// Walkout-basement geometry: the dimension tests and the areas of a walkout
// of type 1 to 4, used by the foundation check and the quick-entry builder.
// The ten dimensions always come in this order (metres): L1 length, L2
// width, L3 a length along L1, L4 the at-grade floor strip along L1, d1..d4
// depths below grade, d5 the foundation wall above grade under a pony wall,
// H the total wall height.
#pragma once
#include "rt/farray.h"
#include "rt/types.h"

namespace qor {

// Tests the walkout's dimensions (status 0 when they pass; otherwise the
// sum of the failed test numbers, each shown in an OK/Cancel alert, Cancel
// stopping the tests; 999 for a type whose absolute value is outside 1..4;
// a type of 0 or below is a quiet check that returns the first failed test
// number without a message).  The caller's values are not changed.
void TESTWALKOUT(const rt::int32& type, rt::real4& L1, rt::real4& L2, rt::real4& L3, rt::real4& L4,
                 rt::real4& d1, rt::real4& d2, rt::real4& d3, rt::real4& d4, rt::real4& d5, rt::real4& H,
                 rt::int32& status);

// Areas of the walkout: (1) above-grade foundation wall, (2) below-grade
// wall, (3) pony wall, (4) floor below grade, (5) at-grade floor strip;
// status 0, or 999 (with a message, areas unchanged) for a type whose
// absolute value is outside 1..4.
void WALKAREA(const rt::int32& type, rt::real4& L1, rt::real4& L2, rt::real4& L3, rt::real4& L4, rt::real4& d1,
              rt::real4& d2, rt::real4& d3, rt::real4& d4, rt::real4& d5, rt::real4& H,
              rt::FArray<rt::real4, 5>& areas, rt::int32& status);

// The ten dimensions from metres into feet when the house's unit system
// GENDES(126) is 2 or 3; otherwise unchanged.
void CONVERT_WO_UNITS(rt::real4& L1, rt::real4& L2, rt::real4& L3, rt::real4& L4, rt::real4& d1, rt::real4& d2,
                      rt::real4& d3, rt::real4& d4, rt::real4& d5, rt::real4& H);

}  // namespace qor
