// The readers of version-8 house data files: the record sequence (general
// record to assembly results), the error and marker exits with their
// diagnostics lines, and the conversion after reading, which runs on every
// way out.
#include <string>

#include "internal.h"
#include "qor/blocks.h"
#include "qor/house.h"
#include "qor/legacy.h"
#include "qor/services.h"
#include "rt/fmtio.h"
#include "rt/units.h"
#include "v8_records.h"

namespace qor {

namespace {

V8State& state() {
    static V8State s;
    return s;
}

std::string line(rt::int32 n, std::initializer_list<rt::OutItem> items) { return fill_numbered(n, items); }

// The lines of a marker that names another version.
void marker_lines(const v8::Ctx& c, rt::int32 unit) {
    WINMSG(line(1415, {c.marktxt, rt::int32(c.marknum), rt::int32(0)}));
    WINMSG(line(1416, {rt::int32(800)}));
    WINMSG(" ErrLoc@5 =" + rt::fwrite("(I5)", {int(c.errloc)}));
    const std::string name = rt::unit_name(unit);
    if (!name.empty()) WINMSG(" Reading File =" + name);
}

// The conversion after reading, on whatever the blocks hold.
void convert(const v8::Ctx& c, rt::int32& status) {
    rt::FText<256> weather_dir;
    weather_dir.blank();
    if (!c.quick) {
        house::closing_steps(status, weather_dir, c.marktxt);
        return;
    }
    // The quick-entry edition's files carry no owner remapping: its
    // options keep what was read.
    auto& Q = QEM001;
    const rt::int32 owner = Q.QEMOPT(153), kind = Q.QEMOPT(154);
    house::closing_steps(status, weather_dir, c.marktxt);
    Q.QEMOPT(153) = owner;
    Q.QEMOPT(154) = kind;
    auto& G = RAWDAT.GENDES;
    if (G(27) == 1) {
        G(129) = 1;
        G(128) = CALDAT.CLL1() != 0 ? 2 : 1;
    }
}

void read_v8(const rt::int32& unit, rt::int32& version, rt::int32& status, bool quick) {
    v8::Ctx c;
    c.quick = quick;
    c.unit = unit;
    c.marktxt.blank();
    version = 0;
    hdf::StreamIn d{unit};
    status = v8::general_record(d, c);
    if (status == 0) {
        if (quick) {
            c.numcmpf = RAWDAT.GENDES(63) < 3 ? 10 : 32;
            WINMSG(std::string("VR NumCmp (in house file)=") + rt::fwrite("(I6)", {c.numcmpf}));
        } else {
            c.numcmpf = 64;
            if (RAWDAT.GENDES(63) < 4) {
                // Not of this layout: the 8.7x reader's file.
                rt::unit_rewind(unit);
                rt::int16 num = 0;
                status = hdf::version_record(d, c.marktxt, num);
                rt::int32 v = num;
                if (status == 0) IN87X(unit, v, status);
                if (status == 0) {
                    state() = {c.errloc, c.numcmpf, num};
                    return;
                }
            }
        }
    }
    if (status == 0) {
        status = v8::records(d, c);
        version = c.version;
    }
    // The foundation, name, upgrade, quick-entry, meter and closing records
    // are not taken: the file is refused rather than loaded in part.
    if (status == 0) {
        c.errloc = 15;
        status = V8_TAIL_UNREAD;
    }
    if (c.marker_exit) {
        marker_lines(c, unit);
    } else if (status != 0) {
        WINMSG(line(1417, {c.marktxt, c.errloc, status}));
    }
    state() = {c.errloc, c.numcmpf, c.marknum};
    convert(c, status);
}

}  // namespace

namespace v8 {
int user_weather(Ctx& c) {
    rt::int32 st = 0;
    GETUDW(c.unit, st);
    return st;
}
void station_default() { hdf::station_from_directory(); }
}  // namespace v8

const V8State& v8_state() { return state(); }

void IN800(const rt::int32& unit, rt::int32& version, rt::int32& status) { read_v8(unit, version, status, false); }
void INVR8(const rt::int32& unit, rt::int32& version, rt::int32& status) { read_v8(unit, version, status, true); }

void install_legacy_steps() { set_older_house_readers(&IN800, &INVR8); }

}  // namespace qor
