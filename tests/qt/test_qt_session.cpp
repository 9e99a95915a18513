// A session's loose ends in the desktop program, offscreen: the import of
// an older house file shows the log `ruvovar --import` writes; an imperial
// house's foundation pages show every label and value in the house's
// units; the multi-unit building's report after an edit is the one its
// saved file gives; in a French session the damaged-file details are
// French and no row of the full house report shows two decimal signs.
#include "qt_test_common.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QTabBar>
#include <QTextEdit>
#include <random>
#include <sstream>

#include "program_fixture.h"

namespace {

using namespace program_test;

std::string read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The report windows open (the text report window, a list of lines, and
// the HTML report view): their titles and texts.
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

using Session = Program;

// The program started again in French, with a copy of the reference house
// (user/Reference.hse) opened with Ctrl+O.
void start_french_with_reference(Program& p) {
    p.stop();
    p.language = 1;
    p.start();
    const std::string house = (p.root / "user" / "Reference.hse").string();
    fs::copy_file(RUVOVAR_DATA "/Reference.hse", house);
    p.key_with_file(Qt::Key_O, house);
    ASSERT_NE(p.active_house(), nullptr);
}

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
            for (const QString& t : texts)
                EXPECT_FALSE(metric.match(t).hasMatch())
                    << label.toStdString() << ", tab " << bar->tabText(i).toStdString() << ": " << t.toStdString();
        }
    }
    EXPECT_GE(pages, 2);
}

// The multi-unit building: its report, then Unit B made 9 m long instead
// of 8 (typed, Calculate clicked at once), then its report again: the
// second report is the one the saved file gives when opened again (but for
// the file's name), not the first.
TEST_F(Session, MultiUnitReportAfterAnEditIsTheSavedFilesReport) {
    const std::string house = (root / "user" / "TwoUnit.hse").string();
    fs::copy_file(RUVOVAR_DATA "/TwoUnit.hse", house);
    key_with_file(Qt::Key_O, house);
    ASSERT_NE(active_house(), nullptr);
    ASSERT_TRUE(active_house()->IsMURB());
    // Every window the commands ask through answered with OK (or Yes).
    AnswerOkOrYes answer;
    auto report = [&] {
        close_report_windows(mw);
        mw->action(29792)->trigger();
        qthost::refresh_all();
        QApplication::processEvents();
        wait_for([&] { return !report_windows(mw).empty(); });
        const auto windows = report_windows(mw);
        QStringList lines = windows.empty() ? QStringList() : windows.front().second.split(QLatin1Char('\n'));
        lines.removeIf([](const QString& l) { return l.contains(QStringLiteral(".hse")); });
        close_report_windows(mw);
        front();
        return lines.join(QLatin1Char('\n')).toStdString();
    };
    const std::string before = report();
    ASSERT_GT(before.size(), 200u) << "no report";
    ASSERT_NO_FATAL_FAILURE(choose_item(mw, QStringLiteral("Unit B")));
    QLineEdit* length = visible<QLineEdit>(mw->mdiArea()->activeSubWindow(), 1074);
    ASSERT_NE(length, nullptr);
    retype(length, QStringLiteral("9"));
    // Calculate on the toolbar with the field still being typed in.
    click_toolbar(mw, 29791);
    qthost::refresh_all();
    front();
    const std::string edited = report();
    EXPECT_NE(edited, before) << "the report did not follow the edit";
    const std::string saved = (root / "user" / "TwoUnitEdited.hse").string();
    ASSERT_TRUE(active_house()->OnSaveDocument(saved));
    mw->action(dv::ID_FILE_CLOSE)->trigger();
    qthost::refresh_all();
    key_with_file(Qt::Key_O, saved);
    EXPECT_EQ(edited, report());
    // The room-by-room loads (the building's and each unit's gains) as
    // `ruvovar --report murb-technical` gives them for the saved file.
    run_cli((root / "cli").string(), {"--report", "murb-technical", "--report-of", QString::fromStdString(saved)});
    const fs::path html = root / "cli" / "Reports" / "TwoUnitEdited-murb-technical.htm";
    ASSERT_TRUE(fs::exists(html));
    auto loads = [](QString t) {
        t.replace(QRegularExpression(QStringLiteral("<sup>[^<]*</sup>"), QRegularExpression::CaseInsensitiveOption), QString());
        t.replace(QRegularExpression(QStringLiteral("<[^>]*>")), QStringLiteral(" "));
        t.replace(QStringLiteral("&nbsp"), QStringLiteral(" "));
        const int at = t.indexOf(QStringLiteral("Room-by-room"));
        if (at < 0) return std::string("none");
        // The figures that follow, as a user reads them.
        QStringList figures;
        auto it = QRegularExpression(QStringLiteral(R"(\b[0-9]+(\.[0-9]+)?\b)")).globalMatch(t.mid(at));
        while (it.hasNext() && figures.size() < 26) figures << it.next().captured(0);
        return figures.join(QLatin1Char(' ')).toStdString();
    };
    EXPECT_EQ(loads(QString::fromStdString(edited)), loads(QString::fromStdString(read_file(html))));
    answer.stop();
}

// A French session: a value typed out of its field's range gives the
// out-of-range box in French, its limits with decimal commas.
TEST_F(Session, FrenchOutOfRangeBoxIsInFrench) {
    ASSERT_NO_FATAL_FAILURE(start_french_with_reference(*this));
    ASSERT_NO_FATAL_FAILURE(choose_item_in_any_tree(mw, QStringLiteral("Main walls")));
    host::ScopedScript boxes;
    type_into(mw->mdiArea()->activeSubWindow(), 1062, QStringLiteral("5000"));
    ASSERT_EQ(boxes.h.shown.size(), 1u);
    const std::string said = boxes.h.shown.front().text;
    EXPECT_NE(said.find("hors limites"), std::string::npos) << said;
    EXPECT_EQ(said.find("out of range"), std::string::npos) << said;
    EXPECT_TRUE(std::regex_search(said, std::regex("max=[0-9]+,[0-9]{2}"))) << said;
}

// A French session: the systems page's hot-water fuels, in French, offer
// no solar water heater, and "Aucun" (none) its one item "Sans objet":
// the house is built without a water heater.
TEST_F(Session, FrenchWizardOffersNoSolarWaterHeater) {
    stop();
    language = 1;
    start();
    WizardChoices c;
    c.dhwFuel = 7, c.dhwType = 1;
    bool seen = false;
    c.atSystems = [&seen](QWidget* dlg) {
        auto* fuels = visible<QComboBox>(dlg, 1120);
        auto* systems = visible<QComboBox>(dlg, 1121);
        ASSERT_NE(fuels, nullptr);
        ASSERT_NE(systems, nullptr);
        EXPECT_EQ(fuels->findText(QStringLiteral("Solaire")), -1);
        EXPECT_NE(fuels->findText(QStringLiteral("Aucun")), -1);
        ASSERT_EQ(systems->count(), 1);
        EXPECT_EQ(systems->itemText(0), QStringLiteral("Sans objet"));
        seen = true;
        click_control(dlg, dv::ID_WIZNEXT);
        click_control(dlg, dv::ID_WIZFINISH);
    };
    geometry_wizard(c);
    EXPECT_TRUE(seen);
    EXPECT_NE(active_house(), nullptr);
}

// A French session: a plan of 1,5 x 8 m is refused by the plan page's Next
// in French, naming the French field and page, with a decimal comma; so
// are, in the same session, the half storey under too low a roof (the
// systems page's Next), the air conditioner at a cold station and the
// house that misses its program mode's requirements (Finish).
TEST_F(Session, FrenchWizardRefusesInFrench) {
    stop();
    language = 1;
    start();
    desk->Host().unattended = false;
    ReadAndClickBoxes boxes;
    boxes.shot = "wizard-refusal-plan-fr";
    WizardChoices c;
    c.width = QStringLiteral("1,5"), c.depth = QStringLiteral("8");
    c.atShape = [&](QWidget* dlg) {
        click_control(dlg, dv::ID_WIZNEXT);
        ASSERT_TRUE(wait_for([&] { return !boxes.texts.empty(); })) << "no message";
        const std::string says = boxes.texts.back().toStdString();
        EXPECT_NE(says.find("\"Largeur\" vaut 1,5 m, et chaque côté du plan doit mesurer au moins 2 m"),
                  std::string::npos)
            << says;
        EXPECT_NE(says.find("Donnez à \"Largeur\" de la page \"Forme de la maison\" au moins 2 m."),
                  std::string::npos)
            << says;
        EXPECT_NE(visible<QLineEdit>(dlg, 1074), nullptr) << "the plan page left";
        click_control(dlg, dv::IDCANCEL);
    };
    geometry_wizard(c);
    boxes.stop();
    desk->Host().unattended = true;

    WizardChoices roof;
    roof.houseType = 6, roof.width = QStringLiteral("5"), roof.depth = QStringLiteral("8,8");
    expect_wizard_refusal(roof, false, 1123u,
                          "Choisissez dans \"Type de maison\" de la page \"Forme de la maison\" un type sans "
                          "demi-étage (\"Un étage\", \"Deux étages\" ou \"Trois étages\"), ou élargissez le plan "
                          "(\"Largeur\", \"Profondeur\").",
                          "wizard-refusal-roof-fr");
    WizardChoices cold;
    cold.station = 32, cold.mode = 1105, cold.houseType = 3, cold.foundation = 6;
    cold.width = QStringLiteral("12"), cold.depth = QStringLiteral("9"), cold.cooling = 1;
    expect_wizard_refusal(cold, true, 1494u,
                          "Choisissez \"Aucun climatiseur\" dans \"Climatisation\" de la page "
                          "\"Systèmes\", ou changez \"Station météo\" de la page \"Emplacement et projet\".",
                          "wizard-refusal-cooling-fr");
    WizardChoices mode;
    mode.mode = 1106, mode.ventilation = 1;
    expect_wizard_refusal(mode, true, 1494u,
                          "\n\nChoisissez des systèmes qui y satisfont sur la page \"Systèmes\", ou changez \"",
                          "wizard-refusal-mode-fr");
}

// A French session: the summary's details dialog, opened with its button,
// refuses basement heights that do not build (a wall 2,4 m high standing
// 2,4 m above grade: no wall below it) with the answers check's range, in
// French, and stays on the wall height typed; 0,3 m above grade is taken
// and the house is built with it.
TEST_F(Session, FrenchWizardDetailsRefuseBasementHeightsThatDoNotBuild) {
    stop();
    language = 1;
    start();
    desk->Host().unattended = false;
    ReadAndClickBoxes boxes;
    boxes.shot = "wizard-details-basement-fr";
    WizardChoices c;
    c.foundation = 1;
    bool taken = false;
    c.atSystems = [&](QWidget* dlg) {
        click_control(dlg, dv::ID_WIZNEXT);
        ASSERT_NE(visible<QWidget>(dlg, 1494), nullptr) << "not on the summary page";
        // The details dialog opened with its button, `act` run on it once
        // it is over the wizard (closed with Cancel if `act` left it open).
        const auto with_details = [&](const std::function<void(QWidget*)>& act) {
            bool seen = false;
            QTimer poll;
            poll.setInterval(20);
            QObject::connect(&poll, &QTimer::timeout, [&] {
                QWidget* details = QApplication::activeModalWidget();
                if (!details || details == dlg || qobject_cast<QMessageBox*>(details) || !details->isVisible())
                    return;
                poll.stop();
                seen = true;
                act(details);
                if (details->isVisible()) click_control(details, 2);
            });
            poll.start();
            click_control(dlg, 1494);
            poll.stop();
            EXPECT_TRUE(seen) << "no details dialog";
        };
        // OK with nothing changed: no message, and the house's values kept
        // as they were (not their rounding to the dialog's two decimals).
        const auto built = qor::WIZARD;
        with_details([&](QWidget* details) {
            click_control(details, 1);
            EXPECT_TRUE(wait_for([details] { return !details->isVisible(); })) << "the dialog stayed";
        });
        EXPECT_TRUE(boxes.texts.empty());
        for (int k = 1; k <= 96; ++k) EXPECT_EQ(qor::WIZARD.RWIZARD(k), built.RWIZARD(k)) << k;
        with_details([&](QWidget* details) {
            type_into(details, 1456, QStringLiteral("2,4"));
            type_into(details, 1423, QStringLiteral("2,4"));
            click_control(details, 1);
            ASSERT_TRUE(wait_for([&] { return !boxes.texts.empty(); })) << "no message";
            const std::string says = boxes.texts.back().toStdString();
            EXPECT_NE(says.find("La maison ne peut pas être construite avec ces hauteurs de sous-sol (\"Hauteur "
                                "des murs du sous-sol\" 2,4 m, \"Sous-sol hors sol\" 2,4 m) : r 12 0 est trop "
                                "petit : le sous-sol (i 8 1)"),
                      std::string::npos)
                << says;
            EXPECT_NE(says.find("r 12 de 0.01 à 2.38 m le construit"), std::string::npos) << says;
            EXPECT_NE(says.find("Changez \"Hauteur des murs du sous-sol\" ou \"Sous-sol hors sol\""),
                      std::string::npos)
                << says;
            ASSERT_TRUE(details->isVisible()) << "the dialog closed";
            EXPECT_EQ(details->focusWidget(), visible<QLineEdit>(details, 1456));
            type_into(details, 1423, QStringLiteral("0,3"));
            click_control(details, 1);
            taken = wait_for([details] { return !details->isVisible(); });
        });
        EXPECT_TRUE(taken) << "the heights that build were refused";
        EXPECT_FLOAT_EQ(qor::WIZARD.RWIZARD(58), 2.4f);
        EXPECT_FLOAT_EQ(qor::WIZARD.RWIZARD(63), 0.3f);
        click_control(dlg, dv::ID_WIZFINISH);
    };
    geometry_wizard(c);
    boxes.stop();
    desk->Host().unattended = true;
    ASSERT_NE(active_house(), nullptr) << "no house made";
    // The basement built: 2,4 m high, 2,1 m below grade.
    EXPECT_NEAR(qor::BSMT96.RFNDATN(1, 1), 2.4f, 1e-4f);
    EXPECT_NEAR(qor::BSMT96.RFNDATN(1, 2), 2.1f, 1e-4f);
}

// A file of random bytes opened as a house: one box, naming the file,
// says it is not a house file (none calls it a library of a newer
// version), and no window opens.
TEST_F(Session, RandomBytesGiveOneClearBox) {
    std::mt19937 rng(115);
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        const std::string file = (root / "user" / ("Random" + std::to_string(round) + ".hse")).string();
        {
            std::ofstream out(file, std::ios::binary);
            for (int i = 0; i < 4096; ++i) out.put(static_cast<char>(rng()));
        }
        const auto windows = mw->mdiArea()->subWindowList().size();
        host::ScopedScript boxes;
        key_with_file(Qt::Key_O, file);
        ASSERT_EQ(boxes.h.shown.size(), 1u);
        const std::string said = boxes.h.shown.front().text;
        EXPECT_NE(said.find(file), std::string::npos) << said;
        EXPECT_NE(said.find("not a house file"), std::string::npos) << said;
        EXPECT_EQ(said.find("library"), std::string::npos) << said;
        EXPECT_EQ(mw->mdiArea()->subWindowList().size(), windows);
    }
    // A house file of a newer version: one box that says so of a house file.
    const std::string newer = (root / "user" / "Newer.hse").string();
    {
        std::ofstream out(newer, std::ios::binary);
        const float v = 50.0f;
        out.write(reinterpret_cast<const char*>(&v), sizeof v);
        for (int i = 0; i < 256; ++i) out.put(static_cast<char>(rng()));
    }
    host::ScopedScript boxes;
    key_with_file(Qt::Key_O, newer);
    ASSERT_EQ(boxes.h.shown.size(), 1u);
    EXPECT_NE(boxes.h.shown.front().text.find("house file was written by a newer version"), std::string::npos)
        << boxes.h.shown.front().text;
}

// The wizard's Finish checks the house it made before its window opens:
// every window shown meanwhile names the house by its project's name, none
// by the scratch file the check reads.
TEST_F(Session, WizardsCheckWindowsNameTheHouse) {
    std::set<std::string> titles;
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&titles] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) titles.insert(w->windowTitle().toStdString());
    });
    watch.start();
    WizardChoices c;
    // A house whose check has something to say: the new-house standard
    // without ventilation (refused, the wizard then closed by Cancel).
    c.mode = 1106, c.ventilation = 1;
    c.atSystems = [&](QWidget* dlg) {
        click_control(dlg, dv::ID_WIZNEXT);
        click_control(dlg, dv::ID_WIZFINISH);
        if (dlg->isVisible()) click_control(dlg, dv::IDCANCEL);
    };
    geometry_wizard(c);
    watch.stop();
    // (The check's window, shown or not, keeps the title it was given.)
    if (app::CPrecheckDlg* d = app::CPrecheckDlg::Current()) titles.insert(d->GetWindowText());
    for (const std::string& t : titles) {
        EXPECT_EQ(t.find("GeomWizard"), std::string::npos) << t;
        EXPECT_EQ(t.find(".hdf"), std::string::npos) << t;
    }
    EXPECT_EQ(titles.count("Pre-calculation check - TwoStorey"), 1u) << "no check window named for the house";
}

// The rating export of a rating-mode house whose program is not chosen:
// the box names the field and the page as the house window shows them.
TEST_F(Session, RatingExportNamesTheProgramFieldAsThePageShowsIt) {
    const std::string house = (root / "user" / "Rating.hse").string();
    fs::copy_file(RUVOVAR_DATA "/Reference.hse", house);
    key_with_file(Qt::Key_O, house);
    CHouseDoc* doc = active_house();
    ASSERT_NE(doc, nullptr);
    doc->m_programMode = 2;
    for (int i = 0; i < doc->m_objectList.GetSize(); ++i)
        if (doc->m_objectList.GetAt(i)->m_type == kTypeHouse) doc->m_objectList.GetAt(i)->GetDataAs<CHouseData>()->m_value86 = 0;
    // The page's own label of the field, and its caption.
    ASSERT_NO_FATAL_FAILURE(choose_item(mw, QStringLiteral("House")));
    QString label = label_text(mw->mdiArea()->activeSubWindow(), 1736);
    label.remove(QLatin1Char(':')).remove(QLatin1Char('&'));
    ASSERT_FALSE(label.trimmed().isEmpty()) << "no program field on the first page";
    host::ScopedScript boxes;
    ASSERT_NO_FATAL_FAILURE(trigger_action(mw, 32858));
    ASSERT_EQ(boxes.h.shown.size(), 1u);
    const QString said = QString::fromStdString(boxes.h.shown.front().text);
    EXPECT_TRUE(said.contains(QLatin1Char('"') + label.trimmed() + QLatin1Char('"'))) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("\"File\" page"))) << said.toStdString();
    EXPECT_FALSE(said.contains(QStringLiteral("type of evaluation"))) << said.toStdString();
}

// The file reader's texts of one language, each as a pattern its filled
// form matches (%1, %2... stand for any text).
std::vector<std::regex> reader_texts(const char* lang) {
    std::vector<std::regex> v;
    std::istringstream in(read_file(std::string(RUVOVAR_SOURCE_DATA "/resources/framework.") + lang + ".txt"));
    std::string line;
    bool ours = false;
    while (std::getline(in, line)) {
        if (line.rfind("@text ", 0) == 0) {
            const int id = std::atoi(line.c_str() + 6);
            ours = id >= 41180 && id <= 41199;
        } else if (ours && line.rfind("|", 0) == 0) {
            std::string re;
            for (std::size_t i = 1; i < line.size(); ++i) {
                if (line[i] == '%' && i + 1 < line.size() && std::isdigit(static_cast<unsigned char>(line[i + 1]))) {
                    re += ".*";
                    ++i;
                } else if (std::strchr(".^$|()[]{}*+?\\", line[i])) {
                    re += std::string("\\") + line[i];
                } else {
                    re += line[i];
                }
            }
            v.emplace_back(re);
        }
    }
    return v;
}

bool matches_any(const std::string& s, const std::vector<std::regex>& v) {
    for (const std::regex& r : v)
        if (std::regex_search(s, r)) return true;
    return false;
}

// The rows of an HTML page (from one "<TR" to the next), tags left out,
// that hold a figure with a decimal point and one with a decimal comma.
std::vector<std::string> rows_of_two_signs(const std::string& html) {
    std::vector<std::string> bad;
    const std::regex row("<TR", std::regex::icase), tag("<[^>]*>");
    const std::regex point("[0-9]\\.[0-9]"), comma("[0-9],[0-9]");
    for (std::sregex_token_iterator it(html.begin(), html.end(), row, -1), end; it != end; ++it) {
        const std::string text = std::regex_replace(it->str(), tag, " ");
        if (std::regex_search(text, point) && std::regex_search(text, comma)) bad.push_back(text);
    }
    return bad;
}

// Damaged house files opened with Ctrl+O in a French session: an empty
// file, the reference house cut at seeded places, seeded random bytes.
// Every box that gives the file reader's details gives them in French.
TEST_F(Session, FrenchDamagedFileDetailsAreFrench) {
    stop();
    language = 1;
    start();
    const std::vector<std::regex> en = reader_texts("en"), fr = reader_texts("fr");
    ASSERT_GE(en.size(), 15u);
    ASSERT_EQ(en.size(), fr.size());
    const std::string whole = read_file(RUVOVAR_DATA "/Reference.hse");
    ASSERT_GT(whole.size(), 100u);
    std::mt19937 rng(115);
    std::vector<std::string> contents{std::string()};
    for (int i = 0; i < 4; ++i)
        contents.push_back(whole.substr(0, std::uniform_int_distribution<std::size_t>(1, whole.size() - 1)(rng)));
    std::string noise(600, '\0');
    for (char& c : noise) c = char(rng());
    contents.push_back(noise);
    int french = 0;
    for (std::size_t i = 0; i < contents.size(); ++i) {
        const fs::path p = root / "user" / ("damaged" + std::to_string(i) + ".hse");
        std::ofstream(p, std::ios::binary) << contents[i];
        host::ScopedScript boxes;
        key_with_file(Qt::Key_O, p.string());
        EXPECT_EQ(active_house(), nullptr) << i;
        ASSERT_FALSE(boxes.h.shown.empty()) << i << ": no box";
        for (const host::Message& m : boxes.h.shown) {
            EXPECT_FALSE(matches_any(m.text, en) && !matches_any(m.text, fr)) << i << ": " << m.text;
            french += matches_any(m.text, fr);
        }
    }
    // The empty and the cut files name their fault with the reader's texts.
    EXPECT_GE(french, 3);
}

// The Full House Report of the reference house made in a French session
// and by `ruvovar --lang fr --report full` of the saved house: each row
// writes its figures with one decimal sign, the comma of the French
// session where the row's texts (a window code's description, the window
// leakage type) write theirs.
TEST_F(Session, FrenchFullReportRowsUseOneDecimalSign) {
    ASSERT_NO_FATAL_FAILURE(start_french_with_reference(*this));
    QTimer answer;
    answer.setInterval(20);
    QObject::connect(&answer, &QTimer::timeout, [] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (d && d->isVisible()) click_button(d, QStringLiteral("OK"));
    });
    answer.start();
    mw->action(29792)->trigger();
    qthost::refresh_all();
    const fs::path page = root / "user" / "Reports" / "Reference-full.htm";
    ASSERT_TRUE(wait_for([&] { return !report_text(mw).isEmpty() && fs::is_regular_file(page); })) << "no full report";
    answer.stop();
    const std::string desktop = read_file(page);
    close_report_windows(mw);

    const fs::path hdf = root / "cli" / "Reference.hdf";
    run_cli((root / "cli").string(), {"--to-hdf", QString::fromStdString((root / "user" / "Reference.hse").string()), "--save", QString::fromStdString(hdf.string())});
    ASSERT_TRUE(fs::is_regular_file(hdf));
    const std::string out = run_cli((root / "cli").string(), {"--lang", "fr", "--report", "full", "--report-of",
                                                              QString::fromStdString(hdf.string())});
    const fs::path cliPage = root / "cli" / "Reports" / "Reference-full.htm";
    ASSERT_TRUE(fs::is_regular_file(cliPage)) << out;
    const std::string cli = read_file(cliPage);
    for (const std::string* html : {&desktop, &cli}) {
        ASSERT_NE(html->find("Rapport complet de la maison"), std::string::npos);
        for (const std::string& row : rows_of_two_signs(*html)) ADD_FAILURE() << (html == &cli ? "cli: " : "desktop: ") << row;
        // The window code's row: its description's figures and the window's
        // own, all with commas.
        EXPECT_TRUE(std::regex_search(*html, std::regex("ER\\* = [0-9]+,[0-9]{2}, Eff\\. RSI= [0-9]+,[0-9]{2}")));
    }
}

}  // namespace

namespace {

// The bundled weather directory's regions as it holds them in French and
// English (its 8-bit names read as the letters they stand for), with their
// own capitals.
const char* const kFrenchRegions[] = {"Colombie-Britannique", "Alberta", "Saskatchewan", "Manitoba",
                                      "Ontario", "Québec", "Nouveau-Brunswick", "I.P.É.",
                                      "Nouvelle-Écosse", "Terre-Neuve", "Yukon", "Territoire du N.-O.",
                                      "Nunavut", "Autres pays"};
const char* const kEnglishRegions[] = {"British Columbia", "Alberta", "Saskatchewan", "Manitoba",
                                       "Ontario", "Quebec", "New Brunswick", "Prince Edward Island",
                                       "Nova Scotia", "Newfoundland", "Yukon", "Northwest Territory",
                                       "Nunavut", "Other countries"};

QStringList items_of(QComboBox* box) {
    QStringList out;
    for (int i = 0; box && i < box->count(); ++i) out << box->itemText(i);
    return out;
}

}  // namespace

// The region lists of Preferences (the Libraries page's default region)
// and of the geometry wizard's first page come from the one table of
// regions, in the run's language: in French the French names whole
// ("Québec", "I.P.É.", "Nouvelle-Écosse"), in English the English ones;
// started in French by --language and by a French shell alike.
TEST_F(Session, RegionListsAreTheDirectorysInTheRunsLanguage) {
    const char* lang_was = std::getenv("LANG");
    const std::string keep = lang_was ? lang_was : "";
    for (const int how : {0, 1, 2}) {  // English, French by the option, French by the shell
        SCOPED_TRACE(how == 0 ? "English" : how == 1 ? "French" : "a French shell");
        stop();
        if (how == 2) setenv("LANG", "fr_CA.UTF-8", 1);
        language = how == 2 ? -1 : how;
        start();
        QStringList want;
        for (const char* r : how == 0 ? kEnglishRegions : kFrenchRegions) want << QString::fromUtf8(r);
        QStringList prefs;
        on_next_modal([&prefs](QWidget* dlg) {
            QTabBar* bar = dlg->findChild<QTabBar*>();
            ASSERT_NE(bar, nullptr);
            for (int i = 0; i < bar->count(); ++i)
                if (bar->tabText(i).remove(QLatin1Char('&')).startsWith(QStringLiteral("Biblioth")) ||
                    bar->tabText(i).remove(QLatin1Char('&')) == QStringLiteral("Libraries"))
                    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
            qthost::refresh_all();
            prefs = items_of(visible<QComboBox>(dlg, 1178));
            click_control(dlg, dv::IDCANCEL);
        });
        trigger_action(mw, 29788);
        front();
        EXPECT_EQ(prefs.join(QLatin1Char(',')).toStdString(), want.join(QLatin1Char(',')).toStdString());
        QStringList wizard;
        on_next_modal([&wizard](QWidget* dlg) {
            wizard = items_of(visible<QComboBox>(dlg, 1110));
            click_control(dlg, dv::IDCANCEL);
        });
        mw->action(11005)->trigger();
        qthost::refresh_all();
        front();
        EXPECT_EQ(wizard.join(QLatin1Char(',')).toStdString(), want.join(QLatin1Char(',')).toStdString());
        if (how == 2) {
            if (lang_was)
                setenv("LANG", keep.c_str(), 1);
            else
                unsetenv("LANG");
        }
    }
}
