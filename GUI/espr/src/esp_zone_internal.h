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

// Sets surface s to the list when it is a valid outline.
inline bool set_valid_outline(EspGeometry& g, int zone, int s, const std::vector<int>& list, const std::string& name) {
    if (!outline_valid(g, zone, list, name)) return false;
    g.SetSurfaceFromList(zone, s, list);
    return true;
}

}  // namespace espr
