// Design heat loss and heat gain of a basement or walkout: the inventory of
// its heat paths (windows, doors, floor headers, pony walls, the walls above
// and below grade, the floor above, air leakage, radiant floors), its design
// loads, and its detail list entry by entry.
#include "rt/std_common.h"

#include <algorithm>
#include <cstdio>

#include "qor/blocks.h"
#include "qor/foundation.h"
#include "qor/house.h"
#include "qor/rooms.h"
#include "qor/services.h"
#include "rooms_internal.h"

namespace qor {

namespace {

constexpr rt::real4 kPanelRsi[4] = {0.346f, 0.173f, 0.006f, 0.012f};
constexpr int kMaxEntries = 266;

// The clamped flag is doubled, so it selects entry 0 (0.346) or entry 2 (0.006) of the table.
rt::real4 panel_rsi(int flag) { return kPanelRsi[2 * std::clamp(flag, 0, 1)]; }

// Temperature of radiant panel `k` (RADREL pair), Tb when it has none.
rt::real4 radiant(int k, rt::real4 tb, bool& on) {
    on = false;
    if (RAWDAT.GENDES(62) != 2) return tb;
    // The pair holds a temperature and a percentage; a share of practically zero counts as no
    // panel.
    const rt::real4 f = RAWDAT.RADREL(1, 2, k) * 0.01f;
    if (f <= 0.0001f) return tb;
    rt::real4 t = RAWDAT.RADREL(1, 1, k);
    if (t < 21.0f) t = 33.0f;
    on = true;
    // Only the panel's share is lifted above `tb`. With tb = 20, a share of 25 and a stored
    // temperature of 0, t becomes 33 and the result is 20 + 0.25 * 13 = 23.25.
    return tb + f * (t - tb);
}

// Takes square metres and converts to square feet unless the unit setting is "M".
std::string area_text(rt::real4 a) {
    const bool metric = RAWCHR.IUNITS() == std::string_view("M");
    char b[48];
    std::snprintf(b, sizeof b, "%11.3f %s", double(metric ? a : a * 10.76391f), metric ? "m2" : "ft2");
    return b;
}

void warn(const std::string& msg) {
    WINMSG(msg);
    WINMB(msg);
}

int month_or(int m, int fallback) { return (m >= 1 && m <= 12) ? m : fallback; }

}  // namespace

// Works in two stages. The inventory loops add each component to a conductance sum and, while
// there is room, to a detail slot; the totals then come from the sums and the detail loads from
// the slots. Results go to `loads(i, 1..3)`, several columns of `F`, the detail arrays and `F280`.
// Most `F280` rows are added to, not set, so what they hold on entry stays in the result.
void BASEMENT2_DESIGN_HEAT_LOSS_GAIN(const rt::int32& i, FoundationLoads& loads, const rt::int32& diag) {
    auto& F = BSMT96.RFNDATN;
    auto& DET = BSMT96.RFNDDET;
    auto& F280 = LIBREC1.F280_LOADS;
    char buf[256];
    // Tells the detail loads at the end what each slot holds: 1 to 8 is a window group, -3 a door,
    // -27 a pony wall, -28 a floor header, and 0, -29 and -30 the three fixed entries. Slots count
    // from 1, hence the extra element.
    int kind[kMaxEntries + 1] = {};
    int n = 0;
    bool full = false;
    // Next detail entry, or 0 when the list is full (the component still
    // counts in the conductances).
    auto next = [&]() -> int {
        // Three places stay reserved for the fixed entries. At most 263 slots are handed out, so N
        // + 3 never passes 266.
        if (n >= kMaxEntries - 3) {
            // `full` keeps the warning to one per call, however many components follow.
            if (!full) warn(rooms::line(" Basement detail list full, foundation", i, kMaxEntries));
            full = true;
            return 0;
        }
        return ++n;
    };

    const rt::real4 tb = RAWDAT.GENDAT(10);
    const int mh = month_or(RAWDAT.GENDES(96), 1);
    const rt::real4 fag = F(i, 24), ffl = F(i, 25), fbg = F(i, 31);
    bool radiant_floor = false, radiant_above = false;
    // Without a panel both temperatures equal `tb`, which makes the radiant terms further down
    // vanish or fall back to the plain room temperature.
    const rt::real4 trf = radiant(6, tb, radiant_floor);
    const rt::real4 tfa = radiant(5, tb, radiant_above);

    // Windows.
    rt::real4 kw = 0, kdw = 0, ao = 0, gw = 0;
    for (int j = 1; j <= 8; ++j) {
        // Window groups 1 to 8 use component types 18 to 25, which are also their rows in `F280`.
        const int t = 17 + j;
        for (int e = 1; e <= std::clamp<int>(RAWDAT.NTRIES(t), 0, 64); ++e) {
            if (SUMMR1.CMPPTR(j, e, 3) < 2) continue;
            const int h = SUMMR1.CMPPTR(j, e, 1), hn = SUMMR1.CMPPTR(j, e, 2);
            const rt::real4 a = CALDAT.ELAREA(t, e);
            rt::real4 r = CALDAT.ELRVAL(t, e);
            // A resistance of zero or less adds no conductance instead of dividing by zero.
            const rt::real4 u = r > 0.0f ? a / r : 0.0f;
            const char* what = nullptr;
            // The parent decides which sums grow. A window in the above-grade wall takes area from
            // that wall (`ao`). One in a pony wall does not, since the pony wall loop subtracts
            // its own openings. One in a door belongs here only if the door's own parent index is
            // this foundation, and its conductance is kept apart in `kdw`.
            if (h == 10 && hn == i) {
                ao += a;
                kw += u;
                what = " Window in BWAG";
            } else if (h == 15 && hn == i) {
                kw += u;
                what = " Window in Pony";
            } else if (h == 3 && hn >= 1 && hn <= 64 && SUMMR1.CMPPTR(9, hn, 2) == i) {
                kdw += u;
                ao += a;
                what = " Window in Door";
            }
            if (!what) continue;
            std::snprintf(buf, sizeof buf, "%s%4d%4d%4d%4d%8.3f%8.3f%8.4f", what, j, e, h, hn, double(ao), double(a),
                          double(r));
            WINMSG(buf);
            const int slot = next();
            const rt::real4 tilt = rooms::glf_tilt(RAWDAT.WINDOW(j, 1, e), RAWCHR.CMPLOC(j, e).view(), RAWDAT.ROOFSL);
            // The call works on a copy, so the resistance written to the detail entry remains the
            // one used for the conductance.
            rt::real4 rw = r;
            const rt::real4 glf = WINDOW_GLF(RAWCHR.WINCDE(j, e).view(), j, tilt, rw, RAWDAT.WINDOW(j, 5, e));
            gw += glf * a;
            // The window's cooling gain is booked here even when no slot was free. The cooling
            // pass at the end therefore must not add it to `F280` again.
            F280(2, t) += glf * a;
            if (slot > 0) {
                BSMT96C.FNDDETCH(i, slot) = RAWCHR.WINDOWNAME(j, 1, e);
                DET(i, 1, slot) = r;
                DET(i, 2, slot) = a;
                DET(i, 3, slot) = a;
                // Column 5 is filled early for windows; the cooling pass reads it back as their
                // load.
                DET(i, 5, slot) = glf * a;
                kind[slot] = j;
            }
            std::snprintf(buf, sizeof buf, " Bsm window%3d%3d%3d%9.1f%9.1f%9.1f%9.1f", j, e, slot, double(glf),
                          double(a), double(glf * a), double(F280(2, t)));
            WINMSG(buf);
        }
    }
    // Doors.
    rt::real4 kd = 0;
    for (int d = 1; d <= std::clamp<int>(RAWDAT.NTRIES(3), 0, 64); ++d) {
        const int h = SUMMR1.CMPPTR(9, d, 1);
        if ((h != 10 && h != 15) || SUMMR1.CMPPTR(9, d, 2) != i) continue;
        // Doors count with their net area, as the glass in them has already been added through
        // `kdw`.
        if (CALDAT.ELRVAL(3, d) > 0.0f) kd += CALDAT.ELANET(3, d) / CALDAT.ELRVAL(3, d);
        ao += CALDAT.ELANET(3, d);
        // With a full list the slot is 0 and only the entry is skipped; the sums above already
        // include the door.
        if (const int slot = next()) {
            BSMT96C.FNDDETCH(i, slot) = RAWCHR.AGNAME(3, 1, d);
            DET(i, 1, slot) = CALDAT.ELRVAL(3, d);
            DET(i, 2, slot) = CALDAT.ELAREA(3, d);
            DET(i, 3, slot) = CALDAT.ELANET(3, d);
            kind[slot] = -3;
        }
    }
    // Basement floor headers.
    rt::real4 kh = 0;
    for (int h = 1; h <= std::clamp<int>(RAWDAT.NTRIES(14), 0, 64); ++h) {
        // Headers are matched by foundation number and do not enter `ao`, so they take nothing
        // from the above-grade wall.
        if (RAWDAT.LOCBSMHEADER(h) != i) continue;
        const rt::real4 a = CALDAT.ELAREA(14, h);
        if (CALDAT.ELRVAL(14, h) > 0.0f) kh += a / CALDAT.ELRVAL(14, h);
        if (const int slot = next()) {
            BSMT96C.FNDDETCH(i, slot) = RAWCHR.AGNAME(5, 1, h);
            DET(i, 1, slot) = CALDAT.ELRVAL(14, h);
            DET(i, 2, slot) = a;
            DET(i, 3, slot) = a;
            kind[slot] = -28;
        }
    }
    // Pony walls.
    rt::real4 kp = 0;
    for (int p = 1; p <= std::clamp<int>(RAWDAT.NTRIES(15), 0, 64); ++p) {
        if (RAWDAT.LOCPONY(p) != i) continue;
        // Gross less net area is what windows and doors occupy in this pony wall.
        const rt::real4 openings = CALDAT.ELAREA(15, p) - CALDAT.ELANET(6, p);
        rt::real4 an = F(i, 56) - openings;
        // Openings larger than the wall would give a negative conductance and lower the loss, so
        // the area is held at zero after the warning and the calculation goes on.
        if (an < 0.0f) {
            std::snprintf(buf, sizeof buf, "Warning: Pony wall #%3d in foundation #%3d", p, int(i));
            warn(std::string(buf) + " does not have sufficient area to account   \nfor all the" +
                 " attachments.  Please edit the data. \n\nGross Pony wall area=" + area_text(F(i, 35)) +
                 "\nArea of Windows, Doors in Pony wall=" + area_text(openings) +
                 "\nAttached area above grade=" + area_text(F(i, 35) - F(i, 56)) +
                 "     BASEMENT2_Design_Heat_Loss_Gain");
            an = 0.0f;
        }
        if (CALDAT.ELRVAL(15, p) > 0.0f) kp += an / CALDAT.ELRVAL(15, p);
        const int slot = next();
        if (slot > 0) {
            std::snprintf(buf, sizeof buf, "Pony wall%2d", p);
            BSMT96C.FNDDETCH(i, slot) = buf;
            DET(i, 1, slot) = CALDAT.ELRVAL(15, p);
            DET(i, 2, slot) = CALDAT.ELAREA(15, p);
            DET(i, 3, slot) = an;
            kind[slot] = -27;
        }
        std::snprintf(buf, sizeof buf, " Pony wall%4d%4d%4d%8.1f%8.1f%8.1f%8.1f%8.4f", int(i), p, slot,
                      double(CALDAT.ELANET(6, p)), double(CALDAT.ELAREA(15, p)), double(an), double(kp),
                      double(CALDAT.ELRVAL(15, p)));
        WINMSG(buf);
    }
    if (diag == 1) {
        std::snprintf(buf, sizeof buf, " Bsm1 uWin, uDoor, uDoorWin%10.3f%10.3f%10.3f%10.3f%10.3f%10.3f", double(kw),
                      double(kd), double(kdw), double(kp), double(kh), double(gw));
        WINMSG(buf);
    }
    // From here on the count is fixed. The three fixed entries sit at N + 1 to N + 3, and the
    // stored count does not include them.
    const int N = n;
    keep_foundation_detail_extent();
    BSMT96.IFNDDET(i) = N;

    // Above-grade wall: the conductance the annual balance takes (its share
    // of the model's Sag, bound by the same wall in the outdoor air), so
    // that the design loss and the year's loss see one wall.
    const rt::real4 aag = F(i, 33), aatt = aag - F(i, 54);
    // `aag - aatt` is the area that may carry openings. With aag = 40, aatt = 10 and ao = 32 the
    // remainder is -2 and the user is warned, but nothing is corrected here. The test is skipped
    // when a pony wall conducts.
    if (kp <= 0.01f && aag - ao - aatt < 0.0f) {
        std::snprintf(buf, sizeof buf, "Warning: Foundation #%3d", int(i));
        warn(std::string(buf) + " does not have sufficient area to account   \nfor all the" +
             " attachments.  Please edit the data.\n\nGross A/G wall area=" + area_text(aag) +
             "\nAreaNon of Windows, Doors=" + area_text(ao) + "\nAttached area above grade=" + area_text(aatt) +
             "     BASEMENT2_Design_Heat_Loss_Gain");
    }
    const rt::real4 kag = basement_above_grade_wall(i, ao, kp > 0.01f);
    if (diag == 1) {
        std::snprintf(buf, sizeof buf, " Bsm1 uWall%3d%10.3f%10.3f%10.3f%10.3f%10.3f", int(i), double(F(i, 10)),
                      double(aag), double(ao), double(kag), double(fag));
        WINMSG(buf);
    }
    // Floor above and the three fixed entries.
    rt::real4 rfa = F(i, 16);
    // A missing resistance is replaced by 0.1 so that the division for `kfa` stays finite.
    if (rfa < 0.01f) rfa = 0.1f;
    const rt::real4 afa = BSMT96.IFNDATN(i, 4) > 0 ? F(i, 18) * F(i, 28) : F(i, 5);
    const rt::real4 kfa = afa / rfa;
    // The fixed lines are named in the language of the texts (their
    // English names until the texts are loaded).
    auto fixed = [&](int slot, rt::int32 item, rt::real4 r, rt::real4 a2, rt::real4 a3, int k) {
        // `item` counts from 1, hence the `item - 1` below; the same number selects the loaded
        // text.
        static const char* const english[3] = {"Floor above", "Above Grade", "Below Grade"};
        rt::FText<32> label;
        label = english[item - 1];
        if (texts_loaded()) GETTGL(1551, item, label);
        BSMT96C.FNDDETCH(i, slot) = label;
        DET(i, 1, slot) = r;
        DET(i, 2, slot) = a2;
        DET(i, 3, slot) = a3;
        kind[slot] = k;
    };
    fixed(N + 1, 1, rfa, afa, afa, 0);
    // The resistance is 0 here and in the next entry because their loads come from `kag`, `kbg`
    // and `krf`, not from area over resistance. The zero is harmless to the detail loop, which
    // divides only for entries 1 to N.
    fixed(N + 2, 2, 0.0f, aag, aag * fag - ao, -29);
    fixed(N + 3, 3, 0.0f, F(i, 34) + F(i, 36) + F(i, 37), F(i, 34) * fbg + F(i, 36) + F(i, 37), -30);

    // Air leakage and the walls and floor below grade.
    const rt::real4 kair = CONDAT.AIRCAP * F(i, 53) * RAWDAT.GENDAT(120);
    if (diag == 1) {
        std::snprintf(buf, sizeof buf, "Bsm uAir%3d%3d%10.3f%10.3f%10.3f%10.3f%10.3f", int(BSMT96.IFNDATN(i, 4)),
                      int(i), double(afa), double(F(i, 53)), double(CALDAT.VolHse), double(RAWDAT.GENDAT(120)),
                      double(kair));
        WINMSG(buf);
    }
    const rt::real4 fh = PARM.FHLMON(1, i, mh) * fbg + PARM.FHLMON(2, i, mh) * ffl;
    rt::real4 kbg = F(i, 11) * fbg + F(i, 21) * ffl, krf = 0.0f;
    // With a heated floor, the conductance `F(i, 11)` is split between walls and floor in
    // proportion to their own conductances, because the floor part loses heat from `trf` instead
    // of `tb`. With kwr = 6 and kfr = 2 the walls take 0.75 and the floor 0.25.
    if (radiant_floor) {
        const int k = std::clamp<int>(BSMT96.IFNDATN(i, 11), 1, 256);
        const rt::real4 rw = F(i, 15) + F(i, 19) + panel_rsi(PARM.IFNDFLAG(k, 4));
        const rt::real4 rf = F(i, 14) + panel_rsi(PARM.IFNDFLAG(k, 5));
        const rt::real4 kwr = rw > 0.0f ? F(i, 34) / rw : 0.0f;
        const rt::real4 kfr = rf > 0.0f ? F(i, 36) / rf : 0.0f;
        rt::real4 s = kwr + kfr;
        // Keeps the two shares finite when neither surface has a usable conductance.
        if (s <= 0.1f) s = 0.1f;
        kbg = F(i, 11) * fbg * kwr / s + F(i, 21) * ffl;
        krf = F(i, 11) * kfr / s + F(i, 21) * ffl;
        if (diag == 1) {
            std::snprintf(buf, sizeof buf, "RadFSs-Totals%12.2f%12.2f%12.2f%12.2f%12.2f%12.2f", double(kwr),
                          double(kfr), double(s), double(F(i, 11)), double(kbg), double(krf));
            WINMSG(buf);
        }
    }

    // Design heating and cooling totals.
    const rt::real4 tg = PARM.DGT, tc = RAWDAT.GENDAT(11);
    // Outdoor components see the design outdoor temperature, the ground terms see `tg`, and `fh`
    // is a heat flow already, not a conductance. The last term credits heat that a radiant floor
    // above sends down; without such a panel tfa equals tb and it is zero.
    const rt::real4 lh = (kag + kw + kd + kdw + kp + kh + kair) * (tb - PARM.DHDBT) + fh + kbg * (tb - tg) +
                         krf * (trf - tg) - kfa * (tfa - tb);
    loads(i, 1) = lh;
    F(i, 47) = kair * (tb - PARM.DHDBT);
    const rt::real4 q = kfa * (tfa - tb);
    loads(i, 3) = q;
    // The heating loss is kept in two parts, air leakage in column 47 and the rest here, so a
    // change to one must keep their sum equal to `lh`.
    F(i, 39) = lh - F(i, 47);
    F(i, 43) = q;
    DET(i, 4, N + 1) = q;
    DET(i, 5, N + 1) = 0.0f;
    if (diag == 1) {
        std::snprintf(buf, sizeof buf, " Bsm1 F_D %3d%10.1f%10.1f%10.1f", int(i), double(F(i, 39)), double(F(i, 43)),
                      double(lh));
        WINMSG(buf);
    }
    const int mc = month_or(RAWDAT.GENDES(12), 7);
    // Still signed as a loss: outdoors hotter than `tc` makes the terms negative. Window
    // conduction `kw` is not in the sum and appears only in the trace line below, since windows
    // enter through `gw`.
    const rt::real4 lc0 = (kag + kd + kdw + kp + kh) * (tc - PARM.DCDBT) + PARM.FHLMON(1, i, mc) + kbg * (tc - tg);
    std::snprintf(buf, sizeof buf, " Bsm1             %10.2f%10.2f%10.2f%10.2f%10.2f", double(lc0), double(gw),
                  double(kw * (tc - PARM.DCDBT)), double(tc), double(PARM.DCDBT));
    WINMSG(buf);
    const rt::real4 lc = lc0 - gw;
    if (diag == 1) {
        std::snprintf(buf, sizeof buf, " Bsm1 cooling load%10.2f", double(-lc));
        WINMSG(buf);
    }
    // The sign turns here from loss to gain: lc0 = -300 and gw = 900 give lc = -1200, stored as a
    // load of 1200.
    loads(i, 2) = -lc;
    F(i, 40) = -lc;
    F(i, 44) = 0.0f;

    // Detail loads: c = 4 heating, 5 cooling.
    for (int c = 4; c <= 5; ++c) {
        const bool heating = c == 4;
        const rt::real4 t = heating ? tb : tc;
        // The difference is reversed for cooling so that both seasons normally give positive
        // loads: 21 indoors and -25 outdoors give 46, while 30 outdoors and 25 indoors give 5.
        const rt::real4 dt = heating ? tb - PARM.DHDBT : PARM.DCDBT - tc;
        const int m = heating ? mh : mc;
        const rt::real4 tr = heating ? trf : tc;
        // The running sum starts with the floor above, which is `q` for heating and 0 for cooling,
        // so those entries must be written before this loop.
        rt::real4 s = DET(i, c, N + 1);
        rt::real4 l = kag * dt;
        DET(i, c, N + 2) = l;
        // `c - 3` turns the detail column into the `F280` column, 1 for heating and 2 for cooling.
        // This row and row 30 are set, not added to.
        F280(c - 3, 29) = l;
        s += l;
        l = kbg * (t - tg) + PARM.FHLMON(1, i, m) + krf * (tr - tg);
        // The expression is a loss to the ground; as a cooling load it counts with the opposite
        // sign.
        if (!heating) l = -l;
        DET(i, c, N + 3) = l;
        F280(c - 3, 30) = l;
        s += l;
        for (int e = 1; e <= N; ++e) {
            // The replacement is written back to the entry, so the heating pass warns and the
            // cooling pass then finds 1.0 and stays silent. The conductance sums above are not
            // touched by it.
            if (DET(i, 1, e) < 0.01f) {
                std::snprintf(buf, sizeof buf, " Bsm1 zer div%3d%3d%3d%10.2f%10.2f%10.2f", c, e, int(i),
                              double(DET(i, 1, e)), double(DET(i, 2, e)), double(DET(i, 3, e)));
                warn(buf);
                DET(i, 1, e) = 1.0f;
            }
            // A reversed temperature difference gives no load instead of a negative one.
            l = std::max(0.0f, DET(i, 3, e) / DET(i, 1, e) * dt);
            const int k = kind[e];
            // Must come before the cooling branch sets `l` to zero for pony walls and headers:
            // `F280` receives their conducted heat in both passes, while their cooling detail
            // entry shows 0.
            if (k == -27 || k == -28) F280(c - 3, -k) += l;
            if (heating) {
                DET(i, 4, e) = l;
                s += l;
                if (k == -3) F280(1, 17) += l;
                if (k >= 1 && k <= 8) F280(1, 17 + k) += l;
            } else {
                // Replaces the conducted heat by the gain stored during the window loop; the
                // heating pass writes only column 4, so the value is still there.
                if (k >= 1 && k <= 8) l = DET(i, 5, e);
                if (k == -3) F280(2, 17) += l;
                if (k == -27 || k == -28) l = 0.0f;
                DET(i, 5, e) = l;
                s += l;
            }
            std::snprintf(buf, sizeof buf, "%s%3d%3d%3d%3d%9.3f%9.1f%9.1f%9.1f",
                          heating ? " Bsm Heating" : " Bsm Cooling", c, e, int(i), k, double(DET(i, 1, e)),
                          double(DET(i, 3, e)), double(l), double(s));
            WINMSG(buf);
        }
        // The sum of the detail loads goes to column 45 for heating and 46 for cooling.
        F(i, 41 + c) = s;
    }
    F(i, 51) = loads(i, 1);
    F(i, 52) = loads(i, 2);
    std::snprintf(buf, sizeof buf, " BASEMENT2_Design_Heat_Loss_Gain%3d%9.1f%9.1f", int(i), double(loads(i, 1)),
                  double(loads(i, 2)));
    WINMSG(buf);
}

}  // namespace qor
