// Ventilation checks: the ventilation the standard requires from the room
// counts, the flows as air changes and the standard test, the fan powers,
// preheater, cold-weather estimate and test data of a heat-recovery
// ventilator, and the set-up of the ventilation system by its type.
#include "rt/std_common.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "calchk_internal.h"
#include "house_check_internal.h"
#include "qor/blocks.h"
#include "qor/services.h"

namespace qor::calchk {

// Raises the room counts to their minimums, then asks for 5 flow units per counted room. With
// F326SW zero and no rooms entered, the requirement keeps its earlier values and only ROOMS(8) is
// written, which flows_and_standard reads to decide whether to test.
void required_ventilation() {
    RAWDAT_t& d = RAWDAT;
    CALDAT_t& c = CALDAT;
    const auto room_sum = [&] {
        int n = 0;
        for (int k = 1; k <= 5; ++k) n += d.ROOMS(k);
        return n;
    };
    int n = room_sum();
    if (HRVDAT.F326SW != 0 || n > 0) {
        if (d.ROOMS(1) < 3) d.ROOMS(1) = 3;
        if (d.ROOMS(3) < 1) d.ROOMS(3) = 1;
        if (d.ROOMS(4) < 1) d.ROOMS(4) = 1;
        rt::int16 b = d.ROOMS(6);
        // ROOMS(6) is added on top of the sum of rooms 1 to 5. With the switch on and no entries
        // that sum is 3 + 1 + 1 = 5, so HtdBsm zero gives 5 * (5 + 1) = 30 and HtdBsm nonzero
        // gives 5 * (5 + 3) = 40.
        if (c.HtdBsm == 0) b = 1;
        else if (b < 1) b = 3;
        d.ROOMS(6) = b;
        n = room_sum();
        c.VNTRQ1 = c.VNTRQ2 = 5.0f * rt::real4(n + b);
        c.ACHRQ3 = c.VNTRQ2 * 3.6f * JUSTIFYDLG.VCON / c.VolHse;
        c.ACHRQ2 = c.ACHRQ3;
        c.ACHRQ1 = c.ACHRQ3;
    }
    d.ROOMS(8) = rt::int16(n);
}

void flows_and_standard(rt::int32& status, rt::int32& alert) {
    RAWDAT_t& d = RAWDAT;
    HRVDAT_t& h = HRVDAT;
    const rt::real4 f = 3.6f * JUSTIFYDLG.VCON / (CALDAT.VolHse * JUSTIFYDLG.LS2CFM);
    d.VNTACH = d.VNTFLO * f;
    h.HRVTST(1, 4) = h.VNTSUP * f;
    h.HRVTST(2, 4) = h.VNTEXH * f;
    const rt::real4 os = d.GENDAT(63) * f, oe = h.VNTOEX * f;
    // The air changes are stored before this return; F326OK then keeps its earlier value.
    if (!(d.ROOMS(8) > 0 && h.F326SW != 0 && DEVICE.LSWTCH(15) != 0)) return;
    const rt::real4 supplied = std::max(h.HRVTST(1, 4) + os, h.HRVTST(2, 4) + oe);
    // The larger side is compared, and 0.2f * f is 0.2 flow units as air changes, so a shortfall
    // up to that size still passes.
    if (!(CALDAT.ACHRQ2 - supplied > 0.2f * f)) {
        h.F326OK = 1;
        return;
    }
    h.F326OK = 0;
    const rt::real4 cfm = d.GENDES(126) == 2 || d.GENDES(126) == 3 ? 2.11888f : 1.0f;
    REPTCHC.ASTRING = hsechk::format_text(1032, {h.VNTSUP * cfm, h.VNTEXH * cfm, d.GENDAT(63) * cfm,
                                                 h.VNTOEX * cfm, CALDAT.VNTRQ2 * JUSTIFYDLG.LS2CFM * cfm});
    REPTCHC.MSTRING = "F326 fail " + REPTCHC.ASTRING.trimmed() +
                      rt::fwrite("(2I4)", {h.F326SW, d.GENDES(126)});
    WINMSG(REPTCHC.MSTRING.trimmed());
    hsechk::alert_with(111, REPTCHC.ASTRING.trimmed());
    alert = 30;
    status = 0;
}

void heat_recovery_powers(rt::int32& status, rt::int32& alert) {
    HRVDAT_t& h = HRVDAT;
    const rt::real4 w1 = h.HRVPW1, w2 = h.HRVPW2, p = h.HRVPRE;
    int code = 0;
    rt::real4 m = 4;
    int base = 193;
    if (p > 0) {
        m = 1;
        base = 194;
        if (0.15f * p > w2 - w1) code = 195;
    }
    // Without a preheater the second power may reach four times the first: 100 and 450 give code
    // 193. This cannot overwrite code 195, since a rise above p is also above 0.15 * p.
    if (w1 * m + p < w2) code = base;
    if (code != 0) {
        hsechk::box_and_log(hsechk::format_text(1164, {w1, w2, p}));
        alert = 1;
    }
    if (p > 0) {
        // The power rise divided by power per degree is the warming. A flow of 50 gives about 59.1
        // per degree, so a rise of 591 warms the air by 10 degrees. The 0.001 floor prevents a
        // division by zero flow.
        const rt::real4 t = (w2 - w1) / std::max(h.VNTSUP * 1.177f * 1005.0f / 1000.0f, 0.001f) + h.HRVTST(1, 2);
        hsechk::trace("(' HRV preheated supply temperature',F10.2)", {t});
        const rt::real4 tf = 1.8f * t + 32.0f;
        if (t > 5.0f || t < -20.0f) {
            WINMB(hsechk::format_text(1632, {t, tf}));
            alert = 1;
            // Replaces an earlier code, whose message box has already been shown, so the trace
            // below logs only 3.
            code = 3;
        } else if (t > -1.0f) {
            WINMB(hsechk::format_text(1631, {t, tf}));
        }
    }
    if (code != 0) {
        hsechk::trace("('Alert # ',I6)", {code});
        alert = 1;
        status = 0;
    }
}

void cold_weather(rt::int32& status, rt::int32& alert) {
    HRVDAT_t& h = HRVDAT;
    CALDAT_t& c = CALDAT;
    if (h.HRVCLD < 0.00001f) {
        h.HRVFAC = 0;
        h.HRVACH = c.ACHRQ2;
        return;
    }
    const double x = h.HRVCLD / 1500.0;
    const double a = 1.0 + 10.0 * x;
    // The weight a + x * t is 1 at -10 degrees and falls to zero at -a / x. For HRVCLD = 150, x is
    // 0.1 and a is 2, so it ends at -20; -70 is the lowest limit used.
    const double tb = std::max(-a / x, -70.0);
    const double tm = PARM.TEMP(1);
    const double k = -3.396 / (PARM.STDTMP(1) * std::sqrt(31.0));
    const auto e_of = [&](double t) { return 1.0 + std::exp(k * (t - tm)); };
    // 1 / e is the logistic share of time colder than t, and g_of is the integral of the weight
    // over that share.
    const auto g_of = [&](double e) {
        return x * (((1.0 - e) * std::log(e - 1.0) / e + std::log(e)) / k + tm / e) + a / e;
    };
    const double e1 = e_of(-10.0), e2 = e_of(tb);
    // Time above -10 counts fully, time below tb not at all. A mean weight of 0.8 gives 1 / 0.8 -
    // 1 = 0.25 extra flow.
    h.HRVFAC = rt::real4(1.0 / (g_of(e1) - g_of(e2) + 1.0 - 1.0 / e1) - 1.0);
    h.HRVACH = (h.HRVFAC + 1.0f) * c.ACHRQ2;
    // Without a usable January spread (no weather loaded) the estimate is
    // not a number: it then adds nothing, as an estimate below the
    // requirement does.
    if (!std::isfinite(h.HRVACH)) h.HRVACH = c.ACHRQ2;
    if (!std::isfinite(h.HRVFAC) || h.HRVACH < 0.3f || c.ACHRQ2 > h.HRVACH) {
        c.VNTADD = 0;
        h.HRVFAC = 0;
    } else {
        c.VNTADD = (h.HRVACH - c.ACHRQ2) * RAWDAT.HSEVOL / (3.6f * JUSTIFYDLG.VCON);
    }
    // The early return for a near-zero HRVCLD skips these test-data checks too.
    const bool bad_preheat = h.HRVPW1 >= h.HRVPW2 && h.HRVPRE > 0 && h.HRVTST(2, 1) <= h.HRVTST(2, 2);
    const bool bad_points = h.HRVTST(1, 1) <= h.HRVTST(1, 2);
    if (bad_preheat || bad_points) {
        hsechk::trace("('Alert # ',I6)", {98});
        alert = 1;
        status = 0;
    }
}

void ventilation_type() {
    RAWDAT_t& d = RAWDAT;
    HRVDAT_t& h = HRVDAT;
    d.VNTFLO = std::max(h.VNTSUP, h.VNTEXH);
    if (d.VNTTYP == 2) {
        RAWCHR.SWCH04() = "Y";
        // Type 2 runs balanced at the larger flow: 40 and 55 both become 55. The other types lose
        // their heat-recovery entries below.
        h.VNTSUP = h.VNTEXH = d.VNTFLO;
        if (h.HRVCEF < 0.1f) h.HRVCEF = 25.0f;
        return;
    }
    RAWCHR.SWCH04() = "N";
    h.HRVTST(2, 1) = 0;
    h.HRVTST(2, 2) = 0;
    h.HRVPRE = 0;
    h.HRVCLD = 0;
    CALDAT.VNTADD = 0;
    h.HRVFAC = 0;
    h.HRVCEF = 0;
    if (d.VNTTYP == 1) {
        d.VNTACH = 0;
        d.VNTFLO = 0;
        h.VNTSUP = 0;
        h.VNTEXH = 0;
        h.HRVPW1 = 0;
        h.HRVPW2 = 0;
        RAWCHR.SWCH08() = "N";
    } else {
        h.HRVPW2 = h.HRVPW1;
    }
}

}  // namespace qor::calchk
