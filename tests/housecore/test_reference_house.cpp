// The decisive case: the bundled reference house read from its house data
// file into the object model (the core's reader, then the house document's
// import) and calculated through the bridge gives the summary the core
// gives for the file itself.
#include <cstdio>
#include <string>

#include "bridge/bridge_dialogs.h"
#include "bridge/core_bridge.h"
#include "core_test.h"
#include "doc/doc_env.h"
#include "doc/house_core_transfer.h"
#include "doc/house_doc.h"
#include "docview/resources.h"
#include "model/model_context.h"
#include "qor/blocks.h"
#include "qor/blocks/all.h"
#include "qor/calc/control.h"
#include "qor/core.h"
#include "qor/house.h"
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

class BootedHost : public IBridgeHost {
public:
    BootedHost() { SetCoreBooted(true); }
};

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
        s.weatherFile = (home.path / "WTH910.Dir").string();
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
    doc.ImportHouseFromCore(1);
    ASSERT_GT(doc.GetObjectList().GetSize(), 10);

    const int ok = bridge->Calculate(doc, 0, 1);
    for (const CString& m : recorded_precheck().m_messages) ADD_FAILURE() << std::string(m);
    ASSERT_EQ(ok, 1);
    EXPECT_EQ(summary(), own);
}

// Diagnostics (run by hand with RUVOVAR_DUMP_BLOCKS set): the house blocks
// as the file is read and as the bridge transfers the imported house.
#include <fstream>
namespace {
template <class T>
void dumpBlock(const std::string& dir, const char* tag, const char* name, const T& block) {
    std::ofstream f(dir + "/" + tag + "_" + name + ".bin", std::ios::binary);
    f.write(reinterpret_cast<const char*>(&block), sizeof block);
}
void dumpAll(const std::string& dir, const char* tag) {
    dumpBlock(dir, tag, "RAWDAT", RAWDAT);
    dumpBlock(dir, tag, "RAWCHR", RAWCHR);
    dumpBlock(dir, tag, "CALDAT", CALDAT);
    dumpBlock(dir, tag, "BSMT96", BSMT96);
    dumpBlock(dir, tag, "BSMT96C", BSMT96C);
    dumpBlock(dir, tag, "HEATPM", HEATPM);
    dumpBlock(dir, tag, "COOLCM", COOLCM);
    dumpBlock(dir, tag, "HRVDAT", HRVDAT);
    dumpBlock(dir, tag, "CODAT1", CODAT1);
    dumpBlock(dir, tag, "CODAT2", CODAT2);
}
}  // namespace

TEST_F(ReferenceHouse, DumpBlocks) {
    const char* dir = std::getenv("RUVOVAR_DUMP_BLOCKS");
    if (!dir) GTEST_SKIP();
    load();
    dumpAll(dir, "A");
    CHouseDoc doc;
    ModelContext ctx;
    ctx.activeDocument = &doc;
    SetModelContext(ctx);
    doc.SetTitle("Reference.hse");
    doc.ImportHouseFromCore(1);
    bridge->Calculate(doc, 1, 1);
    dumpAll(dir, "B");
}
