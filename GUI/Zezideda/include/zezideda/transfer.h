// The transfer library's exports: open a structure default library, select
// one record by key text and number, and copy it into the core's library
// blocks LIBREC1/LIBREC2 or into a record of the caller.  Each call opens
// the file, copies and closes it again; nothing outlives the call.
#pragma once
#include "classlib/cstring.h"
#include "zezideda/StructureDefaultRecord.h"

// 1 when a record was copied into LIBREC1/LIBREC2, else 0 (the blocks are
// then unchanged).  An empty path shows the library's message 116.
int TransferLibraryRCDtoCMN(CString path, CString& key, int number);
// 1 when a record was copied into *holder (all 260 fields), else 0.
int TransferLibraryRCDtoAHolder(CString path, CString& key, int number, CStructureDefaultRecord* holder);
// The same as TransferLibraryRCDtoCMN for the core's own callers: the
// status is -1 on entry and 0 when a record was copied.
void ForFortranTransferLibraryRCDtoCMN(const char* path, const char* key, const int* number, int* status);

namespace zezideda {
inline constexpr unsigned kLanguageOffset = 2000;
// Numbered strings of the library's own table: the English text of number
// n is n, its French text n + 2000 (both from the main program's string
// resources of the data folder).  The text shown is the one of the
// program's language (the core's language word).
CString LibraryString(unsigned id);
// Numbered text of the core (kind 1 of FORSTR), or a placeholder.
CString CoreText(int number);
}  // namespace zezideda
