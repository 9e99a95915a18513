// The library record transferred into the quick-entry model, the upgrade
// copies of the quick-entry model, the room loads and the save areas of the
// room and garage checks (LIBREC1), and the record's codes (LIBREC2).
#pragma once
#include <cstddef>
#include "rt/farray.h"
#include "rt/ftext.h"
#include "rt/types.h"

namespace qor {
#pragma pack(push, 1)

struct LIBREC1_t {
    // Library record: choices 1-based, flags 1 set / 2 clear.
    rt::FArray<rt::int32, 48> LIBINT;           // integer defaults
    rt::FArray<rt::real4, 96> LIBREL;           // real defaults
    rt::FArray<rt::int32, 5, 12> ILIBFND;       // integer defaults per foundation kind
    rt::FArray<rt::real4, 5, 5> RLIBFND;        // real defaults per foundation kind

    // Upgrade copies of the quick-entry model (column 1 base house, 2
    // upgraded house), in storage order.
    rt::FArray<rt::FText<10>, 2, 32> QEMCHRA;
    rt::FArray<rt::FText<6>, 2, 4, 10> QEMWCHRA;
    rt::FArray<rt::FText<30>, 2> HEATINGSYSTEMMODELA;
    rt::FArray<rt::int32, 2, 256> QEMOPTA;
    rt::FArray<rt::real4, 2, 256> QEMRELA;
    rt::FArray<rt::real4, 2, 3, 16> DFLTD01A;
    rt::FArray<rt::int32, 2, 256> QEMIFLGA;
    rt::FArray<rt::int32, 2, 256> QEMRFLGA;
    rt::FArray<rt::int32, 64> QEMSPRA;          // reserved words saved and restored with the copies
    rt::FArray<rt::int32, 2, 4, 4, 10> QEMWINTA;
    rt::FArray<rt::real4, 2, 4, 4, 10> QEMWRELA;

    // Placement chosen here for the room loads and the save areas.
    rt::FArray<rt::real4, 2, 32> F280_LOADS;    // design loads by component row: (1,row) loss, (2,row) gain, W
    rt::FArray<rt::int32, 9, 64, 3> ICMPPTR;    // save area: copy of CMPPTR
    rt::FArray<rt::int32, 64> INUMLTL;          // save area: copy of row 1 of NUMLTL
    rt::FArray<rt::real4, 64, 360> RWALLLT;     // save area: copy of WALLLT
    rt::FArray<rt::real4, 180> SAVESCTCH1;      // save area: copy of SCTCH1
    rt::FArray<rt::int32, 8> RSV113792;         // bytes 113792-113823: not used

    rt::FText<256> BATFIL;                      // file name of the batch copy

    // Other names of the same storage.
    rt::FArray<rt::int32, 64>& LBA1() { return QEMSPRA; }
};

static_assert(offsetof(LIBREC1_t, LIBINT) == 0);
static_assert(offsetof(LIBREC1_t, LIBREL) == 192);
static_assert(offsetof(LIBREC1_t, ILIBFND) == 576);
static_assert(offsetof(LIBREC1_t, RLIBFND) == 816);
static_assert(offsetof(LIBREC1_t, BATFIL) == 113824);

struct LIBREC2_t {
    rt::FArray<rt::FText<10>, 24> LIBSTR;      // construction codes of the record
    rt::FArray<rt::FText<10>, 5, 4> SLIBFND;   // foundation codes per foundation kind
    rt::FText<64> LIBNAME;                     // name of the transferred record
    rt::FText<8> RSV504;                       // bytes 504-511: not written
};

static_assert(offsetof(LIBREC2_t, LIBSTR) == 0);
static_assert(offsetof(LIBREC2_t, SLIBFND) == 240);
static_assert(offsetof(LIBREC2_t, LIBNAME) == 440);
static_assert(sizeof(LIBREC2_t) == 512);

#pragma pack(pop)

extern LIBREC1_t LIBREC1;
extern LIBREC2_t LIBREC2;
}  // namespace qor
