// Bytes of a stored file written by hand, little-endian, independent of the
// archive that the tests check: the expected form of a file.
#pragma once
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

namespace testbytes {

using Bytes = std::vector<std::uint8_t>;

struct B {
    Bytes b;
    B& u8(unsigned v) {
        b.push_back(static_cast<std::uint8_t>(v));
        return *this;
    }
    B& i16(int v) { return u8(static_cast<unsigned>(v) & 0xFF).u8((static_cast<unsigned>(v) >> 8) & 0xFF); }
    B& i32(std::int64_t v) {
        const auto u = static_cast<std::uint32_t>(v);
        return i16(static_cast<int>(u & 0xFFFF)).i16(static_cast<int>(u >> 16));
    }
    B& f32(float f) { return i32(std::bit_cast<std::uint32_t>(f)); }
    B& f64(double d) {
        const auto u = std::bit_cast<std::uint64_t>(d);
        return i32(static_cast<std::int64_t>(u & 0xFFFFFFFFu)).i32(static_cast<std::int64_t>(u >> 32));
    }
    // A short text (1-byte length), its bytes as given (the file's code page).
    B& text(const std::string& s) {
        u8(static_cast<unsigned>(s.size()));
        b.insert(b.end(), s.begin(), s.end());
        return *this;
    }
    // The tag of a class stored for the first time: FF FF, schema, name.
    B& newClass(int schema, const std::string& name) {
        i16(0xFFFF).i16(schema).i16(static_cast<int>(name.size()));
        b.insert(b.end(), name.begin(), name.end());
        return *this;
    }
    B& add(const Bytes& more) {
        b.insert(b.end(), more.begin(), more.end());
        return *this;
    }
};

}  // namespace testbytes
