// AIM-2 air infiltration: set-up of the stack and wind coefficients, the
// as-operated blower-door correction and its flue adjustment, and the air
// change by month and at design conditions.
#include "rt/std_common.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "internal.h"
#include "qor/aim2.h"
#include "qor/bins.h"
#include "qor/blocks/all.h"
#include "qor/services.h"

namespace qor {
namespace {
using windows_internal::box_and_log;
using windows_internal::diagnostics_on;
using windows_internal::format_text;

// The most of a blower-door test that open flues can account for.
constexpr rt::real4 kMaxFlueShare = 0.9f;

// AIM2MN's record, prepared in January and for a design month.
Aim2Record g_month_rec;
bool g_height_warned = false;

rt::real4 fp1() { return RAWDAT.AIM2R(8); }
rt::real4 fp2() { return RAWDAT.GENDAT(23); }
rt::real4 dhw_flue(int k) { return RAWDAT.DHWDAT(6 + k); }
rt::real4 furnace_flue() { return RAWDAT.AIM2R(7); }

rt::real4 house_volume() { return CALDAT.VolHse; }
// Air changes per hour of a flow in L/s (0 for a house without volume).
rt::real4 ach_of(rt::real4 litres) {
    const rt::real4 v = house_volume();
    return v > 0.001f ? litres * 3.6f / v : 0.0f;
}
int clamp_index(int k, int hi) { return k < 1 ? 1 : (k > hi ? hi : k); }
rt::real4 pos_pow(rt::real4 base, rt::real4 e) { return base > 0.0f ? std::pow(base, e) : 0.0f; }

std::string line(const char* label, std::initializer_list<double> v) {
    std::string s = label;
    char b[32];
    for (double x : v) {
        std::snprintf(b, sizeof b, " %13.5E", x);
        s += b;
    }
    return s;
}

int hot_water_heaters() { return std::clamp<int>(RAWDAT.SPDWSQ(2), 0, 2); }

// Pressure factors of the month, the other-exhaust flow and the schedule.
struct Pressure {
    rt::real4 fx = 0;
};
Pressure pressure_factors(Aim2Record& r, int month, rt::real4 t_inside) {
    const int m = clamp_index(month, 12);
    const rt::real4 n = r.n;
    const rt::real4 u = PARM.WIND(m) * r.wind_factor / 3.6f;
    const rt::real4 ps = pos_pow(9.8f * r.height / (t_inside + 273.15f), n);
    const rt::real4 pw = pos_pow(u * u / 2.0f, n);
    for (int i = 1; i <= 2; ++i) {
        r.A2COEF(i, 3) = r.A2COEF(i, 1) * ps;
        r.A2COEF(i, 4) = r.A2COEF(i, 2) * pw;
    }
    Pressure p;
    if (RAWDAT.GENDES(27) == 1 || RAWDAT.GENDES(27) == 2) p.fx = ach_of(HRVDAT.EXHFLO(1, 1));
    if (r.sched == 1) r.fan_frac = RAWDAT.SCHEDULE(2, m) / 100.0f;
    return p;
}

struct Flows {
    rt::real4 balanced = 0, unbalanced = 0, larger_one_sided = 0;
};
Flows mechanical_flows(const Aim2Record& r, rt::real4 fx, rt::real4 t_out, rt::real4 share) {
    rt::real4 s = r.bal_supply * share;
    rt::real4 eo = fx, so = 0.0f;
    if (r.fan_tlo < t_out && t_out < r.fan_thi) {
        eo = fx + r.exh_fan * r.fan_frac;
        so = r.sup_fan * r.fan_frac;
    }
    Flows f;
    f.larger_one_sided = std::max(eo, so);
    const rt::real4 e = r.bal_exhaust * share + eo;
    s += so;
    f.balanced = std::min(s, e);
    f.unbalanced = std::fabs(s - e);
    return f;
}

// What a bin's air change was last worked out from.  Through the heating
// passes of a month a bin's temperatures and the month's pressure
// coefficients stay the same while the furnace's share of the hours (the
// weights of the two flue states) and the fans' flows may change: each flue
// state's natural (wind and stack) flow is kept with the values it came
// from, and its flow with the fans with every value that one came from.  Values
// are compared bit for bit, so a kept result is exactly the one the same
// working would give again.
struct BinFlows {
    // t_out, dt, n, 1/n, 1/(2n), then A2COEF(i, 3) and A2COEF(i, 4) of both
    // states.
    rt::real4 natural_key[9] = {};
    rt::real4 nat[3] = {};
    bool nat_known[3] = {false, false, false};
    // balanced, unbalanced and the burner's exhaust.
    rt::real4 flow_key[3] = {};
    rt::real4 q[3] = {};
    bool q_known[3] = {false, false, false};
};
// One per bin of the month's air leakage (AIM2MN).
BinFlows g_bin_flows[51];

bool same_bits(const rt::real4* a, const rt::real4* b, std::size_t n) {
    return std::memcmp(a, b, n * sizeof(rt::real4)) == 0;
}

// Total air change over the two flue states; `kept`, when given, holds the
// bin's last values and results.
rt::real4 superpose(const Aim2Record& r, rt::real4 t_out, rt::real4 dt, const Flows& f, rt::real4 furn_lf,
                    BinFlows* kept = nullptr) {
    const rt::real4 n = r.n;
    const rt::real4 inv_n = r.inv_n;
    if (kept) {
        const rt::real4 natural_key[9] = {t_out,          dt,             n,
                                          inv_n,          r.half_inv_n,   r.A2COEF(1, 3),
                                          r.A2COEF(1, 4), r.A2COEF(2, 3), r.A2COEF(2, 4)};
        const rt::real4 flow_key[3] = {f.balanced, f.unbalanced, r.furn_exhaust};
        if (!same_bits(natural_key, kept->natural_key, 9)) {
            std::memcpy(kept->natural_key, natural_key, sizeof natural_key);
            kept->nat_known[1] = kept->nat_known[2] = false;
            kept->q_known[1] = kept->q_known[2] = false;
        }
        if (!same_bits(flow_key, kept->flow_key, 3)) {
            std::memcpy(kept->flow_key, flow_key, sizeof flow_key);
            kept->q_known[1] = kept->q_known[2] = false;
        }
    }
    const rt::real4 w1 = 1.0f - furn_lf;
    const rt::real4 w2 = w1 > 0.9999f ? 0.0f : 1.0f - w1;
    // The pressure powers are the same for both flue states; worked out
    // only when a state's natural flow is not kept.
    bool powers = false;
    rt::real4 rho_n = 0.0f, rho_dt_n = 0.0f;
    rt::real4 total = 0.0f;
    for (int i = 1; i <= 2; ++i) {
        const rt::real4 w = i == 1 ? w1 : w2;
        if (i == 2 && w == 0.0f) break;
        rt::real4 q;
        if (kept && kept->q_known[i]) {
            q = kept->q[i];
        } else {
            rt::real4 nat;
            if (kept && kept->nat_known[i]) {
                nat = kept->nat[i];
            } else {
                if (!powers) {
                    const rt::real4 rho = 352.981f / (t_out + 273.15f);
                    rho_n = pos_pow(rho, n);
                    rho_dt_n = dt > 0.0f ? pos_pow(rho * dt, n) : 0.0f;
                    powers = true;
                }
                const rt::real4 qw = r.A2COEF(i, 4) * rho_n;
                const rt::real4 qs = dt > 0.0f ? r.A2COEF(i, 3) * rho_dt_n : 0.0f;
                nat = pos_pow(qw, inv_n) + pos_pow(qs, inv_n) - 0.333333f * pos_pow(qw * qs, r.half_inv_n);
                if (nat < 0.0f) nat = 0.0f;
                if (kept) {
                    kept->nat[i] = nat;
                    kept->nat_known[i] = true;
                }
            }
            // The burner's exhaust flows while the burner runs, which is the
            // whole of state 2; the state's weight applies once, to its flow.
            rt::real4 u = f.unbalanced;
            if (i == 2) u += r.furn_exhaust;
            if (u > 0.0001f)
                q = f.balanced + pos_pow(nat + pos_pow(u / 2.0f, inv_n), n) + u / 2.0f;
            else
                q = f.balanced + pos_pow(nat, n);
            if (kept) {
                kept->q[i] = q;
                kept->q_known[i] = true;
            }
        }
        total += q * w;
    }
    return total;
}

void set_exponent(Aim2Record& r, rt::real4 n) {
    r.n = n;
    r.half_inv_n = n != 0.0f ? 0.5f / n : 0.0f;
    r.inv_n = n != 0.0f ? 1.0f / n : 0.0f;
}

void show_exponent_failure(const Aim2Record& r) { box_and_log(format_text(1088, {r.n})); }

}  // namespace

bool aim2_as_operated() {
    const char c = RAWCHR.CHSW(9).view()[0];
    const std::string_view letters = CTLCHR.ABCD.view();
    return letters.find(c) == std::string_view::npos && RAWDAT.GENDES(103) == 1;
}

void reset_aim2() {
    g_month_rec = Aim2Record{};
    for (auto& k : g_bin_flows) k = BinFlows{};
    g_height_warned = false;
}

void AS_OP_BLOWERDOOR(const rt::int32& state, rt::real4& diameter, rt::real4& cflue, rt::real4& cenv,
                      const rt::real4& furnace_diameter, rt::int32& flue, Aim2Record& rec, rt::real4& n_plus_1,
                      rt::int32& status) {
    (void)state;
    status = 0;
    const rt::real4 f1 = RAWDAT.GENDES(117) == 1 ? 0.258f : 1.0f;
    const rt::real4 f2 = RAWDAT.GENDES(169) == 1 ? 0.258f : 1.0f;
    const rt::real4 d = diameter;
    rt::real4 s = d * d + f1 * fp1() * fp1() + f2 * fp2() * fp2();
    for (int k = 1; k <= hot_water_heaters(); ++k) {
        if (RAWDAT.GENDES(112 + k) != 1 || furnace_diameter < 0.1f) s += dhw_flue(k) * dhw_flue(k);
    }
    for (int k = 1; k <= 2; ++k)
        if (RAWDAT.GENDES(23 + k) == 1) s += RAWDAT.SUPREL(k, 5) * RAWDAT.SUPREL(k, 5);
    diameter = s;
    flue = s > 0.1f ? 1 : 0;
    cflue = 0.0f;
    const rt::real4 c = CALDAT.FLOCOF;
    if (flue) {
        // The blower door measured the house with its flues open: C x P^n0
        // is the flow of envelope and flues together at every pressure, and
        // the set-up keeps it whole (C and n0 as measured).  What the flues
        // decide is their share of it, which the stack and wind
        // coefficients distribute differently from the envelope's.  The
        // flues' own law is cf x P^0.54 (cf their flow at 1 Pa); their share
        // is taken at 4 Pa, where natural infiltration is driven, as the
        // plain variant does: y = cf x 4^0.54 / (C x 4^n0).  In the law of
        // exponent n0 the flues get y x C = cf x 4^(0.54 - n0) and the
        // envelope the rest.
        const rt::real4 cf = 0.775f * 2.5e-7f * CONDAT.PI * s;
        const rt::real4 n0 = CALDAT.FLOEXN;
        // Flues that would take more than nine tenths of the measured flow
        // take nine tenths: the envelope keeps a tenth, and a larger flue
        // never leaves the house tighter than a smaller one.
        const rt::real4 share = std::min(cf * std::pow(4.0f, 0.54f - n0), kMaxFlueShare * c);
        if (c > 0.0f) {
            n_plus_1 = n0 + 1.0f;
            cenv = c - share;
            cflue = share;
        } else {
            flue = 0;
            cflue = 0.0f;
        }
    }
    if (rec.n < 0.5f || rec.n > 1.0f) {
        WINMSG(line(" QBD n", {rec.n}));
        status = 1014;
    }
    if (diagnostics_on())
        WINMSG(line("AIM2-QBD", {double(RAWDAT.GENDES(117)), fp1(), d * d, s, f1, f2, rec.n, c}));
}

void AIM2INIT(const rt::int32& month, Aim2Record& rec, rt::int32& status) {
    status = 0;
    const int m = clamp_index(month, 12);
    rec.t_month = PARM.TEMP(m);
    rec.t_main = RAWDAT.TIN();
    set_exponent(rec, CALDAT.FLOEXN);
    rt::real4 np1 = rec.n + 1.0f;
    rec.bal_supply = HRVDAT.HRVTST(1, 4);
    rec.bal_exhaust = HRVDAT.HRVTST(2, 4);
    rec.exh_fan = ach_of(HRVDAT.VNTOEX);
    rec.sup_fan = ach_of(RAWDAT.GENDAT(63));
    const int vmode = RAWDAT.GENDES(43);
    rec.sched = vmode == 2 ? 1 : 0;
    if (vmode == 3) {
        rec.fan_frac = 1.0f;
        rec.fan_tlo = RAWDAT.GENDAT(46);
        rec.fan_thi = RAWDAT.GENDAT(47);
    } else {
        rec.fan_frac = RAWDAT.SCHEDULE(2, 1) / 100.0f;
        rec.fan_tlo = -999.0f;
        rec.fan_thi = 999.0f;
    }
    const bool as_op = aim2_as_operated();

    // Furnace flue and the exhaust of the burner.
    rt::real4 d1 = furnace_flue(), d2 = d1;
    rec.furn_exhaust = 0.0f;
    const int h = RAWDAT.SPDWSQ(1), t = RAWDAT.RDI2;
    const rt::real4 vol = house_volume();
    const rt::real4 inv_vol = vol > 0.001f ? 1.0f / vol : 0.0f;
    if (h != 1 && t != 6) {
        rt::real4 f = rec.output * 1000.0f * (0.908f - RAWDAT.SPDWEF(4) * 0.01f) * inv_vol;
        if (f < 0.0f) f = 0.0f;
        if (h == 2 || h == 4) {
            if (t >= 4) {
                rec.furn_exhaust = 1.28189e-6f * rec.output * inv_vol;
                d1 = d2 = 0.0f;
            } else {
                rec.furn_exhaust = 1.61457e-6f * f * pos_pow(d1, 1.7f);
                if (t == 3) d2 = 0.5f * d1;
            }
        } else if (h == 3) {
            if (t >= 4) {
                rec.furn_exhaust = 1.15254e-6f * rec.output * inv_vol;
                d1 = d2 = 0.0f;
            } else {
                rec.furn_exhaust = 2.72731e-6f * f * pos_pow(d1, 1.6f);
                if (t > 1) d2 = 0.74162f * d1;
            }
        } else if (h == 5) {
            rec.furn_exhaust = 7.81647e-6f * f * pos_pow(d1, 1.6f);
        }
    }

    const rt::real4 ceiling = RAWDAT.AIM2R(4), floor = RAWDAT.AIM2R(6);
    rt::real4 sw = 0.0f;
    for (int i = 1; i <= 2; ++i) {
        rt::real4 d = i == 1 ? d2 : d1;
        rt::real4 cenv = CALDAT.FLOCOF;
        rt::real4 cf = 0.0f;
        rt::int32 flue = 0;
        if (as_op) {
            AS_OP_BLOWERDOOR(i, d, cf, cenv, d1, flue, rec, np1, status);
            if (status != 0) return;
        } else {
            rt::real4 s = d * d + fp1() * fp1() + fp2() * fp2();
            for (int k = 1; k <= hot_water_heaters(); ++k)
                if (RAWDAT.GENDES(112 + k) != 1) s += dhw_flue(k) * dhw_flue(k);
            for (int k = 1; k <= 2; ++k) {
                if (RAWDAT.GENDES(23 + k) != 1) continue;
                s += RAWDAT.SUPREL(k, 5) * RAWDAT.SUPREL(k, 5);
                if (diagnostics_on()) WINMSG(line("Supp.flue", {double(k), RAWDAT.SUPREL(k, 5)}));
            }
            flue = s > 0.1f ? 1 : 0;
            cf = flue ? CONDAT.PI * 1.25e-7f * s * std::sqrt(2.0f / 1.177f) * std::pow(0.25f, rec.n - 0.5f) : 0.0f;
        }
        const rt::real4 n = rec.n;
        rt::real4 c0 = cenv + cf;
        const rt::real4 y = c0 > 0.0f ? cf / c0 : 0.0f;
        const rt::real4 r = (ceiling + floor) * (1.0f - y);
        const rt::real4 x = (ceiling - floor) * (1.0f - y);
        c0 = c0 * 3600.0f * inv_vol;
        rec.height = RAWDAT.AIM2R(2);
        sw = CONDAT.SHLTRC(clamp_index(RAWDAT.AIM2DES(3), 5));
        if (flue) sw = sw * (1.0f - y) + 1.5f * y * CONDAT.SHLTRC(clamp_index(RAWDAT.AIM2DES(4), 5));
        const rt::real4 two_r = std::max(2.0f - r, 1e-6f);
        rt::real4 fs, fw;
        if (!flue) {
            fs = ((1.0f + n * r) / (n + 1.0f)) *
                 pos_pow(0.5f - 0.5f * pos_pow(x * x / two_r, 1.25f), n + 1.0f);
            fw = 0.19f * (2.0f - n) * (1.0f - pos_pow((x + r) / 2.0f, 1.5f));
        } else {
            // A flue top below the building (or no building height) counts
            // as a flue top at the building height.
            rt::real4 z = rec.height > 0.0f ? RAWDAT.AIM2R(3) / rec.height : 1.0f;
            if (z < 1.0f) z = 1.0f;
            const rt::real4 mm = std::min(((2.0f * n + 1.0f) * y + x) * ((2.0f * n + 1.0f) * y + x) / two_r, 1.0f);
            const rt::real4 xc = r + 2.0f * (1.0f - r - y) / (n + 1.0f) - 2.0f * y * pos_pow(z - 1.0f, n);
            const rt::real4 fp = n * y * pos_pow(z - 1.0f, n - 0.333333f) *
                                 (1.0f - 3.0f * (xc - x) * (xc - x) * pos_pow(r, 1.0f - n) / (2.0f * (z + 1.0f)));
            fs = ((1.0f + n * r) / (n + 1.0f)) * pos_pow(0.5f - 0.5f * pos_pow(mm, 1.25f), n + 1.0f) +
                 std::max(fp, 0.0f);
            const rt::real4 j = (x + r) / 2.0f + y;
            fw = 0.19f * (2.0f - n) * (1.0f - pos_pow((x + r) / 2.0f, 1.5f - y)) -
                 (y / 4.0f) * (j - 2.0f * y * j * j * j * j);
        }
        rec.A2COEF(i, 1) = fs * c0;
        rec.A2COEF(i, 2) = fw * c0;
        if (diagnostics_on()) WINMSG(line(" Flue", {CALDAT.FLOCOF, c0, cf, y, r, x, n}));
    }
    // Wind at the anemometer carried up to a 60 m gradient height over the
    // station's terrain and down to the building height over the house's.
    const rt::real4 z1 = CONDAT.DAVPRT(clamp_index(RAWDAT.AIM2DES(1), 8));
    const rt::real4 z2 = CONDAT.DAVPRT(clamp_index(RAWDAT.AIM2DES(2), 8));
    const rt::real4 hm = RAWDAT.AIM2R(1);
    const rt::real4 hb = rec.height;
    if (z1 > 0.0f && z2 > 0.0f && hm > z1 && hb > z2) {
        rec.wind_factor = sw * std::log(60.0f / z1) * std::log(hb / z2) / (std::log(hm / z1) * std::log(60.0f / z2));
    } else {
        // No usable anemometer or building height: no wind-driven flow.
        rec.wind_factor = 0.0f;
        const std::string msg = format_text(19501, {hm, hb});
        if (!g_height_warned) WINMB(msg);
        g_height_warned = true;
        WINMSG(msg);
    }
    if (diagnostics_on()) {
        WINMSG(line(" Aim2 fans", {rec.exh_fan, rec.sup_fan}));
        WINMSG(line(" Aim2.IqFon", {double(h), double(t), rec.output, rec.furn_exhaust}));
        WINMSG(line(" Wind", {double(RAWDAT.AIM2DES(1)), double(RAWDAT.AIM2DES(2)), sw, hb, hm, rec.wind_factor}));
    }
}

void ADJUST_AS_OP_BLOWERDOOR(rt::int32& status) {
    // The correction keeps the measured exponent, so no flue size can move
    // it into 0.5 to 1: the set-up either succeeds as entered or fails on
    // the test's own exponent, which is reported.
    Aim2Record rec;
    AIM2INIT(1, rec, status);
    if (diagnostics_on()) WINMSG(line(" Adjust_As_OP_BlowerDoor", {double(status)}));
    if (status != 0) show_exponent_failure(rec);
}

void AIM2MN(rt::int32& month, const rt::real4& spread, rt::real4& result, rt::int32& status) {
    status = 0;
    const bool fresh = month < 0;
    if (fresh) month = -month;
    const int m = clamp_index(month, 12);
    Aim2Record& r = g_month_rec;
    if (m == 1 || fresh) {
        r.output = HEATPM.FURNP;
        AIM2INIT(m, r, status);
        if (status != 0) {
            show_exponent_failure(r);
            return;
        }
    }
    const rt::real4 tin = RAWDAT.TIN();
    if (spread > 0.0f)
        PARM.BINVAR(5) = CUMTMP(tin, -3.396f / spread, PARM.TEMP(m));
    else
        PARM.BINVAR(5) = tin > PARM.TEMP(m) ? 1.0f : 0.0f;  // every hour at the mean
    const Pressure p = pressure_factors(r, m, tin);
    const bool diag = diagnostics_on() && m == 1;
    if (diag) WINMSG(line(" Aim2MN Month", {double(m)}));
    const int nb = AUDECM.NBINS;
    rt::real4 sum = 0.0f;
    bool first = true;
    for (int b = 1; b <= nb; ++b) {
        const rt::real4 to = PARM.TOD(b);
        const rt::real4 dt = PARM.TINDR(b) - to;
        const rt::real4 next = b < nb ? AUDECM.CUMHRS(b + 1) : 0.0f;
        PARM.OPMODE(b) = 3;
        if (first && tin > to - PARM.BINVAR(2)) {
            first = false;
            PARM.BINVAR(6) = PARM.BINVAR(5) - next;
            PARM.BINVAR(7) = rt::real4(b) + 0.1f;
            PARM.BINVAR(9) = to + PARM.BINVAR(2);
        }
        rt::real4 total = 0.0f;
        if (AUDECM.BINHRS(b) > 0.001f) {
            const Flows f = mechanical_flows(r, p.fx, to, PARM.CVSOPT(b));
            PARM.BINVAR(17) = f.balanced;
            PARM.BINVAR(18) = f.unbalanced;
            BinFlows* kept = b < int(std::size(g_bin_flows)) ? &g_bin_flows[b] : nullptr;
            total = superpose(r, to, dt, f, PARM.FURNLF(b), kept);
            const rt::real4 ib = total - f.balanced - f.unbalanced;
            sum += ib * AUDECM.BINHRS(b);  // the bin's own share of the month's hours
            PARM.SCTCH4(b) = ib + f.larger_one_sided;
            if (diag) WINMSG(line("", {double(b), AUDECM.BINHRS(b), to, dt, ib}));
        }
        PARM.TOTACH(b) = total;
    }
    result = sum;
}

void AIM2CALC(const rt::int32& month, rt::int32& setup, Aim2Record& rec, rt::int32& status) {
    const int m = clamp_index(month, 12);
    const bool diag = diagnostics_on() && (m == 7 || status == -234);
    if (setup != 0) {
        AIM2INIT(m, rec, status);
        if (status != 0) {
            show_exponent_failure(rec);
            return;
        }
        setup = 0;
    }
    status = 0;
    const Pressure p = pressure_factors(rec, m, rec.t_in);
    const rt::real4 to = rec.t_out;
    const rt::real4 dt = rec.t_in - rec.t_out;
    const Flows f = mechanical_flows(rec, p.fx, to, rec.vent_frac);
    rec.balanced = f.balanced;
    rec.unbalanced = f.unbalanced;
    const rt::real4 total = superpose(rec, to, dt, f, rec.furn_lf);
    rec.natural = total - f.balanced - f.unbalanced;
    rec.total = total;
    rec.natural_fan = rec.natural + f.larger_one_sided;
    if (diag) {
        WINMSG(line(" cQunBal0", {rec.bal_supply, rec.bal_exhaust}));
        WINMSG(line(" cQunBal1", {rec.vent_frac, f.balanced, f.unbalanced, rec.furn_exhaust}));
        WINMSG(line(" Aim2Calc", {double(m), rec.balanced, rec.unbalanced, rec.natural, rec.total}));
    }
}

}  // namespace qor
