// Checks that run after a house data file is loaded: the air-leakage test
// values of an upgrade case and the overall height of a quick-entry house.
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
    hsechk::trace(rt::fwrite("('CHECK_AS_OP',3(1PG14.6))", {q.QEMREL(5), q.QEMREL(4), q.QEMREL(243)}));
    if (q.QEMREL(243) >= 0.01f && q.QEMREL(243) <= 0.99f) return;
    rt::real4 v = q.QEMREL(4);
    if (!metric) v /= 35.314671f;
    if (v < 1.0f) v = 10.0f;
    rt::real4 a = q.QEMREL(5);
    rt::real4 l = q.QEMREL(6);
    if (!metric) l /= 0.155f;
    hsechk::trace(rt::fwrite("(' ChkAsOp Air50p, LeakAR',2(1PG14.6))", {a, l}));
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
    hsechk::trace(rt::fwrite("('CHECK_AS_OP fix',2(1PG14.6))", {CALDAT.FLOEXN, CALDAT.FLOCOF}));
    if (n > 1.0f || n < 0.5f) CALDAT.FLOEXN = 0.68f;
    q.QEMREL(243) = CALDAT.FLOEXN;
    LIBREC1.QEMRELA(1, 243) = CALDAT.FLOEXN;
    LIBREC1.QEMRELA(2, 243) = CALDAT.FLOEXN;
    LIBREC1.QEMOPTA(2, 152) = 1;
}

void CHECK_CEILING_HT(const rt::int32& mode, const rt::real4& stored, rt::real4& height, rt::int32& status) {
    static constexpr int kStoreys[8] = {1, 2, 2, 3, 3, 1, 1, 0};
    const QEM001_t& q = QEM001;
    status = 1;
    int code = q.QEMOPT(3);
    if (code < 1 || code > 7) code = 1;
    const int storeys = kStoreys[code - 1];
    const bool imperial = q.QEMOPT(6) > 1;
    const rt::real4 metres = imperial ? 1.0f / 0.3048f : 1.0f;  // metres to the house's unit
    const auto& r = q.QEMREL;
    rt::real4 h = r(180) + r(181) + r(182);
    const int f = q.QEMOPT(7);
    if (f <= 6) {
        h += r(130) * metres;
        if (f <= 2) {
            h += r(176);
        } else if (q.QEMOPT(82) == 2) {
            h += r(234);
        } else if (q.QEMOPT(81) == 1) {
            h += r(234) - std::min({r(235), r(236), r(237), r(238)});
        } else {
            h += r(234) - std::min(r(235), r(236));
        }
    } else if (f <= 9) {
        if (q.QEMOPT(29) == 1) h += r(178);
    }
    h += rt::real4(storeys - 1) * r(131) * metres;
    height = h;
    const rt::real4 tolerance = imperial ? 1.0f / 0.3048f : 1.0f;
    if (!(h - stored > tolerance)) return;
    status = 0;
    if (mode == 0) return;
    const std::string unit(REPTCHC.MIH(imperial ? 2 : 1, 1).sub(1, 3));
    GETSTR(10005);
    std::string caption = reqstr().substr(0, 96);
    caption += '\0';
    const std::string line = hsechk::format_text(1579, {stored, unit, h, unit});
    WINMB2S(caption, line);
    WINMSG(line);
    QEM001.QEMREL(241) = h;
    LIBREC1.QEMRELA(1, 241) = h;
    LIBREC1.QEMRELA(2, 241) = h;
    DEVICE.RUNST2 = 1;
}

void after_house_load_checks() {
    CHECK_AS_OP();
    if (DEVICE.IODFLT(23) == 2001 && !(QEM001.QEMOPT(63) > 0)) return;
    rt::real4 height = 0;
    rt::int32 status = 1;
    CHECK_CEILING_HT(1, QEM001.QEMREL(241), height, status);
    if (status == 0) RAWDAT.AIM2R(2) = height;
}

}  // namespace qor
