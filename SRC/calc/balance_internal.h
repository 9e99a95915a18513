// Helpers and inspectable working values of the monthly balance (not
// exported; the tests read them).
#pragma once
#include <initializer_list>
#include <string>

#include "rt/farray.h"
#include "rt/fmtio.h"
#include "rt/types.h"

namespace qor::bal {

// Numbered text n used as a run-time format for `items` (records joined by
// blanks); a text that is not a format comes back as it stands.
std::string numbered(rt::int32 n, std::initializer_list<rt::OutItem> items);

// Heating capacity, kW, for a design load (W) scaled by factor: the next
// multiple of 500 W above it.
rt::real4 design_capacity(rt::real4 factor, rt::real4 load);

// Mains-water lag (months) and amplitude (K) of the last set-up.
extern int g_mains_lag;
extern rt::real4 g_mains_amplitude;

// Working values of the last balance run.
struct RunValues {
    rt::real4 volcap = 0;       // heat capacity rate of one air change, W/K
    rt::real4 tcool = 99;       // upper indoor temperature
    int ibdes = 1;              // cooling design bin
    rt::real4 uawall = 0, uaopq = 0;
    rt::real4 qint0 = 0, qint = 0;
    rt::real4 pilot1 = 0, pilot2 = 0;
    rt::real4 cmain = 0, cbsm = 0;
    rt::real4 fanw = 0, fanw2 = 0;
    rt::FArray<rt::int32, 12> numitr{};
    rt::FArray<rt::real4, 32> realxfr{};
};
extern RunValues g_run;

}  // namespace qor::bal
