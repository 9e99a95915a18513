// The house check driver that runs before every calculation, and the
// air-tightness, attic and ventilation check it calls.
#pragma once
#include <string>

#include "qor/house.h"
#include "rt/types.h"

namespace qor {

// mode 1 before a calculation, 2 for a report pass, 0 in the
// ventilation-standard context; units_status in: the unit index (1 M,
// 2 I, 3 U), out: 0 when the house may be calculated, else the status.
void HSECHK(const rt::int32& mode, rt::int32& units_status);

// Air-tightness, attic and ventilation check.  check: 1 air leakage and the
// infiltration-model inputs, 10 air leakage only, 2 required ventilation,
// 3 nothing beyond the volumes, 4 flows as air changes and the
// ventilation-standard test, 5 fan powers and preheater of a heat-recovery
// ventilator, 6 its cold-weather estimate and test data, 7 ventilation-type
// set-up, 8 attic and roof layers.  status out: 1 passed, 0 failed.  alert
// in/out: unchanged when the check passes; 1075, 30 or 1 when it failed.
void CALCHK(const rt::int32& check, rt::int32& status, rt::int32& alert);
// The roof-colour selector the attic check (check 8) gives a roof that has
// none (a selector below 1): item 4 of colour list 88, light grey.
constexpr rt::int16 kRoofColourOfNone = 4;

// After a house data file is loaded: an upgrade case whose air-leakage test
// has no valid flow exponent gets the exponent and the flow coefficient
// from its air change at 50 Pa and its leakage area.
void CHECK_AS_OP();


// The checks the house-file handler runs after a load: CHECK_AS_OP, then
// the height check (not while a wizard builds a house without its switch),
// whose corrected height becomes the building height of the air-leakage
// model.
void after_house_load_checks();

// The first real of the house description (in the core's blocks, in the
// house's units) that is not finite or lies outside the sizes a house can
// have: its field, its value and the range it must lie in; an empty field
// when every one is sound.  HSECHK refuses such a house before anything is
// derived from it.
struct HouseRealProblem {
    std::string field, value, range;
};
HouseRealProblem house_real_problem();
// The message that names the problem (numbered text 1198).
std::string house_real_message(const HouseRealProblem& p);
// The same message of a real a house data file was refused for when read
// (house_file_state().bad_real), its field named as the check names it.
std::string stored_real_message(const StoredRealProblem& p);

// Installs the steps through which lower areas call these checks: the
// air-leakage check of the equipment service and the checks after a house
// load.
void install_check_steps();

}  // namespace qor
