// A fixture for report views and frames: an in-memory settings store, the
// user-interface timers at 0, recording browsers, and a scratch folder as
// the current folder (views write "blank.htm" there).
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "docview/settings.h"
#include "docview/timers.h"
#include "html_test.h"
#include "zudovedad/BrowserHost.h"
#include "zudovedad/ControlSite.h"
#include "zudovedad/HTMLReportView.h"

// Counts the values written, so a test can tell how often settings changed.
class CountingSettings : public dv::MemorySettings {
public:
    int writes = 0;
    bool set(const std::string& key, const std::string& entry, const std::string& value) override {
        ++writes;
        return dv::MemorySettings::set(key, entry, value);
    }
};

class ViewTest : public ::testing::Test {
protected:
    htmltest::TempDir dir;
    CountingSettings store;
    std::vector<zud::RecordingBrowserHost*> browsers;  // owned by their views
    bool fail_next_browser = false;
    std::string old_cwd;

    void SetUp() override {
        char buf[4096];
        old_cwd = ::getcwd(buf, sizeof buf) ? buf : ".";
        ASSERT_EQ(::chdir(dir.path.c_str()), 0);
        prev_store_ = dv::set_settings(&store);
        dv::ui_timers().reset();
        CHTMLReportView::ResetPrintState();
        zud::SetBrowserFactory([this]() -> std::unique_ptr<zud::IBrowserHost> {
            auto b = std::make_unique<zud::RecordingBrowserHost>();
            b->fail_create = fail_next_browser;
            browsers.push_back(b.get());
            return b;
        });
    }
    void TearDown() override {
        zud::SetBrowserFactory(nullptr);
        EnableControlContainer(nullptr);
        CHTMLReportView::ResetPrintState();
        dv::ui_timers().reset();
        dv::set_settings(prev_store_);
        (void)::chdir(old_cwd.c_str());
    }
    std::string page_setup(const char* entry) {
        return store.get("software\\Microsoft\\Internet Explorer\\PageSetup", entry).value_or("<none>");
    }
    std::string main_value(const char* entry) {
        return store.get("software\\Microsoft\\Internet Explorer\\Main", entry).value_or("<none>");
    }

private:
    dv::SettingsStore* prev_store_ = nullptr;
};
