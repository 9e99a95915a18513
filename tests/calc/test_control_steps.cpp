// The steps the calculation installs into the house file, and the
// ventilation-standard check's restoring of the run settings.
#include "test_common.h"

#include "control_support.h"
#include "qor/blocks.h"
#include "qor/core.h"
#include "qor/windows.h"
#include "qor/econ.h"

namespace {
using namespace calctest;

// What the fake fuel steps below were called with. Zero means not called, and only the last mode,
// month count and name are kept, while loads counts every load.
struct RateCalls {
    int frload_mode = 0;
    int frload_months = 0;
    int loads = 0;
    std::string loaded;
};
// One record shared by the fakes, which are plain functions and carry no state, and by the tests.
// It lasts for the whole process, so a test clears it before use.
RateCalls& calls() {
    static RateCalls c;
    return c;
}

void fake_frload(const rt::int32& mode, rt::int32& months) {
    calls().frload_mode = mode;
    calls().frload_months = months;
}
// Behaves like a load that resolves the name to a full path. It overwrites HFILE1 on purpose, so
// the tests can see that the full path is taken over from there and that the house file's own name
// is put back afterwards.
void fake_fuelld(rt::TextRef name, const rt::int32&, rt::int32& status) {
    ++calls().loads;
    calls().loaded = name.trimmed();
    qor::FILNAM.HFILE1 = "/full/" + name.trimmed();
    status = 1;
}

TEST_F(ControlTest, HouseFileConvertsFuelRatesAroundASaveAndALoad) {
    calls() = RateCalls{};
    qor::set_fuel_rate_steps(&fake_frload, &fake_fuelld);
    station_house();
    auto& F = qor::FUELC01;
    // A fuel count and both flags are set so that the house has rates to convert. The test of a
    // house without rates further down leaves them out and expects no fuel step.
    F.NUMFUEL = 3;
    F.FRSet = 1;
    F.FCCalc = 1;
    qor::FUELC02.FCFILN = "Rates.CST";
    qor::RAWDAT.GENDES(21) = 12;
    const fs::path file = home.path / "rated.hdf";
    qor::FILNAM.HFILE1 = rt::to_stored_path(file.string());
    rt::int32 st = 0;
    // HSEHND saves with 3 and loads with 2. Since the fake keeps the last mode, the 1 checked
    // below was the last conversion of the save.
    qor::HSEHND(3, st);
    ASSERT_EQ(st, 1);
    EXPECT_EQ(calls().frload_mode, 1) << "rate numbers to codes before the save";
    EXPECT_EQ(calls().frload_months, 12);

    // Cleared so that the 2 expected at the end can only come from the load.
    calls().frload_mode = 0;
    qor::FILNAM.HFILE1 = rt::to_stored_path(file.string());
    qor::HSEHND(2, st);
    ASSERT_EQ(st, 1);
    EXPECT_EQ(calls().loads, 1);
    EXPECT_EQ(calls().loaded, "Rates.CST");
    EXPECT_EQ(qor::FUELC01.FCFLdd, 1);
    EXPECT_EQ(qor::FUELC02.FCFILN.trimmed(), "/full/Rates.CST");
    EXPECT_EQ(qor::FILNAM.HFILES(4).trimmed(), "/full/Rates.CST");
    EXPECT_EQ(qor::FILNAM.HFILE1.trimmed(), rt::to_stored_path(file.string())) << "still names the house";
    EXPECT_EQ(calls().frload_mode, 2) << "codes to rate numbers after the load";
}

TEST_F(ControlTest, CoreStepsRunTheCheckAndTheFuelStepsAfterALoad) {
    // What the program installs at start-up: the house check's after-load
    // steps and the calculation's fuel-rate steps, each once, both run.
    qor::install_core_steps();
    // The second call is deliberate: installing twice must not make a step run twice, which the
    // single fuel load and the single height message below confirm.
    qor::install_core_steps();
    calls() = RateCalls{};
    // Set after the installs, so that the fakes are the fuel steps in place when the house is
    // loaded.
    qor::set_fuel_rate_steps(&fake_frload, &fake_fuelld);
    station_house();
    auto& F = qor::FUELC01;
    F.NUMFUEL = 3;
    F.FRSet = 1;
    F.FCCalc = 1;
    qor::FUELC02.FCFILN = "Rates.CST";
    qor::RAWDAT.GENDES(21) = 12;
    // A two-storey quick-entry house whose stored height (3 m) is lower
    // than its storeys and basement give (2.4 + 2.4 + 0.2 + 0.6 + 0.3 m).
    auto& Q = qor::QEM001;
    Q.QEMOPT(3) = 3;
    Q.QEMOPT(6) = 1;
    Q.QEMOPT(7) = 1;
    Q.QEMREL(180) = 2.4f;
    Q.QEMREL(181) = 2.4f;
    Q.QEMREL(182) = 0;
    Q.QEMREL(130) = 0.2f;
    Q.QEMREL(176) = 0.6f;
    Q.QEMREL(131) = 0.3f;
    Q.QEMREL(241) = 3;
    qor::RAWDAT.AIM2R(2) = 3;
    const fs::path file = home.path / "core.hdf";
    qor::FILNAM.HFILE1 = rt::to_stored_path(file.string());
    rt::int32 st = 0;
    qor::HSEHND(3, st);
    ASSERT_EQ(st, 1);
    qor::FILNAM.HFILE1 = rt::to_stored_path(file.string());
    qor::HSEHND(2, st);
    ASSERT_EQ(st, 1);
    EXPECT_EQ(calls().loads, 1);
    EXPECT_EQ(calls().frload_mode, 2);
    // The load raises the height from 3 m to 2.4 + 2.4 + 0.2 + 0.6 + 0.3 = 5.9 m.
    EXPECT_NEAR(qor::RAWDAT.AIM2R(2), 5.9, 1e-5);
    int height_boxes = 0;
    // Each comparison adds 0 or 1, so this counts the boxes that name the old height.
    for (const auto& m : script.h.shown) height_boxes += m.text.find("house height of   3.00 m") != std::string::npos;
    EXPECT_EQ(height_boxes, 1);
    // Taken out again, because the check would otherwise stay in place for the tests that follow
    // in the same process.
    qor::set_air_leakage_check(nullptr);
}

TEST_F(ControlTest, HouseWithoutRatesLoadsNoFuelFile) {
    calls() = RateCalls{};
    qor::set_fuel_rate_steps(&fake_frload, &fake_fuelld);
    station_house();
    const fs::path file = home.path / "plain.hdf";
    qor::FILNAM.HFILE1 = rt::to_stored_path(file.string());
    rt::int32 st = 0;
    qor::HSEHND(3, st);
    qor::HSEHND(2, st);
    ASSERT_EQ(st, 1);
    EXPECT_EQ(calls().loads, 0);
    EXPECT_EQ(calls().frload_mode, 0);
}

// A fuel-cost file with electricity only: loaded with the calculation's
// steps in place, every other fuel source gets its default rate; without
// them the library holds what the file holds.
TEST_F(ControlTest, FuelFileLoadAddsTheDefaultRatesOfTheCalculation) {
    auto& F = qor::FUELC01;
    auto& N = qor::FUELC02;
    F.NUMFUEL = 1;
    N.FUELNAM(1) = "E1";
    N.FUELDOC(1) = "Electricity of my own";
    F.FUELTYP(1) = 1;
    F.FUELUNT(1) = 1;
    for (int j = 1; j <= 10; ++j) F.FUELDAT(1, j) = 0;
    // One block with a limit of 99999 at 0.10 covers the whole range of use, so this is a complete
    // library with a single fuel.
    F.FUELDAT(1, 3) = 99999.0f;
    F.FUELDAT(1, 4) = 0.1f;
    const std::string file = rt::to_stored_path((home.path / "electric.cst").string());
    qor::FILNAM.HFILE1 = file;
    rt::int32 st = 0;
    qor::FUELHAND(3, st);
    ASSERT_TRUE(fs::exists(home.path / "electric.cst"));

    rt::FText<256> name;
    name = file;
    qor::FUELLD(name, 0, st);
    ASSERT_EQ(st, 1) << last_box();
    // The file's own fuel stays first, and sources 2 to 5 are added behind it, each at 50 $/GJ.
    ASSERT_EQ(F.NUMFUEL, 5);
    EXPECT_EQ(N.FUELNAM(1).trimmed(), "E1");
    for (int k = 2; k <= 5; ++k) {
        EXPECT_EQ(F.FUELTYP(k), k);
        EXPECT_FLOAT_EQ(F.FUELDAT(k, 4), 50.0f);
        EXPECT_EQ(N.FUELDOC(k).trimmed(), "Default rate $50/GJ !!!!!!!!!!");
    }

    // Loading the same file without the step gives one fuel again, so the defaults were added in
    // memory and the load replaces the earlier library.
    qor::set_default_fuel_rates(nullptr);
    name = file;
    qor::FUELLD(name, 0, st);
    ASSERT_EQ(st, 1) << last_box();
    EXPECT_EQ(F.NUMFUEL, 1);
}

// The check may change settings for its own run, so the unit letter and LSWTCH(10) must read
// afterwards as they did before, with LSWTCH(15) at 0. The result is handed back through pass and
// must agree with F326OK; the -1 shows that it was set.
TEST_F(ControlTest, VentilationStandardCheckPutsTheRunSettingsBack) {
    station_house();
    qor::RAWCHR.CHSW(1) = "I";
    qor::DEVICE.LSWTCH(10) = 1;
    qor::HRVDAT.F326OK = 1;
    rt::int32 pass = -1;
    qor::CHECKF326(pass);
    EXPECT_EQ(pass, qor::HRVDAT.F326OK);
    EXPECT_EQ(qor::RAWCHR.CHSW(1).trimmed(), "I");
    EXPECT_EQ(qor::RAWDAT.GENDES(126), 2);
    EXPECT_EQ(qor::DEVICE.LSWTCH(10), 1);
    EXPECT_EQ(qor::DEVICE.LSWTCH(15), 0);
}

}  // namespace
