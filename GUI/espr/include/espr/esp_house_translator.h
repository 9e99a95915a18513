// The house translation: the records of the open house (the object model)
// turned into the contents of the exported model, component by component,
// then the simulation set-up, the placement of the window openings, and the
// assembly of the zones and their systems, operations and controls.
#pragma once
#include <array>
#include <optional>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "espr/esp_model_check.h"
#include "espr/esp_project.h"

class IHouseDocument;
class CCodeEditDataArray;
class CHouseData;
class CWallData;
class CDoorData;
class CWindowData;
class CCeilingData;
class CFloorData;
class CFloorHdrData;
class CFoundationData;
class CTempData;
class CNatAirData;
class CHeatCoolData;
class CHotWaterData;
class CVentData;
class CBaseloadData;
class CRoomBase;
class CStoredData;

namespace espr {

class IEspHouseDoc;

// The central ventilation a calculation of the house ran: its type (1
// none, 2 heat recovery, 3 fans without), flows (L/s) and fans' power (W).
struct EspRunVentilation {
    int type = 0;
    float supply = 0, exhaust = 0, power = 0;
    // A heat-recovery ventilator's two test points as the calculation ran
    // them: temperature (C), sensible efficiency (%), fans' and preheater's
    // power (W); `tested` false when the calculation gave none.
    bool tested = false;
    std::array<float, 3> high{}, low{};
};

// The operating conditions of the calculation whose figures the program
// reports for the house: `standard` when the run replaced the house's own
// conditions by the standard ones (the rating and the standards' modes),
// the heating set points (C) of the main floor, the basement and a heated
// crawl space, and the other fans (point supply and exhaust fans: flows in
// L/s, power in W) the run counted, none when `otherFans` is false.
struct EspRunConditions {
    bool standard = false;
    float mainSetPoint = 0, basementSetPoint = 0, crawlSetPoint = 0;
    bool otherFans = false;
    float otherSupply = 0, otherExhaust = 0, otherPower = 0;
};

// The ground under the house as its calculation took it: the mean and the
// annual amplitude (C, K) and phase lag (rad) of the ground temperature,
// the soil's conductivity (W/mK) and the depth of the water table (m).
struct EspHouseGround {
    float mean = 0, amplitude = 0, phaseLag = 0, conductivity = 0, waterTable = 0;
};

// What the translation reads of the house document beyond the export's own
// needs (IEspHouseDoc): the house in the object model, its construction
// codes, and one core calculation of the house.
class IEspHouseModel {
public:
    virtual ~IEspHouseModel() = default;
    virtual IHouseDocument& House() = 0;
    // The document's construction-code list; none when it has no codes.
    virtual CCodeEditDataArray* Codes() { return nullptr; }
    // One calculation of the house by the core, with the results copied back
    // into the records (the calculated heating capacity among them); false
    // when the calculation failed or cannot be run (the records unchanged).
    virtual bool CalculateHouse() { return false; }
    // The effective RSI the last successful CalculateHouse found for each
    // wall, ceiling, exposed floor and door, by component id, in the house's
    // own units; empty when none was calculated.
    virtual std::map<int, float> EffectiveRsi() const { return {}; }
    // The foundation RSIs the same calculation found, by foundation id:
    // interior wall, exterior wall, slab and floor above, and the
    // effective RSI of a crawl space's walls (0 for other foundations), in
    // the house's own units.
    virtual std::map<int, std::array<float, 5>> FoundationRsi() const { return {}; }
    // The internal gains the same calculation counted (occupants, lights,
    // appliances, fans, water-heater losses), as yearly means in W: the
    // main floor's and the basement's; none when nothing was calculated.
    virtual std::array<float, 2> InternalGains() const { return {0, 0}; }
    // The central ventilation the same calculation ran (the rating run's
    // when the house has none of its own); type 0 when none was calculated.
    virtual EspRunVentilation RunVentilation() const { return {}; }
    // The operating conditions the same calculation ran; none when nothing
    // was calculated (the model then keeps the house's own).
    virtual std::optional<EspRunConditions> RunConditions() const { return std::nullopt; }
    // The solar absorptance of the walls' and of the roof's outside faces
    // as the same calculation took them from the house's colours; 0 when
    // nothing was calculated.
    virtual std::array<float, 2> SolarAbsorptances() const { return {0, 0}; }
    // The monthly mean outdoor temperatures (deg C, January first) of the
    // house's weather station as the same calculation read them; none when
    // nothing was calculated.
    virtual std::optional<std::array<double, 12>> StationTemperatures() const { return std::nullopt; }
    // The ground and soil the same calculation's foundations lost heat to;
    // none when nothing was calculated.
    virtual std::optional<EspHouseGround> Ground() const { return std::nullopt; }
    // The basement's share (0 to 1) of the house's heat loss in the month
    // the same calculation lost the most heat (its design month); none when
    // nothing was calculated or the house has no basement loss.
    virtual std::optional<float> BasementLoadShare() const { return std::nullopt; }
};

// Display names of the core's weather directory (region or station, both
// 1-based); the default reads the directory the core has loaded.
using WeatherNameStep = std::function<std::string(bool region, int index)>;
void set_weather_name_step(WeatherNameStep step);

// Zone groups the exported model can hold (rooms and zone records).
inline constexpr int kMaxZoneGroups = kMaxZones;

// The vintage and soil class that a house's vintage code gives.
struct VintageOf {
    int index = -1;  // -1: unchanged
    int soilClass = -1;
};
VintageOf VintageForCode(int vintageCode);
// Storey count of a storey code; `current` for a code outside the table.
int StoreyCountOf(int storeyCode, int current);
// A storey code of a house topped by a half storey (one and a half, two
// and a half storeys).
bool HasHalfStorey(int storeyCode);
// The storeys the house's all-around wall records stand for, one record a
// storey: the full storeys and the half storey (`current` for a code
// outside the table).
int WallRecordStoreys(int storeyCode, int current);
// The room kind name of a room type ("kitchen" ... "utilityRoom"), else the
// component's name.
std::string RoomKindName(int roomType, const std::string& componentName);
// Airtightness class of the natural-air letter.
int AirtightnessClass(const std::string& letter);
// Length and width (m) of a room or zone record: as entered, or, for a
// record entered by perimeter and floor area, the rectangle with that
// perimeter and area (a square of that area when no rectangle has both).
void GroupFootprint(const CRoomBase& r, float& length, float& width);
// The rectangle of a perimeter and an area (a square of the area when no
// rectangle has both), longer side first.
void RectangleOf(float perimeter, float area, float& length, float& width);

class EspHouseTranslator {
public:
    EspHouseTranslator();
    virtual ~EspHouseTranslator() = default;

    // ---- the drivers (the export calls them in this order, the model
    // check between the window placement and the zone assembly)
    virtual bool TranslateHouse(IEspHouseDoc& doc, EspProject& project);
    virtual void SetSimulationParameters(EspProject& project);
    virtual void PlaceWindowOpenings(EspProject& project);
    virtual int AssembleZones(EspProject& project);
    // True when the model has no error (warnings do not count).
    bool CheckModel(IEspHouseDoc& doc, EspProject& project);
    // What the house gives its model to hold (after the zone assembly), for
    // the check of the written files against the house.
    EspHouseFacts HouseFacts(const EspProject& project) const;

    // ---- the component steps
    void ResetGeometry(EspModel& m);
    bool TranslateHouseData(const CHouseData& r, EspProject& p);
    void SetVintage(int vintageCode);
    bool TranslateWall(const CWallData& r, const std::string& name, int id, int parentId, EspProject& p);
    // The half storey's all-around wall records (its gable ends, its knee
    // walls) made one record on the ring of the storey below.
    void JoinHalfStoreyWalls(EspProject& p);
    bool TranslateDoor(const CDoorData& r, const std::string& name, int parentId, int id, EspConstructionFile& c);
    bool TranslateWindow(const CWindowData& r, const std::string& name, int parentId, EspProject& p);
    bool AddWindowOpening(EspProject& p, const CWindowData& r, const std::string& name, int parentId);
    bool TranslateCeiling(const CCeilingData& r, const std::string& name, EspProject& p);
    bool TranslateExposedFloor(const CFloorData& r, const std::string& name, EspConstructionFile& c);
    void TranslateFloorHeader(const CFloorHdrData& r, const std::string& name, EspGeometry& g);
    bool AddRoomWalls(const CRoomBase& r, const std::string& name, int roomId, EspConstructionFile& c);
    bool AddZoneGroup(const CRoomBase& r, const std::string& name, int id, EspConstructionFile& c,
                      EspGeometry& g);
    bool TranslateTemperatures(const CTempData& r, const CHeatCoolData* hc, EspProject& p);
    bool TranslateNaturalAir(const CNatAirData& r, const CHeatCoolData* hc, EspProject& p);
    bool TranslateFoundation(const CFoundationData& r, const CStoredData* third, const std::string& name, int id,
                             EspProject& p);
    bool TranslateHotWater(const CHotWaterData& r, const CHeatCoolData* hc, EspProject& p);
    bool TranslateVentilation(const CVentData& r, EspProject& p);
    bool TranslateHeatingCooling(const CHeatCoolData& r, IEspHouseModel* house, EspProject& p);
    void SetUpFuelCell(const CHeatCoolData& r, EspModel& m);
    bool TranslateBaseLoads(const CBaseloadData& r, EspProject& p);

    // ---- zones (the zone assembly)
    int BuildSingleZoneHouse(EspProject& p);
    // The house's envelope: its exterior walls around zone 1, the
    // foundation, attic and garage zones; `groups` numbers the zones after
    // the rooms and zone records.
    int BuildEnvelopeZones(EspProject& p, bool groups);
    void BuildGroupZones(EspProject& p);
    // The zone of a room or zone record after the first: a box of the
    // record's length, width and height whose six faces are adiabatic
    // partitions, standing at x0 (moved on past the box and a 1 m gap).
    void BuildGroupBox(EspModel& m, const EspZoneGroup& group, float& x0);
    // The per-group set-ups of the zone assembly: each group's zone gets its
    // air-flow control, and each one other than the zone holding the
    // main-zone controls gets a control with the main zone's set points
    // (rooms are heated, by the house's system or their own).
    void SetUpGroupZones(EspModel& m, int mainControlZone);
    void BuildFoundationZone(EspProject& p, const std::string& zoneName, const std::string& description);
    bool AddFloorStrip(EspConstructionFile& c, float length, float width, float height);
    // The walkout's surfaces: its exposed "bsmt" wall, its slab floor and
    // its strip floor; false when a surface could not be made.
    bool BuildWalkoutSurfaces(EspModel& m, float length, float width);
    // The exterior walls chained around the plan, storey by storey; walls
    // the walk does not reach follow in their order.  Returns the new first
    // wall.
    EspSurfaceNode* OrderWallsBySide(EspGeometry& g, EspConstructionFile& c, EspSurfaceNode* first);
    int NextSide(int planShape, int wallLayout, int side);
    // The walls numbered, then the ceilings after them (plans 1 to 3); for
    // plan shape 8 the first ceiling after the walls when the plan has one
    // reference wall, otherwise, for wall layout 7, the addition's walls
    // split at the reference wall and the shape-8 heights adjusted.
    void NumberFoundationSurfaces(EspConstructionFile& c, EspGeometry& g);
    // The plan's frontage and depth (those the foundation gives by its
    // length and width, else its longer and shorter sides), and the side
    // walls the house shares, from the length of the foundation's
    // perimeter that is not exposed.
    void SetFrontage(EspGeometry& g, float frontage, float depth) const;
    // The plan of a house whose exposed floors stand beside its foundation
    // (over a garage): the storeys' rectangle of the foundation's perimeter
    // and of its floor area with theirs.
    void PlanOverExposedFloors(EspModel& m);
    // Plan shape 8: the walls of one storey swapped where the plan's
    // layout needs its longer walls first.
    void AlignShapeWalls(int storey, EspGeometry& g, EspConstructionFile& c, EspSurfaceNode* first, int wallLayout);
    // Every value of two walls exchanged, but not their links, labels or
    // position numbers.
    static void SwapWallData(EspSurfaceNode& a, EspSurfaceNode& b);
    // The lengths of the walls the alignment swapped (first and second
    // pair).
    std::array<float, 2> Shape8Lengths1{}, Shape8Lengths2{};
    // One-shot side flags A to F of the turn tables (each answers once per
    // export).
    std::array<bool, 6> SideFlags{true, true, true, true, true, true};
    // ---- controls by system
    void SetUpMainZoneControls(EspProject& p);
    void SetUpMainZoneControlsByFoundation(EspProject& p, int storeysCode);
    void SetUpBasementControls(EspModel& m);
    void SetUpAtticControls(EspModel& m);
    int ProcessZoneGroups(EspProject& p);
    // False, with one message per export, when the model holds as many zone
    // groups as it can.
    bool ZoneGroupCountOk(EspConstructionFile& c);
    // False, with a message, when the rooms and zone records together with
    // the foundation and attic zones need more zones than the model holds.
    bool ZoneTotalOk(EspModel& m);

    // ---- values kept between the steps
    // The weather place the house step kept (display names).
    std::string CityName, RegionName;
    int VintageIndex = 9;
    int StoreyCode = 1, StoreyCount = 1;
    float HighestWallHeight = 0, StoreyHeight = 0, WallRsi = 0;
    // The house's internal gains (W, main floor and basement) from its
    // calculation.
    std::array<float, 2> HouseGains{};
    EspRunVentilation HouseVentilation{};
    std::optional<EspRunConditions> HouseConditions;
    // The house's station's monthly mean temperatures, for the choice of
    // the simulator's weather file.
    std::optional<std::array<double, 12>> StationTemperatures;
    // The ground and soil of the house's calculation, for the foundations.
    std::optional<EspHouseGround> HouseGround;
    // The basement's share of the house's design-month heat loss.
    std::optional<float> BasementLoadShare;
    float CeilingValue = 0, AirChanges50 = 0;
    bool CoolingFlag = false;
    // The house's own heating and cooling, as its records give them: its
    // heat pump (0 none, 7 air source, 8 ground source), that heat pump's
    // back-up (1 furnace, 2 boiler, 3 baseboards), whether the house cools
    // and whether the heat pump is what cools it; its window records.
    int HouseHeatPump = 0, HouseBackup = 0;
    bool HouseCools = false, HousePumpCools = false;
    int WindowRecords = 0;
    // The house's window and door records as read: what each is, the side
    // it faces and the record it stands on (a wall, a door, the
    // foundation), for the check of the written model.
    struct OpeningRecord {
        EspOpeningFact fact;
        int parentId = 0, id = 0;
    };
    std::vector<OpeningRecord> OpeningRecords;
    int Occupants = 0;
    int BaseLoadWord = 0;
    std::array<int, 3> OccupantCounts{};
    std::array<float, 3> OccupantShares{};
    // The foundation zone's share of the occupants (base loads).
    float BasementOccupancyShare = 0;
    float VentilationFlow = 0;
    // Outdoor air changes per hour the house's calculation gives its attic
    // (the house's attic air-change rate, 0.5 when it has none) and its
    // crawl space (0.1 closed, 0.5 vented; an open one, which has no walls
    // to hold its air and which the calculation holds at the outdoor
    // temperature, kOpenCrawlAirChanges: at 100 an hour the simulated space
    // stays within a few per cent of the outdoor air's temperature, where
    // the wind through a space 0.6 m high can change its air far faster).
    static constexpr float kOpenCrawlAirChanges = 100.0f;
    // The resistance the calculation adds to the floor over an open crawl
    // space, m2K/W.
    static constexpr float kOpenCrawlFloorRsi = 0.5f;
    float AtticAirChanges = 0.5f, CrawlAirChanges = 0.5f;
    // The crawl space's kind as the house gives it (3 closed, 1 vented, 2
    // open; 0 none).
    int CrawlKind = 0;
    // Air changes an hour that carry to the outdoor air what a closed or
    // vented crawl space's walls lose in the house beyond what the model's
    // walls can (walls of an effective RSI below their surface films):
    // their conductance's shortfall over the zone's air.  `exposure` is the
    // exposed share of the foundation's perimeter.
    float CrawlWallAirChanges(const EspConstructionFile& c, const EspGeometry& g, float exposure) const;
    float CrawlWallExtraAirChanges = 0;
    float CollectorPumpControl = 0;
    int SecondaryDhwType = 0;
    int SolarSystemNumber = 0;
    int HeatingKind = 0;
    // Wall totals by side (south, east, north, west) and the wall area.
    float SouthWallTotal = 0, EastWallTotal = 0, NorthWallTotal = 0, WestWallTotal = 0, TotalWallArea = 0;
    // The values of the note that says how the half storey's wall records
    // were joined (none: nothing joined), posted when the zones are laid.
    std::vector<std::string> HalfStoreyJoin;
    // Thermostat switches of the temperatures step.
    bool CoolingSwitch = false, HeatingControlFlag = false, CrawlSpaceFlag = false;
    int AirtightnessClassValue = 6;
    int FoundationKindValue = 0;
    std::array<int, 3> ConfigNumbers{};
    int FourthInsulationNumber = 0;
    // Foundation values.
    int FoundationId = 0;
    std::string FoundationName, ConfigCode = "BCNN", FirstInsulationCode = "1", FloorCode = "00000",
                FourthInsulationCode = "1", FloorInsulationText, ConstructionName;
    int ConfigWord = 1;
    float FoundationLength = 0, FoundationWidth = 0, FoundationArea = 0, FoundationPerimeter = 0;
    float FoundationHeight = 0, FoundationDepth = 0, FoundationValue = 0, FoundationOverlap = 0;
    float InsulationExterior = 0, InsulationInterior = 0, DefaultRsi = 0, FloorValue = 0, WalkoutValue = 0;
    float FloorResistance = 0;
    bool RectangleFlag = false;
    // The foundation given by its perimeter and area (not a length and a
    // width), and the exposed perimeter it gives (0: none).
    bool FoundationByPerimeter = false;
    // The house's wall records in its order (their object ids).
    std::vector<int> WallRecordIds;
    // Every wall record stands all around, one a storey (as the wizard
    // describes a house): they are laid in the house's order.
    bool RecordsAllAround = false;
    // The house's exposed floor records as the model must hold them beside
    // a foundation (name as written, area, the layers' RSI).
    std::vector<EspFloorFact> ExposedFloorRecords;
    float FoundationExposedPerimeter = 0;
    // The zone being set up: occupant-gain fraction and flow factors.
    float OccupantGainFraction = 0;
    // The longest and shortest wall of plans 2 to 7 (window placement); each
    // export starts from 0, so an export never depends on the one before.
    float LongestWall = 0, ShortestWall = 0;
    // Zone groups made (rooms and zone records) with their flag bytes.
    std::vector<bool> GroupFlags;
    bool ZoneGroupsFlag = false;
    bool GroupLimitReported = false;
    // Components the translation refused, counted as failures.
    int Failures = 0;
};

using TranslatorFactory = std::function<std::unique_ptr<EspHouseTranslator>()>;
void set_translator_factory(TranslatorFactory f);

}  // namespace espr
