// Walkout-basement geometry: the dimension tests and the areas of a walkout
// of type 1 to 4, used by the foundation check and the quick-entry builder.
#pragma once
#include "rt/farray.h"
#include "rt/types.h"

namespace qor {

// Tests the walkout's dimensions (status 0 when they pass; the failed rule
// numbers added otherwise; 999 for a type outside 1..4; a negative type
// returns the first failed rule without alerts).
void TESTWALKOUT(const rt::int32& type, rt::real4& L1, rt::real4& L2, rt::real4& w1, rt::real4& w2,
                 rt::real4& h1, rt::real4& h2, rt::real4& h3, rt::real4& h4, rt::real4& h5, rt::real4& H,
                 rt::int32& status);

// Areas of the walkout: (1) above-grade wall, (2) below-grade wall, (3) pony
// wall, (4) basement floor, (5) slab floor; status 0, or 999 for a type
// outside 1..4.
void WALKAREA(const rt::int32& type, rt::real4& L1, rt::real4& L2, rt::real4& w1, rt::real4& w2, rt::real4& h1,
              rt::real4& h2, rt::real4& h3, rt::real4& h4, rt::real4& h5, rt::real4& H,
              rt::FArray<rt::real4, 5>& areas, rt::int32& status);

}  // namespace qor
