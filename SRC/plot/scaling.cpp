// Axis scaling: CHECK completes the graph parameter table for both axes
// from the data (axis type of calendar data, data range, tick step and
// limits, minor ticks, label width and spacing, tick extents).
#include "rt/std_common.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "state.h"

namespace qor {
using namespace plot;

namespace {

// Nice step factors (column 1, with sentinels) and the minor intervals by
// the factor's position.
constexpr real4 kNice[10] = {-9.0e10f, 1, 2, 2.5f, 5, 10, 9.0e10f, 0, 0, 0};
constexpr int32 kMinor[10] = {0, 10, 2, 5, 5, 10, 0, 0, 0, 0};

// The wanted distance between major ticks for density d.
int32 tick_spacing(int32 d) { return std::max(150 - 27 * ((d - 1) % 5), 1); }

real4 entry(const real4* t, int32 pos, int32 col) { return t[(col - 1) * 10 + pos - 1]; }

}  // namespace

// The order of the steps follows from what they leave in the table: TYPCK sets the type that OPTIM
// and WIDTH read, RGCHEK the range that OPTIM rounds, OPTIM the tick count and digit position for
// WIDTH and SPREAD, and WIDTH the label width that SPREAD tests.
void CHECK(const real4* X, const real4* Y) {
    if (TABLE(1) < 50) {
        BINITT();
        ERREC(2);
    }
    const int32 bases[2] = {IBASEX(0), IBASEY(0)};
    const real4* arrays[2] = {X, Y};
    for (int k = 0; k < 2; ++k) {
        const int32 b = bases[k];
        TYPCK(b, arrays[k]);
        RGCHEK(b, arrays[k]);
        OPTIM(b);
        WIDTH(b);
        if (P(b, 20) == 1.0f) SPREAD(b);
        TSET(b);
    }
}

// Acts only on arrays with a -2 header and no point count in common parameter 4; element 3 then
// selects the calendar type.
void TYPCK(const int32& IB, const real4* array) {
    if (CI(4) != 0 || el(array, 1) != -2.0f) return;
    const int32 p = trunc(el(array, 3));
    int32 type = 0;
    switch (p) {
        case 1: type = 8; break;
        case 12: type = 6; break;
        case 365: type = 3; break;
        case 52: type = 4; break;
        case 13: type = 5; break;
        case 4: type = 7; break;
        default: return;  // not a known calendar: the type stays
    }
    setP(IB, 15, real4(type));
}

// A range whose limits differ is kept. Otherwise the search starts from 0, which keeps zero inside
// the range, or, when parameter 1 is 1, from the reversed pair C(3) and -C(3), which the first
// value replaces.
void RGCHEK(const int32& IB, const real4* array) {
    if (P(IB, 12) - P(IB, 11) != 0) return;
    real4 vmin = PI(IB, 1) == 1 ? C(3) : 0.0f;
    real4 vmax = -vmin;
    MNMX(array, vmin, vmax);
    // Equal limits would give a zero step later: data that are all 7 get the range 6.5 to 7.5.
    if (vmax - vmin == 0) {
        vmin -= 0.5f;
        vmax += 0.5f;
    }
    setP(IB, 11, vmin);
    setP(IB, 12, vmax);
}

// Only widens the limits passed in, so the caller must set them first. Listed values at or above
// the threshold C(3) are skipped.
void MNMX(const real4* array, real4& VMIN, real4& VMAX) {
    const real4 t = C(3);
    auto widen = [&](real4 v) {
        VMIN = std::min(VMIN, v);
        VMAX = std::max(VMAX, v);
    };
    const int32 npts = CI(4);
    if (npts != 0) {
        for (int32 i = 1; i <= npts; ++i)
            if (el(array, i) < t) widen(el(array, i));
        return;
    }
    int32 key = 0;
    KEYSET(el(array, 1), key);
    if (key == 1) {
        const int32 n = trunc(el(array, 1));
        for (int32 i = 2; i <= n + 1; ++i)
            if (el(array, i) < t) widen(el(array, i));
    } else if (key == 2) {
        widen(el(array, 3));
        // Evenly spaced data need just their two ends: start 10, step 5 and count 4 give 10 and
        // 25.
        widen((el(array, 2) - 1) * el(array, 4) + el(array, 3));
    } else if (key == 3) {
        CMNMX(array, VMIN, VMAX);
    } else {
        UMNMX(array, VMIN, VMAX);
    }
}

real4 DATGET(const real4* array, const int32& I, const int32& key) {
    // Lives in the shared state because UPOINT is handed the value returned by the previous call.
    real4& last = state().datget_last;
    real4 v = 0;
    switch (key) {
        case 2: v = el(array, 4) * real4(I - 1) + el(array, 3); break;
        case 3: v = CALPNT(array, I); break;
        case 4: v = UPOINT(array, I, last); break;
        case 5: v = el(array, I); break;
        default: v = el(array, I + 1); break;
    }
    last = v;
    return v;
}

void OPTIM(const int32& IB) {
    if (PI(IB, 15) > 2) COPTIM(IB);
    else LOPTIM(IB);
}

void LOPTIM(const int32& IB) {
    const real4 T = C(3);
    int32 type = std::abs(PI(IB, 3));
    if (type == 1) type = PI(IB, 15);
    const bool log = type == 2;
    const bool neat = P(IB, 0) != 0;
    int32 c = PI(IB, 5);
    if (c != 0 && c < 2) c = 2;
    const int32 S = trunc(std::fabs(P(IB, 14) - P(IB, 13)));
    const int32 D = PI(IB, 4);
    const int32 L = tick_spacing(D);
    real4 xmin = P(IB, 11), xmax = P(IB, 12);
    if (log) {
        // A range that is not positive is scaled on one decade above the
        // smallest value the threshold allows.
        xmin = std::max(xmin, 1.0f / T);
        if (xmax <= xmin) xmax = xmin * 10.0f;
        xmax = std::log10(xmax);
        // The nudge keeps a logarithm just below a whole decade from being rounded down to the
        // decade before.
        xmin = std::log10(xmin) + 1.0e-7f;
    }
    const real4 r = std::fabs(xmax - xmin), xmin0 = xmin, xmax0 = xmax;
    int32 n = c;
    if (c == 0) n = std::max(S / L, 1);
    real4 step = r / real4(n);
    if (!(step > 0) || !std::isfinite(step)) step = 1.0f;
    int32 p = 1, K = 0;
    // Rounds the step up to a nice one, then the limits outwards. For 0 to 97 with n = 4 the step
    // goes from 24.25 to 25 and the limits to 0 and 100. If a requested count c is exceeded, the
    // pass is repeated from the original limits with a step 1.1 times as large; if it is not
    // reached, xmax is extended.
    for (int guard = 0; guard < 1000; ++guard) {
        if (log) step = ROUNDU(step, 1.0f);
        K = trunc(ROUNDD(std::log10(step), 1.0f));
        const real4 pk = std::pow(10.0f, real4(K));
        if (!neat) K -= 2;
        if (neat && !log) step = pk * FINDGE(real4(step / pk), kNice, p, 1);
        // A factor of 2.5 needs one more decimal and 10 one less: a step of 0.25 has K = -1 at
        // first, then -2, which LWIDTH reads as two decimals.
        if (kNice[p - 1] == 2.5f) K -= 1;
        if (kNice[p - 1] == 10.0f) K += 1;
        if (K >= 0) K += 1;
        if (!neat && !log) break;
        xmin = ROUNDD(xmin, step);
        xmax = ROUNDU(xmax, step);
        const int32 n2 = trunc(real4(std::fabs(xmax - xmin) / step + 0.0001f));
        if (c == 0 || c == n2) {
            n = n2;
            break;
        }
        if (c > n2) {
            n = c;
            xmax = xmin + real4(n) * step;
            break;
        }
        step *= 1.1f;
        xmin = xmin0;
        xmax = xmax0;
    }
    setP(IB, 5, real4(n));
    if (D >= 6 && P(IB, 8) == 0) {
        int32 m = kMinor[p - 1];
        if (m == 10 || log) {
            if (D < 9) m = 5;
            if (D < 7) m = 2;
        }
        if (log) {
            const int32 j = trunc(step);
            const int32 q = n != 0 ? S / n : 0;
            if (j == 1) {
                if (q >= 100) m = -1;
                if (q >= 350) m = -2;
            } else if (j > 1) {
                const int32 lim = q * 10 / L;
                m = 0;
                // Rising i tries the finest division first: for j = 6 and lim = 3, i = 1 would
                // give 6 parts, too many, and i = 2 gives 3.
                for (int32 i = 1; i <= j - 1; ++i)
                    if (j % i == 0 && j / i <= lim) {
                        m = j / i;
                        break;
                    }
            }
        }
        setP(IB, 8, real4(m));
    }
    setP(IB, 16, real4(K));
    // On a logarithmic axis parameters 26 and 27 keep the limits as exponents, while 11 and 12 get
    // them back in data units.
    setP(IB, 26, xmin);
    setP(IB, 27, xmax);
    if (log) {
        xmin = std::pow(10.0f, xmin);
        xmax = std::pow(10.0f, xmax);
    }
    setP(IB, 11, xmin);
    setP(IB, 12, xmax);
}

// Truncation goes toward zero, so negative quotients are shifted first: -7 with S = 5 gives -1.4 -
// 0.9999, truncated to -2, and so -10. An exact multiple stays where it is.
real4 ROUNDD(const real4& X, const real4& S) {
    real4 c = X / S;
    if (X < 0) c -= 0.9999f;
    return real4(trunc(c)) * S;
}

real4 ROUNDU(const real4& X, const real4& S) {
    real4 c = X / S;
    if (X > 0) c += 0.999f;
    return real4(trunc(c)) * S;
}

// Walks from the caller's position, which is updated and serves as the start of the next search;
// it must be set before the first call. The column must ascend.
real4 FINDGE(const real4& V, const real4* table, int32& position, const int32& column) {
    int32& p = position;
    while (p > 1 && entry(table, p, column) >= V) --p;
    while (p < 10 && entry(table, p, column) < V) ++p;
    return entry(table, p, column);
}

real4 FINDLE(const real4& V, const real4* table, int32& position, const int32& column) {
    int32& p = position;
    const real4 w = V + 1.0e-6f;
    while (p > 1 && entry(table, p, column) > w) --p;
    while (p < 10 && w > entry(table, p, column)) ++p;
    // The upward walk stops one entry too far: for V = 3 in kNice it halts at 5, and the step back
    // gives 2.5.
    if (p > 1) --p;
    return entry(table, p, column);
}

// The upward walk has no end test, so the table must hold an entry of at least V.
int32 LOCGE(const int32& V, const int32* table, int32& position, const int32& offset) {
    int32& p = position;
    auto at = [&](int32 pos) { return table[pos + offset - 2]; };
    while (p + offset > 2 && at(p) >= V) --p;
    while (at(p) < V) ++p;
    return at(p);
}

// Needs a first entry not above V, because of the final step back, and a later one greater than V
// to end the upward walk.
int32 LOCLE(const int32& V, const int32* table, int32& position, const int32& offset) {
    int32& p = position;
    auto at = [&](int32 pos) { return table[pos + offset - 2]; };
    while (p + offset > 2 && at(p) > V) --p;
    while (at(p) <= V) ++p;
    --p;
    return at(p);
}

void TSET(const int32& IB) {
    const int32 other = IOTHER(IB);
    int32 lo = std::min(PI(other, 13), PI(other, 14)), hi = std::max(PI(other, 13), PI(other, 14));
    const int32 pos = PI(IB, 2) + lo;
    int32 len = PI(IB, 6);
    const int32 f = PI(IB, 7);
    int32 a = 0, b = 0;
    if (f != 1) {
        const int32 mid = (lo + hi) / 2;
        // An axis in the far half of the screen area gets its ticks mirrored, and lines across the
        // graph then run to the low edge.
        if (pos >= mid) {
            len = -len;
            hi = lo;
        }
        TSET2(pos, hi, len, f, a, b);
    }
    if (PI(IB, 9) != 1 && PI(IB, 8) != 0) {
        int32 ma = 0, mb = 0;
        TSET2(pos, hi, len / 2, PI(IB, 9), ma, mb);
        setP(IB, 24, real4(ma));
        setP(IB, 25, real4(mb));
    }
    setP(IB, 22, real4(a));
    setP(IB, 23, real4(b));
}

// R is signed, so A may exceed B: P = 700 and R = -10 give 710 and 690. Forms 5 and 6 run on to Q,
// the opposite edge.
void TSET2(const int32& P, const int32& Q, const int32& R, const int32& form, int32& A, int32& B) {
    int32 a = P - R, b = P + R;
    switch (form) {
        case 2: b = P; break;
        case 3: a = P; break;
        case 5: b = Q; break;
        case 6: a = P; b = Q; break;
        default: break;
    }
    A = std::clamp(a, 0, 1023);
    B = std::clamp(b, 0, 1023);
}

void SPREAD(const int32& IB) {
    if (P(IB, 20) != 1.0f) return;
    int32 cw = 0, ch = 0;
    CHRCEL(cw, ch);
    int32 type = PI(IB, 3);
    if (type == 1) type = PI(IB, 15);
    const bool is_y = IB == IBASEY(0);
    int32 w = PI(IB, 17);
    const int32 ticks = std::max(PI(IB, 5), 1);
    int32 skip = 1, rows = 1;
    bool restarted = false;
    for (;;) {
        // Labels take up their height along a y axis and their full width along an x axis. For an
        // x axis of 600 with 6 ticks, density 1 and labels 140 wide, step is 123 and need 79, so
        // two rows are used; need then grows to 202 and skip stays 1.
        const int32 lw = is_y ? ch : cw * w;
        const int32 axl = std::abs(PI(IB, 14) - PI(IB, 13));
        const int32 step = (axl + lw) / ticks;
        int32 need = trunc(real4((0.65f + 0.05f * real4((PI(IB, 4) - 1) % 5)) * real4(step)));
        skip = 1;
        rows = 1;
        if (lw < need) break;
        if (is_y) skip = 2;
        else rows = 2;
        bool again = false;
        for (;;) {
            need += step;
            if (lw < need || skip > PI(IB, 5)) break;
            if ((type == 3 || type == 6) && !restarted) {
                // Three-character names, then space them again (once).
                w = 3;
                restarted = true;
                again = true;
                break;
            }
            ++skip;
        }
        if (!again) break;
    }
    setP(IB, 19, real4(skip));
    setP(IB, 20, real4(rows));
    setP(IB, 17, real4(w));
}

}  // namespace qor
