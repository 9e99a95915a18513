#include "qor/core.h"

#include "qor/check/house_check.h"

namespace qor {

void install_core_steps() {
    // Each area installs its own steps, one call per area.
    install_check_steps();
}

}  // namespace qor
