// Curves and bars: a pair of data arrays drawn as a line, dashed line,
// points, bars or symbols; one bar as a filled box; hatched boxes.
#include "rt/std_common.h"

#include <algorithm>
#include <cmath>

#include "state.h"

namespace qor {
using namespace plot;

namespace {

// A given point count overrides the arrays. Otherwise key 1 finds the count in element 1 and other
// keys find it in element 2.
int32 array_count(const real4* a, int32 key, int32 npts) {
    if (npts != 0) return npts;
    return key == 1 ? trunc(el(a, 1)) : trunc(el(a, 2));
}

}  // namespace

void CPLOT(const real4* X, const real4* Y) {
    const int32 type = CI(0), sym = CI(1), symstep = CI(2), npts = CI(4);
    const int32 pstep = std::max(CI(5), 1);
    const real4 T = C(3);
    int32 kx = 5, ky = 5;
    if (npts == 0) {
        KEYSET(el(X, 1), kx);
        KEYSET(el(Y, 1), ky);
    }
    const int32 n = std::min(array_count(X, kx, npts), array_count(Y, ky, npts));
    if (n < 1) return;
    // Bars take no symbols: BAR reads the same CI(1) as its fill pattern.
    const bool symbols = sym != 0 && type != 2 && type != 3;
    {
        const real4 x = DATGET(X, 1, kx), y = DATGET(Y, 1, ky);
        MOVEA(x, y);
        // The first point passes the bar type so that BAR loads its settings; the loop then passes
        // 0 to reuse them.
        if (type == 4) POINTA(x, y);
        else if (type < 0) ULINE(x, y, 1);
        else if (type == 2 || type == 3) BAR(x, y, type);
        if (symbols) BSYMS(x, y, sym);
    }
    // Counts plotted points since the last symbol: a step of 3 marks points 1, 4 and 7 when pstep
    // is 1 and none is skipped.
    int32 counter = symstep;
    const int32 visits = (n - 1) / pstep;
    for (int32 v = 1; v <= visits; ++v) {
        const int32 i = v * pstep + 1;
        const real4 x = DATGET(X, i, kx), y = DATGET(Y, i, ky);
        // A value at or above T marks a missing point. The pen stays where it was, so a line joins
        // the points on either side of the hole.
        if (x >= T || y >= T) continue;
        if (type == 0) MOVEA(x, y);
        else if (type == 1) DASHA(x, y, 0);
        else if (type == 2 || type == 3) BAR(x, y, 0);
        else if (type == 4) POINTA(x, y);
        else if (type < 0) ULINE(x, y, i);
        else DASHA(x, y, type);
        if (symbols) {
            if (--counter <= 0) {
                counter = symstep;
                BSYMS(x, y, sym);
            }
        }
    }
}

// Nonzero kind loads pattern, width, spacing and screen limits into the state, and a kind of 0
// draws with what was loaded, so the first bar of a series must give its kind. Kind 2 rises from
// the lower y limit; otherwise the bar runs across from the left x limit.
void BAR(const real4& x, const real4& y, const int32& kind) {
    State& st = state();
    if (kind != 0) {
        st.bar_pattern = CI(1);
        st.bar_half = trunc(0.5f * C(8));
        st.bar_spacing = CI(7);
        st.bar_kind = kind;
        const int32 bx = IBASEX(0), by = IBASEY(0);
        st.bar_x13 = PI(bx, 13);
        st.bar_x14 = PI(bx, 14);
        st.bar_y13 = PI(by, 13);
        st.bar_y14 = PI(by, 14);
        if (st.bar_spacing <= 1) st.bar_spacing = 20;
        if (st.bar_half < 2) st.bar_half = 20;
    }
    int32 sx = 0, sy = 0;
    WINCOT(x, y, sx, sy);
    int32 l, r, bot, top;
    if (st.bar_kind == 2) {
        if (sy < st.bar_y13) return;
        l = sx - st.bar_half;
        r = sx + st.bar_half;
        bot = st.bar_y13;
        top = sy;
        if (r <= st.bar_x13 || l >= st.bar_x14) return;
    } else {
        if (sx < st.bar_x13) return;
        bot = sy - st.bar_half;
        top = sy + st.bar_half;
        l = st.bar_x13;
        r = sx;
        if (top <= st.bar_y13 || bot >= st.bar_y14) return;
    }
    // std::clamp needs its bounds in order, and a screen window may run backwards, hence the min
    // and max.
    l = std::clamp(l, std::min(st.bar_x13, st.bar_x14), std::max(st.bar_x13, st.bar_x14));
    r = std::clamp(r, std::min(st.bar_x13, st.bar_x14), std::max(st.bar_x13, st.bar_x14));
    bot = std::clamp(bot, std::min(st.bar_y13, st.bar_y14), std::max(st.bar_y13, st.bar_y14));
    top = std::clamp(top, std::min(st.bar_y13, st.bar_y14), std::max(st.bar_y13, st.bar_y14));
    if (r - l < 2 || top - bot < 2) return;
    FILBOX(l, bot, r, top, st.bar_pattern, st.bar_spacing);
}

// The corners may come in either order. Pattern is a sum of bits: 1 horizontal lines, 2 vertical,
// 4 rising diagonals, 8 falling ones, so 3 is a grid and 0 a bare outline.
void FILBOX(const int32& x1, const int32& y1, const int32& x2, const int32& y2, const int32& pattern,
            const int32& spacing) {
    const int32 xl = std::min(x1, x2), xh = std::max(x1, x2), yl = std::min(y1, y2), yh = std::max(y1, y2);
    const int32 pat = pattern, sp = spacing;
    MOVABS(xl, yl);
    DRWABS(xh, yl);
    DRWABS(xh, yh);
    DRWABS(xl, yh);
    DRWABS(xl, yl);
    if (pat < 0 || pat > 15 || sp < 1) return;  // a spacing below 1 would never end
    if (pat & 1)
        for (int32 y = yl + sp; y < yh; y += sp) {
            MOVABS(xl, y);
            DRWABS(xh, y);
        }
    if (pat & 2)
        for (int32 x = xl + sp; x < xh; x += sp) {
            MOVABS(x, yl);
            DRWABS(x, yh);
        }
    // The box becomes both data window and screen window, so that MOVEA and DRAWA clip the
    // diagonals at its edges. The caller's windows come back with RESTAT.
    if (pat & 12) {
        real4 saved[60];
        SVSTAT(saved);
        DWINDO(real4(xl), real4(xh), real4(yl), real4(yh));
        SWINDM(xl, xh, yl, yh);
        const real4 w = real4(xh - xl);
        if (pat & 4) {
            // A line starting at yl - w would only touch the lower right corner, so the first
            // starts one spacing higher: width 100, yl 0 and spacing 20 give c = -80, reaching the
            // right edge at 20.
            real4 c = real4(yl) - w + real4(sp);
            do {
                MOVEA(real4(xl), c);
                DRAWA(real4(xh), c + w);
                c += real4(sp);
            } while (c < real4(yh));
        }
        if (pat & 8) {
            real4 c = real4(yl + sp);
            do {
                MOVEA(real4(xl), c);
                DRAWA(real4(xh), c - w);
                c += real4(sp);
            } while (c < real4(yh) + w);
        }
        RESTAT(saved);
    }
}

void HBARST(const int32& pattern, const int32& width, const int32& spacing) {
    COMSET(IBASEC(0), 3.0f);
    // A pattern outside 0 to 15 leaves the current one in place, while width and spacing are
    // stored as given.
    if (pattern >= 0 && pattern <= 15) COMSET(IBASEC(1), real4(pattern));
    COMSET(IBASEC(8), real4(width));
    COMSET(IBASEC(7), real4(spacing));
    const real4 f = P(IBASEY(0), 7);
    if (f == 5.0f) COMSET(IBASEY(7), 2.0f);
    else if (f == 6.0f) COMSET(IBASEY(7), 1.0f);
}

void VBARST(const int32& pattern, const int32& width, const int32& spacing) {
    COMSET(IBASEC(0), 2.0f);
    if (pattern >= 0 && pattern <= 15) COMSET(IBASEC(1), real4(pattern));
    COMSET(IBASEC(8), real4(width));
    COMSET(IBASEC(7), real4(spacing));
    const real4 f = P(IBASEX(0), 7);
    if (f == 5.0f) COMSET(IBASEX(7), 2.0f);
    else if (f == 6.0f) COMSET(IBASEX(7), 1.0f);
}

}  // namespace qor
