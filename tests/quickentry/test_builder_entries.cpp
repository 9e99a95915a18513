// The wizard entries, the plan change check and the storey step of the
// builder, through the bundled structure default library.
#include "test_common.h"

#include <string>

#include "builder_internal.h"
#include "bungalow_answers.h"
#include "core_test.h"
#include "qor/house.h"
#include "qor/quickentry.h"

namespace {
using namespace qor;
using namespace qor::qembuild;

// Every test here starts from the same booted library and bungalow answers, so a test assigns just
// the answers in which it differs. The answers live in global blocks, so an assignment made before
// SetUp has run would not be a reliable starting point.
class WizardEntries : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        boot_bundled();
        bungalow_answers(bundled());
    }
};

TEST_F(WizardEntries, AreaAndPerimeterVentilationAndMarks) {
    // Area and perimeter replace the two side lengths here: half of 40 is 20, and the only two
    // sides that add up to 20 and multiply to 100 are 10 and 10.
    WIZARD.IWIZARD(24) = 2;
    WIZARD.RWIZARD(71) = 40, WIZARD.RWIZARD(72) = 100;
    WIZARD.IWIZARD(17) = 5;
    // An arbitrary mode is set beforehand so that the check after the call can tell that the entry
    // puts the caller's run mode back.
    DEVICE.RUNMODE() = 2000;
    rt::int32 st = -1;
    QORWIZARD(1, st);
    EXPECT_EQ(st, 0);
    EXPECT_FLOAT_EQ(QEM001.QEMREL(1), 10);
    EXPECT_FLOAT_EQ(QEM001.QEMREL(2), 10);
    EXPECT_FLOAT_EQ(QEM001.QEMREL(102), 60);
    EXPECT_FLOAT_EQ(QEM001.QEMREL(103), 70);
    EXPECT_EQ(DEVICE.RUNMODE(), 2000);
    EXPECT_EQ(DEVICE.WIZMARK(), 0);
    EXPECT_FLOAT_EQ(WIZARD.RWIZARD(73), QEM001.QEMREL(21)) << "the summary is returned";
    EXPECT_EQ(QEM002.INFO1.view().substr(0, 8), "Wizard v");
}

TEST_F(WizardEntries, OtherFunctionNumbers) {
    // The 55 and the old note are markers: the first must survive an unhandled function number,
    // while the note must be replaced even then. The number itself comes back as the status.
    QEM001.QEMOPT(7) = 55;
    QEM002.INFO1 = "old note";
    DEVICE.RUNMODE() = 2000;
    rt::int32 st = -1;
    QORWIZARD(3, st);
    EXPECT_EQ(st, 3);
    EXPECT_EQ(QEM001.QEMOPT(7), 55) << "the quick-entry blocks are not touched";
    EXPECT_EQ(QEM002.INFO1.view().substr(0, 8), "Wizard v");
    EXPECT_EQ(script.h.shown.size(), 1u);
    EXPECT_EQ(DEVICE.RUNMODE(), 2000);
    EXPECT_EQ(DEVICE.WIZMARK(), 0);
    QORWIZ(7, st);
    EXPECT_EQ(st, 7);
    EXPECT_EQ(QEM002.INFO1.view().substr(0, 7), "Wizard ");
    EXPECT_NE(QEM002.INFO1.view().substr(0, 8), "Wizard v");
}

TEST_F(WizardEntries, TwoStoreyWallsAndFunctionTwo) {
    WIZARD.IWIZARD(5) = 4;  // two storeys
    rt::int32 st = -1;
    QORWIZARD(1, st);
    ASSERT_EQ(st, 0);
    EXPECT_EQ(RAWDAT.NTRIES(2), 3);
    // The floor header takes entry 2 between the storeys, so the upper wall is entry 3, and the
    // upper windows must therefore name M3 rather than M2.
    EXPECT_EQ(RAWCHR.AGNAME(2, 1, 1).trimmed(), "MainWall-01");
    EXPECT_EQ(RAWCHR.AGNAME(2, 1, 2).trimmed(), "MWhdr-02");
    EXPECT_EQ(RAWCHR.AGNAME(2, 1, 3).trimmed(), "MainWall-03");
    bool upper = false;
    for (int o = 1; o <= 8; ++o)
        for (int n = 1; n <= RAWDAT.NTRIES(o + 17); ++n) upper |= RAWCHR.CMPLOC(o, n).trimmed() == "M3";
    EXPECT_TRUE(upper) << "storey 2 windows sit on main wall 3";
    // Function 2 with program mode 3 sets the mode word 3.
    WIZARD.IWIZARD(26) = 3;
    QORWIZARD(2, st);
    EXPECT_EQ(st, 0);
    EXPECT_EQ(RAWDAT.GENDES(87), 3);
    EXPECT_EQ(RAWDAT.ROOMS(1), 3);
}

TEST_F(WizardEntries, StoreyPerimeterByAttachment) {
    // Detached, the result is the full 2 x (10 + 8) = 36, and the 0.2 plays no part.
    EXPECT_NEAR(storey_perimeter(1, 10, 8, 0.2f), 36, 1e-4);
    EXPECT_NEAR(storey_perimeter(2, 10, 8, 0.2f), 26.8f, 1e-4);
    EXPECT_NEAR(storey_perimeter(4, 10, 8, 0.2f), 19.2f, 1e-4);
}

TEST_F(WizardEntries, GeneratedWindowGroups) {
    reset_builder();
    auto& b = builder();
    QEM001.QEMOPT(37) = 2;
    QEM001.QEMOPT(9) = 1;
    QEM001.QEMOPT(19) = 1;
    QEM002.QEMCHR(5) = "200002";
    // One window is 1.2 x 1.25 = 1.5. Side 1 has 120 x 0.06 = 7.2, room for four whole windows,
    // which make 4 x 1.5 = 6.0; side 2 has 120 x 0.015 = 1.8, room for one.
    QEM001.DFLTD01(1, 12) = 1.2f, QEM001.DFLTD01(2, 12) = 1.25f;
    b.WFLRR = {0.4f * 0.15f, 0.1f * 0.15f, 0.4f * 0.15f, 0.1f * 0.15f};
    generated_windows(1, 1, 120, 3);
    // Side 1: S = 7.2: groups of 1 and 3 windows; side 2: S = 1.8: one group of 1.
    EXPECT_EQ(RAWDAT.NTRIES(18), 2);
    EXPECT_EQ(RAWDAT.NUMWIN(1, 1), 1);
    EXPECT_EQ(RAWDAT.NUMWIN(1, 2), 3);
    // Side 2 lands two orientations after side 1, hence element 20 and orientation index 3.
    EXPECT_EQ(RAWDAT.NTRIES(20), 1);
    EXPECT_EQ(RAWDAT.NUMWIN(3, 1), 1);
    EXPECT_NEAR(b.RQEMREL(29), 6.0f, 1e-4);
    EXPECT_EQ(RAWCHR.CMPLOC(1, 1).trimmed(), "M1");
}

TEST_F(WizardEntries, PlanChangeCheck) {
    auto& R = QEM001.QEMREL;
    R(1) = 10, R(2) = 8;
    rt::int32 res = 0;
    CHECKMS(1, res);
    EXPECT_EQ(res, 2) << "the first plan is recorded";
    // Differences of 0.05 and 0.04 from the saved plan still count as the same plan, so no
    // question is shown.
    R(132) = 10.05f, R(133) = 8.04f;
    CHECKMS(1, res);
    EXPECT_EQ(res, 2);
    EXPECT_EQ(script.h.shown.size(), 0u);
    // 10 x 8.2 is a change; without a host answer the ceiling type (1)
    // counts as "accept and reset".
    R(132) = 10, R(133) = 8.2f;
    QEM001.QEMOPT(135) = 1;
    // A nonzero marker that only the reset clears.
    R(45) = 55;
    CHECKMS(1, res);
    EXPECT_EQ(res, 3);
    EXPECT_FLOAT_EQ(R(45), 0);
    // On acceptance the saved plan follows the current one; on refusal, below, the current plan
    // goes back to the saved one.
    EXPECT_FLOAT_EQ(R(133), 8);
    // Refused (ceiling type 5, no host): the saved plan comes back.
    R(2) = 9;
    QEM001.QEMOPT(135) = 5;
    QEM001.QEMOPT(131) = 5;
    CHECKMS(1, res);
    EXPECT_EQ(res, 1);
    EXPECT_FLOAT_EQ(R(2), 8);
}

}  // namespace
