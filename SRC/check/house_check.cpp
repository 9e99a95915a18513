// The house check driver: normalises the house, runs the envelope checks,
// the summaries, the air-tightness and ventilation checks and the system
// checks in their fixed order, and hands back whether the house may be
// calculated.
#include "rt/std_common.h"

#include <algorithm>
#include <span>
#include <vector>

#include "house_check_internal.h"
#include "qor/blocks.h"
#include "qor/check/envelope.h"
#include "qor/check/house_check.h"
#include "qor/services.h"
#include "rt/units.h"

namespace qor {

namespace hsechk {

void trace(const std::string& line) {
    if (trace_on()) WINMSG(line);
}

void trace(std::string_view format, std::initializer_list<rt::OutItem> items) {
    if (trace_on()) WINMSG(rt::fwrite(format, items));
}

void alert_with(rt::int32 n, const std::string& detail) {
    const std::size_t used = std::size_t(rt::len_trim(detail));
    REPTCHC.REQSTR = std::string_view(detail).substr(0, used);
    REPTCH.REQLEN = rt::int32(std::min(used, REPTCHC.REQSTR.size()));
    rt::int32 answer = 0;
    ALERT(n, -10007, answer);
}

std::string list_item(rt::int32 list, rt::int32 item) {
    rt::FText<64> text;
    text.blank();
    GETTGL(list, item, text);
    return text.trimmed();
}

bool begins_with(std::string_view field, std::string_view keyword) {
    return field.substr(0, keyword.size()) == keyword;
}

namespace {

// Diagnostics dumps of the house as the check receives it.
void dump_house() {
    if (!trace_on()) return;
    std::string line = " HseChk iFndatn(i,11)";
    for (int i = 1; i <= 24; ++i) line += rt::fwrite("(I4)", {BSMT96.IFNDATN(i, 11)});
    WINMSG(line);
    line = " HseChk NTRIES";
    for (int k = 1; k <= 26; ++k) line += rt::fwrite("(I3)", {RAWDAT.NTRIES(k)});
    WINMSG(line);
    WINMSG(rt::fwrite("(' HseChk Pony Wall',I4,2F10.2,1X,A)",
                      {RAWDAT.NTRIES(15), CALDAT.AREA(15), CALDAT.RVALUE(15), RAWCHR.WCFCOD(15, 1).view()}));
    if (CODAT1.NUMUCD() > 0) WINMSG(rt::fwrite("(' HseChk user-defined codes',I4)", {CODAT1.NUMUCD()}));
    for (int row = 0; row < 6; ++row) {
        line = rt::fwrite("(' GENDES',I4,':')", {row * 20 + 1});
        for (int k = 1; k <= 20; ++k) line += rt::fwrite("(I6)", {RAWDAT.GENDES(row * 20 + k)});
        WINMSG(line);
    }
    for (int row = 0; row < 8; ++row) {
        line = rt::fwrite("(' GENDAT',I4,':')", {row * 10 + 1});
        for (int k = 1; k <= 10; ++k) line += rt::fwrite("(1PG12.4)", {RAWDAT.GENDAT(row * 10 + k)});
        WINMSG(line);
    }
}

// House type: 1..8 pass; the extended types are folded when GENDES(155)
// is 1; anything else becomes 1 with a message.
void house_type() {
    const rt::int16 old = RAWDAT.GENDES(1);
    if (old >= 1 && old <= 8) return;
    rt::int16 folded = 0;
    if (RAWDAT.GENDES(155) == 1) {
        if (old == 9 || old == 11) folded = 3;
        else if (old == 10 || old == 12) folded = 4;
        else if (old == 13) folded = 5;
    }
    if (folded == 0) {
        folded = 1;
        box_and_log(rt::fwrite("(' PROGRAM ERROR: House Type variable GenDes[1-1] =',I5,"
                               "' is out of range (1..7). It has been re-set to',I3,'.')",
                               {old, folded}));
    }
    RAWDAT.GENDES(1) = folded;
}

void clear_summary_tables() {
    for (int k = 1; k <= 3; ++k)
        for (int j = 1; j <= 64; ++j)
            for (int i = 1; i <= 9; ++i) SUMMR1.CMPPTR(i, j, k) = 0;
    for (int c = 1; c <= 2; ++c)
        for (int b = 1; b <= 9; ++b)
            for (int a = 1; a <= 3; ++a) SUMMR1.ZONSUM(a, b, c) = 0;
    for (int k = 17; k <= 20; ++k) RAWDAT.GENDAT(k) = 0;
}

void pony_trace(const char* where) {
    if (trace_on() && RAWDAT.NTRIES(15) > 0)
        WINMSG(rt::fwrite("(1X,A,I4,2F10.2)", {where, RAWDAT.NTRIES(15), CALDAT.AREA(15), CALDAT.RVALUE(15)}));
}

// Every step from the status reset on; returns when a step stops the check.
void run_steps(Run& r) {
    r.status = 0;
    // A calculation needs a weather location; the check goes on without.
    if (r.mode == 1 && RAWDAT.WTHRF == 0) {
        rt::int32 answer = 0;
        ALERT(30, 10007, answer);
        r.status = 1;
    }
    house_type();
    if (RAWDAT.GENDES(96) < 1 || RAWDAT.GENDES(96) > 12) RAWDAT.GENDES(96) = 1;
    clear_summary_tables();

    const rt::int32 abv_trace = DEVICE.IODFLT(7) != 0 ? 1 : 0;
    rt::int32 st = 0;
    pony_trace("beforeFndChk1-Pony Wall");
    FNDCHK(1, r.units, st);
    if (st != 0) {
        r.status = st;
        return;
    }
    pony_trace("beforeAbvChk -Pony Wall");
    ABVCHK(abv_trace, st);
    if (st != 0) {
        r.status = st;
        return;
    }
    pony_trace("beforeFndChk2-Pony Wall");
    FNDCHK(2, r.units, st);
    if (st != 0) {
        r.status = st;
        return;
    }
    pony_trace("After FndChk2-Pony Wall");

    summaries_before_attic();
    // The attic check always passes; its status word is not looked at.
    rt::int32 attic_status = 0, alert = 0;
    CALCHK(8, attic_status, alert);
    ceiling_sums_and_envelope(r);
    if (!ventilation_setup(r)) return;

    floors_above();
    if (!house_volume(r)) return;
    supplementary_capacity(r);
    hot_water(r);
    heating_efficiency();
    heat_pump_and_cooling_ratings();
    fan_powers_and_combination();
    cooling_rules();
    if (!supplementary_schedule(r)) return;
    closing_range_checks(r);
    rooms_and_gains();
    blower_door_and_design_temperatures(r);
}

}  // namespace
}  // namespace hsechk

void HSECHK(const rt::int32& mode, rt::int32& units_status) {
    using namespace hsechk;
    Run r;
    r.mode = mode;
    r.units = std::clamp<rt::int32>(units_status, 1, 3);
    METSET(1, 'M');

    const rt::int32 saved_level = DEVICE.IODFLT(7);
    if (begins_with(QEM005.INFO6.view(), "HSECHK") && trace_on()) DEVICE.IODFLT(7) = 7;

    // A value no house has (1e25, infinity, not a number) stops the check
    // before any step derives something from it.
    if (const HouseRealProblem bad = house_real_problem(); !bad.field.empty()) {
        box_and_log(house_real_message(bad));
        r.status = 1198;
    } else if (information_switches(r)) {
        dump_house();
        run_steps(r);
    }

    // End step: always runs.
    units_status = r.status;
    if (rt::unit_is_open(2)) rt::unit_close(2);
    final_trace(r);
    DEVICE.IODFLT(7) = saved_level;
}

}  // namespace qor
