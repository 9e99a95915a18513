// Quick-entry checks (QEMCHK): door sets, ceiling types and storey code,
// attached garage, calculation after an upgrade run, default heights,
// characters of the codes, walkout check; and the utility VRUTIL.
#include "rt/std_common.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "internal.h"
#include "qor/house/walkout.h"
#include "qor/services.h"

namespace qor {
namespace qem {

namespace {

// Carries out numbered quick-entry checks: QEMCHK clears status, reads the unit choice from
// QEMOPT(6) and hands over to the matching helper. The helpers work in place on the shared QEM001
// and QEM002 tables, filling defaults, correcting options and setting flags that later calls read;
// several report a problem by leaving a message number in status. The door helpers are tied
// together by QEMIFLG(2), which keeps defaults from overwriting changed doors. VRUTIL stands apart
// and runs QEMFUN twice to tell which of two results is present.
constexpr rt::int32 NSTORE[5] = {1, 2, 4, 5, 7};
constexpr rt::int32 KNEEIN[5] = {0, 1, 0, 1, 0};
// Fallback heights in metres, in the order of DFLTD01(1, 1) to DFLTD01(1, 10); default_heights
// uses one wherever the stored default is below 0.01.
constexpr rt::real4 DFLTH00[10] = {0.6f, 1.2f, 1.9f, 2.46f, 2.46f, 2.46f, 1.3f, 1.3f, 1.3f, 0.6f};
// The letters stop at T, so U to Z, lower case letters and blanks all count as bad characters.
constexpr std::string_view kCodeChars = "0123456789ABCDEFGHIJKLMNOPQRST";

void alert(rt::int32 n, rt::int32& status) {
    rt::int32 answer = 0;
    ALERT(n, 10007, answer);
    status = n;
}

// The item's text must be in REQSTR before ALERT is called, so that the message can use it.
void alert_with_item(rt::int32 n, rt::int32 item, rt::int32& status) {
    rt::FText<64> text;
    rt::int32 k = item;
    GETTGL(948, k, text);
    REPTCHC.REQSTR = text.view();
    rt::int32 answer = 0;
    ALERT(n, -10007, answer);
    status = n;
}

struct DoorDefaults {
    rt::int32 count, type;
    rt::real4 d1, d2;
};
// Also writes: a QEMOPT(41) of zero or less is set to 2 for good. The sizes are stored in metres
// and returned in feet when metric is false.
DoorDefaults door_defaults(bool metric) {
    auto& Q = QEM001;
    DoorDefaults d;
    d.count = Q.QEMOPT(8) == 1 ? 3 : 2;
    if (Q.QEMOPT(41) <= 0) Q.QEMOPT(41) = 2;
    d.type = Q.QEMOPT(41);
    const rt::real4 f = metric ? 1.0f : 3.28084f;
    d.d1 = Q.DFLTD01(1, 11) * f;
    d.d2 = Q.DFLTD01(2, 11) * f;
    return d;
}

void default_door_set(bool metric) {
    auto& Q = QEM001;
    // Doors that door_change_test has marked as changed are left alone until reset_doors clears
    // this flag.
    if (Q.QEMIFLG(2) != 0) return;
    const DoorDefaults d = door_defaults(metric);
    Q.QEMOPT(89) = d.type;
    Q.QEMOPT(92) = d.count;
    Q.QEMREL(74) = d.d1;
    Q.QEMREL(75) = d.d2;
}

// Compares the three door sets with the defaults and records the outcome in QEMIFLG(2) and the
// single flags. Set s has its sizes in QEMREL(72 + 2 * s) and the cell after it, its count in
// QEMOPT(91 + s).
void door_change_test(bool metric) {
    auto& Q = QEM001;
    const DoorDefaults d = door_defaults(metric);
    bool defined[4] = {false, false, false, false};
    for (int s = 1; s <= 3; ++s) {
        rt::real4& a = Q.QEMREL(72 + 2 * s);
        rt::real4& b = Q.QEMREL(73 + 2 * s);
        // Decided before gaps are filled, so a first set completed from the defaults below still
        // counts as not defined, and the doors as changed.
        defined[s] = a > 0.1f && b > 0.1f && Q.QEMOPT(91 + s) > 0;
        if (defined[s]) continue;
        if (s == 1) {
            if (a < 0.1f) a = d.d1;
            if (b < 0.1f) b = d.d2;
        } else {
            // An incomplete second or third set is removed as a whole, so no stray size or count
            // remains.
            a = b = 0;
            Q.QEMOPT(91 + s) = 0;
        }
    }
    const bool unchanged = defined[1] && !defined[2] && !defined[3] && std::fabs(Q.QEMREL(74) - d.d1) < 0.1f &&
                           std::fabs(Q.QEMREL(75) - d.d2) < 0.1f && Q.QEMOPT(92) == d.count;
    Q.QEMIFLG(2) = unchanged ? 0 : 1;
    if (!unchanged) {
        Q.QEMIFLG(89) = d.type != Q.QEMOPT(89) ? 1 : 0;
        Q.QEMIFLG(92) = d.count != Q.QEMOPT(92) ? 1 : 0;
        Q.QEMRFLG(74) = std::fabs(Q.QEMREL(74) - d.d1) > 0.1f ? 1 : 0;
        Q.QEMRFLG(75) = std::fabs(Q.QEMREL(75) - d.d2) > 0.1f ? 1 : 0;
        for (int s = 2; s <= 3; ++s) {
            const rt::int32 v = defined[s] ? 1 : 0;
            Q.QEMIFLG(91 + s) = v;
            Q.QEMRFLG(72 + 2 * s) = v;
            Q.QEMRFLG(73 + 2 * s) = v;
        }
    } else {
        for (int k = 92; k <= 94; ++k) Q.QEMIFLG(k) = 0;
        for (int k = 74; k <= 79; ++k) Q.QEMRFLG(k) = 0;
    }
}

void ceiling_types(rt::int32& status) {
    auto& Q = QEM001;
    const rt::int32 a = Q.QEMOPT(27);
    rt::int32& t1 = Q.QEMOPT(15);
    rt::int32& t2 = Q.QEMOPT(39);
    rt::int32 n = 0;
    // QEMOPT(27) tells which ceiling types are needed: 1 the first, 11 the second, 12 those whose
    // QEMREL(57) or QEMREL(58) is large enough, anything else both. A type below 2 counts as not
    // chosen, and for 1 and 11 the unneeded type is set to 1.
    if (a == 1) {
        if (t1 < 2)
            n = 942;
        else
            t2 = 1;
    } else if (a == 11) {
        if (t2 < 2)
            n = 943;
        else
            t1 = 1;
    } else if (a == 12) {
        if (Q.QEMREL(57) * Q.QEMREL(58) > 0.01f) {
            if (t1 < 2 || t2 < 2) n = 944;
        } else if (Q.QEMREL(57) > 0.1f) {
            if (t1 < 2) n = 942;
        } else if (Q.QEMREL(58) > 0.1f) {
            if (t2 < 2) n = 943;
        }
    } else if (t1 < 2 || t2 < 2) {
        n = 944;
    }
    if (n != 0) alert(n, status);
    // Runs even after an alert, but only while no storey code is set. QEMOPT(3) is held to 1..5 to
    // stay inside the tables: 4 gives NSTORE 5 and KNEEIN 1.
    if (Q.QEMOPT(135) <= 0) {
        rt::int32 c = Q.QEMOPT(3);
        if (c < 1) c = 1;
        if (c > 5) c = 5;
        Q.QEMOPT(135) = NSTORE[c - 1];
        Q.QEMOPT(136) = KNEEIN[c - 1];
    }
}

// Unlike default_door_set, this overwrites the doors whatever QEMIFLG(2) says, and empties sets 2
// and 3.
void reset_doors(bool metric) {
    auto& Q = QEM001;
    Q.QEMIFLG(2) = 0;
    const rt::int32 count = Q.QEMOPT(8) == 1 ? 3 : 2;
    rt::int32 type = Q.QEMOPT(41);
    if (type < 1 || type > 8) type = 2;
    Q.QEMOPT(41) = type;
    Q.QEMOPT(89) = type;
    Q.QEMOPT(92) = count;
    const rt::real4 f = metric ? 1.0f : 3.28084f;
    Q.QEMREL(74) = Q.DFLTD01(1, 11) * f;
    Q.QEMREL(75) = Q.DFLTD01(2, 11) * f;
    for (int k = 76; k <= 79; ++k) Q.QEMREL(k) = 0;
    Q.QEMOPT(93) = Q.QEMOPT(94) = 0;
}

void garage_check(rt::int32& status) {
    auto& Q = QEM001;
    if (Q.QEMOPT(8) != 1) return;
    const rt::int32 f = Q.QEMOPT(7);
    rt::int32 item = 0;
    if (Q.QEMREL(15) > Q.QEMREL(13)) {
        alert(946, status);
    } else if (Q.QEMREL(15) > Q.QEMREL(1)) {
        alert(947, status);
    } else if (Q.QEMREL(16) > Q.QEMREL(14)) {
        alert(946, status);
    } else if (Q.QEMREL(15) > Q.QEMREL(2)) {
        alert(947, status);
    } else if (f >= 3 && f <= 6) {
        // Reached only when no size test has failed. Since 3 to 6 are caught here, the next test
        // applies to values of 7 and above.
        item = 3;
    } else if (f > 2 && Q.QEMOPT(34) == 1) {
        item = 4;
    } else {
        for (int k = 45; k <= 56; ++k)
            if (Q.QEMRFLG(k) != 0) item = 5;
    }
    if (item != 0) {
        alert_with_item(949, item, status);
        // These conflicts switch the garage option off, while a size alert leaves it on and just
        // reports through status.
        Q.QEMOPT(8) = 2;
    }
}

void calculation_after_upgrade() {
    auto& G = RAWDAT.GENDES;
    if (G(13) <= 0) {
        GETSTR(1082);
        WINMB(reqstr());
    }
    // The missing-data message does not stop the run. A GENDES(99) of 2 or more skips the
    // calculation once, because the mark is cleared right after.
    if (G(99) < 2) run_calculation(2);
    G(99) = 0;
}

// Works out seven heights in metres, stores them in QEMREL(183) to QEMREL(189) and converts them
// at the end. Only with apply do they replace the working heights.
void default_heights(bool metric, bool apply) {
    auto& Q = QEM001;
    for (int k = 1; k <= 10; ++k)
        if (Q.DFLTD01(1, k) < 0.01f) Q.DFLTD01(1, k) = DFLTH00[k - 1];
    rt::real4 h1 = 0, h2 = 0, h3 = 0, h4 = 0, h5 = Q.DFLTD01(1, 4);
    const rt::int32 f = Q.QEMOPT(7);
    // With the fallback heights, h1 = 1.3 and h2 = 1.2 + 1.3 = 2.5, and h4 becomes 1.0 if
    // QEMOPT(83) is 2. The next branch gives h1 = 0.6 and h2 = 2.5. Values 3 to 6 match no branch
    // and keep zeros.
    if (f == 2 || (f == 1 && Q.QEMOPT(83) == 2)) {
        h1 = Q.DFLTD01(1, 9);
        h2 = Q.DFLTD01(1, 2) + h1;
        if (Q.QEMOPT(83) == 2) h4 = std::max(h1 - 0.3f, 0.0f);
    } else if (f == 1) {
        h1 = Q.DFLTD01(1, 10);
        h2 = Q.DFLTD01(1, 3) + h1;
    } else if (f >= 7 && f <= 9) {
        h3 = Q.DFLTD01(1, 1);
    }
    Q.QEMREL(183) = h1;
    Q.QEMREL(184) = h2;
    Q.QEMREL(185) = h3;
    Q.QEMREL(186) = h4;
    Q.QEMREL(187) = h5;
    rt::real4 s1 = 0, s2 = 0;
    switch (Q.QEMOPT(3)) {
        case 2: s1 = Q.DFLTD01(1, 7); break;
        case 3: s1 = Q.DFLTD01(1, 5); break;
        case 4: s1 = Q.DFLTD01(1, 5); s2 = Q.DFLTD01(1, 8); break;
        case 5: s1 = Q.DFLTD01(1, 5); s2 = Q.DFLTD01(1, 6); break;
        default: break;
    }
    Q.QEMREL(188) = s1;
    Q.QEMREL(189) = s2;
    if (!metric)
        for (int k = 183; k <= 189; ++k) Q.QEMREL(k) *= 3.28084f;
    if (!apply) return;
    // QEMREL(176), QEMREL(177) and QEMREL(96) are also written by WALKFND, so applying defaults
    // after it replaces the walkout heights. Clearing the flags marks the values as defaults
    // again.
    for (int k = 0; k < 7; ++k) {
        Q.QEMREL(176 + k) = Q.QEMREL(183 + k);
        Q.QEMRFLG(176 + k) = 0;
    }
    Q.QEMREL(96) = Q.QEMREL(186);
    Q.QEMRFLG(96) = 0;
}

void code_characters() {
    auto& Q = QEM001;
    auto& s = state();
    // ICHKC2 holds how many characters of each code to test, zero or less meaning none. Code 4
    // varies with the foundation, so its length is set anew on each call.
    s.ICHKC2(4) = (Q.QEMOPT(7) >= 7 && Q.QEMOPT(7) <= 9) ? 10 : 6;
    for (int k = 1; k <= 32; ++k) {
        const int n = s.ICHKC2(k);
        if (n <= 0) continue;
        rt::FText<10>& code = QEM002.QEMCHR(k);
        // The slash is not in kCodeChars, so without this exception the entry would be wiped.
        if (k == 16 && code.sub(1, 3) == "N/A") continue;
        int bad = 0;
        for (int i = 1; i <= n && i <= 10; ++i)
            if (kCodeChars.find(code.at1(std::size_t(i))) == std::string_view::npos) bad = i;
        if (bad == 0) continue;
        std::string shown = code.str();
        for (char& ch : shown)
            if (ch == '\0') ch = ' ';
        const std::string line = " CHK basement string#" + rt::fwrite("(I3,I3)", {k, bad}) + " " + shown;
        WINMBD(line);
        WINMSG(line);
        code = kZero10;
    }
}

void walkout_check(rt::int32& status) {
    auto& Q = QEM001;
    rt::int32 f = Q.QEMOPT(7);
    if (f < 1) f = 1;
    if (f < 3 || f > 6) return;
    const rt::int32 o81 = Q.QEMOPT(81), o82 = Q.QEMOPT(82);
    rt::int32 type = 0;
    // QEMOPT(82) gives 1 or 2 and a QEMOPT(81) of 2 adds 2, so 81 = 2 with 82 = 1 gives type 3, as
    // in WALKFND.
    if ((o81 == 1 || o81 == 2) && (o82 == 1 || o82 == 2)) type = (o82 == 1 ? 1 : 2) + (o81 == 2 ? 2 : 0);
    if (type == 0) {
        alert(1077, status);
        return;
    }
    auto& R = Q.QEMREL;
    // R(234) goes last because TESTWALKOUT takes the full height H after d1 to d5. The lengths are
    // passed as entered, whereas WALKFND takes the wall thickness off first.
    TESTWALKOUT(type, R(230), R(231), R(232), R(233), R(235), R(236), R(237), R(238), R(239), R(234), status);
}

}  // namespace
}  // namespace qem

void QEMCHK(const rt::int32& function, rt::int32& status) {
    using namespace qem;
    status = 0;
    const bool metric = QEM001.QEMOPT(6) < 2;
    switch (function) {
        case 1: default_door_set(metric); break;
        case 2: door_change_test(metric); break;
        case 3: ceiling_types(status); break;
        case 4: reset_doors(metric); break;
        case 5: window_snapshot(); break;
        case 6: window_compare(); break;
        case 7: window_restore(); break;
        case 8: convert_units(2); break;
        case 9: convert_units(1); break;
        case 10: garage_check(status); break;
        case 11: calculation_after_upgrade(); break;
        case 12: default_heights(metric, true); break;
        case 13: default_heights(metric, false); break;
        case 14: code_characters(); break;
        case 15: walkout_check(status); break;
        default:
            WINMB(" ILL QemChk call #" + rt::fwrite("(I5)", {int(function)}));
            BYEQOR(0);
            break;
    }
}

// An unknown function number is reported and leaves result untouched. Function 1 uses QEMOPT(42),
// QEMOPT(43), QEMOPT(50) and QEMCHR(6) as working cells and does not restore them.
void VRUTIL(const rt::int32& function, rt::int32& result) {
    if (function != 1) {
        rt::FText<64> line;
        line = " ILL VRUTIL call #" + rt::fwrite("(I5)", {int(function)});
        WINMB(line.view());
        return;
    }
    auto& Q = QEM001;
    const bool metric = Q.QEMOPT(6) < 2;
    const rt::real4 f = metric ? 1.0f : CONDAT.CVRT(2, 4);
    rt::int32 st = 0;
    Q.QEMOPT(50) = Q.QEMOPT(22);
    Q.QEMOPT(42) = Q.QEMOPT(21);
    Q.QEMOPT(43) = Q.QEMOPT(72);
    QEM002.QEMCHR(6) = QEM002.QEMCHR(4);
    QEMFUN(10, st);
    // Both results are read from QEMREL(94), so this one must be copied out before the second
    // QEMFUN call.
    const rt::real4 inner = Q.QEMREL(94) * f;
    const bool in = inner > 0.099f;
    WINMSG(rt::fwrite("(A,F10.4,L3)", {" VRUTIL interior", inner, in}));
    Q.QEMOPT(50) = Q.QEMOPT(74);
    Q.QEMOPT(42) = Q.QEMOPT(73);
    QEMFUN(15, st);
    const rt::real4 outer = Q.QEMREL(94) * f;
    const bool out = outer > 0.099f;
    WINMSG(rt::fwrite("(A,F10.4,L3)", {" VRUTIL Exterior", outer, out}));
    // Interior counts 1 and exterior 2, so 3 means both exceed 0.099 and 0 neither: inner = 0.5
    // with outer = 0.05 gives 1.
    result = in && out ? 3 : (in ? 1 : (out ? 2 : 0));
}

}  // namespace qor
