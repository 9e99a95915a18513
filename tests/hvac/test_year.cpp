// Whole years of the test house of the monthly balance with a heat pump
// and with an air conditioner: the equipment models inside the balance.
#include "test_common.h"

#include <cmath>

#include "balance_fixture.h"
#include "qor/hvac.h"

namespace {
using namespace qor;
using baltest::BalanceTest;

constexpr int kOttawa = 13;

class Year : public BalanceTest {
protected:
    void SetUp() override {
        BalanceTest::SetUp();
        reset_hvac();
        boot_with_weather();
    }
    void TearDown() override {
        reset_hvac();
        BalanceTest::TearDown();
    }
    void house() {
        fill_house();
        ASSERT_EQ(load_station(kOttawa), 0);
    }
    // An air-source heat pump of 6 kW with electric back-up, cut off at
    // -15 degC.
    static void heat_pump() {
        RAWCHR.CHSW(3) = "Y";
        RAWDAT.SPDWSQ(1) = 1;
        RAWDAT.SPDWEF(4) = 100.0f;
        HEATPM.HPcap = 6.0f;
        HEATPM.Cop = 3.0f;
        HEATPM.HPMODEL = 1;
        HEATPM.HPSOURCE = 0;
        HEATPM.HPCUTTYPE = 2;
        HEATPM.HPCUTT = -15.0f;
        HEATPM.HPOFFW = 10.0f;
    }
    // A central air conditioner sized from the design loads.
    static void air_conditioner() {
        RAWCHR.CHSW(6) = "Y";
        auto& C = COOLCM;
        C.COOLTS = 25.0f;
        C.ACRSHR = 0.76f;
        C.ACRCOP = 3.5f;
        C.ACRCAP = 0.0f;
        C.ACFANX = -1;
        C.ACFANL = 1;
        C.ACTYPE = 1;
        C.WINOPN = 0.0f;
        RAWDAT.GENDES(10) = 5;
        RAWDAT.GENDES(11) = 10;
        RAWDAT.GENDES(12) = 7;
        RAWDAT.GENDAT(118) = 1.0f;
        RAWDAT.GENDAT(114) = 500.0f;
    }
    static rt::real4 heating_electricity() {
        rt::real4 s = 0;
        for (int m = 1; m <= 12; ++m) s += HEATPM.HPMPEN(m);
        return s;
    }
};

TEST_F(Year, HeatPumpHouseCalculatesEndToEnd) {
    house();
    run();
    ASSERT_EQ(RAWDAT.GENDES(13), 1);
    const rt::real4 furnace_fuel = HEATPM.FURNEN(13);

    house();
    heat_pump();
    run();
    ASSERT_EQ(RAWDAT.GENDES(13), 1);
    EXPECT_EQ(boxes(), 0);
    const rt::real4 hp = heating_electricity(), backup = HEATPM.FURNEN(13);
    rt::real4 load = 0;
    for (int m = 1; m <= 12; ++m) load += HEATPM.ESPHR(m);
    // The heat pump carries most of the load at a seasonal COP of about 2;
    // the coldest bins go to the electric back-up.
    EXPECT_GT(hp, 0.0f);
    EXPECT_GT(backup, 0.0f);
    EXPECT_LT(hp + backup, load);
    EXPECT_GT(HEATPM.COPMON(13), 1.5f);
    EXPECT_LT(HEATPM.COPMON(13), 3.5f);
    EXPECT_LT(hp + backup, 0.7f * furnace_fuel);
    // January reaches the balance point or the cut-off.
    EXPECT_TRUE(HEATPM.MONFLG(1) == 2 || HEATPM.MONFLG(1) == 0);
    // Frozen results of this house and station (the unit sized from the
    // room-by-room design cooling load).
    // (The off-cycle power counted over the compressor's off time.)
    EXPECT_NEAR(hp, 2200.6f, 0.005f * 2200.6f);
    EXPECT_NEAR(backup, 1119.1f, 0.005f * 1119.1f);
    EXPECT_NEAR(load, 5528.1f, 0.005f * 5528.1f);
}

TEST_F(Year, AirConditionedHouseCalculatesEndToEnd) {
    house();
    air_conditioner();
    run();
    ASSERT_EQ(RAWDAT.GENDES(13), 1);
    EXPECT_EQ(boxes(), 0);
    const auto& C = COOLCM;
    // Only the season's months cool.
    for (int m : {1, 2, 3, 4, 11, 12}) EXPECT_EQ(C.ACTEN(m), 0.0f) << m;
    EXPECT_GT(C.ACSCL(7), 0.0f);
    EXPECT_GT(C.ACACE(7), 0.0f);
    EXPECT_GT(C.ACSCL(13), C.ACSCL(7));
    // The removed heat over the electricity: a seasonal COP near the rated one.
    const rt::real4 cop = (C.ACSCL(13) + C.ACLCL(13)) / C.ACACE(13);
    EXPECT_GT(cop, 2.0f);
    EXPECT_LT(cop, 5.0f);
    EXPECT_GT(C.ACRH(13), 30.0f);
    EXPECT_LT(C.ACRH(13), 70.0f);
    EXPECT_FLOAT_EQ(C.ACRCAP, 1.3f * ROOMDAT.ROOMTOTALS(5));
    // Frozen results of this house and station (the unit sized from the
    // room-by-room design cooling load).
    EXPECT_NEAR(C.ACSCL(13), 4415.2f, 0.005f * 4415.2f);
    EXPECT_NEAR(C.ACLCL(13), 590.1f, 0.005f * 590.1f);
    EXPECT_NEAR(C.ACACE(13), 1360.5f, 0.005f * 1360.5f);
}

TEST_F(Year, TestCaseMarkerInTheDataFolderTakesTheGainsAsFullyUsed) {
    house();
    air_conditioner();
    run();
    const rt::real4 plain = COOLCM.ACSCL(13);
    // Any case of the name; looked for once per process.
    coretest::write_file(home->path / "bestest.DOC", "\n");
    house();
    air_conditioner();
    run();
    EXPECT_EQ(COOLCM.ACSCL(13), plain);
    reset_hvac();
    house();
    air_conditioner();
    run();
    ASSERT_EQ(RAWDAT.GENDES(13), 1);
    EXPECT_GT(COOLCM.ACSCL(13), plain);
}

TEST_F(Year, TuningKeywordsAndTheOlderAirConditionerModel) {
    auto cooled = [&](const char* mgar, const char* eta, const char* orig, const char* info4) {
        house();
        air_conditioner();
        RAWCHR.HSEID1(3) = mgar;
        RAWCHR.HSEID1(4) = eta;
        RAWCHR.HSEID2(4) = orig;
        QEM002.INFO4 = info4;
        run();
        EXPECT_EQ(RAWDAT.GENDES(13), 1);
        return COOLCM.ACSCL(13);
    };
    const rt::real4 plain = cooled("", "", "", "");
    EXPECT_GT(plain, 0.0f);
    // A first MGAR value of 0 keeps the minimum; 4.3 is the default factor.
    EXPECT_EQ(cooled("MGAR     0.0     4.3", "", "", ""), plain);
    const rt::real4 five = cooled("MGAR     0.0     5.0", "", "", "");
    EXPECT_NE(five, plain);
    // Without a decimal point one decimal is implied.
    EXPECT_EQ(cooled("MGAR       0      50", "", "", ""), five);
    // Not a number: the defaults.
    EXPECT_EQ(cooled("MGAR    abcd     5.0", "", "", ""), plain);
    EXPECT_NE(cooled("", "Eta     0.9", "", ""), plain);
    EXPECT_NE(cooled("", "", "OrigEta", ""), plain);
    // The older model: the same sensible load, its own coil and energy.
    const rt::real4 old = cooled("", "", "", "OLD_ model");
    EXPECT_NEAR(old, plain, 0.02f * plain);
    EXPECT_GT(COOLCM.ACACE(13), 0.0f);
    EXPECT_GT(COOLCM.ACLCL(13), 0.0f);
    EXPECT_GT(COOLCM.ACRH(13), 30.0f);
    EXPECT_LT(COOLCM.ACRH(13), 70.0f);
}

TEST_F(Year, ASecondHouseIsNotCalculatedWithTheFirstHousesEquipment) {
    house();
    run();
    const rt::real4 alone = HEATPM.FURNEN(13);
    house();
    heat_pump();
    RAWDAT.GENDES(163) = 1;  // a dual-energy system first
    RAWDAT.GENDAT(143) = -5.0f;
    run();
    house();
    run();
    EXPECT_FLOAT_EQ(HEATPM.FURNEN(13), alone);
}

}  // namespace
