// From climate statistics to the monthly and single values of a weather
// station record, and the files of the bundled weather directory.
#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "stat_file.h"

namespace wthgen {

// ---- psychrometrics (SI, ASHRAE Handbook of Fundamentals 2017, ch. 1) ----

// Saturation pressure of water vapour (Pa) over liquid water or over ice
// at temperature t (deg C): the Hyland-Wexler equations 5 and 6.
double saturation_pressure(double t, bool over_ice);
// Humidity ratio (kg/kg) of vapour pressure pw in moist air at pressure p.
double humidity_ratio(double pw, double p);
// Thermodynamic wet-bulb temperature (deg C) of air at dry bulb t whose
// dew point (with respect to liquid water) is td, at pressure p (Pa).
double wet_bulb(double t, double td, double p);

// Standard deviation of the daily mean temperature within each month
// (Erbs, Klein and Beckman 1983):
//   sigma_m = 1.45 - 0.0290 Tm + 0.0664 sigma_yr,
// sigma_yr the standard deviation of the twelve monthly means about their
// mean.  Never below `floor`.
Months erbs_daily_sd(const Months& monthly_mean, double floor = 0.2);

// ---- the station record ----

// One station as the station data file holds it, metric, each value
// already rounded to the decimals of the user weather file so that a
// station saved as a user weather file reads back unchanged.
struct StationRecord {
    std::array<float, 12> temp{}, wbtemp{}, wind{}, stdtmp{}, global{}, difuse{}, tmpamp{};
    float soldat[5][12] = {};  // orientation 1..5 (south ... north), month
    float dhdbt = 0, dgt = 0, degday = 0, ctylat = 0, dcdbt = 0, dcwbt = 0, findex = 0;
    // For the design-temperature file only.
    float elevation = 0, heating_db990 = 0;
};

StationRecord derive_station(const StatFile& s);
// The 608 bytes of the record: 152 little-endian 4-byte reals.
std::string record_bytes(const StationRecord& r);

// ---- the bundled directory ----

struct Region {
    const char* english;
    const char* french;  // UTF-8 here; the directory holds it in the DOS code page
};
struct Station {
    const char* english;
    const char* french;  // UTF-8
    int region;          // 1-based into bundled_regions()
    const char* province;  // two-letter province, territory or state code
    const char* stat_file;
};
const std::vector<Region>& bundled_regions();
const std::vector<Station>& bundled_stations();

// A name in the directory's DOS code page: ASCII and the fourteen accented
// letters of the directory reader.  Fails on any other character or a name
// longer than 20 characters.
bool to_dos(std::string_view utf8, std::string& out, std::string& error);

// The directory file text, data file name in columns 16-27 of its header.
bool directory_text(const std::vector<Region>& regions, const std::vector<Station>& stations,
                    const std::string& data_name, std::string& out, std::string& error);
// The design-temperature file text, one city per station in station order.
std::string design_text(const std::vector<Station>& stations, const std::vector<StationRecord>& records);

}  // namespace wthgen
