// The model aggregate: defaults, the zone list by foundation kind, the
// setters, the site and result names, and the configuration file written
// and read back.
#include "test_common.h"

#include <filesystem>

#include "espr/esp_model.h"
#include "espr_fixture.h"

namespace {

using espr::EspModel;
using espr::names;
using espr_test::read_file;

// Adds two helpers to the base fixture: Name points a model at project folders that exist on disk,
// and Cfg writes the configuration and hands back its text. Folder names and zone names sit in
// names(), outside the model, so two models in one test share them and a second Name call replaces
// the folders for both.
class ModelTest : public espr_test::EsprTest {
protected:
    // A model whose files go to a project folder of the test.
    void Name(EspModel& m, const std::string& root = "house") {
        // The parameter hides the fixture's own root: this->root is the test's folder, plain root
        // the project name. With the default, the project folder ends in "/user/house/". Both
        // folder strings keep their trailing slash because later names are appended directly.
        names().BaseFolder = this->root + "/user/";
        names().ProjectFolder = names().BaseFolder + root + "/";
        // create_directories also makes missing parents and accepts folders that already exist, so
        // a test may call Name twice with the same project. Output streams do not create folders,
        // so this has to come before any write.
        for (const char* sub : {"cfg", "aim", "ctl", "bsm", "rad", "hvac", "mvnt", "zones", "nets"})
            std::filesystem::create_directories(names().ProjectFolder + sub);
        m.SetRootName(root);
        m.SetPaths();
    }
    // EXPECT rather than ASSERT, since a gtest ASSERT cannot be used in a function that returns a
    // value. Writing can change the model too: with PlantFlag set, ConfigIndex goes from 1 to 3.
    std::string Cfg(EspModel& m) {
        EXPECT_TRUE(m.WriteCfg(false));
        return read_file(m.CfgFilePath);
    }
};

TEST_F(ModelTest, FreshModelHasTheDefaults) {
    EspModel m;
    EXPECT_EQ(m.ConfigIndex, 1);
    EXPECT_EQ(m.SimSetCount, 1);
    EXPECT_EQ(m.StartupDays, 7);
    EXPECT_EQ(m.ZoneTimeSteps, 1);
    EXPECT_EQ(m.PlantTimeSteps, 10);
    EXPECT_EQ(m.SaveLevel, 4);
    EXPECT_EQ(m.SiteExposure, 1);
    EXPECT_EQ(m.Controls.AssessmentYear, 2000);
    EXPECT_EQ(m.PrimitiveDb, "material.db");
    EXPECT_EQ(m.MultilayerDb, "multicon.db");
    EXPECT_EQ(m.OpticsDb, "optics.db");
    EXPECT_EQ(m.PressureDb, "pressc.db1");
    EXPECT_EQ(m.EventDb, "profiles.db2.a");
    EXPECT_EQ(m.PlantDb, "plantc.db1");
    EXPECT_EQ(m.ZoneCount, 0);
    EXPECT_EQ(m.MeshZone, 999);
    EXPECT_EQ(m.ClimateFileRel, "../../climate/unknown");
    for (const std::string& n : names().ZoneNames) EXPECT_EQ(n, "unknown");
    // Zone indices as they stand before any BuildZoneList. A build replaces them; the garage, 4
    // here, is then 0.
    EXPECT_EQ(espr::MainZoneIndex(), 1);
    EXPECT_EQ(espr::iMainZoneTable()[1], 999);
    EXPECT_EQ(espr::BasementZoneIndex(), 2);
    EXPECT_EQ(espr::AtticZoneIndex(), 3);
    EXPECT_EQ(espr::GarageZoneIndex(), 4);
}

TEST_F(ModelTest, ZoneListFollowsFoundationKindAndAtticRule) {
    struct Case {
        int kind, houseType, ceilingType, groups;
        bool addToGroups;
        int count, main, basement, attic;
        const char* basementName;  // name handed to the basement component
    };
    // Zones count from 1 in the order main, basement, attic, and 0 means the zone is absent, so
    // leaving one out moves the later ones down. In the row {1, 0, 2, 2, true, ...} the two groups
    // take zones 1 and 2, the basement 3 and the attic 4, which gives a count of 4. Kind 3 adds no
    // basement zone, though the basement component may still get a name.
    const Case cases[] = {
        {1, 0, 2, 0, false, 3, 1, 2, 3, "basement"},
        {4, 0, 2, 0, false, 3, 1, 2, 3, "basement"},
        {3, 0, 2, 0, false, 2, 1, 0, 2, "basement_slab"},
        {1, 4, 2, 0, false, 2, 1, 2, 0, "basement"},
        {1, 0, 5, 0, false, 2, 1, 2, 0, "basement"},  // flat roof: no attic either
        {3, 5, 2, 0, false, 1, 1, 0, 0, "basement"},
        {0, 0, 2, 0, false, 2, 1, 0, 2, ""},  // no empty zone between main and attic
        {0, 4, 2, 0, false, 1, 1, 0, 0, ""},
        {1, 0, 2, 2, true, 4, 1, 3, 4, "basement"},
        {1, 5, 2, 2, true, 3, 1, 3, 0, "basement"},
        {3, 0, 2, 2, true, 3, 1, 0, 3, ""},
        {0, 0, 2, 2, true, 3, 1, 0, 3, ""},  // the attic follows the groups: the first one's ceiling meets it
        {2, 0, 2, 0, false, 3, 1, 2, 3, "crawl_space"},  // a crawl space is a zone of its own
    };
    for (const Case& c : cases) {
        // The rows share the same checks, so a failing line number alone would not tell which row
        // broke.
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " house " + std::to_string(c.houseType) + " ceiling " +
                     std::to_string(c.ceilingType) + (c.addToGroups ? " groups" : ""));
        // names() outlives each row's model, so zone names from the row before must go first. Name
        // comes after the reset because it stores the folders there.
        espr::reset_names();
        EspModel m;
        Name(m);
        m.Geometry.FoundationKind = c.kind;
        m.Geometry.HouseType = c.houseType;
        m.Geometry.CeilingType = c.ceilingType;
        m.Constructions.ZoneGroupCount = c.groups;
        EXPECT_EQ(m.BuildZoneList(c.addToGroups), c.count);
        EXPECT_EQ(m.ZoneCount, c.count);
        // The count is held in three places, the model, Controls and Aim, and one build must leave
        // them equal.
        EXPECT_EQ(m.Controls.ZoneCount, c.count);
        EXPECT_EQ(m.Aim.ZoneCount, c.count);
        EXPECT_EQ(espr::MainZoneIndex(), c.main);
        EXPECT_EQ(espr::BasementZoneIndex(), c.basement);
        EXPECT_EQ(espr::AtticZoneIndex(), c.attic);
        EXPECT_EQ(m.Basement.Name, c.basementName);
        EXPECT_EQ(names().BuildingDescription, "house " + std::to_string(c.count) + " zone model.");
        // The guard keeps an absent zone, index 0, from reading slot -1. For kind 2 the basement
        // index is 2, so slot 1 must read "crawl_space".
        if (c.basement) { EXPECT_EQ(names().ZoneNames[c.basement - 1], c.kind == 2 ? "crawl_space" : "basement"); }
        EXPECT_EQ(espr::GarageZoneIndex(), 0);
        if (c.attic) { EXPECT_EQ(names().ZoneNames[c.attic - 1], "attic"); }
    }
}

TEST_F(ModelTest, StandardLayoutNamesMainBasementAttic) {
    EspModel m;
    Name(m);
    m.Geometry.FoundationKind = 1;
    m.BuildZoneList(false);
    EXPECT_EQ(names().ZoneNames[0], "main");
    EXPECT_EQ(names().ZoneNames[1], "basement");
    EXPECT_EQ(names().ZoneNames[2], "attic");
    // Slots past the last zone keep the name "unknown", and ZonePresent must agree with that slot
    // by slot.
    EXPECT_EQ(names().ZoneNames[3], "unknown");
    EXPECT_TRUE(m.ZonePresent[0] && m.ZonePresent[1] && m.ZonePresent[2]);
    EXPECT_FALSE(m.ZonePresent[3]);
    // Without a foundation the attic is zone 2: no empty zone between.
    espr::reset_names();
    EspModel n;
    Name(n);
    n.Geometry.FoundationKind = 0;
    n.BuildZoneList(false);
    EXPECT_EQ(names().ZoneNames[1], "attic");
    EXPECT_TRUE(n.ZonePresent[1]);
    EXPECT_FALSE(n.ZonePresent[2]);
}

TEST_F(ModelTest, SettersStoreAndRefuseZonesOutsideTheTable) {
    EspModel m;
    // Zone numbers start at 1 and are stored one slot lower, so zone 2 lands in slot 1 below. A
    // refusal is reported by the return value, which makes 0 as wrong as 7 or 999.
    EXPECT_FALSE(m.SetZoneFiles(999, "u", "o", true, "v", 1, 1, "c"));
    EXPECT_FALSE(m.SetZoneFiles(0, "u", "o", true, "v", 1, 1, "c"));
    EXPECT_FALSE(m.SetZoneFiles(7, "u", "o", true, "v", 1, 1, "c"));
    EXPECT_TRUE(m.SetZoneFiles(2, "u.utl", "o.obs", true, "v.cvs", 4, 1, "d.cfd"));
    EXPECT_EQ(m.ZoneUtlFile[1], "u.utl");
    EXPECT_EQ(m.ZoneFlowNode[1], 4);
    EXPECT_EQ(m.ZoneCfdDomain[1], "d.cfd");
    m.SetView(1, 2, 3, 4, true);
    // The first three arguments fill slots 0 to 2 and again 3 to 5, and the fourth goes to slot 6.
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(m.ViewValues, (std::array<float, 7>{1, 2, 3, 1, 2, 3, 4}));
    m.SetSpfOutputs(true);
    EXPECT_EQ(m.SpfFlag, 1);
    EXPECT_EQ(m.SpvrResults[1], "_trn.55");
    m.SetSpfOutputs(false);
    EXPECT_EQ(m.SpvrResults[2], "unknown");
}

TEST_F(ModelTest, RootNameGivesResultNamesPerPeriod) {
    EspModel m;
    // The periods must be set before SetRootName, which builds the result names from them. Slot 1
    // is left empty to show the names without a period.
    m.SimPeriodName[0] = "def";
    m.SimPeriodName[1] = "";
    m.SetRootName("house");
    // Root "house" and period "def" give house + _def + _def.res for the building, but no
    // underscore stands between root and period in the ipv name. An empty period drops its
    // separator as well: house_def.res, not house__def.res.
    EXPECT_EQ(m.BuildingResults[0], "house_def_def.res");
    EXPECT_EQ(m.IpvResults[0], "housedef_ipv.rep");
    EXPECT_EQ(m.PlantResults[0], "house_def.res");
    EXPECT_EQ(m.BuildingResults[1], "house_def.res");
    EXPECT_EQ(m.IpvResults[1], "house_ipv.rep");
    EXPECT_EQ(m.PlantResults[1], "house.res");
    // A later set-up names the building results by the period alone.
    m.SetSimulationSet(1, 1, 1, 31, 12, "annual", "");
    // The set number counts from 1, so set 1 changes slot 0. The fixed "_def" ending of the
    // earlier name is gone.
    EXPECT_EQ(m.BuildingResults[0], "house_annual.res");
}

TEST_F(ModelTest, TerrainMapsToSiteExposure) {
    EspModel m;
    // The samples sit at the edges of the mapping: 1, 3 and 6 give exposure 3, and 7 alone gives
    // 2. The others, among them 0 and the negative value, fall back to 1.
    const std::pair<int, int> cases[] = {{0, 1}, {1, 3}, {3, 3}, {6, 3}, {7, 2}, {8, 1}, {9, 1}, {-1, 1}};
    for (auto [terrain, exposure] : cases) {
        m.SetExposureFromTerrain(terrain);
        EXPECT_EQ(m.SiteExposure, exposure) << "terrain " << terrain;
    }
}

TEST_F(ModelTest, ConfigurationHeaderSiteAndDatabases) {
    EspModel m;
    Name(m);
    // A fixed stamp, because the header is compared character by character.
    m.DateStamp = "Friday, 11 of December 2026 0:0:0";
    m.Latitude = 43.67f;
    m.LongitudeDiff = -4.63f;
    m.GroundReflectivity = 0.2f;
    const std::string cfg = Cfg(m);
    // Spacing is part of the check: 43.67 is printed with three decimals, the exposure
    // right-aligned in seven characters and the *sps numbers in six each. Database names are
    // stored bare and get ../../databases/ in front, while the climate entry already carries its
    // path and is written as it is.
    const std::string head =
        "* CONFIGURATION3.0\n"
        "# ESRU system configuration defined by file \n# house.cfg\n"
        "*date Friday, 11 of December 2026 0:0:0 # latest file modification\n"
        "*root house\n"
        "*zonpth ../zones/         # path to zones\n"
        "*netpth ../nets         # path to networks\n"
        "*ctlpth ../ctl/         # path to controls\n"
        "*radpth ../rad         # path to radiance files\n"
        "*imgpth ../images         # path to project images\n"
        "*indx  1  # Building only\n"
        "43.670  -4.630    # Latitude & Longitude (diff from meridian)\n"
        "      1  0.200   # Site exposure & ground reflectivity\n"
        "* DATABASES\n"
        "*prm  ../../databases/material.db\n"
        "*mlc  ../../databases/multicon.db\n"
        "*opt  ../../databases/optics.db\n"
        "*prs  ../../databases/pressc.db1\n"
        "*evn  ../../databases/profiles.db2.a\n"
        "*clm  ../../climate/unknown\n"
        "*pdb  ../../databases/plantc.db1\n"
        "*year  2000 # assessment year\n"
        "# sim setup: no. sets startup zone_ts plant_ts save_lv\n"
        "*sps     1     7     1    10     4\n"
        "    0    0    0    0      # period & name\n"
        "*sblr house_def.res\n"
        
        "*selr house.eres\n"
        "*end_set\n"
        "*end_sps\n"
        "* PROJ LOG\n"
        "house.log\n"
        "* Building\n";
    // Compares just the start of the file, up to the Building heading. The lines checked next are
    // optional and must stay out while their values are at the defaults.
    EXPECT_EQ(cfg.substr(0, head.size()), head);
    EXPECT_EQ(cfg.find("*weekend"), std::string::npos);
    EXPECT_EQ(cfg.find("views to sky"), std::string::npos);
    EXPECT_NE(cfg.find("0   # no fluid flow network\n"), std::string::npos);
}

TEST_F(ModelTest, ConfigurationOptionalLines) {
    EspModel m;
    Name(m);
    m.SiteExposure = 8;
    m.SetSkyViews(0.5f, 0.25f, 0.25f);
    m.WeekendDay1 = 1;
    const std::string cfg = Cfg(m);
    EXPECT_NE(cfg.find("      8  0.000   # Site exposure & ground reflectivity\n"
                       "0.500 0.250 0.250   # views to sky ground buildings\n"),
              std::string::npos);
    // Only the first weekend day was set; the 7 is the default of the second. The position matters
    // too: the line stands directly before *year.
    EXPECT_NE(cfg.find("*weekend    1   7 # alt weekend def\n*year  2000"), std::string::npos);
}

TEST_F(ModelTest, PlantUpgradesIndexAndEndsWithPlantSection) {
    EspModel m;
    Name(m);
    m.PlantFlag = true;
    const std::string cfg = Cfg(m);
    EXPECT_NE(cfg.find("*indx  3  # Building only\n"), std::string::npos);
    EXPECT_NE(cfg.find("*splr house.res\n"), std::string::npos);
    const std::string tail = "* Plant\n../nets/house.pln       # plant network description\n";
    // An ASSERT, because with a shorter text the unsigned subtraction below would wrap and substr
    // would throw.
    ASSERT_GE(cfg.size(), tail.size());
    EXPECT_EQ(cfg.substr(cfg.size() - tail.size()), tail);
    // The upgrade from 1 to 3 is stored in the model, not just written to the file.
    EXPECT_EQ(m.ConfigIndex, 3);
    EXPECT_EQ(espr::writer_calls().front(), "pln");
}

TEST_F(ModelTest, IndexZeroAndTwoLeaveOutTheirSections) {
    EspModel m;
    Name(m);
    m.ConfigIndex = 0;
    // Set by hand because BuildZoneList, which normally composes this text, is not run here. With
    // index 0 the description is the last line of the file.
    names().BuildingDescription = "house 0 zone model.";
    std::string cfg = Cfg(m);
    const std::string end = "* PROJ LOG\nhouse.log\nhouse 0 zone model.\n";
    EXPECT_EQ(cfg.substr(cfg.size() - end.size()), end);
    EXPECT_EQ(cfg.find("* Building"), std::string::npos);
    // The second write goes to the same path, so the checks below also need the earlier text to be
    // replaced rather than extended.
    m.ConfigIndex = 2;
    cfg = Cfg(m);
    EXPECT_EQ(cfg.find("* Building"), std::string::npos);
    EXPECT_EQ(cfg.find("*sblr"), std::string::npos);
    EXPECT_NE(cfg.find("*indx  2  # Plant only\n"), std::string::npos);
    EXPECT_NE(cfg.find("*pnt  ../nets/house.enf\n"), std::string::npos);
    EXPECT_NE(cfg.find("* Plant\n"), std::string::npos);
}

TEST_F(ModelTest, ZoneBlocksNameFilesAndCallWriters) {
    EspModel m;
    Name(m);
    m.Geometry.FoundationKind = 1;
    m.BuildZoneList(false);
    m.Basement.Defined = true;
    m.Hvac.Active = true;
    m.Controls.Active = true;
    // MeshZone counts from 0, unlike the zone numbers in the file: 0 puts the *csm line into the
    // block of zone 1.
    m.MeshZone = 0;
    m.MeshFile = "m.csm";
    m.FluidFlowFlag = true;
    m.ZoneFlowNode = {1, 2, 3, 0, 0, 0};
    const std::string cfg = Cfg(m);
    EXPECT_NE(cfg.find("*hvac  ../hvac/house.hvac\n"), std::string::npos);
    EXPECT_NE(cfg.find("*ctl  ../ctl/house.ctl\n"), std::string::npos);
    EXPECT_NE(cfg.find("* Building\nhouse 3 zone model.\n      3  # no of zones\n"
                       "*zon   1  # reference for main\n"
                       "*opr ../zones/main.opr  # schedules\n"
                       "*geo ../zones/main.geo # geometry\n"
                       "*con ../zones/main.con  # construction\n"
                       "*csm m.csm  # structured mesh\n*zend\n"),
              std::string::npos);
    EXPECT_NE(cfg.find("*con ../zones/basement.con  # construction\n*bsm ../bsm/basement.bsm  # BASESIMP input\n*zend\n"),
              std::string::npos);
    // Searches on from just past the first *csm, so a mesh line in a second zone block would be
    // found.
    EXPECT_EQ(cfg.find("*csm", cfg.find("*csm") + 1), std::string::npos);
    EXPECT_NE(cfg.find("*cnn    ../cfg/house.cnn # connections\n"), std::string::npos);
    // Flow nodes right-aligned in three characters, with no line end.
    const std::string tail = "    # leakage description\n  1  2  3";
    // ZoneFlowNode holds six values but only the three for existing zones are written.
    EXPECT_EQ(cfg.substr(cfg.size() - tail.size()), tail);
    // The order is part of the check: hvac and ctl come before the zones, each zone runs opr, geo,
    // con, the bsm call follows the basement's con, and cnn closes the list.
    const std::vector<std::string> calls = {"hvac", "ctl",   "opr 1", "geo 1", "con 1", "opr 2", "geo 2",
                                            "con 2", "bsm",  "opr 3", "geo 3", "con 3", "cnn"};
    EXPECT_EQ(espr::writer_calls(), calls);
}

TEST_F(ModelTest, CannotOpenConfigurationWritesNothing) {
    EspModel m;
    Name(m);
    // Must follow Name, which sets the paths. The folder does not exist, so the file cannot be
    // opened.
    m.CfgFilePath = root + "/no/such/folder/house.cfg";
    // Gives the writer a component file to produce, so an empty call list shows that it stopped
    // before reaching the components.
    m.Hvac.Active = true;
    EXPECT_FALSE(m.WriteCfg(true));
    EXPECT_TRUE(espr::writer_calls().empty());
}

TEST_F(ModelTest, ConfigurationReadsBackZonesAndFiles) {
    {
        EspModel m;
        Name(m);
        m.Geometry.FoundationKind = 1;
        m.BuildZoneList(false);
        m.Basement.Defined = true;
        m.Tmc.hasTmc[0] = true;
        m.Tmc.typeCount[0] = 1;
        // The main floor paired with the basement's ceiling: both zones name
        // a convection file, which the reader passes over.
        auto& c = m.Connections;
        c.iMainFloorSurface = c.iBsmtCeilingSurface = 1;
        c.iZoneConnCount[0] = c.iZoneConnCount[1] = 1;
        // The two rows mirror each other: the first and third values, 1 and 2, are swapped, so
        // each zone's row refers to the other zone.
        c.Table[0][0] = {1, 1, 2, 1, 3};
        c.Table[1][0] = {2, 1, 1, 1, 3};
        ASSERT_TRUE(m.WriteCfg(false));
        const std::string cfg = espr_test::read_file(m.CfgFilePath);
        EXPECT_NE(cfg.find("*ihc   ../zones/main.htc # convective hc coef\n"), std::string::npos) << cfg;
        EXPECT_NE(cfg.find("*ihc   ../zones/basement.htc # convective hc coef\n"), std::string::npos) << cfg;
    }
    // The zone array lies outside the models. Clearing it means that the records checked below
    // come from ReadCfg.
    espr::reset_zone_array();
    EspModel r;
    Name(r);
    ASSERT_TRUE(r.ReadCfg());
    // This model never ran BuildZoneList, so the 3 can only come from the file.
    EXPECT_EQ(r.ZoneCount, 3);
    const char* zones[] = {"main", "basement", "attic"};
    for (int i = 0; i < 3; ++i) {
        const espr::EspZoneRecord& z = espr::EspZoneArray()[i];
        EXPECT_EQ(z.sZoneName, zones[i]);
        EXPECT_EQ(z.sOprFile, std::string("../zones/") + zones[i] + ".opr");
        EXPECT_EQ(z.sGeoFile, std::string("../zones/") + zones[i] + ".geo");
        EXPECT_EQ(z.sConFile, std::string("../zones/") + zones[i] + ".con");
    }
    EXPECT_EQ(espr::EspZoneArray()[0].sTmcFile, "../zones/main.tmc");
    EXPECT_EQ(r.BasementFileRead, "../bsm/basement.bsm");
    EXPECT_EQ(r.ConnectionsFileRead, "../cfg/house.cnn");
}

TEST_F(ModelTest, ReaderLeavesModelAloneWithoutBuildingSection) {
    EspModel m;
    Name(m);
    m.ConfigIndex = 2;
    ASSERT_TRUE(m.WriteCfg(false));
    espr::reset_zone_array();
    EspModel r;
    Name(r);
    // Differs from the default 0, so a reader that reset or recounted the zones would show up.
    r.ZoneCount = 5;
    // True although no zone was read: a file without a Building section is not a failure, whereas
    // a file that cannot be found is.
    EXPECT_TRUE(r.ReadCfg());
    EXPECT_EQ(r.ZoneCount, 5);
    EXPECT_EQ(espr::EspZoneArray()[0].sZoneName, "");
    // A missing file: false.
    EspModel missing;
    // Name creates the folders of the other project but no configuration file in them.
    Name(missing, "other");
    EXPECT_FALSE(missing.ReadCfg());
}

TEST_F(ModelTest, ReaderStaysInsideTheZoneTable) {
    EspModel m;
    Name(m);
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before ReadCfg opens it.
    std::ofstream(m.CfgFolderAbs + "house.cfg") << "* CONFIGURATION3.0\n* Building\nhouse 9 zone model.\n"
                                                    "9 # no of zones\n*zon 8 # reference for x\n*opr a # b\n";
    EXPECT_TRUE(m.ReadCfg());
    // The count is kept as read, even beyond the table, while zone 8 and its *opr line leave no
    // zone name in any slot.
    EXPECT_EQ(m.ZoneCount, 9);
    for (const auto& z : espr::EspZoneArray()) EXPECT_EQ(z.sZoneName, "");
}

}  // namespace
