// The bundled reference house through the whole calculation, with the
// monthly balance replaced by fixed outputs.
#include "test_common.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "control_support.h"
#include "qor/check/house_check.h"
#include "rt/paths.h"
#include "rt/units.h"

namespace {
using namespace calctest;

class ReferenceHouse : public ControlTest {
protected:
    void load() {
        const fs::path file = home.path / "Reference.hdf";
        ASSERT_TRUE(fs::exists(file));
        qor::FILNAM.HFILE1 = rt::to_stored_path(file.string());
        rt::int32 st = 0;
        qor::HSEHND(2, st);
        ASSERT_EQ(st, 1) << qor::house_file_state().load_status;
        qor::FILNAM.HFILES(1) = qor::FILNAM.HFILE1;
    }
};

TEST_F(ReferenceHouse, IsARatedGasHouseInOttawa) {
    load();
    EXPECT_EQ(qor::RAWCHR.HSEID0(1).trimmed(), "Reference house");
    EXPECT_EQ(qor::RAWCHR.CTYNAM.trimmed(), "Ottawa");
    EXPECT_EQ(qor::RAWDAT.GENDES(87), 2);
    EXPECT_EQ(qor::RAWDAT.SPDWSQ(1), 2);
    EXPECT_EQ(qor::BSMT96.IFNDATN(1, 1), 2);
    EXPECT_GT(qor::PARM.DEGDAY, 4000.0f) << "the station's weather is loaded";
}

TEST_F(ReferenceHouse, PassesTheHouseChecksWithRealisticEnvelopeValues) {
    load();
    rt::int32 st = 1;
    qor::HSECHK(1, st);
    ASSERT_EQ(st, 0);
    EXPECT_EQ(boxes(), 0) << last_box();
    const auto& C = qor::CALDAT;
    // Gross areas of the description, net areas after the openings.
    EXPECT_NEAR(C.AREA(1), 83.2, 1e-3);
    EXPECT_NEAR(C.AREA(2), 190.62, 1e-3);
    EXPECT_NEAR(C.ARNET(2), 190.62 - 15.6 - 2 * 1.847, 1e-3);
    // Effective resistances the codes give: an R-40 attic, a 2 x 6 wall
    // with R-20 batts, a 2 x 4 basement wall with R-12 batts.
    EXPECT_GT(C.RVALUE(1), 6.5f);
    EXPECT_LT(C.RVALUE(1), 8.5f);
    EXPECT_GT(C.RVALUE(2), 2.8f);
    EXPECT_LT(C.RVALUE(2), 3.5f);
    EXPECT_GT(C.ELRVAL(11, 1), 1.5f);
    EXPECT_LT(C.ELRVAL(11, 1), 2.2f);
    EXPECT_FLOAT_EQ(C.ELRVAL(10, 1), C.ELRVAL(11, 1));
    // The basement: 83.2 m2 x 2.44 m, the floor above it registered.
    EXPECT_EQ(C.HtdBsm, 1);
    EXPECT_NEAR(qor::RAWDAT.GENDAT(2), 83.2 * 2.44, 1e-2);
    EXPECT_NEAR(C.AREA(26), 83.2, 1e-3);
}

TEST_F(ReferenceHouse, VentilationStandardCheckRunsTheWholeHouseCheck) {
    // The ventilation-standard pass runs the house check in mode 0: the
    // envelope checks, then the ventilation requirement of the room counts
    // (3 bedrooms, a bathroom, a kitchen and the heated basement: 40 L/s).
    load();
    qor::HRVDAT.F326SW = 1;
    rt::int32 pass = -1;
    qor::CHECKF326(pass);
    EXPECT_EQ(pass, 0) << "no ventilation system";
    EXPECT_FLOAT_EQ(qor::CALDAT.VNTRQ2, 40.0f);
    EXPECT_EQ(qor::DEVICE.LSWTCH(15), 0);
    // A heat-recovery ventilator of 45 L/s each way meets it.
    auto& V = qor::HRVDAT;
    qor::RAWDAT.VNTTYP = 2;
    V.VNTSUP = V.VNTEXH = 45;
    V.HRVTST(1, 1) = 0;
    V.HRVTST(1, 2) = -25;
    V.HRVTST(2, 1) = 75;
    V.HRVTST(2, 2) = 64;
    V.HRVPW1 = V.HRVPW2 = 80;
    pass = -1;
    qor::CHECKF326(pass);
    EXPECT_EQ(pass, 1) << last_box();
}

// The house names the bundled fuel library and its Ontario rates (region
// 5): loading it loads the library and turns the codes into rate numbers,
// and the calculation prices every fuel the house uses at those rates.
TEST_F(ReferenceHouse, IsPricedAtTheOntarioRatesOfTheBundledLibrary) {
    qor::install_econ_steps();  // the reader of the library's archive form
    qor::set_annual_balance(nullptr);  // the real monthly balance: real monthly energy
    load();
    const auto& F = qor::FUELC01;
    ASSERT_EQ(F.FCFLdd, 1) << last_box();
    EXPECT_EQ(F.FRSet, 1);
    EXPECT_EQ(F.FCCalc, 1);
    EXPECT_EQ(fs::path(rt::resolve_path(qor::FUELC02.FCFILN.trimmed())).filename(), "FuelLib.FLC");
    EXPECT_EQ(fs::path(rt::resolve_path(qor::FILNAM.HFILE1.trimmed())).filename(), "Reference.hdf");
    for (int t = 1; t <= 5; ++t)
        for (int m = 1; m <= 12; ++m) EXPECT_EQ(qor::RAWDAT.FUELRT(t, m), 5) << t << " " << m;

    // Saved and read again (the file always carries twelve months of
    // codes), the rates stay those of the house.
    const fs::path copy = home.path / "again.hdf";
    qor::FILNAM.HFILE1 = rt::to_stored_path(copy.string());
    rt::int32 st = 0;
    qor::HSEHND(3, st);
    ASSERT_EQ(st, 1);
    for (int t = 1; t <= 5; ++t) qor::RAWDAT.FUELRT(t, 7) = 0;
    qor::FILNAM.HFILE1 = rt::to_stored_path(copy.string());
    qor::HSEHND(2, st);
    ASSERT_EQ(st, 1);
    ASSERT_EQ(F.FRSet, 1);
    for (int t = 1; t <= 5; ++t) EXPECT_EQ(qor::RAWDAT.FUELRT(t, 7), 5) << t;
    EXPECT_EQ(qor::RAWCHR.FUELID(2, 7).trimmed(), "ON-GAS");

    rt::int32 mode = 3;
    qor::CALRPT(mode);
    ASSERT_EQ(mode, 3);
    ASSERT_EQ(qor::RAWDAT.GENDES(13), 1);
    EXPECT_EQ(F.FCDONE, 1);
    // One gas water heater, no solar system: its energy is the first
    // system's, month by month and for the year.
    EXPECT_FLOAT_EQ(qor::SUMMR1.DHWEN1, qor::SUMMR1.DWCON);
    EXPECT_EQ(qor::SUMMR1.DHWEN2, 0.0f);
    EXPECT_GT(F.ECONMN(3, 1), 0.0f);
    EXPECT_EQ(F.ECONMN(4, 1), 0.0f);
    // Electricity (kWh: 0.103 to 0.125 $ a kWh, 38 $ a month) and gas (m3:
    // 0.45 $ a m3, 25 $ a month): the energy charge and at most the fixed
    // charges of the year.
    struct Fuel {
        int f;
        double low, high, monthly;
    } fuels[] = {{1, 0.103, 0.125, 38.0}, {2, 0.45, 0.45, 25.0}};
    for (const auto& u : fuels) {
        const double use = qor::SUMMR1.FULCON(u.f, 5);
        ASSERT_GT(use, 0.0) << "fuel " << u.f;
        const double cost = F.FCOSTA(u.f);
        EXPECT_GE(cost, use * u.low * 0.999) << "fuel " << u.f;
        EXPECT_LE(cost, use * u.high * 1.001 + 12 * u.monthly) << "fuel " << u.f;
    }
    for (int f = 3; f <= 5; ++f) EXPECT_EQ(F.FCOSTA(f), 0.0f) << "fuel " << f << " is not used";
}

TEST_F(ReferenceHouse, CalculatedTwiceGivesIdenticalResults) {
    load();
    rt::int32 mode = 3;
    qor::CALRPT(mode);
    ASSERT_EQ(mode, 3);
    ASSERT_EQ(qor::RAWDAT.GENDES(13), 1);
    EXPECT_EQ(files_named("TMideTmp"), 0);
    const auto summary = bytes_of(qor::SUMMR1);
    const auto fuel = bytes_of(qor::FUELC01);
    const float rating = qor::RAWDAT.GENDAT(78);
    EXPECT_EQ(qor::RAWDAT.GENDES(88), 1) << "0.21 air changes: ventilation is added";

    load();
    mode = 3;
    qor::CALRPT(mode);
    EXPECT_EQ(bytes_of(qor::SUMMR1), summary);
    EXPECT_EQ(bytes_of(qor::FUELC01), fuel);
    EXPECT_EQ(qor::RAWDAT.GENDAT(78), rating);

    // Without reloading: the reruns leave the house ready for another run.
    mode = 3;
    qor::CALRPT(mode);
    EXPECT_EQ(bytes_of(qor::SUMMR1), summary);
    EXPECT_EQ(qor::RAWDAT.GENDAT(78), rating);
}

// The main command's path (a run, then a report pass) twice in one
// process, on the real balance and the bundled fuel library.
TEST_F(ReferenceHouse, RunAndReportTwiceGiveIdenticalResultsAndReports) {
    qor::install_econ_steps();
    qor::set_annual_balance(nullptr);
    struct Outcome {
        std::vector<unsigned char> summary, fuel;
        float rating = 0;
        std::string report;
    };
    auto once = [&] {
        Outcome o;
        load();
        rt::int32 mode = 3;
        qor::CALRPT(mode);
        EXPECT_EQ(mode, 3);
        qor::DEVICE.IODFLT(5) = 1;
        mode = 2;
        qor::CALRPT(mode);
        o.summary = bytes_of(qor::SUMMR1);
        o.fuel = bytes_of(qor::FUELC01);
        o.rating = qor::RAWDAT.GENDAT(78);
        std::ifstream in(qor::report_file_path());
        o.report.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return o;
    };
    const Outcome a = once();
    const Outcome b = once();
    EXPECT_GT(qor::FUELC01.FCOSTA(6), 0.0f);
    EXPECT_EQ(b.summary, a.summary);
    EXPECT_EQ(b.fuel, a.fuel);
    EXPECT_EQ(b.rating, a.rating);
    EXPECT_EQ(b.report, a.report);
}

TEST_F(ReferenceHouse, ReportPassWritesTheTextReportToTheDataFolder) {
    load();
    rt::int32 mode = 3;
    qor::CALRPT(mode);
    qor::DEVICE.IODFLT(5) = 1;
    mode = 2;
    qor::CALRPT(mode);
    const std::string report = qor::report_file_path();
    ASSERT_FALSE(report.empty());
    EXPECT_EQ(fs::path(report).parent_path(), home.path);
    EXPECT_TRUE(fs::exists(report));
    // The report pass checks the house first (the check's end step closes
    // file unit 2, the report unit) and only then opens the report: its
    // heading is in the file and the unit is closed by the driver.
    std::ifstream in(report);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("REFERENCE"), std::string::npos) << text.substr(0, 400);
    EXPECT_FALSE(rt::unit_is_open(2));
}

}  // namespace
