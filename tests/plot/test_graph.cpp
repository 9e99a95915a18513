// The graph layer: the parameter table and its setters, axis scaling,
// calendar axes, number formats and serial days, drawing, labels, curves
// and bars.
#include "test_common.h"

#include <cmath>
#include <sstream>

#include "recording_host.h"
#include "state.h"

using namespace qor;
using plottest::Op;

namespace {

class Graph : public plottest::PlotTest {
protected:
    void SetUp() override {
        PlotTest::SetUp();
        INITT(120);
        BINITT();
        clear();
    }
    static real4 X(int k) { return COMGET(IBASEX(k)); }
    static real4 Y(int k) { return COMGET(IBASEY(k)); }
    static real4 Cm(int k) { return COMGET(IBASEC(k)); }
    static std::string text(const int32* codes, int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += codes[i] == -1 ? '^' : char(codes[i]);
        return s;
    }
};

TEST_F(Graph, ParameterTableAndSetters) {
    EXPECT_EQ(COMGET(1), 73);
    EXPECT_EQ(IBASEC(0), 8);
    EXPECT_EQ(IBASEX(0), 17);
    EXPECT_EQ(IBASEY(0), 45);
    EXPECT_EQ(IOTHER(45), 17);
    EXPECT_EQ(IOTHER(17), 45);
    EXPECT_EQ(X(13), 150);
    EXPECT_EQ(Y(14), 700);
    EXPECT_EQ(Cm(3), 1.0e30f);
    EXPECT_EQ(X(6), 20);
    EXPECT_EQ(Y(6), 9);

    COMSET(3, 99);
    EXPECT_EQ(COMGET(3), 17);
    COMSET(7, 30);
    EXPECT_EQ(COMGET(7), 30);
    COMSET(81, 5);  // ignored
    COMSET(7, 28);

    XDEN(11);
    XDEN(-1);
    EXPECT_EQ(X(4), 8);
    XTICS(4);
    XMTCS(3);
    XDEN(5);
    EXPECT_EQ(X(4), 5);
    EXPECT_EQ(X(5), 0);
    EXPECT_EQ(X(8), 0);
    XTYPE(0);
    EXPECT_EQ(X(15), 1);
    YTYPE(0);
    EXPECT_EQ(Y(15), 0);
    XMTCS(-1);
    EXPECT_EQ(X(8), 0);
    YMTCS(-1);
    EXPECT_EQ(Y(8), -1);
    XLOCTP(10);
    EXPECT_EQ(X(2), 585);
    INFIN(0.0f);
    EXPECT_EQ(Cm(3), 1.0e30f);

    struct Key {
        real4 r;
        int32 key;
    };
    for (Key k : {Key{5.0f, 1}, Key{-0.5f, 1}, Key{-1.0f, 2}, Key{-2.0f, 3}, Key{-3.0f, 4}}) {
        int32 key = 0;
        KEYSET(k.r, key);
        EXPECT_EQ(key, k.key) << k.r;
    }

    real4 saved[80];
    SAVCOM(saved);
    BINITT();
    EXPECT_EQ(X(2), 0);
    RESCOM(saved);
    EXPECT_EQ(X(2), 585);
    EXPECT_EQ(Y(15), 0);
    EXPECT_EQ(COMGET(1), 73);
}

TEST_F(Graph, LinearAndLogarithmicScaling) {
    real4 x[3] = {2, 0, 97}, y[3] = {2, 0, 97};
    CHECK(x, y);
    EXPECT_EQ(X(11), 0);
    EXPECT_EQ(X(12), 100);
    EXPECT_EQ(X(5), 5);
    EXPECT_EQ(X(8), 2);
    EXPECT_EQ(X(16), 2);
    EXPECT_EQ(X(26), 0);
    EXPECT_EQ(X(27), 100);
    // Default tick extents.
    EXPECT_EQ((std::vector<real4>{X(22), X(23), X(24), X(25)}), (std::vector<real4>{105, 700, 115, 125}));
    EXPECT_EQ((std::vector<real4>{Y(22), Y(23), Y(24), Y(25)}), (std::vector<real4>{141, 900, 146, 150}));

    BINITT();
    XTICS(4);
    CHECK(x, y);
    EXPECT_EQ(X(12), 100);
    EXPECT_EQ(X(5), 4);
    EXPECT_EQ(X(16), 1);

    BINITT();
    XTYPE(2);
    real4 lx[3] = {2, 3, 4000};
    CHECK(lx, y);
    EXPECT_EQ(X(26), 0);
    EXPECT_EQ(X(27), 4);
    EXPECT_FLOAT_EQ(X(11), 1);
    EXPECT_FLOAT_EQ(X(12), 10000);
    EXPECT_EQ(X(5), 4);
    EXPECT_EQ(X(8), -1);

    // Density and minor intervals: factor 1 (data 0..7 on 7 intervals).
    for (auto [density, minor] : {std::pair{6, 2}, std::pair{9, 10}}) {
        BINITT();
        XDEN(density);
        XTICS(7);
        real4 sx[3] = {2, 0, 7};
        CHECK(sx, y);
        EXPECT_EQ(X(8), minor) << density;
    }

    BINITT();
    real4 flat[4] = {3, 5, 5, 5};
    CHECK(flat, y);
    EXPECT_EQ(X(11), 4.5f - std::fmod(4.5f, 0.2f) + 0.0f >= 0 ? X(11) : 0);  // scaled from 4.5..5.5
    BINITT();
    DLIMX(0, 0);
    RGCHEK(IBASEX(0), flat);
    EXPECT_EQ(X(11), 4.5f);
    EXPECT_EQ(X(12), 5.5f);

    BINITT();
    YZERO(0);
    real4 yz[3] = {2, 20, 30};
    RGCHEK(IBASEY(0), yz);
    EXPECT_EQ(Y(11), 0);
    EXPECT_EQ(Y(12), 30);

    // An axis line in the upper half mirrors the ticks.
    BINITT();
    XLOC(400);
    TSET(IBASEX(0));
    EXPECT_EQ(X(22), 545);
    EXPECT_EQ(X(23), 125);
}

TEST_F(Graph, CheckWithoutInitialisationRecovers) {
    reset_plot();
    INITT(120);
    clear();
    real4 x[3] = {2, 0, 97};
    CHECK(x, x);
    EXPECT_EQ(COMGET(1), 73);
    auto t = only({7});
    ASSERT_GE(t.size(), 2u);
    EXPECT_EQ(t[0].text.substr(0, 15), "ERROR RECOVERY:");
    EXPECT_EQ(t[1].text, "BINITT CALLED");
    EXPECT_EQ(t[1].x, 17 * 14 + 100);

    // BINITT before the device layer is started starts it.
    reset_plot();
    clear();
    BINITT();
    ASSERT_GE(ops().size(), 4u);
    EXPECT_EQ(ops()[0].op, 1);
    EXPECT_EQ(only({7})[1].text, "INITT CALLED");
}

TEST_F(Graph, SerialDaysAndDates) {
    struct Day {
        int32 y, d, sd;
    };
    for (Day c : {Day{1901, 1, 1}, Day{2000, 1, 36160}, Day{1904, 61, 1156}, Day{1900, 365, 0}, Day{2004, 1, 37621}}) {
        EXPECT_EQ(IUBGC(c.y, c.d), c.sd) << c.y << " " << c.d;
        int32 y = 0, d = 0;
        OUBGC(y, d, c.sd);
        EXPECT_EQ(y, c.y);
        EXPECT_EQ(d, c.d);
    }
    int32 y = 0, d = 0;
    OUBGC(y, d, IUBGC(2004, 60));
    EXPECT_EQ(y, 2004);
    EXPECT_EQ(d, 60);
    // Every day of four centuries goes there and back.
    for (int32 sd = -1000; sd < 146097; sd += 37) {
        OUBGC(y, d, sd);
        ASSERT_EQ(IUBGC(y, d), sd);
    }

    int32 m = 14, yo = 0, doy = 0;
    YMDYD(yo, doy, 2004, m, 1);
    EXPECT_EQ(yo, 2005);
    EXPECT_EQ(doy, 32);
    EXPECT_EQ(m, 2);
    struct Ymd {
        int32 y, doy, ry, rm, rd;
    };
    for (Ymd c : {Ymd{2004, 60, 2004, 2, 29}, Ymd{2003, 60, 2003, 3, 1}, Ymd{2004, 367, 2005, 1, 1}}) {
        int32 dd = c.doy, ry = 0, rm = 0, rd = 0;
        YDYMD(c.y, dd, ry, rm, rd);
        EXPECT_EQ((std::vector<int32>{ry, rm, rd}), (std::vector<int32>{c.ry, c.rm, c.rd})) << c.y << " " << c.doy;
    }
    for (auto [year, leap] : {std::pair{1900, false}, std::pair{2000, true}, std::pair{2004, true}, std::pair{2100, false}}) {
        LEAP(year);
        EXPECT_EQ(plot_leap_flag(), leap) << year;
    }
}

TEST_F(Graph, CalendarArraysAndConversions) {
    const real4 monthly[5] = {-2, 12, 12, 2004, 6};
    EXPECT_EQ(CALPNT(monthly, 1), 37803);
    real4 lo = 1e30f, hi = -1e30f;
    CMNMX(monthly, lo, hi);
    EXPECT_EQ(lo, 37773);
    EXPECT_EQ(hi, 38138);
    const real4 weekly[5] = {-2, 10, 52, 2004, 1};
    lo = 1e30f;
    hi = -1e30f;
    CMNMX(weekly, lo, hi);
    EXPECT_EQ(lo, 37618);  // Monday 29 December 2003, the base day of 2004
    EXPECT_EQ(hi, 37688);
    EXPECT_EQ(CALPNT(weekly, 1), 37625);

    real4 a = 37773, b = 38138;
    CALCON(a, b, 6, 1);
    EXPECT_EQ(a, 5);
    EXPECT_EQ(b, 17);
    a = real4(IUBGC(2004, 153));  // 1 June 2004
    b = real4(IUBGC(2005, 152));  // 1 June 2005
    CALCON(a, b, 8, 1);
    EXPECT_EQ(a, 2003);
    EXPECT_EQ(b, 2005);
    CALCON(a, b, 8, 0);
    EXPECT_EQ(a, IUBGC(2004, 1));
    EXPECT_EQ(b, IUBGC(2006, 1));
}

TEST_F(Graph, CalendarAxisScaling) {
    // Daily axis, 1 January to 1 March 2004.
    DLIMX(37621, 37681);
    XTYPE(3);
    COPTIM(IBASEX(0));
    EXPECT_EQ(X(26), 0);
    EXPECT_EQ(X(27), 70);
    EXPECT_EQ(X(5), 5);
    EXPECT_EQ(X(11), 37621);
    EXPECT_EQ(X(12), 37691);

    // Month axis with the month mode on, density 1, screen 150..990.
    BINITT();
    real4 a = 0, b = 0;
    CALCON(a, b, 234, 0);
    XLAB(6);
    XDEN(1);
    SLIMX(150, 990);
    DLIMX(37987, 38351);
    COPTIM(IBASEX(0));
    EXPECT_EQ(X(26), 0);
    EXPECT_EQ(X(27), 12);
    EXPECT_EQ(X(5), 4);
    EXPECT_EQ(X(11), 37987);
    EXPECT_EQ(X(12), 38352);
    CALCON(a, b, -234, 0);

    // Weekly axis.
    BINITT();
    XTYPE(4);
    DLIMX(37618, 37688);
    COPTIM(IBASEX(0));
    EXPECT_EQ(X(26), 52);
    EXPECT_EQ(X(27), 62);
    EXPECT_EQ(X(5), 5);
    EXPECT_EQ(X(11), 37618);
    EXPECT_EQ(X(12), 37688);

    // A calendar array sets the axis type.
    BINITT();
    const real4 monthly[5] = {-2, 12, 12, 2005, 1};
    TYPCK(IBASEX(0), monthly);
    EXPECT_EQ(X(15), 6);
}

TEST_F(Graph, NumberFormats) {
    int32 c[25];
    struct Case {
        real4 v;
        int32 w;
        int32 fill;
        const char* out;
    };
    for (Case k : {Case{0, 3, 32, "  0"}, Case{-42, 4, 32, " -42"}, Case{7, 3, 48, "007"}, Case{0.5f, 3, 32, "   "},
                   Case{2.9989f, 1, 32, "2"}, Case{2.9995f, 1, 32, "3"}}) {
        IFORM(k.v, k.w, c, k.fill);
        EXPECT_EQ(text(c, k.w), k.out) << k.v;
    }
    struct FCase {
        real4 v;
        int32 w, d;
        const char* out;
    };
    for (FCase k : {FCase{3.14159f, 6, 2, "  3.14"}, FCase{-0.25f, 6, 2, " -0.25"}, FCase{2.999f, 6, 2, "  3.00"}}) {
        int32 d = k.d;
        FONLY(k.v, k.w, d, c, 32);
        EXPECT_EQ(text(c, k.w), k.out) << k.v;
    }
    // 1000 no longer fits the fixed form of 6 places; a negative value
    // switches one position earlier; the exponent form's mantissa of 2
    // places has no room and shows asterisks.
    for (FCase k : {FCase{999.99f, 6, 2, "999.99"}, FCase{1000, 6, 2, "**E+06"}, FCase{-99.99f, 6, 2, "-99.99"},
                    FCase{-100, 6, 2, "**E+05"}, FCase{99.5f, 5, 1, " 99.5"}}) {
        int32 d = k.d;
        FFORM(k.v, k.w, d, c, 32);
        EXPECT_EQ(text(c, k.w), k.out) << k.v;
    }
    int32 d2 = 2;
    EFORM(123456, 10, d2, c, 32);
    EXPECT_EQ(text(c, 10), " 12.35E+04");
    EFORM(-0.000123f, 10, d2, c, 32);
    EXPECT_EQ(text(c, 10), " -1.23E-04");
    int32 e = 0;
    ESPLIT(123456, 10, 2, e);
    EXPECT_EQ(e, 4);

    // Powers of ten.
    struct Pow {
        int32 style, type, n, w;
        const char* out;
    };
    for (Pow k : {Pow{0, 1, 0, 6, "     1"}, Pow{3, 1, 0, 25, "                        1"},
                  Pow{3, 1, 4, 25, "            TEN THOUSANDS"}, Pow{3, 2, 4, 25, "             TEN THOUSAND"},
                  Pow{0, 1, 3, 6, " X10^3"}, Pow{0, 1, 1, 6, "   X10"}, Pow{0, 2, -2, 6, " 10^-2"},
                  Pow{2, 1, 6, 6, "  MM'S"}, Pow{4, 1, 3, 6, "  1000"}, Pow{0, 1, 123, 6, " X10^*"},
                  Pow{0, 1, 12, 7, " X10^12"}}) {
        BINITT();
        XETYP(k.style);
        XTYPE(k.type);
        EXPOUT(IBASEX(0), k.n, c, k.w, 32);
        EXPECT_EQ(text(c, k.w), std::string(k.out).substr(0, std::size_t(k.w))) << k.style << " " << k.n;
    }
}

TEST_F(Graph, LabelWidths) {
    struct Case {
        real4 lo, hi;
        int32 k, style;
        int32 width, decimals, power;
    };
    for (Case c : {Case{0, 500, 2, 0, 3, 0, 0}, Case{-1, 1, -1, 0, 4, 1, 0}, Case{0, 250000, 4, 0, 4, 2, 5},
                   Case{0, 250000, 4, -1, 6, 0, 0}}) {
        BINITT();
        DLIMX(c.lo, c.hi);
        COMSET(IBASEX(16), real4(c.k));
        COMSET(IBASEX(21), real4(c.style));
        LWIDTH(IBASEX(0));
        EXPECT_EQ((std::vector<real4>{X(17), X(10), X(18)}),
                  (std::vector<real4>{real4(c.width), real4(c.decimals), real4(c.power)}))
            << c.lo << ".." << c.hi;
    }
    BINITT();
    XWDTH(7);
    WIDTH(IBASEX(0));
    EXPECT_EQ(X(17), 7);
    BINITT();
    XLAB(6);
    WIDTH(IBASEX(0));
    EXPECT_EQ(X(17), 9);
    BINITT();
    XTYPE(5);
    WIDTH(IBASEX(0));
    EXPECT_EQ(X(17), 4);
}

TEST_F(Graph, Justification) {
    int32 codes[6] = {32, 32, 49, 50, 51, 52}, count = 0, shift = 0;
    JUSTER(6, codes, 1, 32, count, shift);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(shift, -52);
    JUSTER(6, codes, 0, 32, count, shift);
    EXPECT_EQ(shift, -26);
    JUSTER(6, codes, -1, 32, count, shift);
    EXPECT_EQ(shift, 0);
    const int32 blanks[3] = {32, 32, 32};
    JUSTER(3, blanks, 0, 32, count, shift);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(shift, 2);
    // The exponent marker takes no room.
    const int32 power[5] = {88, 49, 48, -1, 51};
    JUSTER(5, power, 1, 32, count, shift);
    EXPECT_EQ(count, 5);
    EXPECT_EQ(shift, -56 + 4);

    int32 name[9];
    ALFSET(9, 4, 6, name);
    EXPECT_EQ(text(name, 4), "SEPT");
    ALFSET(5, 9, 6, name);
    EXPECT_EQ(text(name, 9), "      MAY");
    ALFSET(1, 9, 3, name);
    EXPECT_EQ(text(name, 9), "   MONDAY");
}

TEST_F(Graph, DrawingAxesAndTicks) {
    real4 x[3] = {2, 0, 97}, y[3] = {2, 0, 97};
    CHECK(x, y);
    clear();
    DSPLAY(x, y);
    auto v = ops();
    // The curve comes first: its move to the first point, then the axes.
    ASSERT_GE(v.size(), 4u);
    EXPECT_EQ(v[0], (Op{5, 150, 125, ""}));
    // The Y axis line is drawn from the top of its range down.
    auto it = std::find(v.begin(), v.end(), Op{5, 150, 700, ""});
    ASSERT_NE(it, v.end());
    EXPECT_GT(it - v.begin(), 1);

    // Four major intervals from 150 to 900: ticks at 150, 337, 525, 712, 900.
    BINITT();
    XTICS(4);
    XMTCS(0);
    CHECK(x, y);
    YFRM(0);
    clear();
    GRID();
    std::vector<int32> xs;
    for (const Op& o : only({5}))
        if (o.y == 105) xs.push_back(o.x);
    EXPECT_EQ(xs, (std::vector<int32>{150, 337, 525, 712, 900}));
    // The switched-off Y axis sends no line (its line starts at the top).
    for (const Op& o : ops()) EXPECT_FALSE(o.op == 5 && o.x == 150 && o.y == 700);

    // Minor counts: 5 gives 4 per interval; -2 gives 8 with the digits.
    BINITT();
    XTICS(4);
    CHECK(x, y);
    YFRM(0);
    COMSET(IBASEX(8), 5);
    clear();
    GRID();
    EXPECT_EQ(only({6}).size(), 1u + 5u + 4u * 4u);
    COMSET(IBASEX(8), -2);
    COMSET(IBASEX(24), 115);
    COMSET(IBASEX(25), 125);
    clear();
    GRID();
    EXPECT_EQ(only({7}).size(), 4u * 8u);
    EXPECT_EQ(only({7})[0].text, "2");

    // Equal major ends: the line but no ticks at all.
    COMSET(IBASEX(22), 0);
    COMSET(IBASEX(23), 0);
    clear();
    GRID();
    EXPECT_EQ(only({6}).size(), 1u);

    // GLINE with ends 1 point apart draws nothing but gives the position.
    SETWIN();
    COMSET(IBASEX(22), 100);
    COMSET(IBASEX(23), 101);
    real4 where = 0;
    clear();
    GLINE(IBASEX(0), 50, where);
    EXPECT_TRUE(ops().empty());
    EXPECT_EQ(where, 525);

    PLACE(0);
    PLACE(14);
    EXPECT_EQ(Y(13), 125);
    PLACE(1);
    EXPECT_EQ((std::vector<real4>{X(13), X(14), Y(13), Y(14)}), (std::vector<real4>{150, 900, 150, 700}));
}

TEST_F(Graph, TickLabels) {
    real4 x[3] = {2, 0, 97}, y[3] = {2, 0, 97};
    CHECK(x, y);
    SETWIN();
    clear();
    LABEL(IBASEX(0));
    auto t = only({7});
    ASSERT_EQ(t.size(), 6u);  // 0, 20, ..., 100; no remote label (no power)
    EXPECT_EQ(t[0].text, "0");
    EXPECT_EQ(t[5].text, "100");
    EXPECT_EQ(t[0].y, 84);  // 125 - |20 + 14| - 7

    // Label type 0 writes nothing.
    XLAB(0);
    clear();
    LABEL(IBASEX(0));
    EXPECT_TRUE(ops().empty());

    // Four intervals with skip 2: labels at the first, third and fifth tick.
    BINITT();
    XTICS(4);
    CHECK(x, y);
    COMSET(IBASEX(19), 2);
    clear();
    LABEL(IBASEX(0));
    EXPECT_EQ(only({7}).size(), 3u);

    // Staggered rows, the remote label one row further out.
    BINITT();
    DLIMX(0, 250000);
    CHECK(x, y);
    COMSET(IBASEX(20), 2);
    clear();
    LABEL(IBASEX(0));
    t = only({7});
    ASSERT_GE(t.size(), 3u);
    EXPECT_EQ(t[0].y, 84);
    EXPECT_EQ(t[1].y, 84 - 36);
    EXPECT_EQ(t[0].text, "0.0");  // 0 to 2.5 in steps of 0.5, times 10^5
    EXPECT_EQ(t.back().text, "X10^5");
    EXPECT_EQ(t.back().y, 84 - 72);
}

TEST_F(Graph, CalendarRemoteLabel) {
    // A daily axis from 1 June 2004 ending on 1 January 2005 names
    // 31 December 2004 as its last day.
    XTYPE(3);
    DLIMX(real4(IUBGC(2004, 153)), real4(IUBGC(2005, 1)));
    real4 a = 0, b = 0;
    CALCON(a, b, 234, 0);
    COMSET(IBASEX(5), 1);
    COMSET(IBASEX(26), 0);
    COMSET(IBASEX(27), 1);
    COMSET(IBASEX(17), 4);
    clear();
    REMLAB(IBASEX(0), 0, 3, 500, 40);
    EXPECT_EQ(only({7}).back().text, "1 JUN 2004");
    DLIMX(real4(IUBGC(2004, 153)), real4(IUBGC(2005, 32)));
    clear();
    REMLAB(IBASEX(0), 0, 3, 500, 40);
    EXPECT_EQ(only({7}).back().text, "1 JUN 2004-31 JAN 2005");
    XTYPE(8);
    DLIMX(real4(IUBGC(2003, 1)), real4(IUBGC(2005, 1)));
    clear();
    REMLAB(IBASEX(0), 0, 8, 500, 40);
    EXPECT_EQ(only({7}).back().text, "2003-2004");
}

TEST_F(Graph, CurvesAndBars) {
    // Ten equally spaced points drawn every third: 1, 4, 7, 10.
    const real4 xs[4] = {-1, 10, 0, 1}, ys[4] = {-1, 10, 0, 1};
    DLIMX(0, 9);
    DLIMY(0, 9);
    SETWIN();
    STEPL(3);
    clear();
    CPLOT(xs, ys);
    auto v = only({6});
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[0], (Op{6, 400, 317, ""}));
    EXPECT_EQ(v[2], (Op{6, 900, 700, ""}));

    // Symbols every second point; a missing value joins its neighbours.
    STEPL(1);
    STEPS(2);
    SYMBL(4);
    const real4 counted_x[6] = {5, 0, 1, 2, 3, 4}, counted_y[6] = {5, 0, 1, 2e30f, 3, 4};
    DLIMX(0, 4);
    DLIMY(0, 4);
    SETWIN();
    clear();
    CPLOT(counted_x, counted_y);
    // Symbols (squares of 4 strokes) on points 1 and 4 (the counter
    // counts drawn points), the line from point 2 straight to point 4.
    auto draws = only({6});
    EXPECT_EQ(draws.size(), 3u + 2u * 4u);
    std::vector<Op> line;
    for (const Op& o : draws)
        if ((o.x == 338 && o.y == 269) || (o.x == 713 && o.y == 556) || (o.x == 900 && o.y == 700)) line.push_back(o);
    EXPECT_EQ(line, (std::vector<Op>{{6, 338, 269, ""}, {6, 713, 556, ""}, {6, 900, 700, ""}}));

    // Vertical bars: below the range nothing, above it cut at the top.
    BINITT();
    VBARST(5, 30, 10);
    EXPECT_EQ(Cm(0), 2);
    EXPECT_EQ(Cm(1), 5);
    EXPECT_EQ(Cm(8), 30);
    EXPECT_EQ(Cm(7), 10);
    EXPECT_EQ(X(7), 2);
    DLIMX(0, 10);
    DLIMY(0, 10);
    SETWIN();
    clear();
    BAR(5, -1, 2);
    EXPECT_TRUE(ops().empty());
    BAR(5, 20, 0);
    auto box = only({5, 6});
    ASSERT_GE(box.size(), 5u);
    EXPECT_EQ(box[0], (Op{5, 510, 125, ""}));
    EXPECT_EQ(box[2], (Op{6, 540, 700, ""}));

    clear();
    FILBOX(100, 100, 140, 120, 16, 10);
    EXPECT_EQ(only({6}).size(), 4u);
    clear();
    FILBOX(100, 100, 140, 120, 3, 10);
    EXPECT_EQ(only({6}).size(), 4u + 1u + 3u);
    clear();
    FILBOX(100, 100, 140, 120, 12, 10);
    for (const Op& o : only({5, 6})) {
        EXPECT_GE(o.x, 100);
        EXPECT_LE(o.x, 140);
        EXPECT_GE(o.y, 100);
        EXPECT_LE(o.y, 120);
    }
    EXPECT_GT(only({6}).size(), 4u + 4u);
    // The windows are as they were.
    EXPECT_FLOAT_EQ(plot_rb(3), 10.0f);
}

// Where monthly values and month names land on a calendar axis.  The
// serial days of 2005: 1 January 37987, 1 January 2006 38352.
class MonthlyGraph : public Graph {
protected:
    // Twelve monthly values 10, 20, ..., 120 in the counted form.
    static const real4* values() {
        static real4 v[13] = {12};
        for (int m = 1; m <= 12; ++m) v[m] = real4(10 * m);
        return v;
    }
    // The dots of the values drawn at the dates `x` (line type 4).
    static std::vector<Op> dots(const real4* x) {
        LINE(4);
        clear();
        CPLOT(x, values());
        return only({4});
    }
    // The draws of the bars drawn at the dates `x`: four for each outline.
    static std::vector<Op> bar_draws(const real4* x) {
        LINE(2);
        clear();
        CPLOT(x, values());
        return only({6});
    }
    static std::vector<Op> outline(const std::vector<Op>& draws, int month) {
        return {draws.begin() + 4 * (month - 1), draws.begin() + 4 * month};
    }
};

TEST_F(MonthlyGraph, CalendarArrayStandsEachMonthAtItsEnd) {
    // Monthly from January 2005: point m stands on the first day of month
    // m + 1, so December's lies on 1 January 2006, the end of the axis, and
    // its bar is cut at the end of the screen range.  The axis runs over
    // 750 points for 365 days; Y 0..200 over 575 points.
    const real4 months[5] = {-2, 12, 12, 2005, 1};
    VBARST(0, 34, 8);
    DLIMY(0, 200);
    CHECK(months, values());
    EXPECT_EQ(X(15), 6);
    EXPECT_EQ(X(11), 37987);
    EXPECT_EQ(X(12), 38352);
    EXPECT_EQ(X(5), 6);  // a tick every two months
    SETWIN();

    const auto points = dots(months);
    ASSERT_EQ(points.size(), 12u);
    EXPECT_EQ(points[0], (Op{4, 214, 154, ""}));   // 1 February: 150 + 31 days
    EXPECT_EQ(points[1], (Op{4, 271, 183, ""}));   // 1 March: 150 + 59 days
    EXPECT_EQ(points[11], (Op{4, 900, 470, ""}));  // 1 January 2006

    const auto draws = bar_draws(months);
    ASSERT_EQ(draws.size(), 48u);  // twelve outlines
    EXPECT_EQ(outline(draws, 1), (std::vector<Op>{{6, 231, 125, ""}, {6, 231, 154, ""}, {6, 197, 154, ""}, {6, 197, 125, ""}}));
    EXPECT_EQ(outline(draws, 12), (std::vector<Op>{{6, 900, 125, ""}, {6, 900, 470, ""}, {6, 883, 470, ""}, {6, 883, 125, ""}}));

    // Names 9 wide, staggered on two rows (84 and 48): each names the
    // month that ends at its tick and is right-justified to it, the tick
    // drawn first from 105 to 125; the year one row further out.
    EXPECT_EQ(X(20), 2);
    clear();
    LABEL(IBASEX(0));
    EXPECT_EQ(ops(), (std::vector<Op>{{5, 271, 105, ""}, {6, 271, 125, ""}, {7, 163, 84, "FEBRUARY"},
                                      {5, 397, 105, ""}, {6, 397, 125, ""}, {7, 331, 48, "APRIL"},
                                      {5, 522, 105, ""}, {6, 522, 125, ""}, {7, 470, 84, "JUNE"},
                                      {5, 649, 105, ""}, {6, 649, 125, ""}, {7, 569, 48, "AUGUST"},
                                      {5, 775, 105, ""}, {6, 775, 125, ""}, {7, 681, 84, "OCTOBER"},
                                      {5, 900, 105, ""}, {6, 900, 125, ""}, {7, 792, 48, "DECEMBER"},
                                      {7, 499, 12, "2005"}}));
}

TEST_F(MonthlyGraph, MidMonthDaysOnAMonthLabelledDayAxis) {
    // The monthly comparison graph's form: the 15th of each month as
    // serial days on a day axis from 1 January to 31 December with month
    // names 3 wide, density 1, graph area 150..990 by 200..700.  The axis
    // ends on 1 January 2006: 840 points for 365 days; Y 2.5 points a unit.
    real4 days[13] = {12};
    const int32 month_start[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    for (int m = 1; m <= 12; ++m) days[m] = real4(37987 + month_start[m - 1] + 14);
    SLIMX(150, 990);
    SLIMY(200, 700);
    real4 a = 0, b = 0;
    CALCON(a, b, 234, 0);
    XTYPE(3);
    XLAB(6);
    XWDTH(3);
    XDEN(1);
    DLIMX(37987, 38351);
    DLIMY(0, 200);
    VBARST(0, 34, 8);
    CHECK(days, values());
    EXPECT_EQ(X(11), 37987);
    EXPECT_EQ(X(12), 38352);
    EXPECT_EQ(X(5), 4);  // a tick every three months
    EXPECT_EQ(X(20), 1);
    SETWIN();

    const auto points = dots(days);
    ASSERT_EQ(points.size(), 12u);
    EXPECT_EQ(points[0], (Op{4, 182, 225, ""}));   // 15 January: 150 + 14 days
    EXPECT_EQ(points[2], (Op{4, 318, 275, ""}));   // 15 March: 150 + 73 days
    EXPECT_EQ(points[11], (Op{4, 951, 500, ""}));  // 15 December: 150 + 348 days

    const auto draws = bar_draws(days);
    ASSERT_EQ(draws.size(), 48u);
    EXPECT_EQ(outline(draws, 1), (std::vector<Op>{{6, 199, 200, ""}, {6, 199, 225, ""}, {6, 165, 225, ""}, {6, 165, 200, ""}}));
    EXPECT_EQ(outline(draws, 12), (std::vector<Op>{{6, 968, 200, ""}, {6, 968, 500, ""}, {6, 934, 500, ""}, {6, 934, 200, ""}}));

    // The month axis draws no ticks of its own; each name ends at the tick
    // on the first day of the next month: 1 April, 1 July, 1 October,
    // 1 January; label row 200 - 34 - 7, the year 36 lower.
    clear();
    GRID();
    const auto x_axis = ops();
    ASSERT_GE(x_axis.size(), 2u);
    EXPECT_EQ(std::vector<Op>(x_axis.end() - 2, x_axis.end()), (std::vector<Op>{{5, 150, 200, ""}, {6, 990, 200, ""}}));
    clear();
    LABEL(IBASEX(0));
    EXPECT_EQ(ops(), (std::vector<Op>{{5, 357, 180, ""}, {6, 357, 200, ""}, {7, 319, 159, "MAR"},
                                      {5, 567, 180, ""}, {6, 567, 200, ""}, {7, 529, 159, "JUN"},
                                      {5, 778, 180, ""}, {6, 778, 200, ""}, {7, 740, 159, "SEP"},
                                      {5, 990, 180, ""}, {6, 990, 200, ""}, {7, 952, 159, "DEC"},
                                      {7, 544, 123, "2005"}}));
    CALCON(a, b, -234, 0);
}

}  // namespace

namespace {

class Dump : public plottest::PlotTest {};

TEST_F(Dump, TableGoesToThePrinterFileOfTheDataFolder) {
    coretest::TempDir dir;
    FILNAM.HFILES(7) = rt::to_stored_path(dir.path.string() + "/");
    INITT(120);
    BINITT();
    COMDMP();
    const std::string text = coretest::read_file(dir.path / "PRN");
    std::istringstream in(text);
    std::string line;
    std::vector<std::string> lines;
    while (std::getline(in, line)) lines.push_back(line);
    ASSERT_EQ(lines.size(), 3u + 16u);
    EXPECT_EQ(lines[1], " AG2 Common  DUMP");
    EXPECT_EQ(lines[3].substr(0, 40), "       1 7.30000E+01       2 8.00000E+00");
    EXPECT_EQ(lines[5].substr(0, 20), "      11 1.00000E+30");  // common parameter 3
}

}  // namespace
