// The house comparison: the list compacted to the houses that ran, the case
// names and titles, the switches, the report with its file list and value
// columns, the units of the report, and the core's house and unit labels
// given back after every run.
#include "test_common.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core_test.h"
#include "runs_support.h"
#include "qor/blocks/all.h"
#include "qor/core.h"
#include "qor/export.h"
#include "qor/house.h"
#include "qor/quickentry.h"
#include "qor/report.h"
#include "qor/run_outcome.h"
#include "qor/runs.h"
#include "qor/services.h"
#include "rt/paths.h"

namespace {
using namespace qor;
using coretest::read_file;

class Compare : public runstest::RunsTest {
protected:
    std::string before, labels_before;
    void SetUp() override {
        RunsTest::SetUp();
        if (HasFatalFailure()) return;
        METSET(1, 'M');
        before = image();
        labels_before = labels();
        // House1.Hdf is also a bundled house: the reference house replaces it.
        for (const char* n : {"House1.Hdf", "longhousename.hdf", "Copy.hdf"})
            std::filesystem::copy_file(home.path / "Reference.hdf", home.path / n,
                                       std::filesystem::copy_options::overwrite_existing);
        DEVICE.IODFLT(4) = 1;
    }
    static std::string labels() {
        return std::string(reinterpret_cast<const char*>(&JUSTIFYDLG), sizeof(JUSTIFYDLG)) +
               std::string(reinterpret_cast<const char*>(&REPTCHC.MIH), sizeof(REPTCHC.MIH));
    }
    void list(std::initializer_list<const char*> names) {
        int k = 0;
        for (int j = 1; j <= 4; ++j) CMPDA2.HSELST(j).blank();
        for (const char* n : names) CMPDA2.HSELST(++k) = stored(n);
        CMPDAT.NUMCASE = k;
    }
    std::string run() {
        rt::int32 st = -1;
        std::filesystem::remove(home.path / "Browse.Rpt");
        CMPHND(882, st);
        EXPECT_EQ(st, 1);
        EXPECT_EQ(image(), before) << "the core holds its house again";
        EXPECT_EQ(labels(), labels_before) << "with its unit labels";
        const auto p = home.path / "Browse.Rpt";
        return std::filesystem::exists(p) ? read_file(p) : std::string();
    }
};

TEST_F(Compare, TheListIsCompactedToTheHousesThatRan) {
    list({"House1.Hdf", "Missing.hdf", "longhousename.hdf"});
    CMPDAT.CASPTR(1) = 0, CMPDAT.CASPTR(2) = 0, CMPDAT.CASPTR(3) = -4;
    const std::string report = run();
    EXPECT_EQ(CMPDAT.NUMCASE, 2);
    EXPECT_EQ(CMPDA2.HSELST(1).trimmed(), stored("House1.Hdf"));
    EXPECT_EQ(CMPDA2.HSELST(2).trimmed(), stored("longhousename.hdf"));
    EXPECT_EQ(CMPDAT.FILPTR(1), 1);
    EXPECT_EQ(CMPDAT.FILPTR(2), 2);
    EXPECT_EQ(CMPDAT.CASPTR(2), -4) << "the mark of entry 3";
    EXPECT_EQ(CMPDA2.CASNAM(1).trimmed(), "House1");
    EXPECT_EQ(CMPDA2.CASNAM(2).trimmed(), "longhous");
    EXPECT_EQ(CMPDA2.CASTTL(1).trimmed(), "Base");
    // The missing house was told with alert 186.
    bool told = false;
    for (int k = 0; k < boxes(); ++k) told = told || box(k).find("Missing.hdf") != std::string::npos;
    EXPECT_TRUE(told);
    // Each house named by the file it was read from.
    EXPECT_NE(report.find(" File # 1 --> House1.Hdf"), std::string::npos) << report.substr(0, 600);
    EXPECT_EQ(report.find(".hse"), std::string::npos) << report.substr(0, 600);
}

TEST_F(Compare, TheSameHouseTwiceGivesEqualColumns) {
    list({"House1.Hdf", "Copy.hdf"});
    const std::string report = run();
    std::string told;
    for (int k = 0; k < boxes(); ++k) told.append(1, '[').append(box(k)).append(1, ']');
    ASSERT_EQ(CMPDAT.NUMCASE, 2) << told;
    EXPECT_EQ(CMPDA2.CASNAM(2).trimmed(), "Copy");
    for (int i = 1; i <= 118; ++i) ASSERT_EQ(CMPDAT.CMPDTA(1, i), CMPDAT.CMPDTA(2, i)) << "item " << i;
    EXPECT_GT(CMPDAT.CMPDTA(1, 48), 100.0f) << "the house volume in m3";
    EXPECT_GT(CMPDAT.CMPDTA(1, 14), 0.0f) << "zone 1 losses";
    // The multi-value groups print two values.
    EXPECT_NE(report.find("Annual space heating"), std::string::npos);
    EXPECT_EQ(CMPDAT.CMPFLG(16), 11);
}

TEST_F(Compare, FewerHousesClearTheColumnsOfAnEarlierComparison) {
    list({"House1.Hdf", "Copy.hdf", "House1.Hdf", "Copy.hdf"});
    run();
    ASSERT_EQ(CMPDAT.NUMCASE, 4);
    ASSERT_NE(CMPDAT.CMPDTA(4, 48), 0.0f);
    list({"House1.Hdf", "Copy.hdf"});
    run();
    for (int i = 1; i <= 128; ++i) {
        EXPECT_EQ(CMPDAT.CMPDTA(3, i), 0.0f) << i;
        EXPECT_EQ(CMPDAT.CMPDTA(4, i), 0.0f) << i;
    }
    EXPECT_EQ(CMPDAT.FILPTR(3), 0);
}

TEST_F(Compare, NoHouseGivesAlertAndNoReport) {
    CMPDAT.NUMCASE = 0;
    CMPDA2.HSELST(2) = "x";
    CMPDAT.FILPTR(2) = 2;
    EXPECT_EQ(run(), "");
    EXPECT_TRUE(CMPDA2.HSELST(2).is_blank());
    EXPECT_EQ(CMPDAT.FILPTR(2), 0);
    EXPECT_GE(boxes(), 1);
    EXPECT_EQ(DEVICE.UNTITLED, 1);
    DEVICE.UNTITLED = 0;
}

TEST_F(Compare, SwitchesOtherThanOnePrintEverySectionWhenAllAreOff) {
    for (int k = 1; k <= 11; ++k) CMPDAT.CMPFLG(k) = 0;
    list({"House1.Hdf", "Copy.hdf"});
    run();
    for (int k = 1; k <= 11; ++k) EXPECT_EQ(CMPDAT.CMPFLG(k), 1);
    EXPECT_EQ(CMPDAT.CMPFLG(16), 11);
    for (int k = 1; k <= 11; ++k) CMPDAT.CMPFLG(k) = k == 4 ? 1 : 7;
    const std::string report = run();
    EXPECT_EQ(CMPDAT.CMPFLG(16), 21);
    EXPECT_EQ(CMPDAT.CMPFLG(5), 2);
    EXPECT_NE(report.find("Air leakage and ventilation"), std::string::npos);
    EXPECT_EQ(report.find("Annual space heating"), std::string::npos);
}

TEST_F(Compare, FormatGroupsFollowTheNumberOfHouses) {
    FIXSTR(1439, 2);
    const std::string two = REPTCHC.REQSTR.trimmed();
    EXPECT_EQ(two.find("4f10."), std::string::npos);
    EXPECT_NE(two.find("2f10.1"), std::string::npos);
    FIXSTR(1439, 4);
    EXPECT_NE(REPTCHC.REQSTR.trimmed().find("4f10.1"), std::string::npos);
}

TEST_F(Compare, ImperialAndUsReportsLeaveTheValuesMetric) {
    list({"House1.Hdf", "Copy.hdf"});
    run();
    const float water = CMPDAT.CMPDTA(1, 74), volume = CMPDAT.CMPDTA(1, 48);
    ASSERT_GT(water, 0.0f);
    for (int u : {2, 3}) {
        DEVICE.IODFLT(4) = u;
        const std::string report = run();
        EXPECT_NEAR(CMPDAT.CMPDTA(1, 74), water, water * 1e-4) << u;
        EXPECT_NEAR(CMPDAT.CMPDTA(1, 48), volume, volume * 1e-4) << u;
        // US gallons: the daily hot water x 0.2641720, printed with 1 decimal.
        if (u == 3) {
            const std::string g = rt::fwrite("(F10.1)", {water * 0.2641720f});
            EXPECT_NE(report.find(g), std::string::npos) << g;
        }
    }
}

// The factor from each item's metric value to the printed one, by hand:
// 1 MJ = 0.000947817 MBtu, 1 m3 = 35.314671 ft3, 1 W = 3.412141 Btu/h,
// 1 L/s = 2.11888 cfm, 1 L = 0.2199692 imperial gallons = 0.2199692 x
// 1.20095 = 0.2641720 US gallons; air changes and efficiencies as they are.
TEST_F(Compare, EachItemsFactorToTheImperialAndUsReports) {
    const struct {
        int item;
        float imperial, us;
    } cases[] = {
        {1, 0.000947817f, 0.000947817f},   // a component's heat loss
        {47, 0.000947817f, 0.000947817f},  // the house's total
        {116, 0.000947817f, 0.000947817f},
        {48, 35.314671f, 35.314671f},      // house volume, m3 to ft3
        {52, 2.11888f, 2.11888f},          // central supply, L/s to cfm
        {53, 2.11888f, 2.11888f},          // central exhaust
        {54, 1, 1},                        // air changes
        {60, 3.412141f, 3.412141f},        // design heat loss, W to Btu/h
        {74, 0.2199692f, 0.2641720f},      // daily hot water
        {86, 35.314671f, 35.314671f},      // natural gas, m3 to ft3
        {87, 0.2199692f, 0.2641720f},      // oil, L to gallons
        {88, 0.2199692f, 0.2641720f},      // propane
        {85, 1, 1},                        // electricity stays kWh
        {89, 1, 1},                        // wood stays in cords
        {112, 1, 1},                       // the rating
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(compare_item_factor(c.item, false), c.imperial, c.imperial * 2e-5) << c.item;
        EXPECT_NEAR(compare_item_factor(c.item, true), c.us, c.us * 2e-5) << c.item;
    }
    // The report prints the gas in ft3 and the oil in US gallons, and puts
    // the metric values back.
    list({"House1.Hdf", "OldBrick.Hdf"});
    run();
    const float gas = CMPDAT.CMPDTA(1, 86), oil = CMPDAT.CMPDTA(2, 87);
    ASSERT_GT(gas, 0.0f);
    ASSERT_GT(oil, 0.0f);
    DEVICE.IODFLT(4) = 3;
    const std::string report = run();
    EXPECT_NE(report.find(rt::fwrite("(F10.1)", {gas * 35.314671f})), std::string::npos) << report;
    EXPECT_NE(report.find(rt::fwrite("(F10.1)", {oil * 0.2641720f})), std::string::npos) << report;
    EXPECT_NEAR(CMPDAT.CMPDTA(1, 86), gas, gas * 1e-5);
    EXPECT_NEAR(CMPDAT.CMPDTA(2, 87), oil, oil * 1e-5);
}

TEST_F(Compare, IllegalOperationsAndUnitsAreToldAndEndNothing) {
    rt::int32 st = -1;
    CMPHND(803, st);
    EXPECT_EQ(st, 1);
    EXPECT_NE(last_box().find(" CmpHse Option #  803 is ILL, Program ERROR"), std::string::npos) << last_box();
    DEVICE.IODFLT(4) = 0;
    CMPHND(801, st);
    EXPECT_EQ(DEVICE.IODFLT(4), 1);
    // The test list names the bundled comparison houses' folder.
    set_compare_test_folder(stored(""));
    CMPHND(802, st);
    EXPECT_EQ(CMPDAT.NUMCASE, 4);
    EXPECT_EQ(CMPDA2.HSELST(2).trimmed(), stored("") + "House1.Hdf");
    set_compare_test_folder("");
}

// The comparison's test list: the four bundled houses of the program folder
// (no test hook), each loaded and calculated; the columns show the kinds of
// house they are.
class BundledCompare : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        reset_runs_state();
        reset_house_file_state();
        reset_export_state();
        reset_quickentry();
        set_compare_test_folder("");
        // Every house of the list as it is (no case marks of an earlier
        // comparison).
        for (int k = 1; k <= 4; ++k) CMPDAT.CASPTR(k) = 0;
        boot_bundled();
        install_core_steps();
        install_runs_steps();
        DEVICE.IODFLT(4) = 1;
    }
    // The language is the process's: English again for the tests that follow.
    void TearDown() override {
        std::string why;
        if (DEVICE.IODFLT(6) != 0) use_language('E', why);
        CoreTest::TearDown();
    }
    std::string compare() {
        rt::int32 st = -1;
        CMPHND(802, st);
        EXPECT_EQ(st, 1);
        CMPHND(882, st);
        EXPECT_EQ(st, 1);
        return read_file(userdir->path / "Browse.Rpt");
    }
};

TEST_F(BundledCompare, TheTestListRunsTheFourBundledHouses) {
    const std::string report = compare();
    std::string told;
    for (int k = 0; k < boxes(); ++k) told.append(1, '[').append(box(k)).append(1, ']');
    ASSERT_EQ(CMPDAT.NUMCASE, 4) << told;
    const char* names[4] = {"OldBrick", "House1", "RptTest", "Crawl1v"};
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(CMPDA2.CASNAM(k).trimmed(), names[k - 1]);
        EXPECT_NE(report.find(std::string(" File # ") + char('0' + k) + " --> " + names[k - 1] + ".Hdf"),
                  std::string::npos)
            << names[k - 1];
        EXPECT_GT(CMPDAT.CMPDTA(k, 48), 100.0f) << names[k - 1] << ": its volume in m3";
        EXPECT_GT(CMPDAT.CMPDTA(k, 112), 0.0f) << names[k - 1] << ": its rating";
    }
    // Annual fuel use by fuel (items 85 electricity, 86 gas, 87 oil): the old
    // brick house burns oil, the typical and the report-test houses gas, the
    // crawl-space house is all electric.
    const auto D = [](int k, int i) { return CMPDAT.CMPDTA(k, i); };
    EXPECT_GT(D(1, 87), 0.0f);
    EXPECT_EQ(D(1, 86), 0.0f);
    EXPECT_GT(D(2, 86), 0.0f);
    EXPECT_EQ(D(2, 87), 0.0f);
    EXPECT_GT(D(3, 86), 0.0f);
    EXPECT_GT(D(4, 85), 0.0f);
    EXPECT_EQ(D(4, 86) + D(4, 87), 0.0f);
    // Only the report-test house has a heat-recovery ventilator (item 55,
    // its recovery efficiency).
    EXPECT_GT(D(3, 55), 0.0f);
    for (int k : {1, 2, 4}) EXPECT_EQ(D(k, 55), 0.0f) << names[k - 1];
    // Only the report-test house is cooled: its air conditioner's annual
    // compressor energy (item 105) and total cooling energy (item 108).
    EXPECT_GT(D(3, 105), 100.0f);
    EXPECT_GE(D(3, 108), D(3, 105));
    for (int k : {1, 2, 4}) EXPECT_EQ(D(k, 105), 0.0f) << names[k - 1];
    // The leaky old brick house has more air changes than the 1990 house
    // (item 50, the average natural air change rate per hour).
    EXPECT_GT(D(1, 50), D(2, 50));
}

// Under French the report's line labels are French.
TEST_F(BundledCompare, TheFrenchReportHasFrenchLabels) {
    std::string why;
    ASSERT_TRUE(use_language('F', why)) << why;
    const std::string report = compare();
    EXPECT_EQ(DEVICE.IODFLT(6), 1);
    for (const char* fr : {"Pertes nettes de ventil.", "Pertes brutes", "Rendement, système 1", "Renouv. nat., mois le plus bas"})
        EXPECT_NE(report.find(fr), std::string::npos) << fr;
    for (const char* en : {"Net ventilation loss", "Gross heat loss", "Efficiency, system", "lowest month",
                           "A/C and crankcase", "Heat supplied"})
        EXPECT_EQ(report.find(en), std::string::npos) << en;
}

}  // namespace

// Items worked by hand from the core's values: 54 the other exhaust fans'
// air changes (flow x 3.6 x VCON / (volume x LS2CFM)), 57 the ventilation
// fans' heating-season energy from kWh to MJ (x 3.6), 81 a year of the
// daily base loads less the photovoltaic credit (365 x daily - item 118).
TEST_F(Compare, ItemsWorkedByHand) {
    RAWDAT.HSEVOL = 400;
    reinterpret_cast<char*>(&RAWCHR)[132103] = ' ';  // no crawl space: the whole volume is ventilated
    HRVDAT.VNTOEX = 20;
    JUSTIFYDLG.VCON = 2;
    JUSTIFYDLG.LS2CFM = 4;
    HRVDAT.HVR9 = 143.05f;
    RAWDAT.BASTOT = 24;
    RAWDAT.GENDAT(144) = 100;
    capture_compare_items(1);
    EXPECT_FLOAT_EQ(CMPDAT.CMPDTA(1, 54), 0.09f);     // 20 x 3.6 x 2 / (400 x 4)
    EXPECT_FLOAT_EQ(CMPDAT.CMPDTA(1, 57), 514.98f);   // 143.05 x 3.6
    EXPECT_FLOAT_EQ(CMPDAT.CMPDTA(1, 81), 8660.0f);   // 365 x 24 - 100
    EXPECT_FLOAT_EQ(CMPDAT.CMPDTA(1, 118), 100.0f);
}
