// The location table, its selection state, the soil conductivity, the
// typical weeks and the house-vintage defaults.
#include "test_common.h"

#include "espr/esp_location_database.h"
#include "espr_fixture.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {

using espr::EspLocationDatabase;
using espr::EspVintageTable;

class LocationTest : public espr_test::EsprTest {
protected:
    void SetUp() override {
        EsprTest::SetUp();
        espr_test::load_locations();
    }
    EspLocationDatabase& db = EspLocationDatabase::Instance();
};

TEST_F(LocationTest, CitiesSelectedByDisplayName) {
    const std::pair<const char*, int> cases[] = {
        {"St. John's", 7}, {"St John's", 7},  {"toronto", 113},     {"Toronto", 50},
        {"Fort St John", 70}, {".Halifax", 113}, {"Wellington", 111}, {"Fort Hardy", 89},
        {"Happy Valley", 5},
    };
    for (auto [name, row] : cases) EXPECT_EQ(db.SelectCityByName(name), row) << name;
    EXPECT_EQ(db.cityIndex, 5);
    EXPECT_EQ(db.SelectCityByKey("fort_st_john"), 70);
    EXPECT_EQ(db.SelectCityByKey("Toronto"), 113);
    EXPECT_EQ(db.SelectCityByName("Miami"), 112);
}

TEST_F(LocationTest, SelectedRowGivesItsNumbers) {
    ASSERT_EQ(db.SelectCityByName("Toronto"), 50);
    EXPECT_FLOAT_EQ(db.Latitude(), 43.67f);
    EXPECT_FLOAT_EQ(db.Longitude(), 79.63f);
    EXPECT_FLOAT_EQ(db.LongitudeDifference(), -4.63f);
    EXPECT_FLOAT_EQ(db.Elevation(), 173.f);
    EXPECT_FLOAT_EQ(db.MeanGroundTemperature(), 9.6f);
    EXPECT_FLOAT_EQ(db.GroundTemperatureAmplitude(), 13.26168527f);
    EXPECT_FLOAT_EQ(db.GroundTemperaturePhaseLag(), 0.419199341f);
    EXPECT_FLOAT_EQ(db.GroundReflectivity(), 0.2f);
    EXPECT_FLOAT_EQ(db.WaterTableDepth(), 8.0f);
    EXPECT_EQ(db.WeatherFile(), "toronto.cwec");
    EXPECT_EQ(db.TimeZone(50), 5);
    EXPECT_FLOAT_EQ(db.SummerDesignTemperature(50), 28.7f);
    EXPECT_FLOAT_EQ(db.WinterDesignTemperature(59), -31.f);
    EXPECT_EQ(db.DegreeDays(108), 12549);
    EXPECT_FLOAT_EQ(db.LatitudeOf(111), -41.33f);
    // Every row is filled with a plausible place.
    for (int r = 0; r < EspLocationDatabase::kCities; ++r) {
        EXPECT_NE(db.LatitudeOf(r), 0.f) << r;
        EXPECT_GT(db.DegreeDays(r), 0) << r;
        EXPECT_LT(db.WinterDesignTemperature(r), db.SummerDesignTemperature(r)) << r;
    }
}

TEST_F(LocationTest, NorthFlagSetAboveSixtyDegreesAndClearedPerExport) {
    db.SelectCityByName("Toronto");
    EXPECT_FALSE(db.northFlag);
    db.SelectCityByName("Yellowknife");
    EXPECT_TRUE(db.northFlag);
    db.ResetSelection();
    db.SelectCityByName("Whitehorse");
    EXPECT_TRUE(db.northFlag);
    db.SelectCityByName("nowhere");
    EXPECT_TRUE(db.northFlag);
    EXPECT_EQ(db.cityIndex, 113);
    db.ResetSelection();
    EXPECT_FALSE(db.northFlag);
    EXPECT_EQ(db.soilClass, 0);
    EXPECT_EQ(db.regionIndex, 0);
}

TEST_F(LocationTest, ProvincesGiveRegions) {
    const std::pair<const char*, int> cases[] = {
        {"British Columbia", 0}, {"Alberta", 1}, {"Manitoba", 1},  {"Ontario", 2},
        {"Quebec", 3},           {"PEI", 4},     {"Labrador", 4},  {"Newfoundland", 4},
        {"Yukon", 7},            {"North West Territories", 6},    {"Nunavut", 5},
        {"Northwest Territories", 999},  // the title-case form of the region NORTHWEST TERRITORIES
        {"", 999},
    };
    for (auto [name, region] : cases) {
        db.ProvinceKeyFromName(name);
        EXPECT_EQ(db.regionIndex, region) << name;
    }
    EXPECT_EQ(db.ProvinceKeyFromName("Ontario"), "ontario");
    EXPECT_EQ(db.ProvinceKeyFromName("Atlantis"), "Atlantis");
    EXPECT_TRUE(db.SelectProvince("quebec"));
    EXPECT_EQ(db.provinceIndex, 5);
    EXPECT_FALSE(db.SelectProvince("atlantis"));
    EXPECT_EQ(db.provinceIndex, 16);
    EXPECT_EQ(db.FindProvinceIndex("atlantis"), 999);
    EXPECT_EQ(db.FindProvince(""), 13);  // the first empty slot
}

TEST_F(LocationTest, SoilConductivityByRegionAndClass) {
    struct Case {
        int region, soil;
        float k;
    };
    const Case cases[] = {{2, 7, 1.275f}, {2, 9, 1.275f}, {2, 5, 0.85f}, {2, 6, 0.85f}, {6, 0, 1.9f},
                          {7, 5, 1.9f},   {0, 7, 0.85f},  {999, 5, 0.85f}};
    for (const Case& c : cases) {
        db.regionIndex = c.region;
        db.soilClass = c.soil;
        EXPECT_FLOAT_EQ(db.SoilConductivity(), c.k) << c.region << " " << c.soil;
    }
}

TEST_F(LocationTest, TypicalWeeksEndSixDaysLater) {
    db.SelectCityByName("Winnipeg");
    EXPECT_EQ(db.TypicalWeekStartDay(1), 29);
    EXPECT_EQ(db.TypicalWeekEndDay(1), 4);
    EXPECT_EQ(db.TypicalWeekEndMonth(1), 2);
    db.SelectCityByName("Toronto");
    EXPECT_EQ(db.TypicalWeekStartDay(3), 31);
    EXPECT_EQ(db.TypicalWeekStartMonth(3), 8);
    EXPECT_EQ(db.TypicalWeekEndDay(3), 6);
    EXPECT_EQ(db.TypicalWeekEndMonth(3), 9);
    EXPECT_EQ(db.TypicalWeekEndDay(2), 18);  // 12 April, no wrap
    EXPECT_EQ(db.TypicalWeekEndMonth(2), 4);
    for (int r = 0; r < EspLocationDatabase::kCanadian; ++r) {
        db.SelectCityByKey(EspLocationDatabase::Key(r));
        EXPECT_EQ(db.TypicalWeekStartDay(5), 22) << r;
        EXPECT_EQ(db.TypicalWeekEndDay(5), 28) << r;
        EXPECT_EQ(db.TypicalWeekEndMonth(5), 12) << r;
        const int m1 = db.TypicalWeekStartMonth(1);
        EXPECT_TRUE(m1 >= 1 && m1 <= 3) << r;
    }
    EXPECT_EQ(espr::DaysInMonth(2), 28);
}

TEST_F(LocationTest, BadTablesAreRefusedAndKeepTheNumbers) {
    const std::string good = std::string(RUVOVAR_SOURCE_DATA_DIR) + "/espr/locations.txt";
    const std::string text = espr_test::read_file(good);
    struct Case {
        const char* what;
        std::string content;
        const char* message;
    };
    std::string wrongKey = text;
    wrongKey.replace(wrongKey.find(" toronto "), 9, " torontx ");
    std::string shortRow = text.substr(0, text.find("\n  5 "));
    std::string badWeek = text;
    badWeek.replace(badWeek.find("26  2  12  4  31  8"), 5, "30  2");
    const Case cases[] = {
        {"wrong key", wrongKey, "row 50 is not toronto"},
        {"missing rows", shortRow, "row 5 (goose_bay) missing"},
        {"32 February", badWeek, "typical week 1"},
        {"not a number", text + "12 gander x\n", "13 columns"},
    };
    for (const Case& c : cases) {
        const std::string path = root + "/bad.txt";
        std::ofstream(path) << c.content;
        std::string error;
        EXPECT_FALSE(db.Load(path, &error)) << c.what;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
    }
    std::string error;
    EXPECT_FALSE(db.Load(root + "/none.txt", &error));
    EXPECT_NE(error.find("cannot be read"), std::string::npos);
    db.SelectCityByName("Toronto");
    EXPECT_FLOAT_EQ(db.Latitude(), 43.67f);
}

TEST_F(LocationTest, VintageDefaults) {
    struct Case {
        int region, slot;
        bool high;
        float first, third, fourth;
    };
    const Case cases[] = {
        {5, 9, false, 1.0f, 3.1f, 5.0f}, {7, 3, true, 3.0f, 3.0f, 5.28f}, {2, 4, true, 1.46f, 2.1f, 5.0f},
        {0, 0, false, 0.735f, 0.85f, 1.2f}, {6, 4, false, 0.32f, 3.52f, 7.04f}, {3, 6, true, 1.8f, 3.1f, 5.0f},
        {4, 5, false, 0.f, 0.f, 0.f},       {1, 8, false, 0.f, 0.f, 0.f},       {999, 4, false, 0.f, 0.f, 0.f},
        {2, 10, false, 0.f, 0.f, 0.f},
    };
    for (const Case& c : cases) {
        bool high = !c.high;
        float a = -1, b = -1, d = -1;
        EspVintageTable::Instance().GetValues(c.region, c.slot, high, a, b, d);
        EXPECT_EQ(high, c.high) << c.region << "/" << c.slot;
        EXPECT_FLOAT_EQ(a, c.first);
        EXPECT_FLOAT_EQ(b, c.third);
        EXPECT_FLOAT_EQ(d, c.fourth);
    }
    EXPECT_STREQ(EspVintageTable::Instance().SlotName(6), "1990_1999");
    EXPECT_STREQ(EspVintageTable::Instance().SlotName(5), "");
}

}  // namespace

namespace {

TEST_F(LocationTest, DumpWritesTheTableToTheOpenLog) {
    db.Dump();  // no log: nothing happens
    const std::string path = root + "/dump.log";
    espr::names().LogFile = std::fopen(path.c_str(), "w");
    ASSERT_NE(espr::names().LogFile, nullptr);
    db.Dump();
    espr::EspCloseLog();
    const std::string log = espr_test::read_file(path);
    const std::string rule(65, '=');
    EXPECT_EQ(log.rfind("City Lat Long TimeZone\tLongDiff WeatherFile WaterTableDepth DegreeDays\tTgAvg\tTgAmp\tPs\n" +
                            rule + "\n",
                        0),
              0u);
    EXPECT_NE(log.find(" 51|        toronto 43.669998 79.629997 5 -4.630000    toronto.cwec 8 4082 9.600000 "
                       "13.261685 0.419199\n"),
              std::string::npos);
    EXPECT_EQ(log.substr(log.size() - 66), rule + "\n");
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 113 + 3);
}

}  // namespace

namespace {

// The installation's climate list: each listed file that is there, with
// the monthly means of its description; entries without twelve means, of a
// file not installed, or of the simulator's test weather are left out.
TEST_F(LocationTest, ClimateListGivesTheInstalledFilesAndTheirMonthlyMeans) {
    const std::string folder = root + "/climate";
    std::filesystem::create_directories(folder);
    for (const char* f : {"near", "short", "testwx"}) std::ofstream(folder + "/" + f) << "climate\n";
    auto item = [](const std::string& name, const std::string& file, int months, double jan) {
        static const char* kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
        std::string s = "*item\n*name\t" + name + "\n*aide\tSourced from US DoE.\n*dbfl\t/opt/esp-r/climate/" +
                        file + "\n*avail\tONLINE\n*help_start\n Station location: 45.0 N, 75.0 W.\n"
                        " Month    Minimum  Time          Maximum  Time         Mean\n";
        for (int m = 0; m < months; ++m)
            s += std::string(" ") + kMonths[m] + "     -6.3 @ 5h00 Sat-01       11.3 @22h00 Thu-20    " +
                 std::to_string(jan + m) + "\n";
        return s + " All   -6.4 @20h00 Sun  8 Jan  27.7 @12h00 Mon 17 Jul   9.5\n*help_end\n";
    };
    std::ofstream(folder + "/climatelist") << "*CLIMATE_LIST\n*group\tCollection\n"
                                           << item("Canada, Near, 2001", "near", 12, -10.5)
                                           << item("Short, 2001", "short", 11, 0)
                                           << item("USA, BESTEST drycold, 1991", "testwx", 12, 0)
                                           << item("Absent, 2001", "absent", 12, 0);
    const std::vector<espr::EsprClimate> files = espr::ReadClimateList(folder + "/climatelist", folder);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].file, "near");
    EXPECT_DOUBLE_EQ(files[0].monthlyMean[0], -10.5);
    EXPECT_DOUBLE_EQ(files[0].monthlyMean[11], 0.5);
    EXPECT_TRUE(espr::ReadClimateList(folder + "/nothing", folder).empty());
}

// Degree-days below 18 C from monthly means, and the file closest to a
// station: the squared relative differences of the year's degree-days and
// of the coldest month's shortfall below 18 C, summed.
TEST_F(LocationTest, ClosestClimateFileWeighsDegreeDaysAndTheColdestMonth) {
    auto flat = [](double t) {
        std::array<double, 12> a{};
        a.fill(t);
        return a;
    };
    EXPECT_DOUBLE_EQ(espr::MonthlyDegreeDays(flat(8)), 3650.0);
    std::array<double, 12> coldJanuary = flat(8);
    coldJanuary[0] = -2;  // 31 days 20 K short
    EXPECT_DOUBLE_EQ(espr::MonthlyDegreeDays(coldJanuary), 334 * 10.0 + 31 * 20.0);
    EXPECT_DOUBLE_EQ(espr::MonthlyDegreeDays(flat(25)), 0.0);
    // Station: 8 C all year (3650 degree-days, coldest month 10 K short).
    //   all 6 C:      (730/3650)^2 + (2/10)^2   = 0.08
    //   all 9 C:      (365/3650)^2 + (1/10)^2   = 0.02
    //   January -2 C: (310/3650)^2 + (10/10)^2  = 1.007
    //   all 10.5 C:   (912.5/3650)^2 + (2.5/10)^2 = 0.125
    const std::vector<espr::EsprClimate> files = {
        {"six", flat(6)}, {"nine", flat(9)}, {"january", coldJanuary}, {"ten_half", flat(10.5)}};
    EXPECT_EQ(espr::ClosestClimateFile(flat(8), files), "nine");
    EXPECT_EQ(espr::ClosestClimateFile(flat(8), {files[0], files[2], files[3]}), "six");
    EXPECT_EQ(espr::ClosestClimateFile(flat(8), {files[2], files[3]}), "ten_half");
    // A colder January weighs against its degree-days: 7 C all year
    // (4015 dd, 11 K short: 0.01 + 0.01) beats a 9 C year with a 5 C
    // January (3409 dd: 0.0044 + 0.09).
    std::array<double, 12> mildColdJanuary = flat(9);
    mildColdJanuary[0] = 5;
    EXPECT_EQ(espr::ClosestClimateFile(flat(8), {{"seven", flat(7)}, {"mild", mildColdJanuary}}), "seven");
    EXPECT_EQ(espr::ClosestClimateFile(flat(8), {}), "");
    // No heating season: the scales of 100 degree-days and 1 K hold.
    EXPECT_EQ(espr::ClosestClimateFile(flat(25), {{"hot", flat(26)}, {"mild", flat(17)}}), "hot");
    // The place's own file, where ESP-r 13 ships one.
    EXPECT_EQ(espr::EsprOwnClimateFile("ottawa"), "can_ottawa");
    EXPECT_EQ(espr::EsprOwnClimateFile("saskatoon"), "CAN_SK_Saskatoon_CWEC");
    EXPECT_EQ(espr::EsprOwnClimateFile("kamloops"), "");
    EXPECT_EQ(espr::EsprOwnClimateFile("miami"), "USA_FL_Miami_iwec");
}

// The stand-in by climate, then by place, for a station with no file close
// by: of the files within 5 % of the station's heating degree-days (or 2
// points of the closest file's difference), the nearest (a file of no known
// place 5000 km away).  Victoria (48.65 N, 123.43 W) is 61.9 km from
// Vancouver's station (49.18 N, 123.17 W), 2329 km from Duluth's (46.83 N,
// 92.18 W); a station out at sea (49 N, 135 W) is 861 km from Vancouver's
// and 3158 km from Duluth's, beyond the 400 km of a file close by.
TEST_F(LocationTest, StandInIsCloseByClimateThenPlace) {
    auto flat = [](double t) {
        std::array<double, 12> a{};
        a.fill(t);
        return a;
    };
    EXPECT_NEAR(espr::DistanceKm(48.65, -123.43, 49.18, -123.17), 61.92, 0.01);
    EXPECT_NEAR(espr::DistanceKm(0, 0, 0, 1), 111.195, 0.001);  // 2 pi 6371 / 360
    double lat = 0, lon = 0;
    ASSERT_TRUE(espr::EsprClimatePlace("CAN_BC_Vancouver_CWEC", lat, lon));
    EXPECT_DOUBLE_EQ(lat, 49.18);
    EXPECT_DOUBLE_EQ(lon, -123.17);
    EXPECT_FALSE(espr::EsprClimatePlace("GBR_Hemsby", lat, lon));
    // Station 8 C all year: 365 x 10 = 3650 dd.  Vancouver at 7.6 C:
    // 365 x 10.4 = 3796 dd, +4 %, within 5 % and nearer than an English file
    // of the very climate: Vancouver; at 7.4 C (+6 %) Vancouver is still the
    // file close by of Victoria, but not of the station at sea, where the
    // very climate wins, Duluth (of known place) before the English file.
    const double seaLat = 49.0, seaLon = -135.0;
    const std::vector<espr::EsprClimate> files = {
        {"GBR_Hemsby", flat(8)}, {"CAN_BC_Vancouver_CWEC", flat(7.6)}, {"USA_MN_Duluth_iwec", flat(8)}};
    EXPECT_EQ(espr::ClosestClimateFileNear(flat(8), 48.65, -123.43, files), "CAN_BC_Vancouver_CWEC");
    EXPECT_EQ(espr::ClosestClimateFileNear(flat(8), 48.65, -123.43, {files[0], files[2]}), "USA_MN_Duluth_iwec");
    EXPECT_EQ(espr::ClosestClimateFile(flat(8), {files[0], files[1]}), "GBR_Hemsby");
    const std::vector<espr::EsprClimate> cooler = {{"CAN_BC_Vancouver_CWEC", flat(7.4)}, files[0]};
    EXPECT_EQ(espr::ClosestClimateFileNear(flat(8), 48.65, -123.43, cooler), "CAN_BC_Vancouver_CWEC");
    EXPECT_EQ(espr::ClosestClimateFileNear(flat(8), seaLat, seaLon, cooler), "GBR_Hemsby");
    // No file within 5 %: the closest by degree-days and those within 2
    // points of it.  Vancouver at 7 C (+10 %), Duluth at 7.3 C (365 x 10.7,
    // +7 %): Duluth's 7 % is the closest, Vancouver's 10 % is 3 points off.
    EXPECT_EQ(espr::ClosestClimateFileNear(flat(8), seaLat, seaLon,
                                           {{"CAN_BC_Vancouver_CWEC", flat(7)}, {"USA_MN_Duluth_iwec", flat(7.3)}}),
              "USA_MN_Duluth_iwec");
    // Duluth at 7.1 C (+9 %): Vancouver is within 2 points and nearer.
    EXPECT_EQ(espr::ClosestClimateFileNear(flat(8), seaLat, seaLon,
                                           {{"CAN_BC_Vancouver_CWEC", flat(7)}, {"USA_MN_Duluth_iwec", flat(7.1)}}),
              "CAN_BC_Vancouver_CWEC");
    EXPECT_EQ(espr::ClosestClimateFileNear(flat(8), 48.65, -123.43, {}), "");
}

// A file close by comes first: the nearest file of known place within
// 400 km whose degree-days are within 15 % of the station's, else the
// stand-in by climate.  Station 8 C all year (3650 dd); Toronto's file at
// 7 C is 365 x 11 = 4015 dd (+10 %), at 6.6 C 4161 dd (+14 %), at 6.4 C
// 4234 dd (+16 %); Sapporo's (no known place) at 8.2 C 3577 dd (-2 %).
// London, Ontario (43.03 N, 81.15 W) is 142.0 km from Toronto's station
// (43.67 N, 79.63 W), Goose Bay (53.32 N, 60.42 W) 1766.8 km; 3.55 degrees
// due north of Toronto's station is 394.7 km, 3.65 degrees 405.9 km.
TEST_F(LocationTest, FileCloseByWithinTheToleranceComesFirst) {
    auto flat = [](double t) {
        std::array<double, 12> a{};
        a.fill(t);
        return a;
    };
    using Rule = espr::StandInRule;
    struct Case {
        const char* what;
        double latitude, longitude, toronto;
        const char* file;
        Rule rule;
        double km;
    } cases[] = {
        {"London ON, Toronto +10 %", 43.03, -81.15, 7.0, "CAN_ON_Toronto_CWEC", Rule::kNearby, 142.0},
        {"London ON, Toronto +14 %", 43.03, -81.15, 6.6, "CAN_ON_Toronto_CWEC", Rule::kNearby, 142.0},
        {"London ON, Toronto +16 %", 43.03, -81.15, 6.4, "JPN_Sapporo", Rule::kByClimate, 5000.0},
        {"394.7 km away", 43.67 + 3.55, -79.63, 7.0, "CAN_ON_Toronto_CWEC", Rule::kNearby, 394.7},
        {"405.9 km away", 43.67 + 3.65, -79.63, 7.0, "JPN_Sapporo", Rule::kByClimate, 5000.0},
        // Far from every file: the stand-in by climate, Toronto's at +3 %
        // (7.7 C, 3759.5 dd) within 5 % and nearer than Sapporo's.
        {"Goose Bay, Toronto +3 %", 53.32, -60.42, 7.7, "CAN_ON_Toronto_CWEC", Rule::kByClimate, 1766.8},
        {"Goose Bay, Toronto +10 %", 53.32, -60.42, 7.0, "JPN_Sapporo", Rule::kByClimate, 5000.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<espr::EsprClimate> files = {{"JPN_Sapporo", flat(8.2)},
                                                      {"CAN_ON_Toronto_CWEC", flat(c.toronto)}};
        Rule rule = Rule::kNone;
        double km = -1;
        EXPECT_EQ(espr::ClosestClimateFileNear(flat(8), c.latitude, c.longitude, files, &rule, &km), c.file);
        EXPECT_EQ(rule, c.rule);
        EXPECT_NEAR(km, c.km, 0.1);
    }
    // A file close by whose winter is not the station's: the station 8 C all
    // year (3650 dd), Toronto 8 C but for a January 3 K (3743 dd, +3 %) or
    // 3.5 K colder (3758.5 dd, +3 %).  Within 3 K it is the file close by;
    // past it the climate's rule chooses, Toronto's (+3 %, within 5 %)
    // nearer than Sapporo's of no known place.
    for (const auto& [january, expected] : {std::pair{5.0, Rule::kNearby}, std::pair{4.5, Rule::kByClimate}}) {
        SCOPED_TRACE(january);
        std::array<double, 12> toronto = flat(8);
        toronto[0] = january;
        const std::vector<espr::EsprClimate> files = {{"JPN_Sapporo", flat(8.2)}, {"CAN_ON_Toronto_CWEC", toronto}};
        Rule rule = Rule::kNone;
        double km = -1;
        EXPECT_EQ(espr::ClosestClimateFileNear(flat(8), 43.03, -81.15, files, &rule, &km), "CAN_ON_Toronto_CWEC");
        EXPECT_EQ(rule, expected);
        EXPECT_NEAR(km, 142.0, 0.5);
    }
    Rule rule = Rule::kByClimate;
    EXPECT_EQ(espr::ClosestClimateFileNear(flat(8), 43.03, -81.15, {}, &rule), "");
    EXPECT_EQ(rule, Rule::kNone);
}

// A house that is cooled is simulated on a summer like its station's: a
// file close by must also have its warmest month within 1.5 K of the
// station's, and the closeness of climates weighs the warmest month's
// excess over 12 C.  Station 8 C all year but a July of 20 C (334 x 10 =
// 3340 dd, warmest month 8 K over 12 C); Toronto's file (142 km from
// London, Ontario) of the same winter with a July of 18.6 C (1.4 K off)
// is the file close by, summer or not; with a July of 18.4 C (1.6 K off) a
// cooled house takes Sapporo's (of no known place, its July 20.5 C) by
// climate instead.
TEST_F(LocationTest, ACooledHouseTakesASummerLikeItsStations) {
    auto summer_of = [](double year, double july) {
        std::array<double, 12> a{};
        a.fill(year);
        a[6] = july;
        return a;
    };
    const std::array<double, 12> station = summer_of(8, 20);
    EXPECT_DOUBLE_EQ(espr::MonthlyDegreeDays(station), 3340.0);
    using Rule = espr::StandInRule;
    struct Case {
        double torontoJuly;
        bool cooled;
        const char* file;
        Rule rule;
    } cases[] = {
        {18.6, false, "CAN_ON_Toronto_CWEC", Rule::kNearby},
        {18.6, true, "CAN_ON_Toronto_CWEC", Rule::kNearby},
        {18.4, false, "CAN_ON_Toronto_CWEC", Rule::kNearby},
        {18.4, true, "JPN_Sapporo", Rule::kByClimate},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.torontoJuly) + (c.cooled ? " cooled" : ""));
        const std::vector<espr::EsprClimate> files = {{"JPN_Sapporo", summer_of(8, 20.5)},
                                                      {"CAN_ON_Toronto_CWEC", summer_of(8, c.torontoJuly)}};
        Rule rule = Rule::kNone;
        EXPECT_EQ(espr::ClosestClimateFileNear(station, 43.03, -81.15, files, &rule, nullptr, c.cooled), c.file);
        EXPECT_EQ(rule, c.rule);
    }
    // By climate alone: a file of the station's winter with a July of 21 C
    // ((1 / 8)^2 = 0.0156 in summer, 0 else) against one 7.2 C all year
    // with a July of 20 C (3607.2 dd: (267.2 / 3340)^2 + (0.8 / 10)^2 =
    // 0.0128): the second for a cooled house, the first else.
    const std::vector<espr::EsprClimate> files = {{"hot_july", summer_of(8, 21)}, {"cooler_year", summer_of(7.2, 20)}};
    EXPECT_EQ(espr::ClosestClimateFile(station, files), "hot_july");
    EXPECT_EQ(espr::ClosestClimateFile(station, files, true), "cooler_year");
}

// Two stand-ins at the same distance (here both of no known place, 5000 km
// away): the one nearer in climate wins, in either order.  Station 8 C all
// year (3650 dd); 7.9 C is 365 x 10.1 = 3686.5 dd (+1 %, a coldest month
// 0.1 K colder: 0.0001 + 0.0001), 8.2 C 365 x 9.8 = 3577 dd (-2 %, 0.2 K
// warmer: 0.0004 + 0.0004).
TEST_F(LocationTest, StandInsAtEqualDistanceGoByClimate) {
    auto flat = [](double t) {
        std::array<double, 12> a{};
        a.fill(t);
        return a;
    };
    const espr::EsprClimate nearer{"GBR_Nearer", flat(7.9)}, farther{"GBR_Farther", flat(8.2)};
    EXPECT_EQ(espr::ClosestClimateFileNear(flat(8), 48.65, -123.43, {nearer, farther}), "GBR_Nearer");
    EXPECT_EQ(espr::ClosestClimateFileNear(flat(8), 48.65, -123.43, {farther, nearer}), "GBR_Nearer");
}

}  // namespace
