// Default fuel rates: every fuel source that the fuel library lacks gets a
// fuel priced at 50 $/GJ, so that every fuel a house burns can be priced.
#include "rt/std_common.h"

#include <string>

#include "internal.h"
#include "qor/blocks.h"
#include "qor/blocks/all.h"
#include "qor/calc/control.h"
#include "qor/services.h"

namespace qor {

// Walks through sources 1 to 5, counts the library's fuels of each, and appends one fuel to
// FUELC01 and FUELC02 where the count is zero. Setting added(k) to k reports the new fuel to the
// caller and also picks the names for the closing message. status stays 1 unless the library runs
// out of room. If anything was added, and a fuel file is loaded with rates set, calc::frload runs
// last so that it works on the enlarged library.
void PHONEYRATES(rt::FArray<rt::int32, 5>& added, rt::int32& status) {
    auto& F = FUELC01;
    auto& N = FUELC02;
    const bool diag = DEVICE.LSWTCH(10) != 0;
    status = 1;
    if (F.NMAXFUEL > 80) F.NMAXFUEL = 80;  // the arrays hold 80 fuels
    if (F.NMAXFUEL < F.NUMFUEL) {
        WINMB("- NAG for NUMFUEL .gt. NMAXFUEL =" + rt::fwrite("(2I6)", {F.NUMFUEL, F.NMAXFUEL}));
        F.NUMFUEL = F.NMAXFUEL;
    }
    if (F.NUMFUEL < 0) F.NUMFUEL = 0;
    int nadded = 0;
    for (int k = 1; k <= 5; ++k) {
        added(k) = 0;
        int count = 0;
        for (int c = 1; c <= F.NUMFUEL; ++c)
            if (F.FUELTYP(c) == k) ++count;
        if (count > 0) continue;
        // The count goes up before the room is tested and is taken back on overflow. With 79 of 80
        // fuels and sources 4 and 5 missing, 4 takes slot 80 and 5 would need 81: NUMFUEL returns
        // to 80, added(5) and status become 0, and fuel 4 stays.
        F.NUMFUEL += 1;
        added(k) = k;
        if (F.NUMFUEL > F.NMAXFUEL) {
            WINMSG(calc::text_line(1118, {F.NMAXFUEL}));
            F.NUMFUEL = F.NMAXFUEL;
            added(k) = 0;
            status = 0;
            WINMSG(calc::text_line(9007, {}));
            break;
        }
        const int c = F.NUMFUEL;
        std::string code(1, CTLCHR.EGOPW[std::size_t(k - 1)]);
        code += char('0' + k);
        N.FUELNAM(c) = code;
        N.FUELDOC(c) = "Default rate $50/GJ !!!!!!!!!!";
        F.FUELTYP(c) = k;
        F.FUELUNT(c) = 1;
        for (int j = 1; j <= 10; ++j) F.FUELDAT(c, j) = 0;
        F.FUELDAT(c, 3) = 99999.0f;
        F.FUELDAT(c, 4) = 50.0f;
        ++nadded;
        if (diag) {
            const std::string msg = "Default rate of $50/GJ has been assumed for " + fuel_source_name(k) +
                                    "\n(Library did not specify rates for this fuel).";
            WINMB(msg);
            WINMSG(msg);
        }
    }
    if (nadded == 0) return;
    std::string list;
    for (int k = 1; k <= 5; ++k) {
        if (added(k) != k) continue;
        rt::FText<64> item;
        rt::int32 it = k;
        GETTGL(96, it, item);
        if (!list.empty()) list += ',';
        list += item.trimmed();
    }
    if (list.size() > 128) list.resize(128);
    if (diag) {
        const std::string msg = calc::text_line(1634, {list, "\n"});
        WINMSG(msg);
        WINMB(msg);
    }
    // months is a local copy, so a change that frload makes to it does not reach GENDES(21) here.
    if (F.FCFLdd != 0 && F.FRSet != 0 && RAWDAT.GENDES(21) > 0) {
        rt::int32 months = RAWDAT.GENDES(21);
        calc::frload(2, months);
    }
}

}  // namespace qor
