// Shared set-up of the bridge tests: a house document built in the object
// model, a host with scripted settings, counting stand-ins for the core's
// routines, and the blocks as at load before every test.
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bridge/core_bridge.h"
#include "bridge/result_set.h"
#include "core_test.h"
#include "docview/resources.h"
#include "records/code_records.h"
#include "model/envelope_data.h"
#include "model/foundation_data.h"
#include "model/house_data.h"
#include "model/house_object_list.h"
#include "model/opening_data.h"
#include "qor/blocks.h"
#include "qor/blocks/all.h"
#include "qor/services.h"
#include "rt/host.h"
#include "records/upgrade_data.h"

namespace bridgetest {

// The test fills these public fields directly and the bridge reads them through the overrides, so
// a field changed between two bridge calls is seen by the second.
class TestDoc : public IBridgeDocument {
public:
    CHouseObjectList list;
    int units = 0, mode = 0;
    CString title = "House.hse", weather, fuel;
    CCodeEditDataArray codes;
    CEnergyUpgradeData upgrades;
    CEnergyUpgradeList upgradeList;
    float volume = 400.0f;
    int editorApplies = 0;

    CHouseObjectList& GetObjectList() override { return list; }
    int GetUnitSystem() const override { return units; }
    int GetProgramMode() const override { return mode; }
    int GetTotalOccupants() override { return 0; }
    // The argument is ignored and the net volume below reads the same field, so the two volumes
    // cannot differ in a test.
    float GetHouseVolume(bool) override { return volume; }
    float GetNetHouseVolume() override { return volume; }
    CVentData* UpdateMurbVentRequirement() override { return nullptr; }
    CString GetTitle() const override { return title; }
    CString GetWeatherPath() const override { return weather; }
    CString GetFuelCostPath() const override { return fuel; }
    CCodeEditDataArray* GetCodeList() override { return &codes; }
    CEnergyUpgradeData* GetUpgradeData() override { return &upgrades; }
    CEnergyUpgradeList* GetUpgradeList() override { return &upgradeList; }
    void ApplyEditorViews() override { ++editorApplies; }

    // A component of the type with its record's defaults; returns the record.
    template <class T>
    T* add(int type, int id, int link = 0, const char* name = "") {
        // T has to be the record class that belongs to `type`; the pointer GetDataAs gives is
        // returned unchecked.
        auto* c = new CHouseObject(id, link, name, type);
        list.Add(c);
        return c->GetDataAs<T>();
    }
    CHouseObject* at(int i) { return list.GetAt(i); }
};

class TestHost : public IBridgeHost {
public:
    int reportUnits = 0;
    std::string codeLib, module = "C:\\Ruvovar\\ruvovar.exe";
    std::map<std::string, std::string> user;
    std::map<std::string, CString> favourites;  // "F<n>/<type>" -> code text
    std::vector<int> bootModes;
    std::string GetModulePath() override { return module; }
    int GetReportUnits() override { return reportUnits; }
    std::string GetCodeLibraryPath() override { return codeLib; }
    // An unset key gives an empty string, and find() keeps the lookup from adding the key to the
    // map.
    std::string GetUserInfo(const std::string& key) override {
        auto it = user.find(key);
        return it == user.end() ? std::string() : it->second;
    }
    // The key joins both arguments: ref "F3" and type 2 look up "F3/2". With no such entry the
    // name comes back empty.
    CString GetFavouriteCodeName(const CString& ref, int type) override {
        auto it = favourites.find(ref + "/" + std::to_string(type));
        return it == favourites.end() ? CString() : it->second;
    }
    // The mode is noted before the base class boots, so bootModes keeps the order of the calls.
    // The qualified call is needed: an unqualified one would call this override again without end.
    void BootCore(int programMode, CCoreBridge& b) override {
        bootModes.push_back(programMode);
        IBridgeHost::BootCore(programMode, b);
    }
};

// Counts of the core routines called through the bridge.
struct CoreCounts {
    int bootit = 0, newhse = 0, calzer = 0, calrpt = 0, wthand = 0, lodwth = 0, fuelhand = 0;
    // One entry is added for each call, in call order, so each list is as long as its counter.
    std::vector<int> wthandModes, lodwthModes, fuelhandModes;
};

class BridgeTest : public ::testing::Test {
protected:
    host::ScopedScript script;
    TestDoc doc;
    TestHost host;
    // Declared after doc and host, so it is destroyed before them even without TearDown; it is
    // built on a pointer to host.
    std::unique_ptr<CCoreBridge> bridge;
    CoreCounts counts;
    rt::int32 runStatus = 1;       // GENDES(13) the stand-in calculation leaves
    rt::int32 lodwthStatus = 0;

    static void SetUpTestSuite() {
        std::string err;
        // A failed ASSERT returns from this function, so the language is then left unset.
        ASSERT_TRUE(dv::load_program_resources(RUVOVAR_SOURCE_DIR "/data/resources", &err)) << err;
        dv::set_language(dv::English);
    }

    void SetUp() override {
        qor::reset_all_blocks();
        reset_bridge_steps();
        reset_bridge_core_calls();
        ModelContext ctx;
        ctx.activeDocument = &doc;
        SetModelContext(ctx);
        BridgeCoreCalls& c = bridge_core_calls();
        c.bootit = [this](rt::int32& st) { ++counts.bootit, st = 1; };
        c.newhse = [this] { ++counts.newhse; };
        c.calzer = [this] { ++counts.calzer; };
        // The status is narrowed to 16 bits, and the routine's own argument is left as the caller
        // passed it.
        c.calrpt = [this](rt::int32&) { ++counts.calrpt, qor::RAWDAT.GENDES(13) = static_cast<std::int16_t>(runStatus); };
        // Unlike lodwth and fuelhand, this one does not write the status argument, so the caller's
        // value stands.
        c.wthand = [this](rt::int32 m, rt::int32&) { ++counts.wthand, counts.wthandModes.push_back(m); };
        c.lodwth = [this](rt::int32 m, rt::int32& st) {
            ++counts.lodwth, counts.lodwthModes.push_back(m);
            st = lodwthStatus;
        };
        c.fuelhand = [this](rt::int32 m, rt::int32& st) { ++counts.fuelhand, counts.fuelhandModes.push_back(m), st = 0; };
        bridge = std::make_unique<CCoreBridge>(&host);
    }
    void TearDown() override {
        bridge.reset();
        reset_bridge_steps();
        reset_bridge_core_calls();
        ResetModelContext();
    }

    int boxes() const { return int(script.h.shown.size()); }
    // at() throws for an index past the last box, and for a negative one, which turns into a huge
    // size_t.
    std::string box(int k) const { return script.h.shown.at(std::size_t(k)).text; }
    int boxesWith(const std::string& part) const {
        int n = 0;
        // Each box adds 0 or 1 however often it contains the text; an empty text matches every
        // box.
        for (auto& m : script.h.shown) n += m.text.find(part) != std::string::npos;
        return n;
    }
    static std::string text(unsigned id) { return dv::load_string(id); }
};

// A code record with n layers (layer type 0), owned by the caller's array.
inline CCodeEditData* makeCode(int number, int type, const char* name, const char* description, int layers) {
    auto* c = new CCodeEditData(number);
    c->m_codeType = type;
    c->m_name = name;
    c->m_description = description;
    // Each layer is an object of its own; a count of 0 or less adds none.
    for (int i = 0; i < layers; ++i) c->m_layers.Add(new CCodeLayer(0));
    return c;
}

}  // namespace bridgetest
