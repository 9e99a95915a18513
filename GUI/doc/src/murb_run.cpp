// The multi-unit run.  The core calculates one house at a time, so a
// building of dwelling units (its rooms) is calculated as several houses,
// each a copy of the document reduced to one purpose: the whole building
// (copy 0), the part its central heating serves (1), the part its central
// hot water serves (2) and each unit alone with its own systems (3 on).
#include "rt/std_common.h"

#include <memory>
#include <vector>

#include "doc/doc_env.h"
#include "doc/house_commands.h"
#include "doc/house_doc.h"
#include "model/baseload_data.h"
#include "model/foundation_data.h"
#include "model/heatcool_data.h"
#include "model/house_data.h"
#include "model/house_object.h"
#include "model/house_object_list.h"
#include "model/model_context.h"
#include "model/report_units.h"
#include "model/units.h"
#include "model/room_data.h"
#include "model/system_data.h"
#include "model/vent_data.h"
#include "rt/host.h"

namespace {

// Reduces and calculates the copies of a building. CalculateMurb copies the document, has the
// untouched copy 0 checked, then edits the records of each copy in place through the helpers here.
// The copies are calculated from the last to the first, and results and capacities go back to the
// original document. Order matters throughout: units and foundations are removed before loads are
// summed, and a unit's heating is set before its hot water. Geometry queries depend on the shared
// active document, so the helpers that make them switch it with WorkingHouse first.
template <class T, class V>
void put(T& field, V value) {
    // The field's own type decides the conversion. A fraction going into an integer field is cut
    // off, not rounded: 2.9 becomes 2.
    field = static_cast<T>(value);
}

bool metric(const CHouseDoc& d) { return d.GetUnitSystem() == 0; }

// A value given in metric units (degrees C, metres, litres...) in the
// copy's own units, as every record of it holds its values.
float in_units_of(const CHouseDoc& d, units::Quantity q, double metricValue) {
    return static_cast<float>(units::convert_figure(q, metricValue, units::kMetric, d.GetUnitSystem()));
}

// The model's geometry queries read the active house document: each copy
// is the active one while it is worked on and calculated.
class WorkingHouse {
public:
    // Remembers whichever document was active, so guards may be nested as long as they end in
    // reverse order. The document is not owned and must outlive the guard.
    explicit WorkingHouse(CHouseDoc* doc) : saved_(GetModelContext().activeDocument) {
        GetModelContext().activeDocument = doc;
    }
    ~WorkingHouse() { GetModelContext().activeDocument = saved_; }
    // A copied guard would restore the saved document a second time, possibly after another one
    // had been made active.
    WorkingHouse(const WorkingHouse&) = delete;
    WorkingHouse& operator=(const WorkingHouse&) = delete;

private:
    IHouseDocument* saved_;
};

// Returns a snapshot in list order, without null and deleted entries. Callers can mark objects
// deleted while they loop over it, but an entry may have been deleted since the snapshot was
// taken, hence their repeated IsDeleted tests.
std::vector<CHouseObject*> live_of_type(CHouseDoc& d, int type) {
    std::vector<CHouseObject*> out;
    for (int i = 0; i < d.m_objectList.GetSize(); ++i) {
        CHouseObject* ob = d.m_objectList.GetAt(i);
        if (ob && !ob->IsDeleted() && ob->m_type == type) out.push_back(ob);
    }
    return out;
}

// Passes a null object through as null, so a failed lookup can be handed straight in and tested
// once.
CRoomData* room_of(CHouseObject* ob) { return ob ? ob->GetDataAs<CRoomData>() : nullptr; }

// The n-th (1-based) live room of the document; null beyond the last.
CHouseObject* nth_live_room(CHouseDoc& d, int n) {
    // With three live rooms, 1 gives the first and 3 the last, while 0 and 4 give null.
    const std::vector<CHouseObject*> rooms = live_of_type(d, kTypeRoom);
    return n >= 1 && n <= static_cast<int>(rooms.size()) ? rooms[n - 1] : nullptr;
}

void add_component(CHouseDoc& copy, int type) {
    copy.m_objectList.Add(new CHouseObject(copy.GetNextObjectId(), 0, " ", type));
}

// Everything the component contains through the link chain, and itself.
void delete_with_descendants(CHouseDoc& copy, CHouseObject* ob) {
    // Objects are marked, not taken out of the list, so the indices of this loop and pointers held
    // by callers stay valid.
    const int id = ob->m_id;
    for (int i = 0; i < copy.m_objectList.GetSize(); ++i) {
        CHouseObject* c = copy.m_objectList.GetAt(i);
        if (c != ob && !c->IsDeleted() && c->IsDescendantOfInDoc(&copy, id)) c->MarkDeleted();
    }
    ob->MarkDeleted();
}

// Whether a live unit of the copy with the flag set sits on the foundation.
bool is_foundation_of_unit(CHouseDoc& copy, int foundationId, int CRoomBase::*flag) {
    for (CHouseObject* ob : live_of_type(copy, kTypeRoom))
        if (CRoomData* r = room_of(ob); r && r->*flag != 0 && r->m_foundationId == foundationId) return true;
    return false;
}

// Copies 1 and 2: the units with the flag set, and the foundations they
// sit on, removed with everything below them.
void remove_flagged_units(CHouseDoc& copy, int CRoomBase::*flag) {
    for (CHouseObject* f : live_of_type(copy, kTypeFoundation))
        if (!f->IsDeleted() && is_foundation_of_unit(copy, f->m_id, flag)) delete_with_descendants(copy, f);
    for (CHouseObject* ob : live_of_type(copy, kTypeRoom))
        if (CRoomData* r = room_of(ob); r && !ob->IsDeleted() && r->*flag != 0) delete_with_descendants(copy, ob);
}

void keep_unit_foundation(CHouseDoc& copy, const CRoomData& unit) {
    // A unit on level 0 keeps the foundation it sits on. For a unit on another level the id
    // becomes -1, meant to match no foundation, so that every foundation is removed.
    const int kept = unit.m_level == 0 ? unit.m_foundationId : -1;
    for (CHouseObject* f : live_of_type(copy, kTypeFoundation))
        if (!f->IsDeleted() && f->m_id != kept) delete_with_descendants(copy, f);
}

// Units are compared by id, which is the same in the copy as in the document it was made from.
void delete_other_units(CHouseDoc& copy, int unitId) {
    for (CHouseObject* ob : live_of_type(copy, kTypeRoom))
        if (!ob->IsDeleted() && ob->m_id != unitId) delete_with_descendants(copy, ob);
}

// Clears the building's loads so that the sum_room_baseloads call that follows leaves the figures
// of the one remaining unit. The two mode values set first are replaced with 1 by that call.
void reset_unit_baseloads(CHouseDoc& copy) {
    CBaseloadData* b = copy.GetBaseloadData();
    if (!b) return;
    b->loadEntryMode = 3;
    b->hotWaterLoadLocked = 2;
    b->applianceLoad = b->applianceDeduction = b->interiorLighting = b->otherLoad = 0;
    b->exteriorLoad = b->derivedLoad = b->hotWaterLoad = 0;
    b->worksheetWords[8] = b->worksheetWords[9] = 0;
    // A marker for "not set": sum_room_baseloads replaces exactly this value with the unit's own
    // gain factor.
    b->gainSplit = -1.0f;
    for (int g = 0; g < 3; ++g) b->occupants[g] = 0, b->occupancyFractions[g] = 0;
    b->blInts3[10] = 0;
    b->laundryLocation = 0;
    b->laundryCount = 0;
    // Remains in force if the unit uses no hot water. Otherwise the weighted mean replaces it, and
    // because the load was just set to 0 this figure has no weight in that mean.
    b->hotWaterTemperature = in_units_of(copy, units::Quantity::Temperature, 55.0);
}

// The units' loads, occupants and hot water added into the base loads.
void sum_room_baseloads(CHouseDoc& copy) {
    CBaseloadData* b = copy.GetBaseloadData();
    if (!b) return;
    const std::vector<CHouseObject*> rooms = live_of_type(copy, kTypeRoom);
    b->loadEntryMode = 1;
    float a = 0, l = 0, o = 0, ext = 0, ded = 0, der = 0, use = 0, useTemp = 0;
    float count[3] = {0, 0, 0}, weighted[3] = {0, 0, 0};
    int laundries = 0;
    CRoomData* last = nullptr;
    for (CHouseObject* ob : rooms) {
        CRoomData* r = room_of(ob);
        if (!r) continue;
        last = r;
        a += r->m_loadA, l += r->m_loadB, o += r->m_loadC, ext += r->m_applianceBDeductionOne;
        if (r->m_applianceAPresent) ded += r->m_applianceADeduction;
        if (r->m_applianceBPresent) der += r->m_applianceBDeductionSeveral;
        for (int g = 0; g < 3; ++g) {
            count[g] += static_cast<float>(r->m_occupants[g]);
            // Each unit's occupancy fraction is weighted by its number of people; the division by
            // the total follows below.
            weighted[g] += static_cast<float>(r->m_occupants[g]) * r->m_occupancy[g];
        }
        use += r->m_hotWaterUse;
        useTemp += r->m_hotWaterUse * r->m_waterTemperature;
        if (r->m_applianceCPresent) ++laundries;
    }
    put(b->applianceLoad, b->applianceLoad + a);
    put(b->interiorLighting, b->interiorLighting + l);
    put(b->otherLoad, b->otherLoad + o);
    put(b->exteriorLoad, b->exteriorLoad + ext);
    // A gain split already in the record is kept. If it still holds the marker, the last unit with
    // room data supplies it.
    if (b->gainSplit == -1.0f && last) b->gainSplit = last->m_gainFactor;
    // The stored deduction counts as a starting value if its worksheet word is set; otherwise the
    // units' sum replaces it. The same holds for the derived load. The words are updated
    // afterwards because these two lines still need their old values.
    put(b->applianceDeduction, b->worksheetWords[8] ? b->applianceDeduction + ded : ded);
    put(b->derivedLoad, b->worksheetWords[9] ? b->derivedLoad + der : der);
    b->worksheetWords[8] = b->applianceDeduction > 0 ? 1 : 0;
    b->worksheetWords[9] = b->derivedLoad > 0 ? 1 : 0;
    for (int g = 0; g < 3; ++g) {
        // Mean over the people already in the record and those of the units. Two people at 0.5 in
        // the record and one at 1.0 in a unit give (2 * 0.5 + 1.0) / 3 = 0.67. The fraction is
        // stored before the head count because it is worked out from the old count.
        const float n = static_cast<float>(b->occupants[g]) + count[g];
        if (n > 0) {
            put(b->occupancyFractions[g],
                (static_cast<float>(b->occupants[g]) * b->occupancyFractions[g] + weighted[g]) / n);
            put(b->occupants[g], n);
        } else {
            // Nobody in this group: dividing by n would be a division by zero.
            b->occupancyFractions[g] = 0;
        }
    }
    b->hotWaterLoadLocked = 1;
    // The temperature is the mean weighted by the amount of water: 100 at 55 and 50 at 49 give
    // (5500 + 2450) / 150 = 53. It has to be stored before the load, which it reads in its old
    // state. With no use at all, both fields stay as they are.
    if (b->hotWaterLoad + use > 0) {
        put(b->hotWaterTemperature, (b->hotWaterLoad * b->hotWaterTemperature + useTemp) / (b->hotWaterLoad + use));
        put(b->hotWaterLoad, b->hotWaterLoad + use);
    }
    put(b->laundryCount, b->laundryCount + laundries);
    // The laundry is placed in the first live unit, stored as its id plus one: id 4 is written as
    // 5. Without units the location is left unchanged.
    if (!rooms.empty()) put(b->laundryLocation, rooms.front()->m_id + 1);
}

// Fixed temperatures for program modes 2 and 5. Copies 0 to 2 get volume-weighted ones later, so
// these last in the copies of single units.
void set_mode_temperatures(CHouseDoc& copy) {
    CTempData* t = copy.GetTempData();
    if (!t) return;
    t->basementHeatingTemp = in_units_of(copy, units::Quantity::Temperature, 19.0);
    t->mainHeatingTemp = in_units_of(copy, units::Quantity::Temperature, 21.0);
    const std::vector<CHouseObject*> rooms = live_of_type(copy, kTypeRoom);
    // With a first room of type 6 the main floor takes the basement temperature, 19 degrees C
    // instead of 21.
    if (!rooms.empty())
        if (CRoomData* r = room_of(rooms.front()); r && r->m_roomType == 6) t->mainHeatingTemp = t->basementHeatingTemp;
}

void set_volume_weighted_temperatures(CHouseDoc& copy) {
    CTempData* t = copy.GetTempData();
    if (!t) return;
    WorkingHouse active(&copy);
    // Both means are taken before either is stored, so the second query cannot pick up a
    // temperature just changed by the first.
    const float main = CHouseDoc::GetVolumeWeightedRoomTemperature(&copy);
    const float basement = CHouseDoc::GetVolumeWeightedBasementTemperature(&copy);
    t->mainHeatingTemp = main;
    t->basementHeatingTemp = basement;
}

// Relies on the other units having been deleted, so that the first live room is the copy's own
// unit. A one-storey unit on level 0 that is not of type 6 has its basement temperature set equal
// to its main one.
void match_unit_basement_temperature(CHouseDoc& copy) {
    CTempData* t = copy.GetTempData();
    const std::vector<CHouseObject*> rooms = live_of_type(copy, kTypeRoom);
    if (!t || rooms.empty()) return;
    CRoomData* r = room_of(rooms.front());
    if (r && r->m_level == 0 && r->m_storeys == 1 && r->m_roomType != 6) t->basementHeatingTemp = t->mainHeatingTemp;
}

// A tank in a basement or crawl space the copy no longer has goes to the
// main floor.
void correct_tank_locations(CHouseDoc& copy) {
    CHotWaterData* w = copy.GetHotWaterData();
    if (!w) return;
    // Asked after units and foundations have been removed, since the answer depends on what the
    // copy has left. A tank at location 2 without a basement, or at 4 without a crawl space, moves
    // to 1; other locations stay.
    const bool basement = copy.HasBasement(), crawl = copy.HasCrawlSpace();
    for (int s = 0; s < 2; ++s)
        if ((w->tankLocation[s] == 2 && !basement) || (w->tankLocation[s] == 4 && !crawl)) w->tankLocation[s] = 1;
}

void set_ventilation_duct_codes(CHouseDoc& copy) {
    if (CVentData* v = copy.GetVentData()) v->duct1Codes[0] = v->duct2Codes[0] = 4;
}

void delete_ventilation(CHouseDoc& copy) {
    for (CHouseObject* ob : live_of_type(copy, kTypeVentilation)) ob->MarkDeleted();
}

// Needs a ventilation record to write into. CalculateMurb adds one beforehand to the copy of a
// unit with its own ventilation if the building has none.
void copy_unit_ventilation(CHouseDoc& copy, const CRoomData& r) {
    CVentData* v = copy.GetVentData();
    if (!v) return;
    v->ventMode = 3;
    put(v->ventKind, r.m_ventKind);
    put(v->ventCode1, r.m_ventCodes[0]), put(v->ventCode2, r.m_ventCodes[1]), put(v->ventCode3, r.m_ventCodes[2]);
    put(v->laundryExhaustSetting, r.m_ventWord1);
    put(v->airChangeRate, r.m_airChangeRate), put(v->supplyFlow, r.m_ventRequirement), put(v->exhaustFlow, r.m_ventFlow);
    put(v->flowA1, r.m_ventFlows[0]), put(v->flowB1, r.m_ventFlows[1]);
    put(v->flowA2, r.m_ventFlows[2]), put(v->flowB2, r.m_ventFlows[3]);
    put(v->laundryExhaustFlow, r.m_ventFlow5);
    put(v->ventValue1, r.m_ventValues[2]);
    put(v->hrvTestTemp1, r.m_hrvTestTemp1), put(v->hrvTestPower1, r.m_hrvPower[0]);
    put(v->hrvTestEfficiency1, r.m_hrvEfficiency[0]);
    put(v->hrvTestTemp2, r.m_hrvTestTemp2), put(v->hrvTestPower2, r.m_hrvPower[1]);
    put(v->hrvTestEfficiency2, r.m_hrvEfficiency[1]);
    put(v->preheaterCapacity, r.m_ventValues[0]);
    put(v->hrvValue5, r.m_ventValues[1]);
    put(v->ventValue3, r.m_ventValues[3]);
    // The totals are derived here, not read from the unit. The laundry exhaust counts towards B:
    // flows of 30, 25, 10 and 15 with a laundry flow of 20 give A = 30 + 10 = 40 and B = 25 + 15 +
    // 20 = 60.
    put(v->flowTotalA, r.m_ventFlows[0] + r.m_ventFlows[2]);
    put(v->flowTotalB, r.m_ventFlows[1] + r.m_ventFlows[3] + r.m_ventFlow5);
    v->duct1Codes[0] = v->duct2Codes[0] = 4;
}

void copy_unit_hot_water(CHouseDoc& copy, const CRoomData& r) {
    // A unit on the central hot water keeps the building's hot water record unchanged.
    if (r.m_ownHotWater == 0) return;
    // Tested after set_unit_heating has had its turn, so it sees the heating kind the copy will be
    // calculated with. Kind 4 does not remain beside the unit's own hot water: it becomes kind 1
    // with capacity mode 2.
    if (CHeatCoolData* h = copy.GetHeatCoolData(); h && h->systemKind == 4) {
        h->systemKind = 1;
        put(h->baseboardCapacityMode, 2);
    }
    CHotWaterData* w = copy.GetHotWaterData();
    if (!w) return;
    for (int s = 0; s < 2; ++s) {
        put(w->energySource[s], r.m_waterKindA[s]);
        put(w->tankType[s], r.m_waterWordsB[s]);
        put(w->systemCode3[s], r.m_waterWordsC[s]);
        put(w->systemCode4[s], r.m_waterWordsD[s]);
        put(w->tankVolume[s], r.m_tankVolume[s]);
        put(w->energyFactor[s], r.m_energyFactor[s]);
        put(w->pilotEnergy[s], r.m_pilotEnergy[s]);
        put(w->flueDiameter[s], r.m_flueDiameter[s]);
        put(w->tankInsulationRsi[s], r.m_tankInsulation[s]);
    }
    put(w->sharedValue, r.m_waterValue);
}

// The unit's own heating system (room fields 58-76) into the copy's
// heating record.
void set_unit_heating(CHouseDoc& copy, CRoomData& r) {
    CHeatCoolData* h = copy.GetHeatCoolData();
    if (!h) return;
    // The copy still holds the building's heating record, so the extras of the central system are
    // cleared before the unit's own are filled in.
    h->radiantHeating = 0, h->extraFlues = 0;
    h->supplementary1Present = h->supplementary2Present = 0;
    // Kinds 1, 2, 3 and 5 are handled below. With another kind the main system stays as the copy
    // had it, and the supplementary and fan settings are still written.
    const int kind = r.m_heatingWords1to3[0], fuel = r.m_heatingWords1to3[1], type = r.m_heatingWords1to3[2];
    if (kind == 1) {
        h->systemKind = 1;
        h->baseboardManufacturer = r.m_text3, h->baseboardModel = r.m_text4;
        put(h->capacityInKw, r.m_capacityInKw);
        put(h->baseboardCapacityMode, r.m_capacityMode);
        put(h->baseboardCapacity, r.m_heatingCapacity);
        put(h->baseboardEfficiency, r.m_heatingEfficiency);
        put(h->sizeFactor, r.m_heatingValue1);
        // Without this a heat pump of the building would remain in the copy of a unit that has
        // none.
        h->heatPumpKind = 0;
    } else if (kind == 2 || kind == 3) {
        put(h->systemKind, kind);
        put(h->fuel, fuel);
        put(h->equipmentType, type);
        h->manufacturer = r.m_text3, h->model = r.m_text4;
        put(h->capacityMode, r.m_capacityMode);
        put(h->capacity, r.m_heatingCapacity);
        put(h->capacityInKw, r.m_capacityInKw);
        put(h->efficiency, r.m_heatingEfficiency);
        put(h->efficiencyKind, r.m_heatingWord4);
        put(h->pilotLight, r.m_heatingPilot);
        put(h->flueDiameter, r.m_heatingFlue);
        put(h->sizeFactor, r.m_heatingValue1);
        h->heatPumpKind = 0;
    } else if (kind == 5) {
        // A heat pump with its back-up: electric baseboards or a furnace.
        if (fuel == 1) {
            h->systemKind = 1;
            h->baseboardEfficiency = 100.0f;
            put(h->capacityInKw, r.m_capacityInKw);
            put(h->baseboardCapacityMode, 2);
            h->baseboardCapacity = 0;
        } else {
            h->systemKind = 2;
            put(h->fuel, fuel);
            // For a heat pump this room value is the furnace's efficiency, while for the other
            // kinds it is the size factor. That is why the size factor is set to 1 below and not
            // read from the unit.
            put(h->efficiency, r.m_heatingValue1);
            put(h->equipmentType, 2);
            put(h->capacityMode, 2);
            h->capacity = 0;
            put(h->capacityInKw, r.m_capacityInKw);
            put(h->efficiencyKind, 1);
            put(h->pilotLight, r.m_heatingPilot);
            put(h->flueDiameter, r.m_heatingFlue);
        }
        h->sizeFactor = 1.0f;
        put(h->heatPumpCooling, 1);
        // Type 1 stays 1, and every other type becomes 2.
        put(h->heatPumpKind, type == 1 ? 1 : 2);
        h->heatPumpManufacturer = r.m_text3, h->heatPumpModel = r.m_text4;
        put(h->heatPumpCapacityInKw, r.m_capacityInKw);
        put(h->heatPumpCapacity, r.m_heatingCapacity);
        put(h->heatPumpEfficiency, r.m_heatingEfficiency);
        put(h->heatPumpEfficiencyKind, r.m_heatingWord4);
        put(h->heatPumpCoolingType, 1);
        put(h->coolingSubtype, 1);
        put(h->heatPumpFunction, 2);
        put(h->heatPumpGlazingPercent, 0);
        put(h->heatPumpSensibleHeatRatio, 0.76f);
        put(h->heatPumpFlow, 0);
        put(h->crankcaseHeater, 0);
        put(h->cutOffType, 1);
        put(h->cutOffTemperature, 0);
        h->heatPumpLength = in_units_of(copy, units::Quantity::Length, 1.5);
    }
    // Applies to every heating kind: a nonzero word gives the unit one supplementary system.
    if (r.m_heatingWord5 != 0) {
        h->supplementary1Present = 1;
        put(h->supplementaryType[0], 5);
        put(h->supplementaryCode2[0], 5);
        put(h->supplementaryValue2[0], r.m_heatingValue2);
        {
            // The floor area is a geometry query, so the copy has to be active while it is asked.
            // The system is taken to serve nine tenths of it: 80 gives 72.
            WorkingHouse active(&copy);
            put(h->supplementaryArea[0], r.GetFloorArea() * 0.9f);
        }
        put(h->supplementaryCode7[0], 1);
        put(h->supplementaryCode8[0], 4);
        put(h->supplementaryCode6[0], copy.GetUnitSystem() == 1 ? 2 : 1);
        // Units above or below level 0 get code 1, a unit on level 0 gets code 2.
        put(h->supplementaryCode5[0], r.m_level != 0 ? 1 : 2);
        h->supplementaryPilot[0] = 0;
        h->supplementaryValue3[0] = 30.0f;
        put(h->supplementaryScheduleKind[0], 4);
        put(h->supplementaryCode3[0], 10);
    } else {
        h->supplementary1Present = 0;
    }
    put(h->fanPower, r.m_heatingValue3);
    put(h->fanPowerValue, r.m_heatingValue4);
    put(h->fanMode, r.m_heatingWord7);
    put(h->heatingOption, r.m_heatingWord8);
    put(h->heatingOption2, r.m_heatingWord9);
}

// The building's air tightness scaled to a part of it: its share of the
// envelope and its volume; a part without volume keeps the air change
// rate and takes the volume given for that case.
void scale_air_tightness(CNatAirData& n, float share, float volume, float volumeWhenNone) {
    n.airTightnessType = "x";
    // Must come before houseVolume is overwritten, as it needs the building's volume. A share of
    // 0.25 in a building of 1000 at 3 air changes, for a part of 200, gives 0.25 * 1000 / 200 * 3
    // = 3.75.
    if (volume > 0) n.airChangeAt50Pa = share * n.houseVolume / volume * n.airChangeAt50Pa;
    n.leakageArea = share * n.leakageArea;
    n.houseVolume = volume > 0 ? volume : volumeWhenNone;
}

// The areas and the volume are taken from the complete document, with the original unit, because
// the copy has already lost the rest of the building. Only the copy's air record is changed.
void scale_unit_air_tightness(CHouseDoc& doc, CHouseDoc& copy, CHouseObject& unit) {
    CNatAirData* n = copy.GetNatAirData();
    CRoomData* r = room_of(&unit);
    if (!n || !r) return;
    WorkingHouse active(&doc);
    const float total = CHouseDoc::GetTotalEnvelopeArea(&doc);
    // Without any envelope area the share is 0, which avoids dividing by zero and leaves the unit
    // no leakage.
    const float share = total != 0 ? CHouseDoc::GetRoomEnvelopeArea(&doc, unit.m_id) / total : 0;
    const float volume = doc.GetRoomVolume(*r);
    // A unit without volume is given that same volume, so its house volume does not fall back on
    // the building's.
    scale_air_tightness(*n, share, volume, volume);
}

// Takes the envelope of the building less its flagged rooms from the original document, not from
// the reduced copy. If no volume is left, 999 cubic metres in the document's units stand in for
// it.
void scale_common_air_tightness(CHouseDoc& doc, CHouseDoc& copy) {
    CNatAirData* n = copy.GetNatAirData();
    if (!n) return;
    WorkingHouse active(&doc);
    const float total = CHouseDoc::GetTotalEnvelopeArea(&doc);
    const float share = total != 0 ? CHouseDoc::GetEnvelopeAreaLessFlaggedRooms(&doc) / total : 0;
    scale_air_tightness(*n, share, doc.GetNetHouseVolume(), in_units_of(doc, units::Quantity::Volume, 999.0));
}

// A unit heated by the central system: near airtight to the outside, so
// the building's leakage is not counted again.
void set_unit_no_air_leakage(CHouseDoc& copy, CRoomData& r) {
    if (CNatAirData* n = copy.GetNatAirData()) {
        n->airTightnessType = "x";
        n->airChangeAt50Pa = 0.05f;
        n->leakageArea = 0;
        put(n->siteTerrain, 8);
        put(n->wallShielding, 5);
        put(n->flueShielding, 5);
        // One centimetre, practically no height, converted to the copy's units.
        n->buildingHeight = in_units_of(copy, units::Quantity::Length, 0.01);
        put(n->natAirCode2, 1);
        put(n->natAirFlag1, 0);
        WorkingHouse active(&copy);
        n->houseVolume = copy.GetRoomVolume(r);
    }
    if (CHeatCoolData* h = copy.GetHeatCoolData()) h->flueDiameter = 0;
    // A unit with its own hot water gets its flue diameters back from copy_unit_hot_water, which
    // runs after this.
    if (CHotWaterData* w = copy.GetHotWaterData()) w->flueDiameter[0] = w->flueDiameter[1] = 0;
}

// Writes a calculated capacity into the original document. Copy 1 fills the central heating record
// and copy 3 on the matching unit, so copy 3 goes to room 1 and copy 5 to room 3. Copies 0 and 2
// store nothing. The copies were made earlier, so a stored capacity cannot affect those still to
// be calculated.
void store_calculated_capacity(CHouseDoc& doc, CResultSet& rs, int i) {
    const float capacity = rs.m_systemValues[0];
    if (i == 1) {
        CHeatCoolData* h = doc.GetHeatCoolData();
        if (!h) return;
        if (h->systemKind == 1)
            put(h->baseboardCapacity, capacity);
        else if (h->systemKind >= 2 && h->systemKind <= 4)
            put(h->capacity, capacity);
        // The flag tells later readers the unit of the figure just stored, so the two have to
        // change together.
        h->capacityInKw = metric(doc) ? 1 : 0;
        if (h->heatPumpKind == 4) put(h->coolingCapacity, rs.m_systemValues[4]);
    } else if (i >= 3) {
        if (CRoomData* r = room_of(nth_live_room(doc, i - 2))) {
            r->m_heatingCapacity = capacity;
            r->m_capacityInKw = metric(doc) ? 1 : 0;
        }
    }
}

}  // namespace

// Four units give 7 calculations. The caller must provide as many result sets as this returns.
int GetMurbIterationCount(CHouseDoc& doc) { return 3 + CHouseDoc::GetRoomCountOf(&doc); }

// Returns 1 on success and 0 on failure. It dereferences results[i] for each copy, so the array
// needs GetMurbIterationCount valid entries. The document itself is changed too: its derived
// defaults are updated and calculated capacities are stored in it.
int CalculateMurb(CCoreBridge& bridge, CHouseDoc& doc, CResultSet** results) {
    const int n = GetMurbIterationCount(doc);
    // Done on the original before it is copied, so that the copies start from the same defaults.
    if (doc.GetProgramMode() == 1 || doc.GetProgramMode() == 4)
        CHouseDoc::ResetDerivedDefaults(&doc, false);
    else
        CHouseDoc::RefreshDerivedDefaults(&doc);
    std::vector<std::unique_ptr<CHouseDoc>> copies;
    for (int i = 0; i < n; ++i) copies.push_back(std::make_unique<CHouseDoc>(doc));
    {
        // The whole building passes the pre-calculation check first.
        WorkingHouse active(copies[0].get());
        // The check sees the building as entered, before records are added or summed. If it fails,
        // the results are left untouched.
        if (!bridge.Calculate(*copies[0], 1, 0)) return 0;
    }
    // Taken from the original, whose list stays whole while the copies lose units. The order fixes
    // the numbering: units[k] belongs to copy 3 + k.
    const std::vector<CHouseObject*> units = live_of_type(doc, kTypeRoom);
    for (int i = 0; i < n; ++i) {
        CHouseDoc& c = *copies[i];
        WorkingHouse active(&c);
        // The mode is read from the original document, as the copies have theirs overwritten with
        // 6 just below.
        if (doc.GetProgramMode() == 2 || doc.GetProgramMode() == 5) {
            CHouseDoc::ResetDerivedDefaults(&c, true);
            set_mode_temperatures(c);
        }
        c.m_programMode = 6;
        // The later steps write into these records and skip a copy that lacks them, so they are
        // added first. Copy 0 keeps just the components of the document.
        if (i > 0 && !c.GetHotWaterData()) add_component(c, kTypeHotWater);
        if (!c.GetVentData() && i > 2)
            if (CRoomData* r = room_of(units[i - 3]); r && r->m_ownVentilation != 0) add_component(c, kTypeVentilation);
        if (CVentData* v = c.GetVentData()) v->ventMode = 3;
        if (i > 0 && !c.GetNatAirData()) add_component(c, kTypeNaturalAir);
    }
    // The whole building keeps every unit, so it needs the summed loads and mean temperatures and
    // no scaling.
    sum_room_baseloads(*copies[0]);
    set_volume_weighted_temperatures(*copies[0]);
    const bool ventilated = doc.GetVentData() != nullptr;
    if (n > 1) {
        CHouseDoc& heating = *copies[1];
        // Has to precede the sum, the tank check and the temperatures, which work on the units and
        // foundations still live.
        remove_flagged_units(heating, &CRoomBase::m_ownHeating);
        sum_room_baseloads(heating);
        correct_tank_locations(heating);
        scale_common_air_tightness(doc, heating);
        if (ventilated) set_ventilation_duct_codes(heating);
        set_volume_weighted_temperatures(heating);
    }
    if (n > 2) {
        CHouseDoc& water = *copies[2];
        remove_flagged_units(water, &CRoomBase::m_ownHotWater);
        sum_room_baseloads(water);
        correct_tank_locations(water);
        if (ventilated) set_ventilation_duct_codes(water);
        set_volume_weighted_temperatures(water);
    }
    for (std::size_t k = 0; k < units.size() && 3 + k < copies.size(); ++k) {
        CHouseDoc& c = *copies[3 + k];
        // The copy has objects of its own, so the unit is looked up by id and not by the
        // original's pointer.
        const int at = c.m_objectList.FindIndexById(units[k]->m_id);
        CHouseObject* unit = at < 0 ? nullptr : c.m_objectList.GetAt(at);
        CRoomData* r = room_of(unit);
        if (!r) continue;
        keep_unit_foundation(c, *r);
        delete_other_units(c, unit->m_id);
        // A unit with its own heating is calculated with its share of the building's leakage and
        // with its own ventilation, if it has any. A centrally heated one gets neither, since copy
        // 1 already accounts for the air it exchanges.
        if (r->m_ownHeating != 0) {
            set_unit_heating(c, *r);
            if (r->m_ownVentilation != 0)
                copy_unit_ventilation(c, *r);
            else
                delete_ventilation(c);
            scale_unit_air_tightness(doc, c, *units[k]);
        } else {
            if (CHeatCoolData* h = c.GetHeatCoolData()) h->supplementary1Present = h->supplementary2Present = 0;
            delete_ventilation(c);
            set_unit_no_air_leakage(c, *r);
        }
        copy_unit_hot_water(c, *r);
        if (c.GetHotWaterData()) correct_tank_locations(c);
        // The reset must come first; otherwise the unit's loads would be added to those of the
        // whole building.
        reset_unit_baseloads(c);
        sum_room_baseloads(c);
        match_unit_basement_temperature(c);
    }
    // Asked for by the house record: every copy also written as a core
    // house data file, "MURB<i>.hdf" in the user's data folder.
    if (CHouseData* h = doc.GetHouseData(); h && std::string(h->m_text25) == "MURB-HDF") {
        // Written after the copies are prepared and before they are calculated, so the files show
        // what the core is about to receive and exist even if a calculation fails.
        const std::string folder = house_command_steps().settings().dataFolder;
        for (int i = 0; i < n; ++i) {
            WorkingHouse active(copies[i].get());
            CHouseDoc::ExportHouse(CString(folder + "MURB" + std::to_string(i) + ".hdf"), copies[i].get(), 1);
        }
    }
    int ok = 1;
    // Runs backwards so that the whole building, copy 0, is the last one calculated.
    for (int i = n - 1; i >= 0; --i) {
        {
            // The inner scope ends before the original is made active below: the copy is active
            // for the calculation, the original for reading its results.
            WorkingHouse active(copies[i].get());
            ok = bridge.Calculate(*copies[i], 0, 1);
        }
        // The first failure ends the run. Copies with higher numbers have already stored their
        // results and capacities; the remaining result sets are not filled.
        if (!ok) {
            host::message_box("INTERNAL ERROR: MURB calculations failed for iteration " + std::to_string(i) + "!",
                              "Ruvovar", host::Buttons::Ok);
            break;
        }
        WorkingHouse active(&doc);
        bridge.GetResults(doc, *results[i]);
        store_calculated_capacity(doc, *results[i], i);
    }
    return ok ? 1 : 0;
}
