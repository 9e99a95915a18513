// The house's weather station as the house file named it and as the
// weather reference found it.
#pragma once
#include <string>

namespace qor {

// What the last SETLIBWTH found of the house's station: the number the
// house named, its city name, and the station the house now has (the same
// number when its city matched it; the city's station, or the number
// unchanged, when it did not).  `checked` is false until a call got that far.
struct StationMatch {
    bool checked = false;
    bool matched = false;
    int named = 0;
    std::string city;
    int used = 0;
};
const StationMatch& last_station_match();

}  // namespace qor
