// What a run prints and what it reads, as a user meets them: a standard
// output that does not take the run's text fails the run; a conversion
// never writes over the file it converts; a file that is no weather
// directory, or a library whose names the file cannot hold, makes
// nothing; long names follow one rule before anything is written; each
// failure gives its true reason.
#include "test_common.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <cstdlib>
#include <memory>
#include <thread>

#include "cli_support.h"
#include "rt/files.h"

namespace {

using namespace cli_test;

class OutputInput : public Command {
protected:
    // %P, %U and %R in `args` stand for the program folder, the user's
    // data folder and the case's folder.
    std::string expand(std::string args) const {
        for (const auto& [mark, folder] : {std::pair{"%P", program}, std::pair{"%U", user}, std::pair{"%R", root}})
            for (std::size_t at; (at = args.find(mark)) != std::string::npos;) args.replace(at, 2, folder.string());
        return args;
    }
    std::string common(const fs::path& mine) const { return data() + "--user-data " + q(mine) + " "; }
    // One run with its standard output sent to `out` and its standard
    // error kept apart.
    Outcome run_to(const std::string& args, const std::string& out) const {
        const fs::path err = root / "stderr.txt";
        const std::string cmd =
            "timeout 120 \"" RUVOVAR_BIN "\" " + common(user) + expand(args) + " > " + out + " 2> " + q(err);
        const int st = std::system(cmd.c_str());
        Outcome r;
        r.rc = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
        r.out = read(err);
        return r;
    }
    Outcome go(const std::string& args, const fs::path& mine = {}) const {
        return run(common(mine.empty() ? user : mine) + expand(args));
    }
    static bool has(const Outcome& r, const std::string& text) { return r.out.find(text) != std::string::npos; }
    // A run of the shell command `cmd`, its output and error together.
    static Outcome shell(const std::string& cmd) {
        Outcome r;
        if (FILE* p = ::popen((cmd + " 2>&1").c_str(), "r")) {
            char buf[4096];
            while (std::size_t n = std::fread(buf, 1, sizeof buf, p)) r.out.append(buf, n);
            const int st = ::pclose(p);
            r.rc = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
        }
        return r;
    }
    // Where the first open of the first thread in strace log `log` whose
    // line `match` takes stands among that thread's opens of named files
    // (as traced_calls counts them); their number when none is.
    static std::size_t open_where(const fs::path& log, const std::function<bool(const std::string&)>& match) {
        std::ifstream in(log);
        std::string first;
        std::size_t n = 0;
        for (std::string line; std::getline(in, line);) {
            const std::string pid = line.substr(0, line.find(' '));
            if (first.empty()) first = pid;
            if (pid != first || line.find(" openat(") == std::string::npos || line.find('"') == std::string::npos) continue;
            if (match(line)) break;
            ++n;
        }
        return n;
    }
    // A run under strace with the fault `inject` (strace's options).
    Outcome traced(const std::string& inject, const std::string& args) const {
        return shell("ASAN_OPTIONS=detect_leaks=0 timeout -s KILL 120 strace -f -qq -o /dev/null " + inject + " \"" +
                     RUVOVAR_BIN + "\" " + common(user) + expand(args));
    }
};

// Every command that prints, its standard output a full device: exit 1
// with the reason on standard error.
TEST_F(OutputInput, FullStandardOutputFailsEveryCommandThatPrints) {
    for (const char* args : {"--calculate %P/Reference.hdf", "--stations", "--library %P/StdLibs/codeLib.cod",
                             "--export-variables", "--help", "--version", "--to-hse %P/Reference.hdf --save %U/o.hse",
                             "--house %U/o.hse"}) {
        const Outcome r = run_to(args, "/dev/full");
        EXPECT_EQ(r.rc, 1) << args << "\n" << r.out;
        EXPECT_TRUE(has(r, "ruvovar: the standard output could not be written (No space left on device)"))
            << args << "\n"
            << r.out;
    }
    // The same run to a file that takes it ends 0 and says nothing of it.
    const Outcome fine = run_to("--stations", q(root / "stations.txt"));
    EXPECT_EQ(fine.rc, 0) << fine.out;
    EXPECT_FALSE(has(fine, "standard output")) << fine.out;
    EXPECT_FALSE(read(root / "stations.txt").empty());
}

// A named pipe whose opening is watched: a thread opens it for writing,
// which returns only when some reader opens it.  Released when the run is
// over (the case opens it itself, without waiting, after marking the run
// done), so that a run that never opens it leaves no thread waiting and a
// run that does gets its end of file and ends: the case waits for the run,
// never for a time.
class WatchedPipe {
public:
    explicit WatchedPipe(const fs::path& path) : path_(path) {
        ok_ = ::mkfifo(path.c_str(), 0600) == 0;
        if (ok_)
            writer_ = std::thread([this] {
                const int fd = ::open(path_.c_str(), O_WRONLY | O_CLOEXEC);
                opened_ = !over_;
                if (fd >= 0) ::close(fd);
            });
    }
    bool ok() const { return ok_; }
    // True when the run opened the pipe; call once, after the run.
    bool opened_by_the_run() {
        over_ = true;
        const int fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (writer_.joinable()) writer_.join();
        if (fd >= 0) ::close(fd);
        return opened_;
    }

private:
    fs::path path_;
    bool ok_ = false;
    std::atomic<bool> over_{false}, opened_{false};
    std::thread writer_;
};

// Every command given a named pipe, a folder or /dev/null as a file it
// reads refuses it at once with the one reason, exit 1, and opens nothing
// (the pipe is never opened); nothing is written into the data folder.
TEST_F(OutputInput, EveryCommandRefusesAnInputThatIsNotARegularFile) {
    // %X is the input; the other files are good ones.
    const std::vector<std::string> commands = {
        "--calculate %X", "--house %X", "--wizard %X --save %R/w.hdf", "--check %X", "--to-hse %X --save %R/o.hse",
        "--to-hdf %X --save %R/o.hdf", "--export standard --export-house %X", "--report full --report-of %X",
        "--report comparison --report-of %P/Reference.hdf,%X", "--export-model %X", "--upgrade-analysis %X",
        "--rating-export %X --upgraded %P/ReferenceUpgraded.hdf",
        "--rating-export %P/Reference.hdf --upgraded %X", "--home-report %X",
        "--home-report %P/Reference.hdf --mode 2 --upgraded %X", "--analysis %X", "--room-loads %X",
        "--weather-library %X --save %R/o.wea", "--fuel-import %X --save %R/o.flc", "--fuel-export %X --save %R/o.CST",
        "--library-report %X", "--library %X", "--make-library %X --save %R/o.cod", "--compare %X",
        "--compare %P/Reference.hdf --house2 %X", "--compare %P/Reference.hdf --house2 %P/House1.Hdf --house3 %X",
        "--compare %P/Reference.hdf --house2 %P/House1.Hdf --house3 %P/RptTest.Hdf --house4 %X",
        "--new-house --template %X --save %R/n.hse", "--upgrade-measures %X",
        "--upgrade-measures %P/QuickUpgrade.hdf --costs %X", "--import %X --save %R/i.hdf",
        "--copy-house-codes %X --library %R/c.cod", "--code 1 --library %X", "--reconcile %X",
        "--reconcile %P/Reference.hdf --weather-file %X", "--reconcile %P/Reference.hdf --meters %X"};
    fs::create_directories(root / "folder");
    for (const std::string kind : {"pipe", "folder", "null"}) {
        SCOPED_TRACE(kind);
        std::vector<std::unique_ptr<WatchedPipe>> pipes;
        std::vector<std::string> args, inputs;
        for (std::size_t k = 0; k < commands.size(); ++k) {
            fs::path input = kind == "folder" ? root / "folder" : fs::path("/dev/null");
            if (kind == "pipe") {
                input = root / ("pipe" + std::to_string(k));
                pipes.push_back(std::make_unique<WatchedPipe>(input));
                ASSERT_TRUE(pipes.back()->ok());
            }
            std::string a = commands[k];
            a.replace(a.find("%X"), 2, input.string());
            inputs.push_back(input.string());
            args.push_back(common(user) + "--language en " + expand(a));
        }
        const std::vector<Outcome> out = run_all(args);
        for (std::size_t k = 0; k < commands.size(); ++k) {
            SCOPED_TRACE(commands[k]);
            EXPECT_EQ(out[k].rc, 1) << out[k].out;
            EXPECT_TRUE(has(out[k], "ruvovar: " + inputs[k] +
                                        " is not a regular file (a folder, a named pipe or a device is never read): "
                                        "give the file itself"))
                << out[k].out;
            if (kind == "pipe") EXPECT_FALSE(pipes[k]->opened_by_the_run());
        }
    }
    for (const char* made : {"w.hdf", "o.hse", "o.hdf", "o.wea", "o.flc", "o.CST", "o.cod", "n.hse", "i.hdf", "c.cod"})
        EXPECT_FALSE(fs::exists(root / made)) << made;
    for (const auto& e : fs::directory_iterator(user))
        EXPECT_TRUE(e.path().filename() == "CONFIG.QOR" || e.path().filename().string().rfind(".", 0) == 0 ||
                    e.path().filename() == "Diagnostics.log")
            << e.path();
    // The message in French under French.
    const Outcome fr = go("--language fr --check " + q(root / "folder"));
    EXPECT_EQ(fr.rc, 1) << fr.out;
    EXPECT_TRUE(has(fr, (root / "folder").string() + " n'est pas un fichier ordinaire")) << fr.out;
}

// A conversion onto its own input, by its name, through a link, a hard
// link or another spelling of the path: refused, the input untouched.  The
// reconciliation's working copy the same.
TEST_F(OutputInput, ConversionNeverWritesOverItsInput) {
    fs::copy_file(program / "ReferenceUpgraded.hdf", user / "q.hdf");
    ASSERT_EQ(go("--to-hse %U/q.hdf --save %U/q.hse").rc, 0);
    fs::create_directories(user / "sub");
    for (const char* ext : {"hdf", "hse"}) {
        const fs::path input = user / (std::string("q.") + ext);
        fs::create_symlink(input.filename(), user / (std::string("link.") + ext));
        fs::create_hard_link(input, user / (std::string("hard.") + ext));
    }
    const std::string hdf = read(user / "q.hdf"), hse = read(user / "q.hse");
    const char* converted = ", which this run reads (the same file, under this name or another)";
    const char* reconciled = converted;
#define RECONCILE "--weather-file %P/Reconcile/Ottawa2014.WTH --years 2 --meters %P/Reconcile/Reference.meters --reconcile "
    for (auto [args, said] : std::initializer_list<std::pair<const char*, const char*>>{
             {"--to-hse %U/q.hdf --save %U/q.hdf", converted},
             {"--to-hse %U/q.hdf --save %U/link.hdf", converted},
             {"--to-hse %U/q.hdf --save %U/hard.hdf", converted},
             {"--to-hse %U/q.hdf --save %U/sub/../q.hdf", converted},
             {"--to-hse %U/link.hdf --save %U/q.hdf", converted},
             {"--to-hdf %U/q.hse --save %U/q.hse", converted},
             {"--to-hdf %U/q.hse --save %U/link.hse", converted},
             {"--to-hdf %U/q.hse --save %U/hard.hse", converted},
             {"--to-hdf %U/sub/../q.hse --save %U/./q.hse", converted},
             {RECONCILE "%U/q.hdf --save %U/q.hdf", reconciled},
             {RECONCILE "%U/q.hdf --save %U/link.hdf", reconciled},
             {RECONCILE "%U/q.hdf --save %U/hard.hdf", reconciled},
             {RECONCILE "%U/link.hdf --save %U/sub/../q.hdf", reconciled}}) {
        const Outcome r = go(args);
        EXPECT_EQ(r.rc, 1) << args << "\n" << r.out;
        EXPECT_TRUE(has(r, said)) << args << "\n" << r.out;
    }
#undef RECONCILE
    EXPECT_EQ(read(user / "q.hdf"), hdf);
    EXPECT_EQ(read(user / "q.hse"), hse);
    // Another file beside it is written.
    EXPECT_EQ(go("--to-hdf %U/q.hse --save %U/back.hdf").rc, 0);
}

// A file that is no weather directory: exit 1, and no library written
// (not the bundled directory's, which the core falls back on), an earlier
// library kept.
TEST_F(OutputInput, WeatherLibraryOfAFileThatIsNoDirectoryWritesNothing) {
    const Outcome r = go("--weather-library %P/Reference.hdf --save %U/w.wea");
    EXPECT_EQ(r.rc, 1) << r.out;
    EXPECT_FALSE(fs::exists(user / "w.wea"));
    EXPECT_FALSE(has(r, "written")) << r.out;
    std::ofstream(user / "w.wea") << "mine";
    EXPECT_EQ(go("--weather-library %P/Reference.hdf --save %U/w.wea").rc, 1);
    EXPECT_EQ(read(user / "w.wea"), "mine");
    EXPECT_EQ(go("--weather-library %P/WTH910.Dir --save %U/w.wea").rc, 0);
}

// A weather library whose city is named with a letter outside the file's
// code page: a "ruvovar:" line with the letter, exit 1, no file, no crash
// (the sanitizer build once stopped in the library's destructor).
TEST_F(OutputInput, MakeLibraryOfACityNamedOutsideTheCodePageIsRefused) {
    ASSERT_EQ(go("--library %P/StdLibs/SampleWeather.wea --save %U/w.txt").rc, 0);
    std::string text = read(user / "w.txt");
    const std::size_t at = text.find("Ottawa");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, 6, "\xc5\x81\xc3\xb3" "d\xc5\xba");  // Łódź
    std::ofstream(user / "w.txt", std::ios::binary | std::ios::trunc) << text;
    const Outcome r = go("--make-library %U/w.txt --save %U/w.wea");
    EXPECT_EQ(r.rc, 1) << r.out;
    EXPECT_FALSE(fs::exists(user / "w.wea"));
    EXPECT_EQ(r.out.rfind("ruvovar: Cannot save", 0), 0u) << r.out;
    EXPECT_TRUE(has(r, "(U+0141)")) << r.out;
    EXPECT_FALSE(has(r, "[OK]")) << r.out;
}

// Long names, one rule for every writer, said before anything is written
// and naming the user's file: a delivered name and its temporary (28
// letters more) within the system's 255, a path within its 4095.  A house
// name of 236 letters: "-rating.htm" leaves 255 - 28 - 11 = 216, "-basic.htm"
// 217, "-full.htm" 218, ".hse" 223, "-values.txt" and "-Marvex.Txt" 216.
TEST_F(OutputInput, LongNamesAreRefusedBeforeAnythingIsWrittenNamingTheUsersFile) {
    ASSERT_EQ(go("--to-hse %P/Reference.hdf --save %U/x.hse").rc, 0);
    fs::rename(user / "x.hse", root / "x.hse");
    const std::string stem(236, 'h');
    const fs::path house = root / (stem + ".hdf");
    fs::copy_file(program / "Reference.hdf", house);
    const struct {
        std::string args;
        int most;
    } cases[] = {
        {"--report rating --report-of " + q(house), 216},    {"--report basic --report-of " + q(house), 217},
        {"--report full --report-of " + q(house), 218},      {"--to-hse " + q(house), 223},
        {"--export values --export-house " + q(house), 216}, {"--export description --export-house " + q(house), 216},
    };
    for (const auto& c : cases) {
        const Outcome r = go(c.args);
        EXPECT_EQ(r.rc, 1) << c.args << "\n" << r.out;
        EXPECT_TRUE(has(r, "the name of " + house.string() + " is too long for the files this command names after it (236 characters before its extension, at most " + std::to_string(c.most) + ")"))
            << c.args << "\n"
            << r.out;
        EXPECT_FALSE(has(r, "Z:\\")) << r.out;
    }
    // A file named to be written: 236 letters with ".hse", ".txt" or ".wea"
    // leave 255 - 28 - 4 = 223.
    const std::string saved = (root / (std::string(236, 'n'))).string();
    for (const std::string& args : {"--house %R/x.hse --save " + saved + ".hse",
                                   "--library %P/StdLibs/codeLib.cod --save " + saved + ".txt",
                                   "--weather-library %P/WTH910.Dir --save " + saved + ".wea",
                                   "--wizard " + answers() + " --save " + saved + ".hdf"}) {
        const Outcome r = go(args);
        EXPECT_EQ(r.rc, 1) << args << r.out;
        EXPECT_TRUE(has(r, " is too long to be written (236 characters before its extension, at most 223")) << r.out;
    }
    // Nothing of them in the user's folder (its settings aside).
    for (const auto& e : fs::recursive_directory_iterator(user))
        EXPECT_TRUE(e.is_directory() || e.path().filename() == "CONFIG.QOR") << e.path();

    // A name of 200 letters in a data folder of a longer path: the
    // calculation's copies take names of the run's own, and both exports
    // are written under the user's name.
    const std::string mid(200, 'm');
    fs::copy_file(program / "Reference.hdf", root / (mid + ".hdf"));
    const fs::path mine = root / std::string(40, 'u');
    fs::create_directories(mine);
    // The wizard saves a house of such a name (built in its working folder
    // under a name of its own).
    const Outcome built = go("--wizard " + answers() + " --save " + q(root / (mid + "-w.hdf")), mine);
    EXPECT_EQ(built.rc, 0) << built.out;
    EXPECT_TRUE(fs::is_regular_file(root / (mid + "-w.hdf")));
    const Outcome standard = go("--export standard --export-house " + q(root / (mid + ".hdf")), mine);
    EXPECT_EQ(standard.rc, 0) << standard.out;
    EXPECT_TRUE(fs::exists(mine / (mid + ".TSV")));
    const Outcome rating =
        go("--rating-export " + q(root / (mid + ".hdf")) + " --upgraded %P/ReferenceUpgraded.hdf", mine);
    EXPECT_EQ(rating.rc, 0) << rating.out;
    EXPECT_TRUE(fs::exists(mine / (mid + "-rating.TSV")));

    // A name of 210 letters in a folder of 60: the names named after it
    // fit, the core's name of the house does not ("Z:" and the path, more
    // than 255): refused as such by the commands that hand the core the
    // user's file, before anything is written.
    const fs::path far_folder = root / std::string(60, 'f');
    fs::create_directories(far_folder);
    const fs::path long_house = far_folder / (std::string(210, 'k') + ".hdf");
    fs::copy_file(program / "Reference.hdf", long_house);
    for (const std::string args : {"--export values --export-house ", "--export description --export-house ", "--to-hse "}) {
        const Outcome r = go(args + q(long_house));
        EXPECT_EQ(r.rc, 1) << args << r.out;
        EXPECT_TRUE(has(r, "the name of " + long_house.string() + " is too long for the calculation (" +
                               std::to_string(2 + long_house.string().size()) + " characters as the core names it, at most 255)"))
            << args << r.out;
    }

    // A house given by a relative path of 4,427 letters, below a folder
    // of the case: its whole path is more than the system takes.
    fs::path deep = root / "deep";
    std::string relative;
    for (int k = 0; k < 22; ++k) relative += std::string(200, 'd') + "/";
    relative += "h.hdf";
    std::error_code ec;
    fs::create_directories(deep, ec);
    {
        // Made a folder at a time (the whole path is too long for one call).
        const fs::path here = fs::current_path();
        fs::current_path(deep);
        for (int k = 0; k < 22; ++k) {
            fs::create_directory(std::string(200, 'd'));
            fs::current_path(std::string(200, 'd'));
        }
        fs::copy_file(program / "Reference.hdf", "h.hdf");
        // A short name there: its whole path is past the system's limit,
        // whichever command reads it.
        for (const std::string& cmd : std::vector<std::string>{"--calculate h.hdf", "--to-hse h.hdf", "--export-model h.hdf",
                                      "--reconcile h.hdf", "--export values --export-house h.hdf",
                                      "--new-house --template h.hdf --save " + q(root / "n.hse"),
                                      "--weather-library h.hdf --save " + q(root / "w.wea")}) {
            const Outcome near = shell("timeout 120 \"" RUVOVAR_BIN "\" " + common(user) + "--language en " + cmd);
            EXPECT_EQ(near.rc, 1) << cmd << near.out;
            EXPECT_TRUE(has(near, "the path of h.hdf is too long for this system (" +
                                      std::to_string(deep.string().size() + 1 + relative.size()) +
                                      " characters, at most 4095)"))
                << cmd << near.out.substr(0, 300);
        }
        fs::current_path(here);
    }
    // One name of the path longer than the system takes (256 letters):
    // the same answer from every option that reads a file (the template and
    // the weather directory once stopped the program).
    const std::string name(252, 'a');
    for (const std::string& cmd : {"--new-house --template " + name + ".htp --save " + q(root / "n.hse"),
                                  "--weather-library " + name + ".Dir --save " + q(root / "w.wea"),
                                  "--calculate " + name + ".hdf", "--house " + name + ".hse",
                                  "--library " + name + ".cod --save " + q(root / "c.txt")}) {
        const Outcome r = shell("cd " + q(root) + " && timeout 120 \"" RUVOVAR_BIN "\" " + common(user) + cmd);
        EXPECT_EQ(r.rc, 1) << cmd << r.out;
        EXPECT_TRUE(has(r, "the name of " + name.substr(0, 10)) &&
                    has(r, " is too long for this system (256 characters in one name of its path, at most 255)"))
            << cmd << r.out.substr(0, 400);
    }
    const Outcome far = shell("cd " + q(deep) + " && timeout 120 \"" RUVOVAR_BIN "\" " + common(user) +
                              "--calculate " + relative);
    EXPECT_EQ(far.rc, 1) << far.out;
    EXPECT_TRUE(has(far, "is too long for this system (" + std::to_string(deep.string().size() + 1 + relative.size()) +
                             " characters, at most 4095)"))
        << far.out.substr(0, 200);
    EXPECT_TRUE(has(far, relative)) << far.out.substr(0, 200);
    // (Removed a folder at a time, as it was made.)
    fs::current_path(deep);
    for (int k = 0; k < 22; ++k) fs::current_path(std::string(200, 'd'));
    fs::remove("h.hdf");
    for (int k = 0; k < 22; ++k) {
        fs::current_path("..");
        fs::remove(std::string(200, 'd'));
    }
    fs::current_path(root);
}

// The reasons: a data folder that cannot be made says why; one whose
// making would make a folder in the root (below a regular file there) is
// the system's; a file that does not open gives the system's reason; a
// box's "Ruvovar: " is not said after "ruvovar: ".
TEST_F(OutputInput, EachFailureGivesItsTrueReason) {
    std::ofstream(root / "f") << "a file";
    const Outcome under = go("--stations", root / "f" / "data");
    EXPECT_EQ(under.rc, 1) << under.out;
    EXPECT_TRUE(has(under, "ruvovar: your data folder " + (root / "f" / "data").string() +
                               " cannot be created: Not a directory"))
        << under.out;
    // A regular file of the root's own (any the system has there).
    fs::path top;
    for (const auto& e : fs::directory_iterator("/"))
        if (e.is_regular_file() && !e.is_symlink()) top = e.path();
    if (!top.empty()) {
        const Outcome sys = go("--stations", top / "data");
        EXPECT_EQ(sys.rc, 2) << sys.out;
        EXPECT_TRUE(has(sys, (top / "data").string() + " is the root or a system folder, not a data folder of yours"))
            << sys.out;
    }
    if (std::system("strace -qq -o /dev/null true >/dev/null 2>&1") != 0) GTEST_SKIP() << "strace cannot trace here";
    // A read error at the house's open is said as such.
    fs::copy_file(program / "Reference.hdf", user / "q.hdf");
    const Outcome eio = traced("-e inject=openat:error=EIO -P " + q(user / "q.hdf"), "--calculate %U/q.hdf");
    EXPECT_EQ(eio.rc, 1) << eio.out;
    EXPECT_TRUE(has(eio, "ruvovar: " + (user / "q.hdf").string() + " cannot be read: Input/output error")) << eio.out;
    EXPECT_FALSE(has(eio, "you may not read it")) << eio.out;
    // A read error of the house the run copies is said as such, not as an
    // invalid argument (its first read, by the check every input passes,
    // goes through).
    const Outcome copied =
        traced("-e inject=read:error=EIO:when=2 -P " + q(user / "q.hdf"), "--report rating --report-of %U/q.hdf");
    EXPECT_EQ(copied.rc, 1) << copied.out;
    EXPECT_TRUE(has(copied, (user / "q.hdf").string() + " could not be copied into the run's working folder (Input/output error)"))
        << copied.out;
    // A listing of the program folder that fails stops the run naming the
    // folder and the reason: its files are not said to be missing.
    const Outcome listing = traced("-e inject=getdents64:error=EIO -P " + q(program), "--calculate %P/Reference.hdf");
    EXPECT_EQ(listing.rc, 1) << listing.out;
    EXPECT_TRUE(has(listing, "ruvovar: the program file " + program.string() + " could not be read (Input/output error)"))
        << listing.out;
    EXPECT_FALSE(has(listing, "cannot be read")) << listing.out;
    // No box's own caption after the command line's.
    ASSERT_EQ(go("--to-hse %P/Reference.hdf --save %U/x.hse").rc, 0);
    const Outcome r = traced("-e inject=rename,renameat,renameat2:error=EIO", "--house %U/x.hse --save %U/o.hse");
    EXPECT_EQ(r.rc, 1) << r.out;
    EXPECT_TRUE(has(r, "Input/output error")) << r.out;
    EXPECT_FALSE(has(r, "Ruvovar: ")) << r.out;
    EXPECT_FALSE(fs::exists(user / "o.hse"));
}

// The weather report read back after it is written (for its pages): an
// open that fails there ends the run with exit 1 naming the file and the
// reason, and no weather report put in the data folder.  The open is found
// in a traced run (the opens of the program's first thread); every run
// failing an open on the way ends exit 1 with a reason or exit 0 with the
// whole report.
TEST_F(OutputInput, AWeatherReportThatCannotBeReadBackFailsItsRun) {
    if (std::system("strace -qq -o /dev/null true >/dev/null 2>&1") != 0) GTEST_SKIP() << "strace cannot trace here";
    ASSERT_EQ(go("--language en --weather 13").rc, 0);
    const std::string whole = read(user / "Weather.Rpt");
    ASSERT_FALSE(whole.empty());
    const fs::path log = root / "opens.txt";
    ASSERT_EQ(traced("-o " + q(log) + " -e trace=openat", "--language en --weather 13").rc, 0);
    const std::vector<TracedCall> seen = traced_calls(log, "openat");
    // The read-back open: the report opened to read, not to write.
    const std::size_t at = open_where(log, [](const std::string& line) {
        return line.find("/Browse.Rpt\", O_RDONLY|O_NONBLOCK") != std::string::npos;
    });
    ASSERT_LT(at, seen.size()) << "the report was not read back";
    // A report there that does not open is told with the system's reason;
    // one not there (gone meanwhile) with the close's own message.
    for (const std::string error : {"EIO", "ENOENT"}) {
        SCOPED_TRACE(error);
        Outcome last;
        std::string tried;
        const bool hit = fail_the_call(
            seen, at,
            [&](int k) {
                fs::remove(user / "Weather.Rpt");
                last = traced("-o " + q(log) + " -e trace=openat -e inject=openat:error=" + error +
                                  ":when=" + std::to_string(k),
                              "--language en --weather 13");
                EXPECT_TRUE(last.rc == 0 || last.rc == 1) << last.out;
                if (error == "EIO") EXPECT_FALSE(has(last, "Boo")) << last.out;
                if (last.rc == 0) EXPECT_TRUE(same_but_time(read(user / "Weather.Rpt"), whole));
                return traced_calls(log, "openat");
            },
            tried);
        ASSERT_TRUE(hit) << "no failed open was of the report read back; tried" << tried;
        EXPECT_EQ(last.rc, 1) << last.out;
        if (error == "EIO") EXPECT_TRUE(has(last, "Browse.Rpt cannot be read (Input/output error)")) << last.out;
        else EXPECT_FALSE(has(last, "cannot be read")) << last.out;
        EXPECT_TRUE(has(last, "the weather report was not written")) << last.out;
        EXPECT_FALSE(fs::exists(user / "Weather.Rpt"));
        if (error == "ENOENT") EXPECT_TRUE(has(last, "ruvovar: Boo, not able to find Report file")) << last.out;
    }
}


// The calculation's report read back after it is written (for its pages),
// whose open fails: the run ends exit 1 naming the file and the reason,
// and puts no report in the data folder.
TEST_F(OutputInput, ACalculationsReportThatCannotBeReadBackFailsItsRun) {
    if (std::system("strace -qq -o /dev/null true >/dev/null 2>&1") != 0) GTEST_SKIP() << "strace cannot trace here";
    const std::string args = "--calculate %P/Reference.hdf";
    ASSERT_EQ(go(args).rc, 0);
    fs::remove(user / "Browse.Rpt");
    const fs::path log = root / "opens.txt";
    ASSERT_EQ(traced("-o " + q(log) + " -e trace=openat", args).rc, 0);
    const std::vector<TracedCall> seen = traced_calls(log, "openat");
    const std::size_t at = open_where(log, [](const std::string& line) {
        return line.find(".ruvovar-work.") != std::string::npos &&
               line.find("/Browse.Rpt\", O_RDONLY|O_NONBLOCK") != std::string::npos;
    });
    ASSERT_LT(at, seen.size()) << "the report was not read back";
    Outcome last;
    std::string tried;
    const bool hit = fail_the_call(
        seen, at,
        [&](int k) {
            fs::remove(user / "Browse.Rpt");
            last = traced("-o " + q(log) + " -e trace=openat -e inject=openat:error=EIO:when=" + std::to_string(k), args);
            EXPECT_TRUE(last.rc == 0 || last.rc == 1) << last.out;
            // A run that says a file did not read has failed.
            if (has(last, "cannot be read")) EXPECT_EQ(last.rc, 1) << last.out;
            return traced_calls(log, "openat");
        },
        tried);
    ASSERT_TRUE(hit) << "no failed open was of the report read back; tried" << tried;
    EXPECT_EQ(last.rc, 1) << last.out;
    EXPECT_TRUE(has(last, "Browse.Rpt cannot be read (Input/output error)")) << last.out;
    EXPECT_FALSE(has(last, "Annual space heating")) << last.out;
    EXPECT_FALSE(fs::exists(user / "Browse.Rpt"));
}

// The wizard's trial of the house it built, whose copy does not open (a
// disk error): the run ends exit 1 naming the file and the reason, not as
// answers of which no house calculates, and keeps no house.
TEST_F(OutputInput, AWizardsTrialThatDoesNotOpenIsToldWithItsReason) {
    if (std::system("strace -qq -o /dev/null true >/dev/null 2>&1") != 0) GTEST_SKIP() << "strace cannot trace here";
    const std::string args = "--wizard " + q(answers()) + " --save %U/a.hdf";
    ASSERT_EQ(go(args).rc, 0);
    fs::remove(user / "a.hdf");
    const fs::path log = root / "opens.txt";
    ASSERT_EQ(traced("-o " + q(log) + " -e trace=openat", args).rc, 0);
    fs::remove(user / "a.hdf");
    const std::vector<TracedCall> seen = traced_calls(log, "openat");
    // The trial's read of its copy of the house in the working folder: the
    // copy's temporary opened to read (the opens of the first thread).
    const std::size_t at = open_where(log, [](const std::string& line) {
        return line.find("/a.hdf.ruvovar-") != std::string::npos &&
               line.find(".tmp~\", O_RDONLY|O_NONBLOCK") != std::string::npos;
    });
    ASSERT_LT(at, seen.size()) << "the trial copy was not read";
    Outcome last;
    std::string tried;
    const bool hit = fail_the_call(
        seen, at,
        [&](int k) {
            last = traced("-o " + q(log) + " -e trace=openat -e inject=openat:error=EIO:when=" + std::to_string(k), args);
            // Whatever open failed: a reason, never a refusal of the answers.
            EXPECT_NE(last.rc, 2) << last.out;
            fs::remove(user / "a.hdf");
            return traced_calls(log, "openat");
        },
        tried);
    ASSERT_TRUE(hit) << "no failed open was of the trial copy; tried" << tried;
    EXPECT_EQ(last.rc, 1) << last.out;
    EXPECT_TRUE(has(last, ".hdf")) << last.out;
    EXPECT_TRUE(has(last, "cannot be read (Input/output error)")) << last.out;
    EXPECT_FALSE(has(last, "does not calculate")) << last.out;
}

// One rule for every file a command writes, said before anything is
// written: never a file the run reads (under its own name, a second name
// or through a link; the data folder's settings files, there or not), never
// a write-protected file; a link named is replaced (the file it points to
// is kept); a name too long for its temporary is refused.  Each writer x
// each kind of target.
TEST_F(OutputInput, EveryWriterFollowsTheOneRuleOfItsOutputs) {
    // The inputs, made once.
    const fs::path src = root / "src";
    fs::create_directories(src);
    fs::copy_file(program / "Reference.hdf", src / "h.hdf");
    fs::copy_file(program / "StdLibs" / "codeLib.cod", src / "c.cod");
    fs::copy_file(program / "StdLibs" / "FuelLib.flc", src / "f.flc");
    fs::copy_file(program / "Templates" / "Bungalow1980.htp", src / "t.htp");
    fs::copy_file(answers(), src / "w.txt");
    for (const char* w : {"WTH910.Dir", "WTH910.DAT", "WTH910.DLY"}) fs::copy_file(program / w, src / w);
    for (const char* made : {"--to-hse %R/src/h.hdf --save %R/src/h.hse", "--library %R/src/c.cod --save %R/src/c.txt",
                             "--fuel-export %R/src/f.flc --save %R/src/f.CST"})
        ASSERT_EQ(go(made).rc, 0) << made;
    const std::string settings = read(user / "CONFIG.QOR");
    ASSERT_FALSE(settings.empty());
    struct Writer {
        const char* args;   // %I the input, %T the file written
        const char* input;  // "" for none
        const char* ending;
    };
    const Writer writers[] = {
        {"--calculate %I --report %T", "h.hdf", ".txt"},
        {"--to-hse %I --save %T", "h.hdf", ".hse"},
        {"--to-hdf %I --save %T", "h.hse", ".hdf"},
        {"--house %I --save %T", "h.hse", ".hse"},
        {"--import %I --save %T", "h.hdf", ".hdf"},
        {"--weather-file %P/Reconcile/Ottawa2014.WTH --years 2 --meters %P/Reconcile/Reference.meters --reconcile %I "
         "--save %T",
         "h.hdf", ".hdf"},
        {"--wizard %I --save %T", "w.txt", ".hdf"},
        {"--library %I --save %T", "c.cod", ".txt"},
        {"--make-library %I --save %T", "c.txt", ".cod"},
        {"--fuel-export %I --save %T", "f.flc", ".CST"},
        {"--fuel-import %I --save %T", "f.CST", ".flc"},
        {"--weather-library %I --save %T", "WTH910.Dir", ".wea"},
        {"--new-house --template %I --save %T", "t.htp", ".hse"},
        {"--plot-demo %T", "", ".svg"},
    };
    // The settings files: those the programs' stores open (the desktop's
    // own among them), each refused by its name in the data folder; the
    // same name in the writer's own folder is any file.
    const std::vector<std::string>& settingsFiles = rt::settings_file_names();
    enum Case { same, hard, link, settings_file, kept, linked, linked_kept, own_folder, long_name };
    const char* const names[] = {"same name", "hard link", "link to it", "settings file", "write-protected", "a link",
                                 "a link to a write-protected file", "a settings file's name elsewhere", "long name"};
    const char* const reads = ", which this run reads (the same file, under this name or another)";
    struct Run {
        std::size_t writer;
        Case c;
        fs::path target;
        std::string settings;  // the settings file's name (settings_file, own_folder)
    };
    std::vector<Run> runs;
    std::vector<std::string> args;
    for (std::size_t w = 0; w < std::size(writers); ++w) {
        // Each writer in a folder of its own, with a data folder of its own.
        const fs::path f = root / ("w" + std::to_string(w)), mine = f / "U";
        fs::create_directories(mine);
        fs::copy_file(user / "CONFIG.QOR", mine / "CONFIG.QOR");
        const std::string in = writers[w].input;
        if (!in.empty()) {
            for (const auto& e : fs::directory_iterator(src)) fs::copy_file(e.path(), f / e.path().filename());
            fs::create_hard_link(f / in, f / ("hard-" + in));
            fs::create_symlink(in, f / ("link-" + in));
        }
        write(f / (std::string("kept") + writers[w].ending), "mine");
        fs::permissions(f / (std::string("kept") + writers[w].ending), fs::perms::owner_read | fs::perms::group_read);
        write(f / "pointed", "pointed to");
        fs::create_symlink("pointed", f / (std::string("linked") + writers[w].ending));
        write(f / "pointed-kept", "kept, pointed to");
        fs::permissions(f / "pointed-kept", fs::perms::owner_read | fs::perms::group_read);
        fs::create_symlink("pointed-kept", f / (std::string("linked-kept") + writers[w].ending));
        auto add = [&](Case c, const fs::path& target, const std::string& name = std::string()) {
            std::string a = writers[w].args;
            a.replace(a.find("%T"), 2, q(target));
            if (const auto at = a.find("%I"); at != std::string::npos) a.replace(at, 2, q(f / in));
            runs.push_back({w, c, target, name});
            args.push_back(common(mine) + expand(a));
        };
        for (Case c : {same, hard, link, settings_file, kept, linked, linked_kept, own_folder, long_name}) {
            if (in.empty() && c <= link) continue;
            switch (c) {
                case same: add(c, f / in); break;
                case hard: add(c, f / ("hard-" + in)); break;
                case link: add(c, f / ("link-" + in)); break;
                case settings_file:
                    // (A picture's name ends in ".svg": no settings file is one.)
                    if (writers[w].ending != std::string(".svg"))
                        for (const std::string& name : settingsFiles) add(c, mine / name, name);
                    break;
                case own_folder:
                    // One writer of each kind of output is enough for it.
                    if (writers[w].ending == std::string(".txt") || writers[w].ending == std::string(".hse"))
                        add(c, f / settingsFiles[w % settingsFiles.size()], settingsFiles[w % settingsFiles.size()]);
                    break;
                case kept: add(c, f / (std::string("kept") + writers[w].ending)); break;
                case linked: add(c, f / (std::string("linked") + writers[w].ending)); break;
                case linked_kept: add(c, f / (std::string("linked-kept") + writers[w].ending)); break;
                case long_name: add(c, f / (std::string(236, 'n') + writers[w].ending)); break;
            }
        }
    }
    const std::vector<Outcome> outcomes = run_all(args);
    for (std::size_t k = 0; k < runs.size(); ++k) {
        const Run& r = runs[k];
        const Outcome& o = outcomes[k];
        const fs::path f = root / ("w" + std::to_string(r.writer));
        const std::string in = writers[r.writer].input;
        const std::string what = std::string(writers[r.writer].args) + " | " + names[r.c] + "\n" + o.out;
        if (r.c == linked || r.c == linked_kept) {
            // The link replaced by the file written; the file it named kept
            // (written or not).
            EXPECT_EQ(o.rc, 0) << what;
            EXPECT_FALSE(fs::is_symlink(r.target)) << what;
            EXPECT_TRUE(fs::is_regular_file(r.target)) << what;
            EXPECT_EQ(read(f / "pointed"), "pointed to") << what;
            EXPECT_EQ(read(f / "pointed-kept"), "kept, pointed to") << what;
            continue;
        }
        if (r.c == own_folder) {
            EXPECT_EQ(o.rc, 0) << what;
            EXPECT_TRUE(fs::is_regular_file(r.target)) << what;
            continue;
        }
        EXPECT_EQ(o.rc, 1) << what;
        switch (r.c) {
            case same:
            case hard:
            case link:
                EXPECT_TRUE(has(o, "not saved: " + r.target.string() + " is ")) << what;
                EXPECT_TRUE(has(o, reads)) << what;
                break;
            case settings_file:
                EXPECT_TRUE(has(o, "not saved: " + r.target.string() + " is " + r.target.string() + reads)) << what;
                if (r.settings != "CONFIG.QOR") EXPECT_FALSE(fs::exists(r.target)) << what;
                break;
            case kept:
                EXPECT_TRUE(has(o, "not saved: " + r.target.string() + " is write-protected (Permission denied)"))
                    << what;
                EXPECT_EQ(read(r.target), "mine") << what;
                break;
            case long_name:
                EXPECT_TRUE(has(o, " is too long to be written (236 characters before its extension, at most ")) << what;
                EXPECT_FALSE(fs::exists(r.target)) << what;
                break;
            default: break;
        }
        // Nothing was written: the inputs, the settings and the folder as they were.
        if (!in.empty()) EXPECT_EQ(read(f / in), read(src / in)) << what;
        EXPECT_TRUE(fs::is_symlink(f / ("link-" + in)) || in.empty()) << what;
        // (The settings a run of the writer that succeeded wrote itself.)
        EXPECT_EQ(read(f / "U" / "CONFIG.QOR").substr(0, 40), settings.substr(0, 40)) << what;
        EXPECT_NE(read(f / "U" / "CONFIG.QOR").find("\nALTPTH3"), std::string::npos) << what;
        for (const std::string& name : settingsFiles)
            if (name != "CONFIG.QOR" && name != "LANGUAGE.QOR") EXPECT_FALSE(fs::exists(f / "U" / name)) << what;
    }
    for (std::size_t w = 0; w < std::size(writers); ++w)
        for (const auto& e : fs::recursive_directory_iterator(root / ("w" + std::to_string(w))))
            EXPECT_EQ(e.path().string().find(".tmp~"), std::string::npos) << e.path();
}


// A folder on the way to the program folder that does not list (a disk
// error): the library the wizard reads there is lost as a file that does
// not read, the run stops naming it, and the settings keep the fuels they
// counted (they were saved as the 5 of no library).
TEST_F(OutputInput, AFolderThatDoesNotListLeavesTheSettingsAsTheyWere) {
    if (!strace_works()) GTEST_SKIP() << "strace cannot trace here";
    ASSERT_EQ(go("--wizard " + answers() + " --save %U/a.hdf").rc, 0);
    const std::string settings = read(user / "CONFIG.QOR");
    ASSERT_NE(settings.find(" 70 "), std::string::npos) << settings;
    const Outcome r = traced("-e trace=getdents64 -e inject=getdents64:error=EIO -P " + q(root.parent_path()),
                             "--wizard " + answers() + " --save %U/b.hdf");
    EXPECT_EQ(r.rc, 1) << r.out;
    EXPECT_TRUE(has(r, "could not be read (Input/output error); the run stops")) << r.out;
    EXPECT_EQ(read(user / "CONFIG.QOR"), settings);
    EXPECT_FALSE(fs::exists(user / "b.hdf"));
}

// A save killed before its rename left its temporary beside the file: the
// next run that writes into that folder removes it; one of a live run (this
// test's own process) and a file of the user's that only looks alike stay.
TEST_F(OutputInput, TheNextRunRemovesATemporaryAKilledSaveLeft) {
    const fs::path f = root / "elsewhere";
    fs::create_directories(f);
    const pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ASSERT_GT(gone, 0);
    ::waitpid(gone, nullptr, 0);
    const fs::path stray = f / ("h.hse.ruvovar-" + std::to_string(gone) + "-AbC123.tmp~");
    const fs::path live = f / ("o.hse.ruvovar-" + std::to_string(::getpid()) + "-AbC123.tmp~");
    const fs::path mine = f / "notes.ruvovar-x.tmp~";
    for (const fs::path& p : {stray, live, mine}) write(p, "left");
    const Outcome r = go("--to-hse %P/Reference.hdf --save " + q(f / "other.hse"));
    EXPECT_EQ(r.rc, 0) << r.out;
    EXPECT_FALSE(fs::exists(stray));
    EXPECT_TRUE(fs::exists(live));
    EXPECT_TRUE(fs::exists(mine));
}


// A library the run loads while it works (the fuel-cost library the
// settings name, which the wizard prices the house with) is a file it
// reads: never the file it writes, under any name.
TEST_F(OutputInput, ALibraryTheRunLoadsIsNeverItsOutput) {
    ASSERT_EQ(go("--wizard " + answers() + " --save %U/a.hdf").rc, 0);
    // (The settings hold a library's name in 32 letters: a path of the
    // case's folder that fits.)
    const fs::path lib = root / "m.flc";
    if (lib.string().size() > 32) GTEST_SKIP() << "the temporary folder's path is too long for the settings' field";
    fs::copy_file(program / "StdLibs" / "FuelLib.flc", lib);
    fs::create_hard_link(lib, root / "other-name.flc");
    std::string settings = read(user / "CONFIG.QOR");
    const std::size_t at = settings.find("FUELLIB");
    ASSERT_NE(at, std::string::npos);
    settings.replace(at, settings.find('\n', at) - at, "FUELLIB  " + lib.string());
    write(user / "CONFIG.QOR", settings);
    const std::string before = read(lib);
    const Outcome r = go("--wizard " + answers() + " --save %R/other-name.flc");
    EXPECT_EQ(r.rc, 1) << r.out;
    EXPECT_TRUE(has(r, "not saved: " + (root / "other-name.flc").string() + " is " + lib.string() +
                           ", which this run reads"))
        << r.out;
    EXPECT_EQ(read(lib), before);
}

}  // namespace
