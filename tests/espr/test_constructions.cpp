// The zone constructions file, the layer sets and their assignments, and
// the connections file.
#include "test_common.h"

#include <cstdio>

#include "building_fixture.h"

namespace {

using espr::EspConstruction;
using espr_test::BuildingTest;
using espr_test::lines_of;
using espr_test::read_file;

std::string property_lines(const std::string& text, const std::string& heading) {
    const auto at = text.find(heading);
    if (at == std::string::npos) return "";
    const auto start = text.find('\n', at) + 1;
    const auto end = text.find("#", start);
    return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

TEST_F(BuildingTest, ConstructionFileLines) {
    espr::names().ZoneNames[0] = "main";
    const std::string log = root + "/log.txt";
    espr::EspLogFile() = std::fopen(log.c_str(), "w+");
    con.SetLayer(1, 1, 2, 1, 0.9f, 2470, 750, 0.003f, 1.9f, 0, 0, 0);
    con.SetLayer(1, 1, 2, 2, 0.04f, 16, 840, 0.1f, 0, 20, 0.5f, 0.25f);
    con.SetAirGaps(1, 1, 2, 2, 1, 0.17f);
    con.SetAirGaps(1, 1, 2, 3, 2, 0.2f);
    con.SetEmissivity(1, 1, 0.91f, 0.5f);
    con.SurfaceNames[0][0] = "south";
    con.SurfaceNames[0][1] = "floor";
    espr::SurfaceNameTable constructions;
    constructions[0][0] = "ext_wall";
    constructions[0][1] = "slab";
    con.Write(constructions, 2, 1);
    espr::EspCloseLog();
    const std::string path = zone_file("main.con");
    EXPECT_EQ(read_file(log), "CON file" + path + " open for write\n");
    const auto l = lines_of(read_file(path));
    ASSERT_GE(l.size(), 14u);
    EXPECT_EQ(l[0], "# thermophysical properties of main defined in " + path);
    EXPECT_EQ(l[3], "     2,     2  #  1 south        ext_wall    ");
    EXPECT_EQ(l[4], "     0,     0  #  2 floor        slab        ");
    EXPECT_EQ(l[5], "# air gap position & resistance for surface  1");
    // Both gaps on one line: the simulator reads a surface's gaps so.
    EXPECT_EQ(l[6], "  2,   0.170,  3,   0.200");
    // The dependency type 1.9 is cut to 1; the surface's factors come from
    // its last layer call.
    EXPECT_EQ(l[9], "     0.9000,    2470.0,     750.0,  0.0030,   1,  20.00, 0.50000, 0.25000  #  1  1");
    EXPECT_EQ(l[10], "     0.0400,      16.0,     840.0,  0.1000,   0,  20.00, 0.50000, 0.25000  #     2");
    EXPECT_EQ(l[11], "# for each surface            : inside face emissivity");
    EXPECT_EQ(l[12], "#    1    2");
    EXPECT_EQ(l[13], " 0.91 0.00");
    EXPECT_EQ(l[15], " 0.50 0.00");
}

TEST_F(BuildingTest, PropertyLinesSplitAtTwentyFourSurfaces) {
    struct Case {
        int surfaces;
        std::size_t first, second;  // values on each line; second < 0 means no line
        bool secondLine;
    } cases[] = {{23, 23, 0, false}, {24, 24, 0, false}, {25, 24, 1, true}, {30, 24, 6, true}};
    for (const Case& c : cases) {
        con.Write(espr::SurfaceNameTable{}, c.surfaces, 1);
        const std::string text = read_file(zone_file("main.con"));
        const auto l = lines_of(property_lines(text, ": outside face emissivity"));
        ASSERT_EQ(l.size(), c.secondLine ? 2u : 1u) << c.surfaces;
        auto count = [](const std::string& s) {
            std::size_t n = 0;
            for (char ch : s) n += ch == '.';
            return n;
        };
        EXPECT_EQ(count(l[0]), c.first) << c.surfaces;
        if (c.secondLine) { EXPECT_EQ(count(l[1]), c.second) << c.surfaces; }
        // The surface-number line is never split.
        char last[16];
        std::snprintf(last, sizeof last, "%5d\n", c.surfaces);
        EXPECT_NE(text.find(std::string("#    1    2") + "", 0), std::string::npos);
        EXPECT_EQ(lines_of(text.substr(text.find(": inside face emissivity"))).at(1).size(), 1u + 5u * c.surfaces);
        EXPECT_NE(text.find(last), std::string::npos);
    }
}

TEST_F(BuildingTest, ConstructionFileThatCannotOpenIsLoggedAndReadSaysSo) {
    const std::string log = root + "/log.txt";
    espr::EspLogFile() = std::fopen(log.c_str(), "w+");
    con.sZonesPath = root + "/missing/";
    con.Write(espr::SurfaceNameTable{}, 1, 1);
    espr::EspCloseLog();
    // The reason first, then the writer's own line.
    EXPECT_EQ(read_file(log), "Not written: no temporary file can be made beside " + root + "/missing/main.con\nCON file" +
                                  root + "/missing/main.con failed to open for write\n");
    espr::EspZoneArray()[0].sZoneFileStem = root + "/missing/main";
    EXPECT_FALSE(con.Read(1));

    // A file this program wrote reads back.
    con.sZonesPath = espr::names().ProjectFolder + "zones/";
    con.SurfaceNames[0][0] = "south";
    espr::SurfaceNameTable names;
    names[0][0] = "ext_wall";
    con.SetLayer(1, 1, 3, 1, 1, 1, 1, 1, 0, 0, 0, 0);
    con.Write(names, 1, 1);
    espr::EspZoneArray()[0].sZoneFileStem = zone_file("main");
    espr::EspZoneArray()[0].iSurfaceCount = 1;
    ASSERT_TRUE(con.Read(1));
    EXPECT_EQ(espr::EspZoneArray()[0].SurfaceLayers.at(0), 3);
    EXPECT_EQ(espr::EspZoneArray()[0].SurfaceNames.at(0), "south");
    EXPECT_EQ(espr::EspZoneArray()[0].SurfaceConstructions.at(0), "ext_wall");
}

TEST_F(BuildingTest, StandardConstructions) {
    con.SetLayer(1, 1, 1, 1, 7, 7, 7, 7, 0, 0, 0, 0);
    for (int kind : {0, 12}) {
        con.SetStandardConstruction(1, 1, kind, 2.0f);
        EXPECT_EQ(con.LayerSet(1, 1).iLayerCount, 1) << kind;
        EXPECT_EQ(con.LayerSet(1, 1).fConductivity[0], 7.0f) << kind;
    }
    // Kind 9: insulation (rsi - 0.2335) x 0.11 thick.
    con.SetStandardConstruction(1, 1, 9, 2.2335f);
    const espr::EspLayerSet& l = con.LayerSet(1, 1);
    EXPECT_EQ(l.iLayerCount, 3);
    EXPECT_NEAR(l.fThickness[1], 0.22f, 1e-6);
    EXPECT_FLOAT_EQ(l.fOutsideEmissivity, 0.83f);
    EXPECT_EQ(l.iAirGapCount, 0);
    // Kind 2: one gap at layer 3; outside absorptivity 0.5.
    con.SetStandardConstruction(1, 2, 2, 0);
    EXPECT_EQ(con.LayerSet(1, 2).iAirGapCount, 1);
    EXPECT_EQ(con.LayerSet(1, 2).iAirGapPosition[0], 3);
    EXPECT_FLOAT_EQ(con.LayerSet(1, 2).fOutsideAbsorptivity, 0.5f);
    EXPECT_FLOAT_EQ(con.LayerSet(1, 2).fSpecificHeat[3], 1420.0f);
    // Kind 8 carries its dependency values.
    con.SetStandardConstruction(1, 3, 8, 0);
    EXPECT_FLOAT_EQ(con.LayerSet(1, 3).fDependencyType[0], 1.15f);
    // Preset 1: the gap takes the RSI less the two panes.
    con.SetPresetConstruction(1, 4, 1, 0.5f);
    EXPECT_NEAR(con.LayerSet(1, 4).fAirGapResistance[0], 0.5 - 0.007894736842105263, 1e-6);
}

TEST_F(BuildingTest, CeilingConstructionSizedToItsRsi) {
    con.AppendCeiling(con.NewCeiling("ceiling", "1", 0, 2, 0, 0, 0, 100, 10, 10, 5.0f));
    espr::EspCeilingConstruction().Apply(2, 3, con);
    const espr::EspLayerSet& l = con.LayerSet(2, 3);
    const double minimum = 0.055 + 0.123 + 0.0127 / 0.19 + 0.025 / 0.15;  // 0.4115
    EXPECT_NEAR(minimum, 0.4115, 5e-5);
    EXPECT_EQ(l.iLayerCount, 3);
    EXPECT_NEAR(l.fConductivity[1], 0.25 / (5.0 - minimum), 1e-6);
    EXPECT_TRUE(messages().empty());
    // At the minimum the insulation keeps a small resistance.
    con.Ceilings->rsi = 0.3f;
    espr::EspCeilingConstruction().Apply(2, 4, con);
    EXPECT_NEAR(con.LayerSet(2, 4).fConductivity[1], 25.0, 1e-3);
    EXPECT_EQ(messages().size(), 1u);
}

// The resistance of a written layer set: solid layers by thickness and
// conductivity, air layers by their gap resistance.
double layer_set_rsi(const espr::EspLayerSet& l) {
    double r = 0;
    for (int i = 0; i < l.iLayerCount; ++i) {
        bool gap = false;
        for (int g = 0; g < l.iAirGapCount && g < 3; ++g)
            if (l.iAirGapPosition[g] == i + 1) {
                r += l.fAirGapResistance[g];
                gap = true;
            }
        if (!gap && l.fConductivity[i] > 0) r += l.fThickness[i] / l.fConductivity[i];
    }
    return r;
}

// The house's effective RSI of a wall counts the films 0.12 inside and 0.037
// outside that the simulator adds itself: an RSI 2 wall has layers of
// 2 - 0.157 = 1.843.
TEST_F(BuildingTest, AssignmentsChooseTheirConstruction) {
    const float wall = 2.0f - 0.157f;
    EspConstruction lib = EspConstruction::Empty();
    lib.AddLayer({2.5f, 1, 1, 0.01f});
    espr::EspMaterialTable::Instance()->SetLibraryConstruction(3, lib);
    espr::EspMaterialTable::Instance()->SetLibraryConstruction(12, lib);
    espr::EspSurfaceNode n;
    n.kind = 2;
    n.rsi = 2.0f;
    struct Case {
        int kind;
        const char* code;
        int layers;
        float firstConductivity;
    } cases[] = {
        // Library construction 3 (RSI 0.004): insulation after its layer
        // makes up the wall's layers.
        {2, "D3", 2, 2.5f},
        {2, "D12", 2, 2.5f},    // the whole number
        // The RSI wall build-up for R gives R + 0.592 (0.1/0.96 + gap 0.17 +
        // 0.0125/0.15 + R - 0.423 + 0.125/0.19), 2.435 for the layers' 1.843:
        // its solid layers conduct 2.265/1.673 better.
        {2, "1", 5, 0.96f * (wall + 0.592395f - 0.17f) / (wall - 0.17f)},
        {3, "1", 1, 0.9f},      // a window opening: the window build-up (single glazing, one pane)
        {3, "D3", 3, 0.9f},     // a window opening with a library window code
    };
    int s = 1;
    for (const Case& c : cases) {
        n.kind = c.kind;
        n.code = c.code;
        con.AssignSurfaceConstruction(1, s, &n, false);
        EXPECT_EQ(con.LayerSet(1, s).iLayerCount, c.layers) << c.kind << " " << c.code;
        EXPECT_NEAR(con.LayerSet(1, s).fConductivity[0], c.firstConductivity, 1e-4) << c.kind << " " << c.code;
        if (c.kind == 2) EXPECT_NEAR(layer_set_rsi(con.LayerSet(1, s)), wall, 0.04) << c.code;
        ++s;
    }
    // A wall of RSI 0.16, barely above its films' 0.157: its layers keep a
    // tenth of the RSI, 0.016 (library construction 3's 0.004 and 0.012 of
    // insulation), not the 0.003 left after the films.
    n.kind = 2;
    n.code = "D3";
    n.rsi = 0.16f;
    con.AssignSurfaceConstruction(1, 14, &n, false);
    EXPECT_NEAR(layer_set_rsi(con.LayerSet(1, 14)), 0.016, 0.0005);
    n.rsi = 2.0f;
    // Reversed: the RSI wall's gap at 2 of 5 moves to 4.
    n.kind = 2;
    n.code = "1";
    con.AssignWallConstruction(1, 10, &n, true);
    EXPECT_EQ(con.LayerSet(1, 10).iAirGapPosition[0], 4);
    EXPECT_NEAR(con.LayerSet(1, 10).fConductivity[0], 0.19f * (wall + 0.592395f - 0.17f) / (wall - 0.17f), 1e-4);
    EXPECT_NEAR(layer_set_rsi(con.LayerSet(1, 10)), wall, 0.04);
    // A floor without a node: the default floor node and the RSI 0.55 floor.
    con.PlanLongSide = 10;
    con.PlanShortSide = 8;
    con.AssignFloorConstruction(1, 11, nullptr, false);
    ASSERT_NE(con.Floors, nullptr);
    EXPECT_FLOAT_EQ(con.Floors->area, 80.0f);
    EXPECT_FLOAT_EQ(con.Floors->floorValue1, -5.615f);
    EXPECT_EQ(con.LayerSet(1, 11).iLayerCount, 3);
    EXPECT_NEAR(con.LayerSet(1, 11).fThickness[1], (0.55 - 0.1726) * 0.6, 1e-6);
    // The floor over a crawl space of effective RSI 0.8: air films of 0.16
    // above and 0.11 below leave 0.53 to the layers.
    espr::EspSurfaceNode over;
    over.kind = 5;
    over.rsi = 0.8f;
    over.airBelow = true;
    con.AssignFloorConstruction(1, 12, &over, false);
    EXPECT_NEAR(layer_set_rsi(con.LayerSet(1, 12)), 0.53, 0.011);
    // A ceiling of 5 under the attic: 0.11 and 0.11 off.
    espr::EspSurfaceNode ceiling;
    ceiling.kind = 1;
    ceiling.rsi = 5.0f;
    con.AssignCeilingConstruction(1, 13, &ceiling, false);
    EXPECT_NEAR(layer_set_rsi(con.LayerSet(1, 13)), 4.78, 0.1);
}

// A solid layer thicker than 0.5 m is written 0.5 m thick with the same
// resistance: 3.7973 m of k 0.38 (RSI 9.993) as 0.5 m of k 0.05003; an air
// gap's place and a 0.4 m layer stay as they are.
TEST_F(BuildingTest, ThickLayersKeepTheirResistanceAtHalfAMetre) {
    EspConstruction c = EspConstruction::Empty();
    c.AddLayer({0.38f, 1200, 653, 3.7973f});
    c.AddLayer({1.0f, 1, 1, 0.4f});
    c.WriteToLayerSet(con, 1, 1, false);
    const espr::EspLayerSet& l = con.LayerSet(1, 1);
    EXPECT_FLOAT_EQ(l.fThickness[0], 0.5f);
    EXPECT_NEAR(l.fConductivity[0], 0.38 * 0.5 / 3.7973, 1e-6);
    EXPECT_NEAR(l.fThickness[0] / l.fConductivity[0], 3.7973 / 0.38, 1e-3);
    EXPECT_FLOAT_EQ(l.fDensity[0], 1200);
    EXPECT_FLOAT_EQ(l.fThickness[1], 0.4f);
    EXPECT_FLOAT_EQ(l.fConductivity[1], 1.0f);
    c.WriteToLayerSet(con, 1, 2, true);
    EXPECT_FLOAT_EQ(con.LayerSet(1, 2).fThickness[1], 0.5f);
}

// A surface whose films leave it only the least layer (a tenth of its RSI:
// a crawl space's wall of RSI 0.1, 0.01 within a float's rounding either
// side, as its metric or its converted imperial value gives it) gets that
// layer, 0.38 W/mK x 0.01 = 0.0038 m; a thousandth or less gets none.
TEST_F(BuildingTest, TheLeastLayerIsKeptEitherSideOfItsRounding) {
    for (float rsi : {0.0099999f, 0.01f, 0.0100001f}) {
        EspConstruction c = EspConstruction::Empty();
        c.MatchRsi(rsi);
        ASSERT_EQ(c.layers.size(), 1u) << rsi;
        EXPECT_FLOAT_EQ(c.layers[0].conductivity, 0.38f);
        EXPECT_NEAR(c.layers[0].thickness, 0.0038, 1e-7);
    }
    EspConstruction none = EspConstruction::Empty();
    none.MatchRsi(0.001f);
    EXPECT_TRUE(none.layers.empty());
}

TEST_F(BuildingTest, OversizedConstructionIsRefused) {
    EspConstruction big = EspConstruction::Empty();
    for (int i = 0; i < 9; ++i) big.AddLayer({1, 1, 1, 0.01f});
    big.WriteToLayerSet(con, 1, 1, false);
    EXPECT_EQ(con.LayerSet(1, 1).iLayerCount, 0);
    EXPECT_EQ(messages().size(), 1u);
}

// ---- connections ------------------------------------------------------------

TEST_F(BuildingTest, ConnectionRegistrations) {
    cnn.AddConnection(7, 2, 1, con, "wall7", "OPAQ", "VERT", "ext_wall", "EXTERIOR", 0, 0, 0);
    cnn.AddConnection(5, 2, 3, con, "wall5", "OPAQ", "VERT", "ext_wall", "ADIABATIC", 5, 4, 0);
    cnn.AddConnection(6, 2, 9, con, "bsm", "OPAQ", "FLOR", "foundation", "BASESIMP", 6, 1, 100);
    EXPECT_EQ(cnn.iZoneConnCount[1], 6);
    EXPECT_EQ(cnn.Table[1][4].otherZone, 2);       // adiabatic: always 2
    EXPECT_EQ(cnn.Table[1][4].otherSurface, 4);
    EXPECT_EQ(cnn.Table[1][5].otherZone, 9);       // BASESIMP configuration
    EXPECT_EQ(cnn.Table[1][5].otherSurface, 100);  // BASESIMP value
    EXPECT_EQ(con.SurfaceNames[1][4], "wall5");
    EXPECT_EQ(cnn.sConnDescription[1][4], "wall5 ADIABATIC");
    EXPECT_EQ(espr::EspZoneArray()[1].iSurfaceCount, 3);
    // Registering 5 after 7: the zone lists entries 1-5 only.
    cnn.AddConnection(5, 2, 3, con, "wall5", "OPAQ", "VERT", "ext_wall", "ADIABATIC", 5, 4, 0);
    EXPECT_EQ(cnn.iZoneConnCount[1], 5);
    // A 51st surface is refused.
    cnn.AddConnection(51, 1, 0, con, "x", "OPAQ", "VERT", "ext_wall", "EXTERIOR", 0, 0, 0);
    EXPECT_EQ(cnn.iZoneConnCount[0], 0);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_NE(messages()[0].find("surface 51"), std::string::npos);
}

TEST_F(BuildingTest, ConnectionsFileNumbersOverAllZones) {
    cnn.AddConnection(1, 1, 0, con, "m1", "OPAQ", "VERT", "ext_wall", "EXTERIOR", 0, 0, 0);
    cnn.AddConnection(2, 1, 2, con, "m2", "OPAQ", "FLOR", "floor", "bsm_ceil", 3, 999, 0);
    cnn.AddConnection(1, 2, 1, con, "b1", "OPAQ", "CEIL", "floor", "main_floor", 3, 2, 0);
    cnn.UpdateSurfaceTotal(2);
    EXPECT_EQ(cnn.ConnectionCount, 3);
    const std::string log = root + "/log.txt";
    espr::EspLogFile() = std::fopen(log.c_str(), "w+");
    cnn.Write(2, 17, con.SurfaceNames, "", "Fri Dec 11 2026");
    espr::EspCloseLog();
    const auto l = lines_of(read_file(cnn.FilePath));
    ASSERT_EQ(l.size(), 9u);
    EXPECT_EQ(l[0], "*connections for house");
    EXPECT_EQ(l[1], "*Date Fri Dec 11 2026");
    EXPECT_EQ(l[2], "    17   # number of connections");  // the caller's count
    EXPECT_EQ(l[6], "   1   1   0   0   0  #  1 m1 EXTERIOR");
    EXPECT_EQ(l[7], "   1   2   3   2 999  #  2 m2 bsm_ceil");
    EXPECT_EQ(l[8], "   2   1   3   1   2  #  3 b1 main_floor");
    EXPECT_EQ(read_file(log), "CNN file" + cnn.FilePath + " open for write\n");

    // Read back into a fresh component.
    espr::EspConnections back;
    back.SetPaths();
    ASSERT_TRUE(back.Read());
    EXPECT_EQ(back.Table[0][1].otherSurface, 999);
    EXPECT_EQ(back.Table[1][0].otherZone, 1);
    EXPECT_EQ(back.sConnDescription[1][0], "b1");
    // The pending surface of zone 1 that faces zone 2 resolves.
    EXPECT_EQ(cnn.ResolvePendingSurface(2, 1, 4, 2), 2);
    EXPECT_EQ(cnn.Table[0][1].otherSurface, 4);
    EXPECT_EQ(cnn.ResolvePendingSurface(2, 1, 4, 2), 0);
}

TEST_F(BuildingTest, LinkingPairsOnlyBuiltZones) {
    cnn.AddConnection(1, 1, 2, con, "floor", "OPAQ", "FLOR", "floor", "bsm", 3, 999, 0);
    cnn.AddConnection(2, 1, 3, con, "ceiling", "OPAQ", "CEIL", "ceiling", "attic", 3, 999, 0);
    cnn.AddConnection(3, 2, 1, con, "bceil", "OPAQ", "CEIL", "floor", "main", 3, 999, 0);
    cnn.iMainFloorSurface = 1;
    cnn.iMainCeilingSurface = 2;
    cnn.iBsmtCeilingSurface = 3;
    cnn.iAtticFloorSurface = 999;  // the attic was not built
    espr::iBsmtZone() = 2;
    espr::iAtticZone() = 0;
    cnn.LinkCurrentSurfaces(1);
    EXPECT_EQ(cnn.Table[1][2].otherSurface, 1);
    EXPECT_EQ(cnn.Table[0][0].otherSurface, 3);
    EXPECT_EQ(cnn.Table[0][1].otherSurface, 0);  // no attic
    // An attic number whose floor was never registered leaves the entries.
    espr::iAtticZone() = 3;
    cnn.Table[0][1].otherSurface = 999;
    cnn.LinkCurrentSurfaces(0);
    EXPECT_EQ(cnn.Table[0][1].otherSurface, 999);
    // No basement zone with a basement foundation type: nothing is touched.
    espr::iBsmtZone() = 0;
    cnn.Table[0][0].otherSurface = 999;
    cnn.LinkCurrentSurfaces(1);
    EXPECT_EQ(cnn.Table[0][0].otherSurface, 999);
}

}  // namespace

namespace {

using espr_test::BuildingTest;

TEST_F(BuildingTest, EveryStandardAndPresetKind) {
    struct Case {
        bool preset;
        int kind;
        int layers, gaps;
        float ei, eo, ai, ao;
        float k1, cp1, tLast;
    } cases[] = {
        {false, 1, 4, 1, 0.9f, 0.9f, 0.65f, 0.65f, 0.15f, 1400, 0.015f},
        {false, 2, 4, 1, 0.9f, 0.9f, 0.65f, 0.5f, 0.06f, 2500, 0.017f},
        {false, 3, 5, 0, 0.9f, 0.9f, 0.65f, 0.65f, 0.52f, 184, 0.019f},
        {false, 4, 1, 0, 0.9f, 0.9f, 0.65f, 0.5f, 0.38f, 653, 0.25f},
        {false, 5, 1, 0, 0.9f, 0.9f, 0.65f, 0.65f, 0.38f, 653, 0.25f},
        {false, 6, 5, 0, 0.83f, 0.83f, 0.05f, 0.05f, 0.04f, 840, 0.025f},
        {false, 7, 5, 0, 0.83f, 0.83f, 0.05f, 0.05f, 0.06f, 2500, 0.08f},
        {false, 8, 2, 0, 0.9f, 0.9f, 0.65f, 0.9f, 1.15f, 837, 0.011f},
        {false, 10, 3, 0, 0.9f, 0.91f, 0.5f, 0.65f, 0.19f, 840, 0.025f},
        {false, 11, 3, 0, 0.91f, 0.9f, 0.5f, 0.65f, 0.15f, 1420, 0.0127f},
        {true, 2, 1, 0, 0.83f, 0.83f, 0.5f, 0.05f, 0.76f, 837, 0.003f},
        {true, 4, 3, 1, 0.9f, 0.9f, 0.65f, 0.65f, 0.095f, 0.115f, 0.025f},
        {true, 3, 3, 1, 0.83f, 0.83f, 0.05f, 0.05f, 0.76f, 837, 0.003f},
    };
    int s = 1;
    for (const Case& c : cases) {
        if (c.preset)
            con.SetPresetConstruction(1, s, c.kind, 1.0f);
        else
            con.SetStandardConstruction(1, s, c.kind, 1.0f);
        const espr::EspLayerSet& l = con.LayerSet(1, s);
        const std::string what = (c.preset ? "preset " : "standard ") + std::to_string(c.kind);
        EXPECT_EQ(l.iLayerCount, c.layers) << what;
        EXPECT_EQ(l.iAirGapCount, c.gaps) << what;
        EXPECT_FLOAT_EQ(l.fInsideEmissivity, c.ei) << what;
        EXPECT_FLOAT_EQ(l.fOutsideEmissivity, c.eo) << what;
        EXPECT_FLOAT_EQ(l.fInsideAbsorptivity, c.ai) << what;
        EXPECT_FLOAT_EQ(l.fOutsideAbsorptivity, c.ao) << what;
        EXPECT_FLOAT_EQ(l.fConductivity[0], c.k1) << what;
        EXPECT_FLOAT_EQ(l.fSpecificHeat[0], c.cp1) << what;
        EXPECT_FLOAT_EQ(l.fThickness[c.layers - 1], c.tLast) << what;
        ++s;
    }
    // The gap layers of kinds 1 and 2 differ in thickness.
    EXPECT_FLOAT_EQ(con.LayerSet(1, 1).fThickness[1], 0.01f);
    EXPECT_FLOAT_EQ(con.LayerSet(1, 2).fThickness[2], 0.1f);
    EXPECT_EQ(con.LayerSet(1, 1).iAirGapPosition[0], 2);
}

// A front on a diagonal turns every zone 45 degrees anticlockwise and
// builds each side one step clockwise (south-east on the south); a front on
// a main side turns nothing and builds every side where it faces.
TEST_F(BuildingTest, RotationByFrontOrientation) {
    const float angles[] = {0, 45, 0, 45, 0, 45, 0, 45, 0};
    for (int code = 0; code <= 9; ++code) {
        geo.SetRotation(code);
        const float a = code >= 1 && code <= 8 ? angles[code - 1] : 0.0f;
        for (float r : geo.fRotation) EXPECT_EQ(r, a) << code;
        EXPECT_EQ(geo.iHouseOrientation, code);
        for (int side = 0; side <= 9; ++side) {
            const bool turned = a != 0 && side >= 1 && side <= 8;
            EXPECT_EQ(geo.ModelSide(side), turned ? (side == 1 ? 8 : side - 1) : side) << code << " " << side;
        }
    }
}

}  // namespace
