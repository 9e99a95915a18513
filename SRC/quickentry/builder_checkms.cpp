// The plan and storey change check (CHECKMS): keeps the plan and the main
// selections that the quick-entry model was last accepted with, and asks
// the host before values that depend on the old plan are cleared.
#include "rt/std_common.h"

#include <cmath>

#include "builder_internal.h"
#include "qor/house/quick_entry_calls.h"
#include "qor/services.h"

namespace qor {
namespace {
// Selection i of this list is saved in option 121 + i, so option 135, the last, is kept in 131.
// Changing the order breaks the tests on changed[3] to changed[6].
constexpr rt::int32 MAINSEL[10] = {1, 2, 3, 4, 5, 7, 9, 26, 27, 135};
// Selections 1, 9, 26 and 27 are saved and put back with the others, but a change in them alone
// does not ask the host.
bool compared(rt::int32 sel) { return sel != 1 && sel != 9 && sel != 26 && sel != 27; }
}  // namespace

void CHECKMS(const rt::int32& metric, rt::int32& result) {
    auto& O = QEM001.QEMOPT;
    auto& R = QEM001.QEMREL;
    int changed[13] = {};
    // The accepted plan is kept in metres, so switching units does not look like a change of plan.
    const float f = metric == 0 ? 0.3048f : 1.0f;
    const float X = R(1) * f, Y = R(2) * f;
    auto save = [&] {
        R(132) = X;
        R(133) = Y;
        for (int i = 1; i <= 10; ++i) O(121 + i) = O(MAINSEL[i - 1]);
    };
    // Nothing accepted yet: the present plan becomes the reference and the host isn't asked.
    // QEMDFLT zeroes both values to reach this state.
    if (R(132) + R(133) < 0.1f) {
        save();
        result = 2;
        return;
    }
    // The two differences are added, so 0.06 on each side counts as a change, while conversion
    // rounding does not.
    int c = std::fabs(R(132) - X) + std::fabs(R(133) - Y) > 0.1f ? 1 : 0;
    const int p = c;
    if (O(131) <= 0) O(131) = O(135);
    for (int i = 1; i <= 10; ++i) {
        if (!compared(MAINSEL[i - 1])) continue;
        if (O(121 + i) != O(MAINSEL[i - 1])) changed[i] = 1, c = 1;
    }
    if (O(131) == 234) {
        WINMB("# of storeys has changed, results INVALID, testing ONLY" + rt::fwrite("(2I6)", {O(131), O(135)}));
        if (O(135) <= 234) {
            c = 1;
            changed[3] = 1;
        } else {
            WINMB("# of storeys has increased,Program will issue a simple message ONLY");
        }
    }
    result = 2;
    if (c == 0) return;
    // Carries the current value of option 135 in and the host's answer out.
    rt::int32 a[1] = {O(135)};
    MSALERT(a);
    if (a[0] == 1 || a[0] == 2) {
        // Answer 2 keeps the dependent values if neither the plan nor selections 3, 4, 5 or 7
        // changed.
        const bool clear = a[0] == 1 || p == 1 || changed[3] || changed[4] || changed[5] || changed[6];
        if (clear) {
            for (int k = 45; k <= 59; ++k) R(k) = 0, QEM001.QEMRFLG(k) = 0;
            for (int k = 104; k <= 107; ++k) QEM001.QEMRFLG(k) = 0;
            R(241) = 0;
            QEM001.QEMRFLG(241) = 0;
            rt::int32 st = 0;
            if (a[0] == 1) {
                if (QEM001.QEMIFLG(1) != 0) QEMCHK(7, st);
                if (QEM001.QEMIFLG(2) != 0) QEMCHK(4, st);
                QEM001.QEMIFLG(1) = QEM001.QEMIFLG(2) = 0;
            }
            QEMCHK(12, st);
            QEM001.QEMIFLG(3) = 0;
            QEM001.QEMRFLG(96) = 0;
            QEM001.QEMRFLG(176) = 0;
        }
        result = a[0] == 1 ? 3 : 2;
        // The new plan becomes the reference, otherwise the same question would return at the next
        // call.
        save();
        O(66) = O(67) = 0;
        rt::int32 st = 0;
        quick_entry_steps().memtran(2, st);
        for (int k = 1; k <= 32; ++k) QEM001.ECMFLAG(k) = 0, QEM001.ECMDATA(k) = 0;
        QEM001.ECMFLAG(32) = 1;
        return;
    }
    // Any other answer rejects the change: the saved plan is converted back to display units and
    // the ten selections are restored, including those not compared.
    result = 1;
    R(1) = R(132) / f;
    R(2) = R(133) / f;
    if (metric == 0) R(1) = R(132) * 3.28084f, R(2) = R(133) * 3.28084f;
    O(80) = 0;
    for (int i = 1; i <= 10; ++i) O(MAINSEL[i - 1]) = O(121 + i);
}

}  // namespace qor
