// The version-8 readers against files written by a writer of that layout
// (the same record description run in the writing direction).
#include "test_common.h"

#include "house_support.h"

#include "qor/legacy.h"
#include "v8_writer.h"

namespace {

using namespace house_test;
using namespace qor;
using v8_test::Layout;

struct V8Test : HouseTest {
    void SetUp() override {
        HouseTest::SetUp();
        install_legacy_steps();
        fake_directory(dir / "w");
    }

    int write_v8(const fs::path& p, bool quick, rt::int32 marker = 800, rt::int32 checkpoint = 0) {
        return v8_test::write_v8(p, quick, marker, checkpoint, kUnit);
    }

    // The reader alone on the file, behind its version record.
    int read_v8(const fs::path& p, bool quick, rt::int32* version = nullptr) {
        if (int st = v8_test::open_stream(kUnit, p, false)) return st;
        hdf::StreamIn d{kUnit};
        rt::FText<5> text;
        rt::int16 n = 0;
        rt::int32 st = hdf::version_record(d, text, n);
        FILNAM.HFVERS = text.view();
        rt::int32 v = n;
        if (st == 0) (quick ? INVR8 : IN800)(kUnit, v, st);
        rt::unit_close(kUnit);
        if (version) *version = v;
        return st;
    }

    // The smallest house of the older layout: no components, no results,
    // none of the optional records.
    void empty_house() {
        NEWHSE();
        for (int t = 1; t <= 26; ++t) RAWDAT.NTRIES(t) = 0;
        RAWDAT.GENDES.fill(0);
        RAWDAT.GENDES(63) = 4;
        RAWDAT.GENDES(124) = 256;  // the descriptors 129 to 256 in the file
        QEM001.QEMOPT.fill(0);
        CALDAT.NUMUSRWCD = 0;
        RAWCHR.CHSW(4) = "N";
        RAWCHR.CHSW(6) = "N";
        name_station(1);
    }

    // Bytes of the file up to the end of the record whose last item is at p.
    std::size_t end_of_record(bool quick, const void* p) {
        const hdf::Collect col = v8_test::collect(quick);
        std::size_t at = 7;
        for (auto& r : col.records) {
            for (auto& i : r) at += i.n;
            if (!r.empty() && r.back().p == p) return at;
        }
        ADD_FAILURE() << "no record ends at that item";
        return 0;
    }
    void cut(const fs::path& f, std::size_t n) {
        auto b = file_bytes(f);
        ASSERT_LE(n, b.size());
        b.resize(n);
        put_bytes(f, b);
    }
};

// The records a change to the smallest house adds to the file, with their
// sizes in bytes (each list in file order).
std::vector<std::size_t> added(const std::vector<std::size_t>& base, const std::vector<std::size_t>& with) {
    std::vector<std::size_t> a = with, out;
    std::vector<std::size_t> b = base;
    for (std::size_t s : a) {
        auto it = std::find(b.begin(), b.end(), s);
        if (it != b.end())
            b.erase(it);
        else
            out.push_back(s);
    }
    return out;
}

TEST_F(V8Test, RecordsOfTheSmallestHouse) {
    empty_house();
    // General record, ventilation, air leakage, hot water, marker, heating,
    // the general descriptors' second part, base loads, weather and
    // fuel-cost files, checkpoint, company, information texts, previous
    // file, quick-entry texts, texts 5 and 6, option texts, long text.
    EXPECT_EQ(v8_test::sizes(false), (std::vector<std::size_t>{1667, 68, 40, 64, 7, 50, 256, 896, 732, 256, 256,
                                                                51, 32, 256, 32, 42, 160, 128, 512}));
    // The quick-entry edition has neither option texts nor the long text.
    EXPECT_EQ(v8_test::sizes(true), (std::vector<std::size_t>{1667, 68, 40, 64, 7, 50, 256, 896, 732, 256, 256, 51,
                                                               32, 256, 32, 42, 160}));
    // The descriptors 129 to 256 follow when GENDES(124) is above 255.
    RAWDAT.GENDES(124) = 255;
    EXPECT_EQ(v8_test::sizes(false)[7], 732u);

    // Such a house reads whole.
    const fs::path f = dir / "EMPTY.HDF";
    for (bool quick : {false, true}) {
        ASSERT_EQ(write_v8(f, quick), 0);
        NEWHSE();
        EXPECT_EQ(read_v8(f, quick), 0);
        EXPECT_EQ(v8_state().errloc, 107);
    }
}

TEST_F(V8Test, SwitchesAndCountsAddTheirRecords) {
    struct Case {
        const char* what;
        void (*set)();
        int gendes63;  // 4: IN800 and INVR8 with 32 slots; 2: INVR8 with 10
        std::vector<std::size_t> standard, quick;
    };
    const Case cases[] = {
        {"fuel identifiers", [] { RAWDAT.GENDES(21) = 2; }, 4, {80}, {80}},
        {"a user window code", [] { CALDAT.NUMUSRWCD = 1; }, 4, {58}, {58}},
        {"three user codes",
         [] {
             RAWDAT.GENDES(46) = 3;
             for (int i = 1; i <= 3; ++i) CODAT1.NUMLAY(i) = 1;
         },
         4,
         {2166},
         {2166}},
        {"two lintels", [] { RAWDAT.GENDES(47) = 2; }, 4, {140}, {140}},
        {"component pointers", [] { RAWDAT.GENDES(60) = 1; }, 4, {54 * 64 + 324}, {54 * 32 + 324}},
        {"component pointers, 10 slots", [] { RAWDAT.GENDES(60) = 1; }, 2, {54 * 64 + 324}, {54 * 10 + 324}},
        {"foundation block",
         [] {
             RAWDAT.GENDES(78) = 3;
             RAWDAT.GENDES(131) = 0;
         },
         4,
         {3864},
         {1542}},
        {"foundations one by one",
         [] {
             RAWDAT.GENDES(78) = 3;
             RAWDAT.GENDES(131) = 1;
             RAWDAT.GENDES(137) = 1;
             RAWDAT.GENDES(153) = 1;
         },
         4,
         {257, 48, 16, 16, 257, 48, 16, 16, 257, 48, 16, 16},
         {1542}},
        {"names", [] { RAWDAT.GENDES(112) = 112; }, 4, {27520}, {21472}},
        {"names, 10 slots", [] { RAWDAT.GENDES(112) = 112; }, 2, {27520}, {4480}},
        {"upgrade record", [] { RAWDAT.GENDES(72) = 73; }, 4, {1044}, {660}},
        {"upgrade record, 10 slots", [] { RAWDAT.GENDES(72) = 73; }, 2, {1044}, {396}},
        {"upgrade record absent at 72", [] { RAWDAT.GENDES(72) = 72; }, 4, {}, {}},
        {"quick-entry block",
         [] {
             RAWDAT.GENDES(86) = 1;
             RAWDAT.GENDES(90) = 1;
             RAWDAT.GENDES(110) = 1;
             QEM001.QEMOPT(109) = 129;
             QEM001.QEMOPT(64) = 129;
             QEM001.QEMOPT(134) = 1;
             QEM001.QEMOPT(66) = 1;
             QEM001.QEMOPT(67) = 1;
             METER01.MSPECS(2, 1) = 3;
         },
         4,
         {2560, 516, 1536, 1520, 100, 54, 256, 12512, 256},
         {2560, 516, 1536, 1520, 100, 54, 256, 12512, 256}},
        {"values 128 to 256 absent at 128",
         [] {
             RAWDAT.GENDES(86) = 1;
             QEM001.QEMOPT(109) = 128;
         },
         4,
         {2560},
         {2560}},
        {"pony walls", [] { RAWDAT.GENDES(115) = 1; }, 4, {149 * 64}, {149 * 32}},
        {"pony walls, 10 slots", [] { RAWDAT.GENDES(115) = 1; }, 2, {149 * 64}, {1490}},
        {"foundation codes", [] { RAWDAT.GENDES(116) = 1; }, 4, {480}, {120}},
        {"basement headers", [] { RAWDAT.GENDES(138) = 1; }, 4, {128}, {}},
        {"long information text", [] { RAWDAT.GENDES(174) = 1; }, 4, {448}, {448}},
        {"justifications", [] { RAWDAT.GENDES(162) = 1; }, 4, {1344}, {}},
        {"photovoltaic inputs", [] { RAWDAT.GENDES(164) = 1; }, 4, {124}, {}},
        {"heating-system model", [] { RAWDAT.GENDES(171) = 1; }, 4, {90}, {}},
        {"monthly results",
         [] {
             RAWDAT.GENDES(13) = 1;
             RAWDAT.GENDES(61) = 1;
         },
         4,
         {380, 592, 2064},
         {380, 592, 2064}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        empty_house();
        RAWDAT.GENDES(63) = rt::int16(k.gendes63);
        const auto base = v8_test::sizes(false);
        const auto qbase = v8_test::sizes(true);
        k.set();
        auto sorted = [](std::vector<std::size_t> v) {
            std::sort(v.begin(), v.end());
            return v;
        };
        if (k.gendes63 >= 4) {
            EXPECT_EQ(sorted(added(base, v8_test::sizes(false))), sorted(k.standard));
        }
        EXPECT_EQ(sorted(added(qbase, v8_test::sizes(true))), sorted(k.quick));
    }
}

// Only kind 26 with results: its assembly record is 16 bytes, by result,
// then entry.
TEST_F(V8Test, AssemblyResultsOfKind26) {
    empty_house();
    RAWDAT.GENDES(13) = 1;
    RAWDAT.GENDES(61) = 1;
    RAWDAT.NTRIES(26) = 2;
    const hdf::Collect col = v8_test::collect(false);
    const std::vector<hdf::Item>* b16 = nullptr;
    for (auto& r : col.records)
        if (r.size() == 4 && r[0].p == &SUMMR1.BLDASS(1, 18, 1)) b16 = &r;
    ASSERT_NE(b16, nullptr);
    EXPECT_EQ((*b16)[1].p, &SUMMR1.BLDASS(1, 18, 2));
    EXPECT_EQ((*b16)[2].p, &SUMMR1.BLDASS(2, 18, 1));
    EXPECT_EQ((*b16)[3].p, &SUMMR1.BLDASS(2, 18, 2));
    for (auto& i : *b16) EXPECT_EQ(i.n, 4u);
}

// A house with every record, random contents: every element the file
// transfers comes back bit for bit, and writing the house read gives the
// same file.  Both editions and every number of slots.
TEST_F(V8Test, FullHouseRoundTrip) {
    const Layout layouts[] = {{false, 64, true}, {false, 64, false}, {true, 32, false}, {true, 10, false}};
    std::mt19937 rng(8008);
    for (const Layout& l : layouts) {
        SCOPED_TRACE(std::to_string(l.slots) + (l.quick ? " quick" : l.each ? " each" : " block"));
        v8_test::random_v8_house(l, rng);
        name_station(1);
        ASSERT_EQ(v8_test::slots_of(l.quick), l.slots);
        const auto want = v8_test::block_items(v8_test::collect(l.quick));
        const fs::path a = dir / "A.HDF", b = dir / "B.HDF";
        ASSERT_EQ(write_v8(a, l.quick), 0);

        NEWHSE();
        rt::int32 version = 0;
        ASSERT_EQ(read_v8(a, l.quick, &version), 0);
        EXPECT_EQ(version, 800);
        const auto got = v8_test::block_items(v8_test::collect(l.quick));
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t k = 0; k < want.size(); ++k) ASSERT_EQ(got[k], want[k]) << "item " << k;
        ASSERT_EQ(write_v8(b, l.quick), 0);
        EXPECT_EQ(file_bytes(a), file_bytes(b));

        // Through the handler the file loads.
        RAWCHR.HSEID0(1) = "Previous";
        EXPECT_EQ(load(a), 1);
        EXPECT_EQ(house_file_state().load_status, 0);
    }
}

// Texts of the older widths arrive blank-padded; the names of slots the
// file does not copy keep their defaults.
TEST_F(V8Test, OlderWidthsAreBlankPadded) {
    for (int slots : {64, 32}) {
        SCOPED_TRACE(slots);
        const bool quick = slots < 64;
        empty_house();
        RAWCHR.HSEID1(1) = "TWENTY CHARACTERS OK";
        RAWDAT.NTRIES(2) = 2;
        RAWDAT.NTRIES(18) = 1;
        RAWCHR.WCFCOD(2, 1) = "WALLCODE01";
        RAWCHR.WINCDE(1, 1) = "WIN123";
        RAWCHR.LTLCOD(1, 2) = "L2A";
        RAWDAT.GENDES(112) = 112;
        RAWCHR.AGNAME(2, 1, 1) = "SIXTEEN CHARS OK";
        RAWCHR.WINDOWNAME(3, 2, 33) = "BEYOND THE SLOTS";
        BSMT96C.FNDLABEL(6, 5) = "LABEL OF SIX";
        BSMT96C.FNDLABEL(7, 1) = "LABEL OF SEVEN";
        RAWDAT.GENDES(78) = 1;
        BSMT96C.CFND3(2) = "ABC";
        RAWDAT.GENDES(116) = 1;
        BSMT96C.CFND10(6, 2) = "FLOORCODE1";
        BSMT96C.CFND10(7, 1) = "CODE7";
        RAWDAT.GENDES(115) = 1;
        RAWCHR.LTLCOD(3, 4) = "PWL";
        RAWCHR.AGNAME(6, 2, 4) = "PONY WALL CODE 4";
        const fs::path f = dir / "NAMES.HDF";
        ASSERT_EQ(write_v8(f, quick), 0);
        NEWHSE();
        ASSERT_EQ(read_v8(f, quick), 0);
        EXPECT_EQ(RAWCHR.HSEID1(1).view(), std::string("TWENTY CHARACTERS OK") + std::string(12, ' '));
        EXPECT_EQ(RAWCHR.WCFCOD(2, 1).view(), "WALLCODE01" + std::string(22, ' '));
        EXPECT_EQ(RAWCHR.WINCDE(1, 1).view(), "WIN123" + std::string(26, ' '));
        EXPECT_EQ(RAWCHR.LTLCOD(1, 2).view(), "L2A" + std::string(29, ' '));
        EXPECT_EQ(RAWCHR.AGNAME(2, 1, 1).view(), "SIXTEEN CHARS OK" + std::string(16, ' '));
        EXPECT_EQ(BSMT96C.FNDLABEL(6, 5).trimmed(), "LABEL OF SIX");
        EXPECT_EQ(BSMT96C.CFND3(2).view(), "ABC" + std::string(29, ' '));
        EXPECT_EQ(BSMT96C.CFND10(6, 2).view(), "FLOORCODE1" + std::string(22, ' '));
        EXPECT_EQ(RAWCHR.LTLCOD(3, 4).trimmed(), "PWL");
        EXPECT_EQ(RAWCHR.AGNAME(6, 2, 4).trimmed(), "PONY WALL CODE 4");
        // 64 window-name slots in both, 33 and up copied by IN800 only; the
        // quick-entry edition keeps six foundation labels and codes.
        EXPECT_EQ(RAWCHR.WINDOWNAME(3, 2, 33).trimmed(), quick ? "" : "BEYOND THE SLOTS");
        EXPECT_EQ(BSMT96C.FNDLABEL(7, 1).trimmed(), quick ? "" : "LABEL OF SEVEN");
        EXPECT_EQ(BSMT96C.CFND10(7, 1).trimmed(), quick ? "" : "CODE7");
    }
}

TEST_F(V8Test, FoundationCodesDefaultWithoutTheirRecord) {
    for (bool quick : {false, true}) {
        empty_house();
        const fs::path f = dir / "FC.HDF";
        ASSERT_EQ(write_v8(f, quick), 0);
        NEWHSE();
        ASSERT_EQ(read_v8(f, quick), 0);
        EXPECT_EQ(BSMT96C.CFND10(6, 2).view(), "0000000000" + std::string(22, ' '));
        EXPECT_EQ(BSMT96C.CFND10(24, 1).trimmed(), quick ? "" : "0000000000");
    }
}

// The foundation block: integer inputs and codes of 24 foundations, real
// inputs of six, the foundation varying fastest.
TEST_F(V8Test, FoundationBlockOfTheStandardEdition) {
    empty_house();
    RAWDAT.GENDES(78) = 3;
    RAWDAT.GENDES(131) = 0;
    BSMT96.IFNDATN(24, 12) = 77;
    BSMT96.RFNDATN(6, 32) = 1.5f;
    BSMT96.RFNDATN(7, 1) = 9.0f;
    BSMT96C.CFNDID(20, 2) = "DESCRIPTION 20";
    const fs::path f = dir / "FB.HDF";
    ASSERT_EQ(write_v8(f, false), 0);
    const auto b = file_bytes(f);
    const std::size_t at = end_of_record(false, &FUELC02.FCFILN);
    rt::int32 i = 0;
    std::memcpy(&i, b.data() + at + (11 * 24 + 23) * 4, 4);
    EXPECT_EQ(i, 77);
    rt::real4 r = 0;
    std::memcpy(&r, b.data() + at + 1152 + (31 * 6 + 5) * 4, 4);
    EXPECT_EQ(r, 1.5f);
    NEWHSE();
    ASSERT_EQ(read_v8(f, false), 0);
    EXPECT_EQ(BSMT96.IFNDATN(24, 12), 77);
    EXPECT_FLOAT_EQ(BSMT96.RFNDATN(6, 32), 1.5f);
    EXPECT_FLOAT_EQ(BSMT96.RFNDATN(7, 1), 0.f);
    EXPECT_EQ(BSMT96C.CFNDID(20, 2).trimmed(), "DESCRIPTION 20");
}

// Two foundations one by one: two attachment entries each, the later
// entries keep their values.
TEST_F(V8Test, FoundationsOneByOne) {
    empty_house();
    RAWDAT.GENDES(78) = 2;
    RAWDAT.GENDES(131) = 2;
    RAWDAT.GENDES(137) = 1;
    BSMT96.IATTACHTO(2, 1) = 1;
    BSMT96.RATTACHTO(2, 2, 3) = 4.5f;
    BSMT96.RATTACHTO(1, 1, 4) = 6.0f;
    BSMT96.RSPECEXPOSED(2, 3) = 2.25f;
    BSMT96C.CFND3(1) = "XYZ";
    const fs::path f = dir / "FE.HDF";
    ASSERT_EQ(write_v8(f, false), 0);
    NEWHSE();
    BSMT96.IATTACHTO(1, 3) = 5;
    ASSERT_EQ(read_v8(f, false), 0);
    EXPECT_EQ(BSMT96.IATTACHTO(2, 1), 1);
    EXPECT_FLOAT_EQ(BSMT96.RATTACHTO(2, 2, 3), 4.5f);
    EXPECT_FLOAT_EQ(BSMT96.RSPECEXPOSED(2, 3), 2.25f);
    EXPECT_FLOAT_EQ(BSMT96.RATTACHTO(1, 1, 4), 0.f);  // no fourth values
    EXPECT_EQ(BSMT96.IATTACHTO(1, 3), 5);
    EXPECT_EQ(BSMT96C.CFND3(1).view(), "XYZ" + std::string(29, ' '));
}

// The quick-entry edition's foundation block holds six foundations; the
// later ones keep their values.  Its diagnostics lines go to the log.
TEST_F(V8Test, QuickEntryFoundationBlockAndDiagnostics) {
    boot_with_log();
    install_legacy_steps();
    fake_directory(dir / "w");
    auto house = [&] {
        empty_house();
        RAWDAT.GENDES(78) = 2;
        RAWDAT.GENDES(112) = 112;
        RAWDAT.GENDES(86) = 1;
        BSMT96.IFNDATN(6, 12) = 61;
        BSMT96.RFNDATN(6, 32) = 2.5f;
        BSMT96C.CFND3(6) = "C36";
        BSMT96C.CFNDID(6, 2) = "SIXTH";
        BSMT96C.CFNDID(1, 1) = "FIRSTID";
        BSMT96.IFNDATN(7, 1) = 7;
        QEM002.QEMCHR(1) = "QCHR000001";
    };
    house();
    const fs::path f = dir / "Q6.HDF";
    ASSERT_EQ(write_v8(f, true), 0);
    NEWHSE();
    BSMT96.IFNDATN(7, 1) = 3;
    ASSERT_EQ(read_v8(f, true), 0);
    EXPECT_EQ(BSMT96.IFNDATN(6, 12), 61);
    EXPECT_FLOAT_EQ(BSMT96.RFNDATN(6, 32), 2.5f);
    EXPECT_EQ(BSMT96C.CFND3(6).view(), "C36" + std::string(29, ' '));
    EXPECT_EQ(BSMT96C.CFNDID(6, 2).trimmed(), "SIXTH");
    EXPECT_EQ(BSMT96.IFNDATN(7, 1), 3);
    const std::string log = log_text();
    for (const char* s : {"VR NumCmp (in house file)=    32", "VR In5892=", "FIRSTID", "VR InBufs=", "GenDes(72)=",
                          "VR InBufs QemChr QCHR000001", "VR InBufs QemRel", "VR InBufs QemOpt"})
        EXPECT_NE(log.find(s), std::string::npos) << s << "\n" << log;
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
        EXPECT_EQ(read_v8(f, true), 0);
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
    EXPECT_EQ(read_v8(f, false), 0);
    EXPECT_EQ(CODAT1.UCODCNT, 3);
    EXPECT_EQ(RAWDAT.GENDES(46), 3);
    EXPECT_EQ(CODAT2.USTRCD(1).view(), "CODE1" + std::string(27, ' '));
    EXPECT_EQ(CODAT2.USTRCD(2).trimmed(), "CODE3");
    EXPECT_EQ(CODAT2.USTRCD(3).trimmed(), "CODE4");
    EXPECT_EQ(CODAT1.NUMLAY(3), 4);
    EXPECT_EQ(CODAT1.NUMLAY(4), 0);
    EXPECT_EQ(CODAT2.USTRCD(4).trimmed(), "CODE4");  // old contents stay
    EXPECT_EQ(CODAT1.LNTCNT, 2);
    EXPECT_EQ(RAWDAT.GENDES(47), 2);
    EXPECT_EQ(CODAT2.LINTELNAME(1).view(), "LIN2" + std::string(28, ' '));
    EXPECT_EQ(CODAT2.LINTELNAME(2).trimmed(), "LIN5");
    EXPECT_EQ(CODAT1.LNTTYP(2, 1), 2);
    for (int j = 3; j <= 8; ++j) EXPECT_EQ(CODAT1.LNTTYP(j, 1), 0);
}

// A code in slot 32 is examined too: it moves up behind the codes in use
// rather than being left out of the count.
TEST_F(V8Test, CompactionExaminesSlot32) {
    empty_house();
    RAWDAT.GENDES(46) = 32;
    for (int i = 1; i <= 32; ++i) CODAT1.NUMLAY(i) = rt::int16(i == 32 || i <= 2 ? 1 : 0);
    CODAT2.USTRCD(32) = "LASTCODE";
    const fs::path f = dir / "C32.HDF";
    ASSERT_EQ(write_v8(f, false), 0);
    NEWHSE();
    EXPECT_EQ(read_v8(f, false), 0);
    EXPECT_EQ(CODAT1.UCODCNT, 3);
    EXPECT_EQ(RAWDAT.GENDES(46), 3);
    EXPECT_EQ(CODAT2.USTRCD(3).trimmed(), "LASTCODE");
    EXPECT_EQ(CODAT1.NUMLAY(3), 1);
    EXPECT_EQ(CODAT1.NUMLAY(32), 0);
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
        {"negative lintels", [] { RAWDAT.GENDES(47) = -1; }, false, 9},
        {"fuel rows above 16",
         [] {
             RAWDAT.GENDES(13) = 1;
             FUELC01.FCDONE = 1;
             FUELC01.NUMDEV = 17;
         },
         false, 8},
        {"foundations above 24, one by one",
         [] {
             RAWDAT.GENDES(78) = 25;
             RAWDAT.GENDES(131) = 1;
         },
         false, 9100},
        {"foundations above 24, one block", [] { RAWDAT.GENDES(78) = 25; }, false, 17},
        {"negative foundations", [] { RAWDAT.GENDES(78) = -3; }, true, 17},
        {"negative rooms", [] { RAWDAT.GENDES(130) = -1; }, false, 9001},
        {"negative readings",
         [] {
             RAWDAT.GENDES(86) = 1;
             RAWDAT.GENDES(110) = 1;
             METER01.MSPECS(3, 1) = -4;
         },
         true, 1103},
        {"rooms above 32", [] { RAWDAT.GENDES(130) = ROOMDAT.NROOMS = 33; }, false, 9001},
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

// A failure inside the rooms ends the reading even when the photovoltaic
// record behind them would read.
TEST_F(V8Test, RoomFailureIsNotHiddenByLaterRecords) {
    empty_house();
    RAWDAT.GENDES(130) = 1;
    ROOMDAT.NROOMS = 1;
    ROOMDAT.INTRIES(1, 2) = 1;
    RAWDAT.GENDES(164) = 1;
    const fs::path f = dir / "ROOMS.HDF";
    ASSERT_EQ(write_v8(f, false), 0);
    // INTRIES(1,2) in the room header (4 flags, then the 26 counts): 70
    // would be beyond the arrays.
    auto b = file_bytes(f);
    const std::size_t at = end_of_record(false, &RAWCHR.RCT5);
    const rt::int32 bad = 70;
    std::memcpy(b.data() + at + 16 + 4, &bad, 4);
    put_bytes(f, b);
    NEWHSE();
    EXPECT_EQ(read_v8(f, false), HDF_BAD_COUNT);
}

TEST_F(V8Test, MeterWithTooManyReadings) {
    empty_house();
    RAWDAT.GENDES(86) = 1;
    RAWDAT.GENDES(110) = 1;
    METER01.MSPECS(1, 1) = 128;
    METER01.MSPECS(2, 1) = 129;
    const fs::path f = dir / "METER.HDF";
    EXPECT_EQ(write_v8(f, false), 2);
    NEWHSE();
    EXPECT_EQ(read_v8(f, false), 2);
    EXPECT_EQ(v8_state().errloc, 1102);
    EXPECT_TRUE(box_contains(" Meter Reading data specs out of range, BAD DATA FILE Loop  2 mSpecs(Loop,1)=     129"))
        << last_box();
}

TEST_F(V8Test, QuickEntryValues) {
    empty_house();
    RAWDAT.GENDES(86) = 1;
    RAWDAT.GENDES(110) = 1;
    auto& Q = QEM001;
    Q.QEMOPT(66) = 1;  // saved sets in the file: no copy of the model
    Q.QEMOPT(109) = 129;
    Q.QEMREL(128) = 5.0f;
    Q.QEMREL(256) = 7.0f;
    METER01.MSPECS(1, 1) = 2;
    METER01.MSPECS(2, 1) = 0;
    METER01.MSPECS(3, 1) = 1;
    METER01.MDATA(3, 1) = 12.5f;
    METER02.MNAMES(3) = "GAS";
    LIBREC1.QEMOPTA(1, 10) = 42;
    const fs::path f = dir / "QEM.HDF";
    ASSERT_EQ(write_v8(f, false), 0);
    // C8 holds QEMREL(128) as 5.0, C9 again from 128: patch C9's first value.
    auto b = file_bytes(f);
    const std::size_t c9 = end_of_record(false, &QEM001.DFLTD01);
    const rt::real4 second = 6.0f;
    std::memcpy(b.data() + c9, &second, 4);
    put_bytes(f, b);
    NEWHSE();
    ASSERT_EQ(read_v8(f, false), 0);
    EXPECT_FLOAT_EQ(Q.QEMREL(128), 6.0f);
    EXPECT_FLOAT_EQ(Q.QEMREL(256), 7.0f);
    EXPECT_FLOAT_EQ(METER01.MDATA(3, 1), 12.5f);
    EXPECT_EQ(METER02.MNAMES(3).trimmed(), "GAS");
    EXPECT_EQ(LIBREC1.QEMOPTA(1, 10), 42);
}

// A file that ends right after the checkpoint: a good load, the company
// text of a file without one and blank information texts.
TEST_F(V8Test, FileEndingAfterTheCheckpoint) {
    auto house = [&] {
        empty_house();
        RAWCHR.Company = "ACME";
        QEM002.INFO1 = "info 1";
        QEM005.INFO6 = "info 6";
        RAWCHR.TXT512() = "long";
        RAWDAT.GENDES(162) = 1;
        JUSTIFYDLG.JUSTIFY_TXT(3) = "why";
        RAWCHR.FileID = "FILE-ID";
    };
    house();
    const fs::path f = dir / "CP.HDF";
    ASSERT_EQ(write_v8(f, false), 0);
    cut(f, end_of_record(false, &RAWCHR.FileID));
    NEWHSE();
    QEM002.INFO1 = "previous";
    ASSERT_EQ(read_v8(f, false), 0);
    EXPECT_EQ(RAWCHR.Company.view(), "Company NOT defined~" + std::string(12, ' '));
    EXPECT_EQ(RAWCHR.FileID.trimmed(), "FILE-ID");
    EXPECT_TRUE(QEM002.INFO1.is_blank());
    EXPECT_TRUE(QEM005.INFO6.is_blank());
    EXPECT_TRUE(RAWCHR.TXT512().is_blank());
    EXPECT_TRUE(JUSTIFYDLG.JUSTIFY_TXT(3).is_blank());
    EXPECT_EQ(JUSTIFYDLG.JUSTIFY_FLAG(12), 1);

    // With the company record and half of the information texts: the
    // company is the file's, the texts blank, still a good load.
    house();
    ASSERT_EQ(write_v8(f, false), 0);
    cut(f, end_of_record(false, &RAWCHR.Company) + 100);
    NEWHSE();
    ASSERT_EQ(read_v8(f, false), 0);
    EXPECT_EQ(RAWCHR.Company.trimmed(), "ACME");
    EXPECT_TRUE(QEM002.INFO1.is_blank());

    // Ending before the checkpoint: the end of the file, at location 107.
    house();
    ASSERT_EQ(write_v8(f, false), 0);
    cut(f, end_of_record(false, &FUELC02.FCFILN));
    NEWHSE();
    rt::int32 version = 0;
    EXPECT_EQ(read_v8(f, false, &version), -1);
    EXPECT_EQ(version, 800);
    EXPECT_EQ(v8_state().errloc, 107);
    EXPECT_EQ(RAWCHR.Company.trimmed(), "Company NOT defined~");
}

// A short older information text takes the first 64 characters.
TEST_F(V8Test, ShortFourthInformationText) {
    empty_house();
    QEM002.INFO4 = std::string(64, 'x') + "beyond";
    const fs::path f = dir / "I4.HDF";
    ASSERT_EQ(write_v8(f, false), 0);
    NEWHSE();
    ASSERT_EQ(read_v8(f, false), 0);
    EXPECT_EQ(QEM002.INFO4.view(), std::string(64, 'x') + std::string(192, ' '));
}

// Defaults set when the file was read to its end, and the windows brought
// up to the current layout.
TEST_F(V8Test, ClosingDefaultsAndConversion) {
    empty_house();
    RAWDAT.GENDES(4) = 7;
    RAWDAT.GENDES(14) = 0;
    RAWDAT.RDR8 = 0.0005f;
    hdf::CDR(17) = 1.5f;
    RAWDAT.GENDES(73) = 72;
    RAWDAT.GENDES(26) = 5;
    RAWDAT.NTRIES(18) = 1;
    RAWDAT.WINDOW(1, 2, 1) = 1.25f;
    for (int k = 1; k <= 3; ++k) RAWDAT.NUMOCC(k) = rt::int16(k);
    RAWCHR.HSEID0(8) = "SPHMod X";
    QEM005.HEATINGSYSTEMMODEL = "MODEL";
    const fs::path f = dir / "DEF.HDF";
    ASSERT_EQ(write_v8(f, false), 0);
    NEWHSE();
    ASSERT_EQ(read_v8(f, false), 0);
    EXPECT_EQ(RAWDAT.GENDES(4), 4);
    EXPECT_EQ(CALDAT.C8VAL, CONDAT.C8AR(4));
    EXPECT_EQ(RAWDAT.GENDES(14), 10);
    EXPECT_EQ(RAWDAT.GENDES(15), 2);
    EXPECT_EQ(RAWDAT.GENDES(16), 2);
    EXPECT_FLOAT_EQ(RAWDAT.RDR8, 0.4f);
    EXPECT_FLOAT_EQ(hdf::CDR(17), 1.0f);
    EXPECT_EQ(RAWDAT.GENDES(73), 73);
    for (int o = 1; o <= 8; ++o)
        for (int w = 1; w <= 64; ++w) ASSERT_FLOAT_EQ(RAWDAT.WINDOW(o, 1, w), 181.1f);
    EXPECT_FLOAT_EQ(RAWDAT.WINDOW(1, 2, 1), 1.25f);
    EXPECT_EQ(RAWDAT.GENDES(26), 0);
    EXPECT_EQ(RAWDAT.GENDES(32), 6);
    EXPECT_EQ(RAWDAT.GENDES(107), 107);
    EXPECT_TRUE(RAWCHR.HSEID0(8).is_blank());
    EXPECT_TRUE(QEM005.HEATINGSYSTEMMODEL.is_blank());

    // Values at the edges stay; GENDES(4) of 0 becomes 1.
    empty_house();
    RAWDAT.GENDES(4) = 0;
    RAWDAT.RDR8 = 1.0f;
    hdf::CDR(17) = 0.001f;
    RAWCHR.HSEID0(8) = "sphmod";
    ASSERT_EQ(write_v8(f, false), 0);
    NEWHSE();
    ASSERT_EQ(read_v8(f, false), 0);
    EXPECT_EQ(RAWDAT.GENDES(4), 1);
    EXPECT_EQ(CALDAT.C8VAL, CONDAT.C8AR(1));
    EXPECT_FLOAT_EQ(RAWDAT.RDR8, 1.0f);
    EXPECT_FLOAT_EQ(hdf::CDR(17), 0.001f);
    EXPECT_EQ(RAWCHR.HSEID0(8).trimmed(), "sphmod");
}

TEST_F(V8Test, DamagedFilesFailWithTheirLocationAndDiagnostics) {
    boot_with_log();
    install_legacy_steps();
    fake_directory(dir / "w");
    empty_house();
    RAWDAT.GENDES(84) = 1;
    const fs::path f = dir / "DAMAGED.HDF";
    ASSERT_EQ(write_v8(f, false), 0);
    auto bytes = file_bytes(f);

    // A wrong check word closing the detailed inputs is a failure.
    auto wrong = bytes;
    wrong[end_of_record(false, &RAWCHR.SUPSTR) + 2066 - 1] ^= 0x40;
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

// After a failed load the handler leaves a new house, never part of the
// file nor the previous house.
TEST_F(V8Test, FailedLoadLeavesANewHouse) {
    std::mt19937 rng(5);
    v8_test::random_v8_house({false, 64, true}, rng);
    name_station(1);
    const fs::path f = dir / "FULL.HDF";
    ASSERT_EQ(write_v8(f, false), 0);
    const auto whole = file_bytes(f);
    NEWHSE();
    const std::string fresh = std::string(reinterpret_cast<const char*>(&RAWDAT), sizeof RAWDAT) +
                              std::string(reinterpret_cast<const char*>(&BSMT96C), sizeof BSMT96C);
    for (std::size_t n : {whole.size() / 3, whole.size() / 2, whole.size() - 100}) {
        SCOPED_TRACE(n);
        put_bytes(f, std::vector<char>(whole.begin(), whole.begin() + long(n)));
        RAWCHR.HSEID0(1) = "Previous house";
        EXPECT_EQ(load(f), 0);
        EXPECT_TRUE(RAWCHR.HSEID0(1).is_blank());
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(&RAWDAT), sizeof RAWDAT) +
                      std::string(reinterpret_cast<const char*>(&BSMT96C), sizeof BSMT96C),
                  fresh);
    }
}

// A standard file with GENDES(63) below 4 is of the 8.7x layout: handed
// to that reader, which refuses it; the quick-entry edition reads it on.
TEST_F(V8Test, OlderLayoutGoesToThe87xReader) {
    empty_house();
    RAWDAT.GENDES(63) = 3;
    const fs::path f = dir / "87X.HDF";
    ASSERT_EQ(write_v8(f, false), 0);
    NEWHSE();
    EXPECT_EQ(read_v8(f, false), kUnit + 800);
    EXPECT_EQ(v8_state().errloc, 1);
    EXPECT_TRUE(box_contains("In87x temporarily unavailable"));
    ASSERT_EQ(write_v8(f, true), 0);
    NEWHSE();
    EXPECT_EQ(read_v8(f, true), 0);
    EXPECT_EQ(v8_state().numcmpf, 32);
}

TEST_F(V8Test, AnotherMarkerNumberTakesTheMarkerExit) {
    boot_with_log();
    install_legacy_steps();
    fake_directory(dir / "w");
    empty_house();
    const fs::path f = dir / "MARK.HDF";
    ASSERT_EQ(write_v8(f, false, 810), 0);
    NEWHSE();
    rt::int32 version = 0;
    EXPECT_EQ(read_v8(f, false, &version), 800);
    EXPECT_EQ(version, 810);
    EXPECT_EQ(v8_state().errloc, 3264);
    const std::string log = log_text();
    EXPECT_NE(log.find(fill_numbered(1415, {"8.00 ", rt::int32(810), rt::int32(0)})), std::string::npos) << log;
    EXPECT_NE(log.find(fill_numbered(1416, {rt::int32(800)})), std::string::npos) << log;
    EXPECT_NE(log.find(" ErrLoc@5 = 3264"), std::string::npos) << log;
    EXPECT_NE(log.find(" Reading File ="), std::string::npos) << log;

    // The checkpoint's marker too: the closing defaults are not set.
    empty_house();
    RAWDAT.GENDES(4) = 7;
    ASSERT_EQ(write_v8(f, false, 800, 801), 0);
    NEWHSE();
    EXPECT_EQ(read_v8(f, false, &version), 800);
    EXPECT_EQ(version, 801);
    EXPECT_EQ(v8_state().errloc, 107);
    EXPECT_EQ(RAWDAT.GENDES(4), 7);
}

TEST_F(V8Test, QuickEntryConversionSetsTheBasementDescriptors) {
    empty_house();
    RAWDAT.GENDES(27) = 1;
    RAWCHR.BSMINS(3) = "X";
    const fs::path f = dir / "QEB.HDF";
    ASSERT_EQ(write_v8(f, true), 0);
    NEWHSE();
    EXPECT_EQ(read_v8(f, true), 0);
    EXPECT_EQ(CALDAT.CLL1(), 1);
    EXPECT_EQ(RAWDAT.GENDES(129), 1);
    EXPECT_EQ(RAWDAT.GENDES(128), 2);
}

// Files of the quick-entry edition before 2.3: basement wall type 3 of
// the saved sets becomes 4, with its message.
TEST_F(V8Test, QuickEntryBasementWallType) {
    auto house = [&] {
        empty_house();
        RAWDAT.GENDES(86) = 1;
        QEM001.QEMOPT(66) = 1;
        LIBREC1.QEMOPTA(1, 21) = 3;
        LIBREC1.QEMOPTA(2, 21) = 3;
        QEM001.QEMOPT(21) = 3;
    };
    house();
    const fs::path f = dir / "BW.HDF";
    ASSERT_EQ(write_v8(f, true), 0);
    NEWHSE();
    ASSERT_EQ(read_v8(f, true), 0);
    EXPECT_EQ(LIBREC1.QEMOPTA(1, 21), 4);
    EXPECT_EQ(LIBREC1.QEMOPTA(2, 21), 4);
    EXPECT_EQ(QEM001.QEMOPT(21), 4);
    EXPECT_EQ(boxes(), 2);
    GETSTR(1591);
    EXPECT_EQ(box(0), REPTCHC.REQSTR.trimmed());

    // The standard edition's reader leaves them.
    house();
    ASSERT_EQ(write_v8(f, false), 0);
    NEWHSE();
    ASSERT_EQ(read_v8(f, false), 0);
    EXPECT_EQ(LIBREC1.QEMOPTA(1, 21), 3);
}

// A file without quick-entry records read in the quick-entry run mode
// takes the model's defaults and three options from the descriptors.
TEST_F(V8Test, FileWithoutQuickEntryRecordsInTheQuickEntryRunMode) {
    empty_house();
    RAWDAT.GENDES(65) = 11;
    RAWDAT.GENDES(66) = 12;
    RAWDAT.GENDES(67) = 13;
    const fs::path f = dir / "NOQ.HDF";
    ASSERT_EQ(write_v8(f, false), 0);
    NEWHSE();
    QEM001.QEMOPT(95) = 1;
    ASSERT_EQ(read_v8(f, false), 0);
    EXPECT_EQ(QEM001.QEMOPT(95), 1);  // the standard run mode leaves them
    DEVICE.IODFLT(23) = 2001;
    NEWHSE();
    ASSERT_EQ(read_v8(f, false), 0);
    EXPECT_EQ(QEM001.QEMOPT(95), 11);
    EXPECT_EQ(QEM001.QEMOPT(96), 12);
    EXPECT_EQ(QEM001.QEMOPT(97), 13);
}

}  // namespace

namespace {

// A failed read after a good one: the house that replaces the failed one
// is a whole new house, with nothing of the house read before (its region
// texts and numbers, its quick-entry model, its meter readings).
TEST_F(V8Test, FailedReadAfterAGoodOneLeavesAWholeNewHouse) {
    empty_house();
    RAWCHR.HSEID1(2) = "Northwest Territory";
    RAWCHR.HSEID1(4) = "Northwest Territory";
    QEM001.QEMOPT(149) = QEM001.QEMOPT(150) = 3;
    METER01.MSPECS(1, 1) = 7;
    const fs::path good = dir / "GOOD.HDF", bad = dir / "BAD.HDF";
    ASSERT_EQ(write_v8(good, false), 0);
    ASSERT_EQ(write_v8(bad, false), 0);
    cut(bad, file_bytes(bad).size() / 2);

    // What a failed read leaves when no house was read before it.
    NEWHSE();
    FILNAM.HFILE1 = stored(bad);
    rt::int32 st = 0;
    HSEHND(2, st);
    ASSERT_EQ(st, 0);
    const RAWCHR_t fresh_chr = RAWCHR;
    const QEM001_t fresh_qem = QEM001;

    // The meter slots of the house read before (not in the older layout).
    MCP002.WCITY(1, 2) = "Northwest Territory";
    FILNAM.HFILE1 = stored(good);
    HSEHND(2, st);
    ASSERT_EQ(st, 1) << house_file_state().load_status;
    MCP002.WCITY(1, 2) = "Northwest Territory";
    ASSERT_NE(RAWCHR.HSEID1(2).trimmed().find("orthwest"), std::string::npos) << RAWCHR.HSEID1(2).trimmed();
    FILNAM.HFILE1 = stored(bad);
    HSEHND(2, st);
    ASSERT_EQ(st, 0);
    EXPECT_EQ(RAWCHR.HSEID1(2).trimmed().find("orthwest"), std::string::npos) << RAWCHR.HSEID1(2).trimmed();
    EXPECT_EQ(std::memcmp(&RAWCHR, &fresh_chr, sizeof RAWCHR), 0);
    EXPECT_EQ(std::memcmp(&QEM001, &fresh_qem, sizeof QEM001), 0);
    EXPECT_EQ(METER01.MSPECS(1, 1), 0);
    EXPECT_EQ(QEM001.QEMOPT(149), 0);
    EXPECT_TRUE(MCP002.WCITY(1, 2).is_blank());
}

}  // namespace
