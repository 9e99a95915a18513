// Helpers shared by the econ area's sources.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

#include "rt/fmtio.h"
#include "rt/types.h"

namespace qor::econ {

// True while the core's diagnostics switch is on.
bool diag();
// Numbered text n as the run-time format of the items (one record; the
// records joined by line breaks).  A format that does not work gives the
// text itself followed by the values, so a message is never lost.
std::string numbered(rt::int32 n, std::initializer_list<rt::OutItem> items);
// One report line (or lines) on the report unit with numbered text n as
// its format.
void put(rt::int32 n, std::initializer_list<rt::OutItem> items);
// One report line with a literal format.
void put_fmt(std::string_view fmt, std::initializer_list<rt::OutItem> items);
// Puts a message into REQSTR (for an alert that appends it).
void to_reqstr(std::string_view text);
std::string trim_right(std::string_view s);

// Clears library entry i (blank code and name, unit 1, type 0, rates 0).
void clear_fuel_entry(int i);
// Forgets the unit names and the flag files (reset_econ).
void reset_fuel_state();
void reset_standard_state();
// Forgets the library the fuel-cost loader parsed last (reset_econ).
void reset_kept_fuel_library();

}  // namespace qor::econ
