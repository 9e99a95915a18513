// One write that fails ("no space left on device", injected by strace at
// the Nth call of write, writev, fsync or close) in the commands that
// deliver files: each run ends with exit 0 and every file it delivers
// whole, or with exit 1 and a message naming the file; a failed run leaves
// the user's files as they were and no file of its own behind.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "cli_support.h"

namespace {
using namespace cli_test;

bool strace_works() {
    static const bool ok = std::system("strace -qq -o /dev/null true >/dev/null 2>&1") == 0;
    return ok;
}

// The start of a traced run (the leak checker of a sanitizer build cannot
// work under a tracer).
std::string traced(const std::string& options) {
    return "ASAN_OPTIONS=detect_leaks=0 timeout -s KILL 60 strace -f -qq " + options + " \"" + RUVOVAR_BIN + "\" ";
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
}

// True when `left` is `whole` but for the digits of the time it was made.
bool same_but_time(const std::string& left, const std::string& whole) {
    if (left.size() != whole.size()) return false;
    for (std::size_t i = 0; i < left.size(); ++i)
        if (left[i] != whole[i] && !(std::isdigit((unsigned char)left[i]) && std::isdigit((unsigned char)whole[i])))
            return false;
    return true;
}

// The calls of `name` a traced run made, in order, each marked when it is
// the sanitizer's own probe of its memory (a write into a pipe it has just
// made, which must fail only as the probe expects: those are not failed).
std::vector<bool> calls_of(const fs::path& log, const std::string& name) {
    std::vector<bool> probe;
    std::map<std::string, std::string> pipe_end;  // pid -> the write end of the pipe it made last
    std::ifstream in(log);
    for (std::string line; std::getline(in, line);) {
        const std::size_t at = line.find_first_not_of("0123456789 ");
        if (at == std::string::npos) continue;
        const std::string pid = line.substr(0, line.find(' '));
        const std::size_t paren = line.find('(', at);
        if (paren == std::string::npos) continue;
        const std::string call = line.substr(at, paren - at);
        if (call == "pipe2" || call == "pipe") {
            const std::size_t comma = line.find(", ", paren);
            pipe_end[pid] = comma == std::string::npos ? "" : line.substr(comma + 2, line.find(']', comma) - comma - 2);
            continue;
        }
        if (call != name) {
            pipe_end.erase(pid);
            continue;
        }
        const std::string fd = line.substr(paren + 1, line.find_first_of(",)", paren) - paren - 1);
        probe.push_back(call == "write" && pipe_end.count(pid) && pipe_end[pid] == fd);
        pipe_end.erase(pid);
    }
    return probe;
}

// The calls of a kind to fail: every one, or (above `cap` calls) the first
// and last few and an even spread between; RUVOVAR_EVERY_WRITE=1 asks for
// every one.
std::vector<int> calls_to_fail(int count, int cap) {
    const char* all = std::getenv("RUVOVAR_EVERY_WRITE");
    std::set<int> picked;
    if ((all && std::string(all) == "1") || count <= cap) {
        for (int i = 1; i <= count; ++i) picked.insert(i);
    } else {
        for (int i = 1; i <= 4; ++i) picked.insert(i);
        for (int i = count - 3; i <= count; ++i) picked.insert(i);
        for (int k = 0; k < cap - 8; ++k) picked.insert(5 + int((long long)k * (count - 8) / (cap - 8)));
    }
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
};

std::string fill(std::string s, const fs::path& user, const fs::path& program, const fs::path& root) {
    for (const auto& [mark, path] : {std::pair<std::string, fs::path>{"%U", user}, {"%P", program}, {"%R", root}})
        for (std::size_t at; (at = s.find(mark)) != std::string::npos;) s.replace(at, 2, q(path));
    return s;
}

class FailedWrite : public Command, public ::testing::WithParamInterface<Case> {};

TEST_P(FailedWrite, EndsWholeOrFailsNamingTheFileAndKeepsTheOld) {
    if (!strace_works()) GTEST_SKIP() << "strace cannot trace here";
    const Case& c = GetParam();
    fs::create_directories(root / "a");
    fs::create_directories(root / "b");
    fs::copy_file(program / "Reference.hdf", root / "a" / "X.hdf");
    fs::copy_file(program / "ReferenceUpgraded.hdf", root / "b" / "X.hdf");
    const std::string u = data() + "--user-data " + q(user) + " ";
    const std::string cmd = u + fill(c.args, user, program, root);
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
    const Files old = files_of(user);
    // What a whole run leaves, and how many calls of the kind it makes.
    const fs::path log = root / "calls.txt";
    const std::string trace = " -e trace=pipe,pipe2," + std::string(c.syscall);
    const std::string once = traced("-o " + q(log) + trace) + cmd + " >/dev/null 2>&1";
    ASSERT_EQ(std::system(once.c_str()), 0);
    const Files whole = files_of(user);
    ASSERT_NE(whole, old) << "the run delivered nothing";
    const std::vector<bool> probes = calls_of(log, c.syscall);
    const int count = int(probes.size());
    ASSERT_GT(count, 0);
    int failed = 0, runs = 0;
    for (const int n : calls_to_fail(count, 30)) {
        if (probes[std::size_t(n - 1)]) continue;
        SCOPED_TRACE(std::string(c.syscall) + " #" + std::to_string(n) + " of " + std::to_string(count));
        put_back(user, old);
        const fs::path out = root / "out.txt", made = root / "made.txt";
        const std::string injected = traced("-o " + q(made) + trace + " -e inject=" + c.syscall +
                                            ":error=ENOSPC:when=" + std::to_string(n)) +
                                     cmd + " >" + q(out) + " 2>&1";
        const int st = std::system(injected.c_str());
        const int rc = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
        const std::string said = read(out);
        // The sanitizers' probes vary a little from run to run: a run
        // whose failed call was one of them tells nothing.
        const std::vector<bool> hit = calls_of(made, c.syscall);
        if (std::size_t(n) <= hit.size() && hit[std::size_t(n - 1)]) continue;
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
        EXPECT_NE(said.find("No space left on device"), std::string::npos) << said;
        for (const auto& [name, bytes] : old) {
            const auto l = left.find(name);
            if (l == left.end()) wrong += " " + name + " (gone)";
            else if (l->second != bytes) wrong += " " + name + " (changed)";
        }
        for (const auto& [name, bytes] : left)
            if (!old.count(name)) wrong += " " + name + " (stray)";
        EXPECT_TRUE(wrong.empty()) << "exit 1 but:" << wrong << "\n" << said;
    }
    // Some of the failed calls were the command's own.
    EXPECT_GT(failed, 0) << runs << " runs";
}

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
    {"ExportWrite", "--export standard --export-house %P/House1.Hdf", "", {"House1.TSV"}, "write"},
    {"ExportFsync", "--export standard --export-house %P/House1.Hdf", "", {"House1.TSV"}, "fsync"},
};
INSTANTIATE_TEST_SUITE_P(Commands, FailedWrite, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

}  // namespace
