// Fuel-cost text files: writing the library (FUELHAND 3), loading a file
// (FUELLD / FUELHAND 2) with its fallback on the host's loader, and the
// library report (FUELHAND 7).
#include "test_common.h"

#include <cstring>

#include "econ_support.h"

namespace econ_test {
namespace {

using FuelFiles = EconTest;

void write_library(const std::string& name, rt::int32& status) {
    FILNAM.HFILE1 = name;
    status = -5;
    FUELHAND(3, status);
}

rt::int32 load(const std::string& name) {
    rt::FText<256> n;
    n = name;
    rt::int32 st = -5;
    FUELLD(n, 0, st);
    return st;
}

// Three entries whose second has a blank code: count 2, two 140-column
// entry lines in their columns, read back field for field.
TEST_F(FuelFiles, WriteLeavesOutBlankCodesAndReadsBackFieldForField) {
    boot_bundled();
    FUELC01.NUMFUEL = 3;
    set_entry(1, "ELEC1", "Electricity one", 1, 1, {10, 12.5f, 500, 0.123f, 99999, 0.15f});
    set_entry(2, "", "Not written", 2, 4, {0, 1, 99999, 0.4f});
    set_entry(3, "OIL", "Heating oil", 3, 2, {0, 0, 1500.5f, 1.855f, 99999, 1.7f, 0, 0, 0, 0});
    rt::int32 st = 0;
    write_library(stored("lib.cst"), st);
    ASSERT_EQ(st, 1) << last_box();
    const auto lines = lines_of(read_file(native("lib.cst")));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].substr(0, 10), "    2     ");
    EXPECT_EQ(lines[0].substr(10), "\"" + stored("lib.cst") + "\"");
    EXPECT_EQ(lines[1], "\"(1x,a8, 3x, a30, 2x, 2i3,   5(f8.1,f10.3) )~\"");
    for (int k : {2, 3}) ASSERT_EQ(lines[std::size_t(k)].size(), 140u) << lines[std::size_t(k)];
    const std::string& e = lines[2];
    EXPECT_EQ(e.substr(0, 1), "\"");
    EXPECT_EQ(e.substr(1, 8), "ELEC1   ");
    EXPECT_EQ(e.substr(9, 3), "\",\"");
    EXPECT_EQ(e.substr(12, 30), "Electricity one               ");
    EXPECT_EQ(e.substr(42, 2), "\",");
    EXPECT_EQ(e.substr(44, 3), "  1");
    EXPECT_EQ(e.substr(47, 3), "  1");
    EXPECT_EQ(e.substr(50, 18), "    10.0    12.500");
    EXPECT_EQ(e.substr(68, 18), "   500.0     0.123");
    EXPECT_EQ(lines[3].substr(1, 8), "OIL     ");

    FUELHAND(1, st);
    EXPECT_EQ(FUELC01.NUMFUEL, 0);
    ASSERT_EQ(load(stored("lib.cst")), 1) << last_box();
    ASSERT_EQ(FUELC01.NUMFUEL, 2);
    EXPECT_EQ(FUELC02.FUELNAM(1).trimmed(), "ELEC1");
    EXPECT_EQ(FUELC02.FUELDOC(1).trimmed(), "Electricity one");
    EXPECT_EQ(FUELC01.FUELTYP(1), 1);
    EXPECT_EQ(FUELC01.FUELUNT(1), 1);
    const float v1[10] = {10, 12.5f, 500, 0.123f, 99999, 0.15f, 0, 0, 0, 0};
    for (int j = 1; j <= 10; ++j) EXPECT_NEAR(FUELC01.FUELDAT(1, j), v1[j - 1], 1e-4) << j;
    EXPECT_EQ(FUELC02.FUELNAM(2).trimmed(), "OIL");
    EXPECT_EQ(FUELC01.FUELTYP(2), 3);
    EXPECT_EQ(FUELC01.FUELUNT(2), 2);
    EXPECT_NEAR(FUELC01.FUELDAT(2, 3), 1500.5f, 1e-3);
    EXPECT_NEAR(FUELC01.FUELDAT(2, 4), 1.855f, 1e-4);  // three decimals kept
    EXPECT_EQ(FILNAM.HFILE1.trimmed(), stored("lib.cst"));
}

// An empty library writes nothing: status 0, text 1131 with 99 and -1, and
// a file already there keeps its content.
TEST_F(FuelFiles, EmptyLibraryNeverTruncatesAFile) {
    boot_bundled();
    write_file(native("keep.cst"), "precious\n");
    FUELC01.NUMFUEL = 2;  // two entries, both without a code
    set_entry(1, "", "", 1, 1, {});
    set_entry(2, "", "", 2, 1, {});
    rt::int32 st = 0;
    write_library(stored("keep.cst"), st);
    EXPECT_EQ(st, 0);
    ASSERT_EQ(boxes(), 1);
    EXPECT_NE(last_box().find("status    99"), std::string::npos) << last_box();
    EXPECT_NE(last_box().find("line   -1"), std::string::npos) << last_box();
    EXPECT_EQ(read_file(native("keep.cst")), "precious\n");
}

// A folder that does not exist: status 0 and the message of a file that
// could not be written, with the system's reason and the file's own name;
// the failure is noted for the command that wrote it.
TEST_F(FuelFiles, WriteIntoAMissingFolderFails) {
    boot_bundled();
    FUELC01.NUMFUEL = 1;
    set_entry(1, "E", "x", 1, 1, {0, 0, 99999, 0.1f});
    rt::int32 st = 0;
    take_write_failure();
    write_library(stored("no/such/folder/x.cst"), st);
    EXPECT_EQ(st, 0);
    EXPECT_EQ(last_box(), " The file " + native("no/such/folder/x.cst").string() + " could not be written: No such file or directory");
    const WriteFailure f = take_write_failure();
    EXPECT_TRUE(f.told);
    EXPECT_EQ(f.why, last_box().substr(1));
    EXPECT_TRUE(take_write_failure().why.empty());
}

// Rates the reader would not take back as they are refuse the whole file
// (status 0, text 1041): a value wider than its column, a line end in a
// name.  A file already there keeps its content.
TEST_F(FuelFiles, RatesThatWouldReadBackOtherwiseAreRefused) {
    struct Case {
        const char* code;
        const char* name;
        float limit;
    };
    for (const Case& c : {Case{"E", "x", 1e9f}, Case{"E", "x", -1e8f}, Case{"E\nX", "x", 99999},
                          Case{"E", "two\r\nlines", 99999}}) {
        SCOPED_TRACE(c.code + std::string("/") + c.name);
        boot_bundled();
        write_file(native("keep.cst"), "precious\n");
        FUELC01.NUMFUEL = 2;
        set_entry(1, "GOOD", "fine", 2, 1, {0, 0, 99999, 0.5f});
        set_entry(2, c.code, c.name, 1, 1, {0, 0, c.limit, 0.1f});
        rt::int32 st = 1;
        write_library(stored("keep.cst"), st);
        EXPECT_EQ(st, 0);
        EXPECT_GE(boxes(), 1);
        EXPECT_EQ(read_file(native("keep.cst")), "precious\n");
    }
}

// Accented codes and names fill their columns counted in characters, as
// the reader counts them: the values stay in theirs and read back as
// written, and the file written again is the same.
TEST_F(FuelFiles, AccentedNamesKeepTheirColumns) {
    boot_bundled();
    FUELC01.NUMFUEL = 2;
    set_entry(1, "QC-ÉLEC", "Hydro-Québec tarif D", 1, 1, {0, 14.04f, 1215, 0.1097f, 99999, 0.103f});
    set_entry(2, "ÉÉÉÉ", "ÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉ", 2, 4, {0, 17, 99999, 0.6f});  // 8 and 30 bytes
    rt::int32 st = 0;
    write_library(stored("acc.cst"), st);
    ASSERT_EQ(st, 1) << last_box();
    const std::string once = read_file(native("acc.cst"));
    const auto lines = lines_of(once);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[2].rfind("\"QC-ÉLEC \",\"Hydro-Québec tarif D          \",  1  1     0.0    14.040", 0), 0u)
        << lines[2];
    EXPECT_EQ(lines[3].rfind("\"ÉÉÉÉ    \",\"ÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉ               \",  2  4", 0), 0u) << lines[3];
    FUELHAND(1, st);
    ASSERT_EQ(load(stored("acc.cst")), 1) << last_box();
    ASSERT_EQ(FUELC01.NUMFUEL, 2);
    EXPECT_EQ(FUELC02.FUELNAM(1).trimmed(), "QC-ÉLEC");
    EXPECT_EQ(FUELC02.FUELDOC(1).trimmed(), "Hydro-Québec tarif D");
    EXPECT_NEAR(FUELC01.FUELDAT(1, 4), 0.110f, 1e-6);  // three decimals
    EXPECT_NEAR(FUELC01.FUELDAT(1, 5), 99999, 1e-3);
    EXPECT_NEAR(FUELC01.FUELDAT(1, 6), 0.103f, 1e-6);
    EXPECT_EQ(FUELC02.FUELNAM(2).trimmed(), "ÉÉÉÉ");
    EXPECT_EQ(FUELC02.FUELDOC(2).trimmed(), "ÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉ");
    EXPECT_EQ(FUELC01.FUELUNT(2), 4);
    write_library(stored("acc.cst"), st);
    ASSERT_EQ(st, 1) << last_box();
    EXPECT_EQ(read_file(native("acc.cst")), once);
}

// A count line of 90 with 90 entry lines loads the first 80.
TEST_F(FuelFiles, CountAboveCapacityLoadsEighty) {
    boot_bundled();
    std::string text = "   90     \"x\"\n\"(1x,a8, 3x, a30, 2x, 2i3,   5(f8.1,f10.3) )~\"\n";
    for (int i = 1; i <= 90; ++i) {
        char code[9];
        std::snprintf(code, sizeof code, "R%-7d", i);
        text += std::string("\"").append(code) + "\",\"" + std::string(30, 'n') + "\",  1  1" +
                "     0.0     1.000 99999.0     0.100     0.0     0.000     0.0     0.000     0.0     0.000\n";
    }
    write_file(native("ninety.cst"), text);
    ASSERT_EQ(load(stored("ninety.cst")), 1) << last_box();
    EXPECT_EQ(FUELC01.NUMFUEL, 80);
    EXPECT_EQ(FUELC02.FUELNAM(80).trimmed(), "R80");
}

// Files the text reader cannot take go to the host's loader; a code it
// delivers as three letters, a NUL and junk becomes the letters and blanks.
TEST_F(FuelFiles, UnreadableTextGoesToTheHostLoaderAndNulsAreCut) {
    boot_bundled();
    static int calls;
    calls = 0;
    set_fuel_cost_loader([](const char*) {
        ++calls;
        FUELC01.NUMFUEL = 1;
        std::memcpy(FUELC02.FUELNAM(1).c, "ABC\0xyzw", 8);
        std::memcpy(FUELC02.FUELDOC(1).c, "Name\0garbage garbage garbage!!", 30);
        FUELC01.FUELTYP(1) = 1;
    });
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"blank count", "          \"x\"\n"},
        {"zero count", "    0\n"},
        {"fewer lines than the count",
         "    2\n\"(1x,a8, 3x, a30, 2x, 2i3,   5(f8.1,f10.3) )~\"\n\"A       \",\"a                             \",  1  1"
         "     0.0     1.000 99999.0     0.100     0.0     0.000     0.0     0.000     0.0     0.000\n"},
        {"a bad number", "    1\n\"(1x,a8, 3x, a30, 2x, 2i3,   5(f8.1,f10.3) )~\"\n\"A       \",\"a       "
                         "                      \",  x  1\n"},
        {"binary", std::string("\x01\x02\x03\x00\xff", 5)},
        {"a format with a huge skip", "    1\n\"(1x,a8,2147483647X,a30,2i3,999999999(f8.1))~\"\nA\n"},
        {"a deeply nested format", "    1\n\"" + std::string(200, '(') + "A" + std::string(200, ')') + "~\"\nA\n"},
        {"not a format", "    1\n\"hello~\"\nA\n"},
    };
    for (const auto& c : cases) {
        calls = 0;
        write_file(native("odd.flc"), c.text);
        EXPECT_EQ(load(stored("odd.flc")), 1) << c.what;
        EXPECT_EQ(calls, 1) << c.what;
        ASSERT_EQ(FUELC01.NUMFUEL, 1) << c.what;
        EXPECT_EQ(FUELC02.FUELNAM(1).str(), "ABC     ") << c.what;
        EXPECT_EQ(FUELC02.FUELDOC(1).trimmed(), "Name") << c.what;
    }
}

// The host's loader loads nothing and no default rates are installed: no
// library, status 0 and the failure alert; no loader at all is the same.
TEST_F(FuelFiles, NothingLoadedIsAFailureNotACrash) {
    boot_bundled();
    set_fuel_cost_loader(nullptr);
    write_file(native("odd.flc"), "junk\n");
    EXPECT_EQ(load(stored("odd.flc")), 0);
    EXPECT_EQ(FUELC01.NUMFUEL, 0);
    EXPECT_EQ(boxes(), 1);
    EXPECT_NE(last_box().find("not loaded"), std::string::npos) << last_box();
}

// A name that exists nowhere: alert 152 with text 1130 and the name.
TEST_F(FuelFiles, MissingFileShowsTheNotFoundMessage) {
    boot_bundled();
    EXPECT_EQ(load("Nowhere.CST"), 0);
    ASSERT_EQ(boxes(), 1);
    EXPECT_NE(last_box().find("not found or not opened"), std::string::npos) << last_box();
    EXPECT_NE(last_box().find("Nowhere.CST"), std::string::npos) << last_box();
}

// A name without folder is found in the alternative folders (Dat\), and
// HFILE1 receives the full name; the samples round-trip unchanged.
TEST_F(FuelFiles, SamplesAreFoundInTheAlternativeFoldersAndRoundTrip) {
    boot_bundled();
    for (const char* name : {"Ontario.CST", "Quebec.CST"}) {
        FILNAM.HFILE1 = name;
        rt::int32 st = 0;
        FUELHAND(2, st);
        ASSERT_EQ(st, 1) << name << last_box();
        EXPECT_EQ(FUELC01.NUMFUEL, 5);
        EXPECT_EQ(FUELC01.FCFLdd, 1);
        EXPECT_NE(FILNAM.HFILE1.trimmed().find("Dat"), std::string::npos) << FILNAM.HFILE1.trimmed();
        EXPECT_EQ(FUELC02.FCFILN.trimmed(), FILNAM.HFILE1.trimmed());
        const auto original = lines_of(read_file(rt::resolve_path(FILNAM.HFILE1.trimmed())));
        write_library(stored(name), st);
        ASSERT_EQ(st, 1);
        const auto again = lines_of(read_file(native(name)));
        ASSERT_EQ(again.size(), original.size());
        for (std::size_t k = 1; k < again.size(); ++k) EXPECT_EQ(again[k], original[k]) << name << " line " << k;
    }
}

// The report lists each fuel type's entries with their blocks, and the
// no-entry line for a type without one.
TEST_F(FuelFiles, ReportListsBlocksAndTypesWithoutEntries) {
    boot_copy();
    DEVICE.LISTUN = 3;
    FUELC01.NUMFUEL = 2;
    set_entry(1, "E2", "Two blocks", 1, 1, {0, 5, 100, 0.1f, 200, 0.2f, 0, 0, 300, 0.3f});
    set_entry(2, "G1", "Gas", 2, 4, {0, 10, 99999, 0.45f});
    FILNAM.HFILE1 = stored("lib.flc");
    rt::int32 st = 0;
    FUELHAND(7, st);
    ASSERT_NE(st, 0);
    EXPECT_EQ(DEVICE.IFDESC, 1);
    // Title 3, the first entry 10 + its three positive limits, the second
    // 10 + 1, and 2 for each fuel type without an entry.
    EXPECT_EQ(DEVICE.LINCNT, 3 + 13 + 11 + 3 * 2);
    const auto lines = report_lines();
    EXPECT_TRUE(has_line(lines, "E2"));
    EXPECT_TRUE(has_line(lines, "block 1"));
    EXPECT_TRUE(has_line(lines, "block 2"));
    EXPECT_FALSE(has_line(lines, "block 3"));  // the list stops at the first limit of 0
    EXPECT_TRUE(has_line(lines, "m3"));        // the unit name of gas unit 4
    // The library is named as this machine names it.
    EXPECT_TRUE(has_line(lines, native("lib.flc").string()));
    EXPECT_FALSE(has_line(lines, "Z:\\"));
    int none = 0;
    for (const auto& l : lines)
        if (l.find("No rate entry") != std::string::npos) ++none;
    EXPECT_EQ(none, 3);  // oil, propane, wood
    EXPECT_NE(lines.back().find("No rate entry"), std::string::npos) << lines.back();
}

}  // namespace
}  // namespace econ_test
