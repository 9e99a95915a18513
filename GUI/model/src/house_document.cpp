// The queries of a house document that its component list answers alone.
#include "rt/std_common.h"

#include "model/baseload_data.h"
#include "model/heatcool_data.h"
#include "model/house_data.h"
#include "model/house_object_list.h"
#include "model/model_context.h"
#include "model/room_data.h"
#include "model/system_data.h"
#include "model/vent_data.h"

namespace {
// Gives the record of the first component of the type not marked deleted; the component keeps
// ownership. The scan ends at that component, so if its GetDataAs gives null the result is null,
// even when a later component has the same type.
template <class T>
T* first_live(CHouseObjectList& list, int type) {
    for (int i = 0; i < list.GetSize(); ++i) {
        CHouseObject* c = list.GetAt(i);
        if (!c->IsDeleted() && c->m_type == type) return c->GetDataAs<T>();
    }
    return nullptr;
}
}  // namespace

// Scans from the end, so with several house components the last in the list decides. A null record
// counts as false, as does a list without a house.
bool IHouseDocument::IsMURB() {
    CHouseObjectList& list = GetObjectList();
    for (int i = list.GetSize() - 1; i >= 0; --i) {
        const CHouseObject* c = list.GetAt(i);
        if (c->m_type != kTypeHouse) continue;
        const auto* h = c->GetDataAs<CHouseData>();
        return h && h->IsMURB();
    }
    return false;
}

CBaseloadData* IHouseDocument::GetBaseloadData() { return first_live<CBaseloadData>(GetObjectList(), kTypeBaseLoads); }
CHeatCoolData* IHouseDocument::GetHeatCoolData() { return first_live<CHeatCoolData>(GetObjectList(), kTypeHeatCool); }
CHotWaterData* IHouseDocument::GetHotWaterData() { return first_live<CHotWaterData>(GetObjectList(), kTypeHotWater); }
CVentData* IHouseDocument::GetVentData() { return first_live<CVentData>(GetObjectList(), kTypeVentilation); }
CNatAirData* IHouseDocument::GetNatAirData() { return first_live<CNatAirData>(GetObjectList(), kTypeNaturalAir); }
CTempData* IHouseDocument::GetTempData() { return first_live<CTempData>(GetObjectList(), kTypeTemperatures); }

// The 99 means no owner filter; CountType looks at the owner for windows alone and leaves out
// rooms marked deleted.
bool IHouseDocument::HasRooms() { return GetObjectList().CountType(kTypeRoom, 99) > 0; }

int IHouseDocument::GetRoomCountExcludingKind6() {
    CHouseObjectList& list = GetObjectList();
    int n = 0;
    for (int i = 0; i < list.GetSize(); ++i) {
        const CHouseObject* c = list.GetAt(i);
        if (c->IsDeleted() || c->m_type != kTypeRoom) continue;
        const auto* r = c->GetDataAs<CRoomData>();
        // A room whose GetDataAs gives null is not counted either. Live rooms of kinds 1, 6 and 2
        // give 2.
        if (r && r->m_roomType != 6) ++n;
    }
    return n;
}

float IHouseDocument::GetRoomVolume(const CRoomData& room) { return room.GetVolume(); }
