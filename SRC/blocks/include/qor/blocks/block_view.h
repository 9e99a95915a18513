// Small helpers of the run-control, text, constant and service blocks:
// access by 4-byte element number, and array views over adjacent members.
#pragma once
#include <cstddef>
#include "rt/farray.h"
#include "rt/types.h"

namespace qor::blockview {

// The 4-byte element n of a block, at byte 4n (element numbers count from
// 0, as the data exchanged with the main program numbers them).
template <class T, class B>
inline T& elem4(B& blk, long n) {
    static_assert(sizeof(T) == 4, "4-byte elements only");
#ifdef RUVOVAR_BOUNDS_CHECK
    if (n < 0 || std::size_t(n) * 4 + 4 > sizeof(B))
        rt::array_bounds_failure(0, n, long(sizeof(B) / 4) - 1);
#endif
    return *reinterpret_cast<T*>(reinterpret_cast<char*>(&blk) + 4 * std::size_t(n));
}

// A second name for storage that starts at `first`, seen as array type A
// (used where other code names a run of adjacent members as one array).
template <class A, class M>
inline A& as_array(M& first) {
    return *reinterpret_cast<A*>(&first);
}

}  // namespace qor::blockview
