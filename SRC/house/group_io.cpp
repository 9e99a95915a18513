// The foundation and room record groups of the house data file, and the
// exposed perimeters of foundations from their attachment partners.
#include "rt/std_common.h"

#include <cmath>

#include "qor/blocks.h"
#include "qor/house.h"
#include "records.h"

namespace qor {

void FOUNDATION_IO(const rt::int32& direction, const rt::int32& unit, rt::int32& errloc, rt::int32& status) {
    status = 0;
    if (direction == 1) {
        hdf::StreamIn d{unit};
        status = hdf::foundation_records(d, errloc);
    } else {
        hdf::StreamOut d{unit};
        status = hdf::foundation_records(d, errloc);
    }
}

void ROOMDATAIO(const rt::int32& direction, const rt::int32& unit, rt::int32& errloc, rt::int32& status) {
    status = 0;
    if (direction == 1) {
        hdf::StreamIn d{unit};
        status = hdf::room_records(d, errloc);
    } else if (direction == 2) {
        hdf::StreamOut d{unit};
        status = hdf::room_records(d, errloc);
    }
}

void SET_EXPOSED() {
    auto& B = BSMT96;
    // Perimeters of foundations entered by their two plan dimensions.
    for (int i = 1; i <= 6; ++i) {
        const rt::int32 t = B.IFNDATN(i, 1);
        if (t < 2) continue;
        if (B.IFNDATN(i, 12) != 2) B.IFNDATN(i, 12) = 1;
        if (t < 7 && B.IFNDATN(i, 12) == 1) B.RFNDATN(i, 3) = 2.0f * (B.RFNDATN(i, 4) + B.RFNDATN(i, 18));
    }
    // Exposed perimeters: the perimeter less the lengths shared with the
    // partner and with every other foundation that names this one.
    for (int i = 1; i <= 6; ++i) {
        const rt::int32 t = B.IFNDATN(i, 1);
        if (t < 2) continue;
        const rt::real4 p = B.RFNDATN(i, 3);
        rt::real4 a = 0;
        const rt::int32 k = B.IFNDATN(i, 8);
        if (k >= 1) {
            a = B.RFNDATN(i, 8);
            for (int j = 1; j <= 6; ++j)
                if (B.IFNDATN(j, 1) >= 2 && j != i && j != k && B.IFNDATN(j, 8) == i) a += B.RFNDATN(j, 8);
        }
        if (t == 7) {
            B.ISPECEXPOSED(i) = 2;
            continue;
        }
        // Single precision at each step, as the stored value is defined.
        volatile rt::real4 diff = p - a;
        volatile rt::real4 hundred = 100.0f * diff;
        volatile rt::real4 shifted = hundred - 1.0f;
        B.ISPECEXPOSED(i) = 1;
        B.RSPECEXPOSED(i, 1) = 0.01f * std::trunc(rt::real4(shifted));
    }
}

}  // namespace qor
