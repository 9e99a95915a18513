// Bounded reads of regular files, the checks of every file written, unique
// temporaries and the removal of temporaries left by stopped runs.
#include "test_common.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rt/files.h"
#include "rt/paths.h"
#include "rt/units.h"

namespace {
namespace fs = std::filesystem;

struct Folder {
    fs::path path;
    Folder() {
        std::string t = (fs::temp_directory_path() / "rt-files-XXXXXX").string();
        path = ::mkdtemp(t.data());
    }
    ~Folder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

void put(const fs::path& p, const std::string& s) { std::ofstream(p, std::ios::binary) << s; }
std::string get(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A process number that is certainly not running: a child that has ended.
pid_t dead_pid() {
    const pid_t c = ::fork();
    if (c == 0) ::_exit(0);
    int st = 0;
    ::waitpid(c, &st, 0);
    return c;
}

// A text's lines: "\n" and "\r\n" end a line, a last line without an end
// counts, nothing after the final end does.
TEST(TextLines, SplitsAtEachLineEndAndDropsTheCarriageReturn) {
    using V = std::vector<std::string>;
    EXPECT_EQ(rt::text_lines(""), V{});
    EXPECT_EQ(rt::text_lines("a"), V{"a"});
    EXPECT_EQ(rt::text_lines("a\n"), V{"a"});
    EXPECT_EQ(rt::text_lines("a\r\nb"), V({"a", "b"}));
    EXPECT_EQ(rt::text_lines("\n\r\nc\r"), V({"", "", "c"}));
    EXPECT_EQ(rt::text_lines("a\rb\n"), V{"a\rb"});
}

TEST(RegularFileReader, ReadsWholeFilesWithinTheLimitOnly) {
    Folder d;
    put(d.path / "a.txt", "12345");
    std::string out = "kept", why;
    ASSERT_TRUE(rt::read_regular_file((d.path / "a.txt").string(), 5, out, &why)) << why;
    EXPECT_EQ(out, "12345");
    // One byte over the limit: refused, and what the caller held stays.
    out = "kept";
    EXPECT_FALSE(rt::read_regular_file((d.path / "a.txt").string(), 4, out, &why));
    EXPECT_EQ(out, "kept");
    EXPECT_NE(why.find("too large"), std::string::npos) << why;
    EXPECT_FALSE(rt::read_regular_file((d.path / "missing").string(), 100, out, &why));
    EXPECT_FALSE(rt::read_regular_file(d.path.string(), 100, out, &why));
    EXPECT_NE(why.find("not a regular file"), std::string::npos) << why;
}

// Every refusal leaves its reason in errno, whatever the calls after the
// failed one left there: callers that copy a file say why it failed.
TEST(RegularFileReader, LeavesTheReasonInErrno) {
    Folder d;
    put(d.path / "a.txt", "12345");
    std::string out;
    const struct {
        std::string path;
        std::size_t limit;
        int err;
    } cases[] = {{(d.path / "missing").string(), 100, ENOENT},
                 {(d.path / "a.txt").string(), 4, EFBIG},
                 {d.path.string(), 100, EINVAL}};
    for (const auto& c : cases) {
        errno = 0;
        EXPECT_FALSE(rt::read_regular_file(c.path, c.limit, out));
        EXPECT_EQ(errno, c.err) << c.path;
        EXPECT_EQ(rt::copy_file_whole(c.path, (d.path / "copy").string(), c.limit).value(), c.err) << c.path;
    }
}

// Read straight into the bytes kept: a file of many pages comes byte for
// byte, and one that holds more than its stated size (a system file
// stating 0, a file growing while it is read) whole, held to the limit all
// the same.
TEST(RegularFileReader, ReadsPastTheStatedSizeWithinTheLimit) {
    Folder d;
    std::string big(70000, '\0');
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = char('a' + i % 23);
    put(d.path / "big", big);
    std::string out, why;
    ASSERT_TRUE(rt::read_regular_file((d.path / "big").string(), big.size(), out, &why)) << why;
    EXPECT_EQ(out, big);

    struct stat st {};
    ASSERT_EQ(::stat("/proc/self/status", &st), 0);
    ASSERT_EQ(st.st_size, 0) << "a file stating no size";
    ASSERT_TRUE(rt::read_regular_file("/proc/self/status", 1 << 20, out, &why)) << why;
    EXPECT_EQ(out.rfind("Name:", 0), 0u) << out;
    EXPECT_NE(out.find("\nPid:"), std::string::npos) << out;
    out = "kept";
    EXPECT_FALSE(rt::read_regular_file("/proc/self/status", 16, out, &why));
    EXPECT_EQ(out, "kept");
    EXPECT_NE(why.find("too large"), std::string::npos) << why;
}

TEST(RegularFileReader, RefusesDevicesAndPipesWithoutBlocking) {
    Folder d;
    std::string out, why;
    // /dev/zero never ends; a pipe with no writer would block an ordinary
    // open for ever.
    EXPECT_FALSE(rt::read_regular_file("/dev/zero", 1 << 20, out, &why));
    EXPECT_NE(why.find("not a regular file"), std::string::npos) << why;
    const fs::path fifo = d.path / "pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_FALSE(rt::read_regular_file(fifo.string(), 1 << 20, out, &why));
    EXPECT_TRUE(out.empty());
}

TEST(SavePaths, InsideAFolderAfterLinksAndDotDot) {
    Folder d;
    const fs::path p = d.path / "P", u = d.path / "U";
    fs::create_directories(p / "Dat");
    fs::create_directories(u);
    fs::create_directory_symlink(p, d.path / "link");
    fs::create_directories(d.path / "P2");
    struct Case {
        fs::path path;
        bool inside;
    } const cases[] = {
        {p, true},
        {p / "Dat", true},
        {p / "new" / "deeper", true},          // not there yet
        {d.path / "link", true},               // a link to the folder
        {d.path / "link" / "w.hdf", true},     // a file through the link
        {u / ".." / "P", true},                // ".." back into it
        {u / ".." / "P" / "Dat" / "x", true},  //
        {u, false},
        {d.path / "P2", false},  // a name that only starts like it
        {p / ".." / "U" / "w.hdf", false},
    };
    for (const auto& c : cases) EXPECT_EQ(rt::path_inside(c.path.string(), p.string()), c.inside) << c.path;
}

TEST(SavePaths, TargetsAreRegularFilesOutsideTheProgramFolder) {
    Folder d;
    const fs::path p = d.path / "P";
    fs::create_directories(p);
    fs::create_directory_symlink(p, d.path / "link");
    put(d.path / "old.hdf", "x");
    const fs::path fifo = d.path / "pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_symlink("/dev/null", d.path / "to-null");
    EXPECT_EQ(rt::save_target_problem((d.path / "new.hdf").string(), p.string()), "");
    EXPECT_EQ(rt::save_target_problem((d.path / "old.hdf").string(), p.string()), "");
    for (const fs::path& bad : {p / "w.hdf", d.path / "link" / "w.hdf", d.path / "U" / ".." / "P" / "w.hdf"})
        EXPECT_NE(rt::save_target_problem(bad.string(), p.string()).find("program folder"), std::string::npos) << bad;
    for (const fs::path& bad : {fifo, d.path / "to-null", fs::path("/dev/null")})
        EXPECT_NE(rt::save_target_problem(bad.string(), "").find("not a regular file"), std::string::npos) << bad;
    EXPECT_NE(rt::save_target_problem(d.path.string(), "").find("folder"), std::string::npos);
}

TEST(SavePaths, WritesNeverReplaceANodeOrEnterTheProtectedFolder) {
    Folder d;
    const fs::path p = d.path / "P";
    fs::create_directories(p);
    const fs::path fifo = d.path / "pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_FALSE(rt::write_file_atomic(fifo.string(), "lost"));
    EXPECT_TRUE(fs::is_fifo(fifo));
    rt::set_protected_folder(p.string());
    EXPECT_FALSE(rt::write_file_atomic((p / "CONFIG.QOR").string(), "lost"));
    EXPECT_FALSE(fs::exists(p / "CONFIG.QOR"));
    // replace_file checks again at the rename, and removes its temporary.
    const std::string temp = rt::make_temporary_beside((d.path / "a.txt").string());
    ASSERT_FALSE(temp.empty());
    EXPECT_FALSE(rt::replace_file(temp, fifo.string()));
    EXPECT_FALSE(fs::exists(temp));
    EXPECT_TRUE(fs::is_fifo(fifo));
    rt::set_protected_folder("");
    EXPECT_TRUE(rt::write_file_atomic((p / "CONFIG.QOR").string(), "now"));
    EXPECT_EQ(get(p / "CONFIG.QOR"), "now");
    // Nothing but the target is left in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(p), fs::directory_iterator()), 1);
}

TEST(Temporaries, EachWriterHasItsOwn) {
    Folder d;
    const std::string target = (d.path / "a.hdf").string();
    // Another writer's temporary of the old fixed name is left alone.
    put(target + ".tmp~", "another save in progress");
    const std::string t1 = rt::make_temporary_beside(target), t2 = rt::make_temporary_beside(target);
    ASSERT_FALSE(t1.empty());
    ASSERT_FALSE(t2.empty());
    EXPECT_NE(t1, t2);
    const std::string pid = std::to_string(::getpid());
    EXPECT_EQ(t1.rfind(target + ".ruvovar-" + pid + "-", 0), 0u) << t1;
    EXPECT_EQ(t1.substr(t1.size() - 5), ".tmp~");
    EXPECT_EQ(get(target + ".tmp~"), "another save in progress");
    // A name too long for the folder is an error, never a cut name.
    EXPECT_EQ(rt::make_temporary_beside((d.path / std::string(250, 'n')).string()), "");
}

// A file written gets the permissions the user's file-creation mask gives
// a new file (a private temporary never leaves its own on the target), or
// those of the file it replaces; both ways of writing agree.
TEST(Temporaries, WrittenFilesTakeTheMaskOrTheOldFilesMode) {
    struct Case {
        mode_t mask;
        int old_mode;  // -1: no file there before
        mode_t expected;
    } cases[] = {{022, -1, 0644}, {077, -1, 0600}, {002, -1, 0664}, {027, 0640, 0640}, {022, 0600, 0600}, {077, 0664, 0664}};
    for (const Case& c : cases) {
        Folder d;
        const mode_t before = ::umask(c.mask);
        const fs::path whole = d.path / "whole.hdf", renamed = d.path / "renamed.hdf";
        if (c.old_mode >= 0)
            for (const fs::path& p : {whole, renamed}) {
                put(p, "old");
                ::chmod(p.c_str(), mode_t(c.old_mode));
            }
        EXPECT_TRUE(rt::write_file_atomic(whole.string(), "new"));
        const std::string temp = rt::make_temporary_beside(renamed.string());
        put(temp, "new");
        EXPECT_TRUE(rt::replace_file(temp, renamed.string()));
        ::umask(before);
        for (const fs::path& p : {whole, renamed}) {
            struct stat st {};
            ASSERT_EQ(::stat(p.c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 07777, c.expected) << p << " mask " << std::oct << c.mask << " old " << c.old_mode;
            EXPECT_EQ(get(p), "new");
        }
    }
}

// A settings file that already holds the bytes is left as it is (the same
// file, never replaced); other bytes replace it.
TEST(Temporaries, UnchangedSettingsAreNotRewritten) {
    Folder d;
    const fs::path p = d.path / "CONFIG.QOR";
    ASSERT_TRUE(rt::write_file_if_changed(p.string(), "a 1\n"));
    struct stat first {}, again {};
    ASSERT_EQ(::stat(p.c_str(), &first), 0);
    ASSERT_TRUE(rt::write_file_if_changed(p.string(), "a 1\n"));
    ASSERT_EQ(::stat(p.c_str(), &again), 0);
    EXPECT_EQ(again.st_ino, first.st_ino);
    // A longer file that begins with the bytes is not the same.
    for (const std::string next : {"a 1\nb 2\n", "a 1", ""}) {
        ASSERT_TRUE(rt::write_file_if_changed(p.string(), next));
        EXPECT_EQ(get(p), next);
    }
}

// Files of a scratch folder are never flushed; one folder's mark holds for
// what lies in it only.
TEST(Temporaries, ScratchFoldersHoldTheirOwnFilesOnly) {
    Folder d;
    rt::reset_scratch_folders();
    const fs::path work = d.path / ".work", other = d.path / ".work2";
    fs::create_directories(work);
    fs::create_directories(other);
    EXPECT_FALSE(rt::in_scratch_folder((work / "a.hdf").string()));
    rt::add_scratch_folder(work.string());
    EXPECT_TRUE(rt::in_scratch_folder((work / "1" / "a.hdf").string()));
    EXPECT_TRUE(rt::in_scratch_folder(work.string()));
    EXPECT_FALSE(rt::in_scratch_folder((other / "a.hdf").string()));
    EXPECT_FALSE(rt::in_scratch_folder((d.path / "a.hdf").string()));
    // A folder removed is forgotten when another is added.
    fs::remove_all(work);
    rt::add_scratch_folder(other.string());
    fs::create_directories(work);
    EXPECT_FALSE(rt::in_scratch_folder((work / "a.hdf").string()));
    EXPECT_TRUE(rt::in_scratch_folder((other / "a.hdf").string()));
    rt::reset_scratch_folders();
    EXPECT_FALSE(rt::in_scratch_folder((other / "a.hdf").string()));
}

TEST(Temporaries, StaleOnesOfEndedRunsAreRemoved) {
    Folder d;
    const std::string dead = std::to_string(dead_pid()), live = std::to_string(::getpid());
    const std::string gone[] = {"TMideTmp-" + dead + ".HDF", "Browse.Rpt.ruvovar-" + dead + "-a1B2c3.tmp~",
                                "TMideTmp-" + dead + ".HDF.ruvovar-" + dead + "-zzzzzz.tmp~"};
    // A user's files that only look like temporaries stay, whatever their
    // number: the program's mark is missing or the name goes on.
    const std::string kept[] = {"TMideTmp-" + live + ".HDF", "Browse.Rpt.ruvovar-" + live + "-a1B2c3.tmp~",
                                "notes.tmp~", "house.tmp~", "Browse.Rpt", "x.ruvovar-" + dead + "-abc.tmp~",
                                "TMideTmp-x.HDF", "Browse.Rpt." + dead + "-a1B2c3.tmp~",
                                "TMideTmp-" + dead + ".HDF.tmp~", "TMideTmp-" + dead + ".HDF.bak",
                                "house.ruvovar-" + dead + "-a1B2c3.tmp~.txt"};
    for (const auto& n : gone) put(d.path / n, "t");
    for (const auto& n : kept) put(d.path / n, "t");
    // A link of the pattern is no temporary of ours either.
    fs::create_symlink(d.path / "Browse.Rpt", d.path / ("TMideTmp-" + dead + "1.HDF"));
    EXPECT_EQ(rt::remove_stale_temporaries(d.path.string()), 3);
    for (const auto& n : gone) EXPECT_FALSE(fs::exists(d.path / n)) << n;
    for (const auto& n : kept) EXPECT_TRUE(fs::exists(d.path / n)) << n;
}

// The quick-entry runs' house copy carries no run's number: it is a
// stopped run's, and goes, when no other run holds its lock in the folder.
TEST(Temporaries, TheQuickEntryCopyGoesWhenNoOtherRunIsLive) {
    Folder d;
    put(d.path / "LocalTmp.HDF", "copy");
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t other = ::fork();
    if (other == 0) {
        rt::hold_run_lock(d.path.string());
        const char c = 'x';
        (void)!::write(ready[1], &c, 1);
        ::pause();
        ::_exit(0);
    }
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);  // the other run holds its lock
    EXPECT_EQ(rt::remove_stale_temporaries(d.path.string()), 0);
    EXPECT_TRUE(fs::exists(d.path / "LocalTmp.HDF"));
    ::kill(other, SIGKILL);
    ::waitpid(other, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    EXPECT_EQ(rt::remove_stale_temporaries(d.path.string()), 1);
    EXPECT_FALSE(fs::exists(d.path / "LocalTmp.HDF"));
}

// A save outside the user's data folder that was stopped before its rename
// left its temporary beside the target, where no start-up clean-up looks:
// the next save of that target removes it (a live run's stays, and so do
// the temporaries of other targets).
TEST(Temporaries, AStoppedSavesTemporaryGoesWithTheNextSaveOfItsTarget) {
    Folder d;
    const std::string dead = std::to_string(dead_pid()), live = std::to_string(::getpid());
    const std::string gone = "o.hse.ruvovar-" + dead + "-AbCdEf.tmp~";
    const std::string kept[] = {"o.hse.ruvovar-" + live + "-AbCdEf.tmp~", "p.hse.ruvovar-" + dead + "-AbCdEf.tmp~",
                                "o.hse.ruvovar-" + dead + "-AbCdEf.tmp~.txt"};
    put(d.path / gone, "cut");
    for (const auto& n : kept) put(d.path / n, "t");
    ASSERT_TRUE(rt::write_file_atomic((d.path / "o.hse").string(), "house"));
    EXPECT_EQ(get(d.path / "o.hse"), "house");
    EXPECT_FALSE(fs::exists(d.path / gone));
    for (const auto& n : kept) EXPECT_TRUE(fs::exists(d.path / n)) << n;
}

// A file written whole beside its target before anything is replaced:
// the target's permissions, the bytes, the target untouched; nothing left
// when it cannot be made.
TEST(Temporaries, WrittenBesideTheTargetWithItsMode) {
    Folder d;
    const fs::path target = d.path / "Browse.Txt";
    put(target, "old");
    fs::permissions(target, fs::perms(0600));
    const std::string temp = rt::write_temporary_beside(target.string(), "new copy");
    ASSERT_FALSE(temp.empty());
    EXPECT_EQ(get(temp), "new copy");
    EXPECT_EQ(fs::status(temp).permissions() & fs::perms::all, fs::perms(0600));
    EXPECT_EQ(get(target), "old");
    fs::remove(temp);
    errno = 0;
    EXPECT_EQ(rt::write_temporary_beside((d.path / "missing" / "x").string(), "x"), "");
    EXPECT_EQ(errno, ENOENT);
    EXPECT_EQ(std::distance(fs::directory_iterator(d.path), fs::directory_iterator()), 1);
}

// A process that lives while the case runs (it sleeps), ended with it.
struct LiveProcess {
    pid_t pid = ::fork();
    LiveProcess() {
        if (pid == 0) {
            ::sleep(30);
            ::_exit(0);
        }
    }
    ~LiveProcess() {
        if (pid <= 0) return;
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
};

// A number given again to a process that started after the temporary last
// changed is another run: the temporary is stale.  One changed after its
// process started is that run's own.
TEST(Temporaries, ANumberGivenAgainIsAnotherRun) {
    Folder d;
    const LiveProcess child;
    ASSERT_GT(child.pid, 0);
    const std::string pid = std::to_string(child.pid);
    const fs::path older = d.path / ("a.hdf.ruvovar-" + pid + "-a1B2c3.tmp~"), newer = d.path / ("TMideTmp-" + pid + ".HDF");
    put(older, "t");
    put(newer, "t");
    // Changed an hour before the process started.
    fs::last_write_time(older, fs::last_write_time(older) - std::chrono::hours(1));
    EXPECT_EQ(rt::remove_stale_temporaries(d.path.string()), 1);
    EXPECT_FALSE(fs::exists(older));
    EXPECT_TRUE(fs::exists(newer));
}

// A run's lock is made, then locked: in that moment another run's clean-up
// finds it unlocked.  A lock just made by a live process counts as that
// run's, which keeps its temporaries and the lock itself.
TEST(Temporaries, ALockJustMadeAndNotYetLockedKeepsItsRun) {
    Folder d;
    const LiveProcess child;
    ASSERT_GT(child.pid, 0);
    const std::string pid = std::to_string(child.pid);
    const fs::path lock = d.path / (".ruvovar-run." + pid + "-LoCk00"), temp = d.path / ("Browse.Rpt.ruvovar-" + pid + "-a1B2c3.tmp~");
    put(lock, "");
    put(temp, "t");
    EXPECT_EQ(rt::remove_stale_temporaries(d.path.string()), 0);
    EXPECT_TRUE(fs::exists(lock));
    EXPECT_TRUE(fs::exists(temp));
}

// A file or a folder replaced keeps the permissions of the one it
// replaces, a private one among them; a new one has the usual ones.
// An update is given the file as it is at that moment and replaces it with
// what it makes; a refused change, a file that is no regular file or too
// large, and a target in the program folder leave everything as it was (a
// missing file stays missing, no temporary or lock file is left).
TEST(Updating, ChangesTheFileAsItIsNowOrLeavesIt) {
    Folder d;
    const fs::path file = d.path / "SETTINGS.INI", missing = d.path / "NEW.INI";
    put(file, "[A]\nx=1\n");
    auto append = [](const char* more) {
        return [more](std::string& bytes) {
            bytes += more;
            return true;
        };
    };
    std::string given;
    EXPECT_TRUE(rt::update_file(file.string(), 1024, [&](std::string& bytes) {
        given = bytes;
        bytes += "y=2\n";
        return true;
    }));
    EXPECT_EQ(given, "[A]\nx=1\n");
    EXPECT_EQ(get(file), "[A]\nx=1\ny=2\n");
    // Nothing made of a missing file: none is left.
    EXPECT_TRUE(rt::update_file(missing.string(), 1024, [](std::string&) { return true; }));
    EXPECT_FALSE(fs::exists(missing));
    EXPECT_TRUE(rt::update_file(missing.string(), 1024, append("[B]\n")));
    EXPECT_EQ(get(missing), "[B]\n");
    fs::remove(missing);

    fs::create_directory(d.path / "folder");
    ASSERT_EQ(::mkfifo((d.path / "pipe").c_str(), 0600), 0);
    fs::create_symlink(d.path / "gone.ini", d.path / "link");
    struct Case {
        const char* what;
        fs::path target;
        std::size_t limit;
        bool refuse;
    } cases[] = {{"refused", file, 1024, true},         {"refused, missing", missing, 1024, true},
                 {"too large", file, 4, false},         {"a folder", d.path / "folder", 1024, false},
                 {"a pipe", d.path / "pipe", 1024, false}, {"a link to nothing", d.path / "link", 1024, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(rt::update_file(c.target.string(), c.limit, [&](std::string& bytes) {
            bytes = "changed";
            return !c.refuse;
        }));
    }
    rt::set_protected_folder(d.path.string());
    EXPECT_FALSE(rt::update_file(file.string(), 1024, append("z=3\n")));
    EXPECT_FALSE(rt::update_file(missing.string(), 1024, append("z=3\n")));
    rt::set_protected_folder("");
    EXPECT_EQ(get(file), "[A]\nx=1\ny=2\n");
    EXPECT_FALSE(fs::exists(missing));
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(d.path)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"SETTINGS.INI", "folder", "link", "pipe"}));
}

TEST(Replacing, KeepsThePermissionsOfWhatItReplaces) {
    Folder d;
    const std::string target = (d.path / "Browse.Txt").string();
    put(target, "old");
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
    // A temporary made elsewhere (a run's working folder), of other permissions.
    const std::string made = (d.path / "made.txt").string();
    put(made, "new");
    fs::permissions(made, fs::perms(0644));
    ASSERT_TRUE(rt::replace_file(made, target));
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all, fs::perms(0600));
    std::ifstream in(target);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "new");

    const fs::path model = d.path / "model", stage = d.path / "stage";
    fs::create_directories(model / "cfg");
    fs::create_directories(stage / "cfg");
    put(model / "cfg" / "m.cfg", "old");
    put(model / "gone.txt", "old");
    put(stage / "cfg" / "m.cfg", "new");
    put(stage / "new.txt", "new");
    fs::permissions(model / "cfg" / "m.cfg", fs::perms(0600));
    fs::permissions(model / "cfg", fs::perms(0700));
    fs::permissions(stage / "new.txt", fs::perms(0644));
    std::string why;
    ASSERT_TRUE(rt::replace_folder(stage.string(), model.string(), &why)) << why;
    EXPECT_EQ(fs::status(model / "cfg" / "m.cfg").permissions() & fs::perms::all, fs::perms(0600));
    EXPECT_EQ(fs::status(model / "cfg").permissions() & fs::perms::all, fs::perms(0700));
    EXPECT_EQ(fs::status(model / "new.txt").permissions() & fs::perms::all, fs::perms(0644));
    EXPECT_FALSE(fs::exists(model / "gone.txt"));
}

// The root and the system's own trees (links resolved) are never a user's
// data folder; a user's folder in the folders that hold users' folders is.
TEST(Folders, SystemFoldersAreToldAfterTheirLinks) {
    Folder d;
    fs::create_symlink("/usr/bin", d.path / "to-bin");
    fs::create_symlink("/var/lib", d.path / "to-var-lib");
    const std::pair<std::string, bool> cases[] = {
        {"/", true},          {"/usr/local", true},   {"/usr/local/x", true}, {"/var/lib", true},
        {"/var/lib/x", true}, {"/etc/ssh", true},     {"/bin", true},         {"/dev/shm", true},
        {"/dev/shm/x", true}, {"/proc/self", true},   {"/home", true},        {"/tmp", true},
        {"/var/tmp", true},   {"/opt", true},         {"/mnt", true},         {"/tmp/x", false},
        {"/var/tmp/x", false}, {"/mnt/usb/data", false}, {"/home/ann/data", false}, {"/run/lock/x", true},
        {"/run/user/" + std::to_string(::getuid()) + "/x", false}, {"/run/user/" + std::to_string(::getuid() + 1) + "/x", true},
        {(d.path / "to-bin").string(), true},      {(d.path / "to-var-lib" / "x").string(), true},
        {(d.path / "mine").string(), false},
        // The add-ons' and served data's trees, and folders at the root or
        // to be made there (a home or data folder set to "/").
        {"/opt/x", true}, {"/srv/x", true}, {"/ruvovar-no-such-top", true}, {"/ruvovar-no-such-top/share/x", true},
    };
    for (const auto& [folder, system] : cases) EXPECT_EQ(rt::system_folder(folder), system) << folder;
}

// The running system's folder of this user (/run/user/<uid>) is the
// system's: only what the user makes inside it is theirs.
TEST(Folders, TheUsersRuntimeFolderItselfIsTheSystems) {
    const std::string runtime = "/run/user/" + std::to_string(::getuid());
    EXPECT_TRUE(rt::system_folder(runtime));
    EXPECT_TRUE(rt::system_folder(runtime + "/"));
    EXPECT_FALSE(rt::system_folder(runtime + "/ruvovar"));
}

// Nothing is written into a folder of the system's, whatever link leads
// there (an output folder of the user's that is a link into /etc): not the
// file, not its temporary, not a temporary folder.  The folders that hold
// users' files (/tmp, /var/tmp) take files.
TEST(Folders, OutputFoldersThroughLinksIntoTheSystemAreRefused) {
    Folder d;
    fs::create_symlink("/etc", d.path / "Reports");
    const std::pair<std::string, bool> cases[] = {
        {"/", true},       {"/etc", true}, {"/usr/share/doc", true}, {"/tmp", false}, {"/var/tmp", false},
        {d.path.string(), false}, {(d.path / "Reports").string(), true}, {(d.path / "Reports" / "ssh").string(), true},
    };
    for (const auto& [folder, refused] : cases) EXPECT_EQ(rt::output_folder_refused(folder), refused) << folder;
    const std::string target = (d.path / "Reports" / "ruvovar-test-never-written.htm").string();
    EXPECT_EQ(rt::save_target_kind(target, ""), rt::SaveProblem::in_system_folder);
    errno = 0;
    EXPECT_FALSE(rt::write_file_atomic(target, "page"));
    EXPECT_EQ(errno, EACCES);
    EXPECT_EQ(rt::make_temporary_beside(target), "");
    EXPECT_EQ(rt::make_temporary_folder_beside(target), "");
    for (const auto& e : fs::directory_iterator("/etc"))
        EXPECT_EQ(e.path().filename().string().find("ruvovar-test-never-written"), std::string::npos) << e.path();
    EXPECT_EQ(rt::save_target_kind((d.path / "mine.htm").string(), ""), rt::SaveProblem::none);
}

// The files a run has read, told by the file itself: under a second name
// or through a link too; a file opened on a unit to be read counts, one a
// unit makes does not; a file never read is none of them.
TEST(FilesRead, AreKnownByTheFileNotTheName) {
    Folder d;
    rt::reset_files_read();
    const fs::path read = d.path / "in.txt", unit = d.path / "unit.txt", made = d.path / "made.txt";
    for (const fs::path& p : {read, unit}) std::ofstream(p) << "bytes";
    fs::create_hard_link(read, d.path / "second.txt");
    fs::create_symlink("in.txt", d.path / "link.txt");
    std::string bytes;
    ASSERT_TRUE(rt::read_regular_file(read.string(), 100, bytes));
    for (const char* name : {"in.txt", "second.txt", "link.txt"})
        EXPECT_EQ(rt::file_read_as((d.path / name).string()), read.string()) << name;
    EXPECT_EQ(rt::file_read_as(unit.string()), "");
    ASSERT_EQ(rt::unit_open(71, {.file = unit.string(), .status = rt::OpenStatus::Old, .action = rt::Action::Read}), 0);
    rt::unit_close(71);
    EXPECT_EQ(rt::file_read_as(unit.string()), unit.string());
    ASSERT_EQ(rt::unit_open(72, {.file = made.string(), .status = rt::OpenStatus::Replace, .action = rt::Action::Write}), 0);
    rt::unit_close(72);
    EXPECT_EQ(rt::file_read_as(made.string()), "");
    EXPECT_EQ(rt::file_read_as((d.path / "none.txt").string()), "");
    rt::reset_files_read();
    EXPECT_EQ(rt::file_read_as(read.string()), "");
}

// A file the process may not write is never replaced, by any writer; a
// link to it is (the link goes, the file stays).  (Root writes any file:
// the case needs another user.)
TEST(FilesRead, AWriteProtectedFileIsKeptALinkToItReplaced) {
    if (::geteuid() == 0) GTEST_SKIP() << "root may write any file";
    Folder d;
    const fs::path kept = d.path / "kept.txt", link = d.path / "link.txt";
    std::ofstream(kept) << "mine";
    fs::permissions(kept, fs::perms::owner_read);
    fs::create_symlink("kept.txt", link);
    EXPECT_EQ(rt::save_target_kind(kept.string(), ""), rt::SaveProblem::write_protected);
    errno = 0;
    EXPECT_FALSE(rt::write_file_atomic(kept.string(), "new"));
    EXPECT_EQ(errno, EACCES);
    EXPECT_EQ(rt::save_target_kind(link.string(), ""), rt::SaveProblem::none);
    EXPECT_TRUE(rt::write_file_atomic(link.string(), "new"));
    EXPECT_FALSE(fs::is_symlink(link));
    std::string bytes;
    ASSERT_TRUE(rt::read_regular_file(kept.string(), 100, bytes));
    EXPECT_EQ(bytes, "mine");
}

// Settings files and files in use are kept by every writer of this layer
// (a whole write, a change in one step, the rename of a temporary), under
// any name of theirs: another letter case, a hard or symbolic link.  A
// file of the same name in another folder is any file; a writer's own
// file (OwnWrite) is its to replace.
struct GuardedWrites : ::testing::Test {
    Folder d;
    fs::path user = d.path / "U";
    void SetUp() override {
        fs::create_directories(user);
        rt::set_settings_folder(user.string());
    }
    void TearDown() override { rt::reset_kept_files(); }
};

TEST_F(GuardedWrites, EverySettingsFileUnderEveryNameIsKept) {
    const std::vector<std::string>& names = rt::settings_file_names();
    EXPECT_NE(std::find(names.begin(), names.end(), "SETTINGS.INI"), names.end());
    EXPECT_EQ(rt::settings_file_path(rt::SettingsFile::desktop), (user / "SETTINGS.INI").string());
    std::string bytes;
    for (const std::string& name : names) {
        const fs::path there = user / name;
        std::string lower = name;
        std::transform(lower.begin(), lower.end(), lower.begin(), ::tolower);
        // Not there yet: refused by its name, and by another spelling.
        for (const fs::path& target : {there, user / lower, user / "." / name}) {
            errno = 0;
            EXPECT_FALSE(rt::write_file_atomic(target.string(), "x")) << target;
            EXPECT_EQ(errno, EPERM) << target;
            EXPECT_FALSE(fs::exists(target)) << target;
            EXPECT_FALSE(rt::update_file(target.string(), 100, [](std::string& b) { return b = "x", true; })) << target;
            EXPECT_FALSE(fs::exists(target)) << target;
            EXPECT_EQ(rt::kept_file(target.string()).file, there.string()) << target;
        }
        // There: its links elsewhere are it.
        {
            const rt::OwnWrite own(there.string());
            ASSERT_TRUE(rt::write_file_atomic(there.string(), "settings")) << name;
        }
        const fs::path hard = d.path / ("hard-" + name), soft = d.path / ("soft-" + name);
        fs::create_hard_link(there, hard);
        fs::create_symlink(there, soft);
        for (const fs::path& target : {hard, soft}) {
            EXPECT_FALSE(rt::write_file_atomic(target.string(), "x")) << target;
            const std::string temp = rt::make_temporary_beside(target.string());
            ASSERT_FALSE(temp.empty());
            std::string why;
            EXPECT_FALSE(rt::replace_file(temp, target.string(), &why)) << target;
            EXPECT_EQ(why, target.string() + " is the settings file " + there.string() +
                               ", which the program keeps");
            EXPECT_FALSE(fs::exists(temp));
        }
        ASSERT_TRUE(rt::read_regular_file(there.string(), 100, bytes));
        EXPECT_EQ(bytes, "settings");
        EXPECT_TRUE(fs::is_symlink(soft));
        // The same name in a folder of the writer's own is any file.
        const fs::path mine = d.path / name;
        EXPECT_TRUE(rt::write_file_atomic(mine.string(), "mine")) << mine;
        EXPECT_EQ(rt::kept_file(mine.string()).kind, rt::KeptFile::none);
    }
    // Without a settings folder none is known by its name.
    rt::reset_kept_files();
    EXPECT_TRUE(rt::write_file_atomic((user / "NEW.INI").string(), "x"));
    EXPECT_EQ(rt::kept_file((user / "CONFIG.QOR").string()).kind, rt::KeptFile::none);
}

TEST_F(GuardedWrites, AStoresFileElsewhereAndFilesInUseAreKeptSaveByTheirOwnWriter) {
    const fs::path profile = d.path / "elsewhere.ini", house = d.path / "h.hse", library = d.path / "c.cod",
                   other = d.path / "other.hse";
    for (const fs::path& p : {profile, house, library}) put(p, p.filename().string());
    fs::create_hard_link(house, d.path / "second.hse");
    rt::note_settings_file(profile.string());
    rt::set_files_in_use_step([&] { return std::vector<std::string>{house.string(), library.string()}; });
    EXPECT_EQ(rt::kept_file(profile.string()).kind, rt::KeptFile::settings);
    for (const fs::path& p : {house, d.path / "second.hse", library}) {
        EXPECT_FALSE(rt::write_file_atomic(p.string(), "x")) << p;
        EXPECT_EQ(rt::save_target_problem(p.string(), ""),
                  p.string() + " is the file in use " + (p == library ? library : house).string() +
                      ", which the program keeps");
    }
    EXPECT_FALSE(rt::write_file_atomic(profile.string(), "x"));
    // A new file is in use of no one.
    EXPECT_TRUE(rt::write_file_atomic(other.string(), "x"));
    {
        // The house's own save: the house (under either name), not the library.
        const rt::OwnWrite own(house.string());
        EXPECT_TRUE(rt::write_file_atomic((d.path / "second.hse").string(), "saved"));
        EXPECT_FALSE(rt::write_file_atomic(library.string(), "x"));
        EXPECT_EQ(rt::save_target_problem(house.string(), ""), "");
    }
    EXPECT_FALSE(rt::write_file_atomic(house.string(), "x"));
    EXPECT_EQ(get(library), "c.cod");
    EXPECT_EQ(get(profile), "elsewhere.ini");
    rt::set_reason_language(true);
    EXPECT_EQ(rt::save_target_problem(library.string(), ""),
              library.string() + " est le fichier en usage " + library.string() +
                  ", que le programme garde");
    rt::set_reason_language(false);
}

// The system's reasons in the language set: French where the user reads
// French, the system's English otherwise.
TEST(Folders, ReasonsInTheUsersLanguage) {
    EXPECT_EQ(rt::reason_text(ENOSPC), "No space left on device");
    rt::set_reason_language(true);
    EXPECT_EQ(rt::reason_text(ENOSPC), "Aucun espace disponible sur le périphérique");
    EXPECT_EQ(rt::reason_text(EACCES), "Permission non accordée");
    EXPECT_EQ(rt::reason_text(EBADF), std::strerror(EBADF));  // none of its own: the system's
    rt::set_reason_language(false);
    EXPECT_EQ(rt::reason_text(EACCES), "Permission denied");
}

TEST(Folders, WritableOrNot) {
    Folder d;
    std::string why;
    EXPECT_TRUE(rt::folder_writable(d.path.string(), &why)) << why;
    EXPECT_EQ(std::distance(fs::directory_iterator(d.path), fs::directory_iterator()), 0) << "probe left behind";
    EXPECT_FALSE(rt::folder_writable((d.path / "missing").string(), &why));
    // A folder that takes no file: read only for an ordinary user; the
    // process file system refuses new files even to root.
    const fs::path ro = d.path / "ro";
    fs::create_directories(ro);
    fs::permissions(ro, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(rt::folder_writable(::geteuid() == 0 ? "/proc" : ro.string(), &why));
    EXPECT_FALSE(why.empty());
    fs::permissions(ro, fs::perms::owner_all);
}

}  // namespace

namespace {

// Sets a file's modification time `seconds` into the past.
void age(const fs::path& p, int seconds) {
    struct timespec t[2] {};
    ::clock_gettime(CLOCK_REALTIME, &t[0]);
    t[0].tv_sec -= seconds;
    t[1] = t[0];
    ASSERT_EQ(::utimensat(AT_FDCWD, p.c_str(), t, 0), 0);
}

struct KeptFiles : testing::Test {
    Folder dir;
    void SetUp() override {
        rt::reset_file_cache();
        // The change time cannot be set back: the files of these cases are
        // kept however recently they changed.
        rt::set_file_cache_settling(0);
    }
    void TearDown() override { rt::reset_file_cache(); }
    std::string read(const fs::path& p) {
        std::shared_ptr<const std::string> bytes;
        std::string why;
        EXPECT_TRUE(rt::read_regular_file_cached(p.string(), 1000, bytes, &why)) << why;
        return bytes ? *bytes : std::string();
    }
};

// An unchanged file is read once; a change of its size, its times or the
// file itself (replaced by a rename) makes it read again.
TEST_F(KeptFiles, ReadOnceWhileUnchanged) {
    const fs::path f = dir.path / "FuelLib.FLC";
    put(f, "first");
    age(f, 100);
    EXPECT_EQ(read(f), "first");
    EXPECT_EQ(read(f), "first");
    EXPECT_EQ(rt::file_cache_counts().reads, 1u);
    EXPECT_EQ(rt::file_cache_counts().hits, 1u);

    const struct {
        const char* what;
        std::function<void()> change;
        std::string now;
    } cases[] = {
        {"longer", [&] { put(f, "second"); age(f, 90); }, "second"},
        {"same size, other time", [&] { put(f, "third!"); age(f, 80); }, "third!"},
        {"same size and time, other file", [&] {
             put(dir.path / "new", "fourth");
             struct stat st {};
             ::stat(f.c_str(), &st);
             struct timespec t[2] = {st.st_mtim, st.st_mtim};
             ::utimensat(AT_FDCWD, (dir.path / "new").c_str(), t, 0);
             fs::rename(dir.path / "new", f);
         }, "fourth"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        const auto before = rt::file_cache_counts();
        k.change();
        EXPECT_EQ(read(f), k.now);
        EXPECT_EQ(read(f), k.now);
        EXPECT_EQ(rt::file_cache_counts().reads, before.reads + 1);
        EXPECT_EQ(rt::file_cache_counts().hits, before.hits + 1);
    }
    // Gone: refused as by the plain reader, nothing given from memory.
    fs::remove(f);
    std::shared_ptr<const std::string> bytes;
    EXPECT_FALSE(rt::read_regular_file_cached(f.string(), 1000, bytes));
    EXPECT_EQ(bytes, nullptr);
}

// A file that changed within the settling time is read every time: a
// change within one step of the file clock could keep its times.  The limit
// holds for kept bytes too.
TEST_F(KeptFiles, RecentChangesAndTheLimit) {
    const fs::path f = dir.path / "WTH910.Dir";
    put(f, "0123456789");
    rt::set_file_cache_settling(60'000);
    EXPECT_EQ(read(f), "0123456789");
    EXPECT_EQ(read(f), "0123456789");
    EXPECT_EQ(rt::file_cache_counts().reads, 2u);
    EXPECT_EQ(rt::file_cache_counts().hits, 0u);

    rt::set_file_cache_settling(0);
    EXPECT_EQ(read(f), "0123456789");
    std::shared_ptr<const std::string> bytes;
    std::string why;
    EXPECT_FALSE(rt::read_regular_file_cached(f.string(), 9, bytes, &why));
    EXPECT_NE(why.find("too large"), std::string::npos) << why;
}

}  // namespace
