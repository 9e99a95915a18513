// The partial house report's section boxes: each box, by the name it shows,
// gives exactly the report sections of that name, for single boxes, the
// combination a user reported and seeded random combinations.
#include "test_common.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "doc/house_doc.h"
#include "docview/resources.h"
#include "qor/blocks/device.h"
#include "reports/tech_reports.h"
#include "partial_report_boxes.h"
#include "upgrades/report_dialogs.h"
#include "zudovedad/HTMLReport.h"

using namespace upgrades;

namespace {

using partial_report::kBoxes;
using partial_report::labels_of;
using partial_report::random_boxes;
using partial_report::sections_of;

class PartialReport : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        ASSERT_TRUE(dv::load_program_resources(RUVOVAR_TEST_DATA "/resources", &why)) << why;
        dv::set_language(dv::English);
        int* kept = choices;
        ReportSectionChoices c;
        c.get = [kept](int j) { return kept[j]; };
        c.set = [kept](int j, int v) { kept[j] = v; };
        set_report_section_choices(c);
        set_section_trace(&calls);
    }
    void TearDown() override {
        set_section_trace(nullptr);
        for (int k = 1; k <= 32; ++k) qor::DEVICE.RPTFLAG(k) = 1;
    }
    // Ticks the given boxes in the dialog, OK, and the sections the report
    // then writes (the title and footer that every report has left out).
    std::set<std::string> report_of(const std::vector<int>& ticked) {
        CHouseDoc house;
        CSelHseRepDlg dlg;
        dlg.m_pDoc = &house;
        EXPECT_TRUE(dlg.Create(CSelHseRepDlg::IDD, nullptr));
        dlg.OnButton(CSelHseRepDlg::IDC_CLEAR_ALL);
        for (int j : ticked) dlg.CheckDlgButton(CSelHseRepDlg::ItemId(j), 1);
        dlg.OnOK();
        EXPECT_TRUE(dlg.IsEnded());
        calls.clear();
        {
            CHTMLReport html;
            CFullHouseReport r(&html);
            r.Generate();
        }
        std::set<std::string> got(calls.begin(), calls.end());
        got.erase("AddTitleSection");
        got.erase("AddFooter");
        return got;
    }
    int choices[CSelHseRepDlg::kItems] = {};
    std::vector<std::string> calls;
};

TEST_F(PartialReport, EachBoxGivesTheSectionsItNames) {
    {
        CHouseDoc house;
        CSelHseRepDlg dlg;
        dlg.m_pDoc = &house;
        ASSERT_TRUE(dlg.Create(CSelHseRepDlg::IDD, nullptr));
        for (int j = 0; j < CSelHseRepDlg::kItems; ++j)
            EXPECT_EQ(dlg.GetDlgItemText(CSelHseRepDlg::ItemId(j)), kBoxes[j].label) << j;
    }
    for (int j = 0; j < CSelHseRepDlg::kItems; ++j) EXPECT_EQ(report_of({j}), sections_of({j})) << kBoxes[j].label;
    // The combination of the report: hot water, room loads and the monthly
    // energy balance, and nothing else.
    const std::vector<int> reported = {9, 11, 13};
    EXPECT_EQ(report_of(reported), sections_of(reported)) << labels_of(reported);
    std::mt19937 rng(115);
    for (int round = 0; round < 40; ++round) {
        const std::vector<int> ticked = random_boxes(rng);
        EXPECT_EQ(report_of(ticked), sections_of(ticked)) << labels_of(ticked);
    }
    // Every box: the full report.
    std::vector<int> all(CSelHseRepDlg::kItems);
    for (int j = 0; j < CSelHseRepDlg::kItems; ++j) all[j] = j;
    EXPECT_EQ(report_of(all), sections_of(all));
}

TEST_F(PartialReport, FrenchBoxesAreNamedInFrench) {
    dv::set_language(dv::French);
    CHouseDoc house;
    CSelHseRepDlg dlg;
    dlg.m_pDoc = &house;
    ASSERT_TRUE(dlg.Create(CSelHseRepDlg::IDD, nullptr));
    std::set<std::string> seen;
    for (int j = 0; j < CSelHseRepDlg::kItems; ++j) {
        const std::string t = dlg.GetDlgItemText(CSelHseRepDlg::ItemId(j));
        EXPECT_NE(t, kBoxes[j].label) << j;
        seen.insert(t);
    }
    EXPECT_EQ(seen.size(), std::size_t(CSelHseRepDlg::kItems)) << "each box its own name";
    EXPECT_EQ(dlg.GetDlgItemText(CSelHseRepDlg::ItemId(9)), "Charges par pièce");
    dv::set_language(dv::English);
}

}  // namespace
