// The desktop program started offscreen as a user starts it, and the steps
// of a user's driving it: modal windows answered through their widgets,
// keys and clicks on the main window, the house tree and the editors, and
// `ruvovar` run on a saved file for the figures to compare.
#pragma once
#include <gtest/gtest.h>

#include <QAction>
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <filesystem>
#include <fstream>
#include <set>
#include <functional>
#include <memory>
#include <regex>
#include <unistd.h>

#include "model/house_object_list.h"
#include "app/child_frame.h"
#include "controls/doc_manager.h"
#include "app/shell_ids.h"
#include "app/main_frame.h"
#include "controls/popup_list.h"
#include "controls/precheck_dlg.h"
#include "app/program_parts.h"
#include "app/ruvovar_app.h"
#include "doc/doc_env.h"
#include "doc/house_doc.h"
#include "docview/controls.h"
#include "docview/resources.h"
#include "model/envelope_data.h"
#include "model/house_data.h"
#include "qor/blocks.h"
#include "qor/blocks/rawdat.h"
#include "qor/blocks/all.h"
#include "qor/bins.h"
#include "qor/codes.h"
#include "qor/econ.h"
#include "qor/foundation.h"
#include "qor/report.h"
#include "qor/runs.h"
#include "qor/house.h"
#include "qor/hvac.h"
#include "qor/quickentry.h"
#include "qor/services.h"
#include "qor/weather.h"
#include "qthost/desktop.h"
#include "rt/files.h"
#include "rt/host.h"
#include "qthost/qthost.h"

namespace program_test {

namespace fs = std::filesystem;

// Runs `act` on the next modal window that opens (a file dialog, the
// results), polled while the program's own loop runs.
inline void on_next_modal(std::function<void(QWidget*)> act) {
    auto* t = new QTimer;
    t->setInterval(20);
    auto waited = std::make_shared<int>(0);
    QObject::connect(t, &QTimer::timeout, [t, act, waited] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible()) {
            // Nothing came within 20 s: the step waited for is missing.
            if (++*waited > 1000) {
                t->stop();
                t->deleteLater();
                ADD_FAILURE() << "no modal window came";
            }
            return;
        }
        t->stop();
        t->deleteLater();
        act(w);
    });
    t->start();
}

// A modal window left open by a failed step is closed (the test then
// fails instead of waiting).
struct ModalWatchdog {
    QTimer timer;
    QWidget* seen = nullptr;
    int ticks = 0;
    ModalWatchdog() {
        timer.setInterval(100);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            QWidget* w = QApplication::activeModalWidget();
            if (w != seen) seen = w, ticks = 0;
            if (w && ++ticks > 300) {
                ADD_FAILURE() << "a modal window stayed open: " << w->windowTitle().toStdString();
                if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
            }
        });
        timer.start();
    }
};

// Every modal window that opens while it runs answered with its OK (or
// Yes) button, or accepted where it has neither.
struct AnswerOkOrYes {
    QTimer timer;
    AnswerOkOrYes() {
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!d || !d->isVisible()) return;
            for (QPushButton* b : d->findChildren<QPushButton*>())
                if (b->isVisible() && (b->text().remove(QLatin1Char('&')) == QStringLiteral("OK") ||
                                       b->text().remove(QLatin1Char('&')) == QStringLiteral("Yes")))
                    return QTest::mouseClick(b, Qt::LeftButton);
            d->accept();
        });
        timer.start();
    }
    void stop() { timer.stop(); }
};

// Chooses a path in an open file dialog: typed whole in its name field
// and taken with Return, as a user types it, when it names a file to open
// or a new file to save.
inline void answer_file_dialog(QWidget* w, const std::string& path) {
    auto* fd = qobject_cast<QFileDialog*>(w);
    ASSERT_NE(fd, nullptr) << "no file dialog";
    auto* field = fd->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    const bool save = fd->acceptMode() == QFileDialog::AcceptSave;
    if (field && (save ? !fs::exists(path) : fs::is_regular_file(path))) {
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, QString::fromStdString(path));
        QTest::keyClick(field, Qt::Key_Return);
        ASSERT_FALSE(fd->isVisible()) << "the dialog did not take the path typed: " << path;
        return;
    }
    // (The dialog is the desktop's, not the program's: chosen directly.)

    const QString name = QString::fromStdString(fs::path(path).filename().string());
    fd->setDirectory(QString::fromStdString(fs::path(path).parent_path().string()));
    fd->selectFile(name);
    // selectFile leaves the file-name field alone while it has the focus
    // (the dialog may already have given it the focus): the name is then
    // typed there, as a user types it.
    if (fd->selectedFiles().isEmpty())
        if (auto* field = fd->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) field->setText(name);
    ASSERT_FALSE(fd->selectedFiles().isEmpty()) << "no file chosen in the dialog: " << path;
    static_cast<QDialog*>(fd)->done(QDialog::Accepted);
}

// Clicks the button of a modal window that has this text.
inline void click_button(QWidget* w, const QString& text) {
    for (QPushButton* b : w->findChildren<QPushButton*>())
        if (b->isVisible() && b->text().remove(QLatin1Char('&')) == text) {
            QTest::mouseClick(b, Qt::LeftButton);
            return;
        }
    ADD_FAILURE() << "no button " << text.toStdString();
    if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
}


// Every message box that opens while it runs: its text kept and its OK
// clicked (the boxes are real ones, the host not unattended).
struct ReadAndClickBoxes {
    std::vector<QString> texts;
    QTimer timer;
    // With RUVOVAR_SHOTS set, each box is saved there as a picture named
    // after `shot` and its number.
    std::string shot = "box";
    ReadAndClickBoxes() {
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            texts.push_back(box->text());
            if (const char* shots = std::getenv("RUVOVAR_SHOTS"))
                box->grab().save(QString::fromStdString(std::string(shots) + "/" + shot + "-" +
                                                        std::to_string(texts.size()) + ".png"));
            click_button(box, QStringLiteral("OK"));
        });
        timer.start();
    }
    void stop() { timer.stop(); }
};

// The modal window's visible widget of a control id.
template <class W>
inline W* visible(QWidget* dlg, unsigned id) {
    for (W* w : dlg->findChildren<W*>(QStringLiteral("ctrl%1").arg(id)))
        if (w->isVisible()) return w;
    return nullptr;
}

// The item of a pop-up list whose key is `key`, chosen as a user chooses it.
inline void choose_key(QWidget* dlg, unsigned id, int key) {
    auto* combo = visible<QComboBox>(dlg, id);
    ASSERT_NE(combo, nullptr) << id;
    auto* list = dynamic_cast<app::CPopupList*>(qthost::WindowWidget::controlOf(combo));
    ASSERT_NE(list, nullptr) << id;
    const auto& keys = list->Keys();
    int at = -1;
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (keys[i] == std::to_string(key)) at = static_cast<int>(i);
    ASSERT_GE(at, 0) << "no key " << key << " in list " << id;
    emit combo->activated(at);
    qthost::refresh_all();
    ASSERT_EQ(list->GetSelectedKeyInt(), key) << id;
}

// A field's text replaced by typing: clicked, every character taken back
// from the end, the text typed; the field is not left.
inline void retype(QLineEdit* edit, const QString& text) {
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_End);
    for (int n = static_cast<int>(edit->text().size()); n > 0; --n) QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

// A field's text replaced by typing, then left with Tab.
inline void type_into(QWidget* dlg, unsigned id, const QString& text) {
    auto* edit = visible<QLineEdit>(dlg, id);
    ASSERT_NE(edit, nullptr) << id;
    retype(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
    qthost::refresh_all();
}

inline void click_control(QWidget* dlg, unsigned id) {
    auto* b = visible<QAbstractButton>(dlg, id);
    ASSERT_NE(b, nullptr) << id;
    ASSERT_TRUE(b->isEnabled()) << id;
    QTest::mouseClick(b, Qt::LeftButton);
    qthost::refresh_all();
}

// A radio button clicked on its circle, as a user clicks it (Qt takes a
// click beyond the end of its label for none).
inline void click_radio(QWidget* dlg, unsigned id) {
    auto* b = visible<QAbstractButton>(dlg, id);
    ASSERT_NE(b, nullptr) << id;
    ASSERT_TRUE(b->isEnabled()) << id;
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
    qthost::refresh_all();
    ASSERT_TRUE(b->isChecked()) << id;
}

inline QTreeWidgetItem* find_item(QTreeWidget* tw, const QString& text) {
    for (QTreeWidgetItemIterator it(tw); *it; ++it)
        if ((*it)->text(0) == text) return *it;
    return nullptr;
}

// The house tree of the active document window.
inline QTreeWidget* house_tree(qthost::MainWindow* mw) {
    QMdiSubWindow* sub = mw->mdiArea()->activeSubWindow();
    if (!sub) return nullptr;
    for (QTreeWidget* tw : sub->findChildren<QTreeWidget*>())
        if (tw->isHeaderHidden() && tw->isVisible() && find_item(tw, QStringLiteral("House"))) return tw;
    return nullptr;
}

inline void click_item(QTreeWidget* tw, QTreeWidgetItem* it) {
    tw->scrollToItem(it);
    QTest::mouseClick(tw->viewport(), Qt::LeftButton, {}, tw->visualItemRect(it).center());
}

// The item of this label of the active house window's tree chosen by a
// click.
inline void choose_item(qthost::MainWindow* mw, const QString& label) {
    QTreeWidget* tree = house_tree(mw);
    ASSERT_NE(tree, nullptr);
    QTreeWidgetItem* item = find_item(tree, label);
    ASSERT_NE(item, nullptr) << label.toStdString();
    click_item(tree, item);
    qthost::refresh_all();
}

// The item of this label chosen by a click in the active house window's
// tree that holds it, found by the item itself (the tree's root is named
// in the session's language, the components by the house).
inline void choose_item_in_any_tree(qthost::MainWindow* mw, const QString& label) {
    QTreeWidget* tree = nullptr;
    for (QTreeWidget* tw : mw->mdiArea()->activeSubWindow()->findChildren<QTreeWidget*>())
        if (tw->isHeaderHidden() && tw->isVisible() && find_item(tw, label)) tree = tw;
    ASSERT_NE(tree, nullptr);
    click_item(tree, find_item(tree, label));
    qthost::refresh_all();
}

inline void click_toolbar(qthost::MainWindow* mw, unsigned id) {
    QToolBar* bar = mw->findChild<QToolBar*>(QStringLiteral("maintoolbar"));
    ASSERT_NE(bar, nullptr);
    QAction* a = mw->action(id);
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(a->isEnabled()) << id;
    QTest::mouseClick(bar->widgetForAction(a), Qt::LeftButton);
}

// A menu command chosen: its action enabled and triggered, and the events
// it posts handled.
inline void trigger_action(qthost::MainWindow* mw, unsigned id) {
    QAction* a = mw->action(id);
    ASSERT_NE(a, nullptr) << id;
    ASSERT_TRUE(a->isEnabled()) << id;
    a->trigger();
    qthost::refresh_all();
    QApplication::processEvents();
}

// The texts of a window's labels by control id ("ctrl1592" ...).
inline QString label_text(QWidget* w, unsigned id) {
    auto* l = w->findChild<QLabel*>(QStringLiteral("ctrl%1").arg(id));
    return l ? l->text() : QString();
}

// `ruvovar --calculate FILE`: its output.
inline std::string calculate_with_cli(const std::string& user, const std::string& file) {
    QProcess p;
    p.start(RUVOVAR_CLI, {"--data", RUVOVAR_DATA, "--user-data", QString::fromStdString(user), "--calculate",
                          QString::fromStdString(file)});
    p.waitForFinished(120000);
    return p.readAllStandardOutput().toStdString();
}

inline double figure(const std::string& out, const std::string& pattern) {
    std::smatch m;
    if (!std::regex_search(out, m, std::regex(pattern))) return -1;
    return std::stod(m[1].str());
}

// The wizard's choices a run makes on its pages (the defaults: the
// answers of data/wizard/two_storey_slab.txt).
struct WizardChoices {
    int station = 1;          // page 1: the station of this key, in the region holding it
    unsigned mode = 1107;     // page 1: the program-mode button (the evaluation mode)
    int houseType = 4;        // page 2: two storeys
    int foundation = 10;      // page 2: slab
    int attachment = 1;       // page 2: detached
    QString width = QStringLiteral("10"), depth = QStringLiteral("8");
    // Page 5: the gas heating system, "Vent damper" (the answers' i 12 5,
    // the furnace of gas system 3, as the sample answers).
    int heatType = 4;
    int dhwFuel = 2;          // page 5: the hot-water fuel (natural gas)
    int dhwType = 2;          // page 5: its system
    int cooling = 4;          // page 5: no cooling system
    int ventilation = 2;      // page 5: heat-recovery ventilator
    // Run on the systems page once its answers are chosen, in place of
    // Next and Finish (the run is then not finished): given the
    // wizard's window.
    std::function<void(QWidget*)> atSystems;
    // The same on the plan page, once its answers are chosen.
    std::function<void(QWidget*)> atShape;
    // Run on the garage page in place of its choice of no garage and its
    // Next (the run goes on on the systems page when it is left there).
    std::function<void(QWidget*)> atGarage;
};

// The program started on the bundled data, in English, its main window
// shown and in front.
struct Program : ::testing::Test {
    ModalWatchdog watchdog;
    fs::path root;
    std::unique_ptr<qthost::Desktop> desk;
    qthost::MainWindow* mw = nullptr;
    void SetUp() override {
        root = fs::temp_directory_path() / ("ruvovar_qt_program_" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "user");
        fs::create_directories(root / "cli");
        start();
    }
    // The program folder the desktop starts on (the build's data folder
    // unless a case gives it a copy of its own).
    std::string programFolder = RUVOVAR_DATA;
    // The language it starts in (0 English, 1 French).
    int language = 0;
    // The program started (again) on a user's folder.
    void start(const std::string& userFolder = "user") {
        dv::reset_resources();
        app::reset_document_types();
        std::string err;
        ASSERT_TRUE(LoadDocStrings(programFolder, language == 1, &err)) << err;
        desk = std::make_unique<qthost::Desktop>();
        qthost::DesktopOptions o;
        o.data = programFolder;
        o.user = (root / userFolder).string();
        o.language = language;
        o.splash = false;
        o.unattended = true;
        ASSERT_TRUE(desk->Start(o, &err)) << err;
        mw = desk->ShowMainWindow();
        ASSERT_NE(mw, nullptr);
        mw->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(mw));
    }
    // The program ended, as at its exit.
    void stop() {
        desk.reset();
        mw = nullptr;
        app::reset_house_window_steps();
        reset_doc_steps();
        app::reset_document_types();
        dv::reset_resources();
    }
    void TearDown() override {
        stop();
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
        // What the host does after the event (it follows the framework).
        QTest::qWait(50);
    }
    void front() {
        mw->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(mw));
    }
    // The house file `ruvovar --to-hse` makes of a bundled house data file,
    // made once in the session's folder.
    fs::path converted_house(const std::string& name);
    // File > Open (Ctrl+O) of a house, its window in front with its tree.
    void open(const fs::path& file);
    // Ctrl+S, then Ctrl+W, until no window is left.
    void save_and_close();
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
    // New House with the geometry wizard answered with the answers of
    // data/wizard/two_storey_slab.txt through its widgets; true when its
    // Finish was pressed.
    bool geometry_wizard(const WizardChoices& c = WizardChoices()) {
        bool finished = false;
        // (A lambda: a failed assertion ends it, not the caller.)
        [&] {
            on_next_modal([&finished, &c](QWidget* dlg) {
                // Page 1: the station, front facing 3, 2010, the program mode.
                // (The station list is the chosen region's: the region holding it first.)
                auto* region = visible<QComboBox>(dlg, 1110);
                ASSERT_NE(region, nullptr);
                ASSERT_GT(visible<QComboBox>(dlg, 1014)->count(), 0) << "no weather stations";
                auto* stations = dynamic_cast<app::CPopupList*>(qthost::WindowWidget::controlOf(visible<QComboBox>(dlg, 1014)));
                ASSERT_NE(stations, nullptr);
                auto holds = [stations, &c] {
                    for (const std::string& k : stations->Keys())
                        if (k == std::to_string(c.station)) return true;
                    return false;
                };
                for (int r = 0; r < region->count() && !holds(); ++r) {
                    emit region->activated(r);
                    qthost::refresh_all();
                }
                choose_key(dlg, 1014, c.station);
                choose_key(dlg, 1033, 3);
                type_into(dlg, 1035, QStringLiteral("2010"));
                type_into(dlg, 1538, QStringLiteral("TwoStorey"));
                click_radio(dlg, c.mode);
                // Clicked again, a chosen button stays chosen.
                click_radio(dlg, c.mode);
                click_control(dlg, dv::ID_WIZNEXT);
                // Page 2: metric, the plan, the house type, rectangular, the foundation.
                click_control(dlg, 1169);
                click_control(dlg, 1486);
                for (auto [id, key] : {std::pair{1027u, c.houseType}, {1029u, 1}, {1028u, 1}, {1116u, c.attachment},
                                       {1112u, c.foundation}, {1115u, 1}, {1113u, 4}})
                    choose_key(dlg, id, key);
                type_into(dlg, 1074, c.width);
                type_into(dlg, 1174, c.depth);
                if (c.atShape) {
                    c.atShape(dlg);
                    return;
                }
                click_control(dlg, dv::ID_WIZNEXT);
                // Page 3: no garage.
                if (c.atGarage) {
                    c.atGarage(dlg);
                    if (!visible<QWidget>(dlg, 1118)) return;
                } else {
                    choose_key(dlg, 1453, 0);
                    click_control(dlg, dv::ID_WIZNEXT);
                }
                // Page 5: gas furnace, the water heater, the cooling and the ventilation.
                for (auto [id, key] : {std::pair{1118u, 2}, {1119u, c.heatType}, {1120u, c.dhwFuel}, {1121u, c.dhwType}, {1123u, c.cooling},
                                       {1125u, c.ventilation}})
                    choose_key(dlg, id, key);
                if (c.atSystems) {
                    c.atSystems(dlg);
                    return;
                }
                click_control(dlg, dv::ID_WIZNEXT);
                // Page 6: Finish.
                click_control(dlg, dv::ID_WIZFINISH);
                finished = true;
            });
            ASSERT_TRUE(mw->action(11005)->isEnabled());
            mw->action(11005)->trigger();
            qthost::refresh_all();
            front();
        }();
        return finished;
    }
    // Answers the wizard's pages offer that the core cannot make a working
    // house of, chosen through the widgets: the message box says what cannot
    // be built and which choice of which page to change, and the wizard stays
    // open on its answers (Cancel then closes it without a house).  `finish`:
    // refused by Finish (else by the systems page's Next); `shownId`: a
    // control of the page that stays.
    void expect_wizard_refusal(WizardChoices choices, bool finish, unsigned shownId, const char* says,
                               const std::string& shot) {
        // The boxes are real ones here, read and clicked by the test.
        desk->Host().unattended = false;
        std::vector<QString> boxes;
        QTimer answer;
        answer.setInterval(20);
        const char* shots = std::getenv("RUVOVAR_SHOTS");
        QObject::connect(&answer, &QTimer::timeout, [&boxes, shots, &shot] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            boxes.push_back(box->text());
            if (shots)
                box->grab().save(QString::fromStdString(std::string(shots) + "/" + shot + "-" +
                                                        std::to_string(boxes.size()) + ".png"));
            click_button(box, QStringLiteral("OK"));
        });
        answer.start();
        bool stayed = false;
        choices.atSystems = [&](QWidget* dlg) {
            click_control(dlg, dv::ID_WIZNEXT);
            if (finish) click_control(dlg, dv::ID_WIZFINISH);
            ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.empty(); }, 20000)) << "no message";
            EXPECT_TRUE(boxes.back().contains(QString::fromUtf8(says))) << boxes.back().toStdString();
            // The wizard is still open, on the page pressed.
            stayed = dlg->isVisible() && visible<QWidget>(dlg, shownId) != nullptr;
            click_control(dlg, dv::IDCANCEL);
        };
        const auto windows = mw->mdiArea()->subWindowList().size();
        EXPECT_FALSE(geometry_wizard(choices));
        answer.stop();
        desk->Host().unattended = true;
        EXPECT_TRUE(stayed);
        EXPECT_EQ(mw->mdiArea()->subWindowList().size(), windows);
    }
    CHouseDoc* active_house() const {
        return dynamic_cast<CHouseDoc*>(desk->Frame()->GetActiveDocument());
    }
};

// The desktop waits for a state, never for a time: true once `done` holds
// (the program's own loop runs meanwhile), false after 20 s.
inline bool wait_for(const std::function<bool()>& done) { return QTest::qWaitFor(done, 20000); }

// `ruvovar` run with these arguments on the bundled data: its output.
inline std::string run_cli(const std::string& user, const QStringList& args) {
    QProcess p;
    p.start(RUVOVAR_CLI, QStringList{"--data", RUVOVAR_DATA, "--user-data", QString::fromStdString(user)} + args);
    p.waitForFinished(120000);
    return p.readAllStandardOutput().toStdString();
}

inline fs::path Program::converted_house(const std::string& name) {
    const fs::path hse = root / "cli" / (fs::path(name).stem().string() + ".hse");
    if (!fs::exists(hse))
        run_cli((root / "cli").string(),
                {"--to-hse", QString::fromStdString((fs::path(RUVOVAR_DATA) / name).string()), "--save",
                 QString::fromStdString(hse.string())});
    return hse;
}

inline void Program::open(const fs::path& file) {
    key_with_file(Qt::Key_O, file.string());
    ASSERT_NE(active_house(), nullptr) << file;
    ASSERT_NE(house_tree(mw), nullptr);
}

inline void Program::save_and_close() {
    key(Qt::Key_S);
    key(Qt::Key_W);
    ASSERT_TRUE(wait_for([this] { return mw->mdiArea()->subWindowList().isEmpty(); }));
}

// Each component's stored bytes, by name, in a house (none without one).
inline std::map<std::string, std::vector<std::uint8_t>> component_bytes(CHouseDoc* doc) {
    std::map<std::string, std::vector<std::uint8_t>> out;
    if (!doc) return out;
    CHouseObjectList& l = doc->GetObjectList();
    for (int i = 0; i < l.GetSize(); ++i) {
        CArchive ar;
        l.GetAt(i)->Serialize(ar);
        out[std::string(l.GetAt(i)->m_name) + "#" + std::to_string(l.GetAt(i)->m_id)] = ar.GetBuffer();
    }
    return out;
}

// The visible tree of the window in front (a library's or a house's), or
// none.
inline QTreeWidget* front_tree(qthost::MainWindow* mw) {
    QMdiSubWindow* sub = mw->mdiArea()->activeSubWindow();
    if (!sub) return nullptr;
    QTreeWidget* tree = nullptr;
    for (QTreeWidget* tw : sub->findChildren<QTreeWidget*>())
        if (tw->isVisible()) tree = tw;
    return tree;
}

// The visible tabs of the active window's editor.
inline std::vector<std::pair<QTabBar*, int>> editor_tabs(qthost::MainWindow* mw) {
    std::vector<std::pair<QTabBar*, int>> tabs;
    QMdiSubWindow* sub = mw->mdiArea()->activeSubWindow();
    if (!sub) return tabs;
    for (QTabBar* bar : sub->findChildren<QTabBar*>())
        if (bar->isVisible())
            for (int i = 0; i < bar->count(); ++i) tabs.emplace_back(bar, i);
    return tabs;
}

inline void click_tab(QTabBar* bar, int i) {
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
    qthost::refresh_all();
}

// The editor tab that shows the control `id`, clicked; false when none does.
inline bool show_tab_with(qthost::MainWindow* mw, unsigned id) {
    for (auto [bar, i] : editor_tabs(mw)) {
        click_tab(bar, i);
        if (visible<QWidget>(mw->mdiArea()->activeSubWindow(), id)) return true;
    }
    return false;
}

// Every tab of the editor in front clicked once, those that come with a
// tab too (a page holding tabs of its own); `after` runs after each click.
inline void click_each_tab(qthost::MainWindow* mw, const std::function<void(QTabBar*, int)>& after) {
    std::set<std::string> clicked;
    for (bool more = true; more;) {
        more = false;
        for (auto [bar, i] : editor_tabs(mw)) {
            std::string name;
            for (int k = 0; k < bar->count(); ++k) name += bar->tabText(k).toStdString() + "|";
            name += std::to_string(i);
            if (!clicked.insert(name).second) continue;
            click_tab(bar, i);
            after(bar, i);
            more = true;
            break;
        }
    }
}

// The HTML report window's text (with `masked`, its figures masked: the
// report's date and time).
inline QString report_text(qthost::MainWindow* mw, bool masked = true) {
    for (QMdiSubWindow* sub : mw->mdiArea()->subWindowList())
        for (QTextBrowser* b : sub->findChildren<QTextBrowser*>(QStringLiteral("report"))) {
            QString t = b->toPlainText();
            return masked ? t.replace(QRegularExpression(QStringLiteral("[0-9]")), QStringLiteral("#")) : t;
        }
    return QString();
}

// A report window: the HTML report view or the text report window (a list
// of lines), in a window without a house tree.
inline bool is_report_window(QMdiSubWindow* sub) {
    return sub->findChildren<QTreeWidget*>().isEmpty() &&
           (!sub->findChildren<QTextEdit*>().isEmpty() || !sub->findChildren<QListWidget*>().isEmpty());
}

inline void close_report_windows(qthost::MainWindow* mw) {
    for (QMdiSubWindow* sub : mw->mdiArea()->subWindowList())
        if (is_report_window(sub)) sub->close();
    qthost::refresh_all();
    QApplication::processEvents();
}

inline double number(QString s) { return s.remove(QLatin1Char(',')).remove(QLatin1Char(' ')).toDouble(); }

}  // namespace program_test
