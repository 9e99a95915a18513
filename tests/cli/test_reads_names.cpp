// What a run reads and what it shows of names: a settings file of the
// user's that is damaged or does not read; a read that fails, told with the
// file and the system's reason whatever command reads it; names holding
// control characters, shown as escapes on the terminal and in the pages; an
// absurd value of a house file refused naming its field; a message that
// cannot be written to standard error fails the run.
#include "test_common.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cli_support.h"

namespace {
using namespace cli_test;

using ReadsNames = Command;

bool has(const Outcome& r, const std::string& part) { return r.out.find(part) != std::string::npos; }

Outcome shell(const std::string& cmd) { return program_test::run_shell(cmd); }

// The program run with `args`, without the leak check, followed by `tail`
// (its redirections: " 2>&1" to read its messages).
Outcome plain(const std::string& args, const std::string& tail = " 2>&1") {
    return shell("ASAN_OPTIONS=detect_leaks=0 timeout -s KILL 120 \"" + std::string(RUVOVAR_BIN) + "\" " + args + tail);
}

// A traced run failing the calls `calls` ("read,pread64") of `file` with
// EIO, those `when` says ("" every one, "2+" all but the first).
Outcome failing(const std::string& calls, const fs::path& file, const std::string& args, const std::string& when = "") {
    return shell("ASAN_OPTIONS=detect_leaks=0 timeout -s KILL 120 " +
                 strace_command("-o /dev/null -P " + q(file) + " -e trace=" + calls + " -e inject=" + calls +
                                ":error=EIO" + (when.empty() ? "" : ":when=" + when)) +
                 " \"" + RUVOVAR_BIN + "\" " + args + " 2>&1");
}

TEST_F(ReadsNames, ADamagedSettingsFileIsTakenAsNewAndKeepsTheCosts) {
    const std::string calc = data() + "--user-data " + q(user) + " --calculate " + bundled("Reference.hdf");
    ASSERT_EQ(run(calc).rc, 0);
    const std::string fresh = read(user / "CONFIG.QOR");
    ASSERT_NE(fresh.find("ALTPTH1  Dat\\"), std::string::npos) << fresh;
    const std::string report = read(user / "Browse.Rpt");
    for (const std::string& damaged : {std::string(), std::string("hello"), report}) {
        SCOPED_TRACE("\"" + damaged.substr(0, 20) + "\"");
        write(user / "CONFIG.QOR", damaged);
        const Outcome r = run(calc);
        EXPECT_EQ(r.rc, 0) << r.out;
        EXPECT_TRUE(has(r, "ruvovar: The settings file " + (user / "CONFIG.QOR").string() + " holds no setting")) << r.out;
        // The fuel costs are those of a sound settings file.
        EXPECT_TRUE(has(r, "1294.63 $")) << r.out;
        EXPECT_FALSE(has(r, "cost not computed")) << r.out;
        EXPECT_EQ(read(user / "CONFIG.QOR"), fresh);
        // Mended: the next run says nothing of it.
        EXPECT_FALSE(has(run(calc), "holds no setting"));
    }
    // The warning that cannot be written fails the run; once the file is
    // mended the same run passes.
    write(user / "CONFIG.QOR", "");
    EXPECT_EQ(plain(calc, " >/dev/null 2>/dev/full").rc, 1);
    EXPECT_EQ(plain(calc, " >/dev/null 2>/dev/full").rc, 0);
    // A settings file that does not read stops the run: nothing is
    // calculated from the defaults, and the file is kept.
    if (!strace_works()) GTEST_SKIP() << "strace cannot trace here";
    const Outcome eio = failing("read,pread64", user / "CONFIG.QOR", calc);
    EXPECT_EQ(eio.rc, 1) << eio.out;
    EXPECT_TRUE(has(eio, "cannot read " + (user / "CONFIG.QOR").string() + ": Input/output error")) << eio.out;
    EXPECT_FALSE(has(eio, "Annual space heating")) << eio.out;
    EXPECT_EQ(read(user / "CONFIG.QOR"), fresh);
}

// Every command's input whose read fails, or that cannot be reached, is
// told with its name and the system's reason, exit 1 (never a file "of the
// wrong kind", a usage error or nothing).
TEST_F(ReadsNames, AFailedReadIsToldWithTheFileAndTheSystemsReason) {
    fs::copy_file(program / "Reference.hdf", user / "q.hdf");
    fs::copy_file(program / "Reference.hse", user / "q.hse");
    fs::copy_file(program / "Dat" / "FuelLib.FLC", user / "f.flc");
    fs::copy_file(program / "StdLibs" / "econLib.eda", user / "e.eda");
    fs::copy_file(program / "WTH910.Dir", user / "W.DIR");
    write(user / "costs.txt", "x 100\n");
    struct Case {
        const char* file;
        std::string args;
    };
    const std::vector<Case> cases = {
        {"q.hdf", "--calculate %U/q.hdf"},
        {"q.hse", "--check %U/q.hse"},
        {"q.hdf", "--import %U/q.hdf --save %U/i.hse"},
        {"W.DIR", "--weather-library %U/W.DIR --save %U/w.wea"},
        {"f.flc", "--report fuel-cost --report-of %U/f.flc"},
        {"e.eda", "--report economics --report-of %U/e.eda"},
        {"q.hse", "--new-house --template %U/q.hse --save %U/n.hse"},
        {"f.flc", "--fuel-export %U/f.flc --save %U/x.CST"},
        {"f.flc", "--library-report %U/f.flc"},
        {"costs.txt", "--upgrade-measures %P/ReferenceUpgraded.hdf --costs %U/costs.txt"},
        {"q.hdf", "--rating-export %U/q.hdf --upgraded %P/ReferenceUpgraded.hdf"},
    };
    auto filled = [&](std::string a) {
        for (std::size_t at; (at = a.find("%U")) != std::string::npos;) a.replace(at, 2, user.string());
        for (std::size_t at; (at = a.find("%P")) != std::string::npos;) a.replace(at, 2, program.string());
        return data() + "--user-data " + q(user) + " " + a;
    };
    // A loop of links is no file "not found".
    fs::create_symlink(user / "loop2", user / "loop1");
    fs::create_symlink(user / "loop1", user / "loop2");
    for (const char* args : {"--calculate %U/loop1", "--check %U/loop1"}) {
        const Outcome r = run(filled(args));
        EXPECT_EQ(r.rc, 1) << args << r.out;
        EXPECT_TRUE(has(r, (user / "loop1").string() + " cannot be read: Too many levels of symbolic links")) << r.out;
    }
    // A name past the system's limits is said so, not as a folder not there.
    const Outcome longName = run(filled("--plot-demo /tmp/" + std::string(4243, 'a') + ".svg"));
    EXPECT_EQ(longName.rc, 1) << longName.out;
    EXPECT_TRUE(has(longName, "the path of /tmp/aaa")) << longName.out;
    if (!strace_works()) GTEST_SKIP() << "strace cannot trace here";
    // A file of the program's that does not read stops the run, naming it.
    const Outcome table = failing("read,pread64", program / "espr" / "locations.txt", filled("--export-model %P/Reference.hse"));
    EXPECT_EQ(table.rc, 1) << table.out;
    EXPECT_TRUE(has(table, (program / "espr" / "locations.txt").string() + " could not be read (Input/output error)"))
        << table.out;
    EXPECT_FALSE(has(table, "missing")) << table.out;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const Outcome r = failing("read,pread64", user / c.file, filled(c.args));
        EXPECT_EQ(r.rc, 1) << r.out;
        EXPECT_TRUE(has(r, "ruvovar: " + (user / c.file).string() + " cannot be read: Input/output error")) << r.out;
        // Its first read goes through, every later one fails: the reader
        // that then finds nothing in it says why, not that it is a file of
        // another kind.
        const Outcome later = failing("read,pread64", user / c.file, filled(c.args), "2+");
        EXPECT_EQ(later.rc, 1) << later.out;
        EXPECT_TRUE(has(later, (user / c.file).string())) << later.out;
        EXPECT_TRUE(has(later, "Input/output error")) << later.out;
        for (const char* wrong : {"of a version this program imports", "gave no city", "holds no fuel-cost rate",
                                  "could not be read as an economics file", "expected a measure"})
            EXPECT_FALSE(has(later, wrong)) << later.out;
    }
}

// The house's stored name and the file's name are shown with their control
// characters as escapes: an escape sequence in them never reaches the
// terminal or a page, and a line end never splits the "House:" line.
TEST_F(ReadsNames, ControlCharactersOfNamesShowAsEscapes) {
    std::string bytes = read(program / "Reference.hdf");
    const std::size_t at = bytes.find("Reference house");
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at, 15, std::string("R\x1b]0;T\x07\x1b[2J\nxab", 15));
    const fs::path house = user / "h\x1b[31m\nx.hdf";
    write(house, bytes);
    const std::string u = data() + "--user-data " + q(user) + " ";
    const Outcome r = run(u + "--calculate " + q(house));
    ASSERT_EQ(r.rc, 0) << r.out;
    EXPECT_EQ(r.out.find('\x1b'), std::string::npos) << r.out;
    EXPECT_TRUE(has(r, "House:    R\\x1b]0;T\\x07\\x1b[2J\\nxab (" + (user / "h\\x1b[31m\\nx.hdf").string() + ")\n"))
        << r.out;
    // A house file (.hse) of such a name: every line the run prints.
    ASSERT_EQ(run(u + "--to-hse " + q(house) + " --save " + q(user / "h\x1b[2J.hse")).rc, 0);
    const Outcome hse = run(u + "--calculate " + q(user / "h\x1b[2J.hse"));
    ASSERT_EQ(hse.rc, 0) << hse.out;
    EXPECT_EQ(hse.out.find('\x1b'), std::string::npos) << hse.out;
    EXPECT_TRUE(has(hse, (user / "h\\x1b[2J.hse").string())) << hse.out;
    const Outcome page = run(u + "--report full --report-of " + q(house));
    ASSERT_EQ(page.rc, 0) << page.out;
    EXPECT_EQ(page.out.find('\x1b'), std::string::npos) << page.out;
    const fs::path written = user / "Reports" / "h\x1b[31m\nx-full.htm";
    ASSERT_TRUE(fs::is_regular_file(written)) << page.out;
    const std::string html = read(written);
    EXPECT_EQ(html.find('\x1b'), std::string::npos);
    EXPECT_NE(html.find("R\\x1b]0;T\\x07\\x1b[2J\\nxab"), std::string::npos);
}

// A house file whose building height is no house's is refused by --check
// and by --calculate, naming the field; the height at its bound passes.
TEST_F(ReadsNames, AnAbsurdHeightIsRefusedNamingItsField) {
    const std::string hse = read(program / "Reference.hse");
    float height = 5.5f;
    std::string stored(reinterpret_cast<const char*>(&height), 4);
    const std::size_t at = hse.find(stored);
    ASSERT_NE(at, std::string::npos);
    ASSERT_EQ(hse.find(stored, at + 1), std::string::npos) << "the height is not the one 5.5 of the file";
    const std::string u = data() + "--user-data " + q(user) + " ";
    struct Case {
        float value;
        const char* shown;
    } cases[] = {{1e25f, "1e+25"}, {1.0f / 0.0f, "infinity"}, {std::strtof("nan", nullptr), "NaN"}, {1000.5f, "1000.5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        std::string bytes = hse;
        bytes.replace(at, 4, std::string(reinterpret_cast<const char*>(&c.value), 4));
        write(user / "h.hse", bytes);
        const std::string said = "RAWDAT.AIM2R(2) (the building height) is " + std::string(c.shown) + ", not a value within 0 .. 1000 m";
        const Outcome check = run(u + "--check " + q(user / "h.hse"));
        EXPECT_EQ(check.rc, 1) << check.out;
        EXPECT_TRUE(has(check, said)) << check.out;
        EXPECT_FALSE(has(check, "No findings.")) << check.out;
        const Outcome calc = run(u + "--calculate " + q(user / "h.hse"));
        EXPECT_EQ(calc.rc, 1) << calc.out;
        EXPECT_TRUE(has(calc, said)) << calc.out;
        EXPECT_TRUE(has(calc, (user / "h.hse").string() + " failed its checks")) << calc.out;
        EXPECT_FALSE(has(calc, "Annual space heating")) << calc.out;
    }
    std::string bytes = hse;
    const float bound = 1000.0f;
    bytes.replace(at, 4, std::string(reinterpret_cast<const char*>(&bound), 4));
    write(user / "h.hse", bytes);
    const Outcome ok = run(u + "--check " + q(user / "h.hse"));
    EXPECT_FALSE(has(ok, "building height")) << ok.out;
}

}  // namespace
