// The aiming of the failed-call tests, on canned traces: the calls of the
// first thread with their files (a call cut in two by another thread's
// line is one, failed when its second half says so), which call of its
// file each is, and the search that fails the N-th call of a file rather
// than its first.  Then reads failed at the call aimed at: the reason of a
// file read again whole after its reader gave up, and a read of the core's
// that stopped, told before the file is looked at again.
#include "test_common.h"

#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "cli_support.h"

namespace {
using namespace cli_test;

const char* const kTrace =
    "100 openat(AT_FDCWD, \"/u/a.cod\", O_RDONLY|O_CLOEXEC) = 3\n"
    "100 read(3, \"xx\", 65536) = 65536\n"
    "100 read(3,  <unfinished ...>\n"
    "200 read(7, \"z\", 1) = 1\n"
    "100 <... read resumed>0x7ffd, 65536) = -1 EIO (Input/output error) (INJECTED)\n"
    "100 close(3) = 0\n"
    "100 openat(AT_FDCWD, \"/u/b.hse\", O_RDONLY) = 3\n"
    "100 read(3, \"y\", 10) = 10\n"
    "100 close(3) = 0\n"
    "100 openat(AT_FDCWD, \"/u/a.cod\", O_RDONLY) = 4\n"
    "100 read(4, \"x\", 10) = 10\n"
    "100 read(5, \"x\", 10) = 10\n";

TEST(FaultAiming, CallsOfTheFirstThreadWithTheirFilesAndRanks) {
    const fs::path log = fs::temp_directory_path() / ("ruvovar-aiming-" + std::to_string(::getpid()) + ".log");
    write(log, kTrace);
    const std::vector<TracedCall> reads = traced_calls(log, "read");
    fs::remove(log);
    ASSERT_EQ(reads.size(), 5u);
    const char* const files[] = {"/u/a.cod", "/u/a.cod", "/u/b.hse", "/u/a.cod", "?"};
    for (std::size_t k = 0; k < reads.size(); ++k) {
        EXPECT_EQ(reads[k].file, files[k]) << k;
        // Only the read whose second half says it failed.
        EXPECT_EQ(reads[k].injected, k == 1) << k;
    }
    EXPECT_EQ(rank_in_file(reads, 0), 0);
    EXPECT_EQ(rank_in_file(reads, 1), 1);
    EXPECT_EQ(rank_in_file(reads, 2), 0);
    EXPECT_EQ(rank_in_file(reads, 3), 2);
    EXPECT_EQ(place_of(reads, "/u/a.cod", 2), 3);
    EXPECT_EQ(place_of(reads, "/u/a.cod", 2, 3), -1);
    EXPECT_EQ(place_of(reads, "/u/b.hse", 1), -1);
}

// Runs whose calls come in another order than the counted run's: the
// search goes on until the call failed is the target's file's second call,
// never stopping at its first.
TEST(FaultAiming, TheNthCallOfAFileIsFailedNotItsFirst) {
    const std::vector<TracedCall> seen = {{"a"}, {"b"}, {"a"}};
    std::vector<int> tried;
    std::string said;
    const bool hit = fail_the_call(
        seen, 2,
        [&tried](int n) {
            tried.push_back(n);
            std::vector<TracedCall> now = {{"b"}, {"c"}, {"a"}, {"a"}};
            if (n >= 1 && std::size_t(n) <= now.size()) now[std::size_t(n - 1)].injected = true;
            return now;
        },
        said);
    EXPECT_TRUE(hit) << said;
    ASSERT_FALSE(tried.empty());
    EXPECT_EQ(tried.back(), 4);
    EXPECT_EQ(tried.front(), 3);
}

using AimedReads = Command;

// A run failing read number `when` of `file` (as the reads of that file
// alone count, read and pread64 alike) with `error`; its messages.
Outcome failing_read(const fs::path& file, int when, const char* error, const std::string& args) {
    const std::string cmd = "ASAN_OPTIONS=detect_leaks=0 timeout -s KILL 120 " +
                            strace_command("-o /dev/null -P " + q(file) + " -e trace=read,pread64 -e inject=read,pread64:error=" +
                                           error + ":when=" + std::to_string(when)) +
                            " \"" + RUVOVAR_BIN + "\" " + args + " 2>&1";
    return program_test::run_shell(cmd);
}

// The reads of `file` in a run of `args` (none failed).
int reads_of(const fs::path& file, const fs::path& log, const std::string& args) {
    const std::string cmd = "ASAN_OPTIONS=detect_leaks=0 timeout -s KILL 120 " +
                            strace_command("-o " + q(log) + " -P " + q(file) + " -e trace=read,pread64") + " \"" +
                            RUVOVAR_BIN + "\" " + args + " >/dev/null 2>&1";
    if (std::system(cmd.c_str()) == -1) return 0;
    return int(traced_calls(log, "read").size() + traced_calls(log, "pread64").size());
}

// A library over 64 KiB that gives no rate, read again whole for the
// reason: a fault at the second read of that, and a reason other than a
// disk error, are told as they are.
TEST_F(AimedReads, AFileReadAgainWholeIsReadToItsEndWithItsOwnReason) {
    if (!strace_works()) GTEST_SKIP() << "strace cannot trace here";
    const fs::path lib = user / "big.flc";
    std::string junk;
    for (int k = 0; junk.size() < 100000; ++k) junk += "not a fuel-cost library, line " + std::to_string(k) + "\n";
    write(lib, junk);
    const std::string args = data() + "--user-data " + q(user) + " --report fuel-cost --report-of " + q(lib);
    const int reads = reads_of(lib, root / "reads.txt", args);
    // Its last four: 64 KiB, 64 KiB, the rest, the end.
    ASSERT_GE(reads, 5);
    for (const auto& [error, reason] : {std::pair{"EIO", "Input/output error"}, std::pair{"EACCES", "Permission denied"}}) {
        SCOPED_TRACE(error);
        const Outcome r = failing_read(lib, reads - 2, error, args);
        EXPECT_EQ(r.rc, 1) << r.out;
        EXPECT_NE(r.out.find(lib.string() + " cannot be read: " + reason), std::string::npos) << r.out;
        EXPECT_EQ(r.out.find("holds no fuel-cost rate"), std::string::npos) << r.out;
    }
}

// The house file whose read by the core stops: told as that read's fault,
// not as a file of another version (it reads well when read again).
TEST_F(AimedReads, ACoreReadThatStoppedIsToldFirst) {
    if (!strace_works()) GTEST_SKIP() << "strace cannot trace here";
    const fs::path house = user / "h.hdf";
    fs::copy_file(program / "Reference.hdf", house);
    const std::string args = data() + "--user-data " + q(user) + " --import " + q(house) + " --save " + q(user / "o.hse");
    // The first read is the check that the file reads at all; the second
    // the core's.
    const Outcome r = failing_read(house, 2, "EIO", args);
    EXPECT_EQ(r.rc, 1) << r.out;
    EXPECT_NE(r.out.find(house.string() + " cannot be read (Input/output error)"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("version"), std::string::npos) << r.out;
    EXPECT_FALSE(fs::exists(user / "o.hse"));
}

}  // namespace
