// RAWDAT (numeric house description) and RAWCHR (its texts).
#pragma once
#include <cstddef>
#include "qor/blocks/block_view.h"
#include "rt/farray.h"
#include "rt/ftext.h"
#include "rt/types.h"

namespace qor {
#pragma pack(push, 1)

// Numeric house description.  Component types: 1 ceilings, 2 main walls
// (and floor headers on walls), 3 doors, 4 exposed floors, 5 crawl-space
// walls, 7 crawl-space floors, 8 slab floors, 9 above-grade basement wall
// along a garage, 10/11 basement walls above/below grade, 12 basement
// floors, 13 walkout slab floors, 14 basement floor headers, 15 pony walls,
// 17+o windows of orientation o (18..25), 26 floors above foundations
// (kept in attribute slot 18).
struct RAWDAT_t : blockview::ElementAccess<RAWDAT_t> {
    // Section data (slot LOCSEC(t), item, entry): (s,1,n) length or
    // sqrt(area) of entry n; (s,2..3,n) further section values.
    rt::FArray<rt::real4, 11, 3, 64> SECTAD;
    // Roof slope (rise/run) of ceiling c; (c+64) a second roof value.
    rt::FArray<rt::real4, 128> ROOFSL;
    // Two real attributes of entry k of component type c (slot 18 serves
    // type 26): height and length/perimeter; doors (3,1,k) height, (3,2,k)
    // width; pony walls (15,1,k) height, (15,2,k) perimeter; headers (14,.,k)
    // height and length.
    rt::FArray<rt::real4, 18, 2, 64> WCFREL;
    // Eight values f of window i of orientation o: 1 tilt (degrees, or the
    // codes 181.1 vertical, 182.1 horizontal, 183.1 in the holding ceiling's
    // slope), 2 curtain factor (1 none), 3 width, 4 added shutter/curtain
    // RSI, 5 SHGC of the window code, 6 height (3 and 6 in m, ft when not
    // metric; area = f3 * f6 * NUMWIN), 7 overhang projection, 8 height of
    // the overhang above the window top.
    rt::FArray<rt::real4, 8, 8, 64> WINDOW;
    // Attic reals: 1 gable-end area; 2, 3 RSI of roof layers 1, 2; 4 roof
    // area; 5, 6 RSI of layers 3, 4; 7 roof solar absorptance; 8 attic
    // volume; 9 attic air-change factor; 10 not used.
    rt::FArray<rt::real4, 10> ATTREL;
    rt::FArray<rt::real4, 12> ATTIC1;   // solar part of the attic temperature of month m, K
    // Attic results: 1 Cc, 2 Cc/Ct, 3 (Cx+Cr+Cw)/Ct, 4 Ct W/K, 5 ceiling
    // heat-loss coefficient W/K, 6 s3/s4.
    rt::FArray<rt::real4, 12> ATTICC;
    // Hot-water inputs: 1 occupants of the load; 2 tank temperature degC;
    // 3 sum of the 12 GLOBAL values; 4 annual hot-water load MJ; 5, 6 pilot
    // MJ/day of systems 1, 2; 7, 8 flue diameters mm; 9, 10 tank volumes L;
    // 11, 12 energy factors.
    rt::FArray<rt::real4, 12> DHWDAT;
    // Monthly hot-water results (row, month): 1 mains temperature, 2
    // effective daily draw L, 3 monthly load MJ, 4, 5 temperatures around
    // tanks 1, 2, 6, 7 tank losses to the house MJ, 8 total internal gains W.
    rt::FArray<rt::real4, 8, 12> DHWMDAT;
    // Air-leakage model classes: 1 terrain at the station, 2 terrain at the
    // house, 3 wall shielding, 4 flue shielding.
    rt::FArray<rt::int16, 8> AIM2DES;
    // Air-leakage model values: 1 anemometer height, 2 building height,
    // 3 flue-top height, 4..6 ceiling, wall, floor leakage fractions,
    // 7 furnace flue diameter mm, 8 diameter of further flue 1 mm (the real
    // just before GENDAT(1); the "Kool" text and the builder also write it).
    rt::FArray<rt::real4, 8> AIM2R;
    rt::FArray<rt::real4, 256> GENDAT;   // general values
    // Monthly percentages (row, month): 1 central ventilation, 2 one-sided
    // fans, 3 not used, 4, 5 supplementary heaters 1, 2.
    rt::FArray<rt::real4, 5, 12> SCHEDULE;
    // Radiant heating reals: (1,1,k) panel temperature degC, (1,2,k) % of
    // the area heated; k = 3 crawl space, 4 slab, 5 floor above the
    // basement, 6 basement floor.  (1,.,1) and (1,.,2) are also the two
    // temperature-controlled side spaces.
    rt::FArray<rt::real4, 2, 2, 10> RADREL;
    // Supplementary heater k: 1 heated floor area m2, 2 capacity (unit by
    // SUPINT(k,6)), 3 efficiency %, 4 pilot MJ/day, 5 flue diameter mm.
    rt::FArray<rt::real4, 2, 5> SUPREL;
    rt::FArray<rt::int16, 2, 2, 10> RADINT;   // radiant heating codes
    // Supplementary heater k: 1 fuel, 2 equipment type, 3 list item, 4 use
    // level, 5 location (1 main floors, 2 basement), 6 unit of SUPREL(k,2)
    // (1 metric, 2 Btu/h), 7, 8 list items.
    rt::FArray<rt::int16, 2, 8> SUPINT;
    // Detailed-input values (stored as one record in the house file).
    rt::FArray<rt::real4, 3, 8, 3> DT1REL;
    rt::FArray<rt::real4, 3, 8, 5, 3> DT2REL;
    rt::FArray<rt::int16, 3, 8, 2> DT1INT;
    rt::FArray<rt::int16, 3, 8, 5> DT2INT;
    rt::FArray<rt::int16, 6> UNUSED_38816;   // no known use
    // Fuel-using appliance j: (1,j) fuel (1 electricity/none, 2..5 fuels),
    // (2,j) kind (1 clothes dryer, 7 other).
    rt::FArray<rt::int16, 2, 12> IFOSEQP;
    rt::FArray<rt::int16, 64> LOCPONY;        // foundation (1..24, 0 none) of pony-wall entry n
    rt::FArray<rt::int16, 64> LOCBSMHEADER;   // foundation of basement-floor-header entry n
    // Appliance j: (1,j) energy, MJ per day; (2,j), (3,j) further values.
    rt::FArray<rt::real4, 3, 12> RFOSEQP;
    // Hot-water codes: 1, 2 tank type of systems 1, 2 (present when >= 2);
    // 3, 4 fuel (1 electric .. 6 solar, 7 none); 5, 6 further system key;
    // 7, 8 tank location.
    rt::FArray<rt::int16, 8> NDHWTYP;
    rt::FArray<rt::int16, 8, 64> NUMWIN;   // identical windows of entry (o,i)
    // Three integer attributes of entry k of type c: (1,1,k) ceiling type,
    // (2,1,k) facing word of main wall k, (2,2,k) corners, (2,3,k)
    // intersections, (3,1,k) door type.
    rt::FArray<rt::int16, 18, 3, 64> WCFINT;
    // Attic integers: 1 attic-ceiling count, 2 cathedral/flat count, 3..6
    // material choice of roof layers 1..4, 7 roof colour selector, 8 2 =
    // keep attic inputs.
    rt::FArray<rt::int16, 8> ATTINT;
    rt::real4 TMAIN;     // main-floor heating set point, degC
    rt::real4 TBSMNT;    // basement heating set point
    rt::real4 TCRAWL;    // heated crawl-space set point
    rt::real4 RDR4;      // allowed temperature rise 0, 2.8 or 5.5 K (by GENDES(15))
    rt::real4 HSEVOL;    // house (heated) volume
    rt::real4 VNTFLO;    // rated central ventilation flow, L/s
    rt::real4 VNTACH;    // the same as air changes per hour (> 0.0001: mechanical)
    rt::real4 RDR8;      // wall solar absorptance 0..1 (the house record's field 39)
    rt::real4 BASTOT;    // daily electrical base-load total, kWh/day
    rt::real4 HOTWAT;    // daily hot-water draw (house units)
    rt::real4 SHCAP;     // space-heating output capacity (kW metric, Btu/h otherwise)
    rt::real4 RDR12;     // occupant (internal) gain input, kWh/day
    rt::real4 AIR50P;    // air changes per hour at 50 Pa
    rt::real4 LEAKAR;    // equivalent leakage area
    rt::real4 CSIA;      // rating of the solar water-heating system
    rt::real4 SplitGn;   // basement share of the internal gains
    rt::real4 EXTELC;    // daily exterior electrical use, kWh/day
    // Efficiencies: 1 seasonal space heating (fraction), 2, 3 seasonal %
    // of hot-water systems 1, 2, 4 entered heating efficiency %.
    rt::FArray<rt::real4, 4> SPDWEF;
    rt::FArray<rt::real4, 3> OCCFRC;   // occupancy fractions, % of time at home
    rt::FArray<rt::int16, 26> NTRIES;  // entries per component type
    rt::FArray<rt::int16, 4> BSMTYP;
    // 1 space-heating fuel (1 electricity, 2 gas, 3 oil, 4 propane, 5 wood),
    // 2 number of hot-water systems, 3, 4 numbers of the first and second
    // hot-water system.
    rt::FArray<rt::int16, 4> SPDWSQ;
    // Room counts of the ventilation requirement: 1..5 room kinds, 6
    // basement, 7 not used, 8 total of 1..5.
    rt::FArray<rt::int16, 8> ROOMS;
    rt::FArray<rt::int16, 256> GENDES;   // switches and codes
    rt::FArray<rt::int16, 3> NUMOCC;     // occupant counts
    rt::FArray<rt::int16, 5, 12> FUELRT; // rate number of fuel t in month m (0 none)
    rt::int16 WTHRF;    // weather station: > 0 directory station, -13 user file, 0 none
    rt::int16 WTHREG;   // region of the station (0 none; -1 or -13 user file)
    rt::int16 RPTKND;   // report kind/level (negative: no report)
    rt::int16 RDI2;     // space-heating equipment type
    rt::int16 VNTTYP;   // ventilation type: 1 none, 2 heat-recovery ventilator, else fans
    // Placement chosen here: the garage-attachment word, the member that
    // follows the report word; its type is not known.
    rt::int16 IGARAGEATTACH;

    // Other names of the same storage.
    rt::real4& TIN() { return TMAIN; }
    rt::real4& TBSM() { return TBSMNT; }
    rt::real4& HseVol() { return HSEVOL; }
    rt::real4& ExtElc() { return EXTELC; }
    rt::real4& RDR1() { return TMAIN; }
    rt::real4& RDR2() { return TBSMNT; }
    rt::real4& RDR3() { return TCRAWL; }
    rt::real4& RDR5() { return HSEVOL; }
    rt::real4& RDR6() { return VNTFLO; }
    rt::real4& RDR7() { return VNTACH; }
    rt::real4& RDR9() { return BASTOT; }
    rt::real4& RDR10() { return HOTWAT; }
    rt::real4& RDR11() { return SHCAP; }
    rt::real4& RDR13() { return AIR50P; }
    rt::real4& RDR14() { return LEAKAR; }
    rt::real4& RDR15() { return CSIA; }
    rt::real4& RDR16() { return SplitGn; }
    rt::real4& RDR17() { return EXTELC; }
    // HSR01..HSR17 are the same seventeen reals (HSR05 is HSEVOL).
    rt::real4& HSR(int n) { return blockview::as_array<rt::FArray<rt::real4, 17>>(TMAIN)(n); }
    rt::int16& ISTN() { return WTHRF; }
    rt::int16& WTHSTN() { return WTHRF; }
    rt::int16& IREG() { return WTHREG; }
    rt::int16& RDI1() { return RPTKND; }
    rt::int16& HSI1() { return RPTKND; }
    rt::int16& NOPRNT() { return RPTKND; }
    rt::int16& HSI2() { return RDI2; }
    rt::int16& RDI3() { return VNTTYP; }
    // The bridge's attic material codes are ATTINT(3..6).
    rt::FArray<rt::int16, 4>& IATTMTL() { return blockview::as_array<rt::FArray<rt::int16, 4>>(ATTINT(3)); }
    // Arrays of the house file's records under their record names.
    rt::FArray<rt::real4, 12>& RDA1() { return DHWDAT; }
    rt::FArray<rt::int16, 40>& RDA2() { return blockview::as_array<rt::FArray<rt::int16, 40>>(RADINT); }
    rt::FArray<rt::real4, 72>& RDA3() { return blockview::as_array<rt::FArray<rt::real4, 72>>(DT1REL); }
    rt::FArray<rt::int16, 48>& RDA4() { return blockview::as_array<rt::FArray<rt::int16, 48>>(DT1INT); }
    rt::FArray<rt::int16, 120>& RDA5() { return blockview::as_array<rt::FArray<rt::int16, 120>>(DT2INT); }
};

// Texts of the house description.
struct RAWCHR_t {
    // Identification and equipment texts: 1 client name, 2 street address,
    // 3..6 manufacturer and model of hot-water systems 1, 2, 7, 8 space
    // heating, 9, 10 heat-recovery ventilator, 11, 12 heat pump, 13, 14 air
    // conditioner, 15 advisor/preparer, 16 mailing text.
    rt::FArray<rt::FText<30>, 16> HSEID0;
    // 1 city, 2 province/region, 3, 4 mailing city and region.
    rt::FArray<rt::FText<32>, 4> HSEID1;
    // 1 house name, 2 short field, 3 postal code (first six characters may
    // hold a keyword), 4 identity text.
    rt::FArray<rt::FText<10>, 4> HSEID2;
    rt::FArray<rt::FText<30>, 32> UWCDES;   // descriptions of the user window codes
    rt::FText<12> RCT1;                     // telephone number
    rt::FText<20> CTYNAM;                   // weather station / user weather location name
    // Host of window i of orientation o (o = 1..8) or of door i (o = 9):
    // host letter (C, M, D, B/V, P) and a 1-2 digit host number.
    rt::FArray<rt::FText<3>, 9, 64> CMPLOC;
    rt::FArray<rt::FText<32>, 8, 64> WINCDE;   // window codes (6 significant; "000000" empty)
    // Construction code of entry k of type c (10 significant; "0000000000"
    // none; slot 18 type 26).
    rt::FArray<rt::FText<32>, 18, 64> WCFCOD;
    // Lintel codes: (1,k) main wall k, (2,k) above-grade basement wall,
    // (3,k) pony wall of foundation k, (4,k) crawl-space walls; "N/A" none.
    rt::FArray<rt::FText<32>, 4, 64> LTLCOD;
    rt::FArray<rt::FText<30>, 2, 3> SUPSTR;   // three texts per supplementary heater
    rt::FText<360> UNUSED_64988;              // no known use
    rt::FText<32> FileID;            // house file identifier (5th character a kind code)
    rt::FText<32> PreviousFileID;    // previous identifier
    rt::FText<32> Company;           // advisor company; the builder's source text
    // Names (t,n,k): n = 1 name of entry k of slot t, n = 2 name of its
    // code; slots 1 ceilings, 2 main walls and floor headers on walls,
    // 3 doors, 4 exposed floors, 5 basement floor headers, 6 pony walls.
    rt::FArray<rt::FText<32>, 8, 2, 64> AGNAME;
    // (o,n,i): n = 1 window name, n = 2 name of its window code.
    rt::FArray<rt::FText<32>, 8, 2, 64> WINDOWNAME;
    rt::FText<64> RCT3;    // name of generation item 6 / base-load text 1
    rt::FText<64> RCT4;    // name of generation item 7 / base-load text 2
    rt::FText<512> RCT5;   // notes / justification text
    rt::FArray<rt::FText<8>, 5, 12> FUELID;   // fuel code of fuel t in month m
    rt::FText<3> OLDHDR;                      // blanked by the batch copy
    // Foundation presence marks, blank or "I": 1 crawl space, 2 slab,
    // 3 basement/walkout, 4 not described.
    rt::FArray<rt::FText<1>, 4> BSMINS;
    // 1 crawl space heated "H"/"U", 2 crawl-space kind "C", "V", "O",
    // 3 crawl-space model "G"/"F".
    rt::FArray<rt::FText<1>, 3> CSBSMT;
    // One-character switches: 1 house unit letter M/I/U, 2 fuel letter,
    // 3 heat pump Y/N, 4 ventilator records present, 5 report unit letter,
    // 6 cooling Y/N, 7, 8 switches, 9 air-tightness type letter, 10 fuel-cost
    // file loaded.
    rt::FArray<rt::FText<1>, 10> CHSW;

    // Other names of the same storage.
    rt::FText<12>& HSEC12() { return RCT1; }
    rt::FText<20>& WTHNAM() { return CTYNAM; }
    rt::FText<32>& FILEID() { return FileID; }
    rt::FText<512>& TXT512() { return RCT5; }
    rt::FArray<rt::FText<64>, 2>& OPTTXT() { return blockview::as_array<rt::FArray<rt::FText<64>, 2>>(RCT3); }
    // The base-load record's six texts are the supplementary heater texts.
    rt::FArray<rt::FText<30>, 6>& RCT2() { return blockview::as_array<rt::FArray<rt::FText<30>, 6>>(SUPSTR); }
    rt::FText<1>& IUNITS() { return CHSW(1); }
    rt::FText<1>& IMUCHR() { return CHSW(1); }
    rt::FText<1>& SWCH02() { return CHSW(2); }
    rt::FText<1>& HTPUMP() { return CHSW(3); }
    rt::FText<1>& SWCH04() { return CHSW(4); }
    rt::FText<1>& OUTUNT() { return CHSW(5); }
    rt::FText<1>& AIRCON() { return CHSW(6); }
    rt::FText<1>& SWCH07() { return CHSW(7); }
    rt::FText<1>& SWCH08() { return CHSW(8); }
    rt::FText<1>& HSETYP() { return CHSW(9); }
    rt::FText<1>& FUELCI() { return CHSW(10); }
};

#pragma pack(pop)

static_assert(offsetof(RAWDAT_t, SECTAD) == 0);
static_assert(offsetof(RAWDAT_t, ROOFSL) == 8448);
static_assert(offsetof(RAWDAT_t, WCFREL) == 8960);
static_assert(offsetof(RAWDAT_t, WINDOW) == 18176);
static_assert(offsetof(RAWDAT_t, ATTREL) == 34560);
static_assert(offsetof(RAWDAT_t, ATTIC1) == 34600);
static_assert(offsetof(RAWDAT_t, ATTICC) == 34648);
static_assert(offsetof(RAWDAT_t, DHWDAT) == 34696);
static_assert(offsetof(RAWDAT_t, DHWMDAT) == 34744);
static_assert(offsetof(RAWDAT_t, AIM2DES) == 35128);
static_assert(offsetof(RAWDAT_t, AIM2R) == 35144);
static_assert(offsetof(RAWDAT_t, GENDAT) == 35176);
static_assert(offsetof(RAWDAT_t, SCHEDULE) == 36200);
static_assert(offsetof(RAWDAT_t, RADREL) == 36440);
static_assert(offsetof(RAWDAT_t, SUPREL) == 36600);
static_assert(offsetof(RAWDAT_t, RADINT) == 36640);
static_assert(offsetof(RAWDAT_t, SUPINT) == 36720);
static_assert(offsetof(RAWDAT_t, IFOSEQP) == 38828);
static_assert(offsetof(RAWDAT_t, LOCPONY) == 38876);
static_assert(offsetof(RAWDAT_t, LOCBSMHEADER) == 39004);
static_assert(offsetof(RAWDAT_t, RFOSEQP) == 39132);
static_assert(offsetof(RAWDAT_t, NDHWTYP) == 39276);
static_assert(offsetof(RAWDAT_t, NUMWIN) == 39292);
static_assert(offsetof(RAWDAT_t, WCFINT) == 40316);
static_assert(offsetof(RAWDAT_t, ATTINT) == 47228);
static_assert(offsetof(RAWDAT_t, TMAIN) == 47244);
static_assert(offsetof(RAWDAT_t, TBSMNT) == 47248);
static_assert(offsetof(RAWDAT_t, TCRAWL) == 47252);
static_assert(offsetof(RAWDAT_t, RDR4) == 47256);
static_assert(offsetof(RAWDAT_t, HSEVOL) == 47260);
static_assert(offsetof(RAWDAT_t, VNTFLO) == 47264);
static_assert(offsetof(RAWDAT_t, VNTACH) == 47268);
static_assert(offsetof(RAWDAT_t, RDR8) == 47272);
static_assert(offsetof(RAWDAT_t, BASTOT) == 47276);
static_assert(offsetof(RAWDAT_t, HOTWAT) == 47280);
static_assert(offsetof(RAWDAT_t, SHCAP) == 47284);
static_assert(offsetof(RAWDAT_t, RDR12) == 47288);
static_assert(offsetof(RAWDAT_t, AIR50P) == 47292);
static_assert(offsetof(RAWDAT_t, LEAKAR) == 47296);
static_assert(offsetof(RAWDAT_t, CSIA) == 47300);
static_assert(offsetof(RAWDAT_t, SplitGn) == 47304);
static_assert(offsetof(RAWDAT_t, EXTELC) == 47308);
static_assert(offsetof(RAWDAT_t, SPDWEF) == 47312);
static_assert(offsetof(RAWDAT_t, OCCFRC) == 47328);
static_assert(offsetof(RAWDAT_t, NTRIES) == 47340);
static_assert(offsetof(RAWDAT_t, SPDWSQ) == 47400);
static_assert(offsetof(RAWDAT_t, ROOMS) == 47408);
static_assert(offsetof(RAWDAT_t, GENDES) == 47424);
static_assert(offsetof(RAWDAT_t, NUMOCC) == 47936);
static_assert(offsetof(RAWDAT_t, FUELRT) == 47942);
static_assert(offsetof(RAWDAT_t, WTHRF) == 48062);
static_assert(offsetof(RAWDAT_t, WTHREG) == 48064);
static_assert(offsetof(RAWDAT_t, RPTKND) == 48066);
static_assert(offsetof(RAWDAT_t, RDI2) == 48068);
static_assert(offsetof(RAWDAT_t, VNTTYP) == 48070);
static_assert(offsetof(RAWDAT_t, IGARAGEATTACH) == 48072);

static_assert(offsetof(RAWCHR_t, HSEID0) == 0);
static_assert(offsetof(RAWCHR_t, HSEID1) == 480);
static_assert(offsetof(RAWCHR_t, HSEID2) == 608);
static_assert(offsetof(RAWCHR_t, UWCDES) == 648);
static_assert(offsetof(RAWCHR_t, RCT1) == 1608);
static_assert(offsetof(RAWCHR_t, CTYNAM) == 1620);
static_assert(offsetof(RAWCHR_t, CMPLOC) == 1640);
static_assert(offsetof(RAWCHR_t, WINCDE) == 3368);
static_assert(offsetof(RAWCHR_t, WCFCOD) == 19752);
static_assert(offsetof(RAWCHR_t, LTLCOD) == 56616);
static_assert(offsetof(RAWCHR_t, SUPSTR) == 64808);
static_assert(offsetof(RAWCHR_t, FileID) == 65348);
static_assert(offsetof(RAWCHR_t, PreviousFileID) == 65380);
static_assert(offsetof(RAWCHR_t, Company) == 65412);
static_assert(offsetof(RAWCHR_t, AGNAME) == 65444);
static_assert(offsetof(RAWCHR_t, WINDOWNAME) == 98212);
static_assert(offsetof(RAWCHR_t, RCT3) == 130980);
static_assert(offsetof(RAWCHR_t, RCT4) == 131044);
static_assert(offsetof(RAWCHR_t, RCT5) == 131108);
static_assert(offsetof(RAWCHR_t, FUELID) == 131620);
static_assert(offsetof(RAWCHR_t, BSMINS) == 132103);
static_assert(offsetof(RAWCHR_t, CSBSMT) == 132107);
static_assert(offsetof(RAWCHR_t, CHSW) == 132110);

extern RAWDAT_t RAWDAT;
extern RAWCHR_t RAWCHR;
}  // namespace qor
