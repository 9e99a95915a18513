// The bytes of a common block as the tests of the blocks read them.
#pragma once
#include <cstddef>

namespace block_test {

// Whether every byte of `block` from `from` up to `to` is `value`.
template <class B>
bool all_bytes(const B& block, unsigned char value, std::size_t from = 0, std::size_t to = sizeof(B)) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(&block);
    for (std::size_t i = from; i < to; ++i)
        if (p[i] != value) return false;
    return true;
}

}  // namespace block_test
