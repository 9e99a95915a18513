// The dialogs of the editor pages change nothing unless the user changes
// something in them: for each house (the bundled houses' conversions and
// wizard houses: in feet over a crawl space, on a slab, over a walkout)
// every dialog that a page's buttons and code lists open (the code
// selector among them) is cancelled, in a second round confirmed with OK
// untouched and in a third gone through and confirmed; the house saved
// after each round is the bytes of its plain save.  And what Cancel in the code selector leaves on
// the page, the library windows' question, the economics copy reopened
// from the menu, a language chosen for one run, the desktop program's
// options of one run, and values only shown (an unedited wall, a page that
// goes, a furnace's sizing factor, a house in feet's basement picture).
#include "qt_test_common.h"

#include <QPointer>
#include <fstream>
#include <map>
#include <optional>
#include <set>

#include "editors/hot_water_sheet.h"
#include "model/baseload_data.h"
#include "model/system_data.h"
#include "model/house_object_list.h"
#include "model/heatcool_data.h"
#include "model/vent_data.h"
#include "program_fixture.h"
#include "wizard_feet.h"
#include "records/library_doc.h"
#include "model/foundation_data.h"
#include "model/house_data.h"
#include "model/units.h"
#include "rt/paths.h"
#include <QLabel>
#include <QMenuBar>
#include <QListView>
#include <QRadioButton>
#include <QCheckBox>
#include <cmath>
#include <sstream>

namespace {

using namespace program_test;

std::vector<std::uint8_t> bytes_of(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string text_of(const fs::path& p) {
    const auto b = bytes_of(p);
    return std::string(b.begin(), b.end());
}


std::vector<QTreeWidgetItem*> all_items(QTreeWidget* tree) {
    tree->expandAll();
    qthost::refresh_all();
    QApplication::processEvents();
    std::vector<QTreeWidgetItem*> out;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) out.push_back(*it);
    return out;
}

// A click on the house tree's first component (an item below the house)
// whose label holds `label` (starts with it when `start`), any case.
void click_component(qthost::MainWindow* mw, const QString& label, bool start) {
    QTreeWidget* tree = house_tree(mw);
    for (QTreeWidgetItem* it : all_items(tree)) {
        const QString t = it->text(0);
        if ((start ? t.startsWith(label, Qt::CaseInsensitive) : t.contains(label, Qt::CaseInsensitive)) &&
            it->parent() && !it->parent()->parent()) {
            click_item(tree, it);
            qthost::refresh_all();
            return;
        }
    }
    ADD_FAILURE() << "no " << label.toStdString() << " in the tree";
}

// A wizard house in feet: the sample's answers (the row house over a
// vented crawl space, else the bungalow over a basement) with the imperial
// units and its plan given in feet, built by `ruvovar --wizard` (the house
// the desktop's wizard builds from the same answers) and made a house file.
fs::path wizard_house_in_feet(const fs::path& folder, bool basement = false) {
    const std::string stem = basement ? "FeetBasement" : "Feet";
    const fs::path answers = folder / (stem + ".txt"), hdf = folder / (stem + ".hdf"), hse = folder / (stem + ".hse");
    std::string text = text_of(fs::path(RUVOVAR_SOURCE_DATA) / "wizard" /
                               (basement ? "bungalow_basement.txt" : "row_house_crawl.txt")) +
                       "\n";
    text = std::regex_replace(text, std::regex("\ni 4 1\n"), "\ni 4 2\n");
    // (12 m x 9 m, 6 m x 10 m.)
    text = std::regex_replace(text, std::regex("\nr 1 (6|12)\n"), basement ? "\nr 1 39\n" : "\nr 1 20\n");
    text = std::regex_replace(text, std::regex("\nr 2 (10|9)\n"), basement ? "\nr 2 30\n" : "\nr 2 33\n");
    std::ofstream(answers) << text;
    run_cli(folder.string(), {"--wizard", QString::fromStdString(answers.string()), "--save",
                              QString::fromStdString(hdf.string())});
    run_cli(folder.string(), {"--to-hse", QString::fromStdString(hdf.string()), "--save",
                              QString::fromStdString(hse.string())});
    return hse;
}

struct HouseCase {
    const char* name;  // a bundled house data file, or "feet" for the wizard house
};

// A wizard sample's house (a file of data/wizard, or answers elsewhere),
// made a house file.
fs::path wizard_house(const fs::path& folder, const std::string& sample) {
    const fs::path answers = sample.find('/') != std::string::npos
                                 ? fs::path(sample)
                                 : fs::path(RUVOVAR_SOURCE_DATA) / "wizard" / (sample + ".txt");
    const std::string stem = answers.stem().string();
    const fs::path hdf = folder / (stem + ".hdf"), hse = folder / (stem + ".hse");
    if (fs::exists(hse)) return hse;
    run_cli(folder.string(), {"--wizard", QString::fromStdString(answers.string()), "--save",
                              QString::fromStdString(hdf.string())});
    run_cli(folder.string(), {"--to-hse", QString::fromStdString(hdf.string()), "--save",
                              QString::fromStdString(hse.string())});
    return hse;
}

// What a round does with each dialog that opens: Cancel; OK untouched; or
// OK after going through the dialog as a user who changes nothing does
// (every field's text typed again, every list's item picked again, every
// box clicked twice).
enum class Answer { Cancel, Ok, Retouched };

// The index of a pop-up list's "Code library..." item (which opens the code
// selector); -1 when it has none.
int code_library_item(app::CPopupList& list) {
    int at = -1;
    for (int i = 0; i < list.GetCount(); ++i)
        if (static_cast<int>(list.GetItemData(i)) == app::CPopupList::kChooseCode) at = i;
    return at;
}

// Every field, list and box of `w` given what it shows again, through its
// widgets.  A list's "Code library..." item is not picked (it opens the
// code selector), nor a button pressed.
void go_through(QWidget* w) {
    for (QLineEdit* e : w->findChildren<QLineEdit*>()) {
        if (!e->isVisible() || !e->isEnabled() || e->isReadOnly()) continue;
        if (qobject_cast<QComboBox*>(e->parentWidget())) continue;
        const QString text = e->text();
        QTest::mouseClick(e, Qt::LeftButton);
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClicks(e, text);
    }
    for (QComboBox* c : w->findChildren<QComboBox*>()) {
        if (!c->isVisible() || !c->isEnabled() || c->currentIndex() < 0) continue;
        auto* list = dynamic_cast<app::CPopupList*>(qthost::WindowWidget::controlOf(c));
        if (list && static_cast<int>(list->GetItemData(c->currentIndex())) == app::CPopupList::kChooseCode) continue;
        emit c->activated(c->currentIndex());
    }
    // (The boxes by the space bar: two clicks in a row would be a double
    // click.)
    for (QCheckBox* b : w->findChildren<QCheckBox*>()) {
        if (!b->isVisible() || !b->isEnabled()) continue;
        b->setFocus();
        QTest::keyClick(b, Qt::Key_Space);
        if (b->isVisible() && b->isEnabled()) QTest::keyClick(b, Qt::Key_Space);
    }
    qthost::refresh_all();
    QApplication::processEvents();
}

// One program session, and the steps of a user's going through a house's
// pages and dialogs.
struct Session : Program {
    // The house file of a case: the conversion of a bundled house data
    // file, or the wizard house in feet.
    fs::path house_file(const std::string& name) {
        const fs::path cli = root / "cli";
        if (name == "feet") return wizard_house_in_feet(cli);
        if (name == "feet basement") return wizard_house_in_feet(cli, true);
        if (name == "slab") return wizard_house(cli, "two_storey_slab");
        if (name == "walkout")
            return wizard_house(cli, std::string(RUVOVAR_SOURCE_DATA) + "/../scripts/espr-houses/halifax-walkout-3-gas.txt");
        if (fs::path(name).extension() == ".hse") {
            const fs::path copy = cli / name;
            if (!fs::exists(copy)) fs::copy_file(fs::path(RUVOVAR_DATA) / name, copy);
            return copy;
        }
        return converted_house(name);
    }

    // The dialogs seen in the round, and the components each step changed
    // in memory (for the reader of a failure: a page the user touched
    // writes its fields when it goes, and what only the page works out is
    // not saved).
    std::vector<std::string> opened;
    std::string changes;
    std::map<std::string, std::vector<std::uint8_t>> held;

    // The components changed since the last look, charged to `what`.
    void note_changes(const std::string& what) {
        const auto now = component_bytes(active_house());
        for (const auto& [component, bytes] : now)
            if (held[component] != bytes) {
                const auto& was = held[component];
                std::size_t at = 0;
                while (at < was.size() && at < bytes.size() && was[at] == bytes[at]) ++at;
                changes += what + " changed " + component + " (at byte " + std::to_string(at) + " of " +
                           std::to_string(bytes.size()) + ":";
                // The bytes from there, before and after.
                for (const auto* b : {&was, &bytes}) {
                    char hex[4];
                    changes += " ";
                    for (std::size_t k = at; k < at + 8 && k < b->size(); ++k) {
                        std::snprintf(hex, sizeof hex, "%02x", (*b)[k]);
                        changes += hex;
                    }
                }
                changes += "); ";
            }
        held = now;
    }

    // Runs `act`, answering the modal window it opens (Cancel, or OK, on a
    // dialog; a file dialog is always cancelled); the window's title, or
    // "" when none opened.
    // The code the last code selector showed as it opened (its code field).
    std::string selector_code;

    std::string answered(const std::function<void()>& act, Answer answer,
                         const std::function<void(QDialog*)>& touch = {}) {
        std::string title;
        std::set<QDialog*> touched;
        QTimer timer;
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!d || !d->isVisible()) return;
            if (title.empty()) {
                title = d->windowTitle().toStdString();
                auto* code = visible<QLineEdit>(d, 1144);
                selector_code = code ? code->text().toStdString() : std::string();
            }
            if (qobject_cast<QFileDialog*>(d)) return d->reject();
            if ((answer == Answer::Retouched || touch) && !touched.count(d)) {
                touched.insert(d);
                timer.stop();
                if (touch)
                    touch(d);
                else
                    go_through(d);
                timer.start();
                return;
            }
            const QString want = answer != Answer::Cancel ? QStringLiteral("OK") : QStringLiteral("Cancel");
            for (QPushButton* b : d->findChildren<QPushButton*>())
                if (b->isVisible() && b->isEnabled() && b->text().remove(QLatin1Char('&')) == want)
                    return QTest::mouseClick(b, Qt::LeftButton);
            // (A window without the button: closed as its title bar closes it.)
            d->reject();
        });
        timer.start();
        act();
        qthost::refresh_all();
        QApplication::processEvents();
        timer.stop();
        // Offscreen no window is active after a modal one closes: the main
        // window in front again, so that the keys that follow (the save)
        // reach it.
        mw->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(mw));
        return title;
    }

    // Every dialog the page in front opens from its buttons ("...") and
    // from its code lists ("Code library...").
    void open_dialogs_of_page(const std::string& where, Answer answer) {
        QMdiSubWindow* sub = mw->mdiArea()->activeSubWindow();
        ASSERT_NE(sub, nullptr);
        std::vector<QPointer<QPushButton>> buttons;
        for (QPushButton* b : sub->findChildren<QPushButton*>())
            if (b->isVisible() && b->isEnabled() && b->text().remove(QLatin1Char('&')).endsWith(QStringLiteral("...")))
                buttons.emplace_back(b);
        for (const QPointer<QPushButton>& b : buttons) {
            if (!b || !b->isVisible() || !b->isEnabled()) continue;
            const std::string label = where + " [" + b->text().toStdString() + "]";
            const bool marked = active_house()->IsModified();
            const std::string title = answered([&] { QTest::mouseClick(b, Qt::LeftButton); }, answer);
            if (!title.empty()) opened.push_back(label + " " + title);
            // (Nor is the house marked changed: its window would ask to
            // save it for nothing.)
            if (!title.empty() && !marked)
                EXPECT_FALSE(active_house()->IsModified()) << label << " " << title << ": the house is marked changed";
            note_changes(label);
        }
        // The code selector opens on the code the list shows, and OK with
        // nothing changed in it (or after going through it) keeps that code
        // as Cancel does.
        std::vector<QPointer<QComboBox>> combos;
        for (QComboBox* c : sub->findChildren<QComboBox*>())
            if (c->isVisible() && c->isEnabled()) combos.emplace_back(c);
        for (const QPointer<QComboBox>& c : combos) {
            auto* list = c ? dynamic_cast<app::CPopupList*>(qthost::WindowWidget::controlOf(c)) : nullptr;
            if (!list || !c->isVisible()) continue;
            const int at = code_library_item(*list);
            if (at < 0) continue;
            const std::string shown = c->currentText().toStdString();
            const std::string code = list->CodeOfItem(list->GetCurSel());
            const std::string label = where + " [" + c->objectName().toStdString() + " " + shown + "]";
            const bool marked = active_house()->IsModified();
            const std::string title = answered([&] { emit c->activated(at); }, answer);
            if (title.empty()) ADD_FAILURE() << label << ": no code selector came";
            // (A code the selector's lists cannot show, as a code of zeros,
            // opens as the code they make of it.)
            opened.push_back(label + " " + title + (code.empty() ? "" : " on " + code) +
                             (selector_code == code ? "" : " shown as " + selector_code));
            if (c) EXPECT_EQ(c->currentText().toStdString(), shown) << label << ": the selector changed the list";
            if (!marked) EXPECT_FALSE(active_house()->IsModified()) << label << ": the house is marked changed";
            note_changes(label);
        }
    }

    void click_every_tab(const std::string& where, Answer answer) {
        open_dialogs_of_page(where, answer);
        click_each_tab(mw, [&](QTabBar* bar, int i) {
            note_changes(where + " (tab)");
            open_dialogs_of_page(where + " / " + bar->tabText(i).toStdString(), answer);
        });
    }

    // A round: the copy opened, every item of its tree clicked with every
    // tab of its page and every dialog answered, then saved.
    void round(const fs::path& file, Answer answer) {
        opened.clear();
        changes.clear();
        ASSERT_NO_FATAL_FAILURE(open(file));
        held = component_bytes(active_house());
        QTreeWidget* tree = house_tree(mw);
        const std::size_t count = all_items(tree).size();
        for (std::size_t n = 0; n < count; ++n) {
            tree = house_tree(mw);
            ASSERT_NE(tree, nullptr);
            const std::vector<QTreeWidgetItem*> items = all_items(tree);
            ASSERT_EQ(items.size(), count) << "the tree changed at item " << n;
            const std::string name = items[n]->text(0).toStdString();
            click_item(tree, items[n]);
            qthost::refresh_all();
            note_changes(name);
            ASSERT_NO_FATAL_FAILURE(click_every_tab(name, answer));
        }
        ASSERT_NO_FATAL_FAILURE(save_and_close());
    }
};

struct EditorDialogs : Session, ::testing::WithParamInterface<HouseCase> {};

// Every dialog of every page cancelled, then (a copy of the house again)
// every dialog confirmed with OK untouched, and then gone through and
// confirmed, the code selector of every code list among them: none marks
// the house changed, and each house saved is its plain save's bytes.
TEST_P(EditorDialogs, CancelAndUntouchedOkChangeNothing) {
    host::ScopedScript boxes;
    const fs::path from = house_file(GetParam().name);
    ASSERT_TRUE(fs::exists(from)) << from;
    const fs::path plain = root / "user" / "Plain.hse", cancelled = root / "user" / "Cancelled.hse",
                   confirmed = root / "user" / "Confirmed.hse";
    for (const fs::path& p : {plain, cancelled, confirmed}) fs::copy_file(from, p);

    ASSERT_NO_FATAL_FAILURE(open(plain));
    ASSERT_NO_FATAL_FAILURE(save_and_close());
    // Opened and saved, the file is what the house model makes of the file
    // read.
    CHouseDoc model;
    ASSERT_TRUE(model.LoadHouseFile(from.string()));
    EXPECT_TRUE(bytes_of(plain) == model.StoreBytes()) << "opened and saved, the file changed";

    const fs::path retouched = root / "user" / "Retouched.hse";
    fs::copy_file(from, retouched);
    for (const auto& [file, answer] : {std::pair{cancelled, Answer::Cancel}, std::pair{confirmed, Answer::Ok},
                                       std::pair{retouched, Answer::Retouched}}) {
        const char* how = answer == Answer::Cancel ? "cancelled" : answer == Answer::Ok ? "confirmed" : "gone through";
        ASSERT_NO_FATAL_FAILURE(round(file, answer));
        std::string seen;
        for (const std::string& o : opened) seen += "  " + o + "\n";
        // Each house opens at least its basement's or crawl space's and its
        // ventilation's dialogs, and one code selector of a code list.
        EXPECT_GE(opened.size(), answer == Answer::Cancel ? 6u : 4u) << how << ":\n" << seen;
        if (std::getenv("RUVOVAR_DIALOGS_SEEN")) std::printf("%s:\n%s", how, seen.c_str());
        EXPECT_TRUE(bytes_of(file) == bytes_of(plain)) << "the dialogs " << how << " changed the saved file:\n"
                                                        << changes << "\n"
                                                        << seen;
        for (const host::Message& m : boxes.h.shown) ADD_FAILURE() << how << ": a box came: " << m.text;
        boxes.h.shown.clear();
    }
}

INSTANTIATE_TEST_SUITE_P(Houses, EditorDialogs,
                         ::testing::Values(HouseCase{"House1.Hdf"}, HouseCase{"OldBrick.Hdf"}, HouseCase{"RptTest.Hdf"},
                                           HouseCase{"Crawl1v.Hdf"}, HouseCase{"feet"}, HouseCase{"Reference.hse"},
                                           HouseCase{"slab"}, HouseCase{"walkout"}, HouseCase{"QuickUpgrade.hdf"}),
                         [](const ::testing::TestParamInfo<HouseCase>& i) {
                             return fs::path(i.param.name).stem().string();
                         });

// The code selector opened from a code list and cancelled: the list shows
// what it showed, and a user-specified value stays as it was and editable
// (House1's attic ceiling, "User specified" 4.93; the ceiling of a wizard
// house in feet; the quick-entry builder gives a basement's floor header a
// code of its own, so no such house has a user-specified one); the house
// saved is calculated by `ruvovar`.
using CodeSelector = Session;

TEST_F(CodeSelector, CancelKeepsAUserSpecifiedValue) {
    host::ScopedScript boxes;
    struct Case {
        const char* house;  // a bundled house data file, or a wizard house in feet
        const char* item;
        unsigned code, value;
    };
    const Case cases[] = {{"House1.Hdf", "Ceiling01", 1067, 1064}, {"feet", "Ceiling01", 1067, 1064}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.house);
        const fs::path house = house_file(c.house);
        ASSERT_NO_FATAL_FAILURE(open(house));
        QTreeWidget* tree = house_tree(mw);
        all_items(tree);
        QTreeWidgetItem* item = find_item(tree, QString::fromUtf8(c.item));
        ASSERT_NE(item, nullptr) << c.item;
        click_item(tree, item);
        qthost::refresh_all();
        QWidget* sub = mw->mdiArea()->activeSubWindow();
        auto* combo = visible<QComboBox>(sub, c.code);
        auto* value = visible<QLineEdit>(sub, c.value);
        ASSERT_TRUE(combo && value);
        ASSERT_EQ(combo->currentText(), QStringLiteral("User specified"));
        const QString before = value->text();
        ASSERT_GT(number(before), 0.01) << before.toStdString();
        ASSERT_FALSE(value->isReadOnly());
        auto* list = dynamic_cast<app::CPopupList*>(qthost::WindowWidget::controlOf(combo));
        ASSERT_NE(list, nullptr);
        const int at = code_library_item(*list);
        ASSERT_GE(at, 0) << "no Code library... item";
        EXPECT_EQ(answered([&] { emit combo->activated(at); }, Answer::Cancel), "Construction code");
        EXPECT_EQ(combo->currentText(), QStringLiteral("User specified"));
        EXPECT_EQ(value->text(), before);
        EXPECT_FALSE(value->isReadOnly());
        key(Qt::Key_S);
        const std::string out = calculate_with_cli((root / "cli").string(), house.string());
        EXPECT_NE(out.find("Natural gas"), std::string::npos) << out;
        EXPECT_EQ(out.find("insulation value must be"), std::string::npos) << out;
        ASSERT_NO_FATAL_FAILURE(save_and_close());
    }
    for (const host::Message& m : boxes.h.shown) ADD_FAILURE() << "a box came: " << m.text;
}

// The code selector opened from a component's code list shows the
// component's code, its positions chosen (the code field is made of them);
// OK with nothing changed keeps the list and the house as they were, and
// OK after a position changed takes the new code (House1's wall, window and
// floor header).
TEST_F(CodeSelector, OpensOnTheComponentsCodeAndOkUnchangedKeepsIt) {
    host::ScopedScript boxes;
    struct Case {
        const char* item;
        unsigned list;
        const char* code;
    };
    const Case cases[] = {{"MainWall-01", 1034, "1203201911"}, {"E windows0001", 1078, "313212"},
                          {"MWhdr-02", 1034, "1800550330"}};
    const fs::path from = house_file("House1.Hdf");
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        const fs::path house = root / "user" / ("Codes" + std::to_string(++n) + ".hse");
        fs::copy_file(from, house);
        ASSERT_NO_FATAL_FAILURE(open(house));
        QTreeWidget* tree = house_tree(mw);
        all_items(tree);
        QTreeWidgetItem* item = find_item(tree, QString::fromUtf8(c.item));
        ASSERT_NE(item, nullptr);
        click_item(tree, item);
        qthost::refresh_all();
        QWidget* sub = mw->mdiArea()->activeSubWindow();
        auto* combo = visible<QComboBox>(sub, c.list);
        ASSERT_NE(combo, nullptr);
        ASSERT_EQ(combo->currentText().toStdString(), c.code);
        auto* list = dynamic_cast<app::CPopupList*>(qthost::WindowWidget::controlOf(combo));
        ASSERT_NE(list, nullptr);
        const int at = code_library_item(*list);
        ASSERT_GE(at, 0) << "no Code library... item";
        EXPECT_EQ(answered([&] { emit combo->activated(at); }, Answer::Ok), "Construction code");
        EXPECT_EQ(selector_code, c.code) << "the selector did not open on the component's code";
        EXPECT_EQ(combo->currentText().toStdString(), c.code);
        EXPECT_FALSE(active_house()->IsModified()) << "OK unchanged changed the house";

        // The next choice of the first position that has one: a code of
        // the user's.
        std::string chosen;
        answered([&] { emit combo->activated(at); }, Answer::Ok, [&](QDialog* d) {
            for (unsigned id = 1134; id <= 1143 && chosen.empty(); ++id) {
                auto* position = visible<QComboBox>(d, id);
                if (!position || !position->isEnabled() || position->count() < 2) continue;
                emit position->activated((position->currentIndex() + 1) % position->count());
                qthost::refresh_all();
                chosen = visible<QLineEdit>(d, 1144)->text().toStdString();
            }
        });
        EXPECT_NE(chosen, c.code);
        EXPECT_EQ(combo->currentText().toStdString(), chosen) << "OK after a change did not take the code";
        EXPECT_TRUE(active_house()->IsModified());
        ASSERT_NO_FATAL_FAILURE(save_and_close());
    }
    for (const host::Message& m : boxes.h.shown) ADD_FAILURE() << "a box came: " << m.text;
}

using Libraries = Session;

// Every library kind opened from its menu command (the weather library by
// name), an item of its tree clicked, its window closed: no question (a
// click is no change).
TEST_F(Libraries, AClickIsNoChange) {
    struct Kind {
        unsigned command;  // 0: opened by name
        const char* file;
        const char* item;
    };
    const Kind kinds[] = {
        {app::ID_OPEN_ECONOMICS, "StdLibs/econLib.eda", "General rates and periods"},
        {app::ID_OPEN_FUELCOST, "StdLibs/FuelLib.flc", "BC-ELEC"},
        {app::ID_OPEN_REPORTTEXT, "StdLibs/ReportText.rpl", "Add attic insulation"},
        {app::ID_OPEN_CODELIB, "StdLibs/codeLib.cod", "WALL2X6"},
        {0, "StdLibs/SampleWeather.wea", "Vancouver"},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.file);
        host::ScopedScript boxes;
        // (Asked all the same, the answer is No: the window goes.)
        boxes.h.answers.push_back(host::IDNO);
        if (k.command == 0)
            key_with_file(Qt::Key_O, (fs::path(programFolder) / k.file).string());
        else
            trigger_action(mw, k.command);
        QTreeWidget* tree = front_tree(mw);
        ASSERT_NE(tree, nullptr);
        tree->expandAll();
        qthost::refresh_all();
        QTreeWidgetItem* item = find_item(tree, QString::fromUtf8(k.item));
        ASSERT_NE(item, nullptr) << k.item;
        auto* lib = dynamic_cast<dv::CDocument*>(desk->Frame()->GetActiveDocument());
        ASSERT_NE(lib, nullptr);
        EXPECT_FALSE(lib->IsModified()) << "opened";
        click_item(tree, item);
        qthost::refresh_all();
        EXPECT_FALSE(lib->IsModified()) << "clicked";
        // (A second item too: the first one's page goes.)
        if (QTreeWidgetItem* other = tree->itemBelow(item)) click_item(tree, other);
        qthost::refresh_all();
        EXPECT_FALSE(lib->IsModified()) << "another clicked";
        key(Qt::Key_W);
        EXPECT_TRUE(mw->mdiArea()->subWindowList().isEmpty()) << "the window stayed";
        for (const host::Message& m : boxes.h.shown) ADD_FAILURE() << "a box came: " << m.text;
        close_report_windows(mw);
        for (QMdiSubWindow* w : mw->mdiArea()->subWindowList()) w->close();
        qthost::refresh_all();
    }
}

// The bundled economics library saved as the user's copy with 7 %: File >
// Open Library > Economic Data opens the copy, with its 7 %.
TEST_F(Libraries, TheEconomicsCopySavedIsTheOneReopened) {
    host::ScopedScript boxes;
    trigger_action(mw, app::ID_OPEN_ECONOMICS);
    auto* lib = dynamic_cast<CLibraryDocument*>(desk->Frame()->GetActiveDocument());
    ASSERT_NE(lib, nullptr);
    const std::string bundled = lib->GetPathName();
    auto field = [this]() -> QLineEdit* {
        QTreeWidget* tree = front_tree(mw);
        if (!tree) return nullptr;
        tree->expandAll();
        QTreeWidgetItem* it = find_item(tree, QStringLiteral("General rates and periods"));
        if (!it) return nullptr;
        if (tree->currentItem() != it) click_item(tree, it);
        qthost::refresh_all();
        return visible<QLineEdit>(mw->mdiArea()->activeSubWindow(), 1333);
    };
    QLineEdit* rate = field();
    ASSERT_NE(rate, nullptr);
    retype(rate, QStringLiteral("7"));
    QTest::keyClick(rate, Qt::Key_Tab);
    qthost::refresh_all();
    const std::string copy = (root / "user" / "MyEconomics.eda").string();
    key_with_file(Qt::Key_S, copy);
    ASSERT_TRUE(wait_for([&] { return fs::exists(copy); })) << "no copy saved";
    key(Qt::Key_W);
    ASSERT_TRUE(mw->mdiArea()->subWindowList().isEmpty());

    trigger_action(mw, app::ID_OPEN_ECONOMICS);
    lib = dynamic_cast<CLibraryDocument*>(desk->Frame()->GetActiveDocument());
    ASSERT_NE(lib, nullptr);
    EXPECT_EQ(lib->GetPathName(), copy);
    rate = field();
    ASSERT_NE(rate, nullptr);
    EXPECT_DOUBLE_EQ(number(rate->text()), 7.0) << rate->text().toStdString();
    key(Qt::Key_W);
    // The next start's menu opens it too (the setting saved).
    stop();
    std::ifstream ini(root / "user" / "RUVOVAR.INI");
    const std::string text((std::istreambuf_iterator<char>(ini)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("ECONOMIC_FILE=" + copy), std::string::npos) << text;
    EXPECT_NE(bundled, copy);
}

// A language chosen in Preferences is a setting the next start reads.
TEST_F(Libraries, ALanguagePickedInPreferencesIsSaved) {
    on_next_modal([](QWidget* dlg) {
        click_radio(dlg, 1097);
        click_button(dlg, QStringLiteral("OK"));
    });
    trigger_action(mw, 29788);
    front();
    stop();
    std::ifstream ini(root / "user" / "RUVOVAR.INI");
    const std::string text((std::istreambuf_iterator<char>(ini)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("LANGUAGE=F"), std::string::npos) << text;
}

// A shell in French (LANG, no language saved, none given) starts French
// windows, and the run saves no language: the next start follows the shell
// again.  A language saved wins over the shell's.
struct ShellLanguage : Program {
    std::optional<std::string> lang_was;
    void SetUp() override {
        if (const char* v = std::getenv("LANG")) lang_was = v;
        setenv("LANG", "fr_CA.UTF-8", 1);
        language = -1;
        Program::SetUp();
    }
    void TearDown() override {
        Program::TearDown();
        if (lang_was)
            setenv("LANG", lang_was->c_str(), 1);
        else
            unsetenv("LANG");
    }
    std::string menus() const {
        QStringList titles;
        for (QAction* a : mw->menuBar()->actions()) titles << a->text();
        return titles.join(QLatin1Char(',')).toStdString();
    }
};

TEST_F(ShellLanguage, AFrenchShellStartsFrenchWindowsAndSavesNothing) {
    EXPECT_NE(menus().find("&Rapports"), std::string::npos) << menus();
    stop();
    const fs::path ini = root / "user" / "RUVOVAR.INI";
    ASSERT_TRUE(fs::exists(ini));
    EXPECT_EQ(text_of(ini).find("LANGUAGE="), std::string::npos) << text_of(ini);
    ASSERT_NO_FATAL_FAILURE(start());
    EXPECT_NE(menus().find("&Rapports"), std::string::npos) << menus();
    stop();
    std::ofstream(ini) << "[RUVOVAR]\nLANGUAGE=E\n";
    ASSERT_NO_FATAL_FAILURE(start());
    EXPECT_NE(menus().find("&Reports"), std::string::npos) << menus();
    stop();
    EXPECT_NE(text_of(ini).find("LANGUAGE=E"), std::string::npos) << text_of(ini);
}

// The desktop program itself: a run with --lang fr leaves the setting as
// it was, so that the next run (no --language) is in English again, its
// full house report too; --report with a file that is not there fails
// naming it; the windows --show takes are those --help lists, -h and
// --help among the options.
TEST(DesktopRuns, OptionsOfOneRun) {
    const fs::path dir = fs::temp_directory_path() / ("ruvovar_qt_runs_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const QString user = QString::fromStdString((dir / "user").string());
    auto run = [&](QStringList args, std::string* err = nullptr) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("LANG", "en_GB.UTF-8");
        env.remove("LC_ALL");
        env.remove("LC_MESSAGES");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        p.setProcessEnvironment(env);
        p.start(RUVOVAR_GUI, QStringList{"--data", RUVOVAR_DATA, "--user-data", user, "--no-splash"} + args);
        EXPECT_TRUE(p.waitForFinished(120000));
        if (err) *err = p.readAllStandardError().toStdString();
        return p.exitCode();
    };
    const QString png = QString::fromStdString((dir / "shot.png").string());
    const fs::path full = dir / "user" / "Reports" / "Reference-full.htm";
    EXPECT_EQ(run({"--lang", "fr", "--show", "reportwin", "--screenshot", png}), 0);
    EXPECT_NE(text_of(full).find("Rapport complet de la maison"), std::string::npos);
    EXPECT_EQ(text_of(dir / "user" / "RUVOVAR.INI").find("LANGUAGE=F"), std::string::npos)
        << text_of(dir / "user" / "RUVOVAR.INI");
    fs::remove(full);
    EXPECT_EQ(run({"--show", "reportwin", "--screenshot", png}), 0);
    EXPECT_EQ(text_of(full).find("Rapport complet de la maison"), std::string::npos);
    EXPECT_NE(text_of(full).find("Full house report"), std::string::npos);

    std::string err;
    const std::string missing = (dir / "missing.htm").string();
    fs::remove(dir / "x.png");
    EXPECT_NE(run({"--report", QString::fromStdString(missing), "--screenshot",
                   QString::fromStdString((dir / "x.png").string())},
                  &err),
              0);
    EXPECT_NE(err.find(missing), std::string::npos) << err;
    EXPECT_FALSE(fs::exists(dir / "x.png"));

    // Every window the refusal names is in the help, and the other way.
    EXPECT_EQ(run({"--show", "prefs4"}, &err), 2);
    const std::smatch m = [&] {
        std::smatch r;
        std::regex_search(err, r, std::regex("--show takes (.*)\n"));
        return r;
    }();
    ASSERT_FALSE(m.empty()) << err;
    QProcess help;
    help.start(RUVOVAR_GUI, {"--data", RUVOVAR_DATA, "--help"});
    ASSERT_TRUE(help.waitForFinished(60000));
    const std::string usage = help.readAllStandardOutput().toStdString();
    EXPECT_NE(usage.find("-h, --help"), std::string::npos) << usage;
    std::set<std::string> refused, helped;
    const std::regex word("[a-z0-9:A-Z]+");
    const std::string names = m[1].str();
    for (std::sregex_iterator it(names.begin(), names.end(), word), end; it != end; ++it)
        refused.insert(it->str());
    const std::size_t from = usage.find("[--show main");
    ASSERT_NE(from, std::string::npos) << usage;
    const std::string listed = usage.substr(from + 8, usage.find(']', from) - from - 8);
    for (std::sregex_iterator it(listed.begin(), listed.end(), word), end; it != end; ++it)
        helped.insert(it->str());
    helped.insert({"wizard", "wizard:N"});
    EXPECT_EQ(refused, helped) << err << usage;
    EXPECT_EQ(refused.count("prefs4"), 0u);
    EXPECT_EQ(refused.count("prefs5"), 1u);
    fs::remove_all(dir);
}

using FeetHouse = Session;

// A house in feet: its basement's configuration picture is the imperial
// one (labelled in feet, not "2.0 m").
TEST_F(FeetHouse, TheBasementPictureIsInFeet) {
    host::ScopedScript boxes;
    const fs::path house = wizard_house_in_feet(root / "cli", true);
    ASSERT_NO_FATAL_FAILURE(open(house));
    choose_item(mw, QStringLiteral("Basement"));
    std::set<unsigned> pictures;
    auto look = [&] {
        for (QWidget* w : mw->mdiArea()->activeSubWindow()->findChildren<QWidget*>(QStringLiteral("ctrl41383")))
            if (w->isVisible())
                if (auto* pic = dynamic_cast<dv::CStatic*>(qthost::WindowWidget::controlOf(w)); pic && pic->GetPicture())
                    pictures.insert(pic->GetPicture());
    };
    look();
    for (auto [bar, i] : editor_tabs(mw)) {
        click_tab(bar, i);
        look();
        if (!pictures.empty()) break;
    }
    ASSERT_FALSE(pictures.empty()) << "no configuration picture shown";
    // (A picture of the tab for the reader of the run: RUVOVAR_SHOTS names
    // the folder.)
    if (const char* shots = std::getenv("RUVOVAR_SHOTS"))
        mw->mdiArea()->activeSubWindow()->grab().save(QString::fromStdString(std::string(shots) + "/basement-feet.png"));
    for (unsigned id : pictures) {
        const std::string svg =
            text_of(fs::path(RUVOVAR_DATA) / "resources" / "foundations" / ("fnd_" + std::to_string(id) + ".svg"));
        EXPECT_NE(svg.find(" ft<"), std::string::npos) << id;
        EXPECT_EQ(svg.find(" m<"), std::string::npos) << id;
    }
}

using BasicReport = Session;

// The Basic House Report's dialog answered (Cancel, then OK): the editor
// of the item chosen is still shown beside the tree, not a blank pane.
TEST_F(BasicReport, TheEditorStaysShownAfterItsDialog) {
    host::ScopedScript boxes;
    const fs::path house = root / "user" / "Basic.hse";
    fs::copy_file(RUVOVAR_DATA "/Reference.hse", house);
    ASSERT_NO_FATAL_FAILURE(open(house));
    choose_item(mw, QStringLiteral("House"));
    QMdiSubWindow* sub = mw->mdiArea()->activeSubWindow();
    auto shown = [&] {
        int n = 0;
        for (QLineEdit* e : sub->findChildren<QLineEdit*>())
            if (e->isVisible()) ++n;
        return n;
    };
    const int before = shown();
    ASSERT_GT(before, 0);
    for (Answer a : {Answer::Cancel, Answer::Ok}) {
        const std::string title = answered([&] { trigger_action(mw, app::ID_REPORT_BASIC); }, a);
        EXPECT_FALSE(title.empty()) << "no dialog";
        close_report_windows(mw);
        qthost::refresh_all();
        // The panes settle once the events the dialog and the closed
        // windows left are handled (on a busy machine some come later):
        // wait for that state, within a bound.
        for (int k = 0; k < 250 && shown() != before; ++k) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QTest::qWait(20);
        }
        EXPECT_EQ(shown(), before) << (a == Answer::Ok ? "OK" : "Cancel");
    }
}

// The report of a house file the user opened names that file (its
// identifier is blank): Basic.hse, not the run's copy Basic.hdf.
TEST_F(BasicReport, ItNamesTheHouseFileOpened) {
    host::ScopedScript boxes;
    const fs::path house = root / "user" / "Basic.hse";
    fs::copy_file(RUVOVAR_DATA "/Reference.hse", house);
    ASSERT_NO_FATAL_FAILURE(open(house));
    const fs::path reports = root / "user" / "Reports";
    std::error_code ec;
    fs::remove_all(reports, ec);
    answered([&] { trigger_action(mw, app::ID_REPORT_BASIC); }, Answer::Ok);
    close_report_windows(mw);
    int pages = 0;
    for (fs::recursive_directory_iterator it(root / "user", ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".htm") {
            const std::string page = text_of(it->path());
            if (page.find("Basic") == std::string::npos) continue;
            ++pages;
            EXPECT_NE(page.find("Basic.hse"), std::string::npos) << it->path();
            EXPECT_EQ(page.find("Basic.hdf"), std::string::npos) << it->path();
        }
    EXPECT_GT(pages, 0) << "no report page names the house";
}

using UneditedWall = Session;

// A wall of 2.4384 m (8 ft) shown, another tab of its editor clicked, then
// OK (Return in its field): nothing is read back from the field's 2.44 and
// the user is not held on the page; the saved file is the bytes of the
// plain save.
TEST_F(UneditedWall, ItsValueIsNotReadBack) {
    host::ScopedScript boxes;
    CHouseDoc model;
    ASSERT_TRUE(model.LoadHouseFile(RUVOVAR_DATA "/Reference.hse"));
    CWallData* wall = nullptr;
    std::string name;
    CHouseObjectList& list = model.GetObjectList();
    for (int i = 0; i < list.GetSize() && !wall; ++i)
        if ((wall = list.GetAt(i)->GetDataAs<CWallData>())) name = list.GetAt(i)->m_name;
    ASSERT_NE(wall, nullptr);
    wall->m_height = 2.4384f;
    const fs::path plain = root / "user" / "Plain.hse", shown = root / "user" / "Shown.hse";
    {
        const auto bytes = model.StoreBytes();
        std::ofstream(plain, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    fs::copy_file(plain, shown);
    ASSERT_NO_FATAL_FAILURE(open(plain));
    ASSERT_NO_FATAL_FAILURE(save_and_close());

    ASSERT_NO_FATAL_FAILURE(open(shown));
    choose_item(mw, QString::fromStdString(name));
    QWidget* sub = mw->mdiArea()->activeSubWindow();
    ASSERT_NE(visible<QLineEdit>(sub, 1061), nullptr);
    EXPECT_EQ(visible<QLineEdit>(sub, 1061)->text(), QStringLiteral("2.44"));
    CWallData* record = nullptr;
    for (int i = 0; i < active_house()->GetObjectList().GetSize() && !record; ++i)
        if (std::string(active_house()->GetObjectList().GetAt(i)->m_name) == name)
            record = active_house()->GetObjectList().GetAt(i)->GetDataAs<CWallData>();
    ASSERT_NE(record, nullptr);
    for (auto [bar, i] : editor_tabs(mw)) {
        click_tab(bar, i);
        EXPECT_EQ(bar->currentIndex(), i) << "held on the page";
        EXPECT_EQ(record->m_height, 2.4384f);
    }
    // OK: Return in the field, the page's default button.
    for (auto [bar, i] : editor_tabs(mw))
        if (i == 0) click_tab(bar, i);
    QLineEdit* height = visible<QLineEdit>(sub, 1061);
    ASSERT_NE(height, nullptr);
    QTest::mouseClick(height, Qt::LeftButton);
    QTest::keyClick(height, Qt::Key_Return);
    qthost::refresh_all();
    EXPECT_EQ(record->m_height, 2.4384f);
    EXPECT_FALSE(active_house()->IsModified());
    ASSERT_NO_FATAL_FAILURE(save_and_close());
    EXPECT_TRUE(bytes_of(shown) == bytes_of(plain));
    for (const host::Message& m : boxes.h.shown) ADD_FAILURE() << "a box came: " << m.text;
}

using ShownFlow = Session;

// A heat-recovery ventilator's duct of 12.345 m, its page shown (12.3),
// then the system changed to none so that the page goes: the record keeps
// 12.345, not the page's 12.3, and the controls the heat recovery's page,
// shown too, clears when it writes.
TEST_F(ShownFlow, APageThatGoesWritesNothingItOnlyShowed) {
    host::ScopedScript boxes;
    CHouseDoc model;
    ASSERT_TRUE(model.LoadHouseFile(house_file("RptTest.Hdf").string()));
    CVentData* vent = nullptr;
    for (int i = 0; i < model.GetObjectList().GetSize() && !vent; ++i)
        vent = model.GetObjectList().GetAt(i)->GetDataAs<CVentData>();
    ASSERT_NE(vent, nullptr);
    ASSERT_EQ(vent->ventKind, 2) << "not a heat-recovery ventilator";
    vent->duct1Length = 12.345f;
    const fs::path house = root / "user" / "Duct.hse";
    {
        const auto bytes = model.StoreBytes();
        std::ofstream(house, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    ASSERT_NO_FATAL_FAILURE(open(house));
    choose_item(mw, QStringLiteral("Ventilation"));
    QWidget* sub = mw->mdiArea()->activeSubWindow();
    CVentData* record = nullptr;
    for (int i = 0; i < active_house()->GetObjectList().GetSize() && !record; ++i)
        record = active_house()->GetObjectList().GetAt(i)->GetDataAs<CVentData>();
    ASSERT_NE(record, nullptr);
    // Every tab shown (the heat recovery's too, whose page writes its own
    // controls and clears the others' when it writes).
    const float control4High = record->controlTemp4b;
    ASSERT_NE(control4High, 0.0f);
    QString shownLength;
    for (auto [bar, i] : editor_tabs(mw)) {
        click_tab(bar, i);
        if (QLineEdit* length = visible<QLineEdit>(sub, 1067)) shownLength = length->text();
    }
    ASSERT_FALSE(shownLength.isEmpty()) << "no duct page";
    EXPECT_EQ(shownLength, QStringLiteral("12.3"));
    const auto tabs = editor_tabs(mw);
    ASSERT_FALSE(tabs.empty());
    click_tab(tabs.front().first, 0);
    ASSERT_NO_FATAL_FAILURE(choose_key(sub, 1224, 1));
    EXPECT_EQ(visible<QLineEdit>(sub, 1067), nullptr) << "the duct page stayed";
    EXPECT_EQ(record->duct1Length, 12.345f);
    EXPECT_EQ(record->controlTemp4b, control4High);
}

using SizingFactor = Session;

// A furnace whose record holds no sizing factor (House1's conversion: 0):
// its page shows the 1.10 the calculation takes and the report prints, and
// the house is saved as it was read.
TEST_F(SizingFactor, ThePageShowsTheFactorTheReportPrints) {
    host::ScopedScript boxes;
    const fs::path house = house_file("House1.Hdf");
    const fs::path plain = root / "user" / "Plain.hse", shown = root / "user" / "Shown.hse";
    fs::copy_file(house, plain);
    fs::copy_file(house, shown);
    CHouseDoc model;
    ASSERT_TRUE(model.LoadHouseFile(house.string()));
    CHeatCoolData* hc = nullptr;
    for (int i = 0; i < model.GetObjectList().GetSize() && !hc; ++i)
        hc = model.GetObjectList().GetAt(i)->GetDataAs<CHeatCoolData>();
    ASSERT_NE(hc, nullptr);
    ASSERT_TRUE(hc->sizeFactor < 0.9f || hc->sizeFactor > 1.4f) << hc->sizeFactor;
    ASSERT_NO_FATAL_FAILURE(open(plain));
    ASSERT_NO_FATAL_FAILURE(save_and_close());
    ASSERT_NO_FATAL_FAILURE(open(shown));
    choose_item(mw, QStringLiteral("Heating/Cooling"));
    QWidget* sub = mw->mdiArea()->activeSubWindow();
    QLineEdit* factor = visible<QLineEdit>(sub, 1172);
    for (auto [bar, i] : editor_tabs(mw)) {
        if (factor) break;
        click_tab(bar, i);
        factor = visible<QLineEdit>(sub, 1172);
    }
    ASSERT_NE(factor, nullptr) << "no sizing factor";
    EXPECT_EQ(factor->text(), QStringLiteral("1.10"));
    ASSERT_NO_FATAL_FAILURE(save_and_close());
    EXPECT_TRUE(bytes_of(shown) == bytes_of(plain));
    const fs::path report = root / "cli" / "report.txt";
    run_cli((root / "cli").string(), {"--calculate", QString::fromStdString(shown.string()), "--report",
                                      QString::fromStdString(report.string())});
    EXPECT_NE(text_of(report).find("sizing factor  1.10"), std::string::npos);
}

// The weather library of Open Library (the weather directory's stations,
// a library without a file of its own yet): Save As opens in the user's
// data folder, as the other libraries' dialogs do.
TEST_F(Libraries, TheWeatherLibrarysSaveAsOpensInTheUsersFolder) {
    host::ScopedScript boxes;
    trigger_action(mw, app::ID_OPEN_WEATHER);
    ASSERT_NE(dynamic_cast<CLibraryDocument*>(desk->Frame()->GetActiveDocument()), nullptr);
    QString folder;
    on_next_modal([&](QWidget* w) {
        auto* fd = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(fd, nullptr);
        folder = fd->directory().absolutePath();
        fd->reject();
    });
    trigger_action(mw, dv::ID_FILE_SAVE_AS);
    front();
    EXPECT_EQ(fs::path(folder.toStdString()), root / "user");
}


// The house record's stored codes of the house in `file`.
struct StoredCodes {
    int water = -1, plan = -1, front = -1, yearCategory = -1;
};
StoredCodes stored_codes(const fs::path& file) {
    CHouseDoc model;
    StoredCodes c;
    if (!model.LoadHouseFile(file.string())) return c;
    if (const CHouseData* h = model.GetHouseData())
        c = {h->m_waterTable, h->m_planShape, h->m_frontOrientation, h->m_yearBuiltCategory};
    return c;
}

// For the reader of a failure: the components of two house files that
// differ, with the first differing byte and the bytes from there.
std::string file_changes(const fs::path& a, const fs::path& b) {
    CHouseDoc x, y;
    if (!x.LoadHouseFile(a.string()) || !y.LoadHouseFile(b.string())) return "(a file does not load)";
    const auto was = component_bytes(&x), now = component_bytes(&y);
    std::string out;
    for (const auto& [name, bytes] : now) {
        const auto it = was.find(name);
        if (it == was.end()) {
            out += name + " added; ";
            continue;
        }
        if (it->second == bytes) continue;
        std::size_t at = 0;
        while (at < bytes.size() && at < it->second.size() && bytes[at] == it->second[at]) ++at;
        out += name + " at byte " + std::to_string(at) + ":";
        for (const auto* v : {&it->second, &bytes}) {
            out += " ";
            char hex[4];
            for (std::size_t k = at; k < at + 8 && k < v->size(); ++k) {
                std::snprintf(hex, sizeof hex, "%02x", (*v)[k]);
                out += hex;
            }
        }
        out += "; ";
    }
    return out.empty() ? std::string("(the components are equal)") : out;
}

using StoredCodesKept = Session;

// The House page's list `id` of the house in front, on the tab that shows
// it; null when no tab does.
template <class Window>
QComboBox* house_page_list(Window* mw, unsigned id) {
    choose_item(mw, QStringLiteral("House"));
    QWidget* sub = mw->mdiArea()->activeSubWindow();
    for (auto [bar, i] : editor_tabs(mw)) {
        click_tab(bar, i);
        if (QComboBox* combo = visible<QComboBox>(sub, id)) return combo;
    }
    return nullptr;
}

// Codes a page's lists cannot show (House1's conversion: water table 0;
// the bundled Reference.hse: plan shape, front and year-built category 0)
// stay what they are when the user picks again what the Characteristics
// tab shows, goes to the Roof cavity... dialog and cancels it, and saves:
// the file is its plain save's bytes.  The water table 0 shows the level
// the calculation takes, named as the text report names it.
TEST_F(StoredCodesKept, APageWrittenBackKeepsTheCodesItRead) {
    host::ScopedScript boxes;
    struct Case {
        const char* house;
        StoredCodes codes;  // -1: not pinned
    };
    // No bundled house keeps a year-built category of 0 (the reference
    // house names its year): Reference.hse is stored once with one.
    const auto year_category_0 = [&] {
        CHouseDoc model;
        const fs::path to = root / "cli" / "ReferenceYear0.hse";
        if (!model.LoadHouseFile(house_file("Reference.hse").string()) || !model.GetHouseData()) return fs::path();
        model.GetHouseData()->m_yearBuiltCategory = 0;
        const std::vector<std::uint8_t> bytes = model.StoreBytes();
        std::ofstream(to, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return to;
    };
    const Case cases[] = {{"House1.Hdf", {0, -1, -1, -1}}, {"Reference.hse", {-1, 0, 0, -1}},
                          {"ReferenceYear0.hse", {-1, 0, 0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.house);
        const fs::path from = std::string(c.house) == "ReferenceYear0.hse" ? year_category_0() : house_file(c.house);
        const StoredCodes was = stored_codes(from);
        for (auto [want, got] : {std::pair{c.codes.water, was.water}, std::pair{c.codes.plan, was.plan},
                                 std::pair{c.codes.front, was.front}, std::pair{c.codes.yearCategory, was.yearCategory}})
            if (want >= 0) ASSERT_EQ(got, want) << "the house no longer holds the code this case is about";
        const fs::path plain = root / "user" / ("Plain-" + fs::path(c.house).stem().string() + ".hse"),
                       picked = root / "user" / ("Picked-" + fs::path(c.house).stem().string() + ".hse");
        fs::copy_file(from, plain);
        fs::copy_file(from, picked);
        ASSERT_NO_FATAL_FAILURE(open(plain));
        ASSERT_NO_FATAL_FAILURE(save_and_close());

        ASSERT_NO_FATAL_FAILURE(open(picked));
        QComboBox* water = house_page_list(mw, 1043u);
        ASSERT_NE(water, nullptr) << "no Characteristics tab";
        QWidget* sub = mw->mdiArea()->activeSubWindow();
        if (c.codes.water == 0) EXPECT_EQ(water->currentText(), QStringLiteral("Normal (8 m)"));
        // The house type, plan, storeys, front, soil, water table,
        // year-built and thermal mass lists: their items picked again.
        for (unsigned id : {1026u, 1029u, 1031u, 1033u, 1040u, 1043u, 1035u, 1034u}) {
            QComboBox* combo = visible<QComboBox>(sub, id);
            if (!combo || !combo->isEnabled() || combo->currentIndex() < 0) continue;
            emit combo->activated(combo->currentIndex());
            qthost::refresh_all();
        }
        for (QPushButton* b : sub->findChildren<QPushButton*>())
            if (b->isVisible() && b->text().remove(QLatin1Char('&')) == QStringLiteral("Roof cavity...")) {
                answered([&] { QTest::mouseClick(b, Qt::LeftButton); }, Answer::Cancel);
                break;
            }
        // The dialog gone, the main window is in front again, as a window
        // system puts it back (the offscreen one leaves no window active,
        // and Ctrl+S would reach none: the house was then saved only by
        // the question on closing).  Saved, the house is no longer marked
        // changed: closed, it asks nothing (no box below).
        front();
        key(Qt::Key_S);
        EXPECT_FALSE(active_house()->IsModified()) << "saved, the house is still marked changed";
        ASSERT_NO_FATAL_FAILURE(save_and_close());
        const StoredCodes now = stored_codes(picked);
        EXPECT_EQ(now.water, was.water);
        EXPECT_EQ(now.plan, was.plan);
        EXPECT_EQ(now.front, was.front);
        EXPECT_EQ(now.yearCategory, was.yearCategory);
        EXPECT_TRUE(bytes_of(picked) == bytes_of(plain)) << "the lists picked again changed the saved file"
                                                         << ": " << file_changes(plain, picked);
        if (c.codes.water == 0) {
            const fs::path report = root / "cli" / "water.txt";
            run_cli((root / "cli").string(), {"--calculate", QString::fromStdString(picked.string()), "--report",
                                              QString::fromStdString(report.string())});
            EXPECT_NE(text_of(report).find("Water table: Normal (8 m)"), std::string::npos) << text_of(report);
        }
    }
    // (No box: a house saved is closed without a question.)
    for (const host::Message& m : boxes.h.shown) ADD_FAILURE() << "a box came: " << m.text;
}

// The House page names a stored house type as the calculation takes it
// (OldBrick, the end unit of a row, 6: not "Detached duplex"), and the
// user's "Row house, middle unit", picked on the Characteristics tab and
// saved, is the code the calculation reads as a middle unit (8).
TEST_F(StoredCodesKept, TheHouseTypePickedIsTheCalculationsCode) {
    host::ScopedScript boxes;
    const fs::path from = house_file("OldBrick.Hdf");
    const fs::path house = root / "user" / ("HouseType" + from.extension().string());
    fs::copy_file(from, house);
    ASSERT_NO_FATAL_FAILURE(open(house));
    QComboBox* type = house_page_list(mw, 1026u);
    ASSERT_NE(type, nullptr) << "no Characteristics tab";
    EXPECT_EQ(type->currentText(), QStringLiteral("Row house, end unit"));
    const int end = type->findText(QStringLiteral("Row house, middle unit"));
    ASSERT_GE(end, 0);
    type->setCurrentIndex(end);
    emit type->activated(end);
    qthost::refresh_all();
    front();
    key(Qt::Key_S);
    ASSERT_NO_FATAL_FAILURE(save_and_close());
    CHouseDoc saved;
    ASSERT_TRUE(saved.LoadHouseFile(house.string()));
    ASSERT_NE(saved.GetHouseData(), nullptr);
    EXPECT_EQ(saved.GetHouseData()->m_houseType, 8);
    for (const host::Message& m : boxes.h.shown) ADD_FAILURE() << "a box came: " << m.text;
}

using SameFileConfirmed = Session;

// Weather > Browse... and Fuel costs > Browse... with the file the house
// names confirmed: the city and the rate the user chose stay; the weather
// file dialog opens on a filter that shows the house's weather directory.
TEST_F(SameFileConfirmed, TheHousesChoicesStay) {
    host::ScopedScript boxes;
    const fs::path house = root / "user" / "Browse.hse";
    fs::copy_file(RUVOVAR_DATA "/Reference.hse", house);
    ASSERT_NO_FATAL_FAILURE(open(house));
    CHouseDoc* doc = active_house();
    ASSERT_NE(doc, nullptr);
    choose_item(mw, QStringLiteral("House"));
    QWidget* sub = mw->mdiArea()->activeSubWindow();
    auto tab_with = [&](unsigned id) {
        for (auto [bar, i] : editor_tabs(mw)) {
            click_tab(bar, i);
            if (visible<QWidget>(sub, id)) return true;
        }
        return false;
    };
    // Browse... with `file` confirmed; the name filter the dialog opened on.
    auto browse = [&](unsigned button, const std::string& file) {
        QString filter;
        bool shown = false;
        on_next_modal([&](QWidget* w) {
            auto* fd = qobject_cast<QFileDialog*>(w);
            ASSERT_NE(fd, nullptr);
            filter = fd->selectedNameFilter();
            fd->setDirectory(QString::fromStdString(fs::path(file).parent_path().string()));
            QApplication::processEvents();
            for (QListView* v : fd->findChildren<QListView*>())
                if (v->model())
                    for (int r = 0; r < v->model()->rowCount(v->rootIndex()); ++r)
                        if (v->model()->index(r, 0, v->rootIndex()).data().toString().compare(
                                QString::fromStdString(fs::path(file).filename().string()), Qt::CaseInsensitive) == 0)
                            shown = true;
            answer_file_dialog(w, file);
        });
        QTest::mouseClick(visible<QPushButton>(sub, button), Qt::LeftButton);
        qthost::refresh_all();
        front();
        return std::pair{filter, shown};
    };

    // The weather: the last city of the house's region chosen, then its
    // directory confirmed again.
    ASSERT_TRUE(tab_with(1072)) << "no Weather tab";
    QComboBox* city = visible<QComboBox>(sub, 1072);
    ASSERT_GT(city->count(), 1);
    emit city->activated(city->count() - 1);
    qthost::refresh_all();
    const QString chosenCity = city->currentText();
    const int region = doc->GetHouseData()->m_defaultRegion, station = doc->GetHouseData()->m_defaultCity;
    const std::string weather = rt::resolve_path(doc->m_weatherPath);
    ASSERT_TRUE(fs::exists(weather)) << weather;
    const auto [filter, shown] = browse(1109, weather);
    EXPECT_TRUE(filter.contains(QStringLiteral("*.dir"))) << filter.toStdString();
    EXPECT_TRUE(shown) << "the dialog does not show " << weather << " under " << filter.toStdString();
    EXPECT_EQ(visible<QComboBox>(sub, 1072)->currentText(), chosenCity);
    EXPECT_EQ(doc->GetHouseData()->m_defaultRegion, region);
    EXPECT_EQ(doc->GetHouseData()->m_defaultCity, station);

    // The fuel costs: the first rate list's other item chosen, then the
    // house's library confirmed again.
    ASSERT_TRUE(tab_with(2001)) << "no Fuel costs tab";
    QComboBox* rate = visible<QComboBox>(sub, 2001);
    ASSERT_GT(rate->count(), 1);
    emit rate->activated(rate->currentIndex() == 0 ? 1 : 0);
    qthost::refresh_all();
    const QString chosenRate = rate->currentText();
    std::vector<std::uint32_t> rates;
    for (int i = 0; i < doc->GetHouseData()->m_rateIds.GetSize(); ++i) rates.push_back(doc->GetHouseData()->m_rateIds.GetAt(i));
    browse(1119, doc->m_fuelCostPath);
    EXPECT_EQ(visible<QComboBox>(sub, 2001)->currentText(), chosenRate);
    for (int i = 0; i < doc->GetHouseData()->m_rateIds.GetSize(); ++i)
        EXPECT_EQ(doc->GetHouseData()->m_rateIds.GetAt(i), rates[std::size_t(i)]) << "rate list " << i;
    for (const host::Message& m : boxes.h.shown) ADD_FAILURE() << "a box came: " << m.text;
}

// The house file of a house held in memory.
void write_house(CHouseDoc& model, const fs::path& file) {
    const auto bytes = model.StoreBytes();
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// `ruvovar --calculate` of a house file: what it printed on both channels.
std::string calculation_of(const fs::path& user, const fs::path& house) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(RUVOVAR_CLI, {"--data", RUVOVAR_DATA, "--user-data", QString::fromStdString(user.string()), "--calculate",
                          QString::fromStdString(house.string())});
    p.waitForFinished(120000);
    return p.readAll().toStdString();
}

using WalkoutShape = Session;

// A walkout's "Other shape" clicked: the end the walkout takes has the
// dimensions it needs from those the walkout had, and the saved house
// still calculates (a sloped end made level, and a level end with no
// depths of a sloped end made sloped).
TEST_F(WalkoutShape, OtherShapeKeepsTheHouseCalculating) {
    host::ScopedScript boxes;
    const fs::path built =
        wizard_house(root / "cli", std::string(RUVOVAR_SOURCE_DATA) + "/../scripts/espr-houses/halifax-walkout-3-gas.txt");
    for (const bool level : {false, true}) {
        SCOPED_TRACE(level ? "a level end" : "a sloped end");
        CHouseDoc model;
        ASSERT_TRUE(model.LoadHouseFile(built.string()));
        CFoundationData* f = nullptr;
        std::string name;
        for (int i = 0; i < model.GetObjectList().GetSize() && !f; ++i)
            if ((f = model.GetObjectList().GetAt(i)->GetDataAs<CFoundationData>()) &&
                f->foundationKind == CFoundationData::kWalkout)
                name = model.GetObjectList().GetAt(i)->m_name;
            else
                f = nullptr;
        ASSERT_NE(f, nullptr) << "no walkout";
        // The end of the case, with none of the other end's dimensions.
        if (level) {
            f->walkoutOption = 0;
            if (f->walkoutLength4 <= 0) f->walkoutLength4 = (f->walkoutLength1 - f->walkoutLength3) / 2;
            f->walkoutHeight2 = f->walkoutHeight3 = 0;
        } else {
            f->walkoutOption = 1;
            if (f->walkoutHeight2 <= 0) f->walkoutHeight2 = f->walkoutHeight1;
            if (f->walkoutHeight3 <= 0) f->walkoutHeight3 = f->walkoutHeight4;
            f->walkoutLength4 = 0;
        }
        const fs::path house = root / "user" / (level ? "Level.hse" : "Sloped.hse");
        write_house(model, house);
        const std::string before = calculation_of(root / "cli", house);
        ASSERT_NE(before.find("Natural gas"), std::string::npos) << "the house does not calculate before the click:\n"
                                                                 << before;
        ASSERT_NO_FATAL_FAILURE(open(house));
        choose_item(mw, QString::fromStdString(name));
        QWidget* sub = mw->mdiArea()->activeSubWindow();
        QPushButton* other = nullptr;
        for (auto [bar, i] : editor_tabs(mw)) {
            if ((other = visible<QPushButton>(sub, 1177))) break;
            click_tab(bar, i);
        }
        if (!other) other = visible<QPushButton>(sub, 1177);
        ASSERT_NE(other, nullptr) << "no Other shape button";
        QTest::mouseClick(other, Qt::LeftButton);
        qthost::refresh_all();
        ASSERT_NO_FATAL_FAILURE(save_and_close());
        CHouseDoc saved;
        ASSERT_TRUE(saved.LoadHouseFile(house.string()));
        for (int i = 0; i < saved.GetObjectList().GetSize(); ++i)
            if (auto* w = saved.GetObjectList().GetAt(i)->GetDataAs<CFoundationData>();
                w && w->foundationKind == CFoundationData::kWalkout)
                EXPECT_EQ(w->walkoutOption, level ? 1 : 0) << "the click did not change the end";
        const std::string out = calculation_of(root / "cli", house);
        EXPECT_EQ(out.find("dimensions is 0"), std::string::npos) << out;
        EXPECT_NE(out.find("Natural gas"), std::string::npos) << out;
    }
    for (const host::Message& m : boxes.h.shown) ADD_FAILURE() << "a box came: " << m.text;
}


// The fields of the page in front: for each visible, editable-or-not line
// edit (by control name) its text and the unit label beside it (the
// nearest label to its right on its row; "" when none).
std::map<std::string, std::pair<std::string, std::string>> fields_shown(QWidget* sub) {
    std::map<std::string, std::pair<std::string, std::string>> out;
    const QList<QLabel*> labels = sub->findChildren<QLabel*>();
    for (QLineEdit* e : sub->findChildren<QLineEdit*>()) {
        if (!e->isVisible() || e->objectName().isEmpty() || qobject_cast<QComboBox*>(e->parentWidget())) continue;
        const QRect r(e->mapTo(sub, QPoint(0, 0)), e->size());
        QLabel* unit = nullptr;
        int best = 1 << 30;
        for (QLabel* l : labels) {
            if (!l->isVisible()) continue;
            const QRect lr(l->mapTo(sub, QPoint(0, 0)), l->size());
            if (std::abs(lr.center().y() - r.center().y()) > 6 || lr.left() < r.right()) continue;
            if (lr.left() - r.right() < best) best = lr.left() - r.right(), unit = l;
        }
        out[e->objectName().toStdString()] = {e->text().toStdString(), unit ? unit->text().toStdString() : ""};
    }
    return out;
}

// A metric figure in the imperial unit a label names (false: a pair of
// labels this table does not know).
bool to_imperial(const std::string& metric, const std::string& imperial, double& v) {
    struct Pair {
        const char *m, *i;
        double factor, offset;
    };
    static const Pair pairs[] = {{"°C", "°F", 1.8, 32},        {"m", "ft", 1 / 0.3048, 0},
                                 {"m²", "ft²", 10.7639104, 0},  {"m³", "ft³", 35.3146667, 0},
                                 {"RSI", "R", 5.678263, 0},     {"mm", "in", 1 / 25.4, 0},
                                 {"L", "gal", 0.219969, 0},     {"MJ/day", "Btu/h", 947.817 / 24, 0},
                                 {"L/s", "cfm", 2.118880, 0},   {"cm²", "in²", 0.155, 0},
                                 {"%/°C", "%/°F", 1 / 1.8, 0},  {"kW", "Btu/h", 3412.14, 0},
                                 {"L/day", "gal/day", 0.219969, 0}};
    for (const Pair& p : pairs)
        if (metric == p.m && imperial == p.i) {
            v = v * p.factor + p.offset;
            return true;
        }
    return false;
}

int decimals_of(const std::string& t) {
    const std::size_t dot = t.find_first_of(".,");
    return dot == std::string::npos ? 0 : int(t.size() - dot - 1);
}

using FeetTwins = Session;

// A metric wizard house and its two twins in feet, each opened in the
// program: the twin built from the same answers in feet, and the metric
// house itself switched on House > Mode and units > Imperial.  In each the
// heating page's boxes are ticked (both supplementary heaters, an
// air-source heat pump) and the photovoltaics box, every tab of every page
// of its tree is read, and the house is saved.  Every field of each twin
// shows the metric house's figure in the unit its label names (a field
// without a unit, or with the same unit, the same figure), and the two
// twins saved store the same records, within rounding.
TEST_F(FeetTwins, EveryFieldIsInItsLabelsUnit) {
    host::ScopedScript boxes;
    const fs::path sample = fs::path(RUVOVAR_SOURCE_DATA) / "wizard" / "row_house_crawl.txt";
    const fs::path twin = root / "cli" / "twin_feet.txt";
    std::ofstream(twin) << wizard_answers_in_feet(text_of(sample));
    const fs::path metric = wizard_house(root / "cli", sample.string()), feet = wizard_house(root / "cli", twin.string());

    // The fields of each tab of each page after the ticks, by the page's
    // place in the tree, its tab and the control; the house is saved as
    // `saved`.
    using Shown = std::map<std::string, std::pair<std::string, std::string>>;
    auto read_house = [&](const fs::path& house, const fs::path& saved, bool switched) {
        std::map<std::string, Shown> pages;
        fs::copy_file(house, saved);
        open(saved);
        if (HasFatalFailure()) return pages;
        if (switched) {
            choose_item(mw, QStringLiteral("House"));
            if (!show_tab_with(mw, 1330)) {
                ADD_FAILURE() << "no unit buttons";
                return pages;
            }
            click_radio(mw->mdiArea()->activeSubWindow(), 1330);
            EXPECT_EQ(active_house()->GetUnitSystem(), units::kImperial);
        }
        choose_item(mw, QStringLiteral("Heating/Cooling"));
        QWidget* sub = mw->mdiArea()->activeSubWindow();
        for (unsigned id : {1011u, 1012u})
            if (auto* box = visible<QCheckBox>(sub, id); box && !box->isChecked()) QTest::mouseClick(box, Qt::LeftButton);
        if (auto* hp = visible<QRadioButton>(sub, 1101)) QTest::mouseClick(hp, Qt::LeftButton);
        qthost::refresh_all();
        QTreeWidget* tree = house_tree(mw);
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            if ((*it)->text(0).contains(QStringLiteral("eneration"))) {
                click_item(tree, *it);
                qthost::refresh_all();
                QWidget* s = mw->mdiArea()->activeSubWindow();
                if (auto* pv = visible<QCheckBox>(s, 1796); pv && pv->isEnabled() && !pv->isChecked())
                    QTest::mouseClick(pv, Qt::LeftButton);
                qthost::refresh_all();
                break;
            }
        const std::size_t count = all_items(house_tree(mw)).size();
        for (std::size_t n = 0; n < count; ++n) {
            tree = house_tree(mw);
            const std::vector<QTreeWidgetItem*> items = all_items(tree);
            if (items.size() != count) {
                ADD_FAILURE() << "the tree changed at item " << n;
                break;
            }
            std::string page = items[n]->text(0).toStdString();
            for (QTreeWidgetItem* p = items[n]->parent(); p; p = p->parent()) page = p->text(0).toStdString() + " > " + page;
            click_item(tree, items[n]);
            qthost::refresh_all();
            QWidget* s = mw->mdiArea()->activeSubWindow();
            pages[page] = fields_shown(s);
            click_each_tab(mw, [&](QTabBar* bar, int i) {
                pages[page + " / " + bar->tabText(i).toStdString()] = fields_shown(s);
            });
        }
        save_and_close();
        return pages;
    };
    const fs::path built = root / "user" / "Built.hse", switched = root / "user" / "Switched.hse";
    const auto m = read_house(metric, root / "user" / "Metric.hse", false);
    ASSERT_FALSE(m.empty());
    for (const auto& [f, how] : {std::pair{read_house(feet, built, false), "built in feet"},
                                 std::pair{read_house(metric, switched, true), "switched"}}) {
        SCOPED_TRACE(how);
        EXPECT_EQ(m.size(), f.size());
        int converted = 0, compared = 0;
        for (const auto& [page, fields] : m) {
            const auto it = f.find(page);
            if (it == f.end()) {
                ADD_FAILURE() << page << ": not in the house in feet";
                continue;
            }
            for (const auto& [name, shown] : fields) {
                const auto g = it->second.find(name);
                if (g == it->second.end()) {
                    ADD_FAILURE() << page << " " << name << ": not in the house in feet";
                    continue;
                }
                const auto& [mt, ml] = shown;
                const auto& [ft, fl] = g->second;
                char* end = nullptr;
                double mv = std::strtod(mt.c_str(), &end);
                const bool number = !mt.empty() && *end == '\0';
                const double fv = std::strtod(ft.c_str(), nullptr);
                ++compared;
                if (!number || ml == fl) {
                    // (The line the wizard signs a house with names the
                    // second it was built: the twins' times are masked.)
                    const std::regex time("[0-9]{2}:[0-9]{2}:[0-9]{2}");
                    EXPECT_EQ(std::regex_replace(ft, time, "hh:mm:ss"), std::regex_replace(mt, time, "hh:mm:ss"))
                        << page << " " << name << " [" << ml << "]";
                    continue;
                }
                double want = mv;
                if (!to_imperial(ml, fl, want)) continue;
                // Within the rounding of both shown figures, and half a
                // percent (the twins' plans are the same to the builder's
                // rounding).
                double upper = mv + 0.5 * std::pow(10.0, -decimals_of(mt));
                to_imperial(ml, fl, upper);
                const double tolerance =
                    std::fabs(upper - want) + 0.5 * std::pow(10.0, -decimals_of(ft)) + 0.005 * std::fabs(want);
                EXPECT_NEAR(fv, want, tolerance)
                    << page << " " << name << ": " << mt << " " << ml << " shown as " << ft << " " << fl;
                ++converted;
            }
        }
        // (Supplementary areas, pilots and flues, cut-off and set point
        // temperatures, flows, ducts, walls, windows and the cell
        // temperature among them.)
        EXPECT_GE(converted, 10) << compared << " fields compared";
    }
    // The two twins saved: the same records within rounding.
    CHouseDoc a, b;
    ASSERT_TRUE(a.LoadHouseFile(built.string()));
    ASSERT_TRUE(b.LoadHouseFile(switched.string()));
    EXPECT_EQ(a.GetUnitSystem(), units::kImperial);
    EXPECT_EQ(b.GetUnitSystem(), units::kImperial);
    const auto x = component_bytes(&a), y = component_bytes(&b);
    EXPECT_EQ(x.size(), y.size());
    for (const auto& [name, bytes] : x) {
        const auto it = y.find(name);
        if (it == y.end()) {
            ADD_FAILURE() << name << ": not in the switched house";
            continue;
        }
        EXPECT_EQ(first_difference(bytes, it->second), -1) << name << " differs (byte of " << bytes.size() << ")";
    }
    // (The boxes that came: the heat pump's capacity left at its default.)
}


using FixedSchedule = Session;

// A page that shows other values than the record holds (the supplementary
// heater of a house in the standard's program mode shows the fixed monthly
// schedule) writes nothing it only showed: neither when it goes (its box
// unticked) nor when OK is pressed in one of its fields (Return) untouched.
TEST_F(FixedSchedule, AShownPageWritesNothingItOnlyShowed) {
    host::ScopedScript boxes;
    CHouseDoc model;
    ASSERT_TRUE(model.LoadHouseFile(house_file("House1.Hdf").string()));
    model.m_programMode = 1;
    CHeatCoolData* hc = nullptr;
    for (int i = 0; i < model.GetObjectList().GetSize() && !hc; ++i)
        hc = model.GetObjectList().GetAt(i)->GetDataAs<CHeatCoolData>();
    ASSERT_NE(hc, nullptr);
    hc->supplementary1Present = 1;
    hc->supplementaryType[0] = 2;
    hc->supplementaryCode2[0] = 6;
    for (float& m : hc->supplementarySchedule[0]) m = 0.3f;
    const fs::path house = root / "user" / "Fixed.hse";
    write_house(model, house);
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK in a field" : "the page goes");
        const fs::path copy = root / "user" / (ok ? "FixedOk.hse" : "FixedGoes.hse");
        fs::copy_file(house, copy);
        ASSERT_NO_FATAL_FAILURE(open(copy));
        choose_item(mw, QStringLiteral("Heating/Cooling"));
        QWidget* sub = mw->mdiArea()->activeSubWindow();
        CHeatCoolData* record = nullptr;
        for (int i = 0; i < active_house()->GetObjectList().GetSize() && !record; ++i)
            record = active_house()->GetObjectList().GetAt(i)->GetDataAs<CHeatCoolData>();
        ASSERT_NE(record, nullptr);
        bool shown = false;
        for (auto [bar, i] : editor_tabs(mw)) {
            click_tab(bar, i);
            if ((shown = visible<QComboBox>(sub, 1486) != nullptr)) break;
        }
        ASSERT_TRUE(shown) << "no supplementary heater page";
        if (ok) {
            QLineEdit* field = visible<QLineEdit>(sub, 1485);
            ASSERT_NE(field, nullptr);
            QTest::mouseClick(field, Qt::LeftButton);
            QTest::keyClick(field, Qt::Key_Return);
            qthost::refresh_all();
        } else {
            const auto tabs = editor_tabs(mw);
            ASSERT_FALSE(tabs.empty());
            click_tab(tabs.front().first, 0);
            QCheckBox* box = visible<QCheckBox>(sub, 1011);
            ASSERT_NE(box, nullptr);
            QTest::mouseClick(box, Qt::LeftButton);
            qthost::refresh_all();
            EXPECT_EQ(visible<QComboBox>(sub, 1486), nullptr) << "the page stayed";
        }
        for (float m : record->supplementarySchedule[0]) EXPECT_EQ(m, 0.3f);
        if (ok) EXPECT_FALSE(active_house()->IsModified());
        key(Qt::Key_W);
    }
}


using WaterHeaterFuel = Session;

// A fuel picked on the hot water page keeps the house a water heater of
// that fuel: its tank type one of the fuel's real types (never "Not
// applicable", which is no water heater), whether the fuel's list holds
// the type it had or not (a condensing gas tank), and the page shows the
// fuel and the type again when it comes back.
TEST_F(WaterHeaterFuel, EachFuelPickedKeepsAWaterHeaterOfThatFuel) {
    host::ScopedScript boxes;
    CHouseDoc model;
    ASSERT_TRUE(model.LoadHouseFile(house_file("Reference.hse").string()));
    CHotWaterData* hw = model.GetHotWaterData();
    ASSERT_NE(hw, nullptr);
    ASSERT_EQ(hw->energySource[0], 2) << "not a gas water heater";
    // A condensing tank: a type the other fuels' lists do not hold.
    hw->tankType[0] = 11;
    const fs::path gas = root / "user" / "GasWater.hse";
    write_house(model, gas);
    auto hot_water = [&] { click_component(mw, QStringLiteral("Hot"), true); };
    auto key_of = [&](QWidget* sub, unsigned id) {
        auto* list = dynamic_cast<app::CPopupList*>(qthost::WindowWidget::controlOf(visible<QComboBox>(sub, id)));
        return list ? list->GetSelectedKeyInt() : -1;
    };
    // Electricity, oil, propane, wood and its kinds; gas after another fuel.
    for (const int fuel : {1, 3, 4, 5, 8, 9, 10, 2}) {
        SCOPED_TRACE("fuel " + std::to_string(fuel));
        ASSERT_NO_FATAL_FAILURE(open(gas));
        hot_water();
        QWidget* sub = mw->mdiArea()->activeSubWindow();
        if (fuel == 2) ASSERT_NO_FATAL_FAILURE(choose_key(sub, CHotWaterPage::IDC_FUEL, 5));
        ASSERT_NO_FATAL_FAILURE(choose_key(sub, CHotWaterPage::IDC_FUEL, fuel));
        const int tank = key_of(sub, CHotWaterPage::IDC_TANK);
        EXPECT_GE(tank, 2) << "the tank type is no water heater";
        choose_item(mw, QStringLiteral("House"));
        const CHotWaterData* r = active_house()->GetHotWaterData();
        EXPECT_EQ(r->energySource[0], fuel);
        EXPECT_EQ(r->tankType[0], tank);
        hot_water();
        sub = mw->mdiArea()->activeSubWindow();
        EXPECT_EQ(key_of(sub, CHotWaterPage::IDC_FUEL), fuel);
        EXPECT_EQ(key_of(sub, CHotWaterPage::IDC_TANK), tank);
        active_house()->SetModifiedFlag(false);
        key(Qt::Key_W);
    }
}


using StandardLoads = Session;

// In the standard's program modes the base loads page shows the values the
// calculation takes, greyed, as the temperatures are: a house whose record
// holds a hot water load of the user's (200 L) shows the standard's 225,
// which cannot be typed over.  Only looked at, the page leaves the record
// as it is, whether it is left by the tree or by a tab, or Return is
// pressed in a field.  A house that holds the standard's values is not
// marked changed by Calculate (the reference house).
TEST_F(StandardLoads, TheStandardsFieldsAreGreyedAndCalculateChangesNothing) {
    host::ScopedScript boxes;
    CHouseDoc model;
    ASSERT_TRUE(model.LoadHouseFile(house_file("Reference.hse").string()));
    ASSERT_EQ(model.GetUnitSystem(), units::kMetric);
    model.m_programMode = 1;
    CBaseloadData* b = model.GetBaseloadData();
    ASSERT_NE(b, nullptr);
    b->hotWaterLoadLocked = 1;
    b->hotWaterLoad = 200;
    b->occupants[0] = 3;
    const fs::path own = root / "user" / "OwnLoad.hse";
    write_house(model, own);

    auto base_loads = [&] { click_component(mw, QStringLiteral("load"), false); };
    auto record = [&] { return active_house()->GetBaseloadData(); };
    for (const char* how : {"the tree", "Return"}) {
        SCOPED_TRACE(how);
        ASSERT_NO_FATAL_FAILURE(open(own));
        base_loads();
        QWidget* sub = mw->mdiArea()->activeSubWindow();
        QLineEdit* hw = visible<QLineEdit>(sub, 1259);
        ASSERT_NE(hw, nullptr);
        EXPECT_FALSE(hw->isEnabled()) << "the hot water load can be typed";
        EXPECT_NEAR(number(hw->text()), 225.0, 0.005) << hw->text().toStdString();
        // The occupants, the time at home, the tank temperature and the
        // loads: the standard's, greyed.
        for (unsigned id : {1414u, 1254u, 1257u, 1415u, 1256u, 1258u, 1208u, 1416u, 1247u, 1249u, 1265u, 1264u}) {
            QLineEdit* e = visible<QLineEdit>(sub, id);
            ASSERT_NE(e, nullptr) << id;
            EXPECT_FALSE(e->isEnabled()) << id;
        }
        EXPECT_EQ(number(visible<QLineEdit>(sub, 1414)->text()), 2.0);
        EXPECT_NEAR(number(visible<QLineEdit>(sub, 1208)->text()), 55.0, 0.005);
        if (std::string(how) == "Return") {
            // (Return in the first field that takes the focus: the
            // appliance deduction's, shown only.)
            QLineEdit* field = nullptr;
            for (QLineEdit* e : sub->findChildren<QLineEdit*>())
                if (!field && e->isVisible() && e->isEnabled() && !qobject_cast<QComboBox*>(e->parentWidget())) field = e;
            ASSERT_NE(field, nullptr) << "no field takes the focus";
            QTest::mouseClick(field, Qt::LeftButton);
            QTest::keyClick(field, Qt::Key_Return);
            qthost::refresh_all();
        } else {
            choose_item(mw, QStringLiteral("House"));
            base_loads();
            for (auto [bar, i] : editor_tabs(mw)) click_tab(bar, i);
            choose_item(mw, QStringLiteral("House"));
        }
        EXPECT_FALSE(active_house()->IsModified());
        EXPECT_EQ(record()->hotWaterLoad, 200.0f);
        EXPECT_EQ(record()->hotWaterLoadLocked, 1);
        EXPECT_EQ(record()->occupants[0], 3);
        key(Qt::Key_W);
    }

    // The standard's values held: Calculate changes nothing.
    b->SetDefaults(&model);
    const fs::path standard = root / "user" / "StandardLoad.hse";
    write_house(model, standard);
    ASSERT_NO_FATAL_FAILURE(open(standard));
    base_loads();
    EXPECT_NE(calculate(), QStringLiteral("none"));
    EXPECT_FALSE(active_house()->IsModified()) << "Calculate marked the house changed";
    EXPECT_NEAR(record()->hotWaterLoad, 225.0f, 1e-3);
    key(Qt::Key_W);
    // (The house's ventilation is short of the standard's: Calculate warns.)
    for (const host::Message& m : boxes.h.shown)
        if (m.text.find("ventilation") == std::string::npos) ADD_FAILURE() << "a box came: " << m.text;
}

// Every program mode shows on the base loads page, greyed, exactly the
// fields its calculation sets, with the values it takes: the standard's
// 225 L a day and 14, 3, 3 and 4 kWh (the energy audit's 112.5 L and half
// the loads), two adults and two children at home half the time, a 55 C
// tank; the new-house standard and mode 4, whose house check resets the
// record before each run, also the gain split.  The general and detailed
// modes leave every field the user's (300 L, four adults).  Calculate then
// changes nothing the page shows, and the modes that only replace the
// values for the run leave the user's in the record.  The modes of the
// Mode menu are chosen there, the others come with the file.
TEST_F(StandardLoads, EveryModeGreysExactlyWhatItsCalculationSets) {
    host::ScopedScript boxes;
    CHouseDoc model;
    ASSERT_TRUE(model.LoadHouseFile(house_file("Reference.hse").string()));
    ASSERT_EQ(model.GetUnitSystem(), units::kMetric);
    CBaseloadData* b = model.GetBaseloadData();
    ASSERT_NE(b, nullptr);
    b->hotWaterLoadLocked = 1;
    b->hotWaterLoad = 300;
    b->occupants[0] = 4;
    b->gainSplit = 0.3f;

    struct Case {
        int mode;
        unsigned menu;   // the Mode menu's item, 0: the mode in the file
        double draw;     // 0: the user's
        double loads[4]; // appliances, lighting, other, exterior
        bool resets;     // the house check resets the record
    };
    const Case cases[] = {
        {0, 32872, 0, {}, false},
        {1, 32873, 225, {14, 3, 3, 4}, true},
        {2, 32874, 225, {14, 3, 3, 4}, false},
        {3, 32875, 112.5, {7, 1.5, 1.5, 2}, false},
        {4, 0, 225, {14, 3, 3, 4}, true},
        {5, 32939, 225, {14, 3, 3, 4}, false},
        {6, 0, 0, {}, false},
    };
    auto base_loads = [&] { click_component(mw, QStringLiteral("load"), false); };
    const unsigned edits[] = {1259u, 1208u, 1414u, 1254u, 1257u, 1415u, 1256u, 1258u,
                              1416u, 1247u, 1249u, 1265u, 1264u};
    // What the page shows: each field's text and whether it can be changed.
    auto shown = [&](QWidget* sub) {
        std::map<unsigned, std::pair<QString, bool>> out;
        for (unsigned id : edits)
            if (QLineEdit* e = visible<QLineEdit>(sub, id)) out[id] = {e->text(), e->isEnabled()};
        if (QComboBox* c = visible<QComboBox>(sub, 1217)) out[1217] = {c->currentText(), c->isEnabled()};
        for (unsigned id : {1096u, 1097u})
            if (auto* r = visible<QRadioButton>(sub, id)) out[id] = {r->isChecked() ? "on" : "off", r->isEnabled()};
        return out;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("program mode " + std::to_string(c.mode));
        model.m_programMode = c.menu ? 0 : c.mode;
        const fs::path file = root / "user" / ("Mode" + std::to_string(c.mode) + ".hse");
        write_house(model, file);
        ASSERT_NO_FATAL_FAILURE(open(file));
        if (c.menu) {
            // The new-house standard asks first.
            if (c.mode == 1) on_next_modal([](QWidget* w) { click_button(w, QStringLiteral("OK")); });
            ASSERT_TRUE(mw->action(c.menu)->isEnabled());
            mw->action(c.menu)->trigger();
            qthost::refresh_all();
            front();
        }
        ASSERT_EQ(active_house()->m_programMode, c.mode);
        base_loads();
        QWidget* sub = mw->mdiArea()->activeSubWindow();
        const auto before = shown(sub);
        ASSERT_EQ(before.size(), std::size(edits) + 3);

        const bool standard = c.draw != 0;
        for (const auto& [id, field] : before) {
            const bool set = standard && (id != 1264 || c.resets);
            EXPECT_EQ(field.second, !set) << "field " << id << (set ? " can be changed" : " is greyed");
        }
        auto value = [&](unsigned id) { return number(before.at(id).first); };
        EXPECT_NEAR(value(1259), standard ? c.draw : 300.0, 0.005);
        EXPECT_EQ(value(1414), standard ? 2.0 : 4.0);
        EXPECT_EQ(value(1254), 2.0);
        EXPECT_EQ(value(1415), 50.0);
        if (standard) {
            EXPECT_NEAR(value(1208), 55.0, 0.005);
            const unsigned loads[4] = {1416u, 1247u, 1249u, 1265u};
            for (int i = 0; i < 4; ++i) EXPECT_NEAR(value(loads[i]), c.loads[i], 0.005) << loads[i];
            EXPECT_NEAR(value(1264), c.resets ? 0.15 : 0.3, 0.005);
            EXPECT_EQ(before.at(1097).first, QStringLiteral("on")) << "the standard's draw is a value given";
        }
        // Calculate (mode 4 runs none) changes nothing the page shows.
        if (c.mode != 4) {
            EXPECT_NE(calculate(), QStringLiteral("none"));
            choose_item(mw, QStringLiteral("House"));
            base_loads();
            EXPECT_EQ(shown(mw->mdiArea()->activeSubWindow()), before);
        }
        if (!c.resets) {
            const CBaseloadData* r = active_house()->GetBaseloadData();
            EXPECT_EQ(r->hotWaterLoad, 300.0f);
            EXPECT_EQ(r->occupants[0], 4);
            EXPECT_EQ(r->gainSplit, 0.3f);
        }
        active_house()->SetModifiedFlag(false);
        key(Qt::Key_W);
    }
}

}  // namespace
