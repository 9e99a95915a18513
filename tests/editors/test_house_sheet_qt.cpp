// The house sheet in the desktop host, offscreen: storeys chosen in Qt on
// page 2 reach the house, survive saving and reopening; screenshots of the
// seven house pages and the justification dialog go to the build's
// screenshots folder.
#include "qt_test_common.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QPixmap>
#include <cstdlib>
#include <filesystem>

#include "editors/house_page2.h"
#include "editors/house_sheet.h"
#include "editors/justify_diag.h"
#include "editors_test.h"
#include "qthost/qthost.h"

// The AddressSanitizer runtime looks this function up by its unmangled name at startup, hence
// extern "C". Memory still held at exit then does not fail the run.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

using namespace edtest;

namespace {

class DesktopSheet : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        // The font comes from the application object, so main has to construct QApplication before
        // the tests run.
        qthost::init_units(QApplication::font());
        fs::create_directories(RUVOVAR_SHOTS);
    }
    // Grabs the widget; false when the picture is one colour only.
    static bool shoot(QWidget& w, const std::string& name) {
        QApplication::processEvents();
        const QImage img = w.grab().toImage();
        img.save(QString::fromStdString(std::string(RUVOVAR_SHOTS) + "/" + name + ".png"));
        // The top left pixel is compared with every seventh pixel both ways: an 820 by 760 picture
        // gives 118 by 109 samples. A detail lying between the samples goes unnoticed.
        const QRgb first = img.pixel(0, 0);
        for (int y = 0; y < img.height(); y += 7)
            for (int x = 0; x < img.width(); x += 7)
                if (img.pixel(x, y) != first) return true;
        return false;
    }
};

}  // namespace

TEST_F(DesktopSheet, StoreysChosenInQtAreSavedAndReopened) {
    const std::string path = (dir / "house.hse").string();
    openSheet(CreateHouseSheetFor(&doc));
    qthost::WindowWidget w(view.get());
    w.resize(820, 760);
    w.show();
    for (int i = 0; i < 7; ++i) {
        view->SetActivePage(i);
        qthost::refresh_all();
        EXPECT_TRUE(shoot(w, "house_page" + std::to_string(i + 1) + ".en")) << i;
    }
    view->SetActivePage(1);
    qthost::refresh_all();
    QApplication::processEvents();
    QComboBox* storeys = nullptr;
    // A control's widget is found by its object name, "ctrl" and the control's number; a combo box
    // of that name that is not on show is passed over.
    for (QComboBox* c : w.findChildren<QComboBox*>())
        if (c->objectName() == QStringLiteral("ctrl%1").arg(CHousePage2::IDC_STOREYS) && c->isVisible()) storeys = c;
    ASSERT_NE(storeys, nullptr);
    ASSERT_GE(storeys->count(), 5);
    storeys->setCurrentIndex(4);
    // Qt emits activated for a user's choice but not for setCurrentIndex, so the test emits it
    // itself.
    emit storeys->activated(4);
    QApplication::processEvents();
    EXPECT_EQ(house->m_storeys, 5);
    EXPECT_NEAR(doc.GetNatAirHeight(), 8.0f, 1e-4);
    view->Apply();
    ASSERT_TRUE(doc.OnSaveDocument(path));

    // A second document makes sure the values come from the file and not from memory.
    CHouseDoc again;
    ASSERT_TRUE(again.OnOpenDocument(path));
    EXPECT_EQ(again.GetHouseData()->m_storeys, 5);
    EXPECT_NEAR(again.GetNatAirHeight(), 8.0f, 1e-4);
}

TEST_F(DesktopSheet, FrenchPagesScreenshots) {
    dv::set_language(dv::French);
    openSheet(CreateHouseSheetFor(&doc));
    {
        qthost::WindowWidget w(view.get());
        w.resize(820, 760);
        w.show();
        for (int i = 0; i < 7; ++i) {
            view->SetActivePage(i);
            qthost::refresh_all();
            EXPECT_TRUE(shoot(w, "house_page" + std::to_string(i + 1) + ".fr")) << i;
        }
    }
    // The block above has already destroyed the widget, which was given a plain pointer to this
    // view.
    view.reset();
    // The language outlives the test. The checks above are EXPECTs, which carry on after a
    // failure, so this line is still reached.
    dv::set_language(dv::English);
}

TEST_F(DesktopSheet, JustificationDialogScreenshot) {
    CJustifyDiag dlg;
    dlg.m_pData = house;
    dlg.m_pDoc = &doc;
    ASSERT_TRUE(dlg.Create());
    qthost::WindowWidget w(&dlg);
    w.show();
    qthost::refresh_all();
    EXPECT_TRUE(shoot(w, "justification.en"));
}

int main(int argc, char** argv) {
    // Qt picks its platform while QApplication is constructed, so both variables are set before
    // that.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    char tmpl[] = "/tmp/ruvovar-edqt-XXXXXX";
    // mkdtemp writes the new name into tmpl itself, which is how remove_all below knows what to
    // delete.
    if (const char* d = mkdtemp(tmpl)) setenv("XDG_RUNTIME_DIR", d, 1);
    QApplication qapp(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int rc = RUN_ALL_TESTS();
    std::filesystem::remove_all(tmpl);
    return rc;
}
