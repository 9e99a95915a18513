// Loading the house's weather location (LODWTH): a directory station, or a
// user weather file.
#include "rt/std_common.h"

#include "internal.h"
#include "qor/blocks/all.h"
#include "qor/services.h"
#include "qor/weather.h"
#include "rt/paths.h"
#include "rt/units.h"

namespace qor {

namespace {
// Far above the eight lines of a user weather file, far below anything that
// would strain memory.
constexpr long kMaxUserWeatherBytes = 64L << 10;
}  // namespace

void LODWTH(const rt::int32& mode, rt::int32& status) {
    FILNAM_t& F = FILNAM;
    rt::int32 station = RAWDAT.WTHRF;
    rt::int32 region = RAWDAT.WTHREG;
    const rt::int32 userunit = DEVICE.GENUNIT;
    const rt::int32 dataunit = DEVICE.WTHUNIT;
    status = 0;
    bool read = true, opened = false;

    if (mode == 2) {
        bool exists = rt::file_exists(F.HFILE1.trimmed());
        if (!exists) {
            // The name in the alternate folders.
            rt::FText<256> full, folder, name;
            full = F.HFILE1;
            PARSEP(full, folder, name);
            rt::FText<256> found;
            found.blank();
            GETFIL(1, name.view(), folder, found, status);
            exists = status == 0;
            if (exists) F.HFILE1 = found;
        }
        if (exists) {
            rt::OpenSpec how;
            how.file = rt::resolve_path(F.HFILE1.trimmed());
            how.status = rt::OpenStatus::Old;
            how.action = rt::Action::Read;
            // Only a regular file (the open refuses devices and pipes) of a
            // user weather file's size: eight lines of at most 80 columns.
            status = rt::unit_open(userunit, how);
            if (status == 0 && rt::unit_file_size(userunit) > kMaxUserWeatherBytes) {
                rt::unit_close(userunit);
                status = rt::IOSTAT_BAD_RECORD;
                WINMSG(" LODWTH: " + how.file + " is too large for a user weather file");
            }
            opened = status == 0;
            station = -13;
            RAWCHR.CTYNAM.blank();
            region = 0;
        } else {
            if (status < 1079) status = 1078;
            station = 0;
        }
        GETSTR(10022);
        rt::FText<256> label;
        label = reqstr();
        if (status != 0) {
            const std::string msg =
                wth::numbered(1078, {std::string(label.sub(1, 16)), rt::resolve_path(F.HFILE1.trimmed()), " "});
            WINMSG(msg);
            WINMB(msg);
            read = false;
        } else if (wth::diag()) {
            WINMSG(wth::numbered(1078, {" ", F.HFILE1.trimmed()}));
        }
    }

    if (read) {
        for (char& c : RAWCHR.CTYNAM.c)
            if (c == '\0') c = ' ';
        GETWTH(userunit, dataunit, station, RAWCHR.CTYNAM, region, status);
    }

    if (mode == 2) {
        if (opened) rt::unit_close(userunit);
        if (status == 0) F.HFILES(2) = F.HFILE1;
    } else {
        F.USECTY.blank();
        F.USEPRV.blank();
    }

    if (status != 0 && wth::diag()) {
        wth::diag_numbered(1410, {int(status)});
        const bool french = station > 0 && station <= DIRWTH.NSTATN && DEVICE.IODFLT(6) == 1;
        WINMSG(rt::fwrite("(3I5,'   =',A)", {int(DIRWTH.NSTATN), int(station), int(region),
                                              french ? DIRWTHC.FNAMCTY(station).view() : RAWCHR.CTYNAM.view()}));
    }

    RAWDAT.WTHRF = rt::int16(station);
    RAWDAT.WTHREG = rt::int16(region);
}

}  // namespace qor
