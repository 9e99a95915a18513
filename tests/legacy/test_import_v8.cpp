// The legacy import of version-8 house files of both editions, written by
// the test writer of that layout, and the loader's version-7 path while an
// import runs.
#include "test_common.h"

#include "import_support.h"
#include "v8_writer.h"

namespace {

using namespace house_test;
using namespace qor;
using import_test::Import;

struct ImportV8 : Import {
    // A house with every record of the edition's layout and random
    // contents, written as a version-8 file; the items the file transfers.
    std::vector<std::string> v8_file(const fs::path& f, const v8_test::Layout& l, unsigned seed) {
        std::mt19937 rng(seed);
        v8_test::random_v8_house(l, rng);
        name_station(1);
        RAWCHR.HSEID0(1) = "Version 8 house";
        RAWDAT.GENDES(86) = 7;
        auto want = v8_test::block_items(v8_test::collect(l.quick));
        fs::create_directories(f.parent_path());
        EXPECT_EQ(v8_test::write_v8(f, l.quick, 800, 0, kUnit), 0);
        NEWHSE();
        RAWCHR.HSEID0(1) = "Previous house";
        return want;
    }

    // The items against those written, with the first that differs named.
    static void same_items(const std::vector<std::string>& got, const std::vector<std::string>& want) {
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t k = 0; k < want.size(); ++k) ASSERT_EQ(got[k], want[k]) << "item " << k;
    }

    // The box the diagnostics switch shows for an import's result.
    std::string result(const char* lead, const fs::path& f, const char* outcome) const {
        return lead + stored(f) + " Done is" + outcome + rt::fwrite("(2I5)", {RAWDAT.GENDES(86), RAWDAT.GENDES(78)});
    }
};

// A standard-edition file of version 8 imports: true, the log beside it
// with its two lines, and the house in the blocks as the file holds it.
TEST_F(ImportV8, StandardEditionFile) {
    const fs::path f = dir / "Houses" / "HOUSE.HDF";
    const auto want = v8_file(f, {false, 64, true}, 801);
    EXPECT_NE(import(f), 0);
    EXPECT_EQ(lines(dir / "Houses" / "HOUSE.Txt"), (std::vector<std::string>{heading(f), kClosing}));
    EXPECT_EQ(RAWCHR.HSEID0(1).trimmed(), "Version 8 house");
    EXPECT_EQ(RAWDAT.GENDES(78), 3);
    EXPECT_EQ(RAWDAT.GENDES(86), 7);
    EXPECT_EQ(FILNAM.HFVERS.trimmed(), "8.00");
    EXPECT_EQ(house_file_state().load_status, 0);
    same_items(v8_test::block_items(v8_test::collect(false)), want);
    EXPECT_EQ(DEVICE.LGCIMP, 0);
    EXPECT_FALSE(box_contains("Import Legacy file"));
}

// The quick-entry edition imports its own files through IMPORTHDF: its
// result line, the log, and the house as a load in that edition gives it.
TEST_F(ImportV8, QuickEntryEditionFile) {
    for (int slots : {32, 10}) {
        SCOPED_TRACE(slots);
        const fs::path f = dir / std::string("Q").append(std::to_string(slots)) / "QUICK.HDF";
        v8_file(f, {true, slots, false}, 2001u + unsigned(slots));
        WINMSG("");  // the diagnostics log is looked for once: none here
        DEVICE.LSWTCH(10) = 1;
        DEVICE.IODFLT(23) = 2001;
        script.h.shown.clear();
        EXPECT_NE(import(f), 0);
        EXPECT_TRUE(box_contains(result("HDF Import Legacy file -->", f, "   T"))) << last_box();
        EXPECT_FALSE(box_contains(" DHF Import"));
        EXPECT_EQ(lines(f.parent_path() / "QUICK.Txt"), (std::vector<std::string>{heading(f), kClosing}));
        EXPECT_EQ(RAWCHR.HSEID0(1).trimmed(), "Version 8 house");
        EXPECT_EQ(FILNAM.HFVERS.trimmed(), "2.10");
        for (int t = 1; t <= 26; ++t) EXPECT_EQ(RAWDAT.NTRIES(t), 1 + t % 3) << t;
        EXPECT_EQ(RAWDAT.GENDES(78), 3);
        EXPECT_EQ(RAWDAT.GENDES(86), 7);
        // The run mode's own steps after reading change some of what the file
        // holds (the regions after the weather region, ...): the import holds
        // what a load of the file in that run mode holds.
        const auto got = v8_test::block_items(v8_test::collect(true));
        NEWHSE();
        ASSERT_EQ(load(f), 1);
        same_items(got, v8_test::block_items(v8_test::collect(true)));
        EXPECT_EQ(DEVICE.LGCIMP, 0);
        DEVICE.IODFLT(23) = 2000;
    }
}

// A version-8 file that ends inside its general record: false, no log,
// and a new house in the blocks (not the previous one, not part of the file).
TEST_F(ImportV8, FileCutInsideTheGeneralRecord) {
    const fs::path f = dir / "CUT.HDF";
    v8_file(f, {false, 64, true}, 7);
    auto b = file_bytes(f);
    b.resize(107);
    put_bytes(f, b);
    for (int edition : {2000, 2001}) {
        SCOPED_TRACE(edition);
        DEVICE.IODFLT(23) = edition;
        RAWCHR.HSEID0(1) = "Previous house";
        EXPECT_EQ(import(f), 0);
        EXPECT_EQ(house_file_state().load_status, -1);
        EXPECT_TRUE(RAWCHR.HSEID0(1).is_blank());
        EXPECT_FALSE(fs::exists(dir / "CUT.Txt"));
        EXPECT_EQ(DEVICE.LGCIMP, 0);
    }
}

// A file of no known kind goes to the version-7 reader while a legacy
// import loads it (LGCIMP, set in the quick-entry edition) or when the
// option word (25) asks for it; else a version-7 text outside the
// quick-entry edition does; anything else is refused with -1100.
TEST_F(ImportV8, VersionSevenPathOfTheLoader) {
    struct Case {
        const char* text;
        int edition;
        bool through_import;
        int option25;
        bool version7;
    };
    const Case cases[] = {
        {"7.10 ", 2001, true, 0, true},   {"3.00 ", 2001, true, 0, true},   {"7.10 ", 2001, false, 0, false},
        {"7.10 ", 2000, true, 0, true},   {"7.10 ", 2000, false, 0, true},  {"3.00 ", 2000, true, 0, false},
        {"3.00 ", 2000, false, 1, true},  {"3.00 ", 2001, false, 1, true},
    };
    const fs::path f = dir / "OLD.HDF";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + std::to_string(c.edition) + (c.through_import ? " import" : " load") +
                     std::to_string(c.option25));
        std::vector<char> bytes(c.text, c.text + 5);
        bytes.push_back(char(0xbc));  // version number 700
        bytes.push_back(char(0x02));
        bytes.resize(bytes.size() + 64, '\0');
        put_bytes(f, bytes);
        DEVICE.IODFLT(23) = c.edition;
        DEVICE.IODFLT(25) = c.option25;
        script.h.shown.clear();
        const rt::log4 st = c.through_import ? import(f) : rt::log4(load(f));
        EXPECT_EQ(st, 0);
        EXPECT_EQ(box_contains("In71x temporarily unavailable"), c.version7);
        // The version-7 reader fails with unit + version, the refusal with -1100.
        if (c.version7)
            EXPECT_GT(house_file_state().load_status, 700);
        else
            EXPECT_EQ(house_file_state().load_status, -1100);
        EXPECT_FALSE(fs::exists(dir / "OLD.Txt"));
        EXPECT_EQ(DEVICE.LGCIMP, 0);
    }
}

}  // namespace
