// Life-cycle economics of two houses (ECODAT numbers, ECODATC names) and the
// upgrade record that older house files carry (ECODEA numbers, ECODEC texts).
#pragma once
#include <cstddef>
#include "rt/farray.h"
#include "rt/ftext.h"
#include "rt/types.h"

namespace qor {
#pragma pack(push, 1)

struct ECODAT_t {
    rt::FArray<rt::int32, 2> HSEFLG;         // house IH takes part (non-zero)
    rt::FArray<rt::int32, 2, 2> CAPFLG;      // later investment J of house IH exists
    // Economic conditions, % per year: (1) fuel escalation, (2) inflation,
    // (3) mortgage rate, (4) rate on invested savings, (5) property tax rate.
    rt::FArray<rt::real4, 5> CONDS;
    // Per house IH: (IH,1) price, (IH,2) down payment, (IH,3) annual energy
    // cost, (IH,4) annual maintenance, (IH,5) annual property tax.
    rt::FArray<rt::real4, 2, 5> HSEPRM;
    rt::FArray<rt::real4, 2, 2, 2> CAPINV;   // (IH,J,1) cost of investment J, (IH,J,2) its annual saving
    rt::FArray<rt::real4, 2> PRNCPL;         // mortgage principal
    rt::FArray<rt::real4, 2> PRNINT;         // monthly mortgage payment
    rt::FArray<rt::real4, 4> MAXINP;         // inputs of the two single-saving analyses
    rt::FArray<rt::real4, 2, 50> PIC;        // monthly mortgage and investment payment by year
    rt::FArray<rt::real4, 2, 50> MONTXI;     // monthly property tax
    rt::FArray<rt::real4, 2, 50> ECOSTE;     // monthly energy cost
    rt::FArray<rt::real4, 2, 50> MONMNT;     // monthly maintenance cost
    rt::FArray<rt::real4, 2, 50> PITEM;      // total monthly cost
    rt::real4 SPAY;                          // simple payback, years
    rt::real4 DSPAY;                         // payback with interest and escalation, years
    rt::real4 ANVRET;                        // average annual return, %
    rt::real4 PVE;                           // net saving of the dearer house, today's money
    rt::FArray<rt::real4, 2> PRNCA;          // results of the two single-saving analyses
    rt::int32 IPBYR;                         // first year the dearer house costs no more per month
    rt::int32 NUMBRH;                        // number of houses (0, 1, 2)
    rt::FArray<rt::int32, 2> ECOYRS;         // (1) amortisation period, (2) mortgage term, years
    rt::FArray<rt::int32, 2, 2> CAPYRS;      // year of later investment J of house IH
    rt::FArray<rt::int32, 8> ECOGOT;         // analyses asked for
    rt::FArray<rt::int32, 8> ECORES;         // results present
    rt::FArray<rt::int32, 8> ECOREP;         // report switches
};

static_assert(offsetof(ECODAT_t, HSEFLG) == 0);
static_assert(offsetof(ECODAT_t, CAPFLG) == 8);
static_assert(offsetof(ECODAT_t, CONDS) == 24);
static_assert(offsetof(ECODAT_t, HSEPRM) == 44);
static_assert(offsetof(ECODAT_t, CAPINV) == 84);
static_assert(offsetof(ECODAT_t, PRNCPL) == 116);
static_assert(offsetof(ECODAT_t, PRNINT) == 124);
static_assert(offsetof(ECODAT_t, MAXINP) == 132);
static_assert(offsetof(ECODAT_t, PIC) == 148);
static_assert(offsetof(ECODAT_t, MONTXI) == 548);
static_assert(offsetof(ECODAT_t, ECOSTE) == 948);
static_assert(offsetof(ECODAT_t, MONMNT) == 1348);
static_assert(offsetof(ECODAT_t, PITEM) == 1748);
static_assert(offsetof(ECODAT_t, SPAY) == 2148);
static_assert(offsetof(ECODAT_t, DSPAY) == 2152);
static_assert(offsetof(ECODAT_t, ANVRET) == 2156);
static_assert(offsetof(ECODAT_t, PVE) == 2160);
static_assert(offsetof(ECODAT_t, PRNCA) == 2164);
static_assert(offsetof(ECODAT_t, IPBYR) == 2172);
static_assert(offsetof(ECODAT_t, NUMBRH) == 2176);
static_assert(offsetof(ECODAT_t, ECOYRS) == 2180);
static_assert(offsetof(ECODAT_t, CAPYRS) == 2188);
static_assert(offsetof(ECODAT_t, ECOGOT) == 2204);
static_assert(offsetof(ECODAT_t, ECORES) == 2236);
static_assert(offsetof(ECODAT_t, ECOREP) == 2268);

struct ECODATC_t {
    rt::FArray<rt::FText<30>, 2> HSENM;  // names of houses 1 and 2
    rt::FText<4> RSV60;                  // bytes 60-63 of the 64-character block: not used
};

static_assert(offsetof(ECODATC_t, HSENM) == 0);
static_assert(sizeof(ECODATC_t) == 64);

// Kept only to stay in step with older house files.
struct ECODEA_t {
    rt::FArray<rt::int32, 3, 64> ECINT;  // upgrade record of version-8 files
};

struct ECODEC_t {
    rt::FText<20> ECTXT1;                // first text of the version-8 upgrade record
    rt::FText<30> RSV20;                 // bytes 20-49: not used
    rt::FText<256> ECTXT2;               // second text of the version-8 upgrade record
};

static_assert(offsetof(ECODEC_t, ECTXT1) == 0);
static_assert(offsetof(ECODEC_t, ECTXT2) == 50);

#pragma pack(pop)

extern ECODAT_t ECODAT;
extern ECODATC_t ECODATC;
extern ECODEA_t ECODEA;
extern ECODEC_t ECODEC;
}  // namespace qor
