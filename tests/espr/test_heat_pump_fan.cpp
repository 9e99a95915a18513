// The heat pump in the HVAC file as the simulator reads it.
//
// Its circulation-fan line: as the simulator
// reads it: flow rate, flow rate at rating, fan mode, fan position, fan
// power, outdoor fan power, the fan's power in auto mode, fan position at
// rating and fan power at rating.  The simulator caps each zone at its share
// of the pump's capacity plus the auto-mode power and calls the back-up
// above the cut-off only once the part-load ratio, load / (capacity + fan
// power), reaches 0.99; an auto-mode power of 0 keeps that ratio at
// capacity / (capacity + fan power) (0.90 in a Yellowknife house with a
// 7.5 kW unit, whose basement then fell to 3.5 C against its 19 C), and the
// zones fall as far as the weather takes them.  -1 lets the simulator take the fan's own power there.
#include "test_common.h"

#include <sstream>
#include <string>
#include <vector>

#include "espr/esp_components.h"
#include "house_fixture.h"
#include "system_fixture.h"

namespace {

using espr_test::read_file;

class HeatPumpFanLine : public espr_test::SystemFileTest {};

// The fields of the first line of the file that ends with `tag`.
std::vector<std::string> fields_of(const std::string& file, const std::string& tag) {
    std::istringstream in(file);
    for (std::string line; std::getline(in, line);) {
        if (line.find(tag) == std::string::npos) continue;
        std::istringstream l(line.substr(0, line.find('#')));
        std::vector<std::string> out;
        for (std::string w; l >> w;) out.push_back(w);
        return out;
    }
    return {};
}

TEST_F(HeatPumpFanLine, AutoModePowerIsTheFansOwnInEveryHeatPumpBlock) {
    struct Case {
        const char* name;
        int type, backup;
        bool pumpCools;
    };
    const Case cases[] = {
        {"air source, furnace back-up", 7, 1, false},
        {"air source, boiler back-up", 7, 2, false},
        {"air source, baseboards, cooling itself", 7, 3, true},
        {"ground source, furnace, cooling itself", 8, 1, true},
        {"ground source, baseboards", 8, 3, false},
    };
    // Flow rates and the fan's power left to the simulator (-1), the fan in
    // auto mode (1) blowing through (1), no outdoor fan of its own (0), the
    // auto-mode power the fan's (-1), and the rating's position and power.
    const std::vector<std::string> expected = {"-1.0", "-1.0", "1", "1", "-1.0", "0.0", "-1.0", "1", "-1.0"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        espr::EspHvac h;
        espr_test::set_heat_pump(h, {.type = c.type,
                                     .backup = c.backup,
                                     .control = 2,
                                     .cutOff = -12.0f,
                                     .cooling = c.pumpCools,
                                     .pumpCools = c.pumpCools,
                                     .heatingCapacity = 26000.0f,
                                     .pumpCapacity = 7500.0f,
                                     .efficiency = 0.78f,
                                     .cop = 2.0f});
        ASSERT_TRUE(h.Write(false, 0));
        const std::string got = read_file(project() + "hvac/house.hvac");
        EXPECT_EQ(fields_of(got, "#HPFlowRate;Rating;FanMode"), expected) << got;
        if (c.pumpCools) EXPECT_EQ(fields_of(got, "#HP FlowRate & Rating/CircFanMode"), expected) << got;
    }
}

// The heat pump's capacity line ("CAPACITY COP #"): a heat pump sized from
// the heating capacity (the wizard sizes a ground-source one so) has, in the
// house's calculation, the heating capacity the core worked out, which is
// the back-up furnace's capacity in the file; one of its own capacity keeps
// its 9 kW.  (A Winnipeg bungalow's 17 kW ground-source unit exported at its
// unused 7.5 kW left the basement 4.4 C below its set point.)
class HeatPumpCapacityLine : public espr_test::HouseExportTest {};

TEST_F(HeatPumpCapacityLine, SizedFromTheHeatingCapacityOrItsOwn) {
    for (int kind : {1, 2}) {
        for (int sized : {0, 1}) {
            SCOPED_TRACE("heat-pump kind " + std::to_string(kind) + ", sized from capacity " + std::to_string(sized));
            espr_test::TestHouse h;
            h.title = "hpcap" + std::to_string(kind) + std::to_string(sized) + ".hse";
            espr_test::HousePlan plan;
            plan.heatingKind = 2;  // a furnace backs it up
            plan.heatPumpKind = kind;
            espr_test::build_house(h, plan);
            CHeatCoolData* r = h.first<CHeatCoolData>(kTypeHeatCool);
            r->heatPumpCapacity = 9;
            r->heatPumpSizedFromCapacity = static_cast<std::int16_t>(sized);
            const std::string cfg = export_house(h);
            ASSERT_FALSE(cfg.empty());
            const std::string root = std::filesystem::path(cfg).parent_path().parent_path().string() + "/";
            const std::string hvac = read_file(root + "hvac/" + std::filesystem::path(cfg).stem().string() + ".hvac");
            // The furnace line: type, fuel, zone, share, zone, share, capacity.
            const std::vector<std::string> furnace = fields_of(hvac, "#Furnace;Fuel;Zone1;Cap1;Zone2;Cap2");
            ASSERT_GE(furnace.size(), 7u) << hvac;
            const double backup = std::stod(furnace[6]);
            EXPECT_GT(backup, 9000.0) << hvac;
            std::istringstream in(hvac);
            double pump = -1;
            for (std::string line, prev; std::getline(in, line); prev = line)
                if (line.find("#HPFlowRate;Rating;FanMode") != std::string::npos) pump = std::stod(prev);
            EXPECT_DOUBLE_EQ(pump, sized ? backup : 9000.0) << hvac;
        }
    }
}

}  // namespace
