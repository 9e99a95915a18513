// The application started headless with the program's parts joined, a new
// house opened in its house window (through the document type, as File New
// does), the core's calls of the bridge stubbed and the host scripted.
#pragma once
#include "app/child_frame.h"
#include "app/hse_tree_view.h"
#include "controls/precheck_dlg.h"
#include "app/program_parts.h"
#include "libraries/code_services.h"
#include "app/summary_view.h"
#include "bridge/core_bridge.h"
#include "doc/doc_env.h"
#include "doc/house_doc.h"
#include "model/envelope_data.h"
#include "model/foundation_data.h"
#include "model/opening_data.h"
#include "shell_fixture.h"

namespace hwtest {

// A view that keeps the hints its document sends.
class HintLog : public dv::CView {
public:
    std::vector<long> hints;
    void OnUpdate(dv::CView*, long hint, void*) override { hints.push_back(hint); }
    int count(long h) const { return static_cast<int>(std::count(hints.begin(), hints.end(), h)); }
};

class HouseWindow : public shelltest::ShellApp {
protected:
    NewHouseOptions options;
    std::vector<std::string> sheets;  // classes the sheet factory was asked for
    HintLog log;

    void SetUp() override {
        ShellApp::SetUp();
        std::string why;
        ASSERT_TRUE(LoadDocStrings(RUVOVAR_TEST_DATA, false, &why)) << why;
        app::install_program_parts();
        app::reset_house_window_steps();
        // No code library: the code fields offer no library codes and say
        // nothing about a library.
        codelib::CodeLibrarySettings none;
        none.libraryPath = [] { return std::string(); };
        codelib::set_code_library_settings(none);
        reset_bridge_core_calls();
        BridgeCoreCalls& c = bridge_core_calls();
        c.bootit = [](rt::int32& st) { st = 1; };
        c.newhse = [] {};
        c.calzer = [] {};
        c.calrpt = [](rt::int32&) { qor::RAWDAT.GENDES(13) = 1; };
        c.wthand = [](rt::int32, rt::int32&) {};
        c.lodwth = [](rt::int32, rt::int32& st) { st = 0; };
        c.fuelhand = [](rt::int32, rt::int32& st) { st = 0; };
        set_new_house_dialog_step([this](NewHouseOptions& o) {
            o = options;
            return true;
        });
        app::set_component_sheet_factory([this](const std::string& cls) -> std::unique_ptr<dv::CView> {
            sheets.push_back(cls);
            return nullptr;
        });
    }
    void TearDown() override {
        codelib::reset_code_library_settings();
        app::reset_house_window_steps();
        reset_bridge_core_calls();
        reset_doc_steps();
        ShellApp::TearDown();
    }
    dv::ScriptedHost& scripted() { return host.h; }

    // A new house in its window; the window's hints are logged.
    CHouseDoc& open() {
        if (!a) start();
        dv::CDocument* d = a->m_pHouseDocTemplate->OpenDocumentFile("", &frame());
        EXPECT_NE(d, nullptr);
        auto* h = dynamic_cast<CHouseDoc*>(d);
        h->AddView(&log);
        return *h;
    }
    app::CChildFrame& window(int i = -1) {
        auto& kids = frame().GetChildFrames();
        return dynamic_cast<app::CChildFrame&>(*kids[i < 0 ? kids.size() - 1 : static_cast<std::size_t>(i)]);
    }
    app::CHseTreeView& tree() { return dynamic_cast<app::CHseTreeView&>(*window().GetTreeView()); }
    // The tree item of the first live component of a type.
    int itemOf(CHouseDoc& d, int type) {
        for (int i = 0; i < d.m_objectList.GetSize(); ++i) {
            CHouseObject* o = d.m_objectList.GetAt(i);
            if (o->m_type == type && !o->IsDeleted()) return tree().FindItemById(tree().m_tree.GetRootItem(), o->m_id);
        }
        return 0;
    }
    CHouseObject* first(CHouseDoc& d, int type) {
        for (int i = 0; i < d.m_objectList.GetSize(); ++i)
            if (d.m_objectList.GetAt(i)->m_type == type && !d.m_objectList.GetAt(i)->IsDeleted())
                return d.m_objectList.GetAt(i);
        return nullptr;
    }
    std::vector<std::string> labelsUnder(int item) {
        std::vector<std::string> out;
        auto& t = tree().m_tree;
        for (int c = t.GetChildItem(item); c; c = t.GetNextSiblingItem(c)) out.push_back(t.GetItemText(c));
        return out;
    }
    // Answers the next message box.
    void answer(int a) { host.boxes.h.answers.push_back(a); }
    std::vector<std::string> texts() {
        std::vector<std::string> t;
        for (auto& m : boxes()) t.push_back(m.text);
        return t;
    }
};

}  // namespace hwtest
