// The attached-garage step and check: the garage tables (GARAGEDAT,
// GARAGEDATC) are checked and completed the way the above-grade check does
// it for the house: compacted opaque lists, the hosts of windows and doors,
// window values, net areas, lintels and effective resistances.  The check
// borrows the house's CMPPTR, NUMLTL, WALLLT and SCTCH1 and gives them back
// whatever the outcome.
#include "rt/std_common.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "envelope_state.h"
#include "qor/blocks.h"
#include "qor/blocks/all.h"
#include "qor/check/garage.h"
#include "qor/codes.h"
#include "qor/house.h"
#include "qor/services.h"
#include "qor/windows.h"

namespace qor {

using namespace check_detail;

namespace {

auto& G() { return GARAGEDAT; }
auto& GC() { return GARAGEDATC; }

rt::real4 rsimin() { return JUSTIFYDLG.RSIMIN; }
// Types outside 1..25 give an empty name; the callers here pass only 1..4 and 18..25.
std::string compnm(int t) { return t >= 1 && t <= 25 ? REPTCHC.COMPNM(t).trimmed() : std::string(); }
// A garage count, held to the tables' 64 entries.
int count_of(int t) { return std::clamp<int>(G().IGNTRIES(t), 0, 64); }

// Alert n with `line` appended, OK and Cancel; true for OK.
bool alert_ok(rt::int32 n, const std::string& line) {
    REPTCHC.ASTRING = line;
    REPTCHC.REQSTR = REPTCHC.ASTRING.trimmed();
    REPTCH.REQLEN = REPTCHC.ASTRING.used();
    // The answer starts as 1, so the result is true unless ALERT writes another value.
    rt::int32 answer = 1;
    ALERT(n, -10046, answer);
    return answer == 1;
}

// Save and restore of the house arrays the check borrows.
void save_house_arrays() {
    auto& L = LIBREC1;
    for (int k = 1; k <= 9; ++k)
        for (int j = 1; j <= 64; ++j)
            for (int p = 1; p <= 3; ++p) L.ICMPPTR(k, j, p) = SUMMR1.CMPPTR(k, j, p);
    for (int w = 1; w <= 64; ++w) {
        // The clamp only bounds the copy loop. The count itself is saved as it stands, so the
        // restore puts back exactly the number that was there.
        const int n = std::clamp<int>(PARM.NUMLTL(1, w), 0, 360);
        L.INUMLTL(w) = PARM.NUMLTL(1, w);
        for (int i = 1; i <= n; ++i) L.RWALLLT(w, i) = PARM.WALLLT(w, i);
    }
    // 180 entries are as many as resistances() can overwrite, because it holds its lintel count to
    // 180.
    for (int i = 1; i <= 180; ++i) L.SAVESCTCH1(i) = PARM.SCTCH1(i);
}
void restore_house_arrays() {
    auto& L = LIBREC1;
    for (int k = 1; k <= 9; ++k)
        for (int j = 1; j <= 64; ++j)
            for (int p = 1; p <= 3; ++p) SUMMR1.CMPPTR(k, j, p) = rt::int16(L.ICMPPTR(k, j, p));
    for (int w = 1; w <= 64; ++w) {
        const int n = std::clamp<int>(L.INUMLTL(w), 0, 360);
        PARM.NUMLTL(1, w) = L.INUMLTL(w);
        for (int i = 1; i <= n; ++i) PARM.WALLLT(w, i) = L.RWALLLT(w, i);
    }
    for (int i = 1; i <= 180; ++i) PARM.SCTCH1(i) = L.SAVESCTCH1(i);
}

// Opaque lists of types 1..4: entries above 0.001 m2 kept, in order.
void opaque_lists() {
    // Each list is compacted in place, which works because n never runs ahead of j. Areas 12, 0, 8
    // become 12, 8 with a count of 2 and a total of 20, and entry 3 is zeroed. The counts set here
    // are the ones locations() and the later phases loop over, so this has to run first.
    for (int t = 1; t <= 4; ++t) {
        int n = 0;
        rt::real4 total = 0;
        for (int j = 1; j <= 64; ++j) {
            const rt::real4 a = G().RGELAREA(t, j);
            // Written as a negated comparison so that a NaN area is dropped as well.
            if (!(a > 0.001f)) continue;
            ++n;
            total += a;
            G().RGELAREA(t, n) = a;
            G().RGELRVAL(t, n) = G().RGELRVAL(t, j);
            if (t == 1 || t == 4) G().IGWCFINT(t, 2, n) = 2;
            if (t == 2) {
                REPTCHC.ASTRING = fmt("('Main walls ',I4,3F10.3)", {j, G().RGWCFREL(2, 1, j), G().RGWCFREL(2, 2, j), a});
                WINMSG(REPTCHC.ASTRING.trimmed());
                WINMB(REPTCHC.ASTRING.trimmed());
            }
        }
        if (total > 0.001f) {
            G().RGAREA(t) = total;
            G().IGNTRIES(t) = n;
        } else {
            G().IGNTRIES(t) = 0;
            G().RGAREA(t) = 0;
            n = 0;
        }
        // Clears the tail, where moved entries would otherwise leave their old values behind.
        for (int i = n + 1; i <= 64; ++i) G().RGELAREA(t, i) = G().RGELRVAL(t, i) = 0;
    }
}

// Hosts of the windows and doors.  Returns false when the user cancelled;
// `status` holds the number of the last alert shown.
bool locations(rt::int32& status) {
    for (int k = 1; k <= 9; ++k) {
        // Opening kinds 1..8 are component types 18..25 and kind 9 is type 3, so k = 1 gives type
        // 18 and k = 9 the doors.
        const int T = k <= 8 ? 17 + k : 3;
        const int n_entries = count_of(T);
        if (trace_on() && n_entries > 1) WINMSG("Checking --> " + compnm(T));
        for (int j = 1; j <= n_entries; ++j) {
            rt::FText<3> code = GC().CGCMPLOC(k, j);
            rt::int32 h = 0, i = 0;
            int text = 0;
            // The callback supplies the garage's own counts for the host lookup. Kind 9 has no
            // RGWINDOW row, hence the 0.0 passed for it.
            const int error = locate_host(rt::TextRef(code), k, j, k <= 8 ? G().RGWINDOW(k, 1, j) : 0.0f,
                                          [](int t) { return G().IGNTRIES(t); }, h, i, text);
            if (error == 75 && trace_on())
                WINMSG(fmt("(A,7I5)", {code.str(), j, h, i, G().IGNTRIES(1), G().IGNTRIES(2), G().IGNTRIES(3),
                                       G().IGNTRIES(4)}));
            if (error == 0) continue;
            // The number stays set even when the user answers OK. The loop then goes on to report
            // further bad locations, and check_phases() stops afterwards because the status is
            // above 0.
            status = error;
            const std::string line = numbered(text, {compnm(T), j, code.str()});
            WINMSG(line);
            const bool ok = alert_ok(error, line);
            WINMSG(fmt("('GARAGE_CHECK Err#',2I6,1X,A)", {error, j, code.str()}));
            if (!ok) return false;
        }
    }
    return true;
}

// Net areas of host type h and the lintels of the garage walls.  Returns
// the status (0, 492 or 2).
rt::int32 net_areas(int h) {
    // Starts from the gross areas and loses the openings below; index 0 is unused so that the
    // subscripts match the 1-based tables.
    rt::real4 AR[65] = {};
    const int nh = count_of(h);
    for (int i = 1; i <= nh; ++i) AR[i] = G().RGELAREA(h, i);
    for (int k = 1; k <= 9; ++k) {
        const int T = k <= 8 ? 17 + k : 3;
        const int nt = count_of(T);
        for (int j = 1; j <= nt; ++j) {
            // CMPPTR holds the host type of an opening in its first slot and the host's entry in
            // its second; openings on other host types are left for their own pass.
            if (SUMMR1.CMPPTR(k, j, 1) != h) continue;
            const int i = SUMMR1.CMPPTR(k, j, 2);
            if (i < 1 || i > 64) continue;
            // The entry's area is taken off once, while the loop further down stores one lintel
            // per window: a 20 m2 wall with a 2 m2 entry keeps 18 m2, whatever IGNUMWIN says.
            AR[i] -= G().RGELAREA(T, j);
            if (h != 2) continue;
            const rt::real4 d1 = (k <= 8 ? G().RGWINDOW(k, 3, j) : G().RGWCFREL(3, 2, j)) * 1000.0f;
            const rt::real4 d2 = (k <= 8 ? G().RGWINDOW(k, 6, j) : G().RGWCFREL(3, 1, j)) * 1000.0f;
            const int count = k <= 8 ? G().IGNUMWIN(k, j) : 1;
            for (int c = 0; c < count; ++c) {
                const int m = PARM.NUMLTL(1, i) + 1;
                PARM.NUMLTL(1, i) = m;
                // WALLLT keeps the first dimension of lintel m at m and the second at m + 180, so
                // a 181st lintel would overwrite the second dimension of the first.
                if (m > 180) {
                    rt::int32 answer = 0;
                    ALERT(492, 10007, answer);
                    return 492;
                }
                PARM.WALLLT(i, m) = d1;
                PARM.WALLLT(i, m + 180) = d2;
            }
        }
    }
    rt::int32 status = 0;
    rt::real4 sum = 0;
    for (int i = 1; i <= nh; ++i) {
        // Openings larger than their host, such as 12 m2 on a 10 m2 wall, leave a negative area
        // that is never stored. OK moves on to the next entry and Cancel returns at once, but the
        // status is 2 either way. A net area of exactly zero passes.
        if (AR[i] < 0) {
            REPTCHC.MSTRING = fmt("(A,2I5,2F12.3,A)", {compnm(h), i, h, AR[i], 0.0f, "   Alert 76"});
            WINMB(REPTCHC.MSTRING.trimmed());
            WINMSG(REPTCHC.MSTRING.trimmed());
            status = 2;
            if (!alert_ok(76, numbered(1381, {compnm(h), i}))) return 2;
            continue;
        }
        G().RGELANET(h, i) = AR[i];
        sum += AR[i];
    }
    if (status > 0) return 2;
    G().RGARNET(h) = sum;
    if (trace_on()) WINMSG(numbered(1419, {compnm(h), G().IGNTRIES(h), sum}));
    return 0;
}

// Effective resistance of the entries of type T (1, 2, 4) from their codes.
rt::int32 resistances(int T) {
    // Both tables are indexed by component type. A zero in kSection means the type has no section
    // data, as for the walls.
    static constexpr int kAssembly[5] = {0, 1, 2, 0, 3};
    static constexpr int kSection[5] = {0, 1, 0, 0, 2};
    const int s = kSection[T];
    const int n_entries = count_of(T);
    rt::real4 total = 0;
    for (int n = 1; n <= n_entries; ++n) {
        const rt::real4 g = G().RGELAREA(T, n);
        // net_areas() runs for types 1..3 only, so type 4 has no net entries and uses its gross
        // area.
        const rt::real4 a = T == 4 ? g : G().RGELANET(T, n);
        int lintels = 0;
        if (T == 2) {
            lintels = std::clamp<int>(PARM.NUMLTL(1, n), 0, 180);
            for (int m = 1; m <= lintels; ++m) {
                PARM.SCTCH1(m) = PARM.WALLLT(n, m);
                PARM.SCTCH2(m) = PARM.WALLLT(n, m + 180);
            }
        }
        rt::FText<32> code;
        code = GC().CGWCFCOD(T, n).str();
        // A blank code is turned into the all-zero one, so both take the branch that keeps the
        // stored resistance.
        if (code.sub(1, 10) == std::string(10, ' ')) code = "0000000000";
        rt::real4 R;
        if (code.sub(1, 10) != "0000000000") {
            CodeInts iv{};
            CodeReals rv{};
            iv(1) = T;
            iv(2) = n;
            iv(3) = kAssembly[T];
            iv(4) = lintels;
            for (int q = 1; q <= 3; ++q) iv(4 + q) = G().IGWCFINT(T, q, n);
            rv(1) = g;
            rv(2) = a;
            rv(4) = G().RGWCFREL(T, 1, n);
            rv(5) = G().RGWCFREL(T, 2, n);
            if (s >= 1) {
                rv(6) = G().RGSECTAD(s, 1, n);
                rv(7) = G().RGSECTAD(s, 2, n);
                rv(8) = G().RGROOFSL(n);
            }
            const std::string lintel = T == 2 ? GC().CGLTLCOD(n).str() : std::string("000");
            NCALLAY(iv, rv, 0, code.str(), lintel, GC().CGAGNAME(T, 1, n).str());
            // NCALLAY hands its result back in rv(3), the slot left unset among the inputs.
            R = rv(3);
        } else {
            R = G().RGELRVAL(T, n);
        }
        total += a;
        G().RGELRVAL(T, n) = std::max(R, rsimin());
    }
    // Entries can exist and still have no net area, for instance when openings cover the walls
    // completely.
    if (n_entries >= 1 && total < 0.01f) {
        WINMSG(numbered(1418, {compnm(T)}));
        return 2;
    }
    return 0;
}

// The order matters: hosts need the compacted counts, net areas need the hosts and an emptied
// lintel list, and resistances need the net areas and the lintels. The first nonzero status ends
// the run.
rt::int32 check_phases() {
    opaque_lists();
    rt::int32 status = 0;
    if (!locations(status)) return status;
    if (status > 0) return status;
    for (int k = 1; k <= 8; ++k) {
        rt::int32 kind = k, sw = 1;
        GARAGEWNDCAL(kind, sw, sw);
        if (kind < 1) return kind;
    }
    // Ceiling sections, exposed floors, lintels cleared.
    for (int n = 1; n <= count_of(1); ++n)
        if (G().RGSECTAD(1, 1, n) < 0.1f) G().RGSECTAD(1, 1, n) = std::max(0.1f, std::sqrt(G().RGELAREA(1, n)));
    G().RGARNET(4) = G().RGAREA(4);
    // net_areas() appends after the current count, so without this reset the garage lintels would
    // follow those of the house.
    for (int w = 1; w <= 64; ++w) {
        PARM.NUMLTL(1, w) = 0;
        for (int n = 1; n <= 360; ++n) PARM.WALLLT(w, n) = 0;
    }
    // Type 3 plays both parts: an opening on its host as kind 9, and here a host that loses the
    // area of whatever is placed in it.
    for (int h = 1; h <= 3; ++h)
        if (const rt::int32 st = net_areas(h); st != 0) return st;
    for (int T : {1, 2, 4})
        if (const rt::int32 st = resistances(T); st != 0) return st;
    return 0;
}

}  // namespace

void GARAGE_CHECK(rt::int32& status) {
    // check_phases() has many early returns; keeping them inside that call lets the restore run
    // after each of them.
    save_house_arrays();
    status = check_phases();
    restore_house_arrays();
}

void GARAGEMAN(const rt::int32& step, rt::int32& status) {
    const bool diag = trace_on();
    if (diag) {
        REPTCHC.ASTRING = " Garage Manager";
        WINMSG(REPTCHC.ASTRING.trimmed());
        WINMB(REPTCHC.ASTRING.trimmed());
    }
    status = 0;
    // Step 0 only resets the status; any other step runs the check.
    if (step == 0) return;
    GARAGE_CHECK(status);
    if (status != 0 && diag) {
        REPTCHC.ASTRING = " Garage Failed Check, status =" + rt::fwrite("(I6)", {status});
        WINMSG(REPTCHC.ASTRING.trimmed());
        WINMB(REPTCHC.ASTRING.trimmed());
    }
}

}  // namespace qor
