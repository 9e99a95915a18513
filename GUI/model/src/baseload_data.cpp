/*
 * Stores, converts and computes a house's base loads, and stores and converts its generation
 * inputs. SetDefaults resets the occupants and hot water settings, then calls ComputeDefaultLoads,
 * which derives the loads from the occupants and ends with UpdateHotWaterLoad. ApplyDefaults
 * chooses between that full reset and a recalculation alone. Occupants must be set before loads
 * are computed. Single and multi-unit houses take separate branches, told apart by IsMURB on the
 * document.
 */
#include "rt/std_common.h"

#include "model/baseload_data.h"

#include "model/heatcool_data.h"
#include "model/model_context.h"
#include "model/vent_data.h"
#include "record_util.h"

using namespace recordutil;

RUVO_IMPLEMENT_SERIAL(CBaseloadData, CStoredData, VERSIONABLE_SCHEMA | CBaseloadData::kVersion)
RUVO_IMPLEMENT_SERIAL(CGenerationData, CStoredData, VERSIONABLE_SCHEMA | CGenerationData::kVersion)

namespace {
// Daily appliance energy of x occupants (laundry and similar loads).
double occupant_load(double x) { return ((x * 0.7442 + 1.6892) * 5 + (x * 1.5837 + 0.9801) * 7) * 0.03279; }
}  // namespace

// One field list serves both directions, so its order is the stored layout. On loading, fields
// newer than v are not read and keep the values the record already has. New fields therefore go at
// the end, behind a higher version test.
void CBaseloadData::Serialize(CArchive& ar) {
    const int v = ar.IsStoring() ? kVersion : LoadedVersion(ar, kVersion, "baseload data");
    Io io{ar};
    io(loadEntryMode, applianceCount1, blCode1, hotWaterLoadLocked);
    io(blValue1, blValue2, blValue3, blValue4, exteriorLoad, blValue5, blValue6, blValue7, blValue8, hotWaterLoad);
    io(lightingFlags, lightingValues, blCodes2, blInts1);
    io(applianceLoad, applianceDeduction, interiorLighting, otherLoad, blValue9);
    io(blCodes3, blInts2, blValues10, blCodes4, blValues11, worksheetWords, blInts3);
    io(gainSplit, occupants, occupancyFractions, hotWaterTemperature);
    if (v >= 1) io(applianceCount2, derivedLoad);
    if (v >= 2) io(laundryLocation);
    if (v >= 3) io(creditFlags, creditCodes, creditValues, blText1, blText2);
    if (v >= 4) io(creditCode4);
    if (v >= 5) io(blInt5, blValue13);
    if (v >= 6) io(blFlag2);
    if (v >= 7) io(blFlag1, laundryCount);
    // A version 2 location of 2 becomes 3, while 0 and 1 stay. Version 1 stored no location, so it
    // gets only the clearing of lighting values.
    if (ar.IsLoading() && (v == 1 || v == 2)) {
        // Version 2 numbered laundry locations one lower from 2 on.
        if (v == 2 && laundryLocation > 1) ++laundryLocation;
        ClearDisabledValues();
    }
}

void CBaseloadData::ConvertUnits(int d) {
    conv(hotWaterTemperature, kTemperature, d);
    conv(hotWaterLoad, kLitres, d);
}

void CBaseloadData::ClearDisabledValues() {
    for (int i = 0; i < 6; ++i)
        if (lightingFlags[i] == 0) lightingValues[i] = 0;
}

// Works in litres first: 4 occupants give 4 x 35 + 85 = 225 litres, or about 49.5 imperial
// gallons. A locked load keeps its value.
void CBaseloadData::UpdateHotWaterLoad(IHouseDocument* doc) {
    if (!doc || hotWaterLoadLocked != 0) return;
    if (doc->IsMURB()) {
        hotWaterLoad = 0;
    } else {
        const int litres = (occupants[0] + occupants[1] + occupants[2]) * 35 + 85;
        hotWaterLoad = static_cast<float>(litres);
    }
    // Litres to imperial or US gallons.
    if (doc->GetUnitSystem() == units::kImperial)
        hotWaterLoad = static_cast<float>(hotWaterLoad * 0.2199692);
    else if (doc->GetUnitSystem() == units::kUsCustomary)
        hotWaterLoad = static_cast<float>(hotWaterLoad * 0.2641721);
}

void CBaseloadData::ComputeDefaultLoads(IHouseDocument* doc) {
    if (!doc) return;
    const int n = occupants[0] + occupants[1] + occupants[2];
    // k halves the loads it multiplies when loadScaling is 3. A zero in worksheet word 8 or 9
    // makes the matching appliance count 1, which turns off the deduction or the derived load
    // below.
    const double k = GetModelContext().loadScaling == 3 ? 0.5 : 1.0;
    const int e = worksheetWords[8] != 0 ? applianceCount1 : 1;
    const int f = worksheetWords[9] != 0 ? applianceCount2 : 1;
    if (doc->IsMURB()) {
        const int u = doc->GetTotalOccupants();
        // Laundry energy uses the occupants of the whole building, the deduction below only this
        // record's own. The zero case is explicit because the formula has a constant part that
        // would remain with no occupants.
        const double r = laundryCount != 0 && u > 0 ? occupant_load(u) : 0.0;
        gainSplit = otherLoad = applianceLoad = interiorLighting = 0;
        applianceDeduction = e > 1 ? static_cast<float>(n * 0.4838 * k) : 0.0f;
        if (f > 1) {
            derivedLoad = static_cast<float>(r * 0.925 * k);
            exteriorLoad = 3.0f;
        } else {
            derivedLoad = 0;
            exteriorLoad = static_cast<float>(3.0 + r);
        }
    } else {
        const double r = occupant_load(n);
        gainSplit = 0.15f;
        interiorLighting = static_cast<float>(3 * k);
        applianceLoad = static_cast<float>(14 * k);
        otherLoad = static_cast<float>(3 * k);
        exteriorLoad = static_cast<float>(4 * k);
        if (e > 1) {
            // With 4 occupants and k = 1, t is 1.9352 and the appliance load falls from 14 to
            // 12.0648. A deduction larger than the load is dropped entirely, not cut down to it.
            double t = n * 0.4838 * k;
            if (applianceLoad < t) t = 0;
            applianceLoad = static_cast<float>(applianceLoad - t);
            applianceDeduction = static_cast<float>(t);
        } else {
            applianceDeduction = 0;
        }
        if (f > 1) {
            if (exteriorLoad > 0) exteriorLoad = static_cast<float>((r * 0.075 + 1.556) * k);
            derivedLoad = static_cast<float>(r * 0.925 * k);
        } else {
            derivedLoad = 0;
        }
    }
    if (hotWaterLoadLocked == 0) UpdateHotWaterLoad(doc);
}

void CBaseloadData::SetDefaults(IHouseDocument* doc) {
    loadEntryMode = 0;
    if (!doc) return;
    if (doc->IsMURB()) {
        for (int g = 0; g < 3; ++g) {
            occupants[g] = 0;
            occupancyFractions[g] = 0;
        }
    } else {
        occupants[0] = 2;
        occupants[1] = 2;
        occupants[2] = 0;
        occupancyFractions[0] = 50.0f;
        occupancyFractions[1] = 50.0f;
        occupancyFractions[2] = 0;
    }
    const CHeatCoolData* hc = doc->GetHeatCoolData();
    if (hc && hc->systemKind == 4)
        hotWaterTemperature = hc->comboTankTemperature;
    else
        hotWaterTemperature = doc->GetUnitSystem() == units::kMetric ? 55.0f : 131.0f;
    // Unlocking must come before ComputeDefaultLoads, or the old hot water load would stay.
    hotWaterLoadLocked = 0;
    laundryCount = 0;
    if (CVentData* vent = doc->GetVentData()) vent->laundryExhaustSetting = 1;
    ComputeDefaultLoads(doc);
}

// A nonzero entry mode keeps the stored loads, unless the program mode calls for the full reset,
// which also sets that mode back to 0.
void CBaseloadData::ApplyDefaults(IHouseDocument* doc) {
    if (!doc) return;
    if (ResetBeforeEachRun(doc->GetProgramMode()))
        SetDefaults(doc);
    else if (loadEntryMode == 0)
        ComputeDefaultLoads(doc);
}

// The returned version is not needed, but the call still ends the load of a newer record.
void CGenerationData::Serialize(CArchive& ar) {
    // Files of version 1 hold the layout of version 0.
    if (ar.IsLoading()) LoadedVersion(ar, 1, "generation data");
    Io{ar}(generationPresent, genCode2, genCode3, genText1, genText2, genArea, genValue1, genValue2, genKind,
           genValue3, genTemperature, genPerDegree, genValue4, genValue5, genValue6, genValue7);
}

void CGenerationData::ConvertUnits(int d) {
    conv(genArea, kArea, d);
    conv(genTemperature, kTemperature, d);
    conv(genPerDegree, kPerDegree, d);
}
