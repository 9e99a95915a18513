// The exporter's weather locations: 113 places (109 Canadian, 3 in New
// Zealand, Miami) with their keys, display names, ESP-r weather files and site
// numbers; the province keys and their regions; soil conductivity by region
// and soil class; five typical weeks per Canadian place.  It is also the
// record of the current location choice (city, province, region, soil
// class, north flag), which ResetSelection clears at the start of each
// export so that nothing of one export's choice leaks into the next.
//
// Names, keys and weather files are built in; the numbers are read from
// the readable table "espr/locations.txt" of the program folder (Load).
#pragma once
#include <array>
#include <string>
#include <vector>

namespace espr {

class EspLocationDatabase {
public:
    static constexpr int kCities = 113;
    static constexpr int kCanadian = 109;
    static constexpr int kNoRegion = 999;

    static EspLocationDatabase& Instance();

    // Reads the numbers of every row; false with a message naming the line
    // when the file is missing or a row is malformed (the numbers held
    // before are then kept).
    bool Load(const std::string& path, std::string* error = nullptr);
    bool Loaded() const { return loaded_; }
    // The selection state back to its start: nothing selected, region,
    // province and soil class 0, north flag clear.
    void ResetSelection();

    int SelectCityByName(std::string name);
    int SelectCityByKey(const std::string& key);
    float Latitude() const;
    float Longitude() const;
    float GroundReflectivity() const;
    float Elevation() const;
    float LongitudeDifference() const;
    float MeanGroundTemperature() const;
    float GroundTemperatureAmplitude() const;
    float GroundTemperaturePhaseLag() const;
    float WaterTableDepth() const;
    std::string WeatherFile() const;
    std::string ProvinceKeyFromName(const std::string& name);
    bool SetRegionByProvince(const std::string& key);
    bool SelectProvince(const std::string& key);
    int FindProvinceIndex(const std::string& key);
    int FindProvince(const std::string& key) const;
    float SoilConductivity() const;
    // Typical week k (1-5) of the selected city: start and end day and month.
    int TypicalWeekStartDay(int k) const;
    int TypicalWeekStartMonth(int k) const;
    int TypicalWeekEndDay(int k) const;
    int TypicalWeekEndMonth(int k) const;
    void Dump() const;

    // Constant and loaded tables (row 0-112).
    static const char* Key(int row);
    static const char* DisplayName(int row);
    static const char* WeatherFileOf(int row);
    int TimeZone(int row) const { return row >= 0 && row < kCanadian ? timeZone_[row] : 0; }
    float WinterDesignTemperature(int row) const { return ok(row) ? winter_[row] : 0.f; }
    float SummerDesignTemperature(int row) const { return ok(row) ? summer_[row] : 0.f; }
    int DegreeDays(int row) const { return ok(row) ? degreeDays_[row] : 0; }
    float LatitudeOf(int row) const { return ok(row) ? latitude_[row] : 0.f; }

    // Selection state.
    int regionIndex = 0;
    int provinceIndex = 0;
    int cityIndex = 0;
    int soilClass = 0;
    bool northFlag = false;

private:
    EspLocationDatabase();
    static bool ok(int row) { return row >= 0 && row < kCities; }
    bool loaded_ = false;
    std::array<float, kCities> latitude_{}, longitude_{}, reflectivity_{}, elevation_{}, winter_{}, summer_{};
    std::array<double, kCities> longDiff_{}, groundMean_{}, groundAmp_{}, phaseLag_{};
    std::array<int, kCities> waterTable_{}, degreeDays_{};
    std::array<int, kCanadian> timeZone_{};
    std::array<std::array<int, 10>, kCanadian> weeks_{};  // day, month of weeks 1-5
    std::array<std::string, 16> provinces_;
    float soil_[8][10];
};

// Days of each month (index 1-12; February 28).
int DaysInMonth(int month);

// The house-vintage defaults: four floats per region (0-7) and vintage slot
// (0-9), built once.
class EspVintageTable {
public:
    static const EspVintageTable& Instance();
    // Whether the record's first value is at least 1.1, and its first,
    // third and fourth values.  A region or slot outside the table gives
    // false and zeros.
    void GetValues(int region, int slot, bool& high, float& first, float& third, float& fourth) const;
    float First(int region, int slot) const;
    const char* SlotName(int slot) const;

private:
    EspVintageTable();
    float records_[8][10][4];
};

// The weather file of an ESP-r 13 installation for a weather name of the
// location table ("ottawa.cwec" gives "can_ottawa"): the installation's own
// file of that place, else the nearest one it ships; a name it does not
// know is kept.
std::string EsprClimateFile(const std::string& weather);
// The ESP-r 13 file of the very place of a location-table key ("ottawa"
// gives "can_ottawa", "halifax" the Shearwater airport's); "" when ESP-r 13
// ships none of that place.
std::string EsprOwnClimateFile(const std::string& key);

// A weather file an ESP-r installation lists in its climate list, with the
// monthly mean outdoor temperatures (deg C, January first) the list gives
// for it.
struct EsprClimate {
    std::string file;  // the file's name in the installation's climate folder
    std::array<double, 12> monthlyMean{};
};
// The files of an installation's climate list (`listPath`, ESP-r's
// "climatelist") that are in `climateFolder` and whose description gives all
// twelve monthly means, less the simulator's test weather (an entry whose
// name or note says "test"); none when the list cannot be read.
std::vector<EsprClimate> ReadClimateList(const std::string& listPath, const std::string& climateFolder);
// The heating degree-days below 18 C of twelve monthly mean temperatures
// (each month's days times its mean's shortfall).
double MonthlyDegreeDays(const std::array<double, 12>& monthlyMean);
// The file among `files` whose climate is closest to a station of these
// monthly means: the least sum of the squared relative differences of the
// annual degree-days below 18 C and of the coldest month's shortfall below
// 18 C (the year's heating need and its coldest month's).  "" when `files`
// is empty.
std::string ClosestClimateFile(const std::array<double, 12>& station, const std::vector<EsprClimate>& files,
                               bool summer = false);
// The stand-in by climate first, then by place: of the files whose annual
// heating degree-days below 18 C are within 5 % of the station's, or within
// 2 points of the closest file's difference when none is that close (a
// station of almost no heating season compared on 100 degree-days), the one
// nearest the station (latitude north, longitude east, degrees), a file of
// no known place counted 5000 km away; of two equally near, the closer
// climate (as ClosestClimateFile measures it).  So a file of much the same
// climate close by (Vancouver for Victoria) wins over a file of the same
// climate across an ocean, and no near file of another heating season wins
// over a far one of the station's.
//
// Before all that, a file close by: of the files of known place within
// kNearbyKm of the station whose degree-days are within kNearbyDegreeDayBand
// of the station's and whose coldest month's mean is within
// kNearbyColdestMonthK of the station's, the nearest (of two equally near,
// the closer climate).  So a house at London, Ontario takes Toronto's file
// 142 km away (10 % more degree-days, a coldest month 1 K apart) and not a
// file of a closer heating season across an ocean, while Kamloops, whose
// January is some 6 K colder than Vancouver's, does not take the coast's
// file for its like total of degree-days.
// `why`, when given, says which rule chose: kNearby or kByClimate (kNone
// for no file); `km`, when given, receives the chosen file's distance.
//
// For a house that is cooled (`summer`), the summer counts too: a file
// close by must also have its warmest month's mean within
// kNearbyWarmestMonthK of the station's, and the closeness of climates
// weighs the warmest month's excess over 12 C beside the heating season
// and the coldest month.
inline constexpr double kStandInDegreeDayBand = 0.05, kStandInDegreeDaySlack = 0.02, kUnknownPlaceKm = 5000.0;
inline constexpr double kNearbyKm = 400.0, kNearbyDegreeDayBand = 0.15, kNearbyColdestMonthK = 3.0;
inline constexpr double kNearbyWarmestMonthK = 1.5, kSummerBaseC = 12.0;
enum class StandInRule { kNone, kNearby, kByClimate };
std::string ClosestClimateFileNear(const std::array<double, 12>& station, double latitude, double longitude,
                                   const std::vector<EsprClimate>& files, StandInRule* why = nullptr,
                                   double* km = nullptr, bool summer = false);
// Where an ESP-r 13 weather file of the Americas or of New Zealand was
// recorded (latitude north, longitude east); false for another file.
bool EsprClimatePlace(const std::string& file, double& latitude, double& longitude);
// The great-circle distance between two places (degrees), km.
double DistanceKm(double lat1, double lon1, double lat2, double lon2);

}  // namespace espr
