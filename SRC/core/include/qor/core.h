// The whole core library.
#pragma once

namespace qor {

// Installs every step through which a lower area of the core calls a higher
// one.  The program calls it once before it boots the core; calling it again
// changes nothing.
void install_core_steps();
// The text report's steps (calculation report driver, results page).
void install_report_steps();

// Puts back the defaults of every step install_core_steps() installs (for
// tests).
void reset_core_steps();

}  // namespace qor
