// Stand-in for the monthly balance until it is built: it only sums the
// (empty) results.
#include "qor/calc.h"

namespace qor {
void ANNCAL() {
    CALZER();
    ANNSUM();
}
}  // namespace qor
