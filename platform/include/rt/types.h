// Scalar types of the core's data blocks: fixed sizes so that block layouts
// are byte-exact on every platform.
#pragma once
#include <cstdint>

namespace rt {
using int16 = std::int16_t;
using int32 = std::int32_t;
using real4 = float;
using real8 = double;
// A 4-byte logical: zero is false, anything else true.
using log4 = std::int32_t;
static_assert(sizeof(real4) == 4 && sizeof(real8) == 8, "IEEE float sizes required");
}  // namespace rt
