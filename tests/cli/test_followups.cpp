// What the last reliability audit left: damaged resource files, system
// folders as the user's data folder (in both programs), the ESP-r model's
// folders and flushes, the modes of replaced files and the wizard's trial
// copy.
#include "test_common.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli_support.h"

namespace {
using namespace cli_test;

using Followups = Command;

#ifdef RUVOVAR_GUI_BIN
// The desktop program started as a user starts it, with nobody to see it.
Outcome run_desktop(const std::string& args) {
    return program_test::run_program(RUVOVAR_GUI_BIN, args, "QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0");
}
#endif

// A damaged resource file of the program folder (a text entry whose
// number is no number, one without its text line, a source that is a
// pipe) stops every command with exit 1 and a message naming the file and
// the line; no command prints a placeholder for a text.  The desktop says
// the same and stops.
TEST_F(Followups, DamagedResourceFilesStopBothProgramsNamingFileAndLine) {
    const fs::path texts = program / "resources" / "cli.en.txt";
    const std::string good = read(texts);
    struct Damage {
        const char* what;
        std::string bytes;  // "" with `pipe`
        std::string said;   // what the message names after the file
        bool pipe = false;
    };
    const std::vector<Damage> cases = {
        {"number", good + "@text 12x\n|twelve\n", ": line " + std::to_string(std::count(good.begin(), good.end(), '\n') + 1) + ": a number from 0 to 65535 is expected after @text"},
        {"no text line", "@text 40401  a note\nnot a text line\n" + good, ": line 2: unexpected line"},
        {"pipe", "", ": not a regular file", true},
    };
    const std::string u = data() + "--user-data " + q(user) + " ";
    for (const Damage& d : cases) {
        SCOPED_TRACE(d.what);
        fs::remove(texts);
        if (d.pipe) ASSERT_EQ(::mkfifo(texts.c_str(), 0600), 0);
        else std::ofstream(texts, std::ios::binary) << d.bytes;
        for (const std::string& args : {u + "--wizard " + q(answers()) + " --save " + q(user / "w.hdf"), u + "--help",
                                        u + "--report basic", u + "--calculate " + q(program / "Reference.hdf")}) {
            SCOPED_TRACE(args.substr(args.find("--", u.size() - 2)));
            const Outcome r = run(args);
            EXPECT_EQ(r.rc, 1) << r.out;
            EXPECT_NE(r.out.find(texts.string() + d.said), std::string::npos) << r.out;
            EXPECT_EQ(r.out.find("[text "), std::string::npos) << r.out;
        }
        EXPECT_FALSE(fs::exists(user / "w.hdf"));
#ifdef RUVOVAR_GUI_BIN
        const Outcome r = run_desktop(data() + "--user-data " + q(user) + " --show about");
        EXPECT_NE(r.rc, 0) << r.out;
        EXPECT_NE(r.out.find(texts.string() + d.said), std::string::npos) << r.out;
#endif
    }
    fs::remove(texts);
    std::ofstream(texts, std::ios::binary) << good;
}

#ifdef RUVOVAR_GUI_BIN
// A desktop start that fails (a file named that is not there) ends
// non-zero saying so in the language asked for.
TEST_F(Followups, DesktopStartFailureIsSaidInTheUsersLanguage) {
    const std::string u = data() + "--user-data " + q(user) + " --show main --no-splash ";
    const std::string none = q(root / "none.hse");
    const Outcome fr = run_desktop(u + "--language fr " + none), en = run_desktop(u + "--language en " + none);
    EXPECT_NE(fr.rc, 0) << fr.out;
    EXPECT_NE(fr.out.find("ruvovar-gui: le programme n'a pas pu démarrer"), std::string::npos) << fr.out;
    EXPECT_EQ(fr.out.find("could not start"), std::string::npos) << fr.out;
    EXPECT_NE(en.rc, 0) << en.out;
    EXPECT_NE(en.out.find("ruvovar-gui: the program could not start"), std::string::npos) << en.out;
    // A folder or a named pipe named as a house: why, in French around the
    // file's name as in the reasons.
    fs::create_directories(root / "folder.hse");
    ASSERT_EQ(::mkfifo((root / "pipe.hse").c_str(), 0600), 0);
    for (const char* name : {"folder.hse", "pipe.hse"}) {
        SCOPED_TRACE(name);
        const Outcome r = run_desktop(u + "--language fr " + q(root / name));
        EXPECT_NE(r.rc, 0) << r.out;
        EXPECT_NE(r.out.find((root / name).string() + " n'est pas un fichier ordinaire"), std::string::npos) << r.out;
        EXPECT_EQ(r.out.find("regular file"), std::string::npos) << r.out;
    }
    // Its --help names the values in French.
    const Outcome help = run_desktop(data() + "--language fr --help");
    EXPECT_NE(help.out.find("[--report FICHIER.htm]"), std::string::npos) << help.out;
    EXPECT_EQ(help.out.find("FILE"), std::string::npos) << help.out;
}
#endif

#ifdef RUVOVAR_GUI_BIN
// The text report window's sample report is in the language of the
// windows, a line a line.
TEST_F(Followups, TheSampleTextReportIsInTheWindowsLanguage) {
    const Outcome r = run_desktop(data() + "--user-data " + q(user) + " --language fr --no-splash --show textreport " +
                                  "--screenshot " + q(root / "tr.png"));
    ASSERT_EQ(r.rc, 0) << r.out;
    const std::string sample = read(user / "Sample.Rpt");
    EXPECT_NE(sample.find("\ns DESCRIPTION DE LA MAISON\n  Maison : Reference, Ottawa\n"), std::string::npos) << sample;
    EXPECT_EQ(sample.find("HOUSE"), std::string::npos) << sample;
    EXPECT_EQ(sample.find(';'), std::string::npos) << sample;
}
#endif

// The system's own trees, named or reached through a link, are refused as
// the user's data folder by both programs, and nothing is written there;
// a folder of the user's in /tmp is taken by both.
TEST_F(Followups, SystemFoldersAreRefusedByBothPrograms) {
    fs::create_symlink("/usr/bin", root / "to-bin");
    for (const fs::path& f : {fs::path("/usr/local"), fs::path("/var/lib"), fs::path("/etc/ssh"), fs::path("/bin"),
                              fs::path("/dev/shm/x"), fs::path("/tmp"), root / "to-bin"}) {
        SCOPED_TRACE(f);
        const Outcome r = run(data() + "--user-data " + q(f) + " --report basic");
        // (A usage error, as the program folder named as the user's is.)
        EXPECT_EQ(r.rc, 2) << r.out;
        EXPECT_NE(r.out.find("is the root or a system folder, not a data folder of yours"), std::string::npos) << r.out;
#ifdef RUVOVAR_GUI_BIN
        const Outcome d = run_desktop(data() + "--user-data " + q(f) + " --show about");
        EXPECT_EQ(d.rc, 2) << d.out;
        EXPECT_NE(d.out.find("is the root or a system folder, not a data folder of yours"), std::string::npos) << d.out;
#endif
    }
    EXPECT_FALSE(fs::exists("/usr/local/CONFIG.QOR"));
    EXPECT_FALSE(fs::exists("/dev/shm/x"));
    EXPECT_EQ(run(data() + "--user-data " + q(root / "mine") + " --stations").rc, 0);
}

// Houses whose names one folder name would stand for ("house 1" and
// "house_1", "Pré" and "Prè", two long names alike in their first 64
// letters) get a model folder each: the second export leaves the first
// model as it was.
TEST_F(Followups, DistinctHousesGetDistinctModelFolders) {
    const std::vector<std::pair<std::string, std::string>> pairs = {
        {"house 1", "house_1"}, {"Pré", "Prè"}, {std::string(70, 'a') + "1", std::string(70, 'a') + "2"}};
    const std::string u = data() + "--user-data " + q(user) + " --export-model ";
    for (const auto& [a, b] : pairs) {
        SCOPED_TRACE(a);
        fs::copy_file(program / "Reference.hdf", root / (a + ".hdf"));
        fs::copy_file(program / "ReferenceUpgraded.hdf", root / (b + ".hdf"));
        std::vector<std::string> cfgs;
        for (const std::string& name : {a, b}) {
            const Outcome r = run(u + q(root / (name + ".hdf")));
            ASSERT_EQ(r.rc, 0) << r.out;
            // The cfg folder is the last line the command prints.
            std::string cfg = r.out.substr(0, r.out.find_last_not_of('\n') + 1);
            cfgs.push_back(cfg.substr(cfg.find_last_of('\n') + 1));
        }
        EXPECT_NE(cfgs[0], cfgs[1]);
        // Both models there, each in the user's model folder.
        for (const std::string& cfg : cfgs) {
            EXPECT_TRUE(fs::is_directory(cfg)) << cfg;
            EXPECT_EQ(cfg.rfind((user / "espr" / "user").string(), 0), 0u) << cfg;
        }
    }
}

// An export flushes each file of the model once and each of its folders
// once, never a file twice (a temporary of its own, its rename, its folder
// each time), and the model's files and folders keep the private modes a
// user gave them.
TEST_F(Followups, ModelFilesAreFlushedOnceAndKeepTheirModes) {
    if (std::system("strace -qq -o /dev/null true >/dev/null 2>&1") != 0) GTEST_SKIP() << "strace cannot trace here";
    const std::string u = data() + "--user-data " + q(user) + " --export-model " + q(program / "Reference.hdf");
    ASSERT_EQ(run(u).rc, 0);
    const fs::path model = user / "espr" / "user" / "Reference";
    int files = 0, folders = 1;
    for (const auto& e : fs::recursive_directory_iterator(model)) {
        if (e.is_directory()) ++folders;
        if (!e.is_regular_file()) continue;
        ++files;
        fs::permissions(e.path(), fs::perms(0600));
    }
    fs::permissions(model / "cfg", fs::perms(0700));
    ASSERT_GT(files, 20);
    const fs::path log = root / "calls.txt";
    const std::string traced = "ASAN_OPTIONS=detect_leaks=0 " + strace_command("-e trace=fsync -o " + q(log)) + " \"" +
                               RUVOVAR_BIN + "\" " + u + " >/dev/null 2>&1";
    ASSERT_EQ(std::system(traced.c_str()), 0);
    const std::string calls = read(log);
    const long flushes = std::count(calls.begin(), calls.end(), '\n');
    // The model's files and folders, the folder that holds it, the
    // settings the program keeps and the shared files beside the models.
    EXPECT_LE(flushes, files + folders + 6) << files << " files, " << folders << " folders";
    for (const auto& e : fs::recursive_directory_iterator(model)) {
        if (e.is_regular_file())
            EXPECT_EQ(e.status().permissions() & fs::perms::all, fs::perms(0600)) << e.path();
    }
    EXPECT_EQ(fs::status(model / "cfg").permissions() & fs::perms::all, fs::perms(0700));
}

// The wizard's trial copy is a file of its own in the run's working
// folder: a user's file or folder named as the old fixed trial copy is
// left as it was, and nothing is left beside the house.
TEST_F(Followups, WizardTrialCopyIsNoUsersFile) {
    fs::create_directories(root / "out");
    const fs::path house = root / "out" / "w.hdf";
    std::ofstream(root / "out" / "w.hdf.wizard.tmp") << "a user's notes";
    fs::create_directories(root / "out" / "w.hdf.run");
    const Outcome r = run(data() + "--user-data " + q(user) + " --wizard " + q(answers()) + " --save " + q(house));
    ASSERT_EQ(r.rc, 0) << r.out;
    EXPECT_EQ(read(root / "out" / "w.hdf.wizard.tmp"), "a user's notes");
    EXPECT_TRUE(fs::is_directory(root / "out" / "w.hdf.run"));
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(root / "out")) left.push_back(e.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"w.hdf", "w.hdf.run", "w.hdf.wizard.tmp"}));
    for (const auto& e : fs::recursive_directory_iterator(user))
        EXPECT_EQ(e.path().filename().string().find(".ruvovar-work."), std::string::npos) << e.path();
}

// The working folder a stopped run left goes at the start of any command
// that works in the user's folder, not only of those that make one.
TEST_F(Followups, EveryCommandRemovesStoppedRunsWorkingFolders) {
    const pid_t p = ::fork();
    if (p == 0) ::_exit(0);
    ::waitpid(p, nullptr, 0);
    const fs::path left = user / (".ruvovar-work." + std::to_string(p) + "-AbC123");
    fs::create_directories(left / "1");
    std::ofstream(left / "1" / "House.hdf") << "x";
    const Outcome r = run(data() + "--user-data " + q(user) + " --calculate " + q(program / "Reference.hdf"));
    ASSERT_EQ(r.rc, 0) << r.out;
    EXPECT_FALSE(fs::exists(left));
}

}  // namespace
