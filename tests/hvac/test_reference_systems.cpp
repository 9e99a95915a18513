// The bundled reference house with its gas furnace replaced by an
// air-source heat pump, and with a central air conditioner added,
// calculated through the main command's path: the whole core's steps, the
// real monthly balance, CALRPT.  The results are frozen: a change in any
// model the run goes through shows here.
#include "test_common.h"

#include <cmath>

#include "control_support.h"
#include "qor/core.h"
#include "qor/hvac.h"
#include "rt/paths.h"

namespace {
using namespace calctest;
using namespace qor;

class ReferenceSystems : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        reset_balance();
        reset_hvac();
        install_core_steps();
        set_annual_balance(nullptr);
    }
    void TearDown() override {
        reset_core_steps();
        reset_balance();
        reset_hvac();
        ControlTest::TearDown();
    }
    void load() {
        const fs::path file = home.path / "Reference.hdf";
        FILNAM.HFILE1 = rt::to_stored_path(file.string());
        rt::int32 st = 0;
        HSEHND(2, st);
        ASSERT_EQ(st, 1) << house_file_state().load_status;
        FILNAM.HFILES(1) = FILNAM.HFILE1;
    }
    void calculate() {
        rt::int32 mode = 3;
        CALRPT(mode);
        ASSERT_EQ(mode, 3);
        ASSERT_EQ(RAWDAT.GENDES(13), 1);
        EXPECT_EQ(boxes(), 0) << last_box();
        EXPECT_EQ(files_named("TMideTmp"), 0);
    }
};

// The year's space-heating load, kWh.
double heating_load() {
    double s = 0;
    for (int m = 1; m <= 12; ++m) s += HEATPM.ESPHR(m);
    return s;
}
double electricity() { return SUMMR1.FULCON(1, 5); }

// A frozen result: the value of the reviewed run, to 1e-6 of itself.
void frozen(double value, double expected, const char* what) {
    EXPECT_NEAR(value, expected, 1e-6 * std::fabs(expected)) << what;
}

// The furnace replaced by a split-system air-source heat pump of 3 tons
// with an electric plenum heater as back-up, as the house editor stores it:
// the back-up is the space-heating system (electric, 100 %), the heat
// pump's seasonal rating is entered as an HSPF and converted to the rated
// COP by the house check.
constexpr float kHspf = 7.1f;  // region V
void heat_pump() {
    auto& R = RAWDAT;
    auto& H = HEATPM;
    RAWCHR.CHSW(3) = "Y";
    R.SPDWSQ(1) = 1;  // electric
    R.RDI2 = 1;
    R.SPDWEF(1) = 1.0f;
    R.SPDWEF(4) = 100.0f;
    R.GENDAT(67) = 100.0f;
    R.SHCAP = 15.0f;  // back-up heater, kW
    H.FURNP = 15.0f;
    H.HPcap = 10.3f;  // rated heating capacity at 8.3 degC, kW
    R.GENDAT(80) = kHspf;
    R.GENDES(92) = 2;
    H.HPMODEL = 1;
    H.HPSOURCE = 0;
    H.HPCUTTYPE = 2;  // switched off at -15 degC
    H.HPCUTT = -15.0f;
    H.HPOFFW = 60.0f;  // crankcase heater, W
}

// A split-system central air conditioner of SEER 13 sized by the program
// from the room-by-room design cooling load.  The house is calculated with
// the occupant's own conditions: a rating leaves the air conditioner out.
constexpr float kSeer = 13.0f;
void air_conditioner() {
    auto& R = RAWDAT;
    auto& C = COOLCM;
    R.GENDES(87) = 1;
    RAWCHR.CHSW(6) = "Y";
    C.COOLTS = 25.0f;
    C.ACRCAP = 0.0f;
    C.ACRSHR = 0.76f;
    R.GENDAT(81) = kSeer;
    R.GENDES(93) = 2;
    C.ACFANX = -1;  // the default fan power of the design air flow
    C.ACFANL = 1;
    C.ACTYPE = 1;
}

TEST_F(ReferenceSystems, HeatPumpInPlaceOfTheFurnace) {
    load();
    calculate();
    const double gas_load = heating_load(), furnace_gas = HEATPM.FURNEN(13), gas_house = electricity();

    load();
    heat_pump();
    calculate();
    const auto& H = HEATPM;
    EXPECT_FLOAT_EQ(H.Cop, 0.376f * kHspf + 0.78f) << "the HSPF of a Canadian station";
    const double hp_load = heating_load(), hp = H.HPMPEN(13), backup = H.FURNEN(13);
    // The same house: the load hardly differs (the fans differ).
    EXPECT_NEAR(hp_load, gas_load, 0.02 * gas_load);
    // Everything the back-up heater gives is electricity at 100 %; the heat
    // pump delivers the rest at a seasonal COP well below the rated one,
    // and the system as a whole close to its HSPF in W/W.
    const double cop_hp = (hp_load - backup) / hp, cop_system = hp_load / (hp + backup);
    EXPECT_GT(cop_hp, 2.0);
    EXPECT_LT(cop_hp, H.Cop);
    EXPECT_NEAR(cop_system, kHspf / 3.412, 0.15 * kHspf / 3.412);
    EXPECT_GT(backup, 0.05 * hp_load);
    EXPECT_LT(backup, 0.25 * hp_load);
    EXPECT_LT(hp + backup, 0.5 * furnace_gas);
    EXPECT_GT(electricity() - gas_house, hp + backup);
    // The coldest months reach the balance point near the cut-off, summer
    // needs no heat.
    for (int m : {1, 2, 12}) {
        EXPECT_EQ(H.MONFLG(m), 2) << m;
        EXPECT_LT(H.TODXCD(m), -10.0f) << m;
    }
    for (int m : {6, 7, 8}) EXPECT_EQ(H.ESPHR(m), 0.0f) << m;
    const double heat_pump_electricity = electricity();

    frozen(gas_load, 14480.0783, "furnace house load");
    frozen(furnace_gas, 15439.6855, "furnace input");
    frozen(hp_load, 14591.1181, "heat-pump house load");
    frozen(hp, 5182.10254, "heat-pump electricity");
    frozen(backup, 1955.16931, "back-up electricity");
    frozen(H.FANEN(13), 917.322571, "fan electricity");
    frozen(H.COPMON(13), 1.81152725, "seasonal COP with the fan");
    frozen(heat_pump_electricity, 16958.2617, "electricity of the year");
    frozen(RAWDAT.GENDAT(78), 82.4496536, "rating");
    // The bins' load line of January: its balance point and its heat.
    frozen(SUMMR1.OTHMON(9, 1), 13.4334984, "balance point in January");
    frozen(H.ESPHR(1), 3473.41357, "space heat of January");

    // The furnace house again after the heat-pump house: nothing of the
    // heat pump stays.
    load();
    calculate();
    EXPECT_EQ(HEATPM.FURNEN(13), furnace_gas);
    EXPECT_EQ(HEATPM.HPMPEN(13), 0.0f);
    EXPECT_EQ(electricity(), gas_house);
}

TEST_F(ReferenceSystems, CentralAirConditionerInOttawa) {
    load();
    RAWDAT.GENDES(87) = 1;
    calculate();
    const double heated_only = electricity(), load_before = heating_load();

    load();
    air_conditioner();
    calculate();
    const auto& C = COOLCM;
    EXPECT_FLOAT_EQ(C.ACRCOP, 0.115f * kSeer + 1.428f);
    EXPECT_FLOAT_EQ(C.ACRCAP, 1.3f * ROOMDAT.ROOMTOTALS(5) * RAWDAT.GENDAT(118));
    // Only the season May to October cools, July most.
    for (int m : {1, 2, 3, 4, 11, 12}) EXPECT_EQ(C.ACTEN(m), 0.0f) << m;
    for (int m = 5; m <= 10; ++m) {
        EXPECT_GT(C.ACSCL(m), 0.0f) << m;
        EXPECT_LE(C.ACSCL(m), C.ACSCL(7)) << m;
    }
    // The removed heat over the electricity with the indoor fan: below the
    // rated COP; a comfortable indoor humidity; the heating unchanged.
    const double cop = (C.ACSCL(13) + C.ACLCL(13)) / C.ACTEN(13);
    EXPECT_NEAR(cop, C.ACMCOP(13), 1e-4 * cop);
    EXPECT_GT(cop, 2.0);
    EXPECT_LT(cop, C.ACRCOP);
    EXPECT_GT(C.ACRH(13), 30.0f);
    EXPECT_LT(C.ACRH(13), 60.0f);
    EXPECT_NEAR(heating_load(), load_before, 1e-3 * load_before);
    EXPECT_NEAR(electricity() - heated_only, C.ACTEN(13), 0.5);

    frozen(C.ACRCAP, 2995.80322, "sized capacity");
    frozen(C.ACSCL(13), 3331.73755, "sensible cooling");
    frozen(C.ACLCL(13), 491.551758, "latent cooling");
    frozen(C.ACACE(13), 1233.17981, "air-conditioner electricity");
    frozen(C.ACIFE(13), 189.343887, "indoor fan electricity");
    frozen(C.ACTEN(13), 1422.52356, "cooling electricity");
    frozen(C.ACSCL(7), 891.005615, "sensible cooling in July");
    frozen(C.ACRH(13), 40.2846909, "indoor humidity");
    frozen(electricity(), 10430.1406, "electricity of the year");
}

// The same house with a unit of 500 W, a sixth of what its cooling load
// asks: in a month whose every bin outgrows it, the unit runs the whole
// month and removes what its capacity allows, never the load.  July's 744 h
// at 500 W are 372 kWh; the capacity at a bin's outdoor and indoor
// wet-bulb temperatures stays within a quarter of the rating, so July's
// sensible and latent cooling together stay below 1.25 x 372 = 465 kWh
// (the load alone is about 891 kWh, as the sized unit shows), and the heat
// removed over the unit's own electricity is no better than its rated COP
// at those conditions (the load's kWh over the electricity would be about
// three times it).
TEST_F(ReferenceSystems, AnUndersizedAirConditionerRemovesNoMoreThanItsCapacity) {
    load();
    air_conditioner();
    COOLCM.ACRCAP = 500.0f;
    calculate();
    const auto& C = COOLCM;
    ASSERT_FLOAT_EQ(C.ACRCAP, 500.0f);
    const double hours = 744.0, capacity = 0.5;  // kW
    const double removed = C.ACSCL(7) + C.ACLCL(7);
    EXPECT_GT(removed, 0.5 * capacity * hours);
    EXPECT_LT(removed, 1.25 * capacity * hours);
    EXPECT_LT(removed / C.ACACE(7), 1.25 * C.ACRCOP);
    for (int m = 1; m <= 13; ++m) {
        SCOPED_TRACE(m);
        EXPECT_LE(C.ACSCL(m) + C.ACLCL(m), 1.25 * C.ACRCOP * C.ACACE(m) + 1e-3);
    }
}

}  // namespace
