// Helpers the foundation routines share (not exported).
#pragma once
#include <initializer_list>
#include <string>

#include "rt/fmtio.h"
#include "rt/types.h"

namespace qor::fnd {

// True while the core's diagnostics log is open.
bool diag_on();

// A diagnostics line: the label followed by the values (free layout).
void diag(const std::string& label, std::initializer_list<double> values);

// Numbered text n used as the format of `items`; the records it gives are
// joined by line breaks.  A text that is not a format comes back as it is.
std::string numbered(rt::int32 n, std::initializer_list<rt::OutItem> items);

// Puts a message into the core's long message buffer, writes it to the
// diagnostics log and shows it in a message box.
void warn(const std::string& text);

// Limits a fraction to 0..1; one that is not a number becomes 1.
rt::real4 fraction01(rt::real4 x);

}  // namespace qor::fnd
