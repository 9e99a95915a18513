// The envelope checks: the foundation check (two passes around the
// above-grade check) and the above-grade check of walls, ceilings, floors,
// windows and doors.
#pragma once
#include "rt/types.h"

namespace qor {

// Foundation check: pass 1 or 2; units 1 metric, 2 imperial, 3 US (as the
// house check clamps it); status 0 when the foundations pass.
void FNDCHK(const rt::int32& pass, const rt::int32& units, rt::int32& status);

// Above-grade check; trace 1 writes detail lines; status 0 when it passes.
void ABVCHK(const rt::int32& trace, rt::int32& status);

}  // namespace qor
