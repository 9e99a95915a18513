// One write that fails ("no space left on device", injected by strace at
// the Nth call of write, fsync, close, rename, open or mkdir) in the
// commands that deliver files: each run ends with exit 0 and every file it delivers whole, or
// with exit 1 and a message naming the file; a failed run leaves the
// user's files as they were and no file of its own behind.  And the same
// commands killed at one of those calls (or a rename).  Above a few dozen
// calls of a kind a spread of them is taken (RUVOVAR_EVERY_WRITE=1: all).
#include "test_common.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "cli_support.h"

namespace {
using namespace cli_test;

// The start of a traced run (the leak checker of a sanitizer build cannot
// work under a tracer).
std::string traced(const std::string& options) {
    return "ASAN_OPTIONS=detect_leaks=0 timeout -s KILL 60 " + strace_command(options) + " \"" + RUVOVAR_BIN +
           "\" ";
}

// Every file of the user's folder with its bytes, every folder as
// "<folder>"; the run locks of finished runs aside.
using Files = std::map<std::string, std::string>;
Files files_of(const fs::path& folder) {
    Files m;
    for (const auto& e : fs::recursive_directory_iterator(folder)) {
        const std::string name = fs::relative(e.path(), folder).string();
        m[name] = e.is_directory() ? "<folder>" : read(e.path());
    }
    return m;
}
void put_back(const fs::path& folder, const Files& files) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const auto& [name, bytes] : files) {
        if (bytes == "<folder>") {
            fs::create_directories(folder / name);
            continue;
        }
        fs::create_directories((folder / name).parent_path());
        std::ofstream(folder / name, std::ios::binary) << bytes;
    }
    // Files of an hour ago, so that every run reads them alike (a file
    // changed a moment ago is read again rather than kept).
    const auto then = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (const auto& e : fs::recursive_directory_iterator(folder)) fs::last_write_time(e.path(), then);
}


// The calls of `name` a traced run made, in order, each marked when it
// works on a file: a write or a close of a file opened for writing, every
// flush.  The others (the sanitizer's probes of its memory, which write
// into a pipe it has just made and must fail only as the probe expects,
// the reads' closes, the messages) are not failed.
// strace counts the calls of each thread apart ("when="): those of the
// program's first thread are the ones numbered.
// A read (read, pread64) is on a file when its descriptor was opened on a
// path under `own` and not under `program` (the houses given and the files
// the run writes and reads back; the program folder's files have a test of
// their own below).
std::vector<bool> calls_of(const fs::path& log, const std::string& name, const std::string& own = "",
                           const std::string& program = "") {
    std::vector<bool> file;
    std::set<std::string> writing;  // the descriptors of files open for writing
    std::set<std::string> reading;  // the descriptors of the case's own files
    std::string first;               // the first thread's number
    std::ifstream in(log);
    for (std::string line; std::getline(in, line);) {
        const std::size_t at = line.find_first_not_of("0123456789 ");
        if (at == std::string::npos) continue;
        const std::string pid = line.substr(0, line.find(' '));
        if (first.empty()) first = pid;
        const std::size_t paren = line.find('(', at);
        if (paren == std::string::npos) continue;
        const std::string call = line.substr(at, paren - at);
        const std::size_t eq = line.rfind(") = ");
        if (call == "openat") {
            const bool for_writing =
                line.find("O_WRONLY") != std::string::npos || line.find("O_RDWR") != std::string::npos;
            // An open of a file to write (or make) is one of the calls on a
            // file, whatever it gave back.
            if (name == "openat" && pid == first)
                file.push_back(for_writing || line.find("O_CREAT") != std::string::npos);
            if (eq != std::string::npos && line[eq + 4] != '-' && for_writing)
                writing.insert(line.substr(eq + 4, line.find(' ', eq + 4) - eq - 4));
            const std::size_t q1 = line.find('"', paren), q2 = q1 == std::string::npos ? q1 : line.find('"', q1 + 1);
            if (eq != std::string::npos && line[eq + 4] != '-' && q2 != std::string::npos && !own.empty()) {
                const std::string path = line.substr(q1 + 1, q2 - q1 - 1);
                if (path.rfind(own, 0) == 0 && (program.empty() || path.rfind(program, 0) != 0))
                    reading.insert(line.substr(eq + 4, line.find(' ', eq + 4) - eq - 4));
            }
            continue;
        }
        const std::string fd = line.substr(paren + 1, line.find_first_of(",)", paren) - paren - 1);
        if (call == name && pid == first)
            file.push_back(name.rfind("fsync", 0) == 0 || name == "fdatasync" || name.rfind("rename", 0) == 0 ||
                           name == "mkdir" || writing.count(fd) > 0 ||
                           ((name == "read" || name == "pread64") && reading.count(fd) > 0));
        if (call == "close") writing.erase(fd), reading.erase(fd);
    }
    return file;
}

// The calls to fail (their numbers among the calls of their name, as
// strace's "when=" counts them): every call on a file, or (above `cap` of
// them) the first and last few and an even spread between, so that a run
// of the suite stays short; RUVOVAR_EVERY_WRITE=1 asks for every one.
std::vector<int> calls_to_fail(const std::vector<bool>& on_file, std::size_t cap) {
    std::vector<int> all;
    for (std::size_t i = 0; i < on_file.size(); ++i)
        if (on_file[i]) all.push_back(int(i) + 1);
    const char* every = std::getenv("RUVOVAR_EVERY_WRITE");
    if ((every && std::string(every) == "1") || all.size() <= cap) return all;
    std::set<int> picked;
    const std::size_t ends = std::min<std::size_t>(4, cap / 2);
    for (std::size_t i = 0; i < ends; ++i) picked.insert(all[i]), picked.insert(all[all.size() - 1 - i]);
    for (std::size_t k = 0; k + 2 * ends < cap; ++k)
        picked.insert(all[ends + k * (all.size() - 2 * ends) / (cap - 2 * ends)]);
    return {picked.begin(), picked.end()};
}

struct Case {
    const char* name;
    // The command (after --data and --user-data) with the user's folder as
    // %U and the program folder as %P, and the run that leaves the old
    // files (empty: a first run, then every delivered file set to "old").
    const char* args;
    const char* before;
    std::vector<const char*> delivered;  // set to "old" after the first run
    const char* syscall;
    std::size_t cap = 40;  // the calls failed at most (above it, a spread)
    const char* error = "ENOSPC";  // the error injected
};

// The reason a message gives for an injected error.
std::string reason_of(const std::string& error) {
    return error == "EIO" ? "Input/output error" : "No space left on device";
}

std::string fill(std::string s, const fs::path& user, const fs::path& program, const fs::path& root) {
    for (const auto& [mark, path] : {std::pair<std::string, fs::path>{"%U", user}, {"%P", program}, {"%R", root}})
        for (std::size_t at; (at = s.find(mark)) != std::string::npos;) s.replace(at, 2, q(path));
    return s;
}

class FailedWrite : public Command, public ::testing::WithParamInterface<Case> {
protected:
    std::string cmd;
    Files old, whole;
    std::vector<bool> on_file;  // the calls of the case's kind, those on a file marked
    std::vector<TracedCall> seen;  // the same calls with the file each is of
    std::string trace;
    // The old files, what a whole run leaves and the calls it makes.
    void prepare(const Case& c) {
        fs::create_directories(root / "a");
        fs::create_directories(root / "b");
        fs::copy_file(program / "Reference.hdf", root / "a" / "X.hdf");
        fs::copy_file(program / "ReferenceUpgraded.hdf", root / "b" / "X.hdf");
        // The billing years' weather and readings outside the program
        // folder, so that their reads are the case's own.
        fs::copy(program / "Reconcile", root / "w");
        const std::string u = data() + "--user-data " + q(user) + " ";
        cmd = u + fill(c.args, user, program, root);
        // The old files: those of another run, or those of a first run each
        // delivered file marked.
        if (*c.before) {
            const Outcome r = run(u + fill(c.before, user, program, root));
            ASSERT_EQ(r.rc, 0) << r.out;
        } else {
            const Outcome r = run(cmd);
            ASSERT_EQ(r.rc, 0) << r.out;
            for (const char* f : c.delivered) {
                ASSERT_TRUE(fs::is_regular_file(user / f)) << f;
                std::ofstream(user / f, std::ios::binary | std::ios::trunc) << "old " << f;
            }
        }
        old = files_of(user);
        put_back(user, old);
        const fs::path log = root / "calls.txt";
        trace = " -e trace=openat,close," + std::string(c.syscall);
        const std::string once = traced("-o " + q(log) + trace) + cmd + " >/dev/null 2>&1";
        ASSERT_EQ(std::system(once.c_str()), 0);
        whole = files_of(user);
        ASSERT_NE(whole, old) << "the run delivered nothing";
        on_file = calls_of(log, c.syscall, root.string() + "/", program.string() + "/");
        seen = traced_calls(log, c.syscall);
        ASSERT_GT(on_file.size(), 0u);
        ASSERT_EQ(seen.size(), on_file.size());
    }
    // Whether call `n` (as strace's "when=" counts) of the run logged in
    // `log` is the call `pick` of the first run: a call on a file, of the
    // same file and the same of that file's calls.  Otherwise `n` becomes
    // that call's number in the logged run (0 when it did not make it).
    bool the_call_counted(const Case& c, int pick, const fs::path& log, int& n) const {
        const std::vector<bool> hit = calls_of(log, c.syscall, root.string() + "/", program.string() + "/");
        const std::vector<TracedCall> now = traced_calls(log, c.syscall);
        const std::size_t k = std::size_t(pick - 1);
        const int rank = rank_in_file(seen, k);
        if (std::size_t(n) <= std::min(hit.size(), now.size()) && hit[std::size_t(n - 1)] &&
            now[std::size_t(n - 1)].file == seen[k].file && rank_in_file(now, std::size_t(n - 1)) == rank)
            return true;
        n = int(place_of(now, seen[k].file, rank) + 1);
        return false;
    }
    // What in `left` is neither the old file nor the whole new one.
    std::string cut_or_mixed(const Files& left) const {
        std::string wrong;
        for (const auto& [name, bytes] : left) {
            const auto o = old.find(name);
            const auto w = whole.find(name);
            if ((o == old.end() || o->second != bytes) && (w == whole.end() || !same_but_time(bytes, w->second)))
                wrong += " " + name + (o == old.end() && w == whole.end() ? " (stray)" : " (cut or mixed)");
        }
        return wrong;
    }
};

TEST_P(FailedWrite, EndsWholeOrFailsNamingTheFileAndKeepsTheOld) {
    if (!strace_works()) GTEST_SKIP() << "strace cannot trace here";
    const Case& c = GetParam();
    prepare(c);
    if (HasFatalFailure()) return;
    const int count = int(on_file.size());
    int failed = 0, runs = 0;
    for (const int pick : calls_to_fail(on_file, c.cap)) {
        // The sanitizers' probes, the run's clean-up of other runs'
        // leftovers and the files read again or kept as their times
        // settle vary from run to run (a busy machine moves them), and
        // with them the numbers of the calls: a run whose failed call was
        // not the one counted (another file's, or none on a file) tells
        // nothing, and is made again failing that call by its number in
        // the run just made; one that never gets there is not judged.
        int n = pick, st = 0;
        bool on_a_file = false;
        const fs::path out = root / "out.txt", made = root / "made.txt";
        for (int attempt = 0; attempt < 3 && !on_a_file && n > 0; ++attempt) {
            put_back(user, old);
            const int tried = n;
            const std::string injected = traced("-o " + q(made) + trace + " -e inject=" + c.syscall +
                                                ":error=" + c.error + ":when=" + std::to_string(n)) +
                                         cmd + " >" + q(out) + " 2>&1";
            st = std::system(injected.c_str());
            on_a_file = the_call_counted(c, pick, made, n);
            if (n == tried) break;
        }
        if (!on_a_file) continue;
        SCOPED_TRACE(std::string(c.syscall) + " #" + std::to_string(n) + " of " + std::to_string(count));
        const int rc = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
        const std::string said = read(out);
        // Nor does one that failed the system's loader before the program ran.
        if (rc == 127 && said.find("error while loading shared libraries") != std::string::npos) continue;
        ++runs;
        const Files left = files_of(user);
        ASSERT_TRUE(rc == 0 || rc == 1) << "exit " << rc << ":\n" << said;
        std::string wrong;
        if (rc == 0) {
            // Every file as a whole run leaves it.
            for (const auto& [name, bytes] : whole) {
                const auto l = left.find(name);
                if (l == left.end()) wrong += " " + name + " (missing)";
                else if (!same_but_time(l->second, bytes)) wrong += " " + name + " (not whole)";
            }
            for (const auto& [name, bytes] : left)
                if (!whole.count(name)) wrong += " " + name + " (stray)";
            EXPECT_TRUE(wrong.empty()) << "exit 0 but:" << wrong << "\n" << said;
            continue;
        }
        ++failed;
        // The message names the file (a path in the test's folder) and why.
        EXPECT_NE(said.find(root.string()), std::string::npos) << said;
        EXPECT_NE(said.find(reason_of(c.error)), std::string::npos) << said;
        // (And never by the core's own name of it, "Z:\\...".)
        EXPECT_EQ(said.find("Z:\\"), std::string::npos) << said;
        // Each file is the old one, or the whole new one when the write
        // that failed came after it was delivered (the settings put back
        // after an export, the readable copy after the report); the
        // readable copy goes with the report it was of.
        for (const auto& [name, bytes] : old) {
            const auto l = left.find(name);
            const auto w = whole.find(name);
            if (l == left.end()) wrong += " " + name + " (gone)";
            else if (l->second != bytes && (w == whole.end() || !same_but_time(l->second, w->second)))
                wrong += " " + name + " (cut or mixed)";
        }
        // The readable copy is of the report beside it.
        if (left.count("Browse.Rpt") && left.count("Browse.Txt") && old.count("Browse.Txt") &&
            (left.at("Browse.Rpt") == old.at("Browse.Rpt")) != (left.at("Browse.Txt") == old.at("Browse.Txt")))
            wrong += " Browse.Txt (of another report than Browse.Rpt)";
        // (The diagnostics log of the run may tell what failed: whole
        // lines, put in place whole.)
        for (const auto& [name, bytes] : left)
            if (!old.count(name) && !(name == "Diagnostics.log" && !bytes.empty() && bytes.back() == '\n'))
                wrong += " " + name + " (stray)";
        EXPECT_TRUE(wrong.empty()) << "exit 1 but:" << wrong << "\n" << said;
    }
    // Some of the failed calls were the command's own.
    EXPECT_GT(failed, 0) << runs << " runs";
}

// The export of a model and the conversion killed at one of the calls that
// write their files (the wizard's save and the report have tests of their
// own in test_reliability.cpp): each file is the old one or the whole new
// one (the model's files all of one model), and the next run removes what
// the killed one left.
class KilledWrite : public FailedWrite {};

TEST_P(KilledWrite, LeavesOldOrNewAndTheNextRunCleansUp) {
    if (!strace_works()) GTEST_SKIP() << "strace cannot trace here";
    const Case& c = GetParam();
    prepare(c);
    if (HasFatalFailure()) return;
    int killed = 0;
    const fs::path made = root / "made.txt";
    for (const int pick : calls_to_fail(on_file, 15)) {
        // Killed at the call counted: a run killed at another (its number
        // moved, as in the failed writes above) is made again killed at
        // that call's number in it; one that never gets there is not
        // judged.
        int n = pick, st = 0;
        bool counted = false;
        for (int attempt = 0; attempt < 3 && !counted && n > 0; ++attempt) {
            put_back(user, old);
            const int tried = n;
            const std::string cmd_killed = traced("-o " + q(made) + trace + " -e inject=" + c.syscall +
                                                  ":signal=KILL:when=" + std::to_string(n)) +
                                           cmd + " >/dev/null 2>&1";
            st = std::system(cmd_killed.c_str());
            counted = the_call_counted(c, pick, made, n);
            if (n == tried) break;
        }
        if (!counted) continue;
        SCOPED_TRACE(std::string(c.syscall) + " #" + std::to_string(n) + " of " + std::to_string(on_file.size()));
        Files left;
        for (const auto& [name, bytes] : files_of(user))
            if (name.find(".ruvovar-") == std::string::npos) left[name] = bytes;  // its temporaries: see below
        std::string wrong = cut_or_mixed(left);
        // A model is the old one or the new one, never some files of each.
        int of_old = 0, of_new = 0;
        for (const auto& [name, bytes] : left) {
            if (name.rfind("espr/user/X/", 0) != 0 || bytes == "<folder>") continue;
            const bool o = old.count(name) && old.at(name) == bytes, w = whole.count(name) && same_but_time(bytes, whole.at(name));
            of_old += o && !w;
            of_new += w && !o;
        }
        if (of_old > 0 && of_new > 0) wrong += " a model of " + std::to_string(of_old) + " old and " + std::to_string(of_new) + " new files";
        EXPECT_TRUE(wrong.empty()) << wrong;
        if (st != 0) ++killed;
        // The next run, once the killed run's lock has aged, removes what
        // the killed one left.
        for (const auto& e : fs::directory_iterator(user))
            if (e.path().filename().string().rfind(".ruvovar-run.", 0) == 0)
                fs::last_write_time(e.path(), fs::file_time_type::clock::now() - std::chrono::minutes(1));
        const Outcome next = run(data() + "--user-data " + q(user) + " --calculate " + q(program / "Reference.hdf"));
        ASSERT_EQ(next.rc, 0) << next.out;
        for (const auto& [name, bytes] : files_of(user))
            EXPECT_EQ(name.find(".ruvovar-"), std::string::npos) << "left after the next run: " << name;
    }
    EXPECT_GT(killed, 0);
}

const Case kKills[] = {
    {"ExportModelWrite", "--export-model %R/a/X.hdf", "--export-model %R/b/X.hdf", {}, "write"},
    {"ExportModelFsync", "--export-model %R/a/X.hdf", "--export-model %R/b/X.hdf", {}, "fsync"},
    {"ExportModelRename", "--export-model %R/a/X.hdf", "--export-model %R/b/X.hdf", {}, "renameat2"},
    {"ToHseWrite", "--to-hse %P/Reference.hdf --save %U/o.hse", "", {"o.hse"}, "write"},
    {"ToHseRename", "--to-hse %P/Reference.hdf --save %U/o.hse", "", {"o.hse"}, "rename"},
};
INSTANTIATE_TEST_SUITE_P(Commands, KilledWrite, ::testing::ValuesIn(kKills),
                         [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

#define kReconcileA "--reconcile %R/a/X.hdf --weather-file %R/w/Ottawa2014.WTH --years 2 --meters %R/w/Reference.meters"
#define kReconcileB "--reconcile %R/b/X.hdf --weather-file %R/w/Ottawa2014.WTH --years 2 --meters %R/w/Reference.meters"
const Case kCases[] = {
    {"ExportModelWrite", "--export-model %R/a/X.hdf", "--export-model %R/b/X.hdf", {}, "write"},
    {"ExportModelFsync", "--export-model %R/a/X.hdf", "--export-model %R/b/X.hdf", {}, "fsync"},
    {"ExportModelClose", "--export-model %R/a/X.hdf", "--export-model %R/b/X.hdf", {}, "close"},
    {"WizardWrite", "--wizard " RUVOVAR_SOURCE_DATA "/wizard/row_house_crawl.txt --save %U/w.hdf", "", {"w.hdf"}, "write"},
    {"WizardFsync", "--wizard " RUVOVAR_SOURCE_DATA "/wizard/row_house_crawl.txt --save %U/w.hdf", "", {"w.hdf"}, "fsync"},
    {"WizardClose", "--wizard " RUVOVAR_SOURCE_DATA "/wizard/row_house_crawl.txt --save %U/w.hdf", "", {"w.hdf"}, "close"},
    {"ReportWrite", "--report --calculate %P/Reference.hdf", "--report --calculate %P/ReferenceUpgraded.hdf", {}, "write"},
    {"ReportFsync", "--report --calculate %P/Reference.hdf", "--report --calculate %P/ReferenceUpgraded.hdf", {}, "fsync"},
    {"ReportClose", "--report --calculate %P/Reference.hdf", "--report --calculate %P/ReferenceUpgraded.hdf", {}, "close"},
    {"ToHseWrite", "--to-hse %P/Reference.hdf --save %U/o.hse", "", {"o.hse"}, "write"},
    {"ToHseFsync", "--to-hse %P/Reference.hdf --save %U/o.hse", "", {"o.hse"}, "fsync"},
    // The conversion to a house data file and the import: the house, the
    // import log and the diagnostics log (written beside the old one).
    {"ToHdfWrite", "--to-hdf %P/Reference.hse --save %U/o.hdf", "", {"o.hdf"}, "pwrite64", 10},
    {"ToHdfFsync", "--to-hdf %P/Reference.hse --save %U/o.hdf", "", {"o.hdf"}, "fsync", 10},
    {"ToHdfRename", "--to-hdf %P/Reference.hse --save %U/o.hdf", "", {"o.hdf"}, "rename", 10},
    {"ImportWrite", "--import %P/OldBrick.Hdf --save %U/i.hdf", "", {"i.hdf"}, "pwrite64", 10},
    {"ExportWrite", "--export standard --export-house %P/House1.Hdf", "", {"House1.TSV"}, "write"},
    {"ExportFsync", "--export standard --export-house %P/House1.Hdf", "", {"House1.TSV"}, "fsync"},
    // The report and its readable copy put in place together; the opens of
    // the files written, the folders made; a picture of an HTML report and
    // the export whose separator is the run's own (the settings untouched).
    {"ReportRename", "--report --calculate %P/Reference.hdf", "--report --calculate %P/ReferenceUpgraded.hdf", {},
     "rename", 10},
    {"ReportExchange", "--report --calculate %P/Reference.hdf", "--report --calculate %P/ReferenceUpgraded.hdf", {},
     "renameat2", 10},
    {"ReportOpen", "--report --calculate %P/Reference.hdf", "--report --calculate %P/ReferenceUpgraded.hdf", {},
     "openat", 10},
    {"RatingReportWrite", "--report rating --report-of %R/a/X.hdf", "--report rating --report-of %R/b/X.hdf", {},
     "write", 10},
    {"RatingReportOpen", "--report rating --report-of %R/a/X.hdf", "--report rating --report-of %R/b/X.hdf", {},
     "openat", 10},
    {"RatingReportFsync", "--report rating --report-of %R/a/X.hdf", "--report rating --report-of %R/b/X.hdf", {},
     "fsync", 8},
    {"RatingReportRename", "--report rating --report-of %R/a/X.hdf", "--report rating --report-of %R/b/X.hdf", {},
     "rename", 8},
    {"RatingExportWrite", "--rating-export %R/a/X.hdf --upgraded %P/ReferenceUpgraded.hdf --separator bar", "",
     {"X-rating.TSV"}, "write", 8},
    {"ExportModelMkdir", "--export-model %R/a/X.hdf", "--export-model %R/b/X.hdf", {}, "mkdir", 10},
    // A read that fails (of the house given, of a file the run wrote and
    // reads back) fails its run as a write does: never a report of blanks.
    {"RatingReportRead", "--report rating --report-of %R/a/X.hdf", "--report rating --report-of %R/b/X.hdf", {},
     "read", 12, "EIO"},
    {"RatingReportPread", "--report rating --report-of %R/a/X.hdf", "--report rating --report-of %R/b/X.hdf", {},
     "pread64", 8, "EIO"},
    {"UpgradeReportRead", "--report upgrade --report-of %R/a/X.hdf --upgraded %R/b/X.hdf",
     "--report upgrade --report-of %R/b/X.hdf --upgraded %R/a/X.hdf", {}, "read", 10, "EIO"},
    {"ReportRead", "--report --calculate %R/a/X.hdf", "--report --calculate %R/b/X.hdf", {}, "read", 10, "EIO"},
    {"WeatherRead", "--weather 13", "", {"Weather.Rpt"}, "read", 6, "EIO"},
    {"FullReportRead", "--report full --report-of %R/a/X.hdf", "--report full --report-of %R/b/X.hdf", {}, "read", 8,
     "EIO"},
    {"HomeReportRead", "--home-report %R/a/X.hdf", "--home-report %R/b/X.hdf", {}, "read", 8, "EIO"},
    {"ExportModelRead", "--export-model %R/a/X.hdf", "--export-model %R/b/X.hdf", {}, "read", 8, "EIO"},
    {"CompareRead", "--compare %R/a/X.hdf --house2 %R/b/X.hdf", "", {"Compare.txt"}, "read", 10, "EIO"},
    {"CompareOpen", "--compare %R/a/X.hdf --house2 %R/b/X.hdf", "", {"Compare.txt"}, "openat", 10},
    // The reconciliation's files (its working copy, plots, report and
    // listings) at every kind of call, its weather years' reads among them.
    {"ReconcileWrite", kReconcileA, kReconcileB, {}, "write", 10},
    {"ReconcileFsync", kReconcileA, kReconcileB, {}, "fsync", 10},
    {"ReconcileClose", kReconcileA, kReconcileB, {}, "close", 10},
    {"ReconcileRename", kReconcileA, kReconcileB, {}, "rename", 12},
    {"ReconcileOpen", kReconcileA, kReconcileB, {}, "openat", 10},
    {"ReconcileRead", kReconcileA, kReconcileB, {}, "read", 12, "EIO"},
};
INSTANTIATE_TEST_SUITE_P(Commands, FailedWrite, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

// Each failure of a file says which file and why, in the user's language,
// and ends the run with exit 1: a full disk at every flush (the commands
// that write one file each), a working folder's subfolder that cannot be
// made, a weather directory that does not open, a house name too long for
// the core.
class FailureSaid : public Command {};

TEST_F(FailureSaid, EveryFailedFileIsNamedWithItsReason) {
    if (!strace_works()) GTEST_SKIP() << "strace cannot trace here";
    struct Said {
        std::string args;    // after --data and --user-data (%U, %P as in the failed writes)
        std::string inject;  // strace's injection
        std::vector<std::string> said;  // in the message (%U the user's folder)
        // Run once before, unhindered: the settings then hold what the
        // command records of the houses it reads, and the failed flush is
        // the command's own file's.
        bool primed = false;
    };
    const std::string full = "fsync:error=ENOSPC", subfolder = "mkdir:error=ENOSPC:when=2";
    const Said cases[] = {
        {"--export values --export-house %P/House1.Hdf", full, {"%U/House1-values.txt", "No space left on device"}},
        {"--export description --export-house %P/House1.Hdf", full, {"%U/House1-Marvex.Txt", "No space left on device"}},
        {"--library %P/StdLibs/codeLib.cod --save %U/c.cod", full, {"%U/c.cod", "No space left on device"}},
        {"--fuel-import %P/Dat/Ontario.CST --save %U/f.flc", full, {"%U/f.flc", "No space left on device"}},
        {"--weather-library %P/WTH910.Dir --save %U/w.wea", full, {"%U/w.wea", "No space left on device"}},
        {"--compare %P/Reference.hdf --house2 %P/ReferenceUpgraded.hdf", full, {"%U/Compare.txt", "No space left on device"},
         true},
        {"--report rating --report-of %P/Reference.hdf", full, {"%U/", "No space left on device"}},
        {"--lang fr --export description --export-house %P/House1.Hdf", full,
         {"%U/House1-Marvex.Txt", "Aucun espace disponible sur le périphérique"}},
        {"--lang fr --report rating --report-of %P/Reference.hdf", full,
         {"%U/", "Aucun espace disponible sur le périphérique"}},
        {"--export standard --export-house %P/House1.Hdf", subfolder, {"no working folder could be made in %U", "No space left on device"}},
        {"--report rating --report-of %P/Reference.hdf", subfolder, {"no working folder could be made in %U", "No space left on device"}},
        {"--home-report %P/Reference.hdf", subfolder, {"no working folder could be made in %U", "No space left on device"}},
        {"--wizard " + answers() + " --save %U/w.hdf", subfolder, {"no working folder could be made in %U", "No space left on device"}},
    };
    for (const Said& c : cases) {
        SCOPED_TRACE(c.args + " with " + c.inject);
        fs::remove_all(user);
        fs::create_directories(user);
        ASSERT_EQ(run(data() + "--user-data " + q(user) + " --stations").rc, 0);
        if (c.primed) ASSERT_EQ(run(data() + "--user-data " + q(user) + " " + fill(c.args, user, program, root)).rc, 0);
        const fs::path out = root / "said.txt", log = root / "calls.txt";
        const std::string call = c.inject.substr(0, c.inject.find(':'));
        const std::string args = data() + "--user-data " + q(user) + " " + fill(c.args, user, program, root);
        int st = 0;
        if (c.inject.find(":when=") == std::string::npos) {
            st = std::system((traced("-o /dev/null -e trace=" + call + " -e inject=" + c.inject) + args + " >" + q(out) +
                              " 2>&1").c_str());
        } else {
            // The call of that number in a run counted first (the working
            // folder's), found again by its file in the run that fails it.
            ASSERT_EQ(std::system((traced("-o " + q(log) + " -e trace=" + call) + args + " >/dev/null 2>&1").c_str()), 0);
            const std::vector<TracedCall> seen = traced_calls(log, call);
            const std::size_t target = std::size_t(std::stoi(c.inject.substr(c.inject.find(":when=") + 6)) - 1);
            ASSERT_LT(target, seen.size());
            ASSERT_NE(seen[target].file.find(user.string() + "/.ruvovar-"), std::string::npos) << seen[target].file;
            std::string tried;
            const bool hit = fail_the_call(
                seen, target,
                [&](int n) {
                    const std::string inject = c.inject.substr(0, c.inject.find(":when=")) + ":when=" + std::to_string(n);
                    st = std::system((traced("-o " + q(log) + " -e trace=" + call + " -e inject=" + inject) + args +
                                      " >" + q(out) + " 2>&1")
                                         .c_str());
                    return traced_calls(log, call);
                },
                tried);
            ASSERT_TRUE(hit) << "no failed call was the working folder's; tried" << tried;
        }
        const std::string said = read(out);
        EXPECT_EQ(WIFEXITED(st) ? WEXITSTATUS(st) : -1, 1) << said;
        for (std::string s : c.said) {
            for (std::size_t at; (at = s.find("%U")) != std::string::npos;) s.replace(at, 2, user.string());
            EXPECT_NE(said.find(s), std::string::npos) << s << " not in:\n" << said;
        }
    }
}

// Without strace: a plot whose name a folder holds, the weather directory
// that does not open, and a house whose name is longer than the core takes.
TEST_F(FailureSaid, PlotsWeatherDirectoryAndLongNamesSayWhy) {
    const std::string u = data() + "--user-data " + q(user) + " ";
    fs::create_directories(user / "Reconcile.svg");
    Outcome r = run(u + "--reconcile " + q(program / "Reference.hdf") + " --weather-file " +
                    q(program / "Reconcile" / "Ottawa2014.WTH") + " --years 1 --meters " +
                    q(program / "Reconcile" / "Reference.meters"));
    EXPECT_EQ(r.rc, 1) << r.out;
    EXPECT_NE(r.out.find((user / "Reconcile.svg").string() + " could not be written (Is a directory)"), std::string::npos)
        << r.out;
    fs::remove_all(user);
    fs::create_directories(user);
    // A program folder whose weather directory is gone (this case's copy).
    fs::rename(program / "WTH910.Dir", root / "WTH910.Dir");
    r = run(u + "--wizard " + q(answers()) + " --save " + q(user / "w.hdf"));
    EXPECT_EQ(r.rc, 1) << r.out;
    EXPECT_NE(r.out.find("the weather directory " + (program / "WTH910.DIR").string() + " could not be read"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("No such file or directory"), std::string::npos) << r.out;
    EXPECT_FALSE(fs::exists(user / "w.hdf"));
    fs::rename(root / "WTH910.Dir", program / "WTH910.Dir");
    // A house 300 letters deep.
    fs::path deep = root;
    for (int k = 0; k < 6; ++k) deep /= std::string(48, char('a' + k));
    fs::create_directories(deep);
    fs::copy_file(program / "Reference.hdf", deep / "Reference.hdf");
    for (const std::string& cmd : std::vector<std::string>{"--calculate ", "--import "}) {
        r = run(u + cmd + q(deep / "Reference.hdf"));
        EXPECT_EQ(r.rc, 1) << cmd << r.out;
        EXPECT_NE(r.out.find((deep / "Reference.hdf").string()), std::string::npos) << cmd << r.out;
        EXPECT_NE(r.out.find("is too long"), std::string::npos) << cmd << r.out;
    }
}

// A file of the program folder that is there but does not read (its open
// fails: a disk error) ends the run naming it, with nothing calculated or
// saved from what it did not give: the texts, the fuel library, the
// report texts, a resource file.
// A house the system does not open (one failed open of the user's file,
// which the core reads itself) is said with the system's reason, naming
// the user's file, not as a file the core could not read.
TEST_F(FailureSaid, AHouseThatDoesNotOpenIsSaidWithTheReason) {
    if (!strace_works()) GTEST_SKIP() << "strace cannot trace here";
    const fs::path house = root / "X.hdf";
    fs::copy_file(program / "Reference.hdf", house);
    fs::copy(program / "Reconcile", root / "w");
    for (const std::string args :
         {"--reconcile %R/X.hdf --weather-file %R/w/Ottawa2014.WTH --years 2 --meters %R/w/Reference.meters",
          "--export values --export-house %R/X.hdf", "--compare %R/X.hdf --house2 %P/House1.Hdf",
          "--to-hse %R/X.hdf --save %U/o.hse"}) {
        SCOPED_TRACE(args);
        const fs::path out = root / "said.txt";
        const std::string cmd = traced("-o /dev/null -P " + q(house) + " -e trace=openat -e inject=openat:error=EIO:when=1") +
                                data() + "--user-data " + q(user) + " --language en " + fill(args, user, program, root) +
                                " >" + q(out) + " 2>&1";
        const int st = std::system(cmd.c_str());
        const std::string said = read(out);
        EXPECT_EQ(WIFEXITED(st) ? WEXITSTATUS(st) : -1, 1) << said;
        EXPECT_NE(said.find(house.string()), std::string::npos) << said;
        EXPECT_NE(said.find("Input/output error"), std::string::npos) << said;
        EXPECT_EQ(said.find("Z:\\"), std::string::npos) << said;
        EXPECT_EQ(said.find("it cannot be opened"), std::string::npos) << said;
    }
}

// The index among the calls `name` of traced_calls(log, name) of the
// first such call on the file opened by the `rank`-th open (0 the first)
// of a file whose name ends with `tail`: that open itself, or the first
// read (read, pread64) of what it opened.
std::size_t call_of_open(const fs::path& log, const std::string& name, const std::string& tail, int rank) {
    std::string first, fd;
    std::size_t n = 0;
    int opens = 0;
    std::ifstream in(log);
    for (std::string line; std::getline(in, line);) {
        const std::string pid = line.substr(0, line.find(' '));
        if (first.empty()) first = pid;
        if (pid != first) continue;
        const bool open = line.find(" openat(") != std::string::npos && line.find('"') != std::string::npos;
        const std::string call = " " + name + "(";
        const bool reads = name != "openat" && line.find(call) != std::string::npos;
        if (open) {
            const std::size_t q1 = line.find('"'), q2 = line.find("\", ");
            const std::string file = q2 == std::string::npos ? "" : line.substr(q1 + 1, q2 - q1 - 1);
            if (file.size() >= tail.size() && file.compare(file.size() - tail.size(), tail.size(), tail) == 0 &&
                opens++ == rank) {
                if (name == "openat") return n;
                const std::size_t eq = line.rfind(") = ");
                fd = eq == std::string::npos ? "" : line.substr(eq + 4, line.find(' ', eq + 4) - eq - 4);
            }
        }
        if (reads && !fd.empty() && line.compare(line.find(call) + call.size(), fd.size() + 1, fd + ",") == 0) return n;
        if ((open && name == "openat") || reads) ++n;
    }
    return std::size_t(-1);
}

// A run of `args` traced with `calls`, its call `target` of `seen` failed
// by `inject` (strace's "call:error=..."), found as fail_the_call finds it;
// `before` is done before each try.
struct FailedRun {
    bool hit = false;
    int rc = -1;
    std::string said, tried;
};
FailedRun run_failing(const std::vector<TracedCall>& seen, std::size_t target, const std::string& call,
                      const std::string& inject, const std::string& calls, const std::string& args, const fs::path& log,
                      const fs::path& out, const std::function<void()>& before = [] {}) {
    FailedRun r;
    r.hit = fail_the_call(
        seen, target,
        [&](int n) {
            before();
            const std::string cmd = traced("-o " + q(log) + calls + " -e inject=" + call + ":" + inject +
                                           ":when=" + std::to_string(n)) +
                                    args + " >" + q(out) + " 2>&1";
            const int st = std::system(cmd.c_str());
            r.rc = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
            r.said = read(out);
            return traced_calls(log, call);
        },
        r.tried);
    return r;
}

// The export reads the model it wrote back, to check it against the
// house: a read there that fails (the zone's geometry file's read, or its
// open finding it gone) is no verdict on the model.  The export fails with
// exit 1, naming the file where the model goes and the system's reason in
// the run's language, and the model exported before stays; so does a
// failed read of the pass that names the model's folder in its files.  A
// file that reads short (empty) is a model that does not hold the house's
// windows: the warning, exit 0.
TEST_F(FailureSaid, AModelFileThatDoesNotReadBackFailsTheExport) {
    if (!strace_works()) GTEST_SKIP() << "strace cannot trace here";
    fs::copy_file(program / "Reference.hdf", root / "X.hdf");
    struct ReadBack {
        const char* language;
        const char* call;    // the call failed
        // The open of the file whose call is failed (the open itself, or
        // its first read): the first writes it, the check's comes next,
        // then the renaming pass's.
        int open;
        const char* inject;  // strace's injection
        int rc;
        const char* said;  // %M the model's folder
    };
    const ReadBack cases[] = {
        {"en", "read", 1, "error=EIO", 1,
         "Error: the written model could not be checked: %M/zones/main.geo could not be read (Input/output error). "
         "It was not put in place (the one there before is kept)"},
        {"en", "openat", 1, "error=ENOENT", 1, "%M/zones/main.geo could not be read (No such file or directory)"},
        {"fr", "read", 1, "error=EIO", 1,
         "le modèle écrit n'a pas pu être vérifié\u00a0: %M/zones/main.geo n'a pas pu être lu (Erreur d'entrée/sortie)"},
        {"en", "read", 2, "error=EIO", 1, "Error: cannot read %M/zones/main.geo: Input/output error"},
        {"en", "read", 1, "retval=0", 0, "Warning: The written model does not hold what the house has: the house has "},
    };
    const fs::path model = user / "espr" / "user" / "X";
    for (const ReadBack& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.call + " " + c.inject);
        fs::remove_all(user);
        fs::create_directories(user);
        const std::string args =
            data() + "--user-data " + q(user) + " --language " + c.language + " --export-model " + q(root / "X.hdf");
        ASSERT_EQ(run(args).rc, 0);
        const Files before = files_of(model);
        const fs::path log = root / "calls.txt", out = root / "said.txt";
        const std::string calls = " -e trace=openat,read,close";
        ASSERT_EQ(std::system((traced("-o " + q(log) + calls) + args + " >/dev/null 2>&1").c_str()), 0);
        const std::vector<TracedCall> seen = traced_calls(log, c.call);
        const std::size_t target = call_of_open(log, c.call, ".tmp~/zones/main.geo", c.open);
        ASSERT_LT(target, seen.size()) << "the model's geometry was not read back";
        const FailedRun f = run_failing(seen, target, c.call, c.inject, calls, args, log, out);
        ASSERT_TRUE(f.hit) << "no failed call was the model's read back; tried" << f.tried;
        const std::string& said = f.said;
        EXPECT_EQ(f.rc, c.rc) << said;
        std::string expected = c.said;
        if (const std::size_t at = expected.find("%M"); at != std::string::npos) expected.replace(at, 2, model.string());
        EXPECT_NE(said.find(expected), std::string::npos) << expected << " not in:\n" << said;
        const Files left = files_of(model);
        if (c.rc == 1) {
            EXPECT_EQ(said.find("does not hold"), std::string::npos) << said;
            EXPECT_EQ(said.find("ne contient pas"), std::string::npos) << said;
            // The model before, file for file.
            bool kept = left.size() == before.size();
            for (const auto& [name, bytes] : before) kept = kept && left.count(name) && same_but_time(left.at(name), bytes);
            EXPECT_TRUE(kept) << "the model before was not kept";
        } else {
            EXPECT_TRUE(left.count("cfg/X.cfg")) << "no model in place";
        }
        for (const auto& e : fs::directory_iterator(user / "espr" / "user"))
            EXPECT_EQ(e.path().filename().string().find(".ruvovar-"), std::string::npos) << e.path();
    }
}

// A compared house the core reads again (its working copy, after the
// command found it readable) and cannot load: a read or open that fails,
// or the copy gone.  The run ends with exit 1 naming the house as the user
// gave it, with the system's reason in the run's language, never the
// core's stored form of the working copy; no comparison is delivered.
TEST_F(FailureSaid, AComparedHouseThatDoesNotReadAgainIsNamedWithTheReason) {
    if (!strace_works()) GTEST_SKIP() << "strace cannot trace here";
    const fs::path house = root / "X.hdf";
    fs::copy_file(program / "Reference.hdf", house);
    struct Again {
        const char* language;
        const char* call;
        const char* error;
        std::vector<std::string> said;  // %H the house
    };
    const Again cases[] = {
        {"en", "openat", "EIO",
         {"A house of the comparison could not be loaded.  It is left out of the comparison.",
          "File: %H (Input/output error)", "%H cannot be read (Input/output error)"}},
        {"en", "pread64", "EIO", {"File: %H (Input/output error)", "%H cannot be read (Input/output error)"}},
        {"en", "openat", "ENOENT",
         {"File: %H (No such file or directory)", "%H cannot be read (No such file or directory)"}},
        {"fr", "openat", "EIO",
         {"Une maison de la comparaison n'a pu être chargée.", "Fichier : %H (Erreur d'entrée/sortie)",
          "%H ne peut pas être lu (Erreur d'entrée/sortie)"}},
    };
    for (const Again& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.call + " " + c.error);
        fs::remove_all(user);
        fs::create_directories(user);
        const std::string args = data() + "--user-data " + q(user) + " --language " + c.language + " --compare " +
                                 q(house) + " --house2 " + q(program / "ReferenceUpgraded.hdf");
        const fs::path log = root / "calls.txt", out = root / "said.txt";
        const std::string calls = " -e trace=openat,pread64,close";
        ASSERT_EQ(std::system((traced("-o " + q(log) + calls) + args + " >/dev/null 2>&1").c_str()), 0);
        ASSERT_TRUE(fs::exists(user / "Compare.txt"));
        fs::remove(user / "Compare.txt");
        // The working copy's opens: the command's look at it, then the core's load.
        const std::size_t target = call_of_open(log, c.call, "/1/X.hdf", 1);
        const std::vector<TracedCall> seen = traced_calls(log, c.call);
        ASSERT_LT(target, seen.size()) << "the core did not read the working copy";
        const FailedRun f = run_failing(seen, target, c.call, std::string("error=") + c.error, calls, args, log, out,
                                        [&] { fs::remove(user / "Compare.txt"); });
        ASSERT_TRUE(f.hit) << "no failed call was the core's read of the working copy; tried" << f.tried;
        const std::string& said = f.said;
        EXPECT_EQ(f.rc, 1) << said;
        for (std::string s : c.said) {
            if (const std::size_t at = s.find("%H"); at != std::string::npos) s.replace(at, 2, house.string());
            EXPECT_NE(said.find(s), std::string::npos) << s << " not in:\n" << said;
        }
        EXPECT_EQ(said.find("Z:\\"), std::string::npos) << said;
        EXPECT_EQ(said.find(".ruvovar-work"), std::string::npos) << said;
        EXPECT_FALSE(fs::exists(user / "Compare.txt"));
    }
}

TEST_F(FailureSaid, AProgramFileThatStopsReadingStopsTheRun) {
    if (!strace_works()) GTEST_SKIP() << "strace cannot trace here";
    struct Lost {
        std::string args, file;  // the program folder's file
        fs::path not_made;       // what the run must not leave
    };
    const Lost cases[] = {
        {"--calculate %P/ReferenceUpgraded.hdf", "EQORres8.DAT", {}},
        {"--to-hse %P/Reference.hdf --save %U/o.hse", "Dat/FuelLib.FLC", user / "o.hse"},
        {"--report rating --report-of %P/Reference.hdf", "StdLibs/ReportText.rpl", user / "Reports" / "Reference-rating.htm"},
        {"--report rating --report-of %P/Reference.hdf", "resources/reports_rating.en.txt",
         user / "Reports" / "Reference-rating.htm"},
    };
    for (const Lost& c : cases) {
        SCOPED_TRACE(c.args);
        fs::remove_all(user);
        fs::create_directories(user);
        const fs::path out = root / "said.txt", file = program / c.file;
        ASSERT_TRUE(fs::is_regular_file(file));
        const std::string cmd = traced("-o /dev/null -P " + q(file) + " -e trace=openat -e inject=openat:error=EIO") +
                                data() + "--user-data " + q(user) + " " + fill(c.args, user, program, root) + " >" +
                                q(out) + " 2>&1";
        const int st = std::system(cmd.c_str());
        const std::string said = read(out);
        EXPECT_EQ(WIFEXITED(st) ? WEXITSTATUS(st) : -1, 1) << said;
        // (The resources are read before anything else, with their own
        // message; the other files with the program file's.)
        const std::string named = c.file.rfind("resources/", 0) == 0
                                      ? "cannot open " + file.string() + ": Input/output error"
                                      : "the program file " + file.string() + " could not be read (Input/output error)";
        EXPECT_NE(said.find(named), std::string::npos) << said;
        // No figures, no file of what was not read.
        EXPECT_EQ(said.find(" MJ"), std::string::npos) << said;
        if (!c.not_made.empty()) EXPECT_FALSE(fs::exists(c.not_made)) << c.not_made;
    }
}

// The staged folder of a set of outputs goes once the set is in place, even
// where the folder cannot be opened to be listed: nothing of the run is
// left in the data folder.
TEST_F(FailureSaid, TheStagedOutputsGoWhenTheirFolderDoesNotList) {
    if (!strace_works()) GTEST_SKIP() << "strace cannot trace here";
    const std::string calc = data() + "--user-data " + q(user) + " --calculate " + q(program / "Reference.hdf");
    ASSERT_EQ(run(calc).rc, 0);
    const fs::path staged = user / ".ruvovar-outputs.staged", out = root / "said.txt";
    // Its first two opens are the clean-up's look for one a killed run
    // left and the flush of the folder once staged (a failure there fails
    // the run): every later one fails.
    const std::string cmd =
        traced("-o /dev/null -P " + q(staged) + " -e trace=openat -e inject=openat:error=EIO:when=3+") + calc + " >" +
        q(out) + " 2>&1";
    const int st = std::system(cmd.c_str());
    const std::string said = read(out);
    EXPECT_EQ(WIFEXITED(st) ? WEXITSTATUS(st) : -1, 0) << said;
    EXPECT_FALSE(fs::exists(staged)) << said;
    EXPECT_NE(read(user / "Browse.Rpt").find("Reference house"), std::string::npos);
}

}  // namespace
