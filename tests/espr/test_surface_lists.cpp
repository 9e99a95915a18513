// The house's surface lists, the placement of openings and doors, and a
// built zone's three files checked against each other.
#include "test_common.h"

#include <cstdio>
#include <sstream>

#include "building_fixture.h"

namespace {

using espr::EspConstructionFile;
using espr::EspSurfaceNode;
using espr_test::BuildingTest;
using espr_test::lines_of;
using espr_test::read_file;

// The wall is built through NewWall but not put in c.Walls, so a test that needs it in the list
// must append it. The area follows from the fixed 2.5 height, so length 4 gives 10. The default
// category 2 makes NewWall label the wall and count it as a house wall; category 1 does neither.
EspSurfaceNode* listed_wall(EspConstructionFile& c, int id, int side, float length, int category = 2, int level = 1) {
    EspSurfaceNode* w = c.NewWall(100, id, "1", category, 2, side, level, 0, 0, 2.5f, length, 2.5f * length,
                                  "main wall " + std::to_string(id), 2.0f, 1, 0, 0, "wall", "ext_wall", "EXTERIOR",
                                  0, 0);
    return w;
}

// The opening goes to the end of WindowOpenings, so the order of the calls is the order of the
// list. The default level 1 equals that of listed_wall, so storeys agree unless a test sets them
// apart.
EspSurfaceNode* opening(EspConstructionFile& c, int id, int parentId, int side, int level = 1) {
    auto* o = new EspSurfaceNode;
    o->kind = 3;
    o->id = id;
    o->parentId = parentId;
    o->side = side;
    o->windowLevel = level;
    o->code = "200012";
    o->width = o->height = 1.0f;
    c.AppendNode(c.WindowOpenings, o);
    return o;
}

TEST_F(BuildingTest, NewWallLabelsAndCounts) {
    EspSurfaceNode* e = listed_wall(con, 1, 5, 4);
    EXPECT_EQ(e->sideLabel, "Wall-E");
    // Spaces are dropped from names: "main wall 1" is stored as "mainwall1".
    EXPECT_EQ(e->name, "mainwall1");
    // A new wall carries -1 until NumberSurfaces gives it its place.
    EXPECT_EQ(e->number, -1);
    EXPECT_EQ(con.ExteriorWallCount, 1);
    EXPECT_EQ(con.iHouseWallsBySide[0], 1);
    // Same side 5 as before, but category 1: it goes to iOtherWallCount and gets no side label,
    // while the house wall count stays at 1.
    EspSurfaceNode* other = listed_wall(con, 2, 5, 4, 1);
    EXPECT_EQ(other->sideLabel, "");
    EXPECT_EQ(con.ExteriorWallCount, 1);
    EXPECT_EQ(con.iOtherWallCount, 1);
    EXPECT_EQ(other->use1, "ext_wall");
    EXPECT_EQ(other->use2, "EXTERIOR");
    const struct {
        int side;
        const char* label;
    } labels[] = {{1, "Wall-W"}, {3, "Wall-S"}, {7, "Wall-N"}, {2, ""}};
    for (const auto& l : labels) EXPECT_EQ(listed_wall(con, 9, l.side, 1)->sideLabel, l.label) << l.side;
    EXPECT_EQ(con.iHouseWallsBySide[4], 1);  // side 2 counts as "other side"

    // The last argument, 40, ends in a different field by the sort of wall: in kindValue for this
    // BASESIMP one, in companion for the INTERIOR one below. The other field stays 0 in both
    // cases.
    EspSurfaceNode* basesimp =
        con.NewWall(1, 2, "B", 9, 6, 1, -1, 0, 0, 2, 2, 4, "b", 1, 2, 0, 0, "", "foundation", "BASESIMP", 6, 40);
    EXPECT_EQ(basesimp->kindValue, 40);
    EXPECT_EQ(basesimp->companion, 0);
    EXPECT_EQ(basesimp->categoryCopy, 9);
    EspSurfaceNode* interior =
        con.NewWall(1, 3, "1", 1, 5, 0, 1, 0, 0, 2, 2, 4, "i", 1, 1, 0, 0, "", "SIMILIAR", "INTERIOR", 5, 40);
    EXPECT_EQ(interior->kindValue, 0);
    EXPECT_EQ(interior->companion, 40);
    EXPECT_EQ(interior->use1, "SIMILIAR");  // kind 5 is not counted or relabelled
}

TEST_F(BuildingTest, FloorsCeilingsAndDoors) {
    // The width is area over length, 10 / 4 = 2.5. A length as near zero as 0.005 gives width 0
    // instead of the 2000 that the division would yield.
    EXPECT_FLOAT_EQ(con.NewFloor("f", "1", 4, 10, 1)->width, 2.5f);
    EXPECT_FLOAT_EQ(con.NewFloor("f", "1", 0.005f, 10, 1)->width, 0.0f);
    EXPECT_EQ(con.iStoreyCount, 2);
    // The two calls differ only in the fourth argument, and 5 or 6 there decides between component
    // type 14 and 1.
    EXPECT_EQ(con.NewCeiling("c", "1", 7, 5, 0, 0, 0, 1, 1, 1, 1)->componentType, 14);
    EXPECT_EQ(con.NewCeiling("c", "1", 7, 6, 0, 0, 0, 1, 1, 1, 1)->componentType, 1);
    EXPECT_EQ(con.iCeilingCount, 2);

    // A false result does not mean that the door was turned away: "front door" is still at the
    // head of con.Doors in the checks below, ahead of the one that returned true.
    EXPECT_FALSE(con.AddDoor("front door", 1, 50, 0, 1, 2, 0.09f, 0.2f, 0.5f));
    EXPECT_TRUE(con.AddDoor("back door", 1, 51, 3, 1, 2, 0.1f, 0.2f, 0.5f));
    ASSERT_NE(con.Doors, nullptr);
    EXPECT_EQ(con.Doors->side, 1);  // side 0 becomes 1
    EXPECT_EQ(con.Doors->code, "1");
    EXPECT_EQ(con.Doors->name, "frontdoor");
    EXPECT_EQ(con.Doors->next->side, 3);
}

TEST_F(BuildingTest, SidesNumbersAndWallTests) {
    // Two sides are given, 7 and 3. The first two walls without a side receive the missing 5 and
    // 1, so all four sides occur once. The fifth wall finds none left and keeps 0, which is why
    // AllWallsHaveSide is false afterwards.
    for (int side : {7, 0, 0, 3, 0}) con.AppendNode(con.Walls, listed_wall(con, 1, side, 5));
    con.AssignWallSides();
    std::vector<int> sides;
    for (EspSurfaceNode* w = con.Walls; w; w = w->next) sides.push_back(w->side);
    EXPECT_EQ(sides, (std::vector<int>{7, 5, 1, 3, 0}));
    EXPECT_FALSE(con.AllWallsHaveSide());
    EXPECT_EQ(con.LastWallSideCode(), 1);  // the last sided wall faces 3

    EspConstructionFile c2;
    for (float l : {5.0f, 10.0f, 5.0f, 5.0f}) c2.AppendNode(c2.Walls, listed_wall(c2, 1, 1, l));
    // The lengths need not be identical for this test: 5, 10, 5, 5 passes, while 5, 4, 5, 5 fails
    // once the second wall is shortened.
    EXPECT_TRUE(c2.HasFourEqualWalls());
    c2.Walls->next->length = 4;
    EXPECT_FALSE(c2.HasFourEqualWalls());
    c2.AppendFloor(c2.NewFloor("f", "1", 1, 1, 1));
    c2.AppendCeiling(c2.NewCeiling("c", "1", 0, 2, 0, 0, 0, 1, 1, 1, 1));
    c2.AppendCeiling(c2.NewCeiling("c", "1", 0, 2, 0, 0, 0, 1, 1, 1, 1));
    // One running number covers all the lists, walls first, then floors, then ceilings: four walls
    // take 1 to 4, the floor 5, the ceilings 6 and 7. Ceilings keep theirs in ceilingNumber, not
    // in number. GetFloorRsiByNumber(5) depends on this pass having run.
    c2.NumberSurfaces();
    std::vector<int> numbers;
    for (EspSurfaceNode* w = c2.Walls; w; w = w->next) numbers.push_back(w->number);
    numbers.push_back(c2.Floors->number);
    for (EspSurfaceNode* c = c2.Ceilings; c; c = c->next) numbers.push_back(c->ceilingNumber);
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_FLOAT_EQ(c2.GetFloorRsiByNumber(5), 1.0f);

    // The other two walls keep the 2.5 from listed_wall, so the heights compared are 2.44, 2.46,
    // 2.5 and 2.5.
    c2.Walls->height = 2.44f;
    c2.Walls->next->height = 2.46f;
    EXPECT_FALSE(c2.AllWallsSameHeight());
    // Layout 2 with three walls changes no level.
    EspConstructionFile c3;
    // Level 0 is passed so that the walls start unassigned; the count of 3 after layout 1 can then
    // only come from AssignWallZones.
    for (int i = 0; i < 3; ++i) c3.AppendNode(c3.Walls, listed_wall(c3, i, 1, 1, 2, 0));
    c3.AssignWallZones(2);
    EXPECT_EQ(c3.CountAssignedWalls(c3.Walls), 0);
    c3.AssignWallZones(1);
    EXPECT_EQ(c3.CountAssignedWalls(c3.Walls), 3);
    // Sides are odd codes, 1 west, 3 south, 5 east and 7 north, so opposite sides lie 4 apart. One
    // clockwise step from north, 7, is east, 5.
    EXPECT_EQ(EspConstructionFile::OppositeSide(3), 7);
    EXPECT_EQ(EspConstructionFile::NextSideClockwise(7), 5);
}

// Windows are placed from the last backwards; one that finds no wall (a
// foundation's before the foundation's walls are laid) stays in the list
// for a later pass, and the windows before it are placed all the same
// (stopping there lost every window entered before it without a word).
TEST_F(BuildingTest, WindowsWithoutAWallWaitTheOthersArePlaced) {
    EspSurfaceNode* south = listed_wall(con, 10, 3, 8);
    con.AppendNode(con.Walls, south);
    opening(con, 1, 10, 3);
    opening(con, 2, 10, 3);
    opening(con, 3, 77, 5);  // no wall of side 5
    // The walk starts at window 3, which stays, then hangs 2 and then 1 on the wall. The wall's
    // list therefore reads 2, 1, the reverse of the order of entry.
    con.PlaceWindows(0, con.Walls);
    ASSERT_NE(south->windows, nullptr);
    EXPECT_EQ(south->windows->id, 2);
    ASSERT_NE(south->windows->next, nullptr);
    EXPECT_EQ(south->windows->next->id, 1);
    ASSERT_NE(con.WindowOpenings, nullptr);
    EXPECT_EQ(con.WindowOpenings->id, 3);
    EXPECT_EQ(con.WindowOpenings->next, nullptr);

    // The one without a wall in the middle: both others placed.
    EspConstructionFile c2;
    EspSurfaceNode* w2 = listed_wall(c2, 10, 3, 8);
    c2.AppendNode(c2.Walls, w2);
    opening(c2, 1, 10, 3);
    opening(c2, 2, 77, 5);
    opening(c2, 3, 10, 3);
    // Here window 3 is placed, 2 is left and 1 is placed. Taking nodes out on both sides of the
    // one that stays checks that the list is relinked around it, with 2 as both head and tail.
    c2.PlaceWindows(0, c2.Walls);
    ASSERT_NE(w2->windows, nullptr);
    EXPECT_EQ(w2->windows->id, 3);
    ASSERT_NE(w2->windows->next, nullptr);
    EXPECT_EQ(w2->windows->next->id, 1);
    ASSERT_NE(c2.WindowOpenings, nullptr);
    EXPECT_EQ(c2.WindowOpenings->id, 2);
    EXPECT_EQ(c2.WindowOpenings->next, nullptr);
}

// A window whose record names no wall goes to the wall of its side on its
// own storey; a wall of that side on another storey does not take it (a
// second storey's window waits for its storey's ring rather than cutting
// into the first storey's wall).  A window of no storey, or a wall of none,
// takes the wall of its side; the owner's own windows wait.
TEST_F(BuildingTest, AWindowTakesNoWallOfItsSideOnAnotherStorey) {
    struct Case {
        const char* what;
        int windowLevel, wallLevel, parentId;
        bool placed;
    };
    // Parent 77 matches no wall, since the wall's id is 10, so only side and storey can decide.
    // Level 0 stands for no storey. The last case has the same levels as the third and differs
    // only in its parent, 5, the owner passed to PlaceWindows.
    const Case cases[] = {
        {"second storey's window, first storey's wall", 2, 1, 77, false},
        {"first storey's window, second storey's wall", 1, 2, 77, false},
        {"window of no storey", 0, 1, 77, true},
        {"wall of no storey", 2, 0, 77, true},
        {"the owner's window", 0, 1, 5, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        EspConstructionFile c;
        EspSurfaceNode* w = listed_wall(c, 10, 3, 8, 2, k.wallLevel);
        c.AppendNode(c.Walls, w);
        opening(c, 1, k.parentId, 3, k.windowLevel);
        c.PlaceWindows(5, c.Walls);
        // The two checks together say that a window is in exactly one place: on the wall with the
        // waiting list empty, or still in the list with the wall bare.
        EXPECT_EQ(w->windows != nullptr, k.placed);
        EXPECT_EQ(c.WindowOpenings == nullptr, k.placed);
    }
}

TEST_F(BuildingTest, OpeningLookupsAndAttachment) {
    EspSurfaceNode* a = listed_wall(con, 1, 3, 5);
    EspSurfaceNode* b = listed_wall(con, 2, 0, 5);
    con.AppendNode(con.Walls, a);
    con.AppendNode(con.Walls, b);
    // The wall with the parent id wins over an earlier wall of the same side.
    EXPECT_EQ(EspConstructionFile::FindWallForOpening(2, 3, 1, con.Walls), b);
    // Id 9 matches no wall, so the side decides and wall a, side 3, is found. With storey 2 the
    // same query finds nothing, as both walls are on level 1.
    EXPECT_EQ(EspConstructionFile::FindWallForOpening(9, 3, 1, con.Walls), a);
    EXPECT_EQ(EspConstructionFile::FindWallForOpening(9, 3, 2, con.Walls), nullptr);

    // With four walls or fewer a new opening waits in the list.
    auto* o = new EspSurfaceNode;
    o->kind = 3;
    o->id = 5;
    o->parentId = 2;
    o->side = 7;
    // Parent 2 is wall b, which is in the list, and still the opening is not hung on it. It takes
    // the explicit AttachOpeningToWall below to move it.
    con.AttachWindow(o, 999);
    EXPECT_EQ(con.WindowOpenings, o);
    EXPECT_EQ(b->windows, nullptr);
    // The first opening gives a side-less wall its side; a second does not.
    EXPECT_TRUE(con.AttachOpeningToWall(b, o));
    // Attaching also unlinks the opening from WindowOpenings; left there, the same node would sit
    // in two lists through one next pointer.
    EXPECT_EQ(con.WindowOpenings, nullptr);
    EXPECT_EQ(b->side, 7);
    // This opening has side 1, but wall b already took side 7 from the first one and must keep it.
    // The opening is added behind the first.
    EspSurfaceNode* o2 = opening(con, 6, 2, 1);
    EXPECT_TRUE(con.AttachOpeningToWall(b, o2));
    EXPECT_EQ(b->side, 7);
    ASSERT_NE(b->windows->next, nullptr);
    EXPECT_EQ(b->windows->next->id, 6);
}

TEST_F(BuildingTest, DoorsMoveOntoTheirWalls) {
    EspSurfaceNode* w = listed_wall(con, 1, 3, 5);
    con.AppendNode(con.Walls, w);
    con.AddDoor("d1", 1, 50, 0, 1, 2, 0.9f, 1.8f, 0.5f);
    con.AddDoor("d2", 99, 51, 0, 1, 2, 0.9f, 1.8f, 0.5f);  // no wall
    // The door list is emptied even of d2, whose parent 99 matches no wall; unlike a window, it
    // does not stay to wait. Door d1 was added without a side and takes side 3 from its wall.
    con.AttachDoorsToWalls(con.Walls, false);
    EXPECT_EQ(con.Doors, nullptr);
    ASSERT_NE(w->doors, nullptr);
    EXPECT_EQ(w->doors->id, 50);
    EXPECT_EQ(w->doors->side, 3);
    EXPECT_EQ(w->doors->next, nullptr);
    // An opening in a door is placed in the door.
    auto* o = new EspSurfaceNode;
    o->kind = 3;
    o->id = 7;
    o->parentId = 50;
    o->side = 5;
    // There is only one wall, yet this opening does not wait as one with a wall for its parent
    // does: its parent 50 is a door that already hangs on a wall, so the doors must have been
    // attached first.
    con.AttachWindow(o, 999);
    EXPECT_EQ(con.WindowOpenings, nullptr);
    ASSERT_NE(w->doors->windows, nullptr);

    // The dump writes whole numbers, and nothing without a log.
    w->doors->windows->overhangWidth = 0.45f;
    // This 2 is the number in the "***( 2 )***" heading, and the overhang of 0.45 loses its
    // fraction and is written as 0.
    w->doors->windows->windowCount = 2;
    con.DumpWindowData();
    const std::string log = root + "/log.txt";
    // EspLogFile returns a reference, so the assignment itself installs the log that the second
    // dump writes to. It must be closed before read_file, or buffered text might not be in the
    // file yet.
    espr::EspLogFile() = std::fopen(log.c_str(), "w+");
    con.DumpWindowData();
    espr::EspCloseLog();
    EXPECT_EQ(read_file(log),
              "=========Window data======\n***( 2 )***\nWindow Tilt            = 0\n"
              "Window Curtain         = 0.000000\nWindow Over Hang Width = 0\nWindow Shutter Value   = 0\n"
              "Window Tilt Value      = 0\nWindow SGHC            = 0\n");
}

TEST_F(BuildingTest, ParentAndWallZones) {
    EspSurfaceNode* w = listed_wall(con, 4, 3, 5, 2, 2);
    // Zone 3 differs from the wall's level 2, so the checks below show which of the two a lookup
    // returns.
    w->zone = 3;
    con.AppendNode(con.Walls, w);
    // When both ids are the same the answer is 2, although no wall has id 7. Otherwise the first
    // id is looked up among the walls: 4 gives that wall's zone 3, and the unknown 5 gives 0.
    EXPECT_EQ(con.GetParentZone(7, 7), 2);
    EXPECT_EQ(con.GetParentZone(4, 7), 3);
    EXPECT_EQ(con.GetParentZone(5, 7), 0);
    EXPECT_EQ(con.GetWallZone(3, 7, 7), -1);
    con.iStoreyCount = 1;
    // The zone stored in the wall, 3, is not what comes back here. The same query for wall 4 gives
    // 1 with one storey and 2 with two.
    EXPECT_EQ(con.GetWallZone(3, 4, 7), 1);
    con.iStoreyCount = 2;
    EXPECT_EQ(con.GetWallZone(3, 4, 7), 2);
    // A known wall asked for with the wrong side, 5 instead of 3, gives 0, while an id that no
    // wall has, 8, gives 1.
    EXPECT_EQ(con.GetWallZone(5, 4, 7), 0);
    EXPECT_EQ(con.GetWallZone(5, 8, 7), 1);
}

// ---- one zone built and written: the three files agree --------------------

struct ParsedGeo {
    int vertices = 0, surfaces = 0;
    // One entry for each surface, holding its vertex numbers, which count from 1.
    std::vector<std::vector<int>> lists;
};

ParsedGeo parse_geo(const std::string& text) {
    ParsedGeo g;
    const auto l = lines_of(text);
    std::sscanf(l.at(2).c_str(), "%d %d", &g.vertices, &g.surfaces);
    // Index of the first surface line, counted from 0. The counts stand at index 2, and the vertex
    // lines with two further lines fill the indexes from 3 up to this one. With 12 vertices the
    // surfaces start at 17. A file that is too short makes at() throw rather than read past the
    // end.
    const std::size_t first = 4 + static_cast<std::size_t>(g.vertices) + 1;
    for (int s = 0; s < g.surfaces; ++s) {
        std::string line = l.at(first + static_cast<std::size_t>(s));
        for (char& c : line)
            if (c == ',') c = ' ';
        std::istringstream in(line);
        int count = 0;
        in >> count;
        // The elements start at 0, so a line with fewer numbers than its count leaves zeros
        // behind, and the check for v >= 1 in BuiltZoneFilesAgree catches them.
        std::vector<int> v(static_cast<std::size_t>(count));
        for (int& x : v) in >> x;
        g.lists.push_back(v);
    }
    return g;
}

TEST_F(BuildingTest, BuiltZoneFilesAgree) {
    // A 4 x 3 x 2.5 box with a window in its south wall, built as the zone
    // builders do: corners, then registration, then construction.
    const float X = 4, Y = 3, Z = 2.5f;
    struct Face {
        const char* name;
        const char* position;
        float p[4][3];
    } faces[] = {
        {"south", "VERT", {{0, 0, 0}, {X, 0, 0}, {X, 0, Z}, {0, 0, Z}}},
        {"east", "VERT", {{X, 0, 0}, {X, Y, 0}, {X, Y, Z}, {X, 0, Z}}},
        {"north", "VERT", {{X, Y, 0}, {0, Y, 0}, {0, Y, Z}, {X, Y, Z}}},
        {"west", "VERT", {{0, Y, 0}, {0, 0, 0}, {0, 0, Z}, {0, Y, Z}}},
        {"ceiling", "CEIL", {{0, 0, Z}, {X, 0, Z}, {X, Y, Z}, {0, Y, Z}}},
        {"floor", "FLOR", {{0, Y, 0}, {X, Y, 0}, {X, 0, 0}, {0, 0, 0}}},
    };
    // The wall is not appended to con.Walls; it only describes a construction, and the loop uses
    // it for all six faces, the ceiling and floor included.
    EspSurfaceNode* w = listed_wall(con, 1, 3, X);
    int s = 0;
    for (const Face& f : faces) {
        // SurfaceCounts is raised only after the four corners are in, so while they are added it
        // still holds the number of finished surfaces.
        for (const auto& p : f.p) geo.AddNewSurfaceVertexClosed(1, p[0], p[1], p[2]);
        ++s;
        geo.SurfaceCounts[0] = s;
        cnn.AddConnection(s, 1, 0, con, f.name, "OPAQ", f.position, "ext_wall", "EXTERIOR", 0, 0, 0);
        con.AssignWallConstruction(1, s, w, false);
    }
    // The window: its own surface and a hole in the south wall.
    const float win[4][3] = {{1, 0, 1}, {2, 0, 1}, {2, 0, 2}, {1, 0, 2}};
    for (const auto& p : win) geo.AddNewSurfaceVertex(1, p[0], p[1], p[2]);
    ++s;
    geo.SurfaceCounts[0] = s;
    EspSurfaceNode* o = opening(con, 3, 1, 3);
    cnn.AddConnection(s, 1, 0, con, "window", "TRAN", "VERT", "window", "EXTERIOR", 0, 0, 0);
    con.AssignSurfaceConstruction(1, s, o, false);
    // The hole joins surface 7, the window, to surface 1, the south wall, starting from the wall's
    // first vertex. Both outlines must exist by now, and it must be done before geo.Write for the
    // hole to reach the file.
    geo.InsertHole(1, 1, s, 0, geo.SurfaceVertex(1, 1, 1));
    // The geometry file needs the names and connections gathered above, and the construction file
    // needs cnn.Construction, so all surfaces are registered before the first write. The surface
    // total is brought up to date before the connections are written.
    geo.Write(con.SurfaceNames, cnn, 1);
    con.Write(cnn.Construction, geo.SurfaceCounts[0], 1);
    cnn.UpdateSurfaceTotal(1);
    cnn.Write(1, cnn.ConnectionCount, con.SurfaceNames, "", "today");

    const ParsedGeo g = parse_geo(read_file(zone_file("main.geo")));
    // The faces pass in 24 corners, but a box has 8; corners at the same point must be shared. The
    // window adds 4 of its own.
    EXPECT_EQ(g.vertices, 12);
    EXPECT_EQ(g.surfaces, 7);
    for (const auto& list : g.lists)
        for (int v : list) {
            EXPECT_GE(v, 1);
            EXPECT_LE(v, g.vertices);
        }
    EXPECT_EQ(g.lists[0].size(), 5u + 6u);  // closed outline and its keyhole

    int summaries = 0, layerLines = 0;
    for (const std::string& line : lines_of(read_file(zone_file("main.con")))) {
        int layers = 0, gaps = 0, n = 0;
        char hash = 0;
        // A summary reads "layers,gaps # surface", and all four items must be found. On an empty
        // line, line[0] is the null character, so the line gets past the first test and then fails
        // in sscanf.
        if (line[0] != '#' && std::sscanf(line.c_str(), "%d,%d %c %d", &layers, &gaps, &hash, &n) == 4 && hash == '#')
            ++summaries;
        float k = 0, rho = 0, cp = 0, t = 0;
        // A summary line cannot be counted here too, because its "#" stops the scan after two
        // numbers.
        if (line[0] != '#' && std::sscanf(line.c_str(), "%f, %f, %f, %f,", &k, &rho, &cp, &t) == 4) ++layerLines;
    }
    EXPECT_EQ(summaries, g.surfaces);
    EXPECT_EQ(layerLines, 6 * 5 + 3);  // six RSI walls of 5 layers, a double glazing

    int entries = 0;
    for (const std::string& line : lines_of(read_file(cnn.FilePath))) {
        int z = 0;
        // An entry is a line whose first number is zone 1. The width in %4d stops after four
        // characters, so a number that runs into the next column is not swallowed with it.
        if (line[0] != '*' && line[0] != '#' && std::sscanf(line.c_str(), "%4d", &z) == 1 && z == 1) ++entries;
    }
    EXPECT_EQ(entries, g.surfaces - 0);
    EXPECT_EQ(cnn.ConnectionCount, g.surfaces);
}

TEST_F(BuildingTest, FiftyFirstSurfaceIsRefusedAndFilesStayWellFormed) {
    // Only s = 51 goes past the 50 surfaces of a zone. Two calls are made with it, one for the
    // geometry and one for the connections, which fits the two messages expected below.
    for (int s = 1; s <= 51; ++s) {
        geo.SetSurface3(1, s, 1, 2, 3);
        cnn.AddConnection(s, 1, 0, con, std::string(1, 's').append(std::to_string(s)), "OPAQ", "VERT", "c", "EXTERIOR", 0, 0, 0);
    }
    geo.SetVertex(1, 3, 1, 1, 0);
    EXPECT_EQ(geo.SurfaceCounts[0], 50);
    EXPECT_EQ(cnn.iZoneConnCount[0], 50);
    ASSERT_EQ(messages().size(), 2u);
    geo.Write(con.SurfaceNames, cnn, 1);
    con.Write(cnn.Construction, 51, 1);  // a count past the table is cut to it
    const ParsedGeo g = parse_geo(read_file(zone_file("main.geo")));
    EXPECT_EQ(g.surfaces, 50);
    const std::string text = read_file(zone_file("main.con"));
    // Looking for both texts shows that the cut takes off only the surplus: surface 50 keeps its
    // entry and its name.
    EXPECT_EQ(text.find("# 51"), std::string::npos);
    EXPECT_NE(text.find("# 50 s50"), std::string::npos);
}

}  // namespace

namespace {

using espr::EspConstructionFile;
using espr::EspSurfaceNode;
using espr_test::BuildingTest;

std::vector<std::string> wall_names(const EspConstructionFile& c) {
    std::vector<std::string> out;
    const EspSurfaceNode* prev = nullptr;
    for (const EspSurfaceNode* w = c.Walls; w; w = w->next) {
        // Each walk also checks the back links, so every comparison of names proves that the list
        // was relinked in both directions.
        EXPECT_EQ(w->prev, prev) << w->name;
        prev = w;
        out.push_back(w->name);
    }
    return out;
}

EspSurfaceNode* named_wall(EspConstructionFile& c, const std::string& name, int side, float length) {
    // The id is worked out before NewWall raises the count, so walls made this way in an empty
    // list are numbered 1, 2, 3 and so on. Unlike listed_wall, this helper appends the wall too.
    EspSurfaceNode* w = c.NewWall(100, static_cast<int>(c.ExteriorWallCount) + 1, "1", 2, 2, side, 1, 0, 0, 2.5f,
                                  length, 2.5f * length, name, 2.0f, 1, 0, 0, "wall", "ext_wall", "EXTERIOR", 0, 0);
    c.AppendNode(c.Walls, w);
    return w;
}

TEST_F(BuildingTest, AdditionWallsAreSplitAndRelinked) {
    named_wall(con, "w1", 7, 8);
    EspSurfaceNode* W = named_wall(con, "w2", 3, 6);
    named_wall(con, "x", 1, 4);
    named_wall(con, "y", 5, 4);
    named_wall(con, "z", 7, 2);
    named_wall(con, "last", 5, 2);
    // Set to a value of its own so that the zone of the new wall can be seen to come from W.
    W->zone = 2;
    // The new wall main_addition goes in right after W. The two walls that followed W, x and y,
    // move to the end behind the second new wall, addition_main, while z and last keep their
    // order.
    con.SplitAdditionWalls(1, 3, 10.0f, W);
    EXPECT_EQ(wall_names(con), (std::vector<std::string>{"w1", "w2", "main_addition", "z", "last", "addition_main",
                                                          "x", "y"}));
    const EspSurfaceNode* A = W->next;
    EXPECT_FLOAT_EQ(A->length, 4.0f);  // 10 - 6
    EXPECT_FLOAT_EQ(A->area, 10.0f);
    EXPECT_EQ(A->number, 7);
    EXPECT_EQ(A->zone, 2);
    EXPECT_EQ(A->category, 1);
    // Three steps on from main_addition, past z and last, is addition_main. Its side 7 is opposite
    // the side 3 of W.
    const EspSurfaceNode* B = A->next->next->next;
    EXPECT_EQ(B->side, 7);
    EXPECT_EQ(B->number, 8);
    EXPECT_EQ(B->id, 7);  // six house walls counted, plus one

    // Too few walls after the chosen one: nothing changes.
    EspConstructionFile c2;
    named_wall(c2, "a", 3, 1);
    named_wall(c2, "b", 1, 1);
    c2.SplitAdditionWalls(1, 3, 10.0f, nullptr);
    EXPECT_EQ(wall_names(c2), (std::vector<std::string>{"a", "b"}));
}

TEST_F(BuildingTest, WallLayoutCodesAndTakenWalls) {
    con.PlanShape = 8;
    named_wall(con, "a", 3, 4);
    EspSurfaceNode* match = named_wall(con, "b", 1, 6);
    // Of the lengths passed, only 6 belongs to a wall, b on side 1; wall a, with length 4, matches
    // none. The area summed for match 1 is therefore that of b alone, 6 * 2.5 = 15.
    con.SetWallLayout(1, 9, 9, 6, 9);
    EXPECT_EQ(con.iWallLayoutCode, 8);
    EXPECT_EQ(match->layoutMatch, 1);
    EXPECT_FLOAT_EQ(con.SumAreasByLayoutMatch(1), 15.0f);
    con.PlanShape = 1;
    // The arguments are the same as before, so the plan shape alone makes the difference, and the
    // earlier code 8 is reset to 0 rather than left standing.
    con.SetWallLayout(1, 9, 9, 6, 9);
    EXPECT_EQ(con.iWallLayoutCode, 0);

    // A taken wall leaves the list; the first one is released.
    EspSurfaceNode* t = con.TakeWallBySide(1);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->name, "b");
    EXPECT_EQ(t->parentId, 0);
    EXPECT_EQ(wall_names(con), (std::vector<std::string>{"a"}));
    // Taking the only wall left must move the head of the list as well, or con.Walls would still
    // point at a node that is no longer in it.
    con.TakeWall(con.Walls);
    EXPECT_EQ(con.Walls, nullptr);
}

TEST_F(BuildingTest, MainZoneWallCopies) {
    EspSurfaceNode* first = named_wall(con, "w1", 7, 8);
    named_wall(con, "w2", 5, 6);
    auto* o = new EspSurfaceNode;
    o->kind = 3;
    o->id = 9;
    o->parentId = first->id;
    o->side = 7;
    // The opening is hung on the wall directly, without having been in WindowOpenings first.
    con.AttachOpeningToWall(first, con.Adopt(o));
    espr::iMainZoneTable()[0] = 1;
    // The copy is flat: a wall's opening follows it in the same next chain instead of hanging
    // below it. Two walls and one window thus come out as kinds 2, 3, 2, all in zone 1 from the
    // table set above.
    EspSurfaceNode* copies = geo.CopyWallList(con, con.Walls, 0);
    std::vector<int> kinds;
    for (EspSurfaceNode* n = copies; n; n = n->next) {
        kinds.push_back(n->kind);
        EXPECT_EQ(n->zone, 1);
    }
    EXPECT_EQ(kinds, (std::vector<int>{2, 3, 2}));
    // The head is a new node with the same name, so the list in con is not the one handed back.
    EXPECT_NE(copies, first);
    EXPECT_EQ(copies->name, "w1");
}

}  // namespace
