// The component files of the systems and site: performance view, scenes,
// transparent constructions, HVAC, ground-source heat pump, hot water,
// electrical and plant networks, ventilation, AIM-2, air-flow network and
// BASESIMP.  Expected bytes are written out from the file formats.
#include "test_common.h"

#include <filesystem>

#include "espr/esp_materials.h"
#include "system_fixture.h"

namespace {

using espr_test::read_file;
namespace fs = std::filesystem;

// The tests fill the settings of one file writer at a time, let it write into the project
// directory of the fixture and compare the text read back with literal bytes or telling fragments.
// In the tests that write, SetPaths comes first, then the setters or direct member assignments,
// then Write, whose result is asserted before the file is read. Refused or shortened input is
// checked through messages(), and log lines through log() after open_log(). The surface index
// table, the zone array and the basement and crawl space indices lie outside the writers and are
// reached through functions, so tests set or reset them where they matter.
class SystemFiles : public espr_test::SystemFileTest {};

// --- performance view and scenes -------------------------------------------------

TEST_F(SystemFiles, PerformanceViewDefaults) {
    // Nothing is set between SetPaths and Write, so the literal below pins down the defaults. The
    // three typical days 11, 67 and 194 fall inside the period pairs 9-15, 65-71 and 192-198. A
    // set with zones is followed by a line listing them; the second energy set has 0 zones and
    // therefore no such line.
    espr::EspIpv ipv;
    ipv.SetPaths();
    ASSERT_TRUE(ipv.Write("Fri Dec 11"));
    const std::string expected =
        "* IPV\n*title   \n*version   \n*contact   \n*date   Fri Dec 11\n"
        "*syn1   \n*syn2   \n*syn3   \n*syn4   \n*syn5   \n"
        "*periods   9  15  65  71 192 198\n"
        "*typical_days  11  67 194\n"
        "season multipliers: heating|cooling|lights|fans|smallp|DWH\n"
        "*win 17.000 17.000 17.000 17.000 17.000 17.000\n"
        "*trn 18.000 18.000 18.000 18.000 18.000 18.000\n"
        "*sum 17.000 17.000 17.000 17.000 17.000 17.000\n"
        "# thermal comfort data: no. zones, linked gain, floor area\n"
        "*therm_comfort   2   0 64.0\n  1 2\n"
        "# visual comfort: no. zones, method, floor area\n"
        "*visual_comfort   1   0 48.0\n  1\n"
        "# 1st energy set: no. zones, floor area, multiplier\n"
        "*energy_1    3 145.0 1.000\n  1 2 3\n"
        "# 2nd energy set: no. zones, floor area, multiplier\n"
        "*energy_2    0 1.0 1.000\n"
        "# non-specific demands: occup/light/sm pwr/fans/pumps/lifts/dhw\n"
        "*dmds   0   0   0   0   0   0   0\n*end\n";
    const std::string got = read_file(project() + "cfg/house.ipv");
    EXPECT_EQ(got, expected);
    // The line count repeats part of the byte comparison on purpose: when both fail, it tells at
    // once whether lines were lost or added, or whether the text within a line changed.
    EXPECT_EQ(count_lines(got), 30);
}

// Two ways into the object are tried: setters, and a member assigned directly. The 80 and 100
// characters of title and contact both come out as 71, and the 50 of the synopsis as 40. Changing
// a field width means changing these numbers too.
TEST_F(SystemFiles, PerformanceViewTextsAreCutToTheirFields) {
    espr::EspIpv ipv;
    ipv.SetPaths();
    ipv.SetTitle(std::string(80, 't'));
    ipv.Contact = std::string(100, 'c');  // set directly: cut when written
    ipv.SetSynopsis(1, std::string(50, 's'));
    ipv.SetSynopsis(6, "beyond the five synopses");
    ASSERT_TRUE(ipv.Write("d"));
    const std::string got = read_file(project() + "cfg/house.ipv");
    // The newline at the end of the search text is what proves the cut. Without it a title of 72
    // or more characters would match as well, because its first 71 characters are the same.
    EXPECT_NE(got.find("*title   " + std::string(71, 't') + "\n"), std::string::npos);
    EXPECT_NE(got.find("*contact   " + std::string(71, 'c') + "\n"), std::string::npos);
    EXPECT_NE(got.find("*syn1   " + std::string(40, 's') + "\n"), std::string::npos);
    // Synopsis numbers run from 1 to 5, so number 6 is refused with a message. The count of
    // exactly one also shows that shortening a long text is silent.
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_NE(messages()[0].find("synopsis 6"), std::string::npos);
}

// The use of the first scene is copied to the *rpu line as it stands. The use Day_fact adds an
// *rgd line to the block, but day_fact does not, so the spelling of a use must match in case
// although the text is written out either way.
TEST_F(SystemFiles, ScenesFile) {
    struct Case {
        const char* name;
        int count;
        const char* use0;
        const char* use1;
        std::string expected;
    };
    // The head and the scene block are shared by the cases, so a case spells out just the lines in
    // which it differs. The D in the head is the date text handed to Write further down.
    const std::string head = "*ESP-r visualisation scene configuration file.\nD # latest file modification.\n";
    const std::string scene =
        "*snm Dext_Ext # Scene name\n*rnm Dext_Ext.rif # Rif name\n*srt Dext_Ext # Scene prefix\n"
        "*rde Scene of Dext_ for External analysis. # Description\n";
    const Case cases[] = {
        {"defaults", 1, "External", "External",
         head + "  1 # No. of scenes\n# Scene number   1\n" + scene + "*rpu External # Intended use\n*sceneEND\n*end\n"},
        {"no scenes", 0, "External", "External", head + "  0 # No. of scenes\n*end\n"},
        {"daylight factor", 1, "Day_fact", "External",
         head + "  1 # No. of scenes\n# Scene number   1\n" + scene +
             "*rpu Day_fact # Intended use\n*rgd  # DF grid data\n*sceneEND\n*end\n"},
        {"coupling of the selected scene", 1, "External", "Coupling",
         head + "  1 # No. of scenes\n# Scene number   1\n" + scene +
             "*rpu External # Intended use\n*slc  # Sensor locations\n*sceneEND\n*end\n"},
        {"case-sensitive", 1, "day_fact", "coupling",
         head + "  1 # No. of scenes\n# Scene number   1\n" + scene + "*rpu day_fact # Intended use\n*sceneEND\n*end\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        espr::EspRad rad;
        rad.SetPaths();
        rad.sceneCount = c.count;
        rad.SceneUse[0] = c.use0;
        rad.SceneUse[1] = c.use1;
        // The cases write to the same path one after another. The file without scenes is shorter
        // than the one before it, so the exact comparison also shows that Write replaces the old
        // content and leaves no tail of it behind.
        ASSERT_TRUE(rad.Write("D"));
        EXPECT_EQ(read_file(project() + "rad/house.rad"), c.expected);
    }
}

// The table holds six scenes. A count of 9 is brought down to 6 both in the header line and in the
// number of blocks, so a reader that trusts the header finds as many blocks as it announces. One
// message reports the change, and Write still succeeds.
TEST_F(SystemFiles, SceneCountBeyondTheTableWritesSixScenes) {
    espr::EspRad rad;
    rad.SetPaths();
    rad.sceneCount = 9;
    ASSERT_TRUE(rad.Write("D"));
    const std::string got = read_file(project() + "rad/house.rad");
    EXPECT_NE(got.find("  6 # No. of scenes\n"), std::string::npos);
    EXPECT_NE(got.find("# Scene number   6\n"), std::string::npos);
    EXPECT_EQ(got.find("# Scene number   7"), std::string::npos);
    EXPECT_EQ(messages().size(), 1u);
}

// --- transparent constructions --------------------------------------------------

TEST_F(SystemFiles, TransparentConstructionsFileFromItsTables) {
    espr::EspTmc tmc;
    tmc.SetPaths();
    // The surface index is shared by the whole program and not a member of the writer. It is
    // cleared first because entries left by other code would turn up in the index row of the file.
    espr::iTmcIndex() = {};
    // The table is indexed from 0 by zone and surface and holds type numbers from 1, with 0 for an
    // opaque surface. This entry gives surface 2 of zone 1 the type 1, which the file shows as the
    // row 0 1 0.
    espr::iTmcIndex()[0][1] = 1;
    tmc.typeCount[0] = 1;
    tmc.layerCount[0][0] = 1;
    tmc.typeName[0][0] = "win1";
    // The fourth value tests the small-value rule: 0.08 is written as 0.000 while 0.11 is kept. In
    // the layer values below, 0.05 becomes 0.0000 and 0.12 stays. The visible transmission of 0.06
    // is smaller than 0.08 and yet survives as 0.060, so the rule must not be extended to it.
    const float solar[5] = {0.5f, 0.4f, 0.3f, 0.08f, 0.11f};
    const float layer[5] = {0.12f, 0.13f, 0.05f, 0.15f, 0.16f};
    tmc.SetSolarTransmission(1, 1, solar);
    tmc.SetVisibleTransmission(1, 1, 0.06f);  // no small-value rule
    tmc.SetLayerAbsorption(1, 1, 1, layer);
    ASSERT_TRUE(tmc.Write("main", 1, 3));
    const std::string path = project() + "zones/main.tmc";
    EXPECT_EQ(read_file(path), "# transparent properties of main defined in " + path +
                                   "\n   3    # surfaces\n# tmc index for each surface\n  0  1  0\n"
                                   "   1  win1     # layers in tmc type  1\n"
                                   "# Transmission @ 5 angles & visible tr.\n"
                                   "0.500 0.400 0.300 0.000 0.110 0.060\n"
                                   "# For each layer absorption @ 5 angles\n"
                                   "0.1200 0.1300 0.0000 0.1500 0.1600 \n"
                                   "0   # blind/shutter control flag\n");
    // A zone with no surfaces still gets its header, the count 0 and an empty index row. The file
    // stops there, without type blocks and without the blind flag line that closes the file of the
    // first zone.
    ASSERT_TRUE(tmc.Write("attic", 3, 0));
    const std::string attic = project() + "zones/attic.tmc";
    EXPECT_EQ(read_file(attic), "# transparent properties of attic defined in " + attic +
                                    "\n   0    # surfaces\n# tmc index for each surface\n\n");
}

// Windows are handed over one by one with zone and surface numbers from 1. Each accepted window
// opens a new type in its zone and takes its layers from the glazing table, while the wall and the
// null node leave the counts as they were.
TEST_F(SystemFiles, WindowOpticsGiveOneTypePerWindow) {
    espr::EspTmc tmc;
    tmc.SetPaths();
    espr::iTmcIndex() = {};
    // The type numbers follow typeCount and not this table. Surface 1 already refers to type 1
    // while no type exists, so the first window, on surface 2, also becomes type 1 and the second
    // becomes type 2. That gives the row 1 1 0 2 0 checked at the end.
    espr::iTmcIndex()[0][0] = 1;  // registered "TRANS" before optics
    espr::EspSurfaceNode w1, w2, wall, user;
    // Kind 3 marks a window, the other kind used here does not. The user window has the same kind
    // and differs through its code, which is not a plain glazing number, and through the width and
    // height it carries.
    w1.kind = w2.kind = user.kind = 3;
    wall.kind = 2;
    w1.code = "200002";
    w2.code = "210012";
    w1.name = "w1";
    w2.name = "w2";
    user.code = "D7";
    user.name = "user";
    user.width = 1.2f;
    user.height = 1.0f;
    tmc.AddWindowOptics(1, 2, &w1);
    tmc.AddWindowOptics(1, 4, &w2);
    tmc.AddWindowOptics(1, 5, &wall);     // not a window
    tmc.AddWindowOptics(1, 6, nullptr);  // none
    tmc.AddWindowOptics(2, 1, &user);
    EXPECT_EQ(tmc.typeCount[0], 2);
    EXPECT_EQ(tmc.layerCount[0][0], 3);
    EXPECT_EQ(tmc.layerCount[0][1], 3);
    EXPECT_EQ(tmc.typeName[0][1], "w2");
    EXPECT_TRUE(tmc.hasTmc[0]);
    EXPECT_TRUE(tmc.hasTmc[1]);
    EXPECT_FALSE(tmc.hasTmc[2]);
    EXPECT_EQ(tmc.layerCount[1][0], 3);  // a user-defined window: the "20000" record
    espr::EspOpticsRecord r20 = espr::EspMaterialTable::Instance()->GetGlazingLayers("20000");
    // The expected value is fetched from the material table instead of being written as a number.
    // The test therefore ties the user window to the record 20000 and keeps passing if the optical
    // data of that record change.
    EXPECT_FLOAT_EQ(tmc.visibleTransmission[1][0], r20.visible);
    ASSERT_TRUE(tmc.Write("main", 1, 5));
    const std::string got = read_file(project() + "zones/main.tmc");
    EXPECT_NE(got.find("# tmc index for each surface\n  1  1  0  2  0\n"), std::string::npos);
    EXPECT_NE(got.find("   3  w1     # layers in tmc type  1\n"), std::string::npos);
    EXPECT_NE(got.find("   3  w2     # layers in tmc type  2\n"), std::string::npos);
}

// Three limits are met in turn: a zone takes 20 window types, zone 7 lies outside the zone table
// and surface 51 outside the surface table. Each refusal gives one message, which makes the three
// counted below.
TEST_F(SystemFiles, TwentyFirstWindowOfAZoneIsRefused) {
    espr::EspTmc tmc;
    tmc.SetPaths();
    espr::iTmcIndex() = {};
    espr::EspSurfaceNode w;
    w.kind = 3;
    w.code = "200002";
    for (int s = 1; s <= 21; ++s) tmc.AddWindowOptics(1, s, &w);
    tmc.AddWindowOptics(7, 1, &w);
    tmc.AddWindowOptics(1, 51, &w);
    EXPECT_EQ(tmc.typeCount[0], 20);
    // The refused window must leave its surface at 0. An index of 21 here would refer to a type
    // the file does not contain.
    EXPECT_EQ(espr::iTmcIndex()[0][20], 0);
    EXPECT_EQ(messages().size(), 3u);
    // The surface count is limited on writing as well, since the index row is read from a table
    // with 50 places per zone. The header shows 50 instead of 60, matching the length of the row.
    ASSERT_TRUE(tmc.Write("main", 1, 60));  // a count past the table lists 50
    const std::string got = read_file(project() + "zones/main.tmc");
    EXPECT_NE(got.find("  50    # surfaces\n"), std::string::npos);
    EXPECT_NE(got.find("# layers in tmc type 20\n"), std::string::npos);
}

// --- HVAC and ground-source heat pump ---------------------------------------------

TEST_F(SystemFiles, HvacFileBySystem) {
    // A case names the inputs that vary between systems; the capacities, efficiency and fan
    // settings are the same for all cases and are set in the loop. A difference between two
    // expected texts therefore comes from the fields listed here.
    struct Case {
        const char* name;
        int type, fuel, coolingMode;
        bool heatingFlag;
        int foundation;
        std::string expected;
    };
    const Case cases[] = {
        {"furnace on fuel 2 without cooling", 1, 2, 0, false, 0,
         "1 100.0        # Number of HVAC systems, site altitude\n"
         "1 1 1 # SysType; Pri; Zones;\n"
         "5 2 1 1.0 10000 0.80 1 -1 0 0 1 # Furnace Type;Fuel Type;Num of 1st zone;Frac for zone1;cap\n"},
        // At the design split 0.70/0.30 the main zone may take 1.25 x 0.70
        // = 0.875 and the basement 1.25 x 0.30 = 0.375, to the hundredth above.
        {"furnace serving the basement too", 1, 2, 0, true, 1,
         "1 100.0        # Number of HVAC systems, site altitude\n"
         "1 1 2 # SysType; Pri; Zones;\n"
         "5 2 1 0.88 2 0.38 10000 0.80 1 -1 0 0 1 #FnType; fuel; zone1; frac; zone2, frac, cap;\n"},
        // The count of systems is that of the blocks the file holds.
        {"furnace with cooling", 2, 3, 1, false, 3,
         "2 100.0        # Number of HVAC systems, site altitude\n"
         "2 1 1 # SysType; Pri; Zones;\n"
         "14 3 1 1.0 10000 0.80 1 -1 0 0 1 # Furnace Type;Fuel Type;Num of 1st zone;Frac for zone1;cap\n"
         "7 1 1   # HVACSysType,SysPr;NumZones     ***HP_H_C***   \n"
         "2 1 1 1.0 #HP Fn/HP Type/Num 1st zone/Frac of cap\n"
         "5000.0 3.0 #Heat Pump Cooling Capacity/Cooling COP\n"
         "-1.0 -1.0 1 1 -1.0 0.0 -1.0 1 -1.0 #HP FlowRate & Rating/CircFanMode & Pos & Pwr/OutdoorFanPwr/"
         "CircFanPwr (Auto)/CircFanPosAtRating/FanPwrAtRating\n"
         "0.76 1 # Sensible Heat Ratio/Cooling Type\n"
         "1  # Number of Outdoor Air Day Types\n"
         "1 8760 # OA Day Types Number of Periods/Finish Hour\n"
         "24 0.0 # Finish Hour Period 1/OA Flow Rate for Period 1\n"
         "1 1 # System Number for Heating Control Function Cooling\n"},
        {"electric baseboards", 3, 1, 0, false, 0,
         "1 100.0        # Number of HVAC systems, site altitude\n"
         "3 1 1 # Sys SysPr NumZone1;\n"
         "1 1.0 6000 0.80 0 0.00 # Z1 fracZ1; BaseCap, eff; FanMode FanPwr\n"},
        {"air-source heat pump", 7, 2, 0, false, 0,
         "2 100.0        # Number of HVAC systems, site altitude\n"
         "1 2 1 #HVAC SysType; SysPriority; NumZonesServed  *** HP_H ***\n"
         "5 2 1 1.0 10000.0 0.8 1 -1.0 0.0 0.0 1 #Furnace;Fuel;Zone1;Frac1\n"
         "7 1 1\n"
         "1 1 1 1.0 #\n"
         "10000.0 2.5 #\n"
         "-1.0 -1.0 1 1 -1.0 0.0 -1.0 1 -1.0 #HPFlowRate;Rating;FanMode\n"
         "1 0 1 1 #TempCtrl;Cut-offTemp;BackupSysType;BackupSysNum\n"},
        // A wood furnace is of the simulator's wood type 13.
        {"wood furnace", 1, 5, 0, false, 0,
         "1 100.0        # Number of HVAC systems, site altitude\n"
         "1 1 1 # SysType; Pri; Zones;\n"
         "13 5 1 1.0 10000 0.80 1 -1 0 0 1 # Furnace Type;Fuel Type;Num of 1st zone;Frac for zone1;cap\n"},
        {"type 4 clears the cooling mode", 4, 2, 1, false, 0, "0 100.0        # Number of HVAC systems, site altitude\n"},
        {"an unknown type writes the first line only", 9, 2, 0, false, 0,
         "1 100.0        # Number of HVAC systems, site altitude\n"},
    };
    // A new writer is made for each case, because Write can change members: type 4 sets the
    // cooling mode back to 0. With a shared object such a change would carry over into the next
    // case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        espr::EspHvac h;
        h.SetPaths();
        // The count set here is not what the file must show. The furnace with cooling and the
        // air-source heat pump are written as two blocks and give 2, and type 4 gives 0, although
        // the member starts at 1 each time.
        h.SystemCount = 1;
        h.SiteElevation = 100.0f;
        h.PrimarySystemType = c.type;
        h.FuelType = c.fuel;
        h.CoolingMode = c.coolingMode;
        // The basement is served when this flag is on and the foundation argument of Write says
        // so, as in the second case. The cooling case passes foundation 3 with the flag off and
        // still gets the one-zone line with a fraction of 1.0.
        h.HeatingFlag = c.heatingFlag;
        h.HeatingCapacity = 10000.0f;
        h.BaseboardCapacity = 6000.0f;
        h.Efficiency = 0.8f;
        h.CirculationFanMode = 0;
        h.DuctFlag = 1;
        h.HeatingCop = 2.5f;
        // This value does not decide the furnace type in the file. The case with fuel 3 expects 14
        // and the one with fuel 5 expects 13, the same numbers that SetFurnaceType gives for these
        // fuels in a later test.
        h.FurnaceType = 5;
        h.CapacityShares = {0, 0, 0, 1000.0f, 4000.0f, 0};
        ASSERT_TRUE(h.Write(false, c.foundation));
        EXPECT_EQ(read_file(project() + "hvac/house.hvac"), c.expected);
        // The mode is cleared in the object itself and not just left out of the file, so a caller
        // that reads CoolingMode after Write sees 0 as well.
        if (c.type == 4) { EXPECT_EQ(h.CoolingMode, 0); }
    }
    // The first argument of Write was false throughout the loop. Neither dump may exist now, even
    // though the cooling case went through the code of both the furnace and the heat pump.
    EXPECT_FALSE(fs::exists(project() + "hvac/FB.dbg"));
    EXPECT_FALSE(fs::exists(project() + "hvac/HP_H_C.dbg"));
}

// With the switch on, the same call leaves two extra files beside the main one: one for the
// furnace and one for the heat pump with cooling. Cooling mode 1 is needed here because it is what
// brings the heat pump block into play.
TEST_F(SystemFiles, HvacDumpsOnlyWithTheLogSwitch) {
    espr::EspHvac h;
    h.SetPaths();
    h.PrimarySystemType = 1;
    h.FuelType = 2;
    h.CoolingMode = 1;
    ASSERT_TRUE(h.Write(true, 0));
    EXPECT_TRUE(fs::exists(project() + "hvac/FB.dbg"));
    EXPECT_NE(read_file(project() + "hvac/HP_H_C.dbg").find("Field (9a -> 9b )\n"), std::string::npos);
}

// The calls build on each other: the load share feeds the zone split made by SetZones, and
// SetCapacities then multiplies the capacities by that split. After changing the share, both calls
// are repeated in this order before the results are checked.
TEST_F(SystemFiles, HvacZonesAndCapacities) {
    espr::EspHvac h;
    h.SetPaths();
    // SetZones fills the shared zone array with names and geometry files, so it is reset first.
    // Otherwise the names checked below could stem from an earlier run and not from this call.
    espr::reset_zone_array();
    h.SetZones(3, 1, true);
    EXPECT_FLOAT_EQ(h.MainShare, 0.7f);
    EXPECT_FLOAT_EQ(h.BasementShare, 0.3f);
    EXPECT_EQ(h.ServedZones[1], espr::BasementZoneIndex());
    EXPECT_EQ(espr::EspZoneArray()[1].sZoneName, "basement");
    EXPECT_EQ(espr::EspZoneArray()[2].sZoneGeoFile, "attic.geo");
    h.SetZones(2, 1, false);  // a split without the basement switch is the one-zone split
    EXPECT_FLOAT_EQ(h.MainShare, 1.0f);
    h.SetZones(3, 1, true);
    // Fuel 1 with system type 3 selects electric baseboards. For them the heating capacity is
    // taken from the baboard setting, which is why 8000 must appear in HeatingCapacity although
    // that member is never assigned here.
    h.FuelType = 1;
    h.PrimarySystemType = 3;
    h.BaseboardCapacity = 8000;
    h.CoolingCapacity = 3000;
    h.SetCapacities(true);
    EXPECT_FLOAT_EQ(h.HeatingCapacity, 8000);
    EXPECT_FLOAT_EQ(h.CapacityShares[0], 2400);  // 0.3 x 8000
    EXPECT_FLOAT_EQ(h.CapacityShares[4], 2100);  // 0.7 x 3000
    // The basement's share of the design load sets the split: 0.4261 is
    // taken to the hundredth (0.43 of 8000 W = 3440 W, the main zone 4560
    // W); shares outside 0.05-0.7 are held there.
    h.SetBasementLoadShare(0.4261f);
    h.SetZones(3, 1, true);
    h.SetCapacities(true);
    // The share is rounded before it is multiplied. With 0.4261 unrounded the basement would get
    // 3408.8 W and the main zone 4591.2 W; with 0.43 the figures are 3440 W and 4560 W, which
    // still add up to 8000 W.
    EXPECT_FLOAT_EQ(h.BasementShare, 0.43f);
    EXPECT_FLOAT_EQ(h.CapacityShares[0], 3440);
    EXPECT_FLOAT_EQ(h.CapacityShares[1], 4560);
    h.SetBasementLoadShare(0.9f);
    EXPECT_FLOAT_EQ(h.BasementLoadShare(), 0.7f);
    h.SetBasementLoadShare(0.01f);
    EXPECT_FLOAT_EQ(h.BasementLoadShare(), 0.05f);
    h.SetBasementLoadShare(0.3f);
    // The argument says whether cooling is wanted. With false the cooling capacity is set to 0,
    // even though 3000 was assigned earlier, so a leftover value cannot reach a system without
    // cooling.
    h.SetCapacities(false);
    EXPECT_FLOAT_EQ(h.CoolingCapacity, 0);
    struct {
        int fuel, type;
    } furnaces[] = {{1, 12}, {2, 5}, {3, 14}, {4, 5}, {5, 13}};
    for (auto f : furnaces) {
        h.SetFurnaceType(f.fuel);
        EXPECT_EQ(h.FurnaceType, f.type);
    }
    // Fuel 8 is not in the list of known fuels and leaves the type unchanged. The 13 expected here
    // is what fuel 5, the last entry of the loop, left behind, so the order of that list matters.
    h.SetFurnaceType(8);
    EXPECT_EQ(h.FurnaceType, 13);
}

TEST_F(SystemFiles, GroundSourceHeatPumpFile) {
    espr::EspGshp g;
    g.SetPaths();
    // 0.5 x 180 / 3.1415 = 28.65 days, written as the whole day 29 (ESP-r
    // reads a day of the year, 1 to 365).
    g.SetGroundTemperatures(6.0f, 10.0f, 0.5f);
    ASSERT_TRUE(g.Write(false));
    EXPECT_EQ(read_file(project() + "hvac/house.gshp"),
              "#\n# GSHP file\n#\n"
              "1\t\t                   \t # GSHP system type\n"
              "21.9   26.7   0.391   800.0   # pipe - Inside dia, outside dia, cond (W/mK), len (m)\n"
              "1030.0   3.87   1.0               # Antifreeze fluid - density (kg/m3), specific heat (kJ/kgC), flow "
              "rate (L/s)\n"
              "6.0   10.0   29                # Earth Tmean (\xB0" "C),Surface Tamp (\xB0" "C), Time of Tmin (days)\n"
              "1.00   2   100.00               # U-bends/BoreHole, layers of soil, bore hole depth\n"
              "1.30   2.40   0.00000048   0.00000084   # Soil cond. & diff. per layer(W/mK) - sum, win, sum, win\n"
              "3.40   3.40   0.00000128   0.00000128   # Soil cond. & diff. per layer(W/mK) - sum, win, sum, win\n"
              "15.0   0.6   15.3   0.770   # piping Space(cm), surf dist top U-tube(m), bore hole Diam(cm), Grout "
              "cond.(W/mK)\n"
              "0      4                 # Flag for Nbore/Dbottom, Number of Boreholes\n");
    // A phase before the year's first day, and past its last, stays a
    // day of the year.
    for (const auto& [phase, day] : {std::pair{0.0f, "   1   "}, std::pair{7.0f, "   365   "}}) {
        g.SetGroundTemperatures(6.0f, 10.0f, phase);
        ASSERT_TRUE(g.Write(false));
        // A phase of 7.0 gives 7 x 180 / 3.1415 = 401 days and is held at 365; a phase of 0 gives
        // day 0 and is raised to 1. The search text starts with the amplitude and ends with
        // blanks, so that the day 1 cannot match the first digit of a longer number.
        EXPECT_NE(read_file(project() + "hvac/house.gshp").find(std::string("10.0") + day), std::string::npos) << phase;
    }
    // With no soil layers the lines on soil conductivity drop out altogether. The next step asks
    // for one layer more than the tables hold.
    g.SoilLayers = 0;
    ASSERT_TRUE(g.Write(false));
    EXPECT_EQ(read_file(project() + "hvac/house.gshp").find("Soil cond."), std::string::npos);
    g.SoilLayers = 13;  // past the soil tables: twelve lines, with a message
    ASSERT_TRUE(g.Write(false));
    const std::string got = read_file(project() + "hvac/house.gshp");
    int soil = 0;
    // The search starts again one character past the last hit, so each soil line is counted once.
    // The phrase occurs once per line, which makes the count equal to the number of layers
    // written.
    for (std::size_t p = got.find("Soil cond."); p != std::string::npos; p = got.find("Soil cond.", p + 1)) ++soil;
    EXPECT_EQ(soil, 12);
    // The one message belongs to the 13 layers. The phases outside the year were corrected earlier
    // in this test and the soil lines were left out, both without a message.
    EXPECT_EQ(messages().size(), 1u);
}

// --- hot water and electrical network -----------------------------------------------

TEST_F(SystemFiles, HotWaterFileWithoutATank) {
    espr::EspDhw d;
    d.SetPaths();
    // No tank has been added, yet the tank lines are written with their starting values. The file
    // keeps its fixed order of lines, and the three values that are not 0 are the supply
    // temperature 55, the burner capacity 2000 and the temperature band 10.
    ASSERT_TRUE(d.Write());
    EXPECT_EQ(read_file(project() + "hvac/house.Dhw"),
              "#\n# Dhw input file\n#\n0    # Num of Dhw tanks\n0    # Num of Occupants\n"
              "0.000000    # Mean Grnd Temp \n0.000000    # grnd temp \n55.000000    # Hot Supply Temp\n"
              "0    # Zone location of tank\n0    # Fuel Type\n0    # Tank Type\n0.000000    # Tank efficiency\n"
              "2000.000000    # Tank Burner Capacity\n0.000000    # Pilot Energy Rate\n0.000000    # Tank Size\n"
              "10.000000    # Temperature Band\n0.000000    # Blanket RSI\n");
}

// The fuel decides tank type and efficiency, and the name of the location decides the zone. The
// name must match in case: basement leads to zone 2, while Basement, like attic, is not recognised
// and keeps the zone given with the tank.
TEST_F(SystemFiles, HotWaterTanksByFuelAndLocation) {
    struct Case {
        int fuel;
        const char* location;
        int tankType;
        float efficiency;
        int zone;
    };
    const Case cases[] = {{1, "basement", 15, 0.82f, 2},           {2, "main_floor", 1, 0.55f, 1},
                          {3, "walkout_half_basement", 11, 0.53f, 2}, {4, "Basement", 1, 0.57f, 5},
                          {5, "attic", 14, 0.3f, 5},               {6, "basement", 14, 0.3f, 2}};
    // One object takes the six tanks in a row. This is needed for the last case: fuel 6 is
    // unknown, so the type 14 and efficiency 0.3 of the fifth tank must still be there.
    espr::EspDhw d;
    d.SetPaths();
    int tanks = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fuel);
        espr::EspDhwTankEntry t;
        t.zone = 5;
        t.fuelType = c.fuel;
        // The type 99 and the efficiency 0.99 belong to none of the expected results. If AddTank
        // passed the given values through instead of deriving them from the fuel, the comparison
        // would show it at once.
        t.tankType = 99;
        t.efficiency = 0.99f;
        t.locationName = c.location;
        d.AddTank(t);
        // The count grows with each call, whereas TankType, Efficiency and TankZone are single
        // values that describe the tank added last. They must be checked inside the loop, before
        // the next tank replaces them.
        EXPECT_EQ(d.TankCount, ++tanks);
        EXPECT_EQ(d.TankType, c.tankType);  // fuel 6 keeps the earlier tank's
        EXPECT_FLOAT_EQ(d.Efficiency, c.efficiency);
        EXPECT_EQ(d.TankZone, c.zone);
    }
}

TEST_F(SystemFiles, ElectricalNetworkWithoutAFuelCell) {
    espr::EspElectricalNetwork e;
    e.SetPaths();
    // Profile 0 selects the load file 4UH.fcl, and fuel cell type 0 leaves the network without
    // hybrid components. The section for them is still written, with the count 0 between its
    // opening and closing marks, so the order of sections does not depend on the fuel cell.
    e.SetLoadProfile(0);
    e.SetUpFuelCellNetwork(0);
    ASSERT_TRUE(e.Write("house.cfg"));
    EXPECT_EQ(read_file(project() + "nets/house.enf"),
              "* electrical network\n"
              "# ESP-r Electrical network file created with configuration file:\n"
              "house.cfg\n"
              "# Network description:\n"
              "Electrical network for house house with fuel cell\n"
              "* net type\n"
              "  balanced\n"
              "* base power value (all nodes)\n"
              "     2000.00\n"
              "* phase angles (each phase)\n"
              "      0.00     120.00     240.00 \n"
              "# List and details of nodes in the network\n"
              "* nodes\n"
              "    2\n"
              "# No.    Node name   Phase type  Phase  Node type   Base volt\n"
              "    1 grid_inter     1-phase      1       fixed_V    120.00\n"
              "    2  kvest_bus     1-phase      1      variable    120.00\n"
              "** end nodes\n"
              "# List and details of load and generator connections to nodes\n"
              "* hybrid components\n"
              "    0\n"
              "** end hybrid\n"
              "# List and details of power only components\n"
              "* power-only components\n"
              "    2\n"
              "# No.  i.d. Comp. name   Phase type    links to nodes\n"
              "    1   10  4UH          1-phase            2   0   0\n"
              "# description:\n"
              " Test of applying .fcl file as a power-only component\n"
              "# no. of additional data items:\n"
              "    1   1\n"
              "    1.000\n"
              "../../Elec_Loads/4UH.fcl\n"
              "# No.  i.d. Comp. name   Phase type    links to nodes\n"
              "    2   11  Varnet_HVAC          1-phase            2   0   0\n"
              "# description:\n"
              " HVAC loads assocaited with Varnet idealized HVAC models\n"
              "# no. of additional data items:\n"
              "    0\n"
              "** end power-only\n"
              "# Listing and Description of components connecting the nodes\n"
              "* connecting components\n"
              "    1\n"
              "# No.  i.d. Comp. name    Phase type\n"
              "  1    2    ph_cable      1-phase\n"
              "# description: \n"
              "  Single phase cable connecting grid interface with kvest bus\n"
              "# No. of additional data items:\n"
              "  6\n"
              "  1.00e-04  1.00e-04  1.00e-06  1.00e-06  1.00e-06  1.50e+01\n"
              "** end connecting components\n"
              "# connections between nodes in the network\n"
              "* connections\n"
              "  1\n"
              "# No. Conn. type  Phase.   Conn. com.    Start nodes       End nodes\n"
              "  1    1-phase      1 0 0     1          1   0   0        2   0   0\n"
              "** end connections\n"
              "** electrical network end\n");
}

TEST_F(SystemFiles, ElectricalNetworkWithAFuelCell) {
    espr::EspElectricalNetwork e;
    e.SetPaths();
    e.SetLoadProfile(3);
    e.SetUpFuelCellNetwork(3);
    // The count governs what is written: two of the three values in the array appear in the file
    // and the 0 after them does not. The number 2 stands on the line before the values.
    e.Hybrids[0].itemCount = 2;
    e.Hybrids[0].items = {1.5f, -0.25f, 0};
    // An unknown network type does not stop the writing. The text of the error takes the place of
    // the type name, the next section follows as usual and Write returns true, so a caller cannot
    // tell from the result.
    e.NetType = 7;
    ASSERT_TRUE(e.Write("house.cfg"));
    const std::string got = read_file(project() + "nets/house.enf");
    EXPECT_NE(got.find("* net type\n Error: network type not recognised.\n* base power"), std::string::npos);
    EXPECT_NE(got.find("* hybrid components\n    4\n"), std::string::npos);
    EXPECT_NE(got.find("    1  plant         fuel-cell   1-phase          2    0    0      1    0    0\n"),
              std::string::npos);
    EXPECT_NE(got.find("    4  plant         coil-fan   1-phase          2    0    0      5    0    0\n"),
              std::string::npos);
    EXPECT_NE(got.find("    2\n1.500000e+00-2.500000e-01\n"), std::string::npos);
    EXPECT_NE(got.find("../../Elec_Loads/load_profile_4O_LOW.fcl\n"), std::string::npos);
    // A second set-up on the same object replaces the first. Type 3 gave four hybrid components
    // and type 2 gives two, so the count starts again and is not added to.
    e.SetUpFuelCellNetwork(2);
    EXPECT_EQ(e.HybridCount, 2);
    struct {
        int code;
        const char* name;
    } types[] = {{1, "zone"}, {2, "spmaterial"}, {3, "plant"}, {4, "flow"}, {9, " Unknown hybrid component defined."}};
    // Code and name are turned into each other and back. Component numbers start at 1 while the
    // array starts at 0. The unknown code 9 becomes a sentence instead of a name, and since that
    // sentence matches no known name, the way back ends at 0 and not at 9.
    for (auto t : types) {
        e.Hybrids[0].typeCode = t.code;
        e.SetHybridTypeName(1);
        EXPECT_EQ(e.Hybrids[0].typeName, t.name);
        e.SetHybridTypeCode(1);
        EXPECT_EQ(e.Hybrids[0].typeCode, t.code == 9 ? 0 : t.code);
    }
}

// --- plant network and catalogue -----------------------------------------------------

TEST_F(SystemFiles, EmptyPlantNetwork) {
    // An empty network still consists of its section headings and three zero counts, for
    // components, connections and containments. The title line stays blank, and the simulation
    // type is 3 without having been set.
    espr::EspPlantNetwork p;
    p.SetPaths();
    ASSERT_TRUE(p.Write("../../databases/plantc.db1"));
    EXPECT_EQ(read_file(project() + "nets/house.pln"),
              "# Plant component data base:\n../../databases/plantc.db1\n# Project title:\n\n"
              "# Total no. of specified components and simulation type\n0 3\n"
              "# The following is a list of component connections.\n"
              "0         # Total number of connections\n"
              "# receiving       node  conncn sending          node  diversion  suppl1   suppl2\n"
              "# component              type  component                ratio\n"
              "# The following is a list of containment temperatures.\n0\n# Total number of containments\n"
              "# Component       cont type        suppl1     suppl2    suppl3\n"
              "# No mass flow network defined.\n0\n");
}

TEST_F(SystemFiles, PlantComponentDataLines) {
    struct Case {
        const char* name;
        std::vector<double> items;
        std::string lines;
    };
    // Values stand six to a line in columns 13 wide, and a seventh starts a new line. They carry
    // seven significant digits, so 10 is written as 10.00000 with one decimal fewer than 9.999000.
    // Without items there is no empty line between the count and the electrical data.
    const Case cases[] = {
        {"no items", {}, ""},
        {"six items", {1, 2, 3, 4, 5, 6},
         "1.000000     2.000000     3.000000     4.000000     5.000000     6.000000     \n"},
        {"seven items", {1, 2, 3, 4, 5, 10.0, 9.999},
         "1.000000     2.000000     3.000000     4.000000     5.000000     10.00000     \n9.999000     \n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        espr::EspPlantNetwork p;
        p.SetPaths();
        p.ComponentCount = 1;
        auto& k = p.Components[0];
        k.name = "x";
        k.description = "d";
        // A value of -1 here and in controlCount means not given. The block then shows the name
        // alone, without a code behind it and without the control variable line that other
        // components get.
        k.code = -1;
        k.controlCount = -1;
        k.itemCount = static_cast<int>(c.items.size());
        for (std::size_t i = 0; i < c.items.size(); ++i) k.items[i] = c.items[i];
        k.electricalCount = 5;
        // The five electrical values differ in format: 1.000, -1, 0.0, 120.000 and 4. The lag/lead
        // flag and the last value are written as whole numbers although the array holds them as
        // floating point.
        k.electrical = {1.0, -1.0, 0.0, 120.0, 4.0};
        ASSERT_TRUE(p.Write("db"));
        const std::string expected = "# START==>  plant component: 1 x\n# d\nx\n"
                                     "# number of ADATA inputs, electrical data inputs\n" +
                                     std::to_string(c.items.size()) + " 5\n" + c.lines +
                                     "# Component electrical data (power factor, lag/lead flag, default real power, "
                                     "base voltage)\n1.000  -1  0.0  120.000  4  \n"
                                     "# <==FINISH plant component: 1 x\n";
        // The search text runs from the START mark to the FINISH mark without a gap. Any extra
        // line inside the block would break the match, although the rest of the file is not looked
        // at.
        EXPECT_NE(read_file(project() + "nets/house.pln").find(expected), std::string::npos);
    }
}

TEST_F(SystemFiles, FuelCellPlants) {
    espr::EspPlantNetwork p;
    p.SetPaths();
    // The value must be set before the plant is built, because BuildFuelCellSystem copies it into
    // the first item of the tank component. The check for 200 in Components[1] relies on this
    // order.
    p.TankA = 200;
    // The first argument is the fuel cell type and the second the plant layout. Type 3 is unknown:
    // its component keeps code 0 and has no data items, but the layout around it is built in full,
    // with three components and four connections.
    p.BuildFuelCellSystem(3, 2);
    EXPECT_EQ(p.ComponentCount, 3);
    EXPECT_EQ(p.Components[0].code, 0);
    EXPECT_EQ(p.Components[0].itemCount, 0);
    EXPECT_EQ(p.Components[0].electricalCount, 5);
    EXPECT_EQ(p.Components[1].items[12], 0.0);
    EXPECT_EQ(p.Components[1].items[13], 1.0);
    EXPECT_EQ(p.Components[1].items[0], 200.0);
    ASSERT_EQ(p.ConnectionCount, 4);
    EXPECT_EQ(p.Connections[2].receiving, "fuel-cell");
    EXPECT_EQ(p.Connections[2].receivingNode, 1);
    EXPECT_EQ(p.ContainmentCount, 2);
    ASSERT_TRUE(p.Write("db"));
    const std::string got = read_file(project() + "nets/house.pln");
    EXPECT_NE(got.find("# Project title:\nFuel cell charges dhw tank & conventional space heating furnace\n"),
              std::string::npos);
    // The second connection is of type 2 and carries two supplementary values, 20 and 0, before
    // its number. The first one, checked next, is of type 3 and goes straight from the ratio to
    // the number.
    EXPECT_NE(got.find(" hot-water-tank   1   2   fc-pump   1   0.000  20  0  #  2\n"), std::string::npos);
    EXPECT_NE(got.find(" fc-pump   1   3   hot-water-tank   1   1.000  #  1\n"), std::string::npos);
    EXPECT_NE(got.find(" fuel-cell    3    2.00000    0.00000  0.00000\n"), std::string::npos);
    // The control variables of an unknown fuel cell stay as they were (none).
    EXPECT_NE(got.find("fuel-cell 0\n0 # Component has   0 control variable(s).\n# number of ADATA"),
              std::string::npos);

    espr::EspPlantNetwork q;
    q.SetPaths();
    // Layout 3 is the larger one, with six components and eight connections against three and four
    // for layout 2. The two tank items 12 and 13 change with the layout as well, from 0 and 1 to 1
    // and 1.
    q.BuildFuelCellSystem(1, 3);
    EXPECT_EQ(q.ComponentCount, 6);
    EXPECT_EQ(q.Components[0].itemCount, 27);
    EXPECT_DOUBLE_EQ(q.Components[0].items[0], 0.4);     // value C
    EXPECT_DOUBLE_EQ(q.Components[0].items[25], 5000.0);  // value A
    EXPECT_EQ(q.Components[1].items[12], 1.0);
    EXPECT_EQ(q.Components[1].items[13], 1.0);
    EXPECT_EQ(q.Components[3].controlValue, 0.0003);  // kept as given beside item 5
    EXPECT_EQ(q.Components[3].items[4], 0.003);
    EXPECT_EQ(q.ConnectionCount, 8);
    EXPECT_EQ(q.Connections[4].type, 4);
    EXPECT_EQ(q.Connections[6].receivingNode, 3);
    espr::EspPlantNetwork r;
    r.SetPaths();
    r.BuildFuelCellSystem(2, 1);
    // The number of data items depends on the fuel cell type: 41 for type 2 against 27 for type 1.
    // The position of a value in one list says nothing about the other.
    EXPECT_EQ(r.Components[0].itemCount, 41);
    EXPECT_DOUBLE_EQ(r.Components[0].items[2], 0.1);  // value B / value A
}

TEST_F(SystemFiles, SolarPlantsWriteNoElectricalData) {
    espr::EspControls ctl;
    espr::EspPlantNetwork p;
    p.SetPaths();
    // Besides filling the network, the call enters the component names in the controls object
    // passed to it, in the same order. The eighth component is therefore found at index 7 there.
    p.BuildSolarDhwSystem2(1, ctl, 0.25f, 58, 9);
    EXPECT_EQ(p.ComponentCount, 8);
    EXPECT_EQ(p.ConnectionCount, 11);
    EXPECT_EQ(p.ContainmentCount, 0);  // location 9: none
    EXPECT_EQ(ctl.ComponentNames[7], "water_draw");
    p.Components[1].electricalCount = 1;
    p.Components[1].electrical[0] = 0.9;
    // The six values go to the component at index 1, the collector pump. The 0.25 handed to the
    // build call appears there as its single control variable.
    p.SetCollectorPumpData({1, 2, 3, 4, 5, 6});
    ASSERT_TRUE(p.Write("db"));
    const std::string got = read_file(project() + "nets/house.pln");
    EXPECT_EQ(got.find("electrical data"), std::string::npos);
    EXPECT_NE(got.find("collector_pump 15\n1 # Component has   1 control variable(s).\n0.250000\n"
                       "# number of ADATA inputs\n6\n"
                       "1.000000     2.000000     3.000000     4.000000     5.000000     6.000000     \n0.900  \n"),
              std::string::npos);
    espr::EspPlantNetwork s;
    s.SetPaths();
    s.BuildSolarDhwSystem1(1, ctl, 0.25f, 57, 1);
    ASSERT_EQ(s.ContainmentCount, 3);
    EXPECT_FLOAT_EQ(s.Containments[1].s1, 3.0f);
    EXPECT_FLOAT_EQ(s.Connections[3].ratio, 20.0f);
    EXPECT_EQ(s.Connections[10].suppl2, 11);
    espr::EspPlantNetwork t;
    t.SetPaths();
    t.BuildSolarDhwSystem3(1, ctl, 0.25f, 57, 2);
    EXPECT_EQ(t.ComponentCount, 5);
    EXPECT_EQ(t.Components[3].code, 78);
    // Location 2 means the basement, whose number is looked up through BasementZoneIndex(). The
    // test compares with the same function, so it holds for whatever number the basement has.
    EXPECT_FLOAT_EQ(t.Containments[2].s1, static_cast<float>(espr::BasementZoneIndex()));
    std::array<float, 10> t1{}, t2{};
    // The two tables get different ranges, 0 to 9 and 100 to 109. A value found in the item list
    // then tells which table it came from and at which place it stood.
    for (int i = 0; i < 10; ++i) {
        t1[static_cast<std::size_t>(i)] = static_cast<float>(i);
        t2[static_cast<std::size_t>(i)] = static_cast<float>(100 + i);
    }
    // The items are 11 collector values, then 10 pairs that take one value from each table in
    // turn, then 5 more: 11 + 20 + 5 = 36. The first pair fills items 11 and 12, so the second
    // table starts at 12 with 100 and ends at 12 + 2 x 9 = 30 with 109.
    t.SetCollectorData({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 5.0f}, t1, t2, {21, 22, 23, 24, 25});
    EXPECT_EQ(t.Components[0].itemCount, 36);
    EXPECT_EQ(t.Components[0].items[10], 5.0);
    EXPECT_EQ(t.Components[0].items[12], 100.0);
    EXPECT_EQ(t.Components[0].items[30], 109.0);
    EXPECT_EQ(t.Components[0].items[35], 25.0);
}

TEST_F(SystemFiles, PlantTablesRefuseEntriesBeyondTheirCapacity) {
    espr::EspControls ctl;
    espr::EspPlantNetwork p;
    p.SetPaths();
    // The loops go one past the tables of 30 connections and 50 components. The refused entries
    // leave the counts unchanged and give one message each.
    for (int i = 0; i < 31; ++i) p.AddConnection({"a", 1, 3, "b", 1, 1.0f, 0, 0});
    for (int i = 0; i < 51; ++i) p.AddComponent(ctl, {"d", "c", 1, 0, 0});
    EXPECT_EQ(p.ConnectionCount, 30);
    EXPECT_EQ(p.ComponentCount, 50);
    // The component names also go to the controls, which have room for 16. The 50 accepted
    // components leave 50 - 16 = 34 without a place there. The 51st does not add to this number,
    // as it is refused before its name is passed on.
    EXPECT_EQ(messages().size(), 2u + 34u);  // 16 control-file names, then 34 past them
    ASSERT_TRUE(p.Write("db"));
    EXPECT_NE(read_file(project() + "nets/house.pln").find("# <==FINISH plant component: 50 c\n"),
              std::string::npos);
}

// --- ventilation and AIM-2 ------------------------------------------------------------------

TEST_F(SystemFiles, VentilationFileBySystemType) {
    const std::string head = "#\n# Sample ventilation system input file\n#\n";
    espr::EspVentilation v;
    v.SetPaths();
    ASSERT_TRUE(v.Write());
    // Every type ends with the other fans, which the simulator reads.
    const std::string others = "#    Other fans (point exhaust and supply fans)\n   1   # Type (1=None, 2=Other)\n";
    EXPECT_EQ(read_file(project() + "mvnt/house.vnt"),
              head + "1 # Central Ventilation System (CVS) type (1=None, 2=HRV, 3=Fans with no heat recovery)\n" +
                  others);
    // The same object is used for the following steps, so settings add up. The flow of 30 assigned
    // for type 2 is the one that appears in the output of type 3 further down.
    v.SystemType = 2;
    // The three numbers are temperature, efficiency and power, in the order of the heading in the
    // file. The duct below is set for the supply side alone, and the exhaust duct must then appear
    // as a line of zeros and not be left out.
    v.HighTest = {0, 75, 50};
    v.LowTest = {-25, 64, 50};
    v.SupplyFlow = v.ExhaustFlow = 30;
    v.SupplyDuct = {1, 2, 3, 1.5f, 152.4f, 0.7f};
    ASSERT_TRUE(v.Write());
    EXPECT_EQ(read_file(project() + "mvnt/house.vnt"),
              head +
                  "2 # Central Ventilation System (CVS) type (1=None, 2=HRV, 3=Fans with no heat recovery)\n"
                  "#   HRV test data (temperature C, efficiency %, fan + preheater power watts)\n"
                  "0.00   75.00   50.00 # high\n-25.00   64.00   50.00 # low\n"
                  "# CVS supply air flow rate (L/s)\n30.00   30.00\n"
                  "0.00    # HRV efficiency in cooling mode (used by A/C model, included here for completeness)\n"
                  "0.00   # Preheater capacity (watts)\n"
                  "# CVS temperature control data (flag,low temperature trip, high temperature trip)\n"
                  "7   0.00   0.00 # flag 3 = Temperature controlled, or 1,2,4,5,6,7 = N/A\n"
                  "# HRV duct data\n# Vent. Duct Location: # of zone in which duct is located\n"
                  "# Duct Type: # 1=Flexible, 2=Sheet metal with liner, 3=Ext. insulated Sheet metal\n"
                  "# Sealing Characteristic: # 1=Very Tight, 2=Sealed, 3=Unsealed\n#\n"
                  "# Location,Type,Sealing, Length(m), Diameter(mm),Insul.RSI\n"
                  "    1    2    3    1.5    152.4    0.7  # Supply duct\n"
                  "    0    0    0    0.0    0.0    0.0  # Exhaust duct\n" + others);
    // Fans without heat recovery as the simulator reads them: flows and the
    // fans' power, then the control line (not commented out).
    v.SystemType = 3;
    v.FanPower = 60;
    ASSERT_TRUE(v.Write());
    const std::string fans = read_file(project() + "mvnt/house.vnt");
    EXPECT_NE(fans.find("(watts)\n30.0   30.0   60.0\n"), std::string::npos) << fans;
    EXPECT_NE(fans.find("\n7   0.0    0.0  # flag 3"), std::string::npos) << fans;
    EXPECT_NE(fans.find(others), std::string::npos);
    // Type 2 for the other fans adds a heading and a line with their flows and power. With type 1,
    // as in the steps before, the file ends right after the type line.
    v.OtherFansType = 2;
    v.OtherSupply = 10;
    ASSERT_TRUE(v.Write());
    EXPECT_NE(read_file(project() + "mvnt/house.vnt").find("   2   # Type (1=None, 2=Other)\n# Supply, Exhaust flow(L/s), "
                                                          "Total fan power(watts)\n    10.0"),
              std::string::npos);
}

TEST_F(SystemFiles, AimFileAndItsDefaultsAfterWriting) {
    espr::EspAim a;
    a.SetPaths();
    // The log must be open before the first Write, since the line about the opened file is looked
    // for in it after the second one.
    open_log();
    // The zone count gives both the number of zones that take in outdoor air and their list, hence
    // 3 followed by 1 2 3. The basement stays in this list and is named once more on the next
    // line.
    a.ZoneCount = 3;
    a.InputType = 4;
    a.AirChanges50 = 3.5f;
    a.LeakagePressure = 4;
    a.LeakageAreaGiven = false;
    a.DistributionGiven = 0;
    a.Shielding = {2, 3, 4, 5};
    a.Terrain = 6;
    a.EavesHeight = 5.9f;
    a.Flues = {127, 0, 0, 76.2f, 0};
    ASSERT_TRUE(a.Write());
    const std::string head = "#\n# AIM-2 input file\n#\n#---Blower Door Test--------------------------------------\n";
    const std::string tail =
        "#---Shielding and terrain data----------------------------\n2 3 4 5 6.0\n"
        "#---Height of building eaves (m)--------------------------\n5.90\n"
        "#---Flue diameters (mm)-----------------------------------\n"
        "127.0 0.0 0.0 76.2 0.0 # furnace, fire#1, fire#2, dhw#1, dhw#2.\n"
        "#---Zone indices------------------------------------------\n"
        "1                  # Zone whose temperature used to calculate density of indoor air.\n"
        "3  1  2  3             # Total number of zones receiving infil; indices of zones receive infil.\n"
        "2 0               # Index of basement zone (=0 if no basement).\n"
        "#----------------------------------------------------------------------\n";
    const std::string mid =
        "#                           # Set first number to 6 (and no other data) for energy tight house\n"
        "#---Leakage distribution----------------------------------\n";
    EXPECT_EQ(read_file(project() + "aim/house.aim"),
              head + "4  3.50 4 0 0.0        # blower door input; 3.50 ac/h @50Pa; ELA dP=4Pa; ELA not given.\n" + mid +
                  "0                           # Use default leakage distribution.\n" + tail);
    // Write puts some inputs back to their defaults after it has used them, so a second call with
    // nothing changed gives another file. Input type 4 becomes 1, the pressure 4 becomes 10, the
    // leakage area counts as given, the distribution is written out and the first shielding value
    // goes from 2 to 3. Air change rate, terrain, eaves height and flues are kept.
    ASSERT_TRUE(a.Write());
    EXPECT_EQ(read_file(project() + "aim/house.aim"),
              head + "1  3.50 10 1 0.0        # blower door input; 3.50 ac/h @50Pa; ELA dP=10Pa; ELA given.\n" +
                  mid + "1 0.10  0.60  0.20                 # leakage distribution.\n" +
                  "#---Shielding and terrain data----------------------------\n3 3 4 5 6.0\n" +
                  tail.substr(tail.find("#---Height")));
    EXPECT_NE(log().find("AIM file" + project() + "aim/house.aim open for write\n"), std::string::npos);
    // The basement index is read again at each Write. Setting it to 0 is enough to change the
    // line, without a new call of SetPaths or any other setter.
    espr::BasementZoneIndex() = 0;
    ASSERT_TRUE(a.Write());
    EXPECT_NE(read_file(project() + "aim/house.aim").find("\n0 0               # Index of basement"),
              std::string::npos);
    // A crawl space (zone 2) takes its own outdoor air, not the house's
    // leakage, and is no basement; AIM-2 gives it no fixed rate of its own.
    espr::BasementZoneIndex() = 2;
    espr::CrawlSpaceZoneIndex() = 2;
    ASSERT_TRUE(a.Write());
    EXPECT_NE(read_file(project() + "aim/house.aim")
                  .find("\n2  1  3             # Total number of zones receiving infil; indices of zones receive "
                        "infil.\n0 0               # Index of basement"),
              std::string::npos)
        << read_file(project() + "aim/house.aim");
    // The crawl space index is shared and not part of this object. It goes back to 0 so that a
    // zone 2 marked as crawl space does not affect code that runs later.
    espr::CrawlSpaceZoneIndex() = 0;
    struct {
        int storeys;
        float eaves;
    } eaves[] = {{1, 2.95f}, {2, 2.95f}, {3, 5.9f}, {4, 5.9f}, {5, 8.85f}, {6, 8.85f}};
    // The eaves rise by 2.95 m for each pair of storey numbers: 1 and 2 give 2.95, 3 and 4 give 2
    // x 2.95 = 5.9, 5 and 6 give 3 x 2.95 = 8.85. Both numbers of a pair are tried, so a shift of
    // the steps by one would be noticed.
    for (auto e : eaves) {
        a.SetEavesHeightByStoreys(e.storeys);
        EXPECT_FLOAT_EQ(a.EavesHeight, e.eaves);
    }
}

// --- air-flow network ---------------------------------------------------------------------

const std::string kAfnNodes =
    " Node         Fld. Type   Height    Temperature    Data_1       Data_2\n"
    " north           0    2      2.00000      0.00000         1.00000     0.00000\n"
    " east            0    2      2.00000      0.00000         1.00000    90.00000\n"
    " south           0    2      2.00000      0.00000         1.00000   180.00000\n"
    " west            0    2      2.00000      0.00000         1.00000   270.00000\n"
    " roof            0    2      3.00000     20.00000         0.00000    49.00000\n"
    " Frt Door        0    2      1.00000     20.00000         0.00000   144.00000\n"
    " Comp   Type C+ L+ Description\n"
    " drcrk         120  3  0 Specific air flow crack             m = rho.f[W,L,dP]       \n 1.00000 0.01000 1.00000\n"
    " wincrk        120  3  0 Specific air flow crack             m = rho.f[W,L,dP]       \n 1.00000 0.00500 3.00000\n"
    " soffit        110  2  0 Specific air flow opening           m = rho.f[A,dP]         \n 1.00000 0.01000\n"
    " roofv         110  2  0 Specific air flow opening           m = rho.f[A,dP]         \n 1.00000 0.02000\n"
    " +Node         dHght   -Node         dHght   Comp     Snod1  Snod2\n";

TEST_F(SystemFiles, DefaultAirFlowNetwork) {
    espr::EspAirFlowNetwork n;
    n.SetPaths();
    // The argument limits how many connections are written and also appears as the third number of
    // the first line. Nodes and components do not depend on it: with 0 the connection lines vanish
    // and the 6 nodes and 4 components stay.
    ASSERT_TRUE(n.Write(4));
    EXPECT_EQ(read_file(project() + "nets/house.afn"),
              "    6    4    4    1.000   (nodes, components, connections, wind reduction)\n" + kAfnNodes +
                  " north         0.000   roof           0.000  roofv          no dir       no dir      \n"
                  " south         0.000   roof           0.000  soffit         no dir       no dir      \n"
                  " south         0.000   Frt Door       0.000  wincrk         no dir       no dir      \n"
                  " west          0.000   Frt Door       0.000  drcrk          no dir       no dir      \n"
                  "# infiltration only mass flow network for house.afn\n");
    ASSERT_TRUE(n.Write(0));
    EXPECT_EQ(read_file(project() + "nets/house.afn"),
              "    6    4    0    1.000   (nodes, components, connections, wind reduction)\n" + kAfnNodes +
                  "# infiltration only mass flow network for house.afn\n");
    ASSERT_TRUE(n.WriteReport(0));
    const std::string report = read_file(project() + "nets/FluidFlow.txt");
    // Searching backwards from position 0 can match at the very start and nowhere else, so this is
    // a test of the beginning of the report. A plain find would also accept the text further down.
    EXPECT_EQ(report.rfind("Flow Network Description\n\nnodes          =   6\ncomponents     =   4\nconnections    =   0\n"
              "wind reduction =  1.000\n\n", 0),
              0u);
    EXPECT_NE(report.find("        north water  boundary & known          2.00000      0.00000      1.00000      0.00000\n"), std::string::npos);
    EXPECT_NE(report.find("Fluid, crack width, crack length.\n    1.00    0.01    1.00\n"), std::string::npos);
    const std::string end = "    1.00    0.02\n MFLIST: no more information available!\n";
    // The end of the report is compared by cutting off as many characters as the expected text
    // has. The report must be at least that long; if not, the subtraction wraps round and substr
    // throws.
    EXPECT_EQ(report.substr(report.size() - end.size()), end);
}

TEST_F(SystemFiles, AirFlowNetworkKeepsToItsTables) {
    espr::EspAirFlowNetwork n;
    n.SetPaths();
    // Node numbers start at 1, so node 7 lands at index 6 and raises the count from 6 to 7. Its
    // name is cut to the 11 characters that the node column holds.
    n.SetNode(7, 0, 7, 0, 1, 2, 3, 4, "a name longer than eleven");
    EXPECT_EQ(n.Nodes[6].name, "a name long");
    // Number 51 lies past the node table and 100 past the connection table. Both calls must leave
    // the counts alone, as the two checks after them show, and each gives a message.
    n.SetNode(51, 0, 0, 0, 0, 0, 0, 0, "x");
    n.SetConnection(100, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(n.NodeCount, 7);
    EXPECT_EQ(n.ConnectionCount, 6);
    // The count of 150 is brought down to 99, the size of the connection table, and this gives the
    // third message. The count of messages is checked before the report is written, so what
    // WriteReport may add is not part of it.
    ASSERT_TRUE(n.Write(150));  // a surface-connection count past the table
    const std::string got = read_file(project() + "nets/house.afn");
    EXPECT_EQ(got.substr(0, 20), "    7    4   99    1");
    EXPECT_NE(got.find(" a name long     7    0 "), std::string::npos);
    EXPECT_EQ(messages().size(), 3u);
    ASSERT_TRUE(n.WriteReport(150));
    EXPECT_NE(read_file(project() + "nets/FluidFlow.txt").find("  a name long air    internal & unknown  "),
              std::string::npos);
}

// --- BASESIMP ---------------------------------------------------------------------------

TEST_F(SystemFiles, BasesimpFiles) {
    espr::EspBasement b;
    b.SetPaths();
    open_log();
    // The order is length, width, height, depth and overlap. The height of 3.1 is above the upper
    // limit and is written as 2.50; a later step gives 0.6, which is raised to 1.00.
    b.SetGeometry(10.0f, 8.0f, 3.1f, 1.8f, 0.6f);
    b.InsulationRsi = 2.1f;
    // The conductivity 1.275 is expected as 1.27 and not 1.28, because the nearest float lies just
    // below 1.275 and rounds down at two decimals.
    b.SetSoil(8.5f, 11.0f, 0.2617994f, 1.275f, 8.0f);
    ASSERT_TRUE(b.Write());
    const std::string path = project() + "bsm/basement.bsm";
    EXPECT_EQ(read_file(path),
              "#\n# BASESIMP input file\n#\n2.50 # basement height\n1.80 # basement depth\n"
              "10.00 # basement length\n8.00 # basement width\n"
              "0.60         # overlap (only important for BCCN__1 and BCCN__2)\n"
              "2.100 # basement insulation resistance\n1.27 # soil conductivity\n8.00 # depth of water table\n"
              "8.50 # annually-averaged soil temp.\n11.00 # amplitude of grnd-temp's annual sine wave\n"
              "0.2617994 # phase lag of ground temp's annual sine wave\n");
    EXPECT_NE(log().find("BSM file" + path + " open for write\n"), std::string::npos);
    // The named file holds the same quantities without the heading lines and with other numbers of
    // decimals. The length becomes 10.0 instead of 10.00 and the phase lag 0.26 instead of
    // 0.2617994, so the two formats must not be merged.
    ASSERT_TRUE(b.WriteNamed(4, "garage_slab"));
    EXPECT_EQ(read_file(project() + "bsm/garage_slab.bsm"),
              "2.50      # height\n1.80      # depth\n10.0      # length\n8.0      # width\n"
              "0.60        # overlap (only important for BCCN__1 and BCCN__2)\n"
              "2.10      # basement insulation resistance\n1.27      # soil conductivity\n"
              "8.00      # depth of water table\n8.50      # annually-averaged soil temp.\n"
              "11.00      # amplitude of grnd-temp's annual sine wave\n"
              "0.26      # phase lag of ground temp's annual sine wave\n");
    // Besides the low height, this step makes the width greater than the length. The file then
    // stops after the width line, and the overlap, insulation and soil data are missing from it,
    // while Write still returns true.
    b.Height = 0.6f;
    b.Length = 8.0f;
    b.Width = 10.0f;
    ASSERT_TRUE(b.Write());
    EXPECT_EQ(read_file(path), "#\n# BASESIMP input file\n#\n1.00 # basement height\n1.80 # basement depth\n"
                               "8.00 # basement length\n10.00 # basement width\n");
    ASSERT_TRUE(b.WriteNamed(2, "slab"));
    // The width is still greater than the length, so the named file also stops early. Its four
    // lines are height, depth, length and width, as it has no heading.
    EXPECT_EQ(count_lines(read_file(project() + "bsm/slab.bsm")), 4);
    b.Width = 6.0f;
    b.Overlap = 2.0f;  // deeper than the basement: the file ends after the overlap
    ASSERT_TRUE(b.Write());
    // Length and width are in order again, so the overlap is reached this time. Three heading
    // lines, four dimensions and the overlap make eight.
    EXPECT_EQ(count_lines(read_file(path)), 8);
    // The name unknown stands for a basement without a configuration. Both ways of writing refuse
    // it and create no file, even when WriteNamed is given a usable file name of its own.
    b.SetName("unknown");
    EXPECT_FALSE(b.Write());
    EXPECT_FALSE(b.WriteNamed(2, "other"));
    EXPECT_FALSE(fs::exists(project() + "bsm/unknown.bsm"));
    EXPECT_FALSE(fs::exists(project() + "bsm/other.bsm"));
    const std::string lg = log();
    const std::string fail = "BSM file" + project() + "bsm/unknown.bsm failed to open for write\n";
    ASSERT_NE(lg.find(fail), std::string::npos);
    // The second search begins one character after the first hit and must find nothing. The
    // failure is logged once, by Write, and the refused WriteNamed does not repeat this line.
    EXPECT_EQ(lg.find(fail, lg.find(fail) + 1), std::string::npos);
}

TEST_F(SystemFiles, BasesimpConfigurationNumbers) {
    struct Case {
        const char* code;
        int variant, fromNumber, fromConfiguration;
    };
    // The two numbers of a case differ for unknown codes: SetConfigurationNumber gives -1 and
    // SetConfiguration gives 0. A known code can also give 0, as BCEA with variant 2 does, so a
    // result of 0 from SetConfiguration does not tell these situations apart. Codes are compared
    // whole and in capitals, which is why BCEAX and bcin are unknown.
    const Case cases[] = {{"BCIN", 1, 1, 1},     {"BCEN", 4, 8, 8},      {"BCCN", 3, 68, 68}, {"BCEA", 2, 0, 0},
                          {"BCEA", 9, 129, 129}, {"BCEB", 7, 0, 0},      {"BCEB", 11, 127, 127},
                          {"SCN", 6, 33, 33},    {"SCA", 1, 60, 60},     {"SCB", 2, 35, 35},  {"BCIB", 10, 125, 125},
                          {"BCEAX", 1, -1, 0},   {"bcin", 1, -1, 0},     {"", 1, -1, 0}};
    espr::EspBasement b;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + std::to_string(c.variant));
        b.ConfigurationCode = c.code;
        EXPECT_EQ(b.SetConfigurationNumber(c.variant), c.fromNumber);
        EXPECT_EQ(b.Configuration, c.fromNumber);
        EXPECT_EQ(b.SetConfiguration("any", c.variant), c.fromConfiguration);
    }
    struct Parse {
        const char* code;
        int wall, insulation, third;
    };
    // The letters are read by position. The second gives the wall (C 0, W 1, B 2), the third the
    // insulation (I 0, E 1, C 2, N 3) and the fourth the last number (N 0, A 1, B 2). The same
    // letter can thus mean different numbers: in BCNN the first N gives 3 and the second 0.
    const Parse parses[] = {{"BCIN", 0, 0, 0}, {"BWEA", 1, 1, 1}, {"BBCB", 2, 2, 2}, {"BCNN", 0, 3, 0},
                            {"SCN", 0, 3, 9}};
    for (const Parse& p : parses) {
        // The value 9 is not a result of any letter, so it shows whether an output was written.
        // SCN has no fourth letter, and its third output must still be 9 afterwards: the caller
        // has to give it a value beforehand.
        int w = 9, i = 9, t = 9;
        b.ConfigurationCode = p.code;
        b.ParseConfigurationCode(w, i, t);
        EXPECT_EQ(w, p.wall) << p.code;
        EXPECT_EQ(i, p.insulation) << p.code;
        EXPECT_EQ(t, p.third) << p.code;
    }
}

TEST_F(SystemFiles, ReadersTakeWhatTheyFind) {
    espr::EspBasement b;
    b.SetPaths();
    b.SetGeometry(8.0f, 10.0f, 2.0f, 1.5f, 0.5f);
    ASSERT_TRUE(b.Write());  // width above length: the file ends after the width
    espr::EspBasement r;
    r.SetPaths();
    // The reader is pointed at the file just written. It is a separate object, so what it holds
    // afterwards comes from the file or from its own defaults; the overlap of 0.5 given to the
    // writer is not in the shortened file and reads as 0.
    r.FilePath = b.FilePath;
    ASSERT_TRUE(r.Read());
    EXPECT_FLOAT_EQ(r.Height, 2.0f);
    EXPECT_FLOAT_EQ(r.Length, 10.0f);  // exchanged on reading
    EXPECT_FLOAT_EQ(r.Width, 8.0f);
    EXPECT_FLOAT_EQ(r.Overlap, 0.0f);
    {
        // The file is replaced by one that fails in three ways: it is too short, it holds a number
        // of 600 digits, far beyond the range of a float, and it ends in words. Read still returns
        // true, so true means that the file could be opened and not that its values are complete.
        std::FILE* f = std::fopen(b.FilePath.c_str(), "w");
        std::fputs("x\n", f);
        std::fputs((std::string(600, '9') + "\nnot a number\n").c_str(), f);
        std::fclose(f);
    }
    EXPECT_TRUE(r.Read());  // a short or corrupt file reads what it can
    r.FilePath = project() + "bsm/none.bsm";
    EXPECT_FALSE(r.Read());
    espr::EspAim a;
    a.SetPaths();
    EXPECT_FALSE(a.Read());
    espr::EspAirFlowNetwork n;
    n.SetPaths();
    EXPECT_FALSE(n.Read());
    // The network cannot be read before its file exists and can be read once Write has made it.
    // The two checks around this line use the same object and path.
    ASSERT_TRUE(n.Write(6));
    EXPECT_TRUE(n.Read());
}

// --- unwritable files --------------------------------------------------------------------

TEST_F(SystemFiles, FilesThatCannotBeWrittenAreReported) {
    // Taking away the project directory makes the opening of each file fail, whatever rights the
    // user running the tests has. The paths are set afterwards and still point into the missing
    // directory.
    fs::remove_all(project());
    espr::EspIpv ipv;
    espr::EspHvac hvac;
    espr::EspDhw dhw;
    espr::EspAim aim;
    espr::EspBasement bsm;
    espr::EspPlantNetwork pln;
    ipv.SetPaths();
    hvac.SetPaths();
    dhw.SetPaths();
    aim.SetPaths();
    bsm.SetPaths();
    pln.SetPaths();
    open_log();
    EXPECT_FALSE(ipv.Write("d"));
    EXPECT_FALSE(hvac.Write(false, 0));
    EXPECT_FALSE(dhw.Write());
    EXPECT_FALSE(aim.Write());
    EXPECT_FALSE(bsm.Write());
    EXPECT_FALSE(pln.Write("db"));
    // The six failed calls give one message each, so a writer that stays silent or reports twice
    // is noticed. The log lines below differ in wording from writer to writer and are matched as
    // they are, including the missing blank after AIM file.
    EXPECT_EQ(messages().size(), 6u);
    const std::string lg = log();
    EXPECT_NE(lg.find("AIM file" + project() + "aim/house.aim failed to open for write\n"), std::string::npos);
    EXPECT_NE(lg.find("Pln file " + project() + "nets/house.pln failed to open for write\n"), std::string::npos);
    EXPECT_NE(lg.find("Error: \"HVAC\" the file " + project() + "hvac/house.hvac could not be written.\n"),
              std::string::npos);
}

}  // namespace
