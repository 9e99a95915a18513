// Formatted input and output driven by a format text given at run time,
// with the edit descriptors of the core's numbered texts: A[w], Iw[.m],
// Fw.d, Ew.d, Gw.d, Lw, nX, Tn/TLn/TRn, quoted literals, nH, /, repeat
// counts, nested groups and format reversion.  A format of "*" means
// list-directed transfer.
//
// Details callers may rely on: list-directed output is one record with a
// blank before each item (none between two adjacent texts), integers in
// their shortest form, logicals T/F, single-precision reals with 7 and
// double with 15 significant digits (1.5f -> "1.500000", 1e-5f ->
// "1.000000E-05"); A without a width into a std::string reads the rest of
// the record; an all-blank L field reads as false; a record that does not
// fit an internal write gives IOSTAT_BAD_RECORD.
//
// Widths and positions (Aw, nX, Tn, field widths on input) count
// characters: a valid UTF-8 sequence is one character, any other byte one
// of its own, so "Fenêtres" fills 8 columns of an A10 field and a value
// after it stays in its column.  ASCII records are byte for byte the same.
// A fixed text item holds bytes: a field or record of accented letters is
// cut there between characters, never inside one.
//
// Status convention of every transfer: 0 success, negative end of file,
// positive error (a bad field, a bad format).  Nothing here throws or ends
// the process on bad input.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rt/farray.h"
#include "rt/ftext.h"
#include "rt/types.h"

namespace rt {

// Status codes of formatted transfers (positive = error).
enum : int {
    IOSTAT_OK = 0,
    IOSTAT_END = -1,
    IOSTAT_BAD_FORMAT = 5001,   // the format text does not parse
    IOSTAT_BAD_FIELD = 5002,    // an input field does not read as its type
    IOSTAT_NO_UNIT = 5003,      // unit not open / unknown
    IOSTAT_BAD_OPEN = 5004,     // file could not be opened
    IOSTAT_WRONG_ACCESS = 5005, // transfer kind does not match the open mode
    IOSTAT_BAD_RECORD = 5006,   // direct access record number out of range / short record
    IOSTAT_IO = 5007,           // operating-system read or write failure
    IOSTAT_EOR = -2,            // end of record (short record on non-advancing input)
};

// One output item: an integer, a real (remembering whether it was single
// precision, which governs list-directed and G output width), a logical or
// a text.
struct OutItem {
    enum Kind : std::uint8_t { Int, Real, Logical, Text } kind;
    bool single = false;
    std::int64_t i = 0;
    double r = 0;
    std::string_view s;

    OutItem(int v) : kind(Int), i(v) {}
    OutItem(long v) : kind(Int), i(v) {}
    OutItem(long long v) : kind(Int), i(v) {}
    OutItem(short v) : kind(Int), i(v) {}
    OutItem(unsigned v) : kind(Int), i(v) {}
    OutItem(float v) : kind(Real), single(true), r(v) {}
    OutItem(double v) : kind(Real), r(v) {}
    OutItem(bool v) : kind(Logical), i(v) {}
    OutItem(std::string_view v) : kind(Text), s(v) {}
    OutItem(const char* v) : kind(Text), s(v) {}
    OutItem(const std::string& v) : kind(Text), s(v) {}
    template <std::size_t N>
    OutItem(const FText<N>& t) : kind(Text), s(t.view()) {}
    static OutItem logical(log4 v) { return OutItem(v != 0); }
};

// One input item: where a value read goes.
struct InItem {
    enum Kind : std::uint8_t { I16, I32, I64, R4, R8, Log4, Text } kind;
    void* p;
    std::size_t n = 0;  // text width

    InItem(std::int16_t& v) : kind(I16), p(&v) {}
    InItem(std::int32_t& v) : kind(I32), p(&v) {}
    InItem(std::int64_t& v) : kind(I64), p(&v) {}
    InItem(float& v) : kind(R4), p(&v) {}
    InItem(double& v) : kind(R8), p(&v) {}
    InItem(std::string& v) : kind(Text), p(&v), n(std::size_t(-1)) {}  // takes the field as is
    InItem(TextRef t) : kind(Text), p(t.p), n(t.n) {}
    template <std::size_t N>
    InItem(FText<N>& t) : kind(Text), p(t.c), n(N) {}
    static InItem logical(log4& v) {
        InItem it(v);
        it.kind = Log4;
        return it;
    }
};

// Expand every element of an array into the item list (column-major order).
template <class T, int... D>
void append_items(std::vector<OutItem>& out, const FArray<T, D...>& a) {
    for (const auto& e : a) out.emplace_back(e);
}
template <class T, int... D>
void append_items(std::vector<InItem>& out, FArray<T, D...>& a) {
    for (auto& e : a) out.emplace_back(e);
}

// Formatted write: the records produced (one string per record, no line
// terminator).  Returns a status (bad format > 0).
int format_write(std::string_view fmt, std::span<const OutItem> items, std::vector<std::string>& records);

// Source of input records for formatted reads.  next() returns false at
// end of file.
struct RecordSource {
    virtual ~RecordSource() = default;
    virtual bool next(std::string& record) = 0;
};

// Formatted read of the items from the records of src.  Returns 0, a
// negative status at end of file before all items were read, or a positive
// status for a bad field or format.  Items not reached keep their values.
int format_read(std::string_view fmt, std::span<const InItem> items, RecordSource& src);

// Internal write: the first record goes into the text (padded with
// blanks); a format that produces more records than fit is an error.
int write_internal(TextRef dst, std::string_view fmt, std::span<const OutItem> items);
// Internal read from one text (one record).
int read_internal(std::string_view src, std::string_view fmt, std::span<const InItem> items);

// Convenience forms with items written inline.
inline std::string fwrite(std::string_view fmt, std::initializer_list<OutItem> items) {
    std::vector<std::string> recs;
    format_write(fmt, std::span<const OutItem>(items.begin(), items.size()), recs);
    std::string out;
    for (std::size_t k = 0; k < recs.size(); ++k) {
        if (k) out += '\n';
        out += recs[k];
    }
    return out;
}
inline int fwrite_into(TextRef dst, std::string_view fmt, std::initializer_list<OutItem> items) {
    return write_internal(dst, fmt, std::span<const OutItem>(items.begin(), items.size()));
}
inline int fread_from(std::string_view src, std::string_view fmt, std::initializer_list<InItem> items) {
    return read_internal(src, fmt, std::span<const InItem>(items.begin(), items.size()));
}

}  // namespace rt
