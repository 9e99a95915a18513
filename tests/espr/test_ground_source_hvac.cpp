// A ground-source heat pump (the simulator's type 8, unit 4) in the HVAC
// file: with baseboards backing it up and no cooling, and beside an air
// conditioner of its own, which is an air-source unit (type 7, unit 1)
// whatever the heat pump is.
#include <fstream>
#include <string>
#include <vector>

#include "espr/esp_components.h"
#include "espr/esp_model_check.h"
#include "system_fixture.h"

namespace {

using espr_test::read_file;

class GroundSourceHvac : public espr_test::SystemFileTest {};

// Worked from the blocks the file holds, for a heat pump of 8000 W and COP
// 2.5 backed by 10000 W at 0.80, the cooling shares 1000 + 4000 W:
// - baseboards, unrestricted at -5 C, no cooling: two systems, the
//   baseboards' block (type 3, priority 2), the heat pump's (8 1 1, unit 4
//   on the one zone), its control naming the baseboards as system 1;
// - a furnace, balance point, an air conditioner of its own: three
//   systems, the furnace's block (type 1, furnace 5 on fuel 2), the heat
//   pump's, and a cooling block of type 7, unit 1, 5000 W at COP 3.0 on
//   its own heating system 1.
TEST_F(GroundSourceHvac, BlocksOfTheHeatPumpAndItsNeighbours) {
    struct Case {
        const char* name;
        int backup, control;
        float cutOff;
        bool cooling;
        std::vector<std::string> lines, absent;
    };
    const Case cases[] = {
        {"baseboards, unrestricted, no cooling", 3, 3, -5.0f, false,
         {"2 100.0        # Number of HVAC systems, site altitude\n",
          "3 2 1 #HVAC SysType; SysPriority; NumZonesServed  *** HP_H ***\n",
          "1 1.0 10000 0.80 1 -1.00 # Z1 fracZ1; BaseCap, eff; FanMode FanPwr\n", "8 1 1\n", "1 4 1 1.0 #\n",
          "8000.0 2.5 #\n", "-1.0 -1.0 1 1 -1.0 0.0 -1.0 1 -1.0 #HPFlowRate;Rating;FanMode\n",
          "3 -5 3 1 #TempCtrl;Cut-offTemp;BackupSysType;BackupSysNum\n"},
         {"HP_H_C"}},
        {"furnace, balance point, an air conditioner of its own", 1, 1, 0.0f, true,
         {"3 100.0        # Number of HVAC systems, site altitude\n",
          "1 2 1 #HVAC SysType; SysPriority; NumZonesServed  *** HP_H ***\n",
          "5 2 1 1.0 10000.0 0.8 1 -1.0 0.0 0.0 1 #Furnace;Fuel;Zone1;Frac1\n", "8 1 1\n", "1 4 1 1.0 #\n",
          "8000.0 2.5 #\n", "1 0 1 1 #TempCtrl;Cut-offTemp;BackupSysType;BackupSysNum\n",
          "7 1 1   # HVACSysType,SysPr;NumZones     ***HP_H_C***   \n", "2 1 1 1.0 #HP Fn/HP Type/Num 1st zone",
          "5000.0 3.0 #Heat Pump Cooling Capacity/Cooling COP\n",
          "1 1 # System Number for Heating Control Function Cooling\n"},
         {"2 4 1 1.0 #HP Fn"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        espr::EspHvac h;
        espr_test::set_heat_pump(h, {.type = 8,
                                     .backup = c.backup,
                                     .control = c.control,
                                     .cutOff = c.cutOff,
                                     .cooling = c.cooling,
                                     .pumpCools = false,
                                     .heatingCapacity = 10000.0f,
                                     .pumpCapacity = 8000.0f,
                                     .efficiency = 0.8f,
                                     .cop = 2.5f});
        ASSERT_TRUE(h.Write(false, 0));
        const std::string got = read_file(project() + "hvac/house.hvac");
        for (const std::string& l : c.lines) EXPECT_NE(got.find(l), std::string::npos) << l << "\n" << got;
        for (const std::string& l : c.absent) EXPECT_EQ(got.find(l), std::string::npos) << l << "\n" << got;
        // The file agrees with the house it is for.
        const std::string cfg = project() + "cfg/house.cfg";
        std::ofstream(cfg) << "* CONFIGURATION3.0\n*zon   1\n*geo ../zones/main.geo\n*zend\n*hvac ../hvac/house.hvac\n"
                           << "*gshp ../hvac/house.gshp\n";
        espr::EspHouseFacts f;
        f.known = true;
        f.windows = -1;
        f.heatedZones = {1};
        f.cools = c.cooling;
        f.heatPump = 8;
        f.heatPumpCools = false;
        f.backup = c.backup;
        std::string why;
        for (const std::string& p : espr::CheckWrittenModel(cfg, f).houseProblems) why += p + "\n";
        EXPECT_EQ(why, "") << got;
    }
}

}  // namespace
