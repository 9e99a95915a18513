// Values the weather routines keep between calls, numbered-text lines, and
// the sun tables and station sky of the blocks.
#include "rt/std_common.h"

#include <vector>

#include "internal.h"
#include "qor/blocks/all.h"
#include "qor/services.h"
#include "qor/weather.h"

namespace qor {
namespace wth {

// Created on the first call; callers get a reference to the one object, so a change made through
// it is seen by the other weather routines.
State& state() {
    static State s;
    return s;
}

bool diag() { return DEVICE.LSWTCH(10) != 0; }

// GETSTR overwrites the shared REQSTR, so a text fetched earlier must be copied before this call.
// An unknown number still yields a valid format, which prints its "not found" sentence.
std::string numbered(rt::int32 n, std::initializer_list<rt::OutItem> items) {
    GETSTR(n);
    const std::string fmt = reqstr();
    std::vector<std::string> recs;
    // A positive status returns the raw format text instead of a partial result.
    if (rt::format_write(fmt, std::span<const rt::OutItem>(items.begin(), items.size()), recs) > 0) return fmt;
    std::string out;
    // Records "AB  " and "C" become "AB\nC", with no newline at the end.
    for (std::size_t k = 0; k < recs.size(); ++k) {
        if (k) out += '\n';
        out += recs[k].substr(0, std::size_t(rt::len_trim(recs[k])));
    }
    return out;
}

std::string numbered_text(rt::int32 n) {
    GETSTR(n);
    return reqstr();
}

void diag_numbered(rt::int32 n, std::initializer_list<rt::OutItem> items) {
    // With diagnostics off, REQSTR stays untouched.
    if (diag()) WINMSG(numbered(n, items));
}

solar::SunTables core_sun() {
    solar::SunTables t{};
    for (int m = 1; m <= 12; ++m) {
        t.sindec(m) = CONDAT.SINDEC(m);
        t.cosdec(m) = CONDAT.COSDEC(m);
        t.tandec(m) = CONDAT.TANDEC(m);
        t.solcon(m) = CONDAT.SOLCON(m);
    }
    for (int k = 1; k <= 6; ++k) t.haycof(k) = CONDAT.HAYCOF(k);
    return t;
}

// A copy of PARM at the time of the call; later changes there do not reach it.
solar::StationSky station_sky() {
    solar::StationSky s{};
    s.sinlat = PARM.SINLAT;
    s.coslat = PARM.COSLAT;
    s.tanlat = PARM.TANLAT;
    s.h1 = PARM.H1;
    s.albedo = PARM.ALBEDO;
    return s;
}

}  // namespace wth

void reset_weather() { wth::state() = wth::State{}; }

}  // namespace qor
