// The attached garage: a box beside the house with a slab-on-grade floor,
// a garage door cut into its front wall, and three surfaces facing the
// house.
#include "rt/std_common.h"

#include <array>
#include <cstdio>

#include "espr/esp_components.h"
#include "espr/esp_message_log.h"

namespace espr {

namespace {

// Builds the garage zone as a box of twelve vertices and seven surfaces, then gives each surface a
// connection and a construction. BuildGarageByLayout clears the zone's base-surface row and hands
// over to the layout function that iGarageLayout selects. The layout function turns the
// fGarageValue fields into corners and stores fGarageArea before calling build_garage, which
// copies that area into the zone's record. The corner order is the contract between them: 1 to 4
// run round the floor, 5 to 8 stand above them in the same order, and 9 to 12 are the door, two at
// the floor and then two at its top.
struct GarageCorner {
    float x, y, z;
};

// Sets the twelve vertices and seven surfaces of a garage and registers
// them; `layout` chooses the other-side texts and zones of the table.
void build_garage(EspGeometry& g, EspConstructionFile& cf, EspConnections& cnn, const std::array<GarageCorner, 12>& v,
                  int layout) {
    // The zone number counts from 1 and the per-zone arrays from 0, so zone 3 uses index 2.
    // Outside 1 to kMaxZones nothing is written.
    const int z = iGarageZone();
    if (z < 1 || z > kMaxZones) return;
    const std::size_t q = static_cast<std::size_t>(z - 1);
    // Zeroed before any setter runs, so that building the zone again overwrites its old surfaces
    // instead of adding to them.
    g.SurfaceCounts[q] = 0;
    g.iVertexCount[q] = 0;
    for (int k = 0; k < 12; ++k) g.SetVertex(z, k + 1, v[static_cast<std::size_t>(k)].x, v[static_cast<std::size_t>(k)].y,
                                             v[static_cast<std::size_t>(k)].z);
    // Reads the count afresh at each call, so it relies on every setter having raised
    // SurfaceCounts. The fixed numbers 1 to 7 in the connections below depend on this order of
    // calls.
    auto next = [&]() { return g.SurfaceCounts[q] + 1; };
    g.SetSurface4(z, next(), 1, 2, 6, 5);
    // The wall with the door goes from corner 2 up and over the opening (9, 12, 11, 10) to corner
    // 3, leaving the door's area to surface 7.
    g.SetSurface8(z, next(), {2, 9, 12, 11, 10, 3, 7, 6});
    g.SetSurface4(z, next(), 3, 4, 8, 7);
    g.SetSurface4(z, next(), 4, 1, 5, 8);
    g.SetSurface4(z, next(), 5, 6, 7, 8);
    // Corners 10 and 9 are listed here too, so that the floor shares its edge with the door's sill
    // corner to corner. The order runs against the ceiling's, which turns the floor to face down.
    g.SetSurface6(z, next(), 1, 4, 3, 10, 9, 2);
    g.SetSurface4(z, next(), 9, 10, 11, 12);
    const char* side = layout == 1 ? "main_second" : layout == 2 ? "garage" : "main";
    // Surface 1 has its own value because layout 3 gives it 999 while surfaces 4 and 5 get 2; in
    // layouts 1 and 2 all three agree.
    const int share1 = layout == 1 ? 0 : layout == 2 ? 2 : 999;
    const int share = layout == 1 ? 0 : 2;
    const int slab = layout == 1 ? 28 : layout == 2 ? 999 : 1;
    cnn.AddConnection(1, z, share1, cf, "main_share", "OPAQ", "VERT", "kvest_wall_r", side, 3, 16, 0);
    cnn.AddConnection(2, z, 0, cf, "front_garage", "OPAQ", "VERT", "kvest_wall", "EXTERIOR", 0, 0, 0);
    cnn.AddConnection(3, z, 0, cf, "side_wall", "OPAQ", "VERT", "kvest_wall", "EXTERIOR", 0, 0, 0);
    cnn.AddConnection(4, z, share, cf, "garage_back", "OPAQ", "VERT", "kvest_wall_r", side, 3, 17, 0);
    cnn.AddConnection(5, z, share, cf, "garage_ceiln", "OPAQ", "CEIL", "exp_flr_r", side, 3, 18, 0);
    cnn.AddConnection(6, z, slab, cf, "slab-on-grad", "OPAQ", "FLOR", "slab_floor", "BASESIMP", 6, 1, 100);
    cnn.AddConnection(7, z, layout == 3 ? 999 : 0, cf, "garage_door", "OPAQ", "VERT", "ext_doors", "EXTERIOR", 0, 0, 0);
    // Takes the area from the member, so a layout must set fGarageArea before it calls this
    // function.
    g.fBaseArea[q] = g.fGarageArea;
}

}  // namespace

void EspGeometry::BuildGarageLayout1(EspConstructionFile& cf, EspConnections& cnn, EspBasement&, int*) {
    const float B = fGarageValue1, A = fGarageValue2, H = fGarageHeight;
    const float Wm = fMainFloorWidth, Lm = fMainFloorLength, z0 = fBsmtWallHeight;
    fGarageArea = B * A;
    // The box runs from (A, B) to the main floor's far corner (Wm, Lm). The door keeps 0.25 from
    // each end of the wall x = Wm and is 2 high: with B = 4, Lm = 10 and z0 = 2.4 it spans y 4.25
    // to 9.75 and z 2.4 to 4.4. This needs a wall longer than 0.5 and H above 2.
    const std::array<GarageCorner, 12> v = {{{A, B, z0},
                                             {Wm, B, z0},
                                             {Wm, Lm, z0},
                                             {A, Lm, z0},
                                             {A, B, z0 + H},
                                             {Wm, B, z0 + H},
                                             {Wm, Lm, z0 + H},
                                             {A, Lm, z0 + H},
                                             {Wm, B + 0.25f, z0},
                                             {Wm, Lm - 0.25f, z0},
                                             {Wm, Lm - 0.25f, z0 + 2.0f},
                                             {Wm, B + 0.25f, z0 + 2.0f}}};
    build_garage(*this, cf, cnn, v, 1);
}

// Layout 2 is settled as the box of layout 3 (from x = E to A and y = C to
// B, the door in the face x = A): the corners the layout was given do not
// close (two coincide and the lower ones stand at the garage's height).
void EspGeometry::BuildGarageLayout2(EspConstructionFile& cf, EspConnections& cnn, EspBasement&, int*) {
    const float B = fGarageValue1, A = fGarageValue2, C = fGarageValue3, E = fGarageValue4, H = fGarageHeight;
    const float z0 = fBsmtWallHeight;
    fGarageArea = (A - E) * B + E * E;
    const int z = iGarageZone();
    if (z >= 1 && z <= kMaxZones)
        sZoneDescription[static_cast<std::size_t>(z - 1)] = "garage describes the garage with slab on grade floor, exterior s";
    const std::array<GarageCorner, 12> v = {{{E, C, z0},
                                             {A, C, z0},
                                             {A, B, z0},
                                             {E, B, z0},
                                             {E, C, z0 + H},
                                             {A, C, z0 + H},
                                             {A, B, z0 + H},
                                             {E, B, z0 + H},
                                             {A, C + 0.25f, z0},
                                             {A, B - 0.25f, z0},
                                             {A, B - 0.25f, z0 + 2.0f},
                                             {A, C + 0.25f, z0 + 2.0f}}};
    build_garage(*this, cf, cnn, v, 2);
    // Runs after build_garage and replaces the zero that BuildGarageByLayout put in the first
    // base-surface entry.
    if (z >= 1 && z <= kMaxZones) {
        SetInsolation(z, 3, 0, 0, 0, 0);
        iBaseSurface[z - 1][0] = cnn.iGarageBaseSurface;
        for (int k = 1; k < 6; ++k) iBaseSurface[z - 1][k] = 0;
        fBaseArea[static_cast<std::size_t>(z - 1)] = fGarageArea;
    }
}

void EspGeometry::BuildGarageLayout3(EspConstructionFile& cf, EspConnections& cnn, EspBasement&, int*) {
    const float B = fGarageValue1, A = fGarageValue2, C = fGarageValue3, E = fGarageValue4, H = fGarageHeight;
    const float z0 = fBsmtWallHeight;
    fGarageArea = C * A + (A - E) * B;
    const std::array<GarageCorner, 12> v = {{{E, C, z0},
                                             {A, C, z0},
                                             {A, B, z0},
                                             {E, B, z0},
                                             {E, C, z0 + H},
                                             {A, C, z0 + H},
                                             {A, B, z0 + H},
                                             {E, B, z0 + H},
                                             {A, 7.07f, z0},
                                             {A, 11.95f, z0},
                                             {A, 11.95f, 4.6f},
                                             {A, 7.07f, 4.6f}}};
    build_garage(*this, cf, cnn, v, 3);
}

void EspGeometry::BuildGarageByLayout(EspConstructionFile& cf, EspConnections& cnn, EspBasement& b) {
    const int z = iGarageZone();
    if (z < 1 || z > kMaxZones) return;
    const std::size_t q = static_cast<std::size_t>(z - 1);
    sZoneDescription[q] = "garage describes the garage with slab on grade floor, exterior s";
    // Cleared before the layout runs, because layout 2 writes its own base surface into this row.
    for (int k = 0; k < kMaxSurfaces; ++k) iBaseSurface[q][k] = 0;
    SetInsolation(z, 3, 0, 0, 0, 0);
    int* count = &SurfaceCounts[q];
    switch (iGarageLayout) {
        case 1: BuildGarageLayout1(cf, cnn, b, count); break;
        case 2: BuildGarageLayout2(cf, cnn, b, count); break;
        // Layout 8 shares the builder of layout 3, which passes 3 on, so both get the same table
        // entries.
        case 3:
        case 8: BuildGarageLayout3(cf, cnn, b, count); break;
        // Any other layout number builds no surfaces, though the description, the cleared row and
        // the insolation call above have already taken effect.
        default: break;
    }
}

}  // namespace espr
