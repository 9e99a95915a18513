// A day of an energy advisor's work in the desktop program, offscreen: the
// house window's pages looked at and left, a house typed in from New House
// and calculated, the report windows opened and closed, items renamed and
// houses saved under new names.  Every result is checked in the saved file
// (or with `ruvovar` on it).
#include "qt_test_common.h"

#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QContextMenuEvent>
#include <QTabBar>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTextDocument>
#include <sstream>

#include "model/heatcool_data.h"
#include "program_fixture.h"

namespace {

using namespace program_test;

// The tab of the active house window's editor that has this text, clicked.
bool click_tab(qthost::MainWindow* mw, const QString& text) {
    QMdiSubWindow* sub = mw->mdiArea()->activeSubWindow();
    if (!sub) return false;
    for (QTabBar* bar : sub->findChildren<QTabBar*>()) {
        if (!bar->isVisible()) continue;
        for (int i = 0; i < bar->count(); ++i)
            if (bar->tabText(i).remove(QLatin1Char('&')) == text) {
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
                qthost::refresh_all();
                return true;
            }
    }
    return false;
}

// Return pressed in a field: the focus given to it first, as a click gives it.
void return_in(QWidget* w) {
    ASSERT_NE(w, nullptr);
    w->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(w, Qt::Key_Return);
    qthost::refresh_all();
}

// The label editor open in the tree: the text typed over its own, then
// Return.
void type_label(QTreeWidget* tree, const QString& text) {
    QLineEdit* editor = nullptr;
    auto open = [&] {
        for (QLineEdit* e : tree->viewport()->findChildren<QLineEdit*>())
            if (e->isVisible()) editor = e;
        return editor != nullptr;
    };
    // (The tree opens its editor once the events of the key are handled.)
    ASSERT_TRUE(QTest::qWaitFor(open)) << "no label editor open";
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    qthost::refresh_all();
    QApplication::processEvents();
}

// The weather region and location keys of the house record, as saved.
std::pair<int, int> weather_keys(CHouseDoc* doc) {
    CHouseData* h = doc ? doc->GetHouseData() : nullptr;
    return h ? std::pair{int(h->m_defaultRegion), int(h->m_defaultCity)} : std::pair{-1, -1};
}

// The weather and figures of `ruvovar --calculate` (the lines naming the
// files and the house's client are left out).
std::string figures_of(const std::string& out) {
    std::string kept, line;
    std::istringstream in(out);
    while (std::getline(in, line))
        if (line.rfind("Calculation of", 0) != 0 && line.rfind("House:", 0) != 0 && line.rfind("Report:", 0) != 0)
            kept += line + "\n";
    return kept;
}

struct Day : Program {};

// The Weather page looked at (and Return pressed in its three boxes) lists
// the house's own library and leaves the house as it was: saved, its file
// keeps Ottawa; a library the page cannot read leaves the stored keys.
TEST_F(Day, WeatherPageLookedAtLeavesTheHouseAsItWas) {
    const std::string house = (root / "user" / "RefW.hse").string();
    fs::copy_file(RUVOVAR_DATA "/Reference.hse", house);
    const std::string before = calculate_with_cli((root / "cli").string(), house);
    ASSERT_NE(before.find("Ottawa"), std::string::npos) << before;
    host::ScopedScript boxes;
    key_with_file(Qt::Key_O, house);
    CHouseDoc* doc = active_house();
    ASSERT_NE(doc, nullptr);
    const auto keys = weather_keys(doc);
    ASSERT_TRUE(click_tab(mw, QStringLiteral("Weather")));
    QMdiSubWindow* sub = mw->mdiArea()->activeSubWindow();
    auto* region = visible<QComboBox>(sub, 1110);
    auto* location = visible<QComboBox>(sub, 1072);
    ASSERT_NE(region, nullptr);
    ASSERT_NE(location, nullptr);
    EXPECT_GT(region->count(), 0);
    EXPECT_GT(location->count(), 0);
    EXPECT_EQ(location->currentText().toStdString().find("Ottawa"), 0u) << location->currentText().toStdString();
    for (QWidget* w : {static_cast<QWidget*>(visible<QLineEdit>(sub, 1121)), static_cast<QWidget*>(region),
                       static_cast<QWidget*>(location)})
        return_in(w);
    for (const host::Message& m : boxes.h.shown) ADD_FAILURE() << "a box came: " << m.text;
    EXPECT_EQ(weather_keys(doc), keys);
    key(Qt::Key_S);
    const std::string after = calculate_with_cli((root / "cli").string(), house);
    EXPECT_EQ(figures_of(after), figures_of(before)) << after;

    // A house whose directory is gone: the page lists nothing and the
    // house keeps its station.
    boxes.h.shown.clear();
    const std::string gone = (root / "user" / "RefGone.hse").string();
    fs::copy_file(RUVOVAR_DATA "/Reference.hse", gone);
    key_with_file(Qt::Key_O, gone);
    doc = active_house();
    ASSERT_NE(doc, nullptr);
    doc->m_weatherPath = (root / "user" / "Gone" / "WTH910.Dir").string();
    ASSERT_TRUE(click_tab(mw, QStringLiteral("Weather")));
    sub = mw->mdiArea()->activeSubWindow();
    EXPECT_EQ(visible<QComboBox>(sub, 1072)->count(), 0);
    return_in(visible<QComboBox>(sub, 1072));
    click_item(house_tree(mw), find_item(house_tree(mw), QStringLiteral("Main walls")));
    qthost::refresh_all();
    EXPECT_EQ(weather_keys(doc), keys);
    // One box says so, with the file's name as this system names it.
    ASSERT_EQ(boxes.h.shown.size(), 1u);
    EXPECT_NE(boxes.h.shown[0].text.find(doc->m_weatherPath), std::string::npos) << boxes.h.shown[0].text;
}

}  // namespace

namespace {

// A field of the active house window's editor typed into.
void type_in_editor(qthost::MainWindow* mw, unsigned id, const QString& text) {
    type_into(mw->mdiArea()->activeSubWindow(), id, text);
}

// New House (Ctrl+N) answered with one ceiling, one wall, two windows and
// a basement; the components typed in their editors as a user types them,
// Ottawa chosen on the Weather page, then Calculate: the figures shown are
// those `ruvovar --calculate` gives for the saved file.
TEST_F(Day, NewHouseTypedInIsCalculatedAsTheCommandLineCalculatesItsFile) {
    on_next_modal([](QWidget* dlg) {
        for (auto [id, n] : {std::pair{1002u, "1"}, {1003u, "1"}, {1004u, "1"}, {1005u, "0"}, {1006u, "0"}, {1007u, "2"}})
            type_into(dlg, id, QString::fromLatin1(n));
        click_button(dlg, QStringLiteral("OK"));
    });
    key(Qt::Key_N);
    CHouseDoc* doc = active_house();
    ASSERT_NE(doc, nullptr);
    // The weather: Ontario, Ottawa.
    ASSERT_TRUE(click_tab(mw, QStringLiteral("Weather")));
    QMdiSubWindow* sub = mw->mdiArea()->activeSubWindow();
    ASSERT_GT(visible<QComboBox>(sub, 1072)->count(), 0) << "no locations listed";
    choose_key(sub, 1110, 5);
    choose_key(sub, 1072, 13);
    EXPECT_EQ(visible<QComboBox>(sub, 1072)->currentText().toStdString().find("Ottawa"), 0u);
    ASSERT_NO_FATAL_FAILURE(choose_item(mw, QStringLiteral("Ceiling - 1")));
    type_in_editor(mw, 1063, QStringLiteral("100"));
    type_in_editor(mw, 1064, QStringLiteral("7.04"));
    ASSERT_NO_FATAL_FAILURE(choose_item(mw, QStringLiteral("Wall - 1")));
    type_in_editor(mw, 1061, QStringLiteral("2.5"));
    type_in_editor(mw, 1062, QStringLiteral("40"));
    type_in_editor(mw, 1064, QStringLiteral("3.0"));
    for (const char* w : {"Window - 1", "Window - 2"}) {
        ASSERT_NO_FATAL_FAILURE(choose_item(mw, QString::fromLatin1(w)));
        type_in_editor(mw, 1061, QStringLiteral("1200"));
        type_in_editor(mw, 1074, QStringLiteral("1000"));
    }
    ASSERT_NO_FATAL_FAILURE(choose_item(mw, QStringLiteral("Foundation - 1")));
    type_in_editor(mw, 1068, QStringLiteral("10"));
    type_in_editor(mw, 1063, QStringLiteral("10"));
    // The floor above the basement, on the foundation's Insulation page.
    ASSERT_TRUE(click_tab(mw, QStringLiteral("Insulation")));
    type_in_editor(mw, 1064, QStringLiteral("1.5"));
    ASSERT_NO_FATAL_FAILURE(choose_item(mw, QStringLiteral("Natural air infiltration")));
    type_in_editor(mw, 1212, QStringLiteral("500"));
    app::CPrecheckDlg::Reset();
    QString electricity = QStringLiteral("none"), gas;
    on_next_modal([&](QWidget* w) {
        electricity = label_text(w, 1590);
        gas = label_text(w, 1592);
        click_button(w, QStringLiteral("OK"));
    });
    click_toolbar(mw, 29791);
    qthost::refresh_all();
    front();
    if (auto* d = app::CPrecheckDlg::Current())
        for (const std::string& m : d->Messages()) ADD_FAILURE() << "a finding: " << m;
    ASSERT_NE(electricity, QStringLiteral("none")) << "no results";
    EXPECT_GT(number(electricity), 1000.0) << electricity.toStdString();

    const std::string saved = (root / "user" / "Typed.hse").string();
    key_with_file(Qt::Key_S, saved);
    ASSERT_TRUE(fs::exists(saved));
    const std::string cli = calculate_with_cli((root / "cli").string(), saved);
    EXPECT_NE(cli.find("Ottawa"), std::string::npos) << cli;
    // (The window shows whole kWh; the new house heats with electricity.)
    EXPECT_NEAR(number(electricity), figure(cli, R"(Electricity\s+([0-9.]+) kWh)"), 0.51) << cli;
    EXPECT_EQ(number(gas), 0.0);
}
}  // namespace

namespace {

// The close button of a document window's title bar clicked, as a user
// clicks it.
void click_close_button(QMdiSubWindow* sub) {
    QWidget* on = sub;
    QRect close;
    if (sub->isMaximized()) {
        // A maximised window's buttons stand at the right of the menu bar.
        auto* bar = sub->mdiArea()->window()->findChild<QMenuBar*>();
        ASSERT_NE(bar, nullptr);
        on = bar->cornerWidget(Qt::TopRightCorner);
        ASSERT_NE(on, nullptr) << "no window buttons in the menu bar";
        QStyleOptionComplex o;
        o.initFrom(on);
        o.subControls = QStyle::SC_MdiMinButton | QStyle::SC_MdiNormalButton | QStyle::SC_MdiCloseButton;
        close = on->style()->subControlRect(QStyle::CC_MdiControls, &o, QStyle::SC_MdiCloseButton, on);
    } else {
        QStyleOptionTitleBar o;
        o.initFrom(sub);
        o.subControls = QStyle::SC_All;
        o.titleBarFlags = sub->windowFlags();
        o.titleBarState = sub->windowState();
        o.text = sub->windowTitle();
        // (The sub-window lays its title bar out so: the style's height and
        // a border.)
        int height = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, &o, sub);
        if (!sub->style()->styleHint(QStyle::SH_TitleBar_NoBorder, &o, sub)) height += 4;
        o.rect = QRect(0, 0, sub->width(), height);
        close = sub->style()->subControlRect(QStyle::CC_TitleBar, &o, QStyle::SC_TitleBarCloseButton, sub);
    }
    ASSERT_TRUE(close.isValid());
    // (The pointer comes over the button first: the window takes the
    // button it is over from the move.)
    QTest::mouseMove(on, close.center() + QPoint(-40, 20));
    QTest::mouseMove(on, close.center());
    QTest::mouseClick(on, Qt::LeftButton, {}, close.center());
    qthost::refresh_all();
    QTest::qWait(50);
    QApplication::processEvents();
}

// The report browser of a document window, when it is a report window.
QTextBrowser* report_in(QMdiSubWindow* sub) {
    for (QTextBrowser* b : sub->findChildren<QTextBrowser*>(QStringLiteral("report")))
        if (b->isVisible()) return b;
    return nullptr;
}

// The picture a widget shows holds more than one colour.
bool shows_something(QWidget* w) {
    const QImage img = w->grab().toImage();
    const QRgb first = img.pixel(0, 0);
    for (int y = 0; y < img.height(); y += 3)
        for (int x = 0; x < img.width(); x += 3)
            if (img.pixel(x, y) != first) return true;
    return false;
}

// Each HTML report of the Reports menu opens in a window of its own that
// shows the report (its tables and charts), and the window's close
// button closes it: the house window stays, the program goes on.
TEST_F(Day, HtmlReportWindowsShowTheirReportAndCloseWithTheirCloseButton) {
    const std::string house = (root / "user" / "Reference.hse").string();
    fs::copy_file(RUVOVAR_DATA "/Reference.hse", house);
    key_with_file(Qt::Key_O, house);
    ASSERT_NE(active_house(), nullptr);
    // Full house, basic, upgrade and new-format rating reports (the last
    // three ask for their options first: the default answer is taken).
    for (unsigned id : {29792u, 11002u, 11003u, 32934u}) {
        SCOPED_TRACE(id);
        QAction* a = mw->action(id);
        ASSERT_NE(a, nullptr);
        ASSERT_TRUE(a->isEnabled());
        host::ScopedScript boxes;
        std::shared_ptr<bool> asked = std::make_shared<bool>(false);
        QTimer options;
        options.setInterval(20);
        QObject::connect(&options, &QTimer::timeout, [asked] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!d || !d->isVisible()) return;
            *asked = true;
            click_button(d, QStringLiteral("OK"));
        });
        options.start();
        a->trigger();
        qthost::refresh_all();
        QApplication::processEvents();
        options.stop();
        ASSERT_EQ(mw->mdiArea()->subWindowList().size(), 2) << "no report window";
        QMdiSubWindow* sub = mw->mdiArea()->activeSubWindow();
        ASSERT_NE(sub, nullptr);
        QTextBrowser* browser = report_in(sub);
        ASSERT_NE(browser, nullptr) << sub->windowTitle().toStdString();
        EXPECT_TRUE(browser->toHtml().contains(QStringLiteral("<table"))) << sub->windowTitle().toStdString();
        EXPECT_GT(browser->toPlainText().size(), 200) << sub->windowTitle().toStdString();
        EXPECT_TRUE(shows_something(browser->viewport()));
        // Its charts are pictures beside the page, loaded.
        const QString html = browser->toHtml();
        static const QRegularExpression img(QStringLiteral("<img[^>]*src=\"([^\"]+)\""));
        int pictures = 0;
        for (auto m = img.globalMatch(html); m.hasNext();) {
            const QString src = m.next().captured(1);
            const QVariant v = browser->document()->resource(QTextDocument::ImageResource, QUrl(src));
            EXPECT_TRUE(v.isValid() && !v.value<QImage>().isNull()) << src.toStdString();
            ++pictures;
        }
        EXPECT_GT(pictures, 0);
        click_close_button(sub);
        EXPECT_EQ(mw->mdiArea()->subWindowList().size(), 1);
        EXPECT_NE(active_house(), nullptr);
    }
}

// With the detailed-simulation marker and no simulator set, the Fuel-Cell
// Report runs the house, says why the run failed, and shows no stale file:
// a file under the program folder (which no run writes) is not taken for
// the run's report.  (The report of a run: test_qt_simulator.)
TEST_F(Day, FuelCellReportWithoutASimulatorShowsNoStaleFile) {
    stop();
    const fs::path program = root / "program";
    fs::copy(RUVOVAR_DATA, program, fs::copy_options::recursive);
    std::ofstream(program / "menuopt.esp") << "1\n";
    fs::create_directories(program / "User" / "Reference" / "cfg");
    std::ofstream(program / "User" / "Reference" / "cfg" / "out.xml")
        << "<html><body><table><tr><td>Fuel cell output 1234.5 kWh</td></tr></table></body></html>\n";
    programFolder = program.string();
    start();
    const std::string house = (root / "user" / "Reference.hse").string();
    fs::copy_file(RUVOVAR_DATA "/Reference.hse", house);
    host::ScopedScript boxes;
    key_with_file(Qt::Key_O, house);
    ASSERT_NE(active_house(), nullptr);
    // (A house whose heating has a detailed plant model: the report's
    // command is enabled for it only.)
    ASSERT_NE(active_house()->GetHeatCoolData(), nullptr);
    active_house()->GetHeatCoolData()->detailedPlantModel = 1;
    qthost::refresh_all();
    ASSERT_NO_FATAL_FAILURE(trigger_action(mw, 32935));
    EXPECT_EQ(mw->mdiArea()->subWindowList().size(), 1) << "a report window without a run";
    // (The run's failure is told: here the databases no installation gave.)
    EXPECT_FALSE(boxes.h.shown.empty());
}

// F2 on a tree item renames it: the name stays when another item is chosen
// (the editor pane shows it too), and after a save and a reopen.
TEST_F(Day, RenameWithF2IsKeptAfterChoosingAnotherItemAndAfterSaveAndReopen) {
    const std::string house = (root / "user" / "Reference.hse").string();
    fs::copy_file(RUVOVAR_DATA "/Reference.hse", house);
    key_with_file(Qt::Key_O, house);
    QTreeWidget* tree = house_tree(mw);
    ASSERT_NE(tree, nullptr);
    ASSERT_NO_FATAL_FAILURE(choose_item(mw, QStringLiteral("Main walls")));
    QTest::keyClick(tree, Qt::Key_F2);
    ASSERT_NO_FATAL_FAILURE(type_label(tree, QStringLiteral("North walls")));
    tree = house_tree(mw);
    ASSERT_NE(find_item(tree, QStringLiteral("North walls")), nullptr);
    // The wall's own editor shows the new name.
    EXPECT_EQ(visible<QLineEdit>(mw->mdiArea()->activeSubWindow(), 1058)->text(), QStringLiteral("North walls"));
    ASSERT_NO_FATAL_FAILURE(choose_item(mw, QStringLiteral("House")));
    tree = house_tree(mw);
    EXPECT_NE(find_item(tree, QStringLiteral("North walls")), nullptr);
    EXPECT_EQ(find_item(tree, QStringLiteral("Main walls")), nullptr);

    // Rename in the tree's context menu (a right click on the item) edits
    // the label in place too.
    QTreeWidgetItem* attic = find_item(tree, QStringLiteral("Attic ceiling"));
    ASSERT_NE(attic, nullptr);
    QTimer menu;
    menu.setInterval(20);
    bool chosen = false;
    QObject::connect(&menu, &QTimer::timeout, [&chosen] {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!popup || chosen) return;
        for (QAction* a : popup->actions())
            if (a->text().remove(QLatin1Char('&')).startsWith(QStringLiteral("Rename")) && a->isEnabled()) {
                chosen = true;
                QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(a).center());
                return;
            }
    });
    menu.start();
    click_item(tree, attic);
    qthost::refresh_all();
    tree = house_tree(mw);
    attic = find_item(tree, QStringLiteral("Attic ceiling"));
    tree->scrollToItem(attic);
    const QPoint at = tree->visualItemRect(attic).center();
    QTest::mouseClick(tree->viewport(), Qt::RightButton, {}, at);
    // (The window system's context-menu event of the right click: the
    // offscreen platform sends none of its own.)
    QContextMenuEvent ctx(QContextMenuEvent::Mouse, at, tree->viewport()->mapToGlobal(at));
    QApplication::sendEvent(tree->viewport(), &ctx);
    qthost::refresh_all();
    QApplication::processEvents();
    menu.stop();
    ASSERT_TRUE(chosen) << "no Rename in the context menu";
    ASSERT_NO_FATAL_FAILURE(type_label(house_tree(mw), QStringLiteral("Flat roof")));
    ASSERT_NO_FATAL_FAILURE(choose_item(mw, QStringLiteral("North walls")));
    tree = house_tree(mw);
    EXPECT_NE(find_item(tree, QStringLiteral("Flat roof")), nullptr);

    key(Qt::Key_S);
    mw->action(dv::ID_FILE_CLOSE)->trigger();
    qthost::refresh_all();
    QApplication::processEvents();
    key_with_file(Qt::Key_O, house);
    tree = house_tree(mw);
    ASSERT_NE(tree, nullptr);
    EXPECT_NE(find_item(tree, QStringLiteral("North walls")), nullptr);
    EXPECT_NE(find_item(tree, QStringLiteral("Flat roof")), nullptr);
}

// Save As of a new house names its windows after the file: their title
// bars and the Window menu's entries.
TEST_F(Day, SaveAsOfANewHouseRenamesItsWindow) {
    on_next_modal([](QWidget* w) { click_button(w, QStringLiteral("OK")); });
    key(Qt::Key_N);
    ASSERT_NE(active_house(), nullptr);
    // A second window on it (Window > New Window).
    mw->action(57648)->trigger();
    qthost::refresh_all();
    const std::string saved = (root / "user" / "Cottage.hse").string();
    on_next_modal([this](QWidget* w) { answer_file_dialog(w, (root / "user" / "Cottage").string()); });
    // (Chosen in the File menu; what follows is the program's own.)
    mw->action(dv::ID_FILE_SAVE_AS)->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&saved] { return fs::exists(saved); }));
    front();
    const QString title = mw->mdiArea()->activeSubWindow()->windowTitle();
    EXPECT_TRUE(title.startsWith(QStringLiteral("Cottage.hse"))) << title.toStdString();
    // The Window menu lists the window under its new name.
    QMenu* window = nullptr;
    for (QAction* a : mw->menuBar()->actions())
        if (a->menu() && a->text().remove(QLatin1Char('&')) == QStringLiteral("Window")) window = a->menu();
    ASSERT_NE(window, nullptr);
    emit window->aboutToShow();
    QStringList entries;
    for (QAction* a : window->actions()) entries << a->text();
    EXPECT_EQ(entries.filter(QStringLiteral("Cottage.hse")).size(), 2) << entries.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(entries.filter(QStringLiteral("House1")).isEmpty()) << entries.join(QLatin1Char('|')).toStdString();
    for (QMdiSubWindow* w : mw->mdiArea()->subWindowList())
        EXPECT_TRUE(w->windowTitle().startsWith(QStringLiteral("Cottage.hse"))) << w->windowTitle().toStdString();
}

// The first Ctrl+S of a new house asks for its name as Save As does, and
// the window and the house take it.
TEST_F(Day, FirstSaveOfANewHouseRenamesItsWindow) {
    on_next_modal([](QWidget* w) { click_button(w, QStringLiteral("OK")); });
    key(Qt::Key_N);
    ASSERT_NE(active_house(), nullptr);
    const std::string saved = (root / "user" / "Cabin.hse").string();
    on_next_modal([this](QWidget* w) { answer_file_dialog(w, (root / "user" / "Cabin").string()); });
    key(Qt::Key_S);
    ASSERT_TRUE(wait_for([&saved] { return fs::exists(saved); }));
    front();
    qthost::refresh_all();
    EXPECT_EQ(active_house()->GetTitle(), "Cabin.hse");
    const QString title = mw->mdiArea()->activeSubWindow()->windowTitle();
    EXPECT_TRUE(title.startsWith(QStringLiteral("Cabin.hse"))) << title.toStdString();
}

// Return presses the default button of the New House dialog and of the
// calculation results (the focus where the dialog put it).
TEST_F(Day, ReturnPressesTheDefaultButtonOfTheNewHouseAndResultsDialogs) {
    auto press_return = [](QWidget* w) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus && w->isAncestorOf(focus) ? focus : w, Qt::Key_Return);
    };
    on_next_modal(press_return);
    key(Qt::Key_N);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    ASSERT_NE(active_house(), nullptr);
    const std::string house = (root / "user" / "Reference.hse").string();
    fs::copy_file(RUVOVAR_DATA "/Reference.hse", house);
    key_with_file(Qt::Key_O, house);
    bool shown = false;
    on_next_modal([&](QWidget* w) {
        shown = !label_text(w, 1590).isEmpty();
        press_return(w);
    });
    click_toolbar(mw, 29791);
    qthost::refresh_all();
    EXPECT_TRUE(shown);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Ctrl+W and Ctrl+F4 close the window in front: a report window, then the
// house window (unmodified: nothing is asked).
TEST_F(Day, CtrlWAndCtrlF4CloseTheWindowInFront) {
    const std::string house = (root / "user" / "Reference.hse").string();
    fs::copy_file(RUVOVAR_DATA "/Reference.hse", house);
    key_with_file(Qt::Key_O, house);
    host::ScopedScript boxes;
    mw->action(29792)->trigger();
    qthost::refresh_all();
    ASSERT_EQ(mw->mdiArea()->subWindowList().size(), 2);
    ASSERT_NE(report_in(mw->mdiArea()->activeSubWindow()), nullptr);
    key(Qt::Key_W);
    ASSERT_EQ(mw->mdiArea()->subWindowList().size(), 1);
    EXPECT_NE(active_house(), nullptr);
    key(Qt::Key_F4);
    EXPECT_EQ(mw->mdiArea()->subWindowList().size(), 0);
    EXPECT_TRUE(boxes.h.shown.empty());
}

// After Calculate the tree keeps the item the user chose and its editor
// stays open.
TEST_F(Day, CalculateKeepsTheChosenItemAndItsEditor) {
    const std::string house = (root / "user" / "Reference.hse").string();
    fs::copy_file(RUVOVAR_DATA "/Reference.hse", house);
    key_with_file(Qt::Key_O, house);
    ASSERT_NO_FATAL_FAILURE(choose_item(mw, QStringLiteral("Main walls")));
    ASSERT_NE(visible<QLineEdit>(mw->mdiArea()->activeSubWindow(), 1061), nullptr);
    app::CPrecheckDlg::Reset();
    ASSERT_NE(calculate(), QStringLiteral("none"));
    QTreeWidget* tree = house_tree(mw);
    ASSERT_NE(tree, nullptr);
    ASSERT_NE(tree->currentItem(), nullptr);
    EXPECT_EQ(tree->currentItem()->text(0), QStringLiteral("Main walls"));
    EXPECT_NE(visible<QLineEdit>(mw->mdiArea()->activeSubWindow(), 1061), nullptr) << "the wall's editor is gone";
}

// The editor pane's one button says what it does: Undo puts back
// what was typed since the page was last applied, and the record keeps it.
TEST_F(Day, EditorUndoChangesPutsBackWhatWasTyped) {
    const std::string house = (root / "user" / "Reference.hse").string();
    fs::copy_file(RUVOVAR_DATA "/Reference.hse", house);
    key_with_file(Qt::Key_O, house);
    ASSERT_NO_FATAL_FAILURE(choose_item(mw, QStringLiteral("Main walls")));
    QMdiSubWindow* sub = mw->mdiArea()->activeSubWindow();
    const QString height = visible<QLineEdit>(sub, 1061)->text();
    QStringList buttons;
    for (QPushButton* b : sub->findChildren<QPushButton*>())
        if (b->isVisible() && b->objectName() == QStringLiteral("ctrl2")) buttons << b->text().remove(QLatin1Char('&'));
    ASSERT_EQ(buttons, QStringList{QStringLiteral("Undo")});
    type_in_editor(mw, 1061, QStringLiteral("6.5"));
    click_button(sub, QStringLiteral("Undo"));
    qthost::refresh_all();
    EXPECT_EQ(visible<QLineEdit>(sub, 1061)->text(), height);
    ASSERT_NO_FATAL_FAILURE(choose_item(mw, QStringLiteral("House")));
    ASSERT_NO_FATAL_FAILURE(choose_item(mw, QStringLiteral("Main walls")));
    EXPECT_EQ(visible<QLineEdit>(mw->mdiArea()->activeSubWindow(), 1061)->text(), height);
}

}  // namespace
