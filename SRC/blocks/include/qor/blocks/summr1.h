// SUMMR1 (annual results summary).  PTRS, JFUEL and FCVRT carry initial
// contents from load time that no result reset clears.
#pragma once
#include <cstddef>
#include "qor/blocks/block_view.h"
#include "rt/farray.h"
#include "rt/types.h"

namespace qor {
#pragma pack(push, 1)

struct SUMMR1_t : blockview::ElementAccess<SUMMR1_t> {
    // Category of end use i: 1 space heating, 2 cooling, 3 hot water,
    // 4 other.
    rt::FArray<rt::int32, 32> PTRS;
    // Fuel of end use i: 1 electricity, 2 natural gas, 3 oil, 4 propane,
    // 5 wood, 0 none yet.
    rt::FArray<rt::int32, 32> JFUEL;
    // Opening pointers of window group k (1..8) or doors (9), entry j:
    // (k,j,1) host type, (k,j,2) host number, (k,j,3) zone (1 main floors,
    // 2 basement/pony wall, 3 crawl-space wall).
    rt::FArray<rt::int16, 9, 64, 3> CMPPTR;
    // Annual fuel consumption in the fuel's unit (fuel, category of PTRS;
    // category 5 = sum).
    rt::FArray<rt::real4, 5, 5> FULCON;
    rt::FArray<rt::real4, 32> FULSUM;   // annual energy of end use i, MJ
    rt::FArray<rt::real4, 5> FCVRT;     // consumption units per MJ of each fuel
    // (zone z, group w, plane q): zones 1 above grade, 2 basement and pony
    // walls, 3 crawl space; groups 1..8 window orientations, 9 doors /
    // non-window parts; planes 1 area, 2 effective RSI, 3 annual heat loss.
    rt::FArray<rt::real4, 3, 9, 3> ZONSUM;
    // Nominal (1) and effective (2) RSI of entry c of component position b
    // (18 = type 26).
    rt::FArray<rt::real4, 2, 18, 64> BLDASS;
    // Further monthly results (row, month): 1 attic temperature; 2..4 solar
    // utilisation, gain/load and mass/gain ratio of the main floor; 5..7 the
    // same for the basement; 8 internal-gain utilisation; 9 balance
    // temperature; 10 solar part of the hot-water load MJ; 11..15 cleared
    // each month.
    rt::FArray<rt::real4, 15, 12> OTHMON;
    rt::real4 DHWANN;      // annual hot-water load, MJ
    rt::real4 DHWEN1;      // annual energy of hot-water system 1, MJ
    rt::real4 DHWEN2;      // annual energy of hot-water system 2, MJ
    rt::real4 RESET3558;   // cleared with the results, no other use
    rt::real4 DWCON;       // total hot-water energy, MJ
    rt::real4 RESET3560;   // cleared with the results, no other use
    rt::real4 DHWTGT;      // hot-water energy target, MJ
    rt::FArray<rt::real4, 3> DHWWRK;   // hot-water working values (1: current month)
    rt::real4 VFANHS;      // heating-season ventilation fan energy less fan heat, MJ
    rt::real4 RESET3566;   // cleared with the results, no other use
    rt::real4 VFANOS;      // ventilation fan energy outside the heating season, MJ
    rt::real4 SPCON;       // annual space-heating energy, MJ
    rt::real4 SPCTGT;      // space-heating energy target, MJ
    rt::real4 ASTTAR;      // total energy target of the new-house standard, MJ
    rt::real4 ASDHEC;      // space heating + hot water + heating-season fan energy, MJ
    rt::real4 BASELE;      // annual base-load electricity, MJ
    // Fan electricity, kWh: row 1 heating operation, 2 other hours,
    // 3 cooling, 4 sum; column 1 ventilation, 2 furnace fan, 3 air
    // conditioner fan.
    rt::FArray<rt::real4, 4, 3> FANSUM;
    rt::FArray<rt::real4, 4, 4> BLSELE;   // reserved, zero
    rt::FArray<rt::real4, 4, 4> BLSFOS;   // reserved, zero
    rt::FArray<rt::real4, 4, 3> BLSIGN;   // reserved, zero

    // Other names of the same storage.
    rt::FArray<rt::real4, 12>& SMRMON() { return blockview::as_array<rt::FArray<rt::real4, 12>>(FANSUM); }
};

#pragma pack(pop)

static_assert(offsetof(SUMMR1_t, PTRS) == 0);
static_assert(offsetof(SUMMR1_t, JFUEL) == 128);
static_assert(offsetof(SUMMR1_t, CMPPTR) == 256);
static_assert(offsetof(SUMMR1_t, FULCON) == 3712);
static_assert(offsetof(SUMMR1_t, FULSUM) == 3812);
static_assert(offsetof(SUMMR1_t, FCVRT) == 3940);
static_assert(offsetof(SUMMR1_t, ZONSUM) == 3960);
static_assert(offsetof(SUMMR1_t, BLDASS) == 4284);
static_assert(offsetof(SUMMR1_t, OTHMON) == 13500);
static_assert(offsetof(SUMMR1_t, DHWANN) == 14220);
static_assert(offsetof(SUMMR1_t, DHWEN1) == 14224);
static_assert(offsetof(SUMMR1_t, DHWEN2) == 14228);
static_assert(offsetof(SUMMR1_t, RESET3558) == 14232);
static_assert(offsetof(SUMMR1_t, DWCON) == 14236);
static_assert(offsetof(SUMMR1_t, RESET3560) == 14240);
static_assert(offsetof(SUMMR1_t, DHWTGT) == 14244);
static_assert(offsetof(SUMMR1_t, DHWWRK) == 14248);
static_assert(offsetof(SUMMR1_t, VFANHS) == 14260);
static_assert(offsetof(SUMMR1_t, RESET3566) == 14264);
static_assert(offsetof(SUMMR1_t, VFANOS) == 14268);
static_assert(offsetof(SUMMR1_t, SPCON) == 14272);
static_assert(offsetof(SUMMR1_t, SPCTGT) == 14276);
static_assert(offsetof(SUMMR1_t, ASTTAR) == 14280);
static_assert(offsetof(SUMMR1_t, ASDHEC) == 14284);
static_assert(offsetof(SUMMR1_t, BASELE) == 14288);
static_assert(offsetof(SUMMR1_t, FANSUM) == 14292);
static_assert(offsetof(SUMMR1_t, BLSELE) == 14340);
static_assert(offsetof(SUMMR1_t, BLSFOS) == 14404);
static_assert(offsetof(SUMMR1_t, BLSIGN) == 14468);
static_assert(sizeof(SUMMR1_t) == 14516);

extern SUMMR1_t SUMMR1;
}  // namespace qor
