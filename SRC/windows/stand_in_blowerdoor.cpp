// Stand-in for the as-operated blower-door adjustment until the infiltration
// model is built: it reports that the model accepts the inputs (status 0)
// and changes nothing.
#include "qor/windows.h"

namespace qor {
void ADJUST_AS_OP_BLOWERDOOR(rt::int32& status) { status = 0; }
}  // namespace qor
