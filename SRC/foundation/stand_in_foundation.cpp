// Stand-ins for the foundation model until it is built: no coefficients,
// no areas, no crawl-space totals.
#include <algorithm>

#include "qor/blocks/all.h"
#include "qor/foundation.h"

namespace qor {
void BASESIMP(rt::int32&, rt::int32&, rt::real4&, rt::real4&, rt::real4&, rt::real4&, rt::real4&, rt::real4&,
              rt::real4&, rt::real4&) {}
void BASEMENT_AREAS(rt::int32&, rt::int32&) {}
void CRAWLHL(const rt::int32&, rt::real4&) {}
}  // namespace qor

// Stand-ins for the slab and basement models until they are built.
// SLAB_ON_GRADE: the slab loses heat steadily to the month's ground
// temperature through its effective resistance, Q(m,8) = ARNET(8) /
// RVALUE(8) x (TIN - SOILT(m)), with its annual total in QCOMP(8).
// BASEMENTHL: the basement is held at its set point; its walls above grade
// (component 10) lose to the outdoor air and its other parts (11 to 17) to
// the ground, all of it handed to the main zone's load (exchange(7)); its
// air leakage and ventilation are taken bin by bin as for a house without a
// basement; it needs no heat of its own and adds no gains.
namespace qor {
void SLAB_ON_GRADE() {
    CALDAT.QCOMP(8) = 0.0f;
    if (CALDAT.ARNET(8) <= 0.00001f) return;
    const rt::real4 u = CALDAT.ARNET(8) / std::max(CALDAT.RVALUE(8), 0.1f);
    for (int m = 1; m <= 12; ++m) {
        CALDAT.Q(m, 8) = u * (RAWDAT.TIN() - HEATPM.SOILT(m));
        CALDAT.QCOMP(8) += CALDAT.Q(m, 8) * CONDAT.D(m);
    }
}

void BASEMENTHL(const rt::int32& month, const rt::int32&, rt::int32& out, const rt::int32&,
                rt::FArray<rt::real4, 32>& x, rt::FArray<rt::real4, 35>&, rt::FArray<rt::real4, 40>&) {
    out = 0;
    const int m = std::clamp<int>(month, 1, 12);
    const rt::real4 tb = RAWDAT.TBSM();
    rt::real4 loss = 0.0f;
    for (int k = 10; k <= 17; ++k) {
        CALDAT.Q(m, k) = 0.0f;
        if (CALDAT.ARNET(k) <= 0.00001f) continue;
        const rt::real4 u = CALDAT.ARNET(k) / std::max(CALDAT.RVALUE(k), 0.1f);
        CALDAT.Q(m, k) = u * (tb - (k == 10 ? PARM.TEMP(m) : HEATPM.SOILT(m)));
        loss += CALDAT.Q(m, k);
    }
    x(9) = CALDAT.ARNET(10) > 0.00001f ? CALDAT.ARNET(10) / std::max(CALDAT.RVALUE(10), 0.1f) : 0.0f;
    x(6) = 0.0f;
    x(7) = loss;
    x(11) = 0.0f;
    x(15) = 1.0f;
    x(18) = 0.0f;
    const rt::real4 volcap = CALDAT.VolHse * CONDAT.AIRCAP;
    rt::real4 ach = 0.0f, tin = 0.0f, q10 = 0.0f, q13 = 0.0f;
    for (int i = 1; i <= AUDECM.NBINS; ++i) {
        const rt::real4 w = AUDECM.BINHRS(i);
        PARM.HLAIR(i) = 0.0f;
        if (w <= 0.001f) continue;
        const rt::real4 dt = PARM.TINDR(i) - PARM.TOD(i);
        ach += PARM.TOTACH(i) * w;
        tin += PARM.TINDR(i) * w;
        q10 += PARM.TOTACH(i) * w * dt * volcap;
        PARM.HLAIR(i) = PARM.SCTCH4(i) * dt * volcap + (RAWDAT.VNTTYP != 1 ? PARM.HLCVS(i) : 0.0f);
        q13 += PARM.HLAIR(i) * w;
    }
    CALDAT.AACHR(2, m) = ach;
    PARM.SCTCH5(25) = tin;
    x(10) = q10;
    x(13) = q13;
    PARM.SCTCH5(32) = PARM.SCTCH5(33) = PARM.SCTCH5(34) = 0.0f;
    CALDAT.ABHTR(2, m) = 0.0f;
}
}  // namespace qor
