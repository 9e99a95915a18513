// AUDECM: home-report audit values, the monthly temperature bins of the
// bin method, and the export row buffer and names.
#pragma once
#include <cstddef>
#include "qor/blocks/block_view.h"
#include "rt/farray.h"
#include "rt/ftext.h"
#include "rt/types.h"

namespace qor {
#pragma pack(push, 1)

struct AUDECM_t {
    rt::FArray<rt::int32, 11> RSV0;          // bytes 0-43: not used
    rt::real4 ORGSDH;                        // copy of ASDHEC the home report makes after each calculation
    rt::int32 RSV48;                         // byte 48: not used
    rt::real4 HRPVAL;                        // value of the home report's value line (written by nothing)
    rt::FArray<rt::int32, 7306> RSV56;       // bytes 56-29279: not used
    rt::FArray<rt::real4, 32> CUMHRS;        // fraction of the month's hours colder than bin i
    rt::FArray<rt::real4, 32> BINHRS;        // fraction of the month's hours in bin i
    rt::FArray<rt::real4, 32> BINSTP;        // standard-scale value of the upper edge of each bin
    rt::int32 RSV29664;                      // element 7416: not used
    rt::real4 BINSTEP;                       // element 7417: bin width on the standard scale
    rt::FArray<rt::int32, 3> RSV29672;       // elements 7418-7420: not used
    rt::real4 BINWID;                        // element 7421: bin width as a fraction of the spread
    rt::int32 NBINS;                         // element 7422: number of bins (31 after initialisation)

    // Placement chosen here.
    rt::FArray<rt::FText<16>, 512> VARLIST;  // names of the export variables
    rt::FText<16384> CSVALS;                 // export row buffer
    rt::FArray<rt::int32, 8> IFILEMODE;      // mode of each FILELIST entry (set by no routine)

    // Other names of the same storage.
    rt::int32& NBIN() { return NBINS; }
    // The 4-byte element n (byte 4n).
    rt::int32& el_i4(long n) { return blockview::elem4<rt::int32>(*this, n); }
    rt::real4& el_r4(long n) { return blockview::elem4<rt::real4>(*this, n); }
};

static_assert(offsetof(AUDECM_t, ORGSDH) == 44);
static_assert(offsetof(AUDECM_t, HRPVAL) == 52);
static_assert(offsetof(AUDECM_t, CUMHRS) == 29280);
static_assert(offsetof(AUDECM_t, BINHRS) == 29408);
static_assert(offsetof(AUDECM_t, BINSTP) == 29536);
static_assert(offsetof(AUDECM_t, BINSTEP) == 29668);
static_assert(offsetof(AUDECM_t, BINWID) == 29684);
static_assert(offsetof(AUDECM_t, NBINS) == 29688);

#pragma pack(pop)

extern AUDECM_t AUDECM;
}  // namespace qor
