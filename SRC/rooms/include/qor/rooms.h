// Room-by-room design heat loss and heat gain.
#pragma once
#include "rt/farray.h"
#include "rt/types.h"

namespace qor {

// The two working records the design loads fill and the basement model
// reads every month.
using DesignLoadRecord1 = rt::FArray<rt::real4, 35>;
using DesignLoadRecord2 = rt::FArray<rt::real4, 40>;

// Design loads of every room; the house total in ROOMTOTALS.  status 0
// success, anything else stops the balance.
void ROOM_BY_ROOM(DesignLoadRecord1& rec1, DesignLoadRecord2& rec2, rt::int32& status);

}  // namespace qor
