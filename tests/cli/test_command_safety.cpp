// The program run on hostile folders and files: a data folder of the
// user's that is the program folder, saves into the program folder or over
// devices and pipes, answers files that never end, two runs at once on one
// folder, folders that take no file and names too long for the program's
// temporaries.  Each case runs the program itself on a copy of the bundled
// data folder and checks what it left on disk.
#include "test_common.h"

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "cli_support.h"

namespace {
using namespace cli_test;

// The user's data folder may never be the program folder or lie in it,
// however it is named.
TEST_F(Command, UserDataFolderNeverInTheProgramFolder) {
    fs::create_directory_symlink(program, root / "link");
    for (const fs::path& u : {program, program / "Dat", root / "link", user / ".." / "P", program / "new"}) {
        SCOPED_TRACE(u);
        const Outcome r = run(data() + "--user-data " + q(u));
        EXPECT_EQ(r.rc, 2) << r.out;  // a usage error
        EXPECT_NE(r.out.find("program folder"), std::string::npos) << r.out;
    }
    EXPECT_FALSE(fs::exists(program / "new"));
}

// Saves: never into the program folder, never over a device or a pipe; the
// house is not written anywhere else instead.
TEST_F(Command, SaveTargetsOutsideTheProgramFolderAndRegular) {
    fs::create_directory_symlink(program, root / "link");
    const fs::path fifo = root / "pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_symlink("/dev/null", root / "null");
    for (const fs::path& target : {program / "w.hdf", root / "link" / "w.hdf", user / ".." / "P" / "w.hdf",
                                   program / "Dat" / "Vovad.ero", fifo, root / "null"}) {
        SCOPED_TRACE(target);
        const Outcome r = run(data() + "--user-data " + q(user) + " --wizard " + q(answers()) + " --save " + q(target));
        EXPECT_NE(r.rc, 0) << r.out;
        EXPECT_NE(r.out.find("not saved"), std::string::npos) << r.out;
    }
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    // The import's target goes through the same check.
    const fs::path house = root / "house.hdf";
    ASSERT_EQ(run(data() + "--user-data " + q(user) + " --wizard " + q(answers()) + " --save " + q(house)).rc, 0);
    const Outcome r = run(data() + "--user-data " + q(user) + " --import " + q(house) + " --save " + q(fifo));
    EXPECT_NE(r.rc, 0) << r.out;
    EXPECT_TRUE(fs::is_fifo(fifo));
    // The wizard still saves where it may.
    EXPECT_TRUE(fs::is_regular_file(house));
}

// An answers file that never ends or never opens is refused at once.
TEST_F(Command, AnswersReadOnlyFromBoundedRegularFiles) {
    const fs::path fifo = root / "pipe", big = root / "big.txt";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::string text = read(answers());
    text += std::string(64 * 1024 + 1 - text.size(), '\n');
    std::ofstream(big, std::ios::binary) << text;
    for (const fs::path& a : {fs::path("/dev/zero"), fifo, big, root}) {
        SCOPED_TRACE(a);
        const Outcome r = run(data() + "--user-data " + q(user) + " --language en --wizard " + q(a));
        EXPECT_EQ(r.rc, 1) << r.out;  // a file that cannot be read
        // A device, a pipe or a folder is no file at all: refused before
        // it is opened.
        EXPECT_NE(r.out.find(a == big ? "cannot read the wizard answers" : "is not a regular file"), std::string::npos)
            << r.out;
    }
    EXPECT_FALSE(fs::exists(user / "Wizard.hdf"));
}

// The wizard finds the bundled fuel library without trying a file of no
// name first.
TEST_F(Command, WizardUsesTheBundledFuelLibrarySilently) {
    const Outcome r = run(data() + "--user-data " + q(user) + " --wizard " + q(answers()));
    EXPECT_EQ(r.rc, 0) << r.out;
    EXPECT_EQ(r.out.find("Fuel-cost file not found"), std::string::npos) << r.out;
}

// Two runs at once on one folder: the report left is one run's whole
// report, never parts of two; nothing of either run's temporaries stays.
TEST_F(Command, TwoRunsAtOnceLeaveOneWholeReport) {
    const fs::path wizard = root / "row.hdf";
    ASSERT_EQ(run(data() + "--user-data " + q(root / "W") + " --wizard " + q(answers()) + " --save " + q(wizard)).rc,
              0);
    const std::string a = data() + "--user-data " + q(user);
    const std::string b = a + " --calculate " + q(wizard);
    ASSERT_EQ(run(a).rc, 0);
    const std::string ref = read(user / "Browse.Rpt");
    ASSERT_EQ(run(b).rc, 0);
    const std::string row = read(user / "Browse.Rpt");
    ASSERT_NE(ref.size(), row.size());
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        Outcome ra, rb;
        std::thread ta([&] { ra = run(a); }), tb([&] { rb = run(b); });
        ta.join();
        tb.join();
        EXPECT_EQ(ra.rc, 0) << ra.out;
        EXPECT_EQ(rb.rc, 0) << rb.out;
        const std::string left = read(user / "Browse.Rpt");
        EXPECT_TRUE(left == ref || left == row) << "a report mixed from two runs";
    }
    for (const auto& e : fs::directory_iterator(user))
        EXPECT_EQ(e.path().filename().string().find("tmp~"), std::string::npos) << e.path();
}

// Temporaries of runs that were stopped (their process is gone) are removed
// at the next start; those of a running process and other files stay.
TEST_F(Command, StaleTemporariesRemovedAtStart) {
    const pid_t c = ::fork();
    if (c == 0) ::_exit(0);
    int st = 0;
    ::waitpid(c, &st, 0);
    const std::string dead = std::to_string(c), live = std::to_string(::getpid());
    for (const std::string& n : {"TMideTmp-" + dead + ".HDF", "TMideTmp-" + dead + ".HDF.ruvovar-" + dead + "-Xy12Zw.tmp~",
                                 "Browse.Rpt.ruvovar-" + dead + "-Ab12Cd.tmp~", "TMideTmp-" + live + ".HDF",
                                 std::string("mine.tmp~"), "notes." + dead + "-Ab12Cd.tmp~"})
        std::ofstream(user / n) << "x";
    ASSERT_EQ(run(data() + "--user-data " + q(user) + " --stations").rc, 0);
    EXPECT_FALSE(fs::exists(user / ("TMideTmp-" + dead + ".HDF")));
    EXPECT_FALSE(fs::exists(user / ("TMideTmp-" + dead + ".HDF.ruvovar-" + dead + "-Xy12Zw.tmp~")));
    EXPECT_FALSE(fs::exists(user / ("Browse.Rpt.ruvovar-" + dead + "-Ab12Cd.tmp~")));
    EXPECT_TRUE(fs::exists(user / ("TMideTmp-" + live + ".HDF")));
    EXPECT_TRUE(fs::exists(user / "mine.tmp~"));
    // A user's file of the old pattern, without the program's mark, stays.
    EXPECT_TRUE(fs::exists(user / ("notes." + dead + "-Ab12Cd.tmp~")));
}

// A folder that takes no file is named as the fault, not the house.
TEST_F(Command, UnwritableUserFolderIsSaidSo) {
    // Read only for an ordinary user; root writes anywhere but on a file
    // system mounted read only (the system's own folders are refused as
    // such, before any write).
    const fs::path ro = user / "ro";
    fs::create_directories(ro);
    fs::permissions(ro, fs::perms::owner_read | fs::perms::owner_exec);
    bool mounted = false;
    if (::geteuid() == 0) {
        mounted = std::system(("mount -t tmpfs -o ro,size=64k ruvovar-test " + q(ro) + " 2>/dev/null").c_str()) == 0;
        if (!mounted) {
            fs::permissions(ro, fs::perms::owner_all);
            GTEST_SKIP() << "root writes anywhere, and no read-only file system can be mounted here";
        }
    }
    const Outcome r = run(data() + "--user-data " + q(ro));
    if (mounted) std::system(("umount -l " + q(ro)).c_str());
    EXPECT_NE(r.rc, 0) << r.out;
    EXPECT_NE(r.out.find("cannot be written"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("TMH calculations failed"), std::string::npos) << r.out;
    fs::permissions(user / "ro", fs::perms::owner_all);
}

// The user's folder name leaves room for the longest name the program
// appends ("TMideTmp-<pid>.HDF"): 235 stored characters ("Z:" and the
// path) run and leave nothing behind; 236 are refused before any folder is
// made.
TEST_F(Command, LongestUserFolderNames) {
    auto folder_of = [&](std::size_t stored) {
        fs::path p = root;
        std::size_t len = 2 + p.string().size();
        while (len + 1 + 50 < stored) {
            p /= std::string(50, 'd');
            len += 51;
        }
        p /= std::string(stored - len - 1, 'e');
        return p;
    };
    const fs::path over = folder_of(236), longest = folder_of(235);
    ASSERT_EQ(2 + longest.string().size(), 235u);
    Outcome r = run(data() + "--user-data " + q(over));
    EXPECT_NE(r.rc, 0) << r.out;
    // The length and the limit as the name is written ("Z:" aside).
    EXPECT_NE(r.out.find("too long (234 characters, at most 233)"), std::string::npos) << r.out;
    EXPECT_FALSE(fs::exists(over));
    r = run(data() + "--user-data " + q(longest));
    EXPECT_EQ(r.rc, 0) << r.out;
    EXPECT_TRUE(fs::exists(longest / "Browse.Rpt"));
    for (const auto& e : fs::directory_iterator(longest))
        EXPECT_EQ(e.path().filename().string().find("TMideTmp"), std::string::npos) << e.path();
}

}  // namespace
