// The profile file behind the settings store: what it is given comes back
// after any number of saves, names that would collide or break its lines
// are refused, a file it cannot read (a pipe, too large) is never written
// over, a write refused still holds for the run, a file system without
// locks still saves, and a write changes only its own entry in the file as
// another program may have left it (two desktops on one data folder).
#include "test_common.h"

#include <gtest/gtest.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstddef>
#include <filesystem>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "docview/settings.h"

namespace {
namespace fs = std::filesystem;
using dv::ProfileFileSettings;

// While it lives, no file of this process grows past `bytes` (a write
// beyond fails, as on a full disk).
struct FileSizeLimit {
    rlimit old{};
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit now{bytes, old.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &now);
    }
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &old); }
};

// A folder nothing can be written into: read-only for a user, immutable
// for root (who writes into any folder); false when neither holds here.
bool protect_folder(const fs::path& d) {
    if (::geteuid() != 0) {
        fs::permissions(d, fs::perms::owner_read | fs::perms::owner_exec);
        return true;
    }
    return std::system(("chattr +i '" + d.string() + "' 2>/dev/null").c_str()) == 0;
}
void unprotect_folder(const fs::path& d) {
    if (::geteuid() == 0) [[maybe_unused]] int r = std::system(("chattr -i '" + d.string() + "' 2>/dev/null").c_str());
    fs::permissions(d, fs::perms::owner_all);
}

// In this thread from now on, every system call `call` fails with `error`
// (every flock: a file system that keeps no locks, or one that refuses
// them; every openat: a file not there yet).
bool fail_every_call(long call, int error) {
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<unsigned>(call), 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (static_cast<unsigned>(error) & SECCOMP_RET_DATA)),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    sock_fprog program{static_cast<unsigned short>(sizeof filter / sizeof filter[0]), filter};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program, 0, 0) == 0;
}

class ProfileFile : public ::testing::Test {
protected:
    fs::path dir, file;
    void SetUp() override {
        std::string t = (fs::temp_directory_path() / "ruvovar-profile-XXXXXX").string();
        dir = ::mkdtemp(t.data());
        file = dir / "profile.ini";
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    static std::string read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
};

// A section whose name holds "=" beside a section and entry of the same
// letters: every entry comes back under its own section after two saves,
// each from a fresh reading of the file.
TEST_F(ProfileFile, SectionNamesWithEqualsSignsKeepTheirEntries) {
    {
        ProfileFileSettings p(file.string());
        ASSERT_TRUE(p.set("Page", "Setup", "1"));
        ASSERT_TRUE(p.set("Page=Setup", "Margin", "2"));
        ASSERT_TRUE(p.set("a=b=c", "x", "3"));
    }
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ProfileFileSettings p(file.string());
        EXPECT_EQ(p.get("Page", "Setup").value_or("-"), "1");
        EXPECT_EQ(p.get("page=setup", "margin").value_or("-"), "2");
        EXPECT_EQ(p.get("A=B=C", "X").value_or("-"), "3");
        EXPECT_FALSE(p.get("Page", "Margin"));
        ASSERT_TRUE(p.set("Other", "n", std::to_string(round)));  // a save
    }
    const std::string text = read(file);
    EXPECT_NE(text.find("[Page=Setup]\nMargin=2\n"), std::string::npos) << text;
}

// A value set again as it is leaves the file as it was (the same file, not
// a copy renamed over it); a new value replaces it.
TEST_F(ProfileFile, ValuesSetAgainLeaveTheFileAlone) {
    ProfileFileSettings p(file.string());
    ASSERT_TRUE(p.set("RUVOVAR", "UNITS", "M"));
    struct stat first {}, again {};
    ASSERT_EQ(::stat(file.c_str(), &first), 0);
    ASSERT_TRUE(p.set("RUVOVAR", "UNITS", "M"));
    ASSERT_EQ(::stat(file.c_str(), &again), 0);
    EXPECT_EQ(again.st_ino, first.st_ino);
    ASSERT_TRUE(p.set("RUVOVAR", "UNITS", "I"));
    EXPECT_EQ(read(file), "[RUVOVAR]\nUNITS=I\n");
}

// Names the file could not hold as they are are refused and change nothing.
TEST_F(ProfileFile, NamesTheFileCannotHoldAreRefused) {
    ProfileFileSettings p(file.string());
    ASSERT_TRUE(p.set("S", "e", "v"));
    const std::string before = read(file);
    struct Case {
        const char* key;
        const char* entry;
        const char* value;
    } cases[] = {{"S", "a=b", "v"}, {"S", "e", "two\nlines"}, {"S]x", "e", "v"}, {"S\n[T]", "e", "v"},
                 {"S", "[e]", "v"},  {"S", ";e", "v"},         {" S", "e", "v"},  {"S", "e ", "v"},
                 {"", "e", "v"},     {"S", "", "v"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "/" + c.entry);
        EXPECT_FALSE(p.set(c.key, c.entry, c.value));
    }
    EXPECT_EQ(read(file), before);
}

// A profile that is a pipe, larger than a profile can be, or a link to
// nothing is not read (no wait, no large read) and never written over.
TEST_F(ProfileFile, UnreadableFilesAreNeitherReadNorReplaced) {
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    {
        ProfileFileSettings p(file.string());
        EXPECT_FALSE(p.set("S", "e", "v"));
        EXPECT_TRUE(fs::is_fifo(file));
    }
    fs::remove(file);
    {
        std::ofstream big(file, std::ios::binary);
        big << "[S]\ne=old\n";
    }
    fs::resize_file(file, ProfileFileSettings::kMaxBytes + 1);
    {
        ProfileFileSettings p(file.string());
        EXPECT_FALSE(p.get("S", "e"));
        EXPECT_FALSE(p.set("S", "e", "new"));
        EXPECT_EQ(fs::file_size(file), ProfileFileSettings::kMaxBytes + 1);
    }
    // A link to nothing is there, but does not read: left as it is.
    fs::remove(file);
    fs::create_symlink(dir / "gone.ini", file);
    ProfileFileSettings p(file.string());
    EXPECT_FALSE(p.set("S", "e", "v"));
    EXPECT_TRUE(fs::is_symlink(file));
    EXPECT_FALSE(fs::exists(dir / "gone.ini"));
}

// Two stores opened on one file before either writes (two desktops started
// together): each write changes its own entry in the file as it is then,
// so every entry either set survives, an erase takes only what it names,
// and a store reads the other's entries once it has written.
TEST_F(ProfileFile, StoresOnOneFileKeepEachOthersEntries) {
    {
        std::ofstream(file, std::ios::binary) << "[Old]\nkept=1\n";
    }
    ProfileFileSettings a(file.string()), b(file.string());
    ASSERT_TRUE(a.set("PageSetup", "margin_left", "0.5"));
    ASSERT_TRUE(b.set("PageSetup", "header", "&w"));
    ASSERT_TRUE(b.set("Main", "Print_Background", "no"));
    ASSERT_TRUE(a.set("PageSetup", "margin_left", "0.75"));  // a's own entry again
    EXPECT_EQ(read(file), "[Main]\nPrint_Background=no\n[Old]\nkept=1\n[PageSetup]\nheader=&w\nmargin_left=0.75\n");
    EXPECT_EQ(a.get("pagesetup", "HEADER").value_or("-"), "&w");
    ASSERT_TRUE(a.erase_value("PageSetup", "header"));  // b's entry, seen by a
    ASSERT_TRUE(b.erase_key("Old"));                    // there from the start
    EXPECT_FALSE(b.erase_value("Nothing", "here"));
    EXPECT_EQ(read(file), "[Main]\nPrint_Background=no\n[PageSetup]\nmargin_left=0.75\n");
    EXPECT_EQ(ProfileFileSettings(file.string()).size(), 2u);
}

// A setting the file refuses (a write-protected folder, a full disk) is
// not saved and says so, and still holds for the run: the store gives the
// new value, the file keeps what it had.
TEST_F(ProfileFile, ASettingTheFileRefusesStillHoldsForTheRun) {
    const std::string old = "[Old]\nkept=1\n";
    for (const bool protect : {true, false}) {
        SCOPED_TRACE(protect ? "write-protected" : "full disk");
        {
            std::ofstream(file, std::ios::binary | std::ios::trunc) << old;
        }
        ProfileFileSettings p(file.string());
        bool set = true;
        if (protect) {
            // (Where no folder can be made unwritable, the full disk
            // alone takes the write away.)
            if (!protect_folder(dir)) continue;
            set = p.set("Main", "Units", "I");
            unprotect_folder(dir);
        } else {
            FileSizeLimit full(8);
            set = p.set("Main", "Units", "I");
        }
        EXPECT_FALSE(set);
        EXPECT_EQ(p.get("main", "units").value_or("-"), "I");
        EXPECT_EQ(p.get("Old", "kept").value_or("-"), "1");
        EXPECT_EQ(read(file), old);
        EXPECT_FALSE(ProfileFileSettings(file.string()).get("Main", "Units"));
    }
}

// On a file system that keeps no locks (flock fails "no locks" or "not
// supported") a setting is still saved, only without the turn; a lock
// refused otherwise saves nothing and leaves the file as it was.
TEST_F(ProfileFile, WithoutLocksASettingIsStillSaved) {
    struct Case {
        int error;
        bool saved;
    } cases[] = {{ENOLCK, true}, {EOPNOTSUPP, true}, {EINVAL, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        {
            std::ofstream(file, std::ios::binary | std::ios::trunc) << "[Old]\nkept=1\n";
        }
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            if (!fail_every_call(SYS_flock, c.error)) ::_exit(2);
            ProfileFileSettings s(file.string());
            const bool set = s.set("Main", "Units", "I");
            ::_exit(set == c.saved && s.get("Main", "Units").value_or("-") == "I" ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 2) << "no system-call filter here";
        EXPECT_EQ(WEXITSTATUS(status), 0) << "set did not answer " << c.saved;
        EXPECT_EQ(read(file), c.saved ? "[Main]\nUnits=I\n[Old]\nkept=1\n" : "[Old]\nkept=1\n");
        for (const auto& entry : fs::directory_iterator(dir)) EXPECT_EQ(entry.path(), file);
    }
}

// A program whose first read of the file finds none (two programs starting
// in a new data folder), while by the time it looks the other has made it
// (the empty file that holds its lock): a new profile, whose settings are
// saved, never a file that does not read.
TEST_F(ProfileFile, AFileMadeJustAfterTheFirstReadIsANewProfile) {
    {
        std::ofstream made(file, std::ios::binary);
    }
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The store opened on a thread whose opens all find nothing.
        std::optional<ProfileFileSettings> s;
        bool filtered = false;
        std::thread([&] {
            filtered = fail_every_call(SYS_openat, ENOENT);
            if (filtered) s.emplace(file.string());
        }).join();
        if (!filtered) ::_exit(2);
        ::_exit(s->set("Main", "Units", "I") ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 2) << "no system-call filter here";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the setting was refused";
    EXPECT_EQ(read(file), "[Main]\nUnits=I\n");
}

// Several programs writing at once, each its own entries many times over:
// every entry of every one is in the file at the end (a write between
// another's reading and its replacing the file would drop that one's).
TEST_F(ProfileFile, ProgramsWritingAtOnceLoseNoEntry) {
    constexpr int kPrograms = 4, kEntries = 40;
    std::vector<pid_t> children;
    for (int p = 0; p < kPrograms; ++p) {
        const pid_t c = ::fork();
        ASSERT_GE(c, 0);
        if (c == 0) {
            ProfileFileSettings s(file.string());
            bool ok = true;
            for (int e = 0; e < kEntries; ++e) ok = s.set("P" + std::to_string(p), "e" + std::to_string(e), "v") && ok;
            ::_exit(ok ? 0 : 1);
        }
        children.push_back(c);
    }
    for (const pid_t c : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(c, &status, 0), c);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    ProfileFileSettings s(file.string());
    EXPECT_EQ(s.size(), std::size_t(kPrograms * kEntries));
    for (int p = 0; p < kPrograms; ++p)
        for (int e = 0; e < kEntries; ++e)
            EXPECT_TRUE(s.get("P" + std::to_string(p), "e" + std::to_string(e))) << p << " " << e;
    for (const auto& entry : fs::directory_iterator(dir)) EXPECT_EQ(entry.path(), file);  // no temporary left
}

// A write that fails (a full disk) leaves the old file whole and no
// temporary beside it; a file that was not there is not there after.
TEST_F(ProfileFile, FailedWritesLeaveTheOldFileWhole) {
    ProfileFileSettings p(file.string());
    {
        FileSizeLimit full(8);
        EXPECT_FALSE(p.set("RUVOVAR", "UNITS", "M"));
    }
    EXPECT_FALSE(fs::exists(file));
    const std::string old = "[Main]\nPrint_Background=yes\n[PageSetup]\nheader=&w&bPage &p of &P\n";
    {
        std::ofstream(file, std::ios::binary) << old;
    }
    {
        FileSizeLimit full(8);
        EXPECT_FALSE(p.set("PageSetup", "footer", "&u&b&d"));
        EXPECT_FALSE(p.erase_key("Main"));
    }
    EXPECT_EQ(read(file), old);
    for (const auto& entry : fs::directory_iterator(dir)) EXPECT_EQ(entry.path(), file);
}

}  // namespace
