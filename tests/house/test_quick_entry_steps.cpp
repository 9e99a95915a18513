// The quick-entry routines the reader calls, before their owners install
// them: the defaults change nothing but the upgrade copies' save.
#include "test_common.h"

#include "house_support.h"
#include "qor/house/quick_entry_calls.h"

namespace {
using namespace house_test;
using namespace qor;
using QuickEntrySteps_ = HouseTest;

TEST_F(QuickEntrySteps_, DefaultsUntilInstalled) {
    // An empty set puts the defaults behind the steps, so the calls through s below reach them
    // without any check for a missing step.
    set_quick_entry_steps({});
    const auto& s = quick_entry_steps();
    rt::int32 st = -1;
    // Clearing the records and the new house's station are done even
    // without the quick-entry model; other functions are not.
    QEM001.QEMOPT(5) = 4;
    QEM002.QEMCHR(3) = "1234567890";
    // Function 6 clears the records: numbers become 0, and the ten characters become ten zeros
    // rather than blanks.
    s.qemfun(6, st);
    EXPECT_EQ(st, 0);
    EXPECT_EQ(QEM001.QEMOPT(5), 0);
    EXPECT_EQ(QEM002.QEMCHR(3).view(), "0000000000");
    // Two different values, so that function 99 swapping region and station would show.
    RAWDAT.WTHREG = 5;
    RAWDAT.WTHRF = 13;
    s.qemfun(99, st);
    EXPECT_EQ(st, 0);
    EXPECT_EQ(QEM001.QEMOPT(1), 5);
    EXPECT_EQ(QEM001.QEMOPT(36), 13);
    // Set again because function 6 cleared it; the refused function 2 must leave this 4 in place.
    QEM001.QEMOPT(5) = 4;
    s.qemfun(2, st);
    EXPECT_EQ(st, 2) << "not done";
    EXPECT_EQ(QEM001.QEMOPT(5), 4);
    s.qemchk(3, st);
    EXPECT_EQ(st, 0);
    float L = 10, W = 8, A = 3, P = 4;
    // Status 1 means nothing was worked out, so A must keep the 3 it came in with.
    s.dimensionsf(1, L, W, A, P, st);
    EXPECT_EQ(st, 1);
    EXPECT_EQ(A, 3.0f);
    float h = 0;
    s.ceiling_height(1, 0.0f, h, st);
    EXPECT_EQ(st, 1);
}

TEST_F(QuickEntrySteps_, UpgradeCopiesSaved) {
    set_quick_entry_steps({});
    auto& Q = QEM001;
    auto& L = LIBREC1;
    Q.QEMOPT(77) = 0;
    Q.QEMOPT(66) = 3;
    Q.QEMOPT(67) = 4;
    Q.QEMREL(241) = 5.5f;
    Q.QEMRFLG(9) = 1;
    Q.QEMWINT(4, 4, 10) = 7;
    Q.QEMWREL(2, 3, 5) = 1.5f;
    Q.DFLTD01(3, 16) = 2.5f;
    QEM002.QEMCHR(32) = "ABC";
    QEM002.QEMWCHR(4, 10) = "200002";
    QEM005.HEATINGSYSTEMMODEL = "Model X";
    for (int c = 1; c <= 2; ++c) {
        rt::int32 st = -1;
        // Entry (1, 66) is zeroed again before the second pass, so the 3 found there after the
        // loop can only come from memtran(2).
        L.QEMOPTA(1, 66) = L.QEMOPTA(2, 67) = 0;
        // Codes 1 and 2 save the current records into that column of the upgrade copies; 3 is
        // refused below with 234.
        quick_entry_steps().memtran(c, st);
        EXPECT_EQ(st, 0);
        EXPECT_EQ(Q.QEMOPT(77), 1) << "the floor selection is set before the copy";
        EXPECT_EQ(L.QEMRELA(c, 241), 5.5f);
        EXPECT_EQ(L.QEMRFLGA(c, 9), 1);
        EXPECT_EQ(L.QEMWINTA(c, 4, 4, 10), 7);
        EXPECT_EQ(L.QEMWRELA(c, 2, 3, 5), 1.5f);
        EXPECT_EQ(L.DFLTD01A(c, 3, 16), 2.5f);
        EXPECT_EQ(L.QEMCHRA(c, 32).trimmed(), "ABC");
        EXPECT_EQ(L.QEMWCHRA(c, 4, 10).trimmed(), "200002");
        EXPECT_EQ(L.HEATINGSYSTEMMODELA(c).trimmed(), "Model X");
    }
    EXPECT_EQ(L.QEMOPTA(1, 66), 3) << "saving the upgraded column copies the switches into the base column";
    EXPECT_EQ(L.QEMOPTA(1, 67), 4);
    rt::int32 st = 0;
    quick_entry_steps().memtran(3, st);
    EXPECT_EQ(st, 234) << "loading belongs to the upgrade runs";
}

}  // namespace
