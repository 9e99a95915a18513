// The room-by-room design-load driver: heating and cooling loads of every
// room's ceilings, walls, doors, exposed floors and windows, the design air
// change and the air-leakage and ventilation loads, the foundation loads and
// the latent cooling load.
#include "rt/std_common.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>
#include <vector>

#include "qor/aim2.h"
#include "qor/house.h"
#include "qor/rooms.h"
#include "rooms_internal.h"

namespace qor {
namespace rooms {

// GETSTR fetches text n and reqstr hands it over as a format for the items. If formatting fails
// the bare format is returned, so the user still sees a message. Several output records are joined
// with single spaces.
std::string numbered(rt::int32 n, std::initializer_list<rt::OutItem> items) {
    GETSTR(n);
    const std::string fmt = reqstr();
    std::vector<std::string> recs;
    if (rt::format_write(fmt, std::span<const rt::OutItem>(items.begin(), items.size()), recs) > 0) return fmt;
    std::string out;
    for (std::size_t k = 0; k < recs.size(); ++k) {
        if (k) out += ' ';
        out += recs[k];
    }
    return out;
}

rt::real4 glf_tilt(rt::real4 tilt, std::string_view location, const rt::FArray<rt::real4, 128>& slopes) {
    // Values up to 180 are real angles; larger ones are codes. 181 means vertical (90), 182 means
    // 0, and other codes take the slope of the ceiling that hosts the window.
    if (tilt <= 180.0f) return tilt;
    const int n = int(tilt - 180.0f);
    if (n == 1) return 90.0f;
    if (n == 2) return 0.0f;
    if (!ceiling_or_unknown_host(location)) return 0.0f;
    rt::int32 host = 0;
    GETCMPNUM(location, host);
    // Keeps the host number inside the 128 slopes, whatever GETCMPNUM returned.
    host = std::clamp(host, 1, 128);
    // The slope is a ratio of rise to run, so a slope of 1 gives 45 degrees.
    return CONDAT.RADDEG * std::atan(slopes(host));
}

}  // namespace rooms

namespace {

using rooms::diag;
using rooms::diagline;

// Wall and door cooling correction, K: (range column, orientation row 1..8,
// 9 when the orientation is unknown).
constexpr rt::real4 kSolarCorrection[2][9] = {
    {-2.2f, 0.6f, 1.7f, -0.6f, -3.8f, -0.6f, 1.7f, 0.6f, -0.3f},
    {-5.5f, -2.2f, -1.1f, -3.3f, -6.7f, -3.3f, -1.1f, -2.2f, -3.1f},
};

// Window host test: 1 the window belongs to room r, 0 it does not, or the
// failing status (172 the window's code, 188 the code of its door).
rt::int32 window_host(int r, int j, int k) {
    rt::FText<3> code = ROOMDATC.CCMPLOC(r, j, k);
    rt::int32 kind = 0, num = 0;
    // Reports the window and passes the status through, so a caller can return the result
    // directly. Both failure codes are above 1, which is how the load passes tell them from the
    // answers 0 and 1.
    auto fail = [&](rt::int32 st) {
        const std::string msg = rooms::line(" Room_By_Room  # =", r) + " Bad Error, warn and exit =" +
                                rooms::line("", j, k) + " " + ROOMDATC.CCMPLOC(r, j, k).str();
        WINMSG(msg);
        WINMB(msg);
        return st;
    };
    if (BADLOC(code, kind, num) != 0) return fail(172);
    if (diag()) WINMSG(" Loc " + code.str() + rooms::line("", k, kind, num));
    // Kinds 1 and 2 are ceilings and walls. The window belongs to the room if the host's number
    // lies within the room's count of that kind.
    if (kind == 1 || kind == 2) return num <= ROOMDAT.INTRIES(r, kind) ? 1 : 0;
    // A window in a door is followed one step further: row 9 holds the door's own location, and
    // the window counts if that door sits in a ceiling or wall. kind and num are reused for the
    // door from here on.
    if (kind == 3) {
        if (num < 1 || num > 64) return 0;
        rt::FText<3> door = ROOMDATC.CCMPLOC(r, 9, num);
        const rt::int32 bad = BADLOC(door, kind, num);
        if (diag()) WINMSG("Door " + door.str() + rooms::line("", k, kind, num));
        if (bad != 0) return fail(188);
        return (kind == 1 || kind == 2) ? 1 : 0;
    }
    return 0;
}

// Orientation row (1..9) of wall entry k or door entry k of room r.
int wall_row(int r, int k) {
    const rt::int32 o = ROOMDAT.IWCFINT(r, 2, 1, k);
    return (o >= 1 && o <= 8) ? o : 9;
}

// A door has no orientation of its own here and takes that of its wall. A bad code, a host other
// than a wall or a number outside 1 to 64 falls back to row 9, which also keeps the wall index in
// range.
int door_row(int r, int k) {
    rt::FText<3> code = ROOMDATC.CCMPLOC(r, 9, k);
    rt::int32 kind = 0, num = 0;
    if (BADLOC(code, kind, num) != 0 || kind != 2 || num < 1 || num > 64) return 9;
    return wall_row(r, num);
}

// Work state of one call, restored on every way out.
struct Saved {
    rt::FArray<rt::real4, 2, 18, 64> bldass;
    rt::FArray<rt::FText<3>, 9, 64> cmploc;
};

}  // namespace

// The order matters: the envelope loss from the heating pass feeds the infiltration model, its air
// changes feed the ventilation loads, and the foundation loads must exist before they are shared
// among the rooms. The totals are summed last. Once rooms are being processed, every return goes
// through finish.
void ROOM_BY_ROOM(DesignLoadRecord1& aim2, DesignLoadRecord2& bsminp, rt::int32& status) {
    // Being static, this holds the state of one call at a time, so calls must not overlap or nest.
    static Saved saved;  // large: kept out of the stack
    saved.bldass = SUMMR1.BLDASS;
    saved.cmploc = RAWCHR.CMPLOC;
    LIBREC1.F280_LOADS.fill(0.0f);
    auto& F280 = LIBREC1.F280_LOADS;

    rt::int32 no_rooms = 0;
    // A house without rooms is computed as one generated room. no_rooms remembers this, since
    // PUSH_ROOM changes the room count to 1.
    if (ROOMDAT.NROOMS < 1) {
        no_rooms = 1;
        PUSH_ROOM();
    }
    if (ROOMDAT.NROOMS > 32) {
        // The room block holds 32 rooms: a larger count cannot be computed.
        WINMB(rooms::line(" Room_By_Room: more rooms than the 32 the calculation holds:", ROOMDAT.NROOMS));
        status = 32;
        // Returning without finish leaves nothing to restore: a count above 32 rules out the
        // generated room, and the saved arrays have not been changed yet.
        return;
    }
    auto finish = [&] {
        SUMMR1.BLDASS = saved.bldass;
        RAWCHR.CMPLOC = saved.cmploc;
        // Puts the count back to zero so that the generated room does not pass for a real one, and
        // the next call builds it afresh.
        if (no_rooms == 1) ROOMDAT.NROOMS = 0;
    };
    // Taken after PUSH_ROOM, so it is 1 for a generated room, and it keeps its value when finish
    // resets the count.
    const int nrooms = ROOMDAT.NROOMS;
    diagline(" Room_By_Room  # of rooms=", nrooms, no_rooms);

    const rt::real4 dth = RAWDAT.GENDAT(10) - PARM.DHDBT;
    status = 0;
    rt::real4 envelope = 0.0f;

    // Heating pass.
    rt::int32 check = 0;
    for (int r = 1; r <= nrooms; ++r) {
        ROOMCHK(r, check);
        if (check != 0) {
            // A room that fails its check leaves the room loads incomplete:
            // the pass goes on with the house-level loads, and the call
            // reports the check's status at its end (the caller says so
            // once); the room and its status are shown in diagnostics mode.
            if (diag()) {
                const std::string msg =
                    rooms::line(" Room_By_Room  # =", r) + rooms::line(" Failed Room Check, status =", check);
                WINMSG(msg);
                WINMB(msg);
            }
            break;
        }
        rt::real4 hr = 0.0f;
        // Runs over all 64 entries and not just the used ones, so that losses left by an earlier
        // run are overwritten with zero.
        for (int c = 1; c <= 4; ++c)
            for (int k = 1; k <= 64; ++k) {
                rt::real4 loss = 0.0f;
                if (k <= ROOMDAT.INTRIES(r, c)) {
                    const rt::real4 a = ROOMDAT.RELANET(r, c, k);
                    // Loss is temperature difference times net area over resistance: 40 K, 10 m2
                    // and RSI 2 give 200 W. Entries of 0.001 m2 or less give none.
                    if (a > 0.001f) loss = dth * a / ROOMDAT.RELRVAL(r, c, k);
                    diagline(" Heat Room#=", r, c, k, a, ROOMDAT.RELRVAL(r, c, k), loss);
                }
                ROOMDAT.RAGHTR(r, 1, c, k) = loss;
                hr += loss;
                F280(1, c) += loss;
            }
        for (int j = 1; j <= 8; ++j)
            for (int k = 1; k <= 64; ++k) {
                rt::real4 loss = 0.0f;
                if (k <= ROOMDAT.INTRIES(r, 17 + j)) {
                    const rt::int32 host = window_host(r, j, k);
                    // Above 1 the result is a failure status, not an answer, and ends the whole
                    // calculation after the state is restored.
                    if (host > 1) {
                        status = host;
                        finish();
                        return;
                    }
                    const rt::real4 a = ROOMDAT.RELAREA(r, 17 + j, k);
                    if (host == 1 && a > 0.001f) {
                        loss = dth * a / ROOMDAT.RELRVAL(r, 17 + j, k);
                        diagline(" Room#=", r, 17 + j, k, a, ROOMDAT.RELRVAL(r, 17 + j, k), loss);
                    } else if (diag()) {
                        WINMSG(rooms::line(" REJ #=", r, 17 + j, k, a, ROOMDAT.RELRVAL(r, 17 + j, k), 0) + " " +
                               ROOMDATC.CWINCDE(r, j, k).trimmed());
                    }
                }
                ROOMDAT.RWNDHTR(r, 1, j, k) = loss;
                hr += loss;
                // Window orientations 1 to 8 fill rows 8 to 15 of the house totals, after the
                // envelope rows 1 to 4 and the foundation rows 5 to 7.
                F280(1, 7 + j) += loss;
            }
        // Assigned, not added, which clears the previous run's value; the foundation shares are
        // added to it later.
        ROOMDAT.ROOMSUMMARY(r, 2) = hr;
        if (diag()) WINMSG(rooms::line(" Room HLR", r, hr) + "  ==---> " + ROOMDATC.ROOMNAME(r).trimmed());
        envelope += hr;
    }

    // Design infiltration.
    Aim2Record rec{};
    // The record is copied to and from the caller's array byte by byte, so it must not outgrow
    // that array's 35 words.
    static_assert(sizeof(Aim2Record) <= sizeof(rt::real4) * 35);
    std::memcpy(static_cast<void*>(&rec), aim2.data(), sizeof rec);
    rec.t_out = PARM.DHDBT;
    rec.t_in = RAWDAT.GENDAT(10);
    rec.furn_lf = 1.0f;
    rec.vent_frac = 1.0f;
    const rt::int32 month = RAWDAT.GENDES(96) < 1 ? 1 : RAWDAT.GENDES(96);
    // The envelope loss goes from W to kW, for the basement model and for the infiltration model
    // alike.
    const rt::real4 q = envelope * 0.001f;
    bsminp(25) = q;
    rec.output = q;
    rt::int32 setup = 1;
    // Starts nonzero, so the call counts as failed unless AIM2CALC sets status to 0.
    status = -234;
    AIM2CALC(month, setup, rec, status);
    // Copied back before the status test, so the caller's record is updated even when the
    // calculation failed.
    std::memcpy(aim2.data(), &rec, sizeof rec);
    if (status != 0) {
        if (diag()) WINMSG(rooms::line(" ROOM_BY_ROOM  Aim2Calc Failed", status));
        finish();
        return;
    }
    const rt::real4 volume = CALDAT.VolHse;
    // The heating design uses at least 0.3 air changes per hour. The cooling part further down
    // works from rec.total itself, without this minimum.
    RAWDAT.GENDAT(120) = std::max(rec.total, 0.3f);
    ROOMDAT.RVNTHTR(1) = dth * CONDAT.AIRCAP * volume * RAWDAT.GENDAT(120);
    if (diag())
        WINMSG(rooms::line(" Aim2.FurnaceCapacity", q, RAWDAT.GENDAT(56), envelope, ROOMDAT.RVNTHTR(1),
                           RAWDAT.GENDAT(120)));

    // Gains and foundations.
    const int occupants = RAWDAT.NUMOCC(1) + RAWDAT.NUMOCC(2) + RAWDAT.NUMOCC(3);
    // Each occupant counts for 70 W, so four people give 280 W; kitchen and laundry are fixed at
    // 470 W and 350 W.
    DISTRIBUTE_COOLING_GAINS(no_rooms, 70.0f * rt::real4(occupants), 470.0f, 350.0f);
    static FoundationLoads theloads;
    // Must run before the next two steps: it fills GENDAT(106) to GENDAT(108), read just below,
    // and the per-foundation loads that are then assigned.
    FND_DESIGN_HEAT_LOSS_GAIN(theloads);
    for (int c = 1; c <= 3; ++c) ROOMDAT.RFNDHTR(c, 1) = RAWDAT.GENDAT(105 + c);
    // status is 0 at this point, so afterwards it holds the number of foundations without rooms
    // over them. A nonzero count does not stop the cooling pass.
    ASSIGN_FOUNDATION_LOADS(theloads, no_rooms, status);
    if (diag()) {
        rt::real4 rooms_hl = 0.0f;
        for (int r = 1; r <= nrooms; ++r) rooms_hl += ROOMDAT.ROOMSUMMARY(r, 2);
        WINMSG(rooms::line(" Ventilation/Air HLR", ROOMDAT.RVNTHTR(1), rec.total, RAWDAT.GENDAT(106)));
        WINMSG(rooms::line(" Foundation/Air HLR", ROOMDAT.RFNDHTR(1, 1), ROOMDAT.RFNDHTR(2, 1),
                           ROOMDAT.RFNDHTR(3, 1), ROOMDAT.RVNTHTR(1)));
        WINMSG(rooms::line(" Whole house HLR", ROOMDAT.RVNTHTR(1) + ROOMDAT.RFNDHTR(1, 1) + rooms_hl) + " watts");
    }

    // Cooling pass.
    const rt::real4 dtc = PARM.DCDBT - RAWDAT.GENDAT(11);
    int design_month = RAWDAT.GENDES(12);
    if (design_month < 1 || design_month > 12) design_month = 7;
    const rt::real4 range = PARM.TMPAMP(design_month);
    // The daily temperature range of the design month picks the correction set: up to 14 the first
    // column, above it the second, with larger reductions.
    const int col = range <= 14.0f ? 0 : 1;
    const rt::real4 floor_offset = col == 0 ? -3.3f : -6.1f;
    for (int r = 1; r <= nrooms; ++r) {
        rt::real4 cr = 0.0f;
        for (int c = 1; c <= 4; ++c)
            for (int k = 1; k <= 64; ++k) {
                rt::real4 gain = 0.0f;
                const rt::real4 a = ROOMDAT.RELANET(r, c, k);
                if (k <= ROOMDAT.INTRIES(r, c) && a > 0.001f) {
                    // Each surface starts from the plain outdoor to indoor difference and gets one
                    // correction. With dtc 6, range 12 and a wall in row 3 it becomes 6 + 1.7 =
                    // 7.7 K, so 10 m2 at RSI 2 gains 38.5 W. A negative sum lowers the room's
                    // gain.
                    rt::real4 cltd = dtc;
                    if (c == 1) {
                        const rt::int32 t = ROOMDAT.IWCFINT(r, 1, 1, k);
                        // Ceiling types 4 and 5 add 15 or 12.2 K depending on the range; the other
                        // types are treated like exposed floors.
                        cltd += (t == 4 || t == 5) ? (col == 0 ? 15.0f : 12.2f) : floor_offset;
                    } else if (c == 2) {
                        cltd += kSolarCorrection[col][wall_row(r, k) - 1];
                    } else if (c == 3) {
                        cltd += kSolarCorrection[col][door_row(r, k) - 1];
                    } else {
                        cltd += floor_offset;
                    }
                    gain = cltd * a / ROOMDAT.RELRVAL(r, c, k);
                    diagline(" Cool Room#=", r, c, k, a, ROOMDAT.RELRVAL(r, c, k), gain, cltd);
                }
                ROOMDAT.RAGHTR(r, 2, c, k) = gain;
                cr += gain;
                F280(2, c) += gain;
            }
        for (int j = 1; j <= 8; ++j)
            for (int k = 1; k <= 64; ++k) {
                rt::real4 gain = 0.0f;
                if (k <= ROOMDAT.INTRIES(r, 17 + j)) {
                    const rt::int32 host = window_host(r, j, k);
                    if (host > 1) {
                        status = host;
                        finish();
                        return;
                    }
                    const rt::real4 a = ROOMDAT.RELAREA(r, 17 + j, k);
                    if (host == 1 && a > 0.001f) {
                        rt::FArray<rt::real4, 128> slopes;
                        // The room's slopes are copied out because glf_tilt takes a plain list of
                        // 128 and not the array of all rooms.
                        for (int q = 1; q <= 128; ++q) slopes(q) = ROOMDAT.RROOFSL(r, q);
                        const rt::real4 tilt =
                            rooms::glf_tilt(ROOMDAT.RWINDOW(r, j, 1, k), ROOMDATC.CCMPLOC(r, j, k).view(), slopes);
                        // The stored resistance is passed by reference, and WINDOW_GLF raises a
                        // value below 0.05 in place, so the diagnostic line that follows shows the
                        // raised one.
                        const rt::real4 glf = WINDOW_GLF(ROOMDATC.CWINCDE(r, j, k).view(), j, tilt,
                                                         ROOMDAT.RELRVAL(r, 17 + j, k), ROOMDAT.RWINDOW(r, j, 5, k));
                        gain = glf * a;
                        diagline(" CoolRoom#=", r, 17 + j, k, a, ROOMDAT.RELRVAL(r, 17 + j, k), gain, glf);
                    } else if (diag()) {
                        WINMSG(rooms::line(" REJ #=", r, 17 + j, k, a, ROOMDAT.RELRVAL(r, 17 + j, k), 0) + " " +
                               ROOMDATC.CWINCDE(r, j, k).trimmed());
                    }
                }
                ROOMDAT.RWNDHTR(r, 2, j, k) = gain;
                cr += gain;
                F280(2, 7 + j) += gain;
            }
        ROOMDAT.ROOMSUMMARY(r, 3) = cr;
        diagline(" Room HGR", r, cr);
    }
    // Gains sit four places above the losses: 110 basements, 111 crawl spaces, 112 slabs.
    for (int c = 1; c <= 3; ++c) ROOMDAT.RFNDHTR(c, 2) = RAWDAT.GENDAT(109 + c);
    diagline(" Foundation cooling loads", ROOMDAT.RFNDHTR(1, 2), ROOMDAT.RFNDHTR(2, 2), ROOMDAT.RFNDHTR(3, 2));

    // Air leakage, ventilation and latent loads.
    const rt::real4 w = HUMRATIO(PARM.DCWBT, PARM.DCDBT);
    // Outdoor moisture counts only above 9.3 per thousand: a ratio of 0.0133 leaves 4.0, and drier
    // air gives 0 and not a negative latent load.
    const rt::real4 dhum = std::max(0.0f, 1000.0f * w - 9.3f);
    diagline(" DCWBT ,DCDBT, Dhd", PARM.DCWBT, PARM.DCDBT, 1000.0f * w);
    // Sensible gain in W for one air change per hour; dividing by 3600 turns the hourly volume
    // into a flow per second.
    const rt::real4 g = volume * dtc * CONDAT.CPAIR * CONDAT.RHOAIR / 3600.0f;
    const rt::real4 a10 = rec.total, a7 = rec.balanced, a8 = rec.unbalanced;
    // Natural leakage is what remains of the total after both ventilation flows, held at 0.001 or
    // more so it cannot turn negative.
    const rt::real4 nn = std::max(a10 - (a7 + a8), 0.001f);
    const rt::real4 sl = g * nn;
    diagline(" Hgsal", g, volume, a10, a7, a8, nn, sl);
    // Volume times air changes over 3.6 is a flow in L/s: 500 m3 at 0.1 gives about 13.9.
    const rt::real4 ll = dhum * (volume * nn / 3.6f) * 2.9f;
    const rt::real4 eff = HRVDAT.HRVTST(2, 1);
    // Heat recovery acts on the balanced flow alone. With balanced 0.3, unbalanced 0.05 and 60
    // percent efficiency the effective rate is 0.05 + 0.4 * 0.3 = 0.17. The same rate serves the
    // latent load below.
    const rt::real4 nv = a8 + (1.0f - eff * 0.01f) * a7;
    const rt::real4 sv = g * nv;
    diagline(" Hgsv", g, a7, a8, nv, eff, sv);
    const rt::real4 lv = nv * dhum * (volume / 3.6f) * 2.9f;
    const rt::real4 lo = 67.0f * rt::real4(occupants);
    RAWDAT.GENDAT(114) = lv + ll + lo;
    F280(2, 26) = RAWDAT.GENDAT(114);
    diagline(" Latent", lo, ll, lv, RAWDAT.GENDAT(114));
    RAWDAT.GENDAT(113) = sv + sl;
    ROOMDAT.RVNTHTR(2) = RAWDAT.GENDAT(113);
    if (diag()) {
        rt::real4 rooms_hg = 0.0f;
        for (int r = 1; r <= nrooms; ++r) rooms_hg += ROOMDAT.ROOMSUMMARY(r, 3);
        WINMSG(rooms::line(" Foundation/Air HGR", ROOMDAT.RFNDHTR(1, 2), ROOMDAT.RFNDHTR(2, 2),
                           ROOMDAT.RFNDHTR(3, 2), ROOMDAT.RVNTHTR(2)));
        WINMSG(rooms::line(" Whole house HGR", ROOMDAT.RVNTHTR(2) + ROOMDAT.RFNDHTR(1, 2) + rooms_hg) + " watts");
    }

    if (nrooms >= 1) ROOMSUM(no_rooms);
    for (int r = 1; r <= nrooms; ++r) {
        F280(1, 16) += ROOMDAT.ROOMSUMMARY(r, 10);
        F280(2, 16) += ROOMDAT.ROOMSUMMARY(r, 11);
    }
    for (int i = 1; i <= 2; ++i) {
        // The two tables order the foundations differently: RFNDHTR has basement, crawl space,
        // slab, while rows 5 to 7 here have crawl space, slab, basement.
        F280(i, 5) = ROOMDAT.RFNDHTR(2, i);
        F280(i, 6) = ROOMDAT.RFNDHTR(3, i);
        F280(i, 7) = ROOMDAT.RFNDHTR(1, i);
    }
    // With a generated room and a basement of kind 2 or 7, 350 W more is added to the basement row
    // and to the house total. This has to follow ROOMSUM, which fills ROOMTOTALS.
    if (no_rooms == 1) {
        bool basement = false;
        for (int f = 1; f <= 24; ++f)
            if (BSMT96.IFNDATN(f, 1) == 2 || BSMT96.IFNDATN(f, 1) == 7) basement = true;
        if (basement) {
            F280(2, 7) += 350.0f;
            ROOMDAT.ROOMTOTALS(8) += 350.0f;
        }
    }
    finish();
    // A failed room check is reported only if no later step set a status, so a count of
    // foundations without rooms takes precedence.
    if (check != 0 && status == 0) status = check;
    if (diag()) {
        WINMSG(" F280 heating/cooling loads");
        for (int row = 1; row <= 30; ++row) WINMSG(rooms::line("", row, F280(1, row), F280(2, row)));
    }
}

}  // namespace qor
