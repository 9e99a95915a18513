// Second pass of the foundation check: component resistances, the model
// inputs with the insulation interpolation, walkout slabs and the area
// summary; and two houses in a row.
#include "test_common.h"

#include "envelope_support.h"

namespace {
using namespace envtest;
using qor::check_detail::fnd_state;

class FoundationPass2 : public EnvelopeTest {
protected:
    void SetUp() override {
        EnvelopeTest::SetUp();
        // Configuration 1: interior wall, exterior layer and floor
        // insulation (class 4); 2: wall and floor (class 3); 29, 30, 32
        // slab configurations.
        configuration(1, 0, 1, 1, 1, "BCIN_1", 2);
        configuration(2, 0, 1, 0, 1, "BCIN_2", 2);
        configuration(29, 0, 0, 0, 0, "SCN_2", 29);
        configuration(30, 0, 0, 0, 0, "SCN_3", 29);
        configuration(32, 0, 0, 0, 0, "SCN_7", 29);
        RAWDAT.GENDES(5) = 3;   // soil 1.9 W/mK
        RAWDAT.GENDES(79) = 1;  // water table 5 m
    }
    // The house check's order: first pass, above-grade check, second pass.
    rt::int32 check_house() {
        rt::int32 st = fndchk(1);
        if (st == 0) st = abvchk();
        if (st == 0) st = fndchk(2);
        return st;
    }
    static void basement(int i, int c) {
        foundation(i, 2, c, 10, 10, 2.4f, 1.8f);
        BSMT96.RFNDATN(i, 15) = 2;
        BSMT96.RFNDATN(i, 14) = 1;
    }
};

TEST_F(FoundationPass2, FloorCodesAndExteriorLayers) {
    struct Case {
        const char* floor;
        float rsi;
    };
    for (const Case& c : {Case{"00C00", 0.7625f}, {"00500", 1.285f}, {"00G00", 1.285f}, {"00F00", 1.4035f},
                          {"00000", 1.0f}}) {
        basement(1, 1);
        BSMT96C.CFND5(1) = c.floor;
        ASSERT_EQ(check_house(), 0) << c.floor;
        EXPECT_FLOAT_EQ(CALDAT.ELRVAL(12, 1), c.rsi) << c.floor;
        EXPECT_FLOAT_EQ(BSMT96.RFNDATN(1, 14), c.rsi) << c.floor;
        EXPECT_FLOAT_EQ(fnd_state().floor_rsi, c.rsi) << c.floor;
    }
    struct Ext {
        const char* code;
        float rsi;
        int messages;
    };
    for (const Ext& e : {Ext{"10", 1.285f, 0}, {"20", 1.0526f, 0}, {"30", 2.1052f, 0}, {"40", 0.6593f, 0},
                         {"50", 1.3186f, 0}, {"60", 2.2208f, 0}, {"70", 0.7625f, 0}, {"80", 0.7771f, 0},
                         {"90", 1.5f, 0}, {"A0", 1.4035f, 0}, {"F0", 1.4035f, 0}, {"Z0", 1.285f, 2}}) {
        script.h.shown.clear();
        basement(1, 1);
        BSMT96C.CFND2(1, 2) = e.code;
        ASSERT_EQ(check_house(), 0) << e.code;
        EXPECT_FLOAT_EQ(BSMT96.RFNDATN(1, 19), e.rsi) << e.code;
        // No wall code: the wall's own resistance plus the layer, above and
        // below grade.
        EXPECT_FLOAT_EQ(CALDAT.ELRVAL(11, 1), 2 + e.rsi) << e.code;
        EXPECT_FLOAT_EQ(CALDAT.ELRVAL(10, 1), 2 + e.rsi) << e.code;
        EXPECT_EQ(boxes(), e.messages) << e.code;
    }
    // "0" keeps the stored layer.
    basement(1, 1);
    BSMT96.RFNDATN(1, 19) = 1.5f;
    ASSERT_EQ(check_house(), 0);
    EXPECT_FLOAT_EQ(CALDAT.ELRVAL(11, 1), 3.5f);
}

TEST_F(FoundationPass2, ModelCallsDirectOrInterpolated) {
    struct Case {
        float R;
        const char* name;
    };
    for (const Case& c : {Case{0.005f, "SCN_3"}, {1.6f, "SCN_3"}, {1.5f, "SCN_3"}, {0.01f, "SCN_3"},
                          {1.5f, "BCN_3"}}) {
        model_calls().clear();
        PARMCH.BSMNAM(30) = c.name;
        foundation(1, 3, 30, 10, 8);
        BSMT96.RFNDATN(1, 7) = c.R;
        ASSERT_EQ(check_house(), 0);
        const bool interpolated = c.R >= 0.01f && c.R <= 1.5f;
        ASSERT_EQ(model_calls().size(), interpolated ? 2u : 1u) << c.R;
        const ModelCall& m = model_calls()[0];
        // A slab: no main walls give the thickness 0.05.
        EXPECT_EQ(m.i, 1);
        EXPECT_EQ(m.c, 30);
        EXPECT_FLOAT_EQ(m.H, 0);
        EXPECT_FLOAT_EQ(m.D, 0.05f);
        EXPECT_FLOAT_EQ(m.L, 10.1f);
        EXPECT_FLOAT_EQ(m.W, 8.1f);
        EXPECT_FLOAT_EQ(m.O, 0);
        EXPECT_FLOAT_EQ(m.k, 1.9f);
        EXPECT_FLOAT_EQ(m.wt, 5.0f);
        EXPECT_FLOAT_EQ(RAWDAT.GENDAT(125), 0.05f);
        if (!interpolated) {
            EXPECT_FLOAT_EQ(m.R, c.R);
            EXPECT_FLOAT_EQ(BSMT96.RFNDATN(1, 10), 301 + c.R);
            continue;
        }
        EXPECT_FLOAT_EQ(m.R, 1.5f);
        EXPECT_EQ(model_calls()[1].c, 29);
        EXPECT_FLOAT_EQ(model_calls()[1].R, 0);
        const double f = c.name[0] == 'B' ? 2.29 : 1.77;
        for (int j = 1; j <= 4; ++j) {
            const double x = 300 + j + 1.5, u = 290 + j;
            EXPECT_NEAR(BSMT96.RFNDATN(1, 9 + j), (u - x) / std::exp(f * c.R) + x, 1e-3) << c.R << " " << j;
        }
    }
    // The soil conductivity by soil class (a class outside 1..3 is class 2).
    for (auto [soil, k] : {std::pair{1, 0.85f}, {2, 1.275f}, {0, 1.275f}}) {
        model_calls().clear();
        RAWDAT.GENDES(5) = rt::int16(soil);
        ASSERT_EQ(check_house(), 0);
        EXPECT_FLOAT_EQ(model_calls().at(0).k, k) << soil;
    }
    // Configuration 29 models the slab without insulation.
    model_calls().clear();
    foundation(1, 3, 29, 10, 8);
    ASSERT_EQ(check_house(), 0);
    ASSERT_EQ(model_calls().size(), 1u);
    EXPECT_FLOAT_EQ(model_calls()[0].R, 0);
}

TEST_F(FoundationPass2, SlabThicknessFromTheMainWalls) {
    foundation(1, 3, 30, 10, 8);
    BSMT96.RFNDATN(1, 7) = 2;
    // Two main walls without codes and resistances of 3 over 2 m2: each adds
    // 3 / 15 before the division by the main-wall area.
    for (int j = 1; j <= 2; ++j) {
        CALDAT.ELAREA(2, j) = 1;
        CALDAT.ELRVAL(2, j) = 3;
        RAWCHR.WCFCOD(2, j) = "0000000000";
    }
    ASSERT_EQ(check_house(), 0);
    EXPECT_FLOAT_EQ(RAWDAT.GENDAT(125), 0.2f);
    EXPECT_FLOAT_EQ(model_calls()[0].L, 10.4f);
}

TEST_F(FoundationPass2, BasementInputsByInsulationClass) {
    // Class 3: 0.88 of the wall and 0.12 of the floor; the thickness from
    // the wall resistance (2 / 15) and the allowance 0.2.
    basement(1, 2);
    ASSERT_EQ(check_house(), 0);
    ASSERT_EQ(model_calls().size(), 1u);
    const ModelCall& m = model_calls()[0];
    const float T = 2.0f / 15 + 0.2f;
    EXPECT_FLOAT_EQ(m.R, 1.88f);
    EXPECT_FLOAT_EQ(m.H, 2.4f);
    EXPECT_FLOAT_EQ(m.D, 1.8f);
    EXPECT_FLOAT_EQ(m.L, 2 * T + 10);
    EXPECT_FLOAT_EQ(m.W, 2 * T + 10);
    EXPECT_EQ(fnd_state().walkout_type, 0);

    // Class 4 with floor insulation: 0.44 of the wall and 0.12 of the floor
    // (the wall with its exterior layer 1.285 is 3.285); configuration 93
    // sets the overlap 0.6.
    model_calls().clear();
    configuration(93, 1, 1, 1, 1, "BCIB_9", 2);
    basement(1, 93);
    BSMT96C.CFND2(1, 2) = "10";
    ASSERT_EQ(check_house(), 0);
    ASSERT_EQ(model_calls().size(), 1u);
    EXPECT_FLOAT_EQ(model_calls()[0].R, 0.44f * 3.285f + 0.12f);
    EXPECT_FLOAT_EQ(model_calls()[0].O, 0.6f);
    EXPECT_FLOAT_EQ(BSMT96.RFNDATN(1, 17), 0.6f);
    // Flag 4 = 1: the thin allowance.
    EXPECT_FLOAT_EQ(model_calls()[0].L, 2 * (2.0f / 15 + 0.05f) + 10);

    // Configuration 94 with a depth of 0.1: overlap -0.1 stored, 0 modelled.
    model_calls().clear();
    configuration(94, 0, 1, 1, 1, "BCIB_A", 2);
    basement(1, 94);
    BSMT96.RFNDATN(1, 2) = 0.1f;
    ASSERT_EQ(check_house(), 0);
    EXPECT_FLOAT_EQ(BSMT96.RFNDATN(1, 17), -0.1f);
    EXPECT_FLOAT_EQ(model_calls()[0].O, 0);
}

TEST_F(FoundationPass2, WalkoutDepthAndSlabPart) {
    // The second pass works on what the first left: a walkout registered as
    // entry 1 with a below-grade wall area of 36 on plan 10 x 8.
    auto walkout = [&](int type) {
        walkout_slot(type, 10, 6, 3, 0, 36, 0);
        model_calls().clear();
        return fndchk(2);
    };
    configuration(2, 0, 1, 0, 0, "BCIN_2", 2);  // class 2: the below-grade wall
    EXPECT_EQ(walkout(1), 0);
    ASSERT_EQ(model_calls().size(), 1u);
    EXPECT_FLOAT_EQ(model_calls()[0].D, 36.0f / 2 / 16);
    EXPECT_FLOAT_EQ(model_calls()[0].R, 2);

    // Type 2: the basement part (L0 = 6, W0 = 7: 7.25 x 6.5, 21 m of it
    // walls, the 6.5 m along the slab part not) computed as the square of
    // side 2 x 2 x 47.125 / 21 = 8.97619, then the slab part (6.5 x 3.25, 13
    // m open) of configuration 32 with the resistance 1.0, interpolated, as
    // the square of side 2 x 2 x 21.125 / 13 = 6.5.
    EXPECT_EQ(walkout(2), 0);
    ASSERT_EQ(model_calls().size(), 3u);
    EXPECT_NEAR(model_calls()[0].L, 8.97619f, 1e-4f);
    EXPECT_NEAR(model_calls()[0].W, 8.97619f, 1e-4f);
    EXPECT_FLOAT_EQ(model_calls()[0].D, 36.0f / 20);
    EXPECT_EQ(model_calls()[1].c, 32);
    EXPECT_NEAR(model_calls()[1].L, 6.5f, 1e-4f);
    EXPECT_NEAR(model_calls()[1].W, 6.5f, 1e-4f);
    EXPECT_FLOAT_EQ(model_calls()[1].D, 0.05f);
    // The basement's coefficients stay in 10..13, the slab's go to 20..23;
    // the conductances (not the phase) keep the open share of the squares'
    // perimeters: 21 of 35.905 m and 13 of 26 m.
    for (int j = 1; j <= 4; ++j) {
        const double basement = j < 4 ? 21.0 / 35.904762 : 1.0, slab = j < 4 ? 13.0 / 26.0 : 1.0;
        EXPECT_NEAR(BSMT96.RFNDATN(1, 9 + j), (20 + j + 2.0) * basement, 1e-4);
        const double x = 320 + j + 1.5, u = 290 + j;
        EXPECT_NEAR(BSMT96.RFNDATN(1, 19 + j), ((u - x) / std::exp(1.77 * 1.0) + x) * slab, 1e-3);
    }
    EXPECT_EQ(fnd_state().walkout_type, 2);
}

TEST_F(FoundationPass2, AreaSummaryOfTheFoundationTypes) {
    RAWDAT.NTRIES(12) = 2;
    CALDAT.ELAREA(12, 1) = 10;
    CALDAT.ELRVAL(12, 1) = 2;
    CALDAT.ELAREA(12, 2) = 30;
    CALDAT.ELRVAL(12, 2) = 3;
    RAWDAT.NTRIES(8) = 1;
    CALDAT.ELAREA(8, 1) = 10;
    CALDAT.ELRVAL(8, 1) = 0.05f;  // counts as 0.1 and keeps its value
    CALDAT.RVALUE(7) = 9;
    EXPECT_EQ(fndchk(2), 0);
    EXPECT_NEAR(CALDAT.RVALUE(12), 40.0 / 15.000001, 1e-5);
    EXPECT_NEAR(CALDAT.RVALUE(8), 0.1, 1e-6);
    EXPECT_FLOAT_EQ(CALDAT.ELRVAL(8, 1), 0.05f);
    EXPECT_FLOAT_EQ(CALDAT.RVALUE(7), 9);  // no entries: kept

    // Entries without net area: status 2 and the type named, unless the
    // last walkout was of type 4 (walkout slabs) or 2 (every type).
    RAWDAT.NTRIES(13) = 1;
    CALDAT.ELAREA(13, 1) = 0;
    CALDAT.RVALUE(13) = 5;
    EXPECT_EQ(fndchk(2), 2);
    ASSERT_EQ(boxes(), 1);
    EXPECT_NE(last_box().find(REPTCHC.COMPNM(13).trimmed()), std::string::npos) << last_box();
    EXPECT_FLOAT_EQ(CALDAT.RVALUE(13), 5);
    fnd_state().walkout_type = 4;
    EXPECT_EQ(fndchk(2), 0);
    RAWDAT.NTRIES(11) = 1;
    CALDAT.ELAREA(11, 1) = 0;
    EXPECT_EQ(fndchk(2), 2);
    fnd_state().walkout_type = 2;
    EXPECT_EQ(fndchk(2), 0);
}

TEST_F(FoundationPass2, TwoHousesInARowGiveTheResultsOfEachAlone) {
    // House B: a crawl space without walls (no thickness of its own) and a
    // basement with a wall code.
    auto house_b = [&] {
        foundation(1, 4, 30, 10, 8, 0.0f);
        BSMT96.RFNDATN(1, 7) = 2;
        foundation(2, 0, 0, 0, 0);
        model_calls().clear();
        // The wall entry without area is reported at the end (status 2).
        std::vector<float> out{float(check_house())};
        for (const auto& m : model_calls()) out.insert(out.end(), {m.L, m.W, m.R, float(m.c)});
        for (int k = 10; k <= 13; ++k) out.push_back(BSMT96.RFNDATN(1, k));
        out.push_back(CALDAT.RVALUE(7));
        return out;
    };
    const std::vector<float> alone = house_b();
    ASSERT_GE(alone.size(), 2u);
    EXPECT_FLOAT_EQ(alone[0], 2);
    EXPECT_FLOAT_EQ(alone[1], 10.0f);  // no wall, no thickness

    // House A: a crawl space with a thick wall and a basement.
    foundation(1, 4, 30, 10, 8, 1.0f);
    BSMT96.RFNDATN(1, 15) = 3;
    BSMT96.RFNDATN(1, 7) = 2;
    basement(2, 2);
    model_calls().clear();
    EXPECT_EQ(check_house(), 0);
    EXPECT_FLOAT_EQ(model_calls()[0].L, 10.4f);
    EXPECT_EQ(house_b(), alone);
}

// A crawl-space wall given by its resistance widens the model's floor by
// 1/15 m a unit of RSI on each side, counted up to the model's RSI 5.
TEST_F(FoundationPass2, CrawlSpaceWallThicknessCountsItsResistanceUpToTheModels) {
    for (const auto& [rsi, L] : {std::pair<float, float>{3, 10.4f}, {5, 10 + 10.0f / 15}, {7, 10 + 10.0f / 15}}) {
        foundation(1, 4, 30, 10, 8, 1.0f);
        BSMT96.RFNDATN(1, 15) = rsi;
        BSMT96.RFNDATN(1, 7) = 2;
        model_calls().clear();
        check_house();
        ASSERT_FALSE(model_calls().empty());
        EXPECT_FLOAT_EQ(model_calls()[0].L, L) << "RSI " << rsi;
        EXPECT_FLOAT_EQ(model_calls()[0].W, L - 2) << "RSI " << rsi;
    }
}

TEST_F(FoundationPass2, DiagnosticsOfAWholeHouse) {
    boot_with_log();
    qor::METSET(1, 'M');
    qor::reset_fndchk();
    configuration(1, 0, 1, 1, 1, "BCIN_1", 2);
    basement(1, 1);
    BSMT96C.CFND7(1) = "1000000";
    foundation(2, 3, 30, 6, 5);
    BSMT96.RFNDATN(2, 7) = 1;
    foundation(3, 5, 30, 6, 5, 1.0f);
    RAWDAT.LOCPONY(1) = 1;
    RAWDAT.WCFREL(15, 1, 1) = 0.5f;
    CALDAT.ELAREA(15, 1) = 1;
    RAWDAT.NTRIES(14) = 1;
    CALDAT.ELAREA(14, 1) = 3;
    RAWDAT.LOCBSMHEADER(1) = 1;
    RAWDAT.WCFREL(14, 1, 1) = 0.3f;
    RAWDAT.WCFREL(14, 2, 1) = 10;
    CALDAT.ELAREA(2, 1) = 40;
    CALDAT.ELRVAL(2, 1) = 2;
    RAWCHR.WCFCOD(2, 1) = "0000000000";
    EXPECT_EQ(check_house(), 0) << last_box();
    const std::string log = log_text();
    for (const char* literal :
         {" Water table level=", " BsmChk # of foundations=", " Foundation #1 Flags", " Pony wall areas", "hBWAG",
          "BWAG", " Aug2000", "Header av H, sumP, Tot H", "Pony av H, sumP,Tot H", "Bvol, Floor Areas",
          " Bsm A/G R", " Bsm B/G R", " Bsm Flr R", " C/S Roof ", " Basement wall thickness", " Basement",
          " Slab: Main Wall Thickness=", "ELRVAL(", " ABVCHK done ", " Component, NTRIES,area"}) {
        EXPECT_NE(log.find(literal), std::string::npos) << literal;
    }
}

}  // namespace
