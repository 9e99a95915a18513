// The reconciliation's graphs, drawn through the plot package: the page
// start (WAKEUP, FRAMIT), the monthly comparison (PLTXZ), the scatter of
// calculated against metered months (PLTXY) and the meter fit (PLTFIT).
#include "rt/std_common.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "qor/blocks/all.h"
#include "qor/plot.h"
#include "qor/reconcile.h"
#include "qor/services.h"
#include "reconcile_internal.h"

namespace qor {

namespace recon {
// Nothing to clear: the plotting routines here work from locals and a constant layout table and
// keep no value from one call to the next.
void reset_plots() {}
}  // namespace recon

namespace {

// Layout table of the graphs (X, Y per row).
constexpr int32 GRAPHL[12][2] = {{150, 200}, {990, 700}, {100, 730}, {250, 30},  {50, 650},  {50, 100},
                                 {1000, 10}, {1, 610},   {750, 570}, {750, 530}, {750, 490}, {750, 450}};
// Rows are counted from 1. Rows 1 and 2 are the lower left and upper right corners of the plot
// window, so gx(1) is 150 and gy(2) is 700.
int32 gx(int row) { return GRAPHL[row - 1][0]; }
int32 gy(int row) { return GRAPHL[row - 1][1]; }

// Character size from the host; sizes of 0 or less are taken as the plot
// screen's own cell.
int32 cw() { return ASCIIT.ASCIIT(3) > 0 ? ASCIIT.ASCIIT(3) : 14; }
int32 ch() { return ASCIIT.ASCIIT(4) > 0 ? ASCIIT.ASCIIT(4) : 22; }

int len(std::string_view s) { return rt::len_trim(s); }

// The date comes by value because JGDATE takes its arguments by non-const reference; the callers'
// own year and month stay out of its reach.
int32 serial(int32 y, int32 m, int32 d) {
    int32 jd = 0;
    JGDATE(1, jd, y, m, d);
    return jd - 2415386;
}

struct Legend {
    std::string text[2];
    int length[2] = {0, 0};
};

// Takes entries base+1 and base+2 of list 937: the symbol's text first, then the line's. `length`
// is measured before the cut to 16 characters, so it can exceed what `text` holds.
Legend legend_texts(int base) {
    Legend L;
    for (int k = 0; k < 2; ++k) {
        const std::string item = recon::list_item(937, base + k + 1);
        L.length[k] = len(item);
        L.text[k] = item.substr(0, 16);
    }
    return L;
}

// The legend box: `grow` 11 (comparison), 9 (scatter and fit page 2).
void draw_legend(const Legend& L, int grow, bool trimmed_lengths) {
    // With the present table gx(8) is 1 and gx(9) is 750, so `stacked` is false and the two
    // entries stand side by side in a centred box.
    int32 IX = gx(6);
    if (IX <= 1) return;
    const bool stacked = gx(8) == gx(9) && gx(8) == gx(10) && gx(8) == gx(11) && gx(8) == gx(12);
    int L1 = trimmed_lengths ? len(L.text[0]) : L.length[0];
    int L2 = trimmed_lengths ? len(L.text[1]) : L.length[1];
    const int32 CW = cw(), CH = ch();
    int32 IY, W;
    if (stacked) {
        IY = gy(6) - (3 * CH + CH / 2);
        W = std::max(L1, L2);
    } else {
        IY = gy(6) - CH - CW;
        W = L1 + L2;
    }
    // Tested on the letters alone, before the margins are added: two texts of fewer than 5 letters
    // together get no legend at all.
    if (W < 5) return;
    W += stacked ? 6 : grow;
    W *= CW;
    // Texts of 8 and 10 letters with grow 11 and 14-unit cells make W = 29 * 14 = 406, so IX = 310
    // and IX2 = 716. Each entry takes 4 cells besides its text, which leaves 3 spare cells; grow 9
    // leaves 1.
    if (!stacked) IX = (1024 - W) / 2 + 1;
    const int32 IX2 = IX + W;
    if (IX2 > 1023 || IX2 < 1) return;
    const int32 IY2 = gy(6);
    FRAMIT(IX, IY, IX2, IY2);
    const int Lk[2] = {L1, L2};
    if (!stacked) {
        const int32 y = gy(6) - CH;
        const int32 yp = y - 3 + CH / 3;
        int32 x = IX;
        for (int k = 0; k < 2; ++k) {
            x += 2 * CW;
            MOVABS(x, yp);
            // Entry 0 shows symbol 5 and entry 1 a piece of line, matching the SYMBL(5) and
            // LINE(1) settings of the plots. Change them together, or the legend no longer
            // describes the curves.
            if (k == 0) {
                TEKSYM(5);
            } else {
                LINE(1);
                DRWABS(x + CW + CW / 2, yp);
            }
            x += 2 * CW;
            // The cut to 16 guards the drawn text only; x still advances by the full Lk, the same
            // length the box width was computed from.
            if (Lk[k] > 1) LBLER(x, y, std::string_view(L.text[k]).substr(0, std::size_t(std::min(Lk[k], 16))), 0);
            x += CW * Lk[k];
        }
    } else {
        const int32 xs = IX + 2 * CW, xt = xs + 2 * CW;
        int32 y = gy(6) - CH / 2;
        for (int k = 0; k < 2; ++k) {
            y -= CH;
            const int32 yp = y - 3 + CH / 2;
            MOVABS(xs, yp);
            if (k == 0) {
                TEKSYM(5);
            } else {
                LINE(1);
                DRWABS(xt - 5, yp);
            }
            if (Lk[k] > 1) LBLER(xt, y, std::string_view(L.text[k]).substr(0, std::size_t(std::min(Lk[k], 16))), 0);
        }
    }
}

void headings(std::string_view TITLE, std::string_view THEFILE) {
    // Centred by the trimmed length, so blank padding does not shift it: 40 letters of 14 units
    // start at (1023 - 560) / 2 = 231. A title wider than the page starts at 1.
    const int Lt = len(TITLE);
    if (Lt >= 2) LBLER(std::max(1, (1023 - Lt * cw()) / 2), gy(3), TITLE.substr(0, std::size_t(Lt)), 0);
    const int Lf = len(THEFILE);
    if (Lf >= 2) LBLER(30, 740, THEFILE.substr(0, std::size_t(Lf)), 0);
}

void vertical_title(std::string_view label) {
    const int L = len(label);
    // The text runs upwards, so its length is centred on the window's height: 20 letters of 14
    // units start at 200 + (500 - 280) / 2 = 310.
    if (L >= 2) LBLER(gx(5), gy(1) + (gy(2) - gy(1) - L * cw()) / 2, label.substr(0, std::size_t(L)), 1);
}

}  // namespace

void FRAMIT(const int32& IX1, const int32& IY1, const int32& IX2, const int32& IY2) {
    MOVABS(IX1, IY1);
    DRWABS(IX1, IY2);
    DRWABS(IX2, IY2);
    DRWABS(IX2, IY1);
    DRWABS(IX1, IY1);
}

void WAKEUP() {
    INITT(120);
    rt::FText<10> date, time;
    WHEN(date, time);
    FRAMIT(1, 1, 1022, 779);
    // Right-aligned with a fixed 14 units per character, independent of cw(): a date of 10
    // characters starts at 870.
    const int L = date.used();
    LBLER(std::max(1, int(1010 - 14 * L)), 740, date.view().substr(0, std::size_t(L)), 0);
}

// X needs room for 64 values. November 1985 to February 1986 gives 12 + 2 - 11 + 1 = 4 months; an
// end before the start gives 0, and months past the 63rd are dropped.
int32 comparison_days(int32 SY, int32 SM, int32 EY, int32 EM, real4* X) {
    // The plot arrays hold the count and 63 values.
    const int N = std::clamp(12 * (EY - SY) + EM - SM + 1, 0, 63);
    X[0] = real4(N);
    int32 y = SY, m = SM;
    for (int i = 1; i <= N; ++i) {
        X[i] = real4(serial(y, m, 15));
        if (++m > 12) {
            m = 1;
            ++y;
        }
    }
    return N;
}

void PLTXZ(const int32& SY, const int32& SM, const int32& EY, const int32& EM, const real4* Y1, const real4* Y2,
           std::string_view TITLE, std::string_view YABL, std::string_view THEFILE, int32& STATUS) {
    const Legend L = legend_texts(5);
    STATUS = 0;
    real4 X[64] = {}, Y[64] = {};
    const int N = comparison_days(SY, SM, EY, EM, X);
    Y[0] = real4(N);
    // Starting at 0.1 keeps the axis from collapsing when all values are zero. Both series enter
    // the maximum because the second is drawn on the axes set up for the first.
    real4 YMAX = 0.1f;
    for (int i = 1; i <= N; ++i) {
        YMAX = std::max({YMAX, Y1[i - 1], Y2[i - 1]});
        Y[i] = Y1[i - 1];
    }
    WAKEUP();
    headings(TITLE, THEFILE);
    vertical_title(YABL);
    BINITT();
    SLIMX(gx(1), gx(2));
    SLIMY(gy(1), gy(2));
    // The axis covers whole calendar years, from the start of SY to the end of EY, whichever
    // months are compared.
    const real4 XMIN = real4(serial(SY, 1, 1) + 1), XMAX = real4(serial(EY, 12, 31));
    XTYPE(3);
    real4 a = 0, b = 0;
    if (EY - SY < 2) {
        CALCON(a, b, 234, 0);
        XLAB(6);
        XWDTH(3);
        XDEN(1);
    } else {
        XLAB(8);
    }
    DLIMY(0.0f, YMAX);
    DLIMX(XMIN, XMAX);
    LINE(0);
    SYMBL(5);
    CHECK(X, Y);
    DSPLAY(X, Y);
    // Only the values are replaced; Y[0] still holds the count that the plot calls read.
    for (int i = 1; i <= N; ++i) Y[i] = Y2[i - 1];
    SYMBL(0);
    LINE(1);
    CPLOT(X, Y);
    draw_legend(L, 11, false);
    a = b = 0;
    CALCON(a, b, -234, 0);
}

void PLTXY(const int32& SY, const int32& SM, const int32& EY, const int32& EM, const real4* Y1, const real4* Y2,
           std::string_view TITLE, std::string_view YABL, std::string_view THEFILE, int32& STATUS) {
    const Legend L = legend_texts(7);
    STATUS = 0;
    const int N = std::clamp(12 * (EY - SY) + EM - SM + 1, 0, 63);
    real4 X[64] = {}, Y[64] = {};
    X[0] = Y[0] = real4(N);
    real4 YMAX = 0.1f;
    for (int i = 1; i <= N; ++i) {
        YMAX = std::max({YMAX, Y1[i - 1], Y2[i - 1]});
        X[i] = Y1[i - 1];
        Y[i] = Y2[i - 1];
    }
    WAKEUP();
    headings(TITLE, THEFILE);
    const std::string yabl(YABL.substr(0, std::size_t(len(YABL))));
    auto axis_label = [&](int item) {
        std::string t = recon::list_item(937, item);
        // The unit label is appended to the list text. If both are empty a single blank remains,
        // which the size tests below leave undrawn.
        return t + " " + yabl;
    };
    const std::string vl = axis_label(7);
    if (int(vl.size()) > 1) LBLER(gx(5), gy(1) + (gy(2) - gy(1) - int(vl.size()) * cw()) / 2, vl, 1);
    const std::string hl = axis_label(6);
    if (int(hl.size()) > 1) LBLER(std::max(1, (1023 - int(hl.size()) * cw()) / 2), gy(1) - 65, hl, 0);
    BINITT();
    SLIMX(gx(1), gx(2) - 17);
    SLIMY(gy(1), gy(2));
    DLIMY(0.0f, YMAX);
    // Read back after DLIMY has set the Y axis, then used as the X limit too. Equal ranges make
    // the line of equal values run from corner to corner.
    const real4 YM = COMGET(IBASEY(12));
    DLIMX(0.0f, YM);
    LINE(0);
    SYMBL(5);
    CHECK(X, Y);
    DSPLAY(X, Y);
    // Counted form: 2 points, (0, 0) and (YM, YM). Points on this line are months where both
    // series agree.
    real4 XX[3] = {2, 0, YM}, YY[3] = {2, 0, YM};
    SYMBL(0);
    LINE(1);
    CPLOT(XX, YY);
    draw_legend(L, 9, true);
}

// Clips y = A + B * x to 0..YMAX and to temperatures just inside -30..30. Element 0 is the end
// towards y = 0, not necessarily the left one: A 20, B -1, YMAX 40 gives (20, 0) and (-20, 40).
void fit_line_ends(real4 A, real4 B, real4 YMAX, real4* XX, real4* YY) {
    real4 x0, y0 = 0, x1, y1 = YMAX;
    if (B == 0.0f) {
        // A level line: the fitted value A across the temperature range.
        XX[0] = -29.9f;
        XX[1] = 29.9f;
        YY[0] = YY[1] = A;
        return;
    }
    if (B > 0) {
        // With A 20, B 0.5 and YMAX 40 the zero crossing is at -40, so the end moves to x = -29.9,
        // y = 5.05; the upper end moves from 40 to x = 29.9, y = 34.95.
        x0 = -A / B;
        if (x0 < -30) {
            x0 = -29.9f;
            y0 = A + B * x0;
        }
        x1 = (YMAX - A) / B;
        if (x1 > 30) {
            x1 = 29.9f;
            y1 = A + B * x1;
        }
    } else {
        x1 = (YMAX - A) / B;
        if (x1 < -30) {
            x1 = -29.9f;
            y1 = A + B * x1;
        }
        x0 = -A / B;
        if (x0 > 30) {
            x0 = 29.9f;
            y0 = A + B * x0;
        }
    }
    XX[0] = x0;
    XX[1] = x1;
    YY[0] = y0;
    YY[1] = y1;
}

void PLTFIT(const int32& S, const int32& N, const int32& FIRST, const int32* THEDTE, const real4* X,
            const real4* OBSM, const real4* RES) {
    auto& W = MCP001;
    const Legend L = legend_texts(9);
    const int32 CH0 = ch(), CW0 = cw();
    const int n = std::clamp(int(N), 1, 64);
    real4 YMAX = 0.1f;
    for (int i = 0; i < n; ++i) YMAX = std::max(YMAX, OBSM[i]);
    // RES[13] is the intercept and RES[12] the slope of the fitted line; both pages draw from
    // these two.
    const real4 A = RES[13], B = RES[12];
    real4 XX[64] = {}, YY[64] = {};
    fit_line_ends(A, B, YMAX, XX, YY);

    // Page 1: the fit.
    WAKEUP();
    BINITT();
    // The window starts at 253 instead of gy(1) to leave room for the lines of results written
    // below it.
    SLIMY(253, gy(2));
    // Here the point count is given through NPTS and the arrays are plain 0-based ones, unlike the
    // counted arrays of PLTXZ and PLTXY. It has to be set again whenever the number of points
    // changes, as for the 2-point line below.
    NPTS(n);
    LINE(0);
    YZERO(0);
    SYMBL(5);
    SIZES(0.7f);
    XLEN(10);
    DLIMX(-30.0f, 30.0f);
    DLIMY(0.0f, YMAX);
    CHECK(X, OBSM);
    DSPLAY(X, OBSM);
    const std::string title = recon::layout(5067, {int(S), MCP002.RAWNAM(S).view()});
    auto draw_title = [&]() {
        const int Lt = len(title);
        if (Lt > 1) LBLER(std::max(1, (1023 - Lt * cw()) / 2), gy(3) - 20, std::string_view(title).substr(0, 70), 0);
    };
    const std::string heading = recon::list_item(937, 13);
    auto draw_heading = [&]() {
        const int Lh = len(heading);
        if (Lh > 1) LBLER(std::max(1, (1023 - Lh * cw()) / 2), 740, heading, 0);
    };
    draw_title();
    draw_heading();
    const std::string fuel = recon::list_item(96, W.RAWINT(S, 3));
    const std::string unit = recon::list_item(286, W.RAWINT(S, 4));
    const std::string item12 = recon::list_item(937, 12);
    const int L2 = int(unit.size());
    const std::string vlabel = fuel + " " + unit + "/" + item12;
    const int Lv = int(fuel.size()) + 1 + L2 + int(item12.size());
    if (Lv > 1) LBLER(30, 253 + (470 - Lv * cw()) / 2, std::string_view(vlabel).substr(0, 70), 1);
    NPTS(2);
    SYMBL(0);
    LINE(1);
    CPLOT(XX, YY);
    // The sign goes into the text separately from the magnitude, so a slope of -1.25 is passed as
    // "-" and 1.25.
    const std::string sign = B < 0 ? "-" : "+";
    // Each further line is placed relative to y: with 22-unit characters the results stand at 187,
    // 158 and 129, and the dates at 85.
    int32 y = 253 - 3 * CH0;
    LBLER(178, y, std::string_view(recon::layout(5068, {unit, A, sign, real4(std::fabs(B))})).substr(0, 70), 0);
    y = y - CH0 - CH0 / 3;
    // Blanks as long as the unit take its place in this line, and the start shifts left by the
    // cells the unit falls short of 7: a 3-letter unit starts at 178 - 56 = 122, never left of 20.
    LBLER(std::max(20, 178 - (7 - L2) * CW0), y,
          std::string_view(rt::fwrite("(1X,A,' +/-  ',F6.2,2X,F8.4)", {std::string(std::size_t(L2), ' '), RES[14],
                                                                        RES[15]}))
              .substr(0, 70),
          0);
    y = y - CH0 - CH0 / 3;
    LBLER(178, y, std::string_view(recon::layout(5069, {RES[10], RES[11], unit})).substr(0, 70), 0);
    int32 y1, m1, d1, y2, m2, d2;
    // Copies, since JGDATE takes the day by non-const reference while FIRST and THEDTE are const.
    // The years found here also choose the date axis of page 2.
    int32 f = FIRST, l = THEDTE[n - 1];
    JGDATE(2, f, y1, m1, d1);
    JGDATE(2, l, y2, m2, d2);
    LBLER(37 * CW0, y - 2 * CH0,
          std::string_view(recon::layout(5070, {n, int(d1), int(m1), int(y1 % 100), int(d2), int(m2), int(y2 % 100)}))
              .substr(0, 70),
          0);

    // Page 2: the time series.
    WAKEUP();
    for (int i = 0; i < n; ++i) {
        // XX and YY held the line's end points on page 1 and are overwritten here, so page 1 must
        // be finished first. They now hold each reading's serial day and the fitted value at its
        // temperature.
        YY[i] = A + B * X[i];
        XX[i] = real4(THEDTE[i] - 2415386);
    }
    draw_heading();
    draw_title();
    vertical_title(vlabel.substr(0, 70));
    BINITT();
    NPTS(n);
    SLIMX(gx(1), gx(2));
    SLIMY(gy(1), gy(2));
    const real4 XMIN = real4(FIRST - 2415386 + 1), XMAX = real4(THEDTE[n - 1] - 2415386);
    XTYPE(3);
    real4 a = 0, b = 0;
    if (y2 - y1 < 2) {
        CALCON(a, b, 234, 0);
        XLAB(6);
        XWDTH(3);
        XDEN(1);
    } else {
        XLAB(8);
    }
    DLIMY(0.0f, YMAX);
    DLIMX(XMIN, XMAX);
    LINE(0);
    SYMBL(5);
    // Metered values and fitted values share the same days in XX, so the vertical gap between a
    // symbol and the line is that reading's deviation from the fit.
    CHECK(XX, OBSM);
    DSPLAY(XX, OBSM);
    SYMBL(0);
    LINE(1);
    CPLOT(XX, YY);
    draw_legend(L, 9, false);
    a = b = 0;
    CALCON(a, b, -234, 0);
}

}  // namespace qor
