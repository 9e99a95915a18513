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

// The temperature the ceiling loses from in month m (1..12) with the two
// temperature-controlled heat sources over it (GENDES(62) = 2, RADREL k =
// 1, 2): source 1 raises the zone under the ceiling to t1 for its share of
// the heating hours, source 2 adds e2 to the ceiling's own temperature
// difference.  Without them t1 is the main-floor set point and e2 is 0.
struct CeilingZone {
    rt::real4 t1 = 0, e2 = 0;
};
CeilingZone ceiling_zone(int m);

// Mains-water lag (months) and amplitude (K) of the last set-up.
extern int g_mains_lag;
extern rt::real4 g_mains_amplitude;

// The two forms of the annual balance.  The house balance (ANNCAL) and the
// garage-mode balance (ANNCAL2) run the same steps; these switches are the
// steps in which they differ.
struct BalanceForm {
    // Garage mode: the ceiling's monthly loss comes from the attic zone
    // model ATTIC; the conductances of components 1 to 4 go to
    // SCTCH1(13..16); DBGDAT(31..55) are cleared before the component losses.
    bool attic_zone = false;
    // House balance: GENDES(167) sizes the heat pump from the capacity.
    bool heat_pump_sized_from_capacity = true;
    // House balance: a dual-energy system books its fuel as a heat pump's
    // back-up, keeps its seasonal COP, and its heat pump's fan is sized like
    // a furnace's.
    bool dual_energy_as_heat_pump = true;
    // House balance: the cooling design bin is the last one warmer than the
    // station's cooling design temperature (and TOTACH(48) is kept);
    // garage mode: the last one warmer than the cooling limit.
    bool design_bin_by_station = true;
    // Garage mode: the heating-mode share of the ventilation fans stays 1
    // when the cooling bin share leaves no room (house balance: 0).
    bool fan_share_one_without_room = false;
    // Exchange slot of the bins' air-change loss (house without basement)
    // that enters the first heat-recovery sum.
    int air_loss_slot = 10;
};
inline constexpr BalanceForm kHouseBalance{};
inline constexpr BalanceForm kGarageBalance{true, false, false, false, true, 8};

// The annual balance in the given form.
void annual_balance(const BalanceForm& form);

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
