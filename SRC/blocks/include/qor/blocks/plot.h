// The exchange blocks between the vector plot package and the host's
// drawing function (ASCIIT numbers, ASCIITC characters); zero at load.
#pragma once
#include <cstddef>
#include "rt/farray.h"
#include "rt/ftext.h"
#include "rt/types.h"

namespace qor {
#pragma pack(push, 1)

struct ASCIIT_t {
    // (3), (4) character width and height in screen points (host);
    // (5), (6) X and Y of the operation, (7) characters of the text (package).
    rt::FArray<rt::int32, 8> ASCIIT;
};

static_assert(offsetof(ASCIIT_t, ASCIIT) == 0);
static_assert(sizeof(ASCIIT_t) == 32);

struct ASCIITC_t {
    rt::FArray<rt::FText<1>, 128> TBL;  // character sent for code c
    rt::FText<72> MESAGE;               // text of the text operations
};

static_assert(offsetof(ASCIITC_t, TBL) == 0);
static_assert(offsetof(ASCIITC_t, MESAGE) == 128);
static_assert(sizeof(ASCIITC_t) == 200);

#pragma pack(pop)

extern ASCIIT_t ASCIIT;
extern ASCIITC_t ASCIITC;
}  // namespace qor
