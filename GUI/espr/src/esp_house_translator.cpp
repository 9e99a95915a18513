// The house translation's drivers and its envelope steps: the house record,
// walls, doors, windows, ceilings, floors, rooms and zone records, the
// temperatures and natural-air records, and the foundation.
#include "rt/std_common.h"

#include "espr/esp_house_translator.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "espr/esp_export.h"
#include "espr/esp_location_database.h"
#include "espr/esp_materials.h"
#include "espr/esp_message_log.h"
#include "records/code_records.h"
#include "model/envelope_data.h"
#include "model/foundation_data.h"
#include "model/heatcool_data.h"
#include "model/house_data.h"
#include "model/house_object_list.h"
#include "model/model_context.h"
#include "model/opening_data.h"
#include "model/room_data.h"
#include "model/system_data.h"
#include "model/baseload_data.h"
#include "model/vent_data.h"
#include "model/units.h"
#include "qor/blocks/dirwth.h"

namespace espr {

namespace {

WeatherNameStep& weather_step() {
    static WeatherNameStep s;
    return s;
}

std::string trimmed(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.pop_back();
    std::size_t a = 0;
    while (a < s.size() && s[a] == ' ') ++a;
    return s.substr(a);
}

std::string weather_name(bool region, int index) {
    if (weather_step()) return weather_step()(region, index);
    if (region) {
        if (index < 1 || index > 64) return {};
        return trimmed(std::string(qor::DIRWTHC.REGONS(index).trimmed()));
    }
    if (index < 1 || index > 256) return {};
    return trimmed(std::string(qor::DIRWTHC.NAMCTY(index).trimmed()));
}

std::string str(const CString& s) { return std::string(s); }

// The default resistance of a foundation configuration by its kind letter
// (the second letter of the code): "B" and "W" 0.006, "C" 0.346, other
// kinds 0.176 (RSI; the export works in metric units).
float default_rsi_of(const std::string& code) {
    const char k = code.size() > 1 ? code[1] : ' ';
    if (k == 'B' || k == 'W') return 0.006f;
    if (k == 'C') return 0.346f;
    return 0.176f;
}

}  // namespace

void set_weather_name_step(WeatherNameStep step) { weather_step() = std::move(step); }

VintageOf VintageForCode(int code) {
    switch (code) {
        case 1: case 10: case 11: return {9, 7};
        case 2: case 3: case 4: return {0, 5};
        case 5: case 6: return {1, 5};
        case 7: return {2, 5};
        case 8: return {3, 5};
        case 9: return {4, 5};
        default: return {};
    }
}

int StoreyCountOf(int code, int current) {
    switch (code) {
        case 1: case 2: return 1;
        case 3: case 4: return 2;
        case 5: return 3;
        case 6: return 4;
        case 999: return 3;
        default: return current;
    }
}

bool HasHalfStorey(int code) { return code == 2 || code == 4; }

int WallRecordStoreys(int code, int current) {
    const int full = StoreyCountOf(code, 0);
    if (full == 0) return current;
    return full + (HasHalfStorey(code) ? 1 : 0);
}

std::string RoomKindName(int type, const std::string& componentName) {
    static const char* kNames[] = {"kitchen", "livingRoom", "diningRoom", "bedroom", "bathroom", "utilityRoom"};
    if (type >= 1 && type <= 6) return kNames[type - 1];
    return componentName;
}

int AirtightnessClass(const std::string& letter) {
    const char c = letter.empty() ? ' ' : letter[0];
    switch (c) {
        case 'x': case 'X': return 1;
        case 'a': case 'A': return 3;
        case 'b': case 'B': return 4;
        case 'c': case 'C': return 5;
        default: return 6;
    }
}

// ---- drivers ----------------------------------------------------------------

EspHouseTranslator::EspHouseTranslator() { EspComponent::ResetZoneIndices(); }

void EspHouseTranslator::ResetGeometry(EspModel& m) {
    WallRsi = 0;
    CeilingValue = 0;
    HighestWallHeight = 0;
    m.Geometry.Reset();
    m.Reset();
}

bool EspHouseTranslator::TranslateHouse(IEspHouseDoc& doc, EspProject& p) {
    IEspHouseModel* hm = doc.Model();
    if (!hm) return true;  // a document that only names a house
    IHouseDocument& house = hm->House();
    EspModel& m = p.model;
    Failures = 0;
    ResetGeometry(m);
    // The model's own defaults of a house: the site and the zones' names
    // and numbers start over for every export.
    m.SetRootName(names().RootName);

    if (CCodeEditDataArray* codes = hm->Codes()) EspMaterialTable::Instance()->RegisterHouseCodes(*codes);

    // A capacity the core calculates is calculated first, on the house in
    // its own units: the calculation writes its results back into the
    // records, and the translation then reads them converted like every
    // other value.
    // The same calculation gives the effective RSI of every envelope
    // component, which the exported layers must reproduce.
    hm->CalculateHouse();
    HouseGains = hm->InternalGains();
    HouseVentilation = hm->RunVentilation();
    HouseConditions = hm->RunConditions();
    StationTemperatures = hm->StationTemperatures();
    HouseGround = hm->Ground();
    BasementLoadShare = hm->BasementLoadShare();
    if (BasementLoadShare) m.Hvac.SetBasementLoadShare(*BasementLoadShare);
    {
        // The outside faces absorb the sun as the house's colours do.
        const std::array<float, 2> a = hm->SolarAbsorptances();
        if (a[0] > 0) m.Constructions.WallAbsorptivity = a[0];
        if (a[1] > 0) m.Constructions.RoofAbsorptivity = a[1];
    }
    const std::map<int, float> effective = hm->EffectiveRsi();
    const std::map<int, std::array<float, 5>> foundationRsi = hm->FoundationRsi();

    // The steps read a metric copy of the house: the document's records stay
    // exactly as they are, whatever its unit system.
    CHouseObjectList list(house.GetObjectList());
    for (int i = 0; i < list.GetSize(); ++i) {
        CHouseObject* ob = list.GetAt(i);
        const auto f = foundationRsi.find(ob->m_id);
        if (!ob->IsDeleted() && f != foundationRsi.end()) {
            if (auto* d = ob->GetDataAs<CFoundationData>()) {
                auto value = [](float v, float own) { return std::isfinite(v) && v > 0 ? v : own; };
                d->interiorWallRsi = value(f->second[0], d->interiorWallRsi);
                d->exteriorWallRsi = value(f->second[1], d->exteriorWallRsi);
                d->slabRsi = value(f->second[2], d->slabRsi);
                d->floorAboveRsi = value(f->second[3], d->floorAboveRsi);
                if (f->second[4] > 0) m.Geometry.fCrawlWallRsi = f->second[4];
            }
        }
        const auto it = effective.find(ob->m_id);
        if (ob->IsDeleted() || it == effective.end()) continue;
        if (auto* w = ob->GetDataAs<CWallData>()) w->m_insulation = it->second;
        else if (auto* c = ob->GetDataAs<CCeilingData>()) c->m_insulation = it->second;
        else if (auto* f = ob->GetDataAs<CFloorData>()) f->m_insulation = it->second;
        else if (auto* d = ob->GetDataAs<CDoorData>()) d->m_insulation = it->second;
        else if (auto* h = ob->GetDataAs<CFloorHdrData>()) h->m_insulation = it->second;
    }
    const int units = house.GetUnitSystem();
    if (units != units::kMetric) {
        const int dir = GetConversionDirection(units, units::kMetric);
        if (dir != units::kNoDirection) {
            list.ConvertUnits(dir);
            // The crawl space's walls' effective resistance is the
            // calculation's, in the house's units like the records'.
            constexpr int kInsulationValue = 0;
            m.Geometry.fCrawlWallRsi =
                ConvertUnit(kInsulationValue, static_cast<std::int16_t>(dir), m.Geometry.fCrawlWallRsi);
        }
    }
    // The model describes the run whose figures the program reports: its
    // set points (the standard ones of a rating run) over the house's own.
    if (HouseConditions) {
        for (int i = 0; i < list.GetSize(); ++i) {
            CHouseObject* ob = list.GetAt(i);
            auto* t = ob->IsDeleted() ? nullptr : ob->GetDataAs<CTempData>();
            if (!t) continue;
            t->mainHeatingTemp = HouseConditions->mainSetPoint;
            t->basementHeatingTemp = HouseConditions->basementSetPoint;
            if (HouseConditions->crawlSetPoint > 0) t->crawlSpaceHeatingTemp = HouseConditions->crawlSetPoint;
        }
    }
    CHeatCoolData* hc = nullptr;
    for (int i = 0; i < list.GetSize(); ++i)
        if (!list.GetAt(i)->IsDeleted() && list.GetAt(i)->m_type == kTypeHeatCool) {
            hc = list.GetAt(i)->GetDataAs<CHeatCoolData>();
            break;
        }
    const CStoredData* third = list.GetSize() > 2 ? list.GetAt(2)->GetData() : nullptr;

    EspConstructionFile& c = m.Constructions;
    EspGeometry& g = m.Geometry;
    for (int i = 0; i < list.GetSize(); ++i) {
        CHouseObject* ob = list.GetAt(i);
        if (ob->IsDeleted()) continue;
        CStoredData* r = ob->GetData();
        if (!r) continue;
        const std::string name = str(ob->m_name);
        bool ok = true;
        switch (ob->m_type) {
            case kTypeHouse:
                if (auto* d = dynamic_cast<CHouseData*>(r)) ok = TranslateHouseData(*d, p);
                break;
            case kTypeCeiling:
            case kTypeCeilingKind45:
                if (auto* d = dynamic_cast<CCeilingData*>(r)) ok = TranslateCeiling(*d, name, p);
                break;
            case kTypeWall:
                if (auto* d = dynamic_cast<CWallData*>(r)) ok = TranslateWall(*d, name, ob->m_id, ob->m_linkId, p);
                break;
            case kTypeWindow:
                if (auto* d = dynamic_cast<CWindowData*>(r)) ok = TranslateWindow(*d, name, ob->m_linkId, p);
                break;
            case kTypeDoor:
                if (auto* d = dynamic_cast<CDoorData*>(r)) ok = TranslateDoor(*d, name, ob->m_linkId, ob->m_id, c);
                break;
            case kTypeExposedFloor:
                if (auto* d = dynamic_cast<CFloorData*>(r)) ok = TranslateExposedFloor(*d, name, c);
                break;
            case kTypeFoundation:
                if (auto* d = dynamic_cast<CFoundationData*>(r)) ok = TranslateFoundation(*d, third, name, ob->m_id, p);
                break;
            case kTypeTemperatures:
                if (auto* d = dynamic_cast<CTempData*>(r)) ok = TranslateTemperatures(*d, hc, p);
                break;
            case kTypeBaseLoads:
                if (auto* d = dynamic_cast<CBaseloadData*>(r)) ok = TranslateBaseLoads(*d, p);
                break;
            case kTypeNaturalAir:
                if (auto* d = dynamic_cast<CNatAirData*>(r)) ok = TranslateNaturalAir(*d, hc, p);
                break;
            case kTypeVentilation:
                if (auto* d = dynamic_cast<CVentData*>(r)) ok = TranslateVentilation(*d, p);
                break;
            case kTypeHeatCool:
                if (auto* d = dynamic_cast<CHeatCoolData*>(r)) ok = TranslateHeatingCooling(*d, hm, p);
                break;
            case kTypeHotWater:
                if (auto* d = dynamic_cast<CHotWaterData*>(r)) ok = TranslateHotWater(*d, hc, p);
                break;
            case kTypeFloorHeader:
                if (auto* d = dynamic_cast<CFloorHdrData*>(r)) TranslateFloorHeader(*d, name, g);
                break;
            case kTypeRoom:
                if (auto* d = dynamic_cast<CRoomBase*>(r)) {
                    if (ZoneGroupCountOk(c)) {
                        ok = AddRoomWalls(*d, name, ob->m_id, c);
                        ok = AddZoneGroup(*d, name, ob->m_id, c, g) && ok;
                    } else {
                        ok = false;
                    }
                }
                break;
            case kTypeZone:
                if (auto* d = dynamic_cast<CRoomBase*>(r)) ok = ZoneGroupCountOk(c) && AddZoneGroup(*d, name, ob->m_id, c, g);
                break;
            default: break;  // garages, basement rooms, generation and the rest
        }
        if (!ok) ++Failures;
    }
    // The central ventilation of the house's calculation (the rating run's
    // standard system when the house names none), flows and power as run.
    const EspRunVentilation& rv = HouseVentilation;
    if (rv.type == 2 || rv.type == 3) {
        EspVentilation& v = m.Ventilation;
        if (v.SystemType != rv.type) {
            // A system the house's record does not describe: the record's
            // defaults for its test data and ducts.
            // (The ventilation step's own settings of the heating system and
            // the air flows stay as the house's records made them.)
            const int primary = m.Hvac.PrimarySystemType;
            const float draft = m.Hvac.DraftFanPower, flow = VentilationFlow;
            CVentData defaults;
            defaults.ventKind = static_cast<std::int16_t>(rv.type);
            TranslateVentilation(defaults, p);
            m.Hvac.PrimarySystemType = primary;
            m.Hvac.DraftFanPower = draft;
            VentilationFlow = flow;
        }
        v.SystemType = rv.type;
        v.Active = true;
        v.SupplyFlow = rv.supply;
        v.ExhaustFlow = rv.exhaust;
        v.FanPower = rv.power;
        // The ventilator's test points as the calculation ran them (the
        // rating run's standard ventilator is not the record's default).
        if (rv.type == 2 && rv.tested) {
            v.HighTest = rv.high;
            v.LowTest = rv.low;
        }
    }
    // The other fans (point supply and exhaust fans) the run counted.
    if (HouseConditions) {
        EspVentilation& v = m.Ventilation;
        const EspRunConditions& rc = *HouseConditions;
        v.OtherFansType = rc.otherFans ? 2 : 1;
        v.OtherSupply = rc.otherFans ? rc.otherSupply : 0;
        v.OtherExhaust = rc.otherFans ? rc.otherExhaust : 0;
        v.OtherPower = rc.otherFans ? rc.otherPower : 0;
        if (rc.otherFans) v.Active = true;
        // The log says which run the model describes.
        const bool central = v.Active && (v.SystemType == 2 || v.SystemType == 3);
        auto d = [](float x) { return static_cast<double>(x); };
        EspLog("Run: the calculation whose figures the program reports, at %s: heating set points %.1f C (main "
               "floor) and %.1f C (foundation); central ventilation %.1f L/s supply and %.1f L/s exhaust; other fans "
               "%.1f L/s supply and %.1f L/s exhaust\n",
               rc.standard ? "the standard operating conditions of the program's mode (the rating run)"
                           : "the house's own operating conditions (the general mode)",
               d(rc.mainSetPoint), d(rc.basementSetPoint), d(central ? v.SupplyFlow : 0),
               d(central ? v.ExhaustFlow : 0), d(v.OtherSupply), d(v.OtherExhaust));
    }
    // A house already refused for its number of groups is not refused twice.
    if (!GroupLimitReported && !ZoneTotalOk(m)) ++Failures;
    PlanOverExposedFloors(m);
    JoinHalfStoreyWalls(p);
    if (names().TraceFlag) c.DumpWindowData();
    return Failures == 0;
}

bool EspHouseTranslator::ZoneGroupCountOk(EspConstructionFile& c) {
    if (c.CountZoneGroups() < kMaxZoneGroups) return true;
    if (!GroupLimitReported) {
        EsprPost(33218, {std::to_string(kMaxZoneGroups)});
        GroupLimitReported = true;
    }
    return false;
}

void EspHouseTranslator::SetSimulationParameters(EspProject& p) {
    EspModel& m = p.model;
    m.Aim.Active = true;
    m.Controls.Active = true;
    m.Rad.Active = false;
    m.AirFlowNetwork.Active = false;
    m.Ipv.Active = false;
    // Save level 4 (zone and surface results): the simulator writes no
    // results file at level 5.  The sets name no performance-view file: the
    // simulator's set reader takes none.
    if (m.PlantFlag && m.Dhw.FuelType == 6) {
        m.SetSimulationParameters(1, 1, 3, 60, kSaveLevel, false, 0);
        m.SetSimulationSet(1, 1, 4, 30, 9, "def", "");
    } else if (m.PlantFlag) {
        m.SetSimulationParameters(1, 1, 12, 1, kSaveLevel, false, 0);
        m.SetSimulationSet(1, 24, 1, 7, 2, "def", "");
    } else {
        m.SetSimulationParameters(1, 7, 1, 10, kSaveLevel, false, 0);
        m.SetSimulationSet(1, 1, 1, 31, 12, "def", "");
    }
    m.WeekendDay1 = 6;
    m.WeekendDay2 = 7;
    m.ConfigIndex = 1;
}

void EspHouseTranslator::PlaceWindowOpenings(EspProject& p) {
    EspConstructionFile& c = p.model.Constructions;
    EspGeometry& g = p.model.Geometry;
    c.AttachDoorsToWalls(c.Walls, false);
    // Walls described by one all-around record a storey (the records in
    // storey order, a half storey's last): each record is its storey's, so
    // that a window is never placed on another storey's record of its side
    // before the main zone's rings are laid from them.
    {
        std::vector<EspSurfaceNode*> records;
        bool allAround = true;
        for (EspSurfaceNode* w = c.Walls; w; w = w->next) records.push_back(w), allAround = allAround && w->allAround;
        std::vector<EspSurfaceNode*> order;
        for (int id : g.HalfStorey.records)
            if (EspSurfaceNode* w = EspConstructionFile::FindNodeById(id, c.Walls)) order.push_back(w);
        if (order.size() != records.size()) order = records;
        if (allAround && records.size() > 1 &&
            static_cast<int>(records.size()) == WallRecordStoreys(c.iStoreyCode, 0))
            for (std::size_t k = 0; k < order.size(); ++k) order[k]->level = static_cast<int>(k) + 1;
    }
    c.PlaceWindows(g.iBsmtId, c.Walls);
    if (c.PlanShape == 0 && c.CountZoneGroups() == 0) {
        if (c.HasFourEqualWalls()) c.AssignWallSides();
        int n = 0;
        for (EspSurfaceNode* w = c.Walls; w; w = w->next) ++n;
        if (n == 4) c.PlanShape = 1;
        // A house whose plan shape was never given (a house data file
        // carries none) is exported as the rectangle its walls and
        // foundation describe, not as a plan the builders cannot lay out.
        if (c.PlanShape == 0 && c.Walls) c.PlanShape = 1;
        g.iMainFloorShape = g.iAtticFloorShape = g.iBsmtFloorShape = c.PlanShape;
    }
    if (c.PlanShape >= 2 && c.PlanShape <= 7) {
        for (EspSurfaceNode* w = c.Walls; w; w = w->next) {
            if (w->length < ShortestWall || ShortestWall < 0.01f) ShortestWall = w->length;
            if (w->length > LongestWall || LongestWall < 0.01f) LongestWall = w->length;
        }
        if (ShortestWall > LongestWall) std::swap(ShortestWall, LongestWall);
    }
    if (c.iCeilingCount == 1 && c.Ceilings && LongestWall > 0.01f && ShortestWall > 0.01f) {
        c.Ceilings->length = LongestWall;
        c.Ceilings->width = ShortestWall;
    }
    c.AssignWallZones(StoreyCount);
    c.ResolveWindowWalls(c.Walls);
}

// ---- house record -------------------------------------------------------------

void EspHouseTranslator::SetVintage(int code) {
    const VintageOf v = VintageForCode(code);
    if (v.index >= 0) VintageIndex = v.index;
    if (v.soilClass >= 0) EspLocationDatabase::Instance().soilClass = v.soilClass;
}

bool EspHouseTranslator::TranslateHouseData(const CHouseData& r, EspProject& p) {
    EspModel& m = p.model;
    EspGeometry& g = m.Geometry;
    EspConstructionFile& c = m.Constructions;
    m.Ipv.SetTitle(names().RootName);
    m.Ipv.SetVersion(str(r.m_fileId));
    m.Ipv.SetContact(str(r.m_fileId));
    static const char* kSynopsis[] = {"The project `as-built` with standard", "operations and construction.", ": ",
                                      ": ", ": "};
    for (int k = 1; k <= 5; ++k) m.Ipv.SetSynopsis(k, kSynopsis[k - 1]);

    g.SetHouseType(r.m_houseType);
    // Below 0.1 the house's calculation takes 0.5.
    AtticAirChanges = r.m_atticFraction >= 0.1f && std::isfinite(r.m_atticFraction) ? r.m_atticFraction : 0.5f;
    c.PlanShape = r.m_planShape;
    g.iMainFloorShape = g.iAtticFloorShape = g.iBsmtFloorShape = r.m_planShape;
    StoreyCode = r.m_storeys;
    g.iStoreyCode = c.iStoreyCode = r.m_storeys;
    StoreyCount = StoreyCountOf(r.m_storeys, StoreyCount);

    RegionName = weather_name(true, r.m_defaultRegion);
    CityName = weather_name(false, r.m_defaultCity);
    if (const auto comma = CityName.find(','); comma != std::string::npos && comma > 0)
        CityName = CityName.substr(0, comma);
    // Three stations of the weather directory go by another name in the
    // location table: its place's name, or another spelling.
    static const std::pair<const char*, const char*> kTableNames[] = {
        {"Sept-Iles", "Sept Iles"}, {"Fort McMurray", "Fort Mcmurray"}, {"Goose Bay", "Happy Valley"}};
    for (const auto& [directory, table] : kTableNames)
        if (CityName == directory) CityName = table;
    // A station outside Canada whose place the location table has among its
    // places abroad (Miami) is exported at its own place; any other takes
    // Wellington's.
    if (r.m_defaultRegion == 14 && m.SetLocation(CityName, "") &&
        EspLocationDatabase::Instance().cityIndex >= EspLocationDatabase::kCanadian) {
        RegionName.clear();
    } else if (r.m_defaultRegion == 14) {
        CityName = "Wellington";
        RegionName.clear();
        if (!m.SetLocation(CityName, RegionName)) return false;
        m.Basement.SoilConductivity = 0.85f;
        m.Basement.SoilMean = 11.9f;
        m.Basement.SoilAmplitude = 10.6f;
        m.Basement.SoilPhaseLag = 0.3825f;
    } else if (!m.SetLocation(CityName, RegionName)) {
        EsprPost(33219, {CityName, RegionName});
        return false;
    }
    g.SetRotation(r.m_frontOrientation);
    SetVintage(r.m_yearBuiltCategory);
    return true;
}

// ---- walls, doors, windows -------------------------------------------------------

bool EspHouseTranslator::TranslateWall(const CWallData& r, const std::string& name, int id, int parentId,
                                       EspProject& p) {
    EspConstructionFile& c = p.model.Constructions;
    EspGeometry& g = p.model.Geometry;
    // Facing entry 1 is "all around" (side 0); a wall stored with no facing
    // entry (0) stands all around too.
    int side = g.ModelSide(r.m_facingEntry > 0 ? r.m_facingEntry - 1 : 0);
    const int single = StoreyCount == 1 ? 1 : 0;
    if (r.m_height > StoreyHeight) {
        HighestWallHeight = r.m_height;
        StoreyHeight = StoreyCode != 0 ? r.m_height / static_cast<float>(StoreyCode) : r.m_height;
    }
    WallRsi = r.m_insulation;
    if (side == 0 && c.WindowOpenings) side = c.GetWindowWallSide(id);
    if (side < 0 || side > 8) {
        EsprPost(33220, {name});
        return false;
    }
    const std::string code = str(r.m_code);
    const std::string codeName = str(r.m_codeName);
    if (std::find(WallRecordIds.begin(), WallRecordIds.end(), id) == WallRecordIds.end()) WallRecordIds.push_back(id);
    EspSurfaceNode* last = nullptr;
    auto make = [&](const std::string& surfaceName, int s, float length, float area) -> bool {
        EspSurfaceNode* w =
            c.NewWall(parentId, id, code, 2, 2, s, single, r.m_wallCode2, r.m_wallCode3, r.m_height, length, area,
                      surfaceName, r.m_insulation, 0, r.m_v1Int, r.m_v1Value, codeName, "ext_wall", "EXTERIOR", 0, 0);
        if (!w) return false;
        // The house's walls stand around the main zone, rooms and zone
        // records or not (their zones share the main zone's geometry).
        w->zone = 1;
        w->allAround = s == 0;
        c.AppendNode(c.Walls, w);
        last = w;
        return true;
    };
    const float L = r.m_perimeter, A = r.m_area;
    bool ok = true;
    switch (side) {
        case 0: ok = make(name, 0, L, A); break;
        case 1: ok = make(name, 1, L, A); break;
        case 2: ok = make(name + "S_SE", 2, L / 2, A / 2) && make(name + "E_SE", 2, L / 2, A / 2); break;
        case 3: ok = make(name, 3, L, A); break;
        case 4: ok = make(name + "N_NE", 4, L / 2, A / 2) && make(name + "E_NE", 4, L / 2, A / 2); break;
        case 5: ok = make(name, 5, L, A); break;
        case 6: ok = make(name + "N_NW", 6, L / 2, A / 2) && make(name + "W_NW", 7, L / 2, A / 2); break;
        case 7: ok = make(name, 7, L, A); break;
        case 8: ok = make(name + "S_SW", 1, L / 2, A / 2) && make(name + "W_SW", 7, L / 2, A / 2); break;
        default: break;
    }
    if (!ok) return false;
    switch (side) {
        case 1: SouthWallTotal += L; break;
        case 3: EastWallTotal += L; break;
        case 5: NorthWallTotal += L; break;
        case 7: WestWallTotal += L; break;
        default: break;
    }
    if (last) {
        g.fTotalWallLength += last->length;
        TotalWallArea += last->length * last->height;
    }
    return true;
}

void EspHouseTranslator::JoinHalfStoreyWalls(EspProject& p) {
    // A half storey's records are its gable ends (the height of its
    // ceiling, the perimeter its area gives at that height) and its knee
    // walls: no ring of their own.  The model lays the half storey on the
    // ring of the storey below, its walls of the records' whole area (the
    // height that area gives on that ring), so that no wall stands where
    // the house has none and no part of the ring is taken for a
    // neighbour's wall.
    EspConstructionFile& c = p.model.Constructions;
    EspGeometry& g = p.model.Geometry;
    if (!HasHalfStorey(c.iStoreyCode)) return;
    const int full = StoreyCountOf(c.iStoreyCode, 0);
    std::vector<EspSurfaceNode*> records;
    for (EspSurfaceNode* w = c.Walls; w; w = w->next) {
        if (!w->allAround || w->kind != 2) return;  // walls of their own sides stay as given
        records.push_back(w);
    }
    if (static_cast<int>(records.size()) <= full || static_cast<int>(records.size()) != c.ExteriorWallCount) return;
    const float ring = records[static_cast<std::size_t>(full - 1)]->length;
    if (!(ring > 0.01f) || !std::isfinite(ring)) return;
    EspSurfaceNode* half = records[static_cast<std::size_t>(full)];
    // The records as the house gives them, for the main zone to lay the
    // half storey in its own shape where they fit its ring: the gable ends
    // first, then the knee walls.
    EspHalfStorey& hs = g.HalfStorey;
    hs = EspHalfStorey{};
    hs.level = full + 1;
    hs.gableHeight = half->height;
    hs.gableArea = half->area;
    if (records.size() == static_cast<std::size_t>(full) + 2) {
        const EspSurfaceNode* k = records.back();
        hs.knee = *k;
        hs.knee.prev = hs.knee.next = hs.knee.doors = hs.knee.windows = nullptr;
        hs.kneeHeight = k->height;
        hs.kneeLength = k->length;
    }
    float area = 0, lengths = 0;
    for (std::size_t k = static_cast<std::size_t>(full); k < records.size(); ++k) {
        EspSurfaceNode* w = records[k];
        area += w->area;
        lengths += w->length;
        if (w == half) continue;
        for (EspSurfaceNode* o = c.WindowOpenings; o; o = o->next)
            if (o->parentId == w->id) o->parentId = half->id;
        for (EspSurfaceNode* d = c.Doors; d; d = d->next)
            if (d->parentId == w->id) d->parentId = half->id;
        for (OpeningRecord& o : OpeningRecords)
            if (o.parentId == w->id) o.parentId = half->id;
        if (w->prev) w->prev->next = w->next;
        if (w->next) w->next->prev = w->prev;
        w->prev = w->next = nullptr;
        --c.ExteriorWallCount;
    }
    if (!(area > 0.01f)) return;
    for (std::size_t k = 0; k <= static_cast<std::size_t>(full); ++k) hs.records.push_back(records[k]->id);
    // The main zone says how it laid the half storey.
    hs.joinNote = {half->name, EsprNumber("%.2f", area), EsprNumber("%.2f", ring), EsprNumber("%.2f", area / ring)};
    g.fTotalWallLength += ring - lengths;
    half->length = ring;
    half->height = area / ring;
    half->area = area;
    hs.present = records.size() <= static_cast<std::size_t>(full) + 2 && hs.gableHeight > 0.1f;
}

bool EspHouseTranslator::TranslateDoor(const CDoorData& r, const std::string& name, int parentId, int id,
                                       EspConstructionFile& c) {
    const int side = c.FindSideById(parentId, c.Walls);
    OpeningRecords.push_back({{name, true, -1, 0}, parentId, id});
    if (c.AddDoor(name, parentId, id, side, r.m_doorType, r.m_height, r.m_width, r.m_area > 0 ? r.m_area : r.m_height * r.m_width,
                  r.m_insulation))
        return true;
    EsprPost(33221, {name});
    return false;
}

bool EspHouseTranslator::TranslateWindow(const CWindowData& r, const std::string& name, int parentId, EspProject& p) {
    return AddWindowOpening(p, r, name, parentId);
}

bool EspHouseTranslator::AddWindowOpening(EspProject& p, const CWindowData& r, const std::string& componentName,
                                          int parentId) {
    EspConstructionFile& c = p.model.Constructions;
    std::string name;
    for (char ch : componentName)
        if (ch != ' ') name += ch;
    // One rule for the count of identical windows: the one opening stands
    // for all of them, so its height carries the count (the width stays that
    // of one window) and its area is that of all the windows together.
    const int n = r.m_count > 0 ? r.m_count : 1;
    ++WindowRecords;
    auto* o = new (std::nothrow) EspSurfaceNode;
    if (!o) {
        EsprPost(33222, {name});
        ++p.model.Geometry.WindowsLeftOut;
        return false;
    }
    c.Adopt(o);
    o->kind = 3;
    o->width = r.m_width / 1000.0f;
    o->height = r.m_height / 1000.0f * static_cast<float>(n);
    o->area = o->width * o->height;
    if (n != 1)
        o->name = name + "_1";
    else if (FoundationId != 0 && parentId == FoundationId)
        o->name = name + "_b";
    else
        o->name = name;
    o->code = str(r.m_code);
    const int side = p.model.Geometry.ModelSide(r.m_facing);
    o->side = side;
    OpeningRecords.push_back({{name, false, -1, side}, r.m_parentId, 0});
    o->parentId = r.m_parentId;
    o->hostId = r.m_parentId;
    o->id = r.m_v1Int;
    o->windowCount = n;
    o->tilt = r.m_tiltKind;
    o->sghc = r.m_windowFactor;
    o->overhangWidth = r.m_lengthA / 1000.0f;
    o->curtain = r.m_lengthB;
    o->tiltValue = r.m_tiltAngle;
    o->shutterValue = r.m_insulationA;
    o->rsi = r.m_calcInsulation;
    o->zone = c.GetWallKind(r.m_parentId, FoundationId);
    o->windowLevel = c.GetWallZone(side, r.m_parentId, FoundationId);
    c.AttachWindow(o, FoundationId);
    return true;
}

// The floor headers (the rim joists between storeys and over the
// foundations) are a band of the main zone's outside walls: the main zone
// is their height taller than its walls.  Each keeps its height, its
// perimeter and the house's effective RSI of it.
void EspHouseTranslator::TranslateFloorHeader(const CFloorHdrData& r, const std::string& name, EspGeometry& g) {
    if (!(r.m_height > 0.001f) || !(r.m_length > 0.01f) || !std::isfinite(r.m_height) || !std::isfinite(r.m_length))
        return;
    std::string compact;
    for (char ch : name)
        if (ch != ' ') compact += ch;
    g.FloorHeaders.push_back({compact.empty() ? std::string("header") : compact, r.m_height, r.m_length,
                              std::isfinite(r.m_insulation) && r.m_insulation > 0 ? r.m_insulation : 0.0f});
    const EspFloorHeader& h = g.FloorHeaders.back();
    EspLog("Floor header %s: %.4f m high, %.4f m long, RSI %.4f\n", h.name.c_str(), static_cast<double>(h.height),
           static_cast<double>(h.length), static_cast<double>(h.rsi));
}

// ---- ceilings, floors, rooms, zone records ------------------------------------------

bool EspHouseTranslator::TranslateCeiling(const CCeilingData& r, const std::string& name, EspProject& p) {
    EspConstructionFile& c = p.model.Constructions;
    EspGeometry& g = p.model.Geometry;
    const float width = r.m_length > 0.01f ? r.m_area / r.m_length : 0.0f;
    EspSurfaceNode* n = c.NewCeiling(name, str(r.m_code), 2, r.m_ceilingKind, r.m_slope, 0, r.m_ceilingCode2,
                                     r.m_area, r.m_length, width, r.m_insulation);
    if (!n) return false;
    // The value the ceiling step stores last: the heel height.
    n->extraValue = r.m_height;
    n->heelHeight = r.m_height;
    c.AppendCeiling(n);
    g.fAtticFloorArea += r.m_area;
    g.CeilingType = r.m_ceilingKind;
    g.iAtticCeilingType = r.m_ceilingKind;
    g.fRoofSlope = r.m_slope;
    CeilingValue = r.m_height;
    return true;
}

bool EspHouseTranslator::TranslateExposedFloor(const CFloorData& r, const std::string& name, EspConstructionFile& c) {
    EspSurfaceNode* f = c.NewFloor(name, str(r.m_code), r.m_length, r.m_area, r.m_insulation);
    if (!f) return false;
    c.AppendFloor(f);
    ExposedFloorRecords.push_back({f->name.substr(0, 12), f->area, EspFloorLayersRsi(f->rsi, false)});
    return true;
}

bool EspHouseTranslator::AddRoomWalls(const CRoomBase& r, const std::string& name, int roomId, EspConstructionFile& c) {
    const std::string kind = RoomKindName(r.m_roomType, name);
    static const struct {
        const char* suffix;
        int side;
    } kWalls[] = {{"W", 7}, {"N", 5}, {"E", 3}, {"S", 1}};
    int k = 0;
    for (const auto& w : kWalls) {
        ++k;
        EspSurfaceNode* n = c.NewWall(roomId, roomId + k, "interior", 1, 2, w.side, 0, 4, 2, r.m_height,
                                      r.m_lengthOrPerimeter, r.m_lengthOrPerimeter * r.m_widthOrArea, kind + w.suffix,
                                      0.0f, 1, r.m_exportValue, 0.0f, "wall construction", "SIMILIAR", "INTERIOR", 5, 0);
        if (n) c.AppendInteriorWall(n);
    }
    return true;
}

bool EspHouseTranslator::AddZoneGroup(const CRoomBase& r, const std::string& name, int id, EspConstructionFile& c,
                                      EspGeometry&) {
    auto* group = new (std::nothrow) EspZoneGroup;
    if (!group) return false;
    c.AppendZoneGroup(group);
    group->groupNumber = c.CountZoneGroups();
    group->parentId = id;
    group->name = str(r.m_name).empty() ? name : str(r.m_name);
    group->height = r.m_height;
    GroupFootprint(r, group->length, group->width);
    group->exportValue = r.m_exportValue;
    group->flag = r.m_ownHeating != 0;
    // The zone's name names its files: no blanks, and never the name of an
    // earlier zone or of a zone the house's envelope makes.
    std::string zoneName;
    for (char ch : group->name)
        if (ch != ' ') zoneName += ch;
    if (zoneName.empty()) zoneName = "zone";
    auto taken = [&](const std::string& n) {
        for (const char* own : {"basement", "crawl_space", "attic", "garage", "main", "unknown"})
            if (n == own) return true;
        for (int k = 1; k < group->groupNumber && k <= kMaxZones; ++k)
            if (names().ZoneNames[static_cast<std::size_t>(k - 1)] == n) return true;
        return false;
    };
    if (taken(zoneName)) zoneName += "_" + std::to_string(group->groupNumber);
    if (group->groupNumber >= 1 && group->groupNumber <= kMaxZones) names().ZoneNames[group->groupNumber - 1] = zoneName;
    GroupFlags.push_back(group->flag);
    ZoneGroupsFlag = true;
    return true;
}

void GroupFootprint(const CRoomBase& r, float& length, float& width) {
    if (r.m_areaMode == 0) {
        length = r.m_lengthOrPerimeter;
        width = r.m_widthOrArea;
        return;
    }
    RectangleOf(r.m_lengthOrPerimeter, r.m_widthOrArea, length, width);
}

void EspHouseTranslator::SetFrontage(EspGeometry& g, float frontage, float depth) const {
    // Unless the foundation says otherwise, the longer side is the front.
    if (!(frontage > 0.01f) || !(depth > 0.01f)) frontage = FoundationLength, depth = FoundationWidth;
    g.fFrontage = frontage;
    g.fDepth = depth;
    g.iSharedSides = 0;
    // The length of the foundation's perimeter it shares with the
    // neighbours is its depth on each shared side: one side's (a
    // semi-detached house, a row's end unit) or two (a row's middle unit).
    // Of the two sides and the two counts, the pair closest to it.
    const float shared = FoundationPerimeter - FoundationExposedPerimeter;
    if (!std::isfinite(shared) || !(FoundationExposedPerimeter > 0) || !(shared > 0.1f)) return;
    float best = 0;
    for (const bool turned : {false, true})
        for (const int sides : {1, 2}) {
            const float d = turned ? frontage : depth;
            const float miss = std::fabs(shared - static_cast<float>(sides) * d);
            if (g.iSharedSides == 0 || miss < best - 0.01f) {
                best = miss;
                g.fFrontage = turned ? depth : frontage;
                g.fDepth = d;
                g.iSharedSides = sides;
            }
        }
}

void EspHouseTranslator::PlanOverExposedFloors(EspModel& m) {
    EspGeometry& g = m.Geometry;
    const int kind = g.FoundationKind;
    // A foundation given by its perimeter and area under a house whose
    // exposed floors stand beside it (the wizard's garage under living
    // space: the foundation is the plan less the part over the garage, its
    // perimeter the plan's): the storeys stand on the plan, the rectangle
    // of that perimeter and of the foundation's and the floors' areas.
    if (!FoundationByPerimeter || kind < 1 || kind > 3) return;
    double floors = 0;
    for (const EspSurfaceNode* f = m.Constructions.Floors; f; f = f->next)
        if (std::isfinite(f->area) && f->area > 0) floors += f->area;
    if (!(floors > 0.01)) return;
    const double P = FoundationPerimeter, A = FoundationArea + floors;
    if (!(P > 0.01) || !std::isfinite(A) || (P / 4) * (P / 4) < A) return;  // no rectangle has both
    float L = 0, W = 0;
    RectangleOf(FoundationPerimeter, static_cast<float>(A), L, W);
    g.fPlanLongSide = L;
    g.fPlanShortSide = W;
    SetFrontage(g, L, W);
}

void RectangleOf(float perimeter, float area, float& length, float& width) {
    // Perimeter P and area A: the sides are the roots of x2 - (P/2)x + A.
    const double P = perimeter, A = area;
    const double half = P / 4, d = half * half - A;
    if (A > 0 && d >= 0) {
        length = static_cast<float>(half + std::sqrt(d));
        width = static_cast<float>(half - std::sqrt(d));
    } else {
        length = width = A > 0 ? static_cast<float>(std::sqrt(A)) : 0.0f;
    }
}

bool EspHouseTranslator::ZoneTotalOk(EspModel& m) {
    const int groups = m.Constructions.CountZoneGroups();
    if (groups == 0) return true;
    const int kind = m.Geometry.FoundationKind;
    const int needed = groups + ((kind == 1 || kind == 2 || kind == 4) ? 1 : 0) +
                       (HasAtticZone(m.Geometry.HouseType, m.Geometry.CeilingType) ? 1 : 0);
    if (needed <= kMaxZones) return true;
    EsprPost(33223, {std::to_string(kMaxZones), std::to_string(groups), std::to_string(needed)});
    return false;
}

// ---- temperatures and natural air ------------------------------------------------------

bool EspHouseTranslator::TranslateTemperatures(const CTempData& r, const CHeatCoolData* hc, EspProject& p) {
    EspModel& m = p.model;
    EspControls& k = m.Controls;
    k.HeatingOn = r.basementHeated == 1;
    CoolingSwitch = r.basementCooled == 1;
    if (k.HeatingOn) {
        HeatingControlFlag = r.basementFlagTs == 1;
        m.Hvac.HeatingFlag = true;
    } else {
        HeatingControlFlag = false;
        m.Hvac.HeatingFlag = false;
        CrawlSpaceFlag = r.crawlSpaceHeated == 1;
    }
    k.FunctionCount = (hc && hc->systemKind == 5) ? 0 : m.ZoneCount;
    k.OverallDescription += names().RootName;
    k.ScheduleFlag = false;
    k.HeatingSetPoint = k.NightHeatingSetPoint = k.DayHeatingSetPoint = k.EveningHeatingSetPoint = r.mainHeatingTemp;
    // The foundation zone keeps the house's own foundation set point.
    k.FoundationHeatingSetPoint = r.basementHeatingTemp > 0 ? r.basementHeatingTemp : r.mainHeatingTemp;
    m.Operations.SetPointTemperature = r.mainHeatingTemp;
    if (CoolingFlag) {
        k.CoolingSetPoint = k.DayCoolingSetPoint = k.EveningCoolingSetPoint = k.NightCoolingSetPoint =
            r.coolingSetPoint;
        m.Operations.CoolingValue = r.coolingSetPoint;
    } else {
        k.CoolingSetPoint = k.DayCoolingSetPoint = k.EveningCoolingSetPoint = k.NightCoolingSetPoint = 100.0f;
        m.Operations.CoolingValue = 0;
    }
    return true;
}

bool EspHouseTranslator::TranslateNaturalAir(const CNatAirData& r, const CHeatCoolData*, EspProject& p) {
    EspModel& m = p.model;
    EspAim& a = m.Aim;
    const int cls = AirtightnessClass(str(r.airTightnessType));
    AirtightnessClassValue = cls;
    a.AirChanges50 = r.airChangeAt50Pa;
    AirChanges50 = r.airChangeAt50Pa;
    a.LeakagePressure = r.leakageInputKey == 2 ? 4.0f : 10.0f;
    a.LeakageAreaGiven = cls < 3;
    a.LeakageArea = r.leakageArea;
    a.InputType = 1;
    if (r.natAirCode == 1) {
        a.CeilingFraction = 0.2f;
        a.WallFraction = 0.65f;
        a.FloorFraction = 0.15f;
    } else {
        a.CeilingFraction = r.leakageFractionCeiling;
        a.WallFraction = r.leakageFractionWalls;
        a.FloorFraction = r.leakageFractionFloor;
    }
    a.Shielding = {r.stationTerrain, r.siteTerrain, r.wallShielding, r.flueShielding};
    // No anemometer height: the standard 10 m, as the core's own check takes.
    a.Terrain = r.anemometerHeight > 0 && std::isfinite(r.anemometerHeight) ? r.anemometerHeight : 10.0f;
    m.SetExposureFromTerrain(r.siteTerrain);
    a.EavesHeight = r.buildingHeight;
    a.DistributionGiven = 1;
    return true;
}

// ---- foundation -------------------------------------------------------------------------

bool EspHouseTranslator::TranslateFoundation(const CFoundationData& r, const CStoredData* third,
                                             const std::string& name, int id, EspProject& p) {
    EspModel& m = p.model;
    EspGeometry& g = m.Geometry;
    EspConstructionFile& c = m.Constructions;
    ConfigCode = str(r.configCode);
    ConfigWord = r.configSubtype;
    const FoundationConfig cfg = FindFoundationConfigByCode(r.configCode, r.configSubtype);
    DefaultRsi = default_rsi_of(str(cfg.code).empty() ? ConfigCode : str(cfg.code));
    // The floor resistance of the foundation's floor surfaces: the
    // configuration's default resistance.
    FloorResistance = DefaultRsi;

    FirstInsulationCode = str(r.interiorWallCode);
    InsulationExterior = r.exteriorWallRsi;
    InsulationInterior = r.interiorWallRsi;
    FoundationId = id;
    g.iBsmtId = id;
    FoundationName = name;
    if (r.exteriorWallType != 0) {
        FloorCode.assign(1, static_cast<char>(r.exteriorWallType));
        FloorCode += "0";
    } else {
        FloorCode = "00000";
    }
    if (const auto* w = dynamic_cast<const CWallData*>(third)) ConstructionName = str(w->m_codeName);
    else ConstructionName = "foundation";
    g.sMainWallCode = ConstructionName;
    m.Basement.ConfigurationCode = ConfigCode;
    g.PlanLayout = c.PlanShape;
    m.Basement.Defined = true;
    m.Tmc.hasTmc[1] = false;
    g.sZoneDescription[1] = "simplified basement elevation";

    FoundationValue = r.partialHeight;
    FoundationDepth = r.depthBelowGrade;
    m.Basement.Variant = r.configSubtype;
    const int kind = r.foundationKind;
    g.FoundationKind = kind;
    FoundationKindValue = kind;
    const int layout = g.PlanLayout;
    const float d1 = r.floorLength, d2 = r.floorWidth;
    float frontage = 0, depth = 0;
    auto rectangle = [&] {
        FoundationLength = std::max(d1, d2);
        FoundationWidth = std::min(d1, d2);
        // A foundation given by its length and width: the length runs along
        // the front, the width is the plan's depth.
        if (d1 > 0.01f && d2 > 0.01f && std::isfinite(d1) && std::isfinite(d2)) frontage = d1, depth = d2;
        FoundationArea = FoundationLength * FoundationWidth;
        FoundationPerimeter = 2 * (FoundationLength + FoundationWidth);
    };
    // A floor given by its perimeter and area: the rectangle with both (a
    // whole-metre length with the area's width would not close the
    // perimeter).
    auto by_perimeter_strip = [&] {
        FoundationPerimeter = d1;
        FoundationArea = d2;
        RectangleOf(d1, d2, FoundationLength, FoundationWidth);
    };
    // A floor entered by its perimeter and area is never
    // read as a length and a width.
    const bool byLength = r.floorByPerimeter == 0 && (layout <= 1 || layout > 3);
    const char placement = ConfigCode.size() > 2 ? ConfigCode[2] : 'N';
    switch (kind) {
        case 1:
            FoundationHeight = r.totalWallHeight;
            byLength ? rectangle() : by_perimeter_strip();
            m.Basement.InsulationRsi = g.SetBasementInsulation(placement, InsulationInterior, DefaultRsi, InsulationExterior);
            break;
        case 2:
            byLength ? rectangle() : by_perimeter_strip();
            m.Basement.InsulationRsi = g.SetBasementInsulation(placement, InsulationInterior, DefaultRsi, InsulationExterior);
            FoundationHeight = r.totalWallHeight;
            FoundationDepth = 0.05f;
            // Kind 3 closed, 1 vented, 2 open: the calculation's 0.1 and 0.5
            // air changes of the enclosed kinds; an open crawl space, which
            // the calculation holds at the outdoor temperature, is open to
            // the outside air.
            CrawlAirChanges = r.crawlSpaceKind == 3 ? 0.1f : r.crawlSpaceKind == 2 ? kOpenCrawlAirChanges : 0.5f;
            CrawlKind = r.crawlSpaceKind;
            break;
        case 3:
            byLength ? rectangle() : by_perimeter_strip();
            m.Basement.InsulationRsi = g.SetBasementInsulation(placement, r.slabRsi, DefaultRsi, 0.0f);
            FoundationHeight = 1.0f;
            FoundationValue = 0.01f;
            FoundationDepth = 0.05f;
            break;
        case 4:
            FoundationHeight = r.totalWallHeight;
            FoundationLength = std::max(r.walkoutLength1, r.walkoutLength2);
            FoundationWidth = std::min(r.walkoutLength1, r.walkoutLength2);
            if (FoundationLength <= 0.01f) rectangle();
            // The walkout is entered as a rectangle when both its sides are
            // given: its area and perimeter then follow from them.
            RectangleFlag = FoundationLength > 0.01f && FoundationWidth > 0.01f;
            if (RectangleFlag) {
                FoundationArea = FoundationLength * FoundationWidth;
                FoundationPerimeter = 2 * (FoundationLength + FoundationWidth);
            } else {
                FoundationPerimeter = 2 * (g.fBsmtFloorLength + g.fBsmtFloorWidth);
            }
            WalkoutValue = r.walkoutHeight1;
            break;
        default: break;
    }
    // An exposed perimeter shorter than the whole: the rest is shared with
    // a neighbour and loses nothing.
    if (r.exposureSpecified == 1 && r.exposedPerimeter > 0 && std::isfinite(r.exposedPerimeter) &&
        FoundationPerimeter > 0.01f)
        m.Connections.BasesimpExposure = std::min(1.0f, r.exposedPerimeter / FoundationPerimeter);
    FoundationByPerimeter = !byLength && kind != 4;
    FoundationExposedPerimeter =
        r.exposureSpecified == 1 && std::isfinite(r.exposedPerimeter) && r.exposedPerimeter > 0 ? r.exposedPerimeter : 0;
    SetFrontage(g, frontage, depth);
    g.FoundationLength = FoundationLength;
    g.FoundationWidth = FoundationWidth;
    g.FoundationPerimeter = FoundationPerimeter;
    g.fPlanLongSide = FoundationLength;
    g.fPlanShortSide = FoundationWidth;
    g.SetBasementDimensions(m.Basement, FoundationLength, FoundationWidth, FoundationHeight, FoundationPerimeter,
                            FoundationDepth, FoundationValue, FoundationArea);
    // A pony wall stands on the concrete: the house's calculation takes the
    // concrete as high as its own part (a walkout's d5 above grade, a
    // basement's wall less the pony wall) and the frame wall above it as a
    // wall of its own, and so does the foundation model.
    m.Basement.ConcreteAboveGrade = -1;
    if (r.hasPonyWall && kind == 4 && std::isfinite(r.walkoutPonyHeight))
        m.Basement.ConcreteAboveGrade = std::max(r.walkoutPonyHeight, 0.0f);
    else if (r.hasPonyWall && kind == 1 && r.ponyWallHeight > 0 && std::isfinite(r.ponyWallHeight))
        m.Basement.ConcreteAboveGrade = std::max(r.totalWallHeight - r.ponyWallHeight - r.depthBelowGrade, 0.0f);
    // The frame part is a wall of its own on the foundation zone, of the
    // area the house gives it (a walkout's wall above grade less its
    // concrete there; a basement's pony wall all round).  A walkout's open
    // end is frame wall from floor to top, as the house's calculation
    // takes it, and is not in that area.
    m.Basement.PonyWallArea = 0;
    m.Basement.PonyWallOpenEnd = false;
    m.Basement.PonyWallRsi = r.ponyWallRsi > 0 && std::isfinite(r.ponyWallRsi) ? r.ponyWallRsi : 0.0f;
    if (m.Basement.ConcreteAboveGrade >= 0) {
        const float area = kind == 4 ? r.GetWalkoutPonyArea() : r.ponyWallHeight * FoundationPerimeter;
        if (std::isfinite(area) && area > 0.01f) m.Basement.PonyWallArea = area;
        m.Basement.PonyWallOpenEnd = kind == 4 && r.GetWalkoutOpenLength() > 0.01f;
    }
    m.Basement.SetConfigurationNumber(ConfigWord);
    m.Basement.ParseConfigurationCode(ConfigNumbers[0], ConfigNumbers[1], ConfigNumbers[2]);
    g.SetInsolation(2, 3, 0, 0, 0, 0);
    FourthInsulationCode = str(r.floorAboveCode);
    FourthInsulationNumber = std::atoi(FourthInsulationCode.c_str());
    FloorValue = r.floorAboveRsi;
    // The calculation counts 0.5 m2K/W more on the floor over an open crawl
    // space (the still air under it) beside that space's outdoor air.
    if (kind == 2 && r.crawlSpaceKind == 2 && FloorValue > 0) FloorValue += kOpenCrawlFloorRsi;
    FloorInsulationText = str(r.slabLabel);
    return true;
}

}  // namespace espr
