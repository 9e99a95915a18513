// The outputs of a run as one set: runs of one data folder that overlap
// each end whole, the files left of one run; a run killed at any rename
// leaves the set of the run before it or its own (the next run finishes a
// set that was being put in place), never some files of each.
#include "test_common.h"

#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "cli_support.h"

namespace {
using namespace cli_test;

using Files = std::map<std::string, std::string>;

// The files of a run's set in the data folder: every file but the
// settings, the diagnostics and the program's own lock, journal and
// working files.
Files outputs_of(const fs::path& folder) {
    Files m;
    for (const auto& e : fs::recursive_directory_iterator(folder)) {
        const std::string name = fs::relative(e.path(), folder).string();
        if (!e.is_regular_file() || name.find(".ruvovar-") != std::string::npos) continue;
        if (name == "CONFIG.QOR" || name == "RUVOVAR.INI" || name == "Diagnostics.log") continue;
        m[name] = read(e.path());
    }
    return m;
}

// True when `left` is the set `whole` (the bytes of each file but the
// digits of the time it was made), file for file.
bool same_set(const Files& left, const Files& whole) {
    if (left.size() != whole.size()) return false;
    for (const auto& [name, bytes] : whole) {
        const auto l = left.find(name);
        if (l == left.end() || !same_but_time(l->second, bytes)) return false;
    }
    return true;
}

std::string names_of(const Files& f) {
    std::string s;
    for (const auto& [name, bytes] : f) s += " " + name + " (" + std::to_string(bytes.size()) + ")";
    return s;
}

// (Houses whose home report lines differ in more than their digits.)
#define kHomeReportAB "--home-report %R/a/X.hdf --upgraded %R/c/X.hdf --mode 2"
#define kHomeReportBA "--home-report %R/c/X.hdf --upgraded %R/a/X.hdf --mode 2"

class RunSets : public Command {
protected:
    std::string u;
    void SetUp() override {
        Command::SetUp();
        fs::create_directories(root / "a");
        fs::create_directories(root / "b");
        fs::copy_file(program / "Reference.hdf", root / "a" / "X.hdf");
        fs::copy_file(program / "ReferenceUpgraded.hdf", root / "b" / "X.hdf");
        fs::create_directories(root / "c");
        fs::copy_file(program / "House1.Hdf", root / "c" / "X.hdf");
        u = data() + "--user-data " + q(user) + " ";
    }
    std::string fill(std::string s) const {
        for (const auto& [mark, path] : {std::pair<std::string, fs::path>{"%R", root}, {"%P", program}})
            for (std::size_t at; (at = s.find(mark)) != std::string::npos;) s.replace(at, 2, q(path));
        return s;
    }
    // The set a run of `args` alone leaves in an empty data folder.
    Files set_of(const std::string& args) {
        fs::remove_all(user);
        fs::create_directories(user);
        const Outcome r = run(u + fill(args));
        EXPECT_EQ(r.rc, 0) << r.out;
        return outputs_of(user);
    }
};

// Runs of one data folder at the same time (two houses, or two stations,
// in turn): every run ends with exit 0, and what is left is the whole set
// of one of them, round after round.
TEST_F(RunSets, OverlappingRunsEachEndWhole) {
    struct Overlap {
        std::string first, second;  // the two runs, given in turn
        int at_once, rounds;
    };
    const Overlap table[] = {
        {"--report --calculate %R/a/X.hdf", "--report --calculate %R/b/X.hdf", 6, 3},
        {"--weather 13", "--weather 14", 3, 3},
        {"--report full --report-of %R/a/X.hdf", "--report full --report-of %R/b/X.hdf", 4, 2},
        {"--report rating --report-of %R/a/X.hdf", "--report rating --report-of %R/b/X.hdf", 5, 2},
        {"--compare %R/a/X.hdf --house2 %R/b/X.hdf", "--compare %R/b/X.hdf --house2 %R/a/X.hdf", 3, 2},
        // Two houses of one name: X-B.Txt and X-U.Txt, SCHEMA.INI and the
        // pass file.
        {kHomeReportAB, kHomeReportBA, 4, 2},
    };
    for (const Overlap& o : table) {
        SCOPED_TRACE(o.first);
        const Files a = set_of(o.first), b = set_of(o.second);
        ASSERT_FALSE(a.empty());
        ASSERT_FALSE(same_set(a, b)) << "the two runs leave the same files";
        fs::remove_all(user);
        fs::create_directories(user);
        for (int round = 0; round < o.rounds; ++round) {
            std::vector<std::string> runs;
            for (int k = 0; k < o.at_once; ++k) runs.push_back(u + fill(k % 2 ? o.second : o.first));
            for (const Outcome& r : run_all(runs)) EXPECT_EQ(r.rc, 0) << r.out;
            const Files left = outputs_of(user);
            EXPECT_TRUE(same_set(left, a) || same_set(left, b)) << "round " << round << ":" << names_of(left);
        }
    }
}

std::string traced_all_threads(const std::string& options) {
    return "ASAN_OPTIONS=detect_leaks=0 timeout -s KILL 120 strace -f -qq " + options + " \"" + RUVOVAR_BIN + "\" ";
}

// The renames of the program's first thread in a traced run's log.
int renames_in(const fs::path& log) {
    std::ifstream in(log);
    std::string first;
    int n = 0;
    for (std::string line; std::getline(in, line);) {
        const std::string pid = line.substr(0, line.find(' '));
        if (first.empty()) first = pid;
        if (pid == first && line.find(" rename(") != std::string::npos) ++n;
    }
    return n;
}

// A run killed at each of its renames (those of its working files, of its
// set into place, of its journal), then a run that only opens the data
// folder: the set there is the earlier run's or the killed run's, whole.
TEST_F(RunSets, KilledAtEveryRenameLeavesOneRunsSet) {
    if (!strace_works()) GTEST_SKIP() << "strace cannot trace here";
    fs::copy(program / "Reconcile", root / "w");
    struct Kill {
        std::string run, before;
    };
    const std::string years = " --weather-file %R/w/Ottawa2014.WTH --years 2 --meters %R/w/Reference.meters";
    const Kill table[] = {
        {"--report --calculate %R/a/X.hdf", "--report --calculate %R/b/X.hdf"},
        {"--report rating --report-of %R/a/X.hdf", "--report rating --report-of %R/b/X.hdf"},
        {"--reconcile %R/a/X.hdf" + years, "--reconcile %R/b/X.hdf" + years},
        {kHomeReportAB, kHomeReportBA},
    };
    // Opens the data folder (and finishes what a killed run left), writes
    // nothing: a station's report of a station there is not.
    const std::string opens = "--report weather --report-of 0";
    for (const Kill& k : table) {
        SCOPED_TRACE(k.run);
        const Files fresh = set_of(k.run), old = set_of(k.before);
        ASSERT_FALSE(same_set(fresh, old));
        const fs::path log = root / "calls.txt";
        const std::string once = traced_all_threads("-o " + q(log) + " -e trace=rename") + u + fill(k.run) + " >/dev/null 2>&1";
        ASSERT_EQ(std::system(once.c_str()), 0);
        ASSERT_TRUE(same_set(outputs_of(user), fresh));
        const int renames = renames_in(log);
        ASSERT_GT(renames, 3);
        const std::vector<TracedCall> seen = traced_calls(log, "rename");
        ASSERT_EQ(seen.size(), std::size_t(renames));
        int killed = 0;
        const fs::path made = root / "killed.txt";
        for (int pick = 1; pick <= renames; ++pick) {
            // Killed at the rename counted (of the same file, the same of
            // its renames): one whose number moved in the killed run is
            // made again at that rename's number in it; a rename never
            // reached so is not judged.
            int st = 0;
            bool before = true;
            const int n = kill_at_counted_call(
                seen, std::size_t(pick - 1), pick, made, "rename",
                [&](int at) {
                    before = before && run(u + fill(k.before)).rc == 0;
                    const std::string cmd =
                        traced_all_threads("-o " + q(made) + " -e trace=rename -e inject=rename:signal=KILL:when=" +
                                           std::to_string(at)) +
                        u + fill(k.run) + " >/dev/null 2>&1";
                    return std::system(cmd.c_str());
                },
                st);
            ASSERT_TRUE(before) << "the run before the kill failed";
            if (n == 0) continue;
            SCOPED_TRACE("killed at rename " + std::to_string(n) + " of " + std::to_string(renames));
            if (st != 0) ++killed;
            const Outcome next = run(u + opens);
            EXPECT_EQ(next.rc, 2) << next.out;
            const Files left = outputs_of(user);
            EXPECT_TRUE(same_set(left, old) || same_set(left, fresh)) << names_of(left);
            for (const auto& e : fs::directory_iterator(user)) {
                const std::string name = e.path().filename().string();
                EXPECT_TRUE(name != ".ruvovar-outputs.journal" && name != ".ruvovar-outputs.staged") << name;
            }
        }
        EXPECT_GT(killed, 3);
    }
}


bool ends_with(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// The reports made from the home report file the run writes and reads
// back: a read of that file that fails (EIO) ends the run with exit 1
// naming the file and the reason, and the page of the run before stays
// (never a page of a house that rates 0, every figure "N/A").
TEST_F(RunSets, AFailedReadOfTheHomeReportFileFailsItsReport) {
    if (!strace_works()) GTEST_SKIP() << "strace cannot trace here";
    const char* const kinds[] = {"rating", "basic", "label", "rating-new"};
    const std::string calls = " -e trace=openat,read,close";
    for (const char* kind : kinds) {
        SCOPED_TRACE(kind);
        const std::string of = std::string("--report ") + kind + " --report-of ";
        const Files old = set_of(of + "%R/b/X.hdf");
        ASSERT_FALSE(old.empty());
        const fs::path log = root / "calls.txt";
        const std::string once = traced_all_threads("-o " + q(log) + calls) + u + fill(of + "%R/a/X.hdf") + " >/dev/null 2>&1";
        ASSERT_EQ(std::system(once.c_str()), 0);
        const Files fresh = outputs_of(user);
        const std::vector<TracedCall> seen = traced_calls(log, "read");
        std::vector<std::size_t> targets;
        for (std::size_t k = 0; k < seen.size(); ++k)
            if (ends_with(seen[k].file, "/X.Txt")) targets.push_back(k);
        ASSERT_FALSE(targets.empty()) << "the run read no home report file";
        for (const std::size_t target : targets) {
            // Every run fails keeping the old page, or leaves the whole new
            // one; the one whose failed read is the file's fails.
            int rc = -1;
            std::string said, tried;
            const bool hit = fail_the_call(
                seen, target,
                [&](int n) {
                    fs::remove_all(user);
                    fs::create_directories(user);
                    EXPECT_EQ(run(u + fill(of + "%R/b/X.hdf")).rc, 0);
                    const fs::path out = root / "out.txt";
                    const std::string cmd = traced_all_threads("-o " + q(log) + calls +
                                                               " -e inject=read:error=EIO:when=" + std::to_string(n)) +
                                            u + fill(of + "%R/a/X.hdf") + " >" + q(out) + " 2>&1";
                    const int st = std::system(cmd.c_str());
                    said = read(out);
                    rc = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
                    EXPECT_TRUE(rc == 0 || rc == 1) << said;
                    EXPECT_TRUE(same_set(outputs_of(user), rc == 0 ? fresh : old)) << rc << names_of(outputs_of(user));
                    return traced_calls(log, "read");
                },
                tried);
            ASSERT_TRUE(hit) << "no failed read was of the home report file; tried" << tried;
            EXPECT_EQ(rc, 1) << said;
            EXPECT_NE(said.find("X.Txt: Input/output error"), std::string::npos) << said;
        }
    }
}


// A model names the shared folders beside it (databases, climate, the
// electrical loads): one that cannot be made (a file holds its name) ends
// the export with exit 1 naming it and why, and the model exported before
// stays as it was.
TEST_F(RunSets, AModelWhoseSharedFolderCannotBeMadeIsNotExported) {
    ASSERT_EQ(run(u + "--export-model").rc, 0);
    const fs::path models = user / "espr" / "user";
    for (const char* shared : {"databases", "climate", "Elec_Loads"}) {
        SCOPED_TRACE(shared);
        ASSERT_TRUE(fs::is_directory(models / shared));
        const std::map<std::string, std::string> model = snapshot(models / "Reference");
        fs::remove_all(models / shared);
        std::ofstream(models / shared) << "a file";
        const Outcome r = run(u + "--export-model");
        EXPECT_EQ(r.rc, 1) << r.out;
        EXPECT_NE(r.out.find((models / shared).string() + ": Not a directory"), std::string::npos) << r.out;
        EXPECT_TRUE(snapshot(models / "Reference") == model) << "the model before was changed";
        fs::remove(models / shared);
        ASSERT_EQ(run(u + "--export-model").rc, 0);
    }
}

}  // namespace
