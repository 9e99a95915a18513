// Hand-worked half storey with knee walls under a roof of slope 0.5 (where
// the slope no longer cancels out of the sloped ceiling's area), and the
// roof data every ceiling build leaves behind.
#include "test_common.h"

#include <cmath>

#include "builder_internal.h"
#include "core_test.h"
#include "qor/house.h"
#include "qor/quickentry.h"

namespace {
using namespace qor;
using namespace qor::qembuild;

class QuickEntryPins : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        boot_bundled();
        reset_builder();
    }
};

TEST_F(QuickEntryPins, HalfStoreyWithKneeWallsUnderAShallowRoof) {
    auto& O = QEM001.QEMOPT;
    auto& R = QEM001.QEMREL;
    builder().RQEMREL(1) = 8;   // width
    builder().RQEMREL(2) = 10;  // depth
    O(136) = 2;
    R(62) = 1.0f;  // knee walls 1 m
    R(63) = 1.8f;  // ceiling 1.8 m up
    R(64) = 0.5f;  // slope: the ridge e = 0.5 x 8 / 2 = 2 m up
    rt::int32 walls = 2, st = 0;
    float area = 0;
    BUILDC(1, 1, walls, area, st);
    ASSERT_EQ(st, 1);
    // Knee walls (entry 4): height 1 + 1 / 0.5 = 3, both sides 2 x 10 long.
    EXPECT_EQ(walls, 4);
    EXPECT_NEAR(CALDAT.ELAREA(2, 4), 60.0f, 1e-3f);
    // Flat ceiling (8 - 2 x 1.8 / 0.5) x 10 = 8; sloped strips
    // 2 x 10 x (1.8 - 1) x sqrt(1 + 1 / 0.25) = 35.7771.
    EXPECT_EQ(RAWDAT.NTRIES(1), 2);
    EXPECT_NEAR(CALDAT.ELAREA(1, 1), 8.0f, 1e-3f);
    EXPECT_NEAR(CALDAT.ELAREA(1, 2), 35.7771f, 1e-3f);
    EXPECT_NEAR(area, 43.7771f, 1e-3f);
    EXPECT_FLOAT_EQ(RAWDAT.ROOFSL(2), 0.5f);
    // Between the knee walls 8 - 2 x 1 / 0.5 = 4 m wide: floor 40 m2; the
    // gable trapezoid (4 + 0.8) / 2 x 0.8 = 1.92 above the knee-wall block
    // 4 x 1: gable ends 2 x 4 + 2 x 1.92 = 11.84, volume 19.2 + 40.
    EXPECT_NEAR(builder().RQEMREL(4), 40.0f, 1e-3f);
    EXPECT_NEAR(CALDAT.ELAREA(2, 3), 11.84f, 1e-3f);
    EXPECT_NEAR(RAWDAT.WCFREL(2, 2, 3), 11.84f / 1.8f, 1e-4f);
    EXPECT_NEAR(builder().RQEMREL(3), 59.2f, 1e-3f);
    // Every ceiling build leaves the default roof: absorptance 0.84 on
    // selector 4, attic ventilation 0.5.
    EXPECT_FLOAT_EQ(RAWDAT.ATTREL(7), 0.84f);
    EXPECT_EQ(RAWDAT.ATTINT(7), 4);
    EXPECT_FLOAT_EQ(RAWDAT.ATTREL(9), 0.5f);
    EXPECT_EQ(RAWDAT.ATTINT(8), 2);
}

}  // namespace
