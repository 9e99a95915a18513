// The import of an older house file in the desktop program, offscreen:
// File > Import Older House File gives the house `ruvovar --import` gives,
// and a house data file named on the desktop's command
// line is imported the same way (a name that names no file says so).
#include "qt_test_common.h"

#include <gtest/gtest.h>

#include <QMdiSubWindow>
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
        // (A house file's own results record follows: a house data file has none.)
        if (line.rfind("Results record", 0) == 0) break;
        if (line.rfind("Report:", 0) == 0 || line.rfind("Calculation of", 0) == 0) continue;
        if (line.rfind("House:", 0) == 0) line = line.substr(0, line.rfind(" ("));
        kept += line + "\n";
    }
    return kept;
}

// The program, each case starting it itself on the files named at its
// start (the message boxes answered unattended, or real ones).
struct Import : Program {
    bool start_on(const std::vector<std::string>& files, bool unattended, std::string* err) {
        dv::reset_resources();
        app::reset_document_types();
        std::string e;
        EXPECT_TRUE(LoadDocStrings(programFolder, false, &e)) << e;
        desk = std::make_unique<qthost::Desktop>();
        qthost::DesktopOptions o;
        o.data = programFolder;
        o.user = (root / "user").string();
        o.splash = false;
        o.unattended = unattended;
        o.files = files;
        return desk->Start(o, err);
    }
};

// Each older house file imported from the menu: the house window holds the
// command line's house, rates and all (the figures of its saved file equal
// those of the command line's import).
TEST_F(Import, OlderHouseFileGivesTheCommandLinesHouse) {
    for (const char* name : {"OldBrick.Hdf", "House1.Hdf"}) {
        SCOPED_TRACE(name);
        const std::string stem = fs::path(name).stem().string();
        const std::string old = (root / "user" / name).string();
        fs::copy_file(fs::path(RUVOVAR_DATA) / name, old);
        // The command line's import, of a copy elsewhere (its log is its own).
        fs::create_directories(root / "cli" / "in");
        const std::string cliCopy = (root / "cli" / "in" / name).string();
        fs::copy_file(fs::path(RUVOVAR_DATA) / name, cliCopy);
        const std::string cliHouse = (root / "cli" / (stem + "-cli.hdf")).string();
        run_cli((root / "cli").string(), {"--import", QString::fromStdString(cliCopy), "--save", QString::fromStdString(cliHouse)});
        ASSERT_TRUE(fs::exists(cliHouse));
        // (As a house file, as the window saves it: the conversion of a
        // house data file to a house file is the same on both sides.)
        const std::string cliHse = (root / "cli" / (stem + "-cli.hse")).string();
        run_cli((root / "cli").string(), {"--to-hse", QString::fromStdString(cliHouse), "--save", QString::fromStdString(cliHse)});
        const std::string expected = house_figures(calculate_with_cli((root / "cli").string(), cliHse));
        ASSERT_NE(expected.find("Annual space heating"), std::string::npos) << expected;

        host::ScopedScript boxes;
        const auto windows = mw->mdiArea()->subWindowList().size();
        on_next_modal([old](QWidget* w) { answer_file_dialog(w, old); });
        ASSERT_NO_FATAL_FAILURE(trigger_action(mw, 29809));
        ASSERT_TRUE(wait_for([&] { return mw->mdiArea()->subWindowList().size() > windows; })) << "no house window";
        for (const host::Message& m : boxes.h.shown) EXPECT_EQ(m.text.find("Import Failed"), std::string::npos) << m.text;
        CHouseDoc* doc = nullptr;
        for (const auto& d : desk->App().m_pHouseDocTemplate->GetDocuments())
            if (d->GetTitle() == stem) doc = dynamic_cast<CHouseDoc*>(d.get());
        ASSERT_NE(doc, nullptr) << "no house window titled " << stem;
        EXPECT_TRUE(doc->IsModified());

        // Saved as a house file, it calculates as the command line's import.
        const std::string saved = (root / "user" / (stem + "-desk.hse")).string();
        ASSERT_TRUE(doc->OnSaveDocument(saved)) << doc->GetLastError();
        EXPECT_EQ(house_figures(calculate_with_cli((root / "cli").string(), saved)), expected);
    }
}

// The desktop started on a house data file opens it through the import;
// a name that names no file gives one message saying so, and the program
// does not start.
TEST_F(Import, HouseDataFileNamedAtTheStartIsImported) {
    stop();
    const std::string old = (root / "user" / "House1.Hdf").string();
    fs::copy_file(RUVOVAR_DATA "/House1.Hdf", old);
    {
        // The real program, as a user starts it with a misspelt name: one
        // message, the program ends.
        QProcess gui;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        gui.setProcessEnvironment(env);
        const QString misspelt = QString::fromStdString((root / "user" / "Hosue1.Hdf").string());
        gui.start(RUVOVAR_GUI, {"--data", RUVOVAR_DATA, "--user-data", QString::fromStdString((root / "gui").string()),
                                "--no-splash", misspelt});
        ASSERT_TRUE(gui.waitForFinished(60000));
        EXPECT_EQ(gui.exitCode(), 1);
        const QString said = QString::fromLocal8Bit(gui.readAllStandardError());
        EXPECT_EQ(said.count(QStringLiteral("ruvovar-gui: message")), 1) << said.toStdString();
        EXPECT_TRUE(said.contains(misspelt + QStringLiteral(": no such file"))) << said.toStdString();
    }
    host::ScopedScript boxes;
    std::string err;
    ASSERT_TRUE(start_on({old}, true, &err)) << err;
    mw = desk->ShowMainWindow();
    ASSERT_NE(mw, nullptr);
    for (const host::Message& m : boxes.h.shown) EXPECT_EQ(m.text.find("Import Failed"), std::string::npos) << m.text;
    CHouseDoc* doc = nullptr;
    for (const auto& d : desk->App().m_pHouseDocTemplate->GetDocuments())
        if (d->GetTitle() == "House1") doc = dynamic_cast<CHouseDoc*>(d.get());
    ASSERT_NE(doc, nullptr);
    const std::string saved = (root / "user" / "House1-desk.hse").string();
    ASSERT_TRUE(doc->OnSaveDocument(saved)) << doc->GetLastError();
    const std::string cliHouse = (root / "cli" / "House1-cli.hdf").string();
    fs::create_directories(root / "cli" / "in");
    fs::copy_file(old, root / "cli" / "in" / "House1.Hdf");
    run_cli((root / "cli").string(), {"--import", QString::fromStdString((root / "cli" / "in" / "House1.Hdf").string()),
                                      "--save", QString::fromStdString(cliHouse)});
    const std::string cliHse = (root / "cli" / "House1-cli.hse").string();
    run_cli((root / "cli").string(), {"--to-hse", QString::fromStdString(cliHouse), "--save", QString::fromStdString(cliHse)});
    EXPECT_EQ(house_figures(calculate_with_cli((root / "cli").string(), saved)),
              house_figures(calculate_with_cli((root / "cli").string(), cliHse)));
}

// The real program started on the bundled house data file, taking a picture:
// the import's log goes where `ruvovar --import` writes it (HOUSE-import.Txt
// in the user's data folder), nothing is written into the program folder,
// and the picture run saves nothing (the imported house is not offered for
// saving) and ends on its own.
TEST_F(Import, BundledHouseDataFileNamedAtTheStartLogsInTheUsersFolderAndAPictureRunEnds) {
    auto listing = [](const fs::path& folder) {
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
        return names;
    };
    const std::set<std::string> program = listing(RUVOVAR_DATA);
    const fs::path user = root / "gui", shot = root / "shot.png";
    QProcess gui;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    gui.setProcessEnvironment(env);
    gui.start(RUVOVAR_GUI, {"--data", RUVOVAR_DATA, "--user-data", QString::fromStdString(user.string()), "--no-splash",
                            "--show", "main", "--screenshot", QString::fromStdString(shot.string()),
                            RUVOVAR_DATA "/House1.Hdf"});
    ASSERT_TRUE(gui.waitForFinished(60000)) << "the picture run did not end";
    const QString said = QString::fromLocal8Bit(gui.readAllStandardError());
    EXPECT_EQ(gui.exitCode(), 0) << said.toStdString();
    EXPECT_TRUE(fs::exists(shot));
    EXPECT_TRUE(fs::exists(user / "House1-import.Txt")) << said.toStdString();
    EXPECT_FALSE(said.contains(QStringLiteral("import log"))) << said.toStdString();
    EXPECT_FALSE(said.contains(QStringLiteral("Save changes"))) << said.toStdString();
    for (const auto& e : fs::directory_iterator(user)) {
        const std::string ext = e.path().extension().string();
        EXPECT_TRUE(ext != ".hse" && ext != ".hdf" && ext != ".Hdf") << "saved " << e.path();
    }
    EXPECT_EQ(listing(RUVOVAR_DATA), program);
}

// Started on a house file and a misspelt name beside it: the house opens,
// and one message names the name that was not found.
TEST_F(Import, MisspeltNameBesideAGoodOneOpensTheGoodOneAndSaysWhichWasNotFound) {
    stop();
    const std::string misspelt = (root / "user" / "Hous1.Hdf").string();
    // (The message box is a real one, read and answered here.)
    ReadAndClickBoxes boxes;
    std::string e;
    ASSERT_TRUE(start_on({RUVOVAR_DATA "/Reference.hse", misspelt}, false, &e)) << e;
    boxes.stop();
    desk->Host().unattended = true;
    mw = desk->ShowMainWindow();
    ASSERT_NE(mw, nullptr);
    std::vector<std::string> titles;
    for (const auto& d : desk->App().m_pHouseDocTemplate->GetDocuments()) titles.push_back(d->GetTitle());
    EXPECT_EQ(titles, std::vector<std::string>{"Reference.hse"});
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts.front().toStdString(), misspelt + ": no such file.");
}

// Started on a file alone that does not open (a text file, a damaged
// house file): its message box names the file, and the main window stays
// open with no house, as after an import that fails.
TEST_F(Import, AFileNamedAloneThatDoesNotOpenLeavesTheWindowOpen) {
    stop();
    const fs::path text = root / "user" / "X.txt", damaged = root / "user" / "Damaged.hse";
    std::ofstream(text) << "not a house\n";
    {
        std::ofstream out(damaged, std::ios::binary);
        for (int i = 0; i < 300; ++i) out.put(static_cast<char>((i * 37 + 11) & 0xFF));
    }
    for (const fs::path& f : {text, damaged}) {
        SCOPED_TRACE(f.filename().string());
        // (The message box is a real one, read and answered here.)
        ReadAndClickBoxes boxes;
        std::string e;
        ASSERT_TRUE(start_on({f.string()}, false, &e)) << "the program ended: " << e;
        boxes.stop();
        desk->Host().unattended = true;
        mw = desk->ShowMainWindow();
        ASSERT_NE(mw, nullptr);
        EXPECT_TRUE(mw->isVisible());
        EXPECT_TRUE(desk->App().m_pHouseDocTemplate->GetDocuments().empty());
        ASSERT_EQ(boxes.texts.size(), 1u);
        EXPECT_TRUE(boxes.texts.front().contains(QString::fromStdString(f.string()))) << boxes.texts.front().toStdString();
        stop();
    }
}

// A house data file cut short, imported from the menu, says which file and
// why, as `ruvovar --import` says it, and opens no window; a house data
// file under a house file's name, opened with File > Open, says it is a
// house data file to import.  The real program says both in the language
// of its windows.
TEST_F(Import, ACutOrDisguisedHouseDataFileSaysWhichFileAndWhy) {
    const fs::path whole = fs::path(RUVOVAR_DATA) / "House1.Hdf";
    const std::string bytes = [&] {
        std::ifstream in(whole, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    const fs::path cut = root / "user" / "Cut.hdf", disguised = root / "user" / "Disguised.hse";
    std::ofstream(cut, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    fs::copy_file(whole, disguised);
    // The command line's reason for the same file.
    QProcess cli;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LANG"), QStringLiteral("en_GB.UTF-8"));
    env.remove(QStringLiteral("LC_ALL"));
    env.remove(QStringLiteral("LC_MESSAGES"));
    cli.setProcessEnvironment(env);
    cli.start(RUVOVAR_CLI, {"--data", RUVOVAR_DATA, "--user-data", QString::fromStdString((root / "cli").string()),
                            "--import", QString::fromStdString(cut.string())});
    ASSERT_TRUE(cli.waitForFinished(60000));
    const std::string cliSaid = cli.readAllStandardError().toStdString();
    const std::string reason = cut.string() + " could not be read as a house data file: it ends before its last record";
    ASSERT_EQ(cliSaid.rfind("ruvovar: " + reason, 0), 0u) << cliSaid;

    const auto windows = mw->mdiArea()->subWindowList().size();
    {
        host::ScopedScript boxes;
        on_next_modal([&cut](QWidget* w) { answer_file_dialog(w, cut.string()); });
        ASSERT_NO_FATAL_FAILURE(trigger_action(mw, 29809));
        ASSERT_TRUE(wait_for([&] { return !boxes.h.shown.empty(); }));
        ASSERT_EQ(boxes.h.shown.size(), 1u);
        EXPECT_EQ(boxes.h.shown[0].text, "Import Failed! " + cliSaid.substr(9, cliSaid.find('\n') - 9));
    }
    {
        host::ScopedScript boxes;
        on_next_modal([&disguised](QWidget* w) { answer_file_dialog(w, disguised.string()); });
        ASSERT_NO_FATAL_FAILURE(trigger_action(mw, 57601));
        ASSERT_TRUE(wait_for([&] { return !boxes.h.shown.empty(); }));
        ASSERT_EQ(boxes.h.shown.size(), 1u);
        const std::string& said = boxes.h.shown[0].text;
        EXPECT_EQ(said.rfind(disguised.string(), 0), 0u) << said;
        EXPECT_NE(said.find("is a house data file"), std::string::npos) << said;
        EXPECT_NE(said.find("File > Import Older House File..."), std::string::npos) << said;
    }
    EXPECT_EQ(mw->mdiArea()->subWindowList().size(), windows);

    // The real program started on each, in French: the message is the
    // window's language's, and names the file.
    struct Case {
        fs::path file;
        std::string said;
    } cases[] = {{cut, "Échec de l'importation ! " + cut.string() +
                           " n'a pas pu être lu comme fichier de données de maison : il s'arrête avant son dernier "
                           "enregistrement"},
                 {disguised, disguised.string() + ": Impossible d'ouvrir le document.\nCe fichier est un fichier de "
                                                 "données de maison"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.string());
        QProcess gui;
        QProcessEnvironment genv = env;
        genv.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        gui.setProcessEnvironment(genv);
        gui.start(RUVOVAR_GUI, {"--data", RUVOVAR_DATA, "--user-data", QString::fromStdString((root / "gui").string()),
                                "--language", "fr", "--no-splash", "--show", "main", "--screenshot",
                                QString::fromStdString((root / "shot.png").string()),
                                QString::fromStdString(c.file.string())});
        ASSERT_TRUE(gui.waitForFinished(60000));
        const std::string said = QString::fromLocal8Bit(gui.readAllStandardError()).toStdString();
        EXPECT_NE(said.find("ruvovar-gui: message \"" + c.said), std::string::npos) << said;
        EXPECT_EQ(said.find("Import Failed"), std::string::npos) << said;
    }
}

}  // namespace
