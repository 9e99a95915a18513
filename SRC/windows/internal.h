// Helpers shared by the window routines (not exported).
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

#include "rt/fmtio.h"
#include "rt/types.h"

namespace qor::windows_internal {

// Numbered text n used as a run-time format for `items`; the records it
// makes are joined by blanks.  When the text does not work as a format
// the text and the values are written one after the other, so the
// message still shows.
std::string format_text(rt::int32 n, std::initializer_list<rt::OutItem> items);

// Shows a line in a message box and writes it to the diagnostics log.
void box_and_log(const std::string& line);

// True while the diagnostics switch is on.
bool diagnostics_on();

// Puts `detail` into the common text buffer, so that an alert with a
// negative style shows it after its own text.
void set_request_text(const std::string& detail);

// The imperial factor of thermal resistance (R per RSI).
constexpr rt::real4 kRsiToR = 5.678263f;

}  // namespace qor::windows_internal
