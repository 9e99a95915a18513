// The monthly and annual energy balance of the house: envelope losses, gains
// and their utilisation, the heating system, cooling and fans, month by
// month with up to eight passes, then the annual totals and the summary.
#include "rt/std_common.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "balance_internal.h"
#include "balance_state.h"
#include "qor/blocks/all.h"
#include "qor/calc/balance.h"
#include "qor/calc/control.h"
#include "qor/foundation.h"
#include "qor/hvac.h"
#include "qor/rooms.h"
#include "qor/services.h"

namespace qor {
namespace bal {
int g_mains_lag = 0;
rt::real4 g_mains_amplitude = 0;
RunValues g_run;

// Turns a load in watts into a capacity in kilowatts, in steps of 0.5 kW. Adding 500 before the
// whole-number division moves the result above factor x load: 1.1 x 9800 W = 10780, plus 500 is
// 11280, which holds 22 steps, so 11.0 kW. An exact multiple also moves up a step (10000 W gives
// 10.5 kW), and a load of zero gives 0.5 kW.
rt::real4 design_capacity(rt::real4 factor, rt::real4 load) {
    // Rounded to 500 W in a wide integer: a load past its range (or not a
    // number) is held at the range's end rather than converted out of it.
    const double w = double(factor * load + 500.0f);
    // The test for not-a-number comes first because std::clamp would hand such a value through
    // unchanged; it becomes 0 here, and so a capacity of 0.
    const double held = std::isnan(w) ? 0.0 : std::clamp(w, -1e15, 1e15);
    const long long n = (static_cast<long long>(held) / 500) * 500;
    return rt::real4(n) * 0.001f;
}

// Gives the temperature T1 under the ceiling and the extra rise E2 of the second heat source. The
// ceiling's monthly loss and the F2WG line both call it, so that the two rest on the same
// temperatures. A month outside 1..12, or GENDES(62) other than 2, gives the plain indoor
// temperature and no rise.
CeilingZone ceiling_zone(int m) {
    const rt::real4 tin = RAWDAT.TIN();
    CeilingZone z{tin, 0.0f};
    if (m < 1 || m > 12 || RAWDAT.GENDES(62) != 2) return z;
    for (int j = 1; j <= 2; ++j) {
        // The share is stored in percent. A share of 50, half the month's hours and a source at 31
        // over 21 indoors give a lift of 0.5 x 0.5 x 10 = 2.5 degrees, so source 1 makes T1 23.5;
        // from source 2 the same 2.5 would go into E2, without the indoor temperature.
        const rt::real4 share = RAWDAT.RADREL(1, 2, j) * 0.01f;
        if (share <= 0.0001f) continue;
        // A source set below 21 degC is taken at 31.
        const rt::real4 t = RAWDAT.RADREL(1, 1, j) < 21.0f ? 31.0f : RAWDAT.RADREL(1, 1, j);
        const rt::real4 lift = share * PARM.NHRBTM(m) * (t - tin);
        if (j == 1) z.t1 = tin + lift;
        else z.e2 = lift;
    }
    return z;
}

std::string numbered(rt::int32 n, std::initializer_list<rt::OutItem> items) {
    return fill_numbered(n, items, " ", false);
}
}  // namespace bal

namespace {
using bal::g_run;

// Cleared once per process by the first run: the bins' standard tables
// are then built.
bool g_first_run = true;

// Watts released per unit of an appliance's input, by appliance type 2..5.
constexpr rt::real4 kFosEff[4] = {9.25926f, 6.94444f, 9.25916f, 3.47222f};

bool diag_on() { return DEVICE.LSWTCH(10) != 0; }

std::string values(const char* label, std::initializer_list<double> v) { return log_values(label, v); }
template <class F>
void log_months(const char* label, F f) {
    // Each month takes at least 11 characters, a blank and a field of ten, so that the columns of
    // successive rows line up.
    std::string s = label;
    char b[32];
    for (int m = 1; m <= 12; ++m) {
        std::snprintf(b, sizeof b, " %10.4G", double(f(m)));
        s += b;
    }
    WINMSG(s);
}

bool not_blank(const rt::FText<1>& t) { return !t.is_blank(); }

// Indoor temperature of bin i: the heating set point up to it, the
// outdoor temperature up to the upper limit, then the upper limit.
void bin_indoor_temperatures(rt::real4 tin, rt::real4 tcool) {
    // With 21 and 25 as the limits, bins at 10, 23 and 30 degrees outdoors get 21, 23 and 25
    // indoors. Between the limits the difference to outdoors is therefore zero, and above the
    // upper one it is negative. Needs the bins of the month in TOD and NBINS, so it follows the
    // call of NORBIN.
    for (int i = 1; i <= AUDECM.NBINS; ++i) {
        const rt::real4 t = PARM.TOD(i);
        PARM.TINDR(i) = t <= tin ? tin : (t < tcool ? t : tcool);
    }
}

// Sums over the months that become annual values.
struct Annual {
    // The hours are added at the top of each month and the rest at its end, once the passes are
    // over, so that no pass is counted twice. The sums are local to the run: a return from within
    // the month loop drops them.
    rt::real4 hours = 0, fa = 0, crank = 0, furn = 0, pilot = 0, hp = 0, fan = 0, esphr = 0, den2 = 0, cap = 0,
              acten = 0, acife = 0, hrvhdc = 0, hrvkwd = 0, b26 = 0, b27 = 0, b28 = 0, b29 = 0, ach1 = 0,
              ach2 = 0, fuel = 0;
};

}  // namespace

// Makes the next run build the bins' standard tables again, through g_first_run, and drops the
// values kept from the last run.
void reset_anncal() {
    g_first_run = true;
    g_run = bal::RunValues{};
}

void reset_balance() {
    reset_anncal();
    reset_ventilation();
    reset_hot_water();
    reset_aim2();
    reset_bins();
}

// Runs the balance in the form of the ordinary house; the form decides such things as the attic
// model, the design bin and the slot of the air loss.
void ANNCAL() { bal::annual_balance(bal::kHouseBalance); }

// Works in a fixed order: conductances and the losses that need no iteration, the cooling design
// month, the design load and equipment size, the twelve months with their passes, then annual
// totals and ANNSUM. Later steps read what earlier ones leave in the blocks and in g_run, so the
// steps can't be moved freely. The run counts as done only when GENDES(13) is 1 at the end; each
// early return leaves it 0.
void bal::annual_balance(const BalanceForm& form) {
    // Cleared before anything can fail, so that a run that stops early doesn't keep the mark of an
    // earlier successful one.
    RAWDAT.GENDES(13) = 0;
    const bool diag = diag_on();
    // The load-time contents set IODFLT(10) to 1, which gives 0 here; any other value gives 1.
    // COOLOD receives the result.
    const rt::int32 cool_switch = DEVICE.IODFLT(10) != 1 ? 1 : 0;
    const bool bsm_weight = !(RAWDAT.GENDES(1) == 6 || RAWDAT.GENDES(1) == 8);
    const rt::real4 tin = RAWDAT.TIN();
    const rt::real4 tbsm = RAWDAT.TBSM();
    const rt::real4 pi = CONDAT.PI;
    // The run values are replaced as a whole because several of them, such as uaopq and the pilot
    // gains, are built up with += and would otherwise carry on from the last house.
    g_run = bal::RunValues{};
    bal::RunValues& r = g_run;
    clear_heating_shortfall();
    // AIRCAP is 1005 x 1.177 / 3600 = 0.3286 Wh per m3 and degree, so volcap is the watts per
    // degree for one air change an hour: 500 m3 give about 164.3.
    r.volcap = CALDAT.VolHse * CONDAT.AIRCAP;
    HRVDAT.VNTHTC = RAWDAT.VNTACH * r.volcap;
    const rt::real4 design_dt = RAWDAT.GENDAT(10) - PARM.DHDBT;

    // These scratch arrays serve several purposes at once and must start empty. Entries 35 to 46
    // of SCTCH5, for instance, are added to the monthly loads of every house, whether or not it
    // has a crawl space.
    for (int i = 1; i <= 50; ++i) {
        PARM.SCTCH1(i) = PARM.SCTCH2(i) = PARM.SCTCH3(i) = PARM.SCTCH4(i) = 0.0f;
        PARM.SCTCH5(i) = PARM.SCTCH6(i) = PARM.TSFB(i) = PARM.TOTACH(i) = 0.0f;
    }
    for (int i = 1; i <= 32; ++i) PARM.CVSOPT(i) = PARM.CSHTR(i) = PARM.COOLCS(i) = PARM.BSMQHEAT(i) = 0.0f;
    if (g_first_run) {
        NORBIN(-1, 0.0f);
        g_first_run = false;
    }

    // A status other than 0 ends the run before any month is worked out.
    rt::int32 status = 0;
    ANNINI(status);
    if (status != 0) return;

    Annual sum;
    // Entries 21, 22 and 39 are added to month by month. Entry 42 is set only for a crawl space
    // but read for the gross loss of every house, so it has to be 0 otherwise.
    RAWDAT.GENDAT(21) = RAWDAT.GENDAT(22) = RAWDAT.GENDAT(39) = RAWDAT.GENDAT(42) = 0.0f;

    // Fixed gains of fuel-fired appliances by zone.
    for (int i = 1; i <= 12; ++i) {
        // Only types 2 to 5 have an entry in kFosEff, hence the offset of 2. A type 3 appliance
        // with an input of 2 gives 2 x 6.94444 = 13.9 W. Heat in zone 1 or 2 joins that zone's
        // gains further down; heat in another zone is not counted.
        const int t = RAWDAT.IFOSEQP(1, i);
        if (t < 2 || t > 5) continue;
        const rt::real4 g = RAWDAT.RFOSEQP(1, i) * kFosEff[t - 2];
        if (RAWDAT.IFOSEQP(2, i) == 1) r.pilot1 += g;
        if (RAWDAT.IFOSEQP(2, i) == 2) r.pilot2 += g;
    }
    if (form.attic_zone)
        for (int i = 31; i <= 55; ++i) PARM.DBGDAT(i) = 0;
    // The limits 1 to 7 keep the later index, location + 24, within entries 25 to 31 of SCTCH5,
    // where each month stores the temperatures of the spaces.
    const int tank_loc1 = std::clamp<int>(RAWDAT.NDHWTYP(7), 1, 7);
    const int tank_loc2 = std::clamp<int>(RAWDAT.NDHWTYP(8), 1, 7);

    // Attic coefficients (cleared for a house without attic, so that no
    // house inherits the previous house's).
    const bool attic = RAWDAT.GENDAT(4) > 0.001f;
    const rt::real4 roof_factor = RAWDAT.ATTREL(7) * 0.339615f;
    rt::real4 c1 = 0, cu = 0, cv = 0, cw = 0, ctot = 0;
    for (int k = 1; k <= 4; ++k) RAWDAT.ATTICC(k) = 0.0f;
    for (int m = 1; m <= 12; ++m) RAWDAT.ATTIC1(m) = 0.0f;
    // In garage mode the attic zone model sets the coefficients month by
    // month (the clearing above still keeps a house without attic from
    // inheriting the previous house's).
    if (attic && !form.attic_zone) {
        // A divisor that is zero or negative gives a conductance of 0 and sets the flag, so the
        // run goes on without that path. One message then covers all three ratios.
        auto ratio = [](rt::real4 a, rt::real4 b, bool& bad) {
            if (b > 0.0f) return a / b;
            bad = true;
            return 0.0f;
        };
        bool bad = false;
        c1 = ratio(RAWDAT.GENDAT(4), RAWDAT.GENDAT(5), bad);
        cu = ratio(RAWDAT.ATTREL(4), RAWDAT.GENDAT(7), bad);
        cv = ratio(RAWDAT.ATTREL(1), RAWDAT.GENDAT(6), bad);
        if (bad) WINMB(bal::numbered(19503, {RAWDAT.GENDAT(5), RAWDAT.GENDAT(6), RAWDAT.GENDAT(7)}));
        cw = CONDAT.AIRCAP * RAWDAT.ATTREL(8) * RAWDAT.ATTREL(9);
        // The attic temperature is a mean weighted by conductance: ATTICC(2) is the weight of the
        // zone below, ATTICC(3) that of outdoors. With c1 = 20 and the other three adding up to 80
        // the weights are 0.2 and 0.8, so 21 degrees below and -4 outside give 4.2 - 3.2 = 1
        // degree before the sun's part.
        ctot = c1 + cw + cu + cv;
        RAWDAT.ATTICC(1) = c1;
        RAWDAT.ATTICC(2) = ctot > 0.0f ? c1 / ctot : 0.0f;
        RAWDAT.ATTICC(3) = ctot > 0.0f ? (cw + cu + cv) / ctot : 0.0f;
        RAWDAT.ATTICC(4) = ctot;
        if (diag) {
            WINMSG(values(" Coefs ", {c1, cu, cv, cw, roof_factor, ctot}));
            WINMSG(values(" AtticC", {RAWDAT.ATTICC(1), RAWDAT.ATTICC(2), RAWDAT.ATTICC(3), RAWDAT.ATTICC(4),
                                      RAWDAT.ATTICC(5), RAWDAT.ATTICC(6)}));
        }
    }
    // Opaque above-grade components 1 to 4.
    for (int k = 1; k <= 4; ++k) {
        if (CALDAT.ARNET(k) <= 0.00001f) continue;
        const rt::real4 rv = CALDAT.RVALUE(k) + (k == 4 ? 0.5f : 0.0f);
        rt::real4 u = CALDAT.ARNET(k) / rv;
        // The walls keep a coefficient of their own because their loss is lowered by the solar
        // rise TSOLAR, which F2WG must apply to them alone. The ceiling takes ATTICC(5) in place
        // of area over resistance, and joins components 3 and 4 in uaopq.
        if (k == 2) {
            r.uawall = u;
        } else {
            if (k == 1) u = RAWDAT.ATTICC(5);
            r.uaopq += u;
        }
        // SCTCH1 is shared by entry: 1 to 12 hold a solar value for each month, 13 to 16 these
        // coefficients, 17 the basement's above-grade coefficient and 19 to 30 the roof's solar
        // credit. A new use must stay clear of them.
        if (form.attic_zone) PARM.SCTCH1(k + 12) = u;
        rt::real4 total = 0.0f;
        for (int m = 1; m <= 12; ++m) {
            const rt::real4 dt = tin - PARM.TMEAN(m);
            rt::real4 q;
            if (k == 1 && form.attic_zone) {
                // In this form ATTIC works out the ceiling's loss and leaves it in Q(m, 1). It is
                // read back so that the common lines below store and total it like that of the
                // other components.
                rt::int32 mm = m;
                ATTIC(mm);
                q = CALDAT.Q(m, 1);
            } else if (k == 2) {
                q = u * (tin - PARM.TMEAN(m) - CALDAT.TSOLAR(m));
            } else if (k == 1) {
                const bal::CeilingZone z = bal::ceiling_zone(m);
                const rt::real4 t1 = z.t1, e2 = z.e2;
                const rt::real4 s = roof_factor * PARM.GLOBAL(m);
                // With an attic, the sun's part of the attic temperature goes into ATTIC1, which
                // F2WG needs again later, and the attic temperature into OTHMON(1, m). The ducts
                // and the tanks read that one as their surroundings, so this loop has to run
                // before them.
                if (attic) {
                    RAWDAT.ATTIC1(m) = ctot > 0.0f ? (cu * s + cv * CALDAT.TSOLAR(m)) / ctot : 0.0f;
                    const rt::real4 ta = RAWDAT.ATTICC(2) * t1 + RAWDAT.ATTIC1(m) + RAWDAT.ATTICC(3) * PARM.TEMP(m);
                    SUMMR1.OTHMON(1, m) = ta;
                    q = c1 * (t1 - ta) + u * (dt + e2);
                } else {
                    // Without an attic the sun is credited directly against the ceiling's loss,
                    // which can turn negative in a mild, sunny month. The credit is kept for each
                    // month, and the loss at the design temperature difference is noted once, in
                    // January.
                    q = u * (dt + e2) - s * u;
                    PARM.SCTCH1(18 + m) = s * u;
                    if (m == 1) PARM.DBGDAT(31) = u * (design_dt + e2);
                }
            } else {
                q = u * dt;
            }
            CALDAT.Q(m, k) = q;
            total += q * CONDAT.D(m);
        }
        CALDAT.QCOMP(k) = total;
    }
    SUMMR1.ZONSUM(1, 9, 3) = CALDAT.QCOMP(3);

    if (not_blank(RAWCHR.BSMINS(2))) SLAB_ON_GRADE();

    // Basement above-grade coefficient.
    PARM.SCTCH1(17) = 0.0f;
    // Entries of type 2 count with their weight from column 24, or with their plain area for house
    // types 6 and 8; entries of type 7 always count with their area. The sum is then scaled by net
    // over gross area: 40 of 50 m2 and a sum of 100 give 80.
    if (CALDAT.ARNET(10) > 0.00001f) {
        rt::real4 asum = 0.0f, wsum = 0.0f;
        for (int i = 1; i <= 24; ++i) {
            const int t = BSMT96.IFNDATN(i, 1);
            const rt::real4 a = BSMT96.RFNDATN(i, 10);
            if (t == 2) {
                asum += a;
                wsum += bsm_weight ? a * BSMT96.RFNDATN(i, 24) : a;
            } else if (t == 7) {
                wsum += a;
            }
        }
        PARM.SCTCH1(17) = CALDAT.AREA(10) > 0.0f ? CALDAT.ARNET(10) / CALDAT.AREA(10) * wsum : 0.0f;
        if (diag) WINMSG(values(" U10z", {PARM.SCTCH1(17), asum, double(RAWDAT.GENDES(78))}));
    }
    // Windows by orientation, with night shutters.
    rt::real4 window_area = 0.0f;
    for (int k = 18; k <= 25; ++k) {
        const int o = k - 17;
        if (CALDAT.ARNET(k) <= 0.00001f) continue;
        const rt::real4 rv = CALDAT.RVALUE(k);
        rt::real4 total = 0.0f;
        for (int m = 1; m <= 12; ++m) {
            const rt::real4 h1 = PARM.H1(m);
            // The angle H1 out of pi is the part of the day with open shutters; for the rest the
            // shutter's resistance is added. With 10 m2, a resistance of 0.4, a shutter of 0.6 and
            // H1 at half of pi the result is 10 x (2.5 + 1.0) / 2 = 17.5 W per degree, against 25
            // without shutters.
            const rt::real4 u = CALDAT.ARNET(k) * (h1 / rv + (pi - h1) / (rv + CALDAT.SHUTR(o))) / pi;
            // Adds up over the eight orientations, so the month's value must be zero when the loop
            // over them starts.
            CALDAT.UWINDO(m) += u;
            CALDAT.Q(m, k) = u * (tin - PARM.TMEAN(m));
            total += CALDAT.Q(m, k) * CONDAT.D(m);
        }
        CALDAT.QCOMP(k) = total;
        SUMMR1.ZONSUM(1, o, 3) = total;
        window_area += CALDAT.ARNET(k);
    }
    COOLCM.WINARE = window_area;

    // Cooling design set-up.
    const bool cooling = RAWCHR.CHSW(6) == "Y";
    const bool heat_pump = RAWCHR.CHSW(3) == "Y";
    // 99 degrees stands for no upper limit: the indoor temperature of the bins then follows the
    // outdoor one above the heating set point, without a cap.
    r.tcool = 99.0f;
    r.ibdes = 1;
    const bool vent = RAWDAT.VNTACH > 0.0001f;
    // A house with rooms goes through the design month too, even if it has no air conditioner.
    if (cooling || ROOMDAT.NROOMS > 0) {
        r.tcool = COOLCM.COOLTS;
        for (int m = 1; m <= 12; ++m)
            COOLCM.BLDLDC(m) = r.uaopq + r.uawall + CALDAT.BALCOF + CALDAT.UWINDO(m);
        for (int i = 1; i <= 32; ++i) PARM.FURNLF(i) = 0.0f;
        const int md = std::clamp<int>(RAWDAT.GENDES(12), 1, 12);
        NORBIN(md, CONDAT.SQDS(md));
        bin_indoor_temperatures(tin, r.tcool);
        rt::real4 h = 0.0f;
        if (vent) {
            // The month is passed as a negative number to tell the design calculation from the
            // ordinary month of the same number, which follows in the month loop.
            rt::int32 neg = -md;
            if (RAWDAT.VNTTYP == 2) {
                if (HRVDAT.INTDD(1, 1) == 1) PARM.SCTCH5(md) = r.tcool;
                if (HRVDAT.INTDD(2, 1) == 1) PARM.SCTCH5(12 + md) = r.tcool;
                HRVMON(neg, CONDAT.SQDS(md), h);
            } else {
                FANOHR(neg, CONDAT.SQDS(md), h);
            }
        }
        rt::int32 neg = -md, st = 0;
        rt::real4 ach = 0.0f;
        AIM2MN(neg, CONDAT.SQDS(md), ach, st);
        if (st > 0) return;
        // Each bin that qualifies replaces the one before, so the last one with hours in it stays
        // as the design bin. If none is above the limit, bin 1 remains.
        for (int i = 1; i <= AUDECM.NBINS; ++i)
            if (AUDECM.BINHRS(i) > 0.001f && PARM.TOD(i) > (form.design_bin_by_station ? PARM.DCDBT : r.tcool))
                r.ibdes = i;
        if (form.design_bin_by_station) PARM.TOTACH(48) = PARM.TOTACH(r.ibdes);
        PARM.TOTACH(49) = PARM.BINVAR(17);
        PARM.TOTACH(50) = PARM.BINVAR(18);
        if (diag)
            WINMSG(values(" ICoolB", {double(RAWDAT.GENDES(12)), double(-md), double(r.ibdes), PARM.TOTACH(48),
                                      PARM.TOTACH(49), PARM.TOTACH(50)}));
    }

    // Heating fan.
    const int fan_type = HEATPM.FANMODE;
    // In mode 2 the fan runs all the time, so its power is a steady gain. In a mode other than 1
    // and 2, a house with ventilation passes on the ventilator's supply value instead.
    if (fan_type == 2) r.fanw = r.fanw2 = HEATPM.QFFAN;
    if (fan_type != 1 && fan_type != 2 && vent) r.fanw2 = HRVDAT.VNTSUP;
    // Base internal gains and heat-storage capacities.
    {
        // The base gains are in kWh a day, and dividing by 0.024 makes them watts: 12 kWh a day
        // are 500 W. Outdoor electricity is taken off, and a negative rest is held at 0. A quarter
        // of each supplementary pilot counts, from megajoules: 18 MJ a day are 5 kWh, of which
        // 1.25 are added.
        rt::real4 q = RAWDAT.BASTOT + RAWDAT.RDR12 - RAWDAT.EXTELC;
        for (int i = 1; i <= 2; ++i) {
            if (RAWDAT.GENDES(23 + i) != 1) continue;
            const rt::real4 p = RAWDAT.SUPREL(i, 4) / 3.6f;
            q += 0.25f * p;
            if (diag) WINMSG(values("Supp Heat Pilot Gains", {double(i), RAWDAT.SUPREL(i, 4), p, q}));
        }
        r.qint = std::max(0.0f, q / 0.024f);
        const rt::real4 s = HRVDAT.VNTOEX + RAWDAT.GENDAT(63);
        if (RAWDAT.GENDES(91) == 2 && s > 0.01f) r.qint += RAWDAT.GENDAT(63) * HRVDAT.HVR15 / s;
        // Kept apart without the circulation fan's heat, because each pass sets qint to this base
        // plus the fan; adding to qint itself would heap up the fan's heat from pass to pass.
        r.qint0 = r.qint;
        const rt::real4 vb = RAWDAT.GENDAT(2) + RAWDAT.GENDAT(3);
        const rt::real4 c = CALDAT.C8VAL * CALDAT.EffMF;
        // The storage capacity is shared out by volume. For c = 1, a house of 500 m3 with 200 m3
        // in vb gives 120 to the main zone and 80 to the basement.
        r.cmain = c * (CALDAT.VolHse - vb) / 2.5f;
        r.cbsm = c * vb / 2.5f;
        if (diag) {
            WINMSG(values(" EffMf", {CALDAT.C8VAL, r.cmain, r.cbsm, CALDAT.EffMF, CALDAT.VolHse}));
            WINMSG(values(" Gains", {CALDAT.VolHse, vb, r.qint0, r.pilot1, r.pilot2, r.fanw, RAWDAT.BASTOT,
                                     RAWDAT.RDR12, RAWDAT.EXTELC}));
        }
    }
    // Temperatures around the ventilator's ducts.
    if (RAWDAT.VNTTYP == 2) {
        // Entries 1 to 12 of SCTCH5 are the months of the first duct, 13 to 24 those of the
        // second. Code 2 means the crawl space, 3 the attic, 4 the main zone, and any other the
        // basement set point. For code 1 the passes replace that by the basement's mean
        // temperature of the month.
        for (int i = 1; i <= 2; ++i) {
            const int c = HRVDAT.INTDD(i, 1);
            for (int m = 1; m <= 12; ++m)
                PARM.SCTCH5(12 * (i - 1) + m) = c == 2   ? CALDAT.TMPCS(m)
                                                : c == 3 ? SUMMR1.OTHMON(1, m)
                                                : c == 4 ? tin
                                                         : tbsm;
        }
    }

    // DHWCAL is called in three ways: with -1 to set up, with the month in every pass, and with 13
    // for the annual values after the loop.
    DHWCAL(-1);
    // This array carries values to and from the basement and heating routines by slot: the upper
    // limit goes out in 1 and gains in 2 and 3, while the flow from the main zone comes back in 7
    // and the air loss in 13. It is cleared once a run, not each month.
    r.realxfr.fill(0.0f);
    auto& x = r.realxfr;

    DesignLoadRecord1 design1{};
    DesignLoadRecord2 design2{};
    {
        rt::int32 st = 0;
        // Comes before the equipment is sized, as ROOMTOTALS(4) supplies the design load, and
        // before the months, as BASEMENTHL receives both design records in every pass.
        ROOM_BY_ROOM(design1, design2, st);
        if (st != 0) {
            WINMB(" Room_by_Room calculations failed, Nend =" + rt::fwrite("(I6)", {st}));
            return;
        }
    }
    // Design load and heating capacity.
    {
        CALDAT.DSGNHL = ROOMDAT.ROOMTOTALS(4);
        const rt::real4 p = bal::design_capacity(RAWDAT.GENDAT(117), CALDAT.DSGNHL);
        PARM.DBGDAT(46) = p * 1000.0f;
        // A capacity of 0 fails the comparison below, so this choice always takes the calculated
        // size.
        if (RAWDAT.GENDES(71) == 2) RAWDAT.SHCAP = 0.0f;
        RAWDAT.GENDAT(56) = p;
        const bool wide = RAWDAT.GENDES(122) == 2;
        // A given capacity stands if it is above 90 % of the calculated one. For 10 kW calculated,
        // 9.5 is kept, while 8.5 is raised to 10 and the fan is sized afresh: 10 x 19.4 = 194 W,
        // or 119.7 W in the wide case.
        if (0.9f * p < RAWDAT.SHCAP) {
            HEATPM.FURNP = RAWDAT.SHCAP;
        } else {
            HEATPM.FURNP = p;
            RAWDAT.SHCAP = p;
            const rt::real4 w = p * (wide ? 11.968f : 19.4f);
            RAWDAT.GENDAT(97) = fan_type == 3 ? w * (wide ? 0.510625f : 0.8f) : 0.0f;
            // The heat pump's fan power is only ever raised here, never lowered. A dual-energy
            // system, in the form that treats it as a heat pump, takes the furnace fan's branch
            // instead.
            if (heat_pump && !(form.dual_energy_as_heat_pump && RAWDAT.GENDES(163) != 0)) {
                if (HEATPM.QHPFAN < w)
                    HEATPM.QHPFAN = HEATPM.QFFAN = w;
                else if (fan_type > 0)
                    HEATPM.QFFAN = w;
            } else if (fan_type > 0) {
                HEATPM.QFFAN = w;
            }
            // The fan power was first copied before the equipment was sized, so the steady fan has
            // to be read again after QFFAN changes.
            if (fan_type == 2) r.fanw = r.fanw2 = HEATPM.QFFAN;
        }
        if (form.heat_pump_sized_from_capacity && RAWDAT.GENDES(167) == 1 && heat_pump) {
            HEATPM.HPcap = RAWDAT.SHCAP;
            HEATPM.QHPFAN = RAWDAT.SHCAP * (wide ? 0.61690724f : 46.7f);
        }
        if (diag)
            WINMSG(values("xGenDat(56),SHCAP,FURNP,HSFan", {RAWDAT.GENDAT(56), RAWDAT.SHCAP, HEATPM.FURNP,
                                                             RAWDAT.GENDAT(117), r.fanw, CALDAT.DSGNHL}));
    }
    rt::real4 clock_start = 0.0f, clock_end = 0.0f;
    LOCALT(clock_start);

    const bool crawl = not_blank(RAWCHR.BSMINS(1));
    const bool basement = CALDAT.HtdBsm != 0;
    // The basement model sets itself up at its first call of the run and
    // clears this word.
    rt::int32 bsm_first = 1;
    const rt::int32 hp_flag = heat_pump ? 1 : 0;
    const bool dual = form.dual_energy_as_heat_pump && RAWDAT.GENDES(163) > 0;
    const bool two_stage = COOLCM.ACFANL == 2;

    // The passes are needed because the parts of a month depend on each other: tank losses and
    // duct temperatures use the space temperatures of the pass before, and the gains use the
    // low-speed share of the fan that the heating calculation may have changed.
    for (int m = 1; m <= 12; ++m) {
        const bool mdiag = diag && (m == 1 || m == 7);
        const rt::real4 dm = CONDAT.D(m);
        sum.hours += CONDAT.HOURS(m);

        // Bins and space temperatures of the month.
        for (int i = 25; i <= 32; ++i) PARM.BINVAR(i) = 0.0f;
        // The first pass assumes that the fan runs at low speed for the whole month, a share of 1,
        // with nothing to take off for cooling.
        PARM.BINVAR(19) = 1.0f;
        PARM.BINVAR(20) = 0.0f;
        // Entries 25 to 31 are in the order of the tank's location codes 1 to 7: main zone,
        // basement, attic, crawl space, two spaces near the outdoor temperature, and outdoors.
        PARM.SCTCH5(25) = tin;
        PARM.SCTCH5(26) = tbsm;
        PARM.SCTCH5(27) = SUMMR1.OTHMON(1, m);
        PARM.SCTCH5(28) = CALDAT.TMPCS(m);
        // A tenth of the way from outdoors to indoors, but not below freezing: 5 degrees outside
        // and 21 inside give 6.6, while -10 outside would give -6.9 and is held at 0.
        PARM.SCTCH5(29) = PARM.SCTCH5(30) = std::max(0.0f, PARM.TEMP(m) + 0.1f * (tin - PARM.TEMP(m)));
        PARM.SCTCH5(31) = PARM.TEMP(m);
        NORBIN(m, CONDAT.SQDS(m));
        for (int i = 1; i <= 32; ++i)
            PARM.FURNLF(i) = PARM.HLCVS(i) = PARM.SENEFF(i) = PARM.HLR(i) = PARM.CVSOPT(i) = PARM.SHSLF(i) = 0.0f;
        for (int k = 2; k <= 15; ++k) SUMMR1.OTHMON(k, m) = 0.0f;
        bin_indoor_temperatures(tin, r.tcool);
        // The last bin with hours at or above the upper limit; it stays 1 if there is none. The
        // split of the ventilation fans' energy reads it after the passes.
        int ibcool = 1;
        for (int i = 1; i <= AUDECM.NBINS; ++i)
            if (PARM.TOD(i) >= r.tcool && AUDECM.BINHRS(i) > 0.001f) ibcool = i;

        // Free loss and loss coefficient of the month.
        const rt::real4 qf = CALDAT.Q(m, 8) + CALDAT.Q(m, 9);
        rt::real4 cr1 = 0.0f, cr2 = 0.0f;
        if (crawl) {
            // CRLSPC(1) is the constant part of the crawl space's loss line and goes into F2WG;
            // CRLSPC(2) is its slope and goes into YUCON(2). Houses without a crawl space get
            // zeros, so nothing is left from another house.
            cr1 = CALDAT.CRLSPC(1, m);
            cr2 = CALDAT.CRLSPC(2, m);
        } else {
            CALDAT.CRLSPC(1, m) = CALDAT.CRLSPC(2, m) = 0.0f;
        }
        // The loss as a line in the outdoor temperature To: F2WG - YUCON(2) x To.
        // The ceiling under the attic loses ATTICC(1) x (T1 - Ta) from the
        // zone temperature T1 under it, with the attic at Ta = ATTICC(2) x
        // T1 + ATTIC1 + ATTICC(3) x To, which is ATTICC(1) x (ATTICC(3) x T1
        // - ATTIC1) less ATTICC(1) x ATTICC(3) x To (ATTICC(2) + ATTICC(3) =
        // 1); its own coefficient (in UAOPQ, at TIN) carries the second heat
        // source's E2 as the ceiling's loss does.
        const bal::CeilingZone zone = bal::ceiling_zone(m);
        // Uses the same area limit as the component loop, which skips a ceiling this small, so the
        // loss line doesn't carry an E2 term for a ceiling that has no loss.
        const rt::real4 ceiling_u = CALDAT.ARNET(1) > 0.00001f ? RAWDAT.ATTICC(5) : 0.0f;
        CALDAT.F2WG(m) = (r.uaopq + CALDAT.UWINDO(m)) * tin + cr1 + qf + r.uawall * (tin - CALDAT.TSOLAR(m)) +
                         RAWDAT.ATTICC(1) * (RAWDAT.ATTICC(3) * zone.t1 - RAWDAT.ATTIC1(m)) + ceiling_u * zone.e2;
        CALDAT.YUCON(2, m) = r.uaopq + CALDAT.UWINDO(m) + r.uawall + cr2 + RAWDAT.ATTICC(1) * RAWDAT.ATTICC(3);
        if (mdiag)
            WINMSG(values(" F2WG", {double(m), r.uaopq, CALDAT.UWINDO(m), cr1, qf, r.uawall, CALDAT.TSOLAR(m),
                                    RAWDAT.ATTICC(1), RAWDAT.ATTIC1(m), RAWDAT.ATTICC(2), CALDAT.F2WG(m)}));

        rt::real4 load = 0.0f, fan_heat = 0.0f, previous = 0.0f;
        int pass = 0;
        for (pass = 1; pass <= 8; ++pass) {
            // Tanks, hot water and the month's internal gains.
            RAWDAT.DHWMDAT(4, m) = PARM.SCTCH5(tank_loc1 + 24);
            RAWDAT.DHWMDAT(5, m) = PARM.SCTCH5(tank_loc2 + 24);
            DHWCAL(m);
            rt::real4 tk_main = 0.0f, tk_bsm = 0.0f, tk_crawl = 0.0f;
            for (int i = 1; i <= 2; ++i) {
                const rt::real4 l = dm > 0.0f ? RAWDAT.DHWMDAT(5 + i, m) / dm : 0.0f;
                const int loc = RAWDAT.NDHWTYP(6 + i);
                if (loc == 1) tk_main += l;
                if (loc == 2) tk_bsm += l;
                if (loc == 4) tk_crawl += l;
            }
            if (fan_type == 2) {
                r.qint = r.qint0 + r.fanw;
            } else if (fan_type == 3) {
                // In mode 3 only the low-speed part of the fan counts as a base gain, scaled by
                // the share of the month that it runs.
                const rt::real4 f = RAWDAT.GENDAT(97) * PARM.BINVAR(19);
                r.qint = r.qint0 + f;
                if (mdiag) WINMSG(values(" LS fan Gains", {PARM.BINVAR(19), r.fanw, RAWDAT.GENDAT(97), f, r.qint}));
            }
            RAWDAT.DHWMDAT(8, m) = r.qint + tk_main + tk_bsm + tk_crawl;
            // Without a heated basement all base gains go to the main zone. With 600 W and a split
            // of 0.15 the main zone gets 510 and the basement 90; tank losses and pilots stay in
            // the zone where they stand.
            const rt::real4 split = basement ? RAWDAT.SplitGn : 0.0f;
            CALDAT.HGRINT(1, m) = r.qint * (1.0f - split) + tk_main + r.pilot1;
            CALDAT.HGRINT(2, m) = r.qint * split + tk_bsm + r.pilot2;
            x(2) = 0.8f * PARM.SCTCH1(m);
            x(3) = 0.8f * CALDAT.HGRINT(2, m);

            // Ventilation and infiltration.
            fan_heat = 0.0f;
            if (vent) {
                rt::int32 mm = m;
                if (RAWDAT.VNTTYP == 2) {
                    // Refreshed in every pass, before HRVMON, since the basement's mean
                    // temperature can change from one pass to the next.
                    if (HRVDAT.INTDD(1, 1) == 1) PARM.SCTCH5(m) = PARM.TBMEAN(m);
                    if (HRVDAT.INTDD(2, 1) == 1) PARM.SCTCH5(12 + m) = PARM.TBMEAN(m);
                    HRVMON(mm, CONDAT.SQDS(m), fan_heat);
                } else {
                    FANOHR(mm, CONDAT.SQDS(m), fan_heat);
                }
            } else {
                HRVDAT.HRVEFF(m) = 0.0f;
            }
            {
                rt::int32 mm = m, st = 0;
                rt::real4 ach = 0.0f;
                AIM2MN(mm, CONDAT.SQDS(m), ach, st);
                if (st > 0) return;
                CALDAT.AACHR(1, m) = ach;
            }

            // Crawl space, basement or the bins' air-leakage loads.
            if (crawl) CRAWLHL(m, tk_crawl);
            // Both inputs are written again in each pass, ahead of the basement model.
            x(1) = r.tcool;
            x(5) = r.fanw2;
            if (basement) {
                rt::int32 out = 0;
                const rt::int32 p = pass;
                BASEMENTHL(m, p, out, bsm_first, x, design1, design2);
            } else {
                // Without a basement the air loads are summed here over the bins, each weighted by
                // its share of the month. A share of 0.25 at 0.4 air changes and 20 degrees, with
                // a volcap of 164.3, adds about 329 W. Bins above the upper limit have a negative
                // difference and lower the sum; empty bins are skipped with a load of 0.
                rt::real4 ach = 0.0f, tmean = 0.0f, q10 = 0.0f, q13 = 0.0f;
                for (int i = 1; i <= AUDECM.NBINS; ++i) {
                    const rt::real4 w = AUDECM.BINHRS(i);
                    PARM.HLAIR(i) = 0.0f;
                    if (w <= 0.001f) continue;
                    const rt::real4 dt = PARM.TINDR(i) - PARM.TOD(i);
                    ach += PARM.TOTACH(i) * w;
                    tmean += PARM.TINDR(i) * w;
                    q10 += PARM.TOTACH(i) * w * dt * r.volcap;
                    PARM.HLAIR(i) = PARM.SCTCH4(i) * dt * r.volcap + (RAWDAT.VNTTYP != 1 ? PARM.HLCVS(i) : 0.0f);
                    q13 += PARM.HLAIR(i) * w;
                }
                CALDAT.AACHR(2, m) = ach;
                PARM.SCTCH5(25) = tmean;
                x(form.air_loss_slot) = q10;
                x(13) = q13;
            }
            CALDAT.ABHTR(1, m) = x(6) + PARM.SUPCAL(28 + m) + PARM.SUPCAL(52 + m);
            if (m == std::clamp<int>(RAWDAT.GENDES(12), 1, 12) && (cooling || ROOMDAT.NROOMS > 0))
                WINMSG(values("CoolCS(iDesCool)", {double(r.ibdes)}));

            // Thermal load of the month.
            const rt::real4 b7 = x(7), b11 = x(11), air = x(13);
            // The main zone's load takes columns 1 to 9 and 18 to 25, the air, the crawl space and
            // the flow to the basement. Columns 10 to 17 belong to the basement's own balance
            // below. A negative sum is held at 0.
            load = b7 + air + PARM.SCTCH5(34 + m);
            for (int k = 1; k <= 9; ++k) load += CALDAT.Q(m, k);
            for (int k = 18; k <= 25; ++k) load += CALDAT.Q(m, k);
            load = std::max(0.0f, load);
            CALDAT.THRMLD(m) = load;
            CALDAT.Q(m, 26) = b7;
            CALDAT.Q(m, 27) = air + b11;

            // Utilisation of the gains in the main zone.
            rt::real4 s_used = 0.0f;
            // Internal gains are used first, and the sun can only cover what they leave. Of a load
            // of 3000 W with 500 usable from inside and 400 from the sun, 2100 remain for heating.
            if (load > 0.0f) {
                if (CALDAT.HGRINT(1, m) > 0.00001f) {
                    rt::real4 u = 0.0f;
                    ISGAIN(1, CALDAT.HGRINT(1, m), load, r.cmain, u);
                    CALDAT.INTGN(m) = u;
                    SUMMR1.OTHMON(8, m) = u / std::max(0.0001f, load);
                }
                if (CALDAT.INTGN(m) < load && CALDAT.TOTSG(m) > 0.0f) {
                    const rt::real4 rest = load - CALDAT.INTGN(m);
                    // The factor 11.5741 is 1 / 0.0864 and turns megajoules a day into watts: 50
                    // MJ a day are about 579 W.
                    const rt::real4 sw = CALDAT.TOTSG(m) * 11.5741f;
                    SUMMR1.OTHMON(3, m) = sw / rest;
                    SUMMR1.OTHMON(4, m) = 24.0f * r.cmain / CALDAT.TOTSG(m);
                    rt::real4 y = 0.0f;
                    ISGAIN(2, CALDAT.TOTSG(m), rest, r.cmain, y);
                    SUMMR1.OTHMON(2, m) = y / std::max(0.0001f, sw);
                    CALDAT.SOLGN(m) = y;
                    s_used = CALDAT.TOTSG(m);
                }
                CALDAT.AUXHT(m) = load - CALDAT.INTGN(m) - CALDAT.SOLGN(m);
            }
            CALDAT.AGR(m) = 0.95f * CALDAT.HGRINT(1, m) + s_used * 11.5741f;
            CALDAT.YUCON(1, m) = CALDAT.F2WG(m) - CALDAT.AGR(m);
            // The outdoor temperature at which the loss line meets the gains: (4200 - 1000) / 200
            // gives 16 degrees. A house with next to no conductance has no such point and gets 18.
            SUMMR1.OTHMON(9, m) = CALDAT.YUCON(2, m) > 0.001f ? CALDAT.YUCON(1, m) / CALDAT.YUCON(2, m) : 18.0f;

            // The heating system.
            PARM.BINVAR(12) = PARM.BINVAR(13) = PARM.BINVAR(14) = 0.0f;
            // Heating is also worked out when the main zone needs none but the basement does, if
            // GENDES(22) allows it.
            const bool runs = CALDAT.AUXHT(m) > 0.1f || (RAWDAT.GENDES(22) == 1 && x(6) > 0.1f);
            if (diag)
                WINMSG(values(" AGr   ", {double(m), CALDAT.INTGN(m), CALDAT.SOLGN(m), CALDAT.AUXHT(m), load,
                                          CALDAT.F2WG(m), CALDAT.YUCON(1, m), CALDAT.YUCON(2, m), CALDAT.AGR(m)}));
            if (!runs) {
                // These three are added to the month's load and gains after the passes. A month
                // without heating must clear them or it would take over those of the month before.
                PARM.SCTCH5(32) = PARM.SCTCH5(33) = PARM.SCTCH5(34) = 0.0f;
                break;
            }
            SPACEHT(m, hp_flag, CONDAT.HOURS(m), CALDAT.YUCON(2, m));
            if (m == 1) {
                // The bin number arrives as a real and is held within 1 to 50 before it is used as
                // an index. A ratio below 1 is replaced by a very large number, which puts it out
                // of reach as a limit.
                const int j = std::clamp(int(x(15)), 1, 50);
                rt::real4 h = PARM.HLR(j);
                if (h < 1.0f) h = 1e9f;
                x(16) = h;
            }
            // Utilisation in the basement (for its ratio rows only).
            {
                // The flow from the main zone in slot 7 is taken off the basement's air term,
                // since the main zone's load already carries it.
                rt::real4 lb = x(11) - x(7);
                for (int k = 10; k <= 17; ++k) lb += CALDAT.Q(m, k);
                if (lb > 0.0f) {
                    rt::real4 ub = 0.0f;
                    if (CALDAT.HGRINT(2, m) > 0.00001f) ISGAIN(1, CALDAT.HGRINT(2, m), lb, r.cbsm, ub);
                    const rt::real4 sg = PARM.SCTCH1(m) * 0.0864f;
                    if (ub < lb && sg > 0.0f) {
                        const rt::real4 rest = lb - ub;
                        const rt::real4 sw = sg * 11.5741f;
                        SUMMR1.OTHMON(6, m) = sw / rest;
                        SUMMR1.OTHMON(7, m) = 24.0f * r.cbsm / sg;
                        rt::real4 sb = 0.0f;
                        ISGAIN(2, sg, rest, r.cbsm, sb);
                        SUMMR1.OTHMON(5, m) = sb / std::max(0.0001f, sw);
                    }
                }
            }
            // The passes end once the heating energy moves by 0.25 % or less: from 1000 to 1002 is
            // 0.2 % and stops, to 1003 goes on. The divisor is at least 1, so a tiny previous
            // value can't divide by zero. January doesn't use this test and makes all eight passes
            // as long as there is heating to work out.
            const rt::real4 now = HEATPM.ESPHR(m);
            if (pass >= 2 && m != 1 && std::fabs(now - previous) * 100.0f / std::max(1.0f, previous) <= 0.25f)
                break;
            previous = now;
        }
        // A loop that runs out leaves the counter at 9, one more than the passes made.
        if (pass > 8) pass = 8;
        r.numitr(m) = pass;
        if (mdiag && m == 1)
            WINMSG(values(" AuxHT Jan", {double(pass), x(6), PARM.SUPCAL(29), PARM.SUPCAL(53), CALDAT.AUXHT(1),
                                         PARM.SCTCH5(32), PARM.SCTCH5(33), PARM.SCTCH5(34)}));

        // Cooling, fans, pilot lights, efficiencies and fuel records.
        if (cooling) {
            COOLCM.QBHTL(m) = CALDAT.Q(m, 8);
            rt::int32 st = 0;
            COOLOD(cool_switch, m, st);
            // A failed cooling calculation ends the run with a gross loss of 0, so no partial
            // annual figure stands.
            if (st != 0) {
                CALDAT.GHLANN = 0.0f;
                return;
            }
        }
        // Splits the month into shares: h1 with the bins heating, h2 cooling and h0 with neither.
        // The rows 1, 2 and 3 of FANSUM follow the order heating, neither, cooling.
        rt::real4 h1 = 0.0f, h2 = 0.0f;
        for (int i = 1; i <= AUDECM.NBINS; ++i) {
            if (PARM.OPMODE(i) == 1) h1 += AUDECM.BINHRS(i);
            if (PARM.OPMODE(i) == 2) h2 += AUDECM.BINHRS(i);
        }
        const rt::real4 h0 = 1.0f - h1 - h2;
        // Watts times this are kilowatt-hours: 100 W over the 744 hours of January make 74.4 kWh.
        const rt::real4 kh = CONDAT.HOURS(m) * 0.001f;
        // Ventilation fans.
        {
            // The ventilator's energy outside heating is divided in two: rr goes to the hours with
            // neither and the rest to cooling. Held within 0 to 1, so that neither part can be
            // negative; without an air conditioner nothing goes to cooling.
            rt::real4 rr = 1.0f;
            if (cooling) {
                const rt::real4 d = 1.0f - PARM.BINVAR(5);
                rr = d > 0.0001f ? (1.0f - AUDECM.CUMHRS(ibcool)) / d : (form.fan_share_one_without_room ? 1.0f : d);
                rr = std::clamp(rr, 0.0f, 1.0f);
            }
            if (RAWDAT.VNTTYP > 1) {
                SUMMR1.FANSUM(2, 1) += PARM.BINVAR(11) * rr;
                SUMMR1.FANSUM(3, 1) += PARM.BINVAR(11) * (1.0f - rr);
            }
            if (RAWDAT.GENDES(91) == 2) {
                const rt::real4 xo = HRVDAT.HVR15 * kh;
                SUMMR1.FANSUM(1, 1) += xo * h1;
                SUMMR1.FANSUM(2, 1) += xo * h0;
                SUMMR1.FANSUM(3, 1) += xo * h2;
            }
        }
        // Crankcase heater.
        const bool ac_month = COOLCM.ACOPMN(m) != 0;
        rt::real4 crank = 0.0f;
        {
            rt::real4 y = PARM.BINVAR(14);
            if (ac_month) {
                if (heat_pump && COOLCM.CCI1 == 1) {
                    // The heat pump's heater is charged for half of the idle hours: 720 hours,
                    // half of them running for heat and 60 for cooling, leave 300, so 150 hours
                    // count, and 50 W give 7.5 kWh.
                    crank = std::max(0.0f, (CONDAT.HOURS(m) * (1.0f - PARM.BINVAR(13)) - PARM.BINVAR(16)) * 0.5f) *
                            HEATPM.HPOFFW * 0.001f;
                    // If the pump hardly heated in the month, the heating side takes no share and
                    // cooling bears the full amount. The test has to come before y is added to
                    // HPMPEN below.
                    if (HEATPM.HPMPEN(m) < 0.1f) {
                        y = 0.0f;
                        crank *= 2.0f;
                    }
                } else {
                    crank = (CONDAT.HOURS(m) - PARM.BINVAR(16)) * COOLCM.ACCch * 0.001f;
                }
                COOLCM.ACTEN(m) += crank;
            }
            if (heat_pump) HEATPM.HPMPEN(m) += y;
        }
        // Circulation and air-conditioner fans.
        const rt::real4 fa = PARM.BINVAR(12);
        rt::real4 fb = PARM.BINVAR(15);
        rt::real4 e = 0.0f, a = 0.0f;
        // Here heating and cooling share one fan. Time spent cooling is therefore left out of the
        // circulation energy e and counted in the air conditioner's a, so that the same hours
        // aren't charged twice.
        if (ac_month && COOLCM.CCI1 == 1) {
            if (fan_type == 2) {
                const rt::real4 p = r.fanw * kh;
                // A steady fan's energy beyond what heating used: 200 W over 720 hours are 144
                // kWh, of which 0.8 falls outside cooling, 115.2; less 40 for heating, 75.2 go to
                // the row for neither.
                const rt::real4 d = p * (h0 + h1) - fa;
                SUMMR1.FANSUM(2, 2) += d;
                e = fa + d;
                if (two_stage) {
                    a = COOLCM.ACFANW * kh * h2;
                    SUMMR1.FANSUM(2, 3) += a - fb;
                } else {
                    a = fb;
                }
            } else if (fan_type == 3) {
                const rt::real4 xf = std::max(0.0f, RAWDAT.GENDAT(97) * (PARM.BINVAR(19) - PARM.BINVAR(20)) * kh);
                e = fa + xf;
                SUMMR1.FANSUM(2, 2) += xf;
                a = fb;
            } else {
                e = fa;
                if (two_stage) {
                    const rt::real4 p = COOLCM.ACFANW * kh;
                    const rt::real4 t = p * h0 + p * h2 - fb;
                    SUMMR1.FANSUM(2, 3) += t;
                    a = t + fb;
                } else {
                    a = fb;
                }
            }
        } else {
            if (fan_type == 2) {
                // With separate fans the steady one runs through cooling as well, so its energy
                // covers the whole month and the cooling hours get a row entry of their own.
                const rt::real4 p = r.fanw * kh;
                SUMMR1.FANSUM(2, 2) += p * h0 + p * h1 - fa;
                SUMMR1.FANSUM(3, 2) += p * h2;
                e = p;
            } else if (fan_type == 3) {
                const rt::real4 xf = RAWDAT.GENDAT(97) * PARM.BINVAR(19) * kh;
                e = fa + xf;
                if (h0 < 0.001f) {
                    SUMMR1.FANSUM(2, 2) += xf;
                } else {
                    // Low-speed energy is shared by the hours outside heating: with h0 = 0.3, h2 =
                    // 0.1 and 20 kWh the rows get 15 and 5. Without such idle hours the branch
                    // above books it all in row 2.
                    const rt::real4 d = std::max(0.001f, 1.0f - h1);
                    SUMMR1.FANSUM(2, 2) += xf * h0 / d;
                    SUMMR1.FANSUM(3, 2) += xf * h2 / d;
                }
            } else {
                e = fa;
            }
            if (ac_month) {
                if (two_stage) {
                    const rt::real4 y = COOLCM.ACFANW * kh;
                    SUMMR1.FANSUM(1, 3) += y * h1;
                    SUMMR1.FANSUM(2, 3) += y * h0 + y * h2 - fb;
                    a = y;
                } else {
                    a = fb;
                }
            } else {
                // Clearing fb as well keeps it out of the cooling fan total and the efficiency
                // below in a month without air conditioning.
                a = 0.0f;
                fb = 0.0f;
            }
        }
        HEATPM.FANEN(m) = e;
        SUMMR1.FANSUM(1, 2) += fa;
        COOLCM.ACIFE(m) = a;
        SUMMR1.FANSUM(3, 3) += fb + COOLCM.ACVE(m);
        HEATPM.PILOTE(m) = HEATPM.PLECON * 11.5741f * kh;
        // Heating energy and efficiency.
        const rt::real4 fuel = HEATPM.FURNEN(m) + HEATPM.PILOTE(m);
        // The small floor keeps the division defined in a month that used no energy at all.
        const rt::real4 den = std::max(1e-9f, HEATPM.HPMPEN(m) + fuel + fa);
        FUELC01.ECONMN(1, m) = HEATPM.HPMPEN(m) * 3.6f;
        HEATPM.COPMON(m) = HEATPM.ESPHR(m) / den;
        // With a heat pump or dual energy, record 1 keeps the pump's energy and record 2 takes the
        // fuel. Otherwise the fuel overwrites record 1, and the efficiency is held to 1, which
        // only a heat pump may exceed. The factor 3.6 makes megajoules of kilowatt-hours.
        if (heat_pump || dual) {
            FUELC01.ECONMN(2, m) = fuel * 3.6f;
        } else {
            HEATPM.COPMON(m) = std::min(HEATPM.COPMON(m), 1.0f);
            FUELC01.ECONMN(1, m) = fuel * 3.6f;
        }
        // Air conditioner.
        FUELC01.ECONMN(7, m) = COOLCM.ACACE(m) + crank;
        // Taken before the fan energy joins ACTEN, so that the cooling efficiency counts only the
        // fan's part fb and not the circulation outside cooling.
        const rt::real4 den2 = std::max(1e-9f, COOLCM.ACTEN(m) + fb);
        const rt::real4 cap = std::max(0.0f, COOLCM.ACSCL(m) + COOLCM.ACLCL(m));
        COOLCM.ACMCOP(m) = cap / den2;
        COOLCM.ACTEN(m) += COOLCM.ACIFE(m);

        // End of the month: loads, gains and the annual sums.
        CALDAT.THRMLD(m) = load + PARM.SCTCH5(32);
        CALDAT.QCOMP(27) += CALDAT.Q(m, 27) * dm;
        RAWDAT.GENDAT(22) += x(7) * dm;
        CALDAT.INTGN(m) += PARM.SCTCH5(33);
        CALDAT.SOLGN(m) += PARM.SCTCH5(34);
        CALDAT.AUXHT(m) += x(6) + PARM.SUPCAL(28 + m) + PARM.SUPCAL(52 + m);
        CALDAT.IGNANN += CALDAT.INTGN(m) * dm;
        CALDAT.SGNANN += CALDAT.SOLGN(m) * dm;
        CALDAT.AUXANN += CALDAT.AUXHT(m) * dm;

        sum.fa += fa;
        sum.crank += crank;
        sum.fuel += fuel;
        sum.hp += HEATPM.HPMPEN(m);
        sum.furn += HEATPM.FURNEN(m);
        sum.pilot += HEATPM.PILOTE(m);
        sum.fan += HEATPM.FANEN(m);
        sum.esphr += HEATPM.ESPHR(m);
        sum.den2 += den2;
        sum.cap += cap;
        sum.acten += COOLCM.ACTEN(m);
        sum.acife += COOLCM.ACIFE(m);
        sum.hrvhdc += HRVDAT.HRVHDC(m);
        sum.hrvkwd += HRVDAT.HRVKWD(m);
        sum.b26 += PARM.BINVAR(26);
        sum.b27 += PARM.BINVAR(27);
        sum.b28 += PARM.BINVAR(28);
        sum.b29 += PARM.BINVAR(29);
        // Air changes and temperatures are weighted by the month's hours and become annual means
        // when divided by 8760 after the loop.
        sum.ach1 += CALDAT.AACHR(1, m) * CONDAT.HOURS(m);
        sum.ach2 += CALDAT.AACHR(2, m) * CONDAT.HOURS(m);
        RAWDAT.GENDAT(21) += PARM.TBMEAN(m) * CONDAT.HOURS(m);
        RAWDAT.GENDAT(39) += PARM.SCTCH5(25) * CONDAT.HOURS(m);
        CALDAT.ABHTR(1, 13) += CALDAT.ABHTR(1, m) * dm;
        CALDAT.ABHTR(2, 13) += CALDAT.ABHTR(2, m) * dm;
        HRVDAT.HVR8 += (x(form.air_loss_slot) + fan_heat) * dm;
        HRVDAT.HVR11 += (x(13) + fan_heat) * dm;
        HRVDAT.HVR9 += PARM.BINVAR(25);
        HRVDAT.FANHTD += fan_heat * CONDAT.HOURS(m);
    }
    LOCALT(clock_end);

    // Annual equipment values.
    DHWCAL(13);
    HRVDAT.HRVKWD(13) = HRVDAT.HVR10 = sum.hrvkwd;
    HRVDAT.HRVHDC(13) = sum.hours > 0.0f ? sum.hrvhdc * 100.0f / sum.hours : 0.0f;
    HRVDAT.HRVEFF(13) = sum.b26 / std::max(0.001f, sum.b27);
    HRVDAT.REALDD(1, 4) = 3.6f * sum.b28;
    HRVDAT.REALDD(2, 4) = 3.6f * sum.b29;
    HEATPM.FURNEN(13) = sum.furn;
    HEATPM.FANEN(13) = sum.fan;
    HEATPM.PILOTE(13) = sum.pilot;
    {
        const rt::real4 s = sum.furn + sum.pilot + sum.fa + 0.00001f;
        // With a heat pump the annual figure is a COP that counts the pump's energy. Otherwise it
        // is the seasonal efficiency in SPDWEF(1), held to 1. The small term in s keeps the
        // division defined if no energy was used.
        if ((form.dual_energy_as_heat_pump && RAWDAT.GENDES(163) == 1) || heat_pump) {
            HEATPM.HPMPEN(13) = sum.hp;
            HEATPM.COPMON(13) = sum.esphr / (s + sum.hp);
        } else {
            RAWDAT.SPDWEF(1) = std::min(1.0f, sum.esphr / s);
        }
    }
    COOLCM.ACTEN(13) = sum.acten;
    COOLCM.ACMCOP(13) = sum.den2 > 0.0f ? sum.cap / sum.den2 : 0.0f;
    COOLCM.ACIFE(13) = sum.acife;

    // Annual component totals and the gross heat loss.
    auto annual_of = [](int k) {
        rt::real4 t = 0.0f;
        for (int m = 1; m <= 12; ++m) t += CALDAT.Q(m, k) * CONDAT.D(m);
        return t;
    };
    if (crawl) {
        for (int k = 5; k <= 7; ++k) CALDAT.QCOMP(k) = annual_of(k);
        rt::real4 g42 = 0.0f;
        for (int m = 1; m <= 12; ++m) g42 += PARM.SCTCH5(34 + m) * CONDAT.D(m);
        RAWDAT.GENDAT(42) = g42;
    }
    // Window conductance of zone z (2 basement, 3 crawl space) facing o.
    auto zone_windows = [](int o, int z) {
        // Adds area over resistance for the windows assigned to the zone. Windows without a
        // positive resistance are left out, and the count is held within 0 to 64 to keep the index
        // in range.
        const int k = o + 17;
        rt::real4 s = 0.0f;
        const int n = std::clamp<int>(RAWDAT.NTRIES(k), 0, 64);
        for (int i = 1; i <= n; ++i)
            if (SUMMR1.CMPPTR(o, i, 3) == z && CALDAT.ELRVAL(k, i) > 0.0f) s += CALDAT.ELAREA(k, i) / CALDAT.ELRVAL(k, i);
        return s;
    };
    rt::real4 split_off = 0.0f;
    {
        // Slot 9 holds the basement's whole above-grade conductance, so loss over kag is the
        // temperature difference: 800 W over 40 is 20 degrees, and windows of 5 W per degree then
        // account for 100 W of it. The parts for windows and for GENDAT(20) are taken off
        // component 10.
        const rt::real4 kag = x(9);
        if (kag > 0.00001f) {
            for (int m = 1; m <= 12; ++m) {
                const rt::real4 xm = std::max(0.0f, CALDAT.Q(m, 10) / kag * CONDAT.D(m));
                SUMMR1.ZONSUM(2, 9, 3) += xm * RAWDAT.GENDAT(20);
                split_off += xm * RAWDAT.GENDAT(20);
                for (int o = 1; o <= 8; ++o) {
                    const rt::real4 add = xm * zone_windows(o, 2);
                    SUMMR1.ZONSUM(2, o, 3) += add;
                    split_off += add;
                }
            }
            CALDAT.QCOMP(10) = annual_of(10) - split_off;
            if (diag) WINMSG(values(" AnnCal Kag, RealXFR(18)", {x(9), x(18)}));
        }
    }
    CALDAT.QCOMP(11) = annual_of(11);
    CALDAT.QCOMP(12) = annual_of(12);
    CALDAT.QCOMP(26) = RAWDAT.GENDAT(22);
    if (RAWDAT.GENDAT(42) > 0.00001f && RAWDAT.GENDAT(19) > 0.0f) {
        const rt::real4 y = RAWDAT.GENDAT(42) / RAWDAT.GENDAT(19);
        for (int o = 1; o <= 8; ++o) SUMMR1.ZONSUM(3, o, 3) = y * zone_windows(o, 3);
    }
    {
        // Since split_off was taken out of component 10, it is added back here to keep the total
        // whole. Component 26, the flow from the main zone to the basement, stays out because it
        // doesn't leave the house.
        rt::real4 g = CALDAT.QCOMP(27) + RAWDAT.GENDAT(42) + split_off;
        for (int k = 1; k <= 11; ++k) g += CALDAT.QCOMP(k);
        for (int k = 18; k <= 25; ++k) g += CALDAT.QCOMP(k);
        CALDAT.GHLANN = g;
    }
    if (diag)
        WINMSG(values(" AnnCal QCOMP 10..12", {CALDAT.QCOMP(10), CALDAT.QCOMP(11), CALDAT.QCOMP(12), split_off,
                                                annual_of(10)}));

    // Gain shares and the months whose load the equipment could not meet.
    if (CALDAT.GHLANN > 0.1f) {
        CALDAT.SGNFRC = std::min(1.0f, CALDAT.SGNANN / CALDAT.GHLANN);
        CALDAT.IGNFRC = std::min(1.0f, CALDAT.IGNANN / CALDAT.GHLANN);
        bool heading = false;
        for (int m = 1; m <= 12; ++m) {
            if (HEATPM.MONFLG(m) != 3) continue;
            // The heading is written ahead of the first month concerned, so a house whose
            // equipment meets every load logs nothing.
            if (!heading) {
                GETSTR(1086);
                WINMSG(reqstr());
                heading = true;
            }
            char b[64];
            std::snprintf(b, sizeof b, " MONFLG %3d %8.2f", m, double(HEATPM.TODXCD(m)));
            WINMSG(b);
        }
    }
    // Annual means.
    CALDAT.AACHR(1, 13) = sum.ach1 / 8760.0f;
    CALDAT.AACHR(2, 13) = sum.ach2 / 8760.0f;
    RAWDAT.GENDAT(21) /= 8760.0f;
    RAWDAT.GENDAT(39) /= 8760.0f;

    if (diag) {
        log_months(" Iterations", [&](int m) { return rt::real4(r.numitr(m)); });
        WINMSG(values(" A/C Crankcase energy = ", {sum.crank, clock_end - clock_start}));
        // Each label belongs to the OTHMON row at the same place in this list, so the two must be
        // changed together. Rows 5 to 7 describe the basement and are left out for a house without
        // a heated one.
        static const int rows[8] = {1, 3, 4, 2, 6, 7, 5, 8};
        static const char* labels[8] = {" Attic Tempa ", " GLR     MF  ", " MGR     MF  ", " SolUtil f   ",
                                        " GLR     Bsm ", " MGR     Bsm ", " SolUtil Bsm ", " IntGainUtilf"};
        for (int j = 0; j < 8; ++j) {
            if ((rows[j] >= 5 && rows[j] <= 7) && !basement) continue;
            log_months(labels[j], [&](int m) { return SUMMR1.OTHMON(rows[j], m); });
        }
        log_months(" TotSG MJ/day", [](int m) { return CALDAT.TOTSG(m); });
        log_months(" IntGan watts", [](int m) { return RAWDAT.DHWMDAT(8, m); });
        log_months(" HGRINT1watts", [](int m) { return CALDAT.HGRINT(1, m); });
        log_months(" HGRINT2watts", [](int m) { return CALDAT.HGRINT(2, m); });
        log_months(" DHWmDat(4...", [](int m) { return RAWDAT.DHWMDAT(4, m); });
        log_months(" DHWmDat(6...", [](int m) { return RAWDAT.DHWMDAT(6, m); });
        {
            std::string l = bal::numbered(1096, {CALDAT.AACHR(1, 13)});
            char b[32];
            for (int m = 1; m <= 12; ++m) {
                std::snprintf(b, sizeof b, " %7.3f", double(CALDAT.AACHR(1, m)));
                l += b;
            }
            WINMSG(l);
        }
        WINMSG(values(" nDHWtyp", {double(RAWDAT.NDHWTYP(1)), double(RAWDAT.NDHWTYP(2)), double(RAWDAT.NDHWTYP(3)),
                                   double(RAWDAT.NDHWTYP(4)), double(RAWDAT.NDHWTYP(5)), double(RAWDAT.NDHWTYP(6)),
                                   double(RAWDAT.NDHWTYP(7)), double(RAWDAT.NDHWTYP(8)),
                                   double(RAWDAT.GENDES(56)), double(RAWDAT.GENDES(57))}));
        log_months(" DHWdat ", [](int m) { return RAWDAT.DHWDAT(m); });
    }

    // From watt-hours, as summed over the months, to kilowatt-hours, before the summary is drawn
    // up.
    HRVDAT.FANHTD *= 0.001f;
    rt::int32 summary = 0;
    ANNSUM(summary);
    // Only a summary that ends with 0 marks the results as complete.
    if (summary == 0) {
        RAWDAT.GENDES(13) = 1;
        RAWDAT.GENDES(61) = 1;
    }
}

}  // namespace qor
