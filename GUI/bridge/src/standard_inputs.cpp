/*
 * Turns a program mode into the standard operating conditions of a core run and works out the
 * baseload record that run takes. The mode is first translated to the core's own numbering, which
 * then picks the conditions. StandardBaseloadsOf applies them to a copy of the user's record and
 * marks the replaced groups of fields in a bit mask. KeepOwnFields reads such a mask the other
 * way, putting the user's values back into a record.
 */
#include "rt/std_common.h"

#include "bridge/standard_inputs.h"

#include <algorithm>

#include "model/heatcool_data.h"
#include "model/model_context.h"
#include "model/units.h"
#include "model/vent_data.h"
#include "qor/calc/control.h"

namespace bridge {

// Modes 2 and 5 share core mode 2, so the result cannot be turned back into a program mode;
// unlisted modes give 1.
int CoreApplicationMode(int programMode) {
    switch (programMode) {
        case 1: return 3;
        case 2: return 2;
        case 3: return 4;
        case 4: return 6;
        case 5: return 2;
        case 6: return 7;
        default: return 1;
    }
}

// Program mode 1, for example, becomes core mode 3 and is looked up as 5. The result can be null,
// which callers must check.
const qor::StandardConditions* StandardConditionsOf(int programMode) {
    // The run passes the new-house standard's mode 3 as 5.
    const int mode = CoreApplicationMode(programMode);
    return qor::standard_conditions(mode == 3 ? 5 : mode);
}

// Null also for a mode whose record is reset before each run, even where that mode has standard
// conditions.
const qor::StandardConditions* RunOnlyConditionsOf(int programMode) {
    return CBaseloadData::ResetBeforeEachRun(programMode) ? nullptr : StandardConditionsOf(programMode);
}

StandardBaseloads StandardBaseloadsOf(IHouseDocument& doc, const CBaseloadData& own) {
    StandardBaseloads s;
    s.taken = own;
    const int mode = doc.GetProgramMode();
    if (CBaseloadData::ResetBeforeEachRun(mode)) {
        // The house check resets the record (and the ventilation's laundry
        // setting, which stays as it is here).
        CVentData* vent = doc.GetVentData();
        const auto laundry = vent ? vent->laundryExhaustSetting : 0;
        s.taken.SetDefaults(&doc);
        if (vent) vent->laundryExhaustSetting = laundry;
        s.fields |= kLoadSource | kHotWaterMode | kHotWaterLoad | kHotWaterTemperature | kOccupants | kTimeAtHome |
                    kLoads | kGainSplit | kLaundryCount;
    }
    const qor::StandardConditions* c = StandardConditionsOf(mode);
    // Without standard conditions the result is the user's copy, or the defaults with their bits
    // already set.
    if (!c) return s;
    const int units = doc.GetUnitSystem();
    const char letter = units == units::kMetric ? 'M' : units == units::kUsCustomary ? 'U' : 'I';
    // Tank temperatures have two columns, so imperial and US houses share column 1, while the
    // draw's letter tells them apart.
    const int u = units == units::kMetric ? 0 : 1;
    CBaseloadData& t = s.taken;
    // The run's draw is the user's value (GENDES(17) = 2), the standard's.
    t.hotWaterLoadLocked = 1;
    t.hotWaterLoad = qor::standard_draw(c->hotWaterLitres, letter);
    // A combination system keeps its own tank temperature.
    const CHeatCoolData* hc = doc.GetHeatCoolData();
    // A house with no heating and cooling record takes the standard temperature too.
    if (!(hc && hc->systemKind == 4)) {
        t.hotWaterTemperature = c->tankTemperature[u];
        s.fields |= kHotWaterTemperature;
    }
    for (int i = 0; i < 3; ++i) {
        t.occupants[i] = c->occupants[i];
        t.occupancyFractions[i] = c->occupancyFractions[i];
    }
    t.applianceLoad = c->appliances;
    t.interiorLighting = c->lighting;
    t.otherLoad = c->other;
    t.exteriorLoad = c->exteriorLoad;
    // The loads are the standard's whatever their source says.
    s.fields |= kLoadSource | kHotWaterMode | kHotWaterLoad | kOccupants | kTimeAtHome | kLoads;
    return s;
}

// Groups whose bit is clear stay as they are in r, so a mask of 0 changes nothing.
void KeepOwnFields(CBaseloadData& r, const CBaseloadData& own, unsigned fields) {
    if (fields & kLoadSource) r.loadEntryMode = own.loadEntryMode;
    if (fields & kHotWaterMode) r.hotWaterLoadLocked = own.hotWaterLoadLocked;
    if (fields & kHotWaterLoad) r.hotWaterLoad = own.hotWaterLoad;
    if (fields & kHotWaterTemperature) r.hotWaterTemperature = own.hotWaterTemperature;
    if (fields & kOccupants) std::copy(own.occupants, own.occupants + 3, r.occupants);
    if (fields & kTimeAtHome) std::copy(own.occupancyFractions, own.occupancyFractions + 3, r.occupancyFractions);
    if (fields & kLoads) {
        r.applianceLoad = own.applianceLoad, r.interiorLighting = own.interiorLighting;
        r.otherLoad = own.otherLoad, r.exteriorLoad = own.exteriorLoad;
    }
    // StandardBaseloadsOf marks these last two only after a reset, as the standard conditions do
    // not replace them.
    if (fields & kGainSplit) r.gainSplit = own.gainSplit;
    if (fields & kLaundryCount) r.laundryCount = own.laundryCount;
}

}  // namespace bridge
