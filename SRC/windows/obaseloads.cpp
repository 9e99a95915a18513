// The earlier estimate of the daily electrical base loads of a house from
// its number of occupants.
#include "rt/std_common.h"

#include <cmath>

#include "internal.h"
#include "qor/blocks.h"
#include "qor/services.h"
#include "qor/windows.h"

namespace qor {
using namespace windows_internal;

// Splits a daily total into load1, load2, load3 and dryer, which add up to total in every branch,
// also after the gas reductions.
void OBASELOADS(const rt::int32& occupants, const rt::int32& gas_cooking, const rt::int32& gas_dryer,
                rt::real4& total, rt::real4& load1, rt::real4& load2, rt::real4& load3,
                rt::real4& dryer, rt::real4& cooking_transfer, rt::real4& dryer_transfer) {
    const int n = occupants;
    // Half the loads in the application mode of the maker's programme.
    const rt::real4 s = RAWDAT.GENDES(87) == 4 ? 0.5f : 1.0f;
    const rt::real4 x = ((0.7442f * n + 1.6892f) * 5 + (1.5837f * n + 0.9801f) * 7) * 0.03279f;

    // Without occupants the whole 11 kWh goes to load2 and the gas settings have no effect.
    if (n < 1 && n != 4) {
        total = 11 * s;
        load1 = 0;
        load2 = 11 * s;
        load3 = 0;
        dryer = cooking_transfer = dryer_transfer = 0;
    } else {
        // Four occupants take fixed values; the formula below would give a total of about 23.3
        // instead of 24.
        if (n == 4) {
            total = 24;
            load1 = 3;
            load2 = 14;
            load3 = 3;
            dryer = 4;
        } else {
            total = n - 1 > 0.1f ? 11 + 8.5f * std::pow(rt::real4(n - 1), 0.333333f) : 11.0f;
            dryer = x + 1.556f;
            // What the dryer leaves is shared as 3, 14 and 3 twentieths. One occupant: total 11,
            // dryer 2.54, u 0.423, so the loads are 1.27, 5.92 and 1.27.
            const rt::real4 u = 0.05f * (total - dryer);
            load1 = 3 * u;
            load2 = 14 * u;
            load3 = load1;
        }
        total *= s;
        load1 *= s;
        load2 *= s;
        load3 *= s;
        dryer *= s;

        cooking_transfer = 0;
        if (gas_cooking >= 2) {
            cooking_transfer = 0.4838f * n * s;
            // A transfer larger than load2 is dropped, not capped, so load2 cannot turn negative.
            if (cooking_transfer > load2) cooking_transfer = 0;
            load2 -= cooking_transfer;
            total -= cooking_transfer;
        }
        dryer_transfer = 0;
        if (gas_dryer >= 2) {
            // Computed afresh from x, which does not yet contain s, hence the factor here. The
            // total is then rebuilt from the parts, with load2 already reduced for gas cooking and
            // load3 equal to load1.
            if (dryer > 0) dryer = (0.075f * x + 1.556f) * s;
            dryer_transfer = 0.925f * x * s;
            total = 2 * load1 + load2 + dryer;
        }
    }

    if (diagnostics_on()) {
        WINMSG(rt::fwrite("(' OBaseLoads: occupants',I4,' gas cooking',I4,' gas dryer',I4)",
                          {occupants, gas_cooking, gas_dryer}));
        WINMSG(rt::fwrite("(7F10.3)", {total, load1, load2, load3, dryer, cooking_transfer, dryer_transfer}));
    }
}

}  // namespace qor
