// A day of an energy advisor's work in the desktop program, offscreen: the
// house window's pages looked at and left, a house typed in from New House
// and calculated, the report windows opened and closed, items renamed and
// houses saved under new names.  Every result is checked in the saved file
// (or with `ruvovar` on it).
#include <QTabBar>
#include <sstream>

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

// The tree item of this label chosen.
void choose_item(qthost::MainWindow* mw, const QString& label) {
    QTreeWidget* tree = house_tree(mw);
    ASSERT_NE(tree, nullptr);
    QTreeWidgetItem* item = find_item(tree, label);
    ASSERT_NE(item, nullptr) << label.toStdString();
    click_item(tree, item);
    qthost::refresh_all();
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
