// The rating report of one house: the rating scale, the consumption table,
// the two charts' items, the notices, the export-file name and the missing
// key that shows "N/A".
#include "test_common.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "bridge/core_bridge.h"
#include "bridge/result_set.h"
#include "docview/resources.h"
#include "docview/settings.h"
#include "model/house_data.h"
#include "model/house_object.h"
#include "model/house_object_list.h"
#include "model/model_context.h"
#include "model/room_data.h"
#include "qor/blocks/all.h"
#include "reports/rating_reports.h"
#include "reports_test.h"
#include "rt/paths.h"
#include "reports/rating_blocks.h"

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

class RatingReport : public reporttest::ExportFolderTest {
protected:
    void SetUp() override {
        ExportFolderTest::SetUp();
        dv::StringTable t{{5528, "metric note"}, {5533, "wood note"}, {7600, "Hot Water"}, {7601, "Heating"},
                          {7602, "Other 100%"},  {7607, "Ceiling"},   {7609, "Floors"},    {7610, "Walls"}};
        dv::register_strings("rating-test", dv::English, t);
    }
    void TearDown() override {
        dv::unregister_strings("rating-test");
        ExportFolderTest::TearDown();
    }
    // The page the report writes for an export file of these keys.
    std::string page(const std::vector<std::pair<std::string, std::string>>& kv) {
        CHTMLReport report;
        select_probe(report, dir->path,
                     {{"Page1", kPage1}, {"Page2", kPage2}, {"Page3", {"EnImagePath"}}, {"RecommendationsTitle", {}},
                      {"Recommendations", {}}, {"RecommendationsHeader", {}}, {"NoRecommendations", {}},
                      {"VermiculiteWarning", {}}, {"VermiculiteRenovations", {}},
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
    // Wood of a file no calculation of this process wrote is plain wood,
    // 13 956 MJ a cord: 3877 kWh x 3.6 / 13956 = 1.0 cord, 10000 kWh 2.6
    // cords; 20000 kWh of gas x 0.0966 = 1932 cu. m; total (10000 + 20000 +
    // 3877) kWh x 0.0036 = 122 GJ.
    html = page({{"ElectricEn", "10000"}, {"ElectricCst", "1200.4"}, {"NatGasEn", "20000"}, {"NatGasCst", "800.3"},
                 {"WoodEn", "10000"}, {"WoodCst", "150"}});
    EXPECT_EQ(value_in(html, "Page2", "WoodEnCords"), "2.6");
    html = page({{"ElectricEn", "10000"}, {"ElectricCst", "1200.4"}, {"NatGasEn", "20000"}, {"NatGasCst", "800.3"},
                 {"WoodEn", "3877"}, {"WoodCst", "150"}});
    EXPECT_EQ(value_in(html, "Page2", "WoodEnCords"), "1.0");
    EXPECT_EQ(value_in(html, "Page2", "WdCst"), "150");
    EXPECT_EQ(value_in(html, "Page2", "NatGasEnCubicMeters"), "1932");
    EXPECT_EQ(value_in(html, "Page2", "NgCst"), "800");
    EXPECT_EQ(value_in(html, "Page2", "TotalEn"), "122");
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
    // The recommendation library is empty: the title is followed by the
    // sentence that there are none; only the exact "Vermiculite" gives the
    // warning; a house that names no advisor has no advisor's block (no
    // "carried out by" without a name).
    EXPECT_THAT(blocks_of(page({{"AudCompany", "Vermiculite"}})),
                ElementsAre("Page1", "Page2", "Page3", "RecommendationsTitle", "NoRecommendations",
                            "VermiculiteWarning"));
    EXPECT_THAT(blocks_of(page({{"PrefName", "A. Advisor"}})), ::testing::Contains("NoticeBlock"));
    EXPECT_THAT(blocks_of(page({{"PrefTele", "555-0100"}})), ::testing::Contains("NoticeBlock"));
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
    // A detached house by any of its names is a maison individuelle; other
    // types keep their own name (a duplex is no row house).
    const std::pair<const char*, const char*> cases[] = {{"D\xC3\xA9tach\xC3\xA9  ", " Maison individuelle"},
                                                         {"Maison individuelle", " Maison individuelle"},
                                                         {"Single detached", " Maison individuelle"},
                                                         {"Duplex", " Duplex"},
                                                         {"Maison en rang\xC3\xA9" "e, unit\xC3\xA9 centrale",
                                                          " Maison en rang\xC3\xA9" "e, unit\xC3\xA9 centrale"}};
    for (const auto& c : cases) {
        const std::string html = page({{"HouseType", c.first}, {"AuditDate", "09/03/2011"}});
        EXPECT_EQ(value_in(html, "Page1", "HouseType"), c.second) << c.first;
        EXPECT_EQ(value_in(html, "Page1", "DateOfEval"), "2011-03-09");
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
                      {"NoRecommendations", {}},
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
                                             "NoRecommendations", "VermiculiteRenovations"));
}

TEST_F(RatingUpgradeReport, ConsumptionBeforeAfterAndSavings) {
    // Oil only in the upgraded house: blank base cells, negative savings.
    const std::string html =
        pair({{"ElectricEn", "10000"}, {"NatGasEn", "20000"}, {"NatGasCst", "800"}},
             {{"ElectricEn", "8000"}, {"NatGasEn", "0"}, {"NatGasCst", "0"}, {"OilEn", "2000"}, {"OilCst", "300"}});
    EXPECT_EQ(value_in(html, "Page2", "OilEnLitres"), "&nbsp;");
    EXPECT_EQ(value_in(html, "Page2", "OilCst"), "&nbsp;");
    EXPECT_EQ(value_in(html, "Page2", "OilEnLitresI"), "187");  // 2000 x 3.6 x 0.0259578 = 186.9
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


// ------------------------------------------------------------ rating label
class RatingLabel : public RatingReport {
protected:
    std::string label(const std::vector<std::pair<std::string, std::string>>& kv) {
        CHTMLReport report;
        select_probe(report, dir->path, label_probe());
        CRatingLabelReport r(&report);
        EXPECT_TRUE(r.LoadExportFiles(export_map("house.Txt", kv)));
        r.Generate();
        return report.GetHTML(0, -1);
    }
    static std::vector<reporttest::ProbeBlock> label_probe() {
        return {{"Main", {"yOffset", "Addr1", "LocName", "RegionSep", "RegionName", "AuditID", "CheersRate", "DavevorozPos", "DavevorozTextPos",
                          "PrefName+Company", "PrefTele+Email", "AuditDate", "DateVPos", "VPosFuels"}},
                {"ElectricityComp", {"ElectricEn", "kWh"}},
                {"GasComp", {"NatGasEn", "GasUnit"}},
                {"OilComp", {"OilEnLitres"}},
                {"PropaneComp", {"PropaneEnLitres"}},
                {"WoodComp", {"WoodEnCords", "WoodUnit"}},
                {"PVComp", {"PVEnkWh"}},
                {"WindComp", {"WindEnkWh", "WindUnit"}},
                {"Main2", {}}};
    }
};

TEST_F(RatingLabel, ScaleOfTheLabel) {
    // 360 px for 100 points, the marker 10 px and the text 24 px left of
    // the rating's place; the unrounded rating is scaled.
    const std::vector<std::vector<const char*>> cases = {
        {"80", "80", "278", "264"}, {"72.4", "72", "251", "237"}, {"0", "0", "-10", "-24"}, {"100", "100", "350", "336"}};
    for (const auto& c : cases) {
        const std::string html = label({{"CheersRate", c[0]}});
        EXPECT_EQ(value_in(html, "Main", "CheersRate"), c[1]) << c[0];
        EXPECT_EQ(value_in(html, "Main", "DavevorozPos"), c[2]) << c[0];
        EXPECT_EQ(value_in(html, "Main", "DavevorozTextPos"), c[3]) << c[0];
        EXPECT_EQ(value_in(html, "Main", "yOffset"), "200");
    }
}

TEST_F(RatingLabel, FuelBlocksAndTheirPlaces) {
    // A gas-heated house without credits: two blocks; 20000 kWh of gas x
    // 3.6 x 0.0268391 = 1932.4 cu. m.
    std::string html = label({{"ElectricEn", "9000"}, {"NatGasEn", "20000"}, {"OilEn", "0"}, {"AuditDate", "09/03/2011"}});
    EXPECT_THAT(blocks_of(html), ElementsAre("Main", "ElectricityComp", "GasComp", "Main2"));
    EXPECT_EQ(value_in(html, "ElectricityComp", "ElectricEn"), "9000");
    EXPECT_EQ(value_in(html, "GasComp", "NatGasEn"), "1932");
    EXPECT_EQ(value_in(html, "Main", "DateVPos"), "332");
    EXPECT_EQ(value_in(html, "Main", "VPosFuels"), "272");
    EXPECT_EQ(value_in(html, "Main", "AuditDate"), "2011-03-09");
    // Every amount above 0: seven blocks; 3877 kWh of plain wood = 1.0 cord,
    // 1000 kWh of oil x 3.6 MJ x 0.0259578 L/MJ (the calculation's) = 93.4 L,
    // of propane x 3.6 x 0.0390625 = 140.6 L.
    html = label({{"ElectricEn", "1"}, {"NatGasEn", "1"}, {"OilEn", "1000"}, {"PropaneEn", "1000"}, {"WoodEn", "3877"},
                  {"PV_Credit", "500"}, {"WindCredit", "250"}});
    EXPECT_EQ(blocks_of(html).size(), 9u);
    EXPECT_EQ(value_in(html, "OilComp", "OilEnLitres"), "93");
    EXPECT_EQ(value_in(html, "PropaneComp", "PropaneEnLitres"), "141");
    EXPECT_EQ(value_in(html, "WoodComp", "WoodEnCords"), "1.0");
    EXPECT_EQ(value_in(html, "PVComp", "PVEnkWh"), "500");
    EXPECT_EQ(value_in(html, "WindComp", "WindUnit"), "kWh");
    EXPECT_EQ(value_in(html, "Main", "DateVPos"), "344");
    EXPECT_EQ(value_in(html, "Main", "VPosFuels"), "258");
    // The places by the number of blocks; none takes those of one to four.
    const std::pair<const char*, const char*> places[8] = {{"332", "272"}, {"332", "272"}, {"332", "272"},
                                                           {"332", "272"}, {"332", "272"}, {"332", "262"},
                                                           {"340", "262"}, {"344", "258"}};
    for (int n = 0; n <= 7; ++n) {
        EXPECT_EQ(CRatingLabelReport::VerticalPositions(n).first, places[n].first) << n;
        EXPECT_EQ(CRatingLabelReport::VerticalPositions(n).second, places[n].second) << n;
    }
    // A house that uses nothing: no fuel block, the places still defined.
    html = label({{"ElectricEn", "0"}});
    EXPECT_THAT(blocks_of(html), ElementsAre("Main", "Main2"));
    EXPECT_EQ(value_in(html, "Main", "DateVPos"), "332");
}

TEST_F(RatingLabel, AdvisorLinesAndMissingKeys) {
    EXPECT_EQ(CRatingLabelReport::NameAndCompany("  ", "Acme"), "");
    EXPECT_EQ(CRatingLabelReport::NameAndCompany(" A. Advisor ", " Acme "), "A. Advisor, Acme");
    EXPECT_EQ(CRatingLabelReport::TelephoneAndEmail("", "a@b.ca"), ",   Email: a@b.ca");
    EXPECT_EQ(CRatingLabelReport::TelephoneAndEmail(" 555-1234 ", ""), "Tel: 555-1234");
    EXPECT_EQ(CRatingLabelReport::TelephoneAndEmail("555", "a@b.ca"), "Tel: 555,   Email: a@b.ca");
    // "Addr1" missing: "N/A", not the text read before it.
    const std::string html = label({{"AuditID", "F-1"}, {"PrefName", ""}, {"PrefComp", "Acme"}, {"PrefEmail", "a@b"}});
    EXPECT_EQ(value_in(html, "Main", "Addr1"), "N/A");
    EXPECT_EQ(value_in(html, "Main", "AuditID"), "F-1");
    EXPECT_EQ(value_in(html, "Main", "PrefName+Company"), "");
}

TEST_F(RatingLabel, PlaceLineHasItsCommaOnlyBetweenCityAndRegion) {
    // city, region -> the separator the label's place line takes
    const std::vector<std::vector<const char*>> cases = {{"Ottawa", "Ontario", ", "},
                                                         {"", "Manitoba", ""},
                                                         {"  ", "Manitoba", ""},
                                                         {"Brandon", "", ""},
                                                         {"", "", ""}};
    for (const auto& c : cases) {
        const std::string html = label({{"LocName", c[0]}, {"RegionName", c[1]}});
        EXPECT_EQ(value_in(html, "Main", "RegionSep"), c[2]) << "'" << c[0] << "' '" << c[1] << "'";
        EXPECT_EQ(value_in(html, "Main", "RegionName"), c[1]);
    }
    // The new-format label the same way.
    CHTMLReport report;
    select_probe(report, dir->path, {{"Main", {"LocName", "RegionSep", "RegionName"}}});
    CRatingLabelNewReport l(&report);
    ASSERT_TRUE(l.LoadExportFiles(export_map("house.Txt", {{"CheersRate", "65"}, {"LocName", ""}, {"RegionName", "Manitoba"}})));
    l.Generate();
    EXPECT_EQ(value_in(report.GetHTML(0, -1), "Main", "RegionSep"), "");
}

TEST_F(RatingLabel, InTheRatingUpgradeKindTheLabelShowsTheBaseHouse) {
    export_map("house.Txt", {{"CheersRate", "61"}, {"ElectricEn", "9000"}});
    export_map("houseU.Txt", {{"CheersRate", "75"}, {"ElectricEn", "5000"}});
    CHTMLReport report;
    select_probe(report, dir->path, label_probe());
    CRatingLabelReport r(&report);
    ASSERT_TRUE(r.LoadExportFilePair((dir->path / "house").string(), (dir->path / "houseU").string()));
    r.Generate();
    const std::string html = report.GetHTML(0, -1);
    EXPECT_EQ(value_in(html, "Main", "CheersRate"), "61");
    EXPECT_EQ(value_in(html, "ElectricityComp", "ElectricEn"), "9000");
}

// ------------------------------------------------------------ new-format report and label
class RatingNew : public RatingReport {
protected:
    void SetUp() override {
        RatingReport::SetUp();
        // Lists whose texts name their codes: the month number must be
        // looked up as code month - 1 in the short list and as code month
        // in the long one.
        dv::StringTable t{{7135, "s0;s1;s2;s3;s4;s5;s6;s7;s8;s9;s10;s11"}, {7136, "0;1;2;3;4;5;6;7;8;9;10;11"},
                          {6586, "l1;l2;l3;l4;l5;l6;l7;l8;l9;l10;l11;l12"}, {6587, "1;2;3;4;5;6;7;8;9;10;11;12"},
                          {5488, "cut by"}, {5489, "now"}, {5490, "t less"}, {5491, "t a year"},
                          {3240, "E"}, {3241, "G"}, {3242, "O"}, {2846, "P"}, {3243, "W"}, {2502, "PV"}, {3244, "Wind"},
                          {6538, "kWh;GJ;cords"}};
        dv::register_strings("rating-new-test", dv::English, t);
        dv::register_strings("rating-new-test", dv::French, t);
    }
    void TearDown() override {
        dv::unregister_strings("rating-new-test");
        RatingReport::TearDown();
    }
    std::string page(const std::vector<std::pair<std::string, std::string>>& kv) {
        CHTMLReport report;
        select_probe(report, dir->path,
                     {{"Page1", {"DateOfEval", "CheersRate", "DavevorozPos", "DavevorozTPos", "YearBuilt"}},
                      {"Page2", {"TotalEn", "ElectricEn", "NatGasEnCubicMeters", "OilEnLitres", "PropaneEnLitres",
                                 "GHGSentence"}},
                      {"Page3", {}}, {"Page4", {}}, {"Spillage", {}}, {"ENERGYSTAR", {}},
                      {"Page5", {"DateOfEval", "ClientFullAddress", "FileID"}},
                      {"Page6", {"EvaluationDate", "HouseAddress"}}});
        CRatingNewReport r(&report);
        EXPECT_TRUE(r.LoadExportFiles(export_map("house.Txt", kv)));
        r.Generate();
        return report.GetHTML(0, -1);
    }
};

TEST_F(RatingNew, FiveSegmentScale) {
    struct Case {
        const char* rating;
        const char* pos;
        const char* tpos;
    };
    // 50: 50 / 65 x 2 = 1.54; 72.5: 124 + 2.5 / 5 x 122 = 185; 81: 360;
    // 100: 360 + 19 / 20 x 121 = 474.95; 67.5: 2 + 2.5 / 5 x 122 = 63;
    // 78: 246 + 3 / 6 x 114 = 303 and 80.9: 246 + 5.9 / 6 x 114 = 358.1,
    // the 75-81 band running on to 360 where 81 begins; 101 and -13:
    // segment 0 (3.1 and -0.4).
    const Case cases[] = {{"50", "2", "0"},     {"72.5", "185", "161"}, {"81", "360", "336"}, {"100", "475", "451"},
                          {"67.5", "63", "39"}, {"78", "303", "279"},   {"80.9", "358", "334"},
                          {"101", "3", "0"},    {"-13", "-0", "0"}};
    for (const auto& c : cases) {
        const std::string html = page({{"CheersRate", c.rating}});
        EXPECT_EQ(value_in(html, "Page1", "DavevorozPos"), c.pos) << c.rating;
        EXPECT_EQ(value_in(html, "Page1", "DavevorozTPos"), c.tpos) << c.rating;
    }
    // The label's own segments: 65 starts segment 1 at 12; 100 gives
    // 253 + 19 / 20 x 84 = 332.8; 72 gives 96 + 2 / 5 x 84 = 129.6; 101 is
    // on segment 0 again: 10 + 101 / 65 x 2.
    EXPECT_FLOAT_EQ(CRatingLabelNewReport::ScalePosition(65), 12.0f);
    EXPECT_NEAR(CRatingLabelNewReport::ScalePosition(100), 332.8f, 1e-3);
    EXPECT_NEAR(CRatingLabelNewReport::ScalePosition(72), 129.6f, 1e-3);
    EXPECT_NEAR(CRatingLabelNewReport::ScalePosition(78), 216.5f, 1e-3);
    EXPECT_NEAR(CRatingLabelNewReport::ScalePosition(101), 10 + 101.0f / 65 * 2, 1e-3);
    EXPECT_NEAR(CRatingLabelNewReport::ScalePosition(-5), 10 - 5.0f / 65 * 2, 1e-3);
}

// The rating as a whole number on every rating page: half away from zero
// (72.5 is 73, where a plain "%.0f" gives 72), nothing below 0 on the
// 0-100 scale (not "-0" or "-3").
TEST_F(RatingNew, EveryRatingPageShowsOneWholeNumber) {
    const std::pair<const char*, const char*> cases[] = {
        {"72.5", "73"}, {"72.4", "72"}, {"99.5", "100"}, {"-0.4", "0"}, {"-2.6", "0"}};
    for (const auto& [rating, shown] : cases) {
        SCOPED_TRACE(rating);
        EXPECT_EQ(value_in(page({{"CheersRate", rating}}), "Page1", "CheersRate"), shown);
        EXPECT_EQ(value_in(RatingReport::page({{"CheersRate", rating}}), "Page1", "CheersRate"), shown);
        CHTMLReport report;
        select_probe(report, dir->path, {{"Main", {"CheersRate"}}});
        CRatingLabelReport label(&report);
        ASSERT_TRUE(label.LoadExportFiles(export_map("house.Txt", {{"CheersRate", rating}})));
        label.Generate();
        EXPECT_EQ(value_in(report.GetHTML(0, -1), "Main", "CheersRate"), shown);
    }
}

TEST_F(RatingNew, EvaluationDatesInTheReportsOneForm) {
    // Without a house document the export file's date is shown, in the one
    // form of every report, in both languages.
    reports::set_advisor_info_step([](const std::string& key) { return key == "NAME" ? std::string("Ann") : std::string(); });
    for (int language : {0, 1}) {
        qor::DEVICE.IODFLT(6) = language;
        const std::string html = page({{"AuditDate", "09/03/2011"}});
        EXPECT_EQ(value_in(html, "Page1", "DateOfEval"), "2011-03-09") << language;
        EXPECT_EQ(value_in(html, "Page5", "DateOfEval"), "2011-03-09") << language;
        EXPECT_EQ(value_in(html, "Page6", "EvaluationDate"), "2011-03-09") << language;
    }
    qor::DEVICE.IODFLT(6) = 0;
    reports::set_advisor_info_step(nullptr);
    EXPECT_EQ(value_in(page({{"AuditDate", "00/00/0000"}}), "Page1", "DateOfEval"), "");  // never entered
}

TEST_F(RatingNew, OneEvaluationBlockAndTheAdvisorsOnlyWhenNamed) {
    // Without a house document the house's address comes from the export
    // file, its missing parts left out; the advisor's block follows only
    // when some of the advisor's details are given.
    const std::vector<std::pair<std::string, std::string>> house = {{"Addr1", "100 Example Street"},
                                                                     {"RegionName", "Ontario"}};
    std::string html = page(house);
    EXPECT_EQ(value_in(html, "Page5", "ClientFullAddress"), "100 Example Street, Ontario");
    auto blocks = blocks_of(html);
    EXPECT_EQ(std::count(blocks.begin(), blocks.end(), "Page5"), 1);
    EXPECT_EQ(std::count(blocks.begin(), blocks.end(), "Page6"), 0);
    EXPECT_EQ(value_in(page({}), "Page5", "ClientFullAddress"), " ");
    for (const char* given : {"NAME", "COMPANY", "CITY", "PHONE"}) {
        static std::string key;
        key = given;
        reports::set_advisor_info_step([](const std::string& k) { return k == key ? std::string("x") : std::string(" "); });
        blocks = blocks_of(page(house));
        EXPECT_EQ(std::count(blocks.begin(), blocks.end(), "Page6"), 1) << given;
    }
    reports::set_advisor_info_step(nullptr);
}

TEST_F(RatingNew, FuelsEmissionsAndSpillage) {
    // No oil: "0"; 20000 kWh of gas = 1932 cu. m; (10000 + 20000) kWh
    // x 0.0036 = 108 GJ.  Emissions 12000 kg at 68 against 9800 now: cut
    // by 2.2 tonnes.
    std::string html = page({{"ElectricEn", "10000"}, {"NatGasEn", "20000"}, {"OilEn", "0"},
                             {"GreenHouseGas68", "12000"}, {"GreenHouseGas", "9800"}});
    EXPECT_EQ(value_in(html, "Page2", "OilEnLitres"), "0");
    EXPECT_EQ(value_in(html, "Page2", "PropaneEnLitres"), "0");
    EXPECT_EQ(value_in(html, "Page2", "NatGasEnCubicMeters"), "1932");
    EXPECT_EQ(value_in(html, "Page2", "TotalEn"), "108");
    EXPECT_EQ(value_in(html, "Page2", "GHGSentence"), "cut by 2.2 t less");
    EXPECT_EQ(CRatingNewReport::GreenhouseSentence(9000, 9800), "now 9.8 t a year");
    EXPECT_EQ(CRatingNewReport::GreenhouseSentence(9800, 9800), "now 9.8 t a year");
    // Spillage only below -5 and not -999 or -888.
    const std::pair<const char*, bool> spill[] = {{"-6", true}, {"-5", false}, {"-999", false}, {"-888", false}, {"0", false}};
    for (const auto& c : spill) {
        const auto blocks = blocks_of(page({{"DepressExhaust", c.first}}));
        EXPECT_EQ(std::count(blocks.begin(), blocks.end(), "Spillage"), c.second ? 1 : 0) << c.first;
        EXPECT_EQ(std::count(blocks.begin(), blocks.end(), "ENERGYSTAR"), 1) << c.first;
    }
}

TEST_F(RatingNew, LabelFuelLineAndAdvisor) {
    CHTMLReport report;
    CRatingLabelNewReport r(&report);
    const std::string dot = "<FONT COLOR=\"FFFFFF\">.</FONT>";
    // Nothing above 0: no line (and no block).
    const float none[7] = {0, 0, 0, 0, 0, 0, 0};
    // Wood in the cords of plain wood (3877 kWh a cord).
    const float wood = CHouseReportBase::WoodFactor();
    EXPECT_EQ(r.FuelLine(none, wood), "");
    // Electricity 0 beside gas: written with 0; 1000 kWh of gas x 0.0966 =
    // 97 cu. m; a blank after every segment but the wind one.
    const float gas[7] = {0, 1000, 0, 0, 0, 0, 0};
    EXPECT_EQ(r.FuelLine(gas, wood), "E:" + dot + "0" + dot + "kWh&nbsp;&nbsp; G:" + dot + "97" + dot + "m&sup3;&nbsp;&nbsp; ");
    const float all[7] = {5000, 0, 1000, 1000, 3877, 300, 200};
    EXPECT_EQ(r.FuelLine(all, wood), "E:" + dot + "5000" + dot + "kWh&nbsp;&nbsp; O:" + dot + "93" + dot + "L&nbsp;&nbsp; P:" +
                                   dot + "141" + dot + "L&nbsp;&nbsp; W:" + dot + "1" + dot + "cords&nbsp;&nbsp; PV:" +
                                   dot + "300" + dot + "kWh&nbsp;&nbsp; Wind:" + dot + "200" + dot + "kWh&nbsp;&nbsp;");
    EXPECT_EQ(CRatingLabelNewReport::NameAndTelephone("", "555-1234"), "");
    EXPECT_EQ(CRatingLabelNewReport::NameAndTelephone(" Ann ", " 555 "), "Ann, 555");
    // The label page: no fuel, no "FuelBlock1"; the advisor from the
    // profile section USER_INFO of the settings store.
    dv::MemorySettings mem;
    dv::SettingsStore* before = dv::set_settings(&mem);
    mem.set("USER_INFO", "NAME", "");
    mem.set("USER_INFO", "PHONE", "555");
    mem.set("USER_INFO", "COMPANY", " Acme ");
    CHTMLReport label;
    select_probe(label, dir->path,
                 {{"Main", {"CheersRate", "DavevorozPos", "DavevorozTPos", "PrefName+Tele", "PrefCompany", "AuditDate"}},
                  {"FuelBlock1", {"FuelString1"}}});
    CRatingLabelNewReport l(&label);
    ASSERT_TRUE(l.LoadExportFiles(export_map("house.Txt", {{"CheersRate", "65"}, {"ElectricEn", "0"}, {"AuditDate", "09/03/2011"}})));
    l.Generate();
    dv::set_settings(before);
    const std::string html = label.GetHTML(0, -1);
    EXPECT_THAT(blocks_of(html), ElementsAre("Main"));
    EXPECT_EQ(value_in(html, "Main", "DavevorozPos"), "12");
    EXPECT_EQ(value_in(html, "Main", "DavevorozTPos"), "2");
    EXPECT_EQ(value_in(html, "Main", "PrefName+Tele"), "");
    EXPECT_EQ(value_in(html, "Main", "PrefCompany"), " Acme ");
    EXPECT_EQ(value_in(html, "Main", "AuditDate"), "s2. 09, 2011");
}

TEST_F(RatingNew, LabelWritesItsDateWithTheMonthsName) {
    // The label's own form of the date, from either form the export file
    // gives, in both languages; nothing when no date was entered.
    struct Case {
        int language;
        const char* given;
        const char* shown;
    };
    // (The fixture's month names say their list code: s2 is March.)
    const Case cases[] = {{0, "09/03/2011", "s2. 09, 2011"}, {0, "2011/12/25", "s11. 25, 2011"},
                          {0, "2011/01/05", "s0. 05, 2011"}, {1, "09/03/2011", "le 09 s2 2011"},
                          {1, "2011/02/28", "le 28 s1 2011"}, {0, "00/00/0000", ""}, {0, "not yet", "not yet"}};
    for (const Case& c : cases) {
        qor::DEVICE.IODFLT(6) = c.language;
        CHTMLReport label;
        select_probe(label, dir->path, {{"Main", {"AuditDate"}}});
        CRatingLabelNewReport l(&label);
        ASSERT_TRUE(l.LoadExportFiles(export_map("house.Txt", {{"CheersRate", "65"}, {"AuditDate", c.given}})));
        l.Generate();
        EXPECT_EQ(value_in(label.GetHTML(0, -1), "Main", "AuditDate"), c.shown) << c.given << " " << c.language;
    }
    qor::DEVICE.IODFLT(6) = 0;
}

TEST(RatingTexts, ProgramTextsInBothLanguages) {
    // The program's own texts the rating reports use, in English and French.
    std::string why;
    ASSERT_TRUE(dv::load_program_resources((coretest::fs::path(RUVOVAR_TEST_DATA) / "resources").string(), &why)) << why;
    dv::set_language(dv::English);
    EXPECT_EQ(dv::load_string(3240), "Electricity");
    dv::set_language(dv::French);
    EXPECT_EQ(dv::load_string(3240), "\xC3\x89lectricit\xC3\xA9");
    EXPECT_EQ(dv::load_string(5489), "Les \xC3\xA9missions de gaz \xC3\xA0 effet de serre de votre maison sont de");
    dv::set_language(dv::English);
    dv::unregister_strings("program");
}

TEST_F(RatingReport, ReportObjectByKindAndLayout) {
    // kind, layout, multi-unit, the class made (empty: none).
    struct Case {
        int kind, form;
        bool murb;
        const char* made;
    };
    const Case cases[] = {{3, 0, false, "CRatingReport"},           {3, 0, true, "CRatingMurbReport"},
                          {4, 0, false, "CRatingUpgradeReport"},    {4, 0, true, "CRatingUpgradeMurbReport"},
                          {3, 1, false, "CRatingLabelReport"},      {4, 2, true, "CRatingLabelReport"},
                          {6, 0, false, "CRatingNewReport"},        {6, 1, true, "CRatingLabelNewReport"},
                          {6, 2, false, ""},                        {1, 0, false, ""},
                          {5, 0, false, ""}};
    CHTMLReport report;
    for (const auto& c : cases) {
        const auto r = reports::MakeRatingReport(&report, c.kind, c.form, c.murb);
        std::string made;
        if (dynamic_cast<CRatingUpgradeMurbReport*>(r.get())) made = "CRatingUpgradeMurbReport";
        else if (dynamic_cast<CRatingMurbReport*>(r.get())) made = "CRatingMurbReport";
        else if (dynamic_cast<CRatingLabelReport*>(r.get())) made = "CRatingLabelReport";
        else if (dynamic_cast<CRatingUpgradeReport*>(r.get())) made = "CRatingUpgradeReport";
        else if (dynamic_cast<CRatingReport*>(r.get())) made = "CRatingReport";
        else if (dynamic_cast<CRatingNewReport*>(r.get())) made = "CRatingNewReport";
        else if (dynamic_cast<CRatingLabelNewReport*>(r.get())) made = "CRatingLabelNewReport";
        EXPECT_EQ(made, c.made) << c.kind << " " << c.form << " " << c.murb;
    }
}

// ------------------------------------------------------------ multi-unit reports
class MurbHouse : public IBridgeDocument {
public:
    CHouseObjectList list;
    int units = 0;
    CHouseObjectList& GetObjectList() override { return list; }
    int GetUnitSystem() const override { return units; }
    int GetProgramMode() const override { return 0; }
    int GetTotalOccupants() override { return 0; }
    float GetHouseVolume(bool) override { return 0; }
    float GetNetHouseVolume() override { return 0; }
    CVentData* UpdateMurbVentRequirement() override { return nullptr; }
};

class RatingMurb : public RatingReport {
protected:
    MurbHouse house;
    CResultSet set;
    void SetUp() override {
        RatingReport::SetUp();
        dv::StringTable t{{7139, "central heating"}, {7140, "own heating"}, {7141, "central water"}, {7142, "own water"},
                          {7158, "central vent"}, {7159, "own vent"}, {6457, "User specified;1984-1993"},
                          {6458, "1;10"}, {6540, "Electricity;Natural gas;Oil;Propane;Wood;Solar"}, {6541, "1;2;3;4;5;6"},
                          {6598, "Electricity;Natural gas;Oil;Propane;Wood;Hardwood"}, {6599, "1;2;3;4;5;6"},
                          {7120, "Baseboards;Furnace"}, {7121, "1;2"}};
        dv::register_strings("rating-murb-test", dv::English, t);
        auto* h = new CHouseObject(1, 0, "House", kTypeHouse);
        CHouseData* d = h->GetDataAs<CHouseData>();
        d->m_multiUnit = 1;
        d->m_yearBuiltCategory = 1;
        d->m_yearBuilt = 1987;
        d->m_evaluationDate = "2011/03/09";
        house.list.Add(h);
        ModelContext c;
        c.activeDocument = &house;
        SetModelContext(c);
    }
    void TearDown() override {
        ResetModelContext();
        dv::unregister_strings("rating-murb-test");
        RatingReport::TearDown();
    }
    CRoomData* unit(const char* name, bool own) {
        auto* ob = new CHouseObject(int(house.list.GetSize()) + 1, 0, name, kTypeRoom);
        CRoomData* r = ob->GetDataAs<CRoomData>();
        r->m_name = name;
        r->m_ownHeating = r->m_ownHotWater = r->m_ownVentilation = own ? 1 : 0;
        r->m_heatingWords1to3[0] = 2, r->m_heatingWords1to3[1] = 2;
        r->m_waterKindA[0] = 1, r->m_waterKindA[1] = 2;
        house.list.Add(ob);
        return r;
    }
    std::vector<reporttest::ProbeBlock> probe() {
        const std::vector<std::string> fuels = {"ElectricEn", "NatGasEnCubicMeters", "NatGasEnCubicMetersI",
                                                "NatGasEnCubicMetersS", "NatGasEnCubicMetersSPer", "NgCstSPer",
                                                "OilEnLitres", "OilEnLitresI", "OilEnLitresS", "OilEnLitresSPer",
                                                "TotalEn", "TotalEnSPer", "WoodEnCords", "NgCst", "TotCst"};
        return {{"Page1", {"YearBuilt", "DateOfEval", "NumUnits"}},
                {"Page2", fuels},
                {"Page4", {"PercentSavings"}},
                {"IndividualUnitPage", {"UnitID"}},
                {"IndependantUnitHeating", {"UnitHeatLoad", "HeatSysDep", "HeatSysType", "HeatSysFuel", "HeatSysCons"}},
                {"CentralUnitHeating", {"UnitHeatLoad", "HeatSysDep", "HeatSysCons"}},
                {"IndependantUnitDHW", {"UnitDHWLoad", "DHWSysDep", "DHWPriSysFuel", "DHWSecSysCons"}},
                {"CentralUnitDHW", {"UnitDHWLoad", "DHWSysDep", "DHWPriSysCons"}},
                {"UnitVent", {"VentSysDep", "VentAddedTMHMecVent"}},
                {"UnitBaseloads", {"UnitElBase"}}};
    }
    template <class Report>
    std::string page(CResultSet* base, CResultSet* upgraded) {
        CHTMLReport report;
        select_probe(report, dir->path, probe());
        Report r(&report);
        r.SetResultSets(base, upgraded);
        r.Generate();
        EXPECT_FALSE(r.Refused());
        return report.GetHTML(0, -1);
    }
};

TEST_F(RatingMurb, OneGroupPerUnitInRoomOrder) {
    // Heated with hardwood: the heating fuel's code of the unit's page
    // (list 6598), 6, which the hot-water fuels' list names otherwise.
    unit("Unit 1", true)->m_heatingWords1to3[1] = 6;
    unit("Unit 2", false);
    unit("Unit 3", false)->m_hotWaterUse = 50;
    set.m_unitSpaceHeating[0] = 30000;
    set.m_unitHotWaterSecondary[0] = 1234.4f;
    set.m_fuelEnergy[0] = 36000;  // MJ: 10000 kWh
    set.m_fuelEnergy[2] = 10000;  // MJ of gas x 0.0268392 = 268 cu. m
    const std::string html = page<CRatingMurbReport>(&set, nullptr);
    const auto blocks = blocks_of(html);
    EXPECT_EQ(std::count(blocks.begin(), blocks.end(), "IndividualUnitPage"), 3);
    EXPECT_EQ(value_in(html, "IndividualUnitPage", "UnitID", 0), "Unit 1");
    EXPECT_EQ(value_in(html, "IndividualUnitPage", "UnitID", 2), "Unit 3");
    EXPECT_EQ(value_in(html, "IndependantUnitHeating", "HeatSysDep"), "own heating");
    EXPECT_EQ(value_in(html, "IndependantUnitHeating", "HeatSysType"), "Furnace");
    EXPECT_EQ(value_in(html, "IndependantUnitHeating", "HeatSysFuel"), "Hardwood");
    EXPECT_EQ(value_in(html, "IndependantUnitHeating", "HeatSysCons"), "30000");
    EXPECT_EQ(value_in(html, "IndependantUnitDHW", "DHWPriSysFuel"), "Electricity");
    EXPECT_EQ(value_in(html, "IndependantUnitDHW", "DHWSecSysCons"), "1234");
    // The shared units: the central texts, no consumption keys.
    EXPECT_EQ(value_in(html, "CentralUnitHeating", "HeatSysDep", 1), "central heating");
    EXPECT_EQ(value_in(html, "CentralUnitHeating", "HeatSysCons", 1), "");
    EXPECT_EQ(value_in(html, "CentralUnitDHW", "DHWSysDep", 1), "central water");
    EXPECT_EQ(value_in(html, "CentralUnitDHW", "UnitDHWLoad", 1), "50");
    EXPECT_EQ(value_in(html, "UnitVent", "VentSysDep", 0), "own vent");
    EXPECT_EQ(value_in(html, "UnitVent", "VentSysDep", 1), "central vent");
    // An explicit year built shows the year; the record's own date form
    // reads.  36000 MJ / 3.6 = 10000 kWh; 46000 MJ x 0.001 = 46 GJ.
    EXPECT_EQ(value_in(html, "Page1", "YearBuilt"), "1987");
    EXPECT_EQ(value_in(html, "Page1", "DateOfEval"), "2011-03-09");
    EXPECT_EQ(value_in(html, "Page2", "ElectricEn"), "10000");
    EXPECT_EQ(value_in(html, "Page2", "NatGasEnCubicMeters"), "268");
    EXPECT_EQ(value_in(html, "Page2", "OilEnLitres"), "&nbsp;");
    EXPECT_EQ(value_in(html, "Page2", "TotalEn"), "46");
    EXPECT_EQ(value_in(html, "Page2", "NgCst"), "");
}

TEST_F(RatingMurb, ImperialUnitsAndTheHeatLossItems) {
    house.units = 1;
    CRoomData* r = unit("Unit 1", true);
    r->m_hotWaterUse = 50;       // imperial gallons a day: 227 L
    set.m_ventShortfall[1] = 10;  // cfm of added ventilation: 4.72 L/s
    const auto f = CRatingMurbReport::UnitFiguresOf(set, *r, 0, 1, &house);
    EXPECT_EQ(f.hotWaterLoad, "227");
    EXPECT_EQ(f.addedVentilation, "4.72");
    EXPECT_EQ(CRatingMurbReport::UnitFiguresOf(set, *r, 0, 2, &house).hotWaterLoad, "189");  // US: 50 x 3.7854
    EXPECT_EQ(CRatingMurbReport::UnitFiguresOf(set, *r, 0, 0, &house).addedVentilation, "10.00");
    // The unit's design load is the calculation's, in W in every unit
    // system: 5910 W is 5.91 kW in a building in feet too.
    r->m_foundationId = 0;
    set.m_unitRoomSummary[0][0] = 5910;
    for (int units : {0, 1}) EXPECT_EQ(CRatingMurbReport::UnitFiguresOf(set, *r, 0, units, &house).heatLoad, "5.91");
    // Every component has an item: 0.05 GJ of floor (below 0.1) is 0,
    // 0.05 GJ of ceiling is kept, 0.005 GJ of wall is 0 (metric, MJ).
    set.m_heatLoss[7] = 50;  // floors
    set.m_heatLoss[4] = 50;  // ceilings
    set.m_heatLoss[3] = 5;   // main walls
    set.m_heatLoss[0] = 3000;  // air leakage and ventilation
    const auto items = CRatingMurbReport::HeatLossChartItems(set, 0);
    ASSERT_EQ(items.size(), 7u);
    EXPECT_NEAR(items[0], 0.05, 1e-6);
    EXPECT_EQ(items[1], 0.0);
    EXPECT_EQ(items[2], 0.0);
    EXPECT_NEAR(items[6], 3.0, 1e-6);
    // Millions of Btu by 1.055056 GJ.
    EXPECT_NEAR(CRatingMurbReport::HeatLossChartItems(set, 1)[6], 3165.168, 1e-3);
    EXPECT_EQ(CRatingUpgradeMurbReport::UnitChartValue(10), 0.0);
    EXPECT_NEAR(CRatingUpgradeMurbReport::UnitChartValue(20), 0.02, 1e-9);
}

TEST_F(RatingMurb, MoreUnitsThanTheResultSetHoldsAreRefused) {
    for (int i = 0; i < 33; ++i) unit("U", false);
    CHTMLReport report;
    select_probe(report, dir->path, probe());
    CRatingMurbReport r(&report);
    r.SetResultSets(&set, nullptr);
    r.Generate();
    EXPECT_TRUE(r.Refused());
    EXPECT_TRUE(blocks_of(report.GetHTML(0, -1)).empty());
}

TEST_F(RatingMurb, UpgradeReportSavingsAndTheSetsLeftAlone) {
    unit("Unit 1", false);
    unit("Unit 2", false);
    CResultSet up;
    // Gas in the base case only: the upgraded cells blank, all of it saved.
    set.m_fuelEnergy[2] = 10000, set.m_annualCost[1] = 500;
    // Oil only after the upgrades (a fuel switch): negative, "n/a".
    up.m_fuelEnergy[1] = 1000, up.m_annualCost[3] = 80;
    set.m_fuelEnergy[0] = up.m_fuelEnergy[0] = 36000;
    const std::string html = page<CRatingUpgradeMurbReport>(&set, &up);
    EXPECT_EQ(value_in(html, "Page1", "NumUnits"), "2");
    EXPECT_EQ(value_in(html, "Page2", "NatGasEnCubicMeters"), "268");
    EXPECT_EQ(value_in(html, "Page2", "NgCst"), "500");
    EXPECT_EQ(value_in(html, "Page2", "NatGasEnCubicMetersI"), "&nbsp;");
    EXPECT_EQ(value_in(html, "Page2", "NatGasEnCubicMetersS"), "268");
    EXPECT_EQ(value_in(html, "Page2", "NatGasEnCubicMetersSPer"), "100%");
    EXPECT_EQ(value_in(html, "Page2", "NgCstSPer"), "100%");
    // 1000 MJ of oil x 0.0259578 = 26 L.
    EXPECT_EQ(value_in(html, "Page2", "OilEnLitres"), "&nbsp;");
    EXPECT_EQ(value_in(html, "Page2", "OilEnLitresI"), "26");
    EXPECT_EQ(value_in(html, "Page2", "OilEnLitresS"), "-26");
    EXPECT_EQ(value_in(html, "Page2", "OilEnLitresSPer"), "n/a");
    // (46000 - 37000) / 46000 = 19.6 %.
    EXPECT_EQ(value_in(html, "Page2", "TotalEnSPer"), "20%");
    EXPECT_EQ(value_in(html, "Page2", "TotCst"), "500");
    EXPECT_EQ(reports::rating::SavingPercent(0, 5), "n/a");
    EXPECT_EQ(reports::rating::SavingPercent(200, 150), "25%");
    // A saving of 0.05 %: "PercentSavings" 0 (base whole 2000 MJ of
    // heating, upgraded 1999).
    CResultSet a, b;
    a.m_endUse[0] = 2000;
    b.m_endUse[0] = 1999;
    EXPECT_EQ(value_in(page<CRatingUpgradeMurbReport>(&a, &b), "Page4", "PercentSavings"), "0");
    // Without upgrades the base set is both cases; the report leaves it
    // byte for byte as it was.
    set.m_baseloadCredits[0] = 2000;
    std::vector<unsigned char> before(sizeof(CResultSet));
    std::memcpy(before.data(), static_cast<const void*>(&set), sizeof(CResultSet));
    page<CRatingUpgradeMurbReport>(&set, &set);
    page<CRatingMurbReport>(&set, nullptr);
    EXPECT_EQ(std::memcmp(before.data(), static_cast<const void*>(&set), sizeof(CResultSet)), 0);
}

}  // namespace
