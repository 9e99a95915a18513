// Stand-ins for the walkout geometry until it is built: every walkout
// passes and has no areas.
#include "qor/house/walkout.h"

namespace qor {
void TESTWALKOUT(const rt::int32&, rt::real4&, rt::real4&, rt::real4&, rt::real4&, rt::real4&, rt::real4&,
                 rt::real4&, rt::real4&, rt::real4&, rt::real4&, rt::int32& status) {
    status = 0;
}
void WALKAREA(const rt::int32&, rt::real4&, rt::real4&, rt::real4&, rt::real4&, rt::real4&, rt::real4&,
              rt::real4&, rt::real4&, rt::real4&, rt::real4&, rt::FArray<rt::real4, 5>& areas, rt::int32& status) {
    for (int k = 1; k <= 5; ++k) areas(k) = 0;
    status = 0;
}
}  // namespace qor
