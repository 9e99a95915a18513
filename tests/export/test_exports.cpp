// The user export after each calculation, the standard's batch export and
// the file export of the current house, on the reference house.
#include "test_common.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <regex>

#include "export_support.h"
#include "qor/report.h"
#include "qor/services.h"

namespace {
using namespace exporttest;

// Exports a copy of the reference house in three ways and checks the files left in the user's
// folder. The user export runs as part of each calculation and is steered by a selection file, the
// batch export is given a house path, and the file export writes the house now in the core.
// Selection, units, switches and file names sit in tables shared by all three, so a test sets them
// just before the call that reads them, and several check what the call left there. BatchExport
// builds on the same fixture and adds a one-file run.
class Exports : public ExportTest {
protected:
    void SetUp() override {
        ExportTest::SetUp();
        boot_core();
    }
    // A line with a wrong ending fails the test without stopping it, and the lines before it are
    // still returned. Callers therefore assert the count or use at() before they rely on an index.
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
    // The names run over two lines and the first ends in a comma. The heading checked below has
    // three fields, so that comma must not yield an empty fourth one.
    write_file(userdir->path / "Export.Qor", "FileID,HouseVolume,\nRating\nENDSELECT\n");
    const fs::path house = reference_copy();
    ASSERT_TRUE(load(house));
    ASSERT_TRUE(calculate());
    ASSERT_TRUE(calculate());
    const fs::path csv = userdir->path / "Export.CSV";
    auto lines = lines_of(csv);
    // One heading and one line for each of the two calculations: 1 + 2 = 3.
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
    // lines_of dropped the line ends, so CR LF is put back; without it the later reads would fail
    // on their line check.
    for (const auto& l : lines) text += l + "\r\n";
    write_file(csv, text);
    // Resetting the export's state stands for a restart of the program, so what is already in the
    // file has to be matched from the file itself.
    qor::reset_export_state();
    ASSERT_TRUE(calculate());
    // The three old lines and one new one. A heading taken as different would have started a fresh
    // file with two.
    EXPECT_EQ(lines_of(csv).size(), 4u);
    EXPECT_EQ(lines_of(csv)[0], "\"FileID\",\"HouseVolume\",\"Rating\"");
    // Another selection keeps the old file as a backup.
    qor::reset_export_state();
    write_file(userdir->path / "Export.Qor", "FileID\nENDSELECT\n");
    ASSERT_TRUE(calculate());
    // The fresh file has its heading and one value line, while the backup keeps the four lines
    // gathered before.
    EXPECT_EQ(lines_of(csv).size(), 2u);
    EXPECT_EQ(lines_of(userdir->path / "Export-1.CSV").size(), 4u);
}

// The same house is calculated in metric and then in imperial units. Both value lines must show
// the same volume, and the core must still be imperial afterwards.
TEST_F(Exports, UserExportWritesMetricValuesOfAnImperialHouse) {
    write_file(userdir->path / "Export.Qor", "HouseVolume\nENDSELECT\n");
    ASSERT_TRUE(load(reference_copy()));
    ASSERT_TRUE(calculate());
    const std::string metric = lines_of(userdir->path / "Export.CSV").at(1);
    qor::CVUNIT("M", "I");
    qor::RAWCHR.IUNITS() = "I";
    // Read after the conversion, so the later comparison is between two imperial figures. The
    // tolerance there is relative, one part in a thousand: a volume of 20000 may move by 20.
    const float imperial_volume = qor::RAWDAT.HSEVOL;
    ASSERT_TRUE(calculate());
    EXPECT_EQ(qor::RAWCHR.IUNITS()[0], 'I');
    EXPECT_NEAR(qor::RAWDAT.HSEVOL, imperial_volume, 1e-3f * imperial_volume);
    // Index 0 is the heading, 1 the metric line and 2 the imperial one. A missing line makes at()
    // throw, which fails the test.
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
    // Copied after the first calculation, so whatever a calculation itself stores is already in
    // the copies and only a change made by the second one shows.
    const auto sectad = qor::RAWDAT.SECTAD;
    const auto wcfrel = qor::RAWDAT.WCFREL;
    const auto window = qor::RAWDAT.WINDOW;
    ASSERT_TRUE(calculate());
    // Compared byte by byte on purpose: a conversion to metric and back could alter just the last
    // bits of a float, which a tolerance would hide.
    EXPECT_EQ(std::memcmp(&sectad, &qor::RAWDAT.SECTAD, sizeof sectad), 0);
    EXPECT_EQ(std::memcmp(&wcfrel, &qor::RAWDAT.WCFREL, sizeof wcfrel), 0);
    EXPECT_EQ(std::memcmp(&window, &qor::RAWDAT.WINDOW, sizeof window), 0);
    EXPECT_FALSE(fs::exists(userdir->path / "Export.CSV"));
}

TEST_F(Exports, UserExportRefusesTheBatchSwitch) {
    write_file(userdir->path / "Export.Qor", "FileID\nENDSELECT\n");
    qor::DEVICE.LSWTCH(12) = 1;
    // Called directly, with no house loaded or calculated. The selection file is present, so its
    // absence cannot be the reason the export stays off.
    qor::EXPORT_USER_CSV();
    EXPECT_EQ(last_box(), "EXPORT_USER_CSV can not be used with BATCH");
    EXPECT_FALSE(qor::user_export_on());
}

// --- the export variables against the report ------------------------------

// The reference house's export variables against its calculation report:
// each figure is read from the report's own line and the variable's value
// (the k-th of a variable of several values) must agree with it to the
// report's printed precision; texts must read the same.
TEST_F(Exports, VariablesAgreeWithTheReportOfTheReferenceHouse) {
    ASSERT_TRUE(load(reference_copy()));
    ASSERT_TRUE(calculate());
    // Values of the calculation, before the report pass runs it again.
    struct Case {
        const char* name;
        int k;            // which value of the variable (1 the first)
        const char* re;   // the report line, with the figure in group `g`
        int g;
    };
    // A pattern that begins with a line break and a dot ties the name to the start of a report
    // line, just after the control character, so the same word further along a line does not
    // match. The value number and the report column need not agree: value 2 of ZoneItem1 is
    // compared with column 3.
    const Case cases[] = {
        {"HouseVolume", 1, "house volume +([0-9.]+) m3", 1},
        {"LeakageArea", 1, "Equivalent leakage area at 10 Pa +([0-9.]+) cm2", 1},
        {"TMain", 1, "main floors +([0-9.]+)C", 1},
        {"TBasement", 1, "basement +([0-9.]+)C", 1},
        {"TempRise", 1, "allowed temperature rise +([0-9.]+)C", 1},
        {"HotWaterUse", 1, "Daily use +([0-9.]+) L", 1},
        {"HotWaterTemp", 1, "Daily use +[0-9.]+ L +at +([0-9.]+) C", 1},
        {"DHWTank", 1, "Tank volume +([0-9.]+) L", 1},
        {"HeatCapacity", 1, "Output capacity \\(specified\\): +([0-9.]+) kW", 1},
        {"HeatEffValue", 1, "Steady-state efficiency: +([0-9.]+) %", 1},
        {"FurnFanPower", 1, "Fan: Automatic +power +([0-9.]+) W", 1},
        {"Ceilings", 1, "\n.Ceilings +([0-9.]+) +([0-9.]+) +([0-9.]+) +([0-9.]+)", 1},
        {"Ceilings", 2, "\n.Ceilings +([0-9.]+) +([0-9.]+) +([0-9.]+) +([0-9.]+)", 2},
        {"Ceilings", 3, "\n.Ceilings +([0-9.]+) +([0-9.]+) +([0-9.]+) +([0-9.]+)", 3},
        {"Ceilings", 4, "\n.Ceilings +([0-9.]+) +([0-9.]+) +([0-9.]+) +([0-9.]+)", 4},
        {"MainWalls", 1, "\n.Main walls +([0-9.]+) +([0-9.]+) +([0-9.]+) +([0-9.]+)", 1},
        {"MainWalls", 2, "\n.Main walls +([0-9.]+) +([0-9.]+) +([0-9.]+) +([0-9.]+)", 2},
        {"MainWalls", 3, "\n.Main walls +([0-9.]+) +([0-9.]+) +([0-9.]+) +([0-9.]+)", 3},
        {"MainWalls", 4, "\n.Main walls +([0-9.]+) +([0-9.]+) +([0-9.]+) +([0-9.]+)", 4},
        {"Zones", 1, "\n.Doors +([0-9.]+) +([0-9.]+) +([0-9.]+) +([0-9.]+)", 1},
        {"Zones", 4, "\n.Doors +([0-9.]+) +([0-9.]+) +([0-9.]+) +([0-9.]+)", 4},
        {"ZoneItem1", 1, "\n.S windows +([0-9.]+) +([0-9.]+) +([0-9.]+) +([0-9.]+)", 1},
        {"ZoneItem1", 2, "\n.S windows +([0-9.]+) +([0-9.]+) +([0-9.]+) +([0-9.]+)", 3},
        {"ZoneItem1", 3, "\n.S windows +([0-9.]+) +([0-9.]+) +([0-9.]+) +([0-9.]+)", 4},
        {"Comp10", 1, "Foundation walls +([0-9.]+) +([0-9.]+) +([0-9.]+)", 1},
        {"Comp10", 4, "Foundation walls +([0-9.]+) +([0-9.]+) +([0-9.]+)", 3},
        {"DesignHeatLoss", 1, "Design heat loss at .* W/m3 = +([0-9.]+) W", 1},
        {"GrossHeatLoss", 1, "Gross space heat loss +([0-9.]+) MJ", 1},
        {"AnnualIntGain", 1, "Internal gains used +([0-9.]+) MJ", 1},
        {"AnnualSolGain", 1, "Solar gains used +([0-9.]+) MJ", 1},
        {"AnnualAuxHeat", 1, "Auxiliary energy required +([0-9.]+) MJ", 1},
        {"IntGainFrac", 1, "Internal gains used .*share of gross loss +([0-9.]+)", 1},
        {"SolGainFrac", 1, "Solar gains used .*share of gross loss +([0-9.]+)", 1},
        {"EnvelopeArea", 1, "Building envelope surface area: +([0-9.]+) m2", 1},
        {"AirLeakLoss", 1, "mean [0-9.]+ ach +([0-9.]+)", 1},
        {"HRVValue12", 1, "Air change heat loss +([0-9.]+) MJ", 1},
        {"HRVValue15", 1, "Ventilation heat loss +([0-9.]+) MJ", 1},
        {"SummValue3", 1, "Hot-water load +([0-9.]+) MJ", 1},
        {"AnnualDHW", 1, "Primary hot-water tank energy +([0-9.]+) MJ", 1},
        {"AnnualSpaceHeat", 1, "Annual space-heating energy += +([0-9.]+) MJ", 1},
        {"HeatDHWkWh", 1, "Annual energy += +[0-9.]+ MJ +([0-9.]+) kWh", 1},
        {"Rating", 1, "Energy rating += +([0-9]+)", 1},
        {"FanSums", 4, "Annual \\(kWh\\) +([0-9.]+) +([0-9.]+)", 1},
        {"FanSums", 8, "Annual \\(kWh\\) +([0-9.]+) +([0-9.]+)", 2},
        {"FuelUse", 2, "Natural gas \\(m3\\) +([0-9.]+) +([0-9.]+) +([0-9.]+)", 1},
        {"FuelUse", 12, "Natural gas \\(m3\\) +([0-9.]+) +([0-9.]+) +([0-9.]+)", 3},
        {"FuelUse", 1, "Electricity \\(kWh\\) +([0-9.]+)", 1},
        {"FuelCostYear", 1, "\n.Cost +([0-9.]+) +([0-9.]+) +[0-9.]+ +[0-9.]+ +[0-9.]+ +([0-9.]+)", 1},
        {"FuelCostYear", 2, "\n.Cost +([0-9.]+) +([0-9.]+) +[0-9.]+ +[0-9.]+ +[0-9.]+ +([0-9.]+)", 2},
    };
    struct TextCase {
        const char* name;
        const char* re;
    };
    // The groups are lazy or exclude the next delimiter, so they stop before the blanks and label
    // that follow on the same report line.
    const TextCase texts[] = {
        {"ClientName", "Client: (.*?) {2,}Address"},
        {"AirTightText", "Air tightness type: ([^\n]*)"},
        {"HeatFuel", "Primary heating: ([^-\n]*?) -"},
        {"HeatEquipment", "Primary heating: [^\n]*? - ([^\n]*)"},
        {"DHWFuel", "Primary hot-water tank: ([^\n]*?) {2,}equipment"},
        {"DHWEquipment", "Primary hot-water tank: [^\n]*equipment: ([^\n]*)"},
    };
    // Every value of the selected variables, recorded.
    std::vector<int> vars;
    // A name with several cases is selected several times, Ceilings four times for instance. The
    // lookup below counts from the first record, so the repeats do not matter while k stays within
    // the values of one selection.
    for (const Case& c : cases) vars.push_back(number(c.name));
    for (const TextCase& t : texts) vars.push_back(number(t.name));
    for (const char* code : {"CeilingCode", "MainWallCode"}) vars.push_back(number(code));
    qor::MCP002.nSelect = 0;
    for (int v : vars) {
        // number() gives 0 for a name it does not find, so a misspelt name stops the test here
        // before a 0 gets into the selection.
        ASSERT_GT(v, 0);
        qor::MCP002.IWANT(++qor::MCP002.nSelect) = v;
    }
    // The extra values as the user export takes them (the rating among them).
    qor::IExtra ix{};
    qor::RExtra rx{};
    qor::EXPORTTMH(ix, rx);
    seen().clear();
    qor::start_row();
    // The recorder takes the place of a row formatter, so the values are caught as numbers and
    // full texts, before any format rounds or cuts them.
    qor::EXPSS1(&record, ix, rx, std::string(512, ' '), "000000");
    auto value = [&](const std::string& name, int k) -> const Seen* {
        const int v = number(name);
        // k is a copy and goes down only on records of the wanted variable, so k = 3 returns the
        // third of them. The pointer leads into the vector of seen() and holds only until
        // something is added there.
        for (const Seen& s : seen())
            if (s.var == v && --k == 0) return &s;
        return nullptr;
    };
    // The report of the same calculation (its lines begin with their
    // carriage-control character).
    qor::DEVICE.IODFLT(5) = 1;
    qor::DEVICE.IODFLT(10) = 1;
    rt::int32 mode = 2;
    qor::CALRPT(mode);
    const std::string report = read_file(qor::report_file_path());
    ASSERT_GT(report.size(), 1000u);
    int checked = 0;
    for (const Case& c : cases) {
        std::smatch m;
        ASSERT_TRUE(std::regex_search(report, m, std::regex(c.re))) << c.re;
        const std::string figure = m[c.g].str();
        const std::size_t dot = figure.find('.');
        // Counts the digits after the point: "12.50" has 5 characters with the point at 2, giving
        // 5 - 2 - 1 = 2. A figure without a point has 0.
        const int decimals = dot == std::string::npos ? 0 : int(figure.size() - dot - 1);
        const Seen* s = value(c.name, c.k);
        ASSERT_NE(s, nullptr) << c.name << " " << c.k;
        // Type 3 values arrive in the integer argument; the other numeric ones are read from the
        // real.
        const double got = s->type == 3 ? double(s->integer) : double(s->real);
        // Half a unit of the last printed digit, plus a small relative part for float precision. A
        // report figure of 12.5 with a value near it allows about 0.05 + 0.000125.
        EXPECT_NEAR(got, std::stod(figure), 0.5 * std::pow(10.0, -decimals) + 1e-5 * std::fabs(got))
            << c.name << " value " << c.k << " against the report's " << figure;
        ++checked;
    }
    for (const TextCase& t : texts) {
        std::smatch m;
        ASSERT_TRUE(std::regex_search(report, m, std::regex(t.re))) << t.re;
        const Seen* s = value(t.name, 1);
        ASSERT_NE(s, nullptr) << t.name;
        EXPECT_EQ(trim(s->text), trim(m[1].str())) << t.name;
        ++checked;
    }
    // Keeps the test from passing on tables that have been cut down to a few entries.
    EXPECT_GE(checked, 30);
    // The construction codes: each piece of the export's description says
    // what the report's description of the same code says.
    const std::string ceiling = trim(value("CeilingCode", 1)->text);
    const std::string wall = trim(value("MainWallCode", 1)->text);
    EXPECT_EQ(ceiling, "Wood 38x89, 610 mm o.c., blown cellulose, 207 mm, same as cavity");
    EXPECT_EQ(wall, "Wood 38x140, 406 mm o.c., mineral-wool batt, 140 mm, none");
    // The report words the same code more fully, with inches beside the millimetres, so only
    // matching pieces are looked for, not the whole description.
    for (const char* said : {"610 mm (24 in) on centre", "blown cellulose, 207 mm", "406 mm (16 in) on centre",
                             "mineral-wool batt, 140 mm"})
        EXPECT_NE(report.find(said), std::string::npos) << said;
}

// --- the standard's batch export -----------------------------------------

class BatchExport : public Exports {
protected:
    rt::int32 run(const fs::path& house) {
        qor::PFILE1.FILELIST(1) = rt::to_stored_path(house.string());
        // Starts at -1, which no test expects, so a status of 0 or 1 must have been set by the
        // export. The tests take 1 as written and 0 as refused or failed.
        rt::int32 status = -1;
        qor::ASTEXPORT(status);
        return status;
    }
};

TEST_F(BatchExport, WritesHeadingAndValueRowsAndPutsTheCoresHouseBack) {
    ASSERT_TRUE(load(reference_copy("Core.hdf")));
    // Changed in memory only. Core.hdf still has the old name, so reading that file again would
    // not satisfy the check below; the house as it stood in the core has to return.
    qor::RAWCHR.HSEID0(1) = "The core's own house";
    qor::DEVICE.UNTITLED = 0;
    qor::DEVICE.LSWTCH(13) = 0;
    const fs::path house = reference_copy("Export1.hdf");
    // With this switch at 1 the separator is a tab, which the field count below relies on.
    qor::DEVICE.LSWTCH(13) = 1;
    ASSERT_EQ(run(house), 1);
    const auto lines = lines_of(userdir->path / "Export1.Tsv");
    ASSERT_EQ(lines.size(), 2u);
    // Fields are separators plus one, so two tabs mean three fields. This works because the tab
    // formatter turns a separator inside a value into a blank.
    const auto fields = [](const std::string& l) { return std::count(l.begin(), l.end(), '\t') + 1; };
    // Read after the run, so the row is measured against the selection the export left in the
    // shared table.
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
    // Both files hold the same house, so the units tell them apart: if the exported copy stayed in
    // the core, the letter and the volume would be the metric ones.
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
    // The switch was 0, so the bar separates the names even though the file is called Tsv.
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
    // Two runs after a single reset: both must fail, but the notice may appear only once between
    // them.
    EXPECT_EQ(run(bad), 0);
    EXPECT_EQ(run(bad), 0);
    int offs = 0;
    // The comparison is worked out first and adds 1 for each match. Counting from the earlier box
    // total leaves out messages of the first failed run.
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
    // load() uses this same field for the house file, so the output path has to be set after the
    // house is loaded.
    qor::FILNAM.HFILE1 = rt::to_stored_path(out.string());
    rt::int32 status = -1;
    qor::FILEXP(status);
    // Here 0 means success, unlike the batch export, where it means failure.
    EXPECT_EQ(status, 0);
    const auto lines = lines_of(out);
    // The file export writes the values alone, with no heading line.
    ASSERT_EQ(lines.size(), 1u);
    std::vector<std::string> f;
    ASSERT_TRUE(rfc4180_fields(lines[0], f)) << lines[0];
    // The last selected variable shows that the export replaced the selection made above with its
    // own.
    EXPECT_EQ(qor::MCP002.IWANT(qor::MCP002.nSelect), number("FuelCostFile"));
    EXPECT_EQ(f.at(1), "Reference house");
    // The comma operator fetches the message first and then yields its text. The inner parentheses
    // keep the macro from taking the two calls as separate arguments.
    EXPECT_EQ(last_box(), (qor::GETSTR(3024), qor::reqstr()));
}

}  // namespace
