// The window phase of the garage check: area, tilt, resistance and solar
// heat gain coefficient of every window of one garage window group, and the
// group's list compacted.
#include "rt/std_common.h"

#include <cmath>
#include <string>

#include "envelope_state.h"
#include "qor/blocks.h"
#include "qor/blocks/all.h"
#include "qor/check/garage.h"
#include "qor/house.h"
#include "qor/services.h"
#include "qor/windows.h"

namespace qor {

using namespace check_detail;

// Walks the group's 64 places once, using j to read and m to write the results of windows that
// have an area. Each such window gets its tilt, then resistance and solar coefficient from DEFUWD
// or WINPAR, then the optional test. A kind outside 1 to 8 returns with nothing changed.
void GARAGEWNDCAL(rt::int32& kind, const rt::int32& metric, const rt::int32& check) {
    const int k = kind;
    if (k < 1 || k > 8) return;
    auto& G = GARAGEDAT;
    auto& GC = GARAGEDATC;
    const int T = 17 + k;
    constexpr rt::real4 kDegrees = 57.29578f;
    int m = 0;
    for (int j = 1; j <= 64; ++j) {
        const rt::real4 area = G.RGWINDOW(k, 6, j) * G.RGWINDOW(k, 3, j) * rt::real4(G.IGNUMWIN(k, j));
        // Written as a negated "greater" so that a NaN area is skipped too, as is a window with a
        // zero count or dimension.
        if (!(area > 0.00001f)) continue;
        // m never passes j, so writing place m cannot destroy a window still to be read.
        ++m;
        G.RGELAREA(T, m) = area;
        G.IGNUMWIN(k, m) = G.IGNUMWIN(k, j);
        rt::FText<32> code;
        code = GC.CGWINCDE(k, j).str();

        // Tilt class: 1 vertical, 2 horizontal, 3 roof window, 4 other.
        const rt::real4 t = G.RGWINDOW(k, 1, j);
        int cls = 1;
        rt::real4 tilt = 90;
        // Up to 180 the value is an angle in degrees; above it, the excess is a code: 182 is
        // horizontal, 183 a roof window, and other codes keep the vertical default.
        if (t <= 180) {
            if (std::fabs(t - 90) < 1) {
                cls = 1;
                tilt = 90;
            } else if (std::fabs(t) < 1 || std::fabs(t - 180) < 1) {
                cls = 2;
                tilt = 0;
            } else {
                cls = 4;
                tilt = t;
            }
        } else {
            const int c = int(t - 180);
            if (c == 3) {
                cls = 3;
                tilt = 0;
                const std::string loc = GC.CGCMPLOC(k, j).str();
                if (!loc.empty() && loc[0] == 'C') {
                    rt::int32 p = 0;
                    GETCMPNUM(loc, p);
                    // The roof window takes its ceiling's slope: 0.5 gives about 26.6 degrees.
                    // Without a usable ceiling number it stays at 0.
                    if (p >= 1 && p <= 128) tilt = std::atan(G.RGROOFSL(p)) * kDegrees;
                }
            } else if (c == 2) {
                cls = 2;
                tilt = 0;
            }
        }

        // The negative start makes the test below fail if no resistance is found.
        rt::real4 R = -1, S = 0.7f;
        if (code.sub(1, 1) == "0") {
            rt::int32 type = 0;
            DEFUWD(metric, rt::TextRef(code), G.RGWINDOW(k, 6, j), G.RGWINDOW(k, 3, j), R, S, type);
        } else {
            // WINPAR gets metres, so feet are converted first; its resistance is then scaled back
            // to imperial.
            const rt::real4 f = metric == 0 ? 0.3048f : 1.0f;
            const rt::real4 d6 = G.RGWINDOW(k, 6, j) * f, d3 = G.RGWINDOW(k, 3, j) * f;
            WINPAR(code.str(), d6, d3, 0, R, S);
            if (metric == 0) R *= 5.678263f;
            if (check != 0 && cls != 1) {
                rt::real4 rh = -1;
                WINPAR(code.str(), d6, d3, 1, rh, S);
                if (metric == 0) rh *= 5.678263f;
                // Linear between the horizontal value (tilt 0) and the vertical one (tilt 90):
                // 0.40 and 0.30 at 45 degrees give 0.35.
                R = (R - rh) * tilt / 90.0f + rh;
            }
        }
        if (check != 0 && (R < 0.01f || S < 0.0001f)) {
            const std::string values = numbered(1187, {G.RGWINDOW(k, 3, j), G.RGWINDOW(k, 6, j), R, S});
            WINMSG(values);
            const std::string what =
                numbered(1197, {REPTCHC.COMPNM(T).trimmed(), j, code.str()});
            WINMSG(what);
            REPTCHC.REQSTR = values + "\r" + what;
            REPTCH.REQLEN = rt::int32(std::min<std::size_t>(640, values.size() + 1 + what.size()));
            rt::int32 answer = 1;
            ALERT(145, -10046, answer);
            // j is the place in the original list, not m. The loop indexes with k, so overwriting
            // kind is harmless; after several failures the last one is reported.
            kind = -j;
            // Leaving here skips the new count and the clearing of the tail. With answer 1 the
            // window is kept, its resistance raised to at least RSIMIN.
            if (answer != 1) return;
        }
        G.RGELRVAL(T, m) = std::max(R, JUSTIFYDLG.RSIMIN);
        G.RGWINDOW(k, 5, m) = S;
        GC.CGWINCDE(k, m) = code.sub(1, 6);
        GC.CGCMPLOC(k, m) = GC.CGCMPLOC(k, j);
    }
    G.IGNTRIES(T) = m;
    for (int i = m + 1; i <= 64; ++i) {
        G.RGELAREA(T, i) = G.RGELRVAL(T, i) = 0;
        GC.CGCMPLOC(k, i) = "";
        G.IGNUMWIN(k, i) = 0;
        GC.CGWINCDE(k, i) = "000000";
        for (int l = 1; l <= 8; ++l) G.RGWINDOW(k, l, i) = 0;
    }
}

}  // namespace qor
