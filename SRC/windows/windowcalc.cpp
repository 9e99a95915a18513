// Window values for the editors and the standard's checks: resistance at
// the window's size and tilt, SHGC, and the energy rating at the standard
// size of the window's type.
#include "rt/std_common.h"

#include <cmath>
#include <string>

#include "internal.h"
#include "qor/blocks.h"
#include "qor/services.h"
#include "qor/windows.h"
#include "qor/windows_detail.h"

namespace qor {
using namespace windows_internal;

namespace {

// Width and height must be in metres, as leakage is spread over the area. With SHGC 0.5, RSI 0.5,
// leakage 2.79 and 2 square metres the rating is 36.1 - 43.8 - 0.75, about -8.45.
rt::real4 energy_rating(rt::real4 shgc, rt::real4 rsi, rt::real4 leakage, rt::real4 w, rt::real4 h) {
    return 72.2f * shgc - 21.9f / rsi - 0.54f * leakage / (w * h);
}

}  // namespace

void WINDOWCALC(rt::TextRef code, const rt::int32& metric, const rt::real4& height,
                const rt::real4& width, rt::real4& tilt, rt::real4& leakage, rt::real4& resistance,
                rt::real4& shgc, rt::real4& rating) {
    rt::FText<32> field;
    field = code.view();

    // A NaN fails both comparisons and needs its own test. The replacement is written to the
    // caller's variable, as is the one for leakage below.
    if (tilt > 90 || tilt < 0 || std::isnan(tilt)) {
        WINMB(format_text(1092, {tilt, field.trimmed()}));
        tilt = 90;
    }
    if (leakage > 99 || leakage < 0.01f || std::isnan(leakage)) {
        WINMB(format_text(1093, {leakage}));
        leakage = 2.79f;
    }
    // Sizes arrive in millimetres or inches.
    const rt::real4 to_m = metric != 0 ? 0.001f : 25.4f * 0.001f;
    rt::real4 h = height * to_m, w = width * to_m;
    rt::real4 res = -1;

    if (code.n > 0 && code.p[0] == '0') {
        // User-defined window: no tilt correction.
        if (metric == 0) {
            // DEFUWD takes feet in this case: 24 inches became 0.6096 m and is now 2 ft.
            h *= 3.2808399f;
            w *= 3.2808399f;
        }
        rt::int32 type = 1;
        DEFUWD(metric, code, h, w, res, shgc, type);
        const int row = (type >= 2 && type <= 4) ? type : 1;
        // The standard size is in metres, so this call is always metric.
        const rt::int32 metric_units = 1;
        rt::real4 std_rsi = -1, std_shgc = 0;
        rt::int32 std_type = 1;
        // Separate results keep the resistance and SHGC of the actual size from being overwritten
        // by those of the standard size.
        DEFUWD(metric_units, code, CONDAT.STDWIN(2, row), CONDAT.STDWIN(1, row), std_rsi, std_shgc,
               std_type);
        rating = energy_rating(std_shgc, std_rsi, leakage, CONDAT.STDWIN(1, row), CONDAT.STDWIN(2, row));
    } else {
        int p[6];
        windows_detail::code_positions(field.view(), p);
        const int value5 = p[4] - 1;
        // A missing or unknown fifth character gives -1 and falls back to row 1.
        const int row = (value5 >= 0 && value5 <= 4) ? value5 + 1 : 1;
        const rt::int32 vertical = 0, horizontal = 1;
        rt::real4 std_rsi;
        WINPAR(field.view(), CONDAT.STDWIN(2, row), CONDAT.STDWIN(1, row), vertical, std_rsi, shgc);
        rating = energy_rating(shgc, std_rsi, leakage, CONDAT.STDWIN(1, row), CONDAT.STDWIN(2, row));
        // Must follow the rating, because this call replaces the standard-size SHGC in shgc with
        // that of the actual size.
        WINPAR(field.view(), h, w, vertical, res, shgc);
        if (metric == 0) res *= kRsiToR;
        if (std::fabs(tilt - 90) > 0.1f) {
            rt::real4 rh, shgc_h;
            WINPAR(field.view(), h, w, horizontal, rh, shgc_h);
            if (metric == 0) rh *= kRsiToR;
            // Linear between horizontal at 0 and vertical at 90 degrees: 0.5 vertical and 0.4
            // horizontal give 0.45 at 45 degrees. SHGC keeps its vertical value.
            res = (res - rh) * tilt / 90 + rh;
        }
    }

    // Also catches the -1 that marks a failed lookup; the values still go back to the caller after
    // the alert.
    if (res < 0.01f || shgc < 0.0001f) {
        rt::FText<80> line1;
        line1 = format_text(1187, {width, height, res, shgc});
        const std::string line2 = format_text(1197, {"COMPNM(n)", 0, field.view()});
        WINMSG(line1.view());
        WINMSG(line2);
        set_request_text(line1.trimmed() + "\r" + line2);
        rt::int32 answer = 0;
        ALERT(145, -10046, answer);
    }
    resistance = res;
}

}  // namespace qor
