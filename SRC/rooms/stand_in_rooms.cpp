// Stand-in for the room-by-room design loads until they are built: the
// whole house as one room.  The design heat loss ROOMTOTALS(4) is the
// conductance of every above-grade component (ceiling, walls, other opaque
// parts, windows) plus half an air change of the house's volume, times the
// design temperature difference (indoor design temperature GENDAT(10) less
// the station's heating design temperature).  A house whose design
// temperature difference is not positive fails with status 1.  The design
// cooling loads are as rough: the sensible load ROOMTOTALS(5) is the same
// conductance times the summer design temperature less 24 degC (at least
// 5 K) plus 100 W per m2 of window; the total ROOMTOTALS(8) adds the
// design latent load GENDAT(114); the design air flow ROOMTOTALS(9) is
// 0.07 L/s per watt of sensible load (about 400 cfm per ton of the sized
// capacity).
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
    rt::real4 glass = 0.0f;
    for (int k = 18; k <= 25; ++k) glass += std::max(CALDAT.ARNET(k), 0.0f);
    ROOMDAT.ROOMTOTALS(5) = ua * std::max(PARM.DCDBT - 24.0f, 5.0f) + 100.0f * glass;
    ROOMDAT.ROOMTOTALS(8) = ROOMDAT.ROOMTOTALS(5) + RAWDAT.GENDAT(114);
    ROOMDAT.ROOMTOTALS(9) = 0.07f * ROOMDAT.ROOMTOTALS(5);
}

}  // namespace qor
