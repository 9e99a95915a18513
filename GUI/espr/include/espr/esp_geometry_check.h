// A check of the zones the builders make, without a simulator: every
// surface a plane polygon of at least three distinct vertices, each zone
// closed and facing outwards (the area vectors of its surfaces sum to
// zero and the volume they enclose is positive), vertex numbers within the
// zone, openings inside the surface that holds them, and the surfaces a
// connection pairs across two zones of equal area.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "espr/esp_components.h"

namespace espr {

struct EspZoneCheck {
    std::vector<std::string> problems;
    double volume = 0;                  // enclosed by the surfaces, m3
    std::array<double, 3> areaSum{};    // sum of the area vectors, m2
    double area = 0;                    // sum of the surface areas, m2
    bool ok() const { return problems.empty(); }
};

// Checks zone `zone` (1-based).  A non-negative expected volume is also
// compared with the enclosed volume (relative tolerance 1e-3).
EspZoneCheck CheckZone(const EspGeometry& g, int zone, double expectedVolume = -1);

// The area vector of one surface (holes subtracted), m2.
std::array<double, 3> SurfaceAreaVector(const EspGeometry& g, int zone, int s);

// The surfaces registered as facing a surface of another built zone
// (connection type 3) have the same area as that surface.
std::vector<std::string> CheckConnectedAreas(const EspGeometry& g, const EspConnections& cnn);

}  // namespace espr
