// Shared inside the weather library: the values its routines keep between
// calls, numbered-text lines, and the sun tables and station sky of the
// blocks.
#pragma once
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "qor/weather/solar_surfaces.h"
#include "rt/fmtio.h"
#include "rt/types.h"

namespace qor::wth {

// A weather directory as WFDIR last parsed it (defined with WFDIR).
struct ParsedDirectory;

// The month's daily values of the hourly solar model (computed at the
// first point of a month, used by its other points).
struct HourlyDay {
    rt::real4 sdsp = 0, cdcp = 0;   // sin(decl) sin(lat), cos(decl) cos(lat)
    rt::real4 rho = 0;              // ground reflectance
    rt::real4 beta = 0, gammap = 0; // slope and (90 - azimuth), radians
    rt::real4 a = 0, b = 0;         // global-to-hourly coefficients
    rt::real4 cosws = 0, denom = 0; // cos(ws), sin(ws) - ws cos(ws)
    rt::real4 sky = 0, ground = 0;  // (1 + cos beta)/2, (1 - cos beta)/2
    rt::real4 h0 = 0, kt = 0, fraction = 0, hd = 0;
};

struct State {
    // GETWTH: the directory station whose record is in PARM (0 none, 512
    // forced re-read).
    rt::int32 cached_station = 0;
    // WFDIR: what kept the last directory from loading ("" when it loaded).
    std::string directory_problem;
    // WFDIR: the last directory parsed, with the file cache's bytes it came
    // from, and how many times a directory's bytes were parsed.
    std::shared_ptr<const ParsedDirectory> directory;
    std::size_t directory_parses = 0;
    // SETWLA: whether "Ecode.Alb" lay in the current folder at the first call.
    bool marker_decided = false;
    bool albedo_marker = false;
    // WTHAND: first-call values and the last status.
    bool handler_started = false;
    rt::int32 user_region = 64;
    rt::int32 data_unit = 0;
    rt::int32 last_status = 0;
    // HOURLY_SOLAR.
    HourlyDay day;
};
State& state();

// True while the diagnostics switch is on.
bool diag();
// Numbered text n laid out as a format with the items (records joined by
// line breaks); a format that does not work gives the text itself.
std::string numbered(rt::int32 n, std::initializer_list<rt::OutItem> items);
// Numbered text n as a plain message (no values).
std::string numbered_text(rt::int32 n);
// Writes a diagnostics line of numbered text n (only while diagnostics are
// on, so that an unbooted core shows nothing).
void diag_numbered(rt::int32 n, std::initializer_list<rt::OutItem> items);

// The sun tables of CONDAT and the station sky of PARM.
solar::SunTables core_sun();
solar::StationSky station_sky();

// True when the text of a user weather file reads back through the reader
// of user weather files (every field a number, no series empty).
bool user_weather_text_reads(const std::string& text);

// The weather report of the current location (the handler's operation 6);
// `region` becomes -1 for a user weather location.
void weather_report(rt::int32 station, rt::int32& region, rt::int32& status);

}  // namespace qor::wth
