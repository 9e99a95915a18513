// The house comparison report: rows by component and zone, column widths,
// the sections of one house column, the rating section, the fuel tables and
// the core left as it was.
#include "test_common.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "bridge/core_bridge.h"
#include "bridge/result_set.h"
#include "model/house_object_list.h"
#include "qor/blocks/all.h"
#include "qor/services.h"
#include "reports/comparison_report.h"
#include "reports/house_reports.h"
#include "reports_test.h"
#include "rt/paths.h"

namespace {
using coretest::read_file;
using coretest::write_file;
using reporttest::value_in;
using ::testing::ElementsAre;

const char* const kBlocks[] = {"Title", "TableHeader", "ComponentAnnualHeatLoss", "Zone1", "Zone1Total",
                               "InterZone", "Zone2", "Zone2Total", "Zone3", "Zone3Total", "Ventilation",
                               "AirLeakageAndVentilation", "AnnualSpaceHeating", "Davevoroz", "SpaceCooling",
                               "AnnualDHW", "AnnualLAF", "FuelComp", "FuelCost", "FuelCostTotal", "SpaceHeatPerf",
                               "AirConPerf"};

// Every block prints the keys a column may fill; the component tables
// print their eleven cells.
std::string probe() {
    std::vector<std::string> keys = {"RUVOVARVER", "CompWidth", "F1Width", "F2Width", "F3Width", "F4Width",
                                     "Zone3HideOpen", "Zone3HideClose", "DavevorozCommentOutStart",
                                     "DavevorozCommentOutEnd", "KWH"};
    for (int c = 1; c <= 4; ++c) {
        keys.push_back("File" + std::to_string(c));
        keys.push_back("HeatLoss" + std::to_string(c));
        keys.push_back("D" + std::to_string(c));
        for (int n = 0; n <= 13; ++n) keys.push_back("D" + std::to_string(c) + std::to_string(n));
    }
    std::string t = "<!--TemplateBlock:Header-->[[HEADER]]<!--EndTemplateBlock-->\n"
                    "<!--TemplateBlock:Footer-->[[FOOTER]]<!--EndTemplateBlock-->\n";
    for (const char* b : kBlocks) {
        t += std::string("<!--TemplateBlock:") + b + "-->[[B:" + b + "]]";
        for (const auto& k : keys) t += k + "=[:" + k + ":]|";
        t += "<!--Table:ComponentTable--><!--TableRow:Header-->{H}<!--EndTableRow--><!--TableRow:Body-->{R ";
        for (int i = 0; i < 11; ++i) t += "[:c" + std::to_string(i) + ":]|";
        t += "}<!--EndTableRow--><!--EndTable--><!--EndTemplateBlock-->\n";
    }
    return t;
}

// The rows of one block of the page ("cell|cell|...|").
std::vector<std::string> block_rows(const std::string& html, const std::string& block) {
    const std::size_t p = html.find("[[B:" + block + "]]");
    if (p == std::string::npos) return {};
    const std::size_t end = html.find("[[B:", p + 1);
    std::vector<std::string> out;
    for (std::size_t r = html.find("{R ", p); r != std::string::npos && r < end; r = html.find("{R ", r + 1))
        out.push_back(html.substr(r + 3, html.find('}', r) - r - 3));
    return out;
}
int headers_in(const std::string& html, const std::string& block) {
    const std::size_t p = html.find("[[B:" + block + "]]");
    if (p == std::string::npos) return -1;
    const std::size_t end = html.find("[[B:", p + 1);
    int n = 0;
    for (std::size_t r = html.find("{H}", p); r != std::string::npos && r < end; r = html.find("{H}", r + 1)) ++n;
    return n;
}

std::string list519(int item) {
    rt::FText<1024> buf;
    buf.blank();
    rt::int32 it = item;
    qor::FORSTR(2, 519, it, buf);
    std::string s = buf.str();
    if (s.find('\0') != std::string::npos) s.resize(s.find('\0'));
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s.empty() ? " " : s;
}

class MurbDoc : public IBridgeDocument {
public:
    CHouseObjectList list;
    CHouseObjectList& GetObjectList() override { return list; }
    int GetUnitSystem() const override { return 0; }
    int GetProgramMode() const override { return 0; }
    int GetTotalOccupants() override { return 0; }
    float GetHouseVolume(bool) override { return 0; }
    float GetNetHouseVolume() override { return 0; }
    CVentData* UpdateMurbVentRequirement() override { return nullptr; }
    bool IsMURB() override { return true; }
};

class Comparison : public reporttest::ReportFolderTest {
protected:
    std::unique_ptr<CHTMLReport> report;
    std::unique_ptr<CComparisonReport> gen;
    void SetUp() override {
        ReportFolderTest::SetUp();
        qor::RAWCHR.IMUCHR() = "M";
        for (int k = 1; k <= 11; ++k) qor::CMPDAT.CMPFLG(k) = 1;
        write_file(dir->path / "cmp.htm", probe());
        clear_house();
        // Component and fuel names of our own (the rows are named by them).
        const char* names[] = {"Ceilings", "Main walls", "Doors"};
        for (int g = 1; g <= 3; ++g) qor::REPTCHC.COMPNM(g) = names[g - 1];
        for (int g = 4; g <= 25; ++g) qor::REPTCHC.COMPNM(g) = "Type " + std::to_string(g);
        qor::REPTCHC.SRCE(1) = "Electricity";
        qor::REPTCHC.SRCE(2) = "Natural gas";
        qor::REPTCHC.SRCE(3) = "Oil";
    }
    void TearDown() override {
        gen.reset();
        report.reset();
        ReportFolderTest::TearDown();
    }
    // An empty house: no components, no results.
    static void clear_house() {
        using namespace qor;
        for (int g = 1; g <= 26; ++g) {
            RAWDAT.NTRIES(g) = 0;
            CALDAT.QCOMP(g) = 0;
            CALDAT.AREA(g) = 0;
            CALDAT.RVALUE(g) = 0;
        }
        CALDAT.QCOMP(27) = 0;
        for (int z = 1; z <= 3; ++z)
            for (int w = 1; w <= 9; ++w) SUMMR1.ZONSUM(z, w, 3) = 0;
        for (int f = 1; f <= 5; ++f) {
            SUMMR1.FULCON(f, 5) = 0;
            FUELC01.FCOSTA(f) = 0;
        }
        RAWDAT.GENDAT(123) = 0;
        RAWCHR.BSMINS(1) = " ";
        CALDAT.HtdBsm = 0;
    }
    void start() {
        report = std::make_unique<CHTMLReport>();
        ASSERT_EQ(report->SelectTemplate((dir->path / "cmp.htm").c_str(), -1), 1);
        gen = std::make_unique<CComparisonReport>();
        gen->Init(report.get());
        gen->WriteSummary();
    }
    std::string finish() {
        gen->WriteTable();
        const std::string out = (dir->path / "out.htm").string();
        EXPECT_NE(report->GenerateReport(out.c_str(), 0, -1), "");
        return read_file(out);
    }
    static std::string name(int g) { return CReportBase::FixedText(qor::REPTCHC.COMPNM(g).str()); }
};

TEST_F(Comparison, RowsFollowComponentsAndColumnsTakeTheirWidths) {
    using namespace qor;
    start();
    // House 1: ceilings, walls and south windows (orientation 1) above grade.
    RAWDAT.NTRIES(1) = 1, CALDAT.QCOMP(1) = 1000;
    RAWDAT.NTRIES(2) = 2, CALDAT.QCOMP(2) = 2500.25f;
    SUMMR1.ZONSUM(1, 1, 3) = 300;
    SUMMR1.ZONSUM(2, 1, 3) = 40;  // the same orientation in the basement
    CALDAT.QCOMP(27) = 5000;
    ASSERT_TRUE(gen->AddHouseColumn(nullptr, nullptr, "house.hse"));
    // House 2: the same, and exposed floors (type 4) that house 1 lacks.
    CALDAT.QCOMP(1) = 900;
    CALDAT.QCOMP(2) = 2000;
    SUMMR1.ZONSUM(1, 1, 3) = 250;
    SUMMR1.ZONSUM(2, 1, 3) = 0;
    RAWDAT.NTRIES(4) = 1, CALDAT.QCOMP(4) = 75;
    ASSERT_TRUE(gen->AddHouseColumn(nullptr, nullptr, "house-U"));
    const std::string html = finish();
    const auto z1 = block_rows(html, "Zone1");
    ASSERT_EQ(z1.size(), 4u);
    EXPECT_EQ(z1[0], "#FFFFFF|50%|" + name(1) + "|25%|1000.0|25%|900.0|0%|0.0|0%|0.0|");
    EXPECT_EQ(z1[1], "#FFFFFF|50%|" + name(2) + "|25%|2500.2|25%|2000.0|0%|0.0|0%|0.0|");
    EXPECT_EQ(z1[2], "#FFFFFF|50%|" + name(18) + " Windows|25%|300.0|25%|250.0|0%|0.0|0%|0.0|");
    // Only house 2 has it: after house 1's rows, 0.0 in house 1's cell.
    EXPECT_EQ(z1[3], "#FFFFFF|50%|" + list519(1) + "|25%|0.0|25%|75.0|0%|0.0|0%|0.0|");
    EXPECT_EQ(value_in(html, "Zone1Total", "HeatLoss1"), "3800.2");
    EXPECT_EQ(value_in(html, "Zone1Total", "HeatLoss2"), "3225.0");
    EXPECT_EQ(value_in(html, "Ventilation", "D1"), "5000.0");
    // A basement window has no " Windows" after its name.
    const auto z2 = block_rows(html, "Zone2");
    ASSERT_EQ(z2.size(), 1u);
    EXPECT_EQ(z2[0], "#FFFFFF|50%|" + name(18) + "|25%|40.0|25%|0.0|0%|0.0|0%|0.0|");
    EXPECT_EQ(value_in(html, "TableHeader", "File1"), "house");
    EXPECT_EQ(value_in(html, "TableHeader", "File2"), "house-U");
    EXPECT_EQ(value_in(html, "TableHeader", "F2Width"), "25%");
    EXPECT_EQ(value_in(html, "AnnualDHW", "F3Width"), "0%");
    EXPECT_EQ(headers_in(html, "Zone1"), 1);
    // No house with a crawl space: the zone-3 section stays commented out.
    EXPECT_EQ(value_in(html, "Zone3Total", "Zone3HideOpen"), "<!--");
    EXPECT_EQ(value_in(html, "Zone3Total", "Zone3HideClose"), "-->");
    EXPECT_EQ(headers_in(html, "Zone3"), 0);
}

TEST_F(Comparison, WidthsByHouseCountAndAtMostFourColumns) {
    struct Case {
        int houses;
        const char* widths;
    };
    for (const Case& c : {Case{1, "60%|40%|0%|0%|0%"}, Case{2, "50%|25%|25%|0%|0%"}, Case{3, "46%|18%|18%|18%|0%"},
                          Case{4, "40%|15%|15%|15%|15%"}}) {
        start();
        for (int i = 0; i < c.houses; ++i) ASSERT_TRUE(gen->AddHouseColumn(nullptr, nullptr, "h"));
        if (c.houses == 4) {
            EXPECT_FALSE(gen->AddHouseColumn(nullptr, nullptr, "fifth"));
        }
        EXPECT_EQ(gen->HouseCount(), c.houses);
        const std::string html = finish();
        std::string w;
        for (const char* k : {"CompWidth", "F1Width", "F2Width", "F3Width", "F4Width"})
            w += (w.empty() ? "" : "|") + value_in(html, "TableHeader", k);
        EXPECT_EQ(w, c.widths) << c.houses;
        gen.reset();
    }
    struct Label {
        const char* given;
        const char* shown;
    };
    for (const Label& l : {Label{"house.hse", "house"}, Label{"house-U", "house-U"}, Label{"HOUSE.HDF", "HOUSE.HDF"},
                           Label{"a.hdf", "a"}, Label{"b.HSE", "b"}, Label{"c.hse.hdf", "c"}})
        EXPECT_EQ(CComparisonReport::ColumnLabel(l.given), l.shown) << l.given;
}

TEST_F(Comparison, CrawlSpaceSectionShowsFromTheFirstHouseThatHasOne) {
    using namespace qor;
    start();
    ASSERT_TRUE(gen->AddHouseColumn(nullptr, nullptr, "slab"));
    RAWCHR.BSMINS(1) = "I";
    RAWDAT.NTRIES(5) = 1, CALDAT.QCOMP(5) = 120;
    RAWDAT.NTRIES(7) = 1, CALDAT.QCOMP(7) = 80;
    SUMMR1.ZONSUM(3, 2, 3) = 15;
    ASSERT_TRUE(gen->AddHouseColumn(nullptr, nullptr, "crawl"));
    ASSERT_TRUE(gen->AddHouseColumn(nullptr, nullptr, "crawl2"));
    const std::string html = finish();
    EXPECT_EQ(value_in(html, "Zone3Total", "Zone3HideOpen"), " ");
    EXPECT_EQ(value_in(html, "Zone3Total", "Zone3HideClose"), " ");
    EXPECT_EQ(headers_in(html, "Zone3"), 1);
    const auto z3 = block_rows(html, "Zone3");
    ASSERT_EQ(z3.size(), 2u);
    EXPECT_EQ(z3[0], "#FFFFFF|46%|" + name(19) + "|18%|0.0|18%|15.0|18%|15.0|0%|0.0|");
    // The zone's other components share one row: 120 + 80.
    EXPECT_EQ(z3[1], "#FFFFFF|46%|" + list519(4) + "|18%|0.0|18%|200.0|18%|200.0|0%|0.0|");
    EXPECT_EQ(value_in(html, "Zone3Total", "HeatLoss2"), "215.0");
    EXPECT_EQ(value_in(html, "Zone3Total", "HeatLoss1"), "");

    // A new report starts with the section hidden again; a crawl-space
    // house shows it.
    gen.reset();  // puts the core back: no crawl space
    start();
    RAWCHR.BSMINS(1) = "I";
    ASSERT_TRUE(gen->AddHouseColumn(nullptr, nullptr, "crawl"));
    EXPECT_EQ(value_in(finish(), "Zone3Total", "Zone3HideOpen"), " ");
}

TEST_F(Comparison, BasementSplitsItsWallLossByConductance) {
    using namespace qor;
    start();
    // Types 10, 14, 15: net areas 40, 10, 10 m2 (the full report's shares
    // are by net area; the gross areas are left out), RSI 2, 0 (counts as
    // 0.01), 1; no basement for the calculation's conductances.
    RAWDAT.NTRIES(10) = 1, CALDAT.ARNET(10) = 40, CALDAT.AREA(10) = 400, CALDAT.RVALUE(10) = 2;
    RAWDAT.NTRIES(14) = 1, CALDAT.ARNET(14) = 10, CALDAT.AREA(14) = 100, CALDAT.RVALUE(14) = 0;
    RAWDAT.NTRIES(15) = 1, CALDAT.ARNET(15) = 10, CALDAT.AREA(15) = 100, CALDAT.RVALUE(15) = 1;
    RAWDAT.NTRIES(9) = 1, CALDAT.QCOMP(9) = 50;  // counts in the total, no row
    CALDAT.QCOMP(10) = 1030;
    ASSERT_TRUE(gen->AddHouseColumn(nullptr, nullptr, "b"));
    // c10 = 20, c14 = 1000, c15 = 10; R = 60 / 1030; k = 1030 / (60 / R) = 1;
    // the values are 20, 1000 and 10.
    const std::string html = finish();
    const auto z2 = block_rows(html, "Zone2");
    ASSERT_EQ(z2.size(), 3u);
    EXPECT_EQ(z2[0], "#FFFFFF|60%|" + list519(7) + "|40%|20.0|0%|0.0|0%|0.0|0%|0.0|");
    EXPECT_EQ(z2[1], "#FFFFFF|60%|" + name(14) + "|40%|1000.0|0%|0.0|0%|0.0|0%|0.0|");
    EXPECT_EQ(z2[2], "#FFFFFF|60%|" + name(15) + "|40%|10.0|0%|0.0|0%|0.0|0%|0.0|");
    EXPECT_EQ(value_in(html, "Zone2Total", "HeatLoss1"), "1080.0");
    // The core's RSI is only read.
    EXPECT_EQ(CALDAT.RVALUE(14), 0.0f);
}

TEST_F(Comparison, ColumnValuesByUnitsAndHouseKind) {
    using namespace qor;
    struct Case {
        int units;  // report-units word
        const char* d17;
        const char* d18;
        const char* d51;
        const char* d71;
        const char* d16;  // the other exhaust fans' 20 L/s (cfm) as air changes
    };
    // The central supply 10 and exhaust 5 into the ventilated volume of
    // 360 m3 the calculation took: x 3.6 / 360 metric; the house's flows in
    // the other unit systems are cfm, 10 cfm = 10 / 2.11888 L/s, so
    // 10 / 2.11888 x 3.6 / 360 = 0.047 (an air change is one in every unit
    // system).  The design heat loss stays 1000 W (its label
    // says Watts in every unit system).  The daily hot water is held in the
    // report's units (litres, imperial or US gallons) and shown as it is:
    // 50 litres are never multiplied by 4.546.
    for (const Case& c : {Case{1, "0.100", "0.050", "1000", "50.0", "0.200"},
                          Case{2, "0.047", "0.024", "1000", "50.0", "0.094"},
                          Case{3, "0.047", "0.024", "1000", "50.0", "0.094"}}) {
        clear_house();
        DEVICE.IODFLT(4) = c.units;
        RAWCHR.IMUCHR() = c.units == 1 ? "M" : c.units == 2 ? "I" : "U";
        start();
        RAWDAT.GENDAT(63) = 7;  // the other fans' supply: not the central system's
        HRVDAT.VNTSUP = 10;
        HRVDAT.VNTEXH = 5;
        CALDAT.VolHse = 360;
        CALDAT.DSGNHL = 1000;
        RAWDAT.HOTWAT = 50;
        HRVDAT.VNTOEX = 20;
        ASSERT_TRUE(gen->AddHouseColumn(nullptr, nullptr, "h"));
        const std::string html = finish();
        EXPECT_EQ(value_in(html, "AirLeakageAndVentilation", "D16"), c.d16) << c.units;
        EXPECT_EQ(value_in(html, "AirLeakageAndVentilation", "D17"), c.d17) << c.units;
        EXPECT_EQ(value_in(html, "AirLeakageAndVentilation", "D18"), c.d18) << c.units;
        EXPECT_EQ(value_in(html, "AnnualSpaceHeating", "D11"), c.d51) << c.units;
        EXPECT_EQ(value_in(html, "AnnualDHW", "D11"), c.d71) << c.units;
        EXPECT_EQ(value_in(html, "SpaceCooling", "D12"), "0.0");
        gen.reset();
    }
    // A multi-unit house: no cooling, hot-water efficiencies or
    // air-conditioning figures of its own.
    DEVICE.IODFLT(4) = 1;
    RAWCHR.IMUCHR() = "M";
    start();
    MurbDoc doc;
    CResultSet set;
    ASSERT_TRUE(gen->AddHouseColumn(&doc, &set, "murb"));
    const std::string html = finish();
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(value_in(html, "SpaceCooling", "D1" + std::to_string(n)), "N.A.");
    EXPECT_EQ(value_in(html, "AnnualDHW", "D14"), "N.A.");
    EXPECT_EQ(value_in(html, "AnnualDHW", "D16"), "N.A.");
    EXPECT_EQ(value_in(html, "AnnualDHW", "D15"), "0.0");
    for (int n = 1; n <= 8; ++n) EXPECT_EQ(value_in(html, "AirConPerf", "D1" + std::to_string(n)), "N.A.");
}

TEST_F(Comparison, RatingSectionStaysWhenAnyColumnIsRated) {
    using namespace qor;
    struct Case {
        std::vector<float> ratings;
        bool shown;
    };
    for (const Case& c : {Case{{0, 72.5f}, true}, Case{{72.5f, 0}, true}, Case{{0, 0.005f}, false}}) {
        start();
        for (float r : c.ratings) {
            RAWDAT.GENDAT(123) = r;
            ASSERT_TRUE(gen->AddHouseColumn(nullptr, nullptr, "h"));
        }
        const std::string html = finish();
        EXPECT_EQ(value_in(html, "Davevoroz", "DavevorozCommentOutStart"), c.shown ? "" : "<!--");
        EXPECT_EQ(value_in(html, "Davevoroz", "DavevorozCommentOutEnd"), c.shown ? "" : "-->");
        for (std::size_t i = 0; i < c.ratings.size(); ++i) {
            const std::string k = "D" + std::to_string(i + 1) + "0";
            EXPECT_EQ(value_in(html, "Davevoroz", k), c.ratings[i] > 0.01f ? "72.5" : "") << k;
        }
        gen.reset();
    }
}

// The heating season's lowest month is the month of the fewest total air
// changes of the monthly table (the full report's), of the season's
// months: October to April from 3500 degree days on, November to March
// below; a month within half the last decimal (0.0005) of an earlier one
// of the season is no lower.  Its natural and total air changes are that
// month's.
TEST_F(Comparison, LowestMonthIsTheMonthlyTablesOfTheHeatingSeason) {
    using namespace qor;
    struct Case {
        float degreeDays;
        const char *natural, *total;
    };
    // October 0.20 (natural 0.15), November 0.2503 (0.21), December 0.25
    // (0.22), April 0.18 (0.12), the other months 0.40 (0.30).
    for (const Case& c : {Case{4000, "0.120", "0.180"}, Case{3000, "0.210", "0.250"}}) {
        SCOPED_TRACE(c.degreeDays);
        for (int m = 1; m <= 12; ++m) CALDAT.AACHR(1, m) = 0.30f, CALDAT.AACHR(2, m) = 0.40f;
        CALDAT.AACHR(1, 10) = 0.15f, CALDAT.AACHR(2, 10) = 0.20f;
        CALDAT.AACHR(1, 11) = 0.21f, CALDAT.AACHR(2, 11) = 0.2503f;
        CALDAT.AACHR(1, 12) = 0.22f, CALDAT.AACHR(2, 12) = 0.25f;
        CALDAT.AACHR(1, 4) = 0.12f, CALDAT.AACHR(2, 4) = 0.18f;
        PARM.DEGDAY = c.degreeDays;
        RAWDAT.GENDAT(94) = 0.01f, RAWDAT.GENDAT(95) = 0.02f;  // the rating's base case: not shown
        start();
        RAWDAT.GENDAT(123) = 70;
        ASSERT_TRUE(gen->AddHouseColumn(nullptr, nullptr, "h"));
        const std::string html = finish();
        EXPECT_EQ(value_in(html, "Davevoroz", "D12"), c.natural);
        EXPECT_EQ(value_in(html, "Davevoroz", "D13"), c.total);
        gen.reset();
    }
}

TEST_F(Comparison, FuelTablesAndTotals) {
    using namespace qor;
    start();
    SUMMR1.FULCON(1, 5) = 12000;  // electricity
    FUELC01.FCOSTA(1) = 1200.5f;
    SUMMR1.FULCON(2, 5) = 1500;   // natural gas
    FUELC01.FCOSTA(2) = 600.25f;
    SUMMR1.FULCON(3, 5) = 0.000001f;  // oil: too little to count
    FUELC01.FCOSTA(3) = 99;
    ASSERT_TRUE(gen->AddHouseColumn(nullptr, nullptr, "a"));
    clear_house();
    ASSERT_TRUE(gen->AddHouseColumn(nullptr, nullptr, "b"));
    const std::string html = finish();
    const std::string elec = CReportBase::FixedText(REPTCHC.SRCE(1).str()),
                      gas = CReportBase::FixedText(REPTCHC.SRCE(2).str());
    // Fuels 1 to 4 first, electricity last.
    EXPECT_THAT(block_rows(html, "FuelComp"),
                ElementsAre("#FFFFFF|50%|" + gas + " (m<SUP>3</SUP>)|25%|1500.0|25%|0.0|0%|0.0|0%|0.0|",
                            "#FFFFFF|50%|" + elec + " (kWh)|25%|12000.0|25%|0.0|0%|0.0|0%|0.0|"));
    EXPECT_THAT(block_rows(html, "FuelCost"),
                ElementsAre("#FFFFFF|50%|" + gas + "|25%|600.2|25%|0.0|0%|0.0|0%|0.0|",
                            "#FFFFFF|50%|" + elec + "|25%|1200.5|25%|0.0|0%|0.0|0%|0.0|"));
    EXPECT_EQ(value_in(html, "FuelCostTotal", "D1"), "1800.8");
    EXPECT_EQ(value_in(html, "FuelCostTotal", "D2"), "0.0");
    EXPECT_EQ(value_in(html, "FuelCostTotal", "D3"), "");
}

// The monthly performance rows that a sum would make meaningless: the
// COPs' mean over the months the system runs, the humidity the mean over
// the hours of cooling (the calculation's annual figure, the full report's,
// not a mean of twelve months that counts those without cooling as 0).
// Heating 0.9 in three months: 2.7 / 3 = 0.90; cooling COP 3 and 4 in two
// months: 3.50; humidity 50 % in six months, 46.0 % over the cooling hours.
TEST_F(Comparison, MonthlyPerformanceMeans) {
    using namespace qor;
    start();
    RAWCHR.AIRCON() = "Y";
    for (int m = 1; m <= 12; ++m) {
        HEATPM.COPMON(m) = m <= 3 ? 0.9f : 0.0f;
        COOLCM.ACMCOP(m) = m == 7 ? 3.0f : m == 8 ? 4.0f : 0.0f;
        COOLCM.ACRH(m) = m <= 6 ? 50.0f : 0.0f;
    }
    COOLCM.ACRH(13) = 46.0f;
    ASSERT_TRUE(gen->AddHouseColumn(nullptr, nullptr, "a"));
    const std::string html = finish();
    EXPECT_EQ(value_in(html, "SpaceHeatPerf", "D17"), "0.90");
    EXPECT_EQ(value_in(html, "AirConPerf", "D17"), "3.50");
    EXPECT_EQ(value_in(html, "AirConPerf", "D18"), "46.0");
}

TEST_F(Comparison, SwitchedOffSectionsWriteNothingAndTheCoreIsPutBack) {
    using namespace qor;
    for (int k = 1; k <= 11; ++k) CMPDAT.CMPFLG(k) = k == 5 ? 1 : 2;
    RAWDAT.NTRIES(1) = 1, CALDAT.QCOMP(1) = 10;
    CALDAT.RVALUE(14) = 0.001f;
    std::vector<unsigned char> raw(sizeof(RAWDAT)), cal(sizeof(CALDAT));
    std::memcpy(raw.data(), &RAWDAT, raw.size());
    std::memcpy(cal.data(), &CALDAT, cal.size());
    DEVICE.IODFLT(4) = 2;  // imperial: the core is converted for the report
    start();
    CALDAT.QCOMP(1) = 777;  // the command calculated another house
    CALDAT.DSGNHL = 1000;
    ASSERT_TRUE(gen->AddHouseColumn(nullptr, nullptr, "h"));
    const std::string html = finish();
    EXPECT_EQ(value_in(html, "Zone1", "F1Width"), "<no block>");
    EXPECT_EQ(value_in(html, "AnnualSpaceHeating", "D11"), "1000");  // W, as labelled
    EXPECT_TRUE(block_rows(html, "Zone1").empty());
    gen.reset();
    EXPECT_EQ(std::memcmp(raw.data(), &RAWDAT, raw.size()), 0);
    EXPECT_EQ(std::memcmp(cal.data(), &CALDAT, cal.size()), 0);
    EXPECT_EQ(std::string(RAWCHR.IMUCHR().str()), "M");
}

}  // namespace
