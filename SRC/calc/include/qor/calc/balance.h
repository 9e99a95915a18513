// The monthly energy balance of the house.
#pragma once
#include "rt/types.h"

namespace qor {

// The annual calculation: set-up, twelve months of the balance, summary.
void ANNCAL();

}  // namespace qor
