// The upgrade sheet in the desktop host, offscreen: in the reference house
// an upgrade of the attic ceiling gets more insulation, its kind is checked
// and its cost typed in Qt; the house is saved and reopened with the copy,
// the kind and the cost.  Screenshots of the options page and of the
// analysis dialog go to the build's screenshots folder.
#include "qt_test_common.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QImage>
#include <QFontInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "doc/doc_env.h"
#include "doc/house_doc.h"
#include "docview/host.h"
#include "docview/resources.h"
#include "model/envelope_data.h"
#include "model/model_context.h"
#include "qthost/qthost.h"
#include "upgrades/analysis_dlg.h"
#include "upgrades/report_window.h"
#include "upgrades/upgrade_sheet.h"

extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace fs = std::filesystem;
using namespace upgrades;

namespace {

class DesktopUpgrades : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        ASSERT_TRUE(LoadDocStrings(RUVOVAR_TEST_DATA, false, &why)) << why;
        ASSERT_TRUE(dv::load_program_resources(std::string(RUVOVAR_TEST_DATA) + "/resources", &why)) << why;
        DocSettings s;
        s.programFolder = std::string(RUVOVAR_TEST_DATA) + "/";
        set_doc_settings(s);
        dir = fs::temp_directory_path() / ("ruvovar_upqt_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        fs::create_directories(RUVOVAR_SHOTS);
        qthost::init_units(QApplication::font());
        ModelContext c;
        c.activeDocument = &doc;
        SetModelContext(c);
    }
    void TearDown() override {
        view.reset();
        ResetModelContext();
        reset_doc_settings();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    static bool shoot(QWidget& w, const std::string& name) {
        QApplication::processEvents();
        const QImage img = w.grab().toImage();
        img.save(QString::fromStdString(std::string(RUVOVAR_SHOTS) + "/" + name + ".png"));
        const QRgb first = img.pixel(0, 0);
        for (int y = 0; y < img.height(); y += 7)
            for (int x = 0; x < img.width(); x += 7)
                if (img.pixel(x, y) != first) return true;
        return false;
    }
    template <class W>
    W* control(QWidget& w, unsigned id) {
        for (W* c : w.findChildren<W*>())
            if (c->objectName() == QStringLiteral("ctrl%1").arg(id) && c->isVisible()) return c;
        return nullptr;
    }
    dv::ScopedHost host;
    CHouseDoc doc;
    dv::CFrameWnd frame;
    std::unique_ptr<CEnUpgrSheet> view;
    fs::path dir;
};

}  // namespace

TEST_F(DesktopUpgrades, CeilingUpgradeKindAndCostSurviveSavingAndReopening) {
    ASSERT_TRUE(doc.LoadHouseFile(std::string(RUVOVAR_TEST_DATA) + "/Reference.hse")) << doc.GetLastError();
    CHouseObject* ceiling = nullptr;
    for (int i = 0; i < doc.m_objectList.GetSize() && !ceiling; ++i)
        if (doc.m_objectList.GetAt(i)->m_type == kTypeCeiling) ceiling = doc.m_objectList.GetAt(i);
    ASSERT_NE(ceiling, nullptr);
    doc.m_pCurrentObject = ceiling;
    doc.OnAddToUpgrades();
    auto* copy = doc.m_upgrades.FindUpgradeFor(ceiling->m_id)->GetDataAs<CCeilingData>();
    const float before = ceiling->GetDataAs<CCeilingData>()->m_insulation;
    copy->m_insulation = before + 3.5f;
    doc.m_upgradeData.ClearSelections();

    frame.CreateWindow("frame", dv::WS_VISIBLE, nullptr, 0);
    view = std::make_unique<CEnUpgrSheet>();
    view->SetDocument(&doc);
    ASSERT_TRUE(view->Create(nullptr, "", dv::WS_CHILD | dv::WS_VISIBLE, dv::CRect(0, 0, 820, 600), &frame, 1, nullptr));
    {
        qthost::WindowWidget w(view.get());
        w.resize(820, 600);
        w.show();
        qthost::refresh_all();
        QApplication::processEvents();
        QCheckBox* kind1 = control<QCheckBox>(w, CEnUpgrOptionsPage::kCheckIds[1]);
        ASSERT_NE(kind1, nullptr);
        EXPECT_TRUE(kind1->isEnabled());
        EXPECT_FALSE(control<QCheckBox>(w, CEnUpgrOptionsPage::kCheckIds[2])->isEnabled()) << "no wall copy";
        kind1->click();
        QApplication::processEvents();
        EXPECT_TRUE(doc.m_upgradeData.IsUpgradeSelected(1));
        QLineEdit* cost = control<QLineEdit>(w, CEnUpgrOptionsPage::kCostIds[1]);
        ASSERT_NE(cost, nullptr);
        ASSERT_TRUE(cost->isEnabled());
        // The cost typed into its edit; leaving it for the analysis check
        // box stores it.
        QFocusEvent in(QEvent::FocusIn);
        QApplication::sendEvent(cost, &in);
        cost->selectAll();
        QTest::keyClicks(cost, "1500");
        QCheckBox* each = control<QCheckBox>(w, CEnUpgrOptionsPage::IDC_INDIVIDUALLY);
        QApplication::sendEvent(each, &in);
        each->click();
        QApplication::processEvents();
        EXPECT_EQ(view->m_options->m_cost[1].GetWindowText(), "1500.00");
        EXPECT_DOUBLE_EQ(doc.m_upgradeData.GetUpgradeCost(1), 1500.0);
        EXPECT_TRUE(shoot(w, "upgrade_options.en"));
    }
    const std::string path = (dir / "Upgraded.hse").string();
    view.reset();
    ASSERT_TRUE(doc.OnSaveDocument(path)) << doc.GetLastError();
    CHouseDoc again;
    ASSERT_TRUE(again.OnOpenDocument(path));
    CHouseObject* back = again.m_upgrades.FindUpgradeFor(ceiling->m_id);
    ASSERT_NE(back, nullptr);
    EXPECT_FLOAT_EQ(back->GetDataAs<CCeilingData>()->m_insulation, before + 3.5f);
    EXPECT_TRUE(again.m_upgradeData.IsUpgradeSelected(1));
    EXPECT_DOUBLE_EQ(again.m_upgradeData.GetUpgradeCost(1), 1500.0);
    EXPECT_EQ(again.m_upgradeData.m_analyseIndividually, 1);
    EXPECT_EQ(again.m_upgradeData.m_upgradesActive, 1);
}

namespace {
// The analysis window of a base house and all its upgrades.
void add_two_rows(CEnUpAnalysisDlg& dlg) {
    AnalysisRow r;
    r.label = "Base house", r.energy = 128.4f, r.fuelCost = 2412.35f, r.rating = 71;
    dlg.AddRow(r);
    r.label = "All selected upgrades", r.cost = 5700, r.energy = 111.0f, r.fuelCost = 2110.45f, r.rating = 75;
    dlg.AddRow(r);
}
// That window made with its two rows.
bool make_two_rows(CEnUpAnalysisDlg& dlg) {
    add_two_rows(dlg);
    return dlg.Create(CEnUpAnalysisDlg::IDD, nullptr);
}
}  // namespace

TEST_F(DesktopUpgrades, AnalysisDialogShowsItsTable) {
    CEnUpAnalysisDlg dlg;
    ASSERT_TRUE(make_two_rows(dlg));
    qthost::WindowWidget w(&dlg);
    w.show();
    qthost::refresh_all();
    EXPECT_TRUE(shoot(w, "analysis.en"));
}

// In French the window writes its figures with a decimal comma, as the
// results window does; "S/O" stays the text of a row without payback.
TEST_F(DesktopUpgrades, FrenchAnalysisDialogWritesDecimalCommas) {
    dv::set_language(dv::French);
    {
        CEnUpAnalysisDlg dlg;
        ASSERT_TRUE(make_two_rows(dlg));
        qthost::WindowWidget w(&dlg);
        w.show();
        qthost::refresh_all();
        const QList<QTreeWidget*> trees = w.findChildren<QTreeWidget*>();
        ASSERT_EQ(trees.size(), 1);
        QTreeWidget* t = trees.front();
        ASSERT_EQ(t->topLevelItemCount(), 2);
        const QStringList base = {"128,4", "2412,35", "0,0", "0,0", "0,0", "0,00", "S/O"};
        // 128.4 - 111.0 = 17.4 GJ, 75 - 71 = 4.0, 2412.35 - 2110.45 = 301.90 $,
        // 5700 / 301.9 = 18.9 years.
        const QStringList all = {"111,0", "2110,45", "17,4", "4,0", "301,90", "5700,00", "18,9"};
        for (int c = 1; c < 8; ++c) {
            EXPECT_EQ(t->topLevelItem(0)->text(c), base[c - 1]) << c;
            EXPECT_EQ(t->topLevelItem(1)->text(c), all[c - 1]) << c;
        }
    }
    dv::set_language(dv::English);
}

TEST_F(DesktopUpgrades, TextReportShowsItsLinesInTheFixedPitchReportFont) {
    reset_report_font();
    CReportRichDoc report;
    report.LoadText("RUVOVAR report: Sample.RPT\n"
                    "s HOUSE DESCRIPTION\n  Heated floor area     221.6 m2\n\n"
                    "s ANNUAL ENERGY\n  Space heating        62 514 MJ\n  Hot water            18 925 MJ\n");
    CReportFrame frame;
    frame.CreateWindow("Sample.RPT", dv::WS_VISIBLE, nullptr, 0);
    frame.MoveWindow(dv::CRect(0, 0, 640, 360));
    ASSERT_TRUE(frame.OnCreateClient(&report));
    qthost::FrameWidget w(&frame);
    w.show();
    qthost::refresh_all();
    QListWidget* text = nullptr;
    for (QListWidget* l : w.findChildren<QListWidget*>())
        if (l->count() >= 1000) text = l;
    ASSERT_NE(text, nullptr) << "the report's lines";
    // The font setup of main() makes the report's own face and the
    // system's fixed font come to a proportional face, as a monospaced
    // family that the font configuration gives no spacing does: the report
    // is still shown in a face Qt confirms fixed pitch.
    const QFontInfo shown(text->font());
    EXPECT_TRUE(shown.fixedPitch()) << shown.family().toStdString();
    EXPECT_NE(shown.family().toStdString(), "DejaVu Sans");
    EXPECT_EQ(text->font().pixelSize(), 16);
    // The font command is on the toolbar under its own name.
    QStringList labels;
    for (QToolBar* b : w.findChildren<QToolBar*>())
        for (QAction* a : b->actions()) labels << a->text();
    EXPECT_TRUE(labels.contains(QStringLiteral("Font..."))) << labels.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(shoot(w, "textreport.en"));
}

// The machine's font setup, with the generic "monospace" and the report's
// default face "Courier New" made to come to the proportional DejaVu Sans
// first: what a machine whose preferred monospaced family has no spacing in
// the font configuration (Qt then takes it for proportional) gives, on any
// machine.
void use_font_setup_without_fixed_default(const std::string& folder) {
    const std::string conf = folder + "/fonts.conf";
    std::FILE* f = std::fopen(conf.c_str(), "w");
    if (!f) return;
    std::fputs("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
               "  <include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>\n",
               f);
    for (const char* family : {"monospace", "Monospace", "Courier New"})
        std::fprintf(f,
                     "  <match target=\"pattern\"><test name=\"family\"><string>%s</string></test>"
                     "<edit name=\"family\" mode=\"prepend\" binding=\"strong\"><string>DejaVu Sans</string></edit></match>\n",
                     family);
    std::fputs("</fontconfig>\n", f);
    std::fclose(f);
    setenv("FONTCONFIG_FILE", conf.c_str(), 1);
}

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    char tmpl[] = "/tmp/ruvovar-upqt-XXXXXX";
    if (const char* d = mkdtemp(tmpl)) {
        setenv("XDG_RUNTIME_DIR", d, 1);
        use_font_setup_without_fixed_default(d);
    }
    QApplication qapp(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int rc = RUN_ALL_TESTS();
    std::filesystem::remove_all(tmpl);
    return rc;
}
