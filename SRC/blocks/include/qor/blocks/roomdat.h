// ROOMDAT (room-by-room numbers) and ROOMDATC (room texts): 32 rooms, the
// room index first.  Room copies of the house's component tables, the room
// design loads and the room summary.  The room arrays are stored room by
// room (rt::FArrayByFirst): a house of one room, which most are, uses one
// stretch of each array, not a slice of every page of it.  Only the order
// in memory is so: the house data file is read and written element by
// element, and the arrays' sizes, so the blocks' layout, are those of
// their shapes.
#pragma once
#include <cstddef>
#include "qor/blocks/block_view.h"
#include "rt/farray.h"
#include "rt/ftext.h"
#include "rt/types.h"

namespace qor {
#pragma pack(push, 1)

struct ROOMDAT_t : blockview::ElementAccess<ROOMDAT_t> {
    // Entries of component type c in room r (1 ceilings, 2 main walls,
    // 3 doors, 4 exposed floors, 17+o windows of orientation o).
    rt::FArrayByFirst<rt::int32, 32, 26> INTRIES;
    rt::FArrayByFirst<rt::int32, 32, 8, 64> INUMWIN;        // identical windows of room window (o,j)
    rt::FArrayByFirst<rt::int32, 32, 18, 3, 64> IWCFINT;    // room copy of WCFINT
    rt::FArrayByFirst<rt::real4, 32, 11, 2, 64> RSECTAD;    // room copy of SECTAD (two items)
    rt::FArrayByFirst<rt::real4, 32, 128> RROOFSL;          // room copy of ROOFSL
    rt::FArrayByFirst<rt::real4, 32, 4, 2, 64> RWCFREL;     // room copy of WCFREL, types 1..4
    rt::FArrayByFirst<rt::real4, 32, 8, 8, 64> RWINDOW;     // room copy of WINDOW
    rt::FArrayByFirst<rt::real4, 32, 4> RAREA;              // gross area of slots 1..4 of room r
    rt::FArrayByFirst<rt::real4, 32, 4> RARNET;             // net area of slots 1..4 of room r
    rt::FArrayByFirst<rt::real4, 32, 26, 64> RELAREA;       // gross area of entry j of type c of room r
    rt::FArrayByFirst<rt::real4, 32, 26, 64> RELRVAL;       // effective RSI, same indices
    rt::FArrayByFirst<rt::real4, 32, 4, 64> RELANET;        // net area of entries of types 1..4
    rt::int32 NROOMS;                                // number of rooms 0..32
    // Design loads (1 loss, 2 gain) of room r's entries of types 1..4, W.
    rt::FArrayByFirst<rt::real4, 32, 2, 4, 64> RAGHTR;
    // Design loads of room windows by orientation, W.
    rt::FArrayByFirst<rt::real4, 32, 2, 8, 64> RWNDHTR;
    // Foundation design loads (class 1 basements/walkouts, 2 crawl spaces,
    // 3 slabs; 1 loss, 2 gain).
    rt::FArray<rt::real4, 3, 2> RFNDHTR;
    rt::FArray<rt::real4, 2> RVNTHTR;   // air-leakage/ventilation design loss (1) and gain (2), W
    // Per-room values (room, column): 1 floor area m2; 2, 3 envelope loss
    // and gain; 4 total design loss; 5 total sensible gain; 6, 7 heating
    // and cooling air flow L/s; 8, 9 occupant and appliance gains W;
    // 10, 11 shares of the air-leakage loss and gain; 12, 13 shares of the
    // foundation loss and gain; 14..16 not written.
    rt::FArrayByFirst<rt::real4, 32, 16> ROOMSUMMARY;
    // Whole-house totals: 1 floor area; 2, 3 foundation loss and gain; 4
    // design heat loss W; 5 sensible design gain; 6 heating supply flow;
    // 7 cooling supply flow; 8 total cooling load; 9 design air flow;
    // 10..13 foundation values; 14..16 not written.
    rt::FArray<rt::real4, 16> ROOMTOTALS;
    // Room switches: 1 level (1 ground, 2 second, 3 third), 2 room type
    // (1 kitchen, 2 living, 3 dining, ..6), 3 foundation slot under the room
    // (0 none), 4 not used.
    rt::FArrayByFirst<rt::int32, 32, 4> IROOMFLAGS;
    // Room dimensions: 1 height, 2 length, 3 width.
    rt::FArrayByFirst<rt::real4, 32, 4> RROOMDIM;
};

struct ROOMDATC_t {
    rt::FArray<rt::FText<32>, 32> ROOMNAME;   // room names
    // Host of window j of orientation w (1..8) or of door j (w = 9) in room r.
    rt::FArrayByFirst<rt::FText<3>, 32, 9, 64> CCMPLOC;
    rt::FArrayByFirst<rt::FText<32>, 32, 8, 64> CWINCDE;   // window codes ("000000" empty)
    rt::FArrayByFirst<rt::FText<32>, 32, 4, 64> CWCFCOD;   // construction codes of types 1..4
    rt::FArrayByFirst<rt::FText<32>, 32, 64> CLTLCOD;      // lintel code of main-wall entry j
    rt::FArrayByFirst<rt::FText<32>, 32, 4, 2, 64> CAGNAME;        // two names of entry j of type c
    rt::FArrayByFirst<rt::FText<32>, 32, 8, 2, 64> CWINDOWNAME;    // two names of window j of orientation w
};

#pragma pack(pop)

static_assert(offsetof(ROOMDAT_t, INTRIES) == 0);
static_assert(offsetof(ROOMDAT_t, RELAREA) == 1298688);
static_assert(offsetof(ROOMDAT_t, RELRVAL) == 1511680);
static_assert(offsetof(ROOMDAT_t, RELANET) == 1724672);
static_assert(offsetof(ROOMDAT_t, NROOMS) == 1757440);
static_assert(offsetof(ROOMDAT_t, RAGHTR) == 1757444);
static_assert(offsetof(ROOMDAT_t, RWNDHTR) == 1822980);
static_assert(offsetof(ROOMDAT_t, RFNDHTR) == 1954052);
static_assert(offsetof(ROOMDAT_t, RVNTHTR) == 1954076);
static_assert(offsetof(ROOMDAT_t, ROOMSUMMARY) == 1954084);
static_assert(offsetof(ROOMDAT_t, ROOMTOTALS) == 1956132);
static_assert(offsetof(ROOMDAT_t, IROOMFLAGS) == 1956196);

static_assert(offsetof(ROOMDATC_t, ROOMNAME) == 0);
static_assert(offsetof(ROOMDATC_t, CCMPLOC) == 1024);
static_assert(offsetof(ROOMDATC_t, CAGNAME) == 908288);
static_assert(offsetof(ROOMDATC_t, CWINDOWNAME) == 1432576);

extern ROOMDAT_t ROOMDAT;
extern ROOMDATC_t ROOMDATC;
}  // namespace qor
