// Stand-in for the room-by-room design loads until they are built: the
// whole house as one room.  The design heat loss ROOMTOTALS(4) is the
// conductance of every above-grade component (ceiling, walls, other opaque
// parts, windows) plus half an air change of the house's volume, times the
// design temperature difference (indoor design temperature GENDAT(10) less
// the station's heating design temperature).  A house whose design
// temperature difference is not positive fails with status 1.
#include <algorithm>

#include "qor/blocks/all.h"
#include "qor/rooms.h"

namespace qor {

void ROOM_BY_ROOM(DesignLoadRecord1& rec1, DesignLoadRecord2& rec2, rt::int32& status) {
    rec1.fill(0.0f);
    rec2.fill(0.0f);
    const rt::real4 dt = RAWDAT.GENDAT(10) - PARM.DHDBT;
    if (dt <= 0.0f) {
        status = 1;
        return;
    }
    status = 0;
    rt::real4 ua = 0.0f;
    for (int k = 1; k <= 25; ++k) {
        if (k >= 5 && k <= 17) continue;
        if (CALDAT.ARNET(k) > 0.00001f) ua += CALDAT.ARNET(k) / std::max(CALDAT.RVALUE(k), 0.1f);
    }
    ua += 0.5f * CALDAT.VolHse * CONDAT.AIRCAP;
    ROOMDAT.ROOMTOTALS(4) = ua * dt;
}

}  // namespace qor
