// Start of every reconciliation test: blocks, services and the values the
// reconciliation and the plot package keep, as at load.
#pragma once
#include <string>

#include "core_test.h"
#include "qor/core.h"
#include "qor/plot.h"
#include "qor/reconcile.h"

namespace rectest {

class ReconcileTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        qor::reset_reconcile();
        qor::reset_plot();
    }
    void TearDown() override {
        qor::reset_reconcile();
        CoreTest::TearDown();
    }
    void boot_core() {
        boot_bundled();
        qor::install_core_steps();
    }
    // True when a message box shown so far holds `part`.
    bool shown(const std::string& part) const {
        for (const auto& m : script.h.shown)
            if (m.text.find(part) != std::string::npos) return true;
        return false;
    }
    static rt::int32 jd(int y, int m, int d) {
        rt::int32 j = 0;
        qor::JGDATE(1, j, y, m, d);
        return j;
    }
};

}  // namespace rectest
