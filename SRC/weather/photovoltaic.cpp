// Photovoltaic output of the house's array (PV_CALC): radiation on the
// array, cell temperature and module efficiency of each month, mean power
// and energy, and the annual figures, all in ORBDAT.
#include "rt/std_common.h"

#include <cmath>
#include <string>

#include "internal.h"
#include "qor/blocks/all.h"
#include "qor/services.h"
#include "qor/weather.h"

namespace qor {
namespace {

using rt::real4;

// Module types 1..5: efficiency at 25 C (%), NOCT (C), temperature
// coefficient (% per C).
constexpr real4 kModules[5][3] = {
    {13.0f, 45.0f, 0.40f}, {11.0f, 45.0f, 0.40f}, {5.0f, 40.0f, 0.11f}, {7.0f, 46.0f, 0.24f}, {7.5f, 47.0f, 0.46f}};
// Monthly solar declinations, degrees.
constexpr real4 kDeclination[12] = {-20.9f, -13.0f, -2.4f, 9.4f,  18.8f,  23.1f,
                                    21.2f,  13.5f,  2.2f,  -9.6f, -18.9f, -23.0f};

}  // namespace

void PV_CALC() {
    ORBDAT_t& O = ORBDAT;
    const PARM_t& P = PARM;
    // Leaves early with everything in ORBDAT as it was, so results of an earlier call are not
    // cleared.
    if (O.PV_Module <= 0) return;  // no array
    const bool dg = wth::diag();
    if (dg) {
        const std::string line = rt::fwrite("(' PV PV_Slope, PV_Azimuth',2F10.2)", {O.PV_Slope, O.PV_Azimuth});
        WINMSG(line);
        WINMB(line);
    }
    // Must come before the month loop, which reads PV_SOLAR and PV_CLEARNESS.
    ORB_SOLAR_CALC(O.PV_Slope, O.PV_Azimuth, O.PV_SOLAR, O.PV_CLEARNESS);
    // The loop adds into these sums, so a repeated call needs them back at zero.
    O.PV_SUMMARY.fill(0.0f);
    // Types 1 to 5 overwrite the three module values in ORBDAT; a higher number keeps the values
    // already there.
    if (O.PV_Module <= 5) {
        O.PV_Efficiency = kModules[O.PV_Module - 1][0];
        O.PV_NOCT = kModules[O.PV_Module - 1][1];
        O.PV_TempCoeff = kModules[O.PV_Module - 1][2];
    }
    if (dg)
        WINMSG(rt::fwrite("(' PV module characteristics',3F10.3)", {O.PV_Efficiency, O.PV_NOCT, O.PV_TempCoeff}));
    for (int m = 1; m <= 12; ++m) {
        const real4 d = CONDAT.DAYMON(m);
        O.PV_SUMMARY(1) += P.GLOBAL(m) * d;
        O.PV_SUMMARY(2) += P.TEMP(m) * d;
        O.PV_SUMMARY(3) += O.PV_SOLAR(m) * d;
        // Clearness 0.5, NOCT 45 and 10 C outside give 635 * 25 / 800 + 10 = 29.8 C.
        const real4 tc = (219.0f + 832.0f * O.PV_CLEARNESS(m)) * (O.PV_NOCT - 20.0f) / 800.0f + P.TEMP(m);
        real4 eta = 0.01f * O.PV_Efficiency * (1.0f - 0.01f * O.PV_TempCoeff * (tc - 25.0f));
        const real4 x = P.CTYLAT - kDeclination[m - 1] - O.PV_Slope;
        const real4 c = 1.0f - 0.000117f * x * x;
        // Latitude 45, slope 45 and June's 23.1 give x = -23.1 and c = 0.938; an x within about
        // 0.9 degrees of zero leaves eta alone.
        if (std::fabs(std::fabs(c) - 1.0f) > 0.0001f) eta *= c;
        // Dividing by 0.0864 turns MJ/m2 per day into mean W/m2: 8.64 becomes 100.
        const real4 power = O.PV_Area * eta * O.PV_SOLAR(m) / 0.0864f * (1.0f - 0.01f * O.PV_LossF1) *
                            (1.0f - 0.01f * O.PV_LossF2);
        // A mean of 100 W over 31 days is 74.4 kWh before the two percentages.
        const real4 energy = power / 1000.0f * d * 24.0f * 0.01f * O.PV_InverterEff * 0.01f * O.PV_GridAbsRate;
        O.PV_MONTHLY(1, m) = power;
        O.PV_MONTHLY(2, m) = energy;
        O.PV_SUMMARY(4) += power * d;
        O.PV_SUMMARY(5) += energy;
        if (dg)
            WINMSG(rt::fwrite("(I3,8F10.3)", {m, P.GLOBAL(m), P.TEMP(m), O.PV_SOLAR(m), tc, c, eta, power, energy}));
    }
    // Sums 1 to 4 are day-weighted and become daily means; sum 5 stays the year's total energy.
    for (int k = 1; k <= 4; ++k) O.PV_SUMMARY(k) /= 365.0f;
    if (dg)
        WINMSG(rt::fwrite("('PV annual',5F12.3)", {O.PV_SUMMARY(1), O.PV_SUMMARY(2), O.PV_SUMMARY(3),
                                                   O.PV_SUMMARY(4), O.PV_SUMMARY(5)}));
}

}  // namespace qor
