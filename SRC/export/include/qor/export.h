// The core's exports: the export variable tables and selections, the value
// formatters and heading rows, the spreadsheet row writers, the user export
// after each calculation, the standard's batch export, the current-house
// file export, the house description export and the range checks of the
// standard's batch export.
//
// Every routine works on the global blocks of the one house in memory.  No
// routine ends the process: a failure is a message, a status and no file.
// Every file is written to a temporary beside its target and renamed over
// it when complete.
#pragma once
#include <string>
#include <string_view>

#include "rt/farray.h"
#include "rt/types.h"

namespace qor {

// ---------------------------------------------------------------------------
// Export tables and selections
// ---------------------------------------------------------------------------

// Interns the format codes of the loaded variables (FMTS) into at most 32
// distinct run-time formats (FMTSPC, FMTPTR, FMTWID, VTYPES).  Returns false,
// with a message, when the tables cannot be built (more than 512 variables
// or more than 32 distinct formats): the exports then refuse to run.
bool INISTR();
// True when the last INISTR built usable tables.
bool export_tables_ready();

// Builds the selection (nSelect, IWANT) from the items of the numbered lists
// that start with list `res` (15 items a list).  Returns the error code: 0
// when the selection ended at ENDSELECT.
rt::int32 INISEL(const rt::int32& res);

// Builds the selection from the lines of a selection text (the user's
// selection file).  ierr 0 when it ended at ENDSELECT, else 99.
void GET_EXPORT_VARS(std::string_view text, rt::int32& ierr);

// ---------------------------------------------------------------------------
// Value formatters and heading rows
// ---------------------------------------------------------------------------

// A value formatter: value type (1 text, 2 real, 3 integer), the text, the
// real and the integer value, and the distinct-format index.
using ValueFormatter = void (*)(const rt::int32& itype, std::string_view cval, const rt::real4& rval,
                                const rt::int32& ival, const rt::int32& ifmt);
void TSVAL2(const rt::int32& itype, std::string_view cval, const rt::real4& rval, const rt::int32& ival,
            const rt::int32& ifmt);
void CSVAL0(const rt::int32& itype, std::string_view cval, const rt::real4& rval, const rt::int32& ival,
            const rt::int32& ifmt);
void CSVAL2(const rt::int32& itype, std::string_view cval, const rt::real4& rval, const rt::int32& ival,
            const rt::int32& ifmt);
void CSVAL3(const rt::int32& itype, std::string_view cval, const rt::real4& rval, const rt::int32& ival,
            const rt::int32& ifmt);
// The heading row of the tab- or bar-separated exports.
void EXPNAM2();

// The row under construction: sets CsvLen to 0, CSVALS to "?" and blanks,
// nLoc to 0 and clears the row's failure.
void start_row();
// The first CsvLen characters of CSVALS.
std::string row_text();
// True when the row overflowed or a formatter met a value type it does not
// know since start_row(): the row must not be written.
bool row_failed();

// ---------------------------------------------------------------------------
// Codes and windows
// ---------------------------------------------------------------------------

// The standard's plain-language description of a construction code (the
// first 10 characters of `code`) into `line` (128 characters).  An invalid
// code character shows message 9029 and leaves `line` as it was.
void ASTSTR(std::string_view code, std::string& line);
// The six-character window code that covers the largest total window area
// (six blanks when none).
std::string FAVORITEWINDOW();

// ---------------------------------------------------------------------------
// Row writers
// ---------------------------------------------------------------------------

using IExtra = rt::FArray<rt::int32, 32>;
using RExtra = rt::FArray<rt::real4, 128>;

// One row of the selected variables (1..470) of the house in the core,
// handed value by value to `formatter`.  `caller_text` (512 characters) and
// `window_code` (6 characters) are the caller's texts.
void EXPSS1(ValueFormatter formatter, const IExtra& iextra, const RExtra& rextra, std::string_view caller_text,
            std::string_view window_code);
// The file export's row writer (variables 1..243).
void EXPRTS(ValueFormatter formatter);

// The extra result values of the user export.
void EXPORTTMH(IExtra& iextra, RExtra& rextra);

// ---------------------------------------------------------------------------
// Exports
// ---------------------------------------------------------------------------

// The user export after each successful calculation (installed as the
// calculation's user-export step).
void EXPORT_USER_CSV();
// Whether the user export is on (decided at the first call).
bool user_export_on();

// The standard's batch export of the house data file named in FILELIST(1):
// status 1 written, 0 not.
void ASTEXPORT(rt::int32& status);

// The file export of the current house into the file named in HFILE1:
// status 0 written, else the failure's status.
void FILEXP(rt::int32& status);

// The house description export "Marvex.Txt" (when "Marvex.QOR" is in the
// data folder); installed as the calculation's batch-export step.
void EXPORTEE();
// The house description of the house in the core written to `path` (a
// native path), whatever the flag file; false when it cannot be written.
bool write_house_description(const std::string& path);
// The layer records of one construction code (section 1 code table code,
// 2 foundation seven-character code, 3 foundation five-character code),
// appended to `out`; `laycode` is replaced by the converted code for
// sections 2 and 3.
void EXPLAY(std::string& out, rt::int32 section, std::string& laycode);

// The export files are always written with the English texts:
// export_texts_english loads them for this run only (the language
// preference file, the desktop's setting, is left as it is);
// restore_export_texts loads the texts of `language` (an IODFLT(6) value)
// again and puts the word back.
void export_texts_english();
void restore_export_texts(rt::int32 language);
// ---------------------------------------------------------------------------
// Range checks of the standard's batch export
// ---------------------------------------------------------------------------

// iextra(22) -1 loads the range file "EFTRange.Dat" (status 1 loaded, 0
// not); otherwise checks the house and reports its failures in one message
// (status 1 all passed, 0 a failure).
void TSV_CHECK(rt::int32& status, IExtra& iextra, RExtra& rextra);

// ---------------------------------------------------------------------------
// Steps and state
// ---------------------------------------------------------------------------

// Installs the calculation's user-export and batch-export steps.
void install_export_steps();
// Forgets every first-call decision and working value of the exports (tests).
void reset_export_state();

}  // namespace qor
