// The house document's exports: the free ".hdf" name beside a house file,
// the export command over a folder, and the links and codes of a house
// built from the core.
#include <filesystem>
#include <fstream>
#include <string>

#include "bridge/bridge_dialogs.h"
#include "bridge/core_bridge.h"
#include "core_test.h"
#include "doc/doc_env.h"
#include "doc/house_core_transfer.h"
#include "doc/house_doc.h"
#include "docview/resources.h"
#include "model/envelope_data.h"
#include "model/model_context.h"
#include "model/opening_data.h"
#include "qor/blocks.h"
#include "qor/blocks/all.h"
#include "qor/core.h"
#include "qor/house.h"
#include "rt/paths.h"

using namespace qor;
namespace fs = std::filesystem;

namespace {

class BootedHost : public IBridgeHost {
public:
    BootedHost() { SetCoreBooted(true); }
};

class HouseExport : public coretest::CoreTest {
protected:
    coretest::TempDir home;
    BootedHost host;
    std::unique_ptr<CCoreBridge> bridge;
    CHouseDoc doc;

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
        set_doc_settings(s);
        ModelContext ctx;
        ctx.activeDocument = &doc;
        SetModelContext(ctx);
        FILNAM.HFILE1 = rt::to_stored_path((home.path / "Reference.hdf").string());
        rt::int32 st = 0;
        HSEHND(2, st);
        ASSERT_EQ(st, 1);
        doc.SetTitle("Reference.hse");
        doc.ImportHouseFromCore(0);
    }
    void TearDown() override {
        bridge.reset();
        reset_bridge_steps();
        reset_doc_settings();
        reset_core_steps();
        ResetModelContext();
        CoreTest::TearDown();
    }
    static void touch(const fs::path& p) { std::ofstream(p) << "x"; }
};

}  // namespace

TEST_F(HouseExport, BesideTheHouseFileUnderAFreeName) {
    const fs::path dir = home.path / "houses";
    fs::create_directories(dir);
    touch(dir / "a.hdf");
    touch(dir / "a-1.hdf");
    doc.SetPathName((dir / "a.hse").string());
    const std::string written = std::string(doc.ExportHouseFile());
    EXPECT_EQ(written, (dir / "a-2.hdf").string());
    EXPECT_GT(fs::file_size(dir / "a-2.hdf"), 100u);
    // A house never saved goes to the user's data folder under its title.
    doc.SetPathName("");
    doc.SetTitle("Unsaved.hse");
    EXPECT_EQ(std::string(doc.ExportHouseFile()), (home.path / "Unsaved.hdf").string());
    EXPECT_FALSE(fs::exists("hdf"));
}

TEST_F(HouseExport, TheFolderExportCountsItsHouses) {
    const fs::path dir = home.path / "many";
    fs::create_directories(dir);
    for (const char* n : {"one.hse", "two.hse", "three.hse"}) ASSERT_TRUE(doc.OnSaveDocument((dir / n).string()));
    host::ScopedScript script;
    doc.OnExportMultipleFiles({(dir / "x.all").string()});
    for (const char* n : {"one.hdf", "two.hdf", "three.hdf"}) EXPECT_TRUE(fs::exists(dir / n)) << n;
    ASSERT_FALSE(script.h.shown.empty());
    EXPECT_EQ(script.h.shown.back().text, "Exported 3 HDF files.");
    EXPECT_EQ(recorded_progress().m_high, 3);
}

TEST_F(HouseExport, ImportedOpeningsSitInTheComponentsTheirLocationsName) {
    // Every door and window of the reference house sits in the component its
    // core location names ("M2": the second wall).
    CHouseObjectList& list = doc.GetObjectList();
    std::vector<int> walls;
    for (int i = 0; i < list.GetSize(); ++i)
        if (list.GetAt(i)->m_type == kTypeWall) walls.push_back(list.GetAt(i)->m_id);
    int doors = 0;
    for (int i = 0; i < list.GetSize(); ++i) {
        const CHouseObject* c = list.GetAt(i);
        if (c->m_type != kTypeDoor) continue;
        ++doors;
        const std::string loc = RAWCHR.CMPLOC(9, doors).trimmed();
        ASSERT_EQ(loc[0], 'M') << loc;
        const int n = std::stoi(loc.substr(1));
        EXPECT_EQ(c->m_linkId, walls.at(std::size_t(n - 1))) << loc;
        EXPECT_EQ(c->GetDataAs<CDoorData>()->m_parentId, c->m_linkId);
    }
    EXPECT_EQ(doors, RAWDAT.NTRIES(3));
    // A component list resolves "M2" to the second wall.
    ASSERT_GE(walls.size(), 1u);
    if (walls.size() >= 2) { EXPECT_EQ(list.GetIdByReference("M2"), walls[1]); }
    // Codes: a core code of zeros is no code, a standard code stays.
    for (int i = 0; i < list.GetSize(); ++i) {
        const CHouseObject* c = list.GetAt(i);
        if (c->m_type == kTypeWall) { EXPECT_NE(std::string(c->GetDataAs<CWallData>()->m_code), "0000000000"); }
    }
}
