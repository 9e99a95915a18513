// Number formats of the graph layer (fields of character codes, right-
// justified, padded with a fill code), the label field widths of an axis,
// and serial day numbers (day 1 = 1 January 1901, Gregorian throughout).
#include "rt/std_common.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "state.h"

namespace qor {
using namespace plot;

namespace {

constexpr int32 kZero = 48, kMinus = 45, kPlus = 43, kPoint = 46, kE = 69, kX = 88;

real4 pow10f(int32 k) { return std::pow(10.0f, real4(k)); }

// Writes `text` (codes, left to right) right-justified into codes(1..W),
// the positions to its left filled; a text longer than the field keeps its
// right end.
void right_justify(const std::vector<int32>& text, int32 W, int32* codes, int32 fill) {
    const int32 n = int32(text.size());
    for (int32 i = 1; i <= W; ++i) {
        // With 3 codes in a field of 5, i = 3 gives from = 0, the first code; i = 1 and 2 go
        // negative and take the fill.
        const int32 from = n - (W - i) - 1;
        codes[i - 1] = from >= 0 ? text[std::size_t(from)] : fill;
    }
}

std::vector<int32> codes_of(const std::string& s) {
    std::vector<int32> v;
    for (char c : s) v.push_back(int32(static_cast<unsigned char>(c)));
    return v;
}

}  // namespace

// Digits are written from the right end leftwards, so a number with more digits than the field
// keeps its low ones. FONLY and EFORM pass kZero as the fill to get leading zeros.
void IFORM(const real4& value, const int32& W, int32* codes, const int32& fill) {
    const int32 w = W;
    if (w < 1) return;
    const real4 a = std::fabs(value);
    if (a < 1.0e-30f) {
        codes[w - 1] = kZero;
        for (int32 i = w - 1; i >= 1; --i) codes[i - 1] = fill;
        return;
    }
    // The small addition recovers whole numbers that real arithmetic left just short: 2.9995
    // becomes 3.0005 and so 3.
    long long k = (long long)(double(a) + 0.001);
    int32 pos = w;
    while (k > 0 && pos >= 1) {
        codes[pos - 1] = kZero + int32(k % 10);
        k /= 10;
        --pos;
    }
    if (pos >= 1) {
        codes[pos - 1] = value < 0 ? kMinus : fill;
        --pos;
    }
    for (; pos >= 1; --pos) codes[pos - 1] = fill;
}

// IFORM writes the whole part and the fraction on either side of a point at position m = W - d.
// For W = 6 and d = 2 these are positions 1 to 3, 4, and 5 to 6. The clamp of d reaches the caller
// and keeps the fraction inside the 25 codes of work.
void FONLY(const real4& value, const int32& W, int32& d, int32* codes, const int32& fill) {
    if (d > 25) d = 25;
    if (d < 0) d = 0;
    const real4 v = value;
    const real4 r = std::copysign(0.5f * pow10f(-d), v);
    // Rounding precedes the split so that a carry reaches the whole part: 2.996 with d = 2 gives
    // 3.001 and ip = 3, while fr is about 0.9, which IFORM writes as 00.
    const real4 ip = real4(trunc(real4(v + r)));
    const real4 fr = pow10f(d) * std::fabs(v - ip) + 0.5f;
    const int32 m = W - d;
    if (m < 1) {
        // No room for the decimal point: the field shows asterisks.
        for (int32 i = 1; i <= W; ++i) codes[i - 1] = 42;
        return;
    }
    if (m - 1 >= 1) IFORM(ip, m - 1, codes, fill);
    // IFORM got a plain zero and wrote no sign, so the minus of a value such as -0.25 is put
    // before the 0 here.
    if (ip == 0 && v < 0 && m - 2 > 0) codes[m - 3] = kMinus;
    codes[m - 1] = kPoint;
    if (d > 0) {
        int32 work[25];
        IFORM(fr, d, work, kZero);
        for (int32 i = 1; i <= d; ++i) codes[m + i - 1] = work[i - 1];
    }
}

// Picks e so that value / 10^e fits the W - 4 places EFORM has for the mantissa, one of them kept
// for a sign. 12340 with W = 10 and d = 2 gives e = 5 - 10 + 2 + 6 = 3 and the mantissa 12.34. The
// value must not be zero, which has no logarithm.
void ESPLIT(const real4& value, const int32& W, const int32& d, int32& e) {
    e = trunc(real4(std::log10(std::fabs(value)) + 1.000005f)) - W + d + 6;
}

void EFORM(const real4& value, const int32& W, int32& d, int32* codes, const int32& fill) {
    if (W < 5) return;
    int32 e = 0;
    ESPLIT(value, W, d, e);
    const real4 mant = value * pow10f(-e);
    FONLY(mant, W - 4, d, codes, fill);
    codes[W - 4] = kE;
    codes[W - 3] = e < 0 ? kMinus : kPlus;
    IFORM(real4(std::abs(e)), 2, codes + (W - 2), kZero);
}

void FFORM(const real4& value, const int32& W, int32& d, int32* codes, const int32& fill) {
    const int32 s = value < 0 ? 1 : 0;
    // Decimals, point and minus reduce the places for whole digits: with W = 6 and d = 2 the
    // exponent form starts at 1000, or at -100 for negative values.
    const real4 limit = pow10f(W - d - 1 - s);
    if (std::fabs(value) >= limit) EFORM(value, W, d, codes, fill);
    else FONLY(value, W, d, codes, fill);
}

void EXPOUT(const int32& base, const int32& n, int32* codes, const int32& W, const int32& fill) {
    const int32 c = std::abs(n);
    const int32 style = PI(base, 21);
    const bool log = P(base, 15) == 2.0f;
    std::vector<int32> text;
    static const char* kWords[7] = {"", "TENS", "HUNDREDS", "THOUSANDS", "TEN THOUSANDS", "HUNDRED THOUSANDS",
                                    "MILLIONS"};
    if (c == 0) {
        text = {kZero + 1};
    } else if (style == 3 && W > 17 && c <= 6) {
        std::string w = kWords[c];
        if (log) w.pop_back();
        text = codes_of(w);
    } else if (style == 2 && (c == 3 || c == 6 || c == 9)) {
        text = codes_of(std::string(std::size_t(c / 3), 'M') + "'S");
    } else if (style == 4 && c <= 9) {
        text = codes_of(std::string("1").append(std::size_t(c), '0'));
    } else {
        // The low digit comes first, so the codes are collected backwards and then reversed. Off a
        // logarithmic axis, n = -12 gives X, 1, 0, the code -1, the minus, 1, 2.
        std::vector<int32> rev;  // right to left
        if (n != 1) {
            if (c >= 100) {
                rev.push_back(42);
            } else {
                rev.push_back(kZero + c % 10);
                if (c >= 10) rev.push_back(kZero + c / 10);
            }
            if (n < 0) rev.push_back(kMinus);
            rev.push_back(-1);
        }
        rev.push_back(kZero);
        rev.push_back(kZero + 1);
        if (!log) rev.push_back(kX);
        text.assign(rev.rbegin(), rev.rend());
    }
    right_justify(text, W, codes, fill);
}

void NUMSET(const real4& value, const int32& width, const int32& base, int32* codes, const int32& fill) {
    const real4 type = P(base, 15);
    // A local copy, because FONLY may clamp it and the table must keep its value.
    int32 decimals = PI(base, 10);
    if (type == 2.0f) {
        const int32 n = value < 0 ? trunc(real4(value - 0.00005f)) : trunc(real4(value + 0.00005f));
        EXPOUT(base, n, codes, width, fill);
    } else if (type == 1.0f && decimals != 0) {
        FFORM(value, width, decimals, codes, fill);
    } else {
        IFORM(value, width, codes, fill);
    }
}

void WIDTH(const int32& base) {
    if (P(base, 17) != 0) return;
    int32 t = PI(base, 3);
    if (t == 1) t = PI(base, 15);
    int32 width = 6;
    if (t == 2) {
        const real4 la = std::log10(std::fabs(P(base, 11))), lb = std::log10(std::fabs(P(base, 12)));
        const int32 e = trunc(std::fabs(P(base, 21)) + 1.0f);
        if (e == 1 || e == 2) width = 6;
        else if (e == 3) width = trunc(real4(lb / 3.0f)) + 6;
        else if (e == 4) {
            width = 20;
            setP(base, 19, 1);
            // With parameter 20 at 2, CHECK does not call SPREAD, so this skip and row count
            // stand.
            setP(base, 20, 2);
        } else if (e == 5) width = trunc(std::max(std::fabs(la), std::fabs(lb))) + 2;
    } else if (t > 2) {
        width = (t == 3 || t == 6) ? 9 : 4;
    } else {
        LWIDTH(base);
        return;
    }
    setP(base, 17, real4(width));
}

void LWIDTH(const int32& base) {
    const real4 lo = P(base, 11), hi = P(base, 12);
    int32 k = PI(base, 16);
    // A negative k is minus the number of decimals; a count already in parameter 10 overrides the
    // one LOPTIM took from the tick step.
    if (P(base, 10) != 0) k = -PI(base, 10);
    const real4 mx = std::max(std::fabs(lo), std::fabs(hi));
    const real4 lg = mx > 0 ? std::log10(mx) : 0.0f;
    int32 e = lg < 0 ? trunc(real4(lg - 0.00005f)) : trunc(real4(lg + 0.00005f));
    const int32 pos = e >= 0 ? 1 : 0;
    e += pos;
    const int32 neg = lo < 0 ? 1 : 0;
    int32 width = 0, decimals = 0, p = 0;
    if (e >= 0 && k < 0) {
        width = e - k + neg + 1;
        decimals = -k;
    } else {
        width = std::max(e, 1) + neg - std::min(k, 0);
        if (width <= 5 || P(base, 21) < 0) {
            decimals = k < 0 ? -k : 0;
        } else {
            // Wide labels are shortened by a power of ten p, a multiple of 3 in style 2. For a
            // maximum of 2000000 and ticks of 500000, e = 7 and k = 6 give p = 6, width 3 and one
            // decimal, as in 2.0.
            const int32 u = PI(base, 21) == 2 ? 3 : 1;
            width = e - k + neg + 2;
            p = trunc(ROUNDD(real4(e - pos), real4(u)));
            decimals = std::max(p + pos - k, 0);
        }
    }
    setP(base, 17, real4(width));
    setP(base, 10, real4(decimals));
    setP(base, 18, real4(p));
}

// ------------------------------------------------------------ serial days

void IUBGC(const int32& year, const int32& day, int32& sd) {
    const real4 y = real4(year);
    const int32 c = trunc(y / 400.0f);
    const int32 q = year - 400 * c;
    const int32 e = trunc(real4(q) / 100.0f);
    const int32 f = 400 * c + 100 * e;
    const int32 g = trunc(real4(year - f) / 4.0f);
    const int32 l = year - f - 4 * g;
    // m corrects the plain lengths of 36524, 1461 and 365 days for leap years: the first century
    // of a cycle has 36525 days, and the first four years of the other centuries only 1460. For
    // 1999, c, e, g and l are 4, 3, 24 and 3, m is 1, and day 1 becomes serial day 35795.
    int32 m = e != 0 ? 1 : 0;
    if (g != 0 && e != 0) m -= 1;
    if (l != 0 && (g != 0 || e == 0)) m += 1;
    sd = 146097 * c + 36524 * e + 1461 * g + 365 * l + m + day - 694326;
}

int32 IUBGC(const int32& year, const int32& day) {
    int32 sd = 0;
    IUBGC(year, day, sd);
    return sd;
}

namespace {

// Position (the leading sentinel counting as 1) of the largest start <= t,
// and t made relative to that start (1 = its first day).
int32 locate(const std::vector<int32>& starts, int32& t) {
    int32 pos = 1;
    for (std::size_t i = 1; i < starts.size(); ++i)
        if (starts[i] <= t) pos = int32(i) + 1;
    t = t - starts[std::size_t(pos - 1)] + 1;
    return pos;
}

std::vector<int32> with_sentinels(std::vector<int32> v) {
    v.insert(v.begin(), -999999);
    v.push_back(999999);
    return v;
}

// In a century that opens with a common year the first group has 1460 days, so the second starts
// on day 1461 instead of 1462.
const std::vector<int32>& four_year(bool leap_start) {
    static const std::vector<int32> common = [] {
        std::vector<int32> v{1};
        for (int k = 1; k <= 24; ++k) v.push_back(1461 * k);
        return with_sentinels(v);
    }();
    static const std::vector<int32> leap = [] {
        std::vector<int32> v;
        for (int k = 0; k <= 24; ++k) v.push_back(1461 * k + 1);
        return with_sentinels(v);
    }();
    return leap_start ? leap : common;
}

}  // namespace

// Undoes IUBGC from the longest period down to the single year. The order matters, since each
// locate leaves in t the day within the period it found. Serial day 1 gives positions 6, 5, 2 and
// 3, hence 1901. Real entries start at position 2, so 1010 = 800 + 200 + 8 + 2 is taken off.
void OUBGC(int32& year, int32& day, const int32& sd) {
    static const std::vector<int32> cycles = with_sentinels({1, 146098, 292195, 438292, 584389, 730486, 876583});
    static const std::vector<int32> centuries = with_sentinels({1, 36526, 73050, 109574});
    static const std::vector<int32> years_common = with_sentinels({1, 366, 731, 1096});
    static const std::vector<int32> years_leap = with_sentinels({1, 367, 732, 1097});
    int32 t = sd + 694326;
    const int32 i400 = locate(cycles, t);
    const int32 i100 = locate(centuries, t);
    const int32 i4 = locate(four_year(i100 == 2), t);
    const bool leap_row = !(i4 == 2 && i100 != 2);
    const int32 i1 = locate(leap_row ? years_leap : years_common, t);
    day = t;
    year = 400 * i400 + 100 * i100 + 4 * i4 + i1 - 1010;
}

}  // namespace qor
