/*
 * Stores the ventilation record, converts its units, derives the required flow from six room
 * counts and fills in defaults. ApplyDefaults ties these together: it computes requiredFlow,
 * resets the baseload and room records, copies the flow to supply and exhaust, and then works out
 * the air change rate, the laundry exhaust and the totals. Flows are held in the house's units, so
 * steps that relate them to a volume must choose a matching factor.
 */
#include "rt/std_common.h"

#include "model/vent_data.h"

#include "model/baseload_data.h"
#include "model/house_object_list.h"
#include "model/model_context.h"
#include "model/room_data.h"
#include "record_util.h"

using namespace recordutil;

RUVO_IMPLEMENT_SERIAL(CVentData, CStoredData, VERSIONABLE_SCHEMA | CVentData::kVersion)

void CVentData::Serialize(CArchive& ar) {
    const int v = ar.IsStoring() ? kVersion : LoadedVersion(ar, kVersion, "ventilation data");
    Io io{ar};
    io(ventMode, ventKind, ventCode1, ventCode2, ventCode3, laundryExhaustSetting, ventCode4);
    io(airChangeRate, supplyFlow, exhaustFlow, flowA1, flowB1, flowA2, flowB2, laundryExhaustFlow, flowC1, flowC2,
       flowA3, flowTotalA, flowTotalB, ventValue1);
    io(ventText1, ventText2);
    io(hrvTestTemp1, hrvTestPower1, hrvTestEfficiency1, hrvTestTemp2, hrvTestPower2, hrvTestEfficiency2,
       preheaterCapacity, hrvValue5, hrvValue6);
    io(duct1Codes, duct2Codes);
    io(duct1Length, duct1Diameter, duct1Rsi, duct2Length, duct2Diameter, duct2Rsi);
    io(roomCount1, roomCount2, roomCount3, roomCount4, roomCount5, roomCount6);
    io(requiredFlow, ventValue2, ventCode6, ventValue3);
    if (v >= 1) io(controlKind3, controlTemp3a, controlTemp3b, controlKind4, controlTemp4a, controlTemp4b);
    if (v >= 2) io(ventCode5);
    // The file order follows the versions, not the numbers: controls 3 and 4 come with version 1,
    // and controls 1, 2, 5 and 6 only here.
    if (v >= 3)
        io(controlKind1, controlTemp1a, controlTemp1b, controlKind2, controlTemp2a, controlTemp2b, controlKind5,
           controlTemp5a, controlTemp5b, controlKind6, controlTemp6a, controlTemp6b);
    if (v >= 4) io(ventCode7);
    if (v >= 5) io(ventVolume);
}

void CVentData::ConvertUnits(int d) {
    conv(duct1Length, kLength, d);
    conv(duct2Length, kLength, d);
    conv(duct1Diameter, kMillimetres, d);
    conv(duct2Diameter, kMillimetres, d);
    for (float* f : {&supplyFlow, &exhaustFlow, &flowA1, &flowB1, &flowA2, &flowB2, &laundryExhaustFlow, &flowC1,
                     &flowC2, &flowA3, &flowTotalA, &flowTotalB, &requiredFlow})
        conv(*f, kFlow, d);
    conv(hrvTestTemp1, kTemperature, d);
    conv(hrvTestTemp2, kTemperature, d);
    conv(duct1Rsi, kRsi, d);
    conv(duct2Rsi, kRsi, d);
    for (float* t : {&controlTemp3a, &controlTemp3b, &controlTemp4a, &controlTemp4b, &controlTemp1a, &controlTemp1b,
                     &controlTemp2a, &controlTemp2b, &controlTemp5a, &controlTemp5b, &controlTemp6a,
                     &controlTemp6b})
        conv(*t, kTemperature, d);
    conv(ventVolume, kVolume, d);
}

// True when the larger total flow, as air changes per hour, is above airChangeRate less a margin
// of 0.2. With 50 L/s in 500 m3 the rate is 0.36, so a stored rate of 0.5 gives true and 0.6 gives
// false.
bool CVentData::ExceedsRate(int imperial, float volume) const {
    float a = flowTotalA, b = flowTotalB, v = volume;
    if (imperial != 0) {
        // All three values go to metric first because the factor 3.6 below fits only L/s and m3.
        v = ConvertUnit(kVolume, units::kImperialToMetric, v);
        a = ConvertUnit(kFlow, units::kImperialToMetric, a);
        b = ConvertUnit(kFlow, units::kImperialToMetric, b);
    }
    if (v == 0.0f) return false;
    const double ra = a * 3.6 / v, rb = b * 3.6 / v;
    const double m = ra > rb ? ra : rb;
    return m + 0.2 > airChangeRate;
}

// Takes the house kind from the active document; without one the single-house rule applies.
// ApplyDefaults passes the kind of its own document instead.
void CVentData::ComputeRequiredFlow(int imperial) {
    IHouseDocument* doc = ActiveHouseDocument();
    computeRequiredFlow(doc && doc->IsMURB(), imperial);
}

void CVentData::computeRequiredFlow(bool multiUnit, int imperial) {
    const int r1 = roomCount1, r2 = roomCount2, r3 = roomCount3, r4 = roomCount4, r5 = roomCount5, r6 = roomCount6;
    double flow;
    if (multiUnit) {
        // Each count has its own flow, and the first room of the sixth count is free: two rooms in
        // r2 and three in r6 need 45 + 10 = 55 L/s.
        flow = 15.0 * r1 + 22.5 * r2 + 30.0 * r3 + 37.5 * r4 + 15.0 * r5 + 5.0 * (r6 - 1);
    } else {
        flow = 5.0 * (r1 + r3 + r4 + r5);
        // The first r2 room needs 10 and each further one 5, so two add 15; the test keeps a count
        // of 0 from adding 5.
        if (r2 != 0) flow += 10.0 + 5.0 * (r2 - 1);
        flow += 5.0 * (r6 - 1);
    }
    requiredFlow = static_cast<float>(flow);
    // Both rules work in L/s, so the conversion comes last.
    if (imperial != 0) conv(requiredFlow, kFlow, units::kToImperial);
}

void CVentData::CopyRequiredToSupply() {
    if (IsModeOne()) supplyFlow = requiredFlow;
}

void CVentData::CopyRequiredToExhaust() {
    if (IsModeOne()) exhaustFlow = requiredFlow;
}

// The totals do not follow the flows by themselves, so this must run after any of these parts
// changes. flowC1 and flowC2 enter neither total.
void CVentData::UpdateFlowTotals() {
    flowTotalB = flowB1 + flowB2 + laundryExhaustFlow;
    flowTotalA = flowA1 + flowA2 + flowA3;
}

int CVentData::CountRoomDevices(IHouseDocument* doc) const {
    if (!doc) return 0;
    if (!doc->IsMURB()) {
        const CBaseloadData* bl = doc->GetBaseloadData();
        // A single house has at most one device, whatever the baseload record's laundryCount says.
        return bl && bl->laundryLocation > 0 ? 1 : 0;
    }
    const CHouseObjectList& list = doc->GetObjectList();
    int n = 0;
    for (int i = 0; i < list.GetSize(); ++i) {
        const CHouseObject* c = list.GetAt(i);
        if (c->IsDeleted()) continue;
        if (c->m_type == kTypeRoom) {
            // In a multi-unit house flagged rooms and the baseload components' counts add up:
            // three flagged rooms and a laundryCount of 2 make 5.
            if (const auto* r = c->GetDataAs<CRoomData>(); r && r->m_applianceCPresent != 0) ++n;
        } else if (c->m_type == kTypeBaseLoads) {
            if (const auto* bl = c->GetDataAs<CBaseloadData>()) n += bl->laundryCount;
        }
    }
    return n;
}

void CVentData::ApplyDefaults(IHouseDocument* doc) {
    if (!doc) return;
    const bool multiUnit = doc->IsMURB();
    float volume;
    if (multiUnit) {
        doc->UpdateMurbVentRequirement();
        volume = doc->GetNetHouseVolume();
    } else {
        volume = doc->GetHouseVolume(false);
    }
    const int unitSystem = doc->GetUnitSystem();
    computeRequiredFlow(multiUnit, unitSystem);
    // This must come before CountRoomDevices below, since the room defaults can set the
    // m_applianceCPresent flags it counts.
    ApplyDefaultsToHouse(doc);
    ventMode = 1;
    supplyFlow = exhaustFlow = requiredFlow;
    if (ventKind == 1)
        flowA1 = flowB1 = 0;
    else
        flowA1 = flowB1 = requiredFlow;
    double perDevice;
    if (unitSystem == units::kMetric) {
        // A supply of 60 L/s in 720 m3 gives 0.3 air changes per hour; an empty volume gives 0
        // instead of a division by zero.
        airChangeRate = volume > 0 ? static_cast<float>(supplyFlow * 3.6 / volume) : 0.0f;
        perDevice = 1.2;
    } else {
        airChangeRate = volume > 0 ? static_cast<float>(supplyFlow * 60.0 / volume) : 0.0f;
        // The same flow as 1.2 L/s, in cubic feet per minute.
        perDevice = 2.54266;
    }
    const int devices = CountRoomDevices(doc);
    laundryExhaustFlow = static_cast<float>(devices * perDevice);
    laundryExhaustSetting = 1;
    // The totals come last, when the flows they add are already set.
    flowTotalA = flowA1 + flowA2 + flowA3;
    flowTotalB = static_cast<float>(flowB1 + flowB2 + devices * perDevice);
}

// Overwrites other records of the house: the baseload data in either kind of house, and the live
// rooms only in a multi-unit one.
void CVentData::ApplyDefaultsToHouse(IHouseDocument* doc) {
    if (!doc) return;
    if (CBaseloadData* bl = doc->GetBaseloadData()) bl->SetDefaults(doc);
    if (!doc->IsMURB() || !doc->HasRooms()) return;
    CHouseObjectList& list = doc->GetObjectList();
    for (int i = 0; i < list.GetSize(); ++i) {
        CHouseObject* c = list.GetAt(i);
        if (c->IsDeleted() || c->m_type != kTypeRoom) continue;
        if (auto* r = c->GetDataAs<CRoomData>()) r->ApplyDefaults(doc);
    }
}
