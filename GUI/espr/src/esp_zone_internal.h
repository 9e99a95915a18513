// Helpers shared by the zone builders.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

#include "espr/esp_components.h"
#include "espr/esp_message_log.h"

namespace espr {

// Whether a list names at least three vertices of the zone; a message
// names the surface otherwise.
inline bool outline_valid(const EspGeometry& g, int zone, const std::vector<int>& list, const std::string& name) {
    const int count = g.iVertexCount[static_cast<std::size_t>(zone - 1)];
    bool ok = list.size() >= 3;
    for (int v : list)
        if (v < 1 || v > count) ok = false;
    if (!ok) {
        char text[200];
        std::snprintf(text, sizeof text, "Warning: Surface \"%s\" of zone %d has no valid outline. It was left out.",
                      name.c_str(), zone);
        EspMessageLog::Post(text);
    }
    return ok;
}

// Direction of a wall from its start corner, by side code: the ring runs
// clockwise seen from above, west walls north (+y), north walls east (+x),
// east walls south and south walls west.
inline bool side_direction(int side, float& ux, float& uy) {
    switch (side) {
        case 7: ux = 0, uy = 1; return true;
        case 5: ux = 1, uy = 0; return true;
        case 3: ux = 0, uy = -1; return true;
        case 1: ux = -1, uy = 0; return true;
        default: return false;
    }
}

// Whether a wall node makes a vertical surface of the ring.
inline bool makes_surface(const EspSurfaceNode* w) {
    float ux, uy;
    return w->kind == 2 && side_direction(w->side, ux, uy);
}

// Openings are cut side by side into their wall with this gap between them
// and at the wall's ends and top and bottom; a wall holds at most
// kMaxWallOpenings of them.
inline constexpr float kOpeningGap = 0.01f;
// Two corners closer than this (summed over the axes) are one vertex of the
// zone.  Half a gap above the gap between openings: the corners of two
// openings side by side are one vertex whether the gap between them comes
// out as 9.99 mm (a house in metres) or 10.01 mm (in feet), so that the
// twins agree, and a zone's corners stay within its 100 vertices.
inline constexpr float kVertexTolerance = 1.5f * kOpeningGap;
inline constexpr int kMaxWallOpenings = 15;

// The width an opening takes on a wall where `tall` is the height left for
// it: an opening taller than that keeps its area, as wide as that needs.
inline float opening_width(const EspSurfaceNode& o, float tall) {
    if (o.height > tall && tall > 0) return o.width * o.height / tall;
    return o.width;
}

// Sets surface s to the list when it is a valid outline.
inline bool set_valid_outline(EspGeometry& g, int zone, int s, const std::vector<int>& list, const std::string& name) {
    if (!outline_valid(g, zone, list, name)) return false;
    g.SetSurfaceFromList(zone, s, list);
    return true;
}

}  // namespace espr
