// The weather of the house's location: the weather directory (DIRWTH,
// DIRWTHC), a station's monthly data or a user weather file read into the
// weather fields of PARM, the weather handler, the unit conversion of the
// weather, the weather report, the radiation on building surfaces over the
// blocks, and the hourly solar model behind the photovoltaic estimate
// (ORBDAT).
//
// Every routine takes its arguments by reference; a text argument is an
// address and a length (rt::TextRef), blank-padded.  Status senses differ
// by entry, as the callers expect them: LODWTH and GETWTH return 0 for
// success, WTHAND returns 1 for success and 0 for failure.
#pragma once
#include <cstddef>
#include <string>

#include "rt/farray.h"
#include "rt/ftext.h"
#include "rt/types.h"

namespace qor {

// ---------------------------------------------------------------------------
// Weather directory
// ---------------------------------------------------------------------------

// Reads the directory file named in FILNAM's directory-name field (found in
// `folder` or the alternate folders) into DIRWTH/DIRWTHC and leaves its
// station data file open on `dataunit` (608-byte direct-access records).
// `folder` and `fullname` are 256-character texts; on return `fullname`
// holds the data file's full path and `folder` the folder where the last
// file was found.  status 0 on success.  A directory that announces more
// than 256 stations or more than 64 regions, or whose stations name a
// region number outside 0..64, or that is not a regular file of a
// directory's size, is refused with a non-zero status and station count 0.
// Loading a directory forgets the station weather read from the one before.
void WFDIR(const rt::int32& dirunit, const rt::int32& dataunit, rt::TextRef folder, rt::TextRef fullname,
           rt::int32& status);
// What kept the last WFDIR from loading, naming the file (native path) that
// is missing or bad; "" after a directory loaded.
const std::string& weather_directory_problem();
// How many times WFDIR parsed a directory's bytes since reset_weather (a
// directory whose kept bytes are unchanged is filled from its last parse).
std::size_t weather_directory_parses();
// Installs the weather area's start-up step (the configured directory
// loaded by BOOTIT).  Called by qor::install_core_steps().
void install_weather_steps();
// Converts a text in place from the DOS code page to the Windows code page
// (the fourteen French letters).
void ASCIIANSI(rt::TextRef text);
// 1 when the house's station is Canadian, 2 when it is American.
void CANUS(rt::int32& flag);

// ---------------------------------------------------------------------------
// Station data and user weather files
// ---------------------------------------------------------------------------

// Reads one location into the weather fields of PARM.  `source` is a unit
// (a directory station by number, or by name within `region`, or a user
// weather file open on that unit when `station` <= 0 and `name` is blank),
// -1 (check the weather in PARM) or -2 (complete the weather in PARM).
// status: 0 success; 1000 station or region out of range; 1100 no station of
// that name in that region; 1200 read error or incomplete user weather (the
// weather in PARM is then unchanged); with source -1 the failing series
// number of CHKWTH.
void GETWTH(const rt::int32& source, const rt::int32& dataunit, rt::int32& station, rt::TextRef name,
            rt::int32& region, rt::int32& status);
// True when the monthly series in PARM are complete; otherwise false with
// `variable` = 14 + the number of the first all-zero series.
bool CHKWTH(rt::int32& variable);
// The seven single values in the order CTYLAT, DEGDAY, DHDBT, DGT, DCDBT,
// DCWBT, FINDEX: from PARM into `values` (SETS01) and back (GETS01).
void SETS01(rt::FArray<rt::real4, 7>& values);
void GETS01(const rt::FArray<rt::real4, 7>& values);
// Series k (1 GLOBAL, 2 DIFUSE, 3 TEMP, 4 WBTEMP, 5 WIND, 6 STDTMP,
// 7 TMPAMP) into `work`; k outside 1..7 copies nothing.
void SETS02(const rt::FArray<rt::real4, 12>& global, const rt::FArray<rt::real4, 12>& difuse,
            const rt::FArray<rt::real4, 12>& temp, const rt::FArray<rt::real4, 12>& wbtemp,
            const rt::FArray<rt::real4, 12>& wind, const rt::FArray<rt::real4, 12>& stdtmp,
            const rt::FArray<rt::real4, 12>& tmpamp, rt::FArray<rt::real4, 12>& work, const rt::int32& k);
// The latitude values, sunset hour angles and ground reflectances of the
// weather in PARM (units flag 1: temperatures in deg C, 0: deg F).
// `latitude` receives the latitude limited to 1..89 degrees, in radians.
void SETWLA(rt::real4& latitude, const rt::int32& metric);

// Loads the house's location: mode 2 the user weather file named in HFILE1,
// any other mode the directory station of the house (by number, or by name
// within the region).  status 0 loaded; 1078 or 7007 the user weather file
// was not found; another positive value the open failed; 1000, 1100, 1200
// from GETWTH.
void LODWTH(const rt::int32& mode, rt::int32& status);

// ---------------------------------------------------------------------------
// Weather handler
// ---------------------------------------------------------------------------

// Operations: 1 load the user weather file HFILE1, 5 save the weather as a
// user weather file at HFILE1, 6 weather report, 7 new user-defined station,
// 9 check, 10 complete, 11 select the weather directory file HFILE1.
// status 1 success, 0 failure (operation 7 leaves it as it was).
void WTHAND(const rt::int32& operation, rt::int32& status);
// Writes the weather in PARM as a user weather file (written whole, through
// a temporary file).  status 0 written, 1 no file name, otherwise the
// status of the failed write.  `metric` not 0: the values are metric.
void SAVWTH(rt::TextRef file, rt::int32& status, const rt::int32& metric);

// ---------------------------------------------------------------------------
// Unit conversion and annual means
// ---------------------------------------------------------------------------

// Converts the weather fields of PARM in place: 1 imperial to metric,
// 2 metric to imperial, any other value nothing.  The weather units switch
// is left to the callers.
void CNVRTW(const rt::int32& direction);
// Day-weighted annual mean of a monthly series.
void AS1119(const rt::FArray<rt::real4, 12>& series, rt::real4& mean);

// ---------------------------------------------------------------------------
// Radiation on building surfaces, over the blocks
// ---------------------------------------------------------------------------

// SOLDAT of all 8 orientations from the station in PARM; `estimated` 1 when
// DIFUSE was estimated (and overwritten).  `spare` is reset to 0 when
// negative.
void VRTSOL(rt::int32& estimated, rt::int32& spare);
// Radiation on a plane of orientation 1..8 tilted `slope` degrees in month
// 1..12 (MJ/m2 per day); 0 for an orientation or month out of range.
rt::real4 TLTSOL(const rt::int32& month, const rt::int32& orientation, const rt::real4& slope);

// ---------------------------------------------------------------------------
// Hourly solar model and photovoltaic output
// ---------------------------------------------------------------------------

// Monthly mean daily radiation on a plane of `slope` (degrees from the
// horizontal) and `azimuth` (degrees, 0 south, positive west), and the
// clearness index used for each month (0 for a month without sun).
void ORB_SOLAR_CALC(const rt::real4& slope, const rt::real4& azimuth, rt::FArray<rt::real4, 12>& solar,
                    rt::FArray<rt::real4, 12>& clearness);
// Radiation on the plane at hour angle `omega` (MJ/m2 per hour); point
// k = 1 (the first of the month) computes the month's daily values, which
// the following points use.
void HOURLY_SOLAR(const rt::int32& k, const rt::int32& month, const rt::real4& omega, const rt::real4& slope,
                  const rt::real4& azimuth, const rt::int32& diagnostics, rt::real4& radiation,
                  rt::real4& clearness);
// Zenith angle and azimuth of the sun in month m at hour angle omega.
void CALCSUNPOSITIONHOURANGLE(const rt::int32& month, const rt::real4& omega, rt::real4& zenith,
                              rt::real4& azimuth);
// Cosine of the angle of incidence on a plane of slope beta and azimuth
// gamma' (radians) for the sun at zenith theta_z and azimuth psi.
rt::real4 GETCOSINCIDENCEANGLE(const rt::real4& zenith, const rt::real4& psi, const rt::real4& beta,
                               const rt::real4& gammap);
rt::real4 ARCCOSINE(const rt::real4& x);
// Photovoltaic output of the array described in ORBDAT, into its results.
void PV_CALC();

// ---------------------------------------------------------------------------

// Forget every value the weather routines keep between calls (cached
// station, marker-file decision, the handler's first-call values, the
// hourly model's daily values).  Blocks are reset separately.
void reset_weather();

}  // namespace qor
