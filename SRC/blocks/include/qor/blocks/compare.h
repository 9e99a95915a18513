// The house comparison: captured values and switches (CMPDAT), house list
// and case names (CMPDA2).
#pragma once
#include <cstddef>
#include "rt/farray.h"
#include "rt/ftext.h"
#include "rt/types.h"

namespace qor {
#pragma pack(push, 1)

struct CMPDAT_t {
    rt::FArray<rt::real4, 4, 128> CMPDTA;  // captured value of item j for case column c, (c,j)
    // Section switches: 1 = print, other values made 2 by each run;
    // (1..11) report sections, (12..15) set 2, (16) sum of (1..11).
    rt::FArray<rt::int32, 24> CMPFLG;
    rt::FArray<rt::int32, 4> FILPTR;       // per case column: its number when it holds a house, else 0
    rt::FArray<rt::int32, 4> CASPTR;       // 1 = run as upgraded case, <= 0 base case
    rt::int32 NUMCASE;                     // entries of the house list / houses compared
};

static_assert(offsetof(CMPDAT_t, CMPDTA) == 0);
static_assert(offsetof(CMPDAT_t, CMPDTA) + 4 * ((1 - 1) + 4 * (112 - 1)) == 1776);
static_assert(offsetof(CMPDAT_t, CMPFLG) == 2048);
static_assert(offsetof(CMPDAT_t, FILPTR) == 2144);
static_assert(offsetof(CMPDAT_t, CASPTR) == 2160);
static_assert(offsetof(CMPDAT_t, NUMCASE) == 2176);
static_assert(sizeof(CMPDAT_t) == 2180);

struct CMPDA2_t {
    rt::FArray<rt::FText<256>, 4> HSELST;  // full path of each house data file
    rt::FArray<rt::FText<8>, 4> CASNAM;    // case names
    rt::FArray<rt::FText<32>, 4> CASTTL;   // case titles ("Upgrade", "Base")
};

static_assert(offsetof(CMPDA2_t, HSELST) == 0);
static_assert(offsetof(CMPDA2_t, CASNAM) == 1024);
static_assert(offsetof(CMPDA2_t, CASTTL) == 1056);
static_assert(sizeof(CMPDA2_t) == 1184);

#pragma pack(pop)

extern CMPDAT_t CMPDAT;
extern CMPDA2_t CMPDA2;
}  // namespace qor
