// The desktop program driven from the keyboard, offscreen: the key states
// the framework reads follow the real keys, the menus' letters each pick
// one item, and from the house tree the keys reach the editor, so that a
// house can be edited, calculated and saved without the mouse; the
// windows they reach speak the session's language.
#include "qt_test_common.h"

#include <QAbstractItemView>
#include <QFileSystemModel>
#include <QTabBar>
#include <map>

#include "program_fixture.h"

namespace {

using namespace program_test;

using Keys = Program;

// The code lists of a window: each visible pop-up list with the items of
// a kind ("favourite", "library").
std::vector<std::pair<QComboBox*, int>> code_items(QWidget* in, int kind) {
    std::vector<std::pair<QComboBox*, int>> out;
    for (QComboBox* c : in->findChildren<QComboBox*>()) {
        if (!c->isVisible()) continue;
        auto* list = dynamic_cast<app::CPopupList*>(qthost::WindowWidget::controlOf(c));
        if (!list) continue;
        for (int i = 0; i < c->count(); ++i)
            if (static_cast<int>(list->GetItemData(i)) == kind) out.emplace_back(c, i);
    }
    return out;
}

// An item of a drop-down list chosen: the list opened with a click, the
// item reached in it and taken with Return.  (Qt's open list takes no
// click for a moment after it opens.)
void pick_with_mouse(QComboBox* combo, int index) {
    QTest::mouseClick(combo, Qt::LeftButton);
    QAbstractItemView* view = combo->view();
    ASSERT_TRUE(QTest::qWaitFor([view] { return view->isVisible(); }));
    view->setCurrentIndex(view->model()->index(index, 0));
    QTest::keyClick(view, Qt::Key_Return);
    qthost::refresh_all();
    QApplication::processEvents();
}

// After Ctrl+S typed in a field of the wall's editor, picking a favourite
// code and then a library code with the mouse selects them: no code
// editor opens and no "cannot be edited" box comes, as when Control is
// held.
TEST_F(Keys, CtrlShortcutThenCodePickSelectsTheCode) {
    const std::string house = (root / "user" / "Reference.hse").string();
    fs::copy_file(RUVOVAR_DATA "/Reference.hse", house);
    key_with_file(Qt::Key_O, house);
    host::ScopedScript boxes;
    QTreeWidget* tree = house_tree(mw);
    ASSERT_NE(tree, nullptr);
    click_item(tree, find_item(tree, QStringLiteral("Main walls")));
    qthost::refresh_all();
    QMdiSubWindow* sub = mw->mdiArea()->activeSubWindow();
    for (int kind : {int(app::CPopupList::kFavourite), int(app::CPopupList::kLibrary)}) {
        auto items = code_items(sub, kind);
        ASSERT_FALSE(items.empty()) << "no code of kind " << kind << " listed";
        auto [combo, index] = items.front();
        auto* list = dynamic_cast<app::CPopupList*>(qthost::WindowWidget::controlOf(combo));
        const std::string text = list->GetLBText(index);
        // Ctrl+S typed in the height field.
        auto* height = visible<QLineEdit>(sub, 1061);
        ASSERT_NE(height, nullptr);
        QTest::mouseClick(height, Qt::LeftButton);
        QTest::keyClick(height, Qt::Key_S, Qt::ControlModifier);
        qthost::refresh_all();
        bool opened = false;
        QTimer watch;
        watch.setInterval(20);
        QObject::connect(&watch, &QTimer::timeout, [&opened] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                opened = true;
                d->reject();
            }
        });
        watch.start();
        ASSERT_NO_FATAL_FAILURE(pick_with_mouse(combo, index));
        watch.stop();
        EXPECT_FALSE(opened) << "a window opened on picking kind " << kind;
        EXPECT_EQ(list->GetSelectedText(), text) << kind;
        for (const host::Message& m : boxes.h.shown) ADD_FAILURE() << "a box came: " << m.text;
        boxes.h.shown.clear();
    }
    EXPECT_FALSE(dv::GetAsyncKeyState(dv::VK_CONTROL));
}

}  // namespace

namespace {

using namespace program_test;

// The letters (after '&') of a menu's items, each item's text by letter.
void expect_letters_unique(QMenu* menu, const std::string& where) {
    std::map<QChar, QString> seen;
    for (QAction* a : menu->actions()) {
        if (a->isSeparator() || !a->isVisible()) continue;
        const QString t = a->text();
        const int at = t.indexOf(QLatin1Char('&'));
        if (at >= 0 && at + 1 < t.size()) {
            const QChar c = t.at(at + 1).toLower();
            EXPECT_FALSE(seen.count(c)) << where << ": '" << QString(c).toStdString() << "' of " << t.toStdString() << " and "
                                        << seen[c].toStdString();
            seen[c] = t;
        }
        if (a->menu()) expect_letters_unique(a->menu(), where + " > " + t.toStdString());
    }
}

// Every menu of the main window, in English and in French, gives each of
// its items a letter of its own, and each top menu has one; Preferences
// reached by its letters is titled in the language.
TEST_F(Keys, MenuLettersAreUniqueInBothLanguages) {
    for (int lang : {0, 1}) {
        if (lang == 1) {
            stop();
            language = 1;
            start();
        }
        const std::string house = (root / "user" / "Reference.hse").string();
        fs::copy_file(RUVOVAR_DATA "/Reference.hse", house, fs::copy_options::overwrite_existing);
        key_with_file(Qt::Key_O, house);
        std::map<QChar, QString> top;
        for (QAction* a : mw->menuBar()->actions()) {
            ASSERT_TRUE(a->menu());
            emit a->menu()->aboutToShow();
            const QString t = a->text();
            const int at = t.indexOf(QLatin1Char('&'));
            ASSERT_GE(at, 0) << "no letter for " << t.toStdString();
            const QChar c = t.at(at + 1).toLower();
            EXPECT_FALSE(top.count(c)) << t.toStdString();
            top[c] = t;
            expect_letters_unique(a->menu(), t.toStdString());
        }
        // Preferences by its letters (Alt+F, then its own): the window's
        // title is the language's.
        QString title;
        on_next_modal([&title](QWidget* w) {
            title = w->windowTitle();
            if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
        });
        front();
        QTest::keyClick(mw, Qt::Key_F, Qt::AltModifier);
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; })) << "Alt+F opened no menu";
        QTest::keyClick(QApplication::activePopupWidget(), lang == 0 ? Qt::Key_E : Qt::Key_C);
        ASSERT_TRUE(QTest::qWaitFor([&title] { return !title.isEmpty(); }));
        EXPECT_EQ(title, lang == 0 ? QStringLiteral("Preferences") : QString::fromUtf8("Préférences"));
        qthost::refresh_all();
    }
}

// Open (the file typed in the dialog), the wall's height typed after the
// keys led from the tree to its field, Calculate from the Reports menu by
// its letters, the results closed with Return, Save with Ctrl+S: no mouse.
// The results shown are those `ruvovar` gives for the saved file, and the
// file holds the height typed.
TEST_F(Keys, AHouseIsEditedCalculatedAndSavedWithoutTheMouse) {
    const std::string house = (root / "user" / "Reference.hse").string();
    fs::copy_file(RUVOVAR_DATA "/Reference.hse", house);
    const std::string before = calculate_with_cli((root / "cli").string(), house);
    on_next_modal([house](QWidget* w) {
        auto* field = w->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(field, nullptr);
        field->setFocus();
        QTest::keyClicks(field, QString::fromStdString(house));
        QTest::keyClick(field, Qt::Key_Return);
    });
    key(Qt::Key_O);
    ASSERT_TRUE(QTest::qWaitFor([this] { return active_house() != nullptr; }));
    QTreeWidget* tree = house_tree(mw);
    ASSERT_NE(tree, nullptr);
    tree->setFocus();
    // Down the tree to the main walls.
    for (int n = 0; n < 60 && !(tree->currentItem() && tree->currentItem()->text(0) == QStringLiteral("Main walls")); ++n) {
        QTest::keyClick(tree, Qt::Key_Down);
        qthost::refresh_all();
    }
    ASSERT_EQ(tree->currentItem()->text(0), QStringLiteral("Main walls"));
    QMdiSubWindow* sub = mw->mdiArea()->activeSubWindow();
    auto* height = visible<QLineEdit>(sub, 1061);
    ASSERT_NE(height, nullptr);
    // Tab leaves the tree for the editor; Tab then walks the editor's
    // fields to the height.
    QTest::keyClick(tree, Qt::Key_Tab);
    qthost::refresh_all();
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_FALSE(focus == tree || tree->isAncestorOf(focus)) << "Tab stayed in the tree";
    // F6 goes round the window's panes, back to the tree.
    auto in_tree = [tree] { return QApplication::focusWidget() == tree || tree->isAncestorOf(QApplication::focusWidget()); };
    for (int n = 0; n < 4 && !in_tree(); ++n) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
        qthost::refresh_all();
    }
    EXPECT_TRUE(in_tree()) << "F6 did not lead back to the tree";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
    qthost::refresh_all();
    EXPECT_FALSE(in_tree()) << "F6 stayed in the tree";
    for (int n = 0; n < 40 && QApplication::focusWidget() != height; ++n) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        qthost::refresh_all();
    }
    ASSERT_EQ(QApplication::focusWidget(), height) << "the height field is not reached with Tab";
    QTest::keyClick(height, Qt::Key_End);
    for (int n = static_cast<int>(height->text().size()); n > 0; --n) QTest::keyClick(height, Qt::Key_Backspace);
    QTest::keyClicks(height, QStringLiteral("3.1"));
    QTest::keyClick(height, Qt::Key_Tab);
    qthost::refresh_all();
    // Reports (Alt+R), Calculate (L); the results closed with Return.
    app::CPrecheckDlg::Reset();
    QString gas = QStringLiteral("none");
    on_next_modal([&gas](QWidget* w) {
        gas = label_text(w, 1592);
        QWidget* f = QApplication::focusWidget();
        QTest::keyClick(f && w->isAncestorOf(f) ? f : w, Qt::Key_Return);
    });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; })) << "Alt+R opened no menu";
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_L);
    qthost::refresh_all();
    EXPECT_TRUE(QTest::qWaitFor([&gas] { return gas != QStringLiteral("none"); })) << "no results";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    front();
    key(Qt::Key_S);
    const std::string after = calculate_with_cli((root / "cli").string(), house);
    EXPECT_NE(after, before) << "the typed height was not saved";
    EXPECT_NEAR(number(gas), figure(after, R"(Natural gas\s+([0-9.]+) m3)"), 0.51) << after;
}

}  // namespace

namespace {

using namespace program_test;

// In a French session the file dialog reached by Ctrl+O names a folder
// "Dossier" in its list (Qt's translation file lacks the word).
TEST_F(Keys, FrenchFileDialogNamesFoldersInFrench) {
    stop();
    language = 1;
    start();
    fs::create_directories(root / "user" / "Maisons");
    QString kind;
    on_next_modal([&](QWidget* w) {
        auto* model = w->findChild<QFileSystemModel*>();
        if (model) {
            const QModelIndex at = model->index(QString::fromStdString((root / "user" / "Maisons").string()));
            kind = model->type(at);
        }
        if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
    });
    key(Qt::Key_O);
    EXPECT_EQ(kind, QStringLiteral("Dossier"));
}

}  // namespace
