// Shared inside the services library: the in-memory text store, the raw
// look-ups behind GETSTR/GETTGL/ALERT, and small helpers.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rt/fmtio.h"
#include "rt/types.h"

namespace qor::svc {

// ---------------------------------------------------------------- texts
// The loaded language files.  Texts, lists and alerts keep the records of
// the text file as they were read; a list's head is parsed when it is used.
// An entry's records are 64-character stretches of the text file's bytes,
// held once by the store; a list added at run time holds its own.  Loading
// a language reads its index and the text file, checked against it.
// An entry is 16 bytes: the index of a language holds about a thousand.
struct StoreEntry {
    rt::int32 number = 0;
    std::uint32_t count = 0;  // records
    std::uint32_t first = 0;  // first record: its place in the text file (from 0)
    std::uint32_t added = 0;  // a list added at run time: its slot (1..768), whose records the store holds

    std::size_t size() const { return count; }
    bool empty() const { return count == 0; }
    std::string_view rec(std::size_t k) const;
};
struct TextStore {
    bool loaded = false;
    char letter = ' ';
    std::string text_file;  // native name of the text file
    std::size_t text_size = 0;  // its size, which the index was checked against
    std::shared_ptr<const std::string> bytes;  // the text file as read
    std::vector<StoreEntry> texts, lists, alerts;  // each sorted by number
    // Lists added at run time (question lists), by slot 1..768 of ZEMNQU,
    // and their records.
    std::vector<StoreEntry> added;
    std::vector<std::string> added_records;
};
TextStore& store();

// Read "<L>QORNDX8.DAT" and "<L>QORres8.DAT" of folder `home` (stored form,
// ending with a separator).  Replaces the store only when both read
// correctly; otherwise returns false with a message in `why`.
bool load_language(const std::string& home, char letter, std::string& why);

// Bisection in a sorted group; nullptr when absent.
const StoreEntry* find_entry(const std::vector<StoreEntry>& group, rt::int32 number);
// A list by number: a file list, a continuation, or a list added at run time.
const StoreEntry* find_list(rt::int32 number);
// Text n (trailing blanks removed), if present.
std::optional<std::string> text_of(rt::int32 number);
std::optional<std::string> alert_of(rt::int32 number);
// Total item count of list n (continuations included); -1 when the list
// cannot be read.
int list_total(rt::int32 number);

// Lay the items out by the run-time format `fmt` (records joined by line
// breaks); a format that does not work gives the format text itself.
std::string format_line(std::string_view fmt, std::initializer_list<rt::OutItem> items);

// --------------------------------------------------------------- helpers
std::string trim_right(std::string_view s);
// A whole number with optional blanks around it and an optional sign.
bool parse_int(std::string_view s, rt::int32& v);
std::string upper(std::string_view s);
// The user's data folder (HFILES(7)) as stored, ending with a backslash
// ("" if blank): everything the core writes goes there.
std::string home_folder();
// Stored name home + name, mapped to a native path.
std::string native_in_home(std::string_view name);
// The program folder (HOMEDIR, the bundled read-only data; the user's
// folder when HOMEDIR is blank), ending with a backslash.
std::string program_folder();
std::string native_in_program(std::string_view name);
// A file the user may override: the user's copy when there is one, else
// the program folder's.
std::string native_user_or_program(std::string_view name);

// Boot state shared by the start-up routines.
void set_boot_message(const std::string& m);

// Gallon labels of the program resource file (imperial, US).
void set_gallon_labels(std::string_view imperial, std::string_view us);
// True while US gallons are chosen for the imperial unit system (IMPUS).
bool us_gallons();
// Reading a whole file through a numbered unit: only a regular file of at
// most `max_bytes` (its format's largest size) is read.
bool read_whole_file(const std::string& native, std::string& out, std::string& why, long max_bytes);
// The same, the bytes shared with the file cache (not copied).
bool read_whole_file(const std::string& native, std::shared_ptr<const std::string>& out, std::string& why,
                     long max_bytes);

// Forget the IMPUS state (reset_services).
void reset_units();

}  // namespace qor::svc
