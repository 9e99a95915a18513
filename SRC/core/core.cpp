#include "qor/core.h"

#include "qor/calc/control.h"
#include "qor/check/house_check.h"
#include "qor/econ.h"
#include "qor/quickentry.h"

namespace qor {

void install_core_steps() {
    // Each area installs its own steps, one call per area.
    install_check_steps();
    install_econ_steps();
    install_quick_entry_steps();
    install_calc_steps();
}

}  // namespace qor
