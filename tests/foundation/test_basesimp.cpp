// The simplified foundation model: geometry limits, the automatic corner
// type, the configuration-number guard and the coefficients of one case of
// every corner type worked out from the correlations.
#include "test_common.h"

#include <cstdio>

#include "support.h"

using namespace fndtest;

namespace {

class Basesimp : public FoundationTest {};

TEST_F(Basesimp, CoefficientsOfEveryCornerType) {
    struct Case {
        int c;
        float H, D, L, W, OL, R, k, wt;
        bool slab;
        std::array<double, 4> want;
    };
    // Worked out in double precision from the correlations, the parameter
    // sets' coefficients and the corner table.
    const Case cases[] = {
        {1, 2.4f, 1.8f, 10, 8, 0, 3.5f, 1.9f, 8, false, {7.43197, 72.4755, 25.9391, 2.76778}},          // BCIN_1, type 3
        {9, 2.4f, 1.8f, 10, 8, 0, 0.01f, 1.275f, 5, false, {66.168, 126.07, 66.0175, 3.064}},           // BCNN_1, type 1
        {3, 2.2f, 1.5f, 12, 7, 0, 2.0f, 0.85f, 12, false, {16.3493, 59.6004, 30.9945, 2.96932}},        // BCIN_3, type 2
        {7, 2.5f, 2.1f, 14, 11, 0, 6.0f, 1.275f, 8, false, {69.0014, 101.2054, 30.5704, 2.92587}},      // BCEN_3, type 4, R held at 5
        {5, 2.4f, 1.8f, 9, 9, 0, 1.5f, 1.9f, 8, false, {22.097, 85.6587, 33.4877, 2.82022}},            // BCEN_1, type 5
        {72, 2.4f, 1.2f, 10, 8, 0, 2.5f, 1.275f, 8, false, {16.1538, 28.8698, 10.835, 2.82197}},        // BCIA_1, type 6
        {19, 2.4f, 1.8f, 10, 8, 0, 2.5f, 1.275f, 8, false, {9.38498, 41.8654, 17.0646, 2.8735}},        // BCIB_1, type 7
        {25, 2.4f, 1.8f, 10, 8, 0, 2.5f, 1.275f, 8, false, {18.712, 41.7041, 16.2793, 2.818}},          // BCEB_1, type 8
        {11, 2.4f, 1.8f, 10, 8, 0.7f, 2.0f, 1.275f, 8, false, {15.5744, 59.998, 19.969, 2.81048}},      // BCCN_1, 99 -> 5
        {28, 2.4f, 1.8f, 12, 9, 0, 0.0f, 1.275f, 8, true, {1.19898, 63.4229, 29.772, 2.878}},           // SCN_1, 98
        {52, 0, 0.05f, 12, 9, 0, 1.76f, 1.275f, 8, true, {0.982037, 37.8268, 16.5775, 2.86388}},        // SCB_25, type 7
    };
    for (const Case& c : cases) {
        const auto got = model(c.c, c.H, c.D, c.L, c.W, c.OL, c.R, c.k, c.wt, c.slab ? 3 : 2);
        for (int j = 0; j < 4; ++j) EXPECT_TRUE(near_rel(got[j], c.want[j])) << "configuration " << c.c << " result " << j;
    }
    EXPECT_EQ(boxes(), 0);
}

// Past RSI 5, the end of the range the correlations were fitted on, the
// model computes RSI 5: every configuration's results stay as they are
// there (past it the fitted powers would let some loss rise again), and
// the caller's resistance is left as given.
TEST_F(Basesimp, ResistanceHeldAtTheEndOfTheFittedRange) {
    for (int c = 1; c <= DIRWTH.NPARM; ++c) {
        const int type = PARMCH.BSMNAM(c)[0] == 'S' ? 3 : 2;
        const auto at5 = model(c, 2.4f, 1.8f, 12, 9, 0.6f, 5.0f, 1.275f, 8, type);
        const auto at4 = model(c, 2.4f, 1.8f, 12, 9, 0.6f, 4.9f, 1.275f, 8, type);
        for (float R : {5.5f, 7.0f, 12.0f}) {
            const auto v = model(c, 2.4f, 1.8f, 12, 9, 0.6f, R, 1.275f, 8, type);
            for (int j = 0; j < 4; ++j) EXPECT_FLOAT_EQ(v[j], at5[j]) << "configuration " << c << " RSI " << R;
        }
        // Just inside the range the resistance still counts.
        if (PARM.IUNINSUL(c) != c) EXPECT_NE(at4[1], at5[1]) << "configuration " << c;
    }
    rt::int32 i = 1, c = 1;
    float H = 2.4f, D = 1.8f, L = 12, W = 9, OL = 0, R = 7.0f, k = 1.275f, wt = 8;
    BASESIMP(i, c, H, D, L, W, OL, R, k, wt);
    EXPECT_FLOAT_EQ(R, 7.0f);
}

TEST_F(Basesimp, InsulatedConcreteBasementIsOfTheRightOrder) {
    // BCIN_1, 10 x 8 m, 2.4 m high, 1.8 m below grade, RSI 3.5, soil 1.9,
    // water table 8 m: conductances of the order of 1 W/K per metre of
    // perimeter.
    const auto v = model(1, 2.4f, 1.8f, 10, 8, 0, 3.5f, 1.9f, 8);
    std::printf("BCIN_1 10x8 m, H 2.4, D 1.8, RSI 3.5, k 1.9, WT 8: Sag %.3f SbgAvg %.3f SbgVar %.3f W/K, phase %.3f rad\n",
                v[0], v[1], v[2], v[3]);
    const float perimeter = 36.0f;
    for (int j = 0; j < 3; ++j) {
        EXPECT_GT(v[j] / perimeter, 0.1f) << j;
        EXPECT_LT(v[j] / perimeter, 5.0f) << j;
    }
    EXPECT_GT(v[3], 0.0f);
    EXPECT_LT(v[3], 3.1416f);
    // The uninsulated twin loses more above grade and below grade.
    const auto u = model(10, 2.4f, 1.8f, 10, 8, 0, 0, 1.9f, 8);
    EXPECT_GT(u[0], 3 * v[0]);
    EXPECT_GT(u[1], v[1]);
}

TEST_F(Basesimp, GeometryIsNormalised) {
    // Length and width in either order.
    EXPECT_EQ(model(1, 2.4f, 1.8f, 6, 10, 0, 2, 1.275f, 8), model(1, 2.4f, 1.8f, 10, 6, 0, 2, 1.275f, 8));
    // Height at least 1.0; depth at least 0.65; at least 0.1 m above grade.
    EXPECT_EQ(model(1, 0.5f, 0.65f, 10, 8, 0, 2, 1.275f, 8), model(1, 1.0f, 0.65f, 10, 8, 0, 2, 1.275f, 8));
    EXPECT_EQ(model(1, 2.4f, 0.3f, 10, 8, 0, 2, 1.275f, 8), model(1, 2.4f, 0.65f, 10, 8, 0, 2, 1.275f, 8));
    EXPECT_EQ(model(1, 1.0f, 1.0f, 10, 8, 0, 2, 1.275f, 8), model(1, 1.0f, 0.9f, 10, 8, 0, 2, 1.275f, 8));
    EXPECT_NE(model(1, 1.0f, 1.0f, 10, 8, 0, 2, 1.275f, 8), model(1, 1.0f, 0.85f, 10, 8, 0, 2, 1.275f, 8));
    // A slab is computed at height 0 and depth 0.05 whatever it is given.
    EXPECT_EQ(model(52, 2.4f, 1.8f, 10, 8, 0, 2, 1.275f, 8, 3), model(52, 0, 0, 10, 8, 0, 2, 1.275f, 8, 3));
    // A negative overlap counts as none.
    EXPECT_EQ(model(11, 2.4f, 1.8f, 10, 8, -1, 2, 1.275f, 8), model(11, 2.4f, 1.8f, 10, 8, 0, 2, 1.275f, 8));
}

// A crawl-space floor and a walkout's slab part are modelled with the slab
// correlations at the slab's own geometry (height 0, depth 0.05), as their
// callers pass it; the basement limits (1.0 m, 0.65 m) would raise the
// below-grade conductances by 3-4 % (SCN_1 12 x 9 m: 65.633 for 63.423 W/K).
TEST_F(Basesimp, CrawlSpacesAndWalkoutSlabsTakeSlabGeometry) {
    struct Case {
        int c;
        float R;
        std::array<double, 4> want;  // worked out in double precision at H 0, D 0.05
    } cases[] = {
        {28, 0.0f, {1.19898, 63.4229, 29.7720, 2.87800}},   // SCN_1
        {34, 1.76f, {1.15270, 57.8644, 25.7190, 2.83731}},  // SCB_1
    };
    for (const Case& c : cases) {
        for (int type : {4, 5, 6, 7}) {
            const auto got = model(c.c, 0, 0.05f, 12, 9, 0, c.R, 1.275f, 8, type);
            for (int j = 0; j < 4; ++j)
                EXPECT_TRUE(near_rel(got[j], c.want[j])) << "set " << c.c << " type " << type << " result " << j;
        }
    }
    // A basement set keeps the basement limits.
    EXPECT_EQ(model(1, 0, 0.05f, 10, 8, 0, 2, 1.275f, 8, 7), model(1, 1.0f, 0.65f, 10, 8, 0, 2, 1.275f, 8, 7));
}

TEST_F(Basesimp, ResistanceBelowOneHundredthIsRaisedInTheCallersVariable) {
    BSMT96.IFNDATN(1, 1) = 2;
    rt::int32 i = 1, c = 1;
    float H = 2.4f, D = 1.8f, L = 10, W = 8, OL = 0, R = 0, k = 1.275f, wt = 8;
    BASESIMP(i, c, H, D, L, W, OL, R, k, wt);
    EXPECT_EQ(R, 0.01f);
    EXPECT_EQ(H, 2.4f);
    EXPECT_EQ(D, 1.8f);
    EXPECT_EQ(c, 1);
    EXPECT_EQ(model(1, 2.4f, 1.8f, 10, 8, 0, 0, 1.275f, 8), model(1, 2.4f, 1.8f, 10, 8, 0, 0.01f, 1.275f, 8));
}

TEST_F(Basesimp, AutomaticTypeFollowsTheOverlap) {
    // Copies of BCCN_1 (type 99) with the types 4, 5 and 3 fixed.
    const int n = DIRWTH.NPARM;
    for (int t = 1; t <= 3; ++t) {
        for (int a = 1; a <= 40; ++a) PARM.BSMTP7(a, n + t) = PARM.BSMTP7(a, 11);
        PARMCH.BSMNAM(n + t) = "BCCN_1";
    }
    PARM.BSMTP7(39, n + 1) = 4;
    PARM.BSMTP7(39, n + 2) = 5;
    PARM.BSMTP7(39, n + 3) = 3;
    DIRWTH.NPARM = n + 3;
    const auto with = [&](int c, float OL, float D) { return model(c, 2.4f, D, 10, 8, OL, 2, 1.275f, 8); };
    // Overlap 0.5: type 4.
    EXPECT_EQ(with(11, 0.5f, 1.8f), with(n + 1, 0.5f, 1.8f));
    // Overlap 0.7, H 2.4, D 1.8: 1.9 / 1.3 > 1, type 5.
    EXPECT_EQ(with(11, 0.7f, 1.8f), with(n + 2, 0.7f, 1.8f));
    // Overlap 0.7, H 2.4, D 0.7: 0.8 / 2.4, type 3.
    EXPECT_EQ(with(11, 0.7f, 0.7f), with(n + 3, 0.7f, 0.7f));
    // The three types give different corrections.
    EXPECT_NE(with(n + 1, 0.7f, 1.8f)[1], with(n + 2, 0.7f, 1.8f)[1]);
    EXPECT_NE(with(n + 2, 0.7f, 1.8f)[1], with(n + 3, 0.7f, 1.8f)[1]);
}

TEST_F(Basesimp, ConfigurationOutsideTheSetsShowsItsBoxAndUsesTheFirst) {
    const auto first = model(1, 2.4f, 1.8f, 10, 8, 0, 2, 1.275f, 8);
    for (int c : {0, DIRWTH.NPARM + 1}) {
        script.h.shown.clear();
        EXPECT_EQ(model(c, 2.4f, 1.8f, 10, 8, 0, 2, 1.275f, 8), first) << c;
        ASSERT_EQ(boxes(), 1);
        EXPECT_EQ(box(0).rfind(" BASESIMP argument NumCC is out ofRange, PROGRAM ERROR [Report to authorities] --==-->", 0),
                  0u);
        EXPECT_NE(box(0).find(std::to_string(c)), std::string::npos);
        EXPECT_NE(box(0).find("145"), std::string::npos);
    }
}

}  // namespace
