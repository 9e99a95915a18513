// The program run as the last reliability audit ran it: fuel-cost files
// with accented names through export and import, files that are pipes or
// devices or never end where a house or a rate file is named, and what a
// new house names.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>
#include <vector>

#include "cli_support.h"

namespace {
using namespace cli_test;

using Reliability = Command;

// A rate file whose names and descriptions hold accented letters.
const char* const kAccented =
    "    2     \"Rates.CST\"\r\n"
    "\"(1x,a8, 3x, a30, 2x, 2i3,   5(f8.1,f10.3) )~\"\r\n"
    "\"QC-ÉLEC \",\"Hydro-Québec tarif D          \",  1  1     0.0    14.040  1215.0     0.110 99999.0     0.103"
    "     0.0     0.000     0.0     0.000\r\n"
    "\"GAZ-É   \",\"Énergir résidentiel           \",  2  4     0.0    17.000 99999.0     0.600     0.0     0.000"
    "     0.0     0.000     0.0     0.000\r\n";

// Accented names go out with --fuel-export and come back with
// --fuel-import as they were: names, descriptions, prices and block limits
// in their columns, and the second export the same bytes as the first.
TEST_F(Reliability, AccentedRateNamesThroughExportAndImport) {
    std::ofstream(root / "in.CST", std::ios::binary) << kAccented;
    const std::string u = data() + "--user-data " + q(user);
    Outcome r = run(u + " --fuel-import " + q(root / "in.CST") + " --save " + q(root / "a.flc"));
    ASSERT_EQ(r.rc, 0) << r.out;
    r = run(u + " --fuel-export " + q(root / "a.flc") + " --save " + q(root / "x.CST"));
    ASSERT_EQ(r.rc, 0) << r.out;
    const std::string once = read(root / "x.CST");
    EXPECT_NE(once.find("\"QC-ÉLEC \",\"Hydro-Québec tarif D          \",  1  1     0.0    14.040  1215.0     0.110"
                        " 99999.0     0.103"),
              std::string::npos)
        << once;
    EXPECT_NE(once.find("\"GAZ-É   \",\"Énergir résidentiel           \",  2  4     0.0    17.000 99999.0     0.600"),
              std::string::npos)
        << once;
    r = run(u + " --fuel-import " + q(root / "x.CST") + " --save " + q(root / "b.flc"));
    ASSERT_EQ(r.rc, 0) << r.out;
    r = run(u + " --fuel-export " + q(root / "b.flc") + " --save " + q(root / "x.CST"));
    ASSERT_EQ(r.rc, 0) << r.out;
    const std::string twice = read(root / "x.CST");
    EXPECT_EQ(twice, once);
}

// --fuel-import takes only a regular file of a rate file's size that
// holds at least one rate: a pipe, a device, an empty, a garbage and a
// 300 MB file are refused at once, and no library is written.
TEST_F(Reliability, FuelImportRefusesWhatHoldsNoRate) {
    const fs::path fifo = root / "pipe", empty = root / "empty.CST", junk = root / "junk.CST", big = root / "big.CST";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::ofstream(empty).flush();
    std::ofstream(junk) << "garbage\nmore garbage\n";
    std::ofstream(big).flush();
    fs::resize_file(big, std::uintmax_t(300) << 20);  // sparse
    for (const fs::path& f : {fifo, fs::path("/dev/zero"), empty, junk, big}) {
        SCOPED_TRACE(f);
        const Outcome r = run(data() + "--user-data " + q(user) + " --fuel-import " + q(f) + " --save " + q(root / "o.flc"));
        EXPECT_EQ(r.rc, 1) << r.out;
        EXPECT_EQ(r.out.find("rates written"), std::string::npos) << r.out;
        EXPECT_FALSE(fs::exists(root / "o.flc"));
    }
    // A library far larger than any fuel-cost library is not read whole.
    std::ofstream(root / "big.flc").flush();
    fs::resize_file(root / "big.flc", std::uintmax_t(300) << 20);  // sparse
    const Outcome r = run(data() + "--user-data " + q(user) + " --fuel-export " + q(root / "big.flc") + " --save " +
                          q(root / "o.CST"));
    EXPECT_EQ(r.rc, 1) << r.out;
    EXPECT_FALSE(fs::exists(root / "o.CST"));
}

// A house named as a pipe or a device is refused at once, house data file
// or house file, never opened in a way that waits for a writer.
TEST_F(Reliability, CalculateRefusesPipesAndDevicesAtOnce) {
    for (const char* name : {"pipe.hdf", "pipe.hse"}) ASSERT_EQ(::mkfifo((root / name).c_str(), 0600), 0);
    for (const fs::path& f : {root / "pipe.hdf", root / "pipe.hse", fs::path("/dev/zero")}) {
        SCOPED_TRACE(f);
        const Outcome r = run(data() + "--user-data " + q(user) + " --calculate " + q(f));
        EXPECT_EQ(r.rc, 1) << r.out;
        EXPECT_NE(r.out.find("not a regular file"), std::string::npos) << r.out;
    }
}

// The comparison report writes the houses' file names as text: a name
// that reads as markup stays text on the page.
TEST_F(Reliability, ComparisonEscapesFileNames) {
    const fs::path odd = root / "<img src=x onerror=alert(1)>.hdf";
    fs::copy_file(program / "Reference.hdf", odd);
    const Outcome r = run(data() + "--user-data " + q(user) + " --report comparison --report-of " +
                          q(odd.string() + "," + (program / "Reference.hdf").string()));
    ASSERT_EQ(r.rc, 0) << r.out;
    // The report's path is the last line the command prints.
    std::string path = r.out.substr(0, r.out.find_last_not_of('\n') + 1);
    path = path.substr(path.find_last_of('\n') + 1);
    ASSERT_EQ(fs::path(path).parent_path(), user / "Reports") << r.out;
    const std::string page = read(path);
    EXPECT_EQ(page.find("<img src=x"), std::string::npos);
    EXPECT_NE(page.find("&lt;img src=x onerror=alert(1)&gt;"), std::string::npos);
}

// A fuel-cost report of a file that gives no rate fails and writes no
// report; the bundled library's report is written.
TEST_F(Reliability, FuelCostReportOfGarbageFails) {
    std::ofstream(root / "junk.flc") << "garbage\n";
    const std::string u = data() + "--user-data " + q(user) + " --report fuel-cost";
    Outcome r = run(u + " --report-of " + q(root / "junk.flc"));
    EXPECT_EQ(r.rc, 1) << r.out;
    EXPECT_FALSE(fs::exists(user / "Reports" / "junk-fuel-cost.htm"));
    r = run(u);
    EXPECT_EQ(r.rc, 0) << r.out;
    EXPECT_TRUE(fs::exists(user / "Reports" / "FuelLib-fuel-cost.htm"));
}

// The program under strace (for its system calls, or to kill it at one of
// them); false when strace cannot trace here.
bool strace_works() {
    static const bool ok = std::system("strace -qq -o /dev/null true >/dev/null 2>&1") == 0;
    return ok;
}
// The start of a traced run (the leak checker of a sanitizer build cannot
// work under a tracer).
std::string traced(const std::string& options) {
    return "ASAN_OPTIONS=detect_leaks=0 strace -f -qq " + options + " \"" + RUVOVAR_BIN + "\" ";
}

// A save reaches the disk before its name replaces the old file's, and the
// folder's entry after: the temporary is flushed, renamed over the target,
// then the folder is flushed.
TEST_F(Reliability, SavesAreFlushedBeforeAndAfterTheRename) {
    if (!strace_works()) GTEST_SKIP() << "strace cannot trace here";
    const fs::path house = root / "w.hdf", log = root / "calls.txt";
    const std::string cmd = traced("-e trace=openat,fsync,rename -o " + q(log)) + data() + "--user-data " + q(user) + " --wizard " + q(answers()) + " --save " + q(house) +
                            " >/dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    std::ifstream in(log);
    std::string line, temp, temp_fd;
    bool temp_synced = false, renamed = false, folder_synced = false;
    while (std::getline(in, line)) {
        const std::string target = "\"" + house.string() + "\"";
        if (!renamed && line.find("openat(") != std::string::npos && line.find(house.string() + ".ruvovar-") != std::string::npos) {
            const auto eq = line.rfind("= ");
            temp_fd = line.substr(eq + 2);
            temp_synced = false;
        } else if (!renamed && !temp_fd.empty() && line.find("fsync(" + temp_fd + ")") != std::string::npos) {
            temp_synced = true;
        } else if (line.find("rename(") != std::string::npos && line.find(", " + target) != std::string::npos) {
            renamed = true;
            EXPECT_TRUE(temp_synced) << "renamed before the temporary was flushed";
        } else if (renamed && line.find("fsync(") != std::string::npos) {
            folder_synced = true;
        }
    }
    EXPECT_TRUE(renamed);
    EXPECT_TRUE(folder_synced) << "the folder was not flushed after the rename";
}

// What a traced run flushed (fsync) and renamed, by path, in order.
struct DiskCalls {
    std::vector<std::string> flushed, renamed;  // renamed: "FROM -> TO"
};
DiskCalls disk_calls(const fs::path& log) {
    DiskCalls c;
    std::map<std::string, std::string> open;  // "PID FD" -> path
    std::ifstream in(log);
    static const std::regex opened(R"re(^(\d+) +openat\([^"]*"([^"]*)".* = (\d+)$)re"),
        flushed(R"re(^(\d+) +fsync\((\d+)\) += 0)re"), renamed(R"re(^\d+ +rename\("([^"]*)", "([^"]*)"\) += 0)re");
    std::smatch m;
    for (std::string line; std::getline(in, line);) {
        if (std::regex_search(line, m, opened)) open[m[1].str() + " " + m[3].str()] = m[2];
        else if (std::regex_search(line, m, flushed)) c.flushed.push_back(open[m[1].str() + " " + m[2].str()]);
        else if (std::regex_search(line, m, renamed)) c.renamed.push_back(m[1].str() + " -> " + m[2].str());
    }
    return c;
}

// Only what a user keeps waits on the disk: the copies and outputs of a
// run's private working folder (removed when it ends) are never flushed,
// the folder's probe neither, and settings that did not change are not
// written again; the files a run delivers are flushed before their rename
// and their folder after.
TEST_F(Reliability, OnlyTheFilesKeptWaitOnTheDisk) {
    if (!strace_works()) GTEST_SKIP() << "strace cannot trace here";
    const std::string u = data() + "--user-data " + q(user) + " ";
    const std::string house1 = q(program / "House1.Hdf"), brick = q(program / "OldBrick.Hdf");
    struct Case {
        std::string args;
        std::vector<std::string> kept;  // the files flushed, each with its folder after
    } cases[] = {
        {"--calculate " + house1, {"Browse.Rpt"}},
        {"--compare " + house1 + " --house2 " + brick, {"Browse.Rpt"}},
        {"--export standard --export-house " + house1, {"House1.TSV"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        // The second run of a command finds the settings its first saved.
        ASSERT_EQ(run(u + c.args).rc, 0);
        const fs::path log = root / "calls.txt";
        const std::string cmd = traced("-e trace=openat,fsync,rename -o " + q(log)) + u + c.args + " >/dev/null 2>&1";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
        const DiskCalls calls = disk_calls(log);
        for (const std::string& f : calls.flushed) {
            // A scratch file is flushed only as it is delivered.
            const bool delivered = std::any_of(calls.renamed.begin(), calls.renamed.end(), [&](const std::string& r) {
                return r.rfind(f + " -> ", 0) == 0 && r.find(".ruvovar-work.", f.size()) == std::string::npos;
            });
            EXPECT_TRUE(f.find(".ruvovar-work.") == std::string::npos || delivered) << "a scratch file flushed: " << f;
            EXPECT_EQ(f.find("write-test"), std::string::npos) << "the probe flushed: " << f;
        }
        for (const std::string& r : calls.renamed)
            EXPECT_EQ(r.find("CONFIG.QOR"), std::string::npos) << "unchanged settings written again: " << r;
        for (const std::string& name : c.kept) {
            const std::string target = (user / name).string();
            std::size_t at = 0;
            for (; at < calls.renamed.size(); ++at)
                if (calls.renamed[at].size() > target.size() &&
                    calls.renamed[at].compare(calls.renamed[at].size() - target.size(), target.size(), target) == 0)
                    break;
            ASSERT_LT(at, calls.renamed.size()) << name << " not delivered";
            const std::string from = calls.renamed[at].substr(0, calls.renamed[at].find(" -> "));
            const auto f = std::find(calls.flushed.begin(), calls.flushed.end(), from);
            EXPECT_NE(f, calls.flushed.end()) << from << " renamed unflushed";
            EXPECT_NE(std::find(f, calls.flushed.end(), user.string()), calls.flushed.end())
                << "the folder not flushed after " << name;
        }
    }
}

// A save killed at any one of its writes leaves the old file whole or the
// new one whole; the next run removes what the killed one left.
TEST_F(Reliability, KilledAtTheNthWriteLeavesOldOrNew) {
    if (!strace_works()) GTEST_SKIP() << "strace cannot trace here";
    const fs::path house = user / "w.hdf";
    const std::string save = data() + "--user-data " + q(user) + " --wizard " + q(answers()) + " --save " + q(house);
    std::ofstream(house, std::ios::binary) << "the old house";
    ASSERT_EQ(run(save).rc, 0);
    const std::string fresh = read(house);
    ASSERT_FALSE(fresh.empty());
    int killed = 0;
    for (int n = 1; n <= 40; ++n) {
        SCOPED_TRACE(n);
        std::ofstream(house, std::ios::binary | std::ios::trunc) << "the old house";
        const std::string cmd =
            traced("-o /dev/null -e trace=write -e inject=write:signal=KILL:when=" + std::to_string(n)) + save +
            " >/dev/null 2>&1";
        const int st = std::system(cmd.c_str());
        const std::string left = read(house);
        // A whole new house differs from the first only in the time it was made.
        auto whole = [&] {
            if (left.size() != fresh.size()) return false;
            for (std::size_t i = 0; i < left.size(); ++i)
                if (left[i] != fresh[i] && !(std::isdigit((unsigned char)left[i]) && std::isdigit((unsigned char)fresh[i])))
                    return false;
            return true;
        };
        EXPECT_TRUE(left == "the old house" || whole()) << left.size() << " bytes left";
        if (st == 0) break;  // no n-th write: the run ended whole
        ++killed;
    }
    EXPECT_GT(killed, 3);
    ASSERT_EQ(run(data() + "--user-data " + q(user) + " --stations").rc, 0);
    for (const auto& e : fs::directory_iterator(user))
        EXPECT_EQ(e.path().filename().string().find(".tmp~"), std::string::npos) << e.path();
}

// A user folder that fills up while a report copies a house in (here a
// file-size limit ends the run at the point the folder would be full)
// leaves no cut copy under a house's name; the next run removes the
// temporary.
TEST_F(Reliability, FullUserFolderLeavesNoCutHouseCopy) {
    const fs::path house = root / "big.hdf";
    fs::copy_file(program / "Reference.hdf", house);
    fs::resize_file(house, 100000);
    const std::string cmd = "ulimit -f 40; exec \"" + std::string(RUVOVAR_BIN) + "\" " + data() + "--user-data " +
                            q(user) + " --report full --report-of " + q(house) + " >/dev/null 2>&1";
    EXPECT_NE(std::system(cmd.c_str()), 0);
    for (const auto& e : fs::directory_iterator(user))
        if (e.path().extension() == ".hdf") EXPECT_EQ(read(e.path()), read(house)) << e.path() << " is cut";
    ASSERT_EQ(run(data() + "--user-data " + q(user) + " --stations").rc, 0);
    for (const auto& e : fs::directory_iterator(user))
        EXPECT_EQ(e.path().filename().string().find(".tmp~"), std::string::npos) << e.path();
}

// --open hands the written report to the desktop's opener (here a
// stand-in that notes what it was given), as an argument, with no shell.
TEST_F(Reliability, OpenHandsTheReportToTheDesktop) {
    const fs::path bin = root / "bin", noted = root / "opened.txt";
    fs::create_directories(bin);
    std::ofstream(bin / "xdg-open") << "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" << noted.string() << "'\n";
    fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    const std::string cmd = "PATH=" + q(bin) + ":\"$PATH\" \"" + std::string(RUVOVAR_BIN) + "\" " + data() +
                            "--user-data " + q(user) + " --report fuel-cost --open 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    EXPECT_EQ(read(noted), (user / "Reports" / "FuelLib-fuel-cost.htm").string() + "\n");
}

}  // namespace
