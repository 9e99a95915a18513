// Keywords typed at the start of the house's information fields: a heat
// pump given as a row of numbers ("Kool"), a forced wood type ("Wood="), a
// dual-energy system ("BI-ENERGY"), a stock photovoltaic model ("PV") and a
// house switch ("NoTC").
#include "rt/std_common.h"

#include <algorithm>

#include "house_check_internal.h"
#include "qor/blocks.h"
#include "qor/services.h"

namespace qor::hsechk {

namespace {

// The "Kool" row: keyword in columns 1-4, then fan mode, capacity, COP,
// cut-off temperature, inputs 4, 5, 6, low-speed fan power, input 0 and the
// last real of the air-leakage model values, in fixed columns.
bool kool(Run& r) {
    HEATPM_t& h = HEATPM;
    const int st = rt::fread_from(QEM005.INFO5.view(), "(4X,I2,F5.1,F5.2,F5.1,F5.1,F5.2,F5.1,F5.0,F5.0,F6.1)",
                                  {h.FANMODE, h.HPcap, h.Cop, h.HPCUTT, h.GAUCAP, h.GAUEFF, h.GAUELEC, h.QFFAN,
                                   h.HPOFFW, RAWDAT.AIM2R(8)});
    if (st != 0) {
        r.status = 2004;
        WINMB("Kool inputs problem, check" + rt::fwrite("(' the inputs and try again, Err =',I6)", {r.status}));
        return false;
    }
    RAWCHR.HTPUMP() = "Y";
    h.HPBACKUP = 2;
    h.HPMODEL = 2;
    RAWDAT.SPDWSQ(1) = 2;
    RAWDAT.SPDWEF(4) = 100.0f * std::min(h.GAUEFF, 1.0f);
    RAWDAT.GENDES(85) = 1;
    RAWDAT.RDI2 = 6;
    RAWDAT.GENDES(71) = 1;
    RAWDAT.GENDES(104) = 1;
    RAWDAT.SHCAP = h.GAUCAP;
    h.QHPFAN = h.QFFAN;
    RAWDAT.GENDES(92) = 1;
    RAWDAT.GENDAT(80) = h.Cop;
    h.PLECON = 0;
    RAWCHR.HSEID0(11) = "KoolMan";
    RAWCHR.HSEID0(12) = "KoolMod";
    h.HPSOURCE = 0;
    h.HPCUTTYPE = 2;
    return true;
}

// "Wood=": one digit in column 6 forces the wood type of every system.
void wood() {
    rt::int32 v = 0;
    if (rt::fread_from(QEM005.INFO5.view(), "(5X,I1)", {v}) != 0) return;
    if (v < 1 || v > 4) v = 3;
    for (int k = 157; k <= 161; ++k) RAWDAT.GENDES(k) = rt::int16(v);
    WINMB(rt::fwrite("('Force Wood Type =',I6)", {v}));
}

// "BI-ENERGY": a dual-energy system simulated through the heat-pump inputs,
// with its switch-over temperature in columns 10-19.
void bi_energy() {
    HEATPM_t& h = HEATPM;
    RAWDAT.GENDES(163) = 1;
    RAWCHR.HSEID0(11) = "NOT a Water source HP";
    RAWCHR.HSEID0(12) = "Simulated as BI-ENERGY system";
    h.HPSOURCE = 1;
    h.HPCUTTYPE = 2;
    h.Cop = 1.0f;
    rt::real4 t = 0;
    if (rt::fread_from(QEM005.INFO5.view(), "(9X,F10.0)", {t}) != 0) t = -12.0f;
    RAWDAT.GENDAT(143) = t;
    h.HPCUTT = t;
    trace("(' BI-Energy test Dec 14/04',F8.1)", {t});
}

// "PV": the stock photovoltaic model.
void photovoltaic() {
    ORBDAT_t& pv = ORBDAT;
    pv.PV_Module = 1;
    const rt::real4 values[7] = {45, 0, 10, 0, 5, 95, 100};
    for (int k = 1; k <= 7; ++k) pv.PVREL()(k) = values[k - 1];
    pv.PV_MODEL = "User-defined description of PV model";
    pv.PV_MANUFACTURER = "description of PV manufacturer";
}

}  // namespace

bool information_switches(Run& r) {
    if (begins_with(QEM002.INFO4.view(), "NoTC")) RAWDAT.GENDES(42) = 1;
    const std::string_view info5 = QEM005.INFO5.view();
    if (begins_with(info5, "Kool")) {
        if (!kool(r)) return false;
    } else if (begins_with(info5, "Wood=")) {
        wood();
    } else if (begins_with(info5, "BI-ENERGY")) {
        bi_energy();
    }
    if (begins_with(QEM005.INFO6.view(), "PV")) photovoltaic();
    return true;
}

}  // namespace qor::hsechk
