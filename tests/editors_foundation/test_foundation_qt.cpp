// The foundation sheet in the desktop host, offscreen: the wall height of
// the bundled reference house's basement typed in Qt on page 1 survives
// saving and reopening; screenshots of pages 1 to 3, the walkout,
// attachment and exposure pages and the configuration dialogs go to the
// build's screenshots folder.
#include "qt_test_common.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <cstdlib>
#include <filesystem>

#include "editors/foundation_dialogs.h"
#include "foundation_test.h"
#include "qthost/qthost.h"

// Runs the foundation sheet and its configuration dialogs inside real Qt widgets, under a
// QApplication that main builds before the tests start. One test sends key strokes to a line edit
// and follows the number into the record, through a file and into a second document; the other
// goes through sheets and dialogs in English and French. Both hand a view or dialog to a
// WindowWidget by pointer, and keep that widget in an inner scope or function so that it is gone
// before the view or dialog it wraps.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

using namespace fdntest;
namespace fs = std::filesystem;

namespace {

class DesktopFoundation : public FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        qthost::init_units(QApplication::font());
        fs::create_directories(RUVOVAR_SHOTS);
    }
    // Returns true when the picture is not blank: it looks for a sampled pixel that differs from
    // the top left one. With a step of 7, an 820 x 760 window gives 118 x 109 samples, so a detail
    // thinner than the step can be missed. The image is saved before the check, which leaves a
    // blank one on disk to look at.
    static bool shoot(QWidget& w, const std::string& name) {
        // Pending layout and paint events have to run first, or the grab could show the state
        // before the last change.
        QApplication::processEvents();
        const QImage img = w.grab().toImage();
        img.save(QString::fromStdString(std::string(RUVOVAR_SHOTS) + "/" + name + ".png"));
        const QRgb first = img.pixel(0, 0);
        for (int y = 0; y < img.height(); y += 7)
            for (int x = 0; x < img.width(); x += 7)
                if (img.pixel(x, y) != first) return true;
        return false;
    }
    // Needs an open view. File names count pages from 1 while the view counts from 0, and the
    // sheet is left on its first page for the steps that follow.
    void shootPages(const std::string& stem) {
        qthost::WindowWidget w(view.get());
        w.resize(820, 760);
        w.show();
        for (int i = 0; i < view->GetPageCount(); ++i) {
            view->SetActivePage(i);
            qthost::refresh_all();
            EXPECT_TRUE(shoot(w, stem + std::to_string(i + 1))) << stem << i;
        }
        view->SetActivePage(0);
    }
};

}  // namespace

TEST_F(DesktopFoundation, WallHeightTypedInQtOnTheReferenceBasementIsSavedAndReopened) {
    reset_foundation_core_steps();
    CHouseDoc ref;
    ASSERT_TRUE(ref.OnOpenDocument(std::string(RUVOVAR_TEST_DATA) + "/Reference.hse"));
    CHouseObject* basement = nullptr;
    // The second loop condition ends the search at the first foundation, so a later one cannot
    // replace it.
    for (int i = 0; i < ref.GetObjectList().GetSize() && !basement; ++i)
        if (ref.GetObjectList().GetAt(i)->m_type == kTypeFoundation) basement = ref.GetObjectList().GetAt(i);
    ASSERT_NE(basement, nullptr);
    // This sheet opens on ref instead of the fixture's doc, so the selection fields of ref are set
    // by hand, for the same component, before openSheet.
    ref.m_pSelectedObject = ref.m_pCurrentObject = basement;
    ref.m_pSelectedData = basement->GetData();
    openSheet(new CFoundationSheet(), &ref);
    {
        qthost::WindowWidget w(view.get());
        w.resize(820, 760);
        w.show();
        qthost::refresh_all();
        QApplication::processEvents();
        QLineEdit* height = nullptr;
        // Edits carry "ctrl" and their control id as object name; the visibility test keeps out a
        // hidden edit of the same name.
        for (QLineEdit* e : w.findChildren<QLineEdit*>())
            if (e->objectName() == QStringLiteral("ctrl%1").arg(CFoundationPage1::IDC_HEIGHT) && e->isVisible())
                height = e;
        ASSERT_NE(height, nullptr);
        height->setFocus();
        // Selecting the old text makes the typed digits replace it; otherwise they would be
        // inserted into it.
        height->selectAll();
        QTest::keyClicks(height, "2.75");
        // Tab takes the focus away, which ends the edit. The record is checked right after, before
        // Apply is called.
        QTest::keyClick(height, Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_FLOAT_EQ(basement->GetDataAs<CFoundationData>()->totalWallHeight, 2.75f);
        EXPECT_TRUE(ref.IsModified());
        EXPECT_TRUE(shoot(w, "reference_basement.en"));
    }
    view->Apply();
    const std::string path = (dir / "reference.hse").string();
    ASSERT_TRUE(ref.OnSaveDocument(path));
    // The view belongs to the fixture and ref to this test: the sheet is closed here so that it
    // does not outlive the document it works on.
    view.reset();

    CHouseDoc again;
    ASSERT_TRUE(again.OnOpenDocument(path));
    const CFoundationData* f = nullptr;
    for (int i = 0; i < again.GetObjectList().GetSize() && !f; ++i)
        if (again.GetObjectList().GetAt(i)->m_type == kTypeFoundation)
            f = again.GetObjectList().GetAt(i)->GetDataAs<CFoundationData>();
    ASSERT_NE(f, nullptr);
    EXPECT_FLOAT_EQ(f->totalWallHeight, 2.75f);
}

TEST_F(DesktopFoundation, PagesAndDialogsScreenshots) {
    for (const char* lang : {"en", "fr"}) {
        // The toolkit language and the document strings are set separately, and both must change
        // for a page to be in one language.
        dv::set_language(std::string(lang) == "fr" ? dv::French : dv::English);
        ASSERT_TRUE(LoadDocStrings(RUVOVAR_TEST_DATA, std::string(lang) == "fr"));
        // A basement beside a walkout: page 1 with the exposure choice, the
        // attachment page and page 3; then the walkout's pages.
        config(1, "BCIN_2", {{6, 1}, {7, 1}});
        CHouseObject* b = addFoundation(1, "Basement");
        CHouseObject* w = addFoundation(4, "Walkout");
        CFoundationData& bf = *foundation(b);
        bf.floorLength = 10, bf.floorWidth = 8, bf.configCode = "BCIN", bf.configSubtype = 2, bf.exposureSpecified = 0;
        CFoundationData& wf = *foundation(w);
        wf.walkoutLength1 = 12, wf.walkoutLength2 = 9, wf.walkoutHeight1 = 2, wf.walkoutHeight4 = 2;
        wf.walkoutHeight2 = wf.walkoutHeight3 = 0.5f, wf.walkoutLength3 = 4, wf.exposureSpecified = 0;
        auto* s = new CFndAttSection;
        // The section's key is the walkout's object id, which ties the basement's attachment to
        // that component.
        s->m_key = w->m_id, s->m_name = "Walkout", s->m_kindLabel = Text(194), s->m_area1 = 5, s->m_area2 = 10;
        bf.attachedSections.AddTail(s);
        open(b);
        shootPages(std::string("basement_page.") + lang + ".");
        view.reset();
        // The answer is queued before the sheet opens, as nobody is there to press OK in a message
        // box.
        host.boxes.h.answers.push_back(host::IDOK);
        open(w);
        shootPages(std::string("walkout_page.") + lang + ".");
        // The exposed-parts page of option 1.
        static_cast<dv::CButton*>(page<CFoundationPage5>(0).GetDlgItem(1597))->Click();
        shootPages(std::string("walkout_exposure.") + lang + ".");
        view.reset();
        // Size is read again for each call, so the walkout goes first and the basement second. The
        // view is already closed, and the next language starts without these two.
        doc.GetObjectList().RemoveAndDelete(doc.GetObjectList().GetSize() - 1);
        doc.GetObjectList().RemoveAndDelete(doc.GetObjectList().GetSize() - 1);

        CBsmtWiz1 bw(&frame);
        // Code and number are set before Create, so the dialog is built with the configuration
        // already known.
        bw.m_code = "BCIN", bw.m_number = 2;
        ASSERT_TRUE(bw.Create());
        {
            qthost::WindowWidget ww(&bw);
            ww.show();
            qthost::refresh_all();
            EXPECT_TRUE(shoot(ww, std::string("basement_config.") + lang));
        }
        CSlabWiz1 sw(&frame);
        sw.m_code = "SCB", sw.m_number = 3;
        ASSERT_TRUE(sw.Create());
        {
            qthost::WindowWidget ww(&sw);
            ww.show();
            qthost::refresh_all();
            EXPECT_TRUE(shoot(ww, std::string("slab_config.") + lang));
        }
        CCompRsiDlgAddedIns cd(&frame);
        cd.m_share[0] = 60, cd.m_share[1] = 40, cd.m_rsi[0] = 2.1f, cd.m_rsi[1] = 1.5f, cd.m_base = 0.35f;
        ASSERT_TRUE(cd.Create());
        {
            qthost::WindowWidget ww(&cd);
            ww.show();
            qthost::refresh_all();
            EXPECT_TRUE(shoot(ww, std::string("sections.") + lang));
        }
    }
    // The language outlives the test, so English is put back for whatever runs next in this
    // process.
    dv::set_language(dv::English);
    LoadDocStrings(RUVOVAR_TEST_DATA, false);
}

int main(int argc, char** argv) {
    // Qt picks its platform plugin while QApplication is constructed, so this must come before it.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    char tmpl[] = "/tmp/ruvovar-fdnqt-XXXXXX";
    // mkdtemp writes the final name into tmpl itself, which is why the same array serves for the
    // removal after the run.
    if (const char* d = mkdtemp(tmpl)) setenv("XDG_RUNTIME_DIR", d, 1);
    QApplication qapp(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int rc = RUN_ALL_TESTS();
    std::filesystem::remove_all(tmpl);
    return rc;
}
