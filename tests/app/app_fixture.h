// A dialog made from a template given as resource text, with the scripted
// host and message boxes in force and the application's state reset.
#pragma once
#include <gtest/gtest.h>

#include "controls/services.h"
#include "docview/dialog.h"
#include "docview/host.h"
#include "docview/resources.h"

namespace apptest {

inline void register_text(const std::string& src) {
    dv::ResourceSet set;
    std::string err;
    ASSERT_TRUE(dv::parse_resources(src, set, &err)) << err;
    dv::register_resources(dv::English, set);
}

class AppTest : public ::testing::Test {
protected:
    dv::ScopedHost host;
    void SetUp() override {
        dv::reset_resources();
        dv::set_language(dv::English);
        app::reset_services();
        dv::CWnd::ResetFocus();
        dv::set_key_down(dv::VK_CONTROL, false);
        dv::set_key_down(dv::VK_SHIFT, false);
    }
    void TearDown() override {
        dv::CWnd::ResetFocus();
        dv::set_key_down(dv::VK_CONTROL, false);
        dv::set_key_down(dv::VK_SHIFT, false);
        dv::reset_resources();
    }
    const std::vector<::host::Message>& boxes() { return host.boxes.h.shown; }
};

}  // namespace apptest
