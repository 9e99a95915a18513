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
