// The foundation check: its first-call set-up (insulation classes and the
// twin table of the configurations), the set-up of every call and the
// choice of pass.
#include "rt/std_common.h"

#include <algorithm>

#include "envelope_state.h"
#include "qor/blocks.h"
#include "qor/blocks/all.h"
#include "qor/check/envelope.h"
#include "qor/house.h"
#include "qor/services.h"

namespace qor {

namespace check_detail {

FoundationState& fnd_state() {
    static FoundationState s;
    return s;
}

void begin_house(FoundationState& s) {
    s.FNDVAL.fill(0);
    s.IFNDPTR.fill(0);
    s.PWA.fill(0);
    s.WALKP.fill(0);
    s.WALKPWA.fill(0);
    s.IMDONE.fill(0);
    s.WAREA.fill(0);
    s.walkout_type = 0;
    s.thickness = 0;
    s.floor_rsi = 0;
    s.openings = 0;
    s.RSI015.fill(0);
}

}  // namespace check_detail

using namespace check_detail;

namespace {
// Number of parameter sets loaded, kept inside the tables' 256 entries.
rt::int32 parameter_sets() { return std::clamp<rt::int32>(DIRWTH.NPARM, 0, 256); }
}  // namespace

void SETINFLAG(rt::FArray<rt::int32, 256>& table) {
    const rt::int32 n = parameter_sets();
    for (rt::int32 p = 1; p <= n; ++p) {
        const bool w = PARM.IFNDFLAG(p, 6) > 0;
        const bool x = PARM.IFNDFLAG(p, 7) > 0;
        const bool f = PARM.IFNDFLAG(p, 8) > 0;
        rt::int32 cls;
        if (w && x)
            cls = 4;
        else if (!w && !x)
            cls = 1;
        else
            cls = f ? 3 : 2;
        table(p) = cls;
    }
}

void reset_fndchk() {
    FoundationState& s = fnd_state();
    s = FoundationState{};
}

void FNDCHK(const rt::int32& pass, const rt::int32& units, rt::int32& status) {
    FoundationState& s = fnd_state();

    // 1. Configuration set-up, once per load; the flag is cleared first so
    //    that a failed set-up is not repeated.
    if (s.first_call) {
        s.first_call = false;
        SETINFLAG(s.IINSULFLAG);
        const rt::int32 n = parameter_sets();
        for (rt::int32 p = 1; p <= n; ++p) {
            const rt::int32 u = PARM.IUNINSUL(p);
            if (u < 0 || u > n) {
                const std::string msg =
                    fmt("('The iUnInsul array is out to lunch. QorCore ERROR',I4,I10,I4)", {p, u, n});
                box_and_log(msg);
                status = n;
                return;
            }
        }
    }

    // 2. Set-up of every call.
    s.status = 0;
    s.soil_class = RAWDAT.GENDES(5);
    const rt::int32 c = water_table_item(RAWDAT.GENDES(79));
    s.water_table = water_table_depth(c);
    RAWDAT.GENDAT(66) = s.water_table;
    if (winmsg_on()) WINMSG(fmt("(' Water table level=',2I3,F8.1)", {c, int(RAWDAT.GENDES(79)), s.water_table}));
    s.house_type_flag = RAWDAT.GENDES(1) == 6 || RAWDAT.GENDES(1) == 8;

    // 3. The pass.
    if (pass == 1) {
        foundation_pass1(units);
    } else if (pass == 2) {
        foundation_pass2();
    } else {
        // An interface error: the caller must not take it for success.
        WINMB("ill bbobobo");
        s.status = BAD_FNDCHK_PASS;
    }
    status = s.status;
}

}  // namespace qor
