// Access helpers shared by the blocks: access by element width and 0-based
// element number (element k of width n is the bytes n*k .. n*k+n-1, as the
// data exchanged with the main program numbers them), and array views over
// runs of adjacent members that other routines name as one array.
#pragma once
#include <cstddef>
#include <cstring>
#include <type_traits>
#include "rt/farray.h"
#include "rt/fill.h"
#include "rt/types.h"

namespace qor::blockview {

// Element n of width sizeof(T) of block blk.
template <class T, class B>
inline T& elem(B& blk, long n) {
    constexpr long count = long(sizeof(B) / sizeof(T));
#ifdef RUVOVAR_BOUNDS_CHECK
    if (n < 0 || n >= count) rt::array_bounds_failure(0, n, count - 1);
#else
    (void)count;
#endif
    return *reinterpret_cast<T*>(reinterpret_cast<char*>(&blk) + sizeof(T) * std::size_t(n));
}
template <class T, class B>
inline T& elem4(B& blk, long n) {
    static_assert(sizeof(T) == 4, "4-byte elements only");
    return elem<T>(blk, n);
}

// Element accessors for a block B deriving from ElementAccess<B> (the empty
// base adds no storage).
template <class B>
struct ElementAccess {
    rt::real4& el_r4(long k) { return elem<rt::real4>(self(), k); }
    rt::int32& el_i4(long k) { return elem<rt::int32>(self(), k); }
    rt::int16& el_i2(long k) { return elem<rt::int16>(self(), k); }

private:
    B& self() { return *static_cast<B*>(this); }
};

// The run of members starting at `first`, seen as array type A (the same
// storage, never a copy).
template <class A, class M>
inline A& as_array(M& first) {
    return *reinterpret_cast<A*>(&first);
}

// A block reset: numeric blocks hold no texts and text blocks nothing but
// texts, so a block is cleared by filling all its bytes with zeros or with
// blanks.  Pages of a block that already hold the filling and were never
// written are left as they are (rt::fill_bytes): a new process's blocks are
// clear without taking memory.
template <class B>
inline void zero_block(B& b) {
    static_assert(std::is_trivially_copyable_v<B>);
    rt::fill_bytes(static_cast<void*>(&b), sizeof(B), 0);
}
template <class B>
inline void blank_block(B& b) {
    static_assert(std::is_trivially_copyable_v<B>);
    rt::fill_bytes(static_cast<void*>(&b), sizeof(B), ' ');
}

}  // namespace qor::blockview
