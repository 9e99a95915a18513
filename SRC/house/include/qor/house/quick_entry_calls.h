// Quick-entry and upgrade routines that the house-file reader calls.  They
// belong to the quick-entry builder and the upgrade runs; the versions in
// this library are minimal (see quick_entry_minimal.cpp) and move to their
// owners' libraries with those subsystems.
#pragma once
#include "rt/types.h"

namespace qor {

// Plan-shape dimensions of the quick-entry house: function 1 derives W and
// D from X and Y, function 2 X and Y from W and D.
void DIMENSIONSF(const rt::int32& function, rt::real4& x, rt::real4& y, rt::real4& w, rt::real4& d,
                 rt::int32& status);
// Checks of the quick-entry data; function 3 is the check after reading.
void QEMCHK(const rt::int32& function, rt::int32& status);
// Quick-entry dispatcher: 6 clears the quick-entry records, 99 gives them
// the defaults of a new house.
void QEMFUN(const rt::int32& function, rt::int32& status);
// Upgrade copies: function 1 stores the quick-entry records into copy 1.
void MEMTRAN(const rt::int32& function, rt::int32& status);

}  // namespace qor
