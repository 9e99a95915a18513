// The system steps of the house check: ventilation and ducts, floors above
// the foundations, house volume, supplementary heating, hot water, space
// heating, heat pump and cooling, rooms, and the closing checks.
#include "rt/std_common.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "house_check_internal.h"
#include "qor/blocks.h"
#include "qor/check/house_check.h"
#include "qor/services.h"
#include "qor/weather.h"
#include "qor/aim2.h"
#include "qor/windows.h"

namespace qor::hsechk {

// ------------------------------------------------------------ ventilation

namespace {

// Duct d of a heat-recovery ventilator: its location must exist in the
// house; its inputs get their defaults.
void check_duct(Run& r, int d) {
    HRVDAT_t& h = HRVDAT;
    const int loc = h.INTDD(d, 1);
    // Location 1 needs a heated basement, 2 a filled BSMINS(1) and 3 an attic. r.attic comes from
    // ceiling_sums_and_envelope, so that step has to run before this one.
    const bool missing = (loc == 1 && CALDAT.HtdBsm == 0) || (loc == 2 && RAWCHR.BSMINS(1).is_blank()) ||
                         (loc == 3 && r.attic == 0);
    if (missing) {
        rt::int32 item = loc;
        const std::string label = list_item(190, item);
        // Text 1470 belongs to duct 1 and 1471 to duct 2.
        alert_with(196, format_text(1469 + d, {label}));
        // A misplaced duct does not stop the step: the defaults below are still filled in and
        // ventilation_setup still returns true. The caller learns of it only from r.status.
        r.status = 5;
    }
    h.INTDD(d, 2) = std::max<rt::int16>(h.INTDD(d, 2), 1);
    if (h.INTDD(d, 3) < 1) h.INTDD(d, 3) = 2;
    if (h.REALDD(d, 1) < 0.01f) h.REALDD(d, 1) = 3.0f;
    if (h.REALDD(d, 2) < 50.0f) h.REALDD(d, 2) = 152.4f;
    if (h.REALDD(d, 3) < 0.1f) h.REALDD(d, 3) = 0.7f;
}

}  // namespace

// Returns false when the flows are missing or a CALCHK check fails, with r.status set. A true
// result can still come with a status of 5 from check_duct.
bool ventilation_setup(Run& r) {
    HRVDAT_t& h = HRVDAT;
    if (RAWDAT.GENDES(91) != 2) {
        h.VNTOEX = 0;
        h.HVR15 = 0;
        RAWDAT.GENDAT(63) = 0;
    }
    // Stays zero for VNTTYP 1 or less, so VNTFLO is then zero whatever flows were entered.
    rt::real4 m = 0;
    if (RAWDAT.VNTTYP > 1) {
        trace("('HSECHK VentSysChk',I4,2F10.3)", {RAWDAT.VNTTYP, h.VNTSUP, h.VNTEXH});
        m = std::max(h.VNTSUP, h.VNTEXH);
        const rt::real4 dm = std::fabs(h.VNTSUP - h.VNTEXH);
        if (m < 0.0001f) {
            rt::int32 answer = 0;
            ALERT(165, 10007, answer);
            r.status = 165;
            return false;
        }
        // Type 2 needs balanced flows. Supply 60 and exhaust 55 differ by more than 0.1, so both
        // become 60, the larger one.
        if (RAWDAT.VNTTYP == 2 && dm > 0.1f) {
            rt::int32 answer = 0;
            ALERT(166, 10007, answer);
            h.VNTSUP = m;
            h.VNTEXH = m;
        }
    }
    RAWDAT.VNTFLO = m;

    const bool hrv = RAWDAT.VNTTYP == 2;
    // Checks 5 and 6 stand last because the loop breaks at the first of them when there is no type
    // 2 ventilator. A check added after them would be skipped in that case too.
    const rt::int32 checks[] = {1, 7, 2, 3, 4, 5, 6};
    for (const rt::int32 check : checks) {
        if ((check == 5 || check == 6) && !hrv) break;
        // Preset to passing; only a status of 0 coming back from CALCHK ends the setup.
        rt::int32 status = 1, alert = 0;
        CALCHK(check, status, alert);
        if (status == 0) {
            r.status = 4;
            return false;
        }
    }
    if (hrv) {
        check_duct(r, 1);
        check_duct(r, 2);
    }
    return true;
}

// ----------------------------------------------- floors above and volume

void floors_above() {
    CALDAT_t& c = CALDAT;
    if (c.HtdBsm != 0) {
        if (RAWDAT.SplitGn < 0.001f || RAWDAT.SplitGn > 1.0f) RAWDAT.SplitGn = 0.15f;
        // A heated basement needs a floor above it. When none is entered, one entry is made up
        // with the area of AREA(1) and a resistance of 0.5. The entry, its count and the totals
        // are set together because the sums below read the entries, not AREA(26).
        if (c.AREA(26) < 0.1f) {
            box_and_log(" Floors Above defaulted (Hmm, seems odd!)");
            RAWCHR.WCFCOD(18, 1) = "0000000000";
            RAWDAT.WCFINT(18, 2, 1) = 2;
            // The side of a square with the same area, so an area of 100 gives 10.
            RAWDAT.SECTAD(11, 1, 1) = std::sqrt(c.AREA(1));
            c.ELAREA(26, 1) = c.AREA(1);
            c.ELRVAL(26, 1) = 0.5f;
            RAWDAT.NTRIES(26) = 1;
            c.AREA(26) = c.AREA(1);
            c.RVALUE(26) = 0.5f;
            c.ARNET(26) = c.AREA(1);
        }
    } else {
        RAWDAT.SplitGn = 0;
    }
    rt::real4 area = 0, conductance = 0;
    for (int i = 1; i <= RAWDAT.NTRIES(26) && i <= 64; ++i) {
        area += c.ELAREA(26, i);
        conductance += c.ELAREA(26, i) / std::max(c.ELRVAL(26, i), JUSTIFYDLG.RSIMIN);
    }
    // Area-weighted resistance: areas 30 and 10 at 0.5 and 1.0 give 40 / 70, about 0.571. The
    // small term keeps an empty list from dividing zero by zero; the result is then 0.
    c.RVALUE(26) = area / (conductance + 0.000001f);
}

bool house_volume(Run& r) {
    const rt::real4 v = RAWDAT.GENDAT(2) + RAWDAT.GENDAT(3);
    // The foundations may exceed the house volume by up to 0.3. A house of 500 passes with
    // foundations of 500.2 and fails with 500.5. The comparison is negated, so a volume that is
    // not a number passes here.
    if (!(CALDAT.VolHse - v < -0.3f)) return true;
    rt::real4 house = CALDAT.VolHse, foundations = v;
    std::string label;
    if (r.units == 1) {
        label = std::string(REPTCHC.MIH(1, 3).sub(1, 2));
    } else {
        // Only the figures in the message are converted; the stored volumes keep their units.
        house *= CONDAT.CVRT(2, 3);
        foundations *= CONDAT.CVRT(2, 3);
        label = std::string(REPTCHC.MIH(2, 3).sub(1, 3));
    }
    REPTCHC.ASTRING = format_text(1107, {label, house, foundations});
    r.status = 4;
    alert_with(198, REPTCHC.ASTRING.trimmed());
    return false;
}

// ------------------------------------------------- supplementary heating

void supplementary_capacity(Run& r) {
    // Cleared first, so a system that is skipped or fails its check leaves a capacity of zero and
    // not one from an earlier run.
    for (int k = 1; k <= 64; ++k) PARM.SUPCAL(k) = 0;
    for (int j = 1; j <= 2; ++j) {
        rt::int32 error = 0;
        // System 1 starts at slot 0 and system 2 at slot 8, so locations 1 and 2 fill cells 1 and
        // 2 or cells 9 and 10.
        const int slot = 8 * (j - 1);
        if (RAWDAT.GENDES(23 + j) != 1 || RAWDAT.SUPINT(j, 4) <= 1) continue;
        const rt::real4 x =
            RAWDAT.SUPINT(j, 6) == 2 ? RAWDAT.SUPREL(j, 2) * CONDAT.CVRT(1, 7) : RAWDAT.SUPREL(j, 2) * 1000.0f;
        const int loc = RAWDAT.SUPINT(j, 5);
        const rt::real4 heated = RAWDAT.SUPREL(j, 1);
        rt::real4 a = 0, ratio = 0, stored = 0;
        if (loc == 2) {
            if (CALDAT.HtdBsm == 0) {
                error = 595;
            } else {
                a = CALDAT.AREA(12) + CALDAT.AREA(13) + CALDAT.AREA(16) + CALDAT.AREA(17);
                // The heated area may exceed the floor area by up to 2. With 50 of floor, 51.5
                // passes and the ratio is cut to 1, while 53 gives error 596 and stores no
                // capacity.
                if (heated - a > 2.0f) {
                    error = 596;
                } else {
                    // A location without floor area: the system serves all of it.
                    ratio = a > 0 ? std::min(heated / a, 1.0f) : 1.0f;
                    // The capacity is scaled by the share of the floor that is heated: 25 of 50
                    // with x = 4000 stores 2000.
                    stored = PARM.SUPCAL(slot + 2) = ratio * x;
                }
            }
        } else if (loc == 1) {
            // Floor area above the foundations is estimated from volume: a house of 600 with
            // foundations totalling 250 gives 350 / 2.5 = 140.
            a = (CALDAT.VolHse - RAWDAT.GENDAT(2) - RAWDAT.GENDAT(3)) / 2.5f;
            if (heated - a > 2.0f) {
                error = 596;
            } else {
                ratio = a > 0 ? std::min(heated / a, 1.0f) : 1.0f;
                stored = PARM.SUPCAL(slot + 1) = ratio * x;
            }
        }
        if (loc == 1 || loc == 2)
            trace("(' SupCal HSECHK',5F10.2,3I4)", {x, a, heated, ratio, stored, j, loc, slot});
        if (error == 0) continue;
        std::string detail;
        if (error == 595) {
            detail = format_text(1500, {j});
        } else {
            rt::int32 item = loc;
            const std::string label = list_item(305, item);
            detail = format_text(1500, {j, label, a, heated});
        }
        REPTCHC.ASTRING = detail;
        alert_with(error, REPTCHC.ASTRING.trimmed());
        // Adds to the status instead of replacing it, so a failure set by an earlier step is kept.
        // Errors 595 and 596 together on a zero status leave 1191.
        r.status += error;
    }
}

// Fills schedule rows 4 and 5 with the use level of systems 1 and 2, the same for all twelve
// months. Returns false at the first system whose SUPREL(j, 3) is below 1; its row is already
// written by then, and a later system is not reached.
bool supplementary_schedule(Run& r) {
    static constexpr rt::real4 kUseLevel[6] = {0.0f, 0.1f, 0.25f, 0.5f, 0.75f, 1.0f};
    for (int j = 1; j <= 2; ++j) {
        const int u = RAWDAT.SUPINT(j, 4);
        // Levels outside 1 to 6 have no entry in kUseLevel, so the system is skipped and its row
        // stays as it was. Level 3 gives 25 percent.
        if (u < 1 || u > 6) continue;
        for (int m = 1; m <= 12; ++m) RAWDAT.SCHEDULE(j + 3, m) = kUseLevel[u - 1] * 100.0f;
        if (RAWDAT.SUPREL(j, 3) < 1.0f) {
            REPTCHC.MSTRING = format_text(1596, {j});
            box_and_log(REPTCHC.MSTRING.trimmed());
            r.status = 1234;
            return false;
        }
    }
    return true;
}

// ------------------------------------------------------------- hot water

namespace {

// Fuel and equipment codes of one hot-water system; the failure line, or
// "" when they pass.
std::string dhw_code_problem(const char* which, int fuel, int equipment) {
    if (fuel < 1 || fuel > 7)
        return rt::fwrite("('DHW ',A,' fuel out of range 1..7 BooBoo =',I5)", {which, fuel});
    // The fuel range has to be tested first, because the fuel is the index into NUMDHW. Fuel 7 has
    // no equipment limit here, so its equipment code is not looked at.
    if (fuel < 7 && (equipment < 1 || equipment > CONDAT.NUMDHW(fuel)))
        return rt::fwrite("('DHW ',A,' equipment out of range 1..',I3,' BooBoo =',I5)",
                          {which, CONDAT.NUMDHW(fuel), equipment});
    return {};
}

bool tank_location_missing(int loc, const Run& r) {
    // Location 3 is the attic and 4 depends on BSMINS(1). The duct codes in check_duct number
    // these two differently, so the tests cannot be shared as they stand.
    return (loc == 2 && CALDAT.HtdBsm == 0) || (loc == 3 && r.attic == 0) ||
           (loc == 4 && RAWCHR.BSMINS(1).is_blank());
}

}  // namespace

void hot_water(Run& r) {
    RAWDAT_t& d = RAWDAT;
    if (d.DHWDAT(2) < 30.0f || d.DHWDAT(2) > 90.0f) d.DHWDAT(2) = 55.0f;
    const rt::int16 n = rt::int16(d.NUMOCC(1) + d.NUMOCC(2) + d.NUMOCC(3));
    // Hot-water use and occupants are derived from each other. In the first case four occupants
    // give 35 * 4 + 85 = 225; otherwise an entered use of 225 gives back four, and anything under
    // 85 gives zero.
    if (d.GENDES(17) == 1) {
        d.HOTWAT = 35.0f * n + 85.0f;
        d.DHWDAT(1) = n;
    } else {
        d.DHWDAT(1) = std::max((d.HOTWAT - 85.0f) / 35.0f, 0.0f);
    }
    if (trace_on()) {
        std::string line = "234 SPDWSQ";
        for (int k = 1; k <= 4; ++k) line += rt::fwrite("(I4)", {d.SPDWSQ(k)});
        for (int k = 1; k <= 8; ++k) line += rt::fwrite("(I4)", {d.NDHWTYP(k)});
        WINMSG(line);
    }

    const std::string primary = dhw_code_problem("primary", d.NDHWTYP(3), d.NDHWTYP(1));
    if (!primary.empty()) {
        if (DEVICE.IODFLT(23) != 2001 || trace_on()) WINMB(primary);
        // A bad primary system resets both systems to fuel 7 with equipment 1. The secondary check
        // below then passes, and the zero in SPDWSQ(2) makes the function return before the tank
        // locations are looked at.
        d.NDHWTYP(3) = 7;
        d.NDHWTYP(1) = 1;
        d.NDHWTYP(4) = 7;
        d.NDHWTYP(2) = 1;
        d.SPDWSQ(2) = 0;
    }
    const std::string secondary = dhw_code_problem("secondary", d.NDHWTYP(4), d.NDHWTYP(2));
    if (!secondary.empty()) {
        box_and_log(secondary);
        d.NDHWTYP(4) = 7;
        d.NDHWTYP(2) = 1;
        // Only the secondary system is dropped: a count of 2 becomes 1, while 0 stays 0.
        if (d.SPDWSQ(2) > 1) d.SPDWSQ(2) = 1;
    }

    if (d.SPDWSQ(2) < 1) return;
    int a = 1, b = 2;
    // SPDWSQ(3) and SPDWSQ(4), when set, name the order of the systems. Otherwise it is 1, then 2.
    if (d.SPDWSQ(3) > 0) {
        a = d.SPDWSQ(3);
        b = d.SPDWSQ(4);
    }
    // Other system numbers than 1 and 2 are not looked at (the tables hold two).
    const auto valid = [](int s) { return s == 1 || s == 2; };
    int conflict = 0, loc = 0;
    // For system s, NDHWTYP holds the equipment at s, the fuel at s + 2 and the tank location at s
    // + 6. The valid test must come first, since it keeps these indexes inside the table. Fuel 6
    // is exempt from the location test.
    if (valid(a) && d.NDHWTYP(a + 2) != 6 && tank_location_missing(d.NDHWTYP(a + 6), r)) {
        conflict = 1;
        loc = d.NDHWTYP(a + 6);
    }
    // When both tanks are misplaced the second replaces the first, so one alert is raised and it
    // names the second.
    if (d.SPDWSQ(2) > 1 && valid(b) && tank_location_missing(d.NDHWTYP(b + 6), r)) {
        conflict = 2;
        loc = d.NDHWTYP(b + 6);
    }
    if (conflict == 0) return;
    GETSTR(10077 + conflict);
    const std::string first = reqstr();
    REPTCHC.DUM64C = first;
    rt::int32 item = loc;
    const std::string place = list_item(100, item);
    REPTCHC.ASTRING = format_text(1106, {std::string_view(first).substr(0, 64), place});
    alert_with(197, REPTCHC.ASTRING.trimmed());
    r.status = 197;
}

// --------------------------------------------------------- space heating

void heating_efficiency() {
    RAWDAT_t& d = RAWDAT;
    SUMMR1.PTRS(12) = 4;
    SUMMR1.PTRS(13) = 2;
    if (HEATPM.FANMODE == 2) {
        SUMMR1.PTRS(12) = 1;
        SUMMR1.PTRS(13) = 1;
    }
    // Brought into 1 to 5 before use, because the value is passed on to SPCE03 below.
    if (d.SPDWSQ(1) < 1 || d.SPDWSQ(1) > 5) d.SPDWSQ(1) = 1;
    d.GENDAT(55) = d.GENDES(71) == 1 ? d.SHCAP : 0.0f;
    // Three cases. A rating in GENDAT(67) with GENDES(85) = 2 is converted by SPCE03; any other
    // rating is copied to SPDWEF(4); with no rating, SPDWEF(4) fills GENDAT(67). The last two
    // cases set GENDES(85) to 1, so a repeated run copies and does not convert.
    if (d.GENDAT(67) >= 0.01f && d.GENDES(85) == 2) {
        rt::FArray<rt::int32, 16> iv{};
        rt::FArray<rt::real4, 16> rv{};
        iv(1) = d.SPDWSQ(1);
        iv(2) = d.RDI2;
        iv(3) = d.GENDES(111);
        iv(4) = 1;
        rv(1) = d.GENDAT(67);
        SPCE03(3, iv, rv);
        d.SPDWEF(4) = rv(1);
        trace("(' HSECHK EFF/AFUE',4I4,2F10.3)", {iv(1), iv(2), iv(3), iv(4), d.GENDAT(67), rv(1)});
    } else if (d.GENDAT(67) >= 0.01f) {
        d.GENDES(85) = 1;
        d.SPDWEF(4) = d.GENDAT(67);
    } else {
        d.GENDES(85) = 1;
        d.GENDAT(67) = d.SPDWEF(4);
    }
    // Applies to the result of all three cases. An efficiency of 120 becomes 50, not 100, and
    // GENDAT(67) keeps the value it had.
    if (d.SPDWEF(4) < 1.0f || d.SPDWEF(4) > 100.0f) d.SPDWEF(4) = 50.0f;
}

void fan_powers_and_combination() {
    RAWDAT_t& d = RAWDAT;
    HEATPM_t& h = HEATPM;
    trace("(' GenDes(104), FURFAN',3I4,F10.2)", {d.GENDES(104), h.FANMODE, d.GENDES(122), d.SHCAP});
    // Here the entered fan power is kept, or everything is zeroed when there is no fan mode. The
    // other branch replaces the entered power with one worked out from capacity.
    if (d.GENDES(104) == 1 || h.FANMODE < 1) {
        if (h.FANMODE < 1) {
            d.GENDAT(97) = 0;
            h.QFFAN = 0;
            h.QHPFAN = 0;
        } else {
            h.QHPFAN = h.QFFAN;
        }
    } else {
        const bool reduced = d.GENDES(122) == 2;
        // With SHCAP = 10 the power is 194, or 119.68 when reduced. In fan mode 3 the low speed
        // then gets 0.8 of 194, which is 155.2.
        const rt::real4 p = (reduced ? 11.968f : 19.4f) * d.SHCAP;
        d.GENDAT(97) = h.FANMODE == 3 ? (reduced ? 0.510625f : 0.8f) * p : 0.0f;
        h.QFFAN = p;
        if (RAWCHR.HTPUMP() == "Y") {
            const rt::real4 q = 46.7f * h.HPcap * (reduced ? 0.6169072f : 1.0f);
            // The larger need sets the fan. With p = 194, HPcap = 10 gives q = 467 and both powers
            // become 467; HPcap = 3 gives 140.1, so the heat pump takes 194.
            if (q < p) {
                h.QHPFAN = p;
            } else {
                h.QFFAN = q;
                h.QHPFAN = q;
            }
        }
        trace("(' Low/High speed power',3F10.2)", {d.GENDAT(97), h.QFFAN, h.QHPFAN});
    }
    if (d.GENDES(132) == 1 || d.GENDES(132) == 2) {
        // Only kind 2 has its pump power set here. Kind 1 keeps the value entered in GENDAT(121),
        // and every other kind gets zero further down.
        if (d.GENDES(132) == 2) d.GENDAT(121) = d.GENDES(133) == 2 ? 57.0f : 92.0f;
        d.GENDES(113) = 1;
        d.DHWDAT(5) = 0;
        d.NDHWTYP(1) = 2;
    } else {
        d.GENDAT(121) = 0;
    }
    trace("(' Combo System Pump Power',2I4,F10.2)", {d.GENDES(132), d.GENDES(133), d.GENDAT(121)});
}

// ------------------------------------------------- heat pump and cooling

void heat_pump_and_cooling_ratings() {
    RAWDAT_t& d = RAWDAT;
    HEATPM_t& h = HEATPM;
    COOLCM_t& c = COOLCM;
    // Same three cases as in heating_efficiency: convert, copy, or fill the rating from the
    // working value. The "Kool" switch sets GENDES(92) to 1 and GENDAT(80) to its COP, so such a
    // house takes the copying case.
    if (d.GENDAT(80) >= 0.01f && d.GENDES(92) == 2) {
        rt::int32 region = 1;
        CANUS(region);
        rt::FArray<rt::int32, 16> iv{};
        rt::FArray<rt::real4, 16> rv{};
        iv(1) = 1;
        iv(2) = region;
        rv(1) = d.GENDAT(80);
        SPCE03(4, iv, rv);
        h.Cop = rv(1);
    } else if (d.GENDAT(80) >= 0.01f) {
        d.GENDES(92) = 1;
        h.Cop = d.GENDAT(80);
    } else {
        d.GENDES(92) = 1;
        d.GENDAT(80) = h.Cop;
    }
    // Checked after the rating is settled, and GENDAT(80) is not changed with it. cooling_rules
    // may take this COP over for cooling.
    if (h.Cop < 0.1f || h.Cop > 100.0f) h.Cop = 2.0f;

    if (d.GENDAT(81) >= 0.01f && d.GENDES(93) == 2) {
        rt::FArray<rt::int32, 16> iv{};
        rt::FArray<rt::real4, 16> rv{};
        iv(1) = 1;
        rv(1) = d.GENDAT(81);
        SPCE03(5, iv, rv);
        c.ACRCOP = rv(1);
    } else if (d.GENDAT(81) >= 0.01f) {
        d.GENDES(93) = 1;
        c.ACRCOP = d.GENDAT(81);
    } else {
        d.GENDES(93) = 1;
        d.GENDAT(81) = c.ACRCOP;
    }
}

void cooling_rules() {
    RAWDAT_t& d = RAWDAT;
    HEATPM_t& h = HEATPM;
    COOLCM_t& c = COOLCM;
    // A heat pump that also cools is entered as the air conditioner, so the checks of the next
    // block apply to it as well. It lends its COP only when the cooling COP is below 1, which is
    // why heat_pump_and_cooling_ratings has to come first.
    if (d.GENDES(87) < 2 && d.GENDES(101) == 1 && RAWCHR.HTPUMP() == "Y") {
        RAWCHR.AIRCON() = "Y";
        if (c.ACRCOP < 1.0f) c.ACRCOP = h.Cop;
        c.CCI1 = 1;
        c.ACCch = h.HPOFFW;
        c.CCI2 = 3;
    }
    if (RAWCHR.AIRCON() == "Y") {
        if (c.ACRSHR < 0.1f) c.ACRSHR = 0.76f;
        if (c.ACRCOP < 0.5f) {
            box_and_log(
                rt::fwrite("(' HseChk A/C COP is Bad=',A1,F8.4)", {RAWCHR.AIRCON().view(), c.ACRCOP}));
            // Cooling is switched off here, but the rest of this block still runs; the defaults of
            // the else branch are not applied.
            RAWCHR.AIRCON() = "N";
        }
        if (c.COOLTS < d.TMAIN) {
            trace("(' HseChk COOLTS will be fixed',2F8.2)", {c.COOLTS, d.TMAIN});
            // The cooling setpoint may not lie below the main-floor temperature: with TMAIN = 21,
            // a setpoint of 20 becomes 24.
            c.COOLTS = d.TMAIN + 3.0f;
        }
        if (d.GENDES(18) != 1 && d.GENDES(19) == 1 && CALDAT.HtdBsm != 0) {
            WINMB("WARNING: Basement is NOT heated, but flag is set toindicate that the basement IS cooled.  "
                  "This combination is not allowed.  It will be assumed that the basement is NOT cooled");
            d.GENDES(19) = 2;
        }
    } else {
        c.COOLTS = 24.0f;
        c.ACRCOP = 3.0f;
        c.ACRSHR = 0.76f;
        if (d.GENDES(12) < 1 || d.GENDES(12) > 12) d.GENDES(12) = 7;
    }
}

// ------------------------------------------------------- closing checks

void closing_range_checks(Run& r) {
    RAWDAT_t& d = RAWDAT;
    if (trace_on()) {
        WINMSG(rt::fwrite("('HseChk HPcap,Cop,HTPUMP',2F10.3,1X,A1,' GenDes(101)',I4)",
                          {HEATPM.HPcap, HEATPM.Cop, RAWCHR.HTPUMP().view(), d.GENDES(101)}));
        WINMSG(rt::fwrite("(' HseChk AIRCON,COP is =',1X,A1,3F10.4)",
                          {RAWCHR.AIRCON().view(), COOLCM.ACRCOP, COOLCM.ACRSHR, CALDAT.EffMF}));
        std::string line = " Credits for EE lighting  ?";
        for (int k = 49; k <= 55; ++k) line += rt::fwrite("(I4)", {d.GENDES(k)});
        WINMSG(line);
    }
    const rt::real4 f = CALDAT.EffMF;
    // (Not a number is outside the range too.)
    if (!(f > 0.0f && f <= 1.0f)) {
        REPTCHC.ASTRING = format_text(1069, {f});
        box_and_log(REPTCHC.ASTRING.trimmed());
        // Replaces any earlier status, unlike the supplementary heating step, which adds to it.
        r.status = 20000617;
    }
    // Values outside the range go to the default and not to the nearest limit, so 1.5 becomes 1.1.
    if (d.GENDAT(117) < 0.9f || d.GENDAT(117) > 1.4f) d.GENDAT(117) = 1.1f;
    if (d.GENDAT(118) < 0.9f || d.GENDAT(118) > 1.4f) d.GENDAT(118) = 1.0f;
}

void rooms_and_gains() {
    int kitchens = 0, living = 0, dining = 0, basements = 0;
    // The room tables are read for 32 rooms at most, and a negative count is taken as none.
    const int rooms = std::clamp<rt::int32>(ROOMDAT.NROOMS, 0, 32);
    for (int k = 1; k <= rooms; ++k) {
        const int t = ROOMDAT.IROOMFLAGS(k, 2);
        kitchens += t == 1;
        living += t == 2;
        dining += t == 3;
    }
    for (int f = 1; f <= 24; ++f) basements += BSMT96.IFNDATN(f, 1) == 2 || BSMT96.IFNDATN(f, 1) == 7;
    const rt::int16 kind = RAWDAT.GENDES(128), number = RAWDAT.GENDES(129);
    // Positive is a room number, 0 means not settled yet, and -1 set further down means basement
    // 1. The counts and this number only choose the messages; the function stores nothing.
    int laundry = kind == 1 && number > 0 ? number : 0;
    if (winmsg_on())
        WINMSG(rt::fwrite("(' Number of special rooms',6I5)", {kitchens, living, dining, laundry, kind, number}));

    const bool tell = ROOMDAT.NROOMS > 0 && RAWDAT.GENDES(155) != 1;
    // The trimmed name keeps at least one character.
    const auto name_of = [](const rt::FText<32>& t) {
        const std::string s = t.trimmed();
        return s.empty() ? std::string(" ") : s;
    };
    // Basements count as kitchens only when no room does. Field 5 of a basement is tested for 1
    // here, and for 2 or 3 in the living and dining test below.
    if (kitchens == 0)
        for (int f = 1; f <= 24; ++f)
            if ((BSMT96.IFNDATN(f, 1) == 2 || BSMT96.IFNDATN(f, 1) == 7) && BSMT96.IFNDATN(f, 5) == 1) ++kitchens;
    if (kitchens == 0 && tell)
        box_and_log("There are no Kitchens defined, the Kitchen gains will be put into Room #1 (" +
                    name_of(ROOMDATC.ROOMNAME(1)) + ").");
    if (living + dining == 0)
        for (int f = 1; f <= 24; ++f) {
            const bool basement = BSMT96.IFNDATN(f, 1) == 2 || BSMT96.IFNDATN(f, 1) == 7;
            if (basement && (BSMT96.IFNDATN(f, 5) == 2 || BSMT96.IFNDATN(f, 5) == 3)) ++living;
        }
    if (living + dining == 0 && tell)
        box_and_log("There are no Living rooms or Dining Rooms defined, the People gains will be put into Room #1 (" +
                    name_of(ROOMDATC.ROOMNAME(1)) + ").");
    if (laundry != 0) return;
    // The number counts basements, not foundation rows: with two basements, 1 and 2 are accepted,
    // while 3 falls through to the default place.
    if (kind == 2 && number > 0 && number <= basements) return;  // the designated basement
    laundry = basements == 0 ? 1 : -1;
    if (!tell) return;
    const std::string head = "There is no designated Laundry room, the Laundry gains will be";
    if (laundry == -1)
        WINMSG(head + " put into Basement #1 (" + name_of(BSMT96C.FNDLABEL(1, 1)) + ").");
    else
        WINMSG(head + " put into Room #1 (" + name_of(ROOMDATC.ROOMNAME(1)) + ").");
}

void blower_door_and_design_temperatures(Run& r) {
    const char letter = RAWCHR.HSETYP()[0];
    const bool tabled = CTLCHR.ABCD.view().find(letter) != std::string_view::npos;
    if (!tabled && RAWDAT.GENDES(103) == 1) {
        // The adjustment reports in its own word: a status an earlier step
        // set (no weather, a misplaced duct or tank, a supplementary heater,
        // the mass fraction) keeps the house from being calculated even when
        // the infiltration model accepts the adjusted inputs.
        rt::int32 adjusted = 0;
        ADJUST_AS_OP_BLOWERDOOR(adjusted);
        // The first failure wins: the adjustment's result is taken only when no earlier step has
        // set a status.
        if (r.status == 0) r.status = adjusted;
    }
    rt::int32 c = RAWDAT.GENDES(173);
    // The number must lie within the city count and the 650 rows of the table. Otherwise the
    // design temperatures stay as they were, and c takes WTHRF just for the trace line.
    if (c >= 1 && c <= DIRNRC.NRCCTY && c <= 650) {
        PARM.DHDBT = DIRNRC.NRC_DESIGN_DATA(3, c);
        PARM.DCDBT = DIRNRC.NRC_DESIGN_DATA(4, c);
        PARM.DCWBT = DIRNRC.NRC_DESIGN_DATA(5, c);
    } else {
        c = RAWDAT.WTHRF;
    }
    if (winmsg_on()) WINMSG(rt::fwrite("(' DHDBT, DCDBT, DCWBT',3F8.1,I4)", {PARM.DHDBT, PARM.DCDBT, PARM.DCWBT, c}));
}

void final_trace(const Run& r) {
    if (!trace_on()) return;
    // r.units must be 1, 2 or 3, since it indexes the three letters directly.
    const char letter = "MIU"[r.units - 1];
    const std::string unit(1, letter);
    if (r.status == 0)
        REPTCHC.MSTRING = rt::fwrite("('HseChk HseVol,VolHse,EffMF',2F8.1,F8.4,' IUnits = ',A1)",
                                     {RAWDAT.HSEVOL, CALDAT.VolHse, CALDAT.EffMF, unit});
    else
        REPTCHC.MSTRING = rt::fwrite("('HseChk ERROR Warning #',I9,F8.4,' IUnits = ',A1)",
                                     {r.status, CALDAT.EffMF, unit});
    box_and_log(REPTCHC.MSTRING.trimmed());
}

}  // namespace qor::hsechk
