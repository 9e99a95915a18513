// Hot-water energy of the month: one system, two systems sharing the load,
// or a solar system with its backup.
#include "rt/std_common.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "balance_state.h"
#include "qor/blocks/all.h"
#include "qor/calc/balance.h"
#include "qor/services.h"
#include "rt/fmtio.h"

namespace qor {
namespace {

// Filled by factors() in month 1 and used for the rest of the run. energy() scales the load by fl,
// standby() uses lf for some systems without a tank, and stb stays 0 unless there is a tank.
struct Factors {
    rt::real4 ef = 0, fl = 0, lf = 0, stb = 0;
};
struct DhwState {
    int t1 = 0, t2 = 0, s1 = 1, s2 = 2;
    rt::int32 tank1 = 0, tank2 = 0;
    bool solar = false;
    rt::real4 y = 0;
    Factors fac[3];              // by system number 1, 2
    rt::real4 standby[13] = {};  // GENDAT(40) of each month (one system)
};
// Carries the set-up from one DHWCAL call to the next, so the calls must come in order: a month
// below 1, then 1 to 12, then the closing call.
DhwState g;

rt::real4 dhw(int k) { return RAWDAT.DHWDAT(k); }

// Factors of system s in month 1; warn_below: the efficiency under which
// the user is told and 0.3 is used.
void factors(int s, rt::real4 warn_below, rt::int32 text, rt::real4 height) {
    Factors& f = g.fac[s];
    const int c = RAWDAT.NDHWTYP(s + 2), t = RAWDAT.NDHWTYP(s);
    // The cap keeps 1 - ef above zero, so an entered 1.0 still leaves a small loss for the tank
    // figure below.
    f.ef = std::min(dhw(10 + s), 0.9999f);
    const rt::real4 pil = dhw(4 + s);
    if (f.ef < warn_below) {
        WINMB(fill_numbered(text, {f.ef}, " ", false));
        // The block is changed as well as the factor because energy() reads DHWDAT(10 + s) again
        // for code 1.
        RAWDAT.DHWDAT(10 + s) = 0.3f;
        f.ef = 0.3f;
    }
    rt::real4 alpha = 0.0f, phi = 0.0f, fr = 0.0f;
    if (c == 1) {
        f.fl = 0.0f;
        f.lf = 1.0f - f.ef;
    } else if (c == 5) {
        // energy() works out the code 5 loss from ef itself and does not read this fl.
        f.fl = 0.22f / f.ef;
        f.lf = 1.0f - f.ef;
    } else {
        // Type 2 reads entry 1, but under code 3 it reads entry 11; the clamp holds code 3 types
        // above 3 at entry 12.
        const int k = std::clamp(c == 3 ? t + 9 : t - 1, 1, 12);
        alpha = CONDAT.FALPHA(k);
        phi = pil > 0.1f ? 0.161823f : 0.0f;
        // The loss fraction fr is split by alpha between fl, which is relative to the energy
        // delivered, and lf. With ef 0.55, pil 0 and alpha 0.5, fr is 0.45, fl 0.409 and lf 0.225.
        fr = 1.0f - f.ef * (1.0f + phi);
        f.fl = alpha * fr / f.ef;
        f.lf = (1.0f - alpha) * fr;
    }
    const bool tank = dhw(8 + s) > 1.0f;
    f.stb = 0.0f;
    rt::real4 before = 0.0f, area = 0.0f;
    if (tank) {
        f.stb = f.lf * 15.2543f / f.ef;
        before = f.stb;
        const rt::real4 added = RAWDAT.GENDAT(7 + s);
        if (added > 0.1f) {
            const rt::real4 pi = CONDAT.PI;
            // The tank is taken as a cylinder, its volume in litres turned to cubic metres; the
            // area is the side and one end. For 182 litres and height 1.28, r is 0.213 and the
            // area 1.853.
            const rt::real4 r = std::sqrt(dhw(8 + s) * 0.001f / height / pi);
            area = pi * r * (2.0f * height + r);
            // Added insulation is a resistance in series with the tank's own. An area of 1.853,
            // stb of 1.695 and added 1.0 give 1.853 / (1.093 + 1.0) = 0.885.
            f.stb = f.stb > 0.0f ? area / (area / f.stb + added) : 0.0f;
        }
    }
    if (DEVICE.LSWTCH(10) != 0) {
        char b[256];
        std::snprintf(b, sizeof b, "DHW factors1 %9.4f %9.4f %9.4f %9.4f %9.4f %9.4f", f.ef, alpha, phi, fr, f.fl, f.lf);
        WINMSG(b);
        std::snprintf(b, sizeof b, "DHW factors2 %9.4f %9.4f %9.4f %9.4f %9.4f %9.4f %9.4f %9.4f", f.ef, alpha, area,
                      f.fl, f.lf, RAWDAT.GENDAT(7 + s), before, f.stb);
        WINMSG(b);
    }
}

// Daily pipe heat, 4.4 at the reference of 60 degrees and DHWDAT(1) = 3.5. At 55 degrees it falls
// to 3.9.
rt::real4 distribution_day_term() {
    return 4.4f + 0.1f * (dhw(2) - 60.0f) + 0.5f * (dhw(1) / 3.5f - 1.0f);
}
// Heat the cold-water side gives the house over d days of month m: 0.37 x
// (mains - 20) a day for the reference household, negative while the mains
// water comes in colder than the house.
rt::real4 cold_side_term(int m, rt::real4 d) {
    return d * (-3.7f + 0.37f * (RAWDAT.DHWMDAT(1, m) - 10.0f) - 0.83f * (dhw(1) - 3.5f));
}

// Standby loss of system s against the net load n in month m.
rt::real4 standby(int s, bool tank, rt::real4 n, int m, rt::real4 d) {
    const Factors& f = g.fac[s];
    // The factor 0.0864 turns watts held for a day into MJ. With stb 1.695, 31 days, water at 55
    // and surroundings at 20, the loss is about 141 MJ.
    if (tank) return f.stb * d * (0.93f * dhw(2) - RAWDAT.DHWMDAT(3 + s, m)) * 0.0864f;
    const int c = RAWDAT.NDHWTYP(s + 2), t = RAWDAT.NDHWTYP(s);
    return ((c == 2 || c == 4) && t > 3 && t < 7) ? f.lf * n : 0.0f;
}

// Energy of system s for the net load n; rs may be replaced (electric).
rt::real4 energy(int s, bool tank, rt::real4 n, rt::real4& rs, rt::real4 pil) {
    const Factors& f = g.fac[s];
    const int c = RAWDAT.NDHWTYP(s + 2), t = RAWDAT.NDHWTYP(s);
    if (c > 1) {
        // With code 5, n + ff comes to n / ef.
        const rt::real4 ff = c == 5 ? n * (1.0f - f.ef) / f.ef : f.fl * n;
        return n + rs + ff + 0.4f * pil;
    }
    rt::real4 e = dhw(10 + s);
    if (e <= 0.0f) e = f.ef;  // an electric system without a factor takes its corrected one
    if (t >= 5) {
        // Clearing rs also takes the standby loss out of the caller's heat to the house.
        rs = 0.0f;
        n = n / e;
    } else if (!tank) {
        // The total is n / e as in the branch above, but the loss stays in rs and so reaches the
        // house. A load of 1000 at e = 0.95 gives rs = 52.6.
        rs = n * (1.0f - e) / e;
    }
    return n + rs;
}

}  // namespace

// Leaves t1 at 0, so DHWCAL does nothing for a month or the year until its set-up has run again.
void reset_hot_water() { g = DhwState{}; }

void MONDHW(const rt::int32& month, const rt::int32& system, const rt::int32& code, const rt::int32& tank,
            const rt::real4& solar_year, const rt::real4& height) {
    (void)code;
    const int m = std::clamp<int>(month, 1, 12), s = std::clamp<int>(system, 1, 2);
    // Later months reuse these factors, so month 1 must be run first.
    if (m == 1) factors(s, 0.1f, 1085, height);
    rt::real4 pil = dhw(4 + s);
    const rt::real4 fr = dhw(3) > 0.0f ? solar_year / dhw(3) : 0.0f;
    const rt::real4 tcw = distribution_day_term();
    const rt::real4 lm = RAWDAT.DHWMDAT(3, m);
    const rt::real4 d = CONDAT.DAYMON(m);
    const rt::real4 x = tcw * d;
    // Turned from a daily to a monthly figure only here; factors() tests the daily one.
    pil *= d;
    // Solar heat follows the month's radiation and is capped at the load, so the net load n cannot
    // go negative through it.
    const rt::real4 sol = std::min(fr * PARM.GLOBAL(m), lm);
    SUMMR1.OTHMON(10, m) = sol;
    SUMMR1.DHWWRK(1) = sol;
    const rt::real4 n = lm - sol;
    rt::real4 rs = standby(s, tank != 0, n, m, d);
    const rt::real4 e = energy(s, tank != 0, n, rs, pil);
    RAWDAT.DHWMDAT(5 + s, m) = 0.22f * pil + rs + x + cold_side_term(m, d);
    FUELC01.ECONMN(3, m) = sol;
    // The energy goes to row 4 even for a single system; the closing call of DHWCAL moves it to
    // row 3.
    FUELC01.ECONMN(4, m) = e;
    // Hands the standby loss back to DHWCAL, after energy() may have replaced it.
    RAWDAT.GENDAT(40) = rs;
}

void TWODHW(const rt::int32& month, const rt::int32& s1, const rt::int32& s2, const rt::int32& tank1,
            const rt::int32& tank2, const rt::real4& height) {
    const int m = std::clamp<int>(month, 1, 12);
    const int sys[2] = {std::clamp<int>(s1, 1, 2), std::clamp<int>(s2, 1, 2)};
    const bool tanks[2] = {tank1 != 0, tank2 != 0};
    if (m == 1) {
        factors(sys[0], 0.01f, 1594, height);
        factors(sys[1], 0.01f, 1595, height);
    }
    const rt::real4 tcw = distribution_day_term();
    const rt::real4 d = CONDAT.DAYMON(m);
    const rt::real4 x = tcw * d;
    const rt::real4 gd = cold_side_term(m, d);
    // The closing call of DHWCAL repeats this split as its 75 and 25, so the two must change
    // together.
    const rt::real4 share[2] = {0.75f, 0.25f};
    rt::real4 e[2];
    for (int j = 0; j < 2; ++j) {
        const int s = sys[j];
        const rt::real4 pil = dhw(4 + s) * d;
        const rt::real4 ls = share[j] * RAWDAT.DHWMDAT(3, m);
        rt::real4 rs = standby(s, tanks[j], ls, m, d);
        e[j] = energy(s, tanks[j], ls, rs, pil);
        // Both systems draw through the same pipes: each gives its share of
        // the one-system pipe heat X + G.
        RAWDAT.DHWMDAT(5 + s, m) = 0.22f * pil + rs + share[j] * (x + gd);
    }
    FUELC01.ECONMN(3, m) = e[0];
    FUELC01.ECONMN(4, m) = e[1];
    SUMMR1.DHWWRK(1) = e[0];
}

// The closing call must run once per run: for a single system it moves row 4 to row 3 and clears
// row 4, so a second call would sum zeros.
void DHWCAL(const rt::int32& month) {
    if (month < 1) {
        g = DhwState{};
        g.t1 = RAWDAT.NDHWTYP(1);
        g.t2 = RAWDAT.NDHWTYP(2);
        int a = 0, b = 0;
        rt::real4 f = 1.075f;
        SUMMR1.DHWANN = SUMMR1.DHWEN1 = SUMMR1.DHWEN2 = 0.0f;
        SUMMR1.DHWWRK(1) = 0.0f;
        SUMMR1.DHWWRK(3) = 0.0f;
        if (g.t1 < 2) {
            f = 0.0f;
        } else {
            g.s1 = 1;
            g.s2 = 2;
            // A positive SPDWSQ(3) marks a solar system and also gives the order of the two
            // systems, so the types are read again in that order.
            if (RAWDAT.SPDWSQ(3) > 0) {
                g.s1 = std::clamp<int>(RAWDAT.SPDWSQ(3), 1, 2);
                g.s2 = std::clamp<int>(RAWDAT.SPDWSQ(4), 1, 2);
                g.t1 = RAWDAT.NDHWTYP(g.s1);
                g.t2 = RAWDAT.NDHWTYP(g.s2);
            }
            SUMMR1.DHWANN = dhw(4);
            g.tank1 = dhw(8 + g.s1) > 1.0f;
            if (RAWDAT.SPDWSQ(3) > 0) {
                g.solar = true;
                const rt::real4 r = dhw(4) > 0.0f ? PARM.FINDEX / dhw(4) : 0.0f;
                const rt::real4 x = r * (16622.1f - r * (117281000.0f - r * 330858987520.0f));
                // The test on r avoids 0 / 0. As r nears zero, x / r nears 16622.1 and y about
                // 1.336 x CSIA x FINDEX.
                g.y = r > 0.0f ? RAWDAT.CSIA * PARM.FINDEX * x / (12439.2f * r) : 0.0f;
                g.tank2 = dhw(8 + g.s2) > 1.0f;
                b = RAWDAT.NDHWTYP(g.s2 + 2);
                SUMMR1.JFUEL(4) = b;
                if (b > 1) f = 1.72f;
                if (DEVICE.IODFLT(7) != 0) {
                    char t[160];
                    std::snprintf(t, sizeof t, " CSIA.. %10.4f %10.2f %12.5E %8.2f %8.2f", RAWDAT.CSIA, PARM.FINDEX, x,
                                  RAWDAT.SPDWEF(2), RAWDAT.SPDWEF(3));
                    WINMSG(t);
                }
            } else {
                g.y = 0.0f;
                a = RAWDAT.NDHWTYP(g.s1 + 2);
                SUMMR1.JFUEL(3) = a;
                if (a > 1) f = 1.72f;
                if (g.t2 < 2) {
                    g.t2 = 0;
                } else {
                    g.tank2 = dhw(8 + g.s2) > 1.0f;
                    b = RAWDAT.NDHWTYP(g.s2 + 2);
                    SUMMR1.JFUEL(4) = b;
                    if (b > 1) f = 1.72f;
                }
            }
        }
        FUELC01.DEVFT(3) = rt::int16(a);
        FUELC01.DEVFT(4) = rt::int16(b);
        // f is 0 with no system, 1.075 when no code read is above 1, and 1.72 once one is. The
        // temperature term is 1 at DGT = 9.5, where the target is 18363 for 1.075 and 29381 for
        // 1.72.
        SUMMR1.DHWTGT = 17082.0f * f * (55.0f - PARM.DGT) / 45.5f;
        return;
    }
    if (g.t1 <= 1) return;
    if (month <= 12) {
        if (g.solar) {
            // Only the backup s2 uses energy here; the year's solar heat g.y is taken off its
            // load.
            MONDHW(month, g.s2, 4, g.tank2, g.y, 1.28f);
        } else if (g.t2 < 2) {
            MONDHW(month, g.s1, 3, g.tank1, 0.0f, 1.28f);
            g.standby[month] = RAWDAT.GENDAT(40);
        } else {
            TWODHW(month, g.s1, g.s2, g.tank1, g.tank2, 1.28f);
        }
        return;
    }
    rt::real4 s1 = 0.0f, s2 = 0.0f;
    for (int m = 1; m <= 12; ++m) {
        s1 += FUELC01.ECONMN(3, m);
        s2 += FUELC01.ECONMN(4, m);
    }
    SUMMR1.DHWEN1 = s1;
    SUMMR1.DHWEN2 = s2;
    const rt::real4 load = dhw(4);
    if (g.solar) {
        // Efficiency of the backup over the load left after solar heat; the floor of 0.01 avoids
        // dividing by zero.
        RAWDAT.SPDWEF(g.s2 + 1) = 100.0f * (load - s1) / std::max(s2, 0.01f);
        SUMMR1.DWCON = s2;
        SUMMR1.FULSUM(4) = s2;
        // Row 3 held solar heat, not energy used, so it is cleared once its sum is in DHWEN1.
        for (int m = 1; m <= 12; ++m) FUELC01.ECONMN(3, m) = 0.0f;
    } else {
        if (g.t2 < 2) {
            // MONDHW left the single system's energy in row 4, so the sums change places before
            // they are stored.
            s1 = s2;
            s2 = 0.0f;
            // The energy of the one system is that of the first system.
            SUMMR1.DHWEN1 = s1;
            SUMMR1.DHWEN2 = s2;
            RAWDAT.SPDWEF(g.s1 + 1) = 100.0f * load / std::max(s1, 0.01f);
            for (int m = 1; m <= 12; ++m) {
                FUELC01.ECONMN(3, m) = FUELC01.ECONMN(4, m);
                FUELC01.ECONMN(4, m) = 0.0f;
            }
        } else {
            RAWDAT.SPDWEF(g.s1 + 1) = 75.0f * load / std::max(s1, 0.01f);
            RAWDAT.SPDWEF(g.s2 + 1) = 25.0f * load / std::max(s2, 0.01f);
        }
        SUMMR1.DWCON = s1 + s2;
        // ANNUAL_CALCULATIONS adds these sums into the total it compares between garage
        // iterations.
        SUMMR1.FULSUM(3) = s1;
        SUMMR1.FULSUM(4) = s2;
    }
    if (DEVICE.LSWTCH(10) != 0) {
        char t[200];
        std::snprintf(t, sizeof t, " DHW Sys %3d %3d %10.2f %12.2f %12.2f %8.2f %8.2f", g.t1, g.t2, PARM.FINDEX, s1, s2,
                      RAWDAT.SPDWEF(2), RAWDAT.SPDWEF(3));
        WINMSG(t);
        std::string l = " DHW standby";
        rt::real4 sum = 0.0f;
        for (int m = 1; m <= 12; ++m) {
            std::snprintf(t, sizeof t, " %8.2f", g.standby[m]);
            l += t;
            sum += g.standby[m];
        }
        // 31.536 is the MJ of one watt over 365 days, so the last figure is the mean loss in
        // watts: 3153.6 MJ gives 100. The months are filled only for a single system without
        // solar.
        std::snprintf(t, sizeof t, " %9.3f", sum / 31.536f);
        WINMSG(l + t);
    }
}

}  // namespace qor
