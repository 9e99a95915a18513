// Older house files: the readers of version-8 house data files of the
// standard edition (IN800) and of the quick-entry edition (INVR8), which the
// house-file loader calls by the file's version record.
#pragma once
#include "rt/types.h"

namespace qor {

// Readers of version-8 files, the unit positioned behind the version
// record.  version: the marker number read (0 before the first marker);
// status 0 when the whole file was read, -1 at end of file, a positive
// run-time error, 800 for a wrong marker or check word, 1 to 5 for a meter
// with more readings than its array holds, HDF_BAD_COUNT for another count
// beyond its array, 234 when the house's weather directory cannot be
// established.  The conversion after reading runs on every way out; the
// house-file handler puts a new house in place of a failed one.
void IN800(const rt::int32& unit, rt::int32& version, rt::int32& status);
void INVR8(const rt::int32& unit, rt::int32& version, rt::int32& status);

// The foundations of a version-8 file in their per-foundation layout, read
// (mode 1, the only mode) from the open unit; location 9100, status 0 or
// that of the first failing read (HDF_BAD_COUNT for more than 24).
void FOUNDATION_IOX(const rt::int32& mode, const rt::int32& unit, rt::int32& location, rt::int32& status);

// What the last version-8 reading left behind.
struct V8State {
    rt::int32 errloc = 0;   // location code in force when the reading ended
    rt::int32 numcmpf = 0;  // component slots per kind of the file
    rt::int16 marknum = 0;  // last marker number (or check word) read
};
const V8State& v8_state();

// Installs the version-8 readers into the house-file loader.
void install_legacy_steps();

}  // namespace qor
