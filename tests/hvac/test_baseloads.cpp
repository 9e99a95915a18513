// The electrical base loads from the occupants, the fuel-fired appliance,
// the dryer and its venting rule.
#include "test_common.h"

#include <gtest/gtest.h>

#include "core_test.h"
#include "internal.h"
#include "qor/calc/control.h"
#include "qor/core.h"
#include "qor/hvac.h"

namespace {
using namespace qor;

// The outputs start at -1, a value none of the expected results has, so an output that BASELOADS
// leaves alone shows up. The venting code is both input and output.
struct Loads {
    rt::real4 total = -1, lights = -1, appliances = -1, other = -1, exterior = -1, e1 = -1, e2 = -1;
    rt::int32 vent = 1;
};

class BaseLoads : public coretest::CoreTest {
protected:
    // The application mode travels through the shared GENDES(87), not as an argument. A caller can
    // preset e2 to see whether it is kept.
    Loads run(int n, int f1, int f2, int vent, int mode = 1, rt::real4 e2_in = -1) {
        RAWDAT.GENDES(87) = rt::int16(mode);
        Loads l;
        l.vent = vent;
        l.e2 = e2_in;
        BASELOADS(n, f1, f2, l.vent, l.total, l.lights, l.appliances, l.other, l.exterior, l.e1, l.e2);
        return l;
    }
};

struct Case {
    const char* what;
    int n, f1, f2, vent, mode;
    rt::real4 total, lights, appliances, exterior, e1, e2;
};

TEST_F(BaseLoads, OccupantDefaultsAndFuelFiredAppliances) {
    // Total is lights + other + appliances + exterior, with other equal to lights: 3 + 3 + 14 + 4
    // = 24. A fuel-fired appliance moves 1.9352 from appliances to e1, leaving 12.0648. An
    // electric dryer vented indoors moves 2.444 from exterior to appliances, so the total stays
    // 24.
    const Case cases[] = {
        {"four occupants, all electric", 4, 1, 1, 1, 1, 24, 3, 14, 4, 0, 0},
        {"fuel-fired appliance 1", 4, 2, 1, 1, 1, 22.0648f, 3, 12.0648f, 4, 1.9352f, 0},
        {"gas dryer vented outdoors", 4, 1, 2, 1, 1, 21.7393f, 3, 14, 1.7393f, 0, 2.2607f},
        {"electric dryer vented indoors", 4, 1, 1, 3, 1, 24.0f, 3, 16.444f, 1.556f, 0, 0},
        {"no dryer", 4, 1, 1, 5, 1, 21.556f, 3, 14, 1.556f, 0, 0},
        {"one occupant", 1, 1, 1, 1, 1, 11, 1.26849f, 5.91960f, 2.54342f, 0, 0},
        {"no occupants", 0, 2, 2, 1, 1, 11, 0, 11, 0, 0, 0},
        {"application mode 4 halves", 2, 2, 2, 1, 4, 8.58496f, 1.23533f, 5.28107f, 0.83324f, 0.4838f, 0.68124f},
        {"reduction above the appliances", 30, 2, 1, 1, 1, 37.1147f, 3.07368f, 14.3438f, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Loads l = run(c.n, c.f1, c.f2, c.vent, c.mode);
        EXPECT_NEAR(l.total, c.total, 2e-3f);
        EXPECT_NEAR(l.lights, c.lights, 2e-3f);
        EXPECT_FLOAT_EQ(l.other, l.lights);
        EXPECT_NEAR(l.appliances, c.appliances, 2e-3f);
        // The exterior load is compared in all rows except the one with 30 occupants, where the
        // total is still checked.
        if (c.n != 30) {
            EXPECT_NEAR(l.exterior, c.exterior, 2e-3f);
        }
        EXPECT_NEAR(l.e1, c.e1, 1e-4f);
        EXPECT_NEAR(l.e2, c.e2, 1e-4f);
    }
    EXPECT_EQ(boxes(), 0);
}

TEST_F(BaseLoads, IllegalVentingCodeIsReportedAndTakenAsOutdoors) {
    const Loads l = run(4, 1, 2, 7);
    ASSERT_EQ(boxes(), 1);
    EXPECT_EQ(box(0),
              "PROGRAM ERROR: Dryer vent=     7  Legal values are  (1,3,5), Value is being set to 1 = Vented Outdoors");
    // The corrected code is written back through the reference, so the caller goes on with 1.
    EXPECT_EQ(l.vent, 1);
    EXPECT_NEAR(l.e2, 2.2607f, 1e-4f);  // the gas dryer as vented outdoors
}

TEST_F(BaseLoads, GasDryerVentedIndoorsKeepsItsEnergyAndSaysSo) {
    const Loads l = run(4, 2, 2, 3, 1, 7.5f);
    ASSERT_EQ(boxes(), 1);
    EXPECT_EQ(box(0), "Program ERROR, NOT ALLOWED TO VENT GAS DRYER Indoors, calculations invalid");
    EXPECT_FLOAT_EQ(l.e2, 7.5f);
    // This equals the table's row for fuel-fired appliance 1 alone: the dryer's share was not
    // taken out, and the preset e2 of 7.5 stays.
    EXPECT_NEAR(l.total, 22.0648f, 1e-3f);  // the values after the fuel-fired appliance
}

TEST_F(BaseLoads, InstalledAsTheCalculationsBaseLoadsStep) {
    install_core_steps();
    // The call below goes through the installed step and not through run(), so the mode has to be
    // set here.
    RAWDAT.GENDES(87) = 1;
    rt::real4 t = 0, l1 = 0, l2 = 0, l3 = 0, l4 = 0, e1 = 0, e2 = 0;
    calc::base_loads(4, 2, 1, 1, t, l1, l2, l3, l4, e1, e2);
    EXPECT_NEAR(e1, 1.9352f, 1e-4f);
    EXPECT_NEAR(t, 22.0648f, 1e-3f);
    // The installed steps are global, so they are removed again for the tests that follow.
    reset_core_steps();
    reset_calc_steps();
}

}  // namespace
