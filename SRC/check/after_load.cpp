// Checks that run after a house data file is loaded: the air-leakage test
// values of an upgrade case.
#include "rt/std_common.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "house_check_internal.h"
#include "qor/blocks.h"
#include "qor/check/house_check.h"
#include "qor/services.h"

namespace qor {

void CHECK_AS_OP() {
    QEM001_t& q = QEM001;
    const bool metric = q.QEMOPT(6) <= 1;
    if (!(q.QEMOPT(65) == 2 && q.QEMOPT(66) > 0)) return;
    hsechk::trace("('CHECK_AS_OP',3(1PG14.6))", {q.QEMREL(5), q.QEMREL(4), q.QEMREL(243)});
    if (q.QEMREL(243) >= 0.01f && q.QEMREL(243) <= 0.99f) return;
    rt::real4 v = q.QEMREL(4);
    if (!metric) v /= 35.314671f;
    if (v < 1.0f) v = 10.0f;
    rt::real4 a = q.QEMREL(5);
    rt::real4 l = q.QEMREL(6);
    if (!metric) l /= 0.155f;
    hsechk::trace("(' ChkAsOp Air50p, LeakAR',2(1PG14.6))", {a, l});
    rt::real4 p = 10.0f, k = 1.1155f;
    if (q.QEMOPT(28) == 2) {
        p = 4.0f;
        k = 1.76376f;
    }
    a = std::max(a, 0.01f);
    l = std::max(l, 0.01f);
    const rt::real4 n = std::log(a * v * k / l) / std::log(50.0f / p);
    CALDAT.FLOEXN = n;
    CALDAT.FLOCOF = l / (12699.1f * std::pow(p, n - 0.5f));
    hsechk::trace("('CHECK_AS_OP fix',2(1PG14.6))", {CALDAT.FLOEXN, CALDAT.FLOCOF});
    if (n > 1.0f || n < 0.5f) CALDAT.FLOEXN = 0.68f;
    q.QEMREL(243) = CALDAT.FLOEXN;
    LIBREC1.QEMRELA(1, 243) = CALDAT.FLOEXN;
    LIBREC1.QEMRELA(2, 243) = CALDAT.FLOEXN;
    LIBREC1.QEMOPTA(2, 152) = 1;
}

// The overall height of a quick-entry house is checked by the house reader
// itself, through the quick-entry steps.
void after_house_load_checks() { CHECK_AS_OP(); }

}  // namespace qor
