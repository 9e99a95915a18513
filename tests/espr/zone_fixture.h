// A test driver that fills the house surface lists as the house
// translation will, and runs the zone builders in the export's order; every
// built zone can be handed to the geometry check.
#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "building_fixture.h"
#include "espr/esp_geometry_check.h"
#include "espr/esp_zone_steps.h"

namespace espr_test {

// Describes one test house in plain values, which ZoneTest::build turns into surface lists and
// zones. The defaults agree with each other: a 10 by 8 plan has a perimeter of 2 * (10 + 8) = 36,
// the length of the single wall record. A test that changes the plan sides has to change
// wallLength too, since nothing derives one from the other.
struct TestHouseShape {
    int planShape = 1;
    int foundationKind = 3;
    int ceilingType = 2;
    int walls = 1;            // wall records (one: the whole perimeter)
    int storeyCode = 1;
    float wallLength = 36;    // of the single record
    float wallHeight = 2.4f;
    float planLong = 10, planShort = 8;
    float slope = 0.5f;
    bool openings = true;     // a window on each side, a door with a window
    // When not empty it takes precedence: walls and wallLength are then ignored, while wallHeight
    // still applies to each record.
    std::vector<std::pair<int, float>> ring;  // wall records (side, length) instead
};

// The zone steps keep state outside the fixture, so they are reset both before and after each
// test; no test then depends on which one ran earlier.
class ZoneTest : public BuildingTest {
protected:
    void SetUp() override {
        BuildingTest::SetUp();
        espr::reset_zone_steps();
    }
    void TearDown() override {
        espr::reset_zone_steps();
        BuildingTest::TearDown();
    }

    espr::EspSurfaceNode* add_wall(espr::EspConstructionFile& c, int id, int side, float length, float height,
                                   int level = 1) {
        espr::EspSurfaceNode* w = c.NewWall(1, id, "1", 2, 2, side, level, 0, 0, height, length, length * height,
                                            "wall" + std::to_string(id), 2.0f, 1, 0, 0, "wall", "ext_wall",
                                            "EXTERIOR", 0, 0);
        c.AppendNode(c.Walls, w);
        return w;
    }
    // Width and height are in the same unit as the walls. The parent is given by id, so it may be
    // a wall or a door. The returned node has already been handed to c, and callers must not
    // delete it.
    espr::EspSurfaceNode* add_window(espr::EspConstructionFile& c, int id, int parentId, int side, float width,
                                     float height, int zone = 1) {
        auto* o = new espr::EspSurfaceNode;
        o->kind = 3;
        o->id = id;
        o->parentId = parentId;
        o->side = side;
        o->windowLevel = 1;
        o->zone = zone;
        o->code = "200012";
        o->name = "win" + std::to_string(id);
        o->width = width;
        o->height = height;
        c.AttachWindow(o, 999);
        return o;
    }
    // The last dimension is derived as area / length, so length must not be zero: 80 / 10 gives 8.
    void add_ceiling(espr::EspConstructionFile& c, int type, float slope, float area, float length) {
        c.AppendCeiling(c.NewCeiling("ceiling", "1", 1, type, slope, 0, 0, area, length, area / length, 5.0f));
    }

    // Translates the house of `h` into the lists of g, c and runs the zone
    // builders: main zone, basement, attic, the links between them.
    void build(const TestHouseShape& h, espr::EspGeometry& g, espr::EspConstructionFile& c, espr::EspConnections& n) {
        // Components reset the zone numbers when made: all are made first.
        espr::EspTmc tmc;
        espr::EspBasement b;
        espr::EspComponent::ResetZoneIndices();
        const bool basement = h.foundationKind == 1 || h.foundationKind == 2 || h.foundationKind == 4;
        // Zone numbers are fixed and 0 marks an absent zone. A house without a basement therefore
        // still has its attic as zone 3, not 2.
        espr::iBsmtZone() = basement ? 2 : 0;
        espr::iAtticZone() = espr::HasAtticZone(0, h.ceilingType) ? 3 : 0;
        espr::iGarageZone() = 0;
        g.Reset();
        g.FoundationKind = h.foundationKind;
        g.CeilingType = h.ceilingType;
        g.fRoofSlope = h.slope;
        g.iMainFloorShape = g.iAtticFloorShape = g.iBsmtFloorShape = h.planShape;
        g.iBsmtId = 999;
        g.fPlanLongSide = h.planLong;
        g.fPlanShortSide = h.planShort;
        c.PlanShape = h.planShape;
        c.iStoreyCode = h.storeyCode;
        // Ring records get ids 1, 2, 3 and so on in list order. The c lists are not cleared here,
        // so each call needs a fresh c.
        if (!h.ring.empty()) {
            int id = 0;
            for (const auto& r : h.ring) add_wall(c, ++id, r.first, r.second, h.wallHeight);
        } else if (h.walls == 1) {
            add_wall(c, 1, 7, h.wallLength, h.wallHeight);
        } else {
            // Four records give 8 + 10 + 8 + 10 = 36, the full perimeter; a smaller count leaves
            // the outline open, and a count above four adds no more.
            const int sides[4] = {7, 5, 3, 1};
            const float lengths[4] = {h.planShort, h.planLong, h.planShort, h.planLong};
            for (int k = 0; k < h.walls && k < 4; ++k) add_wall(c, k + 1, sides[k], lengths[k], h.wallHeight);
        }
        // Summed from the list itself, so it fits every way of giving walls; the basement takes it
        // as its perimeter below.
        for (espr::EspSurfaceNode* w = c.Walls; w; w = w->next) g.fTotalWallLength += w->length;
        if (h.openings) {
            c.AddDoor("door", 1, 50, 7, 1, 2.0f, 0.9f, 1.8f, 0.8f);
            c.AttachDoorsToWalls(c.Walls, false);
            add_window(c, 60, 50, 7, 0.4f, 0.5f);  // in the door
            int id = 61;
            // Ids run from 61 to 64. Every window names wall 1 as its parent, even where four
            // records exist; only the side differs.
            for (int side : {7, 5, 3, 1}) add_window(c, id++, 1, side, 1.0f, 1.2f);
        }
        add_ceiling(c, h.ceilingType, h.slope, h.planLong * h.planShort, h.planLong);
        c.AppendFloor(c.NewFloor("floor", "1", h.planLong, h.planLong * h.planShort, 1.0f));
        c.AppendExposedFloor(c.NewFloor("slab", "1", h.planLong, h.planLong * h.planShort, 1.0f));
        g.BuildMainZoneWalls(c, c.Walls);
        g.MeasureWalls(c, c.Walls);
        if (basement) {
            const float perimeter = g.fTotalWallLength;
            g.SetBasementInsulation('I', 1.5f, 0.3f, 0.0f);
            g.SetBasementDimensions(b, g.fBsmtFloorLength, g.fBsmtFloorWidth, 2.0f, perimeter, 1.5f, 0.1f,
                                    g.fMainFloorArea);
            g.BuildBasementWallsByShape(c, b, "BCIN", g.fBsmtWallArea, g.iBsmtFloorShape);
        }
        g.SetStoreyHeights(h.wallHeight, g.fMainFloorArea);
        g.ComputeMainFloorArea(c.iWallLayoutCode);
        g.BuildMainElevation(c, n, tmc, 1, 0, c.Walls);
        if (basement) g.BuildBasementElevation(tmc, b, c, n, 0);
        if (espr::iAtticZone() > 0) g.BuildAtticZone(c, n, h.planShape);
        n.LinkCurrentSurfaces(h.foundationKind);
    }
};

// Joins the problems into one line for a failure message, as "a; b; "; the result is empty when
// there are none.
inline std::string problems_of(const espr::EspZoneCheck& r) {
    std::string out;
    for (const auto& p : r.problems) out += p + "; ";
    return out;
}

}  // namespace espr_test
