// The desktop program as a user drives it, offscreen: the house window's
// before/after list of window orientations, the rating export with two
// open houses chosen, the import of an older house file with its windows
// in front, and the library windows' toolbars.
#include "qt_test_common.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <cstdlib>
#include <fstream>
#include <map>

#include "app/ruvovar_app.h"
#include "doc/doc_env.h"
#include "model/opening_data.h"
#include "program_fixture.h"
#include "qor/blocks/all.h"
#include "qor/house.h"
#include "records/library_doc.h"
#include "records/weather_doc.h"

namespace {

using namespace program_test;

// The windows' orientations of a house: how many face each way.
std::map<int, int> facings(CHouseDoc* doc) {
    std::map<int, int> n;
    for (int i = 0; i < doc->m_objectList.GetSize(); ++i) {
        CHouseObject* ob = doc->m_objectList.GetAt(i);
        if (ob->IsDeleted() || ob->m_type != kTypeWindow) continue;
        if (auto* w = ob->GetDataAs<CWindowData>()) ++n[w->m_facing];
    }
    return n;
}

// The house window's own toolbar button of a command.
QAction* house_window_action(qthost::MainWindow* mw, unsigned id) {
    QMdiSubWindow* sub = mw->mdiArea()->activeSubWindow();
    if (!sub) return nullptr;
    for (QWidget* w : sub->findChildren<QWidget*>())
        if (auto* fw = dynamic_cast<qthost::FrameWidget*>(w); fw && fw->action(id)) return fw->action(id);
    return nullptr;
}

// A row of a table clicked as a user clicks it.
void click_row(QTreeWidget* table, int row) {
    QTreeWidgetItem* it = table->topLevelItem(row);
    ASSERT_NE(it, nullptr) << row;
    table->scrollToItem(it);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualItemRect(it).center());
    qthost::refresh_all();
}

// An item of a (plain) list box chosen as a user chooses it.
void choose_index(QComboBox* combo, int index) {
    ASSERT_NE(combo, nullptr);
    ASSERT_TRUE(combo->isEnabled());
    ASSERT_LT(index, combo->count());
    combo->setCurrentIndex(index);
    emit combo->activated(index);
    qthost::refresh_all();
}

// A picture of a window for the reader of the run (RUVOVAR_SHOTS names
// the folder; none is written otherwise).
void shot(QWidget* w, const std::string& name) {
    const char* folder = std::getenv("RUVOVAR_SHOTS");
    if (folder && w) w->window()->grab().save(QString::fromStdString(std::string(folder) + "/" + name + ".png"));
}

using DayB = Program;

// The before/after list turns every window of one orientation to another:
// the first two orientations swapped, by a click and by the Down key; a
// mapping that sends two orientations to one is refused with the reason and
// the dialog stays open; the turned windows are kept through save and reopen.
TEST_F(DayB, BeforeAfterListSwapsTwoOrientationsAndTheHouseKeepsThem) {
    const std::string house = (root / "user" / "Turned.hse").string();
    fs::copy_file(RUVOVAR_DATA "/Reference.hse", house);
    key_with_file(Qt::Key_O, house);
    CHouseDoc* doc = active_house();
    ASSERT_NE(doc, nullptr);
    const std::map<int, int> before = facings(doc);
    ASSERT_GT(before.count(1) + before.count(2), 0u) << "the fixture faces neither 1 nor 2";
    QAction* list = house_window_action(mw, 10039);
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->isEnabled());

    // First: 1 -> 2 alone is refused (two orientations to one).
    host::ScopedScript boxes;
    bool refused = false, stayed = false;
    on_next_modal([&](QWidget* dlg) {
        auto* table = visible<QTreeWidget>(dlg, 1419);
        auto* popup = visible<QComboBox>(dlg, 1178);
        ASSERT_NE(table, nullptr);
        ASSERT_NE(popup, nullptr);
        ASSERT_EQ(table->topLevelItemCount(), 8);
        EXPECT_EQ(table->headerItem()->text(0), QStringLiteral("Before"));
        EXPECT_EQ(table->headerItem()->text(2), QStringLiteral("Area"));
        EXPECT_FALSE(popup->isEnabled());  // until a row is chosen
        click_row(table, 0);
        shot(dlg, "beforeafter.en");
        choose_index(popup, 1);
        EXPECT_EQ(table->topLevelItem(0)->text(1), table->topLevelItem(1)->text(0));
        click_button(dlg, QStringLiteral("OK"));
        qthost::refresh_all();
        refused = !boxes.h.shown.empty() && boxes.h.shown.back().text == DocString(2892);
        stayed = dlg->isVisible();
        click_button(dlg, QStringLiteral("Cancel"));
    });
    list->trigger();
    qthost::refresh_all();
    front();
    EXPECT_TRUE(refused);
    EXPECT_TRUE(stayed);
    EXPECT_EQ(facings(doc), before);
    EXPECT_FALSE(doc->IsModified());

    // Then the swap: row 1 -> 2 by a click, Down to row 2, -> 1; OK.
    QString areaOfFirst;
    on_next_modal([&](QWidget* dlg) {
        auto* table = visible<QTreeWidget>(dlg, 1419);
        auto* popup = visible<QComboBox>(dlg, 1178);
        ASSERT_NE(table, nullptr);
        areaOfFirst = table->topLevelItem(0)->text(2);
        click_row(table, 0);
        choose_index(popup, 1);
        table->setFocus();
        QTest::keyClick(table, Qt::Key_Down);
        qthost::refresh_all();
        EXPECT_EQ(popup->currentIndex(), 1) << "the second row shows its own orientation";
        choose_index(popup, 0);
        EXPECT_EQ(table->topLevelItem(1)->text(1), table->topLevelItem(0)->text(0));
        click_button(dlg, QStringLiteral("OK"));
    });
    list->trigger();
    qthost::refresh_all();
    front();
    // The first row's area is the windows facing 1: count x area, "%.2f".
    double area1 = 0;
    for (int i = 0; i < doc->m_objectList.GetSize(); ++i)
        if (auto* w = doc->m_objectList.GetAt(i)->GetDataAs<CWindowData>();
            w && !doc->m_objectList.GetAt(i)->IsDeleted() && w->m_facing == 2)
            area1 += static_cast<double>(w->m_count) * w->m_area;
    EXPECT_EQ(areaOfFirst, QString::number(area1, 'f', 2));
    std::map<int, int> swapped = before;
    std::swap(swapped[1], swapped[2]);
    for (auto it = swapped.begin(); it != swapped.end();) it = it->second == 0 ? swapped.erase(it) : std::next(it);
    EXPECT_EQ(facings(doc), swapped);
    EXPECT_TRUE(doc->IsModified());
    key(Qt::Key_S);
    mw->action(dv::ID_FILE_CLOSE)->trigger();
    qthost::refresh_all();
    key_with_file(Qt::Key_O, house);
    ASSERT_NE(active_house(), nullptr);
    EXPECT_EQ(facings(active_house()), swapped);
}

// The rating export shows its options under its own title; with "two open
// houses" the user chooses the base and the upgraded house: the export is
// named after the base house and its values follow the upgraded house chosen.
TEST_F(DayB, RatingExportOfTwoChosenHouses) {
    const std::string base = (root / "user" / "Base.hse").string(), better = (root / "user" / "Better.hse").string();
    fs::copy_file(RUVOVAR_DATA "/Reference.hse", base);
    fs::copy_file(RUVOVAR_DATA "/Reference.hse", better);
    key_with_file(Qt::Key_O, base);
    key_with_file(Qt::Key_O, better);
    ASSERT_EQ(mw->mdiArea()->subWindowList().size(), 2);
    // (Both in the new rating mode, as the bundled house is.)
    for (CHouseDoc* d : OpenHouseDocuments()) EXPECT_EQ(d->m_programMode, 5);
    // The better house's walls raised, so that its figures differ.
    QTreeWidget* tree = house_tree(mw);
    ASSERT_NE(tree, nullptr);
    click_item(tree, find_item(tree, QStringLiteral("Main walls")));
    qthost::refresh_all();
    type_into(mw->mdiArea()->activeSubWindow(), 1061, QStringLiteral("7.5"));
    key(Qt::Key_S);

    // Exports with the active (better) house: (first, second) chosen by index.
    auto export_pair = [&](int first, int second, QString& title, QStringList& listed) {
        host::ScopedScript boxes;
        on_next_modal([&, first, second](QWidget* dlg) {
            title = dlg->windowTitle();
            shot(dlg, "ratingexport.en");
            // The report form is not asked; the second group is the houses.
            EXPECT_EQ(visible<QAbstractButton>(dlg, 1054), nullptr);
            EXPECT_EQ(visible<QWidget>(dlg, 31100), nullptr) << "an empty report frame";
            auto* two = visible<QAbstractButton>(dlg, 1546);
            ASSERT_NE(two, nullptr);
            QTest::mouseClick(two, Qt::LeftButton);
            qthost::refresh_all();
            on_next_modal([&, first, second](QWidget* sel) {
                auto* a = visible<QComboBox>(sel, 1689);
                auto* b = visible<QComboBox>(sel, 1085);
                ASSERT_NE(a, nullptr);
                ASSERT_NE(b, nullptr);
                shot(sel, "choosehouses.en");
                listed.clear();
                for (int i = 0; i < a->count(); ++i) listed << a->itemText(i);
                choose_index(a, first);
                choose_index(b, second);
                click_button(sel, QStringLiteral("OK"));
            });
            click_button(dlg, QStringLiteral("OK"));
        });
        QAction* exp = mw->action(32858);
        ASSERT_NE(exp, nullptr);
        ASSERT_TRUE(exp->isEnabled());
        exp->trigger();
        qthost::refresh_all();
        front();
        ASSERT_FALSE(boxes.h.shown.empty());
        EXPECT_EQ(boxes.h.shown.back().text.rfind("File created: ", 0), 0u) << boxes.h.shown.back().text;
    };
    auto read = [](const fs::path& p) {
        std::ifstream in(p);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    QString title;
    QStringList listed;
    int baseAt = -1, betterAt = -1;
    // The list is known only once shown: the first run finds the indexes.
    export_pair(0, 0, title, listed);
    EXPECT_EQ(title.toStdString(), dv::load_string(7521));
    ASSERT_EQ(listed.size(), 2);
    for (int i = 0; i < listed.size(); ++i) {
        if (listed[i].startsWith(QStringLiteral("Base.hse"))) baseAt = i;
        if (listed[i].startsWith(QStringLiteral("Better.hse"))) betterAt = i;
    }
    ASSERT_GE(baseAt, 0) << listed.join(';').toStdString();
    ASSERT_GE(betterAt, 0);
    EXPECT_TRUE(listed[baseAt].contains(QString::fromStdString(base)));

    const fs::path baseTsv = root / "user" / "Base-rating.TSV", betterTsv = root / "user" / "Better-rating.TSV";
    fs::remove(baseTsv);
    fs::remove(betterTsv);
    export_pair(baseAt, baseAt, title, listed);
    ASSERT_TRUE(fs::exists(baseTsv));
    EXPECT_FALSE(fs::exists(betterTsv)) << "named after the active house, not the base chosen";
    const std::string same = read(baseTsv);
    export_pair(baseAt, betterAt, title, listed);
    const std::string pair = read(baseTsv);
    EXPECT_FALSE(pair.empty());
    EXPECT_NE(pair, same) << "the upgraded house chosen is not the one exported";
    EXPECT_FALSE(fs::exists(betterTsv));
}

// The import of an older house file: the window already open is put aside,
// the imported house opens modified in a window of its own, in front.
TEST_F(DayB, ImportOfAnOlderHouseFilePutsTheOpenWindowAside) {
    const std::string open = (root / "user" / "Open.hse").string();
    fs::copy_file(RUVOVAR_DATA "/Reference.hse", open);
    // (Windows side by side: a maximised one is covered by the one in front.)
    desk->App().m_bMaxWinds = 0;
    key_with_file(Qt::Key_O, open);
    ASSERT_EQ(mw->mdiArea()->subWindowList().size(), 1);
    QMdiSubWindow* first = mw->mdiArea()->subWindowList().front();
    ASSERT_FALSE(first->isMaximized());
    // An older house file: the bundled house data file, of the layout
    // before this one (versions 8 and 9 are read by this command).
    const std::string old = (root / "user" / "Older.hdf").string();
    fs::copy_file(RUVOVAR_DATA "/Reference.hdf", old);
    host::ScopedScript boxes;
    on_next_modal([old](QWidget* w) { answer_file_dialog(w, old); });
    ASSERT_NO_FATAL_FAILURE(trigger_action(mw, 29809));
    for (const host::Message& m : boxes.h.shown) EXPECT_EQ(m.text.find("Import"), std::string::npos) << m.text;
    // (The import's log opens in a window of its own, behind the house.)
    ASSERT_EQ(mw->mdiArea()->subWindowList().size(), 3);
    QApplication::processEvents();
    EXPECT_TRUE(first->isMinimized());
    CHouseDoc* doc = active_house();
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->GetTitle(), "Older");
    EXPECT_TRUE(doc->IsModified());
    EXPECT_FALSE(mw->mdiArea()->activeSubWindow()->isMinimized());
}

// The weather library opened from the menu is the program's weather
// directory: Save As writes it whole as a weather library file where the user
// says, which opens again with every station and no complaint.
TEST_F(DayB, WeatherLibrarySavedAsAndReopened) {
    auto stations = [&] {
        QTreeWidget* tree = nullptr;
        for (QTreeWidget* tw : mw->mdiArea()->activeSubWindow()->findChildren<QTreeWidget*>())
            if (tw->isVisible()) tree = tw;
        int n = 0;
        if (tree)
            for (QTreeWidgetItemIterator it(tree); *it; ++it) n += (*it)->parent() && (*it)->childCount() == 0;
        return n;
    };
    host::ScopedScript boxes;
    QAction* open = mw->action(29828);
    ASSERT_NE(open, nullptr);
    open->trigger();
    qthost::refresh_all();
    ASSERT_NE(mw->mdiArea()->activeSubWindow(), nullptr);
    auto* lib = dynamic_cast<CWeatherDoc*>(desk->Frame()->GetActiveDocument());
    ASSERT_NE(lib, nullptr);
    const int cities = lib->GetCityCount();
    ASSERT_GT(cities, 1);
    // Save As: the dialog offers the weather library's own kind of file.
    const std::string saved = (root / "user" / "Mine.wea").string();
    QString filter;
    on_next_modal([&](QWidget* w) {
        if (auto* fd = qobject_cast<QFileDialog*>(w)) filter = fd->selectedNameFilter();
        answer_file_dialog(w, saved);
    });
    mw->action(dv::ID_FILE_SAVE_AS)->trigger();
    qthost::refresh_all();
    front();
    EXPECT_TRUE(filter.contains(QStringLiteral("*.wea"))) << filter.toStdString();
    ASSERT_TRUE(fs::exists(saved));
    EXPECT_FALSE(lib->IsModified());
    mw->action(dv::ID_FILE_CLOSE)->trigger();
    qthost::refresh_all();
    ASSERT_EQ(mw->mdiArea()->subWindowList().size(), 0);
    key_with_file(Qt::Key_O, saved);
    auto* again = dynamic_cast<CWeatherDoc*>(desk->Frame()->GetActiveDocument());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetCityCount(), cities);
    EXPECT_EQ(stations(), cities);
    for (const host::Message& m : boxes.h.shown) ADD_FAILURE() << "a box came: " << m.text;
}

// The code library's tree shows an arrow on every closed category; Right
// opens it, Left closes it again; a double-click renames nothing.
TEST_F(DayB, CodeLibraryCategoriesOpenWithTheirArrowsAndKeys) {
    QAction* open = mw->action(29789);
    ASSERT_NE(open, nullptr);
    open->trigger();
    qthost::refresh_all();
    ASSERT_NE(mw->mdiArea()->activeSubWindow(), nullptr);
    QTreeWidget* tree = nullptr;
    for (QTreeWidget* tw : mw->mdiArea()->activeSubWindow()->findChildren<QTreeWidget*>())
        if (tw->isVisible()) tree = tw;
    ASSERT_NE(tree, nullptr);
    // A closed category that holds codes.
    auto closed = [&]() -> QTreeWidgetItem* {
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            if ((*it)->childCount() == 0 && (*it)->childIndicatorPolicy() == QTreeWidgetItem::ShowIndicator) return *it;
        return nullptr;
    };
    QTreeWidgetItem* cat = closed();
    ASSERT_NE(cat, nullptr) << "no closed category with its arrow";
    const QString name = cat->text(0);
    auto item = [&]() -> QTreeWidgetItem* {
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            if ((*it)->text(0) == name) return *it;
        return nullptr;
    };
    // Right opens it: its codes show.
    click_item(tree, cat);
    qthost::refresh_all();
    tree->setFocus();
    QTest::keyClick(tree, Qt::Key_Right);
    qthost::refresh_all();
    ASSERT_NE(item(), nullptr);
    EXPECT_GT(item()->childCount(), 0);
    EXPECT_TRUE(item()->isExpanded());
    shot(mw, "codelib.en");
    // Left closes it, its arrow stays; a double-click renames nothing.
    QTest::keyClick(tree, Qt::Key_Left);
    qthost::refresh_all();
    ASSERT_NE(item(), nullptr);
    EXPECT_EQ(item()->childCount(), 0);
    EXPECT_EQ(item()->childIndicatorPolicy(), QTreeWidgetItem::ShowIndicator);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item()).center());
    QTest::qWait(50);
    qthost::refresh_all();
    ASSERT_NE(item(), nullptr);
    EXPECT_EQ(tree->findChild<QLineEdit*>(), nullptr) << "a double-click began a rename";
    EXPECT_EQ(item()->text(0), name);
}

// Add to Upgrades from the house tree's context menu: the upgrade row opens
// at a height that shows the new upgrade, chosen in it.
TEST_F(DayB, AddToUpgradesOpensTheUpgradeRowWithTheNewUpgrade) {
    const std::string house = (root / "user" / "Up.hse").string();
    fs::copy_file(RUVOVAR_DATA "/Reference.hse", house);
    // The upgrade row was left closed, and once remembered far too low.
    key_with_file(Qt::Key_O, house);
    desk->App().m_bShowEnUpgrades = 0;
    desk->App().m_nEnUpgradePaneHeight = 25;
    QTreeWidget* tree = house_tree(mw);
    ASSERT_NE(tree, nullptr);
    QTreeWidgetItem* walls = find_item(tree, QStringLiteral("Main walls"));
    ASSERT_NE(walls, nullptr);
    click_item(tree, walls);
    qthost::refresh_all();
    // The context menu's Add to Upgrades, chosen with the keyboard.
    bool chosen = false;
    QTimer pick;
    pick.setInterval(20);
    QObject::connect(&pick, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        pick.stop();
        for (QAction* a : menu->actions())
            if (a->text().remove(QLatin1Char('&')) == QStringLiteral("Add to Upgrades")) {
                menu->setActiveAction(a);
                chosen = true;
            }
        QTest::keyClick(menu, chosen ? Qt::Key_Return : Qt::Key_Escape);
    });
    pick.start();
    emit tree->customContextMenuRequested(tree->visualItemRect(walls).center());
    qthost::refresh_all();
    ASSERT_TRUE(chosen);
    CHouseDoc* doc = active_house();
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->m_upgrades.GetCount(), 1);
    // The upgrade tree: shown, tall enough for a few rows, the new upgrade chosen.
    QTreeWidget* ups = nullptr;
    for (QTreeWidget* tw : mw->mdiArea()->activeSubWindow()->findChildren<QTreeWidget*>())
        if (tw != tree && tw->isHeaderHidden() && tw->isVisible() && find_item(tw, QStringLiteral("Main walls"))) ups = tw;
    ASSERT_NE(ups, nullptr) << "the upgrade row did not open";
    EXPECT_GE(ups->height(), 60);
    shot(mw, "addtoupgrades.en");
    ASSERT_NE(ups->currentItem(), nullptr);
    EXPECT_EQ(ups->currentItem()->text(0), QStringLiteral("Main walls"));
    EXPECT_EQ(desk->App().m_bShowEnUpgrades, 1);
    // The upgrade's Effective RSI comes from its wall code: the field takes
    // no typing and looks it (the window's colour behind it, not a field's).
    QLineEdit* rsi = nullptr;
    for (QLineEdit* e : mw->mdiArea()->activeSubWindow()->findChildren<QLineEdit*>(QStringLiteral("ctrl1064")))
        if (e->isVisible() && e->mapTo(mw, QPoint(0, 0)).y() > ups->mapTo(mw, QPoint(0, 0)).y()) rsi = e;
    ASSERT_NE(rsi, nullptr);
    ASSERT_TRUE(rsi->isReadOnly());
    EXPECT_EQ(rsi->palette().color(QPalette::Base), QApplication::palette(rsi).color(QPalette::Window));
    QLineEdit* height = visible<QLineEdit>(mw->mdiArea()->activeSubWindow(), 1061);
    ASSERT_NE(height, nullptr);
    EXPECT_FALSE(height->isReadOnly());
    EXPECT_EQ(height->palette().color(QPalette::Base), QApplication::palette(height).color(QPalette::Base));
    const QString shownRsi = rsi->text();
    QTest::mouseClick(rsi, Qt::LeftButton);
    QTest::keyClicks(rsi, QStringLiteral("5.5"));
    QTest::keyClick(rsi, Qt::Key_Tab);
    qthost::refresh_all();
    EXPECT_EQ(rsi->text(), shownRsi);
}

// In French the results window writes its figures with a decimal comma (as
// the pre-calculation window does), the same figures as in English; the
// status bar's keyboard indicators are French too.
TEST_F(DayB, FrenchResultsTakeADecimalComma) {
    const std::string house = (root / "user" / "Fr.hse").string();
    fs::copy_file(RUVOVAR_DATA "/Reference.hse", house);
    key_with_file(Qt::Key_O, house);
    const QString english = calculate();
    ASSERT_TRUE(english.contains(QLatin1Char('.'))) << english.toStdString();
    EXPECT_EQ(mw->pane(2)->text(), QStringLiteral("CAP"));
    stop();
    language = 1;
    start();
    key_with_file(Qt::Key_O, house);
    const QString french = calculate();
    EXPECT_FALSE(french.contains(QLatin1Char('.'))) << french.toStdString();
    EXPECT_EQ(QString(french).replace(QLatin1Char(','), QLatin1Char('.')), english);
    EXPECT_EQ(mw->pane(2)->text(), QStringLiteral("MAJ"));
}

// In French the orientation list and the rating export's options speak
// French: their headings, title and choices.
TEST_F(DayB, FrenchOrientationListAndRatingExportOptions) {
    stop();
    language = 1;
    start();
    const std::string house = (root / "user" / "Fr.hse").string();
    fs::copy_file(RUVOVAR_DATA "/Reference.hse", house);
    key_with_file(Qt::Key_O, house);
    QString before, area, title, houses;
    on_next_modal([&](QWidget* dlg) {
        auto* table = visible<QTreeWidget>(dlg, 1419);
        ASSERT_NE(table, nullptr);
        before = table->headerItem()->text(0);
        area = table->topLevelItem(0)->text(2);
        click_row(table, 2);
        shot(dlg, "beforeafter.fr");
        click_button(dlg, QStringLiteral("Annuler"));
    });
    QAction* list = house_window_action(mw, 10039);
    ASSERT_NE(list, nullptr);
    list->trigger();
    qthost::refresh_all();
    front();
    EXPECT_EQ(before, QStringLiteral("Avant"));
    EXPECT_TRUE(area.contains(QLatin1Char(','))) << area.toStdString();
    on_next_modal([&](QWidget* dlg) {
        title = dlg->windowTitle();
        if (auto* two = visible<QAbstractButton>(dlg, 1546)) houses = two->text();
        shot(dlg, "ratingexport.fr");
        click_button(dlg, QStringLiteral("Annuler"));
    });
    mw->action(32858)->trigger();
    qthost::refresh_all();
    front();
    EXPECT_EQ(title, QStringLiteral("Exportation de la cote"));
    EXPECT_TRUE(houses.startsWith(QStringLiteral("Deux maisons ouvertes"))) << houses.toStdString();
}

// In French an editor's numeric field shows a decimal comma and takes one
// typed: the wall height typed as "6,5" in French and as "6.5" in English
// gives the same saved house (`ruvovar --calculate` of both agree), and the
// field shows the height with a comma in French.
TEST_F(DayB, FrenchEditorTakesADecimalComma) {
    struct Run {
        int language;
        QString typed;
        std::string file;
        QString shown, left;
        float height = 0;
    } runs[] = {{1, QStringLiteral("6,5"), (root / "user" / "WallFr.hse").string(), {}, {}},
                {0, QStringLiteral("6.5"), (root / "user" / "WallEn.hse").string(), {}, {}}};
    auto wall_height = [](CHouseDoc* d) {
        for (int i = 0; d && i < d->m_objectList.GetSize(); ++i)
            if (auto* w = d->m_objectList.GetAt(i)->GetDataAs<CWallData>()) return w->m_height;
        return 0.0f;
    };
    for (Run& r : runs) {
        SCOPED_TRACE(r.language);
        stop();
        language = r.language;
        start();
        fs::copy_file(RUVOVAR_DATA "/Reference.hse", r.file);
        key_with_file(Qt::Key_O, r.file);
        // The tree's root is named in the language; the walls by the house.
        ASSERT_NO_FATAL_FAILURE(choose_item_in_any_tree(mw, QStringLiteral("Main walls")));
        QLineEdit* height = visible<QLineEdit>(mw->mdiArea()->activeSubWindow(), 1061);
        ASSERT_NE(height, nullptr);
        r.shown = height->text();
        retype(height, r.typed);
        QTest::keyClick(height, Qt::Key_Tab);
        qthost::refresh_all();
        r.left = height->text();
        shot(mw, r.language ? "walleditor.fr" : "walleditor.en");
        key(Qt::Key_S);
        mw->action(dv::ID_FILE_CLOSE)->trigger();
        qthost::refresh_all();
        key_with_file(Qt::Key_O, r.file);
        r.height = wall_height(active_house());
    }
    EXPECT_TRUE(runs[0].shown.contains(QLatin1Char(','))) << runs[0].shown.toStdString();
    EXPECT_FALSE(runs[0].shown.contains(QLatin1Char('.'))) << runs[0].shown.toStdString();
    EXPECT_EQ(QString(runs[0].shown).replace(QLatin1Char(','), QLatin1Char('.')), runs[1].shown);
    EXPECT_TRUE(runs[0].left.startsWith(QStringLiteral("6,5"))) << runs[0].left.toStdString();
    EXPECT_TRUE(runs[1].left.startsWith(QStringLiteral("6.5"))) << runs[1].left.toStdString();
    EXPECT_FLOAT_EQ(runs[0].height, 6.5f);
    EXPECT_FLOAT_EQ(runs[1].height, 6.5f);
    const std::string fr = calculate_with_cli((root / "cli").string(), runs[0].file);
    const std::string en = calculate_with_cli((root / "cli").string(), runs[1].file);
    const std::string bundled = calculate_with_cli((root / "cli").string(), RUVOVAR_DATA "/Reference.hse");
    const double heatFr = figure(fr, R"(Annual space heating:\s+([0-9.]+) MJ)");
    ASSERT_GT(heatFr, 0) << fr;
    EXPECT_EQ(heatFr, figure(en, R"(Annual space heating:\s+([0-9.]+) MJ)")) << fr << en;
    EXPECT_EQ(figure(fr, R"(Natural gas\s+([0-9.]+) m3)"), figure(en, R"(Natural gas\s+([0-9.]+) m3)"));
    // The typed height reached the calculation (taller walls lose more).
    EXPECT_GT(heatFr, figure(bundled, R"(Annual space heating:\s+([0-9.]+) MJ)") * 1.05) << fr << bundled;
}

// The weather and fuel-cost library windows name their import and export
// buttons as what they do there (legacy library files), not as the main
// window's import of an older house.
TEST_F(DayB, LibraryToolbarsNameTheirLegacyImportAndExport) {
    for (const char* file : {"/StdLibs/SampleWeather.wea", "/StdLibs/FuelLib.flc"}) {
        SCOPED_TRACE(file);
        const fs::path src = fs::path(RUVOVAR_DATA) / fs::path(file).relative_path();
        if (!fs::exists(src)) {
            ADD_FAILURE() << "no bundled library " << src;
            continue;
        }
        const std::string lib = (root / "user" / src.filename()).string();
        fs::copy_file(src, lib, fs::copy_options::overwrite_existing);
        key_with_file(Qt::Key_O, lib);
        QAction* imp = house_window_action(mw, 29809);
        ASSERT_NE(imp, nullptr);
        const QString shown = imp->text() + imp->toolTip();
        EXPECT_FALSE(shown.contains(QStringLiteral("House"))) << shown.toStdString();
        EXPECT_TRUE(shown.contains(QStringLiteral("Legacy"))) << shown.toStdString();
        mw->action(dv::ID_FILE_CLOSE)->trigger();
        qthost::refresh_all();
    }
}

// Every kind of library opened from its menu command: the bundled one of
// the program folder.  An edit typed into one of its pages, then Ctrl+S:
// the bundled library is the user's copy, saved under a name of the user's
// (the dialog opens in the user's data folder; the bundled file itself is
// refused with why and the dialog asks again), the program folder's file
// left as it was; the copy opened again shows the edit.  With changes,
// Ctrl+W asks first: Cancel keeps the window, No drops them.
TEST_F(DayB, EveryLibraryKindEditedAndSavedTheBundledOneAsACopy) {
    struct Kind {
        unsigned command;
        const char* bundled;
        const char* item;  // the tree item whose page is edited
        unsigned field;    // its field, and the texts typed there
        const char *first, *second;
    };
    const Kind kinds[] = {
        {app::ID_OPEN_ECONOMICS, "StdLibs/econLib.eda", "General rates and periods", 1333, "3.25", "4.5"},
        {app::ID_OPEN_FUELCOST, "StdLibs/FuelLib.flc", "BC-ELEC", 1167, "12", "13"},
        {app::ID_OPEN_REPORTTEXT, "StdLibs/ReportText.rpl", "Add attic insulation", 1543, "2400", "2500"},
        {app::ID_OPEN_CODELIB, "StdLibs/codeLib.cod", "WALL2X6", 1346, "Studs of my copy", "Studs dropped"},
        {app::ID_OPEN_WEATHER, "StdLibs/SampleWeather.wea", "Vancouver", 1158, "49.5", "50.5"},
    };
    auto window_tree = [&]() -> QTreeWidget* {
        QMdiSubWindow* sub = mw->mdiArea()->activeSubWindow();
        if (!sub) return nullptr;
        for (QTreeWidget* tw : sub->findChildren<QTreeWidget*>())
            if (tw->isVisible()) return tw;
        return nullptr;
    };
    // The field of the page the item shows, the item chosen by a click
    // (its category opened first, as its arrow opens it).
    auto field_of = [&](const Kind& k) -> QLineEdit* {
        for (int pass = 0; pass < 2; ++pass) {
            QTreeWidget* tree = window_tree();
            if (!tree) return nullptr;
            QTreeWidgetItem* it = find_item(tree, QString::fromUtf8(k.item));
            if (!it) {
                for (int i = 0; i < tree->topLevelItemCount(); ++i)
                    if (!tree->topLevelItem(i)->isExpanded()) tree->topLevelItem(i)->setExpanded(true);
                QApplication::processEvents();
                qthost::refresh_all();
                continue;
            }
            // (A click on the chosen item would rename it.)
            if (tree->currentItem() != it) click_item(tree, it);
            qthost::refresh_all();
            return visible<QLineEdit>(mw->mdiArea()->activeSubWindow(), k.field);
        }
        return nullptr;
    };
    auto type = [&](QLineEdit* field, const char* text) {
        retype(field, QString::fromUtf8(text));
        QTest::keyClick(field, Qt::Key_Tab);
        qthost::refresh_all();
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.bundled);
        const fs::path bundled = fs::path(programFolder) / k.bundled;
        ASSERT_TRUE(fs::exists(bundled));
        const auto before = fs::last_write_time(bundled);
        const std::uintmax_t size = fs::file_size(bundled);
        host::ScopedScript boxes;
        if (k.command == app::ID_OPEN_WEATHER) {
            // (The menu's weather command opens the weather directory: the
            // bundled weather library is opened by name.)
            key_with_file(Qt::Key_O, bundled.string());
        } else {
            trigger_action(mw, k.command);
        }
        auto* lib = dynamic_cast<CLibraryDocument*>(desk->Frame()->GetActiveDocument());
        ASSERT_NE(lib, nullptr);
        ASSERT_EQ(fs::path(lib->GetPathName()), bundled);
        {
            QLineEdit* field = field_of(k);
            ASSERT_NE(field, nullptr) << "no field " << k.field;
            type(field, k.first);
            // A city's name: typed in its tree label.
        }
        EXPECT_TRUE(lib->IsModified());

        // Ctrl+W: asked; Cancel keeps the window and the edit.
        boxes.h.answers.push_back(host::IDCANCEL);
        key(Qt::Key_W);
        ASSERT_FALSE(boxes.h.shown.empty()) << "closed without asking";
        EXPECT_NE(boxes.h.shown.back().text.find("Save changes"), std::string::npos) << boxes.h.shown.back().text;
        ASSERT_EQ(desk->Frame()->GetActiveDocument(), lib);

        // Ctrl+S: the dialog in the user's folder; the bundled file refused.
        const std::string copy = (root / "user" / ("Mine" + bundled.extension().string())).string();
        QString folder;
        std::size_t refusals = 0;
        on_next_modal([&](QWidget* w) {
            auto* fd = qobject_cast<QFileDialog*>(w);
            ASSERT_NE(fd, nullptr);
            folder = fd->directory().absolutePath();
            const std::size_t seen = boxes.h.shown.size();
            fd->selectFile(QString::fromStdString(bundled.string()));
            static_cast<QDialog*>(fd)->done(QDialog::Accepted);
            on_next_modal([&, seen](QWidget* again) {
                refusals = boxes.h.shown.size() - seen;
                answer_file_dialog(again, copy);
            });
        });
        key(Qt::Key_S);
        ASSERT_TRUE(wait_for([&] { return fs::exists(copy); })) << "no copy saved";
        EXPECT_EQ(fs::path(folder.toStdString()), root / "user");
        ASSERT_EQ(refusals, 1u);
        EXPECT_NE(boxes.h.shown.back().text.find("program folder"), std::string::npos) << boxes.h.shown.back().text;
        EXPECT_EQ(fs::last_write_time(bundled), before);
        EXPECT_EQ(fs::file_size(bundled), size);
        EXPECT_EQ(lib->GetPathName(), copy);
        EXPECT_FALSE(lib->IsModified());
        qthost::refresh_all();
        const QString title = mw->mdiArea()->activeSubWindow()->windowTitle();
        EXPECT_TRUE(title.startsWith(QString::fromStdString(fs::path(copy).filename().string()))) << title.toStdString();

        // Another edit dropped: Ctrl+W asks, No closes without saving.
        {
            QLineEdit* field = field_of(k);
            ASSERT_NE(field, nullptr);
            type(field, k.second);
        }
        const std::size_t asked = boxes.h.shown.size();
        boxes.h.answers.push_back(host::IDNO);
        key(Qt::Key_W);
        EXPECT_EQ(boxes.h.shown.size(), asked + 1);
        ASSERT_TRUE(mw->mdiArea()->subWindowList().isEmpty());

        // The copy holds the first edit.
        key_with_file(Qt::Key_O, copy);
        {
            QLineEdit* field = field_of(k);
            ASSERT_NE(field, nullptr);
            const QString shown = field->text();
            if (k.field == 1346)
                EXPECT_EQ(shown, QString::fromUtf8(k.first));
            else
                EXPECT_DOUBLE_EQ(number(shown), std::stod(k.first)) << shown.toStdString();
        }
        mw->action(dv::ID_FILE_CLOSE)->trigger();
        qthost::refresh_all();
        ASSERT_TRUE(mw->mdiArea()->subWindowList().isEmpty());
    }
}

}  // namespace
