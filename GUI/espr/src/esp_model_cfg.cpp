// The system configuration file: writer and reader.
#include "rt/std_common.h"

#include <cstring>
#include "espr/esp_files.h"

#include "espr/esp_model.h"
#include "espr/esp_systems.h"

namespace espr {

// Writes the model's system configuration file and reads its building section back. The writer
// settles the configuration index first, because it decides which sections follow, then prints tag
// after tag to one open stream. On the way it calls the component writers, and where it tests a
// writer's result, the tag appears only if that file was made. The reader scans for the building
// section and from there finds its place by counting blank-separated words, so the wording of the
// trailing # comments is part of the format. An empty string or "unknown" counts as a file name
// not set.
static bool named(const std::string& s) { return !s.empty() && s != "unknown"; }

namespace {

// The floor between the main zone and a crawl space or basement is still
// air under a surface colder than the room: the simulator's own convection
// correlations give its room side a film near 0.47 where the house's
// calculation counts 0.16, so the bundled crawl-space house's floor (RSI
// 0.47 from air to air in the house) came out at 0.86.  Both faces of that
// floor take a fixed convection coefficient instead; with the simulator's
// own radiant exchange, 5 W/m2K on each face gives that floor 0.46 from air
// to air, the house's films within a few per cent.
constexpr float kFoundationFloorConvection = 5.0f;

// The surface of `zone` that is the floor over the foundation (the main
// zone's) or the foundation's ceiling under it, paired with each other in
// the connections; 0 for any other zone or when the two are not paired.
int foundation_floor_surface(const EspConnections& c, int zone, int foundationZone) {
    // Zone 1 is the main zone, so a foundation zone is numbered 2 or higher and 0 means there is
    // none. The range tests here and below must come before the table look-ups, which index with
    // these numbers less one.
    if (foundationZone < 2 || foundationZone > kMaxZones) return 0;
    const int floor = c.iMainFloorSurface, ceiling = c.iBsmtCeilingSurface;
    if (floor < 1 || floor > kMaxSurfaces || ceiling < 1 || ceiling > kMaxSurfaces) return 0;
    // A surface number beyond the zone's connection count would point at a table row that is not
    // one of that zone's connections.
    if (floor > c.iZoneConnCount[0] || ceiling > c.iZoneConnCount[static_cast<std::size_t>(foundationZone - 1)])
        return 0;
    // Both rows must name each other. With floor 5 of zone 1 and ceiling 6 of zone 2, Table[0][4]
    // has to hold type 3, zone 2, surface 6, and Table[1][5] type 3, zone 1, surface 5. If either
    // row disagrees, no surface gets the fixed coefficient.
    const auto& f = c.Table[0][floor - 1];
    const auto& g = c.Table[foundationZone - 1][ceiling - 1];
    if (f.type != 3 || f.otherZone != foundationZone || f.otherSurface != ceiling) return 0;
    if (g.type != 3 || g.otherZone != 1 || g.otherSurface != floor) return 0;
    // In that example zone 1 gets 5, zone 2 gets 6 and zone 3 gets 0.
    return zone == 1 ? floor : zone == foundationZone ? ceiling : 0;
}

}  // namespace

// The zone's convection file: the simulator's own coefficients on every
// surface (-1) but `surface`, whose inside face takes `hc`.
bool EspModel::WriteConvectionFile(const std::string& path, int surfaces, int surface, float hc) {
    // On a failed open the caller gets false and leaves the zone without an *ihc line, so the
    // configuration does not name a file that was not made.
    std::FILE* f = EspOpenForWrite(path);
    if (!f) {
        EspReportUnwritten("HTC", path);
        return false;
    }
    std::fprintf(f, "*HC_CTL\n*Date %s\n", DateStamp.c_str());
    // The period count and the surface count stay on separate lines: convection_surfaces in the
    // model check takes the second line of numbers as the surface count and compares it with the
    // zone's geometry.
    std::fprintf(f, "1  # periods\n%d  # surfaces\n0.00 24.00  # start and end hour\n", surfaces);
    std::fprintf(f, "1  # fixed coefficients\n*doc floor over the foundation: fixed coefficient\n");
    // The format is chosen for each surface. The " -1.00" text has no conversion, and printf
    // ignores the extra argument. Four surfaces with surface 3 fixed at 5 give " -1.00 -1.00 5.00
    // -1.00".
    for (int s = 1; s <= surfaces; ++s) std::fprintf(f, s == surface ? " %.2f" : " -1.00", static_cast<double>(hc));
    std::fprintf(f, "  # inside faces (W/m2K)\n");
    for (int s = 1; s <= surfaces; ++s) std::fprintf(f, " -1.00");
    std::fprintf(f, "  # other faces\n");
    // The result of closing becomes the result of the write, and so decides whether the zone names
    // this file.
    return EspCloseWritten(f);
}

// Besides printing, this changes the model: the configuration index, duct locations, the
// crawl-space index and the zones' convection entries are all brought up to date on the way. A
// component writer that returns false costs its tag, where that result is tested, but does not
// make this method return false.
bool EspModel::WriteCfg(bool log) {
    // The member holds the stream for the length of the write. Both ways out after a successful
    // open close it and set the member to null, so that no closed stream stays reachable through
    // it.
    CfgFile = EspOpenForWrite(CfgFilePath);
    if (!CfgFile) {
        if (log) EspLog("Failed to open for write CFG file:%s\n", CfgFilePath.c_str());
        return false;
    }
    std::FILE* f = CfgFile;
    EspNames& n = names();
    EspLog("CFG file%s open for write\n", CfgFilePath.c_str());

    // This must run before the first line is printed, since *indx, the result tags of the
    // simulation sets and the choice of Building and Plant sections all depend on the index. The
    // new value is stored in the member and so outlasts this write.
    switch (ConfigIndex) {
    case 0:
        ConfigComment = " # Project registration";
        if (ZoneCount > 1) {
            EspLog("Upgrading from registration to zone...\n");
            if (PlantFlag) {
                ConfigIndex = 3;
                EspLog("Upgrading from zone to zone + plant...\n");
            }
        }
        break;
    case 1:
        ConfigComment = " # Building only";
        // Index 1 with a plant becomes 3, which makes the code below write both the Building
        // section (index not 2) and the Plant section (index 2 or 3).
        if (PlantFlag) {
            ConfigIndex = 3;
            EspLog("Upgrading from zone to zone + plant...\n");
        }
        break;
    case 2: ConfigComment = " # Plant only"; break;
    case 3: ConfigComment = " # Building & Plant"; break;
    default: break;
    }

    // CheckWrittenModel compares the file's first line with exactly this text and stops there if
    // it differs, so nothing may be printed before it.
    std::fprintf(f, "* CONFIGURATION3.0\n");
    std::fprintf(f, "# ESRU system configuration defined by file \n# %s\n", CfgFileName.c_str());
    std::fprintf(f, "*date %s # latest file modification\n", DateStamp.c_str());
    std::fprintf(f, "*root %s\n", n.RootName.c_str());
    std::fprintf(f, "*zonpth %s         # path to zones\n", ZoneFolderRel.c_str());
    std::fprintf(f, "*netpth %s         # path to networks\n", AirFlowNetwork.ShortFolderRel.c_str());
    std::fprintf(f, "*ctlpth %s         # path to controls\n", Controls.FolderRel.c_str());
    std::fprintf(f, "*radpth %s         # path to radiance files\n", Rad.FolderRel.c_str());
    std::fprintf(f, "*imgpth %s         # path to project images\n", ImageFolderRel.c_str());
    std::fprintf(f, "*indx  %d %s\n", ConfigIndex, ConfigComment.c_str());
    std::fprintf(f, "%.3f  %.3f    # Latitude & Longitude (diff from meridian)\n", Latitude, LongitudeDiff);
    std::fprintf(f, "%7d  %.3f   # Site exposure & ground reflectivity\n", SiteExposure, GroundReflectivity);
    // Only exposure 8 is followed by the three view values; for other exposures the line is left
    // out altogether.
    if (SiteExposure == 8)
        std::fprintf(f, "%.3f %.3f %.3f   # views to sky ground buildings\n", SkyView, GroundView, BuildingView);

    // The folder and the file name are joined without a separator, so the folder string has to end
    // in its own. The climate file is the exception below: its path is written as it stands. The
    // pointer refers to the member's own buffer, so the member must not be changed while it is in
    // use.
    const char* db = DatabaseFolderRel.c_str();
    std::fprintf(f, "* DATABASES\n");
    std::fprintf(f, "*prm  %s%s\n", db, PrimitiveDb.c_str());
    std::fprintf(f, "*mlc  %s%s\n", db, MultilayerDb.c_str());
    std::fprintf(f, "*opt  %s%s\n", db, OpticsDb.c_str());
    std::fprintf(f, "*prs  %s%s\n", db, PressureDb.c_str());
    std::fprintf(f, "*evn  %s%s\n", db, EventDb.c_str());
    std::fprintf(f, "*clm  %s\n", ClimateFileRel.c_str());
    std::fprintf(f, "*pdb  %s%s\n", db, PlantDb.c_str());

    // Each component file is named only when it was written; a writer that
    // could not write its file has reported it.
    if (ConfigIndex == 2 || (ConfigIndex == 3 && Hvac.PrimarySystemType == 5)) {
        if (ElectricalNetwork.Write(CfgFileName)) std::fprintf(f, "*pnt  %s\n", ElectricalNetwork.File.c_str());
    }
    // The plant file is written here but named only in the Plant section at the end of the file,
    // so the result is kept until then. The path passed is the same one the *pdb line holds.
    const bool plantWritten = PlantFlag && PlantNetwork.Write(DatabaseFolderRel + PlantDb);

    // The order of the tests matters here and in the lines below: Write runs only for an active
    // system, so an inactive one neither makes a file nor gets a tag.
    if (Hvac.Active && Hvac.Write(log, Geometry.FoundationKind)) std::fprintf(f, "*hvac  %s\n", Hvac.File.c_str());
    if (Gshp.Active && Gshp.Write(log)) std::fprintf(f, "*gshp  %s\n", Gshp.File.c_str());
    if (Dhw.Active && Dhw.Write()) std::fprintf(f, "*dhw  %s\n", Dhw.File.c_str());
    // A duct in a zone the model does not have (the simulator's results go
    // to NaN) runs in the main zone.
    for (EspVentilation::Duct* d : {&Ventilation.SupplyDuct, &Ventilation.ExhaustDuct})
        if (d->location < 1 || d->location > ZoneCount) d->location = 1;
    if (Ventilation.Active && Ventilation.Write()) std::fprintf(f, "*mvnt  %s\n", Ventilation.File.c_str());
    if (Aim.Active) {
        // Set just before Aim.Write, so that the shared names are up to date when it runs.
        // Foundation kind 2 makes the foundation zone the crawl space; any other kind resets the
        // index to 0, clearing what an earlier write may have left.
        n.CrawlSpaceZoneIndex = Geometry.FoundationKind == 2 ? n.BasementZoneIndex : 0;
        if (Aim.Write()) std::fprintf(f, "*aim  %s\n", Aim.File.c_str());
    }
    // The control file is written where it is named (an inactive one is
    // still written with the building section, unnamed).
    if (Controls.Active && Controls.Write(ZoneCount, Constructions.SurfaceNames))
        std::fprintf(f, "*ctl  %s\n", Controls.File.c_str());

    if (ViewFlag)
        std::fprintf(f, "*vew %.1f %.1f %.1f %.1f %.1f %.1f %.1f\n", ViewValues[0], ViewValues[1], ViewValues[2],
                     ViewValues[3], ViewValues[4], ViewValues[5], ViewValues[6]);
    if (named(UalFile)) std::fprintf(f, "*ual  %s\n", UalFile.c_str());
    // Days 6 and 7 are taken as the ordinary weekend and need no tag; a change to either day
    // writes both.
    if (WeekendDay1 != 6 || WeekendDay2 != 7)
        std::fprintf(f, "*weekend  %3d %3d # alt weekend def\n", WeekendDay1, WeekendDay2);
    std::fprintf(f, "*year  %4d # assessment year\n", Controls.AssessmentYear);
    for (int i = 0; i < ImageCount && i < 6; ++i)
        std::fprintf(f, "*img %s  %s  %s\n", ImageEntries[i][0].c_str(), ImageEntries[i][1].c_str(),
                     ImageEntries[i][2].c_str());
    if (PrimaryEnergyFlag != 0) {
        const auto& p = PrimaryEnergyFactors;
        std::fprintf(f, "# prim energy conv (heat,cool,lights,fan,sml pwr,hot water)\n");
        std::fprintf(f, "*pecnv %.3f %.3f %.3f %.3f %.3f %.3f\n", p[0], p[1], p[2], p[3], p[4], p[5]);
        // Each format passed here must hold exactly three floating-point conversions, one for each
        // element of the array. As the format reaches fprintf through a variable, a compiler may
        // not catch a mismatch.
        auto em = [&](const char* fmt, const std::array<float, 3>& e) { std::fprintf(f, fmt, e[0], e[1], e[2]); };
        em("*htemis %.3f %.3f %.3f # heating emissions CO2,NOX,SOX\n", HeatingEmissions);
        em("*clemis %.3f %.3f %.3f # cooling emissions CO2,NOX,SOX\n", CoolingEmissions);
        em("*ltemis %.3f %.3f %.3f # lighting emissions CO2,NOX,SOX\n", LightingEmissions);
        em("*fnemis %.3f %.3f %.3f # fan/pump emissions CO2,NOX,SOX\n", FanEmissions);
        em("*spemis %.3f %.3f %.3f # small power emissions CO2,NOX,SOX\n", SmallPowerEmissions);
        em("*hwemis %.3f %.3f %.3f # dhw emissions CO2,NOX,SOX\n", HotWaterEmissions);
    }
    if (Ipv.ipvInUse && Ipv.Write(DateStamp)) std::fprintf(f, "*ipv  %s\n", Ipv.File.c_str());
    if (named(DmdsFile)) std::fprintf(f, "*dmds  %s\n", DmdsFile.c_str());
    if (CpcalcFlag) {
        std::fprintf(f, "# CPCALC data\n");
        std::fprintf(f,
                     "# building length/width/height/origin (x,y,z)/orientation/roof type/roof angle/SBH/PAD/Vexp\n");
        // Twelve values in the order of the heading above; the roof type is the only one printed
        // as an integer, so its conversion must stay in eighth place.
        std::fprintf(f, "*cpcalc %.2f %.2f %.2f %.2f %.2f %.2f ,%.1f %d %.2f %.2f %.2f %.2f\n",
                     Geometry.BuildingLength, Geometry.BuildingWidth, Geometry.BuildingHeight, CpcalcOrigin[0],
                     CpcalcOrigin[1], CpcalcOrigin[2], CpcalcOrientation, CpcalcRoofType, CpcalcRoofAngle, CpcalcSbh,
                     CpcalcPad, CpcalcVexp);
    }
    if (Rad.Active && Rad.Write(DateStamp)) std::fprintf(f, "*rif  %s\n", Rad.File.c_str());
    if (NltFlag) std::fprintf(f, "*nlt  %s\n", NltFile.c_str());
    if (G1dFlag) std::fprintf(f, "*g1d  %s\n", G1dFile.c_str());
    if (SpfFlag != 0) std::fprintf(f, "*spf  %s\n", SpfFile.c_str());
    if (PntCount > 0) std::fprintf(f, "*pnt  %s\n", PntFile.c_str());
    if (TdfFlag > 0 && TdfItemCount > 0) {
        std::fprintf(f, "*tdf  %s\n", TdfFile.c_str());
        std::fprintf(f, "# tdf item id, item type, <related zone>\n");
        // The loop is bounded by the size of TdfItemId alone. The type and zone lists are indexed
        // with the same number and must be at least as long.
        for (int i = 0; i < TdfItemCount && i < static_cast<int>(TdfItemId.size()); ++i)
            std::fprintf(f, "%s %s %s\n", TdfItemId[i].c_str(), TdfItemType[i].c_str(), TdfItemZone[i].c_str());
        std::fprintf(f, "* end tdf\n");
    }
    if (SimSetCount > 0) {
        std::fprintf(f, "# sim setup: no. sets startup zone_ts plant_ts save_lv\n");
        // The fifth number is the save level. CheckSimulationSets reads it by position and reports
        // a model whose level is not 1 to 4, so a new value must not be put in before it.
        std::fprintf(f, "*sps %5d %5d %5d %5d %5d\n", SimSetCount, StartupDays, ZoneTimeSteps, PlantTimeSteps,
                     SaveLevel);
        for (int k = 0; k < SimSetCount && k < kMaxSets; ++k) {
            std::fprintf(f, " %4d %4d %4d %4d %s     # period & name\n", SimStartDay[k], SimStartMonth[k],
                         SimEndDay[k], SimEndMonth[k], SimPeriodName[k].c_str());
            // Which result files a set names follows from the index and the flags: index 1 gives
            // *sblr, 2 gives *splr, and 3 gives both. A tag added between here and *end_set must
            // also go into kSetTags of the model check, or the check reports it as one the
            // simulator does not take.
            if (ConfigIndex != 2) std::fprintf(f, "*sblr %s\n", BuildingResults[k].c_str());
            if (FluidFlowFlag) std::fprintf(f, "*sflr %s\n", FlowResults[k].c_str());
            if (ConfigIndex == 2 || ConfigIndex == 3) std::fprintf(f, "*splr %s\n", PlantResults[k].c_str());
            if (SpfFlag > 0) std::fprintf(f, "*spvr %s\n", SpvrResults[k].c_str());
            if (MoistureResultsFlag) std::fprintf(f, "*smstr %s\n", MoistureResults[k].c_str());
            std::fprintf(f, "*selr %s.eres\n", n.RootName.c_str());
            std::fprintf(f, "*end_set\n");
        }
        std::fprintf(f, "*end_sps\n");
    }
    if (Ipv.ipvInUse && Ipv.annualIpv) std::fprintf(f, "*annipv %s\n", AnnipvFile.c_str());

    std::fprintf(f, "* PROJ LOG\n");
    std::fprintf(f, "%s.log\n", n.RootName.c_str());

    if (MgpCount > 0 || Ground3dFlag || named(GtpFile)) {
        std::fprintf(f, "* Ground\n");
        if (Ground3dFlag) {
            std::fprintf(f, "*cvs  %s\n", GroundCvsFile.c_str());
            std::fprintf(f, "*cnc  %s\n", GroundCncFile.c_str());
            std::fprintf(f, "*ndc  %s\n", GroundNdcFile.c_str());
            std::fprintf(f, "*taq  %s\n", GroundTaqFile.c_str());
        }
        if (named(GtpFile)) std::fprintf(f, "*gtp  %s\n", GtpFile.c_str());
        if (MgpCount > 0) {
            // The table is read for at most 10 rows and columns. The values go out row by row, one
            // to a line, so a count of 3 gives 9 lines.
            const int m = MgpCount > 10 ? 10 : MgpCount;
            std::fprintf(f, "*mgp  %d\n", MgpCount);
            for (int r = 0; r < m; ++r)
                for (int c = 0; c < m; ++c) std::fprintf(f, "%.2f\n", MgpValues[r][c]);
        }
        std::fprintf(f, "*end\n");
    }

    // A registration has no zones or connections to describe: the file ends with the description,
    // and the stream is closed here because the common ending below is not reached.
    if (ConfigIndex == 0) {
        std::fprintf(f, "%s\n", n.BuildingDescription.c_str());
        EspCloseWritten(f);
        CfgFile = nullptr;
        return true;
    }
    if (ConfigIndex != 2) {
        const std::string& zr = ZoneFolderRel;
        std::fprintf(f, "* Building\n%s\n", n.BuildingDescription.c_str());
        std::fprintf(f, "%7d  # no of zones\n", ZoneCount);
        if (!Controls.Active) Controls.Write(ZoneCount, Constructions.SurfaceNames);
        if (AirFlowNetwork.Active) AirFlowNetwork.Write(Connections.ConnectionCount);
        // Zones are numbered from 1 in the file and in the writers' arguments, while the arrays
        // count from 0, hence z and k. The model check reports zones that are out of order.
        for (int z = 1; z <= ZoneCount && z <= kMaxZones; ++z) {
            const int k = z - 1;
            const char* nm = n.ZoneNames[k].c_str();
            std::fprintf(f, "*zon %3d  # reference for %s\n", z, nm);
            if (Operations.Write(n.ZoneNames[k], z)) std::fprintf(f, "*opr %s%s.opr  # schedules\n", zr.c_str(), nm);
            Geometry.Write(Constructions.SurfaceNames, Connections, z);
            std::fprintf(f, "*geo %s%s.geo # geometry\n", zr.c_str(), nm);
            // The writer gets the surface count of the zone's geometry. The model check compares
            // the surfaces in the *geo and *con files and reports a zone where they differ.
            Constructions.Write(Connections.Construction, Geometry.SurfaceCounts[k], z);
            std::fprintf(f, "*con %s%s.con  # construction\n", zr.c_str(), nm);
            if (Basement.Defined) {
                if (z == n.BasementZoneIndex) {
                    if (Basement.Write())
                        std::fprintf(f, "*bsm %s%s.bsm  # BASESIMP input\n", Basement.FolderRel.c_str(),
                                     Basement.BaseName.c_str());
                } else if (Geometry.FoundationKind == 3) {
                    if (Basement.WriteNamed(2, Basement.BaseName))
                        std::fprintf(f, "*bsm %s%s.bsm  # BASESIMP input\n", Basement.FolderRel.c_str(),
                                     Basement.BaseName.c_str());
                    // Clearing the flag keeps the zones that follow from writing and naming the
                    // same file again: with foundation kind 3 only the first zone that is not the
                    // basement zone takes it.
                    Basement.Defined = false;
                }
            }
            // The garage has a base name of its own and does not depend on Basement.Defined, which
            // the step above may just have cleared.
            if (z == n.GarageZoneIndex && Basement.WriteNamed(z, Basement.BaseName2))
                std::fprintf(f, "*bsm %s%s.bsm  # BASESIMP input\n", Basement.FolderRel.c_str(),
                             Basement.BaseName2.c_str());
            if (ZoneUtlFlag[k] == 1)
                std::fprintf(f, "*utl %s%s   # utl [backward compatible)\n", zr.c_str(), ZoneUtlFile[k].c_str());
            if (ZoneObstructionFlag[k])
                std::fprintf(f, "*obs %s%s   # obstructions\n", zr.c_str(), ZoneObstructionFile[k].c_str());
            // A zone with transparent surfaces names the file the writer
            // made for it (every zone's, a walkout basement's among them);
            // a zone whose windows were all left out names none.
            if (Tmc.hasTmc[k] && Tmc.typeCount[static_cast<std::size_t>(k)] > 0 &&
                Tmc.Write(n.ZoneNames[k], z, Geometry.SurfaceCounts[k]))
                std::fprintf(f, "*tmc %s%s.tmc   # transparent constr\n", zr.c_str(), nm);
            if (ZoneViewFactorFlag[k]) {
                std::fprintf(f, "*ivf  %s%s # viewfactors\n", zr.c_str(), ZoneViewFactorFile[k].c_str());
                Ipv.Write(DateStamp);
            }
            if (ZoneGainControlFlag[k])
                std::fprintf(f, "*cgc  %s%s # casual gn control\n", zr.c_str(), ZoneGainControlFile[k].c_str());
            if (ZoneShadingFlag[k])
                std::fprintf(f, "*isi   %s%s # shading db\n", zr.c_str(), ZoneShadingFile[k].c_str());
            // Only the floor over the foundation has a convection file.
            ZoneConvectionFlag[k] = false;
            // The flag was cleared just before, so it is true below only if this pass wrote the
            // file; a file name left from an earlier write is not named again.
            if (const int s = foundation_floor_surface(Connections, z, n.BasementZoneIndex); s > 0) {
                ZoneConvectionFile[k] = n.ZoneNames[k] + ".htc";
                // The file is written under ZoneFolder but named in the configuration through the
                // relative zone folder, so both must lead to the same place. The count passed is
                // the zone's own, as the simulator refuses a convection file with another one.
                ZoneConvectionFlag[k] = WriteConvectionFile(ZoneFolder + ZoneConvectionFile[k],
                                                            Geometry.SurfaceCounts[k], s, kFoundationFloorConvection);
            }
            if (ZoneConvectionFlag[k])
                std::fprintf(f, "*ihc   %s%s # convective hc coef\n", zr.c_str(), ZoneConvectionFile[k].c_str());
            if (ZoneAirFlowFlag[k])
                std::fprintf(f, "*iaf   %s%s # timestep air flow\n", zr.c_str(), ZoneAirFlowFile[k].c_str());
            if (ZoneCasualGainFlag[k])
                std::fprintf(f, "*icg %s%s # timestep cas gains\n", zr.c_str(), ZoneCasualGainFile[k].c_str());
            if (named(ZoneCfdDomain[k])) std::fprintf(f, "*cfd %s   # cfd domain\n", ZoneCfdDomain[k].c_str());
            if (Zone3dFlag[k]) {
                std::fprintf(f, "*cvs %s   # 3D volumes\n", Zone3dVolumes[k].c_str());
                std::fprintf(f, "*cnc %s   # 3D connections\n", Zone3dConnections[k].c_str());
                std::fprintf(f, "*ndc %s   # 3D coordiantes\n", Zone3dCoordinates[k].c_str());
                std::fprintf(f, "*3dt %s   # 3D temperatures\n", Zone3dTemperatures[k].c_str());
            }
            if (ZoneMoistureFlag[k]) std::fprintf(f, "*mst %s  # moisture\n", ZoneMoistureFile[k].c_str());
            if (MeshZone == k) std::fprintf(f, "*csm %s  # structured mesh\n", MeshFile.c_str());
            std::fprintf(f, "*zend\n");
        }
        std::fprintf(f, "*cnn    %s # connections\n", Connections.FileRel.c_str());
        // One file holds the connections of all zones, so it is written once, after the zone loop.
        // Its rows for a zone must be as many as that zone's surfaces; the model check counts and
        // compares them.
        Connections.Write(ZoneCount, Connections.ConnectionCount, Constructions.SurfaceNames, "BASSIMP foundation",
                          DateStamp);
        if (FluidFlowFlag) {
            std::fprintf(f, "0000001   # fluid flow network:\n");
            std::fprintf(f, "%s    # leakage description\n", LeakageDescription.c_str());
            // The extra lines take the place of the node list: the node numbers of the zones are
            // printed only when both extra lines are empty.
            if (!FlowExtraLine1.empty()) std::fprintf(f, "%s\n", FlowExtraLine1.c_str());
            if (!FlowExtraLine2.empty()) std::fprintf(f, "%s\n", FlowExtraLine2.c_str());
            if (FlowExtraLine1.empty() && FlowExtraLine2.empty())
                for (int z = 1; z <= ZoneCount && z <= kMaxZones; ++z) std::fprintf(f, "%3d", ZoneFlowNode[z - 1]);
        } else {
            std::fprintf(f, "0   # no fluid flow network\n");
        }
    }
    if (ConfigIndex == 2 || ConfigIndex == 3) {
        std::fprintf(f, "* Plant\n");
        // The section heading is written for index 2 and 3 in any case, the network's name only if
        // its file was made earlier in this method.
        if (plantWritten) std::fprintf(f, "%s       # plant network description\n", PlantNetwork.File.c_str());
    }
    EspCloseWritten(f);
    CfgFile = nullptr;
    if (log) AirFlowNetwork.WriteReport(Connections.ConnectionCount);
    return true;
}

// Reader: whitespace-separated tokens of at most 119 characters.

namespace {
// A thin wrapper that borrows the stream and never closes it. It has no position of its own, so
// two of them on one stream carry on from each other.
struct Tokens {
    std::FILE* f;
    bool next(std::string& out) {
        char buf[120];
        // The width of 119 leaves one byte of the buffer for the terminator. A longer word comes
        // back in pieces, one of 130 characters as 119 and then 11, and so counts as two words
        // when skipping. At the end of the file the output string is left unchanged.
        if (std::fscanf(f, "%119s", buf) != 1) return false;
        out = buf;
        return true;
    }
    // When the next word is not a number, the stream stays in front of it and the output keeps its
    // old value.
    bool number(int& out) { return std::fscanf(f, "%d", &out) == 1; }
    // Skipping stops silently at the end of the file; callers notice when their next read fails.
    void skip(int n) {
        std::string t;
        for (int i = 0; i < n; ++i)
            if (!next(t)) return;
    }
};
}  // namespace

// Expects the stream just after the word "Building". Running out of words ends the reading at
// once, and what was stored up to then stays in the model and the zone records.
void EspModel::ReadBuildingSection(std::FILE* f) {
    Tokens t{f};
    std::string tok;
    int count = 0, dropped = 0;
    t.next(tok);
    // Without a count, ZoneCount keeps its earlier value and no zone record is touched.
    if (!t.number(count)) return;
    ZoneCount = count;
    t.skip(2);
    t.number(dropped);
    t.skip(4);
    // This is a reference to the shared zone records, so the names and paths below are stored in
    // place.
    auto& zones = EspZoneArray();
    // A count outside the table reads only the zones the table holds.
    const int last = ZoneCount < kMaxZones ? ZoneCount : kMaxZones;
    // A count of zero or below makes the loop run no times at all.
    for (int i = 1; i <= last; ++i) {
        EspZoneRecord& z = zones[i - 1];
        // The path in the file is passed over, not used: three words are skipped (path, # and a
        // one-word comment) and the path is built from the zone folder and the zone's name. With
        // folder "../zones/" and name "main", the .opr file becomes "../zones/main.opr". The name
        // must therefore be stored first, which the *zon step does.
        auto rebuild = [&](std::string& field, const char* ext) {
            t.skip(3);
            field = ZoneFolderRel + z.sZoneName + ext;
        };
        if (!t.next(tok)) return;
        if (tok == "*zon") {
            int num = 0;
            if (t.number(num)) {
                std::string name;
                t.skip(3);
                // The name is read before the number is tested, so a zone number outside the table
                // loses the name but not the place in the file.
                t.next(name);
                if (num >= 1 && num <= kMaxZones) zones[num - 1].sZoneName = name;
            }
        }
        if (!t.next(tok)) return;
        if (tok == "*opr") rebuild(z.sOprFile, ".opr");
        if (!t.next(tok)) return;
        if (tok == "*geo") rebuild(z.sGeoFile, ".geo");
        if (!t.next(tok)) return;
        if (tok == "*con") rebuild(z.sConFile, ".con");
        if (!t.next(tok)) return;
        if (tok == "*zend") continue;
        // Each optional tag is tested once, in the order of the code. A branch that matches
        // consumes its own words and then fetches the next tag for the tests below it. The numbers
        // skipped equal the words in the writer's trailing comments: three after a *bsm path for
        // "# BASESIMP input".
        if (tok == "*bsm") {
            t.next(BasementFileRead);
            t.skip(3);
            if (!t.next(tok)) return;
        }
        if (tok == "*tmc") {
            t.next(z.sTmcFile);
            t.skip(3);
            if (!t.next(tok)) return;
        }
        if (tok == "*ihc") {
            // Five words: the path, the # and "convective hc coef". Nothing is stored, since the
            // writer decides anew for every zone whether it has a convection file.
            t.skip(5);
            if (!t.next(tok)) return;
        }
        if (tok == "*obs") {
            t.skip(3);
            if (!t.next(tok)) return;
        }
        if (tok == "*mst") t.skip(2);
    }
    if (!t.next(tok)) return;
    if (tok == "*cnn") {
        t.next(ConnectionsFileRead);
        t.skip(2);
    }
    t.skip(6);
}

// The path is made from the configuration folder and the root name, so both must be set before the
// call. False means only that the file did not open; a file without a building section still gives
// true.
bool EspModel::ReadCfg() {
    CfgFilePath = CfgFolderAbs + "/" + names().RootName + ".cfg";
    std::FILE* f = std::fopen(CfgFilePath.c_str(), "r");
    if (!f) return false;
    Tokens t{f};
    std::string tok, word;
    while (t.next(tok)) {
        // A token holds at least one character, so looking at the first is always valid. Section
        // headings such as "* Building" arrive as two words, which is why the word after the star
        // is fetched before comparing.
        if (tok[0] != '*') continue;
        if (!t.next(word)) break;
        // The section reader moves this same stream forward, and the loop goes on from wherever it
        // stopped.
        if (word == "Building") ReadBuildingSection(f);
    }
    EspCloseWritten(f);
    return true;
}

}  // namespace espr
