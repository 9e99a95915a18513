// Calendar axes: the dates of a calendar data array, date conversions, the
// tick step and limits of a calendar axis and its conversion between serial
// days and period units, and the position of a month on an axis.
#include "rt/std_common.h"

#include <cmath>
#include <cstdlib>

#include "state.h"

namespace qor {
using namespace plot;

namespace {

// Days before each month, by leap flag and month number. Column 0 is padding so that a month
// indexes directly, and column 13 is the length of the year: row 0 column 3 is 59, so 1 March is
// day 60 of a common year.
constexpr int32 kMonthStart[2][14] = {{0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365},
                                      {0, 0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366}};

void leap_for(int32 y) {
    if (y != state().leap_year) LEAP(y);
}

// Length in days of the fixed-length periods (weeks, four-week periods,
// quarters) by periods per year; 0 for the others.
int32 fixed_length(int32 per_year) {
    return per_year == 52 ? 7 : per_year == 13 ? 28 : per_year == 4 ? 91 : 0;
}

// The Monday nearest 1 January of year y.
int32 base_day(int32 y) {
    const int32 j0 = IUBGC(y, 1);
    // Remainders 0 to 3 step back to the Monday before, 4 to 6 forward to the next: a remainder of
    // 5 becomes -2, so the result is j0 + 2.
    int32 w = j0 % 7;
    if (w > 3) w -= 7;
    return j0 - w;
}

// Calendar tick steps by column (axis type - 2), each between sentinels.
const real4* calendar_steps() {
    static real4 t[60] = {};
    static bool ready = false;
    if (!ready) {
        const std::initializer_list<real4> cols[6] = {{1, 7, 14, 28, 56, 128},
                                                      {1, 2, 4, 8, 16, 26, 52, 104},
                                                      {1, 2, 13, 26, 52},
                                                      {1, 2, 3, 4, 6, 12, 24, 36},
                                                      {1, 2, 4, 8, 12, 16, 24},
                                                      {1, 2, 5, 10, 20, 50, 100}};
        for (int c = 0; c < 6; ++c) {
            int r = 0;
            t[c * 10 + r++] = -1.0e31f;
            for (real4 v : cols[c]) t[c * 10 + r++] = v;
            t[c * 10 + r++] = 1.0e31f;
            while (r < 10) t[c * 10 + r++] = 1.0e31f;
        }
        ready = true;
    }
    return t;
}

}  // namespace

void LEAP(const int32& IY) {
    state().leap_year = IY;
    state().leap_flag = (IY % 4 == 0 && (IY % 100 != 0 || IY % 400 == 0)) ? 1 : 0;
}

bool plot_leap_flag() { return state().leap_flag != 0; }

// IM is normalised in place to 1 to 12, so a caller that reuses it must set it again. Year 2023,
// month 14, day 1 becomes month 2 of 2024 and gives day 32. The day is added as it stands, without
// a range check.
void YMDYD(int32& IYOUT, int32& IDOYOUT, const int32& IY, int32& IM, const int32& ID) {
    int32 y = IY;
    const int32 d = ID;
    while (IM < 1) {
        --y;
        IM += 12;
    }
    while (IM > 12) {
        ++y;
        IM -= 12;
    }
    leap_for(y);
    int32 doy = d;
    if (IM != 1 && IM != 2) doy += state().leap_flag;
    doy += kMonthStart[0][IM];
    IYOUT = y;
    IDOYOUT = doy;
}

void YDYMD(const int32& IY, int32& IDOY, int32& IYOUT, int32& IMOUT, int32& IDOUT) {
    int32 y = IY;
    leap_for(y);
    while (IDOY <= 0) {
        --y;
        leap_for(y);
        IDOY += 365 + state().leap_flag;
    }
    while (IDOY > 365 + state().leap_flag) {
        IDOY -= 365 + state().leap_flag;
        ++y;
        leap_for(y);
    }
    const int32 lf = state().leap_flag;
    // Dividing by 29.5 gives the right month or the one after it, and the table settles which: day
    // 31 gives month 2, but 31 days come before month 2, so m drops to 1.
    int32 m = trunc(real4(real4(IDOY) / 29.5f)) + 1;
    if (m > 12) m = 12;
    if (kMonthStart[lf][m] >= IDOY) --m;
    IYOUT = y;
    IMOUT = m;
    IDOUT = IDOY - kMonthStart[lf][m];
}

real4 CALPNT(const real4* array, const int32& I) {
    State& s = state();
    if (I == 1) {
        s.calp_p = trunc(el(array, 3));
        s.calp_y = trunc(el(array, 4));
        s.calp_s = trunc(el(array, 5));
        s.calp_base = base_day(s.calp_y);
    }
    const int32 p = s.calp_p, y = s.calp_y, st = s.calp_s;
    if (p == 12) {
        int32 yo = 0, doy = 0, m = st + I;
        YMDYD(yo, doy, y, m, 1);
        return real4(IUBGC(yo, doy));
    }
    if (p == 365) return real4(IUBGC(y, st) + I);
    if (const int32 len = fixed_length(p)) return real4((I + st - 1) * len + s.calp_base);
    return real4(IUBGC(y + I, 1));
}

// Widens VMIN and VMAX without setting them, so the caller must start them off. Twelve months from
// January 2023 cover 1 January 2023 to 1 January 2024.
void CMNMX(const real4* array, real4& VMIN, real4& VMAX) {
    const int32 n = trunc(el(array, 2)), p = trunc(el(array, 3)), y = trunc(el(array, 4)),
                st = trunc(el(array, 5));
    int32 first = 0, last = 0;
    if (p == 12) {
        int32 yo = 0, doy = 0, m = st;
        YMDYD(yo, doy, y, m, 1);
        first = IUBGC(yo, doy);
        m = st + n;
        YMDYD(yo, doy, y, m, 1);
        last = IUBGC(yo, doy);
    } else if (p == 365) {
        first = IUBGC(y, st);
        last = IUBGC(y, st + n);
    } else if (const int32 len = fixed_length(p)) {
        first = (st - 1) * len + base_day(y);
        last = first + n * len;
    } else {
        first = IUBGC(y, 1);
        last = IUBGC(y + n, 1);
    }
    VMAX = std::max(VMAX, real4(last));
    VMIN = std::min(VMIN, real4(first));
}

// Nonzero direction turns serial days into period units counted from 0; zero turns them back with
// the year, base day and length that the forward call left in the state, so the two calls must be
// paired for one axis. Types 234 and -234 only switch month_mode.
void CALCON(real4& A, real4& B, const int32& type, const int32& direction) {
    State& s = state();
    if (type == 234) {
        s.month_mode = 1;
        return;
    }
    if (type == -234) {
        s.month_mode = 0;
        return;
    }
    const int32 len = type == 4 ? 7 : type == 5 ? 28 : type == 7 ? 91 : 0;
    if (direction != 0) {
        real4 mn = A, mx = B;
        const int32 a = trunc(A), b = trunc(B);
        if (type == 3) {
            int32 y1 = 0, d1 = 0;
            OUBGC(y1, d1, a);
            s.cal_y1 = y1;
            mn = real4(d1);
            mx = (B - A) + real4(d1);
        } else if (len != 0) {
            int32 y1 = 0, d1 = 0, y2 = 0, d2 = 0;
            OUBGC(y1, d1, a);
            s.cal_y1 = y1;
            const int32 j0 = a - d1 + 1;
            int32 w = j0 % 7;
            if (w > 3) w -= 7;
            s.cal_base = j0 - w;
            s.cal_len = len;
            mn = ROUNDD(real4(a - s.cal_base), real4(len)) / real4(len) + 1.0f;
            OUBGC(y2, d2, b);
            s.cal_y2 = y2;
            mx = ROUNDU(real4(b - s.cal_base), real4(len)) / real4(len) + 1.0f;
        } else if (type == 6) {
            int32 y1 = 0, d1 = 0, yy1 = 0, m1 = 0, dd1 = 0, y2 = 0, d2 = 0, yy2 = 0, m2 = 0, dd2 = 0;
            OUBGC(y1, d1, a);
            YDYMD(y1, d1, yy1, m1, dd1);
            OUBGC(y2, d2, b);
            YDYMD(y2, d2, yy2, m2, dd2);
            s.cal_y1 = yy1;
            s.cal_y2 = yy2;
            mn = real4(m1);
            // Months run on from the minimum's January, and a month entered past its first day
            // counts whole: 15 November 2023 to 10 February 2024 gives 11 and 12 + 2 + 1 = 15.
            mx = real4((yy2 - yy1) * 12 + m2 + (dd2 > 1 ? 1 : 0));
        } else if (type == 8) {
            int32 y1 = 0, d1 = 0, y2 = 0, d2 = 0;
            OUBGC(y1, d1, a);
            OUBGC(y2, d2, b);
            s.cal_y1 = y1;
            s.cal_y2 = y2;
            mn = real4(y1);
            mx = real4(y2 + (d2 > 1 ? 1 : 0));
        }
        // Counting from 0 lets multiples of a step fall on natural starts: 3 months lands on 0, 3,
        // 6 and 9, which are January, April, July and October.
        A = mn - 1.0f;
        B = mx - 1.0f;
        return;
    }
    A += 1.0f;
    B += 1.0f;
    const int32 a = trunc(A), b = trunc(B);
    if (type == 3) {
        A = real4(IUBGC(s.cal_y1, a));
        B = real4(IUBGC(s.cal_y1, b));
    } else if (len != 0) {
        A = real4((a - 1) * s.cal_len + s.cal_base);
        B = real4((b - 1) * s.cal_len + s.cal_base);
    } else if (type == 6) {
        // Both ends are the first day of their month, counted from January
        // of the minimum's year (a count above 12 runs into later years).
        int32 yo = 0, doy = 0, m = a;
        YMDYD(yo, doy, s.cal_y1, m, 1);
        A = real4(IUBGC(yo, doy));
        m = b;
        YMDYD(yo, doy, s.cal_y1, m, 1);
        B = real4(IUBGC(yo, doy));
    } else if (type == 8) {
        A = real4(IUBGC(a, 1));
        B = real4(IUBGC(b, 1));
    }
}

void COPTIM(const int32& IB) {
    const bool neat = P(IB, 0) != 0;
    int32 c = PI(IB, 5);
    if (c != 0 && c < 2) c = 2;
    int32 type = std::abs(PI(IB, 3));
    if (type == 1) type = PI(IB, 15);
    if (type < 3 || type > 8) {
        LOPTIM(IB);
        return;
    }
    const int32 S = trunc(std::fabs(P(IB, 14) - P(IB, 13)));
    real4 a = P(IB, 11), b = P(IB, 12);
    CALCON(a, b, type, 1);
    const real4 r = b - a, a0 = a, b0 = b;
    int32 n = c;
    if (c == 0) {
        const int32 d = PI(IB, 4);
        // Wanted tick spacing by density: 150 for 1, 123 for 2, down to 42 for 5. A length of 900
        // at density 1 makes 6 intervals.
        const int32 l = std::max(150 - 27 * ((d - 1) % 5), 1);
        n = std::max(S / l, 1);
    }
    real4 step = r / real4(n);
    if (neat) {
        int32 p = 1;
        const int32 column = type - 2;
        // Without a requested count the first table step is taken. Otherwise too few intervals are
        // made up by extending b (a = 0, step 3, count 5 gives b = 15), while too many raise the
        // step by a tenth and start again from the original limits.
        for (int guard = 0; guard < 1000; ++guard) {
            step = FINDGE(step, calendar_steps(), p, column);
            a = ROUNDD(a, step);
            b = ROUNDU(b, step);
            const int32 n2 = trunc(real4((b - a) / step + 0.0001f));
            if (c == 0 || c == n2) {
                n = n2;
                break;
            }
            if (c > n2) {
                n = c;
                b = a + real4(n) * step;
                break;
            }
            step *= 1.1f;
            a = a0;
            b = b0;
        }
    }
    setP(IB, 5, real4(n));
    setP(IB, 16, 0);
    // The limits in period units are stored first, because CALCON overwrites a and b with serial
    // days.
    setP(IB, 26, a);
    setP(IB, 27, b);
    CALCON(a, b, type, 0);
    setP(IB, 11, a);
    setP(IB, 12, b);
}

// R counts months from January of IY, starting at 0, and its fraction is dropped: 12 is January of
// the next year.
void MONPOS(const int32& IB, const int32& IY, const real4& R, real4& OUT) {
    int32 m = trunc(R) + 1, year = 0, day = 0;
    YMDYD(year, day, IY, m, 1);
    GLINE(IB, real4(IUBGC(year, day)), OUT);
}

}  // namespace qor
