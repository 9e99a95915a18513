// Every data block of the core, and the reset of them all.
#pragma once
#include "qor/blocks/all.h"

namespace qor {
// Sets every block to zeros and blanks (then the constant tables are
// filled again), as at load time before start-up.  Used by tests.
void reset_all_blocks();
}  // namespace qor
