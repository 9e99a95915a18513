// Room for one more user-defined code, and the reset of the routines'
// kept values.
#include "rt/std_common.h"

#include <algorithm>
#include <string>

#include "qor/blocks/codat.h"
#include "qor/codes.h"
#include "qor/codes/detail.h"
#include "qor/services.h"
#include "state.h"

namespace qor {

bool next_user_code_slot(std::string_view code, rt::int32& slot) {
    const rt::int32 count = std::max<rt::int32>(CODAT1.UCODCNT, 0);
    if (count < MAX_USER_CODES) {
        slot = count + 1;
        return true;
    }
    slot = 0;
    // Slot 32 is overwritten by every standard code's expansion: a code kept
    // there would be lost, so it is refused in the open.
    const std::string m =
        codes_detail::numbered_line(2137, {std::string_view(codes_detail::code32(code)), MAX_USER_CODES});
    codes_detail::log(m);
    WINMB(m);
    return false;
}

void reset_codes() {
    reset_mlval();
    reset_genlay();
    reset_bsmcfg();
}

}  // namespace qor
