// The values the quick-entry routines keep between calls, the steps of
// higher areas they call, and their installation.
#include "rt/std_common.h"

#include <algorithm>
#include <span>
#include <vector>

#include "builder_internal.h"
#include "qor/house/quick_entry_calls.h"
#include "qor/services.h"

namespace qor {
namespace qem {

// Also supplies the values reset_quickentry returns to, since that assigns a fresh State.
State::State() {
    // Characters tested per quick-entry code by the code check.
    const int first[16] = {10, 10, 10, 10, 0, 0, 0, 10, 10, 5, 10, 10, 3, 10, 10, 3};
    // Codes 1 to 16 use the table, 17 to 25 test 10 characters and 26 to 32 none; code 13 tests 3.
    for (int k = 1; k <= 32; ++k) ICHKC2(k) = k <= 16 ? first[k - 1] : (k <= 25 ? 10 : 0);
    // The snapshot starts empty: codes of six NUL characters.
    for (auto& c : XQEMWCHR) c = std::string_view("\0\0\0\0\0\0", 6);
    for (auto& c : STRCODE) c = kZero10;
}

// Built on the first call and shared by reference, so a change made through it is seen by every
// later caller.
State& state() {
    static State s;
    return s;
}

std::string numbered_line(rt::int32 n, std::initializer_list<rt::OutItem> items) {
    return fill_numbered(n, items);
}

bool is_zero(std::string_view code) {
    const std::size_t n = std::min<std::size_t>(code.size(), 10);
    std::size_t used = n;
    while (used > 0 && code[used - 1] == ' ') --used;
    // Only runs of exactly 6 or 10 zeros count, after trailing blanks are dropped: "000000" padded
    // to ten is zero, "000" is not, and neither is a blank code.
    if (used != 6 && used != 10) return false;
    return std::all_of(code.begin(), code.begin() + long(used), [](char c) { return c == '0'; });
}

bool zero_or_blank(std::string_view code) { return rt::len_trim(code) == 0 || is_zero(code); }

namespace {
void calculation_default(const rt::int32& mode) {
    // run_with_fuel_choices reads 0 here as a run that did not succeed.
    RAWDAT.GENDES(13) = 0;
    WINMSG(" No calculation installed: run of mode" + std::to_string(mode) + " not done");
}
// Without the fuel-cost area no file loads.
rt::int32 fuel_loader_default(rt::TextRef) {
    FUELC01.FCFLdd = 0;
    FUELC02.FCFILN.blank();
    return 0;
}
}  // namespace

// A null hook selects the default above, so passing null to set_quick_entry_calculation uninstalls
// a calculation.
void run_calculation(const rt::int32& mode) {
    CalculationRun run = state().calculation ? state().calculation : calculation_default;
    run(mode);
}

rt::int32 load_fuel_file(rt::TextRef name) {
    QuickEntryFuelLoader f = state().fuel_loader ? state().fuel_loader : fuel_loader_default;
    return f(name);
}

}  // namespace qem

void set_quick_entry_calculation(CalculationRun run) { qem::state().calculation = run; }
void set_quick_entry_fuel_loader(QuickEntryFuelLoader loader) { qem::state().fuel_loader = loader; }

void install_quick_entry_steps() {
    // Starts from the steps already installed, so those not named here stay as they are.
    QuickEntrySteps s = quick_entry_steps();
    s.qemfun = QEMFUN;
    s.qemchk = QEMCHK;
    s.dimensionsf = DIMENSIONSF;
    s.ceiling_height = CHECK_CEILING_HT;
    set_quick_entry_steps(s);
}

void reset_quickentry() {
    auto& s = qem::state();
    // The installed hooks are set aside because the fresh State would drop them; they must survive
    // a reset.
    const CalculationRun run = s.calculation;
    const QuickEntryFuelLoader loader = s.fuel_loader;
    s = qem::State{};
    s.calculation = run;
    s.fuel_loader = loader;
    qembuild::reset_builder();
}

}  // namespace qor
