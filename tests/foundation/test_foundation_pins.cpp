// Attached slabs worked out by hand: two slabs of different insulation
// share the combined slab's loss by their conductance weights, and a slab
// between RSI 0.01 and 1.5 is blended between its insulated and
// uninsulated sets with the exponent of its configuration's kind.
#include "test_common.h"

#include <cmath>

#include "support.h"

using namespace fndtest;

namespace {

class AttachedSlabs : public FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        winter_year();
        RAWDAT.TBSM() = 18.0f;
        RAWDAT.GENDES(5) = 2;       // soil 1.275 W/mK
        RAWDAT.GENDAT(125) = 0.1f;
        RAWDAT.GENDAT(66) = 8.0f;
        RAWDAT.GENDAT(16) = 0.0f;   // no ground wave: steady parts only
    }
    static void slab(int i, int config, float area, float rsi) {
        BSMT96.IFNDATN(i, 1) = 3;
        BSMT96.IFNDATN(i, 11) = config;
        BSMT96.RFNDATN(i, 3) = 40.0f;
        BSMT96.RFNDATN(i, 5) = area;
        BSMT96.RFNDATN(i, 14) = rsi;
        BSMT96.RFNDATN(i, 10) = 10.0f;
        BSMT96.RFNDATN(i, 11) = 20.0f;
        BSMT96.RFNDATN(i, 12) = 7.0f;
        BSMT96.RFNDATN(i, 13) = 2.5f;
    }
    // The combined square slab of 100 m2: 2 x 0.1 + 10 m a side.
    static std::array<float, 4> square(int config, float rsi) {
        return model(config, 0, 0.05f, 10.2f, 10.2f, 0, rsi, 1.275f, 8.0f, 3);
    }
    // A March loss of the slabs: the month starts at 0.
    static float march(int second_config) {
        for (int m = 1; m <= 12; ++m) CALDAT.Q(m, 8) = 0.0f;
        CALDAT.QCOMP(8) = 0.0f;
        slab(1, 52, 80.0f, 2.0f);
        slab(2, second_config, 20.0f, 1.0f);
        rt::FArray<rt::int32, 24> flags{};
        flags(1) = flags(2) = 1;
        ATT_SLAB_ON_GRADE(flags);
        return CALDAT.Q(3, 8);
    }
};

TEST_F(AttachedSlabs, TwoSlabsShareTheCombinedLossByConductance) {
    // Slab 1, set 52 at RSI 2: one run. Slab 2 at RSI 1.0 is blended from
    // its set at 1.5 and its uninsulated twin at 0, by exp(b x 1.0):
    // b = 1.77 for a slab set ("SCB_1", twin 28), 2.29 for a basement set
    // ("BCIB_1", twin 10).
    struct Case {
        int config, twin;
        float b;
    } cases[] = {{34, 28, 1.77f}, {19, 10, 2.29f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.config);
        const auto a = square(52, 2.0f);
        const auto hi = square(c.config, 1.5f);
        const auto lo = square(c.twin, 0.0f);
        const float k10 = hi[0] + (lo[0] - hi[0]) / std::exp(c.b);
        const float k11 = hi[1] + (lo[1] - hi[1]) / std::exp(c.b);
        // Weights: area over (RSI + 0.346): 80 / 2.346 and 20 / 1.346.
        const float w1 = 80.0f / 2.346f, w2 = 20.0f / 1.346f;
        // The slab at 21 degC: 26 K above the month, 15 K above the ground.
        const float q = (w1 * (a[0] * 26.0f + a[1] * 15.0f) + w2 * (k10 * 26.0f + k11 * 15.0f)) / (w1 + w2);
        EXPECT_NEAR(march(c.config), q, 1e-4f * q);
        // Each slab's own coefficients are put back.
        EXPECT_FLOAT_EQ(BSMT96.RFNDATN(2, 10), 10.0f);
        EXPECT_FLOAT_EQ(BSMT96.RFNDATN(2, 13), 2.5f);
    }
}

// One basement (10 x 8 m, 2.4 m high, 1.8 m below grade) over two bins,
// heated to 20 C.
class BasementPins : public FoundationTest {
protected:
    rt::FArray<rt::real4, 32> x{};
    BinConditions bin{};
    BasementBalance bal{};
    rt::int32 first = 1;
    void SetUp() override {
        FoundationTest::SetUp();
        auto& F = BSMT96;
        F.IFNDATN(1, 1) = 2;
        F.RFNDATN(1, 1) = 2.4f;
        F.RFNDATN(1, 2) = 1.8f;
        F.RFNDATN(1, 3) = 36.0f;
        F.RFNDATN(1, 5) = 80.0f;
        F.RFNDATN(1, 33) = 0.6f * 36.0f;
        F.RFNDATN(1, 34) = 1.8f * 36.0f;
        rt::int32 i = 1, sw = 0;
        BASEMENT_AREAS(i, sw);
        F.RFNDATN(1, 10) = 10.0f;
        F.RFNDATN(1, 11) = 20.0f;
        F.RFNDATN(1, 16) = 100.0f;  // the floor to the main zone: 0.8 W/K
        RAWDAT.TBSM() = 20.0f;
        RAWDAT.GENDES(18) = 1;
        PARM.DGT = 8.0f;
        CALDAT.VolHse = 0.0f;
        AUDECM.NBINS = 2;
        AUDECM.BINHRS(1) = AUDECM.BINHRS(2) = 0.5f;
        PARM.TOD(1) = 0.0f;
        PARM.TOD(2) = -10.0f;
        PARM.TINDR(1) = PARM.TINDR(2) = 20.0f;
        RAWDAT.VNTTYP = 1;
        x(1) = 99.0f;
    }
    rt::int32 month(int m) {
        rt::int32 ides = -1, mm = m, it = 1;
        BASEMENTHL(mm, it, ides, first, x, bin, bal);
        return ides;
    }
};

TEST_F(BasementPins, MainToBasementCouplingTakesAQuarterOfTheTransferValue) {
    // 0.8 W/K of floor, 50 x 0.5 and 0.25 x 100 of the transfer value.
    RAWDAT.GENDAT(38) = 0.5f;
    x(5) = 100.0f;
    PARM.DHDBT = -40.0f;
    month(1);
    EXPECT_NEAR(PARM.BINVAR(21), 50.8f, 1e-3f);
    EXPECT_NEAR(bal(bsmbal::UMAINBASE), 50.8f, 1e-3f);
}

TEST_F(BasementPins, AirHeatCapacityOfTheBasementShareOfTheLeakage) {
    // Above-grade basement walls 30 m2 of 120 m2 with the main walls, 40 %
    // of the leakage in the walls: the basement's share s = 0.1. Air
    // 1.177 kg/m3 x 1005 J/kgK = 1182.885 J/m3K.
    CALDAT.AREA(10) = 30.0f;
    CALDAT.AREA(2) = 90.0f;
    CALDAT.AREA(26) = 80.0f;
    RAWDAT.AIM2R(5) = 0.4f;
    RAWDAT.AIM2R(6) = 0.2f;
    PARM.DHDBT = -40.0f;
    month(1);
    EXPECT_NEAR(bal(bsmbal::FMAINLEAK), 0.9f, 1e-6f);
    EXPECT_NEAR(bal(bsmbal::RHOCPMAIN), 1064.5965f, 1e-3f);
    EXPECT_NEAR(bal(bsmbal::RHOCPBSM), 118.2885f, 1e-3f);
    // Floor leakage 80 x 0.2 = 16 against 30 x 0.4 = 12 of the walls.
    EXPECT_NEAR(bal(bsmbal::RHOCPXCH), 118.2885f * 16.0f / 28.0f, 1e-3f);
}

TEST_F(BasementPins, DesignBinIsTheFirstBinStrictlyColderThanTheDesignTemperature) {
    struct Case {
        float design;
        int ides;
    } cases[] = {
        {-10.0f, 0},   // the bin at -10 is not colder than -10
        {-9.99f, 1},   // ... but colder than -9.99: bin 2
        {0.5f, 1},     // bin 1 (0 C) is the first colder one
    };
    for (const auto& c : cases) {
        PARM.DHDBT = c.design;
        PARM.BINVAR(2) = 0.0f;
        x(8) = 0.0f;
        EXPECT_EQ(month(2), c.ides) << c.design;
        if (c.ides == 0) {
            EXPECT_EQ(x(8), 0.0f);
        }
    }
    // The threshold is the design temperature less BINVAR(2): with 0.5
    // taken off, -9.6 is no longer above the -10 bin.
    PARM.DHDBT = -9.6f;
    PARM.BINVAR(2) = 0.5f;
    EXPECT_EQ(month(2), 0);
    PARM.BINVAR(2) = 0.3f;
    EXPECT_EQ(month(2), 1);
}

// A vented crawl space (10 m2, 1 m high) under a main floor heated to 21 C:
// its floor counts as cooling load only in bins warmer than the threshold
// max(min(Tcool - 5, (21 + Tcool) / 2), 21 + 2).
class CrawlCooling : public FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        winter_year(false);
        auto& F = BSMT96;
        F.IFNDATN(1, 1) = 5;
        F.IFNDATN(1, 10) = 1;
        F.RFNDATN(1, 1) = 1.0f;
        F.RFNDATN(1, 3) = 14.0f;
        F.RFNDATN(1, 5) = 10.0f;
        F.RFNDATN(1, 26) = 10.0f;
        F.RFNDATN(1, 16) = 2.0f;
        CALDAT.ELRVAL(5, 1) = 1.0f;
        CALDAT.ARNET(7) = 10.0f;
        RAWCHR.CSBSMT(1) = "U";
        RAWCHR.CSBSMT(2) = "V";
        AUDECM.NBINS = 1;
        AUDECM.BINHRS(1) = 1.0f;
        PARM.TINDR(1) = 21.0f;
    }
    // Whether the bin at `outdoor` counts as cooling with set point `tcool`.
    bool cools(float tcool, float outdoor) {
        COOLCM.COOLTS = tcool;
        PARM.TOD(1) = outdoor;
        rt::int32 m = -1;
        rt::real4 q = 0;
        CRAWLHL(m, q);
        m = 1;
        CRAWLHL(m, q);
        if (PARM.COOLCS(1) != 0.0f) {
            EXPECT_FLOAT_EQ(PARM.SCTCH1(32), PARM.COOLCS(1));
        }
        return PARM.COOLCS(1) != 0.0f;
    }
};

TEST_F(CrawlCooling, ThresholdBetweenTheSetPoints) {
    struct Case {
        float tcool, threshold;
    } cases[] = {
        {29.5f, 24.5f},   // 8.5 K apart: Tcool - 5
        {28.0f, 23.0f},   // 7 K apart: Tcool - 5 meets 21 + 2
        {31.0f, 26.0f},   // 10 K apart: Tcool - 5 meets the middle
        {35.0f, 28.0f},   // 14 K apart: the middle
        {24.0f, 23.0f},   // 3 K apart: 21 + 2
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tcool);
        EXPECT_FALSE(cools(c.tcool, c.threshold));
        EXPECT_TRUE(cools(c.tcool, c.threshold + 0.1f));
    }
}

}  // namespace
