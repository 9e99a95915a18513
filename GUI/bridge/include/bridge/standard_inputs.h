// What the calculation of a program mode takes in place of the user's own
// base loads: the record as the run sees it and which of its fields the
// mode sets.  The base-load page greys exactly those fields and shows
// these values; the values come from the core's own table of standard
// conditions and from the base-load reset the house check makes.
#pragma once
#include "model/baseload_data.h"

class IHouseDocument;

namespace qor {
struct StandardConditions;
}

namespace bridge {

// The core's application mode (GENDES(87)) of a house's program mode 0-6.
int CoreApplicationMode(int programMode);
// The standard conditions the calculation of a program mode writes over
// the house's, or null in a mode that writes none.
const qor::StandardConditions* StandardConditionsOf(int programMode);
// The same for the modes that replace the house's values for the run only
// (the rating modes and the energy audit): null in the modes whose house
// check resets the records themselves before each run, and in those that
// replace nothing.
const qor::StandardConditions* RunOnlyConditionsOf(int programMode);

// Fields of the base-load record a mode's calculation sets.
enum BaseloadField : unsigned {
    kLoadSource = 1u << 0,
    kHotWaterMode = 1u << 1,
    kHotWaterLoad = 1u << 2,
    kHotWaterTemperature = 1u << 3,
    kOccupants = 1u << 4,
    kTimeAtHome = 1u << 5,
    kLoads = 1u << 6,
    kGainSplit = 1u << 7,
    kLaundryCount = 1u << 8,
};

struct StandardBaseloads {
    unsigned fields = 0;  // BaseloadField bits; 0 in a mode that sets none
    CBaseloadData taken;  // the record with the mode's values in those fields
    bool Sets(BaseloadField f) const { return (fields & f) != 0; }
};

// The base loads the calculation takes of `own` in the house's program
// mode.  Neither the record nor the house is changed.
StandardBaseloads StandardBaseloadsOf(IHouseDocument& doc, const CBaseloadData& own);

// Puts back into `record` the fields `fields` of `own`: a page that wrote
// the standard's values it showed keeps the user's own.
void KeepOwnFields(CBaseloadData& record, const CBaseloadData& own, unsigned fields);

}  // namespace bridge
