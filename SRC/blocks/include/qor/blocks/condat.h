// CONDAT: constants, calendar and fixed tables of the core; CONDATC: the
// material codes of the construction-code digit table.
#pragma once
#include <cstddef>
#include "qor/blocks/block_view.h"
#include "rt/farray.h"
#include "rt/ftext.h"
#include "rt/types.h"

namespace qor {
#pragma pack(push, 1)

struct CONDAT_t {
    rt::FArray<rt::real4, 12> DAYMON;          // days of each month
    rt::FArray<rt::real4, 12> HOURS;           // hours of each month
    rt::FArray<rt::real4, 12> DECLIN;          // monthly solar declination, degrees
    rt::FArray<rt::real4, 12> SINDEC;          // sine of DECLIN (start-up)
    rt::FArray<rt::real4, 12> COSDEC;          // cosine of DECLIN (start-up)
    rt::FArray<rt::real4, 12> TANDEC;          // tangent of DECLIN (start-up)
    rt::FArray<rt::int32, 94> RSV288;          // bytes 288-663: not used
    // Unit factors of quantity q: CVRT(1,q) imperial -> metric, CVRT(2,q)
    // metric -> imperial.  1 length, 2 area, 3 volume, 4 thermal resistance,
    // 5 in/mm, 6 million Btu/MJ, 7 Btu/h and W, 9 imperial gallons/litres,
    // 10 tons/tonnes, 11 Btu/kWh, 12 cfm and L/s, 13 MJ a day and Btu/h
    // (pilot lights), 14 solar radiation, 15 wind speed, 16 temperature
    // difference, 17 in2/cm2; 8 and 18 unnamed; 19..24 zero.
    rt::FArray<rt::real4, 2, 24> CVRT;
    rt::FArray<rt::real4, 12> SOLCON;          // daily extraterrestrial radiation per radian of hour angle
    rt::FArray<rt::int32, 2, 10> H2ODAT;       // per tank row: (pilot flag, flue flag)
    rt::FArray<rt::int32, 770> RSV984;         // bytes 984-4063: not used
    rt::FArray<rt::real4, 4> C8AR;             // thermal-mass value of each mass level (start-up)
    // Integers read from the program resource file at start-up; (96) is the
    // run-state word (positive: the older weather file set; cleared while a
    // calculation, quick-entry save, home or upgrade report runs).
    rt::FArray<rt::int32, 96> CVRPTR;
    rt::FArray<rt::int32, 404> RSV4464;        // bytes 4464-6079: not used
    rt::FArray<rt::real4, 4> PIDFLT;           // pilot defaults: (1) space heating, (3) hot water metric, (4) imperial
    rt::FArray<rt::int32, 38> RSV6096;         // bytes 6096-6247: not used
    rt::FArray<rt::real4, 12> DHWFD;           // flue diameters, mm
    rt::FArray<rt::real4, 12> D;               // megajoules 1 W delivers over month m
    rt::FArray<rt::real4, 12> SQDS;            // outdoor-temperature spread term of month m
    rt::FArray<rt::real4, 12> ASHRAB;          // clear-sky extinction coefficient B
    rt::FArray<rt::real4, 32> CUMHRX;          // standard fraction of hours colder than bin i
    rt::FArray<rt::real4, 32> BINHRX;          // standard fraction of hours per bin
    rt::FArray<rt::real4, 8> DAVPRT;           // terrain roughness lengths, Davenport classes 1-8, m
    rt::FArray<rt::real4, 8> SINWA;            // sine of each orientation's azimuth
    rt::FArray<rt::real4, 8> COSWA;            // cosine of each orientation's azimuth
    rt::FArray<rt::int32, 60> RSV6792;         // bytes 6792-7031: not used
    rt::FArray<rt::real4, 5> SHLTRC;           // shielding coefficients
    rt::FArray<rt::int32, 128> RSV7052;        // bytes 7052-7563: not used
    rt::FArray<rt::real4, 2, 5> STDWIN;        // standard window sizes, m: (1,t) width, (2,t) height
    rt::FArray<rt::int32, 60> RSV7604;         // bytes 7604-7843: not used
    rt::FArray<rt::real4, 6> HAYCOF;           // coefficients of the diffuse-fraction polynomial
    rt::FArray<rt::int32, 184> RSV7868;        // bytes 7868-8603: not used
    rt::FArray<rt::int32, 5> EQPTR;            // list of space-heating equipment types of each fuel
    rt::FArray<rt::int32, 6> DHWPUL;           // list of hot-water equipment texts by hot-water fuel
    rt::FArray<rt::int32, 20> DHWTOS;          // tank table
    rt::FArray<rt::int32, 6> NUMDHW;           // hot-water equipment types of each fuel
    rt::FArray<rt::real4, 6> DHWEFF;           // default hot-water efficiency of each energy source
    rt::FArray<rt::real4, 2, 17> DHWEFQ;       // energy-factor lines EF = a(1 - bV): (a, b)
    rt::FArray<rt::int32, 48> ZONCTL;          // zone table of the comparison and zone summaries
    rt::FArray<rt::int32, 8> SNGPTR;           // (no stated meaning)
    rt::FArray<rt::int32, 8> MONPTR;           // (no stated meaning)
    rt::FArray<rt::int32, 407> RSV9168;        // bytes 9168-10795: not used
    rt::real4 PI;                              // 3.1415927 (start-up)
    rt::real4 PI2;                             // pi/2
    rt::real4 PI4;                             // pi/4
    rt::real4 PI6;                             // pi/6
    rt::real4 RADDEG;                          // degrees per radian
    rt::real4 CPAIR;                           // specific heat of air, J/(kg K)
    rt::real4 RHOAIR;                          // density of air, kg/m3
    rt::real4 AIRCAP;                          // CPAIR * RHOAIR / 3600, W h/(m3 K)

    // Placement chosen here: fixed tables of this block whose place no
    // exchange with the main program fixes.
    rt::FArray<rt::int32, 17> LOCSEC;          // section slot of component types 1..17 (0 none)
    rt::FArray<rt::int32, 17> TBATYP;          // construction kind of component types: 1 ceiling, 2 wall, 3 floor
    rt::FArray<rt::real4, 2, 4> T92312A;       // lintel heights: (1,k) opening-width limit mm, (2,k) height m
    rt::FArray<rt::real4, 128> LAYTHK;         // digit-table thickness, mm (codes in CONDATC MLNAME)
    rt::FArray<rt::real4, 128> RSIPMM;         // RSI per mm of material-table positions
    rt::FArray<rt::real4, 24> THICKMM;         // standard thicknesses of the solid materials, mm
    rt::FArray<rt::int32, 8> LAYPTR;           // group bases of the digit table
    rt::FArray<rt::int32, 10> MLPTRS;          // table position before the first material of subgroup 1..10
    rt::FArray<rt::int32, 3> MLBPTR;           // subgroup before the first of group letter A, B, C
    rt::FArray<rt::real4, 4> CSA440;           // window air-leakage rates of classes 1..4
    rt::FArray<rt::real4, 4> ACR50P;           // tabled air change at 50 Pa of air-tightness type p
    rt::FArray<rt::real4, 2, 4, 5, 3> LEAKDIS; // default leakage distributions (type, foundation, storeys, surface)
    rt::FArray<rt::real4, 25> ROOFR;           // RSI of the roof materials
    rt::FArray<rt::real4, 2, 4> HSEVNT;        // (1,p) flow coefficient per m3, (2,p) flow exponent (start-up)
    rt::FArray<rt::real4, 3, 4> HLCOEF;        // duct coefficients by class
    rt::FArray<rt::real4, 12> FALPHA;          // flue-loss split factors
    rt::FArray<rt::real4, 8> DOORR;            // door RSI by door type
    rt::FArray<rt::int32, 5> NUMSYS;           // space-heating system types per fuel
    rt::FArray<rt::int32, 5> DFLTHS;           // default system type per fuel
    rt::FArray<rt::int32, 8, 16> ISEASONALEFF; // default seasonal heating efficiency %, (fuel, type)
    rt::FArray<rt::real4, 6> GPDFLT;           // flue diameters of gas and propane types, mm
    rt::FArray<rt::real4, 2, 16> SH_FLUEDIAMETER;  // flue diameters, mm: row 1 oil, row 2 wood
    rt::FArray<rt::int32, 11> PWALLC;          // main-wall code kind by quick-entry wall choice
    rt::FArray<rt::real4, 6> RADTMP;           // radiant-heating temperatures
    rt::FArray<rt::int32, 42> PTRUNIT;         // CVRT quantity of comparison item k + 47 (0 none)
    rt::FArray<rt::int32, 6> WPRESID;          // numbered list of each window-code character

    // Other names of the same storage.
    rt::int32& RUNSTATE() { return CVRPTR(96); }  // the run-state word at byte 4460
    // The 4-byte element n (byte 4n).
    rt::int32& el_i4(long n) { return blockview::elem4<rt::int32>(*this, n); }
    rt::real4& el_r4(long n) { return blockview::elem4<rt::real4>(*this, n); }
};

static_assert(offsetof(CONDAT_t, DAYMON) == 0);
static_assert(offsetof(CONDAT_t, HOURS) == 48);
static_assert(offsetof(CONDAT_t, DECLIN) == 96);
static_assert(offsetof(CONDAT_t, SINDEC) == 144);
static_assert(offsetof(CONDAT_t, COSDEC) == 192);
static_assert(offsetof(CONDAT_t, TANDEC) == 240);
static_assert(offsetof(CONDAT_t, CVRT) == 664);
static_assert(offsetof(CONDAT_t, CVRT) + 4 * ((2 - 1) + 2 * (6 - 1)) == 708);
static_assert(offsetof(CONDAT_t, CVRT) + 4 * ((2 - 1) + 2 * (12 - 1)) == 756);
static_assert(offsetof(CONDAT_t, CVRT) + 4 * ((1 - 1) + 2 * (14 - 1)) == 768);
static_assert(offsetof(CONDAT_t, SOLCON) == 856);
static_assert(offsetof(CONDAT_t, H2ODAT) == 904);
static_assert(offsetof(CONDAT_t, C8AR) == 4064);
static_assert(offsetof(CONDAT_t, CVRPTR) + 4 * (96 - 1) == 4460);
static_assert(offsetof(CONDAT_t, PIDFLT) == 6080);
static_assert(offsetof(CONDAT_t, DHWFD) == 6248);
static_assert(offsetof(CONDAT_t, D) == 6296);
static_assert(offsetof(CONDAT_t, SQDS) == 6344);
static_assert(offsetof(CONDAT_t, ASHRAB) == 6392);
static_assert(offsetof(CONDAT_t, CUMHRX) == 6440);
static_assert(offsetof(CONDAT_t, BINHRX) == 6568);
static_assert(offsetof(CONDAT_t, DAVPRT) == 6696);
static_assert(offsetof(CONDAT_t, SINWA) == 6728);
static_assert(offsetof(CONDAT_t, COSWA) == 6760);
static_assert(offsetof(CONDAT_t, SHLTRC) == 7032);
static_assert(offsetof(CONDAT_t, STDWIN) == 7564);
static_assert(offsetof(CONDAT_t, HAYCOF) == 7844);
static_assert(offsetof(CONDAT_t, EQPTR) == 8604);
static_assert(offsetof(CONDAT_t, DHWPUL) == 8624);
static_assert(offsetof(CONDAT_t, DHWTOS) == 8648);
static_assert(offsetof(CONDAT_t, NUMDHW) == 8728);
static_assert(offsetof(CONDAT_t, DHWEFF) == 8752);
static_assert(offsetof(CONDAT_t, DHWEFQ) == 8776);
static_assert(offsetof(CONDAT_t, ZONCTL) == 8912);
static_assert(offsetof(CONDAT_t, SNGPTR) == 9104);
static_assert(offsetof(CONDAT_t, MONPTR) == 9136);
static_assert(offsetof(CONDAT_t, PI) == 10796);
static_assert(offsetof(CONDAT_t, PI2) == 10800);
static_assert(offsetof(CONDAT_t, PI4) == 10804);
static_assert(offsetof(CONDAT_t, PI6) == 10808);
static_assert(offsetof(CONDAT_t, RADDEG) == 10812);
static_assert(offsetof(CONDAT_t, AIRCAP) == 10824);
// The material table follows the digit table's thicknesses directly, and
// the standard thicknesses follow the material table; the subgroup
// pointers are directly followed by the group pointers.
static_assert(offsetof(CONDAT_t, RSIPMM) == offsetof(CONDAT_t, LAYTHK) + 512);
static_assert(offsetof(CONDAT_t, THICKMM) == offsetof(CONDAT_t, RSIPMM) + 512);
static_assert(offsetof(CONDAT_t, MLBPTR) == offsetof(CONDAT_t, MLPTRS) + 40);

struct CONDATC_t {
    rt::FArray<rt::FText<5>, 128> MLNAME;  // material code of each digit-table entry (86..128 blank)
};

#pragma pack(pop)

extern CONDAT_t CONDAT;
extern CONDATC_t CONDATC;

// Puts the fixed values into the constant tables of CONDAT and CONDATC (the
// unit factors, calendar, solar, hot-water, air-leakage, construction and
// heating tables, pi and the air constants).  Tables that start-up fills
// from the program's data files (C8AR, HSEVNT, CVRPTR) and the run-time
// values (D, SQDS, CUMHRX, BINHRX) are left as they are.
void fill_condat_constants();
// Pi and its fractions, degrees per radian, the volumetric heat capacity of
// air and the sine, cosine and tangent of the monthly solar declinations;
// part of the above, and run again at start-up.
void set_condat_derived_constants();
}  // namespace qor
