// The older batch copy of the house and its foundation file: line layouts
// worked out by hand from the record descriptions, CR LF line ends, the
// house blocks left as they were, and the batch-copy step's file names.
#include "test_common.h"

#include "house_support.h"

#include <cstring>
#include <memory>

#include "qor/blocks/all.h"
#include "qor/calc/control.h"
#include "qor/econ.h"
#include "qor/legacy_batch.h"

namespace {

using namespace house_test;
using namespace qor;

struct BatchCopy : HouseTest {
    rt::int32 status = -1;

    void TearDown() override {
        set_older_writers(nullptr, nullptr);
        HouseTest::TearDown();
    }

    // A house with nothing in it: no components, codes or systems.
    void empty_house() {
        NEWHSE();
        for (int t = 1; t <= 26; ++t) RAWDAT.NTRIES(t) = 0;
        CODAT1.NUMCDS() = 0;
        CODAT1.LNUMCD() = 0;
        CALDAT.NUMUWC() = 0;
        for (int i = 1; i <= 24; ++i) BSMT96.IFNDATN(i, 1) = 1;
    }

    static int open_stream(const fs::path& p, rt::OpenStatus status, rt::Action action) {
        rt::OpenSpec s;
        s.file = p.string();
        s.access = rt::Access::Stream;
        s.form = rt::Form::Unformatted;
        s.status = status;
        s.action = action;
        return rt::unit_open(kUnit, s);
    }

    // The lines a writer puts on a fresh stream unit, each checked to end
    // in CR LF.
    std::vector<std::string> write(void (*writer)(const rt::int32&, rt::int32&)) {
        const fs::path p = dir / "copy.txt";
        EXPECT_EQ(open_stream(p, rt::OpenStatus::Replace, rt::Action::Write), 0);
        status = -1;
        writer(kUnit, status);
        rt::unit_close(kUnit);
        const std::string text = coretest::read_file(p);
        std::vector<std::string> out;
        std::size_t at = 0;
        for (std::size_t nl; (nl = text.find('\n', at)) != std::string::npos; at = nl + 1) {
            EXPECT_TRUE(nl > at && text[nl - 1] == '\r') << "line " << out.size() + 1 << " does not end in CR LF";
            out.push_back(text.substr(at, nl - at - (nl > at ? 1 : 0)));
        }
        EXPECT_EQ(at, text.size()) << "text after the last line end";
        return out;
    }
};

// No components and no windows: the four label-only lines, one "Mf" line
// from the first slot of the floors above foundations, and "Wn".
TEST_F(BatchCopy, EmptyHouseGivesTheLabelLines) {
    empty_house();
    RAWCHR.WCFCOD(18, 1) = "1234567890XY";
    RAWDAT.SECTAD(11, 1, 1) = 12.5f;
    CALDAT.ELAREA(26, 1) = 100;
    CALDAT.ELRVAL(26, 1) = 2.5f;
    const auto l = write(&OUV40);
    EXPECT_EQ(status, 0);
    ASSERT_GE(l.size(), 16u);
    EXPECT_EQ(std::vector<std::string>(l.begin() + 7, l.begin() + 13),
              (std::vector<std::string>{"Ce", "Mw", "Do", "Ef", "Mf  1234567890    12.500   100.000     2.500",
                                        "Wn    "}));
}

// The first lines: W1 with 612 and 4 in their fields, blank names as "~~",
// a foundation mark blank and an out-of-range GENDES(87) written as 1;
// the blocks are as they were afterwards.
TEST_F(BatchCopy, HeaderLinesAndTheHouseLeftAsFound) {
    empty_house();
    auto& R = RAWDAT;
    auto& X = RAWCHR;
    X.OLDHDR = "abc";
    X.HSEID2(1) = "H1";
    name_station(5);
    R.WTHREG = 3;
    X.OUTUNT() = "M";
    X.FileID = "FILE0000012345";
    R.GENDES(87) = 9;
    X.HSEID0(1).blank();
    X.HSEID0(2) = "12 Main St";
    X.HSEID1(1).blank();
    X.HSEID1(1).set_sub(31, 32, "xy");  // blank in its first 30 characters
    X.BSMINS(3) = "I";
    R.BSMTYP(3) = 2;
    X.HSETYP().blank();
    R.GENDES(85) = 0;
    R.SPDWEF(4) = 81.5f;
    CODAT1.NUMCDS() = 0;
    R.GENDES(46) = 5;

    const auto rawdat = std::make_unique<RAWDAT_t>(RAWDAT);
    const auto rawchr = std::make_unique<RAWCHR_t>(RAWCHR);
    const auto filnam = std::make_unique<FILNAM_t>(FILNAM);
    const auto l = write(&OUV40);
    ASSERT_GE(l.size(), 7u);
    EXPECT_EQ(l[0], std::string("   ") + "H1        " + "   5" + "  3" + "  0" + "     4" + "M" +
                        "STATION 5           " + "FILE000001" + "  612" + " 1");
    EXPECT_EQ(l[1], std::string("~~") + std::string(28, ' ') + "12 Main St" + std::string(20, ' ') + "z");
    EXPECT_EQ(l[2].substr(0, 20), "~~" + std::string(18, ' '));
    // W4: the foundation marks are blank and their types 0.
    EXPECT_EQ(l[5].substr(3, 8), "    0000");
    // W5 carries the number of codes in use, not the count of the block.
    EXPECT_EQ(l[6].substr(6, 3), "  0");
    // W21: the switch letter becomes "X", the entered efficiency is taken.
    const auto w21 = std::find_if(l.begin(), l.end(), [](const std::string& s) { return s.rfind("X", 0) == 0; });
    ASSERT_NE(w21, l.end());
    EXPECT_EQ((w21 + 1)->substr(3 + 18 + 6 + 7 + 6 + 6 + 10, 6), "  81.5");

    EXPECT_EQ(std::memcmp(rawdat.get(), &RAWDAT, sizeof(RAWDAT_t)), 0);
    EXPECT_EQ(std::memcmp(rawchr.get(), &RAWCHR, sizeof(RAWCHR_t)), 0);
    EXPECT_EQ(std::memcmp(filnam.get(), &FILNAM, sizeof(FILNAM_t)), 0);
}

// Three main walls: three lines, the label on the last only.
TEST_F(BatchCopy, MainWallGroup) {
    empty_house();
    auto& R = RAWDAT;
    R.NTRIES(2) = 3;
    for (int j = 1; j <= 3; ++j) {
        RAWCHR.WCFCOD(2, j) = "2101A1000" + std::to_string(j);
        RAWCHR.LTLCOD(1, j) = "L01xx";
        R.WCFINT(2, 1, j) = 1;
        R.WCFINT(2, 2, j) = 4;
        R.WCFINT(2, 3, j) = 2;
        R.WCFREL(2, 1, j) = 2.44f;
        R.WCFREL(2, 2, j) = 40.2f;
        CALDAT.ELRVAL(2, j) = 2.9361f;
    }
    const auto l = write(&OUV40);
    ASSERT_GE(l.size(), 12u);
    EXPECT_EQ(l[7], "Ce");
    EXPECT_EQ(l[8], "    2101A10001 L01  1  4  2     2.440    40.200     2.936");
    EXPECT_EQ(l[9].substr(0, 14), "    2101A10002");
    EXPECT_EQ(l[10].substr(0, 14), "Mw  2101A10003");
    EXPECT_EQ(l[11], "Do");
}

// The user window codes: one write, one line a code (the format starts
// again); a hot-water line ends in the F5.0 field "12."; a switch letter
// "B" stays.
TEST_F(BatchCopy, WindowCodesAndHotWaterLines) {
    empty_house();
    auto& K = CALDAT;
    K.NUMUWC() = 2;
    const rt::real4 values[2][5] = {{0.5f, 0.3f, 0.4f, 60, 0.45f}, {1.25f, 0.2f, 0.35f, 57.5f, 0.6f}};
    for (int q = 1; q <= 2; ++q) {
        CALDATC.USRWCD(q) = "0UW00" + std::to_string(q) + "xx";
        RAWCHR.UWCDES(q) = q == 1 ? "Triple" : "Double";
        K.UWCINT(q) = rt::int16(q + 2);
        for (int k = 1; k <= 5; ++k) K.UWCVAL(k, q) = values[q - 1][k - 1];
    }
    RAWDAT.NDHWTYP(3) = 2;
    RAWDAT.NDHWTYP(4) = 0;
    RAWCHR.HSEID0(3) = "Tank maker";
    RAWDAT.GENDAT(121) = 12;
    RAWCHR.HSETYP() = "B";
    const auto l = write(&OUV40);
    ASSERT_GE(l.size(), 10u);
    EXPECT_EQ(l[7], std::string("  1 0UW001 Triple") + std::string(24, ' ') + "  3" + "    0.5000" + "    0.3000" +
                        "    0.4000" + "   60.0000" + "    0.4500");
    EXPECT_EQ(l[8], std::string("  2 0UW002 Double") + std::string(24, ' ') + "  4" + "    1.2500" + "    0.2000" +
                        "    0.3500" + "   57.5000" + "    0.6000");
    EXPECT_EQ(l[9], "Ce");
    const auto w25 = std::find_if(l.begin(), l.end(), [](const std::string& s) { return s.rfind("Tank maker", 0) == 0; });
    ASSERT_NE(w25, l.end());
    EXPECT_EQ(w25->size(), 60u + 8 + 8 + 14 + 7 + 7 + 6 + 5);
    EXPECT_EQ(w25->substr(w25->size() - 5), "  12.");
    EXPECT_TRUE(std::any_of(l.begin(), l.end(), [](const std::string& s) { return s.rfind("B", 0) == 0; }));
}

// User codes and a lintel of an imperial house are written converted
// (resistance per length x 144.228, lengths / 25.4); the blocks stay metric.
TEST_F(BatchCopy, ImperialUserCodesAreConvertedInTheCopyOnly) {
    empty_house();
    auto& C = CODAT1;
    auto& T = CODAT2;
    C.NUMCDS() = 1;
    C.LNUMCD() = 1;
    C.NUMLAY(1) = 2;  // every layer slot is looked at all the same
    T.USTRCD(1) = "UserWall1";
    T.UCODSTR(1) = "Wall of the client";
    const rt::real4 type4[6] = {0.02f, 38.1f, 12.7f, 25.4f, 0.03f, 50.8f};
    C.UCODINT(1, 1, 1) = 4;
    T.UCODID(1, 1, 1) = "MLA01";
    T.UCODID(1, 1, 2) = "MLB02";
    for (int k = 1; k <= 6; ++k) C.UCODREL(1, 1, k) = type4[k - 1];
    C.UCODINT(1, 2, 1) = 1;
    C.UCODINT(1, 3, 1) = 5;
    T.UCODID(1, 3, 1) = "MLC03";
    C.UCODREL(1, 3, 1) = 0.01f;
    C.UCODREL(1, 3, 2) = 12.7f;
    const rt::real4 type2[9] = {0.02f, 38.1f, 38.1f, 406.4f, 0.03f, 88.9f, 0, 0, 25.4f};
    C.UCODINT(1, 4, 1) = 2;
    for (int k = 2; k <= 8; ++k) C.UCODINT(1, 4, k) = rt::int16(k - 1);
    T.UCODID(1, 4, 1) = "MLD04";
    T.UCODID(1, 4, 2) = "MLE05";
    for (int k = 1; k <= 9; ++k) C.UCODREL(1, 4, k) = type2[k - 1];
    T.LCODID(1, 1) = "L01xxxxx";
    T.LCODSTR(1) = "Steel lintel";
    C.LNTTYP(1, 1) = 2;
    C.LNTTYP(1, 2) = 2;
    T.LCODID(1, 2) = "MLS01";
    T.LCODID(1, 3) = "MLI02";
    C.LCODREL(1, 1) = 0.01f;
    C.LCODREL(1, 2) = 50.8f;
    C.LCODREL(1, 3) = 0.03f;
    RAWCHR.IUNITS() = "I";
    const auto before = std::make_unique<CODAT1_t>(CODAT1);

    auto l = write(&OUV40);
    ASSERT_GE(l.size(), 13u);
    EXPECT_EQ(l[7], std::string("UserWall1 ") + "  " + "Wall of the client" + std::string(12, ' ') + "  2" +
                        "  4  1  5  2  0  0  0  0  0  0");
    EXPECT_EQ(l[8], std::string("  1") + "  " + "MLA01   " + "  " + "MLB02   " + "  2.88456" + "    1.50" + "    0.50" +
                        "    1.00" + "  4.32684" + "    2.00");
    EXPECT_EQ(l[9], std::string("  3") + "  " + "MLC03   " + "  1.44228" + "    0.50");
    EXPECT_EQ(l[10], std::string("  4") + "  " + "MLD04   " + "  " + "MLE05   " + "  1  2  3  4  5  6  7" + "  2.88456" +
                         "    1.50" + "    1.50" + "   16.00" + "  4.32684" + "    3.50" + "    0.00" + "    0.00" +
                         "    1.00");
    EXPECT_EQ(l[11], std::string("L01") + " " + "Steel lintel" + std::string(18, ' ') + "  2  2" + " " + "MLS01   " +
                         "MLI02   " + "  1.44228" + "    2.00" + "  4.32684");
    EXPECT_EQ(l[12], "Ce");
    EXPECT_EQ(std::memcmp(before.get(), &CODAT1, sizeof(CODAT1_t)), 0);

    RAWCHR.IUNITS() = "M";
    l = write(&OUV40);
    EXPECT_EQ(l[8], std::string("  1") + "  " + "MLA01   " + "  " + "MLB02   " + "  0.02000" + "   38.10" + "   12.70" +
                        "   25.40" + "  0.03000" + "   50.80");
}

// A house with a fuel-cost file: the file's name without its folder and the
// codes of each rate period; a file that is not found gives no fuel lines.
// The fuel fields and the library are the house's own again afterwards.
TEST_F(BatchCopy, FuelCostLines) {
    empty_house();
    auto& F = FUELC01;
    auto& N = FUELC02;
    const char* codes[5] = {"ELEC1", "GAS1", "OIL1", "PROP1", "WOOD1"};
    F.NUMFUEL = 5;
    for (int t = 1; t <= 5; ++t) {
        N.FUELNAM(t) = codes[t - 1];
        N.FUELDOC(t) = "Fuel";
        F.FUELTYP(t) = t;
        F.FUELUNT(t) = 1;
        F.FUELDAT(t, 3) = 99999;
        F.FUELDAT(t, 4) = 0.1f;
        RAWCHR.FUELID(t, 1) = codes[t - 1];
    }
    FILNAM.HFILE1 = stored(dir / "Costs.cst");
    rt::int32 st = 0;
    FUELHAND(3, st);
    ASSERT_EQ(st, 1) << last_box();
    F.NUMFUEL = 0;  // the library is loaded by the copy's lookup
    F.FRSet = 1;
    RAWDAT.GENDES(21) = 1;
    N.FCFILN = stored(dir / "Costs.cst");
    const auto fuelc01 = std::make_unique<FUELC01_t>(FUELC01);
    const auto fuelc02 = std::make_unique<FUELC02_t>(FUELC02);

    auto l = write(&OUV40);
    auto w39 = std::find(l.begin(), l.end(), "A-Costs.cst       ");
    ASSERT_NE(w39, l.end());
    ASSERT_NE(w39 + 1, l.end());
    EXPECT_EQ(*(w39 + 1), "ELEC1     GAS1      OIL1      PROP1     WOOD1   ");
    EXPECT_EQ(w39 + 2, l.end());
    EXPECT_EQ(std::memcmp(fuelc01.get(), &FUELC01, sizeof(FUELC01_t)), 0);
    EXPECT_EQ(std::memcmp(fuelc02.get(), &FUELC02, sizeof(FUELC02_t)), 0);

    N.FCFILN = stored(dir / "Missing.cst");
    l = write(&OUV40);
    EXPECT_TRUE(std::none_of(l.begin(), l.end(), [](const std::string& s) { return s.rfind("A-", 0) == 0; }));
    EXPECT_EQ(N.FCFILN.trimmed(), stored(dir / "Missing.cst"));
    EXPECT_EQ(RAWDAT.GENDES(21), 1);
}

// A type-2 foundation with a 0.6 m pony wall and a wall height of 2.0 m is
// written as 2.60 with the pony wall's line, and the block keeps 2.0.
TEST_F(BatchCopy, PonyWallHeightIsAddedForTheCopyOnly) {
    empty_house();
    auto& B = BSMT96;
    auto& BC = BSMT96C;
    auto& R = RAWDAT;
    R.GENDES(79) = 2;
    B.IFNDATN(1, 1) = 2;
    B.RFNDATN(1, 1) = 2.0f;
    B.RFNDATN(1, 2) = 1.8f;
    BC.CFND2(1, 1) = "AB";
    BC.CFND3(1) = "LTL";
    BC.CFND5(1) = "12345";
    BC.CFND7(1) = "1234567";
    BC.CFND10(1, 1) = "WALLCODE01xx";
    BC.CFND10(1, 2) = "FLOORCODE1";
    R.NTRIES(15) = 1;
    R.LOCPONY(1) = 1;
    R.WCFREL(15, 1, 1) = 0.6f;
    RAWCHR.WCFCOD(15, 1) = "PONY000001xyz";
    CALDAT.ELRVAL(15, 1) = 1.5f;
    R.NTRIES(14) = 1;
    R.LOCBSMHEADER(1) = 1;
    RAWCHR.WCFCOD(14, 1) = "HDR0000001";
    R.WCFINT(14, 1, 1) = 1;
    R.WCFINT(14, 2, 1) = 2;
    R.WCFINT(14, 3, 1) = 3;
    R.WCFREL(14, 1, 1) = 0.3f;
    R.WCFREL(14, 2, 1) = 12.0f;
    CALDAT.ELRVAL(14, 1) = 2.1f;

    const auto l = write(&SAVEV80);
    EXPECT_EQ(status, 0);
    ASSERT_EQ(l.size(), 9u);
    EXPECT_EQ(l[0], "2         211111    100000     1 0 0 0 0 0");
    EXPECT_EQ(l[1].substr(0, 4), "   2");
    EXPECT_EQ(l[2].substr(0, 20), "      2.60      1.80");
    EXPECT_EQ(l[6], "AB        LTL       12345     1234567   WALLCODE01 FLOORCODE1 PONY000001");
    EXPECT_EQ(l[7], "   1.500    0.60  Pony wall RSI/R, Height");
    EXPECT_EQ(l[8], "Bh  HDR0000001 N/A 1 2 3     0.300    12.000     2.100");
    EXPECT_EQ(B.RFNDATN(1, 1), 2.0f);
    EXPECT_FALSE(rt::unit_is_open(kUnit));

    // A second copy of a house without the pony wall shows nothing of it;
    // a walkout of walkout type 3 still has its (empty) pony-wall line.
    R.NTRIES(15) = 0;
    R.NTRIES(14) = 0;
    B.IFNDATN(1, 1) = 7;
    B.IFNDATN(1, 4) = 3;
    const auto m = write(&SAVEV80);
    ASSERT_EQ(m.size(), 8u);
    EXPECT_EQ(m[0], "2         711111    000000     0 0 0 0 0 0");
    EXPECT_EQ(m[6].substr(62), "0000000000");
    EXPECT_EQ(m[7], "   0.000    0.00  Pony wall RSI/R, Height");
}

// Seven foundations: one message (text 1584) and six foundations written.
TEST_F(BatchCopy, SevenFoundationsAreReportedAndSixWritten) {
    empty_house();
    RAWDAT.GENDES(79) = 0;
    for (int i = 1; i <= 7; ++i) BSMT96.IFNDATN(i, 1) = 3;
    const auto l = write(&SAVEV80);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(l.size(), 1u + 6u * 6u);
    EXPECT_EQ(l[0], "0         333333    000000     0 0 0 0 0 0");
    ASSERT_EQ(boxes(), 1);
    EXPECT_EQ(last_box(), " The house has  7 foundations: the foundation file of the batch copy holds the first six only.");
}

// A record that cannot be written ends the file with its code, reported,
// with the house put back and the unit closed.
TEST_F(BatchCopy, FailedFoundationRecord) {
    empty_house();
    BSMT96.IFNDATN(1, 1) = 2;
    BSMT96.RFNDATN(1, 1) = 2.0f;
    RAWDAT.NTRIES(15) = 1;
    RAWDAT.LOCPONY(1) = 1;
    RAWDAT.WCFREL(15, 1, 1) = 0.6f;
    coretest::write_file(dir / "ro.txt", "");
    ASSERT_EQ(open_stream(dir / "ro.txt", rt::OpenStatus::Old, rt::Action::Read), 0);
    SAVEV80(kUnit, status);
    EXPECT_EQ(status, 1000);
    EXPECT_EQ(last_box(), " Foundation data problem # 1000");
    EXPECT_EQ(BSMT96.RFNDATN(1, 1), 2.0f);
    EXPECT_FALSE(rt::unit_is_open(kUnit));
}

// The batch-copy step: the name from INFO6 becomes a plain name in the
// user's data folder; an earlier copy is replaced, any other file is kept.
TEST_F(BatchCopy, CopiesReplaceOnlyEarlierCopies) {
    coretest::TempDir user;
    FILNAM.HFILES(7) = stored(user.path);
    install_legacy_batch_steps();
    empty_house();
    RAWCHR.HSEID2(3).blank();
    QEM005.INFO5 = "BatchV80";
    QEM005.INFO6 = "..\\..\\Evil\\Copy1";
    LEGACYFILE();
    EXPECT_NE(last_box().find("status     1"), std::string::npos) << last_box();
    const fs::path v71 = user.path / "Copy1.V71", v80 = user.path / "Copy1.V80";
    ASSERT_TRUE(fs::exists(v71));
    ASSERT_TRUE(fs::exists(v80));
    const std::string first = coretest::read_file(v71);
    EXPECT_EQ(first.find("\r\n"), 67u);

    // An earlier copy is replaced.
    RAWCHR.HSEID0(1) = "Second house";
    LEGACYFILE();
    EXPECT_NE(last_box().find("status     1"), std::string::npos) << last_box();
    EXPECT_NE(coretest::read_file(v71).find("Second house"), std::string::npos);

    // A file that is not a batch copy is kept, and the user is told.
    coretest::write_file(v71, "my own file\r\n");
    script.h.shown.clear();
    LEGACYFILE();
    EXPECT_EQ(coretest::read_file(v71), "my own file\r\n");
    EXPECT_TRUE(box_contains(" The batch copy " + stored(v71) + " is not written"));
    EXPECT_NE(last_box().find("status     0"), std::string::npos) << last_box();

    fs::remove(v71);
    coretest::write_file(v80, "notes\n");
    LEGACYFILE();
    EXPECT_EQ(coretest::read_file(v80), "notes\n");
    EXPECT_TRUE(box_contains(" The batch copy " + stored(v80) + " is not written"));
    for (const auto& e : fs::directory_iterator(user.path))
        EXPECT_EQ(e.path().string().find(".tmp~"), std::string::npos) << e.path();
}

}  // namespace
