// The in-memory ESP-r model of one exported house: its components, the
// configuration index, the site, the databases, the simulation sets, the
// optional whole-model and per-zone entries, the zones, and the folder and
// file names of the project tree.  WriteCfg writes the system configuration
// file and drives every component's writer; ReadCfg reads the zone entries
// of such a file back.
#pragma once
#include <array>
#include <cstdio>
#include <string>

#include "espr/esp_components.h"

namespace espr {

// Gathers the state of one exported house so that a single object can describe the whole ESP-r
// project on disk. The translation fills it through the setters, and the component members hold
// the data of the separate files, each with its own writer. WriteCfg then ties them together, so
// names, flags and component data must be in place before it runs. Simulation sets and zones are
// kept in fixed-size parallel arrays, where one subscript picks out the same set or zone in each
// array.
inline constexpr int kMaxSets = 5;
// The results save level of every simulation set: zone and surface
// results (the simulator saves no results file at level 5).
inline constexpr int kSaveLevel = 4;

// Flags, counts and file names are separate public fields with no link enforced between them. Code
// that assigns a field directly, bypassing a setter, has to keep its partners in step.
class EspModel {
public:
    EspModel();
    // A copy would share the raw CfgFile handle with its source, so copying and assignment are
    // both disabled.
    EspModel(const EspModel&) = delete;
    EspModel& operator=(const EspModel&) = delete;

    // The default initialisers below run only at construction, and assignment is deleted, so
    // `*this = EspModel()` is not available here. A field added to the class does not return to
    // its default through its initialiser when a model is reused.
    void Reset();
    void SetPaths();

    // Zones.
    int BuildZoneList(bool addToGroups);
    void AssignFoundationZones(bool addToGroups);
    void AssignWindowsToZone(int hostWallId, EspSurfaceNode* list, int zone);
    void SetBuildingDescription(const std::string& text);

    // Site, climate and result names.
    bool SetLocation(const std::string& city, const std::string& province);
    void SetClimateFile(const std::string& w);
    void SetExposureFromTerrain(int terrain);
    void SetFolders(const std::string& base, const std::string& project);
    void SetDefaultDatabases();
    void SetRootName(const std::string& r);

    // Setters of the translation.
    void SetCpcalc(bool on, int roofType, float roofAngle, float sbh, float pad, float vexp);
    void SetCpcalcOrigin(float x, float y, float z, float orientation);
    void SetTdfItem(int index, bool on, int count, const std::string& id, const std::string& type,
                    const std::string& zone);
    void SetView(float x, float y, float z, float w, bool on);
    void SetGround(const std::string& gtp, bool on3d, const std::string& cvs, const std::string& cnc,
                   const std::string& ndc, const std::string& taq);
    bool SetZoneFiles(int zone, const std::string& utl, const std::string& obs, bool on3d,
                      const std::string& volumes, int flowNode, int utlFlag, const std::string& cfd);
    void SetPrimaryEnergyConversion(unsigned on, float heat, float cool, float lights, float fans, float small,
                                    float hotWater);
    // This and the next five setters have identical signatures, one per end use. The three floats
    // are told apart by position alone, so a swapped pair still compiles.
    void SetHeatingEmissions(float co2, float nox, float sox);
    void SetCoolingEmissions(float co2, float nox, float sox);
    void SetLightingEmissions(float co2, float nox, float sox);
    void SetFanEmissions(float co2, float nox, float sox);
    void SetSmallPowerEmissions(float co2, float nox, float sox);
    void SetHotWaterEmissions(float co2, float nox, float sox);
    void SetSimulationParameters(int sets, int startup, int zoneSteps, int plantSteps, int saveLevel, bool fluidFlow,
                                 int mgpCount);
    // Start and end are day and month without a year. The arrays behind the sets have kMaxSets
    // slots, and std::array's operator[] does not check its subscript.
    void SetSimulationSet(int set, int startDay, int startMonth, int endDay, int endMonth, const std::string& period,
                          const std::string& ipv);
    void SetSkyViews(float sky, float ground, float buildings);
    void SetSpfOutputs(bool on);

    // The configuration file.
    bool WriteCfg(bool log);
    // A zone's convection file fixing the inside coefficient of one surface.
    bool WriteConvectionFile(const std::string& path, int surfaces, int surface, float hc);
    bool ReadCfg();

    // Components, in the order of construction.
    EspGeometry Geometry;
    // C++ constructs members in declaration order, whatever order an initialiser list uses, and
    // destroys them in reverse. Moving one of these lines therefore changes which components
    // already exist when another is built.
    EspOperations Operations;
    EspBasement Basement;
    EspConstructionFile Constructions;
    EspControls Controls;
    EspAim Aim;
    EspHvac Hvac;
    EspGshp Gshp;
    EspDhw Dhw;
    EspIpv Ipv;
    EspRad Rad;
    EspAirFlowNetwork AirFlowNetwork;
    EspVentilation Ventilation;
    EspConnections Connections;
    EspTmc Tmc;
    EspPlantNetwork PlantNetwork;
    EspElectricalNetwork ElectricalNetwork;

    // Folders and files.
    std::string ZoneFolder, ZoneFolderRel, ZoneFolderName;
    std::string CfgFolderAbs, CfgFolderName, CfgFileName, CfgFilePath;
    std::string BasementFileRead, ConnectionsFileRead;
    // The cfg file carries folder texts relative to the cfg folder, while files are opened by
    // absolute path, hence both forms. For a project in user/house/, the cfg folder is
    // user/house/cfg/, so "../../databases/" leads to user/databases/.
    std::string DatabaseFolder, DatabaseFolderRel, DatabaseFolderName;
    std::string ClimateFolder, ClimateFolderRel, ClimateFolderName, ClimateFileName, ClimateFilePath, ClimateFileRel;
    std::string ImageName, ImageFolderName, ImageFolder, ImageFolderRel, ImagePath;

    // Configuration, site and databases.
    bool PlantFlag = false;
    int ConfigIndex = 1;
    std::string ConfigComment;
    float Latitude = 0, Longitude = 0, LongitudeDiff = 0;
    int SiteExposure = 1;
    float GroundReflectivity = 0;
    float SkyView = 0, GroundView = 0, BuildingView = 0;
    std::string PrimitiveDb, MultilayerDb, OpticsDb, PressureDb, EventDb, PlantDb;
    std::string LeakageDescription;
    int WeekendDay1 = 6, WeekendDay2 = 7;
    int ImageCount = 0;
    std::array<std::array<std::string, 3>, 6> ImageEntries;
    bool ViewFlag = false;
    std::array<float, 7> ViewValues{};
    std::string DmdsFile, UalFile;
    // Held as a float although its setter takes an unsigned; whole numbers up to 16777216 are
    // represented exactly.
    float PrimaryEnergyFlag = 0;
    std::array<float, 6> PrimaryEnergyFactors{};
    std::array<float, 3> HeatingEmissions{}, CoolingEmissions{}, LightingEmissions{}, FanEmissions{},
        SmallPowerEmissions{}, HotWaterEmissions{};
    bool CpcalcFlag = false;
    std::array<float, 3> CpcalcOrigin{};
    float CpcalcOrientation = 0;
    int CpcalcRoofType = 0;
    float CpcalcRoofAngle = 0, CpcalcSbh = 0, CpcalcPad = 0, CpcalcVexp = 0;
    bool NltFlag = false;
    std::string NltFile;
    bool G1dFlag = false;
    std::string G1dFile;
    int SpfFlag = 0;
    std::string SpfFile;
    int PntCount = 0;
    std::string PntFile;
    int TdfFlag = 0, TdfItemCount = 0;
    std::string TdfFile;
    std::array<std::string, 36> TdfItemId, TdfItemType, TdfItemZone;
    std::string AnnipvFile;
    std::string DateStamp;

    // Simulation sets.
    int SimSetCount = 1, StartupDays = 7, ZoneTimeSteps = 1, PlantTimeSteps = 10, SaveLevel = kSaveLevel;
    // Dates start as zero while SimSetCount starts at 1, so a fresh model counts one set that has
    // no valid dates until they are filled in.
    std::array<int, kMaxSets> SimStartDay{}, SimStartMonth{}, SimEndDay{}, SimEndMonth{};
    std::array<std::string, kMaxSets> SimPeriodName, BuildingResults, FlowResults, PlantResults, MoistureResults,
        IpvResults, SpvrResults;
    bool MoistureResultsFlag = false;
    bool FluidFlowFlag = false;

    // Ground section and per-zone entries.
    bool Ground3dFlag = false;
    std::string GroundCvsFile, GroundCncFile, GroundNdcFile, GroundTaqFile, GtpFile;
    int MgpCount = 0;
    std::array<std::array<float, 10>, 10> MgpValues{};
    int ZoneCount = 0;
    // Subscripts run from 0 to 5, whereas zone numbers start at 1 for the main zone. Zone 6 used
    // directly as a subscript would fall outside the array, and so would kNoZone (999).
    std::array<bool, kMaxZones> ZonePresent{};
    std::array<int, kMaxZones> ZoneUtlFlag{};
    std::array<std::string, kMaxZones> ZoneUtlFile;
    std::array<bool, kMaxZones> ZoneObstructionFlag{};
    std::array<std::string, kMaxZones> ZoneObstructionFile;
    std::array<bool, kMaxZones> Zone3dFlag{};
    std::array<std::string, kMaxZones> Zone3dVolumes, Zone3dConnections, Zone3dCoordinates, Zone3dTemperatures;
    std::array<int, kMaxZones> ZoneFlowNode{};
    std::array<std::string, kMaxZones> ZoneCfdDomain;
    std::array<bool, kMaxZones> ZoneAirFlowFlag{}, ZoneCasualGainFlag{}, ZoneViewFactorFlag{}, ZoneShadingFlag{},
        ZoneConvectionFlag{}, ZoneGainControlFlag{}, ZoneMoistureFlag{};
    std::array<std::string, kMaxZones> ZoneAirFlowFile, ZoneCasualGainFile, ZoneViewFactorFile, ZoneShadingFile,
        ZoneConvectionFile, ZoneGainControlFile, ZoneTmcFile, ZoneMoistureFile;
    // kNoZone means that no zone is chosen, so compare against it before using this as a zone
    // number.
    int MeshZone = kNoZone;
    std::string MeshFile;
    std::string FlowExtraLine1, FlowExtraLine2;

private:
    // Reads from a stream the caller has already opened, continuing at its current position.
    void ReadBuildingSection(std::FILE* f);
    // A plain C handle: the class declares no destructor, so destroying the model does not close
    // it. Whoever opens it must close it on each path out.
    std::FILE* CfgFile = nullptr;
};

}  // namespace espr
