// Records that a house holds once: the temperature settings (type 7), the
// domestic hot water systems (type 12) and the natural air infiltration
// inputs (type 9).  Temperatures are in degrees Celsius in a metric house
// (Fahrenheit otherwise); the comment of a converted field gives its unit
// quantity (units.h).
#pragma once
#include <cstdint>

#include "classlib/cstring.h"
#include "model/stored_data.h"

// Version 0, fixed.  Stored in declared order.
class CTempData : public CStoredData {
    RUVO_DECLARE_SERIAL(CTempData)
public:
    CTempData() = default;
    void Serialize(CArchive& ar) override;
    // The six temperatures (13); keys and flags stay.
    void ConvertUnits(int direction) override;

    std::int32_t basementHeated = 1;
    std::int32_t basementCooled = 0;
    std::int32_t basementFlagTs = 1;
    std::int32_t crawlSpaceHeated = 0;
    float mainHeatingTemp = 21.0f;          // 13
    float coolingSetPoint = 25.0f;          // 13
    std::int16_t temperatureRiseKey = 2;    // 1, 2 or 3
    float basementHeatingTemp = 20.0f;      // 13
    float designHeatingTemp = 22.0f;        // 13
    float designCoolingTemp = 24.0f;        // 13
    std::int16_t slabTemperatureKey = 1;    // 1 or 2
    float crawlSpaceHeatingTemp = 15.0f;    // 13
};

// Version 3, versionable.  Two water-heating systems, the primary (index 0)
// and the secondary (1).  Stored: for each system its two texts, five keys
// (16) and five values; the shared value; (1) both system flags; (2) aux
// code 1; (3) the aux group, whose four values after the nine aux values
// are stored as power 1, flow 1, flow 2, value 3.
class CHotWaterData : public CStoredData {
    RUVO_DECLARE_SERIAL(CHotWaterData)
public:
    static constexpr int kVersion = 3;
    CHotWaterData() = default;
    void Serialize(CArchive& ar) override;
    void ConvertUnits(int direction) override;

    CString systemText1[2];
    CString systemText2[2];
    std::int16_t energySource[2] = {7, 7};  // 7: no system
    std::int16_t tankType[2] = {1, 1};
    std::int16_t systemCode3[2] = {7, 7};
    std::int16_t systemCode4[2] = {0, 0};
    std::int16_t tankLocation[2] = {2, 2};
    float tankVolume[2] = {0, 0};            // 11
    float energyFactor[2] = {0, 0};
    float tankInsulationRsi[2] = {0, 0};     // 0
    float pilotEnergy[2] = {17.7f, 17.7f};   // 9
    float flueDiameter[2] = {20.0f, 20.0f};  // 1
    float sharedValue = 100.0f;
    std::int16_t systemFlag[2] = {0, 0};
    std::int16_t auxCode1 = 0;
    std::int16_t auxCode2 = 1;
    std::int16_t auxCode3 = 0;
    float auxArea = 0;                       // 4
    std::int16_t auxCode4 = 0;
    float auxValues1[6] = {};                // the sixth: 17
    std::int16_t auxCode5 = 0;
    float auxValue1 = 0;
    float auxValue2 = 0;
    std::int16_t auxCode6 = 0;
    float auxValues2[9] = {};                // the ninth: 7
    float auxFlow1 = 0;                      // 18
    float auxValue3 = 0;
    float auxPower1 = 0;                     // 7
    float auxFlow2 = 0;                      // 18
    float auxValue5 = 0;
    float auxCapacity = 0;                   // 8
    float auxLength = 0;                     // 3
    std::int16_t auxCode7 = 0;
    float auxValue4 = 0;
    std::int16_t auxCode8 = 0;
    float auxValues3[4] = {};
};

// Version 5, versionable.  Stored: air-tightness type, six keys (16), eight
// values; then as the version has them: (1) flag 1, (2) flag 2, (3) value,
// (4) code 2, (5) code 3.
class CNatAirData : public CStoredData {
    RUVO_DECLARE_SERIAL(CNatAirData)
public:
    static constexpr int kVersion = 5;
    CNatAirData() = default;
    void Serialize(CArchive& ar) override;
    void ConvertUnits(int direction) override;

    CString airTightnessType = "D";
    std::int16_t leakageInputKey = 1;
    std::int16_t siteTerrain = 7;
    std::int16_t wallShielding = 3;
    std::int16_t flueShielding = 2;
    std::int16_t stationTerrain = 3;
    std::int16_t natAirCode = 1;
    float houseVolume = 0;             // 5
    float airChangeAt50Pa = 1.5f;
    float leakageArea = 0;             // 6
    float buildingHeight = 3.0f;       // 3
    float anemometerHeight = 10.0f;    // 3
    float leakageFractionCeiling = 0;
    float leakageFractionWalls = 0;
    float leakageFractionFloor = 0;
    std::int16_t natAirFlag1 = 0;
    std::int16_t natAirFlag2 = 0;      // version 2
    float natAirValue = 0;             // version 3
    std::int16_t natAirCode2 = 1;      // version 4
    std::int16_t natAirCode3 = 1;      // version 5
};
