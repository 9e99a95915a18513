// Older house files, the other way round: the legacy import that loads a
// house file for the main program's import command and writes an import
// log beside it (IMPORTDHF, IMPORTHDF), and the older batch copy of the
// house, a text file in the record layout of an earlier version (OUV40),
// with its foundation companion file (SAVEV80).
#pragma once
#include <string>

#include "rt/types.h"

namespace qor {

// ---------------------------------------------------------------------------
// Legacy import
// ---------------------------------------------------------------------------

// Loads the house data file named in HFILE1 through the house-file handler
// and writes the import log (the file's name with the extension "Txt", or
// "ImportHF.Txt" when the name has no three-character extension) in the
// file's folder, or in the user's data folder when the file lies in the
// program folder.  status: true (1) when the house was loaded and its log
// written, else false (0).  In the quick-entry edition (IEDITN 2001)
// IMPORTDHF hands the whole import to IMPORTHDF.
void IMPORTDHF(rt::log4& status);
void IMPORTHDF(rt::log4& status);
// The import log of the house data file named in HFILE1, written as
// IMPORTDHF writes it, for a house loaded another way (the main program's
// import of version 8 files); its stored name is left in ASTRING.  status:
// false (0) when it could not be written.
void WRITE_IMPORT_LOG(rt::log4& status);

// Status of an import log that was not written because a file of that name
// exists and is not the log of an earlier import of the same house file.
constexpr rt::int32 IMPORT_LOG_EXISTS = 1014;

// ---------------------------------------------------------------------------
// Older batch copy
// ---------------------------------------------------------------------------

// Writes the house in the blocks as the older batch copy on `unit`, a
// stream unit opened for writing: lines of fixed fields ending in CR LF.
// The house blocks are left as they were (unit conversions and the fuel
// fields exist in the copy only).  status 0 written, else the status of the
// first write that failed.
void OUV40(const rt::int32& unit, rt::int32& status);

// Writes the foundation companion file of the batch copy on `unit` (as
// OUV40) and closes the unit.  status 0 written, else the location code of
// the record that failed (1000 the first record, 1000 + i the integers of
// foundation i, 1010..1013 its values, 1013 its codes, 1014 its pony wall).
// More than six foundations are reported (text 1584) and six are written.
void SAVEV80(const rt::int32& unit, rt::int32& status);

// Whether the file at native path `path`, which exists, may be replaced by
// a batch copy: only when it is empty or is itself an older batch copy
// (`which` 1) or foundation companion file (`which` 2).  When not, the
// user is told that the file is kept.
bool older_copy_replaceable(int which, const std::string& path);

// Installs the batch-copy writers into the calculation's batch-copy step.
void install_legacy_batch_steps();

}  // namespace qor
