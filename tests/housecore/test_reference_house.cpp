// The decisive case: the bundled reference house read from its house data
// file into the object model (the core's reader, then the house document's
// import) and calculated through the bridge gives the summary the core
// gives for the file itself.
#include "test_common.h"

#include <cstdio>
#include <string>
#include <cstdlib>
#include <cmath>
#include <sstream>

#include "booted_host.h"
#include "bridge/bridge_dialogs.h"
#include "bridge/core_bridge.h"
#include "core_test.h"
#include "doc/doc_env.h"
#include "doc/house_commands.h"
#include "doc/house_core_transfer.h"
#include "doc/house_doc.h"
#include "docview/resources.h"
#include "model/house_data.h"
#include "records/fuel_doc.h"
#include "model/model_context.h"
#include "qor/blocks.h"
#include "qor/blocks/all.h"
#include "qor/calc/control.h"
#include "qor/core.h"
#include "qor/house.h"
#include "qor/report.h"
#include "rt/paths.h"

using namespace qor;

namespace {

// The summary of `ruvovar --calculate`, to its printed digits.
std::string summary() {
    char line[160];
    std::string out;
    std::snprintf(line, sizeof line, "heating %.1f\nhot water %.1f\n", double(SUMMR1.SPCON), double(SUMMR1.DWCON));
    out += line;
    for (int f = 1; f <= 5; ++f) {
        if (SUMMR1.FULCON(f, 5) <= 0) continue;
        std::snprintf(line, sizeof line, "fuel %d %.1f %.2f\n", f, double(SUMMR1.FULCON(f, 5)), double(FUELC01.FCOSTA(f)));
        out += line;
    }
    std::snprintf(line, sizeof line, "total %.2f\nrating %.1f\nghg %.1f\n", double(RAWDAT.GENDAT(77)),
                  double(RAWDAT.GENDAT(78)), double(RAWDAT.GENDAT(103)));
    return out + line;
}

using housecore_test::BootedHost;

class ReferenceHouse : public coretest::CoreTest {
protected:
    coretest::TempDir home;
    BootedHost host;
    std::unique_ptr<CCoreBridge> bridge;

    void SetUp() override {
        CoreTest::SetUp();
        std::string err;
        ASSERT_TRUE(LoadDocStrings(RUVOVAR_TEST_DATA, false, &err)) << err;
        ASSERT_TRUE(dv::load_program_resources(RUVOVAR_SOURCE_DIR "/data/resources", &err)) << err;
        reset_bridge_core_calls();
        reset_bridge_dialogs();
        copy_bundled(home.path);
        install_core_steps();
        ASSERT_NE(boot(home.path, home.path), 0) << boot_info().message;
        bridge = std::make_unique<CCoreBridge>(&host);
        install_house_core_transfer(*bridge, [this] { return home.path.string(); });
        DocSettings s;
        s.programFolder = home.path.string() + "/";
        s.weatherFile = "WTH910.Dir";
        set_doc_settings(s);
    }
    void TearDown() override {
        bridge.reset();
        reset_bridge_steps();
        reset_doc_settings();
        reset_core_steps();
        ResetModelContext();
        CoreTest::TearDown();
    }
    void load(const std::string& file = "Reference.hdf") {
        FILNAM.HFILE1 = rt::to_stored_path((home.path / file).string());
        rt::int32 st = 0;
        HSEHND(2, st);
        ASSERT_EQ(st, 1);
        FILNAM.HFILES(1) = FILNAM.HFILE1;
    }
};

}  // namespace

TEST_F(ReferenceHouse, ThroughTheObjectModelGivesTheFilesFigures) {
    load();
    rt::int32 mode = 3;
    CALRPT(mode);
    ASSERT_GE(RAWDAT.GENDES(13), 1);
    const std::string own = summary();

    load();
    CHouseDoc doc;
    ModelContext ctx;
    ctx.activeDocument = &doc;
    SetModelContext(ctx);
    doc.SetTitle("Reference.hse");
    doc.ImportHouseFromCore(0);
    ASSERT_GT(doc.GetObjectList().GetSize(), 10);
    // Every window has the name the file gives it, and the house the rate
    // of its window air-leakage class (class 1: 2.79), never 0.
    int windows = 0;
    for (int i = 0; i < doc.GetObjectList().GetSize(); ++i) {
        const CHouseObject* c = doc.GetObjectList().GetAt(i);
        if (c->m_type != kTypeWindow) continue;
        ++windows;
        EXPECT_NE(std::string(c->m_name).find(" windows"), std::string::npos) << "[" << c->m_name << "]";
    }
    EXPECT_EQ(windows, 4);
    EXPECT_FLOAT_EQ(doc.GetWindowCalcParameter(), 2.79f);

    // The file's attic ceiling has no length (the core's check gives it the
    // square root of its area, and so does the import): the house passes
    // the pre-calculation check, which gives the single basement its whole
    // perimeter as exposed perimeter, and the run prints the file's figures
    // but for the last digits: the import takes each wall's and door's area
    // from its sizes, as a house file loads it (the file's main wall holds
    // 190.62 m2 for a height times perimeter of 190.624, its doors 1.847 for
    // 1.8473).
    ASSERT_EQ(bridge->Calculate(doc, 0, 0), 1);
    EXPECT_TRUE(bridge->m_lastFindings.empty());
    {
        std::istringstream a(summary()), b(own);
        std::string x, y;
        while (a >> x && b >> y) {
            char* end = nullptr;
            const double u = std::strtod(x.c_str(), &end);
            if (end == x.c_str() || *end) {
                EXPECT_EQ(x, y);
                continue;
            }
            const double v = std::strtod(y.c_str(), nullptr);
            EXPECT_LE(std::fabs(u - v), std::max(1e-4 * std::fabs(v), 0.011)) << x << " against the file's " << y;
        }
        EXPECT_TRUE(!(a >> x) && !(b >> y));
    }

    // Saved as a house file and read again: the reader recomputes each
    // wall's and door's area from its sizes (the file's main wall holds
    // 190.62 m2 for a height times perimeter of 190.624, its doors 1.847 for
    // 1.8473), so the heating moves in its last digits and nothing else.
    const float heating = SUMMR1.SPCON;
    const std::string hse = (home.path / "Reference.hse").string();
    ASSERT_TRUE(doc.OnSaveDocument(hse));
    CHouseDoc again;
    ctx.activeDocument = &again;
    SetModelContext(ctx);
    ASSERT_TRUE(again.LoadHouseFile(hse));
    again.SetTitle("Reference.hse");
    ASSERT_EQ(bridge->Calculate(again, 0, 1), 1);
    EXPECT_NEAR(SUMMR1.SPCON, heating, 1e-4 * heating);
    char line[64];
    std::snprintf(line, sizeof line, "rating %.1f", double(RAWDAT.GENDAT(78)));
    EXPECT_NE(own.find(line), std::string::npos) << line;
}

// The desktop's full house report of the reference house: the core writes
// its text report of every section from the calculated house.
TEST_F(ReferenceHouse, TheFullHouseTextReportIsWrittenByTheCore) {
    load();
    CHouseDoc doc;
    ModelContext ctx;
    ctx.activeDocument = &doc;
    SetModelContext(ctx);
    doc.SetTitle("Reference.hse");
    doc.ImportHouseFromCore(0);
    reset_house_command_steps();
    HouseCommandSteps s;
    s.settings = [] {
        CommandSettings c;
        c.calcDoc = true;
        return c;
    };
    set_house_command_steps(s);
    ASSERT_EQ(PrintFullHouseReport(*bridge, doc), 1);
    reset_house_command_steps();
    const std::string path = report_file_path();
    ASSERT_FALSE(path.empty());
    std::FILE* f = std::fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr) << path;
    std::string text(1 << 20, '\0');
    text.resize(std::fread(text.data(), 1, text.size(), f));
    std::fclose(f);
    // The report of the house (its title) with the annual summary of its
    // last section.
    EXPECT_GT(text.size(), 20000u);
    EXPECT_NE(text.find("Reference"), std::string::npos);
}
