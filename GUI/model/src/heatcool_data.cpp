/*
 * Stores the heating and cooling record of a house: its defaults, copying, archive format and unit
 * conversion. A new record takes its capacity units from the model's unit setting. Serialize uses
 * a single field list for both directions and adds blocks of fields by version, so older files can
 * still be read. ConvertUnits rescales values in place and keeps no note of the units they are in,
 * so the caller has to keep track of that.
 */
#include "rt/std_common.h"

#include "model/heatcool_data.h"

#include "model/model_context.h"
#include "record_util.h"

using namespace recordutil;

RUVO_IMPLEMENT_SERIAL(CHeatCoolData, CStoredData, VERSIONABLE_SCHEMA | CHeatCoolData::kVersion)

CHeatCoolData::CHeatCoolData() {
    // The three capacity flags start out alike, 1 under metric units and 0 otherwise; each is
    // stored separately and can differ later.
    const std::int32_t kw = GetModelContext().unitSetting == units::kMetric ? 1 : 0;
    capacityInKw = heatPumpCapacityInKw = coolingCapacityInKw = kw;
}

CHeatCoolData::CHeatCoolData(const CHeatCoolData& other)
    : CStoredData(other), CHeatCoolValues(other), ductSections(other.ductSections) {}

CHeatCoolData& CHeatCoolData::operator=(const CHeatCoolData& other) {
    if (this == &other) return *this;
    CStoredData::operator=(other);
    CHeatCoolValues::operator=(other);
    // The duct sections held so far are deleted before the other record's are taken over, the same
    // step Serialize makes before loading.
    ductSections.DeleteAll();
    ductSections = other.ductSections;
    return *this;
}

void CHeatCoolData::Serialize(CArchive& ar) {
    // The base class part comes first in the file, ahead of the fields below.
    CStoredData::Serialize(ar);
    // When storing, v is the current version; when loading, it is the file's. A version 3 file
    // therefore ends at heatingOption2, and the members of later blocks keep the values they had
    // before the load.
    const int v = ar.IsStoring() ? kVersion : LoadedVersion(ar, kVersion, "heating and cooling data");
    Io io{ar};
    io(systemKind, heatPumpKind, radiantHeating, extraFlues, baseboardCapacityMode, baseboardCapacity,
       baseboardEfficiency, baseboardManufacturer, baseboardModel);
    io(fuel, fanMode, capacityMode, heatingOption, efficiencyKind, equipmentType, capacity, capacityInKw);
    io(efficiency, fanPower, flueDiameter, pilotLight, comboValue, manufacturer, model, heatPumpFlow);
    io(heatPumpFunction, cutOffType, heatPumpCooling, heatPumpCoolingType);
    io(heatPumpCoolingEfficiencyKind, heatPumpCoolingOperation, heatPumpEfficiencyKind, heatPumpCapacityInKw);
    io(heatPumpLength, heatPumpCapacity, heatPumpCoolingEfficiency, cutOffTemperature, heatPumpEfficiency,
       heatPumpGlazingPercent, heatPumpSensibleHeatRatio);
    io(heatPumpManufacturer, heatPumpModel, coolingManufacturer, coolingModel);
    io(coolingCapacityMode, coolingOption, coolingFanMode, coolingSubtype, coolingSystemType);
    io(coolingCapacityInKw, coolingEfficiencyKind, coolingOperation);
    io(coolingCapacity, crankcaseHeater, coolingEfficiency, coolingAirflow, coolingGlazingPercent, coolingFanPower,
       coolingSensibleHeatRatio, coolingVentilationFlow);
    io(flue1Kind, flue2Kind, flue1Diameter, flue2Diameter);
    io(heatingSeasonStart, heatingSeasonEnd, heatingDesignMonth, coolingSeasonStart, coolingSeasonEnd,
       coolingDesignMonth);
    io(groundTemperatures, radiantFractions, radiantTemperatures);
    if (v >= 1) {
        io(fanPowerValue, supplementary1Present, supplementary2Present);
        // All fields of the first supplementary system, its schedule included, come before those
        // of the second. Splitting this into one loop per field would change the file layout.
        for (int s = 0; s < 2; ++s) {
            io(supplementaryType[s], supplementaryCode2[s], supplementaryText1[s], supplementaryText2[s],
               supplementaryText3[s], supplementaryCode3[s], supplementaryScheduleKind[s], supplementaryCode5[s]);
            io(supplementaryArea[s], supplementaryValue2[s], supplementaryValue3[s], supplementaryPilot[s],
               supplementaryCode7[s], supplementaryCode8[s], supplementaryFlueDiameter[s], supplementaryCode6[s]);
            io(supplementarySchedule[s]);
        }
    }
    if (v >= 2) {
        io(sizeFactor, coolingSizeFactor, reservedFlag, ductChoice);
        // Sections left from an earlier state would otherwise mix with the ones read from the
        // archive.
        if (ar.IsLoading()) ductSections.DeleteAll();
        ductSections.Serialize(ar);
    }
    if (v >= 3) io(heatingOption2);
    if (v >= 4)
        io(comboChoice, comboTankVolume, comboTankFactor, comboTankTemperature, comboSetting1, comboSetting2,
           comboSetting3, comboSetting4, comboPumpChoice);
    if (v >= 5)
        io(detailedPlantKind, detailedPlantModel, detailedRating1, detailedRating2, detailedCode1, detailedCode2,
           detailedCoefficients1, detailedSpare, detailedSwitch, detailedIndex, detailedValue, detailedPower1,
           detailedPower2, detailedCoefficients2);
    if (v >= 6) io(detailedCount);
    if (v >= 7) io(flue1Reduced, flue2Reduced);
    if (v >= 8) io(schema8Option);
    // A field added later needs a new block after this one and a higher kVersion; put into an
    // existing block, it would be expected in files that never held it.
    if (v >= 9) io(heatPumpModel2, gasStageCapacity, gasStageEfficiency, gasStageElectricInput, separateAirConditioner,
                   separateCrankcaseHeater, heatPumpSizedFromCapacity);
}

// The three main capacities are left alone here, since each has a flag of its own that tells
// whether it is in kW. The array loops convert every element, so an entry not in use is rescaled
// as well.
void CHeatCoolData::ConvertUnits(int d) {
    conv(flueDiameter, kMillimetres, d);
    conv(flue1Diameter, kMillimetres, d);
    conv(flue2Diameter, kMillimetres, d);
    for (float& f : supplementaryFlueDiameter) conv(f, kMillimetres, d);
    conv(heatPumpFlow, kFlow, d);
    conv(coolingAirflow, kFlow, d);
    conv(coolingVentilationFlow, kFlow, d);
    conv(heatPumpLength, kLength, d);
    // Pilot lights are converted as energy per day, here and for the supplementary systems, and
    // not as a power like the two values at the end.
    conv(pilotLight, kMjPerDay, d);
    for (float& f : supplementaryPilot) conv(f, kMjPerDay, d);
    for (float& t : groundTemperatures) conv(t, kTemperature, d);
    conv(cutOffTemperature, kTemperature, d);
    for (float& t : radiantTemperatures) conv(t, kTemperature, d);
    conv(comboTankTemperature, kTemperature, d);
    for (float& a : supplementaryArea) conv(a, kArea, d);
    conv(comboTankVolume, kLitres, d);
    conv(detailedPower1, kWatts, d);
    conv(detailedPower2, kWatts, d);
}
