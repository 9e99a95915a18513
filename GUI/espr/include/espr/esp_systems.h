// The model's system and operation components: one class per ESP-r file
// (controls, infiltration, basement, hot water, HVAC, ground-source heat
// pump, ventilation, operations, plant, electrical and air-flow networks,
// transparent constructions, performance view and scenes).  Each follows
// the component pattern: the constructor resets the zone indices, SetPaths
// forms the folder and file names, setters fill the records, Write writes
// the file line by line.
//
// Every table has a fixed size.  A setter handed a number beyond its table
// refuses it with a message in the exporter's log and its message log and
// changes nothing, so the written file stays well formed.  Every Write
// answers whether its file was written; the configuration writer names only
// files that were written.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "espr/esp_names.h"

namespace espr {

struct EspSurfaceNode;
using SurfaceNameTable = std::array<std::array<std::string, 50>, kMaxZones>;

// Checks a 1-based number against its table (lo..hi); outside it posts
// `Error: "<what>" <item> <n> lies outside ...` to the exporter's log and
// message log and answers false.
bool EspInTable(int n, int lo, int hi, const char* what, const char* item);
// Reports a component file that could not be opened for writing in the
// message log, and in the exporter's log when `log` (writers whose own log
// line says so already pass false).
void EspReportUnwritten(const char* what, const std::string& path, bool log = true);

// ---------------------------------------------------------------------------
// Performance view ("* IPV", cfg/<root>.ipv).
class EspIpv {
public:
    EspIpv();
    void SetPaths();
    bool Write(const std::string& dateStamp);
    void SetDefaults();
    void SetWinterSeason(int start, int end, int typical, const std::array<float, 6>& m);
    void SetTransitionSeason(int start, int end, int typical, const std::array<float, 6>& m);
    void SetSummerSeason(int start, int end, int typical, const std::array<float, 6>& m);
    void SetThermalComfort(int zones, int linkedGain, float area, const std::array<int, 4>& list);
    void SetVisualComfort(int zones, int method, float area, const std::array<int, 4>& list);
    void SetEnergySet1(int zones, float area, float multiplier, const std::array<int, 4>& list);
    void SetEnergySet2(int zones, float area, float multiplier, const std::array<int, 4>& list);
    void SetDemands(const std::array<int, 7>& d);
    // Texts are cut to their fields: 71 characters, a synopsis 40.
    void SetTitle(const std::string& t);
    void SetVersion(const std::string& t);
    void SetContact(const std::string& t);
    void SetSynopsis(int n, const std::string& t);  // n 1-5

    bool Active = false;
    bool ipvInUse = false;
    bool annualIpv = false;
    std::string Folder, FolderRel, File, Path;
    std::string Title, Version, Contact;
    std::array<std::string, 5> Synopsis;
    struct Season {
        int start = 0, end = 0, typical = 0;
        std::array<float, 6> multipliers{};
    };
    std::array<Season, 3> Seasons;  // winter, transition, summer
    struct ZoneSet {
        int zones = 0, value = 0;  // value: linked gain or method (energy sets: none)
        float area = 0, multiplier = 0;
        std::array<int, 4> list{};
    };
    ZoneSet Thermal, Visual, Energy1, Energy2;
    std::array<int, 7> Demands{};
};

// ---------------------------------------------------------------------------
// Visualisation scenes (rad/<root>.rad).
class EspRad {
public:
    static constexpr int kScenes = 6;
    EspRad();
    void SetPaths();
    void SetDefaults();
    bool Write(const std::string& dateStamp);
    bool Active = false;
    std::string Folder, FolderRel, File, FileName, SubFolder, Path;
    std::array<std::string, kScenes> Description, SceneUse, SceneName, RifName, ScenePrefix;
    int sceneCount = 1;
    int selectedScene = 1;
    std::string GridFile;
};

// ---------------------------------------------------------------------------
// Transparent multilayer constructions (zones/<zone>.tmc).
class EspTmc {
public:
    static constexpr int kTypes = 20;
    EspTmc();
    void SetPaths();
    // Turns the window surface `surface` of `zone` into a new transparent
    // type of the zone; non-windows are ignored.
    void AddWindowOptics(int zone, int surface, const EspSurfaceNode* node);
    bool Write(const std::string& zoneName, int zone, int surfaceCount);
    void SetSolarTransmission(int zone, int type, const float values[5]);
    void SetVisibleTransmission(int zone, int type, float value);
    void SetLayerAbsorption(int zone, int type, int layer, const float values[5]);

    std::string Folder, FolderRel, Spare, SubFolder;
    std::array<bool, kMaxZones> hasTmc{};
    std::array<int, kMaxZones> typeCount{};
    int layerCount[kMaxZones][kTypes] = {};
    float solarTransmission[kMaxZones][kTypes][5] = {};
    float visibleTransmission[kMaxZones][kTypes] = {};
    float absorption[kMaxZones][kTypes][8][5] = {};
    std::uint8_t controlFlag[kMaxZones][kTypes] = {};
    std::string typeName[kMaxZones][kTypes];
};

// ---------------------------------------------------------------------------
// Controls (ctl/<root>.ctl): building control functions and plant loops.
class EspControls {
public:
    static constexpr int kFunctions = 28, kDayTypes = 10, kPeriods = 8, kSlots = 30, kNames = 20,
                         kComponentNames = 16;
    EspControls();
    void SetPaths();
    bool Write(int zoneCount, const SurfaceNameTable& surfaces);

    // Record operations (1-based numbers).
    void LinkZone(int zone, int f);
    void SetFunctionName(int f, const std::string& name);
    void SetFunctionSensor(int f, int s1, int s2, int s3, int s4, int s5);
    void SetFunctionActuator(int f, int a1, int a2, int a3, int a4);
    void SetFunctionPeriod(const std::string& description, float maxHeat, float maxCool, float heatSet, float coolSet,
                           int f, int d, int p, int ctlType, int law, int itemCount, float start, int firstDay,
                           int lastDay);
    void SetFunctionDayType(int f, int d, int periods, int firstDay, int lastDay);
    void SetFunctionPeriodData(int f, int d, int p, int itemCount, int ctlType, int law, float start,
                               const std::array<float, 7>& items);
    void SetLoopName(int l, const std::string& name);
    void SetLoopSensor(int l, int s1, int s2, int s3, int s4, int s5);
    void SetLoopActuator(int l, int a1, int a2, int a3, int a4);
    void SetLoopPeriod(const std::string& description, int l, int d, int p, int ctlType, int law, float start,
                       int firstDay, int lastDay);
    void SetLoopDayType(int l, int d, int periods, int firstDay, int lastDay);
    void SetLoopPeriodData(int l, int d, int p, int itemCount, const std::array<float, 18>& items);
    void SetPlantComponentName(int k, const std::string& name);  // k 1-16

    // Date texts.
    static int DayToMonthDay(int day, int* dayOfMonth);
    int WeekdayOf(int month, int dayOfMonth) const;
    std::string FormatDay(int day) const;

    // Building control functions.
    static int FirstDayOfMonth(int month);
    static int LastDayOfMonth(int month);
    void SetSeasonDays(bool cooling);
    void SetFoundationZoneControl(int zone, int f, float heat, float cool, int foundationType, bool cooling,
                                  bool summerHeating);
    void SetMainZoneControl(int zone, int f, float heat, float cool, bool cooling, bool unused, float mode);
    void SetFreeFloatingControl(int zone, int f);

    // Plant control functions.
    void SetZonePlantHeating(const std::array<int, 6>& zones, int count);
    void SetZonePlantHeatingYearTank(const std::array<int, 6>& zones, int count);
    void SetCogenerationPlant();
    void AddSolarHotWaterLoops(float collector, int tankNode, int kind);
    void AddHeatingLoops1(float layout, float high, float low);
    void AddHeatingLoops2(float layout, float high, float low);
    void AddHeatingLoops3(float layout, float high, float low);
    void AddYearTankLoops1(float layout, float high, float low);
    void AddYearTankLoops2(float layout, float high, float low);
    void AddYearTankLoops3(float layout, float high, float low);
    void AddCogenerationLoops1(float layout, float high, float low);
    void AddCogenerationLoops2(float layout, float high, float low);
    void AddCogenerationLoops3(float layout, float high, float low);

    struct Period {
        int ctlType = 0, law = 0;
        float start = 0;
        std::array<float, kSlots> slots{};
    };
    struct DayType {
        int firstDay = 0, lastDay = 0, periodCount = 0;
        std::array<Period, kPeriods> periods;
    };
    struct Function {
        std::array<int, 5> sensor{};
        std::array<int, 5> actuator{};
        int dayTypeCount = 0;
        std::array<DayType, kDayTypes> dayTypes;
    };

    bool Active = false;
    int AssessmentYear = 2000;
    int ZoneCount = 0;
    std::string Folder, FolderRel, SubFolder, FileName, Path, File;  // File: the relative path
    int FunctionCount = 0;
    std::string BuildingDescription, PlantDescription, OverallDescription = "control for ";
    std::array<Function, kFunctions> Functions;
    std::array<Function, kFunctions> Loops;
    std::array<int, kMaxZones> Links{};
    std::array<std::string, kComponentNames> ComponentNames;
    int LoopCount = 0;
    std::array<std::string, kNames> FunctionNames, LoopNames;
    int PlantLayout = 0;

    // Thermostat values and seasons.
    bool HeatingOn = false, ScheduleFlag = false;
    float HeatingSetPoint = 0, NightHeatingSetPoint = 0, DayHeatingSetPoint = 0, EveningHeatingSetPoint = 0;
    // The heating set point of a heated foundation zone (0: the main one).
    float FoundationHeatingSetPoint = 0;
    float CoolingSetPoint = 0, DayCoolingSetPoint = 0, EveningCoolingSetPoint = 0, NightCoolingSetPoint = 0;
    int HeatingStartMonth = 0, HeatingEndMonth = 0, CoolingStartMonth = 0, CoolingEndMonth = 0;
    int HeatingAEnd = 0, HeatingBStart = 0, CoolingFirstDay = 0, CoolingLastDay = 0;

private:
    bool function_ok(int f, int d, int p, const char* what) const;
    bool loop_ok(int l, int d, int p, const char* what) const;
    void write_day_types(std::FILE* f, int fn);
    std::string building_sensor_text(int fn, const SurfaceNameTable& s) const;
    std::string building_actuator_text(int fn, const SurfaceNameTable& s) const;
    std::string plant_sensor_text(int l) const;
    std::string plant_actuator_text(int l) const;
    std::string component_name(int k) const;
    // One period of a building function with the basic law (7 items) or
    // free floating (law 2, no items).
    void heat(int f, int d, int p, float start, float heatValue, float coolItem, float heatSet, float coolSet,
              int first, int last);
    void free_period(int f, int d, int p, float start, int first, int last);
    void add_loop(const char* name, std::array<int, 5> sensor, std::array<int, 4> actuator);
    void loop_day(int d, int ctlType, int law, int first, int last, const std::array<float, 18>& items, int count,
                  const char* description = "Plant space heating house model");
    void heating_families(int family, float x, float high, float low, bool yearTank, bool cogenOnly);
    bool loop_refused_ = false;
};

// ---------------------------------------------------------------------------
// A heat pump's control as the simulator runs it: its kind (1 balance
// point, 2 restricted, 3 unrestricted) and cut-off temperature (C).
struct EspHeatPumpControl {
    int kind = 1;
    float cutOff = 0;
};
// The control of a heat pump from the house's cut-off kind (1 balance point,
// 2 restricted, 3 unrestricted; others taken as balance point) and cut-off
// temperature.  A restricted control keeps the house's cut-off, to the
// whole degree inside the simulator's -15 to 50 C.  An air-source unit the
// house lets run down to its balance point or without limit is restricted
// at the unit's lowest operating temperature (-12 C): the simulator's
// air-source capacity falls below nothing in deep cold and its balance-point
// and unrestricted controls then never call the back-up.  A ground-source
// unit keeps the house's kind.
EspHeatPumpControl HeatPumpControl(int houseKind, float houseCutOff, bool groundSource);
inline constexpr float kAirSourceLowestCutOff = -12.0f;

// HVAC (hvac/<root>.hvac).
class EspHvac {
public:
    EspHvac();
    void SetPaths();
    void SetFurnaceType(int fuelCode);
    // The root name is taken as the callers pass it and not used.
    void SetZones(int zoneCount, int foundationKind, bool splitWithBasement, const std::string& rootName = "");
    void SetCapacities(bool coolingPresent);
    bool Write(bool debug, int foundationKind);
    // The basement's share of the heating capacity where the system heats
    // the main zone and the basement: the basement's share of the house's
    // design load, to the hundredth, between 0.05 and 0.7 (0.3 until set).
    void SetBasementLoadShare(float share);
    float BasementLoadShare() const { return basementShare_; }

    bool Active = false;
    std::string Folder, FolderRel, FolderName, FileName, FilePath, File;  // File: the relative path
private:
    float basementShare_ = 0.3f;

public:
    bool HeatingFlag = false;
    int CoolingSystemType = 0, SystemCount = 0;
    float SiteElevation = 0;
    int PrimarySystemType = 0, PrimaryPriority = 0, SecondarySystemType = 0, SecondaryPriority = 0;
    int ZonesServed = 0, CoolingType = 0, FurnaceType = 0, FuelType = 0;
    float ZoneFraction1 = 0, ZoneFraction2 = 0;
    std::array<int, 6> ServedZones{};
    std::array<float, 6> CapacityShares{};  // heating basement, main, attic; cooling basement, main, attic
    float Efficiency = 0;
    int CirculationFanMode = 0;
    float HeatingFanPower = 0, DraftFanPower = 0, PilotEnergy = 0;
    int DuctFlag = 0, CoolingMode = 0, HeatPumpFunction = 0, HeatPumpType = 0;
    float HeatingCapacity = 0, CoolingCapacity = 0, HeatPumpCoolingCapacity = 0, HeatingCop = 0;
    float FlowRate = 0, FlowRating = 0;
    int FanPosition = 0;
    float OutdoorFanPower = 0, AutoFanPower = 0;
    int FanPositionAtRating = 0;
    float FanPowerAtRating = 0, RatedFanPower = 0, CoolingCop = 0, SensibleHeatRatio = 0;
    int OutdoorAirDayTypes = 0, PeriodsPerDayType = 0, DayTypeFinishHour = 0, PeriodFinishHour = 0;
    float OutdoorAirFlow = 0;
    int HeatingSystemNumber = 0, CoolingControlFunction = 0;
    float BaseboardCapacity = 0;
    // A heat pump's control as the simulator takes it: 1 balance point, 2
    // restricted (the back-up alone below the cut-off temperature), 3
    // unrestricted; its back-up system (1 furnace, 2 boiler, 3 baseboards)
    // and that system's number in the file (the back-up comes first).
    int HeatPumpSystemType = 0, TemperatureControl = 1;
    float CutOffTemperature = 0;
    int BackupSystemType = 1, BackupSystemNumber = 1;
    // The heat pump's own output (W; 0: the heating capacity) and whether
    // the cooling block is the heat pump's own cooling mode (linked to the
    // heat pump's heating block) rather than an air conditioner of its own.
    float HeatPumpCapacity = 0;
    bool HeatPumpCools = false;
    float BasementShare = 0, MainShare = 0, AtticShare = 0;

private:
    void zone_rule(int foundationKind);
    void heat_pump_defaults();
    void furnace_setup(int foundationKind);
    void heat_pump_setup(int foundationKind);
    void cooling_setup(int foundationKind);
    void furnace_block(std::FILE* f, bool debug);
    void baseboard_block(std::FILE* f, int priority, float capacity, const char* header);
    void heat_pump_block(std::FILE* f);
    void cooling_block(std::FILE* f, int type, int priority, bool debug);
    void split(bool withBasement);
};

// Ground-source heat pump loop (hvac/<root>.gshp).
class EspGshp {
public:
    static constexpr int kLayers = 12;
    EspGshp();
    void SetPaths();
    void SetDefaults();
    void SetGroundTemperatures(float mean, float amplitude, float phase);
    bool Write(bool log);
    bool Active = false;
    std::string Folder, FolderRel, FolderName, FileName, FilePath, File;
    int SystemType = 1;
    float PipeInside = 0, PipeOutside = 0, PipeConductivity = 0, PipeLength = 0;
    float FluidDensity = 0, FluidSpecificHeat = 0, FluidFlow = 0;
    float EarthMean = 0, SurfaceAmplitude = 0, TimeOfMinimum = 0;
    float UBends = 0;
    int SoilLayers = 0;
    float BoreDepth = 0;
    std::array<float, kLayers> CondSummer{}, CondWinter{}, DiffSummer{}, DiffWinter{};
    float PipingSpace = 0, SurfaceDistance = 0, BoreDiameter = 0, GroutConductivity = 0;
    int DepthFlag = 0, Boreholes = 0;
};

// ---------------------------------------------------------------------------
// Domestic hot water (hvac/<root>.Dhw).
struct EspDhwTankEntry {
    int zone = 0, fuelType = 0, tankType = 0;
    float efficiency = 0, burnerCapacity = 0, pilotEnergy = 0, tankSize = 0, temperatureBand = 0, blanketRsi = 0;
    std::string locationName;
};

class EspDhw {
public:
    EspDhw();
    void SetPaths();
    void SetDefaults();
    void AddTank(EspDhwTankEntry tank);
    void SetOccupants(int n) { Occupants = n; }
    void SetTankTypeByFuel(int fuel);
    void SetZoneByLocationName(const std::string& name);
    void ScaleTankSize() { TankSize *= static_cast<float>(TankCount); }
    bool Write();
    bool Active = false;
    std::string Folder, FolderRel, FileName, FilePath, File, SubFolder;
    int TankCount = 0, Occupants = 0;
    float MeanGroundTemperature = 0, GroundTemperatureAmplitude = 0;  // mean and "grnd temp"
    float HotSupplyTemperature = 55.0f;
    int TankZone = 0, FuelType = 0, TankType = 0;
    float Efficiency = 0, BurnerCapacity = 2000.0f, PilotEnergy = 0, TankSize = 0, TemperatureBand = 10.0f,
          BlanketRsi = 0;
};

// ---------------------------------------------------------------------------
// Plant network (nets/<root>.pln) with its component catalogue.
struct EspPlantConnection {
    std::string receiving;
    int receivingNode = 0, type = 0;
    std::string sending;
    int sendingNode = 0;
    float ratio = 0;
    int suppl1 = 0, suppl2 = 0;
};
struct EspPlantContainment {
    std::string name;
    int type = 0;
    float s1 = 0, s2 = 0, s3 = 0;
};
struct EspPlantComponentEntry {
    std::string description, name;
    int code = 0, controlCount = 0;
    float controlValue = 0;
};

class EspPlantNetwork {
public:
    static constexpr int kComponents = 50, kItems = 50, kElectrical = 5, kConnections = 30, kContainments = 30;
    EspPlantNetwork();
    void SetDefaults();
    void SetPaths();
    void AddConnection(EspPlantConnection c);
    void AddContainment(EspPlantContainment c);
    bool Write(const std::string& plantDb);

    // Catalogue.
    void SetFuelCellComponent(int n, int fuelCellType, int systemType);
    void SetHotWaterTankComponent(int n, int fuelCellType, int systemType);
    void SetFuelCellPumpComponent(int n, int fuelCellType, int systemType);
    void SetCoilPumpComponent(int n, int fuelCellType, int systemType);
    void SetCoilFanComponent(int n, int fuelCellType, int systemType);
    void SetHeatingCoilComponent(int n, int fuelCellType, int systemType);
    void AddComponent(EspControls& controls, EspPlantComponentEntry entry);
    void BuildFuelCellSystem(int fuelCellType, int systemType);
    void BuildSolarDhwSystem1(int zoneSelector, EspControls& c, float pumpControl, int tankCode, int location);
    void BuildSolarDhwSystem2(int zoneSelector, EspControls& c, float pumpControl, int tankCode, int location);
    void BuildSolarDhwSystem3(int zoneSelector, EspControls& c, float pumpControl, int tankCode, int location);
    void BuildSolarDhwSystem4(int zoneSelector, EspControls& c, float pumpControl, int tankCode, int location);
    void SetCollectorData(const std::array<float, 11>& a, const std::array<float, 10>& t1,
                          const std::array<float, 10>& t2, const std::array<float, 5>& b);
    void SetCollectorPumpData(const std::array<float, 6>& v);
    void SetDhwTankData7(const std::array<float, 7>& v);
    void SetDhwTankData2(const std::array<float, 2>& v);
    void SetDhwTankData14(const std::array<float, 14>& v);
    void SetSolarTankData3(const std::array<float, 3>& v);
    void SetSolarTankData13(const std::array<float, 13>& v);
    void SetMainsWaterData(int first, const std::array<float, 12>& monthly, const std::array<float, 24>& hourly);
    void SetTankPumpData(const std::array<float, 6>& v);
    void SetHeatExchangerData(const std::array<float, 6>& v);
    void SetWaterDrawData(const std::array<int, 24>& v);

    struct Component {
        std::string description = "undefined", name = "undefined";
        int code = 0, controlCount = 0;
        double controlValue = 0;
        int electricalCount = 0, itemCount = 0;
        std::array<double, kElectrical> electrical{};
        std::array<double, kItems> items{};
    };

    std::string Folder, FolderRel, FileName, Path, SubFolder, FileRel, File;  // File: the configuration path
    std::string ElecLoadsFolderName, ElecLoadsFolderRel;
    std::string ProjectTitle;
    int ConnectionCount = 0, MassFlow = 0, ComponentCount = 0, SimulationType = 3, ContainmentCount = 0;
    std::array<Component, kComponents> Components;
    std::array<EspPlantConnection, kConnections> Connections;
    std::array<EspPlantContainment, kContainments> Containments;
    double FuelCellA = 5000.0, FuelCellB = 500.0, FuelCellC = 0.4, FuelCellD = 0, FuelCellE = 0, FuelCellF = 0.42;
    bool FuelCellSwitch = false;
    float TankA = 0;
    double TankB = 85.0;
    float TankC = 0, TankD = 0;
    int CoilZoneIndex = 1;
    std::array<double, 6> Loss{0.0176, 0.055, 0.0, 0.9476, 0.027, 0.0023};

private:
    Component* slot(int n, const char* what);
    void set_items(int n, const double* v, int count, const char* what);
    void solar_components(EspControls& c, float pumpControl, int tankCode, int solarTankCode, int count);
    void solar_containments(int location, float solarTank, float dhwTank);
    // The connections of the systems with a heat exchanger (the feeds of mains
    // water and of the hot-water tank vary) and of those without one (the
    // solar tank nodes on the collector loop and on the mains side vary).
    void exchanger_connections(const EspPlantConnection& mainsFeed, const EspPlantConnection& dhwFeed);
    void direct_connections(int collectorNode, int mainsNode);
};

// ---------------------------------------------------------------------------
// Electrical network (nets/<root>.enf).
class EspElectricalNetwork {
public:
    static constexpr int kNodes = 100, kHybrid = 100, kPowerOnly = 30, kConnecting = 100, kConnections = 100;
    EspElectricalNetwork();
    void SetPaths();
    void SetLoadProfile(int profile);
    void SetUpFuelCellNetwork(int systemType);
    void SetHybridTypeName(int index);
    void SetHybridTypeCode(int index);
    bool Write(const std::string& cfgFileName);
    static const char* PhaseTypeName(int code);

    std::string Folder, FolderRel, SubFolder, FileName, Path, File;  // File: the relative path
    std::string LoadFilePath, Description;
    int NetType = 0;
    std::array<float, 3> PhaseAngles{};
    float BasePower = 0;
    struct Node {
        int number = 0, phaseType = 0, phase = 0;
        std::string name, nodeType;
        float baseVoltage = 0;
    };
    struct Hybrid {
        int number = 0, typeCode = 0, phaseType = 0;
        std::string typeName, name, description;
        std::array<int, 3> nodes{}, location{};
        int itemCount = 0;
        std::array<float, 3> items{};
    };
    struct PowerOnly {
        int number = 0, id = 0, phaseType = 0;
        std::string name, description;
        std::array<int, 3> nodes{};
        int itemCount = 0, textCount = 0;
        std::array<float, 30> items{};
    };
    struct Connecting {
        int number = 0, id = 0, phaseType = 0;
        std::string name, description;
        int itemCount = 0;
        std::array<double, 30> items{};
    };
    struct Connection {
        int number = 0, type = 0, component = 0;
        std::array<int, 3> phases{}, start{}, end{};
    };
    int NodeCount = 0, HybridCount = 0, PowerOnlyCount = 0, ConnectingCount = 0, ConnectionCount = 0;
    std::array<Node, kNodes> Nodes;
    std::array<Hybrid, kHybrid> Hybrids;
    std::array<PowerOnly, kPowerOnly> PowerOnlys;
    std::array<Connecting, kConnecting> Connectings;
    std::array<Connection, kConnections> Connections;
};

// ---------------------------------------------------------------------------
// Zone operations (zones/<zone>.opr).
class EspOperations {
public:
    static constexpr int kFlowPeriods = 25, kGains = 25, kElectrical = 30, kOccupancy = 24;
    EspOperations();
    void Reset();
    void SetDefaultLabels();
    void SetPaths();
    bool Write(const std::string& zoneName, int zone);

    void SetControlKind(int zone, int kind);
    static const char* ControlText(int kind);
    void SetLowerBand(int zone, float infil, float vent, int source, float data);
    void SetMiddleBand(int zone, float infil, float vent, int source, float data);
    void SetHighBand(int zone, float infil, float vent, int source, float data);
    // day: 0 weekday, 1 Saturday, 2 Sunday.
    void SetFlowPeriod(int day, int zone, int period, int start, int stop, float infil, float vent, int source,
                       float data);
    void SetWeekdayFlowPeriod(int z, int p, int a, int b, float i, float v, int s, float d) { SetFlowPeriod(0, z, p, a, b, i, v, s, d); }
    void SetSaturdayFlowPeriod(int z, int p, int a, int b, float i, float v, int s, float d) { SetFlowPeriod(1, z, p, a, b, i, v, s, d); }
    void SetSundayFlowPeriod(int z, int p, int a, int b, float i, float v, int s, float d) { SetFlowPeriod(2, z, p, a, b, i, v, s, d); }
    void SetGain(int day, int zone, int gain, int type, int start, int stop, float sensible, float latent, float rad,
                 float conv, bool electrical, float pf, int sign, float power, float voltage, float phase);
    void SetGainNoLoad(int day, int zone, int gain, int type, int start, int stop, float sensible, float latent,
                       float rad, float conv);
    void SetGainLabel(int zone, int type, const std::string& label);

    void SetZoneFlowControl(int zone, int kind);
    // A zone with no scheduled air flow: no infiltration, no ventilation
    // from another zone or at a fixed temperature.  The zones whose air
    // leakage AIM-2 computes (and whose mechanical ventilation the
    // ventilation file runs) take this, as does the garage.
    void SetNoScheduledAirFlow(int zone);
    // A zone the house ventilates with outdoor air at a fixed rate (the
    // attic, a crawl space): `airChanges` per hour of infiltration all day.
    void SetOutdoorAirChanges(int zone, float airChanges);
    void SetGarageAirFlow();
    void SetZoneOccupancy(int zone, int adults, float adultShare, int children, float childShare, int infants,
                          float infantShare, float zoneShare);
    void SetMainZoneOccupancy(int adults, float adultShare, int children, float childShare, int infants,
                              float infantShare, float zoneShare);
    void SetBasementOccupancy(int adults, float adultShare, int children, float childShare, int infants,
                              float infantShare, float zoneShare);
    void ComputeOccupantGains(int zone);
    void ApplyOccupantGains(int zone, float allDayGain);
    void AddAllDayGain(int zone, int firstGain, int endGain, float sensible);
    void AddHourlyGains(int zone, int firstGain, int endGain, float sensible);
    void AddHourlyEquipmentGains(int zone, int firstGain, int endGain, float sensible);
    void ApplyOccupantSchedule(int zone);
    void ApplyOccupantGainsWithFractions(int count, int zone);
    void SetFixedAirFlow(int zone, int source, float bandVentilation, float infiltration, float periodVentilation);
    // The zone's casual gains as a weekly mean of their sensible power (W).
    float MeanSensibleGain(int zone) const;
    // An equipment gain of `sensible` W all day, every day type, after the
    // zone's other gains.
    void AddBaseLoadGain(int zone, float sensible);
    // The flow report of a zone ("<zone>.vinf"); rates in m3/s use the
    // zone's volume in ZoneVolumes (m3, 0 until set).
    bool WriteFlowReport(const std::string& zoneName, int zone);
    bool Read(const std::string& zoneName);

    struct Band {
        float infil = 0, vent = 0;
        int source = 0;
        float data = 0;
    };
    struct FlowPeriod {
        int start = 0, stop = 0;
        float infil = 0, vent = 0;
        int source = 0;
        float data = 0;
    };
    struct Gain {
        int type = 0, start = 0, stop = 0;
        float sensible = 0, latent = 0, rad = 0, conv = 0;
        float pf = 0;
        int sign = 0;
        float power = 0, voltage = 0;
        int phase = 0;
    };
    struct Occupancy {
        int start = 0, stop = 0;
        float sensible = 0, latent = 0, rad = 0, conv = 0;
    };
    struct Zone {
        int kind = 0;
        std::array<float, 3> setPoints{};
        std::array<Band, 3> bands{};
        std::array<int, 3> flowCount{};
        std::array<std::array<FlowPeriod, kFlowPeriods>, 3> flow{};
        std::array<int, 3> gainCount{};
        std::array<std::array<Gain, kGains>, 3> gains{};
        bool electrical = false;
        std::array<int, 3> occupancyCount{};
        std::array<std::array<Occupancy, kOccupancy>, 3> occupancy{};
        std::array<std::string, 7> labels;
        float occupancyShare = 0;
    };

    std::string Folder, FolderRel, FolderName, FilePath;
    std::uint32_t LatentOccupants = 0;
    std::string Description = "nil_operations";
    std::string ControlTextLast = "no control of air flow";
    std::array<Zone, kMaxZones> Zones;
    float SetPointTemperature = 0, CoolingValue = 0;
    int Adults = 0, Children = 0, Infants = 0;
    std::array<float, kMaxZones> ZoneVolumes{};

private:
    Zone* zone_at(int zone, const char* what);
    void occupancy(int zone, int adults, float adultShare, int children, int infants, float zoneShare);
};

// ---------------------------------------------------------------------------
// Mechanical ventilation (mvnt/<root>.vnt).
class EspVentilation {
public:
    EspVentilation();
    void SetPaths();
    void SetDefaults();
    bool Write();
    bool Active = false;
    std::string Folder, FolderRel, FolderName, FileName, FilePath, File;
    int SystemType = 1;
    std::array<float, 3> HighTest{}, LowTest{};
    float CoolingEfficiency = 0, SupplyFlow = 0, ExhaustFlow = 0, PreheaterCapacity = 0;
    int ControlFlag = 7;
    float LowTrip = 0, HighTrip = 0;
    struct Duct {
        int location = 0, type = 0, sealing = 0;
        float length = 0, diameter = 0, rsi = 0;
    };
    Duct SupplyDuct, ExhaustDuct;
    int OtherFansType = 1;
    // The central fans' power (W) of a system without heat recovery.
    float FanPower = 0;
    float OtherSupply = 0, OtherExhaust = 0, OtherPower = 0;
};

// ---------------------------------------------------------------------------
// AIM-2 infiltration (aim/<root>.aim).
class EspAim {
public:
    EspAim();
    void SetPaths();
    void SetDefaults();
    bool Write();
    bool Read();
    void SetEavesHeightByStoreys(int storeys);
    bool Active = false;
    std::string Folder, FolderRel, FolderName, FileName, FilePath, File;
    std::int8_t InputType = 1;
    float AirChanges50 = 0, LeakagePressure = 10.0f;
    bool LeakageAreaGiven = true;
    float LeakageArea = 0;
    std::uint8_t DistributionGiven = 1;
    float CeilingFraction = 0.1f, WallFraction = 0.6f, FloorFraction = 0.2f;
    std::array<int, 4> Shielding{3, 0, 0, 0};
    float Terrain = 0;
    float EavesHeight = 0;
    std::array<float, 5> Flues{};
    int DensityZone = 1;
    int ZoneCount = 0;
};

// ---------------------------------------------------------------------------
// Air-flow network (nets/<root>.afn, FluidFlow.txt).
class EspAirFlowNetwork {
public:
    static constexpr int kNodes = 50, kComponents = 50, kConnections = 99, kItems = 17, kNameChars = 11;
    EspAirFlowNetwork();
    void SetPaths();
    void SetNode(int slot, int link, int fluid, int type, float height, float temperature, float d1, float d2,
                 const std::string& name);
    void SetComponent(int slot, const std::string& name, int type, int cPlus, int lPlus, int entry, float d1,
                      float d2, float d3);
    void SetConnection(int slot, float dhPlus, float dhMinus, int nodePlus, int nodeMinus, int component,
                       int suppl1, int suppl2);
    void SetDefaultNetwork();
    bool Write(int connections);
    bool WriteReport(int connections);
    bool Read();

    struct Node {
        std::string name;
        int fluid = 0, type = 0;
        float height = 0, temperature = 0, d1 = 0, d2 = 0;
        std::uint8_t link = 0;
    };
    struct Component {
        std::string name, description;
        int type = 0, cPlus = 0, lPlus = 0;
        std::array<float, kItems> items{};
    };
    struct Connection {
        int plus = 0, minus = 0, component = 0, suppl1 = 0, suppl2 = 0;
        float dhPlus = 0, dhMinus = 0;
    };
    bool Active = false;
    std::string Folder, FolderRel, ShortFolderRel, FolderName, FileName, FilePath, ReportName, ReportPath, File;
    int WindReduction = 0;
    int NodeCount = 0, ComponentCount = 0, ConnectionCount = 0;
    std::array<Node, kNodes> Nodes;
    std::array<Component, kComponents> Components;
    std::array<Connection, kConnections> Connections;

private:
    int clamp_connections(int connections) const;
    const std::string& node_name(int slot) const;
    const std::string& component_name(int slot) const;
};

// ---------------------------------------------------------------------------
// BASESIMP basement (bsm/<name>.bsm).
class EspBasement {
public:
    EspBasement();
    void SetPaths();
    void SetDefaultName() { BaseName = "basement"; }
    void SetName(const std::string& name);
    void SetGeometry(float length, float width, float height, float depth, float overlap);
    void SetSoil(float mean, float amplitude, float phaseLag, float conductivity, float waterTable);
    int SetConfigurationNumber(int variant);
    int SetConfiguration(const std::string& name, int variant) const;
    void ParseConfigurationCode(int& wall, int& insulation, int& third) const;
    static int ConfigurationNumber(const std::string& code, int variant);  // -1 no family
    bool Write();
    bool WriteNamed(int zone, const std::string& name);
    bool Read();
    // The height the foundation model takes: the concrete wall's.  A pony
    // wall (a frame wall standing on the concrete) leaves the concrete
    // ConcreteAboveGrade metres above grade, so the model's wall is the
    // depth and that; without one (ConcreteAboveGrade < 0) it is the whole
    // wall.  The model needs some wall above grade: at least 0.1 m.
    float ModelHeight() const;

    bool Defined = false;
    std::string Folder, FolderRel, FolderName, FilePath;
    std::string Name;                        // the name the model gave last
    std::string BaseName = "basement";
    std::string BaseName2 = "unknown";       // the garage's slab
    std::string ConfigurationCode;
    int Configuration = -1, Variant = 0;
    float Height = 0, Depth = 0, Length = 0, Width = 0, Overlap = 0, InsulationRsi = 0;
    float ConcreteAboveGrade = -1;  // m; < 0 no pony wall
    // The pony wall's frame part (the insulated wall above the concrete):
    // its area as the house gives it and its RSI (0 area: none).
    float PonyWallArea = 0, PonyWallRsi = 0;  // m2, m2K/W
    // A walkout's open end stands wholly above grade on no concrete: its
    // walls facing the outdoors are the pony wall from floor to top, and
    // PonyWallArea is the rest (the band over the walls on the ground).
    bool PonyWallOpenEnd = false;
    float SoilConductivity = 0, WaterTableDepth = 0, SoilMean = 0, SoilAmplitude = 0, SoilPhaseLag = 0;
};

}  // namespace espr
