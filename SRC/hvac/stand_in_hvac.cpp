// Stand-ins for the heating and cooling equipment models until they are
// built.  SPACEHT meets the month's auxiliary heat with the main system at
// its steady-state efficiency (the entered heating efficiency, 100 % for
// electric heat), bin by bin in proportion to each bin's temperature
// difference, with no heat pump, no supplementary heat and no fan energy of
// its own.  COOLOD cools nothing and always succeeds.
#include <algorithm>

#include "qor/blocks/all.h"
#include "qor/hvac.h"

namespace qor {

void SPACEHT(const rt::int32& month, const rt::int32& heat_pump, const rt::real4& hours, const rt::real4& yucon) {
    (void)heat_pump;
    (void)yucon;
    const int m = std::clamp<int>(month, 1, 12);
    const rt::real4 aux = std::max(CALDAT.AUXHT(m), 0.0f);  // W
    rt::real4 eff = RAWDAT.SPDWSQ(1) == 1 ? 1.0f : RAWDAT.SPDWEF(4) * 0.01f;
    if (eff < 0.1f || eff > 1.0f) eff = 0.8f;
    HEATPM.ESPHR(m) = aux * hours * 0.001f;  // kWh
    HEATPM.FURNEN(m) = HEATPM.ESPHR(m) / eff;
    HEATPM.HPMPEN(m) = 0.0f;
    HEATPM.MONFLG(m) = 0;
    HEATPM.TODXCD(m) = -99.9f;
    // The month's load spread over the heating bins by temperature difference.
    const rt::real4 tin = RAWDAT.TIN();
    rt::real4 weight = 0.0f;
    for (int i = 1; i <= AUDECM.NBINS; ++i)
        if (PARM.TOD(i) < tin) weight += AUDECM.BINHRS(i) * (tin - PARM.TOD(i));
    for (int i = 1; i <= AUDECM.NBINS; ++i) {
        const bool heats = PARM.TOD(i) < tin && AUDECM.BINHRS(i) > 0.0f;
        PARM.HLR(i) = heats && weight > 0.0f ? aux * (tin - PARM.TOD(i)) / weight : 0.0f;
        if (heats) PARM.OPMODE(i) = 1;
    }
    PARM.BINVAR(12) = 0.0f;
    PARM.BINVAR(13) = HEATPM.FURNP > 0.0f ? std::min(1.0f, aux * 0.001f / HEATPM.FURNP) : 0.0f;
    PARM.BINVAR(14) = 0.0f;
}

void COOLOD(const rt::int32&, const rt::int32&, rt::int32& status) { status = 0; }

}  // namespace qor
