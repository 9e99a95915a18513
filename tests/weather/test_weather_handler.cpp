// The weather handler's operations, the unit conversion of the weather and
// the weather report.
#include "test_common.h"

#include <cmath>

#include "support.h"

using namespace qor;
using namespace wtest;

namespace {

class Handler : public CoreTest {
protected:
    TempDir t;
    void SetUp() override {
        CoreTest::SetUp();
        load_bundled_directory(t.path);
    }
    rt::int32 op(int operation) {
        rt::int32 st = -1;
        WTHAND(operation, st);
        return st;
    }
    std::string report() const { return read_file(t.path / "Browse.Rpt"); }
};

// The weather fields compared bit for bit.
struct Fields {
    std::string bytes;
    Fields() {
        const char* p = reinterpret_cast<const char*>(&PARM.SOLDAT);
        bytes.assign(p, reinterpret_cast<const char*>(&PARM.H1) - p);
        const char* q = reinterpret_cast<const char*>(&PARM.DHDBT);
        bytes.append(q, 7 * 4);
    }
    bool operator==(const Fields& o) const { return bytes == o.bytes; }
};

}  // namespace

// Saving and loading again gives each value with the decimals its field is
// written with, as a user weather location.
TEST_F(Handler, SavedUserWeatherReadsBackWithTheDecimalsOfItsFields) {
    ASSERT_EQ(load_station(13), 0);
    PARM.GLOBAL(1) = 5.6789f;
    PARM.DIFUSE(2) = 4.3149f;
    PARM.TEMP(3) = -0.4567f;
    PARM.WIND(4) = 14.04f;
    PARM.TMPAMP(5) = 6.66f;
    PARM.DHDBT = -25.27f;
    PARM.DGT = 7.456f;
    PARM.DEGDAY = 4307.4f;
    PARM.CTYLAT = 45.321f;
    PARM.FINDEX = 0.678f;
    FILNAM.USECTY.blank();  // the house's station name is written instead
    FILNAM.USEPRV = "Ontario";
    FILNAM.HFILE1 = stored(t.path / "saved.wth");
    EXPECT_EQ(op(5), 1);
    EXPECT_EQ(RAWDAT.WTHRF, 13);  // a directory station stays one until the file is loaded
    const std::string text = read_file(t.path / "saved.wth");
    EXPECT_EQ(text.substr(0, 20), "Ottawa              ");
    EXPECT_EQ(text.substr(83, 2), "M\n");

    RAWCHR.CTYNAM = "Somewhere";
    EXPECT_EQ(op(1), 1);
    EXPECT_EQ(RAWDAT.WTHRF, -13);
    EXPECT_EQ(RAWDAT.WTHREG, -1);
    EXPECT_EQ(RAWCHR.CTYNAM.trimmed(), "Ottawa");
    EXPECT_EQ(REPTCHC.RGNAME.trimmed(), "Ontario");
    EXPECT_FLOAT_EQ(PARM.GLOBAL(1), 5.68f);
    EXPECT_FLOAT_EQ(PARM.DIFUSE(2), 4.31f);
    EXPECT_FLOAT_EQ(PARM.TEMP(3), -0.5f);
    EXPECT_FLOAT_EQ(PARM.WIND(4), 14.0f);
    EXPECT_FLOAT_EQ(PARM.TMPAMP(5), 6.7f);
    EXPECT_FLOAT_EQ(PARM.DHDBT, -25.3f);
    EXPECT_FLOAT_EQ(PARM.DGT, 7.46f);
    EXPECT_FLOAT_EQ(PARM.DEGDAY, 4307.0f);
    EXPECT_FLOAT_EQ(PARM.CTYLAT, 45.32f);
    EXPECT_FLOAT_EQ(PARM.FINDEX, 0.68f);
    EXPECT_EQ(boxes(), 0);
}

// What the handler saves, it loads; saved again it gives the same bytes,
// in metric and in imperial units.
TEST_F(Handler, SaveLoadSaveIsStableInBothUnitSystems) {
    for (const bool imperial : {false, true}) {
        SCOPED_TRACE(imperial ? "imperial" : "metric");
        ASSERT_EQ(load_station(13), 0);
        if (imperial) {
            CNVRTW(2);
            DEVICE.LSWTCH(4) = 0;
        }
        FILNAM.USECTY = "Ottawa";
        FILNAM.USEPRV = "Ontario";
        std::string saved[3];
        for (int k = 0; k < 3; ++k) {
            FILNAM.HFILE1 = stored(t.path / ("round" + std::to_string(k) + ".wth"));
            ASSERT_EQ(op(5), 1);
            saved[k] = read_file(t.path / ("round" + std::to_string(k) + ".wth"));
            ASSERT_EQ(op(1), 1);
            EXPECT_EQ(DEVICE.LSWTCH(4), imperial ? 0 : 1);
        }
        EXPECT_EQ(saved[0].substr(83, 1), imperial ? "I" : "M");
        EXPECT_EQ(saved[1], saved[0]);
        EXPECT_EQ(saved[2], saved[1]);
    }
    EXPECT_EQ(boxes(), 0);
}

// A value that does not fit its field would be written as asterisks, which
// the reader refuses: the save is refused with a message and the file in
// place stays as it was.
TEST_F(Handler, ValueThatDoesNotFitItsFieldIsNotSaved) {
    ASSERT_EQ(load_station(13), 0);
    FILNAM.HFILE1 = stored(t.path / "kept.wth");
    ASSERT_EQ(op(5), 1);
    const std::string good = read_file(t.path / "kept.wth");
    const struct {
        const char* what;
        rt::real4* value;
        rt::real4 v;
    } cases[] = {
        {"degree-days beyond F7.0", &PARM.DEGDAY, 12345678.0f},
        {"temperature beyond F6.1", &PARM.TEMP(2), -12345.0f},
        {"radiation beyond F6.2", &PARM.GLOBAL(6), 1000.0f},
        {"design temperature beyond F6.1", &PARM.DHDBT, 1e9f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const rt::real4 keep = *c.value;
        *c.value = c.v;
        script.h.shown.clear();
        EXPECT_EQ(op(5), 0);
        EXPECT_EQ(boxes(), 1);
        EXPECT_EQ(read_file(t.path / "kept.wth"), good);
        *c.value = keep;
    }
    // An empty series would not read back either.
    PARM.WIND.fill(0);
    EXPECT_EQ(op(5), 0);
    EXPECT_EQ(read_file(t.path / "kept.wth"), good);
}

TEST_F(Handler, SaveWithoutNameWritesNothing) {
    FILNAM.HFILE1.blank();
    EXPECT_EQ(op(5), 0);
    FILNAM.HFILE1 = stored(t.path / "no" / "such" / "folder" / "x.wth");
    EXPECT_EQ(op(5), 0);
    EXPECT_EQ(boxes(), 1);  // the write failure is shown
}

TEST_F(Handler, OperationsOnAHouseWithoutStationMarkItUserWeather) {
    for (int operation : {9, 10, 5, 6, 7}) {
        RAWDAT.WTHRF = 0;
        RAWDAT.WTHREG = 3;
        FILNAM.HFILE1 = stored(t.path / "op.wth");
        op(operation);
        EXPECT_EQ(RAWDAT.WTHRF, -13) << operation;
        EXPECT_EQ(RAWDAT.WTHREG, operation == 6 ? -1 : 0) << operation;
        EXPECT_EQ(DEVICE.IFDESC, 2);
    }
}

TEST_F(Handler, NewUserStationHasNamesAndNoWeather) {
    ASSERT_EQ(load_station(13), 0);
    rt::int32 st = 77;
    WTHAND(7, st);
    EXPECT_EQ(st, 77);
    EXPECT_EQ(RAWCHR.CTYNAM.trimmed(), "My station");
    EXPECT_EQ(DIRWTHC.REGONS(64).trimmed(), "User defined");
    EXPECT_EQ(FILNAM.USEPRV, DIRWTHC.REGONS(64));
    EXPECT_EQ(REPTCHC.RGNAME, DIRWTHC.REGONS(64));
    EXPECT_EQ(PARM.TEMP(7), 0.0f);
    EXPECT_EQ(PARM.SOLDAT(1, 1), 0.0f);
    EXPECT_EQ(PARM.DEGDAY, 0.0f);
    EXPECT_EQ(DEVICE.LSWTCH(5), 0);
    // The check names the first empty series.
    EXPECT_EQ(op(9), 0);
}

// Completing imperial weather: computed in metric units, given back in
// imperial ones (the handler is the active module), the units switch kept.
TEST_F(Handler, CompletingImperialWeather) {
    ASSERT_EQ(load_station(13), 0);
    const rt::real4 south_jan = PARM.SOLDAT(1, 1), jan = PARM.TEMP(1);
    rt::real4 index = 0;
    solar::ESTNDX(PARM.GLOBAL, PARM.TEMP, index);
    CNVRTW(2);
    DEVICE.LSWTCH(4) = 0;
    DEVICE.LSWTCH(5) = 0;
    PARM.SOLDAT.fill(0.0f);
    PARM.FINDEX = 0;
    RAWDAT.WTHRF = 0;
    EXPECT_EQ(op(10), 1);
    EXPECT_EQ(DEVICE.LSWTCH(4), 0);
    EXPECT_EQ(DEVICE.LSWTCH(5), 1);
    EXPECT_EQ(DEVICE.LSWTCH(2), 1);
    EXPECT_EQ(JUSTIFYDLG.IU, 2);
    EXPECT_NEAR(PARM.TEMP(1), jan * 1.8f + 32.0f, 1e-3f);
    EXPECT_NEAR(PARM.SOLDAT(1, 1), south_jan * 3.66892f, 1e-3f * south_jan * 3.66892f);
    EXPECT_EQ(PARM.SOLDAT(6, 1), PARM.SOLDAT(4, 1));
    EXPECT_NEAR(PARM.FINDEX, index, 1e-4f);  // from the weather converted to metric and back
    EXPECT_EQ(op(9), 1);
}

TEST_F(Handler, SelectingADirectory) {
    // A name longer than 32 characters: message, alert, then the configured
    // directory in the same folder.
    const std::string longname(33, 'A');
    FILNAM.HFILE1 = stored(t.path / (longname + ".DIR"));
    RAWDAT.WTHRF = 4;
    RAWDAT.WTHREG = 1;
    DIRWTH.NSTATN = 0;
    EXPECT_EQ(op(11), 1);
    EXPECT_EQ(DIRWTH.NSTATN, 33);
    EXPECT_EQ(RAWDAT.WTHRF, 0);
    EXPECT_EQ(RAWDAT.WTHREG, 1);  // kept for a house that had a station
    ASSERT_EQ(boxes(), 2);
    EXPECT_NE(box(0).find("longer than 32"), std::string::npos);
    EXPECT_NE(box(1).find("weather directory could not be loaded"), std::string::npos);
    EXPECT_NE(box(1).find(longname), std::string::npos);

    // A missing directory and no configured one: one alert, nothing loaded,
    // the configuration not rewritten.
    fs::remove(t.path / "CONFIG.QOR");
    FILNAM.HOTFIL(2).blank();
    FILNAM.HFILE1 = stored(t.path / "NONE.DIR");
    EXPECT_EQ(op(11), 0);
    EXPECT_EQ(DIRWTH.NSTATN, 0);
    EXPECT_EQ(boxes(), 3);
    EXPECT_FALSE(fs::exists(t.path / "CONFIG.QOR"));
}

TEST_F(Handler, UnitConversion) {
    ASSERT_EQ(load_station(13), 0);
    // Each formula by hand: degree-days and temperature differences x 1.8,
    // temperatures x 1.8 + 32, radiation / 0.272557, wind / 1.60934.
    PARM.DEGDAY = 3000;
    PARM.TEMP(1) = 37.5f;
    PARM.STDTMP(1) = 2.5f;
    PARM.GLOBAL(1) = 10.0f;
    PARM.WIND(1) = 16.0934f;
    CNVRTW(2);
    EXPECT_FLOAT_EQ(PARM.DEGDAY, 5400.0f);
    EXPECT_FLOAT_EQ(PARM.TEMP(1), 99.5f);
    EXPECT_FLOAT_EQ(PARM.STDTMP(1), 4.5f);
    EXPECT_FLOAT_EQ(PARM.GLOBAL(1), 36.68957f);
    EXPECT_FLOAT_EQ(PARM.WIND(1), 10.0f);
    CNVRTW(1);
    EXPECT_FLOAT_EQ(PARM.TEMP(1), 37.5f);
    EXPECT_FLOAT_EQ(PARM.GLOBAL(1), 10.0f);
    // 100 F to metric and back: the two directions are exact inverses, so
    // weather saved in imperial units does not drift.
    PARM.TEMP(1) = 100.0f;
    PARM.GLOBAL(1) = 21.4f;
    CNVRTW(1);
    EXPECT_FLOAT_EQ(PARM.TEMP(1), 37.777779f);
    CNVRTW(2);
    EXPECT_FLOAT_EQ(PARM.TEMP(1), 100.0f);
    EXPECT_FLOAT_EQ(PARM.GLOBAL(1), 21.4f);

    for (int direction : {0, 3, -1}) {
        const Fields before;
        CNVRTW(direction);
        EXPECT_TRUE(before == Fields()) << direction;
    }
    // Walls are converted only while they hold the location's values.
    DEVICE.LSWTCH(5) = 0;
    const rt::real4 wall = PARM.SOLDAT(1, 1), global = PARM.GLOBAL(1);
    CNVRTW(2);
    EXPECT_EQ(PARM.SOLDAT(1, 1), wall);
    EXPECT_FLOAT_EQ(PARM.GLOBAL(1), global / 0.272557f);
    DEVICE.LSWTCH(5) = 1;
    const rt::real4 wall2 = PARM.SOLDAT(3, 7);
    CNVRTW(1);
    EXPECT_FLOAT_EQ(PARM.SOLDAT(3, 7), wall2 * 0.272557f);
}

TEST_F(Handler, AnnualMeanIsDayWeighted) {
    rt::FArray<rt::real4, 12> s;
    s.fill(1.0f);
    rt::real4 mean = 0;
    AS1119(s, mean);
    EXPECT_EQ(mean, 1.0f);
    s.fill(0.0f);
    s(2) = 1.0f;
    AS1119(s, mean);
    EXPECT_FLOAT_EQ(mean, 28.0f / 365.0f);
}

// The stand-alone weather report: the report file of the data folder, the
// location with its region, and the weather given back exactly as found.
TEST_F(Handler, WeatherReportOfADirectoryStation) {
    ASSERT_EQ(load_station(13), 0);
    DEVICE.IODFLT(10) = 1;
    DEVICE.LISTUN = 3;
    FILNAM.HFILE1 = stored(t.path / "Ottawa.hse");
    const Fields before;
    EXPECT_EQ(op(6), 1);
    EXPECT_TRUE(before == Fields());
    EXPECT_EQ(DEVICE.LSWTCH(4), 1);
    const std::string r = report();
    EXPECT_EQ(r.substr(0, 7), "OTTAWA\n");
    EXPECT_NE(r.find("sWeather data"), std::string::npos);
    EXPECT_NE(r.find("Location: Ottawa, Ontario"), std::string::npos);
    EXPECT_NE(r.find("Degree days (deg C)"), std::string::npos);
    // January: the month line with temperature, wet bulb, amplitude,
    // spread and wind as the station holds them.
    const std::string jan = rt::fwrite("(1X,A3,1X,5F10.1)", {"Jan", PARM.TEMP(1), PARM.WBTEMP(1), PARM.TMPAMP(1),
                                                             PARM.STDTMP(1), PARM.WIND(1)});
    EXPECT_NE(r.find(jan + "\n"), std::string::npos) << jan;
    rt::real4 mean = 0;
    AS1119(PARM.GLOBAL, mean);
    EXPECT_NE(r.find(rt::fwrite("(F10.2)", {mean})), std::string::npos);
    EXPECT_GT(PAGBRK.PARAGR(1), 30);  // the viewer's marker lines were recorded
}

TEST_F(Handler, ImperialReportOfAnOtherCountriesStationGivesTheWeatherBack) {
    ASSERT_EQ(load_station(33), 0);  // Miami, region "Other countries"
    DEVICE.IODFLT(10) = 1;
    DEVICE.IODFLT(4) = 3;  // US units print like imperial ones
    FILNAM.HFILE1 = stored(t.path / "Miami.hse");
    const Fields before;
    EXPECT_EQ(op(6), 1);
    EXPECT_TRUE(before == Fields());
    EXPECT_EQ(DEVICE.LSWTCH(4), 1);
    const std::string r = report();
    EXPECT_NE(r.find("Location: Miami, FL, USA\n"), std::string::npos);
    EXPECT_NE(r.find("Degree days (deg F)"), std::string::npos);
    EXPECT_NE(r.find(rt::fwrite("(F8.0)", {PARM.DEGDAY * 1.8f})), std::string::npos);
    const std::string jul =
        rt::fwrite("(1X,A3,1X,F10.1)", {"Jul", PARM.TEMP(7) * 1.8f + 32.0f});
    EXPECT_NE(r.find(jul), std::string::npos) << jul;
}

TEST_F(Handler, ReportOfAUserLocationIntoAnOpenReport) {
    UserFile u;
    u.region = "Nowhere Land";
    write_file(t.path / "user.wth", u.text());
    FILNAM.HFILE1 = stored(t.path / "user.wth");
    ASSERT_EQ(op(1), 1);
    // The caller's report unit is open: the page goes there.
    fs::remove(t.path / "Browse.Rpt");  // the data folder may hold an earlier report
    DEVICE.IODFLT(10) = 0;
    DEVICE.LO = 31;
    rt::OpenSpec out;
    out.file = (t.path / "page.txt").string();
    out.status = rt::OpenStatus::Replace;
    out.action = rt::Action::Write;
    ASSERT_EQ(rt::unit_open(31, out), 0);
    EXPECT_EQ(op(6), 1);
    rt::unit_close(31);
    const std::string r = read_file(t.path / "page.txt");
    EXPECT_EQ(r.substr(0, 13), " Weather data");
    EXPECT_NE(r.find("User weather file: " + FILNAM.HFILE1.trimmed()), std::string::npos);
    EXPECT_NE(r.find("Location: Testville, Nowhere Land"), std::string::npos);
    EXPECT_EQ(RAWDAT.WTHREG, -1);
    EXPECT_FALSE(fs::exists(t.path / "Browse.Rpt"));
}

TEST_F(Handler, ReportThatCannotOpenItsFileIsNotDone) {
    ASSERT_EQ(load_station(13), 0);
    DEVICE.IODFLT(10) = 1;
    FILNAM.HFILES(7) = stored(t.path / "missing-folder");
    EXPECT_EQ(op(6), 0);
    ASSERT_GE(boxes(), 1);
    EXPECT_NE(script.h.shown.back().text.find("Weather report NOT done"), std::string::npos);
}
