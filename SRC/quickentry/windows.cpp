// The window snapshot of the quick-entry model (QEMCHK 5, 6, 7) and the
// conversion of the quick-entry values between metric and imperial units
// (QEMCHK 8, 9).
#include "rt/std_common.h"

#include <cmath>

#include "internal.h"
#include "qor/services.h"

namespace qor {
namespace qem {

namespace {

// Two characters per location, numbered by position from 1: M1 is 1, B1 is 4, P1 is 8.
constexpr std::string_view kLocations = "M1M3M5B1V1C1C2P1";

// Quantity of each quick-entry value: q of the unit-factor table, -1 a
// temperature, 0 none.
struct UnitTable {
    // The subscript is the number of the QEMREL value; entry 0 is not used.
    rt::int32 q[257] = {};
    UnitTable() {
        auto set = [&](int a, int b, int v) {
            for (int k = a; k <= b; ++k) q[k] = v;
        };
        // Each pair is an inclusive range. The ranges of this constructor do not overlap, so their
        // order is free; with an overlap the later call would win.
        for (auto [a, b] : {std::pair{1, 2}, {13, 16}, {51, 56}, {62, 63}, {74, 79}, {83, 87}, {93, 93},
                            {96, 96}, {176, 178}, {180, 185}, {187, 189}, {230, 241}})
            set(a, b, 1);
        for (auto [a, b] : {std::pair{21, 24}, {26, 33}, {39, 50}, {57, 59}, {65, 68}, {91, 92}}) set(a, b, 2);
        for (auto [a, b] : {std::pair{4, 4}, {25, 25}, {34, 38}, {114, 114}}) set(a, b, 3);
        // Values 95 and 101 must share a quantity, because the window snapshot keeps a copy of 101
        // in 95 and restores it after a possible conversion.
        for (auto [a, b] : {std::pair{71, 73}, {88, 90}, {95, 95}, {101, 101}, {104, 107}, {116, 119},
                            {138, 141}, {146, 149}, {154, 157}, {162, 169}, {194, 197}, {202, 205},
                            {210, 213}, {218, 221}, {226, 229}})
            set(a, b, 4);
        set(80, 82, 5);
        for (int k : {102, 103, 112, 113}) q[k] = 12;
        q[6] = 17;
        for (auto [a, b] : {std::pair{7, 10}, {108, 110}, {115, 115}}) set(a, b, -1);
    }
};
const UnitTable& unit_table() {
    static const UnitTable t;
    return t;
}

rt::int32 location_number(const rt::FText<3>& code) {
    const std::string_view two = code.sub(1, 2);
    // Steps of two keep matches on code boundaries, so "1M" is not found. An unknown code gets 1,
    // the same number as M1.
    for (std::size_t p = 0; p + 2 <= kLocations.size(); p += 2)
        if (kLocations.substr(p, 2) == two) return rt::int32(p / 2 + 1);
    return 1;
}

rt::real4 convert(rt::real4 v, rt::int32 q, int column) {
    if (q > 0) return v * CONDAT.CVRT(column, q);
    // Temperatures need an offset as well as a factor: column 1 turns 50 into 10, the other column
    // turns 10 back into 50.
    if (q == -1) return column == 1 ? (v - 32) / 1.8f : v * 1.8f + 32;
    return v;
}

}  // namespace

void window_snapshot() {
    auto& Q = QEM001;
    auto& C = QEM002;
    auto& s = state();
    // With the change flag up the tables hold edited windows, and a new snapshot would overwrite
    // both the edits and the values window_restore needs.
    if (Q.QEMIFLG(1) != 0) return;
    Q.QEMOPT(59) = Q.QEMOPT(37);
    Q.QEMOPT(60) = Q.QEMOPT(19);
    Q.QEMOPT(61) = Q.QEMOPT(20);
    Q.QEMREL(95) = Q.QEMREL(101);
    C.QEMCHR(7) = C.QEMCHR(5);
    // Slots without a window must hold equal values in table and snapshot, or window_compare would
    // see a change.
    Q.QEMWINT.fill(0);
    Q.QEMWREL.fill(0);
    for (auto& c : C.QEMWCHR) c = kZero6;
    // Sizes go from metres to millimetres or from feet to inches: 1.2 becomes 1200, 4 becomes 48.
    const rt::real4 factor = Q.QEMOPT(6) < 2 ? 1000.0f : 12.0f;
    for (int i = 1; i <= 4; ++i) {
        // Facades lie two of the eight orientations apart, wrapping past 8. With QEMOPT(9) = 7 the
        // four facades take orientations 7, 1, 3 and 5.
        int o = Q.QEMOPT(9) + 2 * (i - 1);
        if (o > 8) o -= 8;
        if (o < 1 || o > 8) continue;  // no orientation for this facade
        int n = RAWDAT.NTRIES(17 + o);
        if (n > 10) {
            // The table holds ten windows per facade.
            WINMSG(" QEMCHK 5: facade" + rt::fwrite("(I2)", {i}) + " has" + rt::fwrite("(I4)", {n}) +
                   " windows; the first 10 are kept");
            n = 10;
        }
        for (int k = 1; k <= n; ++k) {
            Q.QEMWINT(i, 1, k) = location_number(RAWCHR.CMPLOC(o, k));
            Q.QEMWINT(i, 2, k) = RAWDAT.NUMWIN(o, k);
            Q.QEMWINT(i, 3, k) = Q.QEMOPT(19);
            Q.QEMWINT(i, 4, k) = Q.QEMOPT(20);
            // Only the first two columns are scaled; the last two stay in the house's length unit,
            // which is why convert_units uses a different factor for each pair.
            Q.QEMWREL(i, 1, k) = RAWDAT.WINDOW(o, 3, k) * factor;
            Q.QEMWREL(i, 2, k) = RAWDAT.WINDOW(o, 6, k) * factor;
            Q.QEMWREL(i, 3, k) = RAWDAT.WINDOW(o, 7, k);
            Q.QEMWREL(i, 4, k) = RAWDAT.WINDOW(o, 8, k);
            C.QEMWCHR(i, k) = RAWCHR.WINCDE(o, k).sub(1, 6);
        }
    }
    s.XQEMWINT = Q.QEMWINT;
    s.XQEMWREL = Q.QEMWREL;
    s.XQEMWCHR = C.QEMWCHR;
    s.snapshot_taken = true;
}

void window_compare() {
    auto& Q = QEM001;
    auto& s = state();
    bool changed = false;
    for (int i = 1; i <= 4; ++i)
        for (int k = 1; k <= 10; ++k) {
            for (int j = 1; j <= 4; ++j) {
                if (Q.QEMWINT(i, j, k) != s.XQEMWINT(i, j, k)) changed = true;
                const rt::real4 a = s.XQEMWREL(i, j, k), b = Q.QEMWREL(i, j, k);
                // The difference is measured against the sum, so the limit is about 0.2 percent of
                // a value: 1000 against 1003 gives 0.0015 and counts, 1000 against 1001 gives
                // 0.0005 and does not.
                rt::real4 sum = a + b;
                // Avoids a division by zero when both values are 0.
                if (std::fabs(sum) < 0.001f) sum = 0.001f;
                if (std::fabs(a - b) / sum > 0.001f) changed = true;
            }
            // The window codes matter only where column 3 is 1 before or after the edit; otherwise
            // a differing code is ignored.
            if ((s.XQEMWINT(i, 3, k) == 1 || Q.QEMWINT(i, 3, k) == 1) &&
                s.XQEMWCHR(i, k).view() != QEM002.QEMWCHR(i, k).view())
                changed = true;
        }
    // The flag is also lowered, so typing the old values back cancels the change.
    Q.QEMIFLG(1) = changed ? 1 : 0;
}

void window_restore() {
    auto& Q = QEM001;
    auto& C = QEM002;
    auto& s = state();
    if (!s.snapshot_taken) {
        // Nothing was ever taken: restoring would wipe the window tables.
        WINMSG(" QEMCHK 7: no window snapshot taken; the window tables are kept");
        return;
    }
    // With the flag down window_snapshot can work again. The lines below reverse the copies it
    // made.
    Q.QEMIFLG(1) = 0;
    Q.QEMOPT(37) = Q.QEMOPT(59);
    Q.QEMOPT(19) = Q.QEMOPT(60);
    Q.QEMOPT(20) = Q.QEMOPT(61);
    Q.QEMREL(101) = Q.QEMREL(95);
    C.QEMCHR(5) = C.QEMCHR(7);
    Q.QEMWINT = s.XQEMWINT;
    Q.QEMWREL = s.XQEMWREL;
    C.QEMWCHR = s.XQEMWCHR;
}

// Column p of the factor table gives the direction. Values are converted in place, so two calls
// with the same p would convert twice.
void convert_units(int p) {
    auto& Q = QEM001;
    auto& s = state();
    const auto& t = unit_table();
    for (int k = 1; k <= 256; ++k) Q.QEMREL(k) = convert(Q.QEMREL(k), t.q[k], p);
    const rt::real4 mm = CONDAT.CVRT(p, 5), m = CONDAT.CVRT(p, 1);
    for (int i = 1; i <= 4; ++i)
        for (int k = 1; k <= 10; ++k)
            for (int j = 1; j <= 2; ++j) {
                Q.QEMWREL(i, j, k) *= mm;
                // The snapshot is converted along with the live table; otherwise window_compare
                // would report a change and window_restore would bring back the old units.
                s.XQEMWREL(i, j, k) *= mm;
                Q.QEMWREL(i, j + 2, k) *= m;
                s.XQEMWREL(i, j + 2, k) *= m;
            }
    // The two library records follow the same rules, but only while QEMOPT(66) is above 0.
    if (Q.QEMOPT(66) > 0) {
        auto& L = LIBREC1;
        for (int u = 1; u <= 2; ++u) {
            for (int k = 1; k <= 256; ++k) L.QEMRELA(u, k) = convert(L.QEMRELA(u, k), t.q[k], p);
            for (int i = 1; i <= 4; ++i)
                for (int k = 1; k <= 10; ++k)
                    for (int j = 1; j <= 2; ++j) {
                        L.QEMWRELA(u, i, j, k) *= mm;
                        L.QEMWRELA(u, i, j + 2, k) *= m;
                    }
        }
    }
}

}  // namespace qem
}  // namespace qor
