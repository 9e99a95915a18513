// Room-by-room design heat loss and heat gain: the driver, the room check,
// the generated room, the gain distribution, the foundation design loads and
// their assignment to rooms, and the room and house totals.
#pragma once
#include "qor/hvac.h"
#include <string_view>

#include "rt/farray.h"
#include "rt/types.h"

namespace qor {

// The two working records the design loads fill and the basement model
// reads every month: the AIM-2 design record (34 words and a spare) and the
// basement-model input record.
using DesignLoadRecord1 = rt::FArray<rt::real4, 35>;
using DesignLoadRecord2 = rt::FArray<rt::real4, 40>;

// Per-foundation design loads of one run: (f,1) heat loss W, (f,2) heat
// gain W, (f,3) heat exchanged with the space above a basement W.
using FoundationLoads = rt::FArray<rt::real4, 24, 3>;

// Design loads of every room and the house totals (ROOMTOTALS, F280_LOADS).
// aim2: the AIM-2 design record; bsminp: the basement-model input record
// (element 25 receives the envelope loss in kW).  status 0 success; the
// room check's status when a room fails its check; 172/188 an unreadable
// window or door location code; AIM2CALC's status; else the number of
// foundations without a room over them.
void ROOM_BY_ROOM(DesignLoadRecord1& aim2, DesignLoadRecord2& bsminp, rt::int32& status);

// Checks room r and prepares its packed lists, net areas and resistances.
// status 0 usable; 142, 75, 683, 638 a bad opening location; 2 a negative
// net area; below 0 minus the position of a window without a resistance.
void ROOMCHK(const rt::int32& room, rt::int32& status);

// Packs and prepares the windows of orientation k of room r (metric: values
// in m and RSI; checks: tilt correction and rejection of unusable windows).
// orientation comes back unchanged, or minus the position of a rejected
// window.
void ROOMWNDCAL(const rt::int32& room, rt::int32& orientation, const rt::int32& metric, const rt::int32& checks);

// Makes room 1 a copy of the whole house's above-grade envelope and sets the
// room count to 1 (only called when the house has no rooms).
void PUSH_ROOM();

// Places the occupant, kitchen and laundry gains (W) in the rooms
// (ROOMSUMMARY columns 8, 9) and the basements (RFNDATN 49, 50).
void DISTRIBUTE_COOLING_GAINS(const rt::int32& generated_room, const rt::real4& occupant_gain,
                              const rt::real4& kitchen_gain, const rt::real4& laundry_gain);

// Design loads of every foundation into `loads` and GENDAT(106..108),
// (110..112).
void FND_DESIGN_HEAT_LOSS_GAIN(FoundationLoads& loads);

// Per-kind foundation design loads: write loads(i,1) and loads(i,2) (the
// basement also loads(i,3)).
void BASEMENT2_DESIGN_HEAT_LOSS_GAIN(const rt::int32& i, FoundationLoads& loads, const rt::int32& diag);
void CRAWL_DESIGN_HEAT_LOSS_GAIN(const rt::int32& i, FoundationLoads& loads, const rt::int32& diag);
void SLAB_DESIGN_HEAT_LOSS_GAIN(const rt::int32& i, FoundationLoads& loads, const rt::int32& diag);

// Shares each foundation's design loads among the rooms that sit on it;
// adds the number of foundations without rooms over them to status.
void ASSIGN_FOUNDATION_LOADS(const FoundationLoads& loads, const rt::int32& no_rooms, rt::int32& status);

// Room totals, air flows and the house design totals ROOMTOTALS.
void ROOMSUM(const rt::int32& no_rooms);

// Glass load factor (W per m2 of window) of a window at the cooling design
// conditions; an RSI below 0.05 is raised to 0.05, also in `rsi`.
rt::real4 WINDOW_GLF(std::string_view code, const rt::int32& orientation, const rt::real4& tilt,
                     rt::real4& rsi, const rt::real4& shgc);

// HUMRATIO (the humidity ratio from wet and dry bulb) is the equipment
// area's, in qor/hvac.h.

}  // namespace qor
