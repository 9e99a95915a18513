// Stand-ins for routines of the quick-entry builder until it is built.
#include "internal.h"
#include "qor/services.h"

namespace qor {

// Stand-in: builds nothing; every geometry check and build reports failure
// (status 0) with a log line.
void BUILDQ(const rt::int32& function, rt::int32& status) {
    status = 0;
    WINMSG(" BUILDQ not built yet: function" + std::to_string(function) + " not done");
}

// Stand-in: the storey-count check passes without looking at the house.
void CHECKMS(const rt::int32&, rt::int32& status) { status = 0; }

// Stand-in: the character rule of a floor-header code (its 5th character
// one of "012345678BCDGHI") without the user's message; a refused code has
// that character replaced by "0".
void CHECK_HEADER_CODE(rt::TextRef code, rt::int32& status) {
    status = 0;
    const char c = code.n >= 5 ? code.p[4] : ' ';
    if (std::string_view("012345678BCDGHI").find(c) != std::string_view::npos) {
        status = 1;
        return;
    }
    WINMSG("FAIL Check_Header_Code=" + code.trimmed());
    if (code.n >= 5) code.p[4] = '0';
}

}  // namespace qor
