// Set-up of one annual run: results cleared, absorptances, the ground and
// mains-water waves, hot-water loads, the heating statistics of each month,
// window solar gains, resistance floors, below-grade coefficients and a few
// equipment switches.
#include "rt/std_common.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "balance_internal.h"
#include "qor/blocks/all.h"
#include "qor/calc/balance.h"
#include "qor/calc/control.h"
#include "qor/check/house_check.h"
#include "qor/services.h"
#include "qor/weather.h"
#include "qor/windows.h"

namespace qor {
namespace {


// The selector of an absorptance becomes the item it stands for (written
// back when it changes).  Returns the absorptance.
rt::real4 select_absorptance(rt::int16& selector, rt::real4 user) {
    // Selector and value are settled together: with selector 1 and a typed 1.2, colour_item gives
    // 10, that 10 is written back, and the absorptance of item 10 is returned instead of 1.2.
    const rt::int32 n = colour_item(selector, user);
    if (n != selector) selector = rt::int16(n);
    return n == 1 ? user : colour_absorptance(n);
}

std::string e14(std::initializer_list<double> v) {
    std::string s;
    char b[32];
    for (double x : v) {
        std::snprintf(b, sizeof b, "%14.5E", x);
        s += b;
    }
    return s;
}

}  // namespace

// Selector 1 stands for a typed value and is kept if that value lies in 0..1, both ends included.
// A selector outside 1..11 becomes item 10, so 0 and 12 both give 10 while 7 stays 7.
rt::int32 colour_item(rt::int32 selector, rt::real4 typed) {
    if (selector == 1) return typed > 1.0f || typed < 0.0f ? 10 : 1;
    return selector < 1 || selector > 11 ? 10 : selector;
}

// Differs from colour_item for selectors below 1, which give kRoofColourOfNone here instead of
// item 10.
rt::int32 roof_colour_item(rt::int32 selector, rt::real4 typed) {
    return selector < 1 ? kRoofColourOfNone : colour_item(selector, typed);
}

// Reads the number in columns 15 to 20 of the text that GETTGL fetches for the item. The 0.4 is
// assigned again after a failed read, so the result does not depend on what the reader left in v.
rt::real4 colour_absorptance(rt::int32 n) {
    rt::FText<64> text;
    text.blank();
    rt::int32 item = n;
    GETTGL(88, item, rt::TextRef(text));
    rt::real4 v = 0.4f;
    if (!read_fixed_number(text.view(), 15, 20, v)) v = 0.4f;
    return v;
}

// A caller must test status: 1234 means the run stopped inside the second monthly loop, with the
// later months and the equipment switches not set; 110 means the set-up ran to its end but FLOEXN
// was out of range.
void ANNINI(rt::int32& status) {
    CALZER();
    status = 0;
    const bool diag = DEVICE.LSWTCH(10) != 0;
    const rt::real4 pi = CONDAT.PI, pi6 = CONDAT.PI6;

    // Wall and roof absorptances.
    RAWDAT.RDR8 = select_absorptance(RAWDAT.GENDES(14), RAWDAT.RDR8);
    // Needs the settled wall absorptance, so it follows the selection above; the monthly loop uses
    // it for TSOLAR.
    COOLCM.CCR6 = RAWDAT.RDR8 / 34.08f;
    {
        const rt::real4 roof = select_absorptance(RAWDAT.ATTINT(7), RAWDAT.ATTREL(7));
        RAWDAT.ATTREL(7) = roof;
    }

    // Fourier sums of the outdoor temperature.
    if (diag) {
        char b[120];
        std::snprintf(b, sizeof b, "%-23s%10.2f%10.2f%9.5f", " Annini DegDay, DGT", PARM.DEGDAY, PARM.DGT, pi6);
        WINMSG(b);
    }
    rt::real4 c1 = 0, c2 = 0, st = 0, sg = 0;
    const bool basement = CALDAT.HtdBsm != 0;
    for (int m = 1; m <= 12; ++m) {
        // Angle of the middle of month m. With PI6 as a twelfth of a turn, January lies at 15
        // degrees and July at 195.
        const rt::real4 th = pi6 * (rt::real4(m) - 0.5f);
        c1 += std::sin(th) * PARM.TEMP(m);
        c2 += std::cos(th) * PARM.TEMP(m);
        st += PARM.TEMP(m);
        sg += PARM.GLOBAL(m);
        if (basement) PARM.TBMEAN(m) = RAWDAT.TBSM();
        // Cleared here because the window loop further down skips an orientation without windows
        // and would otherwise leave old factors in place.
        for (int o = 1; o <= 8; ++o) PARM.DIRFAC(o, m) = 0.0f;
        if (diag) {
            char b[16];
            std::snprintf(b, sizeof b, "%3d", m);
            WINMSG(b + e14({th, PARM.TEMP(m), std::sin(th), std::cos(th)}));
        }
    }
    RAWDAT.DHWDAT(3) = sg;

    // Air and ground temperature waves, mains water.
    const rt::real4 aa = -std::sqrt(c1 * c1 + c2 * c2) / 6.0f;
    const rt::real4 pa = c2 != 0.0f ? std::atan(c1 / c2) : (c1 >= 0.0f ? CONDAT.PI2 : -CONDAT.PI2);
    const rt::real4 h = PARM.DEGDAY, w = PARM.DGT;
    // The ground mean is the air mean plus a correction that grows with h: at h = 4000 it is 3.676
    // - 1.438, about 2.24 degrees above the air.
    const rt::real4 tg = st / 12.0f + 0.0009189f * h - 1.438f;
    const rt::real4 ag = 0.00197f * h + aa - 7.8747f;
    const rt::real4 pg = 0.00002128f * h + pa - 0.0756f;
    RAWDAT.GENDAT(65) = pg;
    // The share of the ground amplitude runs from 0.2 at w = 5 and below to 0.8 at w = 20 and
    // above; w = 10 gives 0.4.
    const rt::real4 aw = (0.2f + std::min(std::max(0.04f * (w - 5.0f), 0.0f), 0.6f)) * std::fabs(ag);
    const int lag = w < 5.0f ? 6 : (w < 15.0f ? 7 : 8);
    const rt::real4 z = RAWDAT.GENDAT(15);
    const rt::real4 p1 = std::pow(10.0f, -0.0000874f * h - 0.0271f);
    const rt::real4 p2 = std::pow(10.0f, 0.7918f - 0.000167f * h);
    const rt::real4 p3 = std::pow(10.0f, 0.5865f - 0.0000937f * h);
    const rt::real4 a1 = (p2 * z + p1) * 0.001f;
    const rt::real4 a2 = p3 * 0.001f;
    // d1 damps the ground wave and d2 delays it. Both are zero at z = 0, which leaves the wave
    // undamped and unshifted. The tests keep a non-positive a1 or a2 out of the division and the
    // root.
    const rt::real4 d1 = a1 > 0.0f ? z * std::sqrt(pi / (a1 * 8766.0f)) : 0.0f;
    const rt::real4 d2 = a2 > 0.0f ? z * std::sqrt(pi / (a2 * 8766.0f)) : 0.0f;
    RAWDAT.GENDAT(16) = -ag;
    bal::g_mains_lag = lag;
    bal::g_mains_amplitude = aw;
    if (diag) {
        WINMSG(std::string(" Annini C1,C2,Aa,Pa   ") + e14({c1, c2, aa, pa}));
        char b[64];
        std::snprintf(b, sizeof b, "%3d%9.3f%9.3f", lag, w, 0.0);
        WINMSG(b + e14({ag, aw}));
        std::snprintf(b, sizeof b, "%9.3f%9.3f%9.3f", w, RAWDAT.GENDAT(16), RAWDAT.GENDAT(65));
        WINMSG("  " + RAWCHR.CTYNAM.str() + b + e14({ag, aw}));
    }

    // Called ahead of the monthly loop, which multiplies the gain of each window by PARM.SHADE.
    SOLAR_SHADING(RAWDAT.NTRIES, CALDAT.ELAREA, PARM.TILTED, PARM.TLTANG, RAWDAT.WINDOW, PARM.SHADE);

    rt::real4 dhw_year = 0.0f;
    bool warned_dt = false;
    for (int m = 1; m <= 12; ++m) {
        CALDAT.UWINDO(m) = 0.0f;
        const rt::real4 th = pi6 * (rt::real4(m) - 0.5f);
        rt::real4 ts;
        // With GENDES(59) equal to 2 the soil temperatures are taken as they stand in GENDAT(26)
        // to GENDAT(37); otherwise the computed ones overwrite those same slots.
        if (RAWDAT.GENDES(59) != 2) {
            ts = ag * std::exp(-d1) * std::cos(th - pg - d2) + tg;
            RAWDAT.GENDAT(25 + m) = ts;
        } else {
            ts = RAWDAT.GENDAT(25 + m);
        }
        HEATPM.SOILT(m) = ts;
        // Mains water is never colder than 1 degC: at the permafrost
        // stations the deep-ground temperature lies below freezing.
        rt::real4 tw = (w + 3.0f) + aw * std::sin(pi6 * rt::real4(lag + m));
        if (tw < 1.0f) tw = 1.0f;
        RAWDAT.DHWMDAT(1, m) = tw;
        const rt::real4 v = RAWDAT.HOTWAT;
        const rt::real4 dt = RAWDAT.DHWDAT(2) - tw;
        if (dt >= 0.1f) {
            // A quarter of the draw is taken as it is and three quarters are rescaled from 60
            // degrees to the tank temperature. With v = 200, mains at 10 and the tank at 55 this
            // gives 200 * (3 * 50 / 45 + 1) / 4 = 216.7; a tank at 60 leaves v unchanged.
            RAWDAT.DHWMDAT(2, m) = v * (3.0f * (60.0f - tw) / dt + 1.0f) * 0.25f;
            RAWDAT.DHWMDAT(3, m) = RAWDAT.DHWMDAT(2, m) * CONDAT.DAYMON(m) * dt * 0.004187f;
        } else {
            // A tank not warmer than the mains water heats nothing.
            RAWDAT.DHWMDAT(2, m) = v;
            RAWDAT.DHWMDAT(3, m) = 0.0f;
            if (!warned_dt && v > 0.0f) {
                warned_dt = true;
                WINMB(bal::numbered(19502, {RAWDAT.DHWDAT(2), tw}));
            }
        }
        dhw_year += RAWDAT.DHWMDAT(3, m);
        if (diag) {
            char b[8];
            std::snprintf(b, sizeof b, "%3d", m);
            WINMSG(b + e14({HEATPM.SOILT(m), tw, RAWDAT.DHWMDAT(2, m), RAWDAT.DHWMDAT(3, m)}));
        }

        // SQDS is a divisor just below, so a spread near zero ends the run before it is used.
        if (PARM.STDTMP(m) < 0.2f) {
            WINMB(bal::numbered(1593, {m, PARM.STDTMP(m)}));
            status = 1234;
            return;
        }

        // Heating statistics of the month (bin method).
        CONDAT.SQDS(m) = PARM.STDTMP(m) * std::sqrt(CONDAT.DAYMON(m));
        const rt::real4 y = 3.396f / CONDAT.SQDS(m);
        // With a spread of 2 over 30 days SQDS is 10.95 and y is 0.310; 20 degrees between inside
        // and outside then give hh = 3.10 and NHRBTM = 0.998. Equal temperatures give 0.5.
        const rt::real4 hh = (RAWDAT.TIN() - PARM.TEMP(m)) * y * 0.5f;
        PARM.NHRBTM(m) = 1.0f / (std::exp(-2.0f * hh) + 1.0f);
        // ln(e^h + e^-h) written so that it does not overflow for large |h|.
        const rt::real4 ah = std::fabs(hh);
        // In a cold month q tends to TIN - TEMP, so TMEAN becomes the monthly mean; in a hot one q
        // tends to zero and TMEAN to TIN.
        const rt::real4 q = (hh + ah + std::log1p(std::exp(-2.0f * ah))) / y;
        PARM.TMEAN(m) = RAWDAT.TIN() - q;

        // Window solar gains by zone and apertures by orientation.
        rt::real4 zg[4] = {0, 0, 0, 0};
        rt::real4 sv = 0.0f;
        for (int o = 1; o <= 8; ++o) {
            // Summed before the skip below, so orientations without windows still count in the
            // solar average.
            sv += PARM.SOLDAT(o, m);
            const int n = std::clamp<int>(RAWDAT.NTRIES(17 + o), 0, 64);
            if (n <= 0) continue;
            rt::real4 ap[4] = {0, 0, 0, 0};
            for (int k = 1; k <= n; ++k) {
                rt::real4 f = RAWDAT.WINDOW(o, 2, k);
                // A factor near zero is read as 1, so such a window still passes its full gain.
                if (f < 0.001f) f = 1.0f;
                rt::real4 irr;
                if (PARM.TILTED(o, k) != 0)
                    irr = PARM.TLTANG(o, k) >= 1.0f ? TLTSOL(m, o, PARM.TLTANG(o, k)) : PARM.GLOBAL(m);
                else
                    irr = PARM.SOLDAT(o, m);
                const rt::real4 g = CALDAT.ELAREA(17 + o, k) * RAWDAT.WINDOW(o, 5, k) * PARM.SHADE(o, k, m) * f;
                const int j = SUMMR1.CMPPTR(o, k, 3);
                if (j < 1 || j > 3) continue;  // no zone: the house checks reject it
                ap[j] += g;
                zg[j] += g * irr;
            }
            PARM.DIRFAC(o, m) = (ap[1] + ap[2]) * 11.5741f;
        }
        CALDAT.TOTSG(m) = zg[1];
        PARM.SCTCH1(m) = zg[2] * 11.5741f;
        CALDAT.CRLSPC(3, m) = zg[3] * 11.5741f;
        // 1.44676 is 11.5741 / 8, which makes SOLAVE the mean of the eight orientations in the
        // scale of the gains above.
        CALDAT.SOLAVE(m) = sv * 1.44676f;
        CALDAT.TSOLAR(m) = COOLCM.CCR6 * CALDAT.SOLAVE(m);
        CONDAT.D(m) = CONDAT.DAYMON(m) * 0.0864f;
    }
    RAWDAT.DHWDAT(4) = dhw_year;

    // The limit is a little above 0.1 so that ANNSUM, testing against the same 0.1001, finds the
    // floored values of items 1 to 17 and sets them back to zero.
    for (int i = 1; i <= 25; ++i)
        if (CALDAT.RVALUE(i) < 0.1001f) CALDAT.RVALUE(i) = 0.1f;

    FOUNDATION_BG_HLCOEFF();

    if (HEATPM.FANMODE <= 0) COOLCM.CCI1 = 2;
    if (diag) {
        char b[64];
        std::snprintf(b, sizeof b, "A/C DesACa, GenDes(105)%3d%3d", int(COOLCM.CCI2), int(RAWDAT.GENDES(105)));
        WINMSG(b);
    }
    // The zero falls through to the else branch below, which marks the fan as absent with -1 and
    // clears the flow as well.
    if (RAWDAT.GENDES(105) == 2) COOLCM.ACFANW = 0.0f;
    if (COOLCM.ACFANW > 0.1f) {
        COOLCM.ACFANX = 1;
    } else {
        COOLCM.ACFANX = -1;
        COOLCM.ACFANW = 0.0f;
        COOLCM.ACFLOW = 0.0f;
    }
    const bool heat_pump = RAWCHR.CHSW(3) == "Y";
    // Must precede the next line, which clears ACRCAP for the code 3 set here.
    if (RAWDAT.GENDES(101) == 1 && heat_pump) COOLCM.CCI2 = 3;
    if (COOLCM.CCI2 == 1 || COOLCM.CCI2 == 3) COOLCM.ACRCAP = 0.0f;
    // ANNSUM takes a positive HPcap as a sign of a heat pump, so a leftover capacity has to go.
    if (!heat_pump) HEATPM.HPcap = 0.0f;

    RAWDAT.RDR4 = RAWDAT.GENDES(15) < 2 ? 0.0f : (RAWDAT.GENDES(15) > 2 ? 5.5f : 2.8f);
    CALDAT.C8VAL = CONDAT.C8AR(std::clamp<int>(RAWDAT.GENDES(4), 1, 4));
    // Fewer than two schedules means a single one at 100.
    if (RAWDAT.GENDES(42) < 2) {
        RAWDAT.GENDES(42) = 1;
        RAWDAT.SCHEDULE(1, 1) = 100.0f;
    }
    if (RAWDAT.GENDES(43) < 2) {
        RAWDAT.GENDES(43) = 1;
        RAWDAT.SCHEDULE(2, 1) = 100.0f;
    }
    HEATPM.HPBACKUP = RAWDAT.SPDWSQ(1);

    const rt::real4 n = CALDAT.FLOEXN;
    // Both 0.5 and 1.0 are accepted. The message goes into REQSTR before ALERT is called, and
    // REQLEN is held to the size of that field.
    if (n > 1.0f || n < 0.5f) {
        const std::string line = bal::numbered(1160, {CALDAT.FLOCOF, n});
        REPTCHC.REQSTR = line;
        REPTCH.REQLEN = rt::int32(std::min<std::size_t>(line.size(), REPTCHC.REQSTR.size()));
        status = 110;
        rt::int32 answer = 0;
        ALERT(110, -10007, answer);
    }
}

}  // namespace qor
