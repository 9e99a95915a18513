// Records of the opaque envelope: ceilings (types 1 and 14), walls (2),
// floor headers (19) and exposed floors (5).  Dimensions are in metres
// (feet in an imperial house), areas in square metres (square feet),
// insulation values RSI (R).  A construction code is "1" for no code, "F"
// and a number for a favourite, "D" and a number for a user-defined code,
// or a code text.
#pragma once
#include <cstdint>

#include "classlib/cstring.h"
#include "model/stored_data.h"

// Version 0, versionable.  Stored: ceiling kind (16), code, code name,
// ceiling code 2 (16), length, area, height, slope, insulation value.
class CCeilingData : public CStoredData {
    RUVO_DECLARE_SERIAL(CCeilingData)
public:
    static constexpr int kVersion = 0;
    CCeilingData() = default;
    void Serialize(CArchive& ar) override;
    // length, height (3), area (4), insulation value (0).
    void ConvertUnits(int direction) override;
    // Area less every live window below the ceiling in the active house
    // document, each window's area times its count.
    float GetNetArea(int ceilingId) const;

    CString m_code = "1";
    CString m_codeName;
    std::int16_t m_ceilingKind = 2;  // kinds 4 and 5 are held by components of type 14
    std::int16_t m_ceilingCode2 = 4;
    float m_length = 3.16f;
    float m_area = 10.0f;
    float m_height = 0.0f;
    float m_insulation = 0.0f;
    float m_slope = 0.333f;  // rise over run
};

// Version 1, versionable.  Stored: code, code name, lintel code, lintel
// name; facing entry, wall code 2, wall code 3 (16); height, perimeter,
// area, insulation value; (version 1) version-1 integer (32), version-1
// value (float).
class CWallData : public CStoredData {
    RUVO_DECLARE_SERIAL(CWallData)
public:
    static constexpr int kVersion = 1;
    CWallData() = default;
    void Serialize(CArchive& ar) override;
    // height, perimeter (3), area (4), insulation value (0).
    void ConvertUnits(int direction) override;
    // area := height x perimeter; the unit flag is not needed.
    void UpdateArea(bool imperial = false);
    // Area less the live windows below the wall that are not set in a door
    // (each window's area times its count) and less the area field of every
    // live door below the wall, in the active house document.
    float GetNetArea(int wallId) const;
    // Live windows below the wall at any depth (in its doors too).
    int CountWindows(int wallId) const;
    // The facing direction all live windows below the wall share; 0 when
    // they differ or there are none.
    int GetCommonWindowValue(int wallId) const;

    CString m_code = "1";
    CString m_codeName;
    CString m_lintelCode = "N/A";
    CString m_lintelName;
    std::int16_t m_facingEntry = 0;
    std::int16_t m_wallCode2 = 1;
    std::int16_t m_wallCode3 = 1;
    float m_height = 2.46f;
    float m_perimeter = 10.0f;
    float m_area = 24.6f;
    float m_insulation = 0.0f;
    std::int32_t m_v1Int = 0;
    float m_v1Value = 0.0f;
};

// Version 0, fixed.  Stored: code, code name; header code (16); height,
// area, length, insulation value.
class CFloorHdrData : public CStoredData {
    RUVO_DECLARE_SERIAL(CFloorHdrData)
public:
    CFloorHdrData() = default;
    void Serialize(CArchive& ar) override;
    // height, length (3), area (4), insulation value (0).
    void ConvertUnits(int direction) override;
    // area := height x length.
    void UpdateArea(bool imperial = false);

    CString m_code = "1";
    CString m_codeName;
    std::int16_t m_headerCode = 0;
    float m_height = 0.25f;
    float m_area = 2.5f;
    float m_length = 10.0f;
    float m_insulation = 0.0f;
};

// Exposed floor.  Version 1, versionable.  Stored: code, code name; length,
// area, insulation value; (version 1) version-1 integer, version-1 value.
class CFloorData : public CStoredData {
    RUVO_DECLARE_SERIAL(CFloorData)
public:
    static constexpr int kVersion = 1;
    CFloorData() = default;
    void Serialize(CArchive& ar) override;
    // length (3), area (4), insulation value (0).
    void ConvertUnits(int direction) override;

    CString m_code = "1";
    CString m_codeName;
    float m_length = 0.0f;
    float m_area = 10.0f;
    float m_insulation = 0.0f;
    std::int32_t m_v1Int = 0;
    float m_v1Value = 0.0f;
};
