// Run-control, text, constant and service blocks: byte placement of the
// members other programs address by byte, the load-time reset, and the
// constant tables.
#include "test_common.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "qor/blocks/services_all.h"

#include "block_bytes.h"

namespace qor {
// The fixture calls this before and after each test, so the values expected below are those it
// leaves, unless a test wrote them itself.
void reset_services_blocks();
}

namespace {
using namespace qor;

// Viewing the block as chars makes an added offset count bytes from the block's first byte,
// whatever the member types are.
template <class B>
const char* raw(const B& b) {
    return reinterpret_cast<const char*>(&b);
}
// Copies four bytes instead of reading through a cast pointer, because an offset need not be a
// multiple of 4. The NumVar check reads byte 3478, which is 4 * 869 + 2.
template <class B>
rt::int32 int_at(const B& b, std::size_t off) {
    rt::int32 v;
    std::memcpy(&v, raw(b) + off, 4);
    return v;
}
// Reads two bytes only. A four-byte read at a flag such as byte 5024 would take in the next two
// bytes as well and fail on whatever they hold.
template <class B>
rt::int16 short_at(const B& b, std::size_t off) {
    rt::int16 v;
    std::memcpy(&v, raw(b) + off, 2);
    return v;
}
template <class B>
float real_at(const B& b, std::size_t off) {
    float v;
    std::memcpy(&v, raw(b) + off, 4);
    return v;
}
// Returns exactly n bytes with trailing blanks kept and no terminator looked for. An expected text
// that ends in a blank therefore also checks that the member was padded.
template <class B>
std::string text_at(const B& b, std::size_t off, std::size_t n) {
    return std::string(raw(b) + off, n);
}
// 0x5A is neither zero nor a blank (0x20), so a byte the reset misses cannot pass for a cleared
// one.
template <class B>
void dirty_block(B& b) {
    std::memset(static_cast<void*>(&b), 0x5A, sizeof b);
}

using block_test::all_bytes;

// The blocks are global, so a value one test writes would be seen by the next. Resetting on both
// sides keeps the tests independent of their order, and lets the table tests read constants
// without setting anything up.
class ServicesBlocks : public ::testing::Test {
protected:
    void SetUp() override { reset_services_blocks(); }
    void TearDown() override { reset_services_blocks(); }
};

// ---------------------------------------------------------------------------
// Members land on the bytes the main program and other readers use.

TEST_F(ServicesBlocks, DeviceWordsSitAtTheirBytes) {
    // The values written are all different, so a member that lands on another member's bytes shows
    // up as a wrong number.
    DEVICE.IODFLT(4) = 3;
    DEVICE.MAINHWND() = 11;
    DEVICE.FUELPROC() = 12;
    DEVICE.HOSTKD() = 2001;
    DEVICE.DIAGON() = 1;
    DEVICE.TABSEP() = 7;
    DEVICE.RPTFLAG(11) = 2;
    DEVICE.IFDESC = 4;
    DEVICE.LO = 49;
    DEVICE.PAGNUM = 17;
    EXPECT_EQ(int_at(DEVICE, 72), 3);
    EXPECT_EQ(int_at(DEVICE, 128), 11);
    EXPECT_EQ(int_at(DEVICE, 140), 12);
    EXPECT_EQ(int_at(DEVICE, 148), 2001);
    EXPECT_EQ(int_at(DEVICE, 224), 1);
    EXPECT_EQ(int_at(DEVICE, 236), 7);
    EXPECT_EQ(int_at(DEVICE, 292), 2);
    EXPECT_EQ(int_at(DEVICE, 380), 4);
    EXPECT_EQ(int_at(DEVICE, 404), 49);
    EXPECT_EQ(int_at(DEVICE, 416), 17);
    // Element numbers count 4-byte words from 0: element 37 is byte 148,
    // element 56 the diagnostics switch at byte 224.
    EXPECT_EQ(DEVICE.el_i4(37), 2001);
    // A byte offset divided by 4 gives the element number: 224 / 4 = 56, and for LO below 404 / 4
    // = 101.
    EXPECT_EQ(DEVICE.el_i4(56), 1);
    EXPECT_EQ(DEVICE.el_i4(101), 49);
}

TEST_F(ServicesBlocks, FileNamesSitAtTheirBytes) {
    FILNAM.HFILES(1) = "temp.hdf";
    FILNAM.DATDIR() = "/data/";
    FILNAM.HFILE1 = "house.hdf";
    FILNAM.HFILN = "Untitled.Hdf";
    FILNAM.USEPRV = "Ontario";
    FILNAM.HOTFIL(4) = "WTH910.DAT";
    FILNAM.PRGVER = "9.34c";
    // Nine bytes are compared for an eight-letter name: the ninth must be the blank that fills the
    // rest of the field.
    EXPECT_EQ(text_at(FILNAM, 8320, 9), "temp.hdf ");
    EXPECT_EQ(text_at(FILNAM, 9856, 7), "/data/ ");
    EXPECT_EQ(text_at(FILNAM, 11392, 10), "house.hdf ");
    EXPECT_EQ(text_at(FILNAM, 11904, 12), "Untitled.Hdf");
    EXPECT_EQ(text_at(FILNAM, 13716, 8), "Ontario ");
    // The text was written through USEPRV. Reading it here through WTHTXT shows that both names
    // reach the same bytes.
    EXPECT_EQ(FILNAM.WTHTXT()(2), "Ontario");
    EXPECT_EQ(text_at(FILNAM, 14320, 10), "WTH910.DAT");
    EXPECT_EQ(text_at(FILNAM, 14416, 5), "9.34c");
    // The next field after the version starts blank: nothing spilled.
    EXPECT_EQ(FILNAM.HOMEDIR.view().substr(0, 1), " ");
}

TEST_F(ServicesBlocks, TextBuffersSitAtTheirBytes) {
    // The two MIH elements fix both the element size and the start of the array. With the first
    // index fastest they are 24 and 47 elements in, so 23 elements span 412 - 228 = 184 bytes,
    // which is 8 bytes each from byte 36.
    REPTCHC.MIH(1, 13) = "kWh";
    REPTCHC.MIH(2, 24) = "F";
    REPTCHC.FILDSC(2) = "weather file";
    REPTCHC.MSTRING = "long message";
    REPTCHC.TMARK = "C";
    EXPECT_EQ(text_at(REPTCHC, 228, 4), "kWh ");
    EXPECT_EQ(text_at(REPTCHC, 396 + 8 * 2, 2), "F ");
    EXPECT_EQ(text_at(REPTCHC, 1847, 13), "weather file ");
    EXPECT_EQ(text_at(REPTCHC, 2983, 12), "long message");
    EXPECT_EQ(text_at(REPTCHC, 4031, 1), "C");
    // MSGTXT is a second name for MSTRING, so it must show the text just written there.
    EXPECT_EQ(REPTCHC.MSGTXT(), "long message");

    CTLCHR.PREFID = "ID-42";
    CTLCHR.PREFEMAIL = "a@b.c";
    EXPECT_EQ(text_at(CTLCHR, 416, 6), "ID-42 ");
    EXPECT_EQ(text_at(CTLCHR, 502, 6), "a@b.c ");

    REPTCH.REQLEN = 37;
    REPTCH.QADDHI = 12;
    EXPECT_EQ(int_at(REPTCH, 260), 37);
    EXPECT_EQ(int_at(REPTCH, 45460), 12);

    JUSTIFYDLG.IU = 2;
    JUSTIFYDLG.LSUNIT(1) = 5;
    JUSTIFYDLG.CM2IN2 = 0.155f;
    EXPECT_EQ(int_at(JUSTIFYDLG, 1344), 2);
    EXPECT_EQ(int_at(JUSTIFYDLG, 1360), 5);
    // Exact comparison is right here: the float is stored and read back bit for bit, with no
    // arithmetic between.
    EXPECT_EQ(real_at(JUSTIFYDLG, 1528), 0.155f);
}

TEST_F(ServicesBlocks, UnitFactorsSitAtTheBytesOtherReadersUse) {
    // Bytes at which other readers name single factors.
    EXPECT_EQ(real_at(CONDAT, 664), 0.3048f);
    // The pairs lie 8 bytes apart, so the first factor of quantity q is at 664 + 8(q - 1).
    // Quantity 14, for example, starts at 664 + 104 = 768. Nothing is written beforehand: the
    // values come from the reset in SetUp.
    EXPECT_EQ(real_at(CONDAT, 668), 3.2808399f);
    EXPECT_EQ(real_at(CONDAT, 680), 0.02831685f);
    EXPECT_EQ(real_at(CONDAT, 688), 0.1761101f);  // from 688: the resistance pair, then mm
    EXPECT_EQ(real_at(CONDAT, 692), 5.678263f);
    EXPECT_EQ(real_at(CONDAT, 696), 25.4f);
    EXPECT_EQ(real_at(CONDAT, 700), 0.03937008f);
    EXPECT_EQ(real_at(CONDAT, 708), 0.000947817f);
    EXPECT_EQ(real_at(CONDAT, 724), 0.35314661f);
    EXPECT_EQ(real_at(CONDAT, 732), 0.2199692f);
    EXPECT_EQ(real_at(CONDAT, 740), 1.102311f);
    EXPECT_EQ(real_at(CONDAT, 756), 2.11888f);
    // The weather pairs from byte 768: solar, then wind.
    EXPECT_EQ(real_at(CONDAT, 768), 0.272557f);
    EXPECT_EQ(real_at(CONDAT, 772), 3.66892f);
    EXPECT_EQ(real_at(CONDAT, 776), 1.60934f);
    EXPECT_EQ(real_at(CONDAT, 780), 0.621371f);

    EXPECT_EQ(real_at(CONDAT, 10796), 3.1415927f);
    // Element 2706 is byte 10824. This compares values, not addresses, so it relies on AIRCAP
    // being non-zero after the reset.
    EXPECT_EQ(CONDAT.el_r4(2706), CONDAT.AIRCAP);
    CONDAT.RUNSTATE() = 1;
    EXPECT_EQ(int_at(CONDAT, 4460), 1);
}

TEST_F(ServicesBlocks, ServiceBlocksPlaceIndexedElementsByTheirFormulas) {
    // FUELC01: ECONMN(s,m) at 3872 + 64(m-1) + 4(s-1); FCOSTM(f,m) at
    // 4640 + 24(m-1) + 4(f-1); 2-byte flags from 5016.
    FUELC01.ECONMN(7, 3) = 12.5f;
    FUELC01.FCOSTM(6, 12) = 99.0f;
    FUELC01.FCDONE = 1;
    FUELC01.NUMFUEL = 80;
    // Worked out, ECONMN(7,3) is at 3872 + 128 + 24 = 4024, and FCOSTM(6,12) below at 4640 + 264 +
    // 20 = 4924.
    EXPECT_EQ(real_at(FUELC01, 3872 + 64 * 2 + 4 * 6), 12.5f);
    EXPECT_EQ(real_at(FUELC01, 4640 + 24 * 11 + 4 * 5), 99.0f);
    EXPECT_EQ(short_at(FUELC01, 5024), 1);
    // FCL3 is a second name for the flag written as FCDONE, the fifth 2-byte flag counted from
    // byte 5016.
    EXPECT_EQ(FUELC01.FCL3(), 1);
    EXPECT_EQ(int_at(FUELC01, 5028), 80);

    // ECODAT: HSEPRM(IH,k) at 44 + 4(IH-1) + 8(k-1); CAPINV(IH,J,k) at
    // 84 + 4(IH-1) + 8(J-1) + 16(k-1).
    ECODAT.HSEPRM(2, 5) = 1500.0f;
    ECODAT.CAPINV(1, 2, 2) = 250.0f;
    ECODAT.PRNCA(2) = 7.0f;
    // HSEPRM(2,5) is at byte 80 and takes four bytes, so it ends exactly where CAPINV starts at
    // 84. A longer HSEPRM would push CAPINV off its offsets.
    EXPECT_EQ(real_at(ECODAT, 44 + 4 + 32), 1500.0f);
    EXPECT_EQ(real_at(ECODAT, 84 + 8 + 16), 250.0f);
    EXPECT_EQ(real_at(ECODAT, 2168), 7.0f);

    // CMPDAT: CMPDTA(c,j) at ((j-1)*4 + (c-1))*4.
    CMPDAT.CMPDTA(4, 115) = 3.5f;
    EXPECT_EQ(real_at(CMPDAT, ((114 * 4) + 3) * 4), 3.5f);

    // DIRWTH counts are read as elements 257 and 258.
    DIRWTH.NSTATN = 120;
    DIRWTH.NREGON = 14;
    // NSTATN is checked by element number and NREGON by byte. Both follow the same count, as
    // element 258 is byte 1032.
    EXPECT_EQ(DIRWTH.el_i4(257), 120);
    EXPECT_EQ(int_at(DIRWTH, 1032), 14);

    // AUDECM bins by element number.
    AUDECM.NBINS = 31;
    AUDECM.BINSTEP = 0.3396f;
    // Integer and real element numbers count the same 4-byte words, so the two calls differ only
    // in how the word is read.
    EXPECT_EQ(AUDECM.el_i4(7422), 31);
    EXPECT_EQ(AUDECM.el_r4(7417), 0.3396f);

    // ORBDAT texts and its house-file names; RETSCR is the same block.
    ORBDAT.PV_Area = 10.0f;
    ORBDAT.PV_MANUFACTURER = "Maker";
    // Equal addresses mean one storage under two names: PV_Area, set through ORBDAT, is read below
    // as the third real of RETSCR.
    EXPECT_EQ(&RETSCR, &ORBDAT);
    EXPECT_EQ(RETSCR.PVREL()(3), 10.0f);
    EXPECT_EQ(text_at(ORBDAT, 296, 6), "Maker ");
    EXPECT_EQ(ORBDAT.PVTEXT()(2), "Maker");

    // LIBREC1's batch-copy name; QEM001 and QEM002 fields read in place.
    LIBREC1.BATFIL = "copy.hdf";
    QEM001.QEMOPT(103) = 5;
    QEM002.INFO4 = "NoTC";
    EXPECT_EQ(text_at(LIBREC1, 113824, 9), "copy.hdf ");
    // QEMOPT(103) at byte 408 = 4 * 102 puts QEMOPT(1) at the first byte of the block.
    EXPECT_EQ(int_at(QEM001, 408), 5);
    EXPECT_EQ(text_at(QEM002, 5872, 5), "NoTC ");

    // The export counts follow the reconciliation names at byte 3478,
    // which is not a multiple of 4.
    MCP002.NumVar = 512;
    EXPECT_EQ(int_at(MCP002, 3478), 512);
}

TEST_F(ServicesBlocks, ElementAccessOutsideABlockStops) {
#ifdef RUVOVAR_BOUNDS_CHECK
    // Elements count from 0, so the last valid number is 263 and 264 is the first one past the
    // end. The second check covers the other side. Each death check runs its statement in a child
    // process, so the test program itself goes on.
    const long words = long(sizeof(DIRWTH_t) / 4);  // 264
    EXPECT_DEATH(DIRWTH.el_i4(words), "out of bounds");
    EXPECT_DEATH(DIRWTH.el_i4(-1), "out of bounds");
#else
    // Without the checks nothing would stop the call, so the test reports itself as skipped
    // instead of passing without having tested anything.
    GTEST_SKIP() << "bounds checks are off in this build";
#endif
}

// ---------------------------------------------------------------------------
// The reset gives the load-time state: numbers zero, texts blank, initial
// data and constant tables in place, host pointers empty.

TEST_F(ServicesBlocks, ResetClearsNumbersAndBlanksTexts) {
    // SetUp has already reset the blocks. Without this overwriting, the checks after the second
    // reset would pass even if it did nothing.
    dirty_block(DEVICE);
    dirty_block(FILNAM);
    dirty_block(REPTCHC);
    dirty_block(JUSTIFYDLG);
    dirty_block(AUDECM);
    dirty_block(ORBDAT);
    dirty_block(FUELC01);
    dirty_block(FUELC02);
    dirty_block(ECODATC);
    dirty_block(QEM001);
    dirty_block(QEM005);
    dirty_block(LIBREC1);
    dirty_block(MCP001);
    dirty_block(MCP002);
    dirty_block(METER01);
    dirty_block(ASCIITC);
    dirty_block(CONDAT);
    // Registers a callback so that the null check at the end has something to detect. It comes
    // after DEVICE is overwritten, since the registration also concerns a word of that block.
    set_plot_proc([](rt::int32) -> rt::int32 { return 0; });

    reset_services_blocks();

    // Blocks of numbers only.
    EXPECT_TRUE(all_bytes(FUELC01, 0));
    // A whole-block comparison works only where every byte resets to the same value. Blocks that
    // mix numbers and texts, or hold initial data, are checked member by member further down.
    EXPECT_TRUE(all_bytes(QEM001, 0));
    EXPECT_TRUE(all_bytes(MCP001, 0));
    EXPECT_TRUE(all_bytes(METER01, 0));
    // Blocks of texts only.
    EXPECT_TRUE(all_bytes(FILNAM, ' '));
    EXPECT_TRUE(all_bytes(FUELC02, ' '));
    EXPECT_TRUE(all_bytes(ECODATC, ' '));
    EXPECT_TRUE(all_bytes(QEM005, ' '));
    // The plot package's characters are zero at load.
    EXPECT_TRUE(all_bytes(ASCIITC, 0));

    // Mixed blocks: numbers zero, texts blank.
    EXPECT_EQ(JUSTIFYDLG.JUSTIFY_FLAG(12), 0);
    EXPECT_EQ(JUSTIFYDLG.JUSTIFY_TXT(16), "");
    EXPECT_EQ(text_at(JUSTIFYDLG, 64, 2), "  ");
    EXPECT_EQ(JUSTIFYDLG.CM2IN2, 0.0f);
    EXPECT_EQ(AUDECM.NBINS, 0);
    EXPECT_TRUE(AUDECM.VARLIST(512).is_blank());
    EXPECT_TRUE(AUDECM.CSVALS.is_blank());
    EXPECT_EQ(AUDECM.IFILEMODE(8), 0);
    EXPECT_EQ(ORBDAT.PV_TempCoeff, 0.0f);
    EXPECT_TRUE(ORBDAT.PV_MODEL.is_blank());
    EXPECT_EQ(int_at(ORBDAT, 348), 0);
    EXPECT_TRUE(LIBREC1.QEMCHRA(2, 32).is_blank());
    EXPECT_TRUE(LIBREC1.QEMWCHRA(2, 4, 10).is_blank());
    EXPECT_TRUE(LIBREC1.BATFIL.is_blank());
    EXPECT_EQ(LIBREC1.QEMOPTA(2, 256), 0);
    EXPECT_EQ(LIBREC1.SAVESCTCH1(180), 0.0f);
    EXPECT_TRUE(MCP002.RSELST(4).is_blank());
    EXPECT_TRUE(MCP002.FMTSPC(32).is_blank());
    EXPECT_EQ(MCP002.NumVar, 0);
    EXPECT_EQ(MCP002.nLoc, 0);
    EXPECT_EQ(MCP002.LOCLCS(3840), 0);
    EXPECT_TRUE(REPTCHC.MSTRING.is_blank());
    // The month names are initial data inside a text block. They must return while MSTRING in the
    // same block goes blank, so this block cannot be compared with blanks as a whole.
    EXPECT_EQ(REPTCHC.MONTH(12), "Dec");

    // Run-time words of CONDAT back to zero, constants back in place.
    EXPECT_EQ(CONDAT.RUNSTATE(), 0);
    EXPECT_EQ(CONDAT.C8AR(1), 0.0f);
    EXPECT_EQ(CONDAT.D(6), 0.0f);
    // The overwriting destroyed this factor too, so finding it here shows that the reset writes
    // the constants again and does not merely leave them alone.
    EXPECT_EQ(CONDAT.CVRT(2, 4), 5.678263f);

    // The registration lives in two places, the pointer in HOST and a word in DEVICE. The reset
    // has to clear both, or one would claim a callback that the other lacks.
    EXPECT_EQ(HOST.plot_proc, nullptr);
    EXPECT_EQ(DEVICE.PLOTPROC(), 0);
}

TEST_F(ServicesBlocks, ResetPutsTheLoadTimeValues) {
    EXPECT_EQ(DEVICE.GENUNIT, 2);
    EXPECT_EQ(DEVICE.UNITB, 9);
    EXPECT_EQ(DEVICE.RECLUN, 4);
    EXPECT_EQ(DEVICE.IODFLT(10), 1);
    EXPECT_EQ(DEVICE.IODFLT(23), 0);

    EXPECT_EQ(CTLCHR.CODALF.str(), "0123456789ABCDEFGHIJKLMNOPQRSTUV");
    // FSTCHAR is a second name for the same 32 characters, ten digits and the letters A to V. A
    // character's place in this text is its digit value, which the material look-up below depends
    // on.
    EXPECT_EQ(CTLCHR.FSTCHAR().str(), CTLCHR.CODALF.str());
    std::string months;
    // Joining the names checks all twelve at once, and also that none carries padding or is out of
    // order.
    for (int m = 1; m <= 12; ++m) months += REPTCHC.MONTH(m).str();
    EXPECT_EQ(months, "JanFebMarAprMayJunJulAugSepOctNovDec");

    // These three words follow the two counts and keep non-zero initial data, while the station
    // count itself starts at zero.
    EXPECT_EQ(DIRWTH.el_i4(259), 255);
    EXPECT_EQ(DIRWTH.el_i4(260), 63);
    EXPECT_EQ(DIRWTH.el_i4(261), 152);
    EXPECT_EQ(DIRWTH.NSTATN, 0);

    for (int k = 1; k <= 24; ++k) {
        // Entries 1 to 11 are 1, entries 12 to 15 are 2, and 16 to 24 stay 0.
        const int want = k <= 11 ? 1 : (k <= 15 ? 2 : 0);
        EXPECT_EQ(CMPDAT.CMPFLG(k), want) << "CMPFLG(" << k << ")";
    }
    EXPECT_TRUE(CMPDA2.HSELST(1).is_blank());
}

TEST_F(ServicesBlocks, HostRegistrationKeepsSlotAndPointerInStep) {
    // Static, so that the lambda can reach it without a capture.
    static int loads = 0;
    set_fuel_cost_loader([](const char*) { ++loads; });
    int window = 0;
    set_main_window(&window);
    // The block's word holds 1 for a registered host item, not its address. Bytes 140 and 128 are
    // FUELPROC and MAINHWND.
    EXPECT_EQ(int_at(DEVICE, 140), 1);
    EXPECT_EQ(int_at(DEVICE, 128), 1);
    // Stops the test here if the pointer is empty, since the next statement calls through it.
    ASSERT_NE(HOST.fuel_cost_loader, nullptr);
    HOST.fuel_cost_loader("FuelLib.FLC");
    EXPECT_EQ(loads, 1);
    // Registering null must empty both the word and the pointer. It also drops the address of the
    // local variable before that goes out of scope.
    set_main_window(nullptr);
    EXPECT_EQ(DEVICE.MAINHWND(), 0);
    EXPECT_EQ(HOST.main_window, nullptr);
}

// ---------------------------------------------------------------------------
// Constant tables.

TEST_F(ServicesBlocks, UnitFactorTableHoldsEveryQuantity) {
    struct Row {
        int q;
        // The first factor multiplies an imperial value to give metric, the second takes it back:
        // 10 * 0.3048 = 3.048, and 3.048 * 3.28084 is 10 again.
        float to_metric, to_imperial;
    };
    const Row rows[] = {
        {1, 0.3048f, 3.28084f},          {2, 0.09290304f, 10.76391f},
        {3, 0.02831685f, 35.314671f},    {4, 0.1761101f, 5.678263f},
        {5, 25.4f, 0.03937008f},         {6, 1055.056f, 0.000947817f},
        {7, 0.2930711f, 3.412141f},      {8, 2.831685f, 0.3531466f},
        {9, 4.54609f, 0.2199692f},       {10, 0.9071847f, 1.102311f},
        {11, 0.00029307109f, 3412.141f}, {12, 0.471947f, 2.11888f},
        {13, 0.0253213f, 39.4924f},      {14, 0.272557f, 3.66892f},
        {15, 1.60934f, 0.621371f},       {16, 0.555556f, 1.8f},
        {17, 6.4516f, 0.155f},           {18, 0.00693347f, 144.228f},
    };
    // The factors are rounded separately, so a pair's product is only near 1: for quantity 17 it
    // is 6.4516 * 0.155 = 0.999998. The tolerance of 2e-5 allows for that but not for a factor
    // from the wrong row.
    for (const Row& r : rows) {
        EXPECT_EQ(CONDAT.CVRT(1, r.q), r.to_metric) << "quantity " << r.q;
        EXPECT_EQ(CONDAT.CVRT(2, r.q), r.to_imperial) << "quantity " << r.q;
        // Each pair converts there and back.
        EXPECT_NEAR(double(CONDAT.CVRT(1, r.q)) * CONDAT.CVRT(2, r.q), 1.0, 2e-5) << r.q;
    }
    // Columns 19 to 24 are empty. Converting with one of them would turn a value into 0 rather
    // than leave it unchanged.
    for (int q = 19; q <= 24; ++q) {
        EXPECT_EQ(CONDAT.CVRT(1, q), 0.0f);
        EXPECT_EQ(CONDAT.CVRT(2, q), 0.0f);
    }
}

TEST_F(ServicesBlocks, CalendarSolarAndStartUpConstants) {
    EXPECT_EQ(CONDAT.DAYMON(2), 28.0f);
    // Hours are days times 24: 31 * 24 = 744 for month 1 and 28 * 24 = 672 for month 2, with no
    // leap day.
    EXPECT_EQ(CONDAT.HOURS(1), 744.0f);
    EXPECT_EQ(CONDAT.HOURS(2), 672.0f);
    EXPECT_EQ(CONDAT.DECLIN(1), -20.9f);
    EXPECT_EQ(CONDAT.DECLIN(6), 23.1f);
    EXPECT_EQ(CONDAT.DECLIN(12), -23.0f);
    for (int m = 1; m <= 12; ++m) {
        // DECLIN is in degrees and RADDEG is degrees per radian, so the division gives radians:
        // 23.1 / 57.29578 is about 0.4032. The stored sines, cosines and tangents must agree with
        // DECLIN, so a change to one table needs the others changed too.
        const double r = CONDAT.DECLIN(m) / CONDAT.RADDEG;
        EXPECT_NEAR(CONDAT.SINDEC(m), std::sin(r), 1e-6);
        EXPECT_NEAR(CONDAT.COSDEC(m), std::cos(r), 1e-6);
        EXPECT_NEAR(CONDAT.TANDEC(m), std::tan(r), 1e-6);
    }
    EXPECT_EQ(CONDAT.SOLCON(1), 38.45f);
    EXPECT_EQ(CONDAT.SOLCON(7), 36.02f);
    EXPECT_EQ(CONDAT.HAYCOF(3), -21.303f);
    EXPECT_EQ(CONDAT.PI, 3.1415927f);
    EXPECT_NEAR(CONDAT.PI2, 1.5707964f, 1e-7);
    EXPECT_NEAR(CONDAT.PI6, 0.5235988f, 1e-7);
    EXPECT_NEAR(CONDAT.RADDEG, 57.29578f, 1e-4);
    EXPECT_EQ(CONDAT.CPAIR, 1005.0f);
    EXPECT_EQ(CONDAT.RHOAIR, 1.177f);
    // This agrees with CPAIR * RHOAIR / 3600: 1005 * 1.177 = 1182.885, and divided by 3600 that is
    // 0.3285792.
    EXPECT_NEAR(CONDAT.AIRCAP, 0.3285792f, 1e-7);
    // Orientation 3 faces east (-90 degrees), 5 north, 7 west.
    EXPECT_EQ(CONDAT.SINWA(3), -1.0f);
    EXPECT_EQ(CONDAT.COSWA(5), -1.0f);
    // Exactly zero is expected. The sine of the float 3.1415927 would be about -8.7e-8, so filling
    // this table by computing from PI would fail here.
    EXPECT_EQ(CONDAT.SINWA(5), 0.0f);
    EXPECT_EQ(CONDAT.SINWA(7), 1.0f);
    EXPECT_NEAR(CONDAT.COSWA(2), 0.70710677f, 1e-7);
}

TEST_F(ServicesBlocks, HouseAndEquipmentTables) {
    EXPECT_EQ(CONDAT.LOCSEC(1), 1);
    EXPECT_EQ(CONDAT.LOCSEC(13), 8);
    EXPECT_EQ(CONDAT.LOCSEC(17), 10);
    EXPECT_EQ(CONDAT.TBATYP(4), 3);
    EXPECT_EQ(CONDAT.TBATYP(11), 2);
    EXPECT_EQ(CONDAT.T92312A(1, 1), 560.0f);
    EXPECT_EQ(CONDAT.T92312A(2, 1), 0.14f);
    EXPECT_EQ(CONDAT.T92312A(1, 4), 2240.0f);
    EXPECT_EQ(CONDAT.T92312A(2, 4), 0.286f);
    EXPECT_EQ(CONDAT.STDWIN(1, 5), 1.83f);
    EXPECT_EQ(CONDAT.STDWIN(2, 5), 2.085f);
    EXPECT_EQ(CONDAT.H2ODAT(1, 2), 1);
    EXPECT_EQ(CONDAT.H2ODAT(2, 6), 1);
    // Together with the line above, this tells the two indices apart: in column 6 row 2 is set and
    // row 1 is not.
    EXPECT_EQ(CONDAT.H2ODAT(1, 6), 0);
    EXPECT_EQ(CONDAT.DHWEFQ(1, 16), 0.568f);
    EXPECT_EQ(CONDAT.DHWEFQ(2, 16), 0.0004401f);
    EXPECT_EQ(CONDAT.NUMDHW(2), 11);
    EXPECT_EQ(CONDAT.PIDFLT(4), 699.015f);
    EXPECT_EQ(CONDAT.HLCOEF(2, 2), 0.237f);
    EXPECT_EQ(CONDAT.HLCOEF(3, 4), 30.0f);
    EXPECT_EQ(CONDAT.FALPHA(11), 0.468284f);
    EXPECT_EQ(CONDAT.ISEASONALEFF(2, 2), 78);
    EXPECT_EQ(CONDAT.ISEASONALEFF(3, 6), 87);
    EXPECT_EQ(CONDAT.ISEASONALEFF(5, 8), 35);
    EXPECT_EQ(CONDAT.ISEASONALEFF(1, 16), 100);
    EXPECT_EQ(CONDAT.ISEASONALEFF(6, 1), 0);
    EXPECT_EQ(CONDAT.SH_FLUEDIAMETER(2, 10), 203.2f);
    EXPECT_EQ(CONDAT.SH_FLUEDIAMETER(1, 4), 0.0f);
    EXPECT_EQ(CONDAT.PWALLC(11), 6);
    EXPECT_EQ(CONDAT.WPRESID(4), 135);
    EXPECT_EQ(CONDAT.DOORR(8), 0.0f);
    EXPECT_EQ(CONDAT.ROOFR(25), 0.2f);

    // Comparison items 48..89 and their CVRT quantity.
    EXPECT_EQ(CONDAT.PTRUNIT(48 - 47), 3);
    EXPECT_EQ(CONDAT.PTRUNIT(50 - 47), 0);
    EXPECT_EQ(CONDAT.PTRUNIT(80 - 47), 6);
    // The wood's cords stay cords.
    EXPECT_EQ(CONDAT.PTRUNIT(89 - 47), 0);
    int converted = 0;
    // The subscript is the item number less 47, so items 48 to 89 give 1 to 42. The comparison
    // binds tighter than the addition, so each converted item adds 1, not its quantity number.
    for (int k = 1; k <= 42; ++k) converted += CONDAT.PTRUNIT(k) != 0;
    EXPECT_EQ(converted, 23);
}

TEST_F(ServicesBlocks, ZoneTableListsEachZonesComponents) {
    // Order counts, since the lists are compared place by place: zone 1 ends with component 8,
    // after 25.
    const std::vector<std::vector<int>> zones = {
        {1, 2, 3, 4, 18, 19, 20, 21, 22, 23, 24, 25, 8},
        {9, 10, 3, 18, 19, 20, 21, 22, 23, 24, 25, 11, 12, 13, 14, 15, 16, 17},
        {5, 18, 19, 20, 21, 22, 23, 24, 25, 6, 7},
    };
    for (int z = 1; z <= 3; ++z) {
        const auto& want = zones[z - 1];
        // ZONCTL(z) is the length of zone z's list and ZONCTL(z + 3) the position just before its
        // first entry. A wrong length stops the test here, before the loop could read past the end
        // of the expected list.
        ASSERT_EQ(CONDAT.ZONCTL(z), int(want.size()));
        for (int k = 1; k <= CONDAT.ZONCTL(z); ++k)
            EXPECT_EQ(CONDAT.ZONCTL(CONDAT.ZONCTL(z + 3) + k), want[k - 1]) << z << "," << k;
    }
    // The table ends at 48: six leading words and lists of 13, 18 and 11 entries. Zone 3's base is
    // therefore 37 = 6 + 13 + 18, so a longer list for one zone means moving the bases after it.
    EXPECT_EQ(CONDAT.ZONCTL(3 + 3) + CONDAT.ZONCTL(3), 48);
}

TEST_F(ServicesBlocks, LeakageDistributionsAddUpToOne) {
    EXPECT_EQ(CONDAT.LEAKDIS(1, 1, 1, 1), 0.2f);
    EXPECT_EQ(CONDAT.LEAKDIS(2, 3, 3, 1), 0.25f);
    EXPECT_EQ(CONDAT.LEAKDIS(2, 3, 2, 2), 0.55f);
    EXPECT_EQ(CONDAT.LEAKDIS(1, 4, 3, 2), 0.65f);
    EXPECT_EQ(CONDAT.LEAKDIS(2, 1, 4, 3), 0.2f);
    for (int t = 1; t <= 2; ++t)
        for (int f = 1; f <= 4; ++f)
            for (int s = 1; s <= 5; ++s) {
                // The last index picks one of three shares that together make the whole, so
                // changing one share means adjusting another. The tolerance covers float rounding
                // in the sum.
                const double sum =
                    CONDAT.LEAKDIS(t, f, s, 1) + CONDAT.LEAKDIS(t, f, s, 2) + CONDAT.LEAKDIS(t, f, s, 3);
                EXPECT_NEAR(sum, 1.0, 1e-6) << "t" << t << " f" << f << " s" << s;
            }
}

// The position of a material code in the material table, found as the
// material look-up finds it: the group letter's base subgroup plus the
// subgroup digit, then that subgroup's base position plus the item digit.
int material_position(const std::string& code) {
    const std::string alphabet = CTLCHR.CODALF.str();
    // The code needs at least five characters with A, B or C in third place. Another letter gives
    // group 0, which is no valid subscript for MLBPTR.
    const int group = int(std::string("ABC").find(code[2])) + 1;
    // Adding 1 and taking it off again leaves the digit's own value, so for MLA2C the subgroup is
    // MLBPTR(1) + 2.
    const int sub = CONDAT.MLBPTR(group) + int(alphabet.find(code[3]) + 1) - 1;
    // Positions count from 1, so 0 can stand for a code whose subgroup is not in the table.
    if (sub < 1 || sub > 10) return 0;
    // The item digit counts from 0 and positions from 1. For MLA2C the C is 12, which gives the
    // thirteenth place after the subgroup's base.
    return CONDAT.MLPTRS(sub) + int(alphabet.find(code[4]) + 1);
}

TEST_F(ServicesBlocks, DigitAndMaterialTablesAgree) {
    EXPECT_EQ(CONDATC.MLNAME(1), "MLA41");
    EXPECT_EQ(CONDAT.LAYTHK(1), 19.0f);
    EXPECT_EQ(CONDATC.MLNAME(28), "SameA");
    EXPECT_EQ(CONDATC.MLNAME(49), "MLB44");
    EXPECT_EQ(CONDAT.LAYTHK(49), 177.8f);
    EXPECT_EQ(CONDATC.MLNAME(85), "MLA22");
    EXPECT_EQ(CONDAT.LAYTHK(85), 101.6f);
    EXPECT_TRUE(CONDATC.MLNAME(86).is_blank());
    EXPECT_EQ(CONDAT.LAYTHK(128), 0.0f);
    EXPECT_EQ(CONDAT.LAYPTR(6), 69);

    EXPECT_EQ(CONDAT.RSIPMM(1), 0.00173f);
    EXPECT_EQ(CONDAT.RSIPMM(47), 0.0062f);
    EXPECT_EQ(CONDAT.RSIPMM(96), 0.009f);
    EXPECT_EQ(CONDAT.RSIPMM(97), 0.0f);
    EXPECT_EQ(CONDAT.THICKMM(7), 254.0f);
    EXPECT_EQ(CONDAT.THICKMM(8), 0.0f);

    // Codes looked up through the pointer tables land on their values.
    struct Case {
        const char* code;
        float rsi_per_mm;
    };
    const Case cases[] = {{"MLA10", 0.00173f}, {"MLA2C", 0.00693f}, {"MLA5B", 0.0062f},
                          {"MLB1G", 0.02324f}, {"MLB44", 0.02496f}, {"MLC16", 0.009f}};
    for (const Case& c : cases) {
        const int p = material_position(c.code);
        // Must come before the look-up, because a position of 0 is not a valid subscript for
        // RSIPMM.
        ASSERT_GE(p, 1) << c.code;
        EXPECT_EQ(CONDAT.RSIPMM(p), c.rsi_per_mm) << c.code;
    }
    // Every material the digit table names exists in the material table.
    for (int e = 1; e <= 85; ++e) {
        const std::string code = CONDATC.MLNAME(e).str();
        // SameA is an entry of the digit table but no material code: its third character is not a
        // group letter, so it must not reach the look-up.
        if (code == "SameA") continue;
        const int p = material_position(code);
        ASSERT_GE(p, 1) << "entry " << e << " " << code;
        // RSIPMM has values up to position 96 and zero at 97, so a position beyond 96 means a
        // wrong pointer or digit.
        ASSERT_LE(p, 96) << "entry " << e << " " << code;
        EXPECT_GT(CONDAT.RSIPMM(p), 0.0f) << "entry " << e << " " << code;
    }
}

}  // namespace
