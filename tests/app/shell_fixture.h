// The application started headless on the built resources: a temporary
// program folder (the bundled data is never written) and user folder, a
// counting stand-in for the core's boot, the scripted host.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "controls/doc_manager.h"
#include "app/main_frame.h"
#include "app/ruvovar_app.h"
#include "app/shell_ids.h"
#include "app/shell_windows.h"
#include "core_test.h"
#include "docview/host.h"
#include "docview/resources.h"
#include "docview/timers.h"
#include "qor/blocks.h"
#include "qor/blocks/device.h"
#include "qor/blocks/filnam.h"
#include "qor/blocks/rawdat.h"

namespace shelltest {

namespace fs = std::filesystem;

class ShellApp : public ::testing::Test {
protected:
    coretest::TempDir user, program;
    dv::ScopedHost host;
    std::unique_ptr<app::CRuvovarApp> a;
    int boots = 0;
    int bootStatus = 1;
    int directoryReads = 0;

    void SetUp() override {
        qor::reset_all_blocks();
        dv::reset_resources();
        std::string err;
        ASSERT_TRUE(dv::load_program_resources(RUVOVAR_TEST_DATA "/resources", &err)) << err;
        dv::set_language(dv::English);
        dv::ui_timers().reset();
        app::reset_document_types();
        app::reset_house_link();
        app::LastUsedFolder().clear();
        app::CSplashWnd::EnableSplashScreen(false);
        app::CSplashWnd::Reset();
    }
    void TearDown() override {
        a.reset();
        app::CSplashWnd::Reset();
        dv::ui_timers().reset();
        dv::set_language(dv::English);
        dv::reset_resources();
    }
    // A new application on the two temporary folders; its core boot counts.
    app::CRuvovarApp& make() {
        a = std::make_unique<app::CRuvovarApp>();
        a->SetFolders(program.path.string() + "/", user.path.string() + "/");
        a->m_bootStep = [this](const std::string&) {
            ++boots;
            return bootStatus;
        };
        a->m_startOptions.splash = false;
        a->m_weatherDirectoryStep = [this] { ++directoryReads; };
        a->m_preferStep = [] {};
        a->m_configStep = [](int) {};
        return *a;
    }
    // Started with a restored (not maximised) main window.
    app::CRuvovarApp& start() {
        make();
        write(user.path / "RUVOVAR.INI", "[RUVOVAR]\nMAX_APP=N\n");
        EXPECT_TRUE(a->InitInstance());
        return *a;
    }
    app::CMainFrame& frame() { return *a->GetMainFrame(); }
    static void write(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }
    void menuOptions() { write(program.path / "menuopt.esp", "1\n"); }
    // The top-level menu with this text; nullptr when none.
    dv::MenuItem* topMenu(const std::string& text) {
        for (dv::MenuItem& m : frame().m_menu)
            if (m.text == text) return &m;
        return nullptr;
    }
    static std::vector<unsigned> ids(const dv::MenuItem& m) {
        std::vector<unsigned> out;
        for (const dv::MenuItem& it : m.items) out.push_back(it.separator ? 0u : it.items.empty() ? it.id : 1u);
        return out;
    }
    const std::vector<host::Message>& boxes() { return host.boxes.h.shown; }
};

}  // namespace shelltest
