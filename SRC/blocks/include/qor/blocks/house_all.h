// Umbrella header of the house-description blocks.
#pragma once
#include "qor/blocks/bsmt96.h"
#include "qor/blocks/caldat.h"
#include "qor/blocks/codat.h"
#include "qor/blocks/garage.h"
#include "qor/blocks/hvacdat.h"
#include "qor/blocks/parm.h"
#include "qor/blocks/rawdat.h"
#include "qor/blocks/roomdat.h"
#include "qor/blocks/summr1.h"

namespace qor {
// Sets every house-description block to zeros and blanks and refills the
// load-time contents of SUMMR1 (PTRS, JFUEL, FCVRT).
void reset_house_blocks();
}  // namespace qor
