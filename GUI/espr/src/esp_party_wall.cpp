// Where the main zone's partition to the adjoining dwelling stands on a
// rectangular plan: on the sides the house's windows and doors do not face,
// so that every opening stays on an outside wall facing its own way.
#include "rt/std_common.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "espr/esp_components.h"
#include "espr/esp_message_log.h"
#include "esp_zone_internal.h"

namespace espr {

namespace {

// The side's name in the findings (texts 33230 south, 33231 east, 33232
// north, 33233 west, 33234 any other).
std::string side_name(int side) {
    switch (side) {
        case 7: return EsprText(33233, {});
        case 5: return EsprText(33232, {});
        case 3: return EsprText(33231, {});
        case 1: return EsprText(33230, {});
        default: return EsprText(33234, {});
    }
}

// The length along a wall that `count` openings `width` wide together take,
// with the gaps CutWallOpenings leaves.
float run_length(float width, int count) { return count > 0 ? width + static_cast<float>(count + 1) * kOpeningGap : 0; }

// A wall of one storey's ring and the openings it must hold.
struct RingWall {
    EspSurfaceNode* wall = nullptr;
    float start = 0, length = 0;  // on the ring, from its first corner
    // The openings that stay on it (its windows and the doors of a side of
    // their own): their width and count.
    float width = 0;
    int count = 0;
};

// A door of no side of its own: it may stand on any outside wall of its
// storey.
struct FreeDoor {
    EspSurfaceNode* door = nullptr;
    int from = 0;  // index of the ring wall it stands on
    float width = 0;
};

// Partition at each wall's start and end corner, and the wall each free
// door then stands on.
struct Placement {
    std::vector<float> before, after;
    std::vector<int> doorWall;
};

// Whether each wall keeps room for its openings outside the partition; the
// free doors stay where they are when their wall has room, else go to the
// front (south) wall, else to the wall with the most room.
bool holds_openings(const std::vector<RingWall>& ring, const std::vector<FreeDoor>& doors, Placement& p) {
    const std::size_t n = ring.size();
    std::vector<float> width(n), exposed(n);
    std::vector<int> count(n);
    for (std::size_t i = 0; i < n; ++i) {
        exposed[i] = ring[i].length - p.before[i] - p.after[i];
        width[i] = ring[i].width;
        count[i] = ring[i].count;
        if (count[i] > 0 && exposed[i] + 1e-4f < run_length(width[i], count[i])) return false;
    }
    auto room = [&](std::size_t i, float w) {
        return count[i] + 1 <= kMaxWallOpenings ? exposed[i] - run_length(width[i] + w, count[i] + 1) : -1.0f;
    };
    p.doorWall.assign(doors.size(), -1);
    for (std::size_t k = 0; k < doors.size(); ++k) {
        const FreeDoor& d = doors[k];
        std::size_t to = static_cast<std::size_t>(d.from);
        if (room(to, d.width) < -1e-4f) {
            to = n;
            float most = -1e-4f;
            for (std::size_t i = 0; i < n; ++i) {
                const float r = room(i, d.width);
                if (r < -1e-4f) continue;
                if (ring[i].wall->side == 1) {
                    to = i;
                    break;
                }
                if (r > most) most = r, to = i;
            }
        }
        if (to == n) return false;
        p.doorWall[k] = static_cast<int>(to);
        width[to] += d.width;
        count[to] += 1;
    }
    return true;
}

}  // namespace

void EspGeometry::PlacePartyWalls(EspConstructionFile& cf, int zone, EspSurfaceNode* first, EspSurfaceNode* stop) {
    // The storey below's ring and where its partition stood: the storey
    // above it on the same ring with a partition as long takes the same
    // place where its openings leave it (the neighbour's wall rises
    // through both storeys).
    std::vector<RingWall> belowRing;
    Placement belowPlacement;
    float belowParty = 0;
    // Every storey's windows go to the walls of their own sides; the
    // partitions stand on the storeys (up to three) the party lengths give
    // them.
    int top = 2;
    for (const EspSurfaceNode* w = first; w && w != stop; w = w->next) top = std::max(top, w->level);
    for (int level = 1; level <= top; ++level) {
        std::vector<EspSurfaceNode*> walls;
        for (EspSurfaceNode* w = first; w && w != stop; w = w->next)
            if (w->level == level && makes_surface(w)) walls.push_back(w);
        // A window stands on the wall of its own side: the walls of a
        // rectangle's storey face one side each.
        if (cf.PlanShape == 1) {
            for (EspSurfaceNode* w : walls) {
                EspSurfaceNode* o = w->windows;
                while (o) {
                    EspSurfaceNode* following = o->next;
                    auto own = std::find_if(walls.begin(), walls.end(),
                                            [o](const EspSurfaceNode* v) { return v->side == o->side; });
                    if (o->side != w->side && own != walls.end()) {
                        cf.MoveNode(w->windows, (*own)->windows, o);
                        EsprPost(33226, {o->name, side_name(o->side), w->name, (*own)->name});
                    }
                    o = following;
                }
            }
        }
        // A half storey in its own shape makes no surface of its walls: its
        // gable ends and knee walls are outside walls, as its records give
        // them.
        if (HalfStorey.shaped && level == HalfStorey.level) continue;
        const float party = level <= 3 ? fPartyLength[level - 1] : 0.0f;
        if (!(party > 0) || walls.empty()) continue;

        std::vector<RingWall> ring;
        std::vector<FreeDoor> doors;
        float R = 0;
        for (EspSurfaceNode* w : walls) {
            RingWall r;
            r.wall = w;
            r.start = R;
            r.length = w->length;
            const float tall = w->height - 2 * kOpeningGap;
            for (EspSurfaceNode* d = w->doors; d; d = d->next) {
                const float width = opening_width(*d, tall);
                if (d->side == 0)
                    doors.push_back({d, static_cast<int>(ring.size()), width});
                else
                    r.width += width, ++r.count;
            }
            for (EspSurfaceNode* o = EspConstructionFile::FindNodeByZoneAndSide(w->windows, zone, w->side); o;
                 o = o->next)
                r.width += opening_width(*o, tall), ++r.count;
            R += w->length;
            ring.push_back(r);
        }
        const std::size_t n = ring.size();
        auto empty_placement = [n] {
            Placement p;
            p.before.assign(n, 0);
            p.after.assign(n, 0);
            return p;
        };
        std::vector<Placement> candidates;
        bool sameRing = belowRing.size() == n && std::fabs(belowParty - party) <= 0.05f;
        for (std::size_t i = 0; i < n && sameRing; ++i)
            sameRing = belowRing[i].wall->side == ring[i].wall->side &&
                       std::fabs(belowRing[i].length - ring[i].length) <= 0.01f;
        if (sameRing) candidates.push_back(belowPlacement);
        // The walls of a rectangle, one a side: west, north, east, south.
        bool rectangle = n == 4;
        for (std::size_t i = 0; i < n && rectangle; ++i)
            rectangle = std::count_if(ring.begin(), ring.end(),
                                      [&](const RingWall& r) { return r.wall->side == ring[i].wall->side; }) == 1;
        // A house whose front is known shares its side walls: the partition
        // stands on them alone, never on the street or the back wall.
        const bool fronted = rectangle && (iFrontSide == 1 || iFrontSide == 3 || iFrontSide == 5 || iFrontSide == 7);
        if (fronted) {
            auto index_of = [&](int side) {
                for (std::size_t i = 0; i < n; ++i)
                    if (ring[i].wall->side == side) return i;
                return n;
            };
            // The house's own left (side 2 of the house, the wizard's "left
            // side shared") faces a quarter turn anticlockwise from its front,
            // its right a quarter turn clockwise.
            const int left = (iFrontSide + 1) % 8 + 1, right = (iFrontSide + 5) % 8 + 1;
            const std::size_t jl = index_of(left), jr = index_of(right);
            if (PartySides.empty()) {
                // Two partitions, one on each side (a row's middle unit),
                // where the foundation shares two sides (or, where it does
                // not tell, the partition is longer by half than a side
                // wall); else one, on the side
                // wall with fewer windows and doors of its own (the house
                // on the left first).
                if (iSharedSides == 2 ||
                    (iSharedSides == 0 && party > 1.5f * std::max(ring[jl].length, ring[jr].length))) {
                    PartySides = {left, right};
                } else {
                    auto openings = [&](int side) {
                        int k = 0;
                        for (const EspSurfaceNode* w = first; w && w != stop; w = w->next) {
                            for (const EspSurfaceNode* o = w->windows; o; o = o->next) k += o->side == side;
                            for (const EspSurfaceNode* d = w->doors; d; d = d->next) k += d->side == side;
                        }
                        return k;
                    };
                    PartySides = {openings(right) < openings(left) ? right : left};
                }
            }
            Placement p = empty_placement();
            float laid = 0;
            // The room a wall has left for a partition, its openings kept.
            auto room_of = [&](std::size_t i) {
                return std::max(0.0f, ring[i].length - run_length(ring[i].width, ring[i].count) - p.before[i] -
                                          p.after[i]);
            };
            const std::size_t back = index_of((iFrontSide + 3) % 8 + 1), street = index_of(iFrontSide);
            for (int side : PartySides) {
                const std::size_t j = index_of(side);
                // Each shared side takes its share of the party length (a
                // middle unit half on each); what the side wall cannot hold
                // stands on the back wall from the corner they share, and
                // what that cannot hold beside its openings on the street
                // wall from its corner (where the side wall is partition
                // whole), so that the model's exposed wall is the house's.
                const float share = party / static_cast<float>(PartySides.size());
                const float onSide = std::min(share, room_of(j));
                const bool whole = onSide >= ring[j].length - 1e-4f;
                float rest = share - onSide;
                bool atEnd = false, placed = false;
                for (std::size_t k : {back, street}) {
                    if (!(rest > 1e-4f) || k >= n || (placed && !whole)) break;
                    const float take = std::min(rest, room_of(k));
                    if (!(take > 1e-4f)) continue;
                    if (k == (j + 1) % n) {
                        p.before[k] += take;  // from the side wall's end corner
                        atEnd = !placed;
                    } else {
                        p.after[k] += take;  // up to the side wall's start corner
                    }
                    rest -= take;
                    laid += take;
                    placed = true;
                }
                // (A side wall taken whole is taken from its start.)
                (atEnd && !whole ? p.after[j] : p.before[j]) = onSide;
                laid += onSide;
            }
            if (party - laid > 0.05f)
                EsprPost(33286, {EsprNumber("%.2f", party - laid), EsprNumber("%.2f", party), std::to_string(level)});
            candidates.push_back(p);
        }
        if (rectangle && !fronted) {
            auto open = [&](std::size_t i) { return ring[i].count > 0; };
            auto need = [&](std::size_t i) { return run_length(ring[i].width, ring[i].count); };
            auto L = [&](std::size_t i) { return ring[i].length; };
            // One partition on wall j: the whole wall, or its start when it
            // is shorter; what is longer than the wall takes the adjoining
            // ends of the walls either side of it, half each while their
            // openings leave the room.
            auto one = [&](std::size_t j) {
                Placement p = empty_placement();
                if (party <= L(j)) {
                    p.before[j] = party;
                    candidates.push_back(p);
                    return;
                }
                const std::size_t prev = (j + 3) % 4, next = (j + 1) % 4;
                const float spill = party - L(j), capPrev = L(prev) - need(prev), capNext = L(next) - need(next);
                float a = spill / 2, b = spill / 2;
                if (a > capPrev) a = capPrev, b = spill - a;
                if (b > capNext) b = capNext, a = spill - b;
                if (a > capPrev + 1e-4f || a < -1e-4f || b < -1e-4f) return;
                p.before[j] = L(j);
                p.after[prev] = a;
                p.before[next] = b;
                candidates.push_back(p);
            };
            // Two partitions, on the opposite walls j and j + 2 (a dwelling
            // between two others): the two other walls share the exposed
            // perimeter, half each while their openings leave the room, and
            // stand in the middle of their sides.  An exposed perimeter
            // longer than those two walls leaves the rest of it at the ends
            // of walls j and j + 2, half each.
            auto two = [&](std::size_t j) {
                const std::size_t o = (j + 2) % 4, i1 = (j + 1) % 4, i3 = (j + 3) % 4;
                const float E = R - party;
                Placement p = empty_placement();
                if (E >= L(i1) + L(i3)) {
                    const float rest = E - L(i1) - L(i3);
                    const float xj = std::min(rest / 2, L(j)), xo = rest - xj;
                    if (xo > L(o)) return;
                    p.before[j] = L(j) - xj;
                    p.before[o] = L(o) - xo;
                } else {
                    const float lo = std::max(need(i1), E - L(i3)), hi = std::min(L(i1), E - need(i3));
                    if (lo > hi + 1e-4f) return;
                    const float e1 = std::clamp(E / 2, lo, std::max(lo, hi)), e3 = E - e1;
                    p.before[j] = L(j);
                    p.before[o] = L(o);
                    p.before[i1] = p.after[i1] = (L(i1) - e1) / 2;
                    p.before[i3] = p.after[i3] = (L(i3) - e3) / 2;
                }
                candidates.push_back(p);
            };
            // Walls without openings, the one whose length is closest to the
            // partition's first.
            auto by_fit = [&](float length) {
                std::vector<std::size_t> order;
                for (std::size_t j = 0; j < n; ++j)
                    if (!open(j)) order.push_back(j);
                std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
                    return std::fabs(L(a) - length) < std::fabs(L(b) - length);
                });
                return order;
            };
            // A dwelling whose openings face two opposite sides, the other
            // two none, stands between two others (a row house's middle
            // unit): a partition on each of those two.  Else one partition
            // (a semi-detached house or a row's end unit); the other kind
            // where that kind leaves an opening on a partition.
            std::vector<std::size_t> pairs;
            for (std::size_t j : by_fit(party / 2))
                if (!open((j + 2) % 4) && std::find(pairs.begin(), pairs.end(), j % 2) == pairs.end())
                    pairs.push_back(j % 2);
            const bool between = pairs.size() == 1 && open(pairs[0] + 1) && open((pairs[0] + 3) % 4);
            if (between)
                for (std::size_t j : pairs) two(j);
            for (std::size_t j : by_fit(party)) one(j);
            if (!between)
                for (std::size_t j : pairs) two(j);
        }
        // Else the partition stays at the end of the ring.
        Placement end = empty_placement();
        for (std::size_t i = 0; i < n; ++i)
            end.after[i] = std::clamp(ring[i].start + ring[i].length - (R - party), 0.0f, ring[i].length);
        const Placement* chosen = nullptr;
        for (Placement& p : candidates)
            if (holds_openings(ring, doors, p)) {
                chosen = &p;
                break;
            }
        if (!chosen && fronted) {
            // The side walls keep the partition; the doors stay where they
            // are.
            chosen = &candidates.back();
        } else if (!chosen) {
            chosen = &end;
            // The doors stay where they are.
            Placement check = end;
            std::vector<RingWall> fixed = ring;
            for (const FreeDoor& d : doors) {
                fixed[static_cast<std::size_t>(d.from)].width += d.width;
                fixed[static_cast<std::size_t>(d.from)].count += 1;
            }
            if (!holds_openings(fixed, {}, check)) {
                EsprPost(33227, {EsprNumber("%.2f", party), std::to_string(level)});
            }
        }
        belowRing = ring;
        belowPlacement = *chosen;
        belowParty = party;
        std::string where;
        for (std::size_t i = 0; i < n; ++i) {
            EspSurfaceNode* w = ring[i].wall;
            w->partyBefore = chosen->before[i];
            w->partyAfter = chosen->after[i];
            const float part = w->partyBefore + w->partyAfter;
            if (part > 0.05f) {
                where += (where.empty() ? "" : ", ") + EsprText(33228, {EsprNumber("%.2f", part), side_name(w->side)});
            }
        }
        for (std::size_t k = 0; k < chosen->doorWall.size(); ++k) {
            const FreeDoor& d = doors[k];
            const int to = chosen->doorWall[k];
            if (to < 0 || to == d.from) continue;
            EspSurfaceNode* from = ring[static_cast<std::size_t>(d.from)].wall;
            EspSurfaceNode* wall = ring[static_cast<std::size_t>(to)].wall;
            cf.MoveNode(from->doors, wall->doors, d.door);
            d.door->doorLevel = wall->level;
            EsprPost(33229, {d.door->name, from->name, wall->name});
        }
        EsprPost(33235, {std::to_string(level), where});
    }
}

}  // namespace espr
