// Point markers (eleven geometric symbols and printable characters) and the
// two stroke fonts that draw characters as vectors.
#include "rt/std_common.h"

#include <cmath>
#include <vector>

#include "state.h"

namespace qor {
using namespace plot;

namespace {

struct Polygon {
    int32 a0, step, a1;
};
// Start angle, step and end angle of the polygon symbols (0: fixed strokes).
constexpr Polygon kPolygons[12] = {{0, 0, 0},     {0, 30, 360},  {0, 0, 0},    {90, 120, 450},
                                   {45, 90, 405}, {90, 144, 810}, {90, 90, 450}, {90, 180, 270},
                                   {0, 0, 0},     {0, 0, 0},      {0, 0, 0},    {270, 120, 630}};

// A stroke font: the index of each character's header in the stroke table
// (0 when the font has no glyph for that code) and the table itself, whose
// header entries are 800 + code and which ends with 9999.  Each glyph is
// designed on a cell 14 units wide with its baseline at the start and ends
// with a move to the next character's start.
struct StrokeFont {
    int32 lo, hi;
    std::vector<int32> id;  // id[code]
    std::vector<real4> c;   // c[1..]
};

StrokeFont make_font(int32 lo, int32 hi, std::initializer_list<std::pair<int32, std::vector<real4>>> glyphs) {
    StrokeFont f{lo, hi, std::vector<int32>(std::size_t(hi + 1), 0), std::vector<real4>(1, 0.0f)};
    for (const auto& [code, elements] : glyphs) {
        f.id[std::size_t(code)] = int32(f.c.size());
        f.c.push_back(real4(800 + code));
        f.c.insert(f.c.end(), elements.begin(), elements.end());
    }
    f.c.push_back(9999.0f);
    return f;
}

const StrokeFont& large_font() {
    static const StrokeFont f = make_font(
        32, 126,
        {{32, {314}},
         // "+": move (0,7); draw (10,0); move (-5,5); draw (0,-10); move (9,-2).
         {43, {507, 210, -105, 5, -410, 109, -2}},
         // "0": an outline 10 x 14 with cut corners and a slash.
         {48, {303, 204, 3, 3, 408, -3, 3, -204, -3, -3, -408, 3, -3, -303, 10, 14, 104, -14}},
         // "A": draw (5,14); draw (5,-14); move (-7.43,7); draw (5,0); move (6.43,-7).
         {65, {5, 14, 5, -14, -107.43f, 7, 205, 106.43f, -7}}});
    return f;
}

const StrokeFont& small_font() {
    static const StrokeFont f = make_font(
        1, 90,
        {{32, {314}},
         // "A": draw (0,14); draw (10,0); draw (0,-14); move (-10,7); draw (10,0); move (4,-7).
         {65, {414, 210, -414, -110, 7, 210, 104, -7}}});
    return f;
}

void stroke(const StrokeFont& f, const int32* IAC) {
    State& s = state();
    if (s.char_count < 1) {
        s.char_count = 1;
        s.char_xs = s.char_ys = 1.0f;
        s.char_slant = 0.0f;
    }
    auto step = [&](real4 dx, real4 dy, bool draw) {
        const real4 x = (dx + s.char_slant * dy) * s.char_xs, y = dy * s.char_ys;
        if (draw) DRAWR(x, y);
        else MOVR(x, y);
    };
    for (int32 i = 1; i <= s.char_count; ++i) {
        const int32 code = int32(int16_t(IAC[i - 1]));
        if (code < f.lo || code > f.hi || f.id[std::size_t(code)] == 0) {
            SIGNAL();
            continue;
        }
        std::size_t j = std::size_t(f.id[std::size_t(code)]) + 1;
        while (j < f.c.size()) {
            const real4 v = f.c[j++];
            const real4 sg = v < 0 ? -1.0f : 1.0f, a = std::fabs(v);
            if (a >= 800) break;
            if (a >= 500) step(0, sg * (a - 500), false);
            else if (a >= 400) step(0, sg * (a - 400), true);
            else if (a >= 300) step(sg * (a - 300), 0, false);
            else if (a >= 200) step(sg * (a - 200), 0, true);
            else if (a >= 100) step(sg * (a - 100), j < f.c.size() ? f.c[j++] : 0.0f, false);
            else step(sg * a, j < f.c.size() ? f.c[j++] : 0.0f, true);
        }
    }
    s.char_count = 0;
}

}  // namespace

void SYMBL(const int32& N) { COMSET(IBASEC(0) + 1, real4(N)); }

void TEKSYM(const int32& N) {
    const int32 n = N;
    if (n < 1 || n > 11) return;
    State& s = state();
    const Polygon poly = kPolygons[n];
    if (n != s.sym_last) {
        const real4 F = TABLE(IBASEC(7));
        s.sym_R = 8.0f * F;
        s.sym_r = trunc(s.sym_R);
        s.sym_d = 2 * s.sym_r;
        s.sym_last = n;
        s.sym_count = 0;
        if (poly.step != 0) {
            int32 px = 0, py = 0;
            const int32 count = (poly.a1 + poly.step - poly.a0) / poly.step;
            for (int32 k = 0; k < count && k < 30; ++k) {
                const real4 a = real4(poly.a0 + k * poly.step) * 0.01745f;
                const int32 x = trunc(real4(std::cos(a) * s.sym_R)), y = trunc(real4(std::sin(a) * s.sym_R));
                ++s.sym_count;
                s.sym_ix[std::size_t(s.sym_count)] = x - px;
                s.sym_iy[std::size_t(s.sym_count)] = y - py;
                px = x;
                py = y;
            }
        }
    }
    const int32 r = s.sym_r, d = s.sym_d;
    switch (n) {
        case 2:
            MOVREL(r, r);
            DRWREL(-d, -d);
            MOVREL(0, d);
            DRWREL(d, -d);
            return;
        case 8:
            MOVREL(0, r);
            DRWREL(0, -d);
            MOVREL(-r, r);
            DRWREL(d, 0);
            return;
        case 9:
            DRWREL(-2, -6);
            DRWREL(4, 0);
            DRWREL(-2, 6);
            DRWREL(0, -d);
            return;
        case 10:
            DRWREL(-2, 6);
            DRWREL(4, 0);
            DRWREL(-2, -6);
            DRWREL(0, d);
            return;
        default:
            break;
    }
    if (s.sym_count < 1) return;
    MOVREL(s.sym_ix[1], s.sym_iy[1]);
    for (int32 k = 2; k <= s.sym_count; ++k) DRWREL(s.sym_ix[std::size_t(k)], s.sym_iy[std::size_t(k)]);
}

void SOFTEK(const int32&) {}

void BSYMS(const real4& X, const real4& Y, const int32& N) {
    const real4 x = X, y = Y;
    const int32 n = N;
    PCLIPT(x, y);
    if (n < 0) {
        USERS(x, y, n);
    } else if (n >= 1 && n <= 11) {
        TEKSYM(n);
    } else if (n >= 33 && n <= 127) {
        int32 w = 0, h = 0;
        CHRCEL(w, h);
        MOVREL(-trunc(real4(real4(w) * 0.3572f)), -trunc(real4(real4(h) * 0.3182f)));
        TXTMOD();
        ONECHR(n);
    } else if (n > 127) {
        SOFTEK(n);
    }
    MOVEA(x, y);
}

void LCHAR(const int32* IAC) { stroke(large_font(), IAC); }
void SCHAR(const int32* IAC) { stroke(small_font(), IAC); }

void SLETS(const int32& N, const int32* S, StrokeRoutine ROUTINE, const real4& XS, const real4& YS,
           const int32& M) {
    State& s = state();
    s.char_count = N;
    s.char_xs = XS;
    s.char_ys = YS;
    s.char_slant = M != 0 ? 1.0f / real4(M) : 0.0f;
    if (ROUTINE) ROUTINE(S);
}

}  // namespace qor
