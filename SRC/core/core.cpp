#include "qor/core.h"

#include "qor/calc/control.h"
#include "qor/check/house_check.h"
#include "qor/report/page1.h"

namespace qor {

void install_core_steps() {
    // Each area installs its own steps, one call per area.
    install_check_steps();
    install_calc_steps();
    install_report_steps();
}

}  // namespace qor
