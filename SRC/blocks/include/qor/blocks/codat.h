// CODAT1 (user-defined construction codes and lintels, numbers) and CODAT2
// (their texts).  Code slots 1..count hold the user codes; slot 32 is the
// code generators' scratch slot.  The lintel arrays have the lintel first.
#pragma once
#include <cstddef>
#include "qor/blocks/block_view.h"
#include "rt/farray.h"
#include "rt/ftext.h"
#include "rt/types.h"

namespace qor {
#pragma pack(push, 1)

struct CODAT1_t : blockview::ElementAccess<CODAT1_t> {
    // Nine reals of layer j of slot s: 1 RSI/mm of the member material;
    // 2 thickness / member depth mm; 3, 4 member width and spacing mm;
    // 5, 6 RSI/mm and thickness of the cavity fill; 7 steel layers: the
    // steel thickness mm in user codes (the generators put the steel factor
    // 1.0/0.85 into their scratch slot 32); 8 ridge-board width mm;
    // 9 blocking width mm.
    rt::FArray<rt::real4, 32, 10, 9> UCODREL;
    rt::FArray<rt::int16, 32> NUMLAY;   // layers (0..10) of slot s; 0 empty
    // Eight integers of layer j of slot s: 1 layer kind (1 none, 2 wood
    // framed, 3 steel framed, 4 strapping, 5 sheet, 6 insulation); 2 frame
    // type; 3 structure type / steel gauge choice; 4 truss type; 5..7 studs
    // at corners, plates, studs at intersections (each + 1); 8 double studs
    // beside windows (1 yes, 2 no).
    rt::FArray<rt::int16, 32, 10, 8> UCODINT;
    rt::int32 UCODCNT;           // number of user-defined codes
    rt::int32 UNUSED_16708;      // no known use
    // Lintel k: 1 number of members (0 unused), 2 2 = steel lintel.
    rt::FArray<rt::int16, 8, 2> LNTTYP;
    // Lintel k: 1 RSI/mm of the member material, 2 member thickness mm,
    // 3 RSI/mm of the insulation beside it.
    rt::FArray<rt::real4, 8, 3> LCODREL;
    rt::int32 LNTCNT;            // number of lintel types in use (<= 8)

    // Other names of the same storage.
    rt::int32& NUMUCD() { return UCODCNT; }
    rt::int32& NUDC() { return UCODCNT; }
    rt::int32& NUMUSRCOD() { return UCODCNT; }
    rt::int32& NUMCDS() { return UCODCNT; }
    rt::int32& NLINTEL() { return LNTCNT; }
    rt::int32& NUMLINTEL() { return LNTCNT; }
    rt::int32& LNUMCD() { return LNTCNT; }
};

struct CODAT2_t {
    // (s,j,1) material code of the member material, (s,j,2) of the cavity
    // fill: "ML" + letter + 2 characters, "UserDef " or blanks.
    rt::FArray<rt::FText<8>, 32, 10, 2> UCODID;
    rt::FArray<rt::FText<30>, 32> UCODSTR;    // description of user code s
    rt::FArray<rt::FText<32>, 32> USTRCD;     // code text by which components name code s
    // Lintel k: (k,1) its code text, (k,2), (k,3) its two material keys.
    rt::FArray<rt::FText<8>, 8, 3> LCODID;
    rt::FArray<rt::FText<30>, 8> LCODSTR;     // lintel descriptions
    rt::FArray<rt::FText<16>, 32> CODENAME;   // short name of user code s
    rt::FArray<rt::FText<32>, 8> LINTELNAME;  // name of lintel type k
};

#pragma pack(pop)

static_assert(offsetof(CODAT1_t, UCODREL) == 0);
static_assert(offsetof(CODAT1_t, NUMLAY) == 11520);
static_assert(offsetof(CODAT1_t, UCODINT) == 11584);
static_assert(offsetof(CODAT1_t, UCODCNT) == 16704);
static_assert(offsetof(CODAT1_t, LNTTYP) == 16712);
static_assert(offsetof(CODAT1_t, LCODREL) == 16744);
static_assert(offsetof(CODAT1_t, LNTCNT) == 16840);

static_assert(offsetof(CODAT2_t, UCODID) == 0);
static_assert(offsetof(CODAT2_t, UCODSTR) == 5120);
static_assert(offsetof(CODAT2_t, USTRCD) == 6080);
static_assert(offsetof(CODAT2_t, LCODID) == 7104);
static_assert(offsetof(CODAT2_t, LCODSTR) == 7296);
static_assert(offsetof(CODAT2_t, CODENAME) == 7536);
static_assert(offsetof(CODAT2_t, LINTELNAME) == 8048);

extern CODAT1_t CODAT1;
extern CODAT2_t CODAT2;
}  // namespace qor
