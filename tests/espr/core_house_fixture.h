// A house document of the program over a booted core, as the export
// command reads it: a bundled house file or house data file brought into
// the object model, calculated through the program's bridge, and its unit
// system switched the way the house page switches it.
#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "bridge/bridge_dialogs.h"
#include "bridge/core_bridge.h"
#include "core_test.h"
#include "doc/doc_env.h"
#include "doc/house_core_transfer.h"
#include "doc/house_doc.h"
#include "docview/resources.h"
#include "espr/esp_house_doc.h"
#include "model/model_context.h"
#include "model/units.h"
#include "qor/blocks/all.h"
#include "qor/core.h"
#include "qor/house.h"
#include "rt/paths.h"

#ifdef RUVOVAR_TEST_DATA
namespace espr_test {

class BootedHost : public IBridgeHost {
public:
    BootedHost() { SetCoreBooted(true); }
};

class CoreHouseTest : public coretest::CoreTest {
protected:
    coretest::TempDir home;
    BootedHost host;
    std::unique_ptr<CCoreBridge> bridge;
    std::unique_ptr<CHouseDoc> doc = std::make_unique<CHouseDoc>();

    void SetUp() override {
        CoreTest::SetUp();
        std::string err;
        ASSERT_TRUE(LoadDocStrings(RUVOVAR_TEST_DATA, false, &err)) << err;
        ASSERT_TRUE(dv::load_program_resources(std::string(RUVOVAR_SOURCE_DATA_DIR) + "/resources", &err)) << err;
        reset_bridge_core_calls();
        reset_bridge_dialogs();
        copy_bundled(home.path);
        qor::install_core_steps();
        ASSERT_NE(boot(home.path, home.path), 0) << qor::boot_info().message;
        bridge = std::make_unique<CCoreBridge>(&host);
        install_house_core_transfer(*bridge, [this] { return home.path.string(); });
        DocSettings s;
        s.programFolder = home.path.string() + "/";
        s.weatherFile = "WTH910.Dir";
        set_doc_settings(s);
        use_document();
    }
    void TearDown() override {
        bridge.reset();
        reset_bridge_steps();
        reset_doc_settings();
        qor::reset_core_steps();
        ResetModelContext();
        // The program's texts go again: the exporter's other tests read
        // the built-in ones.
        dv::reset_resources();
        CoreTest::TearDown();
    }
    void use_document() {
        ModelContext ctx;
        ctx.activeDocument = doc.get();
        SetModelContext(ctx);
    }
    // A fresh document holding the house at `path`: a house file read as it
    // stands, a house data file read by the core and imported (titled
    // after its stem, as the export command titles it).
    bool load(const std::filesystem::path& path) {
        doc = std::make_unique<CHouseDoc>();
        use_document();
        std::string ext = path.extension().string();
        for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (ext == ".hdf") {
            qor::FILNAM.HFILE1 = rt::to_stored_path(path.string());
            rt::int32 st = 0;
            qor::HSEHND(2, st);
            if (st != 1) return false;
            qor::FILNAM.HFILES(1) = qor::FILNAM.HFILE1;
            doc->SetTitle(path.stem().string() + ".hse");
            doc->ImportHouseFromCore(0);
            return true;
        }
        if (!doc->LoadHouseFile(path.string())) return false;
        doc->SetPathName(path.string());
        doc->SetTitle(path.filename().string());
        return true;
    }
    // The house in another unit system, converted as the house page's unit
    // choice converts it (its components and upgrades).
    void convert_to(int units) {
        const int direction = GetConversionDirection(doc->GetUnitSystem(), units);
        if (direction == units::kNoDirection) return;
        doc->GetObjectList().ConvertUnits(direction);
        doc->m_upgrades.ConvertUnits(direction);
        doc->m_unitSystem = static_cast<std::int16_t>(units);
    }
    espr::EspHouseDocument exporter() {
        return espr::EspHouseDocument(*doc, [this]() -> CCoreBridge& { return *bridge; });
    }
    template <class T>
    T* record(int type) {
        const CHouseObjectList& list = doc->GetObjectList();
        for (int i = 0; i < list.GetSize(); ++i)
            if (list.GetAt(i)->m_type == type && !list.GetAt(i)->IsDeleted()) return list.GetAt(i)->GetDataAs<T>();
        return nullptr;
    }
};

}  // namespace espr_test
#endif
