#include "rt/std_common.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "espr/esp_location_database.h"
#include "espr/esp_message_log.h"

#include <initializer_list>
#include "espr/esp_names.h"
#include "rt/files.h"

namespace espr {

namespace {
// A row's position is its identity. Load requires the data file to give the same number and key
// for each row, so inserting or moving a city here means renumbering that file as well.
struct City {
    const char* key;
    const char* display;
    // place_of cuts this name at its first dot, and the stem that remains must occur in a places
    // list of kFiles. Otherwise EsprClimateFile hands the name back unchanged.
    const char* weather;
};
// Rows 0-112: key, display name (the look-up key), ESP-r weather file.
const City kCityTable[EspLocationDatabase::kCities] = {
    {"battle_harbour", "Battle Harbour", "stjohns.cwec"},
    {"bonavista", "Bonavista", "stjohns.cwec"},
    {"cartwright", "Cartwright", "stjohns.cwec"},
    {"corner_brook", "Corner Brook", "stephenville.cwec"},
    {"gander", "Gander", "stjohns.cwec"},
    {"goose_bay", "Happy Valley", "goosebay.cwec"},
    {"hopedale", "Hopedale", "schefferville.cwec"},
    {"st_johns", "St John's", "stjohns.cwec"},
    {"stephenville", "Stephenville", "stephenville.cwec"},
    {"wabush", "Wabush", "goosebay.cwec"},
    {"charlottetown", "Charlottetown", "charlottetown.cwec"},
    {"summerside", "Summerside", "charlottetown.cwec"},
    {"greenwood", "Greenwood", "halifax.cwec"},
    {"sable_island", "Sable Island", "halifax.cwec"},
    {"halifax", "Halifax", "halifax.cwec"},
    {"sydney", "Sydney", "sydney.cwec"},
    {"truro", "Truro", "sydney.cwec"},
    {"yarmouth", "Yarmouth", "halifax.cwec"},
    {"chatham", "Chatham", "saintjohn.cwec"},
    {"edmunston", "Edmunston", "fredericton.cwec"},
    {"fredericton", "Fredericton", "fredericton.cwec"},
    {"moncton", "Moncton", "fredericton.cwec"},
    {"saint_john", "Saint John", "saintjohn.cwec"},
    {"bagotville", "Bagotville", "quebec.cwec"},
    {"poste_de_la_baleine", "Kuujjuarapik", "schefferville.cwec"},
    {"kuujjuaq", "Kuujjuaq", "schefferville.cwec"},
    {"mont_joli", "Mont Joli", "quebec.cwec"},
    {"montreal", "Montreal", "montreal.cwec"},
    {"nitchequon", "Nitchequon", "schefferville.cwec"},
    {"quebec", "Quebec", "quebec.cwec"},
    {"riviere_du_loup", "Riviere Du Loup", "quebec.cwec"},
    {"schefferville", "Schefferville", "schefferville.cwec"},
    {"sept_iles", "Sept Iles", "quebec.cwec"},
    {"sherbrooke", "Sherbrooke", "montreal.cwec"},
    {"st_hubert", "St Hubert", "montreal.cwec"},
    {"val_dor", "Val Dor", "quebec.cwec"},
    {"atikokan", "Atikokan", "winnipeg.cwec"},
    {"big_trout_lake", "Big Trout Lake", "thunderbay.cwec"},
    {"kapuskasing", "Kapuskasing", "thunderbay.cwec"},
    {"kenora", "Kenora", "winnipeg.cwec"},
    {"kingston", "Kingston", "trenton.cwec"},
    {"london", "London", "london.cwec"},
    {"muskoka", "Muskoka", "muskoka.cwec"},
    {"north_bay", "North Bay", "north_bay.cwec"},
    {"ottawa", "Ottawa", "ottawa.cwec"},
    {"sault_ste_marie", "Sault Ste Marie", "sault_ste_marie.cwec"},
    {"simcoe", "Simcoe", "london.cwec"},
    {"sudbury", "Sudbury", "north_bay.cwec"},
    {"thunder_bay", "Thunder Bay", "thunderbay.cwec"},
    {"timmins", "Timmins", "thunderbay.cwec"},
    {"toronto", "Toronto", "toronto.cwec"},
    {"trenton", "Trenton", "trenton.cwec"},
    {"windsor", "Windsor", "windsor.cwec"},
    {"brandon", "Brandon", "winnipeg.cwec"},
    {"churchill", "Churchill", "churchill.cwec"},
    {"dauphin", "Dauphin", "winnipeg.cwec"},
    {"portage_la_prairie", "Portage La Prairie", "winnipeg.cwec"},
    {"the_pas", "The Pas", "le_pas.cwec"},
    {"thompson", "Thompson", "churchill.cwec"},
    {"winnipeg", "Winnipeg", "winnipeg.cwec"},
    {"estevan", "Estevan", "estevan.cwec"},
    {"moose_jaw", "Moose Jaw", "regina.cwec"},
    {"north_battleford", "North Battleford", "north_battleford.cwec"},
    {"prince_albert", "Prince Albert", "north_battleford.cwec"},
    {"regina", "Regina", "regina.cwec"},
    {"saskatoon", "Saskatoon", "north_battleford.cwec"},
    {"swift_current", "Swift Current", "swift_current.cwec"},
    {"uranium_city", "Uranium City", "churchill.cwec"},
    {"calgary", "Calgary", "calgary.cwec"},
    {"edmonton", "Edmonton", "edmonton.cwec"},
    {"fort_st_john", "Fort St John", "fort_st_john.cwec"},
    {"fort_mcmurray", "Fort Mcmurray", "fort_mcmurray.cwec"},
    {"grande_prairie", "Grande Prairie", "edmonton.cwec"},
    {"lethbridge", "Lethbridge", "medicine_hat.cwec"},
    {"medicine_hat", "Medicine Hat", "medicine_hat.cwec"},
    {"peace_river", "Peace River", "fort_st_john.cwec"},
    {"red_deer", "Red Deer", "edmonton.cwec"},
    {"rocky_mountain_house", "Rocky Mountain House", "edmonton.cwec"},
    {"suffield", "Suffield", "medicine_hat.cwec"},
    {"vermilion", "Vermilion", "edmonton.cwec"},
    {"whitecourt", "Whitecourt", "edmonton.cwec"},
    {"abbotsford", "Abbotsford", "abbotsford.cwec"},
    {"castlegar", "Castlegar", "summerland.cwec"},
    {"comox", "Comox", "victoria.cwec"},
    {"cranbrook", "Cranbrook", "prince_george.cwec"},
    {"fort_nelson", "Fort Nelson", "fort_st_john.cwec"},
    {"fort_st_john", "Fort St John", "fort_st_john.cwec"},
    {"kamloops", "Kamloops", "kamloops.cwec"},
    {"penticton", "Penticton", "abbotsford.cwec"},
    {"port_hardy", "Fort Hardy", "port_hardy.cwec"},
    {"prince_george", "Prince George", "prince_george.cwec"},
    {"prince_rupert", "Prince Rupert", "prince_rupert.cwec"},
    {"smithers", "Smithers", "prince_george.cwec"},
    {"salt_spring_island", "Salt Spring Island", "victoria.cwec"},
    {"summerland", "Summerland", "summerland.cwec"},
    {"terrace", "Terrace", "kamloops.cwec"},
    {"tofino", "Tofino", "victoria.cwec"},
    {"vancouver", "Vancouver", "vancouver.cwec"},
    {"victoria", "Victoria", "victoria.cwec"},
    {"williams_lake", "Williams Lake", "prince_george.cwec"},
    {"whitehorse", "Whitehorse", "whitehorse.cwec"},
    {"dawson", "Dawson", "whitehorse.cwec"},
    {"fort_smith", "Fort Smith", "churchill.cwec"},
    {"inuvik", "Inuvik", "inuvik.cwec"},
    {"norman_wells", "Norman Wells", "inuvik.cwec"},
    {"yellowknife", "Yellowknife", "yellowknife.cwec"},
    {"baker_lake", "Baker Lake", "whitehorse.cwec"},
    {"iqaluit", "Iqaluit", "resolute.cwec"},
    {"resolute", "Resolute", "resolute.cwec"},
    {"Auckland", "Auckland", "NZAuckland.cwec"},
    {"Christchurch", "Christchurch", "NZChristchurch.cwec"},
    {"Wellington", "Wellington", "nzl_wellington.iwec"},
    {"miami", "Miami", "miami.tmy3"},
};
// Indexed by month number, with a 0 in front so that January is 1. February has 28 days; no leap
// years are counted.
const int kDays[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
}  // namespace

// A month outside 0 to 12 gives 0 days, as month 0 does. Load relies on this: no day from 1 up can
// pass for a bad month.
int DaysInMonth(int month) { return month >= 0 && month <= 12 ? kDays[month] : 0; }

// These three answer an empty string, not null, for a row outside the table. The pointers lead to
// string literals, so the caller never frees them.
const char* EspLocationDatabase::Key(int row) { return ok(row) ? kCityTable[row].key : ""; }
const char* EspLocationDatabase::DisplayName(int row) { return ok(row) ? kCityTable[row].display : ""; }
const char* EspLocationDatabase::WeatherFileOf(int row) { return ok(row) ? kCityTable[row].weather : ""; }

EspLocationDatabase& EspLocationDatabase::Instance() {
    // Built on the first call and shared from then on, so a selection made by one caller is what
    // each other caller of Instance sees.
    static EspLocationDatabase db;
    return db;
}

// Sets only what Load does not read: province keys, ground reflectivity, water table depth and
// soil conductivity. These values are therefore there even when no table has been loaded, and they
// survive a Load because it works on a copy.
EspLocationDatabase::EspLocationDatabase() {
    const char* keys[13] = {"british_columbia", "alberta", "saskatchewan", "manitoba", "ontario",
                            "quebec", "new_brunswick", "prince_edward_island", "nova_scotia",
                            "newfoundland_labrador", "yukon", "northwest_territories", "nunavut"};
    // The order here gives the province numbers that FindProvince returns, for example 4 for
    // ontario. They are not the region numbers of SetRegionByProvince, where ontario is 2.
    for (int i = 0; i < 13; ++i) provinces_[i] = keys[i];
    for (int r = 0; r < kCities; ++r) {
        reflectivity_[r] = 0.2f;
        waterTable_[r] = 8;
    }
    // The first index is the region from SetRegionByProvince and the second the soil class. 0.85
    // is the common value that the two loops below partly replace.
    for (int reg = 0; reg < 8; ++reg)
        for (int c = 0; c < 10; ++c) soil_[reg][c] = 0.85f;
    // Region 2 is Ontario; only its soil classes 7, 8 and 9 differ.
    for (int c = 7; c <= 9; ++c) soil_[2][c] = 1.275f;
    // Regions 6 and 7 are the Northwest Territories and Yukon, with one value for each soil class.
    // Nunavut, region 5, keeps 0.85.
    for (int c = 0; c < 10; ++c) soil_[6][c] = soil_[7][c] = 1.9f;
}

// Index 0 is a real entry, not an empty selection: after this call the getters answer for Battle
// Harbour and the soil value is that of British Columbia.
void EspLocationDatabase::ResetSelection() {
    regionIndex = 0;
    provinceIndex = 0;
    cityIndex = 0;
    soilClass = 0;
    northFlag = false;
}

// Returns false with a message at the first bad row, and then this object is unchanged. On success
// the whole table is replaced at once while the current selection stays, so the getters at once
// give the new values for the same city.
bool EspLocationDatabase::Load(const std::string& path, std::string* error) {
    auto fail = [&](const std::string& why) {
        // The caller may pass null when only the result matters.
        if (error) *error = path + ": " + why;
        return false;
    };
    // Read whole first: a read that fails is told with the system's reason,
    // never taken for a table that ends early.
    std::string bytes, why;
    if (!rt::read_regular_file(path, std::size_t(4) << 20, bytes, &why)) {
        // errno is copied at once, because the calls that build the message could change it. A
        // value of 0 means there is no system reason to add.
        const int err = errno;
        return fail(EsprText(33279, {}) + (err != 0 ? " (" + rt::reason_text(err) + ")" : std::string()));
    }
    std::istringstream in(bytes);
    // Read everything first; the tables change only when every row is good.
    EspLocationDatabase next = *this;
    std::array<bool, kCities> seen{};
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        // getline leaves the carriage return of a file with Windows line ends; without this an
        // otherwise empty line would be taken for a broken row.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Only a # in the first column marks a comment. A line of nothing but blanks is not empty
        // here and fails as a row with too few columns.
        if (line.empty() || line[0] == '#') continue;
        std::istringstream ls(line);
        int row = -1;
        // The time zone is read as text because it must be a whole number only for the Canadian
        // rows; for the others the column just has to be present.
        std::string key, tz;
        double lat, lon, diff, elev, winter, summer, mean, amp, lag;
        int dd;
        if (!(ls >> row >> key >> lat >> lon >> diff >> tz >> elev >> winter >> summer >> dd >> mean >> amp >> lag))
            return fail("line " + std::to_string(lineNo) + ": a row needs 13 columns");
        // Number and key must agree, so a shifted or reordered file is refused instead of giving
        // one city the data of another. ok(row) comes first because it guards the index into the
        // table.
        if (!ok(row) || key != kCityTable[row].key)
            return fail("line " + std::to_string(lineNo) + ": row " + std::to_string(row) + " is not " +
                        (ok(row) ? kCityTable[row].key : "a row of the table"));
        if (seen[row]) return fail("line " + std::to_string(lineNo) + ": row " + std::to_string(row) + " twice");
        seen[row] = true;
        // Longitude is accepted from 0 to 360 only, so a western place written with a minus sign
        // is refused.
        if (lat < -90 || lat > 90 || lon < 0 || lon > 360 || dd < 0)
            return fail("line " + std::to_string(lineNo) + ": value out of range");
        next.latitude_[row] = static_cast<float>(lat);
        next.longitude_[row] = static_cast<float>(lon);
        next.longDiff_[row] = diff;
        next.elevation_[row] = static_cast<float>(elev);
        next.winter_[row] = static_cast<float>(winter);
        next.summer_[row] = static_cast<float>(summer);
        next.degreeDays_[row] = dd;
        next.groundMean_[row] = mean;
        next.groundAmp_[row] = amp;
        next.phaseLag_[row] = lag;
        // Rows from kCanadian on end after the 13 columns. The Canadian ones go on with five pairs
        // of day and month, the starts of the typical weeks.
        if (row < kCanadian) {
            int zone = 0;
            try {
                // std::stoi throws both for text that is no number and for one too large for an
                // int; the catch turns either into an ordinary load error.
                zone = std::stoi(tz);
            } catch (...) {
                return fail("line " + std::to_string(lineNo) + ": time zone");
            }
            next.timeZone_[row] = zone;
            for (int k = 0; k < 5; ++k) {
                int d = 0, m = 0;
                // The day is checked against its own month, so 30 2 is refused, and so is 29 2
                // because February counts 28 days.
                if (!(ls >> d >> m) || d < 1 || d > DaysInMonth(m) || m < 1 || m > 12)
                    return fail("line " + std::to_string(lineNo) + ": typical week " + std::to_string(k + 1));
                // Day and month lie side by side: the second week, k = 1, fills elements 2 and 3.
                // The TypicalWeek getters count weeks from 1 and undo this.
                next.weeks_[row][2 * k] = d;
                next.weeks_[row][2 * k + 1] = m;
            }
        }
    }
    // Together with the check for repeated rows this makes sure that each city was given exactly
    // once, so no row keeps values from an earlier load.
    for (int r = 0; r < kCities; ++r)
        if (!seen[r]) return fail(std::string("row ") + std::to_string(r) + " (" + kCityTable[r].key + ") missing");
    // Set on the copy, so it takes effect only with the assignment below.
    next.loaded_ = true;
    // Keep the selection state as it is.
    next.regionIndex = regionIndex;
    next.provinceIndex = provinceIndex;
    next.cityIndex = cityIndex;
    next.soilClass = soilClass;
    next.northFlag = northFlag;
    *this = next;
    return true;
}

// The match is exact and includes upper and lower case. Without a match cityIndex becomes kCities,
// which turns the getters to 0, and the same number is returned. The argument is taken by value
// because it is edited here.
int EspLocationDatabase::SelectCityByName(std::string name) {
    if (name.size() > 79) name.resize(79);
    // Dots go, except that a dot in the first place stops the removal.
    std::size_t p;
    while ((p = name.find('.')) != std::string::npos && p > 0) name.erase(p, 1);
    int found = kCities;
    // The first match wins. Fort St John stands in rows 70 and 86, so both searches give 70.
    for (int r = 0; r < kCities; ++r)
        if (name == kCityTable[r].display) {
            found = r;
            break;
        }
    cityIndex = found;
    // The flag is only ever raised here; choosing a city further south afterwards does not lower
    // it, and ResetSelection does. The latitude comes from Load, so the table must be loaded
    // before the selection for this to work.
    if (found < kCities && latitude_[found] > 60.0f) northFlag = true;
    return found;
}

// Unlike the search by name, this leaves the key as given and does not touch northFlag. Most keys
// are in small letters, but Auckland, Christchurch and Wellington begin with a capital.
int EspLocationDatabase::SelectCityByKey(const std::string& key) {
    int found = kCities;
    for (int r = 0; r < kCities; ++r)
        if (key == kCityTable[r].key) {
            found = r;
            break;
        }
    cityIndex = found;
    return found;
}

// Getters answer 0 while no row is selected (row 113).
float EspLocationDatabase::Latitude() const { return ok(cityIndex) ? latitude_[cityIndex] : 0.f; }
// The number is in the 0 to 360 range that Load accepts, while kClimatePlaces counts west as
// negative. Check the sign convention before passing it to a distance calculation.
float EspLocationDatabase::Longitude() const { return ok(cityIndex) ? longitude_[cityIndex] : 0.f; }
float EspLocationDatabase::GroundReflectivity() const { return ok(cityIndex) ? reflectivity_[cityIndex] : 0.f; }
float EspLocationDatabase::Elevation() const { return ok(cityIndex) ? elevation_[cityIndex] : 0.f; }
float EspLocationDatabase::LongitudeDifference() const {
    return ok(cityIndex) ? static_cast<float>(longDiff_[cityIndex]) : 0.f;
}
float EspLocationDatabase::MeanGroundTemperature() const {
    return ok(cityIndex) ? static_cast<float>(groundMean_[cityIndex]) : 0.f;
}
float EspLocationDatabase::GroundTemperatureAmplitude() const {
    return ok(cityIndex) ? static_cast<float>(groundAmp_[cityIndex]) : 0.f;
}
float EspLocationDatabase::GroundTemperaturePhaseLag() const {
    return ok(cityIndex) ? static_cast<float>(phaseLag_[cityIndex]) : 0.f;
}
float EspLocationDatabase::WaterTableDepth() const {
    return ok(cityIndex) ? static_cast<float>(waterTable_[cityIndex]) : 0.f;
}
std::string EspLocationDatabase::WeatherFile() const { return ok(cityIndex) ? kCityTable[cityIndex].weather : ""; }

// Besides translating the name, this sets regionIndex. An unknown name comes back unchanged and
// leaves no region selected; that includes a text that is already a key, such as "ontario", so a
// caller holding a key should use SelectProvince.
std::string EspLocationDatabase::ProvinceKeyFromName(const std::string& name) {
    static const std::pair<const char*, const char*> kNames[] = {
        {"British Columbia", "british_columbia"},
        {"Alberta", "alberta"},
        {"Saskatchewan", "saskatchewan"},
        {"Manitoba", "manitoba"},
        {"Ontario", "ontario"},
        {"Quebec", "quebec"},
        {"New Brunswick", "new_brunswick"},
        {"Prince Edward Island", "prince_edward_island"},
        {"PEI", "prince_edward_island"},
        {"Nova Scotia", "nova_scotia"},
        {"Newfoundland", "newfoundland_labrador"},
        {"Labrador", "newfoundland_labrador"},
        {"Yukon", "yukon"},
        {"North West Territories", "northwest_territories"},
        {"Nunavut", "nunavut"},
    };
    for (const auto& [display, key] : kNames)
        if (name == display) {
            SetRegionByProvince(key);
            return key;
        }
    // The empty key matches no province, which is how regionIndex is set to kNoRegion.
    SetRegionByProvince("");
    return name;
}

// Groups the 13 provinces and territories into 8 regions: the three prairie provinces share region
// 1 and the four Atlantic ones region 4. The result is the first index of soil_, so the numbers
// here and the loops in the constructor must change together.
bool EspLocationDatabase::SetRegionByProvince(const std::string& key) {
    if (key == "british_columbia")
        regionIndex = 0;
    else if (key == "alberta" || key == "saskatchewan" || key == "manitoba")
        regionIndex = 1;
    else if (key == "ontario")
        regionIndex = 2;
    else if (key == "quebec")
        regionIndex = 3;
    else if (key == "new_brunswick" || key == "nova_scotia" || key == "prince_edward_island" ||
             key == "newfoundland_labrador")
        regionIndex = 4;
    else if (key == "yukon")
        regionIndex = 7;
    else if (key == "northwest_territories")
        regionIndex = 6;
    else if (key == "nunavut")
        regionIndex = 5;
    else {
        // The old region is dropped rather than kept, so an unknown province cannot go on using
        // the previous one's soil values.
        regionIndex = kNoRegion;
        return false;
    }
    return true;
}

// Answers 16, one past the last slot searched, when the key is not found. Only the first 13 slots
// are filled by the constructor.
int EspLocationDatabase::FindProvince(const std::string& key) const {
    for (int i = 0; i < 16; ++i)
        if (provinces_[i] == key) return i;
    return 16;
}

int EspLocationDatabase::FindProvinceIndex(const std::string& key) {
    // The two signs for "not found" differ: the field keeps 16, while the caller gets kNoRegion.
    provinceIndex = FindProvince(key);
    return provinceIndex == 16 ? kNoRegion : provinceIndex;
}

// Sets both provinceIndex and regionIndex. Success is judged by the region alone.
bool EspLocationDatabase::SelectProvince(const std::string& key) {
    FindProvinceIndex(key);
    SetRegionByProvince(key);
    return regionIndex != kNoRegion;
}

// For example, region 2 with soil class 8 gives 1.275, and region 7 gives 1.9 for any class from 0
// to 9.
float EspLocationDatabase::SoilConductivity() const {
    // No region (999, the New Zealand path): the common value of the table.
    if (regionIndex < 0 || regionIndex > 7 || soilClass < 0 || soilClass > 9) return 0.85f;
    return soil_[regionIndex][soilClass];
}

// Weeks are numbered from 1 to 5; week 3 reads elements 4 and 5 of the row. A 0 means there is no
// such week, as for the cities outside Canada, whose rows carry none.
int EspLocationDatabase::TypicalWeekStartDay(int k) const {
    if (cityIndex < 0 || cityIndex >= kCanadian || k < 1 || k > 5) return 0;
    return weeks_[cityIndex][2 * (k - 1)];
}
int EspLocationDatabase::TypicalWeekStartMonth(int k) const {
    if (cityIndex < 0 || cityIndex >= kCanadian || k < 1 || k > 5) return 0;
    return weeks_[cityIndex][2 * (k - 1) + 1];
}
// A week ends six days after it starts. A start on 28 January gives 34, which is past 31, so the
// end is day 34 - 31 = 3 of the next month.
int EspLocationDatabase::TypicalWeekEndDay(int k) const {
    const int d = TypicalWeekStartDay(k), m = TypicalWeekStartMonth(k);
    // Month 0 is the start getter's sign for no data and cannot come from a loaded row, since Load
    // accepts months 1 to 12 only.
    if (m == 0) return 0;
    return d + 6 <= kDays[m] ? d + 6 : d + 6 - kDays[m];
}
int EspLocationDatabase::TypicalWeekEndMonth(int k) const {
    const int d = TypicalWeekStartDay(k), m = TypicalWeekStartMonth(k);
    if (m == 0) return 0;
    if (d + 6 <= kDays[m]) return m;
    return m + 1 > 12 ? 12 : m + 1;
}

// Does nothing unless a log file is set. Rows are printed counting from 1, so Halifax, row 14 in
// the code, appears as 15.
void EspLocationDatabase::Dump() const {
    if (!names().LogFile) return;
    const std::string rule(65, '=');
    EspLog("City Lat Long TimeZone\tLongDiff WeatherFile WaterTableDepth DegreeDays\tTgAvg\tTgAmp\tPs\n");
    EspLog("%s\n", rule.c_str());
    for (int r = 0; r < kCities; ++r)
        EspLog("%3d|%15s %f %f %d %f %15s %d %d %f %f %f\n", r + 1, kCityTable[r].key, latitude_[r], longitude_[r],
               TimeZone(r), longDiff_[r], kCityTable[r].weather, waterTable_[r], degreeDays_[r], groundMean_[r],
               groundAmp_[r], phaseLag_[r]);
    EspLog("%s\n", rule.c_str());
}

// House-vintage defaults.

const EspVintageTable& EspVintageTable::Instance() {
    static const EspVintageTable t;
    return t;
}

EspVintageTable::EspVintageTable() {
    // Clears the slots that kRows does not fill. Slots 5, 7 and 8 stay at 0 in each region, and
    // SlotName gives them an empty name.
    std::memset(records_, 0, sizeof records_);
    // (first, third, fourth) per region for the slots 0, 1, 2, 3, 4, 6, 9.
    static const float kRows[8][7][3] = {
        {{0.735f, 0.85f, 1.2f}, {0.815f, 0.85f, 1.2f}, {0.96f, 1.7f, 2.1f}, {1.06f, 1.7f, 2.2f},
         {1.205f, 2.1f, 3.5f}, {1.205f, 2.1f, 3.5f}, {1.205f, 2.1f, 3.5f}},
        {{0.705f, 1.2f, 2.2f}, {0.815f, 1.3f, 2.2f}, {0.865f, 1.8f, 2.2f}, {1.765f, 1.8f, 2.2f},
         {1.765f, 3.0f, 5.0f}, {1.8f, 3.1f, 5.0f}, {1.8f, 3.1f, 5.0f}},
        {{0.76f, 1.0f, 2.2f}, {0.66f, 1.0f, 2.2f}, {0.77f, 1.8f, 2.2f}, {1.01f, 1.8f, 3.0f},
         {1.46f, 2.1f, 5.0f}, {1.8f, 3.1f, 5.0f}, {1.8f, 3.1f, 5.0f}},
        {{0.915f, 1.0f, 2.2f}, {0.965f, 1.0f, 2.2f}, {1.245f, 1.0f, 2.2f}, {1.35f, 1.8f, 2.2f},
         {1.725f, 2.1f, 5.0f}, {1.8f, 3.1f, 5.0f}, {1.8f, 3.1f, 5.0f}},
        {{0.75f, 1.0f, 1.6f}, {0.96f, 1.0f, 2.1f}, {0.915f, 1.0f, 2.1f}, {1.16f, 1.0f, 2.1f},
         {1.705f, 2.1f, 5.0f}, {1.8f, 3.1f, 5.0f}, {1.8f, 3.1f, 5.0f}},
        {{0.705f, 1.2f, 2.2f}, {0.815f, 1.3f, 2.2f}, {0.865f, 1.8f, 2.2f}, {1.765f, 1.8f, 2.2f},
         {1.765f, 3.0f, 5.0f}, {1.8f, 3.1f, 5.0f}, {1.0f, 3.1f, 5.0f}},
        {{0.5f, 1.2f, 2.2f}, {0.5f, 1.3f, 2.2f}, {0.6f, 2.1f, 3.52f}, {0.6f, 2.1f, 3.52f},
         {0.32f, 3.52f, 7.04f}, {1.8f, 3.52f, 7.04f}, {1.8f, 3.52f, 7.04f}},
        {{0.705f, 1.2f, 2.2f}, {0.815f, 1.3f, 2.2f}, {0.865f, 1.8f, 3.52f}, {3.0f, 3.0f, 5.28f},
         {3.0f, 3.0f, 7.04f}, {3.0f, 3.0f, 7.04f}, {3.0f, 3.0f, 7.04f}},
    };
    // Maps the seven columns of kRows to slot numbers: the sixth entry of a region, for instance,
    // goes to slot 6 and the seventh to slot 9. The order must stay that of kRows and agree with
    // the names in SlotName.
    static const int kSlots[7] = {0, 1, 2, 3, 4, 6, 9};
    for (int r = 0; r < 8; ++r)
        for (int i = 0; i < 7; ++i) {
            float* rec = records_[r][kSlots[i]];
            rec[0] = kRows[r][i][0];
            // The second value is 0 throughout, and GetValues does not hand it out.
            rec[1] = 0.f;
            rec[2] = kRows[r][i][1];
            rec[3] = kRows[r][i][2];
        }
}

const char* EspVintageTable::SlotName(int slot) const {
    static const char* kNames[10] = {"pre_1945", "1945_1959", "1960_1969", "1970_1979", "1980_1989",
                                     "",         "1990_1999", "",          "",          "post_2000"};
    return slot >= 0 && slot < 10 ? kNames[slot] : "";
}

// A region or slot out of range gives zeros and high = false, the same answer as for the unfilled
// slots, so a caller cannot tell the two apart. The outputs are set on each path.
void EspVintageTable::GetValues(int region, int slot, bool& high, float& first, float& third, float& fourth) const {
    if (region < 0 || region > 7 || slot < 0 || slot > 9) {
        high = false;
        first = third = fourth = 0.f;
        return;
    }
    const float* rec = records_[region][slot];
    first = rec[0];
    third = rec[2];
    fourth = rec[3];
    // The flag is worked out from the first value, not stored. In region 0, slot 3 holds 1.06 and
    // gives false, while slot 4 holds 1.205 and gives true.
    high = first >= 1.1f;
}

float EspVintageTable::First(int region, int slot) const {
    bool h;
    float a, b, c;
    GetValues(region, slot, h, a, b, c);
    return a;
}

namespace {
// The Canadian files of ESP-r 13, the location-table key of each file's
// own place, and the weather names of the places each stands for when no
// installation is there to choose from.
struct ClimatePlaces {
    const char* file;
    const char* own;
    // These are stems of weather file names, not keys: Saint John's is "stjohns" here but
    // "st_johns" as own. An initializer_list only points to its elements; here they live as long
    // as kFiles, which is for the whole run.
    std::initializer_list<const char*> places;
};
const ClimatePlaces kFiles[] = {
    {"can_ottawa", "ottawa", {"ottawa", "trenton", "north_bay", "muskoka"}},
    {"can_montreal", "montreal", {"montreal", "sherbrooke", "fredericton", "saintjohn"}},
    {"CAN_PQ_Quebec_CWEC", "quebec", {"quebec", "schefferville", "goosebay", "charlottetown"}},
    {"CAN_ON_Toronto_CWEC", "toronto", {"toronto", "london", "windsor", "sault_ste_marie"}},
    {"CAN_MB_Winnipeg_CWEC", "winnipeg", {"winnipeg", "thunderbay", "le_pas", "churchill"}},
    {"CAN_SK_Saskatoon_CWEC", "saskatoon", {"regina", "estevan", "swift_current", "north_battleford"}},
    {"CAN_AB_Calgary_CWEC", "calgary", {"calgary", "edmonton", "medicine_hat", "fort_mcmurray", "fort_st_john",
                             "prince_george"}},
    {"CAN_BC_Vancouver_CWEC", "vancouver", {"vancouver", "victoria", "abbotsford", "port_hardy", "prince_rupert",
                               "kamloops", "summerland"}},
    {"CAN_YT_Whitehorse_CWEC", "whitehorse", {"whitehorse", "inuvik", "yellowknife", "resolute"}},
    {"CAN_NS_Shearwater_CWEC", "halifax", {"halifax", "sydney"}},
    {"CAN_NF_St.Johns_CWEC", "st_johns", {"stjohns", "stephenville"}},
    {"nzl_wellington_iwec", "Wellington", {"nzl_wellington", "NZChristchurch", "NZAuckland"}},
    {"USA_FL_Miami_iwec", "miami", {"miami"}},
};

// Where the weather of ESP-r 13's files of the Americas and of New Zealand
// was recorded (the station's latitude, north positive, and longitude, east
// positive), for the choice of a stand-in close by.
struct ClimatePlace {
    // Compared letter for letter with EsprClimate::file, so the case and the inner dots must be
    // those of the installed file.
    const char* file;
    double latitude, longitude;
};
// Mexico City is listed under two file names with the same coordinates, so equal distances do
// occur; ClosestClimateFileNear settles them by climate.
const ClimatePlace kClimatePlaces[] = {
    {"CAN_AB_Calgary_CWEC", 51.11, -114.02},     {"CAN_BC_Vancouver_CWEC", 49.18, -123.17},
    {"CAN_MB_Winnipeg_CWEC", 49.92, -97.23},     {"CAN_NF_St.Johns_CWEC", 47.62, -52.75},
    {"CAN_NS_Shearwater_CWEC", 44.63, -63.50},   {"CAN_ON_Toronto_CWEC", 43.67, -79.63},
    {"CAN_PQ_Quebec_CWEC", 46.80, -71.38},       {"CAN_SK_Saskatoon_CWEC", 52.17, -106.68},
    {"CAN_YT_Whitehorse_CWEC", 60.72, -135.07},  {"can_montreal", 45.47, -73.75},
    {"can_ottawa", 45.32, -75.67},               {"USA_AK_Fairbanks_iwec", 64.82, -147.87},
    {"USA_AZ_Phoenix_iwec", 33.43, -112.02},     {"USA_CA_San_Francisco_TMY3", 37.62, -122.40},
    {"USA_CO_Boulder_TMY2", 40.02, -105.25},     {"USA_FL_Miami_iwec", 25.82, -80.30},
    {"USA_FL_Tampa_TMY3", 27.97, -82.53},        {"USA_ID_Boise_iwec", 43.57, -116.22},
    {"USA_IL_Chicago_iwec", 41.98, -87.90},      {"USA_KY_Lexington", 38.03, -84.60},
    {"USA_MD_Baltimore_iwec", 39.17, -76.68},    {"USA_MN_Duluth_iwec", 46.83, -92.18},
    {"USA_MN_Minneapolis", 44.88, -93.22},       {"USA_NM_Albuquerque_iwec", 35.05, -106.62},
    {"USA_TN_Memphis_iwec", 35.05, -89.98},      {"USA_TX_El_Paso_iwec", 31.80, -106.40},
    {"USA_TX_Houston_iwec", 29.98, -95.37},      {"USA_VT_Burlington_iwec", 44.47, -73.15},
    {"MEX_Mexico-City_iwec", 19.43, -99.08},     {"mex_mexico.city.iwec", 19.43, -99.08},
    {"CUB_Guantanamo.Bay.NAS_TMY", 19.90, -75.15}, {"CUB_Pinar.del.Rio_SWERA", 22.42, -83.68},
    {"CUB_Santiago.de.Cuba_SWERA", 19.97, -75.85}, {"PRI_San.Juan_TMY2", 18.43, -66.00},
    {"nzl_wellington_iwec", -41.33, 174.80},
};
// Without a dot, find gives npos and the whole string is kept.
std::string place_of(const std::string& weather) { return weather.substr(0, weather.find('.')); }
}  // namespace

// Example: "edmonton.cwec" is cut to "edmonton", which is in the Calgary list, so the answer is
// CAN_AB_Calgary_CWEC. A name with no match, such as one that is already an ESP-r file name,
// passes through unchanged.
std::string EsprClimateFile(const std::string& weather) {
    const std::string place = place_of(weather);
    for (const auto& f : kFiles)
        for (const char* p : f.places)
            if (place == p) return f.file;
    return weather;
}

// On false, latitude and longitude are left as they were, so the result must be checked before
// they are used.
bool EsprClimatePlace(const std::string& file, double& latitude, double& longitude) {
    for (const ClimatePlace& p : kClimatePlaces)
        if (file == p.file) {
            latitude = p.latitude;
            longitude = p.longitude;
            return true;
        }
    return false;
}

// Great-circle distance by the haversine formula, with all angles in degrees. One degree of
// latitude comes to about 111.2 km. Longitudes may differ by a full turn, since the sine is
// squared, but east and west must have the same signs in both points.
double DistanceKm(double lat1, double lon1, double lat2, double lon2) {
    constexpr double kRad = 3.14159265358979323846 / 180.0, kEarth = 6371.0;
    const double a = std::sin((lat2 - lat1) * kRad / 2), b = std::sin((lon2 - lon1) * kRad / 2);
    const double h = a * a + std::cos(lat1 * kRad) * std::cos(lat2 * kRad) * b * b;
    // Rounding can lift h slightly above 1 for points on opposite sides of the globe, and asin
    // would then give NaN.
    return 2 * kEarth * std::asin(std::sqrt(std::min(1.0, h)));
}

// Answers only for a place that has a file of its own: "calgary" gives one, "edmonton" gives an
// empty string, although EsprClimateFile would send Edmonton's weather to the Calgary file.
std::string EsprOwnClimateFile(const std::string& key) {
    for (const auto& f : kFiles)
        if (key == f.own) return f.file;
    return "";
}

// Goes through the list line by line, collecting one item at a time between *item tags. An item is
// kept only if it names a file present in climateFolder, has a mean for each of the 12 months and
// is not test weather. A list that cannot be opened gives an empty result, not an error.
std::vector<EsprClimate> ReadClimateList(const std::string& listPath, const std::string& climateFolder) {
    static const char* kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::vector<EsprClimate> out;
    std::ifstream in(listPath);
    if (!in) return out;
    EsprClimate item;
    std::array<bool, 12> seen{};
    bool help = false, test = false;
    // Closes the item collected so far and clears the state, so that no month or test mark passes
    // to the next one. The call at the first *item finds nothing complete and adds nothing.
    auto finish = [&] {
        // With an error code, is_regular_file answers false for an unreadable path instead of
        // throwing.
        std::error_code ec;
        const bool all = std::all_of(seen.begin(), seen.end(), [](bool b) { return b; });
        if (all && !test && !item.file.empty() &&
            std::filesystem::is_regular_file(climateFolder + "/" + item.file, ec))
            out.push_back(item);
        item = EsprClimate{};
        seen = {};
        help = test = false;
    };
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream ls(line);
        std::string tag;
        if (!(ls >> tag)) continue;
        if (tag == "*item") {
            finish();
        } else if (tag == "*dbfl") {
            std::string path;
            ls >> path;
            // Only the last part of the path is kept, with either kind of slash, because the file
            // is looked for in climateFolder and not where the list says.
            const std::size_t slash = path.find_last_of("/\\");
            item.file = slash == std::string::npos ? path : path.substr(slash + 1);
        } else if (tag == "*name" || tag == "*aide") {
            // The simulator's own test weather ("ESP-r test weather",
            // "BESTEST drycold") is no place's typical year.
            std::string lower = line;
            // std::tolower is undefined for negative values, which a plain char above 127 can
            // have; hence the cast to unsigned char.
            for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            if (lower.find("test") != std::string::npos) test = true;
        } else if (tag == "*help_start") {
            help = true;
        } else if (tag == "*help_end") {
            help = false;
        } else if (help) {
            // " Jan  -11.1 @ 5h00 Thu  4   16.7 @15h00 Thu 25   2.0": the
            // month's minimum, maximum and, last, its mean.
            for (int m = 0; m < 12; ++m) {
                if (tag != kMonths[m]) continue;
                std::string word, last;
                while (ls >> word) last = word;
                char* end = nullptr;
                const double mean = std::strtod(last.c_str(), &end);
                // The whole word must be a number, so a sentence of the help text that happens to
                // begin with a month's name is not counted. A month refused here stays unseen and,
                // unless a later line gives it, finish drops the item.
                if (!last.empty() && end && *end == '\0' && std::isfinite(mean) && mean > -80 && mean < 60) {
                    item.monthlyMean[static_cast<std::size_t>(m)] = mean;
                    seen[static_cast<std::size_t>(m)] = true;
                }
            }
        }
    }
    // No *item follows the last entry, so it has to be closed here.
    finish();
    return out;
}

// Heating degree-days to a base of 18 C from monthly means. A January mean of 2.0 adds 31 x 16 =
// 496; a month warmer than 18 adds 0 rather than taking away from the winter.
double MonthlyDegreeDays(const std::array<double, 12>& monthlyMean) {
    double dd = 0;
    for (int m = 0; m < 12; ++m) dd += kDays[m + 1] * std::max(0.0, 18.0 - monthlyMean[static_cast<std::size_t>(m)]);
    return dd;
}

namespace {
// The climate part of the distance between a station and a file: the
// squared relative differences of the annual degree-days and of the
// coldest month's shortfall below 18 C.
double climate_distance(const std::array<double, 12>& station, const EsprClimate& f, bool summer) {
    const double dd = MonthlyDegreeDays(station);
    const double coldest = *std::min_element(station.begin(), station.end());
    // A station with (almost) no heating season is compared on a scale of
    // 100 degree-days and 1 K, so that the differences stay finite.
    const double ddScale = std::max(dd, 100.0);
    const double coldScale = std::max(18.0 - coldest, 1.0);
    // Example: a station with 4000 degree-days against a file with 4400 gives a = 0.1, which adds
    // 0.01 to the sum. Squaring makes a file that is too cold count like one that is too warm.
    const double a = (MonthlyDegreeDays(f.monthlyMean) - dd) / ddScale;
    const double b = (*std::min_element(f.monthlyMean.begin(), f.monthlyMean.end()) - coldest) / coldScale;
    // Stays 0 without summer, so the sum then compares winters only.
    double c = 0;
    if (summer) {
        // The warmest month's excess over 12 C, on a scale of at least 1 K.
        const double warmest = *std::max_element(station.begin(), station.end());
        c = (*std::max_element(f.monthlyMean.begin(), f.monthlyMean.end()) - warmest) /
            std::max(warmest - kSummerBaseC, 1.0);
    }
    return a * a + b * b + c * c;
}
}  // namespace

// Looks first for a file close by with a similar climate, then for the nearest one of similar
// heating season at any distance. The result is empty only if nothing qualifies, as with an empty
// list. The station's longitude must count east as positive, as kClimatePlaces does; why and km
// may be null.
std::string ClosestClimateFileNear(const std::array<double, 12>& station, double latitude, double longitude,
                                   const std::vector<EsprClimate>& files, StandInRule* why, double* km,
                                   bool summer) {
    const double dd = MonthlyDegreeDays(station);
    // The difference is relative to the station's degree-days, with the same floor of 100 as in
    // climate_distance, so that a place without a winter does not divide by zero.
    auto gap = [&](const EsprClimate& f) { return std::fabs(MonthlyDegreeDays(f.monthlyMean) - dd) / std::max(dd, 100.0); };
    auto distance = [&](const EsprClimate& f) {
        double lat = 0, lon = 0;
        // A file without a known position is not dropped here but gets kUnknownPlaceKm, and that
        // figure is also what the caller receives in km if such a file is chosen.
        return EsprClimatePlace(f.file, lat, lon) ? DistanceKm(latitude, longitude, lat, lon) : kUnknownPlaceKm;
    };
    const double coldest = *std::min_element(station.begin(), station.end());
    auto coldGap = [&](const EsprClimate& f) {
        return std::fabs(*std::min_element(f.monthlyMean.begin(), f.monthlyMean.end()) - coldest);
    };
    const double warmest = *std::max_element(station.begin(), station.end());
    auto warmGap = [&](const EsprClimate& f) {
        return std::fabs(*std::max_element(f.monthlyMean.begin(), f.monthlyMean.end()) - warmest);
    };
    // The nearest of the files close by of much the same heating season
    // (and, for the files close by, much the same winter).
    auto pick = [&](double band, double coldK, double warmK, double withinKm, double& bestKm) {
        std::string best;
        double bestClimate = 0;
        for (const EsprClimate& f : files) {
            if (gap(f) > band || coldGap(f) > coldK || warmGap(f) > warmK) continue;
            const double k = distance(f);
            if (k > withinKm) continue;
            const double d = climate_distance(station, f, summer);
            if (best.empty() || k < bestKm || (k == bestKm && d < bestClimate)) {
                best = f.file;
                bestKm = k;
                bestClimate = d;
            }
        }
        return best;
    };
    double chosenKm = 0;
    // Infinity switches a limit off, since no finite difference exceeds it.
    const double any = std::numeric_limits<double>::infinity();
    std::string chosen =
        pick(kNearbyDegreeDayBand, kNearbyColdestMonthK, summer ? kNearbyWarmestMonthK : any, kNearbyKm, chosenKm);
    StandInRule rule = chosen.empty() ? StandInRule::kNone : StandInRule::kNearby;
    if (chosen.empty()) {
        // Finds the smallest degree-day gap among the files, so that the second search can be
        // widened to suit what is installed.
        double closest = 0;
        for (std::size_t k = 0; k < files.size(); ++k) {
            const double g = gap(files[k]);
            if (k == 0 || g < closest) closest = g;
        }
        // If the best file is off by more than the standard band, the band grows to that gap plus
        // the slack. The choice then still falls on the nearest of the files that match about
        // equally well, not on the nearest of all.
        const double band = std::max(kStandInDegreeDayBand, closest + kStandInDegreeDaySlack);
        // With summer the warmest month is held to its limit first; the search below gives up that
        // limit when no file meets it.
        if (summer) chosen = pick(band, any, kNearbyWarmestMonthK, any, chosenKm);
        if (chosen.empty()) chosen = pick(band, any, any, any, chosenKm);
        if (!chosen.empty()) rule = StandInRule::kByClimate;
    }
    if (why) *why = rule;
    if (km) *km = chosenKm;
    return chosen;
}

// Compares climate alone, without regard to where the files are from. On a tie the earlier file in
// the list stays, and an empty list gives an empty string.
std::string ClosestClimateFile(const std::array<double, 12>& station, const std::vector<EsprClimate>& files,
                               bool summer) {
    std::string best;
    double bestDistance = 0;
    for (const EsprClimate& f : files) {
        const double distance = climate_distance(station, f, summer);
        if (best.empty() || distance < bestDistance) {
            best = f.file;
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace espr
