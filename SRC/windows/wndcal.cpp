// The windows of one orientation of the house: area, tilt, resistance and
// SHGC of each window, windows without area dropped and the others moved
// up, and the orientation's totals.
#include "rt/std_common.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "internal.h"
#include "qor/blocks.h"
#include "qor/house.h"
#include "qor/services.h"
#include "qor/windows.h"

namespace qor {
using namespace windows_internal;

namespace {

// Everything of one orientation's windows that the routine rewrites.  The
// work is done on this copy and written back only when the routine
// completes, so a cancelled check leaves the house as it was.
struct Slots {
    rt::FArray<rt::real4, 8, 64> window;
    rt::FArray<rt::int16, 64> numwin;
    rt::FArray<rt::FText<32>, 64> code;
    rt::FArray<rt::FText<3>, 64> location;
    rt::FArray<rt::real4, 64> elarea, elrval;
    rt::FArray<rt::int32, 64> tilted;
    rt::FArray<rt::real4, 64> tltang;
};

void take(Slots& s, int o, int c) {
    for (int w = 1; w <= 64; ++w) {
        for (int f = 1; f <= 8; ++f) s.window(f, w) = RAWDAT.WINDOW(o, f, w);
        s.numwin(w) = RAWDAT.NUMWIN(o, w);
        s.code(w) = RAWCHR.WINCDE(o, w);
        s.location(w) = RAWCHR.CMPLOC(o, w);
        s.elarea(w) = CALDAT.ELAREA(c, w);
        s.elrval(w) = CALDAT.ELRVAL(c, w);
        s.tilted(w) = PARM.TILTED(o, w);
        s.tltang(w) = PARM.TLTANG(o, w);
    }
}

void put(const Slots& s, int o, int c) {
    for (int w = 1; w <= 64; ++w) {
        for (int f = 1; f <= 8; ++f) RAWDAT.WINDOW(o, f, w) = s.window(f, w);
        RAWDAT.NUMWIN(o, w) = s.numwin(w);
        RAWCHR.WINCDE(o, w) = s.code(w);
        RAWCHR.CMPLOC(o, w) = s.location(w);
        CALDAT.ELAREA(c, w) = s.elarea(w);
        CALDAT.ELRVAL(c, w) = s.elrval(w);
        PARM.TILTED(o, w) = s.tilted(w);
        PARM.TLTANG(o, w) = s.tltang(w);
    }
}

}  // namespace

void WNDCAL(rt::int32& orientation, const rt::int32& metric, const rt::int32& check) {
    const int o = orientation;
    if (o < 1 || o > 8) return;
    const int c = o + 17;
    const rt::real4 to_r = metric == 0 ? kRsiToR : 1.0f;
    // The minimum resistance METSET sets for the unit system; its value
    // stands in when the unit set-up has not run yet.
    rt::real4 minimum = JUSTIFYDLG.RSIMIN;
    if (!(minimum > 0)) minimum = metric != 0 ? 0.1f : 0.5678263f;

    static Slots s;  // large; the routine is not re-entrant
    take(s, o, c);
    rt::real4 atot = 0, amain = 0, uamain = 0, uashut = 0;
    rt::real4 through_door = 0, direct = 0;
    int j = 0;

    for (int w = 1; w <= 64; ++w) {
        const rt::real4 area = s.window(6, w) * s.window(3, w) * rt::real4(s.numwin(w));
        if (!(area > 0.00001f)) continue;
        ++j;
        // Move the window up into slot j (j <= w, so nothing unread is lost).
        if (j != w) {
            for (int f = 1; f <= 8; ++f) s.window(f, j) = s.window(f, w);
            s.numwin(j) = s.numwin(w);
            s.code(j) = s.code(w);
            s.location(j) = s.location(w);
        }
        s.elarea(j) = area;

        // Tilt: degrees from horizontal, or a code above 180 (181.1
        // vertical, 182.1 horizontal, 183.1 sloped like its roof).
        const rt::real4 t = s.window(1, j);
        rt::real4 angle = 90;
        bool vertical = true;
        if (t <= 180) {
            if (std::fabs(t - 90) < 1) {
                angle = 90;
            } else if (std::fabs(t) < 1 || std::fabs(t - 180) < 1) {
                angle = 0;
                vertical = false;
            } else {
                angle = t;
                vertical = false;
            }
        } else {
            const double k = std::trunc(double(t) - 180.0);
            if (k == 2) {
                angle = 0;
                vertical = false;
            } else if (k == 3) {
                angle = 0;
                vertical = false;
                if (s.location(j).at1(1) == 'C') {
                    // The ceiling it sits in; a number the roof slopes do
                    // not hold reads as no ceiling.
                    rt::int32 n = 0;
                    GETCMPNUM(s.location(j).view(), n);
                    if (n >= 1 && n <= int(RAWDAT.ROOFSL.size()))
                        angle = rt::real4(std::atan(double(RAWDAT.ROOFSL(n))) * 180.0 / 3.14159265358979);
                }
            }
        }
        s.tilted(j) = vertical ? 0 : 1;
        s.tltang(j) = angle;

        // Resistance and SHGC.
        const rt::real4 height = s.window(6, j), width = s.window(3, j);
        rt::real4 res = -1, shgc = 0;
        if (s.code(j).at1(1) == '0') {
            rt::int32 type = 1;
            DEFUWD(metric, rt::TextRef(s.code(j)), height, width, res, shgc, type);
        } else {
            const rt::real4 to_m = metric != 0 ? 1.0f : 0.3048f;
            const rt::real4 h = height * to_m, wd = width * to_m;
            const rt::int32 flat = 0, horizontal = 1;
            WINPAR(s.code(j).view(), h, wd, flat, res, shgc);
            res *= to_r;
            if (check != 0 && !vertical) {
                rt::real4 rh, shgc_h;
                WINPAR(s.code(j).view(), h, wd, horizontal, rh, shgc_h);
                rh *= to_r;
                res = (res - rh) * angle / 90 + rh;
            }
        }

        if (check != 0 && (res < 0.01f || shgc < 0.0001f)) {
            rt::FText<80> line1;
            line1 = format_text(1187, {width, height, res, shgc});
            const std::string line2 = format_text(1197, {REPTCHC.COMPNM(c).trimmed(), w, s.code(j).view()});
            WINMSG(line1.view());
            WINMSG(line2);
            set_request_text(line1.trimmed() + "\r" + line2);
            rt::int32 answer = 0;
            ALERT(145, -10046, answer);
            orientation = -w;
            if (answer != 1) return;  // cancelled: the house stays as it was
        }

        atot += area;
        res = std::max(res, minimum);
        s.elrval(j) = res;
        s.window(5, j) = shgc;

        // Windows held by a door of certain kinds, or directly by such a
        // host, are booked apart from the main envelope.
        int kind = 0;  // 0 none, 1 through a door, 2 direct
        if (check != 0) {
            const int host = SUMMR1.CMPPTR(o, w, 1);
            if (host == 3) {
                const int n = SUMMR1.CMPPTR(o, w, 2);
                if (n >= 1 && n <= 64) {
                    const int door_host = SUMMR1.CMPPTR(9, n, 1);
                    if (door_host == 10 || door_host == 15) kind = 1;
                }
            } else if (host == 10 || host == 15) {
                kind = 2;
            }
        }
        if (kind == 1) {
            through_door += area / res;
        } else if (kind == 2) {
            direct += area / res;
        } else {
            amain += area;
            uamain += area / res;
            uashut += area / (res + s.window(4, j));
        }
    }

    int count = j;
    if (!(atot > 0.00001f)) {
        count = 0;
        CALDAT.AREA(c) = 0;
        CALDAT.ARNET(c) = 0;
        CALDAT.SHUTR(o) = 0;
    } else {
        if (uamain < 0.00001f) {
            atot = 0;
            uamain = 0.00001f;
        }
        CALDAT.AREA(c) = atot;
        CALDAT.ARNET(c) = amain;
        CALDAT.RVALUE(c) = amain / uamain;
        CALDAT.SHUTR(o) = uashut > 0.00001f ? amain / uashut - CALDAT.RVALUE(c) : 0.0f;
    }
    RAWDAT.NTRIES(c) = rt::int16(count);
    for (int k = count + 1; k <= 64; ++k) {
        s.elarea(k) = 0;
        s.elrval(k) = 0;
        s.location(k).blank();
        s.numwin(k) = 0;
        s.code(k) = "000000";
        for (int f = 1; f <= 8; ++f) s.window(f, k) = 0;
    }
    put(s, o, c);
    RAWDAT.GENDAT(17) += through_door;
    RAWDAT.GENDAT(18) += direct;
}

}  // namespace qor
