// The storage the heating and cooling models keep between calls, in one
// place, with the reset tests call.
#include "rt/std_common.h"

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
rt::real4 (&heating_shortfall_months())[13] {
    static rt::real4 kwh[13] = {};
    return kwh;
}

}  // namespace hvac

rt::real4 heating_shortfall(int m) {
    const auto& kwh = hvac::heating_shortfall_months();
    if (m >= 1 && m <= 12) return kwh[m];
    if (m != 13) return 0.0f;
    rt::real4 sum = 0.0f;
    for (int k = 1; k <= 12; ++k) sum += kwh[k];
    return sum;
}
std::string heating_shortfall_month_names() {
    std::string names;
    for (rt::int32 m = 1; m <= 12; ++m) {
        if (heating_shortfall(m) <= 0.01f) continue;
        rt::FText<64> name;
        rt::int32 item = m;
        GETTGL(38, item, rt::TextRef(name));
        std::string t = name.trimmed();
        // Three letters, not three bytes: an accented letter is two.
        std::size_t end = 0;
        for (int k = 0; k < 3 && end < t.size(); ++k) {
            ++end;
            while (end < t.size() && (static_cast<unsigned char>(t[end]) & 0xC0) == 0x80) ++end;
        }
        names += (names.empty() ? "" : " ") + t.substr(0, end);
    }
    return names;
}
void clear_heating_shortfall() {
    for (auto& v : hvac::heating_shortfall_months()) v = 0.0f;
}

void reset_hvac() {
    hvac::cooling_state() = hvac::CoolingState{};
    hvac::wet_bulb1_failures() = 0;
    clear_heating_shortfall();
}

}  // namespace qor
