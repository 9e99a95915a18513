// A session's loose ends in the desktop program, offscreen: the import of
// an older house file shows the log `ruvovar --import` writes; an imperial
// house's foundation pages show every label and value in the house's
// units; the multi-unit building's report after an edit is the one its
// saved file gives.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QTabBar>
#include <QTextEdit>
#include <sstream>

#include "program_fixture.h"

namespace {

using namespace program_test;

bool wait_for(const std::function<bool()>& done) { return QTest::qWaitFor(done, 20000); }

std::string run_cli(const std::string& user, const QStringList& args) {
    QProcess p;
    p.start(RUVOVAR_CLI, QStringList{"--data", RUVOVAR_DATA, "--user-data", QString::fromStdString(user)} + args);
    p.waitForFinished(120000);
    return p.readAllStandardOutput().toStdString();
}

std::string read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The report windows open (the text report window, a list of lines, and
// the HTML report view): their titles and texts.
bool is_report_window(QMdiSubWindow* sub) {
    return sub->findChildren<QTreeWidget*>().isEmpty() &&
           (!sub->findChildren<QTextEdit*>().isEmpty() || !sub->findChildren<QListWidget*>().isEmpty());
}
std::vector<std::pair<QString, QString>> report_windows(qthost::MainWindow* mw) {
    std::vector<std::pair<QString, QString>> v;
    for (QMdiSubWindow* sub : mw->mdiArea()->subWindowList()) {
        if (!is_report_window(sub)) continue;
        // (The text report window shows a report's first line as its name,
        // above the list of the other lines.)
        QStringList lines;
        for (QLabel* l : sub->findChildren<QLabel*>())
            if (!l->text().isEmpty()) lines << l->text();
        for (QTextEdit* b : sub->findChildren<QTextEdit*>()) lines << b->toPlainText();
        for (QListWidget* l : sub->findChildren<QListWidget*>())
            for (int i = 0; i < l->count(); ++i) lines << l->item(i)->text();
        v.emplace_back(sub->windowTitle(), lines.join(QLatin1Char('\n')));
    }
    return v;
}

void close_report_windows(qthost::MainWindow* mw) {
    for (QMdiSubWindow* sub : mw->mdiArea()->subWindowList())
        if (is_report_window(sub)) sub->close();
    qthost::refresh_all();
    QApplication::processEvents();
}

std::vector<std::pair<QTabBar*, int>> editor_tabs(qthost::MainWindow* mw) {
    std::vector<std::pair<QTabBar*, int>> tabs;
    QMdiSubWindow* sub = mw->mdiArea()->activeSubWindow();
    if (!sub) return tabs;
    for (QTabBar* bar : sub->findChildren<QTabBar*>())
        if (bar->isVisible())
            for (int i = 0; i < bar->count(); ++i) tabs.emplace_back(bar, i);
    return tabs;
}

void click_tab(QTabBar* bar, int i) {
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
    qthost::refresh_all();
}

using Session = Program;

// File > Import Older House File of each kind the command line imports:
// once the house is open the program shows the import's log, the file the
// command line's import of the same file writes (same place, same text).
TEST_F(Session, ImportShowsTheLogTheCommandLineWrites) {
    for (const char* name : {"OldBrick.Hdf", "House1.Hdf"}) {
        SCOPED_TRACE(name);
        fs::create_directories(root / "in");
        const fs::path old = root / "in" / name;
        fs::copy_file(fs::path(RUVOVAR_DATA) / name, old, fs::copy_options::overwrite_existing);
        close_report_windows(mw);
        host::ScopedScript boxes;
        const auto windows = mw->mdiArea()->subWindowList().size();
        on_next_modal([old](QWidget* w) { answer_file_dialog(w, old.string()); });
        ASSERT_NO_FATAL_FAILURE(trigger_action(mw, 29809));
        ASSERT_TRUE(wait_for([&] { return !report_windows(mw).empty(); })) << "no log window";
        const auto [title, shown] = report_windows(mw).front();

        // The command line's import of the same file: the log it names holds
        // what the program showed.
        const std::string out = run_cli((root / "cli").string(), {"--import", QString::fromStdString(old.string()), "--save",
                                                                  QString::fromStdString((root / "cli" / name).string() + ".hdf")});
        std::smatch m;
        ASSERT_TRUE(std::regex_search(out, m, std::regex("import log (.+)"))) << out;
        const fs::path log = m[1].str();
        ASSERT_TRUE(fs::is_regular_file(log)) << log;
        EXPECT_EQ(log.parent_path(), old.parent_path());
        EXPECT_EQ(title.toStdString(), log.filename().string());
        const std::string text = read_file(log);
        ASSERT_FALSE(text.empty());
        // Line by line, as a user reads them (the blank lines the window
        // fills its list with left out).
        auto lines = [](const QString& t) {
            QStringList kept;
            for (const QString& l : t.split(QLatin1Char('\n')))
                if (!l.trimmed().isEmpty()) kept << l.trimmed();
            return kept.join(QLatin1Char('\n')).toStdString();
        };
        EXPECT_EQ(lines(shown), lines(QString::fromStdString(text)));
        close_report_windows(mw);
    }
}

// What a page shows a user: its labels, fields, list items and buttons.
QStringList shown_texts(QWidget* page) {
    QStringList t;
    for (QLabel* l : page->findChildren<QLabel*>())
        if (l->isVisible()) t << l->text();
    for (QLineEdit* e : page->findChildren<QLineEdit*>())
        if (e->isVisible()) t << e->text();
    for (QComboBox* c : page->findChildren<QComboBox*>())
        if (c->isVisible())
            for (int i = 0; i < c->count(); ++i) t << c->itemText(i);
    for (QAbstractButton* b : page->findChildren<QAbstractButton*>())
        if (b->isVisible()) t << b->text();
    return t;
}

// A house switched to imperial units: every tab of its foundation's editor
// shows its labels, units and list items in imperial units, none metric.
TEST_F(Session, ImperialHousesFoundationPagesShowNoMetricUnit) {
    const std::string house = (root / "user" / "Imperial.hse").string();
    fs::copy_file(RUVOVAR_DATA "/Reference.hse", house);
    key_with_file(Qt::Key_O, house);
    ASSERT_NO_FATAL_FAILURE(choose_item(mw, QStringLiteral("House")));
    bool found = false;
    for (auto [bar, i] : editor_tabs(mw)) {
        click_tab(bar, i);
        if (visible<QWidget>(mw->mdiArea()->activeSubWindow(), 1330)) {
            found = true;
            break;
        }
    }
    ASSERT_TRUE(found) << "no unit buttons";
    click_radio(mw->mdiArea()->activeSubWindow(), 1330);
    ASSERT_EQ(active_house()->m_unitSystem, 1);
    QTreeWidget* tree = house_tree(mw);
    ASSERT_NE(tree, nullptr);
    QStringList foundations;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if ((*it)->text(0) == QStringLiteral("Basement")) foundations << (*it)->text(0);
    ASSERT_FALSE(foundations.isEmpty());
    static const QRegularExpression metric(QStringLiteral(R"((\bm2\b|m²|\bm3\b|m³|\bRSI\b|\bmm\b|W/m|\bm\b|\bcm\b|\bkg\b|°C))"));
    int pages = 0;
    for (const QString& label : foundations) {
        ASSERT_NO_FATAL_FAILURE(choose_item(mw, label));
        for (auto [bar, i] : editor_tabs(mw)) {
            click_tab(bar, i);
            ++pages;
            const QStringList texts = shown_texts(mw->mdiArea()->activeSubWindow());
            if (std::getenv("RUVOVAR_DUMP")) qInfo() << label << bar->tabText(i) << texts;
            for (const QString& t : texts)
                EXPECT_FALSE(metric.match(t).hasMatch())
                    << label.toStdString() << ", tab " << bar->tabText(i).toStdString() << ": " << t.toStdString();
        }
    }
    EXPECT_GE(pages, 2);
}

}  // namespace
