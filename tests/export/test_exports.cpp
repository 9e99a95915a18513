// The user export after each calculation, the standard's batch export and
// the file export of the current house, on the reference house.
#include <algorithm>
#include <cstring>

#include "export_support.h"
#include "qor/services.h"

namespace {
using namespace exporttest;

class Exports : public ExportTest {
protected:
    void SetUp() override {
        ExportTest::SetUp();
        boot_core();
    }
    std::vector<std::string> lines_of(const fs::path& p) {
        std::vector<std::string> lines;
        EXPECT_TRUE(crlf_lines(read_file(p), lines)) << p;
        return lines;
    }
    bool said(const std::string& text) const {
        for (int k = 0; k < boxes(); ++k)
            if (box(k).find(text) != std::string::npos) return true;
        return false;
    }
};

// --- the user export -------------------------------------------------------

TEST_F(Exports, UserExportAppendsALinePerCalculationAcrossRuns) {
    write_file(userdir->path / "Export.Qor", "FileID,HouseVolume,\nRating\nENDSELECT\n");
    const fs::path house = reference_copy();
    ASSERT_TRUE(load(house));
    ASSERT_TRUE(calculate());
    ASSERT_TRUE(calculate());
    const fs::path csv = userdir->path / "Export.CSV";
    auto lines = lines_of(csv);
    ASSERT_EQ(lines.size(), 3u);
    // The heading ends at its closing quote: a strict reader takes it.
    EXPECT_EQ(lines[0], "\"FileID\",\"HouseVolume\",\"Rating\"");
    std::vector<std::string> f;
    ASSERT_TRUE(rfc4180_fields(lines[0], f)) << lines[0];
    ASSERT_TRUE(rfc4180_fields(lines[1], f)) << lines[1];
    EXPECT_EQ(f.size(), 3u);
    EXPECT_EQ(lines[1], lines[2]);
    // The report pass after a calculation adds no line of its own.
    rt::int32 report = 2;
    qor::CALRPT(report);
    EXPECT_EQ(lines_of(csv).size(), 3u);
    // A new run of the program continues the file under the same heading;
    // a heading with the blank earlier versions wrote after it is the same
    // heading, mended.
    lines[0] += " ";
    std::string text;
    for (const auto& l : lines) text += l + "\r\n";
    write_file(csv, text);
    qor::reset_export_state();
    ASSERT_TRUE(calculate());
    EXPECT_EQ(lines_of(csv).size(), 4u);
    EXPECT_EQ(lines_of(csv)[0], "\"FileID\",\"HouseVolume\",\"Rating\"");
    // Another selection keeps the old file as a backup.
    qor::reset_export_state();
    write_file(userdir->path / "Export.Qor", "FileID\nENDSELECT\n");
    ASSERT_TRUE(calculate());
    EXPECT_EQ(lines_of(csv).size(), 2u);
    EXPECT_EQ(lines_of(userdir->path / "Export-1.CSV").size(), 4u);
}

TEST_F(Exports, UserExportWritesMetricValuesOfAnImperialHouse) {
    write_file(userdir->path / "Export.Qor", "HouseVolume\nENDSELECT\n");
    ASSERT_TRUE(load(reference_copy()));
    ASSERT_TRUE(calculate());
    const std::string metric = lines_of(userdir->path / "Export.CSV").at(1);
    qor::CVUNIT("M", "I");
    qor::RAWCHR.IUNITS() = "I";
    const float imperial_volume = qor::RAWDAT.HSEVOL;
    ASSERT_TRUE(calculate());
    EXPECT_EQ(qor::RAWCHR.IUNITS()[0], 'I');
    EXPECT_NEAR(qor::RAWDAT.HSEVOL, imperial_volume, 1e-3f * imperial_volume);
    const std::string second = lines_of(userdir->path / "Export.CSV").at(2);
    EXPECT_NEAR(std::stof(second), std::stof(metric), 0.2f);
}

// With the export off, the run's end converts nothing: a second
// calculation of an imperial house finds the house as the first left it,
// and no export file appears.
TEST_F(Exports, WithTheExportOffAnImperialHouseIsNotConvertedAndBack) {
    ASSERT_TRUE(load(reference_copy()));
    qor::CVUNIT("M", "I");
    qor::RAWCHR.IUNITS() = "I";
    ASSERT_TRUE(calculate());
    const auto sectad = qor::RAWDAT.SECTAD;
    const auto wcfrel = qor::RAWDAT.WCFREL;
    const auto window = qor::RAWDAT.WINDOW;
    ASSERT_TRUE(calculate());
    EXPECT_EQ(std::memcmp(&sectad, &qor::RAWDAT.SECTAD, sizeof sectad), 0);
    EXPECT_EQ(std::memcmp(&wcfrel, &qor::RAWDAT.WCFREL, sizeof wcfrel), 0);
    EXPECT_EQ(std::memcmp(&window, &qor::RAWDAT.WINDOW, sizeof window), 0);
    EXPECT_FALSE(fs::exists(userdir->path / "Export.CSV"));
}

TEST_F(Exports, UserExportRefusesTheBatchSwitch) {
    write_file(userdir->path / "Export.Qor", "FileID\nENDSELECT\n");
    qor::DEVICE.LSWTCH(12) = 1;
    qor::EXPORT_USER_CSV();
    EXPECT_EQ(last_box(), "EXPORT_USER_CSV can not be used with BATCH");
    EXPECT_FALSE(qor::user_export_on());
}

// --- the standard's batch export -----------------------------------------

class BatchExport : public Exports {
protected:
    rt::int32 run(const fs::path& house) {
        qor::PFILE1.FILELIST(1) = rt::to_stored_path(house.string());
        rt::int32 status = -1;
        qor::ASTEXPORT(status);
        return status;
    }
};

TEST_F(BatchExport, WritesHeadingAndValueRowsAndPutsTheCoresHouseBack) {
    ASSERT_TRUE(load(reference_copy("Core.hdf")));
    qor::RAWCHR.HSEID0(1) = "The core's own house";
    qor::DEVICE.UNTITLED = 0;
    qor::DEVICE.LSWTCH(13) = 0;
    const fs::path house = reference_copy("Export1.hdf");
    qor::DEVICE.LSWTCH(13) = 1;
    ASSERT_EQ(run(house), 1);
    const auto lines = lines_of(userdir->path / "Export1.Tsv");
    ASSERT_EQ(lines.size(), 2u);
    const auto fields = [](const std::string& l) { return std::count(l.begin(), l.end(), '\t') + 1; };
    EXPECT_EQ(fields(lines[0]), qor::MCP002.nSelect);
    EXPECT_EQ(fields(lines[1]), qor::MCP002.nSelect);
    EXPECT_EQ(lines[0].substr(0, 7), "FileID\t");
    EXPECT_EQ(qor::RAWCHR.HSEID0(1).trimmed(), "The core's own house");
    EXPECT_EQ(qor::DEVICE.LSWTCH(13), 1);
    EXPECT_FALSE(fs::exists(userdir->path / "LocalTmp.HDF"));
}

TEST_F(BatchExport, AnImperialCoreHouseComesBackInItsOwnUnits) {
    ASSERT_TRUE(load(reference_copy("Core.hdf")));
    qor::CVUNIT("M", "I");
    qor::RAWCHR.IUNITS() = "I";
    qor::DEVICE.UNTITLED = 0;
    const float volume = qor::RAWDAT.HSEVOL;
    ASSERT_EQ(run(reference_copy("Export2.hdf")), 1);
    EXPECT_EQ(qor::RAWCHR.IUNITS()[0], 'I');
    EXPECT_NEAR(qor::RAWDAT.HSEVOL, volume, 1e-3f * volume);
}

TEST_F(BatchExport, AnUntitledHouseIsPutBackToo) {
    ASSERT_TRUE(load(reference_copy("Core.hdf")));
    qor::RAWCHR.HSEID0(1) = "Untitled house";
    qor::DEVICE.UNTITLED = 1;
    ASSERT_EQ(run(reference_copy("Export3.hdf")), 1);
    EXPECT_EQ(qor::RAWCHR.HSEID0(1).trimmed(), "Untitled house");
    EXPECT_EQ(qor::DEVICE.UNTITLED, 1);
}

TEST_F(BatchExport, TheCoresLanguageAndSeparatorComeBack) {
    qor::DEVICE.UNTITLED = 1;
    qor::DEVICE.IODFLT(6) = 1;
    qor::PREFER();
    qor::DEVICE.LSWTCH(13) = 0;
    ASSERT_EQ(run(reference_copy()), 1);
    EXPECT_EQ(qor::DEVICE.IODFLT(6), 1);
    EXPECT_EQ(qor::DEVICE.LSWTCH(13), 0);
    const auto lines = lines_of(userdir->path / "Reference.Tsv");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("FileID|ClientName|"), std::string::npos);
}

TEST_F(BatchExport, AHouseThatFailsToLoadGivesNoFile) {
    qor::DEVICE.UNTITLED = 1;
    const fs::path bad = userdir->path / "Broken.hdf";
    write_file(bad, "not a house\n");
    EXPECT_EQ(run(bad), 0);
    EXPECT_FALSE(fs::exists(userdir->path / "Broken.Tsv"));
    // The range checks switched off: said once, and the same failure.
    qor::reset_export_state();
    write_file(userdir->path / "NoTSV_Check.Qor", "\n");
    const int before = boxes();
    EXPECT_EQ(run(bad), 0);
    EXPECT_EQ(run(bad), 0);
    int offs = 0;
    for (int k = before; k < boxes(); ++k) offs += box(k) == " TSV Checking has been turned OFF";
    EXPECT_EQ(offs, 1);
}

TEST_F(BatchExport, ABlankFileNameIsRefusedWithItsLength) {
    qor::DEVICE.UNTITLED = 1;
    qor::PFILE1.FILELIST(1) = "";
    rt::int32 status = -1;
    qor::ASTEXPORT(status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(last_box(), qor::fill_numbered(3030, {std::string_view(""), 1}));
}

// --- the file export -------------------------------------------------------

TEST_F(Exports, FileExportWritesItsOwnSelectionAfterAnotherExport) {
    ASSERT_TRUE(load(reference_copy()));
    ASSERT_TRUE(calculate());
    qor::INISEL(1078);  // another export's selection in the shared tables
    const fs::path out = userdir->path / "values.txt";
    qor::FILNAM.HFILE1 = rt::to_stored_path(out.string());
    rt::int32 status = -1;
    qor::FILEXP(status);
    EXPECT_EQ(status, 0);
    const auto lines = lines_of(out);
    ASSERT_EQ(lines.size(), 1u);
    std::vector<std::string> f;
    ASSERT_TRUE(rfc4180_fields(lines[0], f)) << lines[0];
    EXPECT_EQ(qor::MCP002.IWANT(qor::MCP002.nSelect), number("FuelCostFile"));
    EXPECT_EQ(f.at(1), "Reference house");
    EXPECT_EQ(last_box(), (qor::GETSTR(3024), qor::reqstr()));
}

}  // namespace
