// Steps of the quick-entry house builder worked by hand from their rules:
// footprint, window groups, storey walls, doors, air tightness, heating,
// hot water, base loads, roof, half storey, foundation choice and the
// closing rounding.
#include "test_common.h"

#include <cmath>
#include <string>

#include "builder_internal.h"
#include "core_test.h"
#include "qor/house.h"
#include "qor/quickentry.h"

namespace {
using namespace qor;
using namespace qor::qembuild;

class BuilderSteps : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        boot_bundled();
        reset_builder();
    }
    static Builder& b() { return builder(); }
};

TEST_F(BuilderSteps, FootprintOfPlanShapes) {
    auto& R = QEM001.QEMREL;
    // Shape 4, 12 x 9: 8 corners, factor 0.85.
    EXPECT_EQ(plan_corners(4), 8);
    EXPECT_FLOAT_EQ(plan_factor(8), 0.85f);
    struct Case { int shape, corners; float factor; };
    for (const Case c : {Case{1, 4, 1.0f}, Case{2, 4, 1.0f}, Case{3, 6, 0.9f}, Case{5, 6, 0.9f}, Case{6, 8, 0.85f},
                         Case{7, 10, 0.82f}, Case{8, 12, 0.80f}}) {
        EXPECT_EQ(plan_corners(c.shape), c.corners) << c.shape;
        EXPECT_FLOAT_EQ(plan_factor(c.corners), c.factor) << c.shape;
    }
    R(1) = 12, R(2) = 9;
    float q = 0, r = 0, a = 0;
    rt::int32 st = -1;
    FOOTPRINT(0.85f, q, r, a, st);
    EXPECT_EQ(st, 0);
    EXPECT_NEAR(q, 11.063f, 0.001f);
    EXPECT_NEAR(r, 8.298f, 0.001f);
    EXPECT_NEAR(a, 91.8f, 0.01f);
    // Area and perimeter: 100 and 40 give 10 x 10; 100 and 30 no rectangle.
    QEM001.QEMOPT(80) = 1;
    R(92) = 100, R(93) = 40;
    FOOTPRINT(1.0f, q, r, a, st);
    EXPECT_EQ(st, 0);
    EXPECT_FLOAT_EQ(q, 10);
    EXPECT_FLOAT_EQ(r, 10);
    R(93) = 30;
    FOOTPRINT(1.0f, q, r, a, st);
    EXPECT_EQ(st, 2193);
    EXPECT_EQ(script.h.shown.size(), 1u);
}

TEST_F(BuilderSteps, DoorsSimpleAndGroups) {
    auto& O = QEM001.QEMOPT;
    auto& R = QEM001.QEMREL;
    QEM001.DFLTD01(1, 11) = 2.0f, QEM001.DFLTD01(2, 11) = 0.8f;
    // A simple door of type 8 with RSI 0.005 becomes type 2 with RSI 0.39.
    O(41) = 8, R(116) = 0.005f, O(8) = 2;
    ASSERT_TRUE(build_doors());
    EXPECT_EQ(RAWDAT.NTRIES(3), 2);
    EXPECT_EQ(RAWDAT.WCFINT(3, 1, 1), 2);
    EXPECT_FLOAT_EQ(CALDAT.ELRVAL(3, 2), 0.39f);
    EXPECT_EQ(RAWCHR.AGNAME(3, 1, 2).trimmed(), "Door-02");
    EXPECT_EQ(RAWCHR.CMPLOC(9, 1).trimmed(), "M1");
    EXPECT_EQ(O(89), 2);
    EXPECT_EQ(O(92), 2);
    EXPECT_FLOAT_EQ(CALDAT.AREA(3), 3.2f);
    // Groups 3, 3, 3: nine doors, the third group on the basement.
    QEM001.QEMIFLG(2) = 1;
    O(92) = 3, O(93) = 3, O(94) = 3;
    O(89) = O(90) = O(91) = 4;
    ASSERT_TRUE(build_doors());
    EXPECT_EQ(RAWDAT.NTRIES(3), 9);
    EXPECT_EQ(RAWCHR.CMPLOC(9, 9).trimmed(), "B1");
    EXPECT_FLOAT_EQ(CALDAT.ELRVAL(3, 9), 0.98f);
    // Groups 5, 4, 1 end the build with text 3026.
    script.h.shown.clear();
    O(92) = 5, O(93) = 4, O(94) = 1;
    EXPECT_FALSE(build_doors());
    ASSERT_EQ(script.h.shown.size(), 1u);
    EXPECT_NE(script.h.shown[0].text.find("10"), std::string::npos);
    // A group of 10 ends it with text 3025.
    O(92) = 10, O(93) = 0, O(94) = 0;
    EXPECT_FALSE(build_doors());
}

TEST_F(BuilderSteps, AirTightnessLevelsAndBlowerDoor) {
    auto& O = QEM001.QEMOPT;
    auto& R = QEM001.QEMREL;
    RAWDAT.AIR50P = 1.5f;
    O(23) = 3;  // level 3: tabled category 0
    air_tightness(3);
    EXPECT_FLOAT_EQ(RAWDAT.AIR50P, 7.0f);
    EXPECT_FLOAT_EQ(RAWDAT.LEAKAR, 0);
    EXPECT_EQ(RAWCHR.HSETYP().trimmed(), "x");
    O(23) = 5;
    air_tightness(3);
    EXPECT_FLOAT_EQ(RAWDAT.AIR50P, 4.0f);
    RAWDAT.AIR50P = 2.2f;
    O(23) = 2;
    air_tightness(3);
    EXPECT_FLOAT_EQ(RAWDAT.AIR50P, 2.2f) << "a category letter leaves the air change alone";
    EXPECT_EQ(RAWCHR.HSETYP().view()[0], CTLCHR.ABCD.view()[0]);
    // Blower-door volume 8 against 300: alert 625 only in a full build; the
    // volume stays.
    O(23) = 1;
    R(4) = 8, R(5) = 3.5f;
    for (int mode : {1, 3}) {
        script.h.shown.clear();
        RAWDAT.HSEVOL = 300;
        air_tightness(mode);
        EXPECT_EQ(script.h.shown.size(), mode == 3 ? 1u : 0u) << mode;
        EXPECT_FLOAT_EQ(RAWDAT.HSEVOL, 300);
        EXPECT_FLOAT_EQ(RAWDAT.AIR50P, 3.5f);
    }
}

TEST_F(BuilderSteps, HotWaterAndHeatingTables) {
    // Electric hot water type 2: V = 189.3, tank 4, e = 0.879 (1 - 189.3 x 0.0003443).
    const HotWater e = hot_water(1, 2);
    EXPECT_FLOAT_EQ(e.volume, 189.3f);
    EXPECT_EQ(e.tank, 4);
    EXPECT_NEAR(e.efficiency, 0.8217f, 0.0001f);
    // Gas type 4: no tank volume, e = 0.72.
    const HotWater g = hot_water(2, 4);
    EXPECT_FLOAT_EQ(g.volume, 0);
    EXPECT_NEAR(g.efficiency, 0.72f, 1e-6f);
    EXPECT_NEAR(rounded_hot_water_efficiency(1, 2), 0.82f, 1e-6f);
    // Fuel 5 takes the fixed efficiency, indexes out of the tables are clamped.
    EXPECT_NEAR(hot_water(5, 3).efficiency, 0.3f, 1e-6f);
    EXPECT_GT(hot_water(2, 40).efficiency, 0.0f);
    EXPECT_FLOAT_EQ(default_heating_efficiency(2, 2), 78);
    EXPECT_FLOAT_EQ(default_heating_efficiency(1, 6), 2);
    EXPECT_FLOAT_EQ(default_heating_efficiency(1, 7), 3);
    EXPECT_FLOAT_EQ(default_heating_efficiency(3, 99), float(CONDAT.ISEASONALEFF(3, 16)));
}

TEST_F(BuilderSteps, ClosingRoundsToOneDecimal) {
    struct Case { float in, out; };
    for (const Case c : {Case{2.349f, 2.3f}, Case{2.35f, 2.4f}, Case{12.36f, 12.4f}, Case{12.34f, 12.3f}})
        EXPECT_NEAR(one_decimal(c.in), c.out, 1e-5f) << c.in;
}

TEST_F(BuilderSteps, CeilingSplitWithCathedralGable) {
    auto& O = QEM001.QEMOPT;
    auto& R = QEM001.QEMREL;
    O(27) = 4;
    O(15) = 1, O(39) = 4;
    R(122) = 0.5f;
    QEM002.QEMCHR(1) = "0000000000";
    QEM002.QEMCHR(2) = "0000000000";
    QEM002.QEMCHR(3) = "0000000000";
    R(104) = 5, R(105) = 4, R(106) = 2.5f;
    b().RQEMREL(1) = 8, b().RQEMREL(2) = 12.5f;
    RAWDAT.HSEVOL = 0;
    rt::int32 walls = 1, st = 0;
    float area = 100;
    BUILDC(1, 0, walls, area, st);
    EXPECT_EQ(st, 1);
    EXPECT_EQ(RAWDAT.NTRIES(1), 2);
    EXPECT_NEAR(CALDAT.ELAREA(1, 1), 70, 1e-3);
    EXPECT_NEAR(CALDAT.ELAREA(1, 2), 33.541f, 1e-3);
    EXPECT_NEAR(RAWDAT.HSEVOL, 16.43f, 0.01f);
    EXPECT_EQ(walls, 2);
    EXPECT_NEAR(RAWDAT.WCFREL(2, 1, 2), 2.0f, 1e-5);
    EXPECT_NEAR(RAWDAT.WCFREL(2, 2, 2), 8.0f, 1e-5);
    EXPECT_NEAR(CALDAT.ELAREA(2, 2), 16.0f, 1e-4);
    EXPECT_EQ(RAWCHR.AGNAME(2, 1, 2).trimmed(), "CathGable02");
    EXPECT_EQ(RAWCHR.AGNAME(1, 1, 2).trimmed(), "Ceiling02");
}

TEST_F(BuilderSteps, HalfStoreyUnderTheRoof) {
    auto& O = QEM001.QEMOPT;
    auto& R = QEM001.QEMREL;
    b().RQEMREL(1) = 10, b().RQEMREL(2) = 8;  // exchanged: Wi = 8, De = 10
    O(136) = 0;
    R(63) = 2.4f, R(64) = 1;
    rt::int32 walls = 2, st = 0;
    float area = 0;
    BUILDC(1, 1, walls, area, st);
    EXPECT_EQ(st, 1);
    EXPECT_EQ(walls, 2) << "no knee walls";
    EXPECT_NEAR(CALDAT.ELAREA(2, 3), 26.88f, 1e-3);
    EXPECT_NEAR(RAWDAT.WCFREL(2, 2, 3), 11.2f, 1e-3);
    EXPECT_NEAR(b().RQEMREL(3), 134.4f, 1e-2);
    EXPECT_NEAR(CALDAT.ELAREA(1, 1), 32, 1e-3);
    EXPECT_NEAR(CALDAT.ELAREA(1, 2), 67.882f, 1e-3);
    EXPECT_NEAR(CALDAT.AREA(1), 99.882f, 1e-3);
    EXPECT_NEAR(b().RQEMREL(4), 80, 1e-3);
    EXPECT_NEAR(RAWDAT.SECTAD(1, 1, 2), std::sqrt(67.882f), 1e-3) << "the sloped ceiling has a defined section value";
    // With knee walls of 1.0: a knee-wall entry 2N.
    O(136) = 2, R(62) = 1.0f;
    walls = 2;
    BUILDC(1, 1, walls, area, st);
    EXPECT_EQ(walls, 4);
    EXPECT_NEAR(CALDAT.ELAREA(2, 4), 40, 1e-3);
    EXPECT_NEAR(b().RQEMREL(3), 124.4f, 1e-2);
    // A ceiling 4 m up under a ridge 4 m high: message 1116, status 0.
    O(136) = 0, R(63) = 4;
    script.h.shown.clear();
    BUILDC(1, 1, walls, area, st);
    EXPECT_EQ(st, 0);
    EXPECT_EQ(script.h.shown.size(), 1u);
}

TEST_F(BuilderSteps, FoundationConfigurationChoice) {
    auto& O = QEM001.QEMOPT;
    rt::int32 cfg = 0;
    float overlap = 1;
    struct Case { int s52, s68, s53, without; };
    for (const Case c : {Case{2, 2, 2, 60}, Case{1, 1, 2, 32}, Case{1, 2, 1, 30}, Case{1, 2, 2, 28}, Case{4, 2, 2, 34},
                         Case{5, 1, 2, 56}, Case{3, 2, 1, 62}}) {
        O(52) = c.s52, O(68) = c.s68, O(53) = c.s53;
        for (int f : {0, 1}) {
            O(70) = f;
            PICKFND(2, cfg, overlap);
            EXPECT_EQ(cfg, c.without + f) << c.s52 << c.s68 << c.s53;
            EXPECT_FLOAT_EQ(overlap, 0);
        }
    }
    // An uninsulated concrete basement: 9 (10 with a header flag).
    O(72) = 2, O(21) = 1, O(73) = 1, O(52) = 1;
    for (int f : {0, 1}) {
        O(70) = f;
        overlap = 1.8f;
        PICKFND(1, cfg, overlap);
        EXPECT_EQ(cfg, 9 + f);
    }
}

TEST_F(BuilderSteps, CrawlSpaceKinds) {
    auto& O = QEM001.QEMOPT;
    QEM001.DFLTD01(3, 1) = 1;
    QEM001.QEMREL(178) = 0.9f;
    for (int choice : {7, 8, 9}) {
        O(7) = choice;
        O(4) = 1;
        float heated = 0;
        rt::int32 walkout = 0, ok = 0;
        BUILDFND(3, 10, 8, 4, 0, 0, heated, walkout, ok);
        EXPECT_EQ(ok, 1);
        EXPECT_EQ(BSMT96.IFNDATN(1, 1), 13 - choice) << choice;
        EXPECT_FLOAT_EQ(heated, 0) << "a crawl space adds no heated floor area";
    }
}

TEST_F(BuilderSteps, HeaderCodeCheck) {
    rt::FText<10> code = rt::FText<10>::of("1800950330");
    rt::int32 st = -1;
    CHECK_HEADER_CODE(code, st);
    EXPECT_EQ(st, 0);
    EXPECT_EQ(code.trimmed(), "1800050330");
    EXPECT_EQ(script.h.shown.size(), 1u);
    CHECK_HEADER_CODE(code, st);
    EXPECT_EQ(st, 1);
}

}  // namespace

namespace {

TEST_F(BuilderSteps, WalkoutTypesAndExposedWalls) {
    rt::FArray<rt::real4, 5> A{};
    A(1) = 60, A(2) = 40, A(3) = 5;
    // Detached type 2, L2 = 8, L4 = 2, H = 2.4: open length 12, above-grade
    // area A1 - 28.8.
    const ExposedWalls e = walkout_exposed(2, false, false, 12, 8, 4, 2, 1.8f, 0, 0, 1.8f, 0, 2.4f, A);
    EXPECT_NEAR(e.open, 12, 1e-5);
    EXPECT_NEAR(e.above, 60 - 28.8f, 1e-4);
    EXPECT_FLOAT_EQ(e.below, 40);
    // Type 1 detached: nothing open.
    EXPECT_FLOAT_EQ(walkout_exposed(1, false, false, 12, 8, 4, 2, 1.8f, 1.8f, 1.8f, 1.8f, 0, 2.4f, A).open, 0);
    // Attached type 4: open length L4 + L2 with one side shared, L2 with both.
    EXPECT_NEAR(walkout_exposed(4, true, false, 12, 8, 4, 2, 1.8f, 0, 0, 0, 0.3f, 2.4f, A).open, 10, 1e-5);
    EXPECT_NEAR(walkout_exposed(4, true, true, 12, 8, 4, 2, 1.8f, 0, 0, 0, 0.3f, 2.4f, A).open, 8, 1e-5);
    // Walkout options 3: alert 1077, nothing built.
    QEM001.QEMOPT(7) = 3;
    QEM001.QEMOPT(81) = 1;
    QEM001.QEMOPT(82) = 3;
    float heated = 0;
    rt::int32 walkout = 5, ok = 5;
    WALKFND(3, 4, heated, walkout, ok);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(walkout, 0);
    EXPECT_EQ(script.h.shown.size(), 1u);
    EXPECT_EQ(BSMT96.IFNDATN(1, 1), 0);
}

}  // namespace

namespace {

// The basement's insulation worked branch by branch: interior by a code
// and by an RSI entered ("00"), none for a crawl-space choice; exterior by
// the RSI entered, none, and a level of the table; the header by the code
// given, none, the main wall's code (a panel wall, a framed wall, a
// refused one, none); the slab's RSI entered directly.
TEST_F(BuilderSteps, BasementInsulationByBranch) {
    auto& O = QEM001.QEMOPT;
    auto& R = QEM001.QEMREL;
    auto& C = QEM002.QEMCHR;
    rt::int32 st = -1;
    O(6) = 1;  // metric
    // Interior: selection 4 of a concrete wall is code 210101; the code
    // carries the layers, so the RSI stored is 0 and the RSI shown is the
    // code's.
    O(7) = 1, O(21) = 2, O(22) = 4, O(72) = 2, O(73) = 1, O(54) = 3, O(52) = 1;
    R(107) = 9.9f;
    SETFNDINS(st);
    EXPECT_EQ(st, 1);
    EXPECT_EQ(C(4).trimmed(), "210101");
    EXPECT_EQ(BSMT96C.CFND7(1).str(), "2101010");
    EXPECT_EQ(BSMT96C.FNDLABEL(1, 3).trimmed(), "2101010");
    EXPECT_FLOAT_EQ(BSMT96.RFNDATN(1, 15), 0);
    EXPECT_GT(R(107), 0.5f);
    EXPECT_NE(R(107), 9.9f);
    EXPECT_EQ(O(21), 2);
    EXPECT_EQ(O(22), 4);
    // "00": the RSI entered is stored.
    O(22) = 3, R(107) = 1.76f;
    SETFNDINS(st);
    EXPECT_EQ(BSMT96C.CFND7(1).str(), "0000000");
    EXPECT_FLOAT_EQ(BSMT96.RFNDATN(1, 15), 1.76f);
    // A crawl-space choice leaves the interior wall as it was.
    BSMT96C.CFND7(1) = "1234567";
    BSMT96.RFNDATN(1, 15) = 4.5f;
    O(7) = 7;
    SETFNDINS(st);
    EXPECT_EQ(BSMT96C.CFND7(1).str(), "1234567");
    EXPECT_FLOAT_EQ(BSMT96.RFNDATN(1, 15), 4.5f);
    O(7) = 1;
    // Exterior: none, the RSI entered (selection 1), none (selection 2),
    // level 5 of the table: character 4 of the level characters, 2.1052.
    struct Ext { int kind, sel; const char* code; float rsi; };
    R(89) = 1.23f;
    for (const Ext e : {Ext{1, 5, "00", 0}, Ext{2, 1, "00", 1.23f}, Ext{2, 2, "00", 0}, Ext{3, 5, "30", 2.1052f}}) {
        O(73) = e.kind, O(74) = e.sel;
        SETFNDINS(st);
        EXPECT_EQ(BSMT96C.CFND2(1, 2).str(), e.code) << e.kind << " " << e.sel;
        EXPECT_NEAR(BSMT96.RFNDATN(1, 19), e.rsi, 1e-4) << e.kind << " " << e.sel;
    }
    O(73) = 1;
    // Header: the code given (selection 1), none with the RSI entered
    // (selection 3, or any selection with the RSI flag).
    C(17) = "1800100000", C(27) = "1800200910", R(72) = 2.1f;
    CALDAT.ELRVAL(14, 1) = 0;
    O(54) = 1;
    SETFNDINS(st);
    EXPECT_EQ(RAWCHR.WCFCOD(14, 1).trimmed(), "1800100000");
    EXPECT_FLOAT_EQ(CALDAT.ELRVAL(14, 1), 2.1f);
    EXPECT_EQ(RAWCHR.AGNAME(5, 1, 1).trimmed(), "BWhdr01");
    EXPECT_EQ(RAWCHR.AGNAME(5, 2, 1).trimmed(), "1800100000");
    QEM001.QEMRFLG(72) = 1;
    SETFNDINS(st);
    EXPECT_EQ(O(54), 3);
    EXPECT_EQ(RAWCHR.WCFCOD(14, 1).trimmed(), "0000000000");
    QEM001.QEMRFLG(72) = 0;
    // Any other selection keeps the code chosen before.
    O(54) = 2, CALDAT.ELRVAL(14, 1) = 7;
    SETFNDINS(st);
    EXPECT_EQ(RAWCHR.WCFCOD(14, 1).trimmed(), "1800200910");
    EXPECT_FLOAT_EQ(CALDAT.ELRVAL(14, 1), 7);
    // Selection 5, from the main wall: a panel wall (second character 6)
    // loses its 4th and 7th characters; a framed wall lends characters 5-6
    // and 8-9; a refused 5th character ends the step with nothing stored;
    // no wall code takes the wall's RSI.
    struct Wall { const char* wall; const char* header; int status; };
    for (const Wall w : {Wall{"1634567890", "1630560890", 1}, Wall{"1234567890", "1800560890", 1},
                         Wall{"1234967890", nullptr, 0}, Wall{"0000000000", "0000000000", 1}}) {
        O(54) = 5;
        C(3) = w.wall, C(27) = "1800200910", R(106) = 3.3f;
        RAWCHR.WCFCOD(14, 1) = "untouched";
        CALDAT.ELRVAL(14, 1) = 7;
        script.h.shown.clear();
        SETFNDINS(st);
        EXPECT_EQ(st, w.status) << w.wall;
        if (w.header) {
            EXPECT_EQ(RAWCHR.WCFCOD(14, 1).trimmed(), w.header) << w.wall;
            EXPECT_EQ(C(27).trimmed(), w.header) << w.wall;
        } else {
            EXPECT_EQ(RAWCHR.WCFCOD(14, 1).trimmed(), "untouched");
            EXPECT_EQ(C(27).trimmed(), "1800200910");
            EXPECT_EQ(script.h.shown.size(), 1u);
        }
        EXPECT_FLOAT_EQ(CALDAT.ELRVAL(14, 1), std::string(w.wall) == "0000000000" ? 3.3f : 7.0f) << w.wall;
    }
    // The slab's RSI entered directly: level 12, no code.
    O(54) = 3, O(52) = 2, O(51) = 4, R(71) = 1.5f;
    QEM001.QEMRFLG(71) = 1;
    C(10) = "3000000000";
    SETFNDINS(st);
    EXPECT_EQ(O(51), 12);
    EXPECT_EQ(C(10).trimmed(), "00000");
    EXPECT_EQ(BSMT96C.CFND5(1).str(), "00000");
    EXPECT_FLOAT_EQ(BSMT96.RFNDATN(1, 14), 1.5f);
}

}  // namespace
