// The model's components: one class per ESP-r file the exporter writes.
// This header fixes what the model, its configuration writer and reader and
// the model check use of each component: its file names, its active flag,
// the values read elsewhere and its writer.  The system and operation
// components are declared in esp_systems.h.
#pragma once
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "espr/esp_names.h"

namespace espr {

// The writers called, in order ("geo 1", "con 1", "cnn", ...), for tests
// of the configuration writer; cleared by reset_writer_calls.
std::vector<std::string>& writer_calls();
void reset_writer_calls();

// A surface node of the constructions component (walls, windows, doors,
// ceilings, floors), chained through next links.  One record serves every
// kind; the fields a kind does not use stay at their defaults.
struct EspSurfaceNode {
    int kind = 0;  // 1 ceiling, 2 wall, 3 window, 4 door, 5 floor, 6 foundation floor
    int id = 0, parentId = 0, hostId = 0;
    std::string name, code;
    int side = 0, storey = 0, zone = 0;
    // width: of a door, opening, floor or ceiling; length: of a wall, floor
    // or ceiling.
    float width = 0, height = 0, length = 0, rsi = 0, extraValue = 0;
    EspSurfaceNode* prev = nullptr;
    EspSurfaceNode* next = nullptr;

    int category = 0;  // walls: 2 main house, 1 other, or the BASESIMP configuration
    float area = 0;
    int number = 0;     // running number of walls and floors (-1 or 0 until numbered)
    int kindValue = 0;  // BASESIMP value of a wall of connection kind 6

    // walls
    std::string sideLabel, description, use1, use2;
    int word1 = 0, word2 = 0, wallExtra = 0, layoutMatch = 0;
    float sourcePerimeter = 0, wallExtraReal = 0, levelHeight = 0;
    EspSurfaceNode* doors = nullptr;    // doors on the wall
    EspSurfaceNode* windows = nullptr;  // openings on a wall or in a door
    int level = 0;                      // storey level: 0 unassigned, 1, 2, -1 basement
    // Main-zone walls: the lengths from the wall's start corner and up to
    // its end corner that are the partition to an adjoining dwelling.
    float partyBefore = 0, partyAfter = 0;
    int connKind = 0;                   // 0 exterior, 5 interior, 6 BASESIMP
    int categoryCopy = 0, companion = 0;
    std::string code2;  // basement walls: second code text
    float rsi2 = 0;     // basement walls: second RSI
    // floors
    float floorValue1 = 0, floorValue2 = 0;
    // A floor over a basement or crawl space: the house's RSI counts an air
    // film on either side.
    bool airBelow = false;
    // A foundation wall facing the outdoors (a crawl space's) whose rsi is
    // the house's effective RSI of the wall.
    bool outdoorFoundationWall = false;
    // ceilings
    float heelHeight = 0, roofSlope = 0;
    int ceilingType = 0, ceilingWord2 = 0, componentType = 0, ceilingNumber = 0;
    // doors
    int doorLevel = 0;
    // window openings
    int windowCount = 0, tilt = 0, windowLevel = 0;
    float curtain = 0, overhangWidth = 0, shutterValue = 0, tiltValue = 0, sghc = 0;
    // zone builders: the surface made of the node in its zone, and the
    // height at which a wall stands
    int surface = 0;
    float baseZ = 0;
    // plan shape 8: the wall's place in the outline ring of the main part
    // and its addition (1, 2, ...; 0 for a wall outside the ring)
    int ringPosition = 0;
    // A house wall record that stands all around (no facing of its own).
    bool allAround = false;
};
using EspWallNode = EspSurfaceNode;
using EspFloorNode = EspSurfaceNode;
using EspCeilingNode = EspSurfaceNode;
using EspDoorNode = EspSurfaceNode;
using EspWindowOpening = EspSurfaceNode;

// A room or zone of a multi-zone house.
struct EspZoneGroup {
    EspZoneGroup* next = nullptr;
    EspSurfaceNode* walls = nullptr;
    int groupNumber = 0;
    int parentId = 0;
    std::string name;
    // What the room or zone record gives its zone: the box it stands in
    // (m), its further integer and its own-heating flag.
    float height = 0, length = 0, width = 0;
    int exportValue = 0;
    bool flag = false;
};

// Zones as read back from ESP-r files (the configuration reader fills the
// first five strings).
struct EspZoneRecord {
    std::string sZoneName, sOprFile, sGeoFile, sConFile, sTmcFile;
    std::string sSpare;
    std::string sZoneGeoFile, sZoneFileStem, sZoneLabel;
    int iVertexCount = 0;
    int iSurfaceCount = 0;
    // Read back from a constructions file: per surface its layer and gap
    // counts, its name and its construction name.
    std::vector<int> SurfaceLayers, SurfaceGaps;
    std::vector<std::string> SurfaceNames, SurfaceConstructions;
    // Read back from a geometry file.
    float fRotation = 0;
    std::vector<std::array<float, 3>> Vertices;
    std::vector<std::vector<int>> SurfaceVertices;
    // name, optics, position, construction, other side
    std::vector<std::array<std::string, 5>> SurfaceAttributes;
    // Derived on reading a geometry file: the centre of each surface's
    // bounding box, its unit normal, and the centre of the zone's box.
    std::vector<std::array<float, 3>> SurfaceCentres, SurfaceNormals;
    std::array<float, 3> fCentre{};
};
std::array<EspZoneRecord, kMaxZones>& EspZoneArray();
void reset_zone_array();

using SurfaceNameTable = std::array<std::array<std::string, 50>, kMaxZones>;

class EspConnections;

// ESP-r takes surface names of at most 12 characters, unique in a zone.
inline constexpr std::size_t kMaxSurfaceNameLength = 12;
// `name` as a surface name of surface `index` (0-based) of a zone whose
// names are `zone`: printable characters without blanks, commas or '#', cut
// to 12 characters, and numbered at its end when another surface of the
// zone has it.
std::string EspSurfaceName(const std::string& name, const std::array<std::string, 50>& zone, std::size_t index);

// A zone's vertices: a three-storey house of 19 windows and 2 doors, each
// on the storey and the side its record names, has 102 corners in its main
// zone; ESP-r's smallest build reads 300 a zone.
inline constexpr int kMaxVertices = 150;      // a zone
inline constexpr int kMaxSurfaces = 50;       // a zone
inline constexpr int kMaxListEntries = 100;   // a surface outline
inline constexpr int kMaxConnEntries = 500;   // a zone

struct EspPoint {
    float x = 0, y = 0, z = 0;
};
struct EspPair {
    float a = 0, b = 0;
};
struct EspRectangle {
    int tag = 0;
    EspPoint corner[4];
};

class EspConstructionFile;
// The exposed perimeter of the house's walls per storey (levels 1 and 2;
// 0: not known).
struct WallRecords {
    float exposed[3] = {0, 0, 0};
};
class EspBasement;
class EspTmc;

// The zones of the exported building: vertices, surface outlines and the
// zone header values, plus the house and zone dimensions the model builder
// sets and the zone builders read.  Every table has a fixed size; a number
// outside it is refused with a message in the exporter's message log and
// nothing is written past the table.
// A floor header of the house: its band of the main zone's walls.
struct EspFloorHeader {
    std::string name;
    float height = 0, length = 0, rsi = 0;  // m, m, m2K/W (the house's effective RSI, with its films)
};

// A half storey as the house's records describe it: its gable ends (the
// record of its ceiling height and end walls' area) and its knee walls (the
// record whose height is the knee wall's and the width of floor behind it
// at the roof's slope), under a sloped ceiling from the knee-wall top to
// the flat ceiling.  Set by the translation, read by the main zone.
struct EspHalfStorey {
    bool present = false;
    int level = 0;           // the half storey's level in the main zone's walls
    float gableHeight = 0;   // the half storey's ceiling height (m)
    float gableArea = 0;     // both gable ends (m2)
    float kneeHeight = 0;    // the knee-wall record's height (0: none), m
    float kneeLength = 0;    // the knee-wall record's length (both sides), m
    EspSurfaceNode knee;     // the knee-wall record (its construction)
    // The ids of the storeys' wall records and the half storey's, in the
    // house's order (lowest storey first, the half storey's last).
    std::vector<int> records;
    // The note on how the half storey's records were joined into one wall
    // of the ring below (its values), when it is not laid in its own shape.
    std::vector<std::string> joinNote;
    // Set by the main zone when the half storey is laid in its own shape,
    // with the first of its walls.
    bool shaped = false;
    EspSurfaceNode* walls = nullptr;
    // The ridge runs west to east (the gable ends on the west and east
    // walls), else south to north: the way the records' length fits the
    // ring below.
    bool ridgeAlongX = false;
    // The half storey's west and east walls whose openings stand in the
    // sloped ceiling over them (no knee wall holds them): the wall, its
    // sloped surface and the unit vector up the slope.
    struct Slope {
        EspSurfaceNode* wall = nullptr;
        int surface = 0;
        float up[3] = {0, 0, 1};
    } slopes[2];
};

// The RSI an outside wall of the house's effective RSI `rsi` has in the
// model with the surface films the export counts on: its layers hold what
// the films leave of it, at least a tenth of it.
float EspWallRsiAsBuilt(float rsi);
// The RSI the layers of a floor of the house's effective `rsi` carry: the
// whole less the surface films the simulator adds (over a foundation or
// over the outdoors), never less than a tenth of the whole.
float EspFloorLayersRsi(float rsi, bool overFoundation);

class EspGeometry {
public:
    EspGeometry();
    void Reset();
    void SetPaths();
    // Writes the geometry file of zone z ("zones/<zone name>.geo").
    void Write(const SurfaceNameTable& names, EspConnections& cnn, int zone);
    // Reads a geometry file this program wrote ("<file stem>.geo") back into
    // the zone array and the zone's base values; false when it cannot be
    // opened.  Counts are bounded by the tables.
    bool Read(int zone);
    // The three blocks of an open geometry file, each read from its heading
    // line on (bounded lines); false when the file ends first.
    bool ReadVertices(std::FILE* f, int zone);
    bool ReadSurfaces(std::FILE* f, int zone);
    bool ReadAttributes(std::FILE* f, int zone);

    // Vertices and surfaces (1-based numbers).
    void SetVertex(int zone, int n, float x, float y, float z);
    EspPoint GetVertex(int zone, int n) const;
    int FindVertex(int zone, float x, float y, float z) const;
    int FindVertexPerAxis(int zone, float x, float y, float z) const;
    void SetSurface3(int zone, int s, int v1, int v2, int v3);
    void SetSurface4(int zone, int s, int v1, int v2, int v3, int v4);
    void SetSurface5(int zone, int s, int v1, int v2, int v3, int v4, int v5);
    void SetSurface6(int zone, int s, int v1, int v2, int v3, int v4, int v5, int v6);
    void SetSurface8(int zone, int s, const std::array<int, 8>& v) { SetSurfaceN(8, zone, s, v.data()); }
    void SetSurface10(int zone, int s, const std::array<int, 10>& v) { SetSurfaceN(10, zone, s, v.data()); }
    void SetSurface18(int zone, int s, const std::array<int, 18>& v) { SetSurfaceN(18, zone, s, v.data()); }
    void SetSurface22(int zone, int s, const std::array<int, 22>& v) { SetSurfaceN(22, zone, s, v.data()); }
    void SetSurface24(int zone, int s, const std::array<int, 24>& v) { SetSurfaceN(24, zone, s, v.data()); }
    void SetSurfaceN(int count, int zone, int s, const int* vertices);
    void SetSurfaceFromList(int zone, int s, const std::vector<int>& vertices);
    void CopySurface(int destZone, int srcZone, int s);
    int AddNewSurfaceVertex(int zone, float x, float y, float z);
    int AddNewSurfaceVertexClosed(int zone, float x, float y, float z);
    void InsertHole(int zone, int s, int opening, int unused, int bridge);
    int DropLastVertex(int zone, int s);
    void SetSurfaceWithEdgeVertices(int zone, int s, const EspPoint& p1, const EspPoint& p2, const EspPoint& p3,
                                    const EspPoint& p4);

    // Zone header values.
    void SetInsolation(int zone, int mode, int s1, int s2, int s3, int s4);
    void SetHouseType(int code);
    int SetHouseTypeByName(const std::string& name);
    static int WindowDistributionCode(const std::string& name);
    static int VintageCode(const std::string& name);
    void SetRotation(int orientationCode);
    void SetStoreyHeights(float wallHeight, float totalFloorArea);
    void ComputeEaveVolume();
    void ComputeRoofAreas();
    void BalanceSideLengths();

    static EspPoint MakePoint(float x, float y, float z) { return {x, y, z}; }
    static EspPair MakePair(float a, float b) { return {a, b}; }
    static EspRectangle MakeRectangle(float x, float y, float z, float dx, float dy, float dz, int tag);
    static float Distance(const EspPoint& a, const EspPoint& b);
    // Whether P projects onto the segment A..B, and its distance from it.
    static bool DistanceToSegment(const EspPoint& p, const EspPoint& a, const EspPoint& b, float& distance);

    // Copies of the house walls for the main zone: the first wall with its
    // openings and doors, the later walls alone, each given zone
    // iMainZoneTable[i].  The copies belong to the constructions component.
    static EspSurfaceNode* CopyWallNode(const EspSurfaceNode& wall);
    EspSurfaceNode* CopyWallList(EspConstructionFile& cf, EspSurfaceNode* firstWall, int i);

    // Surfaces of a zone's outline list (checked copies for callers).
    int SurfaceVertexCount(int zone, int s) const;
    int SurfaceVertex(int zone, int s, int k) const;

    // Values of the rest of the exporter (kept as they were named there).
    int FoundationKind = 0;  // 0 none, 1 basement, 2 crawl space, 3 slab, 4 walkout
    int HouseType = 0;       // iHouseType, 0-based
    int CeilingType = 0;     // iCeilingType of the house's ceilings
    int PlanLayout = 0;      // plan shape as the foundation step found it
    float FoundationLength = 0, FoundationWidth = 0, FoundationPerimeter = 0;
    float BuildingLength = 0, BuildingWidth = 0, BuildingHeight = 0;
    std::array<int, kMaxZones> SurfaceCounts{};  // iSurfaceCount
    std::string ZoneFolder, ZoneFolderRel;        // sZonesPath, sZonesRelPath

    std::string sZonesFolder = "zones/";
    std::string sGeoMode = "unknown";
    std::string sGeoFilePath;
    int iStoreyCode = 999;
    // main zone
    float fMainFloorLength = 0, fMainFloorWidth = 0, fMainFloorShortLength = 0, fMainFloorShortWidth = 0;
    int iMainFloorShape = 0;
    float fMainWallHeight = 0, fMainWallDepth = 0, fMainFloorArea = 0;
    // basement zone
    float fBsmtFloorLength = 0, fBsmtFloorWidth = 0, fBsmtFloorShortLength = 0, fBsmtFloorShortWidth = 0;
    int iBsmtFloorShape = 0;
    float fBsmtWallHeight = 0, fBsmtDepth = 0, fBsmtFloorArea = 0;
    // attic zone
    float fAtticFloorLength = 0, fAtticFloorWidth = 0, fAtticWallDepth = 0, fAtticFloorArea = 0;
    int iAtticFloorShape = 0;
    float fHRoof = 0;
    // storey values
    float fTotalFloorArea = 0, fStoreyFloorArea = 0, fEaveVolume = 0, fFirstStoreyTopZ = 0, fAboveGradeBsmtArea = 0;
    float fRoofSlopeLengthShort = 0, fRoofSlopeLengthLong = 0, fRoofArea = 0, fMainWallArea = 0, fEnvelopeArea = 0;
    // main walls
    float fNorthWallLength = 0, fEastWallLength = 0, fWestWallLength = 0, fSouthWallLength = 0;
    float fMinWallLength = 9999.0f;
    float fLevelZ = 2.0f;
    // garage
    float fGarageValue1 = 0, fGarageValue2 = 0, fGarageValue3 = 0, fGarageValue4 = 0, fGarageHeight = 0;
    float fGarageArea = 0;
    int iGarageLayout = 0;
    // globals of the zone model
    float fAtticFloorZ = 0, fPlanLongSide = 0, fPlanShortSide = 0;

    std::array<int, kMaxSurfaces> iUnusedIndex{};
    std::array<float, kMaxZones> fRotation{};
    std::array<int, kMaxZones> iVertexCount{};
    float fVertexX[kMaxZones][kMaxVertices] = {};
    float fVertexY[kMaxZones][kMaxVertices] = {};
    float fVertexZ[kMaxZones][kMaxVertices] = {};
    int iSurfaceVertices[kMaxZones][kMaxSurfaces][kMaxListEntries] = {};
    int iSurfaceVertexCount[kMaxZones][kMaxSurfaces] = {};
    std::array<int, kMaxZones> iInsolationMode{};
    int iInsolationSurface[kMaxZones][4] = {};
    int iBaseSurface[kMaxZones][kMaxSurfaces] = {};
    std::array<float, kMaxZones> fBaseArea{};
    std::array<std::string, kMaxZones> sZoneDescription;
    std::array<float, kMaxSurfaces> fIndentation{};

    // ---- zone builders (esp_wall_layout.cpp, esp_wall_surfaces.cpp,
    // esp_zone_main.cpp, esp_zone_basement.cpp, esp_zone_attic.cpp,
    // esp_zone_garage.cpp) ----
    // Main-zone wall layout and measurement.
    void BuildMainZoneWalls(EspConstructionFile& cf, EspSurfaceNode* firstWall);
    int MeasureWalls(EspConstructionFile& cf, EspSurfaceNode* firstWall);
    void FinishMainZoneLayout(EspConstructionFile& cf);
    // Plan shape 8: the walls as one closed outline of the main part and its
    // addition; false (nothing changed) when they do not close.
    bool LayOutMainAndAddition(EspConstructionFile& cf);
    // Plan shape 8 with more than four walls that close around no outline:
    // one rectangle of the walls, opposite sides evened out; false (nothing
    // changed) for walls of other sides or storeys.
    bool LayOutWallsAsRectangle(EspConstructionFile& cf);
    void MeasureSides(EspSurfaceNode* firstWall, float& smaller, float& larger);
    void SetRotation();  // from iHouseOrientation, every zone
    // The zones' rotation (degrees, anticlockwise): 45 for a house whose
    // front faces a diagonal (orientation 2, 4, 6 or 8), else 0.
    float RotationAngle() const;
    // The side (1 south ... 8 south-west) the model builds a wall or an
    // opening of the given side on: a diagonal front's house is built one
    // step clockwise (its south-east side on the south) and turned back by
    // RotationAngle; other houses are built as they stand.  Side 0 (all
    // around) and unknown sides stay.
    int ModelSide(int side) const;
    int GetSurfaceFirstVertex(int zone, int s, float& x, float& y) const;
    // Wall surfaces and their openings.
    int BuildWallSurfaces(EspConstructionFile& cf, EspConnections& cnn, int zone, EspSurfaceNode* firstWall,
                          EspSurfaceNode* stopWall, float startX, float startY, int otherZone);
    void BuildInteriorWallSurfaces(EspConstructionFile& cf, EspConnections& cnn, int zone, float startX,
                                   float startY);
    void CutWallOpenings(EspConstructionFile& cf, EspConnections& cnn, EspTmc& tmc, EspSurfaceNode* firstWall,
                         int zone);
    // The openings of a wall whose surface is the sloped surface `s` over
    // it: from the slope's first (lower start) corner along the wall's side
    // and up the slope (`up`), the wall's length and height its extent.
    void CutSlopedOpenings(EspConstructionFile& cf, EspConnections& cnn, EspTmc& tmc, EspSurfaceNode* wall, int s,
                           const float up[3], int zone);
    // Main zone.
    void BuildMainElevation(EspConstructionFile& cf, EspConnections& cnn, EspTmc& tmc, int zone, int floorHeating,
                            EspSurfaceNode* firstWall);
    void BuildMainFloorAndCeiling(EspConstructionFile& cf, EspConnections& cnn, int wallSurfaces, int floorHeating,
                                  int zone);
    // The house's exposed floors beside its foundation (over a garage) as
    // surfaces of their own in the main zone's floor, under the outside.
    void CutFloorsBeside(EspConstructionFile& cf, EspConnections& cnn, int zone);
    // The floor headers' bands on the top ring of the main zone's walls,
    // one band per construction; the ceiling then stands on the last band.
    // `ringWalls` is the wall surface count of the first ring.
    void BuildFloorHeaderBands(EspConstructionFile& cf, EspConnections& cnn, int zone, int ringWalls);
    // Whether the half storey's records fit the main zone's rectangular ring
    // (the walls from `first` on); the first wall of the half storey's level
    // in `halfFirst`; sets HalfStorey.ridgeAlongX to the way they fit.
    bool HalfStoreyFits(const EspConstructionFile& cf, EspSurfaceNode* first, EspSurfaceNode*& halfFirst);
    // The half storey on the top ring: the floor strips behind its knee
    // walls, the knee walls, the gable ends (the surfaces of the half
    // storey's end walls, which hold their openings), the sloped ceilings
    // and the flat ceiling.  False (nothing laid) when the tables are full.
    bool BuildHalfStorey(EspConstructionFile& cf, EspConnections& cnn, int zone, EspSurfaceNode* halfFirst);
    // The foundation's pony wall: a band of the pony wall's area and RSI at
    // the top of the foundation zone's walls, which keep the concrete.
    void BuildPonyWallBand(EspConstructionFile& cf, EspConnections& cnn, const EspBasement& b, int zone);
    // Sets fPartyLength from the laid-out ring and the walls' exposed
    // perimeters per storey.
    void SetPartyLengths(const EspConstructionFile& cf, const WallRecords& records);
    // Before the main zone's ring [first, stop) is built: moves each window
    // of a rectangular plan to a wall of its own side, and lays each
    // storey's fPartyLength on the sides the windows and doors do not face
    // (doors of no side of their own move off it).
    void PlacePartyWalls(EspConstructionFile& cf, int zone, EspSurfaceNode* first, EspSurfaceNode* stop);
    void ComputeMainFloorArea(int layoutCode);
    void DumpMainDimensions() const;
    // Basement zone and its walls.
    float SetBasementInsulation(char placement, float interiorRsi, float wallRsi, float exteriorRsi);
    void SetBasementDimensions(EspBasement& b, float length, float width, float height, float perimeter,
                               float depth, float overlap, float area);
    void BuildBasementElevation(EspTmc& tmc, EspBasement& b, EspConstructionFile& cf, EspConnections& cnn,
                                int floorHeating);
    void BuildBasementFloorAndCeiling(EspConstructionFile& cf, EspConnections& cnn, int zone, int floorHeating,
                                      float insulationRsi);
    void BuildBasementWallsByShape(EspConstructionFile& cf, EspBasement& b, std::string code, float grossArea,
                                   int planShape);
    void BuildBasementWallsRectangle(EspConstructionFile& cf, EspBasement& b, std::string code, float grossArea);
    void BuildBasementWallsShape2(EspConstructionFile& cf, EspBasement& b, std::string code, float grossArea);
    void BuildBasementWallsShape3(EspConstructionFile& cf, EspBasement& b, std::string code, float grossArea);
    void BuildBasementWallsUnderRing(EspConstructionFile& cf, EspBasement& b, std::string code, float grossArea);
    void BuildBasementWalls(EspConstructionFile& cf, EspBasement& b, int zoneNumber, std::string code);
    // Attic zone and roofs.
    void BuildAtticZone(EspConstructionFile& cf, EspConnections& cnn, int planShape);
    void BuildRectangleRoof(EspConstructionFile& cf, EspConnections& cnn, int ceilingNumber);
    void BuildLShapedRoof(EspConstructionFile& cf, EspConnections& cnn, int ceilingSurface);
    void BuildHeeledRectangleRoof(EspConstructionFile& cf, EspConnections& cnn, int ceilingSurface, float ox,
                                  float oy, float oz, float span, float length);
    void BuildTShapedRoof(EspConstructionFile& cf, EspConnections& cnn, int ceilingNumber);
    void BuildHeeledLShapedRoof(EspConstructionFile& cf, EspConnections& cnn, int ceilingNumber);
    void CopyMainZoneIntoAttic(EspConstructionFile& cf);
    void SetAtticFloorDimensions(int layoutCode);
    void DumpAtticDimensions() const;
    // Garage zone.
    void BuildGarageLayout1(EspConstructionFile& cf, EspConnections& cnn, EspBasement& b, int* surfaceCount);
    void BuildGarageLayout2(EspConstructionFile& cf, EspConnections& cnn, EspBasement& b, int* surfaceCount);
    void BuildGarageLayout3(EspConstructionFile& cf, EspConnections& cnn, EspBasement& b, int* surfaceCount);
    // The garage step: the zone's description, base and insolation, then the
    // builder of iGarageLayout (1, 2, 3 or 8; any other code builds nothing).
    void BuildGarageByLayout(EspConstructionFile& cf, EspConnections& cnn, EspBasement& b);

    // Values of the zone builders (cleared by Reset).
    float fMainNorthSegment1 = 0, fMainNorthSegment2 = 0, fMainNorthSegment3 = 0;
    float fMainWestSegment1 = 0, fMainWestSegment2 = 0, fMainWestSegment3 = 0;
    float fMainSouthSegment1 = 0, fMainSouthSegment2 = 0, fMainSouthSegment3 = 0;
    float fMainEastSegment1 = 0, fMainEastSegment2 = 0, fMainEastSegment3 = 0;
    int iNorthWallCount = 0, iEastWallCount = 0, iSouthWallCount = 0, iWestWallCount = 0;
    float fBsmtNorthLength = 0, fBsmtSouthLength = 0, fBsmtEastLength = 0, fBsmtWestLength = 0;
    float fBsmtNorth1 = 0, fBsmtNorth2 = 0, fBsmtWest1 = 0, fBsmtWest2 = 0;
    float fBsmtSouth1 = 0, fBsmtSouth2 = 0, fBsmtEast1 = 0, fBsmtEast2 = 0;
    float fTotalWallLength = 0, fMaxWallLength = 0;
    float fMainZoneHeight = 0, fMainZoneVolume = 0;
    int iHouseOrientation = 0;
    int iBsmtId = 0;
    float fWallBaseZ = 0;
    int iWallSurfaceCount = 0, iRingVertexCount = 0;
    // The pieces of the last ring of walls laid in the main zone, in the
    // ring's order (a storey's walls, then each band over them): the
    // ceiling, the next band or the half storey stands on their top edges.
    // A partition stacked on the partition below is that surface carried
    // up (one surface through the storeys), so pieces of one ring need not
    // be surfaces in a row.
    struct RingPiece {
        int surface = 0;
        int top[2] = {0, 0};  // the top edge's corners, start and end along the ring
        // Over the partition to the adjoining dwelling (the partition itself,
        // or a band all round the ring over it).
        bool party = false;
    };
    std::vector<RingPiece> TopRing;
    // Carries partition surface `piece.surface` up by `height` over its top
    // edge (the corners above it become its top edge): the stacked
    // partition needs no surface of its own.  False when the outline or the
    // vertices are full.
    bool RaisePartition(int zone, RingPiece& piece, float height);
    float fBsmtPerimeter = 0, fBsmtWallArea = 0, fBsmtWallRsi = 0;
    // The house's effective RSI of a crawl space's walls (0: not known).
    float fCrawlWallRsi = 0;
    std::string sMainWallCode;
    int iAtticCeilingType = 0;
    float fRoofSlope = 0, fHeelHeight = 0, fHipInset = 0;
    float fAtticNorthLength = 0, fAtticEastLength = 0, fAtticWestLength = 0, fAtticSouthLength = 0;
    float fAtticNorth1 = 0, fAtticNorth2 = 0, fAtticWest1 = 0, fAtticWest2 = 0;
    float fAtticSouth1 = 0, fAtticSouth2 = 0, fAtticEast1 = 0, fAtticEast2 = 0;
    float fWingHipInset[2] = {0, 0};
    // Floor area of the plan-shape-8 outline (0 when the walls were laid out
    // as one rectangle).
    float fOutlineArea = 0;
    // The house's floor headers, as the translation found them.
    std::vector<EspFloorHeader> FloorHeaders;
    // Windows the cutting of the openings left out with a message (no room,
    // too many on a wall, another zone's or side's).
    int WindowsLeftOut = 0;
    // The height of the bands BuildFloorHeaderBands laid.
    float fHeaderBandHeight = 0;
    // Length of the main zone's ring, per storey (levels 1 to 3), that the
    // house's walls do not cover: the wall shared with the adjoining
    // dwelling, an adiabatic partition that PlacePartyWalls lays on the
    // ring's walls (their partyBefore and partyAfter).
    float fPartyLength[3] = {0, 0, 0};
    // The house's walls' length on each storey with such a partition (the
    // ring less it), which the model's outside walls are to match; 0 on the
    // others.
    float fExposedLength[3] = {0, 0, 0};
    // The main zone's surfaces that are that partition.
    std::vector<int> PartySurfaces;
    // The house's front: the model side it faces (1, 3, 5 or 7, set with
    // the rotation; 0 not known), and its plan's frontage (along the
    // front) and depth as the house's foundation gives them (0 not known).
    // A rectangular main zone's front and back walls are the frontage, its
    // side walls the depth.
    int iFrontSide = 0;
    float fFrontage = 0, fDepth = 0;
    // The side walls the house shares with its neighbours as its foundation
    // tells (1 or 2; 0 not known).
    int iSharedSides = 0;
    // The model sides of the side walls the partitions stand on (the sides
    // the house shares with its neighbours), as PlacePartyWalls laid them;
    // empty when it laid none there.
    std::vector<int> PartySides;
    // Turns a rectangular main zone's ring with the front: the walls facing
    // the front and the back take the frontage, the side walls the depth
    // (the lengths of the two pairs change places when the ring was laid
    // the other way).  Nothing changes for a ring of other walls or a house
    // whose front or plan is not known.
    void TurnRingToFront(EspConstructionFile& cf);
    // The house's half storey (none when `present` is false).
    EspHalfStorey HalfStorey;
    void ResetBuilderValues();

private:
    // Appends a vertex number to the outline of surface s; false (with a
    // message) when the outline is full.
    bool append_entry(int zone, int s, int v);
    int add_surface_vertex(int zone, float x, float y, float z, bool closed);
};

// Transparent-construction numbers of every surface (0 opaque).
using TmcIndexTable = std::array<std::array<int, kMaxSurfaces>, kMaxZones>;
TmcIndexTable& iTmcIndex();

// Checks of the fixed tables: each posts a message and returns false when
// the number lies outside its table.
bool EspZoneInRange(int zone, const char* what);
bool EspSurfaceInRange(int zone, int s, const char* what);



// The construction data of one surface.
struct EspLayerSet {
    int iLayerCount = 0;
    int iAirGapCount = 0;
    int iAirGapPosition[3] = {};
    float fAirGapResistance[3] = {};
    float fConductivity[8] = {};
    float fDensity[8] = {};
    float fSpecificHeat[8] = {};
    float fThickness[8] = {};
    float fDependencyType[8] = {};
    float fRefTemperature = 0, fTemperatureFactor = 0, fMoistureFactor = 0;
    float fInsideEmissivity = 0, fOutsideEmissivity = 0;
    float fInsideAbsorptivity = 0, fOutsideAbsorptivity = 0;
};

struct EspRoofDescription {
    short fixedLayers = 0;
    short column8 = 0, column7 = 0;
    float factor8 = 1, factor7 = 1;
};

// The constructions component: the layer set of every surface, the zone
// constructions files, and the house's surface lists (walls, floors,
// ceilings, doors, window openings, zone groups) with their placement.
class EspConstructionFile {
public:
    // The outside faces of the opaque constructions: the solar absorptance
    // of the walls (gable ends too) and of the roof, the house's; the long-
    // wave emissivity of building materials (0.9: brick, wood, siding,
    // shingles and paint alike).
    float WallAbsorptivity = 0.9f, RoofAbsorptivity = 0.9f;
    static constexpr float kOutsideEmissivity = 0.9f;
    EspConstructionFile();
    ~EspConstructionFile();
    EspConstructionFile(const EspConstructionFile&) = delete;
    EspConstructionFile& operator=(const EspConstructionFile&) = delete;
    void SetPaths();
    // Writes the constructions file of a zone; `table` holds the
    // construction name of each surface.
    void Write(const SurfaceNameTable& table, int surfaceCount, int zone);
    // Reads a constructions file this program wrote back into the zone
    // array; false when it cannot be opened.
    bool Read(int zone);

    // Layer-set setters (1-based numbers).
    void SetEmissivity(int zone, int s, float inside, float outside);
    void SetAbsorptivity(int zone, int s, float inside, float outside);
    void SetLayer(int zone, int s, int layerCount, int layer, float conductivity, float density, float specificHeat,
                  float thickness, float dependencyType, float refTemperature, float temperatureFactor,
                  float moistureFactor);
    void SetAirGaps(int zone, int s, int gapCount, int position, int gapNumber, float resistance);
    void SetStandardConstruction(int zone, int s, int kind, float rsi);
    void SetPresetConstruction(int zone, int s, int kind, float rsi);
    const EspLayerSet& LayerSet(int zone, int s) const;

    // Construction assignments.
    void AssignSurfaceConstruction(int zone, int s, EspSurfaceNode* node, bool reversed);
    void AssignWallConstruction(int zone, int s, EspSurfaceNode* node, bool reversed);
    void AssignRsiConstruction(int zone, int s, EspSurfaceNode* node);
    void AssignWindowConstruction(int zone, int s, EspSurfaceNode* opening, bool reversed);
    void AssignRoofConstruction(int zone, int s, const EspRoofDescription& roof, bool gable);
    void AssignFloorConstruction(int zone, int s, EspSurfaceNode* floor, bool reversed);
    void AssignCeilingConstruction(int zone, int s, EspSurfaceNode* ceiling, bool reversed);
    EspSurfaceNode* NewDefaultFloor(int zone, int s, int kind, float planLong, float planShort);

    // Surface lists: creation.
    EspSurfaceNode* NewWall(int parentId, int id, const std::string& code, int category, int wallKind, int side,
                            int level, int word1, int word2, float height, float length, float area,
                            const std::string& name, float rsi, int zone, int wallExtra, float wallExtraReal,
                            const std::string& description, const std::string& use1, const std::string& use2,
                            int kind, int kindValue);
    EspSurfaceNode* NewFloor(const std::string& name, const std::string& code, float length, float area, float rsi);
    EspSurfaceNode* NewCeiling(const std::string& name, const std::string& code, int componentTypeIn,
                               int ceilingType, float slope, int word, int word2, float area, float length,
                               float width, float rsi);
    bool AddDoor(const std::string& name, int parentId, int id, int side, int doorKind, float height, float width,
                 float area, float rsi);
    // Takes a node made elsewhere into the component's keeping.
    EspSurfaceNode* Adopt(EspSurfaceNode* node);

    // Appending (nodes are owned from then on).
    void AppendNode(EspSurfaceNode*& head, EspSurfaceNode* node);
    void AppendFloor(EspSurfaceNode* node) { AppendNode(Floors, node); }
    void AppendExposedFloor(EspSurfaceNode* node) { AppendNode(ExposedFloors, node); }
    void AppendCeiling(EspSurfaceNode* node) { AppendNode(Ceilings, node); }
    void AppendFoundationCeiling(EspSurfaceNode* node) { AppendNode(FoundationCeilings, node); }
    void AppendInteriorWall(EspSurfaceNode* node) { AppendNode(InteriorWalls, node); }
    void AppendDoor(EspSurfaceNode* node) { AppendNode(Doors, node); }
    void LinkAfterLast(EspSurfaceNode* first, EspSurfaceNode* node);
    void AddWallToZoneGroups(EspSurfaceNode* wall);
    void AppendZoneGroup(EspZoneGroup* group);
    int CountZoneGroups() const { return ZoneGroupCount; }

    // Look-ups.
    static EspSurfaceNode* LastNode(EspSurfaceNode* first);
    EspSurfaceNode* FindWallById(int id) const;
    EspSurfaceNode* FindDoorById(int id) const;
    static EspSurfaceNode* FindNthWall(int level, EspSurfaceNode* first, int side, int n);
    static EspSurfaceNode* FindWallByName(EspSurfaceNode* first, int parentId, const std::string& name);
    static EspSurfaceNode* FindNodeByZoneAndSide(EspSurfaceNode* first, int zone, int side);
    static EspSurfaceNode* FindNodeByParent(EspSurfaceNode* first, int parentId);
    static EspSurfaceNode* FindNodeById(int id, EspSurfaceNode* first);
    EspSurfaceNode* FindLongestWall() const;
    float GetWallRsiByNumber(int number) const;
    float GetFloorRsiByNumber(int number) const;
    int LastWallSideCode() const;
    static int FindSideById(int id, EspSurfaceNode* first);
    static bool IsIdUnused(EspSurfaceNode* first, int id);

    // Counts and sums.
    static int CountAssignedWalls(EspSurfaceNode* first);
    static float SumAreas(EspSurfaceNode* first);
    float TotalCeilingArea() const { return SumAreas(Ceilings); }
    float SumAreasByLayoutMatch(int flag) const;
    bool AllWallsSameHeight() const;
    bool HasFourEqualWalls() const;
    bool AllWallsHaveSide() const;

    // Numbering, levels and sides.
    int NumberWalls();
    void NumberSurfaces();
    int NextWallId() const;
    void AssignWallZones(int layout);
    void AssignWallSides();
    static int OppositeSide(int side);
    static int NextSideClockwise(int side);
    EspSurfaceNode* SelectReferenceWall() const;
    // Plan shape 8: the wall layout by the corner the addition leaves free
    // (5 south-east, 6 south-west, 7 north-east, 8 north-west), read from
    // the sides that hold two walls; 0 when the walls name no such corner.
    int AdditionLayoutCode() const;
    void SetWallSideById(int id, int side);
    void ReleaseWallsAfterFirst();

    // Wall list surgery.
    void SplitAdditionWalls(int n, int side, float totalLength, EspSurfaceNode* referenceWall);
    void AdjustWallsForShape8(EspSurfaceNode* wall);
    EspSurfaceNode* TakeWall(EspSurfaceNode* wall);
    EspSurfaceNode* TakeWallBySide(int side);
    void SetWallLayout(int level, float a, float b, float c, float d);
    EspSurfaceNode* TakeLayoutWall(int level, float a, float b, EspSurfaceNode* firstWall);
    void AddAdditionWalls(int side, int otherSide);
    void SplitWallsByWindowSides();
    int CountWindowsOnSide(const EspSurfaceNode* wall, int side) const;

    // Main-zone wall rings by plan shape (esp_wall_layout.cpp).  The plan
    // dimensions are the geometry's fPlanLongSide and fPlanShortSide.
    float LayOutLShape(int zoneValue, float totalLength, float& lengthOut, float& widthOut, float& planLong,
                       float& planShort);
    float LayOutTShape(int zoneValue, float totalLength, float& lengthOut, float& widthOut, float& planLong,
                       float& planShort);
    void LayOutRectangle(int zoneValue, EspSurfaceNode* firstWall, float& lengthOut, float& widthOut, float planLong,
                         float planShort);
    EspRoofDescription Roof;  // the house's roof, for the roof constructions

    // Window openings and doors.
    int GetParentZone(int parentId, int basementId) const;
    int GetWallKind(int parentId, int basementId) const { return GetParentZone(parentId, basementId); }
    int GetWallZone(int side, int parentId, int basementId) const;
    int GetWindowWallSide(int id) const;
    void AttachWindow(EspSurfaceNode* opening, int basementId);
    void PlaceWindows(int ownerId, EspSurfaceNode* firstWall);
    void PlaceBasementWindows();
    void DetachWindows(EspSurfaceNode* firstWall, int parentId);
    void ResolveWindowWalls(EspSurfaceNode* firstWall);
    bool PlaceWindow(EspSurfaceNode* opening, EspSurfaceNode* firstWall);
    void AttachDoorsToWalls(EspSurfaceNode* firstWall, bool keepHead);
    bool AttachOpeningToWall(EspSurfaceNode* wall, EspSurfaceNode* opening);
    bool AttachOpeningToDoor(EspSurfaceNode* door, EspSurfaceNode* opening);
    EspSurfaceNode* TakeWindowOpening(EspSurfaceNode* opening);
    void RequeueOpening(EspSurfaceNode* opening);
    void LinkDoorToWall(EspSurfaceNode* wall, EspSurfaceNode* door);
    // Moves a node from the list `from` to the end of the list `to`.
    void MoveNode(EspSurfaceNode*& from, EspSurfaceNode*& to, EspSurfaceNode* node);
    void AttachDoorToParentWall(EspSurfaceNode* door);
    static EspSurfaceNode* FindWallForOpening(int parentId, int side, int level, EspSurfaceNode* firstWall);
    EspSurfaceNode* FindBasementWall(int id, int side) const;
    EspSurfaceNode* FindWallBySide(int side) const;
    EspSurfaceNode* FindWallBySideAndLevel(int side, int level) const;
    EspSurfaceNode* FindBasementWallById(int id) const;
    EspSurfaceNode* FindParentWall(const EspSurfaceNode* node) const;
    bool HasOpeningWithParent(int parentId) const;
    static EspSurfaceNode* LastOpening(EspSurfaceNode* first) { return LastNode(first); }
    void DumpWindowData() const;

    int PlanShape = 0;           // iPlanShape
    int ExteriorWallCount = 0;   // iHouseWallCount
    int ZoneGroupCount = 0;
    EspSurfaceNode* Walls = nullptr;  // house walls
    EspSurfaceNode* BasementWalls = nullptr;
    EspSurfaceNode* InteriorWalls = nullptr;
    EspSurfaceNode* Ceilings = nullptr;
    EspSurfaceNode* Floors = nullptr;
    EspSurfaceNode* ExposedFloors = nullptr;
    // The house's exposed floor records of a house over a foundation: floors
    // beside the foundation (over a garage, a cantilever), each its own
    // surface in the main zone's floor.  `Floors` then holds the floor over
    // the foundation.
    EspSurfaceNode* FloorsBeside = nullptr;
    EspSurfaceNode* FoundationCeilings = nullptr;
    EspSurfaceNode* WindowOpenings = nullptr;  // not yet placed
    EspSurfaceNode* Doors = nullptr;           // not yet on a wall
    EspZoneGroup* ZoneGroups = nullptr;
    SurfaceNameTable SurfaceNames;  // sSurfaceName, "unknown" until registered

    std::array<int, 5> iHouseWallsBySide{};  // sides 5, 3, 1, 7, other
    std::array<int, 5> iOtherWallsBySide{};
    int iOtherWallCount = 0;
    int iCeilingCount = 0;
    int iWallLayoutCode = 0;
    int iStoreyCode = 0;
    int iStoreyCount = 0;
    float PlanLongSide = 0, PlanShortSide = 0;  // of the main plan (the default floor)
    std::string sZonesPath, sZonesRelPath, sZonesFolder, sConFilePath;

private:
    EspLayerSet* layer_set(int zone, int s, const char* what);
    void release(EspSurfaceNode* node);
    void unlink(EspSurfaceNode*& head, EspSurfaceNode* node);
    std::vector<EspSurfaceNode*> owned_;
    std::vector<EspZoneGroup*> groups_;
    EspLayerSet layers_[kMaxZones][kMaxSurfaces];
};

// A ceiling construction sized to the RSI of the first ceiling.
class EspCeilingConstruction {
public:
    EspCeilingConstruction() = default;
    void Apply(int zone, int s, EspConstructionFile& component);
};










// The resistance of a partition to an adjoining room or dwelling: a
// wood-stud wall with 12.7 mm gypsum board on both faces (0.08 m2K/W each)
// and an air space (0.17), without the surface films the simulator adds.
constexpr float kPartitionRsi = 0.33f;

class EspConnections;
// Makes surface s of the zone an adiabatic partition of kPartitionRsi
// (construction kind: 2 wall, 5 floor, 1 ceiling).
void AddAdiabaticPartition(EspConnections& cnn, EspConstructionFile& cf, int zone, int s, const std::string& name,
                           const char* position, const char* construction, int kind);

// The connections component: what lies on the other side of every
// surface, with each surface's optics, position, construction and
// other-side texts; written as the model's ".cnn" file.
class EspConnections {
public:
    EspConnections();
    void SetPaths();
    void AddConnection(int s, int zone, int otherZone, EspConstructionFile& cf, const std::string& name,
                       const std::string& optics, const std::string& position, const std::string& construction,
                       const std::string& otherSide, int type, int otherSurface, int basesimpValue);
    void LinkCurrentSurfaces(int foundationType);
    void UpdateSurfaceTotal(int zoneCount);
    int ResolvePendingSurface(int otherZoneKey, int zone, int value, int count);
    void Write(int zoneCount, int connections, const SurfaceNameTable& names, const std::string& text,
               const std::string& dateStamp);
    bool Read();

    // The share of the foundation's perimeter exposed to the outdoors (the
    // rest runs along a neighbour's heated foundation): BASESIMP's loss,
    // computed for the whole foundation, reaches the foundation's surfaces
    // in that share.  The garage's slab keeps its whole loss.
    float BasesimpExposure = 1.0f;
    int ConnectionCount = 0;  // iTotalConnections
    std::string FileRel, FilePath;  // sCnnRelPath, sCnnPath
    std::string sCnnFolderPath, sCnnRelFolder, sCnnFolder = "cfg/", sCnnFileName;

    struct Entry {
        int zone = 0, surface = 0, otherZone = 0, otherSurface = 0, type = 0;  // IC1 IE1 IC2 IE2 ICT
    };
    Entry Table[kMaxZones][kMaxConnEntries];
    SurfaceNameTable Optics, Position, Construction, OtherSide;
    std::array<int, kMaxZones> iZoneConnCount{};
    std::array<std::array<std::string, kMaxConnEntries>, kMaxZones> sConnDescription;
    int iMainFloorSurface = 999, iMainCeilingSurface = 999, iBsmtSurface = 999, iBsmtCeilingSurface = 999;
    int iAtticFloorSurface = 999, iGarageBaseSurface = 0, iAtticSurface = 999;
};




}  // namespace espr

#include "espr/esp_systems.h"
