/*
 * Resets the shared blocks, the house's first, then the services'.
 */
#include "rt/std_common.h"

#include "qor/blocks.h"

namespace qor {
void reset_house_blocks();
void reset_services_blocks();

void reset_all_blocks() {
    reset_house_blocks();
    reset_services_blocks();
}
}  // namespace qor
