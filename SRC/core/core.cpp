#include "qor/core.h"
#include "qor/quickentry.h"

namespace qor {

void install_core_steps() {
    // Each area installs its own steps, one call per area.
    install_quick_entry_steps();
}

}  // namespace qor
