// The monthly cooling model: the month's gains against the house's loss
// coefficient, ventilation cooling through open windows or a fan, the
// utilisation of the gains, and the air conditioner bin by bin with the
// moisture balance of the indoor air.
#include "rt/std_common.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "internal.h"
#include "qor/blocks/all.h"
#include "qor/hvac.h"
#include "qor/services.h"
#include "rt/fmtio.h"
#include "rt/paths.h"

namespace qor {
namespace {
using hvac::values;

// Works out the sensible and latent cooling the air conditioner delivers in a month, with its
// electricity and the indoor humidity. COOLM turns gains and conductances into balance
// temperatures, derives a utilisation factor from them, then runs an air conditioner model for
// each outdoor bin that still has a load. Month 1 has to be run first: it resets the annual sums
// and sets the values in the shared cooling state that later months read. Month 12 writes the year
// to slot 13.
rt::real4 ws_fit(rt::real4 t) { return 0.000021539f * t * t + 0.00010776f * t + 0.0042065f; }

// The test-case marker file "Bestest.Doc" in the data folder (any case).
bool test_case_marker() {
    auto& st = hvac::cooling_state();
    // The disk is looked at once; the answer is then kept in the cooling state, so a marker added
    // later goes unnoticed while marker_checked stays set.
    if (!st.marker_checked) {
        st.marker_checked = true;
        std::string folder(FILNAM.HFILES(7).view());
        while (!folder.empty() && (folder.back() == ' ' || folder.back() == '\0')) folder.pop_back();
        if (!folder.empty() && folder.back() != '\\' && folder.back() != '/') folder += '\\';
        st.marker = !folder.empty() && rt::file_exists(folder + "Bestest.Doc");
    }
    return st.marker;
}

// The tuning values of the utilisation and the keywords that set them.
void read_tuning(hvac::CoolingState& st) {
    // Defaults come first, so a missing keyword, a failed read or a value not above zero leaves
    // them in force.
    st.eta_min = 0.05f;
    st.mgar_min = 0.025f;
    st.qs_mult = 4.3f;
    const auto id1_4 = RAWCHR.HSEID1(4).view();
    if (id1_4.substr(0, 3) == "Eta") {
        rt::real4 v = 0.0f;
        if (rt::fread_from(id1_4, "(3X,F8.1)", {v}) == 0 && v > 0.0f) st.eta_min = v;
    }
    const auto id1_3 = RAWCHR.HSEID1(3).view();
    if (id1_3.substr(0, 4) == "MGAR") {
        rt::real4 a = 0.0f, b = 0.0f;
        if (rt::fread_from(id1_3, "(4X,2F8.1)", {a, b}) == 0) {
            if (a > 0.0f) st.mgar_min = a;
            if (b > 0.0f) st.qs_mult = b;
        }
    }
    st.closed_form = RAWCHR.HSEID2(4).view().substr(0, 7) == "OrigEta";
}

}  // namespace

// The first bin not wholly above tb adds its part above tb only when its
// top, TOD + u/2, is above tb: the part's area (part / u) x part / 2 is a
// square and would otherwise count a bin wholly below tb as above it.
void hvac::degree_hours(rt::real4 tb, rt::real4 hrs, rt::real4 u, int nb, rt::real4& dh, rt::real4* n) {
    dh = 0.0f;
    if (n) *n = 0.0f;
    for (int k = 1; k <= nb; ++k) {
        const rt::real4 hk = hrs * AUDECM.BINHRS(k);
        if (hk < 0.1f) continue;
        const rt::real4 tl = PARM.TOD(k) - u / 2.0f;
        if (tl > tb) {
            dh += (PARM.TOD(k) - tb) * hk;
            if (n) *n += hk;
        } else {
            // Example: a bin 2 wide centred on 25 with tb = 25.5 reaches 26, so part is 0.5 and
            // the bin adds hk x 0.25 x 0.25. Its hours are not added to n.
            const rt::real4 part = tl + u - tb;
            if (part > 0.0f) dh += hk * (part / u) * part / 2.0f;
            // Stopping here relies on the bins running from warm to cold as k rises.
            break;
        }
    }
}

// Status is 0, or 234 when the air conditioner model fails in a bin. The month's result entries
// are written only if the unit may run that month and at least 1 Wh is removed; otherwise they
// keep their former values.
void COOLM(const rt::int32& mode, const rt::int32& month, rt::int32& status) {
    auto& C = COOLCM;
    auto& st = hvac::cooling_state();
    const int m = std::clamp<int>(month, 1, 12);
    const bool diag = hvac::diag_on();
    const rt::real4 vol = CALDAT.VolHse;
    // Divisions by the volume use at least 1 m3.
    const rt::real4 vdiv = std::max(vol, 1.0f);
    const rt::real4 cv = CONDAT.AIRCAP * vol;
    status = 0;
    const rt::real4 tin = C.COOLTS;
    const rt::real4 achm = RAWDAT.VNTACH;

    if (m == 1) {
        read_tuning(st);
        st.glat = 49.8125f * RAWDAT.RDR12;
        st.eac = st.sens = st.lats = st.rhh = st.hrun = 0.0;
        st.hfg = 1000.0f * HVAPOR(tin);
        const rt::real4 dt = std::clamp(tin - RAWDAT.TMAIN, 0.1f, 10.0f);
        st.c1 = -0.0186f * (1.0f - 0.0113f * dt);
        st.c2 = -0.0419f * (1.0f - 0.108f * dt);
        // The fan's heat is counted once: with ACFANL 1 it reduces the unit's capacity in the
        // part-load ratio, otherwise it joins the house's gains.
        if (C.ACFANL == 1) {
            st.fanc = C.ACFANW;
            st.fanh = 0.0f;
        } else {
            st.fanc = 0.0f;
            st.fanh = C.ACFANW;
        }
        st.uahrv = achm * cv;
        if (RAWDAT.VNTTYP == 2) {
            // The ventilation check gives a heat-recovery ventilator without
            // a cooling efficiency 25 % before every calculation; the same
            // floor here serves a call without that check.
            const rt::real4 eff = HRVDAT.HRVCEF < 0.1f ? 25.0f : HRVDAT.HRVCEF;
            st.uahrv *= 1.0f - 0.01f * eff;
        }
        if (RAWDAT.VNTTYP != 1) st.fanh += PARM.SCTCH5(49);
        st.hpk = (RAWDAT.GENDES(101) == 1 && RAWCHR.CHSW(3) == "Y") ? HEATPM.HPSOURCE : 0;
        if (diag && mode != 0) {
            GETSTR(1030);
            WINMSG(reqstr());
        }
    }

    double eac = 0, efan = 0, sens = 0, lats = 0, rhh = 0, hrun = 0, runf = 0;
    if (C.ACOPMN(m) != 0) {
        const int nb = std::clamp<int>(AUDECM.NBINS, 1, 32);
        rt::real4 qg = CALDAT.HGRINT(1, m) + st.fanh - C.QBHTL(m) + CALDAT.ABHTR(2, m) - PARM.SCTCH1(32);
        const rt::real4 tout = PARM.TEMP(m);
        const rt::real4 sq = std::max(CONDAT.SQDS(m), 0.01f);
        const rt::real4 u = sq * 0.1f;
        // Centre of the coldest bin; the bins lie evenly about the monthly mean. With 32 bins 1
        // degree wide they run from tout - 15.5 to tout + 15.5.
        const rt::real4 t1 = tout - rt::real4(nb - 1) * u / 2.0f;
        const rt::real4 hrs = CONDAT.HOURS(m);
        const rt::real4 qs = 11.57407f * CALDAT.TOTSG(m);
        const rt::real4 flow = C.WINOPN * 0.08125f * C.WINARE * PARM.WIND(m) / 3.6f;
        const rt::real4 achw = flow * 3600.0f / vdiv;
        const rt::real4 achf = C.VNTFLW * 3.6f / vdiv;
        // Windows and fan do not add up; the larger air change rate counts.
        const rt::real4 achv = std::max(achw, achf);
        rt::real4 ua = C.BLDLDC(m) + PARM.SCTCH1(31);
        const rt::real4 uav = achv * cv;
        const auto& A = RAWDAT.ATTICC;
        // The attic loss A(1) x (tin x (1 - A(2)) - A(3) x tout - ATTIC1) is split in two: this
        // fixed part is taken off the gains, and the part proportional to tin - tout enters ua as
        // A(1) x A(3).
        const rt::real4 qatt = A(1) * (tin * (1.0f - A(2) - A(3)) - RAWDAT.ATTIC1(m));
        const rt::real4 qsc = CALDAT.RVALUE(2) > 0.0f ? CALDAT.TSOLAR(m) * CALDAT.ARNET(2) / CALDAT.RVALUE(2) : 0.0f;
        ua += A(1) * A(3);
        // Conductances used as divisors are at least 0.1 W/K.
        const rt::real4 uat = std::max(0.1f, (PARM.TOTACH(std::max(1, nb / 2)) - achm) * cv + ua + st.uahrv);
        const rt::real4 uav2 = std::max(0.1f, uat + uav);
        qg = qg + qsc - qatt + PARM.SCTCH1(18 + m);
        rt::real4 qi = qg + qs;
        // Outdoor temperatures at which losses just carry the gains, without and with ventilation
        // cooling. With tin 25, qi 2000 W, uat 200 and uav2 500 W/K they are 15 and 21.
        const rt::real4 tbcool = tin - qi / uat;
        const rt::real4 tbvent = tin - qi / uav2;

        rt::real4 dhc = 0, nc = 0, dhsetc = 0;
        if (st.closed_form) {
            const rt::real4 x = (tbvent - tout) / sq;
            const rt::real4 e = std::exp(-std::min(20.0f, 1.698f * x));
            // The constant 0.2041 is ln 2 / 3.396, which makes the degree-hours fade to zero when
            // tbvent is far above the mean.
            dhc = sq * hrs * (std::log((1.0f / e + e) / 2.0f) / 3.396f - x / 2.0f + 0.2041f);
            nc = hrs / (std::exp(3.396f * x) + 1.0f);
            const rt::real4 x2 = (tin - tout) / sq;
            const rt::real4 e2 = std::exp(-1.698f * x2);
            dhsetc = sq * hrs * (std::log((1.0f / e2 + e2) / 2.0f) / 3.396f - x2 / 2.0f + 0.2041f);
        } else {
            hvac::degree_hours(tbvent, hrs, u, nb, dhc, &nc);
            hvac::degree_hours(tin, hrs, u, nb, dhsetc, nullptr);
        }
        // Gains of less than 1 W are taken as +-1 W where they divide.
        if (std::fabs(qi) < 1.0f) qi = qi < 0.0f ? -1.0f : 1.0f;
        // Share of the gains left to the unit: the excess over tbcool in the hours above tbvent,
        // less the part above the indoor setting. With uat 200, a 6 degree gap, nc 100, dhc 300,
        // dhsetc 50, qi 2000 and 720 hours: 170000 / 1440000 = 0.118.
        const rt::real4 eta_est = uat * ((tbvent - tbcool) * nc + dhc - dhsetc) / (qi * hrs);

        // Utilisation of the gains.
        const rt::real4 mass = CONDAT.C8AR(std::clamp<int>(RAWDAT.GENDES(4), 1, 4)) * CALDAT.ARNET(1) * CALDAT.EffMF;
        const rt::real4 xq = st.qs_mult >= 0.001f ? st.qs_mult * qs : 2.0f * (qs + CALDAT.HGRINT(1, m) + st.fanh);
        const rt::real4 den = 10.0f * uat + xq;
        rt::real4 mgar = den > 0.0f ? mass / den / 0.0036f : st.mgar_min;
        mgar = std::max(mgar, st.mgar_min);
        // The floors on mgar and eta_est keep the logarithm and the division finite. With c1
        // -0.01755, c2 -0.01927, mgar 2 and eta_est 0.118, eta is about 0.74.
        rt::real4 eta = (st.c2 * std::log(mgar) + st.c1) / std::max(st.eta_min, eta_est) + 1.0f;
        // With eta at 1 util is 1 too, so the bin loads are not reduced.
        if (test_case_marker()) eta = 1.0f;
        const rt::real4 util = eta * ((eta - 1.0f) * C.QBHTL(m) / qi + 1.0f);
        if (diag)
            WINMSG(values(" COOLM", {double(m), qi, uat, uav2, tbcool, tbvent, dhc, nc, dhsetc, eta_est, mgar, eta, util}));

        const rt::real4 wbc = 1.4767f - rt::real4(m) * (0.2712f - 0.019792f * rt::real4(m));
        const bool old_model = QEM002.INFO4.view().substr(0, 4) == "OLD_";
        rt::real4 tb = t1;
        // tb advances in the loop header so that a skipped bin still moves it on.
        for (int k = nb; k >= 1; --k, tb += u) {
            const rt::real4 hk = hrs * AUDECM.BINHRS(k);
            if (hk < 0.1f) continue;
            // The wet bulb follows the dry bulb at a monthly slope (about 0.55 in July) but can
            // never exceed it.
            const rt::real4 twb = std::min(tb, PARM.WBTEMP(m) + wbc * (tb - tout));
            const rt::real4 ach = PARM.TOTACH(k);
            const rt::real4 uatk = std::max(0.1f, (ach - achm) * cv + ua + st.uahrv);
            const rt::real4 uav2k = std::max(0.1f, (ach + achv - achm) * cv + ua + st.uahrv);
            const rt::real4 tbc = tin - qi / uatk;
            const rt::real4 tbv = tin - qi / uav2k;
            rt::real4 load = uatk * util * (tb - tbc);
            // Ventilation alone carries the gains in this bin; the zero load is then dropped by
            // the 1 % test below.
            if (tbv > tb) load = 0.0f;
            const rt::real4 mx = 1.177f * ach * vol / 3600.0f;
            const rt::real4 wout =
                ((2501.0f - 2.381f * twb) * ws_fit(twb) - tb + twb) / (HVAPOR(tb) - 4.186f * twb);
            // Humidity the indoor air would settle at with no coil at work; only the older model
            // uses it, to tell whether the coil stays dry.
            const rt::real4 w0 = mx > 0.0f ? wout + (st.glat / st.hfg) / mx : wout;
            if (!(C.ACCAPF > 0.0f) || load / C.ACCAPF < 0.01f) continue;
            rt::real4 zero = 0, w = 0, lat = 0, cap = 0, run = 0, cop = 0;
            const rt::int32 bin = k, dsw = diag ? 1 : 0;
            if (old_model) {
                rt::real4 wc = 0, shr = C.ACSHRF, shr2 = 0;
                OLD_CONVENTIONAL_AC(bin, dsw, tin, zero, tb, wc, w, shr, shr2, load, st.glat, st.fanc, st.hpk, wout,
                                    st.hfg, mx, w0, lat, cap, run, cop);
            } else {
                CONVENTIONAL_AC(bin, dsw, tin, zero, tb, w, load, st.glat, st.fanc, st.hpk, wout, st.hfg, mx, lat, cap,
                                run, cop);
                // The model returns -234 for a unit without air flow or a bypass factor that
                // cannot be found. The month is abandoned before its results or annual sums are
                // touched.
                if (run < -233.0f) {
                    status = 234;
                    return;
                }
            }
            // A unit without a usable COP is charged what it removes.
            const rt::real4 per = cop > 0.0f ? cap / cop : cap;
            // The older model's energy leaves out the fan's power; in either case efan is reported
            // separately and not added to eac.
            const rt::real4 e = old_model ? hk * run * (per - C.ACFANW) : hk * run * per;
            eac += e;
            efan += C.ACFANW * run * hk;
            runf += run * AUDECM.BINHRS(k);
            PARM.OPMODE(k) = 2;
            // The unit removes at most its capacity: where the bin's load
            // outgrows it (the running fraction held at 1), the sensible
            // and latent cooling it delivers are the capacity's share of
            // each load.
            const rt::real4 demand = PART_LOAD_RATIO(load + lat, cap, -st.fanc, C.ACFANL);
            // With loads of 9000 and 3000 W against 10000 W of capacity, demand is 1.2 and the
            // unit delivers 7500 and 2500 W.
            const rt::real4 met = demand > 1.0f ? 1.0f / demand : 1.0f;
            sens += load * met * hk;
            lats += lat * met * hk;
            if (run > 0.0f) {
                rhh += 100.0f * w / ws_fit(tin) * hk;
                hrun += hk;
            }
        }
        PARM.BINVAR(16) = rt::real4(hrun);
        PARM.BINVAR(20) = rt::real4(runf);
        PARM.BINVAR(15) = rt::real4(efan / 1000.0);
        if (sens + lats >= 1.0) {
            C.ACSCL(m) = rt::real4(sens / 1000.0);
            C.ACLCL(m) = rt::real4(lats / 1000.0);
            C.ACACE(m) = rt::real4(eac / 1000.0);
            C.ACVE(m) = 0.0f;
            C.ACTEN(m) = rt::real4(eac / 1000.0);
            C.ACRH(m) = rt::real4(rhh / std::max(hrun, 0.1));
            // Months below the threshold add nothing here, so the annual figures match the monthly
            // entries written.
            st.eac += eac;
            st.sens += sens;
            st.lats += lats;
            st.rhh += rhh;
            st.hrun += hrun;
        }
    }

    // Outside the operating test, so the year is still written when the unit is off in December.
    if (m == 12) {
        if (st.sens + st.lats >= 1.0) {
            C.ACSCL(13) = rt::real4(st.sens / 1000.0);
            C.ACLCL(13) = rt::real4(st.lats / 1000.0);
            C.ACACE(13) = rt::real4(st.eac / 1000.0);
            C.ACTEN(13) = rt::real4(st.eac / 1000.0);
            C.ACVE(13) = 0.0f;
            // Mean weighted by bin hours: 100 hours at 50 % and 300 at 60 % give 57.5 %. The floor
            // avoids dividing by zero.
            C.ACRH(13) = rt::real4(st.rhh / std::max(st.hrun, 0.1));
        } else if (diag) {
            GETSTR(2004);
            WINMSG(reqstr());
        }
    }
}

}  // namespace qor
