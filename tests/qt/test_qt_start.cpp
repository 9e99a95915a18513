// The desktop program's start, as a user starts it (the real program,
// offscreen): what its options refuse and say, in the language of its
// windows, and several programs started at once in one data folder.
#include "qt_test_common.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::string text_of(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// What a run printed on standard error, without the lines Qt's offscreen
// platform adds.
std::string said(QProcess& p) {
    std::istringstream in(QString::fromLocal8Bit(p.readAllStandardError()).toStdString());
    std::string out, line;
    while (std::getline(in, line))
        if (line.rfind("QStandardPaths:", 0) != 0 && line.rfind("This plugin does not support", 0) != 0)
            out += line + "\n";
    return out;
}

// A program started with these arguments in an English environment,
// offscreen.
std::unique_ptr<QProcess> start(const char* program, const QStringList& args) {
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LANG"), QStringLiteral("en_GB.UTF-8"));
    env.remove(QStringLiteral("LC_ALL"));
    env.remove(QStringLiteral("LC_MESSAGES"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    p->setProcessEnvironment(env);
    p->start(QString::fromUtf8(program), args);
    return p;
}

QString q(const fs::path& p) { return QString::fromStdString(p.string()); }

struct Start : ::testing::Test {
    fs::path root;
    void SetUp() override {
        root = fs::temp_directory_path() / ("ruvovar_qt_start_" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

// Each value option is taken once, as `ruvovar` takes its options; a
// command number no window answers is refused before anything is
// pictured; a data folder that is not there, or holds no bundled data, is
// named, in the language the windows would have (the one last chosen in
// the user's data folder, when no --language is given).
TEST_F(Start, RefusesWhatItCannotDoNamingTheOptionOrTheFolder) {
    const QString data = QStringLiteral(RUVOVAR_DATA);
    const fs::path user = root / "user", french = root / "french", png = root / "shot.png";
    const fs::path missing = root / "no-such-folder", bare = root / "bare";
    fs::create_directories(french);
    std::ofstream(french / "RUVOVAR.INI") << "[RUVOVAR]\nLANGUAGE=F\n";
    // A folder with the core's language index but none of the windows'
    // resources.
    fs::create_directories(bare);
    fs::copy_file(fs::path(RUVOVAR_DATA) / "EQORNDX8.DAT", bare / "EQORNDX8.DAT");
    const fs::path report = root / "r.htm";
    std::ofstream(report) << "<html><body>r</body></html>\n";
    struct Case {
        QStringList args;
        int exit;
        std::string said;
    } cases[] = {
        {{"--data", data, "--user-data", q(user), "--user-data", q(root / "other")}, 2,
         "ruvovar-gui: --user-data is given twice\n"},
        {{"--data", data, "--user-data", q(user), "--show", "main", "--show", "about"}, 2,
         "ruvovar-gui: --show is given twice\n"},
        {{"--data", data, "--user-data", q(user), "--screenshot", q(png), "--screenshot", q(root / "b.png")}, 2,
         "ruvovar-gui: --screenshot is given twice\n"},
        {{"--data", data, "--data", data, "--user-data", q(user)}, 2, "ruvovar-gui: --data is given twice\n"},
        {{"--data", data, "--lang", "fr", "--user-data", q(user), "--language", "fr"}, 2,
         "ruvovar-gui: --language est donné deux fois\n"},
        {{"--data", data, "--user-data", q(user), "--no-splash", "--show", "main", "--command", "12345", "--screenshot",
          q(png)},
         2, "ruvovar-gui: --command 12345: the main window has no command 12345\n"},
        {{"--data", "/etc", "--user-data", q(user)}, 1,
         "ruvovar-gui: /etc is not a Ruvovar data folder (it has no EQORNDX8.DAT)\n"},
        {{"--data", q(bare), "--user-data", q(user)}, 1,
         "ruvovar-gui: " + bare.string() + " is not a Ruvovar data folder (it has no resources/)\n"},
        {{"--data", q(missing), "--user-data", q(user)}, 1,
         "ruvovar-gui: data folder " + missing.string() + " not found\n"},
        {{"--data", "/etc", "--user-data", q(french)}, 1,
         "ruvovar-gui: /etc n'est pas un dossier de données de Ruvovar (il n'a pas de EQORNDX8.DAT)\n"},
        {{"--data", q(missing), "--user-data", q(user), "--language", "fr"}, 1,
         "ruvovar-gui: dossier de données " + missing.string() + " introuvable\n"},
        // A report is pictured in the report window only.
        {{"--data", data, "--user-data", q(user), "--show", "about", "--report", q(report), "--screenshot", q(png)}, 2,
         "ruvovar-gui: --report goes with --show reportwin only (not --show about)\n"},
        // A language the program has not is refused in the language the
        // start has without it (here the one chosen last, French).
        {{"--data", data, "--user-data", q(french), "--language", "de"}, 2, "ruvovar-gui: --language prend en ou fr\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        auto p = start(RUVOVAR_GUI, c.args);
        ASSERT_TRUE(p->waitForFinished(120000));
        EXPECT_EQ(p->exitCode(), c.exit);
        EXPECT_EQ(said(*p), c.said);
        EXPECT_FALSE(fs::exists(png));
    }
    // A command the main window has is run, and the picture taken with it.
    auto ok = start(RUVOVAR_GUI, {"--data", data, "--user-data", q(user), "--no-splash", "--show", "main", "--command",
                                  "29789", "--screenshot", q(png)});
    ASSERT_TRUE(ok->waitForFinished(120000));
    EXPECT_EQ(ok->exitCode(), 0) << said(*ok);
    EXPECT_TRUE(fs::exists(png));
    // A picture that cannot be written is said with the system's reason.
    auto proc = start(RUVOVAR_GUI, {"--data", data, "--user-data", q(user), "--no-splash", "--show", "about",
                                    "--screenshot", "/proc/g.png"});
    ASSERT_TRUE(proc->waitForFinished(120000));
    EXPECT_EQ(proc->exitCode(), 1);
    const std::string why = said(*proc);
    EXPECT_EQ(why.rfind("ruvovar-gui: cannot write /proc/g.png: ", 0), 0u) << why;
    EXPECT_GT(why.size(), std::string("ruvovar-gui: cannot write /proc/g.png: \n").size()) << why;
    // The help says where the bundled data is read from when --data names
    // none.
    auto help = start(RUVOVAR_GUI, {"--help"});
    ASSERT_TRUE(help->waitForFinished(60000));
    const std::string usage = help->readAllStandardOutput().toStdString();
    EXPECT_NE(usage.find("  --data FOLDER       the bundled data, only read (default: the data folder beside the "
                         "program; else the build's data folder)\n"),
              std::string::npos)
        << usage;
}

// Several programs started side by side in one user's data folder, a fresh
// one and then the one they left: the desktop programs each start (no
// message, the core booted: the house window pictured) and the command
// line's runs calculate; the folder is left with whole settings (the core's
// configuration with the lines one program alone writes) and no temporary
// or lock of theirs.
TEST_F(Start, SeveralProgramsStartedAtOnceInOneDataFolderAllStart) {
    const QString data = QStringLiteral(RUVOVAR_DATA), house = data + QStringLiteral("/Reference.hse");
    const fs::path user = root / "user", alone = root / "alone";
    auto picture = [&](const fs::path& folder, const fs::path& png, const char* lang) {
        return start(RUVOVAR_GUI, {"--data", data, "--user-data", q(folder), "--language", lang, "--no-splash", "--show",
                                   "main", "--screenshot", q(png), house});
    };
    for (int wave = 0; wave < 2; ++wave) {
        SCOPED_TRACE(wave == 0 ? "a fresh folder" : "the folder as the first ones left it");
        std::vector<std::unique_ptr<QProcess>> desktops, commands;
        // Half of them, then the other half once the first are writing in
        // the folder (the core's configuration written in a fresh folder,
        // a run's lock in the other): these start while those write.
        auto half = [&] {
            for (int k = 0; k < 3; ++k) {
                const std::size_t n = desktops.size();
                desktops.push_back(picture(user, root / ("shot" + std::to_string(wave) + std::to_string(n) + ".png"),
                                           n % 2 ? "fr" : "en"));
            }
            commands.push_back(start(RUVOVAR_CLI, {"--data", data, "--user-data", q(user), "--calculate", house}));
        };
        half();
        ASSERT_TRUE(QTest::qWaitFor([&] {
            std::error_code ec;
            if (wave == 0) return fs::exists(user / "CONFIG.QOR", ec);
            for (const auto& e : fs::directory_iterator(user, ec))
                if (e.path().filename().string().rfind(".ruvovar-run.", 0) == 0) return true;
            return false;
        }, 120000));
        half();
        for (std::size_t k = 0; k < desktops.size(); ++k) {
            SCOPED_TRACE("desktop " + std::to_string(k));
            ASSERT_TRUE(desktops[k]->waitForFinished(180000));
            const std::string err = said(*desktops[k]);
            EXPECT_EQ(desktops[k]->exitCode(), 0) << err;
            EXPECT_EQ(err.find("ruvovar-gui: message"), std::string::npos) << err;
            EXPECT_FALSE(QImage(q(root / ("shot" + std::to_string(wave) + std::to_string(k) + ".png"))).isNull());
        }
        for (auto& c : commands) {
            ASSERT_TRUE(c->waitForFinished(180000));
            const std::string out = c->readAllStandardOutput().toStdString();
            EXPECT_EQ(c->exitCode(), 0) << said(*c);
            EXPECT_NE(out.find("Annual space heating"), std::string::npos) << out;
        }
    }
    // One program alone, for the settings it writes.
    auto one = picture(alone, root / "alone.png", "en");
    ASSERT_TRUE(one->waitForFinished(180000));
    ASSERT_EQ(one->exitCode(), 0) << said(*one);
    // The core's configuration is whole: the lines one program writes, each
    // with its setting's name, the switch words all there.  (Their values
    // are the last writer's: a calculation keeps the version word of the
    // house data file it read.)
    auto lines = [](const std::string& text) {
        std::vector<std::string> out;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) out.push_back(line);
        return out;
    };
    const std::vector<std::string> shared = lines(text_of(user / "CONFIG.QOR")), own = lines(text_of(alone / "CONFIG.QOR"));
    ASSERT_EQ(shared.size(), own.size()) << text_of(user / "CONFIG.QOR");
    for (std::size_t k = 0; k < own.size(); ++k) {
        EXPECT_EQ(shared[k].substr(0, shared[k].find(' ')), own[k].substr(0, own[k].find(' '))) << shared[k];
        std::istringstream words(shared[k]);
        std::string key;
        words >> key;
        long value = 0;
        int n = 0;
        while (words >> value) ++n;
        if (key == "IODFLT") EXPECT_EQ(n, 32) << shared[k];
        if (key == "LSWTCH") EXPECT_EQ(n, 16) << shared[k];
    }
    EXPECT_NE(text_of(user / "RUVOVAR.INI").find("[APPWINDOW]"), std::string::npos);
    for (const auto& e : fs::recursive_directory_iterator(user)) {
        const std::string name = e.path().filename().string();
        EXPECT_EQ(name.find(".tmp~"), std::string::npos) << e.path();
        EXPECT_NE(name.rfind(".ruvovar-run.", 0), 0u) << e.path();
    }
}

}  // namespace
