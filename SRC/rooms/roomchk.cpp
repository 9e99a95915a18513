// The room check: packs a room's component lists, locates its windows and
// doors, prepares its windows, and works out net areas, opening lists and
// effective resistances before the room's design loads are computed.
#include "rt/std_common.h"

#include <algorithm>
#include <cmath>

#include "qor/blocks.h"
#include "qor/codes.h"
#include "qor/house.h"
#include "qor/rooms.h"
#include "qor/windows.h"
#include "rooms_internal.h"

namespace qor {

namespace {

// Checks one room and turns its raw entries into compact lists with net areas and resistances.
// ROOMCHK drives the steps in a fixed order: opaque entries are packed, openings are tied to hosts
// in SUMMR1.CMPPTR, windows are packed and rated, openings are subtracted from their hosts, and
// resistances come last because they read the net areas and the wall opening lists in PARM.
// Problems are shown through ALERT and come back as a status that ends the sequence. CMPPTR, the
// PARM lists and SCTCH1 are borrowed, so they are saved first and restored at the end.
std::string compnm(int t) { return t >= 1 && t <= 25 ? REPTCHC.COMPNM(t).trimmed() : std::string(); }

// An alert with the message line below it; true when the user answered OK.
bool alert_ok(rt::int32 n, const std::string& msg) {
    // The message travels to ALERT through the shared REPTCHC and REPTCH blocks, not as an
    // argument, so text and length must be set before the call.
    REPTCHC.ASTRING = msg;
    REPTCHC.REQSTR = REPTCHC.ASTRING.trimmed();
    REPTCH.REQLEN = REPTCHC.ASTRING.used();
    rt::int32 answer = 0;
    ALERT(n, -10046, answer);
    return answer == 1;
}

// The clamp to 0..64 keeps loops over a stored entry count inside the 64 positions of each slot.
int count(int r, int t) { return std::clamp<int>(ROOMDAT.INTRIES(r, t), 0, 64); }

// Step 2: the entries of slots 1..4 with an area move to the front, whole
// (area, RSI, codes, dimensions, descriptors, names, location of a door).
void pack_opaque(int r) {
    auto& R = ROOMDAT;
    auto& RC = ROOMDATC;
    for (int t = 1; t <= 4; ++t) {
        int c = 0;
        rt::real4 sum = 0.0f;
        // The write position c never passes the read position n, so copying forward cannot
        // overwrite an entry still to be read. Areas 10, 0, 5 give c = 1 at n = 1 and c = 2 at n =
        // 3, so entry 3 moves to position 2.
        for (int n = 1; n <= 64; ++n) {
            const rt::real4 a = R.RELAREA(r, t, n);
            // Written as a negated comparison so that a NaN area is dropped along with zero, tiny
            // and negative ones.
            if (!(a > 0.001f)) continue;
            ++c;
            sum += a;
            if (c != n) {
                R.RELAREA(r, t, c) = a;
                R.RELRVAL(r, t, c) = R.RELRVAL(r, t, n);
                RC.CWCFCOD(r, t, c) = RC.CWCFCOD(r, t, n);
                for (int s = 1; s <= 2; ++s) {
                    R.RWCFREL(r, t, s, c) = R.RWCFREL(r, t, s, n);
                    RC.CAGNAME(r, t, s, c) = RC.CAGNAME(r, t, s, n);
                }
                for (int s = 1; s <= 3; ++s) R.IWCFINT(r, t, s, c) = R.IWCFINT(r, t, s, n);
                if (t == 1) {
                    for (int s = 1; s <= 2; ++s) R.RSECTAD(r, 1, s, c) = R.RSECTAD(r, 1, s, n);
                    R.RROOFSL(r, c) = R.RROOFSL(r, n);
                    // Slopes are held in two halves of 64 positions, and both values of a ceiling
                    // must move with it.
                    R.RROOFSL(r, c + 64) = R.RROOFSL(r, n + 64);
                } else if (t == 2) {
                    RC.CLTLCOD(r, c) = RC.CLTLCOD(r, n);
                } else if (t == 3) {
                    RC.CCMPLOC(r, 9, c) = RC.CCMPLOC(r, 9, n);
                } else {
                    for (int s = 1; s <= 2; ++s) R.RSECTAD(r, 2, s, c) = R.RSECTAD(r, 2, s, n);
                }
            }
            // Applies to each kept ceiling and exposed floor, moved or not, and overrides whatever
            // the entry held in this item.
            if (t == 1 || t == 4) R.IWCFINT(r, t, 2, c) = 2;
        }
        if (sum > 0.001f) {
            R.RAREA(r, t) = sum;
            R.INTRIES(r, t) = c;
        } else {
            R.INTRIES(r, t) = 0;
            R.RAREA(r, t) = 0.0f;
            c = 0;
        }
        // Positions past the last kept entry lose their area and resistance here; their codes,
        // names and dimensions stay as they were.
        for (int n = c + 1; n <= 64; ++n) R.RELAREA(r, t, n) = R.RELRVAL(r, t, n) = 0.0f;
    }
}

// Step 3: the host of every window and door into CMPPTR.  Returns the
// status (0 or the alert number of the last bad opening); `cancelled` when
// the user stopped the check.
rt::int32 locate_openings(int r, bool& cancelled) {
    rt::int32 status = 0;
    cancelled = false;
    for (int s = 1; s <= 9; ++s) {
        // Passes 1 to 8 are the window orientations, held in component slots 18 to 25; pass 9 is
        // the doors of slot 3, whose location codes sit in row 9 of CCMPLOC.
        const int t = s <= 8 ? 17 + s : 3;
        const int entries = count(r, t);
        for (int n = 1; n <= entries; ++n) {
            rt::FText<3> code = ROOMDATC.CCMPLOC(r, s, n);
            rt::int32 h = 0, m = 0;
            const bool bad = BADLOC(code, h, m) != 0;
            int error = 0, text = 0;
            // A host number below 1 names no host: refused like a bad code.
            if (bad || m < 1) {
                error = 142;
                text = 1377;
            } else if (h == 10) {
                // Host 10 is a foundation, with m as its number. Types 2 and 7 keep host 10, a
                // window in types 4 to 6 is rehosted to slot 5, and anything else, including a
                // door in types 4 to 6 or a number above 24, is refused.
                const rt::int32 ft = m <= 24 ? BSMT96.IFNDATN(m, 1) : 0;
                if (ft == 2 || ft == 7) {
                } else if (ft >= 4 && ft <= 6 && s <= 8) {
                    h = 5;
                } else {
                    error = 683;
                    text = 1379;
                }
            } else if (h < 1 || h > 26 || m > ROOMDAT.INTRIES(r, h)) {
                error = 75;
                text = 1379;
            }
            if (error == 0) {
                SUMMR1.CMPPTR(s, n, 1) = rt::int16(h);
                SUMMR1.CMPPTR(s, n, 2) = rt::int16(m);
                // Doors have no row in RWINDOW, so min(s, 8) just keeps the index valid for pass
                // 9; the s <= 8 test below then ignores the value read.
                const rt::real4 tilt = ROOMDAT.RWINDOW(r, std::min(s, 8), 1, n);
                // Tilt code 183 means "follow the roof slope", which needs a ceiling (slot 1) as
                // host.
                if (s <= 8 && tilt > 180.0f && int(tilt - 180.0f) == 3 && h != 1) {
                    error = 638;
                    text = 1377;
                }
            }
            if (error == 0) continue;
            status = error;
            // Door messages use the text number after the window one, for example 1378 instead of
            // 1377.
            if (s == 9) ++text;
            const std::string msg = rooms::numbered(text, {compnm(t), n, code.str()});
            if (rooms::diag()) {
                WINMSG("ROOMChecking --> " + compnm(t) + rooms::line("", entries, status));
                WINMSG("Addr, k, CmpTyp,CmpEnt " + code.str() + rooms::line("", n, h, m, entries, t));
            }
            // After an OK the scan goes on, so one run can report several bad openings, but the
            // status stays non-zero and later good openings do not clear it.
            if (!alert_ok(status, msg)) {
                cancelled = true;
                return status;
            }
        }
    }
    return status;
}

// Step 8: net areas of ceilings, walls and doors and the opening lists of
// the walls.  0, 492 or 2.
rt::int32 net_areas(int r) {
    auto& P = PARM;
    // The lists are rebuilt from nothing, since net_areas appends to them by raising NUMLTL;
    // counts left from earlier work would shift the new openings.
    for (int w = 1; w <= 64; ++w) {
        P.NUMLTL(1, w) = 0;
        for (int k = 1; k <= 360; ++k) P.WALLLT(w, k) = 0.0f;
    }
    for (int T = 1; T <= 3; ++T) {
        // Net areas are worked out in a local copy, leaving the gross areas in RELAREA untouched.
        // Index 0 is unused.
        rt::real4 ar[65] = {};
        for (int n = 1; n <= count(r, T); ++n) ar[n] = ROOMDAT.RELAREA(r, T, n);
        for (int s = 1; s <= 9; ++s) {
            const int t = s <= 8 ? 17 + s : 3;
            for (int n = 1; n <= count(r, t); ++n) {
                if (SUMMR1.CMPPTR(s, n, 1) != T) continue;
                const int e = SUMMR1.CMPPTR(s, n, 2);
                if (e < 1 || e > 64) continue;
                // A window's RELAREA already covers all its copies, so it is subtracted once,
                // while the wall list below gets one item per copy.
                ar[e] -= ROOMDAT.RELAREA(r, t, n);
                if (T != 2) continue;
                const bool window = s <= 8;
                // Metres become millimetres, so 1.2 m is listed as 1200. Doors keep height in item
                // 1 and width in item 2 of RWCFREL.
                const rt::real4 width = 1000.0f * (window ? ROOMDAT.RWINDOW(r, s, 3, n) : ROOMDAT.RWCFREL(r, 3, 2, n));
                const rt::real4 height = 1000.0f * (window ? ROOMDAT.RWINDOW(r, s, 6, n) : ROOMDAT.RWCFREL(r, 3, 1, n));
                const int copies = window ? ROOMDAT.INUMWIN(r, s, n) : 1;
                for (int c = 1; c <= copies; ++c) {
                    const int m = ++P.NUMLTL(1, e);
                    // Each wall has 360 places, widths in 1..180 and heights in 181..360, so a
                    // 181st opening would run into the heights. The count is set back to 180 and
                    // the check ends with 492 whatever the user answers.
                    if (m > 180) {
                        P.NUMLTL(1, e) = 180;
                        rt::int32 answer = 0;
                        ALERT(492, 10007, answer);
                        return 492;
                    }
                    P.WALLLT(e, m) = width;
                    P.WALLLT(e, m + 180) = height;
                }
            }
        }
        rt::real4 total = 0.0f;
        bool refused = false;
        for (int n = 1; n <= count(r, T); ++n) {
            // A 10 m2 wall with 11 m2 of openings reaches -1 and is refused; exactly zero passes.
            // An OK moves on to the next entry so that further oversized openings are reported,
            // yet the result is still 2 and the slot's total is not stored.
            if (ar[n] < 0.0f) {
                refused = true;
                if (rooms::diag())
                    WINMSG(compnm(T) + rooms::line("", n, T, ar[n]) + "   Alert 76");
                if (!alert_ok(76, rooms::numbered(1381, {compnm(T), n}))) return 2;
                continue;
            }
            ROOMDAT.RELANET(r, T, n) = ar[n];
            total += ar[n];
        }
        if (refused) return 2;
        ROOMDAT.RARNET(r, T) = total;
    }
    return 0;
}

// Step 9: effective resistances of ceilings, walls and exposed floors.
rt::int32 resistances(int r) {
    // Both tables are indexed by component slot. Slot 4 becomes basic type 3 and section row 2;
    // walls have no section row, and doors are not handled here.
    constexpr int kBasicType[5] = {0, 1, 2, 0, 3};
    constexpr int kSection[5] = {0, 1, 0, 0, 2};
    const rt::real4 rsimin = JUSTIFYDLG.RSIMIN;
    const rt::int32 film = RAWCHR.CSBSMT(2) == std::string_view("O") && RAWCHR.CSBSMT(3) == std::string_view("F");
    for (int t : {1, 2, 4}) {
        rt::real4 total = 0.0f;
        for (int n = 1; n <= count(r, t); ++n) {
            const rt::real4 net = t == 4 ? ROOMDAT.RELAREA(r, 4, n) : ROOMDAT.RELANET(r, t, n);
            const int openings = t == 2 ? std::min<int>(PARM.NUMLTL(1, n), 180) : 0;
            // NCALLAY receives the number of openings in iv(4), so the sizes of this wall are laid
            // out in the scratch arrays before the call.
            for (int k = 1; k <= openings; ++k) {
                PARM.SCTCH1(k) = PARM.WALLLT(n, k);
                PARM.SCTCH2(k) = PARM.WALLLT(n, k + 180);
            }
            auto& code = ROOMDATC.CWCFCOD(r, t, n);
            // The code is a reference into the room data, so a blank one is stored as ten zeros.
            // Such an entry skips NCALLAY and keeps its own resistance, raised to the minimum if
            // needed.
            if (code.view().substr(0, 10).find_first_not_of(' ') == std::string_view::npos) code = "0000000000";
            rt::real4 rsi = ROOMDAT.RELRVAL(r, t, n);
            if (code.view().substr(0, 10) != "0000000000") {
                CodeInts iv;
                CodeReals rv;
                iv.fill(0);
                rv.fill(0.0f);
                iv(1) = t;
                iv(2) = n;
                iv(3) = kBasicType[t];
                iv(4) = openings;
                for (int q = 1; q <= 3; ++q) iv(4 + q) = ROOMDAT.IWCFINT(r, t, q, n);
                rv(1) = ROOMDAT.RELAREA(r, t, n);
                rv(2) = net;
                rv(4) = ROOMDAT.RWCFREL(r, t, 1, n);
                rv(5) = ROOMDAT.RWCFREL(r, t, 2, n);
                if (kSection[t] > 0) {
                    rv(6) = ROOMDAT.RSECTAD(r, kSection[t], 1, n);
                    rv(7) = ROOMDAT.RSECTAD(r, kSection[t], 2, n);
                }
                rv(8) = ROOMDAT.RROOFSL(r, n);
                const std::string lintel = t == 2 ? ROOMDATC.CLTLCOD(r, n).str() : std::string("000");
                NCALLAY(iv, rv, film, code.view(), lintel, ROOMDATC.CAGNAME(r, t, 1, n).view());
                rsi = rv(3);
            }
            ROOMDAT.RELRVAL(r, t, n) = std::max(rsi, rsimin);
            total += net;
        }
        // Reached when a slot has entries but openings have used up practically all its net area,
        // for example one wall fully covered by windows.
        if (count(r, t) > 0 && total < 0.01f) {
            if (rooms::diag()) WINMSG(rooms::numbered(1418, {compnm(t)}));
            return 2;
        }
    }
    return 0;
}

// Saved house-level work areas that the check borrows.
void save_work() {
    for (int s = 1; s <= 9; ++s)
        for (int n = 1; n <= 64; ++n)
            for (int q = 1; q <= 3; ++q) LIBREC1.ICMPPTR(s, n, q) = SUMMR1.CMPPTR(s, n, q);
    for (int w = 1; w <= 64; ++w) {
        // The stored count is clamped because it sets how many of the 360 list places are copied;
        // restore_work relies on the clamped value.
        const int c = std::clamp<int>(PARM.NUMLTL(1, w), 0, 360);
        LIBREC1.INUMLTL(w) = c;
        for (int k = 1; k <= c; ++k) LIBREC1.RWALLLT(w, k) = PARM.WALLLT(w, k);
    }
    LIBREC1.SAVESCTCH1 = PARM.SCTCH1;
}

void restore_work() {
    for (int s = 1; s <= 9; ++s)
        for (int n = 1; n <= 64; ++n)
            for (int q = 1; q <= 3; ++q) SUMMR1.CMPPTR(s, n, q) = rt::int16(LIBREC1.ICMPPTR(s, n, q));
    for (int w = 1; w <= 64; ++w) {
        const int c = LIBREC1.INUMLTL(w);
        PARM.NUMLTL(1, w) = c;
        for (int k = 1; k <= c; ++k) PARM.WALLLT(w, k) = LIBREC1.RWALLLT(w, k);
    }
    PARM.SCTCH1 = LIBREC1.SAVESCTCH1;
}

}  // namespace

// Packs and prepares the windows of orientation k of room r.  k comes back
// unchanged, or minus the position of a rejected window.
void ROOMWNDCAL(const rt::int32& room, rt::int32& orientation, const rt::int32& metric, const rt::int32& checks) {
    // k is a copy, so the loop keeps indexing the right orientation after a rejection has
    // overwritten the caller's variable with -w.
    const int r = room, k = orientation;
    auto& R = ROOMDAT;
    auto& RC = ROOMDATC;
    const rt::real4 rsimin = JUSTIFYDLG.RSIMIN;
    int n = 0;
    for (int w = 1; w <= 64; ++w) {
        const rt::real4 height = R.RWINDOW(r, k, 6, w), width = R.RWINDOW(r, k, 3, w);
        // Height times width times the number of copies: 1.2 by 1.0 with 2 copies gives 2.4. A
        // zero count therefore drops the window as a zero size does.
        const rt::real4 area = height * width * rt::real4(R.INUMWIN(r, k, w));
        if (!(area > 0.00001f)) continue;
        ++n;
        // The whole window moves: parameters, count, code, location, names
        // and its host pointer.
        if (n != w) {
            for (int j = 1; j <= 8; ++j) R.RWINDOW(r, k, j, n) = R.RWINDOW(r, k, j, w);
            R.INUMWIN(r, k, n) = R.INUMWIN(r, k, w);
            RC.CWINCDE(r, k, n) = RC.CWINCDE(r, k, w);
            RC.CCMPLOC(r, k, n) = RC.CCMPLOC(r, k, w);
            for (int s = 1; s <= 2; ++s) RC.CWINDOWNAME(r, k, s, n) = RC.CWINDOWNAME(r, k, s, w);
            for (int q = 1; q <= 3; ++q) SUMMR1.CMPPTR(k, n, q) = SUMMR1.CMPPTR(k, w, q);
        }
        R.RELAREA(r, k + 17, n) = area;
        rt::real4 t = R.RWINDOW(r, k, 1, n);
        int cls;
        // Tilts above 180 are codes: 183 takes the slope of the host ceiling, 182 is horizontal,
        // and any other is vertical. Class 1 is vertical, 2 horizontal, 3 roof slope and 4 any
        // other angle.
        if (t > 180.0f) {
            const int c = int(t - 180.0f);
            if (c == 3) {
                cls = 3;
                t = 0.0f;
                const auto loc = RC.CCMPLOC(r, k, n).view();
                if (loc[0] == 'C') {
                    rt::int32 m = 0;
                    GETCMPNUM(loc, m);
                    // RROOFSL holds rise over run, so a slope of 0.25 becomes about 14 degrees.
                    // Without a usable ceiling number the tilt stays 0.
                    if (m > 0 && m <= 128) t = std::atan(R.RROOFSL(r, m)) * CONDAT.RADDEG;
                }
            } else if (c == 2) {
                t = 0.0f;
                cls = 2;
            } else {
                t = 90.0f;
                cls = 1;
            }
        } else {
            cls = 4;
            // Angles within one degree of vertical or horizontal are snapped: 89.5 becomes 90, and
            // 0.4 or 179.6 becomes 0.
            if (std::fabs(t - 90.0f) < 1.0f) {
                t = 90.0f;
                cls = 1;
            } else if (std::fabs(t) < 1.0f || std::fabs(t - 180.0f) < 1.0f) {
                t = 0.0f;
                cls = 2;
            }
        }
        rt::real4 rsi = -1.0f, shgc = 0.0f;
        auto& code = RC.CWINCDE(r, k, n);
        // Codes starting with 0 are resolved by DEFUWD and get no tilt correction; the others go
        // to WINPAR, which is given metres in either unit system.
        if (code.view()[0] == '0') {
            rt::int32 type = 0;
            DEFUWD(metric, code, height, width, rsi, shgc, type);
        } else {
            const rt::real4 f = metric != 0 ? 1.0f : 0.3048f;
            const rt::real4 hm = height * f, wm = width * f;
            WINPAR(code.view(), hm, wm, 0, rsi, shgc);
            if (metric == 0) rsi *= 5.678263f;
            if (checks != 0 && cls != 1) {
                rt::real4 rh = -1.0f;
                WINPAR(code.view(), hm, wm, 1, rh, shgc);
                if (metric == 0) rh *= 5.678263f;
                // Linear in tilt between the horizontal value rh and the vertical one: 0.40
                // vertical and 0.30 horizontal at 45 degrees give 0.35.
                rsi = (rsi - rh) * t / 90.0f + rh;
            }
        }
        if (checks != 0 && (rsi < 0.01f || shgc < 0.0001f)) {
            const std::string l1 = rooms::numbered(1187, {width, height, rsi, shgc});
            const std::string l2 = rooms::numbered(1197, {compnm(k + 17), w, code.trimmed()});
            WINMSG(l1);
            WINMSG(l2);
            REPTCHC.REQSTR = l1 + "\r" + l2;
            REPTCH.REQLEN = rt::int32(std::min<std::size_t>(l1.size() + 1 + l2.size(), 640));
            rt::int32 answer = 0;
            ALERT(145, -10046, answer);
            // w is the position before packing. The negative value stays even if the user accepts
            // and the loop carries on, so ROOMCHK still stops after this orientation.
            orientation = -w;
            if (answer != 1) return;
        }
        R.RELRVAL(r, k + 17, n) = std::max(rsi, rsimin);
        R.RWINDOW(r, k, 5, n) = shgc;
    }
    R.INTRIES(r, k + 17) = n;
    for (int w = n + 1; w <= 64; ++w) {
        R.RELAREA(r, k + 17, w) = R.RELRVAL(r, k + 17, w) = 0.0f;
        RC.CCMPLOC(r, k, w) = "";
        R.INUMWIN(r, k, w) = 0;
        RC.CWINCDE(r, k, w) = "000000";
        for (int j = 1; j <= 8; ++j) R.RWINDOW(r, k, j, w) = 0.0f;
    }
}

void ROOMCHK(const rt::int32& room, rt::int32& status) {
    const int r = room;
    if (r < 1 || r > 32) {
        status = 2;
        return;
    }
    save_work();
    // The packing and the window step lower the room's entry counts and
    // leave what lay past them.
    keep_room_entry_extent();
    rt::int32 st = 0;
    // The steps run inside a lambda so that an early return from one of them still reaches
    // restore_work below.
    [&] {
        pack_opaque(r);
        bool cancelled = false;
        st = locate_openings(r, cancelled);
        if (st > 0) return;
        for (int k = 1; k <= 8; ++k) {
            // st carries the orientation in and the verdict out: it comes back as k when the
            // windows pass, and zero or less ends the check. It is reset after the loop because a
            // leftover 8 would read as an error.
            st = k;
            const rt::int32 one = 1;
            ROOMWNDCAL(r, st, one, one);
            if (st <= 0) return;
        }
        st = 0;
        // A ceiling without a usable first section dimension is taken as square: 25 m2 gives 5 m,
        // and never less than 0.1 m.
        for (int n = 1; n <= count(r, 1); ++n)
            if (ROOMDAT.RSECTAD(r, 1, 1, n) < 0.1f)
                ROOMDAT.RSECTAD(r, 1, 1, n) = std::max(0.1f, std::sqrt(ROOMDAT.RELAREA(r, 1, n)));
        // Nothing is subtracted from exposed floors, so their net areas equal the gross ones.
        ROOMDAT.RARNET(r, 4) = ROOMDAT.RAREA(r, 4);
        for (int n = 1; n <= count(r, 4); ++n) ROOMDAT.RELANET(r, 4, n) = ROOMDAT.RELAREA(r, 4, n);
        st = net_areas(r);
        if (st != 0) return;
        st = resistances(r);
    }();
    status = st;
    restore_work();
}

}  // namespace qor
