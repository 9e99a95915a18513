// The core's services: numbered texts and lists, message boxes and alerts,
// the diagnostics log, string and path utilities, file units, dates, unit
// set-up, and the core's start-up (BOOTIT).
//
// Every routine takes its arguments by reference.  Texts the routine writes
// are rt::TextRef (address and length, blank-padded, no terminator); texts
// it only reads are std::string_view.  No routine ends the process: every
// failure comes back as a status, a result or a message box.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

#include "rt/fmtio.h"
#include "rt/ftext.h"
#include "rt/types.h"

namespace qor {

// ---------------------------------------------------------------------------
// Numbered texts and lists of the language files
// ---------------------------------------------------------------------------

// Numbered text n into REQSTR (blanked first, blank-padded) and its used
// length into REPTCH's length word.  An unknown number is logged
// (" GetStr ? # n"), shown in one box, and REQSTR receives a visible
// placeholder text; the caller goes on.
void GETSTR(const rt::int32& n);
// The used part of REQSTR (as GETSTR left it or a caller wrote it).
std::string reqstr();

// Numbered text `n` used as a run-time format for `items`.  The records it
// makes are joined by `between`, each cut after its last non-blank when
// `trim` is set.  A text that does not work as a format comes back whole,
// followed by the values as list-directed output writes them, so that the
// message still shows.
std::string fill_numbered(rt::int32 n, std::initializer_list<rt::OutItem> items, std::string_view between = "\n",
                          bool trim = true);

// Item `item` of numbered list `list` into `text` (the item, at most 64
// characters, blank-padded to the field's whole length).  An item out of
// range becomes 1 (24 for items of the continuation list) and is written
// back.  A list number <= 0 returns
// the item count of list |list| in `item` (blank text).  A list that cannot
// be read gives "FATAL ERROR in GETTGL" and a box.
void GETTGL(const rt::int32& list, rt::int32& item, rt::TextRef text);

// The name of fuel source f (1 electricity, 2 natural gas, 3 oil, 4
// propane, 5 wood) as the fuel-source list names it, whole and trimmed:
// the reports print it, not the block's 11-byte copy, which cuts a longer
// name of accented letters.  A blank for a fuel outside 1 to 5.
std::string fuel_source_name(int f);
// The same name padded with blanks to the block field's 11 characters.
std::string fuel_source_field(int f);

// Store `nlines` 64-character lines as a new question list: with list = -1
// on entry the new list's number comes back in `list`.  A full store shows
// "Virtual memory FULL @SetQue1" and leaves `list` at -1.
void SETQUE(rt::int32& list, const rt::int32& nlines, const rt::FText<64>* lines);

// Kind 1: numbered text `number`; kind 2: item `item` of list `number`
// (item 1 when out of range; `item` becomes the list's item count).  The
// text, trailing blanks removed, is copied into `buffer` with a NUL after
// it.  An unknown list gives a warning box, a single blank and item 0.
void FORSTR(const rt::int32& kind, const rt::int32& number, rt::int32& item, rt::TextRef buffer);

// A number standing in columns first..last (1-based) of a list item: a
// decimal number, read as a whole number without a decimal point; a sign
// and an exponent are allowed, blanks inside the field are skipped and an
// all-blank field reads as 0.  False (value unchanged) when any other
// character stands there; the caller then takes its fallback value.
bool read_fixed_number(std::string_view text, int first, int last, rt::real4& value);
// A whole number in columns first..last: blanks skipped, all blank 0, a
// sign allowed; false (value unchanged) for anything else.
bool read_fixed_integer(std::string_view text, int first, int last, rt::int32& value);

// True when the language texts are loaded; the number of numbered texts.
bool texts_loaded();
rt::int32 text_count();

// ---------------------------------------------------------------------------
// Messages
// ---------------------------------------------------------------------------

// Trimmed text (at most 1022 characters), caption "RUVOVAR-Core ",
// task-modal warning box owned by the main window; the box's result.
rt::int32 WINMB(std::string_view text);
// The same box with the caller's caption (read up to its first NUL).
rt::int32 WINMB2S(std::string_view caption, std::string_view text);
// WINMB only while the diagnostics switch is on.
void WINMBD(std::string_view text);
// Numbered alert n; |style| 10007 OK, 10008 Yes/No, 10046 OK/Cancel,
// 18000 Yes/No/Cancel (others OK); a negative style appends two line breaks
// and REQSTR.  answer: 10008 and 10046 1 or -1; 18000 1, 2 or -1; other
// styles the box's own result.
void ALERT(const rt::int32& n, const rt::int32& style, rt::int32& answer);
// Hands `answers` to the host's alert callback when one is registered;
// otherwise answers(1) keeps its value.
void MSALERT(rt::int32* answers);
// Abnormal-end messages for code n.  Returns 0; for 9028 returns 9028 (the
// caller is to stop what it does: the process is never ended here).
rt::int32 BYEQOR(const rt::int32& n);
// Report a file that failed to open or be written (box and log).  A
// write that failed (err 6421) is told with the system's reason (errno on
// entry) and the file's own name, and noted for take_write_failure.
void FILE_PROBLEM(std::string_view name, const rt::int32& err);
// A file the program could not write (a full disk): the first one since
// the last take_write_failure is kept with its reason, and whether the
// user was already told (a message box).  A command that wrote files ends
// with it, so that a failed write never ends as a success.
void note_write_failure(const std::string& why, bool told);
struct WriteFailure {
    std::string why;  // "" when every write succeeded
    bool told = false;
};
WriteFailure take_write_failure();
// Calls the host's drawing function with op; 0 when none is registered.
rt::int32 DEVPLOT(rt::int32 op);

// ---------------------------------------------------------------------------
// Diagnostics log
// ---------------------------------------------------------------------------

// One log line (trimmed, at most 254 characters).  The first call opens the
// log when the flag file "ROutStr.Qor" is in the home folder and sets the
// diagnostics switch LSWTCH(10) to 1 (else 0).
void WINMSG(std::string_view text);
// True when WINMSG writes its lines (the log is open; decided as the first
// WINMSG decides): a line built only for the log need not be formatted
// when this is false.
bool winmsg_on();
// Close the log and forget the first-call decision (tests, reboot).
void reset_winmsg();
// Native path of the open log ("" when the log is off).
std::string winmsg_log_path();
// "label" followed by each value as " %12.4G": a line of working values
// for the log.
std::string log_values(const char* label, std::initializer_list<double> values);

// ---------------------------------------------------------------------------
// Strings, paths, files, dates
// ---------------------------------------------------------------------------

// Position of the last non-blank (at least 1); a NUL there becomes a blank.
rt::int32 LENSTR(rt::TextRef text);
void UPPER(rt::TextRef text);
void UPRCH1(char& c);
// Append a backslash when the path does not end in one.
void FIXPATH(rt::TextRef path);
// Split a full name after its last backslash (else its colon).
void PARSEP(rt::TextRef full, rt::TextRef folder, rt::TextRef name);
// Look for `name` in `folder`, then (modes 1 and 2) in ALTPTH in turn.
// status 0 found, 7007 none found.
void GETFIL(const rt::int32& mode, std::string_view name, rt::TextRef folder, rt::TextRef full,
            rt::int32& status);
// Open an existing file for reading on `unit`: mode 1 binary, 2 direct
// unformatted (string-file records), 3 sequential unformatted, 4 sequential
// formatted, 5 direct unformatted of 608-byte records.
void ATTACHF(const rt::int32& mode, const rt::int32& unit, std::string_view name, rt::int32& status);
// First unit of unit+1..unit+10 not connected: status 0; else status 1.
void GET_NEXT_UNIT(rt::int32& unit, rt::int32& status);
void GET_DATE(rt::int32& year, rt::int32& month, rt::int32& day);
// True for a day of the calendar (years 1 to 9999).
bool calendar_day(int year, int month, int day);
// The one written form of a date in every report, export label and message
// of the program, in both languages: year-month-day, "2011-03-09" (ten
// characters); empty for a day that does not exist.
std::string date_text(int year, int month, int day);
// Today as date_text writes it and "hh:mm:ss  "; also refreshes the core's
// date text RPTDATE.
void WHEN(rt::TextRef date, rt::TextRef time);
// The name of month m (1-12) as a table of the texts' language writes it:
// the block's 3-character MONTH text in English, the French abbreviation
// in French ("févr.", "août", "déc.", UTF-8, at most 5 characters).
std::string month_abbreviation(int m);
// The month column of the text reports' tables: month_abbreviation(m)
// left-aligned in month_width() characters (3 in English, 5 in French:
// "févr.", "mai  "), so that the French tables' formats (A5 where the
// English ones have A3) keep every figure in its column.
std::size_t month_width();
std::string month_field(int m);
// Time of day in seconds.
void LOCALT(rt::real4& seconds);

// ---------------------------------------------------------------------------
// Units
// ---------------------------------------------------------------------------

// Unit labels and factors for metric (metric != 0, 'M') or imperial/US.
void METSET(const rt::int32& metric, char unit);
// Imperial (mode 0) or US (mode 1) gallons for the imperial unit system:
// the volume label MIH(2,12).  The factor table CVRT keeps imperial gallons.
void IMPUS(const rt::int32& mode);

// ---------------------------------------------------------------------------
// Start-up and configuration
// ---------------------------------------------------------------------------

// The core's start-up.  status 0 on failure (home path not found, a start-up
// file missing or bad), non-zero on success.  The window handle and the
// callbacks stored before the call survive it.
void BOOTIT(rt::int32& status);
// The loading part of BOOTIT (configuration, language, resources,
// parameters, design temperatures, favourites); status as BOOTIT.
void WINBOOT(rt::int32& status);
// Constants of CONDAT set at start-up.
void INITHC();
// Program resource file; status 0 when read.
void LODMEN(rt::int32& status);
// Parameter file "PARAM8.DAT"; status 0 when read.
void GETPRM8(rt::int32& status);
// Rewrite LANGUAGE.QOR for IODFLT(6) and reload the numbered texts.
void PREFER();
// op 1: write CONFIG.QOR (atomically); op 0: read it.  status 0 ok.
void CONFIG(const rt::int32& op, rt::int32& status);
// While held, CONFIG's writes do nothing (status 0): a run that sets a
// switch for itself alone (an export's separator) never changes the
// user's settings file.  Held by the run; a new process starts unheld.
void hold_settings_file(bool held);
bool settings_file_held();
// Load a fuel-cost file through the host's loader; status 234 when the load
// failed or no loader is registered, else 0.
void NFUELLD(std::string_view name, const rt::int32& flag, rt::int32& status);

// The start-up step that loads the configured weather directory (the
// weather area installs it; until then the boot loads no directory).
// status 0 loaded; otherwise `why` says what is missing.
using BootWeatherStep = void (*)(rt::int32& status, std::string& why);
void set_boot_weather_loader(BootWeatherStep step);

// What the last boot loaded (for the main program's summary).
struct BootInfo {
    bool booted = false;
    int language = 0;        // 0 English, 1 French
    int texts = 0;           // numbered texts loaded
    int lists = 0;           // numbered lists loaded
    int alerts = 0;          // alerts loaded
    int parameter_sets = 0;  // NPARM
    int design_cities = 0;   // cities of the design-temperature file
    int favourites = 0;      // entries of FAVOURIT.DAT
    int stations = 0;        // stations of the weather directory loaded at start
    std::string home;        // home folder as stored
    std::string message;     // why the boot failed ("" when it did not)
    std::string weather;     // why no weather directory was loaded ("" when one was)
};
const BootInfo& boot_info();

// The texts the house builder writes as the manufacturer or model of a
// system it knows no name of.  They are no names: a report shows none for
// them (builder_placeholder, blanks around the text ignored).
namespace placeholder {
inline constexpr const char* kDhwMan = "DHW man";
inline constexpr const char* kDhwMod = "DHW mod";
inline constexpr const char* kHpMan = "HPMan";
inline constexpr const char* kHpMod = "HPMod";
inline constexpr const char* kWhpMan = "WHPMan";
inline constexpr const char* kWhpMod = "WHPMod";
inline constexpr const char* kGhpMan = "GHPman";
inline constexpr const char* kGhpMod = "GHPmod";
inline constexpr const char* kSphMan = "SPHMan";
inline constexpr const char* kAcMan = "A/C man";
inline constexpr const char* kAcMod = "A/C";
}  // namespace placeholder
bool builder_placeholder(std::string_view text);
// The text, or as many blanks for one of those placeholders.
std::string without_placeholder(std::string_view text);

// The house file a copy the core reads was made of, by file name (no
// folder): a run reads its own copy in its working folder ("Basic.hdf" of
// the user's Basic.hse, "Basic-1.hdf" beside another), and what it writes
// names the house file the user opened.  Naming a copy again replaces
// the name; a copy named by none is known by its own name.
void name_house_copy(std::string_view copy, std::string_view shown);
std::string house_copy_shown(std::string_view copy);

// Forget every value the services keep between calls (text store, log,
// boot state, names of copies).  Blocks are reset separately (qor::reset_all_blocks).
void reset_services();

}  // namespace qor
