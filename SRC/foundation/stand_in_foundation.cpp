// Stand-ins for the foundation model until it is built: no coefficients,
// no areas, no crawl-space totals.
#include "qor/foundation.h"

namespace qor {
void BASESIMP(rt::int32&, rt::int32&, rt::real4&, rt::real4&, rt::real4&, rt::real4&, rt::real4&, rt::real4&,
              rt::real4&, rt::real4&) {}
void BASEMENT_AREAS(rt::int32&, rt::int32&) {}
void CRAWLHL(const rt::int32&, rt::real4&) {}
}  // namespace qor
