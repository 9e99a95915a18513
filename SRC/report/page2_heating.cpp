// Page 2 of the calculation report, second half: the space-heating
// equipment of the house (heat pump, furnace, boiler or combination
// system), its radiant heating, the supplementary heaters and the further
// flues.
//
// Every line is a numbered text used as the run-time format of the line's
// values; the values are written as stored (the calculation converts the
// house into the report's units before the report).
#include "rt/std_common.h"

#include <span>
#include <string>
#include <vector>

#include "page2_internal.h"
#include "qor/blocks/all.h"
#include "qor/report/page2.h"
#include "qor/services.h"
#include "rt/fmtio.h"
#include "rt/units.h"

namespace qor {

namespace page2 {

bool under_capacity(rt::real4 capacity, rt::real4 design_loss_w, rt::real4 wfac) {
    if (!(capacity > 0.0f)) return false;
    rt::real4 r = design_loss_w * wfac;
    if (r <= 0.5f) r = 0.5f;
    return r / capacity - 1.0f > 0.005f;
}

EquipmentItem heating_equipment(int hfuel, int type, int second_choice) {
    const int b = second_choice == 2 ? 2 : 1;
    if (hfuel == 2 || hfuel == 4) return {394, 2 * type - 2 + b};
    if (hfuel == 3) return {395, type == 6 ? 11 : 2 * type - 2 + b};
    // Fuels outside 1 to 5 name their equipment from the electric list.
    const int f = hfuel >= 1 && hfuel <= 5 ? hfuel : 1;
    return {int(CONDAT.EQPTR(f)), type};
}

}  // namespace page2

namespace page2_detail {
namespace {

// The working values of the space-heating half.
struct Heating {
    std::string kw;       // label of heating capacities (8 characters)
    int hfuel = 1;        // space-heating fuel, 1 to 5
    bool gashp = false;   // a gas-fired heat pump
    bool headed = false;  // the heating heading is written
    bool heat_pump = false;
};

// The 11-character name of fuel f; blanks for a fuel outside 1 to 5.
std::string fuel_name(int f) {
    if (f < 1 || f > 5) return std::string(11, ' ');
    return fuel_source_field(f);
}
std::string id30(int k) { return without_placeholder(RAWCHR.HSEID0(k).view()); }
std::string month3(int m) { return month_field(m); }
// The word of an answer of the yes/no list: item 1 when the switch is 2.
std::string yes_no(int sw) { return list_item(18, sw == 2 ? 1 : 2); }

void heat_pump(const Page& p, Heating& h) {
    if (!(h.heat_pump || h.gashp)) return;
    auto& H = HEATPM;
    auto& R = RAWDAT;
    blank_line();
    put(1281, {p.lead});
    h.headed = true;
    const int source = H.HPSOURCE;
    if (h.gashp) {
        // Named as the gas equipment list names it, the name its page and
        // the other reports give it.
        put(1913, {p.pri, fuel_name(h.hfuel), list_item(82, 6), id30(11), id30(12)});
        put(1289);
    } else {
        put(1913, {p.pri, fuel_name(1), list_item(17, source + 1), id30(11), id30(12)});
    }
    const rt::real4 tr = JUSTIFYDLG.TRATE;
    const std::string& tm = p.tmark;
    if (R.GENDES(92) == 2)
        put(1287, {tr, tm, H.HPcap, h.kw, tr, tm, R.GENDAT(80), tr, tm, H.Cop, H.HPOFFW});
    else
        put(1286, {tr, tm, H.HPcap, h.kw, tr, tm, H.Cop, H.HPOFFW});
    const std::string cutoff = list_item(12, H.HPCUTTYPE);
    if (H.HPCUTTYPE == 2) {
        put(2022, {cutoff, H.HPCUTT, tm});
    } else {
        put(2021, {cutoff});
        blank_line();
    }
    // Water- and ground-source heat pumps: the twelve monthly values,
    // January beside July.
    if (source + 1 >= 2 && R.GENDES(59) == 2) {
        const std::string t = cut_utf8(p.ul[11], 8);
        put(1917, {p.lead, t, t});
        for (int r = 1; r <= 6; ++r) put(1918, {month3(r), R.GENDAT(25 + r), month3(r + 6), R.GENDAT(31 + r)});
    }
    if (h.gashp) {
        put(1288, {tr, tm, H.GAUCAP, h.kw, tr, tm, H.GAUEFF, tr, tm, H.GAUELEC});
        const int f = H.FANMODE + 1;
        const std::string mode = list_item(14, f);
        if (f == 4)
            put(1014, {mode, R.GENDAT(97), H.QHPFAN});
        else
            put(1284, {mode, H.QHPFAN});
    }
}

// The capacity as written (10 characters) and the under-capacity mark that
// follows it: a single blank, or text 10076.
struct Capacity {
    std::string chars;
    std::string mark = " ";
};
Capacity capacity(const Page& p) {
    Capacity c;
    const rt::real4 cap = RAWDAT.SHCAP;
    c.chars = rt::fwrite(p.metric ? "(F10.1)" : "(F10.0)", {cap});
    if (page2::under_capacity(cap, CALDAT.DSGNHL, p.wfac)) {
        GETSTR(10076);
        c.mark = reqstr();
        if (c.mark.size() > 64) c.mark = cut_utf8(c.mark, 64);
        if (c.mark.empty()) c.mark.assign(1, ' ');
    }
    return c;
}

// Capacity, the user's capacity against the required one, pilot light and
// efficiency: the lines both kinds of system share.
void shared_lines(const Page& p, const Heating& h, const Capacity& c) {
    auto& R = RAWDAT;
    const std::string kw6 = cut_utf8(h.kw, 6);
    if (R.GENDES(71) != 1) {
        put(1057, {c.chars, kw6, c.mark, R.GENDAT(117)});
    } else {
        put(1056, {c.chars, kw6, c.mark});
        rt::real4 v = R.GENDAT(56);
        if (v <= 1.0f) v = 1.0f;
        if (1.0f - R.GENDAT(55) / v > 0.005f) {
            const std::string k = used(h.kw);
            put(p.metric ? 1515 : 1516, {R.GENDAT(55), k, v, k});
        }
    }
    if (HEATPM.PLECON > 0.1f) put(1268, {HEATPM.PLECON, cut_utf8(p.ul[23], 8)});
    if (R.GENDES(85) != 2)
        put(1283, {R.SPDWEF(4)});
    else
        put(1258, {R.GENDAT(67), R.SPDWEF(4)});
}

void flue_line(const Page& p) {
    if (RAWDAT.AIM2R(7) > 0.05f) put(1051, {RAWDAT.AIM2R(7), cut_utf8(p.ul[4], 8)});
}

// A system that heats both the house and its water.
void combination(const Page& p, const Heating& h) {
    auto& R = RAWDAT;
    put(1560, {p.lead});
    const Capacity c = capacity(p);
    const std::string type = list_item(h.hfuel == 3 ? 43 : 42, R.RDI2);
    put(1282, {p.pri, fuel_name(h.hfuel), type, id30(7), id30(8)});
    blank_line();
    shared_lines(p, h, c);
    const int f = HEATPM.FANMODE + 1;
    if (f >= 2) {
        put(1561, {list_item(14, f), cut_utf8(yes_no(R.GENDES(122)), 3)});
        const std::string how = list_item(621, R.GENDES(104));
        if (f == 4)
            put(1574, {how, R.GENDAT(97), HEATPM.QFFAN});
        else
            put(1575, {how, HEATPM.QFFAN});
    }
    flue_line(p);
    put(1562, {R.DHWDAT(11)});
    if (R.DHWDAT(9) > 0.1f)
        put(1295, {R.DHWDAT(9), cut_utf8(p.ul[12], 8), R.GENDAT(8), cut_utf8(p.ul[5], 3), list_item(100, R.NDHWTYP(7))});
    put(1563, {yes_no(R.GENDES(133)), list_item(621, R.GENDES(132)), R.GENDAT(121)});
}

// A furnace or boiler: the primary system, or the back-up of a heat pump.
void furnace(const Page& p, const Heating& h) {
    auto& R = RAWDAT;
    if (!h.headed) put(1281, {p.lead});
    const Capacity c = capacity(p);
    const std::string& word = h.heat_pump ? p.sec : p.pri;
    const page2::EquipmentItem e = page2::heating_equipment(h.hfuel, R.RDI2, R.GENDES(111));
    const std::string type = list_item(e.list, e.item);
    if (h.hfuel != 5) {
        put(1282, {word, fuel_name(h.hfuel), type, id30(7), id30(8)});
    } else {
        // Wood: the fuel name with the kind of wood in parentheses, when it
        // names a kind of its own (wood of no kind said burns as the mixed
        // wood, the fuel's own name).
        const int kind = R.GENDES(157);
        const std::string wood = kind == 1 || kind == 2 || kind == 4
                                     ? used(fuel_name(5)) + "  (" + list_item(50, kind) + ")"
                                     : used(fuel_name(5));
        put(1282, {word, wood, type, id30(7), id30(8)});
    }
    shared_lines(p, h, c);
    const int f = HEATPM.FANMODE + 1;
    if (f >= 2) {
        const std::string mode = list_item(14, f);
        if (f == 4)
            put(1014, {mode, R.GENDAT(97), HEATPM.QFFAN});
        else
            put(1284, {mode, HEATPM.QFFAN});
    }
    flue_line(p);
}

// Radiant heating: six fixed rows, or up to twenty entries of two sets.
void radiant(const Page& p) {
    auto& R = RAWDAT;
    const int kind = R.GENDES(62);
    if (kind == 2) {
        int k = 0;
        for (int c = 1; c <= 6; ++c)
            if (R.RADREL(1, 2, c) > 0.0f) ++k;
        if (k == 0) {
            put(1488);
            return;
        }
        put(1489, {p.pg, p.tmark});
        for (int c = 1; c <= 6; ++c)
            if (R.RADREL(1, 2, c) > 0.0f) put(1490, {list_item(594, c), R.RADREL(1, 1, c), R.RADREL(1, 2, c)});
        blank_line();
    } else if (kind == 3) {
        int k = 0;
        for (int d = 1; d <= 2; ++d)
            for (int c = 1; c <= 10; ++c)
                if (R.RADINT(d, 1, c) >= 2) ++k;
        if (k == 0) {
            put(1488);
            return;
        }
        put(1491, {p.pg, p.tmark});
        for (int d = 1; d <= 2; ++d)
            for (int c = 1; c <= 10; ++c)
                if (R.RADINT(d, 1, c) >= 2)
                    put(1492, {list_item(539, R.RADINT(d, 1, c)), int(R.RADINT(d, 2, c)), R.RADREL(d, 1, c),
                               R.RADREL(d, 2, c)});
        blank_line();
    }
}

// The equipment list of a supplementary heater's fuel.
int supplementary_equipment_list(int fuel) {
    if (fuel == 2 || fuel == 4) return 340;
    if (fuel == 3) return 341;
    if (fuel == 5) return 342;
    return 339;
}

void supplementary(const Page& p) {
    auto& R = RAWDAT;
    for (int i = 1; i <= 2; ++i) {
        if (R.GENDES(23 + i) != 1) continue;
        int fuel = R.SUPINT(i, 1);
        const std::string fname = list_item_fixed(96, fuel);
        const std::string equip = list_item(supplementary_equipment_list(fuel), R.SUPINT(i, 2));
        put(1493, {p.pg, i, fname, equip, RAWCHR.SUPSTR(i, 1).str(), RAWCHR.SUPSTR(i, 2).str(),
                   RAWCHR.SUPSTR(i, 3).str(), list_item(343, R.SUPINT(i, 3))});
        int use = R.SUPINT(i, 4);
        const std::string uname = list_item_fixed(371, use);
        put(1494, {uname, list_item(305, R.SUPINT(i, 5)), R.SUPREL(i, 1), cut_utf8(p.ul[2], 3), R.SUPREL(i, 2),
                   list_item(127, R.SUPINT(i, 6)), R.SUPREL(i, 3)});
        if (R.SUPREL(i, 4) > 0.05f) put(1495, {R.SUPREL(i, 4), used(p.ul[23])});
        if (R.SUPREL(i, 5) > 0.1f)
            put(1496, {list_item(290, R.SUPINT(i, 7)), list_item(291, R.SUPINT(i, 8)), R.SUPREL(i, 5),
                       cut_utf8(p.ul[4], 8)});
        if (use >= 7) {
            // Kind 7 is a share of the load in %; kinds 8 on are shown in
            // hours a day (0.24 h per % of the day).
            const rt::real4 factor = use == 7 ? 1.0f : 0.24f;
            put(use == 7 ? 1497 : 1498);
            // The items refer to the month texts: they are kept until written.
            std::string months[12];
            for (int j = 1; j <= 12; ++j) months[j - 1] = month_field(j);
            std::vector<rt::OutItem> v;
            for (int r = 1; r <= 3; ++r)
                for (int j = r; j <= 12; j += 3) {
                    v.emplace_back(months[j - 1]);
                    v.emplace_back(R.SCHEDULE(i + 3, j) * factor);
                }
            GETSTR(1499);
            rt::unit_write(DEVICE.LO, reqstr(), std::span<const rt::OutItem>(v.data(), v.size()));
        }
    }
}

// Up to two further flues, each under its own number.
void further_flues(const Page& p) {
    auto& R = RAWDAT;
    const int a = R.GENDES(8), b = R.GENDES(9);
    if (a < 2 && b < 2) return;
    put(1366, {p.pg, used(p.ul[4])});
    if (a >= 2) put(1431, {1, list_item(65, a), R.AIM2R(8)});
    if (b >= 2) put(1431, {2, list_item(65, b), R.GENDAT(23)});
}

}  // namespace

void space_heating(const Page& p) {
    Heating h;
    h.kw = cut_utf8(p.ul[18], 8);
    h.hfuel = RAWDAT.SPDWSQ(1);
    h.gashp = h.hfuel % 2 == 0 && RAWDAT.RDI2 == 6;
    h.heat_pump = RAWCHR.HTPUMP().view()[0] == 'Y';
    heat_pump(p, h);
    if (!h.gashp) {
        blank_line();
        if (RAWDAT.GENDES(132) != 0)
            combination(p, h);
        else
            furnace(p, h);
    }
    radiant(p);
    supplementary(p);
    further_flues(p);
}

}  // namespace page2_detail
}  // namespace qor
