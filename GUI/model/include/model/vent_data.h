// The ventilation record (component type 10): the mechanical ventilation
// system, its flows, heat-recovery test points, two ducts, temperature
// controls and the room counts of the required-flow rule.  Flows are in
// litres per second in a metric house (cubic feet per minute otherwise).
#pragma once
#include <cstdint>

#include "classlib/cstring.h"
#include "model/stored_data.h"

class IHouseDocument;

// Version 5, versionable.  Stored: seven codes (16); fourteen values (the
// flows, the two totals, value 1); two texts; nine test values; six duct
// codes (16); six duct values; six room counts (16); required flow, value 2;
// code 6 (16); value 3; then as the version has them: (1) control groups 3
// and 4, (2) code 5 (16), (3) control groups 1, 2, 5, 6, (4) code 7,
// (5) volume.  A control group is a kind (32) and two temperatures.
class CVentData : public CStoredData {
    RUVO_DECLARE_SERIAL(CVentData)
public:
    static constexpr int kVersion = 5;
    CVentData() = default;
    void Serialize(CArchive& ar) override;
    void ConvertUnits(int direction) override;

    bool IsModeOne() const { return ventMode == 1; }
    bool HasRoomCountSet() const { return roomCount3 != 0 && roomCount2 != 0 && roomCount1 > 2; }
    // Whether the larger of the two flow totals, as air changes per hour of
    // the volume (in the house's units when imperial is not 0), plus 0.2
    // exceeds the record's air change rate; false for a volume of 0.
    bool ExceedsRate(int imperial, float volume) const;
    // Required flow from the room counts, by the rule of a single or of a
    // multi-unit house (the active house document's), converted to cfm when
    // imperial is not 0.
    void ComputeRequiredFlow(int imperial);
    void CopyRequiredToSupply();
    void CopyRequiredToExhaust();
    void EmptyUpdate() {}
    void UpdateFlowTotals();
    // Laundry devices: a single house 1 when the base loads have a laundry
    // location, else 0; a multi-unit house its live rooms with appliance C
    // plus every live base-load record's laundry count.
    int CountRoomDevices(IHouseDocument* doc) const;
    // The default flows of the house; nothing without a document.
    void ApplyDefaults(IHouseDocument* doc);
    // Resets the base loads; in a multi-unit house with rooms, applies the
    // defaults of every live room.
    void ApplyDefaultsToHouse(IHouseDocument* doc);

    std::int16_t ventMode = 4;
    std::int16_t ventKind = 2;
    std::int16_t ventCode1 = 1;
    std::int16_t ventCode2 = 0;
    std::int16_t ventCode3 = 0;
    std::int16_t laundryExhaustSetting = 1;  // 5: no laundry exhaust
    std::int16_t ventCode4 = 0;
    float airChangeRate = 0;
    float supplyFlow = 0;
    float exhaustFlow = 0;
    float flowA1 = 0;
    float flowB1 = 0;
    float flowA2 = 0;
    float flowB2 = 0;
    float laundryExhaustFlow = 1.2f;
    float flowC1 = 0;
    float flowC2 = 0;
    float flowA3 = 0;
    float flowTotalA = 0;
    float flowTotalB = 1.2f;
    std::int16_t ventCode5 = 1;
    float ventValue1 = 0;
    CString ventText1;
    CString ventText2;
    std::int32_t controlKind1 = 0;
    float controlTemp1a = 0, controlTemp1b = 16.0f;
    std::int32_t controlKind2 = 0;
    float controlTemp2a = 0, controlTemp2b = 16.0f;
    float hrvTestTemp1 = 0;
    float hrvTestPower1 = 125.0f;
    float hrvTestEfficiency1 = 55.0f;
    float hrvTestTemp2 = -25.0f;
    float hrvTestPower2 = 125.0f;
    float hrvTestEfficiency2 = 45.0f;
    float preheaterCapacity = 0;
    float hrvValue5 = 0;
    float hrvValue6 = 25.0f;
    std::int32_t controlKind3 = 0;
    float controlTemp3a = 0, controlTemp3b = 16.0f;
    std::int32_t controlKind4 = 0;
    float controlTemp4a = 0, controlTemp4b = 16.0f;
    std::int16_t duct1Codes[3] = {4, 1, 2};
    std::int16_t duct2Codes[3] = {4, 1, 2};
    float duct1Length = 1.5f;
    float duct1Diameter = 152.4f;
    float duct1Rsi = 0.7f;
    float duct2Length = 1.5f;
    float duct2Diameter = 152.4f;
    float duct2Rsi = 0.7f;
    std::int16_t roomCount1 = 3, roomCount2 = 2, roomCount3 = 1, roomCount4 = 1, roomCount5 = 0, roomCount6 = 3;
    float requiredFlow = 10.0f;
    float ventValue2 = 5.0f;
    std::int16_t ventCode6 = 1;
    float ventVolume = 0;
    float ventValue3 = 0;
    std::int32_t controlKind5 = 0;
    float controlTemp5a = 0, controlTemp5b = 16.0f;
    std::int32_t controlKind6 = 0;
    float controlTemp6a = 0, controlTemp6b = 16.0f;
    std::int32_t ventCode7 = 1;

private:
    void computeRequiredFlow(bool multiUnit, int imperial);
};
