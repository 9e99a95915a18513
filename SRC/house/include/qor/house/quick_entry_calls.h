// Quick-entry and upgrade routines that the house-file reader calls: the
// quick-entry dispatcher (QEMFUN 6 and 99), its checks (QEMCHK 3), the plan
// dimensions (DIMENSIONSF 1 and 2), the upgrade copies (MEMTRAN 1) and,
// after a load, the house height check (CHECK_CEILING_HT).  They
// belong to higher areas (the quick-entry model, the upgrade runs), which
// install them here; until then the defaults below run.
#pragma once
#include "rt/types.h"

namespace qor {

// A numbered routine: function in, status out.
using QuickEntryRoutine = void (*)(const rt::int32& function, rt::int32& status);
// DIMENSIONSF(function, length, width, area, perimeter, status).
using PlanDimensionsRoutine = void (*)(const rt::int32& function, rt::real4& length, rt::real4& width,
                                       rt::real4& area, rt::real4& perimeter, rt::int32& status);
// CHECK_CEILING_HT(mode, stored height, computed height, status): status 0
// when the stored height is too low.
using HeightCheckRoutine = void (*)(const rt::int32& mode, const rt::real4& stored, rt::real4& height,
                                    rt::int32& status);

// A member left nullptr keeps its default:
// - qemfun: does nothing; status = the function number (not done);
// - qemchk: does nothing; status 0;
// - memtran: functions 1 and 2 save the quick-entry records into column 1
//   or 2 of the upgrade copies (LIBREC1); any other function status 234;
// - dimensionsf: computes nothing (the plan values stay as read); status =
//   the function number;
// - ceiling_height: checks nothing; status 1 (acceptable).
// Saves the quick-entry records into column c (1 or 2) of the upgrade
// copies (LIBREC1): the default memtran's functions 1 and 2, and the upgrade
// runs' MEMTRAN 1 and 2.
void save_quick_entry_column(int c);

struct QuickEntrySteps {
    QuickEntryRoutine qemfun = nullptr;
    QuickEntryRoutine qemchk = nullptr;
    QuickEntryRoutine memtran = nullptr;
    PlanDimensionsRoutine dimensionsf = nullptr;
    HeightCheckRoutine ceiling_height = nullptr;
};

// Installs the routines (each nullptr member restores its default).
void set_quick_entry_steps(const QuickEntrySteps& steps);
// The routines in force (never nullptr).
const QuickEntrySteps& quick_entry_steps();

}  // namespace qor
