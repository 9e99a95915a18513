// The house document's exports: the free ".hdf" name beside a house file,
// the export command over a folder, and the links and codes of a house
// built from the core.
#include "test_common.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "booted_host.h"
#include "bridge/bridge_dialogs.h"
#include "bridge/core_bridge.h"
#include "core_test.h"
#include "doc/doc_env.h"
#include "doc/house_core_transfer.h"
#include "doc/house_doc.h"
#include "docview/host.h"
#include "docview/resources.h"
#include "records/code_records.h"
#include "model/envelope_data.h"
#include "model/foundation_data.h"
#include "model/model_context.h"
#include "model/opening_data.h"
#include "qor/blocks.h"
#include "qor/blocks/all.h"
#include "qor/core.h"
#include "qor/house.h"
#include "rt/files.h"
#include "rt/paths.h"

using namespace qor;
namespace fs = std::filesystem;

namespace {

using housecore_test::BootedHost;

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

// The command's file dialog: without the marker file a save dialog for
// this house (its title without extension); with it an open dialog of
// several house files, each written beside itself.
TEST_F(HouseExport, TheExportCommandAsksForItsFilesFirst) {
    const fs::path dir = home.path / "chosen";
    fs::create_directories(dir);
    {
        dv::ScopedHost h;
        h.h.file_answers.push_back({});  // cancelled: nothing written
        h.h.file_answers.push_back({(dir / "Mine.hdf").string()});
        ASSERT_TRUE(doc.OnCmdMsg(29810, nullptr));
        EXPECT_TRUE(fs::is_empty(dir));
        doc.OnExportMultipleFiles();
        ASSERT_EQ(h.h.file_requests.size(), 2u);
        const dv::FileDialogRequest& r = h.h.file_requests[1];
        EXPECT_FALSE(r.open);
        EXPECT_FALSE(r.multiple);
        EXPECT_EQ(r.default_ext, "hdf");
        EXPECT_EQ(r.initial_name, "Reference");
        EXPECT_EQ(r.filter, "Legacy House Files (*.hdf)|*.hdf|Rudad Export (*.txt)|*.txt||");
        EXPECT_GT(fs::file_size(dir / "Mine.hdf"), 100u);
    }
    touch(home.path / "ExportSpecial.dat");
    for (const char* n : {"one.hse", "two.hse"}) ASSERT_TRUE(doc.OnSaveDocument((dir / n).string()));
    dv::ScopedHost h;
    h.h.file_answers.push_back({(dir / "one.hse").string(), (dir / "two.hse").string()});
    doc.OnExportMultipleFiles();
    ASSERT_EQ(h.h.file_requests.size(), 1u);
    const dv::FileDialogRequest& r = h.h.file_requests[0];
    EXPECT_TRUE(r.open);
    EXPECT_TRUE(r.multiple);
    EXPECT_EQ(r.default_ext, "hse");
    EXPECT_EQ(r.title, "Export Multiple HDF Files");
    EXPECT_EQ(r.filter, "RUVOVAR House Files (*.hse)|*.hse|Legacy House Files (*.hdf)|*.hdf||");
    EXPECT_TRUE(fs::exists(dir / "one.hdf"));
    EXPECT_TRUE(fs::exists(dir / "two.hdf"));
    ASSERT_FALSE(h.boxes.h.shown.empty());
    EXPECT_EQ(h.boxes.h.shown.back().text, "Exported 2 HDF files.");
}

// The export never writes into the program folder: a file chosen there is
// refused with a message and nothing is written; the dialog of a bundled
// house (one in the program folder) offers the user's data folder.
TEST_F(HouseExport, TheProgramFolderIsNeverAnExportTarget) {
    const fs::path program = home.path / "program";
    fs::create_directories(program);
    ASSERT_TRUE(doc.OnSaveDocument((program / "Bundled.hse").string()));
    rt::set_protected_folder(program.string());
    struct Unprotect {
        ~Unprotect() { rt::set_protected_folder(""); }
    } unprotect;
    doc.SetPathName((program / "Bundled.hse").string());
    dv::ScopedHost h;
    h.h.file_answers.push_back({(program / "Mine.hdf").string()});
    doc.OnExportMultipleFiles();
    ASSERT_EQ(h.h.file_requests.size(), 1u);
    EXPECT_EQ(h.h.file_requests[0].initial_folder, home.path.string());
    ASSERT_EQ(h.boxes.h.shown.size(), 1u);
    EXPECT_NE(h.boxes.h.shown[0].text.find("program folder"), std::string::npos) << h.boxes.h.shown[0].text;
    EXPECT_FALSE(fs::exists(program / "Mine.hdf"));
    // The standard's export and the house data files of chosen houses alike.
    doc.OnExportMultipleFiles({(program / "Mine.txt").string()});
    doc.OnExportMultipleFiles({(program / "Bundled.hse").string()});
    doc.OnExportMultipleFiles({(program / "x.all").string()});
    EXPECT_EQ(h.boxes.h.shown.size(), 4u);
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(program)) left.push_back(e.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"Bundled.hse"});
    // Where the user chose, outside it: written.
    doc.OnExportMultipleFiles({(home.path / "Mine.hdf").string()});
    EXPECT_GT(fs::file_size(home.path / "Mine.hdf"), 100u);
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

// A location "M<n>" names the core's wall slot n, floor headers included:
// with the slots wall, header, wall, "M3" is the second wall, "M2" the
// header, and a slot the core does not have ("M7") leaves the opening on
// the house.
TEST_F(HouseExport, LocationsNameWallSlotsWithTheirHeaders) {
    RAWDAT.NTRIES(2) = 3;
    for (int k = 1; k <= 2; ++k) RAWDAT.WCFREL(2, k, 3) = RAWDAT.WCFREL(2, k, 1);
    RAWDAT.WCFINT(2, 1, 3) = RAWDAT.WCFINT(2, 1, 1);
    CALDAT.ELAREA(2, 3) = CALDAT.ELAREA(2, 1);
    RAWCHR.WCFCOD(2, 3) = RAWCHR.WCFCOD(2, 1).view();
    RAWCHR.AGNAME(2, 1, 3) = "Third slot";
    RAWCHR.WCFCOD(2, 2) = "1800550330";
    RAWCHR.AGNAME(2, 1, 2) = "Header slot";
    RAWDAT.WCFREL(2, 1, 2) = 0.25f, RAWDAT.WCFREL(2, 2, 2) = 10.0f;
    RAWDAT.NTRIES(3) = 2;
    RAWCHR.CMPLOC(9, 1) = "M3";
    RAWCHR.CMPLOC(9, 2) = "M7";
    RAWCHR.CMPLOC(1, 1) = "M2";
    ASSERT_GE(RAWDAT.NTRIES(18), 1);
    CHouseDoc again;
    ModelContext ctx;
    ctx.activeDocument = &again;
    SetModelContext(ctx);
    again.SetTitle("Slots.hse");
    again.ImportHouseFromCore(0);
    CHouseObjectList& list = again.GetObjectList();
    auto named = [&](const char* name) {
        for (int i = 0; i < list.GetSize(); ++i)
            if (std::string(list.GetAt(i)->m_name) == name) return list.GetAt(i);
        return static_cast<CHouseObject*>(nullptr);
    };
    const CHouseObject* third = named("Third slot");
    const CHouseObject* header = named("Header slot");
    ASSERT_TRUE(third && header);
    EXPECT_EQ(third->m_type, kTypeWall);
    EXPECT_EQ(header->m_type, kTypeFloorHeader);
    std::vector<const CHouseObject*> doors, windows;
    for (int i = 0; i < list.GetSize(); ++i) {
        if (list.GetAt(i)->m_type == kTypeDoor) doors.push_back(list.GetAt(i));
        if (list.GetAt(i)->m_type == kTypeWindow) windows.push_back(list.GetAt(i));
    }
    ASSERT_EQ(doors.size(), 2u);
    ASSERT_FALSE(windows.empty());
    EXPECT_EQ(doors[0]->m_linkId, third->m_id);
    EXPECT_EQ(doors[1]->m_linkId, 0);
    EXPECT_EQ(windows[0]->m_linkId, header->m_id);
    EXPECT_EQ(windows[0]->GetDataAs<CWindowData>()->m_parentId, header->m_id);
}

// The house's program mode from the core's mode word, the way back of the
// words the bridge sets for each mode (5, the new-house standard's run of a
// house of word 3, is that house's mode).
TEST_F(HouseExport, EveryModeWordComesBackAsItsMode) {
    struct Case {
        int word, sub, mode;
    };
    for (const Case& k : {Case{1, 2, 0}, Case{2, 2, 2}, Case{2, 1, 5}, Case{3, 2, 1}, Case{4, 2, 3}, Case{5, 2, 1},
                          Case{6, 2, 4}, Case{7, 2, 6}}) {
        FILNAM.HFILE1 = rt::to_stored_path((home.path / "Reference.hdf").string());
        rt::int32 st = 0;
        HSEHND(2, st);
        ASSERT_EQ(st, 1);
        RAWDAT.GENDES(87) = static_cast<std::int16_t>(k.word);
        RAWDAT.GENDES(166) = static_cast<std::int16_t>(k.sub);
        CHouseDoc again;
        ModelContext ctx;
        ctx.activeDocument = &again;
        SetModelContext(ctx);
        again.SetTitle("Mode.hse");
        again.ImportHouseFromCore(0);
        EXPECT_EQ(again.m_programMode, k.mode) << "word " << k.word << " sub-mode " << k.sub;
    }
}

// A slab the foundation's configuration insulates, which the core holds
// with neither a code nor an RSI, keeps the core's empty code (and is sent
// back as it came); with an RSI, or under a configuration without an
// insulated slab, the record's own "1" stays.
TEST_F(HouseExport, AnEmptySlabKeepsTheCoresEmptyCode) {
    int withSlab = 0, withoutSlab = 0;
    for (int k = 1; k <= std::min<int>(DIRWTH.NPARM, 256); ++k) {
        if (PARMCH.BSMNAM(k).trimmed().rfind("B", 0) != 0) continue;
        if (PARM.IFNDFLAG(k, 8) == 1 && !withSlab) withSlab = k;
        if (PARM.IFNDFLAG(k, 8) != 1 && !withoutSlab) withoutSlab = k;
    }
    ASSERT_TRUE(withSlab && withoutSlab);
    struct Case {
        int config;
        float rsi;
        const char* code;
    };
    for (const Case& k : {Case{withSlab, 0.0f, "0000000000"}, Case{withSlab, 1.5f, "1"}, Case{withoutSlab, 0.0f, "1"}}) {
        FILNAM.HFILE1 = rt::to_stored_path((home.path / "Reference.hdf").string());
        rt::int32 st = 0;
        HSEHND(2, st);
        ASSERT_EQ(st, 1);
        ASSERT_NE(BSMT96.IFNDATN(1, 2), 2);
        BSMT96.IFNDATN(1, 11) = k.config;
        BSMT96C.CFND5(1) = "";
        BSMT96.RFNDATN(1, 14) = k.rsi;
        CHouseDoc again;
        ModelContext ctx;
        ctx.activeDocument = &again;
        SetModelContext(ctx);
        again.SetTitle("Slab.hse");
        again.ImportHouseFromCore(0);
        const CFoundationData* f = nullptr;
        for (int i = 0; i < again.GetObjectList().GetSize() && !f; ++i)
            f = again.GetObjectList().GetAt(i)->GetDataAs<CFoundationData>();
        ASSERT_TRUE(f);
        EXPECT_EQ(std::string(f->slabCode), k.code) << "configuration " << k.config << ", RSI " << k.rsi;
    }
}

// A user-defined window code of the core ("0" and its name, its values in
// the core's table) becomes one window code of the house, which every
// window with that text refers to; a standard code stays.
TEST_F(HouseExport, UserWindowCodesOfTheCoreBecomeCodesOfTheHouse) {
    FILNAM.HFILE1 = rt::to_stored_path((home.path / "Reference.hdf").string());
    rt::int32 st = 0;
    HSEHND(2, st);
    ASSERT_EQ(st, 1);
    RAWCHR.WINCDE(1, 1) = "0Triple";
    RAWCHR.WINCDE(3, 1) = "0Triple";
    CALDAT.NUMUSRWCD = 2;
    CALDATC.USRWCD(1) = "0Other";
    CALDATC.USRWCD(2) = "0Triple";
    RAWCHR.UWCDES(2) = "Triple glazed, argon";
    CALDAT.UWCINT(2) = 3;
    const float values[5] = {0.95f, 1.1f, 1.2f, 1.3f, 0.41f};
    for (int k = 1; k <= 5; ++k) CALDAT.UWCVAL(k, 2) = values[k - 1];
    CHouseDoc again;
    again.SetTitle("Imported.hse");
    ModelContext ctx;
    ctx.activeDocument = &again;
    SetModelContext(ctx);
    again.ImportHouseFromCore(0);
    std::vector<std::string> codes;
    for (int i = 0; i < again.GetObjectList().GetSize(); ++i)
        if (auto* w = again.GetObjectList().GetAt(i)->GetDataAs<CWindowData>()) codes.push_back(std::string(w->m_code));
    EXPECT_EQ(codes, (std::vector<std::string>{"D1000", "D1000", "234004", "234004"}));
    ASSERT_EQ(again.m_codes.GetSize(), 1);
    const CCodeEditData* c = again.m_codes.GetAt(0);
    EXPECT_EQ(c->m_codeNumber, 1000);
    EXPECT_EQ(c->m_codeType, 3);
    EXPECT_EQ(std::string(c->m_name), "Triple");
    EXPECT_EQ(std::string(c->m_description), "Triple glazed, argon");
    ASSERT_EQ(c->m_layers.GetSize(), 1);
    const CCodeLayer* l = c->m_layers.GetAt(0);
    EXPECT_EQ(l->m_windowChoice, 3);
    EXPECT_FLOAT_EQ(l->m_res1, 0.95f);
    EXPECT_FLOAT_EQ(l->m_res2, 1.1f);
    EXPECT_FLOAT_EQ(l->m_res3, 1.2f);
    EXPECT_FLOAT_EQ(l->m_len5, 1.3f);
    EXPECT_FLOAT_EQ(l->m_plain, 0.41f);
    EXPECT_EQ(again.m_nextUserCode, 1001);
}

// Foundations that name no insulation configuration are of the form before
// 9.1: each takes its gross wall areas as its exposed areas.  The
// reference basement: 36.8 m of perimeter, 2.44 m high, 1.8 m below grade:
// 0.64 x 36.8 = 23.552 m2 above grade, 1.8 x 36.8 = 66.24 m2 below.
TEST_F(HouseExport, FoundationsWithoutAConfigurationTakeTheirWallAreas) {
    auto basement = [](CHouseDoc& d) -> CFoundationData* {
        for (int i = 0; i < d.GetObjectList().GetSize(); ++i)
            if (auto* f = d.GetObjectList().GetAt(i)->GetDataAs<CFoundationData>()) return f;
        return nullptr;
    };
    for (int config : {1, 0}) {
        SCOPED_TRACE(config);
        FILNAM.HFILE1 = rt::to_stored_path((home.path / "Reference.hdf").string());
        rt::int32 st = 0;
        HSEHND(2, st);
        ASSERT_EQ(st, 1);
        BSMT96.IFNDATN(1, 11) = config;
        for (int k = 1; k <= 4; ++k) BSMT96.RSPECEXPOSED(1, k) = 0;
        CHouseDoc again;
        ModelContext ctx;
        ctx.activeDocument = &again;
        SetModelContext(ctx);
        again.ImportHouseFromCore(0);
        const CFoundationData* f = basement(again);
        ASSERT_NE(f, nullptr);
        if (config == 0) {
            EXPECT_NEAR(f->exposedAboveGradeArea, 23.552f, 1e-3f);
            EXPECT_NEAR(f->exposedBelowGradeArea, 66.24f, 1e-3f);
        } else {
            EXPECT_NEAR(f->exposedAboveGradeArea, 0.0f, 1e-6f);
        }
    }
}
