// Weather years: names with their year, the years of the meter analysis and
// their daily temperatures.
#include "test_common.h"

#include <cmath>
#include <filesystem>

#include "reconcile_fixture.h"

namespace {
using qor::int32;
using qor::real4;
namespace fs = std::filesystem;

// The slots live in the global blocks MCP001 and MCP002, so a test that calls slots() again
// overwrites the same entries.
class YearsTest : public rectest::ReconcileTest {
protected:
    // Year slots with the given years and station names, weather from the
    // bundled 2014 file.
    void slots(std::initializer_list<std::pair<int, const char*>> years) {
        auto& W = qor::MCP001;
        auto& N = qor::MCP002;
        W.RUNOPT(1) = 1;
        int K = 0;
        for (const auto& [y, name] : years) {
            ++K;
            W.AHIND(K, 1) = y;
            W.AHIND(K, 9) = 2;
            W.RUNTYP(K) = -13;
            N.WCITY(K, 1) = name;
            N.WCITY(K, 2) = "Ontario";
            // One file serves every slot, so the years under test come from AHIND and the names
            // alone; 2001 and 2002 are accepted although the file is of 2014.
            N.CTYFIL(K) = rt::to_stored_path((bundled() / "Reconcile" / "Ottawa2014.WTH").string());
        }
        // The count limits what is in use: nothing clears the slots above K, which keep what a
        // longer earlier list put there.
        W.RUNOPT(7) = K;
    }
};

TEST_F(YearsTest, NamesOfLaterYears) {
    struct Case {
        const char* name;
        int offset;
        int32 status, year;
        const char* next;
    };
    // The new year must fit the digits the name has: 98 + 1 = 99 fits two, 98 + 2 = 100 does not
    // and gives status 1. One digit or five are refused even at offset 0.
    const Case cases[] = {{"Ottawa2014", 1, 0, 2015, "Ottawa2015"}, {"STATION98", 1, 0, 99, "STATION99"},
                          {"STATION98", 2, 1, 0, "unchanged"},      {"Ottawa 4", 0, 1, 0, "unchanged"},
                          {"Ottawa20145", 0, 1, 0, "unchanged"},   {"X201", 3, 0, 204, "X204"}};
    for (const Case& c : cases) {
        rt::FText<20> next;
        // A known text beforehand shows that a refused name leaves the output untouched.
        next = "unchanged";
        int32 year = -1, st = -1;
        qor::MYSTYR(c.offset, c.name, next, year, st);
        EXPECT_EQ(st, c.status) << c.name << " +" << c.offset;
        if (st == 0) { EXPECT_EQ(year, c.year) << c.name; }
        EXPECT_EQ(next.trimmed(), c.next) << c.name;  // never asterisks in a name
    }
}

TEST_F(YearsTest, YearsMustFollowEachOtherAtOneStation) {
    boot_core();
    int32 st = 0;
    slots({{2001, "TORONTO 2001"}, {2003, "TORONTO 2003"}});
    // On failure the status is the number passed in first, here 803; on success it is 0.
    qor::METCAL(803, st, 1);
    EXPECT_EQ(st, 803);
    EXPECT_TRUE(shown("not consecutive")) << last_box();

    // The status still holds 803 from the refused set, so the 0 below shows that METCAL resets it.
    slots({{2002, "TORONTO 2002"}, {2001, "TORONTO 2001"}});  // sorted by year; year at character 9
    qor::METCAL(803, st, 1);
    EXPECT_EQ(st, 0) << last_box();
    EXPECT_EQ(qor::MCP001.ANFLAG(9), 2001);
    EXPECT_EQ(qor::MCP001.ANFLAG(11), 2002);
    EXPECT_EQ(qor::MCP001.ANFLAG(1), 1);

    // Equal names that carry no year are refused with the same message as names of two stations.
    slots({{2001, "TORONTO"}, {2002, "TORONTO"}});
    qor::METCAL(803, st, 1);
    EXPECT_EQ(st, 803);
    EXPECT_TRUE(shown("differ beyond their year")) << last_box();

    slots({{2001, "TORONTO 2001"}, {2002, "OTTAWA 2002"}});
    qor::METCAL(803, st, 1);
    EXPECT_EQ(st, 803);
    // ANFLAG(1) was 1 after the accepted set above; a refused one leaves it 0.
    EXPECT_EQ(qor::MCP001.ANFLAG(1), 0);
}

TEST_F(YearsTest, NoAssociationFileBesideTheDirectory) {
    coretest::TempDir program;
    // The file is removed from a private copy, so the bundled directory the other tests use stays
    // whole.
    copy_bundled(program.path);
    fs::remove(program.path / "WTH910.DLY");
    userdir = std::make_unique<coretest::TempDir>();
    ASSERT_NE(boot(userdir->path, program.path), 0);
    qor::install_core_steps();
    slots({{2001, "TORONTO 2001"}});
    int32 st = 0;
    qor::METCAL(803, st, 1);
    EXPECT_EQ(st, 803);
    EXPECT_TRUE(shown("association file")) << last_box();
}

TEST_F(YearsTest, AYearWhoseWeatherIsGoneFailsTheTemperatures) {
    boot_core();
    slots({{2001, "TORONTO 2001"}, {2002, "TORONTO 2002"}});
    // This must follow slots(), which writes a valid path into each slot it fills.
    qor::MCP002.CTYFIL(2) = rt::to_stored_path((userdir->path / "gone.WTH").string());
    int32 st = 0;
    qor::METCAL(803, st, 1);
    EXPECT_EQ(st, 803);
    EXPECT_EQ(qor::MCP001.ANFLAG(1), 0);
    EXPECT_TRUE(shown("daily temperatures")) << last_box();
}

TEST_F(YearsTest, TemperatureFileAndGeneratedYears) {
    boot_core();
    auto& W = qor::MCP001;
    // A file of 1999, March to May: 31 + 30 + 31 days, 11 a line.
    std::string text = rt::fwrite("(4I5,A40)", {1999, 3, 1999, 5, "Test station"}) + "\n";
    const int days[] = {31, 30, 31};
    for (int m = 0; m < 3; ++m) {
        text += rt::fwrite("(3I5)", {1999, 3 + m, days[m]}) + "\n";
        // A line ends after each 11th value and at the month's end, so 31 days give lines of 11,
        // 11 and 9 and the next month's header starts on a new line.
        for (int d = 0; d < days[m]; ++d) text += rt::fwrite("(F7.2)", {1.0f}) + ((d % 11 == 10 || d == days[m] - 1) ? "\n" : "");
    }
    const fs::path file = userdir->path / "T1999.DAY";
    coretest::write_file(file, text);
    W.AHIND(1, 1) = 1999;
    int32 st = 1;
    qor::GETTMP(0, 1, rt::to_stored_path(file.string()), st, 0);
    EXPECT_EQ(st, 0);
    EXPECT_EQ(W.AHIND(1, 7), 3);
    EXPECT_EQ(W.AHIND(1, 8), 5);
    // CTEMP holds running sums: 92 days of 1.0 add up to 92 at the last day of May.
    EXPECT_FLOAT_EQ(W.CTEMP(92), 92.0f);

    // A generated leap year follows without a break: 366 days, each month
    // rising from its mean - 0.05 by 0.1 / n a day.
    for (int m = 1; m <= 12; ++m) qor::PARM.TEMP(m) = 0;
    qor::PARM.TEMP(1) = 10;
    W.AHIND(2, 1) = 2000;
    st = 2;
    qor::GENTMP(2, 2000, "x", st, 0);
    EXPECT_EQ(st, 0);
    // The first of January adds 10 - 0.05 = 9.95 to the sum carried over from day 92.
    EXPECT_FLOAT_EQ(W.CTEMP(93) - W.CTEMP(92), 9.95f);
    // January: 31 * 9.95 + 0.1/31 * (0 + 1 + ... + 30) = 308.45 + 1.5.
    EXPECT_NEAR(W.CTEMP(92 + 31) - W.CTEMP(92), 309.95f, 1e-3f);
    // Day 366 is the last one written. December's mean is 0, but its small daily rise still makes
    // the last day's sum differ from the day before.
    EXPECT_EQ(W.CTEMP(92 + 367), 0.0f);
    EXPECT_NE(W.CTEMP(92 + 366), W.CTEMP(92 + 365));

    // Another year adds nothing and keeps the status.
    st = 3;
    qor::GENTMP(3, 2001, "x", st, 0);
    EXPECT_EQ(st, 3);
    EXPECT_EQ(W.AHIND(3, 7), 1);
    EXPECT_EQ(W.AHIND(3, 8), 12);
}

TEST_F(YearsTest, LaterYearFilesBesideTheFirst) {
    boot_core();
    // Only 2014 and 2015 beside the first file: three years asked, two
    // prepared, alert 910, status 0.
    const fs::path dir = userdir->path / "weather";
    fs::create_directories(dir);
    for (const char* f : {"Ottawa2014.WTH", "Ottawa2015.WTH"}) fs::copy_file(bundled() / "Reconcile" / f, dir / f);
    auto& W = qor::MCP001;
    int32 st = 0;
    qor::RECOPT(0, nullptr, st);
    W.RUNOPT(1) = 1;
    W.RUNOPT(2) = 3;
    qor::RAWDAT.WTHRF = -13;
    qor::FILNAM.HFILES(2) = rt::to_stored_path((dir / "Ottawa2014.WTH").string());
    qor::RECOPT(2, nullptr, st);
    EXPECT_EQ(st, 0);
    EXPECT_EQ(W.RUNOPT(7), 2);
    EXPECT_EQ(W.RUNTYP(3), 0);
    EXPECT_TRUE(shown("later year is missing")) << last_box();

    // A name whose later year no longer fits its digits is refused.
    fs::copy_file(bundled() / "Reconcile" / "Ottawa2014.WTH", dir / "Station98.WTH");
    // Station99 exists, so the refusal comes from the third year, 98 + 2 = 100, and not from a
    // missing second file.
    fs::copy_file(bundled() / "Reconcile" / "Ottawa2015.WTH", dir / "Station99.WTH");
    qor::FILNAM.HFILES(2) = rt::to_stored_path((dir / "Station98.WTH").string());
    W.RUNOPT(2) = 3;
    qor::RECOPT(2, nullptr, st);
    EXPECT_EQ(st, 561);
    // Unlike the missing file above, which still leaves two years prepared, this refusal prepares
    // none.
    EXPECT_EQ(W.RUNOPT(7), 0);
}
}  // namespace
