// The quick-entry checks: door sets, ceiling types and storey code, the
// attached garage, the calculation after an upgrade run, default heights,
// characters of the codes, the walkout check, the window snapshot and the
// unit conversion.
#include "test_common.h"

#include <string>
#include <vector>

#include "core_test.h"
#include "internal.h"
#include "qor/quickentry.h"

namespace {
using namespace qor;

// Shared ground for the tests of QEMCHK: quick entry is reset, the bundled data are loaded, and
// units (option 6 = 1, metric) and the default door of 2.07 x 0.81 are fixed. The door figures are
// written after the reset and the loading, so the expected values rest on them whatever those
// calls left there.
class Checks : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        reset_quickentry();
        boot_bundled();
        QEM001.QEMOPT(6) = 1;
        QEM001.DFLTD01(1, 11) = 2.07f;
        QEM001.DFLTD01(2, 11) = 0.81f;
        // Tests count the boxes shown, so the count has to start from zero after the loading.
        script.h.shown.clear();
    }
    // Runs one function of QEMCHK and returns its status. The status starts at -1, so a function
    // that did not write it could not be taken for a pass (0).
    rt::int32 check(rt::int32 fn) {
        rt::int32 st = -1;
        QEMCHK(fn, st);
        return st;
    }
};

// ------------------------------------------------------------ doors
TEST_F(Checks, DefaultDoorSet) {
    auto& Q = QEM001;
    // A door type of 0 is replaced by 2 and passed on to option 89, the type of door set 1. Option
    // 8 decides the count in option 92: 1 (garage) gives three doors, 2 gives two.
    Q.QEMOPT(41) = 0;
    Q.QEMOPT(8) = 1;
    EXPECT_EQ(check(1), 0);
    EXPECT_EQ(Q.QEMOPT(41), 2);
    EXPECT_EQ(Q.QEMOPT(89), 2);
    EXPECT_EQ(Q.QEMOPT(92), 3) << "three doors with an attached garage";
    EXPECT_EQ(Q.QEMREL(74), 2.07f);
    EXPECT_EQ(Q.QEMREL(75), 0.81f);
    Q.QEMOPT(41) = 9;
    // From here the defaults are wanted in feet: 2.07 x 3.28084 = 6.7913.
    Q.QEMOPT(6) = 2;
    check(1);
    EXPECT_EQ(Q.QEMOPT(89), 9) << "only function 4 repairs a type above 8";
    EXPECT_NEAR(Q.QEMREL(74), 2.07 * 3.28084, 1e-4);
    // Doors the user changed stay.
    Q.QEMIFLG(2) = 1;
    // A height of 1 is the default in neither unit, so finding it again shows that function 1
    // wrote nothing while flag 2 was set.
    Q.QEMREL(74) = 1;
    check(1);
    EXPECT_EQ(Q.QEMREL(74), 1.0f);
    // Function 4 resets them, repairing the type.
    Q.QEMOPT(93) = 2;
    // Leftovers in the second door set, which function 4 has to bring back to 0 together with its
    // count in option 93.
    Q.QEMREL(77) = 1;
    Q.QEMOPT(6) = 1;
    Q.QEMOPT(8) = 2;
    check(4);
    EXPECT_EQ(Q.QEMIFLG(2), 0);
    EXPECT_EQ(Q.QEMOPT(41), 2);
    EXPECT_EQ(Q.QEMOPT(89), 2);
    EXPECT_EQ(Q.QEMOPT(92), 2);
    EXPECT_EQ(Q.QEMREL(74), 2.07f);
    EXPECT_EQ(Q.QEMOPT(93), 0);
    EXPECT_EQ(Q.QEMREL(77), 0.0f);
}

TEST_F(Checks, DoorChangeTest) {
    auto& Q = QEM001;
    Q.QEMOPT(41) = 2;
    Q.QEMOPT(8) = 2;
    // Writes door set 1 and empties sets 2 and 3 (values 76 to 79, counts 93 and 94), so a case
    // differs from the defaults only by what it states. The change flags are not touched: they
    // carry over from the case before, and function 2 has to set them right by itself.
    auto set1 = [&](float a, float b, int n) {
        Q.QEMREL(74) = a;
        Q.QEMREL(75) = b;
        Q.QEMOPT(92) = n;
        Q.QEMOPT(89) = 2;
        for (int k = 76; k <= 79; ++k) Q.QEMREL(k) = 0;
        Q.QEMOPT(93) = Q.QEMOPT(94) = 0;
    };
    // Defaults plus 0.05: unchanged, flags cleared.
    set1(2.12f, 0.86f, 2);
    // A flag left standing on purpose: the 0 expected below then comes from function 2 clearing
    // it.
    Q.QEMRFLG(74) = 1;
    check(2);
    EXPECT_EQ(Q.QEMIFLG(2), 0);
    EXPECT_EQ(Q.QEMRFLG(74), 0);
    // Plus 0.2 in the height: changed, its flag alone set.
    set1(2.27f, 0.81f, 2);
    check(2);
    EXPECT_EQ(Q.QEMIFLG(2), 1);
    EXPECT_EQ(Q.QEMRFLG(74), 1);
    EXPECT_EQ(Q.QEMRFLG(75), 0);
    EXPECT_EQ(Q.QEMIFLG(92), 0);
    // A second set defined: changed with its flags.
    set1(2.07f, 0.81f, 2);
    Q.QEMREL(76) = 2;
    Q.QEMREL(77) = 1;
    Q.QEMOPT(93) = 1;
    check(2);
    EXPECT_EQ(Q.QEMIFLG(2), 1);
    EXPECT_EQ(Q.QEMIFLG(93), 1);
    EXPECT_EQ(Q.QEMRFLG(76), 1);
    // Value 79 belongs to the third set, which stayed at 0, so it raises no flag.
    EXPECT_EQ(Q.QEMRFLG(79), 0);
    // All three undefined: set 1 gets its default dimensions, still changed (count 0).
    set1(0, 0, 0);
    check(2);
    EXPECT_EQ(Q.QEMIFLG(2), 1);
    EXPECT_EQ(Q.QEMREL(74), 2.07f);
    EXPECT_EQ(Q.QEMREL(75), 0.81f);
    // The dimensions were filled in but the count of 0 still differs from the two doors expected
    // without a garage, hence the flag on option 92.
    EXPECT_EQ(Q.QEMIFLG(92), 1);
}

// ------------------------------------------------------------ ceilings
TEST_F(Checks, CeilingTypesAndStoreyCode) {
    auto& Q = QEM001;
    struct Case {
        int a, t1, t2;
        float a57, a58;
        int want, t1_after, t2_after;
    };
    // Type 1 is refused where a ceiling is in use. Option 27 = 1 uses the first type, 11 the
    // second, and a passing check puts the unused one back to 1; a failing check leaves both as
    // entered. With 12 the areas 57 and 58 decide: 0.5 and 0 with types 1 and 3 give 942 for the
    // first, 2 and 3 with types 3 and 1 give 944, and two zero areas pass even with both types 1.
    const Case cases[] = {
        {1, 3, 5, 0, 0, 0, 3, 1},      {1, 1, 5, 0, 0, 942, 1, 5},    {11, 3, 5, 0, 0, 0, 1, 5},
        {11, 3, 1, 0, 0, 943, 3, 1},   {12, 1, 1, 0, 0, 0, 1, 1},     {12, 1, 3, 0.5f, 0, 942, 1, 3},
        {12, 3, 1, 0, 0.5f, 943, 3, 1}, {12, 3, 1, 2, 3, 944, 3, 1},  {12, 3, 4, 2, 3, 0, 3, 4},
        {5, 3, 1, 0, 0, 944, 3, 1},    {5, 2, 2, 0, 0, 0, 2, 2},
    };
    for (const Case& c : cases) {
        Q.QEMOPT(27) = c.a;
        Q.QEMOPT(15) = c.t1;
        Q.QEMOPT(39) = c.t2;
        Q.QEMREL(57) = c.a57;
        Q.QEMREL(58) = c.a58;
        Q.QEMOPT(135) = 4;
        script.h.shown.clear();
        EXPECT_EQ(check(3), c.want) << c.a << " " << c.t1 << " " << c.t2;
        EXPECT_EQ(boxes(), c.want ? 1 : 0);
        EXPECT_EQ(Q.QEMOPT(15), c.t1_after);
        EXPECT_EQ(Q.QEMOPT(39), c.t2_after);
        EXPECT_EQ(Q.QEMOPT(135), 4) << "a storey code already set stays";
    }
    const int nstore[5] = {1, 2, 4, 5, 7}, knee[5] = {0, 1, 0, 1, 0};
    // Storey choices outside 1..5 take the nearest end of the table: 0 gives code 1 as choice 1
    // does, and 9 (standing in for n = 6) gives code 7 as choice 5 does.
    for (int n = 0; n <= 6; ++n) {
        // Zero means the code is still to be derived; the 4 in the loop above was kept because it
        // was already set.
        Q.QEMOPT(135) = 0;
        Q.QEMOPT(3) = n == 6 ? 9 : n;
        const int i = n < 1 ? 0 : (n > 5 ? 4 : n - 1);
        check(3);
        EXPECT_EQ(Q.QEMOPT(135), nstore[i]) << "storey choice " << Q.QEMOPT(3);
        EXPECT_EQ(Q.QEMOPT(136), knee[i]);
    }
}

// ------------------------------------------------------------ garage
TEST_F(Checks, AttachedGarage) {
    auto& Q = QEM001;
    struct Case {
        float g13, g14, g15, g16;
        int fnd, o34, rflag;
        int want;
        bool removed;
    };
    const Case cases[] = {
        {6, 6, 6, 6, 1, 2, 0, 0, false},      // equal lengths pass
        {6, 6, 6.5f, 6, 1, 2, 0, 946, false}, // 15 over 13
        {12, 6, 11, 6, 1, 2, 0, 947, false},  // 15 over the plan length 1
        {6, 6, 6, 7, 1, 2, 0, 946, false},    // 16 over 14
        {9, 6, 8.5f, 6, 1, 2, 0, 947, false}, // 15 over the plan width 2 (both compared with 15)
        {6, 6, 6, 6, 5, 2, 0, 949, true},     // walkout
        {6, 6, 6, 6, 8, 1, 0, 949, true},     // foundation option 34
        {6, 6, 6, 6, 2, 1, 0, 0, false},      // option 34 only above type 2
        {6, 6, 6, 6, 1, 2, 50, 949, true},    // areas typed in
    };
    for (const Case& c : cases) {
        // Set anew for each case, since a case that removes the garage leaves 2 here and the next
        // would then be passed untested.
        Q.QEMOPT(8) = 1;
        // With a plan of 10 x 8, each size case breaks one kind of limit: 6.5 is over the garage's
        // 6 but within the plan, while 11 and 8.5 stay within garages of 12 and 9 and are over the
        // plan.
        Q.QEMREL(1) = 10;
        Q.QEMREL(2) = 8;
        Q.QEMREL(13) = c.g13;
        Q.QEMREL(14) = c.g14;
        Q.QEMREL(15) = c.g15;
        Q.QEMREL(16) = c.g16;
        Q.QEMOPT(7) = c.fnd;
        Q.QEMOPT(34) = c.o34;
        // Cleared for each case, because a flag on a typed-in area is by itself enough to remove
        // the garage.
        Q.QEMRFLG.fill(0);
        if (c.rflag) Q.QEMRFLG(c.rflag) = 1;
        script.h.shown.clear();
        EXPECT_EQ(check(10), c.want) << c.g15 << " " << c.fnd;
        EXPECT_EQ(Q.QEMOPT(8), c.removed ? 2 : 1);
    }
    // The reason follows alert 949: item 3 of list 948 for a walkout.
    Q.QEMOPT(8) = 1;
    Q.QEMOPT(7) = 5;
    // Small enough to meet the size limits, so the box can only be about the garage not being
    // allowed. Flag 50 is still set from the last case, yet the walkout is the reason looked for.
    Q.QEMREL(15) = Q.QEMREL(16) = 1;
    script.h.shown.clear();
    check(10);
    ASSERT_EQ(boxes(), 1);
    EXPECT_NE(last_box().find("walkout basement"), std::string::npos) << last_box();
    // No garage: no tests.
    Q.QEMOPT(8) = 2;
    // 99 is over both the garage and the plan, so a status of 0 shows that the sizes were not
    // compared.
    Q.QEMREL(15) = 99;
    EXPECT_EQ(check(10), 0);
}

// ------------------------------------------------------------ upgrade run
std::vector<int> runs;
// Takes the place of the calculation: it notes the mode it is called with and leaves GENDES(13) at
// 1, which function 11 reports as a failed run.
void record_run(const rt::int32& mode) {
    runs.push_back(mode);
    RAWDAT.GENDES(13) = 1;
}

TEST_F(Checks, CalculationAfterUpgradeRun) {
    set_quick_entry_calculation(record_run);
    runs.clear();
    RAWDAT.GENDES(13) = 0;
    // GENDES(99) = 1 asks for the run. Function 11 sets it back to 0 even when the run fails, and
    // does the same for the 2 below, which starts no run.
    RAWDAT.GENDES(99) = 1;
    EXPECT_EQ(check(11), 0);
    EXPECT_EQ(boxes(), 1) << "text 1082 for the failed run";
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0], 2) << "with the full report";
    EXPECT_EQ(RAWDAT.GENDES(99), 0);
    RAWDAT.GENDES(99) = 2;
    check(11);
    // The list was not emptied in between, so a size still at 1 means no second call.
    EXPECT_EQ(runs.size(), 1u) << "not under the batch marker 2";
    EXPECT_EQ(RAWDAT.GENDES(99), 0);
    set_quick_entry_calculation(nullptr);
}

// ------------------------------------------------------------ heights
TEST_F(Checks, DefaultHeights) {
    auto& Q = QEM001;
    // Zero defaults make function 12 use its own fallback heights. Slot 11, the door height, is
    // not among those cleared.
    for (int k = 1; k <= 10; ++k) Q.DFLTD01(1, k) = 0;
    Q.QEMOPT(7) = 1;
    Q.QEMOPT(83) = 1;
    Q.QEMOPT(3) = 4;
    // Set so that the test can see function 12 drop the flag when it writes the default height to
    // value 177.
    Q.QEMRFLG(177) = 1;
    EXPECT_EQ(check(12), 0);
    // Fallbacks: h1 = 0.6 (slot 10), h2 = 1.9 + 0.6.
    EXPECT_FLOAT_EQ(Q.QEMREL(183), 0.6f);
    EXPECT_FLOAT_EQ(Q.QEMREL(184), 2.5f);
    // The lower storeys get 2.46 and the half storey on top 1.3. Storey choice 4 has the 1.3 in
    // value 189; choice 2, further down, has it in 188 and 0 in 189.
    EXPECT_FLOAT_EQ(Q.QEMREL(187), 2.46f);
    EXPECT_FLOAT_EQ(Q.QEMREL(188), 2.46f);
    EXPECT_FLOAT_EQ(Q.QEMREL(189), 1.3f);
    EXPECT_FLOAT_EQ(Q.QEMREL(177), 2.5f);
    EXPECT_EQ(Q.QEMRFLG(177), 0);
    EXPECT_FLOAT_EQ(Q.QEMREL(96), Q.QEMREL(186));
    // Foundation 1 with option 83 = 2 takes the heights of foundation 2 and a pony wall.
    Q.QEMOPT(83) = 2;
    // A marker that is no default height: function 12 stores its results in the house's own
    // values, such as 177, and function 13 must not.
    Q.QEMREL(176) = 9;
    check(13);
    EXPECT_FLOAT_EQ(Q.QEMREL(183), 1.3f);
    EXPECT_FLOAT_EQ(Q.QEMREL(184), 2.5f);
    EXPECT_FLOAT_EQ(Q.QEMREL(186), 1.0f);
    EXPECT_EQ(Q.QEMREL(176), 9.0f) << "function 13 only computes";
    // Crawl space in feet.
    Q.QEMOPT(7) = 8;
    Q.QEMOPT(6) = 2;
    Q.QEMOPT(3) = 2;
    check(13);
    EXPECT_EQ(Q.QEMREL(183), 0.0f);
    EXPECT_NEAR(Q.QEMREL(185), 0.6 * 3.28084, 1e-4);
    EXPECT_NEAR(Q.QEMREL(188), 1.3 * 3.28084, 1e-4);
    EXPECT_EQ(Q.QEMREL(189), 0.0f);
    // Walkouts have no basement heights.
    Q.QEMOPT(7) = 4;
    check(13);
    // One sum stands for three zeros, the heights not being negative. Value 185 held 1.9685 from
    // the crawl space above, so it has to be cleared and not just left alone.
    EXPECT_EQ(Q.QEMREL(183) + Q.QEMREL(184) + Q.QEMREL(185), 0.0f);
}

// ------------------------------------------------------------ codes
TEST_F(Checks, CharactersOfTheCodes) {
    auto& C = QEM002;
    // Ten zeros are both an accepted code and the replacement for a bad one, so only the codes set
    // below can change.
    for (auto& c : C.QEMCHR) c = "0000000000";
    // "N/A" is accepted for code 16 but not for code 1, which is reset to zeros.
    C.QEMCHR(16) = "N/A";
    C.QEMCHR(1) = "N/A";
    C.QEMCHR(2) = "1203a01911";
    C.QEMCHR(3) = "12030U1911";
    C.QEMCHR(8) = "210201";       // blanks within 10 tested characters
    C.QEMCHR(4) = "210201";       // basement: 6 characters tested
    C.QEMCHR(13) = "001xxxxxxx";  // 3 characters tested
    C.QEMCHR(5) = "junk";         // not tested
    C.QEMCHR(9) = "ABCDEFGHIJ";
    QEM001.QEMOPT(7) = 1;
    // Replacing codes is not a failure: the status is 0 although codes 1, 2, 3 and 8 are reset.
    EXPECT_EQ(check(14), 0);
    EXPECT_EQ(C.QEMCHR(16).trimmed(), "N/A");
    EXPECT_EQ(C.QEMCHR(1).trimmed(), "0000000000");
    EXPECT_EQ(C.QEMCHR(2).trimmed(), "0000000000") << "lower case";
    EXPECT_EQ(C.QEMCHR(3).trimmed(), "0000000000") << "letters stop at T";
    EXPECT_EQ(C.QEMCHR(8).trimmed(), "0000000000");
    EXPECT_EQ(C.QEMCHR(4).trimmed(), "210201");
    EXPECT_EQ(C.QEMCHR(13).trimmed(), "001xxxxxxx");
    EXPECT_EQ(C.QEMCHR(5).trimmed(), "junk");
    EXPECT_EQ(C.QEMCHR(9).trimmed(), "ABCDEFGHIJ");
    EXPECT_EQ(boxes(), 0) << "shown only while diagnostics are on";
    // A crawl space tests the foundation code over 10 characters.
    QEM001.QEMOPT(7) = 8;
    // Code 4 still reads 210201 from the first pass; its blanks after the sixth character are now
    // tested too and cost it the whole code.
    check(14);
    EXPECT_EQ(C.QEMCHR(4).trimmed(), "0000000000");
}

// ------------------------------------------------------------ walkouts
TEST_F(Checks, WalkoutCheck) {
    auto& Q = QEM001;
    rt::int32 st = 0;
    // The test enters no walkout dimensions itself, so the four pairs below are checked with those
    // in place after this call.
    QEMFUN(98, st);
    Q.QEMOPT(7) = 0;
    EXPECT_EQ(check(15), 0);
    Q.QEMOPT(7) = 4;
    Q.QEMOPT(81) = 1;
    // The choice in option 82 runs over 1 and 2; 3 matches no walkout type and ends in alert 1077.
    Q.QEMOPT(82) = 3;
    EXPECT_EQ(check(15), 1077);
    EXPECT_EQ(boxes(), 1);
    // Defaults pass for each type.
    const int pairs[4][2] = {{1, 1}, {1, 2}, {2, 1}, {2, 2}};
    for (const auto& p : pairs) {
        Q.QEMOPT(81) = p[0];
        Q.QEMOPT(82) = p[1];
        EXPECT_EQ(check(15), 0) << p[0] << " " << p[1];
    }
    // d1 (235) above H (234) for type 4 (choices 2 and 2): checks 2 and 6
    // (d1 + d5 above H) fail.
    Q.QEMREL(235) = 3;
    // The loop ended on choices 2 and 2, so this differs from a case that has just passed by d1
    // alone.
    script.h.shown.clear();
    // One answer for each of the two boxes expected.
    script.h.answers = {host::IDOK, host::IDOK};
    EXPECT_EQ(check(15), 8);
    EXPECT_EQ(boxes(), 2);
}

// ------------------------------------------------------------ snapshot
class Snapshot : public Checks {
protected:
    void SetUp() override {
        Checks::SetUp();
        auto& Q = QEM001;
        Q.QEMOPT(9) = 7;
        // Options 19 and 20 turn up in fields 3 and 4 of each window taken. Options 37 and 19,
        // value 101 and code 5 are also copied to options 59 and 60, value 95 and code 7.
        Q.QEMOPT(19) = 3;
        Q.QEMOPT(20) = 8;
        Q.QEMOPT(37) = 5;
        Q.QEMREL(101) = 0.4f;
        QEM002.QEMCHR(5) = "200002";
        // One window on orientations 7, 1, 3, 5 (the four facades) and one on 2.
        for (int o : {7, 1, 3, 5, 2}) {
            RAWDAT.NTRIES(17 + o) = 1;
            RAWCHR.CMPLOC(o, 1) = o == 7 ? "B1 " : (o == 1 ? "XX " : "M3 ");
            // Each orientation carries its own number here, so a facade filled from the wrong one
            // shows in field 2 of the table.
            RAWDAT.NUMWIN(o, 1) = rt::int16(o);
            // Ten characters, of which the snapshot keeps the first six, 200002.
            RAWCHR.WINCDE(o, 1) = "2000021234";
            // Fields 3 and 6 are in metres and reach the table in millimetres, 1.2 as 1200 and 1.5
            // as 1500; field 7 is taken over unconverted as 0.3.
            RAWDAT.WINDOW(o, 3, 1) = 1.2f;
            RAWDAT.WINDOW(o, 6, 1) = 1.5f;
            RAWDAT.WINDOW(o, 7, 1) = 0.3f;
            RAWDAT.WINDOW(o, 8, 1) = 0.5f;
        }
    }
};

TEST_F(Snapshot, TakenFromTheHouseWindows) {
    auto& Q = QEM001;
    auto& C = QEM002;
    EXPECT_EQ(check(5), 0);
    const int orient[4] = {7, 1, 3, 5};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(Q.QEMWINT(i, 2, 1), orient[i - 1]) << "facade " << i;
        EXPECT_EQ(Q.QEMWINT(i, 3, 1), 3);
        EXPECT_EQ(Q.QEMWINT(i, 4, 1), 8);
        EXPECT_EQ(Q.QEMWREL(i, 1, 1), 1200.0f);
        EXPECT_EQ(Q.QEMWREL(i, 2, 1), 1500.0f);
        EXPECT_EQ(Q.QEMWREL(i, 3, 1), 0.3f);
        EXPECT_EQ(C.QEMWCHR(i, 1).view(), "200002");
        EXPECT_EQ(C.QEMWCHR(i, 2).view(), "000000");
    }
    EXPECT_EQ(Q.QEMWINT(1, 1, 1), 4) << "B1";
    EXPECT_EQ(Q.QEMWINT(2, 1, 1), 1) << "a code not in the list";
    EXPECT_EQ(Q.QEMWINT(3, 1, 1), 2) << "M3";
    EXPECT_EQ(Q.QEMOPT(59), 5);
    EXPECT_EQ(Q.QEMOPT(60), 3);
    EXPECT_EQ(Q.QEMREL(95), 0.4f);
    EXPECT_EQ(C.QEMCHR(7).trimmed(), "200002");

    // Imperial: feet into inches.
    Q.QEMOPT(6) = 2;
    RAWDAT.WINDOW(7, 3, 1) = 4;
    RAWDAT.WINDOW(7, 6, 1) = 5;
    check(5);
    EXPECT_EQ(Q.QEMWREL(1, 1, 1), 48.0f);
    EXPECT_EQ(Q.QEMWREL(1, 2, 1), 60.0f);
    // Nothing is taken while the window flag is set.
    Q.QEMIFLG(1) = 1;
    // Would give 9 x 12 = 108 inches if it were taken; the 48 from the call before has to stay.
    RAWDAT.WINDOW(7, 3, 1) = 9;
    check(5);
    EXPECT_EQ(Q.QEMWREL(1, 1, 1), 48.0f);
}

TEST_F(Snapshot, AtMostTenWindowsPerFacade) {
    RAWDAT.NTRIES(17 + 7) = 12;
    for (int k = 1; k <= 12; ++k) {
        RAWCHR.WINCDE(7, k) = "2000021234";
        RAWDAT.WINDOW(7, 3, k) = 0.1f * float(k);
    }
    EXPECT_EQ(check(5), 0);
    // The tenth window is the last one taken: 0.1 x 10 = 1.0 m, or 1000 mm. Windows 11 and 12 are
    // left out.
    EXPECT_FLOAT_EQ(QEM001.QEMWREL(1, 1, 10), 1000.0f);
    EXPECT_EQ(QEM001.QEMWREL(2, 1, 1), 1200.0f) << "the next facade is untouched";
}

TEST_F(Snapshot, CompareAndRestore) {
    auto& Q = QEM001;
    auto& C = QEM002;
    check(5);
    // Function 6 compares the tables with the copy function 5 made and sets flag 1 to the outcome;
    // it also clears the flag again once the tables agree.
    check(6);
    EXPECT_EQ(Q.QEMIFLG(1), 0);
    // The difference is measured against the sum of both values, and the limit lies between this
    // case and the next, 4 / 2404 = 0.0017.
    Q.QEMWREL(2, 1, 1) = 1201;  // |1200 - 1201| / 2401 = 0.0004
    check(6);
    EXPECT_EQ(Q.QEMIFLG(1), 0);
    Q.QEMWREL(2, 1, 1) = 1204;  // 0.0017
    check(6);
    EXPECT_EQ(Q.QEMIFLG(1), 1);
    Q.QEMWREL(2, 1, 1) = 1200;
    // A code counts only where field 3 is 1 in either table.
    C.QEMWCHR(3, 1) = "300002";
    Q.QEMWINT(3, 3, 1) = 2;
    // The snapshot's copy is changed along with the table, so that field 3 agrees in both and the
    // window code is the one difference left.
    qem::state().XQEMWINT(3, 3, 1) = 2;
    check(6);
    EXPECT_EQ(Q.QEMIFLG(1), 0);
    Q.QEMWINT(3, 3, 1) = 1;
    check(6);
    EXPECT_EQ(Q.QEMIFLG(1), 1);
    // Restore: tables and choices come back, the flag is cleared.
    Q.QEMOPT(19) = 9;
    Q.QEMREL(101) = 2;
    check(7);
    EXPECT_EQ(Q.QEMIFLG(1), 0);
    EXPECT_EQ(Q.QEMOPT(19), 3);
    EXPECT_EQ(Q.QEMREL(101), 0.4f);
    EXPECT_EQ(C.QEMWCHR(3, 1).view(), "200002");
    // 2 and not the 3 that function 5 took, because the test itself changed the snapshot's copy to
    // 2 above.
    EXPECT_EQ(Q.QEMWINT(3, 3, 1), 2);
}

// Function 5 has not run here, so there is nothing to restore; copying the empty snapshot back
// would wipe out the windows entered.
TEST_F(Snapshot, NoRestoreFromAnEmptySnapshot) {
    auto& Q = QEM001;
    Q.QEMWREL(1, 1, 1) = 900;
    QEM002.QEMWCHR(1, 1) = "200002";
    Q.QEMIFLG(1) = 1;
    check(7);
    EXPECT_EQ(Q.QEMWREL(1, 1, 1), 900.0f);
    EXPECT_EQ(QEM002.QEMWCHR(1, 1).view(), "200002");
}

// ------------------------------------------------------------ units
TEST_F(Checks, UnitConversionRoundTrip) {
    auto& Q = QEM001;
    auto& L = LIBREC1;
    // Each value is 10 plus its index, so the figures below can be read off: value 22 starts at 32
    // and is converted as an area, 32 x 0.09290304.
    for (int k = 1; k <= 256; ++k) Q.QEMREL(k) = 10.0f + float(k);
    // The temperature needs an offset as well as a factor: (68 - 32) / 1.8 = 20.
    Q.QEMREL(7) = 68;
    // Option 66 = 1 marks an upgrade case, which makes the conversion include the copies in
    // LIBREC1.
    Q.QEMOPT(66) = 1;
    L.QEMRELA(2, 1) = 10;
    L.QEMWRELA(1, 1, 1, 1) = 48;
    Q.QEMWREL(1, 1, 1) = 48;
    Q.QEMWREL(1, 3, 1) = 10;
    const auto before = Q.QEMREL;
    EXPECT_EQ(check(9), 0);
    EXPECT_NEAR(Q.QEMREL(7), 20, 1e-5) << "68 F";
    EXPECT_NEAR(Q.QEMREL(1), 11 * 0.3048, 1e-5);
    EXPECT_NEAR(Q.QEMREL(22), 32 * 0.09290304, 1e-5);
    EXPECT_NEAR(Q.QEMREL(4), 14 * 0.02831685, 1e-6);
    EXPECT_NEAR(Q.QEMREL(71), 81 * 0.1761101, 1e-4);
    EXPECT_NEAR(Q.QEMREL(80), 90 * 25.4, 1e-3);
    EXPECT_NEAR(Q.QEMREL(102), 112 * 0.471947, 1e-4);
    EXPECT_NEAR(Q.QEMREL(6), 16 * 6.4516, 1e-4);
    // Values 179, 186 and 3 are left as they are, still 10 plus their index.
    EXPECT_EQ(Q.QEMREL(179), 189.0f);
    EXPECT_EQ(Q.QEMREL(186), 196.0f);
    EXPECT_EQ(Q.QEMREL(3), 13.0f);
    // Within one window the units differ: field 1 goes from inches to millimetres, field 3 from
    // feet to metres.
    EXPECT_NEAR(Q.QEMWREL(1, 1, 1), 48 * 25.4, 1e-3);
    EXPECT_NEAR(Q.QEMWREL(1, 3, 1), 3.048, 1e-5);
    EXPECT_NEAR(L.QEMRELA(2, 1), 3.048, 1e-5);
    EXPECT_NEAR(L.QEMWRELA(1, 1, 1, 1), 48 * 25.4, 1e-3);
    // Function 8 is the way back to imperial units.
    check(8);
    // The tolerance is relative, as the values run from 11 to 266 and each has been rounded by two
    // conversions.
    for (int k = 1; k <= 256; ++k) EXPECT_NEAR(Q.QEMREL(k), before(k), 2e-4 * before(k)) << "value " << k;
    EXPECT_NEAR(Q.QEMWREL(1, 1, 1), 48, 1e-4);
    EXPECT_NEAR(L.QEMRELA(2, 1), 10, 1e-4);
    // Without an upgrade case the copies stay.
    Q.QEMOPT(66) = 0;
    check(9);
    // Converted, this would read 3.048.
    EXPECT_NEAR(L.QEMRELA(2, 1), 10, 1e-4);
}

TEST_F(Checks, IllegalFunction) {
    // The numbers just outside the valid functions 1 to 15. Such a call shows a message but still
    // returns status 0, so a caller cannot tell it from a pass by the status.
    for (int fn : {0, 16}) {
        script.h.shown.clear();
        EXPECT_EQ(check(fn), 0);
        ASSERT_GE(boxes(), 1);
        EXPECT_NE(box(0).find(" ILL QemChk call #"), std::string::npos);
    }
}

}  // namespace
