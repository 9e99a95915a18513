// Byte encoding of the archive: every length, count and tag form of the
// program's document files lives in this module, so the format can be
// checked and corrected in one place.
//
// Conventions (all values little-endian, no padding, no alignment):
//
// Primitives
//   BYTE 1 byte; WORD 2 bytes; DWORD / 32-bit int 4 bytes; float 4 bytes
//   (IEEE 754 single); double 8 bytes (IEEE 754 double).
//
// Counted text (lengths in bytes of the stored text)
//   length < 0xFF                 BYTE length
//   0xFF <= length < 0xFFFE       BYTE 0xFF, WORD length
//   length >= 0xFFFE              BYTE 0xFF, WORD 0xFFFF, DWORD length
//   then the bytes, no terminator.  The WORD 0xFFFE after a 0xFF byte is
//   the platform's marker of a wide-character text; this program writes
//   only single-byte texts and refuses that marker on reading.
//   Text encoding: UTF-8 in memory, Windows-1252 on file (see codepage.h).
//
// Counts (elements of arrays and lists)
//   count < 0xFFFF                WORD count
//   count >= 0xFFFF               WORD 0xFFFF, DWORD count
//
// Objects (one index space shared by classes and objects; index 0 is the
// null object; the first class or object met gets 1, then 2, ...)
//   null pointer                  WORD 0x0000
//   new class                     WORD 0xFFFF, then the class record:
//                                 WORD schema, WORD name length (1-63),
//                                 name bytes (ASCII); the class takes the
//                                 next index; the object follows
//   class seen before, index i    i < 0x7FFF: WORD (0x8000 | i)
//                                 else WORD 0x7FFF, DWORD (0x80000000 | i);
//                                 the object follows
//   object seen before, index i   i < 0x7FFF: WORD i
//                                 else WORD 0x7FFF, DWORD i
//   An object written with its class takes the next index after its class
//   (before its own fields are written), then its fields follow.
//   Indexes stop at 0x3FFFFFFE.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace archive_format {

inline constexpr std::uint16_t kNullTag = 0x0000;
inline constexpr std::uint16_t kNewClassTag = 0xFFFF;
inline constexpr std::uint16_t kClassTag = 0x8000;
inline constexpr std::uint16_t kBigObjectTag = 0x7FFF;
inline constexpr std::uint32_t kBigClassTag = 0x80000000u;
inline constexpr std::uint32_t kMaxMapCount = 0x3FFFFFFEu;
inline constexpr std::size_t kMaxClassName = 63;
inline constexpr std::uint16_t kWideTextMarker = 0xFFFE;

// Reading failed: the cause names what was wrong.
enum class ReadFault { EndOfFile, BadIndex, BadText };

// A message about a file, in the language in force: text `id` of the
// program's resources, or `english` without them, with %1, %2... filled.
std::string message(unsigned id, const char* english, const std::vector<std::string>& values = {});

struct ReadError {
    ReadFault fault;
    std::string what;
};

// A bounds-checked view of the bytes being read; every read that would pass
// the end throws ReadError{EndOfFile}.
class ByteReader {
public:
    ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::size_t remaining() const { return size_ - pos_; }
    std::size_t position() const { return pos_; }
    void read(void* out, std::size_t n);
    std::uint8_t u8();
    std::uint16_t u16();
    std::uint32_t u32();

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

void put_u8(std::vector<std::uint8_t>& out, std::uint8_t v);
void put_u16(std::vector<std::uint8_t>& out, std::uint16_t v);
void put_u32(std::vector<std::uint8_t>& out, std::uint32_t v);

// Counted text: the length form, then the bytes.
void put_text(std::vector<std::uint8_t>& out, const std::string& bytes);
// Reads a counted text's bytes; a length beyond the remaining bytes is an
// end of file, the wide-text marker a text fault.
std::string get_text(ByteReader& in);

void put_count(std::vector<std::uint8_t>& out, std::uint32_t count);
// Reads a count and checks that count elements of at least min_element_bytes
// each fit in what remains (EndOfFile otherwise).
std::uint32_t get_count(ByteReader& in, std::size_t min_element_bytes);

// Tags of the object stream.
void put_null(std::vector<std::uint8_t>& out);
void put_new_class(std::vector<std::uint8_t>& out, std::uint16_t schema, const std::string& name);
void put_class_ref(std::vector<std::uint8_t>& out, std::uint32_t index);
void put_object_ref(std::vector<std::uint8_t>& out, std::uint32_t index);

// What an object tag announced.
struct Tag {
    enum Kind { Null, NewClass, ClassRef, ObjectRef } kind;
    std::uint32_t index = 0;    // ClassRef, ObjectRef
    std::uint16_t schema = 0;   // NewClass
    std::string name;           // NewClass
};
Tag get_tag(ByteReader& in);

}  // namespace archive_format
