// GARAGEDAT (garage tables, numbers) and GARAGEDATC (texts): an attached
// garage described as a zone of its own, mirroring the house's component
// tables.  Component types 1 ceilings, 2 main walls, 3 doors, 4 exposed
// floors, 17+k windows of group k.
#pragma once
#include <cstddef>
#include "qor/blocks/block_view.h"
#include "rt/farray.h"
#include "rt/ftext.h"
#include "rt/types.h"

namespace qor {
#pragma pack(push, 1)

struct GARAGEDAT_t : blockview::ElementAccess<GARAGEDAT_t> {
    rt::FArray<rt::int32, 26> IGNTRIES;           // entries per component type
    rt::FArray<rt::int32, 8, 64> IGNUMWIN;        // identical windows of window j of group k
    rt::FArray<rt::int32, 4, 3, 64> IGWCFINT;     // three integer attributes of entry j
    rt::FArray<rt::real4, 4, 2, 64> RGSECTAD;     // two section values (slot 1 ceilings, 2 exposed floors)
    rt::FArray<rt::real4, 128> RGROOFSL;          // roof slope of ceiling j
    rt::FArray<rt::real4, 4, 2, 64> RGWCFREL;     // two real attributes, m
    // Window attributes: 1 tilt code, 3 and 6 dimensions m, 5 SHGC.
    rt::FArray<rt::real4, 8, 8, 64> RGWINDOW;
    rt::FArray<rt::real4, 4> RGARNET;             // net area of types 1..4, m2
    rt::FArray<rt::real4, 4> RGAREA;              // gross area of types 1..4, m2
    rt::FArray<rt::real4, 26, 64> RGELAREA;       // area of entry j of type T, m2
    rt::FArray<rt::real4, 26, 64> RGELRVAL;       // effective RSI of entry j of type T
    rt::FArray<rt::real4, 4, 64> RGELANET;        // net area of entry j of host types 1..3
    // (1) garage flag of the run driver (positive: the garage step runs);
    // (2..4) not used.
    rt::FArray<rt::int32, 4> IGARAGEFLAGS;
    rt::FArray<rt::real4, 16> RGARAGEDIM;         // not used by the check
};

struct GARAGEDATC_t {
    rt::FText<32> CGTEXT;                          // blank in a new house; not used by the check
    rt::FArray<rt::FText<3>, 9, 64> CGCMPLOC;      // host of entry j of location kind k (9 doors)
    rt::FArray<rt::FText<6>, 8, 64> CGWINCDE;      // window codes
    rt::FArray<rt::FText<10>, 4, 64> CGWCFCOD;     // construction codes of types 1..4
    rt::FArray<rt::FText<3>, 64> CGLTLCOD;         // lintel code of main wall j
    rt::FArray<rt::FText<16>, 4, 2, 64> CGAGNAME;  // two names of entry j of types 1..4
    rt::FArray<rt::FText<16>, 8, 2, 64> CGWINDOWNAME;   // two names of window j of group k
};

#pragma pack(pop)

static_assert(offsetof(GARAGEDAT_t, IGARAGEFLAGS) == 40584);

extern GARAGEDAT_t GARAGEDAT;
extern GARAGEDATC_t GARAGEDATC;
}  // namespace qor
