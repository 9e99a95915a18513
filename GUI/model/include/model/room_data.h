// Records of a house described room by room: rooms, garages and basement
// rooms (component types 20, 21, 22: CRoomData) and zones (type 24:
// CZoneData).  In a multi-unit house the rooms stand for the dwelling units,
// each with its occupants, loads, water heating, space heating and
// ventilation.  Values are in the house's unit system; the comment of a
// converted field gives its unit quantity (units.h).
//
// The geometry queries work on the components of the active house document:
// a component lies below the room when it descends through its links from
// the room or garage that carries the room's number; the foundation part of
// a sum (the components below the associated foundation) counts only in a
// multi-unit house.
#pragma once
#include <cstdint>

#include "classlib/cstring.h"
#include "model/stored_data.h"

class IHouseDocument;

// Fields and queries that rooms and zones share.  Version 6, versionable.
// Stored: the head (name, number, spare integer, level, room type, length
// values A and B, the three entered flags, height, length or perimeter,
// width or floor area, export value); (1) associated foundation; (2) value
// C; (3) the flags, occupants, loads and appliance fields, texts 1 and 2,
// the two water-heating systems (tank insulation from version 5), (6) the
// water-heating value, (3) texts 3 and 4, the space heating fields and the
// first ventilation fields; (4) the ventilation mode word and the remaining
// ventilation and heat-recovery fields.
class CRoomBase : public CStoredData {
public:
    static constexpr int kVersion = 6;
    void Serialize(CArchive& ar) override;
    void ConvertUnits(int direction) override;
    bool GetRoomGeometry(RoomGeometry& g) const override;
    int GetRoomLevel() const override { return m_level; }
    int GetRoomNumber() const override { return m_roomNumber; }

    float GetWallArea(bool net) const;
    float GetNetWallArea() const { return GetWallArea(true); }
    float GetDoorArea(bool net) const;
    float GetNetDoorArea() const { return GetDoorArea(true); }
    float GetCeilingArea(bool net) const;
    float GetNetCeilingArea() const { return GetCeilingArea(true); }
    float GetExposedFloorArea() const;
    // Every window below the room (and foundation), deleted or not, each its
    // area times its count.
    float GetWindowArea() const;
    // Live components of the type; a window counts as its count of
    // identical windows.
    int CountComponents(int type) const;
    float GetAverageWallHeight() const;
    // Average perimeter per wall orientation (1-9): the smallest positive
    // one, or the largest; a room of one wall of orientation 1 has a
    // shortest run of 3.5 m.  In the house's length unit.
    float GetShortestWallRun() const;
    float GetLongestWallRun() const;
    float ComputeLength() const;
    float ComputeWidth() const;
    float GetFloorArea() const;
    float GetPerimeter() const;
    float GetVolume() const;
    float SumFloorHeaderAreas() const;
    float GetFloorHeaderHeight() const;
    // "AG": the associated foundation's net above-grade plus pony wall area;
    // "BG": its net below-grade wall area; 0 otherwise.
    float GetFoundationWallArea(const CString& which) const;
    float GetGainFactor() const;
    // Default loads, occupants and hot water use by the number of rooms of
    // the house.
    void ApplyDefaultGains(IHouseDocument* doc);

    std::int32_t m_roomNumber = 0;        // 1
    CString m_name;                       // 2
    std::int32_t m_spare = 0;             // 3
    std::int32_t m_level = 1;             // 4: 0 begins at the foundation level
    std::int32_t m_roomType = 1;          // 5: 1-6
    std::int32_t m_heightEntered = 1;     // 6
    std::int32_t m_lengthEntered = 1;     // 7
    std::int32_t m_widthEntered = 1;      // 8
    float m_height = 2.5f;                // 9 (3)
    float m_lengthOrPerimeter = 3.0f;     // 10 (3)
    float m_widthOrArea = 6.1f;           // 11 (3, or 4 in area mode)
    float m_lengthA = 0;                  // 12 (3)
    float m_lengthB = 6.1f;               // 13 (3)
    std::int32_t m_exportValue = 0;       // 14
    std::int32_t m_foundationId = 0;      // 15: id of the associated foundation, 0 none
    float m_valueC = 0;                   // 16
    std::int32_t m_ownHeating = 0;        // 17
    std::int32_t m_ownHotWater = 0;       // 18
    std::int32_t m_ownVentilation = 0;    // 19
    std::int32_t m_areaMode = 0;          // 20: fields 10 and 11 hold perimeter and floor area
    std::int32_t m_storeys = 1;           // 21
    std::int32_t m_loadsLocked = 0;       // 22
    std::int16_t m_loadOption = 0;        // 23
    float m_hotWaterUse = 80.0f;          // 24 (11)
    float m_waterTemperature = 55.0f;     // 25 (13)
    std::int32_t m_occupants[3] = {1, 0, 0};       // 26-28
    float m_occupancy[3] = {50.0f, 0, 0};          // 29-31
    float m_loadA = 4.9f;                 // 32
    float m_loadB = 1.05f;                // 33
    float m_loadC = 1.05f;                // 34
    float m_gainFactor = 0;               // 35
    std::int32_t m_applianceAPresent = 0;          // 36
    std::int16_t m_applianceACount = -1;           // 37
    float m_applianceADeduction = 0;               // 38
    std::int32_t m_applianceBPresent = 0;          // 39
    std::int16_t m_applianceBCount = -1;           // 40
    float m_applianceBDeductionSeveral = 0;        // 41
    float m_applianceBDeductionOne = 0;            // 42
    std::int32_t m_applianceCPresent = 0;          // 43
    CString m_text1, m_text2;                      // 44, 45
    std::int16_t m_waterKindA[2] = {7, 7};         // 46
    std::int16_t m_waterWordsB[2] = {1, 1};        // 47
    std::int16_t m_waterWordsC[2] = {1, 1};        // 48
    std::int16_t m_waterWordsD[2] = {2, 2};        // 49
    float m_tankVolume[2] = {0, 0};                // 50 (11)
    float m_energyFactor[2] = {0, 0};              // 51
    float m_pilotEnergy[2] = {0, 0};               // 52 (9)
    float m_flueDiameter[2] = {0, 0};              // 53 (1)
    float m_tankInsulation[2] = {0, 0};            // 54 (0)
    float m_waterValue = 0;                        // 55
    CString m_text3, m_text4;                      // 56, 57
    std::int16_t m_heatingWords1to3[3] = {1, 1, 1};  // 58-60
    float m_heatingValue1 = 1.0f;                  // 61
    float m_heatingEfficiency = 100.0f;            // 62
    std::int16_t m_heatingWord4 = 0;               // 63
    float m_heatingPilot = 0;                      // 64 (9)
    float m_heatingFlue = 0;                       // 65 (1)
    std::int16_t m_heatingWord5 = 0;               // 66
    std::int16_t m_heatingWord6 = 1;               // 67
    float m_heatingValue2 = 0;                     // 68
    std::int16_t m_heatingWord7 = 0;               // 69
    std::int16_t m_heatingWord8 = 1;               // 70
    float m_heatingValue3 = 0;                     // 71
    float m_heatingValue4 = 0;                     // 72
    std::int16_t m_heatingWord9 = 0;               // 73
    float m_heatingCapacity = 0;                   // 74
    std::int16_t m_capacityInKw = 1;               // 75
    std::int16_t m_capacityMode = 0;               // 76
    std::int16_t m_ventKind = 1;                   // 77
    std::int16_t m_ventCodes[3] = {1, 0, 1};       // 78-80
    float m_ventFlows[4] = {0, 0, 0, 0};           // 81-84 (12)
    std::int16_t m_ventWord1 = 5;                  // 85
    float m_ventFlow5 = 0;                         // 86 (12)
    std::int16_t m_ventMode = 4;                   // 87
    float m_airChangeRate = 0;                     // 88
    float m_ventRequirement = 0;                   // 89 (12)
    float m_ventFlow = 0;                          // 90 (12)
    float m_hrvTestTemp1 = 0;                      // 91 (13)
    float m_hrvTestTemp2 = -25.0f;                 // 92 (13)
    float m_hrvPower[2] = {125.0f, 125.0f};        // 93, 94
    float m_hrvEfficiency[2] = {55.0f, 45.0f};     // 95, 96
    float m_ventValues[4] = {0, 0, 0, 0};          // 97-100

protected:
    CRoomBase() = default;
    CRoomBase(const CRoomBase&) = default;
    CRoomBase& operator=(const CRoomBase&) = default;
    // "room data" or "zone data", for the unsupported-version message.
    virtual const char* RecordName() const = 0;
};

class CRoomData : public CRoomBase {
    RUVO_DECLARE_SERIAL(CRoomData)
public:
    CRoomData() = default;
    CRoomData(const CRoomData&) = default;
    CRoomData& operator=(const CRoomData&) = default;

    // The entered value when its flag is set, else the derived one.
    float GetHeight() const;
    float GetLength() const;
    float GetWidth() const;
    // The defaults for the document's program mode, then the ventilation
    // rate.
    void ApplyDefaults(IHouseDocument* doc);
    // Ventilation requirement and flow by room type, and the air change
    // rate of the room's volume (0 for a room without volume).
    void SetDefaultVentRate(IHouseDocument* doc);

protected:
    const char* RecordName() const override { return "room data"; }
};

class CZoneData : public CRoomBase {
    RUVO_DECLARE_SERIAL(CZoneData)
public:
    CZoneData() = default;
    CZoneData(const CZoneData&) = default;
    CZoneData& operator=(const CZoneData&) = default;

    bool m_zoneExport = true;  // 101: read by the model exporter; not stored

protected:
    const char* RecordName() const override { return "zone data"; }
};
