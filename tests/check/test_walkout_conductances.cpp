// A walkout's conductances from its areas and perimeters: the second pass
// of the foundation check gives the model the walkout's basement part and
// slab part, and the basement conductances then count every wall, edge and
// area of the walkout once.
#include "test_common.h"

#include <algorithm>
#include <random>

#include "envelope_support.h"
#include "qor/foundation.h"
#include "qor/house/walkout.h"

namespace {
using namespace envtest;
using qor::check_detail::fnd_state;

// A model whose conductances are plain in the geometry it is given, with
// the real model's least height (1 m) and depth: 1 W/K per m2 of the band
// above grade along the whole rectangle, 0.5 W/K per m2 of the wall below
// grade and 0.1 W/K per m2 of floor, 0.25 W/K per metre for the periodic
// part.
void linear_model(rt::int32& i, rt::int32& c, rt::real4& H, rt::real4& D, rt::real4& L, rt::real4& W, rt::real4& O,
                  rt::real4& R, rt::real4& k, rt::real4& wt) {
    model_calls().push_back({i, c, H, D, L, W, O, R, k, wt});
    const float h = std::max(H, 1.0f), d = std::max(D, qor::kModelLeastDepth), P = 2 * (L + W);
    BSMT96.RFNDATN(i, 10) = (h - d) * P;
    BSMT96.RFNDATN(i, 11) = 0.5f * d * P + 0.1f * L * W;
    BSMT96.RFNDATN(i, 12) = 0.25f * P;
    BSMT96.RFNDATN(i, 13) = 1.0f;
}

class Walkout : public EnvelopeTest {
protected:
    void SetUp() override {
        EnvelopeTest::SetUp();
        configuration(2, 0, 1, 0, 0, "BCIN_2", 2);   // class 2: the below-grade wall's resistance
        configuration(32, 0, 0, 0, 0, "SCN_7", 29);  // the walkout slab, resistance 1.0
        configuration(29, 0, 0, 0, 0, "SCN_2", 29);
        RAWDAT.GENDES(5) = 3;
        RAWDAT.GENDES(79) = 1;
    }
    // Walkout 1 (the shared slot), with its pony wall.
    static void walkout(int w, float a, float b, float q, float ag, float bg, float pony) {
        walkout_slot(w, a, b, q, ag, bg, pony);
        RAWDAT.NTRIES(15) = 0;
        if (pony > 0) {
            // Its pony wall, whole, of RSI 2.
            RAWDAT.NTRIES(15) = 1;
            RAWDAT.LOCPONY(1) = 1;
            CALDAT.ELAREA(15, 1) = pony;
            CALDAT.ELANET(6, 1) = pony;
            CALDAT.ELRVAL(15, 1) = 2;
        }
        for (int j = 20; j <= 23; ++j) BSMT96.RFNDATN(1, j) = 0;
    }
    struct Conductances {
        float wall, below;
    };
    static Conductances conductances() {
        EXPECT_EQ(fndchk(2), 0);
        rt::int32 i = 1, dg = 0;
        rt::real4 above = 0, main = 0, below = 0, floor = 0, wall = 0, header = 0, pony = 0;
        qor::BASEMENTU_VALUES(i, above, main, below, floor, dg);
        qor::basement_above_grade_parts(wall, header, pony);
        return {wall, below};
    }
};

// By hand, walls 0.25 thick, plan 10 x 6, the slab part 3 long:
// - Type 2 (d1 1.6, d4 0.4, L3 6): 19 m2 below grade over the run of the
//   basement part's three walls 2 x 7 + 6 = 20 m, a depth of 0.95; 57.8 m2
//   above grade of which the open side 2.4 x (6 + 2 x 3) = 28.8 stands in
//   the air from the slab up, so the band is 29 / 20 = 1.45 high and the
//   model's height 2.4.  The basement part is the rectangle 7.25 x 6.5
//   (27.5 m of perimeter, 47.125 m2) whose side 6.5 lies against the slab
//   part: 21 m are walls.  The model computes the floor of the same
//   characteristic dimension B = 2 x 47.125 / 21 = 4.4881, the square of
//   side 2B, and the part keeps 21 m of it: the band gives 1.45 x 21 =
//   30.45 W/K, the ground 0.5 x 0.95 x 21 + 0.1 x 47.125 = 14.6875.  The
//   slab strip of 6.5 x 3.25 (19.5 m, 21.125 m2) has 13 m of open edge: 0.35 x
//   13 = 4.55 and 0.5 x 0.65 x 13 + 0.1 x 21.125 = 6.3375.  The wall (RSI
//   0.25 here, 0.4 with its air films: 2.5 W/m2K in the air) then takes
//   4.55 + the band's 29 / 29 x 30.45 + the open side in the air, 28.8 /
//   0.4: 107 W/K; below grade 21.025 W/K.
// - The same on plan 6 x 12, the slab part 2 long (L3 3): 19 m2 below
//   grade, 67.4 above of which 2.4 x 16 = 38.4 open; the basement part
//   12.5 x 4.25 (53.125 m2, 21 m of walls, B = 5.0595) is computed as 12.5
//   x 8.5, the slab strip of 12.5 x 2.25 (28.125 m2, 17 m open, B = 3.3088) as
//   12.5 x 4.5: the wall 0.35 x 17 + 30.45 + 38.4 / 0.4 = 132.4 W/K, below
//   grade 9.975 + 5.3125 + 5.525 + 2.8125 = 23.625 W/K.
// - Type 4 (d1 1.0, d5 0.3) on the first plan: the concrete is 0.3 above
//   grade on the 20 m run (6 m2), the rest of the walls is pony wall (51.8
//   m2).  The model sees the band 0.3 on top of the depth 0.95: 0.3 x 21 =
//   6.3 W/K, the wall 4.55 + 6.3 = 10.85.  (Its height averaged over the
//   whole 32 m gave the model a band of 0.05: 8.20.)
// - Type 1 on plan 10 x 8, shallow: 18 m2 below grade over 36 m (0.5
//   deep, computed at the least depth 0.65), 68.4 m2 above (a band of
//   1.9): the model gets 0.65 + 1.9, the whole band on its 38 m of outside
//   perimeter: 1.9 x 38 = 72.2 W/K, no edge inside; below grade 0.5 x 0.65
//   x 38 + 0.1 x 10.5 x 8.5 = 21.275.  (The band cut to 2.4 - 0.65 gave
//   66.5.)
TEST_F(Walkout, ConductancesCountEachEdgeAndAreaOnce) {
    qor::set_foundation_model(&linear_model);
    const struct Case {
        int type;
        float a, b, q, ag, bg, pony;
        float wall, below;
        float part[2], slab[2];  // the rectangles the model computes
    } cases[] = {
        {2, 10, 6, 3, 57.8f, 19, 0, 4.55f + 30.45f + 28.8f / 0.4f, 21.025f, {8.97619f, 8.97619f}, {6.5f, 6.5f}},
        {2, 6, 12, 2, 67.4f, 19, 0, 5.95f + 30.45f + 38.4f / 0.4f, 23.625f, {12.5f, 8.5f}, {12.5f, 4.5f}},
        {4, 10, 6, 3, 6.0f, 19, 51.8f, 10.85f, 21.025f, {8.97619f, 8.97619f}, {6.5f, 6.5f}},
        {1, 10, 8, 0, 68.4f, 18, 0, 72.2f, 21.275f, {10.5f, 8.5f}, {0, 0}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.type * 100 + k.a);
        walkout(k.type, k.a, k.b, k.q, k.ag, k.bg, k.pony);
        // A wall of so little resistance that the band's share stays under
        // its loss in the outdoor air.
        CALDAT.ELRVAL(10, 1) = 0.25f;
        model_calls().clear();
        const Conductances c = conductances();
        EXPECT_NEAR(c.wall, k.wall, 2e-3f);
        EXPECT_NEAR(c.below, k.below, 2e-3f);
        ASSERT_EQ(model_calls().size(), k.type == 1 ? 1u : 3u);
        EXPECT_NEAR(model_calls()[0].L, k.part[0], 1e-4f);
        EXPECT_NEAR(model_calls()[0].W, k.part[1], 1e-4f);
        if (k.type == 1) continue;
        EXPECT_NEAR(model_calls()[2].L, k.slab[0], 1e-4f);
        EXPECT_NEAR(model_calls()[2].W, k.slab[1], 1e-4f);
        // The periodic part keeps the open share of each rectangle.
        const float walls = 2 * (k.a - k.q) + k.b + 1.0f, open = k.b + 2 * k.q + 1.0f;
        EXPECT_NEAR(BSMT96.RFNDATN(1, 12), 0.25f * walls, 1e-4f);
        EXPECT_NEAR(BSMT96.RFNDATN(1, 22), 0.25f * open, 1e-4f);
        EXPECT_FLOAT_EQ(BSMT96.RFNDATN(1, 13), 1.0f);
    }
}

// The model's call for those walkouts: the depth and the height it is given.
TEST_F(Walkout, ModelSeesTheConcreteBandAboveItsDepth) {
    const struct Case {
        int type;
        float a, b, q, ag, bg, pony, depth, height;
    } cases[] = {
        {2, 10, 6, 3, 57.8f, 19, 0, 0.95f, 2.4f},
        {4, 10, 6, 3, 6.0f, 19, 51.8f, 0.95f, 1.25f},
        {1, 10, 8, 0, 68.4f, 18, 0, 0.5f, 2.55f},
        {3, 10, 8, 0, 7.2f, 54, 15.6f, 1.5f, 1.7f},  // band 7.2 / 36 = 0.2 over 54 / 36
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.type);
        walkout(k.type, k.a, k.b, k.q, k.ag, k.bg, k.pony);
        model_calls().clear();
        EXPECT_EQ(fndchk(2), 0);
        ASSERT_GE(model_calls().size(), 1u);
        EXPECT_NEAR(model_calls()[0].D, k.depth, 1e-5f);
        EXPECT_NEAR(model_calls()[0].H, k.height, 1e-5f);
    }
}

// Walkouts of every type and many sizes, uninsulated, on the real model:
// the exposed areas never exceed the walls they belong to, even when the
// typed exposure is larger, and no walkout loses more per m2 than its
// surfaces would standing in outdoor air (0.2 m of concrete, 0.12 + 0.2 /
// 1.7 + 0.03 m2K/W: 3.74 W/m2K): neither the whole foundation per m2 of
// its walls and floors, nor the whole concrete walls above grade per m2.
TEST_F(Walkout, NoWalkoutLosesMoreThanItsWallsInOutdoorAir) {
    qor::set_foundation_model(nullptr);
    configuration(10, 0, 0, 0, 0, "BCNN_2", 10);
    std::mt19937 rng(101);
    auto uni = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    const float u_air = 1.0f / (0.12f + 0.2f / 1.7f + 0.03f);
    int tested = 0;
    for (int n = 0; n < 200; ++n) {
        const int w = 1 + n % 4;
        SCOPED_TRACE(n);
        // Dimensions L1, L2, L3, L4 and heights d1..d5 that the walkout test
        // accepts, then its areas.
        rt::real4 L1 = uni(6, 15), L2 = uni(5, 12), L4 = w == 2 || w == 4 ? uni(1.5f, 0.45f * L1) : 0.0f;
        rt::real4 L3 = uni(0.5f, std::max(0.6f, L1 - L4 - 0.5f)), H = uni(2.2f, 2.8f);
        rt::real4 d1 = uni(0.3f, 1.9f), d2 = uni(0.3f, 1.9f), d3 = uni(0.3f, 1.9f), d4 = uni(0.1f, 1.9f);
        rt::real4 d5 = uni(0.1f, std::max(0.15f, H - std::max(d1, d2) - 0.1f));
        rt::FArray<rt::real4, 5> A{};
        rt::int32 st = 0;
        qor::TESTWALKOUT(-w, L1, L2, L3, L4, d1, d2, d3, d4, d5, H, st);
        if (st != 0) continue;
        qor::WALKAREA(w, L1, L2, L3, L4, d1, d2, d3, d4, d5, H, A, st);
        ASSERT_EQ(st, 0);
        ++tested;
        walkout(w, L1, L2, L4, A(1), A(2), A(3));
        BSMT96.IFNDATN(1, 11) = 10;  // concrete walls and floor, no insulation
        BSMT96.IFNDATN(1, 6) = 28;   // and the slab part's
        BSMT96.RFNDATN(1, 1) = H;
        BSMT96.RFNDATN(1, 15) = 0.0f;
        CALDAT.ELRVAL(10, 1) = CALDAT.ELRVAL(11, 1) = 0.12f;
        // Every third walkout has exposed areas typed larger than its walls.
        BSMT96.ISPECEXPOSED(1) = n % 3 == 0 ? 1 : 0;
        BSMT96.RSPECEXPOSED(1, 1) = L2 + 2 * L4;
        BSMT96.RSPECEXPOSED(1, 2) = 1.5f * A(1);
        BSMT96.RSPECEXPOSED(1, 3) = 2.0f * A(2);
        BSMT96.RSPECEXPOSED(1, 4) = 1.2f * A(3);
        const Conductances c = conductances();
        EXPECT_LE(BSMT96.RFNDATN(1, 54), A(1) + 1e-3f);
        EXPECT_LE(BSMT96.RFNDATN(1, 55), A(2) + 1e-3f);
        EXPECT_LE(BSMT96.RFNDATN(1, 56), A(3) + 1e-3f);
        // The whole foundation against its walls and floors, and the
        // concrete walls of types 1 and 2 (whole walls, no pony wall) above
        // grade against the same walls in the air.
        const float area = BSMT96.RFNDATN(1, 54) + BSMT96.RFNDATN(1, 55) + A(4) + A(5);
        EXPECT_LE((c.wall + c.below) / area, u_air) << "type " << w;
        if (w <= 2) EXPECT_LE(c.wall / BSMT96.RFNDATN(1, 54), u_air) << "type " << w << ", " << A(1) << " m2";
    }
    EXPECT_GT(tested, 120);
}

}  // namespace
