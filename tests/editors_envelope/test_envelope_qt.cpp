// The envelope editors in the desktop host, offscreen, on the bundled
// reference house with the core booted: a wall's height and a window's code
// changed, applied, saved and reopened come back with the RSI the core
// computed; screenshots of the eight editors go to the build's screenshots
// folder.
#include "qt_test_common.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <cstdlib>
#include <filesystem>

#include "editors/ceiling_page.h"
#include "editors/component_sheets.h"
#include "editors/floor_hdr_page.h"
#include "editors/nat_air_pages.h"
#include "editors/wall_page.h"
#include "editors/window_page.h"
#include "envelope_test.h"
#include "model/envelope_data.h"
#include "model/opening_data.h"
#include "qor/blocks/all.h"
#include "qor/services.h"
#include "qor/weather.h"
#include "qthost/qthost.h"
#include "rt/paths.h"

// AddressSanitizer's runtime looks this hook up by its unmangled name at startup, hence the C
// linkage. It turns off only the leak report at exit; the other memory checks stay on.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

using namespace edtest;

namespace {

class DesktopEnvelope : public EnvelopeTest {
protected:
    // The base setup runs first, and both folders exist before their paths are handed to the core.
    // The file paths and weather steps are in place before BOOTIT runs, and the house is opened
    // last, on a booted core. A fatal assertion here keeps the test body from running.
    void SetUp() override {
        EnvelopeTest::SetUp();
        // The core's own routines, booted on the bundled data.
        reset_envelope_core_steps();
        qthost::init_units(QApplication::font());
        fs::create_directories(RUVOVAR_SHOTS);
        fs::create_directories(dir / "user");
        qor::FILNAM.HOMEDIR = rt::to_stored_path(RUVOVAR_TEST_DATA);
        qor::FILNAM.HFILES(7) = rt::to_stored_path((dir / "user").string());
        qor::install_weather_steps();
        rt::int32 st = -1;
        qor::BOOTIT(st);
        ASSERT_NE(st, 0);
        ASSERT_TRUE(reference.OnOpenDocument(std::string(RUVOVAR_TEST_DATA) + "/Reference.hse"));
    }
    void TearDown() override {
        // The sheet goes first, while the document it was opened on is still alive: reference is a
        // member and is destroyed only after TearDown.
        view.reset();
        EnvelopeTest::TearDown();
    }
    // Makes the first undeleted object of the given type both selected and current, along with its
    // data, which is the state each test sets up before opening a sheet. With no match it returns
    // null and leaves the earlier selection as it was.
    CHouseObject* pick(CHouseDoc& d, int type) {
        CHouseObjectList& list = d.GetObjectList();
        for (int i = 0; i < list.GetSize(); ++i) {
            CHouseObject* ob = list.GetAt(i);
            if (ob->IsDeleted() || ob->m_type != type) continue;
            d.m_pSelectedObject = d.m_pCurrentObject = ob;
            d.m_pSelectedData = ob->GetData();
            return ob;
        }
        return nullptr;
    }
    // Saves a picture of the widget and tells whether anything was drawn: every seventh pixel each
    // way is compared with the top left one, and a single difference is enough. A one-colour image
    // gives false.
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
    // GoogleTest builds a new fixture for each test, so edits made to this house in one test don't
    // reach the next.
    CHouseDoc reference;
};

}  // namespace

TEST_F(DesktopEnvelope, WallHeightAndWindowCodeSurviveSavingAndReopening) {
    const std::string path = (dir / "house.hse").string();
    ASSERT_NE(pick(reference, kTypeWall), nullptr);
    openSheet(new CWallSheet(), &reference);
    std::string rsi;
    {
        // The widget is built on a raw pointer to the sheet, so this scope ends it before
        // view.reset() below.
        qthost::WindowWidget w(view.get());
        w.resize(820, 600);
        w.show();
        auto& wall = page<CWallPage>(0);
        type(wall, CWallPage::IDC_HEIGHT, "2.70");
        qthost::refresh_all();
        rsi = wall.GetDlgItemText(CWallPage::IDC_RSI);
        // atof gives 0 for blank or non-numeric text, so an RSI field that was never filled fails
        // here too.
        EXPECT_GT(std::atof(rsi.c_str()), 0.5) << rsi;
        view->Apply();
    }
    view.reset();

    ASSERT_NE(pick(reference, kTypeWindow), nullptr);
    openSheet(new CWindowSheet(), &reference);
    auto& win = page<CWindowPage>(0);
    choose(win.m_code, "331204");
    const std::string wrsi = win.GetDlgItemText(CWindowPage::IDC_RSI);
    EXPECT_GT(std::atof(wrsi.c_str()), 0.5) << wrsi;
    view->Apply();
    view.reset();
    ASSERT_TRUE(reference.OnSaveDocument(path));

    // A second document is used so that the values checked below come from the saved file, not
    // from objects still in memory.
    CHouseDoc again;
    ASSERT_TRUE(again.OnOpenDocument(path));
    CHouseObject* w2 = pick(again, kTypeWall);
    ASSERT_NE(w2, nullptr);
    EXPECT_NEAR(w2->GetDataAs<CWallData>()->m_height, 2.7f, 1e-5);
    openSheet(new CWallSheet(), &again);
    EXPECT_EQ(page<CWallPage>(0).GetDlgItemText(CWallPage::IDC_HEIGHT), "2.70");
    EXPECT_EQ(page<CWallPage>(0).GetDlgItemText(CWallPage::IDC_RSI), rsi);
    view.reset();
    CHouseObject* win2 = pick(again, kTypeWindow);
    ASSERT_NE(win2, nullptr);
    EXPECT_EQ(win2->GetDataAs<CWindowData>()->m_code, "331204");
    openSheet(new CWindowSheet(), &again);
    EXPECT_EQ(page<CWindowPage>(0).GetDlgItemText(CWindowPage::IDC_RSI), wrsi);
    view.reset();
}

TEST_F(DesktopEnvelope, ScreenshotsOfTheEightEditors) {
    // The reference house has no exposed floor or floor header: add them.
    CHouseObject* wall = pick(reference, kTypeWall);
    // The floor header added below takes this wall's id, so the test must stop here if there is no
    // wall.
    ASSERT_NE(wall, nullptr);
    reference.GetObjectList().Add(new CHouseObject(reference.GetNextObjectId(), 0, "Over garage", kTypeExposedFloor));
    reference.GetObjectList().Add(new CHouseObject(reference.GetNextObjectId(), wall->m_id, "Rim joist", kTypeFloorHeader));
    struct Shot {
        const char* cls;
        int type;
        const char* name;
    } shots[] = {{"CCeilingSheet", kTypeCeiling, "ceiling"},     {"CWallSheet", kTypeWall, "wall"},
                 {"CWindowSheet", kTypeWindow, "window"},        {"CDoorSheet", kTypeDoor, "door"},
                 {"CFloorSheet", kTypeExposedFloor, "floor"},    {"CFloorHdrSheet", kTypeFloorHeader, "floor_header"},
                 {"CNatAirSheet", kTypeNaturalAir, "natural_air"}, {"CTempSheet", kTypeTemperatures, "temperatures"}};
    for (const char* lang : {"en", "fr"}) {
        dv::set_language(std::string(lang) == "fr" ? dv::French : dv::English);
        for (const Shot& s : shots) {
            ASSERT_NE(pick(reference, s.type), nullptr) << s.name;
            // release() gives up the unique pointer's ownership, as openSheet is handed a raw
            // sheet, just like the ones made with new above.
            openSheet(editors::CreateComponentSheet(s.cls).release(), &reference);
            {
                qthost::WindowWidget w(view.get());
                w.resize(820, 640);
                w.show();
                for (int i = 0; i < view->GetPageCount(); ++i) {
                    view->SetActivePage(i);
                    qthost::refresh_all();
                    // The first page gets no number and later ones count from 2, as in
                    // envelope_wall.en and envelope_wall_2.en.
                    const std::string name =
                        std::string("envelope_") + s.name + (i ? "_" + std::to_string(i + 1) : "") + "." + lang;
                    EXPECT_TRUE(shoot(w, name)) << name;
                }
            }
            view.reset();
        }
    }
    dv::set_language(dv::English);
}

int main(int argc, char** argv) {
    // Qt picks its platform plugin while QApplication is constructed, so this has to be set before
    // that.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // mkdtemp writes the real folder name over the X's, so this must be a writable array;
    // remove_all later uses the same buffer.
    char tmpl[] = "/tmp/ruvovar-envqt-XXXXXX";
    if (const char* d = mkdtemp(tmpl)) setenv("XDG_RUNTIME_DIR", d, 1);
    QApplication qapp(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int rc = RUN_ALL_TESTS();
    std::filesystem::remove_all(tmpl);
    return rc;
}
