// The upgrade copies of the quick-entry records: saving and loading a
// column, working out which upgrade measures differ between the base house
// (column 1) and the upgraded house (column 2), and applying one measure of
// the upgraded house to the quick-entry records.
#include "rt/std_common.h"

#include <cmath>
#include <string>

#include "qor/blocks/all.h"
#include "qor/house/quick_entry_calls.h"
#include "qor/runs.h"
#include "qor/services.h"
#include "rt/fmtio.h"

namespace qor {
namespace {

QEM001_t& Q() { return QEM001; }
LIBREC1_t& L() { return LIBREC1; }

// Leaves ECMFLAG, ECMDATA and ECMRESULTS alone, as they are not part of a column. The upgrade
// evaluation relies on this: it reloads column 1 between two measures and goes on reading the
// flags and costs.
void load_column(int c) {
    auto& q = Q();
    auto& l = L();
    for (int i = 1; i <= 256; ++i) {
        q.QEMREL(i) = l.QEMRELA(c, i);
        q.QEMOPT(i) = l.QEMOPTA(c, i);
        q.QEMRFLG(i) = l.QEMRFLGA(c, i);
        q.QEMIFLG(i) = l.QEMIFLGA(c, i);
        // The texts are indexed to 32 only, while the other items run to 256, so the shared loop
        // needs this guard.
        if (i <= 32) QEM002.QEMCHR(i) = l.QEMCHRA(c, i);
    }
    for (int f = 1; f <= 4; ++f)
        for (int w = 1; w <= 10; ++w) {
            for (int a = 1; a <= 4; ++a) {
                q.QEMWINT(f, a, w) = l.QEMWINTA(c, f, a, w);
                q.QEMWREL(f, a, w) = l.QEMWRELA(c, f, a, w);
            }
            QEM002.QEMWCHR(f, w) = l.QEMWCHRA(c, f, w);
        }
    for (int n = 1; n <= 16; ++n)
        for (int j = 1; j <= 3; ++j) q.DFLTD01(j, n) = l.DFLTD01A(c, j, n);
    QEM005.HEATINGSYSTEMMODEL = l.HEATINGSYSTEMMODELA(c);
}

// The items of the upgraded house that stay those of the base house.
void keep_base_items() {
    // Must run after load_column(2), because it overwrites part of what that call copied. Only the
    // live records change; column 2 keeps its own values of these items.
    auto& q = Q();
    auto& l = L();
    auto opt = [&](int a, int b) {
        for (int i = a; i <= b; ++i) q.QEMOPT(i) = l.QEMOPTA(1, i);
    };
    auto rel = [&](int a, int b) {
        for (int i = a; i <= b; ++i) q.QEMREL(i) = l.QEMRELA(1, i);
    };
    auto rfl = [&](int a, int b) {
        for (int i = a; i <= b; ++i) q.QEMRFLG(i) = l.QEMRFLGA(1, i);
    };
    opt(1, 9), opt(26, 27), opt(32, 36), opt(62, 62), opt(81, 84), opt(103, 107), opt(149, 150), opt(153, 153),
        opt(160, 165);
    rel(13, 16), rel(45, 59), rel(62, 64), rel(96, 96), rel(176, 177), rel(240, 241);
    // The user-value flags go back together with their values, so that a base value does not stand
    // beside a flag of the upgraded house.
    rfl(45, 59), rfl(176, 177);
}

// Comparisons of items between the columns.
rt::int32 flag_;
void O(int i) { UPGDONE(1, i, flag_); }
void R(int i) { UPGDONE(2, i, flag_); }
void C(int i) { UPGDONE(3, i, flag_); }
void Rr(int a, int b) {
    for (int i = a; i <= b; ++i) R(i);
}
// Detail values a..b of value v, compared unless both columns hold a user
// value for v.
void guarded(int v, int a, int b) {
    // With flags 1 and 0, or 0 and 0, the range a..b is compared. With 1 and 1 it is skipped, and
    // only the value v itself, which the callers compare separately, can show a difference.
    if (!(L().QEMRFLGA(1, v) != 0 && L().QEMRFLGA(2, v) != 0)) Rr(a, b);
}

// Copies from column 2 into the quick-entry records.
void cO(int i) { Q().QEMOPT(i) = L().QEMOPTA(2, i); }
void cR(int i) { Q().QEMREL(i) = L().QEMRELA(2, i); }
void cC(int i) { QEM002.QEMCHR(i) = L().QEMCHRA(2, i); }
void cF(int i) { Q().QEMRFLG(i) = L().QEMRFLGA(2, i); }
void cRr(int a, int b) {
    for (int i = a; i <= b; ++i) cR(i);
}
void cOr(int a, int b) {
    for (int i = a; i <= b; ++i) cO(i);
}

// The foundation plan switch P (read from the quick-entry record).
int pony_switch(int F) { return F >= 3 ? Q().QEMOPT(81) : Q().QEMOPT(83); }

// Sets ECMFLAG(k) for each measure k whose items differ between the columns. Without clear_first
// the flags of an earlier call are the starting point, so differences add up over calls, except
// where measures 15 and 16 set flag_ outright.
void flags(bool clear_first, int F) {
    auto& q = Q();
    auto& l = L();
    if (clear_first)
        for (int k = 2; k <= 31; ++k) q.ECMFLAG(k) = 0;
    auto start = [&](int k) { flag_ = q.ECMFLAG(k) != 0 ? 1 : 0; };
    auto store = [&](int k) { q.ECMFLAG(k) = flag_ != 0 ? 1 : 0; };
    // 2..4: ceilings and main walls.
    const int ceil[3][5] = {{104, 134, 15, 16, 110}, {105, 142, 39, 40, 111}, {106, 150, 17, 18, 112}};
    for (int m = 0; m < 3; ++m) {
        const int k = 2 + m;
        start(k);
        R(ceil[m][0]);
        Rr(ceil[m][1], ceil[m][1] + 7);
        O(ceil[m][2]), O(ceil[m][3]), O(ceil[m][4]);
        C(m + 1);
        store(k);
    }
    // 5: foundation.
    start(5);
    O(51), O(52);
    if (F > 6) O(53), O(68);
    R(71), C(10);
    guarded(71, 222, 229);
    if (F <= 6) {
        O(21), O(22), O(69), O(72), O(73), O(74);
        R(89), R(107), C(4);
        guarded(107, 198, 205);
        guarded(89, 206, 213);
        O(54);
        R(72);
        const int a = l.QEMOPTA(1, 54), b = l.QEMOPTA(2, 54);
        // Text 27 is left out only when both columns hold the same choice and it is 1 or 5. If the
        // choices differ, O(54) has raised the flag already.
        if (!(a == b && (a == 1 || a == 5))) C(27);
        guarded(72, 214, 221);
        if (pony_switch(F) == 2) {
            O(75), O(76), R(90), C(11);
            guarded(90, 214, 221);
        }
    } else if (F != 10) {
        // For F equal to 10 neither branch runs, so only the items compared above decide measure
        // 5.
        O(21), O(22), O(71), R(88), R(107), C(4), C(8);
        guarded(107, 198, 205);
        guarded(88, 206, 213);
    }
    store(5);
    // 6: floor.
    start(6);
    O(77);
    // When both columns have choice 1, value 73 and text 28 do not count; the detail values after
    // this are still compared under their own rule.
    if (!(l.QEMOPTA(1, 77) == 1 && l.QEMOPTA(2, 77) == 1)) R(73), C(28);
    guarded(73, 158, 165);
    store(6);
    // 7..10 and 31: windows.
    for (int f = 1; f <= 4; ++f) {
        start(6 + f);
        for (int w = 1; w <= 10; ++w) {
            for (int a = 1; a <= 4; ++a) {
                if (l.QEMWINTA(1, f, a, w) != l.QEMWINTA(2, f, a, w)) flag_ = 1;
                const rt::real4 d = std::fabs(l.QEMWRELA(2, f, a, w) - l.QEMWRELA(1, f, a, w));
                if (d > 0.01f) flag_ = 1;
            }
            if (l.QEMWCHRA(2, f, w).view() != l.QEMWCHRA(1, f, w).view()) flag_ = 1;
        }
        store(6 + f);
        // Flag 31 gathers the four facings. The evaluation takes a facing's measure only if both
        // its own flag and 31 are set, so the two must be raised together.
        if (flag_) q.ECMFLAG(31) = 1;
    }
    // The general window items matter here only if no facing differs. A difference then flags
    // every facing, because apply copies these items along with any one of them.
    if (q.ECMFLAG(31) == 0) {
        flag_ = 0;
        R(101);
        const int a = l.QEMOPTA(1, 19), b = l.QEMOPTA(2, 19);
        if (a != 7 && b != 7) {
            if (a == 1 || b == 1)
                C(5);
            else
                O(19), O(20);
        }
        if (flag_)
            for (int k : {7, 8, 9, 10, 31}) q.ECMFLAG(k) = 1;
    }
    // 11: air tightness.
    start(11);
    // For i = 4 this compares values 4 and 80 and option 56; the loop ends with 6, 82 and 58.
    for (int i = 4; i <= 6; ++i) R(i), R(i + 76), O(i + 52);
    O(23), O(28), O(65);
    store(11);
    // 12: doors.
    start(12);
    {
        const bool d1 = l.QEMIFLGA(1, 2) != 0, d2 = l.QEMIFLGA(2, 2) != 0;
        if (d1 && d2) {
            Rr(74, 79);
            for (int i = 89; i <= 94; ++i) O(i);
            // Options 89, 90 and 91 pair with values 117, 118 and 119. The value counts only while
            // both columns hold choice 8; any other mix is settled by the option comparison before
            // it.
            for (int s = 89; s <= 91; ++s)
                if (l.QEMOPTA(1, s) == 8 && l.QEMOPTA(2, s) == 8) R(s + 28);
        } else if (d1 != d2) {
            // One house has the item-2 flag and the other does not, so their door entries are not
            // comparable item by item and the measure counts as changed.
            flag_ = 1;
        } else {
            O(41);
            if (l.QEMOPTA(1, 41) == 8 && l.QEMOPTA(2, 41) == 8) R(116);
        }
    }
    store(12);
    // 13, 14.
    start(13);
    R(11), R(69), R(70), O(10), O(11), O(44), O(49);
    store(13);
    start(14);
    R(12), O(12), O(13);
    store(14);
    // 15: heating system.
    {
        auto type = [&](int c) {
            const int t = l.QEMOPTA(c, 14);
            // A type outside 1 to 5 counts as 1, so 0 in one column and 1 in the other are no
            // difference.
            return (t < 1 || t > 5) ? 1 : t;
        };
        const int t1 = type(1), t2 = type(2);
        if (t1 == 1 && t2 == 1) {
            // Written without start(15), so two houses of type 1 also lose a flag left by an
            // earlier call.
            flag_ = 0;
        } else if (t1 != t2) {
            flag_ = 1;
        } else {
            start(15);
            const int t = t1;
            if (t == 3) R(102), R(103);
            if (t == 2 || t == 5)
                for (int i = 17; i <= 18; ++i) R(i), R(i + 85);
            auto pair = [&](int sw, int r1, int r2) {
                // A switch other than 1 is read as 2, so 0 against 2 is no change. The two values
                // are compared only if the switch is 1 in both columns.
                const int s1 = l.QEMOPTA(1, sw) == 1 ? 1 : 2, s2 = l.QEMOPTA(2, sw) == 1 ? 1 : 2;
                if (s1 != s2)
                    flag_ = 1;
                else if (s1 == 1)
                    R(r1), R(r2);
            };
            if (t == 2 || t == 3 || t == 5 || (t == 4 && F > 1)) pair(101, 108, 110);
            pair(102, 109, 115);
        }
        store(15);
    }
    // 16: hot water; L is read by 17.
    bool Lflag;
    {
        auto type = [&](int c) {
            const int t = l.QEMOPTA(c, 38);
            return (t < 1 || t > 4) ? 4 : t;
        };
        const int t1 = type(1), t2 = type(2);
        // Holds when neither column has hot water type 4, which also stands for a type out of
        // range. It lives outside the block because measure 17 needs it for option 30.
        Lflag = t1 != 4 && t2 != 4;
        if (Lflag) {
            start(16);
            R(19), O(38), O(45);
        } else {
            flag_ = (t1 == 4 && t2 == 4) ? 0 : 1;
        }
        store(16);
    }
    // 17.
    start(17);
    for (int c = 1; c <= 2; ++c)
        if (l.QEMOPTA(c, 31) != 1) l.QEMOPTA(c, 31) = 2;
    R(7), R(10);
    if (F <= 6) {
        O(29);
        if (Lflag) O(30);
        O(31), R(8);
    } else if (F != 10) {
        R(9);
    }
    store(17);

    std::string line = "ECMflags2";
    for (int k = 2; k <= 18; ++k) {
        // Eighteen log entries would not fit the gap in the numbering: after 17 the loop jumps to
        // flag 31, so k = 18 prints entry 31.
        const int m = k == 18 ? 31 : k;
        line += rt::fwrite("(I5,L4)", {m, q.ECMFLAG(m) != 0});
    }
    WINMSG(line);
    bool any = false;
    for (int k = 2; k <= 31; ++k) any = any || q.ECMFLAG(k) != 0;
    if (!any) {
        if (DEVICE.LSWTCH(10) != 0) WINMB("No Flags set == NoUpgrade");
        // Option 66 is what VR8IMPORT reads to report an upgrade, so it is cleared in both columns
        // and in the live record; clearing one copy would let a later load bring it back.
        l.QEMOPTA(1, 66) = l.QEMOPTA(2, 66) = l.QEMOPTA(1, 67) = l.QEMOPTA(2, 67) = 0;
        q.QEMOPT(66) = q.QEMOPT(67) = 0;
    }
}

// Copies the items of measure k from column 2 without comparing them, together with their
// user-value flags where the items carry them. It works on top of what the records hold: load
// column 1 first for a measure on its own, or call it repeatedly to stack measures.
void apply(int k, int F) {
    auto& q = Q();
    auto& l = L();
    switch (k) {
        case 2: case 3: case 4: {
            // For k = 3 this gives value 105, details 142 to 149, options 39, 40 and 111, and text
            // 2, which is row 1 of the table in flags.
            const int v = 102 + k, r = k == 2 ? 134 : k == 3 ? 142 : 150;
            const int o1 = k == 2 ? 15 : k == 3 ? 39 : 17;
            cR(v), cRr(r, r + 7), cO(o1), cO(o1 + 1), cO(108 + k), cC(k - 1), cF(v);
            return;
        }
        case 5: {
            const int P = pony_switch(F);
            cO(51), cO(52);
            if (F > 6) cO(53), cO(68);
            cR(71), cC(10), cF(71), cRr(222, 229);
            if (F <= 6) {
                cO(21), cO(22), cO(69), cO(72), cO(73), cO(74), cR(89), cR(107), cC(4), cF(107), cRr(198, 205),
                    cF(89), cRr(206, 213), cO(54), cR(72), cC(27), cF(72), cRr(214, 221);
                if (P == 2) cO(75), cO(76), cR(90), cC(11), cF(90), cRr(214, 221);
            } else if (F != 10) {
                cO(21), cO(22), cO(71), cR(88), cR(107), cC(4), cC(8), cF(107), cRr(198, 205), cF(88),
                    cRr(206, 213);
            }
            return;
        }
        case 6:
            cR(73), cC(28), cO(77), cF(73), cRr(158, 165);
            return;
        case 7: case 8: case 9: case 10: {
            // Measure 9 is facing 3. The general window items below belong to no single facing, so
            // they come along with whichever facing is applied.
            const int f = k - 6;
            cR(101), cO(19), cO(20), cC(5);
            q.QEMIFLG(1) = l.QEMIFLGA(2, 1);
            for (int w = 1; w <= 10; ++w) {
                for (int a = 1; a <= 4; ++a) {
                    q.QEMWINT(f, a, w) = l.QEMWINTA(2, f, a, w);
                    q.QEMWREL(f, a, w) = l.QEMWRELA(2, f, a, w);
                }
                QEM002.QEMWCHR(f, w) = l.QEMWCHRA(2, f, w);
            }
            return;
        }
        case 11:
            for (int i = 4; i <= 6; ++i) cR(i), cR(i + 76), cO(i + 52);
            // Options 138 and 152 and values 242 and 243 are copied though flags does not compare
            // them. The evaluation may write 152, 242 and 243 into column 2, and must do so before
            // this measure is applied.
            cO(23), cO(28), cO(65), cO(138), cO(152), cR(242), cR(243);
            return;
        case 12:
            q.QEMIFLG(2) = l.QEMIFLGA(2, 2);
            cRr(116, 119), cRr(74, 79), cO(41), cOr(89, 94);
            return;
        case 13:
            cR(11), cR(69), cR(70), cO(10), cO(11), cO(44), cO(49);
            return;
        case 14:
            cR(12), cO(12), cO(13);
            return;
        case 15:
            cRr(108, 115), cR(17), cR(18), cR(102), cR(103), cO(14), cOr(98, 102);
            return;
        case 16:
            cR(19), cO(38), cO(45);
            return;
        case 17:
            cR(7), cR(10), cO(29);
            if (F <= 6) cO(30), cO(31), cR(8);
            if (F >= 7 && F != 10) cR(9);
            return;
        default:
            return;
    }
}

}  // namespace

// Raises flag when the item differs and never lowers it, so one flag can collect many calls. An
// unknown type or an index out of range leaves it unchanged.
rt::int32 UPGDONE(const rt::int32& type, const rt::int32& index, rt::int32& flag) {
    auto& l = L();
    switch (type) {
        case 1:
            if (index < 1 || index > 256) break;
            if (l.QEMOPTA(1, index) != l.QEMOPTA(2, index)) flag = 1;
            break;
        case 2: {
            if (index < 1 || index > 256) break;
            // Differences up to 0.01 count as equal: 2.000 and 2.005 match, 2.00 and 2.02 do not.
            const rt::real4 d = std::fabs(l.QEMRELA(2, index) - l.QEMRELA(1, index));
            if (d > 0.01f) flag = 1;  // a NaN difference compares false
            break;
        }
        case 3: {
            if (index < 1 || index > 32) break;
            std::string t[2];
            for (int c = 1; c <= 2; ++c) {
                std::string s = l.QEMCHRA(c, index).str();
                bool nul = false;
                for (char& ch : s)
                    if (ch == '\0') ch = ' ', nul = true;
                // The cleaned text goes back into the column, so a comparison can change stored
                // data: a NUL and a blank in the same place are then equal here and in later
                // copies.
                if (nul) l.QEMCHRA(c, index) = s;
                t[c - 1] = s;
            }
            if (t[0] != t[1]) flag = 1;
            break;
        }
        default:
            break;
    }
    return flag;
}

void MEMTRAN(const rt::int32& function, rt::int32& status) {
    status = 0;
    // Read from the live record as the call finds it, so the right house must be loaded before
    // functions 5, 6 and 12 to 27.
    const int F = Q().QEMOPT(7);
    const int f = function;
    if (f == 1 || f == 2) {
        save_quick_entry_column(f);
    } else if (f == 3 || f == 4) {
        // Function 3 loads column 1, the base house; function 4 loads column 2 and then puts the
        // base items back.
        load_column(f - 2);
        if (f == 4) keep_base_items();
    } else if (f == 5 || f == 6) {
        flags(f == 6, F);
    } else if (f >= 12 && f <= 27) {
        // Function 12 applies measure 2 and function 27 measure 17.
        apply(f - 10, F);
    } else {
        WINMB(rt::fwrite("(' MEMTRAN Boo call #',I3)", {f}));
        status = 234;
    }
}

}  // namespace qor
