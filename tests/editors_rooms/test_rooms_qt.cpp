// The ventilation and room editors in the desktop host, offscreen: a flow
// and a room's size typed in Qt reach the bundled reference house and
// survive saving and reopening; screenshots of the ventilation pages, the
// room-inputs dialog, a garage, a zone and a dwelling unit's five tabs go to
// the build's screenshots folder.
#include "qt_test_common.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <cstdlib>
#include <filesystem>

#include "editors/room_pages.h"
#include "editors/vent_pages.h"
#include "model/house_data.h"
#include "model/room_data.h"
#include "model/vent_data.h"
#include "qthost/qthost.h"
#include "rooms_test.h"

// The AddressSanitizer runtime looks this function up by its exact C name at start-up, so it has
// no caller here. It turns off the leak report at exit and leaves the other checks on.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

using namespace edtest;
using namespace rooms_test;

namespace {

// Adds real Qt widgets to the headless fixture: a test opens a sheet into view, wraps it in a
// WindowWidget, works the child widgets by control id and then checks the record or the reopened
// file.
class DesktopRooms : public RoomsTest {
protected:
    void SetUp() override {
        RoomsTest::SetUp();
        // Needs a living QApplication for its font, which main creates before it runs the tests.
        qthost::init_units(QApplication::font());
        // QImage::save does not create missing folders, so the folder has to exist before the
        // first shot.
        fs::create_directories(RUVOVAR_SHOTS);
    }
    // Saves a picture of the widget and returns whether it shows anything: true as soon as one
    // sampled pixel differs from the top left corner, false for a picture of one flat colour. The
    // name comes without its extension.
    static bool shoot(QWidget& w, const std::string& name) {
        QApplication::processEvents();
        const QImage img = w.grab().toImage();
        img.save(QString::fromStdString(std::string(RUVOVAR_SHOTS) + "/" + name + ".png"));
        const QRgb first = img.pixel(0, 0);
        // Every seventh pixel both ways is enough to tell a drawn page from an empty one: 820 by
        // 760 pixels give at most 118 x 109 = 12862 samples.
        for (int y = 0; y < img.height(); y += 7)
            for (int x = 0; x < img.width(); x += 7)
                if (img.pixel(x, y) != first) return true;
        return false;
    }
    template <class T>
    static T* widget(QWidget& w, unsigned id) {
        // Control 100 is the widget named "ctrl100". Qt counts a widget as visible only if its
        // parents are too, so the control's page must be the active one and the window shown;
        // otherwise the result is null.
        for (T* c : w.findChildren<T*>())
            if (c->objectName() == QStringLiteral("ctrl%1").arg(id) && c->isVisible()) return c;
        return nullptr;
    }
    // Types into an edit as the user does, then leaves it with Tab.
    static void typeInQt(QWidget& w, unsigned id, const QString& text) {
        auto* line = widget<QLineEdit>(w, id);
        // A fatal failure leaves only this helper, and the calling test goes on after it.
        ASSERT_NE(line, nullptr) << id;
        line->setFocus();
        // With the old text selected the first key replaces it; otherwise the new digits would be
        // mixed into the old value.
        line->selectAll();
        QTest::keyClicks(line, text);
        QTest::keyClick(line, Qt::Key_Tab);
        QApplication::processEvents();
    }
    // The index is the zero-based position in the list, not the key stored in the record: position
    // 2 is key 3 for the system kind.
    static void chooseInQt(QWidget& w, unsigned id, int index) {
        auto* box = widget<QComboBox>(w, id);
        ASSERT_NE(box, nullptr) << id;
        box->setCurrentIndex(index);
        // Qt emits activated only for a choice by the user, not for setCurrentIndex, so the signal
        // is sent by hand.
        emit box->activated(index);
        QApplication::processEvents();
    }
    std::string reference() const { return std::string(RUVOVAR_TEST_DATA) + "/Reference.hse"; }
};

}  // namespace

TEST_F(DesktopRooms, VentilationFlowTypedInQtIsSavedAndReopened) {
    // The copy goes to the test's own directory, so the bundled house is never written.
    const std::string path = (dir / "reference.hse").string();
    CHouseDoc ref;
    ASSERT_TRUE(ref.OnOpenDocument(reference()));
    // The global context must name the house being edited; the last line of the test points it
    // back to doc before ref goes out of scope.
    GetModelContext().activeDocument = &ref;
    // The bundled house has no mechanical ventilation: added as the house
    // tree's add command would.
    if (!ref.GetVentData()) ref.m_objectList.Add(new CHouseObject(ref.GetNextObjectId(), 0, "Ventilation", kTypeVentilation));
    ref.m_pSelectedData = ref.GetVentData();
    ASSERT_NE(ref.m_pSelectedData, nullptr);
    openSheet(new CVentSheet(), &ref);
    {
        // The widget works on the sheet through a plain pointer, so this block ends its life
        // before view.reset() destroys the sheet.
        qthost::WindowWidget w(view.get());
        w.resize(820, 760);
        w.show();
        qthost::refresh_all();
        // A heat-recovery ventilator first: its duct and test-point pages.
        chooseInQt(w, CVentPage1::IDC_SYSTEM_KIND, 1);
        qthost::refresh_all();
        // The main page plus the duct and heat-recovery pages.
        ASSERT_EQ(view->GetPageCount(), 3);
        for (int i = 1; i < 3; ++i) {
            view->SetActivePage(i);
            qthost::refresh_all();
            EXPECT_TRUE(shoot(w, "vent_hrv_page" + std::to_string(i + 1) + ".en")) << i;
        }
        // The next choice is made on the main page, whose controls are found only while it is
        // shown.
        view->SetActivePage(0);
        qthost::refresh_all();
        // Fans (key 3, the third item), then both main flows.
        chooseInQt(w, CVentPage1::IDC_SYSTEM_KIND, 2);
        qthost::refresh_all();
        typeInQt(w, CVentPage1::IDC_MAIN_SUPPLY, "55.5");
        typeInQt(w, CVentPage1::IDC_MAIN_EXHAUST, "44.5");
        EXPECT_TRUE(ref.IsModified());
        for (int i = 0; i < view->GetPageCount(); ++i) {
            view->SetActivePage(i);
            qthost::refresh_all();
            EXPECT_TRUE(shoot(w, "vent_page" + std::to_string(i + 1) + ".en")) << i;
        }
        view->SetActivePage(0);
        qthost::refresh_all();
        // Apply brings the pages' values into the record, so it has to come before the save.
        view->Apply();
    }
    ASSERT_TRUE(ref.OnSaveDocument(path));
    view.reset();
    CHouseDoc again;
    ASSERT_TRUE(again.OnOpenDocument(path));
    ASSERT_NE(again.GetVentData(), nullptr);
    EXPECT_EQ(again.GetVentData()->ventKind, 3);
    // The two flows differ on purpose: fans keep both, while a heat-recovery system would store
    // the larger, 55.5, twice.
    EXPECT_FLOAT_EQ(again.GetVentData()->flowA1, 55.5f);
    EXPECT_FLOAT_EQ(again.GetVentData()->flowB1, 44.5f);
    GetModelContext().activeDocument = &doc;
}

TEST_F(DesktopRooms, ARoomAddedToTheReferenceHouseIsSavedAndReopened) {
    const std::string path = (dir / "rooms.hse").string();
    CHouseDoc ref;
    ASSERT_TRUE(ref.OnOpenDocument(reference()));
    GetModelContext().activeDocument = &ref;
    // The same id serves as object id and room number, and finds the room again in the reopened
    // house.
    const int id = ref.GetNextObjectId();
    auto* ob = new CHouseObject(id, 0, "Kitchen", kTypeRoom);
    ref.m_objectList.Add(ob);
    ob->GetDataAs<CRoomData>()->m_roomNumber = id;
    ref.m_pSelectedObject = ref.m_pCurrentObject = ob;
    // The sheet edits the selected data, so the selection has to be complete before it opens.
    ref.m_pSelectedData = ob->GetData();
    openSheet(new CRoomSheet(), &ref);
    {
        qthost::WindowWidget w(view.get());
        w.resize(820, 760);
        w.show();
        qthost::refresh_all();
        typeInQt(w, CRoomPage::IDC_LENGTH, "4.25");
        typeInQt(w, CRoomPage::IDC_NAME, "Cuisine");
        EXPECT_TRUE(shoot(w, "room.en"));
        view->Apply();
    }
    ASSERT_TRUE(ref.OnSaveDocument(path));
    view.reset();
    CHouseDoc again;
    ASSERT_TRUE(again.OnOpenDocument(path));
    const CHouseObject* back = again.m_objectList.FindById(id);
    ASSERT_NE(back, nullptr);
    // The name lives in the house object and the length in its room record, so the two checks
    // cover both parts of the saved room.
    EXPECT_EQ(std::string(back->m_name), "Cuisine");
    EXPECT_FLOAT_EQ(back->GetDataAs<CRoomData>()->m_lengthOrPerimeter, 4.25f);
    GetModelContext().activeDocument = &doc;
}

TEST_F(DesktopRooms, ScreenshotsOfADwellingUnitGarageZoneAndRoomInputs) {
    // The multi-unit flag and the unit's own fields are set before the sheet opens, which then has
    // to show five tabs.
    doc.GetHouseData()->m_multiUnit = 1;
    const int id = doc.GetNextObjectId();
    auto* ob = new CHouseObject(id, 0, "Unit 1", kTypeRoom);
    doc.m_objectList.Add(ob);
    auto* unit = ob->GetDataAs<CRoomData>();
    unit->m_roomNumber = id;
    unit->m_ownHeating = unit->m_ownHotWater = unit->m_ownVentilation = 1;
    unit->m_applianceCPresent = 1;
    doc.m_pSelectedObject = doc.m_pCurrentObject = ob;
    doc.m_pSelectedData = unit;
    openSheet(new CRoomSheet());
    {
        qthost::WindowWidget w(view.get());
        w.resize(820, 760);
        w.show();
        ASSERT_EQ(view->GetPageCount(), 5);
        for (int i = 0; i < 5; ++i) {
            view->SetActivePage(i);
            qthost::refresh_all();
            EXPECT_TRUE(shoot(w, "unit_tab" + std::to_string(i + 1) + ".en")) << i;
        }
        view->SetActivePage(0);
        qthost::refresh_all();
    }
    view.reset();

    const int gid = doc.GetNextObjectId();
    auto* gob = new CHouseObject(gid, 0, "Garage", kTypeGarage);
    doc.m_objectList.Add(gob);
    doc.m_pSelectedObject = doc.m_pCurrentObject = gob;
    doc.m_pSelectedData = gob->GetData();
    openSheet(new CGarageSheet());
    {
        qthost::WindowWidget w(view.get());
        w.resize(820, 760);
        w.show();
        qthost::refresh_all();
        chooseInQt(w, CRoomPage::IDC_GARAGE_KIND, 3);
        qthost::refresh_all();
        EXPECT_TRUE(shoot(w, "garage.en"));
    }
    view.reset();

    // The zone is shown in a house that is not multi-unit; the flag goes back to 1 for the room
    // inputs below.
    doc.GetHouseData()->m_multiUnit = 0;
    const int zid = doc.GetNextObjectId();
    auto* zob = new CHouseObject(zid, 0, "Zone 1", kTypeZone);
    doc.m_objectList.Add(zob);
    doc.m_pSelectedObject = doc.m_pCurrentObject = zob;
    doc.m_pSelectedData = zob->GetData();
    openSheet(new CZoneSheet());
    {
        qthost::WindowWidget w(view.get());
        w.resize(820, 760);
        w.show();
        qthost::refresh_all();
        EXPECT_TRUE(shoot(w, "zone.en"));
    }
    view.reset();

    doc.GetHouseData()->m_multiUnit = 1;
    doc.m_objectList.Add(new CHouseObject(doc.GetNextObjectId(), 0, "Ventilation", kTypeVentilation));
    // The dialog is used without a sheet, so its record and document are set by hand before
    // Create.
    CRoomInputsDlg dlg;
    dlg.m_pData = doc.GetVentData();
    dlg.m_pDoc = &doc;
    ASSERT_TRUE(dlg.Create());
    // Declared after the dialog and therefore destroyed before it, which keeps the widget's
    // pointer valid.
    qthost::WindowWidget w(&dlg);
    w.show();
    qthost::refresh_all();
    EXPECT_TRUE(shoot(w, "room_inputs.en"));
}

int main(int argc, char** argv) {
    // Qt picks its platform plugin while QApplication is constructed, so this has to be set
    // earlier; it makes the tests run without a display.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // mkdtemp replaces the X characters in place, so this must be a writable array, and it
    // afterwards holds the name of the directory removed at the end.
    char tmpl[] = "/tmp/ruvovar-roomsqt-XXXXXX";
    if (const char* d = mkdtemp(tmpl)) setenv("XDG_RUNTIME_DIR", d, 1);
    QApplication qapp(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    // The result is kept so that the temporary directory can be removed before returning it.
    const int rc = RUN_ALL_TESTS();
    std::filesystem::remove_all(tmpl);
    return rc;
}
