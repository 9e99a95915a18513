// The above-grade check: the entries of ceilings, main walls, doors and
// exposed floors; the hosts of windows and doors; user-defined codes,
// windows and window air leakage; net areas and opening lists; and the
// effective resistances of ceilings, main walls and exposed floors.
#include "rt/std_common.h"

#include <algorithm>
#include <cmath>

#include "envelope_state.h"
#include "qor/blocks.h"
#include "qor/blocks/all.h"
#include "qor/check/envelope.h"
#include "qor/codes.h"
#include "qor/house.h"
#include "qor/services.h"
#include "qor/windows.h"

namespace qor {

using namespace check_detail;

namespace {

// Read from the shared block at each call, so a changed minimum takes effect at once. It is the
// lower bound put under resistances before an area is divided by them.
rt::real4 rsimin() { return JUSTIFYDLG.RSIMIN; }
std::string compnm(int t) { return t >= 1 && t <= 25 ? REPTCHC.COMPNM(t).trimmed() : std::string(); }
// The per-entry loops run to 64, so a stored count of 70 is read as 64 and a negative one as 0,
// which makes the loops skip the type.
int count_of(int t) { return std::clamp<int>(RAWDAT.NTRIES(t), 0, 64); }

// An alert with the message line below it; true when the user answered OK.
bool alert_ok(rt::int32 n, const std::string& line) {
    // ALERT is passed no text: the line is left in the shared request fields, trimmed and with its
    // used length, and so must be in place before the call.
    REPTCHC.ASTRING = line;
    REPTCHC.REQSTR = REPTCHC.ASTRING.trimmed();
    REPTCH.REQLEN = REPTCHC.ASTRING.used();
    // Starting from 0 means that an answer which is not set to 1 counts as a refusal.
    rt::int32 answer = 0;
    ALERT(n, -10046, answer);
    return answer == 1;
}

// ---------------------------------------------------------------------------
// Step A: entries of ceilings, main walls, doors and exposed floors.
// ---------------------------------------------------------------------------
void entries(rt::int32& status) {
    // Each type is totalled and packed in one pass: e reads, p writes. As p never passes e, no
    // entry is overwritten before it is read; with only entries 1 and 3 filled, entry 3 moves to
    // place 2.
    for (int t = 1; t <= 4; ++t) {
        rt::real4 sum_a = 0, sum_ar = 0;
        int p = 0;
        for (int e = 1; e <= 64; ++e) {
            const rt::real4 A = CALDAT.ELAREA(t, e);
            // Written as a negated test so that an area that is not a number is skipped along with
            // the empty ones.
            if (!(A > 0.001f)) continue;
            ++p;
            sum_a += A;
            rt::real4 R = CALDAT.ELRVAL(t, e);
            // A low resistance is raised here only when the code is not ten zeros, so with a
            // positive minimum the error below can only concern entries whose code is ten zeros.
            if (RAWCHR.WCFCOD(t, e).sub(1, 10) != "0000000000" && R < rsimin()) R = rsimin();
            if (R <= 0) {
                // The status serves as a count here and the loop goes on, so every entry without a
                // resistance is reported before ABVCHK holds back the later steps.
                ++status;
                REPTCHC.ASTRING = numbered(1597, {compnm(t), e, RAWCHR.AGNAME(t, 1, e).trimmed()});
                box_and_log(REPTCHC.ASTRING.trimmed());
                REPTCHC.ASTRING = numbered(1598, {RAWCHR.WCFCOD(t, e).str()});
                box_and_log(REPTCHC.ASTRING.trimmed());
            }
            R = std::max(R, rsimin());
            sum_ar += A / R;
            CALDAT.ELAREA(t, p) = CALDAT.ELAREA(t, e);
            CALDAT.ELRVAL(t, p) = CALDAT.ELRVAL(t, e);
            if (t == 1 || t == 4) RAWDAT.WCFINT(t, 2, p) = 2;
        }
        if (sum_a > 0.001f) {
            CALDAT.AREA(t) = sum_a;
            // The mean is weighted by heat flow, not by area alone: areas 10 at R 2 and 30 at R 3
            // give 40 / (5 + 10) = 2.67. The lower bound on the divisor keeps it off zero.
            CALDAT.RVALUE(t) = sum_a / std::max(sum_ar, 0.0001f);
            RAWDAT.NTRIES(t) = rt::int16(p);
        } else {
            RAWDAT.NTRIES(t) = 0;
            CALDAT.AREA(t) = 0;
            CALDAT.RVALUE(t) = 0;
            p = 0;
        }
        // After packing, the old values past place p would otherwise remain as duplicates of
        // entries that have moved down.
        for (int e = p + 1; e <= 64; ++e) {
            CALDAT.ELAREA(t, e) = 0;
            CALDAT.ELRVAL(t, e) = 0;
        }
    }
}

// ---------------------------------------------------------------------------
// Step B: the hosts of windows and doors.  False when the user cancelled.
// ---------------------------------------------------------------------------
bool locations(rt::int32& status) {
    for (int k = 1; k <= 9; ++k) {
        // Index k = 1 to 8 stands for types 18 to 25 and k = 9 for type 3. The same k addresses
        // CMPLOC and CMPPTR, so the mapping must match the one in net_areas.
        const int T = k <= 8 ? 17 + k : 3;
        const int n_entries = count_of(T);
        for (int e = 1; e <= n_entries; ++e) {
            if (trace_on() && e == 1)
                WINMSG(fmt("('Checking --> ',A,2I5)", {compnm(T), int(RAWDAT.NTRIES(T)), T}));
            rt::int32 h = 0, n = 0;
            int text = 0;
            const int error = locate_host(rt::TextRef(RAWCHR.CMPLOC(k, e)), k, e, k <= 8 ? RAWDAT.WINDOW(k, 1, e) : 0.0f,
                                          [](int t) { return int(RAWDAT.NTRIES(t)); }, h, n, text);
            if (error == 0) continue;
            // The error is kept even when the user answers OK. That answer only lets the remaining
            // entries be looked at; a positive status still stops ABVCHK before the next step.
            status = error;
            const std::string line = numbered(text, {compnm(T), e, RAWCHR.CMPLOC(k, e).str()});
            const bool ok = alert_ok(error, line);
            if (trace_on()) {
                WINMSG(fmt("('ABVCHK Checking --> ',A,2I6)", {compnm(T), int(RAWDAT.NTRIES(T)), status}));
                WINMSG(fmt("('Addr, k, CmpTyp,CmpEnt ',A,6I5)", {RAWCHR.CMPLOC(k, e).str(), e, h, n,
                                                                  int(RAWDAT.NTRIES(T)), T, int(RAWDAT.NTRIES(3))}));
            }
            if (!ok) return false;
        }
    }
    return true;
}

// ---------------------------------------------------------------------------
// Step C: user codes, windows, window air leakage and totals.  False ends
// the check with the status set.
// ---------------------------------------------------------------------------
bool codes_windows_totals(rt::int32& status) {
    rt::int32 st = 0;
    CHKUDF(st);
    if (st > 0) {
        status = st;
        return false;
    }
    for (int i = 1; i <= 8; ++i) {
        // The variable carries the index into WNDCAL and the outcome back, so it has to be set
        // again on each pass. A result below 1 ends the step.
        st = i;
        WNDCAL(st, 1, 1);
        if (st < 1) {
            status = st;
            return false;
        }
    }
    if (RAWDAT.GENDES(23) < 1) RAWDAT.GENDES(23) = 1;
    const int c = RAWDAT.GENDES(23);
    if (c >= 1 && c <= 4) RAWDAT.GENDAT(24) = CONDAT.CSA440(c);
    status = 0;

    // A missing length is taken as the side of a square of the same area, 36 giving 6, and is
    // never less than 0.1.
    for (int i = 1; i <= count_of(1); ++i)
        if (RAWDAT.SECTAD(1, 1, i) < 0.1f) RAWDAT.SECTAD(1, 1, i) = std::max(std::sqrt(CALDAT.ELAREA(1, i)), 0.1f);
    // Gross areas serve as the starting net areas. This has to come before net_areas, which
    // replaces the values of types 5, 10 and 15 once their openings are taken off.
    for (int t = 4; t <= 17; ++t) CALDAT.ARNET(t) = CALDAT.AREA(t);

    rt::real4 sum_a = 0, sum_ar = 0;
    for (int i = 1; i <= count_of(26); ++i) {
        const rt::real4 A = CALDAT.ELAREA(26, i);
        if (!(A > 0.00001f)) continue;
        rt::real4 R = CALDAT.ELRVAL(26, i);
        if (R < rsimin()) {
            CALDAT.ELRVAL(26, i) = rsimin();
            R = rsimin();
        }
        sum_ar += A / R;
        sum_a += A;
    }
    // With next to no area the divisor becomes 1, so the resistance below comes out as 0 instead
    // of 0 / 0.
    if (sum_a < 0.1f) {
        sum_a = 0;
        sum_ar = 1;
        RAWDAT.NTRIES(26) = 0;
    }
    CALDAT.AREA(26) = sum_a;
    CALDAT.ARNET(26) = sum_a;
    CALDAT.RVALUE(26) = sum_a / sum_ar;

    // list_opening only ever counts up, so without this reset a second run would append to the
    // lists of the first and soon fill them.
    PARM.NUMLTL.fill(0);
    return true;
}

// ---------------------------------------------------------------------------
// Step D: net areas and opening lists.  False ends the check.
// ---------------------------------------------------------------------------
constexpr rt::real4 kFNDRSI[4] = {0.346f, 0.173f, 0.006f, 0.012f};

// Adds one opening to the list of host n; false when the list is full.
bool list_opening(int L, int n, rt::real4 d1, rt::real4 d2) {
    const int cap = L == 1 ? 180 : 90;
    // The counter rises before the test, so after an overflow it stands one above the capacity.
    // Code that uses it as a loop limit has to bound it, as resistances does.
    const int j = ++PARM.NUMLTL(L, n);
    if (j > cap) return false;
    if (L == 1) {
        // One row holds both dimensions of an opening, the second one a full capacity further on.
        // Values are stored times 1000, so 1.2 becomes 1200.
        PARM.WALLLT(n, j) = d1 * 1000;
        PARM.WALLLT(n, j + 180) = d2 * 1000;
    } else if (L == 2) {
        PARM.BWAGLT(n, j) = d1 * 1000;
        PARM.BWAGLT(n, j + 90) = d2 * 1000;
    } else {
        PARM.PWAGLT(n, j) = d1 * 1000;
        PARM.PWAGLT(n, j + 90) = d2 * 1000;
    }
    return true;
}

// The configuration flag 4 of basement wall entry i: the first basement or
// walkout registered under that entry (foundation 1 when none).
rt::real4 basement_wall_minimum(int i) {
    int f = 1;
    for (int g = 1; g <= 24; ++g) {
        const int t = BSMT96.IFNDATN(g, 1);
        if ((t == 2 || t == 7) && BSMT96.IFNDATN(g, 10) == i) {
            f = g;
            break;
        }
    }
    const rt::int32 p = BSMT96.IFNDATN(f, 11);
    // The range test comes first because p is used as an index. The result selects element 0 or 2
    // of the table, that is 0.346 without the flag and 0.006 with it.
    const rt::int32 q = p >= 1 && p <= 256 && PARM.IFNDFLAG(p, 4) == 1 ? 1 : 0;
    return kFNDRSI[2 * q];
}

bool net_areas(rt::int32 flag, rt::int32& status) {
    // The position m, not the type, selects the row of ELANET. For types 1 and 2 the two agree,
    // which is what lets resistances read ELANET by type.
    static constexpr int kHost[6] = {1, 2, 3, 10, 5, 15};
    for (int m = 1; m <= 6; ++m) {
        const int H = kHost[m - 1];
        const int L = H == 2 ? 1 : H == 10 ? 2 : H == 15 ? 3 : 0;
        rt::FArray<rt::real4, 64> AR{};
        const int nh = count_of(H);
        for (int i = 1; i <= nh; ++i) AR(i) = CALDAT.ELAREA(H, i);
        status = 0;

        for (int k = 1; k <= 9 && status == 0; ++k) {
            const int T = k <= 8 ? 17 + k : 3;
            const int ne = count_of(T);
            for (int e = 1; e <= ne && status == 0; ++e) {
                if (SUMMR1.CMPPTR(k, e, 1) != H) continue;
                int n = SUMMR1.CMPPTR(k, e, 2);
                // For these two hosts the pointer names a foundation, whose element 10 gives the
                // wall entry. A foundation outside 1 to 24 yields 0 and is skipped by the next
                // test.
                if (H == 10 || H == 5) n = n >= 1 && n <= 24 ? BSMT96.IFNDATN(n, 10) : 0;
                if (n < 1 || n > 64) continue;  // names no entry of the host
                AR(n) -= CALDAT.ELAREA(T, e);
                if (L == 0) continue;
                // The area is taken off once per entry, but the list receives one record per copy:
                // an entry with three windows adds three records.
                const int copies = k <= 8 ? RAWDAT.NUMWIN(k, e) : 1;
                const rt::real4 d1 = k <= 8 ? RAWDAT.WINDOW(k, 3, e) : RAWDAT.WCFREL(3, 2, e);
                const rt::real4 d2 = k <= 8 ? RAWDAT.WINDOW(k, 6, e) : RAWDAT.WCFREL(3, 1, e);
                for (int c = 1; c <= copies; ++c) {
                    if (!list_opening(L, n, d1, d2)) {
                        // The break leaves only the loop over copies; the two loops around it end
                        // through their own test of the status.
                        status = 492;
                        break;
                    }
                }
            }
        }
        if (status > 0) {
            rt::int32 answer = 0;
            ALERT(492, 10007, answer);
            status = 492;
            return false;
        }

        rt::real4 net = 0, sum_u = 0;
        for (int i = 1; i <= nh; ++i) {
            // Openings that exactly fill the entry are accepted: 10 less 10 leaves a net area of
            // 0, which adds nothing to either sum.
            if (!(AR(i) < 0)) {
                if (H == 10) {
                    const rt::real4 minimum = basement_wall_minimum(i);
                    if (CALDAT.ELRVAL(10, i) < minimum) CALDAT.ELRVAL(10, i) = minimum;
                    if (trace_on())
                        WINMSG(fmt("(' ELANET',2I4,3F10.4)", {10, i, CALDAT.ELRVAL(10, i), rsimin(), minimum}));
                }
                CALDAT.ELANET(m, i) = AR(i);
                const rt::real4 u = AR(i) / std::max(CALDAT.ELRVAL(H, i), rsimin());
                // A door whose own host is type 10 or 15 is kept out of the door totals. Its area
                // over resistance goes to GENDAT(20) instead, and the mark 2 tells it from the
                // other doors, marked 1.
                if (H == 3 && (SUMMR1.CMPPTR(9, i, 1) == 10 || SUMMR1.CMPPTR(9, i, 1) == 15)) {
                    RAWDAT.GENDAT(20) += u;
                    SUMMR1.CMPPTR(9, i, 3) = 2;
                } else {
                    if (H == 3) SUMMR1.CMPPTR(9, i, 3) = 1;
                    net += AR(i);
                    sum_u += u;
                }
                continue;
            }
            // The openings are larger than the entry.
            std::string name = H <= 3 ? std::string(RAWCHR.AGNAME(H, 1, i).sub(1, 16)) : std::string(" ");
            while (!name.empty() && name.back() == ' ') name.pop_back();
            std::string line;
            if (name.size() >= 2) {
                REPTCHC.MSTRING = "{" + name + "} =" + compnm(H);
                line = numbered(1381, {REPTCHC.MSTRING.trimmed(), i});
            } else {
                line = numbered(1381, {compnm(H), i});
            }
            std::string name16 = name;
            name16.resize(16, ' ');
            REPTCHC.MSTRING = fmt("(A,2I4,1P,2E14.4,A,A)", {compnm(H), i, H, AR(i), 0.0f, "   Alert 76 =", name16});
            box_and_log(REPTCHC.MSTRING.trimmed());
            // An OK lets the loop report further oversized entries of this host, but the status
            // stays at 2 and ends the step after the loop.
            status = 2;
            if (!alert_ok(76, line)) return false;
        }
        if (status > 0) {
            status = 2;
            return false;
        }
        CALDAT.ARNET(H) = net;
        // The tiny addend turns 0 / 0 into 0 for a host with no net area and is too small to
        // matter otherwise.
        CALDAT.RVALUE(H) = net / (sum_u + 1.0e-12f);
        if (flag != 0 || trace_on())
            WINMSG(numbered(1419, {compnm(H), int(RAWDAT.NTRIES(H)), net, CALDAT.RVALUE(H)}));
    }
    return true;
}

// ---------------------------------------------------------------------------
// Step E: resistances of ceilings, main walls and exposed floors.
// ---------------------------------------------------------------------------
bool resistances(rt::int32& status) {
    static constexpr int kTypes[3] = {1, 2, 4};
    for (int t : kTypes) {
        rt::real4 net = 0, sum_u = 0;
        const rt::int32 kind = CONDAT.TBATYP(t);
        const int n = count_of(t);
        for (int e = 1; e <= n; ++e) {
            const rt::real4 A = CALDAT.ELAREA(t, e);
            // net_areas works out no net area for type 4, so its gross area is used.
            const rt::real4 An = t <= 2 ? CALDAT.ELANET(t, e) : A;
            rt::int32 openings = 0;
            if (t == 2) {
                // The dimensions are copied to the shared scratch arrays before CALLAY, which is
                // passed only their count. The bound keeps the copy within the 180 places of a
                // row.
                openings = std::clamp<rt::int32>(PARM.NUMLTL(1, e), 0, 180);
                for (int j = 1; j <= openings; ++j) {
                    PARM.SCTCH1(j) = PARM.WALLLT(e, j);
                    PARM.SCTCH2(j) = PARM.WALLLT(e, j + 180);
                }
            }
            const std::string code = code_copy(RAWCHR.WCFCOD(t, e).view());
            rt::real4 R;
            if (!no_code(code)) {
                if (std::string_view("1234").find(code[0]) == std::string_view::npos) {
                    REPTCHC.ASTRING = numbered(1599, {compnm(t), e, code});
                    WINMSG(REPTCHC.ASTRING.trimmed());
                    WINMB(REPTCHC.ASTRING.trimmed());
                    status = 1599;
                    return false;
                }
                CALLAY(t, e, code, kind, openings, A, An, R);
            } else {
                R = CALDAT.ELRVAL(t, e);
            }
            net += An;
            // The floor is applied to computed and entered resistances alike and stored back, so
            // sum_u and the saved entry agree.
            R = std::max(R, rsimin());
            sum_u += An / R;
            CALDAT.ELRVAL(t, e) = R;
        }
        if (n >= 1) {
            // A type that has entries but almost no net area cannot be given a mean resistance and
            // ends the check. A type without entries keeps the RVALUE it had.
            if (net >= 0.01f) {
                CALDAT.RVALUE(t) = net / (sum_u + 1.0e-6f);
            } else {
                status = 2;
                WINMSG(numbered(1418, {compnm(t)}));
                return false;
            }
        }
    }
    return true;
}

}  // namespace

void ABVCHK(const rt::int32& trace, rt::int32& status) {
    status = 0;
    entries(status);
    const bool go_on = locations(status);
    // The order matters: the third step clears the opening counters, net_areas fills the lists and
    // net areas, and resistances reads both. The first failure skips the rest and leaves its
    // status for the caller.
    if (go_on && status <= 0 && codes_windows_totals(status) && net_areas(trace, status) && resistances(status))
        status = 0;
    if (trace_on()) WINMSG(fmt("(' ABVCHK done ',I8)", {status}));
}

}  // namespace qor
