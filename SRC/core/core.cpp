#include "qor/core.h"

#include "qor/calc/control.h"

namespace qor {

void install_core_steps() {
    // Each area installs its own steps, one call per area.
    install_calc_steps();
}

}  // namespace qor
