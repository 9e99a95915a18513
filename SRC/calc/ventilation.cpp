// Mechanical ventilation of the month: heat-recovery ventilator with its two
// ducts, or plain ventilation fans, bin by bin.
#include "rt/std_common.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "balance_state.h"
#include "qor/blocks/all.h"
#include "qor/calc/balance.h"
#include "qor/services.h"

namespace qor {
namespace {

// Works out, for one month at a time, the ventilation heat load of each outdoor-temperature bin
// and the month's fan energy. HRVMON covers the heat-recovery ventilator and calls DUCTHL for the
// intake and exhaust ducts; FANOHR covers plain fans. Both keep their constants in the shared g,
// set up when the month is 1 or negative, so such a call must come before the other months. Bin
// results go to PARM and monthly totals to HRVDAT and BINVAR.
struct VentState {
    // Operating share and outdoor-temperature window of both models.
    rt::real4 share = 0, lo = -999, hi = 999;
    // Heat-recovery ventilator.
    bool preheat = false, capped = false;
    // p0 is the power of one fan, tp the temperature the preheater aims for, sp and se the slopes
    // of power and efficiency below -10 degC, and ecap the efficiency limit used when capped is
    // set.
    rt::real4 p0 = 0, tp = 0, sp = 0, se = 0, ecap = 0;
    // Fans without recovery.
    rt::real4 pf = 0, ps = 0, pe = 0;
    // Duct constants (d, 1) flow number, (d, 2) UA, (d, 3) leakage L/s.
    rt::real4 cnst[3][4] = {};
    // Indexed by duct number 1 or 2. Until DUCTHL has run its set-up mode both are false and air
    // passes unchanged.
    bool duct[3] = {false, false, false};
};
VentState g;

// Type 3 runs all the time inside a temperature window; other types take month 1's schedule
// percentage and a window wide open. A schedule of 25 gives a share of 0.25.
void share_and_window() {
    if (RAWDAT.GENDES(42) == 3) {
        g.share = 1.0f;
        g.lo = RAWDAT.el_r4(8837);
        g.hi = RAWDAT.el_r4(8838);
    } else {
        g.share = RAWDAT.SCHEDULE(1, 1) / 100.0f;
        g.lo = -999.0f;
        g.hi = 999.0f;
    }
}
// Only type 2 changes its share by month; the others keep what share_and_window set.
void month_share(int m) {
    if (RAWDAT.GENDES(42) == 2) g.share = RAWDAT.SCHEDULE(1, m) / 100.0f;
}
bool diag() { return DEVICE.LSWTCH(10) != 0; }

// Hours of month m below -10 degC, from the month's temperature spread
// (all or none of them with no spread).
void cold_hours(int m, rt::real4 spread) {
    HRVDAT.HRVHDC(m) = spread > 0.0f ? CONDAT.HOURS(m) * CUMTMP(-10.0f, -3.396f / spread, PARM.TEMP(m))
                                     : (PARM.TEMP(m) < -10.0f ? CONDAT.HOURS(m) : 0.0f);
}

}  // namespace

// Clears the constants of the last run. The next call must then be a set-up call, or fan powers
// and duct constants stay zero.
void reset_ventilation() { g = VentState{}; }

// Modes 1 and 2 send air through the intake or exhaust duct, set outlet and return the heat drawn
// from the surroundings, negative when the duct gives heat off. Any other mode prepares the
// constants of both ducts, leaves outlet alone and returns duct 2's u. That call must come first
// and again whenever flow or duct data change.
rt::real4 DUCTHL(const rt::int32& mode, const rt::int32& month, const rt::real4& inlet, rt::real4& outlet,
                 const rt::int32& diag_flag) {
    (void)diag_flag;
    if (mode != 1 && mode != 2) {
        rt::real4 u = 0.0f;
        for (int d = 1; d <= 2; ++d) {
            const rt::real4 ls = HRVDAT.REALDD(d, 1), dm = HRVDAT.REALDD(d, 2);
            // The clamps keep the codes inside the three rows of the coefficient table.
            const int k = std::clamp<int>(HRVDAT.INTDD(d, 3), 1, 3);
            const int t = std::clamp<int>(HRVDAT.INTDD(d, 2), 1, 3);
            const rt::real4 gl = CONDAT.HLCOEF(k, 4) * 0.0000554815f * dm * ls;
            const rt::real4 v = dm > 0.0f ? (HRVDAT.VNTSUP - gl) * 1273.24f / (dm * dm) : 0.0f;
            u = CONDAT.HLCOEF(t, 1) * v + 1.0f / (CONDAT.HLCOEF(t, 3) * HRVDAT.REALDD(d, 3) + CONDAT.HLCOEF(t, 2));
            // A duct without length or diameter neither conducts nor leaks:
            // the air passes it unchanged.
            g.duct[d] = u > 0.0f && ls > 0.0f && dm > 0.0f;
            g.cnst[d][1] = g.duct[d] ? 0.60501f * v * dm / (u * ls) : 0.0f;
            g.cnst[d][2] = g.duct[d] ? 0.00314159f * u * dm * ls : 0.0f;
            g.cnst[d][3] = g.duct[d] ? gl : 0.0f;
        }
        return u;
    }
    const int d = mode;
    if (!g.duct[d]) {
        outlet = inlet;
        return 0.0f;
    }
    const int m = std::clamp<int>(month, 1, 12);
    // Entries 1 to 12 hold the temperatures around duct 1, 13 to 24 those around duct 2.
    const rt::real4 ts = PARM.SCTCH5(12 * (d - 1) + m);
    const rt::real4 fn = g.cnst[d][1];
    // Solves the balance fn * (to - inlet) = 2 * (ts - mean air temperature). With fn = 3, inlet
    // -20 and ts 20, to is 0: both sides are 60.
    const rt::real4 to = (inlet * (fn - 1.0f) + 2.0f * ts) / (fn + 1.0f);
    const rt::real4 qc = g.cnst[d][2] * (ts - (inlet + to) / 2.0f);
    rt::real4 dtl;
    if (d == 1) {
        // On the intake side, leakage mixes surrounding air into the stream after conduction, so
        // its heat is counted from the mixed outlet. The exhaust duct counts its leakage at the
        // inlet temperature.
        outlet = HRVDAT.VNTSUP > 0.0f ? to + g.cnst[1][3] * (ts - to) / HRVDAT.VNTSUP : to;
        dtl = ts - outlet;
    } else {
        outlet = to;
        dtl = ts - inlet;
    }
    return 1.21002f * g.cnst[d][3] * dtl + qc;
}

// A negative month asks for set-up in that month; the sign is removed in the caller's variable
// too. fan_power returns one fan's power summed over the bins colder than indoors, weighted by
// their share of time.
void HRVMON(rt::int32& month, const rt::real4& spread, rt::real4& fan_power) {
    const bool init = month == 1 || month < 0;
    if (month < 0) month = -month;
    const int m = std::clamp<int>(month, 1, 12);
    const rt::real4 rate = HRVDAT.VNTHTC;
    if (init) {
        g.preheat = HRVDAT.HRVPRE > 1.0f;
        g.p0 = 0.5f * HRVDAT.HRVPW1;
        PARM.SCTCH5(49) = g.p0;
        const rt::real4 dt0 = -10.0f - HRVDAT.HRVTST(1, 2);
        // A low test point at -10 degC leaves no slope to take.
        const rt::real4 inv_dt0 = std::fabs(dt0) > 1e-6f ? 1.0f / dt0 : 0.0f;
        if (g.preheat) {
            // At the low test point the preheater then supplies exactly the extra power measured
            // there. With 600 more at a rate of 60 and a test at -25, tp is -15, and 60 * (-15 +
            // 25) gives back 600.
            g.tp = (rate > 0.0f ? (HRVDAT.HRVPW2 - HRVDAT.HRVPW1) / rate : 0.0f) + HRVDAT.HRVTST(1, 2);
            g.sp = 0.0f;
        } else {
            g.sp = 0.5f * (HRVDAT.HRVPW2 - HRVDAT.HRVPW1) * inv_dt0;
            g.tp = 0.0f;
        }
        // Efficiency is a line through the two test points. With 70 at -10 and 55 at -25 the slope
        // is 15 / 15 = 1, so air at -20 gets 60.
        g.se = (HRVDAT.HRVTST(2, 1) - HRVDAT.HRVTST(2, 2)) * inv_dt0;
        // A negative slope means efficiency rises with cold, so it needs an upper limit.
        g.capped = g.se < -0.00001f;
        g.ecap = std::max(HRVDAT.HRVTST(2, 2), 80.0f);
        rt::real4 dummy = 0.0f;
        // Must run before the bins, since modes 1 and 2 read the constants it stores.
        DUCTHL(0, m, dummy, dummy, 0);
        share_and_window();
        if (diag() && m == 1) {
            char b[200];
            std::snprintf(b, sizeof b, " Hrv ini %10.3f %10.3f %10.3f %10.3f", g.p0, g.tp, g.sp, g.se);
            WINMSG(b);
            std::snprintf(b, sizeof b, " OpTime %d %10.3f %10.2f %10.2f %d", int(g.capped), g.share, g.lo, g.hi,
                          int(RAWDAT.GENDES(42)));
            WINMSG(b);
        }
    } else {
        month_share(m);
    }
    cold_hours(m, spread);
    const rt::real4 tin = RAWDAT.TIN();
    const rt::real4 f = CONDAT.HOURS(m) * 0.001f;
    rt::real4 p = g.p0, e = HRVDAT.HRVTST(2, 1);
    rt::real4 sum_e = 0, sum_qs = 0, sum_qe = 0, heat_e = 0, heat_p = 0, heat_eff = 0, heat_w = 0;
    const rt::real4 r = rate > 0.0f ? rate : 1e-6f;
    for (int i = 1; i <= AUDECM.NBINS; ++i) {
        const rt::real4 w = AUDECM.BINHRS(i) * g.share;
        const rt::real4 t = PARM.TOD(i);
        const bool runs = w > 0.0001f && g.lo < t && t < g.hi;
        // A skipped bin leaves HLCVS and SENEFF untouched; its zero in CVSOPT marks it as not
        // running.
        if (i <= 32) PARM.CVSOPT(i) = runs ? g.share : 0.0f;
        if (!runs) continue;
        const rt::real4 ti = PARM.TINDR(i);
        rt::real4 tpre = 0.0f;
        const rt::real4 qs = DUCTHL(1, m, t, tpre, 0);
        rt::real4 q = 0.0f, t7 = tpre;
        if (g.preheat) {
            q = std::min(HRVDAT.HRVPRE, std::max(0.0f, r * (g.tp - tpre)));
            t7 = q / r + tpre;
        }
        if (tpre < -10.0f) {
            e = std::max(0.0f, g.se * (tpre + 10.0f) + HRVDAT.HRVTST(2, 1));
            if (g.capped) e = std::min(e, g.ecap);
            p = std::max(0.0f, g.p0 - g.sp * (tpre + 10.0f));
        }
        rt::real4 dt = ti - t7;
        // Keeps the divisor for rho at least 0.1 in size, with its sign, when indoor and incoming
        // air are almost equal.
        if (std::fabs(dt) < 0.1f) dt = dt > 0.0f ? 0.1f : -0.1f;
        const rt::real4 rho = ((r * (ti - t) + p) * e - r * (t7 - t) + q) / (dt * r);
        // With equal flows, what the supply air gains in the core the exhaust air loses. Each
        // stream then picks up its own fan's heat, p / r, after the core.
        const rt::real4 dtc = rho * (ti - t7) * 0.01f;
        const rt::real4 ts = t7 + dtc;
        const rt::real4 t2 = p / r + ts;
        const rt::real4 te = ti - dtc;
        const rt::real4 tx = p / r + te;
        rt::real4 tex = 0.0f;
        const rt::real4 qe = DUCTHL(2, m, tx, tex, 0);
        rt::real4 l = r * (ti - t) + p;
        if (std::fabs(l) < 0.0001f) l = 0.0001f;
        // Net recovery: fan, preheater and duct heat are taken off before dividing by the
        // ventilation load, and the result is held to 0 to 100.
        const rt::real4 sen = std::clamp(100.0f * (r * (t2 - t) - (p + q + qs + qe)) / l, 0.0f, 100.0f);
        PARM.SENEFF(i) = sen;
        PARM.HLCVS(i) = (r * (ti - t2) + qs + qe) * g.share;
        // Two fans and the preheater.
        const rt::real4 ew = (2.0f * p + q) * w;
        sum_e += ew;
        sum_qs += qs * w;
        sum_qe += qe * w;
        // Bins colder than indoors count as heating; the rest of the energy ends up in BINVAR(11).
        if (t < tin) {
            heat_e += ew;
            heat_p += p * w;
            heat_eff += sen * w;
            heat_w += w;
        }
        if (diag() && m == 1) {
            char b[256];
            std::snprintf(b, sizeof b, "%3d %8.5f %7.2f %7.2f %7.2f %8.1f %6.1f %6.1f %7.1f %7.2f %7.2f %7.2f %7.2f %7.2f %8.2f %8.2f %8.2f", i,
                          AUDECM.BINHRS(i), t, tpre, t7, q, e, sen, p, ts, t2, te, tx, tex, qs, qe, rho);
            WINMSG(b);
        }
    }
    // The floor avoids a division by zero in a month without heating bins, which then gets an
    // efficiency of 0.
    HRVDAT.HRVEFF(m) = heat_eff / std::max(heat_w, 0.0001f);
    PARM.BINVAR(26) = heat_eff;
    PARM.BINVAR(27) = std::max(heat_w, 0.0001f);
    fan_power = heat_p;
    PARM.BINVAR(25) = f * heat_e;
    HRVDAT.HRVKWD(m) = f * sum_e;
    PARM.BINVAR(11) = HRVDAT.HRVKWD(m) - PARM.BINVAR(25);
    PARM.BINVAR(28) = f * sum_qs;
    PARM.BINVAR(29) = f * sum_qe;
    if (diag() && m == 1) {
        char b[200];
        std::snprintf(b, sizeof b, " HRV %3d %10.3f %10.3f %10.3f %10.3f %10.3f %10.3f", m, PARM.BINVAR(11), heat_p,
                      PARM.BINVAR(25), HRVDAT.HRVKWD(m), PARM.BINVAR(28), PARM.BINVAR(29));
        WINMSG(b);
    }
}

// Follows the same month convention as HRVMON, including the sign change in the caller's variable.
// Here fan_power covers the exhaust fan alone.
void FANOHR(rt::int32& month, const rt::real4& spread, rt::real4& fan_power) {
    const bool init = month == 1 || month < 0;
    if (month < 0) month = -month;
    const int m = std::clamp<int>(month, 1, 12);
    if (init) {
        share_and_window();
        g.pf = HRVDAT.HRVPW1;
        const rt::real4 flows = HRVDAT.VNTEXH + HRVDAT.VNTSUP;
        // Splits the total power by flow: 100 with 40 supply and 60 exhaust gives 40 and 60.
        // Without any flow both parts are 0.
        const rt::real4 r = flows > 0.0f ? g.pf / flows : 0.0f;
        g.ps = HRVDAT.VNTSUP * r;
        g.pe = HRVDAT.VNTEXH * r;
        PARM.SCTCH5(49) = g.ps;
    } else {
        month_share(m);
    }
    cold_hours(m, spread);
    const rt::real4 tin = RAWDAT.TIN();
    const rt::real4 rate = HRVDAT.VNTHTC;
    const rt::real4 f = CONDAT.HOURS(m) * 0.001f;
    rt::real4 sum_e = 0, heat_e = 0, heat_p = 0;
    for (int i = 1; i <= AUDECM.NBINS; ++i) {
        const rt::real4 w = AUDECM.BINHRS(i) * g.share;
        const rt::real4 t = PARM.TOD(i);
        const bool runs = w > 0.0001f && g.lo < t && t < g.hi;
        if (i <= 32) PARM.CVSOPT(i) = runs ? g.share : 0.0f;
        if (!runs) continue;
        // Only the supply fan's heat reaches the house and lowers the load, while the energy sum
        // below takes both fans.
        PARM.HLCVS(i) = (rate * (PARM.TINDR(i) - t) - g.ps) * g.share;
        sum_e += g.pf * w;
        if (t < tin) {
            heat_e += g.pf * w;
            heat_p += g.pe * w;
        }
    }
    fan_power = heat_p;
    PARM.BINVAR(25) = f * heat_e;
    HRVDAT.HRVKWD(m) = f * sum_e;
    PARM.BINVAR(11) = HRVDAT.HRVKWD(m) - PARM.BINVAR(25);
}

}  // namespace qor
