// Answers the builder's tables have no entry for (a door type above 8, a
// window location outside 1..8) are clamped and logged; the second wizard
// entry's imperial built-in record is converted once; a full build without
// a year of construction leaves the new house's year.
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

class BuilderRepairs : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        boot_with_log();
        reset_builder();
    }
    // The bungalow answers built by the wizard (year 1985).
    void wizard_house() {
        bungalow_answers(bundled());
        rt::int32 st = -1;
        QORWIZARD(1, st);
        ASSERT_EQ(st, 0);
    }
};

TEST_F(BuilderRepairs, DoorTypeAboveEight) {
    auto& O = QEM001.QEMOPT;
    auto& R = QEM001.QEMREL;
    QEM001.DFLTD01(1, 11) = 2.0f, QEM001.DFLTD01(2, 11) = 0.8f;
    // Simple doors of type 9 with an RSI entered: the entered RSI (type 8).
    O(41) = 9, R(116) = 0.5f, O(8) = 2;
    ASSERT_TRUE(build_doors());
    EXPECT_EQ(RAWDAT.NTRIES(3), 2);
    EXPECT_EQ(RAWDAT.WCFINT(3, 1, 1), 8);
    EXPECT_FLOAT_EQ(CALDAT.ELRVAL(3, 1), 0.5f);
    EXPECT_EQ(O(89), 8);
    // Without an RSI: type 2 and its table value.
    R(116) = 0.005f;
    ASSERT_TRUE(build_doors());
    EXPECT_EQ(RAWDAT.WCFINT(3, 1, 2), 2);
    EXPECT_FLOAT_EQ(CALDAT.ELRVAL(3, 2), 0.39f);
    // A door group of type 12 with an RSI of 0.7.
    QEM001.QEMIFLG(2) = 1;
    O(92) = 2, O(93) = 0, O(94) = 0, O(89) = 12, R(117) = 0.7f;
    ASSERT_TRUE(build_doors());
    EXPECT_EQ(RAWDAT.NTRIES(3), 2);
    EXPECT_EQ(RAWDAT.WCFINT(3, 1, 2), 8);
    EXPECT_FLOAT_EQ(CALDAT.ELRVAL(3, 2), 0.7f);
    const std::string log = log_text();
    EXPECT_NE(log.find(" BuildQ door type out of range =     9"), std::string::npos) << log;
    EXPECT_NE(log.find(" BuildQ door type out of range =    12"), std::string::npos) << log;
}

TEST_F(BuilderRepairs, WindowLocationOutsideTheList) {
    wizard_house();
    auto& WI = QEM001.QEMWINT;
    auto& WR = QEM001.QEMWREL;
    WI.fill(0);
    WR.fill(0);
    // Side 1: a window at location 9 and two at location 0.
    WI(1, 1, 1) = 9, WI(1, 2, 1) = 1, WR(1, 1, 1) = 1200, WR(1, 2, 1) = 1500;
    WI(1, 1, 2) = 0, WI(1, 2, 2) = 2, WR(1, 1, 2) = 1000, WR(1, 2, 2) = 1000;
    QEM001.QEMIFLG(1) = 1;
    rt::int32 st = -1;
    QEMFUN(1, st);
    ASSERT_EQ(st, 0);
    const int o = side_orientation(1);
    ASSERT_EQ(RAWDAT.NTRIES(17 + o), 2);
    EXPECT_EQ(RAWCHR.CMPLOC(o, 1).trimmed(), "P1") << "clamped to the last location";
    EXPECT_EQ(RAWCHR.CMPLOC(o, 2).trimmed(), "M1") << "clamped to the first location";
    EXPECT_NEAR(CALDAT.AREA(17 + o), 1.8f + 2.0f, 1e-5);
    const std::string log = log_text();
    EXPECT_NE(log.find(" BuildQ window location out of range =     9"), std::string::npos) << log;
    EXPECT_NE(log.find(" BuildQ window location out of range =     0"), std::string::npos) << log;
}

TEST_F(BuilderRepairs, FullBuildWithoutYearOfConstruction) {
    wizard_house();
    EXPECT_EQ(RAWDAT.GENDES(7), 1985);
    QEM001.QEMOPT(2) = 0;
    rt::int32 st = -1;
    QEMFUN(3, st);
    ASSERT_EQ(st, 0);
    EXPECT_EQ(RAWDAT.GENDES(7), 0) << "the new house's value, not the year of the house before";
}

// The second wizard entry with an imperial built-in record into a metric
// house: the record keeps the wizard's values as they are (feet, inches),
// and the library defaults convert them once.
TEST_F(BuilderRepairs, ImperialBuiltInRecord) {
    auto& I = WIZARD.IWIZARD;
    I(1) = 1, I(3) = 3, I(4) = 1, I(5) = 1, I(7) = 1, I(8) = 10, I(9) = 1, I(10) = 2, I(11) = 2, I(12) = 3;
    I(13) = 2, I(14) = 2, I(16) = 4, I(17) = 1, I(22) = 2, I(23) = 1990, I(24) = 1, I(25) = 2, I(26) = 2;
    I(21) = 2;
    auto& R = WIZARD.RWIZARD;
    R(1) = 11, R(2) = 8, R(7) = 5.5f, R(8) = 4, R(9) = 0.4f;
    R(10) = 0.66f, R(20) = 8, R(21) = 0.66f;    // feet
    R(18) = 0.75f, R(19) = 0.75f;               // feet: 9 inches
    R(31) = 48, R(32) = 36;                      // inches
    R(33) = 0.3f, R(34) = 0.9f;
    rt::int32 st = -1;
    QORWIZ(1, st);
    EXPECT_EQ(st, 0);
    EXPECT_EQ(LIBREC1.LIBINT(20), 2);
    EXPECT_FLOAT_EQ(LIBREC1.LIBREL(21), 0.66f) << "stored once in the record's units";
    EXPECT_FLOAT_EQ(LIBREC1.LIBREL(31), 8);
    EXPECT_FLOAT_EQ(LIBREC1.LIBREL(32), 0.66f);
    const auto& D = QEM001.DFLTD01;
    EXPECT_NEAR(D(2, 1), 8 * 0.3048f, 1e-5) << "feet to metres once";
    EXPECT_NEAR(D(2, 2), 0.66f * 0.3048f, 1e-6);
    EXPECT_NEAR(D(2, 3), 0.66f * 0.3048f, 1e-6);
    EXPECT_NEAR(D(1, 11), 6.79f * 0.3048f, 1e-5);
    EXPECT_NEAR(D(2, 11), 2.657f * 0.3048f, 1e-5);
    EXPECT_NEAR(D(2, 12), 4 * 0.3048f, 1e-5);
    EXPECT_NEAR(D(1, 12), 3 * 0.3048f, 1e-5);
    EXPECT_NEAR(QEM001.QEMREL(130), 9 * 0.3048f / 12, 1e-6);
    EXPECT_NEAR(QEM001.QEMREL(131), 9 * 0.3048f / 12, 1e-6);
    EXPECT_NEAR(QEM001.QEMREL(7), 21, 1e-4) << "69.8 F";
    EXPECT_EQ(QEM001.QEMOPT(6), 1);
}

}  // namespace
