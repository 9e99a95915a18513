// The systems sheets in the desktop host, offscreen: the reference house's
// furnace efficiency typed in Qt survives saving and reopening; screenshots
// of the heating pages, the hot water page and the base-load page go to the
// build's screenshots folder.
#include "qt_test_common.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QTest>
#include <cstdlib>
#include <filesystem>

#include "qthost/qthost.h"
#include "systems_test.h"

// The address sanitizer looks this function up by its plain C name at startup, hence extern "C".
// The option turns off leak reports for this program and leaves the other memory checks on.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

using namespace systest;

namespace {

class DesktopSystems : public SystemsTest {
protected:
    void SetUp() override {
        SystemsTest::SetUp();
        // QApplication::font() needs the application object, which main creates before it runs the
        // tests.
        qthost::init_units(QApplication::font());
        std::filesystem::create_directories(RUVOVAR_SHOTS);
    }
    // Saves a picture of the widget and tells whether anything was drawn: it samples every seventh
    // pixel both ways and returns true at the first that differs from the top left corner. A
    // window of one colour gives false.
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
};

}  // namespace

TEST_F(DesktopSystems, FurnaceEfficiencyTypedInQtIsSavedAndReopened) {
    CHouseDoc ref;
    ASSERT_TRUE(ref.OnOpenDocument(std::string(RUVOVAR_TEST_DATA) + "/Reference.hse"));
    // The unit conversions must follow the document opened here, not the fixture's own.
    units.doc = &ref;
    CHeatCoolData* hc = ref.GetHeatCoolData();
    ASSERT_NE(hc, nullptr);
    hc->systemKind = 2;
    ref.m_pSelectedData = hc;
    openSheet(new CHeatCoolSheet(), &ref);
    auto& s = *static_cast<CHeatCoolSheet*>(view.get());
    {
    // The widget shows the view, so the inner block ends its life before view.reset() deletes the
    // view.
    qthost::WindowWidget w(view.get());
    w.resize(820, 760);
    w.show();
    for (int i = 0; i < s.GetPageCount(); ++i) {
        view->SetActivePage(i);
        qthost::refresh_all();
        EXPECT_TRUE(shoot(w, "heatcool_page" + std::to_string(i + 1) + ".en")) << i;
    }
    ASSERT_NE(s.m_pFurnace, nullptr);
    view->SetActivePage(view->GetPageIndex(s.m_pFurnace));
    qthost::refresh_all();
    QApplication::processEvents();
    QLineEdit* eff = nullptr;
    // The search also returns edits of hidden pages, so the name alone is not enough and the field
    // must be visible too.
    for (QLineEdit* e : w.findChildren<QLineEdit*>())
        if (e->objectName() == QStringLiteral("ctrl%1").arg(CHeatCoolPage3::IDC_EFFICIENCY) && e->isVisible()) eff = e;
    ASSERT_NE(eff, nullptr);
    eff->setFocus();
    QApplication::processEvents();
    eff->selectAll();
    QTest::keyClicks(eff, "91.5");
    // Tab takes the focus away, which ends the typing before Apply runs.
    QTest::keyClick(eff, Qt::Key_Tab);
    QApplication::processEvents();
    view->Apply();
    }
    EXPECT_FLOAT_EQ(hc->efficiency, 91.5f);
    EXPECT_TRUE(ref.IsModified());
    // The copy goes to the test's own folder, so the reference house stays as it is. A second
    // document then reads it from disk.
    const std::string path = (dir / "reference.hse").string();
    ASSERT_TRUE(ref.OnSaveDocument(path));
    view.reset();

    CHouseDoc again;
    ASSERT_TRUE(again.OnOpenDocument(path));
    ASSERT_NE(again.GetHeatCoolData(), nullptr);
    EXPECT_FLOAT_EQ(again.GetHeatCoolData()->efficiency, 91.5f);
}

TEST_F(DesktopSystems, HotWaterAndBaseLoadScreenshots) {
    for (const char* lang : {"en", "fr"}) {
        dv::set_language(std::string(lang) == "fr" ? dv::French : dv::English);
        french = std::string(lang) == "fr";
        auto* hw = record<CHotWaterData>(12);
        hw->energySource[0] = 2;
        open<CHotWaterSheet>(hw);
        {
            qthost::WindowWidget w(view.get());
            w.resize(820, 760);
            w.show();
            qthost::refresh_all();
            EXPECT_TRUE(shoot(w, std::string("hotwater.") + lang));
        }
        view.reset();
        // Mode 2 adds the credits page to the base loads. It is set back below so that the next
        // language's hot water page starts in mode 0.
        doc.m_programMode = 2;
        open<CBaseloadSheet>(record<CBaseloadData>(8));
        {
            qthost::WindowWidget w(view.get());
            w.resize(820, 760);
            w.show();
            qthost::refresh_all();
            EXPECT_TRUE(shoot(w, std::string("baseloads.") + lang));
        }
        view.reset();
        doc.m_programMode = 0;
    }
    dv::set_language(dv::English);
}

int main(int argc, char** argv) {
    // Qt chooses its platform while QApplication is constructed, so this has to come first.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // mkdtemp writes the final name into this array, so it cannot be a string literal. remove_all
    // uses the same array later.
    char tmpl[] = "/tmp/ruvovar-sysqt-XXXXXX";
    if (const char* d = mkdtemp(tmpl)) setenv("XDG_RUNTIME_DIR", d, 1);
    QApplication qapp(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int rc = RUN_ALL_TESTS();
    std::filesystem::remove_all(tmpl);
    return rc;
}
