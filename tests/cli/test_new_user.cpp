// What a new user meets on the command line: the help grouped by task,
// each message once, files it cannot read said so, a house file's program
// mode by name, the weather report as a person reads it, an import beside
// an unrelated file of the log's name, wizard houses with a name, and an
// ESP-r export that fails leaving nothing behind.
#include "test_common.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <regex>
#include <vector>

#include "cli_support.h"

namespace {
using namespace cli_test;

std::size_t count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

class NewUser : public Command {
protected:
    std::string both() const { return data() + "--user-data " + q(user) + " "; }
    std::string bundled(const char* name) const { return q(program / name); }
};

// The simulator's options without --export-model are a usage error, not a
// calculation of the reference house that ignores them.
TEST_F(NewUser, SimulatorOptionsGoOnlyWithTheExport) {
    for (const char* args : {"--run", "--bps /bin/true", "--time-limit 5", "--run --bps /bin/true"}) {
        const Outcome r = run(both() + args);
        EXPECT_EQ(r.rc, 2) << args << "\n" << r.out;
        EXPECT_NE(r.out.find("goes only with --export-model"), std::string::npos) << args << "\n" << r.out;
        EXPECT_EQ(r.out.find("Annual space heating"), std::string::npos) << args;
        EXPECT_FALSE(fs::exists(user / "Browse.Rpt")) << args;
    }
}

// What the simulator's run says names the way out and the program run, in
// the run's language: no simulator set names the two options that set one;
// a simulator that cannot be started says why in French under French; one
// stopped at its time limit is named by its own path.
TEST_F(NewUser, SimulatorMessagesNameTheWayOutAndTheProgram) {
    for (const char* lang : {"en", "fr"}) {
        const Outcome r = run(both() + "--language " + lang + " --export-model --run");
        EXPECT_EQ(r.rc, 2) << r.out;
        EXPECT_NE(r.out.find(std::string(lang) == "en"
                                 ? "ruvovar: --run: no simulator is set: give --bps PATH (the ESP-r simulator bps) or "
                                   "--espr-installation DIR (an ESP-r installation, whose bin/bps is run)"
                                 : "ruvovar: --run : aucun simulateur n'est indiqué : donnez --bps CHEMIN"),
                  std::string::npos)
            << r.out;
    }
    EXPECT_FALSE(fs::exists(user / "espr"));
    write(root / "plain", "not a program\n");
    fs::permissions(root / "plain", fs::perms::owner_read | fs::perms::owner_write);
    const Outcome folder = run(both() + "--language fr --export-model --run --bps " + q(root));
    EXPECT_EQ(folder.rc, 2) << folder.out;
    EXPECT_NE(folder.out.find(root.string() + " n'est pas un fichier"), std::string::npos) << folder.out;
    const Outcome plain = run(both() + "--language fr --export-model --run --bps " + q(root / "plain"));
    EXPECT_EQ(plain.rc, 2) << plain.out;
    EXPECT_NE(plain.out.find((root / "plain").string() + " ne peut pas être exécuté"), std::string::npos) << plain.out;

    // An installation whose simulator never ends: stopped at the limit,
    // named as the program that was run.
    const fs::path install = root / "esp-r";
    fs::create_directories(install / "databases");
    fs::create_directories(install / "climate");
    fs::create_directories(install / "bin");
    for (const char* db : {"material.db", "multicon.db", "optics.db", "pressc.db1", "profiles.db2.a", "plantc.db1"})
        write(install / "databases" / db, "standard database\n");
    write(install / "climate/can_ottawa", "climate\n");
    fs::copy_file(FAKE_BPS, install / "bin/bps");
    const Outcome slow = program_test::run_program(
        RUVOVAR_BIN, both() + "--language en --export-model --run --time-limit 1 --espr-installation " + q(install),
        "FAKE_BPS_MODE=hang");
    EXPECT_EQ(slow.rc, 1) << slow.out;
    EXPECT_NE(slow.out.find("Error: " + (install / "bin/bps").string() + " did not end within 1 s and was stopped"),
              std::string::npos)
        << slow.out;
    EXPECT_EQ(slow.out.find("bps.exe"), std::string::npos) << slow.out;
}

// A wizard answer for an element there is not names the elements there are;
// a multi-unit building not converted says why in the run's language.
TEST_F(NewUser, RefusalsNameWhatIsTakenInTheRunsLanguage) {
    write(root / "a.txt", "library Bungalow|1985\ni 999 1\n");
    const Outcome en = run(both() + "--language en --wizard " + q(root / "a.txt"));
    EXPECT_EQ(en.rc, 2) << en.out;
    EXPECT_NE(en.out.find("line 2: element number out of range: i 999; the i answers are numbered 1 to 32"),
              std::string::npos)
        << en.out;
    write(root / "r.txt", "library Bungalow|1985\nr 97 1\n");
    const Outcome fr = run(both() + "--language fr --wizard " + q(root / "r.txt"));
    EXPECT_NE(fr.out.find("ligne 2 : numéro d'élément hors limites : r 97 ; les réponses r sont numérotées de 1 à 96"),
              std::string::npos)
        << fr.out;
    const Outcome murb = run(both() + "--language fr --to-hdf " + bundled("TwoUnit.hse") + " --save " + q(root / "t.hdf"));
    EXPECT_EQ(murb.rc, 1) << murb.out;
    EXPECT_NE(murb.out.find("n'a pas été converti : c'est un immeuble à logements multiples"), std::string::npos)
        << murb.out;
    EXPECT_EQ(murb.out.find("it is a multi-unit"), std::string::npos) << murb.out;
    EXPECT_FALSE(fs::exists(root / "t.hdf"));
}

// The headings in order; each action's options under it, before the next
// heading; every option placed.
TEST_F(NewUser, HelpGroupsTheActionsByTask) {
    const Outcome r = run("--help");
    ASSERT_EQ(r.rc, 0) << r.out;
    std::size_t at = 0;
    for (const char* heading : {"\nGeneral options", "\nCalculate a house\n", "\nBuild a house\n", "\nConvert ",
                                "\nReports\n", "\nExport\n", "\nCompare houses\n", "\nReconcile ", "\nLibraries\n",
                                "\nESP-r\n", "\nExit status"}) {
        const std::size_t next = r.out.find(heading, at);
        ASSERT_NE(next, std::string::npos) << heading << "\n" << r.out;
        at = next;
    }
    EXPECT_EQ(r.out.find("Other options"), std::string::npos) << r.out;
    struct Under {
        const char* action;
        const char* option;
    };
    for (const Under u : {Under{"\n  --upgrade-measures", "\n      --costs"}, Under{"\n  --compare", "\n      --house2"},
                          Under{"\n  --new-house", "\n      --template"}, Under{"\n  --export-model", "\n      --time-limit"},
                          Under{"\n  --fuel-import", "\n      --save LIB.flc"}, Under{"\n  --code", "\n      --type"}}) {
        const std::size_t a = r.out.find(u.action), o = r.out.find(u.option, a);
        ASSERT_NE(a, std::string::npos) << u.action;
        ASSERT_NE(o, std::string::npos) << u.option;
        EXPECT_LT(r.out.find(u.option, a), r.out.find("\n\n", a)) << u.option << " under " << u.action;
    }
}

// The files --help names are the files the commands write.
TEST_F(NewUser, HelpNamesTheFilesWritten) {
    const Outcome help = run("--help");
    ASSERT_EQ(help.rc, 0);
    struct Named {
        const char* in_help;
        std::string args;
        const char* written;
    } cases[] = {
        {"HOUSE-values.txt (values)", "--export values --export-house " + bundled("House1.Hdf"), "House1-values.txt"},
        {"as BASE-rating.TSV", "--rating-export " + bundled("Reference.hdf") + " --upgraded " + bundled("ReferenceUpgraded.hdf"),
         "Reference-rating.TSV"},
        {"HOUSE-Marvex.Txt (description)", "--export description --export-house " + bundled("House1.Hdf"),
         "House1-Marvex.Txt"},
    };
    for (const Named& n : cases) {
        EXPECT_NE(help.out.find(n.in_help), std::string::npos) << n.in_help;
        const Outcome r = run(both() + n.args);
        EXPECT_EQ(r.rc, 0) << r.out;
        EXPECT_TRUE(fs::is_regular_file(user / n.written)) << n.written << "\n" << r.out;
    }
}

// A check the core makes twice in one run says so once.
TEST_F(NewUser, EachMessageOnce) {
    const Outcome r = run(both() + "--export standard");
    ASSERT_EQ(r.rc, 0) << r.out;
    EXPECT_EQ(count(r.out, "do not supply the ventilation"), 1u) << r.out;
}

// --compare takes house data files: a house file is named as such, with
// the way to convert it, and no weather station is taken for it.
TEST_F(NewUser, CompareOfHouseFilesSaysWhatItTakes) {
    const Outcome r = run(both() + "--compare " + bundled("Reference.hse") + " --house2 " + bundled("TwoUnit.hse"));
    EXPECT_EQ(r.rc, 1) << r.out;
    EXPECT_NE(r.out.find("is a house file"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("--to-hdf"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("weather station"), std::string::npos) << r.out;
}

// A file the core cannot read as a house data file says so alone.
TEST_F(NewUser, CompareOfAnUnreadableFileSaysItCannotBeRead) {
    std::ofstream(user / "junk.hdf") << "not a house\n";
    const Outcome r = run(both() + "--compare " + q(user / "junk.hdf") + " --house2 " + bundled("House1.Hdf"));
    EXPECT_NE(r.out.find("cannot be read"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("names no weather station"), std::string::npos) << r.out;
}

TEST_F(NewUser, HouseListingNamesTheProgramMode) {
    const Outcome r = run(both() + "--house " + bundled("Reference.hse"));
    ASSERT_EQ(r.rc, 0) << r.out;
    EXPECT_TRUE(std::regex_search(r.out, std::regex("Program mode: [0-9]+ \\([A-Z][^)]+\\)"))) << r.out;
}

// The terminal gets the readable form; the file keeps the marker column.
TEST_F(NewUser, WeatherReportAsAPersonReadsIt) {
    const Outcome r = run(both() + "--weather 13");
    ASSERT_EQ(r.rc, 0) << r.out;
    EXPECT_NE(r.out.find("\nWeather data\n"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("sWeather data"), std::string::npos) << r.out;
    EXPECT_NE(read(user / "Weather.Rpt").find("sWeather data"), std::string::npos);
}

// An unrelated file of the import log's name, whatever its case, is kept
// and the import goes ahead with a log of another name.
TEST_F(NewUser, ImportBesideAnUnrelatedFileOfTheLogsName) {
    const fs::path folder = root / "houses";
    fs::create_directories(folder);
    fs::copy_file(program / "Reference.hdf", folder / "Reference.hdf");
    std::ofstream(folder / "Reference.txt") << "my notes\n";
    const Outcome r = run(both() + "--import " + q(folder / "Reference.hdf"));
    ASSERT_EQ(r.rc, 0) << r.out;
    EXPECT_EQ(read(folder / "Reference.txt"), "my notes\n");
    EXPECT_TRUE(fs::is_regular_file(folder / "Reference-1.Txt")) << r.out;
    EXPECT_TRUE(fs::is_regular_file(user / "Reference.hdf"));
}

// Every file a command writes has the permissions the user's
// file-creation mask gives (what the house writers make as private
// temporaries too).
TEST_F(NewUser, WrittenFilesTakeTheUsersMask) {
    struct Mask {
        mode_t mask, mode;
    };
    for (const Mask m : {Mask{027, 0640}, Mask{022, 0644}}) {
        SCOPED_TRACE(m.mask);
        fs::remove_all(user);
        fs::create_directories(user);
        const mode_t before = ::umask(m.mask);
        const std::string u = both();
        struct Written {
            std::string args;
            fs::path file;
        } cases[] = {
            {"--wizard " + q(answers()) + " --save " + q(user / "w.hdf"), user / "w.hdf"},
            {"--to-hdf " + bundled("Reference.hse") + " --save " + q(user / "r.hdf"), user / "r.hdf"},
            {"--to-hse " + bundled("House1.Hdf") + " --save " + q(user / "h.hse"), user / "h.hse"},
            {"--import " + bundled("House1.Hdf") + " --save " + q(user / "i.hdf"), user / "i.hdf"},
            {"--calculate " + bundled("House1.Hdf"), user / "Browse.Rpt"},
            {"--export standard --export-house " + bundled("House1.Hdf"), user / "House1.TSV"},
        };
        std::vector<Outcome> runs;
        for (const Written& w : cases) runs.push_back(run(u + w.args));
        ::umask(before);
        for (std::size_t k = 0; k < runs.size(); ++k) {
            ASSERT_EQ(runs[k].rc, 0) << cases[k].args << "\n" << runs[k].out;
            struct stat st {};
            ASSERT_EQ(::stat(cases[k].file.c_str(), &st), 0) << cases[k].file;
            EXPECT_EQ(st.st_mode & 07777, m.mode) << cases[k].file;
        }
    }
}

// A file a run replaces keeps the permissions its user gave it: the home
// report's and the comparison's (put in place as a set), a saved house's.
TEST_F(NewUser, ReplacedFilesKeepTheirPermissions) {
    const std::string u = both();
    const struct {
        std::string args;
        fs::path file;
    } cases[] = {
        {"--home-report " + bundled("House1.Hdf"), user / "House1.Txt"},
        {"--compare " + bundled("House1.Hdf") + " --house2 " + bundled("OldBrick.Hdf"), user / "Compare.txt"},
        {"--to-hse " + bundled("House1.Hdf") + " --save " + q(user / "h.hse"), user / "h.hse"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        ASSERT_EQ(run(u + c.args).rc, 0);
        for (const mode_t mode : {0600, 0640}) {
            ASSERT_EQ(::chmod(c.file.c_str(), mode), 0);
            const Outcome again = run(u + c.args);
            ASSERT_EQ(again.rc, 0) << again.out;
            struct stat st {};
            ASSERT_EQ(::stat(c.file.c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 07777, mode) << c.file;
        }
    }
}

// Someone who did not build the program runs it: the bundled houses read
// by any user (run as root, the case runs the program as "nobody").  The
// program is copied beside the case's program folder, so that the case
// holds wherever the build is (a clone in a private folder too).
TEST_F(NewUser, AnotherUserCalculatesTheBundledHouses) {
    if (::geteuid() != 0 || std::system("command -v setpriv >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "needs root and setpriv to run as another user";
    fs::permissions(root, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
    ASSERT_EQ(::chown(user.c_str(), 65534, 65534), 0);
    const fs::path bin = root / "bin" / "ruvovar";
    fs::create_directories(bin.parent_path());
    fs::permissions(bin.parent_path(), fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec |
                                           fs::perms::group_read | fs::perms::group_exec);
    fs::copy_file(RUVOVAR_BIN, bin);
    const std::string as = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
    if (std::system((as + "test -x " + q(bin) + " -a -r " + q(program / "Reference.hdf")).c_str()) != 0)
        GTEST_SKIP() << "user nobody cannot reach the temporary folder " << root
                     << " (a folder above it is private): set TMPDIR to a folder every user can enter";
    // The bundled houses name their weather directory by the build's data
    // folder: where that user cannot reach it (a build in a private
    // folder), the copy's own directory is taken, and said.
    for (const char* house : {"Reference.hdf", "Reference.hse", "House1.Hdf", "OldBrick.Hdf", "RptTest.Hdf",
                              "Crawl1v.Hdf", "QuickUpgrade.hdf", "ReferenceUpgraded.hdf"}) {
        // From the case's folder: the build's folder may be one that user
        // cannot enter, as a user's own runs start in a folder of theirs.
        const Outcome r = program_test::run_program(bin.string(), both() + "--calculate " + bundled(house),
                                                    "cd " + q(root) + " && HOME=" + q(user) + " " + as);
        EXPECT_EQ(r.rc, 0) << house << "\n" << r.out;
        EXPECT_EQ(r.out.find("cannot be read"), std::string::npos) << house << "\n" << r.out;
    }
}

// A wizard house takes the answers' name, else its library record's.
TEST_F(NewUser, WizardHousesHaveAName) {
    ASSERT_EQ(run(both() + "--wizard " + q(answers()) + " --save " + q(user / "w.hdf")).rc, 0);
    Outcome r = run(both() + "--calculate " + q(user / "w.hdf"));
    EXPECT_NE(r.out.find("House:    Row house 1970 ("), std::string::npos) << r.out;
    std::ofstream(user / "named.txt") << read(answers()) << "name Corner row house\n";
    ASSERT_EQ(run(both() + "--wizard " + q(user / "named.txt") + " --save " + q(user / "n.hdf")).rc, 0);
    r = run(both() + "--calculate " + q(user / "n.hdf"));
    EXPECT_NE(r.out.find("House:    Corner row house ("), std::string::npos) << r.out;
}

// A wizard house's name says its storeys when the record's name does not
// (three storeys built from "Two-storey"); its foundation is named by its
// kind, every part of it has a name, and the base loads' laundry place the
// conversion sets is named.
TEST_F(NewUser, WizardHousePartsHaveNames) {
    const std::string sample = read(fs::path(RUVOVAR_SOURCE_DATA) / "wizard" / "two_storey_slab.txt");
    struct Case {
        const char* file;
        std::string answers;
        const char* house;       // the name --calculate prints
        const char* foundation;  // the foundation's name in the house file
    } cases[] = {
        {"two.txt", sample, "Two-storey 2010", "Slab-on-grade"},
        {"three.txt", std::regex_replace(sample, std::regex("\ni 5 4\n"), "\ni 5 7\n"), "Three storeys 2010",
         "Slab-on-grade"},
        {"one.txt", std::regex_replace(sample, std::regex("\ni 5 4\n"), "\ni 5 1\n"), "One storey 2010",
         "Slab-on-grade"},
        {"bungalow.txt", read(fs::path(RUVOVAR_SOURCE_DATA) / "wizard" / "bungalow_basement.txt"), "Bungalow 1985",
         "Basement"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::ofstream(user / c.file) << c.answers;
        ASSERT_EQ(run(both() + "--wizard " + q(user / c.file) + " --save " + q(user / "w.hdf")).rc, 0);
        const Outcome calc = run(both() + "--calculate " + q(user / "w.hdf"));
        EXPECT_NE(calc.out.find(std::string("House:    ") + c.house + " ("), std::string::npos) << calc.out;
        const Outcome made = run(both() + "--to-hse " + q(user / "w.hdf") + " --save " + q(user / "w.hse"));
        ASSERT_EQ(made.rc, 0) << made.out;
        if (std::string(c.foundation) == "Basement")
            EXPECT_NE(made.out.find("set from the house's foundations to Basement."), std::string::npos) << made.out;
        const Outcome listed = run(both() + "--house " + q(user / "w.hse"));
        ASSERT_EQ(listed.rc, 0) << listed.out;
        // The component lines: "  ID  type  T  link  L  NAME".
        static const std::regex line(R"(\n +\d+  type +(\d+)  link +\d+ *([^\n]*))");
        int parts = 0;
        for (std::sregex_iterator it(listed.out.begin(), listed.out.end(), line), end; it != end; ++it, ++parts) {
            EXPECT_FALSE((*it)[2].str().empty()) << "a part without a name:\n" << listed.out;
            if ((*it)[1] == "6") EXPECT_EQ((*it)[2], c.foundation) << listed.out;
            EXPECT_EQ((*it)[2].str().find_first_not_of("0123456789"), 0u) << "named by a code: " << (*it)[2];
        }
        EXPECT_GT(parts, 10) << listed.out;
    }
}

// An export that fails removes the folders and files it made and keeps
// what was there: here its project's name is taken by a file of the user's.
TEST_F(NewUser, FailedModelExportRemovesWhatItMade) {
    fs::create_directories(user / "espr" / "user");
    std::ofstream(user / "espr" / "user" / "Reference") << "mine\n";
    const Outcome r = run(both() + "--export-model " + bundled("Reference.hse"));
    ASSERT_EQ(r.rc, 1) << r.out;
    std::vector<std::string> left;
    for (const auto& e : fs::recursive_directory_iterator(user / "espr"))
        left.push_back(fs::relative(e.path(), user / "espr").string());
    EXPECT_EQ(left, (std::vector<std::string>{"user", "user/Reference"})) << r.out;
    EXPECT_EQ(read(user / "espr" / "user" / "Reference"), "mine\n");
}

// An export that fails removes the folders it made; one that succeeds
// keeps its project.  (Which bundled house the exporter refuses may
// change; the case holds for whichever outcome each gives.)
TEST_F(NewUser, FailedModelExportLeavesNoFolders) {
    for (const char* house : {"TwoUnit.hse", "Reference.hse"}) {
        SCOPED_TRACE(house);
        fs::remove_all(user / "espr");
        const Outcome r = run(both() + "--export-model " + bundled(house));
        if (r.rc == 0) {
            EXPECT_TRUE(fs::is_directory(user / "espr" / "user" / fs::path(house).stem())) << r.out;
        } else {
            EXPECT_FALSE(fs::exists(user / "espr")) << r.out;
        }
    }
}

}  // namespace

namespace {
// Every bundled house names the weather directory by its file name alone,
// the program's own, never the folder it was built in: a copy of the data
// folder (the test's program folder is one) calculates each without a
// note about its weather directory.  The reference house has a year built:
// the standard's checks and the rating export say nothing of it.
TEST_F(NewUser, BundledHousesNameNoBuildFolder) {
    int houses = 0;
    for (const auto& e : fs::directory_iterator(program)) {
        std::string ext = e.path().extension().string();
        for (char& c : ext) c = char(std::tolower(static_cast<unsigned char>(c)));
        if (ext != ".hdf") continue;
        ++houses;
        SCOPED_TRACE(e.path().filename().string());
        std::string bytes = read(e.path());
        for (char& c : bytes) c = char(std::toupper(static_cast<unsigned char>(c)));
        const std::size_t at = bytes.find("WTH910.");
        ASSERT_NE(at, std::string::npos);
        EXPECT_TRUE(at == 0 || bytes[at - 1] == ' ' || bytes[at - 1] == '\0') << bytes.substr(at < 60 ? 0 : at - 60, 70);
        const Outcome r = run(both() + "--language en --calculate " + q(e.path()));
        EXPECT_EQ(r.rc, 0) << r.out;
        EXPECT_EQ(r.out.find("weather directory"), std::string::npos) << r.out;
    }
    EXPECT_GE(houses, 7);
    const Outcome standard = run(both() + "--language en --export standard");
    EXPECT_EQ(standard.rc, 0) << standard.out;
    EXPECT_NE(standard.out.find("Range checks"), std::string::npos) << standard.out;
    EXPECT_EQ(standard.out.find("YearBuilt"), std::string::npos) << standard.out;
    const Outcome rating = run(both() + "--language en --rating-export " + bundled("Reference.hdf") + " --upgraded " +
                               bundled("ReferenceUpgraded.hdf") + " --separator bar");
    EXPECT_EQ(rating.rc, 0) << rating.out;
    EXPECT_EQ(rating.out.find("YearBuilt"), std::string::npos) << rating.out;
    EXPECT_NE(read(user / "Reference-rating.TSV").find("| 1995|"), std::string::npos);
}
}  // namespace
