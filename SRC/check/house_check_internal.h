// Helpers and steps of the house check shared by its source files (not
// exported).
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

#include "envelope_state.h"
#include "qor/numbered_format.h"
#include "rt/fmtio.h"
#include "rt/types.h"

namespace qor::hsechk {

// Numbered text n used as a run-time format for `items`; its records are
// joined by blanks.  A text that does not work as a format is shown with
// the values after it, so the message still says something.
inline std::string format_text(rt::int32 n, std::initializer_list<rt::OutItem> items) {
    return numbered_format(n, items, " ");
}
// A line in a message box and in the diagnostics log; the diagnostics
// switch: as the envelope checks have them.
using check_detail::box_and_log;
using check_detail::trace_on;
// A diagnostics line, written only while the log is on.
void trace(const std::string& line);
// The same for a line of `items` formatted by `format`: formatted only
// while the log is on.
void trace(std::string_view format, std::initializer_list<rt::OutItem> items);
// Puts `detail` into the common text buffer and shows alert n (OK) with it
// below the alert's own text.
void alert_with(rt::int32 n, const std::string& detail);
// Item `item` of numbered list `list`, trailing blanks cut.
std::string list_item(rt::int32 list, rt::int32 item);
// True when the field begins with the keyword (case-sensitive).
bool begins_with(std::string_view field, std::string_view keyword);

// Working values of one house check.
struct Run {
    rt::int32 mode = 0;     // the caller's mode
    rt::int32 units = 1;    // unit index 1 M, 2 I, 3 U
    rt::int32 status = 0;   // the status handed back
    rt::int32 attic = 0;    // 1 when the house has a ceiling under an attic
};

// Keyword switches of the information fields; false when the check stops.
bool information_switches(Run& r);
// Door, foundation and window summaries before the attic check.
void summaries_before_attic();
// Ceiling sums and the envelope area after the attic check.
void ceiling_sums_and_envelope(Run& r);
// Other fans, the ventilation system, the air-leakage and ventilation
// checks and the ducts; false when the check stops.
bool ventilation_setup(Run& r);
// Floors above the foundations.
void floors_above();
// House volume against the foundation volume; false when the check stops.
bool house_volume(Run& r);
// Capacities of the supplementary heating systems.
void supplementary_capacity(Run& r);
// Monthly schedules of the supplementary systems; false when it stops.
bool supplementary_schedule(Run& r);
// Hot-water temperature, occupants, codes and tank locations.
void hot_water(Run& r);
// Fuel, capacity and seasonal efficiency of the space heating.
void heating_efficiency();
// Heat-pump and air-conditioner ratings.
void heat_pump_and_cooling_ratings();
// Furnace-fan powers and the combined space and water heating system.
void fan_powers_and_combination();
// Heat pump as air conditioner, the air-conditioner rules and defaults.
void cooling_rules();
// System trace lines, EffMF and the two factors GENDAT(117), (118).
void closing_range_checks(Run& r);
// Counts of special rooms and where their gains go.
void rooms_and_gains();
// As-operated blower-door adjustment and the design temperatures.
void blower_door_and_design_temperatures(Run& r);
// The final trace line of the end step.
void final_trace(const Run& r);

}  // namespace qor::hsechk
