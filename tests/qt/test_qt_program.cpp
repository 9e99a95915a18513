// The desktop program as a user drives it, offscreen: its main window with
// the document windows, the menus, keys and toolbar buttons clicked and
// typed on, the modal windows answered through their widgets.  The figures
// the program shows are compared with those `ruvovar` gives for the saved
// file.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <filesystem>
#include <functional>
#include <regex>
#include <unistd.h>

#include "app/child_frame.h"
#include "app/doc_manager.h"
#include "app/shell_ids.h"
#include "app/main_frame.h"
#include "app/program_parts.h"
#include "app/ruvovar_app.h"
#include "doc/doc_env.h"
#include "doc/house_doc.h"
#include "docview/resources.h"
#include "model/envelope_data.h"
#include "qor/blocks.h"
#include "qor/blocks/rawdat.h"
#include "qthost/desktop.h"
#include "qthost/qthost.h"

namespace {

namespace fs = std::filesystem;

// Runs `act` on the next modal window that opens (a file dialog, the
// results), polled while the program's own loop runs.
void on_next_modal(std::function<void(QWidget*)> act) {
    auto* t = new QTimer;
    t->setInterval(20);
    QObject::connect(t, &QTimer::timeout, [t, act] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible()) return;
        t->stop();
        t->deleteLater();
        act(w);
    });
    t->start();
}

// Chooses a path in an open file dialog.
void answer_file_dialog(QWidget* w, const std::string& path) {
    auto* fd = qobject_cast<QFileDialog*>(w);
    ASSERT_NE(fd, nullptr) << "no file dialog";
    // (The dialog is the desktop's, not the program's: chosen directly.)
    fd->selectFile(QString::fromStdString(path));
    static_cast<QDialog*>(fd)->accept();
}

// Clicks the button of a modal window that has this text.
void click_button(QWidget* w, const QString& text) {
    for (QPushButton* b : w->findChildren<QPushButton*>())
        if (b->isVisible() && b->text().remove(QLatin1Char('&')) == text) {
            QTest::mouseClick(b, Qt::LeftButton);
            return;
        }
    ADD_FAILURE() << "no button " << text.toStdString();
    if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
}

QTreeWidgetItem* find_item(QTreeWidget* tw, const QString& text) {
    for (QTreeWidgetItemIterator it(tw); *it; ++it)
        if ((*it)->text(0) == text) return *it;
    return nullptr;
}

// The house tree of the active document window.
QTreeWidget* house_tree(qthost::MainWindow* mw) {
    QMdiSubWindow* sub = mw->mdiArea()->activeSubWindow();
    if (!sub) return nullptr;
    for (QTreeWidget* tw : sub->findChildren<QTreeWidget*>())
        if (tw->isHeaderHidden() && tw->isVisible() && find_item(tw, QStringLiteral("House"))) return tw;
    return nullptr;
}

void click_item(QTreeWidget* tw, QTreeWidgetItem* it) {
    tw->scrollToItem(it);
    QTest::mouseClick(tw->viewport(), Qt::LeftButton, {}, tw->visualItemRect(it).center());
}

void click_toolbar(qthost::MainWindow* mw, unsigned id) {
    QToolBar* bar = mw->findChild<QToolBar*>(QStringLiteral("maintoolbar"));
    ASSERT_NE(bar, nullptr);
    QAction* a = mw->action(id);
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(a->isEnabled()) << id;
    QTest::mouseClick(bar->widgetForAction(a), Qt::LeftButton);
}

// The texts of a window's labels by control id ("ctrl1592" ...).
QString label_text(QWidget* w, unsigned id) {
    auto* l = w->findChild<QLabel*>(QStringLiteral("ctrl%1").arg(id));
    return l ? l->text() : QString();
}

// `ruvovar --calculate FILE`: its output.
std::string calculate_with_cli(const std::string& user, const std::string& file) {
    QProcess p;
    p.start(RUVOVAR_CLI, {"--data", RUVOVAR_DATA, "--user-data", QString::fromStdString(user), "--calculate",
                          QString::fromStdString(file)});
    p.waitForFinished(120000);
    return p.readAllStandardOutput().toStdString();
}

double figure(const std::string& out, const std::string& pattern) {
    std::smatch m;
    if (!std::regex_search(out, m, std::regex(pattern))) return -1;
    return std::stod(m[1].str());
}

// The program started on the bundled data, in English, its main window
// shown and in front.
struct Program : ::testing::Test {
    fs::path root;
    std::unique_ptr<qthost::Desktop> desk;
    qthost::MainWindow* mw = nullptr;
    void SetUp() override {
        root = fs::temp_directory_path() / ("ruvovar_qt_program_" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "user");
        fs::create_directories(root / "cli");
        qor::reset_all_blocks();
        dv::reset_resources();
        app::reset_document_types();
        std::string err;
        ASSERT_TRUE(LoadDocStrings(RUVOVAR_DATA, false, &err)) << err;
        desk = std::make_unique<qthost::Desktop>();
        qthost::DesktopOptions o;
        o.data = RUVOVAR_DATA;
        o.user = (root / "user").string();
        o.language = 0;
        o.splash = false;
        o.unattended = true;
        ASSERT_TRUE(desk->Start(o, &err)) << err;
        mw = desk->ShowMainWindow();
        ASSERT_NE(mw, nullptr);
        mw->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(mw));
    }
    void TearDown() override {
        desk.reset();
        app::reset_house_window_steps();
        reset_doc_steps();
        app::reset_document_types();
        dv::reset_resources();
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    // Ctrl+key on the main window, with the file dialog it opens answered.
    void key_with_file(Qt::Key k, const std::string& path) {
        on_next_modal([path](QWidget* w) { answer_file_dialog(w, path); });
        key(k);
    }
    // Ctrl+key on the main window, in front again after any modal window.
    void key(Qt::Key k) {
        QTest::keyClick(mw, k, Qt::ControlModifier);
        qthost::refresh_all();
        front();
    }
    void front() {
        mw->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(mw));
    }
    // Calculate on the toolbar; the results window's natural gas quantity,
    // read before its OK is clicked.
    QString calculate() {
        QString gas = QStringLiteral("none");
        on_next_modal([&gas](QWidget* w) {
            gas = label_text(w, 1592);
            click_button(w, QStringLiteral("OK"));
        });
        click_toolbar(mw, 29791);
        qthost::refresh_all();
        front();
        return gas;
    }
    CHouseDoc* active_house() const {
        return dynamic_cast<CHouseDoc*>(desk->Frame()->GetActiveDocument());
    }
};

double number(QString s) { return s.remove(QLatin1Char(',')).remove(QLatin1Char(' ')).toDouble(); }

TEST_F(Program, ReferenceHouseEditedCalculatedSavedAndReopened) {
    // The bundled house copied to the user's folder (the program folder is
    // never written).
    const std::string house = (root / "user" / "Reference.hse").string();
    fs::copy_file(RUVOVAR_DATA "/Reference.hse", house);
    const auto bytes = fs::file_size(house);
    // Ctrl+O: the house opens in a window of its own, in front.
    key_with_file(Qt::Key_O, house);
    ASSERT_EQ(mw->mdiArea()->subWindowList().size(), 1);
    CHouseDoc* doc = active_house();
    ASSERT_NE(doc, nullptr);
    EXPECT_FALSE(doc->IsModified());
    // The house's own program mode, not the start-up's.
    EXPECT_EQ(doc->m_programMode, 5);
    EXPECT_EQ(mw->pane(1)->text().toStdString(), dv::load_string(app::IDS_MODE_NEW_RATING));
    EXPECT_TRUE(mw->action(dv::ID_FILE_SAVE)->isEnabled());
    EXPECT_TRUE(mw->action(dv::ID_FILE_SAVE_AS)->isEnabled());
    EXPECT_TRUE(mw->action(dv::ID_FILE_CLOSE)->isEnabled());

    // The main walls chosen in the tree; their height typed in the editor.
    QTreeWidget* tree = house_tree(mw);
    ASSERT_NE(tree, nullptr);
    QTreeWidgetItem* walls = find_item(tree, QStringLiteral("Main walls"));
    ASSERT_NE(walls, nullptr);
    click_item(tree, walls);
    qthost::refresh_all();
    QMdiSubWindow* sub = mw->mdiArea()->activeSubWindow();
    auto* height = sub->findChild<QLineEdit*>(QStringLiteral("ctrl1061"));
    ASSERT_NE(height, nullptr);
    ASSERT_TRUE(height->isVisible());
    auto wall_height = [](CHouseDoc* d) {
        for (int i = 0; i < d->m_objectList.GetSize(); ++i)
            if (auto* w = d->m_objectList.GetAt(i)->GetDataAs<CWallData>()) return w->m_height;
        return 0.0f;
    };
    const float before = wall_height(doc);
    QTest::mouseClick(height, Qt::LeftButton);
    QTest::keyClick(height, Qt::Key_End);
    for (int i = 0; i < 6; ++i) QTest::keyClick(height, Qt::Key_Backspace);
    QTest::keyClicks(height, QStringLiteral("6.5"));
    EXPECT_EQ(height->text(), QStringLiteral("6.5"));
    QTest::keyClick(height, Qt::Key_Tab);
    qthost::refresh_all();

    // Calculate: the results shown; Ctrl+S writes the house.
    const QString gasShown = calculate();
    ASSERT_NE(gasShown, QStringLiteral("none")) << "no results window";
    EXPECT_GT(number(gasShown), 0.0) << gasShown.toStdString();
    doc = active_house();
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(doc->IsModified());
    key(Qt::Key_S);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_NE(fs::file_size(house), 0u);

    // File > Close: the window goes, Save and Close are disabled.
    mw->action(dv::ID_FILE_CLOSE)->trigger();
    qthost::refresh_all();
    QApplication::processEvents();
    EXPECT_EQ(mw->mdiArea()->subWindowList().size(), 0);
    EXPECT_FALSE(mw->action(dv::ID_FILE_SAVE)->isEnabled());
    EXPECT_FALSE(mw->action(dv::ID_FILE_CLOSE)->isEnabled());

    // Reopened: the height is kept, the figures are those of `ruvovar`.
    key_with_file(Qt::Key_O, house);
    doc = active_house();
    ASSERT_NE(doc, nullptr);
    EXPECT_FLOAT_EQ(wall_height(doc), 6.5f);
    EXPECT_NE(before, 6.5f);
    EXPECT_EQ(calculate(), gasShown);

    const std::string cliSaved = calculate_with_cli((root / "cli").string(), house);
    const std::string cliBundled = calculate_with_cli((root / "cli").string(), RUVOVAR_DATA "/Reference.hse");
    const double gasCli = figure(cliSaved, R"(Natural gas\s+([0-9.]+) m3)");
    EXPECT_NEAR(number(gasShown), gasCli, 0.051) << cliSaved;
    const double heatSaved = figure(cliSaved, R"(Annual space heating:\s+([0-9.]+) MJ)");
    const double heatBundled = figure(cliBundled, R"(Annual space heating:\s+([0-9.]+) MJ)");
    EXPECT_GT(heatSaved, heatBundled * 1.05) << cliSaved << cliBundled;
    (void)bytes;

    // Opening the house already open brings its window forward, no copy.
    on_next_modal([](QWidget* w) { click_button(w, QStringLiteral("OK")); });
    key(Qt::Key_N);
    ASSERT_EQ(mw->mdiArea()->subWindowList().size(), 2);
    EXPECT_NE(active_house(), doc);
    key_with_file(Qt::Key_O, house);
    EXPECT_EQ(mw->mdiArea()->subWindowList().size(), 2);
    EXPECT_EQ(active_house(), doc);
    EXPECT_EQ(mw->mdiArea()->activeSubWindow(), mw->subWindowOf(desk->Frame()->MDIGetActive()));
}

}  // namespace
