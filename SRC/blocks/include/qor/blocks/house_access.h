// Access helpers shared by the house-description blocks: element access by
// width and 0-based element number, and typed views of member runs that
// other routines address under a second array name.
#pragma once
#include <cstddef>
#include "rt/farray.h"
#include "rt/types.h"

namespace qor::house_blocks {

// An n-byte element k of a block is the element of that width whose 0-based
// index within the block is k, i.e. the bytes n*k .. n*k+n-1.  Routines that
// name a field only by such a number use these accessors; the struct base
// adds no storage.
template <class B>
struct ElementAccess {
    rt::real4& el_r4(long k) { return at<rt::real4>(k); }
    rt::int32& el_i4(long k) { return at<rt::int32>(k); }
    rt::int16& el_i2(long k) { return at<rt::int16>(k); }

private:
    template <class T>
    T& at(long k) {
        constexpr long count = long(sizeof(B) / sizeof(T));
#ifdef RUVOVAR_BOUNDS_CHECK
        if (k < 0 || k >= count) rt::array_bounds_failure(0, k, count - 1);
#else
        (void)count;
#endif
        char* base = reinterpret_cast<char*>(static_cast<B*>(this));
        return *reinterpret_cast<T*>(base + sizeof(T) * std::size_t(k));
    }
};

// The run of members starting at `first`, seen as the array type V (the
// same storage, never a copy).
template <class V, class T>
inline V& view_as(T& first) {
    return *reinterpret_cast<V*>(&first);
}

}  // namespace qor::house_blocks
