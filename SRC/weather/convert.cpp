// Unit conversion of the weather fields (CNVRTW) and the day-weighted
// annual mean of a monthly series (AS1119).
#include "rt/std_common.h"

#include "qor/blocks/all.h"
#include "qor/weather.h"

namespace qor {

void CNVRTW(const rt::int32& direction) {
    if (direction != 1 && direction != 2) return;
    PARM_t& P = PARM;
    // CVRT quantity 14: solar radiation; 15: wind speed.  Metric to
    // imperial divides by the imperial-to-metric factor, and temperatures
    // use 1.8 both ways: the two directions are exact inverses, so weather
    // saved and loaded in imperial units does not drift.
    const bool to_metric = direction == 1;
    const rt::real4 solar = CONDAT.CVRT(1, 14);
    const rt::real4 wind = CONDAT.CVRT(1, 15);
    const rt::real4 tf = 1.8f;
    auto scale = [&](rt::real4& v, rt::real4 f) { v = to_metric ? v * f : v / f; };
    auto difference = [&](rt::real4& v) { v = to_metric ? v / tf : v * tf; };
    auto temperature = [&](rt::real4& t) { t = to_metric ? (t - 32.0f) / tf : t * tf + 32.0f; };
    for (int m = 1; m <= 12; ++m) {
        temperature(P.TEMP(m));
        temperature(P.WBTEMP(m));
    }
    temperature(P.DHDBT);
    temperature(P.DCDBT);
    temperature(P.DCWBT);
    temperature(P.DGT);
    difference(P.DEGDAY);
    for (int m = 1; m <= 12; ++m) {
        scale(P.GLOBAL(m), solar);
        scale(P.DIFUSE(m), solar);
        scale(P.WIND(m), wind);
        difference(P.STDTMP(m));
        difference(P.TMPAMP(m));
    }
    if (DEVICE.LSWTCH(5) == 1)
        for (auto& v : P.SOLDAT) scale(v, solar);
}

void AS1119(const rt::FArray<rt::real4, 12>& series, rt::real4& mean) {
    rt::real4 sum = 0;
    for (int m = 1; m <= 12; ++m) sum += series(m) * CONDAT.DAYMON(m);
    mean = sum / 365.0f;
}

}  // namespace qor
