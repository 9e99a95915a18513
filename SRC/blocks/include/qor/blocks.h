// Every data block of the core, and the reset of them all.
#pragma once
#include "qor/blocks/all.h"

namespace qor {
// Sets every block to zeros and blanks (then the constant tables are
// filled again), as at load time before start-up.  Used by tests.
void reset_all_blocks();
// Clears the blocks that describe one house and its results (numbers to
// zero, texts to blanks; the load-time tables of SUMMR1 as at load).  The
// weather, parameter sets and run control are not touched.
void clear_house_description();
}  // namespace qor
