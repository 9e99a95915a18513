// The checks of CALCHK kept in their own files (not exported).
#pragma once
#include "rt/types.h"

namespace qor::calchk {

// Check 2: ventilation required by the standard from the room counts.
void required_ventilation();
// Check 4: flows as air changes and the ventilation-standard test.
void flows_and_standard(rt::int32& status, rt::int32& alert);
// Check 5: fan powers and preheater of a heat-recovery ventilator.
void heat_recovery_powers(rt::int32& status, rt::int32& alert);
// Check 6: cold-weather estimate and test data of a heat-recovery ventilator.
void cold_weather(rt::int32& status, rt::int32& alert);
// Check 7: ventilation-system type set-up.
void ventilation_type();
// Check 8: attic geometry and roof layers.
void attic();

}  // namespace qor::calchk
