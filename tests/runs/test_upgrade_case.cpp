// The upgrade case: the leakage area of an upgraded house and its inverse
// after a load, the set-up of a version-8 import and the upgrade
// evaluation with its cases, costs and paybacks.
#include "test_common.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "core_test.h"
#include "qor/blocks/all.h"
#include "qor/check/house_check.h"
#include "qor/core.h"
#include "qor/house.h"
#include "qor/house/quick_entry_calls.h"
#include "qor/quickentry.h"
#include "qor/runs.h"
#include "rt/paths.h"

namespace {
using namespace qor;

class Leakage : public coretest::CoreTest {
protected:
    void house(int units, float volume) {
        QEM001.QEMOPT(6) = units;
        QEM001.QEMREL(4) = volume;
        QEM001.QEMREL(5) = 3.0f;
        QEM001.QEMREL(243) = 0.65f;
    }
};

// LEAKAR = 12.699144 P^(n-0.5) / (3.6 50^n) x ACH x V (x 0.155 imperial).
TEST_F(Leakage, TheAreaFollowsTheAirChangesVolumeExponentAndPressure) {
    struct Case {
        int units, pressure_option;
        float volume, exponent, want;
    } cases[] = {
        {1, 1, 400.0f, 0.65f, 470.243f},    // 10 Pa
        {2, 1, 14125.9f, 0.65f, 72.888f},   // same house in ft3, area in in2
        {1, 2, 400.0f, 0.65f, 409.856f},    // 4 Pa
        {1, 1, 400.0f, 0.40f, 448.078f},    // exponent out of range: 0.68
        {1, 1, 400.0f, 1.20f, 448.078f},
    };
    for (const auto& c : cases) {
        house(c.units, c.volume);
        QEM001.QEMOPT(28) = c.pressure_option;
        QEM001.QEMREL(243) = c.exponent;
        rt::real4 a = 0;
        FIX_AS_OP(a);
        EXPECT_NEAR(a, c.want, 0.01) << c.units << " " << c.pressure_option << " " << c.exponent;
        EXPECT_EQ(QEM001.QEMREL(243), c.exponent) << "the stored exponent stays";
    }
}

TEST_F(Leakage, TheCheckAfterALoadGivesTheExponentBack) {
    house(1, 400.0f);
    QEM001.QEMOPT(28) = 1;
    rt::real4 a = 0;
    FIX_AS_OP(a);
    QEM001.QEMREL(6) = a;
    QEM001.QEMREL(243) = 0.0f;
    QEM001.QEMOPT(65) = 2;
    QEM001.QEMOPT(66) = 1;
    CHECK_AS_OP();
    EXPECT_NEAR(CALDAT.FLOEXN, 0.650, 0.0005);
    EXPECT_NEAR(CALDAT.FLOCOF, 0.026215, 0.00002);
    EXPECT_NEAR(QEM001.QEMREL(243), 0.650, 0.0005);
    EXPECT_NEAR(LIBREC1.QEMRELA(2, 243), 0.650, 0.0005);
    EXPECT_EQ(LIBREC1.QEMOPTA(2, 152), 1);
    // Imperial: the same house in ft3 and in2 gives the same exponent.
    reset_all_blocks();
    house(2, 14125.9f);
    FIX_AS_OP(a);
    QEM001.QEMREL(6) = a;
    QEM001.QEMREL(243) = 0.0f;
    QEM001.QEMOPT(65) = 2;
    QEM001.QEMOPT(66) = 1;
    CHECK_AS_OP();
    EXPECT_NEAR(CALDAT.FLOEXN, 0.650, 0.0005);
    // A present exponent or no upgrade case: nothing changes.
    CALDAT.FLOEXN = 0.5f;
    CHECK_AS_OP();
    EXPECT_EQ(CALDAT.FLOEXN, 0.5f);
    QEM001.QEMREL(243) = 0.0f;
    QEM001.QEMOPT(66) = 0;
    CHECK_AS_OP();
    EXPECT_EQ(CALDAT.FLOEXN, 0.5f);
}

class Import : public coretest::CoreTest {};

TEST_F(Import, TheCallAfterAVersionEightImportOnlyClearsTheMarker) {
    DEVICE.IODFLT(27) = 800;
    DEVICE.IODFLT(26) = 5;
    QEM001.QEMOPT(152) = 7;
    rt::int32 st = 9;
    VR8IMPORT(4, st);
    EXPECT_EQ(st, 0);
    EXPECT_EQ(DEVICE.IODFLT(27), 0);
    EXPECT_EQ(DEVICE.IODFLT(26), 0);
    EXPECT_EQ(QEM001.QEMOPT(152), 7) << "nothing built";
}

TEST_F(Import, AFailedLoadStillMarksTheImport) {
    boot_bundled();
    FILNAM.HFILE1 = (userdir->path / "missing.hdf").string();
    DEVICE.IODFLT(26) = 900;
    rt::int32 st = 9;
    RAWDAT.WTHRF = 0;
    VR8IMPORT(1, st);
    EXPECT_EQ(st, 0);
    EXPECT_EQ(DEVICE.IODFLT(27), 900);
    // The file said it could not be read: no weather station is taken.
    EXPECT_EQ(RAWDAT.WTHRF, 0);
    for (int k = 0; k < boxes(); ++k) EXPECT_EQ(box(k).find("names no weather station"), std::string::npos) << box(k);
    VR8IMPORT(5, st);
    EXPECT_EQ(st, 0);
    EXPECT_EQ(DEVICE.IODFLT(27), 0);
}

TEST_F(Import, AnIllegalNumberShowsItsMessageAndReturns) {
    rt::int32 st = 9;
    VR8IMPORT(6, st);
    EXPECT_EQ(st, 0);
    ASSERT_GE(boxes(), 1);
    EXPECT_NE(box(0).find(" Ill VR8Import"), std::string::npos);
}

}  // namespace

// ---------------------------------------------------------------------------

namespace {
using namespace qor;

class ImportFuel : public coretest::CoreTest {
protected:
    coretest::TempDir home;
    std::string stored(const std::string& name) const { return rt::to_stored_path((home.path / name).string()); }
    // The reference house saved as `name` naming the fuel-cost file `fuel`.
    void house_with_fuel_file(const std::string& name, const std::string& fuel) {
        reset_house_file_state();
        copy_bundled(home.path);
        ASSERT_NE(boot(home.path), 0);
        install_core_steps();
        FILNAM.HFILE1 = stored("Reference.hdf");
        rt::int32 st = 0;
        HSEHND(2, st);
        ASSERT_EQ(st, 1);
        FUELC02.FCFILN = fuel;
        FILNAM.HFILES(1) = stored(name);
        FILNAM.HFILE1 = stored(name);
        HSEHND(3, st);
        FILNAM.HFILE1 = stored(name);
    }
};

TEST_F(ImportFuel, AnOldFuelCostFileIsDroppedWithItsMessage) {
    house_with_fuel_file("Old.hdf", "C:\\Fuel\\OLD.CST");
    script.h.shown.clear();
    rt::int32 st = -1;
    VR8IMPORT(1, st);
    EXPECT_EQ(st, 1);
    EXPECT_TRUE(FUELC02.FCFILN.is_blank());
    EXPECT_EQ(FUELC01.FCFLdd, 0);
    bool told = false;
    for (int k = 0; k < boxes(); ++k) told = told || box(k).find("C:\\Fuel\\OLD.CST") != std::string::npos;
    EXPECT_TRUE(told) << (boxes() ? last_box() : "no box");
}

TEST_F(ImportFuel, ANameStartingWithTheExtensionIsKept) {
    house_with_fuel_file("Short.hdf", "X.CST");
    rt::int32 st = -1;
    VR8IMPORT(1, st);
    EXPECT_EQ(st, 1);
    EXPECT_EQ(FUELC02.FCFILN.trimmed(), "X.CST");
}

}  // namespace

// ---------------------------------------------------------------------------

namespace {
using namespace qor;

// The bundled quick-entry house with its upgrade case (QuickUpgrade.hdf,
// built by the wizard and saved in the quick-entry edition): a condensing
// furnace of 95 % (measure 13), a water heater of energy factor 0.80
// (measure 14) and air sealing from 4.6 to 2.5 air changes at 50 Pa
// (measure 11), costing 6500, 1800 and 900.
class BundledUpgrade : public coretest::CoreTest {
protected:
    std::string before;
    void SetUp() override {
        CoreTest::SetUp();
        reset_house_file_state();
        reset_quickentry();
        boot_bundled();
        install_core_steps();
        install_runs_steps();
        std::filesystem::copy_file(bundled() / "QuickUpgrade.hdf", userdir->path / "QuickUpgrade.hdf");
        FILNAM.HFILE1 = rt::to_stored_path((userdir->path / "QuickUpgrade.hdf").string());
        rt::int32 st = 0;
        HSEHND(2, st);
        ASSERT_EQ(st, 1);
        FILNAM.HFILES(1) = FILNAM.HFILE1;
        rt::int32 q = 0;
        save_house_image(before, q);
    }
};

TEST_F(BundledUpgrade, TheHouseFileKeepsItsUpgradeCase) {
    const auto& q = QEM001;
    const auto& L = LIBREC1;
    EXPECT_EQ(q.QEMOPT(66), 1);
    EXPECT_EQ(q.QEMOPT(67), 1);
    // The upgraded column: condensing gas furnace (system 9) of 95 %, water
    // heater of 0.80, 2.5 air changes; the base column keeps the wizard's
    // spark-ignition furnace (system 3), its water heater and the 4.6 air
    // changes of the blower-door answer.
    EXPECT_EQ(L.QEMOPTA(2, 11), 9);
    EXPECT_EQ(L.QEMRELA(2, 11), 95.0f);
    EXPECT_EQ(L.QEMRELA(2, 12), 0.80f);
    EXPECT_EQ(L.QEMRELA(2, 5), 2.5f);
    EXPECT_EQ(L.QEMOPTA(1, 11), 3);
    EXPECT_LT(L.QEMRELA(1, 11), 95.0f);
    EXPECT_LT(L.QEMRELA(1, 12), 0.80f);
    EXPECT_EQ(L.QEMRELA(1, 5), 4.6f);
    // Everything else is the base house in both columns.
    EXPECT_EQ(L.QEMRELA(1, 104), L.QEMRELA(2, 104));
    EXPECT_EQ(L.QEMOPTA(1, 23), 1);
    EXPECT_EQ(L.QEMOPTA(2, 23), 1);
    // The quick-entry records hold the base house.
    EXPECT_EQ(q.QEMOPT(11), 3);
    EXPECT_EQ(q.ECMDATA(11), 900.0f);
    EXPECT_EQ(q.ECMDATA(13), 6500.0f);
    EXPECT_EQ(q.ECMDATA(14), 1800.0f);
    for (int k = 2; k <= 17; ++k)
        EXPECT_EQ(q.ECMFLAG(k) != 0, k == 11 || k == 13 || k == 14) << "measure " << k;
}

TEST_F(BundledUpgrade, ItsMeasuresAreEvaluatedWithTheirCosts) {
    auto& q = QEM001;
    q.ECMFLAG(32) = 1;
    rt::int32 st = -1;
    MEMTRAN(6, st);
    ASSERT_EQ(q.QEMOPT(66), 1);
    VRFUN(1, st);
    EXPECT_EQ(st, 0) << (boxes() ? last_box() : "");
    const int want[6] = {1, 11, 13, 14, 18, 0};
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(q.IECMOPT(n), want[n - 1]) << "case " << n;
    // Costs: each measure's own, the combined case 900 + 6500 + 1800 = 9200.
    EXPECT_EQ(q.ECMRESULTS(5, 2), 900.0f);
    EXPECT_EQ(q.ECMRESULTS(5, 3), 6500.0f);
    EXPECT_EQ(q.ECMRESULTS(5, 4), 1800.0f);
    EXPECT_EQ(q.ECMRESULTS(5, 5), 9200.0f);
    // Metric house: energy in MJ (GENDAT(77) x 1000), tens of GJ a year.
    EXPECT_GT(q.ECMRESULTS(1, 1), 1.0e4f);
    for (int n = 2; n <= 5; ++n) {
        // Each measure saves energy: row 3 = base energy - the case's.
        EXPECT_GT(q.ECMRESULTS(3, n), 0.0f) << n;
        EXPECT_FLOAT_EQ(q.ECMRESULTS(3, n), q.ECMRESULTS(1, 1) - q.ECMRESULTS(1, n)) << n;
        EXPECT_GE(q.ECMRESULTS(7, n), q.ECMRESULTS(7, 1)) << n << ": the rating does not fall";
    }
    // The furnace saves the most of the three; all together more still.
    EXPECT_GT(q.ECMRESULTS(3, 3), std::max(q.ECMRESULTS(3, 2), q.ECMRESULTS(3, 4)));
    EXPECT_GT(q.ECMRESULTS(3, 5), q.ECMRESULTS(3, 3));
    std::string after;
    rt::int32 s2 = 0;
    save_house_image(after, s2);
    EXPECT_EQ(after, before) << "the core holds its house again";
}

}  // namespace
