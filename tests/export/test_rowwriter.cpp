// The spreadsheet row writers: the catalogue of variables on the reference
// house and the values worked out by hand from their rules.
#include "test_common.h"

#include <cmath>
#include <map>

#include "export_support.h"

namespace {
using namespace exporttest;

class RowWriter : public ExportTest {
protected:
    qor::IExtra ix{};
    qor::RExtra rx{};
    // The values one variable writes through the recording formatter.
    std::vector<Seen> values_of(int v) {
        select({v});
        seen().clear();
        qor::start_row();
        qor::EXPSS1(&record, ix, rx, "", "000000");
        return seen();
    }
    std::string text_of(int v) {
        auto s = values_of(v);
        return s.empty() ? "" : trim(s[0].text);
    }
    float real_of(int v) {
        auto s = values_of(v);
        return s.empty() ? -12345.0f : s[0].real;
    }
};

TEST_F(RowWriter, EveryVariableWritesItsCountOfValuesOfItsFormatsType) {
    boot_core();
    ASSERT_TRUE(load(reference_copy()));
    ASSERT_TRUE(calculate());
    // Values per variable (every other variable writes one).
    std::map<int, int> count = {{3, 9},    {9, 4},    {11, 3},   {13, 6},   {14, 2},   {20, 4},  {21, 7},  {27, 2},
                                {28, 2},   {39, 2},   {40, 2},   {48, 6},   {49, 2},   {51, 2},  {74, 3},  {88, 8},
                                {116, 8},  {117, 9},  {154, 12}, {163, 12}, {176, 25}, {178, 72}, {179, 6}, {180, 7},
                                {181, 84}, {182, 7},  {183, 16}, {386, 12}, {387, 8},  {389, 12}, {390, 12}, {459, 30},
                                {460, 30}};
    for (int v = 86; v <= 102; ++v)
        if (v != 88) count[v] = 4;
    for (int v = 103; v <= 110; ++v) count[v] = 9;
    for (int v = 155; v <= 171; ++v)
        if (v != 163) count[v] = 13;
    for (int v = 172; v <= 175; ++v) count[v] = 12;
    for (int v = 191; v <= 202; ++v) count[v] = 12;
    for (int v = 210; v <= 213; ++v) count[v] = 2;
    const auto& M = qor::MCP002;
    for (int v = 1; v <= 470; ++v) {
        const auto s = values_of(v);
        const int want = count.count(v) ? count[v] : 1;
        ASSERT_EQ(int(s.size()), want) << "variable " << v;
        for (const Seen& e : s) {
            EXPECT_EQ(e.var, v);
            // No holder left unset: the start values never come out.
            if (e.type == 1) { EXPECT_NE(e.text.substr(0, 10), " Undefined") << "variable " << v; }
            if (e.type == 3) { EXPECT_NE(e.integer, -1) << "variable " << v; }
            if (e.type == 2) { EXPECT_FALSE(e.real == -1.0f && v != 402) << "variable " << v; }
        }
        if (!M.ARRFMT(v)) { EXPECT_EQ(s[0].type, M.VTYPES(M.FMTPTR(v))) << "variable " << v; }
    }
}

TEST_F(RowWriter, HandWorkedValues) {
    boot_core();
    auto& R = qor::RAWDAT;
    auto& X = qor::RAWCHR;
    X.IUNITS() = "M";
    // 5: a negative basement set point writes 21.0.
    R.TBSMNT = -5.0f;
    EXPECT_EQ(real_of(5), 21.0f);
    R.TBSMNT = 0.0f;
    EXPECT_EQ(real_of(5), 0.0f);
    // 151, 152: MJ to kWh.
    qor::SUMMR1.ASDHEC = 36.0f;
    EXPECT_FLOAT_EQ(real_of(151), 10.0f);
    // 63 and 222 without a heat pump.
    X.HTPUMP() = "N";
    qor::HEATPM.Cop = 3.2f;
    EXPECT_EQ(real_of(63), 0.0f);
    EXPECT_EQ(text_of(222), "N/A {no Heat Pump}");
    X.HTPUMP() = "Y";
    EXPECT_FLOAT_EQ(real_of(63), 3.2f);
    // Imperial units: 218, 219 (10 L/s x 2.11888), 221.
    X.IUNITS() = "I";
    qor::CALDAT.el_r4(18516 / 4) = 10.0f;
    R.SHCAP = 40000.0f;
    EXPECT_EQ(text_of(218), "ft3");
    EXPECT_EQ(text_of(219), "    21.2 cfm");
    EXPECT_EQ(text_of(221), "  40000. BTU/hr");
    X.IUNITS() = "M";
    EXPECT_EQ(text_of(219), "    10.0 L/s");
    // 247: volume / 2.5; 252: (2 x 1 + 3 x 4) / (0.001 + 5).
    R.HSEVOL = 500.0f;
    EXPECT_FLOAT_EQ(real_of(247), 200.0f);
    qor::CALDAT.ARNET(5) = 2.0f;
    qor::CALDAT.RVALUE(5) = 1.0f;
    qor::CALDAT.ARNET(10) = 3.0f;
    qor::CALDAT.RVALUE(10) = 4.0f;
    EXPECT_FLOAT_EQ(real_of(252), 14.0f / 5.001f);
    // 355: leakage area over the envelope area plus 0.01.
    X.HSETYP() = " ";
    R.LEAKAR = 100.0f;
    qor::CALDAT.Sarea = 99.99f;
    EXPECT_FLOAT_EQ(real_of(355), 1.0f);
    // 360: the house file's name without its extension.
    qor::PFILE1.FILELIST(1) = "C:\\Houses\\house1.hdf";
    EXPECT_EQ(text_of(360), "house1");
    qor::PFILE1.FILELIST(1) = "C:\\Houses\\house1";
    EXPECT_EQ(text_of(360), "house1");
    // 402: the markers.
    R.GENDES(151) = 1;
    EXPECT_EQ(real_of(402), -999.0f);
    R.GENDES(151) = 0;
    R.GENDAT(126) = 12.0f;
    EXPECT_EQ(real_of(402), -12.0f);
    // 459 writes 30 values.
    EXPECT_EQ(values_of(459).size(), 30u);
    // 111 writes its own name in format 8.
    const auto s = values_of(111);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(trim(s[0].text), qor::AUDECM.VARLIST(111).trimmed());
    EXPECT_EQ(s[0].type, qor::MCP002.VTYPES(8));
}

TEST_F(RowWriter, TheRatingIsRoundedHalfAwayFromZeroUnlessAskedNotTo) {
    boot_core();
    qor::DEVICE.IODFLT(10) = 1;
    for (auto [in, out] : {std::pair{2.5f, 3.0f}, {-2.5f, -3.0f}, {2.4f, 2.0f}}) {
        rx(43) = in;
        EXPECT_EQ(real_of(307), out) << in;
    }
    // An unset rating takes the run's rating, unrounded.
    rx(43) = 0.04f;
    qor::DEVICE.IODFLT(10) = 0;
    qor::RAWDAT.GENDAT(78) = 71.6f;
    EXPECT_FLOAT_EQ(real_of(307), 71.6f);
    // NoRound.Qor, looked for once per process.
    qor::reset_export_state();
    write_file(userdir->path / "noround.qor", "\n");
    qor::DEVICE.IODFLT(10) = 1;
    rx(43) = 2.5f;
    EXPECT_FLOAT_EQ(real_of(307), 2.5f);
}

TEST_F(RowWriter, HoldersAreResetForEveryVariable) {
    boot_core();
    // 283 for a caller pair of list 1 entry 5 or more: a real 0.0; in a
    // row after a text variable it still writes no text of another.
    ix(5) = 1;
    ix(4) = 5;
    select({number("ClientName"), 283});
    qor::RAWCHR.HSEID0(1) = "Someone";
    seen().clear();
    qor::start_row();
    qor::EXPSS1(&record, ix, rx, "", "000000");
    ASSERT_EQ(seen().size(), 2u);
    EXPECT_EQ(seen()[1].type, 2);
    EXPECT_EQ(seen()[1].real, 0.0f);
    // 348, 349 and 414 read their own lines: the same value alone or after
    // the variables that once left them.
    const float alone348 = float(values_of(348)[0].integer);
    select({347, 348});
    seen().clear();
    qor::start_row();
    qor::EXPSS1(&record, ix, rx, "", "000000");
    EXPECT_EQ(float(seen()[1].integer), alone348);
}

TEST_F(RowWriter, TheFileExportsWriterKnowsOnly243Variables) {
    boot_core();
    qor::RAWDAT.TBSMNT = -5.0f;
    select({5, 244, 177});
    qor::FUELC02.FCFILN = "C:\\Fuel\\AVeryLongFuelCostFileName.flc";
    seen().clear();
    qor::start_row();
    qor::EXPRTS(&record);
    ASSERT_EQ(seen().size(), 3u);
    EXPECT_EQ(seen()[0].real, -5.0f);                                          // as held
    EXPECT_EQ(trim(seen()[1].text), qor::AUDECM.VARLIST(244).trimmed());  // its name
    EXPECT_EQ(trim(seen()[2].text), "AVeryLongFuelCos");           // cut to 16
}

}  // namespace

namespace {
using namespace exporttest;

class Formulas : public ExportTest {
protected:
    qor::IExtra ix{};
    qor::RExtra rx{};
    Seen one(int v) {
        select({v});
        seen().clear();
        qor::start_row();
        qor::EXPSS1(&record, ix, rx, "", "000000");
        return seen().at(0);
    }
};

TEST_F(Formulas, WindowFiguresLargestLossAndEnergyUnits) {
    boot_core();
    auto& R = qor::RAWDAT;
    auto& C = qor::CALDAT;
    qor::RAWCHR.IUNITS() = "M";
    // Two windows: 2 m2 of RSI 0.5 and value 0.5, 4 m2 of RSI 1 and 0.25.
    R.GENDAT(24) = 10.0f;  // 0.54 x 10 = 5.4
    R.NTRIES(18) = 1, R.NTRIES(19) = 1;
    C.ELAREA(18, 1) = 2.0f, C.ELRVAL(18, 1) = 0.5f, R.WINDOW(1, 5, 1) = 0.5f;
    C.ELAREA(19, 1) = 4.0f, C.ELRVAL(19, 1) = 1.0f, R.WINDOW(2, 5, 1) = 0.25f;
    // 352: (2 (36.1 - 43.8 - 2.7) + 4 (18.05 - 21.9 - 1.35)) / 6
    EXPECT_NEAR(one(352).real, -41.6f / 6.0f, 1e-4f);
    // 351: (2 x 0.5 + 4 x 1) / 6
    EXPECT_NEAR(one(351).real, 5.0f / 6.0f, 1e-6f);
    // 239: ceiling 1 (10 m2 / 2.5) loses more than ceiling 2 (1 m2 / 0.5).
    R.NTRIES(1) = 2;
    C.ELAREA(1, 1) = 10.0f, C.ELRVAL(1, 1) = 2.5f;
    C.ELAREA(1, 2) = 1.0f, C.ELRVAL(1, 2) = 0.5f;
    qor::RAWCHR.WCFCOD(1, 1) = "0000000000";
    EXPECT_EQ(trim(one(239).text).substr(trim(one(239).text).size() - 14), " RSI =    2.50");
    // An imperial house holds its resistances as R values: the same 2.5
    // under R, not converted again (2.5 x 5.678263 = 14.20 was R twice).
    qor::RAWCHR.IUNITS() = "I";
    EXPECT_EQ(trim(one(239).text).substr(trim(one(239).text).size() - 12), " R =    2.50");
    R.NTRIES(1) = 0;
    rt::int32 one_item = 1;
    rt::FText<64> none;
    qor::GETTGL(374, one_item, none);
    EXPECT_EQ(trim(one(239).text), none.trimmed());
    // 454: 2 x 293.071 + 3 x 277.228
    R.GENDES(145) = 1, R.GENDAT(133) = 2.0f, R.GENDES(148) = 1;
    R.GENDES(146) = 1, R.GENDAT(134) = 3.0f, R.GENDES(149) = 3;
    EXPECT_NEAR(one(454).real, 586.142f + 831.684f, 1e-2f);
}

// The area sums: AREA(c) holds 2^c, so that each sum names its component
// types by its bits and a type added, dropped or swapped shows.
TEST_F(Formulas, AreaSumsAndTheHeadingOfTheDoubledVariables) {
    boot_core();
    auto& C = qor::CALDAT;
    for (int c = 1; c <= 26; ++c) C.AREA(c) = float(1 << c) / 1024.0f;
    // 248: types 6, 7, 8, 9, 12, 13, 16, 17 and 4.
    const float s248 = float((1 << 6) + (1 << 7) + (1 << 8) + (1 << 9) + (1 << 12) + (1 << 13) + (1 << 16) +
                             (1 << 17) + (1 << 4)) / 1024.0f;
    EXPECT_EQ(one(248).real, s248);  // 234.265625
    // 365: types 2, 5, 10, 14 and 15.
    const float s365 = float((1 << 2) + (1 << 5) + (1 << 10) + (1 << 14) + (1 << 15)) / 1024.0f;
    EXPECT_EQ(one(365).real, s365);  // 49.03515625
    // The heading row: 210 to 213 give their names twice, their
    // neighbours once, tab-separated with none at the end.
    qor::DEVICE.LSWTCH(13) = 1;
    select({209, 210, 211, 212, 213, 214});
    qor::start_row();
    qor::EXPNAM2();
    auto name = [](int v) { return qor::AUDECM.VARLIST(v).trimmed(); };
    std::string want = name(209);
    for (int v = 210; v <= 213; ++v) want += "\t" + name(v) + "\t" + name(v);
    want += "\t" + name(214);
    EXPECT_EQ(row(), want);
    // With the bar switch, bars.
    qor::DEVICE.LSWTCH(13) = 0;
    select({210});
    qor::start_row();
    qor::EXPNAM2();
    EXPECT_EQ(row(), name(210) + "|" + name(210));
}

TEST_F(Formulas, ExtraValuesOfTheUserExport) {
    boot_core();
    auto& R = qor::RAWDAT;
    auto& B = qor::BSMT96;
    R.NTRIES(5) = 1, qor::CALDAT.QCOMP(5) = 10.0f;
    R.NTRIES(6) = 0, qor::CALDAT.QCOMP(6) = 99.0f;  // no entries: not counted
    B.IFNDATN(1, 1) = 2, B.RFNDATN(1, 1) = 100.0f;
    B.IFNDATN(2, 1) = 7, B.RFNDATN(2, 32) = 5.0f, B.RFNDATN(2, 33) = 6.0f;
    B.IFNDATN(3, 1) = 4, B.RFNDATN(3, 1) = 30.0f;
    B.IFNDATN(4, 1) = 3, B.RFNDATN(4, 1) = 40.0f;
    B.IFNDATN(5, 1) = 1, B.RFNDATN(5, 1) = 999.0f;  // no foundation
    qor::RAWCHR.HTPUMP() = "N";
    R.SPDWEF(1) = 0.92f;
    R.GENDAT(87) = 1.5f;
    qor::EXPORTTMH(ix, rx);
    EXPECT_EQ(rx(34), 10.0f);
    EXPECT_EQ(rx(64), 100.0f);
    EXPECT_EQ(rx(65), 11.0f);
    EXPECT_EQ(rx(66), 30.0f);
    EXPECT_EQ(rx(67), 40.0f);
    EXPECT_FLOAT_EQ(rx(48), 92.0f);
    EXPECT_FLOAT_EQ(rx(13), 1500.0f);
}

}  // namespace
