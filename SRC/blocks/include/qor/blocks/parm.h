// PARM (weather of the location, window property tables, foundation
// parameter sets, temperature bins and work arrays) and PARMCH (names of
// the parameter sets).
#pragma once
#include <cstddef>
#include "qor/blocks/block_view.h"
#include "rt/farray.h"
#include "rt/ftext.h"
#include "rt/types.h"

namespace qor {
#pragma pack(push, 1)

struct PARM_t : blockview::ElementAccess<PARM_t> {
    // The 40 coefficients of each foundation parameter set (configuration).
    rt::FArray<rt::real4, 40, 256> BSMTP7;
    // Weather of the location (monthly series, orientation fastest in
    // SOLDAT; orientations 6, 7, 8 mirror 4, 3, 2).
    rt::FArray<rt::real4, 8, 12> SOLDAT;   // daily solar radiation on a vertical surface, MJ/m2
    rt::FArray<rt::real4, 12> TEMP;        // monthly outdoor temperature, degC
    rt::FArray<rt::real4, 12> TMEAN;       // mean outdoor temperature for heating
    rt::FArray<rt::real4, 12> GLOBAL;      // global horizontal radiation, MJ/m2 day
    rt::FArray<rt::real4, 12> DIFUSE;      // diffuse horizontal radiation
    rt::FArray<rt::real4, 12> WBTEMP;      // wet-bulb temperature, degC
    rt::FArray<rt::real4, 12> STDTMP;      // spread of the daily mean temperature, K
    rt::FArray<rt::real4, 12> WIND;        // wind speed, km/h
    rt::FArray<rt::real4, 12> TMPAMP;      // mean daily temperature range, K
    rt::FArray<rt::real4, 12> H1;          // sunset hour angle, rad
    rt::FArray<rt::real4, 12> TBMEAN;      // basement set point / mean basement temperature
    rt::FArray<rt::real4, 12> ALBEDO;      // ground reflectance
    // Window property tables, loaded at start-up.
    rt::FArray<rt::real4, 14, 8, 12> CGUVAL;   // centre-of-glass U (space, glass, coating); 8..14 horizontal
    rt::FArray<rt::real4, 4, 3> EGUVAL;        // edge-of-glass U coefficients by spacer
    rt::FArray<rt::real4, 7, 8> GCAWID;        // cavity width (space, glass)
    rt::FArray<rt::real4, 4, 7, 7> FRAMEU;     // frame U (variant, frame, window type)
    rt::FArray<rt::real4, 2, 7, 7> FRAMEH;     // frame height mm (cavity class, frame, window type)
    rt::FArray<rt::real4, 8, 12> CGSHGC;       // centre-of-glass SHGC (glass, coating)
    rt::real4 DHDBT;     // heating design dry-bulb temperature, degC
    rt::real4 DGT;       // deep ground temperature, degC
    rt::real4 DEGDAY;    // heating degree-days (>= 0.1 marks loaded weather)
    rt::real4 CTYLAT;    // latitude, degrees
    rt::real4 DCDBT;     // cooling design dry-bulb temperature
    rt::real4 DCWBT;     // cooling design wet-bulb temperature
    rt::real4 FINDEX;    // station index for hot water
    rt::real4 SINLAT;    // sine of the latitude
    rt::real4 COSLAT;    // cosine of the latitude
    rt::real4 TANLAT;    // tangent of the latitude

    // Placement chosen here, in the free range after the station values:
    // the rest of the parameter sets and the monthly solar arrays.
    rt::FArray<rt::int32, 256> IUNINSUL;       // uninsulated twin of configuration p (0 none)
    rt::FArray<rt::int32, 256> WALKSLAB;       // slab configuration walkouts copy
    rt::FArray<rt::int32, 256, 16> IFNDFLAG;   // flag k of configuration p
    rt::FArray<rt::real4, 8, 64, 12> SHADE;    // window shading factor (o,k,m)
    rt::FArray<rt::real4, 8, 14> DIRFAC;       // solar aperture of each orientation
    rt::FArray<rt::real4, 12> NHRBTM;          // fraction of hours below the set point
    rt::FArray<rt::real4, 1924> UNUSED_92624;  // no known use

    // The month's scalar exchange between the bin models: 1 bin width,
    // 2 half of it, 4 temperature of bin 1, ...
    rt::FArray<rt::real4, 32> BINVAR;
    rt::FArray<rt::real4, 50> TOD;             // outdoor temperature of bin i (bin 1 warmest)

    // Placement chosen here, after the bins: per-bin arrays, scratch lists
    // and the opening lists of the lintel calculation.
    rt::FArray<rt::real4, 50> TINDR;     // indoor temperature of the bin
    rt::FArray<rt::real4, 50> TODU;      // heat-pump source temperature
    rt::FArray<rt::real4, 50> HLR;       // heating load
    rt::FArray<rt::real4, 50> FURNLF;    // furnace load fraction
    rt::FArray<rt::real4, 50> SHSLF;     // equipment load factor
    rt::FArray<rt::real4, 50> HLAIR;     // air heat loss
    rt::FArray<rt::real4, 50> HLCVS;     // ventilation-system loss
    rt::FArray<rt::real4, 50> SENEFF;    // sensible effectiveness %
    rt::FArray<rt::real4, 50> TOTACH;    // total air change (48..50 design-month values)
    rt::FArray<rt::real4, 50> TSFB;      // basement term
    rt::FArray<rt::int32, 50> OPMODE;    // 1 heating, 2 cooling, 3 set by the air-leakage model
    rt::FArray<rt::real4, 32> CVSOPT;    // ventilation operating share
    rt::FArray<rt::real4, 32> CSHTR;     // crawl-space heat drawn
    rt::FArray<rt::real4, 32> COOLCS;    // crawl-space cooling-weather flow
    rt::FArray<rt::real4, 32> BSMQHEAT;  // basement supplementary need
    rt::FArray<rt::real4, 50> SCTCH3;    // working list
    // Per-bin air change (infiltration plus the larger one-sided fan flow);
    // the basement model reuses it for the natural air change.
    rt::FArray<rt::real4, 50> SCTCH4;
    rt::FArray<rt::real4, 50> SCTCH5;    // working list (duct and zone temperatures, ...)
    rt::FArray<rt::real4, 50> SCTCH6;    // working list (basement heat)
    // Shared scratch: first and second opening dimensions (mm) handed to
    // the layer calculations; other uses between them.
    rt::FArray<rt::real4, 180> SCTCH1;
    rt::FArray<rt::real4, 180> SCTCH2;
    rt::FArray<rt::real4, 64> DBGDAT;    // values kept for inspection
    // Monthly below-grade ground-wave heat flow, W: (1,f,m) foundation f,
    // (2,f,m) slab part of a walkout.
    rt::FArray<rt::real4, 8, 24, 12> FHLMON;
    // Opening counts of host e: (1,e) main walls, (2,e) basement walls,
    // (3,e) pony walls.
    rt::FArray<rt::int32, 3, 64> NUMLTL;
    // Main-wall opening dimensions, mm: (w,1..180) first, (w,181..360)
    // second dimension.
    rt::FArray<rt::real4, 64, 360> WALLLT;
    // Basement-wall and pony-wall openings: (e,1..90) first, (e,91..180)
    // second dimension.
    rt::FArray<rt::real4, 64, 180> BWAGLT;
    rt::FArray<rt::real4, 64, 180> PWAGLT;
    rt::FArray<rt::int32, 5, 12> FPTRFT;   // library entry used for each fuel and month
    rt::real4 CWSTMP;                      // cold-water supply temperature
    rt::FArray<rt::real4, 3701> UNUSED_300404;   // no known use

    // Supplementary heaters: 8(j-1)+1 main-zone and 8(j-1)+2 basement
    // capacity (W) of heater j; 17..28, 41..52 monthly outputs; 29..40,
    // 53..64 basement supplementary heat.
    rt::FArray<rt::real4, 64> SUPCAL;
    rt::FArray<rt::real4, 332> UNUSED_315464;    // no known use
    rt::FArray<rt::int32, 8, 64> TILTED;   // non-zero when window entry (o,k) is not vertical
    rt::FArray<rt::real4, 8, 64> TLTANG;   // tilt angle of window entry (o,k), degrees
};

struct PARMCH_t {
    // Names of the foundation parameter sets; a first letter "B" marks a
    // basement configuration.
    rt::FArray<rt::FText<8>, 256> BSMNAM;
};

#pragma pack(pop)

static_assert(offsetof(PARM_t, SOLDAT) == 40960);
static_assert(offsetof(PARM_t, TEMP) == 41344);
static_assert(offsetof(PARM_t, GLOBAL) == 41440);
static_assert(offsetof(PARM_t, DIFUSE) == 41488);
static_assert(offsetof(PARM_t, WBTEMP) == 41536);
static_assert(offsetof(PARM_t, STDTMP) == 41584);
static_assert(offsetof(PARM_t, WIND) == 41632);
static_assert(offsetof(PARM_t, TMPAMP) == 41680);
static_assert(offsetof(PARM_t, H1) == 41728);
static_assert(offsetof(PARM_t, TBMEAN) == 41776);
static_assert(offsetof(PARM_t, ALBEDO) == 41824);
static_assert(offsetof(PARM_t, CGUVAL) == 41872);
static_assert(offsetof(PARM_t, EGUVAL) == 47248);
static_assert(offsetof(PARM_t, GCAWID) == 47296);
static_assert(offsetof(PARM_t, FRAMEU) == 47520);
static_assert(offsetof(PARM_t, FRAMEH) == 48304);
static_assert(offsetof(PARM_t, CGSHGC) == 48696);
static_assert(offsetof(PARM_t, DHDBT) == 49080);
static_assert(offsetof(PARM_t, DGT) == 49084);
static_assert(offsetof(PARM_t, DEGDAY) == 49088);
static_assert(offsetof(PARM_t, CTYLAT) == 49092);
static_assert(offsetof(PARM_t, DCDBT) == 49096);
static_assert(offsetof(PARM_t, DCWBT) == 49100);
static_assert(offsetof(PARM_t, FINDEX) == 49104);
static_assert(offsetof(PARM_t, SINLAT) == 49108);
static_assert(offsetof(PARM_t, COSLAT) == 49112);
static_assert(offsetof(PARM_t, TANLAT) == 49116);
static_assert(offsetof(PARM_t, BINVAR) == 100320);
static_assert(offsetof(PARM_t, TOD) == 100448);
static_assert(offsetof(PARM_t, SUPCAL) == 315208);
static_assert(offsetof(PARM_t, TILTED) == 316792);
static_assert(offsetof(PARM_t, TLTANG) == 318840);

extern PARM_t PARM;
extern PARMCH_t PARMCH;
}  // namespace qor
