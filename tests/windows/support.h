// Helpers of the window tests: the shared core fixture booted on the
// bundled data folder (for the numbered texts), with the window tables
// loaded from their readable source.
#pragma once
#include <cmath>

#include "core_test.h"
#include "qor/windows.h"

namespace wintest {
using namespace coretest;

class WindowTest : public CoreTest {
protected:
    rt::int32 boot_status = 0;

    void SetUp() override {
        CoreTest::SetUp();
        boot_status = boot(bundled());
        std::string error;
        ASSERT_TRUE(qor::load_window_tables(RUVOVAR_WINDOW_TABLES, error)) << error;
        qor::METSET(1, 'M');
        script.h.shown.clear();
    }
};

// Relative closeness for the table-driven results.
inline ::testing::AssertionResult near_rel(double a, double b, double rel) {
    if (std::abs(a - b) <= rel * std::abs(b)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a << " is not within " << rel * 100 << " % of " << b;
}

}  // namespace wintest
