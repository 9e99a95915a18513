// The weather handler (WTHAND) and the writer of user weather files
// (SAVWTH).
#include "rt/std_common.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "internal.h"
#include "qor/blocks/all.h"
#include "qor/services.h"
#include "qor/weather.h"
#include "rt/paths.h"

namespace qor {

namespace {

// Formatted lines of one record each, appended to `out`; the status of
// the first that fails.
int append_line(std::string& out, std::string_view fmt, std::initializer_list<rt::OutItem> items) {
    std::vector<std::string> recs;
    const int st = rt::format_write(fmt, std::span<const rt::OutItem>(items.begin(), items.size()), recs);
    if (st > 0) return st;
    for (auto& r : recs) out += r + "\n";
    return 0;
}

int append_series(std::string& out, std::string_view fmt, const rt::FArray<rt::real4, 12>& s) {
    return append_line(out, fmt,
                       {s(1), s(2), s(3), s(4), s(5), s(6), s(7), s(8), s(9), s(10), s(11), s(12)});
}

// Operation 11: the weather directory file named in HFILE1 (once more with
// the configured directory when it fails).
void select_directory(rt::int32 dataunit, rt::int32& station, rt::int32& status) {
    FILNAM_t& F = FILNAM;
    rt::FText<256> full;
    full = F.HFILE1;
    PARSEP(full, F.HPATH, F.HFILN);
    for (int attempt = 1;; ++attempt) {
        rt::int32 result = 0;
        if (F.HFILN.used() <= 32) {
            F.WTHDIR = F.HFILN;
            WFDIR(DEVICE.GENUNIT, dataunit, F.HPATH, full, result);
        } else {
            const std::string msg = wth::numbered(1097, {full.trimmed()});
            WINMSG(msg);
            WINMB(msg);
            result = 1097;
        }
        station = 0;
        if (result == 0) {
            // The names are a Windows system's: one the settings hold in
            // another case names the same file and stays as it is, so
            // that the settings file is not rewritten for nothing.
            auto keep = [](auto& held, const auto& found) {
                const std::string h = held.trimmed(), f = found.trimmed();
                const bool same = h.size() == f.size() && std::equal(h.begin(), h.end(), f.begin(), [](char a, char b) {
                                      return std::toupper(static_cast<unsigned char>(a)) ==
                                             std::toupper(static_cast<unsigned char>(b));
                                  });
                if (!same) held = found;
            };
            keep(F.HOTFIL(2), F.WTHDIR);
            keep(F.HOTFIL(4), F.WTHFIL);
            F.HFILES(6) = full;
            rt::int32 st = 0;
            CONFIG(1, st);
            status = 1;
            return;
        }
        DIRWTH.NSTATN = 0;
        REPTCHC.REQSTR = rt::resolve_path(full.trimmed());  // as this machine names it
        REPTCH.REQLEN = std::max(1, REPTCHC.REQSTR.used());
        rt::int32 answer = 0;
        ALERT(73, -10008, answer);
        if (attempt > 1 || F.HOTFIL(2).is_blank()) {
            status = 0;
            return;
        }
        F.WTHDIR = F.HOTFIL(2);
        F.WTHFIL = F.HOTFIL(4);
        F.HFILN = F.HOTFIL(2);
    }
}

// Operation 7: a new user-defined station with no weather yet.
void new_user_station(rt::int32 slot) {
    FILNAM_t& F = FILNAM;
    PARM_t& P = PARM;
    RAWCHR.CTYNAM = wth::numbered_text(10090);
    DIRWTHC.REGONS(slot) = wth::numbered_text(10091);
    F.USECTY = RAWCHR.CTYNAM;
    F.USEPRV = DIRWTHC.REGONS(slot);
    for (auto* s : {&P.GLOBAL, &P.DIFUSE, &P.TEMP, &P.WBTEMP, &P.WIND, &P.STDTMP, &P.TMPAMP}) s->fill(0.0f);
    P.SOLDAT.fill(0.0f);
    rt::FArray<rt::real4, 7> zero;
    zero.fill(0.0f);
    GETS01(zero);
    REPTCHC.RGNAME = F.USEPRV;
    DEVICE.LSWTCH(4) = 1;
    DEVICE.LSWTCH(5) = 0;
}

}  // namespace

void SAVWTH(rt::TextRef file, rt::int32& status, const rt::int32& metric) {
    status = 1;
    if (file.n == 0 || file.p[0] == ' ') return;
    const FILNAM_t& F = FILNAM;
    const PARM_t& P = PARM;
    std::string text;
    int st = append_line(text, "(2A20,F6.1,F6.2,F7.0,F7.2,2F6.1,F5.2,A1)",
                         {F.USECTY, F.USEPRV, P.DHDBT, P.DGT, P.DEGDAY, P.CTYLAT, P.DCDBT, P.DCWBT, P.FINDEX,
                          metric != 0 ? "M" : "I"});
    if (st == 0) st = append_series(text, "(12F6.2)", P.GLOBAL);
    if (st == 0) st = append_series(text, "(12F6.2)", P.DIFUSE);
    for (const auto* s : {&P.TEMP, &P.WBTEMP, &P.WIND, &P.STDTMP, &P.TMPAMP})
        if (st == 0) st = append_series(text, "(12F6.1)", *s);
    // A file the reader would refuse (a value too wide for its field
    // writes asterisks; an empty series) is not written: the file in
    // place stays as it was.
    if (st == 0 && !wth::user_weather_text_reads(text)) {
        st = rt::IOSTAT_BAD_FIELD;
        WINMSG(" SAVWTH: a weather value does not fit its field or a series is empty; " + file.trimmed() +
               " not written");
    }
    if (st != 0) {
        WINMB(wth::numbered(1357, {std::string(REPTCHC.FILDSC(2).view()), int(st)}));
        status = st;
        return;
    }
    // Written whole through a temporary file: a failed write leaves an
    // earlier file as it was.
    const std::string path = file.trimmed();
    if (!rt::write_file_atomic(rt::resolve_path(path), text)) {
        status = rt::IOSTAT_BAD_OPEN;
        WINMB(wth::numbered(1083, {int(status)}));
        return;
    }
    status = 0;
    if (DEVICE.IODFLT(7) != 0) WINMSG(wth::numbered(1084, {path}));
}

void WTHAND(const rt::int32& operation, rt::int32& status) {
    DEVICE_t& D = DEVICE;
    wth::State& s = wth::state();
    D.IFDESC = 2;
    if (!s.handler_started) {
        s.handler_started = true;
        s.user_region = DIRWTH.USRRGN + 1;
        s.data_unit = D.WTHUNIT;
    }
    const rt::int32 slot = s.user_region >= 1 && s.user_region <= 64 ? s.user_region : 64;

    if (operation == 7) new_user_station(slot);

    rt::int32 station = RAWDAT.WTHRF;
    rt::int32 region = RAWDAT.WTHREG;
    if (station <= 0) {
        station = -13;
        region = 0;
    }
    const rt::int32 units = D.LSWTCH(4) == 1 ? 1 : 2;
    JUSTIFYDLG.IU = units;

    switch (operation) {
    case 1: {
        rt::int32 st = 0;
        LODWTH(2, st);
        status = st == 0 ? 1 : 0;
        if (st == 0) {
            REPTCHC.RGNAME = FILNAM.USEPRV;
            region = -1;
            station = -13;
        }
        break;
    }
    case 5: {
        FILNAM_t& F = FILNAM;
        if (F.USECTY.is_blank()) F.USECTY = RAWCHR.CTYNAM;
        if (F.USEPRV.is_blank()) F.USEPRV = REPTCHC.RGNAME;
        rt::int32 st = 0;
        SAVWTH(F.HFILE1, st, D.LSWTCH(4));
        status = st == 0 ? 1 : 0;
        if (wth::diag()) {
            const std::string line = "WtHand Save Weather to-->" + F.HFILE1.trimmed() + " USECTY ->" +
                                     F.USECTY.str() + " USEPRV ->" + F.USEPRV.str() + "  Metric, Done" +
                                     rt::fwrite("(2I4,'  July Temp=',F8.2)", {int(D.LSWTCH(4)), int(status),
                                                                               PARM.TEMP(7)});
            WINMB(line);
            WINMSG(line);
        }
        break;
    }
    case 6: wth::weather_report(station, region, status); break;
    case 9:
    case 10: {
        if (wth::diag()) WINMSG(wth::numbered_text(operation == 9 ? 10085 : 10086));
        rt::int32 st = 0;
        GETWTH(operation == 9 ? -1 : -2, s.data_unit, station, RAWCHR.CTYNAM, region, st);
        status = st == 0 ? 1 : 0;
        break;
    }
    case 11: select_directory(s.data_unit, station, status); break;
    default: break;
    }

    RAWDAT.WTHRF = rt::int16(station);
    RAWDAT.WTHREG = rt::int16(region);
    s.last_status = status;
}

}  // namespace qor
