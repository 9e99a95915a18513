// The fuel-cost, weather and report-text library windows through the
// desktop host, offscreen: a rate's block price, a city's January
// temperature and a report text of three lines typed into the Qt widgets,
// saved, closed and opened again; a window opens wider for its pages.
#include "qt_test_common.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTreeWidget>
#include <filesystem>
#include <memory>

#include "docview/host.h"
#include "docview/resources.h"
#include "libraries/library_editors.h"
#include "libraries/library_frame.h"
#include "records/report_text_doc.h"
#include "qthost/qthost.h"
#include "qt_fixture.h"

namespace {

namespace fs = std::filesystem;

// Searches depth first: a WindowWidget is asked for the Qt widget of the id, then its children are
// searched in turn. A match that is hidden or not a line edit is passed over and the search goes
// on, so an id that also exists on a hidden page does not stop it. Null when nothing visible
// matches.
QLineEdit* line_edit(QObject* o, unsigned id) {
    if (auto* w = dynamic_cast<qthost::WindowWidget*>(o))
        if (auto* e = qobject_cast<QLineEdit*>(w->widgetFor(id)); e && e->isVisible()) return e;
    for (QObject* c : o->children())
        if (QLineEdit* e = line_edit(c, id)) return e;
    return nullptr;
}

// The search is recursive because the items wanted may sit below others in the tree. The text must
// match whole; of several equal items the first is taken, and null means none.
QTreeWidgetItem* item_of(QTreeWidget* tw, const QString& text) {
    const auto items = tw->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return items.isEmpty() ? nullptr : items.front();
}

class DesktopLibraries : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(qt_test::LoadDesktopResources(qt_test::Strings::Library));
        // The process id in the folder name keeps test processes running at the same time out of
        // each other's files.
        dir = fs::temp_directory_path() / ("ruvovar_qt_libraries_" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    // Runs after the test body has returned, so the documents, frames and widgets local to the
    // test are already destroyed when the resources are reset.
    void TearDown() override {
        dv::reset_resources();
        fs::remove_all(dir);
    }
    // Types the text into a control of the window's shown page.
    void type(qthost::WindowWidget& w, unsigned id, const char* text) {
        qthost::refresh_all();
        QLineEdit* e = line_edit(&w, id);
        ASSERT_TRUE(e) << id;
        // With the old value selected, the first key replaces it; otherwise the typed digits would
        // be mixed into the number already there.
        e->selectAll();
        QTest::keyClicks(e, text);
        QApplication::processEvents();
    }
    // Shows a library in its window, the window's tree filled.
    std::unique_ptr<qthost::WindowWidget> show(CLibraryFrame& frame, const char* title, dv::CDocument& doc) {
        frame.CreateWindow(title, dv::WS_VISIBLE, nullptr, 0);
        frame.AddView(MakeLibraryFrameClient(), &doc)->OnInitialUpdate();
        auto w = std::make_unique<qthost::WindowWidget>(&frame);
        w->show();
        QApplication::processEvents();
        return w;
    }
    // Being a member, the host exists before SetUp loads the resources and lasts until after
    // TearDown.
    dv::ScopedHost host;
    fs::path dir;
};

TEST_F(DesktopLibraries, FuelRateBlockPriceSurvivesSaveAndReopen) {
    const fs::path lib = dir / "fuel.flc";
    {
        // This document only writes the starting library; the window below edits one read back
        // from disk.
        CFuelCostDoc doc;
        doc.OnNewDocument();
        doc.AddRate("GAS1", 1, doc.nextId++);
        ASSERT_TRUE(doc.OnSaveDocument(lib.string()));
    }
    CFuelCostDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(lib.string()));
    {
        CFuelCostFrame frame;
        const std::unique_ptr<qthost::WindowWidget> shown = show(frame, "Fuel costs", doc);
        qthost::WindowWidget& w = *shown;
        auto* tw = w.findChild<QTreeWidget*>();
        ASSERT_TRUE(tw);
        QTreeWidgetItem* rate = item_of(tw, "GAS1");
        ASSERT_TRUE(rate);
        tw->setCurrentItem(rate);
        QApplication::processEvents();
        type(w, 1170, "0.3456");
        tw->setCurrentItem(item_of(tw, "Natural gas"));  // the page is applied
        QApplication::processEvents();
        EXPECT_TRUE(doc.IsModified());
        ASSERT_TRUE(doc.OnSaveDocument(lib.string()));
    }
    // A fresh document reads the file, so the price checked can only come from what was saved, not
    // from the edited document's memory.
    CFuelCostDoc back;
    ASSERT_TRUE(back.OnOpenDocument(lib.string()));
    ASSERT_EQ(back.rates.GetSize(), 1);
    EXPECT_FLOAT_EQ(back.rates.GetAt(0)->blockPrice[0], 0.3456f);
}

TEST_F(DesktopLibraries, CityJanuaryTemperatureSurvivesSaveAndReopen) {
    const fs::path lib = dir / "weather.wea";
    {
        CWeatherDoc doc;
        doc.OnNewDocument();
        // The result is an index into the region list, not an id; the id AddCity takes is looked
        // up with it.
        const int r = doc.FindOrAddRegion("Ontario");
        doc.AddCity("Ottawa", doc.m_regionIds.GetAt(r));
        ASSERT_TRUE(doc.OnSaveDocument(lib.string()));
    }
    CWeatherDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(lib.string()));
    {
        CWeatherFrame frame;
        const std::unique_ptr<qthost::WindowWidget> shown = show(frame, "Weather", doc);
        qthost::WindowWidget& w = *shown;
        auto* tw = w.findChild<QTreeWidget*>();
        ASSERT_TRUE(tw);
        QTreeWidgetItem* city = item_of(tw, "Ottawa");
        ASSERT_TRUE(city);
        // Measured before the city is chosen, since choosing it is what widens the window.
        const long narrow = frame.GetRect().Width();
        tw->setCurrentItem(city);
        QApplication::processEvents();
        auto* sheet = dynamic_cast<CLibrarySheet*>(frame.m_wndSplitter.GetPane(0, 1));
        ASSERT_TRUE(sheet);
        // The city's pages are wider than the pane: the window opens wider
        // (as far as the screen allows), and its panes and widget follow.
        EXPECT_GT(frame.GetRect().Width(), narrow);
        // The sheet is the right-hand pane, so its right edge must equal the new frame width;
        // panes not laid out again would still end at the old one.
        EXPECT_EQ(sheet->GetRect().right, frame.GetRect().Width());
        EXPECT_EQ(w.width(), frame.GetRect().Width());
        // The field typed into next is on the second page (index 1), and type() finds only visible
        // fields.
        sheet->SetActivePage(1);
        QApplication::processEvents();
        // The pair (3, 1) picks the control here and the stored value in Series(3, 1) below.
        type(w, CWeatherPage2::ControlOf(3, 1), "-10.5");
        // Leaving the city for its region applies the page, so this must come before the save.
        tw->setCurrentItem(item_of(tw, "Ontario"));
        QApplication::processEvents();
        ASSERT_TRUE(doc.OnSaveDocument(lib.string()));
    }
    CWeatherDoc back;
    ASSERT_TRUE(back.OnOpenDocument(lib.string()));
    ASSERT_EQ(back.GetCityCount(), 1);
    EXPECT_FLOAT_EQ(back.m_records.GetAt(0)->Series(3, 1), -10.5f);
}

}  // namespace

// The report text is a multi-line box: three typed lines are three lines in
// the widget, in the framework's edit and in the saved library.
TEST_F(DesktopLibraries, ReportTextOfThreeTypedLinesSurvivesSaveAndReopen) {
    const fs::path lib = dir / "texts.rpl";
    // Works on a copy, so the save below leaves the bundled library as it was.
    fs::copy_file(RUVOVAR_DATA "/StdLibs/ReportText.rpl", lib);
    CReportTextDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(lib.string()));
    const std::string title = std::string(doc.records.GetAt(0)->title);
    {
        CReportTextFrame frame;
        const std::unique_ptr<qthost::WindowWidget> shown = show(frame, "Report texts", doc);
        qthost::WindowWidget& w = *shown;
        auto* tw = w.findChild<QTreeWidget*>();
        ASSERT_TRUE(tw);
        QTreeWidgetItem* record = item_of(tw, QString::fromStdString(title));
        ASSERT_TRUE(record) << title;
        tw->setCurrentItem(record);
        QApplication::processEvents();
        qthost::refresh_all();
        QPlainTextEdit* text = nullptr;
        for (QPlainTextEdit* e : w.findChildren<QPlainTextEdit*>())
            if (e->isVisible()) text = e;
        ASSERT_TRUE(text) << "the report text is drawn as a multi-line box";
        text->setFocus();
        text->selectAll();
        QTest::keyClicks(text, "First line");
        QTest::keyClick(text, Qt::Key_Return);
        QTest::keyClicks(text, "Second line");
        QTest::keyClick(text, Qt::Key_Return);
        QTest::keyClicks(text, "Third line");
        QApplication::processEvents();
        EXPECT_EQ(text->toPlainText().toStdString(), "First line\nSecond line\nThird line");
        // toPlainText() gives "\n" for a soft line break too; the block count shows that each
        // Return began a new paragraph.
        EXPECT_EQ(text->document()->blockCount(), 3);
        tw->setCurrentItem(record->parent());  // the page is applied
        QApplication::processEvents();
        ASSERT_TRUE(doc.OnSaveDocument(lib.string()));
    }
    CReportTextDoc back;
    ASSERT_TRUE(back.OnOpenDocument(lib.string()));
    // The library holds CR LF where the widget has a single "\n": 35 characters here against 33 in
    // the widget.
    EXPECT_EQ(std::string(back.records.GetAt(0)->text), "First line\r\nSecond line\r\nThird line");
}
