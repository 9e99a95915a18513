// The real values of the house description the check and the calculation
// read: every real the house data file's records hold (the one description
// the file's reader and writer run, whatever filled the blocks: a house
// data file, the desktop's house file through its records, the wizard)
// finite and of a size a house can have.  A stored value of 1e25 or
// infinity passes every "below" and "above" test of the steps after it and
// gives figures that look like results; it is refused, naming its field,
// before anything is derived from it.
#include "rt/std_common.h"

#include <cmath>
#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "house_check_internal.h"
#include "qor/blocks.h"
#include "qor/blocks/all.h"
#include "qor/check/house_check.h"
#include "qor/house.h"

namespace qor {

namespace {

// The fields the check names by their meaning (item k of list 1197, in
// the user's language) beside their names.
std::string named(const std::string& field) {
    static const char* const meant[] = {"RAWDAT.AIM2R(1)", "RAWDAT.AIM2R(2)", "RAWDAT.HSEVOL", "RAWDAT.AIR50P",
                                        "RAWDAT.TMAIN",    "RAWDAT.TBSMNT",   "RAWDAT.TCRAWL", "RAWDAT.VNTFLO",
                                        "RAWDAT.RDR8",     "RAWDAT.BASTOT",   "RAWDAT.HOTWAT", "RAWDAT.SHCAP",
                                        "RAWDAT.LEAKAR",   "RAWDAT.EXTELC"};
    for (int k = 1; k <= int(std::size(meant)); ++k)
        if (field == meant[k - 1]) {
            const std::string meaning = hsechk::list_item(1197, k);
            return meaning.empty() ? field : field + " (" + meaning + ")";
        }
    return field;
}

}  // namespace

HouseRealProblem house_real_problem() {
    // Every real the house data file's records hold, as they describe them.
    const StoredRealProblem p = stored_real_problem(true);
    if (p.field.empty()) return {};
    return {named(p.field), p.value, p.range};
}

std::string stored_real_message(const StoredRealProblem& p) {
    return house_real_message({named(p.field), p.value, p.range});
}

std::string house_real_message(const HouseRealProblem& p) {
    std::string m = hsechk::format_text(1198, {p.field, p.value, p.range});
    while (!m.empty() && m.back() == ' ') m.pop_back();
    return m;
}

}  // namespace qor
