// Failures that say why, in the user's language: a missing, empty or cut
// house data file, a folder named as a house, a house data file where a
// house file is read, a save into a missing or read-only folder, the
// program folder or a folder's name, the root
// as the data folder, a report kind that does not exist; and the library
// commands saying what they wrote.
#include "test_common.h"

#include <unistd.h>

#include <cstdlib>

#include <vector>

#include "cli_support.h"

namespace {
using namespace cli_test;

class FailuresSaid : public Command {
protected:
    std::string both() const { return data() + "--user-data " + q(user) + " "; }
    std::string bundled(const char* name) const { return q(program / name); }
};

// English sentences are made of these words; a French message has none
// of them between blanks.
std::string english_word(const std::string& out) {
    for (const char* w : {" the ", " is ", " a ", " an ", " not ", " of ", " cannot ", " could ", " no ", " and ",
                          " or ", " be ", " was ", " to ", " it ", " its ", "(status ", " such ", " file ", " folder "})
        if (out.find(w) != std::string::npos) return w;
    return {};
}

struct Failure {
    std::string args;
    int rc;
    std::string says;  // a part of the French message
};

TEST_F(FailuresSaid, InFrenchAndWhy) {
    const fs::path houses = root / "houses";
    fs::create_directories(houses / "dossier");
    std::ofstream(houses / "vide.hdf").close();
    {
        const std::string whole = read(program / "House1.Hdf");
        std::ofstream(houses / "coupe.hdf", std::ios::binary) << whole.substr(0, whole.size() / 3);
    }
    // Answers the wizard's check refuses: the line and the reason in French.
    std::ofstream(houses / "mauvais.txt") << "library Bungalow|1985\ni 1 1\ni 9 1\ni 8 1\ni 11 1\ni 12 8\nr 1 12\nr 2 9\n";
    const fs::path missing = root / "absent";
    const std::vector<Failure> cases = {
        {"--wizard " + q(houses / "mauvais.txt"), 2,
         "ligne 6 : le système de chauffage (i 12) 8 n'est pas un de ceux du combustible de chauffage 1 "
         "(i 11) : choisissez de 1 à 7"},
        {"--calculate " + q(houses / "nulle.hdf"), 1, "fichier introuvable"},
        {"--calculate " + q(houses / "dossier"), 1, "n'est pas un fichier ordinaire (un dossier"},
        {"--calculate " + q(houses / "vide.hdf"), 1, "il est vide"},
        {"--calculate " + q(houses / "coupe.hdf"), 1, "n'a pas pu être lu"},
        {"--check " + bundled("House1.Hdf"), 1, "convertissez-le d'abord"},
        {"--to-hse " + bundled("House1.Hdf") + " --save " + q(missing / "m.hse"), 1, "n'existe pas"},
        {"--to-hdf " + bundled("Reference.hse") + " --save " + q(missing / "m.hdf"), 1, "n'existe pas"},
        {"--import " + bundled("House1.Hdf") + " --save " + q(missing / "m.hdf"), 1, "n'existe pas"},
        {"--wizard " + q(answers()) + " --save " + q(missing / "m.hdf"), 1, "n'existe pas"},
        {"--new-house --save " + q(missing / "n.hse"), 1, "n'existe pas"},
        {"--to-hse " + bundled("House1.Hdf") + " --save " + q(program / "m.hse"), 1, "est dans le dossier du programme"},
        {"--to-hse " + bundled("House1.Hdf") + " --save " + q(houses / "dossier"), 1, "est un dossier"},
        {"--report lable", 2, "prend full"},
        {"--calculate " + bundled("House1.Hdf") + " --units imperial", 2, "ne s'emploie qu'avec --compare"},
    };
    for (const Failure& f : cases) {
        const Outcome r = run(both() + "--language fr " + f.args);
        EXPECT_EQ(r.rc, f.rc) << f.args << "\n" << r.out;
        EXPECT_NE(r.out.find(f.says), std::string::npos) << f.args << "\n" << r.out;
        EXPECT_EQ(english_word(r.out), "") << f.args << "\n" << r.out;
    }
    EXPECT_FALSE(fs::exists(missing));
    // The root as the data folder is a usage error, as the program folder is.
    for (const std::string& folder : {std::string("/"), program.string()}) {
        const Outcome r = run(data() + "--language fr --user-data " + q(folder) + " --stations");
        EXPECT_EQ(r.rc, 2) << folder << "\n" << r.out;
        EXPECT_EQ(english_word(r.out), "") << folder << "\n" << r.out;
    }
}

// A folder the user may not write.  Root writes into any folder: as root
// the case runs the program as "nobody" (a copy of it beside the case's
// program folder, which every user reaches).
TEST_F(FailuresSaid, ReadOnlyFolder) {
    std::string program_run = RUVOVAR_BIN, as;
    if (::geteuid() == 0) {
        if (std::system("command -v setpriv >/dev/null 2>&1") != 0) GTEST_SKIP() << "needs setpriv to run as nobody";
        const auto open = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                          fs::perms::others_read | fs::perms::others_exec;
        fs::permissions(root, open);
        fs::create_directories(root / "bin");
        fs::permissions(root / "bin", open);
        fs::copy_file(RUVOVAR_BIN, root / "bin" / "ruvovar");
        program_run = (root / "bin" / "ruvovar").string();
        ASSERT_EQ(::chown(user.c_str(), 65534, 65534), 0);
        // Run from the case's folder (the build's may be private).
        as = "cd " + q(root) + " && setpriv --reuid=65534 --regid=65534 --clear-groups";
        if (std::system((as + " test -x " + q(program_run)).c_str()) != 0)
            GTEST_SKIP() << "nobody cannot reach " << root << " (a folder above it is private)";
    }
    const fs::path ro = root / "lecture";
    fs::create_directories(ro);
    fs::permissions(ro, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                            fs::perms::others_exec);
    const Outcome r = program_test::run_program(
        program_run, both() + "--language fr --to-hse " + bundled("House1.Hdf") + " --save " + q(ro / "m.hse"), as);
    EXPECT_EQ(r.rc, 1) << r.out;
    EXPECT_NE(r.out.find("est en lecture seule pour vous"), std::string::npos) << r.out;
    EXPECT_EQ(english_word(r.out), "") << r.out;
    EXPECT_FALSE(fs::exists(ro / "m.hse"));
}

// The library commands that write a file name it.
TEST_F(FailuresSaid, LibraryCommandsSayWhatTheyWrote) {
    const fs::path text = user / "codes.txt", library = user / "codes.cod";
    const Outcome listed = run(both() + "--library " + q(program / "StdLibs" / "codeLib.cod") + " --save " + q(text));
    ASSERT_EQ(listed.rc, 0) << listed.out;
    EXPECT_NE(listed.out.find("File created: " + text.string()), std::string::npos) << listed.out;
    const Outcome made = run(both() + "--make-library " + q(text) + " --save " + q(library));
    ASSERT_EQ(made.rc, 0) << made.out;
    EXPECT_NE(made.out.find("File created: " + library.string()), std::string::npos) << made.out;
    EXPECT_TRUE(fs::is_regular_file(library));
}

// --import of a bundled house and --home-report of it write two files
// in the data folder, the log naming the house by its own path; a file of
// the home report's name that is not one is kept, the run saying so.
// Every command that hands the core a house data file by name says one
// thing of a house file given instead, with the way to a house data file
// (for a multi-unit building, the commands that work for it);
// a file that is not there is named with the system's reason; a house name
// too long for the core is said so, not as a file that does not open.
TEST_F(FailuresSaid, HouseFilesMissingFilesAndLongNamesSayWhy) {
    const std::string en = both() + "--language en ";
    const std::string hse = (program / "Reference.hse").string();
    for (const std::string args : {"--export values --export-house ", "--export description --export-house ",
                                   "--export standard --export-house ", "--reconcile ", "--to-hse ", "--home-report ",
                                   "--report full --report-of "}) {
        const Outcome r = run(en + args + q(hse));
        EXPECT_EQ(r.rc, 1) << args << r.out;
        EXPECT_NE(r.out.find("ruvovar: " + hse + " is a house file; this command reads house data files (.hdf): write one "
                             "with ruvovar --to-hdf " + hse + " --save HOUSE.hdf"),
                  std::string::npos)
            << args << r.out;
        EXPECT_EQ(r.out.find("known version"), std::string::npos) << args << r.out;
    }
    // A multi-unit building has no house data file (--to-hdf refuses it):
    // every command that reads one names, for it, the commands that work.
    const std::string murb = (program / "TwoUnit.hse").string();
    const std::string murbWays = "ruvovar --calculate " + murb + ", ruvovar --report murb-technical --report-of " +
                                 murb + ", ruvovar --report rating-murb --report-of " + murb;
    for (const std::string args :
         {"--export standard --export-house %B", "--export values --export-house %B", "--reconcile %B",
          "--to-hse %B", "--home-report %B", "--report full --report-of %B", "--report basic --report-of %B",
          "--report rating --report-of %B", "--report label --report-of %B",
          "--report shares --report-of %B --upgraded %B", "--rating-export %B --upgraded %B",
          "--compare %B --house2 %B"}) {
        std::string a = args;
        for (std::size_t at; (at = a.find("%B")) != std::string::npos;) a.replace(at, 2, q(murb));
        const Outcome r = run(en + a);
        EXPECT_EQ(r.rc, 1) << args << r.out;
        EXPECT_NE(r.out.find("ruvovar: " + murb + " is a multi-unit building, which has no house data file"),
                  std::string::npos)
            << args << r.out;
        EXPECT_NE(r.out.find(murbWays), std::string::npos) << args << r.out;
        EXPECT_EQ(r.out.find("--to-hdf"), std::string::npos) << args << r.out;
    }
    const Outcome murbFr = run(both() + "--language fr --report full --report-of " + q(murb));
    EXPECT_NE(murbFr.out.find(murb + " est un immeuble à logements multiples, qui n'a pas de fichier de données"),
              std::string::npos)
        << murbFr.out;
    // The commands it names work for it.
    const Outcome calculated = run(en + "--calculate " + q(murb));
    EXPECT_EQ(calculated.rc, 0) << calculated.out;
    for (const std::string args : {"--import %F", "--fuel-export %F --save %R/o.CST", "--library-report %F"}) {
        std::string a = args;
        a.replace(a.find("%F"), 2, (root / "none.flc").string());
        if (a.find("%R") != std::string::npos) a.replace(a.find("%R"), 2, root.string());
        const Outcome r = run(en + a);
        EXPECT_EQ(r.rc, 1) << args << r.out;
        EXPECT_NE(r.out.find("ruvovar: " + (root / "none.flc").string() + " cannot be read: No such file or directory"),
                  std::string::npos)
            << args << r.out;
    }
    const Outcome fr = run(both() + "--language fr --import " + q(root / "none.hdf"));
    EXPECT_NE(fr.out.find((root / "none.hdf").string() + " ne peut pas être lu"), std::string::npos) << fr.out;
    EXPECT_NE(fr.out.find("Aucun fichier ou dossier de ce nom"), std::string::npos) << fr.out;
    // A house whose name the core cannot hold (more than 255 letters with
    // its drive) is refused by its length.
    const fs::path far = root / (std::string(250 - root.string().size(), 'k') + ".hdf");
    fs::copy_file(program / "Reference.hdf", far);
    const Outcome reconcile = run(en + "--reconcile " + q(far));
    EXPECT_EQ(reconcile.rc, 1) << reconcile.out;
    EXPECT_NE(reconcile.out.find("the name of " + far.string() + " is too long for the calculation (" +
                                 std::to_string(far.string().size() + 2) + " characters as the core names it, at most 255)"),
              std::string::npos)
        << reconcile.out;
}

TEST_F(FailuresSaid, ImportLogAndHomeReportKeepTheirFiles) {
    const Outcome imported = run(both() + "--import " + bundled("House1.Hdf"));
    ASSERT_EQ(imported.rc, 0) << imported.out;
    const std::string log = read(user / "House1-import.Txt");
    EXPECT_NE(log.find((program / "House1.Hdf").string()), std::string::npos) << log;
    EXPECT_EQ(log.find("Z:\\"), std::string::npos) << log;
    for (int k = 0; k < 2; ++k) {
        const Outcome report = run(both() + "--home-report " + bundled("House1.Hdf"));
        EXPECT_EQ(report.rc, 0) << report.out;
    }
    EXPECT_EQ(read(user / "House1-import.Txt"), log);
    EXPECT_EQ(read(user / "House1.Txt").rfind("\"AuditID\"", 0), 0u);
    std::ofstream(user / "House1.Txt") << "my notes\n";
    const Outcome refused = run(both() + "--home-report " + bundled("House1.Hdf"));
    EXPECT_EQ(refused.rc, 1) << refused.out;
    EXPECT_NE(refused.out.find("is not a home report file"), std::string::npos) << refused.out;
    EXPECT_EQ(read(user / "House1.Txt"), "my notes\n");
}

}  // namespace
