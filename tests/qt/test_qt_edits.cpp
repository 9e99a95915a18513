// The editors' values as the user left them, in the desktop program
// offscreen, each compared with `ruvovar` on the saved file: Undo puts back
// every value derived from a field, opening every editor and saving
// changes no figure and no name, an imperial entry is checked against its
// converted range and saved as typed (and one not touched is left alone),
// a new house's first Calculate uses the fuel costs it saves, a unit's
// editor counts the unit's own parts, and a full report after a partial
// one has every section again.
#include "qt_test_common.h"

#include <gtest/gtest.h>

#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QTabBar>
#include <QTextBrowser>
#include <fstream>
#include <sstream>

#include "program_fixture.h"

namespace {

using namespace program_test;

// The figures of `ruvovar --calculate` with the house's name, without the
// lines naming files.
std::string house_figures(const std::string& out) {
    std::string kept, line;
    std::istringstream in(out);
    while (std::getline(in, line)) {
        if (line.rfind("Report:", 0) == 0 || line.rfind("Calculation of", 0) == 0) continue;
        if (line.rfind("House:", 0) == 0) line = line.substr(0, line.rfind(" ("));
        kept += line + "\n";
    }
    return kept;
}

// The fuel costs of `ruvovar --calculate`, added up (-1 when it gives none).
double cli_total_cost(const std::string& out) {
    const std::size_t from = out.find("Fuel use and cost:"), to = out.find("Total energy:");
    if (from == std::string::npos || to == std::string::npos) return -1;
    const std::string part = out.substr(from, to - from);
    double total = 0;
    int n = 0;
    static const std::regex cost(R"(([0-9]+\.[0-9]+) \$)");
    for (auto it = std::sregex_iterator(part.begin(), part.end(), cost); it != std::sregex_iterator(); ++it, ++n)
        total += std::stod((*it)[1].str());
    return n ? total : -1;
}

// The editor tab of this text, clicked; false when there is none.
bool show_tab_named(qthost::MainWindow* mw, const QString& text) {
    for (auto [bar, i] : editor_tabs(mw))
        if (bar->tabText(i).remove(QLatin1Char('&')) == text) return click_tab(bar, i), true;
    return false;
}

struct Edits : Program {
    std::string copy_of_reference(const std::string& name) {
        const std::string house = (root / "user" / name).string();
        fs::copy_file(RUVOVAR_DATA "/Reference.hse", house);
        return house;
    }
    QLineEdit* field(unsigned id) { return visible<QLineEdit>(mw->mdiArea()->activeSubWindow(), id); }
    // Calculate on the toolbar: the results window's total energy (MJ or
    // million Btu) and total cost.
    std::pair<double, double> calculate_totals() {
        double energy = -1, cost = -1;
        on_next_modal([&](QWidget* w) {
            energy = number(label_text(w, 1605));
            cost = number(label_text(w, 1607));
            click_button(w, QStringLiteral("OK"));
        });
        click_toolbar(mw, 29791);
        qthost::refresh_all();
        front();
        return {energy, cost};
    }
    // A new house (the New House dialog: one ceiling, one wall, two
    // windows, a basement) with its weather and its components' sizes typed
    // in, item by item and tab by tab, as a user types them; it calculates
    // with the rest as the new house has it.
    void new_house_typed_in() {
        const std::pair<unsigned, const char*> counts[] = {{1002, "1"}, {1003, "1"}, {1004, "1"}, {1005, "0"}, {1006, "0"}, {1007, "2"}};
        on_next_modal([&counts](QWidget* dlg) {
            for (auto [id, n] : counts) type_into(dlg, id, QString::fromLatin1(n));
            click_button(dlg, QStringLiteral("OK"));
        });
        key(Qt::Key_N);
        ASSERT_NE(active_house(), nullptr);
        struct Entry {
            const char* item;
            const char* tab;  // the editor's tab, or null for the first
            unsigned id;
            const char* text;
        };
        const Entry entries[] = {
            {"Ceiling - 1", nullptr, 1063, "90"},     {"Ceiling - 1", nullptr, 1064, "6.5"},
            {"Wall - 1", nullptr, 1061, "2.6"},       {"Wall - 1", nullptr, 1062, "38"},
            {"Wall - 1", nullptr, 1064, "2.8"},       {"Window - 1", nullptr, 1061, "1100"},
            {"Window - 1", nullptr, 1074, "900"},     {"Window - 2", nullptr, 1061, "1100"},
            {"Window - 2", nullptr, 1074, "900"},     {"Foundation - 1", nullptr, 1068, "9.5"},
            {"Foundation - 1", nullptr, 1063, "9.5"}, {"Foundation - 1", "Insulation", 1064, "1.5"},
            {"Natural air infiltration", nullptr, 1212, "450"},
        };
        ASSERT_NO_FATAL_FAILURE(choose_item(mw, QStringLiteral("House")));
        ASSERT_TRUE(show_tab_named(mw, QStringLiteral("Weather")));
        choose_key(mw->mdiArea()->activeSubWindow(), 1110, 5);
        choose_key(mw->mdiArea()->activeSubWindow(), 1072, 13);
        for (const Entry& e : entries) {
            SCOPED_TRACE(e.item);
            ASSERT_NO_FATAL_FAILURE(choose_item(mw, QString::fromLatin1(e.item)));
            if (e.tab) ASSERT_TRUE(show_tab_named(mw, QString::fromLatin1(e.tab)));
            type_into(mw->mdiArea()->activeSubWindow(), e.id, QString::fromLatin1(e.text));
        }
    }
};

// Undo after a wall height typed: the height and the area it gave are both
// back, and Calculate gives the file's figures.
TEST_F(Edits, UndoPutsBackTheDerivedAreaAndCalculateGivesTheFilesFigures) {
    const std::string house = copy_of_reference("Undo.hse");
    const std::string cli = calculate_with_cli((root / "cli").string(), house);
    key_with_file(Qt::Key_O, house);
    ASSERT_NO_FATAL_FAILURE(choose_item(mw, QStringLiteral("Main walls")));
    ASSERT_NE(field(1061), nullptr);
    const QString height = field(1061)->text(), area = field(1063)->text();
    type_into(mw->mdiArea()->activeSubWindow(), 1061, QStringLiteral("3.00"));
    ASSERT_NE(field(1063)->text(), area) << "the area did not follow the height";
    click_button(mw->mdiArea()->activeSubWindow(), QStringLiteral("Undo"));
    qthost::refresh_all();
    EXPECT_EQ(field(1061)->text(), height);
    EXPECT_EQ(field(1063)->text(), area);
    const auto [energy, cost] = calculate_totals();
    EXPECT_NEAR(energy / 1000, figure(cli, R"(Total energy:\s+([0-9.]+) GJ)"), 0.006) << cli;
    EXPECT_NEAR(cost, cli_total_cost(cli), 0.011) << cli;
}

// Every item of the tree chosen and every tab of its editor shown, then
// the house saved: `ruvovar` gives the same figures and the same name.
TEST_F(Edits, OpeningEveryEditorAndSavingChangesNoFigureAndNoName) {
    const std::string house = copy_of_reference("Walked.hse");
    const std::string before = house_figures(calculate_with_cli((root / "cli").string(), house));
    ASSERT_NE(before.find("Reference house"), std::string::npos) << before;
    key_with_file(Qt::Key_O, house);
    QTreeWidget* tree = house_tree(mw);
    ASSERT_NE(tree, nullptr);
    QStringList labels;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) labels << (*it)->text(0);
    ASSERT_GT(labels.size(), 10);
    for (const QString& label : labels) {
        SCOPED_TRACE(label.toStdString());
        QTreeWidgetItem* item = find_item(house_tree(mw), label);
        if (!item) continue;  // (under an item not opened)
        item->setExpanded(true);
        click_item(house_tree(mw), item);
        qthost::refresh_all();
        for (auto [bar, i] : editor_tabs(mw)) {
            // (The house's Characteristics page gives a house of the
            // rating's modes an explicit year built, and marks the house
            // changed: a change it makes on purpose.)
            if (label == QStringLiteral("House") && bar->tabText(i).remove(QLatin1Char('&')) == QStringLiteral("Characteristics"))
                continue;
            click_tab(bar, i);
        }
        front();
    }
    ASSERT_NO_FATAL_FAILURE(choose_item(mw, QStringLiteral("House")));
    const std::string saved = (root / "user" / "WalkedSaved.hse").string();
    CHouseDoc* doc = active_house();
    ASSERT_NE(doc, nullptr);
    ASSERT_TRUE(doc->OnSaveDocument(saved)) << doc->GetLastError();
    EXPECT_EQ(house_figures(calculate_with_cli((root / "cli").string(), saved)), before);
}

// A house switched to imperial units: leaving the wall's perimeter as it
// is changes nothing; 120 ft typed (within the converted range, outside
// the metric one) is taken without a box, kept and saved as typed, and
// Calculate gives the saved file's figures.
TEST_F(Edits, ImperialEntryIsCheckedAgainstItsConvertedRangeAndSavedAsTyped) {
    const std::string house = copy_of_reference("Imperial.hse");
    key_with_file(Qt::Key_O, house);
    ASSERT_NO_FATAL_FAILURE(choose_item(mw, QStringLiteral("House")));
    ASSERT_TRUE(show_tab_with(mw, 1330)) << "no unit buttons";
    click_radio(mw->mdiArea()->activeSubWindow(), 1330);
    CHouseDoc* doc = active_house();
    ASSERT_NE(doc, nullptr);
    ASSERT_EQ(doc->m_unitSystem, 1);

    ASSERT_NO_FATAL_FAILURE(choose_item(mw, QStringLiteral("Main walls")));
    QLineEdit* perimeter = field(1062);
    ASSERT_NE(perimeter, nullptr);
    const QString shown = perimeter->text();
    auto* wall = dynamic_cast<CWallData*>(doc->m_pSelectedData);
    ASSERT_NE(wall, nullptr);
    const float stored = wall->m_perimeter;
    ASSERT_GT(stored, 100.0f) << "the perimeter is not in feet";
    host::ScopedScript boxes;
    // Into the field and out again with Tab, nothing typed.
    QTest::mouseClick(perimeter, Qt::LeftButton);
    QTest::keyClick(perimeter, Qt::Key_Tab);
    qthost::refresh_all();
    EXPECT_EQ(perimeter->text(), shown);
    ASSERT_NO_FATAL_FAILURE(choose_item(mw, QStringLiteral("House")));
    EXPECT_EQ(wall->m_perimeter, stored) << "a value not touched was changed";
    ASSERT_NO_FATAL_FAILURE(choose_item(mw, QStringLiteral("Main walls")));
    const float height = number(field(1061)->text());
    type_into(mw->mdiArea()->activeSubWindow(), 1062, QStringLiteral("120.00"));
    for (const host::Message& m : boxes.h.shown) ADD_FAILURE() << "a box came: " << m.text;
    EXPECT_EQ(field(1062)->text(), QStringLiteral("120.00"));
    // (The height shown is rounded to its two decimals.)
    EXPECT_NEAR(number(field(1063)->text()), height * 120.0, 0.005 * 120 + 0.01);
    ASSERT_NO_FATAL_FAILURE(choose_item(mw, QStringLiteral("House")));
    EXPECT_EQ(wall->m_perimeter, 120.0f);
    const auto [energy, cost] = calculate_totals();
    key(Qt::Key_S);
    ASSERT_TRUE(wait_for([doc] { return !doc->IsModified(); })) << "not saved";
    // Reopened, the field shows what was typed.
    mw->action(dv::ID_FILE_CLOSE)->trigger();
    qthost::refresh_all();
    key_with_file(Qt::Key_O, house);
    ASSERT_NO_FATAL_FAILURE(choose_item(mw, QStringLiteral("Main walls")));
    EXPECT_EQ(field(1062)->text(), QStringLiteral("120.00"));
    const std::string cli = calculate_with_cli((root / "cli").string(), house);
    // (The window gives an imperial house's total in million Btu, to a
    // tenth; the command line always in GJ: 1 MBtu = 1.055056 GJ.)
    EXPECT_NEAR(energy * 1.055056, figure(cli, R"(Total energy:\s+([0-9.]+) GJ)"), 0.06) << cli;
    // (The command line's costs are each rounded to the cent.)
    EXPECT_NEAR(cost, cli_total_cost(cli), 0.011) << cli;
}

// A new house calculated at once: the costs shown are those of its saved
// file, and opening its Fuel costs page changes none of them.
TEST_F(Edits, NewHousesFirstCalculateUsesTheFuelCostsItSaves) {
    ASSERT_NO_FATAL_FAILURE(new_house_typed_in());
    CHouseDoc* doc = active_house();
    ASSERT_NE(doc, nullptr);
    app::CPrecheckDlg::Reset();
    const auto [energy, cost] = calculate_totals();
    if (auto* d = app::CPrecheckDlg::Current())
        for (const std::string& m : d->Messages()) ADD_FAILURE() << "a finding: " << m;
    ASSERT_GT(cost, 0) << "no costs shown";
    const std::string saved = (root / "user" / "Fresh.hse").string();
    key_with_file(Qt::Key_S, saved);
    ASSERT_TRUE(wait_for([&] { return fs::exists(saved); }));
    const std::string cli = calculate_with_cli((root / "cli").string(), saved);
    EXPECT_EQ(cli.find("cost not computed"), std::string::npos) << cli;
    EXPECT_NEAR(cost, cli_total_cost(cli), 0.011) << cli;
    // The Fuel costs page looked at: the same costs.
    ASSERT_NO_FATAL_FAILURE(choose_item(mw, QStringLiteral("House")));
    ASSERT_TRUE(show_tab_named(mw, QStringLiteral("Fuel costs")));
    const auto again = calculate_totals();
    EXPECT_NEAR(again.second, cost, 0.006);
}

// The components a unit's editor counts (walls, ceilings, doors, windows).
std::vector<QString> unit_counts(qthost::MainWindow* mw) {
    std::vector<QString> n;
    for (unsigned id : {1012u, 1015u, 1024u, 1027u}) {
        QLineEdit* e = visible<QLineEdit>(mw->mdiArea()->activeSubWindow(), id);
        n.push_back(e ? e->text() : QStringLiteral("none"));
    }
    return n;
}

// The multi-unit building's units: each unit's editor counts the
// components the tree puts under it, and the building's report made in the
// session after a unit is edited is the one its saved file gives.
TEST_F(Edits, MultiUnitEditorsShowTheirOwnPartsAndTheReportFollowsAnEdit) {
    const std::string house = (root / "user" / "TwoUnit.hse").string();
    fs::copy_file(RUVOVAR_DATA "/TwoUnit.hse", house);
    key_with_file(Qt::Key_O, house);
    ASSERT_NO_FATAL_FAILURE(choose_item(mw, QStringLiteral("Unit A")));
    using V = std::vector<QString>;
    EXPECT_EQ(unit_counts(mw), (V{"1", "0", "1", "1"}));
    ASSERT_NO_FATAL_FAILURE(choose_item(mw, QStringLiteral("Unit B")));
    EXPECT_EQ(unit_counts(mw), (V{"1", "1", "0", "0"}));

    // Unit B made 9 m long instead of 8, Calculate, then the building's
    // report: the one its saved file gives when opened again, but for the
    // file's name.
    AnswerOkOrYes answer;
    auto report = [&] {
        mw->action(29792)->trigger();
        qthost::refresh_all();
        QApplication::processEvents();
        wait_for([&] { return !report_text(mw).isEmpty(); });
        QStringList lines = report_text(mw, false).split(QLatin1Char('\n'));
        lines.removeIf([](const QString& l) { return l.endsWith(QStringLiteral(".hse")); });
        close_report_windows(mw);
        front();
        return lines.join(QLatin1Char('\n')).toStdString();
    };
    type_into(mw->mdiArea()->activeSubWindow(), 1074, QStringLiteral("9"));
    ASSERT_NO_FATAL_FAILURE(choose_item(mw, QStringLiteral("House")));
    // (Calculated first, its results answered by the timer.)
    click_toolbar(mw, 29791);
    qthost::refresh_all();
    front();
    const std::string edited = report();
    EXPECT_NE(edited.find("Unit B\n90\n"), std::string::npos) << "Unit B's floor area is not 9 x 10 m2";
    const std::string saved = (root / "user" / "TwoUnitEdited.hse").string();
    ASSERT_TRUE(active_house()->OnSaveDocument(saved));
    key_with_file(Qt::Key_O, saved);
    EXPECT_EQ(report(), edited);
    answer.stop();
}

// The multi-unit building's Full House Report, then a Partial House Report
// of one section, then the Full House Report again: the second full report
// has every section the first had.
TEST_F(Edits, FullReportAfterAPartialOneHasEverySection) {
    const std::string house = (root / "user" / "TwoUnit.hse").string();
    fs::copy_file(RUVOVAR_DATA "/TwoUnit.hse", house);
    key_with_file(Qt::Key_O, house);
    ASSERT_NE(active_house(), nullptr);
    ASSERT_TRUE(active_house()->IsMURB());
    // Every window a report asks through answered with its default (OK).
    QTimer answer;
    answer.setInterval(20);
    bool partial = false;
    QObject::connect(&answer, &QTimer::timeout, [&partial] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible()) return;
        if (partial) {
            // The partial report's boxes: none, then the first.
            partial = false;
            click_control(d, 1177);
            click_control(d, 1700);
        }
        click_button(d, QStringLiteral("OK"));
    });
    answer.start();
    auto report = [&](unsigned id) {
        mw->action(id)->trigger();
        qthost::refresh_all();
        QApplication::processEvents();
        wait_for([&] { return !report_text(mw).isEmpty(); });
        const QString text = report_text(mw);
        close_report_windows(mw);
        front();
        return text;
    };
    const QString full = report(29792);
    ASSERT_GT(full.size(), 200) << "no full report";
    partial = true;
    report(29793);
    EXPECT_FALSE(partial) << "the partial report's boxes were not asked";
    EXPECT_EQ(report(29792).toStdString(), full.toStdString());
    answer.stop();
}

// A wall's code changed, then Undo: the code is back and so is the
// effective resistance the page works out of it (the record of the
// reference house holds none of its own: 0.00 was shown).
TEST_F(Edits, UndoAfterACodeChangeShowsTheCodesEffectiveResistance) {
    const std::string house = copy_of_reference("UndoCode.hse");
    key_with_file(Qt::Key_O, house);
    ASSERT_NO_FATAL_FAILURE(choose_item(mw, QStringLiteral("Main walls")));
    QWidget* sub = mw->mdiArea()->activeSubWindow();
    auto* combo = visible<QComboBox>(sub, 1034);
    ASSERT_NE(combo, nullptr);
    ASSERT_NE(field(1064), nullptr);
    const QString code = combo->currentText(), rsi = field(1064)->text();
    ASSERT_GT(number(rsi), 0.5) << rsi.toStdString();
    // The favourite code of the list, chosen.
    auto* list = dynamic_cast<app::CPopupList*>(qthost::WindowWidget::controlOf(combo));
    ASSERT_NE(list, nullptr);
    int favourite = -1;
    for (int i = 0; i < combo->count(); ++i)
        if (static_cast<int>(list->GetItemData(i)) == app::CPopupList::kFavourite) favourite = i;
    ASSERT_GE(favourite, 0) << "no favourite wall code";
    emit combo->activated(favourite);
    qthost::refresh_all();
    ASSERT_NE(combo->currentText(), code);
    click_button(sub, QStringLiteral("Undo"));
    qthost::refresh_all();
    EXPECT_EQ(combo->currentText(), code);
    EXPECT_EQ(field(1064)->text(), rsi);
}

// A new house's heating switched to a furnace, its capacity left at the 0
// its page shows as entered: Calculate says so once, in the pre-calculation
// check, with no box (the calculation sized the furnace, then said in three
// boxes that it would not report the run).
TEST_F(Edits, ANewFurnaceOfZeroKilowattsIsOneFindingAndNoBox) {
    ASSERT_NO_FATAL_FAILURE(new_house_typed_in());
    ASSERT_NO_FATAL_FAILURE(choose_item(mw, QStringLiteral("Heating/Cooling")));
    click_radio(mw->mdiArea()->activeSubWindow(), 1289);
    // A fan mode, which a furnace needs.
    ASSERT_TRUE(show_tab_named(mw, QStringLiteral("Fans")));
    auto* fan = visible<QComboBox>(mw->mdiArea()->activeSubWindow(), 1315);
    ASSERT_NE(fan, nullptr);
    const int automatic = fan->findText(QStringLiteral("Automatic"));
    ASSERT_GE(automatic, 0);
    emit fan->activated(automatic);
    qthost::refresh_all();
    ASSERT_TRUE(show_tab_with(mw, 1313));
    EXPECT_EQ(number(field(1313)->text()), 0.0);
    ASSERT_NO_FATAL_FAILURE(choose_item(mw, QStringLiteral("House")));
    host::ScopedScript boxes;
    app::CPrecheckDlg::Reset();
    click_toolbar(mw, 29791);
    qthost::refresh_all();
    front();
    EXPECT_TRUE(wait_for([] { return app::CPrecheckDlg::Current() && !app::CPrecheckDlg::Current()->Messages().empty(); }))
        << "no finding";
    if (app::CPrecheckDlg* check = app::CPrecheckDlg::Current())
        EXPECT_EQ(check->Messages(), std::vector<std::string>{"The heating capacity is specified as 0."});
    for (const host::Message& m : boxes.h.shown) ADD_FAILURE() << "a box came: " << m.text;
}

// A wood heater chosen on the heating editor's furnace page, its fuel and
// its equipment picked from the page's lists, and the house saved: the
// report of `ruvovar` names the system as the page named it, and the house
// opened again shows it under the same names.
TEST_F(Edits, AHeaterChosenInTheHeatingEditorIsReportedUnderThePagesNames) {
    const std::string house = copy_of_reference("Pellets.hse");
    key_with_file(Qt::Key_O, house);
    ASSERT_NO_FATAL_FAILURE(choose_item(mw, QStringLiteral("Heating/Cooling")));
    click_radio(mw->mdiArea()->activeSubWindow(), 1289);
    ASSERT_TRUE(show_tab_with(mw, 1312));
    QMdiSubWindow* sub = mw->mdiArea()->activeSubWindow();
    ASSERT_NO_FATAL_FAILURE(choose_key(sub, 1205, 6));  // the second kind of wood
    ASSERT_NO_FATAL_FAILURE(choose_key(sub, 1312, 7));
    const std::string fuel = visible<QComboBox>(sub, 1205)->currentText().toStdString();
    const std::string equipment = visible<QComboBox>(sub, 1312)->currentText().toStdString();
    EXPECT_EQ(fuel, "Hardwood");
    EXPECT_EQ(equipment, "Pellet stove");
    key(Qt::Key_S);
    ASSERT_TRUE(wait_for([this] { return !active_house()->IsModified(); })) << "not saved";

    const fs::path report = root / "cli" / "Pellets.txt";
    run_cli((root / "cli").string(), {"--language", "en", "--calculate", QString::fromStdString(house), "--report",
                                      QString::fromStdString(report.string())});
    std::ifstream in(report, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("Primary heating: Wood  (" + fuel + ") - " + equipment), std::string::npos) << text;

    mw->action(dv::ID_FILE_CLOSE)->trigger();
    qthost::refresh_all();
    key_with_file(Qt::Key_O, house);
    ASSERT_NO_FATAL_FAILURE(choose_item(mw, QStringLiteral("Heating/Cooling")));
    ASSERT_TRUE(show_tab_with(mw, 1312));
    sub = mw->mdiArea()->activeSubWindow();
    EXPECT_EQ(visible<QComboBox>(sub, 1205)->currentText().toStdString(), fuel);
    EXPECT_EQ(visible<QComboBox>(sub, 1312)->currentText().toStdString(), equipment);
    if (const char* shots = std::getenv("RUVOVAR_SHOTS"))
        sub->grab().save(QString::fromStdString(std::string(shots) + "/furnace-page.png"));
}

// A house switched to mode 5, saved and opened again: the Mode and units
// tab marks the button of mode 5, and each button names its mode as the
// window's title and `ruvovar --house` do.
TEST_F(Edits, TheModeTabMarksTheModeTheTitleNames) {
    const std::string house = copy_of_reference("Mode5.hse");
    key_with_file(Qt::Key_O, house);
    ASSERT_NO_FATAL_FAILURE(choose_item(mw, QStringLiteral("House")));
    ASSERT_TRUE(show_tab_with(mw, 1111));
    click_radio(mw->mdiArea()->activeSubWindow(), 1111);
    ASSERT_EQ(active_house()->m_programMode, 5);
    key(Qt::Key_S);
    ASSERT_TRUE(wait_for([this] { return !active_house()->IsModified(); })) << "not saved";
    mw->action(dv::ID_FILE_CLOSE)->trigger();
    qthost::refresh_all();
    key_with_file(Qt::Key_O, house);
    ASSERT_EQ(active_house()->m_programMode, 5);
    ASSERT_NO_FATAL_FAILURE(choose_item(mw, QStringLiteral("House")));
    ASSERT_TRUE(show_tab_with(mw, 1111));
    QMdiSubWindow* sub = mw->mdiArea()->activeSubWindow();
    // (A picture of the tab for the reader of the run: RUVOVAR_SHOTS names
    // the folder.)
    if (const char* shots = std::getenv("RUVOVAR_SHOTS"))
        sub->grab().save(QString::fromStdString(std::string(shots) + "/mode-and-units.png"));
    const unsigned buttons[] = {1105, 1106, 1108, 1109, 1110, 1111};
    for (int mode = 0; mode < 6; ++mode) {
        auto* b = visible<QAbstractButton>(sub, buttons[mode]);
        ASSERT_NE(b, nullptr) << mode;
        EXPECT_EQ(b->text().toStdString(), std::string(CHouseDoc::AppModeName(mode))) << mode;
        EXPECT_EQ(b->isChecked(), mode == 5) << mode;
    }
    const std::string name = CHouseDoc::AppModeName(5);
    EXPECT_NE(name, std::string(CHouseDoc::AppModeName(2)));
    EXPECT_TRUE(sub->windowTitle().contains(QString::fromStdString(name))) << sub->windowTitle().toStdString();
    const std::string listed = run_cli((root / "cli").string(), {"--house", QString::fromStdString(house)});
    EXPECT_NE(listed.find("5 (" + name + ")"), std::string::npos) << listed;
}

}  // namespace
