// Slab-on-grade heat loss with its exposed perimeter, attached slabs, and
// the crawl-space model's set-up and monthly passes.
#include "test_common.h"

#include "support.h"

using namespace fndtest;

namespace {

class SlabAndCrawl : public FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        winter_year();
        RAWDAT.TBSM() = 18.0f;
    }
    // Slab i with a 40 m perimeter and given coefficients.
    static void slab(int i) {
        BSMT96.IFNDATN(i, 1) = 3;
        BSMT96.RFNDATN(i, 3) = 40.0f;
        BSMT96.RFNDATN(i, 10) = 10.0f;
        BSMT96.RFNDATN(i, 11) = 20.0f;
        for (int m = 1; m <= 12; ++m) PARM.FHLMON(1, i, m) = 5.0f;
    }
};

TEST_F(SlabAndCrawl, SlabLossByMonthAndExposure) {
    // No slab: no slab loss.
    BSMT96.IFNDATN(1, 1) = 2;
    SLAB_ON_GRADE();
    for (int m = 1; m <= 12; ++m) EXPECT_FLOAT_EQ(CALDAT.Q(m, 8), 0.0f);
    EXPECT_FLOAT_EQ(CALDAT.QCOMP(8), 0.0f);
    EXPECT_FLOAT_EQ(BSMT96.RFNDATN(1, 25), 0.0f);  // the basement's own, untouched

    // 10 x (21 + 5) + 20 x (21 - 6) + 5 W.
    slab(2);
    SLAB_ON_GRADE();
    EXPECT_NEAR(CALDAT.Q(1, 8), 565.0f, 1e-3f);
    EXPECT_NEAR(CALDAT.QCOMP(8), 565.0f * 2.592f * 12.0f, 0.05f);
    EXPECT_FLOAT_EQ(PARM.DBGDAT(6), CALDAT.Q(1, 8));

    // A typed exposed perimeter longer than the perimeter is not limited.
    BSMT96.ISPECEXPOSED(2) = 1;
    BSMT96.RSPECEXPOSED(2, 1) = 60.0f;
    SLAB_ON_GRADE();
    EXPECT_FLOAT_EQ(BSMT96.RFNDATN(2, 25), 1.5f);
    EXPECT_NEAR(CALDAT.Q(1, 8), 847.5f, 1e-3f);
    EXPECT_EQ(boxes(), 0);

    // Shared lengths beyond the perimeter: the message, no exposure.
    BSMT96.ISPECEXPOSED(2) = 2;
    BSMT96.IATTACHTO(2, 1) = 1;
    BSMT96.RATTACHTO(2, 1, 3) = 45.0f;
    SLAB_ON_GRADE();
    EXPECT_FLOAT_EQ(BSMT96.RFNDATN(2, 25), 0.0f);
    EXPECT_FLOAT_EQ(CALDAT.Q(1, 8), 0.0f);
    ASSERT_EQ(boxes(), 1);
    EXPECT_NE(box(0).find("45.00"), std::string::npos) << box(0);
    EXPECT_NE(box(0).find("40.00"), std::string::npos) << box(0);
    BSMT96.ISPECEXPOSED(2) = 0;

    // Radiant slab: a radiant temperature of 20 C counts as 33 C, warmed
    // for 40 % of the month at half the area: 21 + 0.5 x 0.4 x 12 = 23.4.
    RAWDAT.GENDES(62) = 2;
    RAWDAT.RADREL(1, 2, 4) = 50.0f;
    RAWDAT.RADREL(1, 1, 4) = 20.0f;
    SLAB_ON_GRADE();
    EXPECT_NEAR(CALDAT.Q(1, 8), 10.0f * 28.4f + 20.0f * 17.4f + 5.0f, 1e-3f);
    RAWDAT.RADREL(1, 2, 4) = 0.01f;   // 0.0001 of the area: no radiant heat
    SLAB_ON_GRADE();
    EXPECT_NEAR(CALDAT.Q(1, 8), 565.0f, 1e-3f);
    // The slab at the basement set point.
    RAWDAT.GENDES(80) = 2;
    SLAB_ON_GRADE();
    EXPECT_NEAR(CALDAT.Q(1, 8), 10.0f * 23.0f + 20.0f * 12.0f + 5.0f, 1e-3f);
}

// The slab pass leaves a basement's and a walkout's exposed fraction as
// their exposed areas set it (the walkout perimeter is theirs: 28 + 2 x 30),
// so a house with a slab beside its walkout computes the walkout as one
// without; a crawl space's perimeter still gets its fraction here.
TEST_F(SlabAndCrawl, SlabPassLeavesBasementAndWalkoutFractions) {
    for (int type : {2, 7}) {
        BSMT96.IFNDATN(1, 1) = type;
        BSMT96.IFNDATN(1, 4) = 2;
        BSMT96.ISPECEXPOSED(1) = 1;
        BSMT96.RSPECEXPOSED(1, 1) = 5.0f;
        BSMT96.RFNDATN(1, 3) = 36.0f;
        BSMT96.RFNDATN(1, 18) = 6.0f;
        BSMT96.RFNDATN(1, 30) = 2.0f;
        BSMT96.RFNDATN(1, 25) = 0.3f;
        SLAB_ON_GRADE();
        EXPECT_FLOAT_EQ(BSMT96.RFNDATN(1, 25), 0.3f) << type;
    }
    BSMT96.IFNDATN(1, 1) = 4;
    BSMT96.RFNDATN(1, 3) = 10.0f;
    SLAB_ON_GRADE();
    EXPECT_NEAR(BSMT96.RFNDATN(1, 25), 0.5f, 1e-6f);   // 5 of 10 m
    EXPECT_EQ(boxes(), 0);
}

TEST_F(SlabAndCrawl, AttachedSlabsAsOneCombinedSlab) {
    // One flagged slab of configuration 52 (RSI 2, one model run) with no
    // temperature wave: its loss is that of the square slab of its area.
    slab(1);
    BSMT96.IFNDATN(1, 11) = 52;
    BSMT96.RFNDATN(1, 5) = 64.0f;
    BSMT96.RFNDATN(1, 14) = 2.0f;
    BSMT96.RFNDATN(1, 12) = 7.0f;
    BSMT96.RFNDATN(1, 13) = 2.5f;
    RAWDAT.GENDES(5) = 2;
    RAWDAT.GENDAT(125) = 0.1f;
    RAWDAT.GENDAT(66) = 8.0f;
    RAWDAT.GENDAT(16) = 0.0f;
    const auto sq = model(52, 0, 0.05f, 8.2f, 8.2f, 0, 2.0f, 1.275f, 8.0f, 3);
    BSMT96.RFNDATN(1, 10) = 10.0f;
    BSMT96.RFNDATN(1, 11) = 20.0f;
    BSMT96.RFNDATN(1, 12) = 7.0f;
    BSMT96.RFNDATN(1, 13) = 2.5f;
    for (int m = 1; m <= 12; ++m) CALDAT.Q(m, 8) = 1.0f;
    CALDAT.QCOMP(8) = 0.0f;
    rt::FArray<rt::int32, 24> flags{};
    flags(1) = 1;
    ATT_SLAB_ON_GRADE(flags);
    EXPECT_NEAR(CALDAT.Q(3, 8), 1.0f + sq[0] * 26.0f + sq[1] * 15.0f, 1e-2f);
    EXPECT_NEAR(CALDAT.QCOMP(8), 12.0f * (sq[0] * 26.0f + sq[1] * 15.0f) * 2.592f, 1.0f);
    // Its own coefficients are put back.
    EXPECT_FLOAT_EQ(BSMT96.RFNDATN(1, 10), 10.0f);
    EXPECT_FLOAT_EQ(BSMT96.RFNDATN(1, 11), 20.0f);
    EXPECT_FLOAT_EQ(BSMT96.RFNDATN(1, 12), 7.0f);
    EXPECT_FLOAT_EQ(BSMT96.RFNDATN(1, 13), 2.5f);
}

// Crawl space 1 of 10 m2 and 1 m high (10 m3) without walls, ground or
// floor conductance: only its air change couples it to the outdoors.
class Crawl : public SlabAndCrawl {
protected:
    void SetUp() override {
        SlabAndCrawl::SetUp();
        auto& F = BSMT96;
        F.IFNDATN(1, 1) = 5;
        F.IFNDATN(1, 10) = 1;
        F.RFNDATN(1, 1) = 1.0f;
        F.RFNDATN(1, 3) = 14.0f;
        F.RFNDATN(1, 5) = 10.0f;
        F.RFNDATN(1, 26) = 10.0f;
        F.RFNDATN(1, 16) = 2.0f;
        CALDAT.ELRVAL(5, 1) = 1.0f;
        RAWCHR.CSBSMT(1) = "U";
        RAWCHR.CSBSMT(2) = "V";
        AUDECM.NBINS = 1;
        AUDECM.BINHRS(1) = 1.0f;
        PARM.TOD(1) = -5.0f;
        PARM.TINDR(1) = 21.0f;
        COOLCM.COOLTS = 25.0f;
        RAWDAT.TCRAWL = 15.0f;
    }
    static void run(int mode, float tank = 0.0f) {
        rt::int32 m = mode;
        rt::real4 q = tank;
        CRAWLHL(m, q);
    }
};

TEST_F(Crawl, VentilationOfVentedAndClosedCrawlSpaces) {
    // Vented: 10 x 0.5 x 0.3285792 = 1.642896 W/K; 1.642896 W of tank
    // losses keep it 1 K above the outdoors.
    run(1, 1.642896f);
    EXPECT_NEAR(CALDAT.TMPCS(1), -4.0f, 1e-4f);
    EXPECT_FLOAT_EQ(CALDAT.RVALUE(7), 2.0f);
    EXPECT_FLOAT_EQ(BSMT96.RFNDATN(1, 25), 1.0f);
    EXPECT_FLOAT_EQ(BSMT96.RFNDATN(1, 31), 0.0f);
    // Closed: 0.3285792 W/K, 5 K above.
    BSMT96.IFNDATN(1, 1) = 4;
    run(1, 1.642896f);
    EXPECT_NEAR(CALDAT.TMPCS(1), 0.0f, 1e-4f);
    EXPECT_EQ(RAWDAT.NTRIES(6), 0);
    EXPECT_EQ(boxes(), 0);
}

TEST_F(Crawl, FloorLossOfOpenAndHeatedCrawlSpaces) {
    // Open: at the outdoor temperature; the floor's 2 m2K/W plus 0.5.
    BSMT96.IFNDATN(1, 1) = 6;
    RAWCHR.CSBSMT(2) = "O";
    CALDAT.ARNET(7) = 10.0f;
    CALDAT.TMPCS(1) = -99.0f;
    run(1);
    EXPECT_NEAR(PARM.CSHTR(1), 4.0f * 26.0f, 1e-3f);
    EXPECT_NEAR(CALDAT.Q(1, 7), 104.0f, 1e-3f);
    EXPECT_FLOAT_EQ(PARM.SCTCH1(31), 4.0f);
    EXPECT_FLOAT_EQ(CALDAT.TMPCS(1), -99.0f);

    // Heated vented crawl space held at 15 C: floor 10 / 2 = 5 W/K, air
    // 1.642896 W/K; it would float at 14.57 C.
    BSMT96.IFNDATN(1, 1) = 5;
    RAWCHR.CSBSMT(1) = "H";
    RAWCHR.CSBSMT(2) = "V";
    run(1);
    EXPECT_FLOAT_EQ(CALDAT.TMPCS(1), 15.0f);
    EXPECT_NEAR(PARM.CSHTR(1), 5.0f * 6.0f + (1.642896f * 20.0f - 30.0f), 1e-3f);
    EXPECT_FLOAT_EQ(PARM.SCTCH1(31), 0.0f);
    // Warm enough without the heater: no heater flow.
    RAWDAT.TCRAWL = 10.0f;
    run(1);
    EXPECT_NEAR(PARM.CSHTR(1), 5.0f * (21.0f - CALDAT.TMPCS(1)), 1e-3f);
    EXPECT_LT(CALDAT.TMPCS(1), 15.0f);
    EXPECT_GT(CALDAT.TMPCS(1), 10.0f);
    EXPECT_EQ(boxes(), 0);
}

// The crawl floor path is in the heating model's bin load line once,
// through CSHTR (the bin load adds CSHTR(b) to the line of the month's free
// loss and loss coefficient): the month's linear crawl terms that the balance adds to its
// free loss and loss coefficient are written as 0, whatever they held.
TEST_F(Crawl, FloorPathEntersTheBinLoadLineOnce) {
    // Vented, unheated: floor 10 / 2 = 5 W/K in series with the air path
    // 1.642896 W/K; at -5 C outdoors and 21 C inside the crawl space
    // floats at (5 x 21 + 1.642896 x -5) / 6.642896 = 14.5698 C, and the
    // floor carries 5 x (21 - 14.5698) = 32.151 W.
    CALDAT.ARNET(7) = 10.0f;
    CALDAT.CRLSPC(1, 3) = 700.0f;
    CALDAT.CRLSPC(2, 3) = 70.0f;
    run(1);
    run(3);
    EXPECT_NEAR(PARM.CSHTR(1), 32.151f, 2e-3f);
    EXPECT_EQ(CALDAT.CRLSPC(1, 3), 0.0f);
    EXPECT_EQ(CALDAT.CRLSPC(2, 3), 0.0f);
}

TEST_F(Crawl, MessagesOfTheSetUpPass) {
    // Attached over more than its perimeter.
    BSMT96.ISPECEXPOSED(1) = 2;
    BSMT96.IATTACHTO(1, 2) = 1;
    BSMT96.RATTACHTO(1, 2, 3) = 20.0f;
    run(-1);
    ASSERT_EQ(boxes(), 1);
    EXPECT_NE(box(0).find("20.00"), std::string::npos) << box(0);
    EXPECT_FLOAT_EQ(BSMT96.RFNDATN(1, 25), 0.0f);
    // Windows larger than the wall.
    script.h.shown.clear();
    BSMT96.ISPECEXPOSED(1) = 0;
    CALDAT.ELAREA(5, 1) = 2.0f;
    RAWDAT.NTRIES(18) = 1;
    CALDAT.ELAREA(18, 1) = 3.0f;
    SUMMR1.CMPPTR(1, 1, 1) = 5;
    SUMMR1.CMPPTR(1, 1, 2) = 1;
    run(-1);
    ASSERT_EQ(boxes(), 1);
    EXPECT_NE(box(0).find('\n'), std::string::npos) << box(0);
    EXPECT_FLOAT_EQ(BSMT96.RFNDATN(1, 24), 0.0f);
    // No foundation: the floor resistance line, in a box only from a
    // monthly call.
    script.h.shown.clear();
    BSMT96.IFNDATN(1, 1) = 0;
    run(-1);
    EXPECT_EQ(boxes(), 0);
    EXPECT_FLOAT_EQ(CALDAT.RVALUE(7), 0.1f);
    run(1);
    ASSERT_EQ(boxes(), 1);
    EXPECT_EQ(box(0).rfind("QorCore ERROR in C/S Floor", 0), 0u);
    // Modes below -1 run nothing.
    CALDAT.RVALUE(7) = 7.0f;
    run(-2);
    EXPECT_FLOAT_EQ(CALDAT.RVALUE(7), 7.0f);
}

}  // namespace
