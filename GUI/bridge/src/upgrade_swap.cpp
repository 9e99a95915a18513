// The upgrade swap: a house document becomes its upgraded house by taking,
// for each component whose upgrade kind is selected, the replacement the
// upgrade list holds for it.
#include "rt/std_common.h"

#include "bridge/core_bridge.h"
#include "model/house_object.h"
#include "model/house_object_list.h"
#include "model/opening_data.h"
#include "records/upgrade_data.h"

namespace {

// Whether a component of this type (a window with this facing direction)
// is replaced under the selection: its kind selected and the list holding
// an upgrade of its type.
bool replaced(int type, int facing, const CEnergyUpgradeData& sel, const CEnergyUpgradeList& ups) {
    auto kind = [&sel](int k) { return sel.IsUpgradeSelected(k) != 0; };
    auto held = [&ups](int t) { return ups.HasUpgradeOfType(t, 0); };
    switch (type) {
        case 1: return held(1) && kind(1);
        case 2: return kind(2) && held(2);
        case 3:
            return facing >= 1 && facing <= 8 && ups.HasUpgradeOfType(3, facing) && kind(5) && kind(12 + facing);
        case 4: return kind(7) && held(4);
        case 5: return kind(4) && held(5);
        case 6: return kind(3) && held(6);
        case 7: return kind(12) && held(7);
        case 9: return held(9) && kind(6);
        case 10: return held(10) && kind(10);
        case 11: return (kind(8) || kind(11)) && held(11);
        case 12: return kind(9) && held(12);
        case 14: return held(14) && kind(0);
        case 19: return (kind(2) || kind(3)) && held(19);
        case 20: return kind(21) && held(20);
        case 23: return kind(22) && held(23);
        default: return false;  // base loads, codes, rooms' own parts: never replaced
    }
}

}  // namespace

void CCoreBridge::ApplySelectedUpgrades(IBridgeDocument& doc) {
    CEnergyUpgradeData* sel = doc.GetUpgradeData();
    CEnergyUpgradeList* ups = doc.GetUpgradeList();
    if (!sel || !ups) return;
    CHouseObjectList& list = doc.GetObjectList();
    for (int i = 0; i < list.GetSize(); ++i) {
        CHouseObject* ob = list.GetAt(i);
        if (!ob || ob->IsDeleted()) continue;
        CHouseObject* up = ups->FindUpgradeFor(ob->m_id);
        if (!up) continue;
        int facing = 0;
        if (ob->m_type == 3)
            if (const auto* w = ob->GetDataAs<CWindowData>()) facing = w->m_facing;
        if (replaced(ob->m_type, facing, *sel, *ups)) *ob = *up;
    }
}
