// Houses built in the object model for the house translation's tests: a
// document holding a component list (metric or imperial), with a scripted
// core calculation, and a standard rectangular house to vary.
#pragma once
#include <array>
#include <optional>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "espr/esp_house_translator.h"
#include "espr/esp_model_check.h"
#include "espr_fixture.h"
#include "model/baseload_data.h"
#include "model/envelope_data.h"
#include "model/foundation_data.h"
#include "model/heatcool_data.h"
#include "model/house_data.h"
#include "model/house_object_list.h"
#include "model/model_context.h"
#include "model/opening_data.h"
#include "model/room_data.h"
#include "model/system_data.h"
#include "model/vent_data.h"

namespace espr_test {

struct TestHouse : espr::IEspHouseDoc, espr::IEspHouseModel, IHouseDocument {
    CHouseObjectList list;
    int units = 0;
    std::string title = "house.hse";
    int calculations = 0;
    std::function<void(TestHouse&)> calculate;  // the core's back-copy

    CHouseObjectList& GetObjectList() override { return list; }
    int GetUnitSystem() const override { return units; }
    int GetProgramMode() const override { return 0; }
    int GetTotalOccupants() override { return 0; }
    float GetHouseVolume(bool) override { return 0; }
    float GetNetHouseVolume() override { return 0; }
    CVentData* UpdateMurbVentRequirement() override { return nullptr; }
    std::string GetTitle() const override { return title; }
    espr::IEspHouseModel* Model() override { return this; }
    IHouseDocument& House() override { return *this; }
    // What the core's calculation would give (none unless a test sets it).
    std::map<int, std::array<float, 5>> foundationRsi;
    std::array<float, 2> absorptances{};
    std::map<int, std::array<float, 5>> FoundationRsi() const override { return foundationRsi; }
    std::array<float, 2> SolarAbsorptances() const override { return absorptances; }
    std::optional<espr::EspHouseGround> ground;
    std::optional<espr::EspHouseGround> Ground() const override { return ground; }
    // The run's central ventilation and operating conditions.
    espr::EspRunVentilation runVentilation{};
    std::optional<espr::EspRunConditions> runConditions;
    espr::EspRunVentilation RunVentilation() const override { return runVentilation; }
    std::optional<espr::EspRunConditions> RunConditions() const override { return runConditions; }
    bool CalculateHouse() override {
        ++calculations;
        if (calculate) calculate(*this);
        return true;
    }

    template <class T>
    T& add(int type, int id, int link, const char* name) {
        auto* ob = new CHouseObject(id, link, CString(name), type);
        list.Add(ob);
        return *ob->GetDataAs<T>();
    }
    template <class T>
    T* first(int type) {
        for (int i = 0; i < list.GetSize(); ++i)
            if (list.GetAt(i)->m_type == type) return list.GetAt(i)->GetDataAs<T>();
        return nullptr;
    }
};

// Options of the standard house.
struct HousePlan {
    int planShape = 1;
    int storeys = 1;
    int foundationKind = 1;  // 0: no foundation record
    int ceilingKind = 2;
    int region = 5;
    float length = 10, width = 8, height = 2.5f;
    int heatingKind = 2;        // furnace
    float capacity = 20;        // kW
    int capacityMode = 1;       // given by the user
    int heatPumpKind = 0;
    int fuelCellWord = 1;       // not 2: no hot-water fuel cell
    int hotWaterSource = 2;     // gas
    int solarSystem = 0;
    int ventKind = 1;
    bool windows = true;
    // One wall record for the whole perimeter (as the L and T plans are
    // entered), facing south.
    bool singleWall = false;
    // Plan shape 8 (main part and addition) as the outline of an L: the
    // length x width box without the corner notchX x notchY that wall
    // layout 5 (south-east), 6 (south-west), 7 (north-east) or 8
    // (north-west) leaves free; 0 keeps the rectangle.  splitSouth gives
    // layout 7 the main part's and the addition's south walls.
    int additionLayout = 0;
    float notchX = 4, notchY = 3;
    bool splitSouth = false;
    // Floor headers: one on the first wall all round the walls (0.3 m,
    // RSI 2.0), one on the foundation (the house when it has none) along
    // half of it (0.25 m, RSI 1.2).
    bool floorHeaders = false;
};

// The wall records of a house: facing word (2 south, 4 east, 6 north,
// 8 west) and length, in the order they are entered.
inline std::vector<std::pair<int, float>> wall_records(const HousePlan& s) {
    const float X = s.length, Y = s.width, nx = s.notchX, ny = s.notchY;
    if (s.singleWall) return {{2, 2 * (X + Y)}};
    // The walk round an L takes the first wall of a side first and, for
    // layout 5 (and 7 with the south in two), swaps the two east walls
    // when their lengths ask for it: each order below gives the free
    // corner notchX wide and notchY deep.
    switch (s.additionLayout) {
        case 5: return {{2, X - nx}, {2, nx}, {4, Y - ny}, {4, ny}, {6, X}, {8, Y}};
        case 6: return {{2, X - nx}, {2, nx}, {4, Y}, {6, X}, {8, Y - ny}, {8, ny}};
        case 7:
            if (s.splitSouth) return {{2, X - nx}, {2, nx}, {4, Y - ny}, {4, ny}, {6, X - nx}, {6, nx}, {8, Y}};
            return {{2, X}, {4, ny}, {4, Y - ny}, {6, X - nx}, {6, nx}, {8, Y}};
        case 8: return {{2, X}, {4, Y}, {6, nx}, {6, X - nx}, {8, Y - ny}, {8, ny}};
        default: return {{2, X}, {4, Y}, {6, X}, {8, Y}};
    }
}

// Weather names of the test directory: region 14 is abroad, any other
// index gives Ontario and Toronto.
inline void use_test_weather() {
    espr::set_weather_name_step([](bool region, int index) -> std::string {
        if (region) return index == 14 ? "Other countries" : "Ontario";
        return "Toronto";
    });
}

// A rectangular house: walls south, east, north, west; a ceiling; the
// foundation; temperatures, natural air, base loads, ventilation, heating
// and hot water.  Ids: house 1, walls from 10, foundation 20, windows from 30
// (one per wall).
inline void build_house(TestHouse& h, const HousePlan& s) {
    auto& house = h.add<CHouseData>(kTypeHouse, 1, 0, "house");
    house.m_planShape = static_cast<std::int16_t>(s.planShape);
    house.m_storeys = static_cast<std::int16_t>(s.storeys);
    house.m_defaultRegion = s.region;
    house.m_defaultCity = 3;
    const float height = s.height * espr::StoreyCountOf(s.storeys, 1);
    const std::vector<std::pair<int, float>> records = wall_records(s);
    const int wallRecords = static_cast<int>(records.size());
    for (int k = 0; k < wallRecords; ++k) {
        auto& w = h.add<CWallData>(kTypeWall, 10 + k, 1, ("wall " + std::to_string(k + 1)).c_str());
        w.m_facingEntry = static_cast<std::int16_t>(records[static_cast<std::size_t>(k)].first);
        w.m_perimeter = records[static_cast<std::size_t>(k)].second;
        w.m_height = height;
        w.m_area = w.m_perimeter * height;
        w.m_insulation = 2.5f;
    }
    auto& ceiling = h.add<CCeilingData>(s.ceilingKind == 4 || s.ceilingKind == 5 ? kTypeCeilingKind45 : kTypeCeiling,
                                        5, 1, "ceiling");
    ceiling.m_ceilingKind = static_cast<std::int16_t>(s.ceilingKind);
    ceiling.m_length = s.length;
    ceiling.m_area = s.length * s.width - (s.additionLayout ? s.notchX * s.notchY : 0.0f);
    ceiling.m_insulation = 5.0f;
    ceiling.m_height = 0.3f;  // heel height
    if (s.foundationKind > 0) {
        auto& f = h.add<CFoundationData>(kTypeFoundation, 20, 1, "foundation");
        f.foundationKind = static_cast<std::int16_t>(s.foundationKind);
        f.configCode = s.foundationKind == 2 ? "BCNN" : s.foundationKind == 3 ? "SCN" : "BCIN";
        f.floorLength = s.length;
        f.floorWidth = s.width;
        f.interiorWallRsi = 1.5f;
        if (s.foundationKind == 4) {
            f.walkoutLength1 = s.length;
            f.walkoutLength2 = s.width;
            f.walkoutHeight1 = 1.2f;
        }
    }
    if (s.floorHeaders) {
        float perimeter = 0;
        for (const auto& r : records) perimeter += r.second;
        auto& a = h.add<CFloorHdrData>(kTypeFloorHeader, 25, 10, "Header over the walls");
        a.m_height = 0.3f, a.m_length = perimeter, a.m_area = 0.3f * perimeter, a.m_insulation = 2.0f;
        auto& b = h.add<CFloorHdrData>(kTypeFloorHeader, 26, s.foundationKind > 0 ? 20 : 1, "");
        b.m_height = 0.25f, b.m_length = perimeter / 2, b.m_area = 0.125f * perimeter, b.m_insulation = 1.2f;
    }
    if (s.windows) {
        for (int k = 0; k < wallRecords; ++k) {
            auto& o = h.add<CWindowData>(kTypeWindow, 30 + k, 10 + k, ("window " + std::to_string(k + 1)).c_str());
            o.m_facing = static_cast<std::int16_t>(records[static_cast<std::size_t>(k)].first - 1);
            o.m_parentId = static_cast<std::int16_t>(10 + k);
            o.m_width = 1000;
            o.m_height = 1200;
            o.m_code = "200002";
        }
    }
    h.add<CTempData>(kTypeTemperatures, 40, 1, "temperatures");
    h.add<CBaseloadData>(kTypeBaseLoads, 41, 1, "base loads");
    h.add<CNatAirData>(kTypeNaturalAir, 42, 1, "natural air");
    auto& v = h.add<CVentData>(kTypeVentilation, 43, 1, "ventilation");
    v.ventKind = static_cast<std::int16_t>(s.ventKind);
    auto& hc = h.add<CHeatCoolData>(kTypeHeatCool, 44, 1, "heating");
    hc.systemKind = static_cast<std::int16_t>(s.heatingKind);
    hc.capacity = s.capacity;
    hc.baseboardCapacity = s.capacity;
    hc.capacityMode = static_cast<std::int16_t>(s.capacityMode);
    hc.baseboardCapacityMode = static_cast<std::int16_t>(s.capacityMode);
    hc.heatPumpKind = static_cast<std::int16_t>(s.heatPumpKind);
    hc.detailedPlantKind = static_cast<std::int16_t>(s.fuelCellWord);
    hc.fuel = 2;
    hc.efficiency = 90;
    auto& dhw = h.add<CHotWaterData>(kTypeHotWater, 45, 1, "hot water");
    dhw.energySource[0] = static_cast<std::int16_t>(s.solarSystem ? 6 : s.hotWaterSource);
    dhw.tankVolume[0] = 151.0f;
    dhw.energyFactor[0] = 0.55f;
    dhw.energyFactor[1] = 0.9f;
    dhw.auxCode3 = static_cast<std::int16_t>(s.solarSystem);
    dhw.auxArea = 4.0f;
    if (s.solarSystem) {
        dhw.energySource[1] = 1;
        dhw.tankVolume[1] = 180.0f;
        dhw.tankType[1] = 1;
    }
}

// Tests that export houses of the object model: the test directory's
// weather names and the location table set up, the weather names back
// after.
class HouseExportTest : public EsprTest {
protected:
    void SetUp() override {
        EsprTest::SetUp();
        load_locations();
        use_test_weather();
    }
    void TearDown() override {
        espr::set_weather_name_step(nullptr);
        EsprTest::TearDown();
    }
    // The whole export of a house; the cfg file's path, "" when not written.
    std::string export_house(TestHouse& h) {
        std::string cfg;
        if (!espr::EspExportModel(h, &cfg)) return {};
        return cfg + espr::EspProject::SafeRootName(espr::EspProject::RootFromTitle(h.title)) + ".cfg";
    }
};

}  // namespace espr_test
