/*
 * Small helpers shared by the economics code: they build numbered messages, write formatted lines
 * to the report unit DEVICE.LO, and put fuel entries and kept state back to their starting values.
 */
#include "rt/std_common.h"

#include <string>

#include "internal.h"
#include "qor/blocks/all.h"
#include "qor/econ.h"
#include "qor/services.h"
#include "rt/units.h"

namespace qor::econ {

bool diag() { return DEVICE.LSWTCH(10) != 0; }

std::string trim_right(std::string_view s) { return std::string(s.substr(0, std::size_t(rt::len_trim(s)))); }

std::string numbered(rt::int32 n, std::initializer_list<rt::OutItem> items) {
    return fill_numbered(n, items);
}

void put(rt::int32 n, std::initializer_list<rt::OutItem> items) {
    // GETSTR must run first, as reqstr() then supplies the numbered text used as the format.
    GETSTR(n);
    const std::string fmt = reqstr();
    rt::unit_write(DEVICE.LO, fmt, items);
}

void put_fmt(std::string_view fmt, std::initializer_list<rt::OutItem> items) { rt::unit_write(DEVICE.LO, fmt, items); }

void to_reqstr(std::string_view text) { REPTCHC.REQSTR = text; }

void clear_fuel_entry(int i) {
    FUELC02.FUELNAM(i).blank();
    FUELC02.FUELDOC(i).blank();
    // The unit restarts at 1, not 0 like the type and data.
    FUELC01.FUELUNT(i) = 1;
    FUELC01.FUELTYP(i) = 0;
    for (int j = 1; j <= 10; ++j) FUELC01.FUELDAT(i, j) = 0;
}

}  // namespace qor::econ

namespace qor {
void reset_econ() {
    econ::reset_fuel_state();
    econ::reset_standard_state();
    econ::reset_kept_fuel_library();
    // The installed step goes too, so it must be set again before further use.
    set_default_fuel_rates(nullptr);
}
}  // namespace qor
