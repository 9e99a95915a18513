// The version-8 readers against files written by a writer of that layout
// (the same record description run in the writing direction).
#include "house_support.h"

#include "qor/legacy.h"
#include "v8_records.h"

namespace {

using namespace house_test;
using namespace qor;

struct V8Test : HouseTest {
    void SetUp() override {
        HouseTest::SetUp();
        install_legacy_steps();
    }

    // A version-8 file of the blocks as they stand: the version record,
    // the general record and the records after it.
    int write_v8(const fs::path& p, bool quick, rt::int16 marker = 800) {
        rt::OpenSpec s;
        s.file = p.string();
        s.access = rt::Access::Stream;
        s.form = rt::Form::Unformatted;
        s.status = rt::OpenStatus::Replace;
        s.action = rt::Action::Write;
        if (int st = rt::unit_open(kUnit, s)) return st;
        hdf::StreamOut d{kUnit};
        rt::FText<5> text;
        text = quick ? "2.10 " : "8.00 ";
        rt::int16 n = 800;
        int st = hdf::version_record(d, text, n);
        v8::Ctx c;
        c.quick = quick;
        c.marktxt = text.view();
        c.version = marker;
        c.numcmpf = !quick ? 64 : RAWDAT.GENDES(63) < 3 ? 10 : 32;
        if (st == 0) st = v8::general_record(d, c);
        if (st == 0) st = v8::records(d, c);
        rt::unit_close(kUnit);
        return st;
    }

    // The reader alone on the file, behind its version record.
    int read_v8(const fs::path& p, bool quick, rt::int32* version = nullptr) {
        rt::OpenSpec s;
        s.file = p.string();
        s.access = rt::Access::Stream;
        s.form = rt::Form::Unformatted;
        s.status = rt::OpenStatus::Old;
        s.action = rt::Action::Read;
        if (int st = rt::unit_open(kUnit, s)) return st;
        hdf::StreamIn d{kUnit};
        rt::FText<5> text;
        rt::int16 n = 0;
        rt::int32 st = hdf::version_record(d, text, n);
        rt::int32 v = n;
        if (st == 0) (quick ? INVR8 : IN800)(kUnit, v, st);
        rt::unit_close(kUnit);
        if (version) *version = v;
        return st;
    }

    // Record sizes the writer produces for the blocks as they stand.
    std::vector<std::size_t> sizes(bool quick) {
        hdf::Collect col;
        v8::Ctx c;
        c.quick = quick;
        c.version = 800;
        c.numcmpf = !quick ? 64 : RAWDAT.GENDES(63) < 3 ? 10 : 32;
        v8::general_record(col, c);
        v8::records(col, c);
        return col.sizes();
    }

    // The smallest house of the older layout: no components, no results.
    void empty_house() {
        NEWHSE();
        for (int t = 1; t <= 26; ++t) RAWDAT.NTRIES(t) = 0;
        RAWDAT.GENDES(13) = 0;
        RAWDAT.GENDES(21) = 0;
        RAWDAT.GENDES(46) = RAWDAT.GENDES(47) = 0;
        RAWDAT.GENDES(60) = 0;
        RAWDAT.GENDES(63) = 4;
        RAWDAT.GENDES(84) = 0;
        RAWDAT.GENDES(124) = 0;
        CALDAT.NUMUSRWCD = 0;
        RAWCHR.CHSW(4) = "N";
        RAWCHR.CHSW(6) = "N";
        name_station(1);
    }
};

TEST_F(V8Test, RecordSizesFollowTheOlderLayout) {
    empty_house();
    // General record, ventilation, air leakage, hot water, marker, heating,
    // the general descriptors' second part and the base loads.
    EXPECT_EQ(sizes(false), (std::vector<std::size_t>{1667, 68, 40, 64, 7, 50, 256, 732}));

    RAWDAT.GENDES(21) = 2;
    CALDAT.NUMUSRWCD = 1;
    auto s = sizes(false);
    ASSERT_EQ(s.size(), 10u);
    EXPECT_EQ(s[1], 80u);  // fuel identifiers
    EXPECT_EQ(s[2], 58u);  // one user window code

    empty_house();
    RAWDAT.GENDES(46) = 3;
    RAWDAT.GENDES(47) = 2;
    for (int i = 1; i <= 3; ++i) CODAT1.NUMLAY(i) = 1;
    s = sizes(false);
    ASSERT_EQ(s.size(), 10u);
    EXPECT_EQ(s[6], 2166u);  // three user codes
    EXPECT_EQ(s[7], 140u);   // two lintels

    // Only type 26, with results: its assembly record is 16 bytes, and the
    // component pointers hold NUMCMPF slots.
    empty_house();
    RAWDAT.GENDES(13) = 1;
    RAWDAT.GENDES(61) = 1;
    RAWDAT.GENDES(60) = 1;
    RAWDAT.NTRIES(26) = 2;
    s = sizes(false);
    EXPECT_EQ(s.back(), 16u);
    EXPECT_NE(std::find(s.begin(), s.end(), std::size_t(54 * 64 + 324)), s.end());
    RAWDAT.GENDES(63) = 4;
    s = sizes(true);
    EXPECT_NE(std::find(s.begin(), s.end(), std::size_t(54 * 32 + 324)), s.end());
    RAWDAT.GENDES(63) = 2;
    s = sizes(true);
    EXPECT_NE(std::find(s.begin(), s.end(), std::size_t(54 * 10 + 324)), s.end());
}

TEST_F(V8Test, ReadsWhatTheOlderLayoutHoldsAndRefusesTheRest) {
    empty_house();
    RAWCHR.HSEID0(1) = "Older house";
    RAWCHR.HSEID1(1) = "TWENTY CHARACTERS OK";
    RAWDAT.NTRIES(2) = 2;
    RAWDAT.NTRIES(18) = 1;
    RAWCHR.WCFCOD(2, 1) = "WALLCODE01";
    RAWCHR.WINCDE(1, 1) = "WIN123";
    RAWDAT.WINDOW(1, 2, 1) = 1.25f;
    RAWCHR.LTLCOD(1, 2) = "L2A";
    RAWDAT.GENDES(73) = 72;
    RAWDAT.GENDES(26) = 5;
    RAWDAT.NUMOCC(1) = 2;
    RAWDAT.NUMOCC(2) = 1;
    RAWDAT.NUMOCC(3) = 1;
    const fs::path f = dir / "OLD.HDF";
    ASSERT_EQ(write_v8(f, false), 0);

    NEWHSE();
    rt::int32 version = 0;
    EXPECT_EQ(read_v8(f, false, &version), V8_TAIL_UNREAD);
    EXPECT_EQ(version, 800);
    EXPECT_EQ(v8_state().errloc, 15);
    EXPECT_EQ(RAWCHR.HSEID0(1).trimmed(), "Older house");
    EXPECT_EQ(RAWCHR.HSEID1(1).view(), std::string("TWENTY CHARACTERS OK") + std::string(12, ' '));
    EXPECT_EQ(RAWCHR.WCFCOD(2, 1).trimmed(), "WALLCODE01");
    EXPECT_EQ(RAWCHR.WINCDE(1, 1).trimmed(), "WIN123");
    EXPECT_EQ(RAWCHR.LTLCOD(1, 2).trimmed(), "L2A");
    EXPECT_FLOAT_EQ(RAWDAT.WINDOW(1, 2, 1), 1.25f);
    // The conversion ran: windows brought up to date, occupants counted.
    EXPECT_EQ(RAWDAT.GENDES(73), 73);
    for (int o = 1; o <= 8; ++o)
        for (int w = 1; w <= 64; ++w) ASSERT_FLOAT_EQ(RAWDAT.WINDOW(o, 1, w), 181.1f);
    EXPECT_EQ(RAWDAT.GENDES(26), 0);
    EXPECT_EQ(RAWDAT.GENDES(32), 4);

    // Through the handler the refused file leaves a new house.
    RAWCHR.HSEID0(1) = "Previous";
    EXPECT_EQ(load(f), 0);
    EXPECT_TRUE(RAWCHR.HSEID0(1).is_blank());
}

TEST_F(V8Test, QuickEntryEditionMovesTheRoofValuesOfItsSlots) {
    struct Case {
        int gendes63, slots;
    };
    for (Case k : {Case{4, 32}, Case{2, 10}}) {
        SCOPED_TRACE(k.slots);
        empty_house();
        RAWDAT.GENDES(63) = rt::int16(k.gendes63);
        RAWDAT.NTRIES(1) = 1;
        for (int i = 1; i <= 128; ++i) RAWDAT.ROOFSL(i) = 0;
        for (int i = 1; i <= k.slots; ++i) {
            RAWDAT.ROOFSL(i) = float(i);
            RAWDAT.ROOFSL(64 + i) = float(100 + i);
        }
        const fs::path f = dir / "QE.HDF";
        ASSERT_EQ(write_v8(f, true), 0);
        NEWHSE();
        RAWDAT.ROOFSL(k.slots + 1) = 9;
        EXPECT_EQ(read_v8(f, true), V8_TAIL_UNREAD);
        EXPECT_EQ(v8_state().numcmpf, k.slots);
        for (int i = 1; i <= k.slots; ++i) {
            ASSERT_FLOAT_EQ(RAWDAT.ROOFSL(i), float(i));
            ASSERT_FLOAT_EQ(RAWDAT.ROOFSL(64 + i), float(100 + i));
            ASSERT_FLOAT_EQ(RAWDAT.ROOFSL(k.slots + i), 0.f);
        }
    }
}

TEST_F(V8Test, CodesAndLintelsAreCompactedAfterReading) {
    empty_house();
    RAWDAT.GENDES(46) = 4;
    for (int i = 1; i <= 4; ++i) {
        CODAT1.NUMLAY(i) = rt::int16(i == 2 ? 0 : i);
        CODAT2.USTRCD(i) = "CODE" + std::to_string(i);
    }
    RAWDAT.GENDES(47) = 5;
    for (int i = 1; i <= 5; ++i) {
        CODAT1.LNTTYP(i, 1) = 0;
        CODAT2.LCODID(i, 1) = "LIN" + std::to_string(i);
    }
    CODAT1.LNTTYP(2, 1) = 1;
    CODAT1.LNTTYP(5, 1) = 2;
    const fs::path f = dir / "CODES.HDF";
    ASSERT_EQ(write_v8(f, false), 0);
    NEWHSE();
    EXPECT_EQ(read_v8(f, false), V8_TAIL_UNREAD);
    EXPECT_EQ(CODAT1.UCODCNT, 3);
    EXPECT_EQ(RAWDAT.GENDES(46), 3);
    EXPECT_EQ(CODAT2.USTRCD(1).view(), "CODE1" + std::string(27, ' '));
    EXPECT_EQ(CODAT2.USTRCD(2).trimmed(), "CODE3");
    EXPECT_EQ(CODAT2.USTRCD(3).trimmed(), "CODE4");
    EXPECT_EQ(CODAT1.NUMLAY(3), 4);
    EXPECT_EQ(CODAT1.NUMLAY(4), 0);
    EXPECT_EQ(CODAT1.LNTCNT, 2);
    EXPECT_EQ(RAWDAT.GENDES(47), 2);
    EXPECT_EQ(CODAT2.LINTELNAME(1).trimmed(), "LIN2");
    EXPECT_EQ(CODAT2.LINTELNAME(2).trimmed(), "LIN5");
    EXPECT_EQ(CODAT1.LNTTYP(2, 1), 2);
    for (int j = 3; j <= 8; ++j) EXPECT_EQ(CODAT1.LNTTYP(j, 1), 0);
}

TEST_F(V8Test, CountsBeyondTheirArraysAreRefusedWithTheirLocation) {
    struct Case {
        const char* what;
        void (*set)();
        bool quick;
        int errloc;
    };
    const Case cases[] = {
        {"entries above 64", [] { RAWDAT.NTRIES(5) = 65; }, false, 102},
        {"negative entries", [] { RAWDAT.NTRIES(7) = -1; }, false, 102},
        {"entries beyond the file's slots", [] { RAWDAT.NTRIES(20) = 33; }, true, 102},
        {"fuel groups above 12", [] { RAWDAT.GENDES(21) = 13; }, false, 101},
        {"window codes above 32", [] { CALDAT.NUMUSRWCD = 33; }, false, 3},
        {"user codes above 32", [] { RAWDAT.GENDES(46) = 33; }, false, 9},
        {"lintels above 8", [] { RAWDAT.GENDES(47) = 9; }, false, 9},
        {"fuel rows above 16",
         [] {
             RAWDAT.GENDES(13) = 1;
             FUELC01.FCDONE = 1;
             FUELC01.NUMDEV = 17;
         },
         false, 8},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        empty_house();
        k.set();
        const fs::path f = dir / "BAD.HDF";
        EXPECT_EQ(write_v8(f, k.quick), HDF_BAD_COUNT);
        NEWHSE();
        EXPECT_EQ(read_v8(f, k.quick), HDF_BAD_COUNT);
        EXPECT_EQ(v8_state().errloc, k.errloc);
    }
}

TEST_F(V8Test, DamagedFilesFailWithTheirLocationAndDiagnostics) {
    boot_with_log();
    install_legacy_steps();
    empty_house();
    RAWDAT.GENDES(84) = 1;
    const fs::path f = dir / "DAMAGED.HDF";
    ASSERT_EQ(write_v8(f, false), 0);
    auto bytes = file_bytes(f);

    // The check word closing the detailed inputs is the file's last item.
    auto wrong = bytes;
    wrong[wrong.size() - 1] ^= 0x40;
    put_bytes(f, wrong);
    NEWHSE();
    EXPECT_EQ(read_v8(f, false), 800);
    EXPECT_EQ(v8_state().errloc, 13);

    // A file that ends inside the general record: -1 at location 1, and
    // the conversion still runs.
    put_bytes(f, std::vector<char>(bytes.begin(), bytes.begin() + 107));
    NEWHSE();
    RAWDAT.GENDES(26) = 5;
    EXPECT_EQ(read_v8(f, false), -1);
    EXPECT_EQ(v8_state().errloc, 1);
    EXPECT_EQ(RAWDAT.GENDES(26), 0);
    rt::FText<5> none;
    none.blank();
    const std::string log = log_text();
    EXPECT_NE(log.find(fill_numbered(1417, {none, rt::int32(1), rt::int32(-1)})), std::string::npos) << log;
}

TEST_F(V8Test, AnotherMarkerNumberTakesTheMarkerExit) {
    boot_with_log();
    install_legacy_steps();
    empty_house();
    const fs::path f = dir / "MARK.HDF";
    ASSERT_EQ(write_v8(f, false, 810), 0);
    NEWHSE();
    rt::int32 version = 0;
    EXPECT_EQ(read_v8(f, false, &version), 800);
    EXPECT_EQ(version, 810);
    EXPECT_EQ(v8_state().errloc, 3264);
    const std::string log = log_text();
    EXPECT_NE(log.find(" ErrLoc@5 = 3264"), std::string::npos) << log;
    EXPECT_NE(log.find(" Reading File ="), std::string::npos) << log;
    EXPECT_NE(log.find(fill_numbered(1416, {rt::int32(800)})), std::string::npos) << log;
}

TEST_F(V8Test, QuickEntryConversionSetsTheBasementDescriptors) {
    empty_house();
    RAWDAT.GENDES(27) = 1;
    RAWCHR.BSMINS(3) = "X";
    const fs::path f = dir / "QEB.HDF";
    ASSERT_EQ(write_v8(f, true), 0);
    NEWHSE();
    EXPECT_EQ(read_v8(f, true), V8_TAIL_UNREAD);
    EXPECT_EQ(CALDAT.CLL1(), 1);
    EXPECT_EQ(RAWDAT.GENDES(129), 1);
    EXPECT_EQ(RAWDAT.GENDES(128), 2);
}

}  // namespace
