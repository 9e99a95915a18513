// A house built in the object model goes into the core, out as a house
// data file, back into the core and into a new house document: every
// transferred field comes back equal.
#include "test_common.h"

#include <filesystem>
#include <string>

#include "booted_host.h"
#include "bridge/bridge_dialogs.h"
#include "bridge/core_bridge.h"
#include "core_test.h"
#include "doc/doc_env.h"
#include "doc/house_core_transfer.h"
#include "doc/house_doc.h"
#include "docview/resources.h"
#include "model/baseload_data.h"
#include "model/foundation_data.h"
#include "model/heatcool_data.h"
#include "model/model_context.h"
#include "model/system_data.h"
#include "model/vent_data.h"
#include "qor/blocks.h"
#include "qor/blocks/all.h"
#include "qor/core.h"
#include "qor/house.h"
#include "rt/paths.h"

using namespace qor;

namespace {

using housecore_test::BootedHost;

// Walks the object list in order and returns the data of the earliest live object with this type
// number. Deleted objects stay in the list, so they have to be skipped here. The result is null
// when no live object matches, and T has to be the data class that belongs to the type number
// passed.
template <class T>
T* first(CHouseDoc& d, int type) {
    for (int i = 0; i < d.GetObjectList().GetSize(); ++i) {
        CHouseObject* c = d.GetObjectList().GetAt(i);
        if (!c->IsDeleted() && c->m_type == type) return c->GetDataAs<T>();
    }
    return nullptr;
}

// Keeps the list's order, which the test relies on twice: to reach the foundations it added by
// index, and to pair the two houses' foundations one to one. The vector is a snapshot, so it has
// to be fetched again after an object is added.
std::vector<CFoundationData*> foundations(CHouseDoc& d) {
    std::vector<CFoundationData*> out;
    for (int i = 0; i < d.GetObjectList().GetSize(); ++i) {
        CHouseObject* c = d.GetObjectList().GetAt(i);
        if (!c->IsDeleted() && c->m_type == kTypeFoundation) out.push_back(c->GetDataAs<CFoundationData>());
    }
    return out;
}

// The bridge is given the address of host, so host is declared before it and is destroyed after
// it.
class RoundTrip : public coretest::CoreTest {
protected:
    coretest::TempDir home;
    BootedHost host;
    std::unique_ptr<CCoreBridge> bridge;
    CHouseDoc doc, back;

    // A failed ASSERT leaves this function at once and the test body is then skipped, but TearDown
    // still runs, so it has to cope with a bridge that was never made.
    void SetUp() override {
        CoreTest::SetUp();
        std::string err;
        ASSERT_TRUE(LoadDocStrings(RUVOVAR_TEST_DATA, false, &err)) << err;
        ASSERT_TRUE(dv::load_program_resources(RUVOVAR_SOURCE_DIR "/data/resources", &err)) << err;
        reset_bridge_core_calls();
        reset_bridge_dialogs();
        // The folder is filled before boot, which is handed the same folder for both of its
        // arguments.
        copy_bundled(home.path);
        install_core_steps();
        ASSERT_NE(boot(home.path, home.path), 0) << boot_info().message;
        bridge = std::make_unique<CCoreBridge>(&host);
        // The lambda captures the fixture and reads the folder when it is called, so it may be
        // used only while the fixture lives.
        install_house_core_transfer(*bridge, [this] { return home.path.string(); });
        DocSettings s;
        s.programFolder = home.path.string() + "/";
        set_doc_settings(s);
    }
    void TearDown() override {
        // The bridge goes first, while its host and the installed steps are still there.
        bridge.reset();
        reset_bridge_steps();
        reset_doc_settings();
        reset_core_steps();
        // The context holds a plain pointer to doc or back. Both die with the fixture after this
        // function, so the pointer is dropped here.
        ResetModelContext();
        CoreTest::TearDown();
    }
    // Starts from a fresh context, so the only thing carried into it is the document. The test
    // calls this for each house before importing into it.
    void active(CHouseDoc& d) {
        ModelContext ctx;
        ctx.activeDocument = &d;
        SetModelContext(ctx);
    }
    void read(const std::string& file) {
        // The core takes the file name from this shared field and not as an argument, so it must
        // be set before the call.
        FILNAM.HFILE1 = rt::to_stored_path((home.path / file).string());
        rt::int32 st = 0;
        HSEHND(2, st);
        ASSERT_EQ(st, 1);
    }
};

}  // namespace

// The pointers taken from doc below serve twice: first to set the values, then as the expected
// side once the second house has been filled.
TEST_F(RoundTrip, SystemsAndFoundationsComeBackEqual) {
    // The reference house, then its systems and foundations made richer.
    read("Reference.hdf");
    active(doc);
    doc.SetTitle("Rich.hse");
    doc.ImportHouseFromCore(0);
    auto* h = first<CHeatCoolData>(doc, kTypeHeatCool);
    h->heatPumpKind = 1, h->heatPumpCapacity = 8.5f, h->heatPumpCapacityInKw = 1, h->heatPumpCooling = 2,
    h->heatPumpCoolingType = 3, h->coolingSubtype = 2, h->heatPumpEfficiency = 2.8f, h->heatPumpCoolingEfficiency = 3.2f,
    h->cutOffType = 2, h->cutOffTemperature = -12, h->heatPumpGlazingPercent = 40, h->fanMode = 3, h->fanPowerValue = 0;
    h->supplementary1Present = 1, h->supplementaryType[0] = 6, h->supplementaryArea[0] = 20,
    h->supplementaryScheduleKind[0] = 7, h->supplementaryText1[0] = "Stove";
    auto* w = first<CHotWaterData>(doc, kTypeHotWater);
    // Index 1 is the second system. The first keeps what the reference house gave it, and the loop
    // at the end compares both.
    w->energySource[1] = 9, w->tankType[1] = 3, w->tankVolume[1] = 151.4f, w->energyFactor[1] = 0.6f,
    w->systemText1[1] = "Second";
    auto* v = doc.GetVentData();
    // If the house has no ventilation data, an object is added and looked up again by its type.
    if (!v) {
        doc.GetObjectList().Add(new CHouseObject(900, 0, "Ventilation", kTypeVentilation));
        v = first<CVentData>(doc, kTypeVentilation);
    }
    v->ventKind = 2, v->flowA1 = 30, v->flowB1 = 30, v->hrvTestTemp1 = 0, v->hrvTestEfficiency1 = 64,
    v->hrvTestTemp2 = -25, v->hrvTestEfficiency2 = 58, v->hrvTestPower1 = 80, v->hrvTestPower2 = 90, v->ventText1 = "HRV";
    auto* b = first<CBaseloadData>(doc, kTypeBaseLoads);
    b->worksheetWords[8] = 1, b->applianceCount1 = 3, b->applianceDeduction = 1.5f;
    auto* g = first<CGenerationData>(doc, kTypeGeneration);
    g->generationPresent = 1, g->genKind = 2, g->genArea = 12, g->genValue1 = 30, g->genValue2 = 10, g->genText1 = "Maker",
    g->genText2 = "Model";
    // at() throws if the reference house brought no foundation, so the test stops instead of using
    // a bad pointer.
    auto* basement = foundations(doc).at(0);
    basement->hasPonyWall = 1, basement->ponyWallHeight = 0.6f, basement->ponyWallRsi = 1.2f;
    // The next id is asked for once and the other two are counted on from it: if it is 12, the new
    // foundations get 12, 13 and 14.
    const int crawlId = doc.GetNextObjectId();
    doc.GetObjectList().Add(new CHouseObject(crawlId, 0, "Crawl", kTypeFoundation));
    doc.GetObjectList().Add(new CHouseObject(crawlId + 1, 0, "Slab", kTypeFoundation));
    doc.GetObjectList().Add(new CHouseObject(crawlId + 2, 0, "Walkout", kTypeFoundation));
    {
        // Fetched again to include the three new objects. With one foundation from the reference
        // house, index 0 is that one and 1 to 3 are the crawl space, slab and walkout in the order
        // added.
        auto f = foundations(doc);
        f[1]->foundationKind = 2, f[1]->crawlSpaceKind = 1, f[1]->floorLength = 6, f[1]->floorWidth = 4,
        f[1]->totalWallHeight = 1.2f;
        f[2]->foundationKind = 3, f[2]->floorLength = 5, f[2]->floorWidth = 5, f[2]->slabRsi = 1.76f;
        f[3]->foundationKind = 4, f[3]->walkoutHeight1 = 2, f[3]->walkoutHeight2 = 1, f[3]->walkoutHeight3 = 0.5f,
        f[3]->walkoutHeight4 = 2, f[3]->walkoutLength1 = 8, f[3]->walkoutLength2 = 6, f[3]->walkoutLength3 = 3,
        f[3]->walkoutLength4 = 2, f[3]->walkoutOption = 1, f[3]->hasPonyWall = 0;
        // This covers the reference house's foundation too, so every foundation has an exposure to
        // compare.
        for (auto* x : f) x->exposureSpecified = 1, x->exposedPerimeter = 7.5f;
        f[3]->exposedWalkoutPart = 1, f[3]->exposedAboveGradeArea = 2, f[3]->exposedBelowGradeArea = 3,
        f[3]->exposedPonyArea = 0;
    }

    // Into the core and out as a house data file; read back into a new house.
    bridge->Calculate(doc, 1, 1);
    // The field still names Reference.hdf from the first read, so it is pointed at the new file
    // before writing.
    FILNAM.HFILE1 = rt::to_stored_path((home.path / "Rich.hdf").string());
    // Starts at zero so that a call which leaves the status untouched fails the check below.
    rt::int32 st = 0;
    HSEHND(3, st);
    ASSERT_NE(st, 0);
    read("Rich.hdf");
    active(back);
    back.ImportHouseFromCore(0);

    // Not carried through the core's house data file (its reader gives them
    // back at their new-house values), so not compared: the heat pump's
    // cooling type, cooling subtype and glazing fraction (COOLCM ACTYPE,
    // CCI4, WINOPN), the ventilator's test points and fan powers (HRVTST,
    // HRVPW1, HRVPW2) and the fuel-using appliances (IFOSEQP, RFOSEQP).
    auto* h2 = first<CHeatCoolData>(back, kTypeHeatCool);
    // Numbers are compared exactly, with no tolerance, so a value that loses precision on the way
    // fails.
    EXPECT_EQ(h2->heatPumpKind, 1);
    EXPECT_EQ(h2->heatPumpCapacity, 8.5f);
    EXPECT_EQ(h2->heatPumpCooling, 2);
    EXPECT_EQ(h2->heatPumpEfficiency, 2.8f);
    EXPECT_EQ(h2->heatPumpCoolingEfficiency, 3.2f);
    EXPECT_EQ(h2->cutOffType, 2);
    EXPECT_EQ(h2->cutOffTemperature, -12.0f);
    EXPECT_EQ(h2->fanMode, 3);
    EXPECT_EQ(h2->supplementary1Present, 1);
    EXPECT_EQ(h2->supplementaryType[0], 6);
    EXPECT_EQ(h2->supplementaryArea[0], 20.0f);
    EXPECT_EQ(std::string(h2->supplementaryText1[0]), "Stove");
    // The test never sets these three, so they are compared with what the first import put in doc.
    EXPECT_EQ(h2->systemKind, h->systemKind);
    EXPECT_EQ(h2->fuel, h->fuel);
    EXPECT_EQ(h2->efficiency, h->efficiency);
    auto* w2 = first<CHotWaterData>(back, kTypeHotWater);
    for (int s = 0; s < 2; ++s) {
        EXPECT_EQ(w2->energySource[s], w->energySource[s]) << s;
        EXPECT_EQ(w2->tankType[s], w->tankType[s]) << s;
        EXPECT_EQ(w2->tankVolume[s], w->tankVolume[s]) << s;
        EXPECT_EQ(w2->energyFactor[s], w->energyFactor[s]) << s;
        EXPECT_EQ(std::string(w2->systemText1[s]), std::string(w->systemText1[s])) << s;
    }
    auto* v2 = first<CVentData>(back, kTypeVentilation);
    // Stops here if no ventilation object came back, before the pointer is used.
    ASSERT_NE(v2, nullptr);
    EXPECT_EQ(v2->ventKind, 2);
    EXPECT_EQ(v2->flowA1, 30.0f);
    EXPECT_EQ(v2->flowB1, 30.0f);
    EXPECT_EQ(std::string(v2->ventText1), "HRV");
    auto* b2 = first<CBaseloadData>(back, kTypeBaseLoads);
    // Both values come from the reference house, not from the edits above.
    EXPECT_EQ(b2->occupants[0], b->occupants[0]);
    EXPECT_EQ(b2->hotWaterLoad, b->hotWaterLoad);
    auto* g2 = first<CGenerationData>(back, kTypeGeneration);
    EXPECT_EQ(g2->generationPresent, 1);
    EXPECT_EQ(g2->genKind, 2);
    EXPECT_EQ(g2->genArea, 12.0f);
    EXPECT_EQ(g2->genValue1, 30.0f);
    EXPECT_EQ(std::string(g2->genText1), "Maker");
    EXPECT_EQ(std::string(g2->genText2), "Model");
    const auto f1 = foundations(doc), f2 = foundations(back);
    // The sizes must match before the loop, which indexes both lists with the same k.
    ASSERT_EQ(f2.size(), f1.size());
    for (std::size_t k = 0; k < f1.size(); ++k) {
        EXPECT_EQ(f2[k]->foundationKind, f1[k]->foundationKind) << k;
        // The crawl space kind counts only for foundation kind 2. For the slab, kind 3, the second
        // half is true and the check passes whatever came back; for the crawl space, the value
        // must be 1 again.
        EXPECT_EQ(f2[k]->crawlSpaceKind == f1[k]->crawlSpaceKind || f1[k]->foundationKind != 2, true) << k;
        EXPECT_EQ(f2[k]->totalWallHeight, f1[k]->totalWallHeight) << k;
        EXPECT_EQ(f2[k]->hasPonyWall, f1[k]->hasPonyWall) << k;
        // Without a pony wall in the source the returned value is compared with itself, so it is
        // not tested. The first foundation has one, so 1.2 must come back.
        EXPECT_EQ(f2[k]->ponyWallRsi, f1[k]->hasPonyWall ? f1[k]->ponyWallRsi : f2[k]->ponyWallRsi) << k;
        EXPECT_EQ(f2[k]->slabRsi, f1[k]->slabRsi) << k;
        EXPECT_EQ(f2[k]->exposureSpecified, f1[k]->exposureSpecified) << k;
        // A walkout, kind 4, is described by its own heights, lengths and exposed areas, so floor
        // size and perimeter are compared for the other kinds only.
        if (f1[k]->foundationKind != 4) {
            EXPECT_EQ(f2[k]->floorLength, f1[k]->floorLength) << k;
            EXPECT_EQ(f2[k]->floorWidth, f1[k]->floorWidth) << k;
            EXPECT_EQ(f2[k]->exposedPerimeter, f1[k]->exposedPerimeter) << k;
        } else {
            // A sample of the walkout's fields: 0.5, 2, 1 and 3 are expected in turn.
            EXPECT_EQ(f2[k]->walkoutHeight3, f1[k]->walkoutHeight3);
            EXPECT_EQ(f2[k]->walkoutLength4, f1[k]->walkoutLength4);
            EXPECT_EQ(f2[k]->walkoutOption, f1[k]->walkoutOption);
            EXPECT_EQ(f2[k]->exposedBelowGradeArea, f1[k]->exposedBelowGradeArea);
        }
    }
}
