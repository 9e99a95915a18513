// ORBDAT (also called RETSCR): photovoltaic inputs and results.
#pragma once
#include <cstddef>
#include "qor/blocks/block_view.h"
#include "rt/farray.h"
#include "rt/ftext.h"
#include "rt/types.h"

namespace qor {
#pragma pack(push, 1)

struct ORBDAT_t {
    rt::int32 PV_Module;                    // <= 0 no array; 1..5 module type; 6+ user-defined
    rt::real4 PV_Slope;                     // degrees from the horizontal
    rt::real4 PV_Azimuth;                   // degrees, 0 south, positive west
    rt::real4 PV_Area;                      // m2
    rt::real4 PV_LossF1;                    // first loss factor, %
    rt::real4 PV_LossF2;                    // second loss factor, %
    rt::real4 PV_InverterEff;               // %
    rt::real4 PV_GridAbsRate;               // share of the energy the house absorbs, %
    rt::real4 PV_Efficiency;                // module efficiency at 25 C, %
    rt::real4 PV_NOCT;                      // nominal operating cell temperature, C
    rt::real4 PV_TempCoeff;                 // % per C
    rt::FArray<rt::real4, 12> PV_SOLAR;     // monthly mean daily radiation on the array, MJ/m2
    // (1) daily global horizontal radiation MJ/m2, (2) mean outdoor
    // temperature C, (3) daily radiation on the array, (4) mean power W,
    // (5) annual energy kWh.
    rt::FArray<rt::real4, 5> PV_SUMMARY;
    rt::FArray<rt::real4, 2, 12> PV_MONTHLY;  // (1,m) mean power W, (2,m) energy to the house kWh
    rt::FArray<rt::real4, 12> PV_CLEARNESS;   // clearness index of each month
    rt::FText<40> PV_MODEL;                   // description of the module model
    rt::FText<40> PV_MANUFACTURER;            // description of the manufacturer
    rt::FArray<rt::int32, 4> RSV336;          // bytes 336-351: not used

    // Other names of the same storage (the house file's record names).
    rt::int32& PVI1() { return PV_Module; }
    rt::int32& PVFLAG() { return PV_Module; }
    rt::FArray<rt::real4, 10>& PVREL() { return blockview::as_array<rt::FArray<rt::real4, 10>>(PV_Slope); }
    rt::FArray<rt::FText<40>, 2>& PVTEXT() { return blockview::as_array<rt::FArray<rt::FText<40>, 2>>(PV_MODEL); }
    rt::FText<40>& PVT1() { return PV_MODEL; }
    rt::FText<40>& PVT2() { return PV_MANUFACTURER; }
};

static_assert(offsetof(ORBDAT_t, PV_Module) == 0);
static_assert(offsetof(ORBDAT_t, PV_Slope) == 4);
static_assert(offsetof(ORBDAT_t, PV_Azimuth) == 8);
static_assert(offsetof(ORBDAT_t, PV_Area) == 12);
static_assert(offsetof(ORBDAT_t, PV_LossF1) == 16);
static_assert(offsetof(ORBDAT_t, PV_LossF2) == 20);
static_assert(offsetof(ORBDAT_t, PV_InverterEff) == 24);
static_assert(offsetof(ORBDAT_t, PV_GridAbsRate) == 28);
static_assert(offsetof(ORBDAT_t, PV_Efficiency) == 32);
static_assert(offsetof(ORBDAT_t, PV_NOCT) == 36);
static_assert(offsetof(ORBDAT_t, PV_TempCoeff) == 40);
static_assert(offsetof(ORBDAT_t, PV_SOLAR) == 44);
static_assert(offsetof(ORBDAT_t, PV_SUMMARY) == 92);
static_assert(offsetof(ORBDAT_t, PV_MONTHLY) == 112);
static_assert(offsetof(ORBDAT_t, PV_CLEARNESS) == 208);
static_assert(offsetof(ORBDAT_t, PV_MODEL) == 256);
static_assert(offsetof(ORBDAT_t, PV_MANUFACTURER) == 296);
static_assert(sizeof(ORBDAT_t) == 352);

#pragma pack(pop)

extern ORBDAT_t ORBDAT;
// The same block under its other name.
inline ORBDAT_t& RETSCR = ORBDAT;
}  // namespace qor
