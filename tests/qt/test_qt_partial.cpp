// The Partial House Report in the desktop program, offscreen: the boxes
// ticked by clicks in its dialog give the report window the sections the
// boxes name, each box alone and seeded combinations of them.
#include "qt_test_common.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QMdiSubWindow>
#include <QTextBrowser>
#include <random>

#include "../upgrades/partial_report_boxes.h"
#include "program_fixture.h"
#include "reports/tech_reports.h"

namespace {

using namespace program_test;
using partial_report::kBoxes;
using partial_report::labels_of;
using partial_report::random_boxes;
using partial_report::sections_of;
constexpr int kBoxCount = static_cast<int>(std::size(kBoxes));

struct Partial : Program {
    std::vector<std::string> calls;
    void SetUp() override {
        Program::SetUp();
        const std::string house = (root / "user" / "Reference.hse").string();
        fs::copy_file(RUVOVAR_DATA "/Reference.hse", house);
        key_with_file(Qt::Key_O, house);
        ASSERT_NE(active_house(), nullptr);
        set_section_trace(&calls);
    }
    void TearDown() override {
        set_section_trace(nullptr);
        Program::TearDown();
    }
    // Reports > Partial House Report with the boxes of these labels ticked
    // by clicks (after Clear all), OK: the sections the report window's
    // report holds (the title and footer of every report left out).
    std::set<std::string> report_of(const std::vector<int>& ticked) {
        std::vector<QString> labels;
        for (int j : ticked) labels.push_back(QString::fromUtf8(kBoxes[j].label));
        bool asked = false;
        on_next_modal([&](QWidget* dlg) {
            asked = true;
            click_control(dlg, 1177);
            for (const QString& label : labels) {
                QCheckBox* box = nullptr;
                for (QCheckBox* b : dlg->findChildren<QCheckBox*>())
                    if (b->isVisible() && b->text().remove(QLatin1Char('&')) == label) box = b;
                if (!box) {
                    ADD_FAILURE() << "no box " << label.toStdString();
                    continue;
                }
                QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
                EXPECT_TRUE(box->isChecked()) << label.toStdString();
            }
            click_button(dlg, QStringLiteral("OK"));
        });
        calls.clear();
        trigger_action(mw, 29793);
        EXPECT_TRUE(wait_for([&] { return asked && !report_text(mw, false).isEmpty(); })) << "no report window";
        close_report_windows(mw);
        front();
        std::set<std::string> got(calls.begin(), calls.end());
        got.erase("AddTitleSection");
        got.erase("AddFooter");
        return got;
    }
};

TEST_F(Partial, EachBoxClickedGivesTheSectionsItNames) {
    for (int j = 0; j < kBoxCount; ++j) EXPECT_EQ(report_of({j}), sections_of({j})) << kBoxes[j].label;
    // The combination reported: annual energy, fuel costs and room loads.
    const std::vector<int> reported = {9, 12, 17};
    EXPECT_EQ(report_of(reported), sections_of(reported)) << labels_of(reported);
    std::mt19937 rng(11513);
    for (int round = 0; round < 8; ++round) {
        const std::vector<int> ticked = random_boxes(rng);
        EXPECT_EQ(report_of(ticked), sections_of(ticked)) << labels_of(ticked);
    }
}

}  // namespace
