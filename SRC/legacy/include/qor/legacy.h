// Older house files: the readers of version-8 house data files of the
// standard edition (IN800) and of the quick-entry edition (INVR8), which the
// house-file loader calls by the file's version record.
#pragma once
#include "rt/types.h"

namespace qor {

// Readers of version-8 files, the unit positioned behind the version
// record.  version: the marker number read; status 0 when read, -1 at end
// of file, a positive run-time error, 800 for a wrong marker or check word,
// HDF_BAD_COUNT for a count beyond its array, V8_TAIL_UNREAD for a file
// whose later records this reader does not take yet.  The conversion after
// reading runs on every way out.
void IN800(const rt::int32& unit, rt::int32& version, rt::int32& status);
void INVR8(const rt::int32& unit, rt::int32& version, rt::int32& status);

// Status of a version-8 file read up to its assembly results: the
// foundation, name, upgrade, quick-entry, meter and closing records that
// follow are not read, so the file is refused rather than loaded in part.
constexpr rt::int32 V8_TAIL_UNREAD = 8102;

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
