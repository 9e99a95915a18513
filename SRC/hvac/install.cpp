// The steps of this area that the calculation calls: the base loads.
#include "qor/calc/control.h"
#include "qor/hvac.h"

namespace qor {
namespace {
// The calculation's base-loads step passes the venting code by value.
void base_loads_step(const rt::int32& occupants, const rt::int32& fuel1, const rt::int32& fuel2,
                     const rt::int32& dryer, rt::real4& total, rt::real4& lights, rt::real4& appliances,
                     rt::real4& other, rt::real4& exterior, rt::real4& energy1, rt::real4& energy2) {
    rt::int32 vent = dryer;
    BASELOADS(occupants, fuel1, fuel2, vent, total, lights, appliances, other, exterior, energy1, energy2);
}
}  // namespace

void install_hvac_steps() { set_base_loads(&base_loads_step); }

}  // namespace qor
