// Reading a location into PARM: directory stations (cached), user weather
// files (read whole, checked, completed), the location loader's file
// search and messages.
#include "test_common.h"

#include <sys/stat.h>

#include <cmath>
#include <cstring>

#include "support.h"

using namespace qor;
using namespace wtest;

namespace {

class Station : public CoreTest {
protected:
    TempDir t;
    void SetUp() override {
        CoreTest::SetUp();
        load_bundled_directory(t.path);
    }
    // Loads the user weather file `text` (written as name in the scratch
    // folder) through the location loader.
    rt::int32 load_user(const UserFile& u, const std::string& name = "user.wth") {
        return load_user_text(u.text(), name);
    }
    rt::int32 load_user_text(const std::string& text, const std::string& name = "user.wth") {
        write_file(t.path / name, text);
        FILNAM.HFILE1 = stored(t.path / name);
        rt::int32 st = -1;
        LODWTH(2, st);
        return st;
    }
};

// The weather fields a failed load must leave as they were.
struct WeatherCopy {
    rt::FArray<rt::real4, 12> temp, global;
    rt::FArray<rt::real4, 8, 12> soldat;
    rt::real4 degday, dhdbt;
    WeatherCopy()
        : temp(PARM.TEMP), global(PARM.GLOBAL), soldat(PARM.SOLDAT), degday(PARM.DEGDAY), dhdbt(PARM.DHDBT) {}
    bool same() const {
        return same_array(temp, PARM.TEMP) && same_array(global, PARM.GLOBAL) && same_array(soldat, PARM.SOLDAT) &&
               degday == PARM.DEGDAY && dhdbt == PARM.DHDBT;
    }
};

}  // namespace

TEST_F(Station, DirectoryStationIsReadOnceWhileCached) {
    DEVICE.IODFLT(10) = 0;  // the run-completion flag forces a new read
    ASSERT_EQ(load_station(13), 0);
    const rt::real4 jan = PARM.TEMP(1);
    PARM.TEMP(1) = 99;  // a second read would bring the file's value back
    ASSERT_EQ(load_station(13), 0);
    EXPECT_EQ(PARM.TEMP(1), 99.0f);
    PARM.DEGDAY = 0;  // cleared weather: read again
    ASSERT_EQ(load_station(13), 0);
    EXPECT_EQ(PARM.TEMP(1), jan);
    PARM.TEMP(1) = 99;
    DEVICE.IODFLT(10) = 1;
    ASSERT_EQ(load_station(13), 0);
    EXPECT_EQ(PARM.TEMP(1), jan);
}

TEST_F(Station, DirectoryStationByNameAndOutOfRange) {
    // By name within its region, the name coming with NUL characters.
    RAWDAT.WTHRF = 0;
    RAWDAT.WTHREG = 5;
    RAWCHR.CTYNAM = std::string("Ottawa\0\0", 8);
    rt::int32 st = -1;
    LODWTH(1, st);
    EXPECT_EQ(st, 0);
    EXPECT_EQ(RAWDAT.WTHRF, 13);
    EXPECT_EQ(RAWCHR.CTYNAM.trimmed(), "Ottawa");

    const WeatherCopy before;
    RAWDAT.WTHRF = 0;
    RAWDAT.WTHREG = 6;  // Ottawa is not in Quebec
    RAWCHR.CTYNAM = "Ottawa";
    LODWTH(1, st);
    EXPECT_EQ(st, 1100);
    for (auto [station, region] : {std::pair{34, 1}, std::pair{1, 0}, std::pair{1, 15}, std::pair{300, 1}}) {
        RAWDAT.WTHRF = rt::int16(station);
        RAWDAT.WTHREG = rt::int16(region);
        LODWTH(1, st);
        EXPECT_EQ(st, 1000) << station << " " << region;
    }
    EXPECT_TRUE(before.same());
    EXPECT_EQ(boxes(), 0);
}

TEST_F(Station, UserWeatherFileLoadsAndCompletes) {
    UserFile u;
    ASSERT_EQ(load_user(u), 0);
    EXPECT_EQ(RAWDAT.WTHRF, -13);
    EXPECT_EQ(RAWDAT.WTHREG, 5);  // the region whose name the file gives
    EXPECT_EQ(RAWCHR.CTYNAM.trimmed(), "Testville");
    EXPECT_EQ(FILNAM.USECTY.trimmed(), "Testville");
    EXPECT_EQ(FILNAM.USEPRV.trimmed(), "Ontario");
    EXPECT_EQ(FILNAM.HFILES(2), FILNAM.HFILE1);
    EXPECT_FLOAT_EQ(PARM.DHDBT, -25.0f);
    EXPECT_FLOAT_EQ(PARM.DEGDAY, 4500.0f);
    EXPECT_FLOAT_EQ(PARM.GLOBAL(7), 21.5f);
    EXPECT_FLOAT_EQ(PARM.TMPAMP(12), 4.2f);
    EXPECT_FLOAT_EQ(PARM.FINDEX, 0.6f);
    EXPECT_EQ(DEVICE.LSWTCH(2), 0);  // index given
    EXPECT_EQ(DEVICE.LSWTCH(4), 1);
    EXPECT_EQ(DEVICE.LSWTCH(5), 1);
    // Walls computed; the mirrored orientations equal their twins.
    EXPECT_GT(PARM.SOLDAT(1, 1), PARM.SOLDAT(5, 1));
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(PARM.SOLDAT(7, m), PARM.SOLDAT(3, m));

    // A region name that matches none gives region 0.
    u.region = "Atlantis";
    ASSERT_EQ(load_user(u), 0);
    EXPECT_EQ(RAWDAT.WTHREG, 0);

    // Files edited elsewhere: DOS line ends, no line end after the last line.
    std::string text = UserFile().text();
    text.pop_back();
    ASSERT_EQ(load_user_text(text), 0);
    EXPECT_FLOAT_EQ(PARM.TMPAMP(12), 4.2f);
    std::string dos;
    for (char c : UserFile().text()) dos += c == '\n' ? std::string("\r\n") : std::string(1, c);
    ASSERT_EQ(load_user_text(dos), 0);
    EXPECT_FLOAT_EQ(PARM.TMPAMP(12), 4.2f);
    EXPECT_FLOAT_EQ(PARM.FINDEX, 0.6f);
    EXPECT_EQ(RAWDAT.WTHREG, 5);
}

TEST_F(Station, OlderFileWithoutUnitLetterHoldsTwentyOneMinusTheDesignTemperature) {
    UserFile u;
    u.letter = " ";
    u.dhdbt = 30.0;
    ASSERT_EQ(load_user(u), 0);
    EXPECT_FLOAT_EQ(PARM.DHDBT, -9.0f);
    EXPECT_EQ(DEVICE.LSWTCH(4), 1);
}

// Estimates: no index (0.00) and no diffuse data; empty wet-bulb data is
// accepted as it is.
TEST_F(Station, MissingIndexAndDiffuseAreEstimated) {
    UserFile u;
    u.findex = 0.0;
    for (int m = 0; m < 12; ++m) u.series[1][m] = u.series[3][m] = 0.0;
    ASSERT_EQ(load_user(u), 0);
    EXPECT_EQ(DEVICE.LSWTCH(2), 1);
    rt::real4 index = 0;
    solar::ESTNDX(PARM.GLOBAL, PARM.TEMP, index);
    EXPECT_FLOAT_EQ(PARM.FINDEX, index);
    EXPECT_EQ(DEVICE.LSWTCH(1), 1);
    for (int m = 1; m <= 12; ++m) {
        EXPECT_GT(PARM.DIFUSE(m), 0.0f);
        EXPECT_LT(PARM.DIFUSE(m), PARM.GLOBAL(m));
        EXPECT_EQ(PARM.WBTEMP(m), 0.0f);
    }
}

// A file that is not whole or not complete leaves the weather loaded before.
TEST_F(Station, IncompleteUserWeatherLeavesThePreviousWeather) {
    ASSERT_EQ(load_station(13), 0);
    UserFile zero_temp;
    for (double& v : zero_temp.series[2]) v = 0;
    UserFile no_wind;
    for (double& v : no_wind.series[4]) v = 0;
    const std::string whole = UserFile().text();
    std::string bad_field = whole;
    bad_field.replace(whole.find('\n') + 1, 6, "  x.xx");
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"all-zero temperatures", zero_temp.text()},
        {"all-zero wind", no_wind.text()},
        {"last line missing", whole.substr(0, whole.rfind('\n', whole.size() - 2) + 1)},
        {"only the first line", whole.substr(0, whole.find('\n') + 1)},
        {"empty file", ""},
        {"a field that is no number", bad_field},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const WeatherCopy before;
        const rt::FText<20> usecty = FILNAM.USECTY;
        EXPECT_EQ(load_user_text(c.text), 1200);
        EXPECT_TRUE(before.same());
        EXPECT_EQ(FILNAM.USECTY, usecty);
        EXPECT_EQ(RAWDAT.WTHRF, -13);
    }
    // The check of the weather now in PARM names the failing series.
    PARM.TEMP.fill(0);
    rt::int32 station = 13, region = 5, st = 0;
    GETWTH(-1, DEVICE.WTHUNIT, station, RAWCHR.CTYNAM, region, st);
    EXPECT_EQ(st, 17);
    PARM.TEMP(3) = 1;
    PARM.WIND.fill(0);
    GETWTH(-1, DEVICE.WTHUNIT, station, RAWCHR.CTYNAM, region, st);
    EXPECT_EQ(st, 19);
}

TEST_F(Station, LatitudeIsLimitedToOneToEightyNineDegrees) {
    for (auto [given, limit] : {std::pair{0.0, 1.0}, std::pair{95.0, 89.0}}) {
        UserFile u;
        u.lat = limit;
        ASSERT_EQ(load_user(u), 0);
        const rt::FArray<rt::real4, 8, 12> soldat = PARM.SOLDAT;
        const rt::FArray<rt::real4, 12> h1 = PARM.H1;
        u.lat = given;
        ASSERT_EQ(load_user(u), 0);
        EXPECT_TRUE(same_array(PARM.SOLDAT, soldat)) << given;
        EXPECT_TRUE(same_array(PARM.H1, h1)) << given;
    }
}

// Imperial files are completed in metric units; while the weather handler
// is the active module they go back to imperial units, otherwise they stay
// metric and the units switch says so.
TEST_F(Station, ImperialUserWeather) {
    UserFile u;
    u.letter = "I";
    u.dhdbt = -13.0;   // -25 C
    u.degday = 8100;   // 4500 C days
    for (double& v : u.series[2]) v = 50.0;  // 10 C
    DEVICE.IFDESC = 2;
    ASSERT_EQ(load_user(u), 0);
    EXPECT_EQ(DEVICE.LSWTCH(4), 0);
    EXPECT_EQ(JUSTIFYDLG.IU, 2);
    EXPECT_NEAR(PARM.TEMP(1), 50.0f, 1e-4f);
    EXPECT_NEAR(PARM.DEGDAY, 8100.0f, 0.01f);
    const rt::real4 south_jan_imperial = PARM.SOLDAT(1, 1);

    DEVICE.IFDESC = 0;
    ASSERT_EQ(load_user(u), 0);
    EXPECT_EQ(DEVICE.LSWTCH(4), 1);
    EXPECT_NEAR(PARM.TEMP(1), 10.0f, 1e-4f);
    EXPECT_NEAR(PARM.DHDBT, -25.0f, 1e-4f);
    EXPECT_NEAR(PARM.SOLDAT(1, 1) * CONDAT.CVRT(2, 14), south_jan_imperial, 1e-3f);
}

TEST_F(Station, UserFileIsLookedForInTheAlternateFolders) {
    UserFile u;
    write_file(t.path / "Wth" / "away.wth", u.text());  // ALTPTH2 of the bundled configuration
    FILNAM.HFILE1 = stored(t.path / "nowhere" / "away.wth");
    rt::int32 st = -1;
    LODWTH(2, st);
    EXPECT_EQ(st, 0);
    EXPECT_EQ(fs::path(rt::resolve_path(FILNAM.HFILE1.trimmed())), t.path / "Wth" / "away.wth");
    EXPECT_EQ(FILNAM.HFILES(2), FILNAM.HFILE1);

    const WeatherCopy before;
    FILNAM.HFILES(2) = "kept";
    FILNAM.HFILE1 = stored(t.path / "gone.wth");
    LODWTH(2, st);
    EXPECT_EQ(st, 7007);
    EXPECT_EQ(RAWDAT.WTHRF, 0);
    EXPECT_TRUE(before.same());
    EXPECT_EQ(FILNAM.HFILES(2).trimmed(), "kept");
    ASSERT_EQ(boxes(), 1);
    EXPECT_NE(box(0).find((t.path / "gone.wth").string()), std::string::npos) << "the native path";
    EXPECT_NE(box(0).find("Weather file:"), std::string::npos);
}

// A user weather file named by a house may be anything: a device, a pipe,
// a folder or a file far too large is refused at once with a message that
// names it, and the weather in PARM stays.
TEST_F(Station, UserWeatherFileIsARegularFileOfItsSize) {
    ASSERT_EQ(load_station(13), 0);
    const fs::path fifo = t.path / "pipe.wth";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directories(t.path / "folder.wth");
    write_file(t.path / "huge.wth", UserFile().text() + std::string(1 << 20, ' '));
    for (const fs::path& p : {fs::path("/dev/zero"), fifo, t.path / "folder.wth", t.path / "huge.wth"}) {
        SCOPED_TRACE(p.string());
        const WeatherCopy before;
        script.h.shown.clear();
        FILNAM.HFILE1 = stored(p);
        rt::int32 st = 0;
        LODWTH(2, st);
        EXPECT_NE(st, 0);
        EXPECT_TRUE(before.same());
        ASSERT_EQ(boxes(), 1);
        EXPECT_NE(box(0).find(p.filename().string()), std::string::npos);
    }
}

// The station weather kept in PARM belongs to the directory it was read
// from: after another directory is loaded, the same station number is
// read again from the new one.
TEST_F(Station, AnotherDirectoryForgetsTheStationWeatherOfTheFirst) {
    DEVICE.IODFLT(10) = 0;  // station weather is kept between loads
    ASSERT_EQ(load_station(5), 0);
    const rt::real4 jan_a = PARM.TEMP(1);
    // Directory B: the bundled one with station 5's January 3 degrees warmer.
    const fs::path b = t.path / "B";
    fs::create_directories(b);
    fs::copy_file(t.path / "WTH910.Dir", b / "WTH910.Dir");
    std::string data = read_file(t.path / "WTH910.DAT");
    float jan;
    std::memcpy(&jan, data.data() + 608 * 4 + 4 * 60, 4);
    ASSERT_EQ(jan, jan_a);
    jan += 3.0f;
    std::memcpy(data.data() + 608 * 4 + 4 * 60, &jan, 4);
    write_file(b / "WTH910.DAT", data);
    FILNAM.HFILE1 = stored(b / "WTH910.Dir");
    rt::int32 st = -1;
    WTHAND(11, st);
    ASSERT_EQ(st, 1);
    ASSERT_EQ(load_station(5), 0);
    EXPECT_FLOAT_EQ(PARM.TEMP(1), jan_a + 3.0f);
}
