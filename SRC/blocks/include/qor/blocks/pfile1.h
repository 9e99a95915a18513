// PFILE1: house data file names of the home report and the exports.
#pragma once
#include <cstddef>
#include "rt/farray.h"
#include "rt/ftext.h"

namespace qor {
#pragma pack(push, 1)

struct PFILE1_t {
    // (1) the base house / the house of a batch export / the calculated
    // house of the user export, (2) the upgraded house; (3)..(8) unused.
    rt::FArray<rt::FText<256>, 8> FILELIST;
};

static_assert(offsetof(PFILE1_t, FILELIST) == 0);

#pragma pack(pop)

extern PFILE1_t PFILE1;
}  // namespace qor
