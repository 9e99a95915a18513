// The home report: its fixed table, heading and value lines, the fuel-use
// file, and the runs that write the files of one or two houses with the
// pass file and SCHEMA.INI, giving the core its house back every time.
#include "test_common.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "core_test.h"
#include "runs_support.h"
#include "home_table.h"
#include "qor/blocks/all.h"
#include "qor/core.h"
#include "qor/export.h"
#include "qor/quickentry.h"
#include "qor/house.h"
#include "qor/run_outcome.h"
#include "qor/runs.h"
#include "qor/services.h"
#include "rt/paths.h"

namespace {
using namespace qor;
using coretest::read_file;

std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : s) {
        if (c == sep) {
            out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    out.push_back(cur);
    return out;
}
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    for (auto& l : split(text, '\n')) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        out.push_back(l);
    }
    if (!out.empty() && out.back().empty()) out.pop_back();
    return out;
}

class HomeTable : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        reset_runs_state();
        auto& t = home_table();
        t.NumVar = 85;
        AINISTR();
        for (int k = 1; k <= 85; ++k) t.IWANT(k) = k;
    }
    // The value of column `name` in the value line of the house in the core.
    std::string value(const std::string& name, rt::real4 orig = 0) {
        auto& t = home_table();
        t.CSVALS = "?", t.CsvLen = 0;
        EXPNAM();
        const auto heads = split(home_line(), '\t');
        t.CSVALS = "?", t.CsvLen = 0;
        EXPECM(1, 0, orig);
        const auto values = split(home_line(), '\t');
        EXPECT_EQ(heads.size(), 85u);
        EXPECT_EQ(values.size(), 85u) << home_line();
        for (std::size_t i = 0; i < heads.size() && i < values.size(); ++i)
            if (heads[i] == "\"" + name + "\"") return values[i];
        return "?";
    }
};

TEST_F(HomeTable, TheFixedCodesGiveTwentyTwoFormats) {
    const auto& t = home_table();
    EXPECT_EQ(t.NumFmp, 22);
    EXPECT_EQ(t.FMTPTR(12), 5);
    EXPECT_EQ(t.FMTPTR(23), 1);
    EXPECT_EQ(t.FMTSPC(1).trimmed(), "(A14,a1)");
    EXPECT_EQ(t.FMTSPC(13).trimmed(), "(F8.1)");
    EXPECT_EQ(t.FMTWID(14), 9);  // F9.2
    EXPECT_EQ(t.VTYPES(15), 3);  // I4
}

TEST_F(HomeTable, TheHeadingHoldsEightyFiveQuotedNames) {
    EXPNAM();
    const std::string h = home_line();
    EXPECT_EQ(h.size(), 964u);
    EXPECT_EQ(h.substr(0, 21), "\"AuditID\"\t\"NumOfECMs\"");
    EXPECT_EQ(std::count(h.begin(), h.end(), '\t'), 84);
    EXPECT_EQ(std::count(h.begin(), h.end(), '"'), 170);
    EXPECT_EQ(h.back(), '"');
}

TEST_F(HomeTable, ValuesAreFormattedByTheirColumns) {
    auto& t = home_table();
    t.CSVALS = "?", t.CsvLen = 0;
    TSVAL1(2, "", 12.34f, 0, 13);  // F8.1
    EXPECT_EQ(home_line(), "    12.3");
    TSVAL1(2, "", 123456789.0f, 0, 13);
    TSVAL1(1, "ab", 0, 0, 12);  // A7
    TSVAL1(3, "", 0, 42, 15);   // I4
    EXPECT_EQ(home_line(), "    12.3\t********\t\"ab     \"\t  42");
}

TEST_F(HomeTable, ColumnValuesFollowTheirRules) {
    RAWCHR.IUNITS() = "M";
    FILNAM.HFILN = "a.b.hse";
    EXPECT_EQ(value("HouseFile"), "\"a.b                             \"");
    FILNAM.HFILN = "ab";
    EXPECT_EQ(value("HouseFile").substr(0, 4), "\"ab ");
    EXPECT_EQ(value("ECMSp+DHW"), "     0.0");
    RAWDAT.GENDAT(78) = -2.5f;
    EXPECT_EQ(value("CheersRate"), "     0.0");
    RAWDAT.GENDES(151) = 2;
    EXPECT_EQ(value("DepressExhaust"), "  -888.0");
    EXPECT_EQ(value("OrigSp+DHW", 36.0f), "    10.0");
    // Hot-water use: imperial gallons and US gallons into litres.
    RAWDAT.HOTWAT = 10.0f;
    RAWCHR.IUNITS() = "I";
    EXPECT_EQ(value("DHWconsump"), "  45.5");
    RAWCHR.IUNITS() = "U";
    EXPECT_EQ(value("DHWconsump"), "  37.9");
    // The file's figures are metric whatever the house's units: the
    // envelope area the calculation keeps in m2 as it is, an imperial
    // house's leakage area of 10 in2 as 10 x 6.4516 = 64.5 cm2 and the
    // rating's 10 cfm as 10 x 0.471947 = 4.7 L/s.
    CALDAT.Sarea = 100.0f;
    RAWDAT.LEAKAR = 10.0f;
    RAWDAT.GENDAT(79) = 10.0f;
    for (const char* u : {"M", "I"}) {
        SCOPED_TRACE(u);
        RAWCHR.IUNITS() = u;
        const bool metric = u[0] == 'M';
        EXPECT_EQ(value("Sarea"), " 100.0");
        EXPECT_EQ(value("LEAKAR"), metric ? "    10.0" : "    64.5");
        EXPECT_EQ(value("CheersExtFlow"), metric ? "    10.0" : "     4.7");
    }
    // Wood in MJ always becomes kWh; electricity follows the unit factor.
    RAWCHR.IUNITS() = "M";
    SUMMR1.FULSUM(3) = 3600.0f;
    SUMMR1.JFUEL(3) = 5;
    SUMMR1.FULSUM(4) = 360.0f;
    SUMMR1.JFUEL(4) = 1;
    EXPECT_EQ(value("WoodEn"), "  1000.0");
    EXPECT_EQ(value("ElectricEn"), "   100.0");
    // Blank file identifier: the file name, extension included.
    FILNAM.HFILN = "longhousename.hse";
    RAWCHR.FileID.blank();
    // The whole identifier, not its first 14 characters.
    EXPECT_EQ(value("AuditID"), "\"longhousename.hse" + std::string(15, ' ') + "\"");
    // A run's copy named by the house file it was made of (the user's
    // Basic.hse, read as Basic-1.hdf in a working folder): the file opened,
    // in the identifier and the house file's column; another copy keeps its
    // own name, and so does the copy once named by itself again.
    name_house_copy("/work/Basic-1.hdf", "/home/u/Basic.hse");
    FILNAM.HFILN = "Basic-1.hdf";
    EXPECT_EQ(value("AuditID"), "\"Basic.hse" + std::string(23, ' ') + "\"");
    EXPECT_EQ(value("HouseFile").substr(0, 7), "\"Basic ");
    FILNAM.HFILN = "Other.hdf";
    EXPECT_EQ(value("AuditID"), "\"Other.hdf" + std::string(23, ' ') + "\"");
    name_house_copy("Basic-1.hdf", "Basic-1.hdf");
    FILNAM.HFILN = "Basic-1.hdf";
    EXPECT_EQ(value("AuditID"), "\"Basic-1.hdf" + std::string(21, ' ') + "\"");
    FILNAM.HFILN = "longhousename.hse";
    EXPECT_EQ(value("Builder"), "\"               \"");
    // Storeys: 1, 1, 2, 2, 3 for 1..5, 2 above.
    const int storeys[][2] = {{0, 1}, {1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {6, 2}};
    for (const auto& s : storeys) {
        RAWDAT.GENDES(2) = rt::int16(s[0]);
        EXPECT_EQ(value("NumStorey"), std::to_string(s[1])) << s[0];
    }
}

// The base loads of a day as a year (x 365) and the volume of an
// imperial house in m3 (ft3 / 35.31467), worked out by hand.
TEST_F(HomeTable, AnnualBaseLoadsAndTheVolumeOfAnImperialHouse) {
    RAWCHR.IUNITS() = "M";
    RAWDAT.GENDAT(12) = 3.0f;   // lighting, kWh/day
    RAWDAT.GENDAT(13) = 14.0f;  // appliances
    RAWDAT.GENDAT(14) = 2.5f;   // other
    RAWDAT.EXTELC = 4.0f;       // exterior use
    EXPECT_EQ(value("AnLiteEn"), "  1095.0");
    EXPECT_EQ(value("AnApplEn"), "  5110.0");
    EXPECT_EQ(value("AnOtherEn"), "   912.5");
    EXPECT_EQ(value("AnExteriorEn"), "  1460.0");
    RAWDAT.HSEVOL = 634.0f;
    EXPECT_EQ(value("Volume"), " 634.00");
    RAWCHR.IUNITS() = "I";
    RAWDAT.HSEVOL = 17657.335f;  // 500 m3 in ft3
    EXPECT_EQ(value("Volume"), " 500.00");
}

// The wall construction is item GENDES(3) of list 67, item 1 outside 1 to
// 9, in the language of the core's texts; no list look-up fails.
TEST_F(HomeTable, TheWallConstructionIsAnItemOfItsList) {
    boot_bundled();  // the core's texts of both languages
    struct Case {
        int code;
        const char* en;
        const char* fr;
    };
    const Case cases[] = {{0, "Wood frame", "Ossature de bois"},        {1, "Wood frame", "Ossature de bois"},
                          {2, "Concrete block", "Blocs de béton"},      {7, "Log", "Rondins"},
                          {9, "Solid brick or stone", "Maçonnerie pleine de brique ou de pierre"},
                          {10, "Wood frame", "Ossature de bois"},       {-3, "Wood frame", "Ossature de bois"}};
    auto text = [](const std::string& v) {
        EXPECT_EQ(v.size(), 66u) << v;  // A64 in quotes
        std::string t = v.size() > 2 ? v.substr(1, v.size() - 2) : v;
        while (!t.empty() && t.back() == ' ') t.pop_back();
        return t;
    };
    for (const Case& c : cases) {
        RAWDAT.GENDES(3) = rt::int16(c.code);
        EXPECT_EQ(text(value("WallConstr")), c.en) << c.code;
    }
    std::string why;
    ASSERT_TRUE(use_language('F', why)) << why;
    struct English {
        ~English() {
            std::string ignored;
            use_language('E', ignored);
        }
    } back;
    for (const Case& c : cases) {
        RAWDAT.GENDES(3) = rt::int16(c.code);
        EXPECT_EQ(text(value("WallConstr")), c.fr) << c.code;
    }
    EXPECT_EQ(boxes(), 0) << last_box();
}

// A tab or line end inside a value never splits the line; a double quote
// is doubled inside the quoted field, as a reader of quoted fields takes it.
TEST_F(HomeTable, ATabOrLineEndNeverSplitsTheLineAndQuotesAreDoubled) {
    RAWCHR.HSEID0(1) = "Smith\tand \"Co\"\r\n";
    EXPECT_EQ(value("ClientN"), "\"Smith and \"\"Co\"\"  " + std::string(14, ' ') + "\"");
}

TEST_F(HomeTable, TheFuelUseFileSumsByFuelAndEndUse) {
    coretest::TempDir dir;
    RAWCHR.IUNITS() = "M";
    auto& S = SUMMR1;
    for (int e = 1; e <= 32; ++e) S.FULSUM(e) = 0, S.JFUEL(e) = 0, S.PTRS(e) = 0;
    struct Entry {
        int e, fuel, use;
        float mj;
    } entries[] = {
        {1, 5, 1, 3600.0f},   // wood heating: 1000 kWh
        {2, 1, 4, 180.0f},    // electric appliances
        {3, 1, 4, 180.0f},    // added to the same place: 100 kWh
        {4, 2, 3, 0.00001f},  // too small
        {5, 0, 1, 999.0f},    // no fuel
        {6, 6, 1, 999.0f},    // a fuel beyond the table: skipped
        {7, 1, 5, 999.0f},    // an end use beyond the table: skipped
    };
    for (const auto& x : entries) S.FULSUM(x.e) = x.mj, S.JFUEL(x.e) = x.fuel, S.PTRS(x.e) = x.use;
    RAWCHR.FileID.blank();
    FILNAM.HFILN = "longhousename.hse";
    std::string name = rt::to_stored_path((dir.path / "test-B.Txt").string());
    rt::int32 st = -1;
    EXPIRV(name, st);
    EXPECT_EQ(st, 0);
    EXPECT_EQ(name.substr(name.size() - 10), "test-B.Sup");
    const auto l = lines(read_file(dir.path / "test-B.Sup"));
    ASSERT_EQ(l.size(), 2u);
    const auto h = split(l[0], '\t');
    const auto v = split(l[1], '\t');
    ASSERT_EQ(h.size(), 21u);
    ASSERT_EQ(v.size(), 21u);
    EXPECT_EQ(v[0], "\"longhousen\"");
    EXPECT_EQ(h[17], "\"WoodHeatEn\"");
    EXPECT_EQ(v[17], "    1000.0");
    EXPECT_EQ(h[4], "\"ElecApplEn\"");
    EXPECT_EQ(v[4], "     100.0");
    for (int i : {1, 2, 3, 5, 6, 7, 8}) EXPECT_EQ(v[std::size_t(i)], "       0.0") << h[std::size_t(i)];
}

// ---------------------------------------------------------------------------

class HomeRuns : public runstest::RunsTest {
protected:
    std::string before;
    std::string labels_before;
    void SetUp() override {
        RunsTest::SetUp();  // the core holds the reference house
        if (HasFatalFailure()) return;
        before = image();
        labels_before = labels();
        std::filesystem::copy_file(home.path / "Reference.hdf", home.path / "House1.hdf");
    }
    static std::string labels() {
        return std::string(reinterpret_cast<const char*>(&JUSTIFYDLG), sizeof(JUSTIFYDLG));
    }
    void list(const std::string& a, const std::string& b = "") {
        PFILE1.FILELIST(1).blank();
        PFILE1.FILELIST(2).blank();
        if (!a.empty()) PFILE1.FILELIST(1) = a;
        if (!b.empty()) PFILE1.FILELIST(2) = b;
    }
    rt::int32 run(int mode) {
        rt::int32 st = -1;
        HOMRPT(mode, st);
        EXPECT_EQ(image(), before) << "the core holds its house again";
        EXPECT_EQ(labels(), labels_before) << "and its unit labels";
        EXPECT_EQ(FILNAM.HFILES(1).trimmed(), stored("Reference.hdf"));
        EXPECT_FALSE(std::filesystem::exists(home.path / "LocalTmp.HDF"));
        return st;
    }
    // A copy of the reference house in imperial units.
    void imperial_copy(const std::string& name) {
        FILNAM.HFILE1 = stored("Reference.hdf");
        rt::int32 st = 0;
        HSEHND(2, st);
        CVUNIT("M", "I");
        RAWCHR.IUNITS() = "I";
        FILNAM.HFILES(1) = stored(name);
        FILNAM.HFILE1 = stored(name);
        HSEHND(3, st);
        FILNAM.HFILE1 = stored("Reference.hdf");
        HSEHND(2, st);
        METSET(1, 'M');
        FILNAM.HFILES(1) = FILNAM.HFILE1;
        before = image();
        labels_before = labels();
    }
};

TEST_F(HomeRuns, OneHouseWritesItsFileThePassFileAndTheSchema) {
    list(stored("House1.hdf"));
    ASSERT_EQ(run(1), 1) << (boxes() ? last_box() : "");
    EXPECT_EQ(boxes(), 0) << last_box();
    const auto l = lines(read_file(home.path / "House1.Txt"));
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].size(), 964u);
    EXPECT_EQ(split(l[1], '\t').size(), 85u);
    EXPECT_EQ(l[1].substr(0, 1), "\"");
    const auto p = lines(read_file(home.path / "CheersRM.Qor"));
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0], " 1 1 1 1");
    EXPECT_EQ(p[1], (home.path / "House1.Txt").string());  // the real path, not the stored form
    const std::string schema = read_file(home.path / "SCHEMA.INI");
    // UTF-8 files; the fuel-use file is named only where it is written.
    const std::string sect = "ColNameHeader=True\r\nFormat=TabDelimited\r\nCharacterSet=65001\r\n";
    EXPECT_EQ(schema, "[House1.Txt]\r\n" + sect);
    EXPECT_FALSE(std::filesystem::exists(home.path / "House1.Sup")) << "only under application class 12";
}

// Houses read from working copies, the files written into the folder the
// caller names: two houses of one name in two folders give the base and
// upgrade files there, and the pass file beside them names them.
TEST_F(HomeRuns, TheFilesGoToTheNamedFolderNamedAfterTheirHouses) {
    namespace fs = std::filesystem;
    for (const char* d : {"w1", "w2", "out"}) fs::create_directory(home.path / d);
    fs::copy_file(home.path / "House1.hdf", home.path / "w1" / "House1.hdf");
    fs::copy_file(home.path / "House1.hdf", home.path / "w2" / "House1.hdf");
    list(stored("w1/House1.hdf"), stored("w2/House1.hdf"));
    set_home_report_folder(stored("out"));
    ASSERT_EQ(run(2), 1) << (boxes() ? last_box() : "");
    set_home_report_folder("");
    EXPECT_TRUE(fs::exists(home.path / "out" / "House1-B.Txt"));
    EXPECT_TRUE(fs::exists(home.path / "out" / "House1-U.Txt"));
    EXPECT_TRUE(fs::exists(home.path / "out" / "SCHEMA.INI"));
    for (const char* d : {"w1", "w2"}) {
        EXPECT_FALSE(fs::exists(home.path / d / "House1.Txt")) << d;
        EXPECT_FALSE(fs::exists(home.path / d / "SCHEMA.INI")) << d;
    }
    EXPECT_FALSE(fs::exists(home.path / "CheersRM.Qor")) << "the data folder's pass file is left alone";
    const auto p = lines(read_file(home.path / "out" / "CheersRM.Qor"));
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[1], (home.path / "out" / "House1-B.Txt").string());
    EXPECT_EQ(p[2], (home.path / "out" / "House1-U.Txt").string());
    // Unset, the files go beside the houses again.
    list(stored("w1/House1.hdf"));
    ASSERT_EQ(run(1), 1);
    EXPECT_TRUE(fs::exists(home.path / "w1" / "House1.Txt"));
}

TEST_F(HomeRuns, TheSameHouseTwiceGivesBaseAndUpgradeFiles) {
    list(stored("House1.hdf"), stored("House1.hdf"));
    ASSERT_EQ(run(2), 1);
    EXPECT_TRUE(std::filesystem::exists(home.path / "House1-B.Txt"));
    EXPECT_TRUE(std::filesystem::exists(home.path / "House1-U.Txt"));
    const auto p = lines(read_file(home.path / "CheersRM.Qor"));
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0], " 1 2 1 1");
}

TEST_F(HomeRuns, AnImperialHouseRunsInMetricUnitsInTheRatingModes) {
    imperial_copy("Imperial.hdf");
    list(stored("Imperial.hdf"));
    ASSERT_EQ(run(3), 1);
    const auto p = lines(read_file(home.path / "CheersRM.Qor"));
    EXPECT_EQ(p[0], " 2 1 1 1");
    // Without the conversion the unit stays imperial.
    ASSERT_EQ(run(1), 1);
    EXPECT_EQ(lines(read_file(home.path / "CheersRM.Qor"))[0], " 1 1 1 2");
}

TEST_F(HomeRuns, ApplicationClassTwelveAddsTheFuelUseFile) {
    DEVICE.IODFLT(17) = 12;
    list(stored("House1.hdf"));
    ASSERT_EQ(run(1), 1);
    const auto l = lines(read_file(home.path / "House1.Sup"));
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(split(l[1], '\t').size(), 21u);
}

TEST_F(HomeRuns, ThePassFileAloneInModesFiveAndSix) {
    list("");
    ASSERT_EQ(run(5), 1);
    EXPECT_EQ(lines(read_file(home.path / "CheersRM.Qor")), std::vector<std::string>{" 1 0 1 1"});
    EXPECT_FALSE(std::filesystem::exists(home.path / "SCHEMA.INI"));
}

TEST_F(HomeRuns, FailuresWriteNoPassFile) {
    // A blank name.
    list("");
    EXPECT_EQ(run(1), 0);
    EXPECT_NE(last_box().find("File #, Length problem    1    1"), std::string::npos) << last_box();
    // The second house cannot be loaded: the first file stays.
    list(stored("House1.hdf"), stored("Missing.hdf"));
    EXPECT_EQ(run(2), 0);
    EXPECT_TRUE(std::filesystem::exists(home.path / "House1.Txt"));
    EXPECT_FALSE(std::filesystem::exists(home.path / "CheersRM.Qor"));
    EXPECT_FALSE(std::filesystem::exists(home.path / "SCHEMA.INI"));
}

TEST_F(HomeRuns, ARunningCalculationRefusesTheRun) {
    CONDAT.CVRPTR(96) = 3;
    list(stored("House1.hdf"));
    rt::int32 st = -1;
    HOMRPT(1, st);
    EXPECT_EQ(st, 0);
    EXPECT_EQ(CONDAT.CVRPTR(96), 3);
    EXPECT_FALSE(std::filesystem::exists(home.path / "House1.Txt"));
    ASSERT_GE(boxes(), 2);
    EXPECT_NE(box(boxes() - 2).find(" HOMRPT CVRPTR(87..96)"), std::string::npos);
    CONDAT.CVRPTR(96) = 0;
}

}  // namespace
