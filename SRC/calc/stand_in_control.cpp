// Stand-ins for the result reset and the annual summary until they are
// built.
#include "qor/calc/control.h"

namespace qor {
void CALZER() {}
void ANNSUM() {}
}  // namespace qor
