// One location's weather into PARM: a record of the station data file or
// a user weather file (GETWTH), the check of its monthly series (CHKWTH),
// the latitude values (SETWLA), the exchange of single values and series
// (SETS01, GETS01, SETS02), and the surface radiation over the blocks.
#include "rt/std_common.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "internal.h"
#include "qor/blocks/all.h"
#include "qor/services.h"
#include "qor/weather.h"
#include "rt/paths.h"
#include "rt/units.h"

namespace qor {
namespace {

using Monthly = rt::FArray<rt::real4, 12>;

constexpr int kRecordWords = 152;

// A location as read from a user weather file, before it replaces the
// weather in PARM.
struct UserWeather {
    rt::FText<20> name, region;
    rt::FText<1> letter;
    // DHDBT, DGT, DEGDAY, CTYLAT, DCDBT, DCWBT, FINDEX (the file's order).
    rt::real4 dhdbt = 0, dgt = 0, degday = 0, ctylat = 0, dcdbt = 0, dcwbt = 0, findex = 0;
    // GLOBAL, DIFUSE, TEMP, WBTEMP, WIND, STDTMP, TMPAMP (the file's order).
    Monthly series[7];
};

// The first series (1..7 in the file's order) whose twelve months add up
// to nothing, DIFUSE and WBTEMP excepted; 0 when all are there.
int first_empty_series(const Monthly* const series[7]) {
    for (int k = 1; k <= 7; ++k) {
        if (k == 2 || k == 4) continue;
        rt::real4 sum = 0;
        for (int m = 1; m <= 12; ++m) sum += std::fabs((*series[k - 1])(m));
        if (sum < 0.00001f) return k;
    }
    return 0;
}

void log_empty_series(int variable) {
    if (wth::diag()) wth::diag_numbered(1327, {rt::fwrite("('#',I7)", {variable - 7})});
}

rt::real4 le_real(const unsigned char* p) {
    const std::uint32_t u = std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
                            std::uint32_t(p[3]) << 24;
    rt::real4 v;
    std::memcpy(&v, &u, 4);
    return v;
}

// Record `station` of the station data file into PARM; false when it does
// not read (PARM is then unchanged).
bool read_station_record(int dataunit, int station) {
    unsigned char rec[4 * kRecordWords];
    if (rt::unit_read_bin(dataunit, {rt::Bytes(rec, sizeof rec)}, station) != 0) return false;
    auto w = [&](int k) { return le_real(rec + 4 * k); };
    PARM_t& P = PARM;
    for (int j = 1; j <= 5; ++j)
        for (int m = 1; m <= 12; ++m) P.SOLDAT(j, m) = w(12 * (j - 1) + (m - 1));
    for (int m = 1; m <= 12; ++m) {
        P.TEMP(m) = w(60 + m - 1);
        P.WBTEMP(m) = w(72 + m - 1);
        P.WIND(m) = w(84 + m - 1);
        P.STDTMP(m) = w(96 + m - 1);
        P.GLOBAL(m) = w(108 + m - 1);
        P.DIFUSE(m) = w(120 + m - 1);
        P.TMPAMP(m) = w(132 + m - 1);
    }
    P.DHDBT = w(144);
    P.DGT = w(145);
    P.DEGDAY = w(146);
    P.CTYLAT = w(147);
    P.DCDBT = w(148);
    P.DCWBT = w(149);
    P.FINDEX = w(150);
    return true;
}

// Lines 1-8 of a user weather file through `read` (one formatted read per
// line); false unless the whole file read.
template <class Read>
bool read_user_weather_with(Read&& read, UserWeather& u) {
    const rt::InItem head[] = {u.name, u.region, u.dhdbt, u.dgt, u.degday, u.ctylat, u.dcdbt, u.dcwbt, u.findex,
                               u.letter};
    if (read("(2A20,F6.1,F6.2,F7.0,F7.2,2F6.1,F5.2,A1)", std::span<const rt::InItem>(head)) != 0) return false;
    for (int k = 0; k < 7; ++k) {
        std::vector<rt::InItem> items;
        for (int m = 1; m <= 12; ++m) items.emplace_back(u.series[k](m));
        if (read("(12F6.1)", std::span<const rt::InItem>(items)) != 0) return false;
    }
    return true;
}

bool read_user_weather(int unit, UserWeather& u) {
    return read_user_weather_with(
        [unit](std::string_view fmt, std::span<const rt::InItem> items) { return rt::unit_read(unit, fmt, items); }, u);
}

// The lines of a text, one record each.
struct TextLines : rt::RecordSource {
    std::string_view text;
    explicit TextLines(std::string_view t) : text(t) {}
    bool next(std::string& record) override {
        if (text.empty()) return false;
        const std::size_t nl = text.find('\n');
        record = std::string(text.substr(0, nl));
        text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
        return true;
    }
};

void commit_user_weather(const UserWeather& u) {
    PARM_t& P = PARM;
    P.DHDBT = u.dhdbt;
    P.DGT = u.dgt;
    P.DEGDAY = u.degday;
    P.CTYLAT = u.ctylat;
    P.DCDBT = u.dcdbt;
    P.DCWBT = u.dcwbt;
    P.FINDEX = u.findex;
    P.GLOBAL = u.series[0];
    P.DIFUSE = u.series[1];
    P.TEMP = u.series[2];
    P.WBTEMP = u.series[3];
    P.WIND = u.series[4];
    P.STDTMP = u.series[5];
    P.TMPAMP = u.series[6];
    FILNAM.USECTY = u.name;
    FILNAM.USEPRV = u.region;
}

// Radiation on the walls, the diffuse and index estimates, in metric units.
// `units` is 1 when the weather in PARM is metric, 2 when imperial.
void complete_weather(int units) {
    DEVICE_t& D = DEVICE;
    if (units != 1) CNVRTW(1);
    rt::int32 estimated = 0, spare = 0;
    VRTSOL(estimated, spare);
    D.LSWTCH(5) = 1;
    D.LSWTCH(1) = estimated;
    if (estimated != 0) wth::diag_numbered(1230, {});
    if (PARM.FINDEX < 0.01f) {
        D.LSWTCH(2) = 1;
        solar::ESTNDX(PARM.GLOBAL, PARM.TEMP, PARM.FINDEX);
        wth::diag_numbered(1231, {PARM.FINDEX});
    } else {
        D.LSWTCH(2) = 0;
    }
    if (units != 1) {
        if (D.IFDESC == 2)
            CNVRTW(2);
        else
            D.LSWTCH(4) = 1;  // the weather stays metric: the switch says so
    }
}

}  // namespace

bool wth::user_weather_text_reads(const std::string& text) {
    TextLines lines(text);
    UserWeather u;
    const bool read = read_user_weather_with(
        [&lines](std::string_view fmt, std::span<const rt::InItem> items) { return rt::format_read(fmt, items, lines); },
        u);
    if (!read) return false;
    const Monthly* const series[7] = {&u.series[0], &u.series[1], &u.series[2], &u.series[3],
                                      &u.series[4], &u.series[5], &u.series[6]};
    return first_empty_series(series) == 0;
}

void GETWTH(const rt::int32& source, const rt::int32& dataunit, rt::int32& station, rt::TextRef name,
            rt::int32& region, rt::int32& status) {
    DEVICE_t& D = DEVICE;
    wth::State& s = wth::state();
    D.LSWTCH(1) = 0;
    D.LSWTCH(2) = 0;
    int units = D.LSWTCH(4) == 1 ? 1 : 2;
    status = 0;
    if (D.IODFLT(10) != 0) s.cached_station = 512;

    auto fail = [&] {
        status = 1200;
        wth::diag_numbered(1233, {int(status), int(station), std::string(name.view())});
    };

    if (source == -1) {
        rt::int32 variable = 0;
        if (!CHKWTH(variable)) status = variable;
        return;
    }
    if (source == -2) {
        complete_weather(units);
        return;
    }

    bool read_record = false;
    if (station > 0) {
        if (station > DIRWTH.NSTATN || region < 1 || region > DIRWTH.NREGON) {
            wth::diag_numbered(1227, {int(station)});
            status = 1000;
            return;
        }
        read_record = true;
    } else if (!rt::fields_equal(name.view(), "")) {
        // A station named within its region.
        int found = 0;
        for (int i = 1; i <= DIRWTH.NSTATN && found == 0; ++i)
            if (DIRWTHC.NAMCTY(i) == name.view() && DIRWTH.CTYPTR(i) == region) found = i;
        if (found == 0) {
            wth::diag_numbered(1228, {std::string(name.view())});
            status = 1100;
            return;
        }
        station = found;
        read_record = true;
    }

    if (read_record) {
        if (station == s.cached_station) {
            name = DIRWTHC.NAMCTY(station).view();
            if (PARM.DEGDAY >= 0.1f) return;  // already in PARM
            s.cached_station = 0;
        }
        if (!read_station_record(dataunit, station)) return fail();
        D.LSWTCH(4) = 1;
        rt::real4 lat = 0;
        SETWLA(lat, 1);
        for (int m = 1; m <= 12; ++m) {
            PARM.SOLDAT(6, m) = PARM.SOLDAT(4, m);
            PARM.SOLDAT(7, m) = PARM.SOLDAT(3, m);
            PARM.SOLDAT(8, m) = PARM.SOLDAT(2, m);
        }
        D.LSWTCH(5) = 1;
        s.cached_station = station;
        name = DIRWTHC.NAMCTY(station).view();
        wth::diag_numbered(1229, {int(station), std::string(name.view()), PARM.DEGDAY});
        return;
    }

    // A user weather file open on unit `source`: read whole and checked
    // before it replaces the weather in PARM.
    UserWeather u;
    if (!read_user_weather(source, u)) return fail();
    const int metric = u.letter == "I" ? 0 : 1;
    if (!(u.letter == "I") && !(u.letter == "M")) u.dhdbt = 21 - u.dhdbt;  // older files: 21 - design temperature
    const Monthly* const series[7] = {&u.series[0], &u.series[1], &u.series[2], &u.series[3],
                                      &u.series[4], &u.series[5], &u.series[6]};
    if (const int k = first_empty_series(series); k != 0) {
        log_empty_series(14 + k);
        return fail();
    }
    commit_user_weather(u);
    name = u.name.view();
    D.LSWTCH(4) = metric;
    D.LSWTCH(5) = 0;
    units = metric ? 1 : 2;
    if (D.IFDESC == 2) JUSTIFYDLG.IU = units;
    rt::real4 lat = 0;
    SETWLA(lat, metric);

    region = 0;
    for (int r = 1; r <= DIRWTH.NREGON && region == 0; ++r)
        if (DIRWTHC.REGONS(r) == u.region) region = r;

    complete_weather(units);
    s.cached_station = 0;
    status = 0;
    wth::diag_numbered(1232, {u.name.trimmed(), PARM.DEGDAY});
}

bool CHKWTH(rt::int32& variable) {
    rt::FArray<rt::real4, 7> singles;
    SETS01(singles);  // the single values are not tested
    const PARM_t& P = PARM;
    const Monthly* const series[7] = {&P.GLOBAL, &P.DIFUSE, &P.TEMP, &P.WBTEMP, &P.WIND, &P.STDTMP, &P.TMPAMP};
    const int k = first_empty_series(series);
    variable = k == 0 ? 0 : 14 + k;
    if (k != 0) log_empty_series(variable);
    return k == 0;
}

void SETS01(rt::FArray<rt::real4, 7>& v) {
    const PARM_t& P = PARM;
    v(1) = P.CTYLAT;
    v(2) = P.DEGDAY;
    v(3) = P.DHDBT;
    v(4) = P.DGT;
    v(5) = P.DCDBT;
    v(6) = P.DCWBT;
    v(7) = P.FINDEX;
}

void GETS01(const rt::FArray<rt::real4, 7>& v) {
    PARM_t& P = PARM;
    P.CTYLAT = v(1);
    P.DEGDAY = v(2);
    P.DHDBT = v(3);
    P.DGT = v(4);
    P.DCDBT = v(5);
    P.DCWBT = v(6);
    P.FINDEX = v(7);
}

void SETS02(const Monthly& global, const Monthly& difuse, const Monthly& temp, const Monthly& wbtemp,
            const Monthly& wind, const Monthly& stdtmp, const Monthly& tmpamp, Monthly& work, const rt::int32& k) {
    const Monthly* const series[7] = {&global, &difuse, &temp, &wbtemp, &wind, &stdtmp, &tmpamp};
    if (k < 1 || k > 7) return;
    work = *series[k - 1];
}

void SETWLA(rt::real4& latitude, const rt::int32& metric) {
    wth::State& s = wth::state();
    if (!s.marker_decided) {
        s.marker_decided = true;
        s.albedo_marker = rt::file_exists("Ecode.Alb");
    }
    solar::StationSky sky;
    latitude = solar::derive_sky(PARM.CTYLAT, PARM.TEMP, metric != 0, s.albedo_marker, wth::core_sun(), sky);
    PARM.SINLAT = sky.sinlat;
    PARM.COSLAT = sky.coslat;
    PARM.TANLAT = sky.tanlat;
    PARM.H1 = sky.h1;
    PARM.ALBEDO = sky.albedo;
}

void VRTSOL(rt::int32& estimated, rt::int32& spare) {
    if (spare < 0) spare = 0;
    estimated = solar::VRTSOL(wth::station_sky(), PARM.GLOBAL, PARM.DIFUSE, PARM.SOLDAT, wth::core_sun());
}

rt::real4 TLTSOL(const rt::int32& month, const rt::int32& orientation, const rt::real4& slope) {
    return solar::TLTSOL(month, orientation, slope, wth::station_sky(), PARM.GLOBAL, PARM.DIFUSE, wth::core_sun());
}

}  // namespace qor
