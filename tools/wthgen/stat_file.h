// Reading the climate statistics (.stat) files that the weather generator
// turns into the bundled weather directory.
#pragma once
#include <array>
#include <string>
#include <string_view>

namespace wthgen {

using Months = std::array<double, 12>;

// What the generator takes from one statistics file.
struct StatFile {
    std::string location;         // the text after "Location --"
    double latitude = 0;          // degrees, north positive
    double longitude = 0;         // degrees, east positive
    double elevation = 0;         // m above sea level
    double pressure = 0;          // standard pressure at the elevation, Pa
    // Annual heating and cooling design conditions of the handbook section.
    double heating_db996 = 0;     // 99.6 % heating dry bulb, deg C
    double heating_db990 = 0;     // 99 % heating dry bulb
    double cooling_db004 = 0, cooling_wb004 = 0;  // 0.4 % dry bulb, mean coincident wet bulb
    double cooling_db010 = 0, cooling_wb010 = 0;  // 1 %
    double cooling_db020 = 0, cooling_wb020 = 0;  // 2 %
    // Monthly statistics.
    Months dry_bulb{};     // daily average dry bulb of the weather file, deg C
    Months dew_point{};    // daily average dew point of the weather file, deg C
    Months wind{};         // daily average wind speed of the weather file, m/s
    Months global{};       // average daily global horizontal radiation, Wh/m2
    Months diffuse{};      // average daily diffuse horizontal radiation, Wh/m2
    Months daily_range{};  // mean daily dry-bulb range of the handbook section, K
    Months deep_ground{};  // undisturbed ground temperature at the deepest depth given, deg C
    double deep_ground_depth = 0;  // that depth, m
    double hdd18 = 0;      // annual heating degree-days below 18 C of the weather file
};

// Parses the text of a statistics file.  On failure returns false and says
// which item is missing or malformed in `error`.
bool parse_stat(std::string_view text, StatFile& out, std::string& error);
// Reads and parses a statistics file.
bool read_stat_file(const std::string& path, StatFile& out, std::string& error);

}  // namespace wthgen
