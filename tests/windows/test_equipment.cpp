// Equipment-efficiency service and the earlier base-load estimate.
#include "test_common.h"

#include <cmath>
#include <string>

#include "support.h"

namespace {
// Stand-in of the air-leakage check for these tests: records its call and
// changes the two values the way the real check may.
int calchk_calls = 0;
rt::int32 calchk_check = 0, calchk_alert_in = -5;
void fake_calchk(const rt::int32& check, rt::int32& status, rt::int32& alert) {
    ++calchk_calls;
    calchk_check = check;
    calchk_alert_in = alert;
    status = 0;
    qor::RAWDAT.AIR50P = qor::RAWDAT.AIR50P * 2;
    qor::RAWDAT.LEAKAR = qor::RAWDAT.LEAKAR + 1;
    alert = 1075;
}
}  // namespace

namespace {
using namespace wintest;
using qor::RAWCHR;
using qor::RAWDAT;

class Equipment : public WindowTest {
protected:
    rt::FArray<rt::int32, 16> iv{};
    rt::FArray<rt::real4, 16> rv{};
    void call(rt::int32 f) { qor::SPCE03(f, iv, rv); }
    // Hot-water call: sub-function, source, tank type, volume item,
    // energy-factor switch, previous source/type/item, volume unit.
    void dhw(int sub, int s, int t, int v, int ef_switch, int ps, int pt, int pv, int unit = 1) {
        const int vals[9] = {sub, s, t, v, ef_switch, ps, pt, pv, unit};
        for (int k = 1; k <= 9; ++k) iv(k) = vals[k - 1];
        call(1);
    }
};

TEST_F(Equipment, EnergySourceSetsTheDefaults) {
    dhw(2, 2, 1, 7, 0, 1, 2, 4);
    EXPECT_EQ(iv(3), 7);
    EXPECT_EQ(iv(4), 3);
    EXPECT_EQ(iv(5), 1);
    EXPECT_FLOAT_EQ(rv(2), 0.5711f);
    EXPECT_FLOAT_EQ(rv(1), 151.4f);
    // Electricity: item 4, tank type 2, volume in US gallons.
    dhw(2, 1, 1, 7, 0, 2, 2, 4, 3);
    EXPECT_EQ(iv(3), 2);
    EXPECT_EQ(iv(4), 4);
    EXPECT_NEAR(rv(1), 189.3 / 3.78541, 1e-4);
    EXPECT_FLOAT_EQ(rv(2), 0.8218f);
    // The same source as before changes nothing.
    rv(2) = 0.1f;
    dhw(2, 1, 2, 4, 1, 1, 2, 4);
    EXPECT_FLOAT_EQ(rv(2), 0.1f);
    EXPECT_EQ(boxes(), 0);
}

TEST_F(Equipment, TankTypeOneClearsTheSystem) {
    rv(1) = 150;
    rv(2) = 0.6f;
    dhw(3, 2, 1, 3, 1, 2, 7, 3);
    EXPECT_EQ(iv(2), 7);
    EXPECT_EQ(iv(3), 1);
    EXPECT_EQ(rv(1), 0);
    EXPECT_EQ(rv(2), 0);
}

TEST_F(Equipment, TankTypeGivesItsVolumeAndEnergyFactor) {
    // Electric tank type 2: item 4 (189.3 L) on row 1.
    dhw(3, 1, 2, 7, 1, 1, 3, 7);
    EXPECT_EQ(iv(4), 4);
    EXPECT_NEAR(rv(2), 0.879 * (1 - 189.3 * 0.0003443), 1e-5);
    // Gas type 4: no tank volume, row 8.
    dhw(3, 2, 4, 3, 1, 2, 3, 3);
    EXPECT_EQ(iv(4), 7);
    EXPECT_EQ(rv(1), 0);
    EXPECT_FLOAT_EQ(rv(2), 0.72f);
}

TEST_F(Equipment, VolumeChoicesAndTheirAlerts) {
    // A volume above 500 L counts as 500 L.
    rv(1) = 800;
    dhw(5, 1, 2, 1, 1, 1, 2, 4);
    EXPECT_NEAR(rv(2), 0.879 * (1 - 500 * 0.0003443), 1e-5);
    EXPECT_EQ(boxes(), 0);
    // "None" for a tank: alert 517 and the previous item back.
    dhw(4, 1, 2, 7, 1, 1, 2, 3);
    EXPECT_EQ(boxes(), 1);
    EXPECT_EQ(iv(4), 3);
    EXPECT_FLOAT_EQ(rv(1), 151.4f);
    // A volume for equipment without a tank: alert 516.
    dhw(4, 2, 4, 3, 1, 2, 4, 7);
    EXPECT_EQ(boxes(), 2);
    EXPECT_EQ(iv(4), 7);
    EXPECT_EQ(rv(1), 0);
    // Alerts are quiet while the switch of the checks is set.
    qor::DEVICE.BATCHSW() = 1;
    dhw(4, 2, 4, 3, 1, 2, 4, 7);
    EXPECT_EQ(boxes(), 2);
}

// Every listed volume the pages offer is the one the routine writes for
// its item: preset 5 is 246.1 L on the page, in the record and in every
// report.
TEST_F(Equipment, ListedVolumesAreThePagesVolumes) {
    const float litres[5] = {113.6f, 151.4f, 189.3f, 246.1f, 302.8f};
    for (int item = 2; item <= 6; ++item) {
        dhw(4, 1, 2, item, 0, 1, 2, 4);
        EXPECT_FLOAT_EQ(rv(1), litres[item - 2]) << item;
    }
}

TEST_F(Equipment, TypedEnergyFactorAndQuietRefresh) {
    // An energy factor typed while the routine sets it: alert 518.
    dhw(7, 1, 2, 4, 1, 1, 2, 4);
    EXPECT_EQ(boxes(), 1);
    dhw(7, 1, 2, 4, 0, 1, 2, 4);
    EXPECT_EQ(boxes(), 1);
    // The quiet refresh takes a listed volume, or keeps a typed one, and
    // never alerts or resets.
    rv(1) = 0;
    dhw(8, 1, 2, 6, 1, 1, 2, 4);
    EXPECT_FLOAT_EQ(rv(1), 302.8f);
    EXPECT_NEAR(rv(2), 0.879 * (1 - 302.8 * 0.0003443), 1e-5);
    rv(1) = 50;  // imperial gallons typed by the user
    dhw(8, 1, 2, 1, 1, 1, 2, 4, 2);
    EXPECT_FLOAT_EQ(rv(1), 50);
    EXPECT_NEAR(rv(2), 0.879 * (1 - 50 * 4.54609 * 0.0003443), 1e-5);
    dhw(8, 1, 2, 7, 1, 1, 2, 4);  // "None" for a tank: left for the user
    EXPECT_EQ(iv(4), 7);
    EXPECT_EQ(boxes(), 1);
}

TEST_F(Equipment, PilotAndFlueDefaults) {
    dhw(9, 2, 3, 3, 1, 2, 3, 3, 1);
    EXPECT_FLOAT_EQ(rv(3), 17.7f);
    EXPECT_FLOAT_EQ(rv(4), 76.2f);
    dhw(9, 2, 3, 3, 1, 2, 3, 3, 2);
    EXPECT_FLOAT_EQ(rv(3), 699.015f);
    EXPECT_NEAR(rv(4), 3.0, 1e-4);
    dhw(9, 3, 2, 3, 1, 3, 2, 3, 1);  // oil: no pilot, flue 101.6 mm
    EXPECT_EQ(rv(3), 0);
    EXPECT_FLOAT_EQ(rv(4), 101.6f);
}

TEST_F(Equipment, SteadyStateAndAfue) {
    struct Case {
        int code, type, plane, dir;
        float in, out;
    } cases[] = {
        {2, 2, 1, 1, 80, 0.548f * 80 + 38.31f},  // gas, line above the input
        {2, 2, 1, 2, 82.15f, (82.15f - 38.31f) / 0.548f},
        {2, 1, 1, 1, 60, 60},                    // slope 1, intercept 0
        {2, 1, 2, 1, 90, 90},                    // line below the input: AFUE not below SS
        {2, 1, 2, 2, 90, 90},                    // SS not above AFUE
        {3, 9, 5, 1, 150, 100},                  // limits of type, plane and value
        {1, 2, 1, 1, 150, 150},                  // other codes: unchanged, not limited
        {5, 2, 1, 1, -3, -3},
    };
    for (const auto& c : cases) {
        iv(1) = c.code, iv(2) = c.type, iv(3) = c.plane, iv(4) = c.dir;
        rv(1) = c.in;
        call(3);
        EXPECT_NEAR(rv(1), c.out, 1e-3) << c.code << " " << c.type << " " << c.plane << " " << c.dir << " " << c.in;
    }
}

TEST_F(Equipment, SeasonalRatingsAndCop) {
    struct Case {
        int f, dir, station;
        float in, out;
    } cases[] = {
        {4, 1, 1, 8, 0.376f * 8 + 0.78f},   {4, 1, 2, 8, 0.282f * 8 + 1.108f},
        {4, 1, 1, 0, 0.376f * 0.3f + 0.78f}, {4, 2, 1, 3.79f, (3.79f - 0.78f) / 0.376f},
        {5, 1, 0, 13, 0.115f * 13 + 1.428f}, {5, 2, 0, 20, 20},
        {5, 3, 0, 50, 20},
    };
    for (const auto& c : cases) {
        iv(1) = c.dir, iv(2) = c.station;
        rv(1) = c.in;
        call(c.f);
        EXPECT_NEAR(rv(1), c.out, 1e-4) << c.f << " " << c.dir << " " << c.in;
    }
}

TEST_F(Equipment, CombinationSystemEnergyFactor) {
    iv(2) = 2, iv(3) = 5, iv(9) = 1;
    rv(1) = 151.4f;
    call(6);
    EXPECT_NEAR(rv(2), 0.82, 1e-5);
    iv(2) = 3, iv(3) = 9;  // oil, type taken as 1
    rv(1) = 40;
    iv(9) = 3;             // 40 US gallons
    call(6);
    EXPECT_NEAR(rv(2), 0.55 * (1 - 40 * 3.78541 * 0.0004401) / (1 - 151.4 * 0.0004401), 1e-4);
}

// At the rating volume of 151.4 litres the factor is the rated energy
// factor of each combination type, gas and oil.
TEST_F(Equipment, CombinationSystemRatedFactors) {
    const float gas[5] = {0.56f, 0.60f, 0.60f, 0.61f, 0.82f}, oil[5] = {0.55f, 0.57f, 0.59f, 0.60f, 0.72f};
    for (int type = 1; type <= 5; ++type)
        for (const bool is_oil : {false, true}) {
            iv(2) = is_oil ? 3 : 2, iv(3) = type, iv(9) = 1;
            rv(1) = 151.4f;
            call(6);
            EXPECT_NEAR(rv(2), is_oil ? oil[type - 1] : gas[type - 1], 1e-6) << type << " " << is_oil;
        }
}

TEST_F(Equipment, NaturalAirInputsGoThroughTheLeakageCheck) {
    calchk_calls = 0;
    qor::set_air_leakage_check(&fake_calchk);
    iv(1) = 1, iv(2) = 0, iv(3) = 1, iv(4) = 2, iv(5) = 'C', iv(7) = 3, iv(9) = 2;
    rv(1) = 400, rv(2) = 3.5f, rv(3) = 700;
    call(2);
    qor::set_air_leakage_check(nullptr);
    EXPECT_EQ(calchk_calls, 1);
    EXPECT_EQ(calchk_check, 10);
    EXPECT_EQ(calchk_alert_in, 0);
    EXPECT_FLOAT_EQ(RAWDAT.HSEVOL, 400);
    EXPECT_EQ(RAWCHR.HSETYP().str(), "C");
    EXPECT_EQ(RAWCHR.BSMINS(1).str(), "I");
    EXPECT_EQ(RAWCHR.CSBSMT(1).str(), "U");
    EXPECT_EQ(RAWCHR.CSBSMT(2).str(), "O");
    EXPECT_EQ(RAWCHR.IUNITS().str(), "I");
    EXPECT_EQ(RAWDAT.GENDES(103), 3);
    EXPECT_EQ(RAWDAT.GENDES(58), 2);
    EXPECT_FLOAT_EQ(qor::JUSTIFYDLG.RSIMIN, 0.5678263f) << "imperial unit set-up";
    EXPECT_EQ(iv(4), 1) << "a letter before E";
    EXPECT_FLOAT_EQ(rv(2), 7.0f);
    EXPECT_FLOAT_EQ(rv(3), 701.0f);
    EXPECT_EQ(iv(6), 1075);
}

// Without an installed air-leakage check the inputs are still stored and
// the caller is told, with a status of its own, that nothing was checked.
TEST_F(Equipment, NaturalAirWithoutTheLeakageCheck) {
    iv(1) = 0, iv(2) = 1, iv(3) = 0, iv(4) = 2, iv(5) = 'F', iv(7) = 1, iv(9) = 1;
    rv(1) = 350, rv(2) = 4.2f, rv(3) = 620;
    call(2);
    EXPECT_EQ(iv(6), qor::kNoAirLeakageCheck);
    EXPECT_FLOAT_EQ(rv(2), 4.2f);
    EXPECT_FLOAT_EQ(rv(3), 620);
    EXPECT_EQ(iv(4), 2) << "F is not before E";
    EXPECT_FLOAT_EQ(RAWDAT.AIR50P, 4.2f);
    EXPECT_EQ(RAWCHR.BSMINS(1).str(), " ");
    EXPECT_EQ(RAWCHR.CSBSMT(1).str(), "H");
    EXPECT_EQ(RAWCHR.CSBSMT(2).str(), "C");
    EXPECT_EQ(RAWCHR.IUNITS().str(), "M");
    EXPECT_EQ(boxes(), 0);
}

TEST_F(Equipment, OtherFunctionNumbersDoNothing) {
    iv.fill(3);
    rv.fill(2);
    for (rt::int32 f : {0, 7, -1}) call(f);
    for (auto v : iv) EXPECT_EQ(v, 3);
    for (auto v : rv) EXPECT_EQ(v, 2);
}

struct Loads {
    rt::real4 t, l1, l2, l3, d, c, r;
};
Loads base_loads(int n, int g, int h) {
    Loads x{};
    qor::OBASELOADS(n, g, h, x.t, x.l1, x.l2, x.l3, x.d, x.c, x.r);
    return x;
}

TEST_F(Equipment, EarlierBaseLoadEstimate) {
    auto four = base_loads(4, 0, 0);
    EXPECT_EQ(four.t, 24);
    EXPECT_EQ(four.l1, 3);
    EXPECT_EQ(four.l2, 14);
    EXPECT_EQ(four.l3, 3);
    EXPECT_EQ(four.d, 4);
    auto none = base_loads(0, 2, 2);
    EXPECT_EQ(none.t, 11);
    EXPECT_EQ(none.l2, 11);
    EXPECT_EQ(none.c, 0);
    EXPECT_EQ(none.r, 0);
    EXPECT_EQ(base_loads(1, 0, 0).t, 11);
    // Gas cooking moves part of L2; gas drying recomputes the total.
    auto gas = base_loads(4, 2, 0);
    EXPECT_NEAR(gas.c, 0.4838 * 4, 1e-5);
    EXPECT_NEAR(gas.l2, 14 - 0.4838 * 4, 1e-5);
    EXPECT_NEAR(gas.t, 24 - 0.4838 * 4, 1e-5);
    auto dry = base_loads(3, 0, 2);
    const double x = ((0.7442 * 3 + 1.6892) * 5 + (1.5837 * 3 + 0.9801) * 7) * 0.03279;
    EXPECT_NEAR(dry.r, 0.925 * x, 1e-4);
    EXPECT_NEAR(dry.t, 2 * dry.l1 + dry.l2 + dry.d, 1e-4);
    qor::RAWDAT.GENDES(87) = 4;
    EXPECT_EQ(base_loads(0, 0, 0).t, 5.5f);
    EXPECT_EQ(base_loads(4, 0, 0).t, 12);
    // A cooking reduction larger than L2 is dropped.
    qor::RAWDAT.GENDES(87) = 1;
    auto big = base_loads(40, 2, 0);
    EXPECT_EQ(big.c, 0);
}

}  // namespace
