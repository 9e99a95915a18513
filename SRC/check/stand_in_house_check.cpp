// Stand-in for the house check driver until it is built: it runs the
// envelope checks and passes the house when they pass.
#include "qor/check.h"

namespace qor {
void HSECHK(const rt::int32&, rt::int32& units_status) {
    rt::int32 units = units_status < 1 ? 1 : units_status > 3 ? 3 : units_status;
    rt::int32 st = 0;
    FNDCHK(1, units, st);
    if (st == 0) ABVCHK(0, st);
    if (st == 0) FNDCHK(2, units, st);
    units_status = st;
}
}  // namespace qor
