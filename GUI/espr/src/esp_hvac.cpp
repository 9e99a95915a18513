// The HVAC file (furnaces, boilers, baseboards, heat pumps and their cooling
// blocks) and the ground-source heat pump loop file.
#include "rt/std_common.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "espr/esp_files.h"

#include "espr/esp_components.h"

namespace espr {

namespace {

// The fraction of a heating system's capacity the HVAC file gives a zone
// it serves: the zone's share of the design loss times 1.25, to the
// hundredth above, at most the whole capacity (a zone served alone has all
// of it).  The simulator caps each zone's heat at its fraction of the
// capacity in every hour, and a heat pump calls its back-up only once the
// zones together draw 99 % of its capacity: at the design split a
// basement or walkout whose loss outgrows its share in the coldest hours
// stays cold while the main zone needs less than its own, the system
// below capacity.  The fractions then add up to more than 1; the system's
// fuel still follows its capacity, at which the simulator caps its
// part-load ratio.
constexpr float kHeatingShareMargin = 1.25f;

float heating_fraction(float share) {
    const double f = std::ceil(static_cast<double>(share) * kHeatingShareMargin * 100.0 - 1e-3) / 100.0;
    return static_cast<float>(std::min(1.0, f));
}

// The fraction of a cooling system's capacity each zone it serves may take.
constexpr double kWholeCooling = 1.0;

}  // namespace

EspHvac::EspHvac() { EspComponent::ResetZoneIndices(); }

EspHeatPumpControl HeatPumpControl(int houseKind, float houseCutOff, bool groundSource) {
    if (houseKind == 2) {
        const float t = std::isfinite(houseCutOff) ? std::round(houseCutOff) : kAirSourceLowestCutOff;
        return {2, std::clamp(t, -15.0f, 50.0f)};
    }
    if (groundSource) return {houseKind == 3 ? 3 : 1, 0.0f};
    return {2, kAirSourceLowestCutOff};
}

void EspHvac::SetPaths() {
    BasementShare = MainShare = AtticShare = 0;
    ZoneFraction1 = ZoneFraction2 = 0;
    FolderName = "hvac/";
    Folder = sProjectFolder() + "hvac/";
    FolderRel = "../hvac";
    FileName = RootName() + ".hvac";
    FilePath = Folder + FileName;
    File = FolderRel + "/" + FileName;
}

void EspHvac::SetFurnaceType(int fuel) {
    switch (fuel) {
    case 1: FurnaceType = 12; break;
    case 2:
    case 4: FurnaceType = 5; break;
    case 3: FurnaceType = 14; break;
    case 5: FurnaceType = 13; break;
    default: break;
    }
}

void EspHvac::SetBasementLoadShare(float share) {
    if (!std::isfinite(share)) return;
    basementShare_ = std::round(std::clamp(share, 0.05f, 0.7f) * 100.0f) / 100.0f;
}

void EspHvac::split(bool withBasement) {
    if (withBasement) {
        MainShare = 1.0f - basementShare_;
        BasementShare = basementShare_;
        ZoneFraction1 = MainShare;
        ZoneFraction2 = BasementShare;
    } else {
        MainShare = 1.0f;
        BasementShare = 0;
        ZoneFraction1 = 1.0f;
        ZoneFraction2 = 0;
    }
    AtticShare = 0;
}

void EspHvac::SetZones(int zoneCount, int foundationKind, bool splitWithBasement, const std::string&) {
    PrimaryPriority = 2;
    ServedZones[0] = 1;
    split(false);
    auto name = [](int zone, const char* word) {
        if (zone < 1 || zone > kMaxZones) return;
        EspZoneRecord& r = EspZoneArray()[static_cast<std::size_t>(zone - 1)];
        r.sZoneName = word;
        r.sZoneGeoFile = std::string(word) + ".geo";
        r.sZoneFileStem += word;
    };
    if (zoneCount == 1) {
        ServedZones[1] = 0;
        name(MainZoneIndex(), "main");
    } else if (zoneCount == 2 && (foundationKind == 0 || foundationKind == 3)) {
        ServedZones[1] = AtticZoneIndex();
        name(AtticZoneIndex(), "attic");
        name(MainZoneIndex(), "main");
    } else if (zoneCount == 2) {
        ServedZones[1] = BasementZoneIndex();
        split(splitWithBasement);
    } else if (zoneCount == 3) {
        ServedZones[1] = BasementZoneIndex();
        split(splitWithBasement);
        name(BasementZoneIndex(), "basement");
        name(AtticZoneIndex(), "attic");
        name(MainZoneIndex(), "main");
    }
}

void EspHvac::SetCapacities(bool coolingPresent) {
    PrimaryPriority = 2;
    ServedZones[0] = 1;
    if (FuelType == 1 && PrimarySystemType == 3) HeatingCapacity = BaseboardCapacity;
    if (FuelType == 5) PrimaryPriority = 1;
    DuctFlag = 1;
    if (!coolingPresent) CoolingCapacity = 0;
    const float shares[3] = {BasementShare, MainShare, AtticShare};
    for (std::size_t i = 0; i < 3; ++i) {
        CapacityShares[i] = shares[i] * HeatingCapacity;
        CapacityShares[i + 3] = shares[i] * CoolingCapacity;
    }
}

void EspHvac::zone_rule(int fk) {
    ServedZones[0] = 1;
    if ((HeatingFlag && fk == 1) || fk == 4) {
        ZonesServed = 2;
        ServedZones[1] = 2;
        ZoneFraction1 = 1.0f - basementShare_;
        ZoneFraction2 = basementShare_;
    } else {
        ZonesServed = 1;
        ZoneFraction1 = 1.0f;
        ZoneFraction2 = 0;
    }
}

void EspHvac::heat_pump_defaults() {
    FlowRate = FlowRating = -1;
    CirculationFanMode = 1;
    FanPosition = 1;
    HeatingFanPower = -1;
    OutdoorFanPower = 0;
    AutoFanPower = -1;
    FanPositionAtRating = 1;
    FanPowerAtRating = -1;
    SensibleHeatRatio = 0.76f;
    CoolingType = 1;
    OutdoorAirDayTypes = 1;
    PeriodsPerDayType = 1;
    DayTypeFinishHour = 8760;
    PeriodFinishHour = 24;
    OutdoorAirFlow = 0;
    HeatingSystemNumber = 1;
    CoolingControlFunction = 1;
}

void EspHvac::furnace_setup(int fk) {
    PrimaryPriority = 1;
    heat_pump_defaults();
    zone_rule(fk);
    // The furnace types the simulator takes for each fuel: a wood furnace is
    // type 13 (its wood types are 1, 2 and 13; 6 is a gas furnace's).
    SetFurnaceType(FuelType);
}

void EspHvac::heat_pump_setup(int fk) {
    PrimaryPriority = 2;
    SecondaryPriority = 1;
    HeatPumpSystemType = PrimarySystemType;
    HeatPumpFunction = 1;
    HeatPumpType = PrimarySystemType == 7 ? 1 : 4;
    zone_rule(fk);
    if (CoolingMode >= 1 && CoolingMode <= 3) {
        SystemCount = 3;
    } else {
        SystemCount = 2;
        DuctFlag = 1;
    }
    heat_pump_defaults();
    // The control, its cut-off and the back-up are the house's, set by the
    // translation (TemperatureControl, CutOffTemperature, BackupSystemType).
    OutdoorFanPower = 0;
    FanPositionAtRating = 1;
    FanPowerAtRating = -1;
}

void EspHvac::cooling_setup(int fk) {
    SecondaryPriority = 1;
    SecondarySystemType = 7;
    zone_rule(fk);
    // A heat pump that cools is its own cooling system: the cooling block
    // has its type and unit (a ground-source unit cools by its loop) and
    // names the heat pump's heating block (system 2, after its back-up) so
    // that the simulator takes both for the one unit.  An air conditioner
    // is an air-source unit of its own.
    const bool pump = (PrimarySystemType == 7 || PrimarySystemType == 8) && HeatPumpCools;
    CoolingSystemType = pump ? PrimarySystemType : 7;
    HeatPumpType = pump && PrimarySystemType == 8 ? 4 : 1;
    HeatPumpCoolingCapacity = CapacityShares[3] + CapacityShares[4];
    CoolingCop = 3;
    heat_pump_defaults();
    if (pump) HeatingSystemNumber = 2;
    HeatPumpFunction = 2;
}

void EspHvac::furnace_block(std::FILE* f, bool debug) {
    std::fprintf(f, "%d %d %d", PrimarySystemType, PrimaryPriority, ZonesServed);
    std::fprintf(f, " # SysType; Pri; Zones;\n");
    if (ZonesServed == 2) {
        std::fprintf(f, "%d %d %d %.2f %d %.2f %.0f %.2f %d %.0f %.0f %.0f %d", FurnaceType, FuelType, ServedZones[0],
                     heating_fraction(ZoneFraction1), ServedZones[1], heating_fraction(ZoneFraction2), HeatingCapacity, Efficiency, CirculationFanMode,
                     HeatingFanPower, DraftFanPower, PilotEnergy, DuctFlag);
        std::fprintf(f, " #FnType; fuel; zone1; frac; zone2, frac, cap;\n");
    } else {
        std::fprintf(f, "%d %d %d %.1f %.0f %.2f %d %.0f %.0f %.0f %d", FurnaceType, FuelType, ServedZones[0],
                     heating_fraction(ZoneFraction1), HeatingCapacity, Efficiency, CirculationFanMode, HeatingFanPower, DraftFanPower,
                     PilotEnergy, DuctFlag);
        std::fprintf(f, " # Furnace Type;Fuel Type;Num of 1st zone;Frac for zone1;cap\n");
    }
    if (!debug) return;
    const std::string path = Folder + "/" + "FB.dbg";
    std::FILE* d = EspOpenForWrite(path);
    if (!d) return;
    std::fprintf(d, "(Sys type)          iPrimSystemType       = %d\n", PrimarySystemType);
    std::fprintf(d, "(Priority)          iPrimPriority         = %d\n", PrimaryPriority);
    std::fprintf(d, "(Zones)             iNumZonesServed       = %d\n", ZonesServed);
    std::fprintf(d, "(FnType) iFurnaceType        =%d \n", FurnaceType);
    std::fprintf(d, "(Fuel)   iFuelType           =%d \n", FuelType);
    std::fprintf(d, "(Zone1)  iServedZone1        =%d \n", ServedZones[0]);
    std::fprintf(d, "(Frac1)  fZoneFraction1      =%f \n", static_cast<double>(heating_fraction(ZoneFraction1)));
    std::fprintf(d, "(Zone2)  iServedZone2        =%d \n", ServedZones[1]);
    std::fprintf(d, "(Frac2)  fZoneFraction2      =%f \n", static_cast<double>(heating_fraction(ZoneFraction2)));
    std::fprintf(d, "(Cap)    fHeatingCapacity    =%f \n", static_cast<double>(HeatingCapacity));
    std::fprintf(d, "(Eff)    fEfficiency         =%f \n", static_cast<double>(Efficiency));
    std::fprintf(d, "(Fan)    iCircFanMode        =%d \n", CirculationFanMode);
    std::fprintf(d, "(FanPwr) fHeatingFanPower    =%f \n", static_cast<double>(HeatingFanPower));
    std::fprintf(d, "(Draft)  fDraftFanPower      =%f \n", static_cast<double>(DraftFanPower));
    std::fprintf(d, "(Pilot)  fPilotEnergy        =%f \n", static_cast<double>(PilotEnergy));
    std::fprintf(d, "(Duct)   iDuctFlag           =%d \n", DuctFlag);
    EspCloseWritten(d);
}

void EspHvac::baseboard_block(std::FILE* f, int priority, float capacity, const char* header) {
    std::fprintf(f, "%d %d %d", 3, priority, ZonesServed);
    std::fprintf(f, "%s", header);
    if (ZonesServed == 2) {
        std::fprintf(f, "%d %.2f %d %.2f %.0f %.2f %d %.2f", ServedZones[0], heating_fraction(ZoneFraction1), ServedZones[1],
                     heating_fraction(ZoneFraction2), capacity, Efficiency, CirculationFanMode, HeatingFanPower);
        std::fprintf(f, " #Z1; fracZ1; Z2, fracZ2, cap, eff; FanMode\n");
    } else {
        std::fprintf(f, "%d %.1f %.0f %.2f %d %.2f", ServedZones[0], heating_fraction(ZoneFraction1), capacity, Efficiency,
                     CirculationFanMode, HeatingFanPower);
        std::fprintf(f, " # Z1 fracZ1; BaseCap, eff; FanMode FanPwr\n");
    }
}

void EspHvac::heat_pump_block(std::FILE* f) {
    // The back-up first (system 1, priority 2): baseboards as the
    // simulator's baseboards, a furnace or a boiler as a furnace block of
    // that type.
    static const char* const kHeader = " #HVAC SysType; SysPriority; NumZonesServed  *** HP_H ***\n";
    if (BackupSystemType == 3) {
        baseboard_block(f, 2, HeatingCapacity, kHeader);
    } else {
        std::fprintf(f, "%d %d %d%s", BackupSystemType == 2 ? 2 : 1, 2, ZonesServed, kHeader);
        if (ZonesServed == 2)
            std::fprintf(f,
                         "%d %d %d %.2f %d %.2f %.1f %.2f %d %.1f %.1f %.1f %d #Furnace;Fuel;Zone1;Cap1;Zone2;Cap2\n",
                         FurnaceType, FuelType, ServedZones[0], heating_fraction(ZoneFraction1), ServedZones[1], heating_fraction(ZoneFraction2),
                         HeatingCapacity, Efficiency, CirculationFanMode, HeatingFanPower, DraftFanPower, PilotEnergy,
                         DuctFlag);
        else
            std::fprintf(f, "%d %d %d %.1f %.1f %.1f %d %.1f %.1f %.1f %d #Furnace;Fuel;Zone1;Frac1\n", FurnaceType,
                         FuelType, ServedZones[0], heating_fraction(ZoneFraction1), HeatingCapacity, Efficiency, CirculationFanMode,
                         HeatingFanPower, DraftFanPower, PilotEnergy, DuctFlag);
    }
    std::fprintf(f, "%d %d %d\n", HeatPumpSystemType, SecondaryPriority, ZonesServed);
    if (ZonesServed == 2)
        std::fprintf(f, "%d %d %d %.2f %d %.2f #\n", HeatPumpFunction, HeatPumpType, ServedZones[0], heating_fraction(ZoneFraction1),
                     ServedZones[1], heating_fraction(ZoneFraction2));
    else
        std::fprintf(f, "%d %d %d %.1f #\n", HeatPumpFunction, HeatPumpType, ServedZones[0], heating_fraction(ZoneFraction1));
    std::fprintf(f, "%.1f %.1f #\n", HeatPumpCapacity > 0 ? HeatPumpCapacity : HeatingCapacity, HeatingCop);
    // The seventh value is the circulation fan's power in auto mode, the
    // share of its power the part-load ratio and the zones' heating
    // capacity count; -1 takes the fan's whole power.  The simulator caps
    // each zone at its share of the pump's capacity plus that power and
    // calls the back-up only at a part-load ratio of 0.99: with 0 there the
    // ratio stays at capacity / (capacity + fan power) however cold the
    // zones get, and the back-up is never called above the cut-off.
    std::fprintf(f, "%.1f %.1f %d %d %.1f %.1f %.1f %d %.1f #HPFlowRate;Rating;FanMode\n", FlowRate, FlowRating,
                 CirculationFanMode, FanPosition, HeatingFanPower, OutdoorFanPower, AutoFanPower, FanPositionAtRating,
                 FanPowerAtRating);
    std::fprintf(f, "%d %.0f %d %d #TempCtrl;Cut-offTemp;BackupSysType;BackupSysNum\n", TemperatureControl,
                 CutOffTemperature, BackupSystemType, BackupSystemNumber);
}

void EspHvac::cooling_block(std::FILE* f, int type, int priority, bool debug) {
    std::fprintf(f, "%d %d %d   # HVACSysType,SysPr;NumZones     ***HP_H_C***   \n", type, priority, ZonesServed);
    // The house's one unit cools whichever zone is warm: each zone it
    // serves may take its whole capacity.  (The heating's split by the
    // design loss left the main floor 0.46 of a Yellowknife house's unit,
    // while its basement, cooled by the ground, took none of the rest.)
    if (ZonesServed == 2)
        std::fprintf(f,
                     "%d %d %d %.2f %d %.2f #HP Fn/HP Type/Num 1st zone/Frac of cap/Num of 2nd zone/Frac cap 2nd "
                     "zone\n",
                     HeatPumpFunction, HeatPumpType, ServedZones[0], kWholeCooling, ServedZones[1], kWholeCooling);
    else
        std::fprintf(f, "%d %d %d %.1f #HP Fn/HP Type/Num 1st zone/Frac of cap\n", HeatPumpFunction, HeatPumpType,
                     ServedZones[0], kWholeCooling);
    std::fprintf(f, "%.1f %.1f #Heat Pump Cooling Capacity/Cooling COP\n", HeatPumpCoolingCapacity, CoolingCop);
    std::fprintf(f,
                 "%.1f %.1f %d %d %.1f %.1f %.1f %d %.1f #HP FlowRate & Rating/CircFanMode & Pos & Pwr/"
                 "OutdoorFanPwr/CircFanPwr (Auto)/CircFanPosAtRating/FanPwrAtRating\n",
                 FlowRate, FlowRating, CirculationFanMode, FanPosition, HeatingFanPower, OutdoorFanPower, AutoFanPower,
                 FanPositionAtRating, FanPowerAtRating);
    std::fprintf(f, "%.2f %d # Sensible Heat Ratio/Cooling Type\n", SensibleHeatRatio, CoolingType);
    std::fprintf(f, "%d  # Number of Outdoor Air Day Types\n", OutdoorAirDayTypes);
    std::fprintf(f, "%d %d # OA Day Types Number of Periods/Finish Hour\n", PeriodsPerDayType, DayTypeFinishHour);
    std::fprintf(f, "%d %.1f # Finish Hour Period 1/OA Flow Rate for Period 1\n", PeriodFinishHour, OutdoorAirFlow);
    std::fprintf(f, "%d %d # System Number for Heating Control Function Cooling\n", HeatingSystemNumber,
                 CoolingControlFunction);
    if (!debug) return;
    const std::string path = Folder + "/" + "HP_H_C.dbg";
    std::FILE* d = EspOpenForWrite(path);
    if (!d) return;
    std::fprintf(d, "Field (9a -> 9b )\n");
    std::fprintf(d, "(Sys type)          iPrimSystemType       = %d\n", type);
    std::fprintf(d, "(Priority)          iSecPriority          = %d\n", priority);
    std::fprintf(d, "(Zones)             iNumZonesServed       = %d\n", ZonesServed);
    std::fprintf(d, "Field (10a ->10b)\n");
    std::fprintf(d, "(HP fn)             iHeatPumpFunction     = %d\n", HeatPumpFunction);
    std::fprintf(d, "(HP type)           iHeatPumpType         = %d\n", HeatPumpType);
    std::fprintf(d, "Field (11a ->11b)\n");
    std::fprintf(d, "(Cap)               fHPCoolingCapacity    = %f\n", static_cast<double>(HeatPumpCoolingCapacity));
    std::fprintf(d, "(COP)               fCoolingCOP           = %f\n", static_cast<double>(CoolingCop));
    std::fprintf(d, "Field (12a ->12b)\n");
    std::fprintf(d, "(Flow)              fFlowRate             = %f\n", static_cast<double>(FlowRate));
    std::fprintf(d, "(Rating)            fFlowRating           = %f\n", static_cast<double>(FlowRating));
    std::fprintf(d, "Field (13a ->13b)\n");
    std::fprintf(d, "(SHR)               fSensibleHeatRatio    = %f\n", static_cast<double>(SensibleHeatRatio));
    std::fprintf(d, "(Cool type)         iCoolingType          = %d\n", CoolingType);
    std::fprintf(d, "Field (14a ->14b)\n");
    std::fprintf(d, "(OA day types)      iOADayTypes           = %d\n", OutdoorAirDayTypes);
    std::fprintf(d, "Field (15a ->15b)\n");
    std::fprintf(d, "(Heat sys)          iHeatingSystemNumber  = %d\n", HeatingSystemNumber);
    std::fprintf(d, "(Cool fn)           iCoolingControlFn     = %d\n", CoolingControlFunction);
    EspCloseWritten(d);
}

bool EspHvac::Write(bool debug, int fk) {
    writer_calls().push_back("hvac");
    std::FILE* f = EspOpenForWrite(FilePath);
    if (!f) {
        EspReportUnwritten("HVAC", FilePath);
        return false;
    }
    switch (PrimarySystemType) {
    case 1:
    case 2:
    case 12: furnace_setup(fk); break;
    case 3:
        PrimaryPriority = 1;
        SystemCount = (CoolingMode >= 1 && CoolingMode <= 3) ? 2 : 1;
        zone_rule(fk);
        if (CirculationFanMode < 1) CirculationFanMode = 0;
        break;
    case 4:
        PrimaryPriority = 1;
        if (CoolingMode == 1 || CoolingMode == 2) {
            SystemCount = 3;
            if (fk == 0 && HeatingFlag) {
                ZonesServed = 2;
                ZoneFraction1 = 0.9f;
                ZoneFraction2 = 0.1f;
            } else {
                ZonesServed = 1;
                ZoneFraction1 = 1.0f;
                ZoneFraction2 = 0;
            }
        } else {
            SystemCount = 2;
        }
        break;
    case 7:
    case 8: heat_pump_setup(fk); break;
    default: break;
    }
    if (PrimarySystemType == 6) PrimarySystemType = 1;
    // The file declares as many systems as it holds blocks: the heating
    // system (a heat pump's with its backup furnace's), and the cooling
    // block when there is cooling.
    switch (PrimarySystemType) {
    case 1:
    case 2:
    case 3:
    case 12: SystemCount = 1 + (CoolingMode != 0 ? 1 : 0); break;
    case 7:
    case 8: SystemCount = 2 + (CoolingMode != 0 ? 1 : 0); break;
    case 4: SystemCount = 0; break;  // no block
    default: break;
    }
    std::fprintf(f, "%d %.1f        # Number of HVAC systems, site altitude\n", SystemCount, SiteElevation);
    switch (PrimarySystemType) {
    case 1:
    case 2:
    case 12:
        furnace_block(f, debug);
        if (CoolingMode != 0) {
            cooling_setup(fk);
            cooling_block(f, SecondarySystemType, SecondaryPriority, debug);
        }
        break;
    case 3:
        baseboard_block(f, PrimaryPriority, BaseboardCapacity, " # Sys SysPr NumZone1;\n");
        if (CoolingMode != 0) {
            cooling_setup(fk);
            cooling_block(f, CoolingSystemType, PrimaryPriority, debug);
        }
        break;
    case 4: CoolingMode = 0; break;
    case 7:
    case 8:
        heat_pump_setup(fk);
        heat_pump_block(f);
        if (CoolingMode != 0) {
            cooling_setup(fk);
            cooling_block(f, CoolingSystemType, 1, debug);
        }
        break;
    default: break;
    }
    EspCloseWritten(f);
    return true;
}

// --- ground-source heat pump ----------------------------------------------------

EspGshp::EspGshp() {
    EspComponent::ResetZoneIndices();
    Active = false;
    SetDefaults();
}

void EspGshp::SetDefaults() {
    SystemType = 1;
    PipeInside = 21.9f;
    PipeOutside = 26.7f;
    PipeConductivity = 0.391f;
    PipeLength = 800.0f;
    FluidDensity = 1030.0f;
    FluidSpecificHeat = 3.87f;
    FluidFlow = 1.0f;
    UBends = 1.0f;
    SoilLayers = 2;
    BoreDepth = 100.0f;
    CondSummer = {};
    CondWinter = {};
    DiffSummer = {};
    DiffWinter = {};
    CondSummer[0] = 1.3f;
    CondSummer[1] = 3.4f;
    CondWinter[0] = 2.4f;
    CondWinter[1] = 3.4f;
    DiffSummer[0] = 4.8e-07f;
    DiffSummer[1] = 1.28e-06f;
    DiffWinter[0] = 8.4e-07f;
    DiffWinter[1] = 1.28e-06f;
    PipingSpace = 15.0f;
    SurfaceDistance = 0.6f;
    BoreDiameter = 15.3f;
    GroutConductivity = 0.77f;
    DepthFlag = 0;
    Boreholes = 4;
}

void EspGshp::SetPaths() {
    FolderName = "hvac/";
    Folder = sProjectFolder() + "hvac/";
    FolderRel = "../hvac";
    FileName = RootName() + ".gshp";
    FilePath = Folder + FileName;
    File = FolderRel + "/" + FileName;
}

void EspGshp::SetGroundTemperatures(float mean, float amplitude, float phase) {
    EarthMean = mean;
    SurfaceAmplitude = amplitude;
    TimeOfMinimum = phase * 180.0f / 3.1415f;
}

bool EspGshp::Write(bool) {
    writer_calls().push_back("gshp");
    std::FILE* f = EspOpenForWrite(FilePath);
    if (!f) {
        EspReportUnwritten("GSHP", FilePath);
        return false;
    }
    std::fprintf(f, "#\n# GSHP file\n#\n");
    std::fprintf(f, "%d\t\t                   \t # GSHP system type\n", SystemType);
    std::fprintf(f, "%.1f   %.1f   %.3f   %.1f   # pipe - Inside dia, outside dia, cond (W/mK), len (m)\n",
                 PipeInside, PipeOutside, PipeConductivity, PipeLength);
    std::fprintf(f,
                 "%.1f   %.2f   %.1f               # Antifreeze fluid - density (kg/m3), specific heat (kJ/kgC), flow "
                 "rate (L/s)\n",
                 FluidDensity, FluidSpecificHeat, FluidFlow);
    // ESP-r reads the time of the minimum as a whole day of the year
    // (1 to 365): a day with a fraction stops its reading of the line.
    const long day = std::clamp(std::lround(TimeOfMinimum), 1L, 365L);
    std::fprintf(f, "%.1f   %.1f   %ld                # Earth Tmean (\260C),Surface Tamp (\260C), Time of Tmin (days)\n",
                 EarthMean, SurfaceAmplitude, day);
    std::fprintf(f, "%.2f   %d   %.2f               # U-bends/BoreHole, layers of soil, bore hole depth\n", UBends,
                 SoilLayers, BoreDepth);
    int layers = SoilLayers;
    if (layers > kLayers) {
        EspInTable(layers, 0, kLayers, "GSHP", "soil layer count");
        layers = kLayers;
    }
    for (int i = 0; i < layers; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        std::fprintf(f, "%.2f   %.2f   %.8f   %.8f   # Soil cond. & diff. per layer(W/mK) - sum, win, sum, win\n",
                     CondSummer[k], CondWinter[k], DiffSummer[k], DiffWinter[k]);
    }
    std::fprintf(f,
                 "%.1f   %.1f   %.1f   %.3f   # piping Space(cm), surf dist top U-tube(m), bore hole Diam(cm), Grout "
                 "cond.(W/mK)\n",
                 PipingSpace, SurfaceDistance, BoreDiameter, GroutConductivity);
    std::fprintf(f, "%d      %d                 # Flag for Nbore/Dbottom, Number of Boreholes\n", DepthFlag, Boreholes);
    EspCloseWritten(f);
    return true;
}

}  // namespace espr
