// The desktop host offscreen (QT_QPA_PLATFORM=offscreen with a private
// XDG_RUNTIME_DIR, set by main below): what Qt shows follows the framework
// windows, and input typed into Qt reaches them.  Message boxes are
// answered by the scripted handler, never by waiting.
#include "qt_test_common.h"

#include <gtest/gtest.h>

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QStyleOptionViewItem>
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QDropEvent>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTreeWidget>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <QMenuBar>
#include <QAction>

#include "controls/gallery.h"
#include "app/main_frame.h"
#include "app/ruvovar_app.h"
#include "app/shell_ids.h"
#include "qor/blocks/device.h"
#include "controls/prop_sheet_view.h"
#include "docview/host.h"
#include "docview/resources.h"
#include "editors/editors_env.h"
#include "editors/geom_wiz_pages.h"
#include "qthost/qthost.h"
#include "zudovedad/HTMLReport.h"
#include "zudovedad/HTMLReportChart.h"
#include "qt_fixture.h"


namespace {

namespace fs = std::filesystem;

// Base of the cases that need the framework in this process. The scripted host is a member, so it
// is in place before SetUp and goes only after TearDown; cases read the message boxes shown and
// the files opened from it.
struct Desktop : ::testing::Test {
    dv::ScopedHost host;
    // A fatal assertion inside the helper only returns from the helper. The wrapping macro turns
    // it into a failure of SetUp, and GoogleTest then skips the case's body.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(qt_test::LoadDesktopResources()); }
    void TearDown() override {
        // Focus, language and resources are state of the framework and not of one window, so they
        // would outlast the case. A case that switched to French, for instance, must not leave
        // French to the next one.
        dv::CWnd::ResetFocus();
        dv::set_language(dv::English);
        dv::reset_resources();
    }
};

// Walks the dialog template itself, so a control added to it is checked without a change here.
// Each must have a Qt widget at the rectangle its dialog units give.
TEST_F(Desktop, GalleryShowsEachControlAtItsTemplatePlace) {
    app::GalleryDialog g;
    ASSERT_TRUE(g.Create());
    qthost::WindowWidget w(&g);
    w.show();
    QApplication::processEvents();
    const dv::DialogTemplate* t = dv::find_dialog(app::IDD_GALLERY);
    ASSERT_TRUE(t);
    for (const dv::ControlTemplate& c : t->controls) {
        QWidget* q = w.widgetFor(c.id);
        ASSERT_TRUE(q) << c.id;
        // The same units that LoadDesktopResources set from the application's font convert the
        // template's place into pixels, so the expected rectangle follows the font of the machine.
        dv::CRect r = dv::CDialog::Units().ToPixels(c.x, c.y, c.cx, c.cy);
        QRect want(r.left, r.top, r.Width(), r.Height());
        // The left, top and width of a combo are still compared; only its height is taken from the
        // widget itself.
        if (c.kind == dv::ControlKind::Combo) want.setHeight(q->height());  // closed to one row
        EXPECT_EQ(q->geometry(), want) << c.id;
    }
    EXPECT_TRUE(qobject_cast<QLineEdit*>(w.widgetFor(app::IDC_GAL_NUMBER)));
    EXPECT_TRUE(qobject_cast<QComboBox*>(w.widgetFor(app::IDC_GAL_LIST)));
    // The state is compared and not isChecked(), which is true for a partly checked box as well
    // and could not tell the two apart.
    EXPECT_EQ(qobject_cast<QCheckBox*>(w.widgetFor(30036))->checkState(), Qt::PartiallyChecked);
    EXPECT_FALSE(qobject_cast<QLabel*>(w.widgetFor(app::IDC_GAL_PICTURE))->pixmap().isNull());
}

// A dialog's controls draw in the font its template names, whatever the
// program's own font.
TEST_F(Desktop, DialogControlsDrawInTheTemplatesFont) {
    const QFont program = QApplication::font();
    // A family and size set on purpose before the dialog is made: a control that merely inherited
    // the application's font would show these and fail the comparison below.
    QApplication::setFont(QFont(QStringLiteral("DejaVu Serif"), 12));
    app::GalleryDialog g;
    ASSERT_TRUE(g.Create());
    const dv::DialogTemplate* t = dv::find_dialog(app::IDD_GALLERY);
    ASSERT_TRUE(t);
    {
        // The block ends the Qt widget before the application's font is put back.
        qthost::WindowWidget w(&g);
        for (unsigned id : {unsigned(app::IDC_GAL_NUMBER), unsigned(app::IDC_GAL_LIST), 30036u}) {
            // QFontInfo tells the family Qt really draws with after matching, while QFont would
            // only repeat the one asked for. The template's font must therefore be available where
            // the test runs.
            const QFontInfo f(w.widgetFor(id)->font());
            EXPECT_EQ(f.family().toStdString(), t->font) << id;
            EXPECT_EQ(w.widgetFor(id)->font().pointSize(), t->point_size) << id;
        }
    }
    QApplication::setFont(program);
}

// A label a little longer than its box draws condensed and reads whole
// (its tip holds the text); a short one keeps the dialog's font.
TEST_F(Desktop, ALabelLongerThanItsBoxDrawsCondensed) {
    app::GalleryDialog g;
    ASSERT_TRUE(g.Create());
    qthost::WindowWidget w(&g);
    auto* label = qobject_cast<QLabel*>(w.widgetFor(30030));
    ASSERT_TRUE(label);
    // The dialog's own font is kept as the measure: the long text must leave its stretch, the
    // short one must come back to it.
    const QFont normal = w.font();
    // The text grows one letter at a time until it is just wider than the label. The excess is
    // then less than one letter whatever the font's metrics, which is the case of a label a little
    // too long.
    QString text = QStringLiteral("Number");
    while (QFontMetrics(normal).horizontalAdvance(text) <= label->width()) text += QStringLiteral("e");
    // The text is set on the framework's control, not on the QLabel; refresh_all carries it over
    // to Qt, so the label must not be looked at before that call.
    g.GetDlgItem(30030)->SetWindowText(text.toStdString());
    qthost::refresh_all();
    EXPECT_NE(label->font().stretch(), normal.stretch());
    // Measured in the label's new font, the whole text must now fit the width that it exceeded in
    // the normal font.
    EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(text), label->width());
    EXPECT_EQ(label->toolTip(), text);
    // Going back to a short text checks that stretch and tip are worked out anew at each refresh
    // and do not stick from the long text.
    g.GetDlgItem(30030)->SetWindowText("No.");
    qthost::refresh_all();
    EXPECT_EQ(label->font().stretch(), normal.stretch());
    EXPECT_TRUE(label->toolTip().isEmpty());
}

// Follows one wrong entry through both sides: 12 is above the maximum of 9, so leaving the field
// shows the message, puts 9 in its place and brings the focus back to the edit.
TEST_F(Desktop, TypingOutOfRangeAndTabbingShowsTheMessageThenTheLimit) {
    app::GalleryDialog g;
    ASSERT_TRUE(g.Create());
    qthost::WindowWidget w(&g);
    w.show();
    QApplication::processEvents();
    auto* edit = qobject_cast<QLineEdit*>(w.widgetFor(app::IDC_GAL_NUMBER));
    ASSERT_TRUE(edit);
    edit->setFocus();
    // Selecting all first makes the typed digits replace the old value instead of being added to
    // it.
    edit->selectAll();
    QTest::keyClicks(edit, "12");
    // The framework has the text while the field still has the focus. No range check has changed
    // it yet; that comes with Tab.
    EXPECT_EQ(g.m_number.GetWindowText(), "12");
    QTest::keyClick(edit, Qt::Key_Tab);
    // Fatal, since the next line reads the first box. Exactly one is expected, so a check that ran
    // twice for one Tab would fail here.
    ASSERT_EQ(host.boxes.h.shown.size(), 1u);
    EXPECT_EQ(host.boxes.h.shown[0].text, "This entry is out of range (min=1, max=9). (Suggestion min=1, max=9)");
    EXPECT_EQ(edit->text(), "9");
    // The framework's idea of the focus is checked here, as it is kept apart from Qt's.
    EXPECT_EQ(dv::CWnd::GetFocus(), &g.m_number);
    // Letters never reach the numeric edit.
    QTest::keyClicks(edit, "x");
    EXPECT_EQ(edit->text(), "9");
}

TEST_F(Desktop, FavouritesDrawRedLibraryCodesBlue) {
    app::GalleryDialog g;
    ASSERT_TRUE(g.Create());
    qthost::WindowWidget w(&g);
    auto* combo = qobject_cast<QComboBox*>(w.widgetFor(app::IDC_GAL_LIST));
    ASSERT_TRUE(combo);
    ASSERT_EQ(combo->count(), 5);
    // Row 2 is a favourite and row 3 a library code; row 0 is plain and stays black. The colours
    // are read from the model, and the painting is checked apart from it below.
    EXPECT_EQ(combo->itemData(2, Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0));
    EXPECT_EQ(combo->itemData(3, Qt::ForegroundRole).value<QColor>(), QColor(0, 0, 255));
    EXPECT_EQ(combo->itemData(0, Qt::ForegroundRole).value<QColor>(), QColor(0, 0, 0));
    // The delegate paints the list's items the same way.
    QPixmap pm(120, 16);
    QPainter p(&pm);
    QStyleOptionViewItem opt;
    opt.rect = QRect(0, 0, 120, 16);
    // The delegate is called directly on a pixmap, so the list need not be dropped down to see how
    // row 2 is drawn.
    combo->itemDelegate()->paint(&p, opt, combo->model()->index(2, 0));
    p.end();
    QImage img = pm.toImage();
    bool red = false;
    // One pixel of pure red is enough. Text smoothing blends the edges of letters with the
    // background, so an exact count of red pixels would depend on the font.
    for (int x = 0; x < 120 && !red; ++x)
        for (int y = 0; y < 16 && !red; ++y) red = img.pixelColor(x, y) == QColor(255, 0, 0);
    EXPECT_TRUE(red);
    // Choosing in Qt reaches the list: the user-specified item unlocks its value.
    combo->activated(1);
    // The activated signal stands for a choice by the user; setCurrentIndex would not emit it.
    // Index 1 must become the framework's selection and take the read-only state off the value
    // field.
    EXPECT_EQ(g.m_list.GetCurSel(), 1);
    EXPECT_FALSE(g.Item<dv::CEdit>(app::IDC_GAL_PRESET)->IsReadOnly());
}

TEST_F(Desktop, TreeLabelEditedInQtReachesTheFrameworkTree) {
    app::GalleryDialog g;
    ASSERT_TRUE(g.Create());
    qthost::WindowWidget w(&g);
    w.show();
    QApplication::processEvents();
    auto* tw = qobject_cast<QTreeWidget*>(w.widgetFor(app::IDC_GAL_TREE));
    ASSERT_TRUE(tw);
    QTreeWidgetItem* wall = tw->topLevelItem(0)->child(1);
    ASSERT_EQ(wall->text(0), "Main wall");
    // Changing the item's text raises the tree widget's change signal, as the end of an edit in
    // place does, so no editor has to be opened.
    wall->setText(0, "North wall");
    auto* tree = g.Item<dv::CTreeCtrl>(app::IDC_GAL_TREE);
    // The root's first child and then its next sibling: the second child, the same item as
    // child(1) on the Qt side.
    auto h = tree->GetNextSiblingItem(tree->GetChildItem(tree->GetRootItem()));
    EXPECT_EQ(tree->GetItemText(h), "North wall");
    // A drop in Qt is the framework tree's drop, with its hit test.  (Qt
    // delivers drops only during a drag of its own, so the drop event is
    // handed to the window's filter as Qt would.)
    QTreeWidgetItem* src = tw->topLevelItem(0)->child(2);
    QTreeWidgetItem* dst = tw->topLevelItem(0)->child(0);
    // The made-up drop event names no source and its mime data is empty. The current item is what
    // tells which item is being moved, so it must be set before the drop.
    tw->setCurrentItem(src);
    QMimeData mime;
    // The position is in the viewport's coordinates, as visualItemRect gives them. The centre of
    // the target's row makes the hit test land on that item.
    QDropEvent drop(QPointF(tw->visualItemRect(dst).center()), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // True means the filter has used up the event, so Qt's tree does not go on to move the item on
    // its own.
    EXPECT_TRUE(w.eventFilter(tw->viewport(), &drop));
    auto basement = tree->GetNextSiblingItem(h);
    // The pair is the item dragged and then its target: the third child dropped on the first.
    EXPECT_EQ(tree->LastDrop(), std::make_pair(basement, tree->GetChildItem(tree->GetRootItem())));
    EXPECT_EQ(tw->topLevelItem(0)->childCount(), 3);  // Qt moved nothing itself
}

TEST_F(Desktop, FrenchResourcesShowFrenchTexts) {
    // The language is chosen before the dialog and its Qt widget are made, so both take their
    // texts in French from the start.
    dv::set_language(dv::French);
    app::GalleryDialog g;
    ASSERT_TRUE(g.Create());
    qthost::WindowWidget w(&g);
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8("Galerie des contrôles"));
    EXPECT_EQ(qobject_cast<QCheckBox*>(w.widgetFor(app::IDC_GAL_ENABLE))->text(), "Activer la valeur");
    auto* tree = qobject_cast<QTreeWidget*>(w.widgetFor(app::IDC_GAL_TREE));
    EXPECT_EQ(tree->topLevelItem(0)->child(1)->text(0), "Mur principal");
    app::GallerySheet s;
    ASSERT_TRUE(s.Create(nullptr, dv::WS_VISIBLE));
    qthost::WindowWidget sw(&s);
    auto* tabs = sw.findChild<QTabBar*>();
    ASSERT_TRUE(tabs);
    EXPECT_EQ(tabs->tabText(0), "Nombres");
    EXPECT_EQ(tabs->tabText(1), "Listes");
    // The second page is made when its tab is chosen.
    EXPECT_FALSE(s.m_page2.IsWindow());
    // Changing the tab in Qt must go through to the framework sheet, which creates the page then.
    // Its combo box can be found in Qt only after that.
    tabs->setCurrentIndex(1);
    EXPECT_TRUE(s.m_page2.IsWindow());
    EXPECT_TRUE(sw.findChild<QComboBox*>());
}

// Builds a small report with a pie chart from its own template, then shows it in the report
// window, prints it and opens it. The files go to a folder under the current one.
TEST_F(Desktop, SampleReportShowsItsChartsAndPrintsToPdf) {
    fs::path dir = fs::current_path() / "report";
    fs::create_directories(dir);
    {
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the template is complete on disk before SelectTemplate reads it.
        std::ofstream(dir / "T-Report.htm")
            << "<!--TemplateBlock:Main--><html><body><h1>[:Title:]</h1><!--EndTemplateBlock-->"
               "<!--TemplateBlock:Chart--><img src=\"[:ImagePath:]\"><!--EndTemplateBlock-->"
               "<!--TemplateBlock:Footer--></body></html><!--EndTemplateBlock-->";
    }
    CHTMLReport r;
    ASSERT_EQ(r.SelectTemplate((dir / "T-Report.htm").c_str(), -1), 1);
    long p = r.AddPage();
    // The page number and then the block number are handed on: AddUserData fills a field of that
    // one block on that one page, so the title and the image path each need the number of their
    // own block.
    long b = r.AddBlock("Main", p);
    r.AddUserData("Title", "Energy use", b, p);
    CHTMLReportChart c;
    c.ChartSetup(400, 300, 0xFFFFFF);
    c.DefineGraph(7, dv::CRect(0, 0, 70, 100), "Arial", 16, 1, 0, 0, 0);
    c.NameDataGroup(0, "Current");
    c.AddData(0, 0, 60, "Heating", 0x0000FF, false, false);
    c.AddData(0, 1, 40, "Hot water", 0x00FF00, false, false);
    std::string jpg = c.GenerateChart((dir / "Pie.jpg").c_str());
    ASSERT_FALSE(jpg.empty());
    long cb = r.AddBlock("Chart", p);
    // The path is given relative to the report, which is written to the same folder as the
    // picture. The window must find it from there and not from the current folder.
    r.AddUserData("ImagePath", "Pie.jpg", cb, p);
    r.AddFooter("Footer");
    std::string out = (dir / "Report.htm").string();
    ASSERT_EQ(r.GenerateReport(out.c_str(), 0, -1), out);

    qthost::ReportWindow win(out);
    QTextDocument* doc = win.browser()->document();
    EXPECT_TRUE(doc->toPlainText().contains("Energy use"));
    QVariant img = doc->resource(QTextDocument::ImageResource, QUrl("Pie.jpg"));
    ASSERT_TRUE(img.isValid());
    QImage chart = img.value<QImage>();
    // The document may hold the picture as a decoded image or as the bytes of the file; the bytes
    // are decoded here so that both forms pass.
    if (chart.isNull()) chart = QImage::fromData(img.toByteArray());
    // The size is the one given to ChartSetup, which shows that the chart itself was loaded and
    // not some placeholder.
    EXPECT_EQ(chart.size(), QSize(400, 300));
    std::string pdf = (dir / "Report.pdf").string();
    ASSERT_TRUE(win.printPdf(pdf));
    EXPECT_GT(fs::file_size(pdf), 1000u);
    EXPECT_TRUE(win.openInBrowser());
    // The request to open the report ends in the scripted host, which notes the path; no browser
    // is started.
    EXPECT_EQ(host.h.opened, std::vector<std::string>{out});
}

// The program itself starts offscreen and writes a screenshot of each of
// its windows in both languages; none is blank.
TEST(DesktopProgram, StartsOffscreenAndWritesNonBlankScreenshots) {
    fs::path dir = fs::current_path() / "screens";
    fs::create_directories(dir);
    // All the runs of the loop share this user folder, so the settings file read after the loop is
    // the one they leave behind.
    const QString user = QString::fromStdString((dir / "user").string());
    for (const char* lang : {"en", "fr"})
        for (const char* show : {"main", "splash", "about", "tip", "newhouse", "gallery", "sheet"}) {
            QString png = QString::fromStdString((dir / (std::string(show) + "." + lang + ".png")).string());
            QProcess p;
            // The child process inherits the environment that main has set, the offscreen platform
            // and the private runtime folder included, so it needs no display.
            p.start(RUVOVAR_GUI, {"--data", RUVOVAR_DATA, "--user-data", user, "--lang", lang, "--show", show,
                                  "--screenshot", png});
            ASSERT_TRUE(p.waitForFinished(60000)) << show;
            ASSERT_EQ(p.exitCode(), 0) << show << ": " << p.readAllStandardError().toStdString();
            QImage img(png);
            ASSERT_FALSE(img.isNull()) << show;
            EXPECT_GT(img.width(), 200) << show;
            // Samples every third pixel in both directions and counts different colours. A blank
            // window would give one or a few; more than eight means that something was drawn.
            std::set<QRgb> colours;
            for (int y = 0; y < img.height(); y += 3)
                for (int x = 0; x < img.width(); x += 3) colours.insert(img.pixel(x, y));
            EXPECT_GT(colours.size(), 8u) << show << " " << lang;
        }
    // Closing the main window wrote its placement.
    std::ifstream ini(dir / "user" / "RUVOVAR.INI");
    std::stringstream text;
    text << ini.rdbuf();
    EXPECT_NE(text.str().find("[APPWINDOW]"), std::string::npos);
    QProcess bad;
    // An unknown window name must end the program with code 2 and not leave it running, which the
    // wait would report.
    bad.start(RUVOVAR_GUI, {"--show", "nothing"});
    ASSERT_TRUE(bad.waitForFinished(60000));
    EXPECT_EQ(bad.exitCode(), 2);
    // The French desktop's full house report is French throughout: the
    // core's texts follow the program's language, not the data folder's
    // language file.
    {
        // A user folder of its own keeps this report apart from the settings and reports of the
        // runs above.
        const fs::path folder = dir / "french";
        QProcess report;
        report.start(RUVOVAR_GUI, {"--data", RUVOVAR_DATA, "--user-data", QString::fromStdString(folder.string()),
                                   "--language", "fr", "--show", "reportwin", "--no-splash", "--screenshot",
                                   QString::fromStdString((dir / "reportwin.fr.png").string())});
        ASSERT_TRUE(report.waitForFinished(60000));
        ASSERT_EQ(report.exitCode(), 0) << report.readAllStandardError().toStdString();
        std::ifstream in(folder / "Reports" / "Reference-full.htm");
        std::stringstream html;
        html << in.rdbuf();
        EXPECT_NE(html.str().find("Rapport complet de la maison"), std::string::npos);
        EXPECT_NE(html.str().find("Rectangulaire"), std::string::npos);  // a list text of the core
        // The French word does not contain the English one, as they part after "Rectangul", so
        // this finds only a text left in English.
        EXPECT_EQ(html.str().find("Rectangular"), std::string::npos);
    }
    // What the start prints, before any window, is in the language asked
    // for with --language (or its alias --lang).
    for (const char* option : {"--language", "--lang"}) {
        QProcess help, unknown;
        // Both processes run side by side and are waited for together below.
        help.start(RUVOVAR_GUI, {"--data", RUVOVAR_DATA, option, "fr", "--help"});
        unknown.start(RUVOVAR_GUI, {"--data", RUVOVAR_DATA, option, "fr", "--bogus"});
        ASSERT_TRUE(help.waitForFinished(60000) && unknown.waitForFinished(60000));
        EXPECT_NE(help.readAllStandardOutput().toStdString().find("ruvovar-gui: le programme de bureau Ruvovar.\n"),
                  std::string::npos);
        EXPECT_EQ(unknown.exitCode(), 2);
        // The whole of standard error is compared, so any further line, or the same message in
        // English, fails as well.
        EXPECT_EQ(unknown.readAllStandardError().toStdString(), "ruvovar-gui: option inconnue --bogus\n");
    }
}

// Only the main window opens the files named: a window pictured on its
// own says it opens none and ends (no picture of a made-up house), in the
// language asked for; the main window opens them.
TEST(DesktopProgram, AWindowOfItsOwnSaysItOpensNoFile) {
    const fs::path dir = fs::current_path() / "own-window";
    fs::create_directories(dir);
    const QString user = QString::fromStdString((dir / "user").string());
    const QString house = QString(RUVOVAR_DATA) + "/Reference.hse";
    // One row for each run: the window asked for, the language, the exit code expected and how the
    // message must begin.
    struct Case {
        const char* show;
        const char* lang;
        int exit;
        const char* said;  // the start of standard error
    } cases[] = {{"house", "en", 2, "ruvovar-gui: --show house pictures a window of its own and opens no file"},
                 {"house:2", "fr", 2, "ruvovar-gui: --show house:2 montre une fenêtre à elle"},
                 {"about", "en", 2, "ruvovar-gui: --show about pictures"},
                 {"main", "en", 0, ""}};
    for (const Case& c : cases) {
        const fs::path png = dir / (std::string(c.lang) + std::to_string(c.exit) + ".png");
        QProcess p;
        p.start(RUVOVAR_GUI, {"--data", RUVOVAR_DATA, "--user-data", user, "--language", c.lang, "--show", c.show,
                              "--no-splash", "--screenshot", QString::fromStdString(png.string()), house});
        ASSERT_TRUE(p.waitForFinished(60000)) << c.show;
        const std::string err = p.readAllStandardError().toStdString();
        EXPECT_EQ(p.exitCode(), c.exit) << c.show << ": " << err;
        // A search from the end limited to position 0 finds the text only at the very start, so
        // this is a "begins with" test that leaves the rest of the message free.
        EXPECT_EQ(err.rfind(c.said, 0), 0u) << c.show << ": " << err;
        // The picture must be there exactly when the run succeeds: a refused run leaves none, and
        // the main window's run must write one.
        EXPECT_EQ(fs::exists(png), c.exit == 0) << c.show;
    }
}

TEST_F(Desktop, SheetEmbeddedInAViewShowsOnlyCancel) {
    app::CPropSheetView view;
    app::GalleryPage1 page;
    view.AddPage(&page);
    ASSERT_TRUE(view.Create(nullptr, "", dv::WS_CHILD | dv::WS_VISIBLE, dv::CRect(0, 0, 600, 600), nullptr, 1, nullptr));
    qthost::WindowWidget w(&view);
    w.show();
    QApplication::processEvents();
    QStringList shown;
    // Visibility is asked relative to the outer widget, so buttons that the embedded sheet has
    // hidden are left out. Comparing the whole list checks both the text and that there is just
    // one.
    for (QPushButton* b : w.findChildren<QPushButton*>())
        if (b->isVisibleTo(&w)) shown << b->text();
    EXPECT_EQ(shown, QStringList{QString::fromStdString(dv::load_string(184))});
    // The Qt widget of a control is named "ctrl" and its identifier, which finds it even inside a
    // page nested in the view.
    auto* area = qobject_cast<QLineEdit*>(w.findChild<QWidget*>(QStringLiteral("ctrl%1").arg(app::IDC_PG1_AREA)));
    ASSERT_TRUE(area);
    EXPECT_EQ(area->text(), "148.50");
}

// The application's main frame in Qt, French from the settings: the menus
// of the language, the mode name in pane 1, a report-units entry moving its
// check mark, and the placement written at close.
TEST_F(Desktop, MainFrameInFrenchFollowsTheFramework) {
    fs::path user = fs::current_path() / "frame-user";
    // Starts from an empty folder, so the settings written next are the only ones the program
    // finds.
    fs::remove_all(user);
    fs::create_directories(user);
    std::ofstream(user / "RUVOVAR.INI") << "[RUVOVAR]\nLANGUAGE=F\nMAX_APP=N\n";
    app::CRuvovarApp a;
    a.SetFolders(std::string(RUVOVAR_DATA) + "/", user.string() + "/");
    a.m_startOptions.splash = false;
    // The start's further steps are replaced by ones that do nothing, so that InitInstance runs
    // through without them; the boot step answers 1. They must be set before InitInstance.
    a.m_bootStep = [](const std::string&) { return 1; };
    a.m_weatherDirectoryStep = [] {};
    a.m_preferStep = [] {};
    a.m_configStep = [](int) {};
    ASSERT_TRUE(a.InitInstance());
    {
        // The Qt window lives in a block of its own, so it is gone before ExitInstance runs.
        qthost::MainWindow w(a.GetMainFrame());
        w.show();
        QApplication::processEvents();
        QStringList titles;
        for (QAction* m : w.menuBar()->actions()) titles << m->text();
        EXPECT_TRUE(titles.contains("&Rapports")) << titles.join(",").toStdString();
        EXPECT_TRUE(titles.contains("&Aide"));
        EXPECT_EQ(w.pane(1)->text(), QString::fromUtf8("Mode général"));
        QAction* imperial = w.action(app::ID_REPORT_UNITS_IMPERIAL);
        QAction* metric = w.action(app::ID_REPORT_UNITS_METRIC);
        ASSERT_TRUE(imperial && metric);
        // Metric is checked at first, so the move of the mark below is a real change and not the
        // state found at the start.
        EXPECT_TRUE(metric->isChecked());
        imperial->trigger();
        QApplication::processEvents();
        // The menu entry must reach the core's own setting as well as the check mark: the value is
        // 2 once imperial is chosen.
        EXPECT_EQ(qor::DEVICE.IODFLT(4), 2);
        EXPECT_TRUE(w.action(app::ID_REPORT_UNITS_IMPERIAL)->isChecked());
        EXPECT_FALSE(w.action(app::ID_REPORT_UNITS_METRIC)->isChecked());
        // The size set here, 700 by 500, is what the profile must hold at the end. The default of
        // 0 given to the reads there cannot be taken for it.
        w.setGeometry(60, 70, 700, 500);
        w.close();
        // Closing the Qt window must destroy the framework's frame too, not just hide the picture
        // of it.
        EXPECT_FALSE(a.GetMainFrame()->IsWindow());
    }
    a.ExitInstance();
    EXPECT_EQ(a.GetProfileInt("APPWINDOW", "WIDTH", 0), 700);
    EXPECT_EQ(a.GetProfileInt("APPWINDOW", "HEIGHT", 0), 500);
    fs::remove_all(user);
}

// The framework's filter is a row of name and pattern pairs parted by bars. A name that already
// shows its pattern is kept as it is, "All" gets its patterns added in brackets, semicolons become
// spaces, and the closing bars add no empty entry.
TEST_F(Desktop, QtFilterText) {
    EXPECT_EQ(qthost::qt_filter("House files (*.hse)|*.hse|All|*.hse;*.txt||"),
              "House files (*.hse);;All (*.hse *.txt)");
}

// The geometry wizard in Qt: its first pages follow the framework, a name
// typed into Qt reaches the page, Next pressed in Qt moves on, and a unit
// switch clicked in Qt converts the width the page shows.
TEST_F(Desktop, GeometryWizardPagesFollowTheFramework) {
    // The editors' environment is shared by the whole process, so it is reset before the wizard
    // uses it and again at the end.
    reset_editor_env();
    app::CRuvovarApp::Wizard answers;
    answers.projectName = "WizHouse", answers.region = 0, answers.city = 0, answers.orientation = 1;
    answers.yearBuilt = 2001, answers.appMode = 1, answers.houseType = 1, answers.planShape = 1;
    answers.width = 10, answers.depth = 10, answers.foundation = 1, answers.occupants = 4;
    editors::geomwiz::WizardContext ctx;
    // The context holds a pointer to the answers, and the wizard writes into them. They are
    // declared before the sheet and so outlive it.
    ctx.settings = &answers;
    ctx.weatherFile = RUVOVAR_DATA "/StdLibs/SampleWeather.wea";
    editors::geomwiz::WizardSheet wiz(ctx);
    ASSERT_TRUE(wiz.sheet.Create(nullptr, dv::WS_VISIBLE));
    qthost::WindowWidget w(&wiz.sheet);
    w.show();
    QApplication::processEvents();
    // Finds a control by its identifier among those now showing. Pages can use the same
    // identifier, and a page that was left may still exist hidden, so the first match by name
    // alone could be the wrong one.
    auto visible = [&w](unsigned id) -> QWidget* {
        for (QWidget* q : w.findChildren<QWidget*>(QStringLiteral("ctrl%1").arg(id)))
            if (q->isVisibleTo(&w)) return q;
        return nullptr;
    };
    auto* name = qobject_cast<QLineEdit*>(visible(CGeomWiz1::IDC_PROJECT));
    ASSERT_TRUE(name);
    EXPECT_EQ(name->text(), "WizHouse");
    name->setFocus();
    name->selectAll();
    QTest::keyClicks(name, "Lakeside");
    auto* next = qobject_cast<QPushButton*>(visible(dv::ID_WIZNEXT));
    ASSERT_TRUE(next);
    next->setFocus();  // the name field is left
    QApplication::processEvents();
    ASSERT_TRUE(next->isEnabled());
    QTest::mouseClick(next, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(wiz.sheet.GetActiveIndex(), 1);
    // Next has stored the page: the name typed into Qt has arrived in the caller's own answers,
    // not only in the page's field.
    EXPECT_EQ(answers.projectName, "Lakeside");
    auto* imperial = qobject_cast<QAbstractButton*>(visible(CGeomWiz2::IDC_IMPERIAL));
    ASSERT_TRUE(imperial);
    QTest::mouseClick(imperial, Qt::LeftButton);
    QApplication::processEvents();
    auto* width = qobject_cast<QLineEdit*>(visible(CGeomWiz2::IDC_WIDTH));
    ASSERT_TRUE(width);
    // The answers give a width of 10 metres; 10 / 0.3048 is 32.808 feet, shown with one decimal as
    // 32.8.
    EXPECT_EQ(width->text(), "32.8");
    reset_editor_env();
}

}  // namespace
