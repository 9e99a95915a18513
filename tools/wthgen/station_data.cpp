/*
 * Turns parsed statistics into station records and lays these out as the binary data file, the
 * directory text and the design-temperature table. Deriving a record rounds the climate values
 * first and then runs the core's solar routines on the rounded values. The output functions work
 * from the same station list, and a station is identified by its position in it, so records must
 * be kept in that order. The text functions use fixed-width columns, which is why name lengths and
 * code page conversion are checked before a name is placed.
 */
#include "rt/std_common.h"

#include "station_data.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "qor/weather/solar_surfaces.h"

namespace wthgen {

// ---------------------------------------------------------------- psychrometrics

double saturation_pressure(double t, bool over_ice) {
    // The fits work in kelvin and give the natural logarithm of the pressure in pascals, hence the
    // exp. Both come to about 611 Pa at 0 C.
    const double T = t + 273.15;
    if (over_ice)
        return std::exp(-5.6745359e3 / T + 6.3925247 - 9.6778430e-3 * T + 6.2215701e-7 * T * T +
                        2.0747825e-9 * T * T * T - 9.4840240e-13 * T * T * T * T +
                        4.1635019 * std::log(T));
    return std::exp(-5.8002206e3 / T + 1.3914993 - 4.8640239e-2 * T + 4.1764768e-5 * T * T -
                    1.4452093e-8 * T * T * T + 6.5459673 * std::log(T));
}

// Mass of water vapour per mass of dry air; 0.621945 is the ratio of their molar masses. Both
// pressures must be in the same unit and p must exceed pw. With pw = 1000 and p = 101000 the
// result is 0.00622.
double humidity_ratio(double pw, double p) { return 0.621945 * pw / (p - pw); }

namespace {

// Humidity ratio of air at dry bulb t whose thermodynamic wet bulb is ts:
// ASHRAE equation 33 above freezing, 35 below (wet bulb over ice).
double ratio_from_wet_bulb(double t, double ts, double p) {
    // A wet bulb of exactly 0 takes the liquid-water branch. In both branches ts = t cancels the
    // fraction and leaves wss, the saturated ratio, which wet_bulb uses to recognise saturated
    // air.
    const bool ice = ts < 0;
    const double wss = humidity_ratio(saturation_pressure(ts, ice), p);
    if (!ice) return ((2501 - 2.326 * ts) * wss - 1.006 * (t - ts)) / (2501 + 1.86 * t - 4.186 * ts);
    return ((2830 - 0.24 * ts) * wss - 1.006 * (t - ts)) / (2830 + 1.86 * t - 2.1 * ts);
}

// Halves are rounded away from zero: -12.25 to one decimal gives -12.3. The work is done in double
// and narrowed to float only at the end.
float round_to(double x, int decimals) {
    const double f = std::pow(10.0, decimals);
    return float(std::round(x * f) / f);
}

}  // namespace

double wet_bulb(double t, double td, double p) {
    // Air cooled to its dew point is saturated without losing moisture, so the saturated ratio at
    // td is the actual ratio of the air. This is the target the search below must reach.
    const double w = humidity_ratio(saturation_pressure(td, false), p);
    // The wet bulb lies between a low bound and the dry bulb; the humidity
    // ratio implied by a trial wet bulb rises with it.
    if (ratio_from_wet_bulb(t, t, p) <= w) return t;
    // Saturated air has returned above, so hi starts on the side where the ratio is too high. The
    // low end lies 30 K under the smaller of the two temperatures.
    double lo = std::min(td, t) - 30, hi = t;
    // Each pass halves the interval. For t = 20 and td = 10 it runs from -20 to 20, and 36
    // halvings bring its width of 40 below 1e-9. The limit of 200 passes guarantees an end.
    for (int i = 0; i < 200 && hi - lo > 1e-9; ++i) {
        const double mid = 0.5 * (lo + hi);
        if (ratio_from_wet_bulb(t, mid, p) < w)
            lo = mid;
        else
            hi = mid;
    }
    return 0.5 * (lo + hi);
}

// Estimates a temperature spread for each month from the twelve monthly means alone: colder months
// and a larger swing over the year give a larger spread. With a yearly deviation of 12, a month at
// -10 gets 1.45 + 0.29 + 0.797 = 2.54 and one at 20 gets 1.67. No result is below floor.
Months erbs_daily_sd(const Months& monthly_mean, double floor) {
    double mean = 0;
    for (double t : monthly_mean) mean += t / 12;
    // The variance divides by 12, not 11, and gives months equal weight whatever their length.
    double var = 0;
    for (double t : monthly_mean) var += (t - mean) * (t - mean) / 12;
    const double sigma_year = std::sqrt(var);
    Months out{};
    for (int m = 0; m < 12; ++m)
        out[m] = std::max(floor, 1.45 - 0.0290 * monthly_mean[m] + 0.0664 * sigma_year);
    return out;
}

// ---------------------------------------------------------------- the record

StationRecord derive_station(const StatFile& s) {
    StationRecord r;
    const Months sd = erbs_daily_sd(s.dry_bulb);
    double ground = 0;
    for (int m = 0; m < 12; ++m) {
        r.temp[m] = round_to(s.dry_bulb[m], 1);
        // The wet bulb is computed from the unrounded inputs and rounded once, so rounding errors
        // do not add up. The same station pressure serves all twelve months.
        r.wbtemp[m] = round_to(wet_bulb(s.dry_bulb[m], s.dew_point[m], s.pressure), 1);
        // From m/s to km/h: 5 becomes 18.
        r.wind[m] = round_to(s.wind[m] * 3.6, 1);
        // The limit is applied after rounding, with the same float constant that the plausibility
        // check in main compares against, so a value at the limit passes.
        r.stdtmp[m] = std::max(0.2f, round_to(sd[m], 1));
        // From Wh to MJ: 3500 Wh/m2 becomes 12.6 MJ/m2.
        r.global[m] = round_to(s.global[m] * 0.0036, 2);
        r.difuse[m] = round_to(s.diffuse[m] * 0.0036, 2);
        r.tmpamp[m] = round_to(s.daily_range[m], 1);
        ground += s.deep_ground[m] / 12;
    }
    // Heating design uses the 99.6 % value, while the cooling pair below uses the 1 % values. The
    // dry and wet bulb must come from the same percentage, since the wet bulb is the one
    // coincident with that dry bulb.
    r.dhdbt = round_to(s.heating_db996, 1);
    r.dgt = round_to(ground, 2);
    r.degday = round_to(s.hdd18, 0);
    r.ctylat = round_to(s.latitude, 2);
    r.dcdbt = round_to(s.cooling_db010, 1);
    r.dcwbt = round_to(s.cooling_wb010, 1);
    // This and the 99 % heating temperature do not go into the binary record; they are kept for
    // the design-temperature table.
    r.elevation = round_to(s.elevation, 1);
    r.heating_db990 = round_to(s.heating_db990, 1);

    // The radiation on vertical surfaces and the hot-water index, by the
    // core's own routines from the values as stored, so that the station
    // gives the same results read from the directory or completed from a
    // user weather file.
    qor::solar::Monthly global, difuse, temp;
    // The core's monthly arrays count from 1 and the record's from 0, hence the shift. Copying
    // from r and not from s is what passes on the rounded values.
    for (int m = 1; m <= 12; ++m) {
        global(m) = r.global[m - 1];
        difuse(m) = r.difuse[m - 1];
        temp(m) = r.temp[m - 1];
    }
    qor::solar::StationSky sky;
    // The sky must be derived before VRTSOL, which takes it as input along with the radiation.
    qor::solar::derive_sky(r.ctylat, temp, true, false, qor::solar::standard_sun_tables(), sky);
    qor::solar::Surfaces soldat;
    qor::solar::VRTSOL(sky, global, difuse, soldat);
    // The surface values are stored as computed, without the rounding given to the other fields.
    for (int j = 1; j <= 5; ++j)
        for (int m = 1; m <= 12; ++m) r.soldat[j - 1][m - 1] = soldat(j, m);
    float index = 0;
    qor::solar::ESTNDX(global, temp, index);
    r.findex = round_to(index, 2);
    return r;
}

// Packs a record into 152 four-byte floats, 608 bytes. Words 0 to 59 hold five surfaces of twelve
// months, 60 to 143 the seven monthly series, 144 to 150 the single values, and word 151 stays
// zero. March wind, for example, is word 60 + 12 * 2 + 2 = 86, at byte 344.
std::string record_bytes(const StationRecord& r) {
    float w[152] = {};
    for (int j = 0; j < 5; ++j)
        for (int m = 0; m < 12; ++m) w[12 * j + m] = r.soldat[j][m];
    // The order of this list, and of the single values below, is the file layout; changing it
    // moves fields for whoever reads the records.
    const std::array<float, 12>* series[7] = {&r.temp,   &r.wbtemp, &r.wind,  &r.stdtmp,
                                              &r.global, &r.difuse, &r.tmpamp};
    for (int k = 0; k < 7; ++k)
        for (int m = 0; m < 12; ++m) w[60 + 12 * k + m] = (*series[k])[m];
    const float single[7] = {r.dhdbt, r.dgt, r.degday, r.ctylat, r.dcdbt, r.dcwbt, r.findex};
    for (int k = 0; k < 7; ++k) w[144 + k] = single[k];
    std::string out(608, '\0');
    for (int k = 0; k < 152; ++k) {
        std::uint32_t u;
        // Copies the bits of the float without converting the value. The shifts then write the low
        // byte first on any host, so 1.0 is stored as 00 00 80 3F.
        std::memcpy(&u, &w[k], 4);
        for (int b = 0; b < 4; ++b) out[4 * k + b] = char((u >> (8 * b)) & 0xFF);
    }
    return out;
}

// ---------------------------------------------------------------- the directory

const std::vector<Region>& bundled_regions() {
    // In the order of the regional electricity emission factors.
    static const std::vector<Region> r = {
        {"British Columbia", "Colombie-Britannique"},
        {"Alberta", "Alberta"},
        {"Saskatchewan", "Saskatchewan"},
        {"Manitoba", "Manitoba"},
        {"Ontario", "Ontario"},
        {"Quebec", "Québec"},
        {"New Brunswick", "Nouveau-Brunswick"},
        {"Prince Edward Island", "I.P.É."},
        {"Nova Scotia", "Nouvelle-Écosse"},
        {"Newfoundland", "Terre-Neuve"},
        {"Yukon", "Yukon"},
        {"Northwest Territory", "Territoire du N.-O."},
        {"Nunavut", "Nunavut"},
        {"Other countries", "Autres pays"},
    };
    return r;
}

// The position in this list, counted from 1, is the station number in all outputs, so inserting or
// moving an entry renumbers those after it. The third value is the position, also from 1, in
// bundled_regions: 5 for Ottawa means Ontario.
const std::vector<Station>& bundled_stations() {
    static const std::vector<Station> s = {
        {"Kamloops", "Kamloops", 1, "BC", "CAN_BC_Kamloops.AP.718870_CWEC2016.stat"},
        {"Prince George", "Prince George", 1, "BC", "CAN_BC_Prince.George.Intl.AP.718960_CWEC2016.stat"},
        {"Vancouver", "Vancouver", 1, "BC", "CAN_BC_Vancouver.Intl.AP.718920_CWEC2016.stat"},
        {"Victoria", "Victoria", 1, "BC", "CAN_BC_Victoria.Intl.AP.717990_CWEC2016.stat"},
        {"Calgary", "Calgary", 2, "AB", "CAN_AB_Calgary.Intl.AP.718770_CWEC2016.stat"},
        {"Edmonton", "Edmonton", 2, "AB", "CAN_AB_Edmonton.Intl.AP.711230_CWEC2016.stat"},
        {"Fort McMurray", "Fort McMurray", 2, "AB", "CAN_AB_Fort.McMurray.AP.716890_CWEC2016.stat"},
        {"Regina", "Regina", 3, "SK", "CAN_SK_Regina.Intl.AP.715140_CWEC2016.stat"},
        {"Saskatoon", "Saskatoon", 3, "SK", "CAN_SK_Saskatoon.Intl.AP.718660_CWEC2016.stat"},
        {"The Pas", "Le Pas", 4, "MB", "CAN_MB_The.Pas.AP.718670_CWEC2016.stat"},
        {"Winnipeg", "Winnipeg", 4, "MB", "CAN_MB_Winnipeg-Richardson.Intl.AP.718520_CWEC2016.stat"},
        {"London", "London", 5, "ON", "CAN_ON_London.Intl.AP.716230_CWEC2016.stat"},
        {"Ottawa", "Ottawa", 5, "ON", "CAN_ON_Ottawa-Macdonald-Cartier.Intl.AP.716280_CWEC2016.stat"},
        {"Sudbury", "Sudbury", 5, "ON", "CAN_ON_Sudbury.AP.717300_CWEC2016.stat"},
        {"Thunder Bay", "Thunder Bay", 5, "ON", "CAN_ON_Thunder.Bay.717490_CWEC.stat"},
        {"Toronto", "Toronto", 5, "ON", "CAN_ON_Toronto.Pearson.Intl.AP.716240_CWEC2016.stat"},
        {"Windsor", "Windsor", 5, "ON", "CAN_ON_Windsor.Intl.AP.715380_CWEC2016.stat"},
        {"Montreal", "Montréal", 6, "QC", "CAN_QC_Montreal-Trudeau.Intl.AP.716270_CWEC2016.stat"},
        {"Quebec", "Québec", 6, "QC", "CAN_QC_Quebec-Lesage.Intl.AP.717140_CWEC2016.stat"},
        {"Sept-Iles", "Sept-Iles", 6, "QC", "CAN_QC_Sept-Iles.AP.718110_CWEC2016.stat"},
        {"Fredericton", "Fredericton", 7, "NB", "CAN_NB_Fredericton.Intl.AP.717000_CWEC2016.stat"},
        {"Saint John", "Saint John", 7, "NB", "CAN_NB_Saint.John.AP.716090_CWEC2016.stat"},
        {"Charlottetown", "Charlottetown", 8, "PE", "CAN_PE_Charlottetown.AP.717060_CWEC2016.stat"},
        {"Halifax", "Halifax", 9, "NS", "CAN_NS_CFB.Shearwater.716010_CWEC2016.stat"},
        {"Sydney", "Sydney", 9, "NS", "CAN_NS_Sydney-McCurdy.AP.717070_CWEC2016.stat"},
        {"Goose Bay", "Goose Bay", 10, "NL", "CAN_NL_Goose.Bay.AP-CFB.Goose.Bay.718160_CWEC2016.stat"},
        {"St. John's", "St. John's", 10, "NL", "CAN_NL_St.Johns.Intl.AP.718010_CWEC2016.stat"},
        {"Whitehorse", "Whitehorse", 11, "YT", "CAN_YT_Whitehorse.Intl.AP.719640_CWEC2016.stat"},
        {"Inuvik", "Inuvik", 12, "NT", "CAN_NT_Inuvik-Zubko.AP.719570_CWEC2016.stat"},
        {"Yellowknife", "Yellowknife", 12, "NT", "CAN_NT_Yellowknife.AP.719360_CWEC2016.stat"},
        {"Iqaluit", "Iqaluit", 13, "NU", "CAN_NU_Iqaluit.AP.719090_CWEC2016.stat"},
        {"Resolute", "Resolute", 13, "NU", "CAN_NU_Resolute.AP.719240_CWEC2016.stat"},
        {"Miami, FL, USA", "Miami, FL, É.-U.", 14, "FL", "USA_FL_Miami.Intl.AP.722020_TMY3.stat"},
    };
    return s;
}

// Converts a name to one byte per character, so that string length equals column width in the
// directory. A character outside printable ASCII and the table is an error, never dropped or
// replaced. On failure out may hold part of a name.
bool to_dos(std::string_view utf8, std::string& out, std::string& error) {
    // The fourteen accented letters the directory reader converts, as
    // UTF-8 and as DOS code page bytes.
    static const struct {
        const char* utf8;
        unsigned char dos;
    } accents[] = {{"é", 0x82}, {"à", 0x85}, {"É", 0x90}, {"è", 0x8A}, {"ê", 0x88},
                   {"û", 0x96}, {"â", 0x83}, {"ô", 0x93}, {"ë", 0x89}, {"ç", 0x87},
                   {"î", 0x8C}, {"ï", 0x8B}, {"ù", 0x97}, {"ü", 0x81}};
    out.clear();
    std::size_t i = 0;
    while (i < utf8.size()) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        if (c >= 0x20 && c < 0x7F) {
            out += char(c);
            ++i;
            continue;
        }
        bool found = false;
        for (const auto& a : accents) {
            const std::size_t n = std::strlen(a.utf8);
            // substr stops at the end of the text, so a letter cut off in the middle simply fails
            // to match.
            if (utf8.substr(i, n) == a.utf8) {
                out += char(a.dos);
                i += n;
                found = true;
                break;
            }
        }
        if (!found) {
            error.assign(1, '"').append(utf8).append("\": character not in the directory's code page");
            return false;
        }
    }
    // The limit applies to converted bytes: "Québec" counts 6, not its 7 UTF-8 bytes. "Prince
    // Edward Island" has exactly 20 and just fits.
    if (out.size() > 20) {
        error.assign(1, '"').append(utf8).append("\": longer than 20 characters");
        return false;
    }
    return true;
}

namespace {

// The name must not exceed 20 bytes, or the unsigned subtraction would wrap to a huge count;
// to_dos has checked this for names that reach here.
std::string field20(const std::string& s) { return s + std::string(20 - s.size(), ' '); }

// Names four to a line (format 4A20); one empty line for an empty list.
bool name_lines(const std::vector<const char*>& names, std::string& out, std::string& error) {
    if (names.empty()) {
        out += "\r\n";
        return true;
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        std::string dos;
        if (!to_dos(names[i], dos, error)) return false;
        out += field20(dos);
        // Ends a line after each fourth name and after the last. The two cases share one test, so
        // a list of exactly four gets one line end and no blank line after it.
        if (i % 4 == 3 || i + 1 == names.size()) out += "\r\n";
    }
    return true;
}

}  // namespace

// Writes the counts and data file name, the English region names, the region number of each
// station, the English station names, and then the French names of regions and stations. The text
// is built in t and handed over only when complete, so out is unchanged on failure.
bool directory_text(const std::vector<Region>& regions, const std::vector<Station>& stations,
                    const std::string& data_name, std::string& out, std::string& error) {
    if (stations.empty() || stations.size() > 256 || regions.empty() || regions.size() > 63) {
        error = "a directory holds 1 to 256 stations and 1 to 63 regions";
        return false;
    }
    if (data_name.empty() || data_name.size() > 12) {
        error = "the data file name must have 1 to 12 characters";
        return false;
    }
    std::string t;
    char head[64];
    // Two five-column numbers and five blanks put the file name at column 16; 33 stations and 14
    // regions give "   33   14     WTH910.DAT".
    std::snprintf(head, sizeof head, "%5d%5d     ", int(stations.size()), int(regions.size()));
    t += head + data_name + "\r\n";

    std::vector<const char*> en, fr;
    for (const auto& r : regions) en.push_back(r.english);
    if (!name_lines(en, t, error)) return false;
    for (std::size_t i = 0; i < stations.size(); ++i) {
        const int reg = stations[i].region;
        if (reg < 1 || reg > int(regions.size())) {
            error = std::string(stations[i].english) + ": region out of range";
            return false;
        }
        std::snprintf(head, sizeof head, "%5d", reg);
        t += head;
        // Fifteen numbers to a line, with a line end after the last: 33 stations take lines of 15,
        // 15 and 3.
        if (i % 15 == 14 || i + 1 == stations.size()) t += "\r\n";
    }
    en.clear();
    for (const auto& s : stations) en.push_back(s.english);
    if (!name_lines(en, t, error)) return false;
    for (const auto& r : regions) fr.push_back(r.french);
    if (!name_lines(fr, t, error)) return false;
    fr.clear();
    for (const auto& s : stations) fr.push_back(s.french);
    if (!name_lines(fr, t, error)) return false;
    out = t;
    return true;
}

std::string design_text(const std::vector<Station>& stations, const std::vector<StationRecord>& records) {
    std::string t =
        "# Design temperatures by city, one city a line; city n is station n of WTH910.Dir.\r\n"
        "# Columns 1-20 city, 22-23 province or state, then six values of 8 columns (F8.1):\r\n"
        "#   1 elevation (m)          2 heating dry bulb 99 % (C)   3 heating dry bulb 99.6 % (C)\r\n"
        "#   4 cooling dry bulb 1 % (C)   5 mean coincident wet bulb at 4 (C)\r\n"
        "#   6 heating degree-days below 18 C\r\n"
        "# Lines beginning with # are comments.  Sources: see README.md of the data folder.\r\n";
    // Pairs stations and records by position and stops at the shorter list, so the caller must
    // pass records with none left out.
    for (std::size_t i = 0; i < stations.size() && i < records.size(); ++i) {
        const auto& r = records[i];
        std::string name = stations[i].english;
        name = name.substr(0, 20);
        const char* code = stations[i].province;
        char line[160];
        // The name and the two-letter code are padded to fixed width, so the six numbers start at
        // column 24. The 99 % heating value comes before the 99.6 % one, as the heading lines
        // state. A row takes 71 columns plus the line end, well within the buffer.
        std::snprintf(line, sizeof line, "%-20s %-2.2s%8.1f%8.1f%8.1f%8.1f%8.1f%8.1f\r\n", name.c_str(),
                      code, r.elevation, r.heating_db990, r.dhdbt, r.dcdbt, r.dcwbt, r.degday);
        t += line;
    }
    return t;
}

}  // namespace wthgen
