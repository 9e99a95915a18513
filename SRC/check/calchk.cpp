// The air-tightness check: the volumes at every call, then the air-leakage
// inputs (air change at 50 Pa, leakage area, the envelope's flow law) and
// the inputs of the infiltration model; the attic and ventilation checks
// are dispatched from here.
#include "rt/std_common.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "calchk_internal.h"
#include "house_check_internal.h"
#include "qor/blocks.h"
#include "qor/check/house_check.h"
#include "qor/house.h"
#include "qor/services.h"
#include "qor/windows.h"

namespace qor {

namespace calchk {

namespace {

// A value that is not a number passes every "below" test.
bool below(rt::real4 v, rt::real4 limit) { return v < limit; }

// Entry: HSEVOL at least 10 m3 and the volume of the infiltration model,
// without a heated enclosed crawl space (or any crawl space on request).
void volumes() {
    // VCON brings the limit to the units of the stored volume: a factor of 1 gives 10, a factor of
    // 35.3 gives 353.
    const rt::real4 floor = 10.0f * JUSTIFYDLG.VCON;
    // The negated test also replaces a volume that is not a number.
    if (!(RAWDAT.HSEVOL >= floor)) RAWDAT.HSEVOL = floor;
    rt::real4 v = RAWDAT.HSEVOL;
    const bool heated_crawl = !RAWCHR.BSMINS(1).is_blank() && RAWCHR.CSBSMT(1) == "H" && !(RAWCHR.CSBSMT(2) == "O");
    if (RAWDAT.GENDES(127) == 1 || heated_crawl) {
        for (int i = 1; i <= 24; ++i) {
            const int type = BSMT96.IFNDATN(i, 1);
            if (type != 4 && type != 5) continue;
            const rt::real4 area = BSMT96.IFNDATN(i, 12) == 2 ? BSMT96.RFNDATN(i, 5)
                                                              : BSMT96.RFNDATN(i, 4) * BSMT96.RFNDATN(i, 18);
            v -= BSMT96.RFNDATN(i, 1) * area;
            // Only the first foundation of type 4 or 5 is taken off; later ones stay in the
            // volume.
            break;
        }
    }
    // The limit is applied again after the subtraction: 100 less a crawl space of 95 leaves 5,
    // which becomes 10 when VCON is 1. HSEVOL itself keeps the crawl space.
    CALDAT.VolHse = std::max(v, floor);
}

// Position 1..4 of the house's type letter among the tabled letters, 0 for
// any other letter (a blank letter is never tabled).
int type_index() {
    const char letter = RAWCHR.HSETYP()[0];
    if (letter == ' ') return 0;
    const std::size_t p = CTLCHR.ABCD.view().find(letter);
    return p == std::string_view::npos ? 0 : int(p) + 1;
}

// The exponent failure: logged, and for check 1 shown as alert 110.
void exponent_failure(const rt::int32& check, rt::int32& status, rt::int32& alert, rt::real4 a50, rt::real4 l) {
    using hsechk::trace;
    trace("(' FLOEXN, FLOCOF',2(1PG14.6))", {CALDAT.FLOEXN, CALDAT.FLOCOF});
    trace("  AIR50P,HSEVOL,VCON,LEAKAR,CM2IN2");
    trace("(5(1PG13.5))", {a50, CALDAT.VolHse, JUSTIFYDLG.VCON, l, JUSTIFYDLG.CM2IN2});
    if (hsechk::trace_on()) {
        const char c = RAWCHR.HSETYP()[0];
        const std::string letter(1, c == '\0' ? 'N' : c);
        WINMB(rt::fwrite("(' NatAir ERROR IN INPUTS --> HSETYP, GenDes(58), HSEVOL,  AIR50P, LEAKAR -==->',A1,"
                         "'<-==-HseTyp',I4,F8.1,2F9.2)",
                         {letter, RAWDAT.GENDES(58), RAWDAT.HSEVOL, RAWDAT.AIR50P, RAWDAT.LEAKAR}));
    }
    REPTCHC.ASTRING = hsechk::format_text(1160, {CALDAT.FLOCOF, CALDAT.FLOEXN});
    if (check == 1) hsechk::alert_with(110, REPTCHC.ASTRING.trimmed());
    trace("('Alert # ',I6)", {110});
    // The caller receives 1, not the alert number 110, and for check 10 this and the status are
    // the only signs, since no alert is shown.
    alert = 1;
    status = 0;
}

// Checks 1 and 10: false when the check failed (and returned).
bool air_leakage(const rt::int32& check, rt::int32& status, rt::int32& alert) {
    RAWDAT_t& d = RAWDAT;
    CALDAT_t& c = CALDAT;
    const JUSTIFYDLG_t& j = JUSTIFYDLG;
    rt::real4 a50 = d.AIR50P, l = d.LEAKAR;
    hsechk::trace("(' CALCHK Air50p, LeakAR',2(1PG14.6))", {a50, l});

    const bool four_pa = d.GENDES(58) == 2;
    // Both figures are the formula used further down at an exponent of 0.68: for 10 Pa, 12.699144
    // * 10^0.18 / (3.6 * 50^0.68) = 0.3734.
    rt::real4 coef = four_pa ? 0.316624f : 0.373398f;
    const rt::real4 x = four_pa ? 1.76376f : 1.1155f;
    const rt::real4 p_ref = four_pa ? 4.0f : 10.0f;
    const int p = type_index();
    if (d.GENDES(58) < 1 || d.GENDES(58) > 2) {
        if (p == 0) {
            d.GENDES(58) = 1;
        } else {
            WINMB(rt::fwrite("('debug-->RAWDAT.GenDes[58-1] is out of range (1 or 2) =',I4,'  HSETYP =',A1,I4)",
                             {d.GENDES(58), RAWCHR.HSETYP().view(), p}));
        }
    }

    if (below(l, 0.00001f)) {
        // Without a leakage area or a tabled house type, this setting rules out the estimate
        // below, so the check fails with alert 1075.
        if (d.GENDES(103) == 1 && p == 0) {
            alert = 1075;
            rt::int32 answer = 0;
            ALERT(1075, 10007, answer);
            hsechk::trace("('Alert # ',I6)", {1075});
            status = 0;
            return false;
        }
        if (DEVICE.IODFLT(23) == 2001 && QEM001.QEMOPT(152) == 1) {
            // CHECK_AS_OP stores its exponent in this same element. One outside 0.5 to 0.999 falls
            // back to 0.68, which gives the standard coefficient again.
            rt::real4 n = QEM001.QEMREL(243);
            if (n < 0.5f || n > 0.999f) n = 0.68f;
            coef = 12.699144f * std::pow(p_ref, n - 0.5f) / (3.6f * std::pow(50.0f, n));
        }
        l = coef * a50 * (d.HSEVOL / j.VCON) * j.CM2IN2;
        c.LEAKAC = l;
    } else {
        c.LEAKAC = l;
    }

    // A tabled house type overrides the entered values. Its leakage area is derived at 10 Pa
    // whatever the reference pressure, and the exponent test below is not reached.
    if (p >= 1) {
        c.FLOCOF = CONDAT.HSEVNT(1, p) * c.VolHse / j.VCON;
        c.FLOEXN = CONDAT.HSEVNT(2, p);
        d.AIR50P = CONDAT.ACR50P(p);
        d.LEAKAR = c.FLOCOF * 12699.1f * std::pow(10.0f, c.FLOEXN - 0.5f) * j.CM2IN2;
        c.LEAKAC = d.LEAKAR;
        hsechk::trace("(' CALCHK type',I3,5(1PG13.5))",
                                 {p, c.FLOEXN, c.FLOCOF, d.AIR50P, d.LEAKAR, c.VolHse});
        return true;
    }
    // The lower bounds on both values keep zero out of the logarithm and out of its divisor.
    a50 = std::max(a50, 0.01f);
    if (below(l, 0.01f)) l = 0.01f;
    // This inverts the estimate above. If l came from the coefficient 0.373398, the ratio is
    // 1.1155 / 0.373398 = 2.987, and ln 2.987 / ln 5 returns the exponent 0.68.
    c.FLOEXN = std::log(a50 * d.HSEVOL / j.VCON * x / (l / j.CM2IN2)) / std::log(50.0f / p_ref);
    // Needs the exponent from the line above, so the two cannot be swapped.
    c.FLOCOF = l / (j.CM2IN2 * 12699.1f * std::pow(p_ref, c.FLOEXN - 0.5f));
    if (c.FLOEXN > 1.0f || c.FLOEXN < 0.5f) {
        exponent_failure(check, status, alert, a50, l);
        return false;
    }
    hsechk::trace("(' CALCHK FLOEXN, FLOCOF',2(1PG14.6))", {c.FLOEXN, c.FLOCOF});
    if (d.LEAKAR < 0.1f) d.LEAKAR = l;
    return true;
}

// Foundation code of the default leakage distribution (1 to 4).
int leakage_foundation_code() {
    const auto basement_code = [](int i) { return BSMT96.RFNDATN(i, 2) * JUSTIFYDLG.M2FT < 1.0f ? 3 : 4; };
    int count = 0, only = 0;
    for (int i = 1; i <= 24; ++i)
        if (BSMT96.IFNDATN(i, 1) > 1) {
            ++count;
            // Holds the last foundation found, which is the right one only when the count is 1,
            // the sole case that reads it.
            only = i;
        }
    if (count == 0) return 2;
    if (count == 1) {
        const int t = BSMT96.IFNDATN(only, 1);
        return t == 2 ? basement_code(only) : t == 3 ? 2 : t == 7 ? 4 : 1;
    }
    rt::real4 largest = 0;
    int pick = 0;
    for (int i = 1; i <= 24; ++i) {
        const int t = BSMT96.IFNDATN(i, 1);
        if (t <= 1) continue;
        const rt::real4 area = t == 7 ? BSMT96.RFNDATN(i, 18) * BSMT96.RFNDATN(i, 28) : BSMT96.RFNDATN(i, 5);
        // The strict comparison keeps the first of equal areas and never picks a zero area. If
        // nothing is picked, the result is 2, the same as for no foundation.
        if (area > largest) {
            largest = area;
            pick = i;
        }
    }
    if (pick == 0) return 2;
    const int t = BSMT96.IFNDATN(pick, 1);
    return t == 2 ? basement_code(pick) : t == 3 ? 2 : t == 7 ? 3 : 1;
}

// Check 1, second half: heights, leakage distribution, model classes.
void infiltration_inputs() {
    RAWDAT_t& d = RAWDAT;
    const rt::real4 m2ft = JUSTIFYDLG.M2FT;
    const rt::real4 h = d.AIM2R(2) / m2ft;
    int s = d.GENDES(2);
    if (s < 1) s = 1;
    // A value above 5 becomes 2, not 5, so s stays within 1 to 5 for the height and the table
    // below.
    if (s > 5) s = 2;
    // A height under 0.2 m counts as not entered and is estimated from s: 1 gives 3.0 m, 3 gives
    // 5.5 m, then converted to the stored units.
    if (h < 0.2f) d.AIM2R(2) = (2.5f * rt::real4(s + 1) / 2.0f + 0.5f) * m2ft;
    d.AIM2R(3) = d.AIM2R(2) + 1.5f * m2ft;
    const rt::real4 sum = d.AIM2R(4) + d.AIM2R(5) + d.AIM2R(6);
    // Entered shares are scaled to add up to 1, so 0.2, 0.2 and 0.1 become 0.4, 0.4 and 0.2.
    // Shares that are nearly all zero give way to the defaults.
    if (!(sum < 0.05f) && d.GENDES(16) != 1) {
        for (int k = 4; k <= 6; ++k) d.AIM2R(k) /= sum;
    } else {
        // Recording the choice makes later runs work out the defaults again instead of taking
        // these shares for entered ones.
        d.GENDES(16) = 1;
        int t = d.GENDES(1);
        if (t < 1 || t == 7) t = 1;
        if (t > 2) {
            d.AIM2R(4) = 0.3f;
            d.AIM2R(5) = 0.5f;
            d.AIM2R(6) = 0.2f;
        } else {
            const int f = leakage_foundation_code();
            for (int k = 1; k <= 3; ++k) d.AIM2R(3 + k) = CONDAT.LEAKDIS(t, f, s, k);
            hsechk::trace("('Aim-2 LeakDis',2I4,3F8.3)", {f, s, d.AIM2R(4), d.AIM2R(5), d.AIM2R(6)});
        }
    }
    for (int k = 1; k <= 4; ++k)
        if (d.AIM2DES(k) < 1) d.AIM2DES(k) = 1;
    if (d.AIM2R(1) < 0.1f) d.AIM2R(1) = RAWCHR.IUNITS() == "M" ? 10.0f : 32.808f;
}

}  // namespace
}  // namespace calchk

void CALCHK(const rt::int32& check, rt::int32& status, rt::int32& alert) {
    using namespace calchk;
    // Here 1 means success, unlike ABVCHK, where success is 0. air_leakage sets it to 0 on
    // failure, and an unknown check number leaves it at 1.
    status = 1;
    // Runs before the dispatch because air_leakage reads both HSEVOL and VolHse.
    volumes();
    switch (check) {
        case 1:
            // The second half is skipped after a failure, so heights and leakage shares then stay
            // as they were.
            if (air_leakage(check, status, alert)) infiltration_inputs();
            break;
        case 10: air_leakage(check, status, alert); break;
        case 2: required_ventilation(); break;
        case 4: flows_and_standard(status, alert); break;
        case 5: heat_recovery_powers(status, alert); break;
        case 6: cold_weather(status, alert); break;
        case 7: ventilation_type(); break;
        case 8: attic(); break;
        default: break;
    }
}

void install_check_steps() {
    set_air_leakage_check(&CALCHK);
    set_after_house_load(&after_house_load_checks);
}

}  // namespace qor
