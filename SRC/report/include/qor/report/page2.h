// Page 2 of the calculation report (REPPG2): the air leakage of the house,
// the ventilation its rooms require, the flows of its ventilation with the
// check whether supply and exhaust are balanced, the room reports and the
// space-heating equipment.
#pragma once
#include <string>
#include <string_view>

#include "rt/types.h"

namespace qor {

// Page 2 of the calculation report; PG is the page-control letter ("p" or
// a blank).  Writes to the report unit LO; keeps nothing between calls.
void REPPG2(std::string_view PG);

// The summary table of the room-by-room design loads (rooms, heated
// foundations, house totals); nothing without rooms.
void ROOMRPT(bool METRIC, std::string_view PG);

// The room-by-room details: every room's components with their windows and
// doors, the foundation under it and its summary, then every basement and
// walkout with its detail lines; nothing without rooms.
void ROOMDETAILS(bool METRIC, std::string_view PG);

namespace page2 {
// The location text of entry j of a ceiling ('C'), main wall ('M') or door
// ('D'), as windows and doors name the component that holds them.
std::string location_text(char letter, int j);
// A room or foundation name as the room tables write it: its used length,
// at least one and at most 20 characters.
std::string room_name(std::string_view name);
// The tolerance of the flow comparisons: 0.12 L/s in the report's flow
// unit (0.12 x the flow factor).
rt::real4 flow_tolerance();
// Two flows count as unbalanced only when they differ by more than the
// tolerance.
bool unbalanced(rt::real4 a, rt::real4 b, rt::real4 tol);
// Whether a heating capacity is more than 0.5 % below the design heat
// loss (W) times wfac (0.001 to kW, or W to Btu/h); a loss below 0.5 units
// counts as 0.5, and a capacity of 0 is never under capacity.
bool under_capacity(rt::real4 capacity, rt::real4 design_loss_w, rt::real4 wfac);
// The list and item that name the equipment of a furnace or boiler of
// fuel hfuel and equipment type `type`; second_choice 2 picks the second
// entry of a gas, propane or oil type.
struct EquipmentItem {
    int list;
    int item;
};
EquipmentItem heating_equipment(int hfuel, int type, int second_choice);
}  // namespace page2

}  // namespace qor
