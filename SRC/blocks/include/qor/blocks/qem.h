// The quick-entry model: options, values and tables (QEM001), construction
// codes and house notes (QEM002), identification texts (QEM005), the unused
// exported record QEM006, and the answers of the house wizard (WIZARD).
#pragma once
#include <cstddef>
#include "rt/farray.h"
#include "rt/ftext.h"
#include "rt/types.h"

namespace qor {
#pragma pack(push, 1)

// Flags are 32-bit integers: 0 clear, any other value set (set as 1).
struct QEM001_t {
    rt::FArray<rt::int32, 256> QEMOPT;              // quick-entry options
    rt::FArray<rt::real4, 256> QEMREL;              // quick-entry reals (units of QEMOPT(6))
    rt::FArray<rt::real4, 3, 16> DFLTD01;           // library default dimensions by construction slot, m
    rt::FArray<rt::int32, 256> QEMIFLG;             // which detailed inputs are given
    rt::FArray<rt::int32, 256> QEMRFLG;             // QEMREL(k) holds a user value to keep
    rt::FArray<rt::int32, 3, 2, 16> QEMLST;         // list records of the wall lists
    rt::FArray<rt::int32, 4, 4, 10> QEMWINT;        // window table, integer part (side, field, row)
    rt::FArray<rt::real4, 4, 4, 10> QEMWREL;        // window table, real part
    rt::FArray<rt::int32, 32> ECMFLAG;              // upgrade-measure flags
    rt::FArray<rt::real4, 32> ECMDATA;              // cost of each measure
    rt::FArray<rt::real4, 16, 32> ECMRESULTS;       // upgrade results, column n = case n
    rt::FArray<rt::int32, 32> IECMOPT;              // measure of case n

    // Other names of the same storage.
    rt::FArray<rt::real4, 32>& ECMREL() { return ECMDATA; }
    rt::FArray<rt::real4, 32>& QEA1() { return ECMDATA; }
};

static_assert(offsetof(QEM001_t, QEMOPT) == 0);
static_assert(offsetof(QEM001_t, QEMOPT) + 4 * (4 - 1) == 12);
static_assert(offsetof(QEM001_t, QEMOPT) + 4 * (103 - 1) == 408);
static_assert(offsetof(QEM001_t, QEMREL) == 1024);
static_assert(offsetof(QEM001_t, DFLTD01) == 2048);
static_assert(offsetof(QEM001_t, QEMIFLG) == 2240);
static_assert(offsetof(QEM001_t, QEMRFLG) == 3264);
static_assert(offsetof(QEM001_t, QEMLST) == 4288);
static_assert(offsetof(QEM001_t, QEMWINT) == 4672);
static_assert(offsetof(QEM001_t, QEMWREL) == 5312);
static_assert(offsetof(QEM001_t, ECMFLAG) == 5952);
static_assert(offsetof(QEM001_t, ECMDATA) == 6080);
static_assert(offsetof(QEM001_t, ECMRESULTS) == 6208);
static_assert(offsetof(QEM001_t, IECMOPT) == 8256);
static_assert(sizeof(QEM001_t) == 8384);

struct QEM002_t {
    rt::FArray<rt::FText<10>, 32> QEMCHR;      // quick-entry construction codes by slot
    rt::FArray<rt::FText<10>, 16, 12> MWCODE;  // main-wall code table (entry, sub-choice)
    rt::FArray<rt::FText<10>, 16, 12> PWCODE;  // pony-wall code table
    rt::FArray<rt::FText<10>, 8, 12> FNCODE;   // foundation-wall code table
    rt::FArray<rt::FText<10>, 2, 16> CECODE;   // ceiling code table (column, entry)
    rt::FArray<rt::FText<6>, 4, 10> QEMWCHR;   // window code of (side, row); "000000" empty
    rt::FText<64> INFO1;                       // house notes 1..4
    rt::FText<64> INFO2;
    rt::FText<64> INFO3;
    rt::FText<256> INFO4;

    // Other names of the same storage.
    rt::FText<64>& QCT1() { return INFO1; }
    rt::FText<64>& QCT2() { return INFO2; }
    rt::FText<64>& QCT3() { return INFO3; }
    rt::FText<256>& QCT4() { return INFO4; }
};

static_assert(offsetof(QEM002_t, QEMCHR) == 0);
static_assert(offsetof(QEM002_t, MWCODE) == 320);
static_assert(offsetof(QEM002_t, PWCODE) == 2240);
static_assert(offsetof(QEM002_t, FNCODE) == 4160);
static_assert(offsetof(QEM002_t, CECODE) == 5120);
static_assert(offsetof(QEM002_t, QEMWCHR) == 5440);
static_assert(offsetof(QEM002_t, INFO1) == 5680);
static_assert(offsetof(QEM002_t, INFO2) == 5744);
static_assert(offsetof(QEM002_t, INFO3) == 5808);
static_assert(offsetof(QEM002_t, INFO4) == 5872);
static_assert(sizeof(QEM002_t) == 6128);

struct QEM005_t {
    rt::FText<32> QEMTX1;              // identification text 1: builder name
    rt::FText<10> QEMTX2;              // identification text 2: date of construction
    rt::FText<32> QEMTX3;              // identification text 3
    rt::FText<64> INFO5;               // fifth house note (keywords "Garage", "Kool", ...)
    rt::FText<64> INFO6;               // sixth house note (keywords "TMNH", "GenVR", ...)
    rt::FText<30> HEATINGSYSTEMMODEL;  // heating-equipment model text

    // Other names of the same storage (house-file record names).
    rt::FText<32>& QET1() { return QEMTX1; }
    rt::FText<10>& QET2() { return QEMTX2; }
    rt::FText<32>& QET3() { return QEMTX3; }
    rt::FText<64>& QET4() { return INFO5; }
    rt::FText<64>& QET5() { return INFO6; }
    rt::FText<30>& QET6() { return HEATINGSYSTEMMODEL; }
};

static_assert(offsetof(QEM005_t, QEMTX1) == 0);
static_assert(offsetof(QEM005_t, QEMTX2) == 32);
static_assert(offsetof(QEM005_t, QEMTX3) == 42);
static_assert(offsetof(QEM005_t, INFO5) == 74);
static_assert(offsetof(QEM005_t, INFO6) == 138);
static_assert(offsetof(QEM005_t, HEATINGSYSTEMMODEL) == 202);
static_assert(sizeof(QEM005_t) == 232);

// An exported record that nothing reads or writes; no size is known, so it
// holds one word.
struct QEM006_t {
    rt::int32 UNUSED;
};

struct WIZARD_t {
    rt::FArray<rt::int32, 32> IWIZARD;  // answers of the wizard pages
    rt::FArray<rt::real4, 96> RWIZARD;  // answers, detail and summary values
};

#pragma pack(pop)

extern QEM001_t QEM001;
extern QEM002_t QEM002;
extern QEM005_t QEM005;
extern QEM006_t QEM006;
extern WIZARD_t WIZARD;
}  // namespace qor
