// BSMT96 (foundations, numbers) and BSMT96C (foundations, texts): 24
// foundation slots, the foundation index first.
#pragma once
#include <cstddef>
#include "qor/blocks/block_view.h"
#include "rt/farray.h"
#include "rt/ftext.h"
#include "rt/types.h"

namespace qor {
#pragma pack(push, 1)

struct BSMT96_t : blockview::ElementAccess<BSMT96_t> {
    // Integer inputs of foundation i:
    //  1 type: 2 basement, 3 slab on grade, 4 closed, 5 vented, 6 open crawl
    //    space, 7 walkout; any other value (0, 1) an empty slot
    //  2 data kind: 1 ordinary, 2 described by configuration identifiers
    //  3 number of wall corners
    //  4 walkout type 1..4
    //  5 room type of the foundation's living space
    //  6 walkout slab configuration
    //  8 attachment: 0 none, 1..24 the partner foundation, 25 attached
    //    outside the house's foundations
    // 10 the foundation's entry among component types 5 and 7
    // 11 insulation configuration number (0 none)
    // 12 floor entry: 1 length and width, 2 perimeter and area
    rt::FArray<rt::int32, 24, 12> IFNDATN;
    // Real values of foundation i: 1 total wall height; 2 depth below
    // grade; 3 perimeter; 4 floor length; 5 floor area (walkouts: 2..5 the
    // heights HC1..HC4); 6 opening area; 7 thermal-break RSI; 8 length shared
    // with the attachment partner; 9 slab-skirt RSI, for a walkout its
    // further height; 10..13 simplified model Sag, SbgAvg, SbgVar, phase;
    // 14 floor insulation RSI; 15 interior wall insulation RSI; 16 RSI of
    // the floor above; 17 insulation overlap; 18 floor width; 19 exterior
    // wall insulation RSI; 20..23 the same four model values for the slab
    // part of a walkout; 24, 25, 31 exposed fractions; 26 volume; 28..30
    // walkout lengths; 32 walkout value; 33..38 area summary; 39, 40 design
    // loss and gain W; 41, 42 heating and cooling air flow; 43..48 design
    // routine values; 49, 50 gains placed in a basement; 51, 52 basement
    // design loss and gain; 53 volume with mean header and pony-wall
    // heights; 54..56 exposed above-grade, below-grade, pony-wall areas.
    rt::FArray<rt::real4, 24, 64> RFNDATN;
    // Detail line n of foundation i: 1 RSI, 2 gross area, 3 effective
    // area, 4 heating load W, 5 cooling load W.
    rt::FArray<rt::real4, 24, 5, 266> RFNDDET;
    rt::FArray<rt::int32, 24> IFNDDET;          // detail lines of foundation i less 3
    rt::FArray<rt::int32, 24, 24> IATTACHTO;    // >= 1 when foundation i is attached to j
    // Attachment values: 1 shared above-grade area, 2 shared below-grade
    // area, 3 shared length, 4 zero.
    rt::FArray<rt::real4, 24, 24, 4> RATTACHTO;
    // How the exposed perimeter is given: 1 typed in, 2 derived from the
    // attachments, other values fully exposed.
    rt::FArray<rt::int32, 24> ISPECEXPOSED;
    // Exposed perimeter; exposed above-grade, below-grade and pony-wall
    // areas.
    rt::FArray<rt::real4, 24, 4> RSPECEXPOSED;
};

struct BSMT96C_t {
    // Short codes: (i,1) configuration letters, (i,2) exterior insulation
    // code pair ("00" none), (i,3) configuration letters.
    rt::FArray<rt::FText<2>, 24, 3> CFND2;
    rt::FArray<rt::FText<32>, 24> CFND3;    // lintel code of the foundation's above-grade walls
    rt::FArray<rt::FText<5>, 24> CFND5;     // slab/basement floor insulation code ("00000" none)
    rt::FArray<rt::FText<7>, 24> CFND7;     // interior wall insulation code ("0000000" none)
    rt::FArray<rt::FText<30>, 24, 2> CFNDID;    // (i,1) data file name, (i,2) description
    // (i,1) crawl-space wall code, (i,2) code of the floor above.
    rt::FArray<rt::FText<32>, 24, 2> CFND10;
    // (i,1) label; names of its (2) wall code, (3) slab code, (4)
    // floor-above code, (5) lintel code.
    rt::FArray<rt::FText<32>, 24, 5> FNDLABEL;
    rt::FArray<rt::FText<32>, 24, 266> FNDDETCH;   // names of the detail lines
};

#pragma pack(pop)

static_assert(offsetof(BSMT96_t, IFNDATN) == 0);
static_assert(offsetof(BSMT96_t, RFNDATN) == 1152);
static_assert(offsetof(BSMT96_t, RFNDDET) == 7296);
static_assert(offsetof(BSMT96_t, IFNDDET) == 134976);
static_assert(offsetof(BSMT96_t, IATTACHTO) == 135072);
static_assert(offsetof(BSMT96_t, RATTACHTO) == 137376);
static_assert(offsetof(BSMT96_t, ISPECEXPOSED) == 146592);
static_assert(offsetof(BSMT96_t, RSPECEXPOSED) == 146688);

static_assert(offsetof(BSMT96C_t, CFND2) == 0);
static_assert(offsetof(BSMT96C_t, CFND3) == 144);
static_assert(offsetof(BSMT96C_t, CFND5) == 912);
static_assert(offsetof(BSMT96C_t, CFND7) == 1032);
static_assert(offsetof(BSMT96C_t, CFNDID) == 1200);
static_assert(offsetof(BSMT96C_t, CFND10) == 2640);
static_assert(offsetof(BSMT96C_t, FNDLABEL) == 4176);
static_assert(offsetof(BSMT96C_t, FNDDETCH) == 8016);

extern BSMT96_t BSMT96;
extern BSMT96C_t BSMT96C;
}  // namespace qor
