#include "qor/core.h"

namespace qor {

void install_core_steps() {
    // Each area installs its own steps, one call per area.
}

}  // namespace qor
