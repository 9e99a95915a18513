// The program run as the last reliability audit ran it: fuel-cost files
// with accented names through export and import, files that are pipes or
// devices or never end where a house or a rate file is named, and what a
// new house names.
#include "test_common.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <utime.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>
#include <random>
#include <vector>

#include "cli_support.h"

namespace {
using namespace cli_test;

using Reliability = Command;

// A folder on a small file system of its own (a tmpfs, where the test runs
// as root and may mount one), to be filled up to the last few bytes; where
// none can be mounted, `mounted` is false and the folder is an ordinary one.
struct SmallDisk {
    fs::path at;
    bool mounted = false;
    explicit SmallDisk(const fs::path& folder) : at(folder) {
        fs::create_directories(at);
        if (::geteuid() == 0)
            mounted = std::system(("mount -t tmpfs -o size=4m ruvovar-test " + q(at) + " 2>/dev/null").c_str()) == 0;
    }
    ~SmallDisk() {
        if (mounted) std::system(("umount -l " + q(at)).c_str());
    }
    // Fills the file system but `left` bytes.
    void leave(std::uintmax_t left) const {
        fs::remove(at / "filler");
        struct statvfs v {};
        ASSERT_EQ(::statvfs(at.c_str(), &v), 0);
        const std::uintmax_t free = std::uintmax_t(v.f_bavail) * v.f_frsize;
        ASSERT_GT(free, left);
        std::ofstream out(at / "filler", std::ios::binary);
        const std::vector<char> block(4096, 'x');
        for (std::uintmax_t n = free - left; n > 0;) {
            const std::size_t k = std::size_t(std::min<std::uintmax_t>(n, block.size()));
            out.write(block.data(), std::streamsize(k));
            n -= k;
        }
    }
};

// The run stopped with a write error at the first byte past `bytes` of
// any one file, as a full disk stops it: the shell's limit on file sizes
// (in blocks of 512 bytes) with its signal ignored, so a write past the
// limit fails with "File too large".
std::string file_size_limit(int bytes) { return "trap '' XFSZ; ulimit -f " + std::to_string(bytes / 512) + ";"; }

// No temporary and no working folder of the program's anywhere in
// `folder` (the lock of a run killed a moment ago aside, which the next
// runs remove once it is a few seconds old).
void no_temporaries_in(const fs::path& folder) {
    for (const auto& e : fs::recursive_directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        if (name.rfind(".ruvovar-run.", 0) != 0) EXPECT_EQ(name.find(".ruvovar-"), std::string::npos) << e.path();
    }
}

// The number of a process that has ended (none runs under it now).
pid_t gone_process() {
    const pid_t p = ::fork();
    if (p == 0) ::_exit(0);
    ::waitpid(p, nullptr, 0);
    return p;
}

// Makes `path` a file holding `text`, its folders with it.
void put(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Sets the file times of `path` `seconds` into the past.
void age(const fs::path& path, int seconds) {
    const std::time_t t = std::time(nullptr) - seconds;
    const struct utimbuf times { t, t };
    ::utime(path.c_str(), &times);
}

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

// A library with a gap in its rate ids (rate 3 deleted), sent through an
// older fuel cost file and imported again (its rates numbered anew from 1),
// prices the two-unit building as before, and the imported names carry no
// padding of the file's field.
TEST_F(Reliability, ABuildingIsPricedAsBeforeAfterItsLibraryGoesThroughAnOlderFile) {
    const fs::path copy = root / "program";
    fs::copy(program, copy, fs::copy_options::recursive);
    const std::string u = "--data " + q(copy) + " --user-data " + q(user);
    auto total = [&] {
        const Outcome r = run(u + " --calculate " + q(copy / "TwoUnit.hse"));
        EXPECT_EQ(r.rc, 0) << r.out;
        std::smatch m;
        EXPECT_TRUE(std::regex_search(r.out, m, std::regex(R"(\n  Total\s+[0-9.]+ GJ\s+([0-9.]+) \$)"))) << r.out;
        return m.empty() ? std::string() : m[1].str();
    };
    const std::string before = total();
    ASSERT_FALSE(before.empty());
    ASSERT_EQ(run(u + " --library " + q(copy / "StdLibs" / "FuelLib.flc") + " --save " + q(root / "lib.txt")).rc, 0);
    std::string text = read(root / "lib.txt");
    const std::size_t third = text.find("\nrate\t3\t");
    ASSERT_NE(third, std::string::npos) << text;
    text.erase(third, text.find('\n', third + 1) - third);
    std::ofstream(root / "gap.txt", std::ios::binary) << text;
    ASSERT_EQ(run(u + " --make-library " + q(root / "gap.txt") + " --save " + q(root / "gap.flc")).rc, 0);
    fs::copy_file(root / "gap.flc", copy / "StdLibs" / "FuelLib.flc", fs::copy_options::overwrite_existing);
    EXPECT_EQ(total(), before);
    Outcome r = run(u + " --fuel-export " + q(root / "gap.flc") + " --save " + q(root / "gap.CST"));
    ASSERT_EQ(r.rc, 0) << r.out;
    r = run(u + " --fuel-import " + q(root / "gap.CST") + " --save " + q(root / "again.flc"));
    ASSERT_EQ(r.rc, 0) << r.out;
    fs::copy_file(root / "again.flc", copy / "StdLibs" / "FuelLib.flc", fs::copy_options::overwrite_existing);
    EXPECT_EQ(total(), before);
    r = run(u + " --library " + q(root / "again.flc"));
    EXPECT_NE(r.out.find("\nrate\t1\t0\t1\tBC-ELEC\tBC Hydro residential 2 steps\t"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find(" \t"), std::string::npos) << r.out;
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
    return "ASAN_OPTIONS=detect_leaks=0 " + strace_command(options) + " \"" + RUVOVAR_BIN + "\" ";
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
        flushed(R"re(^(\d+) +fsync\((\d+)\) += 0)re"), renamed(R"re(^\d+ +rename(?:at2)?\((?:AT_FDCWD, )?"([^"]*)", (?:AT_FDCWD, )?"([^"]*)"[^)]*\) += 0)re");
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
        bool own_settings = false;      // sets a setting for its run and puts the file back
    } cases[] = {
        {"--calculate " + house1, {"Browse.Rpt"}},
        {"--compare " + house1 + " --house2 " + brick, {"Compare.txt"}},
        {"--export standard --export-house " + house1, {"House1.TSV"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        // The second run of a command finds the settings its first saved.
        ASSERT_EQ(run(u + c.args).rc, 0);
        const fs::path log = root / "calls.txt";
        const std::string cmd = traced("-e trace=openat,fsync,rename,renameat2 -o " + q(log)) + u + c.args + " >/dev/null 2>&1";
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
        // (The settings a run writes into its own working folder are its scratch.)
        for (const std::string& r : calls.renamed)
            if (r.find(".ruvovar-work.") == std::string::npos && !c.own_settings)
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

// The comparison's core keeps the house it held in a temporary house file
// while it calculates the others: that file is made, read and removed in
// the run's private working folder, never in the user's data folder.
TEST_F(Reliability, CompareKeepsItsTemporaryHouseInItsWorkingFolder) {
    if (!strace_works()) GTEST_SKIP() << "strace cannot trace here";
    const fs::path log = root / "calls.txt";
    const std::string cmd = traced("-e trace=openat,rename,unlink -o " + q(log)) + data() + "--user-data " + q(user) +
                            " --compare " + q(program / "House1.Hdf") + " --house2 " + q(program / "OldBrick.Hdf") +
                            " >/dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    const std::string calls = read(log);
    std::size_t seen = 0;
    for (std::size_t at = calls.find("LocalTmp.HDF"); at != std::string::npos;
         at = calls.find("LocalTmp.HDF", at + 1)) {
        const std::size_t start = calls.rfind('\n', at) + 1;
        const std::string line = calls.substr(start, calls.find('\n', at) - start);
        EXPECT_NE(line.find(".ruvovar-work."), std::string::npos) << line;
        ++seen;
    }
    EXPECT_GT(seen, 0u) << "the temporary house is not made at all";
    EXPECT_FALSE(fs::exists(user / "LocalTmp.HDF"));
}

// A save killed at any one of its writes leaves the old file whole or the
// new one whole; the next run removes what the killed one left.

// The calls that write a file, in the order a traced run made them: each
// with its name, its count among the calls of that name (what strace's
// "when=" counts), and whether it wrote bytes of the temporary that
// replaces `target` (after the temporary was opened, before its rename).
struct WriteCall {
    std::string name;
    int nth = 0;
    bool inside = false;
};
const char* const kWriteCalls = "write,pwrite64,pwritev,pwritev2,rename,renameat,renameat2,fsync,fdatasync";
std::vector<WriteCall> write_calls(const fs::path& log, const fs::path& target) {
    std::vector<WriteCall> calls;
    std::map<std::string, int> counts;
    std::ifstream in(log);
    std::string line, temp_fd;
    bool renamed = false;
    while (std::getline(in, line)) {
        std::size_t at = line.find_first_not_of("0123456789 ");
        if (at == std::string::npos) continue;
        const std::size_t paren = line.find('(', at);
        if (paren == std::string::npos) continue;
        const std::string name = line.substr(at, paren - at);
        if (name == "openat") {
            if (!renamed && line.find(target.string() + ".ruvovar-") != std::string::npos)
                temp_fd = line.substr(line.rfind("= ") + 2);
            continue;
        }
        WriteCall c{name, ++counts[name], false};
        const std::string fd = line.substr(paren + 1, line.find_first_of(",)", paren) - paren - 1);
        if (name.rfind("rename", 0) == 0 && line.find("\"" + target.string() + "\"") != std::string::npos)
            renamed = true;
        else if (name.find("write") != std::string::npos && !renamed && !temp_fd.empty() && fd == temp_fd)
            c.inside = true;
        calls.push_back(c);
    }
    return calls;
}

// A save killed at any one of the calls that write it (its writes, its
// flushes, its rename) leaves the old file whole or the new one whole, and
// among the kills some fall inside the house's bytes; the next run removes
// what the killed one left.
TEST_F(Reliability, KilledAtTheNthWriteLeavesOldOrNew) {
    if (!strace_works()) GTEST_SKIP() << "strace cannot trace here";
    const fs::path house = user / "w.hdf", log = root / "calls.txt";
    const std::string save = data() + "--user-data " + q(user) + " --wizard " + q(answers()) + " --save " + q(house);
    // A first run leaves the settings and folders every later run finds,
    // so the traced run makes the calls the killed runs make, in order.
    ASSERT_EQ(run(save).rc, 0);
    std::ofstream(house, std::ios::binary | std::ios::trunc) << "the old house";
    const std::string once = traced("-o " + q(log) + " -e trace=openat," + kWriteCalls) + save + " >/dev/null 2>&1";
    ASSERT_EQ(std::system(once.c_str()), 0);
    const std::string fresh = read(house);
    ASSERT_FALSE(fresh.empty());
    const std::vector<WriteCall> calls = write_calls(log, house);
    ASSERT_GT(calls.size(), 3u);
    int killed = 0, inside = 0;
    const fs::path killed_log = root / "killed.txt";
    for (const WriteCall& c : calls) {
        // The killed run is traced too: the sanitizers' own writes (their
        // memory probes) vary from run to run, so whether the call killed
        // wrote the house is read from this run's own calls, and a run
        // killed at another file's call than the one counted is made again
        // at the counted call's number in it (one never reached so is not
        // judged).
        int st = 0;
        const int n = kill_at_counted_call(traced_calls(log, c.name), std::size_t(c.nth - 1), c.nth, killed_log, c.name,
                                           [&](int at) {
                                               std::ofstream(house, std::ios::binary | std::ios::trunc) << "the old house";
                                               const std::string cmd =
                                                   traced("-o " + q(killed_log) + " -e trace=openat," + kWriteCalls +
                                                          " -e inject=" + c.name + ":signal=KILL:when=" + std::to_string(at)) +
                                                   save + " >/dev/null 2>&1";
                                               return std::system(cmd.c_str());
                                           },
                                           st);
        if (n == 0) continue;
        SCOPED_TRACE(c.name + " #" + std::to_string(n));
        const std::string left = read(house);
        // A whole new house differs from the first only in the time it was made.
        EXPECT_TRUE(left == "the old house" || same_but_time(left, fresh)) << left.size() << " bytes left";
        if (st == 0) continue;  // the call was not made this time
        ++killed;
        const std::vector<WriteCall> made = write_calls(killed_log, house);
        const auto last = std::find_if(made.rbegin(), made.rend(), [&](const WriteCall& m) { return m.name == c.name; });
        if (last != made.rend() && last->inside) {
            ++inside;
            EXPECT_EQ(left, "the old house") << "killed while the house was written";
        }
    }
    EXPECT_GT(killed, 3);
    EXPECT_GT(inside, 0) << "no kill fell inside the house's bytes";
    ASSERT_EQ(run(data() + "--user-data " + q(user) + " --stations").rc, 0);
    no_temporaries_in(user);
}

// The report and its readable copy are of one run: a calculation killed at
// any one of the calls that write its files leaves Browse.Rpt and
// Browse.Txt of the previous run, of the new run, or the report of either
// without a copy; never the report of one run beside the copy of another.
// (A run killed while it puts the two in place leaves them for the next
// run to finish: they are looked at once a run has opened the folder.)
TEST_F(Reliability, KilledReportLeavesReportAndCopyOfOneRun) {
    if (!strace_works()) GTEST_SKIP() << "strace cannot trace here";
    const fs::path rpt = user / "Browse.Rpt", txt = user / "Browse.Txt", log = root / "calls.txt";
    const std::string u = data() + "--user-data " + q(user) + " --report --calculate ";
    const std::string calc = u + q(program / "Reference.hdf");
    ASSERT_EQ(run(calc).rc, 0);
    const std::string new_rpt = read(rpt), new_txt = read(txt);
    ASSERT_EQ(run(u + q(program / "ReferenceUpgraded.hdf")).rc, 0);
    const std::string old_rpt = read(rpt), old_txt = read(txt);
    ASSERT_NE(old_rpt.size(), new_rpt.size());
    const std::string once = traced("-o " + q(log) + " -e trace=openat," + kWriteCalls) + calc + " >/dev/null 2>&1";
    ASSERT_EQ(std::system(once.c_str()), 0);
    // Every call that is no plain write (the flushes and renames that
    // replace the two files), and a seeded sample of the writes.
    const std::vector<WriteCall> all = write_calls(log, rpt);
    std::vector<WriteCall> calls;
    std::mt19937 random(103);
    for (const WriteCall& c : all)
        if (c.name.find("write") == std::string::npos || std::uniform_int_distribution<int>(0, int(all.size()) / 20)(random) == 0)
            calls.push_back(c);
    int killed = 0;
    const fs::path killed_log = root / "killed.txt";
    for (const WriteCall& c : calls) {
        // Killed at the call counted (of the same file, the same of that
        // file's calls of its name): a run whose call of that number was
        // another is made again at the counted call's number in it; one
        // never reached so is not judged.
        int st = 0;
        bool restored = true;
        const int n = kill_at_counted_call(
            traced_calls(log, c.name), std::size_t(c.nth - 1), c.nth, killed_log, c.name,
            [&](int at) {
                if (read(rpt) != old_rpt || !fs::exists(txt) || read(txt) != old_txt)
                    restored = restored && run(u + q(program / "ReferenceUpgraded.hdf")).rc == 0;
                const std::string cmd = traced("-o " + q(killed_log) + " -e trace=openat," + c.name + " -e inject=" +
                                               c.name + ":signal=KILL:when=" + std::to_string(at)) +
                                        calc + " >/dev/null 2>&1";
                return std::system(cmd.c_str());
            },
            st);
        ASSERT_TRUE(restored) << "the report before the kill could not be made again";
        if (n == 0) continue;
        SCOPED_TRACE(c.name + " #" + std::to_string(n));
        if (st != 0) ++killed;
        // A run that opens the data folder and writes nothing.
        ASSERT_EQ(run(data() + "--user-data " + q(user) + " --report weather --report-of 0").rc, 2);
        const std::string r = read(rpt);
        const bool copy = fs::exists(txt);
        if (same_but_time(r, new_rpt)) {
            if (copy) EXPECT_TRUE(same_but_time(read(txt), new_txt)) << "the new report beside the old copy";
        } else {
            EXPECT_EQ(r, old_rpt) << "a cut report";
            if (copy) EXPECT_EQ(read(txt), old_txt) << "the old report beside a new copy";
        }
    }
    EXPECT_GT(killed, 3);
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

// A report that a full disk cuts fails the run with the reason and leaves
// the previous report whole (never a cut one behind an exit 0): for each
// command that writes Browse.Rpt, across the space left from nearly
// nothing to enough, Browse.Rpt is the old report or a whole new one and
// a run that ends 0 leaves a new one; a write error short of the report's
// end (a full disk where none can be mounted) always fails the run and
// keeps the old one.
TEST_F(Reliability, FullDiskNeverCutsTheReport) {
    const fs::path txt = user / "Browse.Txt";
    const std::string u = data() + "--user-data " + q(user);
    // The commands, the report each delivers, and whether the report is the
    // largest file each writes (so a limit on file sizes can stop it alone).
    // (--upgrade-measures keeps its cases' reports in its working folder.)
    struct Command {
        std::string args;
        fs::path rpt;
        bool largest;
    };
    const std::vector<Command> commands = {
        {"--calculate " + q(program / "Reference.hdf") + " --report", user / "Browse.Rpt", true},
        {"--compare " + q(program / "Reference.hdf") + " --house2 " + q(program / "ReferenceUpgraded.hdf"),
         user / "Compare.txt", false},
    };
    const SmallDisk disk(user);
    for (const auto& [command, rpt, largest] : commands) {
        SCOPED_TRACE(command);
        Outcome r = run(u + " " + command);
        ASSERT_EQ(r.rc, 0) << r.out;
        const std::string whole = read(rpt);
        ASSERT_GT(whole.size(), 4096u);
        // The report's closing line.
        const std::string kReportEnd = whole.substr(whole.rfind('\n', whole.size() - 2) + 1);
        if (disk.mounted) {
            for (std::uintmax_t left = 4096; left <= 40960; left += 4096) {
                SCOPED_TRACE(left);
                std::ofstream(rpt, std::ios::binary | std::ios::trunc) << "the old report";
                std::ofstream(txt, std::ios::binary | std::ios::trunc) << "the old copy";
                disk.leave(left);
                r = run(u + " " + command);
                fs::remove(user / "filler");
                const std::string now = read(rpt);
                // A failure after a report was written (its readable copy,
                // a later case) may leave that report, whole to its closing
                // line; never a cut one.
                if (r.rc == 0) EXPECT_EQ(now.size(), whole.size()) << r.out;
                if (now != "the old report")
                    EXPECT_TRUE(now.size() > kReportEnd.size() && now.substr(now.size() - kReportEnd.size()) == kReportEnd)
                        << r.out;
                if (now == "the old report") EXPECT_EQ(read(txt), "the old copy");
                no_temporaries_in(user);
            }
        }
        // The write error: a limit on file sizes short of the report.
        if (!largest) continue;
        std::ofstream(rpt, std::ios::binary | std::ios::trunc) << "the old report";
        r = program_test::run_program(RUVOVAR_BIN, u + " " + command, file_size_limit(int(whole.size() - 1)));
        EXPECT_NE(r.rc, 0) << r.out;
        EXPECT_NE(r.out.find("could not be written"), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("File too large"), std::string::npos) << r.out;
        EXPECT_EQ(read(rpt), "the old report");
        no_temporaries_in(user);
    }
}

// The settings a full disk keeps from being written are told with their
// file's own name and the system's reason (never a drive-letter form, never
// "in use or read-only"), and the run fails: --compare, --rating-export and
// --fuel-export with a few kilobytes left.
TEST_F(Reliability, FullDiskMessagesNameTheFileAndTheReason) {
    const SmallDisk disk(user);
    if (!disk.mounted) GTEST_SKIP() << "no small file system can be mounted here";
    const std::string u = data() + "--user-data " + q(user) + " ";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"--compare " + q(program / "Reference.hdf") + " --house2 " + q(program / "ReferenceUpgraded.hdf"),
         (user / "CONFIG.QOR").string()},
        {"--rating-export " + q(program / "Reference.hdf") + " --upgraded " + q(program / "ReferenceUpgraded.hdf"),
         (user / "CONFIG.QOR").string()},
        {"--fuel-export " + q(program / "StdLibs" / "FuelLib.flc") + " --save " + q(user / "f.CST"),
         (user / "f.CST").string()},
    };
    for (const auto& [command, file] : cases) {
        SCOPED_TRACE(command);
        for (std::uintmax_t left = 4096; left <= 32768; left += 4096) {
            SCOPED_TRACE(left);
            fs::remove(user / "CONFIG.QOR");
            disk.leave(left);
            const Outcome r = run(u + command);
            fs::remove(user / "filler");
            EXPECT_EQ(r.out.find("Z:\\"), std::string::npos) << r.out;
            EXPECT_EQ(r.out.find("in use or read-only"), std::string::npos) << r.out;
            if (r.out.find(file + " could not be written") != std::string::npos) {
                EXPECT_NE(r.out.find(file + " could not be written: No space left on device"), std::string::npos) << r.out;
                EXPECT_NE(r.rc, 0) << r.out;
            }
            if (r.rc != 0) EXPECT_NE(r.out.find("No space left on device"), std::string::npos) << r.out;
        }
    }
}

// A name given with backslashes is that file or is refused, never read as
// another: "h/a\..\..\House.hdf" (the reference house) beside a folder
// "h/a", with the upgraded house as "House.hdf" two levels up, is refused
// by every command that takes a file or folder, with the reason, and no
// command reads the other house.
TEST_F(Reliability, NamesWithBackslashesNeverReadAnotherFile) {
    fs::create_directories(root / "h" / "a");
    const fs::path odd = root / "h" / "a\\..\\..\\House.hdf";
    fs::copy_file(program / "Reference.hdf", odd);
    fs::copy_file(program / "ReferenceUpgraded.hdf", root / "House.hdf");
    const std::string u = data() + "--user-data " + q(user) + " ";
    for (const std::string& args : {u + "--calculate " + q(odd), u + "--to-hse " + q(odd) + " --save " + q(root / "o.hse"),
                                    u + "--report full --report-of " + q(odd),
                                    data() + "--user-data " + q(root / "h" / "a\\..\\U") + " --stations"}) {
        SCOPED_TRACE(args);
        const Outcome r = run(args);
        EXPECT_EQ(r.rc, 2) << r.out;
        EXPECT_NE(r.out.find("cannot be used (the program reads \"\\\" as a folder separator)"), std::string::npos)
            << r.out;
    }
    EXPECT_FALSE(fs::exists(root / "o.hse"));
    EXPECT_FALSE(fs::exists(root / "h" / "U"));
}

// What the start-up clean-up removes: the program's own temporaries and
// working folders whose run is over, at the top of the user's folder and
// in its folders (the model folders, Reports/), a model folder being
// written among them; never a user's folder whose name only looks like
// one, nor what a live run holds.
TEST_F(Reliability, StartUpCleanUpRemovesOnlyWhatStoppedRunsLeft) {
    const std::string gone = std::to_string(gone_process()), live = std::to_string(::getpid());
    const std::vector<std::pair<std::string, bool>> cases = {  // name, removed
        {".ruvovar-work." + gone + "-AbC123/1/House.hdf", true},
        {".ruvovar-report-run." + gone + "-x9Y8z7/Browse.Rpt", true},
        {".ruvovar-export-run." + gone + "-Qq0000/h.TSV", true},
        {"Browse.Rpt.ruvovar-" + gone + "-AbCdEf.tmp~", true},
        {"Reports/House-full.htm.ruvovar-" + gone + "-AbCdEf.tmp~", true},
        {"espr/user/Reference/zones/main.geo.ruvovar-" + gone + "-zZ09aA.tmp~", true},
        {"espr/user/Reference.ruvovar-" + gone + "-zZ09aA.tmp~/cfg/Reference.cfg", true},
        {".ruvovar-photos.99997-backup/photo.jpg", false},
        {".ruvovar-2019.1234-export/sheet.txt", false},
        {".ruvovar-work.99997-back-up/notes.txt", false},
        {".ruvovar-work." + gone + "-AbC12/short.txt", false},
        {"Browse.Rpt.ruvovar-" + gone + "-Ab.dEf.tmp~", false},
        {".ruvovar-work." + live + "-AbC123/1/House.hdf", false},
        {"Reports/House-full.htm.ruvovar-" + live + "-AbCdEf.tmp~", false},
        {"espr/user/Reference/zones/main.geo", false},
    };
    for (const auto& [name, removed] : cases) put(user / name, "x");
    ASSERT_EQ(run(data() + "--user-data " + q(user) + " --report basic").rc, 0);
    for (const auto& [name, removed] : cases) {
        const fs::path top = user / fs::path(name).begin()->string();
        const bool folder = name.find('/') != std::string::npos && name.compare(0, 9, ".ruvovar-") == 0;
        EXPECT_EQ(!fs::exists(folder ? top : user / name), removed) << name;
    }
}

// A live run's working folder and temporaries are kept by the clean-up of
// a run that cannot see its process: one in another process-number space
// (where `unshare` may make one) while the first is stopped half-way; and,
// everywhere, a run whose lock is held under a process number that runs
// nowhere here; once the lock is let go they go.
TEST_F(Reliability, LiveRunsAreToldByTheirLockNotTheirNumber) {
    const std::string u = data() + "--user-data " + q(user);
    if (std::system("unshare --pid --fork true >/dev/null 2>&1") == 0) {
        bool caught = false;
        for (int attempt = 0; attempt < 5 && !caught; ++attempt) {
            const pid_t first = ::fork();
            if (first == 0) {
                ::execl("/bin/sh", "sh", "-c",
                        ("exec \"" + std::string(RUVOVAR_BIN) + "\" " + u + " --export standard >/dev/null 2>&1").c_str(),
                        static_cast<char*>(nullptr));
                ::_exit(127);
            }
            // Stopped once its working folder is there.
            fs::path work;
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (work.empty() && std::chrono::steady_clock::now() < until && ::waitpid(first, nullptr, WNOHANG) == 0) {
                std::error_code ec;
                for (const auto& e : fs::directory_iterator(user, ec))
                    if (e.path().filename().string().rfind(".ruvovar-", 0) == 0 && e.is_directory(ec)) work = e.path();
                if (!work.empty()) ::kill(first, SIGSTOP);
            }
            if (work.empty()) continue;  // it ended first
            caught = true;
            const Outcome other =
                program_test::run_program("unshare", "--pid --fork \"" + std::string(RUVOVAR_BIN) + "\" " + u + " --report basic");
            EXPECT_EQ(other.rc, 0) << other.out;
            EXPECT_TRUE(fs::exists(work)) << "the live run's working folder was removed";
            ::kill(first, SIGCONT);
            int st = 0;
            ::waitpid(first, &st, 0);
            EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0) << "the stopped run failed";
        }
        EXPECT_TRUE(caught) << "the first run always ended before it could be stopped";
    }
    // A run whose lock this test holds, under a number no process has.
    const std::string nobody = std::to_string(gone_process());
    const fs::path lock = user / (".ruvovar-run." + nobody + "-LoCk00");
    const std::vector<fs::path> left = {user / (".ruvovar-work." + nobody + "-AbC123") / "1" / "House.hdf",
                                        user / ("Browse.Rpt.ruvovar-" + nobody + "-AbCdEf.tmp~"),
                                        user / "Reports" / ("h-full.htm.ruvovar-" + nobody + "-AbCdEf.tmp~")};
    for (const fs::path& f : left) put(f, "x");
    put(lock, "");
    age(lock, 60);
    const int fd = ::open(lock.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    ASSERT_EQ(run(u + " --report basic").rc, 0);
    for (const fs::path& f : left) EXPECT_TRUE(fs::exists(f)) << f;
    EXPECT_TRUE(fs::exists(lock));
    ::close(fd);
    ASSERT_EQ(run(u + " --report basic").rc, 0);
    for (const fs::path& f : left) EXPECT_FALSE(fs::exists(f)) << f;
    EXPECT_FALSE(fs::exists(lock));
}

// An empty file is no document: a 0-byte house file and 0-byte libraries
// of each kind are refused as holding nothing, never listed as a house of
// no components or an empty library.
TEST_F(Reliability, EmptyFilesAreRefusedAsHoldingNothing) {
    const std::string u = data() + "--user-data " + q(user) + " ";
    for (const auto& [name, option] : std::vector<std::pair<std::string, std::string>>{
             {"e.hse", "--house"}, {"e.cod", "--library"}, {"e.flc", "--library"}, {"e.wea", "--library"},
             {"e.rpl", "--library"}, {"e.hse", "--check"}, {"e.hse", "--to-hdf"}}) {
        SCOPED_TRACE(option + " " + name);
        put(root / name, "");
        const Outcome r = run(u + option + " " + q(root / name) + (option == "--to-hdf" ? " --save " + q(root / "o.hdf") : ""));
        EXPECT_EQ(r.rc, 1) << r.out;
        EXPECT_NE(r.out.find("the file is empty: it holds nothing to open"), std::string::npos) << r.out;
    }
    EXPECT_FALSE(fs::exists(root / "o.hdf"));
}

// The root and the system's folders are never a user data folder (as
// root the program would write its settings and reports there, and the
// clean-up of stopped runs would go through them); a folder of the user's
// named through a link is taken.
TEST_F(Reliability, RootAndSystemFoldersAreRefusedAsUserDataFolder) {
    fs::create_symlink("/", root / "to-root");
    const bool root_had_config = fs::exists("/CONFIG.QOR");
    for (const fs::path& f : {fs::path("/"), fs::path("/dev"), fs::path("/dev/shm"), fs::path("/proc/self"),
                              fs::path("/etc"), fs::path("/usr"), root / "to-root", root / "to-root" / "dev"}) {
        SCOPED_TRACE(f);
        const Outcome r = run(data() + "--user-data " + q(f) + " --report basic");
        EXPECT_EQ(r.rc, 2) << r.out;
        EXPECT_NE(r.out.find("is the root or a system folder, not a data folder of yours"), std::string::npos) << r.out;
    }
    EXPECT_EQ(fs::exists("/CONFIG.QOR"), root_had_config);
    EXPECT_FALSE(fs::exists("/dev/Browse.Rpt"));
    fs::create_symlink(user, root / "to-user");
    const Outcome r = run(data() + "--user-data " + q(root / "to-user") + " --stations");
    EXPECT_EQ(r.rc, 0) << r.out;
}

// A run that finds another holding the lock of the user folder's
// Export.CSV (a run stopped half-way through adding its line) says that it
// waits; it adds its line once the lock goes, and gives up after a while
// with a message, the file left as it was and the run failed.
TEST_F(Reliability, WaitForTheExportLockIsToldAndBounded) {
    put(user / "Export.Qor", "FileID,HouseVolume,\nRating\nENDSELECT\n");
    const std::string calc = data() + "--user-data " + q(user) + " --calculate " + q(program / "Reference.hdf");
    ASSERT_EQ(run(calc).rc, 0);
    const std::string before = read(user / "Export.CSV");
    ASSERT_FALSE(before.empty());
    const int fd = ::open(user.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    // Let go once the run says it waits: it then adds its line.
    const std::string waiting = "Another run of the program is adding its line to " + (user / "Export.CSV").string() +
                                ": waiting for it (at most 10 seconds).";
    const fs::path said = root / "said.txt";
    const std::string line = "exec \"" + std::string(RUVOVAR_BIN) + "\" " + calc;
    const pid_t p = ::fork();
    if (p == 0) {
        const int out = ::open(said.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        ::dup2(out, 1);
        ::dup2(out, 2);
        ::execl("/bin/sh", "sh", "-c", line.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // (At most a minute: a run that never waits ends long before.)
    int st = 0;
    bool ended = false;
    for (int i = 0; i < 6000 && read(said).find(waiting) == std::string::npos && !ended; ++i) {
        ended = ::waitpid(p, &st, WNOHANG) == p;
        if (!ended) ::usleep(10000);
    }
    ::flock(fd, LOCK_UN);
    if (!ended) ::waitpid(p, &st, 0);
    Outcome r{WIFEXITED(st) ? WEXITSTATUS(st) : -1, read(said)};
    EXPECT_EQ(r.rc, 0) << r.out;
    EXPECT_NE(r.out.find(waiting), std::string::npos) << r.out;
    const std::string added = read(user / "Export.CSV");
    EXPECT_GT(added.size(), before.size());
    // Held for good: the run gives up.
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    const auto start = std::chrono::steady_clock::now();
    r = run(calc);
    const auto waited = std::chrono::steady_clock::now() - start;
    ::close(fd);
    EXPECT_EQ(r.rc, 1) << r.out;
    EXPECT_NE(r.out.find("was left as it was: another run of the program kept it locked for 10 seconds"), std::string::npos)
        << r.out;
    EXPECT_EQ(read(user / "Export.CSV"), added);
    EXPECT_LT(waited, std::chrono::seconds(40));
}

// The files of an exported model by name, with their bytes; the export's
// log (which names where it wrote) aside.
std::map<std::string, std::string> model_files(const fs::path& folder) {
    std::map<std::string, std::string> m;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return m;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        if (e.is_regular_file() && e.path().extension() != ".log")
            m[fs::relative(e.path(), folder).string()] = read(e.path());
    return m;
}

// An ESP-r export killed at a random moment leaves the model that was
// there whole, or the new one whole, never some files of each under one
// cfg; a later whole run leaves no temporary anywhere in the user's folder
// (the model's own folders among them).
TEST_F(Reliability, KilledModelExportLeavesOldOrNewModel) {
    fs::create_directories(root / "a");
    fs::create_directories(root / "b");
    fs::copy_file(program / "Reference.hdf", root / "a" / "X.hdf");
    fs::copy_file(program / "ReferenceUpgraded.hdf", root / "b" / "X.hdf");
    const std::string u = data() + "--user-data " + q(user) + " --export-model ";
    const fs::path model = user / "espr" / "user" / "X";
    ASSERT_EQ(run(u + q(root / "b" / "X.hdf")).rc, 0);
    const auto upgraded = model_files(model);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(run(u + q(root / "a" / "X.hdf")).rc, 0);
    // A run's length: the kills fall within it.  A run that ends before
    // its kill was shorter than the delay, which then bounds the next ones
    // (a machine busy while the first run was timed makes it long).
    long whole = long(std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count());
    const auto reference = model_files(model);
    ASSERT_NE(reference, upgraded);
    std::mt19937 random(103);
    int killed = 0;
    for (int k = 0; k < 40 && killed < 15; ++k) {
        SCOPED_TRACE(k);
        const long delay_us = std::uniform_int_distribution<long>(0, whole)(random);
        const auto delay = std::chrono::microseconds(delay_us);
        const std::string line = "exec \"" + std::string(RUVOVAR_BIN) + "\" " + u + q(root / (k % 2 ? "a" : "b") / "X.hdf");
        const pid_t p = ::fork();
        if (p == 0) {
            const int null = ::open("/dev/null", O_WRONLY);
            ::dup2(null, 1);
            ::dup2(null, 2);
            ::execl("/bin/sh", "sh", "-c", line.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        std::this_thread::sleep_for(delay);
        ::kill(p, SIGKILL);
        int st = 0;
        ::waitpid(p, &st, 0);
        if (WIFSIGNALED(st)) ++killed;
        else whole = std::max(1L, delay_us);
        const auto left = model_files(model);
        std::string mixed;  // the files of neither model, or of the other one
        for (const auto& [name, bytes] : left) {
            auto r = reference.find(name), g = upgraded.find(name);
            const bool of_ref = r != reference.end() && r->second == bytes, of_upg = g != upgraded.end() && g->second == bytes;
            if (!of_ref || !of_upg) mixed += " " + name + (of_ref ? "(reference)" : of_upg ? "(upgraded)" : "(neither)");
        }
        EXPECT_TRUE(left == reference || left == upgraded) << left.size() << " files, a mix of the two models:" << mixed;
        EXPECT_TRUE(fs::is_regular_file(model / "cfg" / "X.cfg"));
    }
    EXPECT_EQ(killed, 15);
    ASSERT_EQ(run(u + q(root / "a" / "X.hdf")).rc, 0);
    EXPECT_EQ(model_files(model), reference);
    no_temporaries_in(user);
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
