// Plan-shape dimensions, walkout geometry, the house height check, the
// default base load, the foundation wall thickness and the code composer.
#include "test_common.h"

#include <cmath>
#include <string>

#include "core_test.h"
#include "qor/house/walkout.h"
#include "qor/quickentry.h"

namespace {
using namespace qor;
using FArray5 = rt::FArray<rt::real4, 5>;

// Fixture for the tests below. Inputs go in through the shared QEM001 arrays as well as through
// arguments, and messages are read back from script.h.shown, so a test that reuses a routine
// clears that list before it counts boxes again.
class Geometry : public coretest::CoreTest {
protected:
    // Options 5 (plan shape), 6 (units, 1 for metres) and 7 (foundation type) are set after both
    // start-up calls, so nothing those calls store can replace them. The list of boxes is emptied
    // last, so messages of the start-up don't count in a test.
    void SetUp() override {
        CoreTest::SetUp();
        reset_quickentry();
        boot_bundled();
        QEM001.QEMOPT(5) = 1;
        QEM001.QEMOPT(6) = 1;
        QEM001.QEMOPT(7) = 1;
        script.h.shown.clear();
    }
    // Looks through all boxes shown since the list was last cleared, so a test need not know which
    // box carries the text.
    bool box_has(const std::string& part) const {
        for (const auto& m : script.h.shown)
            if (m.text.find(part) != std::string::npos) return true;
        return false;
    }
};

// ------------------------------------------------------------ DIMENSIONSF
TEST_F(Geometry, PlanDimensionsBothWays) {
    // One call of DIMENSIONSF: functions 1 and 3 work out A and P from the sides, 2 and 4 the
    // sides from A and P. In the failing rows the status is the function's own number, 2 or 4, and
    // 0 stands for success.
    struct Case {
        int fn, shape;
        float L, W, A, P;     // in
        float wL, wW, wA, wP; // expected
        int status, boxes;
    };
    const Case cases[] = {
        // 10 x 8 rectangle: A = 80, P = 2 * 18.
        {1, 1, 10, 8, 0, 0, 10, 8, 80, 36, 0, 0},
        // D = 36^2 - 16 * 80 = 16: W = (36 + 4) / 4 = 10, L = 8; the longer side in W.
        {2, 1, 0, 0, 80, 36, 8, 10, 80, 36, 0, 0},
        // Shape 3: factor 0.9, side factor sqrt(0.9) = 0.948683: A = 0.9 * 80, P = 2 * 18 * 0.948683.
        {1, 3, 10, 8, 0, 0, 10, 8, 72, 34.15259f, 0, 0},
        // Shape 8 (12 corners): factor 0.8.
        {3, 8, 10, 8, 0, 0, 10, 8, 64, 32.19938f, 0, 0},
        // D = 400 - 96 = 304: W = (20 + 17.435596) / 4, L = (20 - 17.435596) / 4 < 1 m: text 2206.
        {2, 1, 0, 0, 6, 20, 0.641101f, 9.358899f, 6, 20, 2, 1},
        // The same without message boxes.
        {4, 1, 0, 0, 6, 20, 0.641101f, 9.358899f, 6, 20, 4, 0},
        // No rectangle: text 2193, sides unchanged.
        {2, 1, 5, 5, 100, 30, 5, 5, 100, 30, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("function " + std::to_string(c.fn) + " shape " + std::to_string(c.shape));
        // Cleared for each row, or the count of boxes would include those of the rows before.
        script.h.shown.clear();
        // The shape reaches DIMENSIONSF through this option, not as an argument.
        QEM001.QEMOPT(5) = c.shape;
        float L = c.L, W = c.W, A = c.A, P = c.P;
        // Starts at -1, a status no row expects, so a call that left it unset would fail.
        rt::int32 st = -1;
        DIMENSIONSF(c.fn, L, W, A, P, st);
        EXPECT_EQ(st, c.status);
        EXPECT_NEAR(L, c.wL, 2e-5);
        EXPECT_NEAR(W, c.wW, 2e-5);
        EXPECT_NEAR(A, c.wA, 2e-4);
        EXPECT_NEAR(P, c.wP, 2e-4);
        EXPECT_EQ(boxes(), c.boxes);
    }
}

TEST_F(Geometry, PlanDimensionsMessages) {
    float L = 0, W = 0, A = 6, P = 20;
    rt::int32 st = 0;
    DIMENSIONSF(2, L, W, A, P, st);
    ASSERT_EQ(boxes(), 1);
    // P, then the sides worked out from D = 304: (20 - 17.4356) / 4 = 0.641 shows as 0.64, and (20
    // + 17.4356) / 4 = 9.359 as 9.36.
    EXPECT_NE(last_box().find("20.00"), std::string::npos) << last_box();
    EXPECT_NE(last_box().find("0.64"), std::string::npos) << "text 2206 shows P, A, L and W: " << last_box();
    EXPECT_NE(last_box().find("9.36"), std::string::npos);

    // Area and perimeter that admit no rectangle: 2193 with P then A.
    script.h.shown.clear();
    // D = 30^2 - 16 * 100 = -700, so the square root has no real value. The largest area a
    // perimeter of 30 can enclose is 7.5 * 7.5 = 56.25.
    L = W = 5;
    A = 100;
    P = 30;
    DIMENSIONSF(2, L, W, A, P, st);
    ASSERT_GE(boxes(), 1);
    const std::string first = box(0);
    EXPECT_LT(first.find("30.00"), first.find("100.00")) << first;
}

TEST_F(Geometry, PlanAreaProposal) {
    // D = 40.1^2 - 16 * 120.1 < 0: r = 12 / 8, t = 20 / 2.5 = 8, Amax = int(1.5 * 64) - 1 = 95.
    QEM001.QEMREL(1) = 12;
    QEM001.QEMREL(2) = 8;
    float L = 12, W = 8, A = 120, P = 40;
    rt::int32 st = 0;
    DIMENSIONSF(9, L, W, A, P, st);
    EXPECT_EQ(st, 9);
    ASSERT_EQ(boxes(), 1);
    EXPECT_NE(last_box().find("95"), std::string::npos) << last_box();
    EXPECT_NE(last_box().find("Basement"), std::string::npos) << "names the foundation type";
    // P = 40, A = 100: D = 1608.01 - 1601.6 >= 0, no proposal.
    script.h.shown.clear();
    // The limiting case: a 10 x 10 square is the largest rectangle of perimeter 40. The 0.1 added
    // to both P and A leaves D at 6.41, where the bare figures would give exactly 0.
    A = 100;
    DIMENSIONSF(9, L, W, A, P, st);
    EXPECT_EQ(st, 0);
    EXPECT_EQ(boxes(), 0);
}

TEST_F(Geometry, PlanOfWalkoutAndBadShape) {
    // Foundation type 4 is a walkout. Function 1 then returns success but leaves A at its starting
    // 0, while function 5 works out 10 * 8 from the same sides.
    QEM001.QEMOPT(7) = 4;
    float L = 10, W = 8, A = 0, P = 0;
    rt::int32 st = -1;
    DIMENSIONSF(1, L, W, A, P, st);
    EXPECT_EQ(st, 0);
    EXPECT_EQ(A, 0.0f) << "a walkout with function 1 computes nothing";
    DIMENSIONSF(5, L, W, A, P, st);
    EXPECT_FLOAT_EQ(A, 80) << "functions 5 to 8 compute for walkouts";

    QEM001.QEMOPT(7) = 1;
    // Shape 0 is not a valid plan shape. The call puts shape 1 in its place in the shared option,
    // so the change outlasts the call, and then computes with that shape's factor of 1.
    QEM001.QEMOPT(5) = 0;
    script.h.shown.clear();
    DIMENSIONSF(3, L, W, A, P, st);
    EXPECT_EQ(QEM001.QEMOPT(5), 1);
    EXPECT_TRUE(box_has("Plan Shape is out of range")) << "shown even by a function without boxes";
    EXPECT_FLOAT_EQ(A, 80);

    script.h.shown.clear();
    DIMENSIONSF(12, L, W, A, P, st);
    EXPECT_TRUE(box_has(" ILL DIMENSIONSF call # 12"));
}

// ------------------------------------------------------------ walkouts
TEST_F(Geometry, WalkoutAreas) {
    // One array serves all the calls, so an area that a call doesn't write keeps the figure of the
    // call before.
    FArray5 a{};
    rt::int32 st = -1;
    // Type 1 with every depth equal to H: the whole wall is below grade.
    {
        float L1 = 10, L2 = 8, L3 = 3, L4 = 0, d1 = 2.5f, d2 = 2.5f, d3 = 2.5f, d4 = 2.5f, d5 = 0, H = 2.5f;
        WALKAREA(1, L1, L2, L3, L4, d1, d2, d3, d4, d5, H, a, st);
        EXPECT_EQ(st, 0);
        EXPECT_NEAR(a(2), 2 * 2.5f * 18, 1e-4);
        EXPECT_NEAR(a(1), 0, 1e-4);
        EXPECT_FLOAT_EQ(a(4), 80);
    }
    // Type 1 by hand: S = 1 + 2 + 1.5 + 0.5 = 5; area 1 = (10 + 8 - 3)(5 - 2.5) + 3(5 - 1.5) = 48;
    // area 2 = 4 * 5 + 3 * 1.5 + 3.5 * 5 = 42; together 2 H (L1 + L2) = 90.
    {
        float L1 = 10, L2 = 8, L3 = 3, L4 = 0, d1 = 1, d2 = 2, d3 = 1.5f, d4 = 0.5f, d5 = 0, H = 2.5f;
        WALKAREA(-1, L1, L2, L3, L4, d1, d2, d3, d4, d5, H, a, st);
        EXPECT_EQ(st, 0) << "the sign of the type is ignored";
        EXPECT_NEAR(a(1), 48, 1e-4);
        EXPECT_NEAR(a(2), 42, 1e-4);
        EXPECT_EQ(a(3), 0.0f);
        EXPECT_EQ(a(5), 0.0f);
    }
    // Type 2: (d1 + d4) / 2 = 1 over L1 + L2 + L3 - L4 = 17: area 2 = 17, area 1 = 90 - 17;
    // floor (10 - 4) * 8 and strip 4 * 8.
    {
        // The depths d2 and d3 are 0 because the type 2 formula takes its slope from d1 and d4
        // alone.
        float L1 = 10, L2 = 8, L3 = 3, L4 = 4, d1 = 1.5f, d2 = 0, d3 = 0, d4 = 0.5f, d5 = 0, H = 2.5f;
        WALKAREA(2, L1, L2, L3, L4, d1, d2, d3, d4, d5, H, a, st);
        EXPECT_NEAR(a(2), 17, 1e-4);
        EXPECT_NEAR(a(1), 73, 1e-4);
        EXPECT_FLOAT_EQ(a(4), 48);
        EXPECT_FLOAT_EQ(a(5), 32);
        // Without the strip the floor is the full 10 * 8. The call before left 32 in area 5, so
        // WALKAREA must write the 0 and not just skip the strip.
        L4 = 0;
        WALKAREA(2, L1, L2, L3, L4, d1, d2, d3, d4, d5, H, a, st);
        EXPECT_EQ(a(5), 0.0f);
        EXPECT_FLOAT_EQ(a(4), 80);
    }
    // Type 3: area 1 = 2 * 0.3 * 18 = 10.8; area 2 = (1 + 2) * 15 + 2 * 3 * 1 = 51;
    // area 3 = (2.5 - 2 - 0.3) * 15 + (2.5 - 1 - 0.3) * 21 = 3 + 25.2 = 28.2.
    {
        float L1 = 10, L2 = 8, L3 = 3, L4 = 0, d1 = 1, d2 = 2, d3 = 0, d4 = 0, d5 = 0.3f, H = 2.5f;
        WALKAREA(3, L1, L2, L3, L4, d1, d2, d3, d4, d5, H, a, st);
        EXPECT_NEAR(a(1), 10.8, 1e-4);
        EXPECT_NEAR(a(2), 51, 1e-4);
        EXPECT_NEAR(a(3), 28.2, 1e-4);
        EXPECT_FLOAT_EQ(a(4), 80);
    }
    // Type 4: area 1 = 0.3 (20 + 8 - 8) = 6; area 2 = 1 * (10 + 8 + 3 - 4) = 17;
    // area 3 = 1.2 (6 + 8) + 2.5 (8 + 8) + 3 (5 - 1 - 0.6) = 16.8 + 40 + 10.2 = 67.
    {
        float L1 = 10, L2 = 8, L3 = 3, L4 = 4, d1 = 1, d2 = 0, d3 = 0, d4 = 0, d5 = 0.3f, H = 2.5f;
        WALKAREA(4, L1, L2, L3, L4, d1, d2, d3, d4, d5, H, a, st);
        EXPECT_NEAR(a(1), 6, 1e-4);
        EXPECT_NEAR(a(2), 17, 1e-4);
        EXPECT_NEAR(a(3), 67, 1e-4);
        EXPECT_FLOAT_EQ(a(4), 48);
        EXPECT_FLOAT_EQ(a(5), 32);
    }
    // A type outside 1..4: 999, a message, the areas as they were.
    a(1) = 7;
    float z = 1;
    WALKAREA(5, z, z, z, z, z, z, z, z, z, z, a, st);
    EXPECT_EQ(st, 999);
    EXPECT_EQ(a(1), 7.0f);
    // No box was cleared during this test, so a count of one also shows that the valid types above
    // gave no message.
    EXPECT_EQ(boxes(), 1);
}

// Dimensions that pass the checks of all four types, so a test changes just the fields it wants to
// fail. The fields themselves are handed to TESTWALKOUT, which lets a test see whether the
// caller's values were changed.
struct Walkout {
    float L1 = 10, L2 = 8, L3 = 3, L4 = 2, d1 = 1, d2 = 1, d3 = 1, d4 = 1, d5 = 0.3f, H = 2.5f;
    // A negative type asks for the quiet check, without messages; the type's magnitude picks the
    // walkout.
    rt::int32 test(rt::int32 type) {
        rt::int32 st = -1;
        TESTWALKOUT(type, L1, L2, L3, L4, d1, d2, d3, d4, d5, H, st);
        return st;
    }
};

TEST_F(Geometry, WalkoutTests) {
    {
        Walkout w;
        for (int t = 1; t <= 4; ++t) EXPECT_EQ(w.test(t), 0) << "type " << t;
        EXPECT_EQ(boxes(), 0);
    }
    {
        // Checks 2 (d1 > H) and 8 (L3 >= L1), both answered OK.
        Walkout w;
        // d1 = 3 is over H = 2.5, and L3 = 10 equals L1, which already fails check 8. With both
        // boxes answered OK the checks run on, and the status is 2 + 8 = 10.
        w.d1 = 3;
        w.L3 = 10;
        script.h.answers = {host::IDOK, host::IDOK};
        EXPECT_EQ(w.test(1), 10);
        ASSERT_EQ(boxes(), 2);
        EXPECT_NE(box(0).find("2.50"), std::string::npos) << "values appended: " << box(0);
        EXPECT_NE(box(0).find("3.00"), std::string::npos);
        EXPECT_EQ(w.d1, 3.0f) << "the caller's values stay";
        // Cancel after check 2 stops the checks.
        script.h.shown.clear();
        // L3 is still 10, but check 8 is not reached: the status stays 2 and there is one box.
        script.h.answers = {host::IDCANCEL};
        EXPECT_EQ(w.test(1), 2);
        EXPECT_EQ(boxes(), 1);
    }
    {
        // Quiet check: the first failed check, no message.
        Walkout w;
        // Both check 3 (d4 over H) and check 8 (L3 over L1) would fail. The quiet call returns 3,
        // the first of them, not the sum 11 that adding the numbers would give.
        w.d4 = 3;
        w.L3 = 12;
        script.h.shown.clear();
        EXPECT_EQ(w.test(-2), 3);
        EXPECT_EQ(boxes(), 0);
    }
    {
        // Edges: exactly 0.09 and d1 = H pass; L3 = L1 fails check 8; the
        // checks that a type does not use stay silent.
        Walkout w;
        // The limits differ in kind: the least size and d1 against H allow equality, while L3
        // against L1 does not.
        w.L2 = 0.09f;
        w.d1 = w.H;
        EXPECT_EQ(w.test(-1), 0);
        w.L3 = w.L1;
        EXPECT_EQ(w.test(-1), 8);
        Walkout v;
        // Both bad values stay in the same object for the three calls, so each result also shows
        // that the other type's check was left out: type 1 reports 5 despite L4, and type 4
        // reports 9 despite d3.
        v.d3 = 5;   // check 5 is for type 1 only
        v.L4 = 11;  // check 9 is for types 2 and 4
        EXPECT_EQ(v.test(-3), 0);
        EXPECT_EQ(v.test(-1), 5);
        EXPECT_EQ(v.test(-4), 9);
        Walkout s;
        s.d5 = 0.05f;
        EXPECT_EQ(s.test(-3), 1) << "check 1 covers d5 for type 3";
        EXPECT_EQ(s.test(-1), 0) << "but not for type 1";
        Walkout u;
        u.d2 = 2;
        u.d5 = 0.6f;  // d2 + d5 > H: check 7 (type 3); d1 + d5 = 1.6 passes check 6
        EXPECT_EQ(u.test(-3), 7);
    }
    {
        Walkout w;
        script.h.shown.clear();
        // 0 and -5 have magnitudes outside 1 to 4. The status 999 can't be mistaken for the number
        // of a check.
        EXPECT_EQ(w.test(0), 999);
        EXPECT_EQ(w.test(-5), 999);
        EXPECT_NE(last_box().find("is out of range 1...4 (Interface Error)"), std::string::npos);
    }
}

TEST_F(Geometry, WalkoutMessagesInFeet) {
    // Option 126 picks the unit of the message only: 1 shows metres, 2 and 3 show feet. The
    // dimensions handed over are in metres whatever it says.
    RAWDAT.GENDES(126) = 2;
    Walkout w;
    w.d1 = 3.048f;  // 10 ft, over H = 2.5 m = 8.20 ft
    script.h.answers = {host::IDOK};
    EXPECT_EQ(w.test(1), 2);
    ASSERT_EQ(boxes(), 1);
    EXPECT_NE(box(0).find("10.00"), std::string::npos) << box(0);
    EXPECT_NE(box(0).find("8.20"), std::string::npos) << box(0);
    EXPECT_EQ(w.d1, 3.048f) << "metres stay in the caller's values";
    // A dimension below the least size: the least size in the unit of the
    // dimensions shown, 0.09 m = 0.295 ft.
    for (const int units : {1, 2, 3}) {
        RAWDAT.GENDES(126) = rt::int16(units);
        Walkout v;
        // A length of 0 fails check 1, whose message also quotes the least size.
        v.L2 = 0;
        script.h.shown.clear();
        script.h.answers = {host::IDOK};
        EXPECT_EQ(v.test(2), 1);
        ASSERT_EQ(boxes(), 1);
        // 0.09 / 0.3048 = 0.295, shown to two decimals as 0.30.
        const std::string least = units == 1 ? "(each at least 0.09 m)" : "(each at least 0.30 ft)";
        EXPECT_NE(box(0).find(least), std::string::npos) << box(0);
        EXPECT_NE(box(0).find(units == 1 ? "10.00" : "32.81"), std::string::npos) << "L1 in the same unit: " << box(0);
        // The other unit must be nowhere in the box. This is a plain text search, so in the feet
        // cases a word starting with m would fail it too.
        EXPECT_EQ(box(0).find(units == 1 ? " ft" : " m"), std::string::npos) << box(0);
    }
}

// ------------------------------------------------------------ house height
class HouseHeight : public Geometry {
protected:
    void SetUp() override {
        // Must come first: the base sets up the shared arrays that the heights below are written
        // into.
        Geometry::SetUp();
        auto& Q = QEM001;
        Q.QEMOPT(3) = 3;  // two storeys
        Q.QEMOPT(7) = 1;
        Q.QEMREL(180) = 2.4f;
        Q.QEMREL(181) = 2.4f;
        Q.QEMREL(182) = 0;
        Q.QEMREL(130) = 0.2f;
        Q.QEMREL(176) = 0.6f;
        Q.QEMREL(131) = 0.3f;
    }
};

TEST_F(HouseHeight, TooLowIsCorrected) {
    // H = 2.4 + 2.4 + 0.2 + 0.6 + (2 - 1) * 0.3 = 5.9.
    float H = 0;
    rt::int32 st = -1;
    // Cleared so that a 1 after the call can come only from the call.
    DEVICE.RUNST2 = 0;
    // The stored 4.0 is 1.9 m short of 5.9, beyond the tolerance of 1 m (3.28 ft). Mode 1 then
    // shows a box and writes the new height to QEMREL(241) and to both rows of QEMRELA, which have
    // to agree.
    CHECK_CEILING_HT(1, 4.0f, H, st);
    EXPECT_EQ(st, 0);
    EXPECT_NEAR(H, 5.9, 1e-5);
    EXPECT_NEAR(QEM001.QEMREL(241), 5.9, 1e-5);
    EXPECT_NEAR(LIBREC1.QEMRELA(1, 241), 5.9, 1e-5);
    EXPECT_NEAR(LIBREC1.QEMRELA(2, 241), 5.9, 1e-5);
    EXPECT_EQ(DEVICE.RUNST2, 1) << "the house-changed flag";
    ASSERT_EQ(boxes(), 1);
    EXPECT_NE(last_box().find("4.00"), std::string::npos);
    EXPECT_NE(last_box().find("5.90"), std::string::npos);
    EXPECT_LT(last_box().find("4.00"), last_box().find("5.90")) << "stored height first";
    EXPECT_EQ(script.h.shown.back().caption, "House height check");
}

TEST_F(HouseHeight, WithinToleranceOrQuiet) {
    float H = 0;
    rt::int32 st = -1;
    QEM001.QEMREL(241) = 5.0f;
    // 5.9 - 5.0 = 0.9 m is within the tolerance, so the status is 1 and the stored height stays,
    // though H still returns the computed sum.
    CHECK_CEILING_HT(1, 5.0f, H, st);
    EXPECT_EQ(st, 1);
    EXPECT_NEAR(H, 5.9, 1e-5);
    EXPECT_EQ(QEM001.QEMREL(241), 5.0f);
    EXPECT_EQ(boxes(), 0);
    // Mode 0: only the status.
    CHECK_CEILING_HT(0, 1.0f, H, st);
    // The status reports a height that is too low, yet mode 0 neither corrects it nor tells the
    // user.
    EXPECT_EQ(st, 0);
    EXPECT_EQ(QEM001.QEMREL(241), 5.0f);
    EXPECT_EQ(boxes(), 0);
}

TEST_F(HouseHeight, FoundationTerms) {
    auto& Q = QEM001;
    // The first four numbers go to options 7 (foundation type), 81, 82 and 29, and the fifth to
    // option 3, the storey code.
    struct Case {
        int f, o81, o82, o29, storeys;
        float want;
    };
    // The foundation wall's height, then its depths d1 to d4. The depths all differ, so the result
    // tells which were compared: the least of four is 0.4, giving 5.1 + 0.2 + 2.1 = 7.4, and the
    // lesser of d1 and d2 is 0.8, giving 7.0.
    Q.QEMREL(234) = 2.5f;
    Q.QEMREL(235) = 1.0f;
    Q.QEMREL(236) = 0.8f;
    Q.QEMREL(237) = 0.4f;
    Q.QEMREL(238) = 0.6f;
    Q.QEMREL(178) = 1.1f;
    // The two storeys of 2.4 and one 131 term. Terms 130 and 176 are left out because they depend
    // on the foundation, and the row with storey code 8 leaves out the 131 term as well.
    const float base = 4.8f + 0.3f;  // two storeys
    const Case cases[] = {
        {4, 1, 1, 0, 3, base + 0.2f + 2.5f - 0.4f},  // all four depths in the minimum
        {4, 2, 1, 0, 3, base + 0.2f + 2.5f - 0.8f},  // only d1 and d2
        {5, 1, 2, 0, 3, base + 0.2f + 2.5f},         // at-grade strip: the whole height
        {7, 0, 0, 1, 3, base + 1.1f},                // heated crawl space: its wall, no 130
        {7, 0, 0, 2, 3, base},                       // no foundation term at all
        {10, 0, 0, 0, 3, base},                      // slab
        {1, 0, 0, 0, 8, 4.8f + 0.2f + 0.6f},         // storey code 8 counts as one storey
    };
    for (const Case& c : cases) {
        Q.QEMOPT(7) = c.f;
        Q.QEMOPT(81) = c.o81;
        Q.QEMOPT(82) = c.o82;
        Q.QEMOPT(29) = c.o29;
        Q.QEMOPT(3) = c.storeys;
        float H = 0;
        rt::int32 st = 0;
        // Mode 0 keeps a row from changing the stored height that the following rows share.
        CHECK_CEILING_HT(0, 100.0f, H, st);
        EXPECT_NEAR(H, c.want, 1e-5) << "foundation " << c.f;
    }
}

TEST_F(HouseHeight, Imperial) {
    // Heights in feet, 130 and 131 still in metres: 0.2 m and 0.3 m count as 0.656 and 0.984 ft.
    auto& Q = QEM001;
    Q.QEMOPT(6) = 2;
    Q.QEMREL(180) = 8;
    Q.QEMREL(181) = 8;
    Q.QEMREL(176) = 2;
    float H = 0;
    rt::int32 st = -1;
    // 16 + 2 + 0.656 + 0.984 = 19.64 ft. The calls below pass heights 3.2 and 3.3 ft short of it,
    // either side of the tolerance; a tolerance of 1 left unconverted would reject the first.
    const float want = 16 + 2 + 0.2f / 0.3048f + 0.3f / 0.3048f;
    CHECK_CEILING_HT(1, want - 3.2f, H, st);
    EXPECT_NEAR(H, want, 1e-4);
    EXPECT_EQ(st, 1) << "the tolerance is 3.28 ft";
    CHECK_CEILING_HT(1, want - 3.3f, H, st);
    EXPECT_EQ(st, 0);
    ASSERT_EQ(boxes(), 1);
    EXPECT_NE(last_box().find("ft"), std::string::npos) << last_box();
}

// ------------------------------------------------------------ small routines
TEST_F(Geometry, DefaultBaseLoad) {
    // A 1 in the first choice takes off the 0.4838 n term and a 1 in the second the other one; a 2
    // takes off nothing. The result is rounded to one decimal: for (4, 1, 2), 11 + 8.5 * 1.44225 -
    // 1.9352 = 21.324 gives 21.3.
    struct Case {
        int n, first, second;
        float want;
    };
    // 11 + 8.5 (n - 1)^0.333333, less 0.4838 n and 0.925 (0.485518 n + 0.501907).
    const Case cases[] = {{1, 2, 2, 11.0f}, {2, 2, 2, 19.5f}, {9, 2, 2, 28.0f},
                          {1, 1, 1, 9.6f},  {4, 1, 2, 21.3f}, {4, 2, 1, 21.0f},
                          // 23.7304 before the rounding: 0.48 in place of 0.485518 would give 23.8.
                          {10, 2, 1, 23.7f}};
    for (const Case& c : cases)
        EXPECT_NEAR(ARCBAS(c.n, c.first, c.second), c.want, 1e-5) << c.n << " " << c.first << " " << c.second;
}

TEST_F(Geometry, FoundationWallThickness) {
    // Each default thickness is a tenth of its column number, so the result names the column used:
    // 0.4 for choice 10 means column 4. Choices 0 and 11 lie outside the range and fall back to
    // column 3.
    for (int j = 1; j <= 4; ++j) QEM001.DFLTD01(2, j) = 0.1f * float(j);
    const struct {
        int choice;
        float want;
    } cases[] = {{1, 0.3f}, {2, 0.2f}, {3, 0.3f}, {6, 0.3f}, {7, 0.1f}, {9, 0.1f}, {10, 0.4f}, {0, 0.3f}, {11, 0.3f}};
    for (const auto& c : cases) {
        float t = -1;
        FOUNDATION_WALL_THICKNESS(c.choice, t);
        EXPECT_FLOAT_EQ(t, c.want) << "choice " << c.choice;
    }
}

TEST_F(Geometry, FloorHeaderDetails) {
    auto& Q = QEM001;
    // Flag 72 turns the check on. Entries 214 to 217 mark which of the four header values in 218
    // to 221 are in use, with 1 for yes.
    Q.QEMRFLG(72) = 1;
    Q.QEMREL(214) = 1;
    Q.QEMREL(218) = 0.48f;  // passes
    Q.QEMREL(215) = 1;
    Q.QEMREL(219) = 0.47f;  // fails
    // The value in 220 is far below the limit, so a missing message for entry 3 shows that the
    // mark was obeyed.
    Q.QEMREL(216) = 0.1f;   // not in use: not checked
    Q.QEMREL(220) = 0.1f;
    Q.QEMREL(217) = 1;
    Q.QEMREL(221) = 0.2f;  // fails
    CHECKFOUNDATIONDETAILS(1);
    ASSERT_EQ(boxes(), 2);
    // The whole text is compared, blanks included, so a change to the width of the number fields
    // fails here.
    EXPECT_EQ(box(0), "Basement floor header details  2   0.470 RSI/R value of entry is too small, Fix it.");
    EXPECT_NE(box(1).find("  4   0.200"), std::string::npos);
    script.h.shown.clear();
    // The two values that failed are still stored; with the flag at 0 the call for type 2 shows
    // nothing.
    Q.QEMRFLG(72) = 0;
    CHECKFOUNDATIONDETAILS(2);
    EXPECT_EQ(boxes(), 0);
    CHECKFOUNDATIONDETAILS(8);
    EXPECT_EQ(last_box(), "CheckFoundationDetails- Not checking Crawl Space YET");
    CHECKFOUNDATIONDETAILS(10);
    EXPECT_EQ(last_box(), "CheckFoundationDetails- Not checking SlabOnGrade YET");
}

TEST_F(Geometry, ComposedCodes) {
    auto& Q = QEM001;
    // Options are pairs of index and value. For kinds 1 to 3, n = 20 goes with options 20 and 21
    // and n = -30 with 30 and 31, while n = 0 goes with 19 and 20 (kinds 1 and 2) or 15 and 16
    // (kind 3). For kind 8 the code changes between 1987 and 1988 in option 2.
    struct Case {
        int kind, n;
        std::initializer_list<std::pair<int, int>> options;
        const char* want;
    };
    const Case cases[] = {
        {1, 0, {{19, 3}, {20, 8}}, "200032"},
        {2, 0, {{19, 3}, {20, 8}}, "200002"},
        {2, 0, {{19, 0}, {20, 0}}, "100002"},
        {2, 0, {{19, 6}, {20, 13}}, "334000"},
        {1, -30, {{30, 4}, {31, 11}, {19, 1}, {20, 1}}, "301024"},
        {3, 0, {{15, 1}, {16, 1}}, "2223101000"},
        {3, 0, {{15, 4}, {16, 5}}, "2223301000"},
        {3, 20, {{20, 1}, {21, 9}}, "2223701000"},
        {4, 0, {{17, 1}, {18, 1}}, "1203001911"},
        {4, 0, {{17, 9}, {18, 15}}, "1690561011"},
        {11, 0, {{21, 6}, {22, 6}}, "1210000601"},
        {5, 0, {{21, 6}, {22, 6}}, "1212200601"},
        {10, 0, {{21, 2}, {22, 3}}, "1630002000"},
        {14, 0, {{21, 1}, {22, 9}}, "1612300000"},
        {15, 0, {{21, 6}, {22, 9}}, "1211300601"},
        {5, 0, {{21, 4}, {22, 7}}, "1630060000"},
        {5, 0, {{21, 5}, {22, 12}}, "1632500000"},
        {8, 10, {{2, 1988}}, "3600058000"},
        {8, 10, {{2, 1987}}, "3600008000"},
        {7, 10, {{2, 1988}}, "3600008000"},
        {12, 3, {{2, 1988}}, "3600000000"},
        {18, 0, {}, "0000001000"},
    };
    for (const Case& c : cases) {
        // Options are not reset between rows, so a new row has to set each one its kind reads or
        // it inherits the values of an earlier row.
        for (auto [k, v] : c.options) Q.QEMOPT(k) = v;
        // A fresh text for each row, so no characters of a previous code can remain. It holds 10
        // characters; the 6-character codes of kinds 1 and 2 are compared after trimming.
        rt::FText<10> code;
        QEMCDE(c.kind, c.n, code);
        EXPECT_EQ(code.trimmed(), c.want) << "kind " << c.kind << " n " << c.n;
    }
    // Indexes beyond the tables are clamped to the last entry.
    Q.QEMOPT(17) = 12;
    Q.QEMOPT(18) = 20;
    rt::FText<10> code;
    QEMCDE(4, 0, code);
    EXPECT_EQ(code.trimmed(), "1690561011");
    // Likewise equal to the row with 6 and 13, this time with n = 19 naming the first option
    // outright.
    Q.QEMOPT(19) = 9;
    Q.QEMOPT(20) = 30;
    rt::FText<32> wide;
    QEMCDE(2, 19, wide);
    EXPECT_EQ(wide.trimmed(), "334000") << "a 6-character code, blank-padded";
}

}  // namespace
