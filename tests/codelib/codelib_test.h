// Shared pieces of the code library tests: the program's resources and the
// libraries' texts loaded, the host scripted, the core's blocks reset, a
// private folder holding the code library the services read, and a small
// house that answers the house document's interface.
#pragma once
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "bridge/core_bridge.h"
#include "docview/host.h"
#include "docview/resources.h"
#include "records/code_doc.h"
#include "libraries/code_services.h"
#include "records/library_doc.h"
#include "model/house_object.h"
#include "model/house_object_list.h"
#include "qor/blocks.h"
#include "qor/blocks/all.h"
#include "qor/services.h"
#include "rt/paths.h"
#include "records/upgrade_data.h"

namespace codelibtest {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

inline std::string data_folder() { return RUVOVAR_TEST_DATA; }

// Reads the bytes unchanged, without newline translation. A file that cannot be opened gives an
// empty vector, the same as an empty file.
inline Bytes read_file(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// A house with a component list, a code list and upgrade copies.
class TestHouse : public dv::CDocument, public IBridgeDocument {
public:
    CHouseObjectList& GetObjectList() override { return objects; }
    // Fixed answers: zero for the figures and no ventilation data. Only the three lists below hold
    // anything a test can set up.
    int GetUnitSystem() const override { return 0; }
    int GetProgramMode() const override { return 0; }
    int GetTotalOccupants() override { return 0; }
    float GetHouseVolume(bool) override { return 0; }
    float GetNetHouseVolume() override { return 0; }
    CVentData* UpdateMurbVentRequirement() override { return nullptr; }
    CCodeEditDataArray* GetCodeList() override { return &codes; }
    CEnergyUpgradeList* GetUpgradeList() override { return &upgrades; }
    template <class T>
    T* Add(int type, int id) {
        // The list gets the object and the caller a pointer to its data. The name comes from the
        // id, so id 5 is named "c5". The caller picks the T that goes with `type`.
        auto* ob = new CHouseObject(id, 0, "c" + std::to_string(id), type);
        objects.Add(ob);
        return ob->GetDataAs<T>();
    }
    CHouseObjectList objects;
    CCodeEditDataArray codes;
    CEnergyUpgradeList upgrades;
};

// Gives each test a known start: texts and resources loaded, core blocks reset, an empty folder,
// and library settings that answer from the fixture's members. The blocks and the settings outlive
// a single test, so SetUp and TearDown have to put them back.
class CodeLibTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        // The texts and resources come first, because the windows and the expected messages are
        // built from them. A fatal failure here keeps gtest from running the test body.
        ASSERT_TRUE(LoadLibraryStrings(data_folder(), false, &why)) << why;
        ASSERT_TRUE(dv::load_program_resources(data_folder() + "/resources", &why)) << why;
        qor::reset_all_blocks();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Process id, suite and test name together keep tests that run at the same time in
        // separate processes out of each other's files.
        dir = fs::temp_directory_path() / ("ruvovar_codelib_" + std::to_string(::getpid())) /
              (std::string(info->test_suite_name()) + "_" + info->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        // Only a path at this point. The file comes into being when a test saves a document there.
        lib = (dir / "codes.cod").string();
        codelib::CodeLibrarySettings s;
        // Reads `lib` when called, not now, so a path stored through setLibraryPath is the one the
        // next call gets.
        s.libraryPath = [this] { return lib; };
        s.setLibraryPath = [this](const std::string& p) { lib = p; };
        s.isOpenInEditor = [this](const std::string& p) { return openInEditor && p == lib; };
        s.isAnyDocumentOpen = [](const std::string&) { return false; };
        codelib::set_code_library_settings(s);
    }
    void TearDown() override {
        codelib::reset_code_library_settings();
        std::error_code ec;
        // The error_code form does not throw, so a folder that cannot be removed does not fail the
        // test.
        fs::remove_all(dir, ec);
    }
    // The texts of the message boxes in the order they came up, so back() is the latest one.
    std::vector<std::string> shown() const {
        std::vector<std::string> t;
        for (const auto& m : host.boxes.h.shown) t.push_back(m.text);
        return t;
    }
    std::string text(unsigned id) const { return codelib::CodeLibText(id); }
    // Saves a library document as the services' library file.
    void save(CCodeEditDoc& doc) { ASSERT_TRUE(doc.OnSaveDocument(lib)); }
    CCodeEditData* add(CCodeEditDoc& doc, int number, int type, int kind, const std::string& name) {
        // The counter is set first because adding a code draws its number from it. It is 16 bits
        // wide, so numbers must stay at or below 32767.
        doc.m_nextCode = static_cast<std::int16_t>(number);
        const int i = kind == CCodeEditData::kFavourite ? doc.AddFavourite(type, name) : doc.AddUserCode(type, name);
        return doc.m_codes.GetAt(i);
    }

    // As a member of the base class it is destroyed after the document and frame of a derived
    // fixture, which may still need the host while they close.
    dv::ScopedHost host;
    fs::path dir;
    std::string lib;
    bool openInEditor = false;
};

}  // namespace codelibtest
