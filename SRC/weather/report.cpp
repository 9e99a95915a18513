// The weather report: a page of the core's text report with the location,
// its single values and two monthly tables with their annual means.
#include "rt/std_common.h"

#include <string>

#include "internal.h"
#include "qor/blocks/all.h"
#include "qor/report.h"
#include "qor/services.h"
#include "qor/weather.h"
#include "rt/units.h"

namespace qor {
namespace {

using Monthly = rt::FArray<rt::real4, 12>;

// The weather fields the report converts, kept so that the weather is
// given back exactly as the report found it.
struct Snapshot {
    rt::FArray<rt::real4, 8, 12> soldat;
    Monthly temp, global, difuse, wbtemp, stdtmp, wind, tmpamp;
    rt::FArray<rt::real4, 7> singles;
    Snapshot() {
        const PARM_t& P = PARM;
        soldat = P.SOLDAT;
        temp = P.TEMP;
        global = P.GLOBAL;
        difuse = P.DIFUSE;
        wbtemp = P.WBTEMP;
        stdtmp = P.STDTMP;
        wind = P.WIND;
        tmpamp = P.TMPAMP;
        SETS01(singles);
    }
    void restore() const {
        PARM_t& P = PARM;
        P.SOLDAT = soldat;
        P.TEMP = temp;
        P.GLOBAL = global;
        P.DIFUSE = difuse;
        P.WBTEMP = wbtemp;
        P.STDTMP = stdtmp;
        P.WIND = wind;
        P.TMPAMP = tmpamp;
        GETS01(singles);
    }
};

// One report line: numbered text n as the format of the items.
void put(rt::int32 n, std::initializer_list<rt::OutItem> items) {
    GETSTR(n);
    const std::string fmt = reqstr();
    rt::unit_write(DEVICE.LO, fmt, items);
}

void put_literal(std::string_view fmt, std::initializer_list<rt::OutItem> items) {
    rt::unit_write(DEVICE.LO, fmt, items);
}

// Writes the page; the weather in PARM is in the report's units (`units`
// 1 metric, 2 imperial).
void write_page(rt::int32 station, rt::int32& region, int units) {
    const DEVICE_t& D = DEVICE;
    const PARM_t& P = PARM;
    const FILNAM_t& F = FILNAM;
    const std::string sec(1, D.LISTUN == 3 ? 's' : ' ');
    const std::string dat(1, D.LISTUN == 3 ? 'p' : ' ');
    const std::string t(CTLCHR.DEGCFF(units).view());
    const bool french = D.IODFLT(6) == 1;

    put(1191, {sec});
    if (station <= 0) {
        put(1004, {F.HFILE1.trimmed()});
        region = -1;
    }
    REPTCHC.RGNAME = region >= 1 && region <= 64 ? DIRWTHC.REGONS(region).view() : F.USEPRV.view();
    if (station > 0) {
        // The directory's names are Windows-1252; the report file is UTF-8.
        const std::string name = report_utf8(
            french && station <= 256 ? DIRWTHC.FNAMCTY(station).trimmed() : RAWCHR.CTYNAM.trimmed());
        const std::string rtext = report_utf8(
            french && region >= 1 && region <= 64 ? DIRWTHC.FREGONS(region).trimmed() : REPTCHC.RGNAME.trimmed());
        if (REPTCHC.RGNAME.sub(1, 5) == std::string_view("Other"))
            put(1192, {name});
        else
            put(1192, {name, rtext});
    } else {
        put(1192, {report_utf8(RAWCHR.CTYNAM.trimmed()), report_utf8(REPTCHC.RGNAME.trimmed())});
    }

    put(1194, {dat, P.CTYLAT, REPTCHC.MIH(units, 24).trimmed(), P.DEGDAY, t, P.DHDBT, t, P.DGT, t, P.DCDBT, t,
               P.DCWBT, P.FINDEX});
    put_literal("(/)", {});
    put(1193, {dat, t, t, t, t, REPTCHC.MIH(units, 27).trimmed()});

    rt::FArray<rt::real4, 12> mean;
    const Monthly* const series[7] = {&P.TEMP, &P.WBTEMP, &P.TMPAMP, &P.STDTMP, &P.WIND, &P.GLOBAL, &P.DIFUSE};
    for (int k = 1; k <= 7; ++k) AS1119(*series[k - 1], mean(k));
    for (int j = 1; j <= 5; ++j) {
        Monthly wall;
        for (int m = 1; m <= 12; ++m) wall(m) = P.SOLDAT(j, m);
        AS1119(wall, mean(7 + j));
    }

    // The month column is wider in French ("févr."): the first figure's
    // field gives up what it takes, so every figure keeps its column.
    const bool wide = month_width() > 3;
    for (int m = 1; m <= 12; ++m)
        put_literal(wide ? "(1X,A5,F9.1,4F10.1)" : "(1X,A3,1X,5F10.1)",
                    {month_field(m), P.TEMP(m), P.WBTEMP(m), P.TMPAMP(m), P.STDTMP(m), P.WIND(m)});
    put(1167, {mean(1), mean(2), mean(3), mean(4), mean(5)});
    put_literal("(1X)", {});
    put(1343, {sec, REPTCHC.MIH(units, 26).trimmed() + REPTCHC.MIH(units, 25).str()});
    for (int m = 1; m <= 12; ++m)
        put_literal(wide ? "(1X,A5,F9.2,6F10.2)" : "(1X,A3,1X,7F10.2)", {month_field(m), P.GLOBAL(m), P.DIFUSE(m), P.SOLDAT(1, m),
                                          P.SOLDAT(2, m), P.SOLDAT(3, m), P.SOLDAT(4, m), P.SOLDAT(5, m)});
    put(1168, {mean(6), mean(7), mean(8), mean(9), mean(10), mean(11), mean(12)});
}

}  // namespace

// Operation 6 of the weather handler.
void wth::weather_report(rt::int32 station, rt::int32& region, rt::int32& status) {
    const DEVICE_t& D = DEVICE;
    const Snapshot found;

    // The report's unit system; the weather is converted to it here and
    // given back as it was at the end.
    int units = D.LSWTCH(4) == 1 ? 1 : 2;
    const int system = D.IODFLT(4) >= 1 && D.IODFLT(4) <= 3 ? D.IODFLT(4) : units;
    if (system == 1 && units != 1) {
        CNVRTW(1);
        units = 1;
    } else if (system != 1 && units == 1) {
        CNVRTW(2);
        units = 2;
    }

    if (wth::diag()) {
        WINMSG(rt::fwrite("(' WthRpt Rec,Reg',3I6)", {station > 0 ? 1 : 0, int(station), int(region)}));
        WINMSG("  City -->" + RAWCHR.CTYNAM.str() + "<-=  HFILE1 -->" + FILNAM.HFILE1.trimmed() +
               "<-= Metric ->" + std::to_string(D.LSWTCH(4)));
    }

    const bool own_file = D.IODFLT(10) != 0;
    bool open = true;
    if (own_file) {
        rt::int32 st = 0;
        RPTDRV(1, FILNAM.HFILE1, st);
        open = st == 1;
    }
    if (!open) {
        WINMB(" Weather report NOT done");
        found.restore();
        status = 0;
        return;
    }
    if (wth::diag())
        WINMSG(rt::fwrite("('WthRpt LISTUN =',I4,2I6,I4,1X,A)",
                          {int(D.LISTUN), int(station), int(region), station > 0 ? 1 : 0, RAWCHR.CTYNAM.view()}));

    write_page(station, region, units);

    // A report that could not be closed and read back is a failed report.
    bool closed = true;
    if (own_file) {
        rt::int32 st = 0;
        RPTDRV(2, FILNAM.HFILE1, st);
        closed = st == 1;
    }
    found.restore();
    status = closed ? 1 : 0;
}

}  // namespace qor
