// Weather and fuel costs for the core.
#include "test_common.h"

#include "bridge_test.h"
#include "records/fuel_doc.h"
#include "records/weather_doc.h"

using namespace bridgetest;
using namespace qor;

// Takes fuel rates and weather stations from library files into the core's common blocks and
// checks what arrives there. Both fixtures write a small library into a temporary directory, with
// values worked out from ids and positions so that a swapped or shifted one shows. The fuel tests
// load rates and turn a house's rate ids into numbers per fuel and month. The weather tests show
// that the path's ending decides whether the core reads the station itself or gets it copied in.
// Where handlers are involved, recorded modes tell which ran.
class FuelTest : public BridgeTest {
protected:
    // Must stay declared before path, whose initializer uses it: members are initialized in the
    // order of declaration.
    coretest::TempDir dir;
    std::string path = (dir.path / "Fuel.flc").string();
    // A library with rate ids 1.. in the order given: (name, fuel type).
    void writeLibrary(const std::vector<std::pair<std::string, int>>& rates) {
        CFuelCostDoc lib;
        int id = 1;
        for (auto& [name, type] : rates) {
            const int i = lib.AddRate(name.c_str(), type, id);
            CFuelCostData* r = lib.rates.GetAt(i);
            r->units = static_cast<std::int16_t>(id % 3);
            r->comment = "Rate " + std::to_string(id);
            r->minimumCharge = 10.0f * id, r->minimumLimit = 10.0f * id + 1;
            // Each limit is its price plus one: rate 2 gets 22 and 23 in its first block, 28 and
            // 29 in its last.
            for (int b = 0; b < 4; ++b) r->blockPrice[b] = 10.0f * id + 2 + 2 * b, r->blockLimit[b] = 10.0f * id + 3 + 2 * b;
            ++id;
        }
        // ASSERT_TRUE needs a function returning void, and on failure it leaves only this helper,
        // not the calling test.
        ASSERT_TRUE(lib.OnSaveDocument(path));
    }
};

TEST_F(FuelTest, EachRateCopiesItsBlocksSecondValueFirst) {
    writeLibrary({{"ElectricityRate", 0}, {"Gas", 1}});
    EXPECT_EQ(bridge->LoadFuelLibrary(path), 0);
    EXPECT_EQ(FUELC01.NUMFUEL, 2);
    EXPECT_EQ(FUELC02.FUELNAM(1).str(), "Electric");  // cut to 8
    // Names fill a fixed field of 8, so a short one is compared here with its trailing blanks.
    EXPECT_EQ(FUELC02.FUELNAM(2).str(), "Gas     ");
    EXPECT_EQ(FUELC02.FUELDOC(2).trimmed(), "Rate 2");
    // The library counts fuel types from 0, the core from 1.
    EXPECT_EQ(FUELC01.FUELTYP(1), 1);
    EXPECT_EQ(FUELC01.FUELTYP(2), 2);
    EXPECT_EQ(FUELC01.FUELUNT(2), 2);
    // Rate 2: minimum charge 20 and quantity 21; blocks (22, 23), (24, 25), ...
    const float expected[10] = {21, 20, 23, 22, 25, 24, 27, 26, 29, 28};
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(FUELC01.FUELDAT(2, k), expected[k - 1]) << k;
}

TEST_F(FuelTest, AtMost80RatesReachTheCore) {
    std::vector<std::pair<std::string, int>> rates;
    // Rates start at R0, so the 80th and last one kept is R79; R80 to R82 are dropped.
    for (int i = 0; i < 83; ++i) rates.push_back({"R" + std::to_string(i), i % 5});
    writeLibrary(rates);
    bridge->LoadFuelLibrary(path);
    EXPECT_EQ(FUELC01.NUMFUEL, 80);
    EXPECT_EQ(FUELC02.FUELNAM(80).trimmed(), "R79");
}

TEST_F(FuelTest, MissingLibrariesLeaveNoRates) {
    // A count of 5 tells a call that leaves it alone from one that clears it; the return value
    // cannot, being 0 after a successful load too.
    FUELC01.NUMFUEL = 5;
    EXPECT_EQ(bridge->LoadFuelLibrary(""), 0);
    EXPECT_EQ(FUELC01.NUMFUEL, 5);  // no path: nothing done
    bridge->LoadFuelLibrary((dir.path / "none.flc").string());
    EXPECT_EQ(FUELC01.NUMFUEL, 0);
    // The core's callback: a missing file gives NUMFUEL 0, a library its rates.
    FUELC01.NUMFUEL = 5;
    NewFuelCost((dir.path / "none.flc").string().c_str());
    EXPECT_EQ(FUELC01.NUMFUEL, 0);
    writeLibrary({{"A", 0}, {"B", 2}, {"C", 4}});
    NewFuelCost(path.c_str());
    EXPECT_EQ(FUELC01.NUMFUEL, 3);
    EXPECT_EQ(FUELC01.FUELTYP(3), 5);
}

TEST_F(FuelTest, HouseRatesBecomeRateNumbersPerFuelAndMonth) {
    // Electricity rates ids 1, 2; gas ids 3, 4.
    writeLibrary({{"E1", 0}, {"E2", 0}, {"G1", 1}, {"G2", 1}});
    auto* house = doc.add<CHouseData>(kTypeHouse, 0);
    doc.fuel = path;
    house->m_monthlyRates = 0;
    house->m_rateIds.SetAt(0, 2);  // electricity: second electricity rate
    house->m_rateIds.SetAt(1, 3);  // gas: first gas rate
    house->m_rateIds.SetAt(2, 1);  // oil: an electricity rate, none of oil
    house->m_rateIds.SetAt(6, 4);  // a monthly entry, unused without the switch
    bridge->TransferFuelCosts(doc);
    EXPECT_EQ(FUELC02.FCFILN.trimmed(), rt::to_stored_path(path));
    EXPECT_EQ(FUELC01.FCFLdd, 1);
    EXPECT_EQ(FUELC01.FRSet, 1);
    for (int m = 1; m <= 12; ++m) {
        // A rate's number is its place among the rates of its own fuel, not its id: id 3 is third
        // in the library but the first gas rate, so 1. An id belonging to another fuel gives 0.
        EXPECT_EQ(RAWDAT.FUELRT(1, m), 2) << m;
        EXPECT_EQ(RAWDAT.FUELRT(2, m), 1) << m;
        EXPECT_EQ(RAWDAT.FUELRT(3, m), 0) << m;
    }
    // One rate per fuel and month: position (f - 1) + 5 (m - 1).
    house->m_monthlyRates = 1;
    bridge->TransferFuelCosts(doc);
    EXPECT_EQ(RAWDAT.FUELRT(1, 1), 2);
    EXPECT_EQ(RAWDAT.FUELRT(2, 2), 2);  // position 6: id 4, the second gas rate
    // Position 1 + 5 x 2 = 11, which was given no rate.
    EXPECT_EQ(RAWDAT.FUELRT(2, 3), 0);
}

TEST_F(FuelTest, FuelCostFilesGoThroughTheCoresHandler) {
    // FUELHAND's status is non-zero when it loaded the file: the stand-in
    // core here leaves it 0, so nothing was loaded.
    EXPECT_EQ(bridge->ImportFuelCosts("C:\\x\\in.flc"), 0);
    EXPECT_EQ(FILNAM.HFILE1.trimmed(), "C:\\x\\in.flc");
    EXPECT_EQ(bridge->ExportFuelCosts("out.flc"), 1);
    CFuelCostDoc lib;
    lib.AddRate("R", 3, 1);
    // Cleared first, so that the 3 found below must come from the report.
    DEVICE.LISTUN = 0;
    EXPECT_EQ(bridge->FuelCostReport(lib, "lib.flc"), 1);
    EXPECT_EQ(DEVICE.LISTUN, 3);
    // The report puts the given library's rates into the core, replacing what was there.
    EXPECT_EQ(FUELC01.NUMFUEL, 1);
    EXPECT_EQ(FUELC01.FUELTYP(1), 4);
    // Import, export and report, in the order called; the second import below comes after this
    // check.
    EXPECT_EQ(counts.fuelhandModes, (std::vector<int>{2, 3, 7}));
    bridge_core_calls().fuelhand = [](rt::int32, rt::int32& st) { st = 9; };
    // A status of 9 comes back as 1: the result only says whether a file was loaded.
    EXPECT_EQ(bridge->ImportFuelCosts("in.flc"), 1);
}

class WeatherTest : public BridgeTest {
protected:
    coretest::TempDir dir;
    CHouseData* house = nullptr;
    void SetUp() override {
        BridgeTest::SetUp();
        house = doc.add<CHouseData>(kTypeHouse, 0);
        // The region counts from 1 and the city from 0, so these choose Quebec and Montreal in the
        // library written below.
        house->m_defaultRegion = 2;
        house->m_defaultCity = 1;
    }
    // A library of two regions (ids 1, 2) and two cities with distinct
    // station values: city c has header h = 10c + h, series s month m
    // 100c + 10s + m / 100.
    std::string writeLibrary(std::uint32_t directoryFlag) {
        CWeatherDoc lib;
        lib.FindOrAddRegion("Ontario");
        lib.FindOrAddRegion("Quebec");
        for (int c = 0; c < 2; ++c) {
            const int i = lib.AddCity(c == 0 ? "Ottawa" : "Montreal", 2);
            CWeatherData* w = lib.m_records.GetAt(i);
            for (int h = 1; h <= 7; ++h) w->Station(h) = 10.0f * c + h;
            for (int s = 1; s <= 7; ++s)
                for (int m = 1; m <= 12; ++m) w->Series(s, m) = 100.0f * c + 10.0f * s + m / 100.0f;
        }
        lib.m_directory = directoryFlag;
        const std::string p = (dir.path / "Stations.wea").string();
        // EXPECT rather than ASSERT, which cannot be used in a function that returns a value.
        EXPECT_TRUE(lib.OnSaveDocument(p));
        return p;
    }
};

TEST_F(WeatherTest, ADirectoryInAnyCaseIsReadByTheCore) {
    for (const char* path : {"C:\\Ruvovar\\Dat\\WTH910.DIR", "C:\\Ruvovar\\Dat\\Wth910.dir"}) {
        doc.weather = path;
        // Reset on each pass, so that the mode lists below hold one load's calls only.
        counts = CoreCounts();
        EXPECT_EQ(bridge->LoadWeather(doc, 1), 1);
        EXPECT_EQ(FILNAM.HFILE1.trimmed(), path);
        EXPECT_EQ(FILNAM.WTHDIR.trimmed(), std::string(path).substr(15));  // after the last separator
        EXPECT_EQ(counts.wthandModes, std::vector<int>{11});
        EXPECT_EQ(counts.lodwthModes, std::vector<int>{1});
        // With a directory the house's own city and region numbers are passed on, for the core to
        // find the station by.
        EXPECT_EQ(RAWDAT.WTHRF, 1);
        EXPECT_EQ(RAWDAT.WTHREG, 2);
    }
}

TEST_F(WeatherTest, ALibraryStationIsCopiedIntoTheCore) {
    doc.weather = writeLibrary(0);
    EXPECT_EQ(bridge->LoadWeather(doc, 1), 1);
    // Only the three letters of the ending change; the dot stays.
    const std::string wth = doc.weather.substr(0, doc.weather.size() - 3) + "WTH";
    EXPECT_EQ(FILNAM.HFILE1.trimmed(), wth);
    EXPECT_EQ(FILNAM.USEWTF.trimmed(), wth);
    // Here the field takes the first 32 characters of the whole path, not the name after the last
    // separator as for a directory.
    EXPECT_EQ(FILNAM.WTHDIR.str(), wth.substr(0, 32));
    // City position 1: Montreal, header values 11..17 in the order h3, h4,
    // h2, h1, h5, h6, h7.
    EXPECT_EQ(RAWCHR.CTYNAM.trimmed(), "Montreal");
    EXPECT_EQ(FILNAM.USECTY.trimmed(), "Montreal");
    EXPECT_EQ(REPTCHC.RGNAME.trimmed(), "Quebec");
    EXPECT_EQ(FILNAM.USEPRV.trimmed(), "Quebec");
    const float header[7] = {PARM.DHDBT, PARM.DGT, PARM.DEGDAY, PARM.CTYLAT, PARM.DCDBT, PARM.DCWBT, PARM.FINDEX};
    const float expected[7] = {13, 14, 12, 11, 15, 16, 17};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(header[i], expected[i]) << i;
    // City 1, series 1, month 1: 100 + 10 + 0.01. Each series is checked in a different month, so
    // a mixed-up series or month would show.
    EXPECT_EQ(PARM.GLOBAL(1), 110.01f);
    EXPECT_EQ(PARM.DIFUSE(2), 120.02f);
    EXPECT_EQ(PARM.TEMP(3), 130.03f);
    EXPECT_EQ(PARM.WBTEMP(4), 140.04f);
    EXPECT_EQ(PARM.TMPAMP(5), 150.05f);
    EXPECT_EQ(PARM.STDTMP(6), 160.06f);
    EXPECT_EQ(PARM.WIND(12), 170.12f);
    // The reverse of the library's directory flag: 0 gives 1 here, and 1 gives 0 in the next test.
    EXPECT_EQ(DEVICE.WTHLIB, 1);
    EXPECT_EQ(counts.wthandModes, std::vector<int>{5});
    EXPECT_EQ(counts.lodwthModes, std::vector<int>{2});
    // -13 in both fields marks a station copied from a library, in place of city and region
    // numbers.
    EXPECT_EQ(RAWDAT.WTHRF, -13);
    EXPECT_EQ(RAWDAT.WTHREG, -13);
}

TEST_F(WeatherTest, PositionsBeyondTheLibraryTakeItsFirstEntries) {
    doc.weather = writeLibrary(1);
    house->m_defaultCity = 5;
    house->m_defaultRegion = 77;
    bridge->LoadWeather(doc, 1);
    // City and region fall back separately, each to the first of its own list.
    EXPECT_EQ(RAWCHR.CTYNAM.trimmed(), "Ottawa");
    EXPECT_EQ(REPTCHC.RGNAME.trimmed(), "Ontario");
    EXPECT_EQ(PARM.CTYLAT, 1.0f);
    EXPECT_EQ(DEVICE.WTHLIB, 0);
}

TEST_F(WeatherTest, LoadZeroOnlyMarksTheStation) {
    doc.weather = "C:\\Dat\\Wth910.dir";
    FILNAM.HFILE1 = "kept";
    bridge->LoadWeather(doc, 0);
    EXPECT_EQ(RAWDAT.WTHRF, 1);
    EXPECT_EQ(RAWDAT.WTHREG, 2);
    EXPECT_EQ(FILNAM.HFILE1.trimmed(), "kept");
    doc.weather = writeLibrary(0);
    bridge->LoadWeather(doc, 0);
    EXPECT_EQ(RAWDAT.WTHRF, -13);
    EXPECT_EQ(RAWDAT.WTHREG, -13);
    // The marks are set but no station is copied, so the city name is still blank.
    EXPECT_TRUE(RAWCHR.CTYNAM.is_blank());
    EXPECT_EQ(counts.wthand + counts.lodwth, 0);
}

TEST_F(WeatherTest, OtherEndingsLoadWhatTheCoreHoldsAndAFailureIsReported) {
    doc.weather = "C:\\Dat\\Weather.txt";
    // Neither a city number from the house nor -13, so finding 4 afterwards proves that the mark
    // was left alone.
    RAWDAT.WTHRF = 4;
    lodwthStatus = 3;
    EXPECT_EQ(bridge->LoadWeather(doc, 1), 0);
    EXPECT_EQ(counts.wthand, 0);
    EXPECT_EQ(counts.lodwthModes, std::vector<int>{1});
    EXPECT_EQ(RAWDAT.WTHRF, 4);
    // ASSERT stops the test here if there is no message, before box(0) is read.
    ASSERT_EQ(boxes(), 1);
    EXPECT_EQ(box(0), text(2867));
}
