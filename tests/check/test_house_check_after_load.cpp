// The checks after a house load: the air-leakage test values of an upgrade
// case and the overall height of a quick-entry house.
#include "test_common.h"

#include <cmath>

#include "house_check_fixture.h"
#include "qor/core.h"
#include "qor/house.h"
#include "qor/quickentry.h"
#include "qor/windows.h"
#include "rt/paths.h"

namespace {
using namespace hctest;

// A second after-load step, as another area installs one.
int other_step_calls = 0;
rt::real4 height_seen_by_other_step = 0;
void other_step() {
    ++other_step_calls;
    height_seen_by_other_step = QEM001.QEMREL(241);
}

class AfterLoad : public HouseCheck {
protected:
    // A two-storey metric quick-entry house over a basement: 2.4 + 2.4 +
    // 0.2 (above grade) + 0.6 (basement term) + 0.3 (one floor between) m.
    void quick_entry_house() {
        QEM001.QEMOPT(3) = 3;
        QEM001.QEMOPT(6) = 1;
        QEM001.QEMOPT(7) = 1;
        QEM001.QEMREL(180) = 2.4f;
        QEM001.QEMREL(181) = 2.4f;
        QEM001.QEMREL(182) = 0;
        QEM001.QEMREL(130) = 0.2f;
        QEM001.QEMREL(176) = 0.6f;
        QEM001.QEMREL(131) = 0.3f;
    }
    // A metric upgrade case of 300 m3 at 3 air changes whose leakage area
    // follows from an exponent of ln(1.1155 / 0.373398) / ln 5, saved
    // without that exponent.
    static void upgrade_case_without_exponent() {
        QEM001_t& q = QEM001;
        q.QEMOPT(65) = 2;
        q.QEMOPT(66) = 1;
        q.QEMOPT(6) = 1;
        q.QEMREL(4) = 300;
        q.QEMREL(5) = 3;
        q.QEMREL(6) = 0.373398f * 3 * 300;
        q.QEMREL(243) = 0;
    }
    rt::real4 height = 0;
    rt::int32 status = -1;
    void run(rt::int32 mode, rt::real4 stored) { CHECK_CEILING_HT(mode, stored, height, status); }
};

TEST_F(AfterLoad, CeilingHeightTooLowIsCorrected) {
    quick_entry_house();
    run(1, 5.0f);  // 0.9 m too low passes
    EXPECT_EQ(status, 1);
    EXPECT_NEAR(height, 5.9, 1e-5);
    EXPECT_EQ(boxes(), 0);
    run(0, 4.0f);  // mode 0 only reports
    EXPECT_EQ(status, 0);
    EXPECT_EQ(boxes(), 0);
    EXPECT_FLOAT_EQ(QEM001.QEMREL(241), 0.0f);
    run(1, 4.0f);
    EXPECT_EQ(status, 0);
    ASSERT_EQ(boxes(), 1);
    EXPECT_EQ(script.h.shown[0].caption, "House height check");
    EXPECT_NE(last_box().find("house height of   4.00 m   is lower than the   5.90 m  "), std::string::npos) << last_box();
    EXPECT_NEAR(QEM001.QEMREL(241), 5.9, 1e-5);
    EXPECT_NEAR(LIBREC1.QEMRELA(1, 241), 5.9, 1e-5);
    EXPECT_NEAR(LIBREC1.QEMRELA(2, 241), 5.9, 1e-5);
    EXPECT_EQ(DEVICE.RUNST2, 1);
}

TEST_F(AfterLoad, CeilingHeightByFoundationAndUnits) {
    quick_entry_house();
    // Feet: the two heights held in metres are converted.
    QEM001.QEMOPT(6) = 2;
    QEM001.QEMREL(180) = 7.874f;
    QEM001.QEMREL(181) = 7.874f;
    QEM001.QEMREL(176) = 1.9685f;
    run(0, 16.1f);
    EXPECT_NEAR(height, 7.874 * 2 + 1.9685 + 0.5 / 0.3048, 1e-3);
    EXPECT_EQ(status, 1);  // 3.26 ft too low is within 1 m
    run(0, 16.0f);
    EXPECT_EQ(status, 0);  // 3.36 ft is not
    // Walkout: the height above the lowest of two (or four) grade heights.
    quick_entry_house();
    QEM001.QEMOPT(7) = 4;
    QEM001.QEMREL(234) = 3;
    const rt::real4 grades[4] = {1.0f, 1.5f, 0.5f, 0.2f};
    for (int k = 0; k < 4; ++k) QEM001.QEMREL(235 + k) = grades[k];
    QEM001.QEMOPT(81) = 2;
    run(0, 0);
    EXPECT_NEAR(height, 4.8 + 0.2 + 0.3 + 3 - 1.0, 1e-5);
    QEM001.QEMOPT(81) = 1;
    run(0, 0);
    EXPECT_NEAR(height, 4.8 + 0.2 + 0.3 + 3 - 0.2, 1e-5);
    QEM001.QEMOPT(82) = 2;
    run(0, 0);
    EXPECT_NEAR(height, 4.8 + 0.2 + 0.3 + 3, 1e-5);
    // Crawl space: its height only when switched on, never the grade term.
    QEM001.QEMOPT(7) = 8;
    QEM001.QEMREL(178) = 0.9f;
    run(0, 0);
    EXPECT_NEAR(height, 4.8 + 0.3, 1e-5);
    QEM001.QEMOPT(29) = 1;
    run(0, 0);
    EXPECT_NEAR(height, 4.8 + 0.3 + 0.9, 1e-5);
    // Slab; a storey code out of range counts as one storey.
    QEM001.QEMOPT(7) = 10;
    QEM001.QEMOPT(3) = 8;
    run(0, 0);
    EXPECT_NEAR(height, 4.8, 1e-5);
}

TEST_F(AfterLoad, UpgradeCaseGetsItsFlowExponent) {
    QEM001_t& q = QEM001;
    upgrade_case_without_exponent();
    CHECK_AS_OP();
    const double n = std::log(1.1155 / 0.373398) / std::log(5.0);
    EXPECT_NEAR(CALDAT.FLOEXN, n, 1e-5);
    EXPECT_NEAR(CALDAT.FLOCOF, q.QEMREL(6) / (12699.1 * std::pow(10.0, n - 0.5)), 1e-7);
    EXPECT_NEAR(q.QEMREL(243), n, 1e-5);
    EXPECT_NEAR(LIBREC1.QEMRELA(1, 243), n, 1e-5);
    EXPECT_NEAR(LIBREC1.QEMRELA(2, 243), n, 1e-5);
    EXPECT_EQ(LIBREC1.QEMOPTA(2, 152), 1);
    // A valid exponent is kept.
    CALDAT.FLOEXN = 0.1f;
    CHECK_AS_OP();
    EXPECT_FLOAT_EQ(CALDAT.FLOEXN, 0.1f);
    // Imperial values; an exponent out of range becomes 0.68.
    q.QEMREL(243) = 1.5f;
    q.QEMOPT(6) = 2;
    q.QEMREL(4) = 300 * 35.314671f;
    q.QEMREL(6) = 20 * 0.155f;  // 20 cm2: far too small
    CHECK_AS_OP();
    EXPECT_FLOAT_EQ(CALDAT.FLOEXN, 0.68f);
    EXPECT_FLOAT_EQ(q.QEMREL(243), 0.68f);
    const double n2 = std::log(3 * 300 * 1.1155 / 20) / std::log(5.0);
    EXPECT_NEAR(CALDAT.FLOCOF, 20 / (12699.1 * std::pow(10.0, n2 - 0.5)), 1e-8);
    // Not an upgrade case from a test: nothing.
    q.QEMOPT(65) = 1;
    q.QEMREL(243) = 0;
    CHECK_AS_OP();
    EXPECT_FLOAT_EQ(q.QEMREL(243), 0.0f);
}

TEST_F(AfterLoad, InstalledStepsRunAfterEveryLoad) {
    // The steps the program installs: the reader's own quick-entry height
    // check, then the after-load steps (the upgrade case's flow exponent,
    // then another area's step), in the order installed.
    install_core_steps();
    install_core_steps();  // installed once however often it is called
    other_step_calls = 0;
    set_after_house_load(&other_step);
    coretest::TempDir dir;
    quick_entry_house();
    QEM001.QEMREL(241) = 3;
    RAWDAT.AIM2R(2) = 3;
    upgrade_case_without_exponent();
    FILNAM.HFILE1 = rt::to_stored_path((dir.path / "h.hdf").string());
    rt::int32 st = 0;
    HSEHND(3, st);
    ASSERT_NE(st, 0);
    HSEHND(2, st);
    ASSERT_EQ(st, 1) << all_boxes();
    EXPECT_EQ(boxes_with("house height of   3.00 m"), 1) << all_boxes();
    EXPECT_NEAR(RAWDAT.AIM2R(2), 5.9, 1e-5);
    EXPECT_NEAR(QEM001.QEMREL(241), 5.9, 1e-5);
    EXPECT_NEAR(QEM001.QEMREL(243), std::log(1.1155 / 0.373398) / std::log(5.0), 1e-5);
    EXPECT_NEAR(CALDAT.FLOEXN, QEM001.QEMREL(243), 1e-6);
    // The other step ran once, after the height check.
    EXPECT_EQ(other_step_calls, 1);
    EXPECT_NEAR(height_seen_by_other_step, 5.9, 1e-5);
    set_after_house_load(nullptr);
    HSEHND(2, st);
    EXPECT_EQ(other_step_calls, 1);
    // Without the program's steps the reader's height check is the
    // default, which finds nothing wrong.
    reset_core_steps();
    script.h.shown.clear();
    QEM001.QEMREL(241) = 3;
    HSEHND(2, st);
    ASSERT_EQ(st, 1) << all_boxes();
    EXPECT_EQ(boxes_with("house height of"), 0) << all_boxes();
    EXPECT_NEAR(QEM001.QEMREL(241), 3, 1e-5);
}

}  // namespace
