// The zone model and the zone geometry file.
#include "test_common.h"

#include <cmath>

#include "building_fixture.h"

namespace {

using espr_test::BuildingTest;
using espr_test::lines_of;
using espr_test::read_file;

// Corners within 15 mm of each other (summed over the axes) are one
// vertex: the corners of two openings one 10 mm gap apart are one vertex
// whether the gap comes out a hair under or over 10 mm (a house in metres
// or in feet).  Per axis the bound is 0.01 on each axis.
TEST_F(BuildingTest, FindVertexMatchesOneOpeningGapApart) {
    // Vertex and surface numbers count from 1, so FindVertex can answer 0 for "no such vertex".
    geo.SetVertex(1, 1, 1.0f, 2.0f, 3.0f);
    struct Case {
        float dx, dy, dz;
        // The last rows tell a summed bound from a per-axis one: 3 x 0.0049 = 0.0147 still
        // matches, while 3 x 0.006 = 0.018 does not, although no single axis is off by more than
        // 0.006.
        int expected;
    } cases[] = {{0.0f, 0.0f, 0.0f, 1},   {0.00999f, 0, 0, 1}, {0, 0.01001f, 0, 1}, {0, 0, -0.0149f, 1},
                 {0.0049f, 0.0049f, 0.0049f, 1}, {0.0151f, 0, 0, 0}, {0.006f, 0.006f, 0.006f, 0}, {0.01f, 0.01f, 0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(geo.FindVertex(1, 1.0f + c.dx, 2.0f + c.dy, 3.0f + c.dz), c.expected)
            << c.dx << " " << c.dy << " " << c.dz;
    EXPECT_EQ(geo.FindVertexPerAxis(1, 1.004f, 2.004f, 3.004f), 1);
    EXPECT_EQ(geo.FindVertexPerAxis(1, 1.02f, 2.0f, 3.0f), 0);
}

// The first corner keeps its place and the others follow backwards: A, B, C, D become vertices 1
// to 4, but the surface lists 1, 4, 3, 2. The closed form then repeats the first corner, so a
// rectangle has five entries.
TEST_F(BuildingTest, SurfaceCornersAreStoredInReverseOrderAndClosed) {
    const float A[] = {0, 0, 0}, B[] = {4, 0, 0}, C[] = {4, 0, 2}, D[] = {0, 0, 2};
    for (const float* p : {A, B, C, D}) geo.AddNewSurfaceVertexClosed(1, p[0], p[1], p[2]);
    ASSERT_EQ(geo.SurfaceVertexCount(1, 1), 5);
    const int closed[] = {1, 4, 3, 2, 1};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(geo.SurfaceVertex(1, 1, k + 1), closed[k]);
    EXPECT_EQ(geo.iVertexCount[0], 4);

    // The open form on the next surface, reusing the same corners.
    geo.SetSurfaceFromList(1, 1, {1, 4, 3, 2, 1});
    // With surface 1 set, the same four corners now go to surface 2. Each is looked up among the
    // zone's vertices before it is added, which keeps the vertex count at 4.
    for (const float* p : {A, B, C, D}) geo.AddNewSurfaceVertex(1, p[0], p[1], p[2]);
    ASSERT_EQ(geo.SurfaceVertexCount(1, 2), 4);
    const int open[] = {1, 4, 3, 2};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(geo.SurfaceVertex(1, 2, k + 1), open[k]);
    EXPECT_EQ(geo.iVertexCount[0], 4);  // found again, not appended
}

// The hole's corners are surface 2 of the same zone. A keyhole walks the outline to the bridge
// vertex, goes round the hole backwards from its last corner and back to that corner, then returns
// to the bridge.
TEST_F(BuildingTest, InsertHoleAppendsAKeyholeAndDoesNotRepeatTheBridge) {
    geo.SetSurfaceFromList(1, 1, {1, 4, 3, 2, 1});
    geo.SetSurface4(1, 2, 5, 6, 7, 8);
    geo.InsertHole(1, 1, 2, 0, 1);  // the list already ends on 1
    // Five outline entries, then 8, 7, 6, 5, 8 for the hole, then 1 to return: 5 + 5 + 1 = 11. A
    // second 1 before the 8 would be an edge of no length.
    const std::vector<int> once = {1, 4, 3, 2, 1, 8, 7, 6, 5, 8, 1};
    ASSERT_EQ(geo.SurfaceVertexCount(1, 1), 11);
    for (int k = 0; k < 11; ++k) EXPECT_EQ(geo.SurfaceVertex(1, 1, k + 1), once[static_cast<std::size_t>(k)]);

    // An open outline does not end on the bridge vertex, so InsertHole adds it first: 4 + 1 + 5 +
    // 1 = 11 entries, with the bridge at places 5 and 11.
    geo.SetSurfaceFromList(1, 3, {1, 4, 3, 2});
    geo.InsertHole(1, 3, 2, 0, 1);
    EXPECT_EQ(geo.SurfaceVertexCount(1, 3), 4 + 7);
    EXPECT_EQ(geo.SurfaceVertex(1, 3, 5), 1);
    EXPECT_EQ(geo.SurfaceVertex(1, 3, 11), 1);
}

// The count is the number of the surface set last, not the highest one: setting 7 and then 5
// leaves 5. Surfaces therefore have to be set in rising order for the count to cover them all.
TEST_F(BuildingTest, SurfaceCountFollowsTheLastSurfaceSet) {
    geo.SetSurface3(2, 7, 1, 2, 3);
    geo.SetSurface3(2, 5, 1, 3, 2);
    EXPECT_EQ(geo.SurfaceCounts[1], 5);
    EXPECT_EQ(geo.SurfaceVertex(2, 5, 2), 3);
    // Copies surface 5 of zone 2 to zone 3 under the same number, so zone 3 counts 5 surfaces
    // though just this one was set.
    geo.CopySurface(3, 2, 5);
    EXPECT_EQ(geo.SurfaceCounts[2], 5);
    EXPECT_EQ(geo.SurfaceVertexCount(3, 5), 3);
}

// A number past a table's end is refused with one message and changes no count: surfaces stop at
// 50 a zone, vertices at 150, and zone 7 does not exist.
TEST_F(BuildingTest, TablesRefuseNumbersBeyondTheirLimits) {
    geo.SetSurface4(1, 50, 1, 2, 3, 4);
    geo.SetSurface4(1, 51, 1, 2, 3, 4);
    geo.SetVertex(1, espr::kMaxVertices + 1, 0, 0, 0);
    geo.SetVertex(7, 1, 0, 0, 0);
    EXPECT_EQ(geo.SurfaceCounts[0], 50);
    EXPECT_EQ(geo.iVertexCount[0], 0);
    const auto m = messages();
    ASSERT_EQ(m.size(), 3u);
    EXPECT_NE(m[0].find("surface 51 of zone 1"), std::string::npos) << m[0];
    EXPECT_NE(m[1].find("vertex 151"), std::string::npos) << m[1];
    EXPECT_NE(m[2].find("zone 7"), std::string::npos) << m[2];
    // A zone whose vertex table is full takes no further corner.
    for (int n = 1; n <= espr::kMaxVertices; ++n) geo.SetVertex(2, n, static_cast<float>(n), 0, 0);
    // This corner is far from all 150 stored ones, so it would need a new place in the table; 0
    // tells the caller that it got none.
    EXPECT_EQ(geo.AddNewSurfaceVertex(2, -5, -5, -5), 0);
}

TEST_F(BuildingTest, StoreyHeightsByStoreyCode) {
    geo.fBsmtWallHeight = 2.0f;
    geo.fBsmtDepth = 1.5f;
    geo.fAtticFloorZ = 7.0f;
    geo.fStoreyFloorArea = 9.0f;
    // With code 999 the attic floor and the storey's floor area keep the values set above, while
    // the wall height, the total area and the top of the first storey are still worked out.
    geo.iStoreyCode = 999;
    geo.SetStoreyHeights(2.5f, 100.0f);
    EXPECT_FLOAT_EQ(geo.fAtticFloorZ, 7.0f);
    EXPECT_FLOAT_EQ(geo.fStoreyFloorArea, 9.0f);
    EXPECT_FLOAT_EQ(geo.fMainWallHeight, 2.5f);
    EXPECT_FLOAT_EQ(geo.fTotalFloorArea, 100.0f);
    EXPECT_FLOAT_EQ(geo.fFirstStoreyTopZ, 3.0f);  // 2.5 + 2.0 - 1.5
    // Each code adds half a wall height to the 3.0 m top of the first storey: code 4 gives 3.0 +
    // 1.5 x 2.5 = 6.75 m. The areas are three-figure shares of the total, so code 5 gives 33.3 and
    // not 100 / 3, which the tolerance of 1e-4 would reject.
    struct Case {
        int code;
        float z, area;
    } cases[] = {{1, 3.0f, 100}, {2, 4.25f, 57.1f}, {3, 5.5f, 50}, {4, 6.75f, 36.4f}, {5, 8.0f, 33.3f}};
    for (const Case& c : cases) {
        geo.iStoreyCode = c.code;
        geo.SetStoreyHeights(2.5f, 100.0f);
        EXPECT_FLOAT_EQ(geo.fAtticFloorZ, c.z) << c.code;
        EXPECT_NEAR(geo.fStoreyFloorArea, c.area, 1e-4) << c.code;
    }
    // Uses what the loop's last case left behind, 8.0 m and 33.3 m2, which makes 266.4 m3.
    // Reordering the cases changes this result.
    geo.ComputeEaveVolume();
    EXPECT_NEAR(geo.fEaveVolume, 8.0 * 33.3, 1e-3);
}

// Each slope length is the hypotenuse over half a plan side and the roof's height of 2: 6 / 2 = 3
// for the short one, 10 / 2 = 5 for the long one.
TEST_F(BuildingTest, RoofAreasCountTheLongSlopeTwice) {
    geo.fPlanLongSide = 10;
    geo.fPlanShortSide = 6;
    geo.fHRoof = 2;
    geo.fBsmtWallHeight = 2.0f;
    geo.fBsmtDepth = 1.5f;
    geo.fMainWallArea = 20;
    geo.ComputeRoofAreas();
    // short slope sqrt(9 + 4), long slope sqrt(25 + 4); a = 5 x short, b = 3 x long
    const double s = std::sqrt(13.0), l = std::sqrt(29.0);
    EXPECT_NEAR(geo.fRoofSlopeLengthShort, s, 1e-5);
    EXPECT_NEAR(geo.fRoofSlopeLengthLong, l, 1e-5);
    EXPECT_NEAR(geo.fRoofArea, 2 * 5 * s + 4 * 3 * l, 1e-4);  // 100.678
    EXPECT_FLOAT_EQ(geo.fAboveGradeBsmtArea, 8.0f);
    EXPECT_NEAR(geo.fEnvelopeArea, 20 + 8 + 2 * 5 * s + 4 * 3 * l, 1e-4);
}

TEST_F(BuildingTest, HouseTypeSideBalanceAndSegments) {
    geo.SetHouseType(3);
    EXPECT_EQ(geo.HouseType, 2);
    geo.SetHouseType(8);
    EXPECT_EQ(geo.HouseType, 2);
    EXPECT_EQ(geo.SetHouseTypeByName("row_end_unit"), 4);
    EXPECT_EQ(espr::EspGeometry::VintageCode("11_to_25_years"), 2);
    // 999 is the code for a text that is not in the list.
    EXPECT_EQ(espr::EspGeometry::WindowDistributionCode("x"), 999);

    geo.fNorthWallLength = 5, geo.fEastWallLength = 4, geo.fWestWallLength = 6, geo.fSouthWallLength = 7;
    // A positive result makes east take the west length and north the south length, so that
    // opposite sides agree.
    geo.BalanceSideLengths();  // 2 (7 + 6) - 22 = 4
    EXPECT_EQ(geo.fEastWallLength, 6);
    EXPECT_EQ(geo.fWestWallLength, 6);
    EXPECT_EQ(geo.fNorthWallLength, 7);
    EXPECT_EQ(geo.fSouthWallLength, 7);
    geo.fNorthWallLength = 7, geo.fEastWallLength = 6, geo.fWestWallLength = 4, geo.fSouthWallLength = 5;
    // Here the result is 18 - 22 = -4, and the west side keeps its 4.
    geo.BalanceSideLengths();  // 2 (5 + 4) - 22 < 0
    EXPECT_EQ(geo.fWestWallLength, 4);

    float d = -1;
    // The distance counts only where the perpendicular meets the segment itself. The point at x =
    // 3 falls beyond the end at x = 2, and a segment of no length has no direction to measure
    // from; both return false.
    EXPECT_TRUE(espr::EspGeometry::DistanceToSegment({1, 1, 0}, {0, 0, 0}, {2, 0, 0}, d));
    EXPECT_FLOAT_EQ(d, 1.0f);
    EXPECT_FALSE(espr::EspGeometry::DistanceToSegment({3, 1, 0}, {0, 0, 0}, {2, 0, 0}, d));
    EXPECT_FALSE(espr::EspGeometry::DistanceToSegment({1, 1, 0}, {2, 0, 0}, {2, 0, 0}, d));
}

TEST_F(BuildingTest, EdgeVerticesJoinTheOutline) {
    // A wall 0..4 along x with a fifth vertex in the middle of its bottom edge.
    geo.SetVertex(1, 1, 0, 0, 0);
    geo.SetVertex(1, 2, 4, 0, 0);
    geo.SetVertex(1, 3, 4, 0, 2);
    geo.SetVertex(1, 4, 0, 0, 2);
    // The vertex lies 10 mm off the line of the edge and must still be taken as lying on it.
    geo.SetVertex(1, 5, 2, 0.01f, 0);
    geo.SetSurfaceWithEdgeVertices(1, 1, {0, 0, 0}, {4, 0, 0}, {4, 0, 2}, {0, 0, 2});
    // Vertex 5 comes between the ends of its edge, 1 and 2. Unlike the calls that add single
    // corners, this one keeps the order given and does not close the list.
    const std::vector<int> expected = {1, 5, 2, 3, 4};
    ASSERT_EQ(geo.SurfaceVertexCount(1, 1), 5);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(geo.SurfaceVertex(1, 1, k + 1), expected[static_cast<std::size_t>(k)]);
}

TEST_F(BuildingTest, GeometryFileOfOneZone) {
    // Code 4 is written as 45 degrees, as is code 2 in GeometryFileReadsBack.
    geo.SetRotation(4);
    geo.sZoneDescription[0] = "main floor";
    const float pts[4][3] = {{0, 0, 0}, {4, 0, 0}, {4, 0, 2.5f}, {0, 0, 2.5f}};
    for (auto& p : pts) geo.AddNewSurfaceVertexClosed(1, p[0], p[1], p[2]);
    cnn.AddConnection(1, 1, 0, con, "south", "", "VERT", "ext_wall", "EXTERIOR", 0, 0, 0);
    // Replaces the closed list of five entries with four corners, which is why the surface's row
    // below starts with 4.
    geo.SetSurface4(1, 1, 1, 4, 3, 2);
    geo.iBaseSurface[0][0] = 1;
    geo.fBaseArea[0] = 10.0f;
    geo.SetInsolation(1, 3, 1, 2, 3, 4);
    geo.Write(con.SurfaceNames, cnn, 1);
    const auto l = lines_of(read_file(zone_file("main.geo")));
    // The checks below go by line position, so a line added to the file's layout moves every index
    // after it.
    ASSERT_EQ(l.size(), 21u);
    EXPECT_EQ(l[0], "# geometry of main defined in: " + zone_file("main.geo"));
    EXPECT_EQ(l[1], "GEN  main  main floor  # type, name, descr");
    EXPECT_EQ(l[2], "       4        1 45.000    # vertices, surfaces, rotation angle");
    EXPECT_EQ(l[4], "    0.00000  0.00000  0.00000   # vert 1  ");
    EXPECT_EQ(l[6], "    4.00000  0.00000  2.50000   # vert 3  ");
    EXPECT_EQ(l[9], "   4,   1,   4,   3,   2,");
    EXPECT_EQ(l[11], " 0  ");
    EXPECT_EQ(l[13], "0.000 ");
    EXPECT_EQ(l[14], "    3    1    2    3  # default insolation distribution");
    EXPECT_EQ(l[18], "  1, south         OPAQ  VERT  ext_wall     EXTERIOR       ");
    EXPECT_EQ(l[20], "1   0   0   0   0   0   10.00    ");
    // The empty optics text became "OPAQ" in the connections as well.
    EXPECT_EQ(cnn.Optics[0][0], "OPAQ");
}

TEST_F(BuildingTest, IndentationRowSplitsAfterSixteenSurfaces) {
    for (int count : {16, 17}) {
        // Clears the surfaces of the pass before, so that each count starts from an empty zone.
        geo.Reset();
        for (int s = 1; s <= count; ++s) geo.SetSurface3(1, s, 1, 2, 3);
        geo.Write(con.SurfaceNames, cnn, 1);
        const std::string text = read_file(zone_file("main.geo"));
        const auto at = text.find("# surfaces indentation (m)\n") + 27;
        std::string expected;
        // The two layouts differ in more than the line break: up to sixteen values each have a
        // space after them, while the split form puts the space in front.
        if (count == 16) {
            for (int s = 0; s < 16; ++s) expected += "0.000 ";
            expected += "\n";
        } else {
            for (int s = 0; s < 16; ++s) expected += " 0.000";
            expected += "\n 0.000\n";
        }
        EXPECT_EQ(text.substr(at, expected.size()), expected) << count;
    }
}

// The empty vertex and indentation lists still leave their blank lines, and the insolation and
// base rows are written with zeros.
TEST_F(BuildingTest, ZoneWithoutSurfacesStillWritesInsolationAndBase) {
    geo.Write(con.SurfaceNames, cnn, 2);
    const std::string text = read_file(zone_file("basement.geo"));
    EXPECT_NE(text.find("# no of vertices followed by list of associated vert\n# unused index\n\n"
                        "# surfaces indentation (m)\n\n"
                        "    0    0    0    0  # default insolation distribution\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("# base\n0   0   0   0   0   0   0.00     \n"), std::string::npos) << text;
}

// A surface without a name gets an extra line with its number ahead of its attribute row.
// Attributes that no connection has set read "unknown", except the optics, which become "OPAQ".
TEST_F(BuildingTest, UnnamedSurfaceGetsItsMarkerLine) {
    geo.SetSurface3(1, 1, 1, 2, 3);
    con.SurfaceNames[0][0] = "";
    geo.Write(con.SurfaceNames, cnn, 1);
    const std::string text = read_file(zone_file("main.geo"));
    EXPECT_NE(text.find("\n Surf-1\n  1,               OPAQ  unknown  unknown      unknown        \n"),
              std::string::npos)
        << text;
}

}  // namespace

namespace {

using espr_test::BuildingTest;

TEST_F(BuildingTest, GeometryFileReadsBack) {
    geo.SetRotation(2);
    const float pts[4][3] = {{0, 0, 0}, {4, 0, 0}, {4, 0, 2.5f}, {0, 0, 2.5f}};
    for (auto& p : pts) geo.AddNewSurfaceVertexClosed(1, p[0], p[1], p[2]);
    geo.SurfaceCounts[0] = 2;
    cnn.AddConnection(1, 1, 0, con, "south", "OPAQ", "VERT", "ext_wall", "EXTERIOR", 0, 0, 0);
    // Leaves the second surface unnamed, so the file holds the extra marker line and Read has to
    // step over it to find that surface's attributes.
    con.SurfaceNames[0][1] = "";
    geo.SetSurface3(1, 2, 1, 2, 3);
    geo.iBaseSurface[0][0] = 2;
    geo.fBaseArea[0] = 12.5f;
    geo.Write(con.SurfaceNames, cnn, 1);
    // Cleared after writing, so that the 2 expected below can only have come from the file.
    geo.iBaseSurface[0][0] = 0;
    // The stem has no extension, since Read adds ".geo" itself. The zone array counts from 0 but
    // Read from 1, so entry 0 is the zone of Read(1).
    espr::EspZoneArray()[0].sZoneFileStem = zone_file("main");
    ASSERT_TRUE(geo.Read(1));
    const espr::EspZoneRecord& r = espr::EspZoneArray()[0];
    EXPECT_EQ(r.iVertexCount, 4);
    EXPECT_EQ(r.iSurfaceCount, 2);
    EXPECT_FLOAT_EQ(r.fRotation, 45.0f);
    EXPECT_FLOAT_EQ(r.Vertices.at(2)[2], 2.5f);
    EXPECT_EQ(r.SurfaceVertices.at(0), (std::vector<int>{1, 4, 3, 2, 1}));
    EXPECT_EQ(r.SurfaceAttributes.at(0)[0], "south");
    EXPECT_EQ(r.SurfaceAttributes.at(0)[4], "EXTERIOR");
    EXPECT_EQ(r.SurfaceAttributes.at(1)[0], "");
    EXPECT_EQ(r.SurfaceAttributes.at(1)[1], "OPAQ");
    EXPECT_EQ(geo.iBaseSurface[0][0], 2);
    EXPECT_FLOAT_EQ(geo.fBaseArea[0], 12.5f);

    // A damaged file stays within the tables; a missing one is refused.
    {
        // Both counts, 99999, are far past the tables, each row claims 9999 corners but holds
        // fifteen, and the last line is 5000 characters with no line end. Read still succeeds,
        // with the counts cut to 150 vertices and 50 surfaces.
        std::FILE* f = std::fopen(zone_file("bad.geo").c_str(), "w");
        std::fputs("x\ny\n  99999 99999 0.0\n#\n", f);
        for (int i = 0; i < 300; ++i) std::fputs(" 9999, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15\n", f);
        std::fputs(std::string(5000, 'z').c_str(), f);
        std::fclose(f);
    }
    espr::EspZoneArray()[1].sZoneFileStem = zone_file("bad");
    ASSERT_TRUE(geo.Read(2));
    EXPECT_EQ(espr::EspZoneArray()[1].iVertexCount, espr::kMaxVertices);
    EXPECT_EQ(espr::EspZoneArray()[1].iSurfaceCount, 50);
    for (const auto& list : espr::EspZoneArray()[1].SurfaceVertices) EXPECT_LE(list.size(), 100u);
    espr::EspZoneArray()[2].sZoneFileStem = zone_file("none");
    EXPECT_FALSE(geo.Read(3));
}

}  // namespace
