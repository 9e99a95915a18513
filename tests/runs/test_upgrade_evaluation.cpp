// The upgrade evaluation of a wizard-built house: the cases stored for the
// selected measures, their savings and paybacks, the empty upgrade case and
// the house the core holds afterwards.
#include "test_common.h"

#include <gtest/gtest.h>

#include <string>

#include "core_test.h"
#include "qor/blocks/all.h"
#include "qor/house.h"
#include "qor/house/quick_entry_calls.h"
#include "qor/quickentry.h"
#include "qor/runs.h"
#include "zezideda/transfer.h"

namespace {
using namespace qor;

// A calculation whose results follow two quick-entry values that measures
// 2 (QEMREL 104) and 14 (QEMREL 12) change: energy 500 - 10 x v104 - v12,
// total cost 3000 - 50 x v104 - 5 x v12, rating 70 + v104.
rt::int16 fake_status = 1;
int runs = 0;
void fake_calculation(const rt::int32&) {
    ++runs;
    const float a = QEM001.QEMREL(104), b = QEM001.QEMREL(12);
    RAWDAT.GENDES(13) = fake_status;
    RAWDAT.GENDAT(77) = 500.0f - 10.0f * a - b;
    FUELC01.FCOSTA(6) = 3000.0f - 50.0f * a - 5.0f * b;
    RAWDAT.GENDAT(123) = 70.0f + a;
}

class Evaluation : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        boot_bundled();
        install_quick_entry_steps();
        install_runs_steps();
        CString key("Bungalow");
        const std::string lib = (bundled() / "Dat" / "Vovad.ero").string();
        ASSERT_EQ(TransferLibraryRCDtoCMN(CString(lib), key, 1985), 1);
        auto& I = WIZARD.IWIZARD;
        I(1) = 1, I(2) = 1, I(3) = 3, I(4) = 1, I(5) = 1, I(6) = 0, I(7) = 1, I(8) = 10, I(9) = 1, I(10) = 2;
        I(11) = 2, I(12) = 3, I(13) = 2, I(14) = 2, I(16) = 4, I(17) = 1, I(22) = 2, I(23) = 1985, I(24) = 1;
        I(25) = 2, I(26) = 2;
        WIZARD.RWIZARD(1) = 12, WIZARD.RWIZARD(2) = 9;
        rt::int32 st = 0;
        QORWIZARD(1, st);
        ASSERT_EQ(st, 0);
        // As the house reader does for a house without an upgrade case.
        MEMTRAN(1, st);
        set_quick_entry_calculation(fake_calculation);
        fake_status = 1;
        runs = 0;
        FILNAM.HFILES(1) = (userdir->path / "Mine.hse").string();
    }
    void TearDown() override {
        set_quick_entry_calculation(nullptr);
        CoreTest::TearDown();
    }
    // An upgrade case whose upgraded column raises the two values by `da`
    // and `db`.
    void upgrade(float da, float db) {
        rt::int32 st = 0;
        VRFUN(28, st);
        ASSERT_EQ(st, 0);
        QEM001.QEMREL(104) += da;
        QEM001.QEMREL(12) += db;
        QEM001.QEMOPT(66) = 1;
        MEMTRAN(2, st);
        MEMTRAN(3, st);
    }
    // The house the core holds, as a save and a reload give it back.
    std::string settled_image() {
        rt::int32 st = 0;
        QEMFUN(34, st);
        QEMFUN(35, st);
        QEMFUN(36, st);
        return house_image();
    }
    std::string house_image() {
        std::string image;
        rt::int32 st = 0;
        save_house_image(image, st);
        return image;
    }
};

TEST_F(Evaluation, ClearingTheCaseLeavesTwoBaseColumnsAndTheReadyFlag) {
    QEM001.ECMFLAG(5) = 1;
    QEM001.ECMDATA(5) = 7.0f;
    QEM001.IECMOPT(2) = 5;
    QEM001.ECMRESULTS(3, 2) = 1.0f;
    QEM001.QEMOPT(66) = 2;
    LIBREC1.QEMRELA(2, 12) = 99.0f;
    rt::int32 st = 5;
    VRFUN(28, st);
    EXPECT_EQ(st, 0);
    EXPECT_EQ(QEM001.ECMFLAG(32), 1);
    EXPECT_EQ(QEM001.ECMFLAG(5), 0);
    EXPECT_EQ(QEM001.ECMDATA(5), 0.0f);
    EXPECT_EQ(QEM001.IECMOPT(2), 0);
    EXPECT_EQ(QEM001.ECMRESULTS(3, 2), 0.0f);
    EXPECT_EQ(QEM001.QEMOPT(66), 0);
    for (int i = 1; i <= 256; ++i) {
        ASSERT_EQ(LIBREC1.QEMRELA(1, i), LIBREC1.QEMRELA(2, i)) << i;
        ASSERT_EQ(LIBREC1.QEMOPTA(1, i), LIBREC1.QEMOPTA(2, i)) << i;
    }
}

TEST_F(Evaluation, SelectedMeasuresGiveTheirCasesAndTheCombinedCase) {
    upgrade(2.0f, 0.0f);  // measure 2 only differs
    rt::int32 st = 0;
    MEMTRAN(6, st);
    ASSERT_EQ(QEM001.ECMFLAG(2), 1);
    QEM001.ECMFLAG(7) = 1;  // a window measure without flag 31: not selected
    QEM001.ECMFLAG(31) = 0;
    QEM001.ECMDATA(2) = 1200.0f;
    QEM001.ECMDATA(7) = 900.0f;
    const float v104 = QEM001.QEMREL(104);
    const std::string before = settled_image();
    VRFUN(1, st);
    EXPECT_EQ(st, 0);
    EXPECT_EQ(QEM001.IECMOPT(1), 1);
    EXPECT_EQ(QEM001.IECMOPT(2), 2);
    EXPECT_EQ(QEM001.IECMOPT(3), 18);
    EXPECT_EQ(QEM001.IECMOPT(4), 0);
    // Base: energy 500 - 10 v, in a metric house x 1000 (v as the checked
    // answers hold it: the rating 70 + v tells it).
    const float v = QEM001.ECMRESULTS(7, 1) - 70.0f;
    EXPECT_NEAR(v, v104, 0.1f);
    const float b = QEM001.QEMREL(12);
    EXPECT_NEAR(QEM001.ECMRESULTS(1, 1), (500.0f - 10.0f * v - b) * 1000.0f, 1.0f);
    EXPECT_NEAR(QEM001.ECMRESULTS(2, 1), 3000.0f - 50.0f * v - 5.0f * b, 0.01f);
    // Measure 2 raises v104 by 2: saves 20 000 and 100, pays back in 12.
    EXPECT_FLOAT_EQ(QEM001.ECMRESULTS(3, 2), 20000.0f);
    EXPECT_FLOAT_EQ(QEM001.ECMRESULTS(4, 2), 100.0f);
    EXPECT_FLOAT_EQ(QEM001.ECMRESULTS(5, 2), 1200.0f);
    EXPECT_FLOAT_EQ(QEM001.ECMRESULTS(6, 2), 12.0f);
    EXPECT_FLOAT_EQ(QEM001.ECMRESULTS(7, 2), 72.0f + v);
    // The combined case costs the selected measure alone.
    EXPECT_FLOAT_EQ(QEM001.ECMRESULTS(5, 3), 1200.0f);
    EXPECT_FLOAT_EQ(QEM001.ECMRESULTS(3, 3), 20000.0f);
    EXPECT_EQ(house_image(), before) << "the core holds its house again";
    EXPECT_FALSE(std::filesystem::exists(userdir->path / "LocalTmp.HDF"));
}

TEST_F(Evaluation, AMeasureThatChangesNothingNeverPaysBack) {
    upgrade(0.0f, 0.0f);
    QEM001.ECMFLAG(14) = 1;  // selected although nothing differs
    QEM001.ECMDATA(14) = 500.0f;
    rt::int32 st = 0;
    VRFUN(1, st);
    EXPECT_EQ(QEM001.IECMOPT(2), 14);
    EXPECT_FLOAT_EQ(QEM001.ECMRESULTS(4, 2), 0.0f);
    EXPECT_FLOAT_EQ(QEM001.ECMRESULTS(6, 2), 999.0f);
}

TEST_F(Evaluation, WithoutTheReadyFlagOnlyTheCombinedCaseFollowsTheBase) {
    upgrade(0.0f, 3.0f);
    rt::int32 st = 0;
    MEMTRAN(6, st);
    ASSERT_EQ(QEM001.ECMFLAG(14), 1);
    QEM001.ECMFLAG(32) = 0;
    QEM001.ECMDATA(14) = 30.0f;
    VRFUN(1, st);
    EXPECT_EQ(QEM001.IECMOPT(2), 18);
    EXPECT_FLOAT_EQ(QEM001.ECMRESULTS(3, 2), 3000.0f);  // 3 x 1000
    EXPECT_FLOAT_EQ(QEM001.ECMRESULTS(4, 2), 15.0f);
    EXPECT_FLOAT_EQ(QEM001.ECMRESULTS(6, 2), 2.0f);
}

TEST_F(Evaluation, AFailedCombinedRunStoresNoCaseAndReportsIt) {
    upgrade(1.0f, 0.0f);
    rt::int32 st = 0;
    MEMTRAN(6, st);
    QEM001.ECMFLAG(32) = 0;  // base, then the combined case alone
    const std::string before = settled_image();
    // The base run succeeds, the combined one fails.
    struct Fail {
        static void calc(const rt::int32& m) {
            fake_calculation(m);
            if (runs >= 2) RAWDAT.GENDES(13) = 0;
        }
    };
    set_quick_entry_calculation(Fail::calc);
    VRFUN(1, st);
    EXPECT_NE(st, 0);
    EXPECT_EQ(QEM001.IECMOPT(1), 1);
    EXPECT_EQ(QEM001.IECMOPT(2), 0) << "no case for a failed run";
    EXPECT_EQ(house_image(), before);
}

TEST_F(Evaluation, CalculatingACopyKeepsItsResultsOverTheRestoredHouse) {
    QEM001.QEMREL(104) = 4.0f;
    rt::int32 st = 0;
    RAWDAT.GENDAT(77) = -1.0f;
    VRFUN(27, st);
    EXPECT_EQ(st, 0);
    EXPECT_FLOAT_EQ(RAWDAT.GENDAT(77), 460.0f - QEM001.QEMREL(12));
    EXPECT_EQ(runs, 1);
}

TEST_F(Evaluation, AnIllegalNumberShowsItsMessageAndEndsNothing) {
    rt::int32 st = 4;
    VRFUN(2, st);
    EXPECT_EQ(st, 0);
    ASSERT_GE(boxes(), 1);
    EXPECT_NE(box(0).find(" Ill VRfun call #"), std::string::npos);
}

}  // namespace
