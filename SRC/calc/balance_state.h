// Resets of the values the balance's sub-models keep between calls (not
// exported).
#pragma once

namespace qor {
void reset_ventilation();
void reset_hot_water();
void reset_anncal();
}  // namespace qor
