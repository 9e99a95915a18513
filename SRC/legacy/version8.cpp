// The readers of version-8 house data files: the record sequence, the
// closing defaults of a file read to its end, the error and marker exits
// with their diagnostics lines, and the conversion after reading, which
// runs on every way out.
#include "rt/std_common.h"

#include <string>
#include <vector>

#include "internal.h"
#include "qor/blocks.h"
#include "qor/house.h"
#include "qor/legacy.h"
#include "qor/services.h"
#include "rt/fmtio.h"
#include "rt/units.h"
#include "v8_records_tail.h"

namespace qor {

namespace {

// One instance for the whole program, overwritten by each read. v8_state() hands out the same
// object as const, so a caller sees the location code, slot count and marker number of the latest
// read only.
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
    rt::FText<256> weather_dir = c.wthfiln;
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
    // Must follow closing_steps and the restoring above, so that these two descriptors have the
    // last word for a quick-entry house.
    if (G(27) == 1) {
        G(129) = 1;
        G(128) = CALDAT.CLL1() != 0 ? 2 : 1;
    }
}

// Each stage runs only while status is 0, and c carries the slot count, marker and location code
// from one to the next. A failure skips the remaining stages but still reaches the message, the
// saved state and convert().
void read_v8(const rt::int32& unit, rt::int32& version, rt::int32& status, bool quick) {
    v8::Ctx c;
    c.quick = quick;
    c.unit = unit;
    c.marktxt.blank();
    c.wthfiln.blank();
    version = 0;
    hdf::StreamIn d{unit};
    status = v8::general_record(d, c);
    if (status == 0) {
        if (quick) {
            // Needed before records(), which sizes its per-component arrays by it: a value of 2
            // gives 10 slots, 3 gives 32. A wrong width would shift every later field.
            c.numcmpf = RAWDAT.GENDES(63) < 3 ? 10 : 32;
            WINMSG(std::string("VR NumCmp (in house file)=") + rt::fwrite("(I6)", {c.numcmpf}));
        } else {
            c.numcmpf = 64;
            // The general record has already been consumed here, so the unit is rewound and the
            // version record read from the start. Success returns at once, past convert(); a
            // failure falls through to the error line below.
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
    if (status == 0) status = v8::records(d, c);
    if (status == 0) {
        status = v8::later_records(d, c);
        if (status == 0) house::value_repairs();
    }
    // Still 0 when the read failed before the A15 marker; otherwise the number of A15, or of the
    // checkpoint once that was read.
    version = c.version;
    if (c.marker_exit) {
        marker_lines(c, unit);
    } else if (status != 0) {
        WINMSG(line(1417, {c.marktxt, c.errloc, status}));
    }
    // Saved before convert(), which takes status by reference and works on the shared blocks.
    state() = {c.errloc, c.numcmpf, c.marknum};
    convert(c, status);
}

}  // namespace

namespace v8 {

namespace {
// One diagnostics line of items written with a format.
void note(std::string_view fmt, const std::vector<rt::OutItem>& items) {
    std::vector<std::string> recs;
    rt::format_write(fmt, items, recs);
    for (auto& r : recs) WINMSG(r);
}
}  // namespace

// Called before the transfer's status is tested, so the line is written for a failed read too. It
// shows foundation 1 only.
void note_six_foundations() {
    auto& B = BSMT96;
    auto& T = BSMT96C;
    std::vector<rt::OutItem> v{"VR In5892=", B.IFNDATN(1, 1), B.IFNDATN(1, 2), B.IFNDATN(1, 11)};
    for (int k = 1; k <= 5; ++k) v.emplace_back(B.RFNDATN(1, k));
    note("(A,3I6,5G12.4)", v);
    note("(A,5(1X,A))", {"VR In5892=", T.CFND2(1, 1), T.CFND3(1).sub(1, 3), T.CFND5(1), T.CFND7(1), T.CFNDID(1, 1)});
}

// The lintel text is passed in because the house does not keep it; it lives in the caller's spare
// texts.
void note_names(const Ctx& c, int status, std::string_view lintel) {
    note("(A,A,2I7,6A)", {"VR InBufs=", FILNAM.HFVERS.sub(1, 5), c.errloc, status, "cFndLabel(1,1)=",
                          BSMT96C.FNDLABEL(1, 1).sub(1, 16), "  MWLintel=", lintel, " WindowName(1,1,1)=",
                          RAWCHR.WINDOWNAME(1, 1, 1).sub(1, 16)});
}

void note_value(const char* what, int value) { note("(A,I6)", {what, value}); }

void note_quick_codes() {
    std::vector<rt::OutItem> v{"VR InBufs QemChr"};
    for (int k = 1; k <= 5; ++k) v.emplace_back(QEM002.QEMCHR(k));
    note("(A,5(1X,A))", v);
}

void note_quick_values() {
    std::vector<rt::OutItem> r{"VR InBufs QemRel"};
    for (int k = 1; k <= 8; ++k) r.emplace_back(QEM001.QEMREL(k));
    note("(A,8G12.4)", r);
    std::vector<rt::OutItem> o{"VR InBufs QemOpt"};
    for (int k = 1; k <= 20; ++k) o.emplace_back(QEM001.QEMOPT(k));
    note("(A,20I5)", o);
}

// The caller then returns the meter number as status: 200 readings for meter 3 end the read with
// status 3 at location 1103.
void meter_message(int meter, int readings) {
    REPTCHC.ASTRING = " Meter Reading data specs out of range, BAD DATA FILE Loop" + rt::fwrite("(I3)", {meter}) +
                      " mSpecs(Loop,1)=" + rt::fwrite("(I8)", {readings});
    WINMB(REPTCHC.ASTRING.view());
}

// Runs after the saved sets of D1 are read and before the checkpoint replaces marktxt, so the
// number tested is that of A15. A text that does not parse, or 2.3 and above, changes nothing.
void basement_wall_check(const Ctx& c) {
    rt::real4 x = 0;
    if (rt::fread_from(c.marktxt.view(), "(F5.0)", {x}) != 0 || !(x < 2.3f)) return;
    auto& Q = QEM001;
    auto& L = LIBREC1;
    note("(I6,A,F8.3,6I6)", {Q.QEMOPT(66), " Bsm Wall Type", x, Q.QEMOPT(21), Q.QEMOPT(22), L.QEMOPTA(1, 21),
                             L.QEMOPTA(1, 22), L.QEMOPTA(2, 21), L.QEMOPTA(2, 22)});
    // Wall type 3 of the older edition is type 4 now.
    auto tell = [](rt::int32 n) {
        // The text arrives in the shared REQSTR, so it is copied before the two message calls.
        GETSTR(n);
        const std::string text = REPTCHC.REQSTR.trimmed();
        WINMSG(text);
        WINMB(text);
    };
    // The first saved set carries the current option along with it; the second, below, changes
    // only its own copy.
    if (L.QEMOPTA(1, 21) == 3) {
        tell(1591);
        L.QEMOPTA(1, 21) = 4;
        Q.QEMOPT(21) = 4;
    }
    if (L.QEMOPTA(2, 21) == 3) {
        tell(1592);
        L.QEMOPTA(2, 21) = 4;
    }
}

int user_weather(Ctx& c) {
    rt::int32 st = 0;
    GETUDW(c.unit, st);
    return st;
}
void station_default() { hdf::station_from_directory(); }
}  // namespace v8

const V8State& v8_state() { return state(); }

// Mode 1 alone reads; other modes return status 0 at location 9100. GENDES(78), (137) and (153)
// must already be set, since they decide how much is read.
void FOUNDATION_IOX(const rt::int32& mode, const rt::int32& unit, rt::int32& location, rt::int32& status) {
    status = 0;
    location = 9100;
    if (mode != 1) return;
    hdf::StreamIn d{unit};
    status = v8::foundations_each(d, location);
}

void IN800(const rt::int32& unit, rt::int32& version, rt::int32& status) { read_v8(unit, version, status, false); }
void INVR8(const rt::int32& unit, rt::int32& version, rt::int32& status) { read_v8(unit, version, status, true); }

// Both readers have the same signature, so swapping them would still compile: the standard reader
// goes first, the quick-entry one second.
void install_legacy_steps() { set_older_house_readers(&IN800, &INVR8); }

}  // namespace qor
