// The record class of each component type.  One entry per record class the
// model has; a type without an entry (and every unassigned code) carries a
// bare CStoredData.  A new record class is added here with its type codes.
#include "rt/std_common.h"

#include <typeinfo>

#include "model/baseload_data.h"
#include "model/envelope_data.h"
#include "model/foundation_data.h"
#include "model/heatcool_data.h"
#include "model/house_data.h"
#include "model/house_object.h"
#include "model/opening_data.h"
#include "model/room_data.h"
#include "model/system_data.h"
#include "model/vent_data.h"

namespace {

template <class T>
CStoredData* make_record() {
    return new T;
}

template <class T>
CStoredData* copy_record(const CStoredData& src) {
    if (const auto* p = dynamic_cast<const T*>(&src)) return new T(*p);
    return new T;
}

template <class T>
bool assign_record(CStoredData& to, const CStoredData& from) {
    auto* t = dynamic_cast<T*>(&to);
    const auto* f = dynamic_cast<const T*>(&from);
    if (!t || !f || typeid(*t) != typeid(*f)) return false;
    *t = *f;
    return true;
}

template <class T>
constexpr RecordType entry() {
    return RecordType{T::GetThisClass(), &make_record<T>, &copy_record<T>, &assign_record<T>};
}

constexpr RecordType kBare = entry<CStoredData>();

// A zone's stored record may be of any record class (older files hold room
// records under zones): a copy keeps the source's class rather than falling
// back to a default zone.
CStoredData* copy_zone(const CStoredData& src) {
    if (const auto* z = dynamic_cast<const CZoneData*>(&src)) return new CZoneData(*z);
    if (const auto* r = dynamic_cast<const CRoomData*>(&src)) return new CRoomData(*r);
    return new CZoneData;
}

bool assign_zone(CStoredData& to, const CStoredData& from) {
    return assign_record<CZoneData>(to, from) || assign_record<CRoomData>(to, from);
}

struct TypeEntry {
    int type;
    RecordType record;
};

constexpr TypeEntry kTable[] = {
    {kTypeHouse, entry<CHouseData>()},
    {kTypeCeiling, entry<CCeilingData>()},
    {kTypeWall, entry<CWallData>()},
    {kTypeWindow, entry<CWindowData>()},
    {kTypeDoor, entry<CDoorData>()},
    {kTypeExposedFloor, entry<CFloorData>()},
    {kTypeCeilingKind45, entry<CCeilingData>()},
    {kTypeFoundation, entry<CFoundationData>()},
    {kTypeTemperatures, entry<CTempData>()},
    {kTypeBaseLoads, entry<CBaseloadData>()},
    {kTypeNaturalAir, entry<CNatAirData>()},
    {kTypeVentilation, entry<CVentData>()},
    {kTypeHeatCool, entry<CHeatCoolData>()},
    {kTypeHotWater, entry<CHotWaterData>()},
    {kTypeFloorHeader, entry<CFloorHdrData>()},
    {kTypeRoom, entry<CRoomData>()},
    {kTypeGarage, entry<CRoomData>()},
    {kTypeBasementRoom, entry<CRoomData>()},
    {kTypeGeneration, entry<CGenerationData>()},
    {kTypeZone, RecordType{CZoneData::GetThisClass(), &make_record<CZoneData>, &copy_zone, &assign_zone}},
};

}  // namespace

const RecordType& RecordTypeOf(int type) {
    for (const auto& e : kTable)
        if (e.type == type) return e.record;
    return kBare;
}
