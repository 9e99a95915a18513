// The weather directory in memory (DIRWTH numbers, DIRWTHC names) and the
// design temperatures of the closing checks (DIRNRC).
#pragma once
#include <cstddef>
#include "qor/blocks/block_view.h"
#include "rt/farray.h"
#include "rt/ftext.h"
#include "rt/types.h"

namespace qor {
#pragma pack(push, 1)

// Exported as 1056 bytes of little-endian 4-byte integers; the main program
// reads the counts as elements 257 and 258.
struct DIRWTH_t {
    rt::FArray<rt::int32, 256> CTYPTR;  // region number (1-based) of station i
    rt::int32 NPARM;                    // element 256: number of parameter sets (foundation configurations)
    rt::int32 NSTATN;                   // element 257: stations of the loaded directory (0 = none)
    rt::int32 NREGON;                   // element 258: regions of the loaded directory
    rt::int32 DIRW259;                  // element 259: 255 at load, not read by the core
    rt::int32 USRRGN;                   // element 260: 63 at load; + 1 = region slot of a new user station
    rt::int32 RECWDS;                   // element 261: 152 at load, station record length in 4-byte words
    rt::FArray<rt::int32, 2> RSV1048;   // elements 262, 263: not used

    // The 4-byte element n (byte 4n).
    rt::int32& el_i4(long n) { return blockview::elem4<rt::int32>(*this, n); }
};

static_assert(offsetof(DIRWTH_t, CTYPTR) == 0);
static_assert(offsetof(DIRWTH_t, NPARM) == 1024);
static_assert(offsetof(DIRWTH_t, NSTATN) == 1028);
static_assert(offsetof(DIRWTH_t, NREGON) == 1032);
static_assert(offsetof(DIRWTH_t, DIRW259) == 1036);
static_assert(offsetof(DIRWTH_t, USRRGN) == 1040);
static_assert(offsetof(DIRWTH_t, RECWDS) == 1044);
static_assert(sizeof(DIRWTH_t) == 1056);

struct DIRWTHC_t {
    rt::FArray<rt::FText<20>, 256> NAMCTY;   // station names, English
    rt::FArray<rt::FText<20>, 64> REGONS;    // region names, English ((64) a new user station's region)
    rt::FArray<rt::FText<20>, 256> FNAMCTY;  // station names, French
    rt::FArray<rt::FText<20>, 64> FREGONS;   // region names, French
};

static_assert(offsetof(DIRWTHC_t, NAMCTY) == 0);
static_assert(offsetof(DIRWTHC_t, REGONS) == 5120);
static_assert(offsetof(DIRWTHC_t, FNAMCTY) == 6400);
static_assert(offsetof(DIRWTHC_t, FREGONS) == 11520);
static_assert(sizeof(DIRWTHC_t) == 12800);

// Order of the two members chosen here.
struct DIRNRC_t {
    // Design data of city c: (3,c) heating dry-bulb, (4,c) cooling dry-bulb,
    // (5,c) cooling wet-bulb, degrees C; rows 1, 2 and 6 as the file gives them.
    rt::FArray<rt::real4, 6, 650> NRC_DESIGN_DATA;
    rt::int32 NRCCTY;  // number of design-temperature cities loaded
};

#pragma pack(pop)

extern DIRWTH_t DIRWTH;
extern DIRWTHC_t DIRWTHC;
extern DIRNRC_t DIRNRC;
}  // namespace qor
