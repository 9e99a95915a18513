// The basement: exposed areas after typed exposure and attachments, the
// conductances of one basement with their two warnings, and the monthly
// balance by bins.
#include "test_common.h"

#include "support.h"

using namespace fndtest;

namespace {

class Basement : public FoundationTest {
protected:
    // Basement i, 10 x 8 m, 2.4 m high, 1.8 m below grade, with the gross
    // areas the foundation check sets.
    static void basement(int i, int type = 2) {
        BSMT96.IFNDATN(i, 1) = type;
        BSMT96.RFNDATN(i, 1) = 2.4f;
        BSMT96.RFNDATN(i, 2) = 1.8f;
        BSMT96.RFNDATN(i, 3) = 36.0f;
        BSMT96.RFNDATN(i, 5) = 80.0f;
        BSMT96.RFNDATN(i, 33) = 0.6f * 36.0f;   // 21.6
        BSMT96.RFNDATN(i, 34) = 1.8f * 36.0f;   // 64.8
        BSMT96.RFNDATN(i, 35) = 0.0f;
    }
    static void areas(int i) {
        rt::int32 ii = i, sw = 0;
        BASEMENT_AREAS(ii, sw);
    }
    static float R(int i, int k) { return BSMT96.RFNDATN(i, k); }
};

TEST_F(Basement, ExposedAreasByTypedExposureAndAttachments) {
    // Fully exposed.
    basement(1);
    areas(1);
    EXPECT_FLOAT_EQ(R(1, 24), 1.0f);
    EXPECT_FLOAT_EQ(R(1, 31), 1.0f);
    EXPECT_FLOAT_EQ(R(1, 25), 0.0f);
    EXPECT_FLOAT_EQ(R(1, 54), 21.6f);
    EXPECT_FLOAT_EQ(R(1, 55), 64.8f);

    // A wall of under 1 m2 above or below grade (36 m of perimeter 0.02 m
    // out of the ground, or buried 0.02 m) is as exposed as a larger one:
    // its fraction is 0.72 / 0.72, not 0.72 / 1.
    for (const auto& [above, below] : {std::pair{0.72f, 85.68f}, std::pair{85.68f, 0.72f}}) {
        BSMT96.RFNDATN(1, 33) = above, BSMT96.RFNDATN(1, 34) = below;
        areas(1);
        EXPECT_FLOAT_EQ(R(1, 24), 1.0f) << above;
        EXPECT_FLOAT_EQ(R(1, 31), 1.0f) << below;
    }
    BSMT96.RFNDATN(1, 34) = 0.0f;  // no wall below grade: none of it exposed
    areas(1);
    EXPECT_FLOAT_EQ(R(1, 31), 0.0f);
    basement(1);

    // Typed exposed perimeter of 9 m of a plain basement.
    BSMT96.ISPECEXPOSED(1) = 1;
    BSMT96.RSPECEXPOSED(1, 1) = 9.0f;
    areas(1);
    EXPECT_NEAR(R(1, 54), 0.6f * 9.0f, 1e-4f);
    EXPECT_NEAR(R(1, 55), 1.8f * 9.0f, 1e-4f);
    EXPECT_NEAR(R(1, 24), 0.25f, 1e-6f);
    EXPECT_NEAR(R(1, 31), 0.25f, 1e-6f);

    // Attachments: a slab along 5 m (above-grade wall only), an open crawl
    // space along 4 m (nothing), another basement sharing 6 m2 above and
    // 10 m2 below grade.
    BSMT96.ISPECEXPOSED(1) = 2;
    basement(2);
    BSMT96.IFNDATN(3, 1) = 3;
    BSMT96.IFNDATN(4, 1) = 6;
    BSMT96.IATTACHTO(1, 3) = BSMT96.IATTACHTO(1, 4) = BSMT96.IATTACHTO(1, 2) = 1;
    BSMT96.RATTACHTO(1, 3, 3) = 5.0f;
    BSMT96.RATTACHTO(1, 4, 3) = 4.0f;
    BSMT96.RATTACHTO(1, 2, 1) = 6.0f;
    BSMT96.RATTACHTO(1, 2, 2) = 10.0f;
    areas(1);
    EXPECT_NEAR(R(1, 54), 21.6f - 0.6f * 5.0f - 6.0f, 1e-4f);
    EXPECT_NEAR(R(1, 55), 64.8f - 10.0f, 1e-4f);
    EXPECT_NEAR(R(1, 24), (21.6f - 9.0f) / 21.6f, 1e-5f);
    EXPECT_NEAR(R(1, 31), 54.8f / 64.8f, 1e-5f);
    EXPECT_EQ(boxes(), 0);
}

TEST_F(Basement, WalkoutPerimeterAndAttachmentsBeyondTheWall) {
    basement(1, 7);
    BSMT96.IFNDATN(1, 4) = 2;
    BSMT96.RFNDATN(1, 28) = 8.0f;
    BSMT96.RFNDATN(1, 30) = 3.0f;   // walkout perimeter 14 m
    basement(2);
    BSMT96.ISPECEXPOSED(1) = 2;
    BSMT96.IATTACHTO(1, 2) = 1;
    BSMT96.RATTACHTO(1, 2, 3) = 3.5f;
    areas(1);
    EXPECT_NEAR(R(1, 25), (14.0f - 3.5f) / 14.0f, 1e-6f);
    EXPECT_EQ(boxes(), 0);

    // More attached than the walkout perimeter and the above-grade wall.
    BSMT96.RATTACHTO(1, 2, 3) = 20.0f;
    BSMT96.RATTACHTO(1, 2, 1) = 30.0f;
    areas(1);
    EXPECT_FLOAT_EQ(R(1, 25), 0.0f);
    EXPECT_FLOAT_EQ(R(1, 24), 0.0f);
    EXPECT_NEAR(R(1, 54), 21.6f - 30.0f, 1e-4f);   // kept negative
    ASSERT_EQ(boxes(), 2);
    GETSTR(1548);
    EXPECT_NE(box(0).find("foundation  1"), std::string::npos) << box(0);
    EXPECT_NE(box(0).find("30.00"), std::string::npos) << box(0);
    EXPECT_NE(box(1).find("walkout  1"), std::string::npos) << box(1);
    EXPECT_NE(box(1).find("14.00"), std::string::npos) << box(1);
}

// One basement with a window in its above-grade wall, a door, a floor
// header and the model coefficients.
class BasementU : public Basement {
protected:
    // A pony wall on basement 1: 4 m2, all of it exposed, at RSI 2.
    static void pony_wall() {
        BSMT96.RFNDATN(1, 35) = 4.0f;
        BSMT96.RFNDATN(1, 56) = 4.0f;
        RAWDAT.NTRIES(15) = 1;
        RAWDAT.LOCPONY(1) = 1;
        CALDAT.ELAREA(15, 1) = 4.0f;
        CALDAT.ELANET(6, 1) = 4.0f;
        CALDAT.ELRVAL(15, 1) = 2.0f;
    }
    void SetUp() override {
        Basement::SetUp();
        basement(1);
        areas(1);
        auto& F = BSMT96;
        F.RFNDATN(1, 10) = 12.0f;   // Sag
        F.RFNDATN(1, 11) = 40.0f;   // SbgAvg
        F.RFNDATN(1, 16) = 2.0f;    // floor above
        RAWDAT.NTRIES(18) = 1;
        CALDAT.ELAREA(18, 1) = 2.0f;
        CALDAT.ELRVAL(18, 1) = 0.5f;
        SUMMR1.CMPPTR(1, 1, 1) = 10;
        SUMMR1.CMPPTR(1, 1, 2) = 1;
        SUMMR1.CMPPTR(1, 1, 3) = 2;
        RAWDAT.NTRIES(3) = 1;
        CALDAT.ELANET(3, 1) = 1.8f;
        CALDAT.ELRVAL(3, 1) = 1.2f;
        SUMMR1.CMPPTR(9, 1, 1) = 10;
        SUMMR1.CMPPTR(9, 1, 2) = 1;
        RAWDAT.NTRIES(14) = 1;
        RAWDAT.LOCBSMHEADER(1) = 1;
        CALDAT.ELAREA(14, 1) = 7.2f;
        CALDAT.ELRVAL(14, 1) = 3.0f;
        RAWCHR.IUNITS() = "M";
        REPTCHC.MIH(1, 2) = "m2";
        REPTCHC.MIH(2, 2) = "ft2";
    }
    std::array<float, 4> u() {
        rt::int32 i = 1, dg = 0;
        std::array<float, 4> v{};
        BASEMENTU_VALUES(i, v[0], v[1], v[2], v[3], dg);
        return v;
    }
};

TEST_F(BasementU, ConductancesOfOneBasement) {
    const auto v = u();
    // Window 2/0.5, door 1.8/1.2, header 7.2/3, wall share
    // (21.6 - 3.8) / 21.6 of Sag 12.
    const float wall = (21.6f - 3.8f) / 21.6f * 12.0f;
    EXPECT_NEAR(v[0], 4.0f + 1.5f + 2.4f + wall, 1e-4f);
    EXPECT_NEAR(v[1], 80.0f / 2.0f, 1e-5f);
    EXPECT_NEAR(v[2], 40.0f, 1e-5f);
    EXPECT_FLOAT_EQ(v[3], 0.0f);

    // A window whose marker is below 2 counts for nothing.
    SUMMR1.CMPPTR(1, 1, 3) = 1;
    EXPECT_NEAR(u()[0], 1.5f + 2.4f + (21.6f - 1.8f) / 21.6f * 12.0f, 1e-4f);
    SUMMR1.CMPPTR(1, 1, 3) = 2;

    // Radiant basement floor: the below-grade conductance split between
    // the walls and the heated floor.
    RAWDAT.GENDES(62) = 2;
    RAWDAT.RADREL(1, 2, 6) = 50.0f;
    BSMT96.IFNDATN(1, 11) = 1;   // concrete walls and floor: 0.346
    BSMT96.RFNDATN(1, 15) = 2.0f;
    BSMT96.RFNDATN(1, 14) = 1.0f;
    BSMT96.RFNDATN(1, 36) = 80.0f;
    const float RW = 64.8f / (0.346f + 2.0f), RF = 80.0f / (0.346f + 1.0f);
    const auto r = u();
    EXPECT_NEAR(r[2], RW * 40.0f / (RW + RF), 1e-3f);
    EXPECT_NEAR(r[3], RF * 40.0f / (RW + RF), 1e-3f);
    // A walkout's slab part (half its perimeter exposed, 10 W/K) counts
    // once, with the walls: radiant heating shares the basement's 40 W/K
    // and leaves the total at 5 + 40, as without it.
    BSMT96.RFNDATN(1, 25) = 0.5f;
    BSMT96.RFNDATN(1, 21) = 10.0f;
    const auto w = u();
    EXPECT_NEAR(w[2], 5.0f + RW * 40.0f / (RW + RF), 1e-3f);
    EXPECT_NEAR(w[3], RF * 40.0f / (RW + RF), 1e-3f);
    EXPECT_NEAR(w[2] + w[3], 45.0f, 1e-3f);
    BSMT96.RFNDATN(1, 21) = 0.0f;
    // 0.1 % or less of the floor heated is no radiant floor.
    RAWDAT.RADREL(1, 2, 6) = 0.1f;
    EXPECT_FLOAT_EQ(u()[3], 0.0f);
    EXPECT_EQ(boxes(), 0);
}

// The above-grade parts the report shares the basement's above-grade loss
// by: the wall's share of the model's Sag, the rim joists' and the pony
// walls' own resistances; no warning is shown for them.
TEST_F(BasementU, AboveGradePartsByTheirOwnConductances) {
    rt::real4 wall = 0, header = 0, pony = 0;
    basement_above_grade_parts(wall, header, pony);
    EXPECT_NEAR(wall, (21.6f - 3.8f) / 21.6f * 12.0f, 1e-4f);  // 9.8889
    EXPECT_NEAR(header, 7.2f / 3.0f, 1e-5f);
    EXPECT_FLOAT_EQ(pony, 0.0f);
    // A pony wall of 4 m2 exposed with RSI 2: 2 W/K; the wall then takes the
    // exposed fraction of Sag (1 here).
    pony_wall();
    basement_above_grade_parts(wall, header, pony);
    EXPECT_NEAR(pony, 2.0f, 1e-5f);
    EXPECT_NEAR(wall, BSMT96.RFNDATN(1, 24) * 12.0f, 1e-4f);
    // Too much attached: the wall counts for nothing, silently.
    RAWDAT.NTRIES(15) = 0;
    BSMT96.RFNDATN(1, 54) = 1.0f;
    basement_above_grade_parts(wall, header, pony);
    EXPECT_FLOAT_EQ(wall, 0.0f);
    EXPECT_EQ(boxes(), 0);
}

// A report holds the house in feet (areas ft2, resistances R, the
// foundation's conductances W/K as ever): the above-grade parts are the
// same W/K as in metres.  The walkout of the case above with a band of
// 10 m2 (Sag 4 W/K) and its open side of 28.8 m2 at RSI 1.76 + 0.15:
// 3 + 4 + 28.8 / 1.91 = 22.0785 W/K of wall; the header 7.2 m2 at RSI 3:
// 2.4 W/K.
TEST_F(BasementU, AWalkoutHeldInFeetHasTheSameAboveGradeParts) {
    RAWDAT.NTRIES(18) = 0;
    RAWDAT.NTRIES(3) = 0;
    auto& F = BSMT96;
    F.IFNDATN(1, 1) = 7;
    F.IFNDATN(1, 4) = 2;
    F.RFNDATN(1, 28) = 6.0f;
    F.RFNDATN(1, 30) = 3.0f;
    F.RFNDATN(1, 20) = 3.0f;
    F.RFNDATN(1, 15) = 0.0f;
    F.RFNDATN(1, 19) = 1.76f;
    F.RFNDATN(1, 33) = F.RFNDATN(1, 54) = 38.8f;
    F.RFNDATN(1, 10) = 4.0f;
    rt::real4 wall = 0, header = 0, pony = 0;
    basement_above_grade_parts(wall, header, pony);
    EXPECT_NEAR(wall, 3.0f + 4.0f + 28.8f / 1.91f, 1e-3f);
    EXPECT_NEAR(header, 2.4f, 1e-5f);
    // The same walkout in feet.
    const float ft = 3.2808399f, ft2 = 10.76391f, r = 5.678263f;
    for (int k : {1, 2, 3, 28, 30}) F.RFNDATN(1, k) *= ft;
    for (int k : {33, 34, 54}) F.RFNDATN(1, k) *= ft2;
    F.RFNDATN(1, 19) *= r;
    CALDAT.ELAREA(14, 1) *= ft2;
    CALDAT.ELRVAL(14, 1) *= r;
    CONDAT.CVRT(1, 2) = 0.09290304f;
    CONDAT.CVRT(1, 4) = 0.1761101f;
    JUSTIFYDLG.IU = 2;
    basement_above_grade_parts(wall, header, pony);
    JUSTIFYDLG.IU = 1;
    EXPECT_NEAR(wall, 3.0f + 4.0f + 28.8f / 1.91f, 1e-3f);
    EXPECT_NEAR(header, 2.4f, 1e-4f);
    EXPECT_FLOAT_EQ(pony, 0.0f);
    EXPECT_EQ(boxes(), 0);
}

// Under a pony wall the concrete band above grade is narrow, and loses no
// more than the same wall in the outdoor air at its own insulation: a band
// 0.1 m high along 21.6 m (2.16 m2) insulated to RSI 1.0 loses at most
// 2.16 / (1.0 + 0.15) = 1.878 W/K, not its exposed share of Sag 12.
TEST_F(BasementU, APonyWallsBandLosesNoMoreThanInTheAir) {
    pony_wall();
    BSMT96.RFNDATN(1, 15) = 0.6f;
    BSMT96.RFNDATN(1, 19) = 0.4f;
    BSMT96.RFNDATN(1, 54) = 2.16f;
    rt::real4 wall = 0, header = 0, pony = 0;
    basement_above_grade_parts(wall, header, pony);
    EXPECT_NEAR(pony, 2.0f, 1e-5f);
    ASSERT_GT(BSMT96.RFNDATN(1, 24) * 12.0f, 2.0f) << "the share above the bound";
    EXPECT_NEAR(wall, BSMT96.RFNDATN(1, 20) + 2.16f / 1.15f, 1e-4f);
    EXPECT_EQ(boxes(), 0);
}

TEST_F(BasementU, WarningsOfWallsTooSmallForTheirAttachments) {
    // Openings and attachments larger than the above-grade wall.
    BSMT96.RFNDATN(1, 54) = 1.0f;   // 20.6 m2 attached
    const auto v = u();
    EXPECT_NEAR(v[0], 4.0f + 1.5f + 2.4f, 1e-4f);   // the wall counts for nothing
    ASSERT_EQ(boxes(), 1);
    EXPECT_EQ(box(0),
              "Warning: Foundation #  1 does not have sufficient area to account   \n"
              "for all the attachments.  Please edit the data.\n\n"
              "Gross A/G wall area=     21.600 m2\n"
              "AreaNon of Windows, Doors=      3.800 m2\n"
              "Attached area above grade=     20.600 m2     BasementU_Values");

    // A pony wall whose openings exceed its exposed area, imperial units.
    RAWCHR.IUNITS() = "I";
    BSMT96.RFNDATN(1, 54) = 21.6f;
    BSMT96.RFNDATN(1, 35) = 5.0f;
    BSMT96.RFNDATN(1, 56) = 4.0f;
    RAWDAT.NTRIES(15) = 2;
    RAWDAT.LOCPONY(2) = 1;
    CALDAT.ELAREA(15, 2) = 6.0f;
    CALDAT.ELANET(6, 2) = 1.0f;   // 5 m2 of openings
    CALDAT.ELRVAL(15, 2) = 2.0f;
    script.h.shown.clear();
    u();
    ASSERT_EQ(boxes(), 1);
    EXPECT_EQ(box(0),
              "Warning: Pony wall #  2 in foundation #  1 does not have sufficient area to account   \n"
              "for all the attachments.  Please edit the data. \n\n"
              "Gross Pony wall area=     53.820 ft2\n"
              "Area of Windows, Doors in Pony wall=     53.820 ft2\n"
              "Attached area above grade=     10.764 ft2     BasementU_Values");
}

// The wall's share of Sag by its own area, whatever its size, and never
// more than the same wall loses standing in the outdoor air at its own
// insulation (its resistances 15 and 19 and the two air films, 0.15).
TEST_F(BasementU, WallShareByItsOwnAreaAndBoundByTheOutdoorAir) {
    RAWDAT.NTRIES(18) = 0;   // no window, no door: the net wall is the wall
    RAWDAT.NTRIES(3) = 0;
    const float others = 7.2f / 3.0f;
    // 21.6 m2, insulated to RSI 2: 21.6 / 2.15 = 10.047 W/K in the air,
    // less than the model's 12: the air's bound holds.
    BSMT96.RFNDATN(1, 15) = 1.5f;
    BSMT96.RFNDATN(1, 19) = 0.5f;
    EXPECT_NEAR(u()[0], others + 21.6f / 2.15f, 1e-4f);
    // A Sag of 8 is below the bound: the wall takes it whole.
    BSMT96.RFNDATN(1, 10) = 8.0f;
    EXPECT_NEAR(u()[0], others + 8.0f, 1e-4f);

    // A sliver of wall above grade, 0.8 m2, Sag 0.5 W/K, bare (bound
    // 0.8 / 0.15 = 5.33): the share is 0.8 / 0.8 of Sag, not 0.8 / 1.
    BSMT96.RFNDATN(1, 15) = 0.0f;
    BSMT96.RFNDATN(1, 19) = 0.0f;
    BSMT96.RFNDATN(1, 10) = 0.5f;
    auto wall_of = [&](float area) {
        BSMT96.RFNDATN(1, 33) = area;
        BSMT96.RFNDATN(1, 54) = area;
        return u()[0] - others;
    };
    EXPECT_NEAR(wall_of(0.8f), 0.5f, 1e-5f);
    // No jump where the wall passes 1 m2.
    const float below = wall_of(0.999f), above = wall_of(1.001f);
    EXPECT_LT(std::fabs(above - below), 0.005f * above);
    // Smaller still, the wall loses what it would in the air: 0.05 / 0.15.
    EXPECT_NEAR(wall_of(0.05f), 0.05f / 0.15f, 1e-4f);
    EXPECT_EQ(boxes(), 0);
}

// A walkout whose open side (sub-type 2: wall height x (28 + 2 x 30) =
// 2.4 x 12 = 28.8 m2) stands in the air: as it is buried deeper its
// concrete band above grade shrinks, and its above-grade wall never loses
// more than in the outdoor air, nor more than when it stood higher.
TEST_F(BasementU, BuriedWalkoutLosesNoMoreAndNoMoreThanInTheAir) {
    RAWDAT.NTRIES(18) = 0;
    RAWDAT.NTRIES(3) = 0;
    RAWDAT.NTRIES(14) = 0;
    BSMT96.IFNDATN(1, 1) = 7;
    BSMT96.IFNDATN(1, 4) = 2;
    BSMT96.RFNDATN(1, 28) = 6.0f;
    BSMT96.RFNDATN(1, 30) = 3.0f;
    BSMT96.RFNDATN(1, 20) = 3.0f;   // the slab part's edge
    BSMT96.RFNDATN(1, 15) = 0.0f;
    BSMT96.RFNDATN(1, 19) = 1.76f;  // outside insulation
    const float open = 28.8f, air = 1.0f / (1.76f + 0.15f);
    float last = 1e30f;
    for (float band = 30.0f; band >= 0.5f; band *= 0.7f) {
        BSMT96.RFNDATN(1, 33) = open + band;
        BSMT96.RFNDATN(1, 54) = open + band;
        // The model's band conductance, 0.4 W/m2K of band on a band that
        // does not shrink to nothing (as its least height keeps it).
        BSMT96.RFNDATN(1, 10) = 0.4f * std::max(band, 8.0f);
        const float wall = u()[0] - 3.0f;
        EXPECT_LE(wall, (open + band) * air * 1.0001f) << band;
        EXPECT_LE(wall, last * 1.0001f) << band;
        last = wall;
    }
    // By hand: the net wall lies on the band and the open side by area.  A
    // band of 10 m2 with a Sag of 4 W/K: the band's 10 m2 take 10 / 10 of
    // it (below their 10 / 1.91 = 5.24 W/K in the air), the open side's
    // 28.8 m2 lose 28.8 / 1.91 = 15.08 W/K; a band of 2 m2 with 3.2 W/K is
    // bound to its 2 / 1.91 in the air: 30.8 / 1.91 in all.
    BSMT96.RFNDATN(1, 33) = BSMT96.RFNDATN(1, 54) = open + 10.0f;
    BSMT96.RFNDATN(1, 10) = 4.0f;
    EXPECT_NEAR(u()[0], 3.0f + 4.0f + 28.8f / 1.91f, 1e-3f);
    BSMT96.RFNDATN(1, 33) = BSMT96.RFNDATN(1, 54) = open + 2.0f;
    BSMT96.RFNDATN(1, 10) = 3.2f;
    EXPECT_NEAR(u()[0], 3.0f + 30.8f / 1.91f, 1e-3f);
    // A window of 3.88 m2 in it: a tenth of the net wall off each part.
    RAWDAT.NTRIES(18) = 1;
    BSMT96.RFNDATN(1, 33) = BSMT96.RFNDATN(1, 54) = open + 10.0f;
    BSMT96.RFNDATN(1, 10) = 4.0f;
    CALDAT.ELAREA(18, 1) = 3.88f;
    EXPECT_NEAR(u()[0], 3.0f + 3.88f / 0.5f + 0.9f * (4.0f + 28.8f / 1.91f), 1e-3f);
    RAWDAT.NTRIES(18) = 0;
    // No band at all: the open side in the air.
    BSMT96.RFNDATN(1, 33) = BSMT96.RFNDATN(1, 54) = open;
    EXPECT_NEAR(u()[0], 3.0f + open / 1.91f, 1e-3f);
    EXPECT_EQ(boxes(), 0);
}

// The balance of one bin.
TEST_F(Basement, FreeFloatingTemperatureCloseToTheSetPointIsNotClamped) {
    BasementBalance b{};
    BinConditions bin{};
    b(bsmbal::BSMHEATED) = 1;
    b(bsmbal::UMAIN) = 100.0f;
    b(bsmbal::TBSMSET) = 20.0f;
    b(bsmbal::TBSMMAX) = 99.0f;
    bin(2) = -10.0f;
    rt::int32 dg = 0;
    // With only the floor to the main zone the basement floats at the
    // main-zone temperature.
    bin(3) = 19.95f;
    BASEMENTHB(dg, bin, b);
    EXPECT_FLOAT_EQ(b(bsmbal::TBSM), 19.95f);
    EXPECT_FLOAT_EQ(b(bsmbal::QBSMNEED), 0.0f);
    bin(3) = 19.93f;
    BASEMENTHB(dg, bin, b);
    EXPECT_FLOAT_EQ(b(bsmbal::TBSM), 20.0f);
    EXPECT_NEAR(b(bsmbal::QBSMNEED), 7.0f, 1e-3f);
    EXPECT_NEAR(b(bsmbal::QMAINFLOW), -7.0f, 1e-3f);
    // An unheated basement floats.
    b(bsmbal::BSMHEATED) = 0;
    BASEMENTHB(dg, bin, b);
    EXPECT_FLOAT_EQ(b(bsmbal::TBSM), 19.93f);
    // A cooled basement above its highest temperature is held there.
    b(bsmbal::BSMHEATED) = b(bsmbal::BSMCOOLED) = 1;
    b(bsmbal::TBSMMAX) = 25.0f;
    bin(3) = 27.0f;
    BASEMENTHB(dg, bin, b);
    EXPECT_FLOAT_EQ(b(bsmbal::TBSM), 25.0f);
    EXPECT_NEAR(b(bsmbal::QBSMCOOL), 200.0f, 1e-3f);
}

// The month by bins: one basement losing to the ground and through its
// above-grade wall, heated to 20 C, with a first supplementary heater.
class BasementMonth : public Basement {
protected:
    rt::FArray<rt::real4, 32> x{};
    BinConditions bin{};
    BasementBalance bal{};
    rt::int32 first = 1;

    void SetUp() override {
        Basement::SetUp();
        basement(1);
        areas(1);
        BSMT96.RFNDATN(1, 10) = 10.0f;
        BSMT96.RFNDATN(1, 11) = 20.0f;
        BSMT96.RFNDATN(1, 16) = 100.0f;   // nearly no floor to the main zone: 0.8 W/K
        RAWDAT.TBSM() = 20.0f;
        RAWDAT.GENDES(18) = 1;
        PARM.DGT = 8.0f;
        PARM.DHDBT = -25.0f;
        CALDAT.VolHse = 0.0f;
        AUDECM.NBINS = 2;
        AUDECM.BINHRS(1) = AUDECM.BINHRS(2) = 0.5f;
        PARM.TOD(1) = 0.0f;
        PARM.TOD(2) = -10.0f;
        PARM.TINDR(1) = PARM.TINDR(2) = 20.0f;
        PARM.SUPCAL(2) = 200.0f;
        RAWDAT.SCHEDULE(4, 1) = 100.0f;
        RAWDAT.VNTTYP = 1;
        x(1) = 99.0f;
    }
    rt::int32 month(int m, int iter = 1) {
        rt::int32 ides = -1, mm = m, it = iter;
        BASEMENTHL(mm, it, ides, first, x, bin, bal);
        return ides;
    }
};

TEST_F(BasementMonth, NeedsSupplementaryHeatAndDesignBin) {
    EXPECT_EQ(month(1), 0);
    EXPECT_EQ(first, 0);
    EXPECT_FLOAT_EQ(x(9), 10.0f);
    EXPECT_FLOAT_EQ(x(18), 10.0f);
    // No bin colder than -25 - half the bin width: no design bin.
    EXPECT_FLOAT_EQ(x(8), 0.0f);
    EXPECT_FLOAT_EQ(x(15), 2.1f);
    // Need of bin k: 10 (20 - To) + 20 (20 - 8) - 0.8 x 0 = 440 and 540 W;
    // the heater gives 200 W of each.
    EXPECT_NEAR(PARM.BSMQHEAT(1), 240.0f, 1e-3f);
    EXPECT_NEAR(PARM.BSMQHEAT(2), 340.0f, 1e-3f);
    EXPECT_NEAR(x(6), 290.0f, 1e-3f);
    EXPECT_NEAR(PARM.SUPCAL(29), 200.0f, 1e-3f);
    EXPECT_NEAR(PARM.TBMEAN(1), 20.0f, 1e-5f);
    EXPECT_NEAR(CALDAT.Q(1, 10), 10.0f * 25.0f, 1e-3f);
    EXPECT_NEAR(CALDAT.Q(1, 11), 240.0f, 1e-3f);
    // A need below 0.1 W takes no supplementary heat.
    PARM.TOD(1) = PARM.TOD(2) = 20.0f;
    BSMT96.RFNDATN(1, 11) = 0.0f;
    month(2);
    EXPECT_FLOAT_EQ(PARM.SUPCAL(30), 0.0f);
    // A bin colder than the design threshold is the design bin.
    PARM.DHDBT = -5.0f;
    PARM.TOD(1) = 0.0f;
    PARM.TOD(2) = -10.0f;
    EXPECT_EQ(month(3), 1);
    EXPECT_FLOAT_EQ(x(15), 2.1f);
    // The need of the design bin before supplementary heat.
    EXPECT_NEAR(x(8), 540.0f, 1e-3f);
}

}  // namespace

namespace {

// With a radiant basement floor the component table's below-grade loss
// holds the floor's share, with its surface rise, as the load does.
TEST_F(BasementMonth, RadiantFloorLossIsInTheComponentTable) {
    RAWDAT.GENDES(62) = 2;
    RAWDAT.RADREL(1, 2, 6) = 50.0f;   // half the floor at 30 C
    RAWDAT.RADREL(1, 1, 6) = 30.0f;
    BSMT96.IFNDATN(1, 11) = 1;        // surfaces 0.346
    BSMT96.RFNDATN(1, 15) = 2.0f;
    BSMT96.RFNDATN(1, 14) = 1.0f;
    BSMT96.RFNDATN(1, 36) = 80.0f;
    PARM.SHSLF(1) = PARM.SHSLF(2) = 1.0f;
    month(1);
    // Walls 64.8 / 2.346, floor 80 / 1.346 share the 20 W/K: 6.3456 and
    // 13.6544 W/K.  The floor surface is 0.5 x (30 - 20) = 5 K above the
    // basement's 20 C: 6.3456 x 12 + 13.6544 x 17 = 308.27 W.
    const float RW = 64.8f / 2.346f, RF = 80.0f / 1.346f;
    const float uw = 20.0f * RW / (RW + RF), uf = 20.0f * RF / (RW + RF);
    EXPECT_NEAR(uw * 12.0f + uf * 17.0f, 308.27f, 0.01f);
    EXPECT_NEAR(CALDAT.Q(1, 11), 308.27f, 0.02f);
}

TEST_F(BasementMonth, DesignRatioIsFoundInJanuary) {
    PARM.DHDBT = -5.0f;   // bin 2 (-10 C) is the design bin
    EXPECT_EQ(month(1, 1), 1);
    EXPECT_FLOAT_EQ(x(15), 2.1f);
    // The caller's load at the design bin.
    x(16) = 1000.0f;
    x(4) = 0.0f;
    month(1, 2);
    // Need at the set point in the design bin: 10 x 30 + 20 x 12 = 540 W.
    EXPECT_NEAR(x(4), 0.54f, 1e-5f);
    // A load below 1 W leaves the ratio close to 0.
    x(16) = 0.5f;
    month(1, 3);
    EXPECT_NEAR(x(4), 540e-9f, 1e-9f);
    // Later months keep the January ratio.
    x(16) = 1000.0f;
    month(1, 4);
    month(2, 1);
    EXPECT_NEAR(x(4), 0.54f, 1e-5f);
}

}  // namespace
