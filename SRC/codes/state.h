// Resets of the values the construction-code routines keep between calls.
#pragma once

namespace qor {
void reset_mlval();
void reset_genlay();
void reset_bsmcfg();
}  // namespace qor
