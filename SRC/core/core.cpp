#include "qor/core.h"

#include "qor/calc/balance.h"
#include "qor/calc/control.h"
#include "qor/check/garage.h"
#include "qor/check/house_check.h"
#include "qor/econ.h"
#include "qor/hvac.h"
#include "qor/quickentry.h"

namespace qor {
namespace {

// The quick-entry model runs the calculation and loads fuel-cost files of
// the areas below it.
void quick_entry_calculation(const rt::int32& mode) {
    rt::int32 m = mode;
    CALRPT(m);
}
rt::int32 quick_entry_fuel_loader(rt::TextRef name, const rt::int32& flag) {
    rt::int32 status = 0;
    FUELLD(name, flag, status);
    return status;
}

}  // namespace

void install_core_steps() {
    // Each area installs its own steps, one call per area.
    install_check_steps();
    install_econ_steps();
    install_quick_entry_steps();
    set_quick_entry_calculation(&quick_entry_calculation);
    set_quick_entry_fuel_loader(&quick_entry_fuel_loader);
    install_calc_steps();
    install_hvac_steps();
    // The garage-mode balance and the attached-garage step of the run.
    set_garage_zone_balance(&ANNCAL2);
    set_garage_check(&GARAGEMAN);
}

}  // namespace qor
