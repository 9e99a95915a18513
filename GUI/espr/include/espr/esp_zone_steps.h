// What the zone builders need of the basement (BASESIMP) and the
// transparent-constructions components, reached through replaceable steps
// so that tests can watch them; the defaults are the components' own
// operations.
#pragma once
#include <functional>
#include <string>

#include "espr/esp_components.h"

namespace espr {

struct EspZoneSteps {
    // EspBasement::SetConfiguration (code, variant) -> BASESIMP configuration
    // number, 0 when unknown.  Default: EspBasement::ConfigurationNumber.
    std::function<int(EspBasement&, const std::string& code, int variant)> basementConfiguration;
    // The configuration variant the basement component holds.  Default: 1.
    std::function<int(const EspBasement&)> basementVariant;
    // The insulation RSI the model builder stored in the basement component.
    // Default: the last value EspGeometry::SetBasementInsulation returned.
    std::function<float(const EspBasement&)> basementInsulationRsi;
    // EspBasement::SetGeometry (length, width, wall height, depth, overlap).
    // Default: EspBasement::SetGeometry.
    std::function<void(EspBasement&, float, float, float, float, float)> basementGeometry;
    // EspTmc::AddWindowOptics (zone, surface, node).  Default: that operation.
    std::function<void(EspTmc&, int zone, int s, EspSurfaceNode* node)> windowOptics;
};

// Installs steps; an empty member keeps the default.
void set_zone_steps(const EspZoneSteps& steps);
void reset_zone_steps();
const EspZoneSteps& zone_steps();
// The value the default insulation step returns.
float& last_basement_insulation();

}  // namespace espr
