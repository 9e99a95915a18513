// The fuel library, the fuel use by consumer and the fuel costs (FUELC01
// numbers, FUELC02 texts).  Logical flags of 2 bytes are int16 (0 false).
#pragma once
#include <cstddef>
#include "rt/farray.h"
#include "rt/ftext.h"
#include "rt/types.h"

namespace qor {
#pragma pack(push, 1)

struct FUELC01_t {
    // Rate table of library entry i: (i,1) minimum quantity per month,
    // (i,2) minimum charge, (i,3/5/7/9) upper limit of price blocks 1..4,
    // (i,4/6/8/10) unit price of blocks 1..4.
    rt::FArray<rt::real4, 80, 10> FUELDAT;
    rt::FArray<rt::int32, 80> FUELUNT;      // unit number of entry i within its fuel type
    rt::FArray<rt::int32, 80> FUELTYP;      // fuel type 1..5 of entry i
    // Consumer slots s: 1 main heating or heat pump, 2 heat-pump back-up,
    // 3, 4 hot-water systems, 5 base loads, 6 fans, 7 air conditioner,
    // 8, 9 supplementary heaters, 10..13 other gas, oil, propane, wood equipment.
    rt::FArray<rt::int16, 16> DEVFT;        // fuel type of consumer slot s (0 = absent)
    rt::FArray<rt::real4, 16, 12> ECONMN;   // energy use of slot s in month m (kWh for 5..7, else MJ)
    rt::FArray<rt::real4, 6, 12> FCOSTM;    // cost of fuel type f in month m; f = 6 the total
    rt::FArray<rt::real4, 6> FCOSTA;        // annual cost of fuel type f; (6) the total
    rt::FArray<rt::real4, 16> ECONAN;       // annual energy use of slot s
    rt::int16 NUMDEV;                       // consumer slots in use
    rt::int16 FCFLdd;                       // a fuel-cost file is loaded into the library
    rt::int16 FRSet;                        // the house's rate numbers are set
    rt::int16 FCCalc;                       // the house asks for fuel costs
    rt::int16 FCDONE;                       // the last annual summary computed fuel costs
    rt::int16 RSV5026;                      // byte 5026: not used
    rt::int32 NUMFUEL;                      // library entries loaded
    rt::int32 NMAXFUEL;                     // capacity of the library (80)

    // Other names of the same storage (house-file record names).
    rt::int16& FUI1() { return NUMDEV; }
    rt::int16& FCL1() { return FRSet; }
    rt::int16& FCL2() { return FCCalc; }
    rt::int16& FCL3() { return FCDONE; }
    rt::int16& FUL2() { return FCCalc; }
    rt::int16& FUL3() { return FCDONE; }
};

static_assert(offsetof(FUELC01_t, FUELDAT) == 0);
static_assert(offsetof(FUELC01_t, FUELUNT) == 3200);
static_assert(offsetof(FUELC01_t, FUELTYP) == 3520);
static_assert(offsetof(FUELC01_t, DEVFT) == 3840);
static_assert(offsetof(FUELC01_t, ECONMN) == 3872);
static_assert(offsetof(FUELC01_t, FCOSTM) == 4640);
static_assert(offsetof(FUELC01_t, FCOSTA) == 4928);
static_assert(offsetof(FUELC01_t, ECONAN) == 4952);
static_assert(offsetof(FUELC01_t, NUMDEV) == 5016);
static_assert(offsetof(FUELC01_t, FCFLdd) == 5018);
static_assert(offsetof(FUELC01_t, FRSet) == 5020);
static_assert(offsetof(FUELC01_t, FCCalc) == 5022);
static_assert(offsetof(FUELC01_t, FCDONE) == 5024);
static_assert(offsetof(FUELC01_t, NUMFUEL) == 5028);
static_assert(offsetof(FUELC01_t, NMAXFUEL) == 5032);
static_assert(sizeof(FUELC01_t) == 5036);

struct FUELC02_t {
    rt::FArray<rt::FText<8>, 80> FUELNAM;   // code of library entry i
    rt::FArray<rt::FText<30>, 80> FUELDOC;  // name / description of entry i
    rt::FText<256> FCFILN;                  // full name of the house's fuel-cost file
};

static_assert(offsetof(FUELC02_t, FUELNAM) == 0);
static_assert(offsetof(FUELC02_t, FUELDOC) == 640);
static_assert(offsetof(FUELC02_t, FCFILN) == 3040);
static_assert(sizeof(FUELC02_t) == 3296);

#pragma pack(pop)

extern FUELC01_t FUELC01;
extern FUELC02_t FUELC02;
}  // namespace qor
