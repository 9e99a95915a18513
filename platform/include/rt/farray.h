// 1-based, column-major ("first index varies fastest") arrays of fixed
// shape with contiguous storage, so a block that embeds them has exactly the
// byte layout of its element list; and arrays of the same shape and size
// stored grouped by their first index (FArrayByFirst).  Indexing is checked
// when RUVOVAR_BOUNDS_CHECK is defined (debug and sanitizer builds).
#pragma once
#include <array>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <type_traits>

namespace rt {

[[noreturn]] inline void array_bounds_failure(int dim, long index, long extent) {
    std::fprintf(stderr, "array index out of bounds: dimension %d index %ld (1..%ld)\n", dim, index,
                 extent);
    std::abort();
}

template <class T, int... Dims>
struct FArray {
    static_assert(sizeof...(Dims) >= 1 && sizeof...(Dims) <= 4, "1 to 4 dimensions");
    static_assert(((Dims > 0) && ...), "extents must be positive");
    static constexpr int rank = sizeof...(Dims);
    static constexpr std::size_t count = (std::size_t(Dims) * ...);
    static constexpr std::array<int, rank> extents{Dims...};
    // The same as a plain array, which indexing reads: code compiled
    // without optimisation (the sanitizer build's windows and tests, whose
    // copy of offset_of the linker may keep for all callers) would call two
    // functions for every extent read, in the core's innermost loops.
    static constexpr int extent_of[rank] = {Dims...};
    using value_type = T;

    T v[count];

    // Zero-based position of element (i, j, ...) with 1-based indices.
    template <class... I>
    static constexpr std::size_t offset_of(I... idx) {
        static_assert(sizeof...(I) == rank, "wrong number of indices");
        const long ix[] = {long(idx)...};
        std::size_t off = 0, stride = 1;
        for (int d = 0; d < rank; ++d) {
#ifdef RUVOVAR_BOUNDS_CHECK
            if (ix[d] < 1 || ix[d] > extent_of[d]) array_bounds_failure(d + 1, ix[d], extent_of[d]);
#endif
            off += std::size_t(ix[d] - 1) * stride;
            stride *= std::size_t(extent_of[d]);
        }
        return off;
    }
    // True when every index lies in its extent (for callers that validate
    // indices taken from files or user input before using them).
    template <class... I>
    static constexpr bool in_bounds(I... idx) {
        const long ix[] = {long(idx)...};
        for (int d = 0; d < rank; ++d)
            if (ix[d] < 1 || ix[d] > extent_of[d]) return false;
        return true;
    }

    template <class... I>
    constexpr T& operator()(I... idx) { return v[offset_of(idx...)]; }
    template <class... I>
    constexpr const T& operator()(I... idx) const { return v[offset_of(idx...)]; }

    // Linear (column-major) 1-based access over the whole array, as an
    // array argument passed to a routine that treats it as a vector.
    constexpr T& at1(std::size_t k) {
#ifdef RUVOVAR_BOUNDS_CHECK
        if (k < 1 || k > count) array_bounds_failure(0, long(k), long(count));
#endif
        return v[k - 1];
    }
    constexpr const T& at1(std::size_t k) const {
#ifdef RUVOVAR_BOUNDS_CHECK
        if (k < 1 || k > count) array_bounds_failure(0, long(k), long(count));
#endif
        return v[k - 1];
    }

    T* data() { return v; }
    const T* data() const { return v; }
    static constexpr std::size_t size() { return count; }
    T* begin() { return v; }
    T* end() { return v + count; }
    const T* begin() const { return v; }
    const T* end() const { return v + count; }
    void fill(const T& x) {
        for (auto& e : v) e = x;
    }
};

// A 1-based array of fixed shape whose first index varies slowest: the
// elements of one value of the first index lie together, the other indices
// column-major within them.  Same size and indexing as FArray of the same
// shape; only the order in memory differs.  For arrays read and written one
// value of the first index at a time (a room's entries), whose other values
// then stay untouched pages.  The storage is the column-major array with
// the first index moved last; linear access over the whole array (at1) is
// not offered, its order being no longer that of FArray.
template <class T, int First, int... Rest>
struct FArrayByFirst {
    using Storage = FArray<T, Rest..., First>;
    static constexpr int rank = Storage::rank;
    static constexpr std::size_t group = (std::size_t(Rest) * ...);
    static constexpr std::size_t count = Storage::count;
    static constexpr std::array<int, rank> extents{First, Rest...};
    using value_type = T;

    Storage a;

    template <class I0, class... I>
    static constexpr std::size_t offset_of(I0 i, I... rest) { return Storage::offset_of(rest..., i); }
    template <class I0, class... I>
    static constexpr bool in_bounds(I0 i, I... rest) { return Storage::in_bounds(rest..., i); }

    template <class I0, class... I>
    constexpr T& operator()(I0 i, I... rest) { return a(rest..., i); }
    template <class I0, class... I>
    constexpr const T& operator()(I0 i, I... rest) const { return a(rest..., i); }

    // The `group` elements of first index i (1-based), from element (i, 1, ...).
    T* group_data(int i) { return &a((void(Rest), 1)..., i); }
    const T* group_data(int i) const { return &a((void(Rest), 1)..., i); }

    T* data() { return a.data(); }
    const T* data() const { return a.data(); }
    static constexpr std::size_t size() { return count; }
    T* begin() { return a.begin(); }
    T* end() { return a.end(); }
    const T* begin() const { return a.begin(); }
    const T* end() const { return a.end(); }
    void fill(const T& x) { a.fill(x); }
};

}  // namespace rt
