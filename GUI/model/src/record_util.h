// Small helpers of the record sources.
#pragma once
#include <cstdint>

#include "classlib/archive.h"
#include "model/units.h"

namespace recordutil {
inline void conv(float& v, int quantity, int direction) {
    v = ConvertUnit(static_cast<std::int16_t>(quantity), static_cast<std::int16_t>(direction), v);
}
// Unit quantity codes (units.h).
constexpr int kRsi = 0, kMillimetres = 1, kLength = 3, kArea = 4, kVolume = 5, kSquareCm = 6, kWatts = 7,
              kKilowatts = 8, kMjPerDay = 9, kLitres = 11, kFlow = 12, kTemperature = 13, kPerDegree = 16,
              kQuantity17 = 17, kLiquidFlow = 18;

// One layout for both directions: stores or loads each value given, in
// order, so the two paths cannot drift apart.
struct Io {
    CArchive& ar;
    template <class T>
    Io& operator()(T& v) {
        if (ar.IsStoring())
            ar << v;
        else
            ar >> v;
        return *this;
    }
    template <class T, class... R>
    Io& operator()(T& v, R&... rest) {
        (*this)(v);
        return (*this)(rest...);
    }
    template <class T, std::size_t N>
    Io& operator()(T (&a)[N]) {
        for (auto& e : a) (*this)(e);
        return *this;
    }
};
}  // namespace recordutil
