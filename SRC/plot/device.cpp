// Device layer: the package state, the drawing callback, the start, end,
// clear, save and restore of a plot, the windows and coordinate transforms,
// clipping and the move, draw and point operations.
#include "rt/std_common.h"

#include <cmath>

#include "qor/blocks/host_fields.h"
#include "qor/blocks/plot.h"
#include "qor/services.h"
#include "state.h"

namespace qor {
namespace plot {
State& state() {
    static State s;
    return s;
}
}  // namespace plot

using namespace plot;

real4& plot_rb(int i) { return RB(i); }
int32& plot_ib(int i) { return IB(i); }

// Puts freshly built objects in place of the package state and both shared blocks, so dash phase,
// bar settings and windows return to their initial values together.
void reset_plot() {
    state() = State{};
    ASCIIT = ASCIIT_t{};
    ASCIITC = ASCIITC_t{};
}

namespace {

void send(int32 op) { DEVPLOT(op); }

// The kind of the window, with 0 or less taken as identity (0) and above 4
// as 4.
int32 kind() {
    int32 k = IB(38);
    return k <= 0 ? 0 : k > 4 ? 4 : k;
}

}  // namespace

// ------------------------------------------------------------ start and end

void INITT(const int32& arg) {
    IB(1) = 0;
    IB(10) = arg;
    IB(9) = 0;
    IB(22) = 1;
    IB(21) = 1;
    IB(41) = 1;
    IB(39) = 0;
    IB(40) = 1;
    for (int c = 1; c <= 127; ++c) ASCIITC.TBL(c)[0] = char(c);
    if (!HOST.plot_proc) {
        // Nothing would receive the drawing: say so once per plot.
        GETSTR(19150);
        WINMSG(reqstr());
        WINMB(reqstr());
    }
    // Both start notices go out before RESET and NEWPAG, because those already send moves and a
    // clear to the receiver.
    send(PLOT_BEGIN);
    send(PLOT_BEGUN);
    RESET();
    NEWPAG();
}

void FINITT(const int32&, const int32&) {
    ASCIIT.ASCIIT(5) = -999;
    send(PLOT_END);
}

void ERASE() {
    send(PLOT_CLEAR);
    RECOVR();
}

// Clears and returns to the home position. With a nonzero left margin the move is sent to the
// receiver; with a margin of 0 only the stored position changes.
void NEWPAG() {
    if (MODE() != 0) TXTMOD();
    send(PLOT_CLEAR);
    if (IB(19) != 0) {
        const int32 x = IB(19), y = IB(13);
        MOVABS(x, y);
        TXTMOD();
    } else {
        X() = 0;
        Y() = IB(13);
    }
}

// Restores the default linear window, screen window and character sizes. RB(9) to RB(11) become
// cosine 1, sine 0 and scale 1, so relative moves are neither turned nor scaled. The final move
// tells the receiver the home position and also marks the data position as out of date.
void RESET() {
    IB(38) = 1;
    RB(12) = RB(13) = 1.0f;
    X() = 0;
    IB(13) = 767;
    Y() = 767;
    IB(34) = 0;
    IB(35) = 0;
    IB(36) = 1023;
    IB(37) = 780;
    IB(15) = 14;
    IB(23) = IB(24) = 0;
    IB(19) = 0;
    IB(20) = 1022;
    IB(18) = 1;
    IB(17) = 10;
    IB(16) = 22;
    RB(1) = 0.0f;
    RB(2) = 0.0f;
    RB(3) = 1023.75f;
    RB(4) = 780.0f;
    RB(9) = 1.0f;
    RB(10) = 0.0f;
    RB(11) = 1.0f;
    const int32 x = IB(19), y = IB(13);
    MOVABS(x, y);
    TXTMOD();
}

// RARRAY needs room for 60 elements: 19 reals, then 41 integers stored as reals. The bar settings,
// the dash phase and the SMOVEA start point are not part of it.
void SVSTAT(real4* RARRAY) {
    for (int i = 1; i <= 19; ++i) RARRAY[i - 1] = RB(i);
    for (int i = 1; i <= 41; ++i) RARRAY[19 + i - 1] = real4(IB(i));
}

void RESTAT(const real4* RARRAY) {
    for (int i = 1; i <= 19; ++i) RB(i) = RARRAY[i - 1];
    for (int i = 1; i <= 41; ++i) IB(i) = trunc(RARRAY[19 + i - 1]);
    // The receiver still holds the old pen position, so the restored one is sent again.
    RECOVR();
}

// Sends the current position again and returns to the mode in force. MOVABS clears IB(12), so its
// value is put back at the end, and Y is read before TXTMOD, which may lower it. Dash mode comes
// back as vector mode, and the next DSHMOD enters it anew.
void RECOVR() {
    const int32 keep12 = IB(12);
    IB(27) = 0;
    int32 m = MODE();
    const int32 y = Y();
    TXTMOD();
    const int32 x = X();
    MOVABS(x, y);
    if (m < 0) m = 0;
    if (m > 4) m = 4;
    if (m == 3) m = 0;
    if (m == 0) TXTMOD();
    else if (m == 2) PNTMOD();
    IB(12) = keep12;
}

// ------------------------------------------------------------ modes and senders

void TXTMOD() {
    MODE() = 0;
    if (Y() > IB(13)) Y() = IB(13);
}

// Makes the next point sent a move. Coming from another mode, it also forgets the last point sent,
// so that the next one is not taken for a repeat.
void VECMOD() {
    if (MODE() != 1) {
        IB(28) = IB(29) = -1;
        MODE() = 1;
    }
    IB(27) = 1;
}

void PNTMOD() {
    IB(28) = IB(29) = -1;
    MODE() = 2;
}

void XYCNVT(const int32& IX, const int32& IY) {
    const int32 ix = IX, iy = IY;
    // Only a draw to the point just drawn to is dropped. A draw to the point just moved to still
    // goes out, so a line of zero length reaches the receiver. IB(27) set to 1 asks for a move and
    // is used up by one send.
    if (!(ix == IB(28) && iy == IB(29) && IB(27) != 1 && state().last_sent_draw)) {
        IB(28) = ix;
        IB(29) = iy;
        ASCIIT.ASCIIT(6) = iy;
        ASCIIT.ASCIIT(5) = ix;
        const bool draw = IB(27) != 1;
        send(draw ? PLOT_DRAW : PLOT_MOVE);
        state().last_sent_draw = draw;
        IB(27) = 0;
    }
    // The stored position is updated even when nothing was sent.
    X() = ix;
    Y() = iy;
}

void XYPNT(const int32& IX, const int32& IY) {
    const int32 ix = IX, iy = IY;
    ASCIIT.ASCIIT(5) = ix;
    ASCIIT.ASCIIT(6) = iy;
    send(PLOT_POINT);
    IB(28) = ix;
    IB(29) = iy;
    IB(27) = 0;
    X() = ix;
    Y() = iy;
}

void CHRBCK() {
    if (MODE() != 0) {
        MODE() = 0;
        if (Y() > IB(13)) Y() = IB(13);
    }
    X() = X() - IB(15);
    // Backing past the left edge wraps to the right: X = 5 with a width of 14 gives -9, and a
    // right edge of 1023 makes it 1014.
    if (X() < 0) X() = X() + IB(36);
    ASCIIT.ASCIIT(6) = Y();
    ASCIIT.ASCIIT(5) = X();
    send(PLOT_MOVE);
}

void CRETRN() {
    if (MODE() != 0) {
        MODE() = 0;
        if (Y() > IB(13)) Y() = IB(13);
    }
    X() = 0;
    ASCIIT.ASCIIT(6) = Y();
    ASCIIT.ASCIIT(5) = X();
    send(PLOT_MOVE);
}

void SIGNAL() { send(PLOT_SIGNAL); }

void CHRCEL(int32& W, int32& H) {
    const int32 d = IB(21);
    if (d == 0) {
        W = H = 0;
        return;
    }
    // Adding half the divisor rounds to nearest: a width of 14 with divisor 4 gives 16 / 4 = 4.
    W = (d / 2 + IB(15)) / d;
    H = (d / 2 + IB(16)) / d;
}

// ------------------------------------------------------------ windows

void DWINDO(const real4& XMIN, const real4& XMAX, const real4& YMIN, const real4& YMAX) {
    // The limits are stored with both minima first, so slot 2 is YMIN and slot 3 is XMAX.
    RB(1) = XMIN;
    RB(3) = XMAX;
    RB(2) = YMIN;
    RB(4) = YMAX;
    RESCAL();
}

void RWINDO(const real4& X, const real4& DX, const real4& Y, const real4& DY) {
    RB(1) = X;
    RB(3) = X + DX;
    RB(2) = Y;
    RB(4) = Y + DY;
    RESCAL();
}

void LWINDO(const real4& XMIN, const real4& XMAX, const real4& YMIN, const real4& YMAX, const int32& N) {
    RB(14) = real4(N);
    // The kind and the log selection must be in place first, since DWINDO rescales at once.
    IB(38) = 2;
    DWINDO(XMIN, XMAX, YMIN, YMAX);
}

void PWINDO(const real4& R1, const real4& R2, const real4& A0, const real4& V1, const real4& V2,
            const real4& A1) {
    RB(14) = A0;
    RB(15) = A1;
    IB(38) = 3;
    DWINDO(R1, R2, V1, V2);
    IB(38) = 3;
}

// Takes a corner and a size, where SWINDM takes the two ends.
void SWINDO(const int32& IX, const int32& LX, const int32& IY, const int32& LY) {
    IB(34) = IX;
    IB(36) = IX + LX;
    IB(35) = IY;
    IB(37) = IY + LY;
    RESCAL();
}

void SWINDM(const int32& IXMIN, const int32& IXMAX, const int32& IYMIN, const int32& IYMAX) {
    IB(34) = IXMIN;
    IB(36) = IXMAX;
    IB(35) = IYMIN;
    IB(37) = IYMAX;
    RESCAL();
}

void LINSCL() {
    IB(38) = 1;
    RESCAL();
}

void LOGSCL(const int32& N) {
    IB(38) = 2;
    RB(14) = real4(N);
    RESCAL();
}

void POLTRN(const real4& A0, const real4& A1, const real4& R0) {
    IB(38) = 3;
    RB(14) = A0;
    RB(15) = A1;
    RB(18) = R0;
    PSCAL();
}

// Derives the scale factors from the two windows, so it must run after a change to either. The
// flags for an outside point and a valid data position are cleared, because both refer to the old
// transform.
void RESCAL() {
    IB(11) = 0;
    IB(12) = 0;
    const int32 k = kind();
    if (k == 0) {
        RB(12) = RB(13) = 1.0f;
        return;
    }
    if (k == 3) {
        PSCAL();
        return;
    }
    if (k == 4) return;
    if (k == 1) RB(14) = 0.0f;
    // Linear and logarithmic.
    const int32 c = trunc(real4(RB(14) + 1.001f));
    const real4 sx = real4(IB(36) - IB(34)), sy = real4(IB(37) - IB(35));
    if ((c == 2 || c == 4) && RB(1) > 0 && RB(3) > 0) {
        RB(15) = std::log(RB(1));
        RB(12) = sx / (std::log(RB(3)) - RB(15));
    } else {
        if (c == 2 || c == 4) {
            // An axis with a limit of 0 or less cannot be logarithmic. It falls back to linear,
            // IB(11) is raised and its part is taken out of RB(14), so that WINCOT agrees: 3 with
            // a bad x limit becomes 2, log y only.
            IB(11) = 1;
            RB(14) = RB(14) - 1.0f;
        }
        RB(12) = sx / (RB(3) - RB(1));
    }
    if ((c == 3 || c == 4) && RB(2) > 0 && RB(4) > 0) {
        RB(16) = std::log(RB(2));
        RB(13) = sy / (std::log(RB(4)) - RB(16));
    } else {
        if (c == 3 || c == 4) {
            IB(11) = 1;
            RB(14) = RB(14) - 2.0f;
        }
        RB(13) = sy / (RB(4) - RB(2));
    }
}

// Works in two passes. A trial transform with zero offsets and angles in plain degrees is set up
// first, WINCOT maps the sector's extreme points through it, and the bounding box then gives the
// real scale and offsets.
void PSCAL() {
    const bool flip = RB(15) < RB(14);
    IB(12) = 0;
    RB(16) = RB(17) = 0.0f;
    RB(13) = 1.0f;
    RB(19) = 0.0f;
    RB(12) = 1000.0f / std::max(std::fabs(RB(1)), std::fabs(RB(3)));
    const real4 amin = std::min(RB(14), RB(15)), amax = std::max(RB(14), RB(15));
    int32 bx0 = 0, bx1 = 0, by0 = 0, by1 = 0;
    bool first = true;
    auto extend = [&](real4 x, real4 y) {
        int32 ix = 0, iy = 0;
        WINCOT(x, y, ix, iy);
        if (first) {
            bx0 = bx1 = ix;
            by0 = by1 = iy;
            first = false;
        } else {
            bx0 = std::min(bx0, ix);
            bx1 = std::max(bx1, ix);
            by0 = std::min(by0, iy);
            by1 = std::max(by1, iy);
        }
    };
    extend(RB(1), amin);
    extend(RB(1), amax);
    extend(RB(3), amin);
    extend(RB(3), amax);
    // An arc can reach furthest where it crosses a multiple of 90 degrees, so those inside the
    // range join the box. Starting at 30, trunc(0.333 + 0.999) = 1 gives 90 as the first.
    real4 t = amin / 90.0f;
    if (amin > 0) t += 0.999f;
    t = real4(trunc(t) * 90);
    for (int k = 0; t < amax && k < 4; ++k) {
        extend(RB(1), t);
        extend(RB(3), t);
        t += 90.0f;
    }
    const real4 sw = real4(IB(36) - IB(34)), sh = real4(IB(37) - IB(35));
    const real4 bw = real4(bx1 - bx0), bh = real4(by1 - by0);
    // One scale for both directions, the smaller, keeps circles round and the sector inside the
    // screen window.
    const real4 s = std::min(std::fabs(sw) / bw, std::fabs(sh) / bh);
    RB(16) = real4(IB(34)) - s * real4(bx0);
    RB(17) = real4(IB(35)) - s * real4(by0);
    RB(12) = RB(12) * s;
    // Degrees per data unit: 0 to 360 over a range of 12 gives 30. RB(19) is then chosen so that
    // the lower y limit lands on the starting angle.
    RB(13) = (RB(15) - RB(14)) / (RB(4) - RB(2));
    if (sw * sh < 0) RB(13) = -RB(13);
    const real4 off = ((flip && sh < 0) || (!flip && sw < 0)) ? 180.0f : 0.0f;
    RB(19) = RB(2) - (RB(14) + off) / RB(13);
}

// Maps a data point to screen units without clipping. A logarithmic axis needs a positive value,
// which V2ST ensures by clipping against the window first.
void WINCOT(const real4& X, const real4& Y, int32& IX, int32& IY) {
    const int32 k = kind();
    if (k == 0) {
        IX = trunc(X);
        IY = trunc(Y);
        return;
    }
    if (k == 4) {  // no transform of the package's own: the user hook maps it
        USECOT(X, Y, IX, IY);
        return;
    }
    if (k == 3) {
        const real4 b = (Y - RB(19)) * RB(13);
        const real4 r = (X - RB(18)) * RB(12);
        IX = trunc(real4(std::cos(b * 0.01745f) * r + RB(16)));
        IY = trunc(real4(std::sin(b * 0.01745f) * r + RB(17)));
        return;
    }
    real4 dx = X - RB(1), dy = Y - RB(2);
    if (k == 2) {
        const int32 f = trunc(real4(RB(14) + 0.001f));
        if (f == 1 || f == 3) dx = std::log(X) - RB(15);
        if (f == 2 || f == 3) dy = std::log(Y) - RB(16);
    }
    IX = trunc(real4(dx * RB(12) + 0.5f)) + IB(34);
    IY = trunc(real4(dy * RB(13) + 0.5f)) + IB(35);
}

void REVCOT(const int32& IX, const int32& IY, real4& X, real4& Y) {
    const int32 k = kind();
    if (k == 0) {
        X = real4(IX);
        Y = real4(IY);
    } else if (k == 3) {
        const real4 u = real4(IX) - RB(16), v = real4(IY) - RB(17);
        // atan2 yields -180 to 180 degrees, so whole turns are added or taken off until the angle
        // fits the window's range, with one turn given back if that overshoots.
        real4 y = std::atan2(v, u) * 57.29578f;
        real4 x = std::sqrt(u * u + v * v) / RB(12) + RB(18);
        while (y <= RB(14)) y += 360.0f;
        bool noted = false;
        while (y > RB(15)) {
            y -= 360.0f;
            noted = true;
        }
        if (noted && y < RB(14)) y += 360.0f;
        // A negative radius is plotted on the opposite side, so an angle within the range turned
        // by 180 degrees is turned back and the radius made negative.
        if (RB(1) < 0) {
            const real4 m1 = std::fmod(RB(14) + 180.0f, 360.0f), m2 = std::fmod(RB(15) + 180.0f, 360.0f);
            if (std::min(m1, m2) <= y && y <= std::max(m1, m2)) {
                y = std::fmod(y + 180.0f, 360.0f);
                x = -x;
            }
        }
        X = x;
        Y = y / RB(13) + RB(19);
    } else if (k == 4) {
        UREVCT(IX, IY, X, Y);
    } else {
        const real4 vx = real4(IX - IB(34)) / RB(12), vy = real4(IY - IB(35)) / RB(13);
        X = vx + RB(1);
        Y = vy + RB(2);
        if (k == 2) {
            const int32 f = trunc(RB(14));
            if (f == 1 || f == 3) X = std::pow(2.7182817f, vx + RB(15));
            if (f == 2 || f == 3) Y = std::pow(2.7182817f, vy + RB(16));
        }
    }
    PCLIPT(X, Y);
}

// IB(12) at 1 means the data position matches the pen. Moves in screen units clear it, and the
// position is then worked out from the screen. RB(5) and RB(6) hold the last visible end, RB(7)
// and RB(8) the unclipped position.
void LVLCHT() {
    if (IB(12) == 1) return;
    const int32 x = X(), y = Y();
    REVCOT(x, y, RB(5), RB(6));
    RB(7) = RB(5);
    RB(8) = RB(6);
    IB(12) = 1;
}

void RROTAT(const real4& DEG) {
    RB(10) = std::sin(DEG / 57.29578f);
    RB(9) = std::cos(DEG / 57.29578f);
}

void RELSCL(const real4& S) { RB(11) = S; }

// Turns, then scales, then adds the current position: at 90 degrees and scale 2, a step of (1, 0)
// moves about 2 up in y.
void RELXFM(const real4& DX, const real4& DY, real4& X, real4& Y) {
    LVLCHT();
    X = (DX * RB(9) - DY * RB(10)) * RB(11) + RB(7);
    Y = (DX * RB(10) + DY * RB(9)) * RB(11) + RB(8);
}

// ------------------------------------------------------------ clipping

void PCLIPT(const real4& X, const real4& Y) {
    IB(11) = (X < RB(1) || X > RB(3) || Y < RB(2) || Y > RB(4)) ? 1 : 0;
}

// Clips a segment parallel to an axis and keeps its direction. CLIPT must first have rejected a
// segment lying wholly on one side, or the ends would not both fall within LO to HI.
void PARCLT(const real4& A, const real4& B, const real4& LO, const real4& HI, real4& OA, real4& OB) {
    const real4 a = A, b = B;
    OA = std::min(std::max(a, LO), HI);
    if (a < LO) OB = std::min(b, HI);
    else if (a > HI) OB = std::max(b, LO);
    else OB = std::min(std::max(b, LO), HI);
}

namespace {

// The visible end of a segment at (x, y) on the line through (x1, y1) with
// direction (dx, dy); false when the start test rejects the segment.
bool visible_end(real4 x, real4 y, real4 x1, real4 y1, real4 dx, real4 dy, bool test, real4& ox, real4& oy) {
    const real4 xmin = RB(1), xmax = RB(3), ymin = RB(2), ymax = RB(4);
    auto from_y = [&](real4 ye) -> bool {
        const real4 xs = (ye - y1) * dx / dy + x1;
        if (test && (xs > xmax || xs < xmin)) return false;
        ox = xs;
        oy = ye;
        return true;
    };
    // Tries the x edge, then the y edge if that crossing is too high or low. In a window of 0 to
    // 10, (-5, 8) to (5, 18) meets x = 0 at y = 13, then y = 10 at x = -3, so it misses. CLIPT
    // handles vertical and horizontal lines itself, so dx and dy are not 0 here.
    if (x < xmin || x > xmax) {
        const real4 xe = x < xmin ? xmin : xmax;
        const real4 ye = (xe - x1) * dy / dx + y1;
        if (ye >= ymin && ye <= ymax) {
            ox = xe;
            oy = ye;
            return true;
        }
        return from_y(ye > ymax ? ymax : ymin);
    }
    if (y > ymax || y < ymin) return from_y(y > ymax ? ymax : ymin);
    ox = x;
    oy = y;
    return true;
}

}  // namespace

// A rejected segment sets IB(11) to 1 and leaves out untouched, so callers must test the flag
// before they read it.
void CLIPT(const real4* in, real4* out) {
    const real4 x1 = in[0], y1 = in[1], x2 = in[2], y2 = in[3];
    const real4 xmin = RB(1), xmax = RB(3), ymin = RB(2), ymax = RB(4);
    if ((x1 < xmin && x2 < xmin) || (x1 > xmax && x2 > xmax) || (y1 < ymin && y2 < ymin) ||
        (y1 > ymax && y2 > ymax)) {
        IB(11) = 1;
        return;
    }
    real4 o[4];
    if (x1 == x2) {
        o[0] = o[2] = x1;
        PARCLT(y1, y2, ymin, ymax, o[1], o[3]);
    } else if (y1 == y2) {
        o[1] = o[3] = y1;
        PARCLT(x1, x2, xmin, xmax, o[0], o[2]);
    } else {
        const real4 dx = x2 - x1, dy = y2 - y1;
        if (!visible_end(x1, y1, x1, y1, dx, dy, true, o[0], o[1])) {
            IB(11) = 1;
            return;
        }
        visible_end(x2, y2, x1, y1, dx, dy, false, o[2], o[3]);
    }
    for (int i = 0; i < 4; ++i) out[i] = o[i];
    IB(11) = 0;
}

// K of 0 tests a single point, other values clip the segment from the current data position.
// LVLCHT must have run before. When IB(11) comes back as 1, IX and IY are not set, but the data
// position has still advanced.
void V2ST(const int32& K, const real4& X, const real4& Y, int32& IX, int32& IY) {
    const real4 x = X, y = Y;
    if (K == 0) {
        PCLIPT(x, y);
        if (IB(11) == 1) {
            RB(7) = x;
            RB(8) = y;
            return;
        }
        WINCOT(x, y, IX, IY);
        RB(5) = RB(7) = x;
        RB(6) = RB(8) = y;
        return;
    }
    const real4 seg[4] = {RB(7), RB(8), x, y};
    real4 out[4];
    CLIPT(seg, out);
    if (IB(11) == 1) {
        RB(7) = x;
        RB(8) = y;
        return;
    }
    // The visible part does not start where the last one ended, so the pen moves to the entry
    // point first. The mode is put back afterwards, since VECMOD would otherwise end dash mode.
    if (out[0] != RB(5) || out[1] != RB(6)) {
        const int32 m = MODE();
        VECMOD();
        int32 ix = 0, iy = 0;
        WINCOT(out[0], out[1], ix, iy);
        XYCNVT(ix, iy);
        MODE() = m;
    }
    WINCOT(out[2], out[3], IX, IY);
    RB(5) = out[2];
    RB(6) = out[3];
    RB(7) = x;
    RB(8) = y;
}

// ------------------------------------------------------------ moves, draws and points

void MOVABS(const int32& IX, const int32& IY) {
    const int32 ix = IX, iy = IY;
    VECMOD();
    XYCNVT(ix, iy);
    IB(12) = 0;
}

namespace {
void draw_to(int32 ix, int32 iy) {
    if (MODE() != 1) VECMOD();
    // A move is still pending after a mode change. Sending the current position uses it up, so the
    // next send is a draw from there.
    if (IB(27) == 1) {
        const int32 x = X(), y = Y();
        XYCNVT(x, y);
    }
    XYCNVT(ix, iy);
}
}  // namespace

void DRWABS(const int32& IX, const int32& IY) {
    draw_to(IX, IY);
    IB(12) = 0;
}

void PNTABS(const int32& IX, const int32& IY) {
    if (MODE() != 2) PNTMOD();
    XYPNT(IX, IY);
    IB(12) = 0;
}

void MOVREL(const int32& DX, const int32& DY) { MOVABS(X() + DX, Y() + DY); }
void DRWREL(const int32& DX, const int32& DY) { DRWABS(X() + DX, Y() + DY); }
void PNTREL(const int32& DX, const int32& DY) { PNTABS(X() + DX, Y() + DY); }

// A target outside the window sends nothing but is remembered, so a following DRAWA can enter the
// window at the right place.
void MOVEA(const real4& X, const real4& Y) {
    LVLCHT();
    int32 ix = 0, iy = 0;
    V2ST(0, X, Y, ix, iy);
    if (IB(11) != 1) {
        VECMOD();
        XYCNVT(ix, iy);
    }
}

void DRAWA(const real4& X, const real4& Y) {
    LVLCHT();
    int32 ix = 0, iy = 0;
    V2ST(1, X, Y, ix, iy);
    if (IB(11) != 1) draw_to(ix, iy);
}

void POINTA(const real4& X, const real4& Y) {
    LVLCHT();
    int32 ix = 0, iy = 0;
    V2ST(0, X, Y, ix, iy);
    if (IB(11) != 1) {
        if (MODE() != 2) PNTMOD();
        XYPNT(ix, iy);
    }
}

void MOVR(const real4& DX, const real4& DY) {
    real4 x = 0, y = 0;
    RELXFM(DX, DY, x, y);
    MOVEA(x, y);
}
void DRAWR(const real4& DX, const real4& DY) {
    real4 x = 0, y = 0;
    RELXFM(DX, DY, x, y);
    DRAWA(x, y);
}
void POINTR(const real4& DX, const real4& DY) {
    real4 x = 0, y = 0;
    RELXFM(DX, DY, x, y);
    POINTA(x, y);
}

void DRAWSA(const real4& X, const real4& Y) {
    LVLCHT();
    subdivide_angle(RB(7), RB(8), X, Y, [](real4 x, real4 y) { DRAWA(x, y); });
    DRAWA(X, Y);
}

void DRAWSR(const real4& DX, const real4& DY) {
    real4 x = 0, y = 0;
    RELXFM(DX, DY, x, y);
    DRAWSA(x, y);
}

void SMOVEA(const real4& X, const real4& Y) {
    state().sx = X;
    state().sy = Y;
    MOVEA(X, Y);
}

// In a polar window a long radial change is cut into short steps, with y interpolated in
// proportion to x. A dx of 3.2 steps gives n = 4: three points in between, then the end. The start
// comes from SMOVEA or the previous SDRAWA.
void SDRAWA(const real4& X, const real4& Y) {
    const real4 sx = state().sx, sy = state().sy;
    if (kind() == 3) {
        const real4 dx = X - sx, dy = Y - sy;
        real4 step = std::fabs(0.08725f / RB(12));
        if (dx < 0) step = -step;
        if (std::fabs(0.75f * dx) >= std::fabs(step)) {
            int32 n = trunc(real4(dx / step + 0.9999f));
            real4 x = sx;
            while (n >= 2) {
                x += step;
                DRAWA(x, (x - sx) * dy / dx + sy);
                --n;
            }
        }
    }
    if (kind() == 4) USDRAW(X, Y);
    DRAWA(X, Y);
    state().sx = X;
    state().sy = Y;
}

}  // namespace qor
