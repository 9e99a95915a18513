// The basic house report and the economics report.
#include "test_common.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "docview/resources.h"
#include "qor/blocks/all.h"
#include "reports/basic_report.h"
#include "reports/house_reports.h"
#include "reports_test.h"
#include "rt/paths.h"

namespace {
using coretest::read_file;
using coretest::write_file;
using reporttest::select_probe;
using reporttest::value_in;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class BasicEconomics : public reporttest::ExportFolderTest {
protected:
    void SetUp() override {
        ExportFolderTest::SetUp();
        qor::RAWCHR.IMUCHR() = "M";
    }
};

const std::vector<std::string> kMainKeys = {"ImagePath",  "ClientName", "ClientAddress", "CityName",
                                            "ProvName",   "PostalCode", "PhoneNum",      "FileID",
                                            "HouseType",  "YearBuilt",  "AuditDate",     "Auditor",
                                            "OrigSp+DHW", "EnImagePath", "HeatImagePath", "EnCompImagePath"};

TEST_F(BasicEconomics, BasicReportFillsItsKeysFromTheExportFile) {
    struct Case {
        const char* date;
        const char* shown;
    };
    // Fields of the date are decimal (08, 09 are a day and a month); a date
    // that is not three numbers is shown as written.
    for (const Case& c : {Case{"08/09/2004", "2004-09-08"}, Case{"sometime", "sometime"}, Case{"1/2", "1/2"}}) {
        const std::string file = export_map("house.Txt", {{"ClientN", "Ann &amp; Bob"},
                                                          {"AuditID", "F-17"},
                                                          {"AuditDate", c.date},
                                                          {"OrigSp+DHW", "31000"},
                                                          {"AstTarget", "25000"},
                                                          {"AnHeatEn", "0"}});
        CHTMLReport report;
        select_probe(report, dir->path, {{"Main", kMainKeys}, {"Comments", {"CommentHeader", "Comments"}}});
        CBasicReport r(&report);
        // The export file is found from the house data file's name.
        ASSERT_TRUE(r.LoadExportFiles((dir->path / "house.hdf").string() + "   "));
        EXPECT_EQ(r.ExportMap2(), nullptr);
        r.Generate();
        const std::string out = (dir->path / "out.htm").string();
        ASSERT_NE(report.GenerateReport(out.c_str(), 0, -1), "");
        const std::string html = read_file(out);
        EXPECT_EQ(value_in(html, "Main", "FileID"), "F-17");
        EXPECT_EQ(value_in(html, "Main", "ClientName"), "Ann &amp;amp; Bob");  // user text is escaped
        EXPECT_EQ(value_in(html, "Main", "AuditDate"), c.shown) << c.date;
        // Keys the file lacks show N/A, never the value of the key before.
        EXPECT_EQ(value_in(html, "Main", "PostalCode"), "N/A");
        EXPECT_EQ(value_in(html, "Main", "PhoneNum"), "N/A");
        EXPECT_EQ(value_in(html, "Main", "Auditor"), " ");  // no advisor named: the row is left out
        EXPECT_EQ(value_in(html, "Main", "OrigSp+DHW"), "31000");
        EXPECT_THAT(value_in(html, "Main", "EnImagePath"), HasSubstr("AnnualEnergyConsumption.jpg"));
        EXPECT_THAT(value_in(html, "Main", "HeatImagePath"), HasSubstr("HeatChart.jpg"));
        EXPECT_THAT(value_in(html, "Main", "EnCompImagePath"), HasSubstr("CompChart.jpg"));
    }
    for (const char* chart : {"AnnualEnergyConsumption.jpg", "HeatChart.jpg", "CompChart.jpg"})
        EXPECT_TRUE(coretest::fs::exists(dir->path / "Reports" / chart)) << chart;
    // All seven energies 0: the total counts as 0.001 and every share is 0%.
    const auto labels = reports::ShareLabels(std::vector<double>(7, 0.0),
                                             {"Heating (%.0f%%)", "Cooling (%.0f%%)", "Hot Water (%.0f%%)",
                                              "Lights (%.0f%%)", "Other (%.0f%%)", "Appliances (%.0f%%)",
                                              "Exterior (%.0f%%)"});
    EXPECT_THAT(labels, ElementsAre("Heating (0%)", "Cooling (0%)", "Hot Water (0%)", "Lights (0%)", "Other (0%)",
                                    "Appliances (0%)", "Exterior (0%)"));
    // A missing export file: no report.
    CHTMLReport report;
    CBasicReport r(&report);
    EXPECT_FALSE(r.LoadExportFiles((dir->path / "absent.hdf").string()));
}

// The home report file's year-built column holds 10 bytes: a category
// name it cut is shown whole, from the house page's list; a year, or a
// name that fits, as it stands (the year 1900 is no "1900-1923").
TEST_F(BasicEconomics, BasicReportShowsACutYearBuiltCategoryWhole) {
    const struct {
        const char *stored, *shown;
    } cases[] = {{"2001 or la", "2001 or later"}, {"Before 190", "Before 1900"}, {"1900", "1900"},
                 {"1900-1923", "1900-1923"}, {"0", ""}};
    // The house page's list as a small fixture.
    dv::register_strings("basic-years", dv::English,
                         dv::StringTable{{6457, "Specify year;Before 1900;1900-1923;1994-2000;2001 or later"}});
    for (const auto& c : cases) {
        export_map("house.Txt", {{"YearBuilt", c.stored}, {"AnHeatEn", "0"}});
        CHTMLReport report;
        select_probe(report, dir->path, {{"Main", kMainKeys}});
        CBasicReport r(&report);
        ASSERT_TRUE(r.LoadExportFiles((dir->path / "house.hdf").string()));
        r.Generate();
        const std::string out = (dir->path / "out.htm").string();
        ASSERT_NE(report.GenerateReport(out.c_str(), 0, -1), "");
        EXPECT_EQ(value_in(read_file(out), "Main", "YearBuilt"), c.shown) << c.stored;
    }
    dv::unregister_strings("basic-years");
}

TEST_F(BasicEconomics, BasicReportTemplateFollowsTheLanguage) {
    const std::string file = export_map("h.Txt", {{"ClientN", "C"}});
    write_file(dir->path / "Reports" / "T-Basic.htm",
               "<!--TemplateBlock:Header-->EN<!--EndTemplateBlock--><!--TemplateBlock:Footer-->."
               "<!--EndTemplateBlock-->");
    write_file(dir->path / "Reports" / "T-Basicf.htm",
               "<!--TemplateBlock:Header-->FR<!--EndTemplateBlock--><!--TemplateBlock:Footer-->."
               "<!--EndTemplateBlock-->");
    for (int lang : {0, 1}) {
        qor::DEVICE.IODFLT(6) = lang;
        const std::string page = reports::RunBasicReport(file);
        ASSERT_FALSE(page.empty());
        EXPECT_EQ(page, (dir->path / "Reports" / "HouseReport.htm").string());
        EXPECT_THAT(read_file(page), HasSubstr(lang == 1 ? "FR" : "EN"));
    }
}

// A template of the report's blocks, each printing its keys, whose
// forecast rows print their twelve values (a one-house table its seven).
std::string economics_probe() {
    std::string t = "<!--TemplateBlock:Header-->[[HEADER]]<!--EndTemplateBlock-->\n"
                    "<!--TemplateBlock:Footer-->[[FOOTER]]<!--EndTemplateBlock-->\n";
    auto block = [&t](const char* name, std::vector<const char*> keys) {
        t += std::string("<!--TemplateBlock:") + name + "-->[[B:" + name + "]]";
        for (const char* k : keys) t += std::string(k) + "=[:" + k + ":]|";
        t += "<!--EndTemplateBlock-->\n";
    };
    const std::vector<const char*> houses = {"HouseName1", "HouseName2", "EC(1)1", "EC(2)2", "EC(3)1", "EC(4)2",
                                             "EC(5)1",     "EC(7)2",     "EC(3)3", "EC(4)4", "EC(5)5", "EC(3)6"};
    block("Title2", {});
    block("Title1", {});
    block("Main", {"USEECO", "FuelEsc", "TaxRate", "MortAmort", "MortTerm"});
    block("Houses2", houses);
    block("House1", houses);
    block("Results", {"IPBYR", "SPAY", "PVE"});
    for (const auto& [name, table] : {std::pair<const char*, const char*>{"Forecast2", "ForecastTable"},
                                      {"Forecast1", "ForecastTable1"}}) {
        t += std::string("<!--TemplateBlock:") + name + "-->[[B:" + name + "]]<!--Table:" + table +
             "--><!--TableRow:Header-->{H}<!--EndTableRow--><!--TableRow:Body-->{R ";
        for (int i = 0; i < 12; ++i) t += "[:c" + std::to_string(i) + ":]|";
        t += "}<!--EndTableRow--><!--EndTable--><!--EndTemplateBlock-->\n";
    }
    block("Single", {"MAXINP2", "PRNCA1", "PRNCA2"});
    return t;
}

TEST_F(BasicEconomics, EconomicsReportWritesTheCoreAnalysis) {
    write_file(dir->path / "econ.htm", economics_probe());
    auto& E = qor::ECODAT;
    for (int years : {0, -3, 2}) {
        E = qor::ECODAT_t{};
        E.NUMBRH = 2;  // both houses in the analysis
        qor::ECODATC.HSENM(1) = "Bungalow";
        qor::ECODATC.HSENM(2) = "";
        qor::FILNAM.HFILE1 = "C:\\Plans\\two.eda";
        E.CONDS(1) = 2.5f;
        E.CONDS(5) = 1.25f;
        E.ECOYRS(1) = years;
        E.ECOYRS(2) = 25;
        E.HSEPRM(1, 1) = 250000;  // price of house 1
        E.HSEPRM(2, 2) = 40000;   // down payment of house 2
        E.PRNCPL(1) = 200000;
        E.PRNINT(2) = 1234.5f;
        E.HSEPRM(1, 3) = 2100;    // annual energy cost of house 1
        E.HSEPRM(2, 5) = 3300;    // property tax of house 2
        E.CAPINV(1, 1, 1) = 5000;  // house 1's first later investment
        E.CAPYRS(1, 2) = 7;        // year of house 1's second
        E.CAPINV(2, 1, 2) = 150;   // annual saving of house 2's first
        E.CAPINV(2, 2, 1) = 900;   // cost of house 2's second
        E.ECORES(1) = 1;  // a comparison was calculated
        E.IPBYR = 0;
        E.SPAY = 6.25f;
        E.PVE = -12.5f;
        E.MAXINP(2) = 14.6f;
        E.PRNCA(1) = 321.5f;
        E.PRNCA(2) = 999;
        for (int y = 1; y <= 2; ++y)
            for (int h = 1; h <= 2; ++h) {
                E.PIC(h, y) = 1000 * h + y;
                E.MONTXI(h, y) = 100 * h + y;
                E.ECOSTE(h, y) = 10 * h + y;
                E.MONMNT(h, y) = h + 0.5f * y;
                E.PITEM(h, y) = 2000 * h + y;
            }
        CHTMLReport report;
        ASSERT_EQ(report.SelectTemplate((dir->path / "econ.htm").c_str(), -1), 1);
        CEconomicsReport r;
        r.Init(&report);
        r.Generate();
        const std::string out = (dir->path / "out.htm").string();
        ASSERT_NE(report.GenerateReport(out.c_str(), 0, -1), "");
        const std::string html = read_file(out);
        EXPECT_NE(html.find("[[B:Title2]]"), std::string::npos);
        EXPECT_EQ(html.find("[[B:Title1]]"), std::string::npos);
        EXPECT_EQ(html.find("[[B:House1]]"), std::string::npos);
        auto v = [&](const char* k) {
            for (const char* b : {"Main", "Houses2", "Results", "Single"}) {
                const std::string x = value_in(html, b, k);
                if (x != "<no key>") return x;
            }
            return std::string("<no key>");
        };
        EXPECT_EQ(v("USEECO"), rt::resolve_path("C:\\Plans\\two.eda"));  // this machine's path
        EXPECT_EQ(v("FuelEsc"), "2.50");
        EXPECT_EQ(v("TaxRate"), "1.25");
        EXPECT_EQ(v("MortTerm"), "25");
        EXPECT_EQ(v("HouseName1"), "Bungalow");
        EXPECT_EQ(v("HouseName2"), " ");  // an empty name shows one blank
        EXPECT_EQ(v("EC(1)1"), "250000.00");
        EXPECT_EQ(v("EC(2)2"), "40000.00");
        EXPECT_EQ(v("EC(3)1"), "200000.00");
        EXPECT_EQ(v("EC(4)2"), "1234.50");
        EXPECT_EQ(v("EC(5)1"), "2100.00");
        EXPECT_EQ(v("EC(7)2"), "3300.00");
        EXPECT_EQ(v("EC(3)3"), "5000.00");
        EXPECT_EQ(v("EC(4)4"), "7");
        EXPECT_EQ(v("EC(5)5"), "150.00");
        EXPECT_EQ(v("EC(3)6"), "900.00");
        EXPECT_EQ(v("IPBYR"), "");  // "%.i" writes nothing for 0
        EXPECT_EQ(v("SPAY"), "6.25");
        EXPECT_EQ(v("PVE"), "-12.50");
        EXPECT_EQ(v("MAXINP2"), "15");
        EXPECT_EQ(v("PRNCA1"), "321.50");
        EXPECT_EQ(v("PRNCA2"), "999.00");  // the second analysis's own result
        EXPECT_NE(html.find("{H}"), std::string::npos);
        EXPECT_EQ(html.find("{H}"), html.rfind("{H}"));  // one header row
        const auto rows = reporttest::rows_of(html, 'R');
        if (years <= 0) {
            EXPECT_TRUE(rows.empty()) << years;
        } else {
            ASSERT_EQ(rows.size(), 2u);
            // Colour, year, then house 1 and house 2 of that year for each
            // series.
            EXPECT_EQ(rows[0], "#FFFFFF|1|1001.00|2001.00|101.00|201.00|11.00|21.00|1.50|2.50|2001.00|4001.00|");
            EXPECT_EQ(rows[1], "#EEEEEE|2|1002.00|2002.00|102.00|202.00|12.00|22.00|2.00|3.00|2002.00|4002.00|");
        }
    }
    E.IPBYR = 4;
    CHTMLReport report;
    ASSERT_EQ(report.SelectTemplate((dir->path / "econ.htm").c_str(), -1), 1);
    CEconomicsReport r;
    r.Init(&report);
    r.Generate();
    const std::string out = (dir->path / "out.htm").string();
    report.GenerateReport(out.c_str(), 0, -1);
    EXPECT_EQ(value_in(read_file(out), "Results", "IPBYR"), "4");

    // House 2 left out of the analysis: house 1 alone, its own forecast
    // column of each series, no comparison (whatever the block left).
    E.NUMBRH = 1;
    E.ECOYRS(1) = 1;
    {
        CHTMLReport one;
        ASSERT_EQ(one.SelectTemplate((dir->path / "econ.htm").c_str(), -1), 1);
        CEconomicsReport r1;
        r1.Init(&one);
        r1.Generate();
        one.GenerateReport(out.c_str(), 0, -1);
        const std::string html = read_file(out);
        EXPECT_NE(html.find("[[B:Title1]]"), std::string::npos);
        EXPECT_EQ(html.find("[[B:Houses2]]"), std::string::npos);
        EXPECT_EQ(html.find("[[B:Forecast2]]"), std::string::npos);
        EXPECT_EQ(value_in(html, "House1", "EC(1)1"), "250000.00");
        for (const char* k : {"HouseName2", "EC(2)2", "EC(4)2", "EC(7)2", "EC(5)5", "EC(3)6"})
            EXPECT_EQ(value_in(html, "House1", k), "") << k;
        EXPECT_EQ(value_in(html, "Results", "SPAY"), "-");
        const auto rows = reporttest::rows_of(html, 'R');
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0], "#FFFFFF|1|1001.00|101.00|11.00|1.50|2001.00||||||");
    }

    qor::FILNAM.PRGVER = "9.34c";
    const auto ps = reports::EconomicsPrintSettings();
    EXPECT_EQ(ps.margin, 0.75);
    EXPECT_EQ(ps.header, "Ruvovar Version 9.34c&b&b&d - &t");
    EXPECT_EQ(ps.footer, "&bPage &p of &P");
}

}  // namespace
