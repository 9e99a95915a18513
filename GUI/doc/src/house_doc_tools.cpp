// The house document's calculator command and its wood-fuel query.
#include "rt/std_common.h"

#include "doc/house_doc.h"
#include "records/calculator_command.h"
#include "model/heatcool_data.h"
#include "model/house_object.h"
#include "model/house_object_list.h"
#include "model/room_data.h"
#include "model/system_data.h"

void CHouseDoc::OnCalculator() { RunCalculatorCommand(); }

namespace {

// The largest supply found so far: a later one wins when it is larger, or
// when nothing was found yet.
struct Largest {
    bool found = false;
    float capacity = 0;
    int fuel = 0;
    void offer(float c, int f) {
        if (!found || c > capacity) {
            found = true;
            capacity = c;
            fuel = f;
        }
    }
};

// A water heater's output from its tank volume: about 0.0406 kW per litre,
// 629.8 Btu/h per imperial gallon, 524.4 Btu/h per US gallon.
float tank_capacity(float volume, int unitSystem) {
    switch (unitSystem) {
        case 0: return volume * 0.0406f;
        case 1: return volume * 629.8f;
        default: return volume * 524.4f;
    }
}

// A water heater that burns wood (energy source 5, or 8 and above) as a
// heating fuel code: 8 and above are the heating codes less 2.
void offer_water_heater(Largest& l, int source, float volume, int unitSystem) {
    if (source != 5 && source <= 7) return;
    l.offer(tank_capacity(volume, unitSystem), source >= 8 ? source - 2 : source);
}

}  // namespace

int CHouseDoc::GetMainWoodFuelKind() {
    Largest l;
    const int units = GetUnitSystem();
    if (CHeatCoolData* h = GetHeatCoolData()) {
        if (h->fuel > 4) l.offer(h->capacity, h->fuel);
        const bool present[2] = {h->supplementary1Present != 0, h->supplementary2Present != 0};
        for (int s = 0; s < 2; ++s)
            if (present[s] && h->supplementaryType[s] > 4) l.offer(h->supplementaryValue2[s], h->supplementaryType[s]);
    }
    if (CHotWaterData* w = GetHotWaterData())
        for (int s = 0; s < 2; ++s) offer_water_heater(l, w->energySource[s], w->tankVolume[s], units);
    for (int i = 0; i < m_objectList.GetSize(); ++i) {
        CHouseObject* ob = m_objectList.GetAt(i);
        if (!ob || ob->IsDeleted() || ob->m_type != 20) continue;
        const CRoomData* r = ob->GetDataAs<CRoomData>();
        if (!r) continue;
        const int fuel = r->m_heatingWords1to3[1];
        if (r->m_ownHeating && fuel > 4) l.offer(r->m_heatingCapacity, fuel);
        if (r->m_ownHotWater)
            for (int s = 0; s < 2; ++s) offer_water_heater(l, r->m_waterKindA[s], r->m_tankVolume[s], units);
        // A unit's supplementary heater burns wood.
        if (r->m_heatingWord5 && !l.found) l.offer(0, 5);
    }
    return l.found ? l.fuel : 0;
}
