// What the house document answers about its components: records, rooms,
// foundations, areas, volumes, temperatures, default credits, and the
// conversions that older house files go through.
#include "rt/std_common.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "doc/doc_env.h"
#include "doc/house_doc.h"
#include "model/baseload_data.h"
#include "model/envelope_data.h"
#include "model/foundation_data.h"
#include "model/heatcool_data.h"
#include "model/house_data.h"
#include "model/opening_data.h"
#include "model/room_data.h"
#include "model/system_data.h"
#include "model/vent_data.h"
#include "model/units.h"
#include "qor/house/walkout.h"
#include "rt/host.h"

namespace {

// Scans in list order, passing over deleted objects and other types. An object of the right type
// that carries no T does not end the search. With `last` the scan runs to the end, so the latest
// match wins; without it the first one is returned. Null when there is none.
template <class T>
T* live_record(CHouseObjectList& list, int type, bool last) {
    T* found = nullptr;
    for (int i = 0; i < list.GetSize(); ++i) {
        CHouseObject* ob = list.GetAt(i);
        if (ob->IsDeleted() || ob->m_type != type) continue;
        if (auto* r = ob->GetDataAs<T>()) {
            found = r;
            if (!last) return found;
        }
    }
    return found;
}

// The callback has no way to stop the walk, so callers that want a single object keep their own
// counter or flag. The size is read again on each pass.
template <class F>
void each_live(CHouseObjectList& list, int type, F&& f) {
    for (int i = 0; i < list.GetSize(); ++i) {
        CHouseObject* ob = list.GetAt(i);
        if (!ob->IsDeleted() && ob->m_type == type) f(*ob);
    }
}

}  // namespace

// ---------------------------------------------------------------------------
// Records

CHouseData* CHouseDoc::GetHouseData() { return live_record<CHouseData>(m_objectList, kTypeHouse, true); }
// Where several live records exist, the house, natural air, ventilation and hot water getters take
// the last, while temperatures, base loads and heating/cooling take the first. The pointer leads
// to the record itself: UpdateMurbVentRequirement changes the document by writing through it.
CTempData* CHouseDoc::GetTempData() { return live_record<CTempData>(m_objectList, kTypeTemperatures, false); }
CBaseloadData* CHouseDoc::GetBaseloadData() { return live_record<CBaseloadData>(m_objectList, kTypeBaseLoads, false); }
CNatAirData* CHouseDoc::GetNatAirData() { return live_record<CNatAirData>(m_objectList, kTypeNaturalAir, true); }
CVentData* CHouseDoc::GetVentData() { return live_record<CVentData>(m_objectList, kTypeVentilation, true); }
CHeatCoolData* CHouseDoc::GetHeatCoolData() { return live_record<CHeatCoolData>(m_objectList, kTypeHeatCool, false); }
CHotWaterData* CHouseDoc::GetHotWaterData() { return live_record<CHotWaterData>(m_objectList, kTypeHotWater, true); }
// The forms ending in Of answer for the document they are given, and turn a null document into a
// null record, so callers need one test instead of two.
CBaseloadData* CHouseDoc::GetBaseloadDataOf(CHouseDoc* d) { return d ? d->GetBaseloadData() : nullptr; }
CNatAirData* CHouseDoc::GetNatAirDataOf(CHouseDoc* d) { return d ? d->GetNatAirData() : nullptr; }
CVentData* CHouseDoc::GetVentDataOf(CHouseDoc* d) { return d ? d->GetVentData() : nullptr; }
CHeatCoolData* CHouseDoc::GetHeatCoolDataOf(CHouseDoc* d) { return d ? d->GetHeatCoolData() : nullptr; }
CHotWaterData* CHouseDoc::GetHotWaterDataOf(CHouseDoc* d) { return d ? d->GetHotWaterData() : nullptr; }

// False as long as the document has no house record.
bool CHouseDoc::IsMURB() {
    CHouseData* h = GetHouseData();
    return h && h->IsMURB();
}

bool CHouseDoc::HasHotWater() { return GetHotWaterData() != nullptr; }

// Searches from the end, so the last house object that carries house data answers. 0 when there is
// none.
int CHouseDoc::GetFrontOrientation() {
    for (int i = m_objectList.GetSize() - 1; i >= 0; --i)
        if (m_objectList.GetAt(i)->m_type == kTypeHouse)
            if (auto* h = m_objectList.GetAt(i)->GetDataAs<CHouseData>()) return h->m_frontOrientation;
    return 0;
}

CString CHouseDoc::GetAppModeName() const { return AppModeName(m_programMode); }

CString CHouseDoc::AppModeName(int mode) {
    // The mode is the index into this table: mode 0 takes 10045 and mode 5 takes 7700. A new mode
    // needs an id here and a wider range test below, which keeps the index inside the array.
    static const unsigned ids[6] = {10045, 10046, 10047, 10048, 10049, 7700};
    if (mode < 0 || mode > 5) return "AppModeError";
    return DocString(ids[mode]);
}

// ---------------------------------------------------------------------------
// Rooms and foundations

int CHouseDoc::GetRoomCountOf(CHouseDoc* doc) {
    int n = 0;
    if (doc) each_live(doc->m_objectList, kTypeRoom, [&](CHouseObject&) { ++n; });
    return n;
}

// n counts live rooms from 1. A room without room data still takes up a position, which keeps the
// numbering in step with GetRoomIdAt and GetRoomIndexIn; asking for that position gives null, as
// does an n outside the range.
CRoomData* CHouseDoc::GetRoomDataAt(CHouseDoc* doc, int n) {
    if (!doc) return nullptr;
    int k = 0;
    CRoomData* found = nullptr;
    each_live(doc->m_objectList, kTypeRoom, [&](CHouseObject& ob) {
        if (++k == n && !found) found = ob.GetDataAs<CRoomData>();
    });
    return found;
}

int CHouseDoc::GetRoomIdAt(int n) {
    int k = 0, id = 0;
    bool done = false;
    each_live(m_objectList, kTypeRoom, [&](CHouseObject& ob) {
        // The counter stops once the room is found, because the walk itself goes on to the end. 0
        // means there is no n-th room.
        if (!done && ++k == n) id = ob.m_id, done = true;
    });
    return id;
}

// The inverse of GetRoomIdAt: the position from 1 of the room with this id, or 0 when the document
// is null or has no such live room.
int CHouseDoc::GetRoomIndexIn(CHouseDoc* doc, int id) {
    if (!doc) return 0;
    int k = 0, at = 0;
    each_live(doc->m_objectList, kTypeRoom, [&](CHouseObject& ob) {
        ++k;
        if (!at && ob.m_id == id) at = k;
    });
    return at;
}

int CHouseDoc::GetFoundationCount() {
    int n = 0;
    each_live(m_objectList, kTypeFoundation, [&](CHouseObject&) { ++n; });
    return n;
}

// c must have space for seven counts. What the slots mean depends on the house: unit types for a
// MURB, levels otherwise.
int CHouseDoc::CountRoomsByLevel(int c[7]) {
    std::fill(c, c + 7, 0);
    int counted = 0;
    if (IsMURB()) {
        each_live(m_objectList, kTypeRoom, [&](CHouseObject& ob) {
            auto* r = ob.GetDataAs<CRoomData>();
            if (!r) return;
            ++counted;
            // Unit types 1 and 2 share slot 0, and types 3 to 6 use the slot of their own number,
            // so slots 1 and 2 stay 0. Units of types 1, 2 and 5 give c[0] = 2 and c[5] = 1.
            if (r->m_roomType == 1 || r->m_roomType == 2) ++c[0];
            if (r->m_roomType >= 3 && r->m_roomType <= 6) ++c[r->m_roomType];
        });
        return counted;
    }
    for (int i = 0; i < m_objectList.GetSize(); ++i) {
        CHouseObject* ob = m_objectList.GetAt(i);
        if (ob->IsDeleted()) continue;
        int level = 0;
        if (ob->m_type == kTypeRoom) {
            if (auto* r = ob->GetDataAs<CRoomData>()) level = r->m_level;
        } else if (ob->m_type == kTypeFoundation) {
            auto* f = ob->GetDataAs<CFoundationData>();
            // Foundations of kinds 1 and 4 are counted as a storey on level 1. The other kinds
            // keep level 0 and so reach no slot.
            if (f && (f->foundationKind == 1 || f->foundationKind == 4)) level = 1;
        } else {
            continue;
        }
        // Counted before the level is tested, so the result can exceed the sum of the slots. A
        // level 2 room, a kind 1 foundation and a kind 2 foundation return 3, with c[0] = 1 and
        // c[1] = 1.
        ++counted;
        if (level >= 1 && level <= 7) ++c[level - 1];
    }
    return counted;
}

bool CHouseDoc::HasUnlinkedEnvelopeObjects() {
    for (int i = 0; i < m_objectList.GetSize(); ++i) {
        CHouseObject* ob = m_objectList.GetAt(i);
        // A link id of 0 means the object hangs under no other object. One such object among the
        // listed types is enough for true.
        if (ob->IsDeleted() || ob->m_linkId != 0) continue;
        const int t = ob->m_type;
        if (t == 1 || t == 2 || t == 5 || t == 14 || t == 19) return true;
    }
    return false;
}

namespace {
// Rooms without room data are passed over, so a house with no rooms gives false whatever the test
// is.
template <class Pred>
bool some_room(CHouseObjectList& list, Pred&& pred) {
    bool any = false;
    each_live(list, kTypeRoom, [&](CHouseObject& ob) {
        if (auto* r = ob.GetDataAs<CRoomData>(); r && pred(*r)) any = true;
    });
    return any;
}
}  // namespace

bool CHouseDoc::HasUnitWithoutOwnHeating() {
    return some_room(m_objectList, [](CRoomData& r) { return r.m_ownHeating == 0; });
}
bool CHouseDoc::HasUnitWithoutOwnHotWater() {
    return some_room(m_objectList, [](CRoomData& r) { return r.m_ownHotWater == 0; });
}
bool CHouseDoc::HasUnitWithoutOwnVentilation() {
    return some_room(m_objectList, [](CRoomData& r) { return r.m_ownVentilation == 0; });
}

// Returns 1 when no unit has its own heating, 2 when all have it, and 3 for a mixture, for no
// units or for a null document. Of four units, 0 with own heating gives 1, 4 gives 2, and 1 to 3
// give 3.
int CHouseDoc::GetUnitHeatingArrangement(CHouseDoc* doc) {
    if (!doc) return 3;
    int rooms = 0, own = 0;
    each_live(doc->m_objectList, kTypeRoom, [&](CHouseObject& ob) {
        auto* r = ob.GetDataAs<CRoomData>();
        if (!r) return;
        ++rooms;
        if (r->m_ownHeating) ++own;
    });
    if (rooms > 0 && own == 0) return 1;
    if (rooms > 0 && own == rooms) return 2;
    return 3;
}

// ---------------------------------------------------------------------------
// Foundation areas

CFoundationData* CHouseDoc::liveFoundation(int id) {
    CFoundationData* found = nullptr;
    // No early stop: should two live foundations share an id, the later one is returned.
    each_live(m_objectList, kTypeFoundation, [&](CHouseObject& ob) {
        if (ob.m_id == id)
            if (auto* f = ob.GetDataAs<CFoundationData>()) found = f;
    });
    return found;
}

// Works out the values from the foundation's own dimensions, not from its attached sections. For a
// walkout `wall` includes the below-grade part; for kind 1 it is the above-grade part alone.
void CHouseDoc::foundationValues(CFoundationData& f, float& wall, float& below, float& perimeter) {
    if (f.foundationKind == 4) {
        // Walkout type 1-4 from its two type flags.
        const rt::int32 type = (f.hasPonyWall ? 3 : 1) + (f.walkoutOption == 0 ? 1 : 0);
        // With a pony wall the type is 3 or 4, without one 1 or 2; a walkoutOption of 0 picks the
        // higher of the pair. The dimensions are copied into locals of the core's own real type
        // for the call.
        rt::real4 L1 = f.walkoutLength1, L2 = f.walkoutLength2, L3 = f.walkoutLength3, L4 = f.walkoutLength4;
        rt::real4 d1 = f.walkoutHeight1, d2 = f.walkoutHeight2, d3 = f.walkoutHeight3, d4 = f.walkoutHeight4;
        rt::real4 d5 = f.walkoutPonyHeight, H = f.totalWallHeight;
        rt::FArray<rt::real4, 5> a;
        // Zeroed first, so entries the core does not fill read as 0 in the sums below.
        for (int k = 1; k <= 5; ++k) a(k) = 0;
        rt::int32 status = 0;
        qor::WALKAREA(type, L1, L2, L3, L4, d1, d2, d3, d4, d5, H, a, status);
        wall = a(1) + a(2);
        below = a(2);
        perimeter = 2 * (f.walkoutLength1 + f.walkoutLength2);
        return;
    }
    // With floorByPerimeter set, floorLength holds the perimeter itself and floorWidth the floor
    // area. Otherwise they are the two sides: 10 by 8 gives a perimeter of 36.
    perimeter = f.floorByPerimeter ? f.floorLength : 2 * (f.floorLength + f.floorWidth);
    // With a perimeter of 36, a total height of 2.4 and a depth of 1.8, kind 1 gives 36 * 0.6 =
    // 21.6; another kind gives 36 * 2.4 = 86.4. The below-grade area is 64.8 for both.
    wall = f.foundationKind == 1 ? perimeter * (f.totalWallHeight - f.depthBelowGrade) : perimeter * f.totalWallHeight;
    below = perimeter * f.depthBelowGrade;
}

namespace {
enum class FndValue { Wall, Below, Perimeter };
// Adds up one value over the attached sections, leaving out the section with the given key, so a
// caller gets the total of the others. Sections of 5, 7 and 9 with the key of the second give 14.
float section_sum(CFoundationData& f, int key, FndValue which) {
    float s = 0;
    // The loop has no step of its own: GetSection moves p on to the next section, so it must be
    // called before the `continue`.
    for (POSITION p = f.attachedSections.GetHeadPosition(); p;) {
        CFndAttSection* sec = f.attachedSections.GetSection(p);
        if (sec->m_key == key) continue;
        s += which == FndValue::Wall ? sec->m_area1 : which == FndValue::Below ? sec->m_area2 : sec->m_area3;
    }
    return s;
}
}  // namespace

// Two questions in one: with `sum` the total of the attached sections other than `key`, without it
// the foundation's own wall area. The key has no effect on the second.
float CHouseDoc::GetFoundationWallArea(int id, int key, bool sum) {
    CFoundationData* f = liveFoundation(id);
    if (!f) return 0;
    if (sum) return section_sum(*f, key, FndValue::Wall);
    float w = 0, b = 0, p = 0;
    foundationValues(*f, w, b, p);
    return w;
}

float CHouseDoc::GetFoundationBelowGradeArea(int id, int key, bool sum) {
    // 999 is the key BuildFoundationSections gives a section attached to no particular foundation.
    // It must be answered before the lookup, which goes by foundation ids: it has 9999 to offer
    // and nothing used up.
    if (id == 999) return sum ? 0.0f : 9999.0f;
    CFoundationData* f = liveFoundation(id);
    if (!f) return 0;
    if (sum) return section_sum(*f, key, FndValue::Below);
    float w = 0, b = 0, p = 0;
    foundationValues(*f, w, b, p);
    return b;
}

float CHouseDoc::GetFoundationPerimeter(int id, int key, bool sum) {
    // The same answers for key 999 as for the below-grade area.
    if (id == 999) return sum ? 0.0f : 9999.0f;
    CFoundationData* f = liveFoundation(id);
    if (!f) return 0;
    if (sum) return section_sum(*f, key, FndValue::Perimeter);
    float w = 0, b = 0, p = 0;
    foundationValues(*f, w, b, p);
    return p;
}

float CHouseDoc::GetFoundationAreaByKind(CHouseDoc* doc, int kind) {
    if (!doc) return 0;
    float s = 0;
    each_live(doc->m_objectList, kTypeFoundation, [&](CHouseObject& ob) {
        auto* f = ob.GetDataAs<CFoundationData>();
        if (!f || f->foundationKind != kind) return;
        // A walkout keeps its sides in its own length fields. For the other kinds floorWidth is
        // already the area when the floor was entered by perimeter.
        if (kind == 4)
            s += f->walkoutLength1 * f->walkoutLength2;
        else
            s += f->floorByPerimeter ? f->floorWidth : f->floorLength * f->floorWidth;
    });
    // The areas are added in the document's own units and converted once, by the factor for a
    // single unit, so the result does not depend on the unit system.
    if (doc->m_unitSystem != 0) s *= ConvertUnit(4, 2, 1.0f);
    return s;
}

namespace {

// The envelope area of one wall, exposed floor, ceiling or floor header
// (0 for other records).
float surface_envelope_area(CHouseObject& ob) {
    if (auto* w = ob.GetDataAs<CWallData>()) return w->m_area;
    if (auto* fl = ob.GetDataAs<CFloorData>()) return fl->m_area - fl->m_v1Value;
    if (auto* c = ob.GetDataAs<CCeilingData>()) return c->m_area;
    if (auto* h = ob.GetDataAs<CFloorHdrData>()) return h->m_area;
    return 0;
}

}  // namespace

float CHouseDoc::GetTotalEnvelopeArea(CHouseDoc* doc) {
    if (!doc) return 0;
    float s = 0;
    for (int i = 0; i < doc->m_objectList.GetSize(); ++i) {
        CHouseObject* ob = doc->m_objectList.GetAt(i);
        if (ob->IsDeleted()) continue;
        // The data class decides here, not the type number. Walkouts and kind 1 foundations add
        // walls and floor, other kinds add nothing, and any other object goes through
        // surface_envelope_area.
        if (auto* f = ob->GetDataAs<CFoundationData>()) {
            if (f->foundationKind == 4) {
                FoundationWallAreas a;
                f->GetGrossWallAreas(a);
                s += a.aboveGrade + a.belowGrade + a.pony + f->walkoutLength1 * f->walkoutLength2;
            } else if (f->foundationKind == 1) {
                // The whole wall height counts here, above and below grade, plus the floor. Sides
                // of 10 and 8 with a height of 2.4 give 36 * 2.4 + 80 = 166.4. The result stays in
                // the document's units.
                const float p = f->floorByPerimeter ? f->floorLength : 2 * (f->floorLength + f->floorWidth);
                s += p * f->totalWallHeight + (f->floorByPerimeter ? f->floorWidth : f->floorLength * f->floorWidth);
            }
        } else {
            s += surface_envelope_area(*ob);
        }
    }
    return s;
}

float CHouseDoc::GetRoomEnvelopeArea(CHouseDoc* doc, int roomId) {
    if (!doc) return 0;
    // A negative index means the id is unknown; it has to be ruled out before GetAt. An unknown
    // id, or one that is not a room's, gives 0.
    const int at = doc->m_objectList.FindIndexById(roomId);
    CHouseObject* room = at < 0 ? nullptr : doc->m_objectList.GetAt(at);
    auto* r = room ? room->GetDataAs<CRoomData>() : nullptr;
    if (!r) return 0;
    float s = 0;
    for (int i = 0; i < doc->m_objectList.GetSize(); ++i) {
        CHouseObject* ob = doc->m_objectList.GetAt(i);
        // The room object itself is left out, and the rest is taken by descent, so surfaces nested
        // deeper than the room's direct children count as well.
        if (ob->IsDeleted() || ob == room || !ob->IsDescendantOfInDoc(doc, roomId)) continue;
        s += surface_envelope_area(*ob);
    }
    // A unit that begins at the foundation level has that foundation's
    // exposed wall as part of its envelope.
    if (r->m_level == 0 && r->m_foundationId != 0) {
        const int fi = doc->m_objectList.FindIndexById(r->m_foundationId);
        CHouseObject* fo = fi < 0 ? nullptr : doc->m_objectList.GetAt(fi);
        auto* f = fo && !fo->IsDeleted() ? fo->GetDataAs<CFoundationData>() : nullptr;
        if (f && f->foundationKind == 4) {
            FoundationWallAreas a;
            f->GetGrossWallAreas(a);
            s += a.aboveGrade;
        } else if (f && f->foundationKind == 1) {
            // Only the above-grade strip is added, without the floor or the buried wall that
            // GetTotalEnvelopeArea counts for the same foundation.
            const float p = f->floorByPerimeter ? f->floorLength : 2 * (f->floorLength + f->floorWidth);
            s += (f->totalWallHeight - f->depthBelowGrade) * p;
        }
    }
    return s;
}

// The flag is m_ownHeating: what remains is the envelope of the part without its own heating. Each
// flagged room causes another full pass over the object list.
float CHouseDoc::GetEnvelopeAreaLessFlaggedRooms(CHouseDoc* doc) {
    if (!doc) return 0;
    float s = GetTotalEnvelopeArea(doc);
    each_live(doc->m_objectList, kTypeRoom, [&](CHouseObject& ob) {
        auto* r = ob.GetDataAs<CRoomData>();
        if (r && r->m_ownHeating != 0) s -= GetRoomEnvelopeArea(doc, ob.m_id);
    });
    return s;
}

// The base load record holds occupants of its own in addition to those of the units. Units with
// 2+1+0 and 1+1+0 and a record with 1+0+0 give 6.
int CHouseDoc::GetTotalOccupants() {
    int n = 0;
    each_live(m_objectList, kTypeRoom, [&](CHouseObject& ob) {
        if (auto* r = ob.GetDataAs<CRoomData>()) n += r->m_occupants[0] + r->m_occupants[1] + r->m_occupants[2];
    });
    if (CBaseloadData* b = GetBaseloadData()) n += b->occupants[0] + b->occupants[1] + b->occupants[2];
    return n;
}

// The house volume less the units that have their own ventilation. GetVolumeLessOwnHeatingUnits
// does the same by own heating, so the two differ when a unit has only one of them.
float CHouseDoc::GetNetHouseVolume() {
    float v = GetHouseVolume(false);
    each_live(m_objectList, kTypeRoom, [&](CHouseObject& ob) {
        if (auto* r = ob.GetDataAs<CRoomData>(); r && r->m_ownVentilation) v -= r->GetVolume();
    });
    return v;
}

float CHouseDoc::GetVolumeLessOwnHeatingUnits() {
    float v = GetHouseVolume(false);
    each_live(m_objectList, kTypeRoom, [&](CHouseObject& ob) {
        if (auto* r = ob.GetDataAs<CRoomData>(); r && r->m_ownHeating) v -= r->GetVolume();
    });
    return v;
}

float CHouseDoc::GetVolumeWeightedRoomTemperature(CHouseDoc* doc) {
    CTempData* t = doc ? doc->GetTempData() : nullptr;
    // Without a temperature record both set points are 0, and so is the result.
    const float t1 = t ? t->mainHeatingTemp : 0, t2 = t ? t->basementHeatingTemp : 0;
    if (!doc) return t1;
    double vol = 0, sum = 0;
    each_live(doc->m_objectList, kTypeRoom, [&](CHouseObject& ob) {
        auto* r = ob.GetDataAs<CRoomData>();
        if (!r) return;
        const double v = r->GetVolume();
        vol += v;
        // Units of type 6 take the basement set point, the others the main one. With 21 and 15,
        // 200 of main volume and 100 of type 6 give (4200 + 1500) / 300 = 19.
        sum += v * (r->m_roomType == 6 ? t2 : t1);
    });
    // Without room volume there is nothing to weight by; the main set point stands in and a
    // division by zero is avoided.
    return vol > 0 ? static_cast<float>(sum / vol) : t1;
}

float CHouseDoc::GetVolumeWeightedBasementTemperature(CHouseDoc* doc) {
    CTempData* t = doc ? doc->GetTempData() : nullptr;
    const float t1 = t ? t->mainHeatingTemp : 0, t2 = t ? t->basementHeatingTemp : 0;
    if (!doc) return t2;
    double vol = 0, sum = 0;
    each_live(doc->m_objectList, kTypeFoundation, [&](CHouseObject& ob) {
        auto* f = ob.GetDataAs<CFoundationData>();
        if (!f || (f->foundationKind != 1 && f->foundationKind != 4)) return;
        bool heatedRoom = false;
        each_live(doc->m_objectList, kTypeRoom, [&](CHouseObject& ro) {
            auto* r = ro.GetDataAs<CRoomData>();
            // A basement or walkout takes the main set point as soon as one live room refers to it
            // on level 1 with area mode 0. Otherwise it takes the basement one. The rooms are
            // searched again for each foundation.
            if (r && r->m_foundationId == ob.m_id && r->m_level == 1 && r->m_areaMode == 0) heatedRoom = true;
        });
        const double v = f->GetVolume();
        vol += v;
        sum += v * (heatedRoom ? t1 : t2);
    });
    return vol > 0 ? static_cast<float>(sum / vol) : t2;
}

// ---------------------------------------------------------------------------
// Defaults

void CHouseDoc::GetDefaultBaseloadCredit(float& value, int& flag1, int& flag2) {
    CVentData* vent = GetVentData();
    // The ventilation kind shifted to start at 0; a house without a ventilation record is treated
    // like kind 1.
    const int v = vent ? vent->ventKind - 1 : 0;
    // h is the column of the three tables below, and -1 means that no column fits the heating
    // system.
    int h = -1;
    CHeatCoolData* hc = GetHeatCoolData();
    if (hc) {
        const int type = hc->systemKind, fuel = hc->fuel;
        const float e = hc->efficiency;
        if (type == 1)
            h = 0;
        else if (type == 2 && fuel == 1)
            h = 1;
        else if (type == 3 && fuel == 1)
            h = 2;
        else if (fuel >= 2 && fuel <= 4 && type >= 2 && type <= 4) {
            // Indexed by system kind, 2 to 4. Efficiency from 85 up takes the upper column and
            // from 78 up to 85 the lower one; below 78 h stays -1. Kind 2 with fuel 2 gets column
            // 5 at 90 and column 3 at 80.
            const int lower[5] = {0, 0, 3, 4, 7}, upper[5] = {0, 0, 5, 6, 8};
            if (e >= 85)
                h = upper[type];
            else if (e >= 78)
                h = lower[type];
        }
    }
    const bool switches = hc && hc->heatPumpCooling == 1 && hc->coolingOperation == 1;
    static const int v1[9] = {667, 667, 667, 495, 454, 581, 560, 454, 560};
    static const int v2[9] = {667, 667, 667, 454, 454, 560, 560, 454, 560};
    static const int v0[9] = {0, 467, 0, 347, 0, 407, 0, 0, 0};
    int result = 0;
    bool flag = false;
    if (v == 1 || v == 2) {
        // Ventilation kinds 2 and 3 depend on the heating column alone: for column 5 the value is
        // 581 for kind 2 and 560 for kind 3.
        if (h >= 0) result = (v == 1 ? v1 : v2)[h], flag = true;
    } else if (v == 0) {
        // Ventilation kind 1 also needs both cooling settings to be 1, and a 0 in the table means
        // no credit: only columns 1, 3 and 5 give one, such as 407 for column 5.
        if (h >= 0 && switches && v0[h] != 0) result = v0[h], flag = true;
    } else {
        // For the remaining ventilation kinds 0 is a definite answer, so the flags are set. In the
        // branches above, a 0 with clear flags means no default was found.
        result = 0, flag = true;
    }
    value = static_cast<float>(result);
    flag1 = flag2 = flag ? 1 : 0;
}

// Overwrites the unit counts and the required flow in the ventilation record and returns that
// record, or null when the house has none.
CVentData* CHouseDoc::UpdateMurbVentRequirement() {
    CVentData* vent = GetVentData();
    if (!vent) return nullptr;
    int c12 = 0, c3 = 0, c4 = 0, c5 = 0, c6 = 0;
    float total = 0;
    each_live(m_objectList, kTypeRoom, [&](CHouseObject& ob) {
        auto* r = ob.GetDataAs<CRoomData>();
        // Units with their own ventilation place no demand on the shared system, so they enter
        // neither the counts nor the flow.
        if (!r || r->m_ownVentilation) return;
        switch (r->m_roomType) {
            case 1: case 2: ++c12, total += 20; break;
            case 3: ++c3, total += 25; break;
            case 4: ++c4, total += 30; break;
            case 5: ++c5, total += 35; break;
            case 6: ++c6, total += 15; break;
            default: break;
        }
    });
    // Types 1 and 2 share the first count. Two units of type 1 and one of type 4 store 2 and 1 in
    // roomCount1 and roomCount3, and a flow of 2 * 20 + 30 = 70.
    vent->roomCount1 = static_cast<std::int16_t>(c12);
    vent->roomCount2 = static_cast<std::int16_t>(c3);
    vent->roomCount3 = static_cast<std::int16_t>(c4);
    vent->roomCount4 = static_cast<std::int16_t>(c5);
    vent->roomCount5 = static_cast<std::int16_t>(c6);
    vent->requiredFlow = total;
    vent->ventCode6 = 1;
    return vent;
}

// The first live foundation with data speaks for the whole house; without one the answer is 1.
int CHouseDoc::GetFoundationOption() {
    int option = 1;
    bool found = false;
    each_live(m_objectList, kTypeFoundation, [&](CHouseObject& ob) {
        if (auto* f = ob.GetDataAs<CFoundationData>(); f && !found) option = f->exposureSpecified, found = true;
    });
    return option;
}

void CHouseDoc::SetFoundationOptionAll(int value) {
    const bool ok = host::message_box(DocString(3160), "Ruvovar", host::Buttons::OkCancel, host::Icon::Question) ==
                    host::IDOK;
    // Cancelling does not leave the foundations as they were: the opposite choice is written to
    // all of them. For value 1 that is 0, and for value 0 it is |0 - 1| = 1.
    const int v = ok ? value : std::abs(value - 1);
    each_live(m_objectList, kTypeFoundation, [&](CHouseObject& ob) {
        if (auto* f = ob.GetDataAs<CFoundationData>()) f->exposureSpecified = v;
    });
}

int CHouseDoc::GetWallsOfRoom(CObList& out, int roomNumber) {
    const int roomId = m_objectList.GetRoomIdByNumber(roomNumber);
    each_live(m_objectList, kTypeWall, [&](CHouseObject& ob) {
        if (ob.m_linkId == roomId) out.AddTail(&ob);
    });
    // The count less one: three walls in the list give 2 and an empty list gives -1. Walls are
    // appended, so entries already in `out` are counted too.
    return out.GetCount() - 1;
}

CRoomData* CHouseDoc::GetLargestOwnHeatingUnit(CHouseDoc* doc, int& position) {
    position = 0;
    if (!doc) return nullptr;
    CRoomData* best = nullptr;
    int k = 0;
    each_live(doc->m_objectList, kTypeRoom, [&](CHouseObject& ob) {
        ++k;
        auto* r = ob.GetDataAs<CRoomData>();
        if (!r || !r->m_ownHeating) return;
        // The position counts all live rooms from 1, including those without own heating, so it
        // fits GetRoomDataAt. The strict comparison keeps the earlier of two equal units:
        // capacities 5, 8 and 8 give position 2.
        if (!best || r->m_heatingCapacity > best->m_heatingCapacity) best = r, position = k;
    });
    return best;
}

namespace {
float vent_total(CHouseDoc* doc, bool a) {
    if (!doc) return 0;
    CVentData* v = doc->GetVentData();
    float s = v ? (a ? v->supplyFlow : v->exhaustFlow) : 0.0f;
    for (int i = 0; i < doc->m_objectList.GetSize(); ++i) {
        CHouseObject* ob = doc->m_objectList.GetAt(i);
        if (ob->IsDeleted() || ob->m_type != kTypeRoom) continue;
        auto* r = ob->GetDataAs<CRoomData>();
        if (!r || !r->m_ownVentilation) continue;
        // The first two unit flows go with the supply side and the other three with the exhaust
        // side. The units' flows come on top of the house system's, and units without own
        // ventilation add nothing.
        s += a ? r->m_ventFlows[0] + r->m_ventFlows[1] : r->m_ventFlows[2] + r->m_ventFlows[3] + r->m_ventFlow5;
    }
    // House and unit flows are added in the document's units first, so one conversion covers the
    // whole total.
    if (doc->m_unitSystem != 0) s *= ConvertUnit(12, 2, 1.0f);
    return s;
}
}  // namespace

float CHouseDoc::GetVentFlowTotalA(CHouseDoc* doc) { return vent_total(doc, true); }
float CHouseDoc::GetVentFlowTotalB(CHouseDoc* doc) { return vent_total(doc, false); }

// Overwrites the values of every live room and of the base loads, whether or not they were set
// before. keepVentilation spares the ventilation record alone.
void CHouseDoc::ResetDerivedDefaults(CHouseDoc* doc, bool keepVentilation) {
    if (!doc) return;
    each_live(doc->m_objectList, kTypeRoom, [&](CHouseObject& ob) {
        if (auto* r = ob.GetDataAs<CRoomData>()) r->ApplyDefaults(doc);
    });
    if (CBaseloadData* b = doc->GetBaseloadData()) b->SetDefaults(doc);
    if (!keepVentilation)
        if (CVentData* v = doc->GetVentData()) v->ApplyDefaults(doc);
}

// The gentler form of ResetDerivedDefaults: only rooms whose gain factor is still 0 get default
// gains, and the ventilation record is not touched.
void CHouseDoc::RefreshDerivedDefaults(CHouseDoc* doc) {
    if (!doc) return;
    each_live(doc->m_objectList, kTypeRoom, [&](CHouseObject& ob) {
        auto* r = ob.GetDataAs<CRoomData>();
        if (r && r->m_gainFactor == 0) r->ApplyDefaultGains(doc);
    });
    if (CBaseloadData* b = doc->GetBaseloadData()) b->ApplyDefaults(doc);
}

void CHouseDoc::StringFromCore(CString& out, const char* field, int width) {
    // The core's text fields are padded with blanks and have a fixed width, with no terminator to
    // rely on, so exactly `width` characters are read. A negative width is taken as 0.
    std::string s(field, static_cast<std::size_t>(std::max(width, 0)));
    const std::size_t end = s.find_last_not_of(' ');
    // "AB" in a field of five becomes "AB". A field of blanks, or of no width, becomes one blank
    // and not an empty string.
    out = end == std::string::npos ? CString(" ") : CString(s.substr(0, end + 1));
}

// ---------------------------------------------------------------------------
// Conversions of older house files

void CHouseDoc::NormalizeFoundationAttachments() {
    // The ordinals used below follow the list order, so the list must be sorted before they are
    // looked up.
    if (m_objectList.GetSize() > 1) m_objectList.Sort();
    const int count = GetFoundationCount();
    const bool multi = IsHouseTypeMultiFoundation();
    each_live(m_objectList, kTypeFoundation, [&](CHouseObject& ob) {
        auto* f = ob.GetDataAs<CFoundationData>();
        if (!f) return;
        const int n = f->fndInt1;
        // The field may hold an ordinal from 1 to 6, the special value 7, or a foundation's id. A
        // number above 7 or beyond the foundation count can only be an id, and 7 is special only
        // in a multi-foundation house. With two foundations, a 5 is taken as an id.
        bool isId = n > 7 || (n < 7 && n > count) || (n == 7 && !multi);
        if (!isId && n >= 1 && n <= 6) {
            const int id = m_objectList.GetIdByOrdinal(kTypeFoundation, n);
            // A small number is ambiguous. Read as an ordinal it must lead to another existing
            // foundation; if it leads to this one or nowhere, it is taken as an id after all.
            if (id == ob.m_id || id == kNoId || !m_objectList.FindById(id)) isId = true;
        }
        if (!isId) return;
        const int ordinal = m_objectList.GetOrdinalOfId(kTypeFoundation, n);
        // An id that matches no foundation leaves the field as it is. With foundations 12 and 15
        // in that order, a stored 15 becomes 2.
        if (ordinal > 0) f->fndInt1 = ordinal;
    });
}

// Reads fndInt1 as an ordinal, so files that hold ids there must go through
// NormalizeFoundationAttachments first. A foundation with 0 has no attachment and keeps its
// sections.
void CHouseDoc::BuildFoundationSections() {
    each_live(m_objectList, kTypeFoundation, [&](CHouseObject& ob) {
        auto* f = ob.GetDataAs<CFoundationData>();
        if (!f || f->fndInt1 == 0) return;
        auto* sec = new CFndAttSection;
        const int n = f->fndInt1;
        CFoundationData* a = nullptr;
        int attachedKind = 0;
        if (n == 7) {
            // 999 stands for an attachment without a particular foundation; the area and perimeter
            // queries recognise this key.
            sec->m_key = 999;
        } else {
            const int id = m_objectList.GetIdByOrdinal(kTypeFoundation, n);
            CHouseObject* aob = id == kNoId ? nullptr : m_objectList.FindById(id);
            sec->m_key = id == kNoId ? 0 : id;
            if (aob) {
                sec->m_name = aob->m_name;
                a = aob->GetDataAs<CFoundationData>();
                if (a) attachedKind = a->foundationKind;
            }
        }
        const float L = f->lengthL1;
        if (f->foundationKind == 1) {
            // The deeper of two basements decides. When the attached one is deeper, its own
            // heights and length are used instead of this foundation's.
            const bool aLower = a && a->depthBelowGrade > f->depthBelowGrade;
            if (attachedKind == 0 || (attachedKind == 1 && !aLower)) {
                // With a height of 2.4, a depth of 1.8 and a length of 5, the section takes 3
                // above grade and 9 below.
                sec->m_area1 = (f->totalWallHeight - f->depthBelowGrade) * L;
                sec->m_area2 = f->depthBelowGrade * L;
                sec->m_area3 = 0;
            } else if (attachedKind == 1) {
                sec->m_area1 = (a->totalWallHeight - a->depthBelowGrade) * a->lengthL1;
                sec->m_area2 = a->depthBelowGrade * a->lengthL1;
                sec->m_area3 = 0;
                sec->m_kindLabel = DocString(191);
            } else if (attachedKind == 2 || attachedKind == 3) {
                sec->m_area3 = L;
                sec->m_kindLabel = DocString(attachedKind == 2 ? 192 : 193);
            }
        } else if (f->foundationKind == 2 || f->foundationKind == 3) {
            sec->m_area3 = L;
            if (attachedKind >= 1 && attachedKind <= 3) sec->m_kindLabel = DocString(190 + attachedKind);
        }
        // The old sections are removed before the new one goes in, so a repeated run still leaves
        // a single section. From here on the list holds it.
        f->attachedSections.DeleteAll();
        f->attachedSections.AddTail(sec);
    });
}

void CHouseDoc::ConvertHouseAgeCode() {
    CHouseData* h = GetHouseData();
    if (!h) return;
    static const int years[10] = {1900, 1924, 1934, 1944, 1954, 1964, 1974, 1984, 1994, 2001};
    // Categories 2 to 11 stand for the ten years of the table: category 7 gives years[5] = 1964.
    // The conversion applies in program modes 1 and 4 only, and other categories leave the year
    // alone.
    if ((m_programMode == 1 || m_programMode == 4) && h->m_yearBuiltCategory >= 2 && h->m_yearBuiltCategory <= 11)
        h->m_yearBuilt = static_cast<std::int16_t>(years[h->m_yearBuiltCategory - 2]);
    // Resetting the category marks the record as converted: on a second run 1 lies outside the
    // range above, so a year entered since then is kept.
    h->m_yearBuiltCategory = 1;
}

void CHouseDoc::ConvertBasementDepth() {
    // The same length in both systems: 0.3 m is 0.984252 ft. In metric a wall of 2.4 with a depth
    // of 1.2 gets a pony wall of 2.4 - 1.2 - 0.3 = 0.9.
    const float drop = m_unitSystem == 1 ? 0.984252f : 0.3f;
    each_live(m_objectList, kTypeFoundation, [&](CHouseObject& ob) {
        auto* f = ob.GetDataAs<CFoundationData>();
        if (f && f->foundationKind == 1 && f->hasPonyWall)
            f->ponyWallHeight = f->totalWallHeight - f->depthBelowGrade - drop;
    });
}

// Works from the sections present at the time of the call, so foundations that
// BuildFoundationSections has yet to fill are passed over.
void CHouseDoc::ClearSectionedFoundationOption() {
    each_live(m_objectList, kTypeFoundation, [&](CHouseObject& ob) {
        auto* f = ob.GetDataAs<CFoundationData>();
        if (f && !f->attachedSections.IsEmpty()) f->foundationOption = 0;
    });
}

void CHouseDoc::ConvertFoundationWallAreas() {
    each_live(m_objectList, kTypeFoundation, [&](CHouseObject& ob) {
        auto* f = ob.GetDataAs<CFoundationData>();
        if (!f) return;
        FoundationWallAreas a;
        f->GetGrossWallAreas(a);
        // The gross areas are stored as the exposed ones, which treats the whole wall as exposed
        // and replaces what these fields held.
        f->exposedAboveGradeArea = a.aboveGrade;
        f->exposedBelowGradeArea = a.belowGrade;
        f->exposedWalkoutPart = a.openPart;
        f->exposedPonyArea = a.pony;
        if (f->foundationKind == 4) {
            // Four pairs of 0 and a full side length, two for each side, so all four walls are
            // exposed from end to end. A walkout of 10 by 8 gets 0-10, 0-10, 0-8 and 0-8.
            f->walkoutExposedLength1 = 0, f->walkoutExposedLength2 = f->walkoutLength1;
            f->walkoutExposedLength3 = 0, f->walkoutExposedLength4 = f->walkoutLength1;
            f->walkoutExposedLength5 = 0, f->walkoutExposedLength6 = f->walkoutLength2;
            f->walkoutExposedLength7 = 0, f->walkoutExposedLength8 = f->walkoutLength2;
        }
    });
}

void CHouseDoc::UpdateComponentAreas() {
    const bool imperial = m_unitSystem != 0;
    for (int i = 0; i < m_objectList.GetSize(); ++i) {
        CHouseObject* ob = m_objectList.GetAt(i);
        // The data class picks the update, and objects of other classes fall through all four
        // tests. There is no test for deletion, so deleted components are updated too.
        if (auto* w = ob->GetDataAs<CWallData>()) w->UpdateArea(imperial);
        if (auto* w = ob->GetDataAs<CWindowData>()) w->UpdateUnitArea(imperial);
        if (auto* d = ob->GetDataAs<CDoorData>()) d->UpdateArea(imperial);
        if (auto* h = ob->GetDataAs<CFloorHdrData>()) h->UpdateArea(imperial);
    }
}

// Takes the first live house record, where GetHouseData takes the last.
int CHouseDoc::GetHouseListChoice() {
    CHouseData* h = live_record<CHouseData>(m_objectList, kTypeHouse, false);
    return h ? h->m_value86 : 0;
}

// ---------------------------------------------------------------------------
// The ENERGY STAR mark of the justification's "Other-" note.  The note (N)
// and the "Other-" part of the justification string (M) carry "ESTAR" at
// their head exactly when the heating and cooling record is marked; the
// note's flag (o) says whether the "Other-" reason is given at all.

namespace {
// Every "ESTAR" taken out, the text around it joined and cut of blanks at
// both ends after each removal.
std::string without_estar(std::string t) {
    // The search starts afresh after each removal because joining the text can form the word
    // again: "ESESTARTAR" becomes "ESTAR" and then nothing.
    for (std::string::size_type at; (at = t.find("ESTAR")) != std::string::npos;) {
        t.erase(at, 5);
        const auto first = t.find_first_not_of(' ');
        // Trimming belongs to the removal: a text without the word comes back with its outer
        // blanks intact. "ESTAR new boiler" becomes "new boiler".
        t = first == std::string::npos ? std::string() : t.substr(first, t.find_last_not_of(' ') - first + 1);
    }
    return t;
}
}  // namespace

void CHouseDoc::UpdateEnergyStarNote() {
    CHouseData* h = GetHouseData();
    if (!h) return;
    CHeatCoolData* hc = GetHeatCoolData();
    const bool marked = hc && hc->schema8Option != 0;
    // Taking the mark out first lets the function run repeatedly without stacking up marks. An
    // unmarked house loses it from the note here, whatever the flag says.
    std::string note = without_estar(std::string(h->m_note1));
    std::string reasons(h->m_note2);
    const auto other = reasons.find("Other-");
    const std::string head = other == std::string::npos ? reasons : reasons.substr(0, other);
    // 6 is the length of "Other-". The head is kept as it is, so only the text after this word is
    // searched for the mark.
    const std::string tail = other == std::string::npos ? std::string() : reasons.substr(other + 6);
    if (marked) {
        note = "ESTAR " + note;
        if (h->m_noteSplitFlag == 1) {
            // "Other-new boiler" becomes "Other-ESTAR new boiler". When the string has no "Other-"
            // yet, the head is the whole string and the part is added at its end.
            reasons = head + "Other-" + "ESTAR " + without_estar(tail);
        } else {
            h->m_noteSplitFlag = 1;
            // The reason was not given before, so the flag is switched on and the note becomes the
            // bare mark in place of its earlier text.
            note = "ESTAR";
            reasons += "Other-ESTAR";
        }
    } else if (h->m_noteSplitFlag == 1 && other != std::string::npos) {
        reasons = head + "Other-" + without_estar(tail);
    }
    h->m_note1 = note;
    h->m_note2 = reasons;
}
