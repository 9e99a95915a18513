// Space-heating equipment by bins: the dispatcher, the furnace, boiler and
// electric sections, the heat pump with its balance point, cut-off and
// back-up (electric, fuel-fired or the gas stage of a gas-assisted outdoor
// unit), and the dual-energy models.
//
// The equipment constants depend only on the house's inputs; they are
// worked out on every call, so each house of a run is calculated with its
// own values whichever month is the first to need heat.
#include "rt/std_common.h"

#include <algorithm>
#include <cmath>

#include "internal.h"
#include "qor/blocks/all.h"
#include "qor/hvac.h"
#include "qor/services.h"

namespace qor {
namespace {
using hvac::values;

// Capacity and COP ratios of the heat pump against its source temperature,
// by model (1 standard, 2 gas-assisted outdoor unit).
constexpr rt::real4 kCapCurve[2][5] = {{0.766836f, 0.027487f, 0.00028936f, -0.000014658f, -0.000000565296f},
                                       {0.834262f, 0.0216797f, -0.00036345149f, 0.0000303953f, 0.0f}};
constexpr rt::real4 kCopCurve[2][5] = {
    {0.846394f, 0.018819f, -0.0000637288f, -0.0000091658967f, -0.0000000199907f},
    {0.84790772f, 0.017729489f, 0.0001576923f, 0.00000032051281f, 0.0f}};
// Part-load coefficients of model 2.
constexpr rt::real4 kPload[4] = {0.3842f, 0.0f, 0.48125f, 0.6373f};

enum class Kind { Standard, DualOnHeatPump };

// One month of one heating system.
struct Plant {
    Kind kind = Kind::Standard;
    int m = 1, nb = 1;
    bool hp = false;
    // Equipment constants.
    rt::real4 qfurn = 0, eff = 0, input = 0, qcirc = 0, qfanht = 0, a = 1, b = 0;
    rt::real4 qhp = 0, copr = 0, qoff = 0, esh = 0, degr = 0.17f;
    int model = 1;
    // Monthly sums.
    rt::real4 qfuel = 0, qhpe = 0, qfane = 0, qrun = 0, qsup1 = 0, qsup2 = 0, qs1 = 0, qs2 = 0;
    // The share of the month the heat pump's compressor runs: a bin's hours
    // times the share of them it is on (its part-load ratio when it cycles,
    // all of them at full output, none below its cut-off).  The off-cycle
    // power is drawn for the rest of the month.
    rt::real4 qhpon = 0;
    // Load the equipment could not meet: the bins' loads above its
    // capacity, times their hours.
    rt::real4 qshort = 0;
    void short_of(int i, rt::real4 load, rt::real4 capacity) {
        flag(i) = 1;
        if (load > capacity) qshort += h(i) * (load - capacity);
    }
    int jcut = 1, jbal = 1;
    rt::FArray<rt::int32, 50> flag;
    bool diag = false;

    rt::real4 h(int i) const { return AUDECM.BINHRS(i); }

    // Heat-pump output at full power in bin i, and its electric power.
    rt::real4 cap(int i) const {
        if (kind == Kind::DualOnHeatPump) return qhp;
        return qhp * hvac::poly(kCapCurve[model - 1], PARM.TODU(i));
    }
    rt::real4 pwr(int i) const {
        if (kind == Kind::DualOnHeatPump) return qhp;
        const rt::real4 c = cap(i);
        const rt::real4 d = copr * hvac::poly(kCopCurve[model - 1], PARM.TODU(i));
        // A heat pump without a usable COP draws what it delivers.
        return d > 1e-6f ? c / d : c;
    }

    // The supplementary heaters take what is not basement heat.
    void split(int i, rt::real4& r) {
        rt::real4 x = r - PARM.SCTCH6(i);
        if (r > 0.01f && x > 0.01f) {
            const rt::real4 s1 = std::min(x, qs1);
            x -= s1;
            const rt::real4 s2 = std::min(x, qs2);
            x -= s2;
            r = PARM.SCTCH6(i) + x;
            qsup1 += h(i) * s1;
            qsup2 += h(i) * s2;
        }
    }

    void fuel_section(int from) {
        if (diag && m == 1) WINMSG(values(" GAS OR OIL BELOW CUT-OFF CUT,NBINS", {double(from), double(nb)}));
        for (int i = from; i <= nb; ++i) {
            rt::real4 r = PARM.HLR(i);
            split(i, r);
            if (r <= 0.01f) continue;
            rt::real4 y = std::max(0.0f, r / (qfanht + qfurn + 0.00001f));
            if (y > 1.0f) {
                y = 1.0f;
                short_of(i, r, qfanht + qfurn);
            }
            if (y > 0.0f && y <= 0.9999f) qfuel += (b + y) * h(i) * input / a;
            if (y > 0.9999f) qfuel += h(i) * input;
            qfane += y * qcirc * h(i);
            PARM.FURNLF(i) = y;
            PARM.SHSLF(i) = y;
        }
    }

    void electric_section(int from) {
        if (diag && m == 1) WINMSG(values(" ELECTRIC HEAT BELOW CUT-OFF.. CUT,NBINS= ", {double(from), double(nb)}));
        for (int i = from; i <= nb; ++i) {
            rt::real4 r = PARM.HLR(i);
            split(i, r);
            if (r <= 0.01f) continue;
            rt::real4 y = r / (qfanht + qfurn + 0.00001f);
            if (y > 1.0f) {
                y = 1.0f;
                short_of(i, r, qfanht + qfurn);
                if (diag) WINMSG(values(" Furnace capXCD", {double(i), PARM.HLR(i), PARM.SCTCH6(i), r, qfurn, qfanht}));
            }
            qrun += h(i);
            qfuel += h(i) * y * input;
            qfane += h(i) * y * qcirc;
            PARM.SHSLF(i) = y;
        }
    }

    // The gas stage of a gas-assisted outdoor unit, bins jcut..nb.
    void gas_assisted_section() {
        if (diag && m == 1) WINMSG(values(" GAS ASSISTED OUTDOOR UNIT", {double(jcut), double(nb)}));
        for (int i = jcut; i <= nb; ++i) {
            const rt::real4 t = PARM.TODU(i);
            const rt::real4 capg = qfurn * (t * 0.00090979f + 0.995f);
            rt::real4 plr = PARM.HLR(i) / (qfanht + capg + 0.000001f);
            rt::real4 plf = 1.0f;
            if (plr <= 1.0f) {
                if (plr < 0.13959f) plf = 0.83752f;
                else if (plr < 0.55872f) plf = std::sqrt(plr + 1.1261f) * 0.3831f + 0.40653f;
                else plf = std::sqrt(plr + 0.5551f) * 0.502f + 0.374f;
            } else {
                plr = 1.0f;
                short_of(i, PARM.HLR(i), qfanht + capg);
            }
            const rt::real4 effg = HEATPM.GAUEFF * (t * 0.000619072f + 0.9962f);
            const rt::real4 p = effg > 1e-6f ? capg / effg : capg;
            const rt::real4 e = plr * p * h(i) / plf;
            qrun += h(i);
            qhpon += plr * h(i);
            qhpe += esh * e;
            qfuel += (1.0f - esh) * e;
            qfane += plr * qcirc * h(i);
            PARM.SHSLF(i) = plr;
        }
    }

    // The heat pump (or the dual-energy system's electric side) and its
    // back-up, from the warmest bin down.
    void heat_pump() {
        const bool dual = kind == Kind::DualOnHeatPump;
        if (!dual)
            for (int i = 1; i <= nb; ++i) PARM.TODU(i) = HEATPM.HPSOURCE == 0 ? PARM.TOD(i) : HEATPM.SOILT(m);
        jcut = nb;
        if (HEATPM.HPCUTTYPE == 2)
            for (int i = 1; i <= nb; ++i)
                if (PARM.TOD(i) <= HEATPM.HPCUTT) {
                    jcut = i;
                    break;
                }
        const int iend = (!dual && HEATPM.HPCUTTYPE == 3) ? jcut : jcut - 1;
        if (diag && m == 1) WINMSG(values(" CUT-OFF POINT SET AT", {double(jcut), PARM.TOD(jcut), HEATPM.HPCUTT}));

        // The heat pump alone.
        int bal = 0;
        bool no_capacity = false;
        for (int i = 1; i <= iend; ++i) {
            if (PARM.HLR(i) <= 0.01f) continue;
            rt::real4 c = dual ? qhp : (PARM.TODU(i) <= 20.0f ? cap(i) : qhp);
            if (c <= 0.0f) {
                jcut = i;
                no_capacity = true;
                if (diag && m == 1) WINMSG(values(" Exit to 170", {double(i)}));
                break;
            }
            const rt::real4 plr = std::max(0.0f, PARM.HLR(i) / (qfanht + c + 0.00001f));
            if (plr >= 1.0f) {
                bal = i;
                break;
            }
            rt::real4 plf = 1.0f;
            if (!dual) {
                if (model == 1) plf = 1.0f - degr * (1.0f - plr);
                else plf = plr >= 0.1345f ? kPload[0] + kPload[1] * plr + kPload[2] * std::sqrt(plr + kPload[3]) : 0.807f;
            }
            const rt::real4 p = std::max(0.0f, pwr(i));
            qrun += h(i);
            qhpon += plr * h(i);
            qhpe += plr * h(i) * p / plf;
            qfane += plr * h(i) * qcirc;
            PARM.SHSLF(i) = plr;
            if (diag && m == 1) WINMSG(values(" FALLS THU OPS ABOVE BAL PT. i=", {double(i), PARM.HLR(i), c, plr, p}));
        }

        if (bal == 0) {
            // (A heat pump out of capacity hands over to its back-up even
            // without a cut-off.)
            if (!dual && HEATPM.HPCUTTYPE == 3 && !no_capacity) return;
            if (!dual && model == 2) {
                gas_assisted_section();
                return;
            }
            if (HEATPM.HPBACKUP == 1) electric_section(jcut);
            else if (HEATPM.HPBACKUP >= 2) fuel_section(jcut);
            return;
        }

        // Balance point at bin bal.
        jbal = bal;
        flag(nb + 1) = 2;
        if (HEATPM.HPCUTTYPE == 1) jcut = jbal;
        if (!dual && model == 2) {
            if (jbal < nb) jcut = jbal;
            gas_assisted_section();
            return;
        }
        if (HEATPM.HPBACKUP == 0) {
            for (int i = jbal; i <= jcut; ++i) {
                short_of(i, PARM.HLR(i), cap(i) > 0.0f ? qfanht + cap(i) : 0.0f);
                const rt::real4 p = cap(i) > 0.0f ? std::max(0.0f, pwr(i)) : 0.0f;
                qrun += h(i);
                qhpon += h(i);
                qhpe += h(i) * p;
                qfane += h(i) * qcirc;
                PARM.SHSLF(i) = 1.0f;
            }
            return;
        }
        if (HEATPM.HPBACKUP == 1) {
            if (diag && m == 1) WINMSG(values(" ELECTRIC BACK-UP HEATING.. BAL,CUT", {double(jbal), double(jcut)}));
            const int last = jcut - 1;
            for (int i = jbal; i <= last; ++i) {
                const rt::real4 c = cap(i);
                if (c < 0.0f) {
                    jcut = i;
                    break;
                }
                qrun += h(i);
                qhpon += h(i);
                qhpe += h(i) * std::max(0.0f, pwr(i));
                rt::real4 r = PARM.HLR(i) - qfanht - c;
                split(i, r);
                rt::real4 y = 0.0f;
                if (r > 0.01f) {
                    y = r / (qfurn + 0.000001f);
                    if (y > 1.0f) {
                        y = 1.0f;
                        short_of(i, r, qfurn);
                    }
                    qfuel += y * h(i) * input;
                    qfane += h(i) * qcirc;
                }
                PARM.SHSLF(i) = std::min(1.0f, y + std::min(1.0f, PARM.HLR(i) / (qfanht + c + 0.00001f)));
            }
            electric_section(jcut);
            return;
        }
        if (diag && m == 1) WINMSG(values(" Gas/Oil/Propane backup.. BAL,CUT", {double(jbal), double(jcut)}));
        const int last = jcut - 1;
        for (int i = jbal; i <= last; ++i) {
            rt::real4 l = PARM.HLR(i) - qfanht;
            split(i, l);
            if (l <= 0.01f) continue;
            const rt::real4 c = cap(i);
            if (c <= 1.0f) {
                jcut = i;
                break;
            }
            // The heat pump's share x of the hour, the back-up at load
            // factor y supplying the rest of the load.
            const rt::real4 aa = (1.0f - degr) * c / l, bb = qfurn / l;
            const rt::real4 qa = degr * a * bb;
            const rt::real4 qb = aa + (degr * b - (1.0f + degr) * a) * bb + degr;
            const rt::real4 qc = (a - b) * bb - 1.0f;
            rt::real4 x = 0.0f;
            if (std::fabs(qa) > 1e-9f) {
                x = (-qb - std::sqrt(std::max(0.0f, qb * qb - 4.0f * qa * qc))) / (2.0f * qa);
            } else if (std::fabs(qb) > 1e-6f) {
                x = -qc / qb;
            }
            // (With no back-up capacity and no degradation the split is not
            // defined: the heat pump is then taken as off from this bin.)
            const rt::real4 plf = (1.0f - degr) / (1.0f - degr * x);
            rt::real4 plr = x * plf;
            rt::real4 y = (1.0f - x) * a - b;
            const bool beyond = plr > 1.0f || y > 1.0f;
            if (beyond) {
                plr = std::clamp(plr, 0.0f, 1.0f);
                y = std::clamp(y, 0.0f, 1.0f);
                x = std::clamp(x, 0.0f, 1.0f);
            }
            if (plr <= 0.1525f) {
                // The back-up alone heats from this bin on, and counts what
                // it cannot supply there.
                jcut = i;
                if (diag && m == 1) WINMSG(values(" LESS THAN 15 MIN ON TIME...EXIT TO 250", {double(i), plr}));
                break;
            }
            // At most the heat pump and the back-up both at full output.
            if (beyond) short_of(i, l, c + qfurn);
            qrun += h(i);
            qhpon += x * h(i);
            qhpe += x * pwr(i) * h(i);
            qfuel += (1.0f - x) * h(i) * input;
            qfane += qcirc * h(i);
            PARM.FURNLF(i) = y;
            PARM.SHSLF(i) = x;
        }
        fuel_section(jcut);
    }

    // The month's results, whichever path ran.
    void results(const rt::real4& hours, bool dual_energy) {
        const rt::real4 hk = hours * 0.001f;
        rt::real4 qload = 0.0f, idle = 0.0f;
        int ix = nb + 1;
        for (int i = 1; i <= nb; ++i) {
            if (PARM.HLR(i) > 0.1f) {
                qload += AUDECM.BINHRS(i) * PARM.HLR(i);
                PARM.OPMODE(i) = 1;
            }
            idle += AUDECM.BINHRS(i) * (1.0f - PARM.SHSLF(i));
            if (ix == nb + 1 && flag(i) == 1) ix = i;
        }
        PARM.BINVAR(19) = idle;
        PARM.BINVAR(12) = hk * qfane;
        PARM.BINVAR(13) = dual_energy ? 0.0f : qrun;
        PARM.BINVAR(14) = (hp && !dual_energy) ? qoff * hk * std::max(0.0f, 1.0f - qhpon) : 0.0f;
        HEATPM.ESPHR(m) = hk * qload;
        HEATPM.HPMPEN(m) = hk * qhpe;
        HEATPM.FURNEN(m) = hk * qfuel;
        PARM.SUPCAL(16 + m) = qsup1;
        PARM.SUPCAL(40 + m) = qsup2;
        hvac::heating_shortfall_months()[m] = hk * qshort;
        HEATPM.MONFLG(m) = rt::int16(flag(nb + 1));
        if (ix < nb) {
            HEATPM.MONFLG(m) = 3;
            HEATPM.TODXCD(m) = PARM.TOD(ix);
        } else if (HEATPM.MONFLG(m) == 2) {
            HEATPM.TODXCD(m) = PARM.TOD(jbal);
        } else {
            HEATPM.TODXCD(m) = -99.9f;
        }
        if (diag)
            WINMSG(values(" Month", {double(m), HEATPM.COPMON(m), HEATPM.ESPHR(m), HEATPM.HPMPEN(m), HEATPM.FURNEN(m),
                                     HEATPM.FANEN(m), HEATPM.PILOTE(m), double(HEATPM.MONFLG(m)), HEATPM.TODXCD(m)}));
    }
};

// The part-load loss pair of a fuel-fired system.
void loss_pair(rt::real4& a, rt::real4& b) {
    const int type = RAWDAT.SPDWSQ(1), sub = RAWDAT.RDI2;
    a = 1.008f;
    b = 0.0166f;
    if (type == 1 || ((type == 2 || type == 4) && sub >= 4) || (type == 3 && sub == 5)) {
        a = 1.0f;
        b = 0.0f;
    } else if (type == 3) {
        a = 1.005f;
        b = 0.0093f;
    }
}

// What every month of every model starts with.
void begin_month(Plant& p, const rt::int32& month, const rt::real4& uam, rt::real4& qbin) {
    p.m = std::clamp<int>(month, 1, 12);
    p.diag = hvac::diag_on();
    rt::int32 nb = 1;
    SHSINI(p.m, uam, nb, qbin);
    p.nb = std::clamp<int>(nb, 1, 32);
    p.jcut = p.jbal = p.nb;
    p.flag.fill(0);
    for (int i = 1; i <= p.nb + 2; ++i) PARM.SHSLF(i) = 0.0f;
    p.qs1 = RAWDAT.SCHEDULE(4, p.m) * PARM.SUPCAL(1) * 0.01f;
    p.qs2 = RAWDAT.SCHEDULE(5, p.m) * PARM.SUPCAL(9) * 0.01f;
}

}  // namespace

void OSPACEHT(const rt::int32& month, const rt::int32& heat_pump, const rt::real4& hours, const rt::real4& uam) {
    Plant p;
    p.hp = heat_pump != 0;
    p.qfurn = HEATPM.FURNP * 1000.0f;
    p.eff = RAWDAT.SPDWEF(4) * 0.01f;
    p.input = p.qfurn / (p.eff + 1e-15f);
    p.qcirc = HEATPM.FANMODE > 0 ? RAWDAT.GENDAT(121) + HEATPM.QFFAN : 0.0f;
    p.qfanht = (HEATPM.FANMODE == 1 || HEATPM.FANMODE == 3) ? p.qcirc : 0.0f;
    if (p.hp) {
        p.model = HEATPM.HPMODEL == 2 ? 2 : 1;
        p.qhp = HEATPM.HPcap * 1000.0f;
        p.copr = HEATPM.Cop;
        p.qoff = HEATPM.HPOFFW;
        if (p.model == 2) {
            // The gas-assisted outdoor unit: its gas stage is the back-up,
            // part of whose input is electric.
            p.qfurn = HEATPM.GAUCAP * 1000.0f;
            p.esh = HEATPM.GAUCAP > 0.0f ? HEATPM.GAUELEC * HEATPM.GAUEFF / HEATPM.GAUCAP : 0.0f;
            p.input = p.esh;
        }
    }
    loss_pair(p.a, p.b);
    const bool diag = hvac::diag_on();
    if (diag && month == 1) {
        WINMSG(values(" HP", {p.qhp, p.copr, p.qoff, p.qfurn, p.eff, double(HEATPM.HPBACKUP), double(HEATPM.HPCUTTYPE)}));
        WINMSG(values(" QFFAN, QHPFAN (watts)", {HEATPM.QFFAN, HEATPM.QHPFAN, p.qcirc, p.qfanht}));
    }
    rt::real4 qbin = 0.0f;
    begin_month(p, month, uam, qbin);
    if (qbin >= 0.1f) {
        if (!p.hp) {
            p.jcut = 1;
            if (HEATPM.HPBACKUP == 1) p.electric_section(1);
            else p.fuel_section(1);
        } else {
            p.heat_pump();
        }
    }
    p.results(hours, false);
}

void BI_ENERGY(const rt::int32& month, const rt::int32& heat_pump, const rt::real4& hours, const rt::real4& uam) {
    (void)heat_pump;
    HEATPM.HPCUTTYPE = 2;
    HEATPM.HPCUTT = RAWDAT.GENDAT(143);
    Plant p;
    p.qfurn = HEATPM.FURNP * 1000.0f;
    p.eff = RAWDAT.SPDWEF(4) * 0.01f;
    p.input = p.qfurn / (p.eff + 1e-15f);
    p.qcirc = HEATPM.FANMODE > 0 ? HEATPM.QFFAN : 0.0f;
    p.qfanht = (HEATPM.FANMODE == 1 || HEATPM.FANMODE == 3) ? p.qcirc : 0.0f;
    loss_pair(p.a, p.b);
    if (hvac::diag_on() && month == 1)
        WINMSG(values(" BI-Energy", {p.eff, p.qfurn, double(HEATPM.HPBACKUP), double(RAWDAT.SPDWSQ(1))}));
    rt::real4 qbin = 0.0f;
    begin_month(p, month, uam, qbin);
    if (qbin >= 0.1f) {
        int jcut = p.nb;
        for (int i = 1; i <= p.nb; ++i)
            if (PARM.TOD(i) <= HEATPM.HPCUTT) {
                jcut = i;
                break;
            }
        p.jcut = jcut;
        if (p.diag && p.m == 1) WINMSG(values(" CUT-OFF POINT SET AT", {double(jcut), PARM.TOD(jcut), HEATPM.HPCUTT}));
        // The electric side above the cut-off draws what it delivers.
        for (int i = 1; i <= jcut - 1; ++i) {
            rt::real4 r = PARM.HLR(i);
            p.split(i, r);
            if (r <= 0.01f) continue;
            rt::real4 y = r / (p.qfurn + p.qfanht + 0.00001f);
            if (y > 1.0f) {
                p.short_of(i, r, p.qfurn + p.qfanht);
                y = 1.0f;
                if (p.diag)
                    WINMSG(values(" Furnace capXCD", {double(i), PARM.HLR(i), PARM.SCTCH6(i), r, p.qfurn, p.qfanht}));
            }
            p.qhpe += y * p.h(i) * p.qfurn;
            p.qfane += y * p.h(i) * p.qcirc;
            PARM.SHSLF(i) = y;
        }
        p.fuel_section(jcut);
    }
    // No balance point in this model: the flag word of bin nb+1 stays 0.
    p.results(hours, true);
}

void OBI_ENERGY(const rt::int32& month, const rt::int32& heat_pump, const rt::real4& hours, const rt::real4& uam) {
    (void)heat_pump;
    HEATPM.HPCUTTYPE = 2;
    HEATPM.HPCUTT = RAWDAT.GENDAT(143);
    HEATPM.HPcap = HEATPM.FURNP;
    Plant p;
    p.kind = Kind::DualOnHeatPump;
    p.hp = true;
    p.qfurn = HEATPM.FURNP * 1000.0f;
    p.eff = RAWDAT.SPDWEF(4) * 0.01f;
    p.input = p.qfurn / (p.eff + 1e-15f);
    p.qcirc = HEATPM.FANMODE > 0 ? HEATPM.QFFAN : 0.0f;
    p.qfanht = (HEATPM.FANMODE == 1 || HEATPM.FANMODE == 3) ? p.qcirc : 0.0f;
    p.qhp = HEATPM.HPcap * 1000.0f;
    p.copr = 1.0f;
    p.degr = 0.0f;
    p.qoff = 0.0f;
    loss_pair(p.a, p.b);
    if (hvac::diag_on() && month == 1) {
        WINMSG(values(" BI-Energy", {p.eff, p.qfurn, p.qhp, double(HEATPM.HPBACKUP), double(RAWDAT.SPDWSQ(1))}));
        WINMSG(values(" QFFAN, QHPFAN (watts)", {HEATPM.QFFAN, HEATPM.QHPFAN, p.qoff}));
    }
    rt::real4 qbin = 0.0f;
    begin_month(p, month, uam, qbin);
    if (qbin >= 0.1f) {
        p.heat_pump();
    }
    p.results(hours, false);
    PARM.BINVAR(14) = 0.0f;
}

void SPACEHT(const rt::int32& month, const rt::int32& heat_pump, const rt::real4& hours, const rt::real4& uam) {
    if (RAWDAT.GENDES(163) > 0) BI_ENERGY(month, heat_pump, hours, uam);
    else OSPACEHT(month, heat_pump, hours, uam);
}

}  // namespace qor
