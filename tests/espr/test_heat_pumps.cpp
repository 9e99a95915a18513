// Heat pumps and cooling in the exported model: the control the simulator
// runs a heat pump by, the HVAC file's heat-pump, back-up and cooling
// blocks, the translation from the house's heating and cooling record, and
// the check of the written files against the house.
#include "test_common.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "espr/esp_components.h"
#include "espr/esp_house_doc.h"
#include "espr/esp_model_check.h"
#include "house_fixture.h"
#include "system_fixture.h"

namespace {

namespace fs = std::filesystem;
using espr_test::read_file;

class HeatPumpFiles : public espr_test::SystemFileTest {};

// The control from the house's cut-off kind (1 balance point, 2
// restricted, 3 unrestricted) and temperature.  A restricted control keeps
// the house's cut-off to the whole degree, inside the simulator's -15 to
// 50 C; an air-source unit under the two others is restricted at -12 C,
// its lowest operating temperature; a ground-source unit keeps its kind.
TEST(HeatPumpControl, FromTheHousesKindAndCutOff) {
    struct Case {
        int kind;
        float cutOff;
        bool ground;
        int wantKind;
        float wantCutOff;
    };
    const Case cases[] = {
        {2, -10.0f, false, 2, -10.0f}, {2, -7.6f, false, 2, -8.0f}, {2, -25.0f, false, 2, -15.0f},
        {2, 60.0f, true, 2, 50.0f},    {1, 0.0f, false, 2, -12.0f}, {3, 0.0f, false, 2, -12.0f},
        {0, 5.0f, false, 2, -12.0f},   {1, 0.0f, true, 1, 0.0f},    {3, -5.0f, true, 3, 0.0f},
        {0, 0.0f, true, 1, 0.0f},      {2, std::nanf(""), false, 2, -12.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.cutOff) + (c.ground ? " ground" : " air"));
        const espr::EspHeatPumpControl got = espr::HeatPumpControl(c.kind, c.cutOff, c.ground);
        EXPECT_EQ(got.kind, c.wantKind);
        EXPECT_FLOAT_EQ(got.cutOff, c.wantCutOff);
    }
}

// The heat-pump blocks as written: the back-up first (baseboards as the
// simulator's type 3, a boiler as type 2), the heat pump with its own
// capacity and the house's control, and a cooling block that is the heat
// pump's own cooling mode (its type and unit, naming the heat pump's
// system 2) or an air conditioner of its own (type 7, unit 1, system 1).
TEST_F(HeatPumpFiles, BackUpControlAndCooling) {
    struct Case {
        const char* name;
        int type, backup, control;
        float cutOff;
        bool cooling, pumpCools;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"air source, baseboards, restricted", 7, 3, 2, -10.0f, false, false,
         {"2 100.0        # Number of HVAC systems, site altitude\n",
          "3 2 1 #HVAC SysType; SysPriority; NumZonesServed  *** HP_H ***\n",
          "1 1.0 10000 0.80 1 -1.00 # Z1 fracZ1; BaseCap, eff; FanMode FanPwr\n", "7 1 1\n", "1 1 1 1.0 #\n",
          "8000.0 2.5 #\n", "2 -10 3 1 #TempCtrl;Cut-offTemp;BackupSysType;BackupSysNum\n"}},
        {"ground source, boiler, balance point, cooling itself", 8, 2, 1, 0.0f, true, true,
         {"3 100.0        # Number of HVAC systems, site altitude\n",
          "2 2 1 #HVAC SysType; SysPriority; NumZonesServed  *** HP_H ***\n",
          "5 2 1 1.0 10000.0 0.8 1 -1.0 0.0 0.0 1 #Furnace;Fuel;Zone1;Frac1\n", "8 1 1\n", "1 4 1 1.0 #\n",
          "1 0 2 1 #TempCtrl;Cut-offTemp;BackupSysType;BackupSysNum\n",
          "8 1 1   # HVACSysType,SysPr;NumZones     ***HP_H_C***   \n", "2 4 1 1.0 #HP Fn/HP Type/Num 1st zone",
          "5000.0 3.0 #Heat Pump Cooling Capacity/Cooling COP\n",
          "2 1 # System Number for Heating Control Function Cooling\n"}},
        {"air source, furnace, an air conditioner of its own", 7, 1, 2, -12.0f, true, false,
         {"3 100.0        # Number of HVAC systems, site altitude\n",
          "1 2 1 #HVAC SysType; SysPriority; NumZonesServed  *** HP_H ***\n",
          "7 1 1   # HVACSysType,SysPr;NumZones     ***HP_H_C***   \n", "2 1 1 1.0 #HP Fn/HP Type/Num 1st zone",
          "1 1 # System Number for Heating Control Function Cooling\n"}},
        // A ground-source unit (unit 4) with baseboards and no cooling: two
        // systems, the baseboards' block, the heat pump's, its control
        // naming the baseboards as system 1.
        {"ground source, baseboards, unrestricted, no cooling", 8, 3, 3, -5.0f, false, false,
         {"2 100.0        # Number of HVAC systems, site altitude\n",
          "3 2 1 #HVAC SysType; SysPriority; NumZonesServed  *** HP_H ***\n",
          "1 1.0 10000 0.80 1 -1.00 # Z1 fracZ1; BaseCap, eff; FanMode FanPwr\n", "8 1 1\n", "1 4 1 1.0 #\n",
          "8000.0 2.5 #\n", "-1.0 -1.0 1 1 -1.0 0.0 -1.0 1 -1.0 #HPFlowRate;Rating;FanMode\n",
          "3 -5 3 1 #TempCtrl;Cut-offTemp;BackupSysType;BackupSysNum\n"}},
        // A ground-source unit beside an air conditioner of its own: the
        // conditioner is an air-source unit (type 7, unit 1), 1000 + 4000 W
        // at COP 3.0, on its own heating system 1.
        {"ground source, furnace, an air conditioner of its own", 8, 1, 1, 0.0f, true, false,
         {"3 100.0        # Number of HVAC systems, site altitude\n",
          "1 2 1 #HVAC SysType; SysPriority; NumZonesServed  *** HP_H ***\n", "8 1 1\n", "1 4 1 1.0 #\n",
          "1 0 1 1 #TempCtrl;Cut-offTemp;BackupSysType;BackupSysNum\n",
          "7 1 1   # HVACSysType,SysPr;NumZones     ***HP_H_C***   \n", "2 1 1 1.0 #HP Fn/HP Type/Num 1st zone",
          "5000.0 3.0 #Heat Pump Cooling Capacity/Cooling COP\n",
          "1 1 # System Number for Heating Control Function Cooling\n"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        espr::EspHvac h;
        espr_test::set_heat_pump(h, {.type = c.type,
                                     .backup = c.backup,
                                     .control = c.control,
                                     .cutOff = c.cutOff,
                                     .cooling = c.cooling,
                                     .pumpCools = c.pumpCools,
                                     .heatingCapacity = 10000.0f,
                                     .pumpCapacity = 8000.0f,
                                     .efficiency = 0.8f,
                                     .cop = 2.5f});
        ASSERT_TRUE(h.Write(false, 0));
        const std::string got = read_file(project() + "hvac/house.hvac");
        for (const std::string& l : c.lines) EXPECT_NE(got.find(l), std::string::npos) << l << "\n" << got;
        // The file reads back whole and agrees with the house it is for.
        const std::string cfg = project() + "cfg/house.cfg";
        std::ofstream(cfg) << "* CONFIGURATION3.0\n*zon   1\n*geo ../zones/main.geo\n*zend\n*hvac ../hvac/house.hvac\n"
                           << (c.type == 8 ? "*gshp ../hvac/house.gshp\n" : "");
        espr::EspHouseFacts f;
        f.known = true;
        f.windows = -1;
        f.heatedZones = {1};
        f.cools = c.cooling;
        f.heatPump = c.type;
        f.heatPumpCools = c.pumpCools;
        f.backup = c.backup;
        const espr::EspWrittenModelCheck check = espr::CheckWrittenModel(cfg, f);
        std::string why;
        for (const std::string& p : check.houseProblems) why += p + "\n";
        EXPECT_TRUE(check.houseProblems.empty()) << why << got;
    }
}

// The check of the written HVAC file against the house finds each fault
// put into a good file: a cooling block missing, the heat pump's back-up of
// another kind or missing, an air-source unit left to its balance point, a
// count of systems that is not the file's, a zone the heating does not
// serve, a ground-source unit written as air source.
TEST_F(HeatPumpFiles, CheckFindsWhatTheHvacFileLacksOfTheHouse) {
    espr::EspHvac h;
    espr_test::set_heat_pump(h, {.type = 7,
                                 .backup = 1,
                                 .control = 2,
                                 .cutOff = -10.0f,
                                 .cooling = true,
                                 .pumpCools = true,
                                 .heatingCapacity = 10000.0f,
                                 .pumpCapacity = 8000.0f,
                                 .efficiency = 0.8f,
                                 .cop = 2.5f});
    ASSERT_TRUE(h.Write(false, 0));
    const std::string path = project() + "hvac/house.hvac";
    const std::string good = read_file(path);
    const std::string cfg = project() + "cfg/house.cfg";
    std::ofstream(cfg) << "* CONFIGURATION3.0\n*zon   1\n*geo ../zones/main.geo\n*zend\n*zon   2\n*geo "
                          "../zones/basement.geo\n*zend\n*hvac ../hvac/house.hvac\n";
    espr::EspHouseFacts f;
    f.known = true;
    f.windows = -1;
    f.heatedZones = {1};
    f.cools = true;
    f.heatPump = 7;
    f.heatPumpCools = true;
    f.backup = 1;
    auto problems = [&](const std::string& text, const espr::EspHouseFacts& facts) {
        std::ofstream(path) << text;
        std::string all;
        for (const std::string& p : espr::CheckWrittenModel(cfg, facts).houseProblems) all += p + "\n";
        return all;
    };
    ASSERT_EQ(problems(good, f), "");
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string t = good;
        const std::size_t at = t.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) t.replace(at, from.size(), to);
        return t;
    };
    struct Case {
        const char* name;
        std::string text;
        espr::EspHouseFacts facts;
        const char* finding;
    };
    espr::EspHouseFacts baseboards = f, twoZones = f, ground = f, dry = f;
    baseboards.backup = 3;
    twoZones.heatedZones = {1, 2};
    ground.heatPump = 8;
    dry.cools = dry.heatPumpCools = false;
    const std::string coolingBlock = good.substr(good.find("7 1 1   # HVACSysType"));
    const Case cases[] = {
        {"no cooling block", replaced("3 100.0", "2 100.0").substr(0, good.find("7 1 1   # HVACSysType")), f,
         "the house cools and the HVAC file holds no cooling block"},
        {"cooling for a house that does not", good, dry, "the house does not cool"},
        {"the cooling not linked", replaced("2 1 # System Number", "1 1 # System Number"), f,
         "not the heat pump's cooling"},
        {"a furnace back-up for baseboards", good, baseboards, "the heat pump's back-up is of type 1"},
        {"the back-up missing", replaced("-10 1 1 #TempCtrl", "-10 1 4 #TempCtrl"), f, "not in the file"},
        {"balance point in deep cold", replaced("2 -10 1 1 #TempCtrl", "1 0 1 1 #TempCtrl"), f,
         "not in control below -12 C"},
        {"a cut-off below the simulator's", replaced("2 -10 1 1 #TempCtrl", "2 -20 1 1 #TempCtrl"), f,
         "outside the simulator's"},
        {"one system more declared", replaced("3 100.0", "4 100.0"), f, "ends before system 4"},
        {"a block more than declared", good + coolingBlock, f, "holds more than the 3 systems it declares"},
        {"the basement heated by nothing", good, twoZones, "zone 2 is heated by no HVAC system"},
        {"an air-source unit for a ground-source one", good, ground, "the heat pump is of type 7 and unit 1"},
        // Each zone served takes a fraction above 0 and at most 1 of the
        // capacity, and together they reach the whole of it.
        {"a zone of no capacity", replaced("1 1 1 1.0 #", "1 1 1 0.0 #"), f, "zone 1 takes a fraction of 0.000000"},
        {"a fraction below 0", replaced("1 1 1 1.0 #", "1 1 1 -0.5 #"), f, "zone 1 takes a fraction of -0.500000"},
        {"a fraction above 1", replaced("1 1 1 1.0 #", "1 1 1 1.2 #"), f, "zone 1 takes a fraction of 1.200000"},
        {"fractions short of the capacity", replaced("1 1 1 1.0 #", "1 1 1 0.5 #"), f,
         "fractions adding up to 0.500000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string found = problems(c.text, c.facts);
        EXPECT_NE(found.find(c.finding), std::string::npos) << found << "\n" << c.text;
    }
}

// ---- the translation of the house's heat pump ------------------------------------------

class HeatPumpHouses : public espr_test::HouseExportTest {};

// Every heat-pump kind with every back-up, cooling itself, beside an air
// conditioner or not cooling: the written model holds the house's heat
// pump (kind 1 air source: type 7; kinds 2 and 3 from the ground: type 8
// with the ground loop's file), its back-up (baseboards type 3, furnace 1,
// boiler 2), the house's control and the cooling the house has, and the
// export's own check of the files against the house finds nothing.
TEST_F(HeatPumpHouses, EveryKindBackUpAndCooling) {
    int n = 0;
    for (int kind : {1, 2, 3})
        for (int heating : {1, 2, 3})
            for (int cooling : {0, 1, 2}) {
                SCOPED_TRACE("kind " + std::to_string(kind) + ", heating " + std::to_string(heating) + ", cooling " +
                             std::to_string(cooling));
                espr_test::TestHouse h;
                h.title = "hp" + std::to_string(++n) + ".hse";
                espr_test::HousePlan s;
                s.heatingKind = heating;
                s.heatPumpKind = kind;
                espr_test::build_house(h, s);
                CHeatCoolData* r = h.first<CHeatCoolData>(kTypeHeatCool);
                r->heatPumpCapacity = 9;
                r->cutOffType = 2;
                r->cutOffTemperature = -8;
                r->heatPumpCooling = cooling == 1 ? 2 : 1;
                r->separateAirConditioner = cooling == 2 ? 1 : 0;
                r->coolingCapacity = 6;
                const std::string cfg = export_house(h);
                ASSERT_FALSE(cfg.empty());
                const std::string root = fs::path(cfg).parent_path().parent_path().string() + "/";
                const std::string stem = fs::path(cfg).stem().string();
                const std::string hvac = read_file(root + "hvac/" + stem + ".hvac");
                const int type = kind == 1 ? 7 : 8, backup = heating == 1 ? 3 : heating == 3 ? 2 : 1;
                std::istringstream in(hvac);
                int declared = 0, first = 0;
                in >> declared;
                in.ignore(1000, '\n');
                in >> first;
                EXPECT_EQ(declared, cooling ? 3 : 2) << hvac;
                EXPECT_EQ(first, backup) << hvac;
                // The heated basement is served with the main zone: two zones.
                EXPECT_NE(hvac.find("\n" + std::to_string(type) + " 1 2\n"), std::string::npos) << hvac;
                EXPECT_NE(hvac.find("9000.0 2.0 #\n"), std::string::npos) << hvac;  // the heat pump's own 9 kW
                EXPECT_NE(hvac.find("2 -8 " + std::to_string(backup) + " 1 #TempCtrl"), std::string::npos) << hvac;
                if (cooling == 1) {
                    EXPECT_NE(hvac.find(std::to_string(type) + " 1 2   # HVACSysType"), std::string::npos) << hvac;
                    EXPECT_NE(hvac.find("9000.0 3.0 #Heat Pump Cooling"), std::string::npos) << hvac;
                    EXPECT_NE(hvac.find("2 1 # System Number"), std::string::npos) << hvac;
                } else if (cooling == 2) {
                    EXPECT_NE(hvac.find("7 1 2   # HVACSysType"), std::string::npos) << hvac;
                    EXPECT_NE(hvac.find("6000.0 3.0 #Heat Pump Cooling"), std::string::npos) << hvac;
                    EXPECT_NE(hvac.find("1 1 # System Number"), std::string::npos) << hvac;
                }
                const std::string text = read_file(cfg);
                EXPECT_EQ(text.find("*gshp") != std::string::npos, type == 8) << text;
                espr::EspHouseFacts f;
                f.known = true;
                f.windows = 4;  // one window a wall
                f.heatedZones = {1, 2};
                f.cools = cooling != 0;
                f.heatPump = type;
                f.heatPumpCools = cooling == 1;
                f.backup = backup;
                const espr::EspWrittenModelCheck check = espr::CheckWrittenModel(cfg, f);
                std::string why;
                for (const std::string& p : check.problems) why += p + "\n";
                EXPECT_TRUE(check.ok()) << why << hvac;
                for (const std::string& m : espr::EspMessageLog::Instance().messages)
                    EXPECT_EQ(m.find("does not hold"), std::string::npos) << m;
            }
}

// A heat pump of either type heats the zones as a furnace does: the
// control file of a house with a ground-source heat pump (type 8) or an
// air-source one (type 7) is the furnace house's.
TEST_F(HeatPumpHouses, EitherTypeTakesTheFurnacesZoneControls) {
    std::vector<std::string> ctl;
    int n = 0;
    for (int kind : {0, 1, 3}) {
        espr_test::TestHouse h;
        h.title = "ctl.hse";
        espr_test::HousePlan s;
        s.heatPumpKind = kind;
        espr_test::build_house(h, s);
        const std::string cfg = export_house(h);
        ASSERT_FALSE(cfg.empty()) << kind;
        ++n;
        ctl.push_back(read_file(fs::path(cfg).parent_path().parent_path().string() + "/ctl/ctl.ctl"));
        ASSERT_FALSE(ctl.back().empty());
    }
    EXPECT_EQ(ctl[1], ctl[0]);
    EXPECT_EQ(ctl[2], ctl[0]);
}

}  // namespace

// ---- the basement's share of the heating capacity ------------------------------------

// The basement's share of the design month's loss, terms 10 to 17 (its
// envelope, the last of them included) of terms 1 to 25 and 27 (26 is
// already in 10 to 17): a month of terms 10 to 16 at 30 W in all, 17 at
// 10 W, the others at 60 W in all and 26 at 50 W gives 40 / 100 = 0.40; a
// smaller month (half of each) is not the design month.  The HVAC file
// then lets the main zone take 1.25 x 0.60 = 0.75 and the basement
// 1.25 x 0.40 = 0.50 of the heating capacity (the control keeps 0.60/0.40);
// at a basement share of 0.10 the main zone's 1.25 x 0.90 is capped at the
// whole capacity and the basement's 0.125 goes up to 0.13.
TEST_F(HeatPumpFiles, BasementShareOfTheDesignLossWithItsLastTerm) {
    auto q = [](int month, int term) -> double {
        const double scale = month == 1 ? 1.0 : 0.5;
        if (term >= 10 && term <= 16) return scale * 30.0 / 7;
        if (term == 17) return scale * 10.0;
        if (term == 26) return scale * 50.0;
        return scale * 60.0 / 18;  // terms 1-9, 18-25 and 27
    };
    const std::optional<float> share = espr::FoundationShareOfLoss(q);
    ASSERT_TRUE(share.has_value());
    EXPECT_NEAR(*share, 0.40f, 1e-6f);
    EXPECT_FALSE(espr::FoundationShareOfLoss([](int, int) { return 0.0; }).has_value());
    espr::EspHvac h;
    h.SetPaths();
    espr::reset_zone_array();
    h.SetBasementLoadShare(*share);
    h.SetZones(3, 1, true);
    EXPECT_FLOAT_EQ(h.MainShare, 0.60f);
    EXPECT_FLOAT_EQ(h.BasementShare, 0.40f);
    h.PrimarySystemType = 1;
    h.FuelType = 2;
    h.HeatingFlag = true;
    h.HeatingCapacity = 10000.0f;
    ASSERT_TRUE(h.Write(false, 1));
    EXPECT_NE(read_file(project() + "hvac/house.hvac").find(" 1 0.75 2 0.50 10000 "), std::string::npos)
        << read_file(project() + "hvac/house.hvac");
    espr::reset_zone_array();
    h.SetBasementLoadShare(0.10f);
    h.SetZones(3, 1, true);
    ASSERT_TRUE(h.Write(false, 1));
    EXPECT_NE(read_file(project() + "hvac/house.hvac").find(" 1 1.00 2 0.13 10000 "), std::string::npos)
        << read_file(project() + "hvac/house.hvac");
}

// The house's air conditioner cools whichever zone is warm: its cooling
// block gives the main zone and the basement each the whole of its 628.5 W
// (with the heating's 0.46/0.54 split of the design loss the main floor of
// a Yellowknife house could take only 289 W of it), while the heating block
// keeps 1.25 x 0.46 = 0.58 and 1.25 x 0.54 = 0.68 of the furnace.
TEST_F(HeatPumpFiles, TheAirConditionerCoolsEachZoneWithItsWholeCapacity) {
    espr::EspHvac h;
    h.SetPaths();
    espr::reset_zone_array();
    h.SetBasementLoadShare(0.54f);
    h.SetZones(3, 1, true);
    h.PrimarySystemType = 1;
    h.FuelType = 2;
    h.HeatingFlag = true;
    h.HeatingCapacity = 24000.0f;
    h.CoolingMode = 1;
    h.CoolingCapacity = 628.5f;
    h.SetCapacities(true);
    ASSERT_TRUE(h.Write(false, 1));
    const std::string hvac = read_file(project() + "hvac/house.hvac");
    EXPECT_NE(hvac.find(" 1 0.58 2 0.68 24000 "), std::string::npos) << hvac;
    EXPECT_NE(hvac.find("\n2 1 1 1.00 2 1.00 #HP Fn/HP Type/Num 1st zone/Frac of cap"), std::string::npos) << hvac;
    EXPECT_NE(hvac.find("\n628.5 3.0 #Heat Pump Cooling Capacity/Cooling COP"), std::string::npos) << hvac;
}

// The check of the written files counts the house's windows: a window
// lost from a zone's geometry is found, one the export named as left out
// is not counted against it.
TEST_F(HeatPumpHouses, CheckCountsTheHousesWindows) {
    espr_test::TestHouse h;
    h.title = "windows.hse";
    espr_test::build_house(h, {});
    const std::string cfg = export_house(h);
    ASSERT_FALSE(cfg.empty());
    for (const std::string& m : espr::EspMessageLog::Instance().messages)
        EXPECT_EQ(m.find("does not hold"), std::string::npos) << m;
    const std::string geo = fs::path(cfg).parent_path().parent_path().string() + "/zones/main.geo";
    std::string text = read_file(geo);
    const std::size_t at = text.find("  TRAN  ");
    ASSERT_NE(at, std::string::npos) << text;
    text.replace(at, 8, "  OPAQ  ");
    std::ofstream(geo) << text;
    espr::EspHouseFacts f;
    f.known = true;
    f.windows = 4;
    const espr::EspWrittenModelCheck lost = espr::CheckWrittenModel(cfg, f);
    ASSERT_EQ(lost.houseProblems.size(), 1u);
    EXPECT_NE(lost.houseProblems[0].find("the house has 4 windows, the export named 0 as left out, and the zones hold 3"),
              std::string::npos)
        << lost.houseProblems[0];
    f.windowsLeftOut = 1;
    EXPECT_TRUE(espr::CheckWrittenModel(cfg, f).houseProblems.empty());
}
