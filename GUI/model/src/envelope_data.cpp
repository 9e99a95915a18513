/*
 * Stores and unit-converts the ceiling, wall, floor header and floor records, and works out
 * ceiling and wall areas net of openings. The records hold no links to their openings: the queries
 * take a component id and walk the active document's flat object list, picking live descendants of
 * that id. Without an active document they find no openings. Results are computed on each call, so
 * they follow later changes to the document.
 */
#include "rt/std_common.h"

#include "model/envelope_data.h"

#include "model/house_object_list.h"
#include "model/model_context.h"
#include "model/opening_data.h"
#include "model/units.h"
#include "area_sums.h"

RUVO_IMPLEMENT_SERIAL(CCeilingData, CStoredData, VERSIONABLE_SCHEMA | CCeilingData::kVersion)
RUVO_IMPLEMENT_SERIAL(CWallData, CStoredData, VERSIONABLE_SCHEMA | CWallData::kVersion)
RUVO_IMPLEMENT_SERIAL(CFloorHdrData, CStoredData, 0)
RUVO_IMPLEMENT_SERIAL(CFloorData, CStoredData, VERSIONABLE_SCHEMA | CFloorData::kVersion)

namespace {
void conv(float& v, int quantity, int direction) {
    v = ConvertUnit(static_cast<std::int16_t>(quantity), static_cast<std::int16_t>(direction), v);
}
// ConvertUnit picks its factor by these codes, so they must stay equal to the list in units.h.
constexpr int kLength = 3, kArea = 4, kInsulation = 0;
}  // namespace

float WindowAreaBelow(int id, bool skip_in_doors) {
    IHouseDocument* doc = ActiveHouseDocument();
    if (!doc) return 0.0f;
    const CHouseObjectList& list = doc->GetObjectList();
    float sum = 0.0f;
    for (int i = 0; i < list.GetSize(); ++i) {
        const CHouseObject* c = list.GetAt(i);
        if (c->m_type != kTypeWindow || c->IsDeleted() || !c->IsDescendantOfInDoc(doc, id)) continue;
        // A window in a door lies within the door's area, which the wall's GetNetArea subtracts
        // whole. A window whose parent is not found still counts.
        if (skip_in_doors) {
            const CHouseObject* parent = list.FindById(c->m_linkId);
            if (parent && parent->m_type == kTypeDoor) continue;
        }
        if (const auto* w = c->GetDataAs<CWindowData>()) sum += w->GetTotalArea();
    }
    return sum;
}

void CCeilingData::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << m_ceilingKind << m_code << m_codeName << m_ceilingCode2 << m_length << m_area << m_height << m_slope
           << m_insulation;
        return;
    }
    // The fields are read the same way for every accepted version, so the result is not kept; the
    // call still ends the load of a newer record.
    LoadedVersion(ar, kVersion, "ceiling data");
    ar >> m_ceilingKind >> m_code >> m_codeName >> m_ceilingCode2 >> m_length >> m_area >> m_height >> m_slope >>
        m_insulation;
}

void CCeilingData::ConvertUnits(int d) {
    conv(m_length, kLength, d);
    conv(m_height, kLength, d);
    conv(m_area, kArea, d);
    conv(m_insulation, kInsulation, d);
}

float CCeilingData::GetNetArea(int ceilingId) const { return m_area - WindowAreaBelow(ceilingId, false); }

void CWallData::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << m_code << m_codeName << m_lintelCode << m_lintelName << m_facingEntry << m_wallCode2 << m_wallCode3
           << m_height << m_perimeter << m_area << m_insulation << m_v1Int << m_v1Value;
        return;
    }
    const int v = LoadedVersion(ar, kVersion, "wall data");
    ar >> m_code >> m_codeName >> m_lintelCode >> m_lintelName >> m_facingEntry >> m_wallCode2 >> m_wallCode3 >>
        m_height >> m_perimeter >> m_area >> m_insulation;
    // A version 0 wall lacks these two fields, which then keep the values the record already has.
    if (v >= 1) ar >> m_v1Int >> m_v1Value;
}

void CWallData::ConvertUnits(int d) {
    conv(m_height, kLength, d);
    conv(m_perimeter, kLength, d);
    // The area is converted by its own factor, not recomputed, so one that differs from height
    // times perimeter survives.
    conv(m_area, kArea, d);
    conv(m_insulation, kInsulation, d);
}

void CWallData::UpdateArea(bool) { m_area = m_height * m_perimeter; }

float CWallData::GetNetArea(int wallId) const {
    // For a wall of 30 with a window of 2 and a door of 2 that itself holds a window of 0.5, the
    // result is 30 - 2 - 2 = 26.
    float net = m_area - WindowAreaBelow(wallId, true);
    IHouseDocument* doc = ActiveHouseDocument();
    if (!doc) return net;
    const CHouseObjectList& list = doc->GetObjectList();
    for (int i = 0; i < list.GetSize(); ++i) {
        const CHouseObject* c = list.GetAt(i);
        if (c->m_type != kTypeDoor || c->IsDeleted() || !c->IsDescendantOfInDoc(doc, wallId)) continue;
        if (const auto* door = c->GetDataAs<CDoorData>()) net -= door->m_area;
    }
    return net;
}

// Counts window components, not the number of units each stands for, and includes windows in
// doors.
int CWallData::CountWindows(int wallId) const {
    IHouseDocument* doc = ActiveHouseDocument();
    if (!doc) return 0;
    const CHouseObjectList& list = doc->GetObjectList();
    int n = 0;
    for (int i = 0; i < list.GetSize(); ++i) {
        const CHouseObject* c = list.GetAt(i);
        if (c->m_type == kTypeWindow && !c->IsDeleted() && c->IsDescendantOfInDoc(doc, wallId)) ++n;
    }
    return n;
}

// Gives the facing shared by the windows below the wall, or 0 when there are none or two differ: 3
// and 3 give 3, 3 and 5 give 0.
int CWallData::GetCommonWindowValue(int wallId) const {
    IHouseDocument* doc = ActiveHouseDocument();
    if (!doc) return 0;
    const CHouseObjectList& list = doc->GetObjectList();
    int common = 0;
    bool any = false;
    for (int i = 0; i < list.GetSize(); ++i) {
        const CHouseObject* c = list.GetAt(i);
        if (c->m_type != kTypeWindow || c->IsDeleted() || !c->IsDescendantOfInDoc(doc, wallId)) continue;
        const auto* w = c->GetDataAs<CWindowData>();
        if (!w) continue;
        // The flag, not a zero in common, marks the first window, because 0 can itself be a facing
        // to compare with.
        if (!any) {
            common = w->m_facing;
            any = true;
        } else if (w->m_facing != common) {
            return 0;
        }
    }
    return any ? common : 0;
}

// The layout is fixed and no version is checked, so the order here must match the stored one
// exactly.
void CFloorHdrData::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << m_code << m_codeName << m_headerCode << m_height << m_area << m_length << m_insulation;
        return;
    }
    ar >> m_code >> m_codeName >> m_headerCode >> m_height >> m_area >> m_length >> m_insulation;
}

void CFloorHdrData::ConvertUnits(int d) {
    conv(m_height, kLength, d);
    conv(m_length, kLength, d);
    conv(m_area, kArea, d);
    conv(m_insulation, kInsulation, d);
}

void CFloorHdrData::UpdateArea(bool) { m_area = m_height * m_length; }

void CFloorData::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << m_code << m_codeName << m_length << m_area << m_insulation << m_v1Int << m_v1Value;
        return;
    }
    const int v = LoadedVersion(ar, kVersion, "floor data");
    ar >> m_code >> m_codeName >> m_length >> m_area >> m_insulation;
    if (v >= 1) ar >> m_v1Int >> m_v1Value;
}

void CFloorData::ConvertUnits(int d) {
    conv(m_length, kLength, d);
    conv(m_area, kArea, d);
    conv(m_insulation, kInsulation, d);
}
