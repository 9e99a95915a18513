// Walls become vertical surfaces laid corner to corner around the plan;
// doors and windows are cut into them as surfaces of their own, each one a
// keyhole in the outline that holds it.
#include "rt/std_common.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

#include "espr/esp_components.h"
#include "espr/esp_message_log.h"
#include "espr/esp_zone_steps.h"
#include "esp_zone_internal.h"

namespace espr {

// Room in the zone's tables for one more surface of `corners` new corners.
static bool room_for(const EspGeometry& g, int zone, int corners, const std::string& name) {
    const int q = zone - 1;
    const bool surface = g.SurfaceCounts[static_cast<std::size_t>(q)] + 1 <= kMaxSurfaces;
    const bool vertices = g.iVertexCount[static_cast<std::size_t>(q)] + corners <= kMaxVertices;
    if (surface && vertices) return true;
    EsprPost(33243, {std::to_string(zone), name, std::to_string(kMaxSurfaces), std::to_string(kMaxVertices)});
    return false;
}

int EspGeometry::BuildWallSurfaces(EspConstructionFile& cf, EspConnections& cnn, int zone, EspSurfaceNode* first,
                                   EspSurfaceNode* stop, float startX, float startY, int otherZone) {
    if (!EspZoneInRange(zone, "Wall surfaces")) return 0;
    const std::size_t q = static_cast<std::size_t>(zone - 1);
    const bool ringZone = zone != iBsmtZone() && zone != iAtticZone();
    float cx = startX, cy = startY;
    int storey = first ? first->level : 0;
    float minX = 0, minY = 0;
    int n = 0;
    bool changed = false;
    const int vertexStart = iVertexCount[q];
    if (ringZone) fLevelZ = fWallBaseZ;
    float lastHeight = 0;
    // The ring being laid and the one of the storey below it.
    std::vector<RingPiece> ring, below;
    for (EspSurfaceNode* w = first; w && w != stop; w = w->next) {
        if (w->level != storey) {
            storey = w->level;
            cx = cy = 0;
            if (!changed) n = SurfaceCounts[q];
            changed = true;
            below = std::move(ring);
            ring.clear();
        }
        if (makes_surface(w) && room_for(*this, zone, 4, w->name)) {
            float ux = 0, uy = 0;
            side_direction(w->side, ux, uy);
            w->baseZ = fWallBaseZ;
            // One surface of the wall, `length` long from the current corner.
            auto piece = [&](float length, bool party) {
                const EspRectangle r = MakeRectangle(cx, cy, fWallBaseZ, ux * length, uy * length, w->height, 0);
                for (const EspPoint& p : r.corner) AddNewSurfaceVertexClosed(zone, p.x, p.y, p.z);
                const int s = SurfaceCounts[q] + 1;
                SurfaceCounts[q] = s;
                cx = r.corner[1].x;
                cy = r.corner[1].y;
                DropLastVertex(zone, s);
                ring.push_back({s, {SurfaceVertex(zone, s, 2), SurfaceVertex(zone, s, 3)}, party});
                return s;
            };
            // The partition of the storey below whose top edge this piece's
            // foot is, carried up through this storey: no new surface.
            auto raise_below = [&](float length) {
                const EspPoint a{cx, cy, fWallBaseZ}, b{cx + ux * length, cy + uy * length, fWallBaseZ};
                for (RingPiece& p : below) {
                    if (!p.party || Distance(GetVertex(zone, p.top[0]), a) > 0.01f ||
                        Distance(GetVertex(zone, p.top[1]), b) > 0.01f)
                        continue;
                    RingPiece raised = p;
                    if (!RaisePartition(zone, raised, w->height)) return 0;
                    cx = b.x;
                    cy = b.y;
                    ring.push_back(raised);
                    return raised.surface;
                }
                return 0;
            };
            // The partition to the adjoining dwelling stands at the wall's
            // ends (PlacePartyWalls set where); the wall between them is one
            // surface, which holds the wall's openings.  Pieces under 5 cm
            // are no piece: a wall all but that of which is partition is
            // partition throughout.
            float before = ringZone ? w->partyBefore : 0.0f, after = ringZone ? w->partyAfter : 0.0f;
            if (before <= 0.05f) before = 0;
            if (after <= 0.05f) after = 0;
            const float exposed = w->length - before - after;
            const bool allParty = before + after > 0 && exposed <= 0.05f;
            auto party_piece = [&](float length) {
                if (!(length > 0)) return;
                if (const int raised = raise_below(length)) {
                    if (w->surface == 0) w->surface = raised;
                    return;
                }
                if (!room_for(*this, zone, 4, "party_wall")) return;
                const int s = piece(length, true);
                if (w->surface == 0) w->surface = s;
                AddAdiabaticPartition(cnn, cf, zone, s, "party_wall", "VERT", "partition", 2);
                PartySurfaces.push_back(s);
            };
            w->surface = 0;
            if (allParty) {
                party_piece(w->length);
            } else {
                party_piece(before);
                if (before <= 0 || room_for(*this, zone, 4, w->name)) {
                    const int s = piece(exposed, false);
                    w->surface = s;
                    cnn.AddConnection(s, zone, w->connKind == 6 ? w->category : otherZone, cf, w->name, "OPAQ",
                                      "VERT", w->use1, w->use2, w->connKind, 0, w->kindValue);
                    cf.AssignWallConstruction(zone, s, w, false);
                    party_piece(after);
                    if (exposed < w->length) {
                        // The openings are cut into the exposed part.
                        w->area *= exposed / w->length;
                        w->length = exposed;
                    }
                }
            }
            lastHeight = w->height;
        }
        if (ringZone) {
            EspSurfaceNode* next = w->next == stop ? nullptr : w->next;
            if (!next) {
                fLevelZ += lastHeight;
            } else if (next->level != w->level) {
                fWallBaseZ += lastHeight;
                fLevelZ += lastHeight;
            }
        }
        minX = std::min(minX, cx);
        minY = std::min(minY, cy);
    }
    if (!changed && ringZone) {
        n = SurfaceCounts[q];
        iRingVertexCount = 2 * n;
    }
    // Move the ring so that no coordinate is negative: the vertices this
    // call made.
    const int vertexEnd = iVertexCount[q];
    for (int v = vertexStart; v < vertexEnd && v < kMaxVertices; ++v) {
        if (minY < 0) fVertexY[q][v] -= minY;
        if (minX < 0) fVertexX[q][v] -= minX;
    }
    if (ringZone) TopRing = std::move(ring);
    return n;
}

bool EspGeometry::RaisePartition(int zone, RingPiece& piece, float height) {
    if (!EspSurfaceInRange(zone, piece.surface, "Partition")) return false;
    const std::size_t q = static_cast<std::size_t>(zone - 1);
    const int s = piece.surface, count = SurfaceVertexCount(zone, s);
    // The outline's top edge runs from top[0] to top[1] (its corners go
    // bottom start, top start, top end, bottom end): the corners above
    // them go in between, so the outline runs up past the old top start,
    // along the new top and down past the old top end, which stay corners
    // of the walls beside it.
    std::vector<int> outline;
    for (int k = 1; k <= count; ++k) outline.push_back(SurfaceVertex(zone, s, k));
    std::size_t at = 0;
    for (std::size_t k = 0; k < outline.size(); ++k)
        if (outline[k] == piece.top[0] && outline[(k + 1) % outline.size()] == piece.top[1]) at = k + 1;
    if (at == 0 || outline.size() + 2 > static_cast<std::size_t>(kMaxListEntries)) return false;
    int above[2] = {0, 0};
    for (int k = 0; k < 2; ++k) {
        const EspPoint p = GetVertex(zone, piece.top[k]);
        above[k] = FindVertex(zone, p.x, p.y, p.z + height);
        if (above[k] == 0) {
            if (iVertexCount[q] + 1 > kMaxVertices) return false;
            above[k] = iVertexCount[q] + 1;
            SetVertex(zone, above[k], p.x, p.y, p.z + height);
        }
    }
    outline.insert(outline.begin() + static_cast<long>(at), {above[0], above[1]});
    const int surfaces = SurfaceCounts[q];
    SetSurfaceFromList(zone, s, outline);  // (sets the count to s)
    SurfaceCounts[q] = surfaces;
    piece.top[0] = above[0];
    piece.top[1] = above[1];
    return true;
}

void EspGeometry::BuildInteriorWallSurfaces(EspConstructionFile& cf, EspConnections& cnn, int zone, float startX,
                                            float startY) {
    if (zone < 1 || zone > 5) return;
    const int z = iMainZoneTable()[static_cast<std::size_t>(zone - 1)];
    if (!EspZoneInRange(z, "Interior walls")) return;
    const std::size_t q = static_cast<std::size_t>(z - 1);
    for (EspSurfaceNode* w = cf.InteriorWalls; w; w = w->next) {
        if (!makes_surface(w) || !room_for(*this, z, 4, w->name)) continue;
        float ux = 0, uy = 0;
        side_direction(w->side, ux, uy);
        const EspRectangle r = MakeRectangle(startX, startY, fWallBaseZ, ux * w->length, uy * w->length, w->height, 0);
        for (const EspPoint& p : r.corner) AddNewSurfaceVertex(z, p.x, p.y, p.z);
        const int s = SurfaceCounts[q] + 1;
        SurfaceCounts[q] = s;
        bool exterior = true;
        switch (w->side) {
            case 7: exterior = startX < 0.01f; break;
            // on the north face: the plan's extent along y
            case 5: exterior = std::fabs(startY - fWestWallLength) < 0.01f; break;
            case 1: exterior = startY < 0.01f; break;
            default: break;
        }
        cnn.AddConnection(s, z, 0, cf, w->name, "OPAQ", "VERT", "ext_wall", exterior ? "EXTERIOR" : "ADIABATIC",
                          exterior ? 0 : 5, 0, w->kindValue);
    }
}

namespace {

// Fits an opening into what remains of its host: at most `room` wide and
// `tall` high.  Clips it with a message, or refuses it (false) when less
// than 0.1 m is left.
bool fit_opening(EspSurfaceNode* o, const EspSurfaceNode* host, float room, float tall, float& width,
                 float& height) {
    width = o->width;
    height = o->height;
    if (room < 0.1f || tall < 0.1f || !(width > 0) || !(height > 0)) {
        EsprPost(33244, {o->name, host->name, EsprNumber("%.2f", std::max(room, 0.0f)),
                         EsprNumber("%.2f", std::max(tall, 0.0f))});
        return false;
    }
    if (width > room || height > tall) {
        // An opening standing for several windows (their count in its
        // height) keeps its area when the room left holds it: as tall as
        // fits, as wide as that area then needs.
        const float area = width * height;
        height = std::min(height, tall);
        width = area / height;
        if (width > room) {
            width = room;
            height = std::min(tall, area / room);
        }
    }
    if (width * height < o->width * o->height * 0.999f) {
        EsprPost(33245, {o->name, host->name, EsprNumber("%.2f", width), EsprNumber("%.2f", height)});
    }
    return true;
}

// Window o (its surface made) in its host's outline: a keyhole from the
// host's corner `bridge`, the window's construction and optics.
void window_in(EspGeometry& g, EspConstructionFile& cf, EspConnections& cnn, EspTmc& tmc, int zone, int host,
               int bridge, EspSurfaceNode* o, const char* position, int kindValue) {
    const int os = o->surface;
    cnn.AddConnection(os, zone, 0, cf, o->name, "TRAN", position, "window", "EXTERIOR", 0, 0, kindValue);
    cf.AssignWindowConstruction(zone, os, o, false);
    g.InsertHole(zone, host, os, 0, bridge);
    zone_steps().windowOptics(tmc, zone, os, o);
}

}  // namespace

void EspGeometry::CutWallOpenings(EspConstructionFile& cf, EspConnections& cnn, EspTmc& tmc, EspSurfaceNode* first,
                                  int zone) {
    if (!EspZoneInRange(zone, "Openings")) return;
    const std::size_t q = static_cast<std::size_t>(zone - 1);
    constexpr float gap = kOpeningGap;
    constexpr int kMaxOpenings = kMaxWallOpenings;
    // Openings the zone's tables had no room for.
    int refused = 0;
    auto room_for_opening = [&](const std::string& name) {
        if (room_for(*this, zone, 4, name)) return true;
        ++refused;
        return false;
    };
    for (EspSurfaceNode* w = first; w; w = w->next) {
        float ux = 0, uy = 0;
        if (w->surface < 1 || w->surface > SurfaceCounts[q] || !side_direction(w->side, ux, uy)) continue;
        const int wallSurface = w->surface;
        const int bridge = SurfaceVertex(zone, wallSurface, 1);
        const EspPoint S = GetVertex(zone, bridge);
        const float b = w->baseZ, H = w->height, L = w->length;
        float offset = 0;
        int cut = 0;
        auto too_many = [&](const EspSurfaceNode* o, const EspSurfaceNode* host) {
            if (cut < kMaxOpenings) return false;
            EsprPost(33246, {host->name, std::to_string(kMaxOpenings), o->name});
            if (o->kind == 3) ++WindowsLeftOut;
            return true;
        };
        // An opening as a surface of its own, four corners from its start.
        auto make_opening = [&](EspSurfaceNode* o, float sx, float sy, float z, float width, float height) {
            const EspRectangle r = MakeRectangle(sx, sy, z, ux * width, uy * width, height, 0);
            int first = 0;
            for (const EspPoint& p : r.corner) {
                const int v = AddNewSurfaceVertex(zone, p.x, p.y, p.z);
                if (!first) first = v;
            }
            const int s = SurfaceCounts[q] + 1;
            SurfaceCounts[q] = s;
            o->surface = s;
            return first;
        };
        for (EspSurfaceNode* d = w->doors; d; d = d->next) {
            if (too_many(d, w) || !room_for_opening(d->name)) continue;
            float dw = 0, dh = 0;
            if (!fit_opening(d, w, L - offset - 2 * gap, H - 2 * gap, dw, dh)) continue;
            const float sx = S.x + (offset + gap) * ux, sy = S.y + (offset + gap) * uy;
            const int doorBridge = make_opening(d, sx, sy, b + gap, dw, dh);
            const int ds = d->surface;
            cnn.AddConnection(ds, zone, 0, cf, d->name, "OPAQ", "VERT", "ext_door", "EXTERIOR", 0, 0, w->kindValue);
            cf.AssignRsiConstruction(zone, ds, d);
            InsertHole(zone, wallSurface, ds, 0, bridge);
            ++cut;
            int inDoor = 0;
            float doorOffset = 0;
            for (EspSurfaceNode* o = d->windows; o; o = o->next) {
                if (inDoor >= kMaxOpenings) {
                    EsprPost(33246, {d->name, std::to_string(kMaxOpenings), o->name});
                    ++WindowsLeftOut;
                    continue;
                }
                float ww = 0, wh = 0;
                if (!room_for_opening(o->name) || !fit_opening(o, d, dw - doorOffset - gap, dh - 2 * gap, ww, wh)) {
                    ++WindowsLeftOut;
                    continue;
                }
                const float z = (w->side == 7 || w->side == 1) ? b + (dh - wh) : b + (dh - wh) / 2;
                make_opening(o, sx + doorOffset * ux, sy + doorOffset * uy, z, ww, wh);
                const int os = o->surface;
                cnn.AddConnection(os, zone, 0, cf, o->name, "TRAN", "VERT", "window", "EXTERIOR", 0, 0, w->kindValue);
                cf.AssignWindowConstruction(zone, os, o, false);
                zone_steps().windowOptics(tmc, zone, os, o);
                InsertHole(zone, ds, os, 0, doorBridge);
                doorOffset += ww + gap;
                ++inDoor;
            }
            if (inDoor > 0) DropLastVertex(zone, ds);
            offset += dw + gap;
        }
        // Windows: from the first of this zone and side on.
        EspSurfaceNode* start = EspConstructionFile::FindNodeByZoneAndSide(w->windows, zone, w->side);
        for (EspSurfaceNode* o = w->windows; o && o != start; o = o->next) {
            EsprPost(33247, {o->name, w->name});
            ++WindowsLeftOut;
        }
        for (EspSurfaceNode* o = start; o; o = o->next) {
            if (too_many(o, w)) continue;
            float ww = 0, wh = 0;
            if (!room_for_opening(o->name) || !fit_opening(o, w, L - offset - 2 * gap, H - 2 * gap, ww, wh)) {
                ++WindowsLeftOut;
                continue;
            }
            const float z = o->zone == 2 ? b + H - wh - gap : b + (H - wh) / 2;
            make_opening(o, S.x + (offset + gap) * ux, S.y + (offset + gap) * uy, z, ww, wh);
            window_in(*this, cf, cnn, tmc, zone, wallSurface, bridge, o, "VERT", w->kindValue);
            offset += ww + gap;
            ++cut;
        }
        if (cut > 0) DropLastVertex(zone, wallSurface);
    }
    // The partition to the adjoining dwelling took pieces of the walls (and
    // their corners) that the openings then lacked: the house cannot be
    // laid out whole in one zone.
    if (refused > 0 && !PartySurfaces.empty())
        EsprPost(41120, {std::to_string(zone), std::to_string(kMaxSurfaces), std::to_string(kMaxVertices),
                         std::to_string(refused)});
}

void EspGeometry::CutSlopedOpenings(EspConstructionFile& cf, EspConnections& cnn, EspTmc& tmc, EspSurfaceNode* w,
                                    int s, const float up[3], int zone) {
    if (!w || !EspSurfaceInRange(zone, s, "Openings")) return;
    const std::size_t q = static_cast<std::size_t>(zone - 1);
    float ux = 0, uy = 0;
    if (!side_direction(w->side, ux, uy)) return;
    constexpr float gap = kOpeningGap;
    const int bridge = SurfaceVertex(zone, s, 1);
    const EspPoint S = GetVertex(zone, bridge);
    const float L = w->length, H = w->height;
    float offset = 0;
    int cut = 0;
    // A point of the slope: `along` the wall's side, `e` up the slope.
    auto point = [&](float along, float e) {
        return EspPoint{S.x + along * ux + e * up[0], S.y + along * uy + e * up[1], S.z + e * up[2]};
    };
    for (EspSurfaceNode* d = w->doors; d; d = d->next) EsprPost(41101, {d->name, w->name});
    for (EspSurfaceNode* o = w->windows; o; o = o->next) {
        if (cut >= kMaxWallOpenings) {
            EsprPost(33246, {w->name, std::to_string(kMaxWallOpenings), o->name});
            ++WindowsLeftOut;
            continue;
        }
        float ww = 0, wh = 0;
        if (!room_for(*this, zone, 4, o->name) || !fit_opening(o, w, L - offset - 2 * gap, H - 2 * gap, ww, wh)) {
            ++WindowsLeftOut;
            continue;
        }
        const float along = offset + gap, e = (H - wh) / 2;
        // corners in the slope's own order: lower start, upper start,
        // upper end, lower end
        const EspPoint c[4] = {point(along, e), point(along, e + wh), point(along + ww, e + wh), point(along + ww, e)};
        const int os = SurfaceCounts[q] + 1;
        std::vector<int> list;
        for (const EspPoint& p : c) {
            int v = FindVertex(zone, p.x, p.y, p.z);
            if (v == 0) {
                v = iVertexCount[q] + 1;
                SetVertex(zone, v, p.x, p.y, p.z);
            }
            list.push_back(v);
        }
        SetSurfaceFromList(zone, os, list);
        o->surface = os;
        window_in(*this, cf, cnn, tmc, zone, s, bridge, o, "SLOP", w->kindValue);
        offset += ww + gap;
        ++cut;
    }
    if (cut > 0) DropLastVertex(zone, s);
}

}  // namespace espr
