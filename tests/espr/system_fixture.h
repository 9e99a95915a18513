// Set-up of the component-file tests: a project folder with its sub-folders
// under the test's own folder, root name "house", and helpers that read a
// written file back.
#pragma once
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "espr/esp_components.h"
#include "espr/esp_message_log.h"
#include "espr_fixture.h"

namespace espr_test {

// A heat pump's HVAC record: what the heat-pump tests vary.  The rest is
// the same in all of them: the site at 100 m, fuel 2 in a furnace of type
// 5, ducts, and cooling shares of 1000 W (basement) and 4000 W (main zone).
struct HeatPumpRecord {
    int type;        // 7 air source, 8 ground source
    int backup;      // 1 furnace, 2 boiler, 3 baseboards
    int control;     // 1 balance point, 2 restricted, 3 unrestricted
    float cutOff;    // C
    bool cooling;    // a cooling block at all
    bool pumpCools;  // the cooling block is the heat pump's own cooling mode
    float heatingCapacity, pumpCapacity;  // W
    float efficiency, cop;
};

// An HVAC component of the test's project holding that heat pump.
inline void set_heat_pump(espr::EspHvac& h, const HeatPumpRecord& r) {
    h.SetPaths();
    h.SiteElevation = 100.0f;
    h.PrimarySystemType = r.type;
    h.FuelType = 2;
    h.FurnaceType = 5;
    h.CoolingMode = r.cooling ? 1 : 0;
    h.HeatPumpCools = r.pumpCools;
    h.HeatingCapacity = r.heatingCapacity;
    h.HeatPumpCapacity = r.pumpCapacity;
    h.Efficiency = r.efficiency;
    h.HeatingCop = r.cop;
    h.DuctFlag = 1;
    h.BackupSystemType = r.backup;
    h.TemperatureControl = r.control;
    h.CutOffTemperature = r.cutOff;
    h.CapacityShares = {0, 0, 0, 1000.0f, 4000.0f, 0};
}

class SystemFileTest : public EsprTest {
protected:
    void SetUp() override {
        EsprTest::SetUp();
        espr::names().BaseFolder = root + "/user/";
        espr::names().ProjectFolder = espr::names().BaseFolder + "house/";
        espr::names().RootName = "house";
        for (const char* sub : {"cfg", "aim", "ctl", "bsm", "rad", "hvac", "mvnt", "zones", "nets"})
            std::filesystem::create_directories(espr::names().ProjectFolder + sub);
    }
    void TearDown() override {
        // A component constructed after the log was opened closes it.
        if (log_ && espr::names().LogFile == log_) {
            espr::names().LogFile = nullptr;
            std::fclose(log_);
        }
        log_ = nullptr;
        EsprTest::TearDown();
    }
    std::string project() const { return espr::names().ProjectFolder; }
    // Opens the exporter's log on a file of the test (after the components
    // are built: their constructors close it); log() reads it back.
    void open_log() {
        log_path_ = root + "/export.log";
        log_ = std::fopen(log_path_.c_str(), "w+");
        espr::names().LogFile = log_;
    }
    std::string log() {
        if (log_ && espr::names().LogFile == log_) std::fflush(log_);
        return read_file(log_path_);
    }
    static int count_lines(const std::string& s) {
        int n = 0;
        for (char c : s) n += c == '\n';
        return n;
    }
    static const std::vector<std::string>& messages() { return espr::EspMessageLog::Instance().messages; }

private:
    std::FILE* log_ = nullptr;
    std::string log_path_;
};

}  // namespace espr_test
