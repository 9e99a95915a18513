// The calculation's export steps.
#include "rt/std_common.h"

#include "qor/calc.h"
#include "qor/export.h"

namespace qor {

void install_export_steps() {
    set_user_export(&EXPORT_USER_CSV);
    set_batch_export(&EXPORTEE);
}

}  // namespace qor
