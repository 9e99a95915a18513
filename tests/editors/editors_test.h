// The house editors' fixture: texts and dialogs of the build's data folder,
// the host scripted, a private program folder, a new house with its house
// record selected and a sheet view on it.
#pragma once
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "controls/prop_sheet_view.h"
#include "doc/doc_env.h"
#include "doc/house_doc.h"
#include "docview/host.h"
#include "docview/resources.h"
#include "editors/editors_env.h"
#include "model/house_data.h"
#include "model/model_context.h"

namespace edtest {

namespace fs = std::filesystem;

// Gives the editor tests one common ground: settings, steps and model state are set or reset
// around a test, and its files go to a folder named by process, suite and test. SetUp builds the
// house before the frame; a test then calls openSheet to put a sheet on the document and page to
// reach one of its pages. Message boxes, core boots and directory choices are recorded rather than
// carried out, so a test reads them back afterwards.
class EditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        ASSERT_TRUE(LoadDocStrings(RUVOVAR_TEST_DATA, false, &why)) << why;
        ASSERT_TRUE(dv::load_program_resources(std::string(RUVOVAR_TEST_DATA) + "/resources", &why)) << why;
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() / ("ruvovar_ed_" + std::to_string(::getpid())) /
              (std::string(info->test_suite_name()) + "_" + info->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "program");
        DocSettings s;
        s.programFolder = (dir / "program").string() + "/";
        s.codeLibFile = (dir / "codes.cod").string();
        set_doc_settings(s);
        ResetModelContext();
        reset_editor_env();
        reset_code_library_steps();
        editor_env().bootCore = [this](int mode) { booted.push_back(mode); };
        editor_env().selectWeatherDirectory = [this](const std::string& p) { directories.push_back(p); };
        NewHouseOptions o;
        ASSERT_TRUE(doc.BuildNewHouse(o));
        house = doc.GetHouseData();
        ASSERT_NE(house, nullptr);
        doc.m_pSelectedData = house;
        // Building and selecting the house may mark the document; cleared here, a later mark comes
        // from the test's own steps.
        doc.SetModifiedFlag(false);
        frame.CreateWindow("frame", dv::WS_VISIBLE, nullptr, 0);
    }
    void TearDown() override {
        // The view goes first, while the document, the frame and the settings its pages may use
        // still stand.
        view.reset();
        reset_doc_settings();
        reset_doc_steps();
        reset_editor_env();
        reset_code_library_steps();
        ResetModelContext();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // A sheet view on the document (created, first page shown).
    app::CPropSheetView& openSheet(dv::CView* v, dv::CDocument* d = nullptr) {
        // Takes ownership of v and destroys the sheet opened before, so page references from an
        // earlier openSheet are dead after this line.
        view.reset(static_cast<app::CPropSheetView*>(v));
        view->SetDocument(d ? d : &doc);
        EXPECT_TRUE(view->Create(nullptr, "", dv::WS_CHILD | dv::WS_VISIBLE, dv::CRect(0, 0, 600, 600), &frame, 1, nullptr));
        return *view;
    }
    template <class P>
    P& page(int index) {
        // The index counts from 0: in the seven-tab house sheet, house page 7 is page(6).
        EXPECT_TRUE(view->SetActivePage(index));
        auto* p = dynamic_cast<P*>(view->GetActivePage());
        EXPECT_NE(p, nullptr);
        return *p;
    }
    std::vector<std::string> shown() const {
        std::vector<std::string> t;
        for (const auto& m : host.boxes.h.shown) t.push_back(m.text);
        return t;
    }
    dv::ScopedHost host;
    CHouseDoc doc;
    CHouseData* house = nullptr;
    dv::CFrameWnd frame;
    std::unique_ptr<app::CPropSheetView> view;
    std::vector<int> booted;
    std::vector<std::string> directories;
    fs::path dir;
};

}  // namespace edtest
