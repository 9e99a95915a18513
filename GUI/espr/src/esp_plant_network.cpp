// The plant network file and its component catalogue: the fuel-cell plant
// and the four solar hot-water systems.
#include "rt/std_common.h"

#include <cstdio>
#include "espr/esp_files.h"

#include "espr/esp_components.h"

namespace espr {

namespace {
// Names this table in the bounds checks and in the report of a file that could not be opened.
constexpr const char* kWhat = "Plant network";
}

// Runs only the parameter defaults. The paths stay unset and the tables uncleared until SetPaths
// is called, which has to happen before a Build method and before Write.
EspPlantNetwork::EspPlantNetwork() {
    EspComponent::ResetZoneIndices();
    SetDefaults();
}

// Restores the input parameters without touching components, connections or containments. The
// component setters copy these values into a component's item list, so a parameter changed later
// reaches the file only if the component is set again.
void EspPlantNetwork::SetDefaults() {
    SimulationType = 3;
    FuelCellA = 5000.0;
    FuelCellB = 500.0;
    FuelCellC = 0.4;
    FuelCellD = 0.0;
    FuelCellE = 0.0;
    FuelCellF = 0.42;
    TankB = 85.0;
    CoilZoneIndex = 1;
    // The fuel cell and the hot-water tank share these coefficients. The tank takes every one but
    // the third (index 2), so a change here alters both components.
    Loss = {0.0176, 0.055, 0.0, 0.9476, 0.027, 0.0023};
}

// Derives every path from the root name and the project folder, then empties the network. Path is
// the one Write opens, while FileRel reaches the same file from a sibling folder of nets. Because
// components are reset here, calling this after a Build method or a data setter discards what they
// stored.
void EspPlantNetwork::SetPaths() {
    SubFolder = "nets/";
    Folder = sProjectFolder() + "nets/";
    FolderRel = std::string("../nets") + "/";
    FileName = RootName() + ".pln";
    Path = Folder + FileName;
    FileRel = FolderRel + FileName;
    File = FileRel;
    MassFlow = 0;
    for (Component& c : Components) c = Component{};
    // Connections and containments are emptied by their counts alone; old entries stay in the
    // arrays and are overwritten as new ones are added. The solar builders and every containment
    // append to these counts, so they rely on the zeros set here.
    ComponentCount = ConnectionCount = ContainmentCount = 0;
}

// Checks the one-based number the new entry would get: with ConnectionCount at 3 it tests 4 and
// then stores at index 3. When the table is full the entry is dropped, the count stays put and the
// caller is not told.
void EspPlantNetwork::AddConnection(EspPlantConnection c) {
    if (!EspInTable(ConnectionCount + 1, 1, kConnections, kWhat, "connection")) return;
    Connections[static_cast<std::size_t>(ConnectionCount++)] = std::move(c);
}

// Same append rule as AddConnection: the order of calls is the order in the file, and an entry
// beyond kContainments is dropped.
void EspPlantNetwork::AddContainment(EspPlantContainment c) {
    if (!EspInTable(ContainmentCount + 1, 1, kContainments, kWhat, "containment")) return;
    Containments[static_cast<std::size_t>(ContainmentCount++)] = std::move(c);
}

// Turns a one-based component number into its array element, so 1 gives Components[0]. A number
// outside 1 to kComponents gives nullptr, which callers must test. ComponentCount is not
// consulted, so a component can be filled before it is counted.
EspPlantNetwork::Component* EspPlantNetwork::slot(int n, const char* what) {
    if (!EspInTable(n, 1, kComponents, kWhat, what)) return nullptr;
    return &Components[static_cast<std::size_t>(n - 1)];
}

namespace {
// Overwrites a component's description, control data and leading items. The list must fit in
// kItems, since the copy loop has no check of its own. Items past the end of the list keep their
// old values, but itemCount keeps them out of the file.
void fill(EspPlantNetwork::Component& c, const char* name, const char* description, int code, int controls,
          double value, std::initializer_list<double> items, bool standardElectrical) {
    c.name = name;
    c.description = description;
    c.code = code;
    c.controlCount = controls;
    c.controlValue = value;
    c.itemCount = static_cast<int>(items.size());
    std::size_t i = 0;
    for (double v : items) c.items[i++] = v;
    if (standardElectrical) {
        c.electricalCount = 5;
        // Write prints the second and fifth of these as integers, so this set comes out as 1.000,
        // -1, 0.0, 120.000 and 4.
        c.electrical = {1.0, -1.0, 0.0, 120.0, 4.0};
    } else {
        c.electricalCount = 0;
        c.electrical[0] = 0.0;
    }
}
}  // namespace

// Rebuilds the component from the current FuelCell and Loss values. Item order is the file's
// order, so inserting or moving a value shifts everything after it. The last argument, the system
// type, has no effect.
void EspPlantNetwork::SetFuelCellComponent(int n, int type, int) {
    Component* c = slot(n, "component");
    if (!c) return;
    const auto& L = Loss;
    if (type == 1) {
        fill(*c, "fuel-cell", "three node description of a NG residential fuel cell", 56, 1, 1.0,
             {FuelCellC, FuelCellD, FuelCellE, 50.0,  0.2,   0.0,       0.0, 0.0, L[0], L[1], L[2], L[3],      L[4],
              L[5],      50.0,      130.0,     0.0,   0.0,   0.0146,    0.0000003, 0.0, 0.0, 0.0,  4.0,  FuelCellB, FuelCellA,
              FuelCellSwitch ? 1.0 : 0.0},
             true);
    } else if (type == 2) {
        // The third item is the ratio FuelCellB / FuelCellA: the defaults 500 and 5000 give 0.1. A
        // zero FuelCellA gives 0.0 instead of a division by zero.
        fill(*c, "fuel-cell", "one node description of a NG residential fuel cell", 62, 1, 1.0,
             {1.0,  FuelCellA, FuelCellA != 0.0 ? FuelCellB / FuelCellA : 0.0, FuelCellF, 0.224, 0.92, 0.0, 0.0, 0.0,
              0.0,  0.0,       1.0,  0.95, 0.76, 0.76, 1.0,  0.92, 18.6, 0.98, 0.85,  1.0,   1.0,   2.5,  2.0,
              2.0,  1.1,       1.1,  0.47, 0.84, 0.84, 1.0,  750.0, 430.0, 230.0, 130.0, 80.0, 50.0, 5.0,  20.0,
              110.0, 110.0},
             true);
    } else {
        // Any other type keeps the control count the component already had, read first because
        // fill overwrites it. The empty list sets itemCount to 0, so no items are written.
        const int controls = c->controlCount;
        fill(*c, "fuel-cell", "three node description of a residential fuel cell", 0, controls, 1.0, {}, true);
    }
}

// Fills the tank from the Tank and Loss values as they stand at the call. The two items that
// depend on the system are saved before fill and passed back through its list, so that itemCount
// comes to 14 for every system.
void EspPlantNetwork::SetHotWaterTankComponent(int n, int, int systemType) {
    Component* c = slot(n, "component");
    if (!c) return;
    // Items 13 and 14 follow the system; another system keeps what they held.
    const double i13 = c->items[12], i14 = c->items[13];
    fill(*c, "hot-water-tank", "three node description of residential gas-fired hot water tank", 57, 1, 0.0,
         {TankA, 4180.0, 1.175, TankC, TankD, TankB, 165.0, Loss[0], Loss[1], Loss[3], Loss[4], Loss[5], i13, i14},
         false);
    // These assignments replace values already counted by fill, so itemCount needs no change.
    // Systems 1 and 2 differ from system 3 only in item 13.
    if (systemType == 1 || systemType == 2) {
        c->items[12] = 0.0;
        c->items[13] = 1.0;
    } else if (systemType == 3) {
        c->items[12] = 1.0;
        c->items[13] = 1.0;
    }
}

// The flow 0.000126 appears twice, as the control value and as the fifth item; a change to one
// does not carry over to the other.
void EspPlantNetwork::SetFuelCellPumpComponent(int n, int, int) {
    if (Component* c = slot(n, "component"))
        fill(*c, "fc-pump", "One node pump model circulating water through fuel cell", 15, 1, 0.000126,
             {5.0, 2250.0, 0.2, 150.0, 0.000126, 0.7}, true);
}

void EspPlantNetwork::SetCoilPumpComponent(int n, int, int) {
    // The control value 0.0003 and the data item 0.003 are as given.
    if (Component* c = slot(n, "component"))
        fill(*c, "coil-pump", "One node pump model cicrulating water from tank to heating coil", 15, 1, 0.0003,
             {5.0, 2250.0, 0.2, 150.0, 0.003, 0.7}, true);
}

// Here the control value 0.00031 and the fifth item 0.61 are separate numbers, unlike the matching
// pair in the fuel-cell pump.
void EspPlantNetwork::SetCoilFanComponent(int n, int, int) {
    if (Component* c = slot(n, "component"))
        fill(*c, "coil-fan", "One node description of fan circulating air through air heating coil", 3, 1, 0.00031,
             {10.0, 500.0, 7.0, 200.0, 0.61, 0.7}, true);
}

// With a control count of 0, Write prints the count line but no control value. The component also
// has no electrical data, so its electrical count is written as 0.
void EspPlantNetwork::SetHeatingCoilComponent(int n, int, int) {
    if (Component* c = slot(n, "component"))
        fill(*c, "heating-coil", "3-node air heating coil model", 21, 0, 0.0,
             {15.0, 500.0, 3.5, 2.0, 15.0, 0.33, 0.25, 0.001, 0.015}, false);
}

// Takes the next free slot and registers the name with the controls under the same one-based
// number, which keeps both numberings in step. Items and electrical data are left alone, so data
// set for that slot earlier survives; only SetPaths clears it. A full table drops the entry and
// registers nothing.
void EspPlantNetwork::AddComponent(EspControls& controls, EspPlantComponentEntry entry) {
    if (!EspInTable(ComponentCount + 1, 1, kComponents, kWhat, "component")) return;
    const int n = ++ComponentCount;
    Component& c = Components[static_cast<std::size_t>(n - 1)];
    c.description = entry.description;
    c.name = entry.name;
    c.code = entry.code;
    c.controlCount = entry.controlCount;
    c.controlValue = static_cast<double>(entry.controlValue);
    controls.SetPlantComponentName(n, entry.name);
}

// Assembles the fuel-cell plant: components in fixed slots, then the connections of the chosen
// system, then the two connections and two containments shared by all systems. Connections restart
// from zero here, whereas containments are appended. Systems 1 and 3 end with eight connections,
// system 2 with four.
void EspPlantNetwork::BuildFuelCellSystem(int fuelCellType, int systemType) {
    ConnectionCount = 0;
    auto conn = [&](const char* r, int rn, int type, const char* s, int sn, float ratio, int s1 = 0, int s2 = 0) {
        AddConnection({r, rn, type, s, sn, ratio, s1, s2});
    };
    // Systems 1 and 3 have the same components and connections. They differ in the title and in
    // the tank item that SetHotWaterTankComponent selects by system type.
    if (systemType == 1 || systemType == 3) {
        ProjectTitle = systemType == 1 ? "Fuel cell charges tank connected to space heating"
                                       : "fuel cell charges stand-alone heating and dhw tank";
        // The count is set directly because these setters address slots by number and, unlike
        // AddComponent, never raise it.
        ComponentCount = 6;
        SetFuelCellComponent(1, fuelCellType, systemType);
        SetHotWaterTankComponent(2, fuelCellType, systemType);
        SetFuelCellPumpComponent(3, fuelCellType, systemType);
        SetCoilPumpComponent(4, fuelCellType, systemType);
        SetCoilFanComponent(5, fuelCellType, systemType);
        SetHeatingCoilComponent(6, fuelCellType, systemType);
        // The tank's outflow is divided between the fuel-cell pump and the coil pump, so these two
        // ratios must add up to 1. System 2 has no coil pump and gives the fuel-cell pump the full
        // 1.0.
        conn("fc-pump", 1, 3, "hot-water-tank", 1, 0.5f);
        conn("coil-pump", 1, 3, "hot-water-tank", 1, 0.5f);
        conn("heating-coil", 3, 3, "coil-pump", 1, 1.0f);
        conn("hot-water-tank", 1, 3, "heating-coil", 3, 1.0f);
        // Type 4 is one of the two types whose supplementary values reach the file; here the first
        // carries CoilZoneIndex, 1 by default.
        conn("coil-fan", 1, 4, "heating-coil", 2, 1.0f, CoilZoneIndex, 0);
        conn("heating-coil", 2, 3, "coil-fan", 1, 1.0f);
    } else if (systemType == 2) {
        ProjectTitle = "Fuel cell charges dhw tank & conventional space heating furnace";
        ComponentCount = 3;
        SetFuelCellComponent(1, fuelCellType, systemType);
        SetHotWaterTankComponent(2, fuelCellType, systemType);
        SetFuelCellPumpComponent(3, fuelCellType, systemType);
        conn("fc-pump", 1, 3, "hot-water-tank", 1, 1.0f);
        conn("hot-water-tank", 1, 2, "fc-pump", 1, 0.0f, 20, 0);
    }
    // The loop attaches to node 3 of the type 1 fuel cell and to node 1 otherwise. The same node
    // must serve both connections below, one into the fuel cell and one out of it.
    const int node = fuelCellType == 1 ? 3 : 1;
    conn("fuel-cell", node, 3, "fc-pump", 1, 1.0f);
    conn("hot-water-tank", 1, 3, "fuel-cell", node, 1.0f);
    AddContainment({"fuel-cell", 3, 2.0f, 0.0f, 0.0f});
    AddContainment({"hot-water-tank", 3, 2.0f, 0.0f, 0.0f});
}

// Appends the first count entries of one fixed list; count must not exceed 8. The order matters:
// the data setters address these components by slot, such as 4 for the solar tank and 8 for the
// water draw, and Write recognises a solar plant by the first name. ComponentCount must therefore
// be 0 on entry.
void EspPlantNetwork::solar_components(EspControls& c, float pumpControl, int tankCode, int solarTankCode,
                                       int count) {
    const EspPlantComponentEntry all[8] = {
        {"Flat plate solar collector", "solar_collector", 80, 0, 0.0f},
        {"variable speed domestic WCH pump; 1 node model", "collector_pump", 15, 1, pumpControl},
        {"DHW tank - either electric or natural gas", "dhw_tank", tankCode, 1, 1.0f},
        {"1-node Storage Tank", "solar_tank", solarTankCode, 0, 0.0f},
        {"1-node mains water temperature and draw profiles", "mains_water", 79, 0, 0.0f},
        {"1-node mains water temperature and draw profiles", "tank_pump", 15, 1, 0.0f},
        {"Generic 2-node fluid fluid heat exchanger with multiple flow regimes", "Heat_exch", 52, 0, 0.0f},
        {"1-node water hourly draw profile", "water_draw", 81, 0, 0.0f}};
    // A count of 5 stops after the mains water, leaving out the tank pump, heat exchanger and
    // water draw that the direct systems never connect.
    for (int i = 0; i < count; ++i) AddComponent(c, all[i]);
}

// Locations 1 and 2 give both tanks type 3 with the caller's values. Location 7 gives all three
// components type 0 and ignores those values. Any other location adds no containments at all.
void EspPlantNetwork::solar_containments(int location, float solarTank, float dhwTank) {
    if (location == 1 || location == 2) {
        AddContainment({"solar_collector", 0, 0.0f, 0.0f, 0.0f});
        AddContainment({"solar_tank", 3, solarTank, 0.0f, 0.0f});
        AddContainment({"dhw_tank", 3, dhwTank, 0.0f, 0.0f});
    } else if (location == 7) {
        AddContainment({"solar_collector", 0, 0.0f, 0.0f, 0.0f});
        AddContainment({"solar_tank", 0, 0.0f, 0.0f, 0.0f});
        AddContainment({"dhw_tank", 0, 0.0f, 0.0f, 0.0f});
    }
}

namespace {
// The zone index at a 1-based position of the exporter's zone-index table
// (main zone first), 0 for a position outside it.
float zone_at(int selector) {
    const auto& t = iMainZoneTable();
    // The range test must come before the subtraction: a selector of 0 would otherwise become a
    // huge unsigned index.
    if (selector < 1 || selector > static_cast<int>(t.size())) return 0.0f;
    return static_cast<float>(t[static_cast<std::size_t>(selector - 1)]);
}
}  // namespace

void EspPlantNetwork::exchanger_connections(const EspPlantConnection& mainsFeed, const EspPlantConnection& dhwFeed) {
    AddConnection({"Heat_exch", 1, 3, "solar_collector", 1, 1.0f, 0, 0});
    AddConnection({"solar_tank", 1, 3, "mains_water", 1, 1.0f, 0, 0});
    AddConnection({"collector_pump", 1, 3, "Heat_exch", 1, 1.0f, 0, 0});
    AddConnection(mainsFeed);
    AddConnection({"solar_collector", 1, 3, "collector_pump", 1, 1.0f, 0, 0});
    AddConnection({"Heat_exch", 2, 3, "tank_pump", 1, 1.0f, 0, 0});
    AddConnection({"solar_tank", 1, 3, "Heat_exch", 2, 1.0f, 0, 0});
    AddConnection({"tank_pump", 1, 3, "solar_tank", 1, 0.5f, 0, 0});
    AddConnection({"water_draw", 1, 3, "solar_tank", 1, 0.5f, 0, 0});
    AddConnection({"dhw_tank", 1, 3, "water_draw", 1, 1.0f, 0, 0});
    AddConnection(dhwFeed);
}

// Has no exchanger: the collector loop runs straight through the solar tank at collectorNode,
// while mains water enters and leaves for the DHW tank at mainsNode. System 3 passes nodes 2 and
// 1, system 4 swaps them. Adds seven connections.
void EspPlantNetwork::direct_connections(int collectorNode, int mainsNode) {
    AddConnection({"collector_pump", 1, 3, "solar_collector", 1, 1.0f, 0, 0});
    AddConnection({"solar_tank", collectorNode, 3, "collector_pump", 1, 1.0f, 0, 0});
    AddConnection({"solar_collector", 1, 3, "solar_tank", collectorNode, 1.0f, 0, 0});
    AddConnection({"mains_water", 1, 2, "collector_pump", 1, 0.0f, 20, 0});
    AddConnection({"solar_tank", mainsNode, 3, "mains_water", 1, 1.0f, 0, 0});
    AddConnection({"dhw_tank", 1, 3, "solar_tank", mainsNode, 1.0f, 0, 0});
    AddConnection({"dhw_tank", 1, 2, "collector_pump", 1, 0.0f, 20, 0});
}

// Uses the exchanger layout with all eight components. Like the other solar builders it appends,
// so it needs the empty tables SetPaths leaves. The containment values are fixed numbers here, not
// looked up from the zone selector.
void EspPlantNetwork::BuildSolarDhwSystem1(int zoneSelector, EspControls& c, float pump, int tankCode, int loc) {
    (void)zoneSelector;
    ProjectTitle = "SDHW system System1";
    SimulationType = 3;
    solar_components(c, pump, tankCode, 60, 8);
    exchanger_connections({"mains_water", 1, 2, "collector_pump", 1, 20.0f, 0, 4},
                          {"dhw_tank", 1, 2, "tank_pump", 1, 20.0f, 0, 11});
    if (loc == 1)
        solar_containments(loc, 3.0f, 1.0f);
    else
        solar_containments(loc, 1.0f, 1.0f);
}

// Same exchanger layout as system 1, but both tanks share one containment zone found from the
// location and the selector.
void EspPlantNetwork::BuildSolarDhwSystem2(int zoneSelector, EspControls& c, float pump, int tankCode, int loc) {
    ProjectTitle = "SDHW system System2";
    SimulationType = 3;
    solar_components(c, pump, tankCode, 60, 8);
    exchanger_connections({"mains_water", 1, 2, "collector_pump", 1, 0.0f, 20, 0},
                          {"dhw_tank", 1, 2, "tank_pump", 1, 0.0f, 20, 0});
    // Location 2 takes the basement's index and ignores the selector. For other locations a
    // selector outside the zone table yields 0. Location 7 discards the result, since
    // solar_containments writes zeros for it.
    const float z = loc == 2 ? static_cast<float>(BasementZoneIndex()) : zone_at(zoneSelector);
    solar_containments(loc, z, z);
}

// The direct layout with five components: the collector loop uses solar tank node 2 and the mains
// side node 1.
void EspPlantNetwork::BuildSolarDhwSystem3(int zoneSelector, EspControls& c, float pump, int tankCode, int loc) {
    ProjectTitle = "SDHW system System3";
    SimulationType = 3;
    solar_components(c, pump, tankCode, 78, 5);
    direct_connections(2, 1);
    const float z = loc == 2 ? static_cast<float>(BasementZoneIndex()) : zone_at(zoneSelector);
    solar_containments(loc, z, z);
}

// Matches system 3 except for its title and the exchanged solar tank nodes: collector loop on 1,
// mains side on 2.
void EspPlantNetwork::BuildSolarDhwSystem4(int zoneSelector, EspControls& c, float pump, int tankCode, int loc) {
    ProjectTitle = "SDHW system System4";
    SimulationType = 3;
    solar_components(c, pump, tankCode, 78, 5);
    direct_connections(1, 2);
    const float z = loc == 2 ? static_cast<float>(BasementZoneIndex()) : zone_at(zoneSelector);
    solar_containments(loc, z, z);
}

// Replaces the leading items of slot n and records count as the number to write. Values beyond
// kItems are not copied, and Write applies the same limit to itemCount. Names, codes and controls
// are untouched, so a setter may run before or after the Build method, provided SetPaths does not
// follow it.
void EspPlantNetwork::set_items(int n, const double* v, int count, const char* what) {
    Component* c = slot(n, what);
    if (!c) return;
    for (int i = 0; i < count && i < kItems; ++i) c->items[static_cast<std::size_t>(i)] = v[i];
    c->itemCount = count;
}

namespace {
// Converts to the double type that items use. The setters pass data() of the returned temporary
// straight to set_items; that is valid because the temporary lives until the call ends and
// set_items copies the values.
template <std::size_t N>
std::array<double, N> widen(const std::array<float, N>& v) {
    std::array<double, N> d{};
    for (std::size_t i = 0; i < N; ++i) d[i] = static_cast<double>(v[i]);
    return d;
}
}  // namespace

// Packs 36 values: a in 0 to 10, the two tables interleaved in 11 to 30, and b in 31 to 35.
void EspPlantNetwork::SetCollectorData(const std::array<float, 11>& a, const std::array<float, 10>& t1,
                                       const std::array<float, 10>& t2, const std::array<float, 5>& b) {
    std::array<double, 36> v{};
    for (std::size_t i = 0; i < 11; ++i) v[i] = static_cast<double>(a[i]);
    for (std::size_t i = 0; i < 10; ++i) {
        // The tables are written as pairs: t1[0] and t2[0] go to 11 and 12, and t1[9] and t2[9] to
        // 29 and 30, just before b starts at 31.
        v[11 + 2 * i] = static_cast<double>(t1[i]);
        v[12 + 2 * i] = static_cast<double>(t2[i]);
    }
    for (std::size_t i = 0; i < 5; ++i) v[31 + i] = static_cast<double>(b[i]);
    set_items(1, v.data(), 36, "collector");
}
void EspPlantNetwork::SetCollectorPumpData(const std::array<float, 6>& v) { set_items(2, widen(v).data(), 6, "pump"); }
// The three DHW tank setters fill the same slot with lists of different length, and the last call
// decides how many items are written. Two values set after fourteen leave only two in the file.
void EspPlantNetwork::SetDhwTankData7(const std::array<float, 7>& v) { set_items(3, widen(v).data(), 7, "tank"); }
void EspPlantNetwork::SetDhwTankData2(const std::array<float, 2>& v) { set_items(3, widen(v).data(), 2, "tank"); }
void EspPlantNetwork::SetDhwTankData14(const std::array<float, 14>& v) { set_items(3, widen(v).data(), 14, "tank"); }
void EspPlantNetwork::SetSolarTankData3(const std::array<float, 3>& v) { set_items(4, widen(v).data(), 3, "solar tank"); }
void EspPlantNetwork::SetSolarTankData13(const std::array<float, 13>& v) {
    set_items(4, widen(v).data(), 13, "solar tank");
}
// Packs 37 values: first at 0, the months at 1 to 12 and the hours at 13 to 36.
void EspPlantNetwork::SetMainsWaterData(int first, const std::array<float, 12>& monthly,
                                        const std::array<float, 24>& hourly) {
    std::array<double, 37> v{};
    v[0] = first;
    for (std::size_t i = 0; i < 12; ++i) v[1 + i] = static_cast<double>(monthly[i]);
    for (std::size_t i = 0; i < 24; ++i) v[13 + i] = static_cast<double>(hourly[i]);
    set_items(5, v.data(), 37, "mains water");
}
void EspPlantNetwork::SetTankPumpData(const std::array<float, 6>& v) { set_items(6, widen(v).data(), 6, "tank pump"); }
void EspPlantNetwork::SetHeatExchangerData(const std::array<float, 6>& v) {
    set_items(7, widen(v).data(), 6, "heat exchanger");
}
void EspPlantNetwork::SetWaterDrawData(const std::array<int, 24>& v) {
    std::array<double, 24> d{};
    for (std::size_t i = 0; i < 24; ++i) d[i] = v[i];
    set_items(8, d.data(), 24, "water draw");
}

// Writes the network as it stands, in the order components, connections, containments. SetPaths
// must have set Path. The result tells only whether the file could be opened; the individual
// prints are not checked here.
bool EspPlantNetwork::Write(const std::string& plantDb) {
    // Recorded before the open, so a failed attempt is listed too.
    writer_calls().push_back("pln");
    std::FILE* f = EspOpenForWrite(Path);
    if (!f) {
        EspLog("Pln file %s failed to open for write\n", Path.c_str());
        EspReportUnwritten(kWhat, Path, false);
        return false;
    }
    EspLog("Pln file%s open for write\n", Path.c_str());
    // Limits the count used for both the header and the loop, so the two agree and the loop stays
    // inside the array.
    const int count = ComponentCount < kComponents ? ComponentCount : kComponents;
    std::fprintf(f, "# Plant component data base:\n");
    std::fprintf(f, "%s\n", plantDb.c_str());
    std::fprintf(f, "# Project title:\n");
    std::fprintf(f, "%s\n", ProjectTitle.c_str());
    std::fprintf(f, "# Total no. of specified components and simulation type\n");
    std::fprintf(f, "%d %d\n", count, SimulationType);
    // Solar plants use a shorter layout without the electrical count and heading. The choice rests
    // on the name in the first slot, so renaming or reordering the first entry of solar_components
    // would change the file format.
    const bool solar = Components[0].name == "solar_collector";
    for (int i = 1; i <= count; ++i) {
        const Component& c = Components[static_cast<std::size_t>(i - 1)];
        std::fprintf(f, "# START==>  plant component: %d %s\n", i, c.name.c_str());
        std::fprintf(f, "# %s\n", c.description.c_str());
        // A code of -1 writes the name alone.
        if (c.code == -1)
            std::fprintf(f, "%s\n", c.name.c_str());
        else
            std::fprintf(f, "%s %d\n", c.name.c_str(), c.code);
        // A control count of -1 leaves out the control section entirely, while 0 still writes the
        // count line but no value.
        if (c.controlCount != -1) {
            std::fprintf(f, "%d # Component has   %d control variable(s).\n", c.controlCount, c.controlCount);
            if (c.controlCount > 0) std::fprintf(f, "%f\n", c.controlValue);
        }
        const int items = c.itemCount < 0 ? 0 : (c.itemCount > kItems ? kItems : c.itemCount);
        const int elec = c.electricalCount < 0 ? 0 : (c.electricalCount > kElectrical ? kElectrical : c.electricalCount);
        if (solar) {
            std::fprintf(f, "# number of ADATA inputs\n");
            std::fprintf(f, "%d\n", items);
        } else {
            std::fprintf(f, "# number of ADATA inputs, electrical data inputs\n");
            std::fprintf(f, "%d %d\n", items, elec);
        }
        for (int k = 1; k <= items; ++k) {
            const double v = c.items[static_cast<std::size_t>(k - 1)];
            // Values of 10 or more get five decimals and smaller ones six: 0.4 becomes 0.400000
            // and 5000 becomes 5000.00000.
            std::fprintf(f, v < 10.0 ? "%5.6f     " : "%5.5f     ", v);
            // Breaks the line after every sixth item and after the last. Fourteen items make lines
            // of 6, 6 and 2; twelve make two lines with no blank one after them.
            if (k % 6 == 0 || k == items) std::fprintf(f, "\n");
        }
        if (!solar)
            std::fprintf(f,
                         "# Component electrical data (power factor, lag/lead flag, default real power, base voltage)\n");
        // This loop also runs for solar plants, so their components must keep an electrical count
        // of 0 for the shorter layout to hold.
        for (int k = 1; k <= elec; ++k) {
            const double v = c.electrical[static_cast<std::size_t>(k - 1)];
            if (k == 2 || k == 5)
                std::fprintf(f, "%d  ", static_cast<int>(v));
            else
                std::fprintf(f, v == 0.0 ? "%.1f  " : "%.3f  ", v);
            if (k % 6 == 0 || k == elec) std::fprintf(f, "\n");
        }
        std::fprintf(f, "# <==FINISH plant component: %d %s\n", i, c.name.c_str());
    }
    std::fprintf(f, "# The following is a list of component connections.\n");
    std::fprintf(f, "%d         # Total number of connections\n", ConnectionCount);
    std::fprintf(f, "# receiving       node  conncn sending          node  diversion  suppl1   suppl2\n");
    std::fprintf(f, "# component              type  component                ratio\n");
    for (int k = 1; k <= ConnectionCount && k <= kConnections; ++k) {
        const EspPlantConnection& c = Connections[static_cast<std::size_t>(k - 1)];
        // Only types 2 and 4 carry the two supplementary values; for other types they are left out
        // even if set. The fifth connection of fuel-cell system 1 ends "1.000  1  0  #  5" with
        // the default coil zone, and its first ends "0.500  #  1".
        if (c.type == 2 || c.type == 4)
            std::fprintf(f, " %s   %d   %d   %s   %d   %.3f  %d  %d  #  %d\n", c.receiving.c_str(), c.receivingNode,
                         c.type, c.sending.c_str(), c.sendingNode, static_cast<double>(c.ratio), c.suppl1, c.suppl2, k);
        else
            std::fprintf(f, " %s   %d   %d   %s   %d   %.3f  #  %d\n", c.receiving.c_str(), c.receivingNode, c.type,
                         c.sending.c_str(), c.sendingNode, static_cast<double>(c.ratio), k);
    }
    std::fprintf(f, "# The following is a list of containment temperatures.\n");
    std::fprintf(f, "%d\n", ContainmentCount);
    std::fprintf(f, "# Total number of containments\n");
    std::fprintf(f, "# Component       cont type        suppl1     suppl2    suppl3\n");
    // Unlike connections, containments always print all three supplementary values, whatever their
    // type: the fuel cell's line holds 3, then 2.00000, 0.00000 and 0.00000.
    for (int k = 0; k < ContainmentCount && k < kContainments; ++k) {
        const EspPlantContainment& c = Containments[static_cast<std::size_t>(k)];
        std::fprintf(f, " %s    %d    %.5f    %.5f  %.5f\n", c.name.c_str(), c.type, static_cast<double>(c.s1),
                     static_cast<double>(c.s2), static_cast<double>(c.s3));
    }
    std::fprintf(f, "# No mass flow network defined.\n");
    std::fprintf(f, "%d\n", MassFlow);
    EspCloseWritten(f);
    return true;
}

}  // namespace espr
