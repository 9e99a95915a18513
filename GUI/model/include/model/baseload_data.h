// The base loads (component type 8): daily electrical loads, occupants, the
// hot water load and temperature, lighting, laundry and appliance credits,
// with the default-load rules of the house; and the on-site generation
// (type 23).  Daily electrical loads are not converted between unit systems.
#pragma once
#include <cstdint>

#include "classlib/cstring.h"
#include "model/stored_data.h"

class IHouseDocument;

// Version 7, versionable.  Stored (always): four codes (16); ten values
// ending with the hot water load; six lighting flags (32) and values;
// three codes (16), three ints; five values; three codes, three ints; five
// values; two codes; three values; ten worksheet words (16); eleven ints;
// the gain split; three occupant counts (32); three occupancy fractions and
// the hot water temperature.  Then as the version has them: (1) appliance
// count 2 (16) and the derived load; (2) laundry location; (3) seven credit
// flags, three credit codes (16), seven credit values, two texts; (4) credit
// code 4 (16); (5) int 5 and value 13; (6) flag 2; (7) flag 1 and the
// laundry count.
class CBaseloadData : public CStoredData {
    RUVO_DECLARE_SERIAL(CBaseloadData)
public:
    static constexpr int kVersion = 7;
    CBaseloadData() = default;
    void Serialize(CArchive& ar) override;
    // Hot water temperature (13), hot water load (11).
    void ConvertUnits(int direction) override;

    // Zero every lighting value whose flag is clear.
    void ClearDisabledValues();
    // Occupant-based default loads; then the hot water load when it is not
    // locked.  Nothing without a document.
    void ComputeDefaultLoads(IHouseDocument* doc);
    // When not locked: 35 L a day per occupant plus 85 (0 in a multi-unit
    // house), in the house's liquid unit.
    void UpdateHotWaterLoad(IHouseDocument* doc);
    // Back to the defaults of a new house; without a document only the entry
    // mode is cleared.
    void SetDefaults(IHouseDocument* doc);
    // Program modes 1 and 4 reset; otherwise entry mode 0 recomputes the
    // default loads.
    void ApplyDefaults(IHouseDocument* doc);
    // The program modes whose house check puts the base loads (and the
    // ventilation's laundry setting) back to their defaults before each
    // run: the new-house standard (1) and mode 4.
    static bool ResetBeforeEachRun(int programMode) { return programMode == 1 || programMode == 4; }

    std::int16_t loadEntryMode = 3;
    std::int16_t applianceCount1 = 2;
    std::int16_t blCode1 = 0;
    std::int16_t hotWaterLoadLocked = 0;
    float blValue1 = 0, blValue2 = 0, blValue3 = 0, blValue4 = 0;
    float exteriorLoad = 4.0f;
    float blValue5 = 0, blValue6 = 0, blValue7 = 0, blValue8 = 0;
    float hotWaterLoad = 225.0f;  // 11, litres a day
    std::int32_t laundryLocation = 6;
    std::int32_t lightingFlags[6] = {};
    float lightingValues[6] = {};
    std::int16_t blCodes2[3] = {};
    std::int32_t blInts1[3] = {};
    float applianceLoad = 14.0f;
    float applianceDeduction = 0;
    float interiorLighting = 3.0f;
    float otherLoad = 3.0f;
    float blValue9 = 0;
    std::int16_t blCodes3[3] = {};
    std::int32_t blInts2[3] = {};
    float blValues10[5] = {};
    std::int16_t blCodes4[2] = {};
    float blValues11[3] = {};
    std::int16_t worksheetWords[10] = {};
    std::int32_t blInts3[11] = {};
    float gainSplit = 0.15f;
    std::int32_t occupants[3] = {2, 2, 0};
    float occupancyFractions[3] = {50.0f, 50.0f, 0};
    float hotWaterTemperature = 55.0f;  // 13
    float derivedLoad = 0;
    std::int16_t applianceCount2 = 2;
    std::int32_t blFlag1 = 1;
    std::int32_t creditFlags[7] = {0, 1, 0, 0, 0, 0, 0};
    std::int16_t creditCodes[3] = {2, 2, 2};
    std::int16_t creditCode4 = 2;
    float creditValues[7] = {};
    CString blText1, blText2;
    std::int32_t blInt5 = 0;
    float blValue13 = 0;
    std::int32_t blFlag2 = 1;
    std::int32_t laundryCount = 0;
};

// Version 0, versionable (files of version 1 hold the same layout).
// Stored: three ints; two texts; three values; kind; seven values.
class CGenerationData : public CStoredData {
    RUVO_DECLARE_SERIAL(CGenerationData)
public:
    static constexpr int kVersion = 0;
    CGenerationData() = default;
    void Serialize(CArchive& ar) override;
    // Area (4), temperature (13), per-degree coefficient (16).
    void ConvertUnits(int direction) override;

    std::int32_t generationPresent = 0;
    std::int32_t genCode2 = 0, genCode3 = 0;
    CString genText1, genText2;
    float genArea = 0;  // 4
    float genValue1 = 0, genValue2 = 0;
    std::int32_t genKind = 1;
    float genValue3 = 13.0f;
    float genTemperature = 45.0f;  // 13
    float genPerDegree = 0.4f;     // 16
    float genValue4 = 0, genValue5 = 0, genValue6 = 0, genValue7 = 0;
};
