// Unit conversion of the weather fields (CNVRTW) and the day-weighted
// annual mean of a monthly series (AS1119).
#include "qor/blocks/all.h"
#include "qor/weather.h"

namespace qor {

void CNVRTW(const rt::int32& direction) {
    if (direction != 1 && direction != 2) return;
    PARM_t& P = PARM;
    // CVRT quantity 14: solar radiation; 15: wind speed.
    const rt::real4 solar = CONDAT.CVRT(direction, 14);
    const rt::real4 wind = CONDAT.CVRT(direction, 15);
    const rt::real4 tf = direction == 1 ? 0.555556f : 1.8f;
    auto temperature = [&](rt::real4& t) { t = direction == 1 ? (t - 32.0f) * tf : t * tf + 32.0f; };
    for (int m = 1; m <= 12; ++m) {
        temperature(P.TEMP(m));
        temperature(P.WBTEMP(m));
    }
    temperature(P.DHDBT);
    temperature(P.DCDBT);
    temperature(P.DCWBT);
    temperature(P.DGT);
    P.DEGDAY *= tf;
    for (int m = 1; m <= 12; ++m) {
        P.GLOBAL(m) *= solar;
        P.DIFUSE(m) *= solar;
        P.WIND(m) *= wind;
        P.STDTMP(m) *= tf;
        P.TMPAMP(m) *= tf;
    }
    if (DEVICE.LSWTCH(5) == 1)
        for (auto& v : P.SOLDAT) v *= solar;
}

void AS1119(const rt::FArray<rt::real4, 12>& series, rt::real4& mean) {
    rt::real4 sum = 0;
    for (int m = 1; m <= 12; ++m) sum += series(m) * CONDAT.DAYMON(m);
    mean = sum / 365.0f;
}

}  // namespace qor
