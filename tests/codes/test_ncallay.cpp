// Effective resistance of above-grade assemblies: framing fractions, the
// cavity air gap, the heel and eaves of attic ceilings, the failures, the
// editors' entry with its unit conversion, and the component front end.
#include "test_common.h"

#include <cmath>
#include <vector>

#include "support.h"

using namespace qor;
using qor::codes_detail::eaves_correction;
using qor::codes_detail::framed_fraction;
using qor::codes_detail::Geometry;
using qor::codes_detail::heel_analysis;
using qor::codes_detail::HeelResult;
using namespace codetest;

namespace {

// One layer of a user-defined code.
struct UL {
    int kind;
    float r1, r2, r3 = 0, r4 = 0, r5 = 0, r6 = 0;
    const char* id1 = "";
};

// Puts a user-defined code into slot s (1..31) and counts it.
void user_code(int s, const std::string& code, const std::vector<UL>& layers) {
    CODAT1.UCODCNT = std::max<int>(CODAT1.UCODCNT, s);
    CODAT2.USTRCD(s) = code;
    CODAT1.NUMLAY(s) = rt::int16(layers.size());
    for (int j = 1; j <= 10; ++j) {
        for (int k = 1; k <= 8; ++k) CODAT1.UCODINT(s, j, k) = 1;
        for (int k = 1; k <= 9; ++k) CODAT1.UCODREL(s, j, k) = 0;
        CODAT2.UCODID(s, j, 1).blank();
        CODAT2.UCODID(s, j, 2).blank();
    }
    for (std::size_t q = 0; q < layers.size(); ++q) {
        const int j = int(q) + 1;
        const UL& l = layers[q];
        CODAT1.UCODINT(s, j, 1) = rt::int16(l.kind);
        const float r[7] = {l.r1, l.r2, l.r3, l.r4, l.r5, l.r6, 0};
        for (int k = 1; k <= 6; ++k) CODAT1.UCODREL(s, j, k) = r[k - 1];
        CODAT2.UCODID(s, j, 1) = l.id1;
    }
}

class Assembly : public CodesTest {
protected:
    CodeInts I;
    CodeReals R;
    void SetUp() override {
        CodesTest::SetUp();
        boot_bundled();
        wall();
    }
    // A main wall 2.44 m high, 30 m of perimeter, 4 corners, no openings.
    void wall() {
        I.fill(0);
        R.fill(0);
        const int iv[7] = {2, 1, 2, 0, 1, 4, 0};
        for (int k = 1; k <= 7; ++k) I(k) = iv[k - 1];
        R(1) = R(2) = 73.2f;
        R(4) = 2.44f;
        R(5) = 30;
    }
    float ncallay(const std::string& code, const std::string& lintel = "N/A") {
        NCALLAY(I, R, 0, code32(code), code32(lintel), code32("Test wall"));
        return R(3);
    }
};

TEST_F(Assembly, FramingFractionsFollowTheGeometry) {
    GENLAY(32, code32("1000000000"));  // 38 x 89 studs at 406 mm, details 3 (two corner studs)
    Geometry g;
    g.k = 2;
    g.H = g.H_entered = 2440;
    g.P = 30000;
    g.Nc = 4;
    g.Ag = g.An = 73.2;
    const std::string plain = code32("1000000000"), panel = code32("1800000000");
    g.code = plain;
    EXPECT_NEAR(framed_fraction(g, 1, 38, 406, 0, 0), 0.1419819, 1e-6);
    g.code = panel;  // a "structure 8" code has no plates and no corner term
    EXPECT_NEAR(framed_fraction(g, 1, 38, 406, 0, 0), 0.0948627, 1e-6);

    // Framing around openings counts only with lintels: an opening 610 mm
    // wide at 406 mm spacing counts two members, one 200 mm wide none.
    g.code = plain;
    g.lintels = true;
    g.n = 1;
    PARM.SCTCH2(1) = 1200;
    const struct {
        float width;
        double f;
    } openings[] = {{610, 0.1474343}, {200, 0.1449765}};
    for (const auto& o : openings) {
        PARM.SCTCH1(1) = o.width;
        g.W = o.width;
        g.Aw = o.width * 1200.0;
        EXPECT_NEAR(framed_fraction(g, 1, 38, 406, 0, 0), o.f, 1e-6) << o.width;
    }

    // Ceilings and floors.
    Geometry c;
    c.k = 1;
    c.mode = 1;
    c.L1 = 12;
    c.Ag = c.An = 500;  // a percentage is the fraction, whatever the size
    EXPECT_NEAR(framed_fraction(c, 1, 38, 406, 0, 0), 0.12, 1e-9);
    c.mode = 0;
    c.L1 = 4;
    c.Ag = c.An = 16;
    c.ceiling_type = 2;
    EXPECT_NEAR(framed_fraction(c, 1, 38, 406, 0, 0), 0.1030961, 1e-6);
    c.ceiling_type = 4;  // cathedral: ridge 50.8 / 2 from a standard code's r8 of 0
    EXPECT_NEAR(framed_fraction(c, 1, 38, 406, 0, 0), 0.1087914, 1e-6);
    c.ceiling_type = 5;  // flat: 2 x 38
    EXPECT_NEAR(framed_fraction(c, 1, 38, 406, 0, 0), 0.1201372, 1e-6);
    Geometry f;
    f.k = 3;
    f.mode = 3;  // the mean of 4 m and 6 m: a run of 5000 mm
    f.L1 = 4;
    f.L2 = 6;
    f.Ag = f.An = 24;
    EXPECT_NEAR(framed_fraction(f, 1, 38, 406, 0, 0), 0.0875545, 1e-6);
    EXPECT_EQ(boxes(), 0);
}

TEST_F(Assembly, CavityAirGapOnlyBeyondTwelveMillimetres) {
    // Framed layer with members 0 wide (f = 0): the result is the cavity
    // path plus the wall films 0.037 and 0.12.
    const struct {
        float fill;
        double R;
    } cases[] = {{77, 77 * 0.0236 + 0.157}, {76.9f, 76.9 * 0.0236 + 0.17 + 0.157}, {95, 89 * 0.0236 + 0.157}};
    for (const auto& c : cases) {
        user_code(1, "11GAP", {{2, 0.0085f, 89, 0, 406, 0.0236f, c.fill}});
        EXPECT_NEAR(ncallay("11GAP"), c.R, 1e-5) << c.fill;
        EXPECT_NEAR(SUMMR1.BLDASS(1, 2, 1), std::min(c.fill, 89.0f) * 0.0236, 1e-5) << c.fill;
    }
}

TEST_F(Assembly, SeriesLayersRecordTheirNominalInsulationOnly) {
    user_code(2, "11SERIES", {{5, 0.0062f, 12.7f, 0, 0, 0, 0, "MLA11"}, {6, 0.01f, 334.3f}});
    const double total = 12.7 * 0.0062 + 3.343 + 0.157;
    EXPECT_NEAR(ncallay("11SERIES"), total, 1e-5);
    EXPECT_NEAR(SUMMR1.BLDASS(1, 2, 1), 3.343, 1e-5);
    EXPECT_NEAR(SUMMR1.BLDASS(2, 2, 1), total, 1e-5);
    // Wall-like types from 11 on have no outer film, except 14 and 15.
    I(1) = 11;
    EXPECT_NEAR(ncallay("11SERIES"), total - 0.037, 1e-5);
    I(1) = 14;
    EXPECT_NEAR(ncallay("11SERIES"), total, 1e-5);

    // An exposed floor of type 8 has no outer film; type 6 has 0.037 only
    // with the floor outer-film switch.
    I(1) = 8;
    I(3) = 3;
    I(6) = 1;
    EXPECT_NEAR(ncallay("11SERIES"), 12.7 * 0.0062 + 3.343 + 0.16, 1e-5);
    I(1) = 6;
    EXPECT_NEAR(ncallay("11SERIES"), 12.7 * 0.0062 + 3.343 + 0.16 + 0.11, 1e-5);
    NCALLAY(I, R, 1, code32("11SERIES"), code32("N/A"), code32(""));
    EXPECT_NEAR(R(3), 12.7 * 0.0062 + 3.343 + 0.16 + 0.037, 1e-5);
}

TEST_F(Assembly, SteelFramingWeightsTheSeriesAndParallelPaths) {
    // 50 mm of foam (RSI 1) over 92 mm steel studs filled with MLB13; the
    // studs' width is their steel factor 1.0 and the corner term counts
    // -1 per corner (no detail counts in a user-defined layer).
    const struct {
        float spacing;
        bool foam;
        double R;
    } cases[] = {
        {406, true, 2.3116060},   // 0.6 R + 0.4 Rp
        {600, true, 2.5672090},   // 500 mm or more: 0.5 / 0.5, foam or not
        {406, false, 1.1808484},  // no insulation layer: 2/3 R + 1/3 Rp
    };
    for (const auto& c : cases) {
        std::vector<UL> layers;
        if (c.foam) layers.push_back({6, 0.02f, 50});
        layers.push_back({3, 0, 92, 41, c.spacing, 0.0236f, 92});
        user_code(1, "11STEEL", layers);
        CODAT1.UCODREL(1, int(layers.size()), 7) = 1.0f;
        EXPECT_NEAR(ncallay("11STEEL"), c.R, 2e-5) << c.spacing << " " << c.foam;
    }
}

TEST_F(Assembly, LogWallsCarryTheirFilmsInTheirFactor) {
    const double films = 0.037 + 0.12;
    const struct {
        const char* code;
        double R;
    } cases[] = {
        {"1690000000", (304.8 * 0.0081 + films) * 0.77},  // softwood logs, "9"
        {"16A0000000", (152.4 * 0.0081 + films) * 0.97},  // squared logs, "A"
        {"16E0000000", (101.6 * 0.0081 + films) * 0.98},  // "E"
        {"16D0000000", 609.6 * 0.00058 + films},          // stone: no log wall
    };
    for (const auto& c : cases) EXPECT_NEAR(ncallay(c.code), c.R, 1e-5) << c.code;

    // A user-defined log layer decides by its material's last character; a
    // later "MLA5" sheet that fails the rule switches the films back on.
    user_code(1, "11LOGS", {{5, 0.0081f, 304.8f, 0, 0, 0, 0, "MLA59"}});
    EXPECT_NEAR(ncallay("11LOGS"), (304.8 * 0.0081 + films) * 0.77, 1e-5);
    user_code(1, "11LOGS", {{5, 0.0081f, 304.8f, 0, 0, 0, 0, "MLA59"}, {5, 0.0062f, 25.4f, 0, 0, 0, 0, "MLA5B"}});
    EXPECT_NEAR(ncallay("11LOGS"), (304.8 * 0.0081 + films) * 0.77 + 25.4 * 0.0062 + films, 1e-5);
}

TEST_F(Assembly, AtticCeilingHeelAndCathedralFilm) {
    // 38 x 89 joists holding 140 mm of MLB16: a ceiling with a heel counts
    // the 51 mm above the joists in series, a plain ceiling loses it.
    const auto ceiling = [&](int type, float heel) {
        I.fill(0);
        R.fill(0);
        const int iv[7] = {1, 1, 1, 0, type, 0, 0};
        for (int k = 1; k <= 7; ++k) I(k) = iv[k - 1];
        R(1) = R(2) = 16;
        R(4) = heel;
        R(6) = 4;
        R(8) = 0.5f;
        return ncallay("2000400000");
    };
    const double excess = 51 * 0.02764;
    const float plain = ceiling(1, 0.3f);
    const float nominal_plain = SUMMR1.BLDASS(1, 1, 1);
    const float heeled = ceiling(2, 0.3f);  // all 140 mm fit under the heel line
    EXPECT_NEAR(heeled - plain, excess, 1e-5);
    EXPECT_NEAR(SUMMR1.BLDASS(1, 1, 1) - nominal_plain, excess, 1e-5);

    // A 100 mm heel leaves 25 mm under the line (Rh) and 115 mm above it
    // (Rs): the eaves strip, 4 m long over a slope of 0.5, is compressed.
    const double Rs = 115 * 0.02764, Rh = 25 * 0.02764, Rlm = Rs / std::log(1 + Rs / Rh);
    const double Ae = 4000.0 * 115 / 0.5, Ar = 16e6 - Ae;
    EXPECT_NEAR(ceiling(2, 0.1f), (Ae + Ar) / (Ae / Rlm + Ar / heeled), 1e-4);
    EXPECT_FLOAT_EQ(SUMMR1.BLDASS(2, 1, 1), heeled);  // recorded before the eaves step

    // A cathedral ceiling's outer film drops to 0.037 at its framed layer
    // (a framing percentage keeps the fraction the same for both types).
    user_code(1, "21JOISTS", {{2, 0.0085f, 140, 38, 406, 0.02764f, 140}});
    const auto by_percentage = [&](int type) {
        I.fill(0);
        R.fill(0);
        const int iv[7] = {1, 1, 1, 0, type, 1, 0};
        for (int k = 1; k <= 7; ++k) I(k) = iv[k - 1];
        R(1) = R(2) = 16;
        R(6) = 10;
        return ncallay("21JOISTS");
    };
    EXPECT_NEAR(by_percentage(1) - by_percentage(4), 0.11 - 0.037, 1e-5);
    EXPECT_EQ(boxes(), 0);
}

TEST_F(Assembly, FailuresReturnNegativeResultsAfterTheirMessages) {
    // Not a wall, ceiling or floor code: -2.34, nothing touched.
    CODAT1.NUMLAY(32) = 4;
    SUMMR1.BLDASS(2, 2, 1) = 9.5f;
    EXPECT_FLOAT_EQ(ncallay("0000000000"), -2.34f);
    EXPECT_EQ(numlay(32), 4);
    EXPECT_FLOAT_EQ(SUMMR1.BLDASS(2, 2, 1), 9.5f);
    ASSERT_EQ(boxes(), 1);
    EXPECT_NE(last_box().find("The code 0000000000 is not a wall, ceiling or floor code"), std::string::npos)
        << last_box();

    // A user-defined code the house does not hold: alert 525 and -1; a slot
    // with that string but no layers does not count.
    user_code(1, "11ABCD", {{6, 0.02f, 100}});
    CODAT1.NUMLAY(1) = 0;
    EXPECT_FLOAT_EQ(ncallay("11ABCD"), -1);
    ASSERT_EQ(boxes(), 2);
    EXPECT_NE(last_box().find("user-defined construction code that this house does not hold"), std::string::npos)
        << last_box();
    EXPECT_NE(last_box().find("(Test wall): 11ABCD"), std::string::npos) << last_box();
    CODAT1.NUMLAY(1) = 1;
    EXPECT_NEAR(ncallay("11ABCD"), 2.157, 1e-5);

    // A floor asking for its position-5 insulation as a continuous layer
    // when that insulation has no thickness of its own: alert 219 and -1.
    I(1) = 4;
    I(3) = 3;
    EXPECT_FLOAT_EQ(ncallay("3000900001"), -1);
    ASSERT_EQ(boxes(), 3);
    EXPECT_NE(last_box().find("cannot be calculated"), std::string::npos) << last_box();
    EXPECT_NE(last_box().find("3000900001"), std::string::npos) << last_box();

    // A wall whose lintel text names no lintel type: alert 526 and -1.
    wall();
    I(4) = 1;
    R(2) = 70;
    PARM.SCTCH1(1) = 1000;
    PARM.SCTCH2(1) = 1200;
    EXPECT_FLOAT_EQ(ncallay("1000000000", "LNone"), -1);
    ASSERT_EQ(boxes(), 4);
    EXPECT_NE(last_box().find("lintel that is not defined"), std::string::npos) << last_box();
}

TEST_F(Assembly, AThirtySecondUserCodeIsRefusedNotLost) {
    rt::int32 slot = -1;
    CODAT1.UCODCNT = 30;
    EXPECT_TRUE(next_user_code_slot(code32("11LAST"), slot));
    EXPECT_EQ(slot, 31);
    EXPECT_EQ(boxes(), 0);
    CODAT1.UCODCNT = 31;
    EXPECT_FALSE(next_user_code_slot(code32("11EXTRA"), slot));
    EXPECT_EQ(slot, 0);
    ASSERT_EQ(boxes(), 1);
    EXPECT_NE(last_box().find("11EXTRA"), std::string::npos) << last_box();

    // A code left in the scratch slot is never taken for a user-defined one.
    user_code(31, "11OTHER", {{6, 0.02f, 100}});
    CODAT1.UCODCNT = 32;
    CODAT2.USTRCD(32) = "11SCRATCH";
    CODAT1.NUMLAY(32) = 1;
    EXPECT_FLOAT_EQ(ncallay("11SCRATCH"), -1);
    EXPECT_NEAR(ncallay("11OTHER"), 2.157, 1e-5);
}

TEST_F(Assembly, HeelAndCompressedInsulationAtTheEaves) {
    // A heel entered as 0 over 140 mm joists is raised to 140: Hr = 65.
    GENLAY(32, code32("2010000000"));
    HeelResult h = heel_analysis(32, 0, 0, false);
    EXPECT_FLOAT_EQ(h.Hh, 140);
    EXPECT_FLOAT_EQ(h.Hr, 65);

    // 300 mm heel over 89 mm joists with a 140 mm fill: all fits, no eaves.
    GENLAY(32, code32("2000400000"));
    h = heel_analysis(32, 0.3, 140, false);
    EXPECT_FLOAT_EQ(h.Hr, 225);
    EXPECT_FLOAT_EQ(h.Tc, 140);
    EXPECT_FALSE(h.eaves);

    // The compressed strip: slope 0 skips the correction; a strip wider
    // than the ceiling leaves about the strip's own resistance; ceiling
    // type 6 halves the slope.
    HeelResult s;
    s.Tc = 300;
    s.Hr = 100;
    s.Rs = 7;
    s.Rh = 2;
    const double Rlm = 4.6540158;
    EXPECT_DOUBLE_EQ(eaves_correction(s, 5, 0, 2, 10, 1, false), 5);
    EXPECT_NEAR(eaves_correction(s, 5, 0.1, 2, 10, 1, false), Rlm, 1e-6);
    const double Ae = 10000.0 * 200 / 0.25, Ar = 100e6 - Ae;
    EXPECT_NEAR(eaves_correction(s, 5, 0.5, 6, 10, 100, false), (Ae + Ar) / (Ae / Rlm + Ar / 5), 1e-6);
}

TEST_F(Assembly, EditorEntryConvertsImperialValuesAndKeepsTheTraceLevel) {
    boot_with_log();
    user_code(1, "11EDIT", {{6, 0.01f, 334.3f}});  // 3.343 + wall films = 3.5
    CodeInts I8;
    CodeReals X;
    I8.fill(0);
    X.fill(0);
    const int iv[8] = {2, 1, 2, 0, 1, 4, 0, 2};  // imperial
    for (int k = 1; k <= 8; ++k) I8(k) = iv[k - 1];
    X(1) = X(2) = 100;  // ft2
    X(4) = 8;           // ft
    X(5) = 100;
    X(7) = 3;           // not converted
    DEVICE.IODFLT(7) = 3;
    NCALLAYX(I8, X, 0, code32("11EDIT"), code32("N/A"), code32(""));
    EXPECT_NEAR(X(3), 3.5 * 5.678263, 1e-4);
    EXPECT_NEAR(X(3), 19.874, 1e-3);
    EXPECT_EQ(DEVICE.IODFLT(7), 3);
    EXPECT_FLOAT_EQ(X(7), 3);

    // A failure value is converted like any other; the level is restored
    // also after the alert.
    NCALLAYX(I8, X, 0, code32("11NONE"), code32("N/A"), code32(""));
    EXPECT_NEAR(X(3), -5.678263, 1e-5);
    EXPECT_EQ(DEVICE.IODFLT(7), 3);

    // Codes with a blank: a user code string of four characters passes,
    // one of two characters and a blank-padded "0000000000" are refused.
    I8(8) = 1;
    const int before = boxes();
    NCALLAYX(I8, X, 0, code32("11AB"), code32("N/A"), code32(""));
    EXPECT_FLOAT_EQ(X(3), -1);  // reached the calculation: not found
    // The alert, and with the log open the list of the house's user codes.
    ASSERT_EQ(boxes(), before + 2);
    EXPECT_NE(box(before).find("does not hold"), std::string::npos);
    EXPECT_NE(box(before + 1).find("11EDIT"), std::string::npos) << box(before + 1);
    for (const char* refused : {"12", "0000000000"}) {
        X(3) = 7;
        NCALLAYX(I8, X, 0, code32(refused), code32("N/A"), code32(""));
        EXPECT_FLOAT_EQ(X(3), 0) << refused;
        EXPECT_NE(last_box().find("NCALLAYX - ignoring User LayCode="), std::string::npos) << refused;
    }
    EXPECT_NE(last_box().find("blank character at position 11"), std::string::npos) << last_box();

    // A standard code padded with "0" goes straight to the calculation.
    X(3) = 0;
    NCALLAYX(I8, X, 0, std::string("1000000040") + std::string(22, '0'), std::string(32, '0'), code32(""));
    EXPECT_GT(X(3), 0.5f);

    const std::string log = log_text();
    EXPECT_NE(log.find("    9.2903    9.2903"), std::string::npos) << log;  // 100 ft2 in m2
    EXPECT_NE(log.find("    2.4384   30.4800"), std::string::npos) << log;  // 8 ft, 100 ft in m
}

TEST_F(Assembly, ComponentFrontEndTakesTheHouseValues) {
    // Main wall 1 of the house and the same wall given directly.
    RAWDAT.WCFREL(2, 1, 1) = 2.44f;
    RAWDAT.WCFREL(2, 2, 1) = 30;
    RAWDAT.WCFINT(2, 1, 1) = 1;
    RAWDAT.WCFINT(2, 2, 1) = 4;
    RAWCHR.LTLCOD(1, 1) = "N/A";
    rt::real4 via_house = 0;
    CALLAY(2, 1, code32("1000000040"), 2, 0, 73.2f, 73.2f, via_house);
    EXPECT_NEAR(via_house, ncallay("1000000040"), 1e-6);

    // A pony wall takes its lintel from row 3 at its LOCPONY entry; an entry
    // of 0 (a new house) names no lintel row and switches lintels off.
    RAWDAT.WCFREL(15, 1, 2) = 1.2f;
    RAWDAT.WCFREL(15, 2, 2) = 30;
    RAWDAT.LOCPONY(2) = 2;
    RAWCHR.LTLCOD(3, 2) = "LUnknown";
    PARM.SCTCH1(1) = 900;
    PARM.SCTCH2(1) = 600;
    rt::real4 pony = 0;
    CALLAY(15, 2, code32("1000000000"), 2, 1, 36, 35.46f, pony);
    EXPECT_FLOAT_EQ(pony, -1);
    EXPECT_EQ(boxes(), 1);
    RAWDAT.LOCPONY(2) = 0;
    CALLAY(15, 2, code32("1000000000"), 2, 1, 36, 35.46f, pony);
    EXPECT_GT(pony, 0.3f);
    EXPECT_EQ(boxes(), 1);
}

}  // namespace

// Constants pinned by cases worked out by hand from the formulas: the air
// gap of a partly filled cavity (0.15 ceilings, 0.17 walls, 0.18 floors)
// and the ceiling joist path cut to the fill's depth,
// the RSI per mm of category-3 wood framing (0.01304) and of a steel
// lintel member (0.0000161).
TEST_F(Assembly, PinnedConstantsOfTheLayers) {
    // A framed layer with members 0 wide: the cavity path, 76.9 mm of fill
    // in 89 mm, plus its air gap and the films.
    user_code(1, "11GAP", {{2, 0.0085f, 89, 0, 406, 0.0236f, 76.9f}});
    const double fill = 76.9 * 0.0236;
    EXPECT_NEAR(ncallay("11GAP"), fill + 0.17 + 0.037 + 0.12, 1e-5) << "wall";
    I(1) = 6;  // exposed floor
    I(3) = 3;
    I(6) = 1;
    EXPECT_NEAR(ncallay("11GAP"), fill + 0.18 + 0.11 + 0.16, 1e-5) << "floor";

    // A ceiling (type 1, framing 12 % of the area) with 76.9 mm of fill
    // between 89 mm joists: the joist path is cut to the fill's depth
    // (0.0085 x 76.9), the cavity path is the fill plus the air gap 0.15,
    // and the films are 0.11 both sides.
    I(1) = 1;
    I(3) = 1;
    I(5) = 1;
    I(6) = 1;
    R(6) = 12;
    user_code(1, "11JOIST", {{2, 0.0085f, 89, 38, 406, 0.0236f, 76.9f}});
    EXPECT_NEAR(ncallay("11JOIST"), 1 / (0.12 / (0.0085 * 76.9) + 0.88 / (fill + 0.15)) + 0.22, 1e-5) << "ceiling";

    // Category-3 wood studs 38 x 89 at 406 mm, 3 plates and 2 studs a
    // corner, in the 2.44 m wall of 30 m and 4 corners: framing fraction
    // 38 ((30000/406 + 1 + 4 (2 - 1))(2440 - 3 x 38) + 3 x 30000) /
    // (30000 x 2440) = 0.1419819, studs RSI 0.01304 x 89.
    wall();
    user_code(1, "11CAT3", {{2, 0.0085f, 89, 38, 406, 0.0236f, 89}});
    CODAT1.UCODINT(1, 1, 3) = 3;
    CODAT1.UCODINT(1, 1, 5) = 3;
    CODAT1.UCODINT(1, 1, 6) = 4;
    const double f = 38 * ((30000.0 / 406 + 1 + 4) * (2440 - 3 * 38) + 3 * 30000.0) / (30000.0 * 2440);
    EXPECT_NEAR(f, 0.1419819, 1e-7);
    const double Reff = 1 / (f / (0.01304 * 89) + (1 - f) / (89 * 0.0236));
    EXPECT_NEAR(ncallay("11CAT3"), Reff + 0.157, 2e-5);
    // Category 2 by its sub-category: 0.01 below 4, 0.00714 at 4, above 4
    // 0.00714 for codes whose third character is A, B or C, else 0.0125.
    const struct {
        int sub;
        const char* code;
        double rho;
    } category2[] = {{3, "11X2", 0.01}, {4, "11X2", 0.00714}, {5, "11B2", 0.00714}, {5, "11X2", 0.0125}};
    for (const auto& c : category2) {
        user_code(1, c.code, {{2, 0.0085f, 89, 38, 406, 0.0236f, 89}});
        CODAT1.UCODINT(1, 1, 3) = 2;
        CODAT1.UCODINT(1, 1, 4) = rt::int16(c.sub);
        CODAT1.UCODINT(1, 1, 5) = 3;
        CODAT1.UCODINT(1, 1, 6) = 4;
        const double want = 1 / (f / (c.rho * 89) + (1 - f) / (89 * 0.0236)) + 0.157;
        EXPECT_NEAR(ncallay(c.code), want, 2e-5) << c.sub << " " << c.code;
    }

    // A steel lintel of 6 members of 30 mm over one opening 1500 mm wide in
    // 0.5 m2 of net wall of RSI 2.157 (2 + films): lintel path
    // 2.157 - 0.001 + 6 x 30 x 0.0000161 = 2.158898, lintel strip
    // 1.5 x 0.2032 = 0.3048 m2, wall 0.5 / (0.1952 / 2.157 + 0.3048 / 2.158898).
    user_code(2, "11PLAIN", {{6, 0.02f, 100}});
    I(4) = 1;
    R(2) = 0.5f;
    PARM.SCTCH1(1) = 1500;
    PARM.SCTCH2(1) = 1200;
    EXPECT_NEAR(ncallay("11PLAIN", "510"), 2.1581566, 2e-6);
}
