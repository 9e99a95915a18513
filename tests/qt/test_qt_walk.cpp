// Two and three houses open in the desktop program, offscreen, and a
// seeded random walk over the window commands a user gives them: Ctrl+Tab,
// Ctrl+F6, Tile, Cascade, the Window menu's entries, a window maximised or
// put back by a double click on its title, clicks on the editor's tabs, the
// house tree and the toolbars, Tab and Return.  The program stays up, the
// window chosen in the Window menu comes forward, and at the end every
// house window can be brought forward and shows itself in the workspace.
#include "qt_test_common.h"

#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTabBar>
#include "controls/precheck_dlg.h"
#include <cstdlib>
#include <random>
#include <set>
#include <sstream>

#include "program_fixture.h"

namespace {

using namespace program_test;

// The Window menu of the main window.
QMenu* window_menu(qthost::MainWindow* mw) {
    for (QAction* a : mw->menuBar()->actions())
        if (a->menu() && a->text().remove(QLatin1Char('&')) == QStringLiteral("Window")) return a->menu();
    return nullptr;
}

// The Window menu's entries for the open windows ("1 A.hse" ...), as the
// menu shows them when it opens.
QList<QAction*> window_entries(qthost::MainWindow* mw) {
    QMenu* m = window_menu(mw);
    QList<QAction*> out;
    if (!m) return out;
    emit m->aboutToShow();
    for (QAction* a : m->actions())
        if (a->isCheckable() && !a->text().isEmpty() && a->text().at(0) == QLatin1Char('&')) out << a;
    return out;
}

// The title bar of a document window double-clicked (maximises it, or
// puts a maximised one back).
void double_click_title(QMdiSubWindow* sub) {
    if (sub->isMaximized()) {
        sub->showNormal();  // (its title bar is the main window's menu bar then)
        return;
    }
    QStyleOptionTitleBar o;
    o.initFrom(sub);
    const int height = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, &o, sub);
    QTest::mouseDClick(sub, Qt::LeftButton, {}, QPoint(sub->width() / 3, height / 2));
}

struct Walk : Program {
    // A picture of the main window for the reader of the run (RUVOVAR_SHOTS
    // names the folder; none is written otherwise).
    void shot(const std::string& name) {
        if (const char* folder = std::getenv("RUVOVAR_SHOTS"))
            mw->grab().save(QString::fromStdString(std::string(folder) + "/" + name + ".png"));
    }
    std::vector<std::string> houses;
    std::ostringstream trail;
    // Copies of the reference house opened with Ctrl+O.
    void open_house(const std::string& name) {
        const std::string house = (root / "user" / name).string();
        fs::copy_file(RUVOVAR_DATA "/Reference.hse", house, fs::copy_options::overwrite_existing);
        front();
        if (QWidget* w = QApplication::activeWindow(); w != mw)
            ADD_FAILURE() << "in front: " << (w ? w->windowTitle().toStdString() : "nothing") << " "
                          << (w ? w->metaObject()->className() : "");
        key_with_file(Qt::Key_O, house);
        houses.push_back(name);
    }
    std::string titles() const {
        std::string t;
        for (QMdiSubWindow* s : mw->mdiArea()->subWindowList()) t += s->windowTitle().toStdString() + " | ";
        return t;
    }
    // The house windows (report windows left aside).
    std::vector<QMdiSubWindow*> house_windows() const {
        std::vector<QMdiSubWindow*> out;
        for (QMdiSubWindow* s : mw->mdiArea()->subWindowList())
            if (s->windowTitle().contains(QStringLiteral(".hse"))) out.push_back(s);
        return out;
    }
    // The window in front in the workspace is the one the program works
    // on, and it shows itself there.
    void expect_front_is_active(const std::string& after) {
        QMdiSubWindow* sub = mw->mdiArea()->activeSubWindow();
        ASSERT_NE(sub, nullptr) << after;
        auto* child = desk->Frame()->MDIGetActive();
        ASSERT_NE(child, nullptr) << after;
        EXPECT_EQ(mw->subWindowOf(child), sub) << after << "\n" << trail.str();
        EXPECT_TRUE(sub->isVisible()) << after;
        EXPECT_TRUE(mw->mdiArea()->viewport()->rect().intersects(sub->geometry())) << after;
    }
    // One command of the walk, chosen by `pick`.
    void step(int pick, std::mt19937& rng) {
        QMdiSubWindow* sub = mw->mdiArea()->activeSubWindow();
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : mw;
        switch (pick) {
            case 0:
                trail << "Ctrl+Tab ";
                QTest::keyClick(focus, Qt::Key_Tab, Qt::ControlModifier);
                break;
            case 1:
                trail << "Ctrl+F6 ";
                QTest::keyClick(focus, Qt::Key_F6, Qt::ControlModifier);
                break;
            case 2:
                trail << "Tile ";
                trigger_action(mw, dv::ID_WINDOW_TILE_HORZ);
                break;
            case 3:
                trail << "Cascade ";
                trigger_action(mw, dv::ID_WINDOW_CASCADE);
                break;
            case 4: {
                const QList<QAction*> entries = window_entries(mw);
                if (entries.isEmpty()) break;
                const int i = static_cast<int>(rng() % entries.size());
                trail << "Window:" << i << ' ';
                const QString text = entries[i]->text();
                entries[i]->trigger();
                qthost::refresh_all();
                QApplication::processEvents();
                // The window chosen is in front, and the menu marks it.
                QMdiSubWindow* now = mw->mdiArea()->activeSubWindow();
                ASSERT_NE(now, nullptr);
                EXPECT_TRUE(text.endsWith(now->windowTitle())) << text.toStdString() << " chosen, "
                                                               << now->windowTitle().toStdString() << " in front\n"
                                                               << trail.str();
                break;
            }
            case 5:
                if (!sub) break;
                trail << "title ";
                double_click_title(sub);
                break;
            case 6: {
                if (!sub) break;
                std::vector<std::pair<QTabBar*, int>> tabs;
                for (QTabBar* bar : sub->findChildren<QTabBar*>())
                    if (bar->isVisible())
                        for (int i = 0; i < bar->count(); ++i) tabs.emplace_back(bar, i);
                if (tabs.empty()) break;
                auto [bar, i] = tabs[rng() % tabs.size()];
                trail << "tab:" << i << ' ';
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
                break;
            }
            case 7: {
                QTreeWidget* tree = house_tree(mw);
                if (!tree) break;
                std::vector<QTreeWidgetItem*> items;
                for (QTreeWidgetItemIterator it(tree); *it; ++it) items.push_back(*it);
                QTreeWidgetItem* item = items[rng() % items.size()];
                trail << "tree:" << item->text(0).toStdString() << ' ';
                click_item(tree, item);
                break;
            }
            case 8: {
                // A button of the house window's own toolbar (summary,
                // hierarchy, rotate, before/after, upgrades).
                if (!sub) break;
                std::vector<QAction*> acts;
                for (QToolBar* bar : sub->findChildren<QToolBar*>())
                    if (bar->isVisible())
                        for (QAction* a : bar->actions())
                            if (a->isEnabled() && !a->isSeparator() && bar->widgetForAction(a)) acts.push_back(a);
                if (acts.empty()) break;
                QAction* a = acts[rng() % acts.size()];
                trail << "bar:" << a->text().toStdString() << ' ';
                // A dialog it opens is closed again.
                QTimer watch;
                watch.setInterval(20);
                QObject::connect(&watch, &QTimer::timeout, [] {
                    if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
                });
                watch.start();
                QToolBar* bar = nullptr;
                for (QToolBar* b : sub->findChildren<QToolBar*>())
                    if (b->actions().contains(a)) bar = b;
                QTest::mouseClick(bar->widgetForAction(a), Qt::LeftButton);
                watch.stop();
                // (The window system gives the main window the keyboard
                // back after a dialog; the offscreen one does not.)
                front();
                break;
            }
            case 9:
                trail << "Tab ";
                QTest::keyClick(focus, Qt::Key_Tab);
                break;
            case 10:
                trail << "Return ";
                QTest::keyClick(focus, Qt::Key_Return);
                break;
            case 11:
                trail << "Shift+Tab ";
                QTest::keyClick(focus, Qt::Key_Backtab, Qt::ShiftModifier);
                break;
        }
        qthost::refresh_all();
        QApplication::processEvents();
        // The window keys bring another window forward.
        if ((pick == 0 || pick == 1) && sub && mw->mdiArea()->subWindowList().size() > 1)
            EXPECT_NE(mw->mdiArea()->activeSubWindow(), sub)
                << "active " << (QApplication::activeWindow() ? QApplication::activeWindow()->metaObject()->className() : "none") << " "
                << (QApplication::activeWindow() ? QApplication::activeWindow()->windowTitle().toStdString() : "")
                << " focus " << (focus ? focus->metaObject()->className() : "none") << " modal " << (QApplication::activeModalWidget() != nullptr) << " popup " << (QApplication::activePopupWidget() != nullptr) << "\n" << trail.str();
    }
    void walk(unsigned seed, int steps) {
        std::mt19937 rng(seed);
        for (int n = 0; n < steps; ++n) {
            // Toolbar buttons (which may open a dialog) come less often.
            int pick = static_cast<int>(rng() % 13);
            if (pick == 12) pick = static_cast<int>(rng() % 8);
            ASSERT_NO_FATAL_FAILURE(step(pick, rng)) << trail.str();
            // Every step leaves no dialog behind (a stray one is closed).
            if (QWidget* m = QApplication::activeModalWidget())
                if (auto* d = qobject_cast<QDialog*>(m)) d->reject();
            if (n % 25 == 24) ASSERT_NO_FATAL_FAILURE(expect_front_is_active("step " + std::to_string(n)));
        }
    }
    // Every house window chosen in the Window menu comes forward and shows
    // itself.
    void expect_every_window_reachable() {
        const QList<QAction*> entries = window_entries(mw);
        ASSERT_EQ(entries.size(), mw->mdiArea()->subWindowList().size()) << trail.str();
        ASSERT_GE(static_cast<int>(house_windows().size()), 2) << titles();
        for (int i = 0; i < entries.size(); ++i) {
            const QString text = window_entries(mw)[i]->text();
            window_entries(mw)[i]->trigger();
            qthost::refresh_all();
            QApplication::processEvents();
            QMdiSubWindow* now = mw->mdiArea()->activeSubWindow();
            ASSERT_NE(now, nullptr);
            EXPECT_TRUE(text.endsWith(now->windowTitle())) << text.toStdString();
            ASSERT_NO_FATAL_FAILURE(expect_front_is_active(text.toStdString()));
            EXPECT_TRUE(now->widget() && now->widget()->isVisible()) << text.toStdString();
        }
    }
};

// Tile and Cascade place every window where it can be seen: side by side
// (none covering another), then in steps (each a title bar lower).
TEST_F(Walk, TileAndCascadeArrangeTheHouseWindows) {
    host::ScopedScript boxes;
    open_house("A.hse");
    open_house("B.hse");
    trigger_action(mw, dv::ID_WINDOW_TILE_HORZ);
    auto wins = house_windows();
    ASSERT_EQ(wins.size(), 2u);
    EXPECT_FALSE(wins[0]->geometry().intersects(wins[1]->geometry()))
        << "tiled windows overlap";
    for (QMdiSubWindow* w : wins) EXPECT_TRUE(mw->mdiArea()->viewport()->rect().contains(w->geometry()));
    shot("walk-tiled");
    trigger_action(mw, dv::ID_WINDOW_CASCADE);
    shot("walk-cascaded");
    wins = house_windows();
    EXPECT_NE(wins[0]->geometry().topLeft(), wins[1]->geometry().topLeft()) << "cascaded windows on one place";
    // Maximised, then tiled: both are side by side again.
    wins[0]->showMaximized();
    qthost::refresh_all();
    trigger_action(mw, dv::ID_WINDOW_TILE_HORZ);
    wins = house_windows();
    EXPECT_FALSE(wins[0]->isMaximized());
    EXPECT_FALSE(wins[0]->geometry().intersects(wins[1]->geometry()));
    // Three windows (and the wider pages of a library window): each within
    // its tile, none over another.
    open_house("C.hse");
    trigger_action(mw, app::ID_OPEN_ECONOMICS);
    trigger_action(mw, dv::ID_WINDOW_TILE_HORZ);
    shot("walk-tiled-four");
    const QList<QMdiSubWindow*> all = mw->mdiArea()->subWindowList();
    ASSERT_EQ(all.size(), 4);
    for (int i = 0; i < all.size(); ++i) {
        EXPECT_TRUE(mw->mdiArea()->viewport()->rect().contains(all[i]->geometry()))
            << all[i]->windowTitle().toStdString() << " beyond the area";
        for (int j = i + 1; j < all.size(); ++j)
            EXPECT_FALSE(all[i]->geometry().intersects(all[j]->geometry()))
                << all[i]->windowTitle().toStdString() << " over " << all[j]->windowTitle().toStdString();
    }
}

// The random walk over two houses, then (in a case of its own, to run
// beside it) over three: 360 commands in all.
TEST_F(Walk, WindowCommandsOverTwoHousesKeepEveryWindowReachable) {
    host::ScopedScript boxes;
    open_house("A.hse");
    open_house("B.hse");
    ASSERT_EQ(house_windows().size(), 2u);
    walk(115, 180);
    ASSERT_NO_FATAL_FAILURE(expect_every_window_reachable());
}

TEST_F(Walk, WindowCommandsOverThreeHousesKeepEveryWindowReachable) {
    host::ScopedScript boxes;
    open_house("A.hse");
    open_house("B.hse");
    open_house("C.hse");
    ASSERT_EQ(house_windows().size(), 3u) << titles();
    walk(1150, 180);
    ASSERT_NO_FATAL_FAILURE(expect_every_window_reachable());
}

// The sequence that brought the program down: two copies of one house,
// maximised, then the window keys, Tile, Cascade and clicks.
TEST_F(Walk, TwoCopiesOfOneHouseMaximisedSurviveTheWindowKeys) {
    host::ScopedScript boxes;
    const std::string house = (root / "user" / "Reference.hse").string();
    fs::copy_file(RUVOVAR_DATA "/Reference.hse", house);
    key_with_file(Qt::Key_O, house);
    // (The second Open of the same file brings the open window forward or
    // opens it again; either way the walk goes on.)
    key_with_file(Qt::Key_O, house);
    open_house("Reference2.hse");
    for (QMdiSubWindow* w : house_windows()) {
        w->showMaximized();
        qthost::refresh_all();
    }
    std::mt19937 rng(7);
    for (int pick : {0, 0, 1, 6, 10, 7, 9, 2, 3, 0, 1, 7, 10, 10, 6, 8, 5, 5, 0, 1, 2, 5, 3, 0})
        ASSERT_NO_FATAL_FAILURE(step(pick, rng)) << trail.str();
    ASSERT_NO_FATAL_FAILURE(expect_every_window_reachable());
}

}  // namespace

namespace {

using namespace program_test;

// Ctrl+Tab and Ctrl+F6 bring each window forward in turn, wherever the
// keyboard is (the tree, the main window); Ctrl+Shift+F6 goes back; a
// maximised window in front passes its state to the next one.
TEST_F(Walk, TheWindowKeysBringEachWindowForwardInTurn) {
    host::ScopedScript boxes;
    open_house("A.hse");
    open_house("B.hse");
    open_house("C.hse");
    auto front_title = [&] { return mw->mdiArea()->activeSubWindow()->windowTitle().left(5).toStdString(); };
    auto press = [&](QWidget* on, Qt::Key k, Qt::KeyboardModifiers m) {
        QTest::keyClick(on, k, m);
        qthost::refresh_all();
        QApplication::processEvents();
    };
    for (Qt::Key k : {Qt::Key_Tab, Qt::Key_F6}) {
        std::set<std::string> seen{front_title()};
        const std::string first = front_title();
        for (int n = 0; n < 3; ++n) {
            QWidget* focus = QApplication::focusWidget();
            press(n == 1 || !focus ? static_cast<QWidget*>(mw) : focus, k, Qt::ControlModifier);
            seen.insert(front_title());
            // The framework works on the window in front.
            EXPECT_EQ(mw->subWindowOf(desk->Frame()->MDIGetActive()), mw->mdiArea()->activeSubWindow());
        }
        EXPECT_EQ(seen.size(), 3u) << k;
        EXPECT_EQ(front_title(), first) << k;
    }
    const std::string first = front_title();
    press(mw, Qt::Key_F6, Qt::ControlModifier);
    press(mw, Qt::Key_F6, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(front_title(), first);
    mw->mdiArea()->activeSubWindow()->showMaximized();
    qthost::refresh_all();
    QMdiSubWindow* before = mw->mdiArea()->activeSubWindow();
    press(QApplication::focusWidget() ? QApplication::focusWidget() : mw, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return mw->mdiArea()->activeSubWindow()->isMaximized(); }));
    EXPECT_NE(mw->mdiArea()->activeSubWindow(), before);
    EXPECT_FALSE(before->isMaximized());
}

}  // namespace

namespace {

using namespace program_test;

// A report window maximised, then closed with Ctrl+W, leaves the house
// window that comes forward maximised (the workspace's windows share the
// state), within the workspace.
TEST_F(Walk, ClosingAMaximisedReportWindowLeavesTheHouseWindowMaximised) {
    host::ScopedScript boxes;
    open_house("A.hse");
    trigger_action(mw, 29792);
    ASSERT_EQ(mw->mdiArea()->subWindowList().size(), 2);
    QMdiSubWindow* report = mw->mdiArea()->activeSubWindow();
    ASSERT_FALSE(report->windowTitle().contains(QStringLiteral(".hse")));
    if (!report->isMaximized()) report->showMaximized();
    qthost::refresh_all();
    key(Qt::Key_W);
    ASSERT_EQ(mw->mdiArea()->subWindowList().size(), 1);
    // (The offscreen window system leaves the main window inactive after
    // the window closed; a desktop gives it the keyboard back.)
    front();
    ASSERT_TRUE(QTest::qWaitFor([this] { return mw->mdiArea()->activeSubWindow() != nullptr; })) << "no window in front";
    QMdiSubWindow* house = mw->mdiArea()->activeSubWindow();
    EXPECT_TRUE(QTest::qWaitFor([house] { return house->isMaximized(); }));
    EXPECT_LE(house->width(), mw->mdiArea()->viewport()->width());
}

}  // namespace

namespace {

using namespace program_test;

// After Calculate the house window keeps the editor's page the user was on,
// and two new houses get titles of their own.
TEST_F(Walk, CalculateKeepsTheEditorsPageAndNewHousesAreNamedApart) {
    host::ScopedScript boxes;
    open_house("A.hse");
    QTreeWidget* tree = house_tree(mw);
    ASSERT_NE(tree, nullptr);
    click_item(tree, find_item(tree, QStringLiteral("House")));
    qthost::refresh_all();
    QMdiSubWindow* sub = mw->mdiArea()->activeSubWindow();
    QTabBar* bar = nullptr;
    for (QTabBar* b : sub->findChildren<QTabBar*>())
        if (b->isVisible() && b->count() > 1) bar = b;
    ASSERT_NE(bar, nullptr);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    qthost::refresh_all();
    const QString page = bar->tabText(1);
    app::CPrecheckDlg::Reset();
    ASSERT_NE(calculate(), QStringLiteral("none"));
    QString shown;
    for (QTabBar* b : mw->mdiArea()->activeSubWindow()->findChildren<QTabBar*>())
        if (b->isVisible() && b->count() > 1) shown = b->tabText(b->currentIndex());
    EXPECT_EQ(shown, page);
    std::set<QString> titles;
    for (int n = 0; n < 2; ++n) {
        on_next_modal([](QWidget* w) { click_button(w, QStringLiteral("OK")); });
        key(Qt::Key_N);
        titles.insert(mw->mdiArea()->activeSubWindow()->windowTitle());
    }
    EXPECT_EQ(titles.size(), 2u);
}

}  // namespace
