// The upgrade copies: saving and loading the two columns, the measure flags
// worked out from their differences and the refused function numbers.
#include "test_common.h"

#include <gtest/gtest.h>

#include "core_test.h"
#include "qor/blocks/all.h"
#include "qor/runs.h"

namespace {
using namespace qor;

// Each test fills the current records in QEM001, moves them through MEMTRAN into or out of the two
// columns of LIBREC1 (1 the base house, 2 the upgraded one) and checks what arrived. Functions 1
// and 2 save the records to columns 1 and 2, 3 and 4 load them back, 5 and 6 work out the measure
// flags, and a measure's number plus 10 copies that measure alone from column 2.
class Copies : public coretest::CoreTest {
protected:
    // Starts at -1 so that a 0 afterwards can only come from the call.
    rt::int32 st = -1;
    void memtran(int f) { MEMTRAN(f, st); }
    // Two identical columns from the current records.
    void same_columns() {
        memtran(1);
        memtran(2);
    }
};

TEST_F(Copies, SavingClampsTheFloorOptionAndCopiesTheSwitches) {
    QEM001.QEMOPT(77) = 0;
    QEM001.QEMOPT(66) = 3;
    QEM001.QEMOPT(67) = 4;
    QEM001.QEMREL(12) = 2.5f;
    memtran(2);
    EXPECT_EQ(st, 0);
    EXPECT_EQ(QEM001.QEMOPT(77), 1);
    EXPECT_EQ(LIBREC1.QEMOPTA(2, 77), 1);
    EXPECT_EQ(LIBREC1.QEMRELA(2, 12), 2.5f);
    // Function 2 writes the two switches into the base column as well.
    EXPECT_EQ(LIBREC1.QEMOPTA(1, 66), 3);
    EXPECT_EQ(LIBREC1.QEMOPTA(1, 67), 4);
    // Only the switches cross over: the 2.5 saved to column 2 leaves the base value at 0.
    EXPECT_EQ(LIBREC1.QEMRELA(1, 12), 0.0f);
    QEM001.QEMOPT(67) = 9;
    // The switches cross the other way too, so saving the base column brings the 9 into column 2.
    memtran(1);
    EXPECT_EQ(LIBREC1.QEMOPTA(2, 67), 9);
}

TEST_F(Copies, LoadingTheUpgradedColumnKeepsTheBaseHouseItems) {
    QEM001.QEMOPT(7) = 2;      // base-house item
    QEM001.QEMREL(241) = 2.4f;  // base-house item
    QEM001.QEMREL(104) = 1.0f;  // first ceiling
    memtran(1);
    QEM001.QEMOPT(7) = 5;
    QEM001.QEMREL(241) = 3.0f;
    QEM001.QEMREL(104) = 7.0f;
    memtran(2);
    // Loading the base column first puts 2 and 2.4 back in the records, which still held 5 and
    // 3.0; function 4 must then bring the 7.0 without disturbing them.
    memtran(3);
    EXPECT_EQ(QEM001.QEMREL(104), 1.0f);
    memtran(4);
    EXPECT_EQ(QEM001.QEMREL(104), 7.0f);
    EXPECT_EQ(QEM001.QEMOPT(7), 2);
    EXPECT_EQ(QEM001.QEMREL(241), 2.4f);
}

TEST_F(Copies, AValueDifferenceAboveOneHundredthSetsTheFlag) {
    struct Case {
        float base, upgraded;
        // The difference must exceed 0.01 in either direction: 1.01 as a float lies just below
        // 1.01 and sets nothing, while 2.0 to 1.98 is a drop of 0.02 and counts.
        int flag;
    } cases[] = {{1.0f, 1.01f, 0}, {1.0f, 1.0101f, 1}, {2.0f, 1.98f, 1}, {3.0f, 3.0f, 0}};
    for (const auto& c : cases) {
        LIBREC1.QEMRELA(1, 12) = c.base;
        LIBREC1.QEMRELA(2, 12) = c.upgraded;
        rt::int32 flag = 0;
        EXPECT_EQ(UPGDONE(2, 12, flag), c.flag) << c.base << " " << c.upgraded;
        flag = 1;
        EXPECT_EQ(UPGDONE(2, 12, flag), 1) << "a set flag stays set";
    }
}

TEST_F(Copies, ACodeWithANulComparesEqualToTheBlankAndIsCleaned) {
    LIBREC1.QEMCHRA(1, 3) = "1234 67890";
    // The NUL is put in by index because a literal assigned as a C string would end at it.
    std::string s = "1234 67890";
    s[4] = '\0';
    LIBREC1.QEMCHRA(2, 3) = s;
    rt::int32 flag = 0;
    EXPECT_EQ(UPGDONE(3, 3, flag), 0);
    EXPECT_EQ(LIBREC1.QEMCHRA(2, 3).str(), "1234 67890");
    LIBREC1.QEMCHRA(2, 3) = "1234X67890";
    EXPECT_EQ(UPGDONE(3, 3, flag), 1);
}

TEST_F(Copies, EqualColumnsEndTheUpgradeCase) {
    QEM001.QEMOPT(66) = 1;
    QEM001.QEMOPT(67) = 1;
    same_columns();
    // All flags start set, so the zeros below show that they were cleared and not merely left
    // alone.
    for (int k = 2; k <= 31; ++k) QEM001.ECMFLAG(k) = 1;
    memtran(6);
    EXPECT_EQ(st, 0);
    for (int k = 2; k <= 31; ++k) EXPECT_EQ(QEM001.ECMFLAG(k), 0) << k;
    EXPECT_EQ(QEM001.QEMOPT(66), 0);
    EXPECT_EQ(QEM001.QEMOPT(67), 0);
    for (int c = 1; c <= 2; ++c) {
        EXPECT_EQ(LIBREC1.QEMOPTA(c, 66), 0);
        EXPECT_EQ(LIBREC1.QEMOPTA(c, 67), 0);
    }
    EXPECT_EQ(boxes(), 0) << "the no-upgrade message shows only with diagnostics on";
}

TEST_F(Copies, EachChangeSetsItsOwnMeasure) {
    struct Case {
        const char* what;
        void (*change)();
        // A window change on one facade sets that facade's measure, a shared window value sets all
        // four (7 to 10), and both set 31 besides.
        std::vector<int> set;
    } cases[] = {
        {"window of facade 2", [] { LIBREC1.QEMWRELA(2, 2, 1, 3) += 1.0f; }, {8, 31}},
        {"shared window value", [] { LIBREC1.QEMRELA(2, 101) += 1.0f; }, {7, 8, 9, 10, 31}},
        {"first ceiling code", [] { LIBREC1.QEMCHRA(2, 1) = "2110000000"; }, {2}},
        {"main wall value", [] { LIBREC1.QEMRELA(2, 153) += 0.5f; }, {4}},
        {"air changes", [] { LIBREC1.QEMRELA(2, 5) += 1.0f; }, {11}},
        {"hot-water type", [] { LIBREC1.QEMOPTA(2, 38) = 2; }, {16}},
        {"heating type", [] { LIBREC1.QEMOPTA(2, 14) = 3; }, {15}},
    };
    for (const auto& c : cases) {
        // Without the reset, the difference made by one case would still be flagged in the next.
        qor::reset_all_blocks();
        QEM001.QEMOPT(7) = 1;
        QEM001.QEMOPT(14) = 1;
        QEM001.QEMOPT(38) = 1;
        QEM001.QEMOPT(66) = 1;
        same_columns();
        c.change();
        memtran(6);
        for (int k = 2; k <= 31; ++k) {
            const bool want = std::find(c.set.begin(), c.set.end(), k) != c.set.end();
            EXPECT_EQ(QEM001.ECMFLAG(k) != 0, want) << c.what << ": measure " << k;
        }
        EXPECT_EQ(QEM001.QEMOPT(66), 1) << c.what;
    }
}

TEST_F(Copies, FunctionFiveKeepsEarlierFlagsButSixClearsThem) {
    QEM001.QEMOPT(14) = 2;
    QEM001.QEMOPT(38) = 1;
    same_columns();
    LIBREC1.QEMRELA(2, 12) = 4.0f;  // measure 14 differs: the case stays
    QEM001.ECMFLAG(3) = 1;
    // Nothing differs for measure 3, so its flag survives only because function 5 adds to the
    // flags already there.
    memtran(5);
    EXPECT_EQ(QEM001.ECMFLAG(3), 1);
    EXPECT_EQ(QEM001.ECMFLAG(14), 1);
    memtran(6);
    EXPECT_EQ(QEM001.ECMFLAG(3), 0);
    EXPECT_EQ(QEM001.ECMFLAG(14), 1);
}

TEST_F(Copies, ApplyingAMeasureCopiesOnlyItsItems) {
    QEM001.QEMOPT(7) = 1;
    same_columns();
    LIBREC1.QEMRELA(2, 12) = 4.0f;   // measure 14
    LIBREC1.QEMOPTA(2, 13) = 3;      // measure 14
    LIBREC1.QEMRELA(2, 104) = 9.0f;  // measure 2
    LIBREC1.QEMWRELA(2, 3, 2, 1) = 5.0f;  // windows of facade 3
    // The records start from the base column, so a value from column 2 can only have come by the
    // measure calls that follow.
    memtran(3);
    memtran(24);  // measure 14
    EXPECT_EQ(QEM001.QEMREL(12), 4.0f);
    EXPECT_EQ(QEM001.QEMOPT(13), 3);
    EXPECT_EQ(QEM001.QEMREL(104), 0.0f);
    // 18 is measure 8, facade 2; the 5.0 waits for 19, measure 9.
    memtran(18);  // windows of facade 2: facade 3 untouched
    EXPECT_EQ(QEM001.QEMWREL(3, 2, 1), 0.0f);
    memtran(19);
    EXPECT_EQ(QEM001.QEMWREL(3, 2, 1), 5.0f);
}

TEST_F(Copies, RefusedNumbersShowTheirMessageAndChangeNothing) {
    // 11 and 28 lie just outside the measure calls: by the offset of 10 they would be measures 1
    // and 18.
    for (int f : {0, 7, 11, 28, -3}) {
        // A save would raise this 0 to 1, so it doubles as a probe that the refused call stored
        // nothing.
        QEM001.QEMOPT(77) = 0;
        const int before = boxes();
        MEMTRAN(f, st);
        EXPECT_EQ(st, 234) << f;
        ASSERT_EQ(boxes(), before + 1) << f;
        // I3 pads the number to three places, so 7 is looked for with two blanks before it.
        EXPECT_NE(last_box().find(" MEMTRAN Boo call #" + rt::fwrite("(I3)", {f})), std::string::npos)
            << last_box();
        EXPECT_EQ(QEM001.QEMOPT(77), 0);
    }
}

}  // namespace
