// The half storey of the main zone in its own shape: on the top ring of the
// storey below, the floor strips behind the knee walls, the knee walls, the
// sloped ceilings from the knee-wall top to the flat ceiling and the gable
// ends, each of the area the house's records give it.
#include "rt/std_common.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "espr/esp_components.h"
#include "espr/esp_message_log.h"
#include "esp_zone_internal.h"

namespace espr {

namespace {

// The least knee wall that holds the half storey's side windows (m); under
// it they stand in the sloped ceiling.
constexpr double kKneeWallForWindows = 0.5;

// The half storey's cross-section, from the records: knee-wall height kw,
// ceiling height a, slope s (rise over run), the width w across the ridge
// and the length l along it.
struct Section {
    double kw = 0, a = 0, s = 0, w = 0, l = 0;
    double strip() const { return kw / s; }  // floor behind a knee wall
    double rise() const { return a / s; }    // run from the eaves to the flat ceiling
};

// The ceiling records of the half storey: the sloped one (type 4) and the
// flat one over it (any other type).
EspSurfaceNode* ceiling_of(const EspConstructionFile& cf, bool sloped) {
    for (EspSurfaceNode* c = cf.Ceilings; c; c = c->next)
        if ((c->ceilingType == 4) == sloped) return c;
    return nullptr;
}

// The walls of one level by side (west, north, east, south); false unless
// the level has exactly those four.
bool ring_of(EspSurfaceNode* first, EspSurfaceNode* stop, int level, EspSurfaceNode* out[4]) {
    static const int kSides[4] = {7, 5, 3, 1};
    for (int k = 0; k < 4; ++k) out[k] = nullptr;
    int n = 0;
    for (EspSurfaceNode* w = first; w && w != stop; w = w->next) {
        if (w->level != level) continue;
        ++n;
        for (int k = 0; k < 4; ++k)
            if (w->side == kSides[k] && !out[k]) out[k] = w;
    }
    return n == 4 && out[0] && out[1] && out[2] && out[3];
}

// The section the records give, its width and length those of the ring
// they must fit (false when they do not describe a half storey).
bool section_of(const EspHalfStorey& hs, const EspConstructionFile& cf, Section& x, double& width, double& length) {
    const EspSurfaceNode* sloped = ceiling_of(cf, true);
    if (!sloped || !(sloped->roofSlope > 0.01f) || !(sloped->area > 0.01f)) return false;
    x.s = sloped->roofSlope;
    x.a = hs.gableHeight;
    if (!(x.a > 0.1)) return false;
    // The knee-wall record is as high as the knee wall and the floor behind
    // it at the roof's slope: kw (1 + 1/s).
    x.kw = hs.kneeHeight > 0 ? hs.kneeHeight * x.s / (x.s + 1) : 0.0;
    if (!(x.kw < x.a - 0.01)) return false;
    // Along the ridge: the knee walls' length is both sides'; without knee
    // walls the sloped ceiling's area 2 l a sqrt(1 + 1/s^2) gives it.
    length = hs.kneeHeight > 0 ? hs.kneeLength / 2.0
                               : sloped->area / (2 * x.a * std::sqrt(1 + 1 / (x.s * x.s)));
    // Across it: the gable ends' area 2 a w - 2 (a^2 + kw^2) / s.
    width = (hs.gableArea + 2 * (x.a * x.a + x.kw * x.kw) / x.s) / (2 * x.a);
    return std::isfinite(width) && std::isfinite(length) && width > 0 && length > 0;
}

// Puts into each edge of surface s at height z the points of `points` that
// lie inside it, in their order along it: a corner of another surface on
// that edge becomes one of its corners too.
void split_edges_at(EspGeometry& g, int zone, int s, const std::vector<int>& points, float z) {
    const std::size_t q = static_cast<std::size_t>(zone - 1);
    const int n = g.SurfaceVertexCount(zone, s);
    std::vector<int> l, out;
    for (int j = 1; j <= n; ++j) l.push_back(g.SurfaceVertex(zone, s, j));
    bool changed = false;
    for (std::size_t j = 0; j < l.size(); ++j) {
        const int a = l[j], b = l[(j + 1) % l.size()];
        out.push_back(a);
        const EspPoint A = g.GetVertex(zone, a), B = g.GetVertex(zone, b);
        if (std::fabs(A.z - z) > 1e-3f || std::fabs(B.z - z) > 1e-3f) continue;
        const double dx = B.x - A.x, dy = B.y - A.y, length = std::sqrt(dx * dx + dy * dy);
        if (!(length > 1e-3)) continue;
        std::vector<std::pair<double, int>> inside;
        for (int v : points) {
            const EspPoint P = g.GetVertex(zone, v);
            if (v == a || v == b || std::fabs(P.z - z) > 1e-3f) continue;
            const double t = ((P.x - A.x) * dx + (P.y - A.y) * dy) / length;
            const double off = std::fabs((P.x - A.x) * dy - (P.y - A.y) * dx) / length;
            if (off <= 1e-3 && t > 1e-3 && t < length - 1e-3) inside.push_back({t, v});
        }
        std::sort(inside.begin(), inside.end());
        for (const auto& [t, v] : inside)
            if (out.back() != v) out.push_back(v), changed = true;
    }
    if (!changed || out.size() > static_cast<std::size_t>(kMaxListEntries)) return;
    const int count = g.SurfaceCounts[q];
    g.SetSurfaceFromList(zone, s, out);  // (sets the count to s)
    g.SurfaceCounts[q] = count;
}

}  // namespace

bool EspGeometry::HalfStoreyFits(const EspConstructionFile& cf, EspSurfaceNode* first,
                                 EspSurfaceNode*& halfFirst) {
    halfFirst = nullptr;
    EspHalfStorey& hs = HalfStorey;
    if (!hs.present || hs.level < 2) return false;
    // The half storey's walls end the list.  A partition to a neighbour on
    // the storey below leaves its ring the rectangle the records describe:
    // the half storey's gable ends and knee walls are outside walls as the
    // records give them, whatever stands under them.
    for (EspSurfaceNode* w = first; w; w = w->next) {
        if (w->level == hs.level && !halfFirst) halfFirst = w;
        if (halfFirst && w->level != hs.level) return false;
    }
    EspSurfaceNode *below[4], *half[4];
    if (!halfFirst || !ring_of(first, halfFirst, hs.level - 1, below) || !ring_of(halfFirst, nullptr, hs.level, half))
        return false;
    // The storey below is a rectangle: its west and east walls alike, its
    // north and south walls alike.
    auto same = [](double a, double b) { return std::fabs(a - b) <= 0.01 * std::max(a, b) + 0.02; };
    if (!same(below[0]->length, below[2]->length) || !same(below[1]->length, below[3]->length)) return false;
    Section x;
    double width = 0, length = 0;
    if (!section_of(hs, cf, x, width, length)) return false;
    // The records' plan is the ring's, the ridge along the west wall or
    // along the south wall.
    for (bool alongX : {false, true}) {
        const double across = below[alongX ? 0 : 1]->length, along = below[alongX ? 1 : 0]->length;
        if (same(width, across) && same(length, along) && 2 * x.rise() <= across + 0.001) {
            hs.ridgeAlongX = alongX;
            return true;
        }
    }
    return false;
}

bool EspGeometry::BuildHalfStorey(EspConstructionFile& cf, EspConnections& cnn, int zone, EspSurfaceNode* halfFirst) {
    if (!EspZoneInRange(zone, "Half storey")) return false;
    const std::size_t q = static_cast<std::size_t>(zone - 1);
    const std::vector<RingPiece> ring = TopRing;
    if (ring.size() < 4) return false;
    for (const RingPiece& p : ring)
        if (p.surface < 1 || p.surface > SurfaceCounts[q]) return false;
    Section x;
    double width = 0, length = 0;
    EspSurfaceNode* half[4];
    if (!section_of(HalfStorey, cf, x, width, length) || !ring_of(halfFirst, nullptr, HalfStorey.level, half))
        return false;
    // The top ring: four walls, or more pieces where partitions to a
    // neighbour stand in them, each piece's top edge from its start to its
    // end, the first piece's top start the ring's south-west corner.  Its
    // width and length are the box of the top edges, each of which lies on
    // one side of it.
    const EspPoint sw = GetVertex(zone, ring.front().top[0]);
    std::vector<int> ringTop;
    double x0 = sw.x, x1 = sw.x, y0 = sw.y, y1 = sw.y;
    for (const RingPiece& piece : ring) {
        if (SurfaceVertexCount(zone, piece.surface) < 4) return false;
        for (int v : piece.top) {
            const EspPoint p = GetVertex(zone, v);
            if (std::fabs(p.z - sw.z) > 1e-3f) return false;
            x0 = std::min(x0, static_cast<double>(p.x)), x1 = std::max(x1, static_cast<double>(p.x));
            y0 = std::min(y0, static_cast<double>(p.y)), y1 = std::max(y1, static_cast<double>(p.y));
            ringTop.push_back(v);
        }
    }
    auto on = [](double a, double b) { return std::fabs(a - b) <= 1e-3; };
    if (!on(sw.x, x0) || !on(sw.y, y0)) return false;
    for (const RingPiece& piece : ring) {
        const EspPoint a = GetVertex(zone, piece.top[0]), b = GetVertex(zone, piece.top[1]);
        const bool side = (on(a.x, x0) && on(b.x, x0)) || (on(a.x, x1) && on(b.x, x1)) ||
                          (on(a.y, y0) && on(b.y, y0)) || (on(a.y, y1) && on(b.y, y1));
        if (!side) return false;
    }
    // The ring's own width and length: the records fit them (HalfStoreyFits).
    const bool alongX = HalfStorey.ridgeAlongX;
    x.w = alongX ? y1 - y0 : x1 - x0;
    x.l = alongX ? x1 - x0 : y1 - y0;
    const bool knee = x.kw > 0.001;
    const double W = x.w, L = x.l, d = knee ? x.strip() : 0.0, r = x.rise(), kw = knee ? x.kw : 0.0, A = x.a;
    const bool flat = W - 2 * r > 0.01;
    // One gable end: the rectangle between the knee walls and the trapezoid
    // from their top to the flat ceiling.
    const double end = (W - 2 * d) * kw + (W - d - r) * (A - kw);
    const int surfaces = (knee ? 4 : 0) + 4 + (flat ? 1 : 0);
    if (SurfaceCounts[q] + surfaces > kMaxSurfaces || iVertexCount[q] + 16 > kMaxVertices) {
        EsprPost(33254, {std::to_string(zone), "half storey", std::to_string(kMaxSurfaces), std::to_string(kMaxVertices)});
        return false;
    }
    // A point of the half storey: across the ridge from the west wall, along
    // it from the south wall, above the top ring; a ridge along the south
    // wall turns that a quarter clockwise (across from the north wall,
    // along from the west wall).
    auto at = [&](double u, double v, double h) {
        const float px = static_cast<float>(alongX ? sw.x + v : sw.x + u),
                    py = static_cast<float>(alongX ? y1 - u : sw.y + v), pz = static_cast<float>(sw.z + h);
        int n = FindVertex(zone, px, py, pz);
        if (n == 0) {
            n = iVertexCount[q] + 1;
            SetVertex(zone, n, px, py, pz);
        }
        return n;
    };
    // A surface of the listed points (consecutive repeats dropped).
    auto surface = [&](std::vector<int> l) {
        l.erase(std::unique(l.begin(), l.end()), l.end());
        while (l.size() > 1 && l.front() == l.back()) l.pop_back();
        const int s = SurfaceCounts[q] + 1;
        SurfaceCounts[q] = s;
        SetSurfaceFromList(zone, s, l);
        return s;
    };
    const int madeFrom = SurfaceCounts[q] + 1;  // the half storey's first surface
    EspSurfaceNode* kneeRecord = &HalfStorey.knee;
    int kneeSurface[2] = {0, 0};
    if (knee) {
        // The strips of floor behind the knee walls face the roof space
        // above them: the knee-wall record holds them.
        const int strips[2] = {surface({at(0, 0, 0), at(d, 0, 0), at(d, L, 0), at(0, L, 0)}),
                               surface({at(W - d, 0, 0), at(W, 0, 0), at(W, L, 0), at(W - d, L, 0)})};
        kneeSurface[0] = surface({at(d, 0, 0), at(d, 0, kw), at(d, L, kw), at(d, L, 0)});
        kneeSurface[1] = surface({at(W - d, L, 0), at(W - d, L, kw), at(W - d, 0, kw), at(W - d, 0, 0)});
        for (int k = 0; k < 2; ++k) {
            cnn.AddConnection(strips[k], zone, 0, cf, alongX ? (k ? "KneeFloorS" : "KneeFloorN") : (k ? "KneeFloorE" : "KneeFloorW"), "OPAQ", "CEIL", "ext_wall",
                              "EXTERIOR", 0, 0, 0);
            cf.AssignWallConstruction(zone, strips[k], kneeRecord, false);
            cnn.AddConnection(kneeSurface[k], zone, 0, cf, alongX ? (k ? "KneeWallS" : "KneeWallN") : (k ? "KneeWallE" : "KneeWallW"), "OPAQ", "VERT",
                              "ext_wall", "EXTERIOR", 0, 0, 0);
            cf.AssignWallConstruction(zone, kneeSurface[k], kneeRecord, false);
        }
    }
    // The sloped ceilings from the knee-wall top to the flat ceiling.
    EspSurfaceNode* slopedRecord = ceiling_of(cf, true);
    EspSurfaceNode* flatRecord = ceiling_of(cf, false);
    const int slopes[2] = {surface({at(d, 0, kw), at(r, 0, A), at(r, L, A), at(d, L, kw)}),
                           surface({at(W - d, L, kw), at(W - r, L, A), at(W - r, 0, A), at(W - d, 0, kw)})};
    for (int k = 0; k < 2; ++k) {
        cnn.AddConnection(slopes[k], zone, 0, cf, alongX ? (k ? "SouthSlope" : "NorthSlope") : (k ? "EastSlope" : "WestSlope"), "OPAQ", "CEIL", "ceiling", "EXTERIOR",
                          0, 0, 0);
        cf.AssignCeilingConstruction(zone, slopes[k], slopedRecord, false);
    }
    if (flat) {
        const int s = surface({at(r, 0, A), at(W - r, 0, A), at(W - r, L, A), at(r, L, A)});
        cnn.AddConnection(s, zone, 0, cf, "HalfCeiling", "OPAQ", "CEIL", "ceiling", "EXTERIOR", 0, 0, 0);
        cf.AssignCeilingConstruction(zone, s, flatRecord ? flatRecord : slopedRecord,
                                     false);
        if (flatRecord) flatRecord->ceilingNumber = s;
    }
    slopedRecord->ceilingNumber = slopes[0];
    // The gable ends, each from the corner where its openings start (under
    // the flat ceiling's edge): the half storey's north and south walls
    // stand there, their openings in the rectangle under the flat ceiling.
    const int gables[2] = {
        surface({at(r, L, 0), at(d, L, 0), at(d, L, kw), at(r, L, A), at(W - r, L, A), at(W - d, L, kw), at(W - d, L, 0)}),
        surface({at(W - r, 0, 0), at(W - d, 0, 0), at(W - d, 0, kw), at(W - r, 0, A), at(r, 0, A), at(d, 0, kw),
                 at(d, 0, 0)})};
    const float baseZ = sw.z;
    // Where the half storey meets the top ring, each corner of the one on
    // the other's edge is a corner of that edge too (the floor strips', the
    // gable ends' and the slopes' on the ring's top edges, the ends of the
    // ring's pieces on theirs), so that every edge there is shared corner
    // to corner.
    {
        std::vector<int> halfBase;
        for (int s = madeFrom; s <= SurfaceCounts[q]; ++s)
            for (int j = 1; j <= SurfaceVertexCount(zone, s); ++j) {
                const int v = SurfaceVertex(zone, s, j);
                if (std::fabs(GetVertex(zone, v).z - baseZ) <= 1e-3f) halfBase.push_back(v);
            }
        for (const RingPiece& piece : ring) split_edges_at(*this, zone, piece.surface, halfBase, baseZ);
        for (int s = madeFrom; s <= SurfaceCounts[q]; ++s) split_edges_at(*this, zone, s, ringTop, baseZ);
    }
    // The walls of the half storey's level (west, north, east, south) at
    // its gable ends (along the ridge's end, then its start) and over its
    // slopes (across from the start, then the end).
    const int gableWall[2] = {alongX ? 2 : 1, alongX ? 0 : 3}, slopeWall[2] = {alongX ? 1 : 0, alongX ? 3 : 2};
    for (int k = 0; k < 2; ++k) {
        EspSurfaceNode* w = half[gableWall[k]];
        cnn.AddConnection(gables[k], zone, 0, cf, alongX ? (k ? "GableWest" : "GableEast") : (k ? "GableSouth" : "GableNorth"), "OPAQ", "VERT", w->use1, w->use2,
                          w->connKind, 0, w->kindValue);
        cf.AssignWallConstruction(zone, gables[k], w, false);
        w->surface = gables[k];
        w->baseZ = baseZ;
        w->length = static_cast<float>(std::max(0.0, W - 2 * r));
        w->height = static_cast<float>(A);
        w->area = static_cast<float>(end);
    }
    // The half storey's west and east walls hold their openings in its knee
    // walls where these are high enough (as high as the knee walls let
    // them), else in the sloped ceilings over them, facing the same way.
    const bool kneeHolds = knee && kw >= kKneeWallForWindows;
    const double slant = std::sqrt((r - d) * (r - d) + (A - kw) * (A - kw));
    for (int k = 0; k < 2; ++k) {
        EspSurfaceNode* w = half[slopeWall[k]];
        EspHalfStorey::Slope& sl = HalfStorey.slopes[k];
        sl = EspHalfStorey::Slope{};
        w->baseZ = baseZ;
        w->length = static_cast<float>(L);
        if (kneeHolds) {
            w->surface = kneeSurface[k];
            w->height = static_cast<float>(kw);
        } else {
            w->surface = 0;  // not cut as a wall's
            w->height = static_cast<float>(slant);
            sl.wall = w;
            sl.surface = slopes[k];
            const double up = (k ? -(r - d) : (r - d)) / slant;  // across the ridge
            sl.up[0] = static_cast<float>(alongX ? 0.0 : up);
            sl.up[1] = static_cast<float>(alongX ? -up : 0.0);
            sl.up[2] = static_cast<float>((A - kw) / slant);
        }
        w->area = w->length * w->height;
    }
    auto m2 = [](double a) { return EsprNumber("%.2f", a); };
    EsprPost(41100, {m2(2 * end), m2(kw), m2(knee ? 2 * L * (kw + d) : 0.0), m2(2 * L * slant),
                     m2(flat ? (W - 2 * r) * L : 0.0), m2(end * L)});
    TopRing.clear();
    fLevelZ = static_cast<float>(sw.z + A);
    return true;
}

}  // namespace espr
