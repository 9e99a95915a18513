// The main zone's wall rings by plan shape, their measurement, and the wall
// surfaces with their doors and windows.
#include "test_common.h"

#include <algorithm>
#include <set>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "espr/esp_house_translator.h"
#include "zone_fixture.h"

namespace {

using espr::EspSurfaceNode;
using espr_test::ZoneTest;

struct RingWall {
    const char* name;
    int side;
    float length;
};

std::vector<EspSurfaceNode*> walls_of(EspSurfaceNode* first) {
    std::vector<EspSurfaceNode*> out;
    for (; first; first = first->next) out.push_back(first);
    return out;
}

EspSurfaceNode* named(EspSurfaceNode* first, const std::string& name) {
    for (; first; first = first->next)
        if (first->name == name) return first;
    return nullptr;
}

TEST_F(ZoneTest, LShapedRingFromOneWall) {
    // One 40 m record, S = 10: west P/4, north S, then P/8 steps; the first
    // wall's id rises by 2.  A 5.0 m record gives 2.5 m walls while the
    // zone keeps its 5.0 m height; 2.6 m is halved (inclusive limit).
    const struct {
        float height, wallHeight, zoneHeight;
    } cases[] = {{2.4f, 2.4f, 2.4f}, {5.0f, 2.5f, 5.0f}, {2.6f, 1.3f, 2.6f}};
    for (const auto& k : cases) {
        espr::EspGeometry g;
        espr::EspConstructionFile c;
        c.PlanShape = g.iMainFloorShape = 3;
        g.fPlanLongSide = 10;
        g.fPlanShortSide = 10;
        add_wall(c, 1, 7, 40, k.height);
        g.fTotalWallLength = 40;
        g.BuildMainZoneWalls(c, c.Walls);
        EXPECT_EQ(g.MeasureWalls(c, c.Walls), 0);
        const RingWall ring[] = {{"main_west1", 7, 10}, {"main_north", 5, 10}, {"main_east1", 3, 5},
                                 {"main_south1", 1, 5}, {"main_east2", 3, 5},  {"main_south2", 1, 5}};
        const auto w = walls_of(c.Walls);
        ASSERT_EQ(w.size(), 6u) << k.height;
        for (std::size_t i = 0; i < 6; ++i) {
            EXPECT_EQ(w[i]->name, ring[i].name);
            EXPECT_EQ(w[i]->side, ring[i].side);
            EXPECT_FLOAT_EQ(w[i]->length, ring[i].length) << ring[i].name;
            EXPECT_FLOAT_EQ(w[i]->height, k.wallHeight);
            EXPECT_EQ(w[i]->id, static_cast<int>(i) + 3);
        }
        EXPECT_EQ(c.iWallLayoutCode, 5);
        EXPECT_FLOAT_EQ(g.fMainZoneHeight, k.zoneHeight);
        EXPECT_FLOAT_EQ(w[0]->sourcePerimeter, 40);
        EXPECT_FLOAT_EQ(g.fMainFloorArea, 75);  // 10 x 10 less the 5 x 5 cut corner
    }
}

TEST_F(ZoneTest, LShapedRingClosesForAnyShortSide) {
    // The Part's ring closes only when S = P/4; the south walls take S/2.
    espr::EspConstructionFile c;
    espr::EspGeometry g;
    c.PlanShape = 3;
    g.fPlanLongSide = 12;
    g.fPlanShortSide = 12;
    add_wall(c, 1, 7, 40, 2.4f);
    g.BuildMainZoneWalls(c, c.Walls);
    g.MeasureWalls(c, c.Walls);
    EXPECT_FLOAT_EQ(g.fNorthWallLength, g.fSouthWallLength);
    EXPECT_FLOAT_EQ(g.fWestWallLength, g.fEastWallLength);
}

// A rectangular plan of the storey code, fPlanLongSide L by fPlanShortSide S.
void rectangle_plan(espr::EspGeometry& g, espr::EspConstructionFile& c, int storeyCode, float L, float S) {
    c.PlanShape = 1;
    c.iStoreyCode = storeyCode;
    g.fPlanLongSide = L;
    g.fPlanShortSide = S;
}

// What the wall records expose, and the partition the ring's rest is.  A
// one-storey house of two records exposes both: 20 m + 10 m of a 40 m ring
// (L 12, S 8) leave a 10 m partition (the first record alone would leave
// 20 m); 20 m + 20 m leave none.
TEST_F(ZoneTest, PartyLengthOfTheWallRecords) {
    for (const auto& k : {std::array<float, 3>{20, 10, 10}, std::array<float, 3>{20, 20, 0}}) {
        SCOPED_TRACE(k[1]);
        espr::EspGeometry g;
        espr::EspConstructionFile c;
        rectangle_plan(g, c, 1, 12, 8);
        add_wall(c, 1, 0, k[0], 2.4f);
        add_wall(c, 2, 0, k[1], 2.4f);
        c.ExteriorWallCount = 2;
        g.BuildMainZoneWalls(c, c.Walls);
        EXPECT_NEAR(g.fPartyLength[0], k[2], 1e-4);
    }
    // A partition counts only above 1 % of the ring, and above 0.1 m: on
    // the 28 m ring 0.30 m is one (0.28 m the limit), 0.25 m is not; on an
    // 8 m ring 0.12 m is one (0.1 m the limit), 0.08 m is not.
    struct Case {
        float side, exposed, party;
    };
    for (const Case& k : {Case{0, 27.7f, 0.3f}, Case{0, 27.75f, 0}, Case{2, 7.88f, 0.12f}, Case{2, 7.92f, 0}}) {
        SCOPED_TRACE(k.exposed);
        espr::EspGeometry g;
        espr::EspConstructionFile c;
        const float ring[4] = {k.side > 0 ? k.side : 4, k.side > 0 ? k.side : 10, k.side > 0 ? k.side : 4,
                               k.side > 0 ? k.side : 10};
        for (int i = 0; i < 4; ++i) add_wall(c, i + 1, 7 - 2 * i, ring[i], 2.5f);
        espr::WallRecords r;
        r.exposed[0] = k.exposed;
        g.SetPartyLengths(c, r);
        EXPECT_NEAR(g.fPartyLength[0], k.party, 1e-4);
    }
}

// Three storeys of one record each: three rings on the rectangle (L 12 west
// and east, S 8 north and south), levels 1 to 3, the zone 7.5 m high.
TEST_F(ZoneTest, ThreeStoreysOfOneRecordEach) {
    espr::EspGeometry g;
    espr::EspConstructionFile c;
    rectangle_plan(g, c, 5, 12, 8);
    for (int k = 1; k <= 3; ++k) add_wall(c, k, 0, 40, 2.5f);
    c.ExteriorWallCount = 3;
    g.BuildMainZoneWalls(c, c.Walls);
    const auto w = walls_of(c.Walls);
    ASSERT_EQ(w.size(), 12u);
    const int sides[4] = {7, 5, 3, 1};
    const float lengths[4] = {12, 8, 12, 8};
    std::set<int> ids;
    for (std::size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(w[i]->level, static_cast<int>(i / 4) + 1) << i;
        EXPECT_EQ(w[i]->side, sides[i % 4]) << i;
        EXPECT_FLOAT_EQ(w[i]->length, lengths[i % 4]) << i;
        ids.insert(w[i]->id);
    }
    EXPECT_EQ(ids.size(), 12u);
    EXPECT_FLOAT_EQ(g.fMainZoneHeight, 7.5f);
}

// A plan of shape 2 to 7 of one all-around record is the rectangle of its
// perimeter and floor (fPlanLongSide by fPlanShortSide), with a note; a
// record of its own facing keeps the plan's own layout (the T ring).
TEST_F(ZoneTest, AllAroundRecordsOfOtherPlansAreARectangle) {
    for (int shape : {2, 3, 4, 7}) {
        SCOPED_TRACE(shape);
        espr::EspMessageLog::Clear();
        espr::EspGeometry g;
        espr::EspConstructionFile c;
        c.PlanShape = g.iMainFloorShape = shape;
        c.iStoreyCode = 1;
        g.fPlanLongSide = 14;
        g.fPlanShortSide = 10;
        add_wall(c, 1, 7, 48, 2.4f)->allAround = true;
        g.fTotalWallLength = 48;
        g.BuildMainZoneWalls(c, c.Walls);
        EXPECT_EQ(c.PlanShape, 1);
        const auto w = walls_of(c.Walls);
        ASSERT_EQ(w.size(), 4u);
        const float lengths[4] = {10, 14, 10, 14};
        for (std::size_t i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(w[i]->length, lengths[i]) << i;
        bool note = false;
        for (const std::string& m : espr::EspMessageLog::Instance().messages)
            if (m.find("is the rectangle of its walls' perimeter") != std::string::npos) note = true;
        EXPECT_TRUE(note);
    }
    espr::EspGeometry g;
    espr::EspConstructionFile c;
    c.PlanShape = g.iMainFloorShape = 2;
    add_wall(c, 1, 7, 48, 2.4f);
    g.BuildMainZoneWalls(c, c.Walls);
    EXPECT_EQ(walls_of(c.Walls).size(), 8u);
}

TEST_F(ZoneTest, TShapedRingFromOneWall) {
    espr::EspGeometry g;
    espr::EspConstructionFile c;
    c.PlanShape = g.iMainFloorShape = 2;
    add_wall(c, 1, 7, 48, 2.4f);
    g.BuildMainZoneWalls(c, c.Walls);
    EXPECT_EQ(g.MeasureWalls(c, c.Walls), 0);
    const float lengths[] = {6, 12, 6, 4, 6, 4, 6, 4};
    const auto w = walls_of(c.Walls);
    ASSERT_EQ(w.size(), 8u);
    for (std::size_t i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(w[i]->length, lengths[i]) << i;
    EXPECT_EQ(c.iWallLayoutCode, 1);
    for (float side : {g.fWestWallLength, g.fNorthWallLength, g.fEastWallLength, g.fSouthWallLength})
        EXPECT_FLOAT_EQ(side, 12);
    EXPECT_FLOAT_EQ(g.fPlanLongSide, 12);
    EXPECT_FLOAT_EQ(g.fPlanShortSide, 12);
    EXPECT_FLOAT_EQ(g.fMainFloorArea, 96);  // 6 x 12 bar + 6 x 4 stem
    EXPECT_FLOAT_EQ(w[0]->sourcePerimeter, 48);
}

TEST_F(ZoneTest, RectangularRings) {
    // One 2.4 m wall with L = 12, S = 8: the ring 8, 12, 8, 12, ids 1-4.
    {
        espr::EspGeometry g;
        espr::EspConstructionFile c;
        c.PlanShape = 8;
        g.fPlanLongSide = 12;
        g.fPlanShortSide = 8;
        add_wall(c, 1, 0, 40, 2.4f);
        g.BuildMainZoneWalls(c, c.Walls);
        EXPECT_EQ(c.PlanShape, 1);
        EXPECT_EQ(g.iMainFloorShape, 1);
        const RingWall ring[] = {{"wall1", 7, 8}, {"main_north", 5, 12}, {"main_east", 3, 8}, {"main_south", 1, 12}};
        const auto w = walls_of(c.Walls);
        ASSERT_EQ(w.size(), 4u);
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(w[i]->name, ring[i].name);
            EXPECT_EQ(w[i]->side, ring[i].side);
            EXPECT_FLOAT_EQ(w[i]->length, ring[i].length);
            EXPECT_EQ(w[i]->id, static_cast<int>(i) + 1);
        }
        EXPECT_FLOAT_EQ(g.fMainZoneHeight, 2.4f);
    }
    // One 5.2 m wall: eight 2.6 m walls on two storeys of one footprint.
    {
        espr::EspGeometry g;
        espr::EspConstructionFile c;
        c.PlanShape = 1;
        g.fPlanLongSide = 12;
        g.fPlanShortSide = 8;
        add_wall(c, 1, 0, 40, 5.2f);
        g.BuildMainZoneWalls(c, c.Walls);
        const auto w = walls_of(c.Walls);
        ASSERT_EQ(w.size(), 8u);
        const float lengths[] = {8, 12, 8, 12, 8, 12, 8, 12};
        for (std::size_t i = 0; i < 8; ++i) {
            EXPECT_FLOAT_EQ(w[i]->height, 2.6f);
            EXPECT_EQ(w[i]->level, i < 4 ? 1 : 2);
            EXPECT_EQ(w[i]->id, static_cast<int>(i) + 1);
            EXPECT_FLOAT_EQ(w[i]->length, lengths[i]) << i;
        }
        EXPECT_EQ(w[0]->name, "main_west1");
        EXPECT_FLOAT_EQ(w[0]->sourcePerimeter, 0);
        EXPECT_FLOAT_EQ(g.fMainZoneHeight, 5.2f);
    }
}

TEST_F(ZoneTest, TwoWallsTwoStoreysKeepIdsUnique) {
    espr::EspGeometry g;
    espr::EspConstructionFile c;
    rectangle_plan(g, c, 3, 10, 6);
    add_wall(c, 1, 7, 10, 2.5f);
    add_wall(c, 2, 5, 10, 2.4f);
    g.BuildMainZoneWalls(c, c.Walls);
    const auto w = walls_of(c.Walls);
    ASSERT_EQ(w.size(), 8u);
    std::vector<int> ids;
    for (auto* x : w) {
        for (int id : ids) EXPECT_NE(id, x->id) << x->name;
        ids.push_back(x->id);
    }
    EXPECT_EQ(w[4]->name, "wall2");
    EXPECT_EQ(w[4]->level, 2);
    EXPECT_EQ(w[3]->name, "main_1South");
    EXPECT_FLOAT_EQ(g.fMainZoneHeight, 4.9f);  // one wall height per storey
}

TEST_F(ZoneTest, FourWallsCaseBTwinsFollowTheirWalls) {
    espr::EspGeometry g;
    espr::EspConstructionFile c;
    c.PlanShape = 1;
    c.iStoreyCode = 3;
    g.fPlanLongSide = 10;
    g.fPlanShortSide = 7;
    EspSurfaceNode* W[4] = {add_wall(c, 1, 0, 10, 5.0f), add_wall(c, 2, 0, 10, 5.0f), add_wall(c, 3, 0, 7, 5.0f),
                            add_wall(c, 4, 0, 7, 5.0f)};
    g.BuildMainZoneWalls(c, c.Walls);
    EspSurfaceNode* east1 = named(c.Walls, "main_east1");
    EspSurfaceNode* south1 = named(c.Walls, "main_south1");
    ASSERT_TRUE(east1 && south1);
    // W1 (10 m, side 7) is handled first, then W3 (7 m): each twin stands
    // opposite its wall with the wall's length.
    EXPECT_FLOAT_EQ(east1->length, W[0]->length);
    EXPECT_EQ(east1->side, espr::EspConstructionFile::OppositeSide(W[0]->side));
    EXPECT_FLOAT_EQ(south1->length, W[2]->length);
    EXPECT_EQ(south1->side, espr::EspConstructionFile::OppositeSide(W[2]->side));
    EXPECT_EQ(W[0]->level, 1);
    EXPECT_EQ(W[2]->level, 1);
    EXPECT_EQ(W[1]->level, 2);
    EXPECT_FLOAT_EQ(W[0]->height, 2.5f);
    EXPECT_EQ(c.ExteriorWallCount, 4 + 4 + 1);
    // Each storey is one closed ring.
    espr::EspConnections n;
    espr::EspTmc tmc;
    add_ceiling(c, 5, 0, 70, 10);
    c.AppendFloor(c.NewFloor("floor", "1", 10, 70, 1));
    g.MeasureWalls(c, c.Walls);
    g.fMainWallHeight = 2.5f;
    g.CeilingType = 5;
    g.FoundationKind = 0;
    g.BuildMainElevation(c, n, tmc, 1, 0, c.Walls);
    const auto r = espr::CheckZone(g, 1, 10 * 7 * 5.0);
    EXPECT_TRUE(r.ok()) << espr_test::problems_of(r);
}

TEST_F(ZoneTest, LHouseWithSeveralRecordsKeepsWallsAndOpenings) {
    espr::EspGeometry g;
    espr::EspConstructionFile c;
    c.PlanShape = 3;
    const int sides[5] = {7, 5, 3, 1, 3};
    for (int k = 0; k < 5; ++k) add_wall(c, k + 1, sides[k], 5, 2.4f);
    c.AddDoor("door", 4, 50, 1, 1, 2.0f, 0.9f, 1.8f, 0.8f);
    c.AttachDoorsToWalls(c.Walls, false);
    for (int k = 0; k < 5; ++k) add_window(c, 60 + k, k + 1, sides[k], 1, 1);
    g.BuildMainZoneWalls(c, c.Walls);
    const auto w = walls_of(c.Walls);
    ASSERT_EQ(w.size(), 5u);
    int windows = 0, doors = 0;
    for (auto* x : w) {
        for (auto* o = x->windows; o; o = o->next) ++windows;
        for (auto* d = x->doors; d; d = d->next) ++doors;
    }
    EXPECT_EQ(windows, 5);
    EXPECT_EQ(doors, 1);
    EXPECT_FALSE(messages().empty());
}

TEST_F(ZoneTest, MeasureWallsByPlanShape) {
    // Shape 1: the last wall on a side wins; shape 3 skips a wall without a
    // side but counts its length; shape 1 refuses it.
    espr::EspGeometry g;
    espr::EspConstructionFile c;
    c.PlanShape = 1;
    add_wall(c, 1, 5, 4, 2.4f);
    add_wall(c, 2, 5, 6, 2.4f);
    EXPECT_EQ(g.MeasureWalls(c, c.Walls), 0);
    EXPECT_FLOAT_EQ(g.fNorthWallLength, 6);
    EXPECT_FLOAT_EQ(g.fMainNorthSegment1, 6);
    EXPECT_FLOAT_EQ(g.fMainNorthSegment2, 0);
    add_wall(c, 3, 0, 2, 2.4f);
    const float before = g.fBsmtFloorLength;
    EXPECT_EQ(g.MeasureWalls(c, c.Walls), 1);
    EXPECT_FLOAT_EQ(g.fBsmtFloorLength, before);
    c.PlanShape = 3;
    EXPECT_EQ(g.MeasureWalls(c, c.Walls), 0);
    EXPECT_FLOAT_EQ(g.fTotalWallLength, 12);
}

TEST_F(ZoneTest, RotationTurnsEveryZone) {
    espr::EspGeometry g;
    g.fRotation[4] = 7;
    for (int code : {0, 9}) {
        g.iHouseOrientation = code;
        g.SetRotation();
        EXPECT_EQ(g.fRotation[0], 0);
        EXPECT_EQ(g.fRotation[4], 0);
    }
    g.iHouseOrientation = 4;
    g.SetRotation();
    EXPECT_EQ(g.fRotation[3], 45);
    EXPECT_EQ(g.fRotation[5], 45);
}

// ---- wall surfaces -----------------------------------------------------------

TEST_F(ZoneTest, RectangleRingSharesCorners) {
    espr::EspTmc tmc;
    const float lengths[4] = {8, 10, 8, 10};
    const int sides[4] = {7, 5, 3, 1};
    for (int k = 0; k < 4; ++k) add_wall(con, k + 1, sides[k], lengths[k], 2.4f);
    geo.fWallBaseZ = 0;
    EXPECT_EQ(geo.BuildWallSurfaces(con, cnn, 1, con.Walls, nullptr, 0, 0, 0), 4);
    EXPECT_EQ(geo.iVertexCount[0], 8);
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(geo.SurfaceVertexCount(1, s), 4);
    EXPECT_FLOAT_EQ(geo.fLevelZ, 2.4f);
    EXPECT_EQ(geo.iRingVertexCount, 8);
}

TEST_F(ZoneTest, DoorAndWindowOnAWall) {
    espr::EspTmc tmc;
    int optics = 0;
    espr::EspZoneSteps steps;
    steps.windowOptics = [&optics](espr::EspTmc&, int, int, EspSurfaceNode*) { ++optics; };
    espr::set_zone_steps(steps);
    EspSurfaceNode* w = add_wall(con, 1, 5, 6, 2.4f);
    con.AddDoor("door", 1, 50, 5, 1, 2.0f, 0.8f, 1.6f, 0.8f);
    con.AttachDoorsToWalls(con.Walls, false);
    add_window(con, 60, 1, 5, 1.0f, 1.0f);
    con.PlaceWindows(999, con.Walls);
    geo.fWallBaseZ = 0;
    geo.BuildWallSurfaces(con, cnn, 1, con.Walls, nullptr, 0, 0, 0);
    geo.CutWallOpenings(con, cnn, tmc, con.Walls, 1);
    ASSERT_TRUE(w->doors && w->windows);
    EXPECT_EQ(geo.SurfaceVertexCount(1, w->surface), 16);  // outline 5, two keyholes of 6, last S dropped
    EXPECT_EQ(geo.SurfaceVertexCount(1, w->doors->surface), 4);
    // The door starts 0.01 m along the wall, the window 0.82 m.
    EXPECT_NEAR(geo.GetVertex(1, geo.SurfaceVertex(1, w->doors->surface, 1)).x, 0.01f, 1e-5);
    EXPECT_NEAR(geo.GetVertex(1, geo.SurfaceVertex(1, w->windows->surface, 1)).x, 0.82f, 1e-5);
    EXPECT_NEAR(geo.GetVertex(1, geo.SurfaceVertex(1, w->doors->surface, 1)).z, 0.01f, 1e-5);
    EXPECT_EQ(optics, 1);
    EXPECT_EQ(cnn.Optics[0][static_cast<std::size_t>(w->windows->surface - 1)], "TRAN");
}

TEST_F(ZoneTest, OneDoorMakesAKeyhole) {
    espr::EspTmc tmc;
    EspSurfaceNode* w = add_wall(con, 1, 7, 4, 2.4f);
    con.AddDoor("door", 1, 50, 7, 1, 2.0f, 0.9f, 1.8f, 0.8f);
    con.AttachDoorsToWalls(con.Walls, false);
    geo.BuildWallSurfaces(con, cnn, 1, con.Walls, nullptr, 0, 0, 0);
    geo.CutWallOpenings(con, cnn, tmc, con.Walls, 1);
    EXPECT_EQ(geo.SurfaceVertexCount(1, w->surface), 10);
    const int d = w->doors->surface;
    const std::vector<int> expected = {1, 4, 3, 2, 1, geo.SurfaceVertex(1, d, 4), geo.SurfaceVertex(1, d, 3),
                                       geo.SurfaceVertex(1, d, 2), geo.SurfaceVertex(1, d, 1),
                                       geo.SurfaceVertex(1, d, 4)};
    for (int k = 0; k < 10; ++k) EXPECT_EQ(geo.SurfaceVertex(1, w->surface, k + 1), expected[static_cast<std::size_t>(k)]);
}

TEST_F(ZoneTest, WindowHeightByZone) {
    // Zone field 2 (basement): top 0.01 m below the wall's top; elsewhere
    // centred.
    const struct {
        int zoneField;
        float bottom;
    } cases[] = {{2, 1.49f}, {1, 0.75f}};
    for (const auto& k : cases) {
        espr::EspGeometry g;
        espr::EspConstructionFile c;
        espr::EspConnections n;
        espr::EspTmc tmc;
        espr::EspComponent::ResetZoneIndices();
        espr::iBsmtZone() = 2;
        EspSurfaceNode* w = add_wall(c, 1, 7, 4, 2.0f);
        w->zone = k.zoneField;
        auto* o = new EspSurfaceNode;
        o->kind = 3;
        o->zone = k.zoneField;
        o->side = 7;
        o->width = 1;
        o->height = 0.5f;
        o->code = "200012";
        c.AttachOpeningToWall(w, o);
        g.BuildWallSurfaces(c, n, k.zoneField, c.Walls, nullptr, 0, 0, 0);
        g.CutWallOpenings(c, n, tmc, c.Walls, k.zoneField);
        ASSERT_GT(w->windows->surface, 0);
        EXPECT_NEAR(g.GetVertex(k.zoneField, g.SurfaceVertex(k.zoneField, w->windows->surface, 1)).z, k.bottom, 1e-5);
    }
}

TEST_F(ZoneTest, OpeningsThatDoNotFitAreCutOrLeftOut) {
    // A window taller than its wall keeps its area, lower and wider (it
    // may stand for several windows); a door larger than what remains is
    // cut to size with a message; a window with no room left is left out;
    // the zone still checks.
    espr::EspTmc tmc;
    add_ceiling(con, 5, 0, 16, 4);
    con.AppendFloor(con.NewFloor("floor", "1", 4, 16, 1));
    const int sides[4] = {7, 5, 3, 1};
    for (int k = 0; k < 4; ++k) add_wall(con, k + 1, sides[k], 4, 2.4f);
    con.AddDoor("door", 2, 50, 5, 1, 3.0f, 3.9f, 11.7f, 0.8f);
    con.AttachDoorsToWalls(con.Walls, false);
    add_window(con, 60, 1, 7, 1.0f, 3.0f);
    add_window(con, 61, 2, 5, 1.0f, 1.0f);
    con.PlaceWindows(999, con.Walls);
    geo.CeilingType = 5;
    geo.FoundationKind = 0;
    geo.fMainFloorArea = 16;
    geo.BuildMainElevation(con, cnn, tmc, 1, 0, con.Walls);
    const auto r = espr::CheckZone(geo, 1, 16 * 2.4);
    EXPECT_TRUE(r.ok()) << espr_test::problems_of(r);
    EXPECT_GE(messages().size(), 2u);
    std::string all;
    for (const std::string& m : messages()) all += m + "\n";
    EXPECT_EQ(all.find("Opening \"win60\" is larger"), std::string::npos) << all;
    EXPECT_NE(all.find("is larger than what remains"), std::string::npos) << all;  // the door
    EXPECT_EQ(con.Walls->next->windows->surface, 0);  // no room left beside the door
}

TEST_F(ZoneTest, MoreThanFifteenOpeningsAreRefused) {
    espr::EspTmc tmc;
    EspSurfaceNode* w = add_wall(con, 1, 5, 40, 2.4f);
    for (int k = 0; k < 17; ++k) add_window(con, 60 + k, 1, 5, 0.5f, 0.5f);
    con.PlaceWindows(999, con.Walls);
    geo.BuildWallSurfaces(con, cnn, 1, con.Walls, nullptr, 0, 0, 0);
    geo.CutWallOpenings(con, cnn, tmc, con.Walls, 1);
    EXPECT_EQ(geo.SurfaceCounts[0], 16);
    EXPECT_EQ(geo.SurfaceVertexCount(1, w->surface), 5 + 6 * 15 - 1);
    EXPECT_EQ(messages().size(), 2u);
}

TEST_F(ZoneTest, InteriorWallsExteriorByStart) {
    const struct {
        int side;
        float x, y;
        const char* other;
    } cases[] = {{7, 3.0f, 0, "ADIABATIC"}, {7, 0, 0, "EXTERIOR"}, {5, 0, 8, "EXTERIOR"}, {5, 0, 2, "ADIABATIC"},
                 {1, 0, 0, "EXTERIOR"},     {1, 0, 1, "ADIABATIC"}, {3, 5, 5, "EXTERIOR"}};
    geo.fWestWallLength = 8;
    int s = 0;
    for (const auto& k : cases) {
        con.InteriorWalls = nullptr;
        EspSurfaceNode* w = con.NewWall(1, 1, "1", 1, 5, k.side, 1, 0, 0, 2.4f, 3, 7.2f, "inner", 1, 1, 0, 0, "",
                                        "SIMILIAR", "INTERIOR", 0, 0);
        con.AppendInteriorWall(w);
        geo.BuildInteriorWallSurfaces(con, cnn, 1, k.x, k.y);
        ++s;
        EXPECT_EQ(cnn.OtherSide[0][static_cast<std::size_t>(s - 1)], k.other) << k.side << " " << k.x << " " << k.y;
        EXPECT_EQ(geo.SurfaceVertexCount(1, s), 4);
    }
}

}  // namespace

namespace {

// ---- wall list operations ------------------------------------------------------

TEST_F(ZoneTest, ReferenceWallForShape8) {
    const struct {
        int shape, code, id;
    } cases[] = {{8, 5, 5}, {8, 6, 6}, {8, 7, 7}, {8, 8, 8}, {8, 0, 0}, {1, 5, 0}, {3, 6, 0}};
    for (const auto& k : cases) {
        espr::EspConstructionFile c;
        const int sides[8] = {3, 1, 5, 7, 3, 1, 5, 7};
        for (int i = 0; i < 8; ++i) add_wall(c, i + 1, sides[i], 4, 2.4f);
        c.PlanShape = k.shape;
        c.iWallLayoutCode = k.code;
        EspSurfaceNode* w = c.SelectReferenceWall();
        EXPECT_EQ(w ? w->id : 0, k.id) << k.shape << " " << k.code;
    }
    espr::EspConstructionFile c;  // only one wall faces side 3
    add_wall(c, 1, 3, 4, 2.4f);
    c.PlanShape = 8;
    c.iWallLayoutCode = 5;
    EXPECT_EQ(c.SelectReferenceWall(), nullptr);
}

TEST_F(ZoneTest, AdjustWallsForShape8) {
    // H = 2.5, L = 10; W2 area 10 gives b = 4; W3 area 7.5 gives 3; W8
    // area 14 over 10 - 3 gives h8 = 2; W7 area 6 gives 3.
    const struct {
        int ceilings;
        float w3Height;
        bool changes;
    } cases[] = {{3, 3.0f, true}, {2, 3.0f, false}, {3, 2.5f, false}};
    for (const auto& k : cases) {
        espr::EspConstructionFile c;
        c.PlanShape = 8;
        c.iWallLayoutCode = 7;
        for (int i = 0; i < k.ceilings; ++i) add_ceiling(c, 2, 0.5f, 10, 5);
        const float heights[9] = {2.5f, 2.0f, k.w3Height, 2.2f, 2.0f, 2.2f, 2.2f, 2.2f, 2.2f};
        const float lengths[9] = {10, 5, 5, 5, 5, 5, 5, 5, 5};
        const float areas[9] = {25, 10, 7.5f, 11, 10, 11, 6, 14, 11};
        std::vector<EspSurfaceNode*> W;
        for (int i = 0; i < 9; ++i) {
            W.push_back(add_wall(c, i + 1, 7, lengths[i], heights[i]));
            W.back()->area = areas[i];
        }
        c.AdjustWallsForShape8(c.Walls);
        if (!k.changes) {
            EXPECT_FLOAT_EQ(W[1]->length, 5) << k.ceilings << " " << k.w3Height;
            continue;
        }
        EXPECT_FLOAT_EQ(W[1]->length, 4);
        EXPECT_FLOAT_EQ(W[1]->height, 2.5f);
        EXPECT_FLOAT_EQ(W[4]->length, 4);
        EXPECT_FLOAT_EQ(W[2]->length, 3);
        EXPECT_FLOAT_EQ(W[2]->height, 2.5f);
        EXPECT_FLOAT_EQ(W[3]->length, 7);
        EXPECT_FLOAT_EQ(W[3]->height, 2.5f);
        EXPECT_FLOAT_EQ(W[5]->length, 7);
        EXPECT_FLOAT_EQ(W[5]->area, 17.5f);
        EXPECT_FLOAT_EQ(W[7]->length, 7);
        for (int i : {5, 6, 7, 8}) EXPECT_FLOAT_EQ(W[static_cast<std::size_t>(i)]->height, 2) << i;
        EXPECT_FLOAT_EQ(W[6]->length, 3);
    }
}

TEST_F(ZoneTest, LayoutWallTakenByLengths) {
    // Shape 3: a side-1 wall of length a and a side-7 wall of length b give
    // code 7 and the side-7 wall is taken out of the list.
    espr::EspConstructionFile c;
    c.PlanShape = 3;
    add_wall(c, 1, 7, 6, 2.4f);
    add_wall(c, 2, 5, 10, 2.4f);
    add_wall(c, 3, 1, 4, 2.4f);
    EspSurfaceNode* t = c.TakeLayoutWall(1, 4, 6, c.Walls);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(c.iWallLayoutCode, 7);
    EXPECT_EQ(t->id, 1);
    EXPECT_EQ(t->parentId, 0);
    EXPECT_EQ(c.Walls->id, 2);
    // Shape 2 without a match takes nothing; other shapes set code 0.
    espr::EspConstructionFile d;
    d.PlanShape = 2;
    add_wall(d, 1, 7, 6, 2.4f);
    EXPECT_EQ(d.TakeLayoutWall(1, 99, 99, d.Walls), nullptr);
    d.PlanShape = 1;
    d.iWallLayoutCode = 5;
    EXPECT_EQ(d.TakeLayoutWall(1, 6, 6, d.Walls), nullptr);
    EXPECT_EQ(d.iWallLayoutCode, 0);
}

TEST_F(ZoneTest, AdditionWallsFromAnInteriorWall) {
    espr::EspConstructionFile c;
    add_wall(c, 1, 7, 6, 2.4f);
    EspSurfaceNode* i = c.NewWall(1, 9, "1", 1, 5, 3, 1, 0, 0, 2.4f, 4, 9.6f, "inner", 1, 1, 0, 0, "", "SIMILIAR",
                                  "INTERIOR", 0, 0);
    i->sourcePerimeter = 12;
    c.AppendInteriorWall(i);
    c.AddAdditionWalls(3, 7);
    ASSERT_TRUE(c.Walls->next);
    EspSurfaceNode* a = c.Walls->next;
    EXPECT_EQ(a->name, "AdditionWall1");
    EXPECT_EQ(a->side, 7);
    EXPECT_FLOAT_EQ(a->length, 12);
    EXPECT_FLOAT_EQ(a->area, 1.2f);
    EXPECT_EQ(a->id, 2);
    ASSERT_TRUE(c.InteriorWalls->next);
    EXPECT_EQ(c.InteriorWalls->next->name, "NewWall");
    EXPECT_EQ(c.InteriorWalls->next->side, 3);
    c.AddAdditionWalls(5, 1);  // no interior wall faces side 5
    EXPECT_EQ(c.Walls->next->next, nullptr);
}

TEST_F(ZoneTest, WallsSplitByTheSidesOfTheirWindows) {
    espr::EspConstructionFile c;
    EspSurfaceNode* w = add_wall(c, 1, 0, 12, 2.5f);
    for (int side : {5, 3, 5, 1}) {
        auto* o = new EspSurfaceNode;
        o->kind = 3;
        o->side = side;
        c.Adopt(o);
        if (!w->windows) {
            w->windows = o;
        } else {
            EspSurfaceNode* last = espr::EspConstructionFile::LastNode(w->windows);
            last->next = o;
            o->prev = last;
        }
    }
    EXPECT_EQ(c.CountWindowsOnSide(w, 5), 2);
    EXPECT_EQ(c.CountWindowsOnSide(w, 7), 0);
    c.SplitWallsByWindowSides();
    EXPECT_EQ(w->side, 5);  // the side of its first window
    EXPECT_FLOAT_EQ(w->length, 4);
    EXPECT_EQ(c.CountWindowsOnSide(w, 5), 2);
    EXPECT_EQ(c.CountWindowsOnSide(w, 3), 0);
    const std::vector<EspSurfaceNode*> all = walls_of(c.Walls);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[1]->name, "wall1S");
    EXPECT_EQ(all[2]->name, "wall1E");
    EXPECT_EQ(c.CountWindowsOnSide(all[1], 1), 1);
    EXPECT_EQ(c.CountWindowsOnSide(all[2], 3), 1);
    EXPECT_FLOAT_EQ(all[2]->area, 10);
}

}  // namespace

// The rectangle of walls of the partition tests: west 4 m, north 10 m,
// east 4 m, south 10 m, 2.5 m high, ids 1 to 4.
std::vector<EspSurfaceNode*> party_test_rectangle(espr::EspConstructionFile& c) {
    const int sides[4] = {7, 5, 3, 1};
    const float lengths[4] = {4, 10, 4, 10};
    std::vector<EspSurfaceNode*> walls;
    for (int i = 0; i < 4; ++i) {
        walls.push_back(c.NewWall(1, i + 1, "1", 2, 2, sides[i], 1, 0, 0, 2.5f, lengths[i], lengths[i] * 2.5f,
                                  "wall" + std::to_string(i + 1), 2.0f, 1, 0, 0, "wall", "ext_wall", "EXTERIOR", 0,
                                  0));
        c.AppendNode(c.Walls, walls.back());
    }
    return walls;
}

// That rectangle in a model of its own, the message log cleared.
// A window of `width` x 1.2 m facing `side` on `wall`.
EspSurfaceNode* window_on(espr::EspConstructionFile& c, EspSurfaceNode* wall, int side, const char* name, float width) {
    auto* o = new EspSurfaceNode;
    o->kind = 3;
    o->side = side;
    o->zone = 1;
    o->name = name;
    o->width = width;
    o->height = 1.2f;
    c.Adopt(o);
    wall->windows = o;
    return o;
}

struct PartyRectangle {
    espr::EspConstructionFile c;
    espr::EspGeometry g;
    espr::EspConnections n;
    espr::EspTmc tmc;
    std::vector<EspSurfaceNode*> walls;
    PartyRectangle() {
        espr::EspMessageLog::Clear();
        g.Reset();
        c.PlanShape = 1;
        walls = party_test_rectangle(c);
    }
};

// Where the partition to the adjoining dwelling stands on a rectangle of
// walls west 4 m, north 10 m, east 4 m, south 10 m (ring 28 m), 2.5 m
// high.  A 1.0 m window needs 1.02 m of its wall (a 0.01 m gap either
// side); a 0.9 m door of no side of its own starts on the west wall.
TEST_F(ZoneTest, PartyWallOnTheSidesWithoutOpenings) {
    struct Case {
        const char* what;
        float party;
        float windows[4];  // width on west, north, east, south (0: none)
        bool door;
        float before[4], after[4];
        int doorWall;  // index of the wall the door ends on
        bool noteNoPlace;
    } cases[] = {
        {"one partition shorter than its wall: from its start", 3, {1, 1, 0, 1}, true,
         {0, 0, 3, 0}, {0, 0, 0, 0}, 0, false},
        {"longer: the ends either side, half each", 8, {1, 1, 0, 1}, true,
         {0, 0, 4, 2}, {0, 2, 0, 0}, 0, false},
        // north needs 8.52 m of its 10 m: it gives 1.48 m, south the rest
        {"an end whose openings leave less", 8, {1, 8.5f, 0, 1}, true,
         {0, 0, 4, 2.52f}, {0, 1.48f, 0, 0}, 0, false},
        {"and one whose openings leave less on the other side", 8, {1, 1, 0, 8.5f}, true,
         {0, 0, 4, 1.48f}, {0, 2.52f, 0, 0}, 0, false},
        // 28 - 20 = 8 m exposed: 4 m in the middle of north and of south
        {"between two dwellings", 20, {0, 1, 0, 1}, true,
         {4, 3, 4, 3}, {0, 3, 0, 3}, 3, false},
        // south needs 5.50 m: it keeps that, north 8 - 5.5 = 2.5 m; the
        // door fits on north only (2.5 - 1.02 - 0.91 >= 0)
        {"the exposed share follows the openings", 20, {0, 1, 0, 5.48f}, true,
         {4, 3.75f, 4, 2.25f}, {0, 3.75f, 0, 2.25f}, 1, false},
        // 24 m exposed: both long walls and 2 m of west and of east
        {"exposed longer than the two walls", 4, {0, 1, 0, 1}, true,
         {2, 0, 2, 0}, {0, 0, 0, 0}, 0, false},
        // free walls west, north, east: north (10 m) is closest to 9 m
        {"openings on one side: the free wall closest in length", 9, {0, 0, 0, 1}, false,
         {0, 9, 0, 0}, {0, 0, 0, 0}, -1, false},
        // no wall is free: the partition stays at the end of the ring, 6 m
        // of south, which leaves south's window 4 m
        {"no free wall: the end of the ring", 6, {1, 1, 1, 1}, true,
         {0, 0, 0, 0}, {0, 0, 0, 6}, 0, false},
        // 12 m: all of south and 2 m of east, with south's window
        {"no placement: the end of the ring, with a note", 12, {1, 1, 1, 1}, true,
         {0, 0, 0, 0}, {0, 0, 2, 10}, 0, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        PartyRectangle r;
        auto& [c, g, n, tmc, walls] = r;
        const int sides[4] = {7, 5, 3, 1};
        EspSurfaceNode* door = nullptr;
        if (k.door) {
            c.AddDoor("door", 1, 50, 7, 1, 2.0f, 0.9f, 1.8f, 0.8f);
            c.AttachDoorsToWalls(c.Walls, false);
            door = walls[0]->doors;
            ASSERT_TRUE(door);
            door->side = 0;  // from a wall all around the house
        }
        std::vector<EspSurfaceNode*> windows;
        for (int i = 0; i < 4; ++i) {
            if (!(k.windows[i] > 0)) continue;
            auto* o = new EspSurfaceNode;
            o->kind = 3;
            o->id = 60 + i;
            o->parentId = i + 1;
            o->side = sides[i];
            o->windowLevel = 1;
            o->zone = 1;
            o->name = "win" + std::to_string(i);
            o->width = k.windows[i];
            o->height = 1.2f;
            c.AttachWindow(o, 999);
        }
        c.PlaceWindows(999, c.Walls);
        g.fPartyLength[0] = k.party;
        g.PlacePartyWalls(c, 1, c.Walls, nullptr);
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(walls[static_cast<std::size_t>(i)]->partyBefore, k.before[i], 1e-3) << i;
            EXPECT_NEAR(walls[static_cast<std::size_t>(i)]->partyAfter, k.after[i], 1e-3) << i;
        }
        if (door) {
            int on = -1;
            for (int i = 0; i < 4; ++i)
                for (EspSurfaceNode* d = walls[static_cast<std::size_t>(i)]->doors; d; d = d->next)
                    if (d == door) on = i;
            EXPECT_EQ(on, k.doorWall);
        }
        bool noPlace = false;
        for (const std::string& m : espr::EspMessageLog::Instance().messages)
            if (m.find("No place for the") != std::string::npos) noPlace = true;
        EXPECT_EQ(noPlace, k.noteNoPlace);
        // The walls built: the partition pieces are as long as the
        // partition, and every opening is cut into an outside piece (at the
        // end of the ring the south window stands in the partition).
        g.fWallBaseZ = 0;
        g.BuildWallSurfaces(c, n, 1, c.Walls, nullptr, 0, 0, 0);
        g.CutWallOpenings(c, n, tmc, c.Walls, 1);
        auto is_party = [&r](int s) {
            return std::find(r.g.PartySurfaces.begin(), r.g.PartySurfaces.end(), s) != r.g.PartySurfaces.end();
        };
        double partyLength = 0;
        for (int s : g.PartySurfaces) {
            double lo[2] = {1e9, 1e9}, hi[2] = {-1e9, -1e9};
            for (int v = 1; v <= g.SurfaceVertexCount(1, s); ++v) {
                const espr::EspPoint p = g.GetVertex(1, g.SurfaceVertex(1, s, v));
                lo[0] = std::min(lo[0], double(p.x)), hi[0] = std::max(hi[0], double(p.x));
                lo[1] = std::min(lo[1], double(p.y)), hi[1] = std::max(hi[1], double(p.y));
            }
            partyLength += std::hypot(hi[0] - lo[0], hi[1] - lo[1]);
        }
        EXPECT_NEAR(partyLength, k.party, 1e-3);
        for (int i = 0; i < 4; ++i) {
            EspSurfaceNode* w = walls[static_cast<std::size_t>(i)];
            for (EspSurfaceNode* o = w->windows; o; o = o->next) {
                EXPECT_GT(o->surface, 0) << o->name;
                EXPECT_EQ(o->side, w->side) << o->name;
                EXPECT_EQ(is_party(w->surface), k.noteNoPlace && i == 3) << o->name;
            }
            for (EspSurfaceNode* d = w->doors; d; d = d->next) {
                EXPECT_GT(d->surface, 0);
                EXPECT_FALSE(is_party(w->surface));
            }
        }
    }
}

// A house whose front is known shares its side walls: an end unit's
// partition on the one side wall, a middle unit's half on each.  What a
// side wall cannot hold stands on the back wall from the corner they share
// (what that cannot hold on the street wall), so the model's exposed wall
// is the house's (ring 28 m less the party length), for every front of the
// rectangle west 4, north 10, east 4, south 10.
TEST_F(ZoneTest, APartitionLongerThanItsSideWallTurnsOntoTheBackWallThenTheStreetWall) {
    struct Case {
        int front;
        bool middle;
        float party;
        float before[4], after[4];  // west, north, east, south
    } const cases[] = {
        // An end unit sharing its right: west for a south front, 2 m of
        // the north wall from the north-west corner.
        {1, false, 6, {4, 2, 0, 0}, {0, 0, 0, 0}},
        {5, false, 6, {0, 0, 4, 2}, {0, 0, 0, 0}},
        {3, false, 12, {2, 0, 0, 10}, {0, 0, 0, 0}},
        {7, false, 12, {0, 10, 2, 0}, {0, 0, 0, 0}},
        {1, false, 3, {3, 0, 0, 0}, {0, 0, 0, 0}},
        // A middle unit: half on each side wall (a partly shared one, 3 m
        // each), or the whole of each and 1 m at each end of the back wall.
        {1, true, 6, {3, 0, 3, 0}, {0, 0, 0, 0}},
        {1, true, 10, {4, 1, 4, 0}, {0, 1, 0, 0}},
        {3, true, 22, {1, 10, 0, 10}, {1, 0, 0, 0}},
        // The back wall full, the rest on the street wall from the corner
        // of the side wall it follows (east first, then west).
        {1, true, 20, {4, 4, 4, 0}, {0, 6, 0, 2}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE("front " + std::to_string(k.front) + (k.middle ? ", middle unit, " : ", end unit, ") +
                     std::to_string(k.party) + " m");
        PartyRectangle r;
        auto& [c, g, n, tmc, walls] = r;
        g.iFrontSide = k.front;
        if (k.middle)
            g.iSharedSides = 2;
        else
            g.PartySides = {(k.front + 5) % 8 + 1};
        g.fPartyLength[0] = k.party;
        g.PlacePartyWalls(c, 1, c.Walls, nullptr);
        float laid = 0;
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(walls[static_cast<std::size_t>(i)]->partyBefore, k.before[i], 1e-3) << i;
            EXPECT_NEAR(walls[static_cast<std::size_t>(i)]->partyAfter, k.after[i], 1e-3) << i;
            laid += walls[static_cast<std::size_t>(i)]->partyBefore + walls[static_cast<std::size_t>(i)]->partyAfter;
        }
        EXPECT_NEAR(28 - laid, 28 - k.party, 0.01 * (28 - k.party)) << "the exposed wall";
        for (const std::string& m : espr::EspMessageLog::Instance().messages)
            EXPECT_EQ(m.find("finds no room on the side walls"), std::string::npos) << m;
    }
}

// A shared side wall with a window of its own holds the partition beside
// it only: the rest stands on the back wall from the corner they share,
// and the side wall's piece stands at that corner too (not at the street
// corner), so that the two meet.  A south front sharing its right (west,
// 4 m, a 1.0 m window needing 1.02 m): 2.98 m at the west wall's north end,
// 3.02 m of the north wall from the north-west corner.
TEST_F(ZoneTest, ASideWallWithAWindowHoldsItsPartitionAtTheBackCorner) {
    PartyRectangle r;
    auto& [c, g, n, tmc, walls] = r;
    window_on(c, walls[0], 7, "west", 1.0f);
    g.iFrontSide = 1;
    g.PartySides = {7};
    g.fPartyLength[0] = 6;
    g.PlacePartyWalls(c, 1, c.Walls, nullptr);
    const float before[4] = {0, 3.02f, 0, 0}, after[4] = {2.98f, 0, 0, 0};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(walls[static_cast<std::size_t>(i)]->partyBefore, before[i], 1e-3) << i;
        EXPECT_NEAR(walls[static_cast<std::size_t>(i)]->partyAfter, after[i], 1e-3) << i;
    }
    // Built, the two pieces share the north-west corner and the window is
    // cut into the west wall's outside piece.
    g.fWallBaseZ = 0;
    g.BuildWallSurfaces(c, n, 1, c.Walls, nullptr, 0, 0, 0);
    g.CutWallOpenings(c, n, tmc, c.Walls, 1);
    ASSERT_EQ(g.PartySurfaces.size(), 2u);
    auto corners = [&r](int s) {
        std::set<std::pair<long, long>> out;
        for (int v = 1; v <= r.g.SurfaceVertexCount(1, s); ++v) {
            const espr::EspPoint p = r.g.GetVertex(1, r.g.SurfaceVertex(1, s, v));
            out.insert({std::lround(p.x * 100), std::lround(p.y * 100)});
        }
        return out;
    };
    const auto a = corners(g.PartySurfaces[0]), b = corners(g.PartySurfaces[1]);
    std::set<std::pair<long, long>> shared;
    std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::inserter(shared, shared.begin()));
    EXPECT_EQ(shared.size(), 1u);
    ASSERT_TRUE(walls[0]->windows);
    EXPECT_GT(walls[0]->windows->surface, 0);
}

// A window on a wall of another side (the house's one wall record took it
// before the ring was laid out) moves to the wall of its own side, and is
// cut there facing that way: the north wall stands at y = 4.
// A zone whose tables cannot hold every opening beside the partition to the
// adjoining dwelling says so once, with the count of openings left out; the
// same openings without a partition are left out with no such finding.
// Rectangle 4 m x 10 m of 2.5 m, 15 windows of 0.5 m x 1.2 m on each long
// wall, in a zone whose vertex table holds all but 70 of its corners for
// other surfaces already: the ring's corners and the windows' overflow the zone's
// vertices.
TEST_F(ZoneTest, OpeningsThePartitionLeavesNoRoomForAreNamed) {
    for (const float party : {4.0f, 0.0f}) {
        SCOPED_TRACE(party);
        PartyRectangle r;
        auto& [c, g, n, tmc, walls] = r;
        for (int v = 1; v <= espr::kMaxVertices - 70; ++v) g.SetVertex(1, v, 100.0f + static_cast<float>(v), 100, 100);
        for (int k = 0; k < 30; ++k) {
            auto* o = new EspSurfaceNode;
            o->kind = 3;
            o->side = k < 15 ? 5 : 1;
            o->zone = 1;
            o->name = "w" + std::to_string(k);
            o->width = 0.5f;
            o->height = 1.2f;
            c.Adopt(o);
            c.AppendNode(walls[k < 15 ? 1 : 3]->windows, o);
        }
        g.fPartyLength[0] = party;
        g.PlacePartyWalls(c, 1, c.Walls, nullptr);
        g.BuildWallSurfaces(c, n, 1, c.Walls, nullptr, 0, 0, 0);
        g.CutWallOpenings(c, n, tmc, c.Walls, 1);
        // Full: no further window's four corners fit.
        EXPECT_GT(g.iVertexCount[0], espr::kMaxVertices - 4);
        EXPECT_LE(g.iVertexCount[0], espr::kMaxVertices);
        int refused = 0, windows = 0;
        std::vector<std::string> notes;
        for (const std::string& m : espr::EspMessageLog::Instance().messages) {
            refused += m.find("has no room for surface") != std::string::npos;
            if (m.find("cannot hold the partition") != std::string::npos) notes.push_back(m);
        }
        for (const EspSurfaceNode* w : walls)
            for (const EspSurfaceNode* o = w->windows; o; o = o->next) windows += o->surface > 0;
        EXPECT_GT(refused, 0);
        EXPECT_EQ(windows + refused, 30);
        ASSERT_EQ(notes.size(), party > 0 ? 1u : 0u);
        if (party > 0)
            EXPECT_EQ(notes[0], "Warning: Zone 1 cannot hold the partition to the adjoining dwelling on its storeys "
                                "beside every opening of the house within its 50 surfaces and " +
                                    std::to_string(espr::kMaxVertices) + " vertices: " +
                                    std::to_string(refused) + " openings were left out (named above).");
    }
}

// The rectangle on two storeys, the second storey's west wall all
// partition: over a partition of the first storey with the same corners it
// is that partition carried up (one surface from 0 to 5 m); over an outside
// wall of the first storey it is a party surface of its own (2.5 to 5 m),
// the outside wall below left as it is.
TEST_F(ZoneTest, ASecondStoreysPartitionRisesOnlyFromAPartition) {
    for (const bool belowParty : {true, false}) {
        SCOPED_TRACE(belowParty ? "over a partition" : "over an outside wall");
        PartyRectangle r;
        auto& [c, g, n, tmc, walls] = r;
        const int sides[4] = {7, 5, 3, 1};
        const float lengths[4] = {4, 10, 4, 10};
        for (int i = 0; i < 4; ++i) {
            walls.push_back(c.NewWall(1, i + 5, "1", 2, 2, sides[i], 2, 0, 0, 2.5f, lengths[i], lengths[i] * 2.5f,
                                      "upper" + std::to_string(i + 1), 2.0f, 1, 0, 0, "wall", "ext_wall", "EXTERIOR",
                                      0, 0));
            c.AppendNode(c.Walls, walls.back());
        }
        if (belowParty) walls[0]->partyBefore = 4;
        walls[4]->partyBefore = 4;
        g.BuildWallSurfaces(c, n, 1, c.Walls, nullptr, 0, 0, 0);
        const int lower = walls[0]->surface, upper = walls[4]->surface;
        ASSERT_GT(lower, 0);
        ASSERT_GT(upper, 0);
        float top = 0, foot = 10;
        for (int v = 1; v <= g.SurfaceVertexCount(1, upper); ++v) {
            top = std::max(top, g.GetVertex(1, g.SurfaceVertex(1, upper, v)).z);
            foot = std::min(foot, g.GetVertex(1, g.SurfaceVertex(1, upper, v)).z);
        }
        EXPECT_NEAR(top, 5.0f, 1e-4);
        if (belowParty) {
            EXPECT_EQ(upper, lower);
            EXPECT_NEAR(foot, 0.0f, 1e-4);
            EXPECT_EQ(g.PartySurfaces, std::vector<int>{lower});
        } else {
            EXPECT_NE(upper, lower);
            EXPECT_NEAR(foot, 2.5f, 1e-4);
            EXPECT_EQ(g.PartySurfaces, std::vector<int>{upper});
            for (int v = 1; v <= g.SurfaceVertexCount(1, lower); ++v)
                EXPECT_LE(g.GetVertex(1, g.SurfaceVertex(1, lower, v)).z, 2.5f + 1e-4f);
        }
    }
}

TEST_F(ZoneTest, PartyWallWindowOnAnotherSidesWallMovesToItsOwn) {
    PartyRectangle r;
    auto& [c, g, n, tmc, walls] = r;
    EspSurfaceNode* o = window_on(c, walls[0], 5, "north", 1);
    g.PlacePartyWalls(c, 1, c.Walls, nullptr);
    EXPECT_EQ(walls[0]->windows, nullptr);
    EXPECT_EQ(walls[1]->windows, o);
    g.BuildWallSurfaces(c, n, 1, c.Walls, nullptr, 0, 0, 0);
    g.CutWallOpenings(c, n, tmc, c.Walls, 1);
    ASSERT_GT(o->surface, 0);
    for (int v = 1; v <= 4; ++v) EXPECT_NEAR(g.GetVertex(1, g.SurfaceVertex(1, o->surface, v)).y, 4.0f, 1e-4);
}

// A closed crawl space's walls lose in the house their area over their
// effective RSI (exposed share 1), and the model's walls with their films
// less: the difference goes to the outdoor air through the crawl space's
// air.  One wall 10 m x 0.6 m of RSI 0.10 (0.167 as built) with a window
// of 1.0 m x 0.5 m, whose area the wall does not lose through its layers:
// 5.5 x (1 / 0.10 - 1 / 0.167) = 22.066 W/K over 0.3285792 W h/(m3 K) x
// 30 m3 (50 m2 x 0.6 m) = 2.2385 air changes an hour.
TEST_F(ZoneTest, ACrawlSpaceWallsWindowIsNoWallLoss) {
    espr::EspConstructionFile c;
    espr::EspGeometry g;
    g.Reset();
    g.fCrawlWallRsi = 0.10f;
    g.fBsmtFloorArea = 50;
    g.fBsmtWallHeight = 0.6f;
    auto* wall = new EspSurfaceNode;
    wall->kind = 2;
    wall->length = 10;
    wall->height = 0.6f;
    wall->outdoorFoundationWall = true;
    c.Adopt(wall);
    c.AppendNode(c.BasementWalls, wall);
    auto* window = new EspSurfaceNode;
    window->kind = 3;
    window->width = 1.0f;
    window->height = 0.5f;
    c.Adopt(window);
    c.AppendNode(wall->windows, window);
    const espr::EspHouseTranslator t;
    EXPECT_NEAR(t.CrawlWallAirChanges(c, g, 1.0f), 2.2385, 0.002);
    // Half exposed (a neighbour's wall beside it): 5.5 x (0.5 / 0.10 - 1 /
    // 0.167) is below 0, no air more.
    EXPECT_EQ(t.CrawlWallAirChanges(c, g, 0.5f), 0.0f);
}

// A three-storey attached house has its partition on every storey: the
// rectangle's ring on storeys 1 to 3, an end unit facing south sharing its
// west wall, 3 m of party length a storey.
TEST_F(ZoneTest, AThreeStoreyHousesThirdStoreyHasItsPartition) {
    espr::EspMessageLog::Clear();
    espr::EspConstructionFile c;
    espr::EspGeometry g;
    g.Reset();
    c.PlanShape = 1;
    const int sides[4] = {7, 5, 3, 1};
    const float lengths[4] = {4, 10, 4, 10};
    std::vector<EspSurfaceNode*> walls;
    for (int level = 1; level <= 3; ++level)
        for (int i = 0; i < 4; ++i) {
            walls.push_back(c.NewWall(level, 4 * (level - 1) + i + 1, "1", 2, 2, sides[i], level, 0, 0, 2.5f,
                                      lengths[i], lengths[i] * 2.5f, "wall" + std::to_string(walls.size() + 1), 2.0f,
                                      1, 0, 0, "wall", "ext_wall", "EXTERIOR", 0, 0));
            c.AppendNode(c.Walls, walls.back());
        }
    g.iFrontSide = 1;
    g.PartySides = {7};
    for (float& party : g.fPartyLength) party = 3;
    g.PlacePartyWalls(c, 1, c.Walls, nullptr);
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE(level);
        const EspSurfaceNode* west = walls[static_cast<std::size_t>(4 * (level - 1))];
        EXPECT_NEAR(west->partyBefore + west->partyAfter, 3.0f, 1e-4f);
    }
}
