// The root report class's formatting, the core's export files, the ranked
// upgrade list, the upgrade and before/after reports, the library reports,
// the report window and the bundled templates.
#include "test_common.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "docview/resources.h"
#include "docview/settings.h"
#include "records/fuel_doc.h"
#include "records/library_doc.h"
#include "records/report_text_doc.h"
#include "qor/blocks/all.h"
#include "reports/house_reports.h"
#include "reports/library_reports.h"
#include "reports/report_base.h"
#include "reports/report_windows.h"
#include "reports_test.h"
#include "rt/paths.h"

namespace {
using coretest::fs::path;
using coretest::read_file;
using coretest::write_file;
using reporttest::blocks_of;
using reporttest::rows_of;
using reporttest::select_probe;
using reporttest::value_in;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// A report object whose unit system and language a test sets.
struct Base : CReportBase {
    // Both members are overwritten together, so one object can be set again and again, as the loop
    // over the unit label cases does with a single Base.
    void set(int units, int language) {
        m_units = units;
        m_language = language;
    }
};

// Fixture for the tests that write files. The folder, reached through dir, comes from
// ExportFolderTest. On top of it this class registers two pairs of parallel string lists, a names
// list and a keys list each, in which position n of one belongs to position n of the other.
class Reports : public reporttest::ExportFolderTest {
protected:
    // The base class runs first. "M" is written before each test because the weather test sets the
    // same core field to "I" and does not put it back itself. The second pair of lists ends in a
    // semicolon and the first does not, so both spellings of a list are read.
    void SetUp() override {
        ExportFolderTest::SetUp();
        qor::RAWCHR.IMUCHR() = "M";
        dv::StringTable t{{9001, "Wood;Oil;Gas"}, {9002, "1;2;3"}, {9011, "Eau;Air;"}, {9012, "a;b;"}};
        dv::register_strings("reports-test", dv::English, t);
    }
    // Undoes SetUp in reverse order. The name must be the one the strings were registered under.
    void TearDown() override {
        dv::unregister_strings("reports-test");
        ExportFolderTest::TearDown();
    }
    // Writes a two-line export file, the keys above the values, and returns its full path. The
    // caller puts the tabs between the fields, so a test can also write lines that do not match. A
    // second call with the same name replaces the file.
    std::string export_file(const std::string& name, const std::string& keys, const std::string& values) {
        write_file(dir->path / name, keys + "\n" + values + "\n");
        return (dir->path / name).string();
    }
};

// ------------------------------------------------------------ formatting
TEST_F(Reports, FixedTextListsAndLabels) {
    // A field of nothing but blanks comes back as one blank, not as an empty string. Otherwise the
    // trailing blanks are cut and the leading ones stay.
    EXPECT_EQ(CReportBase::FixedText("        ", 8), " ");
    EXPECT_EQ(CReportBase::FixedText("ABC     ", 8), "ABC");
    EXPECT_EQ(CReportBase::FixedText("  A  ", 5), "  A");
    Base r;
    r.set(0, 0);
    // Key "3" is the third entry of list 9002, so the third name of 9001, "Gas", is given. Key "4"
    // is not in the list and gives "N/A". GetListText takes a position counted from 1, so 2 is
    // "Oil".
    EXPECT_EQ(r.GetListTextByKey(9001, 9002, "3"), "Gas");
    EXPECT_EQ(r.GetListTextByKey(9001, 9002, "4"), "N/A");
    EXPECT_EQ(r.GetListText(9001, 2), "Oil");
    EXPECT_EQ(r.GetListTextByCode(9011, 9012, 49), "Eau");  // code 49 looks up the key "a"
    // The key is the character 48 above the code: 49 + 48 = 97 is "a", the first key, and 50 + 48
    // = 98 is "b", the second, hence "Air".
    EXPECT_EQ(r.GetListTextByCode(9011, 9012, 50), "Air");
    struct Case {
        int units, language, quantity;
        const char* label;
    };
    // Each row is a unit system, a language and a quantity with the label expected. The same
    // quantity changes its word with the units (11: L, gal, US gal) and with the language (0: pi
    // in French, ft in English). Quantity 40 has no label and gives an empty string.
    const Case cases[] = {
        {0, 0, 11, "L"}, {1, 0, 11, "gal"}, {2, 0, 11, "US gal"}, {1, 1, 0, "pi"}, {1, 0, 0, "ft"},
        {0, 0, 10, "&deg;C"}, {2, 1, 10, "&deg;F"}, {0, 0, 12, "kWh"},    {3, 0, 12, "MBtu"}, {0, 0, 40, ""},
        {1, 0, 24, "Btu/ft<SUP>2</SUP>/hr"},
    };
    // Litres and gallons in the words of the core's unit labels.
    const auto litres = qor::REPTCHC.MIH(1, 12), gallons = qor::REPTCHC.MIH(2, 12);
    // These labels are core state shared by the whole test program, so the values found are kept
    // above and written back after the loop.
    qor::REPTCHC.MIH(1, 12) = "L";
    qor::REPTCHC.MIH(2, 12) = "gal";
    for (const auto& c : cases) {
        r.set(c.units, c.language);
        EXPECT_EQ(r.GetUnitLabel(c.quantity), c.label) << c.units << " " << c.language << " " << c.quantity;
    }
    // EXPECT_EQ does not leave the test on a mismatch, so this line is reached even when a label
    // is wrong.
    qor::REPTCHC.MIH(1, 12) = litres, qor::REPTCHC.MIH(2, 12) = gallons;
}

TEST_F(Reports, ProvincesPeriodsAndDates) {
    EXPECT_EQ(CReportBase::GetProvinceName("qc", false), "Quebec");
    // The flag asks for the accented spelling. The literal is split after the two bytes of the
    // accented letter because b, e and c are hexadecimal digits too, and in one literal the escape
    // would swallow them.
    EXPECT_EQ(CReportBase::GetProvinceName("qc", true), "Qu\xC3\xA9" "bec");
    // An empty province falls back to Ontario, while a name that is not known gives an empty
    // string. The accented full name is accepted as input as well as the code.
    EXPECT_EQ(CReportBase::GetProvinceName("", true), "Ontario");
    EXPECT_EQ(CReportBase::GetProvinceName("Maine", false), "");
    EXPECT_EQ(CReportBase::GetProvinceName("Qu\xC3\xA9" "bec", false), "Quebec");
    // The years sit on the edges of the periods: 1944 is the last year before the first dated
    // period and 1945 its first year. 2015 lies past the last period and is still expected in it.
    const std::pair<int, const char*> years[] = {{1944, "Pre-1945"}, {1945, "1945-1959"}, {1969, "1960-1969"},
                                                 {1999, "1990-1999"}, {2015, "2000-2009"}};
    for (const auto& y : years) EXPECT_EQ(CReportBase::GetYearBuiltPeriod(y.first), y.second) << y.first;
    // Fields are read in decimal, so 08 and 09 are days and months.
    EXPECT_EQ(reports::ReportDate("08/09/2004", 0), "2004-09-08");
    EXPECT_EQ(reports::ReportDate("08/09/2004", 1), "2004-09-08");  // one form in both languages
    EXPECT_EQ(reports::ReportDate("2004/09/08", 0), "2004-09-08");  // the record's own form
    EXPECT_EQ(reports::ReportDate("31/02/2004", 0), "31/02/2004");  // no such day: shown as given
    EXPECT_EQ(reports::ReportDate("soon", 0), "soon");
    EXPECT_EQ(reports::Format("%.2f", 1234.5), "1234.50");
    // The leading blank is skipped and reading stops at the first character that is no part of the
    // number.
    EXPECT_DOUBLE_EQ(reports::ToNumber(" 12.5kg"), 12.5);
}

// ------------------------------------------------------------ export files
// A French page's figures take the comma: a point between two digits of
// the text a reader sees, never one in a tag (a style's width), a comment,
// a script or a style sheet, nor a point that ends a sentence or an
// abbreviation, nor one in a name whose digits follow a letter (a
// standard's number).
TEST(ReportText, DecimalSignOfTheFiguresAReaderSees) {
    // Four figures of this page change: 12.50, 3.0, 0.45 and 2.20. The other points stay, among
    // them "7.", which has no digit after it, and "x1.5", whose digits follow a letter.
    const std::string page =
        "<style>td{width:1.5em}</style><td style=\"width:12.5%\">12.50 / 3.0 kWh.</td><!-- 2.5 -->"
        "<script>var a = 2.5;</script><p>Pa. 0.45 and N.A. 7.</p><td>Norme B415.1 (2.20) x1.5</td>";
    EXPECT_EQ(reports::WithDecimalSign(page, ','),
              "<style>td{width:1.5em}</style><td style=\"width:12.5%\">12,50 / 3,0 kWh.</td><!-- 2.5 -->"
              "<script>var a = 2.5;</script><p>Pa. 0,45 and N.A. 7.</p><td>Norme B415.1 (2,20) x1.5</td>");
    // With the point as decimal sign the page must come back unchanged, byte for byte.
    EXPECT_EQ(reports::WithDecimalSign(page, '.'), page);
}

TEST_F(Reports, ExportFilesPairKeysWithValues) {
    auto m = CHouseReportBase::LoadExportFile(export_file("a.Txt", "a\tb\tc", "1\t2\t3"));
    ASSERT_TRUE(m);
    EXPECT_EQ(m->Get("a"), "1");
    EXPECT_EQ(m->Get("b"), "2");
    EXPECT_EQ(m->Get("c"), "3");
    EXPECT_EQ(m->Get("d"), "N/A");  // a missing key never shows another's value

    // Three keys over two values: the whole file is refused with a message and no map is returned,
    // rather than a map with the last key left out.
    EXPECT_FALSE(CHouseReportBase::LoadExportFile(export_file("b.Txt", "a\tb\tc", "1\t2")));
    EXPECT_EQ(last_box(), "Error Loading Export File: Early EOF");

    write_file(dir->path / "e.Txt", "");
    // An empty file is not a failure, unlike a short values line. It reads as one empty key paired
    // with one empty value, hence a count of 1.
    m = CHouseReportBase::LoadExportFile((dir->path / "e.Txt").string());
    ASSERT_TRUE(m);
    EXPECT_EQ(m->GetCount(), 1u);
    EXPECT_EQ(m->Get(""), "");

    // Quotes are taken off and trailing blanks cut, inside quotes too. Two tabs in a row make an
    // empty key that pairs with the empty value under it, so "y" still gets 2 and not the value of
    // its neighbour.
    m = CHouseReportBase::LoadExportFile(export_file("q.Txt", "\"Name\"\tx\t\ty", "\"Ann \"\t1  \t\t2"));
    ASSERT_TRUE(m);
    EXPECT_EQ(m->Get("Name"), "Ann");
    EXPECT_EQ(m->Get("x"), "1");
    EXPECT_EQ(m->Get(""), "");
    EXPECT_EQ(m->Get("y"), "2");

    // A file that cannot be read is told with its name and the reason.
    EXPECT_FALSE(CHouseReportBase::LoadExportFile((dir->path / "missing.Txt").string()));
    EXPECT_THAT(last_box(), HasSubstr("missing.Txt: No such file or directory"));
}

TEST_F(Reports, ExportFileNames) {
    export_file("x.Txt", "k", "lower");
    export_file("x.HDF.Txt", "k", "upper");
    CHTMLReport report;
    CHouseReportBase r(&report);
    // The letter case of the house file's extension decides the name that is read: "x.hdf" leads
    // to x.Txt and "x.HDF" to x.HDF.Txt. Loading the files of one house fills both maps with the
    // same values.
    ASSERT_TRUE(r.LoadExportFiles((dir->path / "x.hdf").string()));
    EXPECT_EQ(r.ExportMap()->Get("k"), "lower");
    EXPECT_EQ(r.ExportMap2()->Get("k"), "lower");
    ASSERT_TRUE(r.LoadExportFiles((dir->path / "x.HDF").string()));
    EXPECT_EQ(r.ExportMap()->Get("k"), "upper");
}

// ------------------------------------------------------------ upgrade list
class UpgradeList : public Reports {
protected:
    // Declared before r because r is built on its address. Members are destroyed in reverse order,
    // so r goes first.
    CHTMLReport report;
    std::unique_ptr<CHouseReportBase> r;
    // Builds a report with one upgrade record for each cost. values[i] holds the figure before and
    // after the upgrade for keys[i], so at most three pairs can be given. Record i has the id i +
    // 1 and the title "P" followed by i, so "P0" is id 1. An ASSERT that fails in here leaves this
    // helper but not the test that called it.
    void make(const std::vector<std::pair<double, double>>& values, const std::vector<float>& costs) {
        const char* keys[] = {"MainWallHL", "CeilHL", "FloorsHL"};
        std::vector<std::pair<std::string, std::string>> a, b;
        for (std::size_t i = 0; i < values.size(); ++i) {
            a.emplace_back(keys[i], std::to_string(values[i].first));
            b.emplace_back(keys[i], std::to_string(values[i].second));
        }
        // The template and its page must be in place before AddUpgradeList writes its blocks at
        // the end of this helper.
        select_probe(report, dir->path,
                     {{"Upgrade", {"UpgradeTitle", "UpgradeCost", "CostHideOpen", "CostHideClose", "UpgradeText"}}});
        report.AddPage();
        r = std::make_unique<CHouseReportBase>(&report);
        ASSERT_TRUE(r->LoadExportFilePair(export_map("h.Txt", a), export_map("u.Txt", b)));
        CReportTextDoc& lib = *r->ReportLibrary();
        for (std::size_t i = 0; i < costs.size(); ++i) {
            auto e = std::make_unique<CReportTextData>();
            e->id = int(i) + 1;
            e->title = "P" + std::to_string(i);
            e->text = "text " + std::to_string(i);
            e->value = costs[i];
            lib.records.Add(std::move(e));
            // The choices hold record ids, not positions, so the number must match e->id above.
            // The record itself has been moved into the library by now and e can no longer be
            // read.
            lib.choices.Add(std::uint32_t(i + 1));
        }
        r->SetUpgradeList(nullptr, true);
        r->AddUpgradeList(0.001);
    }
    // Reads the titles in page order, which is the order of the ranking. The page is built once,
    // and the loop ends at the first block number for which value_in answers "<no block>".
    std::vector<std::string> titles() {
        std::vector<std::string> out;
        const std::string html = report.GetHTML(0, -1);
        for (std::size_t n = 0; value_in(html, "Upgrade", "UpgradeTitle", int(n)) != "<no block>"; ++n)
            out.push_back(value_in(html, "Upgrade", "UpgradeTitle", int(n)));
        return out;
    }
};

TEST_F(UpgradeList, BestValuePerCostFirst) {
    // Savings 10 (cost 5), 30 (cost 10), 4 (cost 0, taken as 0.01).
    make({{100, 90}, {100, 70}, {100, 96}}, {5, 10, 0});
    // Saving per cost is 4 / 0.01 = 400 for P2, 30 / 10 = 3 for P1 and 10 / 5 = 2 for P0. P1 saves
    // the most in all but does not come first.
    EXPECT_THAT(titles(), ElementsAre("P2", "P1", "P0"));
    const std::string html = report.GetHTML(0, -1);
    EXPECT_EQ(value_in(html, "Upgrade", "CostHideOpen"), "<!--");  // no upgrade selection: no cost shown
}

TEST_F(UpgradeList, SmallOrNegativeChangesAreNotListed) {
    // The changes are 0.1, -10 and 10. The costs are equal, so the size and sign of the change
    // alone decide what is listed.
    make({{100, 99.9}, {100, 110}, {100, 90}}, {1, 1, 1});
    EXPECT_THAT(titles(), ElementsAre("P2"));
}

TEST_F(Reports, CommentsHeadedOnlyAboveCommentsAndNamesWithoutPlaceholders) {
    // A library with no comment chosen: no heading; one comment: the
    // heading over it.
    for (bool chosen : {false, true}) {
        CHTMLReport report;
        select_probe(report, dir->path, {{"CommentsHeading", {}}, {"Comments", {"CommentHeader", "Comments"}}});
        report.AddPage();
        CHouseReportBase r(&report);
        CReportTextDoc& lib = *r.ReportLibrary();
        // Cleared first so that the comment added below is the only one chosen. The record is put
        // in the library in both passes, and only its choice differs between them.
        lib.comments.RemoveAll();
        auto e = std::make_unique<CReportTextData>();
        e->id = 40, e->title = "Note", e->text = "a note of the advisor";
        lib.records.Add(std::move(e));
        if (chosen) lib.comments.Add(40u);
        r.AddComments();
        const std::string html = report.GetHTML(0, -1);
        if (chosen) {
            EXPECT_THAT(blocks_of(html), ElementsAre("CommentsHeading", "Comments"));
            EXPECT_EQ(value_in(html, "Comments", "Comments"), "a note of the advisor");
        } else {
            EXPECT_TRUE(blocks_of(html).empty());
        }
    }
    // A manufacturer's row is hidden for a blank, "N/A" and the builder's
    // placeholders, shown for a name.
    struct Case {
        const char* text;
        bool shown;
    };
    // The placeholders are compared with the outer blanks cut, as " DHW mod  " shows, and as whole
    // texts: "A/C man" is hidden but "A/C Ltd" is a name.
    for (const Case& c : {Case{"Acme", true}, Case{"  ", false}, Case{"N/A", false}, Case{"SPHMan", false},
                          Case{" DHW mod  ", false}, Case{"A/C man", false}, Case{"A/C Ltd", true}}) {
        CHTMLReport report;
        select_probe(report, dir->path, {{"B", {"Man", "Man-Open", "Man-Close"}}});
        report.AddPage();
        struct R : CReportBase {
            explicit R(CHTMLReport* r) { m_pReport = r; }
        } r(&report);
        r.OptionalText("Man", c.text, r.Block("B"));
        const std::string html = report.GetHTML(0, -1);
        // A hidden row gets the two ends of an HTML comment around it, so the browser skips what
        // lies between. A shown row leaves both keys empty. The name itself is replaced by a
        // single blank when hidden.
        EXPECT_EQ(value_in(html, "B", "Man-Open"), c.shown ? "" : "<!--") << c.text;
        EXPECT_EQ(value_in(html, "B", "Man-Close"), c.shown ? "" : "-->") << c.text;
        EXPECT_EQ(value_in(html, "B", "Man"), c.shown ? c.text : " ") << c.text;
    }
}

// ------------------------------------------------------------ upgrade reports
const std::vector<std::string> kUpgradeKeys = {
    "ImagePath", "ClientName", "AuditDate", "EnImagePath", "HeatImagePath", "EnCompImagePath", "OrigSp+DHW",
    "TotalEn", "TotalEnS", "PropaneEnLitresS", "GasCostS", "GasCost", "GasUnit"};

TEST_F(Reports, UpgradeReportSharesDatesAndEscaping) {
    // The values add up to 100, so the shares equal them. The labels keep the order of the values,
    // zeros included.
    EXPECT_THAT(reports::ShareLabels({60, 0, 20, 20, 0, 0, 0},
                                     {"Heating (%.0f%%)", "Cooling (%.0f%%)", "Hot Water (%.0f%%)", "Lights (%.0f%%)",
                                      "Other (%.0f%%)", "Appliances (%.0f%%)", "Exterior (%.0f%%)"}),
                ElementsAre("Heating (60%)", "Cooling (0%)", "Hot Water (20%)", "Lights (20%)", "Other (0%)",
                            "Appliances (0%)", "Exterior (0%)"));
    // A total of zero gives 0% for every label instead of a division by zero.
    EXPECT_THAT(reports::ShareLabels({0, 0}, {"A (%.0f%%)", "B (%.0f%%)"}), ElementsAre("A (0%)", "B (0%)"));

    CHTMLReport report;
    // Both blocks are probed with the same list of keys. The checks below then read from each
    // block the keys they need.
    select_probe(report, dir->path, {{"Main", kUpgradeKeys}, {"EnergyRates", kUpgradeKeys}});
    CUpgradeReport r(&report);
    const auto a = export_map("h.Txt", {{"ClientN", "<script>x</script>"}, {"AuditDate", "08/09/2004"},
                                        {"AnHeatEn", "60"}, {"NatGasEn", "1000"}, {"PropaneEn", "10"},
                                        {"NatGasCst", "300"}});
    const auto b = export_map("u.Txt", {{"NatGasEn", "400"}, {"PropaneEn", "110"}, {"NatGasCst", "120"}});
    ASSERT_TRUE(r.LoadExportFilePair(a, b));
    r.Generate();
    const std::string html = report.GetHTML(0, -1);
    EXPECT_EQ(value_in(html, "Main", "ClientName"), "&lt;script&gt;x&lt;/script&gt;");
    EXPECT_EQ(value_in(html, "Main", "AuditDate"), "2004-09-08");
    EXPECT_EQ(value_in(html, "Main", "OrigSp+DHW"), "N/A");
    // The charts go to the reports folder of the data folder.
    EXPECT_EQ(value_in(html, "Main", "EnImagePath"), (dir->path / "Reports" / "AnnualEnergyConsumption.jpg").string());
    // Generate writes the chart files themselves, not just their paths into the page.
    EXPECT_TRUE(coretest::fs::is_regular_file(dir->path / "Reports" / "HeatChart.jpg"));
    // (1010 kWh) x 0.0036 = 3.636 GJ; the upgraded house uses 100 L more
    // propane: (10 - 110) x 0.14.
    EXPECT_EQ(value_in(html, "EnergyRates", "TotalEn"), "4");
    EXPECT_EQ(value_in(html, "EnergyRates", "PropaneEnLitresS"), "-14");
    // A key ending in S holds the saving, the first house less the upgraded one: 300 - 120 = 180.
    EXPECT_EQ(value_in(html, "EnergyRates", "GasCostS"), "180");
    EXPECT_EQ(value_in(html, "EnergyRates", "GasCost"), "300");
    EXPECT_EQ(value_in(html, "EnergyRates", "GasUnit"), "cu. m");
}

TEST_F(Reports, BeforeAfterRatingsAndHeatLossBars) {
    CHTMLReport report;
    select_probe(report, dir->path,
                 {{"Main", {"TallyBasePos", "TallyBaseTPos", "CheersRate", "TallyUpgPos", "UpgCheersRate",
                            "TallyUpgTPos", "TallyPos", "Sarea", "DesHtl"}},
                  {"Main2", {"TotalEnS", "NatGasEnCubicMetersS"}},
                  {"WoodNote", {}}});
    CGcaReport r(&report);
    const auto a = export_map("h.Txt", {{"CheersRate", "67.4"}, {"Volume", "250"}, {"DESHTL", "10000"},
                                        {"NatGasEn", "20000"}, {"FloorsHL", "13.8"}, {"CeilHL", "5000"}});
    const auto b = export_map("u.Txt", {{"CheersRate", "75.6"}, {"NatGasEn", "15000"}});
    ASSERT_TRUE(r.LoadExportFilePair(a, b));
    r.Generate();
    const std::string html = report.GetHTML(0, -1);
    // The positions follow the rating at five to the point: the rounded 67 x 5 = 335, with the
    // text 5 less at 330. The upgraded 75.6 rounds to 76 and gives 380 and 375. TallyPos fits the
    // rating before rounding, 67.4 x 5 = 337.
    EXPECT_EQ(value_in(html, "Main", "TallyBasePos"), "335");
    EXPECT_EQ(value_in(html, "Main", "TallyBaseTPos"), "330");
    EXPECT_EQ(value_in(html, "Main", "CheersRate"), "67");
    EXPECT_EQ(value_in(html, "Main", "TallyUpgPos"), "380");
    EXPECT_EQ(value_in(html, "Main", "UpgCheersRate"), "76");
    EXPECT_EQ(value_in(html, "Main", "TallyUpgTPos"), "375");
    EXPECT_EQ(value_in(html, "Main", "TallyPos"), "337");
    // Metric unless the report's units say otherwise.
    EXPECT_EQ(value_in(html, "Main", "Sarea"), "100");    // 250 / 2.5 m2
    EXPECT_EQ(value_in(html, "Main", "DesHtl"), "10000");
    EXPECT_EQ(value_in(html, "Main2", "NatGasEnCubicMetersS"), "483");  // 5000 x 0.0966
    {
        // In imperial: 100 m2 x 10.76391 = 1076 ft2, 10000 W x 3.412141 =
        // 34121 Btu/h, 483.104 m3 x 35.31467 = 17061 ft3, with their labels.
        const rt::int32 saved = qor::DEVICE.IODFLT(4);
        // The value 2 selects imperial. It is set before the second report is made and put back
        // straight after Generate, so the checks that follow run with the saved units in place.
        qor::DEVICE.IODFLT(4) = 2;
        // The core's imperial labels as the program's resources give them.
        qor::REPTCHC.MIH(2, 2) = "ft2", qor::REPTCHC.MIH(2, 3) = "ft3", qor::REPTCHC.MIH(2, 6) = "Btu/h";
        CHTMLReport imperial;
        select_probe(imperial, dir->path,
                     {{"Main", {"Sarea", "SareaUnit", "DesHtl", "DesHtlUnit"}},
                      {"Main2", {"NatGasEnCubicMetersS", "GasUnit"}}});
        CGcaReport ri(&imperial);
        ASSERT_TRUE(ri.LoadExportFilePair(a, b));
        ri.Generate();
        qor::DEVICE.IODFLT(4) = saved;
        const std::string h = imperial.GetHTML(0, -1);
        EXPECT_EQ(value_in(h, "Main", "Sarea"), "1076");
        // The area label is raised to a superscript, while the gas unit below comes out as the
        // plain text set for the core.
        EXPECT_EQ(value_in(h, "Main", "SareaUnit"), "ft<SUP>2</SUP>");
        EXPECT_EQ(value_in(h, "Main", "DesHtl"), "34121");
        EXPECT_EQ(value_in(h, "Main", "DesHtlUnit"), "Btu/h");
        EXPECT_EQ(value_in(h, "Main2", "NatGasEnCubicMetersS"), "17061");
        EXPECT_EQ(value_in(h, "Main2", "GasUnit"), "ft3");
    }
    // The template has the block, but the export files give no wood figures, so the report must
    // leave it out.
    EXPECT_THAT(blocks_of(html), Not(::testing::Contains("WoodNote")));
    // 13.8 kWh of floor loss is 0.05 GJ: no Floors bar; the ceiling's
    // 18 GJ bar is the first.
    ExportFileMap m;
    m.SetAt("FloorsHL", "13.8");
    m.SetAt("CeilHL", "5000");
    m.SetAt("DoorHL", "2");  // 0.0072 GJ: below 0.01
    const auto bars = reports::HeatLossBars(m, 0.0036);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0].first, "Ceiling");
    EXPECT_NEAR(bars[0].second, 18.0, 1e-9);
}

// ------------------------------------------------------------ library reports
TEST_F(Reports, FuelCostLibraryReport) {
    using namespace qor;
    boot_bundled();  // the texts of the units of sale
    CHTMLReport report;
    select_probe(report, dir->path, {{"Main", {"USEFUEL"}}, {"FuelRecord", {"RecNum", "FUELNAM"}, {"RateTable"}}});
    FUELC01.NUMFUEL = 3;
    FUELC01.FUELTYP(1) = 2;
    FUELC01.FUELUNT(1) = 4;  // gas in m3
    // Positions 1 and 2 come out in the Minimum row as 50.0 and 12.500, positions 3 and 4 in the
    // first rate row as 100.0 and 0.2500.
    FUELC01.FUELDAT(1, 1) = 50;
    FUELC01.FUELDAT(1, 2) = 12.5f;
    FUELC01.FUELDAT(1, 3) = 100;
    FUELC01.FUELDAT(1, 4) = 0.25f;
    FUELC02.FUELNAM(1) = "GAS-A";
    FUELC01.FUELTYP(2) = 1;  // no minimum charge, no rates
    FUELC01.FUELUNT(2) = 1;
    FUELC01.FUELTYP(3) = 5;  // wood in cords
    FUELC01.FUELUNT(3) = 2;
    CFuelCostReport r;
    // Init ties the report to its page and must come before Generate.
    r.Init(&report);
    r.Generate();
    const std::string html = report.GetHTML(0, -1);
    EXPECT_THAT(blocks_of(html), ElementsAre("Main", "FuelRecord", "FuelRecord", "FuelRecord"));
    EXPECT_EQ(value_in(html, "FuelRecord", "FUELNAM"), "GAS-A");
    // Each rate's block limits in its own unit of sale.
    EXPECT_THAT(rows_of(html, 'H'), ElementsAre("Ch3a=|Ch3=|ENUN=|KWH=m3", "Ch3a=|Ch3=|ENUN=|KWH=kWh",
                                                "Ch3a=|Ch3=|ENUN=|KWH=cord"));
    // Three fuels give three header rows but just two data rows, both from the first fuel. The two
    // fuels without a minimum charge or rates add none.
    EXPECT_THAT(rows_of(html, 'R'),
                ElementsAre("#EEEEEE|Minimum|50.0|&nbsp;|12.500|||||", "#FFFFFF|1|100.0|0.2500|&nbsp;|||||"));

    CHTMLReport empty;
    select_probe(empty, dir->path, {{"Main", {"USEFUEL"}}, {"FuelRecord", {"RecNum"}, {"RateTable"}}});
    // The count alone decides how many records are printed. The data of the three fuels set above
    // is still in place, and yet the page holds nothing but its Main block.
    FUELC01.NUMFUEL = 0;
    CFuelCostReport e;
    e.Init(&empty);
    e.Generate();
    EXPECT_THAT(blocks_of(empty.GetHTML(0, -1)), ElementsAre("Main"));
}

TEST_F(Reports, FuelCostDocumentLoads) {
    ASSERT_TRUE(LoadLibraryStrings(RUVOVAR_TEST_DATA, false));
    // An empty file is no library: refused as holding nothing.
    write_file(dir->path / "empty.flc", "");
    CFuelCostDoc doc;
    EXPECT_FALSE(doc.LoadFromFile((dir->path / "empty.flc").string()));
    EXPECT_THAT(last_box(), HasSubstr("the file is empty: it holds nothing to open"));
    // A refused file leaves the document without records, and the same document is used for the
    // next attempt.
    EXPECT_EQ(doc.rates.GetSize(), 0);
    const std::string missing = (dir->path / "missing.flc").string();
    EXPECT_FALSE(doc.LoadFromFile(missing));
    EXPECT_THAT(last_box(), HasSubstr(missing));
}

TEST_F(Reports, WeatherReportAnnualColumnAndImperialUnits) {
    using namespace qor;
    const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int m = 1; m <= 12; ++m) {
        // The months get their true lengths so that a mean weighted by days would differ from a
        // plain one.
        CONDAT.DAYMON(m) = float(days[m - 1]);
        PARM.GLOBAL(m) = 10;
        PARM.TEMP(m) = float(m);
    }
    // Two settings work together here: this one selects the units the report shows, the next one
    // says which units the data is already in.
    DEVICE.IODFLT(4) = 2;
    RAWCHR.IMUCHR() = "I";  // already imperial: nothing to convert
    CHTMLReport report;
    select_probe(report, dir->path, {{"Main", {"RMTMP", "DEG", "KPH", "SUnits", "FC(1)13", "EC(1)13", "EC(1)2"}}});
    CWeatherReport r;
    r.Init(&report);
    r.Generate();
    const std::string html = report.GetHTML(0, -1);
    EXPECT_EQ(value_in(html, "Main", "FC(1)13"), "10.00");
    // The plain mean is 78 / 12 = 6.50. Weighted by the days it would be 2382 / 365 and print as
    // 6.53. Column 13 is the annual one and has two decimals, the monthly column below has one.
    EXPECT_EQ(value_in(html, "Main", "EC(1)13"), "6.50");  // mean of 1..12
    EXPECT_EQ(value_in(html, "Main", "EC(1)2"), "2.0");
    EXPECT_EQ(value_in(html, "Main", "RMTMP"), "60");
    EXPECT_EQ(value_in(html, "Main", "DEG"), "&deg;F");
    EXPECT_EQ(value_in(html, "Main", "KPH"), "mph");
    EXPECT_EQ(value_in(html, "Main", "SUnits"), "Btu/ft<SUP>2</SUP>/hr");
}

// ------------------------------------------------------------ windows
TEST_F(Reports, ReportWindowSizeAndPlace) {
    dv::MemorySettings mem;
    // Window settings now go to memory instead of the program's store. mem lives on the stack, so
    // the former store must be put back before the test ends.
    dv::SettingsStore* before = dv::set_settings(&mem);
    mem.set("WIN_HEIGHT", "HTMLREP", "900");
    set_main_frame_metrics_step([](MainFrameMetrics& m) {
        m.clientHeight = 700;
        m.toolBarHeight = 60;
        m.statusBarHeight = 40;
        return true;
    });
    CHTMLReportFrm frame;
    ReportCreateStruct cs;
    frame.PreCreateWindow(cs);
    // The stored height of 900 does not fit the main frame: 700 - 60 - 40 leaves 600. Width and
    // place have nothing stored, so the defaults are expected.
    EXPECT_EQ(cs.cy, 600);
    EXPECT_EQ(cs.cx, 750);
    EXPECT_EQ(cs.x, 5);
    EXPECT_EQ(cs.y, 25);
    frame.OnSize(CHTMLReportFrm::SIZE_RESTORED, 700, 400);
    // OnSize is given the inner size and stores the outer one, 8 wider and 31 higher: 700 becomes
    // 708 and 400 becomes 431.
    EXPECT_EQ(mem.get("WIN_WIDTH", "HTMLREP").value_or(""), "708");
    EXPECT_EQ(mem.get("WIN_HEIGHT", "HTMLREP").value_or(""), "431");
    frame.OnSize(CHTMLReportFrm::SIZE_MAXIMIZED, 1900, 1000);
    // The maximised size of 1900 must not replace the stored width, or the restored window would
    // open at that size next time.
    EXPECT_EQ(mem.get("WIN_WIDTH", "HTMLREP").value_or(""), "708");
    // Closing a maximised window keeps its restored rectangle's place.
    frame.m_bMaximized = true;
    frame.m_rectNormal = dv::CRect(40, 50, 740, 560);
    frame.OnClose();
    EXPECT_EQ(mem.get("WIN_XPOS", "HTMLREP").value_or(""), "40");
    EXPECT_EQ(mem.get("WIN_YPOS", "HTMLREP").value_or(""), "50");
    // The step is global like the settings store, so it is cleared for the tests that follow.
    set_main_frame_metrics_step(nullptr);
    dv::set_settings(before);
}

// ------------------------------------------------------------ savings share
// The before/after shares report's saving: (1 - after / before) x 100.
TEST(SharesReport, SavingsShareWorkedByHand) {
    EXPECT_DOUBLE_EQ(reports::SavingsShare(15000, 20000), 25.0);   // 1 - 0.75
    EXPECT_DOUBLE_EQ(reports::SavingsShare(25000, 20000), -25.0);  // more after: negative
    // An energy of 0 after the upgrade is worked with as 0.001, so the saving stays just under
    // 100, at 99.999995.
    EXPECT_DOUBLE_EQ(reports::SavingsShare(0, 20000), (1 - 0.001 / 20000) * 100);
}

// The shares report's bars are shares of the house's whole energy use,
// the whole its pies share out: the house's heating share is its pie's
// (50 %, not 500 / (500 + 230 + 190) = 54 %), the rest of the end uses
// (cooling, lights, other, appliances, exterior: 270) is the third bar,
// and the upgraded house's bars with the saving make 100 %.
TEST(SharesReport, BarsAreSharesOfTheHousesWholeUse) {
    ExportFileMap a, u;
    const char* keys[7] = {"AnHeatEn", "AnCoolEn", "AnDHWEn", "AnLiteEn", "AnOtherEn", "AnApplEn", "AnExteriorEn"};
    const double house[7] = {500, 20, 230, 90, 40, 100, 20};     // 1000 in all
    const double upgraded[7] = {400, 0, 200, 90, 40, 100, 20};   // 850 in all
    for (int i = 0; i < 7; ++i) {
        a.SetAt(keys[i], std::to_string(house[i]));
        u.SetAt(keys[i], std::to_string(upgraded[i]));
    }
    // Both sets of bars are divided by the first house's 1000. Dividing the second set by its own
    // 850 would show heating as 47 instead of 40, and the bars and the saving would no longer add
    // up to 100.
    const reports::EnergyShareBars e = reports::EnergyShares(a, u);
    EXPECT_NEAR(e.before[0], 50, 1e-9);
    EXPECT_NEAR(e.before[1], 23, 1e-9);
    EXPECT_NEAR(e.before[2], 27, 1e-9);
    EXPECT_NEAR(e.after[0], 40, 1e-9);   // 400 / 1000
    EXPECT_NEAR(e.after[1], 20, 1e-9);
    EXPECT_NEAR(e.after[2], 25, 1e-9);   // 250 / 1000
    EXPECT_NEAR(e.savings, 15, 1e-9);    // 1 - 850 / 1000
    EXPECT_NEAR(e.after[0] + e.after[1] + e.after[2] + e.savings, 100, 1e-9);
    // The pie of the same house says the same heating and hot-water shares.
    const auto pie = reports::ShareLabels(std::vector<double>(house, house + 7),
                                          {"H %.0f", "C %.0f", "W %.0f", "L %.0f", "O %.0f", "A %.0f", "X %.0f"});
    EXPECT_EQ(pie[0], "H 50");
    EXPECT_EQ(pie[2], "W 23");
    // A house of no use at all: no division by zero, no share.
    const reports::EnergyShareBars z = reports::EnergyShares(ExportFileMap(), ExportFileMap());
    EXPECT_EQ(z.before[0], 0);
    EXPECT_EQ(z.after[2], 0);
}

// ------------------------------------------------------------ templates
TEST(ReportTemplates, HoldEveryNameTheirReportsFill) {
    // Each list in the names folder belongs to the template with the same stem one folder up.
    const path src = path(RUVOVAR_SOURCE_DIR) / "data" / "reports";
    int templates = 0;
    for (const auto& e : coretest::fs::directory_iterator(src / "names")) {
        const std::string name = e.path().stem().string() + ".htm";
        const std::string text = read_file(src / name);
        ASSERT_FALSE(text.empty()) << name;
        ++templates;
        EXPECT_THAT(text, HasSubstr("<meta charset=\"utf-8\">")) << name;
        // Valid UTF-8 throughout.
        for (std::size_t i = 0; i < text.size();) {
            const unsigned char c = static_cast<unsigned char>(text[i]);
            // The leading bits of the first byte give the length of the character, and 0 marks a
            // byte that cannot begin one. For an e with an acute accent, 0xC3 >> 5 is 6, so two
            // bytes, and the second, 0xA9 >> 6, is 2 as a following byte must be.
            const int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
            ASSERT_GT(n, 0) << name << " byte " << i;
            // When the text ends inside a character, the index reaches the string's closing zero
            // byte. That fails the comparison, and the ASSERT leaves the test before reading
            // further.
            for (int k = 1; k < n; ++k)
                ASSERT_EQ(static_cast<unsigned char>(text[i + k]) >> 6, 2) << name << " byte " << i;
            i += std::size_t(n);
        }
        std::ifstream list(e.path());
        std::string line;
        int names = 0;
        while (std::getline(list, line)) {
            if (line.empty() || line[0] == '#') continue;
            const auto sp = line.find(' ');
            const std::string kind = line.substr(0, sp), n = line.substr(sp + 1);
            // Turns a line such as "key ClientName" into the marker "[:ClientName:" to look for.
            // The key marker stops at its second colon, so whatever the template writes after that
            // is accepted.
            const std::map<std::string, std::string> probe = {{"block", "<!--TemplateBlock:" + n + "-->"},
                                                              {"table", "<!--Table:" + n + "-->"},
                                                              {"row", "<!--TableRow:" + n + "-->"},
                                                              {"key", "[:" + n + ":"}};
            // Checked before probe.at, which throws on an unknown kind. This way the failure shows
            // the line of the list.
            ASSERT_TRUE(probe.count(kind)) << line;
            EXPECT_THAT(text, HasSubstr(probe.at(kind))) << name << ": " << line;
            ++names;
        }
        // Without this count an empty list would pass, having nothing to look for. The count of
        // templates after the loop does the same for the folder.
        EXPECT_GT(names, 5) << name;
    }
    EXPECT_GE(templates, 17);
}

}  // namespace
