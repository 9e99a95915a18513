// The heat a heat pump and its back-up cannot supply, by bins: a heat pump
// alone, with a small electric back-up, and a gas-assisted outdoor unit,
// each worked out by hand from the bins' loads and the units' outputs.
#include "test_common.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core_test.h"
#include "heat_pump_set_up.h"
#include "qor/hvac.h"

namespace {
using namespace qor;

// Four bins of a quarter of a 720 h month each (180 h) at 10, 5, 0 and
// -5 C whose loads are 2900, 3200, 3500 and 3800 W; a heat pump on a
// ground source at 0 C (its capacity 4000 x 0.766836 = 3067.344 W in every
// bin) with a 200 W fan in the air stream.
class HeatPumpShortfall : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        AUDECM.NBINS = 4;
        PARM.BINVAR(1) = 5.0f;
        PARM.BINVAR(4) = 10.0f;
        for (int i = 1; i <= 4; ++i) {
            AUDECM.BINHRS(i) = 0.25f;
            AUDECM.CUMHRS(i) = 0.25f * rt::real4(4 - i);
            PARM.TOD(i) = 10.0f - rt::real4(i - 1) * 5.0f;
        }
        CALDAT.F2WG(1) = 3500.0f;
        rt::real4 q = 0;
        for (int i = 1; i <= 4; ++i) q += 0.25f * std::max(0.0f, 3500.0f - 60.0f * PARM.TOD(i));
        CALDAT.AUXHT(1) = q;
        hvactest::ground_heat_pump_at_zero();
        HEATPM.FANMODE = 1;
        HEATPM.QFFAN = 200.0f;
        RAWDAT.GENDAT(121) = 0.0f;
    }
    void backup(int fuel, rt::real4 kw, int kind) {
        RAWDAT.SPDWSQ(1) = rt::int16(fuel);
        RAWDAT.RDI2 = 1;
        RAWDAT.SPDWEF(4) = 100.0f;
        HEATPM.FURNP = kw;
        HEATPM.HPBACKUP = rt::int16(kind);
    }
    rt::real4 shortfall() {
        clear_heating_shortfall();
        SPACEHT(1, 1, 720.0f, 60.0f);
        for (int i = 1; i <= 4; ++i) EXPECT_NEAR(PARM.HLR(i), 2900.0f + 300.0f * rt::real4(i - 1), 1e-2f) << i;
        return heating_shortfall(1);
    }
};

// Restricted at -5 C (the cut-off is bin 4).  Without a back-up the heat
// pump and its fan (3267.344 W) heat every bin, bins 3 and 4 short by
// 232.656 and 532.656 W: 765.312 W x 180 h = 137.756 kWh.
TEST_F(HeatPumpShortfall, HeatPumpWithoutBackUp) {
    backup(1, 0.0f, 0);
    HEATPM.HPCUTTYPE = 2;
    HEATPM.HPCUTT = -5.0f;
    EXPECT_NEAR(shortfall(), 137.756f, 0.01f);
}

// The same with a 0.1 kW electric back-up: bin 3 (above the cut-off) gets
// both, 3367.344 W, 132.656 W short; bin 4 (below it) the back-up and the
// fan alone, 300 W, 3500 W short: 3632.656 W x 180 h = 653.878 kWh.
TEST_F(HeatPumpShortfall, SmallElectricBackUpAloneBelowTheCutOff) {
    backup(1, 0.1f, 1);
    HEATPM.HPCUTTYPE = 2;
    HEATPM.HPCUTT = -5.0f;
    EXPECT_NEAR(shortfall(), 653.878f, 0.01f);
}

// A gas-assisted heat pump whose gas stage is 2 kW, restricted at 20 C
// (every bin below it): the gas stage alone at the source's 0 C gives
// 2000 x 0.995 = 1990 W, with the fan 2190 W; every bin short, by 710,
// 1010, 1310 and 1610 W: 4640 W x 180 h = 835.2 kWh.
TEST_F(HeatPumpShortfall, GasAssistedUnitBelowItsCutOff) {
    backup(2, 10.0f, 2);
    HEATPM.HPMODEL = 2;
    HEATPM.HPCUTTYPE = 2;
    HEATPM.HPCUTT = 20.0f;
    HEATPM.GAUCAP = 2.0f;
    HEATPM.GAUEFF = 0.9f;
    HEATPM.GAUELEC = 0.5f;
    EXPECT_NEAR(shortfall(), 835.2f, 0.01f);
}

}  // namespace
