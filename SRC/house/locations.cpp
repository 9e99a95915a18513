// Component location codes: a host letter and a host number ("M3", "B12").
#include "rt/std_common.h"

#include "qor/blocks.h"
#include "qor/house.h"
#include "qor/services.h"
#include "rt/fmtio.h"

namespace qor {

// A three-character code is read as two digits and a shorter one as a single digit, so "B12" gives
// 12 and "M3" gives 3; a number that cannot be read gives 0.
void GETCMPNUM(std::string_view location, rt::int32& number) {
    rt::FText<3> loc;
    loc = location;
    const int used = loc.used();
    rt::int32 v = 0;
    const int st = used == 3 ? rt::fread_from(loc.sub(2, 3), "(I2)", {v}) : rt::fread_from(loc.sub(2, 2), "(I1)", {v});
    number = st == 0 ? v : 0;
}

// Returns 0 for a usable code and 1 otherwise; type may already be set when the number turns out
// bad.
rt::int32 BADLOC(rt::TextRef code, rt::int32& type, rt::int32& index) {
    type = 0;
    index = 0;
    if (code.n == 0) return 1;
    rt::TextRef c3(code.p, code.n < 3 ? code.n : 3);
    UPPER(c3);
    const char letter = c3.p[0];
    if (letter == ' ') return 1;
    const std::size_t at = CTLCHR.LOCLET.view().find(letter);
    if (at == std::string_view::npos) return 1;
    // Indexed by the letter's position in LOCLET, so the two must keep the same order; the fourth
    // letter gives type 10.
    constexpr rt::int32 kHostType[8] = {1, 2, 3, 10, 5, 15, 7, 8};
    type = kHostType[at];
    const int used = c3.used();
    if (used == 3) {
        rt::int32 v = 0;
        if (rt::fread_from(c3.view().substr(1, 2), "(I2)", {v}) != 0) return 1;
        index = v;
        return v <= 64 ? 0 : 1;
    }
    if (used == 2) {
        const char d = c3.p[1];
        if (d < '1' || d > '9') return 1;
        index = d - '0';
        return 0;
    }
    return 1;
}

}  // namespace qor
