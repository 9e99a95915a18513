// Basement walls and floors: the layer builders, the resistance of the
// codes (from argument arrays and from the foundation blocks), the
// foundation pages' entry, and the window-lintel correction.
#include "test_common.h"

#include <vector>

#include "support.h"

using namespace qor;
using namespace codetest;
using qor::codes_detail::lintel_correction;
using qor::codes_detail::lintel_height;
using qor::codes_detail::LintelInput;
using qor::codes_detail::LintelResult;

namespace {

struct BasementLayer {
    int kind;
    const char* id1;
    float r2;
};

void expect_basement_layers(const std::string& code, const std::vector<BasementLayer>& want) {
    ASSERT_EQ(CODAT1.NUMLAY(32), int(want.size())) << code;
    for (std::size_t j = 0; j < want.size(); ++j) {
        const Layer l{32, int(j) + 1};
        EXPECT_EQ(l.kind(), want[j].kind) << code << " layer " << j + 1;
        EXPECT_EQ(l.id(1), (std::string(want[j].id1) + "        ").substr(0, 8)) << code << " layer " << j + 1;
        EXPECT_FLOAT_EQ(l.r(2), want[j].r2) << code << " layer " << j + 1;
    }
}

class Basement : public CodesTest {
protected:
    CodeInts I;
    CodeReals R;
    BasementCodes C;
    void SetUp() override {
        CodesTest::SetUp();
        boot_bundled();
        I.fill(0);
        R.fill(0);
        for (auto& t : C) t.blank();
    }
    // A basement wall 2.4 m high, 30 m around, 4 corners, component c.
    void wall(int comp, const char* wall_code, const char* ext) {
        const int iv[7] = {2, 0, 4, 2, 1, comp, 0};
        for (int k = 1; k <= 7; ++k) I(k) = iv[k - 1];
        R(1) = 2.4f;
        R(2) = 30;
        R(8) = R(9) = 72;
        C(1) = wall_code;
        C(2) = ext;
    }
};

TEST_F(Basement, WallAndFloorCodesBecomeLayerLists) {
    const struct {
        const char* code;
        std::vector<BasementLayer> layers;
    } walls[] = {
        {"1000000000", {}},
        {"1000000010", {{5, "MLB32", 50}}},
        {"10000000A0", {{5, "MLB33", 50}}},
        // Board, insulation layer, framing, strapping, finish.
        {"1210332040", {{5, "MLB34", 19}, {6, "MLB15", 152}, {2, "MLC15", 89}, {4, "MLC15", 19}, {5, "MLA11", 12.7f}}},
        {"1000002000", {{4, "MLC15", 19}, {5, "MLA11", 12.7f}}},
        {"1000003000", {{4, "MLC15", 64}, {5, "MLA11", 12.7f}}},
        {"1000007000", {{5, "MLA11", 12.7f}, {5, "MLA56", 19}}},
        {"1000001000", {{5, "MLA11", 12.7f}}},
        {"1000005000", {{5, "MLA57", 3}}},  // not like the standard codes' 5
        // Rows past the table read as its blank last row.
        {"10000H0000", {{6, "", 0}}},
    };
    for (const auto& w : walls) {
        GENBM1(32, code32(w.code));
        expect_basement_layers(w.code, w.layers);
    }
    const struct {
        const char* code;
        std::vector<BasementLayer> layers;
    } floors[] = {
        {"3000000000", {}},
        {"3000100000", {{5, "MLB10", 65}}},
        {"3020302500", {{2, "MLC15", 140}, {5, "MLA14", 12.7f}, {4, "MLC15", 19}, {5, "MLA11", 12.7f}}},
    };
    for (const auto& f : floors) {
        GENBM2(32, code32(f.code));
        expect_basement_layers(f.code, f.layers);
    }
    GENBM2(32, code32("3000100000"));
    EXPECT_EQ(Layer({32, 1}).id(2), "        ");
    GENBM2(32, code32("3020302500"));
    EXPECT_FLOAT_EQ(Layer({32, 1}).r(6), 140);  // 152 mm fill cut to the joists
    for (int k = 5; k <= 7; ++k) EXPECT_EQ(Layer({32, 1}).i(k), 1);
    EXPECT_EQ(boxes(), 0);
}

TEST_F(Basement, FramedWallLayers) {
    GENBM1(32, code32("1210300002"));
    const Layer f{32, 1};
    EXPECT_EQ(f.kind(), 2);
    EXPECT_EQ(f.i(3), 1);
    EXPECT_EQ(f.i(4), 1);
    EXPECT_FLOAT_EQ(f.r(3), 38);
    EXPECT_FLOAT_EQ(f.r(4), 406);
    EXPECT_EQ(f.id(2), "MLB15   ");
    EXPECT_FLOAT_EQ(f.r(6), 89);  // 152 mm of fill behind 89 mm studs
    for (int k = 5; k <= 7; ++k) EXPECT_EQ(f.i(k), 5);

    GENBM1(32, code32("1210900000"));  // a fill of no thickness fills the studs
    EXPECT_FLOAT_EQ(Layer({32, 1}).r(6), 89);
    EXPECT_EQ(Layer({32, 1}).i(5), 3);

    GENBM1(32, code32("1310000000"));
    const Layer s{32, 1};
    EXPECT_EQ(s.kind(), 3);
    EXPECT_EQ(s.i(3), 4);
    EXPECT_FLOAT_EQ(s.r(7), 1.0f);
    EXPECT_EQ(s.id(1), "        ");
    EXPECT_EQ(s.r(1), 0.0f);
    EXPECT_EQ(s.id(2), "UserDef ");

    // Strapping on 400 mm with an empty cavity; on 600 mm with insulation.
    GENBM1(32, code32("1000002000"));
    EXPECT_FLOAT_EQ(Layer({32, 1}).r(3), 61);
    EXPECT_FLOAT_EQ(Layer({32, 1}).r(4), 400);
    EXPECT_EQ(Layer({32, 1}).id(2), "UserDef ");
    GENBM1(32, code32("1000003000"));
    EXPECT_FLOAT_EQ(Layer({32, 1}).r(3), 38);
    EXPECT_FLOAT_EQ(Layer({32, 1}).r(4), 600);
    EXPECT_EQ(Layer({32, 1}).id(2), "MLB10   ");
    EXPECT_FLOAT_EQ(Layer({32, 1}).r(6), 64);
}

TEST_F(Basement, ExteriorBoardAboveTheTableShowsItsMessage) {
    GENBM1(32, code32("10000000F0"));
    expect_basement_layers("10000000F0", {{5, "MLB33", 50}});
    ASSERT_EQ(boxes(), 1);
    EXPECT_EQ(last_box(), "Problem #747 - Temporary fix The F will be set to A  -->F");
}

TEST_F(Basement, CodeResistanceAndItsAdditions) {
    const double ins152 = 152 * 0.023;  // MLB15 152 mm insulation layer
    const struct {
        int comp;
        const char* wall;
        const char* ext;
        double R;
        double R7;  // REALVAL(7) afterwards
    } cases[] = {
        {11, "0000300", "00", ins152 + 0.7, 0.7},             // "00" adds the exterior RSI
        {11, "0000000", "00", 0.5 + 0.7, 0.7},                // empty wall code adds REALVAL(6)
        {11, "0000000000", "00", 0.7, 0.7},                   // ... but not ten zeros
        {11, "0000000", "10", 1.285 + 0.5, 1.285},            // board: its RSI is stored, not added again
        {5, "0000300", "0", ins152 + 0.0785, 0.7},            // inner film below component 8
    };
    for (const auto& c : cases) {
        wall(c.comp, c.wall, c.ext);
        R(6) = 0.5f;
        R(7) = 0.7f;
        NBSMLAY(I, R, C, 0);
        EXPECT_NEAR(R(10), c.R, 1e-5) << c.wall << " " << c.ext;
        EXPECT_NEAR(R(7), c.R7, 1e-5) << c.wall << " " << c.ext;
    }
    wall(5, "0000300", "0");
    I(2) = 1;
    NBSMLAY(I, R, C, 0);
    EXPECT_NEAR(R(10), ins152 + 0.12, 1e-5);

    // A floor with an unframed insulation sheet and the outer film.
    I(4) = 3;
    R(3) = 8;
    C(3) = "00100";
    NBSMLAY(I, R, C, 1);
    EXPECT_NEAR(R(10), 65 * 0.0217 + 0.037, 1e-5);
    EXPECT_EQ(boxes(), 0);
}

TEST_F(Basement, FramedWallsAndSteelAveraging) {
    // 38 x 89 wood studs at 406 mm with an empty cavity (an air gap of
    // 0.17), three plates and two corner studs: f = 0.1426827.
    wall(11, "1000000", "00");
    NBSMLAY(I, R, C, 0);
    EXPECT_NEAR(R(10), 0.1911442, 2e-5);
    // 92 mm steel studs behind 152 mm of MLB15: (2 R + Rp) / 3.
    wall(11, "7000300", "00");
    NBSMLAY(I, R, C, 0);
    EXPECT_NEAR(R(10), 3.6442940, 5e-5);
    EXPECT_EQ(boxes(), 0);
}

TEST_F(Basement, FoundationBlocksReadTheExteriorCodeFromTheSecondShortCode) {
    BSMT96.IFNDATN(1, 1) = 2;
    BSMT96.IFNDATN(1, 3) = 4;
    BSMT96.RFNDATN(1, 1) = 2.4f;
    BSMT96.RFNDATN(1, 3) = 30;
    BSMT96.RFNDATN(1, 15) = 0.5f;
    BSMT96.RFNDATN(1, 19) = 0.7f;
    BSMT96C.CFND7(1) = "0000300";
    BSMT96C.CFND2(1, 1) = "BB";  // configuration letters, not an exterior code
    BSMT96C.CFND2(1, 2) = "00";
    BSMT96C.CFND3(1) = "N/A";
    rt::real4 rsi = 0;
    BSMLAY(11, 1, 2, 0, 72, 72, rsi);
    EXPECT_NEAR(rsi, 152 * 0.023 + 0.7, 1e-5);
    EXPECT_FLOAT_EQ(BSMT96.RFNDATN(1, 19), 0.7f);
    EXPECT_EQ(boxes(), 0);

    BSMT96C.CFND2(1, 2) = "30";  // board row 8: MLB33 76 mm
    BSMLAY(11, 1, 2, 0, 72, 72, rsi);
    EXPECT_NEAR(BSMT96.RFNDATN(1, 19), 76 * 0.0277, 1e-5);
    EXPECT_NEAR(rsi, 76 * 0.0277 + 152 * 0.023, 1e-5);

    BSMT96C.CFND7(1) = "0000000";  // the stored wall RSI replaces the code
    BSMT96C.CFND2(1, 2) = "00";
    BSMT96.RFNDATN(1, 19) = 0.7f;
    BSMLAY(11, 1, 2, 0, 72, 72, rsi);
    EXPECT_NEAR(rsi, 0.5 + 0.7, 1e-5);

    // The above-grade wall gets the outer film 0.0037, the below-grade none.
    BSMT96C.CFND7(1) = "0000300";
    rt::real4 above = 0, below = 0;
    BSMLAY(10, 1, 2, 0, 72, 72, above);
    BSMLAY(11, 1, 2, 0, 72, 72, below);
    EXPECT_NEAR(above - below, 0.0037, 1e-6);

    // A foundation number outside 1..24 is refused.
    BSMLAY(11, 25, 2, 0, 72, 72, rsi);
    EXPECT_FLOAT_EQ(rsi, -1);
}

TEST_F(Basement, WalkoutBelowGradeWallLosesItsPonyWall) {
    BSMT96.IFNDATN(1, 1) = 7;
    BSMT96.IFNDATN(1, 3) = 4;
    BSMT96.RFNDATN(1, 1) = 2.4f;
    BSMT96.RFNDATN(1, 18) = 10;
    BSMT96.RFNDATN(1, 28) = 5;
    BSMT96C.CFND7(1) = "1000000";  // 38 x 89 studs
    BSMT96C.CFND2(1, 2) = "00";
    RAWDAT.LOCPONY(1) = 1;
    RAWDAT.WCFREL(15, 1, 1) = 0.6f;

    const auto direct = [&](float height) {
        const int iv[7] = {7, 0, 4, 2, 1, 11, 0};
        for (int k = 1; k <= 7; ++k) I(k) = iv[k - 1];
        R(1) = height;
        R(4) = 10;
        R(5) = 5;
        R(8) = R(9) = 72;
        C(1) = "1000000";
        C(2) = "00";
        NBSMLAY(I, R, C, 0);
        return R(10);
    };
    rt::real4 rsi = 0;
    BSMT96.IFNDATN(1, 4) = 3;
    BSMLAY(11, 1, 2, 0, 72, 72, rsi);
    EXPECT_NEAR(rsi, direct(1.8f), 1e-5);
    BSMT96.IFNDATN(1, 4) = 2;
    BSMLAY(11, 1, 2, 0, 72, 72, rsi);
    EXPECT_NEAR(rsi, direct(2.4f), 1e-5);
    EXPECT_NE(direct(1.8f), direct(2.4f));
}

TEST_F(Basement, LintelsOverBasementWindows) {
    // Lintel properties from the code.
    LintelInput in;
    in.R = 2;
    in.T = 200;
    in.An = 20;
    in.n = 0;
    const std::string wood = "100", steel = "010", insulated = "102";
    in.code = in.name = wood;
    LintelResult r = lintel_correction(in);
    EXPECT_EQ(r.members, 2);
    EXPECT_FALSE(r.steel);
    EXPECT_DOUBLE_EQ(r.thickness, 38);
    EXPECT_DOUBLE_EQ(r.rho_m, 0.0085);
    EXPECT_DOUBLE_EQ(r.rho_i, 0.000001);
    in.code = in.name = steel;
    r = lintel_correction(in);
    EXPECT_TRUE(r.steel);
    EXPECT_EQ(r.members, 1);
    EXPECT_NEAR(r.Rl, 0.00063, 1e-9);
    in.code = in.name = insulated;  // entry 21: MLB33 38.1 mm beside the lintel
    r = lintel_correction(in);
    EXPECT_EQ(r.entry, 21);
    EXPECT_NEAR(r.rho_i, 0.0277, 1e-7);
    EXPECT_NEAR(r.ti_used, 38.1, 1e-5);

    // Heights by opening width.
    EXPECT_DOUBLE_EQ(lintel_height(560, false), 0.089);
    EXPECT_NEAR(lintel_height(561, false), 0.14, 1e-7);
    EXPECT_NEAR(lintel_height(3000, false), 0.286, 1e-7);
    EXPECT_DOUBLE_EQ(lintel_height(300, true), 0.2032);

    // Strips that cover the whole net wall: An / U.
    in.code = in.name = wood;
    in.n = 1;
    in.An = 0.1;
    PARM.SCTCH1(1) = 3000;
    r = lintel_correction(in);
    EXPECT_NEAR(r.result, in.An / r.U, 1e-12);

    // Library lintels: a wood one of no thickness counts 38 mm, a steel one stays 0.
    CODAT1.LNTCNT = 2;
    CODAT2.LINTELNAME(1) = "Header A";
    CODAT1.LNTTYP(1, 1) = 2;
    CODAT1.LCODREL(1, 1) = 0.0085f;
    CODAT2.LINTELNAME(2) = "Header S";
    CODAT1.LNTTYP(2, 1) = 1;
    CODAT1.LNTTYP(2, 2) = 2;
    const std::string lib = "L01", a = "Header A", s = "Header S", none = "Header X", blank = "   ";
    in.code = lib;
    in.name = a;
    EXPECT_DOUBLE_EQ(lintel_correction(in).thickness, 38);
    in.name = s;
    r = lintel_correction(in);
    EXPECT_TRUE(r.steel);
    EXPECT_DOUBLE_EQ(r.thickness, 0);
    in.name = none;
    EXPECT_EQ(lintel_correction(in).failure, LintelResult::NoLibraryType);
    in.code = blank;
    in.name = blank;
    EXPECT_EQ(lintel_correction(in).failure, LintelResult::Blank);
}

TEST_F(Basement, LintelEntryOfTheFoundationDrivesTheWall) {
    wall(10, "1000000", "00");
    I(7) = 1;
    R(9) = 71;  // 1 m2 of window
    PARM.SCTCH1(1) = 1000;
    PARM.SCTCH2(1) = 1000;
    BSMT96C.FNDLABEL(1, 1) = "Main basement";
    BSMT96C.FNDLABEL(1, 5) = "N/A";
    NBSMLAY(I, R, C, 0);
    const float without = R(10);
    BSMT96C.FNDLABEL(1, 5) = "010";  // one steel lintel member
    NBSMLAY(I, R, C, 0);
    EXPECT_LT(R(10), without);
    EXPECT_GT(R(10), 0);
    EXPECT_EQ(boxes(), 0);

    BSMT96C.FNDLABEL(1, 5) = "LMissing";
    NBSMLAY(I, R, C, 0);
    EXPECT_FLOAT_EQ(R(10), -1);
    ASSERT_EQ(boxes(), 1);
    EXPECT_NE(last_box().find("lintel that is not defined"), std::string::npos) << last_box();
    EXPECT_NE(last_box().find("(Main basement): LMissing"), std::string::npos) << last_box();
}

TEST_F(Basement, FoundationPagesEntry) {
    boot_with_log();
    const struct {
        int choice, units;
        float want;
    } layers[] = {{9, 1, 1.5f}, {9, 2, 1.5f * 5.678263f}, {1, 1, 1.285f}, {10, 3, 1.4035f * 5.678263f}};
    for (const auto& c : layers) {
        I(8) = c.units;
        I(10) = c.choice;
        NBSMLAYX(I, R, C);
        EXPECT_NEAR(R(10), c.want, 1e-4) << c.choice << " " << c.units;
    }
    I(10) = 11;
    R(10) = 5;
    NBSMLAYX(I, R, C);
    EXPECT_FLOAT_EQ(R(10), 0);
    ASSERT_EQ(boxes(), 1);
    EXPECT_EQ(last_box(), "NBSMLAYX - IntVal(10) is out of range       11");

    // Foundation kind 6 selects the inner film 0.12 through INTVAL(2).
    I(1) = 6;
    I(10) = 1;
    NBSMLAYX(I, R, C);
    EXPECT_EQ(I(2), 1);
    I(1) = 2;
    NBSMLAYX(I, R, C);
    EXPECT_EQ(I(2), 0);

    // Imperial walkout of 30 ft by 20 ft: 30.48 m of perimeter; the trace
    // level is put back, also after an alert.
    DEVICE.IODFLT(7) = 0;
    const int iv[10] = {7, 0, 4, 2, 1, 10, 1, 2, 0, 0};
    for (int k = 1; k <= 10; ++k) I(k) = iv[k - 1];
    R.fill(0);
    R(1) = 8;
    R(4) = 30;
    R(5) = 20;
    R(8) = 800;
    R(9) = 790;
    C(1) = "1000000";
    C(2) = "00";
    PARM.SCTCH1(1) = 900;
    PARM.SCTCH2(1) = 1000;
    BSMT96C.FNDLABEL(1, 5) = "LMissing";
    NBSMLAYX(I, R, C);
    EXPECT_NEAR(R(10), -5.678263, 1e-5);
    EXPECT_EQ(DEVICE.IODFLT(7), 0);
    const std::string log = log_text();
    EXPECT_NE(log.find("   30480.0"), std::string::npos) << log;
    EXPECT_NE(log.find(" Imperial slab   5.67826"), std::string::npos) << log;
}

}  // namespace

// The depth beside a lintel is the first framed layer's when it is deeper
// than 10 mm, else the whole wall's: 89 mm beside two 38 mm members leaves
// 13 mm of the 38.1 mm board (MLB33, 0.0277 per mm).
TEST_F(Basement, LintelDepthIsTheFirstFramedLayers) {
    LintelInput in;
    in.R = 2;
    in.Reff1 = 0.5;
    in.T = 200;
    in.d1 = 89;
    in.An = 20;
    in.n = 1;
    PARM.SCTCH1(1) = 3000;
    const std::string insulated = "102";
    in.code = in.name = insulated;
    LintelResult r = lintel_correction(in);
    EXPECT_NEAR(r.R0, 13, 1e-9);
    EXPECT_NEAR(r.ti_used, 13, 1e-9);
    EXPECT_NEAR(r.Rl, 2 * 38 * 0.0085 + 0.0277 * 13, 1e-6);
    EXPECT_NEAR(r.Rlp, 2 - 0.5 + 1.0061, 1e-6);
    EXPECT_NEAR(r.Al, 3 * 0.286, 1e-6);
    EXPECT_NEAR(r.result, 20 / ((20 - 0.858) / 2 + 0.858 / 2.5061), 1e-5);
    in.d1 = 10;  // not deeper than 10 mm: the whole 200 mm
    r = lintel_correction(in);
    EXPECT_NEAR(r.R0, 124, 1e-9);
    EXPECT_NEAR(r.ti_used, 38.1, 1e-5);
}

// A framed basement floor worked out by hand: 38 x 89 wood joists at
// 406 mm across a floor 8 m wide, an empty cavity (its air gap 0.18) and
// the outer film 0.037.  Framing fraction (8000/406 - 1) 38 / (8000 - 89)
// = 0.0898456; joists 0.0085 x 89; cavity 0.01 x 0.000001 + 0.18.
TEST_F(Basement, FramedFloorPinned) {
    wall(11, "0000000", "00");
    I(4) = 3;
    R(3) = 8;
    C(3) = "10000";
    NBSMLAY(I, R, C, 1);
    const double f = (8000.0 / 406 - 1) * 38 / (8000.0 - 89);
    EXPECT_NEAR(f, 0.0898456, 1e-7);
    const double Rc = 0.01 * 0.000001 + 0.18;
    EXPECT_NEAR(R(10), 1 / (f / (0.0085 * 89) + (1 - f) / Rc) + 0.037, 2e-6);
    EXPECT_NEAR(R(10), 0.2302301, 2e-6);
}
