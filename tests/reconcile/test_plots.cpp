// The comparison plot and the fit plot, drawn through a recording host.
#include "test_common.h"

#include <cmath>

#include "reconcile_fixture.h"
#include "recording_host.h"

namespace {
using plottest::Op;
using qor::int32;
using qor::real4;

// Character sizes the host reports (0 means none reported).
int32& host_cw() {
    // Returning a reference to a local static lets a test assign the size, as in host_cw() = 0,
    // and record() read it later.
    static int32 v = 14;
    return v;
}
int32& host_ch() {
    static int32 v = 22;
    return v;
}
// Stands in for the drawing host: it logs each operation and, on operation 1, puts the character
// cell into ASCIIT(3) and ASCIIT(4), where the plot code finds it. A changed size therefore takes
// effect only with the next operation 1.
rt::int32 record(rt::int32 op) {
    plottest::record(op);
    if (op == 1) {
        qor::ASCIIT.ASCIIT(3) = host_cw();
        qor::ASCIIT.ASCIIT(4) = host_ch();
    }
    return 0;
}

// The log and the plot procedure are global, so each test starts with an empty log and the
// procedure is taken out again before the base class cleans up.
class PlotsTest : public rectest::ReconcileTest {
protected:
    void SetUp() override {
        ReconcileTest::SetUp();
        plottest::recorded().clear();
        qor::set_plot_proc(&record);
    }
    void TearDown() override {
        qor::set_plot_proc(nullptr);
        ReconcileTest::TearDown();
    }
    static bool has(const Op& o) {
        for (const Op& r : plottest::recorded())
            if (r == o) return true;
        return false;
    }
    static bool followed(const Op& a, const Op& b) {
        const auto& v = plottest::recorded();
        // Written as k + 1 < size because size() is unsigned: size() - 1 would wrap round on an
        // empty log.
        for (std::size_t k = 0; k + 1 < v.size(); ++k)
            if (v[k] == a && v[k + 1] == b) return true;
        return false;
    }
};

TEST_F(PlotsTest, ComparisonMonthsAndLegend) {
    boot_core();
    real4 X[64];
    ASSERT_EQ(qor::comparison_days(2005, 11, 2006, 2, X), 4);
    const int32 fifteenth[] = {jd(2005, 11, 15), jd(2005, 12, 15), jd(2006, 1, 15), jd(2006, 2, 15)};
    // The months start at X[1]; X[0] is not checked. The range crosses the year's end, so November
    // to February must give four months and not a negative count.
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(X[i], real4(fifteenth[i - 1] - 2415386)) << i;

    // The same legend with the host's 14 x 22 cell and with no cell given.
    for (const auto& [cw, ch] : {std::pair{14, 22}, std::pair{0, 0}}) {
        host_cw() = cw;
        host_ch() = ch;
        plottest::recorded().clear();
        real4 metered[64] = {5, 7, 8, 6}, calculated[64] = {4, 6, 9, 6};
        int32 st = -1;
        qor::PLTXZ(2005, 11, 2006, 2, metered, calculated, "A house", "Gas, m3 per day", "House..", st);
        EXPECT_EQ(st, 0);
        // Box (310,64)-(716,100): "Measured" (8) and "Calculated" (10).
        EXPECT_TRUE(followed({5, 310, 64, {}}, {6, 310, 100, {}})) << cw;
        EXPECT_TRUE(has({6, 716, 100, {}}) && has({6, 716, 64, {}})) << cw;
        // With a cell 14 wide the legend runs on from x = 310: star at 310 + 2 x 14 = 338,
        // "Measured" at 366, its 8 characters ending at 478, line from 506 to 527, "Calculated" at
        // 534 ending at 674, and three cells on the right edge at 716. The symbols lie at
        // mid-height, (64 + 100) / 2 = 82.
        EXPECT_TRUE(has({5, 338, 82, {}})) << cw;  // the star
        EXPECT_TRUE(has({7, 366, 78, "Measured"})) << cw;
        EXPECT_TRUE(followed({5, 506, 82, {}}, {6, 527, 82, {}})) << cw;
        EXPECT_TRUE(has({7, 534, 78, "Calculated"})) << cw;
        // Month labels: the years are one apart.
        bool nov = false, feb = false;
        std::string texts;
        for (const Op& o : plottest::recorded()) {
            if (o.op == 7) texts += "|" + o.text;
            nov = nov || (o.op == 7 && o.text == "JUN");
            feb = feb || (o.op == 7 && o.text == "DEC");
        }
        EXPECT_TRUE(nov && feb) << cw << texts;
    }
}

TEST_F(PlotsTest, YearLabelsOverThreeYears) {
    boot_core();
    real4 metered[64] = {}, calculated[64] = {};
    int32 st = -1;
    // Over 36 months the axis carries year numbers in place of the month names. Both series are
    // all zero, so the scale has no positive value to go by.
    qor::PLTXZ(2004, 1, 2006, 12, metered, calculated, "A house", "Gas", "H", st);
    bool month = false, year = false;
    for (const Op& o : plottest::recorded()) {
        month = month || (o.op == 7 && (o.text == "JUN" || o.text == "DEC"));
        year = year || (o.op == 7 && o.text == "2005");
    }
    EXPECT_FALSE(month);
    EXPECT_TRUE(year);
    EXPECT_FALSE(has({7, 30, 740, "H"}));  // a one-character label is not drawn
}

TEST_F(PlotsTest, FitLineEnds) {
    struct Case {
        real4 A, B, YMAX, x0, y0, x1, y1;
    };
    // The line y = A + B x is cut to x from -29.9 to 29.9 and y from 0 to YMAX. In the first case
    // 40 - 2 x meets 0 at x = 20 and 50 at x = -5; in the second the right edge comes first, at 40
    // - 0.5 x 29.9 = 25.05. A sloping line gives its lower end first, a level one its left end.
    const Case cases[] = {{40, -2, 50, 20, 0, -5, 50},
                          {40, -0.5f, 50, 29.9f, 25.05f, -20, 50},
                          {50, 1, 60, -29.9f, 20.1f, 10, 60},
                          {40, 0, 50, -29.9f, 40, 29.9f, 40}};  // a level line
    for (const Case& c : cases) {
        real4 XX[2], YY[2];
        qor::fit_line_ends(c.A, c.B, c.YMAX, XX, YY);
        EXPECT_NEAR(XX[0], c.x0, 1e-4f) << c.A << " " << c.B;
        EXPECT_NEAR(YY[0], c.y0, 1e-4f) << c.A << " " << c.B;
        EXPECT_NEAR(XX[1], c.x1, 1e-4f) << c.A << " " << c.B;
        EXPECT_NEAR(YY[1], c.y1, 1e-4f) << c.A << " " << c.B;
        EXPECT_TRUE(std::isfinite(XX[0]) && std::isfinite(XX[1]));
    }
}

TEST_F(PlotsTest, FitPlotTextLines) {
    boot_core();
    host_cw() = 14;
    host_ch() = 22;
    // The cell is set here as well as in the host, so it is 14 x 22 whether or not PLTFIT sends
    // operation 1.
    qor::ASCIIT.ASCIIT(3) = 14;
    qor::ASCIIT.ASCIIT(4) = 22;
    qor::MCP001.RAWINT(1, 3) = 2;
    qor::MCP001.RAWINT(1, 4) = 5;  // "m3": 2 characters
    qor::MCP002.RAWNAM(1) = "Gas";
    const int32 dates[64] = {jd(2014, 2, 1), jd(2014, 3, 1), jd(2014, 4, 1)};
    const real4 x[64] = {-10, -5, 5}, y[64] = {20, 15, 8};
    real4 res[16];
    // LSQFT has to run first, as PLTFIT takes its results from res.
    qor::LSQFT(3, x, y, res);
    qor::PLTFIT(1, 3, jd(2014, 1, 1), dates, x, y, res);
    // Equation, standard errors, statistics and points at Y 187, 158, 129, 85.
    int at187 = 0, at158 = 0, at129 = 0, at85 = 0;
    for (const Op& o : plottest::recorded()) {
        if (o.op != 7) continue;
        // Each comparison adds 0 or 1, so the totals of 1 below catch a line drawn twice as well
        // as one left out.
        at187 += o.y == 187 && o.x == 178;
        at158 += o.y == 158 && o.x == 178 - 5 * 14;
        at129 += o.y == 129 && o.x == 178;
        at85 += o.y == 85 && o.x == 37 * 14;
    }
    EXPECT_EQ(at187, 1);
    EXPECT_EQ(at158, 1);
    EXPECT_EQ(at129, 1);
    EXPECT_EQ(at85, 1);
}
}  // namespace
