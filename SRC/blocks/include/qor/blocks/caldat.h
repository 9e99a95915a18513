// CALDAT (derived values and calculation results) and CALDATC (its texts).
#pragma once
#include <cstddef>
#include "qor/blocks/block_view.h"
#include "rt/farray.h"
#include "rt/ftext.h"
#include "rt/types.h"

namespace qor {
#pragma pack(push, 1)

struct CALDAT_t : blockview::ElementAccess<CALDAT_t> {
    // Net area per component type (18..25 window area counted in the
    // envelope); (26) the floor-above total, kept equal to AREA(26).
    rt::FArray<rt::real4, 26> ARNET;
    rt::FArray<rt::real4, 26> AREA;     // gross area per component type
    rt::FArray<rt::real4, 26> RVALUE;   // area-weighted effective RSI per type
    rt::FArray<rt::real4, 26, 64> ELAREA;   // gross area of entry k of type c
    rt::FArray<rt::real4, 26, 64> ELRVAL;   // effective RSI of entry k of type c
    rt::FArray<rt::real4, 8> SHUTR;     // added shutter/curtain resistance per orientation
    // Monthly mean heat-loss rate W (month, term): 1 ceiling, 2 main walls,
    // 3, 4 other opaque, 5..7 crawl space, 8 slab, 9..17 basement and
    // foundation terms, 18..25 windows by orientation, 26 basement bin loss,
    // 27 air leakage and ventilation.
    rt::FArray<rt::real4, 12, 27> Q;
    rt::FArray<rt::real4, 27> QCOMP;    // annual heat loss per term, MJ
    rt::FArray<rt::real4, 12> THRMLD;   // monthly heat loss
    rt::FArray<rt::real4, 12> INTGN;    // monthly utilised internal gains
    rt::FArray<rt::real4, 12> SOLGN;    // monthly utilised solar gains
    rt::FArray<rt::real4, 12> AUXHT;    // monthly auxiliary heat required
    rt::FArray<rt::real4, 12> UWINDO;   // window heat-loss coefficient of the month, W/K
    // Crawl-space terms: rows 1, 2 heat-loss terms, row 3 solar gain
    // through crawl-space windows.
    rt::FArray<rt::real4, 3, 12> CRLSPC;
    rt::FArray<rt::real4, 2, 12> HGRINT;   // internal gains, main floor (1) and basement (2), W
    rt::FArray<rt::real4, 12> TMPCS;    // monthly crawl-space temperature, degC
    rt::FArray<rt::real4, 12> TOTSG;    // solar gains of the main floor, MJ/day
    rt::FArray<rt::real4, 12> TSOLAR;   // sol-air temperature excess of the walls, K
    rt::FArray<rt::real4, 12> SOLAVE;   // average vertical solar irradiance, W/m2
    rt::FArray<rt::real4, 12> AGR;      // monthly gain value
    rt::FArray<rt::real4, 12> F2WG;     // monthly loss split
    rt::FArray<rt::real4, 2, 12> YUCON; // row 1 F2WG - AGR, row 2 heat-loss conductance W/K
    // User window code p: 1 centre-of-glass RSI, 2 edge-of-glass RSI,
    // 3 frame RSI, 4 frame height mm, 5 centre-of-glass SHGC.
    rt::FArray<rt::real4, 5, 32> UWCVAL;
    rt::FArray<rt::int16, 32> UWCINT;   // window type 1..7 of user window code p
    rt::int16 NUMUSRWCD;                // user window codes in use, 0..32
    // Placement chosen here (the free range after the user window codes,
    // 4-byte aligned).
    rt::int16 UNUSED_16630;
    // Net area of entry n of host kind m: 1 ceilings, 2 main walls, 3 doors,
    // 4 basement walls, 5 crawl-space walls, 6 pony walls.
    rt::FArray<rt::real4, 6, 64> ELANET;
    rt::FArray<rt::real4, 24> UNUSED_18168;   // no known use
    // Auxiliary heat: row 1 basement and supplementary heaters, row 2 from
    // the heating/basement model; (.,13) annual.
    rt::FArray<rt::real4, 2, 13> ABHTR;
    // Air changes: row 1 natural, row 2 bin-weighted total; (.,13) annual
    // mean.
    rt::FArray<rt::real4, 2, 13> AACHR;
    rt::real4 DSGNHL;    // design heat loss of the house, W
    rt::real4 AUXANN;    // annual auxiliary heat required, MJ
    rt::real4 IGNANN;    // annual utilised internal gains, MJ
    rt::real4 SGNANN;    // annual utilised solar gains, MJ
    rt::real4 GHLANN;    // annual gross heat loss, MJ
    rt::real4 IGNFRC;    // internal gains / gross loss, at most 1
    rt::real4 SGNFRC;    // solar gains / gross loss, at most 1
    rt::real4 C8VAL;     // mass factor of the house's thermal-mass level
    rt::real4 FLOCOF;    // flow coefficient C of the envelope leakage curve
    rt::real4 FLOEXN;    // flow exponent n
    rt::real4 VNTRQ2;    // required ventilation flow, L/s (copy of VNTRQ1; placement chosen here)
    rt::real4 VNTRQ1;    // ventilation required by the standard, L/s
    rt::int16 HtdBsm;    // 1 when the house has a basement/walkout zone
    rt::int16 UNUSED_18522;
    rt::real4 Sarea;     // envelope area, m2
    rt::real4 ACHRQ2;    // required ventilation as air changes (copy; placement chosen here)
    rt::real4 ACHRQ1;    // required ventilation as air changes per hour
    rt::real4 VNTADD;    // added flow of the cold-weather estimate, L/s (0 when none)
    rt::real4 ACHRQ3;    // required ventilation as air changes (copy; placement chosen here)
    rt::real4 LEAKAC;    // equivalent leakage area used by the air-leakage check, cm2
    rt::real4 EffMF;     // effective mass fraction (0,1]
    rt::real4 VolHse;    // house volume of the infiltration model, m3
    rt::real4 UNUSED_18556;
    rt::real4 BALCOF;    // extra coefficient of the monthly balance (reset only)
    rt::real4 RESET4641; // cleared with the results, no other use

    // Other names of the same storage.
    rt::int16& CDL1() { return HtdBsm; }
    rt::int16& CLL1() { return HtdBsm; }
    rt::int16& NUWC() { return NUMUSRWCD; }
    rt::int16& NUMUWC() { return NUMUSRWCD; }
};

// User-defined window codes ("0" + code name), matched on all 32
// characters against WINCDE.
struct CALDATC_t {
    rt::FArray<rt::FText<32>, 32> USRWCD;
};

#pragma pack(pop)

static_assert(offsetof(CALDAT_t, ARNET) == 0);
static_assert(offsetof(CALDAT_t, AREA) == 104);
static_assert(offsetof(CALDAT_t, RVALUE) == 208);
static_assert(offsetof(CALDAT_t, ELAREA) == 312);
static_assert(offsetof(CALDAT_t, ELRVAL) == 6968);
static_assert(offsetof(CALDAT_t, SHUTR) == 13624);
static_assert(offsetof(CALDAT_t, Q) == 13656);
static_assert(offsetof(CALDAT_t, QCOMP) == 14952);
static_assert(offsetof(CALDAT_t, THRMLD) == 15060);
static_assert(offsetof(CALDAT_t, INTGN) == 15108);
static_assert(offsetof(CALDAT_t, SOLGN) == 15156);
static_assert(offsetof(CALDAT_t, AUXHT) == 15204);
static_assert(offsetof(CALDAT_t, UWINDO) == 15252);
static_assert(offsetof(CALDAT_t, CRLSPC) == 15300);
static_assert(offsetof(CALDAT_t, HGRINT) == 15444);
static_assert(offsetof(CALDAT_t, TMPCS) == 15540);
static_assert(offsetof(CALDAT_t, TOTSG) == 15588);
static_assert(offsetof(CALDAT_t, TSOLAR) == 15636);
static_assert(offsetof(CALDAT_t, SOLAVE) == 15684);
static_assert(offsetof(CALDAT_t, AGR) == 15732);
static_assert(offsetof(CALDAT_t, F2WG) == 15780);
static_assert(offsetof(CALDAT_t, YUCON) == 15828);
static_assert(offsetof(CALDAT_t, UWCVAL) == 15924);
static_assert(offsetof(CALDAT_t, UWCINT) == 16564);
static_assert(offsetof(CALDAT_t, NUMUSRWCD) == 16628);
static_assert(offsetof(CALDAT_t, ABHTR) == 18264);
static_assert(offsetof(CALDAT_t, AACHR) == 18368);
static_assert(offsetof(CALDAT_t, DSGNHL) == 18472);
static_assert(offsetof(CALDAT_t, AUXANN) == 18476);
static_assert(offsetof(CALDAT_t, IGNANN) == 18480);
static_assert(offsetof(CALDAT_t, SGNANN) == 18484);
static_assert(offsetof(CALDAT_t, GHLANN) == 18488);
static_assert(offsetof(CALDAT_t, IGNFRC) == 18492);
static_assert(offsetof(CALDAT_t, SGNFRC) == 18496);
static_assert(offsetof(CALDAT_t, C8VAL) == 18500);
static_assert(offsetof(CALDAT_t, FLOCOF) == 18504);
static_assert(offsetof(CALDAT_t, FLOEXN) == 18508);
static_assert(offsetof(CALDAT_t, VNTRQ2) == 18512);
static_assert(offsetof(CALDAT_t, VNTRQ1) == 18516);
static_assert(offsetof(CALDAT_t, HtdBsm) == 18520);
static_assert(offsetof(CALDAT_t, Sarea) == 18524);
static_assert(offsetof(CALDAT_t, ACHRQ2) == 18528);
static_assert(offsetof(CALDAT_t, ACHRQ1) == 18532);
static_assert(offsetof(CALDAT_t, VNTADD) == 18536);
static_assert(offsetof(CALDAT_t, ACHRQ3) == 18540);
static_assert(offsetof(CALDAT_t, LEAKAC) == 18544);
static_assert(offsetof(CALDAT_t, EffMF) == 18548);
static_assert(offsetof(CALDAT_t, VolHse) == 18552);
static_assert(offsetof(CALDAT_t, BALCOF) == 18560);
static_assert(offsetof(CALDAT_t, RESET4641) == 18564);

static_assert(sizeof(CALDATC_t) == 1024);

extern CALDAT_t CALDAT;
extern CALDATC_t CALDATC;
}  // namespace qor
