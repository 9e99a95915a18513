// Library defaults of the quick-entry model and the check of the record's
// codes, and the wizard entry with its own built-in record.
#include "test_common.h"

#include <string>

#include "builder_internal.h"
#include "core_test.h"
#include "qor/house.h"
#include "qor/quickentry.h"

namespace {
using namespace qor;

class LibraryDefaults : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        boot_bundled();
        // A record whose checked codes are all good.
        auto& S = LIBREC2.LIBSTR;
        S(1) = "2401591000", S(2) = "2421590000", S(3) = "1211321120", S(5) = "3231106620";
        S(6) = "4231000661", S(7) = "1610000000";
        for (int i = 10; i <= 18; ++i) S(i) = i <= 11 ? "1800550330" : "3600000000";
        S(19) = "1201201000";
        LIBREC1.LIBINT(4) = 2, LIBREC1.LIBINT(6) = 2, LIBREC1.LIBINT(8) = 2, LIBREC1.LIBINT(11) = 2;
        LIBREC1.LIBINT(16) = 2, LIBREC1.LIBINT(17) = 3, LIBREC1.LIBINT(18) = 1, LIBREC1.LIBINT(19) = 2;
        QEM001.QEMOPT(7) = 10;
    }
};

TEST_F(LibraryDefaults, CodeCheck) {
    rt::int32 st = -1;
    CHKDFLT(st);
    EXPECT_EQ(st, 0);
    // Entry 3 checked (LIBINT(8) < 2): a code beginning with "2" fails, so
    // does a code 9 characters long.
    LIBREC1.LIBINT(8) = 1;
    LIBREC2.LIBSTR(3) = "2211321120";
    CHKDFLT(st);
    EXPECT_EQ(st, 3);
    LIBREC2.LIBSTR(3) = "121132112";
    CHKDFLT(st);
    EXPECT_EQ(st, 3);
    // QEMDFLT 1 refuses the record and changes nothing.
    QEM001.QEMREL(7) = 12;
    LIBREC1.LIBREL(1) = 21;
    script.h.shown.clear();
    QEMDFLT(1, st);
    EXPECT_EQ(st, 3);
    EXPECT_FLOAT_EQ(QEM001.QEMREL(7), 12);
    EXPECT_EQ(script.h.shown.size(), 2u);
}

TEST_F(LibraryDefaults, UnitsOfTheRecord) {
    auto& L = LIBREC1.LIBREL;
    rt::int32 st = -1;
    // Imperial record into a metric house: 68 F is 20 C, 32 F is 0 C.
    LIBREC1.LIBINT(20) = 2;
    QEM001.QEMOPT(6) = 1;
    L(1) = 68, L(2) = 32, L(52) = 9.25f;
    QEMDFLT(2, st);
    EXPECT_EQ(st, 0);
    EXPECT_NEAR(QEM001.QEMREL(7), 20, 1e-4);
    EXPECT_NEAR(QEM001.QEMREL(8), 0, 1e-5);
    EXPECT_NEAR(QEM001.QEMREL(131), 9.25f * 0.3048f / 12, 1e-5) << "inches to metres";
    // Metric record, metric house: millimetres to metres; 0.05 leaves the
    // main-floor temperature alone.
    LIBREC1.LIBINT(20) = 1;
    L(1) = 0.05f, L(52) = 235;
    QEM001.QEMREL(7) = 19;
    QEMDFLT(2, st);
    EXPECT_FLOAT_EQ(QEM001.QEMREL(7), 19);
    EXPECT_NEAR(QEM001.QEMREL(131), 0.235f, 1e-6);
}

TEST_F(LibraryDefaults, SharesPartyWallAndEquipment) {
    auto& O = QEM001.QEMOPT;
    rt::int32 st = -1;
    O(37) = 7;
    for (int i = 58; i <= 63; ++i) LIBREC1.LIBREL(i) = 0;
    LIBREC1.LIBREL(58) = 5;
    O(4) = 4;
    QEM001.QEMREL(2) = 8;
    QEM001.DFLTD01(2, 4) = 0.2f;  // slab wall thickness
    QEMDFLT(2, st);
    EXPECT_EQ(O(37), 2) << "shares of 0.05 fall back to distribution 2";
    EXPECT_NEAR(QEM001.QEMREL(240), 15.2f, 1e-4);
    EXPECT_FLOAT_EQ(QEM001.QEMREL(11), 78) << "gas, type 3";
    EXPECT_NEAR(QEM001.QEMREL(12), 0.82f, 1e-6) << "electric tank, type 2, to two decimals";
    EXPECT_EQ(O(65), 1);
}

TEST_F(LibraryDefaults, BuiltInRecordOfTheSecondEntry) {
    auto& I = WIZARD.IWIZARD;
    I(1) = 1, I(3) = 3, I(4) = 1, I(5) = 1, I(7) = 1, I(8) = 10, I(9) = 1, I(10) = 2, I(11) = 2, I(12) = 3;
    I(13) = 2, I(14) = 2, I(16) = 4, I(17) = 1, I(22) = 2, I(23) = 1990, I(24) = 1, I(25) = 2, I(26) = 2;
    auto& R = WIZARD.RWIZARD;
    R(1) = 11, R(2) = 8, R(7) = 5.5f, R(8) = 4, R(9) = 0.4f, R(18) = 0.24f, R(19) = 0.24f, R(31) = 1000, R(32) = 1200;
    R(10) = 0.2f, R(20) = 2.4f, R(21) = 0.2f;
    R(33) = 0.3f, R(34) = 0.9f;
    rt::int32 st = -1;
    QORWIZ(1, st);
    EXPECT_EQ(LIBREC2.LIBNAME.trimmed(), "QorWizard March, 2001");
    EXPECT_FLOAT_EQ(LIBREC1.LIBREL(21), 0.2f) << "stored once in the record's units";
    EXPECT_EQ(st, 0);
    EXPECT_GT(RAWDAT.NTRIES(2), 0);
    EXPECT_EQ(QEM002.INFO1.view().substr(0, 7), "Wizard ");
}

}  // namespace
