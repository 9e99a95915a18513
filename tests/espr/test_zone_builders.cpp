// The main, basement, attic and garage zones, their roofs, and the
// geometry check on every zone a house of each plan shape, foundation and
// ceiling builds.
#include "test_common.h"

#include <cmath>
#include <memory>
#include <vector>

#include "zone_fixture.h"

namespace {

using espr::EspSurfaceNode;
using espr_test::TestHouseShape;
using espr_test::problems_of;
using espr_test::ZoneTest;

// Collects the vertex numbers of one surface in their stored order, which is what gives a face its
// direction. Zone, surface and position in the list are counted from 1 in these accessors, while
// the raw arrays the tests read, such as Table[0][4], count from 0: that entry is zone 1, surface
// 5.
std::vector<int> outline(const espr::EspGeometry& g, int zone, int s) {
    std::vector<int> l;
    for (int k = 1; k <= g.SurfaceVertexCount(zone, s); ++k) l.push_back(g.SurfaceVertex(zone, s, k));
    return l;
}

// Looks a vertex up by its number in the zone and compares each axis separately, so a failure
// shows which coordinate is off. The tolerance of 1e-4 absorbs float sums such as 2.4f + 1.5f. The
// checks are EXPECT, not ASSERT, so one bad corner does not hide the others.
void expect_point(const espr::EspGeometry& g, int zone, int v, float x, float y, float z) {
    const espr::EspPoint p = g.GetVertex(zone, v);
    EXPECT_NEAR(p.x, x, 1e-4) << "vertex " << v;
    EXPECT_NEAR(p.y, y, 1e-4) << "vertex " << v;
    EXPECT_NEAR(p.z, z, 1e-4) << "vertex " << v;
}

// A 10 x 8 m rectangle (W along x, D along y), one storey of 2.4 m.
TestHouseShape rectangle(int kind, int ceiling) {
    TestHouseShape h;
    h.planShape = 1;
    h.foundationKind = kind;
    h.ceilingType = ceiling;
    // Total run of the outer walls, 2 x (10 + 8) = 36. It has to agree with planLong and
    // planShort, or the ring would not enclose the 80 m2 the tests count on.
    h.wallLength = 36;
    h.planLong = 10;
    h.planShort = 8;
    // With no windows or doors the four walls are surfaces 1 to 4, the floor is 5 and the ceiling
    // starts at 6, and the tests below index by these numbers.
    h.openings = false;
    return h;
}

// Builds through the fixture and then reads the result from three sides: the names in con, the
// connection records in cnn and the vertices in geo. The same surface number must mean the same
// face in all three.
TEST_F(ZoneTest, MainZoneOnASlab) {
    build(rectangle(3, 2), geo, con, cnn);
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(cnn.Position[0][static_cast<std::size_t>(s - 1)], "VERT");
    EXPECT_EQ(con.SurfaceNames[0][4], "to_bsm");
    EXPECT_EQ(cnn.Construction[0][4], "slab_floor");
    EXPECT_EQ(cnn.OtherSide[0][4], "BASESIMP");
    const auto& f = cnn.Table[0][4];
    // Type 6 is the connection type that goes with the label BASESIMP. The tables in this file
    // pair type 0 with EXTERIOR and type 3 with a neighbouring zone in the same way.
    EXPECT_EQ(f.type, 6);
    EXPECT_EQ(f.otherZone, 28);
    EXPECT_EQ(f.otherSurface, 100);
    EXPECT_EQ(con.SurfaceNames[0][5], "to_attic");
    EXPECT_EQ(cnn.iMainFloorSurface, 5);
    EXPECT_EQ(cnn.iMainCeilingSurface, 6);
    // The floor: (0,0), (0,8), (10,8), (10,0) at the walls' base.
    const auto floor = outline(geo, 1, 5);
    // Fatal on purpose: the loop below indexes four entries, so a shorter outline must stop the
    // test here.
    ASSERT_EQ(floor.size(), 4u);
    // Seen from above these corners run clockwise, so the floor's normal points down, out of the
    // zone. Reading the same table backwards with 3 - k gives the ceiling an anticlockwise run and
    // a normal pointing up.
    const float xy[4][2] = {{0, 0}, {0, 8}, {10, 8}, {10, 0}};
    for (int k = 0; k < 4; ++k) expect_point(geo, 1, floor[static_cast<std::size_t>(k)], xy[k][0], xy[k][1], 0);
    // The ceiling: the four top corners in the reverse order.
    const auto ceiling = outline(geo, 1, 6);
    for (int k = 0; k < 4; ++k)
        expect_point(geo, 1, ceiling[static_cast<std::size_t>(k)], xy[3 - k][0], xy[3 - k][1], 2.4f);
    EXPECT_EQ(geo.iBaseSurface[0][0], 5);
    // Surface numbers start at 1, so 0 in the second slot means the zone has no further base
    // surface.
    EXPECT_EQ(geo.iBaseSurface[0][1], 0);
    EXPECT_FLOAT_EQ(geo.fBaseArea[0], 80);
    // The expected volume is floor area times wall height, 80 x 2.4 = 192 m3. It can only come out
    // right if the faces close the zone and point outwards.
    EXPECT_TRUE(espr::CheckZone(geo, 1, 80 * 2.4).ok());
}

TEST_F(ZoneTest, MainZoneFloorByFoundation) {
    // Each row gives a foundation kind and a heating code with the floor they must produce. Kind 3
    // rests on the ground model, kind 0 faces the outside, and kinds 1 and 2 face the zone below.
    // Heating 4 selects the radiant construction for kinds 3 and 1.
    const struct {
        int kind, heating;
        const char *name, *construction, *other;
        int type;
    } cases[] = {{3, 4, "to_bsm", "radiant_slab", "BASESIMP", 6}, {0, 0, "floor", "ext_floor", "EXTERIOR", 0},
                 {1, 4, "to_bsm", "rad_subflr", "basement", 3},    {2, 0, "to_bsm", "floors", "basement", 3}};
    for (const auto& k : cases) {
        espr::EspGeometry g;
        espr::EspConstructionFile c;
        espr::EspConnections n;
        espr::EspTmc tmc;
        TestHouseShape h = rectangle(k.kind, 2);
        build(h, g, c, n);
        // Runs the elevation a second time on the finished house, now with the row's own heating
        // code. The floor must land in slot 5 again: for kind 3 the slab test above got
        // "slab_floor" from build alone, so "radiant_slab" at index 4 shows that this call
        // replaced the earlier entry.
        g.BuildMainElevation(c, n, tmc, 1, k.heating, c.Walls);
        EXPECT_EQ(c.SurfaceNames[0][4], k.name) << k.kind;
        EXPECT_EQ(n.Construction[0][4], k.construction) << k.kind;
        EXPECT_EQ(n.OtherSide[0][4], k.other) << k.kind;
        EXPECT_EQ(n.Table[0][4].type, k.type) << k.kind;
    }
}

TEST_F(ZoneTest, SlopedAndFlatCeilings) {
    // Type 4 on W = 10, D = 8, 2.4 m walls on a 0 m base, slope 0.5: the
    // ridge at (5, 0, 4.9) and (5, 8, 4.9); the gable ends close the zone.
    build(rectangle(0, 4), geo, con, cnn);
    // The single ceiling of the flat case is replaced by two roof slopes, so the zone has surfaces
    // 6 and 7 above its walls and no attic between them and the outside.
    EXPECT_EQ(con.SurfaceNames[0][5], "WestSlope");
    EXPECT_EQ(con.SurfaceNames[0][6], "EastSlope");
    EXPECT_EQ(cnn.Position[0][5], "CEIL");
    EXPECT_EQ(cnn.OtherSide[0][6], "EXTERIOR");
    const auto west = outline(geo, 1, 6);
    ASSERT_EQ(west.size(), 4u);
    // Entries 1 and 2 of the outline are the ridge ends. Their height is the wall top plus slope
    // times half the width: 2.4 + 0.5 x 5 = 4.9.
    expect_point(geo, 1, west[1], 5, 0, 4.9f);
    expect_point(geo, 1, west[2], 5, 8, 4.9f);
    // Box plus roof prism: 80 x 2.4 = 192, and a triangle 10 wide and 2.5 high over 8 m gives 100,
    // so 292 m3 in all.
    const auto r = espr::CheckZone(geo, 1, 80 * 2.4 + 10 * 2.5 / 2 * 8);
    EXPECT_TRUE(r.ok()) << problems_of(r);

    // New objects for the type 5 house, so that no surface of the sloped roof can be mistaken for
    // one of this build.
    espr::EspGeometry g;
    espr::EspConstructionFile c;
    espr::EspConnections n;
    build(rectangle(0, 5), g, c, n);
    // Four walls, the floor and one flat roof. The roof lies at the wall tops, so the volume is
    // again the plain box of 192 m3.
    EXPECT_EQ(g.SurfaceCounts[0], 6);
    EXPECT_EQ(c.SurfaceNames[0][5], "FlatRoof");
    EXPECT_EQ(n.Position[0][5], "FLAT");
    EXPECT_EQ(n.Construction[0][5], "asphalt");
    EXPECT_TRUE(espr::CheckZone(g, 1, 80 * 2.4).ok());
}

// Sets the segment fields by hand and calls the area method alone, without building a house. The
// shape field and the layout argument together select the formula.
TEST_F(ZoneTest, MainFloorAreaByShape) {
    // Shape 2, layout 1: 6 x 10 + 4 x 3 = 72; volume 72 x wall height.
    geo.iMainFloorShape = 2;
    geo.fMainWestSegment1 = 6;
    geo.fSouthWallLength = 10;
    geo.fMainEastSegment2 = 4;
    geo.fMainSouthSegment2 = 3;
    geo.fMainWallHeight = 2.5f;
    geo.ComputeMainFloorArea(1);
    EXPECT_FLOAT_EQ(geo.fMainFloorArea, 72);
    // The same call derives the volume from the new area: 72 x 2.5 = 180.
    EXPECT_FLOAT_EQ(geo.fMainZoneVolume, 180);
    geo.ComputeMainFloorArea(9);  // unknown layout: unchanged
    EXPECT_FLOAT_EQ(geo.fMainFloorArea, 72);
    // Shape 3 works by subtraction: the bounding rectangle 9 x 7 = 63 less the cut corner 2 x 3 =
    // 6 leaves 57. The fields of the shape 2 case that this formula does not name may keep their
    // old values.
    geo.iMainFloorShape = 3;  // layout 6: E x N - mW2 x mS2
    geo.fEastWallLength = 9;
    geo.fNorthWallLength = 7;
    geo.fMainWestSegment2 = 2;
    geo.fMainSouthSegment2 = 3;
    geo.ComputeMainFloorArea(6);
    EXPECT_FLOAT_EQ(geo.fMainFloorArea, 57);
}

// ---- basement --------------------------------------------------------------------

TEST_F(ZoneTest, BasementInsulationAndDimensions) {
    // The placement letter decides which of the two insulation values count. 'I' returns the first
    // value alone, 'E' the last alone, 'N' neither, and 'C' their sum, 1.5 + 2.0 = 3.5. The
    // unlisted letter 'X' gets the same sum as 'C'.
    const struct {
        char placement;
        float result;
    } cases[] = {{'E', 2.0f}, {'I', 1.5f}, {'N', 0.0f}, {'C', 3.5f}, {'X', 3.5f}};
    for (const auto& k : cases) {
        EXPECT_FLOAT_EQ(geo.SetBasementInsulation(k.placement, 1.5f, 0.3f, 2.0f), k.result) << k.placement;
        // The middle argument is stored as it is for each letter; the placement affects the
        // returned value only.
        EXPECT_FLOAT_EQ(geo.fBsmtWallRsi, 0.3f);
    }
    float stored[5] = {};
    espr::EspZoneSteps steps;
    // Replaces the step that SetBasementDimensions hands its numbers to, so the test can see what
    // was passed. The lambda holds a reference to the local array, so it may only be called while
    // this test body runs.
    steps.basementGeometry = [&stored](espr::EspBasement&, float l, float w, float h, float d, float o) {
        stored[0] = l, stored[1] = w, stored[2] = h, stored[3] = d, stored[4] = o;
    };
    // The steps are set through a free function and not on geo, so they have to be in place before
    // the call that uses them.
    espr::set_zone_steps(steps);
    espr::EspBasement b;
    geo.fMainWallHeight = 2.4f;
    geo.SetBasementDimensions(b, 8, 10, 2.4f, 36, 1.8f, 0.2f, 80);
    // Wall area is the perimeter times the wall height, 36 x 2.4 = 86.4.
    EXPECT_FLOAT_EQ(geo.fBsmtWallArea, 86.4f);
    // The stored length is 10 and the width 8 although 8 is the first argument, while the hook
    // below still receives 8 first. The fields and the hook therefore follow different orders.
    EXPECT_FLOAT_EQ(geo.fBsmtFloorLength, 10);
    EXPECT_FLOAT_EQ(geo.fBsmtFloorWidth, 8);
    EXPECT_FLOAT_EQ(stored[0], 8);  // handed on in the given order
    EXPECT_FLOAT_EQ(stored[1], 10);
    EXPECT_FLOAT_EQ(stored[4], 0.2f);
    // Two heights of 2.4, one for the basement and one for the main wall, less the 1.8 passed as
    // the fifth argument: the first storey ends at 3.0.
    EXPECT_FLOAT_EQ(geo.fFirstStoreyTopZ, 2.4f + 2.4f - 1.8f);
}

TEST_F(ZoneTest, BasementUnderARectangle) {
    // One foundation configuration per zone: the slab takes its walls'
    // (4), whatever its insulation (RSI 1.1 alone would give 1, 1.09 10).
    const struct {
        // The two values lie on either side of the limit at 1.1, so a floor that picked its
        // configuration from its own insulation would differ between the rows. Both must give 4.
        float rsi;
        int configuration;
    } cases[] = {{1.1f, 4}, {1.09f, 4}};
    for (const auto& k : cases) {
        espr::EspGeometry g;
        espr::EspConstructionFile c;
        espr::EspConnections n;
        espr::EspZoneSteps steps;
        // Both hooks must be set before build, which is where the basement walls and floor ask for
        // their insulation and configuration.
        steps.basementInsulationRsi = [&k](const espr::EspBasement&) { return k.rsi; };
        steps.basementConfiguration = [](espr::EspBasement&, const std::string&, int) { return 4; };
        espr::set_zone_steps(steps);
        build(rectangle(1, 2), g, c, n);
        const int floor = n.iBsmtSurface, ceiling = n.iBsmtCeilingSurface;
        // Floor and ceiling share out the eight basement corners, each used once. The volume check
        // further down fails if either list runs the wrong way round.
        EXPECT_EQ(outline(g, 2, floor), (std::vector<int>{1, 2, 5, 7}));
        EXPECT_EQ(outline(g, 2, ceiling), (std::vector<int>{8, 6, 3, 4}));
        EXPECT_EQ(n.Table[1][static_cast<std::size_t>(floor - 1)].otherZone, k.configuration) << k.rsi;
        EXPECT_EQ(n.Table[1][static_cast<std::size_t>(floor - 1)].otherSurface, 40);
        EXPECT_EQ(g.iBaseSurface[1][0], floor);
        // The walls in order with their shares; ceiling and main floor face
        // each other.
        const char* names[4] = {"bsm_Left", "bsm_Back", "bsm_Right", "bsm_Front"};
        // Side codes in the order the ring is walked: left, back, right, front, which is west,
        // north, east, south for this plan.
        const int sides[4] = {7, 5, 3, 1};
        int k2 = 0;
        for (EspSurfaceNode* w = c.BasementWalls; w; w = w->next, ++k2) {
            EXPECT_EQ(w->name, names[k2]);
            EXPECT_EQ(w->side, sides[k2]);
            EXPECT_EQ(w->kindValue, 15);
            EXPECT_EQ(w->category, 4);
            // The configuration number is kept in the otherZone field of a ground connection, so
            // the walls and the floor checked above must hold the same 4.
            EXPECT_EQ(n.Table[1][static_cast<std::size_t>(w->surface - 1)].otherZone, 4);  // its configuration
        }
        EXPECT_EQ(k2, 4);
        // The link between the zones is stored twice, once on each side. Row 0 belongs to the main
        // zone and must name the basement ceiling; row 1 belongs to the basement and must name the
        // main floor.
        EXPECT_EQ(n.Table[0][static_cast<std::size_t>(n.iMainFloorSurface - 1)].otherSurface, ceiling);
        EXPECT_EQ(n.Table[1][static_cast<std::size_t>(ceiling - 1)].otherSurface, n.iMainFloorSurface);
        // Basement walls are 2.0 m high in this fixture, so the volume is 80 x 2.0 = 160 m3.
        const auto r = espr::CheckZone(g, 2, 80 * 2.0);
        EXPECT_TRUE(r.ok()) << problems_of(r);
        EXPECT_TRUE(espr::CheckConnectedAreas(g, n).empty());
    }
}

TEST_F(ZoneTest, BasementWallSharesByKind) {
    // Expected walls for each foundation kind. Kinds 3 and 0 have no basement walls, so for them
    // the loop below does not run and only the count of 0 is tested.
    const struct {
        int kind;
        int walls;
        int share;
        const char* other;
    } cases[] = {{1, 4, 15, "BASESIMP"}, {4, 4, 20, "BASESIMP"}, {2, 4, 15, "EXTERIOR"}, {3, 0, 0, ""}, {0, 0, 0, ""}};
    for (const auto& k : cases) {
        espr::EspConstructionFile c;
        espr::EspGeometry g;
        espr::EspBasement b;
        g.FoundationKind = k.kind;
        g.fWestWallLength = g.fEastWallLength = 8;
        g.fNorthWallLength = g.fSouthWallLength = 10;
        // Called without a full build: the four main wall lengths and the foundation kind are the
        // fields this test gives it. The area 86.4 is the gross wall area, 36 x 2.4.
        g.BuildBasementWallsByShape(c, b, "BCIN", 86.4f, 1);
        int n = 0;
        for (EspSurfaceNode* w = c.BasementWalls; w; w = w->next, ++n) {
            EXPECT_EQ(w->use2, k.other);
            // The share sits in a different field by connection kind: in kindValue for ground
            // connections of kind 6, in companion for the rest, such as the outside walls of kind
            // 2.
            EXPECT_EQ(w->connKind == 6 ? w->kindValue : w->companion, k.share);
            EXPECT_EQ(w->level, -1);
        }
        EXPECT_EQ(n, k.walls) << k.kind;
    }
}

TEST_F(ZoneTest, ShapedBasementWallShares) {
    // Shape 2, layout 1, 80 m2 gross, 2.5 m walls: "bsm_East1" 3.1 m long
    // is 7.75 m2, share trunc(9.6875) = 9.
    espr::EspBasement b;
    geo.FoundationKind = 1;
    geo.fBsmtWallHeight = 2.5f;
    // The T's walls depend on the layout code as well as on the shape argument 2, so it has to be
    // set before the call.
    con.iWallLayoutCode = 1;
    geo.fBsmtEast1 = 3.1f;
    geo.fBsmtWest1 = 6;
    geo.fBsmtNorthLength = 12;
    geo.BuildBasementWallsByShape(con, b, "BCIN", 80, 2);
    std::vector<std::string> names;
    for (EspSurfaceNode* w = con.BasementWalls; w; w = w->next) names.push_back(w->name);
    // Fatal on purpose, because the lines below follow next twice without testing for null.
    ASSERT_EQ(names.size(), 8u);
    EXPECT_EQ(names[2], "bsm_East1");
    // Truncation and rounding differ here: 9.6875 would round to 10, and the first wall's 18.75 to
    // 19. The expected 9 and 18 hold only if the fraction is dropped.
    EXPECT_EQ(con.BasementWalls->next->next->kindValue, 9);
    EXPECT_EQ(con.BasementWalls->next->next->id, 3);
    EXPECT_EQ(con.BasementWalls->kindValue, 18);  // 6 x 2.5 / 80 = 18.75
}

// When the main walls are given as a zone group, the basement walls are derived from them one by
// one. They keep the order of the group and take the main wall's name with "bsm_" in front.
TEST_F(ZoneTest, BasementWallsOfAZoneGroup) {
    auto* group = new espr::EspZoneGroup;
    con.AppendZoneGroup(group);
    for (const char* name : {"main_north", "main_east1"}) {
        // The main wall is 4 m long and 2.4 m high, hence the 9.6 m2. The 7 and 9 differ so that
        // their places can be told apart afterwards.
        EspSurfaceNode* w = con.NewWall(1, 1, "1", 2, 2, 5, 1, 7, 9, 2.4f, 4, 9.6f, name, 1, 1, 0, 0, "", "", "", 0, 0);
        con.AppendNode(group->walls, w);
    }
    geo.FoundationKind = 1;
    geo.fBsmtWallHeight = 2;
    espr::EspBasement b;
    geo.BuildBasementWalls(con, b, 5, "BCIN");
    ASSERT_TRUE(con.BasementWalls && con.BasementWalls->next);
    EXPECT_EQ(con.BasementWalls->name, "bsm_main_north");
    EXPECT_EQ(con.BasementWalls->next->name, "bsm_main_east1");
    EXPECT_EQ(con.BasementWalls->id, 1);
    EXPECT_EQ(con.BasementWalls->next->id, 2);
    // The pair given as 7 and 9 above ends up with 9 in word1 and 7 in word2.
    EXPECT_EQ(con.BasementWalls->word1, 9);
    EXPECT_EQ(con.BasementWalls->word2, 7);
    EXPECT_EQ(con.BasementWalls->wallExtra, 5);
    // The length of the main wall is kept but the height is the basement's: 4 x 2 = 8, not 9.6.
    EXPECT_FLOAT_EQ(con.BasementWalls->area, 8);
}

// ---- attic ------------------------------------------------------------------------

TEST_F(ZoneTest, RectangleRoofGableAndHip) {
    // Ridge ends along y for the two roofs. A gable ridge runs the full depth, 0 to 8. The hip
    // pulls each end in by the rise of 2.5, which gives 2.5 and 5.5, and its ends are roofing
    // instead of wall cladding.
    const struct {
        int type;
        float y0, y1;
        const char* endLabel;
    } cases[] = {{2, 0, 8, "cladding"}, {3, 2.5f, 5.5f, "asphalt"}};
    for (const auto& k : cases) {
        espr::EspGeometry g;
        espr::EspConstructionFile c;
        espr::EspConnections n;
        TestHouseShape h = rectangle(1, k.type);
        build(h, g, c, n);
        // Basement walls 2.0 m: the attic floor at 2.0 + 2.4.
        const float z0 = 4.4f;
        expect_point(g, 3, 1, 0, 0, z0);
        // Vertices 1 to 4 are the attic floor, and 5 and 6 the two ridge ends. The ridge lies 0.5
        // x 5 = 2.5 above the floor, at 6.9.
        expect_point(g, 3, 5, 5, k.y0, z0 + 2.5f);
        expect_point(g, 3, 6, 5, k.y1, z0 + 2.5f);
        EXPECT_EQ(c.SurfaceNames[2][1], "NorthEnd");
        EXPECT_EQ(n.Construction[2][1], k.endLabel);
        EXPECT_EQ(n.Position[2][3], "VERT");
        EXPECT_EQ(c.SurfaceNames[2][4], "to_main");
        EXPECT_EQ(outline(g, 3, 5), (std::vector<int>{1, 2, 3, 4}));
        EXPECT_EQ(n.iAtticFloorSurface, 5);
        // The gable attic is a prism of 10 x 2.5 / 2 x 8 = 100 m3. The -1 for the hip switches off
        // the volume comparison; its volume is positive and the result must still be ok.
        const auto r = espr::CheckZone(g, 3, k.type == 2 ? 10 * 2.5 / 2 * 8 : -1);
        EXPECT_TRUE(r.ok()) << problems_of(r);
        EXPECT_TRUE(espr::CheckConnectedAreas(g, n).empty());
    }
}

TEST_F(ZoneTest, RectangleRoofAtTheGivenLevel) {
    // fBsmtWallHeight 0.5, fMainZoneHeight 2.4: floor at 2.9, ridge 5.4.
    add_ceiling(con, 2, 0.5f, 80, 10);
    // No house is built here: the ceiling record and these fields are what the attic builder has
    // to work from. The rise is slope times half the 10 m north side, 0.5 x 5 = 2.5.
    geo.fBsmtWallHeight = 0.5f;
    geo.fMainZoneHeight = 2.4f;
    geo.fAtticNorthLength = geo.fAtticSouthLength = 10;
    geo.fAtticWestLength = geo.fAtticEastLength = 8;
    geo.BuildAtticZone(con, cnn, 1);
    expect_point(geo, 3, 1, 0, 0, 2.9f);
    expect_point(geo, 3, 5, 5, 0, 5.4f);
    expect_point(geo, 3, 6, 5, 8, 5.4f);
}

TEST_F(ZoneTest, HeeledRectangleRoof) {
    // c = 3, span 8, length 12, heel 0.3, s1 0.5 at (0, 0, 5): H = 2, ridge
    // (4, 4, 7.3) to (4, 8, 7.3), nine surfaces.
    const struct {
        // Nine surfaces are four heels, four roof faces and the floor; the flat type 5 has one
        // roof face and so six. Type 4 makes none here, since its slopes belong to the main zone.
        int type, surfaces;
    } cases[] = {{3, 9}, {2, 9}, {5, 6}, {4, 0}};
    for (const auto& k : cases) {
        espr::EspGeometry g;
        espr::EspConstructionFile c;
        espr::EspConnections n;
        // The zone numbers are shared by all objects, not kept in g, so each pass resets them
        // before it builds.
        espr::EspComponent::ResetZoneIndices();
        c.AppendCeiling(c.NewCeiling("c", "1", 1, k.type, 0.5f, 0, 0, 96, 12, 8, 5));
        c.Ceilings->heelHeight = 0.3f;
        g.BuildHeeledRectangleRoof(c, n, 6, 0, 0, 5, 8, 12);
        EXPECT_EQ(g.SurfaceCounts[2], k.surfaces) << k.type;
        // The rise is 0.5 x 8 / 2 = 2. It is checked before the continue because it is worked out
        // for type 4 as well, although no surface follows.
        EXPECT_FLOAT_EQ(g.fHRoof, 2);
        if (k.surfaces == 0) continue;
        if (k.type == 3) {
            // Ridge height is the base 5 plus the heel 0.3 plus the rise 2. The hip pulls each end
            // in by half the span, 4 m, which leaves a ridge from y = 4 to 8 on a 12 m roof.
            expect_point(g, 3, 9, 4, 4, 7.3f);
            expect_point(g, 3, 10, 4, 8, 7.3f);
        }
        EXPECT_EQ(c.SurfaceNames[2][static_cast<std::size_t>(k.surfaces - 1)], "to_main");
        // The heels raise the roof on a box of 8 x 12 x 0.3 = 28.8 m3. A gable adds a prism of 96
        // to that, a flat roof adds nothing, and the hip is checked for closure without a volume.
        const double body = 8 * 12 * 0.3;
        const auto r = espr::CheckZone(g, 3, k.type == 2 ? body + 8 * 2.0 / 2 * 12 : k.type == 5 ? body : -1);
        EXPECT_TRUE(r.ok()) << k.type << ": " << problems_of(r);
    }
    // A span of 0 (or one that is not a number) builds nothing, with a message.
    espr::EspConstructionFile c;
    c.AppendCeiling(c.NewCeiling("c", "1", 1, 3, 0.5f, 0, 0, 96, 12, 8, 5));
    geo.BuildHeeledRectangleRoof(c, cnn, 6, 0, 0, 5, 0, 12);
    // NaN needs its own case: every ordered comparison with it is false, so a test written as span
    // <= 0 would let it through.
    geo.BuildHeeledRectangleRoof(c, cnn, 6, 0, 0, 5, std::nanf(""), 12);
    EXPECT_EQ(geo.SurfaceCounts[2], 0);
    EXPECT_EQ(messages().size(), 2u);
}

TEST_F(ZoneTest, TShapedRoof) {
    TestHouseShape h;
    h.planShape = 2;
    h.foundationKind = 3;
    h.ceilingType = 2;
    // The T is a 12 x 6 bar with a 4 x 6 stem. Its perimeter equals that of the 12 x 12 square
    // around it, which is 48.
    h.wallLength = 48;
    h.openings = false;
    build(h, geo, con, cnn);
    const float floor[8][2] = {{0, 6}, {0, 12}, {12, 12}, {12, 6}, {8, 6}, {8, 0}, {4, 0}, {4, 6}};
    for (int k = 0; k < 8; ++k) expect_point(geo, 3, k + 1, floor[k][0], floor[k][1], 2.4f);
    // The bar's ridge runs along y = 9 and the stem's ridge meets it at (6, 9). The rise is half
    // the bar's 6 m depth times 0.5, so 1.5. The narrower stem reaches the same height, which
    // makes its slopes steeper.
    const float ridge[4][2] = {{0, 9}, {6, 9}, {12, 9}, {6, 0}};
    for (int k = 0; k < 4; ++k) expect_point(geo, 3, k + 9, ridge[k][0], ridge[k][1], 2.4f + 1.5f);
    auto r = espr::CheckZone(geo, 3);
    EXPECT_TRUE(r.ok()) << problems_of(r);

    espr::EspGeometry g;
    espr::EspConstructionFile c;
    espr::EspConnections n;
    h.ceilingType = 3;  // hipped ends pulled in by h
    build(h, g, c, n);
    // The three free ends move in by the rise of 1.5, but the junction at (6, 9) stays where it
    // is, because no hip ends there.
    const float hip[4][2] = {{1.5f, 9}, {6, 9}, {10.5f, 9}, {6, 1.5f}};
    for (int k = 0; k < 4; ++k) expect_point(g, 3, k + 9, hip[k][0], hip[k][1], 3.9f);
    r = espr::CheckZone(g, 3);
    EXPECT_TRUE(r.ok()) << problems_of(r);
}

TEST_F(ZoneTest, FlatRoofsFaceUp) {
    // A first ceiling of type 5 under an attic: one "FlatRoof" over the
    // outline (eight vertices over the T), facing up.
    TestHouseShape h;
    h.planShape = 2;
    h.ceilingType = 2;
    h.wallLength = 48;
    h.openings = false;
    build(h, geo, con, cnn);
    espr::EspGeometry& g = geo;
    // The house is first built with type 2 so that it has an attic zone. Only then is the record
    // changed to 5 and the attic built again, which must replace the gable roof's surfaces.
    con.Ceilings->ceilingType = 5;
    g.BuildAtticZone(con, cnn, 2);
    EXPECT_EQ(con.SurfaceNames[2][0], "FlatRoof");
    EXPECT_EQ(g.SurfaceVertexCount(3, 1), 8);
    // The sign of the z component tells which way a face looks: positive is up. The roof is
    // surface 1 and the floor surface 2.
    EXPECT_GT(espr::SurfaceAreaVector(g, 3, 1)[2], 0);
    EXPECT_LT(espr::SurfaceAreaVector(g, 3, 2)[2], 0);  // the floor faces down
}

TEST_F(ZoneTest, AtticWithoutRoofSurfaces) {
    // A first ceiling of type 1 under an attic gives no roof: a message; no
    // floor that lists corners of surfaces not made; the main ceiling then
    // faces the outside.
    build(rectangle(3, 1), geo, con, cnn);
    EXPECT_EQ(geo.SurfaceCounts[2], 0);
    // 0 means there is no attic floor, since surface numbers start at 1. The main ceiling must
    // then not refer to the attic, and the checks below want type 0 and no other zone.
    EXPECT_EQ(cnn.iAtticFloorSurface, 0);
    EXPECT_FALSE(messages().empty());
    const auto& mc = cnn.Table[0][static_cast<std::size_t>(cnn.iMainCeilingSurface - 1)];
    EXPECT_EQ(mc.type, 0);
    EXPECT_EQ(mc.otherZone, 0);
    EXPECT_EQ(cnn.OtherSide[0][static_cast<std::size_t>(cnn.iMainCeilingSurface - 1)], "EXTERIOR");
    EXPECT_TRUE(espr::CheckZone(geo, 1, 80 * 2.4).ok());
}

// ---- garage ---------------------------------------------------------------------

TEST_F(ZoneTest, GarageLayouts) {
    // Layouts 1, 2, 3 and 8 build a garage of seven surfaces; 4 and 7 build none. The last column
    // is the value the slab's connection must hold in otherZone, and it varies with the layout.
    const struct {
        int layout;
        int surfaces;
        int slabZone;
    } cases[] = {{1, 7, 28}, {2, 7, 999}, {3, 7, 1}, {8, 7, 1}, {4, 0, 0}, {7, 0, 0}};
    for (const auto& k : cases) {
        espr::EspGeometry g;
        espr::EspConstructionFile c;
        espr::EspConnections n;
        espr::EspBasement b;
        espr::EspComponent::ResetZoneIndices();
        g.iGarageLayout = k.layout;
        g.fGarageValue1 = 14, g.fGarageValue2 = 16, g.fGarageValue3 = 5, g.fGarageValue4 = 10, g.fGarageHeight = 4.8f;
        g.fMainFloorLength = 20, g.fMainFloorWidth = 22;
        g.BuildGarageByLayout(c, n, b);
        EXPECT_EQ(g.SurfaceCounts[3], k.surfaces) << k.layout;
        // A layout without a garage has no surfaces whose names, outline or connections could be
        // read.
        if (!k.surfaces) continue;
        EXPECT_EQ(g.SurfaceVertexCount(4, 2), 8);
        EXPECT_EQ(c.SurfaceNames[3][6], "garage_door");
        EXPECT_EQ(n.Table[3][5].otherSurface, 100);
        EXPECT_EQ(n.Table[3][5].otherZone, k.slabZone);
        const auto r = espr::CheckZone(g, 4);
        EXPECT_TRUE(r.ok()) << k.layout << ": " << problems_of(r);
    }
    // Layout 8 builds what 3 builds.
    espr::EspGeometry a, c8;
    espr::EspConstructionFile ca, cc;
    espr::EspConnections na, nc;
    espr::EspBasement b;
    for (auto* g : {&a, &c8}) {
        g->fGarageValue1 = 14, g->fGarageValue2 = 16, g->fGarageValue3 = 5, g->fGarageValue4 = 10;
        g->fGarageHeight = 4.8f;
    }
    a.iGarageLayout = 3;
    c8.iGarageLayout = 8;
    a.BuildGarageByLayout(ca, na, b);
    c8.BuildGarageByLayout(cc, nc, b);
    for (int v = 1; v <= 12; ++v) {
        // Exact comparison of floats is wanted here: the two layouts must run the same arithmetic,
        // so even the last bit has to agree.
        EXPECT_EQ(a.GetVertex(4, v).x, c8.GetVertex(4, v).x);
        EXPECT_EQ(a.GetVertex(4, v).y, c8.GetVertex(4, v).y);
    }
    // The floor area is two rectangles, 5 x 16 = 80 and 6 x 14 = 84, together 164. The main floor
    // size is not set on these two objects.
    EXPECT_FLOAT_EQ(a.fGarageArea, 5 * 16 + 6 * 14);
}

// ---- every zone of every house ----------------------------------------------------

TEST_F(ZoneTest, EveryBuiltZoneChecks) {
    struct Plan {
        int shape;
        float length;
        double area;  // floor area of the ring
    };
    // Perimeter and area must fit together: 36 and 80 for 10 x 8, 48 and 96 for the T (72 + 24),
    // and 40 and 75 for a 10 x 10 square less a 5 x 5 corner.
    const Plan plans[] = {{1, 36, 80}, {8, 36, 80}, {2, 48, 96}, {3, 40, 75}};
    for (const Plan& p : plans)
        for (int kind = 0; kind <= 4; ++kind)
            for (int ceiling = 2; ceiling <= 6; ++ceiling) {
                SCOPED_TRACE("shape " + std::to_string(p.shape) + " foundation " + std::to_string(kind) + " ceiling " +
                             std::to_string(ceiling));
                // The message log is shared by all houses, so it is emptied before each build.
                espr::EspMessageLog::Clear();
                auto g = std::make_unique<espr::EspGeometry>();
                auto c = std::make_unique<espr::EspConstructionFile>();
                auto n = std::make_unique<espr::EspConnections>();
                TestHouseShape h;
                h.planShape = p.shape;
                h.foundationKind = kind;
                h.ceilingType = ceiling;
                h.wallLength = p.length;
                h.planLong = 10;
                h.planShort = p.shape == 3 ? 10 : 8;
                build(h, *g, *c, *n);
                const bool rect = p.shape == 1 || p.shape == 8;
                double mainVolume = p.area * 2.4;
                // On the rectangular plans ceilings 4 and 6 put the space under the slopes into
                // the main zone, which adds 100 m3 to the 192. On the T and the L the main zone
                // stays floor area times 2.4.
                if (rect && (ceiling == 4 || ceiling == 6)) mainVolume += 10 * 2.5 / 2 * 8;
                auto r = espr::CheckZone(*g, 1, mainVolume);
                EXPECT_TRUE(r.ok()) << "main: " << problems_of(r);
                // every opening was cut: five windows and a door
                int transparent = 0, doors = 0;
                for (int s = 1; s <= g->SurfaceCounts[0]; ++s) {
                    if (n->Optics[0][static_cast<std::size_t>(s - 1)] == "TRAN") ++transparent;
                    if (n->Construction[0][static_cast<std::size_t>(s - 1)] == "ext_door") ++doors;
                }
                EXPECT_EQ(transparent, 5);
                EXPECT_EQ(doors, 1);
                // The zone number comes from shared state that the last build set, so it must be
                // read after this pass's build. 0 or less means this house has no basement zone.
                if (espr::iBsmtZone() > 0) {
                    r = espr::CheckZone(*g, 2, p.area * 2.0);
                    EXPECT_TRUE(r.ok()) << "basement: " << problems_of(r);
                }
                // Ceiling 6 is left out of the attic check; on a rectangle its roof space is
                // counted in the main zone's volume above.
                if (espr::iAtticZone() > 0 && ceiling != 6) {
                    r = espr::CheckZone(*g, 3);
                    EXPECT_TRUE(r.ok()) << "attic: " << problems_of(r);
                }
                const auto areas = espr::CheckConnectedAreas(*g, *n);
                // The message is guarded because calling front on an empty vector is undefined.
                EXPECT_TRUE(areas.empty()) << (areas.empty() ? "" : areas.front());
            }
}

}  // namespace

namespace {

// A unit cube in zone 1, every face anticlockwise seen from outside.
void unit_cube(espr::EspGeometry& g) {
    // Corners 1 to 4 form the bottom and 5 to 8 the top, with corner k + 4 right above corner k.
    // Every edge is then walked once in each direction by the two faces that share it, which is
    // what makes the cube closed.
    const float p[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
    for (int k = 0; k < 8; ++k) g.SetVertex(1, k + 1, p[k][0], p[k][1], p[k][2]);
    g.SetSurface4(1, 1, 1, 4, 3, 2);  // floor, down
    g.SetSurface4(1, 2, 5, 6, 7, 8);  // top, up
    g.SetSurface4(1, 3, 1, 2, 6, 5);  // y = 0
    g.SetSurface4(1, 4, 2, 3, 7, 6);  // x = 1
    g.SetSurface4(1, 5, 3, 4, 8, 7);  // y = 1
    g.SetSurface4(1, 6, 4, 1, 5, 8);  // x = 0
}

TEST_F(ZoneTest, GeometryCheckFindsFaults) {
    const struct {
        const char* fault;
        const char* found;  // what the check names
        // A plain function pointer, so the lambdas in the table cannot capture anything and work
        // on the cube they are given.
        void (*spoil)(espr::EspGeometry&);
    } cases[] = {
        {"", "", [](espr::EspGeometry&) {}},
        {"one surface listed clockwise", "not closed", [](espr::EspGeometry& g) { g.SetSurface4(1, 4, 6, 7, 3, 2); }},
        {"a surface missing", "not closed", [](espr::EspGeometry& g) { g.SurfaceCounts[0] = 5; }},
        {"a vertex past the zone's count", "outside the zone's vertices",
         [](espr::EspGeometry& g) { g.SetSurface4(1, 6, 4, 1, 5, 9); }},
        {"a bent surface", "not plane", [](espr::EspGeometry& g) { g.fVertexZ[0][7] = 1.2f; }},
        {"two corners in one place", "distinct", [](espr::EspGeometry& g) { g.SetSurface4(1, 6, 4, 4, 4, 8); }},
        {"an opening outside its wall", "opening outside",
         [](espr::EspGeometry& g) {
             // a hole in the y = 0 face whose corners stand beyond x = 1
             g.SetVertex(1, 9, 0.5f, 0, 0.2f);
             g.SetVertex(1, 10, 1.5f, 0, 0.2f);
             g.SetVertex(1, 11, 1.5f, 0, 0.6f);
             g.SetVertex(1, 12, 0.5f, 0, 0.6f);
             g.SetSurface4(1, 7, 9, 10, 11, 12);
             // The outline goes round the wall, crosses from corner 1 to 12, goes round the hole
             // the opposite way and returns to 1. The crossing is walked in both directions and
             // cancels out. With surface 7 filling the hole, the cube is still closed, so the test
             // for an opening beyond its wall has to find this fault by itself.
             g.SetSurfaceFromList(1, 3, {1, 2, 6, 5, 1, 12, 11, 10, 9, 12, 1});
             g.SurfaceCounts[0] = 7;
         }},
    };
    for (const auto& k : cases) {
        espr::EspGeometry g;
        unit_cube(g);
        k.spoil(g);
        const auto r = espr::CheckZone(g, 1, 1.0);
        EXPECT_EQ(r.ok(), k.fault[0] == 0) << k.fault << ": " << problems_of(r);
        // It is not enough that the check fails: its report must contain the expected text, so a
        // spoiled cube that is turned down for another reason does not pass the test.
        EXPECT_NE(problems_of(r).find(k.found), std::string::npos) << k.fault << ": " << problems_of(r);
    }
    // A window inside its wall keeps the cube whole.
    espr::EspGeometry g;
    unit_cube(g);
    // The window spans 0.25 to 0.75 in x and z, well inside the 1 x 1 wall. It lies in the wall's
    // plane, so the volume stays 1.
    g.SetVertex(1, 9, 0.25f, 0, 0.25f);
    g.SetVertex(1, 10, 0.75f, 0, 0.25f);
    g.SetVertex(1, 11, 0.75f, 0, 0.75f);
    g.SetVertex(1, 12, 0.25f, 0, 0.75f);
    g.SetSurface4(1, 7, 9, 10, 11, 12);
    g.SetSurfaceFromList(1, 3, {1, 2, 6, 5, 1, 12, 11, 10, 9, 12, 1});
    g.SurfaceCounts[0] = 7;
    const auto r = espr::CheckZone(g, 1, 1.0);
    EXPECT_TRUE(r.ok()) << problems_of(r);
    EXPECT_NEAR(r.volume, 1.0, 1e-6);
}

// Zone 2 is a single face of 2 x 1 m laid against the cube's 1 x 1 m top. The areas are compared
// through the connection table, so both records must exist before the check is called.
TEST_F(ZoneTest, ConnectedSurfacesOfUnequalAreasAreFound) {
    espr::EspGeometry g;
    unit_cube(g);
    for (int k = 1; k <= 4; ++k) g.SetVertex(2, k, k == 2 || k == 3 ? 2.0f : 0.0f, k >= 3 ? 1.0f : 0.0f, 1);
    g.SetSurface4(2, 1, 1, 2, 3, 4);
    espr::EspConstructionFile c;
    espr::EspConnections n;
    n.AddConnection(2, 1, 2, c, "top", "OPAQ", "CEIL", "c", "attic", 3, 1, 0);
    n.AddConnection(1, 2, 1, c, "floor", "OPAQ", "FLOR", "c", "main", 3, 2, 0);
    // The two records point at each other, and each is reported, so one mismatch gives two
    // messages.
    EXPECT_EQ(espr::CheckConnectedAreas(g, n).size(), 2u);
    // Moves the far corners from x = 2 to x = 1. The face becomes 1 m2, equal to the top, and both
    // messages go.
    g.SetVertex(2, 2, 1, 0, 1);
    g.SetVertex(2, 3, 1, 1, 1);
    EXPECT_TRUE(espr::CheckConnectedAreas(g, n).empty());
}

}  // namespace

namespace {

// An L of 10 x 10 m less a 5 x 5 m corner, by the corner its wall records
// cut: 5 south-east, 6 south-west, 7 north-east, 8 north-west.
std::vector<std::pair<int, float>> l_ring(int code) {
    // Each pair is a side code and a length in metres: 7 is west, 5 north, 3 east and 1 south. The
    // ring is walked clockwise seen from above, so lengths of 7 and 3 must balance, as must 5 and
    // 1. In the first row 10 north meets 5 + 5 south, and 10 east meets 5 + 5 west.
    switch (code) {
        case 5: return {{7, 10}, {5, 10}, {3, 5}, {1, 5}, {3, 5}, {1, 5}};
        case 6: return {{7, 5}, {5, 10}, {3, 10}, {1, 5}, {7, 5}, {1, 5}};
        case 7: return {{7, 10}, {5, 5}, {3, 5}, {5, 5}, {3, 5}, {1, 10}};
        default: return {{7, 5}, {5, 5}, {7, 5}, {5, 5}, {3, 10}, {1, 10}};
    }
}

TEST_F(ZoneTest, LShapedHousesByCutCorner) {
    for (int code = 5; code <= 8; ++code)
        for (int ceiling : {2, 3, 5}) {
            SCOPED_TRACE("layout " + std::to_string(code) + " ceiling " + std::to_string(ceiling));
            espr::EspMessageLog::Clear();
            auto g = std::make_unique<espr::EspGeometry>();
            auto c = std::make_unique<espr::EspConstructionFile>();
            auto n = std::make_unique<espr::EspConnections>();
            TestHouseShape h;
            h.planShape = 3;
            h.foundationKind = 1;
            h.ceilingType = ceiling;
            h.openings = false;
            // With a ring given, the house takes its walls from these records. The layout code is
            // not passed in; the build has to work it out from the order of the sides.
            h.ring = l_ring(code);
            build(h, *g, *c, *n);
            EXPECT_EQ(c->iWallLayoutCode, code);
            EXPECT_FLOAT_EQ(g->fMainFloorArea, 75);
            auto r = espr::CheckZone(*g, 1, 75 * 2.4);
            EXPECT_TRUE(r.ok()) << "main: " << problems_of(r);
            r = espr::CheckZone(*g, 2, 75 * 2.0);
            EXPECT_TRUE(r.ok()) << "basement: " << problems_of(r);
            // Ceiling 5 closes the main zone with a flat roof, so there is no attic to check.
            if (ceiling != 5) {
                r = espr::CheckZone(*g, 3);
                EXPECT_TRUE(r.ok()) << "attic: " << problems_of(r);
                // Half the 5 m width of an arm times the slope: 2.5 x 0.5 = 1.25.
                EXPECT_FLOAT_EQ(g->fHRoof, 1.25f);
            }
            EXPECT_TRUE(espr::CheckConnectedAreas(*g, *n).empty());
        }
}

TEST_F(ZoneTest, HeeledLShapedRoofOverSixWalls) {
    // Plan shape 8 over a main zone of six walls: heels on the walls, the
    // floor on the main ceiling, the roof from the heel tops.
    for (int code = 5; code <= 8; ++code)
        for (int ceiling : {2, 3}) {
            SCOPED_TRACE("layout " + std::to_string(code) + " ceiling " + std::to_string(ceiling));
            auto g = std::make_unique<espr::EspGeometry>();
            auto c = std::make_unique<espr::EspConstructionFile>();
            auto n = std::make_unique<espr::EspConnections>();
            TestHouseShape h;
            h.planShape = 3;
            h.foundationKind = 3;
            h.ceilingType = ceiling;
            h.openings = false;
            h.ring = l_ring(code);
            build(h, *g, *c, *n);
            // The heel is set only after build, so the first attic is made without it. The call
            // below builds the attic again from the changed record and must replace those
            // surfaces, not add to them.
            c->Ceilings->heelHeight = 0.3f;
            g->fMainWallHeight = 2.4f;
            c->iWallLayoutCode = 0;  // not named for shape 8: taken from the walls
            g->BuildAtticZone(*c, *n, 8);
            // Six heels, the floor and six roof faces. The floor is number 7, between heels and
            // roof, unlike the heeled rectangle, where it comes last.
            EXPECT_EQ(g->SurfaceCounts[2], 13);
            EXPECT_EQ(c->SurfaceNames[2][6], "to_main");
            EXPECT_EQ(n->iAtticFloorSurface, 7);
            const auto r = espr::CheckZone(*g, 3);
            EXPECT_TRUE(r.ok()) << problems_of(r);
            // The vector's length is the area and its sign the direction: 75 m2 facing down. The
            // slightly wider tolerance allows for float corners summed over the outline.
            EXPECT_NEAR(espr::SurfaceAreaVector(*g, 3, 7)[2], -75, 1e-3);
        }
}

}  // namespace

namespace {

// A T of a 12 x 6 m bar and a 4 x 6 m stem, by the side of the bar:
// 1 north, 2 south, 3 east, 4 west.
std::vector<std::pair<int, float>> t_ring(int code) {
    // Same notation and direction as the L rings, now with eight walls. A ring need not start at
    // an outer corner: the third row begins with the end wall of the stem, since there the west
    // side is the stem's end.
    switch (code) {
        case 1: return {{7, 6}, {5, 12}, {3, 6}, {1, 4}, {3, 6}, {1, 4}, {7, 6}, {1, 4}};
        case 2: return {{7, 6}, {5, 4}, {7, 6}, {5, 4}, {3, 6}, {5, 4}, {3, 6}, {1, 12}};
        case 3: return {{7, 4}, {5, 6}, {7, 4}, {5, 6}, {3, 12}, {1, 6}, {7, 4}, {1, 6}};
        default: return {{7, 12}, {5, 6}, {3, 4}, {5, 6}, {3, 4}, {1, 6}, {3, 4}, {1, 6}};
    }
}

TEST_F(ZoneTest, TShapedHousesByBarSide) {
    for (int code = 1; code <= 4; ++code)
        for (int ceiling : {2, 3, 5}) {
            SCOPED_TRACE("layout " + std::to_string(code) + " ceiling " + std::to_string(ceiling));
            auto g = std::make_unique<espr::EspGeometry>();
            auto c = std::make_unique<espr::EspConstructionFile>();
            auto n = std::make_unique<espr::EspConnections>();
            TestHouseShape h;
            h.planShape = 2;
            h.foundationKind = 1;
            h.ceilingType = ceiling;
            h.openings = false;
            h.ring = t_ring(code);
            build(h, *g, *c, *n);
            EXPECT_EQ(c->iWallLayoutCode, code);
            // Bar and stem together, 12 x 6 + 4 x 6 = 96, whichever side the bar is on.
            EXPECT_FLOAT_EQ(g->fMainFloorArea, 96);
            auto r = espr::CheckZone(*g, 1, 96 * 2.4);
            EXPECT_TRUE(r.ok()) << "main: " << problems_of(r);
            r = espr::CheckZone(*g, 2, 96 * 2.0);
            EXPECT_TRUE(r.ok()) << "basement: " << problems_of(r);
            if (ceiling != 5) {
                r = espr::CheckZone(*g, 3);
                EXPECT_TRUE(r.ok()) << "attic: " << problems_of(r);
            }
            EXPECT_TRUE(espr::CheckConnectedAreas(*g, *n).empty());
        }
}

}  // namespace

namespace {

TEST_F(ZoneTest, TwoStoreyMainZonesClose) {
    // One 5.2 m record and two records of two storeys: each storey a ring
    // on the one below, the ceiling on the top ring.
    const struct {
        // An empty ring leaves the plain rectangle with its wall length of 36. The heights give
        // the volumes: 80 x 5.2 = 416 for the single record and 80 x 2 x 2.4 = 384 for the two
        // storeys.
        std::vector<std::pair<int, float>> ring;
        float height;
        int storeyCode;
        double volume;
    } cases[] = {{{}, 5.2f, 1, 10 * 8 * 5.2}, {{{7, 10}, {5, 10}}, 2.4f, 3, 10 * 8 * 4.8}};
    for (const auto& k : cases) {
        auto g = std::make_unique<espr::EspGeometry>();
        auto c = std::make_unique<espr::EspConstructionFile>();
        auto n = std::make_unique<espr::EspConnections>();
        TestHouseShape h = rectangle(3, 2);
        h.ring = k.ring;
        h.wallHeight = k.height;
        h.storeyCode = k.storeyCode;
        build(h, *g, *c, *n);
        // Called without an expected volume, so that the figure can be compared below with a
        // tolerance of its own, 1e-2.
        const auto r = espr::CheckZone(*g, 1);
        EXPECT_TRUE(r.ok()) << problems_of(r);
        EXPECT_NEAR(r.volume, k.volume, 1e-2);
    }
}

TEST_F(ZoneTest, HeeledRoofSpanIsTheCeilingWidth) {
    // Plan shapes 4 to 7: the span is the first ceiling's area over its
    // length (80 / 10 = 8); the length the basement floor's.
    // Heels of no height are left out.
    for (float heel : {0.3f, 0.0f}) {
        espr::EspGeometry g;
        espr::EspConstructionFile c;
        espr::EspConnections n;
        espr::EspComponent::ResetZoneIndices();
        add_ceiling(c, 3, 0.5f, 80, 10);
        c.Ceilings->heelHeight = heel;
        // These fields take the place of a full build. The length comes from here and the span
        // from the ceiling record, so 10 and 8 cannot be confused.
        g.fBsmtFloorLength = 10;
        g.fAtticFloorZ = 2.4f;
        g.BuildAtticZone(c, n, 5);
        // With heels there are four heels, four roof faces and the floor, 9 in all. At height 0
        // the heels would be faces without area, so 5 are left. The floor comes last in both
        // cases, which is why its number equals the count.
        const int surfaces = heel > 0 ? 9 : 5;
        EXPECT_EQ(g.SurfaceCounts[2], surfaces);
        EXPECT_EQ(n.iAtticFloorSurface, surfaces);
        // Vertex 2 is the far end of the span, so its x shows that 80 / 10 was used.
        expect_point(g, 3, 2, 8, 0, 2.4f);
        EXPECT_FLOAT_EQ(g.fHRoof, 2);
        const auto r = espr::CheckZone(g, 3);
        EXPECT_TRUE(r.ok()) << heel << ": " << problems_of(r);
    }
}

}  // namespace

namespace {

// Takes a zone through its file: build, write, read back, then compare the record that Read filled
// in. Type 5 gives a closed box of six faces without an attic, so normals and centres can be
// worked out by hand.
TEST_F(ZoneTest, BuiltZoneReadsBackWithNormals) {
    build(rectangle(3, 5), geo, con, cnn);
    geo.Write(con.SurfaceNames, cnn, 1);
    // Read finds its file through the zone record, so the stem has to be set before the call.
    espr::EspZoneArray()[0].sZoneFileStem = zone_file("main");
    ASSERT_TRUE(geo.Read(1));
    const espr::EspZoneRecord& r = espr::EspZoneArray()[0];
    // Fatal on purpose: the table below reads up to surface 6.
    ASSERT_EQ(r.iSurfaceCount, 6);
    const struct {
        int s;
        float nx, ny, nz;
        const char* name;
    } cases[] = {{1, -1, 0, 0, "wall1"}, {2, 0, 1, 0, "main_north"}, {5, 0, 0, -1, "to_bsm"}, {6, 0, 0, 1, "FlatRoof"}};
    for (const auto& k : cases) {
        const auto& n = r.SurfaceNormals[static_cast<std::size_t>(k.s - 1)];
        EXPECT_NEAR(n[0], k.nx, 1e-5) << k.s;
        EXPECT_NEAR(n[1], k.ny, 1e-5) << k.s;
        EXPECT_NEAR(n[2], k.nz, 1e-5) << k.s;
        EXPECT_EQ(r.SurfaceAttributes[static_cast<std::size_t>(k.s - 1)][0], k.name);
    }
    // Index 4 is surface 5, the floor of 10 x 8, whose middle is (5, 4). The zone's own centre is
    // at half the wall height, 2.4 / 2 = 1.2.
    EXPECT_NEAR(r.SurfaceCentres[4][0], 5, 1e-5);  // the floor's box centre
    EXPECT_NEAR(r.SurfaceCentres[4][1], 4, 1e-5);
    EXPECT_NEAR(r.fCentre[2], 1.2f, 1e-5);
    EXPECT_EQ(r.SurfaceAttributes[5][1], "OPAQ");
    EXPECT_EQ(r.SurfaceAttributes[5][2], "FLAT");
    EXPECT_FLOAT_EQ(geo.fBaseArea[0], 80);
}

}  // namespace

namespace {

// A crawl space under a T or an L gets its walls as a basement does, each
// to the outside air: without them its zone would be open.
TEST_F(ZoneTest, CrawlSpacesUnderTAndLPlansAreClosed) {
    // Codes 1 to 4 are the T layouts and 5 to 8 the L layouts, so one loop covers both plan
    // shapes.
    for (int code = 1; code <= 8; ++code) {
        SCOPED_TRACE("layout " + std::to_string(code));
        espr::EspMessageLog::Clear();
        auto g = std::make_unique<espr::EspGeometry>();
        auto c = std::make_unique<espr::EspConstructionFile>();
        auto n = std::make_unique<espr::EspConnections>();
        TestHouseShape h;
        h.planShape = code <= 4 ? 2 : 3;
        h.foundationKind = 2;
        h.ceilingType = 5;
        h.openings = false;
        h.ring = code <= 4 ? t_ring(code) : l_ring(code);
        build(h, *g, *c, *n);
        EXPECT_EQ(c->iWallLayoutCode, code);
        const auto r = espr::CheckZone(*g, 2);
        EXPECT_TRUE(r.ok()) << "crawl space: " << problems_of(r);
        // At least one face for each wall plus floor and ceiling: 8 + 2 for a T, 6 + 2 for an L.
        // Without the walls only two faces would be left.
        EXPECT_GE(g->SurfaceCounts[1], code <= 4 ? 10 : 8);
    }
}

}  // namespace
