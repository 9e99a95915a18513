// Dashed lines: a straight screen segment cut into drawn and invisible
// pieces by a line type, the pattern's phase carried across the segments of
// a polyline.
#include "rt/std_common.h"

#include <cmath>

#include "state.h"

namespace qor {
using namespace plot;

namespace {

// Predefined line types 1 to 4 and the element lengths of the digits 1-9.
constexpr int32 kPredefined[5] = {0, 12, 31212, 32, 52};
// Indexed by digit: positive lengths are drawn, the others are invisible. Digit 0 adds no element
// to a pattern.
constexpr real4 kElement[10] = {0, 5, -5, 10, -10, 25, -25, 50, -50, 0};

void build_pattern(int32 type) {
    State& s = state();
    real4 work[10];
    int n = 0;
    for (int32 t = type; t > 0 && n < 10; t /= 10) {
        const int32 d = t % 10;
        if (d != 0) work[n++] = kElement[d];
    }
    // Digits were peeled off from the right, so they are reversed here and the pattern reads left
    // to right: 32 becomes 10, -5.
    for (int k = 0; k < n; ++k) s.dtabl[std::size_t(k + 1)] = work[n - 1 - k];
    s.dash_n = n;
    for (int k = 1; k <= n - 1; ++k) {
        real4& a = s.dtabl[std::size_t(k)];
        real4& b = s.dtabl[std::size_t(k + 1)];
        // Moves one unit from a drawn element to the gap beside it, which keeps the total length:
        // 5, -5 becomes 4, -6.
        if (a * b <= 0 && a * s.dtabl[1] >= 0) {
            a -= 1;
            b -= 1;
        }
    }
    s.dash_type = type;
    s.dash_index = 0;
    s.dash_remaining = 0;
}

}  // namespace

// On entering dash mode the current position is sent again as a move, so that the first dash
// starts from the right place. The type is stored even when the mode is already set.
void DSHMOD(const int32& L) {
    const int32 l = L;
    if (MODE() != 4) {
        MODE() = 4;
        IB(27) = 1;
        IB(28) = IB(29) = -1;
        const int32 x = X(), y = Y();
        XYCNVT(x, y);
    }
    IB(33) = l;
}

void TKDASH(const int32& IX, const int32& IY) {
    State& s = state();
    const int32 ix = IX, iy = IY;
    int32 type = IB(33);
    auto simple = [&](bool move) {
        if (move) IB(27) = 1;
        XYCNVT(ix, iy);
        // A one-element (or empty) pattern alternates: the count becomes
        // 1 - n, so the next segment takes the other branch.
        s.dash_n = 1 - s.dash_n;
        s.dash_type = type;
    };
    if (type < 0) {
        simple(true);
        return;
    }
    if (type == 0) {
        simple(false);
        return;
    }
    if (type >= 1 && type <= 4) {
        type = kPredefined[type];
        IB(33) = type;
    }
    // Rebuilding only on a change of type lets the phase run on from segment to segment.
    if (type != s.dash_type) build_pattern(type);
    const int32 n = s.dash_n;
    if (n <= 0) {
        simple(true);
        return;
    }
    if (n == 1) {
        simple(false);
        return;
    }
    // The pen has moved since the last dashed segment, so the pattern starts afresh.
    if (X() != s.dash_end_x || Y() != s.dash_end_y) {
        s.dash_index = 0;
        s.dash_remaining = 0;
    }
    real4 px = real4(X()), py = real4(Y());
    const real4 dx = real4(ix - X()), dy = real4(iy - Y());
    const real4 len = std::sqrt(dx * dx + dy * dy);
    real4 left = len;
    for (;;) {
        if (s.dash_remaining <= 1.5f) {
            s.dash_index = (s.dash_index % n) + 1;
            s.dash_remaining = std::fabs(s.dtabl[std::size_t(s.dash_index)]);
        }
        const bool gap = s.dtabl[std::size_t(s.dash_index)] <= 0;
        // The last piece ends exactly at the target and the unused length is kept: with 4, -6 and
        // a segment of 7, 4 are drawn, 3 skipped, and the next segment opens with 3 more of gap.
        if (s.dash_remaining >= left) {
            if (gap) IB(27) = 1;
            XYCNVT(ix, iy);
            s.dash_end_x = ix;
            s.dash_end_y = iy;
            s.dash_remaining -= left;
            return;
        }
        const real4 t = s.dash_remaining / len;
        // The position is kept unrounded; only the values sent are truncated, so errors do not
        // build up along the line.
        px += dx * t;
        py += dy * t;
        if (gap) IB(27) = 1;
        XYCNVT(trunc(px), trunc(py));
        left -= s.dash_remaining;
        s.dash_remaining = 0;
    }
}

void DSHABS(const int32& IX, const int32& IY, const int32& L) {
    const int32 ix = IX, iy = IY;
    DSHMOD(L);
    TKDASH(ix, iy);
    IB(12) = 0;
}

void DSHREL(const int32& DX, const int32& DY, const int32& L) { DSHABS(X() + DX, Y() + DY, L); }

// V2ST clips the segment and moves the pen to where it enters the window. A segment wholly outside
// sends nothing but still advances the data position.
void DASHA(const real4& X, const real4& Y, const int32& L) {
    LVLCHT();
    int32 ix = 0, iy = 0;
    V2ST(1, X, Y, ix, iy);
    if (IB(11) != 1) {
        DSHMOD(L);
        TKDASH(ix, iy);
    }
}

void DASHR(const real4& DX, const real4& DY, const int32& L) {
    real4 x = 0, y = 0;
    RELXFM(DX, DY, x, y);
    DASHA(x, y, L);
}

void DASHSA(const real4& X, const real4& Y, const int32& L) {
    LVLCHT();
    subdivide_angle(RB(7), RB(8), X, Y, [L](real4 x, real4 y) { DASHA(x, y, L); });
    // Ends the subdivided path exactly on the requested point.
    DASHA(X, Y, L);
}

void DASHSR(const real4& DX, const real4& DY, const int32& L) {
    real4 x = 0, y = 0;
    RELXFM(DX, DY, x, y);
    DASHSA(x, y, L);
}

}  // namespace qor
