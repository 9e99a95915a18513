// The model's components: one class per ESP-r file the exporter writes.
// This header fixes what the model, its configuration writer and reader and
// the model check use of each component: its file names, its active flag,
// the values read elsewhere and its writer.  The writers here are
// stand-ins that write nothing and only note that they were called (see
// writer_calls); the component files replace them, keeping these
// declarations.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "espr/esp_names.h"

namespace espr {

// The writers called, in order ("geo 1", "con 1", "cnn", ...), for tests
// of the configuration writer; cleared by reset_writer_calls.
std::vector<std::string>& writer_calls();
void reset_writer_calls();

// A surface node of the constructions component (walls, windows, doors,
// ceilings, floors), chained through next links.
struct EspSurfaceNode {
    int kind = 0;  // 1 ceiling, 2 wall, 3 window, 4 door, 5 floor
    int id = 0, parentId = 0, hostId = 0;
    std::string name, code;
    int side = 0, storey = 0, zone = 0;
    float width = 0, height = 0, length = 0, rsi = 0, extraValue = 0;
    EspSurfaceNode* prev = nullptr;
    EspSurfaceNode* next = nullptr;
};

// Zones as read back from ESP-r files (the configuration reader fills the
// first five strings).
struct EspZoneRecord {
    std::string sZoneName, sOprFile, sGeoFile, sConFile, sTmcFile;
    std::string sSpare;
    std::string sZoneGeoFile, sZoneFileStem, sZoneLabel;
    int iVertexCount = 0;
    int iSurfaceCount = 0;
};
std::array<EspZoneRecord, kMaxZones>& EspZoneArray();
void reset_zone_array();

using SurfaceNameTable = std::array<std::array<std::string, 50>, kMaxZones>;

class EspConnections;

class EspGeometry {
public:
    EspGeometry();
    void Reset();
    void SetPaths();
    void Write(const SurfaceNameTable& names, EspConnections& cnn, int zone);
    int FoundationKind = 0;  // 0 none, 1 basement, 2 crawl space, 3 slab, 4 walkout
    int HouseType = 0;
    int CeilingType = 0;     // iCeilingType of the house's ceilings
    int PlanLayout = 0;      // plan shape as the foundation step found it
    float FoundationLength = 0, FoundationWidth = 0, FoundationPerimeter = 0;
    float BuildingLength = 0, BuildingWidth = 0, BuildingHeight = 0;
    std::array<int, kMaxZones> SurfaceCounts{};
    std::string ZoneFolder, ZoneFolderRel;
};

class EspOperations {
public:
    EspOperations();
    void SetPaths();
    void Write(int zone);
};

class EspBasement {
public:
    EspBasement();
    void SetPaths();
    void Write();
    void WriteNamed(const std::string& base, int n);
    void SetName(const std::string& name);
    void SetSoil(float mean, float amplitude, float phaseLag, float conductivity, float waterTable);
    bool Defined = false;
    std::string Name, BaseName, BaseName2, FolderRel;
    float SoilMean = 0, SoilAmplitude = 0, SoilPhaseLag = 0, SoilConductivity = 0, WaterTableDepth = 0;
};

class EspConstructionFile {
public:
    EspConstructionFile();
    ~EspConstructionFile();
    EspConstructionFile(const EspConstructionFile&) = delete;
    EspConstructionFile& operator=(const EspConstructionFile&) = delete;
    void SetPaths();
    void Write(const SurfaceNameTable& table, int surfaceCount, int zone);
    // Appends a node (owned from then on) to a list.
    void AppendNode(EspSurfaceNode*& head, EspSurfaceNode* node);
    int CountZoneGroups() const { return ZoneGroupCount; }
    int PlanShape = 0;
    int ExteriorWallCount = 0;
    int ZoneGroupCount = 0;
    EspSurfaceNode* Walls = nullptr;
    EspSurfaceNode* Ceilings = nullptr;
    EspSurfaceNode* Floors = nullptr;
    EspSurfaceNode* WindowOpenings = nullptr;
    SurfaceNameTable SurfaceNames;

private:
    std::vector<EspSurfaceNode*> owned_;
};

class EspControls {
public:
    EspControls();
    void SetPaths();
    void Write();
    bool Active = false;
    int AssessmentYear = 2000;
    int ZoneCount = 0;
    std::string FolderRel, File;
};

class EspAim {
public:
    EspAim();
    void SetPaths();
    void Write();
    bool Active = false;
    int ZoneCount = 0;
    std::string File;
};

class EspHvac {
public:
    EspHvac();
    void SetPaths();
    void Write(bool log, int foundationKind);
    bool Active = false;
    int PrimarySystemType = 0;
    float HeatingCapacity = 0, BaseboardCapacity = 0;  // W
    float SiteElevation = 0;
    std::string File;
};

class EspGshp {
public:
    EspGshp();
    void SetPaths();
    void Write(bool log);
    bool Active = false;
    std::string File;
};

class EspDhw {
public:
    EspDhw();
    void SetPaths();
    void Write();
    bool Active = false;
    float MeanGroundTemperature = 0, GroundTemperatureAmplitude = 0;
    std::string File;
};

class EspIpv {
public:
    EspIpv();
    void SetPaths();
    void Write(const std::string& dateStamp);
    bool Active = false;
    bool ipvInUse = false;
    bool annualIpv = false;
    std::string File;
};

class EspRad {
public:
    EspRad();
    void SetPaths();
    void Write(const std::string& dateStamp);
    bool Active = false;
    std::string FolderRel, File;
};

class EspAirFlowNetwork {
public:
    EspAirFlowNetwork();
    void SetPaths();
    void Write();
    void WriteReport(int connections);
    bool Active = false;
    std::string ShortFolderRel, File;
};

class EspVentilation {
public:
    EspVentilation();
    void SetPaths();
    void Write();
    bool Active = false;
    std::string File;
};

class EspConnections {
public:
    EspConnections();
    void SetPaths();
    void Write(int zoneCount, int connections, const SurfaceNameTable& names, const std::string& text,
               const std::string& dateStamp);
    int ConnectionCount = 0;
    std::string FileRel, FilePath;
};

class EspTmc {
public:
    EspTmc();
    void SetPaths();
    void Write(const std::string& zoneName, int zone, int surfaceCount);
    std::array<bool, kMaxZones> hasTmc{};
};

class EspPlantNetwork {
public:
    EspPlantNetwork();
    void SetPaths();
    void Write(const std::string& plantDb);
    std::string ElecLoadsFolderName, ElecLoadsFolderRel, File;
};

class EspElectricalNetwork {
public:
    EspElectricalNetwork();
    void SetPaths();
    void Write(const std::string& cfgFileName);
    std::string File;
};

}  // namespace espr
