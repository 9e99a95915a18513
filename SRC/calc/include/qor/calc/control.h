// Calculation entry and run control, result blocks and the annual summary.
#pragma once
#include "rt/types.h"

namespace qor {

// Resets the result blocks of a calculation.
void CALZER();

// The annual summary after the twelve months of the balance.
void ANNSUM();

}  // namespace qor
