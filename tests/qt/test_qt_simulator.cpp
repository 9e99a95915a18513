// Rename chosen in the house tree's context menu, as a user chooses it;
// and the detailed-simulation mode set up in the desktop program as a user
// sets it up: the ESP-r installation chosen in Preferences (a folder that
// lacks the simulator or its databases refused with what it lacks), kept
// in the user's settings across a restart, and the mode's reports run on
// it (the project's stand-in simulator in the installation's bin/bps).
#include "qt_test_common.h"

#include <sys/stat.h>

// (Before the Qt headers: the exporter's names include Qt's keywords.)
#include "espr/esp_export.h"

#include <QContextMenuEvent>
#include <QTextBrowser>
#include <QTabBar>

#include "app/preferences.h"
#include "docview/timers.h"
#include "program_fixture.h"

namespace {

using namespace program_test;

// The Folders page of the Preferences window chosen by a click on its tab.
void choose_folders_page(QWidget* dlg) {
    QTabBar* bar = dlg->findChild<QTabBar*>();
    ASSERT_NE(bar, nullptr);
    int at = -1;
    for (int i = 0; i < bar->count(); ++i)
        if (bar->tabText(i).remove(QLatin1Char('&')) == QStringLiteral("Folders")) at = i;
    ASSERT_GE(at, 0) << "no Folders tab";
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(at).center());
    qthost::refresh_all();
    ASSERT_EQ(bar->currentIndex(), at);
}

// A right click on a tree item, with the window system's context-menu
// event between the press and the release (as X11 sends it; the offscreen
// platform sends none of its own), and `choose` picked in the menu by a
// click on it; true when it was there and enabled.
bool context_menu_choice(QTreeWidget* tree, QTreeWidgetItem* item, const QString& choose) {
    tree->scrollToItem(item);
    const QPoint at = tree->visualItemRect(item).center();
    bool chosen = false;
    QTimer menu;
    menu.setInterval(10);
    QObject::connect(&menu, &QTimer::timeout, [&chosen, &choose] {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!popup || chosen) return;
        for (QAction* a : popup->actions())
            if (a->text().remove(QLatin1Char('&')).startsWith(choose) && a->isEnabled()) {
                chosen = true;
                QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(a).center());
                return;
            }
        popup->close();
    });
    menu.start();
    QTest::mousePress(tree->viewport(), Qt::RightButton, {}, at);
    QContextMenuEvent ctx(QContextMenuEvent::Mouse, at, tree->viewport()->mapToGlobal(at));
    QApplication::sendEvent(tree->viewport(), &ctx);
    QTest::mouseRelease(tree->viewport(), Qt::RightButton, {}, at);
    qthost::refresh_all();
    QApplication::processEvents();
    menu.stop();
    return chosen;
}

QLineEdit* label_editor(QTreeWidget* tree) {
    for (QLineEdit* e : tree->viewport()->findChildren<QLineEdit*>())
        if (e->isVisible()) return e;
    return nullptr;
}

// Rename from the context menu of an item not chosen before (the right
// click chooses it and its editor pane opens), of the chosen one, and
// after another item's rename: each time the label's editor opens, stays
// open while the program's events and timers run, and the typed name is
// the component's.
TEST_F(Program, ContextMenuRenameEditsTheLabelInPlace) {
    const std::string house = (root / "user" / "Reference.hse").string();
    fs::copy_file(RUVOVAR_DATA "/Reference.hse", house);
    key_with_file(Qt::Key_O, house);
    ASSERT_NO_FATAL_FAILURE(choose_item(mw, QStringLiteral("House")));
    struct Case {
        const char *item, *name;
        bool chosenFirst, fieldFocused;
    };
    const Case cases[] = {{"Main walls", "North walls", false, false},
                          {"Attic ceiling", "Flat roof", true, false},
                          {"North walls", "West walls", false, false},
                          {"West walls", "Walls", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        if (c.chosenFirst) ASSERT_NO_FATAL_FAILURE(choose_item(mw, QString::fromUtf8(c.item)));
        if (c.fieldFocused) {
            // The keyboard in the editor's name field when the menu is opened.
            QLineEdit* field = visible<QLineEdit>(mw->mdiArea()->activeSubWindow(), 1058);
            ASSERT_NE(field, nullptr);
            QTest::mouseClick(field, Qt::LeftButton);
            qthost::refresh_all();
        }
        QTreeWidget* tree = house_tree(mw);
        ASSERT_NE(tree, nullptr);
        QTreeWidgetItem* item = find_item(tree, QString::fromUtf8(c.item));
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(context_menu_choice(tree, item, QStringLiteral("Rename"))) << "no Rename in the context menu";
        // The label's editor opens and takes the keyboard, the main window
        // active again once the menu is gone (as the window system makes
        // it).
        ASSERT_NO_FATAL_FAILURE(front());
        ASSERT_TRUE(wait_for([this] {
            QLineEdit* e = label_editor(house_tree(mw));
            return e && e->hasFocus();
        })) << "no label editor open with the keyboard";
        // It stays while the program's clock ticks and its windows are
        // brought up to date.
        const std::uint64_t ticked = dv::ui_timers().now() + 100;
        ASSERT_TRUE(wait_for([ticked] { return dv::ui_timers().now() >= ticked; })) << "the program's clock stood still";
        qthost::refresh_all();
        QApplication::processEvents();
        tree = house_tree(mw);
        QLineEdit* editor = label_editor(tree);
        ASSERT_NE(editor, nullptr) << "the label editor closed by itself";
        EXPECT_TRUE(editor->hasFocus());
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, QString::fromUtf8(c.name));
        QTest::keyClick(editor, Qt::Key_Return);
        qthost::refresh_all();
        QApplication::processEvents();
        tree = house_tree(mw);
        EXPECT_NE(find_item(tree, QString::fromUtf8(c.name)), nullptr);
        EXPECT_EQ(find_item(tree, QString::fromUtf8(c.item)), nullptr);
    }
    // The names are the house's: saved, closed and opened again.
    key(Qt::Key_S);
    mw->action(dv::ID_FILE_CLOSE)->trigger();
    qthost::refresh_all();
    QApplication::processEvents();
    ASSERT_TRUE(mw->mdiArea()->subWindowList().isEmpty());
    key_with_file(Qt::Key_O, house);
    QTreeWidget* tree = house_tree(mw);
    ASSERT_NE(tree, nullptr);
    for (const char* n : {"Walls", "Flat roof"}) EXPECT_NE(find_item(tree, QString::fromUtf8(n)), nullptr) << n;
}

struct Simulator : Program {
    fs::path inst;
    void SetUp() override {
        Program::SetUp();
        stop();
        // The stand-in writes the report pages of a run, as the real one does.
        ::setenv("FAKE_BPS_REPORTS", "1", 1);
        const fs::path program = root / "program";
        fs::copy(RUVOVAR_DATA, program, fs::copy_options::recursive);
        std::ofstream(program / "menuopt.esp") << "1\n";
        programFolder = program.string();
        // An installation: the simulator in bin/, the databases the model names.
        inst = root / "esp-r";
        fs::create_directories(inst / "bin");
        fs::create_directories(inst / "databases");
        fs::copy_file(FAKE_BPS, inst / "bin/bps");
        ::chmod((inst / "bin/bps").c_str(), 0755);
        for (const char* db : {"material.db", "multicon.db", "optics.db"}) std::ofstream(inst / "databases" / db) << "db\n";
        start();
    }
    void TearDown() override {
        ::unsetenv("FAKE_BPS_REPORTS");
        Program::TearDown();
    }
    // The text of the report window in front.
    QString report_text() const {
        QMdiSubWindow* sub = mw->mdiArea()->activeSubWindow();
        if (!sub) return {};
        for (QTextBrowser* b : sub->findChildren<QTextBrowser*>())
            if (b->isVisible()) return b->toPlainText();
        return {};
    }
    // Preferences opened from its menu command; `act` given its window.
    void preferences(const std::function<void(QWidget*)>& act) {
        bool ran = false;
        on_next_modal([&](QWidget* dlg) {
            ran = true;
            choose_folders_page(dlg);
            act(dlg);
        });
        trigger_action(mw, 29788);
        front();
        ASSERT_TRUE(ran) << "no Preferences window";
    }
};

TEST_F(Simulator, InstallationChosenInPreferencesIsCheckedKeptAndRun) {
    // Folders that are no installation, each refused with what it lacks;
    // the window stays open on the typed folder.
    const fs::path noBps = root / "no-bps", noDatabases = root / "no-databases";
    fs::create_directories(noBps / "databases");
    fs::create_directories(noDatabases / "bin");
    fs::copy_file(FAKE_BPS, noDatabases / "bin/bps");
    ::chmod((noDatabases / "bin/bps").c_str(), 0755);
    struct Case {
        fs::path folder;
        const char* says;
    };
    const Case refused[] = {{noBps, "bin/bps"}, {noDatabases, "no databases folder"}, {root / "nowhere", "does not exist"}};
    host::ScopedScript boxes;
    preferences([&](QWidget* dlg) {
        for (const Case& c : refused) {
            SCOPED_TRACE(c.folder.string());
            const std::size_t before = boxes.h.shown.size();
            type_into(dlg, app::CPrefsPage5::IDC_ESPR_FOLDER, QString::fromStdString(c.folder.string()));
            click_button(dlg, QStringLiteral("OK"));
            ASSERT_EQ(boxes.h.shown.size(), before + 1) << "no message";
            EXPECT_NE(boxes.h.shown.back().text.find(c.says), std::string::npos) << boxes.h.shown.back().text;
            EXPECT_TRUE(dlg->isVisible());
            EXPECT_FALSE(dv::settings().get(espr::kSettingsKey, "Installation").has_value());
        }
        type_into(dlg, app::CPrefsPage5::IDC_ESPR_FOLDER, QString::fromStdString(inst.string()));
        const std::size_t before = boxes.h.shown.size();
        click_button(dlg, QStringLiteral("OK"));
        EXPECT_EQ(boxes.h.shown.size(), before);
    });
    EXPECT_EQ(espr::LoadSettings().installation, inst.string());
    EXPECT_EQ(espr::LoadSettings().simulator, (inst / "bin/bps").string());

    // Kept in the user's folder: the program started again shows it.
    stop();
    start();
    EXPECT_EQ(espr::LoadSettings().simulator, (inst / "bin/bps").string());
    preferences([&](QWidget* dlg) {
        auto* field = visible<QLineEdit>(dlg, app::CPrefsPage5::IDC_ESPR_FOLDER);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->text().toStdString(), inst.string());
        click_button(dlg, QStringLiteral("Cancel"));
    });

    // The full report runs the simulator of the installation on the house.
    const std::string house = (root / "user" / "Reference.hse").string();
    fs::copy_file(RUVOVAR_DATA "/Reference.hse", house);
    key_with_file(Qt::Key_O, house);
    ASSERT_NE(active_house(), nullptr);
    espr::reset_run_record();
    const std::size_t before = boxes.h.shown.size();
    ASSERT_NO_FATAL_FAILURE(trigger_action(mw, 29792));
    front();
    const espr::EspRunRecord& run = espr::LastRunRecord();
    for (std::size_t i = before; i < boxes.h.shown.size(); ++i)
        EXPECT_EQ(boxes.h.shown[i].text.find("Set the ESP-r installation"), std::string::npos) << boxes.h.shown[i].text;
    EXPECT_TRUE(run.ran) << run.message;
    EXPECT_TRUE(run.ok) << run.message;
    EXPECT_TRUE(fs::exists(run.cfgFolder + "fake_bps.args"));
    EXPECT_EQ(run.cfgFolder.rfind((root / "user").string(), 0), 0u) << run.cfgFolder;
    // Its results page is shown.
    EXPECT_TRUE(report_text().contains(QStringLiteral("Simulation results of"))) << report_text().toStdString();
    mw->action(dv::ID_FILE_CLOSE)->trigger();
    qthost::refresh_all();
    front();

    // The fuel-cell report: there once the house heats with a fuel cell,
    // chosen in its heating editor; it runs the house and shows the
    // simulator's fuel-cell results.
    QAction* fuelCell = mw->action(app::ID_REPORT_FUELCELL);
    ASSERT_NE(fuelCell, nullptr);
    qthost::refresh_all();
    EXPECT_FALSE(fuelCell->isEnabled());
    QTreeWidget* tree = house_tree(mw);
    ASSERT_NE(tree, nullptr);
    QTreeWidgetItem* heating = nullptr;
    QStringList labels;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        labels << (*it)->text(0);
        if (!heating && (*it)->text(0).startsWith(QStringLiteral("Heating"))) heating = *it;
    }
    ASSERT_NE(heating, nullptr) << labels.join(QStringLiteral(", ")).toStdString();
    click_item(tree, heating);
    qthost::refresh_all();
    QMdiSubWindow* sub = mw->mdiArea()->activeSubWindow();
    ASSERT_NE(sub, nullptr);
    ASSERT_NO_FATAL_FAILURE(click_radio(sub, 1690));
    qthost::refresh_all();
    EXPECT_TRUE(fuelCell->isEnabled());
    espr::reset_run_record();
    ASSERT_NO_FATAL_FAILURE(trigger_action(mw, app::ID_REPORT_FUELCELL));
    front();
    EXPECT_TRUE(espr::LastRunRecord().ok) << espr::LastRunRecord().message;
    EXPECT_TRUE(report_text().contains(QStringLiteral("fuel_cell")) || report_text().contains(QStringLiteral("results of")))
        << report_text().toStdString();
}

// The full report of a run whose simulator writes no results page of its
// own (the results definition asks for none): the window shows the run's
// annual summary (out.summary: heating 62.65 GJ as the stand-in writes it);
// a run that leaves neither says so in a message, and no window opens.
TEST_F(Simulator, FullReportShowsTheRunsSummaryOrSaysWhyThereIsNone) {
    ::unsetenv("FAKE_BPS_REPORTS");
    ASSERT_EQ(espr::SaveInstallation(inst.string()), "");
    const std::string house = (root / "user" / "Reference.hse").string();
    fs::copy_file(RUVOVAR_DATA "/Reference.hse", house);
    key_with_file(Qt::Key_O, house);
    ASSERT_NE(active_house(), nullptr);
    auto reports = [&] {
        int n = 0;
        for (QMdiSubWindow* sub : mw->mdiArea()->subWindowList()) n += is_report_window(sub);
        return n;
    };

    ::setenv("FAKE_BPS_HEATING", "62.650000", 1);
    espr::reset_run_record();
    ASSERT_NO_FATAL_FAILURE(trigger_action(mw, 29792));
    front();
    ::unsetenv("FAKE_BPS_HEATING");
    ASSERT_TRUE(espr::LastRunRecord().ok) << espr::LastRunRecord().message;
    EXPECT_FALSE(fs::exists(espr::LastRunRecord().cfgFolder + "test_output.html"));
    const QString shown = report_text();
    EXPECT_TRUE(shown.contains(QStringLiteral("Simulation results of Reference"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("building/all_zones/supplied_energy/heating"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("62.650000"))) << shown.toStdString();
    EXPECT_EQ(reports(), 1);
    close_report_windows(mw);

    host::ScopedScript boxes;
    espr::reset_run_record();
    ASSERT_NO_FATAL_FAILURE(trigger_action(mw, 29792));
    front();
    ASSERT_TRUE(espr::LastRunRecord().ok) << espr::LastRunRecord().message;
    EXPECT_EQ(reports(), 0);
    bool said = false;
    for (const host::Message& m : boxes.h.shown) said = said || m.text.find("without results to show") != std::string::npos;
    EXPECT_TRUE(said) << (boxes.h.shown.empty() ? std::string("no message") : boxes.h.shown.back().text);
}

}  // namespace
