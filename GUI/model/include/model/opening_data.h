// Records of the openings: doors (type 4) and windows (type 3).  Both keep
// their parent component's id in a 16-bit field of their own.
#pragma once
#include <cstdint>

#include "classlib/cstring.h"
#include "model/stored_data.h"

// Version 2, versionable.  Stored: door type, parent id (16); height,
// width, area, insulation value; version-1 integer (32, from version 1);
// version-2 integer (32) and version-2 value (float, from version 2).
class CDoorData : public CStoredData {
    RUVO_DECLARE_SERIAL(CDoorData)
public:
    static constexpr int kVersion = 2;
    CDoorData() = default;
    void Serialize(CArchive& ar) override;
    // height, width (3), area (4), insulation value (0), garage area (4).
    void ConvertUnits(int direction) override;
    // area := height x width.
    void UpdateArea(bool imperial = false);
    // height x width less every live window below the door in the active
    // house document, each window's area times its count.
    float GetNetArea(int doorId) const;

    std::int16_t m_doorType = 8;
    std::int16_t m_parentId = 0;
    float m_height = 2.07f;
    float m_width = 0.81f;
    float m_area = 0.0f;  // set by UpdateArea
    float m_insulation = 0.0f;
    std::int32_t m_v2Int = 0;
    float m_v2Value = 0.0f;  // the adjoining garage's area (4)
    std::int32_t m_v1Int = 0;
};

// Version 1, versionable.  Stored: code, code name; facing direction,
// parent id, count, tilt kind (16); area, window factor, length A, width,
// height, length B, insulation value A, tilt angle, solar factor,
// calculated insulation value (floats); version-1 integer (32, version 1).
//
// The area field always holds the area of ONE window; the count of
// identical windows is applied explicitly (GetTotalArea) wherever areas are
// summed (walls, ceilings and doors alike), so an area reads the same right
// after an edit and after a load.  The house file holds the area of all of
// them (width x height x count): stored multiplied, read divided.
class CWindowData : public CStoredData {
    RUVO_DECLARE_SERIAL(CWindowData)
public:
    static constexpr int kVersion = 1;
    CWindowData();
    void Serialize(CArchive& ar) override;
    // length A, length B (3), area (4), calculated insulation value and
    // insulation value A (0), width and height (1, millimetres and inches).
    void ConvertUnits(int direction) override;

    // Area of one window (the area field).
    float GetArea() const { return m_area; }
    // Area of all the identical windows: area x count.
    float GetTotalArea() const { return m_area * m_count; }
    // Both set the area field to the area of one window from width and
    // height: metric width x height / 1000000 (mm to m2), imperial
    // width x height / 144 (in to ft2).
    void UpdateArea(bool imperial);
    void UpdateUnitArea(bool imperial);

    CString m_code = "100000";
    CString m_codeName = "100000";
    std::int16_t m_facing = 1;  // 1-8
    std::int16_t m_parentId = 0;
    std::int16_t m_count = 1;
    std::int16_t m_tiltKind = 0;  // 1-3 fixed classes, 4 the tilt angle
    float m_area = 0.25f;
    float m_windowFactor = 1.0f;
    float m_lengthA = 0.0f;
    float m_width = 500.0f;   // mm (inches in an imperial house)
    float m_height = 500.0f;  // mm (inches)
    float m_lengthB = 0.0f;
    float m_insulationA = 0.0f;
    float m_tiltAngle = 90.0f;
    float m_solarFactor = 0.0f;
    float m_calcInsulation = 0.0f;
    std::int32_t m_v1Int = 0;
};
