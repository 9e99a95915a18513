// The shared set-up of the tests of the runs: the core booted on a copy of
// the bundled data in a scratch folder (its program and user's data folder),
// its steps installed, the runs', exports' and house file's state as at
// load, and the reference house in the core.
#pragma once
#include <string>

#include "core_test.h"
#include "qor/blocks/all.h"
#include "qor/core.h"
#include "qor/export.h"
#include "qor/house.h"
#include "qor/quickentry.h"
#include "qor/runs.h"
#include "qor/services.h"
#include "rt/paths.h"

namespace runstest {

class RunsTest : public coretest::CoreTest {
protected:
    coretest::TempDir home;
    void SetUp() override {
        prepare_home();
        start_core();
    }
    // The state as at load and the copy of the bundled data.
    void prepare_home() {
        using namespace qor;
        CoreTest::SetUp();
        reset_runs_state();
        reset_house_file_state();
        reset_export_state();
        reset_quickentry();
        copy_bundled(home.path);
    }
    // The boot on it, the steps and the reference house in the core.
    void start_core() {
        using namespace qor;
        ASSERT_NE(boot(home.path), 0) << boot_info().message;
        install_core_steps();
        install_runs_steps();
        FILNAM.HFILE1 = stored("Reference.hdf");
        rt::int32 st = 0;
        HSEHND(2, st);
        ASSERT_EQ(st, 1);
        FILNAM.HFILES(1) = FILNAM.HFILE1;
    }
    std::string stored(const std::string& name) const { return rt::to_stored_path((home.path / name).string()); }
    // The house the core holds, as the temporary house file keeps it.
    static std::string image() {
        std::string i;
        rt::int32 st = 0;
        qor::save_house_image(i, st);
        return i;
    }
};

}  // namespace runstest
