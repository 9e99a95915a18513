// The main zone: its ring of walls by plan shape, one floor towards the
// foundation, one ceiling towards the attic or the outside, the interior
// walls and the openings; its floor area and volume.
#include "rt/std_common.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "espr/esp_components.h"
#include "espr/esp_message_log.h"
#include "esp_zone_internal.h"

namespace espr {

namespace {
// Links the walls into the constructions component's wall list in the
// given order.
void relink(EspConstructionFile& cf, const std::vector<EspSurfaceNode*>& order) {
    for (std::size_t k = 0; k < order.size(); ++k) {
        order[k]->prev = k ? order[k - 1] : nullptr;
        order[k]->next = k + 1 < order.size() ? order[k + 1] : nullptr;
    }
    if (!order.empty()) cf.Walls = order.front();
}
}  // namespace

void EspGeometry::BuildMainElevation(EspConstructionFile& cf, EspConnections& cnn, EspTmc& tmc, int zone,
                                     int floorHeating, EspSurfaceNode* firstWall) {
    if (!EspZoneInRange(zone, "Main zone") || zone > 5) return;
    const std::size_t q = static_cast<std::size_t>(zone - 1);
    const int zoneNumber = iMainZoneTable()[q];
    sZoneDescription[q] = "simplified elevation of main zone";
    SetInsolation(zoneNumber, 3, 0, 0, 0, 0);
    fRotation[q] = RotationAngle();
    fWallBaseZ = fBsmtWallHeight;
    SurfaceCounts[q] = 0;
    if (firstWall) {
        for (EspSurfaceNode* d = firstWall->doors; d; d = d->next) d->zone = zoneNumber;
        for (EspSurfaceNode* o = firstWall->windows; o; o = o->next) o->zone = zoneNumber;
    }
    float sx = 0, sy = 0;
    // A half storey whose records fit the rectangle below (with or without
    // a partition to a neighbour in it) is laid in its own shape on it;
    // else its walls are one more ring.
    HalfStorey.shaped = false;
    HalfStorey.walls = nullptr;
    auto half_storey_note = [this] {
        if (HalfStorey.present && !HalfStorey.shaped && !HalfStorey.joinNote.empty())
            EsprPost(33296, HalfStorey.joinNote);
    };
    // Plan shape 8: the walls stand in the order of the outline around the
    // main part and its addition; the walls between the two (made when the
    // addition was split off at the reference wall) are inside the one zone
    // and make no surface.  The list order is put back afterwards.
    std::vector<EspSurfaceNode*> listOrder;
    if (iMainFloorShape == 8) {
        for (EspSurfaceNode* w = cf.Walls; w; w = w->next) listOrder.push_back(w);
        std::vector<EspSurfaceNode*> ring, rest;
        for (EspSurfaceNode* w : listOrder) (w->ringPosition > 0 ? ring : rest).push_back(w);
        std::stable_sort(ring.begin(), ring.end(), [](const EspSurfaceNode* a, const EspSurfaceNode* b) {
            return a->ringPosition < b->ringPosition;
        });
        const std::size_t ringSize = ring.size();
        ring.insert(ring.end(), rest.begin(), rest.end());
        relink(cf, ring);
        firstWall = cf.Walls;
        EspSurfaceNode* stop = ringSize < ring.size() ? ring[ringSize] : nullptr;
        PlacePartyWalls(cf, zone, firstWall, stop);
        half_storey_note();
        iWallSurfaceCount = BuildWallSurfaces(cf, cnn, zone, firstWall, stop, 0, 0, 0);
        BuildFloorHeaderBands(cf, cnn, zone, iWallSurfaceCount);
        BuildMainFloorAndCeiling(cf, cnn, iWallSurfaceCount, floorHeating, zone);
    } else {
        if (iMainFloorShape == 2 && cf.iWallLayoutCode == 1) sy = fMainWestSegment2;
        if (iMainFloorShape == 2 && cf.iWallLayoutCode == 3)
            sy = fMainEastSegment1 - fMainWestSegment1 - fMainWestSegment2;
        if (iMainFloorShape == 3 && cf.iWallLayoutCode == 6 && cf.Walls) sy = fEastWallLength - cf.Walls->length;
        EspSurfaceNode* halfFirst = nullptr;
        HalfStorey.shaped = HalfStoreyFits(cf, firstWall, halfFirst);
        HalfStorey.walls = HalfStorey.shaped ? halfFirst : nullptr;
        PlacePartyWalls(cf, zone, firstWall, nullptr);
        half_storey_note();
        iWallSurfaceCount = BuildWallSurfaces(cf, cnn, zone, firstWall, HalfStorey.walls, sx, sy, 0);
        BuildFloorHeaderBands(cf, cnn, zone, iWallSurfaceCount);
        BuildMainFloorAndCeiling(cf, cnn, iWallSurfaceCount, floorHeating, zone);
    }
    float ix = 0, iy = 0;
    const int code = cf.iWallLayoutCode;
    switch (cf.PlanShape) {
        case 1: break;
        case 2:
            if (code == 1 || code == 3) iy = fMainWestSegment2;
            break;
        case 3:
            if (code == 6 && cf.Walls) iy = fEastWallLength - cf.Walls->length;
            break;
        case 8:
            if (code == 5) iy = fMainEastSegment2;
            if (code == 6) ix = fMainSouthSegment2, iy = fMainWestSegment2;
            if (code == 7) ix = fMainNorthSegment1;
            if (code == 8) ix = fMainNorthSegment1, iy = fMainWestSegment2;
            break;
        default: ix = sx, iy = sy; break;
    }
    BuildInteriorWallSurfaces(cf, cnn, zone, ix, iy);
    cf.DetachWindows(firstWall, iBsmtId);
    CutWallOpenings(cf, cnn, tmc, firstWall, zone);
    if (HalfStorey.shaped)
        for (const EspHalfStorey::Slope& s : HalfStorey.slopes)
            if (s.wall) CutSlopedOpenings(cf, cnn, tmc, s.wall, s.surface, s.up, zone);
    CutFloorsBeside(cf, cnn, zone);
    iBaseSurface[q][0] = cnn.iMainFloorSurface;
    for (int k = 1; k < 6; ++k) iBaseSurface[q][k] = 0;
    fBaseArea[q] = fMainFloorArea;
    if (!listOrder.empty()) relink(cf, listOrder);
}

void EspGeometry::BuildMainFloorAndCeiling(EspConstructionFile& cf, EspConnections& cnn, int n, int heating,
                                           int zone) {
    if (!EspZoneInRange(zone, "Main floor")) return;
    const std::size_t q = static_cast<std::size_t>(zone - 1);
    const int floorS = SurfaceCounts[q] + 1;
    cnn.iMainFloorSurface = floorS;
    cnn.iMainCeilingSurface = floorS + 1;
    if (floorS + 1 > kMaxSurfaces) {
        EspSurfaceInRange(zone, floorS + 1, "Main floor and ceiling");
        return;
    }
    std::vector<int> floor;
    for (int k = 1; k <= n; ++k) floor.push_back(SurfaceVertex(zone, k, 1));
    if (outline_valid(*this, zone, floor, "floor")) {
        SetSurfaceFromList(zone, floorS, floor);
        const int kind = FoundationKind;
        if (kind == 3)
            cnn.AddConnection(floorS, zone, 28, cf, "to_bsm", "OPAQ", "FLOR", heating == 4 ? "radiant_slab" : "slab_floor",
                              "BASESIMP", 6, 0, 100);
        else if (kind == 1 || kind == 2 || kind == 4)
            cnn.AddConnection(floorS, zone, iBsmtZone(), cf, "to_bsm", "OPAQ", "FLOR",
                              heating == 4 ? "rad_subflr" : "floors", "basement", 3, cnn.iBsmtCeilingSurface, 0);
        else
            cnn.AddConnection(floorS, zone, 0, cf, "floor", "OPAQ", "FLOR", "ext_floor", "EXTERIOR", 0, 0, 0);
        cf.AssignFloorConstruction(zone, floorS, cf.Floors, false);
        if (cf.Floors) cf.Floors->number = floorS;
    } else {
        SurfaceCounts[q] = floorS;  // the number stays taken
    }
    const int ceilS = floorS + 1;
    EspSurfaceNode* c = cf.Ceilings;
    // The half storey closes the zone; where it could not be laid (the
    // tables full, with a message) the ceiling does.
    if (HalfStorey.shaped && HalfStorey.walls) {
        HalfStorey.shaped = BuildHalfStorey(cf, cnn, zone, HalfStorey.walls);
        if (HalfStorey.shaped) return;
    }
    // The ceiling stands on the top ring of walls: the first n surfaces for
    // one storey, the last storey's ring (or band) when the walls rise.
    std::vector<int> topStarts;
    if (TopRing.size() >= 3)
        for (const RingPiece& p : TopRing) topStarts.push_back(p.top[0]);
    else
        for (int k = 1; k <= n; ++k) topStarts.push_back(SurfaceVertex(zone, k, 2));
    const int topCount = static_cast<int>(topStarts.size());
    auto top = [&](int k) {  // top start corner of the k-th wall of the top ring
        return topStarts[static_cast<std::size_t>(k - 1)];
    };
    const bool sloped = (CeilingType == 4 || CeilingType == 6);
    if (sloped && (cf.PlanShape == 1 || cf.PlanShape == 8) && topCount == 4 && ceilS + 3 <= kMaxSurfaces &&
        iVertexCount[q] + 2 <= kMaxVertices) {
        const float s = c ? c->roofSlope : 0.0f;
        const float R = fLevelZ + s * 0.5f * fNorthWallLength;
        const int P = iVertexCount[q] + 1, Q = P + 1;
        SetVertex(zone, P, fNorthWallLength / 2, fWestWallLength, R);
        SetVertex(zone, Q, fNorthWallLength / 2, 0, R);
        const int A1 = top(1), A2 = top(2), A3 = top(3), A4 = top(4);
        SetSurface4(zone, ceilS, A1, Q, P, A2);
        cnn.AddConnection(ceilS, zone, 0, cf, "WestSlope", "OPAQ", "CEIL", "ceiling", "EXTERIOR", 0, 0, 0);
        cf.AssignCeilingConstruction(zone, ceilS, c, false);
        SetSurface4(zone, ceilS + 1, A3, P, Q, A4);
        cnn.AddConnection(ceilS + 1, zone, 0, cf, "EastSlope", "OPAQ", "CEIL", "ceiling", "EXTERIOR", 0, 0, 0);
        cf.AssignCeilingConstruction(zone, ceilS + 1, c, false);
        // The two gable ends under the ridge close the zone.
        SetSurface3(zone, ceilS + 2, A2, P, A3);
        cnn.AddConnection(ceilS + 2, zone, 0, cf, "NorthGable", "OPAQ", "VERT", "cladding", "EXTERIOR", 0, 0, 0);
        cf.AssignRoofConstruction(zone, ceilS + 2, cf.Roof, true);
        SetSurface3(zone, ceilS + 3, A4, Q, A1);
        cnn.AddConnection(ceilS + 3, zone, 0, cf, "SouthGable", "OPAQ", "VERT", "cladding", "EXTERIOR", 0, 0, 0);
        cf.AssignRoofConstruction(zone, ceilS + 3, cf.Roof, true);
        if (c) c->ceilingNumber = ceilS;
        return;
    }
    std::vector<int> ceiling;
    for (int k = topCount; k >= 1; --k) ceiling.push_back(top(k));
    if (!outline_valid(*this, zone, ceiling, "ceiling")) return;
    SetSurfaceFromList(zone, ceilS, ceiling);
    if (CeilingType == 5)
        cnn.AddConnection(ceilS, zone, 0, cf, "FlatRoof", "OPAQ", "FLAT", "asphalt", "EXTERIOR", 0, 0, 0);
    else if (sloped)
        // A sloped ceiling over a plan that is not rectangular is laid flat
        // on the walls, under the outside.
        cnn.AddConnection(ceilS, zone, 0, cf, "ceiling", "OPAQ", "CEIL", "ceiling", "EXTERIOR", 0, 0, 0);
    else if (!HasAtticZone(HouseType, CeilingType))
        // No attic zone over it (the house's type makes none): the ceiling
        // is the roof, under the outside.
        cnn.AddConnection(ceilS, zone, 0, cf, "ceiling", "OPAQ", "CEIL", "ceiling", "EXTERIOR", 0, 0, 0);
    else
        cnn.AddConnection(ceilS, zone, iAtticZone(), cf, "to_attic", "OPAQ", "CEIL", "ceiling", "attic", 3,
                          cnn.iAtticFloorSurface, 0);
    cf.AssignCeilingConstruction(zone, ceilS, c, false);
    if (c) c->ceilingNumber = ceilS;
}

void EspGeometry::CutFloorsBeside(EspConstructionFile& cf, EspConnections& cnn, int zone) {
    if (!cf.FloorsBeside || !EspZoneInRange(zone, "Exposed floors")) return;
    const std::size_t q = static_cast<std::size_t>(zone - 1);
    const int host = cnn.iMainFloorSurface;
    const int corners = host >= 1 && host <= SurfaceCounts[q] ? SurfaceVertexCount(zone, host) : 0;
    // The floor's extent on the plan and its turn (the floor faces down: its
    // corners run the other way round from the walls').
    float x0 = 1e30f, x1 = -1e30f, y0 = 1e30f, y1 = -1e30f, z = 0;
    double turn = 0;
    for (int k = 1; k <= corners; ++k) {
        const EspPoint p = GetVertex(zone, SurfaceVertex(zone, host, k));
        const EspPoint n = GetVertex(zone, SurfaceVertex(zone, host, k % corners + 1));
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y), z = p.z;
        turn += static_cast<double>(p.x) * n.y - static_cast<double>(n.x) * p.y;
    }
    // Each floor a strip across the plan's depth, side by side from its
    // west end, as long as its area needs; the rest of the floor is the
    // floor over the foundation.
    constexpr float gap = kOpeningGap;
    // The strips need the floor's whole extent: a floor of another outline
    // than its rectangle (a plan with an addition) holds none.
    const bool rectangle = std::fabs(turn) / 2 >= 0.999 * static_cast<double>(x1 - x0) * (y1 - y0);
    const float depth = rectangle ? y1 - y0 - 2 * gap : 0.0f;
    float x = x0 + gap;
    const int bridge = corners >= 3 ? SurfaceVertex(zone, host, 1) : 0;
    int cut = 0;
    for (EspSurfaceNode* f = cf.FloorsBeside; f; f = f->next) {
        const float area = f->area;
        const float length = depth > 0.1f ? area / depth : 0.0f;
        if (corners < 3 || !(area > 0.01f) || !(length > 0.01f) || x + length > x1 - gap + 0.001f ||
            SurfaceCounts[q] + 1 > kMaxSurfaces || iVertexCount[q] + 4 > kMaxVertices ||
            corners + 7 * (cut + 1) > kMaxListEntries) {
            EsprPost(33298, {f->name, EsprNumber("%.2f", area)});
            continue;
        }
        const float xs[4] = {x, x + length, x + length, x};
        const float ys[4] = {y0 + gap, y0 + gap, y1 - gap, y1 - gap};
        std::vector<int> list;
        for (int k = 0; k < 4; ++k) {
            const int j = turn > 0 ? k : 3 - k;
            int v = FindVertex(zone, xs[j], ys[j], z);
            if (v == 0) {
                v = iVertexCount[q] + 1;
                SetVertex(zone, v, xs[j], ys[j], z);
            }
            list.push_back(v);
        }
        const int s = SurfaceCounts[q] + 1;
        SurfaceCounts[q] = s;
        SetSurfaceFromList(zone, s, list);
        cnn.AddConnection(s, zone, 0, cf, f->name, "OPAQ", "FLOR", "ext_floor", "EXTERIOR", 0, 0, 0);
        cf.AssignRsiConstruction(zone, s, f);
        f->number = s;
        f->surface = s;
        InsertHole(zone, host, s, 0, bridge);
        ++cut;
        x += length + gap;
        EsprPost(33297, {f->name, EsprNumber("%.2f", area), EsprNumber("%.2f", length), EsprNumber("%.2f", depth)});
    }
    if (cut > 0) DropLastVertex(zone, host);
}

void EspGeometry::BuildFloorHeaderBands(EspConstructionFile& cf, EspConnections& cnn, int zone, int n) {
    if (FloorHeaders.empty() || !EspZoneInRange(zone, "Floor headers")) return;
    const std::size_t q = static_cast<std::size_t>(zone - 1);
    // The ring the ceiling would stand on (as BuildMainFloorAndCeiling
    // takes it).
    if (TopRing.size() < 3) {
        TopRing.clear();
        for (int k = 1; k <= n && k <= SurfaceCounts[q]; ++k)
            TopRing.push_back({k, {SurfaceVertex(zone, k, 2), SurfaceVertex(zone, k, 3)},
                               std::find(PartySurfaces.begin(), PartySurfaces.end(), k) != PartySurfaces.end()});
    }
    const std::size_t count = TopRing.size();
    if (count < 3) return;
    // A header no longer than the exposed walls stands over them only: over
    // the partition to an adjoining dwelling its band is that partition
    // carried up.  A longer one goes all round the ring.
    double perimeter = 0, whole = 0;
    std::vector<EspSurfaceNode*> below(count, nullptr);
    for (std::size_t j = 0; j < count; ++j) {
        const RingPiece& p = TopRing[j];
        const double d = Distance(GetVertex(zone, p.top[0]), GetVertex(zone, p.top[1]));
        whole += d;
        if (!p.party) perimeter += d;
        for (EspSurfaceNode* w = cf.Walls; w; w = w->next)
            if (w->surface == p.surface) below[j] = w;
    }
    if (!(perimeter > 0.01)) return;
    // Headers of one RSI make one band all round the ring, as tall as
    // their area (perimeter x height) needs; what a header shorter than
    // the ring leaves of its height is the walls' own, carried up in one
    // band of their constructions.  The main zone is the headers' height
    // taller (more where a header is longer than the ring).
    struct Band {
        std::string name;
        double area;
        float rsi;
        bool exposedOnly;
    };
    std::vector<Band> bands;
    double walls = 0;
    const float wallRsi = cf.Walls ? cf.Walls->rsi : 0.0f;
    for (const EspFloorHeader& h : FloorHeaders) {
        const float rsi = h.rsi > 0 ? h.rsi : wallRsi;
        const double area = static_cast<double>(h.height) * h.length;
        const bool exposedOnly = perimeter < whole - 0.01 && h.length <= 1.01 * perimeter;
        walls += std::max(0.0, h.height - area / (exposedOnly ? perimeter : whole));
        auto same = [rsi, exposedOnly](const Band& b) {
            return b.exposedOnly == exposedOnly && std::fabs(b.rsi - rsi) <= 0.005f * std::max(b.rsi, rsi);
        };
        auto it = std::find_if(bands.begin(), bands.end(), same);
        if (it != bands.end())
            it->area += area;
        else
            bands.push_back({h.name, area, rsi, exposedOnly});
    }
    // One band of `height`: each surface stands on the top edge of the one
    // below, its corners in the same order (bottom start, top start, top
    // end, bottom end); the ceiling then stands on it.
    // Where `partyOver`, the band is the partition over the partition: that
    // partition carried up, one surface with it.
    auto lay = [&](float height, const std::string& what, bool partyOver, auto&& surface) {
        if (!(height > 0.001f)) return;
        std::size_t made = 0;
        for (const RingPiece& p : TopRing)
            made += partyOver && p.party &&
                            std::find(PartySurfaces.begin(), PartySurfaces.end(), p.surface) != PartySurfaces.end()
                        ? 0
                        : 1;
        if (SurfaceCounts[q] + static_cast<int>(made) > kMaxSurfaces ||
            iVertexCount[q] + static_cast<int>(count) > kMaxVertices) {
            EsprPost(33254, {std::to_string(zone), what, std::to_string(kMaxSurfaces), std::to_string(kMaxVertices)});
            return;
        }
        auto above = [&](int v) {
            const EspPoint p = GetVertex(zone, v);
            int u = FindVertex(zone, p.x, p.y, p.z + height);
            if (u == 0) {
                u = iVertexCount[q] + 1;
                SetVertex(zone, u, p.x, p.y, p.z + height);
            }
            return u;
        };
        std::vector<RingPiece> band;
        for (std::size_t j = 0; j < count; ++j) {
            RingPiece piece = TopRing[j];
            const bool partition =
                std::find(PartySurfaces.begin(), PartySurfaces.end(), piece.surface) != PartySurfaces.end();
            if (partyOver && piece.party && partition && RaisePartition(zone, piece, height)) {
                band.push_back(piece);
                continue;
            }
            const int A = piece.top[0], B = piece.top[1];
            const int s = SurfaceCounts[q] + 1;
            SetSurface4(zone, s, A, above(A), above(B), B);
            const bool party = partyOver && piece.party;
            if (party) {
                AddAdiabaticPartition(cnn, cf, zone, s, "party_wall", "VERT", "partition", 2);
                PartySurfaces.push_back(s);
            } else {
                surface(s, j);
            }
            // The piece stays over the partition (`party`) whatever the band.
            band.push_back({s, {SurfaceVertex(zone, s, 2), SurfaceVertex(zone, s, 3)}, piece.party});
        }
        TopRing = std::move(band);
        fLevelZ += height;
        fMainZoneHeight += height;
        fHeaderBandHeight += height;
    };
    // A two-and-a-half-storey attached house has the most surfaces and
    // corners a main zone gets (both storeys' rings in pieces beside the
    // partition, the half storey over them): there the walls' band is the
    // top storey's own walls carried up, its top corners raised by the
    // band's height, with no surface or corner of its own.
    auto carry_up = [&](float height) {
        if (!(height > 0.001f) || !HalfStorey.shaped || HalfStorey.level < 3 || PartySurfaces.empty()) return false;
        std::vector<int> tops, ring;
        for (const RingPiece& p : TopRing) tops.insert(tops.end(), {p.top[0], p.top[1]}), ring.push_back(p.surface);
        for (int s = 1; s <= SurfaceCounts[q]; ++s) {
            if (std::find(ring.begin(), ring.end(), s) != ring.end()) continue;
            for (int k = 1; k <= SurfaceVertexCount(zone, s); ++k)
                if (std::find(tops.begin(), tops.end(), SurfaceVertex(zone, s, k)) != tops.end()) return false;
        }
        std::sort(tops.begin(), tops.end());
        tops.erase(std::unique(tops.begin(), tops.end()), tops.end());
        for (int v : tops) fVertexZ[q][static_cast<std::size_t>(v - 1)] += height;  // (the count stays)
        for (EspSurfaceNode* w = cf.Walls; w; w = w->next)
            if (w->level == HalfStorey.level - 1 && std::find(ring.begin(), ring.end(), w->surface) != ring.end())
                w->height += height;
        fLevelZ += height;
        fMainZoneHeight += height;
        fHeaderBandHeight += height;
        return true;
    };
    if (!carry_up(static_cast<float>(walls)))
        lay(static_cast<float>(walls), "walls", true, [&](int s, std::size_t j) {
        EspSurfaceNode* w = below[j];
        cnn.AddConnection(s, zone, 0, cf, w ? w->name : std::string("wall"), "OPAQ", "VERT", "ext_wall", "EXTERIOR", 0,
                          0, 0);
        cf.AssignWallConstruction(zone, s, w ? w : cf.Walls, false);
    });
    for (const Band& b : bands) {
        EspSurfaceNode header;
        header.kind = 2;
        header.code = "1";  // layers of the RSI alone
        header.rsi = b.rsi;
        header.name = b.name;
        lay(static_cast<float>(b.area / (b.exposedOnly ? perimeter : whole)), b.name, b.exposedOnly,
            [&](int s, std::size_t) {
                cnn.AddConnection(s, zone, 0, cf, b.name, "OPAQ", "VERT", "ext_wall", "EXTERIOR", 0, 0, 0);
                cf.AssignWallConstruction(zone, s, &header, false);
            });
    }
}

void EspGeometry::ComputeMainFloorArea(int c) {
    if (iMainFloorShape == 2) {
        switch (c) {
            case 1: fMainFloorArea = fMainWestSegment1 * fSouthWallLength + fMainEastSegment2 * fMainSouthSegment2; break;
            case 2: fMainFloorArea = fMainWestSegment1 * fSouthWallLength + fMainWestSegment2 * fMainNorthSegment2; break;
            case 3: fMainFloorArea = fMainNorthSegment2 * fWestWallLength + fMainWestSegment1 * fMainNorthSegment2; break;
            // bar on the west side: its one west wall has no second segment;
            // the stem is the second east wall wide and the second north
            // wall long
            case 4: fMainFloorArea = fMainNorthSegment1 * fWestWallLength + fMainEastSegment2 * fMainNorthSegment2; break;
            default: break;
        }
    } else if (iMainFloorShape == 3) {
        switch (c) {
            case 5: fMainFloorArea = fWestWallLength * fNorthWallLength - fMainEastSegment2 * fMainSouthSegment1; break;
            case 6: fMainFloorArea = fEastWallLength * fNorthWallLength - fMainWestSegment2 * fMainSouthSegment2; break;
            case 7: fMainFloorArea = fWestWallLength * fSouthWallLength - fMainEastSegment1 * fMainNorthSegment2; break;
            case 8: fMainFloorArea = fEastWallLength * fSouthWallLength - fMainWestSegment1 * fMainNorthSegment2; break;
            default: break;
        }
    } else if (iMainFloorShape == 8 && fOutlineArea > 0) {
        // main part and addition: the area inside their outline
        fMainFloorArea = fOutlineArea;
    } else {
        fMainFloorArea = fMainFloorLength * fMainFloorWidth;
    }
    fMainZoneVolume = fMainFloorArea * fMainWallHeight;
}

void EspGeometry::DumpMainDimensions() const {
    std::FILE* f = EspLogFile();
    if (!f) return;
    std::fprintf(f, "==== Main Zone Dimensions ====\n");
    std::fprintf(f, "fMainFloorLength      = %f\n", static_cast<double>(fMainFloorLength));
    std::fprintf(f, "fMainFloorWidth       = %f\n", static_cast<double>(fMainFloorWidth));
    std::fprintf(f, "fMainFloorShortLength = %f\n", static_cast<double>(fMainFloorShortLength));
    std::fprintf(f, "fMainFloorShortWidth  = %f\n", static_cast<double>(fMainFloorShortWidth));
    std::fprintf(f, "iMainFloorShape       = %d\n", iMainFloorShape);
    std::fprintf(f, "fMainWallHeight       = %f\n", static_cast<double>(fMainWallHeight));
    std::fprintf(f, "fMainWallDepth        = %f\n", static_cast<double>(fMainWallDepth));
    std::fprintf(f, "fMainFloorArea        = %f\n", static_cast<double>(fMainFloorArea));
}

}  // namespace espr
