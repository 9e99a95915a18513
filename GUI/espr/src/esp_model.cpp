/*
 * Keeps the settings of an ESP-r export model and passes them on to its component objects. Folder
 * and root names live in the shared names() record. SetPaths, SetClimateFile and SetSimulationSet
 * build file names from what that record holds at the time of the call, so SetFolders and
 * SetRootName have to come first. SetLocation spreads the site data over Hvac, Dhw, Gshp and
 * Basement, and BuildZoneList numbers the zones and hands the count on.
 */
#include "rt/std_common.h"

#include "espr/esp_model.h"

#include "espr/esp_location_database.h"

namespace espr {

// The zone indices are reset here and not in Reset, so a later call of Reset does not repeat this
// step.
EspModel::EspModel() {
    EspComponent::ResetZoneIndices();
    Reset();
}

void EspModel::Reset() {
    PlantFlag = false;
    CpcalcFlag = false;
    CpcalcOrigin = {};
    CpcalcOrientation = 0;
    CpcalcRoofType = 0;
    CpcalcRoofAngle = CpcalcSbh = CpcalcPad = CpcalcVexp = 0;
    ViewFlag = false;
    SiteExposure = 0;
    GroundReflectivity = 0;
    GtpFile = "unknown";
    Ground3dFlag = false;
    GroundCvsFile.clear();
    GroundCncFile.clear();
    GroundNdcFile.clear();
    GroundTaqFile.clear();
    ViewValues = {};
    SkyView = GroundView = BuildingView = 0;

    // This switches the components off but does not clear the other data they hold.
    Aim.Active = Hvac.Active = Rad.Active = AirFlowNetwork.Active = Ipv.Active = Controls.Active = false;

    ConfigIndex = 1;
    UalFile = "unknown";
    WeekendDay1 = 6;
    WeekendDay2 = 7;
    Controls.AssessmentYear = 2000;
    ImageCount = 0;
    PrimaryEnergyFlag = 0;
    PrimaryEnergyFactors = {};
    HeatingEmissions = CoolingEmissions = LightingEmissions = FanEmissions = SmallPowerEmissions =
        HotWaterEmissions = {};
    DmdsFile = "unknown";
    NltFlag = false;
    G1dFlag = false;
    G1dFile = "unknown";
    SpfFlag = 0;
    SpfFile = "unknown";
    PntCount = 0;
    PntFile = "unknown";
    TdfFlag = 0;
    TdfItemCount = 0;
    TdfItemId[0].clear();
    TdfItemType[0].clear();
    TdfItemZone[0].clear();

    MoistureResultsFlag = false;
    ZoneCount = 0;
    for (int k = 0; k < kMaxZones; ++k) {
        ZoneUtlFile[k].clear();
        ZoneObstructionFile[k].clear();
        ZoneObstructionFlag[k] = false;
        ZonePresent[k] = false;
        Zone3dFlag[k] = false;
        Zone3dVolumes[k].clear();
        ZoneFlowNode[k] = 0;
        ZoneShadingFlag[k] = ZoneViewFactorFlag[k] = ZoneConvectionFlag[k] = ZoneGainControlFlag[k] =
            ZoneAirFlowFlag[k] = ZoneCasualGainFlag[k] = false;
        ZoneUtlFlag[k] = 0;
        ZoneCfdDomain[k] = "unknown";
        names().ZoneNames[k] = "unknown";
        ZoneMoistureFlag[k] = false;
    }

    FlowExtraLine1.clear();
    FlowExtraLine2.clear();
    ConfigComment.clear();
    Latitude = Longitude = LongitudeDiff = 0;

    SetClimateFile("unknown");

    PrimitiveDb.clear();
    MultilayerDb.clear();
    OpticsDb.clear();
    PressureDb.clear();
    EventDb.clear();
    PlantDb.clear();
    SimSetCount = StartupDays = ZoneTimeSteps = PlantTimeSteps = SaveLevel = 0;
    FluidFlowFlag = false;
    MgpCount = 0;

    for (int s = 1; s <= 4; ++s) SetSimulationSet(s, 0, 0, 0, 0, "", "");

    // This has to come last: it replaces several values cleared above, such as the database names,
    // the site exposure (0 becomes 1) and the number of simulation sets (0 becomes 1).
    SetDefaultDatabases();
}

// Derives the file and folder names from the root, project and base names, so it must be run again
// when one of them changes. The parts are joined without a separator, which means the project and
// base folders have to end in one: "house/" gives the image folder "house/images/". The climate
// paths are not rebuilt here; SetClimateFile does that.
void EspModel::SetPaths() {
    EspNames& n = names();
    CfgFolderName = kCfgFolderName;
    CfgFolderAbs = n.ProjectFolder + kCfgFolderName;
    CfgFileName = n.RootName + ".cfg";
    CfgFilePath = CfgFolderAbs + CfgFileName;

    // The configuration folder is kept twice, in the model and in the shared names, and both have
    // to hold the same path.
    n.CfgFolder = n.ProjectFolder + kCfgFolderName;
    n.LogFileName = n.RootName + kLogExtension;
    n.LogFilePath = CfgFolderAbs + n.LogFileName;

    ZoneFolderName = kZonesFolderName;
    ZoneFolder = n.ProjectFolder + kZonesFolderName;
    ZoneFolderRel = std::string("../zones") + "/";

    DatabaseFolderName = kDatabasesFolderName;
    DatabaseFolder = n.BaseFolder + kDatabasesFolderName;
    DatabaseFolderRel = std::string("../../databases") + "/";

    ImageFolderName = "images/";
    ImageFolderRel = "../images";
    ImageName = "unknown";
    ImageFolder = n.ProjectFolder + ImageFolderName;
    ImagePath = ImageFolder + ImageName;

    PlantNetwork.ElecLoadsFolderName = kElecLoadsFolderName;
    PlantNetwork.ElecLoadsFolderRel = std::string("../../") + kElecLoadsFolderName;

    Connections.SetPaths();
    Aim.SetPaths();
    Controls.SetPaths();
    Basement.SetPaths();
    Hvac.SetPaths();
    Gshp.SetPaths();
    Dhw.SetPaths();
    Ventilation.SetPaths();
    Operations.SetPaths();
    Tmc.SetPaths();
    AirFlowNetwork.SetPaths();
    Geometry.SetPaths();
    Constructions.SetPaths();
    Rad.SetPaths();
    Ipv.SetPaths();
    PlantNetwork.SetPaths();
    ElectricalNetwork.SetPaths();
}

// The zones are numbered first because the count is final only then; Controls, Aim and the
// description take copies of it. For the root name "house" and two zones the description reads
// "house 2 zone model."
int EspModel::BuildZoneList(bool addToGroups) {
    AssignFoundationZones(addToGroups);
    Controls.ZoneCount = ZoneCount;
    Aim.ZoneCount = ZoneCount;
    names().BuildingDescription = names().RootName + " " + std::to_string(ZoneCount) + " zone model.";
    return ZoneCount;
}

// Numbers the foundation, main and attic zones in one of two ways. With addToGroups the zone
// groups keep the first numbers and the other zones follow: three groups, a basement and an attic
// give basement 4, attic 5 and a count of 5. Otherwise the numbers are fixed: main 1, basement 2,
// attic 3. A foundation kind outside 0 to 4 leaves the count and the main, basement and attic
// indices as they stand.
void EspModel::AssignFoundationZones(bool addToGroups) {
    if (addToGroups) {
        ZoneCount = Constructions.CountZoneGroups();
        // Only the flags are limited to the size of the table; ZoneCount itself keeps the full
        // number of groups.
        for (int z = 1; z <= ZoneCount && z <= kMaxZones; ++z) ZonePresent[z - 1] = true;
    }
    const int kind = Geometry.FoundationKind;
    const bool attic = HasAtticZone(Geometry.HouseType, Geometry.CeilingType);
    int& bsm = BasementZoneIndex();
    int& main = MainZoneIndex();
    int& att = AtticZoneIndex();
    int& gar = GarageZoneIndex();
    const char* basementName = nullptr;
    gar = 0;
    // A crawl space is a foundation zone of its own, as a basement is; no
    // foundation kind sets up a garage.
    if (kind == 1 || kind == 2 || kind == 4) {
        basementName = kind == 2 ? "crawl_space" : "basement";
        if (!attic) {
            if (addToGroups) {
                ZoneCount += 1;
                bsm = ZoneCount;
            } else {
                ZoneCount = 2;
                bsm = 2;
                main = 1;
            }
            att = 0;
        } else if (addToGroups) {
            // The old count is saved because both new numbers are derived from it after ZoneCount
            // has changed.
            const int old = ZoneCount;
            ZoneCount = old + 2;
            bsm = old + 1;
            att = old + 2;
        } else {
            ZoneCount = 3;
            bsm = 2;
            main = 1;
            att = 3;
        }
        gar = 0;
    } else if (kind == 3) {
        // Kind 3 has no foundation zone, so the basement index is 0, and the naming step below
        // passes over it.
        bsm = 0;
        gar = 0;
        if (!attic) {
            att = 0;
            if (!addToGroups) {
                ZoneCount = 1;
                main = 1;
                basementName = "basement";
            }
        } else if (addToGroups) {
            ZoneCount += 1;
            att = ZoneCount;
        } else {
            ZoneCount = 2;
            main = 1;
            att = 2;
            basementName = "basement_slab";
        }
    } else if (kind == 0) {
        bsm = 0;
        gar = 0;
        if (!attic) {
            att = 0;
            if (!addToGroups) {
                ZoneCount = 1;
                main = 1;
            }
        } else if (addToGroups) {
            // The attic follows the rooms and zone records: the ceiling of
            // the first one's zone meets it.
            ZoneCount += 1;
            att = ZoneCount;
        } else {
            // Without a foundation zone the attic is the second zone: a
            // model never counts a zone that has no surfaces.
            ZoneCount = 2;
            main = 1;
            att = 2;
        }
    }
    if (basementName) Basement.SetName(basementName);

    // Zone numbers start at 1 and the arrays at 0. A number outside the table is ignored, so
    // neither the name nor the presence flag is written past the end.
    auto name = [&](int zone, const char* text) {
        if (zone < 1 || zone > kMaxZones) return;
        names().ZoneNames[zone - 1] = text;
        ZonePresent[zone - 1] = true;
    };
    if (bsm != 0) name(bsm, kind == 2 ? "crawl_space" : "basement");
    // With zone groups the main index is not set in this method, so no zone is named after it.
    if (!addToGroups && main != 0) name(main, "main");
    if (att != 0) name(att, "attic");
    if (gar != 0) name(gar, "garage");
}

// Walks the linked list and moves the windows of one host wall to the given zone. The node gets
// the number even if it lies outside the table; only the hasTmc flag is held to the valid range.
void EspModel::AssignWindowsToZone(int hostWallId, EspSurfaceNode* list, int zone) {
    for (EspSurfaceNode* n = list; n; n = n->next) {
        if (n->hostId != hostWallId) continue;
        n->zone = zone;
        if (zone >= 1 && zone <= kMaxZones) Tmc.hasTmc[zone - 1] = true;
    }
}

void EspModel::SetBuildingDescription(const std::string& text) { names().BuildingDescription = text; }

void EspModel::SetCpcalc(bool on, int roofType, float roofAngle, float sbh, float pad, float vexp) {
    CpcalcFlag = on;
    CpcalcRoofType = roofType;
    CpcalcRoofAngle = roofAngle;
    CpcalcSbh = sbh;
    CpcalcPad = pad;
    CpcalcVexp = vexp;
}

void EspModel::SetCpcalcOrigin(float x, float y, float z, float orientation) {
    CpcalcOrigin = {x, y, z};
    CpcalcOrientation = orientation;
}

void EspModel::SetTdfItem(int index, bool on, int count, const std::string& id, const std::string& type,
                          const std::string& zone) {
    // The flag and the count apply to all items and are stored before the index is checked, so a
    // call with a bad index still changes them. The index starts at 0, unlike zone and set
    // numbers.
    TdfFlag = on ? 1 : 0;
    TdfItemCount = count;
    if (index < 0 || index >= static_cast<int>(TdfItemId.size())) return;
    TdfItemId[index] = id;
    TdfItemType[index] = type;
    TdfItemZone[index] = zone;
}

void EspModel::SetView(float x, float y, float z, float w, bool on) {
    // Seven values are expected, and the point x, y, z fills both the first and the second three.
    ViewValues = {x, y, z, x, y, z, w};
    ViewFlag = on;
}

void EspModel::SetGround(const std::string& gtp, bool on3d, const std::string& cvs, const std::string& cnc,
                         const std::string& ndc, const std::string& taq) {
    GtpFile = gtp;
    Ground3dFlag = on3d;
    GroundCvsFile = cvs;
    GroundCncFile = cnc;
    GroundNdcFile = ndc;
    GroundTaqFile = taq;
}

bool EspModel::SetZoneFiles(int zone, const std::string& utl, const std::string& obs, bool on3d,
                            const std::string& volumes, int flowNode, int utlFlag, const std::string& cfd) {
    // 999 is "no zone"; a number outside the table is refused the same way.
    if (zone < 1 || zone > kMaxZones) return false;
    const int k = zone - 1;
    ZoneUtlFile[k] = utl;
    ZoneObstructionFile[k] = obs;
    Zone3dFlag[k] = on3d;
    Zone3dVolumes[k] = volumes;
    ZoneFlowNode[k] = flowNode;
    ZoneUtlFlag[k] = utlFlag;
    ZoneCfdDomain[k] = cfd;
    return true;
}

void EspModel::SetPrimaryEnergyConversion(unsigned on, float heat, float cool, float lights, float fans, float small,
                                          float hotWater) {
    PrimaryEnergyFlag = static_cast<float>(on);
    PrimaryEnergyFactors = {heat, cool, lights, fans, small, hotWater};
}
void EspModel::SetHeatingEmissions(float a, float b, float c) { HeatingEmissions = {a, b, c}; }
void EspModel::SetCoolingEmissions(float a, float b, float c) { CoolingEmissions = {a, b, c}; }
void EspModel::SetLightingEmissions(float a, float b, float c) { LightingEmissions = {a, b, c}; }
void EspModel::SetFanEmissions(float a, float b, float c) { FanEmissions = {a, b, c}; }
void EspModel::SetSmallPowerEmissions(float a, float b, float c) { SmallPowerEmissions = {a, b, c}; }
void EspModel::SetHotWaterEmissions(float a, float b, float c) { HotWaterEmissions = {a, b, c}; }

void EspModel::SetSimulationParameters(int sets, int startup, int zoneSteps, int plantSteps, int saveLevel,
                                       bool fluidFlow, int mgpCount) {
    SimSetCount = sets;
    StartupDays = startup;
    ZoneTimeSteps = zoneSteps;
    PlantTimeSteps = plantSteps;
    SaveLevel = saveLevel;
    FluidFlowFlag = fluidFlow;
    MgpCount = mgpCount;
}

// Sets are numbered from 1, and a number outside 1 to kMaxSets is ignored. The root name "house"
// and the period "win" give the building result "house_win.res". SetRootName writes the same entry
// in another form, so the later of the two calls decides the name.
void EspModel::SetSimulationSet(int set, int startDay, int startMonth, int endDay, int endMonth,
                                const std::string& period, const std::string& ipv) {
    if (set < 1 || set > kMaxSets) return;
    const int k = set - 1;
    SimStartDay[k] = startDay;
    SimStartMonth[k] = startMonth;
    SimEndDay[k] = endDay;
    SimEndMonth[k] = endMonth;
    SimPeriodName[k] = period;
    IpvResults[k] = ipv;
    BuildingResults[k] = names().RootName + "_" + period + ".res";
}

void EspModel::SetSkyViews(float sky, float ground, float buildings) {
    SkyView = sky;
    GroundView = ground;
    BuildingView = buildings;
}

// SetRootName clears these names, so the outputs have to be chosen after the root name is set.
void EspModel::SetSpfOutputs(bool on) {
    SpfFlag = on ? 1 : 0;
    SpvrResults[0] = on ? "_win.55" : "unknown";
    SpvrResults[1] = on ? "_trn.55" : "unknown";
    SpvrResults[2] = on ? "_sum.55" : "unknown";
}

// Site, climate and result names.

bool EspModel::SetLocation(const std::string& city, const std::string& province) {
    // The getters below take no city, so they depend on the selection made here. An unknown city
    // is refused before any field of the model has changed.
    EspLocationDatabase& db = EspLocationDatabase::Instance();
    if (db.SelectCityByName(city) >= EspLocationDatabase::kCities) return false;
    db.ProvinceKeyFromName(province);
    Latitude = db.Latitude();
    LongitudeDiff = db.LongitudeDifference();
    Longitude = db.Longitude();
    SetClimateFile(EsprClimateFile(db.WeatherFile()));
    GroundReflectivity = db.GroundReflectivity();
    Hvac.SiteElevation = db.Elevation();
    // The ground temperatures are stored in Dhw first and passed on from there, so Gshp and
    // Basement work with the same figures.
    Dhw.MeanGroundTemperature = db.MeanGroundTemperature();
    Dhw.GroundTemperatureAmplitude = db.GroundTemperatureAmplitude();
    Gshp.SetGroundTemperatures(Dhw.MeanGroundTemperature, Dhw.GroundTemperatureAmplitude,
                               db.GroundTemperaturePhaseLag());
    Basement.SetSoil(Dhw.MeanGroundTemperature, Dhw.GroundTemperatureAmplitude, db.GroundTemperaturePhaseLag(),
                     db.SoilConductivity(), db.WaterTableDepth());
    return true;
}

// Builds the climate paths from the base folder known at this moment; a later SetFolders does not
// update them. The file name is cut to 79 characters, and a shorter name is kept whole.
void EspModel::SetClimateFile(const std::string& w) {
    ClimateFolderName = kClimateFolderName;
    ClimateFileName = w.substr(0, 79);
    ClimateFolderRel = "../../" + ClimateFolderName;
    ClimateFolder = names().BaseFolder + ClimateFolderName;
    ClimateFilePath = ClimateFolder + ClimateFileName;
    ClimateFileRel = ClimateFolderRel + ClimateFileName;
}

// Terrain 1 to 6 gives exposure 3 and 7 gives 2. Any other number, 0 and negatives included, gives
// 1, which is also the default.
void EspModel::SetExposureFromTerrain(int terrain) {
    if (terrain >= 1 && terrain <= 6)
        SiteExposure = 3;
    else if (terrain == 7)
        SiteExposure = 2;
    else
        SiteExposure = 1;
}

void EspModel::SetFolders(const std::string& base, const std::string& project) {
    names().BaseFolder = base;
    names().ProjectFolder = project;
}

// Sets more than the databases: site exposure, assessment year, image count and the simulation
// parameters also go back to defaults, so a call made after these were chosen discards them.
void EspModel::SetDefaultDatabases() {
    MeshZone = kNoZone;
    SiteExposure = 1;
    // The databases as an ESP-r 13 installation ships them.
    PrimitiveDb = "material.db";
    MultilayerDb = "multicon.db";
    OpticsDb = "optics.db";
    PressureDb = "pressc.db1";
    EventDb = "profiles.db2.a";
    PlantDb = "plantc.db1";
    Controls.AssessmentYear = 2000;
    ImageCount = 0;
    SetSimulationParameters(1, 7, 1, 10, kSaveLevel, false, 0);
}

// Renames the result files of each set from the period names stored so far. The root "house" gives
// "house_win_def.res" for buildings and "house_win.res" for plant when the period is "win", and
// "house_def.res" and "house.res" when it is empty. Paths built by SetPaths keep the old root
// until that method is called again.
void EspModel::SetRootName(const std::string& r) {
    names().RootName = r;
    for (int k = 0; k < kMaxSets; ++k) {
        SpvrResults[k].clear();
        MoistureResults[k].clear();
        const std::string& p = SimPeriodName[k];
        if (!p.empty()) {
            BuildingResults[k] = r + "_" + p + "_def.res";
            IpvResults[k] = r + p + "_ipv.rep";
            PlantResults[k] = r + "_" + p + ".res";
        } else {
            BuildingResults[k] = r + "_def.res";
            IpvResults[k] = r + "_ipv.rep";
            PlantResults[k] = r + ".res";
        }
    }
}

}  // namespace espr
