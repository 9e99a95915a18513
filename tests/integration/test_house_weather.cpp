// A house saved with a station of the bundled weather directory comes back
// with that station's weather loaded, through the real weather handler.
#include "test_common.h"

#include "core_test.h"
#include "qor/house.h"
#include "qor/weather.h"

namespace {
using namespace coretest;

// Boots the core on a temporary home holding the bundled files, so the test's house file and the
// weather directory share one folder that is new for each test.
class HouseWithWeather : public CoreTest {
protected:
    TempDir home;
    void SetUp() override {
        CoreTest::SetUp();
        // State left by an earlier test is cleared first, and the files are copied before boot,
        // which reads the station directory from them.
        qor::reset_house_file_state();
        qor::reset_weather();
        copy_bundled(home.path);
        ASSERT_NE(boot(home.path), 0) << qor::boot_info().message;
        ASSERT_GT(qor::DIRWTH.NSTATN, 0) << "start-up loads the bundled directory";
        qor::FILNAM.PRGVER = "9.34c";
        qor::DEVICE.IODFLT(23) = 2000;
    }
    // Returns the 1-based index of the first station whose trimmed name matches exactly, or 0,
    // which is no valid station.
    int station_named(std::string_view name) {
        for (int s = 1; s <= qor::DIRWTH.NSTATN; ++s)
            if (qor::DIRWTHC.NAMCTY(s).trimmed() == name) return s;
        return 0;
    }
    // The path goes in through HFILE1; mode 3 saves and mode 2 loads, and a status of 1 means
    // success, whereas LODWTH reports success as 0.
    rt::int32 handle(int mode, const fs::path& file) {
        qor::FILNAM.HFILE1 = rt::to_stored_path(file.string());
        rt::int32 st = 0;
        qor::HSEHND(mode, st);
        return st;
    }
};

TEST_F(HouseWithWeather, SavedStationComesBackWithItsWeather) {
    qor::NEWHSE();
    const int ottawa = station_named("Ottawa");
    ASSERT_GT(ottawa, 0);
    qor::RAWDAT.WTHRF = rt::int16(ottawa);
    qor::RAWDAT.WTHREG = rt::int16(qor::DIRWTH.CTYPTR(ottawa));
    rt::int32 st = -1;
    qor::LODWTH(1, st);
    ASSERT_EQ(st, 0);
    const float january = qor::PARM.TEMP(1);
    EXPECT_NEAR(january, -10.5f, 0.5f);
    qor::RAWCHR.HSEID0(1) = "Test house";
    ASSERT_EQ(handle(3, home.path / "house.hdf"), 1);

    // Another house and no weather in memory, then the saved one again.
    qor::NEWHSE();
    // With the temperatures zeroed, the final January comparison passes only if loading the house
    // refills them.
    qor::PARM.TEMP.fill(0);
    ASSERT_EQ(handle(2, home.path / "house.hdf"), 1) << "load status " << qor::house_file_state().load_status;
    EXPECT_EQ(qor::RAWCHR.HSEID0(1).trimmed(), "Test house");
    EXPECT_EQ(qor::RAWDAT.WTHRF, ottawa);
    EXPECT_EQ(qor::RAWCHR.CTYNAM.trimmed(), "Ottawa");
    EXPECT_FLOAT_EQ(qor::PARM.TEMP(1), january);
    EXPECT_EQ(boxes(), 0) << last_box();
}

}  // namespace
