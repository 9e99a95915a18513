// The record of writer calls that the configuration writer's tests read,
// and the zone array shared by the geometry and the configuration reader.
#include "rt/std_common.h"

#include "espr/esp_components.h"

namespace espr {

std::vector<std::string>& writer_calls() {
    static std::vector<std::string> calls;
    return calls;
}
void reset_writer_calls() { writer_calls().clear(); }

std::array<EspZoneRecord, kMaxZones>& EspZoneArray() {
    static std::array<EspZoneRecord, kMaxZones> zones;
    return zones;
}
void reset_zone_array() { EspZoneArray() = {}; }

}  // namespace espr
