// Metered energy kept with the house (METER01 numbers, METER02 names).
#pragma once
#include <cstddef>
#include "rt/farray.h"
#include "rt/ftext.h"
#include "rt/types.h"

namespace qor {
#pragma pack(push, 1)

// Order of the three arrays as the exchanges list them.
struct METER01_t {
    // Per stored meter m: (m,1) number of readings, (m,2) fuel code,
    // (m,3) meter unit code, (m,4) a further value, (m,5) reading kind.
    rt::FArray<rt::int32, 5, 5> MSPECS;
    rt::FArray<rt::int32, 5, 128> MDATE;  // day numbers of the readings (meter, reading)
    rt::FArray<rt::real4, 5, 128> MDATA;  // reading values
};

struct METER02_t {
    rt::FArray<rt::FText<30>, 8> MNAMES;  // meter names (1..5 used)
};

static_assert(offsetof(METER02_t, MNAMES) == 0);

#pragma pack(pop)

extern METER01_t METER01;
extern METER02_t METER02;
}  // namespace qor
