// The device layer: start and end of a plot, the senders, text cursor moves,
// saved state, windows and transforms, clipping, dashed lines, text and
// symbols, as the host's drawing function sees them.
#include "test_common.h"

#include <cmath>

#include "recording_host.h"
#include "state.h"

using namespace qor;
using plottest::Op;

namespace {

class Device : public plottest::PlotTest {};

TEST_F(Device, StartEndAndDotRules) {
    INITT(120);
    EXPECT_EQ(ops(), (std::vector<Op>{{1, 0, 0, ""}, {11, 0, 0, ""}, {5, 0, 767, ""}, {2, 0, 767, ""}}));
    EXPECT_EQ(plot_ib(25), 0);
    EXPECT_EQ(plot_ib(26), 767);
    EXPECT_EQ(plot_ib(14), 0);
    // The host reports its character size while handling the start.
    EXPECT_EQ(ASCIIT.ASCIIT(3), 10);

    clear();
    ASCIIT.ASCIIT(6) = 55;
    FINITT(100, 200);
    EXPECT_EQ(ops(), (std::vector<Op>{{3, -999, 55, ""}}));
    EXPECT_EQ(plot_ib(25), 0);

    clear();
    MOVABS(300, 400);
    DRWABS(300, 400);  // a dot
    DRWABS(300, 400);  // repeated: nothing
    EXPECT_EQ(ops(), (std::vector<Op>{{5, 300, 400, ""}, {6, 300, 400, ""}}));

    // A draw after text starts with a move at the current position.
    clear();
    ONECHR(65);
    DRWABS(500, 500);
    auto v = ops();
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[1], (Op{5, 314, 400, ""}));
    EXPECT_EQ(v[2], (Op{6, 500, 500, ""}));
}

TEST_F(Device, NoDrawingFunctionRefusesThePlotWithAMessage) {
    set_plot_proc(nullptr);
    boot_bundled();
    const int before = boxes();
    INITT(120);
    MOVABS(1, 1);
    EXPECT_EQ(boxes(), before + 1);
    EXPECT_NE(last_box().find("drawing function"), std::string::npos) << last_box();
    EXPECT_TRUE(plottest::recorded().empty());
}

TEST_F(Device, CursorMovesMarginsAndPages) {
    start();
    plot_ib(25) = 0;
    CHRBCK();
    EXPECT_EQ(plot_ib(25), 1009);
    EXPECT_EQ(ops().back(), (Op{5, 1009, 767, ""}));

    clear();
    NEWPAG();
    EXPECT_EQ(ops(), (std::vector<Op>{{2, 1009, 767, ""}}));
    clear();
    plot_ib(19) = 100;
    NEWPAG();
    EXPECT_EQ(ops(), (std::vector<Op>{{2, 1009, 767, ""}, {5, 100, 767, ""}}));

    int32 w = 0, h = 0;
    CHRCEL(w, h);
    EXPECT_EQ(w, 14);
    EXPECT_EQ(h, 22);
    reset_plot();
    CHRCEL(w, h);
    EXPECT_EQ(w, 0);
}

TEST_F(Device, SavedStateComesBackWithOneMove) {
    start();
    DWINDO(0, 10, 0, 100);
    MOVABS(200, 300);
    real4 saved[60];
    SVSTAT(saved);
    DWINDO(-5, 5, 0, 1);
    MOVABS(10, 10);
    clear();
    RESTAT(saved);
    EXPECT_EQ(ops(), (std::vector<Op>{{5, 200, 300, ""}}));
    EXPECT_FLOAT_EQ(plot_rb(12), 102.3f);
    EXPECT_EQ(plot_ib(25), 200);
    EXPECT_EQ(plot_ib(14), 1);
}

TEST_F(Device, TransformsAndScales) {
    start();
    int32 ix = 0, iy = 0;
    WINCOT(1023.75f, 780.0f, ix, iy);
    EXPECT_EQ(ix, 1024);
    EXPECT_EQ(iy, 780);
    WINCOT(0.4f, 0.4f, ix, iy);
    EXPECT_EQ(ix, 0);
    EXPECT_EQ(iy, 0);
    WINCOT(-0.9f, 0.0f, ix, iy);  // truncated toward zero, not floored
    EXPECT_EQ(ix, 0);

    DWINDO(0, 10, 0, 100);
    EXPECT_FLOAT_EQ(plot_rb(12), 102.3f);
    EXPECT_FLOAT_EQ(plot_rb(13), 7.8f);
    real4 x = 0, y = 0;
    WINCOT(3.3f, 41.0f, ix, iy);
    REVCOT(ix, iy, x, y);
    EXPECT_NEAR(x, 3.3f, 0.5f / 102.3f);
    EXPECT_NEAR(y, 41.0f, 0.5f / 7.8f);

    DWINDO(1, 1000, 0, 50);
    LOGSCL(1);
    EXPECT_FLOAT_EQ(plot_rb(12), 1023.0f / std::log(1000.0f));
    EXPECT_EQ(plot_ib(11), 0);
    WINCOT(10.0f, 25.0f, ix, iy);
    EXPECT_EQ(ix, 341);  // a third of the way along three decades
    DWINDO(0, 1000, 0, 50);
    EXPECT_EQ(plot_ib(11), 1);
    EXPECT_FLOAT_EQ(plot_rb(14), 0.0f);
    EXPECT_FLOAT_EQ(plot_rb(12), 1023.0f / 1000.0f);

    LINSCL();
    DWINDO(0, 100, 0, 100);
    RROTAT(90);
    plot_rb(7) = 10;
    plot_rb(8) = 20;
    plot_ib(12) = 1;
    RELSCL(2);
    RELXFM(1, 0, x, y);
    EXPECT_NEAR(x, 10.0f, 1e-5);
    EXPECT_NEAR(y, 22.0f, 1e-5);
}

TEST_F(Device, ClippingOfMovesAndDraws) {
    start();
    DWINDO(0, 100, 0, 100);  // onto the whole screen: 10.23 x 7.8 points per unit
    MOVABS(600, 600);        // vector mode
    clear();
    MOVEA(-50, 50);
    EXPECT_TRUE(ops().empty());
    EXPECT_EQ(plot_ib(11), 1);
    DRAWA(50, 50);
    EXPECT_EQ(ops(), (std::vector<Op>{{5, 0, 390, ""}, {6, 511, 390, ""}}));

    // Wholly outside: nothing, and the next segment clips from its end.
    MOVEA(150, 150);
    clear();
    DRAWA(160, 10);
    EXPECT_TRUE(ops().empty());
    DRAWA(50, 10);
    EXPECT_EQ(ops(), (std::vector<Op>{{5, 1023, 78, ""}, {6, 511, 78, ""}}));

    // A segment passing outside a corner is rejected by the start test.
    real4 seg[4] = {-10, 90, 20, 130}, out[4] = {1, 2, 3, 4};
    CLIPT(seg, out);
    EXPECT_EQ(plot_ib(11), 1);
    EXPECT_EQ(out[0], 1);
    // A vertical segment through the window becomes its full height.
    real4 vert[4] = {30, -20, 30, 130};
    CLIPT(vert, out);
    EXPECT_EQ(plot_ib(11), 0);
    EXPECT_EQ((std::vector<real4>{out[0], out[1], out[2], out[3]}), (std::vector<real4>{30, 0, 30, 100}));
    PCLIPT(100, 0);
    EXPECT_EQ(plot_ib(11), 0);
    PCLIPT(100.01f, 0);
    EXPECT_EQ(plot_ib(11), 1);
}

TEST_F(Device, DashedLines) {
    start();
    MOVABS(0, 0);
    clear();
    DSHABS(30, 0, 1);
    EXPECT_EQ(plot_ib(33), 12);
    EXPECT_EQ(only({5, 6}), (std::vector<Op>{{5, 0, 0, ""},
                                             {6, 4, 0, ""},
                                             {5, 10, 0, ""},
                                             {6, 14, 0, ""},
                                             {5, 20, 0, ""},
                                             {6, 24, 0, ""},
                                             {5, 30, 0, ""}}));
    // The phase carries on from where the last dashed segment ended.
    clear();
    DSHABS(34, 0, 1);
    EXPECT_EQ(only({5, 6}), (std::vector<Op>{{6, 34, 0, ""}}));
    // Elsewhere it starts again.
    MOVABS(0, 100);
    clear();
    DSHABS(10, 100, 1);
    EXPECT_EQ(only({5, 6}), (std::vector<Op>{{5, 0, 100, ""}, {6, 4, 100, ""}, {5, 10, 100, ""}}));

    // Type 9: one element of length 0, solid and invisible in turn.
    MOVABS(0, 200);
    clear();
    DSHABS(10, 200, 9);
    DSHABS(20, 200, 9);
    DSHABS(30, 200, 9);
    EXPECT_EQ(only({5, 6}),
              (std::vector<Op>{{5, 0, 200, ""}, {6, 10, 200, ""}, {5, 20, 200, ""}, {6, 30, 200, ""}}));
    // Type 0 is solid, a negative type only moves.
    clear();
    DSHABS(40, 200, 0);
    DSHABS(50, 200, -1);
    EXPECT_EQ(only({5, 6}), (std::vector<Op>{{6, 40, 200, ""}, {5, 50, 200, ""}}));
    DSHMOD(3);
    EXPECT_EQ(plot_ib(33), 3);
    DSHABS(60, 200, 3);
    EXPECT_EQ(plot_ib(33), 32);
}

TEST_F(Device, TextAtTheCursor) {
    start();
    plot_ib(25) = 1008;
    plot_ib(26) = 500;
    ONECHR(65);
    EXPECT_EQ(ops(), (std::vector<Op>{{7, 1008, 500, "A"}, {5, 0, 500, ""}, {5, 0, 478, ""}}));

    clear();
    plot_ib(25) = 0;
    plot_ib(26) = 600;
    std::vector<int32> codes(100, 66);
    codes[0] = 300;  // outside 1..255: sent as "*"
    codes[1] = 0xC3;  // 128..255: the bytes of a UTF-8 character, as they are
    codes[2] = 0xA9;
    ANSTR(100, codes.data());
    auto v = ops();
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0].text.size(), 71u);
    EXPECT_EQ(v[0].text.substr(0, 4), "*\xC3\xA9" "B");
    EXPECT_EQ(v[0].y, 600);
    // The rest continues on the next line at the left margin.
    EXPECT_EQ(v[1], (Op{7, 0, 578, std::string(29, 'B')}));
    EXPECT_EQ(plot_ib(25), 29 * 14);

    clear();
    LBLER(10, 20, "      ", 0);
    EXPECT_TRUE(ops().empty());
    LBLER(10, 20, "kWh", 1);
    EXPECT_EQ(ops(), (std::vector<Op>{{9, 10, 20, "kWh"}}));

    plot_ib(26) = 10;
    LINEF();
    EXPECT_EQ(plot_ib(26), 767);

    set_plot_line_source([](std::string& line) {
        line = "AB";
        return true;
    });
    int32 in[5] = {};
    TINSTR(5, in);
    EXPECT_EQ((std::vector<int32>(in, in + 5)), (std::vector<int32>{65, 66, 32, 32, 32}));
    EXPECT_EQ(plot_ib(39), 0);
    set_plot_line_source(nullptr);
}

TEST_F(Device, SymbolsAndStrokeCharacters) {
    start();
    BINITT();
    MOVABS(500, 400);
    clear();
    TEKSYM(3);
    EXPECT_EQ(ops(), (std::vector<Op>{{5, 500, 407, ""}, {6, 494, 397, ""}, {6, 506, 396, ""}, {6, 500, 407, ""}}));

    // The prepared symbol keeps its size until the symbol changes.
    SIZES(2.0f);
    MOVABS(500, 400);
    clear();
    TEKSYM(3);
    EXPECT_EQ(ops().front(), (Op{5, 500, 407, ""}));
    TEKSYM(4);
    MOVABS(500, 400);
    clear();
    TEKSYM(2);  // cross of r = 16
    EXPECT_EQ(ops(), (std::vector<Op>{{5, 516, 416, ""}, {6, 484, 384, ""}, {5, 484, 416, ""}, {6, 516, 384, ""}}));

    SIZES(1.0f);
    DWINDO(0, 1023.75f, 0, 780);
    clear();
    const real4 x = 300, y = 300;
    MOVEA(x, y);
    clear();
    BSYMS(x, y, 65);
    EXPECT_EQ(ops(), (std::vector<Op>{{5, 295, 293, ""}, {7, 295, 293, "A"}, {5, 300, 300, ""}}));
    clear();
    BSYMS(x, y, 20);
    EXPECT_EQ(ops(), (std::vector<Op>{{5, 300, 300, ""}}));

    clear();
    const int32 bad[1] = {31};
    LCHAR(bad);
    EXPECT_EQ(ops(), (std::vector<Op>{{8, 300, 300, ""}}));
    // "A" of the small stroke font at twice the size.
    clear();
    const int32 a[1] = {65};
    SLETS(1, a, SCHAR, 2.0f, 2.0f, 0);
    EXPECT_EQ(only({6}).size(), 4u);
    EXPECT_EQ(only({6})[0], (Op{6, 300, 328, ""}));
    EXPECT_EQ(plot_ib(25), 328);
}

}  // namespace
