// The above-grade walls along an attached garage (the core's element kind
// 9, which only the building envelope area counts): each foundation record
// holds the one beside it, entry n of the core the n-th foundation's that
// has one.  Into the core before a calculation, and back when a house is
// rebuilt from the core's blocks.
#include "rt/std_common.h"

#include <algorithm>

#include "bridge/core_bridge.h"
#include "bridge_util.h"
#include "model/foundation_data.h"
#include "qor/blocks/all.h"

using namespace qor;
using bridgeutil::live;

namespace {

constexpr int kGarageWall = 9;

// The wall's measures in the core's real slots, one binding each, read by
// both directions.
struct GarageWallBinding {
    rt::real4& (*slot)(int entry);
    float CFoundationValues::*member;
};
const GarageWallBinding kGarageWallSlots[] = {
    {[](int e) -> rt::real4& { return CALDAT.ELAREA(kGarageWall, e); }, &CFoundationValues::garageWallArea},
    {[](int e) -> rt::real4& { return CALDAT.ELRVAL(kGarageWall, e); }, &CFoundationValues::garageWallRsi},
};

template <class F>
void eachLiveFoundation(IBridgeDocument& doc, F f) {
    CHouseObjectList& list = doc.GetObjectList();
    for (int i = 0; i < list.GetSize(); ++i) {
        CHouseObject* c = list.GetAt(i);
        if (!live(c) || c->m_type != kTypeFoundation) continue;
        if (auto* r = c->GetDataAs<CFoundationData>()) f(*r);
    }
}

}  // namespace

void CCoreBridge::TransferGarageWalls(IBridgeDocument& doc) {
    int n = 0, entries = 0;
    float total = 0;
    eachLiveFoundation(doc, [&](CFoundationData& r) {
        if (++n > kCoreFoundations) return;
        const bool wall = r.garageWallArea > 0;
        RAWCHR.WCFCOD(kGarageWall, n) = std::string_view(wall ? r.garageWallCode : CString());
        for (const GarageWallBinding& b : kGarageWallSlots) b.slot(n) = wall ? r.*b.member : 0.0f;
        if (!wall) return;
        entries = n;
        total += r.garageWallArea;
    });
    RAWDAT.NTRIES(kGarageWall) = static_cast<std::int16_t>(entries);
    CALDAT.AREA(kGarageWall) = total;
}

void CCoreBridge::TransferGarageWallsBack(IBridgeDocument& doc, int fullImport) {
    if (!fullImport) return;
    const int entries = std::clamp<int>(RAWDAT.NTRIES(kGarageWall), 0, kCoreElements);
    int n = 0;
    eachLiveFoundation(doc, [&](CFoundationData& r) {
        if (++n > entries || !(CALDAT.ELAREA(kGarageWall, n) > 0)) {
            r.garageWallCode = CString();
            for (const GarageWallBinding& b : kGarageWallSlots) r.*b.member = 0;
            return;
        }
        r.garageWallCode = CString(RAWCHR.WCFCOD(kGarageWall, n).trimmed());
        for (const GarageWallBinding& b : kGarageWallSlots) r.*b.member = b.slot(n);
    });
}

int CCoreBridge::CoreGarageWallsWithoutFoundation() {
    int foundations = 0;
    for (int n = 1; n <= kCoreFoundations; ++n) {
        const int t = BSMT96.IFNDATN(n, 1);
        if (t < 2 || t > 7) break;
        ++foundations;
    }
    return std::max(0, std::clamp<int>(RAWDAT.NTRIES(kGarageWall), 0, kCoreElements) - foundations);
}
