// The material code table and the construction builder.
#include "test_common.h"

#include <cmath>
#include <cstdio>

#include "building_fixture.h"
#include "records/code_records.h"

namespace {

using espr::EspConstruction;
using espr::EspLayer;
using espr::EspMaterialTable;
namespace builder = espr::EspConstructionBuilder;
using espr_test::BuildingTest;
using espr_test::read_file;

EspMaterialTable& table() { return *EspMaterialTable::Instance(); }

void expect_layer(const EspLayer& l, float k, float rho, float cp, float t, const char* what) {
    EXPECT_FLOAT_EQ(l.conductivity, k) << what;
    EXPECT_FLOAT_EQ(l.density, rho) << what;
    EXPECT_FLOAT_EQ(l.specificHeat, cp) << what;
    EXPECT_NEAR(l.thickness, t, 1e-6) << what;
}

TEST_F(BuildingTest, FixedTablesAreCompleteAndSampleRight) {
    EXPECT_EQ(table().Materials().size(), 125u);
    EXPECT_EQ(table().VisibleTransmittance().size(), 28u);
    EXPECT_EQ(table().CentreGlassValues().size(), 672u);
    EXPECT_EQ(table().EdgeCoefficients().size(), 4u);
    EXPECT_EQ(table().FrameWidths().size(), 49u);
    EXPECT_EQ(EspMaterialTable::FixedOpticsRowCount(), 657);
    EXPECT_EQ(table().Transmission().size(), 74u);

    expect_layer(table().Materials().at("A1-0"), 0.597f, 1922, 837, 0.0032f, "A1-0");
    expect_layer(table().Materials().at("A3-D"), 1.724f, 2400, 900, 0.61f, "A3-D");
    expect_layer(table().Materials().at("B1-B"), 0.0379f, 19.2f, 710, 0.265f, "B1-B");
    EXPECT_NEAR(table().Materials().at("E1-6").thickness, 0.0000063f, 1e-10);

    struct Grid {
        int position, column;
        const char* key;
    } grid[] = {{1, 0, "1-0"}, {2, 15, "A3-F"}, {4, 22, "B3-4"}, {5, 13, "B5-C"}, {6, 4, "A5-7"},
                {7, 3, "A1-7b"}, {7, 11, "A1-1a"}, {8, 7, "A2-F"}, {0, 0, ""}, {9, 35, ""}, {4, 23, ""}};
    for (const Grid& g : grid) EXPECT_EQ(table().GridKey(g.position, g.column), g.key) << g.position << "," << g.column;

    struct Value {
        const char* key;
        float v;
    } centre[] = {{"200", 2.81f}, {"100", 6.36f}, {"400", -99}, {"1B0", 5.15f}, {"825", 0.91f}, {"802", 1.32f},
                  {"526", -99}, {"8B6", 0.63f}, {"316", 0.94f}};
    for (const Value& c : centre) EXPECT_FLOAT_EQ(table().CentreGlassValues().at(c.key), c.v) << c.key;
    Value frames[] = {{"10", 32}, {"16", 46}, {"56", 102}, {"66", -99}, {"70", -99}, {"43", 37}};
    for (const Value& f : frames) EXPECT_FLOAT_EQ(table().FrameWidths().at(f.key), f.v) << f.key;
    Value visible[] = {{"10", 0.88f}, {"2B", 0.11f}, {"3B", 0}, {"31", 0.55f}};
    for (const Value& v : visible) EXPECT_FLOAT_EQ(table().VisibleTransmittance().at(v.key), v.v) << v.key;
    EXPECT_FLOAT_EQ(table().EdgeCoefficients().at(2)[1], 0.682f);
}

TEST_F(BuildingTest, MissingMaterialGivesTheDefaultLayerAndAWarningEachTime) {
    for (int i = 0; i < 2; ++i) expect_layer(table().GetMaterial("A1-7b"), 0.15f, 800, 2001, 0.0125f, "A1-7b");
    const auto m = messages();
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0], "Warning: Material with code: A1-7b could not be generated. A default value was used.");
    // A row with zero conductivity also falls back.
    expect_layer(table().GetMaterial("B5-9"), 0.15f, 800, 2001, 0.0125f, "B5-9");
    EXPECT_EQ(messages().size(), 3u);
    // Other characters read column 0.
    expect_layer(table().GetLayerAt("xxxxxxxa", 7), 0.15f, 800, 2001, 0.0125f, "7-0");
    expect_layer(table().GetLayerAt("000000002", 8), 44.97f, 7690, 1220, 0.0015f, "A4-4");
}

TEST_F(BuildingTest, OpticsRowsMergeBySlot) {
    // A row is the transmission (p1) and the absorptions of the solid
    // layers, outside in.  "10" (single glass): the 60-degree row
    // (t = 0.752, glass 0.105) holds slot 2.
    const auto& t = table().Transmission().at("10");
    EXPECT_FLOAT_EQ(t[0], 0.837f);
    EXPECT_FLOAT_EQ(t[2], 0.752f);
    EXPECT_FLOAT_EQ(table().Absorption().at("10")[0][2], 0.105f);
    // "31" (three panes, two gaps): t = 0.062, panes 0.145, 0.083, 0.06 at
    // layers 1, 3 and 5.
    const auto& a31 = table().Absorption().at("31");
    ASSERT_EQ(a31.size(), 5u);
    EXPECT_FLOAT_EQ(table().Transmission().at("31")[4], 0.062f);
    EXPECT_FLOAT_EQ(a31[0][4], 0.145f);
    EXPECT_FLOAT_EQ(a31[1][4], 0.0f);
    EXPECT_FLOAT_EQ(a31[2][4], 0.083f);
    EXPECT_FLOAT_EQ(a31[3][4], 0.0f);
    EXPECT_FLOAT_EQ(a31[4][4], 0.06f);
    // "80" (glass, film, gap, film, glass): t = 0.157 at 70 degrees.
    const auto& a80 = table().Absorption().at("80");
    ASSERT_EQ(a80.size(), 5u);
    EXPECT_FLOAT_EQ(table().Transmission().at("80")[3], 0.157f);
    EXPECT_FLOAT_EQ(a80[0][3], 0.15f);
    EXPECT_FLOAT_EQ(a80[1][3], 0.109f);
    EXPECT_FLOAT_EQ(a80[2][3], 0.0f);
    EXPECT_FLOAT_EQ(a80[4][3], 0.027f);
    // "20" (double glass): t = 0.678 at 40 degrees, panes at layers 1 and 3.
    EXPECT_FLOAT_EQ(table().Transmission().at("20")[1], 0.678f);
    EXPECT_FLOAT_EQ(table().Absorption().at("20")[0][1], 0.103f);
    EXPECT_FLOAT_EQ(table().Absorption().at("20")[2][1], 0.08f);

    // Rows at 10, 20 and 30 degrees change nothing.
    const float p[5] = {0.5f, 0.5f, -1, -1, -1};
    const auto before = table().Transmission().at("10");
    for (int angle : {10, 20, 30, 45}) table().MergeOpticsRow("10", angle, p);
    EXPECT_EQ(table().Transmission().at("10"), before);
    table().MergeOpticsRow("q1", 20, p);
    EXPECT_EQ(table().Transmission().count("q1"), 0u);
}

TEST_F(BuildingTest, GlazingLayersAreBoundedByTheRowsHeld) {
    const espr::EspOpticsRecord one = table().GetGlazingLayers("100000");
    EXPECT_EQ(one.layerCount, 1);
    EXPECT_FLOAT_EQ(one.visible, 0.88f);
    EXPECT_FLOAT_EQ(one.transmission[0], 0.837f);
    EXPECT_FLOAT_EQ(one.absorption[0][0], 0.088f);
    EXPECT_FLOAT_EQ(one.absorption[1][0], 0.0f);
    const espr::EspOpticsRecord three = table().GetGlazingLayers("310000");
    EXPECT_EQ(three.layerCount, 5);
    EXPECT_FLOAT_EQ(three.transmission[0], 0.333f);
    EXPECT_FLOAT_EQ(three.absorption[2][0], 0.1f);
    EXPECT_FLOAT_EQ(three.absorption[4][0], 0.133f);
    // A film window: four layers, as its construction has.
    EXPECT_EQ(table().GetGlazingLayers("600000").layerCount, 4);
    const espr::EspOpticsRecord none = table().GetGlazingLayers("9Z0000");
    EXPECT_FLOAT_EQ(none.transmission[0], 0.0f);
    EXPECT_FLOAT_EQ(none.absorption[0][0], 0.0f);
}

TEST_F(BuildingTest, WindowAreaFractionsAndGlazingValue) {
    using T = EspMaterialTable;
    EXPECT_NEAR(T::FrameFraction(1, 1.0f, 1.0f, 50), 0.19, 1e-6);  // (1e6 - 900 x 900) / 1e6
    EXPECT_NEAR(T::CentreGlassFraction(1, 1.0f, 1.0f, 50), 0.597529, 1e-6);  // 773 x 773 / 1e6
    EXPECT_NEAR(T::EdgeGlassFraction(1, 1.0f, 1.0f, 50), 0.212471, 1e-6);
    // Two sashes: (5e5 - 400 x 900) / 5e5 and 273 x 773 / 5e5.
    EXPECT_NEAR(T::FrameFraction(3, 1.0f, 1.0f, 50), 0.28, 1e-6);
    EXPECT_NEAR(T::CentreGlassFraction(3, 1.0f, 1.0f, 50), 0.422058, 1e-6);

    espr::EspSurfaceNode w;
    w.code = "200012";
    w.width = w.height = 1.0f;
    // x 2.81, e = 1.266 + 0.842 x - 0.027 x^2 = 3.4188, fw 41, s = 0.25755
    EXPECT_NEAR(table().GlazingValue(w), 2.9668, 1e-4);
    // Edge digit 1 uses the second coefficient set: e = 0.897 + 0.774 x + 0.01 x^2.
    w.code = "200112";
    const double x = 2.81, e = 0.897 + 0.774 * x + 0.01 * x * x;
    const double C = 0.625681, E = 0.217043, s = E / (C + E);
    EXPECT_NEAR(table().GlazingValue(w), e * s + x * (1 - s), 1e-4);  // 2.8978
    // The third character picks the centre value: "201" is 2.98.
    w.code = "201012";
    const double x2 = 2.98, e2 = 1.266 + 0.842 * x2 - 0.027 * x2 * x2;
    EXPECT_NEAR(table().GlazingValue(w), e2 * s + x2 * (1 - s), 1e-4);  // 3.1230
    // Edge digit 3 takes the fourth set only for a first character '3';
    // otherwise the edge value is the centre value.
    w.code = "200312";
    EXPECT_NEAR(table().GlazingValue(w), 2.81, 1e-5);
}

TEST_F(BuildingTest, LibraryEntriesAreFoundByTheirWholeNumber) {
    EspConstruction c = EspConstruction::Empty();
    c.AddLayer({1.0f, 2.0f, 3.0f, 0.04f});
    table().SetLibraryConstruction(12, c);
    table().SetLibraryConstruction(1, EspConstruction::Empty());
    EXPECT_EQ(table().GetLibraryConstruction(12).layers.size(), 1u);
    // A number never stored is the RSI 1.0 wall: five layers, insulation
    // (1.0 - 0.423) x 0.085 thick.
    const EspConstruction unknown = table().GetLibraryConstruction(999);
    ASSERT_EQ(unknown.layers.size(), 5u);
    EXPECT_NEAR(unknown.layers[3].thickness, (1.0 - 0.423) * 0.085, 1e-6);
    EXPECT_EQ(unknown.gaps.at(2), 0.17f);

    table().SetLibraryCode(5, "2112000000");
    EXPECT_EQ(table().GetLibraryCode(5), "2112000000");
    // The next export registers its own house's codes only.
    CCodeEditDataArray codes;
    auto* fav = new CCodeEditData;
    fav->m_kind = CCodeEditData::kFavourite;
    fav->m_codeNumber = 7;
    fav->m_standardCode = "1000000000";
    codes.Add(fav);
    table().RegisterHouseCodes(codes);
    EXPECT_EQ(table().GetLibraryCode(5), "");
    EXPECT_EQ(table().GetLibraryCode(7), "1000000000");
    EXPECT_EQ(table().GetLibraryConstruction(12).layers.size(), 5u);  // forgotten: the default again
}

// ---- standard build-ups ---------------------------------------------------

TEST_F(BuildingTest, RsiBandsCompareWallsInSingleAndFloorsInDoublePrecision) {
    EXPECT_EQ(builder::BuildFromRSI(2, 0.1f).layers.size(), 0u);
    for (int kind : {5, 1, 14}) {
        const EspConstruction c = builder::BuildFromRSI(kind, 0.1f);
        ASSERT_EQ(c.layers.size(), 1u) << kind;
        expect_layer(c.layers[0], 0.38f, 1200, 653, 0.038f, "RSI layer");
    }
    struct Case {
        int kind;
        float rsi;
        std::size_t layers;
        std::size_t insulation;
        double thickness;
    } cases[] = {
        {2, 0.5f, 1, 0, 0.38 * 0.5},           {2, 1.0f, 5, 3, (1.0 - 0.423) * 0.085},
        {2, 13.0f, 5, 3, (13.0 - 0.423) * 0.04}, {2, 13.5f, 5, 3, (13.5 - 0.423) * 0.01},
        {2, 50.5f, 0, 0, 0},                     {5, 0.75f, 3, 1, (0.75 - 0.1726) * 0.6},
        {5, 2.0f, 3, 1, (2.0 - 0.1726) * 0.039}, {5, 20.0f, 3, 1, (20.0 - 0.1726) * 0.01},
        {1, 0.6f, 3, 1, (0.6 - 0.2335) * 0.59},  {14, 5.0f, 3, 1, (5.0 - 0.2335) * 0.036},
        {1, 40.0f, 3, 1, (40.0 - 0.2335) * 0.009}, {4, 60.0f, 1, 0, 0.38 * 60},
    };
    for (const Case& c : cases) {
        const EspConstruction k = builder::BuildFromRSI(c.kind, c.rsi);
        ASSERT_EQ(k.layers.size(), c.layers) << c.kind << " " << c.rsi;
        if (c.layers) { EXPECT_NEAR(k.layers[c.insulation].thickness, c.thickness, 2e-5) << c.kind << " " << c.rsi; }
    }
}

std::string g_said;
void capture(const std::string& s) { g_said += s; }

TEST_F(BuildingTest, FloorOutOfRangeSaysSo) {
    g_said.clear();
    builder::set_diagnostic_sink(capture);
    EXPECT_TRUE(builder::BuildFromRSI(5, 60.0f).layers.empty());
    builder::reset_diagnostic_sink();
    EXPECT_EQ(g_said, "SetFloorDataWithRSI: fRSITotal out of range: 60\n");
}

TEST_F(BuildingTest, SurfaceCodeLayersAndTheFillLayer) {
    espr::EspSurfaceNode n;
    // Position 8 '1' -> A4-1 (19 mm at 0.1026), character 1 '2' -> position 2
    // column 0 -> A3-0 (75 mm at 1.95), then the fill layer of B1-0.
    n.code = "120000001";
    n.rsi = 3.0f;
    EspConstruction c = builder::BuildFromSurfaceCode(n);
    ASSERT_EQ(c.layers.size(), 3u);
    const double R = 0.019 / 0.1026 + 0.075 / 1.95;
    EXPECT_NEAR(c.layers[2].thickness, 0.0461 * (3.0 - R), 1e-6);
    // Nothing called for: empty.
    n.code = "100000000";
    EXPECT_TRUE(builder::BuildFromSurfaceCode(n).layers.empty());

    // A negative fill thickness is written as 0.15 in both orders.
    n.code = "120000001";
    n.rsi = 0.1f;
    c = builder::BuildFromSurfaceCode(n);
    ASSERT_LT(c.layers[2].thickness, 0.0f);
    c.WriteToLayerSet(con, 1, 1, false);
    c.WriteToLayerSet(con, 1, 2, true);
    EXPECT_FLOAT_EQ(con.LayerSet(1, 1).fThickness[2], 0.15f);
    EXPECT_FLOAT_EQ(con.LayerSet(1, 2).fThickness[0], 0.15f);
    EXPECT_FLOAT_EQ(con.LayerSet(1, 2).fThickness[2], 0.019f);
    // A zero thickness becomes 0.15 only in the forward order.
    EspConstruction z = EspConstruction::Empty();
    z.AddLayer({1, 1, 1, 0.0f});
    z.WriteToLayerSet(con, 1, 3, false);
    z.WriteToLayerSet(con, 1, 4, true);
    EXPECT_FLOAT_EQ(con.LayerSet(1, 3).fThickness[0], 0.15f);
    EXPECT_FLOAT_EQ(con.LayerSet(1, 4).fThickness[0], 0.0f);

    // Basement walls: outer insulation of the second RSI, the RSI layer, and
    // the position-4 material of the second code.
    n.code = "B0O000000";
    n.rsi = 2.0f;
    n.rsi2 = 1.5f;
    n.code2 = "000020000";
    c = builder::BuildFromSurfaceCode(n);
    ASSERT_EQ(c.layers.size(), 3u);
    expect_layer(c.layers[0], 0.04f, 16, 840, 0.06f, "second RSI");
    expect_layer(c.layers[1], 0.38f, 1200, 653, 0.76f, "RSI");
    expect_layer(c.layers[2], 0.0424f, 19.2f, 710, 0.089f, "B1-3");
    // A second code with no finish at position 4 ('0') adds no layer and no
    // message of a missing material.
    n.code2 = "000000000";
    espr::EspMessageLog::Clear();
    c = builder::BuildFromSurfaceCode(n);
    EXPECT_EQ(c.layers.size(), 2u);
    EXPECT_TRUE(messages().empty());
}

TEST_F(BuildingTest, WindowBuildUps) {
    espr::EspSurfaceNode w;
    w.kind = 3;
    w.width = w.height = 1.0f;
    w.code = "200012";
    EspConstruction c = builder::BuildWindow(w);
    ASSERT_EQ(c.layers.size(), 3u);
    const double g = 2.9668 - (2 * 0.003 / 0.9 + 1 / 7.5 + 1 / 34.5);
    EXPECT_NEAR(c.layers[1].thickness, 0.026 / g, 1e-5);
    // Reversed, the gap stays at position 2 of 3.
    c.WriteToLayerSet(con, 1, 1, true);
    EXPECT_EQ(con.LayerSet(1, 1).iAirGapCount, 1);
    EXPECT_EQ(con.LayerSet(1, 1).iAirGapPosition[0], 2);
    EXPECT_FLOAT_EQ(con.LayerSet(1, 1).fInsideEmissivity, 0.91f);
    EXPECT_FLOAT_EQ(con.LayerSet(1, 1).fOutsideAbsorptivity, 0.9f);

    struct Case {
        const char* code;
        std::size_t layers;
        std::vector<int> gaps;
    } cases[] = {{"300012", 5, {2, 4}}, {"600012", 4, {3}}, {"800012", 5, {3}}, {"100012", 1, {}}, {"X00012", 0, {}}};
    for (const Case& k : cases) {
        w.code = k.code;
        const EspConstruction b = builder::BuildWindow(w);
        EXPECT_EQ(b.layers.size(), k.layers) << k.code;
        std::vector<int> gaps;
        for (const auto& gp : b.gaps) gaps.push_back(gp.first);
        EXPECT_EQ(gaps, k.gaps) << k.code;
    }
    // Single glazing is one 3 mm pane, with no message of a missing material.
    w.code = "100012";
    expect_layer(builder::BuildWindow(w).layers.at(0), 0.9f, 2470, 750, 0.003f, "single pane");
    EXPECT_TRUE(messages().empty());
    // Film layers add 0.0005 / 0.14 each to the fixed resistances.
    const double fixed = 2 * 0.003 / 0.9 + 1 / 7.5 + 1 / 34.5, film = 0.0005 / 0.14;
    struct Film {
        const char* code;
        int films;
        std::size_t gapLayer;
    } films[] = {{"600012", 1, 2}, {"800012", 2, 2}};
    for (const Film& f : films) {
        w.code = f.code;
        const double W = table().GlazingValue(w);
        EXPECT_NEAR(builder::BuildWindow(w).layers[f.gapLayer].thickness, 0.026 / (W - fixed - f.films * film), 1e-6)
            << f.code;
    }
    // Triple glazing splits the gap in two.
    w.code = "300012";
    const EspConstruction t = builder::BuildWindow(w);
    EXPECT_FLOAT_EQ(t.layers[1].thickness, t.layers[3].thickness);
    EXPECT_NEAR(t.layers[1].thickness, 0.026 / (table().GlazingValue(w) - (fixed + 0.003 / 0.9)) / 2, 1e-6);

    // The gaps take what the window's effective RSI leaves after its panes,
    // plastic films and the window films (1/7.5 + 1/34.5), shared equally;
    // a window with no RSI, or one below its solid layers and films, keeps
    // the standard 0.17.
    struct Gap {
        const char* code;
        float rsi;
        double each;
    } gapCases[] = {
        {"200012", 0.60f, 0.60 - 2 * 0.003 / 0.9 - 1 / 7.5 - 1 / 34.5},
        {"300012", 0.60f, (0.60 - 3 * 0.003 / 0.9 - 1 / 7.5 - 1 / 34.5) / 2},
        {"600012", 0.60f, 0.60 - 2 * 0.003 / 0.9 - 0.0005 / 0.14 - 1 / 7.5 - 1 / 34.5},
        {"800012", 0.60f, 0.60 - 2 * 0.003 / 0.9 - 2 * 0.0005 / 0.14 - 1 / 7.5 - 1 / 34.5},
        {"200012", 0.0f, 0.17},
        {"200012", 0.16f, 0.17},
    };
    for (const Gap& k : gapCases) {
        SCOPED_TRACE(std::string(k.code) + " " + std::to_string(k.rsi));
        w.code = k.code;
        w.rsi = k.rsi;
        const EspConstruction b = builder::BuildWindow(w);
        ASSERT_FALSE(b.gaps.empty());
        for (const auto& gp : b.gaps) EXPECT_NEAR(gp.second, k.each, 1e-5);
        if (k.each != 0.17) EXPECT_NEAR(b.LayerRsi() + 1 / 7.5 + 1 / 34.5, k.rsi, 1e-5);
    }
    w.rsi = 0;

    // A favourite code is resolved into the node.
    table().SetLibraryCode(4, "200012");
    w.code = "F4";
    EXPECT_TRUE(builder::BuildWindow(w).layers.empty());
    EXPECT_EQ(w.code, "200012");
}

TEST_F(BuildingTest, WindowWithoutGlazingValueGetsADefaultGap) {
    espr::EspSurfaceNode w;
    w.kind = 3;
    w.width = w.height = 1.0f;
    w.code = "D7";  // no glazing record: g is negative
    const EspConstruction c = builder::BuildWindow(w);
    ASSERT_EQ(c.layers.size(), 3u);
    EXPECT_FLOAT_EQ(c.layers[1].thickness, 0.0127f);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_NE(messages()[0].find("D7"), std::string::npos);
    // A stored record gives the share-weighted value: W = C/(C+E) 2.0 + E/(C+E) 3.0.
    table().SetGlazingRecord(17, {0, 2.0f, 3.0f, 0, 50, 1});
    w.code = "D17";
    const double C = 0.597529, E = 0.212471, W = (C * 2.0 + E * 3.0) / (C + E);
    const double g = W - (2 * 0.003 / 0.9 + 1 / 7.5 + 1 / 34.5);
    EXPECT_NEAR(builder::BuildWindow(w).layers[1].thickness, 0.026 / g, 1e-5);
}

TEST_F(BuildingTest, CodeLibraryEntriesBuildTheirLayers) {
    CCodeEditData entry;
    entry.m_name = "my wall";
    auto add = [&](int type, const char* cat, const char* key, float mm, float rsi) {
        auto* l = new CCodeLayer(type);
        l->m_layerType = type;
        l->m_cat1 = cat;
        l->m_key1 = key;
        l->m_thickness = mm;
        l->m_res1 = rsi;
        entry.m_layers.Add(l);
    };
    add(0, "1", "0", 100, 0.5f);  // A1-0: k = 0.1 / 0.5
    add(5, "1", "0", 100, 0.5f);  // unsupported
    add(2, "1", "0", 100, 0.5f);  // skipped
    add(1, "2", "6", 200, 0.0f);  // no RSI: the material's own conductivity
    const std::string log = root + "/log.txt";
    espr::EspLogFile() = std::fopen(log.c_str(), "w+");
    const EspConstruction c = builder::BuildFromCode(entry);
    espr::EspCloseLog();
    ASSERT_EQ(c.layers.size(), 2u);
    expect_layer(c.layers[0], 0.2f, 1922, 837, 0.1f, "A1-0");
    expect_layer(c.layers[1], 1.09f, 2100, 920, 0.2f, "A2-6");
    EXPECT_TRUE(c.gaps.empty());
    EXPECT_EQ(read_file(log), "Construction with code error: Layer type not supported!");
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_NE(messages()[0].find("A2-6"), std::string::npos);
}

TEST_F(BuildingTest, RoofLayers) {
    espr::EspRoofDescription roof;
    roof.fixedLayers = 1;
    EspConstruction c = builder::BuildRoof(roof, false);
    expect_layer(c.layers[0], 1.15f, 2325, 837, 0.092f, "roof");
    c = builder::BuildRoof(roof, true);
    expect_layer(c.layers[0], 0.09f, 1500, 1220, 0.0099f, "gable");
    roof.fixedLayers = 0;
    roof.column8 = 0;
    roof.factor8 = 2.0f;
    roof.column7 = 4;  // A1-2
    c = builder::BuildRoof(roof, false);
    expect_layer(c.layers[0], 1.15f, 2325, 837, 0.184f, "scaled");
    expect_layer(c.layers[1], 0.1155f, 540, 1210, 0.0095f, "A1-2");
    // Foundation floors: the name's fifth character places the material.
    espr::EspSurfaceNode f;
    f.kind = 6;
    f.name = "slabB";
    f.code = "00002";
    f.rsi = 1.0f;
    c = builder::BuildFoundationFloor(f);
    ASSERT_EQ(c.layers.size(), 2u);
    expect_layer(c.layers[1], 0.0424f, 19.2f, 710, 0.089f, "B1-3");
}

}  // namespace
