// An item of the house data file's records filled at random: its bytes,
// or for a real a random value a house can have (a file holding any other
// real is refused when read).
#pragma once
#include <cstring>
#include <random>

#include "records.h"

namespace testfill {

inline void random_item(const qor::hdf::Item& i, std::mt19937& rng) {
    char* p = static_cast<char*>(i.p);
    if (i.real == 0) {
        for (std::size_t k = 0; k < i.n; ++k) p[k] = char(rng() & 0xff);
        return;
    }
    for (std::size_t k = 0; k + i.real <= i.n; k += i.real) {
        const float v = float(rng() % 100000) / 128.0f;
        const double w = v;
        std::memcpy(p + k, i.real == 4 ? static_cast<const void*>(&v) : &w, i.real);
    }
}

}  // namespace testfill
