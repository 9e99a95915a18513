// Numbered file units: the core opens its files on small integer unit
// numbers and reads and writes them as sequential formatted text, as a
// binary stream without record markers, as direct-access fixed-length
// records, or as sequential unformatted records (4-byte length word before
// and after each record, little-endian).
//
// Every call returns a status: 0 success, negative end of file, positive
// error (see rt/fmtio.h).  File names given here are native paths; callers
// holding stored Windows names map them with rt::resolve_path first.
#pragma once
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "rt/fmtio.h"

struct stat;

namespace rt {

enum class Access { Sequential, Stream, Direct };
enum class Form { Formatted, Unformatted };
enum class OpenStatus { Old, New, Replace, Scratch, Unknown };
enum class Action { Read, Write, ReadWrite };

struct OpenSpec {
    std::string file;  // native path (ignored for Scratch)
    Access access = Access::Sequential;
    Form form = Form::Formatted;
    OpenStatus status = OpenStatus::Unknown;
    Action action = Action::ReadWrite;
    int recl = 0;        // direct access: record length in bytes
    bool append = false; // position at end of an existing file
    // Reading a data file that does not change while the program runs: the
    // bytes come from rt::read_regular_file_cached (read once while the file
    // is unchanged).  Only for Action::Read of an existing file.
    bool cached = false;
    // The file's state just taken (stat of `file`, as resolve_path with a
    // state gives it), which spares taking it again; null when not known.
    const struct stat* state = nullptr;
};

// On a scratch file or a temporary of this process (rt::own_temporary),
// writes that follow one another are gathered in the unit and put on the
// file together (see flush_unit_writes); a write that failed there is
// reported by the unit's close.  Other files take each write at once.
int unit_open(int unit, const OpenSpec& how);
// Every unit's gathered writes put on its file.  Done before any unit is
// opened, before a unit reads, is rewound, backspaced, cut or closed,
// before a file is read, flushed or renamed through this layer or a
// program is started, and when the process ends.
void flush_unit_writes();
// `how.file` set to the native name of the stored name `stored`, with the
// state its look-up found (kept in `state`, which must outlive the opening)
// when it found one.
void resolve_open_file(OpenSpec& how, std::string_view stored, struct stat& state);
// A binary stream unit over bytes in memory instead of a file: reads and
// writes go to `image` (which must outlive the unit; Write empties it
// first).  `name` is what unit_name reports.  Nothing touches the file
// system; closing leaves the bytes in `image`.
int unit_open_image(int unit, std::string& image, Action action, const std::string& name = {});
// Close; with remove=true the file is deleted.  IOSTAT_IO (errno the
// reason) when the close failed or when any write to the file since it was
// opened failed: a file missing some of its bytes is never taken as whole.
int unit_close(int unit, bool remove = false);
int unit_rewind(int unit);
int unit_backspace(int unit);
bool unit_is_open(int unit);
// Inquiry by unit: the native file name ("" when not open).
std::string unit_name(int unit);
// The file cache's kept bytes a unit reads from (null when the unit is not
// open or reads its file directly): the same pointer means the same bytes.
std::shared_ptr<const std::string> unit_kept_bytes(int unit);
// The file whose read through a unit failed first since the last call (a
// disk error: the reader sees it as IOSTAT_IO, which some readers take for
// the end of their data), with the system's reason; "" and 0 when none
// failed.  The call clears it.
struct UnitReadFailure {
    std::string file;
    int err = 0;
};
UnitReadFailure take_unit_read_failure();
// The last file a unit could not open to read (the system's reason: a file
// that is there and does not open); "" and 0 when none.  The call clears it.
UnitReadFailure take_unit_open_failure();
// Inquiry by name: the unit the file is open on, or 0.
int unit_of_name(std::string_view native_path);
// Lowest free unit number at or above `from`.
int unit_free(int from = 10);
// Close every open unit (used by tests between cases).
void unit_close_all();

// Sequential formatted transfers.
int unit_write(int unit, std::string_view fmt, std::span<const OutItem> items);
int unit_read(int unit, std::string_view fmt, std::span<const InItem> items);
inline int unit_write(int unit, std::string_view fmt, std::initializer_list<OutItem> items) {
    return unit_write(unit, fmt, std::span<const OutItem>(items.begin(), items.size()));
}
inline int unit_read(int unit, std::string_view fmt, std::initializer_list<InItem> items) {
    return unit_read(unit, fmt, std::span<const InItem>(items.begin(), items.size()));
}
// One whole text line (without its terminator); negative at end of file.
int unit_read_line(int unit, std::string& line);
int unit_write_line(int unit, std::string_view line);

// A span of raw bytes of one item of an unformatted transfer.
struct Bytes {
    void* p;
    std::size_t n;
    template <class T>
    Bytes(T& v) : p(&v), n(sizeof(T)) {
        static_assert(std::is_trivially_copyable_v<T>);
    }
    Bytes(void* p_, std::size_t n_) : p(p_), n(n_) {}
};
struct CBytes {
    const void* p;
    std::size_t n;
    template <class T>
    CBytes(const T& v) : p(&v), n(sizeof(T)) {
        static_assert(std::is_trivially_copyable_v<T>);
    }
    CBytes(const void* p_, std::size_t n_) : p(p_), n(n_) {}
};

// Unformatted transfers.  On a Stream unit the items are read or written
// back to back.  On a Sequential unformatted unit one call is one record
// (a read of fewer bytes than the record skips its rest; more is an
// error).  On a Direct unit, rec is the 1-based record number and the
// items must fit in the record length (a write pads with zeros).
int unit_read_bin(int unit, std::span<const Bytes> items, long rec = 0);
int unit_write_bin(int unit, std::span<const CBytes> items, long rec = 0);
inline int unit_read_bin(int unit, std::initializer_list<Bytes> items, long rec = 0) {
    return unit_read_bin(unit, std::span<const Bytes>(items.begin(), items.size()), rec);
}
inline int unit_write_bin(int unit, std::initializer_list<CBytes> items, long rec = 0) {
    return unit_write_bin(unit, std::span<const CBytes>(items.begin(), items.size()), rec);
}
// Byte position of a Stream unit (0-based), and bytes in its file.
long unit_tell(int unit);
long unit_file_size(int unit);

}  // namespace rt
