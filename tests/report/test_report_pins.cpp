// The photovoltaic table of the results page in an imperial report, worked
// out by hand: radiation by the unit factor 3.66892, temperatures in F.
#include "test_common.h"

#include <cstring>
#include <sstream>
#include <vector>

#include "core_test.h"
#include "qor/report.h"
#include "qor/report/results.h"

using namespace qor;
using namespace coretest;

namespace {

class ResultsPins : public CoreTest {
protected:
    TempDir t;
    void SetUp() override {
        CoreTest::SetUp();
        boot_bundled();
        reset_report_driver();
        reset_results_page();
        FILNAM.HFILES(7) = rt::to_stored_path(t.path.string());
        RAWCHR.AIRCON() = "N";
        RAWCHR.HTPUMP() = "N";
        for (int i = 1; i <= 32; ++i) DEVICE.RPTFLAG(i) = 0;
        RAWDAT.GENDES(13) = 1;
        DEVICE.IODFLT(10) = 1;
    }
    void TearDown() override {
        reset_results_page();
        CoreTest::TearDown();
    }
    std::vector<std::string> page3() {
        rt::FText<256> n;
        n = "C:\\Houses\\Test1.hdf";
        rt::int32 st = 0;
        RPTDRV(1, n, st);
        EXPECT_EQ(st, 1);
        REPPG3("p");
        n.blank();
        RPTDRV(2, n, st);
        std::vector<std::string> v;
        std::istringstream in(read_file(t.path / "Browse.Rpt"));
        for (std::string l; std::getline(in, l);) v.push_back(l);
        return v;
    }
};

TEST_F(ResultsPins, PhotovoltaicMonthsInImperialUnits) {
    DEVICE.RPTFLAG(18) = 1;
    const rt::int32 kind = 1;
    std::memcpy(&RETSCR, &kind, sizeof kind);
    PARM.GLOBAL(1) = 10.0f;
    PARM.TEMP(1) = -10.0f;
    RETSCR.PV_SOLAR(1) = 12.5f;
    RETSCR.PV_MONTHLY(1, 1) = 150.0f;
    RETSCR.PV_MONTHLY(2, 1) = 111.6f;
    struct Case {
        const char* unit;
        const char* row;  // global radiation, temperature, array radiation, power, energy
    } cases[] = {
        {"M", "         10.00       -10.0         12.50          150.0         111.6"},
        {"I", "         36.69        14.0         12.50          150.0         111.6"},  // 10 x 3.66892; -10 C = 14 F
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unit);
        reset_report_driver();
        RAWCHR.OUTUNT() = c.unit;
        const auto v = page3();
        bool found = false;
        for (const auto& l : v)
            if (l.find(c.row) != std::string::npos) found = true;
        EXPECT_TRUE(found);
    }
}

// The base loads of the results page: each daily value and 365 times it;
// the photovoltaic share comes off the total the same way.
TEST_F(ResultsPins, BaseLoadsPerDayAndPerYear) {
    RAWCHR.OUTUNT() = "M";
    DEVICE.RPTFLAG(14) = 1;
    RAWDAT.GENDAT(12) = 3.0f;
    RAWDAT.GENDAT(13) = 14.0f;
    RAWDAT.GENDAT(14) = 2.5f;
    const float exterior = 4.0f, total = 24.0f;
    std::memcpy(reinterpret_cast<char*>(&RAWDAT) + 47308, &exterior, sizeof exterior);
    std::memcpy(reinterpret_cast<char*>(&RAWDAT) + 47276, &total, sizeof total);
    const rt::int32 kind = 1;
    std::memcpy(&RETSCR, &kind, sizeof kind);
    RAWDAT.GENDAT(144) = 730.0f;  // 2 kWh a day of photovoltaic electricity
    const auto v = page3();
    auto has = [&](const std::string& what) {
        for (const auto& l : v)
            if (l.find(what) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(has(" Interior lighting         3.00     1095.00"));
    EXPECT_TRUE(has(" Appliances               14.00     5110.00"));
    EXPECT_TRUE(has(" Other                     2.50      912.50"));
    EXPECT_TRUE(has(" Exterior use              4.00     1460.00"));
    EXPECT_TRUE(has(" Total base load          24.00     8760.00"));
    EXPECT_TRUE(has(" Photovoltaic              2.00      730.00"));
    EXPECT_TRUE(has(" Net base load            22.00     8030.00"));
}

// The generation block's last line is the electricity generated: the year's
// generation GENDAT(135), held in MJ, over 3.6: 9000 MJ is 2500.0 kWh; the
// thermal line (GENDAT 127 over 3.6) only above 0.1 kWh.
TEST_F(ResultsPins, ElectricityGeneratedInKilowattHours) {
    RAWCHR.OUTUNT() = "M";
    DEVICE.RPTFLAG(14) = 1;
    RAWDAT.GENDAT(135) = 9000.0f;
    RAWDAT.GENDAT(127) = 0.0f;
    const auto v = page3();
    int found = 0;
    for (const auto& l : v) found += l == " Electricity generated     2500.0 kWh";
    EXPECT_EQ(found, 1);
    RAWDAT.GENDAT(135) = 0.05f;
    reset_report_driver();
    for (const auto& l : page3()) EXPECT_EQ(l.find("Electricity generated"), std::string::npos) << l;
}

}  // namespace
