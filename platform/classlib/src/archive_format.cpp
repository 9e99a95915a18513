#include "rt/std_common.h"

#include "classlib/archive_format.h"

#include <cstring>

#include "docview/resources.h"

namespace archive_format {

std::string message(unsigned id, const char* english, const std::vector<std::string>& values) {
    return dv::fill_values(dv::load_string_or(id, english), values);
}

void ByteReader::read(void* out, std::size_t n) {
    if (n > remaining())
        throw ReadError{ReadFault::EndOfFile, message(41180, "the file ends inside a value (%1 bytes wanted at offset %2, %3 left)",
                                                          {std::to_string(n), std::to_string(pos_),
                                                           std::to_string(remaining())})};
    if (n) std::memcpy(out, data_ + pos_, n);
    pos_ += n;
}

std::uint8_t ByteReader::u8() {
    std::uint8_t b;
    read(&b, 1);
    return b;
}

std::uint16_t ByteReader::u16() {
    std::uint8_t b[2];
    read(b, 2);
    return static_cast<std::uint16_t>(b[0] | (b[1] << 8));
}

std::uint32_t ByteReader::u32() {
    std::uint8_t b[4];
    read(b, 4);
    return static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
           (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
}

void put_u8(std::vector<std::uint8_t>& out, std::uint8_t v) { out.push_back(v); }

void put_u16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void put_u32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF));
}

void put_text(std::vector<std::uint8_t>& out, const std::string& bytes) {
    const std::size_t n = bytes.size();
    if (n < 0xFF) {
        put_u8(out, static_cast<std::uint8_t>(n));
    } else if (n < kWideTextMarker) {
        put_u8(out, 0xFF);
        put_u16(out, static_cast<std::uint16_t>(n));
    } else {
        put_u8(out, 0xFF);
        put_u16(out, 0xFFFF);
        put_u32(out, static_cast<std::uint32_t>(n));
    }
    out.insert(out.end(), bytes.begin(), bytes.end());
}

std::string get_text(ByteReader& in) {
    std::uint32_t n = in.u8();
    if (n == 0xFF) {
        n = in.u16();
        if (n == kWideTextMarker)
            throw ReadError{ReadFault::BadText, message(41181, "a wide-character text is stored where a single-byte text is expected")};
        if (n == 0xFFFF) n = in.u32();
    }
    if (n > in.remaining())
        throw ReadError{ReadFault::EndOfFile, message(41182, "a text of %1 bytes is longer than the %2 bytes left in the file",
                                                          {std::to_string(n), std::to_string(in.remaining())})};
    std::string s(n, '\0');
    in.read(s.data(), n);
    return s;
}

void put_count(std::vector<std::uint8_t>& out, std::uint32_t count) {
    if (count < 0xFFFF) {
        put_u16(out, static_cast<std::uint16_t>(count));
    } else {
        put_u16(out, 0xFFFF);
        put_u32(out, count);
    }
}

std::uint32_t get_count(ByteReader& in, std::size_t min_element_bytes) {
    std::uint32_t n = in.u16();
    if (n == 0xFFFF) n = in.u32();
    if (min_element_bytes && n > in.remaining() / min_element_bytes)
        throw ReadError{ReadFault::EndOfFile, message(41183, "a count of %1 elements cannot fit in the %2 bytes left in the file",
                                                          {std::to_string(n), std::to_string(in.remaining())})};
    return n;
}

void put_null(std::vector<std::uint8_t>& out) { put_u16(out, kNullTag); }

void put_new_class(std::vector<std::uint8_t>& out, std::uint16_t schema, const std::string& name) {
    put_u16(out, kNewClassTag);
    put_u16(out, schema);
    put_u16(out, static_cast<std::uint16_t>(name.size()));
    out.insert(out.end(), name.begin(), name.end());
}

void put_class_ref(std::vector<std::uint8_t>& out, std::uint32_t index) {
    if (index < kBigObjectTag) {
        put_u16(out, static_cast<std::uint16_t>(kClassTag | index));
    } else {
        put_u16(out, kBigObjectTag);
        put_u32(out, kBigClassTag | index);
    }
}

void put_object_ref(std::vector<std::uint8_t>& out, std::uint32_t index) {
    if (index < kBigObjectTag) {
        put_u16(out, static_cast<std::uint16_t>(index));
    } else {
        put_u16(out, kBigObjectTag);
        put_u32(out, index);
    }
}

Tag get_tag(ByteReader& in) {
    const std::uint16_t w = in.u16();
    Tag t;
    if (w == kNewClassTag) {
        t.kind = Tag::NewClass;
        t.schema = in.u16();
        const std::uint16_t len = in.u16();
        if (len == 0 || len > kMaxClassName)
            throw ReadError{ReadFault::BadIndex, message(41184, "a class name of %1 characters", {std::to_string(len)})};
        t.name.resize(len);
        in.read(t.name.data(), len);
        return t;
    }
    std::uint32_t tag;
    if (w == kBigObjectTag)
        tag = in.u32();
    else
        tag = (static_cast<std::uint32_t>(w & kClassTag) << 16) | (w & ~kClassTag & 0xFFFFu);
    if (tag & kBigClassTag) {
        t.kind = Tag::ClassRef;
        t.index = tag & ~kBigClassTag;
    } else {
        t.kind = tag == 0 ? Tag::Null : Tag::ObjectRef;
        t.index = tag;
    }
    return t;
}

}  // namespace archive_format
