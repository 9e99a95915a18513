/*
 * Stores a room record, converts its units, derives its dimensions, areas and volume, and fills in
 * default loads and ventilation. The derived figures are not kept: a Scope finds the room in the
 * active house document by its number, and the getters walk the object list again for the
 * components below it. Wall runs and ceiling or exposed floor areas give a length and a width,
 * which plan() merges with the entered values for floor area, perimeter and volume. Without an
 * active document the sums are 0. Defaults run from ApplyDefaults through ApplyDefaultGains to
 * SetDefaultVentRate.
 */
#include "rt/std_common.h"

#include "model/room_data.h"

#include <cmath>
#include <vector>

#include "model/envelope_data.h"
#include "model/foundation_data.h"
#include "model/heatcool_data.h"
#include "model/house_object_list.h"
#include "model/model_context.h"
#include "model/opening_data.h"
#include "model/system_data.h"
#include "model/vent_data.h"
#include "record_util.h"

using namespace recordutil;

RUVO_IMPLEMENT_SERIAL(CRoomData, CStoredData, VERSIONABLE_SCHEMA | CRoomBase::kVersion)
RUVO_IMPLEMENT_SERIAL(CZoneData, CStoredData, VERSIONABLE_SCHEMA | CRoomBase::kVersion)

// ------------------------------------------------------------ storage
void CRoomBase::Serialize(CArchive& ar) {
    // Storing writes the newest layout; loading replaces this with the file's own number, and the
    // gates below follow it.
    int v = kVersion;
    if (ar.IsLoading()) {
        // A room is always read as an object of the file; without its stored
        // schema (-1) the layout is unknown.
        v = ar.GetObjectSchema();
        // A number above kVersion belongs to a layout that has no gates here, so it is refused
        // just like a missing one.
        if (v < 0 || v > kVersion) {
            CString text;
            text.Format("INTERNAL ERROR: Problem deserializing %s - file version %d not supported.", RecordName(), v);
            ar.Fail(CArchiveException::badSchema, text);
        }
    }
    // The same lists serve storing and loading, so their order is the file format. A new field
    // needs a higher kVersion and a gate of its own; moving a field breaks the files already
    // stored.
    Io io{ar};
    io(m_name, m_roomNumber, m_spare, m_level, m_roomType, m_lengthA, m_lengthB, m_heightEntered, m_lengthEntered,
       m_widthEntered, m_height, m_lengthOrPerimeter, m_widthOrArea, m_exportValue);
    if (v >= 1) io(m_foundationId);
    if (v >= 2) io(m_valueC);
    if (v >= 3) {
        io(m_ownHeating, m_ownHotWater, m_ownVentilation, m_areaMode, m_storeys, m_loadsLocked, m_loadOption,
           m_hotWaterUse, m_waterTemperature, m_occupants, m_occupancy, m_loadA, m_loadB, m_loadC, m_gainFactor);
        io(m_applianceAPresent, m_applianceACount, m_applianceADeduction, m_applianceBPresent, m_applianceBCount,
           m_applianceBDeductionSeveral, m_applianceBDeductionOne, m_applianceCPresent, m_text1, m_text2);
        for (int s = 0; s < 2; ++s) {
            io(m_waterKindA[s], m_waterWordsB[s], m_waterWordsC[s], m_waterWordsD[s], m_tankVolume[s],
               m_energyFactor[s], m_pilotEnergy[s], m_flueDiameter[s]);
            // The version 5 and 6 fields sit inside the version 3 block, ahead of the version 4
            // block. A version 4 file therefore reads this whole block except m_tankInsulation and
            // m_waterValue, which keep the values they had.
            if (v >= 5) io(m_tankInsulation[s]);
        }
        if (v >= 6) io(m_waterValue);
        io(m_text3, m_text4, m_heatingWords1to3, m_heatingValue1, m_heatingEfficiency, m_heatingWord4, m_heatingPilot,
           m_heatingFlue, m_heatingWord5, m_heatingWord6, m_heatingValue2, m_heatingWord7, m_heatingWord8);
        io(m_heatingValue3, m_heatingValue4, m_heatingWord9, m_heatingCapacity, m_capacityInKw, m_capacityMode,
           m_ventKind, m_ventCodes, m_ventFlows, m_ventWord1, m_ventFlow5);
    }
    if (v >= 4)
        io(m_ventMode, m_airChangeRate, m_ventRequirement, m_ventFlow, m_hrvTestTemp1, m_hrvTestTemp2, m_hrvPower,
           m_hrvEfficiency, m_ventValues);
}

// Rescales the record in place for direction d, so a second call applies the factors again. A new
// field that carries a unit must be added here as well as in Serialize, or it keeps its old number
// after a change of unit system.
void CRoomBase::ConvertUnits(int d) {
    conv(m_height, kLength, d);
    conv(m_lengthOrPerimeter, kLength, d);
    // In area mode this field holds an area instead of a width, and an area needs the squared
    // factor: 10 m is 32.8 ft, but 10 m2 is 107.6 ft2.
    conv(m_widthOrArea, m_areaMode != 0 ? kArea : kLength, d);
    conv(m_lengthB, kLength, d);
    conv(m_lengthA, kLength, d);
    for (int s = 0; s < 2; ++s) {
        conv(m_tankVolume[s], kLitres, d);
        conv(m_pilotEnergy[s], kMjPerDay, d);
        conv(m_flueDiameter[s], kMillimetres, d);
        conv(m_tankInsulation[s], kRsi, d);
    }
    for (float& f : m_ventFlows) conv(f, kFlow, d);
    conv(m_ventFlow5, kFlow, d);
    conv(m_waterTemperature, kTemperature, d);
    conv(m_hotWaterUse, kLitres, d);
    conv(m_ventRequirement, kFlow, d);
    conv(m_ventFlow, kFlow, d);
    conv(m_hrvTestTemp1, kTemperature, d);
    conv(m_hrvTestTemp2, kTemperature, d);
    conv(m_heatingPilot, kMjPerDay, d);
    conv(m_heatingFlue, kMillimetres, d);
}

// Height and length are handed over as stored, even where they were not entered, while the floor
// area is worked out from the object list. The result true sets a room apart from the CStoredData
// default, which answers false.
bool CRoomBase::GetRoomGeometry(RoomGeometry& g) const {
    g.height = m_height;
    g.lengthOrPerimeter = m_lengthOrPerimeter;
    g.floorArea = GetFloorArea();
    return true;
}

// ------------------------------------------------------------ sums
namespace {
// The active house document with the room's place in it.
struct Scope {
    // A Scope is meant for one calculation, as it keeps bare pointers into the active document.
    // Without a document list stays null, so code that uses list directly must test doc first.
    IHouseDocument* doc = nullptr;
    CHouseObjectList* list = nullptr;
    int roomId = kNoId;
    int foundationId = 0;
    bool multiUnit = false;

    explicit Scope(const CRoomBase& r) : doc(ActiveHouseDocument()) {
        if (!doc) return;
        list = &doc->GetObjectList();
        // The room is looked up by its number, not by this record's address. If the lookup gives
        // kNoId, belowRoom rejects every component and the room part of a sum is 0.
        roomId = list->GetRoomIdByNumber(r.m_roomNumber);
        foundationId = r.m_foundationId;
        multiUnit = doc->IsMURB();
    }
    bool belowRoom(const CHouseObject* c) const { return roomId != kNoId && c->IsDescendantOfInDoc(doc, roomId); }
    bool belowFoundation(const CHouseObject* c) const {
        return foundationId > 0 && c->IsDescendantOfInDoc(doc, foundationId);
    }
    // The room's sum of value(c) over the components of the types (live ones
    // only unless told), plus the foundation part in a multi-unit house.
    template <class F>
    double sum(std::initializer_list<int> types, bool liveOnly, bool foundationPart, F value) const {
        if (!doc) return 0;
        double room = 0, fnd = 0;
        for (int i = 0; i < list->GetSize(); ++i) {
            const CHouseObject* c = list->GetAt(i);
            if (liveOnly && c->IsDeleted()) continue;
            bool typed = false;
            for (int t : types) typed = typed || c->m_type == t;
            if (!typed) continue;
            // A component below both the room and the foundation is counted once, on the room's
            // side. The foundation part enters the result only in a multi-unit house: 20 below the
            // room and 6 below the foundation give 26 there and 20 elsewhere.
            if (belowRoom(c))
                room += value(c);
            else if (foundationPart && belowFoundation(c))
                fnd += value(c);
        }
        return room + (multiUnit ? fnd : 0);
    }
    // The first live foundation with the associated foundation's id.
    CFoundationData* foundation() const {
        // The result is null without a document or a match, so callers test it before they read
        // any dimensions.
        if (!doc) return nullptr;
        for (int i = 0; i < list->GetSize(); ++i) {
            CHouseObject* c = list->GetAt(i);
            if (!c->IsDeleted() && c->m_type == kTypeFoundation && c->m_id == foundationId)
                return c->GetDataAs<CFoundationData>();
        }
        return nullptr;
    }
};

// Callers must test the result for null; in the area sums a component without its record adds 0.
template <class T>
const T* rec(const CHouseObject* c) {
    return c->GetDataAs<T>();
}
}  // namespace

// Walls below the associated foundation stay out of this sum even in a multi-unit house, whereas
// doors, windows and the component counts take the foundation part in.
float CRoomBase::GetWallArea(bool net) const {
    return static_cast<float>(Scope(*this).sum({kTypeWall}, true, false, [net](const CHouseObject* c) {
        const auto* w = rec<CWallData>(c);
        return !w ? 0.0f : net ? w->GetNetArea(c->m_id) : w->m_area;
    }));
}

float CRoomBase::GetDoorArea(bool net) const {
    return static_cast<float>(Scope(*this).sum({kTypeDoor}, true, true, [net](const CHouseObject* c) {
        const auto* d = rec<CDoorData>(c);
        return !d ? 0.0f : net ? d->GetNetArea(c->m_id) : d->m_area;
    }));
}

// Both ceiling types are read through the same CCeilingData record, so they add up in a single
// pass.
float CRoomBase::GetCeilingArea(bool net) const {
    return static_cast<float>(
        Scope(*this).sum({kTypeCeiling, kTypeCeilingKind45}, true, false, [net](const CHouseObject* c) {
            const auto* g = rec<CCeilingData>(c);
            return !g ? 0.0f : net ? g->GetNetArea(c->m_id) : g->m_area;
        }));
}

float CRoomBase::GetExposedFloorArea() const {
    return static_cast<float>(Scope(*this).sum({kTypeExposedFloor}, true, false, [](const CHouseObject* c) {
        const auto* f = rec<CFloorData>(c);
        return f ? f->m_area : 0.0f;
    }));
}

float CRoomBase::GetWindowArea() const {
    return static_cast<float>(Scope(*this).sum({kTypeWindow}, false, true, [](const CHouseObject* c) {
        const auto* w = rec<CWindowData>(c);
        return w ? w->GetTotalArea() : 0.0f;
    }));
}

// Counts real items, not list entries: a window component with m_count 3 adds 3, while other types
// add 1 each. A window without its record still counts as 1.
int CRoomBase::CountComponents(int type) const {
    return static_cast<int>(Scope(*this).sum({type}, true, true, [](const CHouseObject* c) {
        if (c->m_type != kTypeWindow) return 1;
        const auto* w = rec<CWindowData>(c);
        return w ? static_cast<int>(w->m_count) : 1;
    }));
}

float CRoomBase::GetAverageWallHeight() const {
    const Scope s(*this);
    const double n = s.sum({kTypeWall}, true, false, [](const CHouseObject*) { return 1; });
    if (n <= 0) return 0;
    const double h = s.sum({kTypeWall}, true, false, [](const CHouseObject* c) {
        const auto* w = rec<CWallData>(c);
        return w ? w->m_height : 0.0f;
    });
    return static_cast<float>(h / n);
}

namespace {
// Average wall perimeter of each orientation word 1-9 below the room.
struct WallRuns {
    float average[10] = {};
    int count[10] = {};
    int total = 0;
    bool valid = false;
    int unitSystem = 0;
};

// Groups the room's live walls by m_facingEntry and averages their perimeters, so two walls facing
// 3 with perimeters 4 and 6 give one run of 5. valid stays false without a document, and the
// callers then return 0.
WallRuns wall_runs(const CRoomBase& r) {
    WallRuns w;
    const Scope s(r);
    if (!s.doc) return w;
    w.valid = true;
    w.unitSystem = s.doc->GetUnitSystem();
    float sum[10] = {};
    for (int i = 0; i < s.list->GetSize(); ++i) {
        const CHouseObject* c = s.list->GetAt(i);
        if (c->IsDeleted() || c->m_type != kTypeWall || !s.belowRoom(c)) continue;
        const auto* wall = rec<CWallData>(c);
        if (!wall) continue;
        // The total is raised before the range check, so a wall with an orientation outside 1-9
        // has no run but is still known to exist. The single-wall test in GetShortestWallRun
        // depends on this: one wall facing 1 plus one facing 0 makes a total of 2 and gets no
        // nominal run.
        ++w.total;
        const int o = wall->m_facingEntry;
        // This check also keeps the index inside the ten-element arrays; slot 0 is never filled.
        if (o < 1 || o > 9) continue;
        sum[o] += wall->m_perimeter;
        ++w.count[o];
    }
    for (int o = 1; o <= 9; ++o) w.average[o] = w.count[o] > 0 && sum[o] != 0 ? sum[o] / w.count[o] : 0.0f;
    return w;
}

// A foot is the same length in both non-metric systems, so the imperial direction serves either
// one.
float in_house_units(const WallRuns& w, float metres) {
    return w.unitSystem != units::kMetric ? ConvertUnit(kLength, units::kToImperial, metres) : metres;
}
}  // namespace

float CRoomBase::GetShortestWallRun() const {
    const WallRuns w = wall_runs(*this);
    if (!w.valid) return 0;
    // Here 0 means that no run has been found yet. Orientations without walls average 0 and must
    // be skipped, or they would win as the shortest.
    float best = 0;
    for (int o = 1; o <= 9; ++o)
        if (w.average[o] > 0 && (best == 0 || w.average[o] < best)) best = w.average[o];
    // A room of a single wall facing 1 gets a nominal shortest run.
    if (w.total == w.count[1] && w.count[1] == 1) best = 3.5f;
    // The conversion comes last so that the nominal run is converted too: 3.5 comes out as about
    // 11.5 in feet.
    return in_house_units(w, best);
}

float CRoomBase::GetLongestWallRun() const {
    const WallRuns w = wall_runs(*this);
    if (!w.valid) return 0;
    float best = 0;
    for (int o = 1; o <= 9; ++o)
        if (w.average[o] > best) best = w.average[o];
    return in_house_units(w, best);
}

namespace {
// Derives one side of the room from a wall run and a horizontal area, taken as a square. With a
// run of 6 and a ceiling area of 25 the square's side is 5, and the smaller value, 5, is returned.
// Without walls the square alone decides, with walls alone the run does, and with none of these
// components the side is 0.
float side(const CRoomBase& r, float run) {
    const int w = r.CountComponents(kTypeWall);
    const int c = r.CountComponents(kTypeCeiling) + r.CountComponents(kTypeCeilingKind45);
    const int f = r.CountComponents(kTypeExposedFloor);
    if (w + c + f <= 0) return 0;
    auto square = [&] {
        // Ceilings take precedence; the exposed floor is used only when there is no ceiling
        // component at all.
        return c > 0 ? std::sqrt(r.GetCeilingArea(false)) : std::sqrt(r.GetExposedFloorArea());
    };
    if (w == 0) return square();
    if (c + f > 0) {
        const float s = square();
        return run < s ? run : s;
    }
    return run;
}

// The dimensions of the floor-area, perimeter and volume rules: the derived
// ones, with the entered values paired crosswise with the flags.
struct Plan {
    float width, length;
};
// Both sides are derived first and then replaced one by one, so a room with a single entered
// dimension mixes an entered and a derived side. Each call walks the object list many times, so
// callers keep the result in a local.
Plan plan(const CRoomBase& r) {
    Plan p{r.ComputeWidth(), r.ComputeLength()};
    if (r.m_lengthEntered != 0) p.width = r.m_widthOrArea;
    if (r.m_widthEntered != 0) p.length = r.m_lengthOrPerimeter;
    return p;
}
}  // namespace

float CRoomBase::ComputeLength() const { return side(*this, GetLongestWallRun()); }
float CRoomBase::ComputeWidth() const { return side(*this, GetShortestWallRun()); }

float CRoomBase::GetFloorArea() const {
    const Plan p = plan(*this);
    // In area mode the width slot already carries the area and the length slot the perimeter, so
    // multiplying them would be meaningless. GetPerimeter and GetVolume follow the same
    // convention.
    const float a = m_areaMode != 0 ? p.width : p.width * p.length;
    const Scope s(*this);
    // On level 0 of a multi-unit house the lowest of several storeys takes its floor from the
    // foundation, and the others use the room's own area. With 3 storeys, an area of 50 and a
    // foundation floor of 45 the result is 2 * 50 + 45 = 145.
    const bool lowestOnFoundation = s.doc && s.multiUnit && m_level == 0 && m_storeys > 1;
    float f = 0;
    if (lowestOnFoundation)
        if (const CFoundationData* fnd = s.foundation())
            f = fnd->floorByPerimeter != 0 ? fnd->floorWidth : fnd->floorLength * fnd->floorWidth;
    // Outside a multi-unit house the storey count is ignored and the area counts once.
    int n = 1;
    if (s.doc && s.multiUnit) n = lowestOnFoundation ? m_storeys - 1 : m_storeys;
    return n * a + f;
}

float CRoomBase::GetPerimeter() const {
    const Plan p = plan(*this);
    return m_areaMode != 0 ? p.length : 2 * (p.width + p.length);
}

float CRoomBase::GetVolume() const {
    float h = m_heightEntered != 0 ? m_height : GetAverageWallHeight();
    const Plan p = plan(*this);
    float v = 0;
    const Scope s(*this);
    if (s.doc && s.multiUnit) {
        // The room stands on its foundation only if it is on level 0 and the id is still in the
        // list. Otherwise the room just gains the floor header height, as in the last branch.
        if (m_level == 0 && m_foundationId != 0 && s.list->FindById(m_foundationId)) {
            const float header = GetFloorHeaderHeight();
            if (m_storeys == 1) {
                h += header;
            } else if (const CFoundationData* fnd = s.foundation()) {
                // The foundation storey is as tall as its walls plus the header above them. A
                // basement floor of 40 with a header of 0.25 and walls of 2.35 adds 40 * 2.6 =
                // 104.
                const float t = header + fnd->totalWallHeight;
                const float floor = fnd->floorByPerimeter != 0 ? fnd->floorWidth : fnd->floorLength * fnd->floorWidth;
                switch (fnd->foundationKind) {
                    case CFoundationData::kBasement: v = floor * t; break;
                    case CFoundationData::kCrawlSpace: {
                        const CNatAirData* air = s.doc->GetNatAirData();
                        // A crawl space adds its volume only when natAirFlag2 is set on the
                        // house's natural air record; without that record it adds nothing.
                        v = air && air->natAirFlag2 != 0 ? floor * t : 0.0f;
                        break;
                    }
                    case CFoundationData::kWalkout: v = fnd->walkoutLength1 * fnd->walkoutLength2 * t; break;
                    default: break;
                }
            }
        } else {
            h += GetFloorHeaderHeight();
        }
    }
    return (m_areaMode != 0 ? p.width * h : p.width * p.length * h) + v;
}

namespace {
// Floor headers on the room's walls (and on the associated foundation):
// each header's area is added once per wall it lies below, or its height
// replaces the value.
float floor_headers(const CRoomBase& r, bool heights) {
    const Scope s(r);
    if (!s.doc) return 0;
    // The wall ids are gathered in a pass of their own, so a header is matched even if it stands
    // before its wall in the list.
    std::vector<int> walls;
    for (int i = 0; i < s.list->GetSize(); ++i) {
        const CHouseObject* c = s.list->GetAt(i);
        if (!c->IsDeleted() && c->m_type == kTypeWall && s.belowRoom(c)) walls.push_back(c->m_id);
    }
    float room = 0, fnd = 0;
    for (int i = 0; i < s.list->GetSize(); ++i) {
        const CHouseObject* c = s.list->GetAt(i);
        if (c->IsDeleted() || c->m_type != kTypeFloorHeader) continue;
        const auto* h = rec<CFloorHdrData>(c);
        if (!h) continue;
        // Areas add up over the matches, but a height is overwritten by each new match, so the
        // last header in list order decides.
        for (int id : walls)
            if (c->IsDescendantOfInDoc(s.doc, id)) room = heights ? h->m_height : room + h->m_area;
        if (s.belowFoundation(c)) fnd = heights ? h->m_height : fnd + h->m_area;
    }
    // In a multi-unit house the two parts are added in height mode too: a room header of 0.25 and
    // a foundation header of 0.3 give 0.55.
    return room + (s.multiUnit ? fnd : 0);
}
}  // namespace

float CRoomBase::SumFloorHeaderAreas() const { return floor_headers(*this, false); }
float CRoomBase::GetFloorHeaderHeight() const { return floor_headers(*this, true); }

float CRoomBase::GetFoundationWallArea(const CString& which) const {
    const Scope s(*this);
    CFoundationData* fnd = s.foundation();
    if (!fnd) return 0;
    FoundationWallAreas a;
    fnd->GetNetWallAreas(a);
    // The pony wall area counts as above grade. A code other than AG or BG yields 0, the same as a
    // room without a foundation.
    if (which == "AG") return a.aboveGrade + a.pony;
    if (which == "BG") return a.belowGrade;
    return 0;
}

float CRoomBase::GetGainFactor() const {
    if (m_level != 0) return 0;
    return m_storeys == 1 ? 1.0f : 0.15f;
}

// ------------------------------------------------------------ defaults
void CRoomBase::ApplyDefaultGains(IHouseDocument* doc) {
    if (!doc) return;
    // The occupants are summed before the table row overwrites them, so the deductions further
    // down rest on the counts the room had on entry.
    const int o = m_occupants[0] + m_occupants[1] + m_occupants[2];
    const int nA = m_applianceAPresent != 0 ? m_applianceACount : 1;
    const int nB = m_applianceBPresent != 0 ? m_applianceBCount : 1;
    const int unitSystem = doc->GetUnitSystem();
    const double u = unitSystem == units::kImperial ? 0.2199692 : unitSystem == units::kUsCustomary ? 0.2641721 : 1.0;
    const double s = GetModelContext().loadScaling == 3 ? 0.5 : 1.0;
    m_gainFactor = GetGainFactor();
    m_loadOption = 0;
    // With 3 occupants this is (3.9218 * 5 + 5.7312 * 7) * 0.03279, or about 1.96.
    double v = ((o * 0.7442 + 1.6892) * 5 + (o * 1.5837 + 0.9801) * 7) * 0.03279;

    struct Row {
        double loadA, loadBC;
        int occupants[3];
        float occupancy[3];
        double hotWater;
    };
    static const Row rows[] = {
        {0, 0, {0, 0, 0}, {0, 0, 0}, 0},
        {14, 3, {2, 1, 0}, {50, 50, 0}, 225},
        {9, 1.7, {2, 1, 0}, {37.5f, 50, 0}, 140},
        {8.7, 1.7, {1, 1, 0}, {66.5f, 50, 0}, 141.7},
        {8, 1.7, {2, 1, 0}, {37.5f, 37.5f, 0}, 140},
        {8, 1.7, {2, 1, 0}, {50, 50, 0}, 140},
    };
    const int rooms = doc->GetRoomCountExcludingKind6();
    // The room count picks the row and is held to 0-5: no rooms give the all-zero row, 3 rooms the
    // row with load A 8.7, and 8 rooms the last row.
    const Row& row = rows[rooms <= 0 ? 0 : rooms >= 5 ? 5 : rooms];
    double loadA = row.loadA * s;
    m_loadB = m_loadC = static_cast<float>(row.loadBC * s);
    for (int g = 0; g < 3; ++g) {
        m_occupants[g] = row.occupants[g];
        m_occupancy[g] = row.occupancy[g];
    }
    // The table is in litres, so u brings the figure into the house's units: 225 becomes about
    // 49.5 in the imperial system.
    m_hotWaterUse = static_cast<float>(row.hotWater * u);

    v *= s;
    // All three deductions are cleared first because the branches below write only the one that
    // applies, and an old value would otherwise survive.
    m_applianceADeduction = m_applianceBDeductionSeveral = m_applianceBDeductionOne = 0;
    if (m_applianceCPresent != 0) {
        if (nB > 1) {
            m_applianceBDeductionSeveral = static_cast<float>(v * 0.925 * s);
            loadA -= m_applianceBDeductionSeveral;
        } else {
            m_applianceBDeductionOne = static_cast<float>(v);
            loadA -= v;
        }
    }
    m_loadA = static_cast<float>(loadA);
    // This block must follow the general rules because it replaces their results. A room of type 6
    // keeps only load B, taken from its floor area: 100 m2 at full scaling gives 8.6.
    if (m_roomType == 6) {
        double b = GetFloorArea() * 0.086 * s;
        // The floor area comes in square feet here, and dividing by 3.28 twice brings it back to
        // square metres.
        if (unitSystem != units::kMetric) b = b / 3.28 / 3.28;
        m_loadB = static_cast<float>(b);
        m_loadA = m_loadC = 0;
        m_applianceBDeductionSeveral = m_applianceBDeductionOne = m_applianceADeduction = 0;
        for (int g = 0; g < 3; ++g) {
            m_occupants[g] = 0;
            m_occupancy[g] = 0;
        }
        m_hotWaterUse = 0;
    }
    if (nA > 1) {
        double w = o * 0.4838 * s;
        // The deduction is taken whole or not at all, so load A cannot drop below 0 here. With 3
        // occupants at full scaling w is about 1.45; a load of 1 stays 1, and a type 6 room stays
        // at 0.
        if (m_loadA < w) w = 0;
        m_loadA = static_cast<float>(m_loadA - w);
        m_applianceADeduction = static_cast<float>(w);
    }
}

// These getters return the stored field only when its flag is set; otherwise the value is derived
// on each call and follows changes to the components.
float CRoomData::GetHeight() const { return m_heightEntered != 0 ? m_height : GetAverageWallHeight(); }
float CRoomData::GetLength() const { return m_lengthEntered != 0 ? m_lengthOrPerimeter : ComputeLength(); }
float CRoomData::GetWidth() const { return m_widthEntered != 0 ? m_widthOrArea : ComputeWidth(); }

void CRoomData::ApplyDefaults(IHouseDocument* doc) {
    if (!doc) return;
    const int mode = doc->GetProgramMode();
    // In these two modes the lock is cleared and the loads are replaced regardless; in other modes
    // a locked room keeps its loads.
    if (mode == 1 || mode == 4) {
        m_loadsLocked = 0;
        ApplyDefaultGains(doc);
        const CHeatCoolData* hc = doc->GetHeatCoolData();
        // A room without its own hot water takes the temperature of the house's combination tank
        // when the system kind is 4. Otherwise the default is 55 Celsius or its equal, 131
        // Fahrenheit.
        if (m_ownHotWater == 0 && hc && hc->systemKind == 4)
            m_waterTemperature = hc->comboTankTemperature;
        else
            m_waterTemperature = doc->GetUnitSystem() == units::kMetric ? 55.0f : 131.0f;
        m_loadOption = 0;
        m_applianceCPresent = m_roomType == 6 ? 0 : 1;
        // This changes the house's ventilation record, not the room's.
        if (CVentData* vent = doc->GetVentData()) vent->laundryExhaustSetting = 1;
    } else if (m_loadsLocked == 0) {
        ApplyDefaultGains(doc);
    }
    m_ventMode = 1;
    SetDefaultVentRate(doc);
}

void CRoomData::SetDefaultVentRate(IHouseDocument* doc) {
    if (!doc) return;
    // Indexed by room type in litres per second; types start at 1, so the first entry is only a
    // filler.
    static const float kRequirement[] = {0, 15.0f, 15.0f, 22.5f, 30.0f, 37.5f, 15.0f};
    if (m_roomType >= 1 && m_roomType <= 6) m_ventRequirement = kRequirement[m_roomType];
    m_ventFlow = m_ventRequirement;
    const float volume = doc->GetRoomVolume(*this);
    const int unitSystem = doc->GetUnitSystem();
    // Turns a flow per second or minute into a volume per hour. In metric, 22.5 L/s * 3.6 is 81
    // m3/h, which in a room of 270 m3 makes 0.3 air changes; cubic feet per minute need 60
    // instead.
    double perHour = 3.6;
    if (unitSystem != units::kMetric) {
        const int direction = GetConversionDirection(units::kMetric, unitSystem);
        conv(m_ventRequirement, kFlow, direction);
        conv(m_ventFlow, kFlow, direction);
        perHour = 60.0;
    }
    // A room without volume has no air change rate.
    m_airChangeRate = volume != 0 ? static_cast<float>(m_ventRequirement / volume * perHour) : 0.0f;
}
