// The geometry check of built zones.
#include "rt/std_common.h"

#include "espr/esp_geometry_check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

namespace espr {

namespace {

using V3 = std::array<double, 3>;

// Checks built zones by computing areas, closure and volume from their outlines, and compares the
// areas of surfaces that face each other across zones. The vector helpers work in double on points
// fetched through EspGeometry's number-based accessors. CheckZone first judges each surface alone,
// then the zone as a solid, and last the openings, and it stops after the first stage if that
// found a problem. Findings come back as text; the geometry is only read.
V3 sub(const V3& a, const V3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
V3 cross(const V3& a, const V3& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double dot(const V3& a, const V3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
double norm(const V3& a) { return std::sqrt(dot(a, a)); }

V3 point(const EspGeometry& g, int zone, int v) {
    const EspPoint p = g.GetVertex(zone, v);
    return {p.x, p.y, p.z};
}

std::vector<int> list_of(const EspGeometry& g, int zone, int s) {
    std::vector<int> l;
    const int n = g.SurfaceVertexCount(zone, s);
    for (int k = 1; k <= n; ++k) l.push_back(g.SurfaceVertex(zone, s, k));
    return l;
}

// Newell's area vector of a closed chain of points (twice the area).
V3 newell(const std::vector<V3>& p) {
    V3 n{0, 0, 0};
    for (std::size_t i = 0; i < p.size(); ++i) {
        const V3& a = p[i];
        const V3& b = p[(i + 1) % p.size()];
        n[0] += (a[1] - b[1]) * (a[2] + b[2]);
        n[1] += (a[2] - b[2]) * (a[0] + b[0]);
        n[2] += (a[0] - b[0]) * (a[1] + b[1]);
    }
    return n;
}

std::string name_of(int zone, int s) {
    char t[48];
    std::snprintf(t, sizeof t, "zone %d surface %d", zone, s);
    return t;
}

// Whether point q (in the plane of the polygon) lies inside or on it.
bool inside(const std::vector<V3>& poly, const V3& normal, const V3& q) {
    // Drops the axis where the normal is largest and tests in the other two, so the projected
    // polygon cannot collapse to a line. A wall with normal (0,-12,0) is tested in x and z.
    int drop = 0;
    for (int a = 1; a < 3; ++a)
        if (std::fabs(normal[static_cast<std::size_t>(a)]) > std::fabs(normal[static_cast<std::size_t>(drop)])) drop = a;
    const int u = drop == 0 ? 1 : 0, v = drop == 2 ? 1 : 2;
    const std::size_t U = static_cast<std::size_t>(u), W = static_cast<std::size_t>(v);
    bool in = false;
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const V3 &a = poly[i], &b = poly[j];
        // on the edge
        const V3 ab = sub(b, a), aq = sub(q, a);
        const double len = norm(ab);
        if (len > 0) {
            const double t = dot(aq, ab) / (len * len);
            // Points within 1e-3 of an edge count as inside, since an opening may touch the border
            // of its wall.
            if (t >= -1e-6 && t <= 1 + 1e-6 && norm(cross(ab, aq)) / len < 1e-3) return true;
        }
        // Even-odd rule: each edge crossed to one side of q flips the answer. The first condition
        // requires a and b to differ in W, so the division cannot be by zero.
        if ((a[W] > q[W]) != (b[W] > q[W]) && q[U] < (b[U] - a[U]) * (q[W] - a[W]) / (b[W] - a[W]) + a[U]) in = !in;
    }
    return in;
}

}  // namespace

std::array<double, 3> SurfaceAreaVector(const EspGeometry& g, int zone, int s) {
    std::vector<V3> pts;
    for (int v : list_of(g, zone, s)) pts.push_back(point(g, zone, v));
    V3 n = newell(pts);
    return {n[0] / 2, n[1] / 2, n[2] / 2};
}

// A negative expectedVolume skips the volume comparison. Empty problems in the result mean that
// the checks made here passed.
EspZoneCheck CheckZone(const EspGeometry& g, int zone, double expectedVolume) {
    EspZoneCheck r;
    if (zone < 1 || zone > kMaxZones) {
        r.problems.push_back("no such zone");
        return r;
    }
    const int nv = g.iVertexCount[static_cast<std::size_t>(zone - 1)];
    const int ns = g.SurfaceCounts[static_cast<std::size_t>(zone - 1)];
    if (ns < 4) r.problems.push_back("fewer than four surfaces");
    // One extra element lets the lists be addressed by surface number; index 0 stays empty.
    std::vector<std::vector<int>> lists(static_cast<std::size_t>(ns) + 1);
    for (int s = 1; s <= ns; ++s) {
        const std::string who = name_of(zone, s);
        std::vector<int> l = list_of(g, zone, s);
        lists[static_cast<std::size_t>(s)] = l;
        bool indices = true;
        for (int v : l)
            if (v < 1 || v > nv) indices = false;
        if (!indices) {
            r.problems.push_back(who + ": a vertex number outside the zone's vertices");
            continue;
        }
        std::set<int> distinct;
        std::vector<V3> pts;
        for (int v : l) {
            pts.push_back(point(g, zone, v));
            // distinct by position, not only by number
            bool same = false;
            // Vertices under different numbers may share a place, so a triangle with two corners
            // within 1e-4 is caught as having fewer than three.
            for (int d : distinct)
                if (norm(sub(point(g, zone, d), pts.back())) < 1e-4) same = true;
            if (!same) distinct.insert(v);
        }
        if (distinct.size() < 3) {
            r.problems.push_back(who + ": fewer than three distinct vertices");
            continue;
        }
        const V3 n = newell(pts);
        const double a2 = norm(n);
        if (a2 < 1e-6) {
            r.problems.push_back(who + ": no area");
            continue;
        }
        const V3 unit{n[0] / a2, n[1] / a2, n[2] / a2};
        for (const V3& p : pts)
            if (std::fabs(dot(sub(p, pts[0]), unit)) > 0.01) {
                r.problems.push_back(who + ": not plane");
                break;
            }
        for (int k = 0; k < 3; ++k) r.areaSum[static_cast<std::size_t>(k)] += n[static_cast<std::size_t>(k)] / 2;
        r.area += a2 / 2;
        // volume: a fan of triangles from the first point
        for (std::size_t i = 1; i + 1 < pts.size(); ++i) r.volume += dot(pts[0], cross(pts[i], pts[i + 1])) / 6;
    }
    // Surfaces skipped above added nothing to the sums, so closure and volume would only report
    // consequences of problems already listed.
    if (!r.problems.empty()) return r;
    // The area vectors of a closed solid cancel. The limit grows with size: 0.25 m2 for 250 m2 of
    // surface, and never below 0.001 m2.
    if (norm(r.areaSum) > 1e-3 * std::max(1.0, r.area))
        r.problems.push_back("not closed: the area vectors sum to " + std::to_string(norm(r.areaSum)) + " m2");
    if (!(r.volume > 1e-6)) r.problems.push_back("no positive volume (" + std::to_string(r.volume) + " m3)");
    if (expectedVolume >= 0 && std::fabs(r.volume - expectedVolume) > 1e-3 * std::max(1.0, expectedVolume))
        r.problems.push_back("volume " + std::to_string(r.volume) + " m3, expected " + std::to_string(expectedVolume));
    // Openings: a surface whose corners all lie in the keyholes of another
    // surface's outline lies inside that surface's outer outline.
    for (int s = 1; s <= ns; ++s) {
        const std::vector<int>& l = lists[static_cast<std::size_t>(s)];
        // Finds where the outline first returns to its starting vertex. In 1 2 3 4 1 8 7 6 5 8 1
        // that is index 4, so the outer outline is 1 2 3 4 and the later entries belong to
        // keyholes.
        std::size_t close = l.size();
        for (std::size_t j = 1; j < l.size(); ++j)
            if (l[j] == l[0]) {
                close = j;
                break;
            }
        // Nothing follows the return to the start, or there is none, so this outline has no
        // keyhole to examine.
        if (close + 1 >= l.size()) continue;
        const std::set<int> holes(l.begin() + static_cast<long>(close) + 1, l.end());
        std::vector<V3> outer;
        for (std::size_t j = 0; j < close; ++j) outer.push_back(point(g, zone, l[j]));
        const V3 n = newell(outer);
        for (int t = 1; t <= ns; ++t) {
            if (t == s) continue;
            const std::vector<int>& o = lists[static_cast<std::size_t>(t)];
            bool all = !o.empty();
            for (int v : o)
                if (!holes.count(v)) all = false;
            if (!all) continue;
            for (int v : o) {
                const V3 p = point(g, zone, v);
                // n has the length of twice the area, hence the division to get a distance from
                // the plane. The in-plane test follows only for points near that plane, as inside
                // expects.
                if (std::fabs(dot(sub(p, outer[0]), n)) / norm(n) > 0.01 || !inside(outer, n, p)) {
                    r.problems.push_back(name_of(zone, t) + ": opening outside " + name_of(zone, s));
                    break;
                }
            }
        }
    }
    return r;
}

// Goes through the connection entries of type 3 that name a surface in a different zone. A pair
// entered from both sides is compared twice and may be reported twice.
std::vector<std::string> CheckConnectedAreas(const EspGeometry& g, const EspConnections& cnn) {
    std::vector<std::string> out;
    for (int z = 1; z <= kMaxZones; ++z) {
        const std::size_t q = static_cast<std::size_t>(z - 1);
        for (int s = 1; s <= cnn.iZoneConnCount[q] && s <= kMaxSurfaces; ++s) {
            const EspConnections::Entry& e = cnn.Table[q][static_cast<std::size_t>(s - 1)];
            if (e.type != 3 || e.otherZone < 1 || e.otherZone > kMaxZones || e.otherZone == z) continue;
            const int oz = e.otherZone, os = e.otherSurface;
            if (os < 1 || os > g.SurfaceCounts[static_cast<std::size_t>(oz - 1)]) continue;
            // Lengths of the area vectors are compared, so it does not matter that facing surfaces
            // point in opposite directions. For a = 20 m2 the areas may differ by 0.02 m2.
            const double a = norm(SurfaceAreaVector(g, z, s)), b = norm(SurfaceAreaVector(g, oz, os));
            if (std::fabs(a - b) > 1e-3 * std::max(1.0, a)) {
                char t[160];
                std::snprintf(t, sizeof t, "%s (%.3f m2) faces %s (%.3f m2)", name_of(z, s).c_str(), a,
                              name_of(oz, os).c_str(), b);
                out.push_back(t);
            }
        }
    }
    return out;
}

}  // namespace espr
