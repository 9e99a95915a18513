/*
 * Stores, converts and measures the door and window records. Both write their newest layout and
 * read older ones by version, so field order is part of the file format. Areas are held beside the
 * dimensions and must be updated after a dimension changes.
 */
#include "rt/std_common.h"

#include "model/opening_data.h"

#include "area_sums.h"
#include "model/units.h"

RUVO_IMPLEMENT_SERIAL(CDoorData, CStoredData, VERSIONABLE_SCHEMA | CDoorData::kVersion)
RUVO_IMPLEMENT_SERIAL(CWindowData, CStoredData, VERSIONABLE_SCHEMA | CWindowData::kVersion)

namespace {
void conv(float& v, int quantity, int direction) {
    v = ConvertUnit(static_cast<std::int16_t>(quantity), static_cast<std::int16_t>(direction), v);
}
constexpr int kInsulation = 0, kMillimetres = 1, kLength = 3, kArea = 4;
}  // namespace

void CDoorData::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << m_doorType << m_parentId << m_height << m_width << m_area << m_insulation << m_v1Int << m_v2Int
           << m_v2Value;
        return;
    }
    const int v = LoadedVersion(ar, kVersion, "door data");
    ar >> m_doorType >> m_parentId >> m_height >> m_width >> m_area >> m_insulation;
    // Fields newer than the file's version are not read and keep the values the record already
    // had.
    if (v >= 1) ar >> m_v1Int;
    if (v >= 2) ar >> m_v2Int >> m_v2Value;
}

void CDoorData::ConvertUnits(int d) {
    conv(m_height, kLength, d);
    conv(m_width, kLength, d);
    conv(m_area, kArea, d);
    conv(m_insulation, kInsulation, d);
    // The area of the garage the door opens into, shown in the house's units.
    conv(m_v2Value, kArea, d);
}

void CDoorData::UpdateArea(bool) { m_area = m_height * m_width; }

// Works from the current height and width rather than m_area, so it holds even before UpdateArea
// has run.
float CDoorData::GetNetArea(int doorId) const { return m_height * m_width - WindowAreaBelow(doorId, false); }

CWindowData::CWindowData() { UpdateArea(false); }

void CWindowData::Serialize(CArchive& ar) {
    // The file holds the area of all the identical windows (width x height
    // x count, as the window page shows it); the record, that of one.
    const float count = m_count > 1 ? static_cast<float>(m_count) : 1.0f;
    if (ar.IsStoring()) {
        ar << m_code << m_codeName << m_facing << m_parentId << m_count << m_tiltKind << m_area * count << m_windowFactor
           << m_lengthA << m_width << m_height << m_lengthB << m_insulationA << m_tiltAngle << m_solarFactor
           << m_calcInsulation << m_v1Int;
        return;
    }
    const int v = LoadedVersion(ar, kVersion, "window data");
    ar >> m_code >> m_codeName >> m_facing >> m_parentId >> m_count >> m_tiltKind >> m_area >> m_windowFactor >>
        m_lengthA >> m_width >> m_height >> m_lengthB >> m_insulationA >> m_tiltAngle >> m_solarFactor >>
        m_calcInsulation;
    if (v >= 1) ar >> m_v1Int;
    // Undoes the multiplication with the count just read: three windows of 1.5 are stored as 4.5
    // and come back as 1.5.
    if (m_count > 1) m_area /= static_cast<float>(m_count);
}

void CWindowData::ConvertUnits(int d) {
    conv(m_lengthA, kLength, d);
    conv(m_lengthB, kLength, d);
    conv(m_area, kArea, d);
    conv(m_calcInsulation, kInsulation, d);
    conv(m_insulationA, kInsulation, d);
    // Width and height use the small-length code, unlike lengthA and lengthB, which suits the
    // divisors in UpdateUnitArea.
    conv(m_width, kMillimetres, d);
    conv(m_height, kMillimetres, d);
}

void CWindowData::UpdateArea(bool imperial) { UpdateUnitArea(imperial); }

void CWindowData::UpdateUnitArea(bool imperial) {
    m_area = imperial ? m_width * m_height / 144.0f : m_width * m_height / 1000000.0f;
}
