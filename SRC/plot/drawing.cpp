// Graph drawing: the whole graph, the device windows from the graph state,
// the axis lines with their tick marks, logarithmic minor ticks, one tick at
// a data value, the frame and the standard places of a graph.
#include "rt/std_common.h"

#include <algorithm>
#include <cmath>

#include "state.h"

namespace qor {
using namespace plot;

namespace {

// Base-10 logarithms of the index, so entry j is the fraction of a decade at which digit j lies.
// LOGTIX uses entries 2 to 9.
constexpr real4 kTablog[11] = {0, 0.0f, 0.30103f, 0.47712f, 0.60206f, 0.69897f, 0.77815f, 0.84510f, 0.90309f,
                               0.95424f, 1.0f};
// Each row holds the x limits, then the y limits, in the order PLACE stores them. Row 0 only fills
// the index, since PLACE rejects numbers below 1.
constexpr int32 kPlaces[14][4] = {{0, 0, 0, 0},         {150, 900, 150, 700}, {150, 850, 525, 700},
                                  {150, 850, 150, 325}, {150, 450, 525, 700}, {650, 950, 525, 700},
                                  {150, 450, 150, 325}, {650, 950, 150, 325}, {150, 325, 525, 700},
                                  {475, 650, 525, 700}, {800, 975, 525, 700}, {150, 325, 150, 325},
                                  {475, 650, 150, 325}, {800, 975, 150, 325}};

// One axis of GRID; `is_y` tells which.  (line_lo, line_hi): the screen
// ends of the axis; `across`: the position of the axis line across it.
void axis_grid(int32 base, bool is_y, int32 across) {
    const real4 r13 = P(base, 13), r14 = P(base, 14);
    const int32 i13 = trunc(r13), i14 = trunc(r14);
    // Draws one tick: a1 and a2 are its ends across the axis, `along` its position on the axis.
    auto seg = [&](int32 a1, int32 a2, int32 along) {
        if (is_y) {
            MOVABS(a1, along);
            DRWABS(a2, along);
        } else {
            MOVABS(along, a1);
            DRWABS(along, a2);
        }
    };
    if (is_y) {
        MOVABS(across, i14);
        DRWABS(across, i13);
    } else {
        MOVABS(i13, across);
        DRWABS(i14, across);
    }
    const int32 t1 = PI(base, 22), t2 = PI(base, 23), m1 = PI(base, 24), m2 = PI(base, 25);
    // Equal tick ends mean a tick of no length. The axis line is already drawn, but minor ticks
    // are dropped too.
    if (t1 == t2) return;
    int32 lt = PI(base, 3);
    // Type 1 defers to the type in slot 15, as in LABEL. The result 6 gets no ticks, because the
    // steps below are equal and LABEL places that type through MONPOS.
    if (lt == 1) lt = PI(base, 15);
    if (lt == 6) return;
    const int32 n = PI(base, 5), k = PI(base, 8);
    // With n = 0 the guard avoids a division by zero and the loop does not run, leaving just the
    // tick at the start.
    const real4 major = n != 0 ? (r14 - r13) / real4(n) : 0.0f;
    const real4 minor = k > 0 ? major / real4(k) : 0.0f;
    seg(t1, t2, i13);
    // The position stays real and is truncated only for drawing, so fractions are not lost step by
    // step: from 150 with a step of 107.14 the ticks fall at 257, then 364.
    real4 p = r13;
    for (int32 i = 1; i <= n; ++i) {
        if (m1 != m2) {
            // k = 5 gives four evenly spaced minor ticks per interval, k = 1 gives none, and k of
            // zero or less selects logarithmic ticks.
            if (k - 1 >= 1) {
                for (int32 j = 1; j <= k - 1; ++j) seg(m1, m2, trunc(p + real4(j) * minor));
            } else if (k - 1 < 0) {
                LOGTIX(base, p, major, m1, m2);
            }
        }
        p += major;
        seg(t1, t2, trunc(p));
    }
}

}  // namespace

// SETWIN comes first so that the curve is drawn with the windows and scaling of the current table.
// CHECK is not called here, so the table must be completed beforehand.
void DSPLAY(const real4* X, const real4* Y) {
    SETWIN();
    CPLOT(X, Y);
    GRID();
    LABEL(IBASEX(0));
    LABEL(IBASEY(0));
}

void SETWIN() {
    const int32 bx = IBASEX(0), by = IBASEY(0);
    SWINDM(PI(bx, 13), PI(bx, 14), PI(by, 13), PI(by, 14));
    DWINDO(P(bx, 11), P(bx, 12), P(by, 11), P(by, 12));
    // Bit 1 marks a logarithmic x axis and bit 2 a logarithmic y axis, so 3 means both.
    const int32 flag = (P(bx, 15) == 2.0f ? 1 : 0) + (P(by, 15) == 2.0f ? 2 : 0);
    if (flag > 0) LOGSCL(flag);
    else LINSCL();
}

// Slot 7 at zero drops an axis together with its ticks. The minimum finds the left or lower edge
// even when the screen limits are reversed; slot 2 shifts the axis line from there.
void GRID() {
    const int32 bx = IBASEX(0), by = IBASEY(0);
    const int32 x13 = PI(bx, 13), x14 = PI(bx, 14);
    if (PI(by, 7) != 0) axis_grid(by, true, std::min(x13, x14) + PI(by, 2));
    if (PI(bx, 7) != 0) axis_grid(bx, false, std::min(PI(by, 13), PI(by, 14)) + PI(bx, 2));
}

void FRAME() {
    const int32 bx = IBASEX(0), by = IBASEY(0);
    const int32 x13 = PI(bx, 13), x14 = PI(bx, 14), y13 = PI(by, 13), y14 = PI(by, 14);
    MOVABS(x14, y13);
    DRWABS(x14, y14);
    DRWABS(x13, y14);
    DRWABS(x13, y13);
    DRWABS(x14, y13);
}

// Draws the ticks inside one decade that starts at screen position `pos` and is `step` points
// long. With 150 and 100, digit 2 falls at 180 and digit 5 at 219. The decade ends are left to the
// major ticks of the caller.
void LOGTIX(const int32& base, const real4& pos, const real4& step, const int32& m1, const int32& m2) {
    const bool is_y = base == IBASEY(0);
    const bool digits = P(base, 8) == -2.0f;
    int32 ox = 0, oy = 0;
    if (digits) {
        int32 w = 0, h = 0;
        CHRCEL(w, h);
        // Ticks run from m2 to m1, so the digit goes beyond the m1 end, and s tells which way that
        // is. On a y axis with a cell 14 wide, ox is 4 to the right or -14 to the left.
        const int32 s = m1 >= m2 ? 1 : -1;
        if (is_y) {
            ox = (2 * s * w - w) / 3;
            oy = -(h / 3);
        } else {
            ox = -(w / 3);
            oy = (2 * s * h - h) / 3;
        }
    }
    for (int32 j = 2; j <= 9; ++j) {
        const int32 q = trunc(real4(kTablog[j] * step + pos));
        if (is_y) {
            MOVABS(m2, q);
            DRWABS(m1, q);
        } else {
            MOVABS(q, m2);
            DRWABS(q, m1);
        }
        if (digits) {
            // The offset is relative to the m1 end where the pen has just stopped, so this must
            // directly follow the draw.
            MOVREL(ox, oy);
            TXTMOD();
            ONECHR(48 + j);
        }
    }
}

// `where` receives the screen position even when the tick is shorter than 2 points and is not
// drawn. The zero passed for the other coordinate is a filler whose result is ignored.
void GLINE(const int32& base, const real4& value, real4& where) {
    const int32 t1 = PI(base, 22), t2 = PI(base, 23);
    const bool suppressed = std::abs(t1 - t2) < 2;
    int32 ix = 0, iy = 0;
    if (base == IBASEY(0)) {
        WINCOT(0.0f, value, ix, iy);
        where = real4(iy);
        if (!suppressed) {
            MOVABS(t1, iy);
            DRWABS(t2, iy);
        }
    } else {
        WINCOT(value, 0.0f, ix, iy);
        where = real4(ix);
        if (!suppressed) {
            MOVABS(ix, t1);
            DRWABS(ix, t2);
        }
    }
}

// Changes only the table, and a number outside 1 to 13 changes nothing. The device windows follow
// at the next SETWIN.
void PLACE(const int32& n) {
    if (n < 1 || n > 13) return;
    COMSET(IBASEX(13), real4(kPlaces[n][0]));
    COMSET(IBASEX(14), real4(kPlaces[n][1]));
    COMSET(IBASEY(13), real4(kPlaces[n][2]));
    COMSET(IBASEY(14), real4(kPlaces[n][3]));
}

}  // namespace qor
