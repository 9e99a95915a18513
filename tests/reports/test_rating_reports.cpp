// The rating report of one house: the rating scale, the consumption table,
// the two charts' items, the notices, the export-file name and the missing
// key that shows "N/A".
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "docview/resources.h"
#include "qor/blocks/all.h"
#include "reports/rating_reports.h"
#include "reports_test.h"
#include "rt/paths.h"

namespace {
using reporttest::blocks_of;
using reporttest::select_probe;
using reporttest::value_in;
using ::testing::ElementsAre;

const std::vector<std::string> kPage1 = {"ClientName", "ClientAddress", "CityName", "HouseType", "DateOfEval",
                                         "CheersRate", "DavevorozPos", "DavevorozTPos"};
const std::vector<std::string> kPage2 = {"TotalEn", "TotCst", "ElectricEn", "ElCst", "NatGasEnCubicMeters", "NgCst",
                                         "OilEnLitres", "OilCst", "PropaneEnLitres", "ProCst", "WoodEnCords",
                                         "WdCst", "Table1Note", "Table1Note2"};

class RatingReport : public coretest::CoreTest {
protected:
    std::unique_ptr<coretest::TempDir> dir;
    void SetUp() override {
        CoreTest::SetUp();
        dir = std::make_unique<coretest::TempDir>();
        qor::FILNAM.HFILES(7) = rt::to_stored_path(dir->path.string());
        qor::FILNAM.HOMEDIR = rt::to_stored_path(dir->path.string());
        qor::DEVICE.IODFLT(4) = 1;
        qor::DEVICE.IODFLT(6) = 0;
        set_report_text_file((dir->path / "none.rpl").string());
        dv::StringTable t{{5528, "metric note"}, {5533, "wood note"}, {7600, "Hot Water"}, {7601, "Heating"},
                          {7602, "Other 100%"},  {7607, "Ceiling"},   {7609, "Floors"},    {7610, "Walls"}};
        dv::register_strings("rating-test", dv::English, t);
    }
    void TearDown() override {
        dv::unregister_strings("rating-test");
        set_report_text_file("");
        CoreTest::TearDown();
    }
    std::string export_map(const std::string& name, const std::vector<std::pair<std::string, std::string>>& kv) {
        std::string k, v;
        for (const auto& p : kv) {
            k += (k.empty() ? "" : "\t") + p.first;
            v += (v.empty() ? "" : "\t") + p.second;
        }
        coretest::write_file(dir->path / name, k + "\n" + v + "\n");
        return (dir->path / name).string();
    }
    // The page the report writes for an export file of these keys.
    std::string page(const std::vector<std::pair<std::string, std::string>>& kv) {
        CHTMLReport report;
        select_probe(report, dir->path,
                     {{"Page1", kPage1}, {"Page2", kPage2}, {"Page3", {"EnImagePath"}}, {"Recommendations", {}},
                      {"RecommendationsHeader", {}}, {"VermiculiteWarning", {}}, {"VermiculiteRenovations", {}},
                      {"NoticeBlock", {"AdvisorName", "AdvisorTel"}}});
        CRatingReport r(&report);
        EXPECT_TRUE(r.LoadExportFiles(export_map("house.Txt", kv)));
        r.Generate();
        return report.GetHTML(0, -1);
    }
};

TEST_F(RatingReport, RatingScalePositions) {
    // 500 px per 100 points, the text 5 px to the left; the unrounded
    // rating is scaled.
    struct Case {
        const char* rating;
        const char* shown;
        const char* pos;
        const char* tpos;
    };
    const Case cases[] = {{"72.4", "72", "362", "357"}, {"0", "0", "0", "-5"}, {"100", "100", "500", "495"},
                          {"80.6", "81", "403", "398"}};
    for (const auto& c : cases) {
        const std::string html = page({{"CheersRate", c.rating}});
        EXPECT_EQ(value_in(html, "Page1", "CheersRate"), c.shown) << c.rating;
        EXPECT_EQ(value_in(html, "Page1", "DavevorozPos"), c.pos) << c.rating;
        EXPECT_EQ(value_in(html, "Page1", "DavevorozTPos"), c.tpos) << c.rating;
    }
}

TEST_F(RatingReport, ConsumptionTableByFuel) {
    // An all-electric house at 0 kWh: the other fuels are blank cells,
    // electricity shows 0, no wood note.
    std::string html = page({{"ElectricEn", "0"}, {"ElectricCst", "0"}, {"NatGasEn", "0"}, {"OilEn", "0"}});
    EXPECT_EQ(value_in(html, "Page2", "ElectricEn"), "0");
    EXPECT_EQ(value_in(html, "Page2", "ElCst"), "0");
    for (const char* k : {"NatGasEnCubicMeters", "NgCst", "OilEnLitres", "OilCst", "PropaneEnLitres", "ProCst",
                          "WoodEnCords", "WdCst"})
        EXPECT_EQ(value_in(html, "Page2", k), "&nbsp;") << k;
    EXPECT_EQ(value_in(html, "Page2", "Table1Note"), "metric note");
    EXPECT_EQ(value_in(html, "Page2", "Table1Note2"), "");
    // 6666 kWh of wood x 0.000150017 = 1.0 cord; 20000 kWh of gas x 0.0966
    // = 1932 cu. m; total (10000 + 20000 + 6666) kWh x 0.0036 = 132 GJ.
    html = page({{"ElectricEn", "10000"}, {"ElectricCst", "1200.4"}, {"NatGasEn", "20000"}, {"NatGasCst", "800.3"},
                 {"WoodEn", "6666"}, {"WoodCst", "150"}});
    EXPECT_EQ(value_in(html, "Page2", "WoodEnCords"), "1.0");
    EXPECT_EQ(value_in(html, "Page2", "WdCst"), "150");
    EXPECT_EQ(value_in(html, "Page2", "NatGasEnCubicMeters"), "1932");
    EXPECT_EQ(value_in(html, "Page2", "NgCst"), "800");
    EXPECT_EQ(value_in(html, "Page2", "TotalEn"), "132");
    EXPECT_EQ(value_in(html, "Page2", "TotCst"), "2151");
    EXPECT_EQ(value_in(html, "Page2", "Table1Note2"), "wood note");
    EXPECT_EQ(value_in(html, "Page2", "OilEnLitres"), "&nbsp;");
}

TEST_F(RatingReport, ChartItems) {
    ExportFileMap m;
    // All seven end uses 0: shares against 0.001, each 0.  A '%' in a
    // label's text is printed as it stands.
    EXPECT_THAT(CRatingReport::EnergySlices(m),
                ElementsAre(std::make_pair(std::string("Heating (0%)"), 0.0),
                            std::make_pair(std::string("Hot Water (0%)"), 0.0),
                            std::make_pair(std::string("Other 100% (0%)"), 0.0)));
    // Cooling counts in the whole without a slice: 60 / 100, 20 / 100 and
    // (5 + 5) / 100.
    m.SetAt("AnHeatEn", "60");
    m.SetAt("AnCoolEn", "10");
    m.SetAt("AnDHWEn", "20");
    m.SetAt("AnLiteEn", "5");
    m.SetAt("AnApplEn", "5");
    const auto s = CRatingReport::EnergySlices(m);
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0].first, "Heating (60%)");
    EXPECT_EQ(s[1].first, "Hot Water (20%)");
    EXPECT_EQ(s[2].first, "Other 100% (10%)");
    EXPECT_EQ(s[2].second, 10.0);
    // 13.9 kWh = 0.05 GJ: the floor is left out (0.1 GJ for floors and
    // windows), the ceiling shown (0.01 GJ for the others); 2 kWh of wall
    // loss is 0.0072 GJ, left out.
    ExportFileMap h;
    h.SetAt("FloorsHL", "13.9");
    h.SetAt("CeilHL", "13.9");
    h.SetAt("MainWallHL", "2");
    const auto items = CRatingReport::HeatLossItems(h, 0.0036);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].first, "Ceiling");
    EXPECT_NEAR(items[0].second, 0.05004, 1e-9);
}

TEST_F(RatingReport, NoticesAndBlocks) {
    // The recommendation library is empty: its header follows; only the
    // exact "Vermiculite" gives the warning.
    EXPECT_THAT(blocks_of(page({{"AudCompany", "Vermiculite"}})),
                ElementsAre("Page1", "Page2", "Page3", "Recommendations", "RecommendationsHeader",
                            "VermiculiteWarning", "NoticeBlock"));
    for (const char* c : {"vermiculite", "Acme", ""}) {
        const auto blocks = blocks_of(page({{"AudCompany", c}}));
        EXPECT_THAT(blocks, ::testing::Contains("VermiculiteRenovations")) << c;
        EXPECT_THAT(blocks, ::testing::Not(::testing::Contains("VermiculiteWarning"))) << c;
    }
}

TEST_F(RatingReport, MissingKeyShowsNotAvailable) {
    // "Addr1" is missing: its cell says so instead of repeating the client
    // name read before it.
    const std::string html = page({{"ClientN", "Tremblay"}, {"LocName", "Ottawa"}, {"PrefName", "A. Advisor"}});
    EXPECT_EQ(value_in(html, "Page1", "ClientName"), "Tremblay");
    EXPECT_EQ(value_in(html, "Page1", "ClientAddress"), "N/A");
    EXPECT_EQ(value_in(html, "Page1", "CityName"), "Ottawa");
    EXPECT_EQ(value_in(html, "NoticeBlock", "AdvisorName"), "A. Advisor");
    EXPECT_EQ(value_in(html, "NoticeBlock", "AdvisorTel"), "N/A");
}

TEST_F(RatingReport, FrenchHouseTypeAndDate) {
    qor::DEVICE.IODFLT(6) = 1;
    const std::pair<const char*, const char*> cases[] = {{"D\xC3\xA9tach\xC3\xA9  ", " Maison individuelle"},
                                                         {"Duplex", " Maison en rang\xC3\xA9" "e"},
                                                         {"Mobile home", " Maison en rang\xC3\xA9" "e"}};
    for (const auto& c : cases) {
        const std::string html = page({{"HouseType", c.first}, {"AuditDate", "09/03/2011"}});
        EXPECT_EQ(value_in(html, "Page1", "HouseType"), c.second) << c.first;
        EXPECT_EQ(value_in(html, "Page1", "DateOfEval"), "09/03/2011");
    }
    qor::DEVICE.IODFLT(6) = 0;
    const std::string html = page({{"HouseType", "Duplex  "}, {"AuditDate", "09/03/2011"}});
    EXPECT_EQ(value_in(html, "Page1", "HouseType"), "Duplex");
    EXPECT_EQ(value_in(html, "Page1", "DateOfEval"), "2011-03-09");
}

TEST_F(RatingReport, ExportFileName) {
    const std::pair<const char*, const char*> cases[] = {{"/h/house.hdf", "/h/house.Txt"},
                                                         {"/h/house.HDF", "/h/house.HDF.Txt"},
                                                         {"/h/house.Txt  ", "/h/house.Txt"},
                                                         {"/h/house", "/h/house.Txt"}};
    for (const auto& c : cases) EXPECT_EQ(reports::RatingExportPath(c.first), c.second) << c.first;
    // No export file: no report.
    CHTMLReport report;
    CRatingReport r(&report);
    EXPECT_FALSE(r.LoadExportFiles((dir->path / "absent.hdf").string()));
}

// ------------------------------------------------------------ rating upgrade report
class RatingUpgradeReport : public RatingReport {
protected:
    std::string pair(const std::vector<std::pair<std::string, std::string>>& base,
                     const std::vector<std::pair<std::string, std::string>>& upgraded) {
        CHTMLReport report;
        select_probe(report, dir->path,
                     {{"Page1", {"CheersRate", "DavevorozBasePos", "DavevorozBaseTPos", "UpgCheersRate",
                                 "DavevorozUpgPos", "DavevorozUpgTPos", "yOffset"}},
                      {"GHGBox", {"GHG"}},
                      {"NegativeGHGBox", {"GHG"}},
                      {"Page2", {"TotalEn", "TotalEnI", "TotalEnS", "ElectricEn", "ElectricEnI", "ElectricEnS",
                                 "OilEnLitres", "OilEnLitresI", "OilEnLitresS", "OilCst", "OilCstI", "OilCstS",
                                 "NgCst", "NgCstS", "WoodEnCords", "Table1Note2"}},
                      {"Page3", {"PercentSavings"}},
                      {"Page4", {"HSysSave1", "HSysSave2"}},
                      {"StartOfPage5", {}},
                      {"RecommendationsHeader", {}},
                      {"VermiculiteRenovations", {}},
                      {"NoticeBlock", {}}});
        CRatingUpgradeReport r(&report);
        EXPECT_TRUE(r.LoadExportFilePair(export_map("house.Txt", base), export_map("houseU.Txt", upgraded)));
        r.Generate();
        return report.GetHTML(0, -1);
    }
};

TEST_F(RatingUpgradeReport, RatingsOnTheScaleAndEmissions) {
    // The rating is rounded before it is scaled: 72 x 5 = 360 (the rating
    // report's 362 comes from 72.4 x 5).
    std::string html = pair({{"CheersRate", "72.4"}, {"GreenHouseGas", "9800"}},
                            {{"CheersRate", "80.6"}, {"GreenHouseGas", "9800"}});
    EXPECT_EQ(value_in(html, "Page1", "CheersRate"), "72");
    EXPECT_EQ(value_in(html, "Page1", "DavevorozBasePos"), "360");
    EXPECT_EQ(value_in(html, "Page1", "DavevorozBaseTPos"), "355");
    EXPECT_EQ(value_in(html, "Page1", "UpgCheersRate"), "81");
    EXPECT_EQ(value_in(html, "Page1", "DavevorozUpgPos"), "405");
    EXPECT_EQ(value_in(html, "Page1", "DavevorozUpgTPos"), "400");
    EXPECT_EQ(value_in(html, "Page1", "yOffset"), "200");
    // No saving: the upgraded house's own emissions.
    EXPECT_EQ(value_in(html, "NegativeGHGBox", "GHG"), "9.8");
    EXPECT_EQ(value_in(html, "GHGBox", "GHG"), "<no block>");
    html = pair({{"GreenHouseGas", "9800"}}, {{"GreenHouseGas", "7300"}});
    EXPECT_EQ(value_in(html, "GHGBox", "GHG"), "2.5");
    EXPECT_EQ(value_in(html, "NegativeGHGBox", "GHG"), "<no block>");
    EXPECT_THAT(blocks_of(html), ElementsAre("Page1", "GHGBox", "Page2", "Page3", "Page4", "StartOfPage5",
                                             "RecommendationsHeader", "VermiculiteRenovations", "NoticeBlock"));
}

TEST_F(RatingUpgradeReport, ConsumptionBeforeAfterAndSavings) {
    // Oil only in the upgraded house: blank base cells, negative savings.
    const std::string html =
        pair({{"ElectricEn", "10000"}, {"NatGasEn", "20000"}, {"NatGasCst", "800"}},
             {{"ElectricEn", "8000"}, {"NatGasEn", "0"}, {"NatGasCst", "0"}, {"OilEn", "2000"}, {"OilCst", "300"}});
    EXPECT_EQ(value_in(html, "Page2", "OilEnLitres"), "&nbsp;");
    EXPECT_EQ(value_in(html, "Page2", "OilCst"), "&nbsp;");
    EXPECT_EQ(value_in(html, "Page2", "OilEnLitresI"), "187");  // 2000 x 0.0935
    EXPECT_EQ(value_in(html, "Page2", "OilCstI"), "300");
    EXPECT_EQ(value_in(html, "Page2", "OilEnLitresS"), "-187");
    EXPECT_EQ(value_in(html, "Page2", "OilCstS"), "-300");
    EXPECT_EQ(value_in(html, "Page2", "NgCstS"), "800");
    EXPECT_EQ(value_in(html, "Page2", "ElectricEnS"), "2000");
    // (30000 - 10000) kWh x 0.0036 = 72 GJ saved.
    EXPECT_EQ(value_in(html, "Page2", "TotalEn"), "108");
    EXPECT_EQ(value_in(html, "Page2", "TotalEnI"), "36");
    EXPECT_EQ(value_in(html, "Page2", "TotalEnS"), "72");
    // No wood in either house: both wood cells blank, no note.
    EXPECT_EQ(value_in(html, "Page2", "WoodEnCords"), "&nbsp;");
    EXPECT_EQ(value_in(html, "Page2", "Table1Note2"), "");
}

TEST_F(RatingUpgradeReport, SavingsAndHeatingSystem) {
    // Base whole 100 kWh, upgraded 99.95: a saving of 0.05 %, shown as 0.
    std::string html = pair({{"AnHeatEn", "80"}, {"AnDHWEn", "20"}}, {{"AnHeatEn", "79.95"}, {"AnDHWEn", "20"}});
    EXPECT_EQ(value_in(html, "Page3", "PercentSavings"), "0");
    // Without the heating run the heating-system saving is the whole one:
    // (80 - 79.95) x 100 / 80 = 0.06.
    EXPECT_EQ(value_in(html, "Page4", "HSysSave1"), "0");
    EXPECT_EQ(value_in(html, "Page4", "HSysSave2"), "0");
    html = pair({{"AnHeatEn", "0"}}, {{"AnHeatEn", "50"}});
    EXPECT_EQ(value_in(html, "Page4", "HSysSave1"), "0");
    EXPECT_EQ(value_in(html, "Page4", "HSysSave2"), "0");
    // A house using more after the upgrades: a negative saving.
    html = pair({{"AnHeatEn", "100"}}, {{"AnHeatEn", "125"}});
    EXPECT_EQ(value_in(html, "Page3", "PercentSavings"), "-25");
    EXPECT_EQ(value_in(html, "Page4", "HSysSave2"), "-25");
    EXPECT_EQ(CRatingUpgradeReport::HeatingSaving(200, 150), "25");
    EXPECT_EQ(CRatingUpgradeReport::HeatingSaving(0, 150), "0");
    EXPECT_EQ(CRatingUpgradeReport::HeatingSaving(-5, 150), "0");
    // Every component keeps its place: 13.9 kWh of floor loss (0.05 GJ)
    // is a bar of 0 at index 2.
    ExportFileMap m;
    m.SetAt("FloorsHL", "13.9");
    m.SetAt("CeilHL", "13.9");
    m.SetAt("AirVentHL", "1000");
    const auto bars = CRatingUpgradeReport::HeatLossColumn(m, 0.0036);
    ASSERT_EQ(bars.size(), 7u);
    EXPECT_NEAR(bars[0], 0.05004, 1e-9);
    EXPECT_EQ(bars[2], 0.0);
    EXPECT_NEAR(bars[6], 3.6, 1e-9);
}

TEST_F(RatingUpgradeReport, HeatingUpgradeFile) {
    export_map("house.Txt", {{"AnHeatEn", "100"}});
    export_map("houseU.Txt", {{"AnHeatEn", "60"}});
    const std::string base = (dir->path / "house").string(), up = (dir->path / "houseU").string();
    {
        // Without the heating file the flag makes the pair fail.
        CHTMLReport report;
        CRatingUpgradeReport r(&report);
        r.SetHeatingUpgradeRun(true);
        EXPECT_FALSE(r.LoadExportFilePair(base, up));
    }
    export_map("househ.Txt", {{"AnHeatEn", "90"}});
    CHTMLReport report;
    select_probe(report, dir->path, {{"Page4", {"HSysSave1", "HSysSave2"}}});
    CRatingUpgradeReport r(&report);
    r.SetHeatingUpgradeRun(true);
    ASSERT_TRUE(r.LoadExportFilePair(base, up));
    ASSERT_NE(r.HeatingMap(), nullptr);
    EXPECT_EQ(r.HeatingMap()->Get("AnHeatEn"), "90");
    EXPECT_EQ(r.ExportMap2()->Get("AnHeatEn"), "60");
    r.Generate();
    const std::string html = report.GetHTML(0, -1);
    EXPECT_EQ(value_in(html, "Page4", "HSysSave1"), "10");
    EXPECT_EQ(value_in(html, "Page4", "HSysSave2"), "40");
    // The single-path form reads the house as both and its heating file.
    CHTMLReport report2;
    CRatingUpgradeReport one(&report2);
    one.SetHeatingUpgradeRun(true);
    ASSERT_TRUE(one.LoadExportFiles(base + ".hdf"));
    EXPECT_EQ(one.ExportMap2()->Get("AnHeatEn"), "100");
    EXPECT_EQ(one.HeatingMap()->Get("AnHeatEn"), "90");
}

}  // namespace
