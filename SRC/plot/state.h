// Everything the plot package keeps between calls, in one place.
#pragma once
#include <array>
#include <cmath>

#include "qor/plot.h"

namespace qor::plot {

struct State {
    // Device layer.
    std::array<real4, 20> rb{};  // RB(1..19); [0] unused
    std::array<int32, 42> ib{};  // IB(1..41); [0] unused
    bool last_sent_draw = false; // XYCNVT: the last operation it sent was a draw
    // Dashed lines.
    int32 dash_type = -1;        // line type the pattern was built for
    std::array<real4, 11> dtabl{};
    int32 dash_n = 0;
    int32 dash_index = 0;
    real4 dash_remaining = 0;
    int32 dash_end_x = -1, dash_end_y = -1;
    // Subdivided polyline of SMOVEA / SDRAWA.
    real4 sx = 0, sy = 0;
    // Symbols.
    int32 sym_last = 99;
    int32 sym_r = 0, sym_d = 0;
    real4 sym_R = 0;
    std::array<int32, 31> sym_ix{}, sym_iy{};
    int32 sym_count = 0;
    // Stroke-character settings.
    int32 char_count = 0;
    real4 char_xs = 1, char_ys = 1, char_slant = 0;
    // Line input.
    std::array<int32, 73> inbuff{};
    int32 in_pos = 0, in_count = 0;
    // Graph layer.
    std::array<real4, 81> table{};  // TABLE(1..80)
    real4 datget_last = 0;
    int32 alfset_offset = 0;
    int32 errec_row = 767;
    int32 leap_year = -999999, leap_flag = 0;
    // CALCON between its forward and back conversion.
    int32 cal_y1 = 0, cal_y2 = 0, cal_len = 0, cal_base = 0;
    int32 month_mode = 0;
    // BAR's settings of the first point of a curve.
    int32 bar_pattern = 0, bar_half = 20, bar_spacing = 20, bar_kind = 2;
    int32 bar_x13 = 0, bar_x14 = 0, bar_y13 = 0, bar_y14 = 0;
    // CALPNT's prepared array.
    int32 calp_p = 0, calp_y = 0, calp_s = 0, calp_base = 0;
};

State& state();

inline real4& RB(int i) { return state().rb[std::size_t(i)]; }
inline int32& IB(int i) { return state().ib[std::size_t(i)]; }
inline int32& X() { return state().ib[25]; }
inline int32& Y() { return state().ib[26]; }
inline int32& MODE() { return state().ib[14]; }
inline real4& TABLE(int i) { return state().table[std::size_t(i)]; }

// Truncation toward zero of a real, as the package converts.
inline int32 trunc(double v) { return int32(v); }

// Axis parameter k of the axis with base `base` / common parameter k.
inline real4 P(int32 base, int32 k) { return TABLE(base + k); }
inline int32 PI(int32 base, int32 k) { return trunc(TABLE(base + k)); }
inline real4 C(int32 k) { return TABLE(IBASEC(k)); }
inline int32 CI(int32 k) { return trunc(TABLE(IBASEC(k))); }
inline void setP(int32 base, int32 k, real4 v) { COMSET(base + k, v); }

// Element i (1-based) of a caller's array.
inline real4 el(const real4* a, int32 i) { return a[i - 1]; }

// Subdivides the segment from (x0, y0) to (x, y) for the polar kind along
// the angle (y), calling `draw` for each intermediate point.
template <class Draw>
inline void subdivide_angle(real4 x0, real4 y0, real4 x, real4 y, Draw draw) {
    if (IB(38) != 3) return;
    const real4 dx = x - x0, dy = y - y0;
    real4 step = std::fabs(5.0f / RB(13));
    if (dy < 0) step = -step;
    if (std::fabs(0.75f * dy) >= std::fabs(step)) {
        int32 n = trunc(real4(dy / step + 0.9999f));
        real4 yy = y0;
        while (n >= 2) {
            yy += step;
            draw((yy - y0) * dx / dy + x0, yy);
            --n;
        }
    }
}

}  // namespace qor::plot
