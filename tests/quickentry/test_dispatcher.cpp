// The quick-entry dispatcher: contract, resets and defaults, the data check,
// the code lists and insulation values, the temporary house file, the runs
// and the fuel lists.
#include "test_common.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core_test.h"
#include "internal.h"
#include "qor/house.h"
#include "qor/house/quick_entry_calls.h"
#include "qor/quickentry.h"

namespace {
using namespace qor;

// Fixture for the tests that go through QEMFUN. The house, the answers and the two hooks
// (calculation and fuel loader) are shared globals, so each test starts from a reset and a fresh
// boot, and the hooks are taken out again afterwards. Lists extends this fixture with ready-made
// code lists.
class Dispatcher : public coretest::CoreTest {
protected:
    // The base fixture goes first. The reset and the null hooks come before the boot, so nothing a
    // previous test installed can run during it. The shown messages are cleared last, because a
    // box raised while booting would otherwise be counted by tests that expect exactly one.
    void SetUp() override {
        CoreTest::SetUp();
        reset_quickentry();
        set_quick_entry_calculation(nullptr);
        set_quick_entry_fuel_loader(nullptr);
        boot_bundled();
        script.h.shown.clear();
    }
    // The hooks are cleared before the base class tears down, so that fake_calculation or
    // fake_loader cannot be called by a later test that did not ask for it.
    void TearDown() override {
        set_quick_entry_calculation(nullptr);
        set_quick_entry_fuel_loader(nullptr);
        CoreTest::TearDown();
    }
    // QEMFUN takes its status by reference and overwrites it, so this wrapper turns it into a
    // return value. On entry the word is normally 0, but function 28 reads it as a choice of
    // units. On return 0 mostly means success and the function's own number a failure, with
    // exceptions: 33 answers 940, 37 answers 2, and 21 and 22 return a list handle.
    rt::int32 call(rt::int32 fn, rt::int32 in = 0) {
        rt::int32 st = in;
        QEMFUN(fn, st);
        return st;
    }
    bool box_has(const std::string& part) const {
        for (const auto& m : script.h.shown)
            if (m.text.find(part) != std::string::npos) return true;
        return false;
    }
};

TEST_F(Dispatcher, FunctionNumbersOutsideTheTable) {
    // These numbers have no entry in the dispatcher's table. Each must come back unchanged and
    // raise a single box. The number is written in three columns, right-aligned, so 0 appears
    // after two extra blanks and -3 after one. Clearing the messages on each pass keeps the count
    // per call.
    for (int fn : {40, 97, 38, 0, -3}) {
        script.h.shown.clear();
        EXPECT_EQ(call(fn), fn);
        ASSERT_EQ(boxes(), 1) << fn;
        EXPECT_EQ(last_box(), " ILL QemFun call #" + rt::fwrite("(I3)", {fn}));
    }
    // 98 sets the walkout defaults and still returns its own number.
    EXPECT_EQ(call(98), 98);
    EXPECT_EQ(QEM001.QEMREL(230), 18.0f);
    EXPECT_EQ(QEM001.QEMREL(234), 2.24f);
    EXPECT_EQ(QEM001.QEMREL(239), 0.3f);
    EXPECT_EQ(QEM001.QEMOPT(81), 1);
    // SetUp left the fuel loader null, so the fuel library step finds nothing and reports its own
    // number.
    EXPECT_EQ(call(26), 26);
}

TEST_F(Dispatcher, InstalledForTheHouseReader) {
    // Assigning an empty set puts the default steps back, which proves that the pointers compared
    // below come from install_quick_entry_steps and not from an earlier test. The same assignment
    // at the end undoes the installation for the tests that follow.
    set_quick_entry_steps({});
    EXPECT_NE(quick_entry_steps().qemfun, &QEMFUN);
    install_quick_entry_steps();
    EXPECT_EQ(quick_entry_steps().qemfun, &QEMFUN);
    EXPECT_EQ(quick_entry_steps().qemchk, &QEMCHK);
    EXPECT_EQ(quick_entry_steps().dimensionsf, &DIMENSIONSF);
    // Starting from -1 shows that the default memtran step really writes the 0.
    rt::int32 st = -1;
    quick_entry_steps().memtran(1, st);
    EXPECT_EQ(st, 0) << "the upgrade copies keep their default until their owner installs them";
    set_quick_entry_steps({});
}

// ------------------------------------------------------------ temporary file
TEST_F(Dispatcher, TemporaryHouseFile) {
    coretest::TempDir data;
    // HFILES(7) names the folder where function 34 writes LocalTmp.HDF, so it must point to the
    // temporary directory before the call. The path goes through to_stored_path because the field
    // holds the program's own path form.
    FILNAM.HFILES(7) = rt::to_stored_path(data.path.string());
    // The house names and the run state get recognisable values, since saving and restoring the
    // temporary file must leave the user's current house name and state as they were.
    FILNAM.HFILES(1) = "C:\\Houses\\Mine.HDF";
    FILNAM.HFILE1 = "Other.HDF";
    CONDAT.RUNSTATE() = 5;
    NEWHSE();
    RAWDAT.GENDAT(116) = 123.5f;
    ASSERT_EQ(call(34), 0);
    const auto file = data.path / "LocalTmp.HDF";
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(FILNAM.HFILES(1).trimmed(), "C:\\Houses\\Mine.HDF");
    EXPECT_EQ(FILNAM.HFILE1.trimmed(), "Other.HDF");
    EXPECT_EQ(CONDAT.RUNSTATE(), 5);

    // Two passes show that a restore does not use up the file. GENDAT(116) is overwritten with 1
    // each time, so 123.5 can come only from the file. The two FOSEQP words are changed after the
    // save and must survive, so the restore is deliberately not a complete copy of the saved
    // house.
    for (int k = 0; k < 2; ++k) {
        RAWDAT.GENDAT(116) = 1;
        RAWDAT.IFOSEQP(1, 1) = 4;  // kept across a restore
        RAWDAT.RFOSEQP(1, 2) = 7.5f;
        ASSERT_EQ(call(35), 0) << "restore " << k + 1;
        EXPECT_EQ(RAWDAT.GENDAT(116), 123.5f);
        EXPECT_EQ(RAWDAT.IFOSEQP(1, 1), 4);
        EXPECT_EQ(RAWDAT.RFOSEQP(1, 2), 7.5f);
        EXPECT_EQ(FILNAM.HFILES(1).trimmed(), "C:\\Houses\\Mine.HDF");
        EXPECT_EQ(FILNAM.HFILE1.trimmed(), "Other.HDF");
    }
    EXPECT_EQ(call(36), 0);
    EXPECT_FALSE(std::filesystem::exists(file));
    // Function 36 has just deleted the file, so the next restore must fail with its own number and
    // a message. Deleting a second time still returns 0, which lets callers clean up without first
    // checking that the file exists.
    script.h.shown.clear();
    EXPECT_EQ(call(35), 35);
    EXPECT_EQ(last_box(), "Programmer error - attempt to restore non-existant local temporary HDF : Function #35");
    EXPECT_EQ(call(36), 0) << "a missing file is no failure";
}

// ------------------------------------------------------------ resets
TEST_F(Dispatcher, DataCheckRepairsTheOptions) {
    // Default of each option 1..38 (0: not checked) and its limits.
    const int def[38] = {0, 0, 1, 1, 1, 1, 1, 2, 1, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1,
                         1, 1, 1, 6, 4, 1, 0, 1, 1, 2, 2, 2, 2, 1, 1, 1, 0, 1, 4};
    // Both arrays count from 0, so option i is element i - 1. Option 23 has limit 7 and default 6:
    // 7 stays, 8 becomes 6, and 1 stays. Option 10 has default 0, meaning unchecked, so the 6
    // written to it is still 6 after the check.
    const int hi[38] = {0, 0, 7, 4, 8, 3, 10, 2, 8, 5, 6, 6, 11, 5, 5, 15, 12, 10, 7,
                        14, 7, 10, 7, 9, 2, 0, 13, 2, 2, 2, 2, 2, 3, 2, 7, 0, 7, 4};
    auto& Q = QEM001;
    for (int i = 1; i <= 38; ++i) Q.QEMOPT(i) = hi[i - 1];
    EXPECT_EQ(call(2), 0);
    for (int i = 1; i <= 38; ++i) EXPECT_EQ(Q.QEMOPT(i), hi[i - 1]) << "upper limit of " << i;
    for (int i = 1; i <= 38; ++i) Q.QEMOPT(i) = hi[i - 1] + 1;
    call(2);
    for (int i = 1; i <= 38; ++i)
        EXPECT_EQ(Q.QEMOPT(i), def[i - 1] == 0 ? hi[i - 1] + 1 : def[i - 1]) << "option " << i;
    for (int i = 1; i <= 38; ++i) Q.QEMOPT(i) = 1;
    call(2);
    for (int i = 1; i <= 38; ++i) EXPECT_EQ(Q.QEMOPT(i), 1) << "lower limit of " << i;
}

TEST_F(Dispatcher, DataCheckLogsEachFix) {
    // The log is wanted here, so the program is booted again with it before any option is set;
    // values set earlier would be at the mercy of the boot.
    boot_with_log();
    QEM001.QEMOPT(6) = 0;
    QEM001.QEMOPT(10) = 9;
    for (int i = 3; i <= 38; ++i)
        if (i != 6 && i != 10) QEM001.QEMOPT(i) = 1;
    QEM001.QEMOPT(8) = 2;
    QEM001.QEMOPT(23) = 6;
    EXPECT_EQ(call(2), 0);
    EXPECT_EQ(QEM001.QEMOPT(6), 1);
    EXPECT_EQ(QEM001.QEMOPT(10), 9) << "an option without default is left alone";
    const std::string log = log_text();
    EXPECT_NE(log.find(" QEMfun #2 - data check"), std::string::npos);
    // The columns read: option 6, value found 0, lowest allowed 1, highest allowed 3, value stored
    // 1. Option 10 holds 9, beyond its limit, but has no default and so is not repaired.
    EXPECT_NE(log.find(" Data fix    6    0    1    3    1"), std::string::npos) << log;
}

TEST_F(Dispatcher, NewQuickEntryHouse) {
    auto& Q = QEM001;
    // The arrays are filled with nonzero values first, so that a zero found later proves the
    // function cleared it. The same goes for the notes, meter names and street name set below.
    Q.QEMOPT.fill(7);
    Q.QEMREL.fill(7);
    Q.ECMFLAG.fill(1);
    QEM002.INFO1 = "note";
    QEM005.INFO5 = "Garage";
    METER01.MSPECS(1, 1) = 4;
    METER02.MNAMES(2) = "Hydro";
    RAWCHR.HSEID0(3) = "Main Street";
    // The NUL is added as a character because a plain literal would end at it when converted to a
    // string. Function 4 has to replace it when building the house identity: in PREFID it becomes
    // a tilde, in PREFNAME a backslash.
    CTLCHR.PREFID = std::string("AB") + '\0' + "C";
    CTLCHR.PREFNAME = std::string("Jo") + '\0' + "e";
    JUSTIFYDLG.JUSTIFY_FLAG(4) = 1;
    // IODFLT(23) holds the edition, 2001 being quick entry. In that edition IODFLT(17) decides the
    // mode: 5 gives QEMOPT(62) = 2 and GENDES(87) = 2, while 3 gives GENDES(87) = 1.
    DEVICE.IODFLT(23) = 2001;
    DEVICE.IODFLT(17) = 5;
    EXPECT_EQ(call(4), 0);
    EXPECT_EQ(Q.QEMOPT(5), 0);
    // A new house is not all zeros: option 161 starts at -1 and option 166 at 2, and ECMFLAG(32)
    // stays set while the other flag checked is cleared.
    EXPECT_EQ(Q.QEMOPT(161), -1);
    EXPECT_EQ(Q.QEMOPT(166), 2);
    EXPECT_EQ(Q.QEMREL(1), 0.0f);
    EXPECT_EQ(Q.ECMFLAG(32), 1);
    EXPECT_EQ(Q.ECMFLAG(1), 0);
    EXPECT_EQ(QEM002.QEMCHR(3).trimmed(), "0000000000");
    EXPECT_EQ(QEM002.QEMWCHR(2, 3).trimmed(), "000000");
    EXPECT_TRUE(QEM002.INFO1.is_blank());
    EXPECT_TRUE(QEM005.INFO5.is_blank());
    EXPECT_EQ(METER01.MSPECS(1, 1), 0);
    EXPECT_TRUE(METER02.MNAMES(2).is_blank());
    EXPECT_TRUE(RAWCHR.HSEID0(3).is_blank());
    EXPECT_EQ(Q.DFLTD01(1, 11), 2.07f);
    EXPECT_EQ(Q.DFLTD01(2, 12), 0.61f);
    EXPECT_EQ(Q.DFLTD01(3, 7), 0.75f);
    EXPECT_EQ(Q.DFLTD01(1, 13), 0.0f);
    EXPECT_EQ(RAWCHR.FileID.trimmed(), "AB~C");
    EXPECT_EQ(RAWCHR.HSEID0(15).trimmed(), "Jo\\e");
    EXPECT_EQ(JUSTIFYDLG.JUSTIFY_FLAG(4), 2);
    EXPECT_EQ(JUSTIFYDLG.JUSTIFY_FLAG(12), 1);
    EXPECT_EQ(DEVICE.UNTITLED, 1);
    EXPECT_EQ(FILNAM.HFILE1.trimmed(), "Untitled.Hdf");
    EXPECT_EQ(FILNAM.HFILN.trimmed(), "Untitled.Hdf");
    EXPECT_EQ(Q.QEMOPT(62), 2) << "application class 5 in the quick-entry edition";
    EXPECT_EQ(RAWDAT.GENDES(87), 2);
    DEVICE.IODFLT(17) = 3;
    call(4);
    EXPECT_EQ(RAWDAT.GENDES(87), 1);
    // Other editions keep the mode the house holds.
    DEVICE.IODFLT(23) = 2000;
    // A value that neither class 3 nor class 5 would produce, so finding 3 afterwards shows the
    // mode was left alone and not worked out again.
    RAWDAT.GENDES(87) = 3;
    call(4);
    EXPECT_EQ(RAWDAT.GENDES(87), 3);
    EXPECT_EQ(Q.QEMOPT(62), 0);

    // Function 6 clears the model but not the notes; no upgrade flag 32.
    QEM002.INFO1 = "kept";
    Q.QEMOPT(9) = 3;
    EXPECT_EQ(call(6), 0);
    EXPECT_EQ(Q.QEMOPT(9), 0);
    EXPECT_EQ(Q.ECMFLAG(32), 0);
    EXPECT_EQ(QEM002.INFO1.trimmed(), "kept");
}

TEST_F(Dispatcher, DefaultQuickEntryHouse) {
    DIRWTH.NSTATN = 40;
    // CTYPTR gives the region of each station, here ten stations to a region. Station 30 gives 1 +
    // 29 / 10 = 3 and is the tenth there; station 12 gives 1 + 11 / 10 = 2 and is the second
    // there. Options 1 and 26 hold this region and the position within it.
    for (int i = 1; i <= 40; ++i) DIRWTH.CTYPTR(i) = 1 + (i - 1) / 10;
    DIRWTHC.REGONS(3) = "Region Three";
    // Station 0 lies outside the directory of 40, so function 99 falls back to station 30 and
    // writes that back to IODFLT(9). A valid station such as 12 is left in place, as checked
    // further down.
    DEVICE.IODFLT(9) = 0;
    CONDAT.RUNSTATE() = 0;
    auto& Q = QEM001;
    EXPECT_EQ(call(99), 0);
    EXPECT_EQ(DEVICE.IODFLT(9), 30);
    EXPECT_EQ(Q.QEMOPT(36), 30);
    EXPECT_EQ(Q.QEMOPT(1), 3);
    EXPECT_EQ(Q.QEMOPT(26), 10) << "the tenth station of region 3";
    EXPECT_EQ(Q.QEMOPT(149), 0) << "cleared again with options 42 on";
    EXPECT_EQ(RAWCHR.HSEID1(2).trimmed(), "Region Three");
    EXPECT_EQ(RAWCHR.HSEID1(4).trimmed(), "Region Three");
    const int o2_41[40] = {0, 3, 1, 2, 1, 1, 2, 1, 2, 4, 2, 7, 1, 2, 9, 4, 8, 3, 10, 4,
                           5, 7, 4, 1, 0, 1, 1, 1, 2, 2, 2, 1, 2, 1, 30, 2, 4, 1, 1, 2};
    // Option k is element k - 2 of the table. Option 26 is skipped because it depends on the
    // weather directory set up above and has its own check.
    for (int k = 2; k <= 41; ++k)
        if (k != 26) {
            EXPECT_EQ(Q.QEMOPT(k), o2_41[k - 2]) << "option " << k;
        }
    EXPECT_EQ(Q.QEMOPT(60), 3);
    EXPECT_EQ(Q.QEMOPT(61), 10);
    EXPECT_EQ(Q.QEMOPT(64), 256);
    EXPECT_EQ(Q.QEMOPT(135), 4);
    EXPECT_EQ(Q.QEMOPT(161), -1);
    EXPECT_EQ(Q.QEMREL(1), 12.0f);
    EXPECT_EQ(Q.QEMREL(2), 18.0f);
    EXPECT_EQ(Q.QEMREL(92), 216.0f) << "the footprint of the 12 by 18 plan is kept";
    // The perimeter of the same plan: 2 * (12 + 18) = 60.
    EXPECT_EQ(Q.QEMREL(93), 60.0f);
    EXPECT_EQ(Q.QEMREL(7), 21.0f);
    EXPECT_EQ(Q.QEMREL(8), 19.0f);
    EXPECT_EQ(Q.QEMREL(12), 0.572f);
    EXPECT_EQ(Q.QEMREL(130), 0.25f);
    EXPECT_EQ(Q.QEMREL(131), 0.2f);
    EXPECT_EQ(Q.QEMREL(200), 0.0f);
    EXPECT_EQ(QEM002.QEMCHR(17).trimmed(), "1800100000");
    EXPECT_EQ(QEM002.QEMCHR(13).trimmed(), "001");
    EXPECT_EQ(QEM002.QEMCHR(20).trimmed(), "0000000000");

    // A station word within the directory is kept; the run-state word
    // makes the default house use region 1.
    DEVICE.IODFLT(9) = 12;
    // With the run state at 1 the house takes station 1 and region 1, but IODFLT(9) must still
    // hold 12. That is what lets the next call, with the run state back at 0, pick station 12.
    CONDAT.RUNSTATE() = 1;
    call(99);
    EXPECT_EQ(Q.QEMOPT(36), 1);
    EXPECT_EQ(Q.QEMOPT(1), 1);
    EXPECT_EQ(DEVICE.IODFLT(9), 12);
    CONDAT.RUNSTATE() = 0;
    call(99);
    EXPECT_EQ(Q.QEMOPT(36), 12);
    EXPECT_EQ(Q.QEMOPT(1), 2);
    EXPECT_EQ(Q.QEMOPT(26), 2);
}

TEST_F(Dispatcher, GarageDimensions) {
    auto& Q = QEM001;
    // Option 6 selects the units (1 metric, 2 feet), option 8 says whether there is a garage, 33
    // is its size and 35 its position. Words 13 and 14 receive the lengths of the garage, 15 and
    // 16 the parts of them that the position yields. Size 1 is 3.048 by 6.096 m, which is 10 by 20
    // feet; position 2 gives 0 and half of 6.096. The 9 in option 34 is out of range and becomes
    // 2.
    Q.QEMOPT(6) = 1;
    Q.QEMOPT(8) = 1;
    Q.QEMOPT(33) = 1;
    Q.QEMOPT(34) = 9;
    Q.QEMOPT(35) = 2;
    EXPECT_EQ(call(7), 0);
    EXPECT_FLOAT_EQ(Q.QEMREL(13), 3.048f);
    EXPECT_FLOAT_EQ(Q.QEMREL(14), 6.096f);
    EXPECT_FLOAT_EQ(Q.QEMREL(15), 0);
    EXPECT_FLOAT_EQ(Q.QEMREL(16), 3.048f);
    EXPECT_EQ(Q.QEMOPT(34), 2);
    // Size 2 in feet, position 6.
    Q.QEMOPT(6) = 2;
    Q.QEMOPT(33) = 2;
    Q.QEMOPT(35) = 6;
    call(7);
    EXPECT_NEAR(Q.QEMREL(13), 20.0, 1e-4);
    EXPECT_NEAR(Q.QEMREL(15), 10.0, 1e-4);
    EXPECT_NEAR(Q.QEMREL(16), 20.0, 1e-4);
    // Size 3 keeps the lengths and takes the shares of size 1.
    Q.QEMOPT(33) = 3;
    Q.QEMOPT(35) = 5;
    // For size 3 the lengths are the user's own, so they have to be set before the call. Position
    // 5 takes the whole of the first and half of the second: 5 and 8 give 5 and 4.
    Q.QEMREL(13) = 5;
    Q.QEMREL(14) = 8;
    call(7);
    EXPECT_EQ(Q.QEMREL(13), 5.0f);
    EXPECT_EQ(Q.QEMREL(15), 5.0f);
    EXPECT_EQ(Q.QEMREL(16), 4.0f);
    // Position 7 leaves the shares; an out-of-range size or position becomes 1.
    Q.QEMOPT(35) = 7;
    Q.QEMREL(15) = 1;
    call(7);
    EXPECT_EQ(Q.QEMREL(15), 1.0f);
    Q.QEMOPT(33) = 0;
    Q.QEMOPT(35) = 8;
    // The units go back to metric so that the repaired size 1 and position 1 give the full 6.096
    // m; in feet the same share would be 20.
    Q.QEMOPT(6) = 1;
    call(7);
    EXPECT_EQ(Q.QEMOPT(33), 1);
    EXPECT_EQ(Q.QEMOPT(35), 1);
    EXPECT_FLOAT_EQ(Q.QEMREL(16), 6.096f);
    // Without a garage.
    Q.QEMOPT(8) = 0;
    call(7);
    EXPECT_EQ(Q.QEMOPT(8), 2);
    EXPECT_EQ(Q.QEMOPT(32), 2);
    EXPECT_EQ(Q.QEMOPT(34), 2);
    for (int k = 13; k <= 16; ++k) EXPECT_EQ(Q.QEMREL(k), 0.0f);
}

TEST_F(Dispatcher, DefaultHeightsAndPartyWall) {
    auto& Q = QEM001;
    Q.QEMREL(183) = 1.1f;
    Q.QEMREL(184) = 2.2f;
    Q.QEMREL(186) = 0.9f;
    Q.QEMREL(50) = 4;
    Q.QEMRFLG(176) = 1;
    Q.QEMREL(98) = 10;
    Q.QEMOPT(7) = 1;
    Q.DFLTD01(2, 3) = 0.2f;
    // The expected area is the 10 in QEMREL(98) less twice the 0.2 in DFLTD01(2, 3), which is 9.6.
    // Attachments 2 and 3 have one such wall, attachment 4 has two and so 19.2, and attachment 1
    // has none.
    const struct {
        int attach;
        float want;
    } cases[] = {{1, 0}, {2, 9.6f}, {3, 9.6f}, {4, 19.2f}};
    for (const auto& c : cases) {
        Q.QEMOPT(4) = c.attach;
        EXPECT_EQ(call(32), 0);
        EXPECT_FLOAT_EQ(Q.QEMREL(240), c.want) << "attachment " << c.attach;
    }
    // Words 183, 184 and 186 hold the defaults that function 32 copies to 176, 177 and 96. Word 50
    // and the entry flag of 176 are cleared. The sources are set once before the loop, so four
    // calls in a row must leave them usable.
    EXPECT_EQ(Q.QEMREL(176), 1.1f);
    EXPECT_EQ(Q.QEMREL(177), 2.2f);
    EXPECT_EQ(Q.QEMREL(96), 0.9f);
    EXPECT_EQ(Q.QEMREL(50), 0.0f);
    EXPECT_EQ(Q.QEMRFLG(176), 0);
}

// ------------------------------------------------------------ code lists
class Lists : public Dispatcher {
protected:
    // Fills the three lists (1 main wall, 2 foundation wall, 3 pony wall) with six entries of
    // three sub-choices each. QEMLST(i, 1, 1) is the number of entries and QEMLST(i, 1, k + 1) the
    // number of sub-choices of entry k. Each code spells its own place, so M32 is main wall, entry
    // 3, sub-choice 2, and a wrong index shows at once. The base SetUp must run first, since it
    // resets these tables.
    void SetUp() override {
        Dispatcher::SetUp();
        auto& Q = QEM001;
        for (int i = 1; i <= 3; ++i) {
            Q.QEMLST(i, 1, 1) = 6;
            for (int k = 1; k <= 6; ++k) Q.QEMLST(i, 1, k + 1) = 3;
        }
        auto& C = QEM002;
        for (int k = 1; k <= 6; ++k)
            for (int c = 1; c <= 3; ++c) {
                C.MWCODE(k, c) = std::string("M").append(std::to_string(k)).append(std::to_string(c));
                C.FNCODE(k, c) = std::string("F").append(std::to_string(k)).append(std::to_string(c));
                C.PWCODE(k, c) = std::string("P").append(std::to_string(k)).append(std::to_string(c));
            }
        for (int s = 1; s <= 16; ++s) {
            C.CECODE(1, s) = "C1-" + std::to_string(s);
            C.CECODE(2, s) = "C2-" + std::to_string(s);
        }
        Q.QEMOPT(6) = 1;
        Q.QEMOPT(7) = 1;
        Q.QEMREL(1) = 12;
        Q.QEMREL(2) = 9;
    }
};

TEST_F(Lists, MainWallSelections) {
    auto& Q = QEM001;
    auto& C = QEM002;
    // An entry beyond the list: function 2 zeroes the code, keeps the options.
    Q.QEMOPT(17) = 7;
    Q.QEMOPT(18) = 1;
    C.QEMCHR(3) = "1234567890";
    call(2);
    EXPECT_EQ(C.QEMCHR(3).trimmed(), "0000000000");
    EXPECT_EQ(Q.QEMOPT(17), 7);
    // Function 3 stores the default entry 3, sub-choice 2 and its code.
    call(3);
    EXPECT_EQ(Q.QEMOPT(17), 3);
    EXPECT_EQ(Q.QEMOPT(18), 2);
    EXPECT_EQ(C.QEMCHR(3).trimmed(), "M32");
    // A valid selection takes the table; a bad sub-choice in function 3 becomes 2.
    Q.QEMOPT(17) = 5;
    Q.QEMOPT(18) = 3;
    // Function 18 looks up the code for entry 5, sub-choice 3 and stores M53. The sub-choice 4 set
    // next exceeds the three available: function 2 keeps it but zeroes the code, while function 3
    // replaces it by 2 and stores M52.
    call(18);
    EXPECT_EQ(C.QEMCHR(3).trimmed(), "M53");
    Q.QEMOPT(18) = 4;
    call(2);
    EXPECT_EQ(C.QEMCHR(3).trimmed(), "0000000000");
    EXPECT_EQ(Q.QEMOPT(18), 4);
    call(3);
    EXPECT_EQ(Q.QEMOPT(18), 2);
    EXPECT_EQ(C.QEMCHR(3).trimmed(), "M52");
    // Entry 1 keeps a user code; without one it is repaired.
    Q.QEMOPT(17) = 1;
    Q.QEMOPT(18) = 1;
    C.QEMCHR(3) = "1203001911";
    call(2);
    EXPECT_EQ(C.QEMCHR(3).trimmed(), "1203001911");
    // Entry 1 stands for the user's own code, so a blank code leaves nothing to keep. Function 3
    // then falls back to entry 3, sub-choice 2, as it does for an entry outside the list.
    C.QEMCHR(3).blank();
    call(3);
    EXPECT_EQ(Q.QEMOPT(17), 3);
    EXPECT_EQ(C.QEMCHR(3).trimmed(), "M32");
}

TEST_F(Lists, FoundationAndPonyWallSelections) {
    auto& Q = QEM001;
    auto& C = QEM002;
    // A basement: options 21, 22 and code 4 are its interior insulation.
    Q.QEMOPT(21) = 2;
    // A sub-choice of 9 would be outside the fixture's list, which has three. It survives function
    // 3 because in a basement this word is not an index into that list.
    Q.QEMOPT(22) = 9;
    C.QEMCHR(4) = "210201";
    call(3);
    EXPECT_EQ(Q.QEMOPT(21), 2);
    EXPECT_EQ(Q.QEMOPT(22), 9);
    EXPECT_EQ(C.QEMCHR(4).trimmed(), "210201");
    // A crawl space: the foundation-wall list.
    Q.QEMOPT(7) = 8;
    Q.QEMOPT(21) = 4;
    Q.QEMOPT(22) = 2;
    call(19);
    EXPECT_EQ(C.QEMCHR(4).trimmed(), "F42");
    Q.QEMOPT(21) = 0;
    call(3);
    EXPECT_EQ(Q.QEMOPT(21), 5);
    EXPECT_EQ(Q.QEMOPT(22), 1);
    EXPECT_EQ(C.QEMCHR(4).trimmed(), "F51");
    // Entry 3: the main-wall construction and its value; function 19 then
    // computes the value of that construction.
    Q.QEMOPT(21) = 3;
    Q.QEMOPT(17) = 1;  // the main wall by its user code
    Q.QEMOPT(18) = 1;
    C.QEMCHR(3) = "1203001911";
    // Word 106 is the main wall's value and word 107 the foundation wall's. Function 2 merely
    // copies 2.5 across, whereas function 19 works the value out from the code, which is why the
    // second result must differ from 2.5.
    Q.QEMREL(106) = 2.5f;
    call(2);
    EXPECT_EQ(C.QEMCHR(4).trimmed(), "1203001911");
    EXPECT_EQ(Q.QEMREL(107), 2.5f);
    call(19);
    EXPECT_GT(Q.QEMREL(107), 0.1f);
    EXPECT_NE(Q.QEMREL(107), 2.5f);
    // ... or, with the library source switch, the library record's.
    DEVICE.IODFLT(24) = 1;
    LIBREC2.LIBSTR(3) = "0000000000";
    LIBREC1.LIBREL(12) = 1.75f;
    call(19);
    EXPECT_EQ(C.QEMCHR(4).trimmed(), "0000000000");
    EXPECT_EQ(Q.QEMREL(107), 1.75f) << "a zero code keeps the copied value";
    // The library switch has to be off again before the pony walls. While it is on, the main wall
    // is read from the library record, and the value expected below is the 2.5 of QEMREL(106), not
    // the record's 1.75.
    DEVICE.IODFLT(24) = 0;
    // Pony walls: entry 0 is always the zero code, entry 3 the main wall.
    Q.QEMOPT(75) = 0;
    C.QEMCHR(11) = "P11";
    Q.QEMREL(90) = 0.8f;
    call(39);
    EXPECT_EQ(C.QEMCHR(11).trimmed(), "0000000000");
    EXPECT_EQ(Q.QEMOPT(75), 0);
    EXPECT_EQ(Q.QEMREL(90), 0.8f);
    Q.QEMOPT(75) = 3;
    Q.QEMOPT(76) = 1;
    // A zero code describes no layers to compute from, so function 39 copies the main wall's
    // stored value together with the code.
    C.QEMCHR(3) = "0000000000";
    call(39);
    EXPECT_EQ(C.QEMCHR(11).trimmed(), "0000000000");
    EXPECT_EQ(Q.QEMREL(90), 2.5f) << "the main wall's value for its zero code";
    Q.QEMOPT(75) = 6;
    Q.QEMOPT(76) = 3;
    call(39);
    EXPECT_EQ(C.QEMCHR(11).trimmed(), "P63");
}

TEST_F(Lists, CeilingCodes) {
    auto& Q = QEM001;
    auto& C = QEM002;
    struct Case {
        int type, sel;
        const char* before;
        const char* want;
    };
    // Ceiling types 1 and 6 read row 1 of CECODE, types 4 and 5 read row 2. Selection 1 keeps the
    // user's code, selections such as 3, 5 and 15 take the table entry of that number, and 0, 2
    // and 16 give the zero code although CECODE(1, 16) is filled.
    const Case cases[] = {{1, 1, "2223101000", "2223101000"}, {1, 5, "x", "C1-5"},        {4, 5, "x", "C2-5"},
                          {5, 15, "x", "C2-15"},                {6, 3, "x", "C1-3"},         {1, 2, "x", "0000000000"},
                          {1, 16, "x", "0000000000"},           {1, 0, "x", "0000000000"}};
    for (const Case& c : cases) {
        // The two ceilings have separate words, 15 and 16 with code 1, and 39 and 40 with code 2.
        // They get the same input and must come out alike.
        Q.QEMOPT(15) = Q.QEMOPT(39) = c.type;
        Q.QEMOPT(16) = Q.QEMOPT(40) = c.sel;
        C.QEMCHR(1) = c.before;
        C.QEMCHR(2) = c.before;
        call(2);
        EXPECT_EQ(C.QEMCHR(1).trimmed(), c.want) << c.type << "/" << c.sel;
        EXPECT_EQ(C.QEMCHR(2).trimmed(), c.want);
    }
    // A selection of 2 stores the zero code and keeps the ceiling's value.
    Q.QEMOPT(16) = 2;
    Q.QEMREL(104) = 4.5f;
    call(16);
    EXPECT_EQ(Q.QEMREL(104), 4.5f);
}

// Values in imperial answers are R-values: 5.678263 times the RSI.
TEST_F(Lists, ImperialValuesAreRValues) {
    auto& Q = QEM001;
    auto& C = QEM002;
    // One component per case: the function that computes its value, the QEMREL word where the
    // result lands, and a setup that enters the same physical component in either unit system.
    struct Case {
        const char* name;
        int fn;
        int result;
        std::function<void()> setup;
    };
    // The setups read option 6 at the moment they run, so lengths are given in the units in force.
    // The door is 813 by 2032 mm in metric and about 32 by 80 inches in imperial; the 2.4 m height
    // becomes about 7.87 feet.
    const Case cases[] = {
        {"window", 8, 101, [&] { Q.QEMOPT(19) = 3, Q.QEMOPT(20) = 8; }},
        {"door", 9, 94, [&] {
             Q.QEMOPT(42) = 3, Q.QEMOPT(43) = 4;
             Q.QEMREL(60) = Q.QEMOPT(6) == 1 ? 813.0f : 813.0f / 25.4f;
             Q.QEMREL(61) = Q.QEMOPT(6) == 1 ? 2032.0f : 80.0f;
         }},
        {"interior insulation", 10, 94, [&] {
             Q.QEMOPT(42) = 2, Q.QEMOPT(43) = 2, Q.QEMOPT(50) = 6;
             BSMT96.RFNDATN(1, 1) = Q.QEMOPT(6) == 1 ? 2.4f : 2.4f / 0.3048f;
         }},
        {"floor header", 11, 94, [&] { Q.QEMOPT(50) = 6; }},
        {"floor", 12, 94, [&] { Q.QEMOPT(50) = 5; }},
        {"slab", 13, 94, [&] { Q.QEMOPT(42) = 4, Q.QEMOPT(50) = 4; }},
        {"crawl ceiling", 14, 94, [&] { Q.QEMOPT(50) = 7; }},
        {"exterior insulation", 15, 94, [&] { Q.QEMOPT(42) = 2, Q.QEMOPT(50) = 5; }},
        {"ceiling", 16, 104, [&] { Q.QEMOPT(15) = 1, Q.QEMOPT(16) = 1, C.QEMCHR(1) = "2223101000"; }},
        {"main wall", 18, 106, [&] { Q.QEMOPT(17) = 1, Q.QEMOPT(18) = 1, C.QEMCHR(3) = "1203001911"; }},
        {"pony wall", 39, 90, [&] { Q.QEMOPT(75) = 3, Q.QEMOPT(76) = 1, C.QEMCHR(3) = "1203001911"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float v[2];
        for (int u = 0; u < 2; ++u) {
            Q.QEMOPT(6) = u == 0 ? 1 : 2;
            Q.QEMREL(1) = u == 0 ? 12.0f : 12.0f / 0.3048f;
            Q.QEMREL(2) = u == 0 ? 9.0f : 9.0f / 0.3048f;
            // A flag left set marks a value as entered by the user and can bypass the calculation,
            // as QEMRFLG(71) does for the slab. The units and plan size above must also be set
            // before the setup runs, because the setup depends on option 6.
            Q.QEMRFLG.fill(0);
            c.setup();
            EXPECT_EQ(call(c.fn), 0);
            v[u] = Q.QEMREL(c.result);
        }
        // The metric value has to be clearly above zero first; otherwise the ratio below would
        // mean nothing.
        EXPECT_GT(v[0], 0.05f);
        EXPECT_NEAR(v[1] / v[0], 5.678263, 5e-4);
    }
}

TEST_F(Lists, TableValues) {
    auto& Q = QEM001;
    // Slab insulation of kinds 4 and 5 and exterior insulation from the
    // table of standard insulation layers.
    const float rext[10] = {1.285f, 1.0526f, 2.1052f, 0.6593f, 1.3186f, 2.2208f, 0.7625f, 0.7771f, 1.5f, 1.4035f};
    // Both functions read the same ten layers but number their selections differently. Layer 1,
    // with 1.285, is selection 2 for the slab and selection 3 for the exterior, where 1 is the
    // value entered and 2 is none.
    for (int k = 1; k <= 10; ++k) {
        Q.QEMOPT(42) = 5;
        Q.QEMOPT(50) = k + 1;
        call(13);
        EXPECT_EQ(Q.QEMREL(94), rext[k - 1]) << "slab " << k;
        Q.QEMOPT(42) = 3;
        Q.QEMOPT(50) = k + 2;
        call(15);
        EXPECT_EQ(Q.QEMREL(94), rext[k - 1]) << "exterior " << k;
    }
    // Exterior: kind 1 or selection 2 means none; selection 1 the value entered.
    Q.QEMOPT(42) = 1;
    Q.QEMOPT(50) = 5;
    call(15);
    EXPECT_EQ(Q.QEMREL(94), 0.0f);
    EXPECT_EQ(Q.QEMOPT(50), 2);
    Q.QEMOPT(42) = 2;
    Q.QEMOPT(50) = 1;
    Q.QEMREL(89) = 1.9f;
    call(15);
    EXPECT_EQ(Q.QEMREL(94), 1.9f);
    // Slab given by its RSI.
    Q.QEMRFLG(71) = 1;
    Q.QEMREL(71) = 0.9f;
    // The flag wins over the table: with QEMRFLG(71) set, function 13 returns the 0.9 entered in
    // word 71.
    Q.QEMOPT(42) = 4;
    call(13);
    EXPECT_EQ(Q.QEMREL(94), 0.9f);
    Q.QEMRFLG(71) = 0;
    // Interior insulation: 3 none, 2 the value entered, other kinds none.
    Q.QEMOPT(42) = 2;
    Q.QEMOPT(43) = 2;
    Q.QEMOPT(50) = 3;
    // A stale 5 is placed in the result word so that the 0 must have been written by function 10.
    Q.QEMREL(94) = 5;
    call(10);
    EXPECT_EQ(Q.QEMREL(94), 0.0f);
    EXPECT_EQ(QEM002.QEMCHR(6).trimmed(), "000000");
    Q.QEMOPT(50) = 2;
    Q.QEMREL(107) = 1.4f;
    call(10);
    EXPECT_EQ(Q.QEMREL(94), 1.4f);
    // Kind 7 is not an interior insulation the function knows, so it is stored back as kind 1 with
    // selection 3. None is selection 3 here, but selection 2 for the exterior.
    Q.QEMOPT(42) = 7;
    Q.QEMOPT(50) = 5;
    call(10);
    EXPECT_EQ(Q.QEMOPT(42), 1);
    EXPECT_EQ(Q.QEMOPT(50), 3);
    EXPECT_EQ(Q.QEMREL(94), 0.0f);
    // Selection 14 is beyond the codes: it becomes 1 (the user's code).
    Q.QEMOPT(42) = 2;
    Q.QEMOPT(43) = 2;
    Q.QEMOPT(50) = 14;
    QEM002.QEMCHR(6) = "210201";
    call(10);
    EXPECT_EQ(Q.QEMOPT(50), 1);
    EXPECT_EQ(QEM002.QEMCHR(6).trimmed(), "210201");
}

TEST_F(Lists, FloorHeaderSelections) {
    auto& Q = QEM001;
    auto& C = QEM002;
    // INTVAL belongs to the dispatcher's internal state. Its first word shows which header
    // position the last call chose, which cannot be seen from the stored code alone.
    auto& s = qem::state();
    // Selection 11 would read past the header codes: no code, the value entered.
    Q.QEMOPT(50) = 11;
    Q.QEMREL(72) = 0.7f;
    EXPECT_EQ(call(11), 0);
    EXPECT_EQ(C.QEMCHR(27).trimmed(), "0000000000");
    EXPECT_EQ(Q.QEMREL(94), 0.7f);
    // Selection 5 derives the code from the main wall; a refused one stores nothing.
    Q.QEMOPT(50) = 5;
    C.QEMCHR(3) = "1203901911";
    // A marker that is no code: if it is still there after the call, function 11 failed without
    // touching the stored code. The next wall code differs from the refused one in its fifth
    // character and is accepted.
    C.QEMCHR(27) = "keep";
    EXPECT_EQ(call(11), 11);
    EXPECT_EQ(C.QEMCHR(27).trimmed(), "keep");
    C.QEMCHR(3) = "1203101911";
    EXPECT_EQ(call(11), 0);
    EXPECT_EQ(C.QEMCHR(27).trimmed(), "1800100910");
    EXPECT_EQ(s.INTVAL(1), 10) << "a basement header";
    // The wizard mark in the library word is no foundation choice.
    DEVICE.IODFLT(24) = 234;
    // The library record gets the same acceptable wall code as QEMCHR(3), so the header can be
    // derived whichever of the two is read, and the check on INTVAL(1) concerns the foundation
    // choice alone.
    LIBREC2.LIBSTR(3) = "1203101911";
    call(11);
    EXPECT_EQ(s.INTVAL(1), 10);
    DEVICE.IODFLT(24) = 10;
    call(11);
    EXPECT_EQ(s.INTVAL(1), 9) << "a foundation choice in the word replaces QEMOPT(7)";
    DEVICE.IODFLT(24) = 0;
    // With the library word back at 0 the foundation comes from option 7 again: 1 gave position
    // 10, and the crawl space, 8, gives 5.
    Q.QEMOPT(7) = 8;
    call(11);
    EXPECT_EQ(s.INTVAL(1), 5);
    // Selection 1 takes the stored header code.
    Q.QEMOPT(50) = 1;
    C.QEMCHR(17) = "1800300220";
    call(11);
    EXPECT_EQ(C.QEMCHR(27).trimmed(), "1800300220");
    EXPECT_EQ(Q.QEMOPT(54), 1);
    EXPECT_EQ(Q.QEMREL(72), Q.QEMREL(94));
}

TEST_F(Lists, LibraryValuesFollowTheEntryStatus) {
    // These two words pick row 1, entry 3 of CECODE, the one filled just below; function 28 copies
    // its code to LIBSTR(1) and its value to LIBREL(4).
    LIBREC1.LIBINT(3) = 1;
    LIBREC1.LIBINT(4) = 3;
    QEM002.CECODE(1, 3) = "2223101000";
    QEM001.QEMOPT(6) = 1;
    EXPECT_EQ(call(28, 0), 0);
    const float metric = LIBREC1.LIBREL(4);
    EXPECT_GT(metric, 0.5f);
    EXPECT_EQ(LIBREC2.LIBSTR(1).trimmed(), "2223101000");
    // The status passed in chooses the units for function 28: 0 returns RSI, 2 returns the
    // R-value, 5.678263 times larger. Option 6 is then switched to imperial to show that it has no
    // say in this.
    call(28, 2);
    EXPECT_NEAR(LIBREC1.LIBREL(4) / metric, 5.678263, 1e-4);
    QEM001.QEMOPT(6) = 2;
    call(28, 0);
    EXPECT_FLOAT_EQ(LIBREC1.LIBREL(4), metric) << "the answers' unit system does not count";
}

TEST_F(Lists, InsulatedSidesOfTheFoundationWall) {
    auto& Q = QEM001;
    struct Case {
        int units;
        float interior;
        int ext_kind, ext_sel;
        int want;
    };
    // The result is a sum: 1 for an insulated interior side plus 2 for an insulated exterior side,
    // so 3 means both. In metric an interior value of 0.1 counts and 0.099 does not. Exterior kind
    // 1 adds nothing, while kind 2 with selection 3 adds 2.
    const Case cases[] = {
        {1, 0.1f, 1, 2, 1},     {1, 0.099f, 1, 2, 0}, {1, 0.0f, 2, 3, 2},
        {1, 0.5f, 2, 3, 3},     {2, 0.02f, 1, 2, 1},  {1, 0.02f, 1, 2, 0},
    };
    for (const Case& c : cases) {
        Q.QEMOPT(6) = c.units;
        Q.QEMOPT(21) = 2;   // full height
        Q.QEMOPT(22) = 2;   // value entered
        Q.QEMOPT(72) = 2;
        Q.QEMREL(107) = c.interior;
        Q.QEMOPT(73) = c.ext_kind;
        Q.QEMOPT(74) = c.ext_sel;
        rt::int32 r = -1;
        VRUTIL(1, r);
        EXPECT_EQ(r, c.want) << c.units << " " << c.interior << " " << c.ext_kind;
    }
    // An unknown function number must leave the result word alone, so the 7 put in comes back, and
    // the box reports the number in five columns.
    rt::int32 r = 7;
    VRUTIL(2, r);
    EXPECT_EQ(r, 7);
    EXPECT_EQ(last_box(), " ILL VRUTIL call #    2");
}

// ------------------------------------------------------------ runs
rt::int16 fake_status = 0;
// Replaces the energy calculation. It returns the status chosen by the test in GENDES(13), a fixed
// annual energy of 1000 in SHCAP, and records the mode it was called with in GENDES(200), so the
// test can see how function 27 ran it.
void fake_calculation(const rt::int32& mode) {
    RAWDAT.GENDES(13) = fake_status;
    RAWDAT.SHCAP = 1000;
    RAWDAT.GENDES(200) = rt::int16(mode);
}

TEST_F(Dispatcher, CalculationWithFuelChoices) {
    auto& Q = QEM001;
    set_quick_entry_calculation(fake_calculation);
    RAWCHR.IMUCHR() = "M";
    FUELC01.FCFLdd = 1;
    // Options 103 to 107 are the choices for the five fuels. Option 104 is the second, so its 7
    // goes to row 2 of FUELRT for the months, while row 1 gets rate 1.
    Q.QEMOPT(104) = 7;
    Q.QEMOPT(49) = 1;
    fake_status = 1;
    EXPECT_EQ(call(27), 0);
    EXPECT_EQ(RAWDAT.GENDES(200), 3) << "calculated without a report";
    EXPECT_EQ(RAWDAT.FUELRT(2, 6), 7);
    EXPECT_EQ(RAWDAT.FUELRT(1, 1), 1);
    EXPECT_EQ(RAWDAT.GENDES(21), 1);
    EXPECT_EQ(FUELC01.FRSet, 1);
    EXPECT_EQ(Q.QEMREL(69), 0.0f) << "heating capacity entered: kept";
    // Failed cross-check: the annual energy goes to 69 and 70.
    fake_status = -522;
    EXPECT_EQ(call(27), 27);
    EXPECT_EQ(Q.QEMREL(69), 1000.0f);
    // The metric run counts the 1000 as kWh, and 1000 * 3412.141 gives 3412141 Btu. In the
    // imperial run below the same 1000 counts as Btu, so word 69 becomes 1000 / 3412.141 =
    // 0.293071 kWh.
    EXPECT_FLOAT_EQ(Q.QEMREL(70), 3412141.0f);
    // No fuel choices: the rates stay, no rate months.
    for (int k = 103; k <= 107; ++k) Q.QEMOPT(k) = 0;
    RAWDAT.FUELRT(2, 6) = 3;
    fake_status = 2;
    Q.QEMOPT(49) = 2;
    RAWCHR.IMUCHR() = "I";
    EXPECT_EQ(call(27), 0);
    EXPECT_EQ(RAWDAT.FUELRT(2, 6), 3);
    EXPECT_EQ(RAWDAT.GENDES(21), 0);
    EXPECT_NEAR(Q.QEMREL(69), 0.293071, 1e-6) << "Btu into kWh";
    // Without a calculation the run fails.
    set_quick_entry_calculation(nullptr);
    EXPECT_EQ(call(27), 27);
    // The previous run left status 2 here. It has to be cleared, or a run that never took place
    // would look successful.
    EXPECT_EQ(RAWDAT.GENDES(13), 0);
}

TEST_F(Dispatcher, ModeTestAndBuildStandIn) {
    // GENDES(86) is the mode word that function 33 tests: 0 gives status 940 and a box, 1 gives 0.
    RAWDAT.GENDES(86) = 0;
    EXPECT_EQ(call(33), 940);
    EXPECT_EQ(boxes(), 1);
    RAWDAT.GENDES(86) = 1;
    EXPECT_EQ(call(33), 0);
    EXPECT_EQ(call(1), 1) << "an empty model fails the geometry check";
    EXPECT_EQ(call(3), 3);
    EXPECT_EQ(call(37), 2) << "the first plan check records the plan";
}

TEST_F(Dispatcher, FuelLists) {
    auto& F = FUELC01;
    // Twenty fuels of type 2 and two of type 3, so the first list has more candidates than the 16
    // lines it may hold.
    F.NUMFUEL = 22;
    for (int k = 1; k <= 22; ++k) {
        F.FUELTYP(k) = k <= 20 ? 2 : 3;
        FUELC02.FUELNAM(k) = std::string("G").append(std::to_string(k));
        FUELC02.FUELDOC(k) = "Gas rate " + std::to_string(k);
    }
    FUELC02.FCFILN = "C:\\DATA\\RATES.CST";
    DEVICE.IODFLT(16) = 22;
    DEVICE.IODFLT(23) = 2000;
    const rt::int32 list = call(21);
    ASSERT_GT(list, 0);
    rt::FText<64> line;
    rt::int32 n = 0;
    // A negative handle asks GETTGL for the number of lines, which comes back in the second
    // argument. A positive handle fetches the text of the line whose number is passed there, so
    // the count must be read into a separate variable from the item.
    GETTGL(-list, n, line);
    EXPECT_EQ(n, 16) << "at most 16 lines";
    rt::int32 item = 2;
    GETTGL(list, item, line);
    // The name is padded to nine columns before the dash, so the descriptions line up.
    EXPECT_EQ(line.trimmed(), "G2       - Gas rate 2");
    EXPECT_EQ(qem::state().NEWQS(2), list);
    EXPECT_GT(call(22), 0);
    EXPECT_EQ(call(25), 0);
    // A ".FLC" library under this edition: no lists.
    FUELC02.FCFILN = "C:\\DATA\\FuelLib.FLC";
    EXPECT_EQ(call(21), 0);
    EXPECT_EQ(DEVICE.IODFLT(16), 0);
}

}  // namespace

namespace {
using namespace qor;

// Uses the plain Dispatcher fixture, because Lists would put its own short lists in place of those
// read from the language files.
TEST_F(Dispatcher, ConstructionListsFromTheLanguageFiles) {
    auto& Q = QEM001;
    auto& C = QEM002;
    Q.QEMOPT(17) = 4;  // wood frame 38 x 89 at 610 mm
    Q.QEMOPT(18) = 8;
    Q.QEMOPT(7) = 8;
    Q.QEMOPT(21) = 4;
    Q.QEMOPT(22) = 1;
    Q.QEMOPT(75) = 4;
    Q.QEMOPT(76) = 1;
    Q.QEMOPT(15) = 4;
    Q.QEMOPT(16) = 3;
    call(2);
    EXPECT_EQ(Q.QEMLST(1, 1, 1), 11);
    EXPECT_EQ(Q.QEMLST(1, 1, 2), 1) << "one sub-choice for the user's code";
    // The slot after the count belongs to entry 1, so slot 4 is entry 3 with its 12 sub-choices.
    // In the foundation list below, slot 5 is likewise entry 4, with 10.
    EXPECT_EQ(Q.QEMLST(1, 1, 4), 12);
    EXPECT_EQ(Q.QEMLST(2, 1, 1), 6);
    EXPECT_EQ(Q.QEMLST(2, 1, 5), 10);
    EXPECT_EQ(Q.QEMLST(3, 1, 1), 12);
    EXPECT_EQ(C.QEMCHR(3).trimmed(), "1201401111");
    EXPECT_EQ(C.QEMCHR(4).trimmed(), "1610000000");
    EXPECT_EQ(C.MWCODE(2, 1).trimmed(), "0000000000");
    EXPECT_EQ(C.MWCODE(1, 1).trimmed(), "0000000000") << "an entry without a code keeps the zero code";
    EXPECT_EQ(C.MWCODE(16, 12).trimmed(), "0000000000");
    EXPECT_EQ(C.CECODE(2, 3).trimmed(), "2223101000");
    EXPECT_EQ(C.CECODE(2, 13).trimmed(), "2223901000");
    EXPECT_EQ(C.QEMCHR(1).trimmed(), "2223101000");
    call(39);
    EXPECT_EQ(C.QEMCHR(11).trimmed(), "1203001911");
    // Entry 12 passes the data check (1..12) but not the list of 11 entries.
    Q.QEMOPT(17) = 12;
    call(2);
    EXPECT_EQ(Q.QEMOPT(17), 12);
    EXPECT_EQ(C.QEMCHR(3).trimmed(), "0000000000");
}

}  // namespace

namespace {
using namespace qor;

TEST_F(Dispatcher, WeatherDirectoryChosen) {
    // The test deletes and rewrites CONFIG.QOR, so it boots from its own copy of the bundled data.
    coretest::TempDir home;
    copy_bundled(home.path);
    ASSERT_NE(boot(home.path), 0);
    FILNAM.ALTPTH(1) = rt::to_stored_path(home.path.string());
    FIXPATH(FILNAM.ALTPTH(1));
    // The folder is read back after FIXPATH has put it into its final form; comparing with the raw
    // path could fail although function 5 changed nothing.
    const std::string folder = FILNAM.ALTPTH(1).trimmed();
    FILNAM.HFILN = std::string("WTH910.Dir") + '\0';
    FILNAM.HOTFIL(2) = "old.dir";
    // The copied configuration is removed so that the file found after the call must have been
    // written by function 5.
    std::filesystem::remove(home.path / "CONFIG.QOR");
    EXPECT_EQ(call(5), 0);
    EXPECT_EQ(FILNAM.WTHDIR.trimmed(), "WTH910.Dir") << "the name without its NUL";
    EXPECT_EQ(FILNAM.HOTFIL(2).trimmed(), "WTH910.Dir");
    EXPECT_NE(FILNAM.HFILES(6).trimmed().find("WTH910"), std::string::npos) << FILNAM.HFILES(6).trimmed();
    EXPECT_EQ(FILNAM.ALTPTH(1).trimmed(), folder) << "the search works on a copy";
    EXPECT_GT(DIRWTH.NSTATN, 0);
    EXPECT_TRUE(std::filesystem::exists(home.path / "CONFIG.QOR")) << "the configuration is saved";
    // A directory that is not there: the status of the search, nothing saved.
    FILNAM.HFILN = "NoSuch.Dir";
    // A marker in the recent-file slot: a failed search must not replace the last directory that
    // worked.
    FILNAM.HOTFIL(2) = "kept";
    EXPECT_NE(call(5), 0);
    EXPECT_EQ(FILNAM.HOTFIL(2).trimmed(), "kept");
}

}  // namespace

namespace {
using namespace qor;

std::vector<std::string> tried;
bool loader_finds = false;
// Stands in for the fuel-cost loader. It records each name asked for, reports success in both
// FCFLdd and the return value, and supplies five fuels when told to find the library. The record
// and the switch are file-level variables because the hook is given just the name, so the test
// resets them itself.
rt::int32 fake_loader(rt::TextRef name) {
    tried.push_back(name.trimmed());
    FUELC01.FCFLdd = loader_finds ? 1 : 0;
    if (loader_finds) FUELC01.NUMFUEL = 5;
    return FUELC01.FCFLdd;
}

TEST_F(Dispatcher, FuelLibraryStep) {
    // The step loads the last fuel file (or the default library) once,
    // while no fuel is counted, and counts what it loaded.
    set_quick_entry_fuel_loader(fake_loader);
    DEVICE.IODFLT(23) = 2001;
    FILNAM.HFILES(4) = "Mine.CST";
    tried.clear();
    loader_finds = false;
    // An old list handle. Function 26 must set it to 0 even when the load fails, since the list
    // was built from a library that is no longer current.
    qem::state().NEWQS(2) = 9;
    EXPECT_EQ(call(26), 26);
    ASSERT_EQ(tried.size(), 1u);
    EXPECT_EQ(tried[0], "Mine.CST");
    EXPECT_EQ(FUELC01.FCFLdd, 0);
    EXPECT_EQ(qem::state().NEWQS(2), 0);
    loader_finds = true;
    call(26);
    EXPECT_EQ(FUELC01.FCFLdd, 1);
    EXPECT_EQ(DEVICE.IODFLT(16), 5);
    // A fuel count in hand with a fuel-cost file: nothing is loaded again.
    tried.clear();
    FUELC02.FCFILN = "C:\\DATA\\MINE.CST";
    // Function 27 goes through the same fuel step as 26. NUMFUEL is still 5 from the last load and
    // the file ends in .CST, so the loader must not be called. The return value is ignored because
    // no calculation is installed.
    call(27);
    EXPECT_TRUE(tried.empty());
    // Under the main program's edition no file is loaded.
    DEVICE.IODFLT(23) = 2000;
    call(26);
    EXPECT_TRUE(tried.empty());
    EXPECT_EQ(FUELC01.FCFLdd, 0);
    // Without the fuel-cost area's loader the step finds no library.
    set_quick_entry_fuel_loader(nullptr);
    DEVICE.IODFLT(23) = 2001;
    // The count must be zero here, or the step would keep the fuels in hand and never notice that
    // the loader is gone. The name x shows that a failed step also blanks the file name.
    FUELC01.NUMFUEL = 0;
    FUELC02.FCFILN = "x";
    call(26);
    EXPECT_EQ(FUELC01.FCFLdd, 0);
    EXPECT_TRUE(FUELC02.FCFILN.is_blank());
}

}  // namespace
