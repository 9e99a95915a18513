#include "qor/core.h"

#include "qor/weather.h"

namespace qor {

void install_core_steps() {
    // Each area installs its own steps, one call per area.
    install_weather_steps();
}

}  // namespace qor
