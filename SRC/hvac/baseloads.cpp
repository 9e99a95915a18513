// Daily electrical base loads from the number of occupants, less what a
// fuel-fired appliance and a fuel-fired clothes dryer serve, with the
// dryer's venting rule.
#include "rt/std_common.h"

#include <cmath>
#include <string>

#include "internal.h"
#include "qor/blocks/all.h"
#include "qor/hvac.h"
#include "qor/services.h"
#include "rt/fmtio.h"

namespace qor {

// Splits a household's daily electricity into lights, appliances, other and exterior use, then
// moves the part that fuel serves into energy1 and energy2. The shares are set from the occupant
// count and scaled by one factor. The fuel1 step has to come before the dryer step, which rebuilds
// total from the shares as they then stand. An empty house returns early with no fuel use.
void BASELOADS(const rt::int32& occupants, const rt::int32& fuel1, const rt::int32& fuel2, rt::int32& dryer,
               rt::real4& total, rt::real4& lights, rt::real4& appliances, rt::real4& other, rt::real4& exterior,
               rt::real4& energy1, rt::real4& energy2) {
    const rt::real4 f = RAWDAT.GENDES(87) == 4 ? 0.5f : 1.0f;
    const rt::real4 n = rt::real4(occupants);
    // dryer is a reference, so the caller's own variable is corrected to 1 as well.
    if (dryer != 1 && dryer != 3 && dryer != 5) {
        WINMB(rt::fwrite("(A,I6,A,A)", {"PROGRAM ERROR: Dryer vent=", dryer, "  Legal values are ",
                                         " (1,3,5), Value is being set to 1 = Vented Outdoors"}));
        dryer = 1;
    }
    // The dryer's daily energy: five days of the first use and seven of
    // the second, at 0.03279 of each.
    const rt::real4 d =
        dryer == 5 ? 0.0f : ((0.7442f * n + 1.6892f) * 5.0f + (1.5837f * n + 0.9801f) * 7.0f) * 0.03279f;
    if (occupants == 4) {
        total = 24.0f;
        lights = 3.0f;
        appliances = 14.0f;
        other = 3.0f;
        exterior = 4.0f;
    } else if (n < 1.0f) {
        // Scaled here because the return skips the common scaling below.
        total = 11.0f * f;
        lights = 0.0f;
        appliances = 11.0f * f;
        other = 0.0f;
        exterior = 0.0f;
        energy1 = 0.0f;
        energy2 = 0.0f;
        return;
    } else {
        const rt::real4 b = n - 1.0f;
        total = b > 0.1f ? 11.0f + 8.5f * std::pow(b, 0.333333f) : 11.0f;
        exterior = d + 1.556f;
        // What exterior leaves is split into 3 + 14 + 3 parts of 20, so the four shares add up to
        // total. Two occupants with a vented dryer: 19.5 less 3.03 leaves 16.47, giving 2.47,
        // 11.53 and 2.47.
        const rt::real4 g = (total - exterior) * 0.05f;
        lights = 3.0f * g;
        appliances = 14.0f * g;
        other = lights;
    }
    total *= f;
    lights *= f;
    appliances *= f;
    other *= f;
    exterior *= f;

    if (fuel1 >= 2) {
        rt::real4 c = n * 0.4838f * f;
        // A fuel share larger than the appliances is dropped whole, so appliances cannot go
        // negative.
        if (c > appliances) c = 0.0f;
        energy1 = c;
        appliances -= c;
        total -= c;
    } else {
        energy1 = 0.0f;
    }

    if (dryer == 5) {
        energy2 = 0.0f;
        if (exterior > 0.0f) exterior = 1.556f * f;
        // Twice lights covers lights and other, which are equal in both branches that reach this
        // point.
        total = 2.0f * lights + appliances + exterior;
    } else if (fuel2 <= 1) {
        energy2 = 0.0f;
        if (dryer == 3) {
            if (exterior > 0.0f) exterior = 1.556f * f;
            appliances += d;
            total = 2.0f * lights + appliances + exterior;
        }
    } else if (dryer == 1) {
        if (exterior > 0.0f) exterior = (0.075f * d + 1.556f) * f;
        energy2 = 0.925f * d * f;
        total = 2.0f * lights + appliances + exterior;
    } else {
        WINMB("Program ERROR, NOT ALLOWED TO VENT GAS DRYER Indoors, calculations invalid");
    }

    if (DEVICE.LSWTCH(10) != 0) {
        const std::string line =
            rt::fwrite("(A,3I4,8F9.3)", {"NewBaseLoads", occupants, fuel1, fuel2, total, lights, appliances, other,
                                          exterior, energy1, energy2, total + energy1});
        WINMB(line);
        WINMSG(line);
    }
}

}  // namespace qor
