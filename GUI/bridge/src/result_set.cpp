// The results record's operations: the multi-unit runs combined into one
// record, the fuel quantities and costs under the four-block rate rule, the
// rating and reference consumption, the weighted energy and the emissions.
//
// Every operation reads the house it is given; without one, the house the
// set belongs to, and only then the active house.  So two open houses with
// different fuel libraries each get their own costs whichever is active.
//
// Record fields the results read, by role (one place, so a later change of
// roles touches only this block):
//   room:       kind m_roomType (1-5 dwelling unit, 6 common area); own
//               heating / hot water / ventilation m_ownHeating,
//               m_ownHotWater, m_ownVentilation; heating system kind
//               m_heatingWords1to3[0], fuel code m_heatingWords1to3[1],
//               capacity m_heatingCapacity with unit flag m_capacityInKw,
//               extra heating value m_heatingValue1; supplementary heater
//               flag m_heatingWord9 with value m_heatingValue4; hot-water
//               fuel codes m_waterKindA[0..1]; daily hot-water load
//               m_hotWaterUse averaging m_waterTemperature; four electrical
//               figures m_loadA, m_loadB, m_loadC, m_valueC; appliance 1
//               m_applianceAPresent / m_applianceACount (fuel) /
//               m_applianceADeduction (daily MJ), appliance 2 the B fields
//               with m_applianceBDeductionOne; occupants m_occupants[0..2].
//   base loads: four electrical figures applianceLoad, interiorLighting,
//               exteriorLoad, otherLoad; hot-water load hotWaterLoad
//               averaging hotWaterTemperature; appliance k (0, 1) enabled
//               blInts2[k], fuel blCodes3[k], daily MJ blValues10[k];
//               credits creditValues[0..6] with creditFlags[0..6] (0 and 1
//               count in every kind; flag 6 adds creditValues[6] and
//               blValue13) and the six optional values lightingValues with
//               lightingFlags.
//   heating:    system kind systemKind (1 electric), fuel, heat-pump kind
//               heatPumpKind (1-3), capacity (baseboardCapacity for kind 1)
//               with capacityInKw; supplementary k present
//               supplementary1Present / supplementary2Present, type
//               supplementaryType[k], fuel supplementaryCode2[k].
//   hot water:  system kind energySource[0] (7 none); the two fuel codes
//               are the two systems' energy sources energySource[0..1]
//               (systemCode3 is the tank's volume preset, no fuel).
//   house:      house type m_houseType, monthly-rates flag m_monthlyRates,
//               rate ids m_rateIds.
#include "rt/std_common.h"

#include "bridge/result_set.h"

#include <algorithm>
#include <cmath>

#include "bridge/core_bridge.h"
#include "qor/blocks/rating_figure.h"
#include "records/fuel_doc.h"
#include "model/baseload_data.h"
#include "model/heatcool_data.h"
#include "model/house_data.h"
#include "model/house_object.h"
#include "model/house_object_list.h"
#include "model/room_data.h"
#include "model/system_data.h"
#include "model/units.h"
#include "qor/blocks/dirwth.h"
#include "qor/blocks/fuel.h"
#include "qor/blocks/rawdat.h"
#include "qor/blocks/summr1.h"

namespace {

std::function<IBridgeDocument*()>& active_house_step() {
    static std::function<IBridgeDocument*()> step;
    return step;
}

// Order B fuel index (0 electricity, 1 gas, 2 oil, 3 propane, 4 wood) to
// order A (electricity, oil, gas, propane, wood) and order C (electricity,
// gas, propane, oil, wood).
constexpr int kBtoA[5] = {0, 2, 1, 3, 4};
constexpr int kBtoC[5] = {0, 1, 3, 2, 4};

bool metric(IBridgeDocument& d) { return d.GetUnitSystem() == units::kMetric; }

bool kind_1245(IBridgeDocument& d) {
    const int k = d.GetProgramMode();
    return k == 1 || k == 2 || k == 4 || k == 5;
}

// The live room records of the house in list order (at most 32 units).
std::vector<CRoomData*> live_rooms(IBridgeDocument& d) {
    std::vector<CRoomData*> out;
    CHouseObjectList& l = d.GetObjectList();
    for (int i = 0; i < l.GetSize(); ++i) {
        CHouseObject* ob = l.GetAt(i);
        if (ob->IsDeleted() || ob->m_type != kTypeRoom) continue;
        if (auto* r = ob->GetDataAs<CRoomData>()) out.push_back(r);
        if (out.size() == 32) break;
    }
    return out;
}

CHouseData* house_record(IBridgeDocument& d) {
    CHouseObjectList& l = d.GetObjectList();
    for (int i = l.GetSize() - 1; i >= 0; --i)
        if (l.GetAt(i)->m_type == kTypeHouse && !l.GetAt(i)->IsDeleted())
            if (auto* h = l.GetAt(i)->GetDataAs<CHouseData>()) return h;
    return nullptr;
}

int rooms_not_kind6(IBridgeDocument& d) {
    int n = 0;
    for (CRoomData* r : live_rooms(d))
        if (r->m_roomType != 6) ++n;
    return n;
}

// Floor area of the live rooms of kind 6, in square metres.
float common_floor_area(IBridgeDocument& d) {
    float g = 0;
    for (CRoomData* r : live_rooms(d))
        if (r->m_roomType == 6) g += r->GetFloorArea();
    if (!metric(d)) g = ConvertUnit(4, units::kImperialToMetric, g);
    return g;
}

float four_loads(const CBaseloadData& b) {
    return b.applianceLoad + b.interiorLighting + b.exteriorLoad + b.otherLoad;
}
float four_loads(const CRoomData& r) { return r.m_loadA + r.m_loadB + r.m_loadC + r.m_valueC; }

// A capacity in kW: taken as it stands when its unit flag is set, else
// from Btu/h.
float capacity_kw(float value, int inKw) { return inKw ? value : value * 0.00029308323f; }

float sum5(const float* v) { return v[0] + v[1] + v[2] + v[3] + v[4]; }

// Wood heating values (MJ per cord-like unit a, per tonne b) by wood kind.
void wood_values(int kind, float& a, float& b) {
    switch (kind) {
        case 5: a = 13956, b = 24000; break;
        case 6: a = 17738, b = 30500; break;
        case 7: a = 10753, b = 18490; break;
        case 8: a = 19800, b = 24000; break;
        default: a = 1, b = 1; break;
    }
}

// Factor from MJ to the units of a rate, by fuel index (order B) and the
// rate's units code; 0 for a code the fuel does not have.
float rate_factor(int fuel, int code, float a, float b) {
    switch (fuel) {
        case 0:
            if (code == 1) return 0.277778f;
            if (code == 2) return 0.001f;
            break;
        case 1:
            if (code == 1) return 0.001f;
            // Million Btu, or therms (a tenth of one).
            if (code == 2) return 0.000947817f;
            if (code == 3) return 0.00947817f;
            if (code == 4) return 0.0268392f;
            break;
        case 2:
            if (code == 1) return 0.001f;
            if (code == 2) return 0.0259578f;
            if (code == 3) return 0.00570991f;
            if (code == 4) return 0.00685735f;
            break;
        case 3:
            if (code == 1) return 0.001f;
            if (code == 2) return 0.0390625f;
            if (code == 3) return 0.00859254f;
            if (code == 4) return 0.0103192f;
            break;
        case 4:
            if (code == 1) return 0.001f;
            if (code == 2) return 1.0f / a;
            if (code == 3) return 1.1023f / a;
            if (code == 4) return 1.0f / b;
            break;
    }
    return 0.0f;
}

// The kind of wood (fuel code 5 to 8) that device d of the core's fuel
// block burns: the kind the transfer gave the core for the two water
// heaters, the two supplementary heaters and, for every other device, the
// main heating; a kind the core does not know it burns as plain wood (5).
int wood_code_of_device(int d) {
    const int slot = d == 3 ? 158 : d == 4 ? 159 : d == 8 ? 160 : d == 9 ? 161 : 157;
    switch (qor::RAWDAT.GENDES(slot)) {
        case 1: return 6;
        case 2: return 7;
        case 4: return 8;
        default: return 5;
    }
}

// A month's wood in the units of a rate: each kind's share by its own heat
// content (factor(a, b) of its values), what no kind claims by the values
// (a, b) of the house's main kind.
template <class Factor>
float wood_in_units(float total, const float (&byKind)[4], float a, float b, Factor factor) {
    float known = 0, q = 0;
    for (int k = 0; k < 4; ++k) {
        if (byKind[k] == 0) continue;
        float ak = 1, bk = 1;
        wood_values(5 + k, ak, bk);
        q += factor(ak, bk) * byKind[k];
        known += byKind[k];
    }
    // What rounding leaves of the kinds' sum is no wood.
    const float rest = total - known;
    if (rest > 1e-5f * std::fabs(total)) q += factor(a, b) * rest;
    return q;
}

// The four-block rule for one month's quantity q with rate values R0-R9.
float block_cost(float q, const float R[10]) {
    const float L[5] = {R[0], R[2], R[4], R[6], R[8]};
    const float P[5] = {0, R[3], R[5], R[7], R[9]};
    float cost = R[1];
    for (int b = 1; b <= 4; ++b) cost += std::max(0.0f, std::min(q - L[b - 1], L[b] - L[b - 1])) * P[b];
    return cost;
}

// The fuel code of a hot-water energy source: sources from 11 on are water
// heated by the combination space-heating system, of the same source less
// 11.
int water_fuel(int source) { return source >= 11 ? source - 11 : source; }

// The run of unit j (0-based) or null.
const CResultSet* unit_run(CResultSet::Runs runs, int runCount, int j) {
    const int k = 3 + j;
    return runs && k < runCount ? runs[k] : nullptr;
}

int run_count_of(IBridgeDocument& d) { return 3 + static_cast<int>(live_rooms(d).size()); }

}  // namespace

// The house's main wood fuel kind (5-8, 0 when none) as a document that
// does not know its water heaters sees it: the largest of the heating
// supplies that burn a fuel above 4.
int IBridgeDocument::GetMainWoodFuelKind() {
    int kind = 0;
    float best = -1;
    auto offer = [&](float cap, int fuel) {
        if (fuel <= 4) return;
        if (kind == 0 || cap > best) best = cap, kind = fuel;
    };
    if (CHeatCoolData* h = GetHeatCoolData()) {
        offer(capacity_kw(h->capacity, h->capacityInKw), h->fuel);
        if (h->supplementary1Present) offer(0, h->supplementaryCode2[0]);
        if (h->supplementary2Present) offer(0, h->supplementaryCode2[1]);
    }
    for (CRoomData* r : live_rooms(*this))
        if (r->m_ownHeating) offer(capacity_kw(r->m_heatingCapacity, r->m_capacityInKw), r->m_heatingWords1to3[1]);
    return kind >= 5 && kind <= 8 ? kind : 0;
}

void set_active_house_step(std::function<IBridgeDocument*()> step) { active_house_step() = std::move(step); }

IBridgeDocument* ActiveHouse() { return active_house_step() ? active_house_step()() : nullptr; }

IBridgeDocument* CResultSet::HouseFor(IBridgeDocument* doc) const {
    if (doc) return doc;
    if (m_house) return m_house;
    return ActiveHouse();
}

int CResultSet::DaysInMonth(int month) {
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month >= 1 && month <= 12 ? days[month - 1] : 0;
}

// ---------------------------------------------------------------------------
// Rating, reference consumption, weighted energy, emissions

float CResultSet::GetReferenceSpaceHeating(IBridgeDocument& d) const {
    float V = m_houseVolume, A = m_envelopeArea;
    if (!metric(d)) {
        V /= 3.28084f * 3.28084f * 3.28084f;
        A /= 3.28084f * 3.28084f;
    }
    float f = 1.0f;
    if (CHouseData* h = house_record(d))
        if ((h->m_houseType == 11 || h->m_houseType == 12) && V > 0) f = A / V;
    const float s = f > 0.9f ? 1.0f : 0.45f * f + 0.55f;
    return m_degreeDays * 49.0f * s / 6000.0f * (V / 2.5f + 40.0f);
}

float CResultSet::GetOnSiteCredit(IBridgeDocument& d) {
    CBaseloadData* b = d.GetBaseloadData();
    if (!b) return 0;
    const int kind = d.GetProgramMode();
    float c = 0;
    auto on = [](std::int32_t f) { return f != 0; };
    if (kind == 1 || kind == 4 || kind == 5) {
        for (int i = 0; i < 6; ++i)
            if (on(b->creditFlags[i])) c += b->creditValues[i];
        if (on(b->creditFlags[6])) c += b->creditValues[6] + b->blValue13;
        for (int i = 0; i < 6; ++i)
            if (on(b->lightingFlags[i])) c += b->lightingValues[i];
    } else if (kind == 2) {
        for (int i = 0; i < 2; ++i)
            if (on(b->creditFlags[i])) c += b->creditValues[i];
    }
    return c;
}

float CResultSet::GetReferenceBaseload(IBridgeDocument* doc) {
    IBridgeDocument* d = HouseFor(doc);
    if (!d) return 3942.0f;
    const int n = rooms_not_kind6(*d);
    static const float cTable[5] = {0, 20, 24.8f, 36.2f, 45.6f};
    const float c = n >= 5 ? 11.4f * static_cast<float>(n) : cTable[n];
    return common_floor_area(*d) * 0.086f * 3.6f * 365.0f + c * 1314.0f + 3942.0f;
}

float CResultSet::GetReferenceConsumption(IBridgeDocument* doc) {
    IBridgeDocument* d = HouseFor(doc);
    if (!d) return 0;
    const float H = GetReferenceSpaceHeating(*d);
    const int n = rooms_not_kind6(*d);
    static const float lTable[5] = {0, 17082, 21258, 32266, 42515};
    const float L = n >= 5 ? 10629.0f * static_cast<float>(n) : lTable[n];
    const float W = L * 1.136f * (55.0f - m_mainsTemperature) / 45.5f;
    const float B = GetReferenceBaseload(d);
    const float C = GetOnSiteCredit(*d);
    return 3.6f * H + W + std::max(B - 3.6f * C, 0.0f);
}

float CResultSet::GetRating(IBridgeDocument* doc) {
    const float E = sum5(m_fuelEnergy);
    const float R = GetReferenceConsumption(doc);
    if (!(R > 0)) return 0;
    return qor::rating_figure::on_scale(100.0f - 20.0f * E / R);
}

bool CResultSet::HasRating(IBridgeDocument* doc) {
    IBridgeDocument* d = HouseFor(doc);
    return d && rooms_not_kind6(*d) > 0 && GetReferenceConsumption(d) > 0;
}

float CResultSet::GetWeightedAnnualEnergy(IBridgeDocument* doc) {
    IBridgeDocument* d = HouseFor(doc);
    if (!d) return 0;
    const float H = GetReferenceSpaceHeating(*d);
    const float D = (55.0f - m_mainsTemperature) * 4745.0f / 45.5f;
    const float g = m_spaceHeatingElectric >= m_spaceHeatingFossil ? 3.6f : 4.5f;
    const float h = m_hotWaterElectric >= m_hotWaterFossil ? 3.6f : 4.5f;
    return H * g + D * h + 3.6f * GetOnSiteCredit(*d);
}

float CResultSet::GetGreenhouseGasEmissions(float target, IBridgeDocument* doc) {
    IBridgeDocument* d = HouseFor(doc);
    float e[5] = {m_fuelEnergy[0], m_fuelEnergy[2], m_fuelEnergy[1], m_fuelEnergy[3], m_fuelEnergy[4]};  // order B
    // The wood counts as the calculation counted it: its cords (which
    // weigh each end use's kind of wood by its heat content) back in MJ
    // through the cords a MJ of plain wood, so that the house has one
    // emission figure.  A set that holds no cords (filled without a run)
    // counts its wood energy as plain wood.
    const float fcvrt = qor::SUMMR1.FCVRT(5);
    if (m_fuelConsumption[4][4] > 0 && fcvrt > 0) e[4] = m_fuelConsumption[4][4] / fcvrt;
    float delta[5] = {0, 0, 0, 0, 0};
    if (target != -999.0f && d) {
        const float E = sum5(m_fuelEnergy);
        const float R = GetReferenceConsumption(d);
        int k = 0;
        CHeatCoolData* h = d->GetHeatCoolData();
        if (!(h && h->systemKind == 1) && m_spaceHeatingElectric < m_spaceHeatingFossil && h)
            k = std::clamp(h->fuel - 1, 0, 4);
        delta[k] = ((100.0f - target) / 20.0f * R - E) * 0.001f;
        if (k > 0) delta[k] /= 0.8f;
    }
    float factor = 150.6f;
    const int regions = qor::DIRWTH.NREGON;
    if (regions == 13 || regions == 14) {
        const int r = qor::RAWDAT.WTHREG;
        if (r >= 1 && r <= 9)
            factor = 150.6f;
        else if (r == 10)
            factor = 224.4f;
        else if (r >= 11 && r <= 14)
            factor = 252.5f;
    }
    // The credit comes off a copy: the stored electricity stays as it is.
    const float credit = d ? GetOnSiteCredit(*d) * 3.6f : 0.0f;
    const float elec = std::max(0.0f, e[0] - credit);
    return ((delta[0] + elec) * factor + (delta[1] + e[1]) * 50.32390f + (delta[2] + e[2]) * 73.37052f +
            (delta[3] + e[3]) * 60.59478f + (delta[4] + e[4]) * 87.76320f) /
           1000.0f;
}

float CResultSet::GetUnitValue(int unit, IBridgeDocument* doc) {
    if (unit < 1 || unit > 32) return 0;
    float v = m_unitRoomSummary[0][unit - 1];
    IBridgeDocument* d = HouseFor(doc);
    if (!d) return v;
    std::vector<CRoomData*> rooms = live_rooms(*d);
    if (unit > static_cast<int>(rooms.size())) return v;
    CRoomData* r = rooms[static_cast<std::size_t>(unit - 1)];
    // The no-foundation flag: the room sits on no foundation of its own.
    if (r->m_foundationId == 0) return v;
    CHouseObjectList& l = d->GetObjectList();
    int pos = 0;
    for (int i = 0; i < l.GetSize(); ++i) {
        CHouseObject* ob = l.GetAt(i);
        if (ob->IsDeleted() || ob->m_type != kTypeFoundation) continue;
        if (ob->m_id == r->m_foundationId) {
            if (pos < 24) v += m_foundationResults[0][pos];
            break;
        }
        ++pos;
    }
    return v;
}

float CResultSet::GetWeightedRoomAverage(IBridgeDocument* doc) {
    IBridgeDocument* d = HouseFor(doc);
    if (!d) return 0;
    float sum = 0, weight = 0;
    if (CBaseloadData* b = d->GetBaseloadData()) {
        sum += b->hotWaterLoad * b->hotWaterTemperature;
        weight += b->hotWaterLoad;
    }
    float last = 0;
    for (CRoomData* r : live_rooms(*d)) {
        sum += r->m_hotWaterUse * r->m_waterTemperature;
        weight += r->m_hotWaterUse;
        last = r->m_waterTemperature;
    }
    return weight > 0 ? sum / weight : last;
}

// ---------------------------------------------------------------------------
// Base loads

void CResultSet::CollectBaseloads(IBridgeDocument* doc) {
    IBridgeDocument* d = HouseFor(doc);
    if (!d) return;
    if (kind_1245(*d)) {
        const int n = rooms_not_kind6(*d);
        float app = 0, lights = 0, hw = 0;
        static const float tApp[5] = {0, 14, 18, 26, 32}, tLights[5] = {0, 3, 3.4f, 3.4f, 6.8f},
                           tHw[5] = {0, 225, 280, 425, 560};
        if (n >= 5) {
            app = 8.0f * n, lights = 1.7f * n, hw = 140.0f * n;
        } else {
            app = tApp[n], lights = tLights[n], hw = tHw[n];
        }
        const int us = d->GetUnitSystem();
        const float u = us == units::kMetric ? 1.0f : us == units::kImperial ? 0.2199692f : 0.2641721f;
        m_endUse[12] = app * 1314.0f;
        m_endUse[11] = lights * 1314.0f + common_floor_area(*d) * 0.086f * 365.0f * 3.6f;
        m_endUse[13] = lights * 1314.0f;
        m_endUse[14] = 3942.0f;
        m_endUse[15] = hw * u;
    } else {
        CBaseloadData* b = d->GetBaseloadData();
        float v[4] = {0, 0, 0, 0};
        float hw = 0;
        if (b) {
            v[0] = b->applianceLoad, v[1] = b->interiorLighting, v[2] = b->exteriorLoad, v[3] = b->otherLoad;
            hw = b->hotWaterLoad;
        }
        for (CRoomData* r : live_rooms(*d)) {
            v[0] += r->m_loadA, v[1] += r->m_loadB, v[2] += r->m_loadC, v[3] += r->m_valueC;
            hw += r->m_hotWaterUse;
        }
        for (int i = 0; i < 4; ++i) m_baseloads[5 + i] = v[i];
        m_endUse[15] = hw;
    }
}

void CResultSet::CollectBaseloadEnergy(IBridgeDocument* doc) {
    IBridgeDocument* d = HouseFor(doc);
    if (!d) return;
    std::vector<CRoomData*> rooms = live_rooms(*d);
    if (kind_1245(*d)) {
        m_baseloads[0] = 3942.0f;
        m_baseloadByFuel[0] = 3942.0f, m_baseloadByFuel[1] = 0, m_baseloadByFuel[2] = 0;
        for (int m = 0; m < 12; ++m) {
            m_baseloadMonthly[0][m] = DaysInMonth(m + 1) * 3.0f * 3.6f;
            m_baseloadMonthly[1][m] = m_baseloadMonthly[2][m] = 0;
        }
        const int n = rooms_not_kind6(*d);
        static const float tOcc[5] = {0, 2, 2.5f, 2.3333333f, 2.25f}, tLoad[5] = {0, 20.0f, 12.4f, 12.1f, 11.4f};
        const float defOcc = n >= 5 ? 3.0f : tOcc[n], defLoad = n >= 5 ? 11.4f : tLoad[n];
        for (std::size_t j = 0; j < rooms.size(); ++j) {
            CRoomData& r = *rooms[j];
            float load = defLoad, occ = defOcc;
            if (r.m_roomType == 6) {
                load = r.GetFloorArea() * 0.086f;
                if (!metric(*d)) load /= 3.28f * 3.28f;
                occ = 0;
            } else if (r.m_roomType < 1 || r.m_roomType > 5) {
                load = 0, occ = 0;
            }
            float gasDaily = 0, otherDaily = 0, b = 0, w = 0;
            if (r.m_applianceAPresent) {
                b = occ * 0.4838f;
                (r.m_applianceACount == 2 ? gasDaily : otherDaily) += b;
            }
            if (r.m_applianceBPresent) {
                if (occ != 0)
                    w = ((occ * 0.7442f + 1.6892f) * 5.0f + (occ * 1.5837f + 0.9801f) * 7.0f) * 0.03279f * 0.925f;
                (r.m_applianceBCount == 2 ? gasDaily : otherDaily) += r.m_applianceBDeductionOne;
            }
            const float elecDaily = load - b - w;
            m_unitBaseloadElectric[j] = elecDaily * 365.0f * 3.6f;
            m_unitBaseloadGas[j] = gasDaily * 365.0f * 3.6f;
            m_unitBaseloadOther[j] = otherDaily * 365.0f * 3.6f;
            for (int m = 0; m < 12; ++m) {
                const float days = static_cast<float>(DaysInMonth(m + 1));
                m_unitBaseloadMonthly[0][j][m] = days * elecDaily * 3.6f;
                m_unitBaseloadMonthly[1][j][m] = days * gasDaily * 3.6f;
                m_unitBaseloadMonthly[2][j][m] = days * otherDaily * 3.6f;
            }
            m_baseloads[0] += m_unitBaseloadElectric[j];
            m_baseloads[1] += b * 1314.0f;
            m_baseloads[3] += w * 1314.0f;
        }
        return;
    }
    if (CBaseloadData* bl = d->GetBaseloadData()) {
        m_baseloads[0] = four_loads(*bl) * 1314.0f;
        m_baseloads[1] = bl->blValues10[0] * 1314.0f;
        m_baseloads[2] = static_cast<float>(bl->blCodes3[0]);
        m_baseloads[3] = bl->blValues10[1] * 1314.0f;
        m_baseloads[4] = static_cast<float>(bl->blCodes3[1]);
    }
    m_baseloadByFuel[0] = m_baseloads[0];
    m_baseloadByFuel[1] = m_baseloadByFuel[2] = 0;
    for (int k : {1, 3}) (static_cast<int>(m_baseloads[k + 1]) == 2 ? m_baseloadByFuel[1] : m_baseloadByFuel[2]) += m_baseloads[k];
    for (int f = 0; f < 3; ++f)
        for (int m = 0; m < 12; ++m) m_baseloadMonthly[f][m] = DaysInMonth(m + 1) * m_baseloadByFuel[f] / 365.0f;
    for (std::size_t j = 0; j < rooms.size(); ++j) {
        CRoomData& r = *rooms[j];
        const float elec = four_loads(r) * 1314.0f;
        m_unitBaseloadElectric[j] = elec;
        m_baseloads[0] += elec;
        float gasDaily = 0, otherDaily = 0;
        if (r.m_applianceAPresent) (r.m_applianceACount == 2 ? gasDaily : otherDaily) += r.m_applianceADeduction;
        if (r.m_applianceBPresent)
            (r.m_applianceBCount == 2 ? gasDaily : otherDaily) += r.m_applianceBDeductionOne;
        m_unitBaseloadGas[j] = gasDaily * 365.0f * 3.6f;
        m_unitBaseloadOther[j] = otherDaily * 365.0f * 3.6f;
        // The rooms' appliance energies are yearly MJ like the record's.
        if (r.m_applianceAPresent) m_baseloads[1] += r.m_applianceADeduction * 1314.0f;
        if (r.m_applianceBPresent) m_baseloads[3] += r.m_applianceBDeductionOne * 1314.0f;
        for (int m = 0; m < 12; ++m) {
            const float days = static_cast<float>(DaysInMonth(m + 1));
            m_unitBaseloadMonthly[0][j][m] = days * elec / 365.0f;
            m_unitBaseloadMonthly[1][j][m] = days * gasDaily * 3.6f;
            m_unitBaseloadMonthly[2][j][m] = days * otherDaily * 3.6f;
        }
    }
}

void CResultSet::CollectBaseloadCredits(IBridgeDocument* doc) {
    m_baseloadCredits[0] = m_baseloadCredits[1] = 0;
    IBridgeDocument* d = HouseFor(doc);
    if (!d || !kind_1245(*d)) return;
    if (CBaseloadData* b = d->GetBaseloadData())
        for (int i = 0; i < 2; ++i) m_baseloadCredits[i] = b->creditFlags[i] ? b->creditValues[i] : 0.0f;
}

// ---------------------------------------------------------------------------
// Copies from the runs

void CResultSet::CopyHeaderValues(Runs runs) {
    if (!runs || !runs[0]) return;
    m_envelopeArea = runs[0]->m_envelopeArea;
    m_coreValue2 = runs[0]->m_coreValue2;
    m_houseVolume = runs[0]->m_houseVolume;
}

void CResultSet::CopyClimateValues(Runs runs) {
    if (!runs || !runs[0]) return;
    m_degreeDays = runs[0]->m_degreeDays;
    m_mainsTemperature = runs[0]->m_mainsTemperature;
}

void CResultSet::CopyBuildingValue(Runs runs) {
    if (!runs || !runs[0]) return;
    m_buildingValue = runs[0]->m_buildingValue;
    m_summaryValue = runs[0]->m_summaryValue;
}

namespace {

// The smallest value of the heating season in a 13-month pair column.
float season_min(const float v[13][2], int col, float degreeDays) {
    float m = 5e8f;
    std::vector<int> months = {1, 2, 10, 11, 12};
    if (degreeDays >= 3500) months.insert(months.end(), {3, 9});
    for (int mo : months) m = std::min(m, v[mo - 1][col]);
    return m;
}

}  // namespace

void CResultSet::CombineAirChange(IBridgeDocument* doc, Runs runs) {
    IBridgeDocument* d = HouseFor(doc);
    if (!d || !runs || !runs[1]) return;
    const CResultSet& r1 = *runs[1];
    const int runCount = m_runCount ? m_runCount : run_count_of(*d);
    std::copy(&r1.m_airChange[0][0], &r1.m_airChange[0][0] + 26, &m_airChange[0][0]);
    m_ventValues = r1.m_ventValues;
    std::copy(&r1.m_schedule[0][0], &r1.m_schedule[0][0] + 60, &m_schedule[0][0]);
    std::copy(&r1.m_exhaustFlow[0][0], &r1.m_exhaustFlow[0][0] + 12, &m_exhaustFlow[0][0]);
    std::copy(&r1.m_hrvValues[0][0], &r1.m_hrvValues[0][0] + 8, &m_hrvValues[0][0]);
    for (int i = 0; i < 3; ++i) m_ventScalars[i] = r1.m_ventScalars[i];
    std::copy(r1.m_hrvEfficiency, r1.m_hrvEfficiency + 13, m_hrvEfficiency);
    m_ventScalars[3] = r1.m_ventScalars[3];
    m_hrvValue = r1.m_hrvValue;

    std::vector<CRoomData*> rooms = live_rooms(*d);
    const bool met = metric(*d);
    const float Vh = m_houseVolume, Vn = d->GetNetHouseVolume();
    // The envelope area without the rooms that heat themselves.
    float envLess = m_envelopeArea;
    std::vector<float> env(rooms.size());
    for (std::size_t j = 0; j < rooms.size(); ++j) {
        env[j] = rooms[j]->GetWallArea(false) + rooms[j]->GetCeilingArea(false) + rooms[j]->GetExposedFloorArea();
        if (rooms[j]->m_ownHeating) envLess -= env[j];
    }
    for (std::size_t j = 0; j < rooms.size(); ++j)
        if (const CResultSet* u = unit_run(runs, runCount, static_cast<int>(j))) {
            if (rooms[j]->m_ownVentilation) {
                m_ventScalars[3] += u->m_ventScalars[3];
                m_hrvValue += u->m_hrvValue;
            }
        }
    for (int r = 0; r < 13; ++r) {
        const float a0 = Vn * r1.m_airChange[r][0];
        const float a1 = std::max(0.0f, (r1.m_airChange[r][1] - r1.m_airChange[r][0]) * Vn);
        float S0 = a0, S1 = a1;
        for (std::size_t j = 0; j < rooms.size(); ++j) {
            const CResultSet* u = unit_run(runs, runCount, static_cast<int>(j));
            const float vj = rooms[j]->GetVolume();
            float x0 = 0, x1 = 0;
            if (rooms[j]->m_ownHeating && u) {
                x0 = vj * u->m_airChange[r][0];
                S0 += x0;
            } else {
                x0 = envLess > 0 ? env[j] * a0 / envLess : 0.0f;
            }
            if (rooms[j]->m_ownVentilation && u) {
                x1 = std::max(0.0f, vj * (u->m_airChange[r][1] - u->m_airChange[r][0]));
                S1 += x1;
            } else {
                x1 = Vn > 0 ? vj * a1 / Vn : 0.0f;
            }
            m_unitAirChange[j][r][0] = vj > 0 ? x0 / vj : 0.0f;
            m_unitAirChange[j][r][1] = vj > 0 ? (x0 + x1) / vj : 0.0f;
        }
        m_combinedAirChange[r][0] = Vh > 0 ? S0 / Vh : 0.0f;
        m_combinedAirChange[r][1] = Vh > 0 ? (S0 + S1) / Vh : 0.0f;
    }
    auto required = [met](float v) {
        if (!(v > 0)) return 0.0f;
        return std::max(0.3f, (met ? 54.0f : 1906.9951f) / v);
    };
    m_requiredAirChange[0] = required(Vh);
    m_seasonMinAirChangeA[0] = season_min(m_combinedAirChange, 0, m_degreeDays);
    m_seasonMinAirChangeB[0] = season_min(m_combinedAirChange, 1, m_degreeDays);
    const float div = met ? 3.6f : 60.0f;
    m_ventShortfall[0] = std::max(0.0f, (m_requiredAirChange[0] - m_seasonMinAirChangeB[0]) * Vh / div);
    for (std::size_t j = 0; j < rooms.size(); ++j) {
        const float vj = rooms[j]->GetVolume();
        m_requiredAirChange[1 + j] = required(vj);
        m_seasonMinAirChangeA[1 + j] = season_min(m_unitAirChange[j], 0, m_degreeDays);
        m_seasonMinAirChangeB[1 + j] = season_min(m_unitAirChange[j], 1, m_degreeDays);
        m_ventShortfall[1 + j] = std::max(0.0f, (m_requiredAirChange[1 + j] - m_seasonMinAirChangeB[1 + j]) * vj / div);
    }
    for (std::size_t j = 0; j < rooms.size(); ++j)
        if (rooms[j]->m_ownVentilation) m_ventShortfall[0] += m_ventShortfall[1 + j];
}

void CResultSet::CombineHeatLoss(IBridgeDocument* doc, Runs runs) {
    IBridgeDocument* d = HouseFor(doc);
    if (!d || !runs || !runs[0] || !runs[1]) return;
    for (int i = 1; i < 8; ++i) m_heatLoss[i] = runs[0]->m_heatLoss[i];
    m_heatLoss[0] = runs[1]->m_heatLoss[0];
    const int n = m_runCount ? m_runCount : run_count_of(*d);
    std::vector<CRoomData*> rooms = live_rooms(*d);
    for (std::size_t j = 0; j < rooms.size(); ++j)
        if (const CResultSet* u = unit_run(runs, n, static_cast<int>(j)))
            if (rooms[j]->m_ownHeating) m_heatLoss[0] += u->m_heatLoss[0];
}

void CResultSet::CombineHeatingMonthly(IBridgeDocument* doc, Runs runs) {
    IBridgeDocument* d = HouseFor(doc);
    if (!d || !runs || !runs[1]) return;
    std::copy(runs[1]->m_heatingMonthly, runs[1]->m_heatingMonthly + 12, m_heatingMonthly);
    const int n = m_runCount ? m_runCount : run_count_of(*d);
    std::vector<CRoomData*> rooms = live_rooms(*d);
    for (std::size_t j = 0; j < rooms.size(); ++j)
        if (const CResultSet* u = unit_run(runs, n, static_cast<int>(j)))
            if (rooms[j]->m_ownHeating)
                for (int m = 0; m < 12; ++m) m_heatingMonthly[m] += u->m_heatingMonthly[m];
}

void CResultSet::CombineEndUseEnergy(IBridgeDocument* doc, Runs runs) {
    IBridgeDocument* d = HouseFor(doc);
    if (!d || !runs || !runs[0] || !runs[1] || !runs[2]) return;
    const CResultSet &r0 = *runs[0], &r1 = *runs[1], &r2 = *runs[2];
    for (int i : {0, 1, 20, 7, 9, 10}) m_endUse[i] = r1.m_endUse[i];
    for (int i : {2, 3, 16}) m_endUse[i] = r2.m_endUse[i];
    for (int i : {6, 8, 19, 21, 22, 23}) m_endUse[i] = r0.m_endUse[i];
    CHotWaterData* hw = d->GetHotWaterData();
    const bool kind6 = hw && hw->energySource[0] == 6;
    m_endUse[4] = kind6 ? 0.0f : r2.m_endUse[2];
    m_endUse[5] = r2.m_endUse[3];
    m_endUse[17] = r1.m_endUse[0] + r1.m_endUse[1];
    m_endUse[18] = !hw ? 0.0f : kind6 ? r2.m_endUse[3] : r2.m_endUse[2] + r2.m_endUse[3];
    for (int m = 0; m < 12; ++m) {
        for (int row : {0, 1, 5, 7, 8}) m_endUseMonthly[row][m] = r1.m_endUseMonthly[row][m];
        for (int row : {2, 3}) m_endUseMonthly[row][m] = r2.m_endUseMonthly[row][m];
        for (int row : {4, 6}) m_endUseMonthly[row][m] = r0.m_endUseMonthly[row][m];
    }
    const int n = m_runCount ? m_runCount : run_count_of(*d);
    std::vector<CRoomData*> rooms = live_rooms(*d);
    for (std::size_t j = 0; j < rooms.size(); ++j) {
        const CResultSet* u = unit_run(runs, n, static_cast<int>(j));
        if (!u) continue;
        m_unitSpaceHeating[j] = u->m_endUse[0] + u->m_endUse[1];
        m_unitHotWater[j] = u->m_endUse[2] + u->m_endUse[3];
        m_unitHotWaterPrimary[j] = u->m_endUse[2];
        m_unitHotWaterSecondary[j] = u->m_endUse[3];
        if (rooms[j]->m_ownHeating) {
            for (int i : {0, 1, 20}) m_endUse[i] += u->m_endUse[i];
            m_endUse[9] = u->m_endUse[9];
            m_endUse[10] = u->m_endUse[10];
            for (int m = 0; m < 12; ++m) {
                m_endUseMonthly[0][m] += u->m_endUseMonthly[0][m];
                m_endUseMonthly[1][m] += u->m_endUseMonthly[1][m];
                m_endUseMonthly[7][m] = u->m_endUseMonthly[7][m];
                m_endUseMonthly[8][m] = u->m_endUseMonthly[8][m];
            }
        }
        if (rooms[j]->m_ownHotWater) {
            for (int i : {2, 3, 16}) m_endUse[i] += u->m_endUse[i];
            for (int m = 0; m < 12; ++m) {
                m_endUseMonthly[2][m] += u->m_endUseMonthly[2][m];
                m_endUseMonthly[3][m] += u->m_endUseMonthly[3][m];
            }
        }
        if (rooms[j]->m_ownVentilation) {
            m_endUse[7] = u->m_endUse[7];
            for (int m = 0; m < 12; ++m) m_endUseMonthly[5][m] = u->m_endUseMonthly[5][m];
        }
    }
}

void CResultSet::CombineEnergyByFuel(IBridgeDocument* doc, Runs runs) {
    IBridgeDocument* d = HouseFor(doc);
    if (!d || !runs || !runs[1] || !runs[2]) return;
    const CResultSet &r1 = *runs[1], &r2 = *runs[2];
    const int n = m_runCount ? m_runCount : run_count_of(*d);
    std::vector<CRoomData*> rooms = live_rooms(*d);

    enum class Use { Other, Heating, HotWater };
    // Charges energy E with its monthly values to fuel code k, for the
    // house and, with a unit index, for that unit's own arrays too.
    auto charge = [&](float E, const float* monthly, int code, Use use, int unit) {
        int b;  // order B
        if (code >= 1 && code <= 4)
            b = code - 1;
        else if (use == Use::HotWater && (code == 6 || code == 7))
            // Hot-water codes 6 and 7 buy no fuel of their own: their energy
            // is charged to electricity so that none leaves the totals.
            b = 0;
        else if (code >= 5 && code <= 10)
            b = 4;
        else
            return;
        m_fuelCodeEnergy[b] += E;
        m_fuelEnergy[kBtoA[b]] += E;
        // The kind of the wood: heating codes 5 to 8, hot-water sources 5
        // and 8 to 10 (the heating codes 5 to 8); other codes name none.
        const int wood = use == Use::HotWater && code >= 8 ? code - 2 : code;
        const int k = b == 4 && wood >= 5 && wood <= 8 ? wood - 5 : -1;
        for (int m = 0; m < 12; ++m) {
            const float v = monthly ? monthly[m] : DaysInMonth(m + 1) * E / 365.0f;
            m_monthlyFuelEnergy[b][m] += v;
            m_monthlyByFuel[kBtoA[b]][m] += v;
            if (unit >= 0) m_unitMonthlyFuelEnergy[b][unit][m] += v;
            if (k >= 0) {
                m_monthlyWoodByKind[k][m] += v;
                if (unit >= 0) m_unitMonthlyWoodByKind[k][unit][m] += v;
            }
        }
        if (unit >= 0) m_unitFuelCodeEnergy[b][unit] += E;
        if (use == Use::Heating && b <= 3) (b == 0 ? m_spaceHeatingElectric : m_spaceHeatingFossil) += E;
        if (use == Use::HotWater && b <= 3) (b == 0 ? m_hotWaterElectric : m_hotWaterFossil) += E;
    };

    // 1. Electricity of the base loads and the central fans.
    m_fuelEnergy[0] += m_baseloads[0] + r1.m_endUse[7];
    m_fuelCodeEnergy[0] += m_baseloadByFuel[0] + r1.m_endUse[7];
    m_fuelCodeEnergy[1] += m_baseloadByFuel[1];
    m_fuelCodeEnergy[3] += m_baseloadByFuel[2];
    for (int m = 0; m < 12; ++m) {
        const float e = m_baseloadMonthly[0][m] + r1.m_endUseMonthly[5][m];
        m_monthlyFuelEnergy[0][m] += e;
        m_monthlyByFuel[0][m] += e;
        m_monthlyFuelEnergy[1][m] += m_baseloadMonthly[1][m];
        m_monthlyFuelEnergy[3][m] += m_baseloadMonthly[2][m];
    }
    for (std::size_t j = 0; j < rooms.size(); ++j) {
        m_unitFuelCodeEnergy[0][j] += m_unitBaseloadElectric[j];
        m_unitFuelCodeEnergy[1][j] += m_unitBaseloadGas[j];
        m_unitFuelCodeEnergy[3][j] += m_unitBaseloadOther[j];
        for (int m = 0; m < 12; ++m) {
            m_unitMonthlyFuelEnergy[0][j][m] += m_unitBaseloadMonthly[0][j][m];
            m_unitMonthlyFuelEnergy[1][j][m] += m_unitBaseloadMonthly[1][j][m];
            m_unitMonthlyFuelEnergy[3][j][m] += m_unitBaseloadMonthly[2][j][m];
        }
    }
    for (int i = 0; i < 5; ++i) m_fuelValues[i] = r1.m_fuelValues[i];
    // 2. The fuel-fired appliances.
    for (int k : {1, 3}) {
        const int code = static_cast<int>(m_baseloads[k + 1]);
        const int a = code == 2 ? 2 : code == 4 ? 3 : -1;  // order A
        if (a < 0) continue;
        m_fuelEnergy[a] += m_baseloads[k];
        for (int m = 0; m < 12; ++m) m_monthlyByFuel[a][m] += DaysInMonth(m + 1) * m_baseloads[k] / 365.0f;
    }
    // 3. Central space heating (run 1).
    CHeatCoolData* h = d->GetHeatCoolData();
    const int a = !h ? 1 : h->systemKind == 1 ? 1 : h->fuel;
    const bool heatPump = h && h->heatPumpKind >= 1 && h->heatPumpKind <= 3;
    if (heatPump) {
        charge(r1.m_endUse[0], r1.m_endUseMonthly[0], 1, Use::Heating, -1);
        charge(r1.m_endUse[1], r1.m_endUseMonthly[1], a, Use::Heating, -1);
    } else {
        charge(r1.m_endUse[0], r1.m_endUseMonthly[0], a, Use::Heating, -1);
    }
    // 4. The two supplementary systems.
    if (h) {
        charge(r1.m_endUse[9], r1.m_endUseMonthly[7], h->supplementaryCode2[0], Use::Heating, -1);
        charge(r1.m_endUse[10], r1.m_endUseMonthly[8], h->supplementaryCode2[1], Use::Heating, -1);
    }
    // 5. Central hot water (run 2).
    if (CHotWaterData* hw = d->GetHotWaterData()) {
        charge(r2.m_endUse[2], r2.m_endUseMonthly[2], water_fuel(hw->energySource[0]), Use::HotWater, -1);
        charge(r2.m_endUse[3], r2.m_endUseMonthly[3], water_fuel(hw->energySource[1]), Use::HotWater, -1);
    }
    // 6. The units with their own systems.
    for (std::size_t j = 0; j < rooms.size(); ++j) {
        const CResultSet* u = unit_run(runs, n, static_cast<int>(j));
        if (!u) continue;
        CRoomData& r = *rooms[j];
        const int uj = static_cast<int>(j);
        if (r.m_ownHeating) {
            const int kind = r.m_heatingWords1to3[0], fuel = r.m_heatingWords1to3[1];
            if (kind == 5) {
                // A heat pump with a back-up: end use 1 is the pump's
                // electricity, end use 2 the back-up's fuel (with fuel 1
                // the back-up's electricity, not end use 1 once more).
                charge(u->m_endUse[0], u->m_endUseMonthly[0], 1, Use::Heating, uj);
                charge(u->m_endUse[1], u->m_endUseMonthly[1], fuel, Use::Heating, uj);
            } else {
                charge(u->m_endUse[0], u->m_endUseMonthly[0], fuel, Use::Heating, uj);
            }
            for (int i = 0; i < 5; ++i) m_fuelValues[i] += u->m_fuelValues[i];
            if (r.m_heatingWord9) charge(u->m_endUse[9], u->m_endUseMonthly[7], 5, Use::Heating, uj);
            const float fans = (u->m_endUse[20] + u->m_endUse[21]) * 3.6f;
            charge(fans, nullptr, 1, Use::Other, uj);
        }
        if (r.m_ownHeating || r.m_ownVentilation) charge(u->m_endUse[7], u->m_endUseMonthly[5], 1, Use::Other, uj);
        if (r.m_ownHotWater) {
            charge(u->m_endUse[2], u->m_endUseMonthly[2], water_fuel(r.m_waterKindA[0]), Use::HotWater, uj);
            charge(u->m_endUse[3], u->m_endUseMonthly[3], water_fuel(r.m_waterKindA[1]), Use::HotWater, uj);
        }
    }
}

void CResultSet::CombineFuelConsumption(IBridgeDocument* doc, Runs runs) {
    IBridgeDocument* d = HouseFor(doc);
    if (!d || !runs || !runs[0] || !runs[1] || !runs[2]) return;
    for (int i = 0; i < 5; ++i) {
        m_fuelConsumption[0][i] = runs[1]->m_fuelConsumption[0][i];
        m_fuelConsumption[2][i] = runs[2]->m_fuelConsumption[2][i];
        m_fuelConsumption[1][i] = runs[0]->m_fuelConsumption[1][i];
        m_fuelConsumption[3][i] = runs[0]->m_fuelConsumption[3][i];
    }
    const int n = m_runCount ? m_runCount : run_count_of(*d);
    std::vector<CRoomData*> rooms = live_rooms(*d);
    for (std::size_t j = 0; j < rooms.size(); ++j)
        if (const CResultSet* u = unit_run(runs, n, static_cast<int>(j)))
            for (int i = 0; i < 5; ++i) {
                if (rooms[j]->m_ownHeating) m_fuelConsumption[0][i] += u->m_fuelConsumption[0][i];
                if (rooms[j]->m_ownHotWater) m_fuelConsumption[2][i] += u->m_fuelConsumption[2][i];
            }
    // The year of each bought fuel is the building's energy of that fuel
    // (what its costs, its rating and its results record read): the
    // columns come from different runs, and the fans outside the heating
    // hours of the whole building's run (the last column) are not those of
    // the runs the heating column takes. The last column holds what the
    // heating and hot water leave of that year; cooling, which the energy
    // by fuel does not hold, stays as the run gave it. Wood keeps the
    // runs' table (its quantity is by its kinds).
    for (int i = 0; i < 4; ++i) {
        float rest = MetricFuelQuantity(i, m_fuelEnergy[kBtoA[i]]) - m_fuelConsumption[0][i] - m_fuelConsumption[2][i];
        // What is left of a fuel the rest does not burn is rounding.
        if (std::fabs(rest) < 0.005f) rest = 0;
        m_fuelConsumption[3][i] = rest;
    }
    for (int i = 0; i < 5; ++i)
        m_fuelConsumption[4][i] =
            m_fuelConsumption[0][i] + m_fuelConsumption[1][i] + m_fuelConsumption[2][i] + m_fuelConsumption[3][i];
}

float CResultSet::MetricFuelQuantity(int fuel, float mj) {
    static const float kPerMJ[4] = {1 / 3.6f, 0.0268392f, 0.0259578f, 0.0390625f};
    return fuel >= 0 && fuel < 4 ? mj * kPerMJ[fuel] : 0.0f;
}

void CResultSet::CombineRoomResults(IBridgeDocument* doc, Runs runs) {
    IBridgeDocument* d = HouseFor(doc);
    if (!d || !runs || !runs[0]) return;
    const CResultSet& r0 = *runs[0];
    std::copy(r0.m_roomTotals, r0.m_roomTotals + 16, m_roomTotals);
    std::copy(&r0.m_foundationResults[0][0], &r0.m_foundationResults[0][0] + 96, &m_foundationResults[0][0]);
    const int n = m_runCount ? m_runCount : run_count_of(*d);
    std::vector<CRoomData*> rooms = live_rooms(*d);
    // Rows of m_roomSummary: 0 (12), 1 (13), 2 (10), 3 (11), 4 (8), 5 (9),
    // 6-9 (4-7).
    for (std::size_t j = 0; j < rooms.size(); ++j) {
        for (int m = 0; m < 26; ++m) m_roomValues[m][j] = r0.m_roomValues[m][j];
        for (int row : {0, 1, 6, 7, 8, 9}) m_roomSummary[row][j] = r0.m_roomSummary[row][j];
        const CResultSet* u = unit_run(runs, n, static_cast<int>(j));
        if (u)
            for (int row : {4, 5}) m_roomSummary[row][j] = u->m_roomSummary[row][j];
        const CResultSet* v = rooms[j]->m_ownVentilation && u ? u : &r0;
        for (int row : {2, 3}) m_roomSummary[row][j] = v->m_roomSummary[row][j];
        for (int k = 0; k < 4; ++k) m_unitRoomSummary[k][j] = v->m_unitRoomSummary[k][j];
    }
}

void CResultSet::CombineSystemValues(Runs runs) {
    if (!runs || !runs[0] || !runs[1] || !runs[2]) return;
    for (int i : {0, 1, 7, 9, 13}) m_systemValues[i] = runs[1]->m_systemValues[i];
    for (int i : {2, 3}) m_systemValues[i] = runs[2]->m_systemValues[i];
    for (int i : {4, 5, 6, 8, 10, 11, 12}) m_systemValues[i] = runs[0]->m_systemValues[i];
}

void CResultSet::CombineDesignValues(IBridgeDocument* doc, Runs runs) {
    if (!runs || !runs[0]) return;
    const CResultSet& r0 = *runs[0];
    std::copy(r0.m_zoneControl, r0.m_zoneControl + 48, m_zoneControl);
    std::copy(&r0.m_zoneSummary[0][0][0], &r0.m_zoneSummary[0][0][0] + 81, &m_zoneSummary[0][0][0]);
    std::copy(r0.m_componentCounts, r0.m_componentCounts + 26, m_componentCounts);
    for (int i = 0; i < 25; ++i) m_componentNames[i] = r0.m_componentNames[i];
    std::copy(r0.m_componentValues, r0.m_componentValues + 26, m_componentValues);
    std::copy(r0.m_componentArea, r0.m_componentArea + 26, m_componentArea);
    std::copy(r0.m_componentRsi, r0.m_componentRsi + 26, m_componentRsi);
    std::copy(r0.m_componentHeatLoss, r0.m_componentHeatLoss + 27, m_componentHeatLoss);
    m_generalValues = r0.m_generalValues;
    std::copy(r0.m_codeLetters, r0.m_codeLetters + 4, m_codeLetters);
    m_runStatus = r0.m_runStatus;
    std::copy(r0.m_generalTail, r0.m_generalTail + 7, m_generalTail);
    // [13] of the system values: run 1 plus every unit heating itself.
    IBridgeDocument* d = HouseFor(doc);
    if (!d || !runs[1]) return;
    m_systemValues[13] = runs[1]->m_systemValues[13];
    const int n = m_runCount ? m_runCount : run_count_of(*d);
    std::vector<CRoomData*> rooms = live_rooms(*d);
    for (std::size_t j = 0; j < rooms.size(); ++j)
        if (const CResultSet* u = unit_run(runs, n, static_cast<int>(j)))
            if (rooms[j]->m_ownHeating) m_systemValues[13] += u->m_systemValues[13];
}

void CResultSet::CopySummaryValues(Runs runs) {
    if (!runs || !runs[1] || !runs[2]) return;
    m_statusValues[3] = runs[1]->m_statusValues[3];
    std::copy(runs[2]->m_hotWaterCounts, runs[2]->m_hotWaterCounts + 6, m_hotWaterCounts);
    m_fuelSum78 = runs[1]->m_fuelSum78;
    std::copy(runs[1]->m_heatpmValues, runs[1]->m_heatpmValues + 13, m_heatpmValues);
    m_fuelSum2 = runs[1]->m_fuelSum2;
}

void CResultSet::CombineSystemSummary(IBridgeDocument* doc, Runs runs) {
    m_largestUnitHeating[0] = m_largestUnitHeating[1] = m_largestUnitHeating[2] = 0;
    IBridgeDocument* d = HouseFor(doc);
    if (!d) return;
    const int n = m_runCount ? m_runCount : run_count_of(*d);
    std::vector<CRoomData*> rooms = live_rooms(*d);
    int best = -1;
    for (std::size_t j = 0; j < rooms.size(); ++j)
        if (rooms[j]->m_ownHeating &&
            (best < 0 || rooms[j]->m_heatingCapacity > rooms[static_cast<std::size_t>(best)]->m_heatingCapacity))
            best = static_cast<int>(j);
    if (best < 0) return;
    CRoomData& r = *rooms[static_cast<std::size_t>(best)];
    const CResultSet* u = unit_run(runs, n, best);
    const int kind = r.m_heatingWords1to3[0];
    m_largestUnitHeating[1] = static_cast<float>(kind);
    if (kind == 1) {
        m_largestUnitHeating[0] = r.m_heatingValue1;
        m_largestUnitHeating[2] = 1;
    } else if (kind == 2 || kind == 3) {
        m_largestUnitHeating[0] = u ? u->m_systemValues[3] : 0.0f;
        m_largestUnitHeating[2] = static_cast<float>(r.m_heatingWords1to3[1]);
    } else {
        m_largestUnitHeating[0] = u ? u->m_systemValues[9] : 0.0f;
        m_largestUnitHeating[2] = 1;
    }
}

// ---------------------------------------------------------------------------
// Fuel energy of a single run, quantities and costs

void CResultSet::CollectRunFuelEnergy() {
    const int slots = std::clamp<int>(qor::FUELC01.NUMDEV, 0, 13);
    for (int i = 0; i < 5; ++i) {
        m_fuelEnergy[i] = m_fuelCodeEnergy[i] = 0;
        for (int m = 0; m < 12; ++m) m_monthlyFuelEnergy[i][m] = m_monthlyByFuel[i][m] = 0;
    }
    std::fill(&m_monthlyWoodByKind[0][0], &m_monthlyWoodByKind[0][0] + 48, 0.0f);
    m_spaceHeatingElectric = m_spaceHeatingFossil = m_hotWaterElectric = m_hotWaterFossil = 0;
    for (int s = 1; s <= slots; ++s) {
        const int f = qor::FUELC01.DEVFT(s);
        if (f < 1 || f > 5) continue;
        const float k = (s >= 5 && s <= 7) ? 3.6f : 1.0f;
        const int b = f - 1;
        const int wood = b == 4 ? wood_code_of_device(s) - 5 : -1;
        float year = 0;
        for (int m = 1; m <= 12; ++m) {
            const float v = qor::FUELC01.ECONMN(s, m) * k;
            m_monthlyFuelEnergy[b][m - 1] += v;
            if (wood >= 0) m_monthlyWoodByKind[wood][m - 1] += v;
            m_monthlyByFuel[kBtoA[b]][m - 1] += v;
            year += v;
        }
        m_fuelEnergy[kBtoA[b]] += year;
        m_fuelCodeEnergy[b] += year;
        const bool heating = s == 1 || s == 2 || s == 8 || s == 9, water = s == 3 || s == 4;
        if (heating && b == 0) m_spaceHeatingElectric += year;
        if (heating && b >= 1 && b <= 3) m_spaceHeatingFossil += year;
        if (water && b == 0) m_hotWaterElectric += year;
        if (water && b >= 1 && b <= 3) m_hotWaterFossil += year;
    }
}

void CResultSet::ComputeFuelCosts(IBridgeDocument* doc) {
    IBridgeDocument* d = HouseFor(doc);
    // LoadFuelRates: the house's own library, read for this computation.
    std::fill(&m_rateTable[0][0][0], &m_rateTable[0][0][0] + 600, 0.0f);
    std::fill(&m_rateUnits[0][0], &m_rateUnits[0][0] + 60, 0);
    if (d) {
        CFuelCostDoc lib;
        const CString path = d->GetFuelCostPath();
        CHouseData* h = house_record(*d);
        if (!path.empty() && h && lib.LoadFromFile(path))
            for (int i = 0; i < 5; ++i)
                for (int m = 0; m < 12; ++m) {
                    const int pos = h->m_monthlyRates ? m * 5 + i : i;
                    // The rate the calculation prices the houses with.
                    const CFuelCostData* r = lib.rates.HouseRate(static_cast<int>(h->GetRateId(pos)), i);
                    if (!r) continue;
                    const float R[10] = {r->minimumLimit, r->minimumCharge, r->blockLimit[0], r->blockPrice[0],
                                         r->blockLimit[1], r->blockPrice[1], r->blockLimit[2], r->blockPrice[2],
                                         r->blockLimit[3], r->blockPrice[3]};
                    for (int g = 0; g < 10; ++g) m_rateTable[i][g][m] = R[g];
                    m_rateUnits[i][m] = r->units;
                }
    }
    // ComputeRateQuantities.
    float a = 1, b = 1;
    wood_values(d ? d->GetMainWoodFuelKind() : 0, a, b);
    const int units = d && m_runCount > 3 ? std::min(m_runCount - 3, 32) : 0;
    for (int i = 0; i < 5; ++i) {
        m_fuelQuantity[i] = 0;
        for (int j = 0; j < 32; ++j) m_unitFuelQuantity[i][j] = 0;
    }
    for (int i = 0; i < 5; ++i) m_rateQuantity[i] = 0;
    for (int i = 0; i < 5; ++i)
        for (int m = 0; m < 12; ++m) {
            // A units code the fuel does not have gives no quantity (not the
            // factor of the month before).
            const int code = m_rateUnits[i][m];
            const float c = rate_factor(i, code, a, b);
            const auto factor = [&](float ak, float bk) { return rate_factor(4, code, ak, bk); };
            float kinds[4] = {}, unitKinds[4] = {};
            if (i == 4)
                for (int k = 0; k < 4; ++k) kinds[k] = m_monthlyWoodByKind[k][m];
            // Wood by the kinds it is made of; the other fuels by their factor.
            const auto quantity = [&](float energy, const float (&byKind)[4]) {
                return i == 4 ? wood_in_units(energy, byKind, a, b, factor) : c * energy;
            };
            const int A = kBtoA[i];
            m_monthlyByFuel[5 + A][m] = quantity(m_monthlyByFuel[A][m], kinds);
            m_rateQuantity[A] += m_monthlyByFuel[5 + A][m];
            m_monthlyFuelQuantity[i][m] = quantity(m_monthlyFuelEnergy[i][m], kinds);
            m_fuelQuantity[i] += m_monthlyFuelQuantity[i][m];
            for (int j = 0; j < units; ++j) {
                if (i == 4)
                    for (int k = 0; k < 4; ++k) unitKinds[k] = m_unitMonthlyWoodByKind[k][j][m];
                m_unitMonthlyFuelQuantity[i][j][m] = quantity(m_unitMonthlyFuelEnergy[i][j][m], unitKinds);
                m_unitFuelQuantity[i][j] += m_unitMonthlyFuelQuantity[i][j][m];
            }
        }
    // The four-block cost rule.  The house's quantities hold the units'
    // own quantities as well (the building's totals); the units pay for
    // theirs, so the house is charged for the rest, its common part, and a
    // unit's fuel is not charged twice.
    for (int i = 0; i < 5; ++i) {
        m_houseAnnualCost[i] = 0;
        for (int j = 0; j < 32; ++j) m_unitAnnualCost[i][j] = 0;
        float common[12];
        float commonYear = 0;
        for (int m = 0; m < 12; ++m) {
            float q = m_monthlyFuelQuantity[i][m];
            for (int j = 0; j < units; ++j) q -= m_unitMonthlyFuelQuantity[i][j][m];
            // What rounding leaves of the units' share is no quantity.
            common[m] = q > 1e-4f * m_monthlyFuelQuantity[i][m] ? q : 0.0f;
            commonYear += common[m];
        }
        for (int m = 0; m < 12; ++m) {
            float R[10];
            for (int g = 0; g < 10; ++g) R[g] = m_rateTable[i][g][m];
            const float house = units == 0 && m_hasRunCosts ? m_runMonthlyCost[i][m]
                                : commonYear > 0        ? block_cost(common[m], R)
                                                        : 0.0f;
            m_houseMonthlyCost[i][m] = house;
            m_houseAnnualCost[i] += house;
            float all = house;
            for (int j = 0; j < 32; ++j) {
                const float u = j < units && m_unitFuelQuantity[i][j] > 0
                                    ? block_cost(m_unitMonthlyFuelQuantity[i][j][m], R)
                                    : 0.0f;
                m_unitMonthlyCost[i][m][j] = u;
                m_unitAnnualCost[i][j] += u;
                all += u;
            }
            m_monthlyCost[kBtoC[i]][m] = all;
        }
    }
    m_totalCost = 0;
    for (int i = 0; i < 5; ++i) {
        float year = 0;
        for (int m = 0; m < 12; ++m) year += m_monthlyCost[kBtoC[i]][m];
        m_annualCostC[kBtoC[i]] = year;
        m_annualCost[i] = year;
        m_totalCost += year;
    }
}

void CResultSet::ComputeFuelQuantities(IBridgeDocument* doc) {
    IBridgeDocument* d = HouseFor(doc);
    const int us = d ? d->GetUnitSystem() : units::kMetric;
    float a = 1, b = 1;
    wood_values(d ? d->GetMainWoodFuelKind() : 0, a, b);
    float f[5];  // order B
    f[0] = 0.277778f;
    // The wood in cords in every unit system: a cord is no tonne, and no
    // unit system changes it.
    f[4] = 1.0f / a;
    if (us == units::kMetric) {
        f[2] = 0.0259578f, f[1] = 0.0268392f, f[3] = 0.0390625f;
    } else if (us == units::kImperial) {
        f[2] = 0.00570991f, f[1] = 0.000947817f, f[3] = 0.00859254f;
    } else {
        f[2] = 0.00685735f, f[1] = 0.000947817f, f[3] = 0.0103192f;
    }
    const int units = m_runCount > 3 ? std::min(m_runCount - 3, 32) : 0;
    // Wood in the cords of the kinds it is made of.
    const auto cords = [](float ak, float) { return 1.0f / ak; };
    const auto quantity = [&](int i, float energy, const float (&byKind)[4]) {
        return i == 4 ? wood_in_units(energy, byKind, a, b, cords) : energy * f[i];
    };
    float year[4] = {};
    for (int k = 0; k < 4; ++k)
        for (int m = 0; m < 12; ++m) year[k] += m_monthlyWoodByKind[k][m];
    for (int i = 0; i < 5; ++i) {
        const float none[4] = {};
        m_purchaseQuantity[kBtoA[i]] = quantity(i, m_fuelEnergy[kBtoA[i]], i == 4 ? year : none);
        m_fuelQuantityDefault[i] = 0;
        for (int m = 0; m < 12; ++m) {
            float kinds[4] = {};
            if (i == 4)
                for (int k = 0; k < 4; ++k) kinds[k] = m_monthlyWoodByKind[k][m];
            m_monthlyFuelQuantityDefault[i][m] = quantity(i, m_monthlyFuelEnergy[i][m], kinds);
            m_fuelQuantityDefault[i] += m_monthlyFuelQuantityDefault[i][m];
        }
        for (int j = 0; j < units; ++j) {
            m_unitFuelQuantityDefault[i][j] = 0;
            for (int m = 0; m < 12; ++m) {
                float kinds[4] = {};
                if (i == 4)
                    for (int k = 0; k < 4; ++k) kinds[k] = m_unitMonthlyWoodByKind[k][j][m];
                m_unitMonthlyFuelQuantityDefault[i][j][m] = quantity(i, m_unitMonthlyFuelEnergy[i][j][m], kinds);
                m_unitFuelQuantityDefault[i][j] += m_unitMonthlyFuelQuantityDefault[i][j][m];
            }
        }
    }
}
