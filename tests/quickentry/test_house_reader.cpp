// The house-file reader reaches the quick-entry model through the steps
// the model installs: plan dimensions and checks after the quick-entry
// records, the default model for a file without them.
#include "test_common.h"

#include <string>

#include "core_test.h"
#include "qor/house.h"
#include "qor/house/quick_entry_calls.h"
#include "qor/quickentry.h"

namespace {
using namespace qor;

// Exercises the load-time steps by a round trip: each test fills the shared blocks, saves with
// HSEHND mode 3, then reloads with mode 2 and looks at what the load changed. Both modes go
// through hsehnd, which puts the file in the test's own temporary directory. The steps are
// installed in SetUp and replaced by an empty set in TearDown, so they do not carry over into
// later tests.
class HouseReader : public coretest::CoreTest {
protected:
    coretest::TempDir dir;
    void SetUp() override {
        CoreTest::SetUp();
        reset_quickentry();
        boot_bundled();
        install_quick_entry_steps();
        FILNAM.HFILES(7) = rt::to_stored_path(dir.path.string());
        script.h.shown.clear();
    }
    void TearDown() override {
        set_quick_entry_steps({});
        CoreTest::TearDown();
    }
    // Counts over everything shown since the list was last cleared, so clear script.h.shown just
    // before the load being measured.
    int height_boxes() const {
        int n = 0;
        for (const auto& m : script.h.shown)
            if (m.text.find("The house height") != std::string::npos) ++n;
        return n;
    }
    // Status starts at 0, so a call that leaves it untouched fails the tests' check for 1.
    rt::int32 hsehnd(int mode, const std::string& name) {
        FILNAM.HFILE1 = rt::to_stored_path((dir.path / name).string());
        rt::int32 st = 0;
        HSEHND(mode, st);
        return st;
    }
};

TEST_F(HouseReader, PlanFootprintDerivedOnLoad) {
    NEWHSE();
    auto& Q = QEM001;
    DEVICE.IODFLT(23) = 2001;  // the quick-entry records are written
    RAWDAT.GENDES(86) = 1;
    Q.QEMOPT(5) = 3;  // six corners: factor 0.9
    Q.QEMOPT(6) = 1;
    Q.QEMOPT(7) = 1;
    Q.QEMOPT(27) = 1;
    Q.QEMOPT(15) = 2;
    Q.QEMREL(1) = 10;
    Q.QEMREL(2) = 8;
    ASSERT_EQ(hsehnd(3, "plan.hdf"), 1);
    // A wrong value in memory after the save: the 72 below can then only come from the load.
    Q.QEMREL(92) = 5;
    ASSERT_EQ(hsehnd(2, "plan.hdf"), 1);
    // Area 10 x 8 x 0.9 = 72; perimeter 2 x (10 + 8) x sqrt(0.9) = 34.1526.
    EXPECT_NEAR(Q.QEMREL(92), 72, 1e-4);
    EXPECT_NEAR(Q.QEMREL(93), 34.15259, 1e-4);
    EXPECT_EQ(Q.QEMOPT(39), 1) << "the ceiling check ran after the records";
    EXPECT_EQ(LIBREC1.QEMRELA(1, 1), 10.0f) << "the base copy is taken";

    // A plan given by area and perimeter gives its sides.
    Q.QEMOPT(80) = 1;
    Q.QEMREL(92) = 72;
    Q.QEMREL(93) = 2 * 18 * 0.9486833f;
    // Zeroed before saving, so the sides must be solved: product 72 / 0.9 = 80 and sum 18 give 8
    // and 10, the smaller first.
    Q.QEMREL(1) = Q.QEMREL(2) = 0;
    ASSERT_EQ(hsehnd(3, "area.hdf"), 1);
    ASSERT_EQ(hsehnd(2, "area.hdf"), 1);
    EXPECT_NEAR(Q.QEMREL(1), 8, 1e-3);
    EXPECT_NEAR(Q.QEMREL(2), 10, 1e-3);
}

TEST_F(HouseReader, HouseHeightCheckedOnLoad) {
    NEWHSE();
    auto& Q = QEM001;
    DEVICE.IODFLT(23) = 2001;
    RAWDAT.GENDES(86) = 1;
    Q.QEMOPT(3) = 1;
    Q.QEMOPT(5) = 1;
    Q.QEMOPT(6) = 1;
    Q.QEMOPT(7) = 10;  // slab: no foundation term
    Q.QEMOPT(27) = 1;
    Q.QEMOPT(15) = 2;
    Q.QEMOPT(63) = 1;
    Q.QEMREL(180) = 2.5f;
    Q.QEMREL(241) = 1.0f;
    RAWDAT.AIM2R(2) = 7;
    ASSERT_EQ(hsehnd(3, "height.hdf"), 1);
    script.h.shown.clear();
    ASSERT_EQ(hsehnd(2, "height.hdf"), 1);
    EXPECT_FLOAT_EQ(Q.QEMREL(241), 2.5f);
    EXPECT_FLOAT_EQ(RAWDAT.AIM2R(2), 2.5f);
    EXPECT_EQ(height_boxes(), 1);
    // In the quick-entry edition without option 63 the check is skipped.
    Q.QEMOPT(63) = 0;
    // The previous load left 2.5 here; restoring the mismatch makes the unchanged value and the
    // absent message meaningful.
    Q.QEMREL(241) = 1.0f;
    ASSERT_EQ(hsehnd(3, "height.hdf"), 1);
    script.h.shown.clear();
    ASSERT_EQ(hsehnd(2, "height.hdf"), 1);
    EXPECT_FLOAT_EQ(Q.QEMREL(241), 1.0f);
    EXPECT_EQ(height_boxes(), 0);
}

TEST_F(HouseReader, DefaultModelForAFileWithoutOne) {
    NEWHSE();
    RAWDAT.GENDES(86) = 0;
    RAWDAT.GENDES(65) = 2024;
    ASSERT_EQ(hsehnd(3, "plain.hdf"), 1);
    DEVICE.IODFLT(23) = 2001;
    // A marker the default model must overwrite with 12.
    QEM001.QEMREL(1) = 3;
    ASSERT_EQ(hsehnd(2, "plain.hdf"), 1);
    EXPECT_EQ(QEM001.QEMREL(1), 12.0f);
    EXPECT_EQ(QEM001.QEMREL(2), 18.0f);
    EXPECT_EQ(QEM001.QEMOPT(95), 2024);
}

}  // namespace
