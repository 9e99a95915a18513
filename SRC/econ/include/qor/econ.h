// Fuel costs, the new-house standard's component tests and rating summary,
// and the life-cycle economics of two houses.
//
// Fuel library: the core keeps one library of up to 80 rate entries in
// FUELC01/FUELC02.  FUELLD loads a fuel-cost file into it (the core's own
// text form, ".CST", else the main program's library form through the
// fuel-cost loader registered in HOST); FUELHAND clears, loads, writes and
// lists it; FRLOAD turns the house's rate numbers into fuel codes and back;
// SETFUELRATE prepares the library and the rate numbers for runs that start
// from the quick-entry options.
//
// Standard: ASTERPASS (window energy rating) and DHWCOMPLY (hot-water
// stand-by loss or energy factor) are pure pass tests; ECSUM writes the
// rating summary of the text report and, in the standard's mode, its three
// default checks.
//
// Economics: ECOHND resets, reads, writes (".eda"), calculates (ECOCAL) and
// prints (ECORPT) the analysis held in ECODAT/ECODATC.
//
// Every routine takes its arguments by reference; none ends the process.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "rt/farray.h"
#include "rt/ftext.h"
#include "rt/types.h"

namespace qor {

// ---------------------------------------------------------------------------
// Fuel-cost files and the fuel library
// ---------------------------------------------------------------------------

// Loads the fuel-cost file `fullname` (full or relative; searched in the
// alternative folders when not found, and then receives the name tried
// last).  status 1 when a library was loaded (HFILE1 then holds the name
// found), else 0.  `flag` is passed on to the host's loader.
void FUELLD(rt::TextRef fullname, const rt::int32& flag, rt::int32& status);

// op 1 clear the library, 2 load HFILE1 (FCFLdd and FCFILN set on
// success), 3 write the library to HFILE1 as a fuel-cost text file, 7 list
// it in the text report.  status as each operation says; other ops only
// do the common set-up.
void FUELHAND(const rt::int32& op, rt::int32& status);

// mode 1: rate numbers FUELRT to fuel codes FUELID; `months` out (12 when a
// fuel's rates vary by month, else 1; 0 on failure).  Other modes: codes to
// numbers for `months` months (1 or 12); `months` out 0 on failure.  A
// failure clears FCFLdd and FRSet.
void FRLOAD(const rt::int32& mode, rt::int32& months);

// The units a fuel is sold in: how many fuel type `fuel_type` (1
// electricity, 2 natural gas, 3 oil, 4 propane, 5 wood) has (0 for another
// type), and the name of unit `unit` of it in the language in force (texts
// 10136-10140; empty for a unit the fuel does not have).
int fuel_unit_count(rt::int32 fuel_type);
std::string fuel_unit_name(rt::int32 fuel_type, rt::int32 unit);

// The fuel library and the quick-entry rate numbers for a calculation run.
void SETFUELRATE();

// Loads the fuel-cost file `name` (FUELLD), else the program's default fuel
// library (FUELLIB), and records the outcome: FCFLdd set when one loaded;
// then the full name found, in upper case, becomes FCFILN and the name
// loaded last (HFILES(4)); otherwise FCFILN is blanked.  Returns FCFLdd.
rt::int32 load_fuel_file_or_library(rt::TextRef name);

// The step FUELLD runs after a load so that every fuel type has a rate
// (the annual calculation's default rates): `added`(t) = t for each type
// given a default entry; status 0 when the library was full.  Until one is
// installed nothing is added and the status is left as it is.
using DefaultFuelRates = void (*)(rt::FArray<rt::int32, 5>& added, rt::int32& status);
void set_default_fuel_rates(DefaultFuelRates step);

// How many default rates the last FUELLD added to what its file gave.
int fuel_default_rates_added();

// ---------------------------------------------------------------------------
// The main program's fuel library file (".flc")
// ---------------------------------------------------------------------------

// One rate of a fuel library (fuel type 0 to 4).
struct FuelRate {
    std::string name;      // rate code, at most 8 characters
    rt::int32 id = 0;      // identifier, unique in the library
    std::string comment;   // description, at most 30 characters
    rt::int16 units = 0;   // unit of sale within the fuel type (1..5)
    rt::int32 fuel_type = 0;
    float minimum_charge = 0;
    float minimum_limit = 0;
    float block_price[4] = {0, 0, 0, 0};
    float block_limit[4] = {0, 0, 0, 0};
};

struct FuelLibrary {
    float version = 1.0f;
    std::vector<FuelRate> rates;
    std::vector<std::uint32_t> default_rate_ids;  // one per fuel type, 9999 none
    rt::int32 read_only = 0;
    rt::int16 next_id = 1;
};

// The library as the bytes of its file.
std::string fuel_library_bytes(const FuelLibrary& lib);
// Parses the bytes of a library file; false (and why) when they are not a
// complete library of a known version.
bool parse_fuel_library(const std::string& bytes, FuelLibrary& lib, std::string& why);
// Reads a library file (native path).
bool read_fuel_library(const std::string& native_path, FuelLibrary& lib, std::string& why);
// How many times the fuel-cost loader parsed a library's bytes since
// reset_econ (bytes the file cache keeps unchanged are parsed once).
std::size_t fuel_library_parses();

// The main program's fuel-cost loader: loads the library file named by the
// stored path `file_name` into FUELC01/FUELC02 (at most NMAXFUEL rates;
// NUMFUEL 0 when the file does not load).
void load_fuel_library_into_core(const char* file_name);

// Installs the econ area's steps into lower areas (the fuel-cost loader).
void install_econ_steps();

// ---------------------------------------------------------------------------
// The new-house standard: component tests, default checks, rating summary
// ---------------------------------------------------------------------------

// Window test: 1 pass, 0 fail.  `limit` receives the minimum rating
// applied; `status` 1, or 0 when the window type is beyond the known range.
rt::int32 ASTERPASS(rt::TextRef code, const rt::int32& length, const rt::real4& rating, rt::real4& limit,
                    rt::int32& status);

// Hot-water heater test: 1 pass, 0 fail.  Volume in L (units 1) or gallons
// (2 imperial, 3 US), insulation RSI or R; losses out in W or Btu/h.
rt::int32 DHWCOMPLY(const rt::int32& fuel, const rt::int32& type, const rt::real4& energy_factor,
                    const rt::real4& volume, const rt::real4& insulation, const rt::int32& units,
                    rt::real4& standby_loss, rt::real4& allowed_loss);

// Rating summary block of the report's third page (and the standard's
// default checks in its mode).  `cc` the carriage-control character.
void ECSUM(rt::TextRef cc, const rt::int32& length, const rt::int32& metric);
void ASTDEFWINDOWS(const rt::int32& metric);
void ASTDEFDHWSYS();
void ASTDEFIAC(const rt::int32& unit);

// ---------------------------------------------------------------------------
// Life-cycle economics
// ---------------------------------------------------------------------------

// op 2 read HFILE1, 3 write HFILE1, 4 calculate, 5 report, 6 reset.  After
// op 4 status is 1 when the analysis gave its results, 0 when it failed (the
// reason alerted, no result kept: ECORES(1..3) are 0).
void ECOHND(const rt::int32& op, rt::int32& status);
// Clears house ih (1 or 2); other values change nothing.
void ECOZOT(const rt::int32& ih);
// Input check 1 (down payment below price) or 2 (investment years within
// the period): iok 1 pass, 0 fail (iresp the alert's answer).
void ECOCHK(const rt::int32& ichk, rt::int32& iok, rt::int32& iresp);
void ECOCAL();
void ECORPT();

// The economics file's bytes for the blocks as they stand.
std::string economics_file_bytes();

// Forget what the routines keep between calls (unit names, flag files,
// the installed steps).
void reset_econ();

}  // namespace qor
