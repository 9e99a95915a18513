// The desktop program as a user drives it, offscreen: its main window with
// the document windows, the menus, keys and toolbar buttons clicked and
// typed on, the modal windows answered through their widgets.  The figures
// the program shows are compared with those `ruvovar` gives for the saved
// file.
#include "qt_test_common.h"

#include <set>
#include <fstream>
#include <sstream>
#include "controls/application.h"
#include "editors/geom_wiz_core.h"
#include "program_fixture.h"

namespace {

using namespace program_test;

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
    // The typed height marks the house changed (closing it would ask to
    // save it), before any command writes it into the record.
    EXPECT_TRUE(doc->IsModified());

    // Calculate: the results shown; Ctrl+S writes the house.
    const QString gasShown = calculate();
    ASSERT_NE(gasShown, QStringLiteral("none")) << "no results window";
    EXPECT_GT(number(gasShown), 0.0) << gasShown.toStdString();
    doc = active_house();
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(doc->IsModified());
    // The calculation's findings (the raised walls) are listed in a window
    // of their own, under the check's name; the house window keeps the
    // keyboard.
    QWidget* findings = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle().endsWith(QStringLiteral(" - Reference.hse"))) findings = w;
    ASSERT_NE(findings, nullptr);
    EXPECT_EQ(findings->windowTitle().toStdString(), dv::find_dialog(app::IDD_PRECHECK)->caption + " - Reference.hse");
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
    // A new house takes the settings' weather region and station (the first
    // start's 1 and 1, Kamloops): its weather loads, no message comes.
    {
        host::ScopedScript boxes;
        on_next_modal([](QWidget* w) { click_button(w, QStringLiteral("OK")); });
        key(Qt::Key_N);
        for (const host::Message& m : boxes.h.shown) ADD_FAILURE() << "a box came: " << m.text;
    }
    ASSERT_EQ(mw->mdiArea()->subWindowList().size(), 2);
    EXPECT_NE(active_house(), doc);
    ASSERT_NE(active_house()->GetHouseData(), nullptr);
    EXPECT_EQ(desk->App().m_nDefRegion, 1);
    EXPECT_EQ(desk->App().m_nDefCity, 1);
    EXPECT_EQ(active_house()->GetHouseData()->m_defaultRegion, 1);
    EXPECT_EQ(active_house()->GetHouseData()->m_defaultCity, 1);
    EXPECT_EQ(qor::RAWDAT.WTHRF, 1);
    key_with_file(Qt::Key_O, house);
    EXPECT_EQ(mw->mdiArea()->subWindowList().size(), 2);
    EXPECT_EQ(active_house(), doc);
}

// Every bundled house file opened through the desktop is only opened: not
// modified, so closing its window asks nothing (no box comes).
TEST_F(Program, BundledHousesOpenUnmodified) {
    std::vector<fs::path> houses;
    for (const auto& e : fs::directory_iterator(RUVOVAR_DATA))
        if (e.path().extension() == ".hse") houses.push_back(e.path());
    ASSERT_GE(houses.size(), 2u);
    for (const fs::path& bundled : houses) {
        SCOPED_TRACE(bundled.filename().string());
        const std::string house = (root / "user" / bundled.filename()).string();
        fs::copy_file(bundled, house, fs::copy_options::overwrite_existing);
        const auto written = fs::last_write_time(house);
        // Every box the program shows is recorded (and answered with its
        // default).
        host::ScopedScript boxes;
        key_with_file(Qt::Key_O, house);
        ASSERT_EQ(mw->mdiArea()->subWindowList().size(), 1);
        CHouseDoc* doc = active_house();
        ASSERT_NE(doc, nullptr);
        EXPECT_FALSE(doc->IsModified());
        mw->action(dv::ID_FILE_CLOSE)->trigger();
        qthost::refresh_all();
        QApplication::processEvents();
        EXPECT_EQ(mw->mdiArea()->subWindowList().size(), 0);
        for (const host::Message& m : boxes.h.shown) ADD_FAILURE() << "a box came: " << m.text;
        EXPECT_EQ(fs::last_write_time(house), written);
    }
}

// An empty house file opened through the desktop (Ctrl+O and the file
// dialog) opens no house window: the user is told that the file holds
// nothing.
TEST_F(Program, EmptyHouseFileOpensNoWindow) {
    const std::string house = (root / "user" / "empty.hse").string();
    std::ofstream(house, std::ios::binary).flush();
    host::ScopedScript boxes;
    key_with_file(Qt::Key_O, house);
    qthost::refresh_all();
    QApplication::processEvents();
    EXPECT_EQ(mw->mdiArea()->subWindowList().size(), 0);
    EXPECT_EQ(active_house(), nullptr);
    ASSERT_FALSE(boxes.h.shown.empty());
    EXPECT_NE(boxes.h.shown[0].text.find("the file is empty: it holds nothing to open"), std::string::npos)
        << boxes.h.shown[0].text;
}

// With the detailed-simulation marker in the program folder, the full
// report exports the house to ESP-r and runs it: what the model's assembly found (here the
// partition to the neighbouring dwelling of a semi-detached house) is listed
// in the pre-check window the user sees, in the program's language, and the
// model is written.
TEST_F(Program, EsprExportListsTheModelsFindingsInThePrecheckWindow) {
    stop();
    const fs::path program = root / "program";
    fs::copy(RUVOVAR_DATA, program, fs::copy_options::recursive);
    std::ofstream(program / "menuopt.esp") << "1\n";
    programFolder = program.string();
    const std::string house = (root / "user" / "OldBrick.hse").string();
    QProcess p;
    p.start(RUVOVAR_CLI, {"--data", QString::fromStdString(programFolder), "--user-data",
                          QString::fromStdString((root / "cli").string()), "--to-hse",
                          QString::fromStdString((program / "OldBrick.Hdf").string()), "--save",
                          QString::fromStdString(house)});
    ASSERT_TRUE(p.waitForFinished(60000));
    ASSERT_TRUE(fs::exists(house)) << p.readAll().toStdString();
    for (auto [lang, finding] : {std::pair{0, "adjoining dwelling"}, {1, "mur mitoyen vers le logement voisin"}}) {
        SCOPED_TRACE(lang);
        stop();
        language = lang;
        std::error_code ec;
        fs::remove_all(root / "user" / "espr", ec);
        start();
        // The boxes the run shows (no simulator is set) are answered.
        host::ScopedScript boxes;
        key_with_file(Qt::Key_O, house);
        ASSERT_NE(active_house(), nullptr);
        app::CPrecheckDlg::Reset();
        // (Calculate gives way to the full report, which runs the simulation.)
        EXPECT_FALSE(mw->action(29791)->isEnabled());
        ASSERT_NO_FATAL_FAILURE(trigger_action(mw, 29792));
        app::CPrecheckDlg* dlg = app::CPrecheckDlg::Current();
        ASSERT_NE(dlg, nullptr);
        bool partition = false;
        for (const std::string& m : dlg->Messages()) {
            partition = partition || m.find(finding) != std::string::npos;
            if (lang == 1) EXPECT_EQ(m.find("adjoining"), std::string::npos) << m;
        }
        EXPECT_TRUE(partition);
        // The list is a window of its own the user reads and closes.
        QWidget* window = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowTitle().startsWith(QStringLiteral("ESP-R: "))) window = w;
        ASSERT_NE(window, nullptr) << "no window titled ESP-R: ...";
        bool listed = false;
        for (QListWidget* l : window->findChildren<QListWidget*>())
            for (int i = 0; i < l->count(); ++i)
                listed = listed || l->item(i)->text().contains(QString::fromUtf8(finding));
        EXPECT_TRUE(listed);
        window->close();
        qthost::refresh_all();
        QApplication::processEvents();
        EXPECT_TRUE(app::CPrecheckDlg::Current() == nullptr || !app::CPrecheckDlg::Current()->IsWindowVisible());
        for (QWidget* w : QApplication::topLevelWidgets())
            EXPECT_FALSE(w->isVisible() && w->windowTitle().startsWith(QStringLiteral("ESP-R: ")));
        EXPECT_TRUE(fs::exists(root / "user" / "espr" / "user" / "OldBrick" / "cfg" / "OldBrick.cfg"));
        app::CPrecheckDlg::Reset();
    }
}

// The house page checks a Canadian postal code when the user leaves its
// field: one message, shown and answered as a user answers it, and the
// focus goes on (leaving the field again later asks nothing more).
TEST_F(Program, PostalCodeCheckedOnceWhenItsFieldIsLeft) {
    const std::string house = (root / "user" / "Reference.hse").string();
    fs::copy_file(RUVOVAR_DATA "/Reference.hse", house);
    key_with_file(Qt::Key_O, house);
    QMdiSubWindow* sub = mw->mdiArea()->activeSubWindow();
    ASSERT_NE(sub, nullptr);
    QLineEdit* postal = visible<QLineEdit>(sub, 1015);
    ASSERT_NE(postal, nullptr);
    // The boxes are real ones here, clicked by the test.
    desk->Host().unattended = false;
    ReadAndClickBoxes shown;
    const std::vector<QString>& boxes = shown.texts;
    QTest::mouseClick(postal, Qt::LeftButton);
    QTest::keyClicks(postal, QStringLiteral("k1a"));
    QTest::keyClick(postal, Qt::Key_Tab);
    qthost::refresh_all();
    ASSERT_TRUE(wait_for([&] { return !boxes.empty(); })) << "no message";
    QTest::qWait(300);  // (time for a second message, which must not come)
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("postal code"))) << boxes[0].toStdString();
    EXPECT_EQ(postal->text(), QStringLiteral("K1A"));
    EXPECT_NE(dv::CWnd::GetFocus(), qthost::WindowWidget::controlOf(postal));
    // Another component chosen: its page, no further message.
    QTreeWidget* tree = house_tree(mw);
    ASSERT_NE(tree, nullptr);
    click_item(tree, find_item(tree, QStringLiteral("Main walls")));
    qthost::refresh_all();
    QTest::qWait(300);
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_NE(visible<QLineEdit>(mw->mdiArea()->activeSubWindow(), 1061), nullptr);
    desk->Host().unattended = true;
}

// The house page's region box takes a region typed rather than chosen
// from its list: the text is kept through a save and shown again when the
// house is reopened; a region chosen from the list replaces it.
TEST_F(Program, RegionTypedInTheHousePageIsKeptThroughSaveAndReopen) {
    const std::string house = (root / "user" / "Reference.hse").string();
    fs::copy_file(RUVOVAR_DATA "/Reference.hse", house);
    key_with_file(Qt::Key_O, house);
    auto region = [&] { return visible<QComboBox>(mw->mdiArea()->activeSubWindow(), 1024); };
    ASSERT_NE(region(), nullptr);
    ASSERT_TRUE(region()->isEditable());
    ASSERT_GT(region()->count(), 0);
    // The house's own region shows (its text, whether an item or not).
    CHouseDoc* doc = active_house();
    ASSERT_NE(doc, nullptr);
    ASSERT_NE(doc->GetHouseData(), nullptr);
    const QString stored = QString::fromStdString(std::string(doc->GetHouseData()->m_province));
    EXPECT_FALSE(stored.isEmpty());
    EXPECT_EQ(region()->lineEdit()->text(), stored);
    QLineEdit* line = region()->lineEdit();
    QTest::mouseClick(line, Qt::LeftButton);
    QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(line, QStringLiteral("Terre de Baffin"));
    QTest::keyClick(line, Qt::Key_Tab);
    qthost::refresh_all();
    EXPECT_EQ(region()->lineEdit()->text(), QStringLiteral("Terre de Baffin"));
    EXPECT_TRUE(doc->IsModified());
    key(Qt::Key_S);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(std::string(doc->GetHouseData()->m_province), "Terre de Baffin");
    mw->action(dv::ID_FILE_CLOSE)->trigger();
    qthost::refresh_all();
    QApplication::processEvents();
    ASSERT_EQ(mw->mdiArea()->subWindowList().size(), 0);

    key_with_file(Qt::Key_O, house);
    ASSERT_NE(region(), nullptr);
    EXPECT_EQ(region()->lineEdit()->text(), QStringLiteral("Terre de Baffin"));
    // An item of the list chosen: its text is the box's.
    emit region()->activated(0);
    qthost::refresh_all();
    EXPECT_EQ(region()->lineEdit()->text(), region()->itemText(0));
    EXPECT_EQ(qthost::WindowWidget::controlOf(region())->GetWindowText(), region()->itemText(0).toStdString());
}

// The weather library window's report of two stations, one after the
// other, chosen in its tree: each station's report keeps its own file.
TEST_F(Program, TwoWeatherReportsOfALibraryKeepTheirFiles) {
    const std::string lib = (root / "user" / "Mine.wea").string();
    fs::copy_file(RUVOVAR_DATA "/StdLibs/SampleWeather.wea", lib);
    key_with_file(Qt::Key_O, lib);
    QMdiSubWindow* sub = mw->mdiArea()->activeSubWindow();
    ASSERT_NE(sub, nullptr);
    QTreeWidget* tree = front_tree(mw);
    ASSERT_NE(tree, nullptr);
    // The stations: the tree's items without children under a region.
    std::vector<QTreeWidgetItem*> cities;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if ((*it)->parent() && (*it)->childCount() == 0) cities.push_back(*it);
    ASSERT_GE(cities.size(), 2u);
    // The window's own toolbar button.
    QAction* report = nullptr;
    for (QWidget* w : sub->findChildren<QWidget*>())
        if (auto* fw = dynamic_cast<qthost::FrameWidget*>(w); fw && fw->action(29795)) report = fw->action(29795);
    ASSERT_NE(report, nullptr);
    std::vector<fs::path> written;
    for (int i : {0, 1}) {
        QTreeWidgetItem* city = cities[static_cast<std::size_t>(i)];
        click_item(tree, city);
        qthost::refresh_all();
        ASSERT_TRUE(report->isEnabled());
        report->trigger();
        qthost::refresh_all();
        QApplication::processEvents();
        std::vector<fs::path> now;
        for (const auto& e : fs::directory_iterator(root / "user" / "Reports"))
            if (e.path().extension() == ".htm" && e.path().filename().string().rfind("Mine-weather-", 0) == 0)
                now.push_back(e.path());
        ASSERT_EQ(now.size(), static_cast<std::size_t>(i + 1));
        written = now;
    }
    std::set<std::string> texts;
    for (const fs::path& p : written) {
        std::ifstream in(p);
        texts.insert(std::string(std::istreambuf_iterator<char>(in), {}));
    }
    EXPECT_EQ(texts.size(), 2u);  // two stations' reports, neither written over
}

// Two desktops one after the other in one process (the core's blocks
// cleared between them, as a test program's fixtures clear them) give the
// same figures: the application's start leaves nothing of the first run.
TEST_F(Program, SecondDesktopInTheProcessGivesTheSameFigures) {
    const std::string house = (root / "user" / "Reference.hse").string();
    fs::copy_file(RUVOVAR_DATA "/Reference.hse", house);
    key_with_file(Qt::Key_O, house);
    const QString first = calculate();
    ASSERT_NE(first, QStringLiteral("none"));
    stop();
    qor::reset_all_blocks();
    fs::create_directories(root / "user2");
    start("user2");
    ASSERT_NE(mw, nullptr);
    key_with_file(Qt::Key_O, house);
    EXPECT_EQ(calculate(), first);
    // The house the wizard builds in that second program is the one the
    // first program's wizard builds.
    ASSERT_TRUE(geometry_wizard());
    const QString wizardGas = calculate();
    ASSERT_NE(wizardGas, QStringLiteral("none"));
    stop();
    qor::reset_all_blocks();
    start("user2");
    ASSERT_TRUE(geometry_wizard());
    EXPECT_EQ(calculate(), wizardGas);
}

// The geometry wizard's pages answered through their widgets with the
// answers of data/wizard/two_storey_slab.txt: Finish builds the house that
// `ruvovar --wizard` builds from that file, with the same figures, and the
// house keeps them after a save and a reopen.
TEST_F(Program, GeometryWizardBuildsTheHouseOfTheCommandLineWizard) {
    // (Built with the wizard on the main window.)
    ASSERT_TRUE(geometry_wizard());
    ASSERT_EQ(mw->mdiArea()->subWindowList().size(), 1);
    CHouseDoc* doc = active_house();
    ASSERT_NE(doc, nullptr);
    // One house record and the envelope the wizard built.
    int houses = 0, walls = 0, foundations = 0;
    for (int i = 0; i < doc->m_objectList.GetSize(); ++i) {
        const CHouseObject* o = doc->m_objectList.GetAt(i);
        houses += o->m_type == kTypeHouse;
        walls += o->m_type == kTypeWall;
        foundations += o->m_type == kTypeFoundation;
    }
    EXPECT_EQ(houses, 1);
    EXPECT_GT(walls, 0);
    EXPECT_EQ(foundations, 1);
    const QString gas = calculate();
    ASSERT_NE(gas, QStringLiteral("none"));

    // The command line's wizard on the same answers, then its figures.
    const std::string hdf = (root / "cli" / "Wizard.hdf").string();
    {
        QProcess p;
        p.start(RUVOVAR_CLI, {"--data", RUVOVAR_DATA, "--user-data", QString::fromStdString((root / "cli").string()),
                              "--wizard", RUVOVAR_SOURCE_DATA "/wizard/two_storey_slab.txt", "--save",
                              QString::fromStdString(hdf)});
        ASSERT_TRUE(p.waitForFinished(120000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    }
    // The house of the command line's wizard, calculated in the core as it
    // built it: the program's house (the core's house copied into the
    // document and back) gives the same figures, to 0.01 %.
    const std::string cli = calculate_with_cli((root / "cli").string(), hdf);
    const double gasCli = figure(cli, R"(Natural gas\s+([0-9.]+) m3)");
    EXPECT_NEAR(number(gas), gasCli, gasCli * 0.0001) << cli;
    EXPECT_NE(cli.find("Kamloops (station 1)"), std::string::npos) << cli;

    // Saved (Ctrl+S asks for the name of a new house), closed, reopened.
    const std::string saved = (root / "user" / "TwoStorey.hse").string();
    key_with_file(Qt::Key_S, saved);
    ASSERT_TRUE(fs::exists(saved));
    // The house the program built calculates as `ruvovar` calculates its
    // saved file.
    const std::string cliSaved = calculate_with_cli((root / "cli").string(), saved);
    EXPECT_NEAR(number(gas), figure(cliSaved, R"(Natural gas\s+([0-9.]+) m3)"), 0.051) << cliSaved;
    mw->action(dv::ID_FILE_CLOSE)->trigger();
    qthost::refresh_all();
    EXPECT_EQ(mw->mdiArea()->subWindowList().size(), 0);
    key_with_file(Qt::Key_O, saved);
    ASSERT_NE(active_house(), nullptr);
    EXPECT_EQ(calculate(), gas);
    // The wizard run again with the same answers builds the same house.
    ASSERT_TRUE(geometry_wizard());
    EXPECT_EQ(calculate(), gas);
}

// A walkout bungalow at Resolute (general mode) with an air conditioner.
TEST_F(Program, GeometryWizardRefusesAnAirConditionerAtAColdStation) {
    WizardChoices c;
    c.station = 32, c.mode = 1105, c.houseType = 3, c.foundation = 6;
    c.width = QStringLiteral("12"), c.depth = QStringLiteral("9"), c.cooling = 1;
    expect_wizard_refusal(c, true, 1494u, "Change \"Cooling\" on the \"Systems\" page to \"No air conditioner\"",
                          "wizard-refusal-cooling");
}

// The new-house standard without ventilation: its requirements unmet.
TEST_F(Program, GeometryWizardRefusesANewHouseStandardHouseThatMissesItsRequirements) {
    WizardChoices c;
    c.mode = 1106, c.ventilation = 1;
    expect_wizard_refusal(c, true, 1494u, "\"Program mode of the new house\" on the \"Location and project\" page",
                          "wizard-refusal-mode");
}

// Two and a half storeys on a plan 5 m wide: the half storey's roof too low.
TEST_F(Program, GeometryWizardRefusesAHalfStoreyUnderTooLowARoof) {
    WizardChoices c;
    c.houseType = 6, c.width = QStringLiteral("5"), c.depth = QStringLiteral("8.8");
    expect_wizard_refusal(c, false, 1123u, "Change \"House type\" on the \"House shape\" page",
                          "wizard-refusal-roof");
}

// The hot-water fuels the systems page offers: no solar water heater (the
// wizard has no answers for its collector), and the fuel "None" with its
// one item, "Not applicable", which builds a house without a water heater.
TEST_F(Program, GeometryWizardOffersNoSolarWaterHeaterAndNoneWithoutASystem) {
    WizardChoices c;
    c.dhwFuel = 7, c.dhwType = 1;
    bool seen = false;
    c.atSystems = [&seen](QWidget* dlg) {
        auto* fuels = dynamic_cast<app::CPopupList*>(qthost::WindowWidget::controlOf(visible<QComboBox>(dlg, 1120)));
        auto* systems = dynamic_cast<app::CPopupList*>(qthost::WindowWidget::controlOf(visible<QComboBox>(dlg, 1121)));
        ASSERT_NE(fuels, nullptr);
        ASSERT_NE(systems, nullptr);
        const std::vector<std::string> keys = fuels->Keys();
        EXPECT_EQ(std::find(keys.begin(), keys.end(), "6"), keys.end()) << "solar offered";
        EXPECT_EQ(systems->Keys(), std::vector<std::string>{"1"});
        if (const char* shots = std::getenv("RUVOVAR_SHOTS"))
            dlg->grab().save(QString::fromStdString(std::string(shots) + "/wizard-systems-none.png"));
        seen = true;
        click_control(dlg, dv::ID_WIZNEXT);
        click_control(dlg, dv::ID_WIZFINISH);
    };
    geometry_wizard(c);
    ASSERT_TRUE(seen);
    ASSERT_NE(active_house(), nullptr) << "no house made";
    EXPECT_EQ(qor::RAWDAT.NDHWTYP(3), 7);  // no water heater
    EXPECT_NE(calculate(), QStringLiteral("none"));
}

// Each gas heating system the systems page lists, chosen with the mouse,
// builds the house `ruvovar --wizard` builds from the sample answers with
// that item's answer (the table of the pages' lists): the same natural gas.
// One program, one house after another.
TEST_F(Program, GeometryWizardGasSystemsBuildWhatTheAnswersFileBuilds) {
    const editors::geomwiz::WizardList* gas = editors::geomwiz::FindWizardList(626u, 1119u, 2);
    ASSERT_NE(gas, nullptr);
    std::ifstream in(RUVOVAR_SOURCE_DATA "/wizard/two_storey_slab.txt", std::ios::binary);
    std::stringstream sample;
    sample << in.rdbuf();
    std::set<QString> figures;
    for (const editors::geomwiz::ListItem& item : gas->items) {
        SCOPED_TRACE(item.key);
        WizardChoices c;
        c.heatType = item.key;
        ASSERT_TRUE(geometry_wizard(c));
        const QString desktop = calculate();
        ASSERT_NE(desktop, QStringLiteral("none"));
        figures.insert(desktop);
        std::string answers = sample.str();
        const auto at = answers.find("\ni 12 5\n");
        ASSERT_NE(at, std::string::npos);
        answers.replace(at, 8, "\ni 12 " + std::to_string(item.answer) + "\n");
        const fs::path file = root / "cli" / ("gas" + std::to_string(item.key) + ".txt");
        std::ofstream(file, std::ios::binary) << answers;
        const std::string hdf = (root / "cli" / ("gas" + std::to_string(item.key) + ".hdf")).string();
        run_cli((root / "cli").string(), {"--wizard", QString::fromStdString(file.string()), "--save",
                                          QString::fromStdString(hdf)});
        ASSERT_TRUE(fs::exists(hdf));
        const std::string cli = calculate_with_cli((root / "cli").string(), hdf);
        const double gasCli = figure(cli, R"(Natural gas\s+([0-9.]+) m3)");
        EXPECT_NEAR(number(desktop), gasCli, gasCli * 0.0001) << cli;
    }
    // Five systems, five houses of their own.
    EXPECT_EQ(figures.size(), gas->items.size());
}

}  // namespace


// The plans `ruvovar --wizard` refuses, typed into the plan page: 1 x 1 m
// is refused by the page's Next, which names the field and keeps the page
// with the field in focus (2 x 2 m, the least, goes on); a row house of
// 3 x 40 m holds its windows with no choice of windows, and Finish names
// the smallest plan of its kind that builds, 5.1 x 40 m, as the command
// line names it for the same answers (data/wizard/two_storey_slab.txt as a
// row house of 3 x 40 m); no house is made until that plan is typed.
TEST_F(Program, GeometryWizardRefusesThePlansTheCommandLineRefuses) {
    desk->Host().unattended = false;
    ReadAndClickBoxes boxes;
    boxes.shot = "wizard-refusal-plan";
    const auto windows = mw->mdiArea()->subWindowList().size();
    WizardChoices tiny;
    tiny.width = QStringLiteral("1"), tiny.depth = QStringLiteral("1");
    tiny.atShape = [&](QWidget* dlg) {
        click_control(dlg, dv::ID_WIZNEXT);
        ASSERT_TRUE(wait_for([&] { return !boxes.texts.empty(); })) << "no message";
        const std::string says = boxes.texts.back().toStdString();
        EXPECT_NE(says.find("\"Width\" is 1 m, and each side of the plan must be at least 2 m"), std::string::npos)
            << says;
        EXPECT_NE(says.find("Make \"Width\" on the \"House shape\" page at least 2 m."), std::string::npos) << says;
        auto* width = visible<QLineEdit>(dlg, 1074);
        ASSERT_NE(width, nullptr) << "the plan page left";
        EXPECT_EQ(dlg->focusWidget(), width);
        type_into(dlg, 1074, QStringLiteral("2"));
        type_into(dlg, 1174, QStringLiteral("2"));
        const std::size_t shown = boxes.texts.size();
        click_control(dlg, dv::ID_WIZNEXT);
        EXPECT_NE(visible<QWidget>(dlg, 1453), nullptr) << "not on the garage page";
        EXPECT_EQ(boxes.texts.size(), shown);
        click_control(dlg, dv::IDCANCEL);
    };
    EXPECT_FALSE(geometry_wizard(tiny));
    EXPECT_EQ(mw->mdiArea()->subWindowList().size(), windows);

    WizardChoices row;
    row.attachment = 4, row.width = QStringLiteral("3"), row.depth = QStringLiteral("40");
    bool built = false;
    row.atSystems = [&](QWidget* dlg) {
        const std::size_t shown = boxes.texts.size();
        click_control(dlg, dv::ID_WIZNEXT);
        click_control(dlg, dv::ID_WIZFINISH);
        ASSERT_TRUE(wait_for([&] { return boxes.texts.size() > shown; })) << "no message";
        const std::string says = boxes.texts.back().toStdString();
        EXPECT_NE(says.find("its plan is too small for its walls to hold their doors and windows, with any choice of "
                            "windows:\nWall \"MainWall-01\""),
                  std::string::npos)
            << says;
        EXPECT_NE(says.find("Make the plan larger (\"Width\", \"Depth\" on the \"House shape\" page): the smallest "
                            "plan of its kind that builds has \"Width\" 5.1 m and \"Depth\" 40 m."),
                  std::string::npos)
            << says;
        EXPECT_NE(visible<QWidget>(dlg, 1494), nullptr) << "the summary page left";
        EXPECT_EQ(mw->mdiArea()->subWindowList().size(), windows) << "a house was made";
        // Back on the plan page, the plan named builds.
        for (int k = 0; k < 3; ++k) click_control(dlg, dv::ID_WIZBACK);
        type_into(dlg, 1074, QStringLiteral("5.1"));
        for (int k = 0; k < 3; ++k) click_control(dlg, dv::ID_WIZNEXT);
        click_control(dlg, dv::ID_WIZFINISH);
        built = wait_for([dlg] { return !dlg->isVisible(); });
    };
    geometry_wizard(row);
    boxes.stop();
    desk->Host().unattended = true;
    EXPECT_TRUE(built);
    EXPECT_EQ(mw->mdiArea()->subWindowList().size(), windows + 1);
    ASSERT_NE(active_house(), nullptr);
    EXPECT_NEAR(qor::WIZARD.RWIZARD(1), 5.1f, 1e-4f);
}

// Every attachment of a single garage goes on from the garage page with the
// shared width and depth of its preset: the three that meet the house along
// one side only (a garage beside the house, sharing no width or no depth)
// as well as the three that stand under it.  The house is built with the
// garage beside it, and calculates.
TEST_F(Program, GeometryWizardGaragePageTakesEveryAttachment) {
    desk->Host().unattended = false;
    ReadAndClickBoxes boxes;
    boxes.shot = "wizard-garage-attachments";
    WizardChoices c;
    c.foundation = 1;  // an attached garage stands beside a basement
    bool left = false;
    c.atGarage = [&](QWidget* dlg) {
        choose_key(dlg, 1453, 1);  // a single garage, 3 x 6.1 m
        const auto text = [dlg](unsigned id) {
            auto* edit = visible<QLineEdit>(dlg, id);
            return edit ? edit->text().toStdString() : std::string("none");
        };
        struct Preset {
            int attachment;
            const char *width, *depth;  // the shared width and depth the attachment gives
        } const presets[] = {{1, "0.0", "6.1"}, {2, "0.0", "3.0"}, {3, "3.0", "0.0"},
                             {4, "3.0", "6.1"}, {5, "3.0", "3.0"}, {6, "1.5", "6.1"}};
        for (const Preset& p : presets) {
            SCOPED_TRACE(p.attachment);
            choose_key(dlg, 1116, p.attachment);
            ASSERT_EQ(text(1042), p.width);
            ASSERT_EQ(text(1175), p.depth);
            const std::size_t shown = boxes.texts.size();
            click_control(dlg, dv::ID_WIZNEXT);
            ASSERT_TRUE(wait_for([&] { return visible<QWidget>(dlg, 1118) != nullptr; })) << "the garage page kept";
            EXPECT_EQ(boxes.texts.size(), shown) << boxes.texts.back().toStdString();
            EXPECT_EQ(qor::WIZARD.IWIZARD(20), p.attachment);
            click_control(dlg, dv::ID_WIZBACK);
            ASSERT_TRUE(wait_for([&] { return visible<QWidget>(dlg, 1453) != nullptr; })) << "not back on the garage page";
        }
        choose_key(dlg, 1116, 1);
        click_control(dlg, dv::ID_WIZNEXT);
        left = wait_for([&] { return visible<QWidget>(dlg, 1118) != nullptr; });
    };
    // The summary says the garage beside the house shelters no wall.
    bool finished = false;
    QString note;
    c.atSystems = [&](QWidget* dlg) {
        click_control(dlg, dv::ID_WIZNEXT);
        if (!wait_for([&] { return visible<QWidget>(dlg, 1409) != nullptr; })) return;
        note = label_text(dlg, 1495);
        if (const char* shots = std::getenv("RUVOVAR_SHOTS"))
            dlg->grab().save(QString::fromStdString(std::string(shots) + "/wizard-summary-garage-beside.png"));
        click_control(dlg, dv::ID_WIZFINISH);
        finished = true;
    };
    geometry_wizard(c);
    boxes.stop();
    desk->Host().unattended = true;
    ASSERT_TRUE(left) << "the garage page kept";
    EXPECT_TRUE(finished);
    EXPECT_TRUE(note.startsWith("The garage beside the house shelters no wall in the calculation")) << note.toStdString();
    ASSERT_NE(active_house(), nullptr) << "no house made";
    EXPECT_FLOAT_EQ(qor::WIZARD.RWIZARD(5), 0.0f);
    EXPECT_FLOAT_EQ(qor::WIZARD.RWIZARD(6), 6.1f);
    EXPECT_NE(calculate(), QStringLiteral("none"));
}

// A house saved with Save As over a file the program keeps: the user
// folder's settings (CONFIG.QOR, the desktop's own SETTINGS.INI), the code
// library the houses use, or another name of a house open in a second
// window.  Each is refused in a message naming the file it is, and left as
// it was; the house saved under a name of its own is written.
TEST_F(Program, SaveAsOverASettingsFileOrAFileInUseIsRefused) {
    const fs::path user = root / "user";
    const std::string house = (user / "Reference.hse").string(), other = (user / "Other.hse").string();
    fs::copy_file(RUVOVAR_DATA "/Reference.hse", house);
    fs::copy_file(RUVOVAR_DATA "/Reference.hse", other);
    fs::create_hard_link(other, user / "Other-too.hse");
    const fs::path library = user / "mine.cod";
    fs::copy_file(RUVOVAR_DATA "/StdLibs/codeLib.cod", library);
    // The library chosen in the preferences.
    app::application()->m_strCodeLibFile = library.string();
    key_with_file(Qt::Key_O, other);
    key_with_file(Qt::Key_O, house);
    ASSERT_NE(active_house(), nullptr);
    ASSERT_TRUE(fs::exists(user / "CONFIG.QOR"));
    auto bytes = [](const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    desk->Host().unattended = false;
    struct Case {
        fs::path target;
        const char* said;
        fs::path kept;
    };
    const Case cases[] = {
        {user / "CONFIG.QOR", " is the settings file ", user / "CONFIG.QOR"},
        {user / "SETTINGS.INI", " is the settings file ", user / "SETTINGS.INI"},
        {library, " is the file in use ", library},
        {user / "Other-too.hse", " is the file in use ", other},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target.string());
        const bool there = fs::exists(c.target);
        const std::string before = bytes(c.target);
        ReadAndClickBoxes shown;
        on_next_modal([&c](QWidget* w) { answer_file_dialog(w, c.target.string()); });
        trigger_action(mw, dv::ID_FILE_SAVE_AS);
        if (!wait_for([&] { return !shown.texts.empty(); })) {
            QWidget* m = QApplication::activeModalWidget();
            std::string d = m ? m->metaObject()->className() : "none";
            if (m) for (QLabel* l : m->findChildren<QLabel*>()) d += " | " + l->text().toStdString();
            FAIL() << "no message; modal: " << d;
        }
        shown.stop();
        const std::string said = shown.texts.front().toStdString();
        EXPECT_NE(said.find(c.target.string() + c.said), std::string::npos) << said;
        EXPECT_NE(said.find(c.kept.string()), std::string::npos) << said;
        EXPECT_EQ(fs::exists(c.target), there);
        EXPECT_EQ(bytes(c.target), before);
        // The house keeps its own name.
        EXPECT_EQ(active_house()->GetPathName(), house);
    }
    desk->Host().unattended = true;
    // Its own name, and one of the user's, take it.
    key(Qt::Key_S);
    const std::string copy = (user / "Copy.hse").string();
    on_next_modal([&copy](QWidget* w) { answer_file_dialog(w, copy); });
    trigger_action(mw, dv::ID_FILE_SAVE_AS);
    ASSERT_TRUE(wait_for([&copy] { return fs::exists(copy); }));
    EXPECT_EQ(bytes(library), bytes(RUVOVAR_DATA "/StdLibs/codeLib.cod"));
}
