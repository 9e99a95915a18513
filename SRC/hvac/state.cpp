// The storage the heating and cooling models keep between calls, in one
// place, with the reset tests call.
#include "internal.h"
#include "qor/blocks/all.h"
#include "qor/hvac.h"

namespace qor {
namespace hvac {

CoolingState& cooling_state() {
    static CoolingState s;
    return s;
}
int& wet_bulb1_failures() {
    static int n = 0;
    return n;
}
bool diag_on() { return DEVICE.LSWTCH(10) != 0; }

}  // namespace hvac

void reset_hvac() {
    hvac::cooling_state() = hvac::CoolingState{};
    hvac::wet_bulb1_failures() = 0;
}

}  // namespace qor
