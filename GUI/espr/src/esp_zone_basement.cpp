// The basement zone: its insulation and dimensions, its wall records by
// plan shape, and its walls, openings, ground-coupled floor and ceiling
// towards the main zone.
#include "rt/std_common.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "espr/esp_components.h"
#include "espr/esp_message_log.h"
#include "espr/esp_zone_steps.h"
#include "esp_zone_internal.h"

namespace espr {

float EspGeometry::SetBasementInsulation(char placement, float interior, float wall, float exterior) {
    fBsmtWallRsi = wall;
    switch (placement) {
        case 'E': interior = 0; break;
        case 'I': exterior = 0; break;
        case 'N': interior = exterior = 0; break;
        default: break;
    }
    last_basement_insulation() = interior + exterior;
    return interior + exterior;
}

void EspGeometry::SetBasementDimensions(EspBasement& b, float L, float W, float H, float P, float D, float O,
                                        float A) {
    fBsmtDepth = D;
    fBsmtWallHeight = H;
    fBsmtWallArea = P * H;
    fBsmtFloorArea = A;
    fBsmtPerimeter = P;
    if (L > W) {
        fBsmtFloorLength = L;
        fBsmtFloorWidth = W;
    } else {
        fBsmtFloorLength = W;
        fBsmtFloorWidth = L;
    }
    zone_steps().basementGeometry(b, L, W, H, D, O);
    fFirstStoreyTopZ = H + fMainWallHeight - D;
}

void EspGeometry::BuildBasementElevation(EspTmc& tmc, EspBasement& b, EspConstructionFile& cf, EspConnections& cnn,
                                         int heating) {
    const int z = iBsmtZone();
    if (z < 1 || z > kMaxZones) return;
    const std::size_t q = static_cast<std::size_t>(z - 1);
    SurfaceCounts[q] = 0;
    // The floor and ceiling name the ring's corners by number: the zone
    // starts without vertices.
    iVertexCount[q] = 0;
    const float rsi = zone_steps().basementInsulationRsi(b);
    const int c = rsi >= 0.0f ? 1 : 10;
    fWallBaseZ = 0;
    EspSurfaceNode* first = cf.BasementWalls;
    {
        float y = 0;
        if (iMainFloorShape == 3 && cf.iWallLayoutCode == 6 && cf.Walls) y = fEastWallLength - cf.Walls->length;
        if (iMainFloorShape == 2 && cf.iWallLayoutCode == 1) y = fMainWestSegment2;
        if (iMainFloorShape == 2 && cf.iWallLayoutCode == 3) y = fMainEastSegment1 - fMainWestSegment1 - fMainWestSegment2;
        cnn.iBsmtCeilingSurface = BuildWallSurfaces(cf, cnn, z, first, nullptr, 0, y, c);
    }
    BuildPonyWallBand(cf, cnn, b, z);
    cf.DetachWindows(first, iBsmtId);
    CutWallOpenings(cf, cnn, tmc, first, z);
    fBaseArea[q] = fBsmtFloorArea;
    BuildBasementFloorAndCeiling(cf, cnn, z, heating, rsi);
    iBaseSurface[q][0] = cnn.iBsmtSurface;
    for (int k = 1; k < 6; ++k) iBaseSurface[q][k] = 0;
    fBaseArea[q] = fBsmtFloorArea;
}

void EspGeometry::BuildPonyWallBand(EspConstructionFile& cf, EspConnections& cnn, const EspBasement& b, int z) {
    if (!(b.PonyWallArea > 0.01f || b.PonyWallOpenEnd) || !EspZoneInRange(z, "Pony wall")) return;
    const std::size_t q = static_cast<std::size_t>(z - 1);
    // A walkout's open end (its walls facing the outdoors, not coupled to
    // the ground) is frame wall from floor to top; the band goes round the
    // walls on the ground.
    std::vector<EspSurfaceNode*> walls, open;
    double perimeter = 0;
    for (EspSurfaceNode* w = cf.BasementWalls; w; w = w->next)
        if (w->surface >= 1 && w->surface <= SurfaceCounts[q] && SurfaceVertexCount(z, w->surface) == 4) {
            if (b.PonyWallOpenEnd && w->connKind != 6) {
                open.push_back(w);
                continue;
            }
            walls.push_back(w);
            perimeter += w->length;
        }
    // One band all round the walls' top, as high as the pony wall's area
    // makes it on their perimeter; the walls below it are the concrete
    // (which the foundation model takes).
    const float H = fBsmtWallHeight;
    const float hp = perimeter > 0.01 ? static_cast<float>(b.PonyWallArea / perimeter) : 0.0f;
    if (!(hp > 0.005f) || hp > H - 0.1f) walls.clear();
    if (walls.empty() && open.empty()) return;
    if (SurfaceCounts[q] + static_cast<int>(walls.size()) > kMaxSurfaces ||
        iVertexCount[q] + 2 * static_cast<int>(walls.size()) > kMaxVertices) {
        EsprPost(33254, {std::to_string(z), "PonyWall", std::to_string(kMaxSurfaces), std::to_string(kMaxVertices)});
        return;
    }
    EspSurfaceNode pony;
    pony.kind = 2;
    pony.code = "1";  // layers of the RSI alone
    pony.rsi = b.PonyWallRsi > 0 ? b.PonyWallRsi : (cf.Walls ? cf.Walls->rsi : 0.0f);
    pony.name = "PonyWall";
    for (EspSurfaceNode* w : open) cf.AssignWallConstruction(z, w->surface, &pony, false);
    auto below = [&](int v) {
        const EspPoint p = GetVertex(z, v);
        const float at = p.z - hp;
        int u = FindVertex(z, p.x, p.y, at);
        if (u == 0) {
            u = iVertexCount[q] + 1;
            SetVertex(z, u, p.x, p.y, at);
        }
        return u;
    };
    for (EspSurfaceNode* w : walls) {
        // bottom start, top start, top end, bottom end
        const int A = SurfaceVertex(z, w->surface, 1), B = SurfaceVertex(z, w->surface, 2),
                  C = SurfaceVertex(z, w->surface, 3), D = SurfaceVertex(z, w->surface, 4);
        const int Bm = below(B), Cm = below(C);
        const int s = SurfaceCounts[q] + 1;
        SetSurface4(z, w->surface, A, Bm, Cm, D);  // (sets the count to the wall's number)
        SetSurface4(z, s, Bm, B, C, Cm);
        cnn.AddConnection(s, z, 0, cf, "PonyWall", "OPAQ", "VERT", "ext_wall", "EXTERIOR", 0, 0, 0);
        cf.AssignWallConstruction(z, s, &pony, false);
        // The wall's openings stand in the taller of its two parts.
        if (hp > H - hp) {
            w->surface = s;
            w->baseZ += H - hp;
            w->height = hp;
        } else {
            w->height = H - hp;
        }
        w->area = w->length * w->height;
    }
}

void EspGeometry::BuildBasementFloorAndCeiling(EspConstructionFile& cf, EspConnections& cnn, int z, int heating,
                                               float r) {
    if (!EspZoneInRange(z, "Basement floor")) return;
    const std::size_t q = static_cast<std::size_t>(z - 1);
    // Ring of k walls laid clockwise from the first wall's start corner:
    // lower corners 1, 2, 5, 7, 9, ...; upper corners 4, 3, 6, 8, 10, ...
    auto ring = [](int k, std::vector<int>& floor, std::vector<int>& ceiling) {
        floor = {1, 2};
        for (int i = 3; i <= k; ++i) floor.push_back(2 * i - 1);
        for (int i = k; i >= 3; --i) ceiling.push_back(2 * i);
        ceiling.push_back(3);
        ceiling.push_back(4);
    };
    std::vector<int> floor, ceiling;
    bool copy = false;
    switch (iMainFloorShape) {
        case 1: ring(4, floor, ceiling); break;
        case 8: {
            // under the outline of the main part and its addition, or under
            // the rectangle it was laid out as
            int k = 0;
            for (EspSurfaceNode* w = cf.BasementWalls; w; w = w->next)
                if (w->surface >= 1) ++k;
            ring(fOutlineArea > 0 && k >= 4 ? k : 4, floor, ceiling);
            break;
        }
        case 2: ring(8, floor, ceiling); break;
        case 3: ring(6, floor, ceiling); break;
        default: copy = true; break;
    }
    const int main = MainZoneIndex();
    auto outline = [&](int s, const std::vector<int>& list) {
        if (!copy) return list;
        std::vector<int> l;
        if (s >= 1 && s <= kMaxSurfaces)
            l.assign(iSurfaceVertices[main - 1][s - 1], iSurfaceVertices[main - 1][s - 1] + iSurfaceVertexCount[main - 1][s - 1]);
        return l;
    };
    const int f = SurfaceCounts[q] + 1;
    if (!EspSurfaceInRange(z, f, "Basement floor")) return;
    SurfaceCounts[q] = f;
    cnn.iBsmtSurface = f;
    const bool floorMade = set_valid_outline(*this, z, f, outline(f, floor), "slab");
    // BASESIMP takes one foundation configuration per zone: the slab keeps
    // the one its walls were given (by its own RSI only with no walls).  A
    // crawl space's walls face the outdoors through their own RSI, but they
    // carry the foundation's configuration all the same (a slab's, SCN_1 and
    // the like): its floor is then the zone's only ground contact and takes
    // the whole of BASESIMP's loss, as the house's calculation gives the
    // crawl space the whole ground loss of its configuration.
    const bool crawl = FoundationKind == 2;
    int configuration = r >= 1.1f ? 1 : 10;
    for (const EspSurfaceNode* w = cf.BasementWalls; w; w = w->next)
        if ((w->connKind == 6 || crawl) && w->category > 0) {
            configuration = w->category;
            break;
        }
    if (FoundationKind == 0 || FoundationKind == 3) {
        if (floorMade) {
            cnn.AddConnection(f, z, 28, cf, "to_bsm", "OPAQ", "FLOR", heating == 4 ? "radiant_slab" : "slab_floor",
                              "BASESIMP", 6, 1, 100);
            cf.AssignFloorConstruction(z, f, cf.ExposedFloors, false);
        }
        return;
    }
    const int g = f + 1;
    if (!EspSurfaceInRange(z, g, "Basement ceiling")) return;
    SurfaceCounts[q] = g;
    cnn.iBsmtCeilingSurface = g;
    const bool ceilingMade = set_valid_outline(*this, z, g, outline(g, ceiling), "to_main");
    if (floorMade) {
        // A radiant floor is coupled to the ground like any basement floor;
        // only its construction differs.
        cnn.AddConnection(f, z, configuration, cf, "slab", "OPAQ", "FLOR", heating == 4 ? "radiant_slab" : "slab_floor",
                          "BASESIMP", 6, 1, crawl ? 100 : 40);
        cf.AssignFloorConstruction(z, f, cf.ExposedFloors, false);
    }
    if (ceilingMade) {
        cnn.AddConnection(g, z, 1, cf, "to_main", "OPAQ", "CEIL", "floors_r", "main", 3, cnn.iMainFloorSurface, 0);
        cf.AssignFloorConstruction(z, g, cf.Floors, true);
    }
}

// ---- basement wall records -------------------------------------------------------

namespace {

struct WallRow {
    const char* name;
    int side;
    float length;
};

}  // namespace

// One basement wall record appended to the basement wall list; false when
// none could be made.
static bool make_basement_wall(EspGeometry& g, EspConstructionFile& cf, EspBasement& b, const std::string& code,
                               int id, const WallRow& r, int share, int wallExtra, int word1, int word2) {
    const int configuration = zone_steps().basementConfiguration(b, code, zone_steps().basementVariant(b));
    const bool crawl = g.FoundationKind == 2;
    EspSurfaceNode* w = cf.NewWall(g.iBsmtId, id, code, configuration, 6, r.side, -1, word1, word2, g.fBsmtWallHeight,
                                   r.length, r.length * g.fBsmtWallHeight, r.name,
                                   crawl && g.fCrawlWallRsi > 0 ? g.fCrawlWallRsi : g.fBsmtWallRsi, iBsmtZone(),
                                   wallExtra, 0, g.sMainWallCode, "foundation", crawl ? "EXTERIOR" : "BASESIMP",
                                   crawl ? 0 : 6, share);
    if (!w) return false;
    w->outdoorFoundationWall = crawl && g.fCrawlWallRsi > 0;
    cf.AppendNode(cf.BasementWalls, w);
    return true;
}

void EspGeometry::BuildBasementWallsByShape(EspConstructionFile& cf, EspBasement& b, std::string code, float gross,
                                            int shape) {
    switch (shape) {
        case 1: BuildBasementWallsRectangle(cf, b, code, gross); break;
        case 8:
            if (fOutlineArea > 0)
                BuildBasementWallsUnderRing(cf, b, code, gross);
            else
                BuildBasementWallsRectangle(cf, b, code, gross);
            break;
        case 2: BuildBasementWallsShape2(cf, b, code, gross); break;
        case 3: BuildBasementWallsShape3(cf, b, code, gross); break;
        default: break;
    }
    cf.PlaceBasementWindows();
}

void EspGeometry::BuildBasementWallsRectangle(EspConstructionFile& cf, EspBasement& b, std::string code, float) {
    int share = 0;
    switch (FoundationKind) {
        case 1:
        case 2: share = 15; break;
        case 4: share = 20; break;
        default: return;
    }
    const WallRow rows[] = {{"bsm_Left", 7, fWestWallLength},
                            {"bsm_Back", 5, fNorthWallLength},
                            {"bsm_Right", 3, fEastWallLength},
                            {"bsm_Front", 1, fSouthWallLength}};
    for (const WallRow& r : rows)
        if (!make_basement_wall(*this, cf, b, code, cf.NextWallId(), r, share, 1, 4, 1)) return;
}

// The wall's share of the basement's heat loss, in whole percent.
static int share_of(float area, float gross) {
    if (!(gross > 0)) return 0;
    return static_cast<int>(std::trunc(100 * area / gross));
}

static void make_shaped_walls(EspGeometry& g, EspConstructionFile& cf, EspBasement& b, const std::string& code,
                              float gross, const std::vector<WallRow>& rows) {
    if (!(gross > 0) && !rows.empty())
        EsprPost(33253);
    int id = 0;
    for (const WallRow& r : rows)
        if (!make_basement_wall(g, cf, b, code, ++id, r, share_of(r.length * g.fBsmtWallHeight, gross), 1, 4, 1)) return;
}

void EspGeometry::BuildBasementWallsShape2(EspConstructionFile& cf, EspBasement& b, std::string code, float gross) {
    // A crawl space or a walkout gets its walls as a basement does: a zone
    // without them would be open.
    if (FoundationKind != 1 && FoundationKind != 2 && FoundationKind != 4) return;
    const float N = fBsmtNorthLength, E = fBsmtEastLength, S = fBsmtSouthLength, W = fBsmtWestLength;
    const float N3 = N - fBsmtNorth1 - fBsmtNorth2, E3 = E - fBsmtEast1 - fBsmtEast2;
    const float S3 = S - fBsmtSouth1 - fBsmtSouth2, W3 = W - fBsmtWest1 - fBsmtWest2;
    std::vector<WallRow> rows;
    switch (cf.iWallLayoutCode) {
        case 1:
            rows = {{"bsm_West1", 7, fBsmtWest1}, {"bsm_North", 5, N},          {"bsm_East1", 3, fBsmtEast1},
                    {"bsm_South1", 1, fBsmtSouth1}, {"bsm_East2", 3, fBsmtEast2}, {"bsm_South2", 1, fBsmtSouth2},
                    {"bsm_West2", 7, fBsmtWest2}, {"bsm_South3", 1, S3}};
            break;
        case 2:
            rows = {{"bsm_West1", 7, fBsmtWest1},   {"bsm_North1", 5, fBsmtNorth1}, {"bsm_West2", 7, fBsmtWest2},
                    {"bsm_North2", 5, fBsmtNorth2}, {"bsm_East1", 3, fBsmtEast1},   {"bsm_North3", 5, N3},
                    {"bsm_East2", 3, fBsmtEast2},   {"bsm_South", 1, S}};
            break;
        case 3:
            rows = {{"bsm_West1", 7, fBsmtWest1},   {"bsm_North1", 5, fBsmtNorth1}, {"bsm_West2", 7, fBsmtWest2},
                    {"bsm_North2", 5, fBsmtNorth2}, {"bsm_East", 3, E},             {"bsm_South1", 1, fBsmtSouth1},
                    {"bsm_West3", 7, W3},           {"bsm_South2", 1, fBsmtSouth2}};
            break;
        case 4:
            rows = {{"bsm_West", 7, W},           {"bsm_North1", 5, fBsmtNorth1}, {"bsm_East1", 3, fBsmtEast1},
                    {"bsm_North2", 5, fBsmtNorth2}, {"bsm_East2", 3, fBsmtEast2},   {"bsm_South1", 1, fBsmtSouth1},
                    {"bsm_East3", 3, E3},         {"bsm_South2", 1, fBsmtSouth2}};
            break;
        default: return;
    }
    make_shaped_walls(*this, cf, b, code, gross, rows);
}

void EspGeometry::BuildBasementWallsShape3(EspConstructionFile& cf, EspBasement& b, std::string code, float gross) {
    // A crawl space or a walkout gets its walls as a basement does: a zone
    // without them would be open.
    if (FoundationKind != 1 && FoundationKind != 2 && FoundationKind != 4) return;
    const float N = fBsmtNorthLength, E = fBsmtEastLength, S = fBsmtSouthLength, W = fBsmtWestLength;
    // The rings follow the cut corner that the wall measurement names: 5
    // south-east, 6 south-west, 7 north-east, 8 north-west, so that the
    // basement lies under the main zone's L.
    std::vector<WallRow> rows;
    switch (cf.iWallLayoutCode) {
        case 5:
            rows = {{"bsm_West", 7, fWestWallLength}, {"bsm_North", 5, N},         {"bsm_East1", 3, fBsmtEast1},
                    {"bsm_South1", 1, fBsmtSouth1},   {"bsm_East2", 3, fBsmtEast2}, {"bsm_South2", 1, fBsmtSouth2}};
            break;
        case 6:
            rows = {{"bsm_Back_W1", 7, fBsmtWest1},   {"bsm_North", 5, N},          {"bsm_East", 3, E},
                    {"bsm_South1", 1, fBsmtSouth1}, {"bsm_West2", 7, fBsmtWest2}, {"bsm_South2", 1, fBsmtSouth2}};
            break;
        case 7:
            rows = {{"bsm_West", 7, W},           {"bsm_North1", 5, fBsmtNorth1}, {"bsm_East1", 3, fBsmtEast1},
                    {"bsm_North2", 5, fBsmtNorth2}, {"bsm_East2", 3, fBsmtEast2},   {"bsm_South", 1, S}};
            break;
        case 8:
            rows = {{"bsm_West1", 7, fBsmtWest1},   {"bsm_North1", 5, fBsmtNorth1}, {"bsm_West2", 7, fBsmtWest2},
                    {"bsm_North2", 5, fBsmtNorth2}, {"bsm_East", 3, E},             {"bsm_South", 1, S}};
            break;
        default: return;
    }
    make_shaped_walls(*this, cf, b, code, gross, rows);
}

void EspGeometry::BuildBasementWallsUnderRing(EspConstructionFile& cf, EspBasement& b, std::string code,
                                              float gross) {
    // The foundation of a plan-shape-8 house follows the outline of its
    // main part and addition: one wall under each wall of the ring.
    if (FoundationKind != 1 && FoundationKind != 2 && FoundationKind != 4) return;
    std::vector<const EspSurfaceNode*> ring;
    for (const EspSurfaceNode* w = cf.Walls; w; w = w->next)
        if (w->ringPosition > 0) ring.push_back(w);
    std::stable_sort(ring.begin(), ring.end(),
                     [](const EspSurfaceNode* a, const EspSurfaceNode* b) { return a->ringPosition < b->ringPosition; });
    std::vector<std::string> names;
    int seen[8] = {};
    for (const EspSurfaceNode* w : ring) {
        const char* word = w->side == 7 ? "West" : w->side == 5 ? "North" : w->side == 3 ? "East" : "South";
        names.push_back("bsm_" + std::string(word) + std::to_string(++seen[w->side]));
    }
    std::vector<WallRow> rows;
    for (std::size_t k = 0; k < ring.size(); ++k) rows.push_back({names[k].c_str(), ring[k]->side, ring[k]->length});
    make_shaped_walls(*this, cf, b, code, gross, rows);
}

void EspGeometry::BuildBasementWalls(EspConstructionFile& cf, EspBasement& b, int n, std::string code) {
    if (FoundationKind != 1 && FoundationKind != 2 && FoundationKind != 4) return;
    EspZoneGroup* group = cf.ZoneGroups;
    if (!group) return;
    int id = 0;
    for (EspSurfaceNode* w = group->walls; w; w = w->next) {
        const std::string name = "bsm_" + w->name;
        const WallRow r{name.c_str(), w->side, w->length};
        make_basement_wall(*this, cf, b, code, ++id, r, 15, n, w->word2, w->word1);
    }
}

}  // namespace espr
