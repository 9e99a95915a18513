// The annual summary: end uses and devices from the monthly results, the
// space-heating, hot-water, ventilation and base-load totals, the energy
// targets and the rated consumption, the fuel consumption, the
// greenhouse-gas emissions and the fuel costs.
#include "rt/std_common.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "internal.h"
#include "qor/blocks.h"
#include "qor/blocks/all.h"
#include "qor/calc/control.h"
#include "qor/services.h"
#include "qor/weather.h"
#include "rt/fmtio.h"
#include "rt/paths.h"

namespace qor {
namespace {

// Consumption units per GJ by fuel and unit code 1..4.
constexpr float URSC[5][4] = {{277.778f, 1.0f, 0.0f, 0.0f},
                              {1.0f, 0.947817f, 9.47817f, 26.8392f},
                              {1.0f, 25.9578f, 5.70991f, 6.85735f},
                              {1.0f, 39.0625f, 8.59254f, 10.3192f},
                              {1.0f, 0.0716538f, 0.0789846f, 0.04167f}};
// Heat content factor by wood kind 1..4.
constexpr float WOODHEATCONTENT[4] = {0.786785f, 1.29787f, 1.0f, 0.704848f};
// Emissions, kg per GJ: natural gas, oil, propane, wood.
constexpr float GHGFOSSIL[4] = {50.3239f, 73.37052f, 60.59478f, 87.7632f};
// Emissions of electricity by region 1..16, kg per GJ.
constexpr float GHGELECTRIC[16] = {150.6f, 150.6f, 150.6f, 150.6f, 150.6f, 150.6f, 150.6f, 150.6f,
                                   150.6f, 224.4f, 252.5f, 252.5f, 252.5f, 252.5f, 0.0f,   0.0f};
// Lighting credits of measures 1..6, kWh.
constexpr int EELCR[6] = {110, 70, 65, 65, 17, 9};

// Kept between runs. While first is set, summary_targets still has to look for the target file;
// newtgt holds the answer, which summary_rated reads too.
struct SummaryState {
    bool first = true;
    bool newtgt = false;
};
SummaryState& state() {
    static SummaryState s;
    return s;
}

bool diag() { return DEVICE.LSWTCH(10) != 0; }

// A kind outside 1..4 counts as kind 3, whose factor is 1, so unknown wood leaves the quantity
// unchanged.
float wood_factor(int kind) {
    if (kind < 1 || kind > 4) kind = 3;
    return kind == 3 ? 1.0f : WOODHEATCONTENT[kind - 1];
}

// Wood kind of end use i.
int wood_kind_of_end_use(int i) {
    // Must agree with wood_kind_of_device: supplementary heater k is end use 20 + k here and
    // device 7 + k there, so 21 and 8 share GENDES(160). One feeds the consumption, the other the
    // costs.
    const auto& G = RAWDAT.GENDES;
    switch (i) {
        case 3: return G(158);
        case 4: return G(159);
        case 21: return G(160);
        case 22: return G(161);
        default: return G(157);
    }
}
// Wood kind of device d.
int wood_kind_of_device(int d) {
    const auto& G = RAWDAT.GENDES;
    switch (d) {
        case 3: return G(158);
        case 4: return G(159);
        case 8: return G(160);
        case 9: return G(161);
        default: return G(157);
    }
}

// A region outside 1..16 gives zero instead of reading past the table.
rt::real4 electric_emission(int r) { return r >= 1 && r <= 16 ? GHGELECTRIC[r - 1] : 0.0f; }

}  // namespace

// Makes the next summary_targets look for the target file again.
void reset_annual_summary() { state() = SummaryState{}; }

// Has to run first in the annual summary: it clears the electric and fossil sums in w that ANNSUM
// then fills, and sets the fuel factor and targets used by summary_rated.
void summary_targets(SummaryWork& w) {
    auto& S = state();
    auto& R = RAWDAT;
    if (S.first) {
        rt::FText<256> folder = FILNAM.HFILES(7);
        FIXPATH(folder);
        // The presence of the file is what counts here; its contents are not read.
        const std::string name = folder.trimmed() + "NewTarget.Qor";
        S.newtgt = rt::file_exists(name);
        S.first = false;
        if (S.newtgt) WINMB(" New Energy Target for GOP used, Method= " + rt::fwrite("(I1)", {1}));
    }
    const int g1 = R.GENDES(1);
    const bool multi = g1 == 2 || g1 == 3 || g1 == 4 || g1 == 6 || g1 == 8 || R.GENDES(155) == 1;
    const float vol = R.HSEVOL;
    const float ratio = vol > 0 ? CALDAT.Sarea / vol : 0.0f;
    // A multiple dwelling with little surface for its volume gets a lower target: a ratio of 0.6
    // gives 0.55 + 0.27 = 0.82. Above 0.9 there is no reduction.
    w.rmulti = (!multi || ratio > 0.9f) ? 1.0f : 0.55f + 0.45f * ratio;
    const int sp = R.SPDWSQ(1);
    // The order of the tests matters: a heat pump that uses more energy than the furnace counts as
    // electric whatever the fuel code. 3.6 divided by the factor acts as an efficiency, 0.8 for
    // 4.5, 0.9 for 4.0 and 0.75 for 4.8.
    if (sp == 1 || HEATPM.FURNEN(13) < HEATPM.HPMPEN(13)) w.fuelf = 3.6f;
    else if (sp == 5) w.fuelf = 4.8f;
    else if (S.newtgt) w.fuelf = sp == 3 ? 4.3373494f : 4.0f;
    else w.fuelf = 4.5f;
    if (diag())
        WINMSG(" A/V,  Rmulti=" + rt::fwrite("(I4,L2,2F8.4)", {g1, multi, ratio, w.rmulti}) + "  FuelF=" +
               rt::fwrite("(F8.4)", {w.fuelf}));
    const float dd = PARM.DEGDAY;
    if (R.GENDES(87) == 6) {
        w.httgt = 57.0f * dd / 6000.0f * (30.0f + vol / 2.5f);
        if (diag()) {
            const std::string msg = "==>Target Revised Oct 13/98 DEGDAY, HSEVOL" +
                                    rt::fwrite("(3F10.1)", {dd, vol, w.httgt});
            WINMB(msg);
            WINMSG(msg);
        }
    } else {
        // With dd = 4500, a volume of 500 and rmulti = 1 the target is 36.75 * 240 = 8820, and at
        // a factor of 4.5 SPCTGT becomes 39690.
        w.httgt = w.rmulti * (49.0f * dd / 6000.0f) * (40.0f + vol / 2.5f);
    }
    SUMMR1.SPCTGT = w.fuelf * w.httgt;
    w.qhtelec = w.qhtfoss = w.qdhwelec = w.qdhwfoss = 0;
    w.tgtheat = w.httgt * 3.6f;
    // The last quotient is 1 at a DGT of 9.5; colder ground raises the hot-water target.
    w.tgtdhw = 19405.152f * (55.0f - PARM.DGT) / 45.5f;
    if (diag())
        WINMSG("==>Target" + rt::fwrite("(7F10.1)", {dd, PARM.DGT, vol, w.httgt, SUMMR1.SPCTGT, w.tgtheat,
                                                     w.tgtdhw}));
}

// Reads SPCON for the first credit, so ANNSUM must have completed the space-heating sum.
// GENDAT(135) receives the total that the target, the rating and the emissions use.
void summary_credits(SummaryWork&) {
    auto& R = RAWDAT;
    if (R.GENDES(49) == 1) {
        int sum = 0;
        for (int k = 1; k <= 6; ++k)
            if (R.GENDES(49 + k) == 1) sum += EELCR[k - 1];
        // Measures 1 and 3 together give 110 + 65 = 175 kWh, stored as 630 after the factor 3.6.
        R.GENDAT(48) = 3.6f * float(sum);
    } else {
        R.GENDAT(48) = 0;
    }
    float c = 0;
    for (int k = 1; k <= 7; ++k) {
        if (R.GENDES(139 + k) != 1) continue;
        if (k == 1) {
            // Credit 1 is not typed in: it is one percent of the space heating, divided by 3.6 to
            // match the other credits and multiplied back in the total.
            R.GENDAT(128) = 0.01f * SUMMR1.SPCON / 3.6f;
            c += R.GENDAT(128);
        } else if (k == 3 || k == 6 || k == 7) {
            // The unit codes of credits 3, 6 and 7 lie in GENDES(147), (148) and (149). A code
            // outside 1..3 counts as 2, which leaves the amount as it is.
            int u = k == 3 ? R.GENDES(147) : R.GENDES(142 + k);
            if (u < 1 || u > 3) u = 2;
            float a = R.GENDAT(127 + k);
            if (u == 1) a *= 293.0711f;
            else if (u == 3) a *= 277.778f;
            c += a;
        } else {
            c += R.GENDAT(127 + k);
        }
    }
    R.GENDAT(135) = c * 3.6f + R.GENDAT(48);
    if (diag()) {
        std::string line = "Other Energy Credits";
        for (int k = 140; k <= 149; ++k) line += rt::fwrite("(I3)", {R.GENDES(k)});
        for (int k = 128; k <= 134; ++k) line += rt::fwrite("(F9.1)", {R.GENDAT(k)});
        WINMSG(line + rt::fwrite("(F10.1)", {R.GENDAT(135)}));
    }
}

// Needs GENDAT(135) from summary_credits. GENDAT(144) is the photovoltaic part, kept apart and
// still to be multiplied by 3.6.
void summary_total_target() {
    auto& S = SUMMR1;
    S.ASTTAR = S.SPCTGT + S.DHWTGT + RAWDAT.GENDAT(135) + RAWDAT.GENDAT(144) * 3.6f;
}

// Adds the credits into w.tgtheat, so a second call with the same w would count them twice.
// FULSUM(1) and the hot-water split have to be complete beforehand.
void summary_rated(SummaryWork& w) {
    auto& R = RAWDAT;
    const float rh = state().newtgt ? w.qhtfoss * (3.6f / w.fuelf) + w.qhtelec : w.qhtfoss * 0.8f + w.qhtelec;
    const float ro = 1.136f * (0.88f * w.qdhwelec + 0.57f * w.qdhwfoss) + SUMMR1.FULSUM(1);
    w.tgtheat += R.GENDAT(135);
    const float ref = w.tgtheat + w.tgtdhw + 31536.0f;
    const float rated = rh + ro;
    // Rated use equal to the reference gives 80, and 1.6 times the reference gives 68. The rating
    // itself goes to the diagnostic listing; what is stored is the pair it comes from.
    const float rating = ref != 0 ? 100.0f - 20.0f * rated / ref : 0.0f;
    if (diag()) {
        WINMSG(" TM target" + rt::fwrite("(3F10.1)", {R.GENDAT(135), w.tgtheat, w.tgtdhw}));
        WINMSG(" CHEERS data" + rt::fwrite("(6F8.0)", {w.qhtelec, w.qhtfoss, w.qdhwelec, w.qdhwfoss, rh, ro}));
        WINMSG(" CHEERS results" + rt::fwrite("(2F8.0)", {rated, ref}) + " RATING = " +
               rt::fwrite("(F7.2)", {rating}) + "  %");
    }
    R.GENDAT(69) = rated;
    R.GENDAT(70) = ref;
}

// Turns the energy of the 22 end uses into fuel units, by fuel and by the column that PTRS names.
// A bad fuel code with energy behind it sets status 234 but does not stop the remaining end uses
// or the summary.
void summary_consumption(rt::int32& status) {
    auto& S = SUMMR1;
    for (int f = 1; f <= 5; ++f)
        for (int c = 1; c <= 4; ++c) S.FULCON(f, c) = 0;
    for (int i = 1; i <= 22; ++i) {
        const int f = S.JFUEL(i);
        const int c = S.PTRS(i);
        const float e = S.FULSUM(i);
        if (f < 1 || f > 5) {
            // An unused end use may carry no valid fuel code, so it is passed over silently as
            // long as its energy is negligible.
            if (e > 0.1f) {
                const std::string msg = " ANNSUM: Device #" + rt::fwrite("(I3)", {i}) + "  Fuel Type is out of range" +
                                        " (1..5), Value =" + rt::fwrite("(2I5,F10.3)", {f, c, e});
                WINMSG(msg);
                WINMB(msg);
                status = 234;
            }
            continue;
        }
        if (e > 0.00001f && c > 0 && c <= 4) {
            float q = e * S.FCVRT(f);
            if (f == 5) q *= wood_factor(wood_kind_of_end_use(i));
            S.FULCON(f, c) += q;
        }
    }
    // Column 5 is the sum over the columns, from which GREENHOUSE_GAS works back to energy.
    for (int f = 1; f <= 5; ++f) S.FULCON(f, 5) = S.FULCON(f, 1) + S.FULCON(f, 2) + S.FULCON(f, 3) + S.FULCON(f, 4);
}

// Relies on FULCON from summary_consumption and on GENDAT(69) and GENDAT(70) from summary_rated,
// so it comes after both. Results go to GENDAT(98) to GENDAT(103) and GENDAT(122).
void GREENHOUSE_GAS(const rt::int32& heating_fuel) {
    auto& R = RAWDAT;
    const auto& S = SUMMR1;
    int r = 2;
    const int nreg = DIRWTH.NREGON;
    // WTHREG replaces the default region 2 for these two values of NREGON when it is positive.
    if ((nreg == 13 || nreg == 14) && R.WTHREG > 0) r = R.WTHREG;
    const float credit = 0.001f * R.GENDAT(135);
    auto emission = [&](int f, float gj) {
        if (f >= 2) return gj * GHGFOSSIL[f - 2];
        // The energy credits reduce electricity alone, and not below zero. 50 GJ of fuel 2 gives
        // 50 * 50.3239 = 2516 kg with no credit taken.
        return std::max(0.0f, gj - credit) * electric_emission(r);
    };
    float sum = 0;
    for (int f = 1; f <= 5; ++f) {
        const float g = emission(f, 0.001f * S.FULCON(f, 5) / S.FCVRT(f));
        R.GENDAT(97 + f) = g;
        sum += g;
    }
    R.GENDAT(103) = sum;
    if (diag())
        WINMSG("~GHG annual" + rt::fwrite("(I3,6F10.1)", {r, R.GENDAT(98), R.GENDAT(99), R.GENDAT(100), R.GENDAT(101),
                                                          R.GENDAT(102), R.GENDAT(103)}));
    // Energy still to be used up to reach 1.6 times the reference, the point where the rating is
    // 68. A reference of 100000 and a rated use of 120000 leave 40 GJ; a house beyond that point
    // gets a negative amount.
    float x = (1.6f * R.GENDAT(70) - R.GENDAT(69)) * 0.001f;
    // Undoes the 0.8 by which summary_rated weighs fossil heating without the new target: 40 GJ
    // becomes 50 GJ of fuel.
    if (heating_fuel != 1) x /= 0.8f;
    float sum68 = 0;
    for (int f = 1; f <= 5; ++f) {
        float g = 0.001f * S.FULCON(f, 5) / S.FCVRT(f);
        if (f == heating_fuel) g += x;
        sum68 += emission(f, g);
    }
    R.GENDAT(122) = sum68;
    if (diag())
        WINMSG("~TM 68 GHG rating=" + rt::fwrite("(6F10.1)", {S.FULCON(5, 5), R.GENDAT(69), R.GENDAT(70),
                                                              R.GENDAT(103), R.GENDAT(122), x}));
}

void summary_heating_by_fuel() {
    const auto& S = SUMMR1;
    float htge[6] = {0, 0, 0, 0, 0, 0};
    for (int i = 1; i <= 22; ++i) {
        const int f = S.JFUEL(i);
        // Column 1 of PTRS picks the heating end uses; the other fuel-burning equipment is given
        // column 4 in ANNSUM and so stays out.
        if (S.PTRS(i) != 1 || f < 1 || f > 5) continue;
        htge[f] += S.FULSUM(i);
        if (diag()) WINMSG("HtgE" + rt::fwrite("(2I4,2F12.1)", {i, f, S.FULSUM(i), htge[f]}));
    }
    for (int f = 1; f <= 5; ++f) RAWDAT.GENDAT(145 + f) = htge[f];
}

// FCOSTM changes meaning on the way: it collects the energy of each fuel in GJ, then each entry is
// overwritten by its cost. The collecting adds to what is there, so ANNSUM clears the array first.
// FCDONE stays 0 on each early return.
void summary_costs() {
    auto& F = FUELC01;
    auto& N = FUELC02;
    auto& R = RAWDAT;
    F.FCDONE = 0;
    if (F.FCFLdd == 0 || F.FRSet == 0 || F.FCCalc == 0) return;
    rt::FArray<rt::int32, 5> added;
    rt::int32 pst = 0;
    PHONEYRATES(added, pst);

    // The library fuel that prices fuel f in month m.
    int fptr[6][13] = {};
    // Each fuel needs at least one library entry, even one that no device uses; otherwise the
    // costs are switched off.
    for (int f = 1; f <= 5; ++f) {
        int list[16];
        int n = 0;
        for (int e = 1; e <= F.NUMFUEL && n < 16; ++e)
            if (F.FUELTYP(e) == f) list[n++] = e;
        if (n == 0) {
            F.FCFLdd = 0;
            F.FRSet = 0;
            WINMB(calc::text_line(1144, {f}));
            return;
        }
        for (int m = 1; m <= 12; ++m) {
            // The rate number counts the entries of this fuel in library order: with entries 4 and
            // 9, rate 2 means entry 9. Zero or less stands for the first.
            int r = R.FUELRT(f, m);
            if (r <= 0) r = 1;
            if (r > n) {
                F.FCFLdd = 0;
                F.FRSet = 0;
                WINMSG(calc::text_line(1076, {f, m, r, n}));
                WINMB(calc::text_line(1145, {}));
                return;
            }
            fptr[f][m] = list[r - 1];
            PARM.FPTRFT(f, m) = fptr[f][m];  // the library fuel the fuel-cost listing shows
        }
    }

    // Energy of each fuel by month, GJ.
    int ndev[6] = {0, 0, 0, 0, 0, 0};
    bool wood = false;
    const int nd = std::clamp<int>(F.NUMDEV, 0, 16);
    for (int d = 1; d <= nd; ++d) {
        const int f = F.DEVFT(d);
        if (f < 1 || f > 5) continue;
        // Devices 5 to 7 hold kWh and the others MJ, so 500 kWh and 1800 MJ both become 1.8 GJ.
        float k = (d >= 5 && d <= 7) ? 0.0036f : 0.001f;
        ndev[f] += 1;
        if (f == 5) {
            k *= wood_factor(wood_kind_of_device(d));
            wood = true;
        }
        for (int m = 1; m <= 12; ++m) F.FCOSTM(f, m) += k * F.ECONMN(d, m);
    }
    if (diag())
        WINMSG("# of devices using each fuel" + rt::fwrite("(5I4)", {ndev[1], ndev[2], ndev[3], ndev[4], ndev[5]}));

    bool unit_msg = false;
    for (int f = 1; f <= 5; ++f) {
        if (ndev[f] == 0) continue;
        float annual = 0;
        for (int m = 1; m <= 12; ++m) {
            const int e = fptr[f][m];
            const int u = F.FUELUNT(e);
            // Electricity has two units; the remaining factors in its row of URSC are zero.
            const int umax = f == 1 ? 2 : 4;
            if (u < 1 || u > umax) {
                if (!unit_msg) {
                    const std::string msg = calc::text_line(1087, {fuel_source_field(f), e, u});
                    WINMSG(msg);
                    WINMB(msg);
                    if (diag()) {
                        // LO is switched for the one listing and put back, so later output goes
                        // where it went before.
                        const rt::int32 lo = DEVICE.LO;
                        DEVICE.LO = 49;
                        calc::fuel_listing(" ");
                        DEVICE.LO = lo;
                    }
                }
                // One message serves the whole run. The loop goes on, but the flag keeps FCDONE at
                // 0.
                unit_msg = true;
            }
            if (u == 1 && DEVICE.IODFLT(23) == 2001 && std::fabs(F.FUELDAT(e, 4) - 50.0f) < 0.001f &&
                N.FUELNAM(e)[0] == CTLCHR.EGOPW[std::size_t(f - 1)] && N.FUELDOC(e).sub(27, 30) == "!!!!")
                added(f) = f;
            // Takes the energy out of FCOSTM before the same entry is overwritten with the cost.
            const float q = (u >= 1 && u <= 4) ? URSC[f - 1][u - 1] * F.FCOSTM(f, m) : 0.0f;
            float cost = F.FUELDAT(e, 2);
            float low = F.FUELDAT(e, 1);
            const bool log_month = m == 7 || (m == 1 && wood && diag());
            if (log_month && diag())
                WINMSG(rt::fwrite("(4I4,2F12.3)", {f, m, e, u, F.FCOSTM(f, m), q}));
            // The minimum charge covers the quantity up to the minimum
            // quantity: a block that ends at or below what is already
            // covered adds nothing.  What lies above the last block in use
            // is priced at that block's price.
            float last_price = 0.0f;
            bool above_all = true;
            // Limits lie in items 3, 5, 7 and 9, each followed by its price. Example: 10 covers
            // the first 50 units, then 0.10 applies up to 200 and 0.08 beyond. For 300 units the
            // cost is 10 + 150 * 0.10 + 100 * 0.08 = 33.
            for (int j = 3; j <= 9; j += 2) {
                float limit = F.FUELDAT(e, j);
                const float price = F.FUELDAT(e, j + 1);
                // A block with no limit after it is open-ended. Item 9 is the last limit, so it
                // has no successor to test.
                if (j < 9 && F.FUELDAT(e, j + 2) < 0.001f) limit = 99999.0f;
                if (log_month && diag())
                    WINMSG(rt::fwrite("(2I4,4F12.3)", {j, (j - 1) / 2 + 1, cost, low, limit, price}));
                // A block with neither a limit nor a price of its own is not in use.
                if (F.FUELDAT(e, j) > 0.0f || price != 0.0f) last_price = price;
                if (limit <= low) continue;
                if (limit < q) {
                    cost += price * (limit - low);
                    low = limit;
                } else {
                    if (low < q) cost += price * (q - low);
                    above_all = false;
                    break;
                }
            }
            // Reached with units left over when the quantity lies above the limit of the last
            // block.
            if (above_all && low < q) cost += last_price * (q - low);
            // Negative prices could pull the sum under the minimum charge.
            cost = std::max(cost, F.FUELDAT(e, 2));
            F.FCOSTM(f, m) = cost;
            annual += cost;
        }
        F.FCOSTA(f) = annual;
    }
    float total = 0;
    for (int m = 1; m <= 12; ++m) {
        F.FCOSTM(6, m) = F.FCOSTM(1, m) + F.FCOSTM(2, m) + F.FCOSTM(3, m) + F.FCOSTM(4, m) + F.FCOSTM(5, m);
        total += F.FCOSTM(6, m);
    }
    F.FCOSTA(6) = total;
    F.FCDONE = unit_msg ? 0 : 1;
    if (DEVICE.el_i4(24) != 0 || diag())
        WINMSG(calc::text_line(1153, {F.FCOSTA(1), F.FCOSTA(2), F.FCOSTA(3), F.FCOSTA(4), F.FCOSTA(5), F.FCOSTA(6)}));
    bool shown = false;
    for (int f = 1; f <= 5; ++f) {
        if (F.FCOSTA(f) > 0.01f && added(f) == f) {
            WINMB(calc::text_line(2208, {fuel_source_name(f).empty() ? std::string(" ")
                                                                             : fuel_source_name(f)}));
            shown = true;
        }
    }
    // After the notice the annual costs are blanked; the monthly ones in FCOSTM remain.
    if (shown) F.FCOSTA.fill(0);
}

// Gathers the results of the monthly runs by end use (FULSUM) and by device (ECONMN), then calls
// the steps in an order they depend on: credits before the total target, rating and consumption
// before the emissions, costs last.
void ANNSUM(rt::int32& status) {
    auto& R = RAWDAT;
    auto& S = SUMMR1;
    auto& F = FUELC01;
    auto& H = HEATPM;
    auto& C = COOLCM;
    auto& V = HRVDAT;
    const auto& HOURS = CONDAT.HOURS;
    SummaryWork w;
    status = 0;
    // Takes back the 0.1 floor that ANNINI put in for the calculation, so that absent items read
    // as zero again.
    for (int k = 1; k <= 17; ++k)
        if (CALDAT.RVALUE(k) < 0.1001f) CALDAT.RVALUE(k) = 0;
    summary_targets(w);

    // Space heating.
    w.htfuel = 1;
    const float e = (H.FURNEN(13) + H.PILOTE(13)) * 3.6f;
    const rt::int16 backup = H.HPBACKUP;
    // Either sign is enough; ANNINI clears HPcap when no heat pump is chosen.
    const bool heat_pump = R.GENDES(163) == 1 || H.HPcap > 0.00001f;
    if (heat_pump) {
        S.FULSUM(7) = H.HPMPEN(13) * 3.6f;
        S.FULSUM(8) = e;
        S.SPCON = S.FULSUM(7) + S.FULSUM(8);
        S.JFUEL(8) = backup;
        // With a heat pump, device 1 is the pump and device 2 its backup. Without one, device 1 is
        // the furnace and device 2 has no fuel. htfuel stays 1 unless the furnace or backup burns
        // another fuel.
        F.DEVFT(1) = 1;
        F.DEVFT(2) = backup;
        w.qhtelec = S.FULSUM(7);
        if (F.DEVFT(2) == 1) w.qhtelec += e;
        else {
            w.qhtfoss = e;
            w.htfuel = F.DEVFT(2);
        }
    } else {
        S.SPCON = e;
        S.FULSUM(2) = e;
        F.DEVFT(1) = R.SPDWSQ(1);
        F.DEVFT(2) = 0;
        if (F.DEVFT(1) == 1) w.qhtelec = e;
        else {
            w.qhtfoss = e;
            w.htfuel = F.DEVFT(1);
        }
    }
    S.JFUEL(2) = R.SPDWSQ(1);

    // NUMDEV is the highest device number in use, not a count: supplementary heaters raise it to 8
    // or 9 and other equipment to as much as 13.
    F.NUMDEV = 7;
    F.DEVFT(5) = F.DEVFT(6) = F.DEVFT(7) = 1;

    // Supplementary heaters.
    for (int k = 1; k <= 2; ++k) {
        if (R.GENDES(23 + k) != 1) continue;
        // Start of the heater's two runs of twelve months in SUPCAL: 17..28 and 29..40 for the
        // first, 41..52 and 53..64 for the second.
        const int b = k == 1 ? 16 : 40;
        const int fuel = R.SUPINT(k, 1);
        F.NUMDEV = rt::int16(7 + k);
        F.DEVFT(7 + k) = rt::int16(fuel);
        // The efficiency is held to at least 1 percent, so a blank one does not divide by zero.
        const float eff = std::max(R.SUPREL(k, 3), 1.0f) * 0.01f;
        const float p = R.SUPREL(k, 4) / 24.0f;
        S.JFUEL(20 + k) = fuel;
        if (diag()) WINMSG(" Supp Heat" + rt::fwrite("(2I3,3F10.3)", {k, fuel, eff, R.SUPREL(k, 4), p}));
        float total = 0;
        for (int m = 1; m <= 12; ++m) {
            const float pilot = p * HOURS(m);
            // A sum of 1000 at 80 percent over 744 hours gives 1250 * 744 * 0.0036 = 3348.
            const float heat = (PARM.SUPCAL(b + m) + PARM.SUPCAL(b + 12 + m)) / eff * HOURS(m) * 0.0036f;
            F.ECONMN(7 + k, m) = pilot + heat;
            total += pilot + heat;
        }
        S.FULSUM(20 + k) = total;
        if (diag()) WINMSG(" Supp Heat" + rt::fwrite("(2I3,F12.1)", {k, b + 12, total}));
    }

    // Other fuel-burning equipment.
    for (int f = 2; f <= 5; ++f) {
        float s = 0;
        for (int j = 1; j <= 12; ++j)
            if (R.IFOSEQP(1, j) == f) s += R.RFOSEQP(1, j);
        if (s <= 0.001f) continue;
        F.NUMDEV = rt::int16(8 + f);
        F.DEVFT(8 + f) = rt::int16(f);
        S.JFUEL(15 + f) = f;
        S.PTRS(15 + f) = 4;
        // The sum s is a daily amount: 10 a day gives 3650 for the year and 310 for a month of 744
        // hours.
        S.FULSUM(15 + f) = s * 365.0f;
        if (diag()) WINMSG(" FULSUM" + rt::fwrite("(3I4,F12.1)", {F.NUMDEV, 15 + f, f, S.FULSUM(15 + f)}));
        for (int m = 1; m <= 12; ++m) F.ECONMN(8 + f, m) = s / 24.0f * HOURS(m);
    }

    // Base loads and photovoltaic electricity.
    const float b = R.BASTOT / 24.0f;
    const bool pv = ORBDAT.PV_Module > 0;
    if (pv) {
        PV_CALC();
        // Switches off credit 4 in summary_credits, since computed photovoltaic output enters
        // through GENDAT(144) and would be counted twice.
        R.GENDAT(131) = 0;
        R.GENDES(143) = 2;
    }
    w.pvused = 0;
    std::string months;
    bool excess = false;
    for (int m = 1; m <= 12; ++m) {
        const float base = b * HOURS(m);
        float used = 0;
        if (pv) {
            used = ORBDAT.PV_MONTHLY(2, m);
            // Output is credited up to the base load of the same month: 850 against a load of 700
            // counts as 700, leaves device 5 at zero and puts the month in the message.
            if (used > base) {
                months += month_abbreviation(m) + ", ";
                excess = true;
                used = base;
            }
        }
        F.ECONMN(5, m) = base - used;
        w.pvused += used;
        F.ECONMN(6, m) = V.HRVKWD(m) + H.FANEN(m) + C.ACIFE(m) + C.ACVE(m) + V.HVR15 * 0.001f * HOURS(m);
        // summary_costs adds energy into these entries and needs them empty.
        for (int f = 1; f <= 6; ++f) F.FCOSTM(f, m) = 0;
    }
    R.GENDAT(144) = w.pvused;
    if (excess) {
        while (!months.empty() && months.back() == ' ') months.pop_back();
        // The spaces are gone by now, so this drops the comma after the last month.
        if (!months.empty()) months.pop_back();
        const std::string msg = calc::text_line(1619, {months, ORBDAT.PV_SUMMARY(5) - w.pvused});
        WINMSG(msg);
        WINMB(msg);
    }
    for (int d = 1; d <= F.NUMDEV; ++d) {
        float sum = 0;
        for (int m = 1; m <= 12; ++m) sum += F.ECONMN(d, m);
        F.ECONAN(d) = sum;
    }
    // Needs the device totals just formed. Devices 8 and 9 are already in MJ, while the fan energy
    // still takes the factor 3.6.
    const float a = F.ECONAN(8) + F.ECONAN(9) + S.FANSUM(1, 2) * 3.6f;
    S.SPCON += a;
    w.qhtelec += a;
    S.FULSUM(9) = C.unit_electricity(13) * 3.6f;
    S.VFANHS = std::max(0.0f, (V.HVR9 - V.FANHTD) * 3.6f);
    // Adds to the stored value, so it must run once per set of results, and before the totals and
    // FULSUM(5) below.
    S.FANSUM(1, 1) += V.HVR9;
    S.VFANOS = (V.HVR10 - V.HVR9) * 3.6f;
    for (int j = 1; j <= 3; ++j) S.FANSUM(4, j) = S.FANSUM(1, j) + S.FANSUM(2, j) + S.FANSUM(3, j);
    S.FULSUM(5) = S.FANSUM(1, 1) * 3.6f;
    S.FULSUM(6) = S.FANSUM(2, 1) * 3.6f;
    S.FULSUM(10) = S.FANSUM(3, 1) * 3.6f;
    S.FULSUM(11) = S.FANSUM(1, 2) * 3.6f;
    S.FULSUM(12) = S.FANSUM(2, 2) * 3.6f;
    S.FULSUM(13) = S.FANSUM(3, 2) * 3.6f;
    S.FULSUM(14) = S.FANSUM(1, 3) * 3.6f;
    S.FULSUM(15) = S.FANSUM(2, 3) * 3.6f;
    S.FULSUM(16) = S.FANSUM(3, 3) * 3.6f;
    if (diag()) {
        std::string line = " EE lighting";
        for (int k = 49; k <= 55; ++k) line += rt::fwrite("(I3)", {R.GENDES(k)});
        WINMSG(line);
    }
    summary_credits(w);
    const float v = V.HVR9 * 3.6f;
    S.ASDHEC = std::max(0.0f, S.SPCON + S.DWCON + v);
    w.qhtelec += v;
    summary_total_target();
    // 1314 is 365 * 3.6, which turns a daily load in kWh into MJ a year.
    S.BASELE = R.BASTOT * 1314.0f;
    // Net of photovoltaic output, as for device 5, so consumption and costs start from the same
    // electricity.
    S.FULSUM(1) = S.BASELE - (pv ? R.GENDAT(144) * 3.6f : 0.0f);
    // End uses 3 and 4 are the hot-water devices, split by fuel because summary_rated weighs
    // electricity with 0.88 and other fuels with 0.57.
    for (int i = 3; i <= 4; ++i) {
        if (F.DEVFT(i) == 1) w.qdhwelec += S.FULSUM(i);
        else w.qdhwfoss += S.FULSUM(i);
    }
    summary_rated(w);
    summary_consumption(status);
    GREENHOUSE_GAS(w.htfuel);
    summary_heating_by_fuel();
    summary_costs();
}

}  // namespace qor
