// The attic zone: the roof over the main zone by plan shape (rectangle,
// L, T, heeled rectangle, heeled L) and the attic floor on the main zone's
// ceiling.
#include "rt/std_common.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "espr/esp_components.h"
#include "espr/esp_message_log.h"
#include "esp_zone_internal.h"

namespace espr {

namespace {

// End gives a surface the "VERT" orientation, the "cladding" label and, unless the caller says
// otherwise, the gable-end construction. Slope gives "SLOP", "asphalt" and roofing.
enum class RoofKind { Slope, End };

// Registers surface s of the attic with the roof conventions: a slope
// ("SLOP", "asphalt", roofing) or a gable end ("VERT", "cladding",
// gable-end construction).
void roof_surface(EspGeometry& g, EspConstructionFile& cf, EspConnections& cnn, int A, int s,
                  const std::vector<int>& list, const char* name, RoofKind kind, const char* label = nullptr,
                  int gable = -1) {
    // A refused outline gets neither a connection nor a construction. The number s was already
    // claimed by next_surface, because the callers evaluate it as an argument.
    if (!set_valid_outline(g, A, s, list, name)) return;
    const bool end = kind == RoofKind::End;
    cnn.AddConnection(s, A, 0, cf, name, "OPAQ", end ? "VERT" : "SLOP", label ? label : (end ? "cladding" : "asphalt"),
                      "EXTERIOR", 0, 0, 0);
    // A gable of -1 lets the kind decide, while 0 or 1 overrides it for the construction alone. A
    // heel passed as Slope with gable 1 is thus connected as "SLOP" but built as a gable end.
    cf.AssignRoofConstruction(A, s, cf.Roof, gable >= 0 ? gable == 1 : end);
}

// The next surface number of the zone, or 0 (with a message) when the zone
// is full.
int next_surface(EspGeometry& g, int A) {
    // Surface numbers start at 1, so the count plus one is the next free number. It is checked
    // before the count is written, and a full zone keeps its old count.
    const int s = g.SurfaceCounts[static_cast<std::size_t>(A - 1)] + 1;
    if (!EspSurfaceInRange(A, s, "Attic")) return 0;
    g.SurfaceCounts[static_cast<std::size_t>(A - 1)] = s;
    return s;
}

}  // namespace

// Declared ahead because BuildAtticZone needs it, while the definition stands with the heel ring
// code further down.
static std::vector<EspPoint> main_ring_corners(const EspGeometry& g);

// Clears the attic's tables, lets one roof builder fill them by plan shape and then sees to the
// floor. The heeled builders make their own floor. For the others it is added here, after the
// roof, since it reuses the eave corners the roof has set. The main zone must be complete first,
// because its ceiling and wall ring are read.
void EspGeometry::BuildAtticZone(EspConstructionFile& cf, EspConnections& cnn, int planShape) {
    const int A = iAtticZone();
    if (A < 1 || A > kMaxZones) return;
    const std::size_t q = static_cast<std::size_t>(A - 1);
    EspSurfaceNode* C = cf.Ceilings;
    // Without a ceiling there is no roof type, slope or area to work from. The method leaves
    // before the tables are cleared.
    if (!C) {
        EsprPost(33248);
        return;
    }
    sZoneDescription[q] = "describes the roof or attic zone";
    SetInsolation(A, 3, 0, 0, 0, 0);
    // The builders number their corners from 1, and the floor further down relies on the roof's
    // surfaces starting at 1, so both counts have to go back to zero first.
    SurfaceCounts[q] = 0;
    iVertexCount[q] = 0;
    iAtticCeilingType = C->ceilingType;
    fHeelHeight = C->heelHeight;
    int floorSurface = 0;
    bool heeled = false;
    switch (planShape) {
        case 2: BuildTShapedRoof(cf, cnn, C->ceilingNumber); break;
        case 3: BuildLShapedRoof(cf, cnn, C->ceilingNumber); break;
        case 4:
        case 5:
        case 6:
        case 7: {
            // The heeled roof covers the ceiling: its span across the ridge
            // is the ceiling's area over its length.
            const float span = C->length > 0 ? C->area / C->length : 0.0f;
            // The span lies along x and the basement floor length along y, parallel to the ridge.
            // A ceiling of 96 square metres and 12 m length gives a span of 8 m. A length of zero
            // gives a span of zero, for which the builder makes no roof.
            BuildHeeledRectangleRoof(cf, cnn, cnn.iMainCeilingSurface, 0, 0, fAtticFloorZ, span, fBsmtFloorLength);
            heeled = true;
            // The heeled rectangle's floor is made last, so the count is its number. A roof
            // refused at the start leaves the count, and so the floor, at 0.
            floorSurface = SurfaceCounts[q];
            break;
        }
        case 8:
            // The heel ring of the L-shaped roof stands on the six corners
            // of the main part and its addition; a plan of shape 8 laid out
            // as a rectangle gets the rectangle's roof.
            if (main_ring_corners(*this).size() == 6) {
                // The cut corner of the L, named as for plan shape 3 by the
                // numbers of west and south walls, when no step named it.
                if (cf.iWallLayoutCode < 5 || cf.iWallLayoutCode > 8) {
                    int west = 0, south = 0;
                    for (EspSurfaceNode* w = cf.Walls; w; w = w->next) {
                        if (w->side == 7) ++west;
                        if (w->side == 1) ++south;
                    }
                    // Only the parity of the two counts matters. One west wall and two south walls
                    // give 5 (south-east corner cut), two and two give 6 (south-west), one and one
                    // give 7 (north-east), two and one give 8 (north-west). The code is stored in
                    // cf because the roof builder reads it from there.
                    cf.iWallLayoutCode = west % 2 == 0 ? (south % 2 == 0 ? 6 : 8) : (south % 2 == 0 ? 5 : 7);
                }
                // This has to come before the roof builder, which refuses to work without the six
                // heels and twelve vertices made here.
                CopyMainZoneIntoAttic(cf);
                BuildHeeledLShapedRoof(cf, cnn, C->ceilingNumber);
                heeled = true;
                // Surfaces 1 to 6 are the heels and 7 is the floor, with the roof slopes after it,
                // so the count cannot serve as the floor's number here.
                floorSurface = SurfaceCounts[q] >= 7 ? 7 : 0;
            } else {
                BuildRectangleRoof(cf, cnn, C->ceilingNumber);
            }
            break;
        default: BuildRectangleRoof(cf, cnn, C->ceilingNumber); break;
    }
    // A builder leaves the count at zero when the ceiling type is not 2, 3 or 5, or when the wall
    // layout code does not fit the plan shape.
    if (!heeled && SurfaceCounts[q] == 0) {
        // No roof over the attic: a floor alone would leave the zone open.
        // The attic stays empty and the main zone's ceiling faces the
        // outside.
        EsprPost(33249);
        const int mc = cnn.iMainCeilingSurface;
        const int main = MainZoneIndex();
        if (main >= 1 && main <= kMaxZones && mc >= 1 && mc <= cnn.iZoneConnCount[static_cast<std::size_t>(main - 1)]) {
            EspConnections::Entry& e = cnn.Table[main - 1][mc - 1];
            // The entry is changed only if it still points to the attic, so a ceiling already
            // connected elsewhere keeps its connection. The table is indexed from zero, while
            // zones and surfaces count from 1.
            if (e.type == 3 && e.otherZone == A) {
                e.type = 0;
                e.otherZone = 0;
                e.otherSurface = 0;
                cnn.OtherSide[static_cast<std::size_t>(main - 1)][static_cast<std::size_t>(mc - 1)] = "EXTERIOR";
            }
        }
    } else if (!heeled) {
        // The attic floor needs as many corners as the main ceiling it lies on, since the two are
        // the two faces of one construction.
        int n = SurfaceVertexCount(MainZoneIndex(), cnn.iMainCeilingSurface);
        // A ring with walls in line (a plan of shape 8 laid out as one
        // rectangle, a wall split where the partition to the adjoining
        // dwelling starts) has corners of its own only where it turns.
        if (planShape == 8 || !PartySurfaces.empty()) {
            const int corners = static_cast<int>(main_ring_corners(*this).size());
            // Fewer than three corners cannot bound a floor, so such a result is ignored. The
            // number is only ever lowered, never raised above the ceiling's own corner count.
            if (corners >= 3 && corners < n) n = corners;
        }
        const int made = SurfaceCounts[q];
        // The floor reads the first corner of the roof's first n surfaces;
        // where these were not made it is the floor outline 1 to n itself.
        std::vector<int> list;
        for (int i = 1; i <= n; ++i) {
            // The pitched roofs start surface i at eave corner i, so v equals i. A flat rectangle
            // is the single surface 4, 3, 2, 1: for i = 1 this reads 4, which the next line
            // replaces by 1, and for i = 2 to 4 no surface exists. The list comes out as 1 to n
            // either way.
            int v = i <= made ? SurfaceVertex(A, i, 1) : 0;
            if (v != i) v = i;
            list.push_back(v);
        }
        const int f = next_surface(*this, A);
        // The eave corners run clockwise seen from above, which makes the floor face down towards
        // the main zone.
        if (f && set_valid_outline(*this, A, f, list, "to_main")) {
            cnn.AddConnection(f, A, 1, cf, "to_main", "OPAQ", "FLOR", "ceiling_r", "main", 3, cnn.iMainCeilingSurface, 0);
            cf.AssignCeilingConstruction(A, f, C, true);
            floorSurface = f;
        }
    }
    // Zero stands for an attic without a floor, here and in the base surface list below.
    cnn.iAtticFloorSurface = floorSurface;
    iBaseSurface[q][0] = floorSurface;
    for (int k = 1; k < 6; ++k) iBaseSurface[q][k] = 0;
    fBaseArea[q] = fAtticFloorArea;
}

// Sets eave corners 1 to 4 from the south-west, clockwise seen from above, and a ridge from 5
// (south) to 6 (north) halfway across. Types 2 and 3 give two slopes and two ends, and type 5 one
// flat surface. Another type makes nothing, which BuildAtticZone takes as no roof.
void EspGeometry::BuildRectangleRoof(EspConstructionFile& cf, EspConnections& cnn, int) {
    const int A = iAtticZone();
    EspSurfaceNode* C = cf.Ceilings;
    if (!C || A < 1 || A > kMaxZones) return;
    iAtticCeilingType = C->ceilingType;
    fAtticFloorArea = C->area;
    const float z0 = fLevelZ = fBsmtWallHeight + fMainZoneHeight;
    const float N = fAtticNorthLength, E = fAtticEastLength, W = fAtticWestLength, S = fAtticSouthLength;
    // The rise is the slope over half the south length: slope 0.5 over 8 m gives 2 m.
    const float h = fHRoof = C->roofSlope * S / 2;
    const int type = iAtticCeilingType;
    // Type 3 pulls both ridge ends in by the rise, so its ends lean inwards. Otherwise the inset
    // is zero and the ends stand upright over the end walls.
    const float i = fHipInset = type == 3 ? h : 0.0f;
    SetVertex(A, 1, 0, 0, z0);
    SetVertex(A, 2, 0, W, z0);
    SetVertex(A, 3, N, W, z0);
    SetVertex(A, 4, N, 0, z0);
    if (type == 2 || type == 3) {
        SetVertex(A, 5, N / 2, i, z0 + h);
        SetVertex(A, 6, N / 2, E - i, z0 + h);
        const char* endLabel = type == 2 ? "cladding" : "asphalt";
        // These four calls must stay in this order: it makes surface i start at eave corner i,
        // which the floor in BuildAtticZone reads back. Going from the eave up to the ridge and
        // back down makes the surface face outwards.
        roof_surface(*this, cf, cnn, A, next_surface(*this, A), {1, 5, 6, 2}, "WestSlope", RoofKind::Slope);
        roof_surface(*this, cf, cnn, A, next_surface(*this, A), {2, 6, 3}, "NorthEnd", RoofKind::End, endLabel);
        roof_surface(*this, cf, cnn, A, next_surface(*this, A), {3, 6, 5, 4}, "EastSlope", RoofKind::Slope);
        roof_surface(*this, cf, cnn, A, next_surface(*this, A), {4, 5, 1}, "SouthEnd", RoofKind::End, endLabel);
    } else if (type == 5) {
        // A flat roof faces up: the floor outline read the other way round.
        roof_surface(*this, cf, cnn, A, next_surface(*this, A), {4, 3, 2, 1}, "FlatRoof", RoofKind::Slope);
    }
}

// Copies the main zone's wall lengths, and for floor shapes 2 and 3 the wall segments as well. It
// has to run before the rectangle, L and T builders, which take their corners from these fields.
void EspGeometry::SetAtticFloorDimensions(int) {
    fAtticEastLength = fEastWallLength;
    fAtticSouthLength = fSouthWallLength;
    fAtticWestLength = fWestWallLength;
    fAtticNorthLength = fNorthWallLength;
    // A first value taken from the east length. BuildRectangleRoof replaces it with the rise over
    // the south length.
    fHRoof = fRoofSlope * fEastWallLength / 2;
    if (iAtticFloorShape == 1) {
        fAtticFloorLength = fPlanLongSide;
        fAtticFloorWidth = fPlanShortSide;
    } else if (iAtticFloorShape == 2 || iAtticFloorShape == 3) {
        fAtticNorth1 = fMainNorthSegment1, fAtticNorth2 = fMainNorthSegment2;
        fAtticWest1 = fMainWestSegment1, fAtticWest2 = fMainWestSegment2;
        fAtticSouth1 = fMainSouthSegment1, fAtticSouth2 = fMainSouthSegment2;
        fAtticEast1 = fMainEastSegment1, fAtticEast2 = fMainEastSegment2;
    }
}

void EspGeometry::DumpAtticDimensions() const {
    std::FILE* f = EspLogFile();
    if (!f) return;
    std::fprintf(f, "==== Attic Zone Dimensions ====\n");
    std::fprintf(f, "fAtticFloorLength      = %f\n", static_cast<double>(fAtticFloorLength));
    std::fprintf(f, "fAtticFloorWidth       = %f\n", static_cast<double>(fAtticFloorWidth));
    std::fprintf(f, "iAtticFloorShape       = %d\n", iAtticFloorShape);
    std::fprintf(f, "fHRoof       = %f\n", static_cast<double>(fHRoof));
    std::fprintf(f, "fAtticWallDepth        = %f\n", static_cast<double>(fAtticWallDepth));
    std::fprintf(f, "fAtticFloorArea        = %f\n", static_cast<double>(fAtticFloorArea));
}

// Builds the whole heeled attic on a rectangle with its corner at (ox, oy, oz), w along x and l
// along y: upright heels of height t, the roof on top of them and then the floor. The ridge runs
// along y at half of w. The floor must stay last, because BuildAtticZone takes the surface count
// as its number.
void EspGeometry::BuildHeeledRectangleRoof(EspConstructionFile& cf, EspConnections& cnn, int ceilingSurface, float ox,
                                           float oy, float oz, float w, float l) {
    const int A = iAtticZone();
    EspSurfaceNode* C = cf.Ceilings;
    if (!C || A < 1 || A > kMaxZones) return;
    const float t = C->heelHeight;
    const int c = C->ceilingType;
    fHeelHeight = t;
    iAtticCeilingType = c;
    fAtticFloorArea = C->area;
    const float H = fHRoof = w * C->roofSlope / 2;
    if (c != 2 && c != 3 && c != 5) return;
    // Written as !(w > 0) so that a NaN is refused too. Infinite values pass that comparison and
    // need the separate tests.
    if (!(w > 0) || !(l > 0) || !std::isfinite(w) || !std::isfinite(l) || !std::isfinite(H)) {
        EsprPost(33250, {EsprNumber("%.2f", w), EsprNumber("%.2f", l)});
        return;
    }
    const std::size_t q = static_cast<std::size_t>(A - 1);
    const int n0 = iVertexCount[q];
    // Room for all ten corners is checked before the first is set, so a full zone is not left with
    // part of a roof. A flat roof uses eight of them.
    if (n0 + 10 > kMaxVertices) {
        EsprPost(33251);
        return;
    }
    // The outlines below use local corner numbers 1 to 10, and V shifts them past the vertices the
    // zone already holds. With n0 = 4, local corner 1 is vertex 5.
    auto V = [n0](int k) { return n0 + k; };
    SetVertex(A, V(1), ox, oy, oz);
    SetVertex(A, V(2), ox + w, oy, oz);
    SetVertex(A, V(3), ox + w, oy + l, oz);
    SetVertex(A, V(4), ox, oy + l, oz);
    SetVertex(A, V(5), ox, oy, oz + t);
    SetVertex(A, V(6), ox + w, oy, oz + t);
    SetVertex(A, V(7), ox + w, oy + l, oz + t);
    SetVertex(A, V(8), ox, oy + l, oz + t);
    if (c == 2) {
        SetVertex(A, V(9), ox + w / 2, oy, oz + H + t);
        SetVertex(A, V(10), ox + w / 2, oy + l, oz + H + t);
    } else if (c == 3) {
        // The ridge starts and ends half a span in from the end walls. With w = 8 and l = 12 it
        // runs from y = 4 to y = 8. The gable roof above keeps it at the full length.
        SetVertex(A, V(9), ox + w / 2, oy + w / 2, oz + H + t);
        SetVertex(A, V(10), ox + w / 2, oy + l - w / 2, oz + H + t);
    }
    auto S = [&](std::initializer_list<int> ks, const char* name, int gable) {
        std::vector<int> list;
        for (int k : ks) list.push_back(V(k));
        roof_surface(*this, cf, cnn, A, next_surface(*this, A), list, name, RoofKind::Slope, "asphalt", gable);
    };
    // Heels of no height have no outline: they are left out.
    if (t > 0) {
        // Local corners 1 to 4 are the heel's foot and 5 to 8 its top, numbered alike, so 5 stands
        // above 1. The order of the corners turns the heel outwards.
        S({1, 2, 6, 5}, "Front_heel", 1);
        S({2, 3, 7, 6}, "Right_heel", 1);
        S({3, 4, 8, 7}, "Back_heel", 1);
        S({1, 5, 8, 4}, "Left_heel", 1);
    }
    if (c == 5) {
        S({5, 6, 7, 8}, "Roof", 0);
    } else {
        // With type 2 the ridge ends stand over the end walls, so the two triangles are upright
        // and take the gable-end construction. With type 3 they lean inwards and are built as
        // roofing.
        S({5, 6, 9}, "Front_slope", c == 2 ? 1 : 0);
        S({6, 7, 10, 9}, "Right_slope", 0);
        S({7, 8, 10}, "Back_slope", c == 2 ? 1 : 0);
        S({8, 5, 9, 10}, "Left_slope", 0);
    }
    const int s = next_surface(*this, A);
    // Clockwise seen from above, so the floor faces down.
    if (!s || !set_valid_outline(*this, A, s, {V(3), V(2), V(1), V(4)}, "to_main")) return;
    cnn.AddConnection(s, A, 1, cf, "to_main", "OPAQ", "FLOR", "ceiling_r", "main", 3, ceilingSurface, 0);
    // The main ceiling was connected before this floor had a number, so its entry in the first
    // zone's table gets the number now. The check keeps the one-based surface number inside the
    // table.
    if (ceilingSurface >= 1 && ceilingSurface <= kMaxSurfaces) cnn.Table[0][ceilingSurface - 1].otherSurface = s;
    cf.AssignSurfaceConstruction(A, s, C, true);
}

// Sets eave corners 1 to 6 and ridge points 7 to 9 by the layout code, then makes one surface for
// each eave edge. Codes outside 5 to 8 name no cut corner and leave the attic without surfaces.
// The floor is left to BuildAtticZone.
void EspGeometry::BuildLShapedRoof(EspConstructionFile& cf, EspConnections& cnn, int) {
    const int A = iAtticZone();
    EspSurfaceNode* C = cf.Ceilings;
    if (!C || A < 1 || A > kMaxZones) return;
    fHeelHeight = C->heelHeight;
    const int layout = cf.iWallLayoutCode;
    if (layout < 5 || layout > 8) return;
    const float z0 = fLevelZ;
    const float L1 = fAtticSouthLength, L3 = fAtticEastLength, L5 = fAtticNorthLength, L7 = fAtticWestLength;
    const float a1 = fAtticSouth1, b1 = fAtticSouth2, a3 = fAtticEast1, b3 = fAtticEast2;
    const float a5 = fAtticNorth1, b5 = fAtticNorth2, a7 = fAtticWest1, b7 = fAtticWest2;
    const float m3 = fMainEastSegment1, m5 = fMainNorthSegment1, m7 = fMainWestSegment1;
    struct P2 {
        float x, y;
    };
    P2 foot[6];
    // The corners start on the west side and run clockwise. Code 5 is the L with its south-east
    // corner cut, 6 south-west, 7 north-east and 8 north-west. Some cases take the lengths from
    // opposite sides, so the outline is square only if these agree: in layout 6 the east edge runs
    // from x = L1 to x = L5.
    switch (layout) {
        case 5: foot[0] = {0, 0}, foot[1] = {0, L7}, foot[2] = {L5, L7}, foot[3] = {L5, b3}, foot[4] = {b1, b3}, foot[5] = {b1, 0}; break;
        case 6: foot[0] = {0, b7}, foot[1] = {0, L3}, foot[2] = {L1, L7}, foot[3] = {L5, 0}, foot[4] = {b1, 0}, foot[5] = {b1, b7}; break;
        case 7: foot[0] = {0, 0}, foot[1] = {0, L7}, foot[2] = {a5, L7}, foot[3] = {m5, b3}, foot[4] = {L1, b3}, foot[5] = {L1, 0}; break;
        default: foot[0] = {0, 0}, foot[1] = {0, a7}, foot[2] = {a5, a7}, foot[3] = {a5, L3}, foot[4] = {L1, L3}, foot[5] = {L1, 0}; break;
    }
    for (int k = 0; k < 6; ++k) SetVertex(A, k + 1, foot[k].x, foot[k].y, z0);
    // Read from the field that BuildAtticZone has set, not from the ceiling node, so this method
    // relies on that call.
    const int c = iAtticCeilingType;
    if (c == 5) {
        if (layout == 7) fHRoof = 0;
        roof_surface(*this, cf, cnn, A, next_surface(*this, A), {6, 5, 4, 3, 2, 1}, "FlatRoof", RoofKind::Slope);
        return;
    }
    if (c != 2 && c != 3) return;
    // Two slopes are in use: layout 7 takes the ceiling's own, the other layouts the plan's.
    const float s = fRoofSlope, s1 = C->roofSlope;
    float H = 0, E1 = 0, E2 = 0;
    switch (layout) {
        // H is the rise over half a wing's width, and E1 and E2 are the hip insets at the two free
        // ridge ends. In layout 5 a slope of 0.5 with b3 = 6 gives H = 1.5.
        case 5: H = s * b3 / 2, E1 = s * b1 / 2, E2 = s * a3 / 2; break;
        case 6: H = s * b7 / 2, E1 = s * a5 / 2, E2 = s * a3 / 2; break;
        case 7: H = s1 * a5 / 2, E1 = s1 * b3 / 2, E2 = s1 * a5 / 2; break;
        default: H = s * a5 / 2, E1 = s * a7 / 2, E2 = s * a5 / 2; break;
    }
    // Gable roofs have no inset, so the ridge runs out to the end walls.
    if (c == 2) E1 = E2 = 0;
    fHRoof = H;
    fWingHipInset[0] = E1;
    fWingHipInset[1] = E2;
    P2 ridge[3];
    switch (layout) {
        // The three points are the two free ridge ends and the bend where the wings meet. The bend
        // is vertex 8 in layouts 5, 6 and 8 but vertex 7 in layout 7, and the outlines below
        // depend on that.
        case 5: ridge[0] = {b1 / 2, E2}, ridge[1] = {b1 / 2, L7 - m3 / 2}, ridge[2] = {L5 - E1, L7 - m3 / 2}; break;
        case 6: ridge[0] = {E1, b7 + m7 / 2}, ridge[1] = {b1 + a1 / 2, b7 + a7 / 2}, ridge[2] = {b1 + a1 / 2, E2}; break;
        case 7: ridge[0] = {a5 / 2, b3 / 2}, ridge[1] = {a5 / 2, L7 - E2}, ridge[2] = {a1 - E1, b3 / 2}; break;
        default: ridge[0] = {E1, a7 / 2}, ridge[1] = {a5 + b5 / 2, a7 / 2}, ridge[2] = {a5 + b5 / 2, L3 - E2}; break;
    }
    for (int k = 0; k < 3; ++k) SetVertex(A, k + 7, ridge[k].x, ridge[k].y, z0 + H);
    // The flag end picks orientation and label, while gable picks the construction. The name is
    // passed on as a label and decides neither.
    struct Row {
        const char* name;
        std::vector<int> v;
        bool end;
        int gable;
    };
    std::vector<Row> rows;
    // Row k covers the eave edge from corner k to the next one: up to the ridge, along it and back
    // down. A row with one ridge point is a triangle at a ridge end. Keep the rows in this order,
    // since they become surfaces 1 to 6 and BuildAtticZone expects surface k to start at corner k.
    switch (layout) {
        case 5:
            rows = {{"FirstWestGable", {1, 7, 8, 2}, false, 0}, {"NorthSlope", {2, 8, 9, 3}, false, 0},
                    {"EastEnd", {3, 9, 4}, true, 0},            {"FirstSouthGable", {4, 9, 8, 5}, false, 0},
                    {"SecondWestSlope", {5, 8, 7, 6}, false, 0}, {"SouthEnd", {6, 7, 1}, true, 1}};
            break;
        case 6:
            rows = {{"WestGableEnd", {1, 7, 2}, true, 1},       {"NorthSlope", {2, 7, 8, 3}, false, 0},
                    {"EastSlope", {3, 8, 9, 4}, false, 0},      {"SouthGableEnd", {4, 9, 5}, true, 1},
                    {"SecondWestSlope", {5, 9, 8, 6}, false, 0}, {"FirstSouthSlope", {6, 8, 7, 1}, false, 0}};
            break;
        case 7:
            rows = {{"FirstWestGable", {1, 7, 8, 2}, false, 0}, {"NorthEnd", {2, 8, 3}, true, 1},
                    {"EastSlope", {3, 8, 7, 4}, false, 0},      {"FirstSouthGable", {4, 7, 9, 5}, false, 0},
                    {"WestEnd", {5, 9, 6}, true, 1},            {"FirstSouthSlope", {6, 9, 7, 1}, false, 0}};
            break;
        default:
            rows = {{"WestEnd", {1, 7, 2}, true, 1},            {"NorthSlope", {2, 7, 8, 3}, false, 0},
                    {"EastSlope", {3, 8, 9, 4}, false, 0},      {"SouthEnd", {4, 9, 5}, true, 1},
                    {"SecondWestSlope", {5, 9, 8, 6}, false, 0}, {"FirstSouthSlope", {6, 8, 7, 1}, false, 0}};
            break;
    }
    for (const Row& r : rows)
        roof_surface(*this, cf, cnn, A, next_surface(*this, A), r.v, r.name, r.end ? RoofKind::End : RoofKind::Slope,
                     nullptr, r.gable);
}

// Works like the L-shaped roof with eight eave corners, four ridge points (9 to 12) and eight
// surfaces. The stem of the T points south in layout 1, north in 2, west in 3 and east in 4. Other
// codes leave the attic without surfaces.
void EspGeometry::BuildTShapedRoof(EspConstructionFile& cf, EspConnections& cnn, int) {
    const int A = iAtticZone();
    EspSurfaceNode* C = cf.Ceilings;
    if (!C || A < 1 || A > kMaxZones) return;
    iAtticCeilingType = C->ceilingType;
    fAtticFloorArea = C->area;
    fHeelHeight = C->heelHeight;
    const int layout = cf.iWallLayoutCode;
    if (layout < 1 || layout > 4) return;
    const float aN = fAtticNorthLength, aE = fAtticEastLength, aW = fAtticWestLength, aS = fAtticSouthLength;
    const float aN1 = fAtticNorth1, aN2 = fAtticNorth2, aW1 = fAtticWest1, aW2 = fAtticWest2;
    const float aS1 = fAtticSouth1, aS2 = fAtticSouth2, aE1 = fAtticEast1, aE2 = fAtticEast2;
    const float N = fNorthWallLength, E = fEastWallLength, W = fWestWallLength, S = fSouthWallLength;
    const float mN1 = fMainNorthSegment1, mN2 = fMainNorthSegment2, mW1 = fMainWestSegment1, mW2 = fMainWestSegment2;
    const float mS2 = fMainSouthSegment2, mE1 = fMainEastSegment1, mE2 = fMainEastSegment2;
    // Layouts 1 and 3 take the rise from the ceiling's slope p, layouts 2 and 4 from the plan's
    // slope P.
    const float z0 = fLevelZ, p = C->roofSlope, P = fRoofSlope;
    const int type = iAtticCeilingType;
    float fx[8], fy[8];
    auto F = [&](int k, float x, float y) { fx[k - 1] = x, fy[k - 1] = y; };
    switch (layout) {
        case 1:
            F(1, 0, aW - aW1), F(2, 0, aE), F(3, aN, aE), F(4, aN, aE2), F(5, aN - aS1, aE2), F(6, aN - aS1, 0),
                F(7, aN - aS1 - aS2, 0), F(8, aN - aS1 - aS2, aE - aW1);
            break;
        case 2:
            F(1, 0, 0), F(2, 0, aW1), F(3, aN1, aW1), F(4, aN1, aW), F(5, aN1 + aN2, aW), F(6, aN1 + aN2, aE2),
                F(7, aS, aE2), F(8, aS, 0);
            break;
        case 3: {
            // What is left of the west side south of the stem: a length of 12 with segments 4 and
            // 5 leaves 3, so the stem starts at y = 3.
            const float b = aW - aW1 - aW2;
            F(1, 0, b), F(2, 0, aW - aW2), F(3, aN1, aW - aW2), F(4, aN1, aW), F(5, aS, aE), F(6, aS, 0), F(7, aS2, 0),
                F(8, aS2, b);
            break;
        }
        default:
            F(1, 0, 0), F(2, 0, aW), F(3, aN1, aW), F(4, aN1, aW - aE1), F(5, aS, aW - aE1), F(6, aS, aW - aE1 - aE2),
                F(7, aS2, aW - aE1 - aE2), F(8, aS2, 0);
            break;
    }
    for (int k = 1; k <= 8; ++k) SetVertex(A, k, fx[k - 1], fy[k - 1], z0);
    if (type == 5) {
        // A flat roof faces up: the floor outline read the other way round.
        roof_surface(*this, cf, cnn, A, next_surface(*this, A), {8, 7, 6, 5, 4, 3, 2, 1}, "FlatRoof", RoofKind::Slope);
        return;
    }
    if (type != 2 && type != 3) return;
    float h = 0, rx[4], ry[4];
    // Takes the vertex number itself, 9 to 12, and shifts it to the array's start.
    auto R = [&](int k, float x, float y) { rx[k - 9] = x, ry[k - 9] = y; };
    struct Row {
        const char* name;
        std::vector<int> v;
        bool end;
    };
    std::vector<Row> rows;
    switch (layout) {
        case 1: {
            h = p * mW2 / 2;
            const float i = type == 3 ? h : 0.0f;
            // Vertex 10 is where the stem's ridge meets the bar's, as in layouts 2 and 4; in
            // layout 3 it is vertex 11. The slope on the bar's far side leaves that point out,
            // because the bar's ridge runs straight through it: NorthSlope goes from 9 directly to
            // 11.
            R(9, i, mW1 / 2 + mW2), R(10, N - aS1 - mS2 / 2, mW1 / 2 + mW2), R(11, N - i, mW1 / 2 + mW2),
                R(12, N - aS1 - mS2 / 2, i);
            rows = {{"WestEnd", {1, 9, 2}, true},          {"NorthSlope", {2, 9, 11, 3}, false},
                    {"EastEnd", {3, 11, 4}, true},         {"FirstSouthSlope", {4, 11, 10, 5}, false},
                    {"SecondEastSlope", {5, 10, 12, 6}, false}, {"SouthEnd", {6, 12, 7}, true},
                    {"WestSlope", {7, 12, 10, 8}, false},  {"ThirdSouthSlope", {8, 10, 9, 1}, false}};
            break;
        }
        case 2: {
            h = P * mW2 / 2;
            // The bar and the stem may differ in width, so their ridges get separate insets. With
            // P = 0.5 and aW2 = 6 the bar's ridge starts 1.5 m in. A gable roof has zero for both.
            const float w1 = type == 3 ? P * aW2 / 2 : 0.0f, w2 = type == 3 ? P * aN2 / 2 : 0.0f;
            fWingHipInset[0] = w1, fWingHipInset[1] = w2;
            R(9, w1, mW1 / 2), R(10, mN1 + mN2 / 2, mW1 / 2), R(11, S - w1, mW1 / 2), R(12, mN1 + mN2 / 2, mW1 + mW2 - w2);
            rows = {{"WestEnd", {1, 9, 2}, true},          {"FirstNorthSlope", {2, 9, 10, 3}, false},
                    {"WestSlope", {3, 10, 12, 4}, false},  {"NorthEnd", {4, 12, 5}, true},
                    {"FirstEastSlope", {5, 12, 10, 6}, false}, {"SecondNorthSlope", {6, 10, 11, 7}, false},
                    {"EastEnd", {7, 11, 8}, true},         {"SouthSlope", {8, 11, 9, 1}, false}};
            break;
        }
        case 3: {
            h = p * mN2 / 2;
            const float i = type == 3 ? h : 0.0f;
            const float b = aW - aW1 - aW2;
            R(9, i, aW1 / 2 + b), R(10, aN1 + aN2 / 2, i), R(11, aN1 + aN2 / 2, aW1 / 2 + b), R(12, aN1 + aN2 / 2, aW - i);
            rows = {{"WestEnd", {1, 9, 2}, true},          {"NorthSlope", {2, 9, 11, 3}, false},
                    {"EastAtticGable", {3, 11, 12, 4}, false}, {"NorthEnd", {4, 12, 5}, true},
                    {"SecondEastSlope", {5, 12, 10, 6}, false}, {"SouthEnd", {6, 10, 7}, true},
                    {"WestSlope", {7, 10, 11, 8}, false},  {"ThirdSouthSlope", {8, 11, 9, 1}, false}};
            break;
        }
        default: {
            h = P * mN1 / 2;
            const float w1 = type == 3 ? P * aE2 / 2 : 0.0f, w2 = type == 3 ? h : 0.0f;
            fWingHipInset[0] = w1, fWingHipInset[1] = w2;
            // The part of the east side south of the stem. With E = 12 and segments 4 and 5 it is
            // 3, which puts the stem's ridge at y = 5.5.
            const float c = E - (mE1 + mE2);
            R(9, mS2 / 2, w2), R(10, mS2 / 2, mE2 / 2 + c), R(11, mS2 / 2, W - w2), R(12, S - w1, mE2 / 2 + c);
            rows = {{"FirstWestGable", {1, 9, 11, 2}, false}, {"NorthEnd", {2, 11, 3}, true},
                    {"EastAtticGable", {3, 11, 10, 4}, false}, {"FirstSouthSlope", {4, 10, 12, 5}, false},
                    {"SecondEnd", {5, 12, 6}, true},          {"SouthAtticGable", {6, 12, 10, 7}, false},
                    {"WestSlope", {7, 10, 9, 8}, false},      {"SouthEnd", {8, 9, 1}, true}};
            break;
        }
    }
    for (int k = 9; k <= 12; ++k) SetVertex(A, k, rx[k - 9], ry[k - 9], z0 + h);
    // No gable value is passed, so the end flag settles the construction as well as the
    // orientation.
    for (const Row& r : rows)
        roof_surface(*this, cf, cnn, A, next_surface(*this, A), r.v, r.name, r.end ? RoofKind::End : RoofKind::Slope);
}

}  // namespace espr

namespace espr {

namespace {
// Heel ring numbers: the corner at the start of main wall k (k = 1..6) is
// vertex base(k) at the heel top and vertex top(k) at the main walls' top.
constexpr int kHeelBase[7] = {0, 1, 4, 6, 8, 10, 12};
// Entry 0 is a filler, since walls count from 1. Together the two tables use the numbers 1 to 12
// once each, and the outlines in BuildHeeledLShapedRoof are written with these numbers, so neither
// can change alone.
constexpr int kHeelTop[7] = {0, 2, 3, 5, 7, 9, 11};
}  // namespace

// The corners of the main zone's ring of walls (its first surfaces, one
// per wall), leaving out a corner where two walls run on in one line.
static std::vector<EspPoint> main_ring_corners(const EspGeometry& g) {
    std::vector<EspPoint> p;
    const int main = MainZoneIndex();
    // A wall's first vertex is its start corner at the foot, so one vertex per wall gives the ring
    // in order. This holds only while the walls are the main zone's first surfaces.
    for (int k = 1; k <= g.iWallSurfaceCount; ++k) p.push_back(g.GetVertex(main, g.SurfaceVertex(main, k, 1)));
    std::vector<EspPoint> corners;
    const std::size_t n = p.size();
    for (std::size_t k = 0; k < n; ++k) {
        // The index wraps round, so the first and last corners are tested against each other as
        // well.
        const EspPoint& a = p[(k + n - 1) % n];
        const EspPoint& b = p[k];
        const EspPoint& c = p[(k + 1) % n];
        // The cross product of the two edges that meet at b, zero when they run on in line. From
        // (0,0) over (0,5) to (0,9) it is 0 and the corner is dropped; turning to (6,5) instead
        // gives -30 and it stays.
        const float turn = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
        if (std::fabs(turn) > 1e-4f) corners.push_back(b);
    }
    return corners;
}

// Sets up the heel ring alone: twelve vertices and surfaces 1 to 6. If the main ring does not have
// six corners the attic is left empty, and BuildHeeledLShapedRoof then stops with a message.
void EspGeometry::CopyMainZoneIntoAttic(EspConstructionFile& cf) {
    const int A = iAtticZone();
    if (A < 1 || A > kMaxZones) return;
    const std::size_t q = static_cast<std::size_t>(A - 1);
    fHeelHeight = cf.Ceilings ? cf.Ceilings->heelHeight : 0.0f;
    // the top of the main zone's walls, where its ceiling lies
    const float top = fLevelZ;
    SurfaceCounts[q] = 0;
    iVertexCount[q] = 0;
    const std::vector<EspPoint> corners = main_ring_corners(*this);
    if (corners.size() != 6) return;
    // The six heels stand on the main walls, each facing out like its wall.
    for (int k = 1; k <= 6; ++k) {
        const EspPoint p = corners[static_cast<std::size_t>(k - 1)];
        SetVertex(A, kHeelBase[k], p.x, p.y, top + fHeelHeight);
        SetVertex(A, kHeelTop[k], p.x, p.y, top);
    }
    // The vertices were not set in rising order (4 before 3, 6 before 5), so the count is stated
    // outright.
    iVertexCount[q] = 12;
    for (int k = 1; k <= 6; ++k) {
        // The sixth heel closes the ring: k = 6 gives n = 1.
        const int n = k % 6 + 1;
        SetSurface4(A, k, kHeelTop[k], kHeelBase[k], kHeelBase[n], kHeelTop[n]);
    }
}

// Needs the ring from CopyMainZoneIntoAttic. It registers the six heels, adds the floor as surface
// 7 and then the roof above the heels. A layout code outside 5 to 8, or an unhandled ceiling type,
// stops it after the floor, so heels and floor are still there.
void EspGeometry::BuildHeeledLShapedRoof(EspConstructionFile& cf, EspConnections& cnn, int ceilingNumber) {
    const int A = iAtticZone();
    EspSurfaceNode* C = cf.Ceilings;
    if (!C || A < 1 || A > kMaxZones) return;
    const std::size_t q = static_cast<std::size_t>(A - 1);
    iAtticCeilingType = C->ceilingType;
    fAtticFloorArea = C->area;
    fHeelHeight = C->heelHeight;
    if (SurfaceCounts[q] < 6 || iVertexCount[q] < 12) {
        EsprPost(33252);
        return;
    }
    // Every list is read so that the surface faces out of the attic: the
    // heels as the walls below them, the floor down, the roof up.
    for (int k = 1; k <= 6; ++k) {
        cnn.AddConnection(k, A, 0, cf, "Heel", "OPAQ", "SLOP", "asphalt", "EXTERIOR", 0, 0, 0);
        cf.AssignRoofConstruction(A, k, cf.Roof, true);
    }
    // Makes next_surface return 7, the number BuildAtticZone expects the floor to have.
    SurfaceCounts[q] = 6;
    const int floorS = next_surface(*this, A);
    if (!floorS) return;
    // The lower vertices of the ring, starting at its second corner and in ring order, which makes
    // the floor face down.
    SetSurface6(A, floorS, 3, 5, 7, 9, 11, 2);
    cnn.AddConnection(floorS, A, 1, cf, "to_main", "OPAQ", "FLOR", "ceiling_r", "main", 3, ceilingNumber, 0);
    cf.AssignSurfaceConstruction(A, floorS, C, true);
    const float z0 = fLevelZ;
    for (int v : {2, 3, 5, 7, 9, 11}) fVertexZ[q][v - 1] = z0;
    const int layout = cf.iWallLayoutCode;
    if (layout < 5 || layout > 8) return;
    const int type = iAtticCeilingType;
    // The pitched outlines below are written in ring order and would face down into the attic.
    // Turning {13, 1, 4} into {4, 1, 13} makes the surface face up.
    auto reversed = [](std::vector<int> v) { return std::vector<int>(v.rbegin(), v.rend()); };
    if (type == 5) {
        roof_surface(*this, cf, cnn, A, next_surface(*this, A), {12, 10, 8, 6, 4, 1}, "FlatRoof", RoofKind::Slope);
        return;
    }
    if (type != 2 && type != 3) return;
    const float N = fNorthWallLength, E = fEastWallLength, W = fWestWallLength, p = C->roofSlope;
    const float mN1 = fMainNorthSegment1, mN2 = fMainNorthSegment2, mW1 = fMainWestSegment1, mW2 = fMainWestSegment2;
    const float mS1 = fMainSouthSegment1, mS2 = fMainSouthSegment2, mE1 = fMainEastSegment1, mE2 = fMainEastSegment2;
    float h = 0;
    switch (layout) {
        case 5: h = p * mE2 / 2; break;
        case 6: h = p * mW2 / 2; break;
        case 7: h = p * mN1 / 2; break;
        default: h = p * mW1 / 2; break;
    }
    // A hipped roof pulls its free ridge ends in by the rise, and a gable roof leaves them over
    // the walls.
    const float i = type == 3 ? h : 0.0f;
    float r[3][2];
    switch (layout) {
        // These become vertices 13 to 15. The bend of the ridge is 13 in layout 5, 14 in layout 6
        // and 15 in layouts 7 and 8, and the lists below are written to match.
        case 5: r[0][0] = mS2 / 2, r[0][1] = W - mE1 / 2, r[1][0] = N - i, r[1][1] = W - mE1 / 2, r[2][0] = mS2 / 2, r[2][1] = i; break;
        case 6:
            r[0][0] = i, r[0][1] = mW1 / 2 + mW2, r[1][0] = mS1 / 2 + mS2, r[1][1] = mW1 / 2 + mW2, r[2][0] = mS1 / 2 + mS2,
            r[2][1] = i;
            break;
        case 7: r[0][0] = mN1 / 2, r[0][1] = W - i, r[1][0] = N - i, r[1][1] = mE2 / 2, r[2][0] = mN1 / 2, r[2][1] = mE2 / 2; break;
        default:
            r[0][0] = i, r[0][1] = mW1 / 2, r[1][0] = mN1 + mN2 / 2, r[1][1] = E - i, r[2][0] = mN1 + mN2 / 2,
            r[2][1] = mW1 / 2;
            break;
    }
    for (int k = 0; k < 3; ++k) SetVertex(A, 13 + k, r[k][0], r[k][1], z0 + h);
    std::vector<std::vector<int>> lists;
    switch (layout) {
        // List k covers the upper edge of heel k, whose ends are neighbours in the sequence 1, 4,
        // 6, 8, 10, 12. The last list closes the ring from 12 back to 1.
        case 5: lists = {{15, 1, 4, 13}, {13, 4, 6, 14}, {14, 6, 8}, {14, 8, 10, 13}, {13, 10, 12, 15}, {15, 12, 1}}; break;
        case 6: lists = {{13, 1, 4}, {13, 4, 6, 14}, {14, 6, 8, 15}, {15, 8, 10}, {15, 10, 12, 14}, {14, 12, 1, 13}}; break;
        case 7: lists = {{15, 1, 4, 13}, {13, 4, 6}, {13, 6, 8, 15}, {15, 8, 10, 14}, {14, 10, 12}, {14, 12, 1, 15}}; break;
        default: lists = {{13, 1, 4}, {13, 4, 6, 15}, {15, 6, 8, 14}, {14, 8, 10}, {14, 10, 12, 15}, {15, 12, 1, 13}}; break;
    }
    static const char* names[6] = {"FirstWestGable", "NorthSlope", "EastSlope", "FirstSouthGable", "SecondWestSlope",
                                   "FirstSouthSlope"};
    // Goes by position in the list and is shared by the four layouts. It has an effect with type 2
    // only, where a marked surface takes the gable-end construction.
    static const bool marked[6] = {true, false, true, false, true, true};
    for (int k = 0; k < 6; ++k)
        roof_surface(*this, cf, cnn, A, next_surface(*this, A), reversed(lists[static_cast<std::size_t>(k)]), names[k],
                     RoofKind::Slope, "asphalt", marked[k] && type == 2 ? 1 : 0);
}

}  // namespace espr
