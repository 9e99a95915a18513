// The house check driver that runs before every calculation.
#pragma once
#include "rt/types.h"

namespace qor {

// mode 1 before a calculation, 2 for a report pass, 0 in the
// ventilation-standard context; units_status in: the unit index (1 M,
// 2 I, 3 U), out: 0 when the house may be calculated, else the status.
void HSECHK(const rt::int32& mode, rt::int32& units_status);

}  // namespace qor
