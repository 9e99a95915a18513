// Numbered texts used as run-time formats: the one way the core's areas
// turn a numbered text of the language files and a list of values into a
// message line.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

#include "rt/fmtio.h"
#include "rt/types.h"

namespace qor {

// `layout` used as a run-time format for `items`; its records are joined by
// `separator`.  A layout that does not work as a format is returned with
// the values after it (list-directed), so the message still says something.
std::string format_items(std::string_view layout, std::initializer_list<rt::OutItem> items,
                         std::string_view separator = "\n");

// The same with numbered text n (GETSTR) as the layout.
std::string numbered_format(rt::int32 n, std::initializer_list<rt::OutItem> items,
                            std::string_view separator = "\n");

}  // namespace qor
