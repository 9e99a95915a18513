#include "qor/core.h"

#include "qor/econ.h"

namespace qor {

void install_core_steps() {
    // Each area installs its own steps, one call per area.
    install_econ_steps();
}

}  // namespace qor
