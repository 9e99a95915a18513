// The version probe and the loader's dispatch; the defaults of a new
// house; location codes; unit conversion.
#include "test_common.h"

#include "house_support.h"

namespace house_test {
namespace {

using namespace qor;

using Probe = HouseTest;

// Writes a 64-byte file that holds only what the version probe needs: five characters of text,
// then the number as two bytes, low byte first. 900 is 0x0384, so it goes out as 0x84, 0x03. The
// text must have at least five characters, since five are copied whatever its length; hence the
// trailing blank in "2.20 ".
void version_file(const fs::path& p, const char* text, rt::int16 number) {
    std::vector<char> b(text, text + 5);
    b.push_back(char(number & 0xff));
    b.push_back(char((number >> 8) & 0xff));
    b.resize(64, ' ');
    put_bytes(p, b);
}

TEST_F(Probe, WhatVersion) {
    struct Case {
        const char* text;
        rt::int16 number;
        rt::int32 iver;
        // Expected IODFLT(26) after the probe. The test puts -5 there before each call, so -5 here
        // means the probe must not write it.
        rt::int32 probed;  // -5: left as it was
    };
    // Text and number are judged together: "9.34c" gives 3 with 900 but 0 with 700. The number is
    // kept for 900 and 870 only; 801 still counts as version 2 but leaves IODFLT(26) alone.
    for (const Case k : {Case{"9.34c", 900, 3, 900}, Case{"2.20 ", 801, 2, -5}, Case{"8.70 ", 870, 2, 870},
                         Case{"7.15 ", 0, 7, -5}, Case{"V1.0 ", 0, 1, -5}, Case{"9.34c", 700, 0, -5}}) {
        SCOPED_TRACE(k.text);
        version_file(dir / "v.hdf", k.text, k.number);
        FILNAM.HFILE1 = stored(dir / "v.hdf");
        // Reset on each pass, or the 900 of the first case would still stand when a later case
        // expects no write.
        DEVICE.IODFLT(26) = -5;
        // No case expects 99, so a probe that fails to set its result cannot pass.
        rt::int32 iver = 99;
        WHATVER(iver);
        EXPECT_EQ(iver, k.iver);
        EXPECT_EQ(DEVICE.IODFLT(26), k.probed);
        // The expected text is cut after its last non-blank: in "2.20 " that is position 3, so
        // four characters remain, to match the trimmed ASTRING.
        EXPECT_EQ(REPTCHC.ASTRING.trimmed(), std::string(k.text).substr(0, std::string(k.text).find_last_not_of(' ') + 1));
    }
    // Three bytes are fewer than the version text itself. Such a file gives 0, as an unknown
    // version does, while a file that cannot be found gives -1 below.
    put_bytes(dir / "short.hdf", {'9', '.', '3'});
    FILNAM.HFILE1 = stored(dir / "short.hdf");
    rt::int32 iver = 99;
    WHATVER(iver);
    EXPECT_EQ(iver, 0);
    EXPECT_FALSE(rt::unit_is_open(20)) << "the unit is closed again";
    FILNAM.HFILE1 = stored(dir / "none.hdf");
    WHATVER(iver);
    EXPECT_EQ(iver, -1);
}

rt::int32 g_older_calls = 0;
// Stands in for the reader of older files. It reports success only when handed 810, so the zero
// that inbufs returns for b.hdf also shows that the file's number was passed on.
void fake_in800(const rt::int32&, rt::int32& version, rt::int32& status) {
    ++g_older_calls;
    status = version == 810 ? 0 : 1;
}

TEST_F(Probe, LoaderDispatch) {
    // 9.02 is an 8.7x file, refused by that reader; it never reaches the
    // current reader.
    version_file(dir / "a.hdf", "9.02 ", 900);
    // The refusal code carries the file's number on top of kUnit here; the version 7 refusal
    // further down is kUnit alone.
    EXPECT_EQ(inbufs(dir / "a.hdf"), kUnit + 900);
    EXPECT_TRUE(box_contains("In87x temporarily unavailable"));
    EXPECT_EQ(FILNAM.HFVERS.trimmed(), "9.02");
    EXPECT_EQ(DEVICE.IODFLT(26), 900);

    // Version 8 goes to the registered reader of older files.
    set_older_house_readers(fake_in800, nullptr);
    version_file(dir / "b.hdf", "8.10 ", 810);
    EXPECT_EQ(inbufs(dir / "b.hdf"), 0);
    EXPECT_EQ(g_older_calls, 1);

    // Version 7 files are reopened for their own reader, which refuses them.
    script.h.shown.clear();
    version_file(dir / "c.hdf", "7.10 ", 0);
    EXPECT_EQ(inbufs(dir / "c.hdf"), kUnit);
    EXPECT_TRUE(box_contains("In71x temporarily unavailable"));

    // Unknown files: alert 32 (31 in the quick-entry run mode) and -1100.
    for (int mode : {2000, 2001}) {
        // The count of exactly one message below holds only if the list is emptied on each pass.
        script.h.shown.clear();
        DEVICE.IODFLT(23) = mode;
        version_file(dir / "d.hdf", "ABCDE", 500);
        EXPECT_EQ(inbufs(dir / "d.hdf"), -1100);
        // An ASSERT, because the next line indexes the first message and must not run on an empty
        // list.
        ASSERT_EQ(script.h.shown.size(), 1u);
        EXPECT_NE(script.h.shown[0].text.find(mode == 2000 ? "of a known version" : "that this program can read"),
                  std::string::npos);
    }
}

TEST_F(Probe, NewHouseDefaults) {
    // Fills the blocks with non-zero bytes first, so that a field NEWHSE forgets to set cannot
    // pass as a zero default left over from start-up.
    std::memset(static_cast<void*>(&RAWDAT), 0x5a, sizeof RAWDAT);
    std::memset(static_cast<void*>(&BSMT96), 0x5a, sizeof BSMT96);
    std::memset(static_cast<void*>(&METER01), 0x5a, sizeof METER01);
    // Set to 1 so that the zero sum checked at the end shows NEWHSE cleared them. NUMFUEL and
    // QEMOPT(1) below are the opposite case: their values must survive the call.
    FUELC01.FRSet = FUELC01.FCCalc = FUELC01.FCDONE = 1;
    CTLCHR.PREFID = "PREP-0042";
    CTLCHR.PREFCOMP = "Energy Advisors Ltd";
    FUELC01.NUMFUEL = 9;
    QEM001.QEMOPT(1) = 6;
    NEWHSE();
    const auto& R = RAWDAT;
    for (int i = 1; i <= 24; ++i) {
        EXPECT_EQ(BSMT96.ISPECEXPOSED(i), 0);
        for (int k = 1; k <= 4; ++k) EXPECT_EQ(BSMT96.RSPECEXPOSED(i, k), 0.0f);
    }
    for (int s = 1; s <= 4; ++s)
        for (int k = 1; k <= 64; ++k) ASSERT_EQ(RAWCHR.LTLCOD(s, k).trimmed(), "N/A");
    for (int k = 1; k <= 64; ++k) EXPECT_EQ(R.LOCPONY(k), 0);
    EXPECT_EQ(RAWCHR.CSBSMT(1).trimmed() + RAWCHR.CSBSMT(2).trimmed() + RAWCHR.CSBSMT(3).trimmed(), "UCF");
    for (int t = 1; t <= 26; ++t) EXPECT_EQ(R.NTRIES(t), 0);
    EXPECT_EQ(R.GENDES(10), 5);
    EXPECT_EQ(R.GENDES(11), 10);
    EXPECT_EQ(R.GENDES(12), 7);
    EXPECT_EQ(R.GENDES(14), 10);
    EXPECT_EQ(R.GENDES(15), 2);
    EXPECT_EQ(R.TMAIN, 21.0f);
    EXPECT_EQ(R.RDR8, 0.4f);
    EXPECT_EQ(R.GENDAT(15), 1.5f);
    EXPECT_EQ(R.GENDAT(118), 1.0f);
    // Only the sum of the three is checked, so the split between them may change without failing
    // here.
    EXPECT_EQ(R.AIM2R(4) + R.AIM2R(5) + R.AIM2R(6), 1.0f);
    // The terrain and shielding classes of the house editors' new house,
    // not class 0 (which the check would read as open sea, no shielding).
    EXPECT_EQ(R.AIM2DES(1), 3) << "terrain at the weather station";
    EXPECT_EQ(R.AIM2DES(2), 7) << "terrain at the house";
    EXPECT_EQ(R.AIM2DES(3), 3) << "shielding of the walls";
    EXPECT_EQ(R.AIM2DES(4), 2) << "shielding of the flue top";
    EXPECT_EQ(CALDAT.EffMF, 1.0f);
    EXPECT_EQ(CALDAT.UWCINT(32), 1);
    EXPECT_EQ(HEATPM.HPMODEL, 1);
    EXPECT_EQ(COOLCM.COOLTS, 25.0f);
    EXPECT_EQ(COOLCM.ACRSHR, 0.76f);
    EXPECT_EQ(HRVDAT.HRVTST(2, 1), 55.0f);
    EXPECT_EQ(RAWCHR.CHSW(9).trimmed(), "D");
    EXPECT_EQ(R.RDI2, 1) << "space-heating equipment subtype";
    EXPECT_EQ(R.TBSMNT, 20.0f);
    EXPECT_EQ(R.TCRAWL, 15.0f);
    EXPECT_EQ(R.RDR12, 2.4f);
    EXPECT_EQ(R.GENDAT(10), 22.0f);
    EXPECT_EQ(R.GENDAT(11), 24.0f);
    EXPECT_EQ(HEATPM.HPCUTTYPE, 1);
    EXPECT_EQ(HEATPM.HPBACKUP, 1);
    EXPECT_EQ(HEATPM.HPSOURCE + HEATPM.FANMODE, 0);
    EXPECT_EQ(JUSTIFYDLG.JUSTIFY_FLAG(12), 1);
    // Entry 1 differs from entry 12, so the array cannot be set with a single fill value.
    EXPECT_EQ(JUSTIFYDLG.JUSTIFY_FLAG(1), 2);
    EXPECT_EQ(RAWCHR.FileID.trimmed(), "PREP-0042") << "the preparer's identifier";
    EXPECT_EQ(RAWCHR.Company.trimmed(), "Energy Advisors Ltd");
    EXPECT_TRUE(RAWCHR.PreviousFileID.is_blank());
    EXPECT_EQ(FUELC01.FRSet + FUELC01.FCCalc + FUELC01.FCDONE, 0);
    EXPECT_EQ(FUELC01.NUMFUEL, 9) << "the fuel library stays";
    EXPECT_EQ(METER01.MSPECS(1, 1), 0);
    EXPECT_EQ(QEM001.QEMOPT(1), 6) << "the quick-entry model is cleared by its own routine";
    EXPECT_EQ(ROOMDAT.NROOMS, 0);
    EXPECT_EQ(SUMMR1.PTRS(1), 4) << "load-time tables stay";
}

TEST_F(Probe, LocationCodes) {
    // A letter's position in this list is its type for C, M, D and S (1, 2, 3 and 8). B and P
    // stand fourth and sixth but are expected as 10 and 15 below.
    ASSERT_EQ(CTLCHR.LOCLET.trimmed(), "CMDBVPFS");
    struct Case {
        const char* code;
        rt::int32 result, type, index;
    };
    // Result 0 accepts a code and 1 refuses it. Type and index are reported even on refusal, as
    // far as they could be read: "P65" still gives 15 and 65, "BAB" gives 10 and 0, and the
    // unknown letter X gives 0 and 0. A zero index is refused for C but accepted for B.
    for (const Case k : {Case{"m3 ", 0, 2, 3}, Case{"B12", 0, 10, 12}, Case{"P65", 1, 15, 65}, Case{"X1 ", 1, 0, 0},
                         Case{"C0 ", 1, 1, 0}, Case{"B00", 0, 10, 0}, Case{"BAB", 1, 10, 0}, Case{"M  ", 1, 2, 0},
                         Case{"D-1", 0, 3, -1}, Case{"S9 ", 0, 8, 9}}) {
        rt::FText<3> c;
        c = k.code;
        // No case expects -7, so both outputs must be written even for a refused code.
        rt::int32 type = -7, index = -7;
        EXPECT_EQ(BADLOC(c, type, index), k.result) << k.code;
        EXPECT_EQ(type, k.type) << k.code;
        EXPECT_EQ(index, k.index) << k.code;
    }
    rt::FText<3> c;
    c = "m3";
    rt::int32 type = 0, index = 0;
    BADLOC(c, type, index);
    EXPECT_EQ(c.trimmed(), "M3") << "upper-cased in place";

    // The number is read after the first letter. A missing or non-numeric one gives 0, and a
    // trailing blank is ignored.
    for (auto [code, want] : {std::pair{"M3", 3}, {"B12", 12}, {"C", 0}, {"MXY", 0}, {"P7 ", 7}}) {
        rt::int32 n = -1;
        GETCMPNUM(code, n);
        EXPECT_EQ(n, want) << code;
    }
}

TEST_F(Probe, UnitConversion) {
    // Supplies the defaults the conversion works on, among them the TMAIN of 21 expected below as
    // 21 x 1.8 + 32 = 69.8.
    NEWHSE();
    auto& R = RAWDAT;
    R.WCFREL(2, 1, 1) = 2.5f;
    CALDAT.ELAREA(1, 1) = 10;
    CALDAT.ELRVAL(1, 1) = 2;
    R.HOTWAT = 200;
    R.SHCAP = 10;
    R.SUPINT(1, 6) = 1;
    R.SUPREL(1, 2) = 3;
    BSMT96.IFNDATN(1, 1) = 7;
    BSMT96.RFNDATN(1, 5) = 1.2f;  // a walkout height
    BSMT96.RFNDATN(2, 5) = 50;    // a floor area
    ORBDAT.PV_Module = 0;
    ORBDAT.PV_NOCT = 45;
    const RAWDAT_t metric = R;
    const BSMT96_t metric_b = BSMT96;

    CVUNIT("M", "M");
    // Compares the whole block byte for byte, since even a conversion there and back could disturb
    // the last bits of a float.
    EXPECT_EQ(std::memcmp(&R, &metric, sizeof R), 0);

    CVUNIT("M", "I");
    EXPECT_NEAR(R.TMAIN, 69.8f, 1e-4);
    EXPECT_NEAR(R.WCFREL(2, 1, 1), 2.5f * 3.28084f, 1e-4);
    EXPECT_NEAR(CALDAT.ELAREA(1, 1), 107.6391f, 1e-3);
    EXPECT_NEAR(CALDAT.ELRVAL(1, 1), 2 * 5.678263f, 1e-4);
    EXPECT_NEAR(R.HOTWAT, 200 / 4.54609f, 1e-3);
    EXPECT_NEAR(R.SHCAP, 34121.41f, 0.1);
    EXPECT_NEAR(R.SUPREL(1, 2), 3 * 3412.1411f, 0.1);
    // The unit flag moves from 1 to 2 together with SUPREL(1, 2), so the value and its flag keep
    // agreeing.
    EXPECT_EQ(R.SUPINT(1, 6), 2);
    EXPECT_NEAR(BSMT96.RFNDATN(1, 5), 1.2f * 3.28084f, 1e-4);
    // The factor depends on the row as well as the column: column 5 is a length in row 1 and an
    // area in row 2.
    EXPECT_NEAR(BSMT96.RFNDATN(2, 5), 50 * 10.76391f, 1e-2);
    EXPECT_EQ(ORBDAT.PV_NOCT, 45.0f) << "no array, no conversion";
    EXPECT_EQ(RAWCHR.CHSW(1).trimmed(), "M") << "the unit letter is the caller's";
    EXPECT_EQ(JUSTIFYDLG.IU, 2);

    CVUNIT("I", "U");
    EXPECT_NEAR(R.HOTWAT, 200 / 3.785411784f, 1e-3);
    EXPECT_NEAR(R.TMAIN, 69.8f, 1e-4);

    CVUNIT("U", "M");
    EXPECT_EQ(JUSTIFYDLG.IU, 1);
    for (float* p : {&R.TMAIN, &R.HOTWAT, &R.SHCAP, &R.WCFREL(2, 1, 1), &R.SUPREL(1, 2)}) {
        // Finds the original of each value by applying its byte offset in R to the saved copy.
        // This works only for members of RAWDAT, so values from other blocks cannot join the list.
        const float want = *reinterpret_cast<const float*>(reinterpret_cast<const char*>(&metric) +
                                                          (reinterpret_cast<const char*>(p) - reinterpret_cast<const char*>(&R)));
        EXPECT_NEAR(*p, want, 1e-4 * std::max(1.0f, std::fabs(want)));
    }
    EXPECT_NEAR(BSMT96.RFNDATN(2, 5), metric_b.RFNDATN(2, 5), 1e-3);

    // Results the reports write as they stand are converted; those the
    // reports convert themselves are not, so nothing is converted twice.
    struct Case {
        const char* what;
        float* value;
        // A case whose metric and imperial values are equal is one that CVUNIT must leave alone.
        float metric;
        float imperial;
    };
    const std::vector<Case> cases = {
        {"annual heat loss of a component, MJ", &CALDAT.QCOMP(27), 1000, 1000 * 0.000947817f},
        {"annual gross heat loss", &CALDAT.GHLANN, 2000, 2000 * 0.000947817f},
        {"end-use energy", &SUMMR1.FULSUM(2), 500, 500 * 0.000947817f},
        {"zone heat loss", &SUMMR1.ZONSUM(1, 9, 3), 300, 300 * 0.000947817f},
        {"zone area", &SUMMR1.ZONSUM(1, 9, 1), 10, 107.6391f},
        {"annual basement auxiliary heat", &CALDAT.ABHTR(1, 13), 100, 100 * 0.000947817f},
        {"monthly basement auxiliary heat, W", &CALDAT.ABHTR(1, 1), 100, 100},
        {"crawl-space temperature", &CALDAT.TMPCS(1), 10, 50},
        {"mean basement temperature", &PARM.TBMEAN(2), 20, 68},
        {"heat-pump capacity, kW", &HEATPM.HPcap, 10, 34121.41f},
        {"design cooling load, W", &COOLCM.ACDTOT, 1000, 3412.141f},
        {"flue diameter, mm", &R.AIM2R(7), 127, 5.0f},
        {"tank insulation RSI", &R.GENDAT(8), 1, 5.678263f},
        // Pilot lights in MJ a day and Btu/h: 1e6 J / 1055.056 J/Btu / 24 h
        // = 39.4924 Btu/h for each MJ a day (17.7 x 39.4924 = 699.0155).
        {"water heater's pilot light, MJ/d", &R.DHWDAT(5), 17.7f, 699.0155f},
        {"second water heater's pilot light", &R.DHWDAT(6), 25.3f, 999.1577f},
        {"furnace's pilot light", &HEATPM.PLECON, 25.3f, 999.1577f},
        {"supplementary heater's pilot light", &R.SUPREL(2, 4), 25, 987.31f},
        // A foundation's opening to the main floor: 1.56 m2 x 10.76391 =
        // 16.79170 ft2.
        {"foundation's opening to the main floor, m2", &BSMT96.RFNDATN(3, 6), 1.56f, 16.7917f},
        // The ventilator's ducts: 1.5 m = 4.92126 ft, 152.4 mm = 6 in,
        // RSI 0.7 x 5.678263 = R 3.974784.
        {"supply duct length, m", &HRVDAT.REALDD(1, 1), 1.5f, 4.92126f},
        {"exhaust duct length", &HRVDAT.REALDD(2, 1), 3, 9.84252f},
        {"supply duct diameter, mm", &HRVDAT.REALDD(1, 2), 152.4f, 6.0f},
        {"exhaust duct diameter", &HRVDAT.REALDD(2, 2), 127, 5.0f},
        {"supply duct insulation RSI", &HRVDAT.REALDD(1, 3), 0.7f, 3.974784f},
        {"exhaust duct insulation RSI", &HRVDAT.REALDD(2, 3), 1, 5.678263f},
        {"radiant temperature of the entry table", &R.RADREL(2, 1, 3), 30, 86},
        {"design heat loss, W", &CALDAT.DSGNHL, 5000, 5000},
        {"assembly resistance", &SUMMR1.BLDASS(1, 2, 1), 3, 3},
        {"user window-code resistance", &CALDAT.UWCVAL(1, 1), 0.5f, 0.5f},
        {"ventilator energy", &HRVDAT.HVR8, 700, 700},
        {"hot-water energy", &hdf::SMR(1), 900, 900},
    };
    // All values are set before the single conversion, so one call is checked against the whole
    // table.
    for (auto& k : cases) *k.value = k.metric;
    CVUNIT("M", "I");
    // The tolerance is relative, with a floor of 1e-4 for small values: about 3.4 for 34121.41,
    // which leaves room for float rounding.
    for (auto& k : cases) EXPECT_NEAR(*k.value, k.imperial, 1e-4 * std::max(1.0f, std::fabs(k.imperial))) << k.what;
    CVUNIT("I", "M");
    // The way back must restore the converted values and again leave the others untouched.
    for (auto& k : cases) EXPECT_NEAR(*k.value, k.metric, 1e-4 * std::max(1.0f, std::fabs(k.metric))) << k.what;
}

}  // namespace
}  // namespace house_test
