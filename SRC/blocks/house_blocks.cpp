// Storage of the house-description blocks and their reset.
#include <cstring>
#include <type_traits>

#include "qor/blocks/house_all.h"

namespace qor {

RAWDAT_t RAWDAT;
RAWCHR_t RAWCHR;
CALDAT_t CALDAT;
CALDATC_t CALDATC;
ROOMDAT_t ROOMDAT;
ROOMDATC_t ROOMDATC;
BSMT96_t BSMT96;
BSMT96C_t BSMT96C;
CODAT1_t CODAT1;
CODAT2_t CODAT2;
HEATPM_t HEATPM;
COOLCM_t COOLCM;
HRVDAT_t HRVDAT;
SUMMR1_t SUMMR1;
PARM_t PARM;
PARMCH_t PARMCH;
GARAGEDAT_t GARAGEDAT;
GARAGEDATC_t GARAGEDATC;

namespace {

using blockview::zero_block;
using blockview::blank_block;

// Load-time contents of SUMMR1: the end-use categories, their fuels and
// the consumption units per MJ of the five fuels.
void fill_summr1_initial(SUMMR1_t& s) {
    static const rt::int32 ptrs[20] = {4, 1, 3, 3, 1, 4, 1, 1, 2, 2, 1, 4, 2, 1, 4, 2, 4, 4, 4, 4};
    static const rt::int32 jfuel[20] = {1, 0, 0, 0, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 2, 3, 4, 5};
    static const rt::real4 fcvrt[5] = {0.2777777f, 0.0268391f, 0.0259578f, 0.0390625f, 7.16538e-05f};
    for (int i = 1; i <= 32; ++i) {
        s.PTRS(i) = i <= 20 ? ptrs[i - 1] : 1;
        s.JFUEL(i) = i <= 20 ? jfuel[i - 1] : 0;
    }
    for (int f = 1; f <= 5; ++f) s.FCVRT(f) = fcvrt[f - 1];
}

// The blocks hold their reset contents from load time on.  The numeric
// blocks are zero already (static storage of trivially constructed types is
// zero-initialised): writing their zeros again would only make the system
// give the process every page of them (4.4 MB of room blocks alone) at
// start-up.  Only the character blocks and the non-zero contents are set.
template <class... B>
constexpr bool zero_initialised = (std::is_trivially_default_constructible_v<B> && ...);
static_assert(zero_initialised<RAWDAT_t, CALDAT_t, ROOMDAT_t, BSMT96_t, CODAT1_t, HEATPM_t, COOLCM_t, HRVDAT_t,
                               SUMMR1_t, PARM_t, GARAGEDAT_t>);
struct LoadTimeContents {
    LoadTimeContents() {
        blank_block(RAWCHR);
        blank_block(CALDATC);
        blank_block(ROOMDATC);
        blank_block(BSMT96C);
        blank_block(CODAT2);
        fill_summr1_initial(SUMMR1);
        blank_block(GARAGEDATC);
        blank_block(PARMCH);
    }
} load_time_contents;

}  // namespace

void clear_house_description() {
    zero_block(RAWDAT);
    blank_block(RAWCHR);
    zero_block(CALDAT);
    blank_block(CALDATC);
    zero_block(ROOMDAT);
    blank_block(ROOMDATC);
    zero_block(BSMT96);
    blank_block(BSMT96C);
    zero_block(CODAT1);
    blank_block(CODAT2);
    zero_block(HEATPM);
    zero_block(COOLCM);
    zero_block(HRVDAT);
    zero_block(SUMMR1);
    fill_summr1_initial(SUMMR1);
    zero_block(GARAGEDAT);
    blank_block(GARAGEDATC);
}

void reset_house_blocks() {
    clear_house_description();
    zero_block(PARM);
    blank_block(PARMCH);
}

}  // namespace qor
