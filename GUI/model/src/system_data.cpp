/*
 * Stores and converts the temperature, hot water and natural air records. Each Serialize is one
 * field list for both storing and loading, and in the two versioned records later fields sit
 * behind gates on the stored version, so older files still load. ConvertUnits rescales selected
 * fields in place for a given direction.
 */
#include "rt/std_common.h"

#include "model/system_data.h"

#include "record_util.h"

using namespace recordutil;

RUVO_IMPLEMENT_SERIAL(CTempData, CStoredData, 0)
RUVO_IMPLEMENT_SERIAL(CHotWaterData, CStoredData, VERSIONABLE_SCHEMA | CHotWaterData::kVersion)
RUVO_IMPLEMENT_SERIAL(CNatAirData, CStoredData, VERSIONABLE_SCHEMA | CNatAirData::kVersion)

void CTempData::Serialize(CArchive& ar) {
    // This record has schema 0 and no gates, so adding or moving a field here makes the files
    // already stored unreadable.
    Io{ar}(basementHeated, basementCooled, basementFlagTs, crawlSpaceHeated, mainHeatingTemp, coolingSetPoint,
           temperatureRiseKey, basementHeatingTemp, designHeatingTemp, designCoolingTemp, slabTemperatureKey,
           crawlSpaceHeatingTemp);
}

void CTempData::ConvertUnits(int d) {
    // Temperatures need an offset as well as a factor: 21 Celsius becomes 69.8 Fahrenheit.
    for (float* t : {&mainHeatingTemp, &coolingSetPoint, &basementHeatingTemp, &designHeatingTemp,
                     &designCoolingTemp, &crawlSpaceHeatingTemp})
        conv(*t, kTemperature, d);
}

void CHotWaterData::Serialize(CArchive& ar) {
    const int v = ar.IsStoring() ? kVersion : LoadedVersion(ar, kVersion, "hot water data");
    Io io{ar};
    for (int s = 0; s < 2; ++s)
        io(systemText1[s], systemText2[s], energySource[s], tankType[s], systemCode3[s], systemCode4[s],
           tankLocation[s], tankVolume[s], energyFactor[s], tankInsulationRsi[s], pilotEnergy[s], flueDiameter[s]);
    io(sharedValue);
    // A version 1 file ends after these two flags; the fields behind the later gates keep their
    // earlier values.
    if (v >= 1) io(systemFlag[0], systemFlag[1]);
    if (v >= 2) io(auxCode1);
    if (v >= 3) {
        io(auxCode2, auxCode3, auxArea, auxCode4, auxValues1, auxCode5, auxValue1, auxValue2, auxCode6, auxValues2);
        io(auxPower1, auxFlow1, auxFlow2, auxValue3);
        io(auxValue5, auxCapacity, auxLength, auxCode7, auxValue4, auxCode8, auxValues3);
    }
}

void CHotWaterData::ConvertUnits(int d) {
    for (int s = 0; s < 2; ++s) {
        conv(tankVolume[s], kLitres, d);
        conv(tankInsulationRsi[s], kRsi, d);
        conv(pilotEnergy[s], kMjPerDay, d);
        conv(flueDiameter[s], kMillimetres, d);
    }
    conv(auxArea, kArea, d);
    // Single elements are picked by position here and in auxValues2, so reordering those arrays
    // would convert the wrong values.
    conv(auxValues1[5], kQuantity17, d);
    conv(auxValues2[8], kWatts, d);
    conv(auxPower1, kWatts, d);
    conv(auxFlow1, kLiquidFlow, d);
    conv(auxFlow2, kLiquidFlow, d);
    conv(auxCapacity, kKilowatts, d);
    conv(auxLength, kLength, d);
}

void CNatAirData::Serialize(CArchive& ar) {
    const int v = ar.IsStoring() ? kVersion : LoadedVersion(ar, kVersion, "natural air infiltration data");
    Io io{ar};
    io(airTightnessType, leakageInputKey, siteTerrain, wallShielding, flueShielding, stationTerrain, natAirCode);
    io(houseVolume, airChangeAt50Pa, leakageArea, buildingHeight, anemometerHeight, leakageFractionCeiling,
       leakageFractionWalls, leakageFractionFloor);
    // Each version appends one field, so a version 3 file ends after natAirValue.
    if (v >= 1) io(natAirFlag1);
    if (v >= 2) io(natAirFlag2);
    if (v >= 3) io(natAirValue);
    if (v >= 4) io(natAirCode2);
    if (v >= 5) io(natAirCode3);
}

void CNatAirData::ConvertUnits(int d) {
    conv(houseVolume, kVolume, d);
    conv(leakageArea, kSquareCm, d);
    conv(buildingHeight, kLength, d);
    conv(anemometerHeight, kLength, d);
}
