// The house description and the house data file: the defaults of a new
// house, the house-file handler with its reader and writer of the current
// layout, the foundation and room record groups, the version probe, the
// repairs after reading (weather reference, region fields, supplementary
// heating units, quick-entry foundation details), component locations and
// the unit conversion of a house.
//
// Every routine takes its arguments by reference.  No routine ends the
// process: failures come back as statuses.
#pragma once
#include <string>
#include <string_view>

#include "rt/farray.h"
#include "rt/ftext.h"
#include "rt/types.h"

namespace qor {

// ---------------------------------------------------------------------------
// House-file handler and the current layout
// ---------------------------------------------------------------------------

// mode 2: loads the house data file named in HFILE1 (status 1 loaded, 0 not);
// mode 3: saves the house to HFILE1 through a temporary file that replaces
// the target only when complete (status 1 written, 0 not).  A file that
// does not open leaves the house in the blocks as it was; a file that turns
// out damaged leaves the defaults of a new house (never a half-read house).
void HSEHND(const rt::int32& mode, rt::int32& status);
// Reads the house data file named in HFILE1 as HSEHND(2) does (status 1
// read, 0 not, house_file_state() telling why) and puts back what is not
// the house's as it was before (the file names, the fuel blocks, the
// quick-entry model, the library record): a check that a file reads which
// leaves nothing of it to the run's later loads.
void check_house_file(rt::int32& status);
// HSEHND's save and load with the house data file held in memory: the same
// writer writes into `image` exactly the bytes the file would hold, and the
// same reader reads the house back from it; no file is created, read or
// removed.  FILNAM.HFILE1 only names the image in messages.  Status 1 on
// success, as HSEHND.
void save_house_image(std::string& image, rt::int32& status);
void load_house_image(const std::string& image, rt::int32& status);

// The loader: reads the version record on the open unit and calls the
// reader of that version.  status 0 when the whole house was read.
void INBUFS(const rt::int32& unit, rt::int32& status);

// Reader of the current layout (format 900), the unit positioned behind
// the version record.  iform: the marker number read; istat: 0, negative at
// end of file, positive for an error (900 wrong layout, 234 no weather
// directory, HDF_BAD_COUNT for a count beyond its array).
void IN900(const rt::int32& unit, rt::int32& iform, rt::int32& istat);

// Writer of the current layout on an open binary unit: the version record
// and every record IN900 reads.  status 0 when written.
void OUTBFS(const rt::int32& unit, rt::int32& status);

// Status of a file whose count (entries of a type, rows, codes, rooms,
// foundations, readings) lies beyond the array it fills: the transfer stops
// before anything is written past the array.
constexpr rt::int32 HDF_BAD_COUNT = 8101;

// Status of a file that reads whole but holds a real that is not finite or
// not within its field's range (house_file_state().bad_real says which):
// the house is refused, nothing of it kept.
constexpr rt::int32 HDF_BAD_VALUE = 8102;

// A real of the house data file's records (as the blocks hold them now)
// that is not finite or not within its field's range: the field as the
// blocks name it ("RAWDAT.WINDOW(1,8,1)", or the block's element), its
// value and its range as texts, and the location code of its record.  An
// empty field when every one is sound.
struct StoredRealProblem {
    std::string field, value, range;
    rt::int32 record = 0;
};
// The first such real, the records walked as the writer walks them; the
// house's sizes (the air-leakage heights, the volume, the air changes at
// 50 Pa) have their ranges in the house's units, every other real the
// bound of a house's value (1e9).  `description_only`: the description
// alone, without the results and the values a calculation derives (what
// the check before a calculation looks at; a file read is looked at
// whole).
StoredRealProblem stored_real_problem(bool description_only = false);

// Format number of the current layout.
constexpr rt::int16 HDF_FORMAT = 900;

// What the last reading or writing of a house data file left behind.
struct HouseFileState {
    rt::int32 errloc = 0;         // location code of the group being transferred
    rt::FText<5> marktxt{};       // last marker text read
    rt::int16 marknum = 0;        // last marker number read
    rt::int32 load_status = 0;    // status of the last INBUFS of HSEHND
    rt::int32 save_status = 0;    // status of the last OUTBFS of HSEHND
    std::string save_reason;      // why the last save to a file failed (the system's reason), "" when it did not
    rt::FText<256> weather_dir{}; // weather directory name read from the file
    bool no_station = false;      // the house last read named no weather station
    StoredRealProblem bad_real;   // the real that made the last read fail with HDF_BAD_VALUE
};
const HouseFileState& house_file_state();
void reset_house_file_state();

// Steps of other subsystems that the handler runs around a load or a save:
// after a successful load (ageing of the air-tightness data, the ceiling
// height check, the house's fuel costs) and before a save (fuel rates into
// fuel identifiers).  Both are empty until their owners register them.
// Each area adds its own after-load step (they run in the order added; a
// step added twice runs once); nullptr removes them all.  A before-save
// step replaces the one before; nullptr restores the empty step.
using HouseFileStep = void (*)();
void set_after_house_load(HouseFileStep step);
void set_before_house_save(HouseFileStep step);
// The reset of the calculation's results that a new house runs; empty until
// the calculation registers it; nullptr restores the empty step.
void set_new_house_reset(HouseFileStep step);

// ---------------------------------------------------------------------------
// Version probe and readers of older files
// ---------------------------------------------------------------------------

// Kind of the file named in HFILE1: -1 not opened, 0 unknown or unreadable,
// 1 version 1.x, 2 quick-entry edition or version 8, 3 current, 7 version 7.
void WHATVER(rt::int32& iver);

// Readers of versions 7.x and 8.7x: they refuse every file
// (istat = unit + iver) with a message.
void IN71X(const rt::int32& unit, const rt::int32& iver, rt::int32& istat);
void IN87X(const rt::int32& unit, const rt::int32& iver, rt::int32& istat);

// Readers of version-8 files and of the quick-entry edition belong to the
// subsystem of older house files; until it registers them, the loader
// calls a stand-in that refuses the file (status unit + version).
using OlderHouseReader = void (*)(const rt::int32& unit, rt::int32& version, rt::int32& status);
void set_older_house_readers(OlderHouseReader in800, OlderHouseReader invr8);

// ---------------------------------------------------------------------------
// Record groups shared by reader and writer
// ---------------------------------------------------------------------------

// direction 1 reads the foundation group, any other value writes it.
void FOUNDATION_IO(const rt::int32& direction, const rt::int32& unit, rt::int32& errloc, rt::int32& status);
// direction 1 reads the room group, 2 writes it, others do nothing.
void ROOMDATAIO(const rt::int32& direction, const rt::int32& unit, rt::int32& errloc, rt::int32& status);
// Perimeters and exposed perimeters of foundation slots 1..6 from their
// one-partner attachments.
void SET_EXPOSED();

// ---------------------------------------------------------------------------
// A new house, repairs after reading
// ---------------------------------------------------------------------------

// Every house-description block to the defaults of a new house.
void NEWHSE();

// The wall solar absorptance (RAWDAT.RDR8) of a new house, and the one a
// house read takes for a value outside 0.001 to 1 (or not a number): a
// house that holds none.
constexpr rt::real4 kNewHouseWallAbsorptance = 0.4f;
rt::real4 wall_absorptance_read(rt::real4 stored);

// Weather reference: the directory the house names (or its replacement)
// loaded and the house's station and region mapped onto it; ierr 234 when
// no directory could be loaded.
void SETLIBWTH(rt::TextRef weatherdir, rt::int32& ierr);
// The user-defined weather record of the file on `unit`, and the file it
// names looked for; ierr the read status.
void GETUDW(const rt::int32& unit, rt::int32& ierr);

// Loading of a weather directory while a house is read: operation 11 of
// the weather handler (loads the directory named in HFILE1; status 1
// loaded, 0 not).  Tests put a loader of their own in its place; nullptr
// restores the weather handler.
using WeatherDirectoryLoader = void (*)(rt::int32& status);
void set_weather_directory_loader(WeatherDirectoryLoader loader);

// Loading of the house's weather location after a successful load: the
// weather location loader (mode 1 the directory station of the house, mode 2
// the user weather file named in HFILE1; status 0 loaded).  Tests put a
// loader of their own in its place; nullptr restores the weather loader.
using WeatherLocationLoader = void (*)(const rt::int32& mode, rt::int32& status);
void set_weather_location_loader(WeatherLocationLoader loader);

// Region number of a region name of the loaded directory (0 when none).
void CHECKRN(std::string_view name, rt::int32& ireg);
// The two region fields of the house identification onto the directory.
void FIXIDREG(const rt::int32& imsg);
// Capacities of the supplementary heaters into the house's unit system.
void FIXSUP();

// Quick-entry foundation details: sections insulated below the minimum
// resistance are reset and the effective resistances derived.
void FIX_DETAILS_VR();
void FOUNDATION_DETAILS(const rt::int32& c, const rt::int32& ft, const rt::int32& met, const rt::int32& v1,
                        const rt::int32& v2, const rt::int32& v3, const rt::int32& showmsg,
                        rt::FArray<rt::real4, 35>& detaildata, rt::int32& changed);

// ---------------------------------------------------------------------------
// Component locations and units
// ---------------------------------------------------------------------------

// Component number of a location code ("M3", "B12"): characters 2-3 when
// the used length is 3, else character 2; 0 when they do not read.
void GETCMPNUM(std::string_view location, rt::int32& number);
// 0 when the location code names a host, 1 when not; the code is upper-cased
// in place, its host type and number come back.
rt::int32 BADLOC(rt::TextRef code, rt::int32& type, rt::int32& index);

// Converts the house description in the blocks from one unit system to the
// other ("M" metric, "I" imperial, "U" US) and sets the unit labels; the
// house's unit letter is left to the caller.  Equal letters do nothing.
void CVUNIT(std::string_view from, std::string_view to);

// ---------------------------------------------------------------------------
// The water table
// ---------------------------------------------------------------------------

// The level of the water table (GENDES(79)) as the foundation calculation
// takes it: item 1 shallow, 2 normal, 3 deep; a stored code outside 1 to 3
// (0 in a house built by the wizard) is the normal level.  The pages, the
// reports and the calculation name and use a code by this item.
int water_table_item(int code);
// The depth in metres of a water-table item (5, 8 and 12 m).
rt::real4 water_table_depth(int item);

}  // namespace qor
