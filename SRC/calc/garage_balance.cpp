// The garage-mode form of the annual balance and its attic zone model.
//
// ANNCAL2 runs the steps of the house balance (anncal.cpp) in the form that
// BalanceForm names: the differences are listed there, the steps themselves
// are shared.  ATTIC is the attic zone: one air node between the ceiling,
// the roof, the end walls and the attic's air exchange, heated by the sun on
// the roof and by up to two heat sources.
#include "rt/std_common.h"

#include <cstdio>
#include <string>

#include "balance_internal.h"
#include "qor/blocks/all.h"
#include "qor/calc/balance.h"
#include "qor/services.h"

namespace qor {

void ANNCAL2() { bal::annual_balance(bal::kGarageBalance); }

namespace {
std::string coefficients_line(const char* label, std::initializer_list<double> v) { return log_values(label, v); }
}  // namespace

void ATTIC(rt::int32& month) {
    const int m = month;
    if (m < 1 || m > 12) return;
    const bool attic = RAWDAT.GENDAT(4) > 0.001f;
    const rt::real4 roof_factor = RAWDAT.ATTREL(7) * 0.339615f;
    rt::real4 cc = 0, cr = 0, cw = 0, cx = 0, ct = 0;
    if (attic) {
        auto ratio = [](rt::real4 a, rt::real4 b) { return b > 0.0f ? a / b : 0.0f; };
        cc = ratio(RAWDAT.GENDAT(4), RAWDAT.GENDAT(5));
        cr = ratio(RAWDAT.ATTREL(4), RAWDAT.GENDAT(7));
        cw = ratio(RAWDAT.ATTREL(1), RAWDAT.GENDAT(6));
        cx = CONDAT.AIRCAP * RAWDAT.ATTREL(8) * RAWDAT.ATTREL(9);
        ct = cc + cx + cr + cw;
        RAWDAT.ATTICC(1) = cc;
        RAWDAT.ATTICC(2) = ct > 0.0f ? cc / ct : 0.0f;
        RAWDAT.ATTICC(3) = ct > 0.0f ? (cx + cr + cw) / ct : 0.0f;
        RAWDAT.ATTICC(4) = ct;
        if (m == 1 && DEVICE.LSWTCH(10) != 0) {
            WINMSG(coefficients_line(" Coefs ", {cc, cr, cw, cx, roof_factor, ct}));
            WINMSG(coefficients_line(" AtticC", {RAWDAT.ATTICC(1), RAWDAT.ATTICC(2), RAWDAT.ATTICC(3),
                                                 RAWDAT.ATTICC(4), RAWDAT.ATTICC(5), RAWDAT.ATTICC(6)}));
        }
    }
    if (CALDAT.ARNET(1) <= 0.00001f) return;

    const rt::real4 ti = RAWDAT.TIN();
    const rt::real4 uc = RAWDAT.ATTICC(5);
    PARM.SCTCH1(13) = uc;
    const rt::real4 dt = ti - PARM.TMEAN(m);
    const bal::CeilingZone zone = bal::ceiling_zone(m);
    const rt::real4 t1 = zone.t1, g2 = zone.e2;
    const rt::real4 sr = roof_factor * PARM.GLOBAL(m);
    rt::real4 loss;
    if (attic) {
        RAWDAT.ATTIC1(m) = ct > 0.0f ? (cr * sr + cw * CALDAT.TSOLAR(m)) / ct : 0.0f;
        const rt::real4 ta = RAWDAT.ATTICC(2) * t1 + RAWDAT.ATTIC1(m) + RAWDAT.ATTICC(3) * PARM.TEMP(m);
        SUMMR1.OTHMON(1, m) = ta;
        loss = cc * (t1 - ta) + uc * (dt + g2);
    } else {
        loss = uc * (dt + g2) - uc * sr;
        PARM.SCTCH1(18 + m) = uc * sr;
    }
    CALDAT.Q(m, 1) = loss;
}

}  // namespace qor
