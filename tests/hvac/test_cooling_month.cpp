// Pieces of the monthly cooling model: the degree-hours over the month's
// temperature bins and the heat recovered by a ventilator.
#include "test_common.h"

#include <gtest/gtest.h>

#include "../../SRC/hvac/internal.h"
#include "core_test.h"
#include "qor/hvac.h"

namespace {
using namespace qor;

class CoolingMonth : public coretest::CoreTest {};

// Three bins 4 K wide centred on 30, 26 and 22 degC holding half, 0.3 and
// 0.2 of a month of 100 h.  Above 27.5: bin 1 wholly, (30 - 27.5) x 50 =
// 125 K h over 50 h, and the top 0.5 K of bin 2, 30 h x (0.5 / 4) x 0.5 / 2
// = 0.9375 K h.  Above 28.5: bin 1 in part only, 50 x (3.5 / 4) x 3.5 / 2 =
// 76.5625.  Above 33, over the top of the warmest bin: nothing (the part's
// formula, a square, would count 50 x (-1 / 4) x (-1) / 2 = 6.25).
TEST_F(CoolingMonth, DegreeHoursCountThePartOfTheStraddlingBinAboveTheBase) {
    AUDECM.BINHRS(1) = 0.5f;
    AUDECM.BINHRS(2) = 0.3f;
    AUDECM.BINHRS(3) = 0.2f;
    PARM.TOD(1) = 30.0f;
    PARM.TOD(2) = 26.0f;
    PARM.TOD(3) = 22.0f;
    struct Case {
        float base, dh, n;
    } cases[] = {{27.5f, 125.9375f, 50.0f}, {28.5f, 76.5625f, 0.0f}, {33.0f, 0.0f, 0.0f}, {10.0f, 1720.0f, 100.0f}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.base);
        rt::real4 dh = -1, n = -1;
        hvac::degree_hours(k.base, 100.0f, 4.0f, 3, dh, &n);
        EXPECT_NEAR(dh, k.dh, 1e-3f);
        EXPECT_NEAR(n, k.n, 1e-4f);
    }
}

// The ventilation's conductance, 0.328579 W/K per m3 and air change
// (1005 x 1.177 / 3600), is cut by the ventilator's cooling efficiency; one
// without an efficiency counts 25 % as the ventilation check makes it.
// 0.3 /h in 500 m3: 49.287 W/K; 60 %: 19.715; none: 36.965.
TEST_F(CoolingMonth, HeatRecoveryCutsTheVentilationConductance) {
    boot_bundled();
    CALDAT.VolHse = 500.0f;
    RAWDAT.VNTACH = 0.3f;
    RAWDAT.VNTTYP = 2;
    COOLCM.COOLTS = 25.0f;
    RAWDAT.TMAIN = 21.0f;
    const float full = 0.3f * 500.0f * CONDAT.AIRCAP;
    ASSERT_NEAR(full, 49.287f, 0.002f);
    struct Case {
        float efficiency, conductance;
    } cases[] = {{60.0f, 0.4f * full}, {0.0f, 0.75f * full}, {0.05f, 0.75f * full}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.efficiency);
        HRVDAT.HRVCEF = k.efficiency;
        rt::int32 st = -1;
        COOLM(0, 1, st);
        EXPECT_EQ(st, 0);
        EXPECT_NEAR(hvac::cooling_state().uahrv, k.conductance, 1e-3f);
    }
}

}  // namespace
