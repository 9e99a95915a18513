// Every export and home report file of a house whose file name, client and
// identifier hold commas, double quotes, accents and a line end is read
// whole by a strict reader of separated values (RFC 4180 with the file's
// own separator), and gives the client's name back.
#include "test_common.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core_test.h"
#include "runs_support.h"
#include "separated_values.h"
#include "home_table.h"
#include "qor/blocks/all.h"
#include "qor/calc.h"
#include "qor/core.h"
#include "qor/export.h"
#include "qor/house.h"
#include "qor/quickentry.h"
#include "qor/runs.h"
#include "qor/services.h"
#include "rt/paths.h"

namespace {
using namespace qor;
using coretest::read_file;
using coretest::write_file;
namespace fs = std::filesystem;

using coretest::read_strict;
using coretest::Records;

std::string rtrim(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// The fields of the column named `name` in the heading record.
std::string column(const Records& r, const std::string& name) {
    if (r.size() < 2) return "?";
    const auto at = std::find(r[0].begin(), r[0].end(), name);
    if (at == r[0].end()) return "?";
    const std::size_t k = std::size_t(at - r[0].begin());
    return k < r[1].size() ? rtrim(r[1][k]) : "?";
}

const char* const kClient = "Dupont, \"Élise\" & Fils\nLtée";
const char* const kClientRead = "Dupont, \"Élise\" & Fils Ltée";  // the line end becomes a blank
const char* const kFile = "Maison \"Côté\", n°1.hdf";

class HostileHouse : public runstest::RunsTest {
protected:
    void SetUp() override {
        RunsTest::SetUp();
        if (HasFatalFailure()) return;
        // The reference house under a hostile name, client and identifier.
        rt::int32 st = 0;
        RAWCHR.HSEID0(1) = kClient;
        RAWCHR.HSEID0(2) = "12, rue \"du Lac\"";
        RAWCHR.FileID = "ID, \"7\"\né";
        FILNAM.HFILES(1) = stored(kFile);
        FILNAM.HFILE1 = stored(kFile);
        HSEHND(3, st);
        ASSERT_TRUE(fs::exists(home.path / kFile));
        FILNAM.HFILE1 = stored(kFile);
        HSEHND(2, st);
        ASSERT_EQ(st, 1);
        FILNAM.HFILES(1) = FILNAM.HFILE1;
    }
    // The file read whole by the strict reader; every record with as many
    // fields as the first when `rows` says so.
    Records read(const fs::path& p, char sep, bool rows = true) {
        Records r;
        std::string why;
        EXPECT_TRUE(fs::exists(p)) << p;
        EXPECT_TRUE(read_strict(read_file(p), sep, r, why)) << p << ": " << why;
        if (rows)
            for (const auto& rec : r) EXPECT_EQ(rec.size(), r.at(0).size()) << p;
        return r;
    }
    static bool calculate() {
        rt::int32 mode = 3;
        CALRPT(mode);
        return mode == 3 && RAWDAT.GENDES(13) > 0;
    }
};

TEST_F(HostileHouse, TheStandardsAndTheRatingExportsReadBack) {
    const std::string stem = "Maison \"Côté\", n°1";
    for (const rt::int32 tab : {1, 0}) {
        DEVICE.LSWTCH(13) = tab;
        PFILE1.FILELIST(1) = stored(kFile);
        rt::int32 status = 0;
        ASTEXPORT(status);
        ASSERT_EQ(status, 1) << (boxes() ? last_box() : "");
        const Records r = read(home.path / (stem + ".Tsv"), tab ? '\t' : '|');
        ASSERT_EQ(r.size(), 2u);
        EXPECT_EQ(column(r, "ClientName"), kClientRead);
        EXPECT_EQ(column(r, "FileID"), "ID, \"7\" é");
        // The rating export of the house and itself (the core finds names
        // without regard to case: the standard's file goes first).
        fs::remove(home.path / (stem + ".Tsv"));
        PFILE1.FILELIST(1) = stored(kFile);
        PFILE1.FILELIST(2) = stored(kFile);
        status = 0;
        DEVICE.LSWTCH(13) = tab;
        UPGRPT(status);
        ASSERT_EQ(status, 1) << (boxes() ? last_box() : "");
        const Records u = read(home.path / (stem + ".TSV"), tab ? '\t' : '|');
        ASSERT_EQ(u.size(), 2u);
        EXPECT_EQ(column(u, "ClientName"), kClientRead);
        fs::remove(home.path / (stem + ".TSV"));
    }
}

TEST_F(HostileHouse, TheFileExportTheDescriptionAndTheUserExportReadBack) {
    ASSERT_TRUE(calculate());
    // The file export: one record, the client second.
    FILNAM.HFILE1 = stored("values.txt");
    rt::int32 status = -1;
    FILEXP(status);
    ASSERT_EQ(status, 0);
    const Records v = read(home.path / "values.txt", ',');
    ASSERT_EQ(v.size(), 1u);
    ASSERT_GT(v[0].size(), 2u);
    EXPECT_EQ(rtrim(v[0][1]), kClientRead);
    // The house description, whose header names the house file.
    ASSERT_TRUE(write_house_description((home.path / "description.Txt").string()));
    const Records d = read(home.path / "description.Txt", '\t', false);
    ASSERT_GT(d.size(), 10u);
    EXPECT_NE(d[0].at(1).find("Maison \"Côté\", n°1"), std::string::npos) << d[0].at(1);
    // The user export after each calculation.
    write_file(home.path / "Export.Qor", "FileID,ClientName,\nHouseVolume\nENDSELECT\n");
    reset_export_state();
    install_core_steps();
    ASSERT_TRUE(calculate());
    ASSERT_TRUE(calculate());
    const Records u = read(home.path / "Export.CSV", ',');
    ASSERT_EQ(u.size(), 3u);
    EXPECT_EQ(column(u, "ClientName"), kClientRead);
    EXPECT_EQ(column(u, "FileID"), "ID, \"7\" é");
}

TEST_F(HostileHouse, TheHomeReportFilesReadBack) {
    PFILE1.FILELIST(1) = stored(kFile);
    PFILE1.FILELIST(2).blank();
    rt::int32 status = -1;
    HOMRPT(1, status);
    ASSERT_EQ(status, 1) << (boxes() ? last_box() : "");
    const Records r = read(home.path / "Maison \"Côté\", n°1.Txt", '\t');
    ASSERT_EQ(r.size(), 2u);
    ASSERT_EQ(r[0].size(), 85u);
    EXPECT_EQ(column(r, "ClientN"), kClientRead);
    // The identifier whole, not its first 14 characters.
    EXPECT_EQ(column(r, "AuditID"), "ID, \"7\" é");
    EXPECT_EQ(column(r, "HouseFile"), "Maison \"Côté\", n°1");
    // The fuel-use file of application 12.
    std::string sup = (home.path / "fuel.Txt").string();
    rt::int32 e = -1;
    EXPIRV(sup, e);
    ASSERT_EQ(e, 0);
    const Records s = read(home.path / "fuel.Sup", '\t');
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].size(), 21u);
}

// The strict reader itself refuses what breaks the rules.
TEST(StrictReader, RefusesBareQuotesOpenQuotesAndBareLineEnds) {
    Records r;
    std::string why;
    EXPECT_TRUE(read_strict("a,\"b,\"\"c\"\"\r\nd\"\"\",e\r\n", ',', r, why)) << why;
    EXPECT_FALSE(read_strict("a,b \"c\"\r\n", ',', r, why));
    EXPECT_FALSE(read_strict("\"a\" ,b\r\n", ',', r, why));
    EXPECT_FALSE(read_strict("\"a,b\r\n", ',', r, why));
    EXPECT_FALSE(read_strict("a,b\n", ',', r, why));
    EXPECT_FALSE(read_strict("a,b", ',', r, why));
}

}  // namespace
