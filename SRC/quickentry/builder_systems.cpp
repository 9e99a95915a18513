// The systems of a full quick-entry build (house settings, weather, space
// heating, base loads, hot water, cooling, ventilation, fuel rates), the
// completion of a build and the closing steps run after every build.
#include "rt/std_common.h"

#include <algorithm>
#include <cmath>

#include "builder_internal.h"
#include "qor/econ.h"
#include "qor/house.h"
#include "qor/services.h"
#include "qor/weather.h"
#include "qor/windows.h"

namespace qor::qembuild {
namespace {

// An index into a constant table, clamped to lo..hi with a log line.
int clamp_index(int v, int lo, int hi, std::string_view what) {
    if (v >= lo && v <= hi) return v;
    WINMSG(" BuildQ " + std::string(what) + " index out of range =" + rt::fwrite("(I6)", {v}));
    // The nearest end is used and the build goes on: 0 with limits 1 to 16 gives 1.
    return std::clamp(v, lo, hi);
}

// Sets the house-wide options and has to run before the other steps: it puts G(62) at 1, which
// heating() changes to 2 for radiant panels, and brings O(38) into 1 to 4 before cooling() reads
// it.
void settings() {
    auto& O = QEM001.QEMOPT;
    auto& R = QEM001.QEMREL;
    auto& G = RAWDAT.GENDES;
    RAWCHR.HSEID0(3) = placeholder::kDhwMan;
    RAWCHR.HSEID0(4) = placeholder::kDhwMod;
    RAWCHR.Company = "VELMORA Vorpex gen3 -" + std::string(REPTCHC.RPTDATE.view());
    G(5) = rt::int16(O(108) >= 1 ? O(108) : 1);
    if (O(2) >= 1) G(7) = rt::int16(O(2));
    G(6) = 1, G(62) = 1, G(63) = 1, G(84) = 0;
    // A nonzero O(165) takes precedence over O(62). The entry is split into a mode and a sub-mode:
    // 4 becomes mode 2 with sub 1, 5 becomes mode 3 with sub 2, and a blank also ends as 3 with
    // sub 2.
    rt::int32 a = O(165) != 0 ? O(165) : O(62), sub = 2;
    if (a < 1) a = 3;  // the default application mode of a quick-entry house
    if (a == 4) a = 2, sub = 1;
    else if (a == 5) a = 3;
    G(87) = rt::int16(a), O(62) = a, O(162) = sub, G(166) = rt::int16(sub);
    G(18) = O(29) == 1 ? 1 : 2;
    if (O(38) < 1 || O(38) > 3) O(38) = 4;
    G(19) = (O(30) == 1 && O(38) != 4) ? 1 : 2;
    G(22) = O(31) == 1 ? 1 : 2;
    RAWDAT.TMAIN = R(7);
    RAWDAT.TBSMNT = R(8);
    // Clamped because it is a table index. The tests on O(17) below use the raw answer, and
    // whatever it is they give a G(4) of 1, 2 or 3 as index into C8AR.
    const int k = std::clamp(O(17), 1, 11);
    G(3) = rt::int16(CONDAT.PWALLC(k));
    G(1) = O(4) == 1 ? 1 : O(4) == 4 ? 8 : 6;
    G(69) = rt::int16(O(9));
    G(4) = O(17) < 6 ? 1 : O(17) == 6 ? 2 : 3;
    CALDAT.C8VAL = CONDAT.C8AR(G(4));
}

// False means a station number outside 1 to NSTATN or an error from LODWTH. Both are shown in a
// box, and build_systems() then leaves out the remaining steps.
bool weather() {
    auto& O = QEM001.QEMOPT;
    RAWDAT.WTHRF = rt::int16(O(36));
    RAWDAT.WTHREG = rt::int16(O(1));
    if (RAWDAT.WTHRF < 1 || RAWDAT.WTHRF > DIRWTH.NSTATN) {
        WINMB(" WTHRF out of Range =" + rt::fwrite("(I5)", {int(RAWDAT.WTHRF)}));
        return false;
    }
    rt::int32 err = 0;
    LODWTH(1, err);
    if (err != 0) {
        WINMB(" LODWTH error " + rt::fwrite("(I5)", {int(RAWDAT.WTHRF)}));
        return false;
    }
    return true;
}

// Turns fuel O(10) and system O(11) into the core's equipment numbers. f and s start as the
// answers and change on the way: a heat pump becomes its backup fuel and system, and paired
// systems are folded into one. Later blocks work on the changed values, so their order cannot be
// altered freely. m is the unit of the efficiency; 2 sends the figure through SPCE03.
void heating() {
    auto& b = builder();
    auto& O = QEM001.QEMOPT;
    auto& R = QEM001.QEMREL;
    auto& G = RAWDAT.GENDES;
    auto& HP = HEATPM;
    auto r = [&](int k) -> rt::real4& { return HP.HTGREL()(k); };
    // Capacity.
    rt::int32 opt = O(49);
    // Option 1 is an entered capacity, R(69) in metric or R(70) converted. Below 0.1 it counts as
    // not entered, and the option falls back to 2.
    if (opt == 1) {
        const float c = b.metric ? R(69) : R(70) * CONDAT.CVRT(1, 11);
        RAWDAT.SHCAP = c;
        RAWDAT.GENDAT(55) = c;
        if (c < 0.1f) opt = 2;
    } else {
        opt = 2;
    }
    O(49) = opt;
    G(71) = rt::int16(opt);
    G(104) = 2;

    G(111) = 1;
    rt::int32 f = O(10), s = O(11);
    float r3 = R(11);
    bool heat_pump = false;
    RAWCHR.HTPUMP() = "N";
    if (O(44) != 2) O(44) = 1;
    rt::int32 m = O(44);
    G(157) = rt::int16(O(156));
    G(158) = rt::int16(O(157));
    if (f < 1 || f > 5) {
        f = 1, s = 1, m = 1;
        O(11) = 1;
    }
    rt::int32 canus = 1;
    auto cop_conversion = [&](float& v) {
        CANUS(canus);
        rt::FArray<rt::int32, 16> iv{};
        rt::FArray<rt::real4, 16> rv{};
        iv(1) = 1, iv(2) = canus;
        rv(1) = v;
        SPCE03(4, iv, rv);
        v = rv(1);
    };
    if (f == 1 && (s == 5 || s == 6 || s == 7)) {
        RAWCHR.HTPUMP() = "Y";
        const bool water = s == 7;
        RAWCHR.HSEID0(11) = water ? placeholder::kWhpMan : placeholder::kHpMan;
        RAWCHR.HSEID0(12) = water ? placeholder::kWhpMod : placeholder::kHpMod;
        HP.HPMODEL = 1, HP.HPSOURCE = water ? 1 : 0, HP.HPCUTTYPE = water ? 3 : 1;
        r(2) = 7.5f;
        // A missing COP becomes 3 for the water heat pump and 2 for the air ones, and is written
        // back to the answer.
        if (r3 < 0.1f) {
            r3 = water ? 3.0f : 2.0f;
            R(11) = r3;
            O(44) = 1;
            if (!water) m = 1;
        }
        r(4) = 0;
        HP.FANMODE = 1;
        // Depends on r(2) set above: 7.5 x 46.7 = 350.25, which rounds to 350.
        r(9) = std::round(r(2) * 46.7f);
        r(1) = water ? 0.0f : 60.0f;
        G(92) = rt::int16(m);
        RAWDAT.GENDAT(80) = r3;
        // GENDAT(80) has kept the figure as entered; r(3) gets the converted one.
        if (m == 2) cop_conversion(r3);
        r(3) = r3;
        // From here f and s describe the backup: fuel 2 with system 3 for system 6, fuel 1 with
        // system 1 for the other two.
        if (water) {
            RAWDAT.GENDAT(15) = 10.0f;
            G(59) = 1;
            f = 1, s = 1;
            G(167) = 1;
            RAWDAT.GENDAT(67) = 100.0f;
        } else if (s == 5) {
            f = 1, s = 1;
        } else {
            f = 2, s = 3;
        }
        heat_pump = true;
        m = 1;
    } else if (f == 1 && (s == 3 || s == 4)) {
        G(62) = 2;
        for (int j = 1; j <= 6; ++j) RAWDAT.RADREL(1, 1, j) = CONDAT.RADTMP(j);
        // System 3 sets one slot, chosen by the foundation: 5 for a basement or walkout, 4 for a
        // slab, 3 for a crawl space. System 4 sets slot 1, slot 2 or both, depending on R(57) and
        // R(58).
        if (s == 3) {
            if (O(7) < 7) RAWDAT.RADREL(1, 2, 5) = 90.0f;
            else if (O(7) == 10) RAWDAT.RADREL(1, 2, 4) = 90.0f;
            else RAWDAT.RADREL(1, 2, 3) = 90.0f;
        } else {
            if (R(57) > 0.01f) RAWDAT.RADREL(1, 2, 1) = 90.0f;
            if (R(58) > 0.01f) RAWDAT.RADREL(1, 2, 2) = 90.0f;
        }
        // Both are electric radiant panels (equipment 4): electric equipment
        // 3 is the boiler, which the house would otherwise be reported as.
        // The two heat the same (all electric equipment is 100 % efficient
        // and these have no fan).
        s = 4;
    }
    // The answer is read again because f may have been replaced above.
    const rt::int32 entered_f = O(10);
    if (!heat_pump && entered_f >= 2 && entered_f <= 4) {
        // For fuels 2 to 4 systems come in pairs that share one equipment number: 3 and 4 give 2,
        // 11 and 12 give 6. The even one also sets G(111) to 2, so parity must be tested before
        // the halving.
        if (s % 2 == 0) G(111) = 2;
        s = (std::max(s, 1) + 1) / 2;
    }
    RAWCHR.FUELCI() = CTLCHR.EGOPW.view().substr(std::size_t(f - 1), 1);
    RAWDAT.SPDWSQ(1) = rt::int16(f);
    HP.HPBACKUP = rt::int16(f);
    // A system number the fuel does not have is replaced by the fuel's default.
    if (s < 1 || s > CONDAT.NUMSYS(f)) s = CONDAT.DFLTHS(f);
    RAWDAT.RDI2 = rt::int16(s);
    RAWCHR.HSEID0(7) = placeholder::kSphMan;
    RAWCHR.HSEID0(8) = QEM005.HEATINGSYSTEMMODEL;
    // This system, entered as 11 or 12, is a heat pump with fixed data of its own and returns
    // before the seasonal efficiency. It therefore sets the fan switch itself. A COP outside 1 to
    // 3.5 becomes 1.95.
    if (!heat_pump && (f == 2 || f == 4) && s == 6) {
        if (r3 < 1 || r3 > 3.5f) {
            r3 = 1.95f;
            R(11) = 1.95f;
            O(44) = 1;
        }
        r(3) = r3;
        r(6) = 0.931f, r(7) = 4.6f, r(8) = 345.0f, r(9) = 345.0f, r(2) = 7.4f, r(4) = 3.0f, r(5) = 14.6f;
        r(1) = 60.0f, r(10) = 0;
        HP.FANMODE = 1;
        RAWDAT.AIM2R(7) = CONDAT.GPDFLT(6);
        RAWCHR.HTPUMP() = "Y";
        RAWCHR.HSEID0(11) = placeholder::kGhpMan;
        RAWCHR.HSEID0(12) = placeholder::kGhpMod;
        HP.HPMODEL = 2, HP.HPSOURCE = 0, HP.HPCUTTYPE = 2;
        b.heating_i5 = 1;
        return;
    }
    const int ss = clamp_index(s, 1, 16, "seasonal efficiency");
    const float e0 = float(CONDAT.ISEASONALEFF(f, ss));
    // For a heat pump R(11) holds the COP, so 0 is used to force the table value. For other
    // systems a figure outside 1 to 100 gives way to the table's, which is written back; the unit
    // returns to 1 because a table value needs no conversion.
    float v = heat_pump ? 0.0f : R(11);
    if (v < 1 || v > 100) {
        v = e0;
        if (!heat_pump) R(11) = v;
        m = 1;
    } else if (m == 2 && f >= 2 && f <= 4) {
        rt::FArray<rt::int32, 16> iv{};
        rt::FArray<rt::real4, 16> rv{};
        iv(1) = f, iv(2) = s, iv(3) = G(111), iv(4) = 1;
        rv(1) = v;
        SPCE03(3, iv, rv);
        v = rv(1);
    }
    G(85) = rt::int16(m);
    if (!heat_pump) r(3) = R(11);
    // A rating build, and a heat pump in any build, stores the worked-out v; otherwise the figure
    // goes in as R(11) holds it, unconverted.
    RAWDAT.GENDAT(67) = !b.not_rating ? v : (RAWCHR.HTPUMP() == "Y" ? v : R(11));
    r(10) = ((f == 2 || f == 4) && s == 1) ? 25.3f : 0.0f;
    float flue = 0;
    // Fuels 2 and 4 look the flue up by system, with none from system 4 on. Fuels 3 and 5 use rows
    // 1 and 2 of the other table, which is what (f - 1) / 2 yields; electricity keeps 0.
    if (f == 2 || f == 4) flue = s >= 4 ? 0.0f : CONDAT.GPDFLT(s);
    else if (f == 3 || f == 5) flue = CONDAT.SH_FLUEDIAMETER((f - 1) / 2, ss);
    RAWDAT.AIM2R(7) = flue;
    r(8) = 0;
    rt::int32 i5 = 1;
    // No fan runs with electricity unless it is system 2 or a heat pump, nor with fuel 5 unless it
    // is system 3. cooling() reads the switch from the builder, so it has to run later.
    if ((f == 1 && RAWCHR.HTPUMP() == "N" && s != 2) || (f == 5 && s != 3)) i5 = 0;
    HP.FANMODE = rt::int16(i5);
    b.heating_i5 = i5;
}

// Splits the base load R(3) into the part L and three shares of the rest, then moves parts of it
// to another fuel when O(46) or O(47) is 1. T is kept in step with each move and stored at the end
// as the electric total.
void base_loads() {
    auto& O = QEM001.QEMOPT;
    auto& R = QEM001.QEMREL;
    auto& G = RAWDAT.GENDES;
    const rt::int32 n = O(24);
    G(32) = rt::int16(n);
    const float N = float(n);
    float F;
    if (O(25) != 1) {
        const float E = R(3);
        // F stands in for the number of occupants when the load was entered: 19.5 gives (8.5 /
        // 8.5) cubed + 1 = 2, and 11 or less gives 0. With the default load it is the occupant
        // count itself.
        F = E > 11 ? std::pow((E - 11) / 8.5f, 3.0f) + 1 : 0.0f;
    } else {
        R(3) = ARCBAS(n, 2, 2);
        F = N;
    }
    // Up to two occupants all go into the first group. Of 3 to 5 two do, of 6 or 7 three, and from
    // 8 on 40 % rounded down, so 10 split into 4 and 6.
    const int a = n < 3 ? n : n < 6 ? 2 : n < 8 ? 3 : int(0.4f * N);
    RAWDAT.NUMOCC(1) = rt::int16(a);
    RAWDAT.NUMOCC(2) = rt::int16(n - a);
    RAWDAT.RDR12 = 0.016f * RAWDAT.NUMOCC(1) * RAWDAT.OCCFRC(1) + 0.008f * RAWDAT.NUMOCC(2) * RAWDAT.OCCFRC(2);
    float T = R(3);
    const float W = 0.03279f * (5 * (0.7442f * N + 1.6892f) + 7 * (1.5837f * N + 0.9801f));
    float L = W + 1.556f;
    // The rest is shared as 3 : 14 : 3, which makes 20 parts. Four occupants give W of about 2.44
    // and L of 4.0, so a load of 24 has g = 1 and shares of 3, 14 and 3.
    float g = 0.05f * (T - L);
    // A load below L leaves nothing to share, so L is dropped and the whole load is spread.
    if (g < 0) L = 0, g = 0.05f * T;
    RAWDAT.GENDAT(12) = 3 * g;
    RAWDAT.GENDAT(13) = 14 * g;
    RAWDAT.GENDAT(14) = RAWDAT.GENDAT(12);
    RAWDAT.IFOSEQP(1, 1) = 1;
    RAWDAT.IFOSEQP(1, 2) = 1;
    const rt::int16 p = O(55) == 2 ? 4 : 2;
    if (O(46) == 1) {
        float D = 0.4838f * F;
        // D is moved only if the middle share can supply it; otherwise it becomes 0, which keeps
        // GENDAT(13) from going negative.
        if (14 * g < D) D = 0;
        RAWDAT.GENDAT(13) = 14 * g - D;
        T -= D;
        // A default load follows the change, while a figure the user entered in R(3) stays as it
        // was.
        if (O(25) == 1) R(3) = T;
        RAWDAT.IFOSEQP(1, 1) = p;
        RAWDAT.IFOSEQP(2, 1) = 1;
        RAWDAT.RFOSEQP(1, 1) = 3.6f * D;
    }
    if (O(47) == 1) {
        // 7.5 % of W stays in L and the other 92.5 % goes to RFOSEQP, so nothing of W is lost. An
        // L already dropped to 0 stays 0.
        if (L > 0) L = 0.075f * W + 1.556f;
        RAWDAT.IFOSEQP(1, 2) = p;
        RAWDAT.IFOSEQP(2, 2) = 7;
        RAWDAT.RFOSEQP(1, 2) = 3.6f * 0.925f * W;
        // Summed afresh from the shares, so a D taken out of GENDAT(13) above is accounted for.
        T = 2 * RAWDAT.GENDAT(12) + RAWDAT.GENDAT(13) + L;
        if (O(25) == 1) R(3) = T;
    }
    RAWDAT.BASTOT = T;
    RAWDAT.EXTELC = L;
    G(43) = 1, G(27) = 1;
    HRVDAT.EXHFLO(1, 1) = 1.2f;
    G(17) = 1;
    G(113) = O(78) == 1 ? 1 : 2;
    G(114) = 2;
    RAWDAT.HOTWAT = 85 + 35 * N;
    RAWDAT.DHWDAT(1) = N;
}

void hot_water_system() {
    auto& O = QEM001.QEMOPT;
    auto& R = QEM001.QEMREL;
    const rt::int32 t = O(12), k = O(13);
    int c = 0;
    // System 1 ("Not applicable") and the fuel "none" (7), whatever its
    // system, are a house without a water heater: a system of no fuel of
    // the five would stop the calculation.
    if (k <= 1 || t == 7) {
        RAWDAT.NDHWTYP(3) = 7;
        RAWDAT.NDHWTYP(1) = 1;
    } else {
        RAWDAT.NDHWTYP(3) = rt::int16(t);
        RAWDAT.NDHWTYP(1) = rt::int16(k);
        const HotWater hw = hot_water(t, k);
        rt::int32 opt;
        // An entered efficiency above 0.1 is kept and marked with option 2; otherwise the table's
        // figure is used and written back.
        if (R(12) > 0.1f) {
            opt = 2;
        } else {
            opt = 1;
            R(12) = hw.efficiency;
        }
        RAWDAT.GENDES(56) = rt::int16(opt);
        RAWDAT.DHWDAT(11) = R(12);
        RAWDAT.DHWDAT(9) = hw.volume;
        RAWDAT.NDHWTYP(5) = rt::int16(hw.tank);
        RAWDAT.GENDAT(8) = 0;
        float x = 0, y = 0;
        // Odd fuels have no x, and their y depends on the fuel alone. Even ones look both up by
        // system, where k - 1 is used because system 1 is "Not applicable".
        if (t % 2 == 1) {
            if (t == 3) y = CONDAT.DHWFD(11);
            else if (t == 5) y = CONDAT.DHWFD(12);
        } else {
            const int m = clamp_index(k - 1, 1, 10, "hot-water pilot");
            if (CONDAT.H2ODAT(1, m) >= 1) x = 17.7f;
            if (CONDAT.H2ODAT(2, m) >= 1) y = CONDAT.DHWFD(m);
        }
        RAWDAT.DHWDAT(5) = x;
        RAWDAT.DHWDAT(7) = y;
        RAWDAT.NDHWTYP(7) = O(7) < 7 ? 2 : 1;
        c = 1;
    }
    RAWDAT.SPDWSQ(2) = rt::int16(c);
    RAWDAT.SPDWSQ(3) = 0;
    RAWDAT.SPDWSQ(4) = 0;
    // At most one water heater is built, so the second one's slots get the same 7 and 1 that mean
    // none above.
    if (c < 2) {
        RAWDAT.NDHWTYP(4) = 7;
        RAWDAT.NDHWTYP(2) = 1;
    }
}

void cooling() {
    auto& O = QEM001.QEMOPT;
    auto& R = QEM001.QEMREL;
    auto& G = RAWDAT.GENDES;
    auto& CC = COOLCM;
    auto c = [&](int k) -> rt::real4& { return CC.CLGREL()(k); };
    const rt::int32 a = O(38);
    // Without cooling the type becomes 4 and the switch 'N', and the remaining data is left
    // untouched.
    if (a < 1 || a > 3) {
        CC.ACTYPE = 4;
        RAWCHR.AIRCON() = "N";
        return;
    }
    CC.ACTYPE = rt::int16(a);
    RAWCHR.HSEID0(13) = placeholder::kAcMan;
    RAWCHR.HSEID0(14) = placeholder::kAcMod;
    CC.CCI2 = 3;
    if (O(45) != 2) O(45) = 1;
    float s = R(19);
    // An efficiency outside 1 to 75 becomes 3.0 with its unit put back to 1, so that the default
    // skips the conversion below.
    if (s < 1 || s > 75) {
        s = 3.0f;
        R(19) = 3.0f;
        O(45) = 1;
    }
    if (O(45) == 2) {
        rt::FArray<rt::int32, 16> iv{};
        rt::FArray<rt::real4, 16> rv{};
        iv(1) = 1;
        rv(1) = s;
        SPCE03(5, iv, rv);
        s = rv(1);
    }
    c(4) = s;
    c(3) = 0.76f;
    c(12) = 60.0f;
    c(10) = 0;
    CC.CCI4 = 3;
    CC.ACFANL = 1;
    G(12) = 7, G(10) = 1, G(11) = 12;
    CC.ACFANX = -1;
    c(19) = 0;
    // Follows the fan switch that heating() left in the builder.
    CC.CCI1 = builder().heating_i5 >= 1 ? 1 : 2;
    RAWCHR.AIRCON() = "Y";
    c(1) = R(10) > 0.1f ? R(10) : 25.0f;
    G(93) = rt::int16(O(45));
    // The efficiency as entered, while c(4) holds the converted one.
    RAWDAT.GENDAT(81) = R(19);
    G(105) = 2;
}

// f1 and f2 are the two flows, stored at the end for every type. Types 2 and 5 have test
// efficiencies and equal flows, type 3 takes its flows separately, and type 4 keeps w at 1 and
// puts f2 into bv(17).
void ventilation() {
    auto& O = QEM001.QEMOPT;
    auto& R = QEM001.QEMREL;
    auto& G = RAWDAT.GENDES;
    auto& H = HRVDAT;
    auto bv = [&](int k) -> rt::real4& { return H.HRVRL()(k); };
    const rt::int32 v = O(14);
    int w = 1;
    RAWDAT.GENDAT(63) = 0;
    bv(17) = 0;
    float f1 = 0, f2 = 0;
    if (v <= 1) {
        G(42) = 7;
        G(91) = 1;
        bv(17) = 0, bv(18) = 0;
    } else {
        f1 = R(102);
        f2 = R(103);
        if (v == 3) {
            w = 3;
            // The default of 50 applies when both flows are blank; a single blank flow is left
            // alone.
            if (f1 < 1 && f2 < 1) f1 = f2 = R(102) = R(103) = 50;
        } else if (v == 2 || v == 5) {
            if (R(17) < 1) R(17) = 55;
            // Ten below the first figure but at least 10: 55 gives 45, and 15 gives 10.
            if (R(18) < 1) R(18) = std::max(R(17) - 10, 10.0f);
            H.HRVTST(1, 1) = 0;       // a1
            H.HRVTST(1, 2) = -25.0f;  // a3
            H.HRVTST(2, 1) = R(17);   // a2
            H.HRVTST(2, 2) = R(18);   // a4
            w = 2;
            if (f1 < 0.05f) {
                f1 = 50;
                GETSTR(1099);
                WINMB(reqstr());
            }
            f2 = f1;
            if (v == 5) {
                // Type 5 treats the excess of R(103) over f1 as a flow of its own: 80 against 50
                // gives 30 in bv(17) and 60 in bv(18).
                const float x = std::max(R(103) - f1, 0.0f);
                bv(17) = x;
                bv(18) = std::max(2 * x, 10.0f);
            }
        }
        if (w >= 2) {
            bv(1) = 125.0f, bv(2) = 125.0f;
            RAWCHR.SWCH04() = "Y";
            rt::FText<64> name;
            rt::int32 item = v;
            GETTGL(566, item, name);
            RAWCHR.HSEID0(9) = name.view().substr(0, 30);
            RAWCHR.HSEID0(10) = "VR HRV mod";
            if (O(101) == 1) {
                G(42) = 3;
                RAWDAT.GENDAT(44) = R(108);
                RAWDAT.GENDAT(45) = R(110);
            } else {
                G(42) = 1;
            }
        } else {
            bv(1) = 0, bv(2) = 0;
            RAWCHR.SWCH04() = "N";
        }
        // For type 5 f2 equals f1 by now. G(43) may become 3 here, replacing the 1 set by
        // base_loads(), which therefore has to run earlier.
        if (v >= 4 && f2 > 0.1f) {
            if (O(102) == 1) {
                G(43) = 3;
                RAWDAT.GENDAT(46) = R(109);
                RAWDAT.GENDAT(47) = R(115);
            } else {
                G(43) = 1;
            }
            if (v == 4) bv(17) = f2, bv(18) = std::max(2 * f2, 10.0f);
            G(91) = 2;
        }
    }
    RAWDAT.VNTTYP = rt::int16(w);
    bv(3) = f1;
    bv(4) = f2;
    RAWDAT.DHWDAT(2) = 55.0f;
    RAWDAT.AIM2R(1) = 10.0f;
    if (builder().basement) {
        RAWDAT.NDHWTYP(7) = 2, RAWDAT.NDHWTYP(8) = 2;
        H.INTDD(1, 1) = 1, H.INTDD(2, 1) = 1;
        RAWDAT.SplitGn = 0.16525f;
    } else {
        RAWDAT.NDHWTYP(7) = 1, RAWDAT.NDHWTYP(8) = 1;
        H.INTDD(1, 1) = 4, H.INTDD(2, 1) = 4;
    }
}

}  // namespace

float default_heating_efficiency(rt::int32 f, rt::int32 s) {
    if (f == 1) return s == 5 || s == 6 ? 2.0f : s == 7 ? 3.0f : 100.0f;
    const int ff = clamp_index(f, 1, 8, "heating fuel");
    const int ss = clamp_index(s, 1, 16, "heating system");
    return float(CONDAT.ISEASONALEFF(ff, ss));
}

HotWater hot_water(rt::int32 t, rt::int32 k) {
    HotWater h;
    if (t > 4) {
        h.tank = 7;
        h.volume = 0;
        h.efficiency = CONDAT.DHWEFF(clamp_index(t, 1, 6, "hot-water fuel"));
        return h;
    }
    const int tt = clamp_index(t, 1, 4, "hot-water fuel");
    h.tank = tt == 1 ? 4 : 3;
    h.volume = tt == 1 ? 189.3f : 151.4f;
    // Fuels 2 and 4 share one run of entries. DHWTOS serves twice: its first entries give the
    // start of a fuel's run, and the run holds tank kinds. With a start of 4, system 2 reads entry
    // 5; a kind of 7 there means no volume.
    const int b = (tt == 2 || tt == 4) ? CONDAT.DHWTOS(2) : CONDAT.DHWTOS(tt);
    if (CONDAT.DHWTOS(clamp_index(b + k - 1, 1, 20, "hot-water tank")) == 7) h.volume = 0;
    // Three less than the tank index, so the same case reads column 2. The volume must be settled
    // by now, as it lowers the efficiency in the next line.
    const int p = clamp_index(b + k - 4, 1, 17, "hot-water efficiency");
    h.efficiency = CONDAT.DHWEFQ(1, p) * (1 - h.volume * CONDAT.DHWEFQ(2, p));
    return h;
}

float rounded_hot_water_efficiency(rt::int32 t, rt::int32 k) {
    const float e = hot_water(t, k).efficiency;
    // The cast cuts off the fraction, so the half added first makes it round: 0.554 gives 55.9,
    // then 55, then 0.55.
    return float(int(100 * e + 0.5f)) * 0.01f;
}

// 86.47 gives 865.2, cut to 865, hence 86.5. The cast cuts towards zero, so this rounds to the
// nearest for values from zero up.
float one_decimal(float v) { return 0.1f * float(int(10 * v + 0.5f)); }

// Runs settings() ahead of everything it prepares, heating() before cooling() for the fan switch,
// and base_loads() before ventilation() for G(43). When the weather fails, the settings have
// already been applied.
bool build_systems() {
    settings();
    if (!weather()) return false;
    heating();
    base_loads();
    hot_water_system();
    cooling();
    ventilation();
    SETFUELRATE();
    return true;
}

// Gathers the summary slots 21 to 59 in the builder's Q, logs them in mode 1, converts the house
// to its unit and copies Q back over the answers. It reads areas and perimeters left by the
// earlier steps, so it belongs after them.
void complete(const rt::int32& mode) {
    auto& b = builder();
    auto& O = QEM001.QEMOPT;
    auto& R = QEM001.QEMREL;
    auto& G = RAWDAT.GENDES;
    G(139) = rt::int16(O(153));
    RAWDAT.GENDAT(126) = R(244);
    G(151) = rt::int16(O(154) >= 1 && O(154) <= 3 ? O(154) : 3);
    G(152) = O(155) == 1 ? 1 : 2;
    G(165) = rt::int16(O(161));
    G(168) = O(163) == 1 ? 1 : 2;
    if (O(160) != 1) O(160) = 2;
    G(162) = rt::int16(O(160));
    auto& Q = b.RQEMREL;
    Q(21) = b.footprint;
    Q(22) = b.heated_area;
    RAWDAT.GENDAT(116) = b.heated_area + CALDAT.ELAREA(4, 1);
    Q(23) = CALDAT.AREA(1);
    Q(24) = CALDAT.AREA(2);
    Q(25) = R(4);
    Q(33) = Q(29) + Q(30) + Q(31) + Q(32);
    Q(35) = RAWDAT.GENDAT(1);
    Q(41) = CALDAT.ELAREA(2, 1), Q(42) = CALDAT.ELAREA(2, 3), Q(43) = CALDAT.ELAREA(2, 5);
    // Storey walls sit at positions 1, 3 and 5, so storey j is at 2j - 1, as in the areas above.
    for (int j = 1; j <= b.storeys; ++j) Q(53 + j) = RAWDAT.WCFREL(2, 2, 2 * j - 1);
    Q(59) = CALDAT.ELAREA(4, 1);
    if (mode == 1) {
        std::string s = "Geometry Check - Summary data";
        for (int i = 21; i <= 33; ++i) s += rt::fwrite("(F9.2)", {Q(i)});
        WINMSG(s);
        std::string d = "Geometry Check - Detailed data";
        for (int i = 34; i <= 59; ++i) d += rt::fwrite("(F9.2)", {Q(i)});
        WINMSG(d);
    }
    // Windows of group o are counted in NTRIES(17 + o), entries 18 to 25; a group without windows
    // is passed over.
    for (int o = 1; o <= 8; ++o)
        for (int n = 1; n <= RAWDAT.NTRIES(17 + o); ++n)
            RAWDAT.WINDOW(o, 1, n) = RAWCHR.CMPLOC(o, n).view()[0] == 'C' ? 183.1f : 181.1f;
    R(65) = CALDAT.ELAREA(1, 1);
    R(66) = CALDAT.ELAREA(1, 2);
    R(67) = CALDAT.ELAREA(2, 1);
    R(68) = CALDAT.ELAREA(10, 1);
    const char u = O(6) == 2 ? 'I' : O(6) == 3 ? 'U' : 'M';
    RAWCHR.IUNITS() = std::string(1, u);
    if (u != 'M') {
        // An area of 1000 square feet becomes about 92.9 square metres. The summary in Q is not
        // scaled.
        RAWDAT.GENDAT(116) *= 0.3048f * 0.3048f;
        CVUNIT("M", std::string(1, u));
        METSET(0, u);
    }
    // Overwrites the slots that BUILDFND compares with its own sizes, so R(45) to R(47), R(51) to
    // R(53) and R(59) hold this build's results from here on.
    for (int i = 21; i <= 59; ++i) R(i) = Q(i);
    G(26) = 0;
}

void closing() {
    rt::int32 st = 0;
    if (QEM001.QEMOPT(6) > 1) QEMCHK(8, st);
    // Comes last, so it also rounds whatever the check above leaves. These are the slots for which
    // BUILDFND allows a difference of 0.05.
    for (int k = 45; k <= 59; ++k) QEM001.QEMREL(k) = one_decimal(QEM001.QEMREL(k));
}

}  // namespace qor::qembuild
