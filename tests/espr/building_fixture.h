// Set-up of the building tests: a project folder with its "zones/" and
// "cfg/" folders, zone names, and the components of one export.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "espr/esp_components.h"
#include "espr/esp_materials.h"
#include "espr/esp_message_log.h"
#include "espr_fixture.h"

namespace espr_test {

// Builds on the base fixture's fresh folder: set-up fills the shared names with a project under
// root, makes its folders on disk, then calls SetPaths on the three export components and empties
// the material library. The base set-up must run first, since it assigns root and resets the names
// that are filled here.
class BuildingTest : public EsprTest {
protected:
    void SetUp() override {
        EsprTest::SetUp();
        auto& n = espr::names();
        n.RootName = "house";
        n.ProjectFolder = root + "/proj/";
        std::filesystem::create_directories(n.ProjectFolder + "zones");
        std::filesystem::create_directories(n.ProjectFolder + "cfg");
        n.ZoneNames = {"main", "basement", "attic", "garage", "z5", "z6"};
        geo.SetPaths();
        con.SetPaths();
        cnn.SetPaths();
        geo.Reset();
        espr::EspMaterialTable::Instance()->ClearLibrary();
    }
    void TearDown() override {
        // The log is closed while the names still hold this test's project; the base tear-down
        // resets them.
        espr::EspCloseLog();
        EsprTest::TearDown();
    }
    std::vector<std::string> messages() const { return espr::EspMessageLog::Instance().messages; }
    std::string zone_file(const std::string& name) const { return espr::names().ProjectFolder + "zones/" + name; }

    espr::EspGeometry geo;
    espr::EspConstructionFile con;
    espr::EspConnections cnn;
};

// The lines of a text.
inline std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> out;
    std::string line;
    for (char c : text) {
        if (c == '\n') {
            out.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    // Keeps a last line that has no newline: "a\n\nb" gives "a", "", "b", while "a\n" gives just
    // "a".
    if (!line.empty()) out.push_back(line);
    return out;
}

}  // namespace espr_test
